// The runner's state: one JSON object with the frame, time, scene, globals,
// stored keys, active objects per tag, the on-screen controls (`ui`, in
// drawing order), the immediate-mode labels of the last frame (`labels`) and
// the log of the run; and on request the objects of chosen tags (`objects`)
// and the components of chosen classes with their fields (`components`), with
// the seed of the run and, when the host keeps a store file, the number of
// commits it has written (`storeCommits`).
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ovr {

class World;
class MemoryLog;

struct StateOptions {
  std::vector<std::string> objectTags;        // objects to list with their poses
  std::vector<std::string> componentClasses;  // component classes to list with their fields
  // The store's commits so far; left out of the state when empty.
  std::function<std::uint64_t()> storeCommits;
};

nlohmann::json worldState(World& world, const MemoryLog& log, const StateOptions& options = {});
// Writes the state to `file` ("-": standard output); false when the file cannot be written.
bool writeWorldState(World& world, const MemoryLog& log, const StateOptions& options, const std::string& file);
// The value of a global as the state shows it ("Cash.CashF": 500).
nlohmann::json globalValue(const struct GlobalInfo& global);

}  // namespace ovr
