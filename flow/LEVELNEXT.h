// The page switch of the level select; it opens on the second page once level 10 is won.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class LEVELNEXT : public Component {
 public:
  Ref<Object> Level10;
  Ref<Object> Level20;
  int namberlevel = 0;

  void onFirstFrame() override;
  void onFrame() override;
  // The page button: there is no way back a page.
  void namber() { ++namberlevel; }
};

}  // namespace ovr
