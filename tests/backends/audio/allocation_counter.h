// Counts calls to the global operator new in the audio test executable, so a
// test can check that a code path allocates nothing.
#pragma once

namespace ovr::audio::test {

long allocationsSoFar();

}  // namespace ovr::audio::test
