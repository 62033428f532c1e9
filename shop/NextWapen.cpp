#include "shop/NextWapen.h"

namespace ovr {

void NextWapen::onFrame() {
  if (Namber == 0) {
    Gun[0]->setActive(true);
    Gun[1]->setActive(false);
  }
  if (Namber == 1) {
    Gun[1]->setActive(true);
    Gun[0]->setActive(false);
  }
  // Shown from the next frame on.
  if (Namber == 2) Namber = 0;
}

}  // namespace ovr
