/*
 * Holds the main window's rules as plain functions, plus a timer class that reaches its platform
 * timer through callbacks. An activation goes from a path to a pair of keys, then to an object in
 * the display tree, and is either done at once or handed to the caller's queue. The closing delay
 * is computed in milliseconds, which can outgrow one platform timer, and TMinuterieLongue cuts
 * such a delay into chunks.
 */
#include "display/main/SupEcranPrincipal.h"

#include <algorithm>
#include <cmath>

#include "application/ApplicationZV.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "display/ObjetAffichage.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"

// For a container of 1000 by 600 and a selector 80 high, the panel is 984 wide and 600 - 104 = 496
// high, and the selector's top is 496 + 8 + (88 - 80) / 2 = 508. Nothing is clamped: below 104 in
// height the panel's height turns negative.
TDispositionEcranPrincipal CalculerDispositionEcranPrincipal(Integer largeurConteneur, Integer hauteurConteneur,
                                                             Integer hauteurDomaine) {
  TDispositionEcranPrincipal d;
  d.PanneauGauche = MargeBandeauDomaine;
  d.PanneauHaut = 0;
  d.PanneauLargeur = largeurConteneur - 2 * MargeBandeauDomaine;
  d.PanneauHauteur = hauteurConteneur - (HauteurBandeauDomaine + 2 * MargeBandeauDomaine);
  d.DomaineGauche = MargeBandeauDomaine;
  d.DomaineLargeur = d.PanneauLargeur;
  // Integer division toward zero, as the band's centring always was.
  d.DomaineHaut = d.PanneauHaut + d.PanneauHauteur + MargeBandeauDomaine + (HauteurBandeauDomaine - hauteurDomaine) / 2;
  return d;
}

bool ActiverObjetAffichage(TObjetAffichage* objet, const TActivationAffichage& activation) {
  if (!objet || !objet->Activer(true, 0)) return false;
  if (activation.ApresActivation) activation.ApresActivation(objet);
  return true;
}

bool ActiverAffichageGroupe(TGroupeDeTravail* groupe, const std::string& cleOnglet, const std::string& cleAffichage,
                            bool force, bool differe, const TActivationAffichage& activation) {
  if (cleOnglet.empty() || !groupe || !groupe->EnfantsAffichage()) return false;
  TCollectionAffichage* onglets = groupe->EnfantsAffichage();
  if (!force) {
    // Exact comparisons: the current tab and display already show.
    TObjetAffichage* ongletActif = onglets->Actif();
    if (ongletActif && ongletActif->Cle() == cleOnglet) {
      TCollectionAffichage* affichages = ongletActif->EnfantsAffichage();
      TObjetAffichage* affichageActif = affichages ? affichages->Actif() : nullptr;
      // A tab without an active display compares as an empty key. An empty cleAffichage therefore
      // stops here only when the tab shows no display; otherwise the tab itself is activated
      // below.
      if ((affichageActif ? affichageActif->Cle() : std::string()) == cleAffichage) return false;
    }
  }
  TObjetAffichage* cible = onglets->Rechercher(cleOnglet);
  if (cible && !cleAffichage.empty())
    cible = cible->EnfantsAffichage() ? cible->EnfantsAffichage()->Rechercher(cleAffichage) : nullptr;
  // Tested before the deferral too, so an unreachable target is never queued.
  if (!cible || !cible->EstAccessible()) return false;
  if (differe) {
    if (activation.Differer) activation.Differer(cible);
    return false;
  }
  return ActiverObjetAffichage(cible, activation);
}

bool ActiverAffichageParCheminGroupe(TGroupeDeTravail* groupe, const std::string& chemin, bool force, bool differe,
                                     const TActivationAffichage& activation) {
  if (chemin.empty()) return false;
  std::string onglet, affichage;
  DecomposerChemin(chemin, onglet, affichage);
  return ActiverAffichageGroupe(groupe, onglet, affichage, force, differe, activation);
}

TDateTime DateProchaineCloture(TDateTime maintenant, TDateTime premiereDate) {
  // Week 5 gives the first day of week 6; a negative number, for a date before the first week,
  // gives week 1.
  const Integer semaine = TMethodesCalendrier::SemaineDeLaDate(false, maintenant, premiereDate);
  return DateDuJourDeSemaineNumero(1, semaine < 0 ? 1 : semaine + 1, premiereDate);
}

Int64 DelaiClotureMs(TDateTime maintenant, TDateTime premiereDate) {
  // Dates count in days, so 1/24 is one hour. One hour before the date found, the delay is 2/24 of
  // a day, or 7200000 ms; rounding absorbs the error of the floating-point subtraction.
  const double jours = DateProchaineCloture(maintenant, premiereDate) - maintenant + 1.0 / 24.0;
  return Int64(std::llround(jours * 86400000.0));
}

void TMinuterieLongue::Lancer(Cardinal ms) {
  if (ArmerTranche) ArmerTranche(ms);
}

void TMinuterieLongue::Armer(Int64 delaiMs) {
  if (ArreterTranche) ArreterTranche();
  const Int64 delai = std::max<Int64>(delaiMs, 1);
  // 5000000000 ms runs as 4294967295 first, leaving 705032705 in restant_. The state is set before
  // the platform timer starts.
  const Int64 tranche = std::min(delai, TrancheMax);
  restant_ = delai - tranche;
  armee_ = true;
  Lancer(Cardinal(tranche));
}

void TMinuterieLongue::Arreter() {
  if (ArreterTranche) ArreterTranche();
  armee_ = false;
  restant_ = 0;
}

void TMinuterieLongue::TrancheEcoulee() {
  // Stopping first keeps a repeating platform timer from firing again by itself; each further
  // chunk is started explicitly. An event that arrives after Arreter ends at the armee_ test.
  if (ArreterTranche) ArreterTranche();
  if (!armee_) return;
  if (restant_ > 0) {
    const Int64 tranche = std::min(restant_, TrancheMax);
    restant_ -= tranche;
    Lancer(Cardinal(tranche));
    return;
  }
  // Asked only once the whole delay has run. restant_ stays 0, so each further wait of
  // AttenteOccupe comes back to this test.
  if (Occupe && Occupe()) {
    Lancer(AttenteOccupe);
    return;
  }
  // Cleared before the call, so that Echue can call Armer again without its new state being
  // overwritten.
  armee_ = false;
  if (Echue) Echue();
}

THook<bool()> CalculEnCoursHook;

bool TraitementOuCalculEnCours() { return PileTraitements.Nombre > 0 || CalculEnCoursHook(); }

std::string TitreApplicationPourBase(const std::string& nomFichier, const std::string& titreSansBase) {
  if (nomFichier.empty()) return titreSansBase;
  // "BASE.SMP" gives "BASE"; a name of four characters or fewer gives an empty title, and the test
  // keeps the unsigned subtraction from wrapping.
  return nomFichier.size() > 4 ? nomFichier.substr(0, nomFichier.size() - 4) : std::string();
}

std::string TitreFenetrePrincipale(const std::string& produit, const std::string& utilisateur, bool consultation,
                                   const std::string& nomBase, bool modifie) {
  std::string titre = produit;
  if (!utilisateur.empty())
    titre += " - " + utilisateur + " (" +
             TraduireCle(consultation ? "EcranSupEnConsultation" : "EcranSupEnModification") + ")";
  if (!nomBase.empty()) {
    titre += " - [" + nomBase + "]";
    // The modified mark needs a base name: without one, modifie has no effect.
    if (modifie) titre += " " + TraduireCle("EcranSupModifie");
  }
  return titre;
}
