// The weekly follow-up of apprentice-centre teachers without widgets: the
// weekly contributions of the selected teachers (hundredths of an hour, -1
// on a week where they differ), the week a row stands for, the total rows
// and their week sets, the columns by the user's options, the text and the
// red marks of every cell (the counters are those CalculerCompteursCFA left
// for the first selected teacher, in minutes), the column widths by screen
// size, and the quotity entry that gives one contribution to a set of weeks
// of every selected teacher. Weeks are 1 to 52; every week set is masked so.
// Qt-free.
//
//   TSuiviHebdomadaire s;
//   CalculerQuotitesSelection({dupont, durand}, s);
//   TexteQuotiteSemaine(s, 3);                          // "xx" where they differ
//   AffecterQuotiteSemaines({dupont}, semaines, 150);   // 1h30 on those weeks
#pragma once

#include <string>
#include <vector>

#include "containers/ArrayOfValeurHebdomadaire.h"
#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The bits of the user's follow-up options (the preference ColonnesSuiviCFA).
constexpr Cardinal OptionSuiviTotalRealise = 2;
constexpr Cardinal OptionSuiviTotalSelection = 4;
constexpr Cardinal OptionSuiviTotalAnnee = 8;
constexpr Cardinal OptionSuiviT2Theorique = 16;
constexpr Cardinal OptionSuiviT2Realise = 32;
constexpr Cardinal OptionSuiviEcartT2 = 64;
constexpr Cardinal OptionSuiviT2Programme = 128;
constexpr Cardinal OptionSuiviPeriode = 256;

// The annual overtime limit of the follow-up, in hundredths of an hour
// (130 h): a teacher's overtime total above it shows red in the lists.
constexpr Integer LimiteHeuresSupAnnuellesSuivi = 13000;

// The marker of a week whose selected teachers' contributions differ.
constexpr Integer ApportsDifferents = -1;

struct TSuiviHebdomadaire {
  TFixedArrayOfValeurHebdomadaire Apports;  // hundredths; ApportsDifferents where the teachers differ
  std::string NomSelection;                  // a teacher's full name, or "N teachers"
  Integer NombreEnseignants = 0;
  // The first teacher's weekly T1 maximum and monthly quota (hundredths).
  Integer MaxT1Hebdo = 0, QuotaMensuel = 0;
};

// The weekly contributions and the title of the selected teachers (record
// numbers, the first one's name). A teacher without a quota record counts
// as 0 on every week. The current resource is kept.
void CalculerQuotitesSelection(const std::vector<Cardinal>& enseignants, TSuiviHebdomadaire& suivi);

// The rows of the follow-up: the N-th week of the working domain under the
// period option, else 52; the week row R stands for (0: none).
Integer NombreLignesSuivi(Cardinal options, const TypeDomaineHebdomadaire& domaineTravail);
Integer SemaineDeLigneSuivi(Integer ligne, Cardinal options, const TypeDomaineHebdomadaire& domaineTravail);
// The weeks of the given rows, those outside 1 to 52 left out.
TypeDomaineHebdomadaire SemainesDesLignesSuivi(const std::vector<Integer>& lignes, Cardinal options,
                                               const TypeDomaineHebdomadaire& domaineTravail);

// The total rows by the options: their kinds, in order, among 1 realised,
// 2 selected weeks, 3 whole year.
std::vector<Integer> LignesTotauxSuivi(Cardinal options);
// The week set of a total row kind: the realised weeks, the selected weeks,
// weeks 1 to 52; empty for another kind.
TypeDomaineHebdomadaire DomaineLigneTotalSuivi(Integer genre, const TypeDomaineHebdomadaire& realisees,
                                               const TypeDomaineHebdomadaire& selection);

// The columns of the follow-up, in their order.
enum class TColonneSuivi {
  Semaine, Quotite, T1, T2Theorique, T2, T2Realise, EcartT2, T3, A1, Total1, HSS, A2, Total2, HCM
};
// The columns shown by the options; HCM only with `avecHCM` (one teacher
// selected whose monthly quota is positive).
std::vector<TColonneSuivi> ColonnesSuivi(Cardinal options, bool avecHCM);
// The column key (the catalogue's, in the 8-bit character set), the title
// key, and whether the column opens the details of a counter's courses
// (the sub-family name, else empty).
std::string CleColonneSuivi(TColonneSuivi colonne);
std::string CleTitreColonneSuivi(TColonneSuivi colonne);
std::string SousFamilleColonneSuivi(TColonneSuivi colonne);
bool ColonneSuiviParCle(const std::string& cle, TColonneSuivi& colonne);

// A week's contribution: "xx" where the teachers differ, else hours and
// minutes, "0h00" included.
std::string TexteQuotiteSemaine(const TSuiviHebdomadaire& suivi, Integer semaine);
// The contributions over a week set: empty for an empty set or a sum not
// above 0; "xx" when a week of the set holds differing contributions (the
// marker is never added).
std::string TexteQuotiteDomaine(const TSuiviHebdomadaire& suivi, const TypeDomaineHebdomadaire& semaines);

// A cell of the follow-up: its text, written in red or not.
struct TCelluleSuivi {
  std::string Texte;
  bool Rouge = false;
};
// The cell of a week row (not the week or HCM columns): counters only for
// one selected teacher; T1 red above the teacher's weekly T1 maximum,
// Total 2 red when it differs from the week's contribution.
TCelluleSuivi CelluleSemaineSuivi(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne, Integer semaine);
// The month rank's complementary hours (empty when not above 0).
std::string TexteHCMMois(Integer rang);
// The complementary hours of every month meeting the set.
std::string TexteHCMDomaine(const TypeDomaineHebdomadaire& semaines);
// A total cell over a week set: blank (filled) unless the set holds weeks
// and one teacher is selected (the contribution column shows its sum
// whatever the count); a sum not above 0 blank, but for the T2 gap; the
// red thresholds of the teacher's quotas.
TCelluleSuivi CelluleTotalSuivi(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne,
                                const TypeDomaineHebdomadaire& semaines);
// Whether the total cell is only filled (no value to show).
bool CelluleTotalSuiviVide(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne,
                           const TypeDomaineHebdomadaire& semaines);

// The widths by screen-size step (1 to 7): the list pane beside the
// follow-up, and the columns: the week's, the HCM's and any other's, the
// hidden optional columns' width shared among those shown (rounded to the
// nearest, halves to even).
struct TLargeursSuivi {
  Integer Liste = 0, Semaine = 0, Autre = 0, HCM = 0, HauteurLigne = 19, TaillePolice = 9;
};
TLargeursSuivi LargeursSuivi(Integer pasLargeur, const std::vector<TColonneSuivi>& colonnes);
// n / d rounded to the nearest, halves to even (d > 0).
Integer ArrondiPairSuivi(Integer n, Integer d);

// The default weekly contribution of a teacher: his status's annual hours
// over the number of its weeks (hundredths), 0 without status.
Integer ApportHebdomadaireParDefaut(Cardinal enseignant);
// The value a quotity entry starts from: the week's contribution when one
// week is concerned and known, else the first teacher's default.
Integer QuotiteInitiale(const TSuiviHebdomadaire& suivi, const TypeDomaineHebdomadaire& semaines,
                        const std::vector<Cardinal>& enseignants);
// Gives `valeur` (hundredths) to the weeks (1 to 52) of every teacher;
// nothing without teacher or week. Answers whether every record was written
// (the others are processed after a refusal). The current resource is kept.
bool AffecterQuotiteSemaines(const std::vector<Cardinal>& enseignants, const TypeDomaineHebdomadaire& semaines,
                             Integer valeur);

// The settings dialog's controls, each named as its control: a box per
// option bit, ticked when the options hold it, and the realised total's
// last week (0 the previous week, 1 the current one, 2 the filter's) ticked
// as the settings say (none for another value).
struct TVueParamSuiviHebdomadaire {
  TEtatControle CheckBoxPeriode, CheckBoxT2Th, CheckBoxT2Programme, CheckBoxT2Realise, CheckBoxEcartT2,
      CheckBoxRealise, CheckBoxSelection, CheckBoxTotal, RBSemaine0, RBSemaine1, RBSemaine2;
};
// Each box of the dialog with its option bit, in the dialog's order.
struct TCaseOptionSuivi {
  TEtatControle TVueParamSuiviHebdomadaire::*Case;
  Cardinal Bit;
};
extern const TCaseOptionSuivi CasesOptionsSuivi[8];
TVueParamSuiviHebdomadaire VueParamSuiviHebdomadaire(Cardinal options, Byte semaineCumul);

// The follow-up's controls, each named as its control: its title and its two
// lists while some teacher is selected, the message in their place otherwise.
struct TVueSuiviHebdomadaire {
  TEtatControle LabelMessageAucuneSelection, PanelTitreSuiviHebdomadaireCFA, ListeSuiviHebdomadaireCFA,
      ListeTotauxSuiviHebdomadaireCFA;
};
TVueSuiviHebdomadaire VueSuiviHebdomadaire(bool enseignants);
