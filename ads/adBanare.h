// adBanare: the scene banner, requested on the first frame with its five events
// logged; it shows itself once loaded and goes with the scene.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/component.h"

namespace ovr {

class adBanare : public Component {
 public:
  void onFirstFrame() override;

  std::unique_ptr<BannerAd> bannerView;
};

}  // namespace ovr
