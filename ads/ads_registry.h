#pragma once

namespace ovr {
class Registry;
// The advert components: keepers, banners, the menu interstitial's users and the rewarded advert.
void registerAds(Registry& registry);
}  // namespace ovr
