/*
 * Decides whether a resource is tied to the courses of a card, and realigns the lists' selections
 * with that card. One function tests a single entry, another searches the card with it, and
 * DeselectionnerRessourcesHorsFiche uses that search to keep, replace or empty each selection. The
 * global TypeListeCourante names the list left alone, and the headings that
 * RessourceVisibleDansFiche tries first.
 */
#include "viewmodel/courses/FicheCoursAutresAffichages.h"

#include <initializer_list>

#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/CommandesVisibilite.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"

namespace {

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

Byte GenreDe(Cardinal ressource) {
  return UniteRessources.SurNumero(ressource, Byte(0xFF), [] { return Byte(Ressources()->Genre); });
}

// The card's headings that a list type shows.
std::initializer_list<Byte> RubriquesDuTypeListe(Integer type) {
  // Static, because a returned initializer_list does not own its elements: the arrays of local
  // lists would be gone once the function returns.
  static constexpr std::initializer_list<Byte> classes = {RF_Classes, RF_PartiesTD, RF_PartiesOption};
  static constexpr std::initializer_list<Byte> groupes = {RF_Groupes};
  static constexpr std::initializer_list<Byte> salles = {RF_Salles};
  static constexpr std::initializer_list<Byte> professeurs = {RF_Professeurs};
  switch (type) {
    case TypeListeClasses: return classes;
    case TypeListeGroupes: return groupes;
    case TypeListeSalles: return salles;
    // Other types, the courses list included, get the teachers' heading, so
    // RessourceVisibleDansFiche tries teachers first while that list is current.
    default: return professeurs;
  }
}

bool DansRubriques(Byte rubrique, std::initializer_list<Byte> rubriques) {
  for (Byte r : rubriques)
    if (r == rubrique) return true;
  return false;
}

// The entry's weeks (those of the card's courses that use it) meet the user's weeks.
bool SemainesUtiles(const EntreeFicheCours& e) {
  return !(e.Semaines * ParametresUtilisateur()->Valeurs().DomaineTravail).EstVide();
}

// Shown in its list: under the list reduction while the courses list is
// current, else extracted.
bool RessourceMontree(Cardinal ressource) {
  if (TypeListeCourante == TypeListeCours) return EstRessourceAffichee(ressource);
  return RessourceExtraite(ressource);
}

void ViderSelection(TypeInfosListe& infos) {
  infos.ElementCourant = 0;
  TableIndVider(infos.Selection);
  TableIndVider(infos.SelectionAffichee);
  if (infos.Liste) infos.Liste->AppliquerSelection(infos.SelectionAffichee);
}

// The resource made the selection of its list type (the index lists
// emptied first).
void SelectionnerRessourceDansSaListe(Cardinal ressource, TypeInfosListe& infos) {
  TGardePosition garde(UniteRessources);
  // A record that cannot be read ends the work here, so the list keeps its old selection.
  if (!XiLire(Ressources(), ressource)) return;
  ConstruireRelationsCourantes(true);
  infos.ElementCourant = ressource;
  if (infos.Liste) infos.Liste->AppliquerSelection(infos.SelectionAffichee);
}

}  // namespace

// Identity is tested before the kinds, so `coupes` never cuts it; each of its flags turns off the
// wider links of one kind of resource.
bool EstRessourceLieeAuCoursFiche(Cardinal ressource, const EntreeFicheCours& entree,
                                  const TLiensFicheCoursCoupes& coupes) {
  // Without this test an absent resource and an empty entry, both 0, would pass the equality
  // below.
  if (ressource == 0 || entree.Ressource == 0) return false;
  if (entree.Ressource == ressource) return true;
  // Beyond identity, only class and part entries can be linked; a teacher's or a room's entry
  // matches by its number alone.
  if (entree.Rubrique < RF_Classes || entree.Rubrique > RF_PartiesOption) return false;
  const Byte genre = GenreDe(ressource);
  const Cardinal e = entree.Ressource;
  if (genre == GenreGroupe) {
    if (coupes.GroupesParMembres) return false;
    const Cardinal classeDeE = EstPartie(GenreDe(e)) ? ClasseDeRessource(e) : 0;
    bool membre = false;
    // `membre` is overwritten at each member, so the callback returns it to end the walk at the
    // first match. For a part P of class C, a group holding P matches an entry for C, and a group
    // holding C matches an entry for P.
    PourChaqueMembreDuGroupe(ressource, [&] {
      const Cardinal m = UniteRessources.Courant();
      // The entry itself, one of its parts, or its class.
      membre = m == e || (EstPartie(Ressources()->Genre) && ClasseDeRessourceCourante() == e) ||
               (classeDeE != 0 && m == classeDeE);
      return membre;
    });
    return membre;
  }
  if (genre == GenreClasse) {
    if (coupes.ClassesParParties) return false;
    return EstPartie(GenreDe(e)) && ClasseDeRessource(e) == ressource;
  }
  if (EstPartie(genre)) {
    if (coupes.PartiesParRattachement) return false;
    // A part is tied to its own class's entry, or to another part's entry when the relation
    // service reports a link between the two.
    if (ClasseDeRessource(ressource) == e) return true;
    return EstPartie(GenreDe(e)) && ServicesRelations.ExisteLienPartie(ressource, e);
  }
  return false;
}

EntreeFicheCours* EntreeLieeAuCoursFiche(Cardinal ressource, DonneesFicheCours& fiche,
                                         const TLiensFicheCoursCoupes& coupes) {
  for (auto& e : fiche.Entrees) {
    if (e->Rubrique == RF_Matiere || !EstRessourceLieeAuCoursFiche(ressource, *e, coupes)) continue;
    // A linked entry that is hidden or outside the user's weeks does not end the search, as a
    // later one may qualify.
    if (EstRessourceAffichee(e->Ressource) && SemainesUtiles(*e)) return e.get();
  }
  return nullptr;
}

void DeselectionnerRessourcesHorsFiche(DonneesFicheCours& fiche, const TLiensFicheCoursCoupes& coupes) {
  if (!(AffichageGrilleActif || AffichagePlanningActif || AffichagePlanningHebdomadaireActif)) return;
  // A card without courses leaves the selections as they are; going on could empty them.
  if (fiche.Cours.empty()) return;
  for (Integer type : {TypeListeProfesseurs, TypeListeClasses, TypeListeGroupes, TypeListeSalles}) {
    if (type == TypeListeCourante) continue;
    TypeInfosListe& infos = InfosListes[std::size_t(type)];
    // A selection still tied to the card is kept. A list with no current element goes on to the
    // search below and may gain one.
    if (infos.ElementCourant != 0 && EntreeLieeAuCoursFiche(infos.ElementCourant, fiche, coupes)) continue;
    const std::initializer_list<Byte> rubriques = RubriquesDuTypeListe(type);
    Cardinal choisie = 0;
    // The first suitable entry in card order is taken: if teachers B and C both qualify and B
    // comes first, B is selected. If none does, the list's selection is emptied.
    for (auto& e : fiche.Entrees) {
      if (e->Ressource == 0 || !DansRubriques(e->Rubrique, rubriques)) continue;
      if (RessourceMontree(e->Ressource) && SemainesUtiles(*e)) {
        choisie = e->Ressource;
        break;
      }
    }
    if (choisie != 0)
      SelectionnerRessourceDansSaListe(choisie, infos);
    else
      ViderSelection(infos);
  }
}

bool RessourceVisibleDansFiche(DonneesFicheCours& fiche) {
  const std::initializer_list<Byte> courantes = RubriquesDuTypeListe(TypeListeCourante);
  auto premiere = [&](bool dansCourantes) -> const EntreeFicheCours* {
    for (auto& e : fiche.Entrees)
      if (e->Ressource != 0 && e->Rubrique != RF_Matiere && DansRubriques(e->Rubrique, courantes) == dansCourantes)
        return e.get();
    return nullptr;
  };
  const EntreeFicheCours* e = premiere(true);
  if (!e) e = premiere(false);
  // Only the one entry found above is tested: if it is hidden or outside the user's weeks the
  // answer is false, whatever the later entries are. A card without resources also gives false.
  return e && EstRessourceAffichee(e->Ressource) && SemainesUtiles(*e);
}
