// The rules of the subjects list frame that need no display: the columns
// it shows, which cells may be edited in which mode, the editing order of
// its creation line, the codes it refuses, the coefficient entry and its
// text. Qt-free.
//
//   Integer centiemes = 0;
//   switch (LireCoefficient("12,5", centiemes)) { case TLectureCoefficient::Valide: ... }
//   if (!CreerMatiereDeLaListe(" math", "Maths bis")) ... refused: Mathématiques holds MATH
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// The columns of the subjects list, in their order; the coefficient only
// under the apprentice-centre management.
std::vector<std::string> ColonnesListeMatieres(bool modeCFA);

// Whether a cell of the column may be edited: the visibility in every
// mode; the others outside consultation with the right to change
// subjects. A creation needs the right to create them, outside consultation.
bool ColonneMatiereEditable(const std::string& cle, bool consultation, bool droitModifier);
bool CreationMatierePermise(bool consultation, bool droitCreer);

// The creation line's editing order, by column number (1 the colour, 2 the
// code, 3 the name, 4 the identifier): the name first; the code second,
// the colour third and the identifier fourth when the code column shows
// and the code is compulsory; else the identifier second.
std::vector<Integer> OrdreCreationMatiere(bool codeAffiche, bool codeFacultatif);
// Whether the name typed on the creation line creates the subject at once
// (else the code validated creates it).
bool CreationSurNom(bool codeAffiche, bool codeFacultatif);

// A code names one subject of the list: another subject than `sauf` holds
// it, compared as the subjects' indexes compare their texts (French
// collation, case ignored). Empty codes may repeat.
bool CodeMatierePris(const std::string& code, Cardinal sauf);
// The subject typed on the creation line (its code and name trimmed, cut
// to 16 and 30 characters) made and marked extracted, then current; false
// and nothing written when another subject holds the code, or the same
// name with the same code (two subjects named alike differ by their code),
// or without the right.
bool CreerMatiereDeLaListe(const std::string& code, const std::string& nom);
// The current subject's code (trimmed, at most 16 characters) typed in its
// cell: false and nothing written when another subject holds it.
bool ModifierCodeMatiereDeLaListe(const std::string& code);

// The coefficient typed (hundredths from 0 to 10000): an empty text is 0;
// a decimal number with a point or a comma, read exactly (hundredths,
// further decimals rounded half to even); above 100 or below 0 refused.
enum class TLectureCoefficient { Valide, HorsLimites, MalForme };
TLectureCoefficient LireCoefficient(const std::string& texte, Integer& centiemes);
// The coefficient's cell: the value with its decimals and a comma
// ("12,5"), "-" for 0; the entry starts from the same text with a point.
std::string TexteCoefficient(Integer centiemes, char separateur = ',');
