#include "print/framework/CadreImpDomaine.h"

#include <gtest/gtest.h>

#include <vector>

#include "EpinglageCadres.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace cadreimpdomaine_test {

struct CadreImpDomaine : ::testing::Test {
  TForm fiche;
  TFrameImpDomaine *cadre = nullptr;
  TDateTime premiereAvant = 0;
  void SetUp() override {
    premiereAvant = ParametresBase()->PremiereDate();
    ParametresBase()->ModifierPremiereDate(45537); // Monday 2 September 2024
    fiche.SetBounds(0, 0, 640, 120);
    cadre = new TFrameImpDomaine(&fiche);
    cadre->SetParent(&fiche);
  }
  void TearDown() override {
    ParametresBase()->ModifierPremiereDate(premiereAvant);
  }
};

// The frame's controls as built, then once initialised on a period.
TEST_F(CadreImpDomaine, Controls) {
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_domaine.txt", *cadre, [this] {
    cadre->Initialiser(TypeDomaineHebdomadaire::Intervalle(3, 9), true, nullptr, nullptr);
  });
}

TEST_F(CadreImpDomaine, ShowsThePeriodAndAnswersItBack) {
  ASSERT_EQ(cadre->DomaineImp->NombreDomaines(), 1);
  EXPECT_EQ(cadre->DomaineImp->OptionDomaine(), OdEdition);
  const TypeDomaineHebdomadaire periode =
      TypeDomaineHebdomadaire::Intervalle(3, 9) +
      TypeDomaineHebdomadaire::Intervalle(20, 20);
  cadre->Initialiser(periode, true, nullptr, nullptr);
  TQSSkinCustomDomaine *ligne = cadre->DomaineImp->Domaine(1);
  ASSERT_NE(ligne, nullptr);
  EXPECT_TRUE(ligne->SemainesCalendaires);
  EXPECT_EQ(ligne->Libelle(), "");
  EXPECT_EQ(ligne->LeftDomaine(), 40);
  EXPECT_EQ(cadre->DomaineImp->ItemIndexDomaines(), 1);
  TypeDomaineHebdomadaire lu;
  cadre->LireDomaine(lu);
  EXPECT_EQ(lu, periode);
  // An empty period stays empty; a second initialisation replaces the first.
  cadre->Initialiser(TypeDomaineHebdomadaire(), false, nullptr, nullptr);
  cadre->LireDomaine(lu);
  EXPECT_TRUE(lu.EstVide());
  EXPECT_FALSE(ligne->SemainesCalendaires);
}

TEST_F(CadreImpDomaine, EveryChangeCallsTheCallbackWithTheNewPeriod) {
  std::vector<TypeDomaineHebdomadaire> vus;
  std::vector<Integer> numeros;
  cadre->Initialiser(
      TypeDomaineHebdomadaire::Intervalle(30, 40), false,
      [&](TObject *sender, Integer numero) {
        EXPECT_EQ(sender, cadre->DomaineImp);
        numeros.push_back(numero);
        TypeDomaineHebdomadaire p;
        cadre->LireDomaine(p);
        vus.push_back(p);
      },
      &fiche);
  EXPECT_TRUE(vus.empty()); // initialising is no change
  EXPECT_EQ(cadre->ProprietaireSurModification, &fiche);
  cadre->DomaineImp->AppliquerBouton(BoutonP1); // assigns weeks 1 to 13
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0], TypeDomaineHebdomadaire::Intervalle(1, 13));
  EXPECT_EQ(numeros, std::vector<Integer>{1});
  // Without a callback a change is harmless.
  cadre->SurModification = nullptr;
  cadre->DomaineImp->AppliquerBouton(BoutonP2);
  TypeDomaineHebdomadaire lu;
  cadre->LireDomaine(lu);
  EXPECT_EQ(lu, TypeDomaineHebdomadaire::Intervalle(14, 26));
  EXPECT_EQ(vus.size(), 1u);
}

TEST_F(CadreImpDomaine, AWeekHintNamesTheWeek) {
  cadre->Initialiser(TypeDomaineHebdomadaire::Intervalle(1, 52), false, nullptr,
                     nullptr);
  ASSERT_TRUE(cadre->DomaineImp->SurAccederInfoFantome);
  EXPECT_EQ(cadre->DomaineImp->SurAccederInfoFantome(cadre->DomaineImp, 3),
            LibelleSemaine(3));
  EXPECT_FALSE(LibelleSemaine(3).empty());
}

// The calendar chooser over a calendars table holding the default calendar
// and "Alternance" (two halves of the year named S1 and S2).
struct CadreImpDomaineCalendriers : CadreImpDomaine {
  testsupport::HookGuard hooks;
  Cardinal calendrierUtilisateur = 0;
  Cardinal alternance = 0;
  Byte drapeauxAvant = DrapeauxSaisie;
  void SetUp() override {
    CadreImpDomaine::SetUp();
    hooks.Keep(ReferencesRessource);
    ReferencesRessource = {};
    hooks.Replace(TexteDeCleHook, [](const std::string &cle, Integer) { return cle; });
    hooks.Replace(CalendrierUtilisateurHook, [this] { return calendrierUtilisateur; });
    hooks.Replace(ModifierCalendrierUtilisateurHook, [this](Cardinal c) { calendrierUtilisateur = c; });
    CreerTableRessources();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
    ASSERT_TRUE(CreerCalendrier("Alternance", 0));
    TFicheCalendrier f = *Calendriers();
    f.Periodes[1].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 26);
    EcrireChaineCourte(f.Periodes[1].Nom, 12, "S1");
    f.Periodes[2].Semaines = TypeDomaineHebdomadaire::Intervalle(27, 52);
    EcrireChaineCourte(f.Periodes[2].Nom, 12, "S2");
    ASSERT_TRUE(ModifierCalendrier(f));
    alternance = XiNumeroCourant(Calendriers());
  }
  void TearDown() override {
    DrapeauxSaisie = drapeauxAvant;
    LibererTableCalendriers();
    LibererTableRessources();
    CadreImpDomaine::TearDown();
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> r;
    TStrings *items = cadre->DomaineImp->Calendriers()->Items();
    for (Integer i = 0; i < items->Count(); ++i)
      r.push_back(items->Strings(i));
    return r;
  }
};

TEST_F(CadreImpDomaineCalendriers, StartsOnTheUsersCalendarWithItsPeriods) {
  calendrierUtilisateur = alternance;
  cadre->Initialiser(TypeDomaineHebdomadaire::Intervalle(1, 52), false,
                     nullptr, nullptr);
  EXPECT_EQ(cadre->DomaineImp->NombreCalendriers(), 2);
  EXPECT_EQ(Items(), (std::vector<std::string>{"SupConstDéfaut1", "Alternance"}));
  EXPECT_EQ(cadre->DomaineImp->ItemIndexCalendriers(), 1);
  const auto &prets = cadre->DomaineImp->EnsemblesPrets();
  EXPECT_EQ(prets.Ensembles[BoutonP2], TypeDomaineHebdomadaire::Intervalle(1, 26));
  EXPECT_EQ(prets.Noms[BoutonP2], "S1");
  EXPECT_EQ(prets.Ensembles[BoutonP3], TypeDomaineHebdomadaire::Intervalle(27, 52));
  EXPECT_EQ(prets.Noms[BoutonP3], "S2");
  EXPECT_EQ(calendrierUtilisateur, alternance);
  // The period itself is not touched by the calendar.
  TypeDomaineHebdomadaire lu;
  cadre->LireDomaine(lu);
  EXPECT_EQ(lu, TypeDomaineHebdomadaire::Intervalle(1, 52));

  // Choosing the default calendar gives its quarters and makes it the
  // user's calendar.
  cadre->DomaineImp->SetItemIndexCalendriers(0);
  EXPECT_EQ(prets.Ensembles[BoutonP2], TypeDomaineHebdomadaire::Intervalle(1, 13));
  EXPECT_EQ(calendrierUtilisateur, CalendrierParDefaut());
  EXPECT_EQ(PositionCalendrierUtilisateur(), 0);
}

TEST_F(CadreImpDomaineCalendriers, TheSettingsButtonKeepsTheChosenCalendar) {
  calendrierUtilisateur = alternance;
  Integer ouvertures = 0;
  hooks.Replace(ServicesDialoguesParametres.AfficherParametres,
                [&](const std::string &groupe, const std::string &onglet, Integer) {
                  EXPECT_EQ(groupe, "AUT");
                  EXPECT_EQ(onglet, "CALENDRIER");
                  ++ouvertures;
                  // Two new calendars, one listed before the chosen one.
                  CreerCalendrier("Annuel", 0);
                  CreerCalendrier("Aa", 0);
                });
  cadre->Initialiser(TypeDomaineHebdomadaire(), false, nullptr, nullptr);
  cadre->DomaineImpSurClickBoutonCalendrier2(cadre->DomaineImp);
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(Items(), (std::vector<std::string>{"SupConstDéfaut1", "Aa", "Alternance", "Annuel"}));
  EXPECT_EQ(cadre->DomaineImp->ItemIndexCalendriers(), 2);
  EXPECT_EQ(calendrierUtilisateur, alternance);

  // An in-place entry under way is only ended.
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  cadre->DomaineImpSurClickBoutonCalendrier2(cadre->DomaineImp);
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(CadreImpDomaineCalendriers, WithoutCalendarsTheChooserIsEmpty) {
  LibererTableCalendriers();
  cadre->Initialiser(TypeDomaineHebdomadaire(), false, nullptr, nullptr);
  EXPECT_EQ(cadre->DomaineImp->NombreCalendriers(), 0);
  // The panel keeps its own ready-made sets.
  EXPECT_EQ(cadre->DomaineImp->EnsemblesPrets().Ensembles[BoutonP2],
            TypeDomaineHebdomadaire::Intervalle(14, 26));
  CreerTableCalendriers();  // for the fixture's own freeing
}

} // namespace cadreimpdomaine_test
