/*
 * Turns live components into JSON by walking the field and reading tables their classes
 * registered. componentState looks up each requested class, walks the world's components once for
 * it and passes the matching ones to oneComponent, which gathers pose, fields and readings. Field
 * values go through fieldValue, which picks a conversion by field kind, once per element for a
 * list.
 */
#include "engine/component_state.h"

#include "engine/world.h"
#include "platform/registry.h"

namespace ovr {

using nlohmann::json;

namespace {

// A braced list becomes a JSON object only if each element is a pair starting with a string, so
// these numbers give an array.
json vectorJson(Vec2 v) { return {v.x, v.y}; }
json vectorJson(Vec3 v) { return {v.x, v.y, v.z}; }
json colorJson(Color c) { return {c.r, c.g, c.b, c.a}; }

// The casts are unchecked: at must point to a value of exactly the type that kind stands for, or
// the read is undefined.
json elementValue(FieldKind kind, const void* at) {
  switch (kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(at);
    case FieldKind::Int: return *static_cast<const int*>(at);
    case FieldKind::Float: return *static_cast<const float*>(at);
    case FieldKind::String: return *static_cast<const std::string*>(at);
    case FieldKind::Vec2: return vectorJson(*static_cast<const Vec2*>(at));
    case FieldKind::Vec3: return vectorJson(*static_cast<const Vec3*>(at));
    case FieldKind::Color: return colorJson(*static_cast<const Color*>(at));
    case FieldKind::Key: return std::string(keyName(*static_cast<const Key*>(at)));
    case FieldKind::Curve: {
      json keys = json::array();
      for (const Curve::Key& k : static_cast<const Curve*>(at)->keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
      return keys;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: return referencePath(*static_cast<const RefBase*>(at));
    case FieldKind::Binding: {
      const auto& b = *static_cast<const Binding*>(at);
      Component* target = b.target.get();
      // A binding shows as path#Class.operation, and as null unless both its target and its
      // operation are set.
      if (!target || !b.operation) return nullptr;
      std::string className = target->classInfo() ? target->classInfo()->name : "?";
      return target->object().path() + "#" + className + "." + b.operation->name;
    }
  }
  return nullptr;
}

json readingJson(const ReadingValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3>) return vectorJson(v);
        else if constexpr (std::is_same_v<V, Color>) return colorJson(v);
        else return v;
      },
      value);
}

json oneComponent(Component& c, const ClassInfo& info) {
  Object& o = c.object();
  Vec3 p = o.transform().position();
  Vec3 r = o.transform().eulerAngles();
  json fields = json::object();
  for (const FieldInfo& f : info.fields) fields[f.name] = fieldValue(f, f.address(c));
  for (const ReadingInfo& reading : info.readings) fields[reading.name] = readingJson(reading.read(c));
  // These names are supplied by the callback and written last, so one equal to a field's name
  // replaces that field's value.
  if (info.namedReadings)
    info.namedReadings(c, [&](std::string_view name, const ReadingValue& v) { fields[std::string(name)] = readingJson(v); });
  return {{"path", o.path()}, {"position", vectorJson(p)}, {"rotation", vectorJson(r)}, {"fields", std::move(fields)}};
}

}  // namespace

json referencePath(const RefBase& reference) {
  EngineObject* t = reference.target();
  if (auto* o = dynamic_cast<Object*>(t)) return o->path();
  // A component is shown by its owner's path, so references to two components of one object look
  // the same.
  if (auto* c = dynamic_cast<Component*>(t)) return c->object().path();
  return nullptr;
}

json fieldValue(const FieldInfo& field, void* address) {
  if (!field.isList) return elementValue(field.kind, address);
  json items = json::array();
  for (size_t i = 0, n = field.listSize(address); i < n; ++i) items.push_back(elementValue(field.kind, field.listElement(address, i)));
  return items;
}

// The result points into classes, so it is valid only while that vector is unchanged.
const std::string* unknownComponentClass(const Registry& registry, const std::vector<std::string>& classes) {
  for (const std::string& name : classes)
    if (!registry.find(name)) return &name;
  return nullptr;
}

json componentState(World& world, const std::vector<std::string>& classes) {
  json out = json::object();
  for (const std::string& name : classes) {
    const ClassInfo* info = world.registry().find(name);
    json list = json::array();
    // An unknown class still gets its key in the result, with an empty array.
    if (info)
      world.forEachComponent([&](Component& c) {
        if (info->isInstance(&c)) list.push_back(oneComponent(c, *info));
        return true;
      });
    out[name] = std::move(list);
  }
  return out;
}

}  // namespace ovr
