// Editing a course card's entries and the resources of the card's courses.
#include "data/courses/SupEditeFiche.h"

#include <algorithm>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"

// Edits the resource and subject entries of a course card, either in a card still being prepared
// or through the existing courses it stands for. In the first case EditerRubriqueFicheEditee
// replaces or adds entries directly in the card. In the second, EditerRubriqueFicheCours finds the
// clicked entry, has the user choose, and leads through ModifierRessourcesCoursSelectionnes to the
// courses themselves, after which the card is rebuilt from them. Both paths first set Edition
// through CommencerEditionRubrique, and later steps read the edited kind and replaced resource
// from it. Dialogs, messages and screen refreshes go through this ServicesEdite object.
TServicesEdite ServicesEdite;

namespace {

TypeCours* C() { return TableCours(); }
// The edit under way, one for the whole unit. Its Genre also steers additions, so a stale value
// from an earlier edit would change which entries are accepted or returned.
TEditionFiche Edition;
// Positions of card entries the card computations ignore.
std::vector<EntreeFicheCours*> EntreesExclues;

Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }
TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }
TypeDomaineHebdomadaire Modifiables() {
  // Without processing parameters, all 52 weeks count as modifiable.
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Toutes();
}
bool Exclue(const EntreeFicheCours* e) {
  return std::find(EntreesExclues.begin(), EntreesExclues.end(), e) != EntreesExclues.end();
}
bool Extraction() { return ServicesEdite.ModeEcran() == MEC_Extraction; }

// The resource and, unless it is a group, the resources tied to it.
std::vector<Cardinal> RessourceEtLiees(Cardinal r) {
  std::vector<Cardinal> liste{r};
  // Groups are left alone here because callers that need a group's composition ask Membres for it.
  if (GenreDeRessource(r) == GenreGroupe) return liste;
  ServicesAppartenances.TraiterRessourceSelonGenre(r, [&liste](Cardinal n) {
    if (std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
    return false;
  });
  return liste;
}

std::vector<Cardinal> Membres(Cardinal groupe) {
  std::vector<Cardinal> m;
  // The members are found from the current resource, so the group is read first and the guard then
  // restores the caller's record. A group that cannot be read gives an empty list.
  TGardeRessourceCours garde;
  if (LireRessourceCours(groupe))
    PourChaqueRessourceFille(false, [&m] {
      m.push_back(RessourceCourante());
      return false;
    });
  return m;
}

// The card's courses, parents replaced by their children.
std::vector<Cardinal> CoursSansPeres(const DonneesFicheCours& k) { return CoursPeresRemplacesParFils(k.Cours, false); }

}  // namespace

TEditionFiche& EditionFiche() { return Edition; }

DonneesFicheCours* FicheEditee() {
  const Integer mode = ServicesEdite.ModeEcran();
  // Creation and extraction have cards of their own. If the service has none for the mode, the
  // current course card is used, and callers still test the result for null.
  if (mode == MEC_Creation || mode == MEC_Extraction)
    if (DonneesFicheCours* k = ServicesEdite.FicheDuMode(mode)) return k;
  return FicheCoursCourante();
}

void CommencerEditionRubrique(Byte rubrique, Integer ligne, bool ajout) {
  // Everything is reset first, so a resource or subject replaced in an earlier edit cannot leak
  // into this one.
  Edition = {};
  Edition.Rubrique = rubrique;
  Edition.ModeAjout = ajout;
  Edition.Genre = GenreDeRubriqueFicheCours(rubrique);
  DonneesFicheCours* k = FicheEditee();
  // Lines count from 0 and entries within a rubric from 1, hence ligne + 1. In an addition
  // RessourceRemplacee keeps its default, which later steps read as nothing to replace.
  if (!ajout && k)
    if (EntreeFicheCours* e = NiemeEntreeDeRubrique(ligne + 1, rubrique, *k)) Edition.RessourceRemplacee = e->Ressource;
}

// --- the card being prepared ------------------------------------------------------------------

TypeDomaineHebdomadaire SemainesRessourceDansFicheEditee() {
  TypeDomaineHebdomadaire s;
  DonneesFicheCours* k = FicheEditee();
  if (!k || !Ressources()) return s;
  const Cardinal r = RessourceCourante();
  // In extraction the resource stands for itself; otherwise a class is also present through its
  // parts, and a part through its class.
  const std::vector<Cardinal> ressources = Extraction() ? std::vector<Cardinal>{r} : RessourceEtLiees(r);
  for (Cardinal n : ressources) {
    const Byte genre = GenreDeRessource(n);
    // In extraction, a group found on the card counts as present in all the card's weeks, whatever
    // weeks its entry has.
    if (Extraction() && genre == GenreGroupe && ChercherEntreeFicheCours(n, OrdreGenreFicheCours(genre), *k))
      return k->SemainesFiche;
    // Groups and multi-place rooms add no weeks: a multi-place room may appear again in the same
    // week, and its limit is checked by RetirerSemainesSalleComplete.
    if (genre == GenreGroupe || EstSalleMultipleNumero(n)) continue;
    EntreeFicheCours* e = ChercherEntreeFicheCours(n, OrdreGenreFicheCours(genre), *k);
    if (e && !Exclue(e)) s += e->Semaines;
  }
  return s;
}

TypeDomaineHebdomadaire RetirerSemainesSalleComplete(const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !Ressources()) return semaines;
  const Cardinal salle = RessourceCourante();
  // The occurrences are those of the current room, so the caller must have made it current.
  const Integer occurrences = Ressources()->Occurrences();
  const Cardinal groupe = GroupeDeSalle(salle);
  TypeDomaineHebdomadaire reste = semaines;
  for (Integer w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    Integer n = 0;
    // Entries that share the room's occurrences are counted: the same room, the rooms grouped
    // under it when it has no group, or all rooms of its group when it has one.
    for (const auto& e : k->Entrees)
      if (e->Rubrique == RF_Salles && e->Ressource != 0 && !Exclue(e.get()) && e->Semaines.Contient(w) &&
          (e->Ressource == salle || (groupe == 0 && e->GroupeSalles == salle) || (groupe != 0 && e->GroupeSalles == groupe)))
        ++n;
    // One occurrence must remain for the entry to come. With 2 occurrences, one entry leaves the
    // week open (2 < 2 is false) and two entries close it (2 < 3).
    if (occurrences < n + 1) reste.Exclure(w);
  }
  return reste;
}

TypeDomaineHebdomadaire SemainesLibresFicheEditee(const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !Ressources()) return semaines;
  TypeDomaineHebdomadaire libres = semaines;
  const Cardinal r = RessourceCourante();
  // The exclusion list is used as a stack: its size is noted here and restored at the end, so
  // entries excluded by a caller stay excluded.
  const std::size_t exclues = EntreesExclues.size();
  // The members of a group may already be on the card; their entries are set aside so that they do
  // not block the group itself.
  if (GenreDeRessource(r) == GenreGroupe)
    for (Cardinal m : Membres(r))
      if (EntreeFicheCours* e = ChercherEntreeFicheCours(m, OrdreGenreFicheCours(GenreDeRessource(m)), *k))
        EntreesExclues.push_back(e);
  const std::vector<Cardinal> ressources = Extraction() ? std::vector<Cardinal>{r} : RessourceEtLiees(r);
  TGardeRessourceCours garde;
  for (Cardinal n : ressources) {
    if (!LireRessourceCours(n)) continue;
    if (EstSalleMultiple()) {
      // A multi-place room loses only its full weeks, and the entry test below is skipped because
      // one existing entry does not make it taken.
      libres = libres * RetirerSemainesSalleComplete(libres);
      continue;
    }
    // The resource it is attached to is looked up as well, since its entry takes the same weeks.
    // Zero means there is none.
    for (Cardinal x : {RessourceDeRattachement(n), n}) {
      if (x == 0) continue;
      EntreeFicheCours* e = ChercherEntreeFicheCours(x, OrdreGenreFicheCours(GenreDeRessource(x)), *k);
      if (e && !Exclue(e)) libres -= e->Semaines;
    }
  }
  EntreesExclues.resize(exclues);
  return libres;
}

EntreeFicheCours* AjouterRessourceFicheEditee(Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = FicheEditee();
  if (!k) return nullptr;
  TGardeRessourceCours garde;
  if (!LireRessourceCours(ressource)) return nullptr;
  const Byte genre = Ressources()->Genre;
  const Byte rubrique = OrdreGenreFicheCours(genre);
  const Cardinal groupe = genre == GenreSalle ? GroupeDeSalleCourante() : 0;
  const bool inaccessible = genre == GenreSalle && RessourceInaccessible();
  // An ordinary resource may have one entry on the card, a multi-place room as many as it has
  // occurrences.
  const Integer c = EstSalleMultiple() ? Ressources()->Occurrences() : 1;
  TypeDomaineHebdomadaire reste = semaines;
  Integer deja = 0;
  for (const auto& e : k->Entrees)
    if (e->Rubrique == rubrique && e->Ressource == ressource) ++deja;
  // With no entry left to create, the weeks are shared among the existing ones. For weeks 1 to 10
  // and entries over 1 to 6 and 1 to 3, the first gains 7 to 10, the second 4 to 6, and 1 to 3
  // stay undistributed.
  if (deja >= c) {
    EntreeFicheCours* montree = nullptr;
    for (auto& e : k->Entrees) {
      if (reste.EstVide()) break;
      if (e->Rubrique != rubrique || e->Ressource != ressource) continue;
      const TypeDomaineHebdomadaire donnees = reste - e->Semaines;
      if (donnees.EstVide()) continue;
      e->Semaines += donnees;
      // Weeks given to one entry leave the remainder, so the same week is not handed to a second
      // one.
      reste -= donnees;
      // The caller gets the first entry extended, and only if it lies in the rubric being edited.
      // A null result therefore does not mean that the card is unchanged.
      if (!montree && rubrique == Edition.Rubrique) montree = e.get();
    }
    return montree;
  }
  EntreeFicheCours* e =
      AjouterRessourceFicheCours(ressource, 0, groupe, *k, true, inaccessible, k->SemainesFiche, semaines, rubrique);
  return e && rubrique == Edition.Rubrique ? e : nullptr;
}

EntreeFicheCours* AjouterRessourceCouranteFicheEditee(const TypeDomaineHebdomadaire& semaines) {
  if (!Ressources()) return nullptr;
  // Weeks in which the resource is already on the card are dropped before the search for free
  // ones, so they are not added again.
  const TypeDomaineHebdomadaire deja = semaines * SemainesRessourceDansFicheEditee();
  const TypeDomaineHebdomadaire libres = SemainesLibresFicheEditee(semaines - deja);
  // When a group is being edited, an addition goes through even without a free week. The test
  // looks at the edited kind, not at the current resource, so it also covers the group's members
  // added one by one.
  if (!libres.EstVide() || Edition.Genre == GenreGroupe) return AjouterRessourceFicheEditee(RessourceCourante(), libres);
  return nullptr;
}

void RetirerEntreeFicheEditee(EntreeFicheCours* entree) {
  DonneesFicheCours* k = FicheEditee();
  if (k && entree) RetirerEntreeFicheCours(entree, *k);
}

void RemplacerEntreeFicheEditee(EntreeFicheCours* entree, Cardinal nouvelle) {
  DonneesFicheCours* k = FicheEditee();
  if (!k) return;
  TGardeRessourceCours garde;
  // The weeks and the old resource are taken from the entry before any removal, because the entry
  // itself is removed further down.
  TypeDomaineHebdomadaire w = k->SemainesFiche;
  // Exclusions left by an earlier check must not hide entries from the additions made below.
  EntreesExclues.clear();
  if (entree) {
    const Cardinal r = entree->Ressource;
    w = w * entree->Semaines;
    const Byte genre = GenreDeRessource(r);
    if (genre == GenreGroupe) {
      // A group leaves with its members: their entries are removed before its own.
      for (Cardinal m : Membres(r))
        if (EntreeFicheCours* e = ChercherEntreeFicheCours(m, OrdreGenreFicheCours(GenreDeRessource(m)), *k))
          RetirerEntreeFicheCours(e, *k);
    } else if (genre >= GenreClasse && genre <= GenrePartieOption && LireRessourceCours(r)) {
      // Once a class or part goes, the groups and classes above it no longer stand complete, so
      // their entries go too. They are collected first, so the card is not changed during the walk
      // over the resource table.
      std::vector<Cardinal> meres;
      for (Byte g : {Byte(GenreGroupe), Byte(GenreClasse)})
        PourChaqueRessourceMere(g, [&meres] {
          meres.push_back(RessourceCourante());
          return false;
        });
      for (Cardinal m : meres)
        if (EntreeFicheCours* e = ChercherEntreeFicheCours(m, OrdreGenreFicheCours(GenreDeRessource(m)), *k))
          RetirerEntreeFicheCours(e, *k);
    }
    RetirerEntreeFicheCours(entree, *k);
  }
  // With 0 the old entry is simply removed. Otherwise the new resource must be read first, since
  // the addition works on the current one. For a group, each member is then added over the same
  // weeks.
  if (nouvelle != 0 && LireRessourceCours(nouvelle)) {
    AjouterRessourceCouranteFicheEditee(w);
    if (Ressources()->Genre == GenreGroupe)
      for (Cardinal m : Membres(nouvelle))
        if (LireRessourceCours(m)) AjouterRessourceCouranteFicheEditee(w);
  }
}

bool RemplacerEntreeParRessourceCourante(EntreeFicheCours* entree) {
  // False means that the kind does not fit the edit. True means that the request was dealt with,
  // which includes the empty group below, where the user is told and the card stays as it was.
  if (!Ressources() || Ressources()->Genre != Edition.Genre) return false;
  if (Ressources()->Genre == GenreGroupe && !NomRessourceCourante().empty() && NombreRessourcesFilles() == 0) {
    ServicesEdite.Information(TraduireCle("SupConstLe_regroupement_ne_contient_pas_de_compo7"), "");
    return true;
  }
  RemplacerEntreeFicheEditee(entree, RessourceCourante());
  return true;
}

void ChoisirMatiereFicheEditee() {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !TableMatieres() || LibelleMatiereCourante().empty()) return;
  const Cardinal matiere = XiNumeroCourant(TableMatieres());
  // The second entry tells whether the card already holds a real subject. If it does, or in
  // extraction, a new subject is added unless already listed; otherwise the first entry simply
  // receives the chosen subject.
  EntreeFicheCours* premiere = NiemeEntreeDeRubrique(2, RF_Matiere, *k);
  const bool reelle = premiere && premiere->Rubrique == RF_Matiere && premiere->Ressource != 0;
  if (reelle || Extraction()) {
    if (!ChercherEntreeFicheCours(matiere, RF_Matiere, *k))
      AjouterRessourceFicheCours(matiere, 0, 0, *k, false, false, {}, {}, RF_Matiere);
  } else if (EntreeFicheCours* vide = NiemeEntreeDeRubrique(1, RF_Matiere, *k)) {
    vide->Ressource = matiere;
  }
}

bool RessourceCouranteAcceptablePourEntree(EntreeFicheCours* entree) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !Ressources()) return false;
  TypeDomaineHebdomadaire w = k->SemainesFiche;
  const std::size_t exclues = EntreesExclues.size();
  if (entree) {
    // For a group, its members' entries are set aside and the card's whole weeks are kept. For
    // another resource, the weeks are narrowed to those of the entry, which is itself ignored
    // because it would be replaced.
    if (Ressources()->Genre == GenreGroupe) {
      for (Cardinal m : Membres(RessourceCourante()))
        if (EntreeFicheCours* e = ChercherEntreeFicheCours(m, OrdreGenreFicheCours(GenreDeRessource(m)), *k))
          EntreesExclues.push_back(e);
    } else {
      w = w * entree->Semaines;
      EntreesExclues.push_back(entree);
    }
  }
  const TypeDomaineHebdomadaire d = w * SemainesRessourceDansFicheEditee();
  bool acceptable;
  if (!(d == w) && !EstSalleMultiple())
    acceptable = false;
  else
    acceptable = !(SemainesLibresFicheEditee(w - d) * w).EstVide();
  // Back to the size noted at the start, so that this check leaves no trace for the next one.
  EntreesExclues.resize(exclues);
  return acceptable;
}

void EditerRubriqueFicheEditee(Byte rubrique, Integer ligne, bool ajout) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || rubrique == RF_Matiere) return;  // the subject dialog is the screens'
  CommencerEditionRubrique(rubrique, ligne, ajout);
  EntreeFicheCours* editee = ajout ? nullptr : NiemeEntreeDeRubrique(ligne + 1, rubrique, *k);
  TGardeRessourceCours garde;
  for (Cardinal r : ServicesEdite.ChoisirRessources(Edition.Genre)) {
    // Each choice must become current, as the replacement reads it from the resource table; a
    // number that cannot be read is passed over without using up the line to replace.
    if (!LireRessourceCours(r)) continue;
    RemplacerEntreeParRessourceCourante(editee);
    editee = nullptr;  // the line is replaced once; the next ones are added
  }
  // Occupations are recomputed once, after all the choices. An extraction card skips this.
  if (!Extraction()) CalculerOccupationsFicheCours(*k);
  ServicesEdite.RafraichirEcran();
}

void SupprimerEntreeFicheEditee(EntreeFicheCours* entree) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !entree) return;
  // Subjects are not removed as ordinary entries: in extraction their count goes down by one, and
  // elsewhere the subject stays and the screen is just refreshed.
  if (entree->Rubrique != RF_Matiere) {
    RetirerEntreeFicheCours(entree, *k);
    if (!Extraction()) CalculerOccupationsFicheCours(*k);
  } else if (Extraction()) {
    DiminuerRessourceFicheCours(entree->Ressource, 1, RF_Matiere, *k);
  }
  ServicesEdite.RafraichirEcran();
}

Integer NombreEntreesSalleDansSemaines(Cardinal salle, const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = FicheEditee();
  if (!k) return 0;
  Integer n = 0;
  for (const auto& e : k->Entrees)
    if (e->Rubrique == RF_Salles && e->Ressource != 0 && !(e->Semaines * semaines).EstVide() &&
        (e->Ressource == salle || e->GroupeSalles == salle))
      ++n;
  return n;
}

// --- existing courses -------------------------------------------------------------------------

bool ModifierRessourcesCoursSelectionnes(const std::vector<Cardinal>& choisies, bool variable, bool ajout, Integer& r) {
  // r tells the outcome: 1 when refused or when no new link resulted, 0 when there was no course
  // or the user declined, 2 when links were added or changed. The return value is false only for
  // the refusals made before the question.
  r = 1;
  DonneesFicheCours* k = FicheEditee();
  if (!k || !C() || ModeTravail == ModeConsultation || !DroitModifierCours()) return false;
  const std::vector<Cardinal> cours = CoursSansPeres(*k);
  const bool salles = Edition.Genre == GenreSalle;
  const bool remplaceeAccessible = Edition.RessourceRemplacee != 0 && !RessourceInaccessibleNumero(Edition.RessourceRemplacee);
  Integer proteges = 0;
  // Replacing a room within reach, with the right to manage rooms of protected courses, makes
  // protection irrelevant, so nothing is counted. In the other cases, additions included, the
  // protected courses are counted.
  if (!(salles && remplaceeAccessible && DroitGestionSallesCoursProteges())) {
    TGardeCours garde;
    for (Cardinal c : cours)
      if (LireCours(c) && AccesAuCoursProtege()) ++proteges;
  }
  // The edit is refused only if all the courses are protected. With 2 out of 5 it goes on and the
  // question mentions them. The emptiness test is needed because 0 protected out of 0 would
  // otherwise pass for a refusal.
  if (!cours.empty() && proteges == Integer(cours.size())) {
    const bool un = cours.size() == 1;
    const char* cle = !salles ? (un ? "SupEditeAccesProtege" : "SupEditeAccesProteges")
                      : !remplaceeAccessible && Edition.RessourceRemplacee != 0
                          ? (un ? "SupEditeAccesProtegePourSalleEtCours" : "SupEditeAccesProtegePourSalleEtCourss")
                          : (un ? "SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges"
                                : "SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges");
    ServicesEdite.Information(TraduireCle(cle), TraduireCle("SupEditeModificationNonAutorise"));
    return false;
  }
  Edition.Changement = true;
  if (choisies.size() == 1 && GenreDeRessource(choisies.front()) == GenreGroupe && Membres(choisies.front()).empty()) {
    ServicesEdite.Information(TraduireCle("SupConstLe_regroupement_ne_contient_pas_de_compo7"), "");
    return false;
  }
  std::string question;
  if (proteges > 0) question += TraduireCle("SupEditeAccesProtegesPourCertainsCours") + " ";
  question += TraduireCle("SupConstVoulez-vous2") + " ";
  if (!ajout)
    question += TraduireCle("SupConstRemplacer_la_ressource_de3") + " " + TraduireCle("SupConstLa_sélection_?4");
  else if (choisies.size() <= 1)
    question += TraduireCle("SupConstAjouter_la_ressource_à4") + " " + TraduireCle("SupConstLa_sélection_?4");
  else
    question += TraduireCle("SupEditeAjouterRessourcesSelectionnees");
  r = 0;
  if (k->Cours.empty() || !ServicesEdite.Question(question)) return true;
  r = AppliquerRessourcesAuxCoursSelectionnes(choisies, variable) ? 2 : 1;
  return true;
}

bool AppliquerRessourcesAuxCoursSelectionnes(const std::vector<Cardinal>& choisies, bool variable) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !C()) return false;
  TGardeCours garde;
  TGardeRelationCours gardeLien;
  const std::vector<Cardinal> cours = CoursSansPeres(*k);
  // The links of the edited kind, by what they say (a deleted link's record
  // may be reused by a new one).
  auto liensDuGenre = [&cours] {
    std::vector<std::tuple<Cardinal, Cardinal, Int64>> liens;
    for (Cardinal c : cours)
      for (Cardinal l : LiensDeCours(c)) {
        // The links are described by course, resource and weeks. A link whose weeks go from 1 to
        // 10 to 1 to 12 therefore counts as new, even if its record number is the same.
        TypeRelationCours x{};
        if (XiCopierFiche(TableRelationsCours(), l, &x) && x.Genre == Edition.Genre)
          liens.emplace_back(x.Cours, x.Ressource, TMethodesDomaine::DomaineEnInt64(x.Semaines));
      }
    // set_difference needs both snapshots in the same sorted order.
    std::sort(liens.begin(), liens.end());
    return liens;
  };
  const auto anciens = liensDuGenre();
  TEnsembleNumeros liste;
  for (Cardinal c : cours) TableIndInsererTrie(c, liste);
  // In addition mode, 0 is passed even if a replaced resource is still recorded.
  const Cardinal remplacee = Edition.ModeAjout ? 0 : Edition.RessourceRemplacee;
  // A variable card (one unplaced course) takes a resource where it is free
  // in some of the weeks only.
  RemplacerRessourceListeCours(remplacee, choisies, liste, 1, variable, Modifiables(), false);
  std::vector<std::tuple<Cardinal, Cardinal, Int64>> nouveaux;
  const auto apres = liensDuGenre();
  // Only links absent before are kept, so a pure removal gives an empty difference and the method
  // returns false although courses changed.
  std::set_difference(apres.begin(), apres.end(), anciens.begin(), anciens.end(), std::back_inserter(nouveaux));
  ReconstruireFicheCours(*k);
  return !nouveaux.empty();
}

void RetirerRessourceDesCoursSelectionnes(Integer position) {
  DonneesFicheCours* k = FicheEditee();
  // A change of existing courses: refused in consultation mode and without
  // the right to modify courses, like the addition and the replacement.
  if (!k || !C() || ModeTravail == ModeConsultation || !DroitModifierCours()) return;
  EntreeFicheCours* e = NiemeElementListe(position, *k);
  if (!e || e->Ressource == 0) return;
  // An entry with weeks of its own must be modifiable in them; an entry without weeks passes.
  if (!e->Semaines.EstVide() && !SemainesModifiables(e->Semaines)) return;
  const std::vector<Cardinal> cours = CoursSansPeres(*k);
  Integer proteges = 0, derniere = 0;
  {
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    // Both tests in the loop depend on the current resource and course, so the resource is read
    // once here and the courses in turn. The inner block then restores them before any dialog
    // opens.
    if (!LireRessourceCours(e->Ressource)) return;
    for (Cardinal c : cours) {
      if (!LireCours(c)) continue;
      if (!DroitRetirerRessourceDuCours())
        ++proteges;
      else if (!RessourceRetirableDuCours(Modifiables()))
        ++derniere;
    }
  }
  const Integer comptes = proteges + derniere;
  std::string texte;
  if (comptes > 0 && comptes < Integer(cours.size())) texte = TraduireCle("SupEditeCertainsCoursNePeuventEtreTraites");
  if (proteges > 0) texte += "\r\n" + TraduireCleFormat("SupEditeCoursProteges", {proteges});
  if (derniere > 0)
    texte += "\r\n" + TraduireCle("SupEditePour") + " " + std::to_string(derniere) + " " +
             TraduireCle("SupEditeCoursAvecDerniereRessource");
  // With 5 courses, 2 protected and 1 about to lose its last resource, 3 < 5 and the user is asked
  // about the rest. If all 5 are blocked, the reasons are shown and nothing is removed.
  if (comptes >= Integer(cours.size())) {
    ServicesEdite.Information(texte, TraduireCle("SupEditeSuppressionImpossible"));
    return;
  }
  const std::string question = texte.empty() ? TraduireCle("SupConstVoulez-vous_supprimer_la_ressource_de_la7")
                                             : texte + "\r\n" + TraduireCle("SupEditeVoulezVousSupprimerRessResteSelection");
  if (!ServicesEdite.Question(question)) return;
  // The entry's values are copied into Edition before the call, which takes the replaced resource
  // and kind from there and rebuilds the card. The empty list of choices turns the replacement
  // into a removal.
  Edition.RessourceRemplacee = e->Ressource;
  Edition.Rubrique = e->Rubrique;
  Edition.Genre = GenreDeRubriqueFicheCours(e->Rubrique);
  Edition.ModeAjout = false;
  AppliquerRessourcesAuxCoursSelectionnes({}, false);
}

namespace {

void EditerEntreeFicheCours(Byte rubrique, Integer ligne, bool ajout) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !C()) return;
  CommencerEditionRubrique(rubrique, ligne, ajout);
  EntreeFicheCours* e = ajout ? nullptr : NiemeEntreeDeRubrique(ligne + 1, rubrique, *k);
  if (rubrique == RF_Matiere) {
    // Keeping the old subject limits the change to the selected courses that have it.
    if (e) Edition.MatiereRemplacee = e->Ressource;
    const Cardinal matiere = ServicesEdite.ChoisirMatiere();
    if (matiere == 0 || !ExisteMatiere(matiere)) return;
    // Confirmation is asked only when several courses are affected. The guard covers just the
    // reading of the name, so the current subject is restored before the question.
    if (k->Cours.size() >= 2) {
      std::string nom;
      {
        TGardePosition garde(UniteMatieres);
        if (XiLire(TableMatieres(), matiere)) nom = LibelleMatiereCourante();
      }
      if (!ServicesEdite.Question(TraduireCleFormat("SupEditeConfirmezModificationMatiere", {nom}))) return;
    }
    ChangerMatiereCoursSelectionnes(matiere);
    return;
  }
  // An entry with no modifiable week is not opened for replacement. In an addition there is no
  // entry, and the test is skipped.
  if (e && (e->Semaines * Modifiables()).EstVide()) return;
  const std::vector<Cardinal> choisies = ServicesEdite.ChoisirRessources(Edition.Genre);
  if (choisies.empty()) return;
  // Only a single course can be variable: an unplaced one always is, a placed one follows the
  // user's option. Several courses keep false.
  bool variable = false;
  if (k->Cours.size() == 1) {
    TypeCours c{};
    if (XiCopierFiche(C(), k->Cours.front(), &c))
      variable = EtatPlace(c.Etat) ? ServicesEdite.OptionVariableCoursPlace() : true;
  }
  Integer r = 0;
  // The result is not looked at, so the screen is refreshed after a refusal as well.
  ModifierRessourcesCoursSelectionnes(choisies, variable, ajout, r);
  // The card rebuilt from the courses shows their new resources.
  ServicesEdite.RafraichirEcran();
}

}  // namespace

Integer PositionListeRubriquesFiche(Integer liste, const std::vector<TListeRubriquesFiche>& listes) {
  // The bounds are tested before the list is read. Zero stands for no selection, as valid
  // positions start at 1.
  if (liste < 0 || liste >= Integer(listes.size()) || listes[std::size_t(liste)].Selection < 0) return 0;
  // Selection counts from 0 within its own list, and the lines of the preceding lists are added.
  // With lists of 3 and 4 lines, selection 2 in the second gives 2 + 1 + 3 = 6.
  Integer p = listes[std::size_t(liste)].Selection + 1;
  for (Integer i = 0; i < liste; ++i) p += listes[std::size_t(i)].Lignes;
  return p;
}

void EditerRubriqueFicheCours(Integer liste, const std::vector<TListeRubriquesFiche>& listes) {
  DonneesFicheCours* k = FicheEditee();
  Integer p = PositionListeRubriquesFiche(liste, listes);
  if (!k || !C() || p < 1 || p > k->NombreEntrees()) return;
  bool debut = false;
  Byte rubrique = RubriqueDePosition(p, *k, &debut);
  // The first subject position is not an entry to edit. With at most two lines in the list, the
  // card is reopened and the edit moves to the next position.
  if (rubrique == RF_Matiere && debut) {
    if (listes[std::size_t(liste)].Lignes > 2) return;
    ServicesEdite.RouvrirFicheCours();
    // The card is fetched again after the reopening, and its entry count is checked so that p + 1
    // is still within it.
    k = FicheEditee();
    if (!k || k->NombreEntrees() <= p) return;
    ++p;
    rubrique = RubriqueDePosition(p, *k, &debut);
  }
  // A position at the start of a rubric asks for an addition; further down, the distance from the
  // start gives the line to replace.
  EditerEntreeFicheCours(rubrique, p - k->DebutsRubriques[rubrique], debut);
}

void ChangerMatiereCoursSelectionnes(Cardinal matiere) {
  DonneesFicheCours* k = FicheEditee();
  if (!k || !C() || !ExisteMatiere(matiere)) return;
  TGardeCours garde;
  // The card's courses are taken as they are, without putting children in place of parents. Each
  // is made current because the subject change applies to the current course.
  for (Cardinal c : k->Cours) {
    if (!LireCours(c)) continue;
    if ((C()->SemainesPotentielles * Modifiables()).EstVide()) continue;
    // With a subject to replace, courses that have another one are left alone; with 0, all those
    // having a modifiable potential week are changed.
    if (Edition.MatiereRemplacee != 0 && C()->Matiere != Edition.MatiereRemplacee) continue;
    ModifierMatiereCours(matiere, Modifiables());
  }
}
