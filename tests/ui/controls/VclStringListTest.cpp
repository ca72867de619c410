#include "ui/controls/VclStringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "support/HookGuard.h"

namespace {

// A named-column list with columns A, B, C, D of widths 40, 50, 60, 70, no
// fixed column; the message boxes it shows are recorded, not shown.
struct Liste {
  TForm* Fiche = NewForm<TForm>();
  TOWKStringList* L = new TOWKStringList(Fiche);
  std::vector<std::string> Messages;
  testsupport::HookGuard Hooks;

  Liste() {
    Hooks.Replace(MessageBoxHook, [this](const std::string& t, const std::string&, Cardinal) {
      Messages.push_back(t);
      return Integer(IDOK);
    });
    L->SetParent(Fiche);
    L->SetFixedCols(0);
    for (const char* n : {"A", "B", "C", "D"}) L->AjouterColonne(n, 30 + 10 * L->NombreColonnes() + 10, nullptr, nullptr, nullptr, nullptr);
  }
  ~Liste() { Fiche->Free(); }
  std::string Affichage() const {
    std::string s;
    for (Integer p = 1; p <= L->ColCount(); ++p) s += L->NomColonneAffichee(p);
    return s;
  }
  std::string Complet() const {
    std::string s;
    for (Integer p = 1; p <= L->NombreColonnes(); ++p) s += L->NomColonne(L->NumeroColonneOrdre(p));
    return s;
  }
  std::vector<Integer> LargeursGrille() const {
    std::vector<Integer> v;
    for (Integer c = 0; c < L->ColCount(); ++c) v.push_back(L->TOWKCustomList::LargeurColonne(c));
    return v;
  }
};

}  // namespace

TEST(VclStringList, GridFollowsTheDisplayOrder) {
  Liste l;
  EXPECT_EQ(l.L->NombreColonnes(), 4);
  EXPECT_EQ(l.Affichage(), "ABCD");
  EXPECT_EQ(l.LargeursGrille(), (std::vector<Integer>{40, 50, 60, 70}));
  // Hidden and shown again: back at its place.
  l.L->SetColonneAffichee("B", false);
  EXPECT_EQ(l.Affichage(), "ACD");
  EXPECT_EQ(l.L->ColCount(), 3);
  EXPECT_EQ(l.LargeursGrille(), (std::vector<Integer>{40, 60, 70}));
  EXPECT_EQ(l.L->PositionColonneParNumero(2), 0);
  l.L->SetColonneAffichee("B", true);
  EXPECT_EQ(l.Affichage(), "ABCD");
  // Moved to full position 3, then the same with B hidden.
  l.L->DeplacerColonne("A", 3);
  EXPECT_EQ(l.Complet(), "BCAD");
  EXPECT_EQ(l.Affichage(), "BCAD");
  EXPECT_EQ(l.LargeursGrille(), (std::vector<Integer>{50, 60, 40, 70}));
  l.L->DeplacerColonne("A", 1);
  l.L->SetColonneAffichee("B", false);
  l.L->DeplacerColonne("A", 3);
  EXPECT_EQ(l.Complet(), "BCAD");
  EXPECT_EQ(l.Affichage(), "CAD");
  EXPECT_EQ(l.L->PositionColonne("A"), 3);
  EXPECT_EQ(l.L->PositionAffichageColonne(1), 3);
  EXPECT_EQ(l.L->NumeroColonneAffichee(0), 3);  // position 0: the first shown
  // Not displayable hides; displayable again does not show.
  l.L->SetColonneAffichable("D", false);
  EXPECT_EQ(l.Affichage(), "CA");
  l.L->SetColonneAffichable("D", true);
  l.L->SetColonneAffichee("Z", true);  // unknown: nothing
  EXPECT_EQ(l.Affichage(), "CA");
  EXPECT_TRUE(l.Messages.empty());
}

TEST(VclStringList, NamesAreCutTo30AndMistakesReported) {
  Liste l;
  const std::string nom35 = "Nombre d'heures de cours par semai";
  const std::string nom = nom35 + "n";
  ASSERT_EQ(nom.size(), 35u);
  EXPECT_EQ(l.L->AjouterColonne(nom, 80, nullptr, nullptr, nullptr, nullptr), 5);
  EXPECT_EQ(l.L->NomColonne(5), nom.substr(0, 30));
  EXPECT_EQ(l.L->NumeroColonne(nom.substr(0, 30)), 5);
  EXPECT_EQ(l.L->NumeroColonne(nom), 5);
  EXPECT_EQ(l.L->LargeurColonneParNom(nom), 80);
  EXPECT_EQ(l.L->LargeurColonneParNom("inconnue"), 40);  // the first grid column's
  // Reported, then added all the same.
  EXPECT_EQ(l.L->AjouterColonne("", 10, nullptr, nullptr, nullptr, nullptr), 6);
  EXPECT_EQ(l.L->AjouterColonne("B", 10, nullptr, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(l.Messages, (std::vector<std::string>{"ATTENTION : impossible de gérer une colonne nommée '' ",
                                                  "ATTENTION : la colonne nommée 'B' existe déjà "}));
  EXPECT_EQ(l.L->ColCount(), 7);
  l.L->SetRightFixedCols(1);
  l.L->AjouterColonne("E", 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(l.L->RightFixedCols(), 0);
  l.L->SupprimerColonnes();
  EXPECT_EQ(l.L->NombreColonnes(), 0);
  EXPECT_EQ(l.L->NumeroColonne("A"), -1);
}

TEST(VclStringList, WidthsTitlesAndPositions) {
  Liste l;
  std::vector<Integer> changees;
  l.L->SurTailleColonneChangee = [&](TObject*, Integer n) { changees.push_back(n); };
  l.L->SetLargeurColonne(2, 55);  // by column number
  EXPECT_EQ(l.L->LargeurColonne(2), 55);
  EXPECT_EQ(l.L->TOWKCustomList::LargeurColonne(1), 55);
  EXPECT_TRUE(changees.empty());  // a rebuild sends no width notification
  // The user sizes grid column 2 (column C): its record follows.
  l.L->TOWKCustomList::SetLargeurColonne(2, 66);
  EXPECT_EQ(l.L->LargeurColonne(3), 66);
  EXPECT_EQ(changees, std::vector<Integer>{3});
  // Titles are trimmed and hint the header.
  l.L->SetTitreColonne(2, "  Salle de cours  ");
  EXPECT_EQ(l.L->Colonnes().Colonne(2)->Titre, "Salle de cours");
  EXPECT_TRUE(l.L->ColonneAvecTitre(2));
  EXPECT_FALSE(l.L->ColonneAvecTitre(1));
  l.L->SetTitreColonne(1, "   ");
  EXPECT_FALSE(l.L->ColonneAvecTitre(1));
  // Horizontal positions: a single border counts from 2, lines of 1 pixel.
  ASSERT_EQ(l.L->BorderStyle(), bsSingle);
  EXPECT_EQ(l.L->PositionXColonne("A"), 3);
  EXPECT_EQ(l.L->PositionXColonne("B"), 3 + 41);
  EXPECT_EQ(l.L->PositionXColonne("C"), 3 + 41 + 56);
  EXPECT_EQ(l.L->NomColonneEnPosition(-1), "");
  EXPECT_EQ(l.L->NomColonneEnPosition(0), "A");
  EXPECT_EQ(l.L->NomColonneEnPosition(43), "A");
  EXPECT_EQ(l.L->NomColonneEnPosition(44), "B");
  EXPECT_EQ(l.L->NomColonneEnPosition(5000), "D");
}

TEST(VclStringList, CellsAreDrawnByTheirColumn) {
  Liste l;
  l.L->SupprimerColonnes();
  l.L->SetOWKOptions({AvecCreation});
  l.L->SetFixedRows(2);
  l.L->SetRowCount(4);
  std::vector<std::string> appels;
  auto trace = [&appels](const std::string& quoi) {
    return [&appels, quoi](TOWKCustomList*, Integer col, Integer row, TListOWKDrawState, TRect&) {
      appels.push_back(quoi + std::to_string(col) + std::to_string(row));
    };
  };
  l.L->AjouterColonne("X", 40, trace("e"), trace("c"), trace("d"), nullptr);
  l.L->AjouterColonne("Y", 40, trace("E"), trace("C"), trace("D"), nullptr);
  l.L->SetColonneAffichee("X", false);
  l.L->SetBounds(0, 0, 200, 200);
  l.Fiche->SetBounds(0, 0, 200, 200);
  l.Fiche->Show();
  auto shot = std::make_unique<TBitmap>();
  ASSERT_TRUE(HandleFromWnd(l.Fiche->Handle())->PaintTo(*shot));
  // Only Y is shown: its header, its creation cell and its two data cells.
  EXPECT_EQ(appels, (std::vector<std::string>{"E00", "C01", "D02", "D03"}));
}
