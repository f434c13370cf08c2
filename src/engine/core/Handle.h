#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace trevant {

/// Base of everything that a `Handle` can refer to.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

 protected:
  /// Makes every handle to this read as empty from now on.
  void expireHandles();

 private:
  template <class T>
  friend class Handle;
  std::uint32_t* generation_;
};

[[noreturn]] void throwEmptyHandle();

/// A reference that reads as empty once its target is destroyed. Going through an empty handle throws; the
/// engine logs that as an error and goes on with the next component. `T` may be incomplete or an interface.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Handle(U* target) : Handle(target, target) {}
  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target, &target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target_(other.get()), cell_(other.cell_), generation_(other.generation_) {}
  /// Refers to `target` for as long as `owner` lives.
  Handle(T* target, const Referable* owner) {
    if (target == nullptr || owner == nullptr) return;
    target_ = target;
    cell_ = owner->generation_;
    generation_ = *cell_;
  }

  T* get() const { return cell_ != nullptr && *cell_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    if (target == nullptr) throwEmptyHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  template <class U>
  friend class Handle;
  T* target_ = nullptr;
  const std::uint32_t* cell_ = nullptr;
  std::uint32_t generation_ = 0;
};

/// Wraps a callback that may outlive its receiver: once the receiver is gone the call does nothing.
template <class Callback>
auto whileAlive(const Referable& receiver, Callback callback) {
  return [alive = Handle<const Referable>(receiver), callback](auto&&... arguments) {
    if (alive) callback(static_cast<decltype(arguments)>(arguments)...);
  };
}

}  // namespace trevant
