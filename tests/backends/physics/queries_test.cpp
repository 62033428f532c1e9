// Ray casts and sphere overlaps: layer masks, triggers, switched-off colliders.
#include <algorithm>

#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

// The layer must lie in 0 to 31, because shifting a 32-bit one any further is undefined. bit(2) is
// 4, so kAllLayers & ~bit(2) drops layer 2 and keeps the rest.
constexpr uint32_t bit(int layer) { return 1u << layer; }

// Unit boxes on the x axis (a trigger at 3 on layer 1, solids at 5 on layer 2
// and at 8 on layer 0, a switched-off one at 2) over a triangle-mesh floor at
// y = -1 on layer 3.
class QueryScene : public PhysicsTest {
 protected:
  // Each box has half extents of 0.5, so its face towards the origin sits 0.5 before its centre:
  // 2.5 for the trigger, 4.5 for near and 7.5 for far. The expected distances below come from
  // these, so moving a box means changing the cases too.
  QueryScene() {
    const Vec3 half{0.5f, 0.5f, 0.5f};
    trigger = world.createCollider(onLayer(asTrigger(staticBox({3, 0, 0}, half)), 1));
    near = world.createCollider(onLayer(staticBox({5, 0, 0}, half), 2));
    far = world.createCollider(staticBox({8, 0, 0}, half));
    off = world.createCollider(staticBox({2, 0, 0}, half));
    // Switched on, this box would be the first thing a ray along x meets, at 1.5. It shares layer
    // 0 with far, so only its disabled state keeps it out of the results.
    world.setEnabled(off, false);
    ColliderDesc floor;
    // Two triangles share the diagonal from (-10, -10) to (10, 10). The index order makes
    // cross(b-a, c-a) point along +y for both, for example (0, 400, 0) for 0, 2, 1.
    floor.shape = ShapeDesc::mesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    floor.pose.position = {0, -1, 0};
    floor.layer = 3;
    floor.userData = 1234;
    floorId = world.createCollider(floor);
  }
  ColliderId trigger, near, far, off, floorId;
};

// `expected` indexes the ids array in the test body, and `distance` is not read when it is 0.
struct RayCase {
  const char* name;
  uint32_t mask;
  TriggerQuery triggers;
  float maxDistance;
  int expected;  // 0 none, 1 trigger, 2 near, 3 far
  float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastTest : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FirstHitAlongX) {
  const RayCase& c = GetParam();
  const ColliderId ids[] = {{}, trigger, near, far};
  // The direction has length 2 on purpose: near must still be reported at 4.5, not at 2.25, so
  // distances are in world units and not multiples of the direction.
  const auto hit = world.raycast({0, 0, 0}, {2, 0, 0}, c.maxDistance, c.mask, c.triggers);
  if (c.expected == 0) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, ids[c.expected]);
  EXPECT_NEAR(hit->distance, c.distance, 0.01f);
  // The ray starts at x = 0 and runs along x, so the hit point's x equals the distance. The normal
  // faces back towards the start.
  EXPECT_NEAR(hit->point.x, c.distance, 0.01f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

// TooShort and JustLongEnough bracket near's face at 4.5 with limits of 4.0 and 4.6. The floor
// lies parallel to the ray, one unit below it, so it is not hit even when its layer is in the
// mask.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(RayCase{"SkipsTriggersAndSwitchedOff", kAllLayers, TriggerQuery::Ignore, kInfinity, 2, 4.5f},
                      RayCase{"IncludesTriggers", kAllLayers, TriggerQuery::Include, kInfinity, 1, 2.5f},
                      RayCase{"MaskSkipsLayer", kAllLayers & ~bit(2), TriggerQuery::Ignore, kInfinity, 3, 7.5f},
                      RayCase{"TooShort", kAllLayers, TriggerQuery::Ignore, 4.0f, 0, 0},
                      RayCase{"JustLongEnough", kAllLayers, TriggerQuery::Ignore, 4.6f, 2, 4.5f},
                      RayCase{"TriggerLayerOnlyIgnoringTriggers", bit(1), TriggerQuery::Ignore, kInfinity, 0, 0},
                      RayCase{"TriggerLayerOnly", bit(1), TriggerQuery::Include, kInfinity, 1, 2.5f},
                      RayCase{"NoLayers", 0, TriggerQuery::Include, kInfinity, 0, 0}),
    caseName<RayCase>);

TEST_F(QueryScene, RayHitsTheMeshFloorFromAbove) {
  const auto hit = world.raycast({0.3f, 5, 0.2f}, {0, -1, 0}, kInfinity);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, floorId);
  EXPECT_EQ(hit->userData, 1234u);
  EXPECT_NEAR(hit->distance, 6.0f, 0.01f);
  EXPECT_GT(hit->normal.y, 0.99f);
}

// A zero direction gives the ray no heading, so the call must return no hit and write to the log.
TEST_F(QueryScene, BadRayLogsAndMisses) {
  EXPECT_FALSE(world.raycast({}, {0, 0, 0}, 10).has_value());
  EXPECT_FALSE(log.lines.empty());
}

struct OverlapCase {
  const char* name;
  uint32_t mask;
  TriggerQuery triggers;
  std::vector<int> expected;  // 1 trigger, 2 near, 3 far, 4 floor
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapTest : public QueryScene, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, FindsEachColliderOnce) {
  const OverlapCase& c = GetParam();
  const ColliderId ids[] = {{}, trigger, near, far, floorId};
  // `off` is never an expected result, so if the call kept the old contents the comparison would
  // fail.
  std::vector<ColliderId> found{off};  // replaced, not appended to
  // The sphere spans x = 2 to 8. That reaches the trigger (2.5 to 3.5), near, far (from 7.5) and
  // the floor one unit below, and also the switched-off box (1.5 to 2.5), which must not turn up.
  world.overlapSphere({5, 0, 0}, 3.0f, found, c.mask, c.triggers);
  std::vector<ColliderId> expected;
  for (int i : c.expected) expected.push_back(ids[i]);
  // Both lists are sorted by index so that the test does not depend on the order in which the
  // query reports colliders. A collider reported twice still fails, as the sizes then differ.
  auto byIndex = [](ColliderId x, ColliderId y) { return x.index < y.index; };
  std::sort(found.begin(), found.end(), byIndex);
  std::sort(expected.begin(), expected.end(), byIndex);
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(OverlapCase{"Everything", kAllLayers, TriggerQuery::Include, {1, 2, 3, 4}},
                      OverlapCase{"NoTriggers", kAllLayers, TriggerQuery::Ignore, {2, 3, 4}},
                      OverlapCase{"LayerZeroAndThree", bit(0) | bit(3), TriggerQuery::Include, {3, 4}},
                      OverlapCase{"NoLayers", 0, TriggerQuery::Include, {}}),
    caseName<OverlapCase>);

// At y = 3 the sphere's lowest point is y = 2, above the box top at 0.5. At y = 1.2 it is 0.2,
// which reaches into the box but stays clear of the floor at -1.
TEST_F(QueryScene, OverlapMissesWhatIsOutOfReach) {
  std::vector<ColliderId> found;
  world.overlapSphere({5, 3, 0}, 1.0f, found);
  EXPECT_TRUE(found.empty());
  world.overlapSphere({5, 1.2f, 0}, 1.0f, found);
  EXPECT_EQ(found, std::vector<ColliderId>{near});
}

}  // namespace
}  // namespace ovr::physics::testing
