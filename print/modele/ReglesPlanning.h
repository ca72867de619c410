// The rules of the day-planning print screen, without widgets: the options
// shown on the controls, which controls are enabled, how each control's
// change writes the options, the identification of the lines' resources,
// and the options a run changes for itself only. They read and write the
// report's and the planning printable's options and a view model of the
// controls (TVuePlanning, a member per control); the screen copies the view
// onto its controls after each rule. A change that puts options aside
// answers the bits of the incompatible-options message (TMessageGrille).
// Qt-free.
//
//   TVuePlanning vue;
//   AfficherOptionsPlanning(*rapport.Options(), planning, contexte, vue);
//   const Byte bits = ChoisirNombreGrillesParPage(planning, contexte, vue, 4);
//   { TGardeExecutionPlanning garde(*rapport.Options(), planning, execution); rapport.ExecuterCible(); }
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/modele/OptionsPlanning.h"
#include "print/modele/ReglesEmploi.h"

class TOptionsRapport;

// What the rules know of the screen beside the options.
struct TContextePlanning {
  Byte CodeGenre = 3;        // the print kind: 3 teachers, 4 classes, 7 rooms, 8 the general planning
  Byte GenrePlanning = 0;    // 0 teachers, 1 classes, 2 rooms, 3 all
  Integer IndexEdite = 0;    // the kind index whose rendering and identification are edited
  Integer ChoixDonnees = 3;  // ChoixDonneesExtraction .. ChoixDonneesSelection
  Integer PartiesDansSelection = 0;  // the parts counted in the selection
  // The day of each day box (1 Monday .. 7) and whether the base works it.
  std::array<Integer, 7> JoursCases{1, 2, 3, 4, 5, 6, 7};
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};
  Integer NombreLibellesDebut = 0, NombreLibellesFin = 0;
};

// The day-planning screen's controls the rules read or write, each named
// as its control; the hour combos' selected items, the grids-per-page
// combo's items and selected one (IndexNombreParPage, -1: none) and the
// lines-per-grid entry.
struct TVuePlanning {
  // Outside the tabs, the content.
  TEtatControle GroupBoxChoixDonnees, GroupBoxParSemaine, CheckBoxTitreDate, CheckBoxTitreNumeroSemaine,
      CheckBoxIndispo, CheckBoxVoeux, PanelSelectionGenre, PanelOptions, GroupBoxIdentRessources, PanelOptionsDiplome;
  // The course filter.
  TEtatControle CheckBoxPourDiplomeCoursDiplome, CheckBoxPourDiplomeCoursTD, CheckBoxPourDiplomeCoursOptions,
      CheckBoxPourTDCoursDiplome, CheckBoxPourTDCoursPartiesLies, CheckBoxPourOptionCoursDiplome,
      CheckBoxPourOptionCoursPartiesLies, CheckBoxRegrouperRessourcesMemeDiplome, PanelOptionDisposition;
  // The layout: the orientation, the hours and days, the grids.
  TEtatControle GroupBoxOrientation, CheckBoxPlagesUtiles, CheckBoxPlageJour0, CheckBoxPlageJour1,
      CheckBoxPlageJour2, CheckBoxPlageJour3, CheckBoxPlageJour4, CheckBoxPlageJour5, CheckBoxPlageJour6,
      RadioButtonJoursMemePage, RadioButtonGrilleUnique, RadioButtonUneGrilleParJour, RadioButtonNbGrillesParPage,
      ComboBoxNombreGrillesParPage, CheckBoxMaximiserGrille, LabelNombreRessourcesParGrille,
      CheckBoxRessourcesSansCours, CheckBoxSautPageChaqueRessource, CheckBoxMaximiserTranche;
  // The presentation: the footnotes (the label ticked: 3 lines, else 2).
  TEtatControle RadioButtonRenvoisAucun, RadioButtonRenvoisGrille, RadioButtonRenvoisPage, RadioButtonRenvoisCumules,
      LabelInfoNbLignesSousGrille, CheckBoxRenvoisParBloc;
  // The layout frame's day axis names the lines' resources here.
  TVueCadres Cadres;

  std::vector<std::string> ElementsNombreParPage;
  Integer IndexNombreParPage = -1;
  Integer IndexHeureDebut = -1, IndexHeureFin = -1;
  Integer NombreLignesParGrille = 0;
};

// The day boxes (CheckBoxPlageJour0 ..), the footnotes' radio buttons by
// footnote management (impRenvoisAucun ..).
const std::array<TEtatControle TVuePlanning::*, 7>& CasesJoursPlanning();
const std::array<TEtatControle TVuePlanning::*, 4>& RadiosRenvoisPlanning();
// The numbers of grids per page offered: 1, 2, 3, 4, 6.
std::vector<Integer> NombresGrillesPlanningProposes();
// The kind index edited: 1 classes, 2 rooms, the kind combo's item for the
// general planning, else 0.
Integer IndexEditePlanning(Byte codeGenre, Integer choixCombo);

// The options on the controls at opening (without their handlers), then
// the enabling rules.
void AfficherOptionsPlanning(TOptionsRapport& r, TOptionsImprimablePlanning& o, const TContextePlanning& c,
                             TVuePlanning& v);
// Run after every change of the page-filling options, with the footnotes'.
void ReglesActivationPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v);
void ReglesRenvoisPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v);
// The course filter's panels (PanelOptions, PanelOptionDisposition).
void PanneauxFiltreCoursPlanning(const TContextePlanning& c, TVuePlanning& v);
// The course-filter boxes' bits; the selection with the grouping by class
// gives 257.
Word FiltreCoursPlanningDepuisCases(const TVuePlanning& v, const TContextePlanning& c);

// The handlers. Each writes its option, runs the rules the screen runs
// after it and answers the incompatible-options bits (0: no message).
// A check box: `k` its member of `v` (ticked as `coche`).
Byte CliquerCasePlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                         TEtatControle& k, bool coche);
// The hours: the other end follows when it would be passed.
void ChoisirHeureDebutPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Cardinal place);
void ChoisirHeureFinPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Cardinal place);
void ChoisirGrilleAImprimerPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                                    Byte grille);
void ChoisirSansEnchainementPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                                     bool sans);
Byte ChoisirNombreGrillesParPage(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                                 Integer nombre);
// The entry's value, truncated, within 1 to 999.
void ChoisirNombreLignesParGrille(TOptionsImprimablePlanning& o, Integer nombre);
void ChoisirRenvoisPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Integer gestion);
Byte AvantQuitterSelectionPlanning(const TContextePlanning& c, const TVuePlanning& v);
void ChoixDonneesChangePlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v);

// The identification tree: its items (0 code, 1 name, 2 first name, 3
// long label, 4 civility) and their bits.
constexpr std::array<Byte, 5> BitsItemsIdentification{IdentCode, IdentNom, IdentPrenom, IdentLibelleLong,
                                                      IdentCivilite};
// Whether a kind index's tree has the item (teachers: code, name, first
// name, civility; the others: code, name, long label).
bool ItemIdentificationPresent(Integer index, Integer item);
// The bits shown at opening: the name when nothing else names the line.
Byte IdentificationAffichee(Integer index, Byte bits);
// After a click, from the bits before it: each item in turn takes its bit
// from its node (ticked and active; no node unticked), and the name (or,
// when the name was the item just taken, the code) comes back whenever
// nothing names the line.
Byte IdentificationDepuisCoches(Integer index, Byte avant, const std::array<bool, 5>& cochesActives);

// What a run needs beyond the options: the content trees' ticks of each
// kind index concerned (all absent: the rendering is left).
struct TExecutionPlanning {
  Integer IndexEdite = 0;
  Integer ChoixDonnees = 3;
  Byte GenrePlanning = 0;
  std::array<TypeCochesContenu, 3> Coches{};
  Word FiltreCases = FiltreRessource;  // the course-filter boxes' bits
};
// The kind indexes a run concerns: the three for the general planning,
// else the edited one.
std::vector<Integer> IndicesConcernes(Byte genrePlanning, Integer indexEdite);

// Fits the options to a run on construction and puts them back on
// destruction (exceptions and interruptions included).
class TGardeExecutionPlanning {
 public:
  TGardeExecutionPlanning(TOptionsRapport& r, TOptionsImprimablePlanning& o, const TExecutionPlanning& e);
  ~TGardeExecutionPlanning();
  TGardeExecutionPlanning(const TGardeExecutionPlanning&) = delete;
  TGardeExecutionPlanning& operator=(const TGardeExecutionPlanning&) = delete;

 private:
  TOptionsRapport& rapport_;
  TOptionsImprimablePlanning& options_;
  TExecutionPlanning execution_;
  Integer nbGrilles_, nbLignes_, gestionRenvois_, copies_, colonnesMinimum_;
  bool sautPage_, optimiserGrilles_, renvoisParBloc_, sansEnchainement_, encadrerHoraires_;
  bool grillesVides_, repetition_, masquer_;
  Byte contenuTitre_;
  struct TRenduAvant {
    bool DateSeance = false;
    Byte RenduDiplome = 0;
  };
  std::array<TRenduAvant, 3> rendus_{};
};
