/*
 * Steps the routines and timers of components and turns what they throw into log lines.
 * runRoutinesAndTimers first resumes the due routines, then calls the due timer actions, walking
 * only the entries that were there when each walk began. Stopping or cancelling just marks an
 * entry, with an empty routine or a cleared owner, and a sweep after each walk erases it, so
 * entries do not shift while component code runs. A throw ends a routine, but a repeating timer
 * carries on.
 */
#include <algorithm>

#include "engine/access.h"
#include "engine/world.h"

namespace ovr {

void World::resumeRoutine(PendingRoutine& r) {
  Component* owner = r.owner.get();
  try {
    r.routine.resume();
  } catch (...) {
    reportFault(*owner, std::current_exception());
    r.routine = Routine{};  // a routine that faulted ends
    return;
  }
  float wait = r.routine.waitSeconds();
  // With now_ at 10 and a wait of 0.5 the routine is due at 10.5. Without a positive wait the time
  // is 0, so the next pass resumes it.
  r.resumeAt = wait > 0 ? now_ + wait : 0;
}

void World::startRoutine(Component& owner, Routine routine) {
  PendingRoutine r{Ref<Component>(&owner), std::move(routine), 0};
  resumeRoutine(r);
  // The first step has already run here, so a routine that ended or threw in it is never stored.
  if (!r.routine.done()) routines_.push_back(std::move(r));
}

void World::stopRoutines(Component& owner) {
  for (auto& r : routines_)
    if (r.owner.get() == &owner) r.routine = Routine{};
}

void World::repeat(Component& owner, float firstDelay, float period, std::function<void()> action) {
  timers_.push_back({Ref<Component>(&owner), now_ + std::max(firstDelay, 0.0f), period, std::move(action)});
}

void World::cancelRepeats(Component& owner) {
  for (auto& t : timers_)
    if (t.owner.get() == &owner) t.owner.reset();
}

void World::runRoutinesAndTimers() {
  // Routines started during this pass run their first step at once and wait for the next frame.
  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount; ++i) {
    PendingRoutine& r = routines_[i];
    Component* owner = r.owner.get();
    // A routine whose owner is inactive is skipped but kept, and its resume time does not move, so
    // the wait runs on meanwhile.
    if (!owner || r.routine.done() || !owner->isActiveAndEnabled()) continue;
    // The small margin keeps rounding in the added times from delaying a step by a whole frame.
    if (r.resumeAt > now_ + 1e-5) continue;
    resumeRoutine(routines_[i]);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const PendingRoutine& r) { return !r.owner || r.routine.done(); }),
                  routines_.end());

  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    Component* owner = timers_[i].owner.get();
    if (!owner || !owner->isActiveAndEnabled() || timers_[i].next > now_ + 1e-5) continue;
    // The action may add timers; keep no reference into the vector across the call.
    std::function<void()> action = timers_[i].action;
    float period = timers_[i].period;
    // The next time is set before the call, so it holds even if the action throws. It counts from
    // the planned time, not from now_: due at 1.0 with period 0.5 and run at 1.2, the timer is
    // next due at 1.5. One that fell behind runs once per pass until it catches up.
    timers_[i].next = period > 0 ? timers_[i].next + period : now_;
    // Without a positive period the timer runs once: clearing its owner lets the sweep drop it.
    if (period <= 0) timers_[i].owner.reset();
    try {
      action();
    } catch (...) {
      reportFault(*owner, std::current_exception());
    }
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const RepeatingTimer& t) { return !t.owner; }),
                timers_.end());
}

namespace {

// The field of `c` whose address is `at`, or that holds `at` as one of its list elements.
std::string fieldAt(Component& c, const void* at, size_t* fieldIndex) {
  const ClassInfo* info = c.classInfo();
  if (!info) return "?";
  for (size_t i = 0; i < info->fields.size(); ++i) {
    const FieldInfo& f = info->fields[i];
    void* addr = f.address(c);
    *fieldIndex = i;
    if (addr == at) return f.name;
    if (f.isList)
      for (size_t k = 0, n = f.listSize(addr); k < n; ++k)
        if (f.listElement(addr, k) == at) return f.name + "[" + std::to_string(k) + "]";
  }
  *fieldIndex = 31;
  return "";
}

}  // namespace

// Rethrows the stored exception to sort it by type, and finds the field's name by comparing the
// address it carries with the component's fields. The index stays 31 when no field matches, so
// such faults share one index in the firstReport check that decides whether the line is logged.
void World::reportFault(Component& c, std::exception_ptr fault) {
  std::string where = sceneName_ + ": " + c.object().path() + ": " + (c.classInfo() ? c.classInfo()->name : "?") + ": ";
  size_t index = 31;
  std::string message;
  try {
    std::rethrow_exception(fault);
  } catch (const MissingReference& m) {
    std::string name = fieldAt(c, m.field, &index);
    message = name.empty() ? "a reference that is not set was used" : "field '" + name + "' is not set";
  } catch (const IndexOutOfRange& e) {
    std::string name = fieldAt(c, e.field, &index);
    message = "field '" + (name.empty() ? std::string("?") : name) + "' has no element " + std::to_string(e.index) +
              " (it has " + std::to_string(e.size) + ")";
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown failure";
  }
  if (ComponentAccess::firstReport(c, index)) log_.line("ERROR: " + where + message + "; step skipped");
}

}  // namespace ovr
