// The inspector's ImGui windows, drawn a frame at a time on an ImGui context of the
// test's own with no window system or GL behind it: the developer's mouse and keys go
// in through ImGui's input, as a backend would put them, and what reaches the game is
// read from the components themselves.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/game_host.h"
#include "app/inspector_windows.h"
#include "platform/physics.h"
#include "tests/support/overrun_run.h"

namespace ovr {
namespace {

constexpr int kEnter = 13;

class InspectorWindowsFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.headless = true;
    options_.content = DEV_CONTENT_DIR;
    options_.store = test::testFile("_store.db");
    std::filesystem::remove(options_.store);
    host_ = std::make_unique<GameHost>(options_);
    host_->log().setEcho(false);
    host_->loadFirstScene();
    inspector_ = std::make_unique<Inspector>(host_->world(), host_->log());
    windows_ = std::make_unique<InspectorWindows>(*host_, *inspector_);
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {1280, 720};
    io.DeltaTime = 1.0f / 60;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    // The font atlas built as a backend would before its first frame; nothing draws it.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    frame();
  }
  void TearDown() override { ImGui::DestroyContext(); }

  // One frame of the game and of the inspector's windows.
  void frame() {
    host_->world().frame(1.0f / 60);
    host_->world().inputState().beginFrame();
    ImGui::NewFrame();
    windows_->draw();
    ImGui::Render();
  }
  void click(ImVec2 at, bool ctrl = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    io.KeyCtrl = ctrl;
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    io.KeyCtrl = false;
  }
  void type(const std::string& text) {
    for (char c : text) ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(c));
    frame();
    ImGui::GetIO().KeysDown[kEnter] = true;
    frame();
    ImGui::GetIO().KeysDown[kEnter] = false;
    frame();
  }
  static ImGuiWindow* window(const std::string& prefix) {
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (std::string(w->Name).rfind(prefix, 0) == 0) return w;
    return nullptr;
  }
  // Clicks down the scene tree's rows, at `x` from its left, until the selection is `path`.
  bool selectInTree(const std::string& path, float x, float fromY = 0) {
    ImGuiWindow* tree = window("Scene/tree");
    if (!tree) return false;
    for (float y = std::max(fromY, tree->InnerRect.Min.y + 2); y < tree->InnerRect.Max.y; y += 3) {
      click({tree->InnerRect.Min.x + x, y});
      if (inspector_->selected() && inspector_->selected()->path() == path) {
        lastRowY_ = y;
        return true;
      }
    }
    return false;
  }
  // The first part of the Vec3 field `field` of the class `cls`, as the Object window
  // draws it: its ImGui id, from the window's own id and the ids the window pushes.
  ImGuiID vectorPartId(const std::string& cls, const std::string& field) {
    const auto components = inspector_->components();
    for (size_t c = 0; c < components.size(); ++c) {
      if (components[c].className != cls) continue;
      for (size_t f = 0; f < components[c].fields.size(); ++f) {
        if (components[c].fields[f].info->name != field) continue;
        ImGuiWindow* w = window("Object");
        ImVector<ImGuiID>& ids = w->IDStack;
        const int depth = ids.Size;
        ids.push_back(w->GetIDNoKeepAlive(static_cast<int>(c)));
        ids.push_back(w->GetIDNoKeepAlive(static_cast<int>(f)));
        ids.push_back(w->GetIDNoKeepAlive(field.c_str()));
        ids.push_back(w->GetIDNoKeepAlive(0));
        const ImGuiID id = w->GetIDNoKeepAlive("");
        ids.resize(depth);
        return id;
      }
    }
    return 0;
  }
  // Moves the mouse over the Object window until it hovers the item `id`.
  bool hover(ImGuiID id, ImVec2* at) {
    ImGuiWindow* w = window("Object");
    for (float y = w->InnerRect.Min.y; y < w->InnerRect.Max.y; y += 3)
      for (float x = w->InnerRect.Min.x + 8; x < w->InnerRect.Min.x + 120; x += 20) {
        ImGui::GetIO().MousePos = {x, y};
        frame();
        if (ImGui::GetCurrentContext()->HoveredId == id) {
          *at = {x, y};
          return true;
        }
      }
    return false;
  }

  // Whether the Object window drew anything in the red of a refused edit's line.
  static bool drawsInFaultRed() {
    const ImU32 red = ImGui::ColorConvertFloat4ToU32({1.0f, 0.45f, 0.35f, 1});
    for (const ImDrawVert& v : window("Object")->DrawList->VtxBuffer)
      if (v.col == red) return true;
    return false;
  }

  AppOptions options_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<Inspector> inspector_;
  std::unique_ptr<InspectorWindows> windows_;
  float lastRowY_ = 0;
};

TEST_F(InspectorWindowsFrames, SelectingInTheTreeAndTypingIntoAFieldReachesTheComponentThroughItsRange) {
  // "Yard" by its row, opened by its arrow, then "Barrel" below it.
  ASSERT_TRUE(selectInTree("Yard", 120));
  const float yard = lastRowY_;
  click({window("Scene/tree")->InnerRect.Min.x + ImGui::GetFontSize() * 0.5f + 4, yard});
  ASSERT_TRUE(selectInTree("Yard/Barrel", 120, yard + 3));
  EXPECT_FALSE(drawsInFaultRed()) << "no fault yet";

  Object& barrel = *inspector_->selected();
  const ImGuiID size = vectorPartId("BoxCollider", "size");
  ASSERT_NE(size, 0u);
  ImVec2 at;
  ASSERT_TRUE(hover(size, &at)) << "the size field's first part is on screen";

  // A size of -2 is out of the collider's range: refused, shown, and the collider keeps 0.5.
  click(at, true);
  type("-2");
  EXPECT_FLOAT_EQ(barrel.getComponent<BoxCollider>()->size.x, 0.5f);
  EXPECT_NE(windows_->editFault().find("Yard/Barrel: BoxCollider: size"), std::string::npos) << windows_->editFault();
  EXPECT_NE(windows_->editFault().find("is out of range: it must be above 0"), std::string::npos)
      << windows_->editFault();
  EXPECT_TRUE(drawsInFaultRed()) << "the fault is drawn over the fields";

  // A size of 3 is taken, by the collider itself, and the fault goes. The fault's line
  // moved the fields down: the part is found again.
  ASSERT_TRUE(hover(size, &at));
  click(at, true);
  type("3");
  EXPECT_FLOAT_EQ(barrel.getComponent<BoxCollider>()->size.x, 3.0f);
  EXPECT_FLOAT_EQ(barrel.getComponent<BoxCollider>()->size.y, 1.0f) << "the other parts stay";
  EXPECT_EQ(windows_->editFault(), "");
  EXPECT_FALSE(drawsInFaultRed());
}

}  // namespace
}  // namespace ovr
