// The connected user's visibility of the subjects, and the visible flag of
// the courses that follows from it. One value per subject, kept in the
// user's settings file (not in the base): a plain record-store table that
// signals no change, every change marking the session modified.
//
// Stream form of the table's part inside the user's settings block, from
// settings 3.1.14.0 on (ReglagesAvecVisibilites, SupVisibilite.h): the record
// count (32-bit), the record size (32-bit, always 8), then the records in
// index 1 order, each: the subject's identifier (4 bytes), the visibility
// (1 byte, 0 not visible) and three zero bytes. Older settings hold no part.
//
// The subject and course tables belong to the course data; this unit reaches
// them through ReferencesMatieresCours, which the course data fill when their
// tables are created (tests fill it with fakes). Unset, no subject and no
// course exist.
#pragma once

#include <functional>
#include <string>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TStream;

struct TFicheVisibiliteMatiere {
  Cardinal Identifiant;  // the subject's 32-bit identifier
  Byte Visible;          // 0 not visible
  Byte Reserve[3];
};
constexpr Integer TailleVisibiliteMatiere = 8;

// The table variable (nil while the table does not exist).
extern TFicheVisibiliteMatiere* VisibilitesMatieres;

// The orders of the subject table's walks.
enum class TOrdreMatieres {
  Identifiants,  // by identifier
  Liste,         // the subject table's third index (the subjects list's order)
};

// Course kinds.
constexpr Byte GenreCoursPere = 0;
constexpr Byte GenreCoursFils = 1;
constexpr Byte GenreCoursSimple = 2;

// What this unit needs of the course data (subjects and courses).
struct TReferencesMatieresCours {
  // Subjects. The current subject is a record number (0: none).
  THook<void()> EmpilerMatiereCourante, DepilerMatiereCourante;
  THook<Cardinal()> MatiereCourante;
  THook<bool(Cardinal numero)> AllerMatiere;  // makes that subject current; false when missing
  THook<bool(Cardinal identifiant)> AllerMatiereParIdentifiant;
  THook<Cardinal()> IdentifiantMatiereCourante;
  THook<std::string()> ProprietaireMatiereCourante;  // the owner's user code
  // Sets the current subject's visible flag and writes it (no change signal).
  THook<void(Byte visible)> EcrireVisibleMatiereCourante;
  // Each subject made current, until the routine answers true (answered).
  THook<bool(TOrdreMatieres ordre, const std::function<bool()>& routine)> PourChaqueMatiere;

  // Courses. The current course's kind (GenreCours*), subject (record
  // number) and visible flag.
  THook<void()> EmpilerCoursCourant, DepilerCoursCourant;
  THook<Byte()> GenreCoursCourant;
  THook<Cardinal()> MatiereCoursCourant;
  THook<Byte()> VisibleCoursCourant;
  // Sets the current course's visible flag and writes it without a signal.
  THook<void(Byte visible)> EcrireVisibleCoursCourant;
  // Makes the parent of the current child course current.
  THook<bool()> AllerAuCoursPere;
  // For the current parent course: the parent (when asked) and each child,
  // each made current, until the routine answers true (answered).
  THook<bool(const std::function<bool()>& routine, bool avecPere)> ParcourirCoursFils;
  // Each resource linked to the current course over weeks meeting the set,
  // made current in the resource table, until the routine answers true.
  THook<bool(const TypeDomaineHebdomadaire& semaines, const std::function<bool()>& routine)>
      ParcourirRessourcesDuCours;
  // Every course in the course table's first index, each made current.
  THook<bool(const std::function<bool()>& routine)> PourChaqueCours;
  // The weeks the treatments may change (the treatment parameters).
  // Unset: weeks 1 to 52.
  THook<TypeDomaineHebdomadaire()> DomaineModifiable;
};
extern TReferencesMatieresCours ReferencesMatieresCours;

// --- table routines ---
void CreerTableVisibilitesMatiere();
void LibererTableVisibilitesMatiere();
void InitialiserVisibiliteMatiere();
void SauverPointeurVisibiliteMatiere();
void RestaurerPointeurVisibiliteMatiere();

// Reads the part: a header when the settings version has one (its count
// then replaces `nombre`), else `nombre` records. A record whose subject no
// longer exists is dropped. A record size other than 8, a count the stream
// cannot hold or a short read answers false (ErreurLectureVisibilites, in
// SupVisibilite.h, names what was wrong); records already read stay.
bool LireVisibilitesMatiere(TStream& flux, Integer nombre);
bool EcrireVisibilitesMatiere(TStream& flux);

// --- records ---
// Adds the record of a subject (record number); false when the subject does
// not exist or already has one.
bool CreerVisibiliteMatiere(Cardinal matiere, Byte valeur);
// The current subject's default record, from its owner's preference; true
// without doing anything while the base is being read, false when the
// subject already has one.
bool CreerVisibiliteDefautMatiereCourante();
// The default record of every subject that has none.
void CreerVisibilitesMatiereManquantes();
// The current record of the table.
bool ModifierVisibiliteMatiereCourante(Byte valeur);
// The subjects selected in the subjects list, when it is the list shown.
void ModifierVisibiliteMatieresSelection(Byte valeur);
void ModifierToutesVisibilitesMatiere(Byte valeur);
// The subjects whose owner is a user, not the supervisor, whose profile for
// the current base has that name (cut to 32); whose owner has that code.
void ModifierVisibiliteMatieresDuProfil(Byte valeur, const std::string& profil);
void ModifierVisibiliteMatieresDeUtilisateur(Byte valeur, const std::string& code);
// The current subject's record; answers whether it was deleted.
bool SupprimerVisibiliteMatiereCourante();

// --- questions ---
bool AllerVisibiliteMatiereCourante();
bool ExisteVisibiliteMatiere(Cardinal matiere);
// The current subject's visibility (0 without a record).
Byte VisibiliteMatiereCoursCourant();
Byte VisibiliteMatiere(Cardinal matiere);
// The filter is off, or the current subject is visible.
bool MatiereCouranteAffichee();
// With the subjects list shown and a selection: whether a selected subject
// is visible (not visible).
bool SelectionContientMatiereVisible();
bool SelectionContientMatiereInvisible();
// With the subjects list shown: whether a subject other than the list's
// first is not visible.
bool ExisteMatiereInvisible();

// --- shown flags ---
// Walk routine over subjects: the visible flag becomes the visibility with
// the filter on, 1 with it off. Answers false (the walk goes on).
bool AppliquerVisibiliteMatiere(bool filtre);
// The current course is shown: its subject is, or one of its resources over
// the modifiable weeks is.
bool CoursCourantVisible();
// Walk routine over courses: writes the flag only when it changes.
bool AffecterVisibiliteCours(Byte valeur);
// Recomputes the current course's flag (a child's through its parent; a
// parent is visible when one of its children is, and all of them carry the
// parent's flag). The course table's position is kept.
void MettreAJourVisibiliteCours();
