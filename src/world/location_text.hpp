#pragma once
// One location's text as the main screen prints it: the title, and the
// description lines stored exactly as they are printed (indent and trailing
// spaces included).
#include <string_view>
#include <vector>

namespace world {

struct LocationText {
  int number;
  std::string_view title;
  std::vector<std::string_view> description_lines;
};

// One function per region; each returns its rows in ascending order.
std::vector<LocationText> location_texts_001_031();
std::vector<LocationText> location_texts_032_064();
std::vector<LocationText> location_texts_065_093();
std::vector<LocationText> location_texts_094_124();
std::vector<LocationText> location_texts_125_155();
std::vector<LocationText> location_texts_156_186();

}  // namespace world
