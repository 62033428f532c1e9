#include "flow/flow_registry.h"

#include "flow/Cash.h"
#include "flow/KillCounter.h"
#include "flow/LevelMusic.h"
#include "flow/LayoutEditor.h"
#include "flow/LevelBest.h"
#include "flow/LevelDressing.h"
#include "flow/LevelStars.h"
#include "flow/LevelSummary.h"
#include "flow/ShopArrival.h"
#include "flow/ShopOffer.h"
#include "flow/ClosePanel.h"
#include "flow/GaugeWhileValue.h"
#include "flow/LoadingScreen.h"
#include "flow/PauseMenu.h"
#include "flow/SettingsScreen.h"
#include "flow/LEVELNEXT.h"
#include "flow/LevelManeger.h"
#include "flow/LoadingBarScript.h"
#include "flow/ManegerLevelMian.h"
#include "flow/ManegerLevelMian11_20.h"
#include "flow/ManegerMin.h"
#include "flow/ModeRecord.h"
#include "flow/TownMission.h"
#include "flow/MiniMian.h"
#include "flow/NextLevel.h"
#include "flow/PUES.h"
#include "flow/Scoar.h"
#include "flow/coentEnemy.h"
#include "flow/haethEnemeyLevel.h"
#include "flow/levelManegerEemey.h"
#include "flow/manegerComvrs.h"
#include "flow/nemberManergr.h"
#include "flow/playerLevel.h"
#include "platform/registry.h"

namespace ovr {

void registerFlow(Registry& r) {
  r.add<Cash>("Cash").field("text", &Cash::text);
  r.add<ModeRecord>("ModeRecord")
      .field("Line", &ModeRecord::Line)
      .field("Key", &ModeRecord::Key)
      .field("Caption", &ModeRecord::Caption);
  using TM = TownMission;
  r.add<TM>("TownMission")
      .field("FirstSquad", &TM::FirstSquad)
      .field("SecondSquad", &TM::SecondSquad)
      .field("NestGunners", &TM::NestGunners)
      .field("FirstSpots", &TM::FirstSpots)
      .field("SecondSpots", &TM::SecondSpots)
      .field("ThirdSquad", &TM::ThirdSquad)
      .field("ThirdSpots", &TM::ThirdSpots)
      .field("WaveDelay", &TM::WaveDelay, ranges::nonNegative)
      .field("Objective", &TM::Objective)
      .field("Counter", &TM::Counter)
      .field("ResultPanel", &TM::ResultPanel)
      .field("ResultTime", &TM::ResultTime)
      .field("ResultCash", &TM::ResultCash)
      .field("ResultBest", &TM::ResultBest)
      .field("HideOnWin", &TM::HideOnWin)
      .field("CashPerSoldier", &TM::CashPerSoldier, ranges::nonNegative)
      .field("ParSeconds", &TM::ParSeconds, ranges::nonNegative)
      .field("BonusPerSecond", &TM::BonusPerSecond, ranges::nonNegative)
      .output("wave", &TM::wave, ranges::nonNegative)
      .output("comingIn", &TM::comingIn, ranges::nonNegative)
      .output("down", &TM::down, ranges::nonNegative)
      .output("total", &TM::total, ranges::nonNegative)
      .output("won", &TM::won)
      .output("lost", &TM::lost)
      .output("elapsed", &TM::elapsed, ranges::nonNegative)
      .output("earned", &TM::earned, ranges::nonNegative);
  r.add<ManegerLevelMian>("ManegerLevelMian")
      .field("Level", &ManegerLevelMian::Level)
      .field("LevelLmage", &ManegerLevelMian::LevelLmage);
  r.add<ManegerLevelMian11_20>("ManegerLevelMian11_20")
      .field("Level", &ManegerLevelMian11_20::Level)
      .field("LevelLmage", &ManegerLevelMian11_20::LevelLmage);
  r.add<LEVELNEXT>("LEVELNEXT")
      .field("Level10", &LEVELNEXT::Level10)
      .field("Level20", &LEVELNEXT::Level20)
      .field("namberlevel", &LEVELNEXT::namberlevel, ranges::any)
      .op("namber", &LEVELNEXT::namber);
  r.add<nemberManergr>("nemberManergr")
      .field("text", &nemberManergr::text)
      .field("Level", &nemberManergr::Level, ranges::any)
      .field("loadScene", &nemberManergr::loadScene)
      .field("LoadingSceneName", &nemberManergr::LoadingSceneName)
      .field("loadingText", &nemberManergr::loadingText)
      .field("sliderBar", &nemberManergr::sliderBar)
      .field("StopButten", &nemberManergr::StopButten)
      .op("StartLoading", &nemberManergr::StartLoading);
  r.add<LoadingBarScript>("LoadingBarScript")
      .field("loadScene", &LoadingBarScript::loadScene)
      .field("LoadingSceneName", &LoadingBarScript::LoadingSceneName)
      .field("loadingText", &LoadingBarScript::loadingText)
      .field("sliderBar", &LoadingBarScript::sliderBar)
      .field("ButtenFales", &LoadingBarScript::ButtenFales)
      .op("StartLoading", &LoadingBarScript::StartLoading);
  r.add<NextLevel>("NextLevel").op("NextLevelButten", &NextLevel::NextLevelButten);
  r.add<MiniMian>("MiniMian").op("Mian", &MiniMian::Mian).op("Quet", &MiniMian::Quet);
  r.add<ManegerMin>("ManegerMin").op("quet", &ManegerMin::quet).op("Repear", &ManegerMin::Repear);
  r.add<manegerComvrs>("manegerComvrs").field("InScene", &manegerComvrs::InScene);
  r.add<PUES>("PUES").field("Puse", &PUES::Puse).field("Stop", &PUES::Stop);
  r.add<LevelManeger>("LevelManeger").field("level", &LevelManeger::level);
  r.add<ClosePanel>("ClosePanel").field("Panel", &ClosePanel::Panel).op("Close", &ClosePanel::Close);
  r.add<LoadingScreen>("LoadingScreen")
      .field("Bar", &LoadingScreen::Bar)
      .field("Screen", &LoadingScreen::Screen)
      .field("Title", &LoadingScreen::Title)
      .field("Place", &LoadingScreen::Place)
      .field("Tip", &LoadingScreen::Tip)
      .field("Loaders", &LoadingScreen::Loaders)
      .field("Places", &LoadingScreen::Places)
      .field("Tips", &LoadingScreen::Tips)
      .field("Scenes", &LoadingScreen::Scenes)
      .field("SceneTitles", &LoadingScreen::SceneTitles)
      .field("SceneLines", &LoadingScreen::SceneLines)
      .field("LevelScene", &LoadingScreen::LevelScene);
  r.add<GaugeWhileValue>("GaugeWhileValue")
      .field("Gauge", &GaugeWhileValue::Gauge)
      .field("Parts", &GaugeWhileValue::Parts)
      .field("Threshold", &GaugeWhileValue::Threshold, ranges::nonNegative);
  r.add<levelManegerEemey>("levelManegerEemey").field("level", &levelManegerEemey::level);
  r.add<playerLevel>("playerLevel").field("Player", &playerLevel::Player).field("playerPoint", &playerLevel::playerPoint);
  r.add<haethEnemeyLevel>("haethEnemeyLevel").field("heathEnemy", &haethEnemeyLevel::heathEnemy, ranges::nonNegative);
  r.add<Scoar>("Scoar")
      .field("level", &Scoar::level)
      .field("text", &Scoar::text)
      .field("FinshLevel", &Scoar::FinshLevel)
      .op("ScoreDanege", &Scoar::ScoreDanege)
      .op("ScoreDanege2", &Scoar::ScoreDanege2);
  r.add<coentEnemy>("coentEnemy").field("coent", &coentEnemy::coent, ranges::any);
  r.add<PauseMenu>("PauseMenu")
      .field("Stop", &PauseMenu::Stop)
      .field("Buttons", &PauseMenu::Buttons)
      .field("Settings", &PauseMenu::Settings)
      .field("Menu", &PauseMenu::Menu)
      .field("Editor", &PauseMenu::Editor)
      .field("Shade", &PauseMenu::Shade)
      .field("Inside", &PauseMenu::Inside)
      .op("OpenLayoutEditor", &PauseMenu::OpenLayoutEditor)
      .op("CloseLayoutEditor", &PauseMenu::CloseLayoutEditor)
      .op("Resume", &PauseMenu::Resume)
      .op("OpenSettings", &PauseMenu::OpenSettings)
      .op("CloseSettings", &PauseMenu::CloseSettings)
      .op("QuitToMenu", &PauseMenu::QuitToMenu);
  r.add<LevelMusic>("LevelMusic").field("finalClip", &LevelMusic::finalClip).field("finalLevel", &LevelMusic::finalLevel, ranges::between(1, 20));
  r.add<KillCounter>("KillCounter")
      .field("text", &KillCounter::text)
      .field("Objective", &KillCounter::Objective)
      .field("objectiveSeconds", &KillCounter::objectiveSeconds, ranges::any);
  r.add<SettingsScreen>("SettingsScreen")
      .field("Master", &SettingsScreen::Master)
      .field("Music", &SettingsScreen::Music)
      .field("Effects", &SettingsScreen::Effects)
      .field("Sensitivity", &SettingsScreen::Sensitivity)
      .field("InvertY", &SettingsScreen::InvertY)
      .field("LeftHanded", &SettingsScreen::LeftHanded)
      .field("Quality", &SettingsScreen::Quality)
      .field("FrameRate", &SettingsScreen::FrameRate)
      .field("RenderScale", &SettingsScreen::RenderScale)
      .op("Open", &SettingsScreen::Open)
      .op("Close", &SettingsScreen::Close)
      .op("CycleQuality", &SettingsScreen::CycleQuality)
      .op("CycleFrameRate", &SettingsScreen::CycleFrameRate)
      .op("CycleRenderScale", &SettingsScreen::CycleRenderScale);
  r.add<LayoutEditor>("LayoutEditor")
      .field("Kind", &LayoutEditor::Kind)
      .field("Size", &LayoutEditor::Size)
      .field("Picked", &LayoutEditor::Picked)
      .op("Open", &LayoutEditor::Open)
      .op("Done", &LayoutEditor::Done)
      .op("Reset", &LayoutEditor::Reset);
  r.add<LevelStars>("LevelStars")
      .field("Panel", &LevelStars::Panel)
      .field("Stars", &LevelStars::Stars)
      .field("earned", &LevelStars::earned, ranges::between(0, 3));
  r.add<LevelDressing>("LevelDressing")
      .field("Level", &LevelDressing::Level, ranges::between(1, 20))
      .field("Shown", &LevelDressing::Shown)
      .field("Hidden", &LevelDressing::Hidden);
  r.add<LevelBest>("LevelBest").field("Level", &LevelBest::Level, ranges::between(1, 20)).field("Stars", &LevelBest::Stars);
  r.add<ShopOffer>("ShopOffer")
      .field("Offer", &ShopOffer::Offer)
      .field("Label", &ShopOffer::Label)
      .field("price", &ShopOffer::price, ranges::nonNegative)
      .op("takeOffer", &ShopOffer::takeOffer);
  r.add<ShopArrival>("ShopArrival").field("Upgrades", &ShopArrival::Upgrades);
  r.add<LevelSummary>("LevelSummary").field("Kills", &LevelSummary::Kills).field("Earned", &LevelSummary::Earned);
}

}  // namespace ovr
