// Hooks the simulated advertising service into the frame and onto the screen.
//
// At the start of every frame (after input and the controls' pointer events,
// before the new components' first frames) it hands the service the frame's
// game time before the time scale, so adverts load and run on while the game is
// paused, and the service delivers its events. It then keeps the card's scene
// object in step with the card. The open card covers the on-screen controls:
// the user interface hands it every press instead, and a press on the card's
// close control closes it while a press elsewhere on it is a tap on the advert.
//
//   AdServiceSystem adsSystem(ads);   // outlives the world, like every system
//   world.addSystem(adsSystem);       // after the user interface
//   ui.setPointerBlocker(&adsSystem); // the card takes the presses while open
//   rendering.addOverlay(adsSystem);  // draws the banners and the card
#pragma once

#include "backends/ads/simulated_ad_service.h"
#include "engine/render/overlay_layer.h"
#include "engine/system.h"
#include "engine/ui/pointer_blocker.h"
#include "platform/input.h"
#include "platform/ref.h"

namespace ovr {

class Object;
struct ScreenRect;

class AdServiceSystem final : public EngineSystem, public OverlayLayer, public PointerBlocker {
 public:
  explicit AdServiceSystem(SimulatedAdService& service) : service_(service) {}

  // Screen pixels, origin bottom-left, as the pointer reads, inside the screen's safe area;
  // `scale` is the pixels a density-independent point (a 160 dpi pixel) takes.
  static ScreenRect closeControl(Vec2 screen, const SafeArea& safe = {}, float scale = 1);

  void frameBegin(World& world) override;
  // A scene's load may allocate: the adverts its screens will ask for are built ahead then.
  void sceneChanged(World&) override { service_.prepareAhead(); }
  void drawOverlay(render::Renderer& renderer, Vec2 screen) override;
  bool blocksPointer() const override { return service_.card().open; }
  void pointerPressed(Vec2 position, Vec2 screen) override;

 private:
  void syncCardObject(World& world);

  SimulatedAdService& service_;
  Ref<Object> cardObject_;
  World* reportingTo_ = nullptr;
  SafeArea safeArea_;  // the screen's, as the last frame began
  float scale_ = 1;    // pixels a density-independent point
  float clock_ = 0;    // seconds run, before the time scale: banners turn with it
  unsigned cardsShown_ = 0;
  bool cardWasOpen_ = false;
};

}  // namespace ovr
