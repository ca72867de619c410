// The controls and option frames the grid print screens (timetables,
// plannings, occupation) hold by pointer, declared once for their headers,
// and the kinds of line only these screens' forms have (the option frames,
// the layout preview), beside those of every form
// (ui/skin/DescriptionFormulaire.h, whose tables they join).
//
//   const TDescriptionControle kControles[] = {
//       {kGroupe, "GroupBoxCible", nullptr, 342, 4, 418, 184, "EcrImpressionEmploiSortie"},
//       LigneCadre(kCadreCible, "FrameImpGrilleCible", "GroupBoxCible", alClient),
//       {kPanneau, "PanelBoutonsImpression", nullptr, 536, 606, 224, 40},
//       {kBouton, "ButtonFermer", "PanelBoutonsImpression", 64, 6, 60, 26, "SupConstFermer", nullptr, 1}};
#pragma once

#include "platform/Types.h"
#include "platform/qt/Controls.h"
#include "ui/skin/DescriptionFormulaire.h"

class TEdit;
class TLabel;
class TPanel;
class TFrameImpDomaine;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePresentation;
class TFrameImpGrillePage;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinPageControl;
class TQSbsSkinTabSheet;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinImpressionPrevi;
class TQSSkinRadioButton;
class TQSSkinTreeControl;

namespace genresimpressiongrille {
extern const TGenreControle Cadre, Previsualisation;
}
// The option frame Option (TCadreImpression). The frames of the lines, the
// period, the output and the e-mail header belong to their parent; those of
// the layout and the presentation only hold the panels placed in the
// screen's groups (kPartie, filed under their members' names), and are
// hidden.
inline constexpr TGenre kCadre = &genresimpressiongrille::Cadre;
// The layout preview (TQSSkinImpressionPrevi), its parent's.
inline constexpr TGenre kPrevisualisation = &genresimpressiongrille::Previsualisation;

// The option frames of the grid print screens (a kCadre's Option).
enum TCadreImpression : Byte {
  kCadreChoixDonnees,   // TFrameImpGrilleChoixDonnees
  kCadreDomaine,        // TFrameImpDomaine
  kCadreCible,          // TFrameImpGrilleCible
  kCadrePage,           // TFrameImpGrillePage
  kCadreDisposition,    // TFrameImpGrilleDisposition: PanelDefinitionAxes, PanelOrientation, PanelDefinitionPlage
  kCadrePresentation,   // TFrameImpGrillePresentation: PanelPolice, PanelHoraire, PanelCouleurs, PanelLigneGrille
  kCadreEnTeteEmail,    // TFrameImpEnTeteEmail
};

// The line of an option frame filling or aligned in its parent.
constexpr TDescriptionControle LigneCadre(TCadreImpression cadre, TNomControle nom, const char* parent,
                                          TAlign aligne = alNone, Cardinal si = 0) {
  return {kCadre, nom, parent, 0, 0, 0, 0, nullptr, nullptr, cadre, aligne, si};
}
