// The course blocks of a resource day (a TOWKList of TBloc, 1-based, owning
// its blocks; nil items are skipped by the walks): walking them with a
// test, adding, removing and freeing them, collecting those that hold a
// course or overlap its places, and taking away those that overlap a
// course while giving back the range of places to rebuild.
//
//   Integer premiere = 0, longueur = 0;
//   EnleverBlocsChevauchantCours(cours, blocs, premiere, longueur);
//   ... the day rebuilds its blocks over [premiere, premiere + longueur)
#pragma once

#include <functional>

#include "containers/TableIndices.h"
#include "framework/OWKList.h"
#include "platform/Types.h"

class TBloc;

// A test on the block at `indice` of the list.
using TTestBloc = std::function<bool(TOWKList& liste, Integer indice)>;

// From 1 to the count, on every non-nil block, calls the test and sets
// `indice`; stops at the first true answer, which it answers (false for an
// empty list, `indice` then left as it was).
bool ChercherBloc(TOWKList& liste, const TTestBloc& test, Integer& indice);
// A test that shows or hides the block's shapes and answers false: a walk
// with it reaches every block.
bool AfficherBlocListe(TOWKList& liste, Integer indice, bool visible);
// The block's places [place, place + duration) meet the current course's.
bool BlocChevaucheCoursCourant(TOWKList& liste, Integer indice);
// Inserts into `indices` every position from 1 to the count whose block
// the test accepts.
void CollecterBlocs(TOWKList& liste, const TTestBloc& test, TypeTableIndices& indices);
void CollecterBlocsChevauchantCoursCourant(TOWKList& liste, TypeTableIndices& indices);
// Appends the block; answers its position.
Integer AjouterBloc(TBloc* bloc, TOWKList& liste);
// Frees the block at the position and removes the item (those behind move
// down).
void SupprimerBloc(Integer indice, TOWKList& liste);
// Frees every block, then empties the list.
void ViderBlocs(TOWKList& liste);
// The blocks holding the current course; the blocks holding a course (for
// a parent, each of its children), the current course kept.
void CollecterBlocsDuCoursCourant(TOWKList& liste, TypeTableIndices& indices);
void CollecterBlocsDuCours(Cardinal cours, TOWKList& liste, TypeTableIndices& indices);
// The blocks overlapping a course (for a parent, each child's places), the
// current course kept.
void CollecterBlocsChevauchantCours(Cardinal cours, TOWKList& liste, TypeTableIndices& indices);
// Frees and removes the blocks overlapping a course and gives back the
// smallest range of places covering the course and those blocks (the
// course's own places when none overlaps); the list is compacted and the
// current course kept.
void EnleverBlocsChevauchantCours(Cardinal cours, TOWKList& liste, Integer& premierePlace, Integer& longueur);
// Whether a block holds the course: its position in the list and the
// course's position in the block.
bool ChercherBlocDuCours(Cardinal cours, TOWKList& liste, Integer& indice, Integer& position);
