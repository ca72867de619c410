// The teachers a teacher print covers by the panel's choice, shared by the
// identity sheets and the apprentice-centre prints: "Sélection" the
// teachers of the rows selected in the teachers list, "Extraction" the
// extracted teachers, both in the list's order (its relations in extracted
// order); "Tout" every teacher in the relations' order. No sort nor
// extraction mark changes; the tables' positions are kept.
#pragma once

#include <functional>
#include <vector>

#include "platform/Types.h"

class TQSSkinImprimante;

// Resource record numbers, in print order.
std::vector<Cardinal> EnseignantsChoisis(const TQSSkinImprimante& panneau);
// The same for the resources of a kind (GenreProfesseur, GenreClasse,
// GenreGroupe) whose list is of that type: its selected rows, its extracted
// resources or all of them.
std::vector<Cardinal> RessourcesChoisies(const TQSSkinImprimante& panneau, Byte genre, Integer typeListe);
// The students: the rows selected in the students list, or the extracted
// (or all) visible students, by name, first name and birth date.
std::vector<Cardinal> EtudiantsChoisis(const TQSSkinImprimante& panneau);
// The relations of the teachers the panel chooses, in the teachers list's
// print sort: "Sélection" the rows selected in the teachers list (read
// before the print sort reorders what they stand for), "Tout" every
// teacher (extracted for the time of the walk), else the extracted ones.
// `traiter` gets them while the print sort and that extraction hold; the
// list's sort and extraction are given back after.
void TraiterRelationsEnseignantsTriees(const TQSSkinImprimante& panneau,
                                       const std::function<void(const std::vector<Cardinal>&)>& traiter);
// The counts of the panel's three choices.
void CompterEnseignants(Cardinal& selection, Cardinal& extraction, Cardinal& tout);
void CompterRessources(Byte genre, Integer typeListe, Cardinal& selection, Cardinal& extraction, Cardinal& tout);
