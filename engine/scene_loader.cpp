#include "engine/scene_loader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "engine/access.h"
#include "engine/bounded_json.h"
#include "engine/world.h"
#include "platform/file_text.h"

namespace ovr {

using nlohmann::json;

namespace {

struct PendingFields {
  Component* component;
  // Points into the parsed document, so the document must stay in place until applyFields has run.
  const json* fields;
  std::string where;  // "file: path: Class"
  bool listed;        // from a list of components, whose entries name their class in "type"
};

class Builder {
 public:
  Builder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  // An edit of a live component: references name objects of the world by their paths.
  struct LiveEdit {};
  Builder(World& world, std::string where, LiveEdit) : world_(world), file_(std::move(where)), live_(true) {}
  void setLiveField(Component& c, const FieldInfo& f, const json& v, const std::string& where) { setField(c, f, v, where); }

  std::vector<Object*> buildAll(const json& objects) {
    try {
      if (!objects.is_array()) fail(file_ + ": 'objects' must be a list of objects");
      for (const json& j : objects) roots_.push_back(&build(j, nullptr, ""));
      // resolvePath looks through roots_, so no field may be set before the last root is in it.
      applyFields();
      for (Object* r : roots_) checkDesigns(*r, r->name());
      return roots_;
    } catch (...) {
      // Catches everything, not just this class's own errors, because a template circle or a
      // failure inside the world must also take the collected roots away.
      for (Object* r : roots_) world_.destroyDetached(*r);
      throw;
    }
  }

 private:
  [[noreturn]] static void fail(const std::string& message) { throw std::runtime_error(message); }

  // A number the field's type holds: finite and within float range.
  static float checkedFloat(const json& v, const std::string& where) {
    // JSON numbers are read as double first: 1e39 is finite there but above the largest float,
    // about 3.4e38, and is refused. The test must come before the cast.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(where + ": " + describeJson(v) + " is beyond float range");
    return static_cast<float>(d);
  }
  static int checkedInt(const json& v, const std::string& where) {
    // Compares in 64 bits, by the sign the parser gave the number. Read straight as int,
    // 4294967297 would wrap to 1 and pass unnoticed. Callers have already made sure that v is an
    // integer.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                             : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
    if (!fits) fail(where + ": " + describeJson(v) + " is beyond the integer range");
    return static_cast<int>(v.get<std::int64_t>());
  }

  Object& build(const json& j, Object* parent, const std::string& parentPath) {
    if (!j.is_object()) fail(file_ + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": an object must be a JSON object");
    const auto nameIt = j.find("name");
    if (nameIt != j.end() && !nameIt->is_string())
      fail(file_ + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": 'name' must be a text");
    std::string name = nameIt != j.end() ? nameIt->get<std::string>() : std::string();
    Object* o = nullptr;
    if (j.contains("template")) {
      const json& t = j["template"];
      if (!t.is_string()) fail(file_ + ": " + parentPath + ": 'template' must be a template name");
      std::string fault;
      Object* original = templateFor(t.get<std::string>(), &fault);
      if (!original) fail(file_ + ": " + join(parentPath, name) + ": " + templateMissing(t.get<std::string>(), fault));
      o = &world_.cloneDetached(*original);
      if (!name.empty()) o->setName(name);
    } else {
      // An included object may do without a name, as its clone brings one; a new object has no
      // other source for it.
      if (name.empty()) fail(file_ + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": an object needs a 'name'");
      o = &world_.newDetachedObject(name);
    }
    if (parent) o->transform().setParent(&parent->transform(), false);
    // Uses the object's name, not the JSON's, since an include may leave its name out.
    const std::string path = join(parentPath, o->name());
    const std::string where = file_ + ": " + path;

    // nlohmann::json keeps keys sorted, so they come in alphabetical order whatever the file says:
    // 'children' are built before the parent's own 'components'. No branch may rely on the written
    // order of the keys.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      if (key == "name" || key == "template") continue;
      if (key == "tag") {
        if (!v.is_string()) fail(where + ": 'tag' must be a text");
        o->setTag(v.get<std::string>());
      } else if (key == "layer") {
        // Layers index a 32-bit collision mask.
        if (!v.is_number_integer() || (v.is_number_unsigned() ? v.get<std::uint64_t>() > 31 : v.get<std::int64_t>() < 0 ||
                                                                                                 v.get<std::int64_t>() > 31))
          fail(where + ": 'layer' must be an integer from 0 to 31, got " + describeJson(v));
        o->setLayer(v.get<int>());
      } else if (key == "active") {
        if (!v.is_boolean()) fail(where + ": 'active' must be true or false");
        ObjectAccess::setActiveSelfQuietly(*o, v.get<bool>());
      } else if (key == "transform") {
        readTransform(*o, v, where);
      } else if (key == "components") {
        readComponents(*o, v, where);
      } else if (key == "children") {
        if (!v.is_array()) fail(where + ": 'children' must be a list of objects");
        for (const json& c : v) build(c, o, path);
      } else {
        fail(where + ": unknown key '" + briefText(key) + "'");
      }
    }
    return *o;
  }

  // The template an include names. A circle of includes goes up as it is,
  // to be reported once; any other fault of the template's file is logged and
  // returned in *fault.
  Object* templateFor(const std::string& name, std::string* fault) {
    try {
      // A null result leaves *fault empty, which is how templateMissing tells an absent template
      // from a refused one.
      return world_.loadTemplate(name, file_);
    } catch (const TemplateCycleError&) {
      throw;
    } catch (const std::runtime_error& e) {
      world_.log().line(e.what());
      *fault = e.what();
      return nullptr;
    }
  }

  // A template that is not there, or whose file was refused (with the file's own fault).
  static std::string templateMissing(const std::string& name, const std::string& fault) {
    if (fault.empty()) return "unknown template '" + briefText(name) + "'";
    return "template '" + briefText(name) + "' refused: " + fault;
  }

  // Every component's own rules, once its fields are set, before anything comes alive.
  void checkDesigns(const Object& o, const std::string& path) {
    for (const auto& c : o.components()) {
      const ClassInfo* info = c->classInfo();
      if (!info || !info->check) continue;
      if (std::string fault = info->check(*c); !fault.empty())
        fail(file_ + ": " + path + ": " + info->name + ": " + fault);
    }
    // Goes down the tree as it stands, so objects that came with a template are checked too, with
    // this file's overrides in place.
    for (const Transform* child : o.transform().children()) checkDesigns(child->object(), join(path, child->object().name()));
  }

  // Paths in messages only: a name of megabytes is cut short there.
  static std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? briefText(name) : parent + "/" + briefText(name);
  }

  // A scale of 0 flattens an object and its colliders to nothing; a sign only mirrors it.
  static Vec3 nonZeroScale(Vec3 s, const std::string& where, const json& v) {
    if (s.x == 0 || s.y == 0 || s.z == 0)
      fail(where + ": transform: scale " + describeJson(v) + " is out of range: each part must be any number but 0");
    return s;
  }

  static Vec3 vec3(const json& v, const std::string& where, const char* what) {
    const std::string at = where + ": '" + what + "'";
    // One number fills all three axes: scale 2 becomes (2, 2, 2). This holds for positions,
    // rotations and Vec3 fields too.
    if (v.is_number()) {
      float s = checkedFloat(v, at);
      return {s, s, s};
    }
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      fail(at + " must be [x, y, z], got " + describeJson(v));
    return {checkedFloat(v[0], at), checkedFloat(v[1], at), checkedFloat(v[2], at)};
  }

  void readTransform(Object& o, const json& v, const std::string& where) {
    if (!v.is_object()) fail(where + ": 'transform' must be an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it.key() == "position")
        o.transform().setLocalPosition(vec3(it.value(), where, "position"));
      else if (it.key() == "rotation")
        o.transform().setLocalRotation(Quat::euler(vec3(it.value(), where, "rotation")));
      else if (it.key() == "scale")
        o.transform().setLocalScale(nonZeroScale(vec3(it.value(), where, "scale"), where, it.value()));
      else
        fail(where + ": transform: unknown key '" + briefText(it.key()) + "'");
    }
  }

  // The object form has a class once, as its keys are unique; the list form is the one for several
  // components of the same class.
  void readComponents(Object& o, const json& v, const std::string& where) {
    auto add = [&](const std::string& cls, const json& fields, bool listed) {
      const ClassInfo* info = world_.registry().find(cls);
      if (!info) fail(where + ": unknown component class '" + briefText(cls) + "'");
      if (!fields.is_object()) fail(where + ": " + cls + ": fields must be an object");
      Component* c = nullptr;
      // On a template instance, fields override the template's own component of that class.
      for (const auto& existing : o.components())
        if (existing->classInfo() == info && !claimed_.contains(existing.get())) c = existing.get();
      if (!c) c = world_.addDetachedComponent(o, *info);
      // Marks the component as filled. Of two list entries of one class on a new object, the
      // second finds the first's component claimed and gets its own instead of overwriting it.
      claimed_.insert(c);
      pending_.push_back({c, &fields, where + ": " + cls, listed});
    };
    if (v.is_object()) {
      for (auto it = v.begin(); it != v.end(); ++it) add(it.key(), it.value(), false);
    } else if (v.is_array()) {
      for (const json& entry : v) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
          fail(where + ": each component in a list needs a 'type'");
        add(entry["type"].get<std::string>(), entry, true);
      }
    } else {
      fail(where + ": 'components' must be an object or a list");
    }
  }

  void applyFields() {
    for (const PendingFields& p : pending_) {
      const ClassInfo& info = *p.component->classInfo();
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        // In a list entry 'type' has already named the class. In the object form it is looked up
        // as a field like any other.
        if (p.listed && it.key() == "type") continue;
        // Handled here for every class, before the lookup, so a registered field named 'enabled'
        // would never be reached.
        if (it.key() == "enabled") {
          if (!it.value().is_boolean()) fail(p.where + ": 'enabled' must be true or false");
          p.component->setEnabled(it.value().get<bool>());
          continue;
        }
        const FieldInfo* f = info.field(it.key());
        if (!f) fail(p.where + ": unknown field '" + briefText(it.key()) + "'");
        setField(*p.component, *f, it.value(), p.where + ": " + f->name);
      }
    }
  }

  void setField(Component& c, const FieldInfo& f, const json& v, const std::string& where) {
    void* at = f.address(c);
    if (!f.isList) return setValue(f, at, v, where);
    if (!v.is_array()) fail(where + ": expects a list, got " + describeJson(v));
    // Resized before any element's address is taken, since growing a list can move its elements.
    // The written list also sets the length: two entries over a template's five leave two.
    f.listResize(at, v.size());
    for (size_t i = 0; i < v.size(); ++i) setValue(f, f.listElement(at, i), v[i], where + "[" + std::to_string(i) + "]");
  }

  [[noreturn]] static void expect(const std::string& where, const char* what, const json& v) {
    fail(where + ": expects " + what + ", got " + describeJson(v));
  }

  // Every number a field takes, within the range the registry gives it.
  static void inRange(const FieldInfo& f, double value, const std::string& where, const json& v) {
    if (!f.range.set || f.range.admits(value)) return;
    fail(where + ": " + describeJson(v) + " is out of range: it must be " + f.range.describe());
  }

  void setValue(const FieldInfo& f, void* at, const json& v, const std::string& where) {
    setNumberless(f, at, v, where);
    switch (f.kind) {
      case FieldKind::Int: inRange(f, *static_cast<int*>(at), where, v); break;
      case FieldKind::Float: inRange(f, *static_cast<float*>(at), where, v); break;
      case FieldKind::Vec2: {
        const Vec2 p = *static_cast<Vec2*>(at);
        for (float c : {p.x, p.y}) inRange(f, c, where, v);
        break;
      }
      case FieldKind::Vec3: {
        const Vec3 p = *static_cast<Vec3*>(at);
        for (float c : {p.x, p.y, p.z}) inRange(f, c, where, v);
        break;
      }
      case FieldKind::Color: {
        const Color p = *static_cast<Color*>(at);
        for (float c : {p.r, p.g, p.b, p.a}) inRange(f, c, where, v);
        break;
      }
      default: break;
    }
  }

  void setNumberless(const FieldInfo& f, void* at, const json& v, const std::string& where) {
    switch (f.kind) {
      case FieldKind::Bool:
        if (!v.is_boolean()) expect(where, "true or false", v);
        *static_cast<bool*>(at) = v.get<bool>();
        break;
      case FieldKind::Int:
        if (!v.is_number_integer()) expect(where, "an integer", v);
        *static_cast<int*>(at) = checkedInt(v, where);
        break;
      case FieldKind::Float:
        if (!v.is_number()) expect(where, "a number", v);
        *static_cast<float*>(at) = checkedFloat(v, where);
        break;
      case FieldKind::String:
        if (!v.is_string()) expect(where, "a text", v);
        *static_cast<std::string*>(at) = v.get<std::string>();
        break;
      case FieldKind::Vec2:
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) expect(where, "[x, y]", v);
        *static_cast<Vec2*>(at) = {checkedFloat(v[0], where), checkedFloat(v[1], where)};
        break;
      case FieldKind::Vec3: *static_cast<Vec3*>(at) = vec3(v, where, "value"); break;
      case FieldKind::Color: {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) expect(where, "[r, g, b] or [r, g, b, a]", v);
        for (const auto& e : v)
          if (!e.is_number()) expect(where, "[r, g, b] or [r, g, b, a]", v);
        *static_cast<Color*>(at) = {checkedFloat(v[0], where), checkedFloat(v[1], where), checkedFloat(v[2], where),
                                    v.size() == 4 ? checkedFloat(v[3], where) : 1.0f};
        break;
      }
      case FieldKind::Key: {
        if (!v.is_string()) expect(where, "a key name", v);
        auto key = keyFromName(v.get<std::string>());
        if (!key) fail(where + ": unknown key '" + briefText(v.get<std::string>()) + "'");
        *static_cast<Key*>(at) = *key;
        break;
      }
      case FieldKind::Curve: {
        const json& keys = v.is_object() && v.contains("keys") ? v["keys"] : v;
        if (!keys.is_array()) expect(where, "a list of keys [time, value, inTangent, outTangent]", v);
        std::vector<Curve::Key> out;
        for (const auto& k : keys) {
          if (!k.is_array() || k.size() < 2 || k.size() > 4) expect(where, "keys [time, value, inTangent, outTangent]", k);
          for (const auto& e : k)
            if (!e.is_number()) expect(where, "numbers in each key", k);
          // Keys out of order would be sorted silently into another curve than the one written.
          const float time = checkedFloat(k[0], where);
          if (!out.empty() && time <= out.back().time)
            fail(where + ": key " + std::to_string(out.size()) + " at " + describeJson(k[0]) +
                 " is not after the key before it: keys go in ascending time order");
          out.push_back({time, checkedFloat(k[1], where), k.size() > 2 ? checkedFloat(k[2], where) : 0.0f,
                         k.size() > 3 ? checkedFloat(k[3], where) : 0.0f});
        }
        *static_cast<Curve*>(at) = Curve(std::move(out));
        break;
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        static_cast<RefBase*>(at)->assignUnchecked(resolveRef(f, v, where));
        break;
      case FieldKind::Binding: *static_cast<Binding*>(at) = resolveBinding(v, where); break;
    }
  }

  Object* resolvePath(std::string_view path) const {
    if (live_) return world_.find(path);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Object* r : roots_) {
      if (r->name() != rootName) continue;
      if (slash == std::string_view::npos) return r;
      if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
  }

  Component* resolveComponent(std::string_view objectPath, std::string_view cls, const std::string& where) const {
    Object* o = resolvePath(objectPath);
    if (!o) fail(where + ": reference '" + briefText(objectPath) + "' names no object in " + file_);
    const ClassInfo* info = world_.registry().find(cls);
    if (!info) fail(where + ": unknown component class '" + briefText(cls) + "'");
    for (const auto& c : o->components())
      if (info->isInstance(c.get())) return c.get();
    fail(where + ": object '" + briefText(objectPath) + "' has no " + std::string(cls));
  }

  EngineObject* resolveRef(const FieldInfo& f, const json& v, const std::string& where) {
    // A written null sets the reference to none, so an include can clear what its template had.
    if (v.is_null()) return nullptr;
    if (v.is_object() && v.contains("template") && v.size() == 1 && v["template"].is_string()) {
      const std::string name = v["template"].get<std::string>();
      std::string fault;
      Object* t = templateFor(name, &fault);
      if (!t) fail(where + ": " + templateMissing(name, fault));
      // This is the object loadTemplate gave, not a clone as in build, and it does not join
      // roots_.
      if (f.kind == FieldKind::ObjectRef) return t;
      // A component field takes the template's component of its type: a shared
      // asset (wing curves) or the part of a template that is spawned (a store).
      for (const auto& k : t->components())
        if (f.accepts(k.get())) return k.get();
      fail(where + ": template '" + briefText(name) + "' has no component of the field's type");
    }
    if (!v.is_string()) expect(where, "an object path, \"path#Class\" or {\"template\": name}", v);
    std::string s = v.get<std::string>();
    size_t hash = s.find('#');
    std::string_view path = std::string_view(s).substr(0, hash);
    if (f.kind == FieldKind::ObjectRef) {
      if (hash != std::string::npos) fail(where + ": expects an object, got the component '" + briefText(s) + "'");
      Object* o = resolvePath(path);
      if (!o) fail(where + ": reference '" + briefText(s) + "' names no object in " + file_);
      return o;
    }
    Component* c = nullptr;
    if (hash != std::string::npos) {
      c = resolveComponent(path, std::string_view(s).substr(hash + 1), where);
    } else {
      Object* o = resolvePath(path);
      if (!o) fail(where + ": reference '" + briefText(s) + "' names no object in " + file_);
      // With no class given, the field's own type chooses: the first component it accepts.
      for (const auto& k : o->components())
        if (f.accepts(k.get())) {
          c = k.get();
          break;
        }
      if (!c) fail(where + ": object '" + briefText(s) + "' has no component of the field's type");
    }
    // Matters for path#Class, where the file names the class and may pick one the field cannot
    // hold.
    if (!f.accepts(c)) fail(where + ": '" + briefText(s) + "' is not of the field's type");
    return c;
  }

  Binding resolveBinding(const json& v, const std::string& where) {
    if (!v.is_string()) expect(where, "\"path#Class.operation\"", v);
    std::string s = v.get<std::string>();
    size_t hash = s.find('#');
    // The first '#' and the last '.' split the text. In Door#Lift.open they are at 4 and 9, so the
    // path is Door, the class is the 4 characters from 5, Lift, and the operation is open.
    // Searching from the end lets object names before the '#' hold dots of their own.
    size_t dot = s.rfind('.');
    if (hash == std::string::npos || dot == std::string::npos || dot < hash)
      fail(where + ": binding '" + briefText(s) + "' must read \"path#Class.operation\"");
    std::string_view sv(s);
    Component* c = resolveComponent(sv.substr(0, hash), sv.substr(hash + 1, dot - hash - 1), where);
    const OperationInfo* op = c->classInfo()->operation(sv.substr(dot + 1), 0);
    if (!op) fail(where + ": " + c->classInfo()->name + " has no operation '" + briefText(sv.substr(dot + 1)) + "'");
    if (op->arity != 0) fail(where + ": operation '" + op->name + "' takes arguments and cannot be bound to a control");
    Binding b;
    b.target = Ref<Component>(c);
    b.operation = op;
    return b;
  }

  World& world_;
  std::string file_;
  std::vector<Object*> roots_;
  std::vector<PendingFields> pending_;
  std::unordered_set<const Component*> claimed_;  // components that fields of this file already fill
  bool live_ = false;
};

}  // namespace

json readSceneFile(const std::filesystem::path& file) {
  std::optional<std::string> text = readFileText(file);
  if (!text) throw std::runtime_error(file.string() + ": cannot open the file");
  return parseSceneText(*text, file.string());
}

json parseSceneText(std::string_view text, const std::string& file) {
  json doc;
  std::string error;
  if (!parseBoundedJson(text, &doc, &error)) throw std::runtime_error(file + ": " + error);
  return doc;
}

std::vector<Object*> buildSceneObjects(World& world, const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("objects")) throw std::runtime_error(file + ": a scene needs a list 'objects'");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") throw std::runtime_error(file + ": unknown key '" + briefText(it.key()) + "'");
  Builder b(world, file);
  return b.buildAll(doc["objects"]);
}

Object& loadTemplateFile(World& world, const std::filesystem::path& file) {
  json list = json::array();
  list.push_back(readSceneFile(file));
  Builder b(world, file.string());
  return *b.buildAll(list).front();
}

std::string setLiveField(World& world, Component& component, const FieldInfo& field, const json& value,
                         const std::string& where) {
  const ClassInfo* info = component.classInfo();
  if (!info) return where + ": the component has no registered class";
  // The value before the edit, kept in a spare component of the class: a refused edit
  // puts it back exactly, references to templates included.
  std::unique_ptr<Component> before = info->create();
  field.copy(*before, component);
  try {
    Builder b(world, "the running scene", Builder::LiveEdit{});
    b.setLiveField(component, field, value, where + ": " + info->name + ": " + field.name);
    if (info->check)
      if (std::string fault = info->check(component); !fault.empty())
        throw std::runtime_error(where + ": " + info->name + ": " + fault);
  } catch (const std::exception& e) {
    field.copy(component, *before);
    return e.what();
  }
  return {};
}

}  // namespace ovr
