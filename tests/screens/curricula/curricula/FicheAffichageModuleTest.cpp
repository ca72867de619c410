// The module contents frame over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the rows of the selected modules,
// the message without selection, a group closed by a click, the
// contributions deleted after the question, the modules display flag,
// the typology pen and the swap button, and a render checked by pngcheck.
#include "screens/curricula/curricula/FicheAffichageModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CadresContenuEssai.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"
#include "QtTestSupport.h"
#include "display/Composition.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/EcrSelec.h"
#include "screens/curricula/InstallationCursus.h"
#include "screens/curricula/curricula/FicheApport.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ModesApport.h"

namespace ficheaffichagemoduletest {

class FicheAffichageModuleTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Keep(FicheModulesExisteHook);
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    m3_ = cursusessai::NouveauModuleEssai("Pratique");
    cursusessai::ApportEssai(GenreApportModule, m3_, 4, base_.Cours, 200);
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 620, 420);
  }
  void TearDown() override {
    fenetre_->Free();
    TableIndVider(InfosListes[TypeListeModules].Selection);
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  TFicheAffichageModule* Creer(std::vector<Cardinal> modules) {
    return cursusessai::CreerCadreContenu<TFicheAffichageModule>(fenetre_, TypeListeModules, modules, 600, 400);
  }
  Cardinal m3_ = 0;
  TForm* fenetre_ = nullptr;
};

// The frame's controls as built, then once placed and showing two modules
// (data/controles_affichage_module.txt).
TEST_F(FicheAffichageModuleTest, ControlesEpingles) {
  auto* f = cursusessai::ConstruireCadreContenu<TFicheAffichageModule>(fenetre_, TypeListeModules, {base_.M1, m3_});
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_module.txt", *f, [this, f] {
    cursusessai::PlacerCadreContenu(f, fenetre_, 600, 400);
    fenetre_->Show();
    Application->ProcessMessages();
  });
  delete f;
}

// The frame's layout showing two modules, at its usual size, a large one
// and one too small for its list (data/disposition_affichage_module.txt).
TEST_F(FicheAffichageModuleTest, DispositionEpinglee) {
  auto* f = Creer({base_.M1, m3_});
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_module.txt", *f,
                                         dispositionsessai::Tailles({600, 400}, {1200, 900}, {3, 30}));
  delete f;
}

TEST_F(FicheAffichageModuleTest, RowsOfTheSelectedModules) {
  InstallerEcransCursus();
  EXPECT_FALSE(FicheModulesExisteHook());
  auto* f = Creer({base_.M1, m3_});
  EXPECT_TRUE(FicheModulesExisteHook());
  // Two groups, two rows (level 2 by default).
  EXPECT_EQ(f->ListeModule->RowCount(), 2 + 4);  // the title and the creation line
  EXPECT_FALSE(f->LabelMessageAucuneSelection->Visible());
  cursusessai::RenduContenuVerifie(fenetre_, "ContenuModules");
  // The first group closed.
  f->BasculerLigne(1);
  EXPECT_EQ(f->ListeModule->RowCount(), 2 + 3);
  // The subject-and-typology row selected and deleted for both modules.
  f->Actualiser(0);
  f->ListeModule->SelectionnerLigne(2);
  f->SupprimerSelection();
  EXPECT_FALSE(AllerApportMatiere(GenreApportModule, base_.M1, 4, base_.Cours));
  EXPECT_FALSE(AllerApportMatiere(GenreApportModule, m3_, 4, base_.Cours));
  EXPECT_EQ(f->ListeModule->RowCount(), 2 + 2);
  delete f;
  EXPECT_FALSE(FicheModulesExisteHook());
  DesinstallerEcransCursus();
}

TEST_F(FicheAffichageModuleTest, NoModuleSelected) {
  auto* f = Creer({});
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->ListeModule->Visible());
  TZoneAffichage zone{};
  bool fixe = false;
  TypeTailleAffichage taille{};
  taille.PasLargeur = 4;
  f->LargeurListe(taille, zone, fixe);
  EXPECT_EQ(zone.Largeur, 600);
  EXPECT_TRUE(fixe);
  delete f;
}

// The pen, enabled on a detail row only, moves both modules' contribution
// to the typology picked in the list; the swap button then groups by
// typology and the pen follows the typology column.
TEST_F(FicheAffichageModuleTest, PenMovesTheTypologyAndSwapGroupsByTypology) {
  auto* f = Creer({base_.M1, m3_});
  f->ListeModule->SelectionnerLigne(1);  // the "Matiere 4" group
  f->ListeModule->SurSelection(f->ListeModule);
  EXPECT_FALSE(f->BtnCrayonType->Enabled());
  f->ListeModule->ViderSelection();
  f->ListeModule->SelectionnerLigne(2);  // "Matiere 4" "Cours", both modules
  f->ListeModule->SurSelection(f->ListeModule);
  ASSERT_TRUE(f->BtnCrayonType->Enabled());
  const Cardinal tp = base_.TP;
  bool vu = false;
  Application->QueueCall([&vu, tp] {
    TFicheSelection* s = FicheSelectionExistante();
    if (!s || !s->Visible()) return;
    vu = true;
    for (Integer ligne = 1; ligne <= s->ListeSelection->RowCount() - s->ListeSelection->FixedRows(); ++ligne) {
      const TypeLigneSelection* l = s->LigneTable(ligne);
      if (l && l->Element == tp) {
        s->ListeSelection->SelectionnerLigne(ligne);
        s->ListeSelectionSurSelection(s);
        s->BoutonValiderClick(s);
        return;
      }
    }
    s->SetModalResult(mrCancel);
  });
  const Integer colonneAvant = f->PanelCrayonType->Left();
  f->BtnCrayonTypeClick();
  EXPECT_TRUE(vu);
  EXPECT_TRUE(AllerApportMatiere(GenreApportModule, base_.M1, 4, base_.TP));
  EXPECT_TRUE(AllerApportMatiere(GenreApportModule, m3_, 4, base_.TP));
  EXPECT_FALSE(AllerApportMatiere(GenreApportModule, m3_, 4, base_.Cours));
  f->BtnInverserClick();
  EXPECT_FALSE(f->MatierePremiere());
  EXPECT_EQ(f->ListeModule->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(f->ListeModule->RowCount(), 2 + 4);  // groups TD and TP, a row each
  EXPECT_LT(f->PanelCrayonType->Left(), colonneAvant);
  delete f;
}

// The duration pen follows the selection; the contribution dialog in mode
// 8, validated in the modules display, gives the duration to every module
// of the selected row.
TEST_F(FicheAffichageModuleTest, DurationThroughTheContributionDialog) {
  auto* f = Creer({base_.M1, m3_});
  EXPECT_EQ(FicheAffichageModuleCourante(), f);
  EXPECT_FALSE(f->BtnCrayonDuree->Enabled());
  f->ListeModule->SelectionnerLigne(2);  // "Matiere 4" "Cours", both modules
  f->ListeModule->SurSelection(f->ListeModule);
  EXPECT_TRUE(f->BtnCrayonDuree->Enabled());
  hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("MODULESCURSUS"); });
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = TypeListeModules;
  auto* apport = NewForm<TFicheApport>(Application);
  apport->Mode = ModeApportDureeModule;
  apport->FormShow();
  ASSERT_TRUE(apport->PrendreValeur(60));
  apport->BtnValiderClick();
  apport->Free();
  TypeListeCourante = typeListe;
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, base_.M1, 4, base_.Cours));
  EXPECT_EQ(ApportsMatiere()->Valeur, 100);
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, m3_, 4, base_.Cours));
  EXPECT_EQ(ApportsMatiere()->Valeur, 100);
  delete f;
  EXPECT_EQ(FicheAffichageModuleCourante(), nullptr);
}

}  // namespace ficheaffichagemoduletest
