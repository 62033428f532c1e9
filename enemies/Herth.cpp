#include "enemies/Herth.h"

#include <string_view>

#include "platform/engine.h"
#include "weapons/EffectBulletDameg.h"

namespace ovr {
namespace {

struct Attack {
  std::string_view tag;
  float damage;
  bool flashes;
};
constexpr Attack kAttacks[] = {
    {"BulletEnemy", 1, false},
    {"ZombieAttack", 50, true},
    {"ZombieBoos", 200, true},
};

// A missing element is skipped; the rest of the step still runs.
Object* element(const List<Ref<Object>>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }
Image* element(const List<Ref<Image>>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

void setActive(Object* o, bool on) {
  if (o) o->setActive(on);
}
void show(Image* image, bool on) {
  if (image) image->setEnabled(on);
}

}  // namespace

void Herth::onFirstFrame() { setActive(element(Damege, 2), false); }

void Herth::onFrame() {
  m_Haelth = Haelth;
  if (Slider* s = HaelthSliedr.get()) s->setValue(Haelth);
  const float now = engine().time().time;
  // Periodic, not timed from the hit: a flash lasts until the next reset.
  if (now > time + Endtime) {
    show(element(EffcetBlood, 0), false);
    Endtime = now;
  }
  if (Haelth <= kLowHealth) show(element(EffcetBlood, 1), true);
  if (Haelth <= 0) {
    setActive(element(Damege, 0), true);
    setActive(element(Damege, 1), false);
    setActive(element(Damege, 2), true);
  }
}

// The hurt-sound flag drops after every component's frame step, so the hit
// sound sees a hit of this frame whatever order the two came alive in.
void Herth::onAfterFrame() { EffectBulletDameg::EffectFier = false; }

void Herth::onTriggerEnter(Collider& other) {
  for (const Attack& a : kAttacks) {
    if (!other.object().compareTag(a.tag)) continue;
    Haelth -= a.damage;
    if (a.flashes) show(element(EffcetBlood, 0), true);
    EffectBulletDameg::EffectFier = true;
  }
}

}  // namespace ovr
