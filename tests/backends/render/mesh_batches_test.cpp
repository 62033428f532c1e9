/*
 * Checks how submitted objects are gathered into batches that share a mesh and a material. Each
 * frame runs clear, then add for each object, then finish, and only after that are the batches and
 * instances read. A batch names a run in the shared instance array by its first index and count.
 * The tests give each object its own x position, so that its matrix can be recognised after the
 * regrouping.
 */
#include <gtest/gtest.h>

#include "backends/render/mesh_batches.h"

namespace ovr::render {
namespace {

// The x position ends up in element 12 of the matrix, which the tests read back as m[12].
Mat4 at(float x) { return Mat4::trs({x, 0, 0}, {}, {1, 1, 1}); }

TEST(MeshBatches, GroupsByMeshAndMaterialKeepingSubmissionOrderWithinABatch) {
  MeshBatches b;
  Material red{{1, 0, 0}}, blue{{0, 0, 1}};
  b.clear();
  b.add(MeshKind::Box, at(0), red);
  b.add(MeshKind::Box, at(1), blue);
  b.add(MeshKind::Sphere, at(2), red);
  b.add(MeshKind::Box, at(3), red);
  b.add(MeshKind::Box, at(4), blue);
  b.finish();
  ASSERT_EQ(b.batches().size(), 3u);
  EXPECT_EQ(b.objectCount(), 5);
  // Box and red are submitted first, so they form the first batch. Its instances are x = 0 and 3,
  // although a blue box and a sphere came between them.
  const MeshBatch& boxRed = b.batches()[0];
  EXPECT_EQ(boxRed.mesh, MeshKind::Box);
  EXPECT_EQ(boxRed.material, red);
  ASSERT_EQ(boxRed.count, 2);
  EXPECT_EQ(b.instances()[static_cast<std::size_t>(boxRed.first)].m[12], 0);
  EXPECT_EQ(b.instances()[static_cast<std::size_t>(boxRed.first + 1)].m[12], 3);
  const MeshBatch& boxBlue = b.batches()[1];
  EXPECT_EQ(b.instances()[static_cast<std::size_t>(boxBlue.first)].m[12], 1);
  EXPECT_EQ(b.instances()[static_cast<std::size_t>(boxBlue.first + 1)].m[12], 4);
}

TEST(MeshBatches, TransparentBatchesComeLast) {
  MeshBatches b;
  b.clear();
  // The submissions alternate between alpha below 1 and alpha 1, so keeping submission order would
  // fail the checks below.
  b.add(MeshKind::Box, at(0), {{1, 1, 1, 0.5f}});
  b.add(MeshKind::Box, at(1), {{1, 1, 1, 1}});
  b.add(MeshKind::Quad, at(2), {{1, 1, 1, 0.2f}});
  b.add(MeshKind::Sphere, at(3), {{1, 1, 1, 1}});
  b.finish();
  ASSERT_EQ(b.batches().size(), 4u);
  EXPECT_FALSE(b.batches()[0].material.transparent());
  EXPECT_FALSE(b.batches()[1].material.transparent());
  EXPECT_TRUE(b.batches()[2].material.transparent());
  EXPECT_TRUE(b.batches()[3].material.transparent());
  // Each batch holds one object, so `first` must run 0, 1, 2, 3: the instance array follows the
  // sorted batch order with no gaps.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(b.batches()[i].first, static_cast<int>(i));
}

// Many materials grow the lookup table; a second frame must not see the first one's keys.
TEST(MeshBatches, ManyMaterialsOverSeveralFrames) {
  MeshBatches b;
  for (int frame = 0; frame < 3; ++frame) {
    b.clear();
    // The frames use 300, 350 and 400 materials on one MeshBatches object, so keys left from an
    // earlier frame would meet the same colours again.
    int materials = 300 + frame * 50;
    // The second round adds each material again after all the others, so its batch must be found
    // by lookup and not just by comparing with the last one added. Each count is then 2.
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < materials; ++i) b.add(MeshKind::Box, at(static_cast<float>(i)), {{static_cast<float>(i) / 1000.0f, 0, 0}});
    b.finish();
    ASSERT_EQ(static_cast<int>(b.batches().size()), materials) << "frame " << frame;
    for (const MeshBatch& batch : b.batches()) {
      ASSERT_EQ(batch.count, 2);
      // The colour encodes the position, for example red 0.25 for x = 250, so this shows that the
      // instances landed under their own material. The tolerance covers float rounding.
      EXPECT_NEAR(b.instances()[static_cast<std::size_t>(batch.first)].m[12], batch.material.colour.r * 1000.0f, 1e-3);
    }
  }
}

}  // namespace
}  // namespace ovr::render
