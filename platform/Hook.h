// Hooks: what a lower layer asks of the layers above it.
//
// A lower layer never includes a higher one. Where it must reach up, it
// declares a THook in its own header, alone or as a member of a table of
// hooks, with its default: what happens while nobody has filled it. The
// application fills it at start-up, a unit that serves another fills that
// unit's table, and tests fill it with fakes (testsupport::HookGuard).
//
// Callers never test a hook: calling it runs what was installed, else the
// default, so each default is written once, where the hook is declared.
//
//   // data/resources/SupJours.h
//   // The number of places in a day. Default: 20.
//   extern THook<Integer()> PlacesParJourHook;
//   // data/resources/SupJours.cpp
//   THook<Integer()> PlacesParJourHook{[] { return Integer(20); }};
//   // any caller
//   const Integer places = PlacesParJourHook();
//
// A hook declared without a default does nothing and answers a blank value
// (0, false, an empty text, nullptr). Whether a hook is filled is asked only
// where that changes what the caller does (`if (!hook) hook = ...`).
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <class Signature>
class THook;

template <class R, class... A>
class THook<R(A...)> {
 public:
  using TFonction = std::function<R(A...)>;

  THook() = default;
  // A hook whose default is `defaut` (any callable of the signature).
  template <class F>
    requires std::is_invocable_r_v<R, F&, A...> && (!std::is_same_v<std::remove_cvref_t<F>, THook>)
  explicit THook(F defaut) : defaut_(std::move(defaut)) {}

  // Fills the hook; nullptr (or an empty function) empties it again, and the
  // default applies. Copying a whole THook copies its default too.
  template <class F>
    requires std::is_constructible_v<TFonction, F&&> && (!std::is_same_v<std::remove_cvref_t<F>, THook>) &&
             (!std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>)
  THook& operator=(F&& f) {
    installee_ = std::forward<F>(f);
    return *this;
  }
  THook& operator=(std::nullptr_t) {
    installee_ = nullptr;
    return *this;
  }

  // What was installed, else the default, else nothing (a blank value).
  R operator()(A... arguments) const {
    if (installee_) return installee_(std::forward<A>(arguments)...);
    if (defaut_) return defaut_(std::forward<A>(arguments)...);
    if constexpr (!std::is_void_v<R>) return R();
  }

  // Whether someone filled the hook.
  explicit operator bool() const noexcept { return static_cast<bool>(installee_); }
  friend bool operator==(const THook& h, std::nullptr_t) noexcept { return !h.installee_; }

 private:
  TFonction installee_;
  TFonction defaut_;
};
