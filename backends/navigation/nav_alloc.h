// Blocks for the navigation objects and lists a bake makes beside the
// library's own (the mesh and crowd objects, the builder's scratch), taken
// where Recast and Detour take theirs: from the navigation heap once it is
// installed (nav_heap.h), else the system's. A bake runs on a worker thread
// while the frames go on, so what it takes is taken from a heap that a
// rebuild reuses, not the system's.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace ovr::nav {

// Through Detour's allocator; never null (std::bad_alloc instead).
void* navAllocate(std::size_t bytes);
void navRelease(void* p);

template <class T>
struct NavAllocator {
  using value_type = T;
  NavAllocator() = default;
  template <class U>
  NavAllocator(const NavAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(navAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) { navRelease(p); }
  template <class U>
  bool operator==(const NavAllocator<U>&) const { return true; }
};

template <class T>
using NavVector = std::vector<T, NavAllocator<T>>;
using NavString = std::basic_string<char, std::char_traits<char>, NavAllocator<char>>;

// A base whose objects are made with new and delete in the same heap.
struct NavAllocated {
  static void* operator new(std::size_t bytes) { return navAllocate(bytes); }
  static void operator delete(void* p) { navRelease(p); }
};

}  // namespace ovr::nav
