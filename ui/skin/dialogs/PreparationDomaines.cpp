/*
 * Gives the period editors one fixed look, whether they are single rows or a whole panel. The
 * panel functions set up the panel first, then hand its rows, counted from 1, to the single-row
 * functions, so a row looks the same whichever way it is reached. The results live in the controls
 * alone, and a null editor or panel is left without effect.
 */
#include "ui/skin/dialogs/PreparationDomaines.h"

#include "platform/qt/Graphics.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

void Police(TFont* f, Integer taille) {
  if (!f) return;
  f->SetSize(taille);
  f->SetStyle(TFontStyles{});
}

}  // namespace

TColor CouleurSelectionSkin() {
  if (TQSbsSkinData* d = DonneesSkin(1)) return TColor(d->SkinJeuxCouleurs().Couleurs[5]);
  return TColor(0x90FB90);
}

void PreparerEditeurDomaine(TQSSkinCustomDomaine* e) {
  if (!e) return;
  e->SetAlignementLibelle(taLeftJustify);
  Police(e->FontInfosMois(), 8);
  Police(e->FontLibelle(), 8);
  Police(e->FontNombres(), 7);
  Police(e->FontValeur(), 8);
  Police(e->FontInfosPeriodes(), 8);
}

void AjusterParametresDomaine(TQSSkinCustomDomaine* e, TColor couleur, const std::string& image) {
  if (!e) return;
  e->SetCouleurSelection(couleur);
  e->CouleurMoisSelection = couleur;
  PreparerEditeurDomaine(e);
  if (!image.empty() && e->BoutonImage()) e->BoutonImage()->ChargerImage(image);
}

void PreparerObjetDomaine(Integer lignes, TQSSkinObjetDomaine* o, Integer hauteurLigne) {
  if (!o) return;
  // Must come before the loop, which reads the count back from the panel and so covers the rows it
  // really holds.
  o->SetNombreDomaines(lignes);
  o->AvecTraitSeparation = true;
  bool retaillee = false;
  for (Integer i = 1; i <= o->NombreDomaines(); ++i)
    if (TQSSkinCustomDomaine* d = o->Domaine(i); d && d->Height() != hauteurLigne) {
      d->SetHeight(hauteurLigne);
      retaillee = true;
    }
  // One layout after the loop serves all the resized rows, however many there were.
  if (retaillee) o->Disposer();
  Police(o->FontInfosMois(), 8);
  if (TQSSkinCustomDomaine* d = o->Domaine(1)) Police(d->FontInfosMois(), 8);
  o->SetBevelInner(bvNone);
  o->SetBevelOuter(bvNone);
  o->SetInfosMois(true);
  // The second calendar button only for a panel that answers it.
  if (o->BoutonCalendrier2()) o->BoutonCalendrier2()->SetEnabled(static_cast<bool>(o->SurClickBoutonCalendrier2));
}

void PreparerObjetDomaineEtEditeurs(Integer lignes, TQSSkinObjetDomaine* o, Integer hauteurLigne) {
  PreparerObjetDomaine(lignes, o, hauteurLigne);
  // The call above checks for null by itself; this test protects the loop below.
  if (!o) return;
  for (Integer i = 1; i <= o->NombreDomaines(); ++i) PreparerEditeurDomaine(o->Domaine(i));
}

void AjusterParametresObjetDomaine(Integer lignes, TQSSkinObjetDomaine* o, Integer hauteurLigne,
                                   const std::string& image, TColor couleur) {
  PreparerObjetDomaine(lignes, o, hauteurLigne);
  if (!o) return;
  for (Integer i = 1; i <= o->NombreDomaines(); ++i) AjusterParametresDomaine(o->Domaine(i), couleur, image);
}

void AjusterLigneDomaine(TQSSkinObjetDomaine* o, Integer ligne, bool visible, const std::string& image,
                         TColor couleur) {
  if (!o) return;
  TQSSkinCustomDomaine* d = o->Domaine(ligne);
  if (!d) return;
  // Colour and picture are applied before visibility is compared, so a row that stays shown or
  // hidden still gets them.
  AjusterParametresDomaine(d, couleur, image);
  if (d->Visible() == visible) return;
  d->SetVisible(visible);
  o->Disposer();
}
