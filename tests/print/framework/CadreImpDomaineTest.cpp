#include "print/framework/CadreImpDomaine.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/resources/SupParametres.h"
#include "platform/qt/Forms.h"
#include "viewmodel/LibellesSemaines.h"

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

} // namespace cadreimpdomaine_test
