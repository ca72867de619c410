// Family cumulated values: for each resource, the minutes of its courses
// added up per family and sub-family of the courses' subjects, week by week
// and month by month. The table is transient (never stored): it is rebuilt
// by RecalculerCumulsFamille (SupTauxOccupation.h) and read by the
// apprentice-centre counters (SupControleCFA.h).
//
// A record is (kind, resource, family, sub-family) with four minute counts
// and four arrays: the first weekly and monthly values are weighted by the
// course weighting, the second ones by the course weighting and then by the
// second weighting. The arrays belong to the record; they are kept beside
// the table, by record number, and freed with it.
//
// For the apprentice-centre family, the record without sub-family also
// receives, as first values, the T2 hours that the resource's T1 courses
// earn: each T1 course's second values times the larger of its subject's
// coefficient and the T2/T1 ratio of the resource's status.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "containers/ArrayOfValeurHebdomadaire.h"
#include "containers/ArrayOfValeurMensuelle.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TFicheCumulFamille {
  Integer Adresse;
  Byte Genre;                       // 1 for the records of a resource
  Cardinal Ressource;               // resource record number
  Cardinal Famille;                 // family record number
  Cardinal SousFamille;             // sub-family record number, 0 for none
  Integer MinutesPeriode;           // within the user's working weeks
  Integer MinutesPeriodePonderees;  // the same, weighted
  Integer MinutesAnnee;             // over all the courses' weeks
  Integer MinutesAnneePonderees;
};
struct IndexCumulsFamille {
  enum : Integer {
    GenreRessourceFamille = 1,  // (kind, resource, family, sub-family), unique
    FamilleSousFamille = 2,     // (family, sub-family)
  };
};
constexpr Byte GenreCumulRessource = 1;

extern TUniteTable<TFicheCumulFamille> UniteCumulsFamille;
inline TFicheCumulFamille* CumulsFamille() { return UniteCumulsFamille.Fiche(); }

// What one course brings to a resource's cumulated values.
struct TValeursCoursFamille {
  TFixedArrayOfValeurHebdomadaire Hebdo1, Hebdo2;  // weighted, doubly weighted
  TFixedArrayOfValeurMensuelle Mens1, Mens2;
  Integer MinutesPeriode = 0, MinutesPeriodePonderees = 0;
  Integer MinutesAnnee = 0, MinutesAnneePonderees = 0;
};

// Frees any previous table and creates an empty one with an empty list of
// cumulated families.
void CreerTableCumulsFamille();
// Frees the arrays of every record, the table and the list.
void LibererTableCumulsFamille();
bool ExisteTableCumulsFamille();
void EmpilerCumulFamilleCourant();
void DepilerCumulFamilleCourant();

// The sorted record numbers of the families whose values are cumulated.
const std::vector<Cardinal>& FamillesCumulees();
// Empties the list; with the apprentice-centre features on, adds the first
// family (record order) named "CFA".
void SelectionnerFamillesCumulees();

// Every record of the current resource: arrays emptied, counts set to 0.
void ViderCumulsRessourceCourante();
// Whether CumulerCoursFamilles adds anything: the table and the families'
// relations there, and a family cumulated. Without, a course's values need
// not be made.
bool CumulsFamillesACalculer();
// CumulerCoursFamilles for the current resource, kind 1.
void CumulerCoursRessourceCourante(Cardinal matiere, const TValeursCoursFamille& valeurs);
// Adds a course's values to the records of (kind, resource) for each
// cumulated family to which the subject belongs; see the .cpp.
void CumulerCoursFamilles(Byte genre, Cardinal ressource, Cardinal matiere, const TValeursCoursFamille& valeurs);
// Adds the given values times `facteur` (each rounded, halves to even) to the
// first values of (kind, resource, family, no sub-family); a new record
// takes the multiplied values as first values and copies of the given ones
// as second values.
void AjouterCumulFamille(Byte genre, Cardinal ressource, Cardinal famille, double facteur,
                         const TFixedArrayOfValeurMensuelle& mensuelles,
                         const TFixedArrayOfValeurHebdomadaire& hebdomadaires);

// Readers: a new array holding the record's values over the weeks (months)
// of the set, 0 elsewhere; all 0 when the family (kind 0, by name), the
// sub-family or the record does not exist. The current family and
// sub-family are kept. Kind 0 reads resource 0, any other kind the current
// resource.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoFamille(Byte genre,
                                                                     const TypeDomaineHebdomadaire& semaines,
                                                                     const std::string& famille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensFamille(Byte genre, const TypeEnsembleMois& mois,
                                                                 const std::string& famille);
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoSousFamille(const TypeDomaineHebdomadaire& semaines,
                                                                         const std::string& famille,
                                                                         const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoSousFamille2(const TypeDomaineHebdomadaire& semaines,
                                                                          const std::string& famille,
                                                                          const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensSousFamille(const TypeEnsembleMois& mois,
                                                                     const std::string& famille,
                                                                     const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensSousFamille2(const TypeEnsembleMois& mois,
                                                                      const std::string& famille,
                                                                      const std::string& sousFamille);

// The four minute counts of a record (0 when none); for the tests and lists.
bool LireCumulFamille(Byte genre, Cardinal ressource, Cardinal famille, Cardinal sousFamille,
                      TFicheCumulFamille& fiche);
