// One QApplication for every test of the widget layer (offscreen platform,
// set by CTest), created before the first test and left to the process end.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!QCoreApplication::instance()) {
      // CTest is meant to set these; the process makes sure of them.
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
      setenv("LC_ALL", "C", 0);
      static int argc = 1;
      static char name[] = "test_platform_qt";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
};

const auto* kRegistered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
