// The description lines of the examine screens, one array per row of the
// examine table in its order, each line stored padded to 79 columns as
// printed. Byte 0x97 is a dash as the screen font draws it.
#include <iterator>

#include "world/narrative.hpp"

// The texts keep one stored line to a source line.
// clang-format off
namespace world {
namespace {

// EXAMINE LANTERN: Lantern
constexpr std::string_view lantern[] = {
    " Your lantern is a sturdy old thing that has survived more falls than you care ",
    " to remember. Its iron frame is scratched and dented along every edge, and the ",
    " brass fittings have long since dulled from gold to a muddy brown. The glass is",
    " chipped at one corner and clouded with soot that no amount of rubbing will    ",
    " lift. When you shake it, something loose rattles inside, but the flame still  ",
    " burns steady and true.                                                        ",
};

// EXAMINE SWORD: Sword
constexpr std::string_view sword[] = {
    " Your sword is a well-worn blade that has seen years of hard service. Its edge ",
    " is nicked in a dozen places, its flat scratched from tip to guard, the steel  ",
    " dulled to a gray that seems to absorb the flickering lantern light rather than",
    " reflect it. Small spots of corrosion have crept in near the hilt, where sweat ",
    " and jungle damp have done their work, and the leather of the grip is worn     ",
    " smooth by your hand. For all its wear the blade is still sharp enough to cut  ",
    " through the thickest vines, and it has never failed you yet.                  ",
};

// EXAMINE GOLDEN SPEAR: Golden Spear
constexpr std::string_view golden_spear[] = {
    " The golden spear gleams in the dimmest light. Its long, slender shaft is      ",
    " etched from end to end with shimmering symbols, and an aged patina has settled",
    " into every groove, softening the gold to the color of dark honey. The head is ",
    " grooved along its whole length and honed to a razor-sharp point that glints.  ",
    " The weapon is flawlessly balanced\x97" "made for a warrior, or for a god who never  ",
    " had to fight. You hold it carefully, as if it might still remember whose hand ",
    " it belongs to.                                                                ",
};

// EXAMINE GOLDEN MASK: Golden Mask
constexpr std::string_view golden_mask[] = {
    " The golden mask glows softly, like embers under ash. It covers the upper half ",
    " of a face, from brow to cheekbones, and its features are serene: smooth brows,",
    " closed lids, the calm line of a nose. Yet where it meets the cheeks the gold  ",
    " lifts into a faint smile\x97" "knowing, patient, and somehow unsettling the longer  ",
    " you look at it. Fine filigree runs along its edges, and when you turn it in   ",
    " your hands the delicate patterns seem to shift and rearrange themselves, like ",
    " ripples moving over dark water.                                               ",
};

// EXAMINE GOLDEN AMULET: Golden Amulet
constexpr std::string_view golden_amulet[] = {
    " The golden amulet is heavier than it looks and strangely warm, as if it had   ",
    " lain against living skin. On its face a swirling symbol draws the eye inward, ",
    " a token of protection and of power\x97" "though whose protection, and whose power,  ",
    " you cannot say. The edges are beveled smooth and catch the light in thin      ",
    " bright lines. Deep within the gold there is a glow that you see only from the ",
    " corner of your eye; when you look straight at it, it is gone, and the metal   ",
    " lies cold and ordinary in your palm until you look away again.                ",
};

// EXAMINE DRIED HERBS: Dried Herbs
constexpr std::string_view dried_herbs[] = {
    " A bundle of dried herbs hangs from the ceiling, tied with a length of fraying ",
    " twine. The leaves have gone brittle and gray-green, and they crumble to dust  ",
    " at the lightest touch. Their scent is bittersweet, part medicine and part rot,",
    " and it lingers on your fingers long after you let go. Perhaps the healer      ",
    " gathered them for a remedy that was never given, or perhaps they are all that ",
    " remains of a curse that worked too well.                                      ",
};

// EXAMINE LEDGER: Ledger
constexpr std::string_view ledger[] = {
    " The guest ledger lies open on the counter under a thick coat of dust. Its     ",
    " leather cover is cracked and curling, and the gilt has worn from its pages.   ",
    " Each page is full of entries\x97" "transactions, dates and the names of travelers,  ",
    " written in a cramped hand in inks that have faded to brown. Near the end the  ",
    " handwriting grows hurried and uneven, as though the innkeeper wrote in fear.  ",
    " Whatever happened to this village, the ledger may still hold its secrets, if  ",
    " only you knew how to find them.                                               ",
};

// READ LEDGER: Ledger (its pages)
constexpr std::string_view read_ledger[] = {
    " You turn the yellowed pages with care, for they are brittle enough to crack.  ",
    " But when you try to read the entries, the ink will not hold still. The writing",
    " becomes symbols you do not recognize, and as you stare at them they twist and ",
    " writhe across the paper as if they were alive.                                ",
};

// EXAMINE OBELISK: Obelisk
constexpr std::string_view obelisk[] = {
    " The obelisk towers over you, a single shaft of ancient stone so tall that its ",
    " peak is lost in the mist. Every face of it is carved with symbols, and in the ",
    " moonlight their faint glow seems to move, the lines shifting whenever you look",
    " away and settling into new shapes when you look back. Cracks run through the  ",
    " weathered stone, and thick green moss has crept up around its base, soft and  ",
    " wet under your boots. When you lay your hand against it you feel a low hum    ",
    " deep inside the rock, like a voice too old and too slow to be understood, and ",
    " you take your hand away quickly.                                              ",
};

// EXAMINE TOMBSTONES: Tombstones
constexpr std::string_view tombstones[] = {
    " Beneath the broken angel the tombstones stand at uneven angles, leaning toward",
    " one another like mourners sharing a secret. Most are worn almost smooth. Here ",
    " and there you can still make out a name, a pair of dates or a few words of an ",
    " epitaph, but never enough to learn who lies beneath. One reads only 'beloved',",
    " another 'forgive us', a third nothing at all but a single carved hand. As you ",
    " crouch to read them a cold breeze moves between the stones, though the trees  ",
    " around you are perfectly still, and it carries a sound like whispering. You   ",
    " have the feeling that the graves are keeping something from you, and that they",
    " would rather you did not ask.                                                 ",
};

// EXAMINE GHOSTLY FACES: Ghostly Faces
constexpr std::string_view ghostly_faces[] = {
    " You kneel among the fragments of the shattered mirror. Each shard holds a     ",
    " piece of the night sky, twisted out of true, and in some of them, for no      ",
    " longer than a heartbeat, a face looks back at you. They are pale and          ",
    " hollow-eyed, men and women and children, their mouths open as if calling out  ",
    " to you. None of them is yours. When you turn a shard to look more closely the ",
    " face is gone, and another appears in a fragment at the edge of your sight.    ",
};

// EXAMINE STATUES OF GODS: Statues Of Gods
constexpr std::string_view statues_of_gods[] = {
    " A row of statues of gods lines the walls, carved from a dark stone that drinks",
    " the light. Each one is larger than life and each one is different: some       ",
    " majestic, crowned with tall headdresses of feathers and flame, others         ",
    " terrifying, with fanged mouths and too many arms. All of them wear armor      ",
    " carved in careful detail, every plate and buckle in place, as if they were    ",
    " ready for a war that never came. Their faces are turned toward the center of  ",
    " the hall, and wherever you stand, you are in the gaze of at least one of them.",
    " They seem to be watching and weighing you, judging whether you are a          ",
    " worshipper or a trespasser.                                                   ",
};

// EXAMINE BEAST HEADED GOD: Beast Headed God
constexpr std::string_view beast_headed_god[] = {
    " The statue of the beast-headed god looms over the center of the room. Its head",
    " is that of a snarling beast you cannot name, lips drawn back from long fangs, ",
    " ears flat against the skull, and even in stone the whole figure radiates      ",
    " primal fury\x97" "a rage so raw that you half expect it to spring. Its clawed hands ",
    " grip the edges of its pedestal until the stone seems about to crack, and a    ",
    " ring of runes circles its feet, worn smooth in places by the touch of         ",
    " worshippers long dead. Bones and rotting meat lie heaped in the bowls before  ",
    " it, and the stench of them makes your eyes water.                             ",
};

// EXAMINE SERPENT GOD: Serpent God
constexpr std::string_view serpent_god[] = {
    " The Serpent God is carved from a single block of green-black stone. Its body  ",
    " circles the rim of the pit and rises in coil after coil around a pedestal at  ",
    " the edge, until its crested head hangs over the darkness below. Its eyes are  ",
    " unblinking, polished to a wet gleam, and its jaws are open mid-hiss, the fangs",
    " bared as if it had been turned to stone in the instant before it struck. Every",
    " scale is carved with care, and when you lean closer you see that each one     ",
    " bears a tiny symbol, no two alike, thousands of them winding down its length. ",
    " The stench of the rotten roots in the bowl beside it catches in your throat,  ",
    " and from the pit below rises a faint, dry rustle.                             ",
};

// EXAMINE SHRIVELED OFFERING: Shriveled Offering
constexpr std::string_view shriveled_offering[] = {
    " The single statue holds its bowl out before it, and in the bowl lie the       ",
    " shriveled offerings of worshippers long gone. You lift one of them out. It is ",
    " wrapped in a strip of stained cloth, stiff with age and dark with old fluids, ",
    " and whatever lies inside has dried to a hard, wrinkled knot. It may once have ",
    " been fruit, or a bundle of herbs, or part of an animal; you cannot tell, and  ",
    " you are not sure you want to. An acrid smell rises from it, sharp enough to   ",
    " sting your throat. It is strangely heavy for something so small, far heavier  ",
    " than it has any right to be, and you set it back in the bowl with care, as    ",
    " though it might wake.                                                         ",
};

// EXAMINE ANCIENT STATUE: Ancient Statue
constexpr std::string_view ancient_statue[] = {
    " The ancient statue stands in the alcove facing the entrance, as it has for    ",
    " longer than anyone can say. It is the figure of a robed man or woman, worn so ",
    " smooth by the centuries that you cannot tell which. The face is               ",
    " expressionless, and where its eyes should be there are only two hollow        ",
    " sockets, dark and empty, yet you cannot shake the feeling that they see you.  ",
    " One hand is raised, palm outward, in a gesture that might be a blessing or a  ",
    " warning. In the creases of the robe you find traces of old paint, faded red   ",
    " and blue, the last sign that someone once cared for it. Bat bones crunch under",
    " your boots as you step back.                                                  ",
};

// EXAMINE ALTAR: Altar
constexpr std::string_view altar[] = {
    " The altar is a crude block of weathered stone pushed against the wall, its    ",
    " sides carved with symbols that have worn almost to nothing. Its top is smeared",
    " with dark stains that no water can wash away\x97" "old blood, perhaps, or something ",
    " older. Above the altar a stone relief shows a row of kneeling figures beneath ",
    " the bat-winged shape, their arms raised toward it, though whether they are    ",
    " offering reverence or being offered up in sacrifice you cannot tell. When you ",
    " hold your hand over the altar you feel a strange energy waiting beneath it,   ",
    " like the pressure in the air before a storm, and the hair rises along your    ",
    " arm. Whatever slept here has not gone far.                                    ",
};

// EXAMINE STONE ALTAR: Stone Alter
constexpr std::string_view stone_altar[] = {
    " The stone altar is low and broad, cut from rough gray stone and cracked across",
    " the middle as if something once struck it with terrible force. A fine silver  ",
    " dust lies over it, and under the dust its top is covered in ash and the       ",
    " blackened remains of burnt offerings. Scorch marks spread from its base across",
    " the floor. The blind beings around it keep their heads lowered and their hands",
    " upon the stone, and they do not stir as you come close. A chilling cold rises ",
    " from the altar, far colder than the air of the room, and it numbs your fingers",
    " to the bone. Around its edges run faded runes\x97" "once sharp, now worn almost to  ",
    " nothing by the hands that rest upon them. When you trace one with a fingertip,",
    " the cold deepens, as though something beneath the stone had stirred.          ",
};

// EXAMINE WOMAN: Althea
constexpr std::string_view woman[] = {
    " The woman on the blanket is striking, and from a distance she seemed young; up",
    " close you cannot guess her age. Her eyes are onyx-dark and hold a hint of     ",
    " mischief, as if she knows something you do not. Her skin is weathered by sun  ",
    " and wind, yet it seems to glow faintly in the gloom. When you ask her name she",
    " only murmurs it, without looking up: Althea.                                  ",
};

// EXAMINE SERPENT: Serpent of Gloom
constexpr std::string_view serpent[] = {
    " The serpent lies coiled in the shadows of the chasm it has torn in the earth, ",
    " so huge that its coils fill the space from wall to wall. Where its bones tore ",
    " up through the soil, the skeleton is no longer bare: scales of obsidian have  ",
    " crept over it, black and glassy, and they shift with a dry rasp whenever it   ",
    " moves. Its head is the size of a boulder. Two slit-pupiled eyes open in it and",
    " fix on you, and a faint hiss fills the air, patient and hungry. It has fed on ",
    " blood before, and it remembers the taste.                                     ",
};

// EXAMINE GHOST: Ghost of Lady Mournhaven
constexpr std::string_view lady_mournhaven[] = {
    " The ghost is a woman, or was once: tall and sorrowful, in rags so thin that   ",
    " the carvings of the mausoleum show through them. Her hair drifts about her    ",
    " head like mist. She walks around the walls without end, and each time she     ",
    " reaches the threshold of a corridor she pauses, as if waiting for someone who ",
    " never comes, then walks on, whispering a name.                                ",
};

// EXAMINE GHOST: Ghost of Black Hollow
constexpr std::string_view ghost_of_black_hollow[] = {
    " At the far edge of the broken lantern's reach, beneath the ancient tree,      ",
    " stands something that is more wraith than ghost: a shape of smoke and shifting",
    " darkness that never holds still, its edges fraying and knitting together again",
    " like a storm cloud. It has no face that you can see. Only two hollow eyes burn",
    " in it, red as coals, and they do not leave you for a moment. Whether it guards",
    " the lantern or mourns it, it wants you gone.                                  ",
};

// EXAMINE BLIND FIGURES: Blind Figures
constexpr std::string_view blind_figures[] = {
    " Among the blind figures one stands apart, untouched by the silver threads: the",
    " Seer. It is a frail figure in tattered robes that have lost whatever color    ",
    " they once had, its hood drawn low. Beneath the hood its skin is ghostly white ",
    " and its face sunken to the bone, and hair as fine as spider silk spills from  ",
    " under the cloth. While the others tear at the threads, the Seer stands still  ",
    " and turns its head toward you before you make a sound.                        ",
};

// EXAMINE HUMANOIDS: Bryn, the Stoneborn Warrior
constexpr std::string_view bryn[] = {
    " Among the blind humanoids one towers above the rest: Bryn, the Stoneborn      ",
    " Warrior. His skin is gray and rough, as if he had been hewn from the rock     ",
    " itself, and his battered armor is dented by blows that would have killed a    ",
    " lesser man. A dark beard covers his jaw. His eyes are a piercing green, and   ",
    " although they see nothing, they settle on you as steadily as if they did.     ",
    " Where the others totter on the slick floor, he stands as firm as a pillar.    ",
};

// EXAMINE HUMANOIDS: Nyra, the Shadowed Scholar
constexpr std::string_view nyra[] = {
    " Nyra stands apart from the others around the great stone, slender and still.  ",
    " Her robes are a deep purple, and shadow trails from their hems like smoke,    ",
    " pooling on the floor where she walks. Her face is pale as the moonlit stone,  ",
    " and her silver hair is bound in long braids threaded with beads of onyx and   ",
    " amethyst that click softly when she turns her head. Her eyes are wholly black,",
    " without white or pupil, and though she is as blind as the rest, you feel them ",
    " reading you like the page of a book.                                          ",
};

// EXAMINE BLIND BEINGS: Veiled Watchers
constexpr std::string_view blind_beings[] = {
    " Three figures stand apart from the blind beings who shuffle along the walkway:",
    " the Veiled Watchers. They are tall and gaunt, their skin the color of cold    ",
    " ash, their limbs too long for their bodies. Each has its eyes bound with a    ",
    " strip of black cloth, knotted tightly at the back of the head. They make no   ",
    " sound and seem to feel nothing of the torches' warmth. Yet as you move along  ",
    " the golden panels they turn together, all three at once, and follow you, and  ",
    " when you stop, they stop too.                                                 ",
};

constexpr std::span<const std::string_view> rows[] = {
    lantern,
    sword,
    golden_spear,
    golden_mask,
    golden_amulet,
    dried_herbs,
    ledger,
    read_ledger,
    obelisk,
    tombstones,
    ghostly_faces,
    statues_of_gods,
    beast_headed_god,
    serpent_god,
    shriveled_offering,
    ancient_statue,
    altar,
    stone_altar,
    woman,
    serpent,
    lady_mournhaven,
    ghost_of_black_hollow,
    blind_figures,
    bryn,
    nyra,
    blind_beings,
};

}  // namespace

std::span<const std::string_view> examine_description(int row) {
  if (row < 1 || row > static_cast<int>(std::size(rows))) return {};
  return rows[row - 1];
}

// clang-format on
}  // namespace world
