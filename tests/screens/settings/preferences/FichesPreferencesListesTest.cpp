// The lists' pages of the preferences offscreen: each box starts on its
// stored value, writes only a change and refreshes its list once; the
// subject code locked in consultation mode; the weighting format stored
// with the user's settings; a page made during an in-place entry ends it
// without storing; the pages reached through the installers' hook.
#include "screens/settings/preferences/FichesPreferencesListes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "data/resources/EcransHooks.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "platform/qt/Forms.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/preferences/FicheParametresListeClasses.h"
#include "screens/settings/window/FichePreference.h"
#include "screens/settings/window/GroupesParametres.h"
#include "data/resources/SupParametres.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/settings/Ponderations.h"

namespace fichespreferenceslistestest {

// Counts what the pages ask of a list.
class TListeComptee : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void Initialiser(bool valeur) override { initialisations.push_back(valeur); }
  void Actualiser(bool valeur) override { actualisations.push_back(valeur); }
  std::vector<bool> initialisations, actualisations;
};

class PagesListes : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(DrapeauxSaisie);
    hooks_.Keep(ReglagesConserves);
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    modeAvant_ = ModeTravail;
    listes_ = InfosListes;
    for (Integer t : {TypeListeMatieres, TypeListeGroupes}) InfosListes[t].Liste = &liste_;
    fiche = NewForm<TForm>();
  }
  void TearDown() override {
    fiche->Free();
    InfosListes = listes_;
    ModeTravail = modeAvant_;
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  template <class T>
  T* Page() {
    auto* p = new T(fiche);
    p->SetParent(fiche);
    return p;
  }
  static void Cliquer(TQSSkinCheckBox* c, bool valeur) {
    c->SetCheckedSansNotification(valeur);
    c->OnClick(c);
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  Byte modeAvant_ = 0;
  std::array<TypeInfosListe, NombreTypesListe> listes_;
  TListeComptee liste_;
  TForm* fiche = nullptr;
};

// Each page's controls as made.
TEST_F(PagesListes, ItsControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_matieres.txt", *Page<TFicheParametresListeMatieres>());
  testsupport::EpinglerFormulaire(__FILE__, "controles_cursus.txt", *Page<TFicheParametresListeCursus>());
  testsupport::EpinglerFormulaire(__FILE__, "controles_groupes.txt", *Page<TFicheParametresListeGroupes>());
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours.txt", *Page<TFicheParametresListeCours>());
  testsupport::EpinglerFormulaire(__FILE__, "controles_professeurs.txt", *Page<TFicheParametresListeProfesseurs>());
  testsupport::EpinglerFormulaire(__FILE__, "controles_classes.txt", *Page<TFicheParametresListeClasses>());
}

// The occupation rates' help on the teachers', diplomas' and groups'
// pages: its title as the hint, a click showing it. A counting option
// changed while the occupation screen is not up needs no wait window.
TEST_F(PagesListes, TheOccupationHelpButton) {
  std::vector<std::string> aides;
  hooks_.Replace(TitreAideHook, [](const std::string& cle) { return "titre " + cle; });
  hooks_.Replace(AfficherAideHook, [&](const std::string& cle) {
    aides.push_back(cle);
    return Integer(1);
  });
  Integer attentes = 0;
  hooks_.Replace(CrochetFairePatienter, [&](const std::string&, const TRoutinePatience& r) {
    ++attentes;
    r();
  });
  const std::vector<TQSFlatBoutonImage*> boutons = {Page<TFicheParametresListeProfesseurs>()->BtnMFiche,
                                                    Page<TFicheParametresListeClasses>()->BtnMFiche,
                                                    Page<TFicheParametresListeGroupes>()->BtnMFiche};
  for (TQSFlatBoutonImage* b : boutons) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Hint(), "titre MFicheOccupationRessources");
    b->OnClick(b);
  }
  EXPECT_EQ(aides, std::vector<std::string>(3, "MFicheOccupationRessources"));
  auto* groupes = Page<TFicheParametresListeGroupes>();
  Cliquer(groupes->CheckBoxOccupationJoursFeries, !groupes->CheckBoxOccupationJoursFeries->Checked());
  EXPECT_EQ(attentes, 0);
}

// Every box: starts on the stored value, and a click stores the new one
// (raising the modified flag) and reads it back.
TEST_F(PagesListes, BoxesStartOnTheirValuesAndStoreTheirChanges) {
  TParametresUtilisateur& p = *ParametresUtilisateur();
  p.ModifierCodeMatiereFacultatif(true);
  p.ModifierAfficherCodeMatiere(false);
  p.ModifierAfficherCodesCursus(true);
  p.ModifierAfficherCodesModules(false);
  p.ModifierOccupationCompterJoursFeries(false);
  p.ModifierListeCoursNumeroOrdreSeance(true);
  p.ModifierListeCoursTousCoursFils(false);
  auto* matieres = Page<TFicheParametresListeMatieres>();
  auto* cursus = Page<TFicheParametresListeCursus>();
  auto* groupes = Page<TFicheParametresListeGroupes>();
  auto* cours = Page<TFicheParametresListeCours>();
  struct Cas {
    TQSSkinCheckBox* boite;
    std::function<bool()> lu;
  };
  const TValeursParametresUtilisateur& v = p.Valeurs();
  const std::vector<Cas> cas = {
      {matieres->CheckBoxCodeMatFacultatif, [&] { return v.CodeMatiereFacultatif; }},
      {matieres->CheckBoxAfficherCodeMatiere, [&] { return v.AfficherCodeMatiere; }},
      {cursus->CheckBoxAfficherCodeCursus, [&] { return v.AfficherCodesCursus; }},
      {cursus->CheckBoxAfficherCodeModules, [&] { return v.AfficherCodesModules; }},
      {groupes->CheckBoxOccupationJoursFeries, [&] { return v.OccupationCompterJoursFeries; }},
      {cours->CheckBoxNumeroOrdreSession, [&] { return v.ListeCoursNumeroOrdreSeance; }},
      {cours->CheckBoxAfficherTousLesFils, [&] { return v.ListeCoursTousCoursFils; }},
  };
  for (const Cas& c : cas) {
    const std::string nom = c.boite->Caption();
    EXPECT_EQ(c.boite->Checked(), c.lu()) << nom;
    const bool nouveau = !c.lu();
    p.MarquerModifie(false);
    Cliquer(c.boite, nouveau);
    EXPECT_EQ(c.lu(), nouveau) << nom;
    EXPECT_TRUE(p.EstModifie()) << nom;
  }
  // The subjects list refreshed once, the groups list set up again once.
  EXPECT_EQ(liste_.actualisations, std::vector<bool>{true});
  EXPECT_EQ(liste_.initialisations, std::vector<bool>{false});
  // The same value again refreshes nothing.
  Cliquer(matieres->CheckBoxAfficherCodeMatiere, v.AfficherCodeMatiere);
  Cliquer(groupes->CheckBoxOccupationJoursFeries, v.OccupationCompterJoursFeries);
  EXPECT_EQ(liste_.actualisations.size(), 1u);
  EXPECT_EQ(liste_.initialisations.size(), 1u);
}

// In consultation mode the subject code's box is off and its write refused;
// the display box still works.
TEST_F(PagesListes, ConsultationLocksTheSubjectCode) {
  ModeTravail = 2;
  ParametresUtilisateur()->ModifierCodeMatiereFacultatif(false);
  auto* p = Page<TFicheParametresListeMatieres>();
  EXPECT_FALSE(p->CheckBoxCodeMatFacultatif->Enabled());
  EXPECT_TRUE(p->CheckBoxAfficherCodeMatiere->Enabled());
  Cliquer(p->CheckBoxCodeMatFacultatif, true);
  EXPECT_FALSE(ParametresUtilisateur()->Valeurs().CodeMatiereFacultatif);
}

// The weighting format: fraction by default, decimal stored with the
// user's settings and used by the weighting texts, read back by a new page.
TEST_F(PagesListes, TheWeightingFormatRoundTrips) {
  ReglagesConserves.PonderationListeCours = 6;
  auto* p = Page<TFicheParametresListeCours>();
  EXPECT_TRUE(p->RadioButtonAffichagePonderationFraction->Checked());
  p->RadioButtonAffichagePonderationDecimal->SetChecked(true);
  EXPECT_EQ(ReglagesConserves.PonderationListeCours, 10);
  EXPECT_EQ(FormaterPonderation(54000, 0), FormaterPonderation(54000, 10));
  p->Free();
  auto* q = Page<TFicheParametresListeCours>();
  EXPECT_TRUE(q->RadioButtonAffichagePonderationDecimal->Checked());
  EXPECT_FALSE(q->RadioButtonAffichagePonderationFraction->Checked());
  EXPECT_EQ(q->ImageNumeroOrdreSession->Width(), 25);
  EXPECT_GT(q->ImageNumeroOrdreSession->Left(), q->CheckBoxNumeroOrdreSession->Left());
}

// A page made while an in-place entry is open cancels it.
TEST_F(PagesListes, APageMadeDuringAnEntryCancelsIt) {
  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  DrapeauxSaisie = 0;
  Page<TFicheParametresListeGroupes>();
  EXPECT_TRUE(DrapeauxSaisie & DS_Annule);
}

// Teachers: the default contribution only for the base's administrator
// outside consultation mode, up to 99,999 minutes, hidden with the
// apprentice centre; the occupation options refresh the teachers list (the
// denominator only while the teachers' tab is current).
TEST_F(PagesListes, TeachersContributionAndOccupation) {
  hooks_.Keep(ParametresEtablissement);
  hooks_.Replace(SignalerModificationHook, [] {});
  bool administrateur = false;
  hooks_.Replace(ConnecteEstAdministrateurHook, [&] { return administrateur; });
  std::string onglet = "MATIERES";
  hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [&] { return onglet; });
  InfosListes[TypeListeProfesseurs].Liste = &liste_;
  NouveauxParametresBase(46000);
  ModeTravail = 0;
  ParametresEtablissement.ApportProfesseurParDefaut = 0;
  ParametresUtilisateur()->ModifierModeCalculOccupation(1);
  auto* p = Page<TFicheParametresListeProfesseurs>();
  EXPECT_TRUE(p->GB_Options->Visible());
  EXPECT_FALSE(p->PanelSaisieQuotiteProf->Enabled());
  EXPECT_TRUE(p->RadioBtnOccupationTotale->Checked());
  EXPECT_FALSE(p->ApportSaisi(90));
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 0);
  administrateur = true;
  struct Cas {
    Integer minutes;
    bool accepte;
    Integer centiemes;
  };
  const std::vector<Cas> cas = {{90, true, 150}, {99999, true, 166665}, {100000, false, 166665}, {-1, false, 166665}};
  for (const Cas& c : cas) {
    EXPECT_EQ(p->ApportSaisi(c.minutes), c.accepte) << c.minutes;
    EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, c.centiemes) << c.minutes;
  }
  p->ApportSaisi(90);
  EXPECT_EQ(p->PanelSaisieQuotiteProf->Text(), "1h30");
  ModeTravail = 2;
  EXPECT_FALSE(p->ApportSaisi(60));
  EXPECT_FALSE(Page<TFicheParametresListeProfesseurs>()->PanelSaisieQuotiteProf->Enabled());
  ModeTravail = 0;

  p->RadioBtnOccupationPartielle->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ModeCalculOccupation, 0);
  EXPECT_TRUE(liste_.initialisations.empty());
  onglet = "PROFESSEURS";
  p->RadioBtnOccupationTotale->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ModeCalculOccupation, 1);
  EXPECT_EQ(liste_.initialisations.size(), 1u);
  const bool feries = ParametresUtilisateur()->Valeurs().OccupationCompterJoursFeries;
  Cliquer(p->CheckBoxOccupationJoursFeries, !feries);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OccupationCompterJoursFeries, !feries);
  EXPECT_EQ(liste_.initialisations.size(), 2u);

  ParametresBase()->ModifierActivationCFA(true);
  auto* cfa = Page<TFicheParametresListeProfesseurs>();
  EXPECT_FALSE(cfa->GB_Options->Visible());
  EXPECT_TRUE(cfa->GBCalculTauxOccup->Visible());
  LibererParametresBase();
}

// The preferences window shows each page on its tab.
TEST(PagesListesFenetre, ThePagesOpenInThePreferencesWindow) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Keep(ServicesDialoguesParametres);
  hooks.Keep(DrapeauxSaisie);
  NouveauxParametresBase(46000);
  ParametresBase()->ModifierActivationModulesEtCursus(true);
  InstallerEcransReglages();
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"DOMAT", "TFicheParametresListeMatieres"},
      {"DOMOD", "TFicheParametresListeCursus"},
      {"DOGRO", "TFicheParametresListeGroupes"},
      {"DOCOU", "TFicheParametresListeCours"},
      {"DOENS", "TFicheParametresListeProfesseurs"},
      {"DODIP", "TFicheParametresListeClasses"},
  };
  for (const auto& [onglet, attendu] : cas) {
    std::string classe;
    Application->QueueCall([&] {
      for (Integer n = 0; n < Screen->FormCount(); ++n)
        if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
          classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
          f->SetModalResult(mrCancel);
        }
    });
    ServicesDialoguesParametres.AfficherPreferences("DON", onglet);
    Application->ProcessMessages();
    EXPECT_EQ(classe, attendu) << onglet;
  }
  DesinstallerEcransReglages();
  Application->ProcessMessages();
  LibererParametresBase();
}

}  // namespace fichespreferenceslistestest
