// The resources frame on the grid tests' base with the resources' own lines
// listed and some extracted, the list's selection given by the display's
// hook: the counts of each choice, an empty choice never offered, the
// composition labels of classes and groups, and the handlers' callbacks.
#include "print/grids/CadreImpGrilleChoixDonnees.h"

#include <gtest/gtest.h>

#include "BaseGrilleEssai.h"
#include "EpinglageCadres.h"
#include "containers/TableIndices.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "support/HookGuard.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace cadreimpgrillechoixdonnees_test {

// Each test runs over a small shared base whose resources carry relation lines, and the frame's
// counts come from the marks on those lines. SetUp opens the base, creates the lines, marks them
// listed and not extracted, and only then builds the frame. A test sets its own marks, the
// selection and the wanted choice, then calls Initialiser, which keeps that choice or replaces it.
class CadreChoixDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // Every text lookup gives back its key, so a caption can be compared with a key such as
    // SupConstDiplome1 whatever the language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The lambda reads selection_ when the hook is called, not when it is installed, so a test may
    // fill the selection after SetUp as long as it does so before Initialiser.
    hooks_.Replace(ServicesAffichage.SelectionDeListe, [this](Integer, TypeTableIndices& s) {
      for (Cardinal r : selection_) TableIndAjouter(r, s);
    });
    for (Cardinal r : {base_.Professeur, base_.Classe1, base_.Classe2, base_.Salle, base_.Groupe})
      CreerRelation(r, r);
    // The group is also tied to both classes; these two lines are the components counted for genre
    // 6.
    for (Cardinal r : {base_.Classe1, base_.Classe2}) CreerRelation(base_.Groupe, r);
    // Marking comes after creation because Marquer only looks for an existing line and expects to
    // find it.
    for (Cardinal r : {base_.Professeur, base_.Classe1, base_.Classe2, base_.Salle, base_.Groupe})
      Marquer(r, r, true, false);
    for (Cardinal r : {base_.Classe1, base_.Classe2}) Marquer(base_.Groupe, r, true, false);
    fiche_.SetBounds(0, 0, 400, 200);
    cadre_ = new TFrameImpGrilleChoixDonnees(&fiche_);
    cadre_->SetParent(&fiche_);
  }
  void TearDown() override { grilleessai::FermerBase(); }

  // The line of r1 to r2: listed, extracted; answers its record number.
  static Cardinal Marquer(Cardinal r1, Cardinal r2, bool listee, bool extraite) {
    // Both genres are read before the search starts, since the search key needs all four fields.
    const Byte g1 = UniteRessources.SurNumero(r1, Byte(0), [] { return Ressources()->Genre; });
    const Byte g2 = UniteRessources.SurNumero(r2, Byte(0), [] { return Ressources()->Genre; });
    // The lambda fills the key fields in the current record; a successful search leaves the line
    // found as the current record, which the statements below modify and number.
    const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      TFicheRelationRessource& r = *RelationsRessources();
      r.Genre1 = g1, r.Ressource1 = r1, r.Genre2 = g2, r.Ressource2 = r2;
    });
    EXPECT_TRUE(trouvee);
    RelationsRessources()->Listee = listee ? 1 : 0;
    RelationsRessources()->Extraction = extraite ? 1 : 0;
    EXPECT_TRUE(UniteRelationsRessources.Modifier());
    // This is the number of the relation line, not of a resource, and it is what selection_ has to
    // hold.
    return XiNumeroCourant(RelationsRessources());
  }

  grilleessai::TBaseGrille base_;
  testsupport::HookGuard hooks_;
  std::vector<Cardinal> selection_;
  TForm fiche_;
  TFrameImpGrilleChoixDonnees* cadre_ = nullptr;
};

// The frame's controls as built, then once initialised on the teachers.
TEST_F(CadreChoixDonnees, Controls) {
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_choix_donnees.txt", *cadre_,
                                 [this] { cadre_->Initialiser(3, false, nullptr, nullptr); });
}

TEST_F(CadreChoixDonnees, AnEmptySelectionAndExtractionOpenOnAll) {
  // One teacher has a listed line of its own, while no line was created for genre 2. The call is
  // static and needs no initialised frame.
  EXPECT_EQ(TFrameImpGrilleChoixDonnees::NombreRessources(3), 1);
  EXPECT_EQ(TFrameImpGrilleChoixDonnees::NombreRessources(2), 0);
  // The choice is set first because Initialiser takes it as the saved one. Here selection_ is
  // empty, so the frame falls back on everything.
  cadre_->ChoixDonnees = ChoixDonneesSelection;
  cadre_->Initialiser(3, false, nullptr, nullptr);
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesTout);
  EXPECT_TRUE(cadre_->RadioButtonTout->Checked());
  EXPECT_FALSE(cadre_->RadioButtonSelection->Enabled());
  EXPECT_FALSE(cadre_->RadioButtonExtraction->Enabled());
  EXPECT_TRUE(cadre_->RadioButtonTout->Enabled());
  EXPECT_EQ(cadre_->LabelNbTout->Caption(), "(1)");
  EXPECT_EQ(cadre_->LabelNbSelections->Caption(), "(0)");
  EXPECT_FALSE(cadre_->LabelNombreDiplomeOuRegroupement->Visible());
}

TEST_F(CadreChoixDonnees, ClassesWithTheirSelectionAndExtraction) {
  Marquer(base_.Classe1, base_.Classe1, true, true);
  // Both lines are selected but only the first is extracted, hence the counts 2 and 1 below.
  selection_ = {Marquer(base_.Classe1, base_.Classe1, true, true), Marquer(base_.Classe2, base_.Classe2, true, false)};
  Integer avant = 0, apres = 0;
  cadre_->ChoixDonnees = ChoixDonneesSelection;
  cadre_->Initialiser(
      4, true, [&](TObject*) { ++avant; }, [&](TObject*) { ++apres; });
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesSelection);
  EXPECT_TRUE(cadre_->RadioButtonSelection->Checked());
  EXPECT_EQ(cadre_->Nombre(ChoixDonneesSelection), 2);
  EXPECT_EQ(cadre_->Nombre(ChoixDonneesExtraction), 1);
  EXPECT_EQ(cadre_->Nombre(ChoixDonneesToutComposition), 2);
  // The label follows the current choice: 2 selected classes take the plural key, and the single
  // extracted one takes the singular further down.
  EXPECT_EQ(cadre_->LabelNombreDiplomeOuRegroupement->Caption(), "2 SupConstDiplomes1");
  EXPECT_EQ(cadre_->LabelNombreComposanteOuParties->Caption(), "");
  EXPECT_EQ(cadre_->LabelNbTout->Caption(), "(2)");

  cadre_->RadioButtonExtraction->SetChecked(true);  // as a click does
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesExtraction);
  EXPECT_EQ(cadre_->LabelNombreDiplomeOuRegroupement->Caption(), "1 SupConstDiplome1");
  cadre_->RadioButtonTout->SetChecked(true);
  // With the second argument of Initialiser true, the "all" button stands for
  // ChoixDonneesToutComposition; with false it gave ChoixDonneesTout.
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesToutComposition);
  cadre_->RadioButtonSelection->SetChecked(true);
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesSelection);
  EXPECT_EQ(avant, 2);  // before the extraction and all only
  // Three clicks give three calls, so Initialiser itself ran neither handler.
  EXPECT_EQ(apres, 3);
}

TEST_F(CadreChoixDonnees, GroupsCountTheirComponents) {
  EXPECT_EQ(TFrameImpGrilleChoixDonnees::NombreRessources(6), 1);
  cadre_->ChoixDonnees = ChoixDonneesToutComposition;
  cadre_->Initialiser(6, true, nullptr, nullptr);
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesToutComposition);
  // The group's own line plus its two classes make 3, whereas NombreRessources above counts the
  // group alone.
  EXPECT_EQ(cadre_->Nombre(ChoixDonneesToutComposition), 3);
  EXPECT_EQ(cadre_->LabelNombreDiplomeOuRegroupement->Caption(), "1 SupConstRegroupement");
  EXPECT_EQ(cadre_->LabelNombreComposanteOuParties->Caption(), "2 SupConstComposantes2");
  EXPECT_EQ(cadre_->LabelNbTout->Caption(), "(3)");
}

TEST_F(CadreChoixDonnees, TheCurrentDisplaysResourceNeedsNoChoice) {
  cadre_->ChoixDonnees = ChoixDonneesSelection;
  cadre_->Initialiser(8, false, nullptr, nullptr);
  EXPECT_EQ(cadre_->TypeListe, 8);
  // selection_ is empty here too, yet type 8 counts one resource and keeps the selection, where
  // the teachers' list fell back on everything.
  EXPECT_EQ(cadre_->Nombre(ChoixDonneesSelection), 1);
  EXPECT_EQ(cadre_->ChoixDonnees, ChoixDonneesSelection);
}

}  // namespace cadreimpgrillechoixdonnees_test
