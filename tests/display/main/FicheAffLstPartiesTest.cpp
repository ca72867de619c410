// The student parts frame offscreen: the label without a selection, the
// rows of two students (the class black, their parts grey), the creation
// line opening the students' parts dialog, deletion refused, consultation
// with one fixed row and no creation line, and a capture.
#include "display/main/FicheAffLstParties.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/main/SupOnglets.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace parties_cadre_test {

// Builds the student parts frame on a window over the students' base and checks its controls, its
// layout, its rows and its creation line, in normal use and in consultation. Cadre makes the frame
// under fiche, which TearDown frees. The frame takes its students from the shared selection in
// InfosListes, so that state is reset before and after each test, and Actualiser has to be called
// once the selection has changed.
class CadreParties : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    // The consultation test changes the working mode, which is global and must not reach the next
    // test.
    hooks_.Keep(ModeTravail);
    ReinitialiserEtatListes();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 500);
    fiche->Show();
  }
  void TearDown() override {
    // The window goes first, while the lists and the base its frame works on still exist.
    fiche->Free();
    ReinitialiserEtatListes();
    BaseEleves::TearDown();
  }
  // Returns a frame already initialised, attached to the window and placed at 500x400; the working
  // mode must be set before the call.
  TFicheAffLstParties* Cadre() {
    auto* c = new TFicheAffLstParties(fiche);
    c->Initialiser();
    c->SetParent(fiche);
    TZoneAffichage zone;
    TypeTailleAffichage taille;
    TRect r(0, 0, 500, 400);
    c->Positionner(taille, zone, r);
    return c;
  }
  testsupport::HotesAffichageFactices hotes;
  TForm* fiche = nullptr;
};

TEST_F(CadreParties, ControlsPinned) {
  TFicheAffLstParties* c = Cadre();
  testsupport::ComparerAuxAttendus(__FILE__, "controles_parties.txt",
                                   testsupport::ArbresAffichage({c, c->PanelPartie, c->PanelListePartie}));
}

// Its layout at the usual size, a large one and one under the list's
// minimum.
TEST_F(CadreParties, LayoutPinned) {
  TFicheAffLstParties* c = Cadre();
  testsupport::EpinglerDispositions(__FILE__, "disposition_parties.txt", *c, {{500, 400}, {1200, 900}, {90, 10}},
                                    [c] { testsupport::RepositionnerEnPlace(*c); });
}

TEST_F(CadreParties, RowsOfTwoStudentsAndTheCreationLine) {
  // The class is looked up by its name as text, so renaming the class means changing this name
  // too.
  EXPECT_EQ(ClasseFicheNommee("TFicheAffLstParties", true), TFicheAffLstParties::StaticClass());
  TFicheAffLstParties* cadre = Cadre();
  EXPECT_TRUE(cadre->LabelCommentaire->Visible());
  const Cardinal classe = Classe("2NDE A");
  const Cardinal groupes = Partition(classe, "Groupes");
  const Cardinal g1 = Partie(groupes, "G1"), g2 = Partie(groupes, "G2");
  const Cardinal a = Eleve("DUPONT"), b = Eleve("MARTIN");
  // Both students join the class, then one part each, so that the class holds the whole selection
  // and each part only half of it.
  for (Cardinal e : {a, b}) Inscrire(e, classe);
  Inscrire(a, g1);
  Inscrire(b, g2);
  for (Cardinal e : {a, b}) TableIndInsererTrie(e, InfosListes[TypeListeEleves].Selection);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->LabelCommentaire->Visible());
  EXPECT_EQ(cadre->NombreEleves(), 2u);
  // One row for the class and one for each part. The class holds 2 of the 2 selected students and
  // is complete; the row after it holds 1 of 2 and is not.
  ASSERT_EQ(cadre->Lignes().size(), 3u);
  EXPECT_TRUE(LignePartieComplete(cadre->Lignes()[0], 2));
  EXPECT_FALSE(LignePartieComplete(cadre->Lignes()[1], 2));
  // The creation line is one of the two fixed rows, so row 2 in the next check is the first one
  // below them.
  EXPECT_EQ(cadre->ListePartie->FixedRows(), 2);
  EXPECT_FALSE(cadre->ListePartie->SurRequeteSuppression(cadre->ListePartie, TListCoord(0, 2)));
  // The creation line opens the parts dialog over the selected students.
  std::vector<Cardinal> vus;
  hooks_.Replace(ServicesListeEleves.DialogueParties, [&vus](const TypeTableIndices& eleves) {
    // The numbers are copied during the call, so the check below does not depend on how long the
    // table lives.
    vus.assign(eleves.Elements, eleves.Elements + eleves.NombreElements);
  });
  cadre->CreerDepuisLigneCreation();
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, b}));
  TBitmap image;
  // The capture is extra: if the window cannot be painted, it is skipped and the test does not
  // fail.
  if (HandleFromWnd(fiche->Handle())->PaintTo(image)) {
    image.Flush();
    qttest::DumpPng(image, "parties_eleves");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + "parties_eleves.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }
}

TEST_F(CadreParties, ConsultationHasOneFixedRowAndNoCreationLine) {
  // Set before the frame is built, as the number of fixed rows is already decided when Cadre
  // returns.
  ModeTravail = ModeConsultation;
  TFicheAffLstParties* cadre = Cadre();
  EXPECT_EQ(cadre->ListePartie->FixedRows(), 1);
  bool ouvert = false;
  hooks_.Replace(ServicesListeEleves.DialogueParties, [&ouvert](const TypeTableIndices&) { ouvert = true; });
  // With a student selected, an empty selection cannot be the reason why the dialog stays closed;
  // only the mode is left.
  TableIndInsererTrie(Eleve("DUPONT"), InfosListes[TypeListeEleves].Selection);
  cadre->CreerDepuisLigneCreation();
  EXPECT_FALSE(ouvert);
}

}  // namespace parties_cadre_test
