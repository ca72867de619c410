// The rules of the apprentice-centre teachers list, apart from its frame:
// the columns of each of its three displays of the teachers tab (the
// weekly follow-up, the statutory annual base, the annual summary) by the
// right to consult the teachers' hours and the summary's optional columns,
// their titles and hints, the header's bands, and the widths by size step.
// Qt-free.
//
//   const TAffichageCFA a = AffichageCFADeCle(CleAffichageCourant());
//   for (const std::string& cle : ColonnesProfesseursCFA(a, droit, options)) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

enum class TAffichageCFA : Byte { SuiviHebdomadaire, BaseStatutaire, RecapitulatifAnnuel };
// "CFASUIVIHEBDO", "CFABASESTATUTAIRE", "CFARECAPANNUEL" (any other key:
// the weekly follow-up's).
TAffichageCFA AffichageCFADeCle(const std::string& cle);

// The summary's optional columns (ColonnesBilanCFA).
constexpr Cardinal ColonneBilanHSS = 1, ColonneBilanHSA = 2, ColonneBilanHC = 4;

// The summary's options dialog: each box ticked by its column's bit of
// `options`, each named as its control; a box clicked sets or clears its
// bit.
struct TVueRecapitulatifAnnuelCFA {
  TEtatControle CheckBoxHSS, CheckBoxHSA, CheckBoxHC;
};
void ReglerVueRecapitulatifAnnuelCFA(Cardinal options, TVueRecapitulatifAnnuelCFA& v);
Cardinal OptionsBilanCFACochees(Cardinal options, Cardinal bit, bool coche);

// The columns in their order.
std::vector<std::string> ColonnesProfesseursCFA(TAffichageCFA affichage, bool droitOccupation, Cardinal options);

// What the titles and hints depend on: the summary shows the updated base
// (BaseAnnuelleActualisee), the annual reference and the overtime maximum
// (hundredths of an hour), the weeks of the T1 cycle.
struct TContexteProfesseursCFA {
  TAffichageCFA Affichage = TAffichageCFA::SuiviHebdomadaire;
  bool BaseActualisee = false;
  Integer ReferenceAnnuelle = 0, MaximumHeuresSup = 0, SemainesCycleT1 = 1;
};
std::string CleTitreProfesseursCFA(const std::string& cle);
std::string BulleProfesseursCFA(const std::string& cle, const TContexteProfesseursCFA& contexte);

// The columns whose entry stays in consultation (the summary's weekly
// entries), and the entries the updated base takes away on the summary.
bool ColonneCFAToujoursEditable(const std::string& cle);
bool EditionBaseSeulement(const std::string& cle);

// The header: whether a column spans both header rows, else the band over
// it in row 0 (its first and last columns and the key of its text).
bool ColonneCFASurDeuxRangs(TAffichageCFA affichage, Integer colonne);
bool BandeProfesseursCFA(const TContexteProfesseursCFA& contexte, Integer colonne, Integer nombreColonnes,
                         Integer& premiere, Integer& derniere, std::string& cleTexte);

// The widths of the columns by the 0-based size step.
std::vector<Integer> LargeursProfesseursCFA(TAffichageCFA affichage, bool droitOccupation,
                                            const std::vector<std::string>& colonnes, Byte indexPas);
// The mouse cursor over a cell of the apprentice-centre lists.
enum class TCurseurListeCFA : Byte { Inchange, Defaut, DoubleClic };
// Over the list (nothing on the weekly follow-up, whose detail frame has
// its own): on data rows the double-click cursor over the summary's weekly
// entries, the default one elsewhere; on the header rows the default one
// over a column without title, else no change.
TCurseurListeCFA CurseurProfesseursCFA(TAffichageCFA affichage, bool entete, const std::string& cle, bool avecTitre);

// What name and first name each gain: half the room between the title
// band and the list, at most 350, when that half is at least 1; nothing
// on the weekly follow-up.
Integer ElargissementNomsProfesseursCFA(TAffichageCFA affichage, Integer largeurTitre, Integer largeurListe);
