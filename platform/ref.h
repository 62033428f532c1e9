// Handles to engine-owned objects. A removed object's handles read as none.
//
// Every scene object and component has a slot in its world's slot table. A
// handle keeps the slot index and the generation it saw; once the object is
// removed the slot's generation moves on and every old handle reads as none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ovr {

class EngineObject;

class SlotTable {
 public:
  struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 1;
  };

  uint32_t add(EngineObject* object) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
      // Room to free every slot, taken as the table grows, so letting one go never allocates.
      free_.reserve(slots_.capacity());
    }
    slots_[index].object = object;
    return index;
  }
  void release(uint32_t index) {
    slots_[index].object = nullptr;
    ++slots_[index].generation;
    free_.push_back(index);
  }
  const Slot& operator[](uint32_t index) const { return slots_[index]; }
  size_t size() const { return slots_.size(); }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// Base of scene objects and components: whatever a handle can point at.
class EngineObject {
 public:
  EngineObject() = default;
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  virtual ~EngineObject() = default;

  SlotTable* slotTable() const { return table_; }
  uint32_t slotIndex() const { return slot_; }
  uint32_t slotGeneration() const { return table_ ? (*table_)[slot_].generation : 0; }

  // Called by the world when it takes ownership and when it lets go.
  void attachSlot(SlotTable* table) {
    table_ = table;
    slot_ = table->add(this);
  }
  void releaseSlot() {
    if (table_) table_->release(slot_);
    table_ = nullptr;
  }

 private:
  SlotTable* table_ = nullptr;
  uint32_t slot_ = 0;
};

// Thrown by a handle used without a target (or a list read past its end); the
// engine catches it around each component step, names the field at fault and
// skips the rest of that step.
struct MissingReference {
  const void* field;
};
struct IndexOutOfRange {
  const void* field;
  size_t index;
  size_t size;
};

class RefBase {
 public:
  EngineObject* target() const {
    if (!table_) return nullptr;
    const auto& slot = (*table_)[slot_];
    return slot.generation == generation_ ? slot.object : nullptr;
  }
  void reset() { table_ = nullptr; }
  // Untyped assignment for the scene loader and the copier, which check the type first.
  void assignUnchecked(EngineObject* object) {
    if (!object || !object->slotTable()) {
      table_ = nullptr;
      return;
    }
    table_ = object->slotTable();
    slot_ = object->slotIndex();
    generation_ = object->slotGeneration();
  }

 protected:
  SlotTable* table_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { assignUnchecked(object); }
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) {
    assignUnchecked(other.get());
  }

  T* get() const { return static_cast<T*>(target()); }
  explicit operator bool() const { return target() != nullptr; }
  T* operator->() const {
    T* t = get();
    if (!t) throw MissingReference{this};
    return t;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace ovr
