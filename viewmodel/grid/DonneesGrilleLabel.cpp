/*
 * Supplies what a grid's label shows and does: the existence and name of its resource, the
 * resource's unplaced courses, the user's own-courses flags and the position under the mouse.
 * Names are taken from the current record of the resources table, so a resource is first read
 * under a guard that gives the caller's position back; students go through calls of their own. One
 * walk, CoursNonPlaces, serves both the yes-or-no question and the full list, to which the parent
 * courses are then added.
 */
#include "viewmodel/grid/DonneesGrilleLabel.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Students are not looked up in the resources table; this kind sends the existence and name
// functions to the student calls instead.
constexpr Byte GenreEleveGrille = 6;

}  // namespace

bool RessourceGrilleExiste(Byte genre, Cardinal ressource) {
  if (ressource == 0) return false;
  if (genre == GenreEleveGrille) return ExisteEleve(ressource);
  TGardePosition garde(UniteRessources);
  return Ressources() && XiLire(Ressources(), ressource);
}

// Takes no kind, so the number is always looked up in the resources table. A resource that exists
// but has an empty name answers false.
bool RessourceGrilleNommee(Cardinal ressource) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return false;
  return !NomRessourceCourante().empty();
}

TCoursPropres LireCoursPropresUtilisateur() {
  TCoursPropres f;
  // Without user parameters the flags keep the defaults of TCoursPropres.
  if (const TParametresUtilisateur* p = ParametresUtilisateur()) {
    f.Parties = p->Valeurs().AfficherParenteParties;
    f.Classes = p->Valeurs().AfficherParenteClasses;
    f.Groupes = p->Valeurs().AfficherParenteGroupes;
  }
  return f;
}

void EcrireCoursPropresUtilisateur(const TCoursPropres& flags) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return;
  p->ModifierAfficherParenteParties(flags.Parties);
  p->ModifierAfficherParenteClasses(flags.Classes);
  p->ModifierAfficherParenteGroupes(flags.Groupes);
}

std::string NomRessourceGrille(Byte genre, Cardinal ressource) {
  std::string nom;
  if (genre == GenreEleveGrille) {
    nom = NomPrenomEleve(ressource);
  } else {
    // The naming functions below read the current resource, so the guard has to last until the
    // name is built. A resource that cannot be read leaves the name empty.
    TGardePosition garde(UniteRessources);
    if (Ressources() && ressource != 0 && XiLire(Ressources(), ressource)) {
      switch (Ressources()->Genre) {
        case 0:
          nom = NomCompletProfesseur(true, true);
          break;
        case 3:
        case 4: {
          const TParametresUtilisateur* p = ParametresUtilisateur();
          // Both naming choices count as off when there are no user parameters.
          const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
          const bool classe = p && p->Valeurs().NommageClasses[1] != 0;
          nom = NomAvecParente(false, partition, classe);
          break;
        }
        default:
          nom = NomRessourceCourante();
      }
    }
  }
  return TrimLeft(nom);
}

namespace {
// The resource's unplaced courses over the user's modifiable weeks; with
// `premier` the walk stops at the first.
std::vector<Cardinal> CoursNonPlaces(Cardinal ressource, bool premier) {
  std::vector<Cardinal> cours;
  // The walk moves the current resource and the current course, so both positions are guarded.
  TGardeRessourceCours garde;
  TGardeCours gardeCours;
  if (!Ressources() || ressource == 0 || !LireRessourceCours(ressource)) return cours;
  const TypeDomaineHebdomadaire semaines = ParametresTraitement()->DomaineModifiable(false);
  ParcourirCoursDeRessource(
      [&] {
        // The value returned steers the walk: false goes on, true stops. A placed course is passed
        // over, and an unplaced one ends the walk only when `premier` is set.
        if (!CoursNonPlace()) return false;
        cours.push_back(CoursCourant());
        return premier;
      },
      false, false, false, semaines);
  return cours;
}
}  // namespace

bool RessourceAvecCoursNonPlaces(Cardinal ressource) { return !CoursNonPlaces(ressource, true).empty(); }

std::vector<Cardinal> CoursNonPlacesRessource(Cardinal ressource) {
  std::vector<Cardinal> cours = CoursNonPlaces(ressource, false);
  {
    TGardeCours garde;
    // The size is fixed before the loop because parents are appended to the same vector: the added
    // ones are not searched in turn. Access by index stays valid when the vector grows, where an
    // iterator would not.
    const std::size_t n = cours.size();
    for (std::size_t i = 0; i < n; ++i)
      if (const Cardinal pere = CoursPereDe(cours[i])) cours.push_back(pere);
  }
  auto position = [](Cardinal c) { return XiPositionDeFiche(TableCours(), c, IndexCours::Liste); };
  // The order is that of the course list's index, not of the numbers.
  std::sort(cours.begin(), cours.end(), [&](Cardinal a, Cardinal b) { return position(a) < position(b); });
  // Two children of one parent add it twice: 12 and 15 under 10 give 12, 15, 10, 10. Equal numbers
  // have equal positions, so the sort has brought them together and one 10 is left.
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

std::string TitreCoursNonPlacesRessource(Cardinal ressource) {
  std::string titre = TraduireCle("EcrCoursNonPlacesDe") + " ";
  TGardePosition garde(UniteRessources);
  // An unreadable resource gives the heading alone, with its trailing space.
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return titre;
  if (const std::string civilite = LibelleCiviliteProfesseur(); !civilite.empty()) titre += civilite + " ";
  return titre + NomRessourceCourante();
}

bool ChoisirCoursNonPlace(Cardinal cours) {
  // The reading also checks that the course exists, before the list's selections are emptied; on
  // failure the list is left as it was. No guard is held, so this course becomes the current one.
  if (!TableCours() || cours == 0 || !LireCours(cours)) return false;
  TypeInfosListe& liste = InfosListes[TypeListeCours];
  TableIndVider(liste.Selection);
  TableIndVider(liste.SelectionAffichee);
  ChangerExtractionCours(true, false);
  TEnsembleNumeros selection;
  TableIndInitialiser(selection);
  TableIndInsererTrie(cours, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire{});
  return true;
}

bool ChangerPositionSurvolee(TPositionGrille* position, Integer x, Integer y, Byte genre, Byte etatTouches) {
  if (!position) return false;
  TPositionGrille nouvelle;
  nouvelle.Affecter(x, y, genre, etatTouches);
  // The stored position is written only when the new one differs, so a repeated event with the
  // same values answers false and the caller can tell that nothing changed.
  if (TPositionGrille::Egal(nouvelle, *position)) return false;
  position->Copier(nouvelle);
  return true;
}

void OublierPosition(TPositionGrille* position) {
  if (position) position->Reinitialiser();
}

void SignalerModificationGrille() { SignalerModificationDonnees(); }

bool RessourceGrilleAffichee(Cardinal ressource) { return EstRessourceAffichee(ressource); }

Cardinal GroupeDeSalleGrille(Cardinal salle) { return GroupeDeSalle(salle); }
