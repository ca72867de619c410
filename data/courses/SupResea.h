// Availability intervals of resources (".IRS") and courses (".ICR"): runs
// of places of the week grid, unavailable (kind 1) or wished (kind 0), in a
// set of weeks. The same operations serve both tables, chosen by the table
// number: 30 the resources' (owners in the resource table), any other the
// courses' (owners in the course table).
//
// Invariants the additions keep for one owner and kind:
//  1. two intervals never share a place, whatever their weeks: shared places
//     form one interval over the union of the weeks;
//  2. an interval added next to one with the same weeks, touching it (places
//     run on across days), is merged with it; a removal does not merge the
//     pieces it leaves;
//  3. no place of a week is both unavailable and wished: an unavailability
//     removes the wishes under it, a wish is not recorded where its owner
//     is unavailable.
#pragma once

#include "containers/TableIndices.h"
#include "data/courses/ConversionPlaces.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

constexpr Integer TableIntervallesRessources = 30;
constexpr Integer TableIntervallesCours = 31;

constexpr Cardinal CM_AJOUTER_INTERVALLE = 0x801F0100u;
constexpr Cardinal CM_COPIER_INTERVALLES = 0x801F0101u;
constexpr Cardinal CM_RETIRER_INTERVALLE = 0x801F0300u;
constexpr Cardinal CM_SUPPRIMER_INTERVALLES_PROPRIETAIRE = 0x801F0301u;
constexpr Cardinal CM_SUPPRIMER_INTERVALLES_GENRE = 0x801F0302u;
constexpr Cardinal CM_SUPPRIMER_INTERVALLES_RESSOURCES = 0x801F0303u;

// False when the owner does not exist (nothing changed).
bool AjouterIntervalle(Cardinal proprietaire, Integer table, Integer premiere, Byte genre,
                       const TypeDomaineHebdomadaire& semaines, Integer derniere);
bool RetirerIntervalle(Cardinal proprietaire, Integer table, Integer premiere, Byte genre,
                       const TypeDomaineHebdomadaire& semaines, Integer derniere);
// Copies every interval of the source onto the target as they are (the
// target is expected to have none).
bool CopierIntervalles(Integer table, Cardinal source, Cardinal cible);
// Every interval of an owner; of one kind of an owner.
bool SupprimerRelationsDuCours(Cardinal proprietaire, Integer table);
bool SupprimerIntervallesDeGenre(Cardinal proprietaire, Integer table, Byte genre);
// Every interval of the resources of a sorted list, which is emptied.
void SupprimerIntervallesRessources(TypeTableIndices& ressources);
// The same from any list, left as it is.
void SupprimerIntervallesListeRessources(const TypeTableIndices& ressources);

// A new interval [a, b] cut against an existing one [c, d] that it
// overlaps: the overlap and the remainders on either side, each on the
// new side or the existing one. A missing remainder has Premiere = -1.
struct TDecoupageIntervalles {
  Integer Premiere, Derniere;  // the overlap
  struct TReste {
    Integer Premiere = -1, Derniere = -1;
    bool CoteNouveau = false;
  } Gauche, Droite;
};
TDecoupageIntervalles DecouperIntervalles(Integer a, Integer b, Integer c, Integer d);

// Moves an interval from the file's week grid to the current one (days by
// their rank among each grid's working days); false when nothing of it is
// left in the new grid, the places then partly rewritten.
bool ConvertirIntervalle(Integer& premiere, Integer& derniere, const TGrilleSemaine& fichier,
                         const TGrilleSemaine& courante);
