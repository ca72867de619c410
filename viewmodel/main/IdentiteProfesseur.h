// The data half of the teacher identity frame: the text fields it edits in
// place, their lengths and values, and their change with the reason of a
// refusal told apart (no right, a name another teacher has, a write that
// failed), the birth date entered (today meaning none). Qt-free.
//
//   const TIssueIdentite issue = ModifierChampIdentite(prof, TChampIdentite::Nom, "DUPONT");
//   if (const char* cle = CleIssueIdentite(issue)) AfficherMessage(...TraduireCle(cle)...);
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

enum class TChampIdentite { Nom, NomJeuneFille, Prenoms, Email, Adresse1, Adresse2, CodePostal, Telephone,
                            TelephonePortable };
Integer LongueurChampIdentite(TChampIdentite champ);
// The teacher's value of the field ("" when the record is gone).
std::string ValeurChampIdentite(Cardinal professeur, TChampIdentite champ);

enum class TIssueIdentite { Modifie, Ignore, Droit, Doublon, Ecriture };
// Writes the text (cut to the field's length) into the teacher's field.
// The name is trimmed and an empty one ignored; no right to change the
// teacher (consultation, the right, a protection) changes nothing; a name
// that makes the teacher another's double is refused before writing.
TIssueIdentite ModifierChampIdentite(Cardinal professeur, TChampIdentite champ, const std::string& texte);
// The birth date entered: the day of `aujourdhui` means none (0).
double DateNaissanceSaisie(double saisie, double aujourdhui);
TIssueIdentite ModifierDateNaissanceIdentite(Cardinal professeur, double saisie, double aujourdhui);
// The civilities offered, in their index order (item 0, the first
// civility, standing for none), the teacher's item, and the civility of an
// item given to the teacher.
std::vector<std::string> TextesCivilites();
Integer IndexCiviliteProfesseur(Cardinal professeur);
TIssueIdentite ModifierCiviliteIdentite(Cardinal professeur, Integer index);
// The towns offered: an empty first item (none), then every place in name
// order; the teacher's item (0 for none or a place gone), and the town of
// an item given to the teacher (0 or beyond the places: none).
std::vector<std::string> TextesVilles();
Integer IndexVilleProfesseur(Cardinal professeur);
TIssueIdentite ModifierVilleIdentite(Cardinal professeur, Integer index);
// The information message of a refusal; nullptr for a change or an
// ignored entry.
const char* CleIssueIdentite(TIssueIdentite issue);
// The frame's width for the horizontal size step 1 to 7.
Integer LargeurFicheIdentite(Integer pas);

// The frame's controls whose state follows the selection, each named as its
// control: the band and the fields' panel shown for a selected teacher, the
// "no selection" message otherwise; the fields editable when the teacher
// may be changed.
struct TVueIdentiteProfesseur {
  TEtatControle PanelTitreProf, PanelProf, LabelMessageAucuneSelection;
};
struct TDonneesVueIdentite {
  bool Professeur = false;  // a teacher is selected in the teachers list
  bool Modifiable = false;  // not in consultation and the right to change teachers
};
void ReglerVueIdentiteProfesseur(const TDonneesVueIdentite& d, TVueIdentiteProfesseur& v);
