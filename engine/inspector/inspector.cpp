#include "engine/inspector/inspector.h"

#include <algorithm>
#include <cctype>

#include "engine/access.h"
#include "engine/component_state.h"
#include "engine/debug_log.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace ovr {

using nlohmann::json;

namespace {

bool holds(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool live(const std::unique_ptr<Object>& o) { return o && o->slotTable(); }

json vec3Json(Vec3 v) { return {v.x, v.y, v.z}; }

// A reference as a scene file writes it: a template by name, anything else by its path.
json sceneReference(const RefBase& reference) {
  EngineObject* t = reference.target();
  const Object* o = dynamic_cast<const Object*>(t);
  if (!o)
    if (auto* c = dynamic_cast<const Component*>(t)) o = &c->object();
  if (o && ObjectAccess::isTemplate(*o) && !o->parent()) return {{"template", o->name()}};
  return referencePath(reference);
}

json sceneFieldValue(const FieldInfo& f, void* at) {
  if (f.kind != FieldKind::ObjectRef && f.kind != FieldKind::ComponentRef) return fieldValue(f, at);
  if (!f.isList) return sceneReference(*static_cast<const RefBase*>(at));
  json items = json::array();
  for (size_t i = 0, n = f.listSize(at); i < n; ++i)
    items.push_back(sceneReference(*static_cast<const RefBase*>(f.listElement(at, i))));
  return items;
}

json objectAsScene(Object& o) {
  json j = json::object();
  j["name"] = o.name();
  if (o.tag() != "Untagged") j["tag"] = o.tag();
  if (o.layer() != 0) j["layer"] = o.layer();
  if (!o.activeSelf()) j["active"] = false;
  const Transform& t = o.transform();
  j["transform"] = {{"position", vec3Json(t.localPosition())},
                    {"rotation", vec3Json(t.localEulerAngles())},
                    {"scale", vec3Json(t.localScale())}};
  // One class twice on an object needs the list form, whose entries name their class.
  bool twice = false;
  for (size_t i = 0; i < o.components().size(); ++i)
    for (size_t k = 0; k < i; ++k)
      if (o.components()[i]->classInfo() == o.components()[k]->classInfo()) twice = true;
  json components = twice ? json::array() : json::object();
  for (const auto& c : o.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;
    json fields = json::object();
    if (twice) fields["type"] = info->name;
    if (!c->enabled()) fields["enabled"] = false;
    // Output fields are what the component writes as it plays, not what a designer sets.
    for (const FieldInfo& f : info->fields)
      if (!f.output) fields[f.name] = sceneFieldValue(f, f.address(*c));
    if (twice) components.push_back(std::move(fields));
    else components[info->name] = std::move(fields);
  }
  if (!components.empty()) j["components"] = std::move(components);
  if (t.childCount() > 0) {
    json children = json::array();
    for (Transform* child : t.children()) children.push_back(objectAsScene(child->object()));
    j["children"] = std::move(children);
  }
  return j;
}

json readingJson(const ReadingValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Vec2>) return {v.x, v.y};
        else if constexpr (std::is_same_v<V, Vec3>) return {v.x, v.y, v.z};
        else if constexpr (std::is_same_v<V, Color>) return {v.r, v.g, v.b, v.a};
        else return v;
      },
      value);
}

}  // namespace

Inspector::Inspector(World& world, const MemoryLog& log) : world_(world), log_(log) { world_.setProfile(&profile_); }

Inspector::~Inspector() {
  world_.setProfile(nullptr);
  world_.setInspectorPause(false);
  world_.setInspectorRate(1);
}

const std::vector<Inspector::Row>& Inspector::rows() {
  rows_.clear();
  counts_ = {};
  // Depth first: each object's row, then its children's, so the tree reads top to bottom.
  auto visit = [&](auto& self, Object& o, int depth) -> bool {
    ++counts_.objects;
    if (o.activeInHierarchy()) ++counts_.active;
    const bool matches = holds(o.name(), search_) || (!search_.empty() && holds(o.tag(), search_));
    if (matches) ++counts_.matches;
    const size_t at = rows_.size();
    rows_.push_back({Ref<Object>(&o), o.name(), depth, o.activeInHierarchy(), matches, o.transform().childCount()});
    bool any = matches;
    for (Transform* c : o.transform().children()) any = self(self, c->object(), depth + 1) || any;
    // Without a match below or here the row is not shown.
    if (!any) rows_.resize(at);
    return any;
  };
  for (const auto& o : world_.objects())
    if (live(o) && !o->parent()) visit(visit, *o, 0);
  return rows_;
}

void Inspector::select(Object* object) { selected_ = Ref<Object>(object); }

bool Inspector::select(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& o : world_.objects()) {
    if (!live(o) || o->parent() || o->name() != rootName) continue;
    Transform* t = slash == std::string_view::npos ? &o->transform() : o->transform().find(path.substr(slash + 1));
    if (!t) continue;
    select(&t->object());
    return true;
  }
  return false;
}

std::vector<Inspector::ComponentView> Inspector::components() const {
  std::vector<ComponentView> out;
  Object* o = selected();
  if (!o) return out;
  for (const auto& c : o->components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;
    ComponentView view{Ref<Component>(c.get()), info->name, c->enabled(), {}, {}};
    for (const FieldInfo& f : info->fields) view.fields.push_back({&f, fieldValue(f, f.address(*c))});
    for (const ReadingInfo& r : info->readings) view.readings.push_back({r.name, readingJson(r.read(*c))});
    if (info->namedReadings)
      info->namedReadings(*c, [&](std::string_view name, const ReadingValue& v) {
        view.readings.push_back({std::string(name), readingJson(v)});
      });
    out.push_back(std::move(view));
  }
  return out;
}

std::string Inspector::edit(size_t componentIndex, std::string_view field, const json& value) {
  Object* o = selected();
  if (!o) return "no object is selected";
  const std::string where = o->path();
  size_t index = 0;
  for (const auto& c : o->components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;
    if (index++ != componentIndex) continue;
    const FieldInfo* f = info->field(field);
    if (!f) return where + ": " + info->name + ": unknown field '" + std::string(field) + "'";
    return setLiveField(world_, *c, *f, value, where);
  }
  return where + ": has no component " + std::to_string(componentIndex);
}

std::string Inspector::editText(size_t componentIndex, std::string_view field, std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  // What does not read as JSON is a text as typed: a tag, a key name.
  if (value.is_discarded()) value = std::string(text);
  return edit(componentIndex, field, value);
}

void Inspector::setPaused(bool paused) { world_.setInspectorPause(paused); }
bool Inspector::paused() const { return world_.inspectorPaused(); }
void Inspector::stepFrame() { world_.stepOneFrame(); }
void Inspector::setTimeScale(float scale) { world_.setInspectorRate(scale); }
float Inspector::timeScale() const { return world_.inspectorRate(); }

std::vector<std::string_view> Inspector::logLines(std::string_view filter, size_t most) const {
  std::vector<std::string_view> out;
  const auto& lines = log_.lines();
  for (auto it = lines.rbegin(); it != lines.rend() && out.size() < most; ++it)
    if (holds(*it, filter)) out.push_back(*it);
  std::reverse(out.begin(), out.end());
  return out;
}

json Inspector::selectedAsSceneJson() const {
  Object* o = selected();
  return o ? objectAsScene(*o) : json();
}

}  // namespace ovr
