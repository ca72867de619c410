// The rules of the student information frames without widgets: with a
// student selected, the title band, the pages and each page's panel shown,
// the panels open to changes when the user may change students, the
// repeating box ticked from the record; without one, the message alone. The
// classes' field is shown, never typed. Each frame applies the members of
// its own controls. Qt-free.
//
//   TVueInfosEleve vue;
//   ReglerVueInfosEleve({.Eleve = eleve, .Modifiable = EleveModifiable()}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frames' controls whose state follows the student, each named as its
// control: the container's, the identity page's, the schooling page's.
struct TVueInfosEleve {
  TEtatControle LabelMessageAucuneSelection, OngletInfosEleve, PanelTitreEleveIdent;
  TEtatControle PanelInfosEleveIdent;
  TEtatControle PanelInfosEleveScola, CBEleveRedoublant, OWKPanelClasse;
};

struct TDonneesInfosEleve {
  Cardinal Eleve = 0;       // the student shown (0: none selected)
  bool Modifiable = false;  // the user may change students
  bool Redoublant = false;  // the student's record says repeating
};

void ReglerVueInfosEleve(const TDonneesInfosEleve& d, TVueInfosEleve& v);
