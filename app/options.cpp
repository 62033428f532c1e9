#include "app/options.h"

#include <charconv>
#include <stdexcept>

#include "app/campaign.h"
#include "engine/screen_limits.h"

namespace ovr {
namespace {

// from_chars takes no leading space or plus sign and stops at the first character that can't
// belong to the number, so success needs both no error and an end at the last character: "12x"
// stops after 12 and is refused. An empty text, or a number too large for T, comes back as an
// error code. With an unsigned T, as for --seed, a minus sign is refused too.
template <class T>
T integerArg(const std::string& flag, const std::string& text, T min) {
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < min)
    throw UsageError(flag + " needs a whole number of at least " + std::to_string(min) + ", not '" + text + "'");
  return v;
}

float secondsArg(const std::string& flag, const std::string& text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Written as !(v >= 0) because from_chars can read NaN, which fails every ordered comparison; a
  // test for v < 0 would let it through.
  if (ec != std::errc{} || end != text.data() + text.size() || !(v >= 0))
    throw UsageError(flag + " needs a number of seconds of at least 0, not '" + text + "'");
  return v;
}

void parseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size needs WIDTHxHEIGHT, not '" + text + "'");
  width = integerArg<int>("--size", text.substr(0, x), 1);
  height = integerArg<int>("--size", text.substr(x + 1), 1);
  if (width > screen_limits::kMaxSide || height > screen_limits::kMaxSide)
    throw UsageError("--size needs sides of 1 to " + std::to_string(screen_limits::kMaxSide) + " pixels, not '" + text +
                     "'");
}

void parseSafeArea(const std::string& text, float (&insets)[4]) {
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = text.find(',', start);
    if ((i < 3) != (comma != std::string::npos))
      throw UsageError("--safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, not '" + text + "'");
    std::string part = text.substr(start, i < 3 ? comma - start : std::string::npos);
    float v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size() ||
        !(v >= 0 && v <= screen_limits::kMaxSide))
      throw UsageError("--safe-area needs four numbers of pixels from 0 to " + std::to_string(screen_limits::kMaxSide) +
                       ", not '" + text + "'");
    insets[i] = v;
    start = comma + 1;
  }
}

float dpiArg(const std::string& text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() ||
      !(v >= screen_limits::kMinDpi && v <= screen_limits::kMaxDpi))
    throw UsageError("--dpi needs dots per inch from 20 to 2000, not '" + text + "'");
  return v;
}

// "3-7", or one level "5"; within 1..20.
void parseLevelRange(const std::string& text, int& first, int& last) {
  size_t dash = text.find('-');
  // Without a dash, substr(0, npos) is the whole text, so "5" gives first = last = 5. A leading
  // dash leaves an empty first part, which integerArg refuses.
  first = integerArg<int>("--levels", text.substr(0, dash), 1);
  last = dash == std::string::npos ? first : integerArg<int>("--levels", text.substr(dash + 1), 1);
  if (first > 20 || last > 20 || first > last) throw UsageError("--levels takes A-B with 1 <= A <= B <= 20, not '" + text + "'");
}

// "guns", or a comma list "damage,cars"; each a kind of purchase.
void parseWithout(const std::string& text, std::vector<std::string>& kinds) {
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    std::string kind = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    try {
      // Called for its check alone, and the result is dropped. Its invalid_argument is turned into
      // a UsageError because that is the type main catches around parseOptions.
      purchaseKind(kind);
    } catch (const std::invalid_argument& e) {
      throw UsageError(std::string("--without: ") + e.what());
    }
    kinds.push_back(kind);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

}  // namespace

const char* usageText() {
  return "usage: overrun [--version] [--headless] [--scene NAME] [--level N] [--fps N] [--frames N]\n"
         "               [--script FILE|-] [--store FILE] [--seed N] [--state FILE|-]\n"
         "               [--screenshot FILE.png] [--size WxH] [--record FILE]\n"
         "               [--state-objects TAG...] [--state-components TYPE...] [--content DIR] [--audio-out FILE]\n"
         "               [--dev-keys|--no-dev-keys] [--ads-config FILE] [--ads-fail MESSAGE]\n"
         "               [--ads-delay S] [--ads-length S] [--input-config FILE] [--debug-draw] [--watch]\n"
         "               [--shadows off|low|high] [--camera-shake on|off] [--render-scale auto|100|75|50]\n"
         "               [--safe-area L,T,R,B] [--dpi N] [--no-sweep-bullets]\n"
         "               [--campaign idle|hold|upgrade|upgrade-ads [--levels A-B]\n"
         "                [--without damage|heat|range|guns|cars]...]\n"
         "               [--log FILE|-]\n";
}

AppOptions parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--version") o.version = true;
    else if (a == "--scene") o.scene = value();
    else if (a == "--level") o.level = integerArg<int>(a, value(), 1);
    else if (a == "--fps") o.fps = integerArg<int>(a, value(), 1);
    else if (a == "--frames") o.frames = integerArg<long long>(a, value(), 0);
    else if (a == "--script") o.script = value();
    else if (a == "--store") o.store = value();
    else if (a == "--seed") o.seed = integerArg<unsigned long long>(a, value(), 0);
    else if (a == "--state") o.state = value();
    else if (a == "--content") o.content = value();
    else if (a == "--screenshot") o.screenshot = value();
    else if (a == "--record") o.record = value();
    // Left out of the usage text: a developer's and the tests' way to play the window.
    else if (a == "--input-script") o.inputScript = value();
    else if (a == "--size") parseSize(value(), o.width, o.height);
    else if (a == "--safe-area") parseSafeArea(value(), o.safeArea);
    else if (a == "--dpi") o.dpi = dpiArg(value());
    else if (a == "--audio-out") o.audioOut = value();
    else if (a == "--dev-keys") o.devKeys = true;
    else if (a == "--no-dev-keys") o.devKeys = false;
    else if (a == "--ads-config") o.adsConfig = value();
    else if (a == "--ads-fail") o.adsFail = value();
    else if (a == "--ads-delay") o.adsDelay = secondsArg(a, value());
    else if (a == "--ads-length") o.adsLength = secondsArg(a, value());
    else if (a == "--input-config") o.inputConfig = value();
    else if (a == "--debug-draw") o.debugDraw = true;
    else if (a == "--sweep-bullets") o.sweepBullets = true;
    else if (a == "--no-sweep-bullets") o.sweepBullets = false;
    else if (a == "--watch") o.watch = true;
    else if (a == "--shadows") {
      o.shadows = value();
      if (o.shadows != "off" && o.shadows != "low" && o.shadows != "high")
        throw UsageError("--shadows needs off, low or high, not '" + o.shadows + "'");
    } else if (a == "--render-scale") {
      const std::string& v = value();
      if (v == "auto") o.renderScale = 0;
      else if (v == "100" || v == "75" || v == "50") o.renderScale = std::stoi(v);
      else throw UsageError("--render-scale needs auto, 100, 75 or 50, not '" + v + "'");
    } else if (a == "--camera-shake") {
      const std::string& v = value();
      if (v != "on" && v != "off") throw UsageError("--camera-shake needs on or off, not '" + v + "'");
      o.cameraShake = v == "on";
    }
    else if (a == "--campaign") o.campaign = value();
    else if (a == "--without") parseWithout(value(), o.campaignWithout);
    else if (a == "--levels") parseLevelRange(value(), o.firstLevel, o.lastLevel);
    else if (a == "--log") o.log = value();
    else if (a == "--state-objects") {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.stateObjects.push_back(args[++i]);
      if (o.stateObjects.empty()) throw UsageError("--state-objects needs at least one tag");
    } else if (a == "--state-components") {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.stateComponents.push_back(args[++i]);
      if (o.stateComponents.empty()) throw UsageError("--state-components needs at least one class");
    } else if (a == "--help" || a == "-h") throw UsageError("");
    else throw UsageError("unknown option '" + a + "'");
  }
  // Only a player who shops can go without a kind of purchase.
  if (!o.campaignWithout.empty() && o.campaign != "upgrade" && o.campaign != "upgrade-ads")
    throw UsageError("--without goes with --campaign upgrade or upgrade-ads, not " +
                     (o.campaign.empty() ? std::string("without a campaign") : "--campaign " + o.campaign));
  return o;
}

}  // namespace ovr
