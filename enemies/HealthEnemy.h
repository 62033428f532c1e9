// Damage states of an enemy with a HealthEnemeis: its effect shows from 50
// health down; at 0 it turns to its death colour and is removed 22 seconds on.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class HealthEnemeis;

class HealthEnemy : public Component {
 public:
  static constexpr float kEffectHealth = 50;
  static constexpr float kRemovalDelay = 22;

  Ref<Object> Effect;
  Ref<MeshRenderer> materiale;  // found on the first frame
  List<Color> Black;            // element 0: the look at death
  Ref<HealthEnemeis> healthEnemeid;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
