// JSON from files the game did not write itself (scenes, templates, the
// input and advert settings) read within bounds: nesting is capped before
// the parser sees it, and a value quoted in an error message is cut short,
// so a hostile file gives a clear error rather than a stack overflow or a
// message of megabytes.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ovr {

// Deeper than any real scene (they reach about 20).
inline constexpr int kMaxJsonDepth = 100;

// Parses text; false with the reason in *error (no file name) when it is not
// JSON, holds a number beyond a double, or nests deeper than kMaxJsonDepth.
bool parseBoundedJson(std::string_view text, nlohmann::json* out, std::string* error);

// The value as JSON text of at most about maxChars characters, "..." marking a cut.
std::string describeJson(const nlohmann::json& value, std::size_t maxChars = 80);
// A text from a file, cut the same way, for quoting in a message.
std::string briefText(std::string_view text, std::size_t maxChars = 80);

}  // namespace ovr
