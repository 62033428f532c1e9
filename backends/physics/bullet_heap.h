// Bullet's heap, kept on free lists by size: a removed bullet gives its body,
// shape and broadphase proxy back for the next one, so once a level has
// reached its largest crowd a frame asks the system for no memory. Blocks are
// never handed back to the system; what is kept is the most the run ever used
// at once.
//
// Install it first thing in main(), before Bullet allocates anything: a block
// taken from the system heap before could not be given back through it.
#pragma once

namespace ovr::physics {

void usePooledBulletHeap();
// Blocks the pool has taken from the system heap so far.
long long bulletHeapSystemAllocations();

}  // namespace ovr::physics
