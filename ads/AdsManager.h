// AdsManager: the self-contained advert manager; its global comes first, its behaviour with the adverts.
#pragma once

#include "platform/engine.h"
#include "platform/ref.h"

namespace ovr {

class AdsManager : public Component {
 public:
  // The first manager found in the scene, remembered once found.
  static AdsManager* Instance(const Engine& engine) {
    if (!instance) instance = engine.findComponentOfType<AdsManager>();
    return instance.get();
  }
  static inline Ref<AdsManager> instance{};
};

}  // namespace ovr
