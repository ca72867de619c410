/*
 * Turns clicks and entries of the course creation dialog into changes of a DonneesFicheCours, and
 * computes from that card which controls are enabled and what headcounts to show. TBoitesPlacement
 * carries the tick boxes and their memories between clicks and writes the place kind, mobility and
 * session count that the check, the week changes and the headcounts then read. Potential weeks
 * lead: without mobility, course weeks and session count are derived from them. The headcount
 * functions read resources and courses from the data layer, while a grid stroke keeps its own
 * state from Appuyer through Deplacer to Relacher.
 */
#include "viewmodel/courses/SupCreationCours.h"

#include <algorithm>
#include <cctype>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupRelationsRessources.h"

namespace {

// A resource that cannot be read counts 0, the same answer as a real headcount of 0; for a room,
// EffectifsParSemaineCreation takes that as a room without capacity.
Integer EffectifDeRessource(Cardinal ressource) {
  TGardeRessourceCours garde;
  return LireRessourceCours(ressource) ? EffectifRessource() : 0;
}

bool DansUnGroupe(const std::vector<Cardinal>& groupes, Cardinal ressource) {
  return std::any_of(groupes.begin(), groupes.end(), [&](Cardinal g) { return SontRessourcesLiees(g, ressource); });
}

bool EstClasseOuPartie(Byte rubrique) { return rubrique >= RF_Classes && rubrique <= RF_PartiesOption; }

}  // namespace

bool OuvertureCreationPossible(const TypeDomaineHebdomadaire& modifiables, const TypeDomaineHebdomadaire& verrouillees) {
  return !modifiables.EstVide() && !(modifiables - verrouillees).EstVide();
}

// Only spaces are dropped, so "1 250" gives 1250, while "-", a sign or a tab makes the whole text
// 0.
Integer LireEffectifCreation(const std::string& texte) {
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  // Nine digits at most keep the sum below within a 32-bit integer: 999999999 fits, whereas ten
  // digits could overflow.
  if (chiffres.empty() || chiffres.size() > 9) return 0;
  Integer n = 0;
  for (char c : chiffres) {
    // std::isdigit is undefined for a negative char, hence the cast for accented characters.
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

TVerificationCreation VerifierCreationPossible(const DonneesFicheCours& fiche) {
  TVerificationCreation v;
  v.Alerte = fiche.ModeSeances == 1 &&
             fiche.NombreSeances > TMethodesDomaine::NombreSemaines(fiche.SemainesPotentielles);
  // Returning here leaves CreerActif false, so an alert also disables creation.
  if (v.Alerte) return v;
  bool matiere = false, ressource = false;
  for (const auto& e : fiche.Entrees) {
    if (e->Ressource == 0) continue;
    // The subject counts whatever its weeks, whereas another entry needs at least one week to
    // count.
    if (e->Rubrique == RF_Matiere)
      matiere = true;
    else if (e->Rubrique != RF_Groupes && !e->Semaines.EstVide())
      ressource = true;
  }
  v.CreerActif = matiere && ressource && !fiche.SemainesPotentielles.EstVide();
  return v;
}

// Swaps the session count with MemoireSeances. With 10 potential weeks and 4 mobile sessions,
// unticking remembers 4 and writes 10, and ticking again brings back 4. The memory starts at 0, so
// a tick writes 0 sessions until an untick or the caller has filled it.
void TBoitesPlacement::Mobile(bool coche, Byte place, DonneesFicheCours& fiche) {
  fiche.PlaceVariable = place;
  if (coche) {
    fiche.ModeSeances = 1;
    fiche.NombreSeances = MemoireSeances;
    fiche.SemainesCours = TypeDomaineHebdomadaire();
  } else {
    fiche.ModeSeances = 0;
    fiche.SemainesCours = fiche.SemainesPotentielles;
    // The count must be remembered before the next line overwrites it with the number of weeks.
    MemoireSeances = fiche.NombreSeances;
    fiche.NombreSeances = TMethodesDomaine::NombreSemaines(fiche.SemainesPotentielles);
  }
}

void TBoitesPlacement::CocherMobilesFixe(bool coche, DonneesFicheCours& fiche) {
  MobilesFixe = coche;
  Mobile(coche, 0, fiche);
}

void TBoitesPlacement::CocherMobilesVariable(bool coche, DonneesFicheCours& fiche) {
  MobilesVariable = coche;
  // Mobile and cumulable exclude each other. The nested call unticks, so it does not call back
  // here, and it stores the session count that Mobile then restores: 4 cumulable sessions become 4
  // mobile ones.
  if (coche && Cumulables) CocherCumulables(false, fiche);
  Mobile(coche, 1, fiche);
}

void TBoitesPlacement::CocherCumulables(bool coche, DonneesFicheCours& fiche) {
  Cumulables = coche;
  if (coche) {
    // Runs before the card is written because the nested untick sets place kind 1 and mobility 0,
    // which the next lines must replace. It also puts the mobile session count in MemoireSeances,
    // read back below.
    if (MobilesVariable) CocherMobilesVariable(false, fiche);
    fiche.PlaceVariable = 2;
    fiche.ModeSeances = 2;
    fiche.NombreSeances = MemoireSeances;
  } else {
    fiche.PlaceVariable = 1;
    fiche.ModeSeances = 0;
    MemoireSeances = fiche.NombreSeances;
    fiche.NombreSeances = TMethodesDomaine::NombreSemaines(fiche.SemainesPotentielles);
  }
}

// Either kind of variable-place mobility becomes the fixed mobile box. From 4 cumulable sessions,
// unticking stores 4, then CocherMobilesFixe writes 4 sessions with mobility 1.
void TBoitesPlacement::ChoisirPlaceFixe(DonneesFicheCours& fiche) {
  PlaceFixe = true;
  // Both memories are taken before the unticks below clear the boxes they copy.
  MemoireCumulables = Cumulables;
  MemoireMobiles = MobilesVariable;
  if (MobilesVariable) CocherMobilesVariable(false, fiche);
  if (Cumulables) CocherCumulables(false, fiche);
  MobilesVariableActif = CumulablesActif = false;
  MobilesFixeActif = true;
  if ((MemoireMobiles || MemoireCumulables) && !MobilesFixe) CocherMobilesFixe(true, fiche);
  // Written last, since the nested routines may have left place kind 1 in the card.
  fiche.PlaceVariable = 0;
  fiche.ModeSeances = MobilesFixe ? 1 : 0;
}

// MemoireMobiles is refreshed from the fixed box, but MemoireCumulables still dates from the last
// time it was stored. A course that was cumulable before its place became fixed thus returns to
// cumulable if the fixed box is still ticked, and to no mobility if it was unticked meanwhile.
void TBoitesPlacement::ChoisirPlaceVariable(DonneesFicheCours& fiche) {
  PlaceFixe = false;
  MemoireMobiles = MobilesFixe;
  if (MobilesFixe) CocherMobilesFixe(false, fiche);
  MobilesFixeActif = false;
  MobilesVariableActif = true;
  if (MemoireMobiles && !MemoireCumulables && !MobilesVariable) CocherMobilesVariable(true, fiche);
  CumulablesActif = true;
  if (MemoireMobiles && MemoireCumulables && !Cumulables) CocherCumulables(true, fiche);
  if (Cumulables) {
    fiche.PlaceVariable = 2;
    fiche.ModeSeances = 2;
  } else {
    fiche.PlaceVariable = 1;
    fiche.ModeSeances = MobilesVariable ? 1 : 0;
  }
}

// Ticking remembers the boxes, then unticks them through their own routines so that the card
// follows; unticking replays the remembered box. MemoireMobiles covers both mobile boxes, and
// PlaceFixe decides which one comes back.
void TBoitesPlacement::CocherNonPlacable(bool coche, DonneesFicheCours& fiche) {
  NonPlacable = coche;
  if (coche) {
    MemoireMobiles = MobilesFixe || MobilesVariable;
    MemoireCumulables = Cumulables;
    if (MobilesFixe) CocherMobilesFixe(false, fiche);
    if (MobilesVariable) CocherMobilesVariable(false, fiche);
    if (Cumulables) CocherCumulables(false, fiche);
    PlacementActif = MobilesFixeActif = MobilesVariableActif = CumulablesActif = false;
    return;
  }
  PlacementActif = true;
  if (PlaceFixe) {
    MobilesFixeActif = true;
    if (MemoireMobiles) CocherMobilesFixe(true, fiche);
  } else {
    MobilesVariableActif = CumulablesActif = true;
    if (MemoireCumulables)
      CocherCumulables(true, fiche);
    else if (MemoireMobiles)
      CocherMobilesVariable(true, fiche);
  }
}

void AfficherPlacementCreation(const TBoitesPlacement& b, TVueCreationCours& v) {
  // Each row holds a reference to a control of the view, so the loop writes into v even though the
  // array is const.
  const struct {
    TEtatControle& Etat;
    bool Coche, Actif;
  } boites[] = {{v.CheckBoxMobilesFixe, b.MobilesFixe, b.MobilesFixeActif},
                {v.CheckBoxMobilesVariable, b.MobilesVariable, b.MobilesVariableActif},
                {v.CheckBoxCumulables, b.Cumulables, b.CumulablesActif}};
  for (const auto& [etat, coche, actif] : boites) {
    etat.Coche = coche;
    etat.Actif = actif && b.PlacementActif;
  }
  for (TEtatControle* c : {&v.BtnPlaceFixe, &v.BtnPlaceVariable, &v.GBPlacement}) c->Actif = b.PlacementActif;
}

void AfficherProtectionCreation(bool protege, bool personnalise, TVueCreationCours& v) {
  v.RBUtilisateurGroupe.Actif = protege;
  v.RBPersonnalise.Actif = protege;
  v.BtnAccesLimite.Actif = protege && personnalise;
}

void AfficherSiteCreation(bool sitesEnUsage, TVueCreationCours& v) {
  for (TEtatControle* c : {&v.LabelSite, &v.ComboBoxSite, &v.BtnAccesSite}) c->Actif = sitesEnUsage;
}

void PropagerSemainesOccurrences(const std::vector<TypeDomaineHebdomadaire*>& occurrences,
                                 const TypeDomaineHebdomadaire& semaines, bool ajout) {
  // Adding {3, 4} when the first occurrence holds {3} gives it 4 and passes 3 to the second; weeks
  // that all occurrences already hold are dropped. Removing {3} when both hold it takes it from
  // the last one only.
  TypeDomaineHebdomadaire reste = semaines;
  if (ajout) {
    for (TypeDomaineHebdomadaire* o : occurrences) {
      if (reste.EstVide()) return;
      // Computed before the addition: afterwards the occurrence would hold all of the remaining
      // weeks and pass them all on.
      const TypeDomaineHebdomadaire passees = reste * *o;
      *o += reste;
      reste = passees;
    }
    return;
  }
  for (auto it = occurrences.rbegin(); it != occurrences.rend() && !reste.EstVide(); ++it) {
    const TypeDomaineHebdomadaire tenues = reste * **it;
    **it -= tenues;
    reste -= tenues;
  }
}

void ModifierSemainesCoursCreation(DonneesFicheCours& fiche, const TypeDomaineHebdomadaire& semaines, bool ajout) {
  if (semaines.EstVide()) return;
  if (ajout)
    fiche.SemainesPotentielles += semaines;
  else
    fiche.SemainesPotentielles -= semaines;
  // A mobile or cumulable course keeps its own session count and course weeks when the potential
  // weeks change.
  if (fiche.ModeSeances == 0) {
    fiche.SemainesCours = fiche.SemainesPotentielles;
    fiche.NombreSeances = TMethodesDomaine::NombreSemaines(fiche.SemainesPotentielles);
  }
  // Must follow the update of the potential weeks; before it, weeks new to the course would be cut
  // out.
  const TypeDomaineHebdomadaire limitees = semaines * fiche.SemainesPotentielles;
  for (std::size_t i = 0; i < fiche.Entrees.size();) {
    EntreeFicheCours& e = *fiche.Entrees[i];
    if (e.Ressource == 0) {
      ++i;
      continue;
    }
    // A room's consecutive occurrence entries share the weeks.
    std::size_t fin = i + 1;
    // Only adjacent entries of the same room form a run. Entries of that room separated by another
    // entry are handled apart, each receiving the weeks in full.
    if (e.Rubrique == RF_Salles)
      while (fin < fiche.Entrees.size() && fiche.Entrees[fin]->Rubrique == RF_Salles &&
             fiche.Entrees[fin]->Ressource == e.Ressource)
        ++fin;
    if (fin - i > 1) {
      std::vector<TypeDomaineHebdomadaire*> occurrences;
      for (std::size_t j = i; j < fin; ++j) occurrences.push_back(&fiche.Entrees[j]->Semaines);
      PropagerSemainesOccurrences(occurrences, semaines, ajout);
    } else if (!ajout) {
      e.Semaines -= semaines;
    } else if (!limitees.EstVide()) {
      e.Semaines += limitees;
    }
    i = fin;
  }
}

// Working by differences keeps the entry's other weeks: from {1, 2, 3} to {2, 3, 4}, week 1 goes
// and week 4 comes, while a week 9 held by the entry stays.
void ModifierSemainesRessourceCreation(EntreeFicheCours& entree, const TypeDomaineHebdomadaire& avant,
                                       const TypeDomaineHebdomadaire& apres) {
  entree.Semaines -= avant - apres;
  entree.Semaines += apres - avant;
}

// Example over weeks 1 to 10: group of 30 in all of them, class of 25 in 1 to 5, class of 20 in 6
// to 10, neither class in the group. The first pass gives 55 and narrows to 1 to 5, the second
// gives 50 over 6 to 10, so the answer is 55.
Integer CalculerEffectifCreation(const DonneesFicheCours& fiche) {
  TypeDomaineHebdomadaire restantes = fiche.ModeSeances != 0 ? fiche.SemainesPotentielles : fiche.SemainesCours;
  Integer meilleur = 0;
  while (!restantes.EstVide()) {
    TypeDomaineHebdomadaire communes = restantes;
    std::vector<Cardinal> groupes;
    Integer somme = 0;
    for (const auto& e : fiche.Entrees) {
      if (e->Ressource == 0 || e->Rubrique < RF_Groupes || e->Rubrique > RF_PartiesOption) continue;
      // Skipping entries that miss the shared weeks keeps `communes` non-empty, so each pass takes
      // weeks out of `restantes` and the loop ends.
      if ((e->Semaines * communes).EstVide()) continue;
      if (e->Rubrique == RF_Groupes) {
        somme += EffectifDeRessource(e->Ressource);
        // A class is compared only with groups met earlier in Entrees, so groups have to come
        // before their classes and parts to avoid counting students twice.
        groupes.push_back(e->Ressource);
      } else if (!DansUnGroupe(groupes, e->Ressource)) {
        somme += EffectifDeRessource(e->Ressource);
      }
      communes = communes * e->Semaines;
    }
    meilleur = std::max(meilleur, somme);
    // No entry met the weeks: they are all taken.
    restantes = restantes - communes;
  }
  return meilleur;
}

std::array<Integer, 52> EffectifsParSemaineCreation(const DonneesFicheCours& fiche, Integer effectifSaisi,
                                                    Cardinal salleExclue) {
  std::array<Integer, 52> effectifs{};
  for (Integer w = 1; w <= 52; ++w) {
    // The sum is kept in 64 bits, as capacities multiplied by room counts could exceed an Integer;
    // it is clamped before being stored.
    Int64 valeur = effectifSaisi;
    std::vector<Cardinal> groupes;
    bool sansCapacite = false;
    for (const auto& e : fiche.Entrees) {
      if (e->Ressource == 0 || e->Rubrique < RF_Groupes || !e->Semaines.Contient(w)) continue;
      if (e->Rubrique == RF_Salles) {
        if (e->Ressource == salleExclue) continue;
        const Integer capacite = EffectifDeRessource(e->Ressource);
        if (capacite == 0) sansCapacite = true;
        // A room entry counts at least once, even with Nombre at 0. With a group of 30, a separate
        // class of 25 and one room of 40, 15 are left.
        valeur -= Int64(capacite) * std::max<Integer>(1, e->Nombre);
      } else if (e->Rubrique == RF_Groupes) {
        if (effectifSaisi == 0) valeur += EffectifDeRessource(e->Ressource);
        groupes.push_back(e->Ressource);
      } else if (EstClasseOuPartie(e->Rubrique) && effectifSaisi == 0 && !DansUnGroupe(groupes, e->Ressource)) {
        valeur += EffectifDeRessource(e->Ressource);
      }
    }
    effectifs[std::size_t(w - 1)] = sansCapacite || valeur < 0 ? 0 : Integer(std::min<Int64>(valeur, 0x7FFFFFFF));
  }
  return effectifs;
}

std::array<Integer, 52> EffectifsParSemaineCoursFiche(const DonneesFicheCours& fiche, Cardinal exclue) {
  std::array<Integer, 52> effectifs{};
  TGardeCours garde;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (Cardinal cours : fiche.Cours) {
    if (exclue != 0 && !RessourceLieeAuCours(exclue, cours, annee, true)) continue;
    // EffectifsParSemaineCours receives no course number, so the course has to be read just before
    // it, after the link test.
    if (!LireCours(cours)) continue;
    TypeDomaineHebdomadaire semaines;
    Integer parSemaine[52] = {};
    EffectifsParSemaineCours(annee, exclue, semaines, parSemaine);
    for (std::size_t i = 0; i < 52; ++i) effectifs[i] = std::max(effectifs[i], parSemaine[i]);
  }
  return effectifs;
}

// Decides for the whole stroke whether it adds or removes, then paints the pressed place through
// Deplacer. premierDeplacement_ lets that first call through although the place already equals
// Derniere.
void TTraitGrilleCreation::Appuyer(EnsemblePlaces& places, Integer place, Integer placesParJour) {
  if (place < 0 || place >= Integer(places.size()) || placesParJour <= 0) return;
  Copie = places;
  Retirer = places.test(std::size_t(place));
  Debut = Derniere = place;
  Peinture = true;
  premierDeplacement_ = true;
  Deplacer(places, place, placesParJour);
}

bool TTraitGrilleCreation::Deplacer(EnsemblePlaces& places, Integer place, Integer placesParJour) {
  if (!Peinture || place < 0 || place >= Integer(places.size()) || placesParJour <= 0) return false;
  if (!premierDeplacement_ && place == Derniere) return false;
  premierDeplacement_ = false;
  Derniere = place;
  // Starting again from the copy gives places their former state when the rectangle shrinks. With
  // 10 places per day, a stroke from 12 to 25 covers columns 1 to 2 and rows 2 to 5, hence places
  // 12 to 15 and 22 to 25.
  places = Copie;
  const Integer c1 = std::min(Debut / placesParJour, place / placesParJour);
  const Integer c2 = std::max(Debut / placesParJour, place / placesParJour);
  const Integer l1 = std::min(Debut % placesParJour, place % placesParJour);
  const Integer l2 = std::max(Debut % placesParJour, place % placesParJour);
  for (Integer c = c1; c <= c2; ++c)
    for (Integer l = l1; l <= l2; ++l) places.set(std::size_t(c * placesParJour + l), !Retirer);
  return true;
}

void TTraitGrilleCreation::Relacher() {
  Peinture = false;
  Copie.reset();
}
