#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "VclListeGestesSupport.h"
#include "ui/controls/Saisies.h"

using gestes::Banc;

namespace {

// Columns whose editing routine runs a real text entry over the cell; what
// the user does in each entry is queued in order, and the entry's own loop
// runs it. An entry that gives no text ends the editing.
struct Editeur {
  Banc& B;
  std::deque<std::function<void(TChampsSaisieSimple*)>> Gestes;
  std::vector<std::string> Editees;  // "column name:text"
  std::vector<Integer> Modes;         // the list's mode as each entry starts

  explicit Editeur(Banc& b) : B(b) {
    B.Liste->SetFixedCols(0);
    for (const char* nom : {"A", "B", "C"}) {
      std::string n = nom;
      B.Liste->AjouterColonne(n, 80, nullptr, nullptr, nullptr,
                              [this, n](TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                                        TypeToucheDeValidation& touche) {
                                EXPECT_TRUE(EditionListeEnCours);
                                EXPECT_EQ(l->CelluleEnEdition(), TListCoord(col, row));
                                Modes.push_back(l->ModeInteraction);
                                if (!Gestes.empty()) {
                                  auto g = Gestes.front();
                                  Gestes.pop_front();
                                  Application->QueueCall([g] { g(ChampsSaisieSimple()); });
                                }
                                // As the lists' routines: an entry left stops the walk.
                                std::string texte;
                                continuer = EditerCelluleListe(l, edtText, col, row, 30, true, false,
                                                               ValiderSurTabulationOuRetour, touche, texte) &&
                                            !(DrapeauxSaisie & DS_Sortie);
                                Editees.push_back(n + ":" + texte);
                              });
    }
  }
  // Types a text then a key into the entry.
  void Puis(const std::string& texte, Word vk) {
    Gestes.push_back([texte, vk](TChampsSaisieSimple* c) {
      ASSERT_NE(c, nullptr);
      c->SetText(texte);
      c->Perform(WM_KEYDOWN, KeyWParam(vk, {}));
    });
  }
  // Types a text, then the entry loses the focus (a click elsewhere).
  void PuisQuitter(const std::string& texte) {
    Gestes.push_back([texte](TChampsSaisieSimple* c) {
      ASSERT_NE(c, nullptr);
      c->SetText(texte);
      c->Terminer(true);
    });
  }
};

}  // namespace

TEST(VclListeEdition, CreationWalksTheEditingOrder) {
  Banc b;
  b.Liste->SetOWKOptions({AvecCreation});
  b.Liste->SetRowCount(1 + 20);
  Editeur e(b);
  int terminees = 0, autres = 0;
  b.Liste->SurTerminerEdition = [&](TObject*) { ++terminees; };
  b.Liste->SurTerminerCreation = [&](TObject*) {
    ++autres;
    return false;  // one item only
  };
  // Enter goes to the next rank; Tab edits the same column again.
  e.Puis("x", VK_RETURN);
  e.Puis("y", VK_TAB);
  e.Puis("y2", VK_RETURN);
  e.Puis("z", VK_RETURN);
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees, (std::vector<std::string>{"A:x", "B:y", "B:y2", "C:z"}));
  EXPECT_EQ(autres, 1);
  EXPECT_EQ(terminees, 1);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);
  EXPECT_FALSE(b.Liste->Options().Contains(goEditing));
  EXPECT_TRUE(b.Liste->Options().Contains(goRangeSelect));
  EXPECT_FALSE(EditionListeEnCours);
  EXPECT_EQ(b.Liste->CelluleEnEdition(), TListCoord(-1, -1));
}

// The release of the press that opened the creation line comes while its
// first entry runs: the walk goes on as a creation (an entry of the
// creation line never edits the current row), and ends at the end mark.
TEST(VclListeEdition, TheReleaseOfThePressLeavesTheCreationAlone) {
  Banc b;
  b.Liste->SetOWKOptions({AvecCreation});
  Editeur e(b);
  b.Liste->SetOrdreEditionColonne(3, 1);
  b.Liste->SetOrdreEditionColonne(1, 2);
  b.Liste->SetOrdreEditionColonne(0, 3);  // C, then A, and no more
  int creations = 0;
  b.Liste->SurTerminerCreation = [&](TObject*) {
    ++creations;
    return false;
  };
  e.Gestes.push_back([&b](TChampsSaisieSimple* c) {
    ASSERT_NE(c, nullptr);
    b.Relacher(b.Centre(1, 0));
    c->SetText("c");
    c->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
  });
  e.Puis("a", VK_RETURN);
  e.Puis("", VK_ESCAPE);  // for an entry beyond the end mark: there is none
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees, (std::vector<std::string>{"C:c", "A:a"}));
  EXPECT_EQ(e.Modes, (std::vector<Integer>{ModeListeCreation, ModeListeCreation}));
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);
}

TEST(VclListeEdition, CreationFollowsTheOwnersStepsAndStopsOnEscape) {
  Banc b;
  b.Liste->SetOWKOptions({AvecCreation});
  Editeur e(b);
  b.Liste->SetOrdreEditionColonne(3, 1);  // C first, then B, C
  std::vector<TypeToucheDeValidation> touches;
  b.Liste->SurContinuerEdition = [&](TObject*, TListCoord, TypeToucheDeValidation t, TListCoord& pas) {
    touches.push_back(t);
    pas = {1, 0};  // the next rank whatever the key
  };
  e.Puis("c", VK_TAB);
  e.Puis("b", VK_TAB);
  e.Puis("", VK_ESCAPE);  // cancelled: the editing stops
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees, (std::vector<std::string>{"C:c", "B:b", "C:"}));
  EXPECT_EQ(touches, (std::vector<TypeToucheDeValidation>{tvTabulationAvant, tvTabulationAvant}));
  // A refused creation edits nothing.
  b.Liste->SurRequeteCreation = [](TObject*, TListCoord) { return false; };
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees.size(), 3u);
}

// A creation line whose entry is left rather than cancelled is ended as its
// last Enter would: the owner makes the item once, and the walk stops there.
// Escape ends nothing.
TEST(VclListeEdition, ALeftCreationLineIsEndedOnce) {
  Banc b;
  b.Liste->SetOWKOptions({AvecCreation});
  Editeur e(b);
  std::vector<std::string> creations;
  b.Liste->SurTerminerCreation = [&](TObject*) {
    creations.push_back(e.Editees.back());
    return true;  // another item, were the walk to go on
  };
  e.Puis("a", VK_RETURN);
  e.PuisQuitter("b");
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees, (std::vector<std::string>{"A:a", "B:b"}));
  EXPECT_EQ(creations, std::vector<std::string>{"B:b"});
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);

  e.Puis("a", VK_ESCAPE);
  b.Presser(b.Centre(1, 0));
  EXPECT_EQ(e.Editees.back(), "A:");
  EXPECT_EQ(creations.size(), 1u);
}

// A routine that stops the walk without an entry of its own is no line
// left, whatever the flags of the last entry say.
TEST(VclListeEdition, AWalkStoppedWithoutAnEntryEndsNothing) {
  Banc b;
  b.Liste->SetOWKOptions({AvecCreation});
  b.Liste->SetFixedCols(0);
  b.Liste->AjouterColonne("A", 80, nullptr, nullptr, nullptr,
                          [](TOWKCustomList*, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
                            continuer = false;
                          });
  Integer creations = 0;
  b.Liste->SurTerminerCreation = [&](TObject*) {
    ++creations;
    return true;
  };
  DrapeauxSaisie = DS_Valide | DS_Sortie;  // as an entry left before
  b.Presser(b.Centre(0, 0));
  EXPECT_EQ(creations, 0);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);
}

TEST(VclListeEdition, ModificationMovesByTheKeys) {
  Banc b;
  b.Liste->SetOWKOptions({AvecModification});
  Editeur e(b);
  b.Liste->SetColonneEditable("B", false);
  int dbl = 0, modifs = 0;
  b.Liste->OnDblClick = [&](TObject*) { ++dbl; };
  b.Liste->SurModification = [&](TObject*) { ++modifs; };
  // Right of A, B is skipped; Down goes to the next row; Escape ends.
  e.Puis("a", VK_TAB);
  e.Puis("c", VK_RETURN);
  e.Puis("", VK_ESCAPE);
  b.DoubleCliquer(b.Centre(0, 3));
  EXPECT_EQ(e.Editees, (std::vector<std::string>{"A:a", "C:c", "C:"}));
  EXPECT_EQ(b.Selection(), std::vector<Integer>{4});
  EXPECT_EQ(modifs, 1);
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);
}
