#include "shop/shop_registry.h"

#include "platform/registry.h"
#include "shop/ADDWheel.h"
#include "shop/CameraGun.h"
#include "shop/CameraNext.h"
#include "shop/CameraWheel.h"
#include "shop/CantrollGun.h"
#include "shop/MainMenuView.h"
#include "shop/ManagerCar.h"
#include "shop/ShopCard.h"
#include "shop/NextWapen.h"
#include "shop/OpenLeval.h"
#include "shop/TargetUpdate.h"
#include "shop/UpgradeStep.h"
#include "shop/cantrollButten.h"
#include "shop/updateBullet.h"
#include "shop/updetaFiergun.h"

namespace ovr {

void registerShop(Registry& r) {
  r.add<updateBullet>("updateBullet")
      .field("sliderBullet", &updateBullet::sliderBullet)
      .field("floatBullet", &updateBullet::floatBullet, ranges::any)
      .field("onclick", &updateBullet::onclick)
      .field("cleck", &updateBullet::cleck, ranges::any)
      .field("CashBullet", &updateBullet::CashBullet, ranges::nonNegative)
      .field("text", &updateBullet::text)
      .op("Onclicks", &updateBullet::Onclicks)
      .op("Exitclicks", &updateBullet::Exitclicks)
      .op("buttensliderBullet", &updateBullet::buttensliderBullet);
  r.add<updetaFiergun>("updetaFiergun")
      .field("sliderHotfier", &updetaFiergun::sliderHotfier)
      .field("floatHotFier", &updetaFiergun::floatHotFier, ranges::any)
      .field("onclick", &updetaFiergun::onclick)
      .field("cleck", &updetaFiergun::cleck, ranges::any)
      .field("CashHotFier", &updetaFiergun::CashHotFier, ranges::nonNegative)
      .field("text", &updetaFiergun::text)
      .op("Onclicks", &updetaFiergun::Onclicks)
      .op("Exitclicks", &updetaFiergun::Exitclicks)
      .op("buttensliderHotfier", &updetaFiergun::buttensliderHotfier);
  r.add<TargetUpdate>("TargetUpdate")
      .field("sliderTarget", &TargetUpdate::sliderTarget)
      .field("floatTarget", &TargetUpdate::floatTarget, ranges::any)
      .field("onclick", &TargetUpdate::onclick)
      .field("cleck", &TargetUpdate::cleck, ranges::any)
      .field("CashTarget", &TargetUpdate::CashTarget, ranges::any)
      .field("text", &TargetUpdate::text)
      .field("rangeUpdate", &TargetUpdate::rangeUpdate, ranges::nonNegative)
      .op("Onclicks", &TargetUpdate::Onclicks)
      .op("Exitclicks", &TargetUpdate::Exitclicks)
      .op("buttensliderTarget", &TargetUpdate::buttensliderTarget);
  r.add<UpgradeStep>("UpgradeStep")
      .field("Damage", &UpgradeStep::Damage)
      .field("Heat", &UpgradeStep::Heat)
      .field("Range", &UpgradeStep::Range)
      .field("Line", &UpgradeStep::Line);
  r.add<CantrollGun>("CantrollGun")
      .field("sallGun", &CantrollGun::sallGun, ranges::nonNegative)
      .field("text", &CantrollGun::text)
      .field("ShowAd", &CantrollGun::ShowAd)
      .op("NextGun", &CantrollGun::NextGun)
      .op("NextGun1", &CantrollGun::NextGun1)
      .op("sell", &CantrollGun::sell)
      .op("Close", &CantrollGun::Close)
      .op("ExitPont", &CantrollGun::ExitPont);
  r.add<ShopCard>("ShopCard")
      .field("Cars", &ShopCard::Cars)
      .field("Guns", &ShopCard::Guns)
      .field("Card", &ShopCard::Card)
      .field("Badge", &ShopCard::Badge)
      .field("Heat", &ShopCard::Heat);
  r.add<ManagerCar>("ManagerCar")
      .field("NumberCarSell", &ManagerCar::NumberCarSell, ranges::nonNegative)
      .field("NumberCar", &ManagerCar::NumberCar, ranges::nonNegative)
      .field("sallCar", &ManagerCar::sallCar, ranges::nonNegative)
      .field("car", &ManagerCar::car)
      .field("text", &ManagerCar::text)
      .field("Ads", &ManagerCar::Ads)
      .op("nextCar", &ManagerCar::nextCar)
      .op("BackCar1", &ManagerCar::BackCar1)
      .op("sell", &ManagerCar::sell);
  r.add<CameraWheel>("CameraWheel")
      .field("toggle", &CameraWheel::toggle)
      .field("togglegun", &CameraWheel::togglegun)
      .field("toggleCar", &CameraWheel::toggleCar)
      .field("TACHCAMERA", &CameraWheel::TACHCAMERA)
      .field("CameraNext", &CameraWheel::CameraNext)
      .field("slider", &CameraWheel::slider)
      .field("ButtenNext", &CameraWheel::ButtenNext)
      .field("ButtenBuy", &CameraWheel::ButtenBuy);
  r.add<cantrollButten>("cantrollButten")
      .field("toggleGun", &cantrollButten::toggleGun)
      .field("NextGun", &cantrollButten::NextGun)
      .field("NextCar", &cantrollButten::NextCar)
      .field("buttonHadneAndShow", &cantrollButten::buttonHadneAndShow);
  r.add<CameraGun>("CameraGun").field("toggle", &CameraGun::toggle).field("Cameras", &CameraGun::Cameras);
  r.add<CameraNext>("CameraNext")
      .field("Camera", &CameraNext::Camera)
      .field("Namber", &CameraNext::Namber, ranges::any)
      .op("Cameranext", &CameraNext::Cameranext);
  r.add<NextWapen>("NextWapen")
      .field("Gun", &NextWapen::Gun)
      .field("Namber", &NextWapen::Namber, ranges::any)
      .op("GunNext", &NextWapen::GunNext);
  r.add<MainMenuView>("MainMenuView")
      .field("carView", &MainMenuView::carView)
      .field("upgradeView", &MainMenuView::upgradeView)
      .field("menu", &MainMenuView::menu);
  r.add<ADDWheel>("ADDWheel")
      .field("WheelNEW", &ADDWheel::WheelNEW)
      .field("Buy", &ADDWheel::Buy)
      .op("WHEELNEW0", &ADDWheel::WHEELNEW0)
      .op("WHEELB", &ADDWheel::WHEELB);
  r.add<OpenLeval>("OpenLeval")
      .field("text", &OpenLeval::text)
      .field("Close", &OpenLeval::Close, ranges::any)
      .op("WHEELNEW0", &OpenLeval::WHEELNEW0)
      .op("WHEELB", &OpenLeval::WHEELB)
      .op("BuyB", &OpenLeval::BuyB)
      .op("AllLeval", &OpenLeval::AllLeval);
}

}  // namespace ovr
