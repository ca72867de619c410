// The main window's rules without widgets: the bottom band's layout, the
// display activation over a display tree, the closing date, the long
// timers and the captions.
#include "display/main/SupEcranPrincipal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/PileTraitements.h"
#include "display/ObjetAffichage.h"
#include "platform/SysUtils.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace sup_ecran_principal_test {

TEST(DispositionEcranPrincipal, TheSelectorIsCentredInTheBandBelowThePanel) {
  struct Cas {
    Integer hauteurDomaine, ecart;
  };
  // The band is 104 high whatever the selector's height, so the panel keeps 600 - 104 = 496. The
  // selector is centred in the band: (104 - 88) / 2 = 8 and (104 - 80) / 2 = 12. The widths leave
  // 8 on both sides: 1000 - 2 * 8 = 984.
  for (const Cas c : {Cas{88, 8}, Cas{80, 12}}) {
    const TDispositionEcranPrincipal d = CalculerDispositionEcranPrincipal(1000, 600, c.hauteurDomaine);
    EXPECT_EQ(d.PanneauGauche, 8);
    EXPECT_EQ(d.PanneauLargeur, 984);
    EXPECT_EQ(d.PanneauHauteur, 600 - 104);
    EXPECT_EQ(d.DomaineGauche, 8);
    EXPECT_EQ(d.DomaineLargeur, 984);
    EXPECT_EQ(d.DomaineHaut - (d.PanneauHaut + d.PanneauHauteur), c.ecart) << c.hauteurDomaine;
  }
}

// A work group with two tabs of two displays; the journal tells what was
// asked and activated.
struct ArbreEssai {
  // Declared first because members are initialised in order of declaration: the tabs below are
  // built on this group's collection, and the displays on the tabs'.
  TGroupeDeTravail groupe{"PRINCIPAL"};
  TOnglet* profs = new TOnglet(groupe.Onglets(), "PROFESSEURS");
  TOnglet* salles = new TOnglet(groupe.Onglets(), "SALLES");
  TAffichage* profsListe = new TAffichage(profs->Affichages(), "LISTE");
  TAffichage* profsGrille = new TAffichage(profs->Affichages(), "GRILLEOWK");
  TAffichage* sallesListe = new TAffichage(salles->Affichages(), "LISTE");
  TAffichage* sallesGrille = new TAffichage(salles->Affichages(), "GRILLEOWK");
  std::vector<std::string> demandes;
  // Deferred targets are just recorded; nothing activates them until a test does so itself, which
  // stands for the queue being run.
  std::vector<TObjetAffichage*> differees;
  std::vector<TObjetAffichage*> activees;
  bool refuser = false;
  TActivationAffichage activation;

  ArbreEssai() {
    // The order matters: the tab activated last stays current, so the tree starts on
    // PROFESSEURS.LISTE while SALLES keeps LISTE as its own active display. This is done before
    // the questions are hooked, so the journal starts empty.
    sallesListe->Activer(true, 0);
    profsListe->Activer(true, 0);
    for (TObjetAffichage* o : {static_cast<TObjetAffichage*>(profs), static_cast<TObjetAffichage*>(salles),
                               static_cast<TObjetAffichage*>(profsListe), static_cast<TObjetAffichage*>(profsGrille),
                               static_cast<TObjetAffichage*>(sallesListe),
                               static_cast<TObjetAffichage*>(sallesGrille)})
      o->SurDemandeActivation = [this](TObjetAffichage* objet, bool, bool& autoriser) {
        // The lambdas hold this, so the tree must stay where it was built and not be copied or
        // moved.
        demandes.push_back(objet->Cle());
        // The answer goes back through the reference; refuser is read at the time of the question,
        // so a test can set it after construction.
        autoriser = !refuser;
      };
    activation.Differer = [this](TObjetAffichage* cible) { differees.push_back(cible); };
    activation.ApresActivation = [this](TObjetAffichage* active) { activees.push_back(active); };
  }
  // Needs a current tab with an active display, as the constructor leaves them; the pointers are
  // not tested for null.
  std::string Courant() const {
    TObjetAffichage* onglet = groupe.Onglets()->Actif();
    return onglet->Cle() + "." + onglet->EnfantsAffichage()->Actif()->Cle();
  }
};

TEST(ActivationAffichage, TheCurrentKeysAnswerFalseUnlessForced) {
  ArbreEssai a;
  // The target is already current, so the call returns before asking any question. False here
  // means that nothing was done, not that something failed.
  EXPECT_FALSE(ActiverAffichageGroupe(&a.groupe, "PROFESSEURS", "LISTE", false, false, a.activation));
  EXPECT_TRUE(a.demandes.empty());
  // Forced, the questions are asked again.
  EXPECT_TRUE(ActiverAffichageGroupe(&a.groupe, "PROFESSEURS", "LISTE", true, false, a.activation));
  EXPECT_FALSE(a.demandes.empty());
  EXPECT_EQ(a.activees.size(), 1u);
}

TEST(ActivationAffichage, ADeferredActivationAnswersFalseAndHappensWhenTheQueueRuns) {
  ArbreEssai a;
  // The last flag defers the activation: the target goes to Differer and the current display does
  // not move yet.
  EXPECT_FALSE(ActiverAffichageGroupe(&a.groupe, "SALLES", "GRILLEOWK", false, true, a.activation));
  EXPECT_EQ(a.Courant(), "PROFESSEURS.LISTE");
  ASSERT_EQ(a.differees.size(), 1u);
  EXPECT_EQ(a.differees[0], a.sallesGrille);
  // The display object is enough to reach the target: its tab becomes current as well.
  EXPECT_TRUE(ActiverObjetAffichage(a.differees[0], a.activation));
  EXPECT_EQ(a.Courant(), "SALLES.GRILLEOWK");
}

TEST(ActivationAffichage, WhatTheKeysAndPathsReach) {
  struct Cas {
    const char* onglet;
    const char* affichage;
    bool attendu;
    const char* courant;
  };
  const Cas cas[] = {
      {"", "LISTE", false, "PROFESSEURS.LISTE"},           // no tab key
      {"SALLES", "", true, "SALLES.LISTE"},                // the tab, with its active display
      {"salles", "grilleowk", true, "SALLES.GRILLEOWK"},   // look-ups ignore the case
      {"SALLES", "PLANNINGJOUR", false, "PROFESSEURS.LISTE"},  // a display the tab lacks
      {"ETUDIANTS", "LISTE", false, "PROFESSEURS.LISTE"},      // an unknown tab
  };
  for (const Cas& c : cas) {
    // A new tree for each case; otherwise a successful activation would change the starting point
    // of the next one.
    ArbreEssai a;
    EXPECT_EQ(ActiverAffichageGroupe(&a.groupe, c.onglet, c.affichage, false, false, a.activation), c.attendu)
        << c.onglet << "." << c.affichage;
    EXPECT_EQ(a.Courant(), c.courant) << c.onglet << "." << c.affichage;
  }
  // The paths below share one tree and run in sequence, so the last one has to come back from
  // SALLES to PROFESSEURS. A path starts with the group's key; the group alone names no tab and is
  // refused.
  ArbreEssai a;
  EXPECT_FALSE(ActiverAffichageParCheminGroupe(&a.groupe, "", false, false, a.activation));
  EXPECT_FALSE(ActiverAffichageParCheminGroupe(&a.groupe, "PRINCIPAL", false, false, a.activation));
  EXPECT_TRUE(ActiverAffichageParCheminGroupe(&a.groupe, "PRINCIPAL.SALLES", false, false, a.activation));
  EXPECT_EQ(a.Courant(), "SALLES.LISTE");
  EXPECT_TRUE(ActiverAffichageParCheminGroupe(&a.groupe, "PRINCIPAL.PROFESSEURS.GRILLEOWK", false, false,
                                              a.activation));
  EXPECT_EQ(a.Courant(), "PROFESSEURS.GRILLEOWK");
}

TEST(ActivationAffichage, AHiddenDisabledOrRefusedTargetChangesNothing) {
  {
    ArbreEssai a;
    a.sallesGrille->SetVisible(false);
    EXPECT_FALSE(ActiverAffichageGroupe(&a.groupe, "SALLES", "GRILLEOWK", false, false, a.activation));
    a.salles->SetDisponible(false);
    // Deferral is asked for here, yet the disabled tab is turned down before anything is queued,
    // so differees stays empty.
    EXPECT_FALSE(ActiverAffichageGroupe(&a.groupe, "SALLES", "LISTE", false, true, a.activation));
    EXPECT_TRUE(a.differees.empty());
  }
  ArbreEssai a;
  // Here the target can be reached and the refusal comes from the question's answer;
  // ApresActivation must then not be called.
  a.refuser = true;
  EXPECT_FALSE(ActiverAffichageGroupe(&a.groupe, "SALLES", "GRILLEOWK", false, false, a.activation));
  EXPECT_EQ(a.Courant(), "PROFESSEURS.LISTE");
  EXPECT_TRUE(a.activees.empty());
}

TEST(ClotureAutomatique, ItFiresAtOneOnTheMondayThatStartsTheNextWeek) {
  // TDateTime counts days, so hours are added as fractions of 24. The closing date is a bare
  // Monday and the delay adds the hour: from 20 August to 31 August is 11 days, plus 1 hour. On
  // Monday at 00:30 that day's 01:00 is still ahead, but the following Monday is the one taken.
  const TDateTime debut = EncodeDate(2026, 8, 31);  // a Monday
  struct Cas {
    TDateTime maintenant;
    TDateTime prochaine;
    Int64 delaiMs;
  };
  const Cas cas[] = {
      // Sunday 10:00: the Monday after, 15 hours later.
      {EncodeDate(2026, 9, 6) + 10.0 / 24, EncodeDate(2026, 9, 7), Int64(15) * 3600000},
      // Monday 00:30: the next Monday at 01:00.
      {EncodeDate(2026, 9, 7) + 0.5 / 24, EncodeDate(2026, 9, 14), Int64(7 * 24 * 3600000) + 1800000},
      // Before the first week: week 1's Monday.
      {EncodeDate(2026, 8, 20), EncodeDate(2026, 8, 31), Int64(11 * 24 + 1) * 3600000},
  };
  for (const Cas& c : cas) {
    EXPECT_DOUBLE_EQ(DateProchaineCloture(c.maintenant, debut), c.prochaine);
    // The comparison is exact although 10.0 / 24 has no exact double value, so the delay has to
    // come out as the right whole number of milliseconds.
    EXPECT_EQ(DelaiClotureMs(c.maintenant, debut), c.delaiMs);
  }
}

// A long timer over a fake platform timer.
struct MinuterieEssai {
  TMinuterieLongue m;
  std::vector<Cardinal> tranches;
  bool occupe = false;
  Integer echues = 0;
  // No real timer runs: ArmerTranche notes the length asked for, and a test calls TrancheEcoulee
  // itself to say that this time has passed.
  MinuterieEssai() {
    m.ArmerTranche = [this](Cardinal ms) { tranches.push_back(ms); };
    m.ArreterTranche = [] {};
    m.Occupe = [this] { return occupe; };
    m.Echue = [this] { ++echues; };
  }
};

TEST(MinuterieLongue, ADelayBeyondThePlatformTimerRunsInChunksAndFiresOnce) {
  MinuterieEssai e;
  const Int64 delai = Int64(0xFFFFFFFFLL) * 2 + 5;  // about 99 days
  // Arming starts the first chunk at once. The delay is 8589934595 ms, more than 32 bits can hold,
  // so it is split into two full chunks and the remaining 5 ms; the first two ends of chunk arm
  // the next one and the third fires.
  e.m.Armer(delai);
  e.m.TrancheEcoulee();
  e.m.TrancheEcoulee();
  EXPECT_EQ(e.echues, 0);
  e.m.TrancheEcoulee();
  EXPECT_EQ(e.echues, 1);
  EXPECT_EQ(e.tranches, (std::vector<Cardinal>{0xFFFFFFFFu, 0xFFFFFFFFu, 5u}));
  EXPECT_FALSE(e.m.Armee());
  // A timer that fires after being stopped does nothing.
  e.m.Armer(10);
  e.m.Arreter();
  // A tick already on its way when the timer is stopped can still arrive, so the end of a chunk
  // must check that the timer is armed.
  e.m.TrancheEcoulee();
  EXPECT_EQ(e.echues, 1);
  // A zero or negative delay waits 1 ms.
  e.m.Armer(-3);
  EXPECT_EQ(e.tranches.back(), 1u);
}

TEST(MinuterieLongue, ItWaitsForTheTreatmentUnderWayThenFires) {
  MinuterieEssai e;
  // This one chunk covers the whole delay, so the next tick finds the timer due and only the busy
  // state holds it back.
  e.m.Armer(400);
  e.occupe = true;
  e.m.TrancheEcoulee();
  // Still busy: the wait is armed again after this tick too, and the due event is kept rather than
  // lost.
  e.m.TrancheEcoulee();
  EXPECT_EQ(e.echues, 0);
  EXPECT_EQ(e.tranches.back(), TMinuterieLongue::AttenteOccupe);
  e.occupe = false;
  e.m.TrancheEcoulee();
  EXPECT_EQ(e.echues, 1);
}

TEST(MinuterieLongue, ATreatmentOnTheStackOrACalculationCountsAsBusy) {
  testsupport::HookGuard hooks;
  // The calculation is held at false first, so that the stack alone decides the next three
  // answers.
  hooks.Replace(CalculEnCoursHook, [] { return false; });
  EXPECT_FALSE(TraitementOuCalculEnCours());
  {
    // The object puts the treatment on the stack for as long as it lives; the end of the block
    // takes it off.
    TEmpilementTraitement t(CodeCommandeModification(1));
    EXPECT_TRUE(TraitementOuCalculEnCours());
  }
  EXPECT_FALSE(TraitementOuCalculEnCours());
  // The stack is empty again, so this time the calculation alone makes the answer true.
  hooks.Replace(CalculEnCoursHook, [] { return true; });
  EXPECT_TRUE(TraitementOuCalculEnCours());
  // The stack is shared by the whole process, so it is released here rather than left to later
  // tests.
  LibererPileTraitements();
}

TEST(TitreEcranPrincipal, TheCaptionAndTheApplicationTitle) {
  testsupport::HookGuard hooks;
  // Texts come back as their key in angle brackets, so the expected captions show which key was
  // chosen and do not depend on a language.
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  // With the second and fourth arguments empty, their parts go together with their separators and
  // brackets.
  EXPECT_EQ(TitreFenetrePrincipale("Produit 6", "", false, "", false), "Produit 6");
  EXPECT_EQ(TitreFenetrePrincipale("Produit 6", "SPR", false, "Lycee.SMP", false),
            "Produit 6 - SPR (<EcranSupEnModification>) - [Lycee.SMP]");
  // The third argument picks the consultation text instead of the modification one, and the last
  // adds the modified mark at the end.
  EXPECT_EQ(TitreFenetrePrincipale("Produit 6", "SPR", true, "Lycee.SMP", true),
            "Produit 6 - SPR (<EcranSupEnConsultation>) - [Lycee.SMP] <EcranSupModifie>");
  // The base's name loses its extension; without a base the second argument is used as it is.
  EXPECT_EQ(TitreApplicationPourBase("Lycee.SMP", "Produit"), "Lycee");
  EXPECT_EQ(TitreApplicationPourBase("", "Produit"), "Produit");
}

}  // namespace sup_ecran_principal_test
