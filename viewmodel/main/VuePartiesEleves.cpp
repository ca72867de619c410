/*
 * Shows either the list with its title or the comment, never both.
 */
#include "viewmodel/main/VuePartiesEleves.h"

void ReglerVuePartiesEleves(Cardinal eleves, TVuePartiesEleves& v) {
  const bool avec = eleves != 0;
  for (TEtatControle* c : {&v.PanelDiplomeEleve, &v.PanelListePartie, &v.ListePartie}) c->Visible = avec;
  v.LabelCommentaire.Visible = !avec;
}
