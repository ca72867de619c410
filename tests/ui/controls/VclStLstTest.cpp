#include "ui/controls/VclStLst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

using VclStLst::TCurseurTri;
using VclStLst::TOWKSortedStringList;

namespace {

// A sortable list of columns A to D (60 pixels each, no fixed column) on a
// shown form, recording what it tells its owner.
struct BancStLst {
  // The shipped cursor pictures (each test runs in its own process).
  bool Images = [] {
    std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    return true;
  }();
  TForm* Fiche = NewForm<TForm>();
  TOWKSortedStringList* S = new TOWKSortedStringList(Fiche);
  std::vector<std::string> Evenements;

  BancStLst() {
    Fiche->SetBorderStyle(bsNone);
    Fiche->SetBounds(0, 0, 400, 200);
    S->SetParent(Fiche);
    S->SetBounds(0, 0, 400, 200);
    S->Liste()->SetFixedCols(0);
    for (const char* n : {"A", "B", "C", "D"}) S->Liste()->AjouterColonne(n, 60, nullptr, nullptr, nullptr, nullptr);
    auto texte = [](char quoi, TypeTrisChanges t) {
      std::string s(1, quoi);
      for (TypeTris c : {1, 2})
        if (t.Contains(c)) s += char('0' + c);
      return s;
    };
    S->SurTrierColonnes = [this, texte](TObject* o, TypeTrisChanges t) {
      EXPECT_EQ(o, S);
      Evenements.push_back(texte('T', t));
    };
    S->SurInverserTri = [this, texte](TObject*, TypeTrisChanges t) { Evenements.push_back(texte('I', t)); };
    Fiche->Show();
  }
  ~BancStLst() { Fiche->Free(); }

  // The middle of a column in header coordinates.
  Integer Milieu(const std::string& nom) const {
    return S->Liste()->PositionXColonne(nom) + S->Liste()->LargeurColonne(S->Liste()->NumeroColonne(nom)) / 2;
  }
  // Grabs a cursor's picture by its middle and drops it at header position x.
  void Glisser(TypeTris cle, Integer x, std::vector<TCursor>* pendant = nullptr) {
    TCurseurTri* c = S->Curseur(cle);
    TImage* i = c->Image();
    const Integer saisie = c->LargeurImage() / 2;
    i->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(saisie, 3));
    if (pendant) pendant->push_back(Screen->Cursor());
    i->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(x - c->Left(), 3));
    i->Perform(WM_LBUTTONUP, 0, MakeLParam(x - c->Left(), 3));
    if (pendant) pendant->push_back(Screen->Cursor());
  }
};

}  // namespace

TEST(VclStLst, HeaderAndCursorsFollowTheNumberOfCriteria) {
  BancStLst b;
  EXPECT_EQ(b.S->NombreTris(), 0);
  EXPECT_FALSE(b.S->Entete()->Visible());
  EXPECT_EQ(b.S->Liste()->BoundsRect(), Rect(0, 0, 400, 200));
  b.S->SetNombreTris(1);
  EXPECT_TRUE(b.S->Entete()->Visible());
  EXPECT_TRUE(b.S->Curseur(1)->Visible());
  EXPECT_FALSE(b.S->Curseur(2)->Visible());
  EXPECT_EQ(b.S->Entete()->BoundsRect(), Rect(0, 0, 400, 20));
  EXPECT_EQ(b.S->Liste()->BoundsRect(), Rect(0, 20, 400, 200));
  b.S->SetNombreTris(5);
  EXPECT_EQ(b.S->NombreTris(), 2);
  EXPECT_TRUE(b.S->Curseur(2)->Visible());
  b.S->SetNombreTris(-1);
  EXPECT_EQ(b.S->NombreTris(), 0);
  EXPECT_FALSE(b.S->Curseur(1)->Visible());
}

TEST(VclStLst, CursorsStandCentredAboveTheirColumn) {
  BancStLst b;
  b.S->SetNombreTris(2);
  b.S->Curseur(1)->SetColonne(2);
  TCurseurTri* c = b.S->Curseur(1);
  ASSERT_GT(c->LargeurImage(), 2);
  EXPECT_EQ(c->Left(), b.S->Liste()->PositionXColonne("B") + (60 - c->LargeurImage()) / 2);
  // Hiding its column moves it to the nearest shown one before it.
  b.S->Curseur(2)->SetColonne(4);
  b.Evenements.clear();
  b.S->Liste()->SetColonneAffichee("B", false);
  b.S->PlacerCurseurs();
  EXPECT_EQ(c->Colonne(), 1);
  EXPECT_EQ(b.Evenements, std::vector<std::string>{"T12"});
}

TEST(VclStLst, DraggingACursorAlongTheHeader) {
  BancStLst b;
  b.S->SetNombreTris(1);
  b.S->Curseur(1)->SetColonne(1);
  b.Evenements.clear();
  std::vector<TCursor> pointeur;
  b.Glisser(1, b.Milieu("C"), &pointeur);
  EXPECT_EQ(pointeur, (std::vector<TCursor>{crNone, crDefault}));  // hidden while dragged
  EXPECT_EQ(b.S->Curseur(1)->Colonne(), 3);
  EXPECT_EQ(b.Evenements, std::vector<std::string>{"T1"});
  ASSERT_EQ(b.S->Curseur(1)->Colonne(), 3);
  b.Glisser(1, b.Milieu("C"));  // back on its own column: inverted
  EXPECT_EQ(b.Evenements, (std::vector<std::string>{"T1", "I1"}));
  // Dropped beyond the header's end: held within it, on the last column.
  b.Glisser(1, 5000);
  EXPECT_EQ(b.S->Curseur(1)->Colonne(), 4);
  EXPECT_LE(b.S->Curseur(1)->Left() + b.S->Curseur(1)->Width(), b.S->Entete()->Width());
  // A double click sorts again, never inverts.
  b.Evenements.clear();
  b.S->Curseur(1)->Image()->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(2, 2));
  b.S->Curseur(1)->Image()->Perform(WM_LBUTTONUP, 0, MakeLParam(2, 2));
  EXPECT_EQ(b.Evenements, std::vector<std::string>{"T1"});
  EXPECT_EQ(Screen->Cursor(), crDefault);
}
