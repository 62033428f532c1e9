// Collects a frame's drawMesh calls into (mesh, material) batches with their world
// matrices laid out contiguously per batch, ready for one upload. No GL here.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/render/material.h"
#include "platform/math.h"

namespace ovr::render {

struct MeshBatch {
  MeshKind mesh = MeshKind::Box;
  Material material;
  // A world matrix with a negative determinant turns the winding over; such objects are
  // batched apart and drawn with the front face flipped so culling keeps the outside.
  bool mirrored = false;
  int count = 0;
  int first = 0;  // index of the batch's first matrix in instances() after finish()
};

class MeshBatches {
 public:
  void clear();
  void add(MeshKind mesh, const Mat4& world, const Material& material);
  // Orders batches opaque first, then transparent, and lays out the matrices.
  void finish();

  const std::vector<MeshBatch>& batches() const { return batches_; }
  const std::vector<Mat4>& instances() const { return sorted_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

 private:
  struct Object {
    int batch;
    Mat4 world;
  };
  struct Slot {
    std::uint32_t generation = 0;
    int batch = -1;
  };

  int findOrAddBatch(MeshKind mesh, const Material& material, bool mirrored);
  void growTable();

  std::vector<MeshBatch> batches_;
  std::vector<Object> objects_;
  std::vector<Mat4> sorted_;
  std::vector<int> order_;
  std::vector<int> cursor_;
  // Open-addressed hash of batch keys; a generation stamp empties it without touching memory.
  std::vector<Slot> table_ = std::vector<Slot>(256);
  std::uint32_t generation_ = 1;
  int lastBatch_ = -1;
};

}  // namespace ovr::render
