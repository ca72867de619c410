// The week-domain dialog offscreen: its buttons by mode and weeks, the
// make-cumulable box, the diagnostic row, what it gives back.
#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "support/DescriptionControles.h"

namespace ecrsaisiedomainetest {

class SaisieDomaine : public coursdetest::BaseDeCours {
 protected:
  TFicheSaisieDomaine* Fiche(Integer mode, const TypeDomaineHebdomadaire& semaines, bool diagnostic = false,
                             bool place = false, bool donnee = false) {
    TSaisiePeriode s;
    s.CoursPlace = place;
    s.ValeurDonnee = donnee;
    s.SeancesCours = 4;
    s.Mode = mode;
    s.Semaines = semaines;
    s.AvecDiagnostic = diagnostic;
    s.Refusees = Semaines(3, 4);
    s.NombreSeances = 6;
    s.RessourceRetirable = true;
    fiche_ = NewForm<TFicheSaisieDomaine>(nullptr, s);
    return fiche_;
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    BaseDeCours::TearDown();
  }
  TFicheSaisieDomaine* fiche_ = nullptr;
};

// Its tree of controls in two modes: owners, bounds, states, tab order and
// captions.
TEST_F(SaisieDomaine, ItsTreeOfControls) {
  Cours(Semaines(1, 10));
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_domaine.txt", *Fiche(3, Semaines(1, 10)));
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_domaine_diagnostic.txt",
                                  *Fiche(4, Semaines(2, 5), true));
}

TEST_F(SaisieDomaine, LesBoutonsSelonLeMode) {
  Cours(Semaines(1, 10));  // the current course
  // Mode 3 with the course's own weeks: the change is acceptable.
  TFicheSaisieDomaine* f = Fiche(3, Semaines(1, 10));
  EXPECT_TRUE(f->BoutonValider->Enabled());
  EXPECT_FALSE(f->BtnEnlever->Enabled());
  EXPECT_EQ(f->DomaineEnSaisie->NombreDomaines(), 1);
  // Emptied: Valider disabled, the removal offered.
  f->DomaineEnSaisie->Domaine(1)->SetDomaine({});
  f->VerifierValidationPossible();
  EXPECT_FALSE(f->BoutonValider->Enabled());
  EXPECT_TRUE(f->BtnEnlever->Enabled());
  // Made cumulable, Valider comes back... but not without weeks in mode 3.
  f->CheckBoxRendreCumulable->SetChecked(true);
  EXPECT_FALSE(f->BoutonValider->Enabled());
  f->Free();
  fiche_ = nullptr;

  // Mode 4: any weeks are accepted; a diagnostic row under the edited one.
  f = Fiche(4, Semaines(2, 5), true);
  EXPECT_TRUE(f->BoutonValider->Enabled());
  EXPECT_FALSE(f->CheckBoxRendreCumulable->Visible());
  EXPECT_EQ(f->DomaineEnSaisie->NombreDomaines(), 2);
  EXPECT_EQ(f->DomaineEnSaisie->Domaine(2)->SemainesSignalees(), Semaines(3, 4));
  f->DomaineEnSaisie->Domaine(1)->SetDomaine(Semaines(7, 8));
  TSaisiePeriode lue;
  lue.Mode = 4;
  f->Lire(lue);
  EXPECT_EQ(lue.Semaines, Semaines(7, 8));
  EXPECT_FALSE(lue.Supprimer);
  EXPECT_FALSE(lue.RendreCumulable);
}

// The texts by mode: the card's least session count and a child course in
// mode 2, the most weeks in mode 3, the resource's name in mode 4.
TEST_F(SaisieDomaine, LesTextesSelonLeMode) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  const TFamille famille = Famille();
  ASSERT_TRUE(LireCours(famille.Reste));  // a child, potential weeks 5 to 10
  TSaisiePeriode s;
  s.Mode = 2;
  TTextesSaisieDomaine t = TextesSaisieDomaine(s);
  EXPECT_EQ(t.Titre, "EcrSaisieDomaineTitreMonoPotentiel");
  EXPECT_EQ(t.Message, "EcrSaisieDomaineInfo2 EcrSaisieDomaineInfo5 EcrSaisieDomaineDuCoursPere EcrSaisieDomaineInfo5bis");
  EXPECT_EQ(t.Aide, "EcrSaisieDomaineLabelAide2");
  s.ValeurDonnee = true;
  EXPECT_EQ(TextesSaisieDomaine(s).Aide, "EcrSaisieDomaineLabelAide2bis");
  CreerDonneesFichesCours();
  DonneesFicheCoursCourante()->Resume.MinimumSeances = 3;
  ASSERT_TRUE(LireCours(famille.Pere));
  EXPECT_EQ(TextesSaisieDomaine(s).Message,
            "EcrSaisieDomaineInfo2SupConst,_qui_ne_peut_être_inférieur_à10 3, EcrSaisieDomaineInfo5 "
            "EcrSaisieDomaineInfo5bis");
  LibererDonneesFichesCours();

  ASSERT_TRUE(LireCours(famille.Reste));
  s = {};
  s.Mode = 3;
  s.Semaines = Semaines(5, 10);
  t = TextesSaisieDomaine(s);
  EXPECT_EQ(t.Titre, "EcrSaisieDomaineEditionPeriodeDUnCours");
  EXPECT_EQ(t.Message, "EcrSaisieDomaineInfo20 6. SupConstPour_dépasser_cette_limite,_vous_devez_r9 "
                       "SupConstAugmenter_le_nombre_de_semaines_potentie5");
  EXPECT_EQ(t.Libelle, "SupConstPériode2");
  s.Semaines = {};
  s.AvecDiagnostic = true;
  t = TextesSaisieDomaine(s);
  EXPECT_EQ(t.Titre, "EcrSaisieDomaineTitreMonoCours2");
  EXPECT_EQ(t.Message, "EcrSaisieDomaineInfo28\nEcrSaisieDomaineInfo34");

  s = {};
  s.Mode = 4;
  s.Ressource = Ressource(GenreProfesseur, "Dupont");
  t = TextesSaisieDomaine(s);
  EXPECT_EQ(t.Titre, "EcrSaisieDomaineTitreRessource Dupont");
  EXPECT_EQ(t.Libelle, "Dupont");
  EXPECT_EQ(t.Message, "EcrSaisieDomaineInfo31 EcrSaisieDomaineInfo32\nEcrSaisieDomaineInfo33");
}

// Mode 2 for a placed course: without a count given the count stays the
// course's own; with one it may not go below it, and a typed count out of
// the bounds says so.
TEST_F(SaisieDomaine, LeNombreDeSeancesDUnCoursPlaceEstBorne) {
  Cours(Semaines(1, 10));
  std::vector<std::string> messages;
  hooks_.Replace(AfficherMessageHook, [&messages](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  TFicheSaisieDomaine* f = Fiche(2, Semaines(1, 10), false, true, false);
  TQSSkinCustomDomaine* l1 = f->DomaineEnSaisie->Domaine(1);
  EXPECT_EQ(l1->ValeurMinimale(), 4);
  EXPECT_EQ(l1->ValeurMaximale(), 4);
  EXPECT_EQ(l1->Valeur(), 4);
  EXPECT_FALSE(l1->SaisieValeurActive());
  f->Free();

  f = fiche_ = Fiche(2, Semaines(1, 10), false, true, true);
  l1 = f->DomaineEnSaisie->Domaine(1);
  EXPECT_EQ(l1->ValeurMinimale(), 4);
  EXPECT_EQ(l1->ValeurMaximale(), 52);
  EXPECT_EQ(l1->Valeur(), 6);
  EXPECT_TRUE(l1->SaisieValeurActive());
  f->DomaineEnSaisie->SurSaisieValeurHorsInterval(l1, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(messages[0].size() - 3), " 4.");
}

// The row the change starts from gives its look to the edited row; the
// calendars are listed on the user's one.
TEST_F(SaisieDomaine, TheSourceRowsLookAndTheCalendars) {
  Cours(Semaines(1, 10));
  auto* source = new TQSSkinCustomDomaine(nullptr);
  source->SetSemainesEnRelief(Semaines(1, 30));
  source->SetSemainesParticulieres(Semaines(5, 6));
  source->SetCouleurSelection(TColor(0x85FAFC));
  {
    TEditeurSourceSaisieDomaine garde(source);
    EXPECT_EQ(EditeurSourceSaisieDomaine(), source);
    TFicheSaisieDomaine* f = Fiche(3, Semaines(1, 10));
    TQSSkinCustomDomaine* l1 = f->DomaineEnSaisie->Domaine(1);
    EXPECT_EQ(l1->SemainesEnRelief(), Semaines(1, 30));
    EXPECT_EQ(l1->SemainesParticulieres(), Semaines(5, 6));
    EXPECT_EQ(l1->CouleurSelection(), TColor(0x85FAFC));
    EXPECT_TRUE(l1->Options() & Ocd_Nombres);
    EXPECT_EQ(f->DomaineEnSaisie->NombreCalendriers(), NombreCalendriers());
    if (NombreCalendriers() > 0) {
      EXPECT_EQ(f->DomaineEnSaisie->ItemIndexCalendriers(), 0);
    }
    EXPECT_EQ(f->DomaineEnSaisie->ItemIndexDomaines(), 1);
  }
  EXPECT_EQ(EditeurSourceSaisieDomaine(), nullptr);
  // Without a source the row offers every week.
  fiche_->Free();
  TFicheSaisieDomaine* f = Fiche(3, Semaines(1, 10));
  EXPECT_EQ(f->DomaineEnSaisie->Domaine(1)->SemainesEnRelief(), Semaines(1, 52));
  source->Free();
}

}  // namespace ecrsaisiedomainetest
