#include "platform/number_format.h"

#include <charconv>
#include <cmath>

namespace ovr {

std::string formatNumber(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) value = 0;  // "-0" reads as "0" on a label
  char buf[64];
  // Fixed notation with the shortest digits that read back as the same float.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  return std::string(buf, end);
}

std::string formatNumber(int value) { return std::to_string(value); }

}  // namespace ovr
