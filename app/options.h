// The overrun executable's command line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovr {

// The seed of a headless run without --seed: tests and replays repeat themselves.
inline constexpr unsigned long long kHeadlessSeed = 1;

struct AppOptions {
  bool headless = false;
  bool version = false;         // --version: print the version and the content folder, and stop
  std::string scene;            // first scene; empty: the build's first
  std::optional<int> level;     // --level N: the level index becomes N - 1
  int fps = 60;
  long long frames = -1;
  std::string script;           // file, or "-" for standard input
  std::string store;            // settings store file; empty: the user's data folder
  // --seed N; without it the window draws a seed from the clock and a headless run takes kHeadlessSeed.
  std::optional<unsigned long long> seed;
  std::string state;            // write the state at exit; "-" for standard output
  std::vector<std::string> stateObjects;
  std::vector<std::string> stateComponents;
  std::string content;          // folder with index.json and the scenes
  std::string screenshot;       // headless: draw the last frame offscreen into this PNG
  int width = 1280, height = 720;  // --size WxH of the screenshot
  float safeArea[4] = {0, 0, 0, 0};  // --safe-area L,T,R,B: insets in pixels the controls keep clear of
  float dpi = 0;                // --dpi N: the screen's density; 0: the display's own, unknown headless
  std::string record;           // window: write the session's input as a runner script
  std::string inputScript;      // window, for developers: scripted SDL input events
  std::string audioOut;         // write the mix to this WAV file (game time)
  // --dev-keys / --no-dev-keys: developer shortcuts; by default on headless, off in the window.
  std::optional<bool> devKeys;
  std::string adsConfig;        // the advert identifiers; empty: the shipped config/ads.json
  std::optional<std::string> adsFail;  // every advert load fails with this message
  std::optional<float> adsDelay;       // game seconds an advert takes to load
  std::optional<float> adsLength;      // game seconds a full-screen advert runs
  std::string inputConfig;      // the input settings; empty: the shipped config/input.json
  // --log FILE: the debug log's file (default: $XDG_STATE_HOME/overrun/overrun.log);
  // "-": the default file and standard error as well.
  std::string log;
  bool watch = false;           // --watch: reload the scene, templates, models and settings when they change
  bool debugDraw = false;       // colliders, the frame's rays and the navigation mesh as lines (F4 in the window)
  std::string shadows = "low";  // --shadows off|low|high: the sun's shadow maps
  bool cameraShake = true;      // --camera-shake on|off
  // --sweep-bullets: bullets are swept against the physics broadphase, not kept in it
  bool sweepBullets = true;  // bullets swept against the broadphase, not kept in it
  // --render-scale auto|100|75|50: the 3D scene's share of the screen's pixels in percent,
  // 0 automatic; over the player's setting, which is kept as it is.
  std::optional<int> renderScale;
  std::string campaign;         // headless: play the levels in order as this kind of player
  int firstLevel = 1, lastLevel = 20;  // --levels A-B of the campaign
  std::vector<std::string> campaignWithout;  // --without: kinds of purchase the campaign never makes
};

class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

AppOptions parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace ovr
