// What the two small dialogs of the subject-contribution display change:
// the order of its grouping columns with the modules shown or not (the
// user's settings ApportsParDiplome and ApportsAvecModules), and the ticks
// that say that a TD or an option part takes a contribution of its
// curriculum (the contribution-period relations), written for the rows of
// the display's table (viewmodel/curricula/TableApportsMatiere.h). Qt-free.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// Cumulation orders: subject, type, curriculum; diploma, subject, type;
// curriculum, type, subject.
constexpr Integer OrdreCumulMatiere = 0;
constexpr Integer OrdreCumulDiplome = 1;
constexpr Integer OrdreCumulType = 2;

// The display's three grouping criteria for an order, with or without the
// modules (another order keeps the diploma, subject, type one).
std::array<Byte, 3> CriteresOrdreCumul(Integer ordre, bool modules);
// Sets the display's criteria from the user's settings.
void AppliquerOrdreCumulApports();
// The texts of the three radio buttons, for the diploma, subject and type
// orders in that order, with or without the modules.
std::array<std::string, 3> TextesOrdresCumul(bool modules);
// The settings' setters: the order, and the modules shown (the criteria
// applied again after each). The modules setter answers whether the value
// changed.
void ChoisirOrdreCumulApports(Integer ordre);
bool ChoisirModulesApports(bool modules);

// The settings dialog's controls, each named as its control: the modules'
// box and the button of the order as the settings hold them (none for an
// unknown order).
struct TVueParamApports {
  TEtatControle CheckBoxModule, RadioBtnDiplome, RadioBtnMatiere, RadioBtnType;
};
TVueParamApports VueParamApports(bool modules, Integer ordre);

// The tick-list dialog's three choices.
enum TChoixCoche : Byte { CC_MettreSelection = 0, CC_EnleverSelection = 1, CC_EnleverTous = 2 };
// The table records of the rows at the display's positions (1-based, in
// the shown order); every record of the table for CC_EnleverTous. Sorted.
std::vector<Cardinal> LignesCochesApports(TChoixCoche choix, const std::vector<Cardinal>& positions);
// Writes the tick of each contribution row of a part (group rows and
// diplomas' rows skipped): set for CC_MettreSelection, cleared otherwise,
// creating the relation (with no period) when none exists, and written
// again when already as asked. Each write marks the base modified. The
// table's and the relations' current records are kept. The number of
// writes.
Integer EcrireCochesApports(TChoixCoche choix, const std::vector<Cardinal>& lignes);
