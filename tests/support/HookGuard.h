// Replaces hooks for the length of a scope (platform/Hook.h; also any other
// assignable global: a whole table of hooks, a setting) and puts back what
// they held when the scope ends, also when a test stops on an exception or a
// failed ASSERT.
//
//   testsupport::HookGuard hooks(PlacesParJourHook, [] { return Integer(6); });
//   hooks.Replace(ServicesSites.SiteDuCours, [] { return Cardinal(3); });
//
// A fixture holds one as a member, fills it in SetUp (or its constructor),
// and has everything put back after TearDown. Replaced twice, a hook gets
// back what it held first: restoring runs last replacement first.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

class [[nodiscard]] HookGuard {
 public:
  HookGuard() = default;
  template <class T, class V>
  HookGuard(T& hook, V&& value) {
    Replace(hook, std::forward<V>(value));
  }
  ~HookGuard() {
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
  }
  HookGuard(const HookGuard&) = delete;
  HookGuard& operator=(const HookGuard&) = delete;

  template <class T, class V>
  void Replace(T& hook, V&& value) {
    Keep(hook);
    hook = std::forward<V>(value);
  }
  // Saves only: whatever the test puts there afterwards is undone at the end.
  template <class T>
  void Keep(T& hook) {
    restore_.push_back([&hook, saved = T(hook)]() mutable { hook = std::move(saved); });
  }

 private:
  std::vector<std::function<void()>> restore_;
};

}  // namespace testsupport
