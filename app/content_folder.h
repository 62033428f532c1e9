// Where a run finds the game's files: the scenes (index.json, the scene files,
// templates/ and the baked navigation meshes beside the scenes) and the other
// files read at run time (config/input.json, config/ads.json, fonts/).
//
// Folders are tried in this order:
//   1. --content DIR;
//   2. $OVERRUN_CONTENT;
//   3. ../share/overrun/ beside the executable's folder (the installed layout);
//   4. the source tree the game was built from, while the executable runs
//      from inside its build tree (a developer's build; an installed copy
//      never reads the source tree), or where the executable's own path
//      cannot be read.
// The scenes come from the first folder that holds an index.json; a folder
// named on purpose (1 or 2) that holds none stops the run. Every other file
// comes from the first folder that has it, so a folder of test scenes still
// plays with the shipped settings.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovr {

// No content folder could be found; the message is one line naming every folder tried.
class ContentError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ContentFolder {
 public:
  struct Place {
    std::filesystem::path scenes;  // index.json, scenes, templates/
    std::filesystem::path files;   // config/, fonts/
    std::string how;               // "--content", "$OVERRUN_CONTENT", "installed", "build tree"
  };

  // The places of this run, in order; throws ContentError.
  static ContentFolder find(const std::string& option);
  // The places to try, in order, for an option, an environment value (null: unset) and the executable.
  static std::vector<Place> places(const std::string& option, const char* environment,
                                   const std::filesystem::path& executable);
  // Picks the scenes folder among `places`; throws ContentError.
  explicit ContentFolder(std::vector<Place> places);

  const Place& scenes() const { return places_[chosen_]; }
  // `relative` (as "config/input.json") in the first place that has it; else in the scenes' place.
  std::filesystem::path file(const std::string& relative) const;

 private:
  std::vector<Place> places_;
  size_t chosen_ = 0;
};

}  // namespace ovr
