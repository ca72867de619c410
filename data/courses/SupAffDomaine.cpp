// Week changes from the week editors: requests, confirmation texts, the
// presence check, and the in-period flag of courses.
#include "data/courses/SupAffDomaine.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"

// Turns a change made in a row of the week editors into a request, tries it on the selected
// courses, has the user confirm it and applies it; it also works out and stores the in-period flag
// of courses. An edit goes through AvantModificationEditeur, which notes the row's state in
// Edition, then ApresModificationEditeur, which compares and hands a real change to
// TraiterModificationEditeur. Courses are examined through the one buffer returned by C(), so a
// LireCours changes what later calls see. Messages, dialogs and screen refreshes are reached
// through the two service objects below.
TServicesAffDomaine ServicesAffDomaine;
TServicesEditeursSemaines ServicesEditeursSemaines;

namespace {

// Null while there is no course table, so the functions that use it test it first. The buffer
// holds the course read last: a caller that needs its values after another read takes a copy of
// *C().
TypeCours* C() { return TableCours(); }
TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }
// Without base settings no week counts as locked, and without user settings Travail() gives all 52
// weeks, so absent settings restrict nothing.
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}
TypeDomaineHebdomadaire Travail() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Toutes();
}
Byte VerrouillageSouple(bool un) { return ParametresUtilisateur() ? ParametresUtilisateur()->VerrouillageSouple(un) : 0; }
bool Verrouille(Byte etat) { return etat == EC_Verrouille || etat == EC_VerrouilleSouple; }
// Needs a list that is already sorted and leaves it sorted without duplicates; Retirer keeps the
// order, so the two can be mixed on one list.
void InsererTrie(std::vector<Cardinal>& liste, Cardinal n) {
  const auto p = std::lower_bound(liste.begin(), liste.end(), n);
  if (p == liste.end() || *p != n) liste.insert(p, n);
}
void Retirer(std::vector<Cardinal>& liste, Cardinal n) { std::erase(liste, n); }

constexpr Byte NonPlacees = SA_UneNonPlacee | SA_PlusieursNonPlacees;
constexpr Byte Placees = SA_UnePlacee | SA_PlusieursPlacees;

}  // namespace

// Builds the request from the difference between what the editor shows and what the selected
// courses have. On week sets, * is the intersection, + the union and - the difference. A row other
// than the two week rows gives a request without changes.
TypeDemandeModificationSemaines DemandeDepuisEditeur(bool valeurChangee, Integer ligne, const TEditeurSemaines& e,
                                                     const TSemainesFicheEditees& f,
                                                     const TypeDomaineHebdomadaire& travail, bool feriesAutorises) {
  TypeDemandeModificationSemaines r;
  r.FeriesAutorises = feriesAutorises;
  // Weeks the user sees as set for every course: those marked as particular (held by only some
  // courses) are left out, so that they are not added everywhere by accident.
  const TypeDomaineHebdomadaire montrees = e.Relief * (e.Domaine - e.Particulieres);
  if (valeurChangee) {
    r.NouveauNombreSeances = e.Valeur;
  } else if (ligne == LS_Semaines) {
    if (e.RemplaceParPeriode) {
      // Replacement ignores the weeks the courses had: with 5..8 shown, 5..8 are added and 1..4
      // and 9..52 removed.
      r.SemainesAAjouter = montrees;
      r.SemainesARetirer = montrees.EstVide() ? Toutes() : Toutes() - montrees;
      r.Remplacer = true;
    } else {
      // Only real differences are requested. With courses on 1..10 of which 9..10 partial, a full
      // relief, a domain of 3..12 and 9..10 particular: shown 3..8 and 11..12, added 11..12,
      // removed 1..2. Weeks 9..10 stay as each course has them.
      r.SemainesAAjouter = montrees - (f.Semaines - f.SemainesPartielles);
      r.SemainesARetirer = (e.Relief - e.Domaine) * f.Semaines;
    }
    r.Restreinte = true;
    r.SemainesRestriction = travail;
  } else if (ligne == LS_SemainesPotentielles) {
    r.PotentiellesAAjouter = montrees - (f.Potentielles - f.PotentiellesPartielles);
    r.PotentiellesARetirer = (e.Relief - e.Domaine) * f.Potentielles;
  }
  return r;
}

// Tries the request on each course and files the course under AModifier or Refuses. It may also
// change the request itself, through EtatsVerrouillesRefuses, and the caller goes on with that
// value.
void TrierCoursSelonEssai(const std::vector<Cardinal>& cours, TypeDemandeModificationSemaines& demande,
                          TypeListesModificationSemaines& listes, std::vector<Cardinal>& problemes) {
  if (!C()) return;
  TGardeCours garde;
  std::vector<Cardinal> retenus;
  for (Cardinal c : cours) {
    if (!LireCours(c)) continue;
    // A child whose parent is also selected is dropped, so the family is handled once, through the
    // parent.
    if (C()->Genre == GC_Fils) {
      const Cardinal pere = CoursPere();
      if (pere != c && std::find(cours.begin(), cours.end(), pere) != cours.end()) continue;
    }
    retenus.push_back(c);
  }
  // Counted after the children are dropped: a parent selected with its children still counts as a
  // single course.
  if (retenus.size() == 1) demande.EtatsVerrouillesRefuses = VerrouillageSouple(true);
  for (Cardinal c : retenus) {
    if (!LireCours(c)) continue;
    // A fresh copy for each course, so that nothing the trial writes into it reaches the next one.
    TypeDemandeModificationSemaines essai = demande;
    switch (EssayerModificationSemaines(essai, false)) {
      case VE_Applicable:
      case VE_SansEffet: InsererTrie(listes.AModifier, c); break;
      case VE_Refuse: InsererTrie(listes.Refuses, c); break;
      case VE_Probleme:
        // A problem course goes into both lists: problemes decides whether a dialog is needed,
        // while AModifier still holds every course that was not refused.
        InsererTrie(listes.AModifier, c);
        InsererTrie(problemes, c);
        break;
    }
  }
}

std::string TexteConfirmationSemaines(Byte d, bool remplacer, bool avecPlace) {
  std::string texte;
  // Bullets appear only when both kinds of sessions are announced, for example SA_UneNonPlacee
  // with SA_PlusieursPlacees; a single kind follows the introduction on the same line.
  const bool liste = (d & NonPlacees) && (d & Placees);
  const std::string puce = liste ? "   - " : "";
  if (d != 0) {
    texte += TraduireCle(remplacer ? "SupAffDomaineZendrovaliqueVaRemplacer" : "SupAffDomaineZendrovaliqueVa");
    texte += liste ? "\r\n" : " ";
  }
  if (d & SA_UneNonPlacee)
    texte += puce +
             TraduireCle(remplacer ? "SupAffDomaineCreantUneSeanceNonPlacee" : "SupAffDomaineAjouterUneSeanceNonPlacee") +
             "\r\n";
  else if (d & SA_PlusieursNonPlacees)
    texte += puce +
             TraduireCle(remplacer ? "SupAffDomaineCreantDesSeancesNonPlacees" : "SupAffDomaineAjouterDesSeancesNonPlacees") +
             "\r\n";
  if (d & Placees) {
    if (d & SA_UnePlacee)
      texte += puce + TraduireCle(remplacer ? "SupAffDomainePlacantUneSeance" : "SupAffDomainePlacerUneSeanceSupplementaire");
    else
      texte += puce +
               TraduireCle(remplacer ? "SupAffDomainePlacantDesSeances" : "SupAffDomainePlacerPlusieursSeancesSupplementaires");
    if (avecPlace) texte += " " + TraduireCle("SupAffDomaineALaPlaceDiagnostiquee");
    texte += ".\r\n";
  }
  if (d & SA_UneFeriee)
    texte += TraduireCle("SupAffDomaineUneSeanceSurJourFerie") + "\r\n";
  else if (d & SA_PlusieursFeriees)
    texte += TraduireCle("SupAffDomaineCertainesSeancesSurJourFerie") + "\r\n";
  texte += TraduireCle("SupConstConfirmez-vous_cette_modification_?6");
  return texte;
}

// Moves the courses that may not be changed from AModifier to Refuses, gathers what the change
// would cause on the others and asks one question for all. The lists are therefore modified even
// when the user answers no.
bool ConfirmerModificationSemaines(const TypeDemandeModificationSemaines& r, TypeListesModificationSemaines& listes) {
  if (listes.AModifier.empty()) {
    ServicesAffDomaine.Information(TraduireCle("SupAffDomaineAucunCoursAModifier"));
    return false;
  }
  if (!C()) return false;
  Byte drapeaux = 0;
  {
    // The guard lives only in this block, so it is released before a message or the question is
    // shown.
    TGardeCours garde;
    // The loop runs over a copy because refuser removes elements from AModifier, which would
    // invalidate the iteration.
    const std::vector<Cardinal> copie = listes.AModifier;
    const TypeDomaineHebdomadaire modifiables =
        ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Toutes();
    for (Cardinal n : copie) {
      if (!LireCours(n)) continue;
      const TypeCours c = *C();
      auto refuser = [&] {
        Retirer(listes.AModifier, n);
        InsererTrie(listes.Refuses, n);
      };
      // AccesAuCoursProtege judges the current course, so it relies on the LireCours above.
      if (AccesAuCoursProtege() || (Verrouille(c.Etat) && EtatDansEnsemble(c.Etat, r.EtatsVerrouillesRefuses))) {
        refuser();
        continue;
      }
      Byte f = 0;
      if (!r.SemainesAAjouter.EstVide()) {
        // Resource access matters only when weeks are added, and only on the course's modifiable
        // weeks; an administrator of the base is exempt.
        if (CoursAvecRessourceInaccessible(c.Semaines * modifiables) && !EstAdministrateurBaseCourante()) {
          refuser();
          continue;
        }
        // A placed course is judged at the requested place if the request has one, else at its
        // own; an unplaced course has no definite place.
        const Cardinal place =
            EtatPlace(c.Etat) ? (r.AUnePlace() ? r.PlaceNouvellesSeances : c.Place) : PlaceIndefinie();
        // Weeks to evaluate. Normally only the new ones: with the course on 1..10, adding 9..12
        // and removing 1..2 leaves 3..10, so 11..12 are evaluated. In a replacement it is the
        // whole final set, as the kept sessions are evaluated too.
        const TypeDomaineHebdomadaire semaines =
            r.Remplacer ? (c.Semaines + r.SemainesAAjouter) - r.SemainesARetirer
                        : r.SemainesAAjouter - (c.Semaines - r.SemainesARetirer);
        f = EvaluerSeancesAjoutees(place, semaines, r.FeriesAutorises);
      }
      // Extra sessions of a placed course start unplaced: going from 4 to 5 announces one, from 4
      // to 6 several.
      if (EtatPlace(c.Etat) && r.NouveauNombreSeances > 0 && Cardinal(r.NouveauNombreSeances) != c.NombreSeances)
        f = Cardinal(r.NouveauNombreSeances) == c.NombreSeances + 1 ? SA_UneNonPlacee : SA_PlusieursNonPlacees;
      // Every course concerned counts, not the last one only.
      drapeaux |= f;
    }
  }
  if (listes.AModifier.empty()) {
    ServicesAffDomaine.Information(TraduireCle("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies"));
    return false;
  }
  return ServicesAffDomaine.Question(TexteConfirmationSemaines(drapeaux, r.Remplacer, r.AUnePlace()));
}

// Carries an editor change from request to data. A problem on several courses or on a parent ends
// in an offer to extract them; on one simple course the period dialog replaces the request. Then
// come deletion, or the cumulable step followed by confirmation and the change. Returns false when
// nothing was done.
bool ModifierSemainesDepuisEditeur(bool valeurChangee, Integer ligne, const TEditeurSemaines& editeur,
                                   const TSemainesFicheEditees& fiche, const std::vector<Cardinal>& cours) {
  if (!C() || ModeTravail == ModeConsultation || !DroitModifierCours()) {
    ServicesAffDomaine.Information(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"));
    return false;
  }
  if (!valeurChangee && ligne != LS_Semaines && ligne != LS_SemainesPotentielles) return false;
  const bool feries = ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().PlacementJoursFeries;
  TypeDemandeModificationSemaines r = DemandeDepuisEditeur(valeurChangee, ligne, editeur, fiche, Travail(), feries);
  TypeListesModificationSemaines listes;
  std::vector<Cardinal> problemes;
  TrierCoursSelonEssai(cours, r, listes, problemes);
  bool supprimer = false, cumulable = false;
  if (!problemes.empty()) {
    // A lone selected parent is treated like a selection of several courses, since its change
    // concerns a family.
    bool pere = false;
    for (Cardinal c : cours) {
      TypeCours x{};
      if (XiCopierFiche(C(), c, &x) && x.Genre == GC_Pere) pere = true;
    }
    if (cours.size() > 1 || pere) {
      // The user may extract the courses that pose a problem; nothing changes.
      if (ServicesAffDomaine.ProposerExtraction(TraduireCle("SupAffDomaineUnCoursPoseProbleme")))
        ServicesAffDomaine.ExtraireCoursListe(problemes);
      return false;
    }
    // One course: the period dialog settles it.
    TGardeCours garde;
    if (!LireCours(problemes.front())) return false;
    const TypeCours c = *C();
    TSaisiePeriode saisie;
    // Mode 2 edits the potential weeks and the number of sessions, mode 3 the weeks themselves;
    // the same test later decides which fields of the new request are filled.
    saisie.Mode = (valeurChangee || ligne == LS_SemainesPotentielles) ? 2 : 3;
    saisie.Semaines = saisie.Mode == 2 ? c.SemainesPotentielles : c.Semaines;
    saisie.NombreSeances = r.NouveauNombreSeances > 0 ? r.NouveauNombreSeances : Integer(c.NombreSeances);
    saisie.CoursPlace = EtatPlace(c.Etat);
    saisie.SeancesCours = Integer(c.NombreSeances);
    saisie.ValeurDonnee = r.NouveauNombreSeances > 0;
    // The diagnosis needs a definite place, so it is skipped for an unplaced course. It covers
    // only the weeks that are not locked.
    if (EtatPlace(c.Etat) && c.Place < PlaceIndefinie() && ParametresBase()) {
      const TypeDomaineHebdomadaire libres = Toutes() - Verrouillees();
      saisie.Feriees = DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(c.Place)), libres, PremiereDateBase());
      saisie.Refusees = ServicesDomaine.SemainesRefuseesPlace(c.Place, libres, false);
      saisie.Premieres = ServicesDomaine.PremieresSemainesPlace(c.Place, libres);
      saisie.AvecDiagnostic =
          !saisie.Feriees.EstVide() || !saisie.Refusees.EstVide() || !saisie.Premieres.EstVide();
    }
    if (!ServicesAffDomaine.SaisirPeriode(saisie)) return false;
    const TypeDomaineHebdomadaire relief = editeur.Relief;
    TypeDemandeModificationSemaines q;
    q.FeriesAutorises = r.FeriesAutorises;
    q.Restreinte = r.Restreinte;
    q.SemainesRestriction = r.SemainesRestriction;
    // The dialog's answer is compared with the course and cut to the editor's relief. In mode 3,
    // with relief 1..26, the course on 1..10 and 3..30 entered, 11..26 are added and 1..2 removed;
    // 27..30 are ignored.
    if (saisie.Mode == 2) {
      q.PotentiellesAAjouter = relief * (saisie.Semaines - c.SemainesPotentielles);
      q.PotentiellesARetirer = relief * (c.SemainesPotentielles - saisie.Semaines);
      q.NouveauNombreSeances = saisie.NombreSeances;
    } else {
      q.SemainesAAjouter = relief * (saisie.Semaines - c.Semaines);
      q.SemainesARetirer = relief * (c.Semaines - saisie.Semaines);
    }
    supprimer = saisie.Supprimer;
    cumulable = saisie.RendreCumulable;
    // Zero or the course's present number both mean an unchanged number; it is then set to 0 below
    // so that it does not count as a change.
    const bool memeNombre = q.NouveauNombreSeances <= 0 || Cardinal(q.NouveauNombreSeances) == c.NombreSeances;
    if (q.PotentiellesAAjouter.EstVide() && q.PotentiellesARetirer.EstVide() && q.SemainesAAjouter.EstVide() &&
        q.SemainesARetirer.EstVide() && memeNombre && !cumulable && !supprimer)
      return false;
    if (memeNombre) q.NouveauNombreSeances = 0;
    // The request is replaced as a whole, which drops the EtatsVerrouillesRefuses set by the
    // trial; it is set again before the confirmation.
    r = q;
    listes = {};
    listes.AModifier = {problemes.front()};
  }
  // Deletion ends the operation here: no week change and no confirmation text follow.
  if (supprimer) {
    TGardeCours garde;
    const bool fait = LireCours(listes.AModifier.front()) &&
                      SupprimerCoursSurSemaines(Toutes() - Verrouillees(), false, VerrouillageSouple(true));
    SignalerModificationDonnees();
    return fait;
  }
  if (cumulable) {
    // One head per family: the sorted insertion keeps a parent once even if several of its
    // children are selected.
    std::vector<Cardinal> tetes;
    TGardeCours garde;
    for (Cardinal c : cours)
      if (LireCours(c)) InsererTrie(tetes, CoursPere());
    ServicesAffDomaine.RendreCumulables(tetes);
  }
  // With no week or number to change, the result tells whether the cumulable step was done.
  if (!r.ChangeQuelqueChose()) return cumulable;
  if (listes.AModifier.size() + listes.Refuses.size() == 1) r.EtatsVerrouillesRefuses = VerrouillageSouple(true);
  if (!ConfirmerModificationSemaines(r, listes)) return false;
  ModifierSemainesCours(r, listes, true);
  SignalerModificationDonnees();
  return !listes.AModifier.empty();
}

// Drops the courses on which the user lacks the right to add or remove the resource, then asks for
// confirmation, with a warning if the resource is not free. The resource concerned is the current
// record of Ressources(), so the caller must have read it first.
bool VerifierDemandePresence(const TypeDemandePresenceRessource& z, TypeListesModificationSemaines& listes) {
  if (!C() || !Ressources()) return false;
  bool avertir = false;
  {
    TGardeCours garde;
    const Cardinal ressource = XiNumeroCourant(Ressources());
    const std::vector<Cardinal> copie = listes.AModifier;
    for (Cardinal n : copie) {
      if (!LireCours(n)) continue;
      if ((!z.SemainesPresence.EstVide() && !DroitAjouterRessourceAuCours()) ||
          (!z.SemainesAbsence.EstVide() && !DroitRetirerRessourceDuCours())) {
        Retirer(listes.AModifier, n);
        InsererTrie(listes.Refuses, n);
        continue;
      }
      TypeDomaineHebdomadaire lien;
      bool lie = false;
      // A course may hold several links to the resource; their weeks are united before the
      // comparison.
      ParcourirRelationsRessourceCours(ressource, n, [&] {
        lie = true;
        lien += TableRelationsCours()->Semaines;
        return false;
      });
      const TypeDomaineHebdomadaire placees = EtatPlace(C()->Etat) ? C()->Semaines : TypeDomaineHebdomadaire();
      // Warns when a linked course has placed weeks that the request adds to its link and the
      // resource is not free on all the requested weeks. Placed on 1..10, presence asked on 8..12
      // and linked on 1..8: weeks 9..10 are new. The loop goes on after a warning, as the
      // remaining courses must still pass the rights check.
      if (lie && !((placees * z.SemainesPresence) - lien).EstVide() &&
          !z.SemainesPresence.InclusDans(SemainesLibresRessourceCours(true, z.SemainesPresence, 0)))
        avertir = true;
    }
  }
  if (listes.AModifier.empty()) {
    ServicesAffDomaine.Information(TraduireCle("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies"));
    return false;
  }
  const std::string texte = avertir ? TraduireCle("SupConstLa_ressource_nest_pas_disponible_pendan6") + "\r\n" +
                                          TraduireCle("SupConstVoulez-vous_laffecter_lorsquelle_est_d6")
                                    : TraduireCle("SupConstConfirmez-vous_cette_modification_?6");
  return ServicesAffDomaine.Question(texte);
}

// Applies to the resource of one entry of the course sheet the weeks set in its editor. An empty
// domain goes through the period dialog, whose weeks then take the place of the editor's.
bool ModifierPresenceDepuisFicheCours(const TEditeurSemaines& e, const EntreeFicheCours& entree,
                                      const DonneesFicheCours& fiche) {
  if (!C() || !Ressources() || ModeTravail == ModeConsultation || !DroitModifierCours()) {
    ServicesAffDomaine.Information(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"));
    return false;
  }
  const TypeDomaineHebdomadaire une = entree.Semaines;                       // in some courses
  const TypeDomaineHebdomadaire toutes = entree.Semaines - entree.SemainesPartielles;  // in all
  TypeDomaineHebdomadaire domaine = e.Domaine;
  if (domaine.EstVide()) {
    // The resource would leave every week: the period dialog settles it for
    // one course.
    if (fiche.Cours.size() != 1) {
      ServicesAffDomaine.Information(TraduireCle("SupAffDomaineUnCoursPoseProbleme"));
      return false;
    }
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    if (!LireCours(fiche.Cours.front())) return false;
    const TypeCours c = *C();
    TSaisiePeriode saisie;
    saisie.Mode = 4;
    saisie.Ressource = entree.Ressource;
    saisie.Semaines = entree.Semaines;
    if (EtatPlace(c.Etat) && c.Place < PlaceIndefinie() && ParametresBase()) {
      const TypeDomaineHebdomadaire libres = Toutes() - Verrouillees();
      saisie.Feriees = DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(c.Place)), libres, PremiereDateBase());
      ServicesDomaine.SemainesDiagnostiqueesRessource(c.Place, entree.Ressource, entree.Lien, libres, saisie.Refusees,
                                                      saisie.Premieres);
      saisie.AvecDiagnostic =
          !saisie.Feriees.EstVide() || !saisie.Refusees.EstVide() || !saisie.Premieres.EstVide();
    }
    // RessourceRetirableDuCours has no resource parameter, so the resource is read first; if the
    // read fails the field keeps its default.
    if (LireRessourceCours(entree.Ressource)) {
      const TypeDomaineHebdomadaire modifiables =
          ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Toutes();
      saisie.RessourceRetirable = RessourceRetirableDuCours(modifiables);
    }
    if (!ServicesAffDomaine.SaisirPeriode(saisie)) return false;
    domaine = saisie.Semaines;
  }
  TypeDemandePresenceRessource z;
  // With a full relief, a domain of 3..12, the resource on 1..10 in all the courses and week 1
  // locked, presence is 3..12 and absence is week 2. Locked weeks are taken out of both sets.
  z.SemainesPresence = ((e.Relief * (domaine - e.Particulieres)) - (une - toutes)) - Verrouillees();
  z.SemainesAbsence = ((e.Relief - domaine) * une) - Verrouillees();
  if (z.SemainesPresence.EstVide() && z.SemainesAbsence.EstVide()) return false;
  z.AccepterPartiellement = true;
  // VerifierDemandePresence takes the resource from the current record, so this read must come
  // before it.
  TGardeRessourceCours garde;
  if (!LireRessourceCours(entree.Ressource)) return false;
  TypeListesModificationSemaines listes;
  listes.AModifier = fiche.Cours;
  if (!VerifierDemandePresence(z, listes)) return false;
  ModifierPresenceRessourceCours(z, listes.AModifier, true);
  SignalerModificationDonnees();
  // Confirmation alone is not success: the result depends on the count of courses touched held in
  // the request after the change.
  return z.CoursTouches != 0;
}

// The first case that applies wins: several courses selected, then an unplaced course, then the
// minimum, with a wording of its own for 1.
std::string TexteNombreSeancesHorsLimites(Integer nombreSelectionnes, bool coursNonPlace, Integer minimum) {
  if (nombreSelectionnes > 1) return TraduireCle("SupAffDomaineUnCoursPoseProbleme");
  if (coursNonPlace) return TraduireCle("SupConstLe_nombre_de_séances_doit_être_stricteme9");
  if (minimum == 1) return TraduireCle("SupAffDomaineNbSeanceEntre") + " " + TraduireCle("SupAffDomainePasvaleurInferieure");
  return TraduireCleFormat("SupAffDomaineNbSeancesEntre", {minimum}) + " " + TraduireCle("SupAffDomainePasvaleurInferieure");
}

// --- following the edits ---------------------------------------------------------------------------

namespace {

// The edit in progress.
struct TEditionEnCours {
  Integer Ligne = 0;
  TypeDomaineHebdomadaire Semaines;
  bool ParticulieresAvant = false;
  Integer Valeur = 0;
  bool HorsLimites = false;
};
// Shared by the functions below: filled before an edit, completed by
// SignalerNombreSeancesHorsLimites, and emptied when the edit is closed.
TEditionEnCours Edition;
std::vector<Integer> Positions = NumeroterEditeursSemaines(false);

// Goes from a row number (0 to 4) to its displayed position, then to the row with that key. Null
// for a hidden row or one absent from the list. The pointer refers into the caller's vector and is
// valid only as long as that vector is unchanged.
const TLigneDomaine* LigneDeNumero(const std::vector<TLigneDomaine>& lignes, Integer numero) {
  if (numero < 0 || numero > 4) return nullptr;
  const Integer position = Positions[std::size_t(numero)];
  for (const TLigneDomaine& l : lignes)
    if (position >= 0 && l.Cle == position) return &l;
  return nullptr;
}

TSemainesFicheEditees SemainesDeLaFiche(const DonneesFicheCours& k) {
  TSemainesFicheEditees f;
  f.Semaines = k.SemainesCours;
  f.SemainesPartielles = k.SemainesCoursPartielles;
  f.Potentielles = k.SemainesPotentielles;
  f.PotentiellesPartielles = k.SemainesPotentiellesPartielles;
  return f;
}

}  // namespace

// To be called when the potential weeks row is shown or hidden; otherwise the keys are matched
// with the wrong rows.
void NumeroterLignesDomaine(bool ligne2) { Positions = NumeroterEditeursSemaines(ligne2); }

// Takes the state that ApresModificationEditeur compares with, so it must run before the editor
// changes. An unknown key leaves Ligne at -1, and the later call then does nothing.
void AvantModificationEditeur(const std::vector<TLigneDomaine>& lignes, Integer cle) {
  Edition = {};
  Edition.Ligne = -1;
  for (Integer n = 4; n >= 0; --n)
    if (Positions[std::size_t(n)] == cle) {
      Edition.Ligne = n;
      break;
    }
  const TLigneDomaine* l = LigneDeNumero(lignes, Edition.Ligne);
  if (!l) return;
  Edition.Semaines = l->Editeur.Domaine;
  Edition.ParticulieresAvant = !l->Editeur.Particulieres.EstVide();
  if (l->EditionValeur) Edition.Valeur = l->Editeur.Valeur;
}

// Closes the edit and returns whether a change was carried out. Edition is copied and emptied
// first, so its values cannot serve for a second call.
bool ApresModificationEditeur(const std::vector<TLigneDomaine>& lignes) {
  const TEditionEnCours e = Edition;
  Edition = {};
  if (e.HorsLimites) return false;
  const TLigneDomaine* l = LigneDeNumero(lignes, e.Ligne);
  if (!l) return false;
  // A changed value takes precedence over the weeks of the same row. If the potential weeks row is
  // hidden, the edited row stands in for it.
  if (l->EditionValeur && l->Editeur.Valeur != e.Valeur) {
    const TLigneDomaine* semaines = LigneDeNumero(lignes, LS_SemainesPotentielles);
    return TraiterModificationEditeur(true, e.Ligne, *l, semaines ? *semaines : *l);
  }
  // With particular weeks present before the edit, an identical domain is still handled, because
  // confirming it can settle the weeks that only some courses had.
  if (l->EditionDomaine && (e.ParticulieresAvant || !(l->Editeur.Domaine == e.Semaines)))
    return TraiterModificationEditeur(false, e.Ligne, *l, *l);
  return false;
}

// The mark makes the next ApresModificationEditeur drop the entry. It must be set after
// AvantModificationEditeur, which clears it.
void SignalerNombreSeancesHorsLimites(Integer nombreSelectionnes, bool coursNonPlace, Integer minimum) {
  ServicesAffDomaine.Information(TexteNombreSeancesHorsLimites(nombreSelectionnes, coursNonPlace, minimum));
  Edition.HorsLimites = true;
}

// Sends the change to the function for its row and refreshes the display. A changed value always
// goes to the courses, whatever the row; without a current sheet, the course and resource changes
// fail.
bool TraiterModificationEditeur(bool valeurChangee, Integer ligne, const TLigneDomaine& editee,
                                const TLigneDomaine& semaines) {
  (void)semaines;  // the period dialog that reads it belongs to the screens
  if (!valeurChangee && ligne == 0) return true;
  DonneesFicheCours* k = FicheCoursCourante();
  bool fait = true;
  if (valeurChangee || ligne == LS_Semaines || ligne == LS_SemainesPotentielles) {
    fait = k && ModifierSemainesDepuisEditeur(valeurChangee, ligne, editee.Editeur, SemainesDeLaFiche(*k), k->Cours);
  } else if (ligne == LS_PeriodeTravail) {
    fait = ChangerPeriodeTravail(editee.Editeur.Domaine);
  } else if (ligne == LS_Ressource) {
    EntreeFicheCours* e = k ? NiemeElementListe(ServicesEditeursSemaines.PositionRessourceCourante(), *k) : nullptr;
    fait = e && e->Ressource != 0 && ModifierPresenceDepuisFicheCours(editee.Editeur, *e, *k);
  }
  if (fait && ligne == LS_PeriodeTravail && !valeurChangee) {
    // After a refused change a visible sheet is still rebuilt, so the editor shows the data again
    // rather than the rejected entry. A new working period has its own refresh.
    ServicesEditeursSemaines.RafraichirApresPeriode();
  } else if (fait || ServicesEditeursSemaines.FicheCoursVisible()) {
    if (k) ReconstruireFicheCours(*k);
    ServicesEditeursSemaines.RafraichirAffichageCourant();
  }
  Edition.Ligne = 0;
  return fait;
}

// --- in-period flag -----------------------------------------------------------------------------

namespace {

// The value from the course's own weeks: an unplaced course, or a parent
// with a child not placeable, by its potential weeks; a placed one by its
// weeks when it has some.
bool ValeurPropreDansPeriode(const TypeCours& c, bool avecFilsNonPlacable) {
  if (c.SemainesPotentielles.EstVide()) return true;
  const TypeDomaineHebdomadaire travail = Travail();
  // With potential weeks 1..20, weeks 5..6 and a working period of 10..20, an unplaced course is
  // in the period and a placed one is not. A placed course without weeks counts as in the period.
  if (!EtatPlace(c.Etat) || avecFilsNonPlacable) return !(c.SemainesPotentielles * travail).EstVide();
  if (!c.Semaines.EstVide()) return !(c.Semaines * travail).EstVide();
  return true;
}

}  // namespace

// Evaluates the current course without storing the result; AffecterCoursDansPeriode does that.
// With no current course or no potential weeks, the answer is true.
bool EvaluerCoursDansPeriodeUtilisateur() {
  if (!C() || CoursCourant() == 0) return true;
  // The copy serves to put the buffer back after the family calls below, so the caller finds its
  // course and values unchanged.
  const TypeCours c = *C();
  if (c.SemainesPotentielles.EstVide()) return true;
  if (c.Genre == GC_Fils && ServicesAffDomaine.FilsPlacesHorsFiltre()) {
    const Cardinal pere = CoursPere();
    *C() = c;
    TypeCours p{};
    // The parent's stored flag is used, not recomputed, so the parent must be brought up to date
    // before its children.
    if (pere != 0 && pere != CoursCourant() && XiCopierFiche(C(), pere, &p)) return p.DansPeriode != 0;
    // The parent out of reach (links not read yet): the child's own value.
  }
  bool avecFilsNonPlacable = false;
  if (c.Genre == GC_Pere) {
    avecFilsNonPlacable = CoursPereAvecFilsNonPlacable();
    *C() = c;
  }
  return ValeurPropreDansPeriode(c, avecFilsNonPlacable);
}

// The family rules apply only if the argument is the buffer itself, checked by address; a mere
// copy of the current course is judged on its own values.
bool EvaluerCoursDansPeriode(const TypeCours& cours, bool enregistre) {
  if (enregistre && C() && &cours == C()) return EvaluerCoursDansPeriodeUtilisateur();
  // A record being read: no family is reachable yet.
  return ValeurPropreDansPeriode(cours, false);
}

// Stores the given flag in the current course, or works it out from its weeks when none is given.
// On that second path an empty set gives false, whereas ValeurPropreDansPeriode answers true for
// it.
void AffecterCoursDansPeriode(std::optional<bool> valeur) {
  if (!C() || CoursCourant() == 0) return;
  TypeCours& c = *C();
  bool v;
  if (valeur) {
    v = *valeur;
  } else {
    const TypeDomaineHebdomadaire s =
        (c.Genre == GC_Pere || !EtatPlace(c.Etat)) ? c.SemainesPotentielles : c.Semaines;
    v = !(s * Travail()).EstVide();
  }
  // An unchanged flag is not written, which avoids a needless record update when whole families
  // are recomputed.
  if ((c.DansPeriode != 0) == v) return;
  c.DansPeriode = v ? 1 : 0;
  ModifierCoursCourant();
}

// Can be called on any member of the family: it moves to the parent, updates it, then its
// children. This order matters because a child may take over the parent's flag.
void RecalculerCoursDansPeriodeFamille() {
  if (!C() || CoursCourant() == 0) return;
  TGardeCours garde;
  if (C()->Genre == GC_Fils) AllerAuCoursPere();
  AffecterCoursDansPeriode(EvaluerCoursDansPeriodeUtilisateur());
  if (C()->Genre != GC_Pere) return;
  // Kept in a variable because the reads in the loop replace the parent in the buffer.
  const bool valeur = C()->DansPeriode != 0;
  const bool suivre = ServicesAffDomaine.FilsPlacesHorsFiltre();
  for (Cardinal f : CoursFils())
    if (LireCours(f)) AffecterCoursDansPeriode(suivre ? std::optional<bool>(valeur) : std::optional<bool>(EvaluerCoursDansPeriodeUtilisateur()));
}

// One week that is both unlocked and modifiable is enough: for 1..4 with 1..3 locked, week 4 gives
// true if it is modifiable. An empty set gives false.
bool SemainesModifiables(const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire modifiables =
      ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Toutes();
  return !((semaines - Verrouillees()) * modifiables).EstVide();
}

// Index is the row number, value its position on screen, -1 when hidden. Hiding the potential
// weeks row moves the later ones up: if it were row 2, the result would be 0, 1, -1, 2, 3.
std::vector<Integer> NumeroterEditeursSemaines(bool ligne2) {
  std::vector<Integer> positions(5, -1);
  Integer p = 0;
  for (Integer ligne = 0; ligne <= 4; ++ligne)
    if (ligne != LS_SemainesPotentielles || ligne2) positions[std::size_t(ligne)] = p++;
  return positions;
}
