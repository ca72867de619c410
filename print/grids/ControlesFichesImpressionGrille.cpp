#include "print/grids/ControlesFichesImpressionGrille.h"

#include <tuple>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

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
  if (d.L > 0 || d.H > 0) cadre->SetBounds(d.X, d.Y, d.L, d.H);
  if (d.Option == kCadreDisposition || d.Option == kCadrePresentation) cadre->SetVisible(false);
  f.Nommer(d.Nom, cadre);
  return cadre;
}

TControl* CreerBoutonsImpression(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* rangee = new TPanel(f.Proprietaire());
  rangee->SetParent(parent);
  rangee->SetBounds(d.X, d.Y, d.L, d.H);
  rangee->SetCaption("");
  f.Nommer(d.Nom, rangee);
  const Integer haut = (d.H - 28) / 2;
  const std::tuple<const char*, Integer, Integer, const char*> boutons[] = {
      {"ButtonApercu", 0, 60, Q_CLE_TRADUCTION("SupConstAperçu2")},
      {"ButtonFermer", 64, 60, Q_CLE_TRADUCTION("SupConstFermer")},
      {"ButtonImprimer", 128, d.L - 128, nullptr}};
  for (const auto& [nom, x, largeur, cle] : boutons) {
    auto* b = new TQSbsSkinButton(f.Proprietaire());
    b->SetParent(rangee);
    b->SetCharteGraphique(false);
    b->SetBounds(x, haut, largeur, 26);
    f.Nommer(nom, b);
    if (cle) b->SetCaption(TraduireCle(cle));
  }
  return rangee;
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
const TGenreControle BoutonsImpression{&CreerBoutonsImpression};
const TGenreControle Previsualisation{&CreerPrevisualisation};
}  // namespace genresimpressiongrille
