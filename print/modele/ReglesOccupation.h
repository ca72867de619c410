// The rules of the occupancy print screen, without widgets: the captions and
// title boxes of each list type, the options every opening imposes, which
// layout controls are offered in each of the screen's two modes (grids for
// the period or per week, several on a page; or the weeks as the lines of
// the grids), and how each control's change writes the options and the
// other controls. They work on the report's and the printable's options and
// on the screen's view (TVueOccupation, a member per control, whose title
// boxes the timetable print screen's rules handle); the screen copies the
// view onto its controls after each rule. Qt-free.
//
// A run fits the page options to itself: TGardeExecutionOccupation takes
// them, fits them, and puts back the grids per page, the page break per
// resource, the repetition and the optimisation when it goes out of scope.
//
//   TContexteOccupation c{7, planning};
//   ImposerOptionsOccupation(rapport, options, c);
//   AfficherOptionsOccupation(options, c, vue);
//   ChoisirNombreOccupation(options, c, vue, 4);
//   { TGardeExecutionOccupation garde(rapport, options, c, pdfParRessource); rapport.ExecuterCible(); }
#pragma once

#include <string>

#include "platform/Types.h"
#include "print/modele/OptionsEmploi.h"
#include "print/modele/ReglesEmploi.h"

class TOptionsRapport;

// The occupancy screen's controls the rules read or write, each named as
// its control; the number-per-page combo's items and selected index (-1:
// none).
struct TVueOccupation : TVueTitre {
  TEtatControle CheckBoxIndispo, CheckBoxVoeux, CBOccupation;
  TEtatControle GroupBoxDispoBlocs, PanelImgCurseurVertical, RadioButtonGrilleParPeriode, RadioButtonGrilleParSemaine,
      PanelSeparation, LabelNombreParPage, CheckBoxRepeterMemeGrille, CheckBoxSautPageChaqueRessource,
      CheckBoxMaximiserGrille, CheckBoxMaximiserLigne;
  TVueCadres Cadres;

  std::vector<std::string> ElementsNombreParPage;
  Integer IndexNombreParPage = -1;
};

struct TContexteOccupation {
  Byte TypeListe = 3;     // 3 teachers, 4 diplomas, 5 students, 6 groupings, 7 rooms
  bool Planning = false;  // the weeks are the lines of the grids
};

// The window's caption and the occupation box's caption by list type (the
// students keep the plain caption and no occupation caption: nullptr).
const char* CleTitreFenetreOccupation(Byte typeListe);
const char* CleCaseOccupation(Byte typeListe);
// The title boxes of the list type: civility and first name for teachers,
// calendar periods and long label for diplomas, those and the capacity for
// rooms, none for the others; the occupation box's caption.
void AdapterTypeListeOccupation(const TContexteOccupation& c, TVueOccupation& v);

// What every opening imposes before the saved settings are read (so that
// the settings win where they hold a value): in planning mode one line per
// week, ten weeks a grid, one grid a page without repetition nor
// optimisation, a page break per resource; in both modes no lesson number,
// no footnote, empty grids printed, hours on the grid, every hour and day,
// each grid showing its own resource only, and the occupation shaded for
// rooms, the unavailabilities and wishes for the others.
void ImposerOptionsOccupation(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteOccupation& c);

// The options shown on the controls at opening, without their handlers:
// the title boxes (civility and first name only with the name), the three
// shading boxes, the grid radio buttons, the layout boxes.
void AfficherOptionsOccupation(const TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v);
// The layout controls of the mode: captions, the number-per-page combo (1
// to 49 weeks, or the copies-per-sheet values up to 18 grids) and its
// selection, what is shown and enabled.
void ActualiserDispositionOccupation(const TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v);
// The caption of the line optimisation, which follows the axes.
void LegendeMaximiserLigne(const TOptionsImprimableEmploi& o, TVueOccupation& v);

// The handlers; each writes its options and runs the rules the screen runs
// after it.
void ChoisirGrilleOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v, Byte grille);
void ChoisirNombreOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v,
                             Integer nombre);
// Any check box of the screen, `k` its member of `v` (ticked as `coche`); a
// box without a rule changes nothing else. Unticking the code, the name or
// the long label never leaves the title without one of them: the name (or
// the code) is ticked again.
void CliquerCaseOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v,
                           TEtatControle& k, bool coche);

// Fits the page options to one run on construction and puts four of them
// back on destruction (exceptions and interruptions included). Planning
// mode: every grid as wide as the number of week lines unless the line
// size is optimised. Grid mode: repeating the grid prints copies of one
// page per sheet. With one PDF file per resource, each resource starts a
// page and footnotes gathered at the end come after each page.
class TGardeExecutionOccupation {
 public:
  TGardeExecutionOccupation(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteOccupation& c,
                            bool pdfUnDocumentParRessource);
  ~TGardeExecutionOccupation();
  TGardeExecutionOccupation(const TGardeExecutionOccupation&) = delete;
  TGardeExecutionOccupation& operator=(const TGardeExecutionOccupation&) = delete;

 private:
  TOptionsImprimableEmploi& options_;
  Integer nbGrilles_;
  bool sautPage_, repetition_, optimiser_;
};
