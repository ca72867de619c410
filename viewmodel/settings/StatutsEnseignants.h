// The teacher statuses page's rules without widgets: the weeks the editor
// shows for the selected statuses (their union, the weeks some but not all
// of them have marked particular), what a change in the editor adds and
// removes (a week left particular keeps, status by status, its state), the
// weeks per cycle typed (at most 52), the in-place durations (at most
// 99,999 minutes, so that their hundredths fit the stored 32-bit fields)
// and the weekly contribution that does not add up; what the page lets the
// user change (TVueStatutsEnseignants). Qt-free.
//
//   TSemainesStatuts s = SemainesStatuts({D::Intervalle(1, 10), D::Intervalle(1, 20)});
//   // s.Domaine 1-20, s.Particulieres 11-20
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TSemainesStatuts {
  TypeDomaineHebdomadaire Domaine;        // the union of the statuses' weeks
  TypeDomaineHebdomadaire Particulieres;  // the union less their intersection
};
TSemainesStatuts SemainesStatuts(const std::vector<TypeDomaineHebdomadaire>& semaines);

// What the editor's domain changes: the weeks added (the domain less the
// particular weeks) and removed (weeks 1 to 52 outside the domain).
struct TChangementSemainesStatuts {
  TypeDomaineHebdomadaire Ajout, Retrait;
};
TChangementSemainesStatuts ChangementSemainesStatuts(const TypeDomaineHebdomadaire& domaine,
                                                     const TypeDomaineHebdomadaire& particulieres);
// One status's weeks after the change; unchanged when they would be empty
// (the data layer's ModifierDomaineStatuts applies the same rule).
TypeDomaineHebdomadaire SemainesApresChangement(const TypeDomaineHebdomadaire& semaines,
                                                const TChangementSemainesStatuts& changement);

// The weeks per cycle typed (blanks removed; an unreadable text keeps the
// current value): false for a value above 52.
constexpr Integer CycleT1Maximum = 52;
bool LireCycleT1(const std::string& texte, Integer actuel, Integer& valeur);

// The in-place duration entries stop at 99,999 minutes.
constexpr Integer DureeSaisieMaximumMinutes = 99999;
bool DureeSaisieAcceptable(Int64 minutes);

// The weekly contribution shown in red: weeks x weekly + flat-rate T2
// differs from the annual contribution (hundredths of an hour).
bool ApportHebdomadaireIncoherent(const TypeDomaineHebdomadaire& semaines, Integer apportHebdomadaire,
                                  Integer t2Forfaitaire, Integer apport);

// The page's controls whose state follows the base's settings, each named as
// its control (the overtime entries as their lines name them).
struct TVueStatutsEnseignants {
  TEtatControle checkBoxActiverCFA, PanelSaisieCycleT1CFA, PanelSaisieHeuresSup0, PanelSaisieHeuresSup1,
      PanelSaisieHeuresSup2, PanelSaisieHeuresSup3, PanelSaisieHeuresSup4, DomaineApplication,
      QSbsSkinComboBoxSatutParDefaut, BtnAideKMWAStatut, BtnAideKMWAHeuresSup;
};

struct TDonneesStatutsEnseignants {
  bool Reglable = false;    // the base's settings may change (administrator, outside consultation)
  bool CFA = false;         // the apprentice-centre management is on
  bool Modifiable = false;  // ... and the statuses may change
};

// The management box ticked as stored and enabled with the settings; the
// values with the statuses.
void ReglerVueStatutsEnseignants(const TDonneesStatutsEnseignants& d, TVueStatutsEnseignants& v);
