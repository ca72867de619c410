// The rules of the student parts frame without widgets: with students
// selected, their title band and the list of parts; without, the comment
// alone (asking for a student). Qt-free.
//
//   TVuePartiesEleves vue;
//   ReglerVuePartiesEleves(selection.NombreElements, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the selection, each named as its
// control.
struct TVuePartiesEleves {
  TEtatControle PanelDiplomeEleve, LabelCommentaire, PanelListePartie, ListePartie;
};

void ReglerVuePartiesEleves(Cardinal eleves, TVuePartiesEleves& v);
