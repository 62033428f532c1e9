#include "flow/nemberManergr.h"

#include <charconv>

#include "flow/loading_routine.h"
#include "platform/engine.h"

namespace ovr {
namespace {

// A decimal integer, spaces around it allowed; nothing else.
std::optional<int> parseDecimal(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

void nemberManergr::onFirstFrame() {
  text = object().getComponentInChildren<Text>();
  sliderBar->object().setActive(false);
  StopButten = true;
}

void nemberManergr::StartLoading() {
  std::optional<int> n = parseDecimal(text->text());
  if (!n) {
    // A label that is not a number loads nothing and leaves the button armed.
    engine().log().line("nemberManergr: " + object().path() + ": the label '" + text->text() +
                        "' is not a level number");
    return;
  }
  Level = *n;
  if (StopButten) {
    loadScene = true;
    sliderBar->object().setActive(true);
    loadingText->setText("Loading...");
    engine().startRoutine(*this, loadingRoutine(engine(), LoadingSceneName, Level, {sliderBar, loadingText}));
  }
  StopButten = false;
}

}  // namespace ovr
