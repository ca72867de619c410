// The course alert dialog's rules without widgets: which send buttons it
// shows, enables and names from the recipients of the course, where they
// stand, the insert button from the courses list's selection and the focus,
// and the attachments' entry from the files attached
// (ReglerEntreePiecesJointes, mail/print/PiecesJointes.h). Qt-free.
//
//   TVueEnvoiMessAlerte vue;
//   const Cardinal rangee = ReglerVueEnvoiMessAlerte(
//       {.GestionParEleves = true, .Eleves = 3, .ElevesAvecAdresse = 2, .Professeurs = 1}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The dialog's controls whose state follows its data, each named as its
// control.
struct TVueEnvoiMessAlerte {
  TEtatControle ButtonEnvoyerEleve, ButtonEnvoyerProfesseur, ButtonEnvoyerProfesseurEleve, ButtonInserer,
      MemoPieceJointe;
};

// The recipients of the course: each kind counted, and those with an
// address; students count only when the base manages them.
struct TDonneesEnvoiMessAlerte {
  bool GestionParEleves = false;
  Integer Eleves = 0, ElevesAvecAdresse = 0;
  Integer Professeurs = 0, ProfesseursAvecAdresse = 0;
};

// Where the buttons stand: in their two rows, or one kind of recipient only
// (its button and the close button share the first row and the dialog is
// 30 pixels shorter).
enum : Cardinal { kAlerteDeuxRangees = 0, kAlerteEnseignantsSeuls = 1, kAlerteElevesSeuls = 2 };

// The send buttons for the recipients there are: without managed students
// (or none) the teachers' button alone, enabled; without teachers the
// students' button alone; with both, each kind's button enabled (and named
// so) when one of them has an address, the button for both shown only when
// both kinds have one. Returns where the buttons stand.
Cardinal ReglerVueEnvoiMessAlerte(const TDonneesEnvoiMessAlerte& d, TVueEnvoiMessAlerte& v);

// The insert button: on while one course is selected in the courses list
// and the subject or the body has the focus.
void ReglerInsertionAlerte(Cardinal coursSelectionnes, bool saisieFocalisee, TVueEnvoiMessAlerte& v);
