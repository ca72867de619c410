// The rules of the selection dialog's filters without widgets
// (screens/courses/EcrSelec.h): which restriction boxes, free-time choices,
// separators, sort band and "new" button the kind's settings show, what
// the settings tick, the captions that follow the kind, the course card
// and the sort, and when "Valider" may be clicked. Qt-free.
//
//   TVueSelection vue;
//   ReglerVueSelection({.Genre = GS_Salles, .Reglages = reglages}, vue);
//   controles_.Appliquer(vue);
#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"
#include "viewmodel/courses/SupSelection.h"

// The dialog's controls whose state follows the settings, each named as its
// control.
struct TVueSelection {
  TEtatControle CheckBoxExtrait, PanelSeparateur, BtnTotalementLibre, BtnPartiellementLibre, PanelSeparateur2,
      LabelUniquement, CheckBoxCursus, CheckBoxCapacite, CheckBoxSiteCompatible, CheckBoxIntervenant,
      CheckBoxNonIntervenant, CheckBoxProfDeLaMatiere, CheckBoxTypeAdequat, PanelTri, LabelMenu, PanelNouveau,
      BoutonValider;
};

struct TDonneesVueSelection {
  Byte Genre = GS_Liste;
  TypeReglagesSelection Reglages{};  // the kind's, as the preparation adapted them
  Byte AvecNouveau = 0;            // the "new" button's rows (0 none)
  bool Consultation = false;       // nothing may be created in consultation mode
  // The course card in use holds several courses: the free-time choices
  // speak of all of them.
  bool PlusieursCours = false;
  bool SitesUtilises = false;
  // The name of the family the list is sorted by, when its record was read.
  std::optional<std::string> NomFamilleTri{};
};

// The filters shown by the settings and ticked as they hold, their
// captions, the sort band and its label, the "new" button (never in
// consultation).
void ReglerVueSelection(const TDonneesVueSelection& d, TVueSelection& v);
// "Valider" hidden on a dialog that only closes, enabled when every row
// selected may be validated (`lignesValidables`: some rows selected, each
// validable) outside consultation mode.
void ReglerValidationSelection(bool fermerSeulement, bool consultation, bool lignesValidables, TVueSelection& v);
