/*
 * Returns an empty list for this region, so the text pass in build_table finds nothing to file.
 */
#include "world/location_text.hpp"

namespace world {

std::vector<LocationText> location_texts_156_186() { return {}; }

}  // namespace world
