/*
 * Casts rays along +x and collects colliders in a sphere, with different layer masks, in a scene
 * holding Near, Far and the trigger Sensor. Rays skip triggers and overlaps include them. Each
 * test takes one step before its first query, and another after changing a collider or a layer, so
 * that the change counts.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace ovr::test {
namespace {

struct RayCase {
  const char* name;
  uint32_t mask;
  const char* hit;  // null: nothing
  float distance;
};

class RaycastMasks : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastMasks, HitsTheNearestColliderOnTheMaskedLayersAndNoTrigger) {
  const RayCase& c = GetParam();
  PhysicsTestWorld t("queries");
  t.steps(1);
  RaycastHit hit;
  bool found = raycast(*t.world, {0, 0, 0}, {1, 0, 0}, 100, c.mask, hit);
  // A null name in the case stands for a miss, so this compares hit or miss before any field of
  // the result is read.
  ASSERT_EQ(found, c.hit != nullptr);
  if (!found) return;
  EXPECT_EQ(hit.object->name(), c.hit);
  EXPECT_EQ(hit.collider, hit.object->getComponent<Collider>());
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  // The surface normal points back against the ray, which runs along +x.
  EXPECT_LT(hit.normal.x, -0.99f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastMasks,
                         ::testing::Values(RayCase{"AllLayers", kAllLayers, "Near", 2.5f},
                                           RayCase{"FarLayerOnly", layerBit(5), "Far", 5.5f},
                                           RayCase{"NoLayer", layerBit(7), nullptr, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PhysicsQueries, RayStopsAtMaxDistanceAndSkipsSwitchedOffColliders) {
  PhysicsTestWorld t("queries");
  t.steps(1);
  RaycastHit hit;
  // Near starts at 2.5, so a ray of length 2 ends before it.
  EXPECT_FALSE(raycast(*t.world, {0, 0, 0}, {1, 0, 0}, 2.0f, kAllLayers, hit));
  t.object("Near").getComponent<Collider>()->setColliderEnabled(false);
  t.steps(1);
  ASSERT_TRUE(raycast(*t.world, {0, 0, 0}, {1, 0, 0}, 100, kAllLayers, hit));
  EXPECT_EQ(hit.object->name(), "Far");
}

TEST(PhysicsQueries, SphereOverlapHonoursTheLayerMaskAndIncludesTriggers) {
  PhysicsTestWorld t("queries");
  t.steps(1);
  std::vector<Collider*> found;
  // Captures the result vector by reference, so each call lists the latest overlap. The names are
  // sorted to keep the test independent of the order in which colliders are found.
  auto names = [&] {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  overlapSphere(*t.world, {3, 0, 0}, 3.0f, kAllLayers, found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Far", "Near", "Sensor"}));
  // The same vector is passed again: Far missing from the result shows that old entries are
  // replaced, not added to.
  overlapSphere(*t.world, {3, 0, 0}, 3.0f, layerBit(2), found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Near", "Sensor"}));
  overlapSphere(*t.world, {3, 0, 0}, 3.0f, layerBit(5), found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Far"}));
  // A layer changed at run time counts from the next step.
  t.object("Far").setLayer(2);
  t.steps(1);
  overlapSphere(*t.world, {3, 0, 0}, 3.0f, layerBit(5), found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace ovr::test
