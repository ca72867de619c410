// The main window's rules that need no widget: where the display panel and
// the period selector go, which display an activation reaches, when the
// automatic closing of elapsed weeks fires next, the timers whose delays
// outgrow the platform timer, and the application's title.
//
//   const TDispositionEcranPrincipal d = CalculerDispositionEcranPrincipal(1000, 600, 80);
//   ActiverAffichageGroupe(groupe, "PROFESSEURS", "LISTE", false, false, activation);
//
// Timers whose delay may exceed the platform timer's 2^32 - 1 ms (the automatic
// backup, the closing of elapsed weeks) are TMinuterieLongue: chunks, one
// firing, and a wait while a treatment is on the stack or a calculation runs
// (CalculEnCoursHook).
//
// Here although Qt-free: it looks displays up in the display tree
// (display/ObjetAffichage.cpp).
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

class TGroupeDeTravail;
class TObjetAffichage;

// --- layout -----------------------------------------------------------------------------------

// The bottom band of the main window: 88 pixels high with 8 above and below.
constexpr Integer HauteurBandeauDomaine = 88;
constexpr Integer MargeBandeauDomaine = 8;
// The period selector's height with and without the potential row.
constexpr Integer HauteurDomaineAvecPotentiel = 88;
constexpr Integer HauteurDomaineSansPotentiel = 80;

struct TDispositionEcranPrincipal {
  Integer PanneauGauche = 0, PanneauHaut = 0, PanneauLargeur = 0, PanneauHauteur = 0;
  Integer DomaineGauche = 0, DomaineHaut = 0, DomaineLargeur = 0;
};
// The display panel fills the container less 8 pixels each side and the
// band; the selector, as wide as the panel, is centred in the band.
TDispositionEcranPrincipal CalculerDispositionEcranPrincipal(Integer largeurConteneur, Integer hauteurConteneur,
                                                             Integer hauteurDomaine);

// --- display activation -----------------------------------------------------------------------

// What an activation asks of the main window: queue the target until the
// caller's own event handling is over (then ActiverObjetAffichage), and the
// strip's resynchronisation once an object became active.
struct TActivationAffichage {
  std::function<void(TObjetAffichage* cible)> Differer;
  std::function<void(TObjetAffichage* active)> ApresActivation;
};

// Activates the object with its parents (their activation questions asked
// from the top down; a refusal stops all): true when it became active.
bool ActiverObjetAffichage(TObjetAffichage* objet, const TActivationAffichage& activation);
// The display `cleAffichage` of the tab `cleOnglet` ("" : the tab itself).
// False when the tab key is empty, when the keys are those of the current
// tab and display (unless `force`), when nothing answers the keys or the
// target is not accessible, and when the activation is deferred (it then
// happens later); true only for an activation done at once.
bool ActiverAffichageGroupe(TGroupeDeTravail* groupe, const std::string& cleOnglet, const std::string& cleAffichage,
                            bool force, bool differe, const TActivationAffichage& activation);
// The same from a display path ("PRINCIPAL.ONGLET.AFFICHAGE"); an empty
// path answers false.
bool ActiverAffichageParCheminGroupe(TGroupeDeTravail* groupe, const std::string& chemin, bool force, bool differe,
                                     const TActivationAffichage& activation);

// --- automatic closing ------------------------------------------------------------------------

// Midnight of the Monday that starts the week after today's, weeks counted
// from the base's first date (week 1 when today is before it).
TDateTime DateProchaineCloture(TDateTime maintenant, TDateTime premiereDate);
// Milliseconds from now to one hour past that date (01:00 on that Monday).
Int64 DelaiClotureMs(TDateTime maintenant, TDateTime premiereDate);

// --- long timers ------------------------------------------------------------------------------

// A one-shot timer over the platform's, which counts at most 2^32 - 1 ms at
// a time: a longer delay runs in chunks and fires only once all have run.
// When it runs out while a treatment or a calculation is under way, it
// waits and fires once that is over (it looks again every second).
class TMinuterieLongue {
 public:
  static constexpr Int64 TrancheMax = 0xFFFFFFFFLL;
  static constexpr Cardinal AttenteOccupe = 1000;

  // The platform timer: started for one chunk, stopped.
  std::function<void(Cardinal ms)> ArmerTranche;
  std::function<void()> ArreterTranche;
  // A treatment or a calculation is under way.
  std::function<bool()> Occupe;
  // The whole delay ran out.
  std::function<void()> Echue;

  // Starts for `delaiMs` (at least 1 ms), forgetting any earlier arming.
  void Armer(Int64 delaiMs);
  void Arreter();
  // The platform timer ran out.
  void TrancheEcoulee();
  bool Armee() const { return armee_; }
  // What is left after the chunk under way.
  Int64 Restant() const { return restant_; }

 private:
  void Lancer(Cardinal ms);
  Int64 restant_ = 0;
  bool armee_ = false;
};

// The automatic placement, the arranging pass or the solver runs (their
// windows fill it). Default: no.
extern THook<bool()> CalculEnCoursHook;
// A treatment is on the stack or a calculation runs: what the backup and
// closing timers wait for.
bool TraitementOuCalculEnCours();

// --- title ------------------------------------------------------------------------------------

// The application's title: the base file's name less its last four
// characters (the extension) when there is one, else `titreSansBase`.
std::string TitreApplicationPourBase(const std::string& nomFichier, const std::string& titreSansBase);
// The main window's caption: the product and its version, the connected
// user and his working mode, then the base's name between " - [" and "]"
// followed by the modified mark when it holds unsaved changes.
std::string TitreFenetrePrincipale(const std::string& produit, const std::string& utilisateur, bool consultation,
                                   const std::string& nomBase, bool modifie);
