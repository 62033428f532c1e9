// The general number format of labels: the shortest text that reads back as
// the same float, never with an exponent ("500", "0.2", "1.5").
#pragma once

#include <string>

namespace ovr {

std::string formatNumber(float value);
std::string formatNumber(int value);

}  // namespace ovr
