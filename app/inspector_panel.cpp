#include "app/inspector_panel.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include "app/game_host.h"
#include "app/heap_meter.h"
#include "app/hot_reload.h"

namespace ovr {
namespace {

bool isMouse(const SDL_Event& e) {
  return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
         e.type == SDL_MOUSEWHEEL;
}
bool isKeyboard(const SDL_Event& e) { return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT; }

}  // namespace

InspectorPanel::InspectorPanel(SDL_Window* window, GameHost& host, const HotReload* reload)
    : host_(host), reload_(reload), inspector_(host.world(), host.log()), windows_(host, inspector_),
      outline_(host.rendering()) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // The panel keeps no layout file in the working folder.
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().Alpha = 0.94f;
  ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
#ifdef __EMSCRIPTEN__
  ImGui_ImplOpenGL3_Init("#version 300 es");  // WebGL2
#else
  ImGui_ImplOpenGL3_Init("#version 330 core");
#endif
  renderSection_ = inspector_.profile().section("drawing");
  heapAtStart_ = heapAllocations();
}

std::unique_ptr<WindowPanel> InspectorPanel::make(SDL_Window* window, GameHost& host, const HotReload* reload) {
  if (!host.developerSettings().devKeys) return nullptr;
  return std::make_unique<InspectorPanel>(window, host, reload);
}

std::unique_ptr<WindowPanel> InspectorPanel::makeOpen(SDL_Window* window, GameHost& host, const HotReload* reload) {
  auto panel = std::make_unique<InspectorPanel>(window, host, reload);
  panel->setOpen(true);
  return panel;
}

void InspectorPanel::frameStarts() { heapAtStart_ = heapAllocations(); }

InspectorPanel::~InspectorPanel() {
  outline_.show(nullptr);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void InspectorPanel::setOpen(bool open) {
  open_ = open;
  if (!open_) outline_.show(nullptr);
}

bool InspectorPanel::handle(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F1) {
    setOpen(!open_);
    return true;
  }
  if (!open_) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  return (isMouse(e) && io.WantCaptureMouse) || (isKeyboard(e) && io.WantCaptureKeyboard);
}

void InspectorPanel::draw(double drawMs) {
  inspector_.profile().add(renderSection_, drawMs);
  const long long heap = heapAllocations();
  FrameCounters counters;
  counters.allocations = heap < 0 ? -1 : heap - heapAtStart_;
  if (render::Renderer* r = host_.rendering().renderer()) {
    counters.drawCalls = r->stats().drawCalls;
    counters.triangles = r->stats().triangles;
  }
  counters.bodies = host_.physics().bodyCount();
  counters.contacts = host_.physics().contactCount();
  counters.agents = host_.navigation().agentCount();
  inspector_.setCounters(counters);
  if (!open_) return;
  if (reload_) inspector_.setReloadFault(reload_->fault());
  outline_.show(inspector_.selected());

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  windows_.draw();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace ovr
