// The extraction of courses: the working subset of the base that the course
// lists and grids show (the extraction flag of each course, set family by
// family: a parent and its children always carry the same flag). It is set
// from criteria, from a list of courses, from the four memorised
// extractions (family bits 1 to 4 of the courses) and by special searches.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// How a command changes the extraction.
enum TModeExtraction : Byte {
  ME_Remplacer = 0,
  ME_Ajouter = 1,
  ME_Enlever = 2,
};

// A resource named by the criteria: a resource of the kind, or (0) the
// unnamed resource of the kind, which asks for courses lacking one.
struct TRessourceCritere {
  Byte Genre = 0;
  Cardinal Ressource = 0;
};

// The criteria of the course extraction dialog. The defaults admit every
// course.
struct TCriteresExtractionCours {
  TypeEnsembleEtats Etats = 0x3F;           // bit s for state s
  bool Peres = true, Simples = true;        // "Fractionnés", "Non fractionnés"
  // "Place fixe": not mobile, mobile; "Place variable": neither mobile nor
  // cumulable, mobile, cumulable.
  bool FixeNonMobile = true, FixeMobile = true;
  bool VariableSimple = true, VariableMobile = true, VariableCumulable = true;
  bool SansPropriete = true;                // no property box ticked
  Cardinal Duree = 0;                       // 0: none chosen
  Cardinal Ponderation = 0;
  std::string Proprietaire;                 // empty: none chosen
  std::string Acces;
  std::set<Cardinal> Typologies, Regroupements;
  TypeDomaineHebdomadaire Semaines;
  std::set<Cardinal> Places;                // places of the week grid
  bool EntierementDansPlage = true;
  std::set<Cardinal> Matieres;
  std::vector<TRessourceCritere> Ressources;
  bool ToutesLesRessources = true;          // else at least one of them
  Integer MinimumProfesseurs = 0, MinimumClasses = 0;
  std::set<Cardinal> Sites;                 // 0: courses without site
  bool SitesIncoherents = false;
};

// Sets the extraction flag of the current course's family (nothing when
// the flag already has the value, unless forced); written without signal.
void ChangerExtractionFamilleCours(bool valeur, bool forcer);
bool CoursSatisfaitCriteresExtraction(const TCriteresExtractionCours& criteres);
// Every course that is not a child; with `limite` in replace mode only the
// courses already extracted are looked at.
void ExtraireCoursSelonCriteres(const TCriteresExtractionCours& criteres, TModeExtraction mode, bool limite);
// The listed courses (those that exist) become exactly the extraction.
void ExtraireCoursTableIndices(const TypeTableIndices& cours);
// Takes the listed courses' families out of the extraction (a child only
// with its parent, or when it is alone of its family in the list); tells
// the user what was not treated; the list keeps the courses not treated.
void RetirerCoursListeDeLExtraction(TypeTableIndices& cours);
void ToutExtraire();
// The courses of memorised extraction n (1 to 4; 5 the courses the
// placement took off the grid) become the extraction.
void ChoisirFamilleExtraction(Integer n);
// Memorises the shown courses as extraction n (1 to 4), after the user's
// confirmation; whether it was done.
bool NommerFamilleExtraction(Integer n);
// Special searches: the courses found become the extraction.
void ExtraireCoursSansRessource();
void ExtraireSeancesSansRessource();
void ExtraireCoursComplexes();
void ExtraireCoursAvecProblemeCapacite();
// Every course's in-period flag computed again and written.
void RecalculerCoursDansPeriode();

// Whether a command over the courses is to be refused because no course it
// concerns may be changed by the user (protected, or with `inaccessibles`
// holding a resource the user may not change over the modifiable weeks);
// every course, or only the shown ones with `extraits`. The user is told.
// A command that concerns no course is not refused here.
bool OperationInterditeCoursProteges(bool extraits, bool inaccessibles);
// The same for the course card's courses, from its counts.
bool OperationInterditeCoursProtegesFiche(Integer proteges, Integer nombreCours);
// The courses of the subjects listed: replace, add or remove.
void ExtraireCoursDesMatieres(const std::vector<Cardinal>& matieres, TModeExtraction mode);

// Fills the extraction and in-period members of the course services.
void InstallerExtractionCours();
