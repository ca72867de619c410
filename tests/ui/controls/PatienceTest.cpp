/*
 * Checks the waiting forms shown while a piece of work runs. The Faire... functions take the work
 * as a callback, so what is on screen during the wait is inspected from inside that callback
 * through FicheOuverte, and what must be restored is checked after the call returns or throws. The
 * remaining tests create the forms directly to check their width and the interruption of a print.
 */
#include "ui/controls/Patience.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"

namespace {

// Gives the first visible form that is a T, or null; hidden forms are skipped. The caller does not
// own the result.
template <class T>
T* FicheOuverte() {
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (auto* f = dynamic_cast<T*>(Screen->Forms(i)); f && f->Visible()) return f;
  return nullptr;
}

}  // namespace

TEST(Patience, TheDefaultsShowThePlainForms) {
  TForm principale;
  principale.Show();
  bool vu = false;
  FairePatienter("Calcul", [&] {
    vu = FicheOuverte<TPatienter>() != nullptr;
    EXPECT_FALSE(principale.Enabled());
  });
  EXPECT_TRUE(vu);
  EXPECT_TRUE(principale.Enabled());
  // The exception must come through to the caller, yet the main form is enabled again and the
  // waiting form is no longer showing.
  EXPECT_THROW(FairePatienterAvecCompteur("Calcul",
                                          [&] {
                                            ASSERT_NE(FicheOuverte<TPatience2>(), nullptr);
                                            throw std::runtime_error("panne");
                                          }),
               std::runtime_error);
  EXPECT_TRUE(principale.Enabled());
  EXPECT_EQ(FicheOuverte<TPatience2>(), nullptr);
}

TEST(Patience, TheCountedDefaultRepaintsEveryTen) {
  std::vector<std::string> compteurs;
  std::vector<Integer> repeints;
  FairePatienterAvecDecompte(
      "Export",
      [&] {
        auto* f = FicheOuverte<TPatienceCompteur>();
        ASSERT_NE(f, nullptr);
        compteurs.push_back(f->Compteur->Caption());
        repeints.push_back(f->Repeints);
      },
      25);
  ASSERT_EQ(compteurs.size(), 25u);
  EXPECT_EQ(compteurs.front(), "25");
  EXPECT_EQ(compteurs.back(), "1");
  // Shown once, then at 20 and 10.
  EXPECT_EQ(repeints.front(), 1);
  // Call i shows 25 - i, so index 5 is the count of 20 and index 15 the count of 10.
  EXPECT_EQ(repeints[5], 2);
  EXPECT_EQ(repeints[15], 3);
  EXPECT_EQ(repeints.back(), 3);
}

TEST(Patience, AWideTextWidensTheForm) {
  auto* court = NewForm<TPatienter>(Application, "Un");
  EXPECT_EQ(court->ClientWidth(), 172);
  court->Free();
  std::string long_(60, 'W');
  auto* large = NewForm<TPatienter>(Application, long_);
  // Measured with the label's own font, so the expected width follows the fonts of the machine.
  TCanvas mesure;
  mesure.Font()->Assign(*large->Texte->Font());
  EXPECT_EQ(large->ClientWidth(), mesure.TextWidth(long_) + 16);
  large->Free();
}

TEST(Patience, InterruptingThePrintAsksFirst) {
  int questions = 0, reponse = RM_Non;
  testsupport::HookGuard hooks(CrochetAfficherMessage,
                               [&](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                   TControl*, Integer, Integer, Integer, bool) {
                                 ++questions;
                                 return reponse;
                               });
  int arrets = 0;
  auto* f = NewForm<TPatienterImp>(Application, "Impression", [&](TObject*) { ++arrets; });
  f->InterrompreClick(f);
  EXPECT_FALSE(f->Interrompu());
  reponse = RM_Oui;
  f->InterrompreClick(f);
  // Once the stop is confirmed, a further click neither asks nor stops again: three clicks, two
  // questions, one stop.
  f->InterrompreClick(f);
  EXPECT_TRUE(f->Interrompu());
  EXPECT_EQ(arrets, 1);
  EXPECT_EQ(questions, 2);
  f->Free();
}
