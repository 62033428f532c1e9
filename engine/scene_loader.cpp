#include "engine/scene_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/access.h"
#include "engine/world.h"

namespace ovr {

using nlohmann::json;

namespace {

struct PendingFields {
  Component* component;
  const json* fields;
  std::string where;  // "file: path: Class"
  bool listed;        // from a list of components, whose entries name their class in "type"
};

class Builder {
 public:
  Builder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  std::vector<Object*> buildAll(const json& objects) {
    try {
      if (!objects.is_array()) fail(file_ + ": 'objects' must be a list of objects");
      for (const json& j : objects) roots_.push_back(&build(j, nullptr, ""));
      applyFields();
      for (Object* r : roots_) checkDesigns(*r, r->name());
      return roots_;
    } catch (...) {
      for (Object* r : roots_) world_.destroyDetached(*r);
      throw;
    }
  }

 private:
  [[noreturn]] static void fail(const std::string& message) { throw std::runtime_error(message); }

  Object& build(const json& j, Object* parent, const std::string& parentPath) {
    if (!j.is_object()) fail(file_ + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": an object must be a JSON object");
    std::string name = j.value("name", std::string());
    Object* o = nullptr;
    if (j.contains("template")) {
      const json& t = j["template"];
      if (!t.is_string()) fail(file_ + ": " + parentPath + ": 'template' must be a template name");
      Object* original = world_.templateObject(t.get<std::string>());
      if (!original) fail(file_ + ": " + join(parentPath, name) + ": " + templateMissing(t.get<std::string>()));
      o = &world_.cloneDetached(*original);
      if (!name.empty()) o->setName(name);
    } else {
      if (name.empty()) fail(file_ + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": an object needs a 'name'");
      o = &world_.newDetachedObject(name);
    }
    if (parent) o->transform().setParent(&parent->transform(), false);
    const std::string path = join(parentPath, o->name());
    const std::string where = file_ + ": " + path;

    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      if (key == "name" || key == "template") continue;
      if (key == "tag") {
        if (!v.is_string()) fail(where + ": 'tag' must be a text");
        o->setTag(v.get<std::string>());
      } else if (key == "layer") {
        if (!v.is_number_integer()) fail(where + ": 'layer' must be an integer");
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
        fail(where + ": unknown key '" + key + "'");
      }
    }
    return *o;
  }

  // A template that is not there, or whose file was refused (with the file's own fault).
  std::string templateMissing(const std::string& name) const {
    std::string fault = world_.templateFault(name);
    if (fault.empty()) return "unknown template '" + name + "'";
    return "template '" + name + "' refused: " + fault;
  }

  // Every component's own rules, once its fields are set, before anything comes alive.
  void checkDesigns(const Object& o, const std::string& path) {
    for (const auto& c : o.components()) {
      const ClassInfo* info = c->classInfo();
      if (!info || !info->check) continue;
      if (std::string fault = info->check(*c); !fault.empty())
        fail(file_ + ": " + path + ": " + info->name + ": " + fault);
    }
    for (const Transform* child : o.transform().children()) checkDesigns(child->object(), join(path, child->object().name()));
  }

  static std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
  }

  static Vec3 vec3(const json& v, const std::string& where, const char* what) {
    if (v.is_number()) {
      float s = v.get<float>();
      return {s, s, s};
    }
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      fail(where + ": '" + what + "' must be [x, y, z], got " + v.dump());
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

  void readTransform(Object& o, const json& v, const std::string& where) {
    if (!v.is_object()) fail(where + ": 'transform' must be an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it.key() == "position")
        o.transform().setLocalPosition(vec3(it.value(), where, "position"));
      else if (it.key() == "rotation")
        o.transform().setLocalRotation(Quat::euler(vec3(it.value(), where, "rotation")));
      else if (it.key() == "scale")
        o.transform().setLocalScale(vec3(it.value(), where, "scale"));
      else
        fail(where + ": transform: unknown key '" + it.key() + "'");
    }
  }

  void readComponents(Object& o, const json& v, const std::string& where) {
    auto add = [&](const std::string& cls, const json& fields, bool listed) {
      const ClassInfo* info = world_.registry().find(cls);
      if (!info) fail(where + ": unknown component class '" + cls + "'");
      if (!fields.is_object()) fail(where + ": " + cls + ": fields must be an object");
      Component* c = nullptr;
      // On a template instance, fields override the template's own component of that class.
      for (const auto& existing : o.components())
        if (existing->classInfo() == info && !claimed(existing.get())) c = existing.get();
      if (!c) c = world_.addDetachedComponent(o, *info);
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

  bool claimed(const Component* c) const {
    for (const auto& p : pending_)
      if (p.component == c) return true;
    return false;
  }

  void applyFields() {
    for (const PendingFields& p : pending_) {
      const ClassInfo& info = *p.component->classInfo();
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        if (p.listed && it.key() == "type") continue;
        if (it.key() == "enabled") {
          if (!it.value().is_boolean()) fail(p.where + ": 'enabled' must be true or false");
          p.component->setEnabled(it.value().get<bool>());
          continue;
        }
        const FieldInfo* f = info.field(it.key());
        if (!f) fail(p.where + ": unknown field '" + it.key() + "'");
        setField(*p.component, *f, it.value(), p.where + ": " + f->name);
      }
    }
  }

  void setField(Component& c, const FieldInfo& f, const json& v, const std::string& where) {
    void* at = f.address(c);
    if (!f.isList) return setValue(f, at, v, where);
    if (!v.is_array()) fail(where + ": expects a list, got " + v.dump());
    f.listResize(at, v.size());
    for (size_t i = 0; i < v.size(); ++i) setValue(f, f.listElement(at, i), v[i], where + "[" + std::to_string(i) + "]");
  }

  [[noreturn]] static void expect(const std::string& where, const char* what, const json& v) {
    fail(where + ": expects " + what + ", got " + v.dump());
  }

  void setValue(const FieldInfo& f, void* at, const json& v, const std::string& where) {
    switch (f.kind) {
      case FieldKind::Bool:
        if (!v.is_boolean()) expect(where, "true or false", v);
        *static_cast<bool*>(at) = v.get<bool>();
        break;
      case FieldKind::Int:
        if (!v.is_number_integer()) expect(where, "an integer", v);
        *static_cast<int*>(at) = v.get<int>();
        break;
      case FieldKind::Float:
        if (!v.is_number()) expect(where, "a number", v);
        *static_cast<float*>(at) = v.get<float>();
        break;
      case FieldKind::String:
        if (!v.is_string()) expect(where, "a text", v);
        *static_cast<std::string*>(at) = v.get<std::string>();
        break;
      case FieldKind::Vec2:
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) expect(where, "[x, y]", v);
        *static_cast<Vec2*>(at) = {v[0].get<float>(), v[1].get<float>()};
        break;
      case FieldKind::Vec3: *static_cast<Vec3*>(at) = vec3(v, where, "value"); break;
      case FieldKind::Color: {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) expect(where, "[r, g, b] or [r, g, b, a]", v);
        for (const auto& e : v)
          if (!e.is_number()) expect(where, "[r, g, b] or [r, g, b, a]", v);
        *static_cast<Color*>(at) = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                    v.size() == 4 ? v[3].get<float>() : 1.0f};
        break;
      }
      case FieldKind::Key: {
        if (!v.is_string()) expect(where, "a key name", v);
        auto key = keyFromName(v.get<std::string>());
        if (!key) fail(where + ": unknown key '" + v.get<std::string>() + "'");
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
          if (!out.empty() && k[0].get<float>() <= out.back().time)
            fail(where + ": key " + std::to_string(out.size()) + " at " + k[0].dump() +
                 " is not after the key before it: keys go in ascending time order");
          out.push_back({k[0].get<float>(), k[1].get<float>(), k.size() > 2 ? k[2].get<float>() : 0.0f,
                         k.size() > 3 ? k[3].get<float>() : 0.0f});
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
    if (!o) fail(where + ": reference '" + std::string(objectPath) + "' names no object in " + file_);
    const ClassInfo* info = world_.registry().find(cls);
    if (!info) fail(where + ": unknown component class '" + std::string(cls) + "'");
    for (const auto& c : o->components())
      if (info->isInstance(c.get())) return c.get();
    fail(where + ": object '" + std::string(objectPath) + "' has no " + std::string(cls));
  }

  EngineObject* resolveRef(const FieldInfo& f, const json& v, const std::string& where) {
    if (v.is_null()) return nullptr;
    if (v.is_object() && v.contains("template") && v.size() == 1 && v["template"].is_string()) {
      const std::string name = v["template"].get<std::string>();
      Object* t = world_.templateObject(name);
      if (!t) fail(where + ": " + templateMissing(name));
      if (f.kind == FieldKind::ObjectRef) return t;
      // A component field takes the template's component of its type: a shared
      // asset (wing curves) or the part of a template that is spawned (a store).
      for (const auto& k : t->components())
        if (f.accepts(k.get())) return k.get();
      fail(where + ": template '" + name + "' has no component of the field's type");
    }
    if (!v.is_string()) expect(where, "an object path, \"path#Class\" or {\"template\": name}", v);
    std::string s = v.get<std::string>();
    size_t hash = s.find('#');
    std::string_view path = std::string_view(s).substr(0, hash);
    if (f.kind == FieldKind::ObjectRef) {
      if (hash != std::string::npos) fail(where + ": expects an object, got the component '" + s + "'");
      Object* o = resolvePath(path);
      if (!o) fail(where + ": reference '" + s + "' names no object in " + file_);
      return o;
    }
    Component* c = nullptr;
    if (hash != std::string::npos) {
      c = resolveComponent(path, std::string_view(s).substr(hash + 1), where);
    } else {
      Object* o = resolvePath(path);
      if (!o) fail(where + ": reference '" + s + "' names no object in " + file_);
      for (const auto& k : o->components())
        if (f.accepts(k.get())) {
          c = k.get();
          break;
        }
      if (!c) fail(where + ": object '" + s + "' has no component of the field's type");
    }
    if (!f.accepts(c)) fail(where + ": '" + s + "' is not of the field's type");
    return c;
  }

  Binding resolveBinding(const json& v, const std::string& where) {
    if (!v.is_string()) expect(where, "\"path#Class.operation\"", v);
    std::string s = v.get<std::string>();
    size_t hash = s.find('#');
    size_t dot = s.rfind('.');
    if (hash == std::string::npos || dot == std::string::npos || dot < hash)
      fail(where + ": binding '" + s + "' must read \"path#Class.operation\"");
    std::string_view sv(s);
    Component* c = resolveComponent(sv.substr(0, hash), sv.substr(hash + 1, dot - hash - 1), where);
    const OperationInfo* op = c->classInfo()->operation(sv.substr(dot + 1), 0);
    if (!op) fail(where + ": " + c->classInfo()->name + " has no operation '" + std::string(sv.substr(dot + 1)) + "'");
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
};

}  // namespace

json readSceneFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open the file");
  try {
    return json::parse(in);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

std::vector<Object*> buildSceneObjects(World& world, const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("objects")) throw std::runtime_error(file + ": a scene needs a list 'objects'");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") throw std::runtime_error(file + ": unknown key '" + it.key() + "'");
  Builder b(world, file);
  return b.buildAll(doc["objects"]);
}

Object& loadTemplateFile(World& world, const std::filesystem::path& file) {
  json doc = readSceneFile(file);
  Builder b(world, file.string());
  json list = json::array({doc});
  return *b.buildAll(list).front();
}

}  // namespace ovr
