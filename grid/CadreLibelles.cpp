/*
 * Draws the title strips of the grid and turns mouse actions on them into column or row selections
 * and grid events. DisposerBande places a clipping panel and the strip inside it from the grid's
 * measurements; the strip's Paint then reads titles, alignment and separator style from its frame.
 * When the grid has a double-click handler for that axis, Paint also records where titles were
 * drawn, and DblClick and MouseMove look points up in those records. Titles are numbered from 1
 * while painting and selecting, but their records are indexed from 0.
 */
#include "grid/CadreLibelles.h"

#include <algorithm>

#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"

using namespace geometrie_grille;

// --- the frame ---------------------------------------------------------------------------------

TCadreLibelles::TCadreLibelles(TGrilleControle* grille) : TOWKCustomPanel(grille), grille_(grille) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  decoupe_ = new TPanel(this);
  decoupe_->SetParent(this);
  decoupe_->SetBevelOuter(bvNone);
  decoupe_->SetBevelInner(bvNone);
  decoupe_->SetParentColor(true);
  decoupe_->OnClick = [this](TObject*) { Click(); };
  bande_ = new TShapeLibelles(this, this);
  // The frame owns the strip, but the strip's parent is the clipping panel, so whatever reaches
  // past that panel is cut off.
  bande_->SetParent(decoupe_);
}

TCadreLibelles::~TCadreLibelles() { LibererInfos(); }

void TCadreLibelles::SetTitres(const TStrings& titres) {
  // LibererInfos empties titres_ as well as the records, so it has to run before the new titles
  // are assigned.
  LibererInfos();
  titres_.Assign(titres);
  bande_->Invalider();
}

void TCadreLibelles::SetDirection(TDirectionStyle d) {
  if (d == direction_) return;
  direction_ = d;
  DisposerBande();
}

void TCadreLibelles::SetAjustement(TCadreAdjust a) {
  if (a == ajustement_) return;
  ajustement_ = a;
  DisposerBande();
}

void TCadreLibelles::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  bande_->Invalider();
}

void TCadreLibelles::SetOrientationTexte(Integer angle) {
  if (angle == orientationTexte_) return;
  orientationTexte_ = angle;
  bande_->Invalider();
}

// Null for an index out of range, including the -1 of LibelleEnPoint, and for a title inside the
// range that was not recorded.
TInfosLibelle* TCadreLibelles::InfosLibelle(Integer i) const {
  return i >= 0 && i < Integer(infos_.size()) ? infos_[std::size_t(i)].get() : nullptr;
}

TRect TCadreLibelles::RectangleLibelle(Integer i) const {
  const TInfosLibelle* infos = InfosLibelle(i);
  return infos ? infos->Rectangle : TRect();
}

void TCadreLibelles::EnregistrerLibelle(Integer i, const TRect& rectangle) {
  if (i < 0) return;
  // Recording title 3 first grows the list to four entries and leaves 0 to 2 null, so readers must
  // test each entry.
  if (Integer(infos_.size()) <= i) infos_.resize(std::size_t(i) + 1);
  auto& infos = infos_[std::size_t(i)];
  if (!infos) infos = std::make_unique<TInfosLibelle>();
  infos->Rectangle = rectangle;
  infos->Indice = i;
}

Integer TCadreLibelles::LibelleEnPoint(Integer x, Integer y) const {
  for (std::size_t i = 0; i < infos_.size(); ++i) {
    // Left and top edges count as inside, right and bottom as outside, so rectangles that merely
    // touch never both match. Where widened titles overlap, the lower index wins.
    const TInfosLibelle* infos = infos_[i].get();
    if (infos && x >= infos->Rectangle.Left && x < infos->Rectangle.Right && y >= infos->Rectangle.Top &&
        y < infos->Rectangle.Bottom)
      return Integer(i);
  }
  return -1;
}

void TCadreLibelles::LibererInfos() {
  infos_.clear();
  titres_.Clear();
}

void TCadreLibelles::PreResize() {
  TOWKCustomPanel::PreResize();
  DisposerBande();
}

void TCadreLibelles::DisposerBande() {
  TGrilleControle* g = grille_;
  // The cell window and both frames are measured below, so nothing is placed until all three
  // exist, nor once destruction has begun.
  if (!g || !g->FenetreCellules() || !g->CadreLignes() || !g->CadreColonnes() || Destroying()) return;
  const bool horizontal = direction_ == dsHorizontal;
  TEntreeBande e;
  e.Direction = direction_;
  e.Ajustement = ajustement_;
  e.CadrePrioritaire = g->CadrePrioritaire();
  e.EpaisseurAutreCadre = horizontal ? g->CadreLignes()->Width() : g->CadreColonnes()->Height();
  e.Taille = horizontal ? g->ColWidth() : g->RowHeight();
  e.Visibles = horizontal ? g->VisibleCol() : g->VisibleRow();
  e.Cellules = g->FenetreCellules()->BoundsRect();
  e.Cadre = BoundsRect();
  e.Biseau = g->Biseau();
  const TBande b = geometrie_grille::DisposerBande(e);
  decoupe_->SetBoundsRect(b.Decoupe);
  bande_->SetBoundsRect(b.Bande);
}

// --- the strip ---------------------------------------------------------------------------------

TShapeLibelles::TShapeLibelles(TComponent* owner, TCadreLibelles* cadre) : TOWKCustomPanel(owner), cadre_(cadre) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetParentColor(true);
}

TRect TShapeLibelles::RectangleInfos(TCanvas* canvas, const TRect& rectangle, const std::string& texte,
                                     Cardinal flags) {
  // DT_TOP is zero and cannot be tested for, so top is what remains when neither other flag is
  // set.
  const TAlignementVertical a = (flags & DT_BOTTOM) ? avBas : (flags & DT_VCENTER) ? avCentre : avHaut;
  return geometrie_grille::RectangleInfos(rectangle, canvas->TextHeight(texte), a);
}

// Works as a sequence: index 0 opens the first outline, later indices draw a boundary between the
// last two titles seen, and index nombre closes the last outline. fin_ carries the start of the
// open outline from one call to the next, so calls must come in rising order after Paint has reset
// the three fields.
void TShapeLibelles::Separateur(TCanvas* c, Integer indice, Integer o, Integer nombre) {
  TGrilleControle* g = cadre_->Grille();
  const TypeSeparateur style = cadre_->StyleSeparateur;
  const bool horizontal = cadre_->Direction() == dsHorizontal;
  const Integer taille = horizontal ? g->ColWidth() : g->RowHeight();
  // Along the strip (a) and across it, from t (top or left) to b.
  const TRect client = ClientRect();
  const Integer t = horizontal ? client.Top : client.Left;
  const Integer b = horizontal ? client.Bottom : client.Right;
  auto point = [&](Integer a, Integer travers) { return horizontal ? TPoint{a, travers} : TPoint{travers, a}; };
  auto trace = [&](std::initializer_list<std::pair<Integer, Integer>> points) {
    bool premier = true;
    for (const auto& [a, travers] : points) {
      const TPoint p = point(a, travers);
      if (premier) c->MoveTo(p.X, p.Y);
      else c->LineTo(p.X, p.Y);
      premier = false;
    }
  };
  if (indice == 0) {
    const Integer x = o;
    if (style == sp_Onglet || style == sp_OngletEspace) {
      trace({{x, b}, {x, t + 2}});
      fin_ = x;
    }
    return;
  }
  if (indice == nombre) {
    const Integer x = o + nombre * taille - 1;
    if (style == sp_Onglet) trace({{fin_, t + 2}, {fin_ + 2, t}, {x - 2, t}, {x, t + 2}, {x, b}});
    else if (style == sp_OngletEspace) trace({{fin_, t + 2}, {fin_ + 2, t}, {x - 3, t}, {x - 1, t + 2}, {x - 1, b}});
    return;
  }
  precedent_ = dernier_;
  dernier_ = indice;
  // The first title has no neighbour before it; its index is only kept for the next call.
  if (precedent_ < 0) return;
  // The boundary falls midway when places between the two titles are empty. With cells of 40 and o
  // at 0, titles 1 and 2 give (1 + 2 - 1) / 2 = 1 and a boundary at 40; titles 1 and 4 give 2 and
  // a boundary at 80.
  const Integer x = ((precedent_ + dernier_ - 1) / 2) * taille + o;
  switch (style) {
    case sp_SimpleTrait:
      trace({{x, t}, {x, b}});
      break;
    case sp_Onglet:
      trace({{fin_, t + 2}, {fin_ + 2, t}, {x - 2, t}, {x, t + 2}, {x, b}});
      fin_ = x;
      break;
    case sp_OngletEspace:
      // A spaced tab ends one pixel before x and the next begins one pixel after: with x at 40 the
      // sides are at 39 and 41, and fin_ becomes 41.
      trace({{fin_, t + 2}, {fin_ + 2, t}, {x - 3, t}, {x - 1, t + 2}, {x - 1, b}});
      trace({{x + 1, b}, {x + 1, t + 2}});
      fin_ = x + 1;
      break;
    case sp_Aplat: {
      // Filled with the canvas's current brush, so the colour is whatever Paint set last.
      const TPoint a = point(x - 3, t), z = point(x + 2, b);
      c->FillRect({a.X, a.Y, z.X, z.Y});
      break;
    }
    case sp_Aucun:
      break;
  }
}

void TShapeLibelles::Paint() {
  TOWKCustomPanel::Paint();
  TGrilleControle* g = cadre_->Grille();
  if (!g) return;
  TCanvas* c = Canvas();
  c->Font()->Assign(*g->Font());
  // Kept so that the selected title's underline can be undone after each title.
  const TFontStyles style = c->Font()->Style();
  c->Brush()->SetColor(Color());
  const TColor plume = c->Pen()->Color();
  c->Pen()->SetColor(g->CouleurLibelles());
  const TypeSeparateur separateur = cadre_->StyleSeparateur;
  // The labels stay readable on the strip, whatever the grid's font says.
  c->Font()->SetColor(ReadableTextColor(separateur == sp_Aplat ? g->CouleurLibelles() : Color(), c->Font()->Color()));
  if (separateur == sp_Aplat) {
    c->Brush()->SetColor(g->CouleurLibelles());
    c->FillRect(ClientRect());
  }
  precedent_ = dernier_ = -1;
  fin_ = 0;
  const bool horizontal = cadre_->Direction() == dsHorizontal;
  const TCadreAdjust ajustement = cadre_->Ajustement();
  const Integer taille = horizontal ? g->ColWidth() : g->RowHeight();
  const Integer nombre = NombreTitres(horizontal ? g->ColCount() : g->RowCount(), ajustement);
  TRect t;
  Cardinal flags = DT_SINGLELINE;
  if (horizontal) {
    t.Left = 1;
    t.Right = taille;
    // The text box is set from the strip's bottom: with Top at 0, a height of 30 and a font size
    // of 8, it runs from 8 to 26.
    t.Bottom = Top() + Height() - 4;
    t.Top = t.Bottom - c->Font()->Size() - 10;
    flags |= ajustement == caLeft ? DT_LEFT | DT_VCENTER : ajustement == caRight ? DT_RIGHT | DT_VCENTER
                                                                                  : DT_CENTER | DT_VCENTER;
  } else {
    t.Left = Left() + 1;
    t.Right = Left() + Width() - 2;
    t.Top = 1;
    t.Bottom = taille + 1;
    // Row titles apply their alignment upwards: caLeft puts the text at the bottom of the cell,
    // caRight at the top, other settings in the middle.
    flags |= ajustement == caLeft ? DT_CENTER | DT_BOTTOM : ajustement == caRight ? DT_CENTER | DT_TOP
                                                                                   : DT_CENTER | DT_VCENTER;
  }
  // How far the cells start after the strip (on screen), never negative.
  const TPoint cellules = g->FenetreCellules()->ClientToScreen({0, 0});
  const TPoint bande = ClientToScreen({0, 0});
  const Integer o = std::max(0, horizontal ? cellules.X - bande.X : cellules.Y - bande.Y);
  const auto& dessinEvenement = horizontal ? g->OnDrawLabelTitreColonne : g->OnDrawLabelTitreLigne;
  const auto& doubleClic = horizontal ? g->SurTitreColonneDblClickOnLibelle : g->SurTitreLigneDblClickOnLibelle;
  const Integer selection = horizontal ? g->ColonneSelectionnee() : g->LigneSelectionnee();
  const TRect clip = c->ClipRect();
  if (separateur != sp_Aucun) Separateur(c, 0, o, nombre);
  const TStringList& titres = cadre_->Titres();
  for (Integer i = 1; i <= nombre; ++i) {
    const bool visible = t.Left < clip.Right && clip.Left < t.Right && t.Top < clip.Bottom && clip.Top < t.Bottom;
    // With separators, titles outside the clip are processed too, because each boundary depends on
    // the titles before it. Without them, a title off the clip is skipped.
    if ((visible || separateur != sp_Aucun) && titres.Count() >= i) {
      if (dessinEvenement) {
        // The handler gets a copy, so t stays right for stepping to the next title. The rectangle
        // is recorded only when dessiner comes back true.
        TRect copie = t;
        bool dessiner = false;
        dessinEvenement(this, copie, i, i == selection, dessiner);
        if (doubleClic && dessiner) cadre_->EnregistrerLibelle(i - 1, copie);
        if (separateur != sp_Aucun) Separateur(c, i, o, nombre);
      } else {
        if (i == selection) c->Font()->SetStyle(style + TFontStyles{fsUnderline});
        const std::string texte = titres[i - 1];
        // An empty title draws no separator either; Separateur later sets one boundary between its
        // titled neighbours.
        if (!texte.empty()) {
          if (separateur != sp_Aucun) Separateur(c, i, o, nombre);
          TRect copie = t;
          const Integer angle = horizontal ? 0 : cadre_->OrientationTexte();
          if (angle >= 1) {
            // Narrowed to the text's width around the axis, turned from the bottom-left corner.
            const Integer retrait = (copie.Height() - c->TextWidth(texte) - 1) / 2;
            // In a cell 60 high, a text 41 wide gives (60 - 41 - 1) / 2 = 9 and a height of 42. A
            // text 80 wide gives -10, which lengthens the rectangle to 80 instead.
            copie.Top += retrait;
            copie.Bottom -= retrait;
            const TColor fond = c->Brush()->Color();
            EcrireTexteOriente(c, copie, 0, texte, angle, 0);
            // The colour is put back after the turned text because a later flat separator fills
            // with the current brush.
            c->Brush()->SetColor(fond);
          } else if (cadre_->Transparent()) {
            const Integer largeurTexte = c->TextWidth(texte);
            if (horizontal) {
              // A transparent title may spread over its neighbours, equally on both sides. With a
              // text of 60 in a column of 40, (60 - 40 + 5) / 2 = 12, so the width goes from 39 to
              // 63.
              const Integer elargir = (largeurTexte - taille + 5) / 2;
              if (elargir > 0) {
                copie.Left -= elargir;
                copie.Right += elargir;
              }
              if (copie.Width() < largeurTexte) {
                const Integer encore = (largeurTexte - copie.Width()) / 2;
                copie.Left -= encore;
                copie.Right += encore;
              }
            } else {
              // A negative font Height is a character height in pixels, hence the minus sign. With
              // a Height of -16 and rows of 12, (1 + 16 - 12) / 2 = 2, and the rectangle grows
              // from 12 to 16.
              const Integer elargir = (1 - c->Font()->Height() - taille) / 2;
              if (elargir > 0) {
                copie.Top -= elargir;
                copie.Bottom += elargir;
              }
            }
            EcrireTexteDansRect(c, copie, texte, flags);
          } else {
            // Under sp_Aplat the brush may still hold the label colour used to fill the strip, so
            // the strip's own colour is set for each opaque title.
            c->Brush()->SetColor(Color());
            DessinerTexteCellule(c, copie, 2, flags, texte, 0);
          }
          // Narrowed to the text's height, so a double click above or below the text finds no
          // title.
          if (doubleClic) cadre_->EnregistrerLibelle(i - 1, RectangleInfos(c, copie, texte, flags));
        }
      }
    }
    c->Font()->SetStyle(style);
    if (horizontal) {
      t.Left += taille;
      t.Right += taille;
    } else {
      t.Top += taille;
      t.Bottom += taille;
    }
  }
  if (separateur != sp_Aucun) Separateur(c, nombre, o, nombre);
  c->Pen()->SetColor(plume);
}

void TShapeLibelles::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TOWKCustomPanel::MouseDown(button, shift, x, y);
  // Kept because DblClick receives no coordinates; it must be stored before the tests below
  // return.
  souris_ = {x, y};
  TGrilleControle* g = cadre_->Grille();
  // The state must be the left button alone: with Ctrl or Shift held, nothing is selected.
  if (!g || button != mbLeft || !(shift == TShiftState{ssLeft})) return;
  if (cadre_->Direction() == dsHorizontal) {
    // Columns count from 1: x = 85 with columns of 40 selects 85 / 40 + 1 = 3. The width test
    // prevents a division by zero.
    if (g->ColWidth() > 0) g->SelectionnerColonne(x / g->ColWidth() + 1);
  } else if (g->RowHeight() > 0) {
    g->SelectionnerLigne(y / g->RowHeight() + 1);
  }
}

void TShapeLibelles::DblClick() {
  TOWKCustomPanel::DblClick();
  TGrilleControle* g = cadre_->Grille();
  if (!g) return;
  const bool horizontal = cadre_->Direction() == dsHorizontal;
  const auto& evenement = horizontal ? g->SurTitreColonneDblClickOnLibelle : g->SurTitreLigneDblClickOnLibelle;
  if (!evenement) return;
  const Integer i = cadre_->LibelleEnPoint(souris_.X, souris_.Y);
  TInfosLibelle* infos = cadre_->InfosLibelle(i);
  if (!infos) return;
  // From strip to grid-control coordinates.
  const TPoint a = g->ScreenToClient(ClientToScreen({infos->Rectangle.Left, infos->Rectangle.Top}));
  const TRect r{a.X, a.Y, a.X + infos->Rectangle.Width(), a.Y + infos->Rectangle.Height()};
  bool invalider = false;
  // infos still belongs to the frame, and SetTitres or LibererInfos frees it, so a handler must
  // not keep the pointer.
  evenement(g, r, infos, invalider);
  if (invalider) Invalider();
}

void TShapeLibelles::MouseMove(TShiftState shift, Integer x, Integer y) {
  TOWKCustomPanel::MouseMove(shift, x, y);
  TGrilleControle* g = cadre_->Grille();
  if (!g) return;
  const bool horizontal = cadre_->Direction() == dsHorizontal;
  const auto& mouvement = horizontal ? g->SurTitreColonneMouseMove : g->SurTitreLigneMouseMove;
  const Integer taille = horizontal ? g->ColWidth() : g->RowHeight();
  // The place passed here counts from 0, unlike the column or row number that MouseDown selects.
  if (mouvement && taille > 0) mouvement(this, shift, x, y, (horizontal ? x : y) / taille);
  const auto& doubleClic = horizontal ? g->SurTitreColonneDblClickOnLibelle : g->SurTitreLigneDblClickOnLibelle;
  // The cursor changes only over a recorded title, the same test by which DblClick decides whether
  // to answer.
  SetCursor(doubleClic && cadre_->LibelleEnPoint(x, y) >= 0 ? TCursor(1) : crDefault);
}

void TShapeLibelles::Click() {
  TOWKCustomPanel::Click();
  // Passed on to the frame, as a click on the clipping panel is, so the frame receives clicks made
  // on either child.
  cadre_->Click();
}

void TShapeLibelles::CMMouseLeave(TMessage& m) {
  TOWKCustomPanel::CMMouseLeave(m);
  TGrilleControle* g = cadre_->Grille();
  if (!g) return;
  const TNotifyEvent& sortie = cadre_->Direction() == dsHorizontal ? g->SurEnteteColonnesLeave : g->SurEnteteLignesLeave;
  if (sortie) sortie(this);
}
