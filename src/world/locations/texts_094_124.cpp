// The texts of the shrine of many gods and the caverns beneath it, locations
// 94 to 124. Each description line is stored exactly as it is printed: its
// indent, the words, and trailing spaces up to the block's width (75 with an
// indent of 4, or 72 with an indent of 1 in the two rooms of weeping water
// and forgotten faces). The second line of the last offering runs one column
// past the width and keeps its own length. The byte 0x96 in the stone circle
// is a dash that the screen font draws as its own glyph; its literal is split
// so that no following character can run on into the escape.
#include "world/location_text.hpp"

// The texts keep one stored line to a source line.
// clang-format off
namespace world {

// build_table files each row under its own number, so the number decides where a text appears, and
// a repeated number would overwrite the earlier row. Titles are stored bare because title_line
// adds the underscores: "The Bat Roost" has 13 characters, the two leading underscores make 15,
// and 64 more fill the 79 columns used from location 11 on. Descriptions get no such treatment and
// are printed as they stand, so their padding has to be right here. Location 109 also has a relic
// line, but that comes from item_lines and depends on the player's state, so the text here leaves
// the amulet out.
std::vector<LocationText> location_texts_094_124() {
  // Each call builds a new vector, which build_table may empty by moving. The rows hold views of
  // string literals, so copying or moving them leaves the characters in place, and they stay valid
  // for the whole run. A split literal is still one line, because adjacent literals without a
  // comma are joined: in location 106 the parts are 59 characters, the one-byte escape and 15
  // more, which gives 75. A comma between them would turn it into two printed lines. Count the
  // escape as one column when padding, although it takes four characters in the source.
  return {
      {94,
       "The Chamber of Eternal Flames",
       {
           "    The smell of burnt herbs reaches you before the light does. Blackened  ",
           "    sconces hold small flames that burn low and never go out, though       ",
           "    nothing feeds them. Between them a god's statue, hands scorched to the ",
           "    wrists, offers a tarnished bowl of fruit rotted black.                 ",
       }},
      {95,
       "The God of Beasts Shrine",
       {
           "    At the center of this room, a fearsome statue of a beast-headed god    ",
           "    bares its fangs in a roar caught in its throat. Iron bowls at its feet ",
           "    are heaped with offerings, animal bones and meat black with rot.       ",
       }},
      {96,
       "The Pit of the Serpent God",
       {
           "    A pit drops away past the reach of your light, and the carved serpent  ",
           "    god lies coiled around its rim, head reared over the depths. At the    ",
           "    brink a bronze bowl of rotten roots and leaves gives off a sour reek.  ",
       }},
      {97,
       "The Pool of Offerings",
       {
           "    Your boots slip on the wet lip of a small, murky pool. Statues of      ",
           "    lesser gods ring it, none taller than a child, and rotten plants drift ",
           "    on the water. Before each stands a copper bowl of decayed offerings,   ",
           "    its rim crusted green with age.                                        ",
       }},
      {98,
       "The Throne of Bone",
       {
           "    A throne of bones stands against the back wall, its legs made of       ",
           "    thighbones. Beside it, the bony arms of a carved god clutch a bowl, the",
           "    shriveled offerings inside gone to husks. Two hollows worn in the floor",
           "    at the god's feet show where the old priest is often found at prayer.  ",
       }},
      {99,
       "The Chamber of Sacred Feathers",
       {
           "    Torn feathers, drifted from dark holes in the walls, cover the floor   ",
           "    and lift around your ankles as you walk. On a pedestal stands a stone  ",
           "    idol with a hawk's head, decayed bird bones piled in a bowl before it. ",
       }},
      {100,
       "The Rotting Armory",
       {
           "    Rusted blades clatter underfoot: swords, spears and shields eaten      ",
           "    through by corrosion, strewn as offerings before a fierce war god of   ",
           "    stone. Its hands are held out, palms up, demanding more. Rotten meat   ",
           "    seethes with maggots in a bowl below them.                             ",
       }},
      {101,
       "The Chamber of Eternal Night",
       {
           "    The dark in this chamber presses close, and your lantern barely pushes ",
           "    it back. A single candle flickers at the feet of an idol, lighting only",
           "    the bowl it holds and the decayed flowers inside. Each breath is thick ",
           "    and musty and tastes of damp earth.                                    ",
       }},
      {102,
       "The Room of Sacred Mirrors",
       {
           "    Cracked, tarnished mirrors crowd the walls, and in them swim the warped",
           "    stone faces of old gods, but never your own. At the room's heart a god ",
           "    with two faces, carved from one block, holds rotting herbs and fruit.  ",
       }},
      {103,
       "The Veiled Goddess Shrine",
       {
           "    Stale incense still clings to this shrine, faint and sweet. A stone    ",
           "    goddess stands with a veil drawn over her face, and her hands cradle a ",
           "    bowl of withered blossoms no one has touched for years.                ",
       }},
      {104,
       "The Obsidian Gate",
       {
           "    A towering obsidian gate, so black it drinks the light, stands between ",
           "    twin gods of stone, rotten food in metal bowls at their feet. The gate ",
           "    seems alive, faintly pulsing with power, a way on to what they guard.  ",
       }},
      {105,
       "The Room of the Silent Choir",
       {
           "    Nothing here makes a sound, and the quiet feels held rather than empty.",
           "    Worn murals show the faithful in rows, singing to gods whose paint has ",
           "    flaked away. A lone statue clutches a bowl of shriveled offerings to   ",
           "    its chest, and you half expect the choir to take up its hymn again.    ",
       }},
      {106,
       "The Stone Circle of Judgment",
       {
           "    A ring of weathered stones encloses a stern god's statue, his brow     ",
           "    heavy. In the circle, metal bowls hold bones and fruit \x96"
           " and flowers,  ",
           "    brown and brittle, all left for the god who judges.                    ",
       }},
      {107,
       "The Hall of Weeping Waters",
       {
           " Water seeps from the cracked walls and gathers in shallow pools        ",
           " underfoot. Among them a god weeps in stone, tear tracks worn down its  ",
           " cheeks, above a bowl brimming with rotten moss and leaves.             ",
       }},
      {108,
       "The Shrine of Forgotten Faces",
       {
           " Hundreds of faceless masks are nailed to the walls, row upon row,      ",
           " smooth pale wood streaked with rust from the nails. The god carved at  ",
           " the shrine's center is just as blank, its features worn away to        ",
           " nothing, and it holds a bowl of rotted fruit crusted with dried blood. ",
       }},
      {109,
       "The Last Offering",
       {
           "    The room narrows to an altar, and on it lie the final offerings of the ",
           "    last true followers of these gods. A single statue stares solemnly down,",
           "    its bowl of food long since crumbled to dust. Before the altar an old  ",
           "    priest kneels with his head bowed, and he does not look up.            ",
       }},
      {110,
       "The Gaping Maw",
       {
           "    Torches sputter in iron brackets along a dim stone corridor that slopes",
           "    downward, their flames low and smoky. Damp grit crunches under your    ",
           "    boots, and each stride brings colder air and the smell of wet earth.   ",
           "    Ahead, an arched doorway cut through the living rock opens onto the    ",
           "    underground chamber, black and wide as a mouth.                        ",
       }},
      {111,
       "The Bat Roost",
       {
           "    A thin, shrill squeaking rings off the walls. Overhead, dozens of bats ",
           "    grip the damp stone of the ceiling, and the roost is restless: wings   ",
           "    flutter and shift, and now one, now three drop loose to swoop past your",
           "    head through the stale air.                                            ",
       }},
      {112,
       "The Ghoul's Den",
       {
           "    The reek here is thick enough to taste, old meat with something sweeter",
           "    beneath. Claw marks rake the walls in sets of four. From far off comes ",
           "    a raspy breathing, slow and deep, and beyond your light a ghoul is     ",
           "    watching, its eyes gleaming like wet stones.                           ",
       }},
      {113,
       "The Dripping Vault",
       {
           "    Water falls from the vaulted ceiling one drop at a time into slick     ",
           "    puddles, never faster, never slower. You catch yourself counting, and  ",
           "    the rhythm grows maddening, a clock ticking in a forgotten tomb.       ",
       }},
      {114,
       "The Hollow Chamber",
       {
           "    Small claws skitter over rock just out of sight, then stop. The walls  ",
           "    feel too close, near enough to brush your shoulders, and the darkness  ",
           "    between them seems to pulse, alive and watching.                       ",
       }},
      {115,
       "The Watcher's Alcove",
       {
           "    In this cramped alcove an ancient statue faces the entrance, its eyes  ",
           "    long since chiseled away, still as someone waiting for a visitor. Dusty",
           "    bat bones, fine as fish spines, litter the floor around its base.      ",
       }},
      {116,
       "The Echoing Cavern",
       {
           "    The cavern opens out farther than your lantern can show, and no wall   ",
           "    comes into view. Your footsteps echo back from far away, and sometimes ",
           "    among them come footsteps that are not your own.                       ",
       }},
      {117,
       "The Grim Shrine",
       {
           "    Something dark is smeared over the small, crude altar against the wall ",
           "    and has dried to a crust. Above it a stone figure with a bat's wings   ",
           "    watches you, its mouth stretched wide in a soundless scream.           ",
       }},
      {118,
       "The Stagnant Pool",
       {
           "    A murky pool fills one corner of the cave, its water black and thick as",
           "    oil, and it smells of rot. Once in a long while a slow ripple crosses  ",
           "    it, the kind a large thing makes when it shifts in its sleep.          ",
       }},
      {119,
       "The Skeletal Gateway",
       {
           "    An archway of human bones, the long ones stacked like masonry, leads on",
           "    to the next chamber. Skulls are set grinning along its curve, and when ",
           "    you move, their hollow eyes seem to turn and follow you.               ",
       }},
      {120,
       "The Chamber of Shadows",
       {
           "    No light you can find casts the shadows that flicker on these walls.   ",
           "    They twist and stretch into ghastly figures, long in the limb and      ",
           "    without eyes, that lean toward you and never arrive.                   ",
       }},
      {121,
       "The Ghoul's Feasting Hall",
       {
           "    Gnawed bones and scraps of torn cloth litter the hall, and some of the ",
           "    cloth is still buttoned. Scratch marks and dried bloodstains streak the",
           "    walls, and they tell of feasts that were long and brutal.              ",
       }},
      {122,
       "The Bloodstone Antechamber",
       {
           "    Dark red stains wind over the flagstones to a cracked stone slab and   ",
           "    gather in the split that runs through it. The damp walls glisten in    ",
           "    your lantern light, and the rock seems to weep blood.                  ",
       }},
      {123,
       "The Screaming Cavern",
       {
           "    Every faint sound in this narrow cavern comes back changed: the scrape ",
           "    of your boot as a cry, your breath as a scream. The walls hum under    ",
           "    your palm, swelling each noise until despair seems to thicken the air. ",
       }},
      {124,
       "The Chamber of Rattling Chains",
       {
           "    Old chains dangle from hooks in the rock overhead and clink softly     ",
           "    together, swaying though nothing touches them. Each rattle brings to   ",
           "    mind the prisoners who once hung in them and were forgotten here.      ",
       }},
  };
}

// clang-format on
}  // namespace world
