// The curriculum contents frame over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): both trees for the selected
// curricula with an "XXh00" row, the message without selection, a group
// and a module toggled, the level buttons, the swap buttons, a duration
// given to the selected rows, deletions after the question, and a render
// checked by pngcheck.
#include "screens/curricula/curricula/FicheAffichageCursus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CadresContenuEssai.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"
#include "QtTestSupport.h"
#include "screens/curricula/curricula/FicheApport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/ContenuCursus.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ModesApport.h"

namespace ficheaffichagecursustest {

class FicheAffichageCursusTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      questions_.push_back(texte);
      return ID_Oui;
    });
    // Matiere 3 TD: 2h in C1, 3h in C2.
    cursusessai::ApportEssai(GenreApportCursus, base_.C2, 3, base_.TD, 300);
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 640, 560);
  }
  void TearDown() override {
    fenetre_->Free();
    TableIndVider(InfosListes[TypeListeCursus].Selection);
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  TFicheAffichageCursus* Creer(std::vector<Cardinal> cursus) {
    return cursusessai::CreerCadreContenu<TFicheAffichageCursus>(fenetre_, TypeListeCursus, cursus, 620, 540);
  }
  // The row (from 1) of the outside-modules list whose texts are these.
  static Integer LigneHorsModule(const std::string& texte1, const std::string& texte2) {
    for (Integer i = 1; i <= NombreLignesVisiblesHorsModules(); ++i) {
      LigneArbreHorsModule l{};
      if (XiCopierFiche(ArbreCursusHorsModules, LigneHorsModuleALaPosition(i), &l) &&
          LireChaineCourte(l.Texte1, 100) == texte1 && LireChaineCourte(l.Texte2, 100) == texte2)
        return i;
    }
    ADD_FAILURE() << texte1 << " " << texte2;
    return 0;
  }
  TForm* fenetre_ = nullptr;
  std::vector<std::string> questions_;
};

// The frame's controls as built, then once placed and showing two
// curricula (data/controles_affichage_cursus.txt).
TEST_F(FicheAffichageCursusTest, ControlesEpingles) {
  auto* f = cursusessai::ConstruireCadreContenu<TFicheAffichageCursus>(fenetre_, TypeListeCursus, {base_.C1, base_.C2});
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_cursus.txt", *f, [this, f] {
    cursusessai::PlacerCadreContenu(f, fenetre_, 620, 540);
    fenetre_->Show();
    Application->ProcessMessages();
  });
  delete f;
}

// The frame's layout showing two curricula, at its usual size, a large one
// and one too small for its lists (data/disposition_affichage_cursus.txt).
TEST_F(FicheAffichageCursusTest, DispositionEpinglee) {
  auto* f = Creer({base_.C1, base_.C2});
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_cursus.txt", *f,
                                         dispositionsessai::Tailles({620, 540}, {1200, 1000}, {15, 40}));
  delete f;
}

TEST_F(FicheAffichageCursusTest, TreesOfTheSelectedCurricula) {
  auto* f = Creer({base_.C1, base_.C2});
  EXPECT_EQ(FicheAffichageCursus(), f);
  EXPECT_FALSE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_TRUE(f->PanelFenetreCursus->Visible());
  // Title row and creation line, then the rows at the default levels.
  EXPECT_EQ(f->ListeCursusHorsMod->RowCount(), 2 + 5);
  EXPECT_EQ(f->ListeCursusMod->RowCount(), 2 + 8);
  EXPECT_TRUE(f->MatiereEnPremier());
  EXPECT_TRUE(f->MatiereEnSecond());
  LigneArbreHorsModule xx{};
  ASSERT_TRUE(XiCopierFiche(ArbreCursusHorsModules, LigneHorsModuleALaPosition(LigneHorsModule("M3 - Matiere 3", "TD")),
                            &xx));
  EXPECT_EQ(TexteDureeHorsModule(xx), "XXh00");
  cursusessai::RenduContenuVerifie(fenetre_, "ContenuCursus");
  // A group closes, a module closes; the level buttons open everything
  // again and are kept in the preferences.
  f->BasculerLigneHorsModule(1);
  EXPECT_EQ(f->ListeCursusHorsMod->RowCount(), 2 + 3);
  f->BasculerLigneModule(1);
  EXPECT_EQ(f->ListeCursusMod->RowCount(), 2 + 4);
  f->ListeCursusModBoutonNiveauClick(1);
  EXPECT_EQ(f->ListeCursusMod->RowCount(), 2 + 2);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OptionsAffichageCursus[0], 1);
  f->ListeCursusHorsModBoutonNiveauClick(1);
  EXPECT_EQ(f->ListeCursusHorsMod->RowCount(), 2 + 2);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OptionsAffichageCursus[1], 1);
  f->ListeCursusHorsModBoutonNiveauClick(2);
  // The swap buttons group by typology.
  f->BtnInverserClick();
  EXPECT_FALSE(f->MatiereEnPremier());
  EXPECT_EQ(f->ListeCursusHorsMod->RowCount(), 2 + 5);  // groups Cours and TD, 3 rows
  f->BtnInverser2Click();
  EXPECT_FALSE(f->MatiereEnSecond());
  delete f;
  EXPECT_EQ(FicheAffichageCursus(), nullptr);
}

TEST_F(FicheAffichageCursusTest, NoCurriculumSelected) {
  auto* f = Creer({});
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->PanelFenetreCursus->Visible());
  TZoneAffichage zone{};
  bool fixe = false;
  TypeTailleAffichage taille{};
  taille.PasLargeur = 4;
  f->LargeurListe(taille, zone, fixe);
  EXPECT_EQ(zone.Largeur, 600);
  delete f;
}

// A duration given to the selected rows leaves alone the contributions
// that have it; the selection survives the refresh; the pens follow it.
TEST_F(FicheAffichageCursusTest, DurationOfTheSelectedRows) {
  auto* f = Creer({base_.C1, base_.C2});
  EXPECT_FALSE(f->BtnCrayonDuree->Enabled());
  f->ListeCursusHorsMod->SelectionnerLigne(LigneHorsModule("M3 - Matiere 3", "TD"));
  f->ListeCursusHorsMod->SurSelection(f->ListeCursusHorsMod);
  EXPECT_TRUE(f->BtnCrayonDuree->Enabled());
  EXPECT_TRUE(f->BtnCrayonType->Enabled());
  ASSERT_EQ(f->ApportsSelectionnes().size(), 1u);
  f->ModifierDureeApportsSelection(180);
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C1, 3, base_.TD));
  EXPECT_EQ(ApportsMatiere()->Valeur, 300);
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C2, 3, base_.TD));
  EXPECT_EQ(ApportsMatiere()->Valeur, 300);
  EXPECT_EQ(f->ListeCursusHorsMod->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(f->LignesHorsModulesSelectionnees().size(), 1u);
  // The contribution dialog in mode 8, validated in the curricula display.
  hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("MODULESCURSUS"); });
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = TypeListeCursus;
  auto* apport = NewForm<TFicheApport>(Application);
  apport->Mode = ModeApportDureeModule;
  apport->FormShow();
  EXPECT_EQ(apport->Valeur, 0);
  EXPECT_EQ(apport->LabelAffecter->Caption(), "EcrApporApportDureeModule");
  ASSERT_TRUE(apport->PrendreValeur(150));
  apport->BtnValiderClick();
  apport->Free();
  TypeListeCourante = typeListe;
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C1, 3, base_.TD));
  EXPECT_EQ(ApportsMatiere()->Valeur, 250);
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C2, 3, base_.TD));
  EXPECT_EQ(ApportsMatiere()->Valeur, 250);
  delete f;
}

// Deleting the selected detail row removes both curricula's contribution;
// deleting a module row removes the module from both curricula.
TEST_F(FicheAffichageCursusTest, DeletionsAfterTheQuestion) {
  auto* f = Creer({base_.C1, base_.C2});
  f->ListeCursusHorsMod->SelectionnerLigne(LigneHorsModule("M3 - Matiere 3", "TD"));
  f->ListeCursusHorsModSurSuppression();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "SupConstVoulez-vous_supprimer3 SupAffCursusLesApportsMatieresSelec");
  EXPECT_FALSE(AllerApportMatiere(GenreApportCursus, base_.C1, 3, base_.TD));
  EXPECT_FALSE(AllerApportMatiere(GenreApportCursus, base_.C2, 3, base_.TD));
  EXPECT_EQ(f->ListeCursusHorsMod->RowCount(), 2 + 3);
  f->ListeCursusMod->SelectionnerLigne(1);  // Atelier
  f->ListeCursusModSurSuppression();
  ASSERT_EQ(questions_.size(), 2u);
  EXPECT_EQ(questions_[1], "SupConstVoulez-vous_supprimer3 SupAffModuleVoulezVousSupprimerLesModulesSelec");
  EXPECT_EQ(f->ListeCursusMod->RowCount(), 2 + 3);  // Projet alone
  delete f;
}

}  // namespace ficheaffichagecursustest
