// Recast's and Detour's heap, kept on free lists by size in a region of its
// own: rebuilding the navigation mesh when a level's walls change, and the
// crowd made for the new mesh, reuse the blocks the last build gave back, so
// the rebuild asks the system for no memory.
//
// Install it first thing in main(), before Recast or Detour allocate anything:
// a block taken from the system heap before could not be given back through it.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace ovr::nav {

// Blocks of the same heap for the builder's and the crowd's own lists: a
// mesh baked again on the worker thread, in play, then asks the system for
// nothing either. Usable whether or not the heap is installed for Recast.
void* navHeapAllocate(std::size_t bytes);
void navHeapRelease(void* p);

template <class T>
struct NavHeapAllocator {
  using value_type = T;
  NavHeapAllocator() = default;
  template <class U>
  NavHeapAllocator(const NavHeapAllocator<U>&) {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    if (void* p = navHeapAllocate(n * sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) { navHeapRelease(p); }
  template <class U>
  bool operator==(const NavHeapAllocator<U>&) const {
    return true;
  }
};
template <class T>
using NavVector = std::vector<T, NavHeapAllocator<T>>;
using NavText = std::basic_string<char, std::char_traits<char>, NavHeapAllocator<char>>;

// A base for the classes whose objects a bake makes (the mesh, the crowd).
struct NavHeapObject {
  static void* operator new(std::size_t bytes) {
    if (void* p = navHeapAllocate(bytes)) return p;
    throw std::bad_alloc();
  }
  static void operator delete(void* p) { navHeapRelease(p); }
};

void usePooledNavigationHeap();
// Blocks the pool has taken from the system heap so far (beyond its region).
long long navigationHeapSystemAllocations();

}  // namespace ovr::nav
