// The one way the layer checks a handle: the live objects of one kind sit in a table of their
// own, which owns them and gives each its handle. A handle the table did not give, or gave for an
// object since removed, finds nothing, so a closed, made-up or wrong-kind handle is refused
// instead of read.
//
// Handles given to game code as plain values (windows, device contexts, fonts, files) are
// numbers counted from a start of their own and never given twice: a stale handle stays stale
// even where the allocator hands its object's memory to a new one. Interfaces that game code
// calls through (surfaces, palettes, sound buffers) are their objects' own addresses: a
// released one is refused until a new object of its kind takes its memory.
#pragma once

#include <stdint.h>

#include <memory>
#include <utility>
#include <vector>

template <typename T, typename Handle>
class HandleTable {
 public:
  // A table of address handles.
  HandleTable() noexcept = default;
  // A table of numbered handles: first, first + step, ...
  HandleTable(uintptr_t first, uintptr_t step) noexcept : next_(first), step_(step) {}
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // Takes the object over and gives its handle. May throw std::bad_alloc (the caller's
  // NoThrow turns it into a failed call); the object is then destroyed.
  Handle Add(std::unique_ptr<T> object) {
    uintptr_t key = next_ != 0 ? next_ : reinterpret_cast<uintptr_t>(object.get());
    entries_.push_back(Entry{key, std::move(object)});
    if (next_ != 0) next_ += step_;
    return HandleOf(key);
  }

  // The live object of a handle, or NULL. The handle found last is tried first: calls in a
  // row mostly name the same object (a sheet drawn from 300 times a frame).
  T* Find(Handle handle) const {
    uintptr_t key = KeyOf(handle);
    if (key == 0) return nullptr;
    if (last_ < entries_.size() && entries_[last_].key == key) return entries_[last_].object.get();
    for (size_t i = 0; i < entries_.size(); i++)
      if (entries_[i].key == key) {
        last_ = i;
        return entries_[i].object.get();
      }
    return nullptr;
  }

  // Takes the object out of the table and hands it to the caller (NULL for an unknown handle).
  std::unique_ptr<T> Take(Handle handle) {
    uintptr_t key = KeyOf(handle);
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->key == key) {
        std::unique_ptr<T> object = std::move(it->object);
        entries_.erase(it);
        return object;
      }
    return nullptr;
  }

  // Destroys the object of a handle; false when there is none.
  bool Remove(Handle handle) { return Take(handle) != nullptr; }

  // The handles alive now, oldest first: a copy, so the objects may be removed while it is read.
  std::vector<Handle> Handles() const {
    std::vector<Handle> handles;
    handles.reserve(entries_.size());
    for (const Entry& e : entries_) handles.push_back(HandleOf(e.key));
    return handles;
  }

  // Calls f(object) for every live object, oldest first; f must not add or remove any.
  template <typename F>
  void ForEach(F&& f) const {
    for (const Entry& e : entries_) f(e.object.get());
  }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    uintptr_t key;
    std::unique_ptr<T> object;
  };

  static uintptr_t KeyOf(Handle handle) { return (uintptr_t)(handle); }
  static Handle HandleOf(uintptr_t key) { return (Handle)(key); }

  std::vector<Entry> entries_;
  mutable size_t last_ = 0;  // where Find found its last object
  uintptr_t next_ = 0;       // 0: address handles
  uintptr_t step_ = 0;
};
