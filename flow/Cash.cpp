#include "flow/Cash.h"

#include "platform/engine.h"
#include "platform/number_format.h"

namespace ovr {

void Cash::onFirstFrame() {
  text = getComponent<Text>();
  if (engine().store().hasKey("CashF")) CashF = inRange(engine().store().getFloat("CashF"));
}

float Cash::inRange(float amount) {
  // A wallet past what a float counts to the dollar, or below nothing, cannot be shown or spent.
  if (!(amount > 0)) return 0;
  return amount < StoredNumbers::kLargest ? amount : StoredNumbers::kLargest;
}

void Cash::onFrame() {
  CashF = inRange(CashF);
  // The label is rebuilt only when the amount changes: the text is the same otherwise.
  if (shownOnce_ && shown_ == CashF) return;
  text->setText("$" + formatNumber(CashF));
  shown_ = CashF;
  shownOnce_ = true;
}

}  // namespace ovr
