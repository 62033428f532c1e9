// The inspector's windows, drawn with Dear ImGui's own calls only: the scene tree, the
// selected object's fields, the frame and the log, over what the Inspector model holds,
// with the developer's edits handed to it. Which window system and GL draw them is the
// InspectorPanel's business, so these draw a frame on any ImGui context (a test's too).
#pragma once

#include <string>

#include "engine/inspector/inspector.h"

namespace ovr {

class GameHost;

class InspectorWindows {
 public:
  InspectorWindows(GameHost& host, Inspector& inspector);

  // Between ImGui::NewFrame and ImGui::Render.
  void draw();
  // What the last refused edit said, shown in red over the object's fields.
  const std::string& editFault() const { return editFault_; }

 private:
  void drawScene();
  void drawObject();
  void drawFrame();
  void drawLog();
  void drawField(size_t component, const Inspector::FieldView& field, int id);

  GameHost& host_;
  Inspector& inspector_;
  std::string search_, logFilter_, editFault_, copied_;
};

}  // namespace ovr
