// The rules of the students list frame that need no screen: the entries of
// its two-level filter, its title and extraction caption, the sort
// criterion of a column, and the cell an entry goes on to. The frame
// (ListeEleves.h) shows what these answer.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// The entries of the resources combo box for the filter's kind (0 classes,
// 1 groups): the three fixed entries, then each named class or group in
// name order, whose record numbers fill RessourcesFiltreEleves. The kind
// becomes the students parameters' one.
std::vector<std::string> EntreesFiltreEleves(Byte genre);

// The title of the list for the filter entry (a class or group entry
// names it); "EcrListeEleveConstEleves" without entry.
std::string TitreListeEleves();
// The number of rows, " / ", the number of present students.
std::string TexteExtractionEleves();

// The criterion of a sort column: the column's own number, but the
// presence column sorts by the number of days of presence.
Byte CritereColonneEleves(Byte colonne, bool presence);

// After an entry in a column on the row at display position `position`
// (from 1), the row offset of the next entry: the next row for the family
// and owner columns; for the surname, first name, birth date and class
// columns the next row lacking that value; past the last row otherwise.
Integer DecalageLigneApresSaisie(Byte colonne, Cardinal position);

// A column's width kept in the catalogue for a width class (a column the
// catalogue lacks is left).
void MemoriserLargeurColonneEleve(const std::string& cle, Byte indice, Integer largeur);
// A column's display position kept in the catalogue (a column the
// catalogue lacks is left).
void MemoriserPositionColonneEleve(const std::string& cle, Cardinal position);
