#pragma once
#include "platform/front_end.hpp"

namespace world {

// The program's icon: an amulet hanging before a torch, 50 x 50.
platform::WindowIcon program_icon();

}  // namespace world
