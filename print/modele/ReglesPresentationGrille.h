// The rules of the grid prints' presentation frame
// (TFrameImpGrillePresentation, print/grids/CadreImpGrillePresentation.h),
// without widgets: which of the hours' buttons and of the grid's line boxes
// the options tick when the frame is loaded. They fill the frame's view
// (TVuePresentationGrille, a member per control); the frame copies it onto
// its controls, without their handlers. The colour panel keeps its own
// buttons' handlers (each click enables its group). Qt-free.
//
//   TVuePresentationGrille v;
//   ReglerVuePresentationGrille(options, v);  // the hours in the courses
#pragma once

#include "print/options/OptionsGrille.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls the rules tick, each named as its control.
struct TVuePresentationGrille {
  TEtatControle RadioButtonHorairesGrille, RadioButtonHorairesCours;
  TEtatControle CheckBoxLignesGrille, CheckBoxLignesDemiPension, CheckBoxCadreJours, CheckBoxCadreHoraires;
};

// The hours in the courses tick their button, any other place the grid's;
// each line box ticked as its option, the hours' frame box shown.
void ReglerVuePresentationGrille(const TOptionsImprimableGrille& options, TVuePresentationGrille& v);
