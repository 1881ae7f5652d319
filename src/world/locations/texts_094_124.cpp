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

std::vector<LocationText> location_texts_094_124() {
  return {
      {94,
       "The Chamber of Eternal Flames",
       {
           "    Blackened sconces line the walls, each cradling a dim flame that no    ",
           "    hand has fed for ages, yet none has ever died. The smell of burnt herbs",
           "    hangs in the air. Among the flames the statue of a god, its hands      ",
           "    scorched by fire, holds out a tarnished bowl of rotted fruit.          ",
       }},
      {95,
       "The God of Beasts Shrine",
       {
           "    At the center of this room, a fearsome statue of a beast-headed god    ",
           "    roars in silent fury. At its feet, metal bowls are heaped with animal  ",
           "    bones and rotting meat, offerings left by worshippers long since gone. ",
       }},
      {96,
       "The Pit of the Serpent God",
       {
           "    A deep pit gapes in the floor, and the carved statue of a serpent god  ",
           "    lies coiled around its rim. At the edge stands a metal bowl of rotten  ",
           "    roots and leaves, reeking of decay.                                    ",
       }},
      {97,
       "The Pool of Offerings",
       {
           "    A small, murky pool fills the middle of the room, ringed by the statues",
           "    of minor gods who stare down at its still surface. Rotten plants drift ",
           "    upon the water. Bowls of decayed offerings rest at the feet of each    ",
           "    statue, their metal rims gone green with age.                          ",
       }},
      {98,
       "The Throne of Bone",
       {
           "    Against the back wall rises a throne built entirely of bones. Beside   ",
           "    it, a statue of a god with skeletal arms clutches a bowl of shriveled  ",
           "    offerings to its ribs. The dust before it is worn smooth where an old  ",
           "    priest is often found kneeling, but for now you are alone here.        ",
       }},
      {99,
       "The Chamber of Sacred Feathers",
       {
           "    Torn feathers, drifted from dark holes in the walls, cover the floor   ",
           "    and stir at every step. On a pedestal stands a god with the head of a  ",
           "    bird, a bowl of decayed bird bones at its feet.                        ",
       }},
      {100,
       "The Rotting Armory",
       {
           "    Corroded swords, spears and shields lie strewn across the floor, heaped",
           "    as offerings before the statue of a fierce war god. Its stone hands are",
           "    held out as if demanding more, and at its feet a bowl of rotten meat   ",
           "    crawls with flies. Rusted blades crunch beneath your boots.            ",
       }},
      {101,
       "The Chamber of Eternal Night",
       {
           "    A perpetual darkness fills this chamber, broken only by a single candle",
           "    that flickers before the statue of a god. In its hands it holds a bowl ",
           "    of decayed flowers. The air is thick and musty, heavy with the smell of",
           "    damp earth, and your lantern seems to light nothing.                   ",
       }},
      {102,
       "The Room of Sacred Mirrors",
       {
           "    Cracked and tarnished mirrors cover the walls, and in them the faces of",
           "    old gods look back at you, twisted and distorted. In the middle of the ",
           "    room a god with two faces holds a bowl of rotting herbs and fruit.     ",
       }},
      {103,
       "The Veiled Goddess Shrine",
       {
           "    A statue of a goddess stands here, her face hidden behind a veil of    ",
           "    carved stone, and stale incense still hangs in the air. In her hands   ",
           "    she cradles a bowl of withered blossoms, left untouched for years.     ",
       }},
      {104,
       "The Obsidian Gate",
       {
           "    A towering gate of obsidian, black as pitch, stands shut between       ",
           "    statues of twin gods, rotten food in metal bowls at their feet. The    ",
           "    gate seems alive, faintly pulsing with power, but it will not open.    ",
       }},
      {105,
       "The Room of the Silent Choir",
       {
           "    Worn murals on the walls show worshippers singing to the gods, their   ",
           "    colors long faded. A single statue stands before them, clutching a bowl",
           "    of shriveled offerings. An uneasy silence fills the room, as if the    ",
           "    voices of the choir might return at any moment.                        ",
       }},
      {106,
       "The Stone Circle of Judgment",
       {
           "    A ring of weathered stones encloses the statue of a stern god, one who ",
           "    judges. In the circle rest metal bowls of bones, fruit \x96"
           " and flowers   ",
           "    long withered, laid out for the god who weighs all who come before him.",
       }},
      {107,
       "The Hall of Weeping Waters",
       {
           " Water seeps from cracks in the walls and gathers in shallow pools      ",
           " across the floor. A statue of a weeping god stands among them, its     ",
           " bowl brimming with rotten moss and leaves.                             ",
       }},
      {108,
       "The Shrine of Forgotten Faces",
       {
           " Hundreds of faceless masks are nailed to the walls, staring at you     ",
           " without eyes. In the middle of the room stands the statue of a god     ",
           " with a blank face, holding a bowl of rotted fruit and dried blood.     ",
           " Nothing here has a face left to remember.                              ",
       }},
      {109,
       "The Last Offering",
       {
           "    A narrow room ends at an altar bearing the final offerings left by the ",
           "    last true followers of these gods. A single statue stares solemnly down,",
           "    at a bowl of food long since turned to dust. Before it an old priest   ",
           "    kneels in silence, head bowed, as if he has prayed here for ages.      ",
       }},
      {110,
       "The Gaping Maw",
       {
           "    A dim stone corridor slopes downward into the earth, its walls lit by  ",
           "    flickering torches that throw restless shadows across the rock. The air",
           "    grows colder with every step, and the smell of wet stone rises to meet ",
           "    you. Ahead, an arched doorway cut into the rock opens onto the         ",
           "    underground chamber beyond, as black as an open mouth.                 ",
       }},
      {111,
       "The Bat Roost",
       {
           "    Dozens of bats cling to the damp stone ceiling, their leathery wings   ",
           "    folded tight. Now and then one drops and swoops past your face through ",
           "    the stale air, and their shrill squeaks echo off the walls until the   ",
           "    whole chamber seems to shriek.                                         ",
       }},
      {112,
       "The Ghoul's Den",
       {
           "    A reeking stench fills this room, and deep claw marks score its walls. ",
           "    Somewhere in the distance you hear raspy breathing, slow and patient.  ",
           "    Out in the dark a ghoul is watching you, and now and then its gleaming ",
           "    eyes catch the light of your lantern.                                  ",
       }},
      {113,
       "The Dripping Vault",
       {
           "    Water drips steadily from the ceiling into slick puddles on the floor. ",
           "    Its rhythm never changes, maddening, like a clock ticking in a         ",
           "    forgotten tomb, counting hours that no one is left to hear.            ",
       }},
      {114,
       "The Hollow Chamber",
       {
           "    The chamber is silent but for the skittering of creatures you cannot   ",
           "    see. The walls feel too close, and the darkness around you seems to    ",
           "    pulse, alive and watching.                                             ",
       }},
      {115,
       "The Watcher's Alcove",
       {
           "    In this small alcove an ancient statue, eyeless and worn, faces the    ",
           "    entrance as if it has been waiting for someone to arrive. Dusty bat    ",
           "    bones litter the floor around it.                                      ",
       }},
      {116,
       "The Echoing Cavern",
       {
           "    A vast cavern stretches away before you and vanishes into darkness.    ",
           "    Your footsteps echo back from somewhere far off, and at times you hear ",
           "    footsteps that are not your own.                                       ",
       }},
      {117,
       "The Grim Shrine",
       {
           "    A small, crude altar stands against the wall, smeared with something   ",
           "    dark that has long since dried. Above it a stone figure with the wings ",
           "    of a bat watches you, its mouth open in a silent scream.               ",
       }},
      {118,
       "The Stagnant Pool",
       {
           "    A murky pool of black, thick water fills one corner of the cave. Its   ",
           "    surface lies still, yet now and then a slow ripple spreads across it,  ",
           "    as if something moves beneath.                                         ",
       }},
      {119,
       "The Skeletal Gateway",
       {
           "    An archway built of human bones leads on to the next chamber. Grinning ",
           "    skulls are set into its curve, and their empty sockets seem to follow  ",
           "    your every step as you draw near.                                      ",
       }},
      {120,
       "The Chamber of Shadows",
       {
           "    Shadows flicker and twist across the walls, though no light here casts ",
           "    them. As you watch, they stretch into ghastly figures with long limbs  ",
           "    and no eyes, reaching for you and never quite touching.                ",
       }},
      {121,
       "The Ghoul's Feasting Hall",
       {
           "    Bones and torn cloth are strewn across the floor of this hall. Scratch ",
           "    marks and dried bloodstains cover the walls, telling of brutal feasts  ",
           "    held here in the dark, and of guests who never left.                   ",
       }},
      {122,
       "The Bloodstone Antechamber",
       {
           "    Dark red stains wind across the floor and end at a cracked stone slab. ",
           "    The damp walls glisten in the light of your lantern, as if the rock    ",
           "    itself were weeping blood.                                             ",
       }},
      {123,
       "The Screaming Cavern",
       {
           "    Faint sounds drift through this narrow, echoing cavern, twisting into  ",
           "    cries and screams. The walls vibrate and amplify every noise until the ",
           "    air feels thick with despair.                                          ",
       }},
      {124,
       "The Chamber of Rattling Chains",
       {
           "    Old chains hang from the ceiling, clinking softly as if an unseen hand ",
           "    were moving them. Each rattle seems to whisper of the prisoners who    ",
           "    once hung here, forgotten long ago.                                    ",
       }},
  };
}

// clang-format on
}  // namespace world
