// The subjects tick list offscreen, through the teachers list's hook as the
// course screens' installer fills it: a heading opened, a subject ticked,
// the box "extracted only" remembered for the subjects' selection dialog,
// validation handing the ticks back, cancel leaving the rows alone.
#include "screens/courses/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/InstallationEcransCours.h"
#include "ui/skin/QSCheckBox.h"
#include "viewmodel/courses/SupSelection.h"
#include "support/DescriptionControles.h"

namespace matieres_enseignant_dialogue_test {

using TFiche = TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant;

class MatieresEnseignantDialogue : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    critere_ = CritereMatieresEnseignant;
    reglages_ = ReglagesSelection(GS_Matieres);
    InstallerEcransCours();
  }
  void TearDown() override {
    *actif = false;
    DesinstallerEcransCours();
    Application->ProcessMessages();
    ReglagesSelection(GS_Matieres) = reglages_;
    CritereMatieresEnseignant = critere_;
    BaseDeCours::TearDown();
  }
  void Piloter(std::function<void(TFiche*)> faire, TModalResult fin, int attente = 3000) {
    Application->QueueCall([this, faire, fin, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFiche*>(Screen->Forms(i)); f && f->Visible()) {
          faire(f);
          f->SetModalResult(fin);
          return;
        }
      if (attente > 0) Piloter(faire, fin, attente - 1);
    });
  }
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  Integer critere_ = 0;
  TypeReglagesSelection reglages_;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(MatieresEnseignantDialogue, ItsTreeOfControls) {
  auto* f = NewForm<TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_matieres_enseignant.txt", *f);
  f->Free();
}

// Prepared for two subjects: sized for its rows, its buttons at the right.
TEST_F(MatieresEnseignantDialogue, ItsLayoutOncePrepared) {
  std::vector<TLigneMatiereEnseignants> lignes(2);
  lignes[0].Matiere = 2;
  lignes[0].Texte = "M2";
  lignes[1].Matiere = 3;
  lignes[1].Texte = "M3";
  CritereMatieresEnseignant = 0;
  auto* f = NewForm<TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant>(nullptr);
  f->Preparer(lignes);
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_matieres_enseignant.txt", testsupport::ArbreControles(*f));
  f->Free();
}

TEST_F(MatieresEnseignantDialogue, SubjectTickedAndValidated) {
  std::vector<TLigneMatiereEnseignants> lignes(2);
  lignes[0].Matiere = 2;  // M2
  lignes[0].Texte = "M2";
  lignes[1].Matiere = 3;
  lignes[1].Texte = "M3";
  lignes[1].Partiel = true;
  CritereMatieresEnseignant = 0;
  Cardinal avant = 0, apres = 0;
  Piloter(
      [&](TFiche* f) {
        avant = f->Rubriques()->NombreLignes();  // the heading "M"
        f->Cliquer(1);
        apres = f->Rubriques()->NombreLignes();
        f->Cliquer(2);  // M2 ticked
        TBitmap image;
        EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
      },
      mrCancel);
  EXPECT_FALSE(ServicesMatieresEnseignants.Dialogue(lignes));
  EXPECT_EQ(avant, 1u);
  EXPECT_EQ(apres, 3u);
  EXPECT_FALSE(lignes[0].Coche);  // cancelled: the rows untouched
  Piloter(
      [](TFiche* f) {
        f->Cliquer(1);
        f->Cliquer(3);  // M3, grey, cleared
        f->CheckBoxExtrait->SetChecked(true);
      },
      mrOk);
  ASSERT_TRUE(ServicesMatieresEnseignants.Dialogue(lignes));
  EXPECT_FALSE(lignes[1].Partiel);
  EXPECT_TRUE(lignes[1].Change);
  EXPECT_EQ(ReglagesSelection(GS_Matieres).ExtraitsUniquement, 1);
}

}  // namespace matieres_enseignant_dialogue_test
