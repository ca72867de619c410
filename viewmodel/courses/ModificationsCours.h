// What may be changed of a course: the changes of state a course may take
// and those offered in each placement state, the properties the course
// commands (screens/courses/CommandesSelectionCours.h) give to a set of
// courses, which the course dialogs' rules (SupDialoguesCours.h) offer too,
// and the weeks remark that ends the commands' questions. Qt-free.
//
//   if (ActionsEtatAutorisees(EC_Place, 0) & ModificationEtat(MEC_Verrouiller)) ...
#pragma once

#include <string>

#include "data/courses/TypeCours.h"
#include "platform/Types.h"

// The changes of state a course may take.
enum TypeModificationEtatCours : Byte {
  MEC_Depositionner = 0,
  MEC_Verrouiller,
  MEC_Deverrouiller,
  MEC_RendreNonPlacable,
  MEC_RendrePlacable,
  MEC_VerrouillerSouple,
};
using TypeEnsembleModificationsEtat = Byte;  // bit m for the change m
constexpr TypeEnsembleModificationsEtat ModificationEtat(TypeModificationEtatCours m) { return Byte(1u << m); }

// The changes offered for a course in a placement state; `fixes` are the
// locked states that may not be moved (TParametresUtilisateur::VerrouillageSouple).
TypeEnsembleModificationsEtat ActionsEtatAutorisees(Byte etat, TypeEnsembleEtats fixes);

// The properties a course command gives to a set of courses.
enum TypeProprieteCours : Byte { PC_Ponderation = 0, PC_PonderationT2, PC_Typologie, PC_Site, PC_Memo };

// Ends a command's question: " ?", or, when the weeks a treatment may
// change do not hold all the weeks of the course card's courses, " ", the
// active weeks' remark with their count ("sur les 12 semaines actives ?").
void CompleterQuestionSemainesActives(std::string& question);
