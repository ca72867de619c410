/*
 * Exercises the in-place text, numeric and picture entries that open over a list's cells. Each
 * entry call blocks until a key, a loss of focus, an interruption, an exception or the freeing of
 * its parent ends it, so the test's actions are queued beforehand and reach the live field through
 * the ChampsSaisie accessors. Afterwards the return value, the text, the validation key and the
 * global DrapeauxSaisie together tell how the entry ended. The field no longer exists by then, so
 * anything read from it must be saved inside the queued call.
 */
#include "ui/controls/Saisies.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Spin.h"
#include "platform/qt/WinApi.h"

namespace {

// A list on a shown form; the entries run over its cells. What a test
// does inside an entry is queued before the entry starts: the entry's loop
// runs it, and nothing ever waits for the user.
struct BancSaisies {
  TForm* Fiche = NewForm<TForm>();
  TOWKDrawList* Liste = new TOWKDrawList(Fiche);
  BancSaisies() {
    Fiche->SetBorderStyle(bsNone);
    Fiche->SetBounds(0, 0, 320, 200);
    Liste->SetParent(Fiche);
    Liste->SetBounds(0, 0, 320, 200);
    Liste->SetRowCount(6);
    Fiche->Show();
  }
  ~BancSaisies() { Fiche->Free(); }
};

// The queued lambdas mostly capture the test's locals by reference, so the entry must be started
// while those locals are alive.
void Pendant(std::function<void()> f) { Application->QueueCall(std::move(f)); }

// Sends the key-down message alone. No character message follows it, so text has to go through
// TaperSaisie or SetText.
void Touche(TControl* c, Word vk, TShiftState s = {}) { c->Perform(WM_KEYDOWN, KeyWParam(vk, s)); }
void TaperSaisie(TControl* c, const std::string& t) {
  for (char ch : t) c->Perform(WM_CHAR, static_cast<unsigned char>(ch));
}

}  // namespace

TEST(Saisies, ANotEmptyEntryRefusesEnterWhileEmpty) {
  BancSaisies b;
  // Starts at 0xFF so that a later 0 proves the flags were really read during the entry.
  Byte pendantVide = 0xFF;
  bool enCours = false;
  Pendant([&] {
    TChampsSaisieSimple* c = ChampsSaisieSimple();
    // Inside a lambda, ASSERT returns from the lambda and not from the test.
    ASSERT_NE(c, nullptr);
    enCours = SaisieEnPlaceEnCours();
    EXPECT_EQ(c->Parent(), b.Liste);
    EXPECT_EQ(c->BoundsRect().Top, b.Liste->RectangleCellule(1, 2).Top);
    Touche(c, VK_RETURN);
    // A real Enter arrives as a key down and then as a character. Neither may end the entry while
    // the field is empty.
    c->Perform(WM_CHAR, '\r');
    pendantVide = DrapeauxSaisie;
    c->SetText("Salle 12");
    Touche(c, VK_RETURN);
  });
  TypeToucheDeValidation touche = tvAucune;
  std::string texte;
  EXPECT_TRUE(EditerCelluleListe(b.Liste, edtText, 1, 2, 30, true, true, nullptr, touche, texte));
  EXPECT_TRUE(enCours);
  EXPECT_EQ(pendantVide, 0);
  EXPECT_EQ(texte, "Salle 12");
  EXPECT_EQ(touche, tvRetour);
  // DS_Touche marks an end by key. An entry ended by a shortcut or by a second entry carries
  // DS_Sortie instead.
  EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Touche);
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);  // the field goes with the entry
  EXPECT_FALSE(SaisieEnPlaceEnCours());
}

TEST(Saisies, LeavingTheField) {
  BancSaisies b;
  struct Cas {
    // tape is the field's whole content when the focus goes. The entry starts from "avant", so a
    // cancelled row must give "avant" back, while the row that may be empty really returns an
    // empty text.
    const char* nom;
    bool nonVide;
    const char* tape;
    bool reussi;
    const char* texte;
  } cas[] = {
      {"an empty not-empty field is cancelled", true, "", false, "avant"},
      {"a text is validated by leaving", true, "Dupont", true, "Dupont"},
      {"an empty field that may be empty", false, "", true, ""},
  };
  for (const Cas& c : cas) {
    Pendant([&] {
      ChampsSaisieSimple()->SetText(c.tape);
      ChampsSaisieSimple()->Perform(WM_KILLFOCUS);
    });
    TypeToucheDeValidation touche = tvAucune;
    std::string texte = "avant";
    EXPECT_EQ(EditerCelluleListe(b.Liste, edtText, 1, 1, 30, false, c.nonVide, nullptr, touche, texte), c.reussi)
        << c.nom;
    EXPECT_EQ(texte, c.texte) << c.nom;
    // Leaving the field uses no key, so touche keeps its initial value even when the text is
    // accepted.
    EXPECT_EQ(touche, tvAucune) << c.nom;
  }
}

TEST(Saisies, KeysThatEndAnEntry) {
  BancSaisies b;
  struct Cas {
    const char* nom;
    // The routine receives the key, the shift state and whether the caret is at the start and at
    // the end of the text. Returning true ends the entry with the key it stored. Escape cancels
    // even with a null routine.
    TRoutineTouche routine;
    Word vk;
    bool reussi;
    TypeToucheDeValidation touche;
  } cas[] = {
      {"Tab with the Tab routine", ValiderSurTabulationOuRetour, VK_TAB, true, tvTabulationAvant},
      {"Enter with the Tab routine", ValiderSurTabulationOuRetour, VK_RETURN, true, tvRetour},
      {"Escape", nullptr, VK_ESCAPE, false, tvAucune},
      {"an arrow of a routine of our own",
       [](Word k, TShiftState, bool, bool aFin, TypeToucheDeValidation& t) {
         // The right arrow ends the entry at the end of the text alone; elsewhere it remains a
         // caret movement.
         if (k != VK_RIGHT || !aFin) return false;
         t = tvFlecheDroite;
         return true;
       },
       VK_RIGHT, true, tvFlecheDroite},
  };
  for (const Cas& c : cas) {
    Pendant([&] {
      TChampsSaisieSimple* f = ChampsSaisieSimple();
      // Puts the caret after "abc", at position 3, without which the arrow row would not see aFin
      // set.
      f->SetSelStart(Integer(f->Text().size()));
      Touche(f, c.vk);
    });
    TypeToucheDeValidation touche = tvAucune;
    std::string texte = "abc";
    EXPECT_EQ(SaisieTexteEnPlace(b.Liste, edtText, {10, 10, 100, 30}, 0, false, false, false, c.routine, touche,
                                 texte),
              c.reussi)
        << c.nom;
    EXPECT_EQ(touche, c.touche) << c.nom;
  }
}

TEST(Saisies, InterruptingAnEntry) {
  BancSaisies b;
  EXPECT_FALSE(InterrompreSaisieEnPlace(false));  // nothing runs: nothing to do
  // With true the entry is cancelled from outside. With false it is ended by an attempt to start
  // another, which keeps the text typed so far.
  for (bool annuler : {true, false}) {
    bool repondu = false;
    bool secondeRefusee = false;
    Pendant([&] {
      ChampsSaisieSimple()->SetText("tapé");
      // A second entry asked for now ends this one and is refused.
      TypeToucheDeValidation t2 = tvAucune;
      std::string autre = "x";
      if (!annuler) {
        secondeRefusee = !SaisieTexteEnPlace(b.Liste, edtText, {0, 0, 50, 20}, 0, false, false, false, nullptr, t2,
                                             autre);
      } else {
        repondu = InterrompreSaisieEnPlace(true);
      }
    });
    TypeToucheDeValidation touche = tvAucune;
    std::string texte = "initial";
    bool ok = SaisieTexteEnPlace(b.Liste, edtText, {10, 10, 100, 30}, 0, false, false, false, nullptr, touche, texte);
    if (annuler) {
      EXPECT_TRUE(repondu);
      EXPECT_FALSE(ok);
      EXPECT_EQ(texte, "initial");
      // DS_Valide is set on the cancelled entry as well, so this flag alone does not mean the text
      // was accepted. The return value and DS_Annule do tell.
      EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Annule);
    } else {
      EXPECT_TRUE(secondeRefusee);
      EXPECT_TRUE(ok);
      EXPECT_EQ(texte, "tapé");
      EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Sortie);
    }
  }
}

// Ctrl+E typed in an entry: the entry ends validated with the text typed,
// and the menu's item runs only once the caller has the value, its state
// brought up to date first (disabled until then, as a save is while
// nothing changed). Ctrl+C stays the field's.
TEST(Saisies, AMenuShortcutTypedInAnEntryRunsOnceTheEntryIsDone) {
  BancSaisies b;
  auto* menu = new TMainMenu(b.Fiche);
  auto* fichier = new TMenuItem(menu);
  fichier->Caption = "Fichier";
  menu->Items()->Add(fichier);
  auto* enregistrer = new TMenuItem(menu);
  enregistrer->Caption = "Enregistrer";
  enregistrer->ShortCut = ShortCut('E', TShiftState{ssCtrl});
  enregistrer->Enabled = false;
  fichier->Add(enregistrer);
  b.Fiche->SetMenu(menu);
  std::string valeur, vue = "-";
  // Runs before the shortcut is carried out. The item starts disabled and can be enabled only if
  // valeur has been filled by then.
  menu->AvantRaccourci = [&] { enregistrer->Enabled = !valeur.empty(); };
  enregistrer->OnClick = [&](TObject*) { vue = valeur; };
  bool copieAuChamp = false;
  Pendant([&] {
    TChampsSaisieSimple* c = ChampsSaisieSimple();
    c->SetText("tapé");
    TMessage copie{WM_KEYDOWN, KeyWParam('C', TShiftState{ssCtrl}), 0, 0};
    // The order matters: the shortcut check runs first, then the flags are read to see that it
    // left the entry running.
    copieAuChamp = !RaccourciPendantSaisie(c, copie) && DrapeauxSaisie == 0;
    Touche(c, 'E', TShiftState{ssCtrl});
  });
  TypeToucheDeValidation touche = tvAucune;
  std::string texte;
  EXPECT_TRUE(EditerCelluleListe(b.Liste, edtText, 1, 2, 30, true, false, nullptr, touche, texte));
  EXPECT_TRUE(copieAuChamp);
  EXPECT_EQ(texte, "tapé");
  EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Sortie);
  EXPECT_EQ(vue, "-");  // not yet: the caller takes the value first
  // Stands for a caller storing its result. The click waits in the queue, so ProcessMessages must
  // come after this line: AvantRaccourci then finds a value and enables the item, and OnClick
  // copies that value into vue.
  valeur = texte;
  Application->ProcessMessages();
  EXPECT_EQ(vue, "tapé");
}

TEST(Saisies, NumbersComeBackWithTheSettingsSeparator) {
  BancSaisies b;
  // The separator is global to the program, so it is kept here and put back at the end. The checks
  // in the loop are EXPECTs, so a failing row still reaches that last line.
  const char separateur = FormatSettings.DecimalSeparator;
  struct Cas {
    const char* nom;
    char separateurReglages;
    const char* masque;
    const char* tape;  // typed through the mask, or put in the field
    const char* texte;
  } cas[] = {
      {"a comma kept", ',', "", "12,5", "12,5"},
      {"a comma becomes a point", '.', "", "12,5", "12.5"},
      {"typed through a mask", ',', "##.##", "12.5", "12,5"},
  };
  for (const Cas& c : cas) {
    FormatSettings.DecimalSeparator = c.separateurReglages;
    Pendant([&] {
      TChampsSaisieNumerique* f = ChampsSaisieNumerique();
      // The masked row goes character by character because a mask acts on typing. Its point comes
      // back as the comma of the settings: "12.5" gives "12,5".
      if (*c.masque) {
        f->SetText("");
        TaperSaisie(f, c.tape);
      } else {
        f->SetText(c.tape);
      }
      Touche(f, VK_RETURN);
    });
    TypeToucheDeValidation touche = tvAucune;
    std::string texte;
    EXPECT_TRUE(SaisieNumeriqueEnPlace(b.Liste, edtFloat, {10, 10, 100, 30}, c.masque, false, false, false, nullptr,
                                       touche, texte, false))
        << c.nom;
    EXPECT_EQ(texte, c.texte) << c.nom;
  }
  FormatSettings.DecimalSeparator = separateur;
}

TEST(Saisies, NumericFieldSignAndSpinner) {
  BancSaisies b;
  TRect spin, champ;
  std::string apresMoins, apresBoutons;
  Pendant([&] {
    TChampsSaisieNumerique* f = ChampsSaisieNumerique();
    ASSERT_NE(f->Boutons(), nullptr);
    // Positions and texts are copied out here because the field and its spinner are gone when the
    // entry returns.
    spin = f->Boutons()->BoundsRect();
    champ = f->BoundsRect();
    f->SetText("");
    TaperSaisie(f, "-");  // refused: no negatives
    apresMoins = f->Text();
    f->SetText("3,50");
    // One step is a whole unit: 3,50 goes up to 4,50, then down to 3,50 and 2,50.
    f->Boutons()->OnUpClick(f->Boutons());
    f->Boutons()->OnDownClick(f->Boutons());
    f->Boutons()->OnDownClick(f->Boutons());
    apresBoutons = f->Text();
    Touche(f, VK_RETURN);
  });
  TypeToucheDeValidation touche = tvAucune;
  std::string texte = "3";
  EXPECT_TRUE(SaisieNumeriqueEnPlace(b.Liste, edtFloat, {10, 10, 110, 31}, "", true, false, false, nullptr, touche,
                                     texte, false));
  EXPECT_EQ(apresMoins, "");
  EXPECT_EQ(apresBoutons, "2,50");
  // Field 20 high: narrowed by 9, the spinner 10 wide, 22 high, one pixel higher.
  EXPECT_EQ(champ, (TRect{10, 10, 100, 30}));
  // The spinner's left edge, 100, is the field's right edge, so the two touch without overlapping.
  EXPECT_EQ(spin, (TRect{100, 9, 110, 31}));
}

TEST(Saisies, PictureFieldExits) {
  BancSaisies b;
  struct Cas {
    const char* nom;
    Cardinal message;
    bool reussi;
  } cas[] = {
      {"losing the window focus validates", WM_KILLFOCUS, true},
      {"an exit notification cancels", CM_EXIT, false},
  };
  for (const Cas& c : cas) {
    // Both start true, so finding them false proves that the routine was called.
    bool debut = true, fin = true;
    Pendant([&] {
      TChampsSaisieImage* f = ChampsSaisieImage();
      TaperSaisie(f, "0612");
      // Set after the typing, so it sees the Home key alone. It returns false, which leaves the
      // entry running for the exit message below.
      f->RoutineTouche = [&](Word, TShiftState, bool d, bool e, TypeToucheDeValidation&) {
        debut = d;
        fin = e;
        return false;
      };
      Touche(f, VK_HOME);
      f->Perform(c.message);
    });
    TypeToucheDeValidation touche = tvAucune;
    std::string texte;
    EXPECT_EQ(SaisieImageEnPlace(b.Liste, edtText, {10, 10, 100, 30}, "99 99", false, false, nullptr, touche, texte),
              c.reussi)
        << c.nom;
    EXPECT_FALSE(debut);  // the picture field hides where the caret is
    EXPECT_FALSE(fin);
    if (c.reussi) {
      // The picture "99 99" supplies the space itself: four typed digits give five characters.
      EXPECT_EQ(texte, "06 12") << c.nom;
    }
  }
}

TEST(Saisies, TheExceptionHandlerComesBack) {
  BancSaisies b;
  int original = 0;
  // The replacement handler refers to the local counter, so the former one must be back before
  // this test returns.
  auto ancien = Application->OnException;
  Application->OnException = [&](TObject*, const std::exception&) { ++original; };
  // An exception during the entry ends it without a result.
  Pendant([] { throw Exception("panne pendant la saisie"); });
  TypeToucheDeValidation touche = tvAucune;
  std::string texte = "x";
  EXPECT_FALSE(SaisieTexteEnPlace(b.Liste, edtText, {10, 10, 100, 30}, 0, false, false, false, nullptr, touche, texte));
  EXPECT_EQ(DrapeauxSaisie & DS_Erreur, DS_Erreur);
  // The count is still 0: during the entry the exception went to the entry's own handling and not
  // to this handler.
  EXPECT_EQ(original, 0);
  Application->HandleException(nullptr, Exception("après"));
  EXPECT_EQ(original, 1);
  // And after an interrupted entry.
  Pendant([] { InterrompreSaisieEnPlace(true); });
  // The result is of no interest here. What counts is that a cancelled entry also gives the
  // handler back, shown by the next exception raising the count to 2.
  SaisieTexteEnPlace(b.Liste, edtText, {10, 10, 100, 30}, 0, false, false, false, nullptr, touche, texte);
  Application->HandleException(nullptr, Exception("encore"));
  EXPECT_EQ(original, 2);
  Application->OnException = ancien;
}

TEST(Saisies, AFieldFreedWithItsParentEndsTheEntry) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 200, 100);
  auto* panneau = new TPanel(f);
  panneau->SetParent(f);
  f->Show();
  // Frees the entry's parent, and the field with it, while the entry's loop is running. The panel
  // must not be used after this, so the checks look at the text and the accessor alone.
  Pendant([panneau] { panneau->Free(); });
  TypeToucheDeValidation touche = tvAucune;
  std::string texte = "garde";
  EXPECT_FALSE(SaisieTexteEnPlace(panneau, edtText, {0, 0, 50, 20}, 0, false, false, false, nullptr, touche, texte));
  EXPECT_EQ(texte, "garde");
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);
  f->Free();
}
