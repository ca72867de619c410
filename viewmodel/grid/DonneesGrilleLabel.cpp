#include "viewmodel/grid/DonneesGrilleLabel.h"

#include "data/courses/FicheCours.h"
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
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

constexpr Byte GenreEleveGrille = 6;

}  // namespace

bool RessourceGrilleExiste(Byte genre, Cardinal ressource) {
  if (ressource == 0) return false;
  if (genre == GenreEleveGrille) return ExisteEleve(ressource);
  TGardePosition garde(UniteRessources);
  return Ressources() && XiLire(Ressources(), ressource);
}

bool RessourceGrilleNommee(Cardinal ressource) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return false;
  return !NomRessourceCourante().empty();
}

TCoursPropres LireCoursPropresUtilisateur() {
  TCoursPropres f;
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
    TGardePosition garde(UniteRessources);
    if (Ressources() && ressource != 0 && XiLire(Ressources(), ressource)) {
      switch (Ressources()->Genre) {
        case 0:
          nom = NomCompletProfesseur(true, true);
          break;
        case 3:
        case 4: {
          const TParametresUtilisateur* p = ParametresUtilisateur();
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
  TGardeRessourceCours garde;
  TGardeCours gardeCours;
  if (!Ressources() || ressource == 0 || !LireRessourceCours(ressource)) return cours;
  const TypeDomaineHebdomadaire semaines = ParametresTraitement()->DomaineModifiable(false);
  ParcourirCoursDeRessource(
      [&] {
        if (!CoursNonPlace()) return false;
        cours.push_back(CoursCourant());
        return premier;
      },
      false, false, false, semaines);
  return cours;
}
}  // namespace

bool RessourceAvecCoursNonPlaces(Cardinal ressource) { return !CoursNonPlaces(ressource, true).empty(); }

std::vector<Cardinal> CoursNonPlacesRessource(Cardinal ressource) { return CoursNonPlaces(ressource, false); }

void AfficherCoursNonPlacesRessource(Cardinal ressource) {
  const std::vector<Cardinal> cours = CoursNonPlacesRessource(ressource);
  if (cours.empty()) return;
  if (DonneesFicheCours* fiche = FicheCoursCourante()) {
    ServicesFicheCommandes.EffacerBlocsTemporairesGrilles();
    const TypeDomaineHebdomadaire semaines = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                                                      : TypeDomaineHebdomadaire::Intervalle(1, 52);
    InitialiserFicheCours(semaines, *fiche);
  }
  ServicesFicheCommandes.SelectionnerCours(cours);
  ServicesFicheCommandes.RafraichirListeCours();
}

bool ChangerPositionSurvolee(TPositionGrille* position, Integer x, Integer y, Byte genre, Byte etatTouches) {
  if (!position) return false;
  TPositionGrille nouvelle;
  nouvelle.Affecter(x, y, genre, etatTouches);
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
