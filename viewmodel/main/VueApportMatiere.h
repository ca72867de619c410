// The rules of the subject contributions frame without widgets: the title
// band and the list shown while classes or parts are selected (else the
// message alone), the course creation offered for one owner with a
// curriculum to a user with the right, the unit filter's tick from the
// preferences, and the pencils outside consultation (the tick's pencil not
// for a class alone: a class's contributions take no tick). Qt-free.
//
//   TVueApportMatiere vue;
//   ReglerVueApportMatiere({.Proprietaires = 1, .Genre = GenrePartieTD, .Cursus = true}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the selection, each named as its
// control.
struct TVueApportMatiere {
  TEtatControle LabelMessageAucuneSelection, TitreApportMatiere, PanelAffichageApportMatiere, CheckBoxUECompatible,
      BtnCreationCours, BtnCrayonPeriode, BtnCrayonCoche;
};

struct TDonneesApportMatiere {
  Cardinal Proprietaires = 0;         // the classes and parts selected
  Byte Genre = 0;                     // the kind of the one owner
  bool Cursus = false;                // the one owner has a curriculum
  bool Consultation = false;          // the base is open for consultation
  bool DroitCreerCours = false;       // the user may create courses
  bool CompatiblesSeulement = false;  // the preference: compatible units only
};

// The pencils alone, as the frame is built.
void ReglerCrayonsApportMatiere(bool consultation, TVueApportMatiere& v);
void ReglerVueApportMatiere(const TDonneesApportMatiere& d, TVueApportMatiere& v);
