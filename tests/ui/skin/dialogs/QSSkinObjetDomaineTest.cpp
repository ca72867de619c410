/*
 * Checks a panel of stacked week rows: their layout, the ready-made sets applied from buttons and
 * menus, the edit mode and the calendar chooser. The option decides what AppliquerBouton does:
 * with OdEdition it changes the row whose menu was opened, while in the starting mode it acts on
 * the current row and enters edit mode. Edit mode disables the other windows until it is validated
 * or cancelled, or until the panel goes away. A row must therefore be made current, or its menu
 * opened, before a button is applied.
 */
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/SemainesEssai.h"

namespace {

struct ObjetDomaine : ::testing::Test {
  TForm fiche;
  TQSSkinObjetDomaine* p = nullptr;
  void SetUp() override {
    fiche.SetBounds(0, 0, 700, 200);
    p = new TQSSkinObjetDomaine(&fiche);
    p->SetParent(&fiche);
    p->SetBounds(4, 4, 680, 150);
    p->SetNombreDomaines(3);
  }
};

}  // namespace

TEST_F(ObjetDomaine, RowsStackWithRowOneAtTheBottom) {
  ASSERT_EQ(p->NombreDomaines(), 3);
  EXPECT_GT(p->Domaine(1)->Top(), p->Domaine(2)->Top());
  EXPECT_GT(p->Domaine(2)->Top(), p->Domaine(3)->Top());
  EXPECT_TRUE(p->Domaine(1)->InfosMois());
  EXPECT_FALSE(p->Domaine(2)->InfosMois());
  auto* ligne2 = p->Domaine(2);
  // Asking for the same number again, or for 0, must not rebuild the rows: callers keep pointers
  // to them, as ligne2 does here.
  p->SetNombreDomaines(3);
  p->SetNombreDomaines(0);
  EXPECT_EQ(p->Domaine(2), ligne2);  // unchanged
}

// Rows without a button end their weeks, and so their month names, before
// the calendar chooser laid over the lowest row's month band; rows with a
// button keep the button's room, and their months band too ends before the
// chooser.
TEST_F(ObjetDomaine, WeeksEndBeforeTheCalendarChooser) {
  // The chooser takes the last 120 pixels, so on a panel 680 wide it starts at 560.
  const Integer chooser = p->Width() - 120;
  for (Integer i = 1; i <= 3; ++i) {
    TQSSkinCustomDomaine* l = p->Domaine(i);
    // Each Left is relative to its own parent, so the offsets are added up to get the right edge
    // of the weeks in the panel's coordinates.
    EXPECT_LE(1 + l->Left() + l->Rangee()->Left() + l->Rangee()->Width(), chooser) << i;
    EXPECT_EQ(l->Rangee()->Width(), p->Domaine(1)->Rangee()->Width()) << i;
  }
  p->SetOptionDomaine(OdEdition);
  EXPECT_GT(p->Domaine(1)->MargeDroite(), 0);
  EXPECT_EQ(p->Domaine(1)->MargeDroite(), p->Domaine(2)->MargeDroite());
  p->SetOptionDomaine(OdNormal);
  EXPECT_GT(p->Domaine(1)->MargeDroite(), 0);
}

// A set is named by the ready-made sets that it is made of, joined by commas, so 40 to 52 gives
// two names. The empty set and the full year have names of their own, and the year is not spelled
// out as a list of periods.
TEST_F(ObjetDomaine, ButtonTextNamesTheReadyMadeSets) {
  p->SetOptionDomaine(OdEdition);
  struct Cas {
    D7 domaine;
    const char* texte;
  } cas[] = {{D7::Intervalle(1, 13), "Période 1"},
             {D7::Intervalle(40, 52), "Période 4, Période 5"},
             {D7(), "Vide"},
             {D7::Intervalle(1, 52), "Plein"}};
  for (const auto& c : cas) {
    p->Domaine(2)->SetDomaine(c.domaine);
    EXPECT_EQ(p->TexteBoutonDomaine(p->Domaine(2)), c.texte);
  }
  p->SetLibelleBouton(BoutonP1, "Trimestre 1");
  p->Domaine(2)->SetDomaine(D7::Intervalle(1, 13));
  EXPECT_EQ(p->TexteBoutonDomaine(p->Domaine(2)), "Trimestre 1");
}

// The menu has to be opened first, since it sets the row that the entry then changes. Removing the
// second set, weeks 14 to 26, from 1 to 20 leaves 1 to 13.
TEST_F(ObjetDomaine, MenuEntriesApplyToTheEditedRow) {
  p->SetOptionDomaine(OdEdition);
  auto* l = p->Domaine(1);
  l->SetDomaine(D7::Intervalle(1, 20));
  std::vector<Integer> boutons;
  p->SurClickBoutonDomaine = [&](TObject*, Integer b) { boutons.push_back(b); };
  p->MenuEdition(l);
  EXPECT_EQ(p->DomaineEdite(), l);
  EXPECT_GT(l->MenuBouton()->Items()->Count(), 5);
  p->AppliquerBouton(BoutonP2 + ReglesObjetDomaine::kTagEnlever);
  EXPECT_EQ(l->Domaine(), D7::Intervalle(1, 13));
  // The handler gets the plain button number, without the offset that marks a removal.
  EXPECT_EQ(boutons, (std::vector<Integer>{BoutonP2}));
  EXPECT_FALSE(p->EnEdition());  // only OdNormal enters edit mode
  // One week in two with OdDefinition.
  p->SetOptionDomaine(OdDefinition);
  l->SetDomaine(D7::Intervalle(10, 20));
  p->MenuDefinition(l);
  ASSERT_EQ(l->MenuBouton()->Items()->Count(), 5);
  // The third entry keeps every other week counted from the first one of the set, so 10 to 20
  // keeps its even weeks.
  l->MenuBouton()->Items()->Items(2)->Click();
  EXPECT_EQ(l->Domaine(), Semaines({10, 12, 14, 16, 18, 20}));
}

// The copy entry is looked for at the end of row 1's menu, with the copy option on and exactly two
// rows.
TEST_F(ObjetDomaine, AdjustingCopiesRowTwoIntoRowOne) {
  p->SetNombreDomaines(2);
  p->SetAvecCopie(true);
  p->SetOptionDomaine(OdEdition);
  p->Domaine(2)->SetDomaine(D7::Intervalle(5, 9));
  p->MenuEdition(p->Domaine(1));
  auto* items = p->Domaine(1)->MenuBouton()->Items();
  TMenuItem* dernier = items->Items(items->Count() - 1);
  EXPECT_EQ(dernier->Tag, ReglesObjetDomaine::kTagAjuster);
  dernier->Click();
  EXPECT_EQ(p->Domaine(1)->Domaine(), D7::Intervalle(5, 9));
}

TEST_F(ObjetDomaine, EditModeHoldsTheOtherWindowsUntilValidated) {
  TForm autre;
  autre.SetBounds(300, 300, 100, 100);
  autre.Show();
  fiche.Show();
  p->SetItemIndexDomaines(1);
  std::vector<std::string> journal;
  p->SurPreValidationDomaine = [&](TObject*) { journal.push_back("pre"); };
  p->SurPostValidationDomaine = [&](TObject*) { journal.push_back("post"); };
  p->AppliquerBouton(BoutonP1);
  ASSERT_TRUE(p->EnEdition());
  EXPECT_FALSE(autre.Enabled());
  // Only the other windows are held; disabling the panel's own form would leave no way to
  // validate.
  EXPECT_TRUE(fiche.Enabled());
  // Fire replaces the timer, so the blink advances one step at a time: the cancel button first,
  // then the validate button.
  p->Clignotement()->Fire();
  EXPECT_EQ(p->BoutonAnnuler()->Font()->Color(), clGreen);
  p->Clignotement()->Fire();
  EXPECT_EQ(p->BoutonValider()->Font()->Color(), clYellow);
  // A refusing handler keeps edit mode on.
  p->SurClickValider = [](TObject*) { return false; };
  p->Valider();
  EXPECT_TRUE(p->EnEdition());
  p->SurClickValider = nullptr;
  p->Valider();
  EXPECT_FALSE(p->EnEdition());
  EXPECT_TRUE(autre.Enabled());
  // One "pre" and one "post" although Valider was called twice: the refused call announced
  // nothing, so SurClickValider is asked before either event.
  EXPECT_EQ(journal, (std::vector<std::string>{"pre", "post"}));
  // Cancelling puts the active weeks back.
  p->SetItemIndexDomaines(-1);
  p->SetItemIndexDomaines(2);
  p->Domaine(2)->SetDomaine(D7::Intervalle(3, 4));
  p->AppliquerBouton(BoutonP2);
  ASSERT_TRUE(p->EnEdition());
  // The button replaces the row's 3 to 4 with its own weeks, which gives the cancellation below
  // something to undo.
  EXPECT_EQ(p->Domaine(2)->Domaine(), D7::Intervalle(14, 26));
  p->Annuler();
  EXPECT_EQ(p->Domaine(2)->Domaine(), D7::Intervalle(3, 4));
  EXPECT_TRUE(autre.Enabled());
}

// Three ways for the panel to go without Valider or Annuler. In each of them the other window has
// to be enabled again, or the user would be left with windows that no longer respond.
TEST_F(ObjetDomaine, EditModeGivesTheWindowsBackWhenThePanelGoes) {
  TForm autre;
  autre.SetBounds(300, 300, 100, 100);
  autre.Show();
  fiche.Show();
  // Hidden.
  p->SetItemIndexDomaines(1);
  p->AppliquerBouton(BoutonP1);
  ASSERT_FALSE(autre.Enabled());
  p->Hide();
  EXPECT_TRUE(autre.Enabled());
  EXPECT_FALSE(p->EnEdition());
  // Its form closed (as on Escape): the next blink notices.
  p->Show();
  p->SetItemIndexDomaines(2);
  p->AppliquerBouton(BoutonP3);
  ASSERT_FALSE(autre.Enabled());
  fiche.Hide();
  p->Clignotement()->Fire();
  EXPECT_TRUE(autre.Enabled());
  // Destroyed.
  fiche.Show();
  p->SetItemIndexDomaines(3);
  p->AppliquerBouton(BoutonP4);
  ASSERT_FALSE(autre.Enabled());
  // p dangles from here on, so nothing after this may use it.
  p->Free();
  EXPECT_TRUE(autre.Enabled());
}

TEST_F(ObjetDomaine, CalendarsAndCurrentRow) {
  // Starts at -2 because -1 already means no current item for the rows, so an event that never
  // came cannot pass for a real index.
  Integer change = -2;
  p->SurChangeCalendrier = [&](TObject*, Integer i) { change = i; };
  p->SetNombreCalendriers(3);
  EXPECT_EQ(p->Calendriers()->Items()->Count(), 3);
  p->SetItemIndexCalendriers(2);
  EXPECT_EQ(change, 2);
  EXPECT_EQ(p->ItemIndexCalendriers(), 2);
  // A row without active weeks cannot become current.
  p->Domaine(3)->SetSemainesEnRelief(D7());
  p->SetItemIndexDomaines(3);
  // The request is ignored rather than moved to another row: there was no current row before, and
  // there is still none.
  EXPECT_EQ(p->ItemIndexDomaines(), -1);
  p->SetItemIndexDomaines(2);
  EXPECT_TRUE(p->Domaine(2)->LigneCourante());
}
