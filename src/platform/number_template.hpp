#pragma once
#include <string>
#include <string_view>

namespace platform {

// Appends to `out` the template's characters from `position` (counted from
// 0) up to its next field of '#', the number in that field (rounded halves
// away from zero, right-aligned, the minus sign taking a place, written in
// full behind a "%" when it does not fit), then the characters up to the
// following field. Returns that field's position, or 0 at the template's end.
int format_number_template(std::string_view templ, float number, int position, std::string& out);

}  // namespace platform
