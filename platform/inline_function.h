// A callable held in place: a plain function, or a lambda whose captures are a few
// trivially copyable words (a member pointer, a function pointer), stored inside the
// object beside one call thunk. The registry keeps thousands of these, one per field,
// operation and class; as std::function each was a heap-free but polymorphic wrapper
// with a virtual table and the type information of its lambda, whose mangled names
// alone were more than half a megabyte of the browser build's download.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace ovr {

template <class Signature>
class InlineFunction;

template <class R, class... Args>
class InlineFunction<R(Args...)> {
 public:
  // Room for two pointers: a member function pointer is two words in the Itanium ABI.
  static constexpr std::size_t kCapacity = 2 * sizeof(void*);

  InlineFunction() = default;

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> && std::is_trivially_copyable_v<F> &&
             std::is_trivially_destructible_v<F> && sizeof(F) <= kCapacity &&
             alignof(F) <= alignof(std::max_align_t) && std::is_invocable_r_v<R, const F&, Args...>)
  InlineFunction(F f) : call_(&invoke<F>) {  // NOLINT: converts like std::function
    ::new (static_cast<void*>(storage_)) F(f);
  }

  R operator()(Args... args) const { return call_(storage_, std::forward<Args>(args)...); }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  template <class F>
  static R invoke(const void* storage, Args... args) {
    return (*std::launder(static_cast<const F*>(storage)))(std::forward<Args>(args)...);
  }

  alignas(std::max_align_t) unsigned char storage_[kCapacity] = {};
  R (*call_)(const void*, Args...) = nullptr;
};

}  // namespace ovr
