/*
 * Adds to the tab strip a row of buttons in the active tab, one per visible display of its object.
 * NotifierActivation hides the old buttons, announces the active display, then has
 * CreerBoutonsAffichage make new buttons and PlacerBoutons bring them in beside the caption.
 * BoutonsMasques stays set until a pressed button is placed, and both Paint methods leave out the
 * button decorations meanwhile. AnimationBoutonsEnCours refuses clicks and further placing during
 * the slide. Tabs and strip take their colours from the same set, given by Jeu.
 */
#include "ui/skin/QSControleOngletsEtAffichages.h"

#include <algorithm>

#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"

// Blocks the calling thread, so during the slide PlacerBoutons has to repaint each button itself.
std::function<void(Integer ms)> PauseBoutonsAffichage = [](Integer ms) { Sleep(Cardinal(ms)); };

// --- a work-group tab ---------------------------------------------------------------------------

TQSControleOngletsEtAffichages* TGraphicOnglet::ControleOnglets() const {
  // The cast holds because CreerOnglet of that strip makes these tabs; on a plain strip it would
  // be invalid.
  return static_cast<TQSControleOngletsEtAffichages*>(Controle());
}

Integer TGraphicOnglet::NombreAffichagesVisibles() const {
  ICollectionAffichage* a = objet_->Enfants();
  return a ? a->NombreVisibles() : 0;
}

bool TGraphicOnglet::DansZoneMenu(TPoint pointEcran) const {
  const TPoint p = const_cast<TGraphicOnglet*>(this)->ScreenToClient(pointEcran);
  // With Height 21 this is y = 21 to 25, the gap above the menu that PositionMenu places at 26.
  // The pointer can cross it without Tic closing the menu.
  return p.X >= 0 && p.X < Width() && p.Y >= Height() && p.Y < Height() + 5;
}

bool TGraphicOnglet::PointDansForme(Integer x, Integer y) const {
  return PointDansOngletCoin(x, y, Width(), Height(), controle_->RayonCourbure);
}

bool TGraphicOnglet::ContientPointClient(TPoint p) const {
  if (!EstActif()) return TGraphicTab::ContientPointClient(p);
  // The active tab: only its caption counts, the rest holds the buttons.
  return p.X >= 0 && p.Y >= 0 && p.X < LargeurTexte(texte_) && p.Y < Height();
}

// Hovering leaves the background as it was; the change shows in the font alone.
TColor TGraphicOnglet::CouleurSurvol() const { return controle_->CouleurNonSelectionne; }

// With displays, the caption is centred above the 7 pixels kept for their marks, then lowered by
// 1, or by 2 in the active tab. For Height 21 and a text 15 high, the top is 3 without displays, 1
// with them and 2 when active.
TPoint TGraphicOnglet::PositionTexte() const {
  const Integer k = NombreAffichagesVisibles() > 0 ? 1 : 0;
  const Integer d = EstActif() && Enabled() ? 2 * k : k;
  TCanvas* c = const_cast<TGraphicOnglet*>(this)->Canvas();
  return {controle_->MargeTexte, (Height() - 7 * k) / 2 + d - c->TextHeight(texte_) / 2};
}

TPoint TGraphicOnglet::PositionMenu() const { return const_cast<TGraphicOnglet*>(this)->ClientToScreen({0, Height() + 5}); }

Integer TGraphicOnglet::LargeurOnglet(Byte mode) const {
  return LargeurOngletGroupe(TGraphicTab::LargeurOnglet(mode), EstActif() && Enabled(), NombreAffichagesVisibles(),
                             controle_->RayonCourbure, controle_->MargeTexte);
}

void TGraphicOnglet::Paint() {
  TGraphicTab::Paint();
  TQSControleOngletsEtAffichages* s = ControleOnglets();
  const TJeuxCouleurs jeu = s->Jeu();
  TCanvas* c = Canvas();
  if (EstActif() && Enabled()) {
    if (s->BoutonsMasques) return;
    if (!objet_->Disponible()) {
      c->Brush()->SetColor(jeu.Couleurs[5]);
      c->FillRect({0, 0, 2, Height()});
    }
    if (TQSFlatBoutonImageOptim* b = s->TrouverBoutonEnfonce()) {
      c->Brush()->SetColor(jeu.Couleurs[0]);
      // The buttons are children of the strip, so the tab's Left and Top are subtracted to paint
      // in its own coordinates. The 4 pixels on both sides match the strip's Paint and its
      // InvalidateRect calls.
      c->FillRect({b->Left() - 4 - Left(), b->Top() - 2 - Top(), b->Left() + b->Width() + 4 - Left(), Height()});
    }
    return;
  }
  const Integer n = NombreAffichagesVisibles();
  c->Brush()->SetColor(objet_->Disponible() ? jeu.Couleurs[5] : jeu.Couleurs[1]);
  for (Integer i = 0; i < n; ++i) {
    // One 5 by 5 square per visible display, 2 pixels apart: with a margin of 6 they start at x =
    // 8, 15, 22.
    const Integer x = controle_->MargeTexte + 2 + 7 * i;
    c->FillRect({x, Height() - 7, x + 5, Height() - 2});
  }
  if (objet_->IndexVisible() > 0) {
    const IObjetAffichage* actif = objet_->Collection() ? objet_->Collection()->Actif() : nullptr;
    // The 2 pixel separator is left out when the tab one visible index before is the active one
    // and is available.
    const bool apresActif = actif && actif->Disponible() && actif->IndexVisible() == objet_->IndexVisible() - 1;
    if (!apresActif) {
      c->Brush()->SetColor(jeu.Couleurs[5]);
      c->FillRect({0, 0, 2, Height()});
    }
  }
}

// --- the strip ----------------------------------------------------------------------------------

TQSControleOngletsEtAffichages::TQSControleOngletsEtAffichages(TComponent* owner)
    : TQSControleCollectionAffichage(owner) {
  Chevauchement = 0;
  MargeTexte = 6;
  RayonCourbure = 5;
  // The base constructor ran its own versions of these two calls, so the overrides are run here.
  // The strip's height comes to 21 + 3 + 15 = 39.
  InitialiserCouleurs();
  SetHauteurOnglet(21);
}

TGraphicTab* TQSControleOngletsEtAffichages::CreerOnglet(IObjetAffichage* objet) { return new TGraphicOnglet(this, objet); }

void TQSControleOngletsEtAffichages::InitialiserCouleurs() {
  Font()->SetColor(clBlack);
  PoliceActive.SetColor(clWhite);
  PoliceInactive.SetColor(clGray);
  PoliceSurvol.SetColor(clBlack);
}

void TQSControleOngletsEtAffichages::SetHauteurOnglet(Integer v) {
  TQSControleCollectionAffichage::SetHauteurOnglet(v);
  // Room for the bands that Paint draws along the bottom, the taller of which is 15 pixels high.
  SetHeight(Height() + 15);
}

TJeuxCouleurs TQSControleOngletsEtAffichages::Jeu() const {
  TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursOlive);
  // Without a work group the olive set stands.
  if (groupe_) groupe_->JeuxCouleurs(jeu);
  return jeu;
}

void TQSControleOngletsEtAffichages::AffecterOnglets(ICollectionAffichage* onglets) {
  // Set first because Jeu reads it. The colours follow before AffecterCollection, which makes the
  // tabs and may already notify an activation.
  groupe_ = onglets ? onglets->GroupeDeTravail() : nullptr;
  const TJeuxCouleurs jeu = Jeu();
  PoliceInactive.SetColor(jeu.Couleurs[1]);
  SetColor(jeu.Couleurs[3]);
  CouleurNonSelectionne = Color();
  AffecterCollection(onglets);
}

TGraphicTab* TQSControleOngletsEtAffichages::OngletActif() const {
  return collection_ ? TrouverOnglet(collection_->Actif()) : nullptr;
}

void TQSControleOngletsEtAffichages::NotifierActivation(TGraphicTab* onglet, bool immediat) {
  TQSControleCollectionAffichage::NotifierActivation(onglet, immediat);
  // Set before the display is announced, so that a repaint caused by its handler does not show
  // decorations for the previous tab's buttons.
  BoutonsMasques = true;
  for (TQSFlatBoutonImageOptim* b : boutons_) b->SetVisible(false);
  Invalidate();
  ICollectionAffichage* affichages = onglet ? onglet->Objet()->Enfants() : nullptr;
  NotifierAffichage(affichages ? affichages->Actif() : nullptr);
  CreerBoutonsAffichage(onglet, immediat);
}

void TQSControleOngletsEtAffichages::LibererBoutons() {
  for (TQSFlatBoutonImageOptim* b : boutons_) b->Free();
  boutons_.clear();
  // It may point to one of the buttons just freed, and Paint would still use it.
  BoutonSurvole = nullptr;
}

void TQSControleOngletsEtAffichages::ViderOnglets() {
  LibererBoutons();
  TQSControleCollectionAffichage::ViderOnglets();
}

void TQSControleOngletsEtAffichages::CreerBoutonsAffichage(TGraphicTab* onglet, bool immediat) {
  // Repainting the old band needs the pressed button's position, so this comes before the buttons
  // are freed.
  if (TQSFlatBoutonImageOptim* b = TrouverBoutonEnfonce()) InvalidateRect({b->Left() - 4, 0, b->Left() + b->Width() + 4, Height()});
  LibererBoutons();
  if (!onglet) return;
  ICollectionAffichage* affichages = onglet->Objet()->Enfants();
  if (!affichages) return;
  for (Integer i = 0; i < affichages->Nombre(); ++i) {
    IObjetAffichage* a = affichages->Objet(i);
    if (!a || !a->Visible()) continue;
    auto* b = new TQSFlatBoutonImageOptim(this);
    b->SetParent(this);
    boutons_.push_back(b);
    if (TGraphic* image = a->Image()) b->AffecterImage(image);
    // For a tab at Top 3, 21 high, and a button 16 high: 3 + 13 - 8 + 1 = 9.
    b->SetTop(onglet->Top() + (onglet->Height() + 5) / 2 - b->Height() / 2 + 1);
    // Out of view on the left, and hidden below, until PlacerBoutons gives the button its place.
    b->SetLeft(-20);
    b->SetTransparent(a->Transparent());
    b->SetTransparentColor(a->CouleurTransparente());
    b->SetShowHint(true);
    b->SetHint(a->TexteBulle());
    b->SetGroupIndex(1);
    b->SetEnfonce(a->EstActif());
    b->SetVisible(false);
    // The index counts hidden displays too: with the second of three hidden, the tags are 0 and 2.
    // BoutonClick passes it to Objet, and TrouverBouton compares it with Index.
    b->Tag = i;
    b->OnClick = [this, b](TObject*) { BoutonClick(b); };
    b->OnMouseEnter = [this, b](TObject*) { BoutonEntree(b); };
    b->OnMouseLeave = [this, b](TObject*) { BoutonSortie(b); };
  }
  SetBorderStyle(bsNone);
  PlacerBoutons(onglet, immediat);
}

void TQSControleOngletsEtAffichages::PlacerBoutons(TGraphicTab* onglet, bool immediat) {
  // In these cases the buttons stay as they are, so newly made ones remain hidden.
  if (AnimationBoutonsEnCours || !Enabled() || !onglet || !onglet->Enabled()) return;
  AnimationBoutonsEnCours = true;
  try {
    // Starts 10 pixels after the caption's width. A caption 50 wide in a tab at 100, with buttons
    // 20 wide, puts them at 160, 190 and 220.
    Integer x = onglet->LargeurTexte(onglet->Texte()) + onglet->Left() + 10;
    for (TQSFlatBoutonImageOptim* b : boutons_) {
      if (!immediat) PauseBoutonsAffichage(10);
      b->SetLeft(x);
      b->BringToFront();
      b->SetVisible(true);
      b->SetEnabled(onglet->Enabled());
      if (b->EstEnfonce()) {
        // Cleared only for a pressed button, since the decorations are drawn around one.
        BoutonsMasques = false;
        InvalidateRect({b->Left() - 4, 0, b->Left() + b->Width() + 4, Height()});
      }
      x += b->Width() + 10;
      // Drawn at once, because the next pause holds up the thread and queued painting with it.
      if (!immediat) b->Repaint();
    }
  } catch (...) {
    // Left set, the flag would refuse later clicks on tabs, menus and buttons.
    AnimationBoutonsEnCours = false;
    throw;
  }
  Invalidate();
  AnimationBoutonsEnCours = false;
}

TQSFlatBoutonImageOptim* TQSControleOngletsEtAffichages::TrouverBoutonEnfonce() const {
  for (TQSFlatBoutonImageOptim* b : boutons_)
    if (b->EstEnfonce()) return b;
  return nullptr;
}

TQSFlatBoutonImageOptim* TQSControleOngletsEtAffichages::TrouverBouton(IObjetAffichage* affichage) const {
  if (!affichage) return nullptr;
  for (TQSFlatBoutonImageOptim* b : boutons_)
    if (Integer(b->Tag) == affichage->Index()) return b;
  return nullptr;
}

void TQSControleOngletsEtAffichages::NotifierAffichage(IObjetAffichage* affichage) {
  if (OnAffichageActivate) OnAffichageActivate(this, affichage);
}

void TQSControleOngletsEtAffichages::BoutonClick(TQSFlatBoutonImageOptim* bouton) {
  if (AnimationBoutonsEnCours) return;
  TGraphicTab* onglet = OngletActif();
  ICollectionAffichage* affichages = onglet ? onglet->Objet()->Enfants() : nullptr;
  if (!affichages) return;
  IObjetAffichage* a = affichages->Objet(Integer(bouton->Tag));
  if (!a) return;
  if (a->Activer(false, 1)) {
    NotifierAffichage(a);
  } else if (TQSFlatBoutonImageOptim* b = TrouverBouton(affichages->Actif())) {
    // The display refused, so the button of the one still active is pressed again.
    b->SetEnfonce(true);
  }
  BoutonSurvole = nullptr;
  Invalidate();
}

void TQSControleOngletsEtAffichages::BoutonEntree(TQSFlatBoutonImageOptim* bouton) {
  // A pressed button already has its triangle.
  if (bouton->EstEnfonce()) return;
  BoutonSurvole = bouton;
  // Repaints the bottom 10 rows, where Paint draws the triangle.
  InvalidateRect({bouton->Left(), Height() - 10, bouton->Left() + bouton->Width(), Height()});
}

void TQSControleOngletsEtAffichages::BoutonSortie(TQSFlatBoutonImageOptim*) {
  if (!BoutonSurvole) return;
  // Works from the remembered button, whose triangle is the one on screen, and needs its position
  // before the pointer is cleared.
  InvalidateRect({BoutonSurvole->Left(), Height() - 10, BoutonSurvole->Left() + BoutonSurvole->Width(), Height()});
  BoutonSurvole = nullptr;
}

void TQSControleOngletsEtAffichages::OrdonnerOnglets() {
  TQSControleCollectionAffichage::OrdonnerOnglets();
  // The base has just raised the active tab, which would cover the buttons lying over it.
  for (TQSFlatBoutonImageOptim* b : boutons_) b->BringToFront();
}

void TQSControleOngletsEtAffichages::Actualiser(bool seulActif) {
  TQSControleCollectionAffichage::Actualiser(seulActif);
  // The base lays the tabs out once more after its notification, so the buttons are set again by
  // the tab's final position, without the slide.
  PlacerBoutons(OngletActif(), true);
}

void TQSControleOngletsEtAffichages::ModeLibelleChange() { PlacerBoutons(OngletActif(), true); }

void TQSControleOngletsEtAffichages::SetEnabled(bool v) {
  TQSControleCollectionAffichage::SetEnabled(v);
  // Once disabling has cleared the active object there is no active tab, and this call just frees
  // the buttons.
  CreerBoutonsAffichage(OngletActif(), true);
}

void TQSControleOngletsEtAffichages::Paint() {
  TQSControleCollectionAffichage::Paint();
  if (!groupe_) return;
  const TJeuxCouleurs jeu = Jeu();
  TCanvas* c = Canvas();
  const Integer w = ClientWidth(), h = ClientHeight();
  auto bande = [&](Integer haut, TColor couleur) {
    c->Brush()->SetColor(couleur);
    c->Pen()->SetColor(couleur);
    // The ellipse rounds the right end, its lower part falling below the control. With w = 300 the
    // rectangle covers 8 to 282 and the ellipse 272 to 292.
    c->FillRect({8, haut, w - 8 - 10, h});
    c->Ellipse(w - 8 - 20, haut, w - 8, h + 10);
  };
  bande(h - 15, jeu.Couleurs[5]);
  // Painted over the first band, which leaves 5 rows of colour 5 showing above it.
  bande(h - 10, jeu.Couleurs[0]);
  if (BoutonsMasques) return;
  auto triangle = [&](TQSFlatBoutonImageOptim* b) {
    c->Brush()->SetColor(jeu.Couleurs[5]);
    c->Pen()->SetColor(jeu.Couleurs[5]);
    c->Polygon({{b->Left() + 1, h - 10}, {b->Left() + 18, h - 10}, {b->Left() + b->Width() / 2, h - 1}});
  };
  if (TQSFlatBoutonImageOptim* b = TrouverBoutonEnfonce()) {
    c->Brush()->SetColor(jeu.Couleurs[0]);
    // Breaks that line of colour 5 under the pressed button, so its background runs into the lower
    // band. The triangle has to come after, or this would paint over part of it.
    c->FillRect({b->Left() - 4, h - 15, b->Left() + b->Width() + 4, h - 5});
    triangle(b);
  }
  if (BoutonSurvole) triangle(BoutonSurvole);
}
