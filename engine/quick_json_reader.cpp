#include "engine/quick_json_reader.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ovr {
namespace {

using nlohmann::json;

// A number as nlohmann's parser reads it, from text the reader has already checked
// against JSON's grammar. False for what is left to the careful reader: a whole number
// beyond 64 bits (which it reads as a double), a double out of range, or a locale whose
// decimal point is not "." (strtod reads the locale's; the careful reader rewrites the
// number for it).
bool numberFromText(std::string_view text, bool pointIsDot, json& out) {
  const bool negative = text.front() == '-';
  if (text.find_first_of(".eE") == std::string_view::npos) {
    // A whole number is unsigned, or signed when it has a minus.
    std::uint64_t magnitude = 0;
    for (char d : text.substr(negative ? 1 : 0)) {
      const auto next = static_cast<std::uint64_t>(d - '0');
      if (magnitude > (UINT64_MAX - next) / 10) return false;
      magnitude = magnitude * 10 + next;
    }
    if (!negative) {
      out = static_cast<json::number_unsigned_t>(magnitude);
      return true;
    }
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
    out = magnitude == static_cast<std::uint64_t>(INT64_MAX) + 1 ? INT64_MIN
                                                                    : -static_cast<json::number_integer_t>(magnitude);
    return true;
  }
  // strtod, as the careful reader converts it, so the double is the same to the bit.
  char token[64];
  if (text.size() >= sizeof token || !pointIsDot) return false;
  std::memcpy(token, text.data(), text.size());
  token[text.size()] = '\0';
  char* stop = nullptr;
  const double d = std::strtod(token, &stop);
  if (stop != token + text.size() || !std::isfinite(d)) return false;
  out = static_cast<json::number_float_t>(d);
  return true;
}

// A surrogate's code (U+D800 to U+DFFF) written as UTF-8: this reader lets a lone low
// surrogate escape through that way, where the careful reader refuses it.
bool holdsSurrogate(std::string_view text) {
  for (std::size_t i = text.find('\xED'); i != std::string_view::npos; i = text.find('\xED', i + 1))
    if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA0) return true;
  return false;
}

// Builds nlohmann's document from the reader's events. Any event it cannot place as
// the careful reader would (nesting past the cap, a key given twice, a number it leaves
// to the careful reader) stops the reading.
class DocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
 public:
  DocumentBuilder(int maxDepth, json& root)
      : root_(root), maxDepth_(maxDepth), pointIsDot_(std::string_view(std::localeconv()->decimal_point) == ".") {}

  bool Null() { return place(json(nullptr)) != nullptr; }
  bool Bool(bool b) { return place(json(b)) != nullptr; }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    json number;
    return numberFromText({text, length}, pointIsDot_, number) && place(std::move(number)) != nullptr;
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return !holdsSurrogate({text, length}) && place(json(std::string(text, length))) != nullptr;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    key_.assign(text, length);
    return !holdsSurrogate(key_);
  }
  bool StartObject() { return open(json::value_t::object); }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(json::value_t::array); }
  bool EndArray(rapidjson::SizeType) { return close(); }

 private:
  // Where the value goes: the root, the open array's end, or the open object under the
  // last key. A parent is never changed while a child is open, so the pointers held in
  // open_ stay valid.
  json* place(json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      json::array_t& items = *parent.get_ptr<json::array_t*>();
      items.push_back(std::move(value));
      return &items.back();
    }
    // A key given twice is refused, with its message, by the careful reader.
    auto [at, added] = parent.get_ptr<json::object_t*>()->emplace(key_, std::move(value));
    if (!added) return nullptr;
    return &at->second;
  }

  bool open(json::value_t kind) {
    if (static_cast<int>(open_.size()) + 1 > maxDepth_) return false;
    json* container = place(json(kind));
    if (container == nullptr) return false;
    open_.push_back(container);
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  json& root_;
  int maxDepth_;
  bool pointIsDot_;
  std::string key_;
  std::vector<json*> open_;
};

}  // namespace

bool readJsonQuickly(std::string_view text, int maxDepth, nlohmann::json* out) {
  // The reader takes a NUL for the end of the text; the careful reader does not.
  if (std::memchr(text.data(), '\0', text.size()) != nullptr) return false;
  nlohmann::json doc;
  DocumentBuilder builder(maxDepth, doc);
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  // Numbers come as their text, to be converted exactly as the careful reader does;
  // strings are checked as UTF-8, as it checks them. The careful reader skips a
  // byte-order mark; that is its business (this reader refuses one).
  constexpr unsigned kFlags =
      rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseStopWhenDoneFlag;
  if (reader.Parse<kFlags>(stream, builder).IsError()) return false;
  for (std::size_t i = stream.Tell(); i < text.size(); ++i)
    if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' && text[i] != '\t') return false;
  *out = std::move(doc);
  return true;
}

}  // namespace ovr
