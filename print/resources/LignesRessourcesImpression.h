// The rows of a resource list (groups, rooms) a print walks: the rows of
// the panel's choice in the list's print sort, with everything the walk
// changes given back on every path.
//
//   ParcourirLignesAImprimer(GenreSalle, TypeListeSalles, TrierListeSalles, 3, [&] {
//     lignes.Ajouter() = LigneSalleCourante();
//   });
#pragma once

#include <functional>
#include <vector>

#include "platform/Types.h"

using TTriListeImpression = void (*)(Byte choix, bool avecPatience, bool actualiser);

// Calls `ligne` with the resource of each row current (its relation
// current too), in the list's print sort: choice 1 the rows selected in the
// list (read before the sort moves them), 2 the extracted rows, 3 every
// listed row, extracted for the time of the walk only. Afterwards the
// relations are written back as they were (choice 3), the list sorted back
// by its own criterion, and the resources' and relations' positions and the
// current list kind kept.
void ParcourirLignesAImprimer(Byte genre, Integer typeListe, TTriListeImpression trier, Byte choix,
                              const std::function<void()>& ligne);

// The resources of the panel's choice on a list of classes or groups: the
// resources of the list's selected rows (choice 1), or those of the listed
// and extracted (2) or listed (3) relations of the kind, with the parts or
// members while the list shows them, in record order.
std::vector<Cardinal> RessourcesDuChoix(Byte genre, Integer typeListe, Byte choix);
