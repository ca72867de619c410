// The subject constraints frame offscreen on the course test base: the
// label without a selection, the rows of the selected subjects, a row
// deleted with its mirror through the list's deletion, no deletion in
// consultation, and a capture.
#include "display/main/FicheAffichageContraintesMatiere.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsMatieres.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/main/SupOnglets.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace contraintes_cadre_test {

// Drives the frame the way the screen would: a test fills the shared selection InfosListes[1],
// calls Actualiser, then reads the frame's controls and Lignes(). SetUp hosts one frame in a shown
// form over the course base. Hooks stand in for the outside world, so texts come back as their
// keys and questions are recorded and answered yes. The selection state and ModeTravail are
// globals, so both are reset when a test ends.
class CadreContraintes : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(SignalerModificationHook, [] {});
    // ID_Oui is what lets the deletion test get past its confirmation without a user.
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    });
    ReinitialiserEtatListes();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 800, 600);
    cadre = new TFicheAffichageContraintesMatiere(fiche);
    cadre->Initialiser();
    cadre->SetParent(fiche);
    TZoneAffichage zone;
    TypeTailleAffichage taille;
    TRect r(0, 0, 400, 300);
    cadre->Positionner(taille, zone, r);
    fiche->Show();
  }
  void TearDown() override {
    // The form is the owner given to the frames, so freeing it is the one release needed here; it
    // goes before the base they read.
    fiche->Free();
    ReinitialiserEtatListes();
    // Reset by hand because the consultation test assigns the mode directly.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  testsupport::HotesAffichageFactices hotes;
  TForm* fiche = nullptr;
  TFicheAffichageContraintesMatiere* cadre = nullptr;
  std::vector<std::string> messages;
};

TEST_F(CadreContraintes, ControlsPinned) {
  testsupport::ComparerAuxAttendus(__FILE__, "controles_contraintes_matiere.txt",
                                   testsupport::ArbresAffichage({cadre}));
}

TEST_F(CadreContraintes, NamedByItsDisplayAndShowingTheLabelWithoutSelection) {
  EXPECT_EQ(ClasseFicheNommee("TFicheAffichageContraintesMatiere", true),
            TFicheAffichageContraintesMatiere::StaticClass());
  cadre->Actualiser(0);
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(cadre->ListeContraintesMatiere->Visible());
}

TEST_F(CadreContraintes, RowsOfTheSelectedSubjectsAndADeletionWithItsMirror) {
  // Created as (2, 5) and checked at the end as (5, 2), so the test covers both directions of the
  // pair.
  ASSERT_TRUE(CreerRelationMatieres(2, 5));
  TableIndInsererTrie(2, InfosListes[1].Selection);
  cadre->Actualiser(0);
  ASSERT_TRUE(cadre->ListeContraintesMatiere->Visible());
  // The subject with itself, then with subject 5.
  ASSERT_EQ(cadre->Lignes().size(), 2u);
  // The list counts two rows more than Lignes() holds: 2 lines give 4 rows.
  EXPECT_EQ(cadre->ListeContraintesMatiere->RowCount(), 2 + 2);
  TBitmap image;
  // A platform that cannot paint the window skips the capture without failing the test.
  if (HandleFromWnd(fiche->Handle())->PaintTo(image)) {
    image.Flush();
    qttest::DumpPng(image, "contraintes_matiere");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + "contraintes_matiere.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }
  cadre->ListeContraintesMatiere->SelectionnerLigne(2);
  // Asserted, not expected, since the next line calls the handler and must not run with none set.
  ASSERT_TRUE(cadre->ListeContraintesMatiere->SurSuppression);
  cadre->ListeContraintesMatiere->SurSuppression(cadre->ListeContraintesMatiere);
  EXPECT_EQ(messages,
            std::vector<std::string>{"SupConstVoulez-vous_supprimer3 SupAffContraintesMatiereSuppressionDesContraintes"});
  // Row 2 was the pair with subject 5, so one line of the two is left after the refresh.
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->Lignes().size(), 1u);
  EXPECT_FALSE(ExisteRelationMatieres(5, 2));
}

TEST_F(CadreContraintes, NoDeletionInConsultation) {
  ModeTravail = ModeConsultation;
  // A second frame is needed: the fixture's own was initialised before the mode changed. The form
  // owns this one too.
  TFicheAffichageContraintesMatiere* autre = new TFicheAffichageContraintesMatiere(fiche);
  autre->Initialiser();
  EXPECT_FALSE(autre->ListeContraintesMatiere->SurSuppression);
  EXPECT_FALSE(autre->ListeContraintesMatiere->OWKOptions().Contains(AvecSuppression));
}

}  // namespace contraintes_cadre_test
