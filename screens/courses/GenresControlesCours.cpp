/*
 * Supplies the creation functions behind the course screens' own kinds of form lines, and a helper
 * that lays out a row of controls from the right. Each TGenreControle constant pairs a kind with
 * the function that turns a description line into a control under its parent; the button with a
 * modal result adds a second function that restores its bounds.
 */
#include "screens/courses/GenresControlesCours.h"

#include <memory>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

TControl* CreerLibelleFixe(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = new TLabel(f.ProprietaireDe(parent));
  l->SetParent(parent);
  l->SetAutoSize(false);
  // Automatic sizing is already off here, so a caption set later cannot change these bounds.
  l->SetBounds(d.X, d.Y, d.L, d.H);
  l->SetAlignment(TAlignment(d.Option));
  f.Nommer(d.Nom, l);
  return l;
}

TControl* CreerListeAEnTete(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = PlacerControleSiTaille<TQSSkinListe>(f, d, parent);
  l->SetDefaultRowHeight(d.Option);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetOWKOptions(TOWKOptions{});
  return l;
}

TControl* CreerLibelleSurLignes(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = new TLabel(f.ProprietaireDe(parent));
  l->SetParent(parent);
  l->SetWordWrap(true);
  l->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, l);
  return l;
}

TControl* CreerBoutonResultat(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = PlacerControleSiTaille<TQSbsSkinButton>(f, d, parent);
  b->ModalResult = d.Option;
  return b;
}

// Back at its bounds once its caption widened it.
void ReplacerBouton(TControl* c, const TDescriptionControle& d) { c->SetBounds(d.X, d.Y, d.L, d.H); }

TControl* CreerImageNommee(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  TDescriptionControle ligne = d;
  // Only the width is tested: a line with L 0 and H 24 still gives 16 x 16. The change is made on
  // a copy, as the description is shared and constant.
  if (!ligne.L) ligne.L = ligne.H = 16;
  auto* i = PlacerControle<TImage>(f, ligne, parent);
  i->SetCenter(true);
  // g owns the loaded graphic and frees it on return. When the picture is absent or empty the
  // image is still created, just blank.
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), d.Nom.Texte));
  if (g && !g->Empty()) i->Picture()->SetGraphic(g.get());
  return i;
}

}  // namespace

namespace genrescontrolescours {
const TGenreControle LibelleFixe{&CreerLibelleFixe};
const TGenreControle LibelleSurLignes{&CreerLibelleSurLignes};
const TGenreControle BoutonADisposer{&CreerControleCours<TQSbsSkinButton>};
const TGenreControle ComboADisposer{&CreerControleCours<TQSbsSkinComboBox>};
const TGenreControle Jauge{&CreerControleCours<TQSbsSkinGauge>};
const TGenreControle JaugeLibelles{&CreerControleCours<TQSbsSkinGaugeLabels>};
const TGenreControle ListeAEnTete{&CreerListeAEnTete};
const TGenreControle BoutonResultat{&CreerBoutonResultat, &ReplacerBouton};
const TGenreControle ImageNommee{&CreerImageNommee};
}  // namespace genrescontrolescours

// Lines are built one at a time because each position depends on the real left edge of the
// previous control. With droite 400, ecart 8 and widths 80 then 100, the first goes to X 320; if
// it stays there, the next must end at 312 and goes to X 212. Each line needs a name that Controle
// can find.
void ConstruireDeDroiteAGauche(TControlesNommes& f, std::span<const TDescriptionControle> lignes, Integer droite,
                               Integer ecart) {
  for (const TDescriptionControle& d : lignes) {
    TDescriptionControle ligne = d;
    ligne.X = droite - d.L;
    f.Construire({&ligne, 1});
    droite = f.Controle(d.Nom.Texte)->Left() - ecart;
  }
}
