// List views: painting, mouse and keyboard.
#include <algorithm>

#include "platform/qt/CheckLst.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/ListView.h"
#include "platform/qt/WinApi.h"

// Paints the list view and turns mouse, keyboard, wheel and scroll bar input into selection, check
// and scroll changes. Paint draws the visible rows clipped below the header, then grid lines, then
// the header itself. Clicks and navigation keys meet in SelectByUser, which applies the Shift and
// Ctrl rules, moves the focus and scrolls the item into view. Scroll bar and wheel input go
// through Scroll, which does the clamping. Program handlers may free the view, so input methods
// hold a reference and test it before going on.
void TCustomListView::PaintHeader(TCanvas* c) {
  Integer h = HeaderHeight();
  if (h == 0) return;
  std::vector<Integer> w = ShownWidths();
  Integer x = -scrollX_;
  for (Integer i = 0; i < Integer(w.size()); ++i) {
    TRect r{x, 0, x + w[std::size_t(i)], h};
    x = r.Right;
    if (r.Width() <= 0) continue;
    TRect f = r;
    Frame3D(c, f, clBtnHighlight, clBtnShadow, 1);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(f);
    TListColumn* col = columns_.Items(i);
    TRect t = f;
    InflateRect(t, -4, 0);
    Cardinal flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (col->Alignment() == taCenter) flags |= DT_CENTER;
    if (col->Alignment() == taRightJustify) flags |= DT_RIGHT;
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(clBtnText);
    c->DrawText(col->Caption(), t, flags);
  }
  // The rest of the header band.
  if (x < ClientWidth()) {
    // Covers what the columns leave free: widths of 100 and 50 in a client width of 250 leave 150
    // to 250.
    TRect r{x, 0, ClientWidth(), h};
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
  }
}

// Draws one row: check box or state picture, small picture, then a cell per column. The horizontal
// steps must match TListItem::DisplayRect, or clicks and the focus rectangle would miss what is
// drawn.
void TCustomListView::PaintItem(TCanvas* c, Integer index, const std::vector<Integer>& widths) {
  TListItem* item = items_.Item(index);
  TRect row = ItemRowRect(index);
  TCustomDrawState state;
  bool focusedView = Focused();
  if (item->Selected()) state.Include(cdsSelected);
  if (item == focused_) state.Include(cdsFocused);
  if (item->Checked()) state.Include(cdsChecked);
  if (!enabled_) state.Include(cdsDisabled);
  c->Font()->Assign(font_);
  c->Brush()->SetColor(color_);
  bool defaultDraw = true;
  if (OnCustomDrawItem) OnCustomDrawItem(this, item, state, defaultDraw);
  // A handler that clears defaultDraw takes over the whole row, focus rectangle included.
  if (!defaultDraw) return;
  // The look the program chose (font, brush) applies to the whole row.
  TColor textColor = c->Font()->Color(), back = c->Brush()->Color();
  // Without the focus a selection is hidden if HideSelection is set, and otherwise shown in the
  // button colours.
  bool showSel = item->Selected() && (focusedView || !HideSelection);
  TColor selBack = focusedView ? clHighlight : clBtnFace;
  TColor selText = focusedView ? clHighlightText : clBtnText;
  Integer x = row.Left;
  if (checkboxes_) {
    DrawCheckBox(c, {x, row.Top, x + 16, row.Bottom}, item->Checked() ? cbChecked : cbUnchecked, enabled_);
    x += 16;
  } else if (StateImages) {
    if (item->StateIndex() >= 0) StateImages->Draw(c, x, row.Top + (row.Height() - StateImages->Height()) / 2, item->StateIndex(), enabled_);
    // The space is taken even without a state picture, so that captions line up.
    x += 16;
  }
  if (SmallImages) {
    if (item->ImageIndex() >= 0)
      SmallImages->Draw(c, x + 1, row.Top + (row.Height() - SmallImages->Height()) / 2, item->ImageIndex(), enabled_);
    x += SmallImages->Width() + 2;
  }
  Integer ncols = viewStyle_ == vsReport ? std::max<Integer>(1, Integer(widths.size())) : 1;
  Integer colLeft = row.Left;
  for (Integer col = 0; col < ncols; ++col) {
    Integer cw = viewStyle_ == vsReport && !widths.empty() ? widths[std::size_t(col)] : row.Width();
    // The first cell starts after the pictures but still ends at its column's edge. With x = 34
    // and a width of 100 it is 34 to 100, and the next starts at 100.
    TRect cell{col == 0 ? x : colLeft, row.Top, colLeft + cw, row.Bottom};
    colLeft += cw;
    if (cell.Right <= cell.Left) continue;
    std::string text = col == 0 ? item->Caption()
                       : col - 1 < item->SubItems()->Count() ? item->SubItems()->Strings(col - 1)
                                                            : std::string();
    // Set again for each cell, because a selected cell or a sub-item handler may have changed the
    // colours for the one before.
    c->Font()->SetColor(textColor);
    c->Brush()->SetColor(back);
    if (col > 0 && OnCustomDrawSubItem) {
      bool draw = true;
      OnCustomDrawSubItem(this, item, col, state, draw);
      if (!draw) continue;
    }
    bool selectedCell = showSel && (col == 0 || RowSelect);
    if (selectedCell) {
      c->Brush()->SetColor(selBack);
      c->Font()->SetColor(selText);
    }
    TRect fill = cell;
    if (col == 0 && !RowSelect && selectedCell) {
      // Only the caption's own width is highlighted.
      TRect m{0, 0, 0, 0};
      c->DrawText(text, m, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
      // The 4 extra pixels are the 2-pixel text margin on both sides. A text 60 wide starting at
      // 34 is highlighted to 98, or to the cell's edge if that comes first.
      fill.Right = std::min(cell.Right, cell.Left + m.Width() + 4);
    }
    c->FillRect(fill);
    TRect t = cell;
    InflateRect(t, -2, 0);
    TListColumn* column = viewStyle_ == vsReport && col < columns_.Count() ? columns_.Items(col) : nullptr;
    Cardinal flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Alignment applies from the second column on; the first is drawn left-aligned whatever its
    // setting.
    if (column && col > 0 && column->Alignment() == taCenter) flags |= DT_CENTER;
    if (column && col > 0 && column->Alignment() == taRightJustify) flags |= DT_RIGHT;
    c->Brush()->SetStyle(bsClear);
    c->DrawText(text, t, flags);
  }
  if (item == focused_ && focusedView) {
    TRect f = item->DisplayRect(RowSelect ? drBounds : drLabel);
    c->DrawFocusRect(f);
  }
}

void TCustomListView::Paint() {
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  c->Brush()->SetColor(color_);
  c->FillRect(ClientRect());
  std::vector<Integer> widths = ShownWidths();
  Integer header = HeaderHeight();
  // One row more than VisibleRowCount, which leaves out a row cut off at the bottom.
  Integer first = topRow_, last = std::min(items_.Count(), topRow_ + VisibleRowCount() + 1);
  c->SaveDC();
  // Keeps rows and grid lines out of the header band. It has to be undone before PaintHeader,
  // which draws there.
  c->IntersectClipRect({0, header, ClientWidth(), ClientHeight()});
  for (Integer i = first; i < last; ++i) PaintItem(c, i, widths);
  if (gridLines_ && viewStyle_ == vsReport) {
    c->Pen()->SetColor(clBtnFace);
    Integer h = RowHeight();
    // Lines lie on the last pixel of each row and go on below the last item to the bottom. With a
    // header of 19 and rows of 17 they are at 35, 52 and so on.
    for (Integer y = header + h - 1; y < ClientHeight(); y += h) {
      c->MoveTo(0, y);
      c->LineTo(ClientWidth(), y);
    }
    Integer x = -scrollX_;
    for (Integer w : widths) {
      x += w;
      c->MoveTo(x - 1, header);
      c->LineTo(x - 1, ClientHeight());
    }
  }
  c->RestoreDC(-1);
  PaintHeader(c);
}

void TCustomListView::SelectByUser(Integer index, TShiftState shift) {
  if (index < 0 || index >= items_.Count()) return;
  TListItem* item = items_.Item(index);
  TComponentRef self = Ref();
  // With the anchor at 2 and a click on 5, rows 2 to 5 become selected and the others are cleared,
  // unless Ctrl is held too. The anchor stays, so the next Shift click measures from 2 again.
  // Without an anchor, Shift alone acts as a plain click.
  if (MultiSelect && shift.Contains(ssShift) && anchor_ >= 0) {
    Integer a = std::min(anchor_, index), b = std::max(anchor_, index);
    // Count and self are tested on every pass, since SetSelected runs program handlers.
    for (Integer i = 0; i < items_.Count() && self; ++i) {
      bool in = i >= a && i <= b;
      if (items_.Item(i)->Selected() != in && (in || !shift.Contains(ssCtrl))) items_.Item(i)->SetSelected(in);
    }
  } else if (MultiSelect && shift.Contains(ssCtrl)) {
    item->SetSelected(!item->Selected());
    anchor_ = index;
  } else {
    SetSelected(item);
    anchor_ = index;
  }
  if (!self) return;
  SetItemFocused(item);
  item->MakeVisible();
}

void TCustomListView::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  if (CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  // A press on the header reports the column for the left button and leaves the selection alone.
  if (y < HeaderHeight()) {
    Integer col = ColumnAt(x);
    if (b == mbLeft && col >= 0 && OnColumnClick) OnColumnClick(this, columns_.Items(col));
    if (self) TCustomControl::MouseDown(b, s, x, y);
    return;
  }
  TListItem* item = GetItemAt(x, y);
  if (item && b == mbLeft) {
    TRect row = item->DisplayRect(drBounds);
    // The check box toggles without selecting the item. A press marked ssDouble goes to selection
    // instead.
    if (checkboxes_ && x >= row.Left && x < row.Left + 16 && !s.Contains(ssDouble)) {
      item->SetChecked(!item->Checked());
    } else {
      SelectByUser(item->Index(), s);
    }
  } else if (item && b == mbRight && !item->Selected()) {
    SelectByUser(item->Index(), {});
  } else if (!item && b == mbLeft && !s.Contains(ssCtrl) && !s.Contains(ssShift)) {
    ClearSelection();
  }
  if (self) TCustomControl::MouseDown(b, s, x, y);
}

void TCustomListView::KeyDown(Word& key, TShiftState shift) {
  TComponentRef self = Ref();
  // The base class goes first and takes key by reference, so the switch sees whatever value it
  // leaves.
  TCustomControl::KeyDown(key, shift);
  if (!self || items_.Count() == 0) return;
  // Without a focused item cur is -1, and both Up and Down then lead to item 0.
  Integer cur = focused_ ? focused_->Index() : -1;
  // One row less than a page, so that a row stays in view for orientation; with 7 visible rows it
  // moves by 6.
  Integer page = std::max(1, VisibleRowCount() - 1);
  Integer next = cur;
  switch (key) {
    case VK_UP: next = std::max(0, cur - 1); break;
    case VK_DOWN: next = std::min(items_.Count() - 1, cur + 1); break;
    case VK_PRIOR: next = std::max(0, cur - page); break;
    case VK_NEXT: next = std::min(items_.Count() - 1, cur + page); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = items_.Count() - 1; break;
    case VK_SPACE:
      if (checkboxes_ && focused_) focused_->SetChecked(!focused_->Checked());
      return;
    default: return;
  }
  if (next < 0) next = 0;
  SelectByUser(next, shift);
  key = 0;
}

bool TCustomListView::DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, delta, mousePos)) return true;
  // Three rows per 120 of delta: 120 scrolls three rows up and -120 three down. The division is by
  // whole numbers, so a delta of 60 gives 0.
  Scroll(0, -delta / 120 * 3 * RowHeight());
  return true;
}

void TCustomListView::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_VSCROLL: {
      Integer rows = VisibleRowCount();
      Integer target = topRow_;
      switch (LoWord(Cardinal(m.WParam))) {
        case SB_LINEUP: --target; break;
        case SB_LINEDOWN: ++target; break;
        case SB_PAGEUP: target -= std::max(1, rows); break;
        case SB_PAGEDOWN: target += std::max(1, rows); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: target = static_cast<short>(HiWord(Cardinal(m.WParam))); break;
        case SB_TOP: target = 0; break;
        // Past the last valid top row on purpose, as is -1 after SB_LINEUP at the top; Scroll
        // clamps both.
        case SB_BOTTOM: target = items_.Count(); break;
        default: return;
      }
      Scroll(0, (target - topRow_) * RowHeight());
      return;
    }
    case WM_SIZE:
      TCustomControl::Dispatch(m);
      // A new height changes how many rows fit. With 20 items, growing from 8 to 12 visible rows
      // pulls a top row of 12 back to 8.
      UpdateScrollRange();
      Invalidate();
      return;
    case CM_FONTCHANGED:
    // The selection colours and the focus rectangle depend on the focus, so gaining or losing it
    // needs a repaint.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(m);
      Invalidate();
      return;
    default: TCustomControl::Dispatch(m); return;
  }
}
