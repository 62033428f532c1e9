// The browser build's stand-ins for floating-point <charconv> must print and parse
// exactly as the native library does: labels ("$1200", "37.5%") and script numbers
// read the same in both builds.
#include "web/compat/include/ovr_float_charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string nativeFixed(float v) {
  // Room for the longest fixed outputs: the largest float has 39 digits, and the smallest denormal
  // needs 45 decimals.
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  // The conversion writes no terminating zero, so the returned end pointer sets the string's
  // length.
  return std::string(buf, r.ptr);
}

std::string compatFixed(float v) {
  char buf[128];
  auto r = ovr_compat::toCharsFixed(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buf, r.ptr);
}

TEST(FloatCharconv, FixedMatchesTheNativeLibraryOnChosenValues) {
  for (float v : {0.0f, -0.0f, 1.0f, 1200.0f, 900.0f, 0.1f, 0.5f, 37.5f, 1e-7f, 123456.79f, 16777216.0f,
                  3e10f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f, -2.5f, 100.0f, 0.3f, 99.99f})
    EXPECT_EQ(compatFixed(v), nativeFixed(v)) << v;
}

TEST(FloatCharconv, FixedMatchesTheNativeLibraryOnRandomBitPatterns) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 gen(20);
  int checked = 0;
  while (checked < 200000) {
    float v = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
    // Infinities and NaNs are redrawn without being counted, so the loop compares 200000 finite
    // values.
    if (!std::isfinite(v)) continue;
    ++checked;
    ASSERT_EQ(compatFixed(v), nativeFixed(v)) << std::bit_cast<std::uint32_t>(v);
  }
}

TEST(FloatCharconv, FixedMatchesTheNativeLibraryOnGameLikeValues) {
  // Cash, percentages and timers: short decimals in a small range.
  for (int i = -100000; i <= 100000; ++i) {
    // Steps of 0.01 from -1000 to 1000; i = 3750 gives 37.5.
    float v = float(i) / 100.0f;
    ASSERT_EQ(compatFixed(v), nativeFixed(v)) << i;
  }
}

TEST(FloatCharconv, TooSmallABufferIsRefused) {
  // One character short of the four that "1200" takes.
  char buf[3];
  auto r = ovr_compat::toCharsFixed(buf, buf + sizeof buf, 1200.0f);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(FloatCharconv, ParsingMatchesTheNativeLibrary) {
  for (std::string text : {"0", "1200", "-3.5", "1e3", "2.5E-2", ".5", "5.", "1e", "1e+", "nan", "-inf",
                           "Infinity", "+1", " 1", "0x10", "abc", "", "-", "1.5xyz", "1e400", "3.4e38",
                           "0.000001", "123456789012345678901234567890"}) {
    // No text in the list parses to -7, so finding it afterwards shows that the parser left its
    // output alone.
    float a = -7, b = -7;
    auto ra = std::from_chars(text.data(), text.data() + text.size(), a);
    auto rb = ovr_compat::fromChars(text.data(), text.data() + text.size(), b);
    EXPECT_EQ(rb.ec, ra.ec) << "'" << text << "'";
    // Both parsers must stop at the same character: "1e" ends after the 1, "1.5xyz" after the 5.
    EXPECT_EQ(rb.ptr - text.data(), ra.ptr - text.data()) << "'" << text << "'";
    // NaN never equals itself, so for "nan" only the error code and the end position are compared.
    if (ra.ec == std::errc{} && !std::isnan(a)) {
      EXPECT_EQ(b, a) << "'" << text << "'";
    }
    if (ra.ec != std::errc{}) {
      EXPECT_EQ(b, -7) << "'" << text << "'";
    }
  }
}

}  // namespace
