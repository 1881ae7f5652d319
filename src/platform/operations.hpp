#pragma once
// The platform's operations as the game calls them: free functions on the
// platform that runs the game on this thread.
#include "platform/operation_list.hpp"

namespace platform {

class Platform;
// The platform running the game on the calling thread; throws
// std::logic_error on a thread that runs none.
Platform& current();

#define VORTH_DECLARE(result, name, parameters, arguments) result name parameters;
VORTH_PLATFORM_OPERATIONS(VORTH_DECLARE)
#undef VORTH_DECLARE
[[noreturn]] void end_program();

}  // namespace platform
