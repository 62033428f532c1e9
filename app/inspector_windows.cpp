#include "app/inspector_windows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "app/game_host.h"
#include "app/hot_reload.h"
#include "platform/curve.h"

namespace ovr {
namespace {

using nlohmann::json;

const ImVec4 kFault{1.0f, 0.45f, 0.35f, 1};
const ImVec4 kQuiet{0.6f, 0.6f, 0.6f, 1};
constexpr size_t kLogLines = 400;
constexpr int kCurveSamples = 64;

float number(const json& v) { return v.is_number() ? v.get<float>() : 0.0f; }

}  // namespace

InspectorWindows::InspectorWindows(GameHost& host, Inspector& inspector) : host_(host), inspector_(inspector) {}

void InspectorWindows::draw() {
  drawScene();
  drawObject();
  drawFrame();
  drawLog();
}

void InspectorWindows::drawScene() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({300, screen.y * 0.62f}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Scene");
  bool paused = inspector_.paused();
  if (ImGui::Checkbox("Pause", &paused)) inspector_.setPaused(paused);
  ImGui::SameLine();
  if (ImGui::Button("Step")) {
    inspector_.setPaused(true);
    inspector_.stepFrame();
  }
  ImGui::SameLine();
  float scale = inspector_.timeScale();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::SliderFloat("##scale", &scale, 0, 4, "time x%.2f")) inspector_.setTimeScale(scale);
  ImGui::Text("%s  t %.2f s  frame %lld", host_.world().activeSceneName().c_str(), host_.world().time().time,
              static_cast<long long>(host_.world().time().frameCount));
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputTextWithHint("##search", "search names and tags", &search_)) inspector_.setSearch(search_);
  const auto& rows = inspector_.rows();
  const auto& n = inspector_.counts();
  ImGui::TextColored(kQuiet, "%zu objects, %zu active, %zu shown", n.objects, n.active, n.matches);
  ImGui::Separator();
  ImGui::BeginChild("tree");
  // Rows come depth first; a closed node skips the rows below it.
  int closedBelow = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Inspector::Row& row = rows[i];
    if (closedBelow >= 0 && row.depth > closedBelow) continue;
    closedBelow = -1;
    const bool hasChildren = i + 1 < rows.size() && rows[i + 1].depth > row.depth;
    // The rows carry their depth: the panel indents them itself, so no node pushes a level.
    ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth | ImGuiTreeNodeFlags_NoTreePushOnOpen;
    if (!hasChildren) flags |= ImGuiTreeNodeFlags_Leaf;
    if (row.object.get() == inspector_.selected()) flags |= ImGuiTreeNodeFlags_Selected;
    if (!search_.empty()) ImGui::SetNextItemOpen(true);
    const float indent = static_cast<float>(row.depth) * ImGui::GetStyle().IndentSpacing;
    if (indent > 0) ImGui::Indent(indent);
    if (!row.active || !row.matches) ImGui::PushStyleColor(ImGuiCol_Text, kQuiet);
    // Keyed by the object, so a node stays open while rows come and go above it.
    ImGui::PushID(row.object.get());
    const bool opened = ImGui::TreeNodeEx(row.name.c_str(), flags);
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) inspector_.select(row.object.get());
    ImGui::PopID();
    if (!row.active || !row.matches) ImGui::PopStyleColor();
    if (indent > 0) ImGui::Unindent(indent);
    if (hasChildren && !opened) closedBelow = row.depth;
  }
  ImGui::EndChild();
  ImGui::End();
}

void InspectorWindows::drawObject() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({screen.x - 408, 8}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({400, screen.y * 0.62f}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Object");
  Object* o = inspector_.selected();
  if (!o) {
    ImGui::TextColored(kQuiet, "Select an object in the scene tree.");
    ImGui::End();
    return;
  }
  ImGui::TextUnformatted(o->path().c_str());
  ImGui::TextColored(kQuiet, "tag %s  layer %d%s", o->tag().c_str(), o->layer(), o->activeInHierarchy() ? "" : "  inactive");
  if (ImGui::Button("Copy as JSON")) {
    copied_ = inspector_.selectedAsSceneJson().dump(2);
    // The platform's clipboard, through the backend the panel runs on.
    ImGui::SetClipboardText(copied_.c_str());
  }
  if (!copied_.empty()) {
    ImGui::SameLine();
    ImGui::TextColored(kQuiet, "on the clipboard (%zu characters)", copied_.size());
  }
  if (!editFault_.empty()) ImGui::TextColored(kFault, "%s", editFault_.c_str());
  const auto components = inspector_.components();
  for (size_t c = 0; c < components.size(); ++c) {
    const auto& view = components[c];
    ImGui::PushID(static_cast<int>(c));
    if (ImGui::CollapsingHeader(view.className.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      if (!view.enabled) ImGui::TextColored(kQuiet, "disabled");
      for (size_t f = 0; f < view.fields.size(); ++f) drawField(c, view.fields[f], static_cast<int>(f));
      for (const auto& r : view.readings) ImGui::TextColored(kQuiet, "%s  %s", r.name.c_str(), r.value.dump().c_str());
    }
    ImGui::PopID();
  }
  ImGui::End();
}

void InspectorWindows::drawField(size_t component, const Inspector::FieldView& field, int id) {
  const FieldInfo& info = *field.info;
  const json& v = field.value;
  const char* label = info.name.c_str();
  ImGui::PushID(id);
  auto apply = [&](const json& value) {
    const std::string fault = inspector_.edit(component, info.name, value);
    if (!fault.empty() || editFault_.find(info.name) != std::string::npos) editFault_ = fault;
  };
  if (info.output) ImGui::PushStyleColor(ImGuiCol_Text, {0.75f, 0.85f, 1.0f, 1});
  if (info.isList || info.kind == FieldKind::Binding) {
    // Lists and bindings are edited as the scene file writes them.
    std::string text = v.dump();
    if (ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
      json parsed = json::parse(text, nullptr, false);
      if (parsed.is_discarded()) editFault_ = info.name + ": not JSON";
      else apply(parsed);
    }
  } else {
    switch (info.kind) {
      case FieldKind::Bool: {
        bool b = v.is_boolean() && v.get<bool>();
        if (ImGui::Checkbox(label, &b)) apply(b);
        break;
      }
      case FieldKind::Int: {
        int i = v.is_number_integer() ? v.get<int>() : 0;
        if (ImGui::InputInt(label, &i, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue)) apply(i);
        break;
      }
      case FieldKind::Float: {
        float x = number(v);
        if (ImGui::DragFloat(label, &x, std::max(0.01f, std::abs(x) * 0.01f), 0, 0, "%.3f")) apply(x);
        break;
      }
      case FieldKind::Vec2: {
        float x[2] = {number(v[0]), number(v[1])};
        if (ImGui::DragFloat2(label, x, 0.05f)) apply(json{x[0], x[1]});
        break;
      }
      case FieldKind::Vec3: {
        float x[3] = {number(v[0]), number(v[1]), number(v[2])};
        if (ImGui::DragFloat3(label, x, 0.05f)) apply(json{x[0], x[1], x[2]});
        break;
      }
      case FieldKind::Color: {
        float x[4] = {number(v[0]), number(v[1]), number(v[2]), number(v[3])};
        if (ImGui::ColorEdit4(label, x, ImGuiColorEditFlags_Float)) apply(json{x[0], x[1], x[2], x[3]});
        break;
      }
      case FieldKind::Curve: {
        // The curve as it plays, sampled over its keys' span.
        Curve curve;
        std::vector<Curve::Key> keys;
        for (const json& k : v) keys.push_back({number(k[0]), number(k[1]), number(k[2]), number(k[3])});
        curve = Curve(keys);
        float samples[kCurveSamples] = {};
        const float from = keys.empty() ? 0 : keys.front().time, to = keys.empty() ? 1 : keys.back().time;
        for (int i = 0; i < kCurveSamples; ++i)
          samples[i] = curve.evaluate(from + (to - from) * static_cast<float>(i) / (kCurveSamples - 1));
        ImGui::PlotLines(label, samples, kCurveSamples, 0, nullptr, FLT_MAX, FLT_MAX, {0, 60});
        std::string text = v.dump();
        if (ImGui::InputText("keys", &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
          json parsed = json::parse(text, nullptr, false);
          if (!parsed.is_discarded()) apply(parsed);
        }
        break;
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
      case FieldKind::String:
      case FieldKind::Key:
      case FieldKind::Binding: {
        // References by path; texts and keys by name. An empty reference is none.
        const bool reference = info.kind == FieldKind::ObjectRef || info.kind == FieldKind::ComponentRef;
        std::string text = v.is_string() ? v.get<std::string>() : std::string();
        const char* hint = reference ? "(none)" : "";
        if (ImGui::InputTextWithHint(label, hint, &text, ImGuiInputTextFlags_EnterReturnsTrue))
          apply(reference && text.empty() ? json() : json(text));
        break;
      }
    }
  }
  if (info.output) ImGui::PopStyleColor();
  ImGui::PopID();
}

void InspectorWindows::drawFrame() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({8, screen.y * 0.62f + 16}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({300, screen.y * 0.38f - 24}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame");
  const FrameCounters& c = inspector_.counters();
  if (c.allocations >= 0) ImGui::Text("allocations  %lld in the last frame", c.allocations);
  else ImGui::TextColored(kQuiet, "allocations  not counted in this build");
  ImGui::Text("draw calls   %d", c.drawCalls);
  ImGui::Text("triangles    %d", c.triangles);
  ImGui::Text("bodies %d   contacts %d   agents %d", c.bodies, c.contacts, c.agents);
  ImGui::Separator();
  const FrameProfile& p = inspector_.profile();
  ImGui::TextColored(kQuiet, "milliseconds over the last %zu frames", p.kept());
  if (ImGui::BeginTable("sections", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("section");
    ImGui::TableSetupColumn("p50");
    ImGui::TableSetupColumn("p99");
    ImGui::TableHeadersRow();
    for (const auto& s : p.summary()) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(s.name.c_str());
      ImGui::TableNextColumn();
      ImGui::Text("%.3f", s.p50);
      ImGui::TableNextColumn();
      ImGui::Text("%.3f", s.p99);
    }
    ImGui::EndTable();
  }
  ImGui::End();
}

void InspectorWindows::drawLog() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({316, screen.y * 0.62f + 16}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({screen.x - 324, screen.y * 0.38f - 24}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Log");
  if (!inspector_.reloadFault().empty())
    ImGui::TextColored(kFault, "reload refused: %s", inspector_.reloadFault().c_str());
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##filter", "filter", &logFilter_);
  ImGui::BeginChild("lines");
  for (std::string_view line : inspector_.logLines(logFilter_, kLogLines))
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
  // New lines keep the view at the bottom unless the developer scrolled up.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace ovr
