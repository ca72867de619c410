// The backup and journal frames offscreen: the backup's switch enabling
// its controls and re-arming the timer, a shorter frequency bringing a
// next backup 20 hours ahead to one hour from now, the folder dialog, the
// journal's thirty durations (a stored 0 shown as five days); and, for a
// user who does not administer the base or in consultation mode, every
// handler called directly refuses and leaves the settings unchanged.
#include "screens/settings/general/FichesPreferencesGenerales.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "QtTestSupport.h"
#include "application/Journal.h"
#include "application/SauvegardeAutomatique.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace fichespreferencesgeneralestest {

constexpr TDateTime Maintenant = 46000.5;
constexpr TDateTime UneHeure = 1.0 / 24;

class FichesGenerales : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ParametresEtablissement);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [this] { ++marques_; });
    gardes_.Replace(MinuterieSauvegarde.Maintenant, [] { return Maintenant; });
    gardes_.Replace(MinuterieSauvegarde.Armer, [this](Int64 ms) { delai_ = ms; });
    gardes_.Replace(MinuterieSauvegarde.Desactiver, [this] { delai_.reset(); });
    gardes_.Replace(ChoisirDossierSauvegardeHook, [](const std::string&, const std::string&, const std::string&) {
      return std::string("  /srv/copies  ");
    });
    ModeTravail = 1;
    NouveauxParametresBase(Maintenant);
    TParametresBase* p = ParametresBase();
    p->ModifierSauvegardeActive(true);
    p->ModifierRepertoireSauvegarde("/srv/base");
    p->ModifierFrequenceSauvegarde(5);
    p->ModifierDateProchaineSauvegarde(Maintenant + 20 * UneHeure);
    marques_ = 0;
  }
  void TearDown() override { LibererParametresBase(); }
  bool administrateur_ = true;
  Integer marques_ = 0;
  std::optional<Int64> delai_;
  testsupport::HookGuard gardes_;
};

// The two pages' trees of controls, as built.
TEST_F(FichesGenerales, TheirTreesOfControls) {
  auto* s = new TFicheParametrePreferencesGeneralesSauvegarde(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_sauvegarde.txt", *s);
  s->Free();
  // The journal's name is the day's: told as such.
  auto* j = new TFicheParametrePreferencesGeneralesJournal(nullptr);
  std::string arbre = "== construit\n" + testsupport::ArbreControles(*j);
  const std::string jour = NomFichierJournalDuJour();
  arbre.replace(arbre.find(jour), jour.size(), "<jour>");
  testsupport::ComparerAuxAttendus(__FILE__, "controles_journal.txt", arbre);
  j->Free();
}

TEST_F(FichesGenerales, BackupFrequencySwitchAndFolder) {
  auto* f = new TFicheParametrePreferencesGeneralesSauvegarde(nullptr);
  TParametresBase* p = ParametresBase();
  EXPECT_TRUE(f->CheckBoxActiverSauvegarde->Checked());
  EXPECT_EQ(f->ComboBoxFrequenceSauvegarde->Items()->Count(), 6);
  EXPECT_EQ(f->ComboBoxFrequenceSauvegarde->ItemIndex(), 5);
  EXPECT_EQ(f->EditPathRepertoire->Text(), "/srv/base");
  // Every 24 hours to every hour: 20 hours ahead becomes one hour ahead.
  f->ComboBoxFrequenceSauvegarde->SetItemIndex(0);
  EXPECT_TRUE(f->ComboBoxFrequenceSauvegardeChange());
  EXPECT_NEAR(p->DateProchaineSauvegarde(), Maintenant + UneHeure, 1e-9);
  EXPECT_EQ(delai_, Int64(3600000));
  // Lengthening leaves it.
  f->ComboBoxFrequenceSauvegarde->SetItemIndex(4);
  EXPECT_TRUE(f->ComboBoxFrequenceSauvegardeChange());
  EXPECT_NEAR(p->DateProchaineSauvegarde(), Maintenant + UneHeure, 1e-9);
  EXPECT_EQ(p->FrequenceSauvegarde(), 4);
  // Off: the timer stopped, the controls disabled; on again: re-armed.
  f->CheckBoxActiverSauvegarde->SetCheckedSansNotification(false);
  EXPECT_TRUE(f->CheckBoxActiverSauvegardeClick());
  EXPECT_FALSE(p->SauvegardeActive());
  EXPECT_FALSE(delai_.has_value());
  EXPECT_FALSE(f->ComboBoxFrequenceSauvegarde->Enabled());
  EXPECT_FALSE(f->BtnModifier->Enabled());
  f->CheckBoxActiverSauvegarde->SetCheckedSansNotification(true);
  EXPECT_TRUE(f->CheckBoxActiverSauvegardeClick());
  EXPECT_TRUE(delai_.has_value());
  EXPECT_TRUE(f->ComboBoxFrequenceSauvegarde->Enabled());
  EXPECT_GT(marques_, 0);
  // The folder chosen, trimmed.
  EXPECT_TRUE(f->BtnModifierClick());
  EXPECT_EQ(p->RepertoireSauvegarde(), "/srv/copies");
  EXPECT_EQ(f->EditPathRepertoire->Text(), "/srv/copies");
  f->Free();
}

// The folder is the file system's name (UTF-8), chosen as such and shown
// as text.
TEST_F(FichesGenerales, BackupFolderWithAnAccent) {
  gardes_.Replace(ChoisirDossierSauvegardeHook, [](const std::string&, const std::string&, const std::string&) {
    return std::string("/srv/copies \xC3\xA9t\xC3\xA9");
  });
  auto* f = new TFicheParametrePreferencesGeneralesSauvegarde(nullptr);
  EXPECT_TRUE(f->BtnModifierClick());
  EXPECT_EQ(ParametresBase()->RepertoireSauvegarde(), "/srv/copies \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(f->EditPathRepertoire->Text(), "/srv/copies \xE9t\xE9");
  f->Free();
}

TEST_F(FichesGenerales, JournalDurations) {
  ParametresEtablissement.JoursConservationJournal = 0;
  ParametresEtablissement.ConserverTrace = false;
  auto* f = new TFicheParametrePreferencesGeneralesJournal(nullptr);
  ASSERT_EQ(f->ComboBoxNbJours->Items()->Count(), 30);
  EXPECT_EQ(f->ComboBoxNbJours->Items()->Strings(0), "1 EcrParametrePreferencesGeneralesJournalJour");
  EXPECT_EQ(f->ComboBoxNbJours->Items()->Strings(29), "30 EcrParametrePreferencesGeneralesJournalJours");
  EXPECT_EQ(f->ComboBoxNbJours->ItemIndex(), 4);
  EXPECT_EQ(marques_, 0);  // the five days are not a change
  f->ComboBoxNbJours->SetItemIndex(11);
  EXPECT_TRUE(f->ComboBoxNbJoursChange());
  EXPECT_EQ(ParametresEtablissement.JoursConservationJournal, 12);
  f->CheckBoxConserverTrace->SetCheckedSansNotification(true);
  EXPECT_TRUE(f->CheckBoxConserverTraceClick());
  EXPECT_TRUE(ParametresEtablissement.ConserverTrace);
  f->Free();
}

// Another user or consultation mode: every handler, called directly,
// refuses and changes nothing.
TEST_F(FichesGenerales, NothingChangesForAnyoneElse) {
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    ParametresEtablissement.JoursConservationJournal = 5;
    ParametresEtablissement.ConserverTrace = false;
    auto* s = new TFicheParametrePreferencesGeneralesSauvegarde(nullptr);
    auto* j = new TFicheParametrePreferencesGeneralesJournal(nullptr);
    EXPECT_FALSE(s->CheckBoxActiverSauvegarde->Enabled());
    EXPECT_FALSE(s->ComboBoxFrequenceSauvegarde->Enabled());
    EXPECT_FALSE(j->ComboBoxNbJours->Enabled());
    s->CheckBoxActiverSauvegarde->SetCheckedSansNotification(false);
    EXPECT_FALSE(s->CheckBoxActiverSauvegardeClick());
    EXPECT_TRUE(s->CheckBoxActiverSauvegarde->Checked());
    s->ComboBoxFrequenceSauvegarde->SetItemIndex(0);
    EXPECT_FALSE(s->ComboBoxFrequenceSauvegardeChange());
    EXPECT_EQ(s->ComboBoxFrequenceSauvegarde->ItemIndex(), 5);
    EXPECT_FALSE(s->BtnModifierClick());
    j->ComboBoxNbJours->SetItemIndex(0);
    EXPECT_FALSE(j->ComboBoxNbJoursChange());
    j->CheckBoxConserverTrace->SetCheckedSansNotification(true);
    EXPECT_FALSE(j->CheckBoxConserverTraceClick());
    TParametresBase* p = ParametresBase();
    EXPECT_TRUE(p->SauvegardeActive());
    EXPECT_EQ(p->FrequenceSauvegarde(), 5);
    EXPECT_EQ(p->RepertoireSauvegarde(), "/srv/base");
    EXPECT_NEAR(p->DateProchaineSauvegarde(), Maintenant + 20 * UneHeure, 1e-9);
    EXPECT_EQ(ParametresEtablissement.JoursConservationJournal, 5);
    EXPECT_FALSE(ParametresEtablissement.ConserverTrace);
    EXPECT_EQ(marques_, 0);
    s->Free();
    j->Free();
  }
}

}  // namespace fichespreferencesgeneralestest
