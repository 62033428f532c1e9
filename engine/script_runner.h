// The headless runner's script: one command a line, '#' starts a comment.
//   wait N | wait-seconds S | key down|up|tap KEY | axis NAME VALUE | pointer X Y
//   touch down|move|up ID X Y | press|release|click TEXT | call TYPE.OPERATION [ARGS...]
//   set GLOBAL VALUE | store int|float KEY VALUE | store delete KEY | store clear
//   spawn TEMPLATE X Y Z [YAW] | load SCENE | state FILE | expect-text TEXT
//   state-components [TYPE...]
// A line that does not parse, or names no control, class, global or template,
// stops the run with exit status 2 and the line number; an expect-text that no
// active control shows stops it with exit status 3.
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input_state.h"
#include "engine/state_dump.h"
#include "platform/input.h"

namespace ovr {

class World;
class MemoryLog;
class PointerTargets;

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& message, int exitStatus = 2) : std::runtime_error(message), status_(exitStatus) {}
  int exitStatus() const { return status_; }

 private:
  int status_;
};

// Splits a script into lines of words; a word in double quotes may hold spaces.
std::vector<ScriptLine> parseScript(std::istream& in, const std::string& name);

struct RunnerSettings {
  int fps = 60;
  long long maxFrames = -1;  // stop after this many frames; -1: when the script ends
  StateOptions state;
};

class ScriptRunner {
 public:
  // `endFrame` runs after every frame (the store's commit, rendering).
  ScriptRunner(World& world, MemoryLog& log, RunnerSettings settings, std::function<void()> endFrame = {});
  void setPointerTargets(PointerTargets* targets) { targets_ = targets; }

  // Runs the script; throws ScriptError. Returns when the script ends, the
  // frame limit is reached or the game quits.
  void run(const std::vector<ScriptLine>& script, const std::string& name);
  void runFrames(long long n);
  bool finished() const { return stopped_; }
  long long framesRun() const { return frames_; }

 private:
  void execute(const ScriptLine& line, const std::string& where);
  void writeState(const std::string& file);

  World& world_;
  MemoryLog& log_;
  RunnerSettings settings_;
  std::function<void()> endFrame_;
  PointerTargets* targets_ = nullptr;
  std::vector<Key> tapsToRelease_;
  std::vector<ControllerButton> padTapsToRelease_;
  long long frames_ = 0;
  bool stopped_ = false;
};

}  // namespace ovr
