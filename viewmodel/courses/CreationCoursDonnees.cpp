/*
 * Takes a course creation from the choice of subject and weeks to its placing in the timetable.
 * VerifierCreation tries a place with a temporary course that it deletes itself, and
 * TexteRefusCreation words the causes it reports. Other temporary courses can be made, resized,
 * evaluated and deleted by the functions for them. EnregistrerCreation saves the real course and
 * leaves it current, and PlacerCoursCree places whichever course is current, so nothing may change
 * the current course between the two.
 */
#include "viewmodel/courses/CreationCoursDonnees.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "viewmodel/grid/EvaluationEchanges.h"
#include "viewmodel/grid/ManipulationCours.h"
#include "viewmodel/grid/RefusPlacement.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

const char* const FinLigne = "\r\n";

// Joins two translated texts, on two lines by default or end to end when `ligne` is false.
std::string Texte(const char* premiere, const char* seconde, bool ligne = true) {
  return TraduireCle(premiere) + (ligne ? FinLigne : "") + TraduireCle(seconde);
}
std::string TexteImpossible(const char* cle) { return Texte(Q_CLE_TRADUCTION("SupCreationBlocManuelleCreationImpossiblePE"), cle); }

// The subjects linked to the teacher, the first in the subjects' first index.
Cardinal PremiereMatiereDuProfesseur(Cardinal professeur) {
  if (!RelationsRessourceMatiere() || !TableMatieres()) return 0;
  // The subjects are collected before any is ranked, so the walk through the relations is finished
  // and its position released first.
  std::vector<Cardinal> matieres;
  {
    TGardePosition garde(UniteRelationsRessourceMatiere);
    UniteRelationsRessourceMatiere.PourChaqueDepuis(
        IndexRelationsRessourceMatiere::GenreRessourceMatiere,
        [&] {
          RelationsRessourceMatiere()->Genre = GenreProfesseur;
          RelationsRessourceMatiere()->Ressource = professeur;
          // Subject 0 makes the search start ahead of the teacher's first relation; the next
          // condition ends the walk once the teacher changes.
          RelationsRessourceMatiere()->Matiere = 0;
        },
        [&] {
          return RelationsRessourceMatiere()->Genre == GenreProfesseur &&
                 RelationsRessourceMatiere()->Ressource == professeur;
        },
        [&] {
          matieres.push_back(RelationsRessourceMatiere()->Matiere);
          return false;
        });
  }
  Cardinal meilleure = 0, rang = 0;
  for (Cardinal m : matieres) {
    // A relation whose subject no longer exists is passed over.
    if (!ExisteMatiere(m)) continue;
    const Cardinal r = XiPositionDeFiche(TableMatieres(), m, IndexMatieres::NomCode);
    // The lowest rank wins: with ranks 8, 3 and 5 the second subject is kept. A best of 0 means
    // none has been kept yet.
    if (meilleure == 0 || r < rang) {
      meilleure = m;
      rang = r;
    }
  }
  return meilleure;
}

// The temporary course of a creation: deleted at the end of the scope.
class TCoursACreer {
 public:
  // A duration below 1 is raised to 1.
  TCoursACreer(Cardinal matiere, Integer duree, const Dom& semaines, Cardinal ressource)
      : cours_(CreerCoursTemporaire(matiere, Cardinal(std::max(duree, 1)), semaines, ressource)) {}
  ~TCoursACreer() { SupprimerCoursTemporaire(cours_); }
  // Not copyable, as two copies would each delete the same course.
  TCoursACreer(const TCoursACreer&) = delete;
  TCoursACreer& operator=(const TCoursACreer&) = delete;
  Cardinal Cours() const { return cours_; }

 private:
  Cardinal cours_;
};

// Record number 1 fills in while the subject is still only a name, so that trying a creation adds
// no subject to the base.
Cardinal MatiereProvisoire(const TMatiereCreation& m) { return m.Matiere != 0 ? m.Matiere : 1; }

}  // namespace

bool CreationCoursPermise() {
  return DroitCreerCours() && DroitModifierCours() && ModeTravail != ModeConsultation;
}

Cardinal TrouverMatiere(const std::string& nom, bool creer) {
  if (nom.empty() || !TableMatieres()) return 0;
  // The name is cut to 30 bytes for both the search and the creation; searching with the full name
  // would miss a subject stored under the cut one and create it again.
  const std::string coupe = nom.substr(0, 30);
  const auto trouver = [&] {
    return UniteMatieres.SansBouger<Cardinal>(
        0, [&] { return TrouverMatiereParCodeEtLibelle("", coupe) ? UniteMatieres.Courant() : Cardinal(0); });
  };
  if (const Cardinal m = trouver()) return m;
  if (!creer) return 0;
  TGardePosition garde(UniteMatieres);
  if (!CreerMatiere("", coupe)) return 0;
  // Searches again to get the number of the new subject; 0 if it still cannot be found.
  return trouver();
}

// Answers either a subject number with an empty name, or 0 with the name to create. Nothing is
// written here: EnregistrerCreation creates the subject if the course is really saved.
TMatiereCreation ChoisirMatiereCreation(Byte genre, Cardinal ressource) {
  TMatiereCreation m;
  auto parNom = [&](const std::string& nom) {
    m.Matiere = TrouverMatiere(nom, false);
    m.NomACreer = m.Matiere == 0 ? nom.substr(0, 30) : "";
  };
  if (genre == GenreSalle) {
    parNom(LibelleReservationDeSalles());
    return m;
  }
  if (genre == GenreProfesseur) m.Matiere = PremiereMatiereDuProfesseur(ressource);
  // The nameless subject counts as no choice and is replaced by the one still to be specified.
  if (m.Matiere == 0 || m.Matiere == NumeroMatiereSansNom()) parNom(LibelleMatiereAPreciser());
  return m;
}

// With `shift`, all the modifiable weeks; otherwise those of the day view less the locked ones, so
// 10 to 12 with 11 locked gives 10 and 12. An empty result is later refused by VerifierCreation as
// a closed period.
Dom SemainesDeCreation(bool shift, const Dom& semainesJournee) {
  if (shift) return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Dom{};
  const Dom verrouillees = ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom{};
  return semainesJournee - verrouillees;
}

// First looks for a general cause, which ends the check, then evaluates a temporary course at the
// place. True means at least one week accepts it, even if causes.Place holds causes from other
// weeks. When the course cannot be made or the place is out of range, it answers false with both
// causes at 0, and TexteRefusCreation then gives an empty text.
bool VerifierCreation(Byte genreJournee, Cardinal ressource, const TMatiereCreation& matiere, const Dom& semaines,
                      Integer duree, Integer place, TCausesCreation& causes) {
  causes = {};
  const Byte genre = ressource != 0 ? GenreDeRessource(ressource) : genreJournee;
  // The first match wins, so the order matters: a teacher view without a resource must be caught
  // before the later test that gives every other missing resource the student cause.
  if (genreJournee == GenreProfesseur && ressource == 0)
    causes.Generales = CC_SansRessource;
  else if (ressource != 0 && RessourceInaccessibleNumero(ressource))
    causes.Generales = CC_RessourceProtegee;
  else if (genreJournee == GenreEleve || ressource == 0)
    causes.Generales = CC_Eleve;
  else if (genre == GenreGroupe && NombreMembresDuGroupe(ressource) == 0)
    causes.Generales = CC_RegroupementVide;
  else if (!ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().DomaineTravail.EstVide())
    causes.Generales = CC_PeriodeVide;
  else if (semaines.EstVide() || !ParametresTraitement() || ParametresTraitement()->DomaineModifiable(true).EstVide())
    causes.Generales = CC_PeriodeCloturee;
  if (causes.Generales != 0) return false;

  // Declared before the temporary course so that it is destroyed after it: the course is deleted
  // first, then the guard ends.
  TGardeCours garde;
  TCoursACreer cours(MatiereProvisoire(matiere), duree, semaines, ressource);
  if (cours.Cours() == 0 || !LireCours(cours.Cours())) return false;
  // Fills the diagnostics and the place table read just below, so it must come before them.
  ServicesEvaluationEchanges.EvaluerCoursCourant(semaines);
  TDiagnostics* d = DiagnosticsPrincipaux();
  TValPlaces* table = ValPlacesPrincipale();
  if (!d || !table || place < 0 || place >= table->Places() || place >= d->Places()) return false;
  causes.Place = d->CausesToutesDePlace(place, semaines) & MasqueCausesCreation;
  // With weeks 10 to 12 asked for and 10 and 11 refused, week 12 remains and the creation is
  // allowed.
  return !(semaines - table->SemainesRefuseesDePlace(place)).EstVide();
}

// A general cause takes precedence over the place's causes. Otherwise the bits are read from the
// lowest up and the first one that has a text decides, so a place refused for several reasons
// shows a single message.
std::string TexteRefusCreation(const TCausesCreation& causes, Byte genre, Cardinal ressource) {
  switch (causes.Generales) {
    case 0: break;
    case CC_PeriodeCloturee: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePeriodeCloturee"));
    case CC_PeriodeVide: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePeriodeVide"));
    case CC_Eleve:
      return Texte(Q_CLE_TRADUCTION("SupCreationBlocManuelleCreationImpossible"), Q_CLE_TRADUCTION("SupCreationBlocManuelleAPartirEleve"), false);
    case CC_RegroupementVide:
      return Texte(Q_CLE_TRADUCTION("SupCreationBlocManuelleCreationImpossible"), Q_CLE_TRADUCTION("SupCreationBlocManuelleRegroupementVide"));
    case CC_RessourceProtegee: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuelleRessourceProtegee"));
    default: return "";
  }
  const Cardinal c = causes.Place;
  for (Integer bit = 0; bit < 24; ++bit) {
    if (!((c >> bit) & 1)) continue;
    // These four bits share one meaning, a course already there, and the wording follows the kind
    // of resource.
    if (bit >= 1 && bit <= 4) {
      switch (genre) {
        case GenreGroupe: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCoursDeComposante"));
        case GenreClasse: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCoursDePartie"));
        case GenrePartieTD:
        case GenrePartieOption: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCoursClasseEtPartie"));
        case GenreSalle:
          // For a room, bit 5 has the more precise text: with bits 1 and 5 set (34), the loop goes
          // on to bit 5 instead of answering here.
          if ((c >> 5) & 1) continue;
          return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCours"));
        default: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCours"));
      }
    }
    switch (bit) {
      case 5:
        return TexteImpossible(genre == GenreSalle && EstSalleMultipleNumero(ressource)
                                   ? Q_CLE_TRADUCTION("SupCreationBlocManuellePicOccupation")
                                   : Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCoursPicOccupation"));
      case 6: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuelleRespectIntercours"));
      case 8: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuelleIndisponibilite"));
      case 14: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuelleCreationRespectPauseDejeuner"));
      case 15: return TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuelleJourFerie"));
      default: break;
    }
  }
  // Reached when no bit set has a text of its own; the general message is used, or an empty text
  // when there is no cause at all.
  return c != 0 ? TexteImpossible(Q_CLE_TRADUCTION("SupCreationBlocManuellePresenceCours")) : "";
}

// Unlike the one in VerifierCreation, this course outlives the call, and the caller has to delete
// it, for instance with SupprimerCoursCree.
Cardinal CreerCoursTemporaireCreation(const TMatiereCreation& matiere, Integer duree, const Dom& semaines,
                                      Cardinal ressource) {
  return CreerCoursTemporaire(MatiereProvisoire(matiere), Cardinal(std::max(duree, 1)), semaines, ressource);
}

void ChangerDureeCoursTemporaire(Cardinal cours, Integer duree) {
  if (!TableCours()) return;
  TGardeCours garde;
  // Only a temporary course may be resized here; any other is left untouched.
  if (!XiLire(TableCours(), cours) || TableCours()->Transitoire != 1) return;
  TableCours()->Duree = Cardinal(std::max(duree, 1));
  XiModifier(TableCours());
}

// Builds a course sheet in memory, adds the subject and the resources, then saves it. Answers the
// new course's number, or 0 when the right, the resource, the weeks or the subject is lacking or
// the save fails.
Cardinal EnregistrerCreation(const TMatiereCreation& choix, Cardinal ressource, Integer duree, const Dom& semaines) {
  if (!CreationCoursPermise() || ressource == 0 || semaines.EstVide()) return 0;
  Cardinal matiere = choix.Matiere;
  // The subject is created only at this point, once the creation is permitted; if that fails too,
  // the nameless subject is used.
  if (matiere == 0 && !choix.NomACreer.empty()) matiere = TrouverMatiere(choix.NomACreer, true);
  if (matiere == 0) matiere = NumeroMatiereSansNom();
  if (matiere == 0) return 0;
  std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  InitialiserFicheCours(semaines, *fiche);
  AjouterRessourceFicheCours(matiere, 0, 0, *fiche, false, false, semaines, semaines, RF_Matiere);
  const Byte genre = GenreDeRessource(ressource);
  AjouterRessourceFicheCours(ressource, 0, 0, *fiche, true, false, semaines, semaines, OrdreGenreFicheCours(genre));
  if (genre == GenreGroupe) {
    // A group brings its members into the course as well. They are listed first, so that adding
    // them to the sheet does not interfere with the walk, which relies on the current resource.
    std::vector<Cardinal> membres;
    PourChaqueMembreDuGroupe(ressource, [&] {
      membres.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal m : membres)
      AjouterRessourceFicheCours(m, 0, 0, *fiche, true, false, semaines, semaines,
                                 OrdreGenreFicheCours(GenreDeRessource(m)));
  }
  fiche->Duree = std::max(duree, 1);
  fiche->SemainesCours = semaines;
  fiche->SemainesPotentielles = semaines;
  // One session per week: weeks 10, 12 and 13 give 3.
  fiche->NombreSeances = TMethodesDomaine::NombreSemaines(semaines);
  fiche->PlaceVariable = 0;
  fiche->ModeSeances = 0;
  if (!EnregistrerFicheCours(*fiche, false)) return 0;
  // Relies on the save leaving the new course current, as PlacerCoursCree does after it.
  return CoursCourant();
}

void ChargerCoursCreeDansFiche(Cardinal cours, const Dom& semaines) {
  DonneesFicheCours* fiche = FicheCoursCourante();
  if (!fiche || !TableCours()) return;
  TGardeCours garde;
  if (LireCours(cours)) ChargerCoursCourantDansFiche(true, semaines, true, *fiche, true);
}

void RetirerCoursCreeDeFiche(Cardinal cours) {
  DonneesFicheCours* fiche = FicheCoursCourante();
  // A sheet showing other courses is left alone; one that holds this course is emptied and set
  // back to the work weeks, or to weeks 1 to 52 without user parameters.
  if (!fiche || !fiche->Contient(cours)) return;
  InitialiserFicheCours(ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                                : Dom::Intervalle(1, 52),
                        *fiche);
}

// The guard covers the current course only; the evaluation's results remain available in the
// shared tables afterwards.
void EvaluerCoursCree(Cardinal cours, const Dom& semaines) {
  if (!TableCours()) return;
  TGardeCours garde;
  if (LireCours(cours)) ServicesEvaluationEchanges.EvaluerCoursCourant(semaines);
}

void SupprimerCoursCree(Cardinal cours) {
  // Taken off the sheet first, so that the sheet never holds a deleted course.
  RetirerCoursCreeDeFiche(cours);
  SupprimerCoursTemporaire(cours);
}

bool ConfirmerPlacementCreation(Cardinal cours, Integer place, Integer duree, bool& force, Dom& semaines) {
  force = false;
  // No guard here: the course read stays current after the return, ready for PlacerCoursCree.
  if (!TableCours() || !LireCours(cours)) return false;
  bool autres = false;
  TPlacementCours p{place, duree, {}};
  if (!ParametresTraitement()) return false;
  const Byte code = TManipulationCours::TesterPlacement(
      semaines, ParametresTraitement()->DomaineModifiable(false), true, autres, p);
  if (code != CP_Possible) {
    // The refusal's line alone, without the drop's title: information when
    // the data refuse, the automatic kind when the period does.
    const TRefusPlacement* refus = RefusPlacement(code);
    AfficherMessage(refus && !refus->Alerte ? 3 : 0, TraduireCle(CleRefusPlacement(code)), "", MB_Ok);
    return false;
  }
  if (AfficherMessage(1, TraduireCle("SupCreationBlocManuelleConfirmerCreation"), "", MB_Oui + MB_Non) != ID_Oui)
    return false;
  // The weeks change only after the user agrees, and only if the test gave some; on a refusal the
  // caller's weeks stay as they were.
  if (!p.Semaines.EstVide()) semaines = p.Semaines;
  return true;
}

// Acts on the current course, so the one to place must have been read or saved just before. False
// without a current course or with a negative place.
bool PlacerCoursCree(Integer place, const Dom& semaines, bool force) {
  if (!TableCours() || CoursCourant() == 0 || place < 0) return false;
  TOptionsPose options;
  options.Force = force;
  options.Reglages = ReglagesUtilisateurPlacement();
  if (ParametresTraitement()) options.SemainesEvaluation = ParametresTraitement()->DomaineModifiable(true);
  // Reset before placing, so that no course counts as the last evaluated one when the placement
  // starts.
  EtatCalcul.DernierCoursEvalue = 0;
  return PoserCoursCourant(EC_Place, semaines, Cardinal(place), options);
}
