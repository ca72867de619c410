// The rules of the partitions frame without widgets: without a class
// chosen only the message shows; the TD and option creation buttons, and
// the lists' creation lines, need a class, the right to create parts and a
// session outside consultation mode. Qt-free.
//
//   TVueAffichageParties vue;
//   EtatAffichageParties({.ClasseChoisie = classe != 0, .Modifiable = true, .DroitCreer = DroitCreerTD()}, vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the data, each named as its
// control.
struct TVueAffichageParties {
  TEtatControle LabelMessageAucuneSelection, TitreGeneralPartitions, PanelParties, BtnCreerTD, BtnCreerOption;
};

struct TDonneesAffichageParties {
  bool ClasseChoisie = false;  // a class selected in the classes list
  bool Modifiable = false;     // the session outside consultation mode
  bool DroitCreer = false;     // the right to create parts
};

// Whether a list's creation line is there: the list itself possible (its
// class or its partition chosen), the session and the right allowing it.
bool CreationPartiePossible(const TDonneesAffichageParties& d, bool possible);

void EtatAffichageParties(const TDonneesAffichageParties& d, TVueAffichageParties& v);
