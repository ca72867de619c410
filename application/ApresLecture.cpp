#include "application/ApresLecture.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "application/RapportVerification.h"
#include "application/SupFichiers.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/courses/TypeCours.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupQuotites.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/SysUtils.h"

TServicesApresLecture ServicesApresLecture;

namespace {

// The base as read is below this version (the numbers given count).
bool Avant(std::initializer_list<Integer> numeros) {
  return VersionInferieure(VersionBaseOuverte, numeros.begin(), Integer(numeros.size()));
}

void MarquerSessionModifiee() {
  if (BaseExiste(NumeroNetBaseCourante))
    if (TNetSessionDeTravail* session = NetBaseNumero(NumeroNetBaseCourante)->Session()) session->MarquerModifiee();
}

// The contributions of teachers counted by year: the default contribution
// (per week until now) times 52, without a treatment of its own.
bool RendreApportsAnnuelsSansCommande() {
  if (ParametresEtablissement.ApportProfesseurAnnuel) return false;
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  ParametresEtablissement.ApportProfesseurParDefaut *= 52;
  MarquerSessionModifiee();
  return true;
}

// The course-change stamp suspended for the time of the checks.
class TMarquageSuspendu {
 public:
  TMarquageSuspendu() { AutoriserMarquageCours(false); }
  ~TMarquageSuspendu() { Liberer(); }
  void Liberer() {
    if (suspendu_) AutoriserMarquageCours(true);
    suspendu_ = false;
  }

 private:
  bool suspendu_ = true;
};

// The intervals a conversion could not place in the new grid (their
// owner left at 0 by their readers), deleted.
void SupprimerIntervallesSansProprietaire(TUniteTable<TFicheIndisponibilite>& unite) {
  if (!unite.Existe()) return;
  unite.PourChaque([&unite] {
    if (unite.Fiche()->Ressource == 0) (void)unite.Supprimer();
    return false;
  });
}

// The family links that name no element.
void SupprimerRelationsFamilleSansElement() {
  if (!UniteRelationsFamille.Existe()) return;
  UniteRelationsFamille.PourChaque([] {
    if (RelationsFamille()->Element == 0) (void)UniteRelationsFamille.Supprimer();
    return false;
  });
}

}  // namespace

Integer VerifierPlacementsCours(bool conversion, const std::vector<Cardinal>& laisses) {
  const Cardinal placesParJour = Cardinal(BlocPreferencesBase.PlacesParJour);
  const Cardinal aucune = PlaceIndefinie();
  Integer changes = 0;
  std::function<bool(Cardinal)> enConflit;
  bool controleFait = false;
  auto conflit = [&] {
    if (!controleFait) {
      enConflit = ServicesApresLecture.ControleConflits();
      controleFait = true;
    }
    return enConflit && enConflit(CoursCourant());
  };
  PourChaqueCours([&] {
    if (std::binary_search(laisses.begin(), laisses.end(), CoursCourant())) {
      // Off the grid, where it cannot lie, and otherwise as read, for the
      // repair to find each of its values: done again at every opening
      // while the file keeps them, this asks for no save.
      if (EstCoursPlace() && TableCours()->Genre != GC_Pere) {
        TableCours()->Etat = EC_EnEchec;
        (void)ModifierCoursCourant();
      }
      return false;
    }
    TypeCours& cours = *TableCours();
    bool change = false;
    if (conversion && EstCoursPlace()) {
      cours.Etat = EC_NonPlace;
      change = true;
    }
    if (cours.Duree == 0) {
      cours.Duree = placesParJour;
      cours.Etat = EC_EnEchec;
      cours.Place = aucune;
      change = true;
    } else if (cours.Genre != GC_Pere) {
      if (EstCoursPlace()) {
        // A place within the week, the whole course within its day.
        const bool dansLaGrille = cours.Place < aucune && placesParJour > 0 &&
                                  cours.Place % placesParJour + cours.Duree <= placesParJour;
        if (!dansLaGrille || conflit()) {
          cours.Etat = EC_EnEchec;
          change = true;
        }
      }
      // Unplaced (or just failed): no place.
      if (!EstCoursPlace() && cours.Place != aucune) {
        cours.Place = aucune;
        change = true;
      }
      cours.MeilleuresSemaines = cours.Semaines;
    }
    if (change) {
      (void)ModifierCoursCourant();
      ++changes;
    }
    return false;
  });
  if (changes > 0) MarquerSessionModifiee();
  return changes;
}

bool TraitementsApresLecture(bool conversion) {
  TServicesApresLecture& s = ServicesApresLecture;
  bool aGarder = false;
  // 1
  s.ReinitialiserGrilleCours();
  PurgerCoursTemporaires();
  CreerStructuresParDefaut();
  SupprimerRelationsFamilleSansElement();
  // 2 to 4
  if (Avant({6, 0, 6})) s.EtendreFamillesClassesAuxParties();
  if (Avant({2, 0, 9})) s.SupprimerRelationsTdOption();
  if (Avant({2, 0, 96})) CreerQuotitesPourTousLesProfesseurs();
  // 5, 6
  s.NettoyerDisponibilitesEtEffectifs();
  if (Avant({5, 0, 99}) && !ParametresBase()->CFA()) {
    const bool familleCFA = UniteFamilles.SansBouger<bool>(false, [] { return AllerFamille("CFA", 0); });
    if (familleCFA) ParametresBase()->ModifierActivationCFA(true);
  }
  // 7, 8
  if (conversion) {
    SupprimerIntervallesSansProprietaire(UniteIndisponibilites);
    SupprimerIntervallesSansProprietaire(UniteIndisponibilitesCours);
  }
  if (ParametresBase()->CFA()) aGarder = RendreApportsAnnuelsSansCommande();
  // 9 to 14, the course stamp held. Courses whose stored values are
  // impossible (a damaged courses' file) are named before anything touches
  // them, and told once the base is read; the placement check only takes
  // them off the grid and leaves them to the base's repair, which corrects
  // each value.
  const std::vector<TCoursImpossible> impossibles = CoursAuxValeursImpossibles();
  std::vector<Cardinal> laisses;
  for (const TCoursImpossible& i : impossibles) laisses.push_back(i.Cours);
  TMarquageSuspendu marquage;
  if (VerifierPlacementsCours(conversion, laisses) > 0) aGarder = true;
  if (Avant({3, 1, 0})) s.ConvertirMemosEtSemaines();
  if (Avant({4, 0, 99})) s.CompleterLiensParties();
  if (Avant({5, 0, 1})) s.ReconstruireRelationsApportPeriode();
  if (Avant({5, 0, 6})) s.ActiverModulesEtCursusSelonBase();
  if (Avant({6, 0, 7}) && s.RapportReparation()) BaseAReparer = true;
  // 15
  marquage.Liberer();
  s.InitialiserCalendriers();
  // 16, 17
  if (!Avant({6, 0, 3, 2}) && Avant({6, 0, 6})) s.ReparerCours();
  if (Avant({2, 0, 9})) s.ReconstruireLibellesClasses();
  if (Avant({3, 0, 99})) s.ReconstruireLibellesSalles();
  if (Avant({2, 0, 14})) s.ReparerJoursFeries();
  // 18 to 21
  if (Avant({4, 0, 3}) && BlocPreferencesBase.RecalculEffectifs) s.RecalculerEffectifsCours();
  s.ReinitialiserRecherchePlacement();
  if (Avant({2, 0, 18})) s.ReparerPartitions();
  if (Avant({3, 0, 10, 1})) ModifierApportProfesseurAnnuel(true);
  // 22, 23
  ReequilibrerServicesProfesseurs();
  s.RafraichirPartitionsClasses();
  s.CreerFicheCours();
  if (ParametresBase()->ClotureAutomatique()) s.ArmerClotureAutomatique();
  if (ParametresBase()->SauvegardeActive()) s.ArmerSauvegardeAutomatique();
  RecalculerCumulsFamille();
  if (!impossibles.empty()) {
    std::string fichier = ".CRS";
    if (BaseExiste(NumeroNetBaseCourante))
      fichier = ChangeFileExt(ExtractFileName(NetBaseNumero(NumeroNetBaseCourante)->NomFichier()), ".CRS");
    AfficherMessage(3, TexteCoursImpossibles(impossibles, fichier), "", MB_Ok);
  }
  return aGarder;
}
