// The rules of the display test window without widgets: the selection
// modes mean nothing to a test of the bases' opening; the choice of bases
// is shown until a test starts, its trace from then on. Qt-free.
//
//   TVueTestsAffichage vue;
//   ReglerModesTestsAffichage(RadioTestOuvertureBase->Checked(), vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The window's controls whose state follows its choices, each named as its
// control.
struct TVueTestsAffichage {
  TEtatControle CheckBoxSansSel, CheckBoxMonoSelection, CheckBoxMultiSelection, PanelChoixFichiers, PanelTrace;
};

// The selection modes offered unless the test opens the bases only.
void ReglerModesTestsAffichage(bool ouvertureBase, TVueTestsAffichage& v);
// The bases' choice before a test, the trace once one started.
void ReglerDeroulementTestsAffichage(bool lance, TVueTestsAffichage& v);
