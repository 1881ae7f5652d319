// The stored form of the texts of all 186 locations. Each region's table
// states what every block must be: its title, its number of lines, its width
// and indent, the lines that differ from the rest, the dashes it holds, the
// names it may capitalise and the things its prose has to name. The checks
// are written once and run over every region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;

constexpr unsigned char em_dash = 0x97;  // joins two words, as a hyphen does
constexpr unsigned char en_dash = 0x96;  // stands alone between two spaces

// The width most blocks share.
constexpr int common_width = 75;

// The width and indent of one line where it departs from its block's.
struct Form {
  int width;
  int indent;
};

// An object that an examine command answers at the location, and the words
// the prose names it with: the command's own unless given. A phrase with a
// capital opens a sentence; a '\n' in it stands for the line break that falls
// inside it. With a line (from 1), the phrase stands on that line.
struct Examine {
  std::string_view command;
  std::string_view phrase = {};
  int line = 0;
};

// The rift's hall breaks its lines well before their padding ends: how long
// the words of each line but the last may be, and those of the last.
struct WordLengths {
  int shortest = 0;
  int longest = 0;
  int last = 0;
};

// A line as it must stand, byte for byte.
struct Quote {
  int line;
  std::string_view text;
};

// What only some blocks have; lines and columns count from 1.
struct Notes {
  std::set<int> full = {};         // lines whose words reach the width, where the region lists them
  std::map<int, int> longer = {};  // line -> its own length, past the width
  std::map<int, Form> forms = {};  // lines with a width and indent of their own
  Specials specials = {};          // line -> column -> dash byte
  int hyphens = 0;                 // plain hyphens joining two words
  int spaced_hyphens = 0;          // plain hyphens standing between spaces
  bool padded = false;             // every line ends in a space
  int room = 0;                    // the columns a line's words may fill, if not the region's
  WordLengths words = {};
  std::vector<std::string> names = {};    // the capitalised names the prose carries
  std::vector<std::string> compass = {};  // direction phrases the prose names and may use
  std::vector<std::string> named = {};    // phrases the prose names, as written
  std::vector<Examine> examine = {};
  std::vector<Quote> quoted = {};
};

struct Location {
  int number;
  std::string_view title;
  int lines;
  int width;
  int indent;
  Notes notes = {};
};

// The tables keep one location to a row.
// clang-format off
// Locations 1 to 31: the jungle, the ruined halls and the edge of the hidden
// city. No object here answers an examine command.
const std::vector<Location> locations_001_031 = {
    {1, "Jungle Threshold", 5, 76, 4, {.names = {"Scarlet Macaw"},
     .quoted = {{2, "    dappled patterns on the jungle floor. The distant cry of a Scarlet Macaw"}}}},
    {2, "Enshrouded Walls", 5, 76, 4},
    {3, "Echoing Chamber", 4, 76, 4},
    {4, "The Watchful Walls", 5, 76, 4},
    {5, "Dust-laden Hall", 4, 76, 4},
    {6, "Vast Abyss", 4, 76, 4},
    {7, "Chamber of Bones", 4, 76, 4},
    {8, "Warrior's Vigil", 5, 76, 4},
    {9, "Treacherous Passage", 4, 76, 4},
    {10, "Murky Alcove", 4, 76, 4},
    {11, "The Watchful Lair", 6, 75, 4, {.hyphens = 1}},
    {12, "The Hearth of Shadows", 6, 75, 4, {.hyphens = 1}},
    {13, "The Abyssal Threshold", 6, 75, 4, {.names = {"Vorthandrelmiquax"}}},
    {14, "The Echoing Corridor", 6, 75, 4, {.hyphens = 1}},
    {15, "The Mural of Conflict", 6, 75, 4},
    {16, "The Pillared Jungle", 5, 75, 4},
    {17, "The Abandoned Camp", 6, 75, 4, {.specials = {{3, {{17, em_dash}}}}}},
    {18, "The Bones of Memory", 6, 75, 4},
    {19, "The Craftsman's Passage", 5, 75, 4},
    {20, "The Twisting Stair", 5, 75, 4, {.specials = {{5, {{55, em_dash}}}}, .hyphens = 1,
     .quoted = {{5, "    this staircase leads-whether to sanctuary or peril\x97" "you cannot yet say. "}}}},
    {21, "The Cliffside Lookout", 5, 75, 4},
    {22, "The Edge of the Forgotten", 6, 75, 4, {.specials = {{4, {{30, em_dash}}}}, .names = {"Vorthandrelmiquax"}}},
    {23, "The Walkway of Shadows", 4, 75, 4},
    {24, "The Trembling Path", 3, 75, 4, {.hyphens = 1}},
    {25, "The Gallery of Conquests", 4, 75, 4},
    {26, "The Pacing Phantom", 4, 75, 4},
    {27, "The Lost Dens", 4, 75, 4},
    {28, "The Hall of the Fallen Deity", 4, 75, 4},
    {29, "The Sanctuary of the Statues", 4, 75, 4},
    {30, "The Hall of Dancing Curtains", 4, 75, 4},
    {31, "The Crypt of the Forsaken", 4, 75, 4},
};

// Locations 32 to 64: the market, the fog-bound paths and the deserted village.
const std::vector<Location> locations_032_064 = {
    {32, "The Empty Market", 4, 75, 4},
    {33, "The Ravaged Walls", 4, 75, 4, {.specials = {{3, {{28, em_dash}, {37, em_dash}}}}}},
    {34, "The Slope of Lost Waters", 4, 75, 4},
    {35, "The Temple's Depths", 4, 75, 4},
    {36, "The Fountain of Flickering Flames", 4, 75, 4},
    {37, "The Wailing Archway", 4, 75, 4},
    {38, "The Fogbound Remnants", 3, 75, 4},
    {39, "The Drums of the Lost", 3, 75, 4},
    {40, "The Path of Whispered Steps", 3, 75, 4},
    {41, "The Murmuring Veil", 4, 75, 4, {.specials = {{3, {{39, em_dash}, {47, em_dash}}}}}},
    {42, "The Eyes in the Fog", 3, 75, 4},
    {43, "The Screaming Grounds", 3, 75, 4},
    {44, "The Overgrown Garden of Ruin", 3, 75, 4, {.hyphens = 1}},
    {45, "The Forgotten Stairway", 3, 75, 4},
    {46, "The Path of Encroaching Shadows", 3, 75, 4, {.forms = {{3, {74, 3}}},
     .quoted = {{3, "   approaching night.                                                     "}}}},
    {47, "The Lost Dreamer", 4, 75, 4, {.examine = {{.command = "EXAMINE WOMAN", .line = 1}}}},
    {48, "The Haunting of the Children's Shrine", 4, 75, 4},
    {49, "The Awakening of the Serpent", 3, 75, 4, {.examine = {{.command = "EXAMINE SERPENT", .line = 2}}}},
    {50, "The Forsaken Pathway", 5, 75, 4},
    {51, "The Whispering Grove", 5, 75, 4, {.hyphens = 1}},
    {52, "The Hollow Tavern", 6, 75, 4},
    {53, "The Chapel of Lost Faith", 5, 75, 4},
    {54, "The Butcher's Remains", 5, 75, 4},
    {55, "The Abandoned Smithy", 5, 75, 4, {.hyphens = 1}},
    {56, "The Mournful Square", 5, 75, 4},
    {57, "The Weaver's Lament", 5, 75, 4},
    {58, "The Healer's Hovel", 6, 75, 4, {.hyphens = 1, .examine = {{.command = "EXAMINE DRIED HERBS", .line = 2}}}},
    {59, "The Silent Inn", 5, 75, 4, {.hyphens = 1, .examine = {{.command = "EXAMINE LEDGER", .line = 3}},
     .quoted = {{3, "    and a dust-covered guest ledger sits open on the counter, listing names"}}}},
    {60, "The Forgotten Stables", 5, 75, 4, {.hyphens = 1}},
    {61, "The Wailing Bridge", 5, 75, 4, {.hyphens = 1}},
    {62, "The Murmuring Well", 5, 75, 4},
    {63, "The Scribe's Cell", 5, 75, 4, {.hyphens = 2}},
    {64, "The Watcher's Tower", 5, 75, 4},
};

// Locations 65 to 93: the cemetery with its garden, gate, graves and ghosts,
// and the first two rooms of the sanctuary.
const std::vector<Location> locations_065_093 = {
    {65, "The Cursed Garden", 5, 75, 4, {.hyphens = 1}},
    {66, "The Iron Gate", 4, 75, 4},
    {67, "The Overgrown Path", 3, 75, 4},
    {68, "The Watcher's Tree", 3, 75, 4},
    {69, "The Forgotten Crossroads", 2, 76, 4, {.full = {2}, .compass = {"southern path"},
     .quoted = {{2, "    briars obscure the trails. A faint whisper rises from the southern path."}}}},
    {70, "The Obelisk of Sorrows", 2, 75, 4, {.examine = {{"EXAMINE OBELISK"}}}},
    {71, "The Keeper's Shack", 3, 75, 4},
    {72, "The Mausoleum of Whispered Names", 4, 75, 4, {.examine = {{"EXAMINE GHOST"}}}},
    {73, "The Hollow Grave", 3, 75, 4},
    {74, "The Weeping Statue", 3, 75, 4},
    {75, "The Foggy Pond", 3, 75, 4, {.full = {2}}},
    {76, "The Broken Angel", 2, 76, 4, {.full = {1}, .examine = {{"EXAMINE TOMBSTONES"}}}},
    {77, "The Cracked Tomb", 3, 75, 4, {.full = {1, 2}}},
    {78, "The Cross of Shadows", 2, 75, 4, {.full = {1}}},
    {79, "The Fallen Archway", 3, 75, 4},
    {80, "The Silent Chapel", 3, 75, 4, {.full = {2}}},
    {81, "The Crypt of Forgotten Memories", 2, 75, 4},
    {82, "The Shadowed Garden", 3, 75, 4},
    {83, "The Towering Headstones", 2, 75, 4},
    {84, "The Widow's Wail", 2, 75, 4},
    {85, "The Lantern of Lost Souls", 3, 75, 4, {.examine = {{"EXAMINE GHOST"}}}},
    {86, "The Catacombs Entrance", 2, 75, 4, {.named = {"stairway", "down", "catacombs"}}},
    {87, "The Lonely Path", 3, 75, 4},
    {88, "The Mourners' Circle", 2, 72, 1,
     {.quoted = {{1, " A ring of worn stone benches surrounds a patch of barren earth. Old    "}}}},
    {89, "The Shattered Mirror", 2, 75, 4, {.full = {1}, .examine = {{"EXAMINE GHOSTLY FACES"}}}},
    {90, "The Haunting Willow", 3, 75, 4},
    {91, "The Grave of the Unknown", 3, 75, 4, {.full = {2}}},
    {92, "The Bloodstone Altar", 4, 75, 4},
    {93, "The Hall of Echoing Chants", 4, 75, 4, {.examine = {{"EXAMINE STATUES OF GODS"}}}},
};

// Locations 94 to 124: the shrine of many gods and the caverns beneath it.
const std::vector<Location> locations_094_124 = {
    {94, "The Chamber of Eternal Flames", 4, 75, 4, {.named = {"statue", "bowl"}}},
    {95, "The God of Beasts Shrine", 3, 75, 4, {.hyphens = 1,
     .examine = {{"EXAMINE BEAST HEADED GOD", "beast-headed god"}},
     .quoted = {{1, "    At the center of this room, a fearsome statue of a beast-headed god    "}}}},
    {96, "The Pit of the Serpent God", 3, 75, 4, {.named = {"pit"}, .examine = {{"EXAMINE SERPENT GOD"}}}},
    {97, "The Pool of Offerings", 4, 75, 4, {.named = {"pool"}}},
    {98, "The Throne of Bone", 4, 75, 4, {.named = {"throne", "shriveled offerings", "old priest"}}},
    {99, "The Chamber of Sacred Feathers", 3, 75, 4, {.named = {"feathers"}}},
    {100, "The Rotting Armory", 4, 75, 4, {.named = {"war god"}}},
    {101, "The Chamber of Eternal Night", 4, 75, 4, {.named = {"candle"}}},
    {102, "The Room of Sacred Mirrors", 3, 75, 4, {.named = {"mirrors"}}},
    {103, "The Veiled Goddess Shrine", 3, 75, 4, {.named = {"goddess"}}},
    {104, "The Obsidian Gate", 3, 75, 4, {.named = {"gate"}}},
    {105, "The Room of the Silent Choir", 4, 75, 4,
     {.examine = {{"EXAMINE SHRIVELED OFFERING", "shriveled offerings"}}}},
    {106, "The Stone Circle of Judgment", 3, 75, 4, {.specials = {{2, {{60, en_dash}}}}, .named = {"circle"}}},
    {107, "The Hall of Weeping Waters", 3, 72, 1, {.padded = true, .named = {"pools"}}},
    {108, "The Shrine of Forgotten Faces", 4, 72, 1, {.padded = true, .named = {"masks"}}},
    {109, "The Last Offering", 4, 75, 4, {.longer = {{2, 76}}, .named = {"altar", "old priest"},
     .quoted = {{2, "    last true followers of these gods. A single statue stares solemnly down,"}}}},
    {110, "The Gaping Maw", 5, 75, 4, {.named = {"corridor", "arched doorway"}}},
    {111, "The Bat Roost", 4, 75, 4, {.named = {"bats"}}},
    {112, "The Ghoul's Den", 4, 75, 4, {.named = {"ghoul"}}},
    {113, "The Dripping Vault", 3, 75, 4, {.named = {"puddles"}}},
    {114, "The Hollow Chamber", 3, 75, 4, {.named = {"darkness"}}},
    {115, "The Watcher's Alcove", 3, 75, 4, {.named = {"entrance"}, .examine = {{"EXAMINE ANCIENT STATUE"}}}},
    {116, "The Echoing Cavern", 3, 75, 4, {.named = {"footsteps"}}},
    {117, "The Grim Shrine", 3, 75, 4, {.examine = {{"EXAMINE ALTAR"}}}},
    {118, "The Stagnant Pool", 3, 75, 4, {.named = {"pool"}}},
    {119, "The Skeletal Gateway", 3, 75, 4, {.named = {"archway", "next chamber"}}},
    {120, "The Chamber of Shadows", 3, 75, 4, {.named = {"figures"}}},
    {121, "The Ghoul's Feasting Hall", 3, 75, 4, {.named = {"bloodstains"}}},
    {122, "The Bloodstone Antechamber", 3, 75, 4, {.named = {"slab"}}},
    {123, "The Screaming Cavern", 3, 75, 4, {.named = {"cavern"}}},
    {124, "The Chamber of Rattling Chains", 3, 75, 4, {.named = {"chains"}}},
};

// Locations 125 to 155: the gateway where play begins, the grim chambers
// before it and the moonlit halls of the blind ones.
const std::vector<Location> locations_125_155 = {
    {125, "The Ghastly Throne", 3, 75, 4, {.full = {2}}},
    {126, "The Pit of Bones", 3, 75, 4, {.full = {1}}},
    {127, "The Whispering Chamber", 3, 75, 4},
    {128, "The Chamber of Rotten Offerings", 3, 75, 4},
    {129, "The Hall of Silent Screams", 3, 75, 4},
    {130, "The Bridge of Despair", 3, 75, 4},
    {131, "The Gateway to the Unknown", 3, 75, 4, {.spaced_hyphens = 1}},
    {132, "The Silver-Threaded Hall", 3, 75, 4, {.hyphens = 1, .named = {"blind humanoids"}}},
    {133, "The Chamber of Forgotten Eyes", 3, 75, 4, {.full = {2}}},
    {134, "The Luminous Veil", 4, 75, 4, {.named = {"blind figures"}}},
    {135, "The Hall of Silent Wails", 3, 75, 4},
    {136, "The Darkened Mirror Room", 3, 75, 4, {.longer = {{2, 76}}, .named = {"blind beings"}}},
    {137, "The Forgotten Gallery", 3, 75, 4, {.named = {"blind humanoids"}}},
    {138, "The Moonlit Fountain", 4, 75, 4, {.named = {"blind figure"}}},
    {139, "The Shadows' Alcove", 3, 75, 4},
    {140, "The Hall of Wandering Souls", 3, 75, 4, {.named = {"blind humanoids"}}},
    {141, "The Scrying Chamber", 3, 75, 4},
    {142, "The Silvered Web", 3, 75, 4, {.full = {1}, .examine = {{"EXAMINE BLIND FIGURES", "Blind\nfigures", 1}}}},
    {143, "The Pale Labyrinth", 3, 75, 4},
    {144, "The Chamber of Touch and Echo", 3, 75, 4, {.named = {"blind beings"}}},
    {145, "The Mirror Maze", 3, 75, 4, {.longer = {{1, 76}}, .named = {"blind humanoids"}}},
    {146, "The Hall of Ebon Eyes", 3, 75, 4, {.longer = {{1, 76}}}},
    {147, "The Corridor of Worn Footsteps", 3, 75, 4, {.named = {"blind beings"}}},
    {148, "The Chamber of Clawed Memories", 3, 75, 4},
    {149, "The Vault of Silent Shadows", 3, 75, 4, {.full = {1}, .named = {"blind figures"}}},
    {150, "The Passage of Bone and Dust", 3, 75, 4, {.named = {"blind figures"}}},
    {151, "The Twilight Altar", 3, 75, 4, {.longer = {{1, 76}, {2, 76}}, .named = {"Blind beings"},
     .examine = {{"EXAMINE STONE ALTAR"}},
     .quoted = {{1, "    A stone altar stands in the center, covered in silver dust. Blind beings"}}}},
    {152, "The Glistening Hallway", 3, 75, 4, {.longer = {{1, 76}}, .examine = {{"EXAMINE HUMANOIDS"}},
     .quoted = {{2, "    by mirrors on the ceiling. Blind humanoids with stretched, ashen limbs "}}}},
    {153, "The Whispering Pool", 3, 75, 4},
    {154, "The Flickering Path", 3, 75, 4, {.longer = {{1, 77}, {2, 78}}, .named = {"blind figures"}}},
    {155, "The Maw of Empty Eyes", 3, 75, 4, {.named = {"blind beings"}}},
};

// Locations 156 to 186: the dark chambers of the blind ones, the torch-lit
// halls of gold and the rift at the very end.
const std::vector<Location> locations_156_186 = {
    {156, "The Ebon Labyrinth", 3, 75, 4, {.longer = {{2, 77}}, .named = {"blind creatures"}}},
    {157, "The Lamenting Void", 3, 75, 4, {.named = {"blind figures"}}},
    {158, "The Shadowed Steppes", 3, 75, 4, {.named = {"blind beings"}}},
    {159, "The Heart of the Moon Chamber", 4, 78, 4, {.examine = {{"EXAMINE HUMANOIDS", "Blind humanoids", 2}},
     .quoted = {{2, "    every faint glimmer of light. Blind humanoids gather around, their empty  "}}}},
    {160, "The Hall of Gilded Echoes", 3, 77, 4, {.named = {"blind figures"}}},
    {161, "The Chamber of Blazing Shadows", 4, 76, 4, {.hyphens = 1, .named = {"blind monsters"}}},
    {162, "The Luminous Walkway", 3, 77, 4, {.examine = {{"EXAMINE BLIND BEINGS", "Blind beings", 2}},
     .quoted = {{2, "    each torch casting radiant reflections. Blind beings shuffle along, hands"}}}},
    {163, "The Flame-Kissed Hall", 3, 75, 4, {.named = {"blind creatures"}}},
    {164, "The Gilded Labyrinth", 3, 75, 4, {.named = {"blind figures"}}},
    {165, "The Dazzling Nexus", 3, 75, 4, {.named = {"blind humanoids"}}},
    {166, "The Blinding Passage", 3, 77, 4, {.named = {"blind creatures"}}},
    {167, "The Chamber of Burning Eyes", 3, 76, 4, {.named = {"blind beings"}}},
    {168, "The Torchlit Conclave", 4, 75, 4, {.named = {"blind creatures"}}},
    {169, "The Golden Reflection Hall", 3, 75, 4, {.longer = {{2, 76}}, .named = {"blind figures"}}},
    {170, "The Chamber of Glimmering Embers", 3, 75, 4, {.longer = {{1, 76}}, .named = {"blind humanoids"}}},
    {171, "The Room of Silent Flames", 3, 75, 4, {.named = {"blind creatures"}}},
    {172, "The Hall of Endless Light", 4, 75, 4, {.named = {"blind monsters"}}},
    {173, "The Gilded Antechamber", 4, 75, 4, {.named = {"blind creature"}}},
    {174, "The Sunlit Vault", 4, 75, 4, {.named = {"blind creatures"}}},
    {175, "The Chamber of Flickering Gold", 4, 75, 4, {.named = {"blind creatures"}}},
    {176, "The Blazing Alcove", 4, 75, 4, {.named = {"blind monsters"}}},
    {177, "The Ember's Edge", 3, 75, 4, {.hyphens = 1, .named = {"blind figures"}}},
    {178, "The Room of Golden Cries", 4, 75, 4, {.named = {"blind beings"}}},
    {179, "The Chamber of Smoldering Shadows", 3, 75, 4, {.named = {"blind creatures"}}},
    {180, "The Sunfire Corridor", 3, 76, 4, {.named = {"blind creatures"}}},
    {181, "The Glimmering Hold", 4, 75, 4, {.named = {"blind beings"}}},
    {182, "The Room of Radiant Chains", 3, 76, 4, {.named = {"blind monsters"}}},
    {183, "The Golden Web", 3, 75, 4, {.longer = {{1, 76}}, .named = {"blind creatures"}}},
    {184, "The Chamber of Seared Dreams", 3, 75, 4, {.named = {"blind figures"}}},
    {185, "The Eternal Flame Hall", 4, 75, 4, {.named = {"blind creatures"}}},
    {186, "The Eternal Flame Hall", 11, 79, 3, {.room = 78, .words = {67, 75, 46}}},
};
// clang-format on

// Counted over a region's blocks of one width and indent: the lines whose
// words reach that width.
struct FullLines {
  int width = 0;
  int indent = 0;
  int lines = 0;
};

struct Region {
  std::string_view name;
  std::vector<world::LocationText> texts;
  std::span<const Location> locations;
  int described_lines;                // the description lines of all its blocks
  bool lists_full_lines = false;      // a line not listed as full ends in a space
  int margin = 0;                     // columns of the width a line leaves unfilled before it breaks
  std::string_view punctuation = {};  // the only bytes besides letters and spaces, if limited
  bool wide_blocks_fill = false;      // a block wider than the common width has a line that fills its room
  FullLines full_lines = {};          // a count of full lines, where one is stated
};

const Region regions[] = {
    {.name = "001_031",
     .texts = world::location_texts_001_031(),
     .locations = locations_001_031,
     .described_lines = 147},
    {.name = "032_064",
     .texts = world::location_texts_032_064(),
     .locations = locations_032_064,
     .described_lines = 140},
    {.name = "065_093",
     .texts = world::location_texts_065_093(),
     .locations = locations_065_093,
     .described_lines = 83,
     .lists_full_lines = true},
    {.name = "094_124",
     .texts = world::location_texts_094_124(),
     .locations = locations_094_124,
     .described_lines = 105,
     .full_lines = {75, 4, 12}},
    {.name = "125_155",
     .texts = world::location_texts_125_155(),
     .locations = locations_125_155,
     .described_lines = 95,
     .lists_full_lines = true,
     .margin = 1,
     .punctuation = "_.,'-"},
    {.name = "156_186",
     .texts = world::location_texts_156_186(),
     .locations = locations_156_186,
     .described_lines = 112,
     .wide_blocks_fill = true},
};

void PrintTo(const Region& region, std::ostream* out) { *out << "locations " << region.name; }

const std::vector<std::string_view>& lines_of(const Region& region, const Location& location) {
  return text_of(region.texts, location.number).description_lines;
}

Form form_of(const Location& location, int line) {
  const auto it = location.notes.forms.find(line);
  return it == location.notes.forms.end() ? Form{location.width, location.indent} : it->second;
}

// The columns a line's words may fill: a line is broken only where the next
// word would not have fitted within them.
int room_of(const Region& region, const Location& location, const Form& form) {
  return location.notes.room ? location.notes.room : form.width - region.margin;
}

// Where a phrase is looked for: the whole prose, or the words of its line
// (and of the next, if the break falls inside the phrase), closed by a space
// as the prose would go on.
std::string text_for(const std::vector<std::string_view>& lines, int line, std::string_view phrase) {
  if (line == 0) return prose_of(lines);
  std::string text(words_of(lines.at(static_cast<std::size_t>(line - 1))));
  if (phrase.find('\n') != std::string_view::npos)
    text += '\n' + std::string(words_of(lines.at(static_cast<std::size_t>(line))));
  return text + ' ';
}

testing::AssertionResult stands_in(const std::string& text, std::string_view phrase) {
  const bool capital = !phrase.empty() && std::isupper(static_cast<unsigned char>(phrase[0]));
  return capital ? opens_a_sentence(text, phrase) : names_phrase(text, phrase);
}

class LocationTexts : public testing::TestWithParam<Region> {};

TEST_P(LocationTexts, RowsFollowTheTable) {
  const auto& region = GetParam();
  EXPECT_TRUE(has_rows_of(region.texts, region.locations));
  int described = 0;
  for (const auto& row : region.texts) {
    described += static_cast<int>(row.description_lines.size());
    EXPECT_TRUE(has_only_printable_bytes(row.title)) << where(row.number);
  }
  EXPECT_EQ(described, region.described_lines);
}

TEST_P(LocationTexts, EveryLineHasTheFormOfItsBlock) {
  const auto& region = GetParam();
  for (const auto& location : region.locations) {
    const auto& notes = location.notes;
    const auto& lines = lines_of(region, location);
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(location.number, k));
      const auto line = lines[static_cast<std::size_t>(k - 1)];
      const bool ends_in_word = !line.empty() && line.back() != ' ';
      if (const auto it = notes.longer.find(k); it != notes.longer.end()) {
        EXPECT_TRUE(has_own_length(line, location.width, location.indent, it->second));
      } else {
        const auto form = form_of(location, k);
        EXPECT_TRUE(has_width_and_indent(line, form.width, form.indent));
        // Words that reach the width leave no room for a trailing space;
        // every other line ends in at least one.
        if (region.lists_full_lines) {
          EXPECT_EQ(ends_in_word, notes.full.count(k) == 1) << "[" << line << "]";
        }
      }
      if (notes.padded) {
        EXPECT_FALSE(ends_in_word) << "[" << line << "]";
      }
      EXPECT_TRUE(has_only_printable_bytes(line, specials_of(notes.specials, k)));
      EXPECT_TRUE(has_single_spaces(line));
      if (!region.punctuation.empty()) {
        EXPECT_TRUE(has_only_letters_and(line, region.punctuation));
      }
    }
  }
}

// Lines are filled: each line but the last is broken only where the next
// line's first word would not have fitted within the room.
TEST_P(LocationTexts, LinesAreFilled) {
  const auto& region = GetParam();
  for (const auto& location : region.locations) {
    const auto& lines = lines_of(region, location);
    for (int k = 1; k < static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(location.number, k));
      const auto form = form_of(location, k);
      EXPECT_TRUE(is_not_broken_early(lines[static_cast<std::size_t>(k - 1)], lines[static_cast<std::size_t>(k)],
                                      form.indent, room_of(region, location, form)));
    }
    // A block is only as wide as its words need.
    if (region.wide_blocks_fill && location.width > common_width) {
      int longest = 0;
      for (const auto line : lines) longest = std::max(longest, static_cast<int>(line.find_last_not_of(' ') + 1));
      EXPECT_EQ(longest, room_of(region, location, form_of(location, 1))) << where(location.number);
    }
    if (const auto& words = location.notes.words; words.last > 0 && !lines.empty()) {
      for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        const auto length = static_cast<int>(words_of(lines[k]).size());
        EXPECT_GE(length, words.shortest) << where(location.number, static_cast<int>(k) + 1);
        EXPECT_LE(length, words.longest) << where(location.number, static_cast<int>(k) + 1);
      }
      EXPECT_EQ(static_cast<int>(words_of(lines.back()).size()), words.last) << where(location.number);
    }
  }
  if (const auto& full = region.full_lines; full.width > 0) {
    int count = 0;
    for (const auto& location : region.locations) {
      if (location.width != full.width || location.indent != full.indent) continue;
      for (const auto line : lines_of(region, location))
        count += static_cast<int>(line.size()) == full.width && line.back() != ' ';
    }
    EXPECT_EQ(count, full.lines) << "lines whose words reach column " << full.width;
  }
}

// Plain hyphens and the dash bytes stand only between two words or between
// two spaces, as many of each as the block has; a word is never split at a
// line's end.
TEST_P(LocationTexts, DashesStandWhereTheyBelong) {
  const auto& region = GetParam();
  for (const auto& location : region.locations) {
    SCOPED_TRACE(where(location.number));
    const auto& lines = lines_of(region, location);
    EXPECT_TRUE(has_dashes(lines, '-', location.notes.hyphens, location.notes.spaced_hyphens));
    std::map<unsigned char, int> dashes;
    for (const auto& [line, bytes] : location.notes.specials)
      for (const auto& [column, byte] : bytes) ++dashes[byte];
    for (const auto& [byte, count] : dashes) {
      ASSERT_TRUE(byte == em_dash || byte == en_dash) << "no rule for byte " << static_cast<int>(byte);
      const char dash = static_cast<char>(byte);
      EXPECT_TRUE(byte == em_dash ? has_dashes(lines, dash, count, 0) : has_dashes(lines, dash, 0, count));
    }
  }
}

TEST_P(LocationTexts, QuotedLinesStandByteForByte) {
  const auto& region = GetParam();
  for (const auto& location : region.locations)
    for (const auto& quote : location.notes.quoted)
      EXPECT_TRUE(stands_as_quoted(region.texts, {location.number, quote.line, quote.text}));
}

TEST_P(LocationTexts, ProseNamesNoDirectionAndCapitalisesOnlyItsNames) {
  const auto& region = GetParam();
  for (const auto& location : region.locations) {
    SCOPED_TRACE(where(location.number));
    const auto prose = prose_of(lines_of(region, location));
    EXPECT_TRUE(has_plain_prose(prose, location.notes.names, location.notes.compass));
    EXPECT_TRUE(ends_a_sentence(prose));
  }
}

TEST_P(LocationTexts, ProseNamesWhatTheLocationHolds) {
  const auto& region = GetParam();
  for (const auto& location : region.locations) {
    SCOPED_TRACE(where(location.number));
    const auto& notes = location.notes;
    const auto& lines = lines_of(region, location);
    const auto prose = prose_of(lines);
    for (const auto& name : notes.names) EXPECT_TRUE(names_phrase(prose, name));
    for (const auto& phrase : notes.compass) EXPECT_TRUE(names_phrase(prose, phrase));
    for (const auto& phrase : notes.named) EXPECT_TRUE(stands_in(prose, phrase));
    for (const auto& object : notes.examine) {
      SCOPED_TRACE(std::string(object.command));
      const std::string phrase = object.phrase.empty() ? object_of(object.command) : std::string(object.phrase);
      ASSERT_LE(object.line, static_cast<int>(lines.size()) - (phrase.find('\n') != std::string::npos));
      EXPECT_TRUE(stands_in(text_for(lines, object.line, phrase), phrase));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Regions, LocationTexts, testing::ValuesIn(regions),
                         [](const testing::TestParamInfo<Region>& param) { return std::string(param.param.name); });

}  // namespace
