#include "backends/ads/ad_service_system.h"

#include <exception>

#include "backends/ads/advert_card.h"
#include "backends/render/renderer.h"
#include "engine/world.h"
#include "platform/ui.h"

namespace ovr {
namespace {

constexpr float kMargin = 16, kCloseWidth = 140, kCloseHeight = 56, kBannerHeight = 50, kStandardWidth = 320;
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

ScreenRect AdServiceSystem::closeControl(Vec2 screen, const SafeArea& safe) {
  // In the top-right corner of the safe area, clear of a notch or a rounded corner.
  const float right = screen.x - safe.right - kMargin, top = screen.y - safe.top - kMargin;
  return {{right - kCloseWidth, top - kCloseHeight}, {right, top}};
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
  world.inputState().setBannerHeight(bottomBanner ? kBannerHeight : 0);
  safeArea_ = world.input().screenShape().safeArea;
}

void AdServiceSystem::pointerPressed(Vec2 position, Vec2 screen) {
  if (closeControl(screen, safeArea_).contains(position)) service_.closeCard();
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
  for (const ShownBanner& b : service_.shownBanners()) {
    float width = b.size == BannerSize::Smart ? screen.x : kStandardWidth;
    float x = (screen.x - width) * 0.5f;
    float y = b.position == BannerPosition::Bottom ? screen.y - kBannerHeight : 0;
    r.drawRect(x, y, width, kBannerHeight, kBannerBack);
    r.drawText(x + 12, y + 14, 20, kCloseText, "Advert  " + b.unitId);
  }
  const AdCard& card = service_.card();
  if (!card.open) return;
  r.drawRect(0, 0, screen.x, screen.y, kCardBack);
  r.drawRect(screen.x * 0.15f, screen.y * 0.25f, screen.x * 0.7f, screen.y * 0.4f, kPanel);
  r.drawText(screen.x * 0.15f + 24, screen.y * 0.25f + 24, 36, kText, card.kind == AdKind::Interstitial ? "Advert" : "Rewarded advert");
  r.drawText(screen.x * 0.15f + 24, screen.y * 0.25f + 80, 20, kText, card.unitId);
  // How much of the advert has run: the reward needs all of it.
  float done = card.length > 0 ? std::min(card.elapsed / card.length, 1.0f) : 1.0f;
  r.drawRect(screen.x * 0.15f, screen.y * 0.7f, screen.x * 0.7f, 12, {0.3f, 0.3f, 0.3f, 1});
  r.drawRect(screen.x * 0.15f, screen.y * 0.7f, screen.x * 0.7f * done, 12, kText);
  ScreenRect close = closeControl(screen, safeArea_);
  const float closeTop = screen.y - close.max.y;  // the overlay's origin is the top-left
  r.drawRect(close.min.x, closeTop, kCloseWidth, kCloseHeight, kCloseBack);
  r.drawText(close.min.x + 34, closeTop + 16, 24, kCloseText, "Close");
}

}  // namespace ovr
