// The beat that pulses a laser tower's burn: on for a while, then off, over and over.
#include <gtest/gtest.h>

#include "weapons/PulseSwitch.h"

namespace ovr::test {
namespace {

struct Beat {
  float t, on, off;
  bool expected;
};

TEST(PulseSwitch, IsOnForTheFirstPartOfEachBeat) {
  const Beat beats[] = {
      {0.0f, 0.15f, 0.25f, true},    // a beat opens on
      {0.149f, 0.15f, 0.25f, true},  // still in the on part
      {0.151f, 0.15f, 0.25f, false}, // the off part
      {0.399f, 0.15f, 0.25f, false},
      {0.41f, 0.15f, 0.25f, true},   // the second beat, 0.4 s after the first
      {10.05f, 0.15f, 0.25f, true},  // 10 s is 25 beats: the 26th opens on
      {10.3f, 0.15f, 0.25f, false},
      {3.0f, 0.0f, 0.25f, false},    // no on part: never on
      {3.0f, 0.2f, 0.0f, true},      // no off part: always on
      {3.0f, -1.0f, -1.0f, false},   // a beat of no length stays off
  };
  for (const Beat& b : beats)
    EXPECT_EQ(PulseSwitch::onAt(b.t, b.on, b.off), b.expected) << "t " << b.t << " on " << b.on << " off " << b.off;
}

}  // namespace
}  // namespace ovr::test
