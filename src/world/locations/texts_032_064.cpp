/*
 * Returns an empty list for this region, so build_table's text pass takes no rows from it.
 */
#include "world/location_text.hpp"

namespace world {

std::vector<LocationText> location_texts_032_064() { return {}; }

}  // namespace world
