#include "enemies/soldiers_registry.h"

#include "enemies/AIEnemy.h"
#include "enemies/AmbushAlarm.h"
#include "enemies/Controller.h"
#include "enemies/Controller2.h"
#include "enemies/FieldOfView2.h"
#include "enemies/FollowTagged.h"
#include "enemies/GunSwa.h"
#include "enemies/MoveGen.h"
#include "enemies/moveSoldr.h"
#include "enemies/shootEnemy.h"
#include "platform/registry.h"

namespace ovr {
namespace {

template <class T>
ClassBuilder<T>& gunFields(ClassBuilder<T>& b) {
  return b.field("BulletDistens", &T::BulletDistens, ranges::nonNegative)
      .field("RecastSpanw", &T::RecastSpanw)
      .field("BulletHole", &T::BulletHole)
      .output("OdgectHit", &T::OdgectHit)
      .field("EffectsFire", &T::EffectsFire)
      .field("Key", &T::Key)
      .op("FierGunOn", &T::FierGunOn)
      .op("StopGunGun", &T::StopGunGun);
}

template <class T>
ClassBuilder<T>& moverFields(ClassBuilder<T>& b) {
  return b.field("moveSpeed", &T::moveSpeed, ranges::nonNegative)
      .output("viewCamera", &T::viewCamera)
      .output("velocity", &T::velocity, ranges::any);
}

}  // namespace

void registerSoldiers(Registry& r) {
  r.add<AmbushAlarm>("AmbushAlarm")
      .field("Flare", &AmbushAlarm::Flare)
      .field("seconds", &AmbushAlarm::seconds, ranges::nonNegative)
      .output("sprung", &AmbushAlarm::sprung);
  r.add<FollowTagged>("FollowTagged").field("Tag", &FollowTagged::Tag);
  r.add<AIEnemy>("AIEnemy")
      .output("agent", &AIEnemy::agent)
      .output("DistnionPoint", &AIEnemy::DistnionPoint)
      .output("Enemys", &AIEnemy::Enemys)
      .output("Anim", &AIEnemy::Anim);
  auto shoot = r.add<shootEnemy>("shootEnemy");
  gunFields(shoot);
  auto squad = r.add<GunSwa>("GunSwa");
  gunFields(squad).output("fiercliack", &GunSwa::fiercliack);
  r.add<MoveGen>("MoveGen")
      .output("DistnionPoint", &MoveGen::DistnionPoint)
      .output("Enemys", &MoveGen::Enemys)
      .field("Gan", &MoveGen::Gan)
      .field("AtackeEnemy", &MoveGen::AtackeEnemy, ranges::any);
  r.add<moveSoldr>("moveSoldr").field("speed", &moveSoldr::speed, ranges::nonNegative).field("Rotet", &moveSoldr::Rotet, ranges::any);
  r.add<FieldOfView2>("FieldOfView2")
      .field("viewRadius", &FieldOfView2::viewRadius, ranges::nonNegative)
      .field("viewAngle", &FieldOfView2::viewAngle, ranges::any)
      .field("targetMask", &FieldOfView2::targetMask, ranges::any)
      .field("obstacleMask", &FieldOfView2::obstacleMask, ranges::any)
      .output("visibleTargets", &FieldOfView2::visibleTargets)
      .op("FindVisibleTargets", &FieldOfView2::FindVisibleTargets);
  auto one = r.add<Controller>("Controller");
  moverFields(one).output("myRigidbody", &Controller::myRigidbody);
  auto two = r.add<Controller2>("Controller2");
  moverFields(two).output("rigidbody", &Controller2::rigidbody);
}

}  // namespace ovr
