// The simulated service's own adverts: cars and guns of the game's shop, drawn
// flat in their shop colours with a line of text, so a banner or a card reads
// as an advert. The unit's identifier stays in the log and the state: a player
// never sees it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "backends/ads/simulated_ad_service.h"
#include "platform/math.h"

namespace ovr {

namespace render {
class Renderer;
}

struct HouseAdvert {
  enum class Look : uint8_t { Car, Gun };
  Look look = Look::Car;
  Color body, trim;
  int barrels = 1;  // a gun's
  bool spoiler = false;  // a car's
  std::string_view line;
};

// The advert a unit shows for its n-th showing: each unit starts at a different
// one and moves on with every showing.
const HouseAdvert& houseAdvertFor(std::string_view unitId, unsigned showing);
size_t houseAdvertCount();

// One banner an edge: where two placements ask for the same edge, the first
// asked keeps it. [0] is the top edge's, [1] the bottom's; null for none.
std::array<const ShownBanner*, 2> bannerPerEdge(const std::vector<ShownBanner>& shown);

// Draws the advert's picture into the box (pixels, origin top-left, y down).
void drawHouseAdvertPicture(render::Renderer& r, const HouseAdvert& advert, float x, float y, float width,
                            float height);

}  // namespace ovr
