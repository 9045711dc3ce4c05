// A service's state in one place: made by Start, ended by Stop, and started by the first call
// that needs it. It lives in storage of its own, so starting allocates nothing and cannot fail,
// and nothing is left for a static destructor: the program's end tears nothing down by itself
// (the entry calls PlatformStop, which stops every service in order).
#pragma once

#include <new>
#include <type_traits>

template <typename T>
class ServiceState {
  static_assert(std::is_nothrow_default_constructible<T>::value,
                "a service's state starts without allocating: nothing in it may throw when made");

 public:
  // The state, started if it was not.
  T& Get() {
    if (state_ == nullptr) Start();
    return *state_;
  }
  // The state, or NULL while stopped (for stops and teardown paths, which must not start it).
  T* IfStarted() const { return state_; }

  void Start() {
    if (state_ == nullptr) state_ = new (storage_) T();
  }
  void Stop() {
    if (state_ == nullptr) return;
    state_->~T();
    state_ = nullptr;
  }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
  T* state_ = nullptr;
};
