// The subject contributions frame offscreen over the curricula base: the
// label without a selected class, the rows of a class, the level buttons
// (depth 1, then the leaves), a row folded by a click, a TD part's tick
// toggled by a click on its column, nothing editable in consultation, and
// a capture.
#include "display/main/FicheAffichageApportMatiere.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/main/SupOnglets.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/curricula/TableApportsMatiere.h"
#include "support/TestSupport.h"

namespace apport_cadre_test {

class CadreApports : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    hooks_.Keep(ModeTravail);
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(CritereApport1);
    hooks_.Keep(CritereApport2);
    hooks_.Keep(CritereApport3);
    ReinitialiserEtatListes();
    TypeListeCourante = 4;
    ParametresUtilisateur()->ModifierApportsAvecModules(false);
    ParametresUtilisateur()->ModifierApportsParDiplome(1);
    ParametresUtilisateur()->ModifierOptionAffichageApports(3);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 900, 500);
    cadre = new TFicheAffichageApportMatiere(fiche);
    cadre->Initialiser();
    cadre->SetParent(fiche);
    TZoneAffichage zone;
    TypeTailleAffichage taille;
    taille.PasLargeur = 4;
    TRect r(0, 0, 850, 420);
    cadre->Positionner(taille, zone, r);
    fiche->Show();
  }
  void TearDown() override {
    fiche->Free();
    ReinitialiserEtatListes();
    BaseCursus::TearDown();
  }
  testsupport::HotesAffichageFactices hotes;
  TForm* fiche = nullptr;
  TFicheAffichageApportMatiere* cadre = nullptr;
};

TEST_F(CadreApports, ControlsPinned) {
  testsupport::ComparerAuxAttendus(
      __FILE__, "controles_apports_matiere.txt",
      testsupport::ArbresAffichage({cadre, cadre->PanelAffichageApportMatiere, cadre->TitreApportMatiere}));
}

// Its layout at the usual size, a large one and one under the list's
// minimum (the panel and the list then 0 high).
TEST_F(CadreApports, LayoutPinned) {
  testsupport::EpinglerDispositions(__FILE__, "disposition_apports_matiere.txt", *cadre,
                                    {{850, 420}, {1400, 900}, {120, 20}}, [this] {
                                      TypeTailleAffichage taille;
                                      taille.PasLargeur = 4;
                                      testsupport::RepositionnerEnPlace(*cadre, taille);
                                    });
}

TEST_F(CadreApports, RowsLevelsTicksAndConsultation) {
  EXPECT_EQ(ClasseFicheNommee("TFicheAffichageApportMatiere", true), TFicheAffichageApportMatiere::StaticClass());
  cadre->Actualiser(0);
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(cadre->NombreLignes(), 0);
  TableIndInsererTrie(base_.TD1, InfosListes[4].Selection);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
  const Integer tous = cadre->NombreLignes();
  ASSERT_GT(tous, 1);
  cadre->BtnDeploiementClick(1);
  EXPECT_EQ(cadre->NombreLignes(), 1);  // the part's group row
  cadre->BtnDeploiementClick(3);        // no level 2 without modules: the leaves
  EXPECT_EQ(cadre->NombreLignes(), tous);
  // The first row folded by a click on its name.
  cadre->CliquerCellule(1, "1");
  EXPECT_EQ(cadre->NombreLignes(), 1);
  cadre->CliquerCellule(1, "1");
  EXPECT_GT(cadre->NombreLignes(), 1);
  cadre->BtnDeploiementClick(3);
  // A compatible leaf of the TD part: its tick toggled by a click on column "8".
  Cardinal feuille = 0;
  for (Cardinal r = 1; r <= Cardinal(cadre->NombreLignes()) && feuille == 0; ++r)
    if (XiAllerA(TableAffApportMatiere, IndexApportsAffiches, r) && TableAffApportMatiere->Niveau == 3 &&
        !TableAffApportMatiere->Incompatible)
      feuille = r;
  ASSERT_NE(feuille, 0u);
  cadre->CliquerCellule(feuille, "8");
  ASSERT_TRUE(XiAllerA(TableAffApportMatiere, IndexApportsAffiches, feuille));
  EXPECT_EQ(TexteCocheLigneApport(), "COCHE_VERTE");
  TBitmap image;
  if (HandleFromWnd(fiche->Handle())->PaintTo(image)) {
    image.Flush();
    qttest::DumpPng(image, "apports_matiere");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + "apports_matiere.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }
  // The courses button: one part selected, its curriculum's creation asked for it.
  Cardinal ouverte = 0;
  std::string titre;
  hooks_.Replace(ServicesApportsMatiere.CreerCoursDuCursus, [&](Cardinal r, const std::string& t) {
    ouverte = r;
    titre = t;
  });
  cadre->BtnCreationCoursClick();
  EXPECT_EQ(ouverte, base_.TD1);
  EXPECT_EQ(titre.rfind("EcrAffApportMatiereCreerCoursDuCursus ", 0), 0u) << titre;
  // Consultation: the pencils disabled, a click on a tick changes nothing.
  ModeTravail = ModeConsultation;
  fiche->Free();
  fiche = NewForm<TForm>();
  cadre = new TFicheAffichageApportMatiere(fiche);
  cadre->Initialiser();
  cadre->SetParent(fiche);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->BtnCrayonPeriode->Enabled());
  EXPECT_FALSE(cadre->BtnCrayonCoche->Enabled());
  cadre->CliquerCellule(feuille, "8");
  ASSERT_TRUE(XiAllerA(TableAffApportMatiere, IndexApportsAffiches, feuille));
  EXPECT_EQ(TexteCocheLigneApport(), "COCHE_VERTE");
  TableIndVider(InfosListes[4].Selection);
}

}  // namespace apport_cadre_test
