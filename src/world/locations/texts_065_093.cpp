/*
 * Returns an empty list for this region, so the text pass in build_table adds nothing here.
 */
#include "world/location_text.hpp"

namespace world {

std::vector<LocationText> location_texts_065_093() { return {}; }

}  // namespace world
