/*
 * Groups a frame's objects by mesh, material and handedness, then lays their matrices out batch by
 * batch. add() finds the batch through a hash table and stores the object under that batch's
 * number; finish() works out the ranges and fills them. finish() also renumbers the batches while
 * the table and the stored objects keep the old numbers, so clear() must come before the next
 * add().
 */
#include "backends/render/mesh_batches.h"

#include <algorithm>
#include <bit>

namespace ovr::render {
namespace {

std::uint32_t mix(std::uint32_t h, std::uint32_t v) {
  h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
  return h;
}

std::uint32_t hashKey(MeshKind mesh, const Material& m, bool mirrored) {
  std::uint32_t h = static_cast<std::uint32_t>(mesh) * 2u + (mirrored ? 1u : 0u);
  for (float f : {m.colour.r, m.colour.g, m.colour.b, m.colour.a, m.uvScale}) h = mix(h, std::bit_cast<std::uint32_t>(f));
  h = mix(h, m.texture);
  return mix(h, m.unlit ? 1u : 0u);
}

// Takes the determinant of the upper 3x3 part: scaling one axis by -1 makes it negative, scaling
// two does not.
bool isMirrored(const Mat4& w) {
  const float* m = w.m;
  float det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
              m[8] * (m[1] * m[6] - m[2] * m[5]);
  return det < 0;
}

}  // namespace

void MeshBatches::clear() {
  batches_.clear();
  objects_.clear();
  lastBatch_ = -1;
  // Wrapping to zero would make stale slots look current.
  if (++generation_ == 0) {
    std::fill(table_.begin(), table_.end(), Slot{});
    generation_ = 1;
  }
}

void MeshBatches::add(MeshKind mesh, const Mat4& world, const Material& material) {
  int b = findOrAddBatch(mesh, material, isMirrored(world));
  ++batches_[static_cast<std::size_t>(b)].count;
  objects_.push_back({b, world});
}

int MeshBatches::findOrAddBatch(MeshKind mesh, const Material& material, bool mirrored) {
  // Consecutive draws usually share a material: skip the hash for them.
  if (lastBatch_ >= 0) {
    const MeshBatch& last = batches_[static_cast<std::size_t>(lastBatch_)];
    if (last.mesh == mesh && last.mirrored == mirrored && last.material == material) return lastBatch_;
  }
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = hashKey(mesh, material, mirrored) & mask;; i = (i + 1) & mask) {
    Slot& slot = table_[i];
    if (slot.generation != generation_) {
      slot = {generation_, static_cast<int>(batches_.size())};
      batches_.push_back({mesh, material, mirrored, 0, 0});
      // Keeping the table at most half full guarantees that probing meets a free slot: the 129th
      // batch turns 256 slots into 512. Doubling also keeps the size a power of two, which the
      // mask relies on.
      if (batches_.size() * 2 > table_.size()) growTable();
      // Growing replaces the table's storage, so `slot` must not be touched from here on.
      return lastBatch_ = static_cast<int>(batches_.size() - 1);
    }
    const MeshBatch& candidate = batches_[static_cast<std::size_t>(slot.batch)];
    if (candidate.mesh == mesh && candidate.mirrored == mirrored && candidate.material == material)
      return lastBatch_ = slot.batch;
  }
}

void MeshBatches::growTable() {
  table_.assign(table_.size() * 2, Slot{});
  generation_ = 1;
  std::size_t mask = table_.size() - 1;
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    std::size_t i = hashKey(batches_[b].mesh, batches_[b].material, batches_[b].mirrored) & mask;
    while (table_[i].generation == generation_) i = (i + 1) & mask;
    table_[i] = {generation_, static_cast<int>(b)};
  }
}

void MeshBatches::finish() {
  order_.resize(batches_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  // Blended batches go last so they see the opaque depth buffer.
  std::stable_partition(order_.begin(), order_.end(),
                        [&](int b) { return !batches_[static_cast<std::size_t>(b)].material.transparent(); });
  // Objects A, A, glass B, C give the order A, C, B with counts 2, 1, 1, so `first` becomes 0, 2
  // and 3.
  int first = 0;
  for (int b : order_) {
    batches_[static_cast<std::size_t>(b)].first = first;
    first += batches_[static_cast<std::size_t>(b)].count;
  }
  sorted_.resize(objects_.size());
  cursor_.resize(batches_.size());
  for (std::size_t b = 0; b < batches_.size(); ++b) cursor_[b] = batches_[b].first;
  // Walking the objects as they were added keeps that order within a batch.
  for (const Object& o : objects_) sorted_[static_cast<std::size_t>(cursor_[static_cast<std::size_t>(o.batch)]++)] = o.world;
  // Reorder the batch list itself so callers draw them in layout order.
  std::sort(batches_.begin(), batches_.end(), [](const MeshBatch& a, const MeshBatch& b) { return a.first < b.first; });
  lastBatch_ = -1;
}

}  // namespace ovr::render
