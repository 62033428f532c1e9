// The campaign player's finger on Fire. With the heat managed it lets go when
// the gun's gauge reads full (the smoke rises) and takes hold again once the
// gauge has cooled to 70 (the smoke is gone); without, it holds Fire for good.
#pragma once

namespace ovr {

class HeatTrigger {
 public:
  static constexpr float kTooHot = 100, kCoolAgain = 70;
  enum class Move { None, Press, Release };

  // What to do at this frame's gauge reading, given whether Fire is held now.
  static Move next(bool firing, bool manageHeat, float heat) {
    if (!firing && (!manageHeat || heat <= kCoolAgain)) return Move::Press;
    if (firing && manageHeat && heat >= kTooHot) return Move::Release;
    return Move::None;
  }
};

}  // namespace ovr
