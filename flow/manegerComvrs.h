// The scene marker: records the name of the scene loaded last and switches on
// the objects that exist only for play in the level scene.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/list.h"

namespace ovr {

class manegerComvrs : public Component {
 public:
  static inline std::string sceneManager;

  List<Ref<Object>> InScene;

  void onAlive() override;
};

}  // namespace ovr
