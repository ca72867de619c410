// The tick list of course states offscreen: opened on "placed" for an empty
// set, ticks changed then cancelled (the set kept), a state added then
// validated, the last tick kept; the state pictures drawn.
#include "screens/courses/EcrSelectionAvecCoche.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/QSSkinListe.h"
#include "support/DescriptionControles.h"

namespace selection_avec_coche_test {

class SelectionAvecCoche : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  void TearDown() override {
    *actif = false;
    Application->ProcessMessages();
  }
  // Runs `faire` on the dialog once it shows, then validates (or cancels).
  void Piloter(std::function<void(TFicheSelectionAvecCoche*)> faire, bool valider, int attente = 3000) {
    Application->QueueCall([this, faire, valider, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(Screen->Forms(i)); f && f->Visible()) {
          faire(f);
          if (valider)
            f->BoutonValiderClick();
          else
            f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, valider, attente - 1);
    });
  }
  testsupport::HookGuard hooks;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(SelectionAvecCoche, ItsTreeOfControls) {
  auto* f = NewForm<TFicheSelectionAvecCoche>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection_avec_coche.txt", *f);
  f->Free();
}

// Its buttons share the width of their panel, at any width.
TEST_F(SelectionAvecCoche, ItsLayoutAtEachSize) {
  auto* f = NewForm<TFicheSelectionAvecCoche>(nullptr);
  testsupport::EpinglerDispositions(__FILE__, "disposition_selection_avec_coche.txt", *f,
                                    {{f->Width(), f->Height()}, {901, 700}, {60, 80}});
  f->Free();
}

TEST_F(SelectionAvecCoche, StatesChosenCancelledAndValidated) {
  Byte etats = 0;
  std::vector<Integer> cochees;
  Piloter(
      [&](TFicheSelectionAvecCoche* f) {
        ASSERT_EQ(f->NombreLignes(), 6);
        for (Integer r = 1; r <= 6; ++r)
          if (f->LigneAffichee(r)->Coche) cochees.push_back(f->LigneAffichee(r)->Element);
        f->Selectionner(3);  // failed ticked
        TBitmap image;
        EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
      },
      false);
  EXPECT_FALSE(ChoisirEtatsCours(etats));
  EXPECT_EQ(cochees, std::vector<Integer>{2});
  EXPECT_EQ(etats, 0);  // cancelled: unchanged
  Piloter([](TFicheSelectionAvecCoche* f) { f->Selectionner(2); }, true);  // not placed
  ASSERT_TRUE(ChoisirEtatsCours(etats));
  EXPECT_EQ(etats, 4 | 8);
  Piloter(
      [](TFicheSelectionAvecCoche* f) {
        f->Selectionner(1);  // placed off
        f->Selectionner(2);  // not placed would be the last: it stays
      },
      true);
  ASSERT_TRUE(ChoisirEtatsCours(etats));
  EXPECT_EQ(etats, 8);
  EXPECT_TRUE(TableSelectionAvecCoche.empty());
}

}  // namespace selection_avec_coche_test
