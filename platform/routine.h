// Resumable routines: a step that the engine resumes once per frame or after a
// wait in game seconds. Written as a C++ coroutine:
//
//   Routine Loader::loading() {
//     while (!load->done()) { ...; co_await NextFrame{}; }
//   }
//
// The engine runs the first step at once when the routine is started, and
// resumes it while its owner component is active; the routine ends with its
// owner.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace ovr {

class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0;  // 0: resume on the next frame
    std::exception_ptr error;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  float waitSeconds() const { return handle_ ? handle_.promise().waitSeconds : 0; }
  // Runs the routine up to its next wait; rethrows what the step threw.
  void resume() {
    if (done()) return;
    handle_.promise().waitSeconds = 0;
    handle_.resume();
    if (auto e = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(e);
  }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle) const noexcept {}
  void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: resume once s more seconds of game time have passed.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds > 0 ? seconds : 0; }
  void await_resume() const noexcept {}
};

}  // namespace ovr
