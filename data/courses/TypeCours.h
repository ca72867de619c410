// The course record: one teaching activity of the timetable (a subject
// given for a duration, in a set of weeks, to the resources linked to it),
// placed or not at a place of the week grid. This is the in-memory record
// of the course table (SupCours.h); the stored layouts are in
// CoursDispositions.h. Working fields are not stored.
//
// A place is day rank x places per day + slot, from 0; the number of places
// of the week (PlaceIndefinie) means no place. Durations are in places.
#pragma once

#include <initializer_list>

#include "framework/Semaines.h"
#include "platform/Types.h"

// Course kinds: a parent stands for its children and has no place of its
// own; a child is one placeable part of a family; a simple course is alone.
enum TypeGenreCours : Byte { GC_Pere = 0, GC_Fils = 1, GC_Simple = 2 };

// Placement states. Placed: 1, 2 and 5; unplaced: 0, 3 and 4.
enum TypeEtatCours : Byte {
  EC_EnEchec = 0,
  EC_Verrouille = 1,        // kept at its place
  EC_Place = 2,
  EC_NonPlace = 3,
  EC_NonPlacable = 4,       // kept out of every placement
  EC_VerrouilleSouple = 5,  // placed, the solver may move it
};

// Place modes.
enum TypeModePlace : Byte {
  MP_Fixe = 0,              // every session at the same place
  MP_Variable = 1,          // sessions at varying places
  MP_VariableCumulable = 2, // the session count counts as it is, not bound by the weeks
};

// Family differences of a parent course (a set of these bits).
constexpr Byte DF_Placements = 1;
constexpr Byte DF_Descriptions = 2;
constexpr Byte DF_DureesOuMatieres = 4;

// Family bits: the course is marked for the extraction being built; set by
// the placement.
constexpr Byte BF_ExtractionEnCours = 0x40;
constexpr Byte BF_Placement = 0x20;

// A set of placement states 0 to 7, bit s for state s.
using TypeEnsembleEtats = Byte;
constexpr TypeEnsembleEtats EnsembleEtats(std::initializer_list<Byte> etats) {
  TypeEnsembleEtats e = 0;
  for (Byte s : etats) e = TypeEnsembleEtats(e | (1u << (s & 7)));
  return e;
}

struct TypeCours {
  Integer Adresse;                   // its identifier: its slot's offset in ".CRS", 0 until written; index 4
  Byte Genre;                        // TypeGenreCours; indexes 1, 3, 7
  Byte Etat;                         // TypeEtatCours; index 1
  TypeDomaineHebdomadaire Semaines;  // where its sessions take place (mobile: where placed)
  TypeDomaineHebdomadaire SemainesPotentielles;
  TypeDomaineHebdomadaire MeilleuresSemaines;  // working (evaluation; grid conversion)
  Byte DansPeriode;                  // working; indexes 1, 3
  Byte Extrait;                      // working; indexes 1, 3, 5
  Byte Visible;                      // working; indexes 1, 3, 5
  Byte SeancesMobiles;
  Byte DifferencesFamille;           // DF_ bits, parents only
  Byte ModePlace;                    // TypeModePlace
  Cardinal PlaceReference;           // working (moved-course marks)
  Cardinal Place;                    // index 5
  Cardinal Duree;                    // places, at least 1
  Cardinal NombreSeances;
  Cardinal MeilleurePlace;           // working (evaluation; grid conversion)
  Cardinal Matiere;                  // subject record number; index 2
  Cardinal Discipline;               // never set, 0
  Cardinal Ponderation;              // weighting record numbers
  Cardinal PonderationT2;
  Cardinal Typologie;                // record numbers, 0 for none
  Cardinal Regroupement;
  Cardinal RessourceBloquante;       // working (failure analysis)
  Integer CouleurListe;              // working (course list)
  Integer ValeurPlacement;           // index 1
  Integer MeilleureValeur;           // working
  Integer ClesTri[5];                // working; index 3
  Byte OctetSolveur;                 // working
  Integer ValeurReservee;            // kept from the file, written back unchanged
  Byte BitsFamille;                  // working, BF_ bits
  Byte Protege;                      // index 8
  Byte Proprietaire[4];              // user code, 3; index 8
  Cardinal Memo;                     // memo record number, 0 for none
  Integer Effectif;                  // 0: the headcount of its resources counts
  Byte InitialesMarque[4];           // user code, 3; index 6
  double DateMarque;
  Cardinal CodeMarque;               // the outermost treatment code at the last change
  Byte Anomalies[5];                 // working (base verification), codes 0 to 39
  Cardinal Site;                     // site record number, 0 for none
  Byte Transitoire;                  // 1: a working copy, never written
  Cardinal CoursCopie;               // the course a working copy stands for
};

inline bool EtatPlace(Byte etat) { return etat == EC_Verrouille || etat == EC_Place || etat == EC_VerrouilleSouple; }
inline bool EtatNonPlace(Byte etat) { return etat == EC_EnEchec || etat == EC_NonPlace || etat == EC_NonPlacable; }
inline bool EtatDansEnsemble(Byte etat, TypeEnsembleEtats ensemble) { return etat < 8 && (ensemble >> etat) & 1; }
