// The student columns of the lists of students: what each data cell shows
// (text or picture, colour, style) and the rules of their in-place entries.
// Qt-free: the students list frame paints what ContenuCelluleEleve answers
// and runs the entries with the texts its editors return.
//
// An entry concerns a row's student (its record number) or, with 0, the
// creation line, whose values gather in EleveEnSaisie until the student is
// created. A refused entry beeps and shows its error, except where said.
//
//   const TCelluleEleve cellule = ContenuCelluleEleve(ColEleveNom, etat);
//   TResultatSaisie r = SaisirSexeEleve(0, "f");   // the creation line
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// The column numbers of the students' key table.
enum TColonneEleve : Byte {
  ColEleveNom = 1,
  ColElevePrenom = 2,
  ColEleveNaissance = 3,
  ColEleveSexe = 4,
  ColEleveClasse = 5,
  ColEleveTD = 6,
  ColEleveOption = 7,
  ColEleveMajeur = 8,
  ColEleveNoNation = 9,
  ColEleveFamille = 10,
  ColEleveGroupes = 11,
  ColEleveProprietaire = 12,
  ColEleveNbJoursPresent = 13,
  ColElevePresents = 14,
  ColEleveVisible = 15,
  ColElevePubliable = 16,
  ColEleveEmail = 17,
  ColEleveIdentifiant = 18,
};

// --- cells ----------------------------------------------------------------------------------

enum class TCouleurTexteEleve : Byte { Noir, Rouge, Blanc };

// What a data cell of the current student shows.
struct TCelluleEleve {
  std::string Texte;
  std::string Image;            // a picture's name, drawn centred (no text then)
  TCouleurTexteEleve Couleur = TCouleurTexteEleve::Noir;
  bool Italique = false;
  bool CouleurLignes = false;   // the brush takes the list's line colour
  bool ADroite = false;
  Integer Marge = 2;            // horizontal margin
};
struct TEtatCelluleEleve {
  bool Selectionnee = false;
  bool AffichageListeEleves = false;  // the current display is "LISTEELEVES"
  bool Consultation = false;
};
TCelluleEleve ContenuCelluleEleve(Byte colonne, const TEtatCelluleEleve& etat);
// The name cell of a class's or group's students display.
TCelluleEleve ContenuNomCompletEleve(const TEtatCelluleEleve& etat);
// The creation line: the text of the surname cell ("SupConstNouveau1" in
// navy bold when no creation is under way and the user may create students
// outside consultation), of the first name and birth date cells.
struct TLigneCreationEleve {
  std::string Texte;
  bool Invite = false;  // the invitation text, navy bold 8 points
};
TLigneCreationEleve ContenuCreationEleve(Byte colonne, bool creationEnCours);

// --- entries ----------------------------------------------------------------------------------

struct TResultatSaisie {
  bool Accepte = false;
  bool Continuer = false;   // on to the next column of the creation line
  bool Actualiser = false;  // the list (and, with Fiche, the detail frame) to rebuild
  bool Fiche = false;
};

// The surname (trimmed, 25 characters; empty refused), the first name
// (25, never refused). `eleve` 0: the creation line.
TResultatSaisie SaisirNomEleve(Cardinal eleve, const std::string& texte);
TResultatSaisie SaisirPrenomEleve(Cardinal eleve, const std::string& texte);
// The birth date; today's date stands for none. On a row, a date after
// today or below -1 is refused. On the creation line the student is
// created from EleveEnSaisie (the filter is invalidated).
TResultatSaisie SaisirDateEleve(Cardinal eleve, double date, double aujourdhui);
// The creation line left before its date's entry made the student: the
// surname typed (with the first name and date under entry) makes him as
// that entry would, or is refused with its message; the line is then new
// (the list to rebuild). Nothing waiting: nothing done (not accepted).
TResultatSaisie TerminerCreationEleve();
// On a row a click toggles the sex; on the creation line the typed text,
// trimmed, must be M, F, m or f, and applies to the student just created.
TResultatSaisie BasculerSexeEleve(Cardinal eleve);
TResultatSaisie SaisirSexeEleve(Cardinal creeLigne, const std::string& texte);
// The e-mail address (60 characters kept).
TResultatSaisie SaisirEmailEleve(Cardinal eleve, const std::string& texte);
// The national number (13 characters typed); one another student holds is refused.
TResultatSaisie SaisirNumeroNationalEleve(Cardinal eleve, const std::string& texte);
// The visibility is the user's own view (kept in his settings, never in
// the base): toggled even in consultation mode.
TResultatSaisie BasculerVisibiliteEleve(Cardinal eleve);
TResultatSaisie BasculerPubliableEleve(Cardinal eleve);

// Whether a cell of the column may be changed: visibility always, every
// other column outside consultation with the right to modify students.
bool ModificationColonneEleveAutorisee(Byte colonne);
bool CreationEleveAutorisee();

// --- for the list frame ---------------------------------------------------------------------

// The text an entry starts with: the surname or first name under entry on
// a row (empty on the creation line), the date under entry or today, the
// student's e-mail address or national number.
std::string TexteInitialSaisieEleve(Byte colonne, Cardinal eleve);
// SaisirDateEleve with the date typed as dd/mm/yyyy (empty: none); a text
// that is no date is refused with its own text in the error.
TResultatSaisie SaisirDateEleveTexte(Cardinal eleve, const std::string& texte);
double DateDuJour();

// Every list line, subject, student and course takes its shown flag from
// the visibilities again (ColonnesElevesVisibilite.cpp).
void RecalculerVisibilitesAffichees();

// The beep of a refused entry. Default: the display's (ServicesHotesAffichage.Bip).
extern THook<void()> BipSaisieEleve;
