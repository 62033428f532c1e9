// A way out of a panel that its own component gives none: Close hides Panel.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class ClosePanel : public Component {
 public:
  Ref<Object> Panel;

  void Close() { Panel->setActive(false); }
};

}  // namespace ovr
