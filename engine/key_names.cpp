/*
 * Translates keys to names and back through one table whose positions are the keys' numeric
 * values. Reading a name is more lenient than writing one, as it also takes single lower-case
 * letters and bare digits.
 */
#include <array>
#include <string>

#include "platform/input.h"

namespace ovr {
namespace {

// The order must match the Key enum. Too many names fail to compile, but too few leave empty
// entries at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "None",  "A",      "B",      "C",      "D",      "E",      "F",      "G",      "H",        "I",         "J",
    "K",     "L",      "M",      "N",      "O",      "P",      "Q",      "R",      "S",        "T",         "U",
    "V",     "W",      "X",      "Y",      "Z",      "Alpha0", "Alpha1", "Alpha2", "Alpha3",   "Alpha4",    "Alpha5",
    "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "Escape", "Tab", "Backspace", "LeftShift", "RightShift",
    "LeftControl", "RightControl", "LeftAlt", "RightAlt", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Mouse0", "Mouse1", "Mouse2"};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  // Single letters and digits in lower case too: "q", "1".
  if (name.size() == 1) {
    char c = name[0];
    // Needs A to Z consecutive in the enum: 'c' is 2 past 'a', so it gives Key::A + 2.
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  return std::nullopt;
}

std::string_view keyName(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace ovr
