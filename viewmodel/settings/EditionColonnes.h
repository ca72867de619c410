// The rules of the columns editor without widgets: the family boxes show
// only for the teachers' services, each ticked by the sub-family choice (1
// subjects, 2 diplomas, 0 none); the default widths only for the lists, not
// for the services. Qt-free.
//
//   TVueEditionDesListes vue;
//   ReglerVueEditionDesListes({.Services = true, .Enseignants = true, .Rubriques = 1}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The editor's controls whose state follows the data, each named as its
// control.
struct TVueEditionDesListes {
  TEtatControle PanelBouton, CheckBoxMatiere, CheckBoxClasse, LargeursParDefaut;
};

struct TDonneesEditionDesListes {
  bool Services = false;     // the editor edits the services' columns
  bool Enseignants = false;  // ... of the teachers' services
  Byte Rubriques = 0;        // the teachers' sub-families (RubriquesServicesEnseignants)
};

void ReglerVueEditionDesListes(const TDonneesEditionDesListes& d, TVueEditionDesListes& v);
