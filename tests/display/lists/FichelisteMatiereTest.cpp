// The subjects list frame on a small base: subjects created from the
// creation line become rows after the built-in nameless subject, which is
// never one; the selection reads and applies the subjects of the rows; a
// name already held is refused; in consultation only the visibility reacts;
// the colour cell opens the shared colour dialog.
#include "display/lists/FichelisteMatiere.h"

#include <gtest/gtest.h>

#include <string>

#include "ListeEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/TypesCoursColonnes.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"

namespace fiche_liste_matiere_test {

class FichelisteMatiereTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(ServicesMatieres);
    listesessai::ModeConsultationEssai(false);
    CreerTableMatieres();
    CreerMatieresParDefaut();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 900, 300);
    cadre = static_cast<TFichelisteMatiere*>(
        TQSCustomFrame::CreerDeClasse(TFichelisteMatiere::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 900, 300);
  }
  void TearDown() override {
    TableIndVider(InfosListes[TypeListeMatieres].Selection);
    TableIndVider(InfosListes[TypeListeMatieres].SelectionAffichee);
    InfosListes[TypeListeMatieres].ElementCourant = 0;
    if (fiche) fiche->Free();
    fiche = nullptr;
    LibererTableMatieres();
    TListeEssai::TearDown();
  }
  Cardinal Creer(const std::string& code, const std::string& nom) {
    cadre->CodeSaisi = code;
    cadre->NomSaisi = nom;
    EXPECT_TRUE(cadre->CreerMatiereSaisie()) << nom;
    return MatiereCourante();
  }
  bool Modifiable(const char* cle) {
    TQSSkinListe* l = cadre->ListeMatieres;
    return l->SurRequeteModification(l, TListCoord{l->PositionColonne(cle) - 1, l->FixedRows()});
  }
  testsupport::HookGuard gardes;
  TFichelisteMatiere* cadre = nullptr;
};

TEST_F(FichelisteMatiereTest, CreatedSubjectsAreTheRowsAfterTheNamelessOne) {
  const Cardinal maths = Creer("MA", "Maths"), anglais = Creer("AN", "Anglais");
  cadre->Actualiser(false);
  EXPECT_EQ(cadre->NombreElements(), 2);
  EXPECT_EQ(cadre->ListeMatieres->RowCount(), 2 + 2);
  // In name order under the fixed rows; the nameless subject is no row.
  EXPECT_EQ(cadre->ElementDeRang(cadre->RangDeLigne(1)), anglais);
  EXPECT_EQ(cadre->ElementDeRang(cadre->RangDeLigne(2)), maths);
  EXPECT_EQ(cadre->RangDElement(NumeroMatiereSansNom()), 0);
  TEnsembleNumeros voulue;
  TableIndInsererTrie(maths, voulue);
  cadre->AppliquerSelection(voulue);
  ASSERT_EQ(cadre->ListeMatieres->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(cadre->ListeMatieres->LigneSelectionnee(1), 2);
  TEnsembleNumeros lue;
  cadre->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], maths);
  cadre->AfficherInfos();
  EXPECT_EQ(cadre->ListeMatieres->LibelleExtraction()->Caption(), "2 / 2");
}

TEST_F(FichelisteMatiereTest, ANameAndCodeAlreadyHeldAreRefused) {
  Creer("MA", "Maths");
  cadre->CodeSaisi = "MA";
  cadre->NomSaisi = "Maths";
  EXPECT_FALSE(cadre->CreerMatiereSaisie());
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupConstCe_nom_est_déjà_dans_la_liste.10");
  EXPECT_EQ(cadre->NombreElements(), 1);
}

TEST_F(FichelisteMatiereTest, InConsultationOnlyTheVisibilityReacts) {
  Creer("MA", "Maths");
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeMatieres;
  EXPECT_TRUE(Modifiable("ColMatiereLibelle"));
  EXPECT_TRUE(l->SurRequeteCreation(l, TListCoord{0, 1}));
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(Modifiable("ColMatiereLibelle"));
  EXPECT_FALSE(Modifiable("ColMatiereCode"));
  EXPECT_TRUE(Modifiable("ColMatiereVisible"));
  EXPECT_FALSE(l->SurRequeteCreation(l, TListCoord{0, 1}));
}

// The colour cell: the dialog opens with the subject's colour and OK writes
// the one chosen; cancel writes nothing; the creation line passes over it;
// in consultation the cell has no entry. The entry chain stops after it.
TEST_F(FichelisteMatiereTest, TheColourCellChoosesTheColourInTheSharedDialog) {
  gardes.Keep(ServicesColonnesTypes);
  const Cardinal maths = Creer("MA", "Maths");
  ASSERT_TRUE(ModifierCouleurMatiere(maths, TColor(0x102030)));
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeMatieres;
  struct Cas {
    bool accepte;
    TColor attendue;
  };
  for (const Cas& c : {Cas{false, TColor(0x102030)}, Cas{true, TColor(0x405060)}}) {
    TColor ouverte = TColor(0);
    int ouvertures = 0;
    ServicesColonnesTypes.ChoisirCouleur = [&](TColor& couleur) {
      ++ouvertures;
      ouverte = couleur;
      couleur = TColor(0x405060);
      return c.accepte;
    };
    ASSERT_TRUE(LireMatiere(maths));
    const TypeColonne* colonne = l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"));
    ASSERT_TRUE(colonne && colonne->Edition);
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    colonne->Edition(l->Liste(), 0, l->FixedRows(), continuer, touche);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(ouverte, TColor(0x102030));
    EXPECT_FALSE(continuer);
    ASSERT_TRUE(LireMatiere(maths));
    EXPECT_EQ(TableMatieres()->Couleur, c.attendue) << c.accepte;
    ASSERT_TRUE(ModifierCouleurMatiere(maths, TColor(0x102030)));
  }
  // The creation line: no dialog, the entry goes on.
  int ouvertures = 0;
  ServicesColonnesTypes.ChoisirCouleur = [&](TColor&) { return ++ouvertures, true; };
  l->Liste()->ModeInteraction = ModeListeCreation;
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"))->Edition(l->Liste(), 0, 1, continuer, touche);
  l->Liste()->ModeInteraction = ModeListeNormal;
  EXPECT_EQ(ouvertures, 0);
  EXPECT_EQ(touche, tvRetour);
  EXPECT_TRUE(continuer);
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"))->Edition);
}

}  // namespace fiche_liste_matiere_test
