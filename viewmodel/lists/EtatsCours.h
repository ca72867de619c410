// The placement states of courses as the lists show them: each state's
// picture (full size, and the course list's small one), its text and its
// rank in the lists; and the rows of the tick list that chooses a set of
// states (a byte whose bit N stands for state N), with its toggling (one
// state always stays ticked) and its validation. Qt-free.
//
//   std::vector<TLigneSelectionAvecCoche> lignes = RemplirEtatsCours(ensemble);
//   BasculerEtatCours(lignes, rang);
//   ValiderEtatsCours(lignes, ensemble);
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

constexpr Byte NombreEtatsCours = 6;
// The skin picture of a state ("EtatEnEchec", "VerrouRouge", "EtatPlace",
// "EtatNonPlace", "EtatNonPlacable", "VerrouVert"), its small form in the
// course list; nullptr for another value.
const char* ImageEtatCours(Byte etat);
const char* ImageEtatCoursPetite(Byte etat);
// The text key of a state, its text ("" for another value).
const char* CleEtatCours(Byte etat);
std::string TexteEtatCours(Byte etat);
// The rank of a state in the lists (placed 1, not placed 2, failed 3, not
// placeable 4, locked at the same place 5, always placed 6), and the state
// of a rank (6 when no state has it).
Byte RangEtatCours(Byte etat);
Byte EtatCoursDeRang(Byte rang);

// One row of a tick list.
struct TLigneSelectionAvecCoche {
  Integer Element = 0;  // the item (a state)
  Integer Ordre = 0;    // the row's order
  bool Coche = false;
  bool Change = false;  // since the dialog opened
  bool Extrait = true;  // shown with "extracted only"
};
// The rows shown, in order (the extracted ones only when asked).
std::vector<const TLigneSelectionAvecCoche*> LignesAffichees(const std::vector<TLigneSelectionAvecCoche>& lignes,
                                                             bool extraitsSeulement);

// The rows of the states, in rank order, ticked by the set; an empty set
// stands for {placed}.
std::vector<TLigneSelectionAvecCoche> RemplirEtatsCours(Byte ensemble);
Byte EnsembleInitialEtatsCours(Byte ensemble);
// A click on a row: a ticked row is unticked, unless it is the last one
// ticked; an unticked row is ticked.
void BasculerEtatCours(TLigneSelectionAvecCoche& ligne, const std::vector<TLigneSelectionAvecCoche>& lignes);
// The changed rows written into the set; always accepted.
bool ValiderEtatsCours(const std::vector<TLigneSelectionAvecCoche>& lignes, Byte& ensemble);
