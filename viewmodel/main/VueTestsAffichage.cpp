/*
 * Two independent rules, one enabling the selection modes and one swapping the choice panel for
 * the trace.
 */
#include "viewmodel/main/VueTestsAffichage.h"

void ReglerModesTestsAffichage(bool ouvertureBase, TVueTestsAffichage& v) {
  for (TEtatControle* c : {&v.CheckBoxSansSel, &v.CheckBoxMonoSelection, &v.CheckBoxMultiSelection})
    c->Actif = !ouvertureBase;
}

void ReglerDeroulementTestsAffichage(bool lance, TVueTestsAffichage& v) {
  v.PanelChoixFichiers.Visible = !lance;
  v.PanelTrace.Visible = lance;
}
