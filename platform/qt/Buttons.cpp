/*
 * Places, paints and runs a windowless button that can act as a plain push button or stay down
 * within a group. Mouse handlers move state_ between up, pressed and held, and Paint turns that
 * state into a frame, a glyph frame and an offset. SetDown announces a newly held button through
 * the parent, and Dispatch in the other buttons of the group answers by releasing them. The layout
 * and glyph drawing are free functions that keep no state of their own.
 */
#include "platform/qt/Buttons.h"

#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

// Works in client-relative coordinates and adds the client's corner last. For a 100 x 25 client, a
// 16 x 16 glyph, a 40 x 13 text, blGlyphLeft, margin -1 and spacing 4, the glyph lands at (20, 5)
// and the text at (40, 6).
void CalcButtonLayout(const TRect& client, TSize glyph, TSize text, TButtonLayout layout, Integer margin,
                      Integer spacing, TPoint& glyphPos, TPoint& textPos) {
  TPoint size{client.Width(), client.Height()};
  bool across = layout == blGlyphLeft || layout == blGlyphRight;
  if (across) {
    glyphPos.Y = (size.Y - glyph.cy + 1) / 2;
    textPos.Y = (size.Y - text.cy + 1) / 2;
  } else {
    glyphPos.X = (size.X - glyph.cx + 1) / 2;
    textPos.X = (size.X - text.cx + 1) / 2;
  }
  // Without a text or a glyph there is nothing to space.
  if (text.cx == 0 || glyph.cx == 0) spacing = 0;
  // With both at -1 the free length is split in three: (100 - 56) / 3 = 14 before the glyph and 14
  // between glyph and text.
  if (margin == -1) {
    if (spacing == -1) {
      Integer total = across ? glyph.cx + text.cx : glyph.cy + text.cy;
      margin = ((across ? size.X : size.Y) - total) / 3;
      spacing = margin;
    } else {
      Integer total = across ? glyph.cx + spacing + text.cx : glyph.cy + spacing + text.cy;
      margin = ((across ? size.X : size.Y) - total + 1) / 2;
    }
  } else if (spacing == -1) {
    // With a fixed margin the text is centred in what the glyph leaves: margin 10 gives (74 - 40)
    // / 2 = 17 on each side of the text.
    Integer rest = across ? size.X - (margin + glyph.cx) : size.Y - (margin + glyph.cy);
    spacing = (rest - (across ? text.cx : text.cy)) / 2;
  }
  switch (layout) {
    case blGlyphLeft:
      glyphPos.X = margin;
      textPos.X = glyphPos.X + glyph.cx + spacing;
      break;
    case blGlyphRight:
      // The margin counts from the far edge here, so the glyph is placed first and the text
      // backwards from it.
      glyphPos.X = size.X - margin - glyph.cx;
      textPos.X = glyphPos.X - spacing - text.cx;
      break;
    case blGlyphTop:
      glyphPos.Y = margin;
      textPos.Y = glyphPos.Y + glyph.cy + spacing;
      break;
    case blGlyphBottom:
      glyphPos.Y = size.Y - margin - glyph.cy;
      textPos.Y = glyphPos.Y - spacing - text.cy;
      break;
  }
  glyphPos.X += client.Left;
  glyphPos.Y += client.Top;
  textPos.X += client.Left;
  textPos.Y += client.Top;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_ = {csCaptureMouse, csDoubleClicks};
  width_ = 23;
  height_ = 22;
  parentFont_ = true;
  glyph_.OnChange = [this](TObject*) { Invalidate(); };
}

void TSpeedButton::SetNumGlyphs(Integer n) {
  numGlyphs_ = std::clamp(n, 1, 4);
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  Invalidate();
}

void TSpeedButton::SetDown(bool v) {
  // A button without a group can't stay down, so the request becomes a release.
  if (GroupIndex == 0) v = false;
  if (v == down_) return;
  if (down_ && !AllowAllUp) return;  // a group keeps one button down
  down_ = v;
  if (v) {
    if (state_ == bsUp) Invalidate();
    state_ = bsExclusive;
  } else {
    state_ = bsUp;
    Repaint();
  }
  // Sent after down_ is set, because receivers read the sender's down_ before giving up their own.
  if (v && parent_) {
    TMessage m{CM_BUTTONPRESSED, WPARAM(GroupIndex), reinterpret_cast<LPARAM>(this), 0};
    parent_->Broadcast(m);
  }
}

void TSpeedButton::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TGraphicControl::MouseDown(b, s, x, y);
  if (b == mbLeft && enabled_) {
    // A held button keeps bsExclusive while clicked; dragging_ is set in both cases so that
    // MouseUp completes the click.
    if (!down_) {
      state_ = bsDown;
      Invalidate();
    }
    dragging_ = true;
  }
}

void TSpeedButton::MouseMove(TShiftState s, Integer x, Integer y) {
  TGraphicControl::MouseMove(s, x, y);
  if (!dragging_) return;
  TButtonState st = down_ ? bsExclusive : bsUp;
  if (x >= 0 && x < width_ && y >= 0 && y <= height_) st = down_ ? bsExclusive : bsDown;
  if (st != state_) {
    state_ = st;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // The inherited call may run code that destroys this button; the reference then tests false and
  // no member is touched.
  TComponentRef self = Ref();
  TGraphicControl::MouseUp(b, s, x, y);
  if (!self || !dragging_) return;
  dragging_ = false;
  bool doClick = x >= 0 && x < width_ && y >= 0 && y <= height_;
  if (GroupIndex == 0) {
    state_ = bsUp;
    // Drops the hot frame of a flat button until the next CM_MOUSEENTER sets the flag again.
    mouseInControl_ = false;
    Invalidate();
  } else if (doClick) {
    SetDown(!down_);
    // SetDown doesn't invalidate when the state was bsDown, so the held look is painted here.
    if (down_) Repaint();
  } else {
    if (down_) state_ = bsExclusive;
    Repaint();
  }
  // Click comes last, since its handler may destroy the button.
  if (doClick) Click();
}

void TSpeedButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_BUTTONPRESSED: {
      auto* sender = reinterpret_cast<TSpeedButton*>(m.LParam);
      if (Integer(m.WParam) == GroupIndex && sender != this && sender) {
        // Clears down_ directly, because SetDown would refuse to release the button when
        // AllowAllUp is false.
        if (sender->down_ && down_) {
          down_ = false;
          state_ = bsUp;
          Invalidate();
        }
        AllowAllUp = sender->AllowAllUp;
      }
      break;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(Word(m.WParam), GetText()) && enabled_ && visible_ && parent_ && parent_->Showing()) {
        Click();
        m.Result = 1;
      }
      break;
    case CM_MOUSEENTER:
      TGraphicControl::Dispatch(m);
      if (m.LParam == 0 && flat_ && !mouseInControl_ && enabled_) {
        mouseInControl_ = true;
        Repaint();
      }
      break;
    case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(m);
      // During a drag the hot flag is kept, and MouseUp settles it.
      if (m.LParam == 0 && flat_ && mouseInControl_ && !dragging_) {
        mouseInControl_ = false;
        Invalidate();
      }
      break;
    default: TGraphicControl::Dispatch(m); break;
  }
}

void TSpeedButton::Paint() {
  // The enabled flag is folded into state_ only here; a button enabled again finds its former look
  // from down_.
  if (!enabled_)
    state_ = bsDisabled;
  else if (state_ == bsDisabled)
    state_ = down_ && GroupIndex != 0 ? bsExclusive : bsUp;
  TCanvas* c = &canvas_;
  // Loaded on every paint, because drawing a disabled caption leaves the canvas font in another
  // colour.
  c->Font()->Assign(font_);
  TRect r{0, 0, width_, height_};
  bool pressed = state_ == bsDown || state_ == bsExclusive;
  if (!flat_) {
    // A push button's face: raised, or sunken when pressed.
    if (pressed) {
      // Frame3D shrinks r, so the second call draws inside the first: 23 x 22 leaves a face from
      // (2, 2) to (21, 20).
      Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
      Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    } else {
      Frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
      Frame3D(c, r, cl3DLight, clBtnShadow, 1);
    }
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
  } else {
    if (!Transparent) {
      c->Brush()->SetColor(color_);
      c->FillRect(r);
    }
    if (pressed || (mouseInControl_ && state_ != bsDisabled)) {
      // The frame works on a copy; r shrinks by one pixel below whether or not a frame shows, so
      // the glyph doesn't jump under the mouse.
      TRect e = r;
      if (pressed)
        Frame3D(c, e, clBtnShadow, clBtnHighlight, 1);
      else
        Frame3D(c, e, clBtnHighlight, clBtnShadow, 1);
    }
    InflateRect(r, -1, -1);
  }
  TPoint offset = pressed ? TPoint{1, 1} : TPoint{0, 0};
  if (state_ == bsExclusive && (!flat_ || !mouseInControl_)) {
    // A button held down by its group: the checked pattern.
    for (Integer y = r.Top; y < r.Bottom; ++y)
      for (Integer x = r.Left + ((y & 1) ? 1 : 0); x < r.Right; x += 2) c->SetPixel(x, y, ColorToRGB(clBtnHighlight));
  }
  // The glyph frame of the state, then the caption.
  Integer frame = 0;
  // Each state needs a strip long enough to hold its frame: with two glyphs only the disabled
  // state leaves frame 0.
  if (state_ == bsDisabled && numGlyphs_ > 1) frame = 1;
  if (state_ == bsDown && numGlyphs_ > 2) frame = 2;
  if (state_ == bsExclusive && numGlyphs_ > 3) frame = 3;
  DrawButtonGlyphAndCaption(c, r, glyph_, numGlyphs_, frame, GetText(), Layout, Margin, Spacing, offset,
                            state_ == bsDisabled);
}

void DrawButtonGlyphAndCaption(TCanvas* c, const TRect& r, TBitmap& glyph, Integer numGlyphs, Integer frame,
                               const std::string& caption, TButtonLayout layout, Integer margin, Integer spacing,
                               TPoint offset, bool disabled) {
  numGlyphs = std::max(1, numGlyphs);
  TSize gsize;
  if (!glyph.Empty()) gsize = {glyph.Width() / numGlyphs, glyph.Height()};
  TRect tr{0, 0, r.Width(), 0};
  if (!caption.empty()) c->DrawText(caption, tr, DT_CALCRECT | DT_SINGLELINE);
  TSize tsize{caption.empty() ? 0 : tr.Width(), caption.empty() ? 0 : tr.Height()};
  TPoint gp, tp;
  CalcButtonLayout(r, gsize, tsize, layout, margin, spacing, gp, tp);
  if (!glyph.Empty() && gsize.cx > 0) {
    frame = std::clamp(frame, 0, numGlyphs - 1);
    TBitmap piece;
    piece.SetSize(gsize.cx, gsize.cy);
    piece.Canvas()->CopyRect({0, 0, gsize.cx, gsize.cy}, glyph.Canvas(),
                             {frame * gsize.cx, 0, (frame + 1) * gsize.cx, gsize.cy});
    // The key colour comes from the whole strip, as the bottom-left pixel of a later frame may
    // differ.
    piece.SetTransparentColor(glyph.TransparentColor());
    piece.SetTransparent(true);
    c->Draw(gp.X + offset.X, gp.Y + offset.Y, &piece);
  }
  if (!caption.empty()) {
    TRect box = Bounds(tp.X + offset.X, tp.Y + offset.Y, tsize.cx, tsize.cy);
    // A clear brush also makes the text background transparent, so the caption doesn't paint a box
    // over the face.
    c->Brush()->SetStyle(bsClear);
    // The highlight copy goes down first, one pixel right and below, and the shadow-coloured text
    // covers it.
    if (disabled) {
      TRect b = box;
      OffsetRect(b, 1, 1);
      c->Font()->SetColor(clBtnHighlight);
      c->DrawText(caption, b, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      c->Font()->SetColor(clBtnShadow);
    }
    c->DrawText(caption, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}
