#pragma once
// Floating-point from_chars and fixed to_chars for standard libraries that lack them
// (the browser toolchain's). They give what the standard functions give: the
// shortest fixed digits that read back as the same value, and strict parsing
// (no leading '+' or spaces, no hexadecimal).
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace ovr_compat {

// The extent of the longest prefix that from_chars in its general format accepts.
inline const char* floatTextEnd(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  auto word = [&](const char* w) {
    size_t n = std::strlen(w);
    if (size_t(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if ((p[i] | 0x20) != w[i]) return false;
    return true;
  };
  if (word("infinity")) return p + 8;
  if (word("inf")) return p + 3;
  if (word("nan")) {
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
      if (r != last && *r == ')') return r + 1;
    }
    return q;
  }
  const char* digitsStart = p;
  int digits = 0;
  while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
  if (p != last && *p == '.') {
    ++p;
    while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
  }
  if (digits == 0) return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && *q >= '0' && *q <= '9') {
      while (q != last && *q >= '0' && *q <= '9') ++q;
      p = q;
    }
  }
  (void)digitsStart;
  return p;
}

template <class F>
std::from_chars_result fromChars(const char* first, const char* last, F& value) {
  const char* end = floatTextEnd(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  std::string text(first, end);
  errno = 0;
  char* stop = nullptr;
  F v;
  if constexpr (sizeof(F) == sizeof(float)) v = std::strtof(text.c_str(), &stop);
  else v = static_cast<F>(std::strtod(text.c_str(), &stop));
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {end, std::errc::result_out_of_range};
  value = v;
  return {end, std::errc{}};
}

// The shortest digits that read back as value: digits holds them, the result is
// the decimal exponent of the first one (value = 0.d1d2... * 10^(exp + 1)).
template <class F>
int shortestDigits(F value, std::string& digits) {
  constexpr int maxDigits = sizeof(F) == sizeof(float) ? 9 : 17;
  char buf[64];
  for (int p = 1; p <= maxDigits; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(value));
    F back;
    if constexpr (sizeof(F) == sizeof(float)) back = std::strtof(buf, nullptr);
    else back = std::strtod(buf, nullptr);
    if (back == value || p == maxDigits) break;
  }
  const char* e = std::strchr(buf, 'e');
  digits.clear();
  for (const char* c = buf; c != e; ++c)
    if (*c != '.') digits += *c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return std::atoi(e + 1);
}

template <class F>
std::to_chars_result toCharsFixed(char* first, char* last, F value) {
  std::string out;
  if (std::isnan(value)) {
    out = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    out = value < 0 ? "-inf" : "inf";
  } else {
    if (std::signbit(value)) out += '-';
    F a = std::fabs(value);
    if (a == 0) {
      out += '0';
    } else {
      std::string d;
      int exp = shortestDigits(a, d);
      int n = int(d.size());
      if (exp >= n - 1) {
        // A whole number: every spelling is as long, and the standard takes the exact one.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(a));
        out += buf;
      } else if (exp >= 0) {
        out += d.substr(0, size_t(exp) + 1) + "." + d.substr(size_t(exp) + 1);
      } else {
        out += "0." + std::string(size_t(-exp - 1), '0') + d;
      }
    }
  }
  if (out.size() > size_t(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, out.data(), out.size());
  return {first + out.size(), std::errc{}};
}

}  // namespace ovr_compat
