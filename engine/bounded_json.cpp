#include "engine/bounded_json.h"

#include "engine/quick_json_reader.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace ovr {
namespace {

// The deepest nesting of arrays and objects in text, and the line where the
// limit is first passed (0 when it is not); strings are skipped.
int lineBeyondDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  int line = 1;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return line;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

// Where to cut text to at most maxChars without splitting a UTF-8 sequence.
std::size_t cutAt(std::string_view text, std::size_t maxChars) {
  std::size_t cut = maxChars;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::string dumped(const nlohmann::json& scalar) {
  return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Stops once out holds more than maxChars characters.
void describeInto(const nlohmann::json& value, std::size_t maxChars, std::string& out) {
  if (out.size() > maxChars) return;
  if (value.is_array() || value.is_object()) {
    const bool array = value.is_array();
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (out.size() > maxChars) return;
      if (!first) out += ", ";
      first = false;
      if (!array) out += dumped(briefText(it.key(), maxChars)) + ": ";
      describeInto(it.value(), maxChars, out);
    }
    out += array ? ']' : '}';
    return;
  }
  if (value.is_string()) {
    out += dumped(briefText(value.get_ref<const std::string&>(), maxChars));
    return;
  }
  out += dumped(value);
}

// Walks the text as the parser does and stops at the first key an object holds twice:
// the parser itself keeps the last one silently, so a slip in a scene would go unseen.
class DuplicateKeys : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string found;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t& s) override {
    if (!objects_.empty() && objects_.back().lastKey == "name") objects_.back().name = s;
    return value();
  }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    objects_.push_back({});
    return true;
  }
  bool key(string_t& k) override {
    Frame& f = objects_.back();
    if (!f.keys.insert(k).second) {
      found = "the key '" + briefText(k) + "' appears twice in one object" +
              (f.name.empty() ? std::string() : " (named '" + briefText(f.name) + "')") +
              ": which one is meant cannot be told";
      return false;
    }
    f.lastKey = k;
    return true;
  }
  bool end_object() override {
    objects_.pop_back();
    return value();
  }
  bool start_array(std::size_t) override {
    objects_.push_back({});
    objects_.back().array = true;
    return true;
  }
  bool end_array() override {
    objects_.pop_back();
    return value();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    std::unordered_set<std::string> keys;
    std::string lastKey, name;
    bool array = false;
  };
  bool value() {
    if (!objects_.empty()) objects_.back().lastKey.clear();
    return true;
  }
  std::vector<Frame> objects_;
};

std::string duplicateKey(std::string_view text) {
  DuplicateKeys keys;
  // A text that is no JSON at all is the parser's to describe.
  nlohmann::json::sax_parse(text, &keys);
  return keys.found;
}

}  // namespace

bool parseBoundedJson(std::string_view text, nlohmann::json* out, std::string* error) {
  // Nearly every file is sound: one quick pass builds it. Anything it does not take is
  // read again below, where each fault gets its message.
  if (readJsonQuickly(text, kMaxJsonDepth, out)) return true;
  if (const int line = lineBeyondDepth(text, kMaxJsonDepth); line != 0) {
    *error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels (line " + std::to_string(line) + ")";
    return false;
  }
  if (std::string twice = duplicateKey(text); !twice.empty()) {
    *error = twice;
    return false;
  }
  try {
    *out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, ...": the
    // bracketed name is the library's, not the player's.
    const std::string_view what = e.what();
    const std::size_t close = what.find("] ");
    *error = std::string(what.substr(what.starts_with('[') && close != std::string_view::npos ? close + 2 : 0));
    return false;
  }
}

std::string describeJson(const nlohmann::json& value, std::size_t maxChars) {
  std::string out;
  describeInto(value, maxChars, out);
  if (out.size() > maxChars) {
    out.resize(cutAt(out, maxChars));
    out += "...";
  }
  return out;
}

std::string briefText(std::string_view text, std::size_t maxChars) {
  if (text.size() <= maxChars) return std::string(text);
  return std::string(text.substr(0, cutAt(text, maxChars))) + "...";
}

}  // namespace ovr
