#include "app/pooled_heaps.h"

#include "backends/navigation/nav_heap.h"
#include "backends/physics/bullet_heap.h"
#include "backends/store/sqlite_heap.h"

namespace ovr {

void usePooledHeaps() {
  // Bullet: bullets spawned every frame reuse the memory of those removed.
  physics::usePooledBulletHeap();
  // SQLite before the store opens: a save in play reuses the last one's memory.
  usePooledSqliteHeap();
  // Recast and Detour: a mesh rebuilt in play reuses the last build's.
  nav::usePooledNavigationHeap();
}

}  // namespace ovr
