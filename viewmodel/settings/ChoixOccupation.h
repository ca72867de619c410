// The rules of the two pages that set the occupation's counting without
// widgets: the rooms list's settings page
// (screens/settings/occupation/ParametresListeSalles.h) and the occupation
// rates' dialog (FicheParametreTauxOccupation.h) tick the denominator and the
// counted days and courses as the user's options say. Qt-free.
//
//   TVueParametresListeSalles vue;
//   ReglerVueParametresListeSalles(OptionsOccupation(), ModeTravail != ModeConsultation, vue);
//
// A state once written is applied whole (ticks too): the rules always
// write every tick from the stored options, never the enabling alone.
#pragma once

#include "viewmodel/common/EtatControle.h"
#include "viewmodel/settings/TauxOccupation.h"

// The rooms list's settings page's controls whose state follows the data,
// each named as its control.
struct TVueParametresListeSalles {
  TEtatControle LabelCapaciteSalle, PanelSaisieEffectifSalle, RadioBtnOccupationTotale, RadioBtnOccupationPartielle,
      CheckBoxOccupationJoursFeries, CheckBoxOccupationCoursNonPlaces;
};

// The occupation rates' dialog's controls whose state follows the options.
struct TVueTauxOccupation {
  TEtatControle CheckBoxOccupationCoursExtrait, CheckBoxOccupationJoursFeries, CheckBoxOccupationCoursNonPlaces,
      RadioBtnVolHoraire, RadioBtnOccupationDureeBrute, RadioBtnTauxOccup, GBPrefAffichage, RadioBtnOccupationTotale,
      RadioBtnOccupationPartielle;
};

// The denominator's buttons and the two counting boxes both pages show,
// ticked as the options say.
template <class TVue>
void ReglerChoixOccupation(const TOptionsOccupation& o, TVue& v) {
  v.RadioBtnOccupationTotale.Coche = o.Totale;
  v.RadioBtnOccupationPartielle.Coche = !o.Totale;
  v.CheckBoxOccupationJoursFeries.Coche = o.JoursFeries;
  v.CheckBoxOccupationCoursNonPlaces.Coche = o.CoursNonPlaces;
}

// The choices as stored; the rooms' default capacity only outside
// consultation mode.
void ReglerVueParametresListeSalles(const TOptionsOccupation& o, bool modifiable, TVueParametresListeSalles& v);
// The choices as stored; the denominator locked while the places occupied
// are shown (no rate to divide).
void ReglerVueTauxOccupation(const TOptionsOccupation& o, TVueTauxOccupation& v);
