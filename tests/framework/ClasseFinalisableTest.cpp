#include "framework/ClasseFinalisable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each test works on its own register: the process-wide one holds the
// program's singletons, which later tests still need.
TRegistreFinalisation* registreDuTest = nullptr;
std::vector<std::string> journal;

class TPremiere : public TClasseFinalisable {
  Q_CLASS_META(TPremiere, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static void Finaliser() { journal.push_back("TPremiere"); }
};

class TSeconde : public TClasseFinalisable {
  Q_CLASS_META(TSeconde, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // Registers a further class while being finalised: it is finalised too.
  static void Finaliser() {
    journal.push_back("TSeconde");
    registreDuTest->Inscrire(TPremiere::StaticClass());
  }
};

class TObstinee : public TClasseFinalisable {
  Q_CLASS_META(TObstinee, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static void Finaliser() {
    journal.push_back("TObstinee");
    registreDuTest->Inscrire(StaticClass());
  }
};

class ClasseFinalisable : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    registreDuTest = &registre;
  }
  void TearDown() override {
    registre.Liberer();
    registreDuTest = nullptr;
  }
  TRegistreFinalisation registre;
};

TEST_F(ClasseFinalisable, RegistrationOrderIsFinalisationOrderAndOnce) {
  EXPECT_FALSE(registre.Existe());
  registre.Inscrire(TPremiere::StaticClass());
  registre.Inscrire(TSeconde::StaticClass());
  registre.Inscrire(TSeconde::StaticClass());
  EXPECT_EQ(registre.Nombre(), 2);
  // TSeconde registers TPremiere again once TPremiere is out of the list:
  // it is appended and finalised a second time.
  EXPECT_EQ(registre.Finaliser(), 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"TPremiere", "TSeconde", "TPremiere"}));
  EXPECT_FALSE(registre.Existe());
  EXPECT_EQ(registre.Finaliser(), 0);
}

TEST_F(ClasseFinalisable, EndlessReRegistrationStopsAfterNPlus101Calls) {
  registre.Inscrire(TObstinee::StaticClass());  // N = 1
  EXPECT_EQ(registre.Finaliser(), 1 + 101);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TObstinee"), 102);
  EXPECT_FALSE(registre.Existe());  // freed with the class still in it

  journal.clear();
  registre.Inscrire(TObstinee::StaticClass());
  registre.Inscrire(TSeconde::StaticClass());  // N = 2; TPremiere joins later
  EXPECT_EQ(registre.Finaliser(), 2 + 101);
  EXPECT_EQ(journal.size(), 103u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TPremiere"), 1);
}

TEST_F(ClasseFinalisable, MetaclassCarriesTheClassOperation) {
  TClasseFinalisableClass c = TPremiere::StaticClass();
  EXPECT_EQ(c->ClassName(), "TPremiere");
  EXPECT_TRUE(c->InheritsFrom(TClasseFinalisable::StaticClass()));
  EXPECT_TRUE(c->InheritsFrom(TClasseNonInstanciable::StaticClass()));
  ASSERT_NE(c->Finaliser, nullptr);
  c->Finaliser();
  EXPECT_EQ(journal, std::vector<std::string>{"TPremiere"});
  EXPECT_EQ(TClasseFinalisable::StaticClass()->Finaliser, nullptr);
  EXPECT_EQ(c->NewInstance(), nullptr);
}

class TAuRevoir : public TClasseFinalisable {
  Q_CLASS_META(TAuRevoir, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static void Finaliser() { std::fputs("TAuRevoir finalisee\n", stderr); }
};

// In a child process: a class registered with the process-wide register is
// finalised when the program exits without calling FinaliserClasses.
TEST(ClasseFinalisableEnFin, FinalisedAtExit) {
  EXPECT_EXIT(
      {
        TClasseFinalisable::InscrireAFinaliser(TAuRevoir::StaticClass());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "TAuRevoir finalisee");
}

}  // namespace
