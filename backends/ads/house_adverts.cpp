#include "backends/ads/house_adverts.h"

#include <functional>

#include "backends/render/renderer.h"

namespace ovr {
namespace {

constexpr Color kTyre{0.1f, 0.1f, 0.11f, 1}, kGlass{0.55f, 0.75f, 0.9f, 1}, kMetal{0.25f, 0.26f, 0.28f, 1},
    kHub{0.7f, 0.7f, 0.72f, 1};

// Our own shop's stock, in the colours the shop paints it.
const HouseAdvert kAdverts[] = {
    {HouseAdvert::Look::Car, {0.2f, 0.35f, 0.7f, 1}, {0.12f, 0.2f, 0.4f, 1}, 1, false,
     "The blue runner: free to drive, ready today"},
    {HouseAdvert::Look::Gun, {0.3f, 0.3f, 0.32f, 1}, {0.85f, 0.6f, 0.15f, 1}, 2, false,
     "Twin barrels for the long nights. In the shop"},
    {HouseAdvert::Look::Car, {0.75f, 0.15f, 0.1f, 1}, {0.4f, 0.08f, 0.05f, 1}, 1, true,
     "The red racer: a spoiler and a heavier push"},
    {HouseAdvert::Look::Gun, {0.2f, 0.22f, 0.2f, 1}, {0.6f, 0.15f, 0.1f, 1}, 1, false,
     "One heavy barrel, one clean shot. Upgrade now"},
    {HouseAdvert::Look::Car, {0.15f, 0.55f, 0.25f, 1}, {0.08f, 0.3f, 0.12f, 1}, 1, false,
     "The green hauler takes the hits. Garage open"},
    {HouseAdvert::Look::Gun, {0.35f, 0.3f, 0.25f, 1}, {0.9f, 0.75f, 0.1f, 1}, 2, false,
     "Four barrels, no waiting: the gold gun is in"},
};

void drawCar(render::Renderer& r, const HouseAdvert& a, float x, float y, float w, float h) {
  // Side on, facing right: body, cabin and glass, two wheels, a spoiler on the racers.
  r.drawRect(x + 0.04f * w, y + 0.42f * h, 0.92f * w, 0.3f * h, a.body);
  r.drawRect(x + 0.28f * w, y + 0.16f * h, 0.44f * w, 0.28f * h, a.body);
  r.drawRect(x + 0.33f * w, y + 0.21f * h, 0.16f * w, 0.19f * h, kGlass);
  r.drawRect(x + 0.52f * w, y + 0.21f * h, 0.15f * w, 0.19f * h, kGlass);
  r.drawRect(x + 0.04f * w, y + 0.56f * h, 0.92f * w, 0.05f * h, a.trim);
  if (a.spoiler) {
    r.drawRect(x + 0.02f * w, y + 0.3f * h, 0.14f * w, 0.05f * h, a.trim);
    r.drawRect(x + 0.06f * w, y + 0.33f * h, 0.03f * w, 0.1f * h, a.trim);
  }
  for (float at : {0.24f, 0.76f}) {
    r.drawCircle(x + at * w, y + 0.74f * h, 0.17f * h, kTyre);
    r.drawCircle(x + at * w, y + 0.74f * h, 0.08f * h, kHub);
  }
}

void drawGun(render::Renderer& r, const HouseAdvert& a, float x, float y, float w, float h) {
  // Side on, muzzle to the right: stock, receiver, barrels, grip and magazine.
  r.drawRect(x + 0.02f * w, y + 0.36f * h, 0.2f * w, 0.22f * h, a.trim);
  r.drawRect(x + 0.2f * w, y + 0.3f * h, 0.38f * w, 0.3f * h, a.body);
  const float barrel = 0.09f * h;
  for (int i = 0; i < a.barrels; ++i) {
    const float top = y + (a.barrels == 1 ? 0.38f : 0.32f + 0.14f * static_cast<float>(i)) * h;
    r.drawRect(x + 0.58f * w, top, 0.38f * w, barrel, kMetal);
  }
  r.drawRect(x + 0.3f * w, y + 0.6f * h, 0.08f * w, 0.3f * h, a.trim);
  r.drawRect(x + 0.44f * w, y + 0.6f * h, 0.1f * w, 0.22f * h, kMetal);
  r.drawRect(x + 0.22f * w, y + 0.26f * h, 0.3f * w, 0.04f * h, a.trim);
}

}  // namespace

size_t houseAdvertCount() { return std::size(kAdverts); }

const HouseAdvert& houseAdvertFor(std::string_view unitId, unsigned showing) {
  const size_t start = std::hash<std::string_view>{}(unitId);
  return kAdverts[(start + showing) % std::size(kAdverts)];
}

std::array<const ShownBanner*, 2> bannerPerEdge(const std::vector<ShownBanner>& shown) {
  std::array<const ShownBanner*, 2> edges{};
  for (const ShownBanner& b : shown) {
    const ShownBanner*& slot = edges[b.position == BannerPosition::Bottom ? 1 : 0];
    if (!slot) slot = &b;
  }
  return edges;
}

void drawHouseAdvertPicture(render::Renderer& r, const HouseAdvert& advert, float x, float y, float width,
                            float height) {
  if (advert.look == HouseAdvert::Look::Car) drawCar(r, advert, x, y, width, height);
  else drawGun(r, advert, x, y, width, height);
}

}  // namespace ovr
