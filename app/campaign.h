// The campaign player: plays the levels in order on one store through the
// real menu, levels and shop, as one of a few kinds of player, and prints one
// line per level and a summary. Benchmarks and tests measure the game's
// difficulty with it.
//
//   idle         never touches anything
//   hold         holds Fire from the spawn point, never buys
//   upgrade      holds Fire, lets go while the gun is too hot, and between
//                levels spends its cash on the next damage, heat and range
//                steps, then guns, then cars
//   upgrade-ads  the same; when what it wants next then costs more than it
//                has, it watches the rewarded advert (once a visit to the
//                shop) and spends again
//
// A shopping campaign can leave kinds of purchase out (--without), to show
// what each kind is worth.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace ovr {

class ScriptRunner;
class World;

enum class CampaignPolicy { Idle, Hold, Upgrade, UpgradeAds };

// Throws std::invalid_argument naming the policy when it is none of the four.
CampaignPolicy campaignPolicy(const std::string& name);

// What the shop sells, as --without names it: damage, heat, range, guns, cars.
enum class PurchaseKind { Damage, Heat, Range, Guns, Cars };
inline constexpr int kPurchaseKinds = 5;

// Throws std::invalid_argument naming the kind when it is none of the five.
PurchaseKind purchaseKind(const std::string& name);

struct CampaignOptions {
  CampaignPolicy policy = CampaignPolicy::Hold;
  std::array<bool, kPurchaseKinds> without{};  // by PurchaseKind: never bought
  int firstLevel = 1, lastLevel = 20;
  float levelTimeLimit = 300;  // game seconds before a level counts as lost
};

struct LevelOutcome {
  int level = 0;
  bool won = false;
  bool unlockedByCampaign = false;  // lost, so the campaign stored the next level's key itself
  double seconds = 0;               // game time from the level's start to its end
  float healthStart = 0, healthLeft = 0;  // the car's health as the level began and as it ended
  int kills = 0, target = 0;
  float cashBefore = 0, cashAfter = 0;
  std::vector<std::string> bought;  // what the shop sold before this level
};

// The seed the world's generator starts from as the campaign enters `level`:
// a level's draws come from the campaign's seed and its number alone.
uint64_t levelSeed(uint64_t campaignSeed, int level);

// Plays the campaign from the opening scene on the runner's world; writes a
// line per level and the summary to `out`.
std::vector<LevelOutcome> playCampaign(World& world, ScriptRunner& runner, const CampaignOptions& options,
                                       std::ostream& out);

}  // namespace ovr
