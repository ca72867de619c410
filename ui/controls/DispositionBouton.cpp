// Where the speed button's glyph and caption go (pure: the caption is
// measured through an ITextMeasurer). Divisions truncate toward zero, as the
// button's original arithmetic does.
#include <algorithm>

#include "platform/qt/TextLayout.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclBtns.h"

Cardinal DrapeauxTexteBouton(bool wordWrap, TAlignment alignement, bool lectureDroiteAGauche) {
  static const Cardinal kAlignement[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  Cardinal f = DT_VCENTER | kAlignement[alignement];
  if (wordWrap) f |= DT_WORDBREAK;
  if (lectureDroiteAGauche) f |= DT_RTLREADING;
  return f;
}

namespace {

using L = TOWKButtonLayout;

TSize Mesurer(const ITextMeasurer& m, const std::string& texte, Integer largeur, Cardinal drapeaux) {
  TTextLayout t = LayoutText(m, texte, {0, 0, largeur, 0}, drapeaux | DT_CALCRECT);
  return {t.CalcRect.Width(), t.CalcRect.Height()};
}

// 1. A right-aligned reading swaps the glyph's side.
L DispositionLue(const TParametresDispositionBouton& p) {
  if (p.DroiteAGauche) {
    if (p.Disposition == L::blGlyphLeft) return L::blGlyphRight;
    if (p.Disposition == L::blGlyphRight) return L::blGlyphLeft;
  }
  return p.Disposition;
}

// What the layout reads of the parameters: sizes, margins, the spacing
// and the layout once read.
struct TGeometrieBouton {
  Integer W, H, gh, gv, ch, cv, s;
  L layout;
  TSize G;
  bool memeAlignement, aCote;
};

TGeometrieBouton LireGeometrie(const TParametresDispositionBouton& p) {
  TGeometrieBouton b{p.Client.Width(), p.Client.Height(), p.MargeHorizGlyphe, p.MargeVertGlyphe,
                     p.MargeHorizLibelle, p.MargeVertLibelle, p.Espacement, DispositionLue(p), p.Glyphe,
                     p.AlignementGlyphe == p.AlignementLibelle, false};
  b.aCote = b.layout == L::blGlyphLeft || b.layout == L::blGlyphRight;
  return b;
}

struct TZoneLibelle {
  TRect Z{0, 0, 0, 0};  // where the caption may go
  TSize T{0, 0};        // its measured size, within the room it may take
};

// 2-5. The caption's zone Z, the room A it may take, its measured size T.
TZoneLibelle MesurerLibelle(const ITextMeasurer& mesure, const TParametresDispositionBouton& p,
                            const TGeometrieBouton& b) {
  TZoneLibelle z;
  if (p.Libelle.empty()) return z;
  const Integer W = b.W, H = b.H, gh = b.gh, gv = b.gv, ch = b.ch, cv = b.cv, s = b.s;
  const TSize G = b.G;
  TRect& Z = z.Z;
  Z = {ch, cv, W - ch, H - cv};
  TSize A{W - 2 * ch, H - 2 * cv};
  TSize R = Mesurer(mesure, p.Libelle, A.cx, p.DrapeauxTexte);
  if (G.cx > 0) {
    Integer s1 = s == -1 ? ch : s, s2 = s == -1 ? cv : s;
    if (b.memeAlignement) {
      if (b.aCote)
        A.cx = W - ch - gh - s1 - G.cx;
      else if (b.layout != L::blGlyphCenter)
        A.cy = H - cv - gv - s2 - G.cy;
    } else {
      switch (p.AlignementGlyphe) {
        case baLeft: Z.Left = s1 + gh + G.cx; A.cx = Z.Width(); break;
        case baRight: Z.Right = W - gh - s1 - G.cx; A.cx = Z.Width(); break;
        case baTop: Z.Top = s2 + gv + G.cy; A.cy = Z.Height(); break;
        case baBottom: Z.Bottom = H - gv - s2 - G.cy; A.cy = Z.Height(); break;
        case baCenter: break;
      }
      if (R.cx > A.cx || R.cy > A.cy) R = Mesurer(mesure, p.Libelle, A.cx, p.DrapeauxTexte);
    }
  }
  z.T = {std::min(R.cx, A.cx), std::min(R.cy, A.cy)};
  return z;
}

// The element that leads on an axis reaches its own margin (the larger
// of the two when they start together).
Integer DecalagePremier(Integer pg, Integer pt, Integer mg, Integer mt) {
  if (pg < pt) return mg - pg;
  if (pt < pg) return mt - pt;
  return std::max(mg, mt) - pg;
}

// The element that leads on the other axis is kept inside its margins
// (the later rule wins).
Integer DecalageRetenu(Integer pos, Integer marge, Integer etendue, Integer taille) {
  Integer d = 0;
  if (pos + taille > etendue - marge) d = etendue - marge - taille - pos;
  if (pos < marge) d = marge - pos;
  return d;
}

// 6.5 The common alignment shifts the block of glyph and caption as a whole.
void DecalerBloc(TOWKButtonAlign alignement, const TGeometrieBouton& b, TSize T, TSize bloc, TPoint& g,
                 TPoint& t) {
  const Integer W = b.W, H = b.H, gh = b.gh, gv = b.gv, ch = b.ch, cv = b.cv;
  const TSize G = b.G;
  Integer dx = 0, dy = 0;
  switch (alignement) {
    case baLeft:
      dx = DecalagePremier(g.X, t.X, gh, ch);
      dy = g.Y < t.Y ? DecalageRetenu(g.Y, gv, H, bloc.cy) : DecalageRetenu(t.Y, cv, H, bloc.cy);
      break;
    case baTop:
      dy = DecalagePremier(g.Y, t.Y, gv, cv);
      dx = g.X < t.X ? DecalageRetenu(g.X, gh, W, bloc.cx) : DecalageRetenu(t.X, ch, W, bloc.cx);
      break;
    case baRight: {
      Integer fg = g.X + G.cx, ft = t.X + T.cx;
      Integer marge = fg > ft ? gh : ft > fg ? ch : std::max(gh, ch);
      dx = W - marge - bloc.cx - std::min(g.X, t.X);
      break;
    }
    case baBottom: {
      Integer fg = g.Y + G.cy, ft = t.Y + T.cy;
      Integer marge = fg > ft ? gv : ft > fg ? cv : std::max(gv, cv);
      dy = H - marge - bloc.cy - std::min(g.Y, t.Y);
      break;
    }
    case baCenter: break;
  }
  g.X += dx;
  t.X += dx;
  g.Y += dy;
  t.Y += dy;
}

// 6. Glyph and caption sharing one alignment: placed as one block along
// the layout, then shifted by the alignment.
void PlacerEnBloc(const TParametresDispositionBouton& p, const TGeometrieBouton& b, TSize T, TPoint& g, TPoint& t) {
  const Integer W = b.W, H = b.H, ch = b.ch;
  const TSize G = b.G;
  const bool aCote = b.aCote;
  Integer s = b.s;
  // 6.1 Centred across the layout's direction (both ways for the centre).
  if (aCote || b.layout == L::blGlyphCenter) {
    g.Y = (H - G.cy + 1) / 2;
    t.Y = (H - T.cy + 1) / 2;
  }
  if (!aCote) {
    g.X = (W - G.cx + 1) / 2;
    t.X = (W - T.cx + 1) / 2;
  }
  // 6.2-6.3 The block of glyph and caption, and its margin m.
  if (T.cx == 0 || G.cx == 0) s = 0;
  TSize bloc;
  Integer m;
  if (s == -1) {
    bloc = {G.cx + T.cx, G.cy + T.cy};
    m = aCote ? (W - bloc.cx) / 3 : (H - bloc.cy) / 3;
    s = ch;
  } else {
    bloc = {G.cx + s + T.cx, G.cy + s + T.cy};
    m = aCote ? (W - bloc.cx + 1) / 2 : (H - bloc.cy + 1) / 2;
  }
  // 6.4 Along the layout.
  switch (b.layout) {
    case L::blGlyphLeft:
      g.X = m;
      t.X = m + G.cx + s;
      bloc.cy = std::max(G.cy, T.cy);
      break;
    case L::blGlyphRight:
      g.X = W - m - G.cx;
      t.X = g.X - s - T.cx;
      bloc.cy = std::max(G.cy, T.cy);
      break;
    case L::blGlyphTop:
      g.Y = m;
      t.Y = m + G.cy + s;
      bloc.cx = std::max(G.cx, T.cx);
      break;
    case L::blGlyphBottom:
      g.Y = H - m - G.cy;
      t.Y = g.Y - s - T.cy;
      bloc.cx = std::max(G.cx, T.cx);
      break;
    case L::blGlyphCenter: bloc = {std::max(G.cx, T.cx), std::max(G.cy, T.cy)}; break;
  }
  DecalerBloc(p.AlignementGlyphe, b, T, bloc, g, t);
}

// An element of the given size moved to the side of its alignment, at its
// margins mh and mv from the edge of the W x H area.
void AlignerSeul(TOWKButtonAlign alignement, Integer W, Integer H, TSize taille, Integer mh, Integer mv, TPoint& pos) {
  switch (alignement) {
    case baLeft: pos.X = mh; break;
    case baRight: pos.X = W - mh - taille.cx; break;
    case baTop: pos.Y = mv; break;
    case baBottom: pos.Y = H - mv - taille.cy; break;
    case baCenter: break;
  }
}

// 7. Each one by its own alignment, from the centre.
void PlacerSepares(const TParametresDispositionBouton& p, const TGeometrieBouton& b, TSize T, TPoint& g,
                   TPoint& t) {
  const Integer W = b.W, H = b.H;
  const TSize G = b.G;
  g = {(W - G.cx + 1) / 2, (H - G.cy + 1) / 2};
  t = {(W - T.cx + 1) / 2, (H - T.cy + 1) / 2};
  AlignerSeul(p.AlignementLibelle, W, H, T, b.ch, b.cv, t);
  AlignerSeul(p.AlignementGlyphe, W, H, G, b.gh, b.gv, g);
}

}  // namespace

TDispositionBouton CalculerDisposition(const ITextMeasurer& mesure, const TParametresDispositionBouton& p) {
  const TGeometrieBouton b = LireGeometrie(p);
  const TZoneLibelle z = MesurerLibelle(mesure, p, b);
  TPoint g, t;  // glyph and caption positions in the client area
  if (b.memeAlignement)
    PlacerEnBloc(p, b, z.T, g, t);
  else
    PlacerSepares(p, b, z.T, g, t);

  // 8. Into the client rectangle, pressed offset included; with different
  // alignments the caption's lines spread over the whole zone.
  const Integer ox = p.Client.Left + p.Decalage, oy = p.Client.Top + p.Decalage;
  TDispositionBouton r;
  r.Glyphe = {g.X + ox, g.Y + oy};
  r.Texte = Bounds(t.X + ox, t.Y + oy, z.T.cx, z.T.cy);
  if (!b.memeAlignement) {
    r.Texte.Left = z.Z.Left + ox;
    r.Texte.Right = z.Z.Right + ox;
  }
  return r;
}
