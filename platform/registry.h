// The one registry of designer-visible names: component classes with their
// fields and public operations, and the game's globals. It serves the scene
// loader, button bindings, the runner's `call` and `set`, and the state dump.
//
//   registry.add<buttenFier>("buttenFier")
//       .field("FireButte1n", &buttenFier::FireButte1n)
//       .op("fierStar", &buttenFier::fierStar);
//   registry.global("buttenFier.FireButten", &buttenFier::FireButten, false);
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/curve.h"
#include "platform/inline_function.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr {

struct OperationInfo;

// A button binding: a public operation of a component, as a scene file names it.
struct Binding {
  Ref<Component> target;
  const OperationInfo* operation = nullptr;
  void invoke() const;
};

enum class FieldKind : uint8_t { Bool, Int, Float, String, Vec2, Vec3, Color, Key, Curve, ObjectRef, ComponentRef, Binding };


// The values a numeric field takes (each component of a vector or a colour), kept in
// the registry beside the field and checked wherever a scene or template sets it.
struct FieldRange {
  double lo = -3.4028234663852886e38;
  double hi = 3.4028234663852886e38;
  bool loOpen = false;   // lo itself is out: a size or a radius above 0
  bool nonZero = false;  // 0 is out: a scale
  bool set = false;      // the field was given its range

  constexpr bool admits(double v) const {
    return (loOpen ? v > lo : v >= lo) && v <= hi && !(nonZero && v == 0);
  }
  // "above 0", "0 to 1", "at least 0", "any number but 0", "any number".
  std::string describe() const;
};

namespace ranges {
constexpr FieldRange between(double lo, double hi) { return {lo, hi, false, false, true}; }
constexpr FieldRange atLeast(double lo) { return {lo, 3.4028234663852886e38, false, false, true}; }
// Any finite number the field's type holds: positions, offsets, angles, signed rates.
inline constexpr FieldRange any{-3.4028234663852886e38, 3.4028234663852886e38, false, false, true};
// Sizes, radii, lengths, periods: nothing of no size.
inline constexpr FieldRange positive{0, 3.4028234663852886e38, true, false, true};
// Amounts, speeds, intensities, counts, times: none below nothing.
inline constexpr FieldRange nonNegative = atLeast(0);
// Fractions, volumes, colour channels.
inline constexpr FieldRange unit = between(0, 1);
// A scale: a sign flips, nothing flattens to no size.
inline constexpr FieldRange nonZero{-3.4028234663852886e38, 3.4028234663852886e38, false, true, true};
}  // namespace ranges

struct FieldInfo {
  std::string name;
  // Int, Float, Vec2, Vec3 and Color fields (and lists of them): the values they take.
  FieldRange range;
  FieldKind kind = FieldKind::Int;
  bool isList = false;
  // For component references: whether a component has the field's type.
  bool (*accepts)(const Component*) = nullptr;
  // The field (or the list) inside a component.
  InlineFunction<void*(Component&)> address;
  InlineFunction<void(Component& to, const Component& from)> copy;
  // Lists only: element access over the list's address.
  InlineFunction<size_t(void*)> listSize;
  InlineFunction<void(void*, size_t)> listResize;
  InlineFunction<void*(void*, size_t)> listElement;
  // An output field: one the component writes as it plays, shown in the
  // runner's state beside the designer fields.
  bool output = false;
};

// A value a component works out rather than stores (a wheel's rpm), shown in
// the runner's state with the fields.
using ReadingValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color>;
using ReadingVisitor = std::function<void(std::string_view name, const ReadingValue& value)>;

struct ReadingInfo {
  std::string name;
  InlineFunction<ReadingValue(const Component&)> read;
};

struct OperationInfo {
  std::string name;
  size_t arity = 0;
  // Throws std::invalid_argument for arguments that do not parse.
  InlineFunction<void(Component&, std::span<const std::string>)> invoke;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  InlineFunction<std::unique_ptr<Component>()> create;
  // Makes a removed instance as new in the memory it has: the engine reuses
  // the components of removed copies of a template without allocating.
  void (*recreate)(Component&) = nullptr;
  bool (*isInstance)(const Component*) = nullptr;
  uint32_t steps = 0;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<ReadingInfo> readings;
  // Readings whose names the component itself holds (an animation
  // controller's parameters); empty for most classes.
  InlineFunction<void(const Component&, const ReadingVisitor&)> namedReadings;
  // What the scene loader refuses in a component whose fields are all set (a
  // designer's slip such as a car with too few wheels): the fault, naming the
  // field, or empty when there is none.
  InlineFunction<std::string(const Component&)> check;

  const FieldInfo* field(std::string_view fieldName) const {
    for (const auto& f : fields)
      if (f.name == fieldName) return &f;
    return nullptr;
  }
  const OperationInfo* operation(std::string_view opName) const {
    for (const auto& o : operations)
      if (o.name == opName) return &o;
    return nullptr;
  }
  // An operation may be registered once per number of arguments (Launch, Launch 20):
  // the one taking `arity`, else the first of that name.
  const OperationInfo* operation(std::string_view opName, size_t arity) const {
    for (const auto& o : operations)
      if (o.name == opName && o.arity == arity) return &o;
    return operation(opName);
  }
};

using GlobalValue = std::variant<bool, int, float, std::string>;

struct GlobalInfo {
  std::string name;  // qualified: "Cash.CashF"
  FieldKind kind = FieldKind::Int;
  void* address = nullptr;
  GlobalValue initial;  // what reset() restores; references reset to none
};

namespace detail {

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<List<T>> : std::true_type { using Element = T; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };

template <class M>
constexpr FieldKind kindOf() {
  if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
  else if constexpr (std::is_same_v<M, int>) return FieldKind::Int;
  else if constexpr (std::is_same_v<M, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
  else if constexpr (std::is_same_v<M, Vec2>) return FieldKind::Vec2;
  else if constexpr (std::is_same_v<M, Vec3>) return FieldKind::Vec3;
  else if constexpr (std::is_same_v<M, Color>) return FieldKind::Color;
  else if constexpr (std::is_same_v<M, Key>) return FieldKind::Key;
  else if constexpr (std::is_same_v<M, Curve>) return FieldKind::Curve;
  else if constexpr (std::is_same_v<M, Binding>) return FieldKind::Binding;
  else if constexpr (IsRef<M>::value) {
    if constexpr (std::is_same_v<typename IsRef<M>::Target, Object>) return FieldKind::ObjectRef;
    else return FieldKind::ComponentRef;
  } else static_assert(sizeof(M) == 0, "this field type cannot be set from a scene file");
}

template <class M>
bool acceptsTarget(const Component* c) {
  if constexpr (IsRef<M>::value) {
    using Target = typename IsRef<M>::Target;
    if constexpr (!std::is_same_v<Target, Object>) return dynamic_cast<const Target*>(c) != nullptr;
  }
  return false;
}

template <class A>
A parseArgument(const std::string& text) {
  if constexpr (std::is_same_v<A, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<A, bool>) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("'" + text + "' is not true or false");
  } else {
    A value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
      throw std::invalid_argument("'" + text.substr(0, 80) + "' is beyond the range of the argument");
    if (ec != std::errc{} || end != text.data() + text.size())
      throw std::invalid_argument("'" + text.substr(0, 80) + "' is not a number");
    if constexpr (std::is_floating_point_v<A>) {
      // from_chars reads "inf" and "nan"; no operation means those.
      if (!std::isfinite(value)) throw std::invalid_argument("'" + text.substr(0, 80) + "' is not a finite number");
    }
    return value;
  }
}

}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A field of T, or of a base of T that it shares with other classes.
  // A numeric field with the values it takes.
  template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>)
  ClassBuilder& field(std::string name, M C::*member, FieldRange range) {
    field(std::move(name), member);
    info_.fields.back().range = range;
    return *this;
  }

  template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>)
  ClassBuilder& field(std::string name, M C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    f.copy = [member](Component& to, const Component& from) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    if constexpr (detail::IsList<M>::value) {
      using E = typename detail::IsList<M>::Element;
      f.kind = detail::kindOf<E>();
      f.isList = true;
      f.accepts = &detail::acceptsTarget<E>;
      f.listSize = [](void* list) { return static_cast<M*>(list)->size(); };
      f.listResize = [](void* list, size_t n) { static_cast<M*>(list)->resize(n); };
      f.listElement = [](void* list, size_t i) -> void* { return &static_cast<M*>(list)->at(i); };
    } else {
      f.kind = detail::kindOf<M>();
      f.accepts = &detail::acceptsTarget<M>;
    }
    // A colour's channels go from none to full whatever the field.
    if (f.kind == FieldKind::Color) f.range = ranges::unit;
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field the component writes as it plays; scene files may still set its
  // starting value.
  template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>)
  ClassBuilder& output(std::string name, M C::*member) {
    field(std::move(name), member);
    info_.fields.back().output = true;
    return *this;
  }
  template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>)
  ClassBuilder& output(std::string name, M C::*member, FieldRange range) {
    output(std::move(name), member);
    info_.fields.back().range = range;
    return *this;
  }
  // A value read through a const getter of T or of a base of T.
  template <class R, class C>
    requires std::is_base_of_v<C, T>
  ClassBuilder& output(std::string name, R (C::*getter)() const) {
    info_.readings.push_back({std::move(name), [getter](const Component& c) -> ReadingValue {
                                return (static_cast<const T&>(c).*getter)();
                              }});
    return *this;
  }
  ClassBuilder& outputs(void (*each)(const T&, const ReadingVisitor&)) {
    info_.namedReadings = [each](const Component& c, const ReadingVisitor& visit) {
      each(static_cast<const T&>(c), visit);
    };
    return *this;
  }

  // A rule the loaded fields must keep; `fn` returns the fault ("field 'wc': ...") or "".
  ClassBuilder& check(std::string (*fn)(const T&)) {
    info_.check = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
    return *this;
  }

  ClassBuilder& op(std::string name, void (T::*fn)()) {
    info_.operations.push_back(
        {std::move(name), 0, [fn](Component& c, std::span<const std::string>) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class A>
  ClassBuilder& op(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back({std::move(name), 1, [fn](Component& c, std::span<const std::string> args) {
                                  (static_cast<T&>(c).*fn)(detail::parseArgument<Arg>(args[0]));
                                }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

class Registry {
 public:
  template <class T>
  ClassBuilder<T> add(std::string name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    info->recreate = [](Component& c) {
      T& t = static_cast<T&>(c);
      t.~T();
      ::new (static_cast<void*>(&t)) T();
    };
    info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info->steps = stepsOf<T>();
    ClassInfo& ref = *info;
    byName_[name] = info.get();
    byType_[typeid(T)] = info.get();
    classes_.push_back(std::move(info));
    return ClassBuilder<T>(ref);
  }
  const ClassInfo* find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
  }
  const ClassInfo* find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
  }
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

  // A global with its value in a fresh process, which resetGlobals() restores.
  template <class M>
  void global(std::string name, M* address, M initial) {
    GlobalInfo g;
    g.name = std::move(name);
    g.kind = detail::kindOf<M>();
    g.address = address;
    g.initial = std::move(initial);
    globals_.push_back(std::move(g));
  }
  // A reference global: none in a fresh process.
  template <class T>
  void global(std::string name, Ref<T>* address) {
    GlobalInfo g;
    g.name = std::move(name);
    g.kind = detail::kindOf<Ref<T>>();
    g.address = address;
    globals_.push_back(std::move(g));
  }
  const std::vector<GlobalInfo>& globals() const { return globals_; }
  const GlobalInfo* findGlobal(std::string_view name) const {
    for (const auto& g : globals_)
      if (g.name == name) return &g;
    return nullptr;
  }
  // Every global back to its value of a fresh process (for tests in one process).
  void resetGlobals() const;

 private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, const ClassInfo*> byName_;
  std::unordered_map<std::type_index, const ClassInfo*> byType_;
  std::vector<GlobalInfo> globals_;
};

}  // namespace ovr
