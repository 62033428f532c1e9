#include "flow/LoadingBarScript.h"

#include "flow/loading_routine.h"
#include "platform/engine.h"

namespace ovr {

void LoadingBarScript::onFirstFrame() { sliderBar->object().setActive(false); }

void LoadingBarScript::StartLoading() {
  loadScene = true;
  sliderBar->object().setActive(true);
  loadingText->setText("Loading...");
  engine().startRoutine(*this, loadingRoutine(engine(), LoadingSceneName, std::nullopt, {sliderBar, loadingText}));
  // The hidden button is the only guard against a second press.
  ButtenFales->object().setActive(false);
}

}  // namespace ovr
