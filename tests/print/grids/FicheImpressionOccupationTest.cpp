// The occupancy print screen, made through the factory entry the grid
// print installer fills, over the grid tests' base: its mode from the
// user's preference, the options of each list type, one PDF file per
// teacher with four grids a page repeated (put back after the run), the
// rooms' weeks in lines, the settings written on close and read again,
// a list without resources that is not shown, and the orientation a custom
// picture size forces.
#include "print/grids/FicheImpressionOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/options/OptionsRapport.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableOccupation.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace fiche_impression_occupation_test {

// The user's preference for showing availabilities, put back afterwards.
class PreferenceOccupation {
 public:
  explicit PreferenceOccupation(Byte valeur) {
    if (!ParametresUtilisateur()) {
      NouveauxParametresUtilisateur();
      cree_ = true;
    }
    avant_ = ParametresUtilisateur()->Valeurs().AffichageOccupation;
    ParametresUtilisateur()->ModifierAffichageOccupation(valeur);
  }
  ~PreferenceOccupation() {
    if (cree_) LibererParametresUtilisateur();
    else ParametresUtilisateur()->ModifierAffichageOccupation(avant_);
  }

 private:
  bool cree_ = false;
  Byte avant_ = 0;
};

class FicheImpressionOccupationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // The teachers' and rooms' own lines of their lists, a second teacher.
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "Durand");
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    ASSERT_TRUE(UniteRessources.Ajouter());
    durand_ = XiNumeroCourant(Ressources());
    for (Cardinal r : {base_.Professeur, durand_, base_.Salle}) ASSERT_TRUE(CreerRelation(r, r));
    InstallerImpressionGrilles();
  }
  void TearDown() override { grilleessai::FermerBase(); }
  // A screen made by the factory the installer put in the table.
  std::unique_ptr<TFicheImpressionOccupation> Ecran(Byte typeListe) {
    TFabriqueImpression fabrique = FabriqueImpression("TFicheImpressionOccupation");
    EXPECT_TRUE(fabrique);
    if (!fabrique) return nullptr;
    TArgumentsEcranImprimable a;
    a.GenreImpression = typeListe;
    a.DomaineTravail = base_.Semaines;
    auto* ecran = dynamic_cast<TFicheImpressionOccupation*>(fabrique(nullptr, a));
    EXPECT_TRUE(ecran);
    return std::unique_ptr<TFicheImpressionOccupation>(ecran);
  }
  // The PDF files written into the folder, the dialogs answered.
  std::vector<std::string> ImprimerEnPDF(TFicheImpressionOccupation& ecran, const testsupport::TempDir& dir,
                                         bool parRessource) {
    const std::string pdf = dir.File("Occupations.pdf");
    testsupport::HookGuard fichier{FileDialogHook, [&pdf](TOpenDialog* d, bool) {
                                     d->FileName = pdf;
                                     return true;
                                   }};
    testsupport::HookGuard message{CrochetAfficherMessage,
                                   [](bool, const std::string&, const std::string&, TypeGenreMessage,
                                      TypeBoutonsMessage, TControl*, Integer, Integer, Integer,
                                      bool) { return Integer(RM_Non); }};
    testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
    ecran.CadreCible->CibleCourante = CiblePDF;
    ecran.SurChangementCible();
    ecran.CiblePDF.OptionsPDF()->Dossier = dir.Path();
    ecran.CiblePDF.OptionsPDF()->UnDocumentParRessource = parRessource;
    ecran.Rapport.Options()->ImprimerDate = false;
    EXPECT_TRUE(ecran.ApercuOuImprimer(false));
    std::vector<std::string> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
      if (f.path().extension() == ".pdf") fichiers.push_back(f.path().string());
    std::sort(fichiers.begin(), fichiers.end());
    // The pages as pictures, for a look, in the folder QUILLON_DUMP_PNG names.
    if (const char* vidage = std::getenv("QUILLON_DUMP_PNG"); vidage && outilspdf::Present("pdftoppm"))
      for (std::size_t i = 0; i < fichiers.size(); ++i)
        outilspdf::Lancer("pdftoppm -r 60 -png '" + fichiers[i] + "' '" + std::string(vidage) + "/fiche_occupation_" +
                          std::to_string(ecran.TypeListe) + "_" + std::to_string(i) + "'");
    return fichiers;
  }
  grilleessai::TBaseGrille base_;
  Cardinal durand_ = 0;
  TGardeFabriqueImpression emploi_{"TFicheImpressionEmploi"};
  TGardeFabriqueImpression occupation_{"TFicheImpressionOccupation"};
};

}  // namespace fiche_impression_occupation_test

using fiche_impression_occupation_test::FicheImpressionOccupationTest;
using fiche_impression_occupation_test::PreferenceOccupation;

TEST_F(FicheImpressionOccupationTest, TeachersGridsRepeatedOnePdfPerTeacher) {
  PreferenceOccupation preference(0);
  auto ecran = Ecran(GenreImpEnseignants);
  ASSERT_TRUE(ecran);
  EXPECT_TRUE(ecran->FMessageImpossible.empty());
  EXPECT_FALSE(ecran->ModePlanning);
  TProprietes proprietes;
  ecran->FProprietes = &proprietes;
  ecran->FormShow();
  TOptionsImprimableEmploi& o = ecran->Occupation->OptionsEmploi();
  EXPECT_EQ(ecran->Caption(), TraduireCle("EcrImpressionOccupationTitreEnseignants"));
  EXPECT_EQ(o.RenduGrille.Disponibilites, DispoIndisponibilites | DispoVoeux);
  EXPECT_EQ(o.GrilleAImprimer, GrillePeriode);
  EXPECT_TRUE(ecran->Vue.CheckBoxTitreCivilite.Visible);
  EXPECT_FALSE(ecran->Vue.CheckBoxTitreCapacite.Visible);
  EXPECT_EQ(ecran->Vue.ElementsNombreParPage.size(), 12u);
  // Four grids a page, repeated: copies of one grid per sheet for the run.
  ChoisirNombreOccupation(o, ecran->Contexte, ecran->Vue, 4);
  CliquerCaseOccupation(o, ecran->Contexte, ecran->Vue, ecran->Vue.CheckBoxRepeterMemeGrille, true);
  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo") || !outilspdf::Present("pdftotext"))
    GTEST_SKIP() << "qpdf or poppler's tools missing";
  testsupport::TempDir dir;
  const std::vector<std::string> fichiers = ImprimerEnPDF(*ecran, dir, true);
  EXPECT_EQ(ecran->ButtonImprimer->Caption(), TraduireCle("VclQrImprimanteGenererUnPdf"));
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_EQ(ecran->Rapport.Options()->CopiesParFeuille, 4);
  ASSERT_EQ(fichiers.size(), 2u);
  std::set<std::string> noms;
  for (const std::string& f : fichiers) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + f + "'").Code, 0) << f;
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + f + "'").Sortie, "Pages"), "1") << f;
    const std::string texte = outilspdf::Lancer("pdftotext '" + f + "' -").Sortie;
    for (const char* nom : {"Martin", "Durand"})
      if (texte.find(nom) != std::string::npos) noms.insert(nom);
  }
  EXPECT_EQ(noms, (std::set<std::string>{"Martin", "Durand"}));
  // The settings on close, read by the next opening.
  ecran->FormClose();
  EXPECT_TRUE(proprietes.Existe("NumeroOngletFiche"));
  EXPECT_TRUE(proprietes.Existe("ChoixDonnees"));
  auto suivant = Ecran(GenreImpEnseignants);
  suivant->FProprietes = &proprietes;
  suivant->FormShow();
  EXPECT_EQ(suivant->CadreCible->CibleCourante, CiblePDF);
  EXPECT_EQ(suivant->Occupation->OptionsEmploi().NbGrillesMaxParPage, 4);
  EXPECT_TRUE(suivant->Vue.CheckBoxRepeterMemeGrille.Coche);
  EXPECT_EQ(suivant->ButtonImprimer->Caption(), TraduireCle("VclQrImprimanteGenererUnPdf"));
}

TEST_F(FicheImpressionOccupationTest, RoomsWeeksInLinesInPlanningMode) {
  PreferenceOccupation preference(1);
  auto ecran = Ecran(GenreImpSalles);
  ASSERT_TRUE(ecran);
  EXPECT_TRUE(ecran->ModePlanning);
  ecran->FormShow();
  TOptionsImprimableEmploi& o = ecran->Occupation->OptionsEmploi();
  EXPECT_EQ(o.GrilleAImprimer, GrilleLigneParSemaine);
  EXPECT_EQ(o.NbLignesParGrille, 10);
  EXPECT_EQ(o.RenduGrille.Disponibilites, DispoOccupation);
  EXPECT_EQ(ecran->Vue.ElementsNombreParPage.size(), 49u);
  EXPECT_FALSE(ecran->Vue.RadioButtonGrilleParPeriode.Visible);
  EXPECT_TRUE(ecran->Vue.CheckBoxTitreCapacite.Visible);
  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo") || !outilspdf::Present("pdftotext"))
    GTEST_SKIP() << "qpdf or poppler's tools missing";
  testsupport::TempDir dir;
  const std::vector<std::string> fichiers = ImprimerEnPDF(*ecran, dir, false);
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + fichiers[0] + "'").Code, 0);
  EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + fichiers[0] + "'").Sortie, "Pages"), "1");
  const std::string texte = outilspdf::Lancer("pdftotext '" + fichiers[0] + "' -").Sortie;
  EXPECT_NE(texte.find("S101"), std::string::npos) << texte;
  // Course A holds the room on Monday 09h00 to 10h30: a "T" in each line.
  EXPECT_NE(texte.find("T"), std::string::npos);
  // The grids of the run are as wide as their ten lines.
  EXPECT_EQ(o.NombreColonnesMinimum, 10);
}

TEST_F(FicheImpressionOccupationTest, ListWithoutResourcesIsNotShown) {
  PreferenceOccupation preference(0);
  ASSERT_EQ(TFrameImpGrilleChoixDonnees::NombreRessources(GenreImpRegroupements), 0);
  auto ecran = Ecran(GenreImpRegroupements);
  ASSERT_TRUE(ecran);
  EXPECT_EQ(ecran->FMessageImpossible, TraduireCle("SupImpressionAucuneDonneeAImprimer"));
}

// A custom picture size on the PDF target forces its orientation: the
// choice is disabled with portrait checked; the printer gives it back.
TEST_F(FicheImpressionOccupationTest, CustomPictureSizeForcesTheOrientation) {
  PreferenceOccupation preference(0);
  auto ecran = Ecran(GenreImpSalles);
  ASSERT_TRUE(ecran);
  ecran->FormShow();
  ecran->Rapport.Options()->Orientation = 1;
  TRenduImage& rendu = ecran->CiblePDF.OptionsPDF()->Rendu;
  rendu.Format = RenduPersonnalise;
  rendu.Largeur = 768;
  rendu.Hauteur = 1024;
  TFrameImpGrilleDisposition& disposition = *ecran->CadreDisposition;
  ecran->CadreCible->CibleCourante = CiblePDF;
  ecran->SurChangementCible();
  EXPECT_FALSE(ecran->Controle("GroupBoxOrientation")->Enabled());
  EXPECT_FALSE(disposition.RadioButtonPortrait->Enabled());
  EXPECT_FALSE(disposition.RadioButtonPaysage->Enabled());
  EXPECT_TRUE(disposition.RadioButtonPortrait->Checked());
  EXPECT_EQ(ecran->Rapport.Options()->Orientation, 0);
  ecran->CadreCible->CibleCourante = CibleImprimante;
  ecran->SurChangementCible();
  EXPECT_TRUE(ecran->Controle("GroupBoxOrientation")->Enabled());
  EXPECT_TRUE(disposition.RadioButtonPortrait->Enabled());
  EXPECT_EQ(ecran->Rapport.Options()->Orientation, 0);
}
