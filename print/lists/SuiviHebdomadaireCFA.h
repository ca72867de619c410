// What the weekly follow-up print of apprentice-centre teachers reads of the
// weekly follow-up display: whether that display is shown and the weeks of
// its list's selected lines (hooks the follow-up display fills), and the
// follow-up's texts of one teacher: his weekly contributions from his quota
// record and the apprentice-centre counters the last computation left
// (CalculerCompteursCFA, data/courses/SupControleCFA.h).
//
//   TApportsSuivi apports;
//   apports.Preparer();                          // the current teacher's quota
//   CalculerCompteursCFA(true);
//   apports.TexteSemaine(3);                     // "2h30"
//   TexteSuivi(TCompteurSuivi::T1, 3);
#pragma once

#include <string>
#include <vector>

#include "containers/ArrayOfValeurHebdomadaire.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesSuiviHebdomadaire {
  // The weekly follow-up display is the shown detail display. Default:
  // false (no follow-up display).
  THook<bool()> Affiche{[] { return false; }};
  // The line numbers (week numbers) of the selected lines of the follow-up
  // list, in selection order. Default: none.
  THook<std::vector<Integer>()> LignesSelectionnees{[] { return std::vector<Integer>{}; }};
};
extern TServicesSuiviHebdomadaire ServicesSuiviHebdomadaire;

// The user's follow-up options (bit n of the preferences' follow-up set).
enum class TOptionSuivi : Integer {
  TotalRealise = 1,
  TotalSelection = 2,
  TotalAnnee = 3,
  T2Conv = 4,
  T2Realise = 5,
  EcartT2 = 6,
  T2Programme = 7,
};
bool OptionSuivi(TOptionSuivi option);

// A teacher's weekly contributions (hundredths of an hour).
class TApportsSuivi {
 public:
  // The current teacher's weekly contributions from his quota record
  // (every week 0 without one).
  void Preparer();
  Integer Semaine(Integer semaine) const { return apports_.Valeur(Byte(semaine)); }
  // "xx" for a week whose contributions differ (-1), else hours and minutes.
  std::string TexteSemaine(Integer semaine) const;
  Integer Somme(const TypeDomaineHebdomadaire& semaines) const { return apports_.SommeSurDomaine(semaines); }
  // Empty for an empty set or a sum not above 0.
  std::string TexteSemaines(const TypeDomaineHebdomadaire& semaines) const;

 private:
  TFixedArrayOfValeurHebdomadaire apports_;
};

// The weekly counters of the follow-up.
enum class TCompteurSuivi { T1, T2Conv, T2Programme, T2Realise, EcartT2, T3, A1, Total, HeuresSup, A2, Total2 };
// The counter of a week, in minutes.
Integer CompteurSuivi(TCompteurSuivi compteur, Integer semaine);
Integer SommeCompteurSuivi(TCompteurSuivi compteur, const TypeDomaineHebdomadaire& semaines);
// The week's counter as hours and minutes; empty when not above 0, but for
// the realised T2 and the T2 gap, always written.
std::string TexteSuivi(TCompteurSuivi compteur, Integer semaine);
// The complementary hours of a month rank (1 to 13), and of the months
// meeting a week set; empty when not above 0.
std::string TexteSuiviHeuresComplementairesMois(Integer rang);
std::string TexteSuiviHeuresComplementairesSemaines(const TypeDomaineHebdomadaire& semaines);

// The week set of a follow-up total row: 1 weeks 1 to the reference week
// of the user's cumulated realised hours, 2 the selected lines' weeks, 3
// weeks 1 to 52; empty for any other kind.
TypeDomaineHebdomadaire SemainesLigneTotal(Integer genre);
