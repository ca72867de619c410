#include "ui/controls/FichesGerees.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> liberees;

class TFicheTest : public TForm {
 public:
  explicit TFicheTest(TComponent* owner = nullptr) : TForm(owner) {}
  ~TFicheTest() override { liberees.push_back(Name()); }
};

TFicheTest* Creer(TComponentRef& ref, const std::string& nom) {
  TFicheTest* f = CreerFicheGeree<TFicheTest>(ref);
  f->SetName(nom);
  return f;
}

}  // namespace

TEST(FichesGerees, ManagedThenWaitingThenFreed) {
  liberees.clear();
  TComponentRef a, b;
  Creer(a, "A");
  EXPECT_EQ(NombreFichesGerees(), 1);
  EXPECT_TRUE(LibererFicheGeree(a));
  EXPECT_FALSE(LibererFicheGeree(a));  // no longer managed
  EXPECT_EQ(NombreFichesGerees(), 0);
  EXPECT_EQ(NombreFichesADetruire(), 1);
  EXPECT_TRUE(a);  // still there until the next creation
  Creer(b, "B");
  EXPECT_FALSE(a);  // the screen's reference reads nothing now
  EXPECT_EQ(liberees, std::vector<std::string>{"A"});
  EXPECT_EQ(NombreFichesADetruire(), 0);
  // Recorded once; an empty reference never.
  EXPECT_TRUE(DifererLiberationFiche(b));
  EXPECT_FALSE(DifererLiberationFiche(b));
  EXPECT_FALSE(DifererLiberationFiche(TComponentRef()));
  // Taken back before it is freed.
  EXPECT_TRUE(AnnulerLiberationDifferee(b));
  EXPECT_FALSE(AnnulerLiberationDifferee(b));
  LibererFichesDifferees();
  EXPECT_TRUE(b);
  LibererFicheGeree(b);
  LibererFichesDifferees();
  EXPECT_FALSE(b);
}

TEST(FichesGerees, TheLastRecordedGoesFirstAndFormsGoneAreSkipped) {
  liberees.clear();
  TComponentRef a, b, c;
  Creer(a, "A");
  Creer(b, "B");
  Creer(c, "C");
  for (TComponentRef* r : {&a, &b, &c}) LibererFicheGeree(*r);
  // B freed elsewhere meanwhile: skipped, not freed twice.
  b.Get()->Free();
  EXPECT_EQ(NombreFichesADetruire(), 2);
  LibererFichesDifferees();
  EXPECT_EQ(liberees, (std::vector<std::string>{"B", "C", "A"}));
}

TEST(FichesGerees, AHolderFreedBeforeItsFormLeavesNothingDangling) {
  liberees.clear();
  // The screen that held the variable goes first; releasing its form later
  // writes nothing into the freed screen.
  auto ecran = std::make_unique<TComponentRef>();
  Creer(*ecran, "A");
  LibererFicheGeree(*ecran);
  ecran.reset();
  LibererFichesDifferees();
  EXPECT_EQ(liberees, std::vector<std::string>{"A"});
}
