// A display that shows its contents (title, lists...) while it has something
// to show and, in their place, a message saying what to choose otherwise.
// Qt-free.
//
//   MontrerContenuOuMessage(!choisis.empty(), v.LabelMessageAucuneSelection, {&v.PanelTitre, &v.Liste});
#pragma once

#include <initializer_list>

#include "viewmodel/common/EtatControle.h"

inline void MontrerContenuOuMessage(bool contenu, TEtatControle& message,
                                    std::initializer_list<TEtatControle*> contenus) {
  message.Visible = !contenu;
  for (TEtatControle* c : contenus) c->Visible = contenu;
}
