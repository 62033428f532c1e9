#include "flow/Cash.h"

#include "platform/engine.h"
#include "platform/number_format.h"

namespace ovr {

void Cash::onFirstFrame() {
  text = getComponent<Text>();
  if (engine().store().hasKey("CashF")) CashF = engine().store().getFloat("CashF");
}

void Cash::onFrame() {
  // The label is rebuilt only when the amount changes: the text is the same otherwise.
  if (shownOnce_ && shown_ == CashF) return;
  text->setText("$" + formatNumber(CashF));
  shown_ = CashF;
  shownOnce_ = true;
}

}  // namespace ovr
