// The teacher statuses page offscreen over the six built-in statuses: a
// new status from the default one, a duplicate name refused, the weeks of
// two selected statuses (1-10 and 1-20: 11-20 particular, week 30 added to
// both), 60 weeks per cycle refused, durations bounded, and nothing changed
// by anyone but the administrator outside consultation with the management on.
#include "screens/settings/establishment/FicheParametreKMWAStatutsEnseignants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupStatuts.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

namespace ficheparametrekmwastatutsenseignantstest {

using D = TypeDomaineHebdomadaire;
using Page = TFicheParametreKMWAStatutsEnseignants;

// Runs the page over a fresh base with the management on and the default statuses created. Message
// boxes are replaced by a list of their texts, so a refusal can be checked without a dialog
// waiting for an answer.
class PageStatuts : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    // Kept before any test writes to it: several tests change the cycle or the overtime limits in
    // this global record.
    gardes_.Keep(ParametresEtablissement);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      return RM_Ok;
    });
    ModeTravail = 1;
    // The base comes first because the next line writes the management flag into it, and the
    // status table must exist before the default statuses are put in it.
    NouveauxParametresBase(46000);
    ParametresBase()->ModifierActivationCFA(true);
    CreerTableStatuts();
    CreerStatutsParDefaut();
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, the status table before the base.
    LibererTableStatuts();
    LibererParametresBase();
  }
  // Reads status n through the shared Statuts() cursor and gives an empty string when the read
  // fails. The guard lives until the name has been copied into the result, so the page's own
  // position in the table is not disturbed by a check.
  static std::string Nom(Cardinal n) {
    TGardePosition garde(UniteStatuts);
    return XiLire(Statuts(), n) ? NomStatutCourant() : std::string();
  }
  // Returns a copy of the record, so a value taken before a change can be compared with one taken
  // after it. The read is not checked here: n must be the number of an existing status.
  static TFicheStatut Fiche(Cardinal n) {
    TGardePosition garde(UniteStatuts);
    XiLire(Statuts(), n);
    return *Statuts();
  }
  // Read by the replaced hook at each call, so a test can change the user after SetUp, before it
  // builds a page.
  bool administrateur_ = true;
  std::vector<std::string> messages_;
  testsupport::HookGuard gardes_;
};

// The page's controls, their names, bounds and captions, as saved.
TEST_F(PageStatuts, ItsControls) {
  auto* p = new Page(nullptr);
  testsupport::ComparerAuxAttendus(__FILE__, "statuts_enseignants_controles.txt", testsupport::DescriptionControles(p));
  p->Free();
}

// The page's tree of controls (owners, tab order, ticks), as built.
TEST_F(PageStatuts, ItsTreeOfControls) {
  auto* p = new Page(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_statuts_enseignants.txt", *p);
  p->Free();
}

TEST_F(PageStatuts, ANewStatusFromTheDefaultOne) {
  auto* p = new Page(nullptr);
  ASSERT_EQ(p->NumerosStatuts().size(), 6u);
  EXPECT_EQ(Nom(p->NumerosStatuts()[0]), "Educateur sportif");
  const TFicheStatut defaut = Fiche(StatutParDefaut());
  // Row 0 stands for a new status, and the spaces around the typed name are dropped: the search
  // below finds "Vacataire" exactly.
  EXPECT_TRUE(p->NommerStatut(0, "  Vacataire "));
  ASSERT_EQ(p->NumerosStatuts().size(), 7u);
  Cardinal nouveau = 0;
  // The new status is looked for by name, because its place in the list is not assumed. A zero
  // left in nouveau means it was not found.
  for (Cardinal n : p->NumerosStatuts())
    if (Nom(n) == "Vacataire") nouveau = n;
  ASSERT_NE(nouveau, 0u);
  const TFicheStatut s = Fiche(nouveau);
  // These three values come from the default status, while the weekly duration is expected as 3500
  // hundredths, or 35 hours, and the weeks as 1 to 41.
  EXPECT_EQ(s.Quotite, defaut.Quotite);
  EXPECT_EQ(s.T1, defaut.T1);
  EXPECT_EQ(s.T3, defaut.T3);
  EXPECT_EQ(s.QuotiteHebdo, 3500);
  EXPECT_EQ(s.Semaines, D::Intervalle(1, 41));
  // A name already used.
  EXPECT_FALSE(p->NommerStatut(0, "PEG"));
  // The refusal gives exactly one message, which also proves that the accepted name above gave
  // none.
  EXPECT_EQ(messages_, (std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"}));
  EXPECT_EQ(p->NumerosStatuts().size(), 7u);
  p->Free();
}

// The selection deleted after the question: the built-in status is kept,
// the new one goes; a selection of built-in statuses only is refused with
// its reason. Switching the management runs under the wait window.
TEST_F(PageStatuts, DeletionAndTheManagementSwitch) {
  std::vector<std::string> questions;
  // Answers yes to each question, so a status that survives was kept by the page's own rule and
  // not by the user's answer.
  gardes_.Replace(AfficherMessageHook, [&questions](Integer, const std::string& texte, const std::string&, Integer) {
    questions.push_back(texte);
    return ID_Oui;
  });
  auto* p = new Page(nullptr);
  ASSERT_TRUE(p->NommerStatut(0, "Vacataire"));
  // Gives the row of a name counted from 1, as SelectionnerLignes expects, or 0 when it is absent.
  // It searches again at each call because adding or deleting a status can shift the rows.
  auto ligne = [p](const char* nom) {
    for (std::size_t i = 0; i < p->NumerosStatuts().size(); ++i)
      if (Nom(p->NumerosStatuts()[i]) == nom) return Integer(i + 1);
    return Integer(0);
  };
  p->SelectionnerLignes({ligne("PEG")});
  EXPECT_FALSE(p->SupprimerSelection());
  EXPECT_EQ(questions, (std::vector<std::string>{"SupConstSuppression_impossible_:4 \r\nSupAffStatutDefaut"}));
  // Six built-in statuses and the new one: nothing was deleted even though the answer was yes.
  EXPECT_EQ(p->NumerosStatuts().size(), 7u);
  questions.clear();
  // In a mixed selection the question is about the other statuses. Yes removes "Vacataire" alone,
  // and the count goes from 7 back to 6.
  p->SelectionnerLignes({ligne("PEG"), ligne("Vacataire")});
  EXPECT_TRUE(p->SupprimerSelection());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find("SupConstVoulez-vous_supprimer_les_autres_?7"), std::string::npos);
  EXPECT_EQ(p->NumerosStatuts().size(), 6u);
  EXPECT_EQ(ligne("Vacataire"), 0);
  EXPECT_NE(ligne("PEG"), 0);

  std::vector<std::string> attentes;
  // Takes the place of the wait window: it notes the text and runs the routine itself. Without the
  // call to r() the switch would not be carried out and the management would stay on.
  gardes_.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& r) {
    attentes.push_back(texte);
    r();
  });
  p->checkBoxActiverCFA->SetCheckedSansNotification(false);
  EXPECT_TRUE(p->checkBoxActiverCFAMouseUp());
  EXPECT_FALSE(ParametresBase()->CFA());
  EXPECT_EQ(attentes, (std::vector<std::string>{"SupConstTraitement_en_cours_...7"}));
  // With the management off, the page's help button is disabled as well.
  EXPECT_FALSE(p->BtnAideKMWAStatut->Enabled());
  p->Free();
}

TEST_F(PageStatuts, WeeksOfTwoStatuses) {
  auto* p = new Page(nullptr);
  // The first two numbers of the list are rows 1 and 2 of the selection made below.
  const Cardinal a = p->NumerosStatuts()[0], b = p->NumerosStatuts()[1];
  {
    // The block ends the guard before the page reads the table again. The weeks are written before
    // the selection so that the page works out its domains from them.
    TGardePosition garde(UniteStatuts);
    ASSERT_TRUE(XiLire(Statuts(), a) && ModifierDomaineStatut(D::Intervalle(1, 10)));
    ASSERT_TRUE(XiLire(Statuts(), b) && ModifierDomaineStatut(D::Intervalle(1, 20)));
  }
  p->SelectionnerLignes({1, 2});
  // The editor shows the union of the selected statuses, while the particular weeks are those that
  // not all of them have: 1 to 20 less 1 to 10 leaves 11 to 20.
  EXPECT_EQ(p->DomaineApplication->Domaine(), D::Intervalle(1, 20));
  EXPECT_EQ(p->Particulieres(), D::Intervalle(11, 20));
  D domaine = D::Intervalle(1, 20);
  domaine.InclureIntervalle(30, 30);
  p->DomaineApplication->SetDomaine(domaine);
  // Only the difference from the displayed domain is applied. Week 30 is new and goes to both
  // statuses. Weeks 11 to 20 were already shown, so the first status does not gain them and ends
  // with 1 to 10 and 30.
  EXPECT_TRUE(p->DomaineApplicationPostModification());
  D a30 = D::Intervalle(1, 10), b30 = D::Intervalle(1, 20);
  a30.InclureIntervalle(30, 30);
  b30.InclureIntervalle(30, 30);
  EXPECT_EQ(Fiche(a).Semaines, a30);
  EXPECT_EQ(Fiche(b).Semaines, b30);
  // An empty domain: a message, nothing changed.
  p->DomaineApplication->SetDomaine(D());
  EXPECT_FALSE(p->DomaineApplicationPostModification());
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(Fiche(a).Semaines, a30);
  p->Free();
}

TEST_F(PageStatuts, CycleAndDurations) {
  auto* p = new Page(nullptr);
  // A starting value other than the 4 typed later, so that both the refusal and the acceptance can
  // be seen.
  ParametresEtablissement.CycleT1Professeur = 3;
  EXPECT_FALSE(p->SaisirCycleT1("60"));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrEtatNBSemainesInferieureEgal"}));
  EXPECT_EQ(ParametresEtablissement.CycleT1Professeur, 3);
  EXPECT_TRUE(p->SaisirCycleT1("4"));
  EXPECT_EQ(ParametresEtablissement.CycleT1Professeur, 4);
  // 10 hours typed: 1000 hundredths; 100,000 minutes refused.
  EXPECT_TRUE(p->SaisirDureeStatut(1, Page::cdHebdo, 600));
  EXPECT_EQ(Fiche(p->NumerosStatuts()[0]).QuotiteHebdo, 1000);
  EXPECT_FALSE(p->SaisirDureeStatut(1, Page::cdQuotite, 100000));
  // The overtime limits use the same conversion: 120 minutes are 2 hours, stored as 200.
  EXPECT_TRUE(p->SaisirHeuresSup(Page::hsMaxHSS, 120));
  EXPECT_EQ(ParametresEtablissement.MaxHSSProfesseur, 200);
  // The largest 32-bit integer is refused instead of being converted, and the 200 stored just
  // before stays.
  EXPECT_FALSE(p->SaisirHeuresSup(Page::hsMaxHSS, 2147483647));
  EXPECT_EQ(ParametresEtablissement.MaxHSSProfesseur, 200);
  p->Free();
}

// The management off, another user or consultation mode: nothing changes.
TEST_F(PageStatuts, NothingChangesOtherwise) {
  struct Cas {
    bool Administrateur, Consultation, CFA;
  };
  // Each case breaks one condition only: the management off, a user who is not the administrator,
  // then consultation mode.
  for (const Cas& c : {Cas{true, false, false}, Cas{false, false, true}, Cas{true, true, true}}) {
    administrateur_ = c.Administrateur;
    ModeTravail = 1;
    // The management flag is written in working mode, and consultation is switched on only
    // afterwards, before the page is built.
    ParametresBase()->ModifierActivationCFA(c.CFA);
    if (c.Consultation) ModeTravail = ModeConsultation;
    ParametresEtablissement.CycleT1Professeur = 3;
    auto* p = new Page(nullptr);
    EXPECT_FALSE(p->DomaineApplication->Enabled());
    EXPECT_FALSE(p->NommerStatut(0, "Vacataire"));
    EXPECT_FALSE(p->SaisirCycleT1("4"));
    EXPECT_FALSE(p->SaisirDureeStatut(1, Page::cdT1, 60));
    EXPECT_FALSE(p->SaisirHeuresSup(Page::hsSeuilHSA, 60));
    // A row is selected so that the two refusals that follow are not merely due to an empty
    // selection.
    p->SelectionnerLignes({1});
    p->DomaineApplication->SetDomaine(D::Intervalle(1, 2));
    EXPECT_FALSE(p->DomaineApplicationPostModification());
    EXPECT_FALSE(p->SupprimerSelection());
    EXPECT_EQ(p->NumerosStatuts().size(), 6u);
    EXPECT_EQ(ParametresEtablissement.CycleT1Professeur, 3);
    EXPECT_EQ(Fiche(p->NumerosStatuts()[0]).Semaines, D::Intervalle(1, 41));
    // The switch itself depends on the user and the mode, not on the management being on, so the
    // first case is left out. In the other two the box is set to the opposite of the stored flag
    // and must change nothing.
    if (!c.Administrateur || c.Consultation) {
      p->checkBoxActiverCFA->SetCheckedSansNotification(!c.CFA);
      EXPECT_FALSE(p->checkBoxActiverCFAMouseUp());
      EXPECT_EQ(ParametresBase()->CFA(), c.CFA);
    }
    p->Free();
  }
}

}  // namespace ficheparametrekmwastatutsenseignantstest
