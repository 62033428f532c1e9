#include "engine/input_config.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "platform/file_text.h"

#ifndef OVERRUN_INPUT_CONFIG
#define OVERRUN_INPUT_CONFIG "config/input.json"
#endif

namespace ovr {
namespace {

using nlohmann::json;

// The position is the enum value, so the order must match ControllerStick. A new enumerator
// without a name leaves an empty entry here without a compile error.
constexpr std::array<std::string_view, static_cast<size_t>(ControllerStick::Count)> kStickNames{
    "None", "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
constexpr std::array<std::string_view, static_cast<size_t>(ControllerButton::Count)> kButtonNames{
    "A",           "B",         "X",          "Y",        "Back",      "Guide",    "Start",    "LeftStick",
    "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

}  // namespace

// A value outside the table, such as Count, gives "None", which controllerButtonFromName does not
// accept.
std::string_view controllerButtonName(ControllerButton b) {
  const size_t i = static_cast<size_t>(b);
  return i < kButtonNames.size() ? kButtonNames[i] : std::string_view("None");
}

std::optional<ControllerButton> controllerButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == name) return static_cast<ControllerButton>(i);
  return std::nullopt;
}

namespace {

// Reading one file: every error names the file and the entry.
struct Reader {
  // Held by reference, so the file name must outlive the Reader.
  const std::string& file;

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw InputConfigError(file + ": " + where + ": " + what);
  }
  Key key(const json& v, const std::string& where) const {
    if (!v.is_string()) fail(where, "needs a key name");
    auto k = keyFromName(v.get_ref<const std::string&>());
    if (!k) fail(where, "unknown key '" + briefText(v.get<std::string>()) + "'");
    return *k;
  }
  float number(const json& v, const std::string& where) const {
    if (!v.is_number()) fail(where, "needs a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(where, "needs a number within float range");
    return static_cast<float>(d);
  }
  // Below 0 turns the axis round; 0 would silence it, past 100 one pixel of mouse or a
  // tap of a key throws the axis far past its end.
  float sensitivity(const json& v, const std::string& where) const {
    const float s = number(v, where);
    if (!(s != 0 && std::fabs(s) <= kMostSensitivity))
      fail(where, "needs a number from -100 to 100 but 0 (below 0 inverts the axis), not " + describeJson(v));
    return s;
  }
  static constexpr float kMostSensitivity = 100;

  AxisDefinition axis(const json& entry, const std::string& where) const {
    if (!entry.is_object()) fail(where, "needs an object");
    AxisDefinition d;
    for (const auto& [field, v] : entry.items()) {
      const std::string at = where + "." + briefText(field);
      if (field == "source") {
        const std::string s = v.is_string() ? v.get<std::string>() : "";
        if (s == "keys") d.source = AxisDefinition::Source::Keys;
        else if (s == "mouseX") d.source = AxisDefinition::Source::MouseX;
        else if (s == "mouseY") d.source = AxisDefinition::Source::MouseY;
        else fail(at, "unknown source '" + briefText(v.is_string() ? s : describeJson(v)) + "' (keys, mouseX, mouseY)");
      } else if (field == "positive") d.positive = key(v, at);
      else if (field == "altPositive") d.altPositive = key(v, at);
      else if (field == "negative") d.negative = key(v, at);
      else if (field == "altNegative") d.altNegative = key(v, at);
      else if (field == "sensitivity") d.sensitivity = sensitivity(v, at);
      else if (field == "stickSensitivity") d.stickSensitivity = sensitivity(v, at);
      else if (field == "deadZone") {
        d.deadZone = number(v, at);
        if (!(d.deadZone >= 0 && d.deadZone < 1)) fail(at, "needs a number from 0 up to 1");
      } else if (field == "stick") {
        d.stick = ControllerStick::None;
        for (size_t i = 1; i < kStickNames.size(); ++i)
          if (v.is_string() && v.get_ref<const std::string&>() == kStickNames[i]) d.stick = static_cast<ControllerStick>(i);
        if (d.stick == ControllerStick::None) fail(at, "unknown stick " + describeJson(v));
      } else {
        fail(at, "unknown field");
      }
    }
    return d;
  }
};

}  // namespace

InputConfig parseInputConfig(std::string_view text, const std::string& fileName) {
  json doc;
  std::string error;
  if (!parseBoundedJson(text, &doc, &error)) throw InputConfigError(fileName + ": not valid JSON: " + error);
  if (!doc.is_object()) throw InputConfigError(fileName + ": needs an object with axes");
  Reader read{fileName};
  // Unknown top-level entries are refused, so a misspelt controllerButtons is reported instead of
  // being ignored.
  for (const auto& [key, value] : doc.items())
    if (key != "axes" && key != "controllerButtons") read.fail(briefText(key), "unknown entry");
  auto axes = doc.find("axes");
  if (axes == doc.end() || !axes->is_object()) read.fail("axes", "needs an object of axes by name");
  InputConfig config;
  for (const auto& [name, entry] : axes->items()) {
    if (name.empty()) read.fail("axes", "an axis needs a name");
    config.axes.emplace_back(name, read.axis(entry, "axes." + briefText(name)));
  }
  if (auto buttons = doc.find("controllerButtons"); buttons != doc.end()) {
    if (!buttons->is_object()) read.fail("controllerButtons", "needs an object of keys by button");
    for (const auto& [name, v] : buttons->items()) {
      // The index found by name is also the button's slot in controllerButtons; slots the file
      // leaves out keep the zero Key.
      size_t i = 0;
      while (i < kButtonNames.size() && kButtonNames[i] != name) ++i;
      if (i == kButtonNames.size()) read.fail("controllerButtons." + briefText(name), "unknown button");
      config.controllerButtons[i] = read.key(v, "controllerButtons." + name);
    }
  }
  return config;
}

InputConfig loadInputConfig(const std::string& path) {
  std::optional<std::string> text = readFileText(path);
  if (!text) throw InputConfigError(path + ": cannot open the input settings");
  return parseInputConfig(*text, path);
}

const std::string& shippedInputConfigPath() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::string path = OVERRUN_INPUT_CONFIG;
  return path;
}

InputConfig inputConfigForRun(const std::string& file, DebugLog& log, const std::string& shipped) {
  // A file the caller names has no fallback: its InputConfigError leaves this function. Only the
  // shipped file's errors are caught below.
  if (!file.empty()) return loadInputConfig(file);
  try {
    return loadInputConfig(shipped);
  } catch (const InputConfigError& e) {
    log.line(std::string("input: ") + e.what() + "; using the mapping built into the game");
    return shippedInputConfig();
  }
}

}  // namespace ovr
