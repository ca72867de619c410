// The rules of the apprentice-centre teachers' T3 deviations list (the
// teachers tab's "CFAECARTST3" display), apart from its frame: its columns
// with their titles and hints, the two bands over its header, the widths
// by size step. Qt-free.
//
//   for (const TColonneEcartsT3& c : ColonnesEcartsT3(volumeRestant)) ...
//   BandeRealiseEcartsT3(semaine, domaineTravail, premiereDate);
#pragma once

#include <string>
#include <vector>

#include "viewmodel/lists/ColonnesRessources.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// A column: its key, the key of its title, its hint (a text) and whether a
// negative counter shows in red (the remaining volumes).
struct TColonneEcartsT3 {
  const char* Cle;
  std::string CleTitre;
  std::string Bulle;
  bool RougeSiNegatif = false;
};
// The fourteen columns (name, first name, the six realised ones, the gap of
// T2, the five remaining ones), for the kind of remaining volume (0
// already scheduled, 1 load plan, 2 not yet scheduled: the conventional
// T2's title only for 1). `maximumHebdomadaire`: the weekly threshold
// quoted in the realised T2's hint, in hundredths of an hour.
std::vector<TColonneEcartsT3> ColonnesEcartsT3(Byte volumeRestant, Integer maximumHebdomadaire);

// The columns spanning both header rows: name, first name and the gap.
bool ColonneEcartsT3SurDeuxRangs(Integer colonne);
// The band of row 0 over a column: its first and last columns (2 to 7 the
// realised, 9 to 13 the remaining); false for the columns of both rows.
bool BandeEcartsT3(Integer colonne, Integer& premiere, Integer& derniere);

// The realised band's text by SemaineCumulRealise (0 previous week, 1
// current week, 2 the last week of the working weeks with the date of its
// end, nothing when they are empty).
std::string BandeRealiseEcartsT3(Byte semaine, const TypeDomaineHebdomadaire& travail, TDateTime premiereDate);
// The remaining band's text by the kind of remaining volume.
std::string BandeRestantEcartsT3(Byte volumeRestant);

// A counter cell: its text right-aligned, red when the column asks it and
// the counter is negative, on the line colour when asked (an unselected
// cell outside consultation).
TCelluleRessource CelluleCompteurEcartsT3(const std::string& texte, bool rougeSiNegatif, Integer compteur,
                                          bool couleurLigne);

// Whether the cursor over a header cell (row 0 or 1) becomes the default
// one: over row 0 of every column but name and the gap, and over a column
// without title (both rows for those two, row 1 for the others); elsewhere
// the cursor does not change.
bool CurseurDefautEcartsT3(Integer rang, const std::string& cle, bool avecTitre);

// Widths by the 0-based size step: name and first name, the other columns.
Integer LargeurNomsCFA(Byte indexPas);
Integer LargeurTotauxCFA(Byte indexPas);
// What name and first name each gain: half the room between the title
// band and the list, at most 350, less 4, when that half is at least 5.
Integer ElargissementNomsEcartsT3(Integer largeurTitre, Integer largeurListe);
