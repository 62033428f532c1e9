#include "backends/ads/ad_service_system.h"

#include <algorithm>
#include <exception>

#include "backends/ads/advert_card.h"
#include "backends/ads/house_adverts.h"
#include "backends/render/renderer.h"
#include "engine/world.h"
#include "platform/ui.h"

namespace ovr {
namespace {

constexpr float kMargin = 16, kCloseWidth = 140, kCloseHeight = 56, kBannerHeight = 50, kStandardWidth = 320;
// A banner's 50 is in density-independent points (160 a inch), as phones size them.
constexpr float kPointsPerInch = 160;
// A banner's advert changes every so many seconds.
constexpr float kBannerTurn = 30;
constexpr Color kCardBack{0.08f, 0.09f, 0.12f, 0.96f}, kPanel{0.2f, 0.45f, 0.8f, 1}, kText{1, 1, 1, 1},
    kCloseBack{0.85f, 0.85f, 0.85f, 1}, kCloseText{0.1f, 0.1f, 0.1f, 1}, kBannerBack{0.95f, 0.8f, 0.2f, 1};

std::string faultText(std::exception_ptr fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& e) {
    return e.what();
  } catch (const MissingReference&) {
    return "a reference that is not set";
  } catch (...) {
    return "an unknown error";
  }
}

}  // namespace

ScreenRect AdServiceSystem::closeControl(Vec2 screen, const SafeArea& safe, float scale) {
  // In the top-right corner of the safe area, clear of a notch or a rounded corner.
  const float right = screen.x - safe.right - kMargin * scale, top = screen.y - safe.top - kMargin * scale;
  return {{right - kCloseWidth * scale, top - kCloseHeight * scale}, {right, top}};
}

void AdServiceSystem::frameBegin(World& world) {
  if (reportingTo_ != &world) {
    reportingTo_ = &world;
    service_.setFaultReport([&world](std::exception_ptr fault) {
      world.log().line("ads: an advert event handler failed: " + faultText(fault));
    });
  }
  service_.advance(world.time().unscaledDeltaTime);
  syncCardObject(world);
  // The game stands still under an open card (from the next frame's time on) and goes on when it closes.
  world.setAdvertHold(service_.card().open);
  // A banner at the bottom edge is kept clear of: the controls lay out above it.
  bool bottomBanner = false;
  for (const ShownBanner& b : service_.shownBanners()) bottomBanner = bottomBanner || b.position == BannerPosition::Bottom;
  const ScreenShape shape = world.input().screenShape();
  scale_ = shape.dpi > kPointsPerInch ? shape.dpi / kPointsPerInch : 1.0f;
  world.inputState().setBannerHeight(bottomBanner ? kBannerHeight * scale_ : 0);
  safeArea_ = world.input().screenShape().safeArea;
  clock_ += world.time().unscaledDeltaTime;
  if (service_.card().open && !cardWasOpen_) ++cardsShown_;
  cardWasOpen_ = service_.card().open;
}

void AdServiceSystem::pointerPressed(Vec2 position, Vec2 screen) {
  if (closeControl(screen, safeArea_, scale_).contains(position)) service_.closeCard();
  else service_.tapCard();
}

void AdServiceSystem::syncCardObject(World& world) {
  if (service_.card().open && !cardObject_) {
    Object& o = world.createObject("AdvertCard");
    o.setTag("Advert");
    o.addComponent<AdvertCard>()->service = &service_;
    world.keepAcrossScenes(o);
    cardObject_ = &o;
  } else if (!service_.card().open && cardObject_) {
    world.remove(*cardObject_);
    cardObject_.reset();
  }
}

void AdServiceSystem::drawOverlay(render::Renderer& r, Vec2 screen) {
  const float bannerHeight = kBannerHeight * scale_;
  const auto turn = static_cast<unsigned>(clock_ / kBannerTurn);
  for (const ShownBanner* b : bannerPerEdge(service_.shownBanners())) {
    if (!b) continue;
    const float width = b->size == BannerSize::Smart ? screen.x : std::min(kStandardWidth * scale_, screen.x);
    const float x = (screen.x - width) * 0.5f;
    const float y = b->position == BannerPosition::Bottom ? screen.y - bannerHeight : 0;
    const HouseAdvert& advert = houseAdvertFor(b->unitId, turn);
    r.drawRect(x, y, width, bannerHeight, kBannerBack);
    const float picture = bannerHeight * 1.9f;
    drawHouseAdvertPicture(r, advert, x + 6 * scale_, y, picture, bannerHeight);
    // The line keeps to the banner: narrower screens get a smaller line, never a cut one.
    const float room = width - picture - 24 * scale_;
    float size = bannerHeight * 0.36f;
    const float wide = r.measureText(size, advert.line).x;
    if (wide > room && wide > 0) size *= room / wide;
    r.drawText(x + picture + 12 * scale_, y + (bannerHeight - size) * 0.5f, size, kCloseText, advert.line);
  }
  const AdCard& card = service_.card();
  if (!card.open) return;
  const HouseAdvert& advert = houseAdvertFor(card.unitId, cardsShown_);
  r.drawRect(0, 0, screen.x, screen.y, kCardBack);
  const float px = screen.x * 0.15f, py = screen.y * 0.25f, pw = screen.x * 0.7f, ph = screen.y * 0.4f;
  r.drawRect(px, py, pw, ph, kPanel);
  const float title = std::min(36 * scale_, pw / 12);
  r.drawText(px + 24, py + 24, title, kText, card.kind == AdKind::Interstitial ? "Advert" : "Rewarded advert");
  // The picture fills what the title and the line leave, at the shape it is drawn in.
  const float room = ph - 3.4f * title - 24;
  const float picH = std::max(std::min(room, pw / 2.2f), 0.0f);
  drawHouseAdvertPicture(r, advert, px + (pw - picH * 2.1f) * 0.5f, py + 1.6f * title + 12 + (room - picH) * 0.5f, picH * 2.1f,
                         picH);
  float lineSize = title * 0.7f;
  const float lineWide = r.measureText(lineSize, advert.line).x;
  if (lineWide > pw - 48 && lineWide > 0) lineSize *= (pw - 48) / lineWide;
  r.drawText(px + 24, py + ph - 1.6f * title, lineSize, kText, advert.line);
  // How much of the advert has run: the reward needs all of it.
  float done = card.length > 0 ? std::min(card.elapsed / card.length, 1.0f) : 1.0f;
  r.drawRect(screen.x * 0.15f, screen.y * 0.7f, screen.x * 0.7f, 12, {0.3f, 0.3f, 0.3f, 1});
  r.drawRect(screen.x * 0.15f, screen.y * 0.7f, screen.x * 0.7f * done, 12, kText);
  ScreenRect close = closeControl(screen, safeArea_, scale_);
  const float closeTop = screen.y - close.max.y;  // the overlay's origin is the top-left
  r.drawRect(close.min.x, closeTop, kCloseWidth * scale_, kCloseHeight * scale_, kCloseBack);
  r.drawText(close.min.x + 34 * scale_, closeTop + 16 * scale_, 24 * scale_, kCloseText, "Close");
}

}  // namespace ovr
