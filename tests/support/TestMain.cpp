// Entry point of every test program: points the program's folders at the
// build tree's test home before any test runs, so no test ever reads or
// writes the real user's settings or data, and pins the environment the
// tests expect (offscreen Qt, the C locale).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

// Codes made in the tests take 1,000 iterations of the password hash instead
// of the program's 600,000: every test that connects a user creates the
// predefined users and checks a login, and under the sanitizers the full
// count made those tests last seconds each. What the hash computes is the
// same; only its cost differs (framework/Codage.h).
extern "C" const int IterationsCodageEssais = 1000;

int main(int argc, char** argv) {
  const std::string home = QUILLON_TEST_HOME;
  setenv("QUILLON_DATA_DIR", (home + "/data").c_str(), 1);
  setenv("QUILLON_CONFIG_DIR", (home + "/config").c_str(), 1);
  setenv("QUILLON_SYSTEM_CONFIG_DIR", (home + "/system").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
