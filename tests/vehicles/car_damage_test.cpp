// A shot car's wreck: from an empty bar exactly, the parts hidden, the fire
// shown, the body black, the damage sound repeated at its spacing, and the
// car removed 15 seconds after its health ran out.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/HealthEnemeis.h"
#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/ui.h"
#include "tests/support/game_world.h"
#include "vehicles/DamegeCar.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = VEHICLES_CONTENT_DIR;

struct WreckYard {
  GameWorld w{kContent, "wreck_yard"};
  HealthEnemeis* health = nullptr;
  DamegeCar* wreck = nullptr;
  WreckYard() {
    haethEnemeyLevel::m_heathEnemy = 30;
    w.frames(2);
    health = &w.component<HealthEnemeis>("Wreck");
    wreck = &w.component<DamegeCar>("Wreck");
  }
  bool there() { return w.world->find("Wreck") != nullptr; }
  // A part of the car, shown or hidden.
  Object& part(const char* name) { return w.object("Wreck").transform().find(name)->object(); }
  bool wrecked() { return !part("WheelModels").activeSelf(); }
};

TEST(CarDamage, ABarAtExactlyZeroWrecksTheCarAndAHundredthDoesNot) {
  WreckYard y;
  y.health->health = 0.01f * y.health->MaxHeath;
  y.w.frames(2);
  EXPECT_FLOAT_EQ(y.health->HealthImge->fillAmount(), 0.01f);
  EXPECT_FALSE(y.wrecked());
  EXPECT_FALSE(y.part("Fire").activeSelf());

  y.health->health = 0;
  y.w.frames(2);
  EXPECT_TRUE(y.wrecked());
  EXPECT_FALSE(y.part("Light0").activeSelf());
  EXPECT_TRUE(y.part("Fire").activeSelf());
  EXPECT_EQ(y.wreck->Color->color, y.wreck->Black);
}

TEST(CarDamage, TheSoundRepeatsAtItsSpacingUntilTheCarGoes15SecondsAfterItsHealthRanOut) {
  WreckYard y;
  // Past the sound's first spacing, so the wreck's own frame starts it.
  y.w.seconds(3);
  y.health->health = -5;
  float ranOut = 0;
  while (!y.wrecked()) {
    y.w.frames(1);
    ranOut = y.w.world->time().time;
  }
  EXPECT_FLOAT_EQ(y.wreck->tiemEnd, ranOut) << "the sound starts with the wreck";
  std::vector<float> starts{y.wreck->tiemEnd};
  while (y.there()) {
    if (y.wreck->tiemEnd != starts.back()) starts.push_back(y.wreck->tiemEnd);
    y.w.frames(1);
  }
  const float gone = y.w.world->time().time;
  EXPECT_NEAR(gone - ranOut, 15, 0.05f);
  ASSERT_GE(starts.size(), 7u);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GT(starts[i] - starts[i - 1], 2.0f) << "start " << i;
    EXPECT_LT(starts[i] - starts[i - 1], 2.05f) << "start " << i;
  }
}

TEST(CarDamage, ThePlayersBulletsWreckTheCarWhichPaysAndCountsNothing) {
  WreckYard y;
  const float cash = Cash::CashF;
  Object* bullet = y.w.world->templateObject("bullet");
  ASSERT_NE(bullet, nullptr);
  // A gun 12 m off the car's side, firing two bullets a frame at its body.
  for (int i = 0; i < 240 && !y.wrecked(); ++i) {
    for (float dy : {0.6f, 0.9f}) y.w.world->spawn(*bullet, {-12, dy, 0}, Quat::euler(0, 90, 0));
    y.w.frames(1);
  }
  EXPECT_TRUE(y.wrecked());
  EXPECT_LE(y.health->health, 0);
  y.w.seconds(15.5f);
  EXPECT_FALSE(y.there());
  EXPECT_EQ(Scoar::m_Score, 0);
  EXPECT_EQ(Cash::CashF, cash);
}

}  // namespace
}  // namespace ovr::test
