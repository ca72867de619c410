// The course creation dialog's rules without widgets: whether the dialog may
// open over the modifiable weeks, the entered headcount read and shown, the
// creation check (too many sessions, the Create button's state), the
// placement-property boxes as a state machine writing the card's place kind
// and mobility, and the new course weeks shared among a multiple room's
// occurrence entries. Qt-free.
//
//   if (!OuvertureCreationPossible(modifiables, verrouillees)) ...;
//   TBoitesPlacement b; b.CocherMobilesFixe(true, fiche);
//   TVerificationCreation v = VerifierCreationPossible(fiche);
//   Integer n = CalculerEffectifCreation(fiche);   // 0 shown "-"
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The dialog opens only when some modifiable week is not locked.
bool OuvertureCreationPossible(const TypeDomaineHebdomadaire& modifiables, const TypeDomaineHebdomadaire& verrouillees);

// The entered headcount typed in place: blanks removed, an empty text, "-"
// or a text that is not a number read as 0; shown back as "-" for 0
// (TexteEffectifSaisi, SupDialoguesCours.h).
Integer LireEffectifCreation(const std::string& texte);

// The creation check: an alert when mobile sessions outnumber the potential
// weeks; Create enabled without alert when the card has a subject, some
// entry other than the subject and groups carries a resource and weeks,
// and the potential weeks are not empty.
struct TVerificationCreation {
  bool Alerte = false;
  bool CreerActif = false;
  bool operator==(const TVerificationCreation&) const = default;
};
TVerificationCreation VerifierCreationPossible(const DonneesFicheCours& fiche);

// The placement-property boxes: the two radio buttons (fixed or variable
// place), the mobile box of each place kind, the cumulable box and the
// not-placeable box, with the memories that bring a box back when its place
// kind is chosen again or not-placeable is unticked. Each click routine runs
// the routines of the boxes it ticks or unticks (as the skinned check boxes
// notify every change) and writes the card's place kind (0 fixed, 1
// variable, 2 variable with cumulable sessions) and mobility (ModeSeances:
// 0 none, 1 mobile, 2 cumulable), the course weeks and the session count.
struct TBoitesPlacement {
  bool PlaceFixe = true;
  bool MobilesFixe = false, MobilesVariable = false, Cumulables = false, NonPlacable = false;
  bool MobilesFixeActif = true, MobilesVariableActif = false, CumulablesActif = false;
  bool PlacementActif = true;
  bool MemoireMobiles = false, MemoireCumulables = false;
  Integer MemoireSeances = 0;

  void ChoisirPlaceFixe(DonneesFicheCours& fiche);
  void ChoisirPlaceVariable(DonneesFicheCours& fiche);
  void CocherMobilesFixe(bool coche, DonneesFicheCours& fiche);
  void CocherMobilesVariable(bool coche, DonneesFicheCours& fiche);
  void CocherCumulables(bool coche, DonneesFicheCours& fiche);
  // The not-placeable flag is the caller's (it has no place in the card).
  void CocherNonPlacable(bool coche, DonneesFicheCours& fiche);

 private:
  void Mobile(bool coche, Byte place, DonneesFicheCours& fiche);
};

// The creation dialog's controls its rules enable or tick, each named as
// its control.
struct TVueCreationCours {
  TEtatControle GBPlacement, BtnPlaceFixe, BtnPlaceVariable, CheckBoxMobilesFixe, CheckBoxMobilesVariable,
      CheckBoxCumulables, RBUtilisateurGroupe, RBPersonnalise, BtnAccesLimite, LabelSite, ComboBoxSite, BtnAccesSite;
};
// The placement boxes as the boxes hold them: each box ticked as it is and
// enabled when its place kind offers it and the course is placeable; the
// group and its two place buttons enabled with placement (the buttons'
// ticks are the dialog's, PlaceFixe).
void AfficherPlacementCreation(const TBoitesPlacement& boites, TVueCreationCours& v);
// The access choices offered on a protected course only, the access
// button once the personalised choice is taken.
void AfficherProtectionCreation(bool protege, bool personnalise, TVueCreationCours& v);
// The site's label, choice and settings button enabled while the
// establishment uses sites.
void AfficherSiteCreation(bool sitesEnUsage, TVueCreationCours& v);

// New course weeks D added to (or removed from) a multiple room's
// occurrence entries, in order: on addition each occurrence takes the
// weeks of D it lacks and passes on those it already had; on removal the
// occurrences from the last lose the weeks of D they hold, until none are
// left.
void PropagerSemainesOccurrences(const std::vector<TypeDomaineHebdomadaire*>& occurrences,
                                 const TypeDomaineHebdomadaire& semaines, bool ajout);

// The computed headcount of the creation card: over the potential weeks of
// a mobile course (else the course weeks), the largest sum of the
// headcounts of the groups, and of the classes and parts in none of those
// groups, whose entries share weeks; each sum narrows the weeks to those
// its entries share, and the weeks left are taken next. 0 when no entry
// meets the weeks.
Integer CalculerEffectifCreation(const DonneesFicheCours& fiche);

// The headcount left week by week (weeks 1 to 52) on the creation card: the
// entered headcount, else the headcounts of its groups and of the classes
// and parts in none of them, less the capacity of its rooms (a room
// without capacity leaves no room; `salleExclue` left out); never below 0.
// An entry absent in a week counts nothing that week.
std::array<Integer, 52> EffectifsParSemaineCreation(const DonneesFicheCours& fiche, Integer effectifSaisi,
                                                    Cardinal salleExclue);
// The same over the card's courses: each week the highest headcount left
// among them (EffectifsParSemaineCours, `exclue` left out), only the courses
// linked to `exclue` when one is given.
std::array<Integer, 52> EffectifsParSemaineCoursFiche(const DonneesFicheCours& fiche, Cardinal exclue);

// The card's potential weeks given (or taken) the weeks D (nothing for an
// empty D): without mobility the course weeks follow them and the number
// of sessions becomes their count; every resource entry then gets D too, a
// room of several occurrence entries sharing D among them
// (PropagerSemainesOccurrences), any other entry taking D within the
// potential weeks on addition (nothing when that leaves no week) or losing
// it on removal.
void ModifierSemainesCoursCreation(DonneesFicheCours& fiche, const TypeDomaineHebdomadaire& semaines, bool ajout);
// The selected entry's weeks after its row changed from `avant` to
// `apres`: the weeks taken out removed, the weeks put in added.
void ModifierSemainesRessourceCreation(EntreeFicheCours& entree, const TypeDomaineHebdomadaire& avant,
                                       const TypeDomaineHebdomadaire& apres);

// A paint stroke on the creation grid (place = column x places per day +
// row): pressed on a place, the set painted (the card's unavailable or
// wished places) is copied aside and the stroke removes when that place is
// in it, adds otherwise; each move restores the copy and adds (removes)
// every place of the rectangle spanned by the first place and the current
// one; released, the stroke ends.
struct TTraitGrilleCreation {
  bool Peinture = false, Retirer = false;
  Integer Debut = -1, Derniere = -1;
  EnsemblePlaces Copie;

  void Appuyer(EnsemblePlaces& places, Integer place, Integer placesParJour);
  // Whether the set changed (not while no stroke runs, nor on the last place).
  bool Deplacer(EnsemblePlaces& places, Integer place, Integer placesParJour);
  void Relacher();

 private:
  bool premierDeplacement_ = false;
};
