// The course table (".CRS"): every course of the open base, one record
// table with one current record (the course buffer, TableCours()) that all
// code reads and writes in place. A course is designated by its record
// number while the base is open, and by its identifier (its slot's offset
// in the table file) in the base's files and in other tables' records.
// Follows the common shape of data/resources/UniteTable.h; the stored
// layouts are in CoursDispositions.h, read and written in CoursLecture.cpp.
//
// Every change of a course is stamped (the connected user, the date and the
// outermost treatment code under way) when the library signals it, before
// it is written; the stamp can be suspended (AutoriserMarquageCours).
//
// A routine that moves the current course restores it before it returns:
// TGardeCours (the kit's position guard over the course table) saves it and
// restores it exactly once.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "netlib/NetHooks.h"
#include "platform/Types.h"

extern TUniteTable<TypeCours> UniteCours;
// The table variable (nil while the table does not exist).
inline TypeCours* TableCours() { return UniteCours.Fiche(); }
// The table's number in the open base (for the change signals).
inline Integer NumeroTableCours() { return UniteCours.NumeroTable(); }

// The indexes (besides index 0, by record number); none is unique.
struct IndexCours {
  enum : Integer {
    Extraction = 1,  // visible, in period, extracted (each 1 first), state, kind, placement value
    Matiere = 2,
    Liste = 3,       // visible, in period, extracted, sort keys 1-3, kind, sort keys 4-5
    Adresse = 4,     // the identifier
    Place = 5,       // visible, extracted, place
    Marque = 6,      // stamp initials
    Genre = 7,
    Proprietaire = 8,  // owner, protection flag
  };
};

// The courses whose display must be refreshed (sorted record numbers); the
// application empties it after a batch of changes.
extern TypeTableIndices CoursARafraichir;
void NoterCoursARafraichir(Cardinal cours);

// --- the table ---------------------------------------------------------------------------

// Frees any course table, then creates it with its indexes; fills what the
// resource tables ask of the courses (SupCoursServices.cpp).
void CreerTableCours();
void LibererTableCours();
// Declares ".CRS" with the layout of the open base's version.
void DeclarerTableCours();
// The default records: none (the code is pushed and popped).
void CreerCoursParDefaut();

// Saves and restores the current course (the table's own stack).
void EmpilerCoursCourant();
void DepilerCoursCourant();
// Saves the current course and restores it exactly once: at Restaurer(),
// or at the end of the scope (an exception included).
class TGardeCours : public TGardePosition {
 public:
  TGardeCours() : TGardePosition(UniteCours) {}
};

// A new course's values in the buffer: zeros, then a simple course, not
// placed, no place, extracted and visible, fixed place, subject record 1,
// the default weighting and typology, no site.
void InitialiserCours(TypeCours& cours);
void InitialiserCours();
// The no-place value: the number of places of the week of the base's grid.
Cardinal PlaceIndefinie();

// Makes current the course of a stored identifier (index 4); when none has
// it, the former current course is read back. An identifier of 0 or below
// names no course (slot 0 of a file is its header).
bool ChercherCoursParIdentifiant(Integer identifiant);
// The identifier of a course record, 0 when it does not exist; the current
// course is kept.
Integer IdentifiantDeCours(Cardinal cours);
// Makes a course current by record number; false (no current course) when
// it does not exist.
bool LireCours(Cardinal cours);
bool ExisteCours(Cardinal cours);
Cardinal CoursCourant();
// A copy of a course record read without moving the current course; a
// zero-filled record when it does not exist (0 included).
TypeCours CopieCours(Cardinal cours);

// Creates a course (see the .cpp); true when it was created, the new course
// then current. Refused without the right to create courses, for a
// duration of 0 or a subject that does not exist.
bool CreerCours(Cardinal matiere, Cardinal duree, Cardinal nombreSeances, bool seancesMobiles,
                const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& potentielles);
// Writes the buffer over the current course, signalled (the caller pushes
// its treatment code); Supprimer signals first, then deletes.
bool ModifierCoursCourant();
bool SupprimerCoursCourantSansLiens();
// Whether the user may delete the current course whole: the right to
// modify courses and CoursModifiableParUtilisateur, not protected against
// the user (AccesAuCoursProtege), not in a state of `verrous` (for a
// parent, nor any child); never in consultation mode.
bool CoursSupprimableParUtilisateur(TypeEnsembleEtats verrous);
// Deletes the current course whole under the course deletion's code: a
// parent's children first, then its links, its family links, its
// unavailability intervals, its protections, its memo and its record (the course leaves the grids first). Refused (false, nothing
// deleted) when CoursSupprimableParUtilisateur is not met. The current
// course is then none.
bool SupprimerCoursCourantEntier(TypeEnsembleEtats verrous);

// false suspends the stamp (a counter goes up), true lifts one suspension
// (never below 0).
void AutoriserMarquageCours(bool autoriser);
bool MarquageCoursAutorise();
// The user holds the right to delete courses, or owns the current course.
bool CoursModifiableParUtilisateur();

// Walks the courses of an index (0: record number), each current, the next
// fetched before the call; stops when the routine answers true (answered).
// The current course is restored.
bool PourChaqueCours(const std::function<bool()>& routine, Integer index = 0);

// --- filters on the current course -------------------------------------------------------

bool EstCoursPlace();    // states 1, 2, 5
bool EstCoursPere();
bool EstCoursFils();
bool CoursNonPlace();
bool CoursNonPlaceNonMarque();
bool CoursHorsEtatPlace();
bool CoursPlaceOuVerrouille();
bool CoursPlaceOuVerrouilleSouple();
bool CoursVerrouille();
bool CoursVerrouilleSouple();
bool CoursVerrouilleDurOuSouple();
bool CoursNonPlacableOuPere();
bool CoursPereAvecFilsNonPlacable();
bool CoursDansEtats(TypeEnsembleEtats etats);
bool CoursVisibleEtExtrait();
// The course's subject is `matiere`; a parent whose children do not all
// have its subject never matches.
bool CoursDeMatiere(Cardinal matiere);
// Bit 0: the weighting, bit 1: the second weighting equals `ponderation`.
bool CoursDePonderation(Cardinal ponderation, Byte tests);
bool CoursDeTypologie(Cardinal typologie);
bool CoursDeRegroupement(Cardinal regroupement);
bool CoursDeSite(Cardinal site);

// --- stored records (CoursLecture.cpp) ---------------------------------------------------

// Reads a stored record of layout `rang` into the buffer (every reference
// looked up, missing ones replaced as the layout's rules say). With
// `garderExtraction` the extraction flag is left as it is.
bool LireCoursStocke(std::size_t rang, const Byte* stocke, TypeCours& cours, bool garderExtraction);
// The same as the library's read conversion: the record's address is set.
bool LireCoursStockeAdresse(std::size_t rang, const Byte* stocke, TypeCours& cours, Integer adresse);
// Writes the buffer in the current layout; false for a working copy
// (transient marker 1), which never reaches the file.
bool EcrireCoursStocke(const TypeCours& cours, Byte* stocke);
// Whether reading the records marked the working session as modified since
// the last call (a missing reference was replaced).
bool ReferencesCoursRemplacees();
