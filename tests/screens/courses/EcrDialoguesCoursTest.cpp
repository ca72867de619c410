// The course dialogs offscreen: the state dialog's buttons, the placement
// boxes in cascade, the number window's entries, the grouping name; and the
// grouping of the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRegroupementCours.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace ecrdialoguescourstest {

template <class F>
struct Libere {
  F* f;
  ~Libere() { f->Free(); }
};

TEST(FicheEtatCours, LesBoutonsSelonLEtat) {
  auto* f = NewForm<TFicheEtatCours>();
  Libere<TFicheEtatCours> l{f};
  // Placed: three changes, unplace preselected.
  f->SetActionsAutorisees(ActionsEtatAutorisees(EC_Place, 0));
  EXPECT_TRUE(f->Boutons[MEC_Depositionner]->Checked());
  std::vector<bool> actifs;
  for (auto* b : f->Boutons) actifs.push_back(b->Enabled());
  EXPECT_EQ(actifs, (std::vector<bool>{true, true, false, false, false, true}));
  EXPECT_EQ(f->ActionSelectionnee(), MEC_Depositionner);
  f->Boutons[MEC_VerrouillerSouple]->SetChecked(true);
  EXPECT_EQ(f->ActionSelectionnee(), MEC_VerrouillerSouple);
  // Not placeable: only make placeable, preselected.
  f->SetActionsAutorisees(ActionsEtatAutorisees(EC_NonPlacable, 0));
  EXPECT_TRUE(f->Boutons[MEC_RendrePlacable]->Checked());
  EXPECT_FALSE(f->Boutons[MEC_Depositionner]->Checked());
  EXPECT_EQ(f->ActionSelectionnee(), MEC_RendrePlacable);
  // Nothing allowed: every button disabled.
  f->SetActionsAutorisees(0);
  for (auto* b : f->Boutons) EXPECT_FALSE(b->Enabled());
}

TEST(FichePlacement, LesCasesSuiventLeModeleEnCascade) {
  auto* f = NewForm<TFichePlacement>(nullptr, true, Byte(0b111), true, Byte(2));
  Libere<TFichePlacement> l{f};
  EXPECT_TRUE(f->BtnPlaceVariable->Checked());
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->CheckBoxMobilesVariable->Checked());
  f->BtnPlaceFixe->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->CheckBoxCumulables->Enabled());
  EXPECT_TRUE(f->CheckBoxMobilesFixe->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 1);
  f->BtnPlaceVariable->SetChecked(true);
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 2);
  f->CheckBoxMobilesVariable->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 1);
}

TEST(FicheFenetreSaisie, LesLettresGardentLaValeur) {
  std::vector<std::string> messages;
  testsupport::HookGuard hooks(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  auto* f = NewForm<TFicheFenetreSaisie>(nullptr, SN_NombreSalles, 3);
  Libere<TFicheFenetreSaisie> l{f};
  EXPECT_EQ(f->LabelAffecter->Caption(), "EcrRessoNombreDeSalles");
  f->AppliquerSaisie("ab");
  EXPECT_EQ(f->Valeur(), 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "EcrSaisieNumeriqueFormatNonValide");
  f->AppliquerSaisie("12");
  EXPECT_EQ(f->Valeur(), 12);
  EXPECT_EQ(f->PanelApport->Caption(), "12");
  // A negative number of rooms is refused.
  f->AppliquerSaisie("-1");
  EXPECT_EQ(f->Valeur(), 12);
  EXPECT_EQ(messages.size(), 2u);
}

TEST(FicheSaisieGroupementCours, LeNomCoupeAHuit) {
  auto* f = NewForm<TFicheSaisieGroupementCours>(nullptr, std::string("A1"));
  Libere<TFicheSaisieGroupementCours> l{f};
  EXPECT_EQ(f->PanelSaisie->Caption(), "A1");
  f->AppliquerSaisie("GROUPEMENT9");
  EXPECT_EQ(f->Nom(), "GROUPEME");
  EXPECT_EQ(f->PanelSaisie->Caption(), "GROUPEME");
}

class GroupementSelection : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
};

TEST_F(GroupementSelection, LeGroupementDonneAuxCoursSelectionnes) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  TEnsembleNumeros s;
  TableIndInsererTrie(a, s);
  TableIndInsererTrie(b, s);
  SelectionnerCours(s, true);
  ASSERT_TRUE(CreerRegroupement("A1"));
  const Cardinal g = XiNumeroCourant(TableRegroupements());
  EXPECT_TRUE(ModifierGroupementCours(s, g));
  EXPECT_EQ(CopieCours(a).Regroupement, g);
  EXPECT_EQ(CopieCours(b).Regroupement, g);
  // None: the courses lose it.
  EXPECT_TRUE(ModifierGroupementCours(s, 0));
  EXPECT_EQ(CopieCours(a).Regroupement, 0u);
}

}  // namespace ecrdialoguescourstest
