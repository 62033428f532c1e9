// Startup as a player's phone pays it, measured on the real executable: a headless run
// of level 1 that plays one frame, started afresh each time. Prints two figures, each
// the median (and the best) of the runs:
//   - startup to the first level frame: from the moment the process is started to the
//     moment its first frame of level 1 has been played (its state after that frame
//     arrives through a pipe);
//   - the whole process: from start to exit.
// Each run has its own store and state folder under a fresh temporary folder.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 15;
constexpr double kFirstFrameGoalMs = 40, kProcessGoalMs = 60;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Run {
  double firstFrameMs = 0, processMs = 0;
  bool ok = false;
};

Run runOnce(const std::string& exe, const std::string& folder, int n) {
  const std::string dir = folder + "/run" + std::to_string(n);
  std::filesystem::create_directories(dir);
  const std::string pipe = dir + "/state.pipe";
  mkfifo(pipe.c_str(), 0600);
  std::ofstream(dir + "/script.txt") << "wait 1\nstate " << pipe << "\n";
  const std::string store = dir + "/settings.db", script = dir + "/script.txt", state = "XDG_STATE_HOME=" + dir;
  std::vector<std::string> args = {exe, "--headless", "--scene", "Scene3", "--level", "1",
                                   "--store",   store,        "--script", script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {state, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) return run;
  posix_spawn_file_actions_destroy(&files);
  // The game opens the pipe to write its state after its first frame; a game that ends
  // before that (a refused scene) ends the wait.
  const int in = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  char buffer[4096];
  int status = 0;
  bool ended = false;
  ssize_t got = 0;
  while (in >= 0 && (got = read(in, buffer, sizeof buffer)) <= 0) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
    pollfd wait{in, POLLIN, 0};
    poll(&wait, 1, 1);
  }
  const Clock::time_point firstFrame = Clock::now();
  while (got > 0 || (got < 0 && errno == EAGAIN && !ended)) {
    got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EAGAIN) {
      pollfd wait{in, POLLIN, 0};
      poll(&wait, 1, 1);
      if (waitpid(pid, &status, WNOHANG) == pid) ended = true;
    }
  }
  if (in >= 0) close(in);
  if (!ended) waitpid(pid, &status, 0);
  const Clock::time_point end = Clock::now();
  run.firstFrameMs = msSince(start, firstFrame);
  run.processMs = msSince(start, end);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

// `startup_bench [OVERRUN]` measures another build of the game (its content found as that build finds it).
int main(int argc, char** argv) {
  const std::string exe = argc > 1 ? argv[1] : OVERRUN_EXE;
  std::string folder = (std::filesystem::temp_directory_path() / "overrun_startup_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("startup_bench: mkdtemp");
    return 2;
  }
  std::vector<double> first, whole;
  for (int i = 0; i < kRuns; ++i) {
    const Run r = runOnce(exe, folder, i);
    if (!r.ok) {
      std::fprintf(stderr, "startup_bench: run %d of %s failed\n", i, exe.c_str());
      return 2;
    }
    first.push_back(r.firstFrameMs);
    whole.push_back(r.processMs);
  }
  std::filesystem::remove_all(folder);
  const double firstMs = median(first), wholeMs = median(whole);
  std::printf("startup to the first level frame: %.1f ms median, %.1f ms best of %d (goal <= %.0f ms)\n", firstMs,
              *std::min_element(first.begin(), first.end()), kRuns, kFirstFrameGoalMs);
  std::printf("one-frame level run, whole process: %.1f ms median, %.1f ms best of %d (goal <= %.0f ms)\n", wholeMs,
              *std::min_element(whole.begin(), whole.end()), kRuns, kProcessGoalMs);
  return firstMs <= kFirstFrameGoalMs && wholeMs <= kProcessGoalMs ? 0 : 1;
}
