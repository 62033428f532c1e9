// What the developer's inspector shows and changes, with no drawing of its own:
// the live objects as a tree with a search and counts, one selected object with
// every registered field of its components, edits through the scene file's
// checks, game time paused, stepped and scaled, the frame's figures, the log
// with a filter, and the selected object as scene-file JSON. The window draws
// it (app/inspector_panel); tests drive it headless.
//
// Fields come from the one registry the scene files, the runner's `call` and
// the state use, so a component needs nothing of its own to be inspected.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame_profile.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace ovr {

class Component;
class MemoryLog;
class Object;
class World;

// The frame's figures that the systems count (the window fills them in after drawing).
struct FrameCounters {
  long long allocations = -1;  // heap allocations in the last frame; -1 when not counted
  int drawCalls = 0;
  int triangles = 0;
  int bodies = 0;
  int contacts = 0;
  int agents = 0;
};

class Inspector {
 public:
  Inspector(World& world, const MemoryLog& log);

  // --- The tree -------------------------------------------------------------
  struct Row {
    Ref<Object> object;
    std::string name;
    int depth = 0;
    bool active = false;       // active in the hierarchy
    bool matches = true;       // holds the search (else shown as the way to one that does)
    size_t children = 0;
  };
  struct Counts {
    size_t objects = 0;  // every object in the world
    size_t active = 0;   // of which active in the hierarchy
    size_t matches = 0;  // of which hold the search (all of them without one)
  };
  // A part of a name or tag, in any case; empty shows every object.
  void setSearch(std::string text) { search_ = std::move(text); }
  const std::string& search() const { return search_; }
  // The world's objects in tree order (roots in the order they were made, children in
  // their order); with a search, the objects that hold it and the objects above them.
  const std::vector<Row>& rows();
  // As of the last rows().
  const Counts& counts() const { return counts_; }

  // --- Selection ------------------------------------------------------------
  void select(Object* object);
  // An object by its path from a root, "Player0/Roof/Aim", inactive ones too; false when none is there.
  bool select(std::string_view path);
  // Null once the selected object has gone.
  Object* selected() const { return selected_.get(); }

  // --- Components and fields ------------------------------------------------
  struct FieldView {
    const FieldInfo* info = nullptr;
    nlohmann::json value;  // as the state shows it
  };
  struct ReadingView {
    std::string name;
    nlohmann::json value;
  };
  struct ComponentView {
    Ref<Component> component;
    std::string className;
    bool enabled = true;
    std::vector<FieldView> fields;        // every registered field, designer and output
    std::vector<ReadingView> readings;    // what the component works out as it plays
  };
  // The selected object's components, read now (call it every frame for live values).
  std::vector<ComponentView> components() const;
  // Sets a field of the selected object's component at `componentIndex` (as components()
  // lists them) from a scene-file value. Returns the fault, naming the object, the class
  // and the field, or "" when the value was taken; a refused value changes nothing.
  std::string edit(size_t componentIndex, std::string_view field, const nlohmann::json& value);
  // The same from typed text: JSON, or a bare word taken as a text ("Enemy", "None").
  std::string editText(size_t componentIndex, std::string_view field, std::string_view text);

  // --- Game time ------------------------------------------------------------
  void setPaused(bool paused);
  bool paused() const;
  // One frame of game time while paused.
  void stepFrame();
  void setTimeScale(float scale);
  float timeScale() const;

  // --- The frame ------------------------------------------------------------
  // The world times its parts into it while the inspector lives; the window adds its drawing.
  FrameProfile& profile() { return profile_; }
  const FrameProfile& profile() const { return profile_; }
  void setCounters(const FrameCounters& counters) { counters_ = counters; }
  const FrameCounters& counters() const { return counters_; }

  // --- The log --------------------------------------------------------------
  // The newest `most` lines holding `filter` (any case; empty: every line), oldest first.
  std::vector<std::string_view> logLines(std::string_view filter, size_t most) const;

  // --- Copy as JSON ---------------------------------------------------------
  // The selected object as it is now, with its children, written as a scene file writes an
  // object: name, tag, layer, active, local transform and every designer field by class.
  // Null with nothing selected.
  nlohmann::json selectedAsSceneJson() const;

  // --- Hot reload -----------------------------------------------------------
  // Why the last reload was refused (file, object and field); empty once one succeeds.
  void setReloadFault(std::string fault) { reloadFault_ = std::move(fault); }
  const std::string& reloadFault() const { return reloadFault_; }

  ~Inspector();
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

 private:
  World& world_;
  const MemoryLog& log_;
  FrameProfile profile_;
  FrameCounters counters_;
  std::string search_;
  std::vector<Row> rows_;
  Counts counts_;
  Ref<Object> selected_;
  std::string reloadFault_;
};

}  // namespace ovr
