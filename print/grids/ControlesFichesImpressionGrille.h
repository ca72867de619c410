// The controls and option frames the grid print screens (timetables,
// plannings, occupation) hold by pointer, declared once for their headers,
// and the kinds of line only these screens' forms have (the option frames,
// the layout preview), beside those of every form
// (ui/skin/DescriptionFormulaire.h, whose tables they join), and the lines
// of the parts every one of these screens sets at the same places.
//
//   const TDescriptionControle kControles[] = {
//       LigneGroupeCible(Q_MEMBRE(TFiche, GroupBoxCible)),
//       LigneCadre(kCadreCible, "FrameImpGrilleCible", "GroupBoxCible", alClient),
//       LignePanneauBoutons(),
//       LigneBoutonFermer(Q_MEMBRE(TFiche, ButtonFermer))};
#pragma once

#include <span>

#include "framework/Traduction.h"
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
  return {.Genre = kCadre, .Nom = nom, .Parent = parent, .Option = cadre, .Aligne = aligne, .Si = si};
}

// ---- The parts outside the tabs ----
//
// Every grid print screen (768 x 680 once shown) sets them at the same
// places: the resources' group at the top left and the output group beside
// it, as high as the output frame's panels ask (150 pixels high and 398
// wide: a group is 20 pixels wider and 33 higher than what it holds, its
// children standing in its client area under its caption); the period's
// group under both, as high as the period frame (76); the tabs under it
// and, at their right, the layout preview and the print buttons' row. The
// form keeps a margin of 8 pixels on each side of its client area (760
// wide).
constexpr TDescriptionControle LigneGroupeRessources(TNomControle nom) {
  return {kGroupe, nom, nullptr, 8, 4, 322, 124, Q_CLE_TRADUCTION("EcrImpressionEmploiRessourcesAImprimer")};
}
// The output's group.
constexpr TDescriptionControle LigneGroupeCible(TNomControle nom = "GroupBoxCible") {
  return {.Genre = kGroupe, .Nom = nom, .X = 334, .Y = 4, .L = 418, .H = 184,
          .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiSortie")};
}
constexpr TDescriptionControle LigneGroupePeriode(TNomControle nom) {
  return {kGroupe, nom, nullptr, 8, 192, 744, 110, Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionPeriodeImpression")};
}
// The tabs' control; each tab's client area is 504 x 313.
constexpr TDescriptionControle LigneOnglets(TNomControle nom = "PageControl1") {
  return {.Genre = kPages, .Nom = nom, .X = 8, .Y = 306, .L = 512, .H = 340};
}
// The layout preview's panel, of the kind `genre` (a panel, rounded or not).
constexpr TDescriptionControle LignePanneauApercu(TGenre genre) {
  return {genre, "PanelApercuDispo", nullptr, 528, 310, 224, 292};
}
// The print buttons' row and its three buttons, outside the skin's
// standard look ("ButtonApercu", "ButtonFermer", "ButtonImprimer"); the
// print button wide enough for "Imprimer / envoyer".
constexpr TDescriptionControle LignePanneauBoutons() {
  return {kPanneau, "PanelBoutonsImpression", nullptr, 528, 606, 224, 40};
}
constexpr TDescriptionControle LigneBoutonApercu(TNomControle nom = "ButtonApercu") {
  return {.Genre = kBouton, .Nom = nom, .Parent = "PanelBoutonsImpression", .Y = 6, .L = 60, .H = 26,
          .Legende = Q_CLE_TRADUCTION("SupConstAperçu2"), .Option = 1};
}
constexpr TDescriptionControle LigneBoutonFermer(TNomControle nom = "ButtonFermer") {
  return {.Genre = kBouton, .Nom = nom, .Parent = "PanelBoutonsImpression", .X = 64, .Y = 6, .L = 60, .H = 26,
          .Legende = Q_CLE_TRADUCTION("SupConstFermer"), .Option = 1};
}
constexpr TDescriptionControle LigneBoutonImprimer(TNomControle nom = "ButtonImprimer") {
  return {.Genre = kBouton, .Nom = nom, .Parent = "PanelBoutonsImpression", .X = 128, .Y = 6, .L = 96, .H = 26,
          .Option = 1};
}

// ---- The presentation tab ----

// A group of the presentation tab and the presentation frame's panel it holds.
struct TGroupePresentation {
  const char *Groupe, *Cle, *Partie;
};
// The groups built in `parent` one a line from `haut` down, 470 pixels
// wide (the frame's panels are 430), each as high as its panel; answers the
// top of the next line. The presentation frame's line is built before.
Integer ConstruireGroupesPresentation(TControlesNommes& controles, const char* parent,
                                      std::span<const TGroupePresentation> groupes, Integer haut = 4);
