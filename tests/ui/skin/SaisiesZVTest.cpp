/*
 * Runs the in-place date entry and the rename dialog through their real modal loops. Both calls
 * block until the user answers, so each test first queues a lambda that plays the user, then makes
 * the call and checks the result and the by-reference arguments. A lambda must end its entry, by a
 * key, a click or a loss of focus, for the call to return.
 */
#include "ui/skin/SaisiesZV.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/QSbsCalendar.h"
#include "ui/skin/SaisirTexteSkin.h"

namespace {

// A shown form the date entries run over. What a test does inside an entry
// is queued before it starts: the entry's loop runs it.
struct Banc {
  TForm* Fiche = NewForm<TForm>();
  Banc() {
    Fiche->SetBounds(0, 0, 320, 200);
    Fiche->Show();
  }
  ~Banc() { Fiche->Free(); }
};

void Pendant(std::function<void()> f) { Application->QueueCall(std::move(f)); }
// Null when no entry is running, or when the current field is of another class.
TChampsSkinSaisieDate* Champ() { return dynamic_cast<TChampsSkinSaisieDate*>(ChampsSaisieDate()); }
void Touche(TControl* c, Word vk) { c->Perform(WM_KEYDOWN, KeyWParam(vk, {})); }

// The entry insets its field by 2 pixels left and right and 1 above and below, hence the {12, 11,
// 128, 29} expected further down.
const TRect Cellule{10, 10, 130, 30};

}  // namespace

TEST(ChampsSkinSaisieDate, KeysAndTheCalendarEndTheEntry) {
  Banc b;
  const TDateTime premier = EncodeDate(2026, 9, 1);
  const TDateTime choisi = EncodeDate(2026, 9, 14);
  struct Cas {
    const char* nom;
    // True when the field refuses to be left empty; Delete then no longer ends the entry with date
    // 0.
    bool nonVide;
    TDateTime depart;
    TRoutineTouche routine;
    std::function<void(TChampsSkinSaisieDate*)> faire;
    bool reussi;
    // Compared only when the entry succeeds; after a cancel the test expects the starting date
    // instead.
    TDateTime date;
    TypeToucheDeValidation touche;
  } cas[] = {
      {"Enter validates the date", true, premier, nullptr, [](auto* c) { Touche(c, VK_RETURN); }, true, premier,
       tvRetour},
      {"Escape cancels", false, premier, nullptr, [](auto* c) { Touche(c, VK_ESCAPE); }, false, 0, tvAucune},
      {"Delete empties a field that may be empty", false, premier, nullptr,
       [](auto* c) { Touche(c, VK_DELETE); }, true, 0, tvRetour},
      {"a day picked in the calendar", true, premier, nullptr,
       [choisi](auto* c) {
         c->Calendrier()->SetDate(choisi);
         // The date is set first because the click ends the entry with the day the calendar holds
         // at that moment.
         c->Calendrier()->OnNumberClick(c->Calendrier());
       },
       true, choisi, tvRetour},
      {"Tab with the Tab routine", true, premier, ValiderSurTabulationOuRetour,
       [](auto* c) {
         // Without this answer to WM_GETDLGCODE, dialog keyboard handling would take Tab to move
         // the focus and the field would not receive the key.
         EXPECT_TRUE(c->Perform(WM_GETDLGCODE) & DLGC_WANTTAB);
         Touche(c, VK_TAB);
       },
       true, premier, tvTabulationAvant},
      {"the window's focus lost cancels", true, premier, nullptr, [](auto* c) { c->Perform(WM_KILLFOCUS); }, false,
       0, tvAucune},
  };
  for (const Cas& c : cas) {
    bool enCours = false;
    // Capturing locals by reference is sound because the lambda runs inside the SaisieDateEnPlace
    // call below, before this iteration ends.
    Pendant([&] {
      TChampsSkinSaisieDate* champ = Champ();
      ASSERT_NE(champ, nullptr) << c.nom;
      enCours = SaisieEnPlaceEnCours();
      EXPECT_EQ(champ->BoundsRect(), (TRect{12, 11, 128, 29})) << c.nom;
      c.faire(champ);
    });
    TDateTime date = c.depart;
    TypeToucheDeValidation touche = tvAucune;
    EXPECT_EQ(SaisieDateEnPlace(b.Fiche, Cellule, 0, 0, c.nonVide, c.routine, touche, date), c.reussi) << c.nom;
    // Also proves that the queued lambda ran: the flag starts false and is set only from inside
    // the entry.
    EXPECT_TRUE(enCours) << c.nom;
    EXPECT_EQ(date, c.reussi ? c.date : c.depart) << c.nom;
    EXPECT_EQ(touche, c.touche) << c.nom;
    EXPECT_EQ(ChampsSaisieDate(), nullptr) << c.nom;  // the field goes with the entry
  }
}

// A field that may not be empty: Enter on an empty text does nothing, and
// Delete empties nothing.
TEST(ChampsSkinSaisieDate, ANotEmptyFieldKeepsRunningWhileEmpty) {
  Banc b;
  // 0xFF differs from the expected 0, so a lambda that never ran cannot pass for one that found no
  // flag set.
  Byte apresRetour = 0xFF, apresSuppression = 0xFF;
  Pendant([&] {
    TChampsSkinSaisieDate* c = Champ();
    ASSERT_NE(c, nullptr);
    Touche(c, VK_RETURN);
    // A real Enter sends a key-down and then a character; neither may end the entry while the text
    // is empty.
    c->Perform(WM_CHAR, '\r');
    apresRetour = DrapeauxSaisie;
    Touche(c, VK_DELETE);
    apresSuppression = DrapeauxSaisie;
    // The two keys before left the entry running, so something has to end it or the call below
    // would not return.
    Touche(c, VK_ESCAPE);
  });
  TDateTime date = 0;
  TypeToucheDeValidation touche = tvAucune;
  EXPECT_FALSE(SaisieDateEnPlace(b.Fiche, Cellule, 0, 0, true, nullptr, touche, date));
  EXPECT_EQ(apresRetour, 0);
  EXPECT_EQ(apresSuppression, 0);
  // The flags outlive the entry: the cancel can still be read after the field is gone.
  EXPECT_EQ(DrapeauxSaisie, DS_Annule);
}

TEST(SaisirTexteSkin, ValidatedOrCancelled) {
  // Texts are replaced by their key in angle brackets, so the button captions show which key was
  // asked for, whatever the language.
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  for (bool valider : {true, false}) {
    Pendant([valider] {
      auto* f = dynamic_cast<TFicheTexteSkin*>(Screen->ActiveForm());
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Caption(), "Renommer");
      EXPECT_EQ(f->LabelAffecter->Caption(), "Nouveau nom :");
      EXPECT_EQ(f->EditTexte->Text(), "Salle 12");
      EXPECT_EQ(f->EditTexte->MaxLength(), 30);
      EXPECT_EQ(f->BtnValider->Caption(), "<SaisirTexteSupConstValider>");
      EXPECT_EQ(f->BtnAnnule->Caption(), "<SaisirTexteSupConstAnnuler>");
      // The edit follows its label within the width the dialog is given.
      EXPECT_GE(f->EditTexte->Left(), f->LabelAffecter->Left() + f->LabelAffecter->Width());
      EXPECT_EQ(f->ClientWidth(),
                f->LabelAffecter->Left() + f->LabelAffecter->Width() + f->EditTexte->Width() + 15);
      // The text is changed in both runs, so the cancelled one shows that an edit is dropped and
      // the caller's string keeps "Salle 12".
      f->EditTexte->SetText("Salle 14");
      (valider ? f->BtnValider : f->BtnAnnule)->Cliquer();
    });
    std::string texte = "Salle 12";
    EXPECT_EQ(SaisirTexteSkin("Renommer", 30, "Nouveau nom :", texte), valider);
    EXPECT_EQ(texte, valider ? "Salle 14" : "Salle 12");
  }
}
