// The skin module: skin data, elements, and the skinned control base.
#include "platform/qt/Skin.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

// --- elements ----------------------------------------------------------------------------------

TRect TbsDataSkinControl::StateRect(Integer state) const {
  // An unknown state number also gets SkinRect, so an element that sets SkinRect alone serves all
  // states.
  const TRect* r = state == 1 ? &ActiveSkinRect : state == 2 ? &DownSkinRect : state == 3 ? &DisabledSkinRect : &SkinRect;
  return IsRectEmpty(*r) ? SkinRect : *r;
}

// --- skin data ---------------------------------------------------------------------------------

TbsSkinData::TbsSkinData(TComponent* owner) : TComponent(owner) {}

TbsSkinData::~TbsSkinData() { clients_.clear(); }

bool TbsSkinData::LoadFromFile(const std::string&) { return false; }

// The names go together with the pictures because they share indexes. Changed comes last: each
// control then looks its name up in the empty list, gets -1 and falls back to its default look.
void TbsSkinData::ClearAll() {
  pictures_.clear();
  pictureNames_.Clear();
  elements_.clear();
  Changed();
}

// The bitmap stays owned by the skin data, and the pointer is good until ClearAll or destruction.
// A bad index throws, so the painting code checks PictureCount first.
TBitmap* TbsSkinData::Pictures(Integer i) const {
  if (i < 0 || i >= PictureCount()) throw EListError(Format(LoadResString(SListIndexError), {i}));
  return pictures_[std::size_t(i)].get();
}

// Both lists must grow together, as IndexOfPicture uses a name's place as the picture's index.
// Controls are not told of the addition; call Changed when the skin is complete.
Integer TbsSkinData::AddPicture(TBitmap* picture, const std::string& name) {
  pictures_.emplace_back(picture);
  pictureNames_.Add(name);
  return PictureCount() - 1;
}

Integer TbsSkinData::IndexOfPicture(const std::string& name) const {
  for (Integer i = 0; i < pictureNames_.Count(); ++i)
    if (CompareText(pictureNames_.Strings(i), name) == 0) return i;
  return -1;
}

// An empty name never matches, even an element whose IDName is empty. Among duplicates the first
// one added wins.
Integer TbsSkinData::GetIndex(const std::string& idName) const {
  if (idName.empty()) return -1;
  for (std::size_t i = 0; i < elements_.size(); ++i)
    if (CompareText(elements_[i]->IDName, idName) == 0) return Integer(i);
  return -1;
}

TbsDataSkinControl* TbsSkinData::Elements(Integer i) const {
  if (i < 0 || i >= ElementCount()) throw EListError(Format(LoadResString(SListIndexError), {i}));
  return elements_[std::size_t(i)].get();
}

// Owned from here on. As with AddPicture, linked controls notice the element only after Changed or
// their own next refresh.
Integer TbsSkinData::AddElement(TbsDataSkinControl* element) {
  elements_.emplace_back(element);
  return ElementCount() - 1;
}

void TbsSkinData::Changed() {
  // A copy: a control may let go of the data while it reads it again.
  auto clients = clients_;
  // A control freed by an earlier callback is still in the copy; its Ref then tests false and its
  // callback is not run. OnChange follows the loop, so its handler finds the controls already
  // re-read.
  for (const Client& c : clients)
    if (c.Ref) c.Changed();
  if (OnChange) OnChange(this);
}

// --- the link ----------------------------------------------------------------------------------

TbsSkinLink::~TbsSkinLink() { Forget(SkinData()); }

void TbsSkinLink::Forget(TComponent* data) {
  // Any component other than the linked data is ignored, null included, which also makes a second
  // call harmless.
  if (!data || data != SkinData()) return;
  auto& cs = SkinData()->clients_;
  // This must come before data_ is reset, because SkinData() reads the data through it. The final
  // Refresh then finds no data and sets the index to -1.
  cs.erase(std::remove_if(cs.begin(), cs.end(), [this](const TbsSkinData::Client& c) { return c.Control == control_; }),
           cs.end());
  data_ = TComponentRef();
  Refresh();
}

// Setting the same data again returns early, so a control is not registered twice. The old data is
// left first, then data_ is set before Refresh searches it for the name.
void TbsSkinLink::SetSkinData(TbsSkinData* data) {
  if (data == SkinData()) return;
  Forget(SkinData());
  data_ = data ? data->Ref() : TComponentRef();
  if (data) {
    control_->FreeNotification(data);
    data->clients_.push_back({control_->Ref(), control_, changed_});
  }
  Refresh();
}

// Updates the index alone; the controls' own SetSkinDataName follows up with ChangeSkinData to
// repaint.
void TbsSkinLink::SetSkinDataName(const std::string& name) {
  name_ = name;
  Refresh();
}

// Compares index numbers, not elements: a different element at the same place answers false.
// ChangeSkinData therefore repaints whatever the answer is.
bool TbsSkinLink::Refresh() {
  Integer old = index_;
  TbsSkinData* d = SkinData();
  index_ = d ? d->GetIndex(name_) : -1;
  return old != index_;
}

TbsDataSkinControl* TbsSkinLink::Element() const {
  TbsSkinData* d = SkinData();
  // index_ is a cached number and can outlast the elements, for instance between ClearAll emptying
  // the list and this link refreshing. The range test answers nullptr there, where Elements would
  // throw.
  return d && index_ >= 0 && index_ < d->ElementCount() ? d->Elements(index_) : nullptr;
}

void TbsSkinLink::FontInUse(TFont& f) const {
  // The default font goes in first, so whatever the element does not describe keeps its default
  // value.
  f.Assign(DefaultFont);
  TbsDataSkinControl* e = Element();
  if (!e || !UseSkinFont) return;
  f.SetName(e->FontName);
  f.SetHeight(e->FontHeight);
  f.SetStyle(e->FontStyle);
  f.SetColor(e->FontColor);
}

// --- the skinned control base ----------------------------------------------------------------------

TbsSkinCustomControl::TbsSkinCustomControl(TComponent* owner) : TCustomControl(owner) {
  link_.DefaultFont.SetName("Arial");
  link_.DefaultFont.SetHeight(-11);
}

void TbsSkinCustomControl::SetSkinData(TbsSkinData* data) {
  if (data == SkinData()) return;
  link_.SetSkinData(data);
  ChangeSkinData();
}

void TbsSkinCustomControl::SetSkinDataName(const std::string& name) {
  link_.SetSkinDataName(name);
  ChangeSkinData();
}

void TbsSkinCustomControl::SetUseSkinFont(bool v) {
  link_.UseSkinFont = v;
  // No new lookup is needed, because FontInUse reads the flag on each call.
  Invalidate();
}

// The common path for a changed skin, a new data or name, and data being freed. The index is
// refreshed first because GetSkinData relies on a found element. The region and the repaint also
// run at -1, so that the former skin's look does not linger.
void TbsSkinCustomControl::ChangeSkinData() {
  link_.Refresh();
  if (link_.Index() >= 0) GetSkinData();
  SetControlRegion();
  Invalidate();
}

void TbsSkinCustomControl::Notification(TComponent* c, TOperation op) {
  TCustomControl::Notification(c, op);
  if (op == opRemove && c == SkinData()) {
    // Forget comes before ChangeSkinData, whose Refresh would otherwise search the data being
    // freed. A control that is itself being destroyed skips the virtual calls and the repaint.
    link_.Forget(c);
    if (!Destroying()) ChangeSkinData();
  }
}

void TbsSkinCustomControl::CreateControlDefaultImage(TBitmap* b) {
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(color_);
  c->FillRect({0, 0, b->Width(), b->Height()});
}

void TbsSkinCustomControl::CreateControlSkinImage(TBitmap* b) {
  TbsDataSkinControl* e = link_.Element();
  TbsSkinData* d = SkinData();
  // Covers an element that names no picture (PictureIndex is -1 by default) or one beyond the
  // list, for which Pictures would throw.
  if (!e || !d || e->PictureIndex < 0 || e->PictureIndex >= d->PictureCount()) {
    CreateControlDefaultImage(b);
    return;
  }
  // The new bitmap needs a background: transparent pixels and the area a fixed-size picture does
  // not reach are left undrawn by DrawSkinPicture.
  b->Canvas()->Brush()->SetColor(color_);
  b->Canvas()->FillRect({0, 0, b->Width(), b->Height()});
  DrawSkinPicture(b->Canvas(), {0, 0, b->Width(), b->Height()}, d->Pictures(e->PictureIndex),
                  e->StateRect(SkinState()), *e);
}

void TbsSkinCustomControl::Paint() {
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  // At least 1 by 1, so a control of zero size still gets a usable bitmap.
  b.SetSize(std::max(1, width_), std::max(1, height_));
  if (FIndex() < 0)
    CreateControlDefaultImage(&b);
  else
    CreateControlSkinImage(&b);
  canvas_.Draw(0, 0, &b);
}

// --- the skinned graphic control base -------------------------------------------------------------

TbsSkinGraphicControl::TbsSkinGraphicControl(TComponent* owner) : TGraphicControl(owner) {
  link_.DefaultFont.SetName("Arial");
  link_.DefaultFont.SetHeight(-11);
}

void TbsSkinGraphicControl::SetSkinData(TbsSkinData* data) {
  if (data == SkinData()) return;
  link_.SetSkinData(data);
  ChangeSkinData();
}

void TbsSkinGraphicControl::SetSkinDataName(const std::string& name) {
  link_.SetSkinDataName(name);
  ChangeSkinData();
}

void TbsSkinGraphicControl::SetUseSkinFont(bool v) {
  link_.UseSkinFont = v;
  Invalidate();
}

// As for the window control, but without a region step, as there is no window to shape.
void TbsSkinGraphicControl::ChangeSkinData() {
  link_.Refresh();
  if (link_.Index() >= 0) GetSkinData();
  Invalidate();
}

void TbsSkinGraphicControl::Notification(TComponent* c, TOperation op) {
  TGraphicControl::Notification(c, op);
  if (op == opRemove && c == SkinData()) {
    link_.Forget(c);
    if (!Destroying()) ChangeSkinData();
  }
}

void TbsSkinGraphicControl::CreateControlSkinImage(TBitmap* b) {
  TbsDataSkinControl* e = link_.Element();
  TbsSkinData* d = SkinData();
  if (!e || !d || e->PictureIndex < 0 || e->PictureIndex >= d->PictureCount()) {
    CreateControlDefaultImage(b);
    return;
  }
  // No background fill here: what the bitmap already holds stays visible through the transparent
  // pixels.
  DrawSkinPicture(b->Canvas(), {0, 0, b->Width(), b->Height()}, d->Pictures(e->PictureIndex),
                  e->StateRect(SkinState()), *e);
}

void TbsSkinGraphicControl::Paint() {
  // Windowless: what lies beneath shows where the picture is transparent.
  if (FIndex() < 0) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(std::max(1, width_), std::max(1, height_));
    // The default image starts from what is already on the canvas. The base version draws nothing,
    // so the same pixels simply go back; a descendant may cover just a part.
    b.Canvas()->CopyRect({0, 0, b.Width(), b.Height()}, &canvas_, {0, 0, b.Width(), b.Height()});
    CreateControlDefaultImage(&b);
    canvas_.Draw(0, 0, &b);
    return;
  }
  TbsDataSkinControl* e = link_.Element();
  TbsSkinData* d = SkinData();
  if (e && d && e->PictureIndex >= 0 && e->PictureIndex < d->PictureCount())
    DrawSkinPicture(&canvas_, {0, 0, width_, height_}, d->Pictures(e->PictureIndex), e->StateRect(SkinState()), *e);
}

// --- drawing a skin picture ---------------------------------------------------------------------

void DrawSkinPicture(TCanvas* c, const TRect& dest, TBitmap* picture, const TRect& src,
                     const TbsDataSkinControl& e) {
  // The empty source test also protects the tiling loops, which advance by the source's width and
  // height and would not end with zero.
  if (!picture || picture->Empty() || IsRectEmpty(src) || IsRectEmpty(dest)) return;
  // Copies the part into its own bitmap, so the transparent colour is set there and not on the
  // shared picture. Empty parts are skipped, which lets the nine-part grid have zero margins.
  auto piece = [&](const TRect& from, const TRect& to) {
    if (IsRectEmpty(from) || IsRectEmpty(to)) return;
    TBitmap p;
    p.SetSize(from.Width(), from.Height());
    p.Canvas()->CopyRect({0, 0, from.Width(), from.Height()}, picture->Canvas(), from);
    p.SetTransparentColor(e.TransparentColor);
    p.SetTransparent(true);
    c->StretchDraw(to, &p);
  };
  switch (e.ResizeMode) {
    case 0: {
      // As it is, from the top-left corner, cut to the destination.
      Integer w = std::min(src.Width(), dest.Width()), h = std::min(src.Height(), dest.Height());
      // A 20 by 20 source in a 50 by 12 destination draws 20 by 12 and leaves the rest untouched.
      piece({src.Left, src.Top, src.Left + w, src.Top + h}, Bounds(dest.Left, dest.Top, w, h));
      break;
    }
    case 2: {
      for (Integer y = dest.Top; y < dest.Bottom; y += src.Height())
        for (Integer x = dest.Left; x < dest.Right; x += src.Width()) {
          // The last tile is cut, not squeezed: 50 pixels with a 20 wide source take tiles of 20,
          // 20 and 10.
          Integer w = std::min(src.Width(), dest.Right - x), h = std::min(src.Height(), dest.Bottom - y);
          piece({src.Left, src.Top, src.Left + w, src.Top + h}, Bounds(x, y, w, h));
        }
      break;
    }
    default: {
      // Nine parts: the corners as they are, the sides and the middle
      // stretched (mode 3 keeps the height: only the columns stretch).
      Integer l = std::clamp(e.LTPoint.X, 0, src.Width()), t = std::clamp(e.LTPoint.Y, 0, src.Height());
      // The right and bottom margins get only what the left and top ones leave, so the source
      // parts cannot overlap. Width 20 with margins 15 and 10 gives l = 15, r = 5.
      Integer r = std::clamp(e.RBPoint.X, 0, src.Width() - l), b = std::clamp(e.RBPoint.Y, 0, src.Height() - t);
      if (e.ResizeMode == 3) t = b = 0;
      Integer sx[4] = {src.Left, src.Left + l, src.Right - r, src.Right};
      Integer sy[4] = {src.Top, src.Top + t, src.Bottom - b, src.Bottom};
      Integer dx[4] = {dest.Left, dest.Left + l, dest.Right - r, dest.Right};
      Integer dy[4] = {dest.Top, dest.Top + t, dest.Bottom - b, dest.Bottom};
      // The first and last rows are empty, so one row is drawn. It maps the full source height
      // onto the full destination height.
      if (e.ResizeMode == 3) {
        sy[1] = sy[0];
        sy[2] = sy[3];
        dy[1] = dy[0];
        dy[2] = dy[3];
      }
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) piece({sx[i], sy[j], sx[i + 1], sy[j + 1]}, {dx[i], dy[j], dx[i + 1], dy[j + 1]});
      break;
    }
  }
}
