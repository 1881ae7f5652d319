#include "world/location_text.hpp"

namespace world {

std::vector<LocationText> location_texts_094_124() { return {}; }

}  // namespace world
