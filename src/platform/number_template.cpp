/*
 * Fills a template one '#' field per call; the caller passes the returned position back in with
 * the next number until 0 comes back.
 */
#include "platform/number_template.hpp"

#include <cmath>
#include <stdexcept>

namespace platform {

int format_number_template(std::string_view templ, float number, int position, std::string& out) {
  if (position < 0 || position > static_cast<int>(templ.size()))
    throw std::invalid_argument("template position out of range");
  std::size_t at = static_cast<std::size_t>(position);
  while (at < templ.size() && templ[at] != '#') out += templ[at++];
  // No field is left, so the number is not written.
  if (at == templ.size()) return 0;
  std::size_t width = 0;
  while (at + width < templ.size() && templ[at + width] == '#') ++width;
  const long long whole = std::llround(static_cast<double>(number));
  const std::string digits = std::to_string(whole);
  // In the field "###", -5 becomes " -5" and 1234 becomes "%1234".
  if (digits.size() > width)
    out += "%" + digits;
  else
    out += std::string(width - digits.size(), ' ') + digits;
  at += width;
  while (at < templ.size() && templ[at] != '#') out += templ[at++];
  return at == templ.size() ? 0 : static_cast<int>(at);
}

}  // namespace platform
