// The options of a resource's course list by kind of list: the boxes shown
// and their layout, the two pairs of level buttons kept in step, the
// curriculum box of classes enabled only by typology sums, and each change
// stored at once.
#include "screens/settings/dialogs/ParamCoursDeRessource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace paramcoursderessourcetest {

using F = TFicheParamCoursDeRessource;

class ParamCoursDeRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    ParametresUtilisateur()->ModifierOptionsCoursDeRessource(0, 1, 15);
    ParametresUtilisateur()->ModifierCompterCoursExtraitsSeulement(false);
    ParametresUtilisateur()->ModifierRattacherPartiesAClasse(false);
  }
  void TearDown() override {
    for (F* f : fiches_) f->Free();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  F* Fiche(F::TGenreListe genre) {
    fiches_.push_back(new F(Application, genre));
    return fiches_.back();
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  std::vector<F*> fiches_;
};

// The dialog's tree of controls for each kind of list, as built.
TEST_F(ParamCoursDeRessource, ItsTreeOfControlsByKindOfList) {
  const std::pair<F::TGenreListe, const char*> cas[] = {{F::ListeEnseignants, "enseignants"},
                                                       {F::ListeClasses, "classes"},
                                                       {F::ListeEtudiants, "etudiants"},
                                                       {F::ListeAutre, "autre"}};
  for (const auto& [genre, nom] : cas)
    testsupport::EpinglerFormulaire(__FILE__, std::string("controles_param_cours_") + nom + ".txt", *Fiche(genre));
}

TEST_F(ParamCoursDeRessource, DispositionParGenreDeListe) {
  struct Cas {
    F::TGenreListe genre;
    bool ponderation, total, cursus, td;
    const char* typeMatiere;
  };
  const std::vector<Cas> cas = {
      {F::ListeEnseignants, true, true, true, true, "EcrParamCoursDeRessourceEnseignantTypeMatiere"},
      {F::ListeClasses, false, false, true, false, "EcrParamCoursDeRessourceDiplomeTypeMatiere"},
      {F::ListeEtudiants, false, false, false, false, "EcrParamCoursDeRessourceEtudiantTypeMatiere"},
      {F::ListeAutre, false, false, false, false, "EcrParamCoursDeRessourceDiplomeTypeMatiere"},
  };
  std::vector<Integer> hauteurs;
  for (const Cas& c : cas) {
    F* f = Fiche(c.genre);
    EXPECT_EQ(f->CheckBoxColPonderation->Visible(), c.ponderation) << c.genre;
    EXPECT_EQ(f->CheckBoxTotal->Visible(), c.total) << c.genre;
    EXPECT_EQ(f->CheckBoxCursus->Visible(), c.cursus) << c.genre;
    EXPECT_EQ(f->CheckBoxRattacherTdOptions->Visible(), c.td) << c.genre;
    EXPECT_EQ(f->RBTypologie2->Caption(), c.typeMatiere) << c.genre;
    // The options group under the columns group, the button under it.
    EXPECT_EQ(f->GB_Options->Top(), f->GB_Colonnes->Top() + f->GB_Colonnes->Height() + 10);
    EXPECT_EQ(f->BtnFermer->Top(), f->GB_Options->Top() + f->GB_Options->Height() + 10);
    EXPECT_EQ(f->ClientHeight(), f->BtnFermer->Top() + f->BtnFermer->Height() + 10);
    hauteurs.push_back(f->ClientHeight());
  }
  // Teachers: three more boxes than a room list (weighting, total,
  // contribution) and the TD box; classes: the curriculum box inside the
  // second panel, between the two level buttons.
  EXPECT_EQ(hauteurs[0], hauteurs[3] + 4 * 20);
  F* classes = fiches_[1];
  EXPECT_EQ(classes->CheckBoxCursus->Parent(), classes->PanelChoixAffichage2);
  EXPECT_EQ(classes->CheckBoxCursus->Left(), 20);
  EXPECT_EQ(classes->RBFamille2->Top(), classes->CheckBoxCursus->Top() + 20);
  EXPECT_EQ(hauteurs[1], hauteurs[3] + 20);
  EXPECT_EQ(hauteurs[2], hauteurs[3]);
  // Teachers' boxes one under the other.
  F* profs = fiches_[0];
  EXPECT_EQ(profs->CheckBoxTotal->Top(), profs->CheckBoxColPonderation->Top() + 20);
  EXPECT_EQ(profs->CheckBoxCursus->Top(), profs->CheckBoxTotal->Top() + 20);
}

TEST_F(ParamCoursDeRessource, NiveauxEtCursus) {
  F* f = Fiche(F::ListeClasses);
  EXPECT_TRUE(f->RBParCumul->Checked());
  EXPECT_TRUE(f->RBTypologie1->Checked());
  EXPECT_TRUE(f->RBTypologie2->Checked());
  EXPECT_TRUE(f->CheckBoxCursus->Enabled());
  // The family level from the first pair: both pairs follow; the
  // curriculum box is disabled, its bit kept.
  f->RBFamille1->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().NiveauCoursDeRessource, 1);
  EXPECT_TRUE(f->RBFamille2->Checked());
  EXPECT_FALSE(f->CheckBoxCursus->Enabled());
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesCoursDeRessource & 8, 8);
  f->RBTypologie2->SetChecked(true);
  EXPECT_TRUE(f->RBTypologie1->Checked());
  EXPECT_TRUE(f->CheckBoxCursus->Enabled());
  // Chronological order disables it too.
  f->RBOrdreChrono->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().TypeAffichageCoursDeRessource, 0);
  EXPECT_FALSE(f->CheckBoxCursus->Enabled());
  // Outside classes it stays enabled.
  F* profs = Fiche(F::ListeEnseignants);
  EXPECT_TRUE(profs->CheckBoxCursus->Enabled());
}

TEST_F(ParamCoursDeRessource, ChangementsEnregistres) {
  F* f = Fiche(F::ListeEnseignants);
  f->CheckBoxColPonderation->SetChecked(false);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesCoursDeRessource, 15 & ~2);
  f->CheckBoxColPonderation->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesCoursDeRessource, 15);
  f->CheckBoxComptabiliserCoursExtrait->SetChecked(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().CompterCoursExtraitsSeulement);
  f->CheckBoxRattacherTdOptions->SetChecked(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().RattacherPartiesAClasse);
}

}  // namespace paramcoursderessourcetest
