// The window's library (SDL2) and the sound device's (OpenAL) are opened by their first
// call, so a headless run, which opens neither a window nor a device, never loads them
// (nor the forty-odd libraries they bring). The dynamic loader's own account of the files
// it maps (LD_DEBUG=files) is the witness.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"
#include "tests/support/test_folder.h"

namespace {

struct HeadlessRun {
  const char* name;
  std::string args;
};
void PrintTo(const HeadlessRun& r, std::ostream* os) { *os << r.name; }

class LibrariesOnDemand : public ::testing::TestWithParam<HeadlessRun> {};

TEST_P(LibrariesOnDemand, AHeadlessLevelRunLoadsNeitherSdlNorOpenAl) {
  const std::string folder = ovr::test::freshTestFolder();
  std::string args = GetParam().args;
  for (std::size_t at; (at = args.find("FOLDER")) != std::string::npos;) args.replace(at, 6, folder);
  const ovr::test::RunResult r = ovr::test::runCommand(
      "LD_DEBUG=files XDG_STATE_HOME=" + folder + " " OVERRUN_EXE " --headless --content " GAME_CONTENT_DIR
      " --store " + folder + "/store.db --scene Scene3 --level 1 --frames 2 " + args);
  ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
  // The loader's account is there: the store's library is linked and mapped at start.
  ASSERT_NE(r.out.find("file=libsqlite3.so.0"), std::string::npos) << r.out.substr(0, 2000);
  EXPECT_EQ(r.out.find("file=libSDL2"), std::string::npos);
  EXPECT_EQ(r.out.find("file=libopenal"), std::string::npos);
  EXPECT_EQ(r.out.find("file=libpulse"), std::string::npos) << "what OpenAL and SDL2 bring";
  EXPECT_EQ(r.out.find("file=libX11"), std::string::npos) << "what SDL2 brings";
}

INSTANTIATE_TEST_SUITE_P(Runs, LibrariesOnDemand,
                         ::testing::Values(HeadlessRun{"Plain", ""},
                                           // The mix is recorded to a file, not played to a device.
                                           HeadlessRun{"RecordingTheMix", "--audio-out FOLDER/mix.wav"}),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
