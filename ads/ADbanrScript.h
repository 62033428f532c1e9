// ADbanrScript: the banner and interstitial keeper; its global comes first, its behaviour with the adverts.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class ADbanrScript : public Component {
 public:
  // The one keeper that survives scene changes; none until the first comes alive.
  static ADbanrScript* Instance() { return instance.get(); }
  static void Instance(ADbanrScript* keeper) { instance = keeper; }
  static inline Ref<ADbanrScript> instance{};
};

}  // namespace ovr
