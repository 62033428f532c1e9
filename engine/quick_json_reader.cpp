#include "engine/quick_json_reader.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ovr {
namespace {

using nlohmann::json;

// Each step answers false the moment the text is anything but plain JSON it can build
// exactly as nlohmann's parser would; the careful reader then takes the whole text.
class QuickReader {
 public:
  QuickReader(std::string_view text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth),
        pointIsDot_(std::string_view(std::localeconv()->decimal_point) == ".") {}

  bool document(json& out) {
    // The careful reader skips a byte-order mark; that is its business.
    skipSpace();
    if (!value(out, 0)) return false;
    skipSpace();
    return p_ == end_;
  }

 private:
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool value(json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"':
        out = json::value_t::string;
        return string(*out.get_ptr<json::string_t*>());
      case 't':
        out = true;
        return literal("true");
      case 'f':
        out = false;
        return literal("false");
      case 'n':
        return literal("null");
      default: return number(out);
    }
  }

  bool object(json& out, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    out = json::value_t::object;
    json::object_t& members = *out.get_ptr<json::object_t*>();
    skipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    std::string key;
    while (true) {
      if (p_ == end_ || *p_ != '"') return false;
      key.clear();
      if (!string(key)) return false;
      skipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      // A key given twice is refused, with its message, by the careful reader.
      const auto [member, added] = members.try_emplace(key);
      if (!added) return false;
      skipSpace();
      if (!value(member->second, depth)) return false;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      skipSpace();
    }
  }

  bool array(json& out, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    out = json::value_t::array;
    json::array_t& items = *out.get_ptr<json::array_t*>();
    skipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      items.emplace_back();
      if (!value(items.back(), depth)) return false;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      skipSpace();
    }
  }

  static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // One UTF-8 sequence of two to four bytes starting at p_, in the ranges the careful
  // reader accepts (no overlong forms, no surrogates, nothing past U+10FFFF).
  bool multiByte(std::string& out) {
    const auto* b = reinterpret_cast<const unsigned char*>(p_);
    const std::size_t left = static_cast<std::size_t>(end_ - p_);
    std::size_t length = 0;
    bool fits = false;
    if (b[0] >= 0xC2 && b[0] <= 0xDF) {
      length = 2;
      fits = left >= 2 && continuation(b[1]);
    } else if (b[0] >= 0xE0 && b[0] <= 0xEF) {
      length = 3;
      const unsigned char low = b[0] == 0xE0 ? 0xA0 : 0x80, high = b[0] == 0xED ? 0x9F : 0xBF;
      fits = left >= 3 && continuation(b[1], low, high) && continuation(b[2]);
    } else if (b[0] >= 0xF0 && b[0] <= 0xF4) {
      length = 4;
      const unsigned char low = b[0] == 0xF0 ? 0x90 : 0x80, high = b[0] == 0xF4 ? 0x8F : 0xBF;
      fits = left >= 4 && continuation(b[1], low, high) && continuation(b[2]) && continuation(b[3]);
    }
    if (!fits) return false;
    out.append(p_, length);
    p_ += length;
    return true;
  }

  bool hex4(unsigned& code) {
    if (end_ - p_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      code <<= 4;
      if (c >= '0' && c <= '9') code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') code |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    return true;
  }

  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool escape(std::string& out) {
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A high surrogate is one half of a pair: the low half must follow at once.
      unsigned low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
  }

  // p_ at the opening quote.
  bool string(std::string& out) {
    ++p_;
    while (true) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      out.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++p_;
        if (!escape(out)) return false;
      } else if (!multiByte(out)) {
        return false;
      }
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // JSON's grammar exactly: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool number(json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    const char* integerEnd = p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (whole) {
      // As the careful reader does: a whole number is unsigned, or signed when it has
      // a minus; one beyond 64 bits it would read as a double, which is left to it.
      std::uint64_t magnitude = 0;
      for (const char* d = negative ? start + 1 : start; d != integerEnd; ++d) {
        const auto next = static_cast<std::uint64_t>(*d - '0');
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
    // strtod, as the careful reader converts it, so the double is the same to the bit;
    // one past a double's range it refuses, and that is left to it too.
    const std::size_t length = static_cast<std::size_t>(p_ - start);
    char token[64];
    if (length >= sizeof token || !pointIsDot_) return false;
    std::memcpy(token, start, length);
    token[length] = '\0';
    char* stop = nullptr;
    const double d = std::strtod(token, &stop);
    if (stop != token + length || !std::isfinite(d)) return false;
    out = static_cast<json::number_float_t>(d);
    return true;
  }

  const char* p_;
  const char* end_;
  int maxDepth_;
  // strtod reads the locale's decimal point (the careful reader rewrites the number for it).
  bool pointIsDot_;
};

}  // namespace

bool readJsonQuickly(std::string_view text, int maxDepth, nlohmann::json* out) {
  nlohmann::json doc;
  if (!QuickReader(text, maxDepth).document(doc)) return false;
  *out = std::move(doc);
  return true;
}

}  // namespace ovr
