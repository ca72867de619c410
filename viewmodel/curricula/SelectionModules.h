// The module and subject selection's rules without widgets: the subjects
// offered (grouped under header rows by initial, code initial or heading of
// a family), the typologies offered, and the validation that gives every
// ticked subject, with every ticked typology and a zero duration, to every
// selected curriculum or module. Qt-free.
//
//   RemplirSelectionModule(false);
//   BasculerGroupeSelection(XiFicheALaPosition(TableSelectionMatieres, 1, 1));
//   TResultatSelectionModule r = ValiderSelectionModule({m1, m2}, GenreApportModule);
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

struct LigneSelectionMatiere {
  Byte Texte[31];    // 30: sort text, or a header's text (one byte 0 when empty)
  Cardinal Matiere;  // 0 on a header row
  Byte Coche;
  Byte Visible;      // headers always; subjects while their group is open
};
struct LigneSelectionType {
  Cardinal Type;
  Byte Coche;
  Integer Ordre;  // the typology's position in the typologies' name index
};
extern LigneSelectionMatiere* TableSelectionMatieres;  // 1: shown first, then the text (unique); 2: the text
extern LigneSelectionType* TableSelectionTypes;        // 1: order, then typology (unique)

// The sort of the subjects, kept between openings: a family of kind 0 (its
// rank, 0 none), else by code or by name.
extern Cardinal RangFamilleTriSelection;
extern bool TriSelectionParCode;

// Re-creates both tables: every visible subject but the built-in first
// (only the extracted ones with `extraitesSeules`), closed under its
// header; every typology with a name and a structure, in name order.
void RemplirSelectionModule(bool extraitesSeules);
void LibererSelectionModule();
Integer NombreLignesSelectionVisibles();
// A header row opens or closes its group; a subject row's tick is inverted.
void BasculerGroupeSelection(Cardinal ligne);
void BasculerCocheSelection(Cardinal ligne);
void BasculerCocheType(Cardinal ligne);
// The validate button: a subject and a typology ticked.
bool SelectionModuleValidable();
// The header's text drawn: upper case, or the key's text for no heading or
// no initial.
std::string TexteEnteteSelection(const LigneSelectionMatiere& ligne);

struct TResultatSelectionModule {
  Integer Essais = 0;
  Integer Refus = 0;
};
// Adds the ticked subjects with the ticked typologies to each element of
// the kind (GenreApportCursus or GenreApportModule): an element that has
// the pair already, or that the data model refuses, counts a refusal.
TResultatSelectionModule ValiderSelectionModule(const std::vector<Cardinal>& elements, Byte genre);
// The refusal message: "EcrLstSelectionModuleMessageEchec" and, for one
// element its label, for several the count of refusals over the attempts.
std::string MessageEchecSelectionModule(const TResultatSelectionModule& r, const std::vector<Cardinal>& elements,
                                        Byte genre);
