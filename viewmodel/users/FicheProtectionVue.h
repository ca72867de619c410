// The rules of the protection dialog's box and rows without widgets: the
// protected box may change outside course creation and read-only use, and
// shows ticked only in its ticked state (its grey third state, for items of
// mixed protection, is the dialog's); the rows' panel shows in course
// creation, or while the change asked leaves rows to choose (LignesVisibles).
// The owner's combo and the two buttons come from the shared makers and keep
// their states in the dialog's code. Qt-free.
//
//   TVueProtection vue;
//   ReglerVueProtection({.Resume = ResumeTousProteges, .EtatCase = 1}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The dialog's controls whose state follows the items, each named as its
// control.
struct TVueProtection {
  TEtatControle CheckProtege, PanelUtilisateurs;
};

struct TDonneesProtection {
  bool Creation = false;      // the courses being created
  bool LectureSeule = false;  // the items are shown, not changed
  Byte Resume = 0;            // the items' protection (ResumeProtection)
  Byte Changement = 0;        // the change asked (ChangementDemande)
  Byte EtatCase = 0;          // the box's state: 0 unticked, 1 ticked, 2 grey
};

void ReglerVueProtection(const TDonneesProtection& d, TVueProtection& v);
