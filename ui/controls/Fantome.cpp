/*
 * Manages the single floating label: it is created, sized, painted, moved with the pointer and
 * destroyed here. A creation routine replaces the previous ghost and sets its style flags;
 * placement then computes the bounds from the point, the text and the screen, and asks for a
 * repaint. With Relief or Queue the window also fits itself to its measured text, when the caption
 * changes and again when it paints. RegionARecalculer marks the bubble's shape as stale until the
 * next paint rebuilds it.
 */
#include "ui/controls/Fantome.h"

#include <algorithm>

#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"

namespace {

// The one ghost (a plain pointer: it belongs to the application, which
// frees it at the end if nobody did before).
TFantome* gFantome = nullptr;

// Frees the previous ghost first, so a pointer kept from an earlier creation is dead after this
// call.
TFantome* NouveauFantome() {
  DetruireFantome();
  gFantome = NewForm<TFantome>(Application);
  return gFantome;
}

void CopierCanevas(TFantome* f, TOWKCustomList* liste) {
  TCanvas* source = liste->Canvas();
  f->Canvas()->Brush()->Assign(*source->Brush());
  f->Canvas()->Pen()->Assign(*source->Pen());
}

}  // namespace

TFantome* Fantome() { return gFantome; }

TFantome::TFantome(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetFormStyle(fsStayOnTop);
  SetPosition(poDesigned);
  Scaled = false;
  Font()->SetName("System");
  SetClientWidth(132);
  SetClientHeight(23);
  OnCreate = [this](TObject*) { FormCreate(); };
}

TFantome::~TFantome() {
  // Freed by its owner (the application, at the end): no ghost any more.
  if (gFantome == this) gFantome = nullptr;
}

void TFantome::FormCreate() {
  StyleBulle = false;
  QueueADroite = false;
  RegionARecalculer = true;
}

void TFantome::FormResize() {
  if (StyleBulle) RegionARecalculer = true;
}

void TFantome::Resize() {
  TForm::Resize();
  FormResize();
}

// A new caption resizes a measured label at once; for the others TailleVoulue returns the current
// size and just the repaint remains.
void TFantome::CMTextChanged(TMessage& m) {
  TForm::CMTextChanged(m);
  TSize t = TailleVoulue();
  if (t.cx != ClientWidth() || t.cy != ClientHeight()) {
    SetClientWidth(t.cx);
    SetClientHeight(t.cy);
  }
  Invalidate();
}

TRect TFantome::MesurerTexte() {
  TCanvas* c = Canvas();
  c->Font()->Assign(*Font());
  TRect r{0, 0, ClientWidth(), 0};
  c->DrawText(Caption(), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | (IsRightToLeft() ? DT_RTLREADING : 0));
  return r;
}

// Text of 80 x 15 gives 107 x 24 as a bubble and 86 x 19 as a plain label. The 27 is the sum of
// FormPaint's side margins, 16 next to the tail and 11 opposite, so the tail's side does not
// change the width.
TSize TFantome::TailleVoulue() {
  if (!Relief && !Queue) return {ClientWidth(), ClientHeight()};
  TRect m = MesurerTexte();
  return StyleBulle ? TSize{m.Width() + 27, m.Height() + 9} : TSize{m.Width() + 6, m.Height() + 4};
}

TRegionData TFantome::Region() const { return RegionBulle(Width(), Height(), Queue, QueueADroite); }

void TFantome::AppliquerRegion() {
  RegionARecalculer = false;
  if (HandleAllocated()) SetWindowRgn(Handle(), CreateRegionFrom(Region()), true);
}

void TFantome::Paint() {
  FormPaint();
  TForm::Paint();
}

void TFantome::FormPaint() {
  TCanvas* c = Canvas();
  c->Font()->Assign(*Font());
  const TColor couleurTexte = Font()->Color();
  const std::string texte = Caption();
  const Cardinal lecture = IsRightToLeft() ? DT_RTLREADING : 0;
  // Measured again because the font or flags may have changed since the caption was set; client is
  // read after the correction.
  TSize voulue = TailleVoulue();
  if (voulue.cx != ClientWidth() || voulue.cy != ClientHeight()) {
    SetClientWidth(voulue.cx);
    SetClientHeight(voulue.cy);
  }
  TRect client = ClientRect();
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(client);
  bool opaque = c->BkOpaque();
  c->SetBkOpaque(false);
  if (Relief || Queue) {
    TRect m = MesurerTexte();
    TRect r;
    if (StyleBulle)
      r = Bounds(QueueADroite ? 11 : 16, 1, m.Width(), m.Height());
    else
      r = Bounds(3, 1, m.Width(), std::max(m.Height(), client.Height() - 2));
    c->DrawText(texte, r, DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX | lecture);
    if (!StyleBulle) {
      TRect cadre = client;
      Frame3D(c, cadre, Relief ? clWhite : couleurTexte, couleurTexte, 1);
    }
  } else {
    Integer largeur = c->TextWidth(texte);
    Cardinal format = DT_SINGLELINE | DT_VCENTER | lecture;
    // Centred when a pixel remains on each side: in a client 132 wide, text of 130 is centred and
    // text of 131 is not.
    if (largeur + 2 <= client.Width()) format |= DT_CENTER;
    EcrireTexteDansRect(c, client, texte, format);
    if (!PresDuPoint) {
      c->Brush()->SetColor(couleurTexte);
      c->FrameRect(client);
    }
  }
  c->SetBkOpaque(opaque);
  if (StyleBulle) {
    if (RegionARecalculer) AppliquerRegion();
    c->FrameRegion(Region(), clBlack, 1, 1);
  }
}

// --- placement and outline ------------------------------------------------------------

TPlacementFantome PlacementFantome(bool bulle, bool queue, bool presDuPoint, TPoint p, TSize taille,
                                   Integer largeurTexte, const TRect& zone, bool garderDedans) {
  TPlacementFantome r;
  if (bulle) {
    if (queue) p.Y += 5;
  } else {
    p.X += 3;
    if (presDuPoint) p.Y += 3;
  }
  const Integer w = taille.cx, h = taille.cy;
  Integer left;
  if (p.X < zone.Left)
    left = zone.Left + 3;
  else if (p.X + w <= zone.Right - 3 || garderDedans)
    left = p.X;
  else
    left = zone.Right - w - 3;
  Integer top;
  if (presDuPoint) {
    if (p.Y < zone.Top)
      top = zone.Top + 3;
    else if (p.Y + h > zone.Bottom)
      top = zone.Bottom - h - 3;
    else
      top = p.Y;
  } else {
    // Three quarters of the height, rounded down: with h = 23, a is 17, and a point at y = 100
    // puts the top at 83.
    const Integer a = h * 3 / 4;
    if (p.Y < a)
      top = 0;
    else if (p.Y - a + h > zone.Bottom)
      top = zone.Bottom - h - a;
    else
      top = p.Y - a;
  }
  const Integer largeur = largeurTexte + (bulle ? 26 : 10);
  if (garderDedans) {
    // A window passing the right margin flips to the left of the point, tail included. With a zone
    // ending at 1920, left = 1900 and a width of 106, 2006 exceeds 1917, so left becomes 1794 and
    // the right edge meets the point.
    if (left + largeur > zone.Right - 3) {
      r.QueueADroite = true;
      left -= largeur;
    }
    // The left and top limits are applied last, so a window larger than the zone keeps its top
    // left corner in view.
    left = std::max(left, zone.Left + 3);
    if (top + h > zone.Bottom - 3) top = zone.Bottom - 3 - h;
    top = std::max(top, zone.Top + 3);
  }
  r.Fenetre = Bounds(left, top, largeur, h);
  return r;
}

TRegionData RegionBulle(Integer w, Integer h, bool queue, bool queueADroite) {
  const Integer rayon = w < 16 || h < 16 ? std::min(w, h) : 16;
  if (!queue) return TRegionData::FromRoundRect({0, 0, w + 1, h + 1}, rayon, rayon);
  if (queueADroite) {
    // The tip is the window's bottom right corner and the other two points lie on the body, so the
    // union is one shape. For 100 x 40: tip (100, 40), base (95, 27) and (87, 35).
    const TPoint pointe[] = {{w - 5, h - 13}, {w, h}, {w - 13, h - 5}};
    return TRegionData::FromRoundRect({0, 0, w - 4, h - 4}, rayon, rayon)
        .United(TRegionData::FromPolygon(pointe, 3, ALTERNATE));
  }
  const TPoint pointe[] = {{5, h - 13}, {0, h}, {13, h - 5}};
  return TRegionData::FromRoundRect({5, 0, w + 1, h - 4}, rayon, rayon)
      .United(TRegionData::FromPolygon(pointe, 3, ALTERNATE));
}

// --- creation and placement of the one ghost --------------------------------------------

TFantome* CreerFantomeSelection(TOWKCustomList* liste) {
  TFantome* f = NouveauFantome();
  f->StyleBulle = liste->ModeSkin();
  f->PresDuPoint = true;
  f->Relief = false;
  f->Queue = false;
  f->SetColor(liste->ModeInteraction == ModeListeSuppression ? clRed : clGreen);
  f->SetClientHeight(liste->DefaultRowHeight());
  f->SetClientWidth(liste->DefaultColWidth() + (f->StyleBulle ? 16 : 0));
  f->Font()->Assign(*liste->Canvas()->Font());
  CopierCanevas(f, liste);
  f->Font()->SetColor(clWhite);
  f->SetCaption("Sélection");
  return f;
}

// Leaves the caption unset; once one is given, CMTextChanged fits the window to it, wrapping at
// the width set here.
TFantome* CreerFantomeBulle(TOWKCustomList* liste) {
  TFantome* f = NouveauFantome();
  f->StyleBulle = liste->ModeSkin();
  f->PresDuPoint = true;
  f->Relief = false;
  f->Queue = true;
  f->SetClientHeight(liste->DefaultRowHeight() + (f->StyleBulle ? 5 : 0));
  f->SetClientWidth(liste->DefaultColWidth() + (f->StyleBulle ? 21 : 0));
  CopierCanevas(f, liste);
  f->Font()->SetName("Arial");
  f->Font()->SetColor(clBlack);
  f->Font()->SetStyle({});
  f->SetColor(f->StyleBulle ? clWhite : RGB(0xFF, 0xFF, 0xE1));
  return f;
}

TFantome* CreerFantomeTexte(Integer hauteurPleine, Integer reduction, const TFont& police, bool bulle) {
  TFantome* f = NouveauFantome();
  f->SetCaption("Sélection");
  f->SetColor(bulle ? clWhite : clYellow);
  f->Relief = false;
  f->Queue = false;
  f->PresDuPoint = false;
  f->SetClientHeight(hauteurPleine - reduction);
  f->Font()->Assign(police);
  f->Font()->SetColor(clBlack);
  f->StyleBulle = bulle;
  return f;
}

void PlacerFantome(const TPoint& point, bool garderDedans) {
  TFantome* f = gFantome;
  if (!f) return;
  TRect zone = f->StyleBulle ? Screen->MonitorFromPoint(point, mdNearest).BoundsRect : Screen->DesktopRect();
  // TextWidth measures with the canvas font, which may differ from the form's font before a paint.
  f->Canvas()->Font()->Assign(*f->Font());
  Integer largeurTexte = f->Canvas()->TextWidth(f->Caption());
  TPlacementFantome p = PlacementFantome(f->StyleBulle, f->Queue, f->PresDuPoint, point,
                                         {f->Width(), f->Height()}, largeurTexte, zone, garderDedans);
  // Without garderDedans no side is computed, so the tail stays where it was.
  if (garderDedans) f->QueueADroite = p.QueueADroite;
  f->SetBounds(p.Fenetre.Left, p.Fenetre.Top, p.Fenetre.Width(), p.Fenetre.Height());
  // Raised even when the size is unchanged, because the tail may have changed side, which a resize
  // would not report.
  f->RegionARecalculer = f->StyleBulle;
  if (!f->Visible()) f->Show();
  f->Invalidate();
}

void PlacerFantomeSelonZone(const TPoint& point, const TPoint& aTester, Integer largeur, Integer hauteur) {
  PlacerFantome(point, false);
  TFantome* f = gFantome;
  if (!f) return;
  bool dedans = PtInRect(Rect(0, 0, largeur, hauteur), aTester);
  f->SetColor(dedans ? clYellow : clRed);
  f->Font()->SetColor(dedans ? clBlack : clWhite);
  f->Invalidate();
}

void DetruireFantome() {
  TFantome* f = gFantome;
  if (!f) return;
  // Cleared before Hide and Free, so code they trigger finds no ghost rather than one being
  // destroyed.
  gFantome = nullptr;
  f->Hide();
  f->Free();
}
