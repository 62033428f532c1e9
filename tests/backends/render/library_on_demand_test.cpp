// A library opened on first use: its functions are found by name, a missing library
// says why, and a function forwarded to a missing library answers its fallback.
#include "backends/loader/library_on_demand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ovr::LibraryOnDemand& missingLibrary() {
  static const ovr::LibraryOnDemand library("libovr-no-such-library.so.7");
  return library;
}

}  // namespace

OVR_FORWARD(missingLibrary, int, ovrForwardedToNothing, (int x), (x), -7)
OVR_FORWARD_VOID(missingLibrary, ovrForwardedToNothingVoid, (int* x), (x))

namespace {

TEST(LibraryOnDemand, FindsTheLibrarysFunctionsByName) {
  const ovr::LibraryOnDemand maths("libm.so.6");
  EXPECT_EQ(maths.error(), "");
  using Cosine = double (*)(double);
  const auto cosine = reinterpret_cast<Cosine>(maths.function("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.5), 0.8775825618903728);
  EXPECT_EQ(maths.function("ovrNoSuchFunction"), nullptr);
}

TEST(LibraryOnDemand, AMissingLibrarySaysWhyAndItsForwardedFunctionsAnswerTheirFallback) {
  EXPECT_EQ(missingLibrary().error().rfind("cannot load libovr-no-such-library.so.7: ", 0), 0u) << missingLibrary().error();
  EXPECT_EQ(missingLibrary().function("cos"), nullptr);
  EXPECT_EQ(ovrForwardedToNothing(3), -7);
  int untouched = 5;
  ovrForwardedToNothingVoid(&untouched);
  EXPECT_EQ(untouched, 5);
}

}  // namespace
