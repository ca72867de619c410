// The rules of the weekly planning print screen, without widgets: the
// timetable print screen's rules (ReglesEmploi.h) reduced to one line per
// week. Its grid kind by print kind, its window caption, the defaults of
// every opening, and what the view model hides or names differently from
// the timetable screen's. Qt-free.
//
//   DefautsPlanningSemaine(rapport, emploi);
//   AjusterVuePlanningSemaine(emploi, vue);   // after each rule
#pragma once

#include "platform/Types.h"
#include "print/modele/ReglesEmploi.h"

class TOptionsRapport;

// The grid kind of a print kind: teachers (3) 0, classes (4) 2, rooms (7)
// 5; 0xFF for the others, which have no weekly planning.
Byte GenrePlanningSemaine(Byte genreImpression);
// The window's caption key by print kind (nullptr: none).
const char* CleTitreFenetrePlanningSemaine(Byte genreImpression);
// The document's title: "Planning par semaine".
std::string TitreDocumentPlanningSemaine();

// The defaults of every opening, over the timetable screen's: one line
// per week, ten lines a table, one table a page that may break early and
// is not repeated, only useful hours, hours hidden when a line is empty,
// no calendar periods (neither at the foot nor in the title).
void DefautsPlanningSemaine(TOptionsRapport& r, TOptionsImprimableEmploi& o);
// What the saved settings cannot change: one line per week.
void ForcerPlanningSemaine(TOptionsImprimableEmploi& o);

// The view after the timetable screen's rules: the other layouts and their
// boxes hidden (the layout buttons, the month editor, the summaries, the
// footnotes by block, the current course's resource), the captions of
// this screen (the layout group, the name box), and the footnote label
// read "(Max 3 lignes)" with its radio buttons always enabled.
void AjusterVuePlanningSemaine(const TOptionsImprimableEmploi& o, TVueEmploi& v);
// The controls the weekly planning never shows.
const std::vector<TEtatControle TVueEmploi::*>& ControlesMasquesPlanningSemaine();
