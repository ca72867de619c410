// The rules of the services display's parts that follow its kind, without
// widgets: the totals line and its label for the teachers' services alone,
// the weighting button while their weighted column shows. Qt-free.
//
//   TVueColonnesServices vue;
//   ReglerVueTotauxServices(1, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The display's controls whose state follows its kind, each named as its
// control.
struct TVueColonnesServices {
  TEtatControle ListeTotaux, LabelTotaux, PanelBtnPopup2;
};

// The totals line and its label for the kind of services shown (0
// subjects, 1 teachers, 2 diplomas, 3 rooms).
void ReglerVueTotauxServices(Byte liste, TVueColonnesServices& v);
// The weighting button for the kind shown and whether the weighted column
// shows.
void ReglerVueBoutonPondere(Byte liste, bool pondereeAffichee, TVueColonnesServices& v);
