/*
 * Turns two kinds of form description line into controls, an option frame or a layout preview, and
 * stacks the groups of a presentation tab. The form builder reaches the two creators through the
 * function pointers in Cadre and Previsualisation; both parent the control, place it and file it
 * under the line's name. Frames that lend their panels register them as named parts, which later
 * part lines look up.
 */
#include "print/grids/ControlesFichesImpressionGrille.h"

#include "platform/qt/ExtCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

// Option must be one of the TCadreImpression values, since only these cases create the frame that
// the lines after the switch use.
TControl* CreerCadre(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  TComponent* proprietaire = f.Proprietaire();
  TControl* cadre = nullptr;
  switch (TCadreImpression(d.Option)) {
    case kCadreChoixDonnees: cadre = new TFrameImpGrilleChoixDonnees(parent); break;
    case kCadreDomaine: cadre = new TFrameImpDomaine(parent); break;
    case kCadreCible: cadre = new TFrameImpGrilleCible(parent); break;
    case kCadreEnTeteEmail: cadre = new TFrameImpEnTeteEmail(parent); break;
    case kCadrePage: cadre = new TFrameImpGrillePage(proprietaire); break;
    case kCadreDisposition: {
      auto* c = new TFrameImpGrilleDisposition(proprietaire);
      f.DefinirPartie("PanelDefinitionAxes", c->PanelDefinitionAxes);
      f.DefinirPartie("PanelOrientation", c->PanelOrientation);
      f.DefinirPartie("PanelDefinitionPlage", c->PanelDefinitionPlage);
      cadre = c;
      break;
    }
    case kCadrePresentation: {
      auto* c = new TFrameImpGrillePresentation(proprietaire);
      f.DefinirPartie("PanelPolice", c->PanelPolice);
      f.DefinirPartie("PanelHoraire", c->PanelHoraire);
      f.DefinirPartie("PanelCouleurs", c->PanelCouleurs);
      f.DefinirPartie("PanelLigneGrille", c->PanelLigneGrille);
      cadre = c;
      break;
    }
  }
  cadre->SetParent(parent);
  // LigneCadre leaves L and H at 0, so its frames skip this and X and Y are ignored too.
  if (d.L > 0 || d.H > 0) cadre->SetBounds(d.X, d.Y, d.L, d.H);
  if (d.Option == kCadreDisposition || d.Option == kCadrePresentation) cadre->SetVisible(false);
  f.Nommer(d.Nom, cadre);
  return cadre;
}

TControl* CreerPrevisualisation(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = new TQSSkinImpressionPrevi(parent);
  c->SetParent(parent);
  if (d.L > 0 || d.H > 0) c->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, c);
  return c;
}

}  // namespace

namespace genresimpressiongrille {
const TGenreControle Cadre{&CreerCadre};
const TGenreControle Previsualisation{&CreerPrevisualisation};
}  // namespace genresimpressiongrille

// The panels must already be registered, because each height is read from the real panel. With
// haut at 4 and a panel 100 high, the group stands at 4, is 135 high, and the next one starts at 4
// + 135 + 4 = 143.
Integer ConstruireGroupesPresentation(TControlesNommes& controles, const char* parent,
                                      std::span<const TGroupePresentation> groupes, Integer haut) {
  for (const TGroupePresentation& g : groupes) {
    const Integer hauteur = controles.Partie(g.Partie)->Height() + 35;
    // The group's line precedes the part's, which names that group as its parent.
    const TDescriptionControle lignes[] = {{.Genre = kGroupe, .Nom = g.Groupe, .Parent = parent, .X = 4, .Y = haut, .L = 470, .H = hauteur, .Legende = g.Cle},
                                           LignePartie(g.Partie, g.Groupe)};
    controles.Construire(lignes);
    haut += hauteur + 4;
  }
  return haut;
}
