// The test programs of the layers between the framework and the interface
// read every translation key as its own text, without building the
// dictionary: texts made of keys stay recognisable in the expectations, and
// names made from keys (the users base's groups and built-in accounts) are
// never empty. A test that wants other texts replaces TexteDeCleHook with a
// testsupport::HookGuard. One source of each such program includes this.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"

namespace testsupport {

class TextesDesCles : public ::testing::Environment {
 public:
  void SetUp() override {
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  }
  void TearDown() override { TexteDeCleHook = nullptr; }
};

inline ::testing::Environment* const EnvironnementTextesDesCles =
    ::testing::AddGlobalTestEnvironment(new TextesDesCles);

}  // namespace testsupport
