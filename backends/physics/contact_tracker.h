// Turns Bullet's contact manifolds into begin / end and enter / stay / exit
// events by comparing the set of touching pairs with the previous step's.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/physics/physics_types.h"

class btDispatcher;
class btPersistentManifold;

namespace ovr::physics {

struct ColliderRecord;

// A manifold point this close (metres, negative is penetration) counts as touching.
inline constexpr float kTouchDistance = 0.01f;
// Triggers report only a real overlap.
inline constexpr float kOverlapDistance = 0.0f;

class ContactTracker {
 public:
  // A packed crowd's touches fit from the start: a step never grows the lists.
  ContactTracker() {
    current_.reserve(kTouchesAhead);
    previous_.reserve(kTouchesAhead);
    next_.reserve(kTouchesAhead);
  }
  static constexpr size_t kTouchesAhead = 4096;
  // Call once per step, after collision detection. Appends to `out`. A pair seen
  // last step and missing now (separated, switched off or destroyed) ends now.
  void gather(const btDispatcher& dispatcher, const std::vector<ColliderRecord>& colliders, StepEvents& out);
  size_t touchingPairs() const { return previous_.size(); }

 private:
  // Pair keys are (slot << 32 | generation), so a reused slot is a new pair.
  struct Touch {
    uint64_t a, b;
    const btPersistentManifold* manifold;
    bool swapped;  // the manifold's body 0 is our b
    bool trigger;
  };
  struct Tracked {
    uint64_t a, b;
    uint64_t userA, userB;
    bool trigger;
    bool aIsTrigger;
  };

  void emitBegin(size_t first, size_t last, const Tracked& pair, StepEvents& out) const;
  static void emitEnd(const Tracked& pair, StepEvents& out);

  std::vector<Touch> current_;
  std::vector<Tracked> previous_;
  std::vector<Tracked> next_;
};

}  // namespace ovr::physics
