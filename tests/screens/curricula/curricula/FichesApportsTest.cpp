// The contribution display's two dialogs offscreen over the curricula base:
// the order radio buttons and the modules box changing the user's settings,
// their texts and the display's order; the tick-list dialog writing the
// part's ticks and clearing them all; a render checked by pngcheck.
#include "screens/curricula/curricula/FichesApports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "screens/curricula/InstallationCursus.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "containers/EnsembleNumeros.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/CochesApports.h"
#include "viewmodel/curricula/TableApportsMatiere.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace fichesapportstest {

// Fixture over the curricula base. The dialogs under test write global state, so it saves the
// three order criteria before each test and puts them back afterwards, keeping one test's order
// from reaching the next.
class FichesApportsTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    criteres_[0] = CritereApport1, criteres_[1] = CritereApport2, criteres_[2] = CritereApport3;
  }
  // The display's table is released and the pending events are handled while the base is still set
  // up; the base class's teardown therefore comes last.
  void TearDown() override {
    LibererTableAffApportMatiere();
    CritereApport1 = criteres_[0], CritereApport2 = criteres_[1], CritereApport3 = criteres_[2];
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  // Counts the period relations of one resource whose tick is not zero. The callback takes no
  // argument: it reads the relation that the walk has made current.
  static Integer Cochees(Cardinal ressource) {
    Integer n = 0;
    PourChaqueRelationApportPeriodeDeRessource(ressource, [&] {
      n += RelationsApportPeriode()->Coche != 0;
      return false;
    });
    return n;
  }
  Byte criteres_[3] = {};
};

// The contributions display's hooks are filled by the curricula installer.
TEST_F(FichesApportsTest, FilledByTheInstaller) {
  // Kept before the installer fills the hooks, so that the values found on entry are the ones put
  // back after the test.
  hooks_.Keep(ServicesApportsMatiere);
  InstallerEcransCursus();
  EXPECT_TRUE(bool(ServicesApportsMatiere.Parametres));
  EXPECT_TRUE(bool(ServicesApportsMatiere.SaisieCoche));
  DesinstallerEcransCursus();
  EXPECT_FALSE(bool(ServicesApportsMatiere.SaisieCoche));
}

// Both dialogs' controls as built, then once shown
// (data/controles_param_apports.txt, controles_saisie_coche.txt).
TEST_F(FichesApportsTest, ControlesEpingles) {
  auto* f = NewForm<TFicheParamApportMatiere>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_param_apports.txt", *f, [f] {
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
  auto* c = NewForm<TFicheSaisieCoche>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_coche.txt", *c, [c] {
    c->Show();
    Application->ProcessMessages();
  });
  c->Free();
}

// Drives the controls by their setters and follows each effect in the captions, the user's
// settings, the order criteria and the number of reorder calls.
TEST_F(FichesApportsTest, OrderAndModules) {
  Integer reordonnees = 0;
  auto* f = NewForm<TFicheParamApportMatiere>(Application);
  // The callback holds a reference to the local counter, so the form must be freed before this
  // test returns.
  f->Reordonner = [&] { ++reordonnees; };
  EXPECT_TRUE(f->RadioBtnDiplome->Checked());
  EXPECT_TRUE(f->CheckBoxModule->Checked());
  EXPECT_EQ(f->RadioBtnMatiere->Caption(), "EcrParamApportMatiereCumulParMatièreModule");
  // The three order buttons make one group in their own panel.
  for (TQSSkinRadioButton* r : {f->RadioBtnDiplome, f->RadioBtnMatiere, f->RadioBtnType})
    EXPECT_EQ(r->Parent(), static_cast<TWinControl*>(f->PanelBoutonTri));
  // Checking this button also unchecks the diploma one, yet the counter goes only from 0 to 1: one
  // change of order must give one reorder, not one for each button that changes.
  f->RadioBtnType->SetChecked(true);
  EXPECT_FALSE(f->RadioBtnDiplome->Checked());
  // Despite its name, this setting holds which order is chosen, not a yes or no.
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ApportsParDiplome, OrdreCumulType);
  EXPECT_EQ(CritereApport3, CritereType);
  EXPECT_EQ(reordonnees, 1);
  // The modules hidden and shown again: the texts switch each time.
  f->CheckBoxModule->SetChecked(false);
  EXPECT_FALSE(ParametresUtilisateur()->Valeurs().ApportsAvecModules);
  EXPECT_EQ(f->RadioBtnMatiere->Caption(), "EcrParamApportMatiereCumul_par_matière2");
  EXPECT_EQ(reordonnees, 2);
  f->CheckBoxModule->SetChecked(true);
  EXPECT_EQ(f->RadioBtnMatiere->Caption(), "EcrParamApportMatiereCumulParMatièreModule");
  EXPECT_EQ(reordonnees, 3);
  f->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "ParamApportMatiere");
#ifdef QUILLON_PNGCHECK
  // Built only when the macro gives the checker's path. The quotes keep a temporary path with
  // spaces as one argument, and an exit status of 0 means the image was accepted.
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "ParamApportMatiere.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  f->Free();
}

// Fills the display for a class and a TD part, then calls the validation handler directly, without
// a modal loop, once to set the ticks and once to clear them.
TEST_F(FichesApportsTest, TicksOfTheSelectedRows) {
  ParametresUtilisateur()->ModifierOptionAffichageApports(3);
  TypeTableIndices diplomes{};
  TableIndAjouterTrie(diplomes, base_.Classe6A);
  TableIndAjouterTrie(diplomes, base_.TD1);
  RemplirTableAffApportMatiere(diplomes);
  // The index table is needed only to fill the display's rows, so it can be released before they
  // are used.
  TableIndLiberer(diplomes);
  std::vector<Cardinal> toutes;
  // Row positions start at 1 and include the last one: four visible rows would give 1, 2, 3, 4.
  for (Cardinal p = 1; p <= Cardinal(NombreLignesApportsVisibles()); ++p) toutes.push_back(p);
  auto* f = NewForm<TFicheSaisieCoche>(Application);
  f->Positions = toutes;
  f->Show();
  EXPECT_EQ(f->RBEnleverTous->Caption(), "EcrSaisieCocheEnleverTous");
  EXPECT_TRUE(f->RBMettreSelection->Checked());
  f->BtnValiderClick();
  EXPECT_GT(Cochees(base_.TD1), 0);
  // The class's rows were among the positions too, but only the part receives ticks.
  EXPECT_EQ(Cochees(base_.Classe6A), 0);
  EXPECT_EQ(f->RBEnleverTous->Parent(), static_cast<TWinControl*>(f->PanelSaisieCoche));
  f->RBEnleverTous->SetChecked(true);
  EXPECT_FALSE(f->RBMettreSelection->Checked());
  // With no position left, the ticks can disappear only through the remove-all choice, which must
  // not depend on the selected rows.
  f->Positions.clear();
  f->BtnValiderClick();
  EXPECT_EQ(Cochees(base_.TD1), 0);
  f->Free();
}

}  // namespace fichesapportstest
