// The order of the course list. The list reads the course table in its
// index 3: the three display flags, three group keys, the kind (a parent
// before its children), then two criterion keys. This unit computes, for
// each course, the values of the two chosen criteria (column numbers of
// the course key table, "ColCoursBidon" 0 to "ColCoursDerniereModif" 25)
// and the group keys that keep every child just below its parent, and
// writes them into the course records; rows never move otherwise. It also
// keeps the two colours of the grouping bands.
//
//   RetrierCoursCourant();                  // after a change of one course
//   TrierListeCours(TriCours.AFaire, 0, true, true, true);  // the whole list
//
// The keys are working fields of the records: they are written straight
// into the record store (no change signal, no stamp), under one treatment
// code, and every table position a computation moves is restored by a
// guard. Qt-free.
//
// The course list's order: the current pair of criteria (TriCours; the screen
// pair is the settings' first two criteria words, the print pair
// TriCoursImpression), each course's two criterion keys and three group keys
// written straight into its record's working fields (ClesTri: groups 0 to 2,
// criteria 3 and 4, read by the course index 3), a child taking its parent's
// group keys, and the band colours (CouleurListe). No change signal, no stamp:
// the writes run under one treatment code, and a value walk that moves the
// course table puts the buffer back as it was (unsaved changes included).
// InstallerTriCours (start-up) fills the course data's
// ServicesFamillesCours.RetrierListesCours.
#pragma once

#include <array>

#include "platform/Types.h"

// The current pair of criteria (the key routines read only this one) and
// the pending bits of the course list (2: the first key, 4: the second).
// The screen pair is the settings' (ReglagesConserves.CriteresTri 0 and 1),
// the print pair TriCoursImpression (SupTriListes.h).
struct TypeTriCours {
  std::array<Byte, 2> Courant{6, 13};
  Byte AFaire = 6;
};
extern TypeTriCours TriCours;
constexpr Byte TriCoursCle1 = 2;
constexpr Byte TriCoursCle2 = 4;

// A few column numbers of the course key table that the sort handles itself.
namespace colonne_cours {
constexpr Byte Bidon = 0, Regroupement = 1, Duree = 2, DureePlaceeSurPeriode = 3, DureeAnnuelle = 4,
               Periode = 5, JourHeure = 6, Fractionnement = 7, Mobile = 8, Etat = 9, Typologie = 10,
               Couleur = 11, Matiere = 12, Prof = 13, Classe = 14, Salle = 15, Site = 16, Eff = 17,
               EffCalcule = 18, Pond = 19, PondT2 = 20, Proprietaire = 21, Memo = 22, DernierModifiant = 23,
               DateModif = 24, DerniereModif = 25;
}  // namespace colonne_cours

// The screen pair (criterion 0 or 1) and its setter.
Byte CritereEcranCours(Integer rang);
void FixerCritereEcranCours(Integer rang, Byte critere);

// Start values: the current pair 6 and 13, a sort pending on both keys.
void InitialiserTriCours();

// The rank of a placement state in the list: 0, 1, 5, 2, 3, 4 (a
// soft-locked course right after a locked one).
Integer OrdreEtatPlacement(Byte etat);

// The two colours of the grouping bands, and the other one of a colour.
constexpr Integer CouleurBandeA = 0x8000FF;
constexpr Integer CouleurBandeB = 0xFF8000;
Integer AutreCouleurBande(Integer couleur);

// The key of a modification date: the most recent first, 2147483647 for
// a course never changed (before 1995-01-01).
Integer CleDateModification(double date);

// The value of a criterion for the current course (its record as stored:
// the value walks may move the current course). A criterion above 25 gives
// 32767.
Integer ValeurCritereCours(Byte critere);

// Stores the value of `critere` for the current course in its first (cle 1)
// or second (cle 2) criterion key, in the buffer; with key 1 the band
// colour follows the course before it in the list.
void CalculerCleTriCours(Byte critere, Integer cle);
// The current course's keys recomputed in the buffer (not written); a
// child takes its parent's group keys, a parent gives its own to each of
// its children, which are written.
void RetrierListesCours();
// The same, then the current course written (without a change signal).
void RetrierCoursCourant();
// Every course's keys, then the grouping bands when the list is sorted on
// its grouping column.
void ExecuterTriCours();
// `critere` 0 takes the screen pair, 1 the print pair, another keeps the
// current one. Nothing more while `aFaire` is 0; else sorts (inside the
// wait window with `avecPatience`), keeping the course selection with
// `garderSelection`, clears `aFaire`, and with `actualiser` gives the
// course list its new row count.
void TrierListeCours(Byte& aFaire, Byte critere, bool avecPatience, bool actualiser, bool garderSelection);

// What the course data asks of the sort ("sort the course lists again
// after a family changed") filled with RetrierListesCours, and the course
// list's refresh at the end of a batch of changes (LotRafraichissements.h).
void InstallerTriCours();
