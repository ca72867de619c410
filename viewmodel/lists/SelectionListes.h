// What the resource lists read of their selection against the data: the
// first selected resource, the resource an element leads to, the count text
// of a multiple selection, the current resource's subjects; and the
// families' names the lists and their prints show. Qt-free.
//
//   texte = TexteNombreRessources(TypeListeSalles, 3);   // "3 salles"
#pragma once

#include <string>

#include "platform/Types.h"

// The resources table on the first selected resource of the current list
// type (with several, the lowest in the relations' list order). False
// without a selection or when that resource does not exist. The relations'
// current record is kept.
bool AllerPremiereRessourceSelectionnee();

// One element of a list type's selection: the element (a relation line, a
// student...) and the byte 2; for classes and groups also the resource the
// line leads to and its kind (left as given for the other list types, or
// when the line cannot be read). Always true.
bool ElementSelectionListe(Byte typeListe, Cardinal element, Cardinal& sortie, Byte& octet, Cardinal& ressource,
                           Byte& genre);

// The count text of a multiple selection of `nombre` elements: the number
// and the list's word; for classes and groups the first `nombre` selected
// lines counted by kind (classes, TD parts, option parts, groups); "???"
// for another list type.
std::string TexteNombreRessources(Byte typeListe, Integer nombre);

// The names of the subjects of the current resource in label order,
// separated by ", ". The resources' current record is kept.
std::string TexteMatieresRessource();

// The name of the families table's current record.
std::string NomFamilleCourante();
// The name of the family of that rank for a tab kind, or the default word
// when there is none; the families table's position is kept.
std::string NomFamilleDeRang(Integer rang, Byte genreOnglet);
