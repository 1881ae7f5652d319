// The prologue's three paragraphs and the winning screen's three, each line
// stored padded as printed: 79 columns in the prologue, 78 on the winning
// screen. Byte 0xE1 is the sharp s of the jungle's name and 0x97 a dash,
// both as the screen font draws them.
#include "world/narrative.hpp"

// The texts keep one stored line to a source line.
// clang-format off
namespace world {
namespace {

// An escape is one byte and fills one column, though it takes four characters in the source. The
// first line is 24 characters, the escape and 54 more, which gives 79. Without a comma between
// them, the two literals form one array element and so one printed line.
constexpr std::string_view prologue_1[] = {
    " Deep in the Schwarzflie\xE1" " jungle, where the trees close over the sky and the   ",
    " rivers run black between the roots, the people of the villages speak in       ",
    " whispers of an ancient prophecy. It tells of a curse that was old before their",
    " grandfathers were born, and of a lost sanctuary, the Vorthandrelmiquax, which ",
    " has lain hidden beneath the canopy longer than any village has stood.         ",
};

// Nothing pads these lines later, so a change of wording must be balanced by the spaces at the end
// of the same line.
constexpr std::string_view prologue_2[] = {
    " You have crossed deserts and frozen passes and followed a hundred false maps  ",
    " to reach this place. What draws you is a golden statue, the relic of a fallen ",
    " god, said to rest in the sanctuary's deepest halls behind secrets its builders",
    " never wrote down and guardians not even the stories can describe. Those who   ",
    " speak of it lower their voices: it holds power over time, they say.           ",
};

// The last line counts 65 characters before the escape, one for it and 13 after it, again 79.
constexpr std::string_view prologue_3[] = {
    " Yet the prophecy warns that whoever wakes what sleeps below may rouse         ",
    " something far worse than any curse. The vines part before you, and the birds  ",
    " fall quiet. Will you come through the dangers of the Schwarzflie\xE1" " alive?      ",
};

// These lines are one column narrower than the prologue's, so text moved between the two needs its
// padding adjusted.
constexpr std::string_view winning_1[] = {
    " You stumble out of the last passage into the fading daylight as the ground   ",
    " heaves under your feet. At your back the ancient halls shake and groan.      ",
    " Cracks race across the carved walls, pillars that have stood for centuries   ",
    " buckle and fall, and with a roar that drives the birds screaming from the    ",
    " trees, the whole sanctuary crashes down into rubble. Dust rolls out of the   ",
    " broken entrance and settles slowly over the vines. You hold the gilded relic ",
    " close against your chest, its weight warm through your torn shirt, and you do",
    " not look back until the rumbling has stopped. The curse that has gripped     ",
    " these halls since their making is broken.                                    ",
};

// The split after the dash is required here. A hex escape takes in every hex digit that follows,
// and the "a" of the next word is one, so in a single literal it would become part of the escape.
// The joined line is 35 characters, the dash and 42 more, 78 in all.
constexpr std::string_view winning_2[] = {
    " Slowly a strange peace settles over the jungle. The insects take up their    ",
    " song again, and a soft wind stirs the canopy, the first to move there in an  ",
    " age. In your hands the relic glows\x97" "a testament to the journey you have       ",
    " survived, to every dark hall and every whisper you left behind. Yet as you   ",
    " turn from the ruins and start down the long path home, a question walks with ",
    " you through the trees: do curses such as this one ever truly die, or do they ",
    " only sleep beneath the roots, patient as stone, and wait for the next fool   ",
    " who comes looking?                                                           ",
};

// Kept as an array of one line so that it converts to a span like the other paragraphs and
// winning_screen can print all three with the same loop.
constexpr std::string_view winning_3[] = {
    " The treasure is yours, you have escaped, and your journey is complete.       ",
};

}  // namespace

// Each array converts to a span that takes its length from the array, so adding or removing a line
// needs no change here. The arrays have static storage, so the returned span stays valid for the
// whole run.
std::span<const std::string_view> prologue_paragraph(int paragraph) {
  switch (paragraph) {
    case 1: return prologue_1;
    case 2: return prologue_2;
    case 3: return prologue_3;
    // A number outside 1 to 3 gives an empty span, over which a loop does nothing; callers get no
    // other sign of a wrong number.
    default: return {};
  }
}

// winning_screen asks for 1, 2 and 3 in turn. A fourth paragraph would need a case here and a
// higher limit in that loop.
std::span<const std::string_view> winning_paragraph(int paragraph) {
  switch (paragraph) {
    case 1: return winning_1;
    case 2: return winning_2;
    case 3: return winning_3;
    // Numbers such as 0 or 4 end here and yield no lines.
    default: return {};
  }
}

// clang-format on
}  // namespace world
