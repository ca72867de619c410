// The rules of the lists' pages of the preferences window without widgets:
// their boxes and buttons ticked as the user's preferences hold them, the
// optional subject code and the diplomas' default headcount locked in
// consultation mode, the teachers' default contribution changed only where
// the base's settings may change and hidden while the apprentice centre is
// managed. Qt-free.
//
//   TVuePreferencesListes vue;
//   EtatPreferencesListes(ParametresUtilisateur()->Valeurs(), {.Consultation = false, .FormatPonderation = 6}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TValeursParametresUtilisateur;

// The pages' controls whose state follows the data, each named as its
// control; each page binds only its own. GB_Options is the teachers' page's
// (its contribution's box); the form applies the view in the order of the
// names, so the box's enabling, which it hands on to its children, comes
// before the contribution's entry's own.
struct TVuePreferencesListes {
  // Subjects.
  TEtatControle CheckBoxCodeMatFacultatif, CheckBoxAfficherCodeMatiere;
  // Modules and curricula.
  TEtatControle CheckBoxAfficherCodeCursus, CheckBoxAfficherCodeModules;
  // Courses.
  TEtatControle RadioButtonAffichagePonderationFraction, RadioButtonAffichagePonderationDecimal,
      CheckBoxNumeroOrdreSession, CheckBoxAfficherTousLesFils;
  // Teachers.
  TEtatControle GB_Options, PanelSaisieQuotiteProf;
  // Diplomas.
  TEtatControle LabelEffectifClasses, PanelSaisieEffectifParDefaut, RBNom, RBDiplomeNom, RBDiplomePartitionNom;
  // The occupation rates (teachers, diplomas; the groups' page has the
  // public holidays' box only).
  TEtatControle RadioBtnOccupationTotale, RadioBtnOccupationPartielle, CheckBoxOccupationJoursFeries,
      CheckBoxOccupationCoursNonPlaces;
};

// What the rules read beside the preferences.
struct TDonneesPreferencesListes {
  bool Consultation = false;         // the session in consultation mode
  bool ReglagesModifiables = false;  // the base's settings may change
  bool CFA = false;                  // the apprentice centre managed
  Byte FormatPonderation = 6;        // the courses list's weightings: 6 fraction, 10 decimal
};

void EtatPreferencesListes(const TValeursParametresUtilisateur& p, const TDonneesPreferencesListes& d,
                           TVuePreferencesListes& v);
