// Scrolling of the list: the window scroll bars run from 0 to 32767 whatever
// the number of rows, a list of one column scrolls across by pixels, and the
// wheel moves the top row one at a time.
#include <algorithm>

#include "ui/controls/VclListe.h"

namespace {

// Guards the recomputation of the bars: showing or hiding one resizes the
// client area, which asks for it again.
struct TDrapeau {
  explicit TDrapeau(bool& d) : d_(d) { d_ = true; }
  ~TDrapeau() { d_ = false; }
  bool& d_;
};

}  // namespace

void TOWKCustomList::MettreAJourBarres() {
  if (majBarres_) return;
  TDrapeau garde(majBarres_);
  const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  // Hidden first, then the ranges twice: the second time with the client
  // size the first pass left.
  ShowScrollBar(SB_BOTH, false);
  for (int passe = 0; passe < 2; ++passe) {
    TListCoord max = HautGaucheMax();
    TScrollInfo info;
    info.fMask = SIF_RANGE | SIF_POS;
    if (vertical) {
      info.nMax = max.Y > FixedRows() ? kPositionMaxDefilement : 0;
      info.nPos = PositionDefilement(TopRow(), FixedRows(), max.Y);
      SetScrollInfo(SB_VERT, info);
    }
    if (horizontal) {
      if (DefilementParPixels()) {
        info.nMax = std::max(0, LargeurColonne(0) - ClientWidth());
        info.nPos = Decalage();
      } else {
        info.nMax = max.X > FixedCols() ? kPositionMaxDefilement : 0;
        info.nPos = PositionDefilement(LeftCol(), FixedCols(), max.X);
      }
      SetScrollInfo(SB_HORZ, info);
    }
  }
  // A top-left beyond the new largest one comes back.
  TListCoord max = HautGaucheMax();
  TListCoord tl = TopLeft();
  if (tl.X > max.X || tl.Y > max.Y)
    DeplacerHautGauche({std::max(FixedCols(), std::min(tl.X, max.X)), std::max(FixedRows(), std::min(tl.Y, max.Y))});
  if (DefilementParPixels()) SetDecalage(std::clamp(Decalage(), 0, std::max(0, LargeurColonne(0) - ClientWidth())));
  else if (Decalage() != 0)
    modele_.SetDecalage(0);
}

void TOWKCustomList::MettreAJourPositionsBarres() {
  TListCoord max = HautGaucheMax();
  TScrollInfo info;
  info.fMask = SIF_POS;
  if (ScrollBarVisible(SB_VERT)) {
    info.nPos = PositionDefilement(TopRow(), FixedRows(), max.Y);
    SetScrollInfo(SB_VERT, info);
  }
  if (ScrollBarVisible(SB_HORZ)) {
    info.nPos = DefilementParPixels() ? Decalage() : PositionDefilement(LeftCol(), FixedCols(), max.X);
    SetScrollInfo(SB_HORZ, info);
  }
}

void TOWKCustomList::DeplacerHautGauche(TListCoord nouveau) {
  TListCoord ancien = TopLeft();
  if (nouveau == ancien) return;
  TopLeftChanging(ancien, nouveau);
  modele_.SetTopLeft(nouveau);
  // The original scrolled the window's pixels for small moves; here the
  // widget is repainted (only the rows now shown are drawn).
  Invalidate();
  MettreAJourPositionsBarres();
  TopLeftChanged();
}

void TOWKCustomList::Defiler(bool vertical, Integer code, Integer position) {
  if (EditionEnCours) return;
  if (!owkOptions_.Contains(AvecModification) && HandleAllocated() && CanFocus() && !Focused()) SetFocus();
  TListCoord max = HautGaucheMax();
  const Integer fixes = vertical ? FixedRows() : FixedCols();
  const Integer premiere = vertical ? TopRow() : LeftCol();
  const Integer maximum = std::max(fixes, vertical ? max.Y : max.X);
  const Integer page = std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
  Integer nouvelle;
  switch (code) {
    case SB_LINEUP: nouvelle = premiere - 1; break;
    case SB_LINEDOWN: nouvelle = premiere + 1; break;
    case SB_PAGEUP: nouvelle = premiere - page; break;
    case SB_PAGEDOWN: nouvelle = premiere + page; break;
    case SB_THUMBTRACK:
      if (!Options().Contains(goThumbTracking)) return;
      nouvelle = CelluleDePosition(position, fixes, maximum);
      break;
    case SB_THUMBPOSITION: nouvelle = CelluleDePosition(position, fixes, maximum); break;
    case SB_TOP: nouvelle = fixes; break;
    case SB_BOTTOM: nouvelle = maximum; break;
    default: return;
  }
  nouvelle = std::clamp(nouvelle, fixes, maximum);
  if (vertical)
    DefinirHautGauche(LeftCol(), nouvelle);
  else
    DefinirHautGauche(nouvelle, TopRow());
}

void TOWKCustomList::DefilerPixels(Integer code, Integer position) {
  if (EditionEnCours) return;
  const Integer maximum = std::max(0, LargeurColonne(0) - ClientWidth());
  canvas_.Font()->Assign(*Font());
  const Integer ligne = std::max(1, canvas_.TextWidth("0"));
  Integer d = Decalage();
  switch (code) {
    case SB_LINELEFT: d -= ligne; break;
    case SB_LINERIGHT: d += ligne; break;
    case SB_PAGELEFT: d -= ClientWidth(); break;
    case SB_PAGERIGHT: d += ClientWidth(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: d = position; break;
    case SB_LEFT: d = 0; break;
    case SB_RIGHT: d = maximum; break;
    default: return;
  }
  SetDecalage(std::clamp(d, 0, maximum));
}

void TOWKCustomList::SetDecalage(Integer d) {
  if (d == Decalage()) return;
  modele_.SetDecalage(d);
  if (SurDecalageHorizontal) SurDecalageHorizontal(this, d);
  Invalidate();
  MettreAJourPositionsBarres();
}
