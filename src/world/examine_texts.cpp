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
    " Your lantern is a sturdy, ugly thing, built to be dropped, and it has been.   ",
    " Its iron frame is scratched bright along every edge and dented at the foot,   ",
    " and the brass fittings have dulled to the brown of an old coin. The glass is  ",
    " chipped at a corner, and soot clouds the rest in a film that no rag will lift.",
    " When you shake it, something small and loose rattles inside. The flame leans  ",
    " at the sound, then rights itself.                                             ",
};

// EXAMINE SWORD: Sword
constexpr std::string_view sword[] = {
    " Your sword has seen years of hard service. Its edge is nicked in a dozen      ",
    " places, its flat scratched from tip to guard, and long use has left the steel ",
    " dulled to a gray that seems to absorb the flickering lantern light rather than",
    " reflect it. Spots of rust have crept in near the hilt, where sweat and jungle ",
    " damp do their slow work, and the leather of the grip has worn to the shape of ",
    " your hand. For all its wear the blade still bites, and it parts a curtain of  ",
    " vines in a single stroke.                                                     ",
};

// EXAMINE GOLDEN SPEAR: Golden Spear
constexpr std::string_view golden_spear[] = {
    " The spear is gold from butt to tip, and it gleams in the poorest light. Its   ",
    " long, slender shaft is etched from end to end with symbols that shimmer as it ",
    " turns, and an aged patina has settled into every groove, softening the gold to",
    " the color of dark honey. Its head is deeply grooved, honed to a razor-sharp   ",
    " point. It is faultlessly balanced\x97" "made for a warrior, or for a god who never  ",
    " had to fight. You had to pry it from a dead warrior's hands, and the bones did",
    " not give it up easily.                                                        ",
};

// EXAMINE GOLDEN MASK: Golden Mask
constexpr std::string_view golden_mask[] = {
    " The golden mask glows softly, like embers banked under ash. It covers the     ",
    " upper half of a face, its features serene: a smooth brow, closed lids, the    ",
    " straight bridge of a nose. Yet it smiles. The lids crease at their corners as ",
    " eyes crease above a grin\x97" "knowing, patient, and harder to bear the longer you  ",
    " look. Fine filigree runs along its edges, and when you turn it over the       ",
    " patterns slide and reknot like weed under moving water. Inside, it still      ",
    " smells faintly of the priest who wore it.                                     ",
};

// EXAMINE GOLDEN AMULET: Golden Amulet
constexpr std::string_view golden_amulet[] = {
    " The amulet is heavier than its size allows, and strangely warm, like a stone  ",
    " left all day in the sun. A swirling symbol on its face draws your eye inward: ",
    " a token of protection and of power\x97" "though whose, and against what, you cannot ",
    " say. Its edges are beveled smooth and catch the light in thin bright lines. A ",
    " glow stirs somewhere inside the gold, but only while your eyes are elsewhere; ",
    " look straight at the glow and it is gone, though the warmth is not. For ages  ",
    " it floated untouched in the dark, yet it is as warm as a living hand.         ",
};

// EXAMINE DRIED HERBS: Dried Herbs
constexpr std::string_view dried_herbs[] = {
    " The dried herbs hang bundled from a nail in the rafters, tied with twine      ",
    " frayed to a few threads. The leaves have gone brittle and gray-green, and a   ",
    " corner crumbles to dust when you brush it. The scent is bittersweet, half     ",
    " medicine and half rot, and it clings to your fingertips after you let go. The ",
    " healer may have gathered these for a cure that never reached the sick. Or they",
    " are what is left of a curse, hung up to dry once its work was done.           ",
};

// EXAMINE LEDGER: Ledger
constexpr std::string_view ledger[] = {
    " The guest ledger lies spread on the counter under a skin of dust. Its leather ",
    " cover has cracked and curled, and the gilt flakes from the edges of its pages.",
    " Each page is full of entries\x97" "sums paid, dates and the names of travelers, set ",
    " down in a small, cramped hand in ink gone brown with age. Toward the end the  ",
    " strokes lean and stagger, the last lines scrawled by someone who did not stop ",
    " to blot them. If anything here still knows what became of the village, it is  ",
    " this book.                                                                    ",
};

// READ LEDGER: Ledger (its pages)
constexpr std::string_view read_ledger[] = {
    " You turn the yellowed pages with care; they are brittle enough to crack at a  ",
    " touch. But the entries refuse to stay still under your eye. The writing slides",
    " into symbols you do not recognize, and as you stare at them they twist and    ",
    " writhe over the paper like living things.                                     ",
};

// EXAMINE OBELISK: Obelisk
constexpr std::string_view obelisk[] = {
    " You have to tip your head back to follow the obelisk up, and still its peak is",
    " lost to the mist. Every face of the old stone bears symbols that glow faintly ",
    " under the moon, and they do not keep their places: a line you fixed on a      ",
    " moment ago has crept elsewhere, and a spiral has become a hook. A crack runs  ",
    " the whole height of the shaft. Thick green moss, soft and sodden, has climbed ",
    " its foot. When you press a palm to the cold stone, a low thrum seeps into your",
    " wrist and on into your bones, too slow to be a voice, and after a moment you  ",
    " take your hand away.                                                          ",
};

// EXAMINE TOMBSTONES: Tombstones
constexpr std::string_view tombstones[] = {
    " Under the broken angel the tombstones lean at odd angles, tilted toward one   ",
    " another like people who have just heard bad news. Most have been worn nearly  ",
    " smooth. Here and there you can still trace a name, half a date or a scrap of  ",
    " an epitaph, never enough to tell you who lies beneath: one says only          ",
    " 'beloved', another 'forgive us', and a third bears nothing at all but a carved",
    " hand, palm out. As you crouch among them, a cold breeze slips between the     ",
    " stones, though the branches overhead hang motionless, and it brings a sound   ",
    " like whispering that dies whenever you hold your breath to listen. Whatever   ",
    " the graves know, they are keeping it.                                         ",
};

// EXAMINE GHOSTLY FACES: Ghostly Faces
constexpr std::string_view ghostly_faces[] = {
    " You kneel among the pieces of the shattered mirror. Each shard holds a sliver ",
    " of the night sky bent out of true, and in some of them, for the space of a    ",
    " heartbeat, faces look back at you: pale and hollow-eyed, men and women and    ",
    " children, calling out words that never reach you. None of them is yours. When ",
    " you tilt a shard toward you, its face is already gone, and another surfaces in",
    " a fragment you were not watching.                                             ",
};

// EXAMINE STATUES OF GODS: Statues Of Gods
constexpr std::string_view statues_of_gods[] = {
    " The statues of gods stand close together around the hall, carved from a dark  ",
    " stone that gives back no gleam. Each is larger than life, and no two are      ",
    " alike. Some are majestic, crowned with tall headdresses of feathers and flame;",
    " others are terrible to look on, with fanged mouths and too many arms. All of  ",
    " them wear armor worked down to the last plate and buckle, and none of it bears",
    " a dent. Their faces are turned toward the center of the hall, the eyes cut so ",
    " deep that they hold shadow, and wherever you stand, at least one of them has  ",
    " you in its gaze. Beneath the low chant you begin to feel them deciding whether",
    " you have come to kneel or to steal.                                           ",
};

// EXAMINE BEAST HEADED GOD: Beast Headed God
constexpr std::string_view beast_headed_god[] = {
    " The beast-headed god towers over the middle of the shrine, caught in stone an ",
    " instant before it lunges. Its head is that of a snarling animal you cannot    ",
    " name, lips peeled back from its long fangs, and the whole statue gives off    ",
    " primal fury\x97" "a rage so raw that you keep your distance without meaning to. Its ",
    " clawed hands grip the pedestal so hard that hairline cracks run out from under",
    " the talons. A ring of runes circles its feet, rubbed smooth in places by hands",
    " long dead, and the bones and rotting meat heaped in the bowls before it send  ",
    " up a stench you can taste.                                                    ",
};

// EXAMINE SERPENT GOD: Serpent God
constexpr std::string_view serpent_god[] = {
    " The Serpent God is cut from a single block of green-black stone. Its body runs",
    " around the rim of the pit and rises, coil upon coil, about a pedestal at the  ",
    " edge, until its crested head hangs above the drop. The unblinking eyes have   ",
    " been polished until they look wet. The jaws gape mid-hiss, fangs bared to     ",
    " strike, and a forked tongue of darker stone curls between them. Lean closer   ",
    " and you see that every scale bears its own tiny symbol, no two alike,         ",
    " thousands of them, none larger than a grain of rice. The rotten roots in the  ",
    " bowl beside it catch at your throat, and from far down in the pit comes a     ",
    " faint, dry rustle.                                                            ",
};

// EXAMINE SHRIVELED OFFERING: Shriveled Offering
constexpr std::string_view shriveled_offering[] = {
    " The single statue clutches its bowl, and the shriveled offerings in it have   ",
    " lain there since the last voice in this room fell quiet. You lift one out. It ",
    " is wrapped in a strip of cloth gone stiff and brown with old stains, and      ",
    " whatever lies inside has shrunk to a hard, wrinkled knot. Fruit, perhaps, or a",
    " bundle of herbs, or part of some animal. Whichever it was, you find you do not",
    " want to know. An acrid smell comes off it and stings your nose. It weighs far ",
    " more than anything so small should; your wrist dips under it, and you put it  ",
    " back exactly where it lay, in the hollow its weight has pressed into the dust ",
    " of the bowl.                                                                  ",
};

// EXAMINE ANCIENT STATUE: Ancient Statue
constexpr std::string_view ancient_statue[] = {
    " The ancient statue has stood in the alcove, facing the way in, for longer than",
    " anyone could say. It is a robed figure worn so smooth by the years that you   ",
    " cannot tell whether it was carved as a man or a woman. The face shows nothing,",
    " neither frown nor smile, and where the eyes should be there are two hollow    ",
    " pits. Even so, when you step to one side, its head seems to have turned with  ",
    " you. One hand is raised, palm outward, in a gesture that might be a blessing  ",
    " or a warning. In the creases of the robe cling flakes of old paint, a faded   ",
    " red and a blue, the last sign that anyone ever cared for it. Bat bones snap   ",
    " and powder as you back away.                                                  ",
};

// EXAMINE ALTAR: Altar
constexpr std::string_view altar[] = {
    " The altar is a crude block of weathered stone set against the wall, its sides ",
    " carved with symbols worn almost to nothing. Its top is smeared with dark      ",
    " stains that have soaked deeply into the rock\x97" "old blood, perhaps, or something ",
    " thicker. Below the bat-winged figure a relief shows a row of kneeling people, ",
    " their arms lifted to its open mouth and their own faces chipped away. Whether ",
    " they are giving it worship or being given to it, the sculptor left no way to  ",
    " tell. When you hold your hand over the altar, you feel it: a faint pressure on",
    " your palm, rising from somewhere beneath the stone, and it follows your hand a",
    " little way when you draw it back.                                             ",
};

// EXAMINE STONE ALTAR: Stone Alter
constexpr std::string_view stone_altar[] = {
    " The stone altar is low and broad, hewn from rough gray rock and split across  ",
    " the middle by a crack you could lay a finger in. A fine silver dust lies over ",
    " it, and beneath the dust its top is caked with ash and the blackened husks of ",
    " burnt offerings. Scorch marks spread from its base in black tongues. The blind",
    " beings around it keep up their bowed vigil, hands resting on the stone, and   ",
    " pay you no heed at all. Cold rises off the altar, sharper than any chill in   ",
    " the room, and within a few moments the tips of your fingers ache with it.     ",
    " Faded runes are chiseled along all four edges\x97" "once sharp, now rubbed almost   ",
    " flat by the hands that rest on them. Where you trace one with your own finger,",
    " you leave a dark line in the silver dust.                                     ",
};

// EXAMINE WOMAN: Althea
constexpr std::string_view woman[] = {
    " Up close the woman on the blanket is striking, and her age is hard to place;  ",
    " you took her for young, but now you are not sure. Her onyx eyes hold a glint  ",
    " of mischief, the look of someone keeping a joke to herself. Her skin is       ",
    " weathered by sun and wind, yet in the dimness it seems lit faintly from       ",
    " within. Asked her name, she murmurs it without looking up: Althea.            ",
};

// EXAMINE SERPENT: Serpent of Gloom
constexpr std::string_view serpent[] = {
    " The serpent lies coiled in the shadows of the rift it tore through the earth, ",
    " and its coils fill the cavern from wall to wall. Where its bones broke up     ",
    " through the soil they are no longer bare: scales of obsidian have grown over  ",
    " them, black and glassy, grating against each other with a dry rasp each time  ",
    " it shifts. Its head is the size of a boulder. Two slit-pupiled eyes open in it",
    " and fix on you. A faint hiss follows, patient and hungry. It has tasted blood ",
    " before, and it has not forgotten.                                             ",
};

// EXAMINE GHOST: Ghost of Lady Mournhaven
constexpr std::string_view lady_mournhaven[] = {
    " The ghost is Lady Mournhaven, or what grief has left of her: a tall woman in  ",
    " translucent rags, faded to the gray of cobweb. Her hair drifts about her head ",
    " like mist. At the threshold of a corridor she stops, pale and wordless, her   ",
    " gaze lowered, and waits for someone who does not come; then she walks on,     ",
    " circling the walls again.                                                     ",
};

// EXAMINE GHOST: Ghost of Black Hollow
constexpr std::string_view ghost_of_black_hollow[] = {
    " At the far side of the ancient tree, below the broken lantern that hangs dark ",
    " from its limb, the ghost of Black Hollow is more wraith than ghost: a shape of",
    " smoke and shifting darkness, its edges fraying and knitting up again like     ",
    " storm cloud. It has no face at all. Two hollow eyes burn in the smoke, red as ",
    " coals; they were raised to the lantern, and now they have turned to you. Guard",
    " or mourner, it wants you gone.                                                ",
};

// EXAMINE BLIND FIGURES: Blind Figures
constexpr std::string_view blind_figures[] = {
    " One of the blind figures keeps clear of the silver threads: the Seer. Frail   ",
    " and stooped, it wears tattered robes that have lost whatever color they once  ",
    " had, the hood drawn low. Beneath the hood its skin is ghostly white and its   ",
    " face sunken at cheek and temple, and hair as fine as spider silk spills out   ",
    " over its shoulders. While the others tear at the threads, the Seer stands     ",
    " quite still, and turns its head toward you before you have made a sound.      ",
};

// EXAMINE HUMANOIDS: Bryn, the Stoneborn Warrior
constexpr std::string_view bryn[] = {
    " Above the other blind humanoids towers Bryn, the Stoneborn Warrior. His skin  ",
    " is gray and rough-grained, like rock fresh from the quarry, and his battered  ",
    " armor is dented by blows that would have felled a lesser man. A dark beard    ",
    " covers his jaw. His eyes are a piercing green, and though they see nothing,   ",
    " they find you and hold. Where the others totter on the slick floor, he stands ",
    " as firm as a pillar.                                                          ",
};

// EXAMINE HUMANOIDS: Nyra, the Shadowed Scholar
constexpr std::string_view nyra[] = {
    " Nyra keeps a little distance from the others around the great stone, slender  ",
    " and still. Her robes are a deep purple, and shadow trails from their hems like",
    " smoke, pooling on the floor wherever she steps. Her face catches a wan shine  ",
    " from the stone, and her silver hair is bound in long braids threaded with     ",
    " beads of onyx and amethyst that click when she turns her head. Her eyes are   ",
    " black from lid to lid, without white or pupil. She is as blind as the rest,   ",
    " yet you feel her reading you line by line, the way a scholar reads a page.    ",
};

// EXAMINE BLIND BEINGS: Veiled Watchers
constexpr std::string_view blind_beings[] = {
    " Three figures do not shuffle with the blind beings on the walkway: the Veiled ",
    " Watchers. They are tall and gaunt, with skin the color of cold ash and limbs  ",
    " too long for their bodies. Each has its eyes bound with a strip of black      ",
    " cloth, knotted hard at the back of the head. They do not speak, and the warmth",
    " of the torches seems not to reach them. But as you move along the golden      ",
    " panels they turn together, all three at once, to follow you, and when you     ",
    " stand still, so do they.                                                      ",
};

// Gathers the description arrays so that one can be picked by number. Entry n must describe row n
// of examine_table, because the title on the screen comes from that table and the text from here;
// a row added, removed or moved there needs the same change at the same place here. Position alone
// tells apart rows that share a title and a location: EXAMINE LEDGER is row 7 and READ LEDGER row
// 8, both at location 59 and titled Ledger, yet they show ledger and read_ledger. Each span
// carries the length of its own array, so descriptions may have different numbers of lines.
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

// Returns the lines for a row of the examine table, counted from 1, as handle_examine passes its
// loop index plus one. The result is a view and copies no text; the arrays and their string
// literals last as long as the program, so a caller may keep the span without owning anything. The
// caller prints the lines one after another as they are stored, which is why their padding has to
// be right in the arrays themselves.
std::span<const std::string_view> examine_description(int row) {
  // A number outside the list gives an empty span instead of reading past the array, so a caller
  // that loops over the result simply prints no lines. Because counting starts at 1, the upper
  // limit itself is valid: with 26 entries, 26 is accepted and gives the blind beings, while 0 and
  // 27 both give the empty span. The size is cast to int so that it is compared with the signed
  // row number as a signed value. The limit follows the length of the list and needs no change
  // when an entry is added.
  if (row < 1 || row > static_cast<int>(std::size(rows))) return {};
  // Shifts the number counted from 1 to the array's index from 0: row 8 reads rows[7], the pages
  // of the ledger. The range check above must stay ahead of this, since the array access does no
  // checking of its own.
  return rows[row - 1];
}

// clang-format on
}  // namespace world
