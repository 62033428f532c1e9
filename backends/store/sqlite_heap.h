// SQLite's heap, kept on free lists by size in a region of its own: a write of
// kills or cash in play reuses the blocks the last one gave back, so the store
// asks the system for no memory in a frame once its statements have run once.
//
// Install it first thing in main(), before SQLite is used: SQLite takes its
// allocator when it initialises and keeps it for the process.
#pragma once

namespace ovr {

// False when SQLite had already started with another allocator (it then keeps that one).
bool usePooledSqliteHeap();
// Blocks the pool has taken from the system heap so far (beyond its region).
long long sqliteHeapSystemAllocations();

}  // namespace ovr
