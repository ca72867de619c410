// Built from the column tables by a one-off transcription; edit by hand only
// to follow a change of the tables themselves, or to widen a column whose
// title or usual content this program's list fonts cannot hold at a width
// of 800 pixels and more (tests/display/lists/SupColonControlesTest.cpp
// checks the titles).
#include "viewmodel/lists/TablesColonnes.h"

#include <initializer_list>

#include "framework/Traduction.h"

namespace {

// A row gives the column's key, the translation keys of its short and long titles, seven widths,
// one more number and its marks joined with |. The widths need not rise from left to right:
// ColMatiereLibelleLong goes 270, 230, 300, 490. The size in brackets has to follow the rows. One
// row too many does not compile, but a size left too large does: it adds rows without key or title
// at the end, and TableCleColonnes hands them out with the others. ColMatiereLibelle is the one
// row here with MarqueObligatoire.
constexpr TColonneDeTable ColonnesListeMatieres[14] = {
    {"ColMatiereBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColMatiereCouleur", Q_CLE_TRADUCTION("SupColonCouleurCourt"), Q_CLE_TRADUCTION("SupConstCouleur1"), {18, 22, 22, 30, 30, 30, 30}, 25, MarqueAffichee},
    {"ColMatiereCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {52, 52, 85, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColMatiereLibelle", Q_CLE_TRADUCTION("SupColonLibelleCourt"), Q_CLE_TRADUCTION("SupConstLibellé2"), {120, 130, 150, 170, 170, 170, 170}, 70, MarqueObligatoire | MarqueAffichee},
    {"ColMatiereFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {75, 75, 85, 105, 105, 105, 105}, 50, MarqueAffichee},
    {"ColMatiereImprimable", Q_CLE_TRADUCTION("SupColonImpCourt"), Q_CLE_TRADUCTION("SupColonImpLong"), {21, 25, 33, 33, 33, 33, 33}, 33, 0},
    {"ColMatiereCoeff", Q_CLE_TRADUCTION("SupConstCoeff.2"), Q_CLE_TRADUCTION("SupConstCoefficient1"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColMatiereMHJ", Q_CLE_TRADUCTION("SupConstMhj3"), Q_CLE_TRADUCTION("SupConstMax_hor._jour4"), {32, 36, 42, 50, 50, 50, 50}, 40, 0},
    {"ColMatiereMHH", Q_CLE_TRADUCTION("SupConstMhh3"), Q_CLE_TRADUCTION("SupColonMHHLong"), {32, 36, 42, 50, 50, 50, 50}, 40, 0},
    {"ColMatiereLibelleLong", Q_CLE_TRADUCTION("SupColonLibelleLongCourt"), Q_CLE_TRADUCTION("SupConstLibellé_long3"), {270, 230, 300, 490, 490, 490, 490}, 120, 0},
    {"ColMatiereProprietaire", Q_CLE_TRADUCTION("SupColonProprioCourt"), Q_CLE_TRADUCTION("SupConstProprioLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColMatiereVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 30, 0},
    {"ColMatierePubliable", Q_CLE_TRADUCTION("SupColonPubliableCourt"), Q_CLE_TRADUCTION("SupColonPubliableLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColMatiereIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// No row here carries MarqueAffichee, not even ColModuleLibelle, which is MarqueObligatoire; in
// the other tables a row with MarqueObligatoire has MarqueAffichee as well, so code must not take
// one mark for the other. This is also the one table whose last four widths can differ:
// ColModuleLibelle ends in 140, 180, 200, 200, while elsewhere the fourth to seventh widths of a
// row are equal. Where a column has no separate short title, as ColModuleCode, the same key stands
// in both places rather than a null.
constexpr TColonneDeTable ColonnesListeModules[5] = {
    {"ColModuleBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColModuleCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {50, 50, 50, 50, 80, 80, 80}, 30, 0},
    {"ColModuleLibelle", Q_CLE_TRADUCTION("SupConstNom"), Q_CLE_TRADUCTION("SupConstNom"), {140, 140, 140, 140, 180, 200, 200}, 70, MarqueObligatoire},
    {"ColModuleFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {120, 130, 140, 140, 150, 170, 170}, 70, 0},
    {"ColModuleDuree", Q_CLE_TRADUCTION("SupConstDurée"), Q_CLE_TRADUCTION("SupConstDurée"), {75, 75, 75, 75, 75, 75, 75}, 50, 0},
};

// Apart from the MarqueBidon row, null titles occur only on rows marked MarqueJamaisProposee, such
// as ColProfApport, so code that shows a title has to rule those rows out first. The reverse does
// not hold: ColProfNbMois has the mark and both titles. Nine rows hold literal text such as T2 cv
// instead of a translation key, and exactly these carry MarqueTitreCourtFixe and
// MarqueTitreLongFixe. ColProfT1 and ColProfT1Periode share titles and widths, one with
// MarqueRetireeSansCFA, the other with MarqueCFASeulement; three more pairs are built alike, so
// only the key tells such columns apart.
constexpr TColonneDeTable ColonnesListeProfesseurs[65] = {
    {"ColProfBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 30, MarqueBidon},
    {"ColProfCivilite", Q_CLE_TRADUCTION("SupConstCiv.2"), Q_CLE_TRADUCTION("SupConstCivilité2"), {27, 35, 35, 38, 38, 38, 38}, 30, MarqueAffichee},
    {"ColProfCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {50, 60, 80, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfNom", Q_CLE_TRADUCTION("SupConstNom1"), Q_CLE_TRADUCTION("SupConstNom1"), {150, 170, 205, 250, 250, 250, 250}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColProfPrenom", Q_CLE_TRADUCTION("SupConstPrénom2"), Q_CLE_TRADUCTION("SupConstPrénom2"), {150, 170, 205, 250, 250, 250, 250}, 60, MarqueAffichee},
    {"ColProfEmail", Q_CLE_TRADUCTION("SupColonEmailCourt"), Q_CLE_TRADUCTION("SupConstAdresse_mail2"), {150, 170, 205, 250, 250, 250, 250}, 60, 0},
    {"ColProfApport", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueJamaisProposee},
    {"ColProfNbMois", Q_CLE_TRADUCTION("SupConstNb_mois2"), Q_CLE_TRADUCTION("SupConstNb_mois2"), {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfQuotiteMensuelle", Q_CLE_TRADUCTION("EcrProfesseurQuotiteMensuelle"), Q_CLE_TRADUCTION("EcrProfesseurQuotiteMensuelleLong"), {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfModeCalcul", Q_CLE_TRADUCTION("SupConstMod.2"), Q_CLE_TRADUCTION("SupConstMode1"), {32, 36, 38, 45, 45, 45, 45}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1", "T1", "T1", {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueRetireeSansCFA | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfStatut", Q_CLE_TRADUCTION("SupConstStatut1"), Q_CLE_TRADUCTION("SupConstStatut1"), {95, 105, 105, 120, 120, 120, 120}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfCoefficient", Q_CLE_TRADUCTION("SupConstCoeff.2"), Q_CLE_TRADUCTION("SupConstCoefficient1"), {32, 36, 38, 45, 45, 45, 45}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT2Th", "T2 cv", "T2 conv.", {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueRetireeSansCFA | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT3", "T3", "T3", {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT1MaxHebdo", Q_CLE_TRADUCTION("SupConstT1mx/s4"), Q_CLE_TRADUCTION("EcrApporT1MaxParSemaine"), {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1MaxCycle", Q_CLE_TRADUCTION("SupConstT1mx/c4"), Q_CLE_TRADUCTION("EcrApporT1MaxParCycle"), {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1Annuel", nullptr, nullptr, {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT2ThAnnuel", nullptr, nullptr, {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT3Min", nullptr, nullptr, {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT3Annuel", nullptr, nullptr, {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT3AnnuelPourHS", nullptr, nullptr, {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfA1", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfTotal1", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1Disponible", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT3Disponible", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfTempDisponible", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfHSS", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfHSA", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfA2", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfHC", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1Realise", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT2ThRealise", "T2 r", "T2 réal.", {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueRetireeSansCFA | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT3Realise", "T3", "T3", {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueRetireeSansCFA | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfA1Realise", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfTotal1Realise", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfA2Realise", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfEcartT3", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT1Restant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT2ThRestant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfT3Restant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfA1Restant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfTotal1Restant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfA2Restant", nullptr, nullptr, {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueJamaisProposee},
    {"ColProfFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfMHJ", Q_CLE_TRADUCTION("SupConstMhj3"), Q_CLE_TRADUCTION("SupConstMax_hor._jour4"), {33, 37, 37, 45, 45, 45, 45}, 30, 0},
    {"ColProfMHH", Q_CLE_TRADUCTION("SupConstMhh3"), Q_CLE_TRADUCTION("SupColonMHHLong"), {33, 37, 37, 45, 45, 45, 45}, 30, 0},
    {"ColProfApportAnnuel", Q_CLE_TRADUCTION("SupColonApportAnnuelCourt"), Q_CLE_TRADUCTION("SupConstApport_annuel2"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfOccAnnuel", Q_CLE_TRADUCTION("SupColonOccAnnuelCourt"), Q_CLE_TRADUCTION("SupColonOccAnnuelLong"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfPond", Q_CLE_TRADUCTION("SupColonPondCourt"), Q_CLE_TRADUCTION("SupColonPondLong"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfOccPond", Q_CLE_TRADUCTION("SupColonOccPondCourt"), Q_CLE_TRADUCTION("SupColonOccPondLong"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfEcartAnnuel", Q_CLE_TRADUCTION("SupConstEcart1"), Q_CLE_TRADUCTION("SupConstEcart_annuel2"), {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee},
    {"ColProfOccPeriode", Q_CLE_TRADUCTION("SupColonOccPeriodeCourt"), Q_CLE_TRADUCTION("SupConstOcc._période4"), {50, 60, 70, 80, 80, 80, 80}, 30, 0},
    {"ColProfNbJoursPresent", Q_CLE_TRADUCTION("SupColonNbJoursPresentCourt"), Q_CLE_TRADUCTION("SupConstNombre_de_jours_de_présence6"), {32, 40, 50, 59, 59, 59, 59}, 30, 0},
    {"ColProfPresents", Q_CLE_TRADUCTION("SupColonPresentsCourt"), Q_CLE_TRADUCTION("SupConstSemaines_de_présence4"), {475, 475, 475, 475, 475, 475, 475}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColProfMotDePasse", Q_CLE_TRADUCTION("SupColonMotDePasseCourt"), Q_CLE_TRADUCTION("SupConstMot_de_passe3"), {50, 60, 70, 80, 80, 80, 80}, 60, 0},
    {"ColProfT1Periode", "T1", "T1", {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueCFASeulement | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT2ThPeriode", "T2 cv", "T2 conv.", {32, 40, 50, 59, 59, 59, 59}, 30, MarqueAffichee | MarqueCFASeulement | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT2ThRealisePeriode", "T2 r", "T2 réal.", {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueCFASeulement | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfT3RealisePeriode", "T3", "T3", {50, 60, 70, 80, 80, 80, 80}, 30, MarqueAffichee | MarqueCFASeulement | MarqueTitreCourtFixe | MarqueTitreLongFixe},
    {"ColProfProprietaire", Q_CLE_TRADUCTION("SupColonProprioCourt"), Q_CLE_TRADUCTION("SupConstProprioLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColProfMatiere", Q_CLE_TRADUCTION("SupColonMatiereCourt"), Q_CLE_TRADUCTION("SupConstMatieres1"), {150, 170, 205, 250, 250, 250, 250}, 60, MarqueAffichee},
    {"ColProfVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 20, 0},
    {"ColProfPubliable", Q_CLE_TRADUCTION("SupColonPubliableCourt"), Q_CLE_TRADUCTION("SupColonPubliableLong"), {18, 22, 37, 37, 37, 37, 37}, 30, 0},
    {"ColProfIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// Widths belong to the list and not to the title. The two title keys of ColGroupeEffSaisi also
// head ColClasseEffSaisi and ColCoursEff, yet this list gives 52 in all seven places, the class
// list goes from 33 to 45 and the course list from 18 to 30. A width changed here therefore leaves
// the other lists as they are, whereas a new translation of a shared title shows in all of them
// and has to fit the narrowest. ColGroupeNom is the one row with MarqueObligatoire.
constexpr TColonneDeTable ColonnesListeGroupes[9] = {
    {"ColGroupeBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColGroupeCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {40, 50, 60, 70, 70, 70, 70}, 60, MarqueAffichee},
    {"ColGroupeNom", Q_CLE_TRADUCTION("SupConstNom"), Q_CLE_TRADUCTION("SupConstNom"), {100, 120, 155, 200, 200, 200, 200}, 160, MarqueObligatoire | MarqueAffichee},
    {"ColGroupeOcc", Q_CLE_TRADUCTION("SupConstOcc.2"), Q_CLE_TRADUCTION("SupConstOccupation1"), {32, 40, 50, 59, 59, 59, 59}, 60, MarqueAffichee},
    {"ColGroupeEffSaisi", Q_CLE_TRADUCTION("SupColonEffSaisiCourt"), Q_CLE_TRADUCTION("SupColonEffSaisiLong"), {52, 52, 52, 52, 52, 52, 52}, 40, MarqueAffichee},
    {"ColGroupeEffCalcule", Q_CLE_TRADUCTION("SupColonEffCalculeCourt"), Q_CLE_TRADUCTION("SupColonEffCalculeLong"), {52, 52, 52, 52, 52, 52, 52}, 40, MarqueAffichee},
    {"ColGroupeProprietaire", Q_CLE_TRADUCTION("SupColonProprioCourt"), Q_CLE_TRADUCTION("SupConstProprioLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColGroupeVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 40, 0},
    {"ColGroupeIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// The column key does not tell which title is used: ColClasseEffCalcule takes the SupColonEffEleve
// titles, while ColGroupeEffCalcule and ColCoursEffCalcule take the SupColonEffCalcule ones, and
// ColClasseHE takes the SupColonHS titles. Go by the title keys of the row when a text has to
// change. The two rows with MarqueObligatoire, ColClasseNom and ColClassePresents, already take
// much room: 150 + 475 = 625 at the first width and 250 + 475 = 725 at the last four, since
// ColClassePresents keeps 475 throughout.
constexpr TColonneDeTable ColonnesListeClasses[22] = {
    {"ColClasseBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColClasseCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {50, 60, 70, 80, 80, 80, 80}, 40, MarqueAffichee},
    {"ColClasseNom", Q_CLE_TRADUCTION("SupConstNom"), Q_CLE_TRADUCTION("SupConstNom"), {150, 170, 205, 250, 250, 250, 250}, 100, MarqueObligatoire | MarqueAffichee},
    {"ColClasseCursus", Q_CLE_TRADUCTION("SupColonCursusCourt"), Q_CLE_TRADUCTION("SupConstCursus1"), {45, 75, 85, 105, 105, 105, 105}, 40, 0},
    {"ColClasseFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {75, 75, 85, 105, 105, 105, 105}, 50, MarqueAffichee},
    {"ColClasseEffectif", Q_CLE_TRADUCTION("SupConstEff.2"), Q_CLE_TRADUCTION("SupConstEffectif1"), {33, 37, 37, 45, 45, 45, 45}, 40, MarqueAffichee},
    {"ColClasseEffSaisi", Q_CLE_TRADUCTION("SupColonEffSaisiCourt"), Q_CLE_TRADUCTION("SupColonEffSaisiLong"), {33, 37, 37, 45, 45, 45, 45}, 40, MarqueAffichee},
    {"ColClasseEffCalcule", Q_CLE_TRADUCTION("SupColonEffEleveCourt"), Q_CLE_TRADUCTION("SupColonEffEleveLong"), {33, 37, 37, 45, 45, 45, 45}, 40, MarqueAffichee},
    {"ColClasseMHJ", Q_CLE_TRADUCTION("SupConstMhj3"), Q_CLE_TRADUCTION("SupConstMax_hor._jour4"), {33, 37, 37, 45, 45, 45, 45}, 30, 0},
    {"ColClasseMHH", Q_CLE_TRADUCTION("SupConstMhh3"), Q_CLE_TRADUCTION("SupColonMHHLong"), {33, 37, 37, 45, 45, 45, 45}, 30, 0},
    {"ColClasseOccAnnuel", Q_CLE_TRADUCTION("SupColonOccAnnuelCourt"), Q_CLE_TRADUCTION("SupColonOccAnnuelLong"), {40, 42, 50, 50, 50, 50, 50}, 30, MarqueAffichee},
    {"ColClasseOccPeriode", Q_CLE_TRADUCTION("SupColonOccPeriodeCourt"), Q_CLE_TRADUCTION("SupConstOcc._période4"), {40, 42, 50, 50, 50, 50, 50}, 30, MarqueAffichee},
    {"ColClasseCalendrier", Q_CLE_TRADUCTION("SupColonCalendrierCourt"), Q_CLE_TRADUCTION("SupConstCalendrier1"), {62, 72, 72, 80, 80, 80, 80}, 40, MarqueAffichee},
    {"ColClasseHE", Q_CLE_TRADUCTION("SupColonHSCourt"), Q_CLE_TRADUCTION("SupColonHSLong"), {33, 37, 52, 52, 52, 52, 52}, 30, 0},
    {"ColClasseNbJoursPresent", Q_CLE_TRADUCTION("SupColonNbJoursPresentCourt"), Q_CLE_TRADUCTION("SupConstNombre_de_jours_de_présence6"), {32, 40, 50, 59, 59, 59, 59}, 40, 0},
    {"ColClassePresents", Q_CLE_TRADUCTION("SupColonPresentsCourt"), Q_CLE_TRADUCTION("SupConstSemaines_de_présence4"), {475, 475, 475, 475, 475, 475, 475}, 475, MarqueObligatoire | MarqueAffichee},
    {"ColClasseLibelleLong", Q_CLE_TRADUCTION("SupColonLibelleLongCourt"), Q_CLE_TRADUCTION("SupConstLibellé_long3"), {270, 270, 300, 490, 490, 490, 490}, 100, 0},
    {"ColClasseProprietaire", Q_CLE_TRADUCTION("SupColonProprioCourt"), Q_CLE_TRADUCTION("SupConstProprioLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColClasseLiensEleve", Q_CLE_TRADUCTION("SupColonLiens"), Q_CLE_TRADUCTION("SupColonLiens"), {33, 37, 40, 45, 45, 45, 45}, 30, 0},
    {"ColClasseVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 40, 0},
    {"ColClassePubliable", Q_CLE_TRADUCTION("SupColonPubliableCourt"), Q_CLE_TRADUCTION("SupColonPubliableLong"), {18, 22, 37, 37, 37, 37, 37}, 40, 0},
    {"ColClasseIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// The number after the seven widths is no bound on them, in either direction: ColSalleSite has 120
// after widths of 75 to 95, ColSalleNom has 140 after widths of 165 to 190. Changing a width
// therefore does not by itself call for a change of that number. ColSalleEff is headed by the
// SupConstCap.2 and SupConstCapacité2 keys, not by the SupConstEff.2 and SupConstEffectif1 keys of
// ColClasseEffectif, so the two columns do not share a translation despite their similar names.
constexpr TColonneDeTable ColonnesListeSalles[13] = {
    {"ColSalleBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColSalleCode", Q_CLE_TRADUCTION("SupConstCode1"), Q_CLE_TRADUCTION("SupConstCode1"), {50, 60, 70, 80, 80, 80, 80}, 50, MarqueAffichee},
    {"ColSalleNom", Q_CLE_TRADUCTION("SupConstNom"), Q_CLE_TRADUCTION("SupConstNom"), {165, 175, 175, 190, 190, 190, 190}, 140, MarqueObligatoire | MarqueAffichee},
    {"ColSalleSite", Q_CLE_TRADUCTION("SupColonSiteCourt"), Q_CLE_TRADUCTION("SupColonSiteLong"), {75, 80, 80, 95, 95, 95, 95}, 120, 0},
    {"ColSalleLibelleLong", Q_CLE_TRADUCTION("SupColonLibelleLongCourt"), Q_CLE_TRADUCTION("SupConstLibellé_long3"), {205, 215, 215, 250, 250, 250, 250}, 170, 0},
    {"ColSalleFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {75, 75, 105, 105, 105, 105, 105}, 50, MarqueAffichee},
    {"ColSalleEff", Q_CLE_TRADUCTION("SupConstCap.2"), Q_CLE_TRADUCTION("SupConstCapacité2"), {28, 32, 35, 40, 40, 40, 40}, 30, MarqueAffichee},
    {"ColSalleNb", Q_CLE_TRADUCTION("SupConstNb1"), Q_CLE_TRADUCTION("SupConstNombre1"), {18, 22, 25, 30, 30, 30, 30}, 30, MarqueAffichee},
    {"ColSalleOcc", Q_CLE_TRADUCTION("SupConstOcc.2"), Q_CLE_TRADUCTION("SupConstOccupation1"), {33, 37, 37, 45, 45, 45, 45}, 30, MarqueAffichee},
    {"ColSalleAcces", Q_CLE_TRADUCTION("SupConstAccès2"), Q_CLE_TRADUCTION("SupConstAccès2"), {33, 37, 46, 46, 46, 46, 46}, 40, 0},
    {"ColSalleVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 30, 0},
    {"ColSallePubliable", Q_CLE_TRADUCTION("SupColonPubliableCourt"), Q_CLE_TRADUCTION("SupColonPubliableLong"), {21, 25, 37, 37, 37, 37, 37}, 40, 0},
    {"ColSalleIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// Five rows carry MarqueObligatoire, more than in any other table, and each of them has one width
// for all seven places: 150 + 150 + 65 + 20 + 475 = 860 whatever the place. The MarqueBidon row
// has widths of 0 followed by 16, where the other lists before the service tables give it 40, so
// code must not count on a fixed width for that row. The long title of ColEleveClasse is
// SupConstDiplomes2, a different key from the SupConstDiplome2 of ColCoursClasse: a new text for
// one leaves the other unchanged.
constexpr TColonneDeTable ColonnesListeEleves[19] = {
    {"ColEleveBidon", nullptr, nullptr, {0, 0, 0, 0, 0, 0, 0}, 16, MarqueBidon},
    {"ColEleveNom", Q_CLE_TRADUCTION("SupColonNomCourt"), Q_CLE_TRADUCTION("SupColonNomLong"), {150, 150, 150, 150, 150, 150, 150}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColElevePrenom", Q_CLE_TRADUCTION("SupColonPrenomCourt"), Q_CLE_TRADUCTION("SupColonPrenomLong"), {150, 150, 150, 150, 150, 150, 150}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColEleveNaissance", Q_CLE_TRADUCTION("SupColonNaissanceCourt"), Q_CLE_TRADUCTION("SupColonNaissanceLong"), {65, 65, 65, 65, 65, 65, 65}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColEleveSexe", Q_CLE_TRADUCTION("SupColonSexeCourt"), Q_CLE_TRADUCTION("SupColonSexeLong"), {20, 20, 20, 20, 20, 20, 20}, 20, MarqueObligatoire | MarqueAffichee},
    {"ColEleveClasse", Q_CLE_TRADUCTION("SupColonClasseCourt"), Q_CLE_TRADUCTION("SupConstDiplomes2"), {150, 150, 150, 150, 150, 150, 150}, 60, MarqueAffichee},
    {"ColEleveTD", Q_CLE_TRADUCTION("SupConstTd2"), Q_CLE_TRADUCTION("SupConstTd2"), {150, 150, 150, 150, 150, 150, 150}, 60, MarqueAffichee},
    {"ColEleveOption", Q_CLE_TRADUCTION("SupConstOptionCourt"), Q_CLE_TRADUCTION("SupConstOptions1"), {150, 150, 150, 150, 150, 150, 150}, 60, MarqueAffichee},
    {"ColEleveMajeur", Q_CLE_TRADUCTION("SupColonMajeurCourt"), Q_CLE_TRADUCTION("SupColonMajeurLong"), {20, 20, 20, 20, 20, 20, 20}, 20, 0},
    {"ColEleveNoNation", Q_CLE_TRADUCTION("SupColonNoNationCourt"), Q_CLE_TRADUCTION("SupColonNoNationLong"), {100, 100, 100, 100, 100, 100, 100}, 60, 0},
    {"ColEleveFamille", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {75, 75, 85, 105, 105, 105, 105}, 60, MarqueAffichee},
    {"ColEleveGroupes", Q_CLE_TRADUCTION("SupColonGroupesCourt"), Q_CLE_TRADUCTION("SupColonGroupesLong"), {150, 150, 150, 150, 150, 150, 150}, 60, 0},
    {"ColEleveProprietaire", Q_CLE_TRADUCTION("SupColonProprioCourt"), Q_CLE_TRADUCTION("SupConstProprioLong"), {50, 50, 50, 50, 50, 50, 50}, 50, 0},
    {"ColEleveNbJoursPresent", Q_CLE_TRADUCTION("SupColonNbJoursPresentCourt"), Q_CLE_TRADUCTION("SupConstNombre_de_jours_de_présence6"), {32, 40, 50, 59, 59, 59, 59}, 40, 0},
    {"ColElevePresents", Q_CLE_TRADUCTION("SupColonPresentsCourt"), Q_CLE_TRADUCTION("SupConstSemaines_de_présence4"), {475, 475, 475, 475, 475, 475, 475}, 475, MarqueObligatoire | MarqueAffichee},
    {"ColEleveVisible", Q_CLE_TRADUCTION("SupColonVis"), Q_CLE_TRADUCTION("SupColonVisible"), {18, 22, 22, 30, 30, 30, 30}, 40, 0},
    {"ColElevePubliable", Q_CLE_TRADUCTION("SupColonPubliableCourt"), Q_CLE_TRADUCTION("SupColonPubliableLong"), {18, 22, 22, 30, 30, 30, 30}, 40, 0},
    {"ColEleveEmail", Q_CLE_TRADUCTION("SupColonEmailCourt"), Q_CLE_TRADUCTION("SupConstAdresse_mail2"), {80, 110, 130, 150, 150, 150, 150}, 80, 0},
    {"ColEleveIdentifiant", Q_CLE_TRADUCTION("SupColonIdentifiantCourt"), Q_CLE_TRADUCTION("SupConstIdentifiant"), {120, 130, 150, 170, 170, 170, 170}, 70, 0},
};

// Accents, dots and closing digits are part of a title key: SupConstDurée2 here and SupConstDurée
// in the module table are two keys, and saving the file in another encoding would alter the
// accented ones. ColCoursProprietaire takes SupConstAccès2 for both titles, as ColSalleAcces does,
// where the other columns ending in Proprietaire take SupColonProprioCourt and
// SupConstProprioLong. The three rows with MarqueObligatoire, ColCoursDuree, ColCoursMatiere and
// ColCoursProf, take 45 + 75 + 95 = 215 at the first width and 45 + 100 + 120 = 265 at the last
// four.
constexpr TColonneDeTable ColonnesListeCours[26] = {
    {"ColCoursBidon", nullptr, nullptr, {40, 40, 40, 40, 40, 40, 40}, 40, MarqueBidon},
    {"ColCoursRegroupement", Q_CLE_TRADUCTION("SupColonEtiquetteRaccourci"), Q_CLE_TRADUCTION("SupColonEtiquette"), {45, 45, 45, 45, 45, 45, 45}, 45, 0},
    {"ColCoursDuree", Q_CLE_TRADUCTION("SupConstDurée2"), Q_CLE_TRADUCTION("SupConstDurée2"), {45, 45, 45, 45, 45, 45, 45}, 45, MarqueObligatoire | MarqueAffichee},
    {"ColCoursDureePlaceeSurPeriode", Q_CLE_TRADUCTION("SupColonDureeSurPeriodeCourt"), Q_CLE_TRADUCTION("SupColonDureeSurPeriodeLong"), {45, 45, 45, 60, 60, 60, 60}, 40, 0},
    {"ColCoursDureeAnnuelle", Q_CLE_TRADUCTION("SupColonDureeAnnuelleCourt"), Q_CLE_TRADUCTION("SupColonDureeAnuelleLong"), {45, 45, 46, 60, 60, 60, 60}, 40, 0},
    {"ColCoursPeriode", Q_CLE_TRADUCTION("SupConstDu-au3"), Q_CLE_TRADUCTION("SupConstDu-au3"), {70, 80, 90, 110, 110, 110, 110}, 40, MarqueAffichee},
    {"ColCoursJourHeure", Q_CLE_TRADUCTION("SupConstPlace1"), Q_CLE_TRADUCTION("SupConstPlace1"), {52, 62, 62, 70, 70, 70, 70}, 40, MarqueAffichee},
    {"ColCoursFractionnement", Q_CLE_TRADUCTION("SupConstSp.3"), Q_CLE_TRADUCTION("SupColonMaxHebdoLong"), {34, 34, 34, 34, 34, 34, 34}, 40, MarqueAffichee},
    {"ColCoursMobile", Q_CLE_TRADUCTION("SupConstMb.2"), Q_CLE_TRADUCTION("SupColonMobileLong"), {34, 34, 34, 34, 34, 34, 34}, 40, MarqueAffichee},
    {"ColCoursEtat", Q_CLE_TRADUCTION("SupConstEtat1"), Q_CLE_TRADUCTION("SupConstEtat1"), {18, 22, 24, 30, 30, 30, 30}, 40, MarqueAffichee},
    {"ColCoursTypologie", Q_CLE_TRADUCTION("SupConstType1"), Q_CLE_TRADUCTION("SupConstType1"), {52, 62, 62, 70, 70, 70, 70}, 40, MarqueAffichee},
    {"ColCoursCouleur", Q_CLE_TRADUCTION("SupColonCouleurCourt"), Q_CLE_TRADUCTION("SupConstCouleur1"), {15, 18, 18, 25, 25, 25, 25}, 40, 0},
    {"ColCoursMatiere", Q_CLE_TRADUCTION("SupConstMat.2"), Q_CLE_TRADUCTION("SupConstMatière2"), {75, 85, 85, 100, 100, 100, 100}, 60, MarqueObligatoire | MarqueAffichee},
    {"ColCoursProf", Q_CLE_TRADUCTION("SupConstEns.2"), Q_CLE_TRADUCTION("SupConstEnseignant1"), {95, 105, 105, 120, 120, 120, 120}, 40, MarqueObligatoire | MarqueAffichee},
    {"ColCoursClasse", Q_CLE_TRADUCTION("SupColonClasseCourt"), Q_CLE_TRADUCTION("SupConstDiplome2"), {97, 107, 107, 115, 115, 115, 115}, 60, MarqueAffichee},
    {"ColCoursSalle", Q_CLE_TRADUCTION("SupConstSalle1"), Q_CLE_TRADUCTION("SupConstSalle1"), {52, 62, 70, 70, 70, 70, 70}, 60, MarqueAffichee},
    {"ColCoursSite", Q_CLE_TRADUCTION("SupColonSiteCourt"), Q_CLE_TRADUCTION("SupColonSiteLong"), {75, 80, 80, 95, 95, 95, 95}, 120, 0},
    {"ColCoursEff", Q_CLE_TRADUCTION("SupColonEffSaisiCourt"), Q_CLE_TRADUCTION("SupColonEffSaisiLong"), {18, 22, 27, 30, 30, 30, 30}, 40, 0},
    {"ColCoursEffCalcule", Q_CLE_TRADUCTION("SupColonEffCalculeCourt"), Q_CLE_TRADUCTION("SupColonEffCalculeLong"), {18, 22, 39, 39, 39, 39, 39}, 40, 0},
    {"ColCoursPond", Q_CLE_TRADUCTION("SupConstPond.2"), Q_CLE_TRADUCTION("SupConstPondération2"), {50, 56, 56, 68, 68, 68, 68}, 60, 0},
    {"ColCoursPondT2", Q_CLE_TRADUCTION("SupColonPondT2Court"), Q_CLE_TRADUCTION("SupColonPondT2Long"), {50, 56, 56, 68, 68, 68, 68}, 60, 0},
    {"ColCoursProprietaire", Q_CLE_TRADUCTION("SupConstAccès2"), Q_CLE_TRADUCTION("SupConstAccès2"), {33, 37, 41, 45, 45, 45, 45}, 40, 0},
    {"ColCoursMemo", Q_CLE_TRADUCTION("SupConstMémo2"), Q_CLE_TRADUCTION("SupConstMémo2"), {180, 180, 180, 200, 200, 200, 200}, 120, 0},
    {"ColCoursDernierModifiant", Q_CLE_TRADUCTION("SupConstMod.2"), Q_CLE_TRADUCTION("SupConstModifiant1"), {33, 37, 37, 45, 45, 45, 45}, 40, 0},
    {"ColCoursDateModif", Q_CLE_TRADUCTION("SupCoursDateModifCourt"), Q_CLE_TRADUCTION("SupCoursDateModifLong"), {95, 105, 105, 120, 120, 120, 120}, 40, 0},
    {"ColCoursDerniereModif", Q_CLE_TRADUCTION("SupConstModif.2"), Q_CLE_TRADUCTION("SupCoursDerniereModifLong"), {180, 180, 180, 200, 200, 200, 200}, 120, 0},
};

// In the four service tables the marks are 0 on every row but the MarqueBidon one, so testing
// MarqueObligatoire there finds nothing; ColonneServiceObligatoire gives the answer instead. A
// mark could not do it, because one table serves two lists that differ: ColDureeEnseigneeSM is
// obligatory in list 17 and not in list 16. That function finds a column by the text of its key,
// so a key renamed here has to be renamed there as well; a forgotten one still compiles and the
// column just stops being obligatory.
constexpr TColonneDeTable ColonnesListeServicesMatieres[10] = {
    {"ColBidonSM", nullptr, nullptr, {0, 0, 0, 0, 0, 0, 0}, 0, MarqueBidon},
    {"ColFamilleSM", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColMatiereSM", Q_CLE_TRADUCTION("SupConstMat.2"), Q_CLE_TRADUCTION("SupConstMatière2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColProfesseurSM", Q_CLE_TRADUCTION("SupConstEns.2"), Q_CLE_TRADUCTION("SupConstEnseignant1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDiplomeSM", Q_CLE_TRADUCTION("SupColonDiplomeC"), Q_CLE_TRADUCTION("SupConstDiplome2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDureeEnseigneeSM", Q_CLE_TRADUCTION("SupConstPlacés2"), Q_CLE_TRADUCTION("SupConstPlacés2"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeSurFeriesSM", Q_CLE_TRADUCTION("SupColonSurFeriesC"), Q_CLE_TRADUCTION("SupColonSurFeriesL"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeNonPlacesSM", Q_CLE_TRADUCTION("SupColonNonPlacesC"), Q_CLE_TRADUCTION("SupConstNon_placés3"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureePondereeSM", Q_CLE_TRADUCTION("SupConstPond.2"), Q_CLE_TRADUCTION("SupColonPonderationEcart"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeTotaleSM", Q_CLE_TRADUCTION("SupConstTotal1"), Q_CLE_TRADUCTION("SupConstTotal1"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
};

// Here as in the other service tables, the columns that name something are 70, 80, 90, then 110
// wide, and those that hold an amount 60, then 70 from the fourth place on. With four of the first
// kind and seven of the second, all columns together take 280 + 420 = 700 at the first width and
// 440 + 490 = 930 at the last four. ColDureePondereeSP has the short title of ColCoursPond,
// SupConstPond.2, but another long one, SupColonPonderationEcart, so a short title does not settle
// the long one.
constexpr TColonneDeTable ColonnesListeServicesProfesseurs[12] = {
    {"ColBidonSP", nullptr, nullptr, {0, 0, 0, 0, 0, 0, 0}, 0, MarqueBidon},
    {"ColFamilleSP", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColProfesseurSP", Q_CLE_TRADUCTION("SupConstEns.2"), Q_CLE_TRADUCTION("SupConstEnseignant1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColMatiereSP", Q_CLE_TRADUCTION("SupConstMat.2"), Q_CLE_TRADUCTION("SupConstMatière2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDiplomeSP", Q_CLE_TRADUCTION("SupColonDiplomeC"), Q_CLE_TRADUCTION("SupConstDiplome2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDureeEnseigneeSP", Q_CLE_TRADUCTION("SupConstPlacés2"), Q_CLE_TRADUCTION("SupConstPlacés2"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeSurFeriesSP", Q_CLE_TRADUCTION("SupColonSurFeriesC"), Q_CLE_TRADUCTION("SupColonSurFeriesL"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeNonPlacesSP", Q_CLE_TRADUCTION("SupColonNonPlacesC"), Q_CLE_TRADUCTION("SupConstNon_placés3"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureePondereeSP", Q_CLE_TRADUCTION("SupConstPond.2"), Q_CLE_TRADUCTION("SupColonPonderationEcart"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeTotaleSP", Q_CLE_TRADUCTION("SupConstTotal1"), Q_CLE_TRADUCTION("SupConstTotal1"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColApportSP", Q_CLE_TRADUCTION("SupColonApportDureeC"), Q_CLE_TRADUCTION("SupColonApportDureeL"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColEcartApportSP", Q_CLE_TRADUCTION("SupColonApportEcartC"), Q_CLE_TRADUCTION("SupColonApportEcartL"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
};

// There is no weighted duration here, so a key made by putting SC after ColDureePonderee matches
// no row, although SM and SP have one. ColComposanteSC stands third in the table and last in the
// entry of list 21 in ColonneServiceObligatoire; that does no harm, as the entry is only searched
// for a key and its order carries no meaning. Five naming columns and four amounts take 350 + 240
// = 590 at the first width and 550 + 280 = 830 at the last four.
constexpr TColonneDeTable ColonnesListeServicesClasses[10] = {
    {"ColBidonSC", nullptr, nullptr, {0, 0, 0, 0, 0, 0, 0}, 0, MarqueBidon},
    {"ColFamilleSC", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDiplomeSC", Q_CLE_TRADUCTION("SupColonDiplomeC"), Q_CLE_TRADUCTION("SupConstDiplome2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColComposanteSC", Q_CLE_TRADUCTION("SupColonPartieC"), Q_CLE_TRADUCTION("SupConstTd/option4"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColMatiereSC", Q_CLE_TRADUCTION("SupConstMat.2"), Q_CLE_TRADUCTION("SupConstMatière2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColProfesseurSC", Q_CLE_TRADUCTION("SupConstEns.2"), Q_CLE_TRADUCTION("SupConstEnseignant1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDureeEnseigneeSC", Q_CLE_TRADUCTION("SupConstPlacés2"), Q_CLE_TRADUCTION("SupConstPlacés2"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeSurFeriesSC", Q_CLE_TRADUCTION("SupColonSurFeriesC"), Q_CLE_TRADUCTION("SupColonSurFeriesL"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeNonPlacesSC", Q_CLE_TRADUCTION("SupColonNonPlacesC"), Q_CLE_TRADUCTION("SupConstNon_placés3"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeTotaleSC", Q_CLE_TRADUCTION("SupConstTotal1"), Q_CLE_TRADUCTION("SupConstTotal1"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
};

// The key ColNonPlacesSS lacks the Duree that ColDureeNonPlacesSM, ColDureeNonPlacesSP and
// ColDureeNonPlacesSC have, so a key put together from a common stem and the ending of the list
// would miss this row. Nor is there a row for holidays or for a weighted duration. The five naming
// columns are the ones obligatory in both lists 22 and 23, and take 350 at the first width and 550
// at the last four; the three amounts add 180 and 210.
constexpr TColonneDeTable ColonnesListeServicesSalles[9] = {
    {"ColBidonSS", nullptr, nullptr, {0, 0, 0, 0, 0, 0, 0}, 0, MarqueBidon},
    {"ColFamilleSS", Q_CLE_TRADUCTION("SupConstFam.2"), Q_CLE_TRADUCTION("SupConstFamille1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColSalleSS", Q_CLE_TRADUCTION("SupConstSalle1"), Q_CLE_TRADUCTION("SupConstSalle1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColMatiereSS", Q_CLE_TRADUCTION("SupConstMat.2"), Q_CLE_TRADUCTION("SupConstMatière2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColProfesseurSS", Q_CLE_TRADUCTION("SupConstEns.2"), Q_CLE_TRADUCTION("SupConstEnseignant1"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDiplomeSS", Q_CLE_TRADUCTION("SupColonDiplomeC"), Q_CLE_TRADUCTION("SupConstDiplome2"), {70, 80, 90, 110, 110, 110, 110}, 40, 0},
    {"ColDureeEnseigneeSS", Q_CLE_TRADUCTION("SupConstPlacés2"), Q_CLE_TRADUCTION("SupConstPlacés2"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColNonPlacesSS", Q_CLE_TRADUCTION("SupColonNonPlacesC"), Q_CLE_TRADUCTION("SupConstNon_placés3"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
    {"ColDureeTotaleSS", Q_CLE_TRADUCTION("SupConstTotal1"), Q_CLE_TRADUCTION("SupConstTotal1"), {60, 60, 60, 70, 70, 70, 70}, 40, 0},
};

}  // namespace

// Gives a view on one of the arrays above without copying it. The arrays are constants of the
// program, so the view stays valid until the program ends and the caller has nothing to free. Its
// length is the size declared in brackets, for instance 65 for the teachers, and its first row is
// the MarqueBidon one, so a caller that wants real columns has to skip that row. Rows come in the
// order of the table, which makes a row's position depend on what is inserted before it.
std::span<const TColonneDeTable> TableCleColonnes(Byte liste) {
  // Lists go in pairs, an even number and the odd one after it, and the whole division drops the
  // difference: 4 and 5 both give 2 and so the teachers, 16 and 17 both give 8. The order of the
  // cases is thus tied to the list numbers; a table put in the middle would shift the meaning of
  // every number after it.
  switch (liste / 2) {
    case 0: return ColonnesListeMatieres;
    case 1: return ColonnesListeModules;
    case 2: return ColonnesListeProfesseurs;
    case 3: return ColonnesListeGroupes;
    case 4: return ColonnesListeClasses;
    case 5: return ColonnesListeSalles;
    case 6: return ColonnesListeEleves;
    case 7: return ColonnesListeCours;
    // From here on the two lists of a pair can differ in their obligatory columns, which the
    // shared table cannot express; callers need ColonneServiceObligatoire with the undivided list
    // number for that.
    case 8: return ColonnesListeServicesMatieres;
    case 9: return ColonnesListeServicesProfesseurs;
    case 10: return ColonnesListeServicesClasses;
    case 11: return ColonnesListeServicesSalles;
    // Reached from list 24 up, as 24 / 2 = 12. The empty view makes a loop over the columns do
    // nothing, but reading its first row without a look at its size would be undefined.
    default: return {};
  }
}

// Tells whether a column is obligatory in one of the service lists, 16 to 23, whose tables carry
// no mark for it. It takes the full list number, not the half that TableCleColonnes works with,
// because the two lists of a pair have separate entries. For lists 0 to 15 the answer is false for
// any key, even ColMatiereLibelle in list 0, since their obligatory columns are told by
// MarqueObligatoire in the row; a caller that handles both kinds of list has to look at both.
bool ColonneServiceObligatoire(Byte liste, std::string_view cle, bool compterFeries) {
  // Has to stay a plain aggregate. Filled with braces, Cles keeps the array behind it alive as
  // long as the entry itself; with a constructor that takes the list and stores it, that array
  // could be gone once the constructor's call is over, and Cles would point at nothing.
  struct TObligatoires {
    Byte Liste;
    std::initializer_list<std::string_view> Cles;
  };
  // One entry per service list, each number once, with the keys spelt as in the table that
  // TableCleColonnes gives for that number: SM for 16 and 17, SP for 18 and 19, SC for 20 and 21,
  // SS for 22 and 23. Nothing ties the two together at compile time. The pairs 18 and 19, and 22
  // and 23, hold equal keys, while 17 adds ColDureeEnseigneeSM to those of 16 and 21 adds
  // ColComposanteSC to those of 20. Being static, the table is set up once and not on each call.
  static const TObligatoires obligatoires[] = {
      {16, {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM"}},
      {17, {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM", "ColDureeEnseigneeSM"}},
      {18, {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"}},
      {19, {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"}},
      {20, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC"}},
      {21, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC", "ColComposanteSC"}},
      {22, {"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"}},
      {23, {"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"}},
  };
  // The one answer that depends on compterFeries. ColDureeSurFeriesSM is not among the keys of
  // list 17 above, so without this line it would never be obligatory: with compterFeries true the
  // answer is true, with false it is false. The same key in list 16 goes on to the loop and gives
  // false either way, and so do ColDureeSurFeriesSP and ColDureeSurFeriesSC in their lists. For
  // every other column the parameter has no effect.
  if (liste == 17 && cle == "ColDureeSurFeriesSM") return compterFeries;
  for (const TObligatoires& o : obligatoires) {
    // Compares the full number, so list 20 does not pick up ColComposanteSC from the entry of list
    // 21, though both show the same table.
    if (o.Liste != liste) continue;
    for (std::string_view c : o.Cles) {
      // The whole key has to match, case and ending included: ColFamilleSM asked of list 18 is not
      // found, since that list knows ColFamilleSP. An empty key matches no entry.
      if (c == cle) return true;
    }
  }
  // Covers three cases that the caller cannot tell apart: a list without an entry, a column of the
  // list that is free to be left out, such as ColDureeTotaleSM, and a key that exists nowhere. A
  // misspelt key thus passes for an optional column.
  return false;
}
