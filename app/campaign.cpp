#include "app/campaign.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/heat_trigger.h"
#include "engine/script_runner.h"
#include "engine/ui/ui_state.h"
#include "engine/world.h"
#include "platform/registry.h"

namespace ovr {

CampaignPolicy campaignPolicy(const std::string& name) {
  if (name == "idle") return CampaignPolicy::Idle;
  if (name == "hold") return CampaignPolicy::Hold;
  if (name == "upgrade") return CampaignPolicy::Upgrade;
  if (name == "upgrade-ads") return CampaignPolicy::UpgradeAds;
  throw std::invalid_argument("no campaign policy '" + name + "' (idle, hold, upgrade, upgrade-ads)");
}

PurchaseKind purchaseKind(const std::string& name) {
  if (name == "damage") return PurchaseKind::Damage;
  if (name == "heat") return PurchaseKind::Heat;
  if (name == "range") return PurchaseKind::Range;
  if (name == "guns") return PurchaseKind::Guns;
  if (name == "cars") return PurchaseKind::Cars;
  throw std::invalid_argument("no kind of purchase '" + name + "' (damage, heat, range, guns, cars)");
}

namespace {

constexpr int kSceneWaitFrames = 900;
constexpr int kPhysicsCycleFrames = 6;

}  // namespace

uint64_t levelSeed(uint64_t campaignSeed, int level) { return campaignSeed * 1000 + static_cast<uint64_t>(level); }

namespace {

// The upgrade panels in the order of PurchaseKind: the panel, its buy button.
const char* kUpgradePanels[3][2] = {{"Damage", "Buy damage"}, {"HeatRate", "Buy heat"}, {"Range", "Buy range"}};
constexpr const char* kWatchAdvert = "Watch an advert: +$10000";

// The shop's two carousels: entry 0 is free, 1 to 3 are for sale in rising price.
struct Carousel {
  PurchaseKind kind;
  const char* what;   // as the bought list names it
  const char* view;   // the toggle that shows it from the car view, or none
  const char* price;  // its price label: "$0" for an owned entry
};
const Carousel kGuns = {PurchaseKind::Guns, "gun", "Guns", "Canvas/Shop/Browse/Buy/GunBuy/Price"};
const Carousel kCars = {PurchaseKind::Cars, "car", nullptr, "Canvas/Shop/Browse/Buy/CarBuy/Price"};
constexpr int kCarouselEntries = 4;

class CampaignPlayer {
 public:
  CampaignPlayer(World& world, ScriptRunner& runner, const CampaignOptions& options, std::ostream& out)
      : world_(world), runner_(runner), options_(options), out_(out) {}

  std::vector<LevelOutcome> play() {
    std::vector<LevelOutcome> outcomes;
    toMenu();
    std::vector<std::string> bought;
    for (int n = options_.firstLevel; n <= options_.lastLevel; ++n) {
      // A campaign that starts later plays from a store where the levels before are won.
      bool unlocked = false;
      for (int k = 1; k < n; ++k)
        if (!world_.store().hasKey("LevelF" + std::to_string(k))) {
          act("store int LevelF" + std::to_string(k) + " 1");
          unlocked = true;
        }
      // The level select reads its keys again on the next frames.
      if (unlocked) frames(3);
      LevelOutcome o = playLevel(n);
      o.bought = std::move(bought);
      bought.clear();
      report(o);
      outcomes.push_back(o);
      if (shops()) bought = shop();
    }
    summary(outcomes);
    return outcomes;
  }

 private:
  bool shops() const { return options_.policy == CampaignPolicy::Upgrade || options_.policy == CampaignPolicy::UpgradeAds; }

  // One runner line; false when it names no control on screen.
  bool act(const std::string& text) {
    std::istringstream in(text);
    try {
      runner_.run(parseScript(in, "campaign"), "campaign");
    } catch (const ScriptError& e) {
      if (e.exitStatus() == 2) return false;
      throw;
    }
    return true;
  }
  void frames(int n) { runner_.runFrames(n); }

  float global(std::string_view name) const {
    const GlobalInfo* g = world_.registry().findGlobal(name);
    if (!g) return 0;
    switch (g->kind) {
      case FieldKind::Float: return *static_cast<const float*>(g->address);
      case FieldKind::Int: return static_cast<float>(*static_cast<const int*>(g->address));
      default: return 0;
    }
  }
  float cash() const { return global("Cash.CashF"); }
  // What the car's heat gauge shows. The single barrel's own heat is not on the
  // gauge, and its global keeps the last value of the last such gun: read after
  // a gun without one was bought, it held the trigger released for good.
  float heat() const { return global("FierGan.ma_floatSliderGunFier"); }

  void waitForScene(const std::string& name) {
    for (int i = 0; i < kSceneWaitFrames && !runner_.finished(); ++i) {
      if (world_.activeSceneName() == name) break;
      frames(1);
    }
    if (world_.activeSceneName() != name) throw std::runtime_error("campaign: the scene '" + name + "' never came");
    // Its components have their first frames, and its controls become pressable.
    frames(10);
  }

  void closeAdverts() {
    for (int i = 0; i < 5 && world_.findWithTag("Advert"); ++i) {
      act("call AdvertCard.Close");
      frames(2);
    }
  }

  void toMenu() {
    if (world_.activeSceneName() != "Scene") {
      frames(5);
      act("click Play");
      waitForScene("Scene");
    }
    closeAdverts();
  }

  // The text a control at `path` shows, or "".
  std::string textAt(const std::string& path) const {
    for (const auto& c : uiState(world_))
      if (c["path"] == path && c.contains("text")) return c["text"].get<std::string>();
    return "";
  }
  // "$1800" is 1800; "Full" and anything else is none.
  static float price(const std::string& label) {
    if (label.size() < 2 || label[0] != '$') return -1;
    try {
      return std::stof(label.substr(1));
    } catch (const std::exception&) {
      return -1;
    }
  }

  void showLevelPage(int n) {
    const std::string label = std::to_string(n);
    for (int tries = 0; tries < 2 && !uiShowsText(world_, label); ++tries) {
      act("click \"Next page\"");
      frames(3);
    }
  }

  LevelOutcome playLevel(int n) {
    LevelOutcome o;
    o.level = n;
    o.cashBefore = cash();
    showLevelPage(n);
    // Each level draws from a generator started afresh from the campaign's seed
    // and its number: its slot and spawns then depend on that level alone, so
    // a change to one level leaves the draws of those after it as they were.
    world_.reseedOnLoad("Scene3", levelSeed(world_.seed(), n));
    // Six frames of 1/60 s are five physics steps of 0.02 s: the level starts
    // at the same point of that cycle whatever the menu took before it.
    while (world_.time().frameCount % kPhysicsCycleFrames != 0) frames(1);
    if (!act("click " + std::to_string(n))) throw std::runtime_error("campaign: level " + std::to_string(n) + " is locked");
    waitForScene("Scene3");
    const double start = world_.preciseTime();
    // A better car starts with more health; the loss is measured from it.
    o.healthStart = global("Herth.m_Haelth");
    bool firing = false;
    while (!runner_.finished()) {
      if (options_.policy != CampaignPolicy::Idle) {
        const bool manageHeat = shops();
        switch (HeatTrigger::next(firing, manageHeat, heat())) {
          case HeatTrigger::Move::Press: firing = act("press Fire"); break;
          case HeatTrigger::Move::Release: firing = !act("release Fire"); break;
          case HeatTrigger::Move::None: break;
        }
      }
      frames(1);
      o.kills = static_cast<int>(global("Scoar.m_Score"));
      o.target = static_cast<int>(global("Scoar.Scoer"));
      o.healthLeft = global("Herth.m_Haelth");
      if (uiShowsText(world_, "Level complete")) {
        o.won = true;
        break;
      }
      if (o.healthLeft <= 0 || world_.preciseTime() - start > options_.levelTimeLimit) break;
    }
    o.seconds = world_.preciseTime() - start;
    if (firing) act("release Fire");
    o.cashAfter = cash();
    leaveLevel(o);
    return o;
  }

  void leaveLevel(LevelOutcome& o) {
    if (o.won) act("click Menu");
    else if (!act("click \"Main menu\"")) act("load Scene");
    waitForScene("Scene");
    closeAdverts();
    // A lost level still lets the campaign measure the next one.
    const std::string key = "LevelF" + std::to_string(o.level);
    if (!o.won && o.level < 20 && !world_.store().hasKey(key)) {
      act("store int " + key + " 1");
      o.unlockedByCampaign = true;
      // The level select reads its keys again on the next frames.
      frames(3);
    }
  }

  bool wants(PurchaseKind kind) const { return !options_.without[static_cast<size_t>(kind)]; }

  // Between levels: the cheapest next upgrade step while one is affordable,
  // then each gun and car in carousel order, leaving the best owned gun and car
  // chosen. Short of cash for the next thing it wants, upgrade-ads watches the
  // advert (it pays once a visit) and spends again; the second round also
  // chooses the best owned gun and car again after the look round the carousels.
  std::vector<std::string> shop() {
    std::vector<std::string> bought;
    spend(bought);
    if (options_.policy != CampaignPolicy::UpgradeAds) return bought;
    if (nextWantedPrice() > cash()) watchRewardedAdvert();
    spend(bought);
    return bought;
  }

  void spend(std::vector<std::string>& bought) {
    toggle("Upgrades");
    for (;;) {
      const Step best = cheapestStep();
      if (best.panel < 0 || best.price > cash()) break;
      float before = cash();
      act(std::string("click \"") + kUpgradePanels[best.panel][1] + "\"");
      frames(2);
      if (cash() >= before) break;
      bought.push_back(std::string(kUpgradePanels[best.panel][0]) + " $" + std::to_string(static_cast<int>(best.price)));
    }
    toggle("Upgrades");
    toggle("Cars");
    browse(kGuns, bought);
    browse(kCars, bought);
    toggle("Cars");
  }

  void toggle(const char* label) {
    act(std::string("click ") + label);
    frames(2);
  }

  // With the upgrade view open: the price of a panel's next step, -1 when it is full.
  float stepPrice(int panel) const {
    return price(textAt(std::string("Canvas/Shop/UpgradePanels/") + kUpgradePanels[panel][0] + "/Price"));
  }
  // The cheapest next step it wants: its panel (-1 when there is none) and price.
  struct Step {
    int panel = -1;
    float price = 0;
  };
  Step cheapestStep() const {
    Step best;
    for (int i = 0; i < 3; ++i) {
      const float p = stepPrice(i);
      if (p > 0 && wants(static_cast<PurchaseKind>(i)) && (best.panel < 0 || p < best.price)) best = {i, p};
    }
    return best;
  }

  // What the next purchase would cost: the cheapest step it wants, or once
  // those are full the first unowned gun or car it wants; 0 when nothing is left.
  float nextWantedPrice() {
    toggle("Upgrades");
    const float stepCost = cheapestStep().price;
    toggle("Upgrades");
    if (stepCost > 0) return stepCost;
    float p = 0;
    toggle("Cars");
    for (const Carousel* c : {&kGuns, &kCars}) {
      if (!wants(c->kind)) continue;
      switchView(*c);
      for (int entry = 1; entry < kCarouselEntries && p <= 0; ++entry) {
        stepTo(*c, entry);
        p = std::max(0.f, price(textAt(c->price)));
      }
      switchView(*c);
      if (p > 0) break;
    }
    toggle("Cars");
    return p;
  }

  // From the car view into a carousel's own view, or back.
  void switchView(const Carousel& c) {
    if (c.view) toggle(c.view);
  }

  // The entry the carousel shows now: the gun's is process-wide, the car's is
  // the one model shown on the turntable.
  int shownEntry(const Carousel& c) const {
    if (c.kind == PurchaseKind::Guns) return static_cast<int>(global("CantrollGun.numbreGun"));
    for (int i = 0; i < kCarouselEntries; ++i)
      if (world_.find("CarStage/Cars/Car" + std::to_string(i))) return i;
    return -1;
  }
  void stepTo(const Carousel& c, int entry) {
    for (int i = 0; i < kCarouselEntries && shownEntry(c) != entry; ++i) {
      act("click >");
      frames(2);
    }
    if (shownEntry(c) != entry)
      throw std::runtime_error(std::string("campaign: the ") + c.what + " carousel never showed entry " + std::to_string(entry));
  }

  // Steps through entries 1 to 3, buying each unowned one it wants and can pay
  // for, then back to the best owned one, which makes it the one taken into the levels.
  void browse(const Carousel& c, std::vector<std::string>& bought) {
    switchView(c);
    int best = 0;
    for (int entry = 1; entry < kCarouselEntries; ++entry) {
      stepTo(c, entry);
      const float p = price(textAt(c.price));
      if (p == 0) best = entry;
      if (p <= 0 || p > cash() || !wants(c.kind)) continue;
      const float before = cash();
      act("click Buy");
      frames(2);
      if (cash() >= before) continue;
      best = entry;
      bought.push_back(std::string(c.what) + " " + std::to_string(entry) + " $" + std::to_string(static_cast<int>(p)));
    }
    stepTo(c, best);
    switchView(c);
  }

  // The cash panel opens from the buy button of a gun or car that costs more
  // than the wallet; its advert pays once per visit to the menu. The gun's
  // panel has a close button, the car's closes on an owned or free car.
  void watchRewardedAdvert() {
    toggle("Cars");
    for (const Carousel* c : {&kGuns, &kCars}) {
      switchView(*c);
      bool opened = false;
      for (int entry = 1; entry < kCarouselEntries && !opened; ++entry) {
        stepTo(*c, entry);
        if (price(textAt(c->price)) <= cash()) continue;
        act("click Buy");
        frames(2);
        opened = uiShowsText(world_, kWatchAdvert);
      }
      if (opened) watchFromCashPanel();
      if (c->kind == PurchaseKind::Guns && opened) act("click Close");
      stepTo(*c, 0);
      switchView(*c);
      if (opened) break;
    }
    toggle("Cars");
  }

  // The advert loads a moment after the menu comes up: the player taps again
  // until it shows, then watches it to its end, which pays.
  void watchFromCashPanel() {
    for (int tries = 0; tries < 10 && !world_.findWithTag("Advert"); ++tries) {
      act(std::string("click \"") + kWatchAdvert + "\"");
      frames(30);
    }
    for (int i = 0; i < 60 * 10 && world_.findWithTag("Advert"); ++i) frames(1);
    frames(2);
  }

  void report(const LevelOutcome& o) {
    out_ << "level " << o.level << ": " << (o.won ? "won" : "lost") << " in " << std::round(o.seconds * 10) / 10
         << " s, health " << o.healthLeft << "/" << o.healthStart << ", kills " << o.kills << "/" << o.target << ", cash " << o.cashBefore
         << " -> " << o.cashAfter;
    if (!o.bought.empty()) {
      out_ << ", bought before:";
      for (const auto& b : o.bought) out_ << " " << b << ";";
    }
    if (o.unlockedByCampaign) out_ << " (the next level unlocked by the campaign)";
    out_ << "\n";
  }

  void summary(const std::vector<LevelOutcome>& outcomes) {
    int won = 0;
    std::string lost;
    for (const auto& o : outcomes) {
      won += o.won;
      if (!o.won) lost += " " + std::to_string(o.level);
    }
    out_ << "campaign: " << won << " of " << outcomes.size() << " levels won";
    if (!lost.empty()) out_ << "; lost:" << lost;
    out_ << "; cash at the end " << cash() << "\n";
  }

  World& world_;
  ScriptRunner& runner_;
  const CampaignOptions& options_;
  std::ostream& out_;
};

}  // namespace

std::vector<LevelOutcome> playCampaign(World& world, ScriptRunner& runner, const CampaignOptions& options,
                                       std::ostream& out) {
  return CampaignPlayer(world, runner, options, out).play();
}

}  // namespace ovr
