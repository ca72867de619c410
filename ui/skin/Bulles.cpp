/*
 * Chooses the window for each hint, then measures, places and paints it. SurAffichageBulle puts a
 * window class and a data record into the hint info, and the window takes that record as an
 * untyped pointer in ActivateHintData. CalcHintRect has to come first, since it fixes rayon_,
 * which Paint uses for the outline and the text margins. Activation raises RegionARefaire; the
 * next Paint cuts the window to shape and lowers it. The titled window replaces only the measuring
 * and the text drawing of its base.
 */
#include "ui/skin/Bulles.h"

#include <algorithm>
#include <thread>

#include "platform/qt/WinApi.h"

namespace {

// Static objects are made on the main thread, before anything else runs.
const std::thread::id kFilPrincipal = std::this_thread::get_id();

}  // namespace

// --- THintManager ------------------------------------------------------------------------------

THintManager::THintManager() : ClasseParDefaut(THintWindow::StaticClass()) {}

THintManager::~THintManager() = default;

// Valeur answers TObject's class when a table has no entry, so that class means "keep looking"
// here and cannot itself be chosen through a table. A null control skips the class table and can
// end at the default.
TClass THintManager::ClassePour(TControl* controle) const {
  TClass c = ClassesParObjet.Valeur(controle);
  if (c != TObject::StaticClass()) return c;
  if (controle) {
    c = ClassesParClasse.Valeur(controle->ClassType());
    if (c != TObject::StaticClass()) return c;
  }
  return ClasseParDefaut;
}

void THintManager::SurAffichageBulle(std::string& texte, bool&, THintInfo& info) {
  if (texte.empty()) return;
  // A class a screen gave the whole application while it is shown wins.
  if (!info.HintWindowClass || info.HintWindowClass == THintWindow::StaticClass())
    info.HintWindowClass = ClassePour(info.HintControl);
  // The data lives until the next hint; a plain window never reads it.
  donnees_ = std::make_unique<TQSHintData>(&Proprietes, info.HintControl);
  // The record points into this manager's Proprietes, so the manager must outlive the use of it.
  // The record of the hint before was freed just above.
  info.HintData = donnees_.get();
}

// --- TQSHint -----------------------------------------------------------------------------------

void TQSHint::ActivateHintData(TRect r, const std::string& hint, void* data) {
  THintWindow::ActivateHintData(r, hint, data);
  // The options are copied, so the window no longer needs the record for them once this returns.
  // With null data the options of the last activation stay.
  if (data) proprietes_ = *static_cast<TQSHintData*>(data)->Proprietes;
}

bool TQSHint::IsHintMsg(const TMessage& m) {
  // With the option on, the base class decides alone. With it off, the list below decides;
  // WM_MOUSEMOVE comes just before WM_LBUTTONDOWN and so is not in it.
  if (proprietes_.FermetureParClavier) return THintWindow::IsHintMsg(m);
  // Typing goes on under the hint: only commands, (de)activation, clicks,
  // the wheel and non-client moves hide it.
  return m.Msg == WM_COMMAND || m.Msg == CM_ACTIVATE || m.Msg == CM_DEACTIVATE || m.Msg == CM_APPKEYDOWN ||
         m.Msg == CM_APPSYSCOMMAND || (m.Msg >= WM_LBUTTONDOWN && m.Msg <= WM_MOUSEWHEEL) ||
         m.Msg == WM_NCMOUSEMOVE;
}

bool TQSHint::ShouldHideHint() {
  // The thread is tested first: on another thread the base test is not run and the answer is
  // false.
  return std::this_thread::get_id() == kFilPrincipal && THintWindow::ShouldHideHint();
}

void TQSHintSansAnimation::ActivateHint(TRect r, const std::string& hint) {
  bool anime = false;
  SystemParametersInfo(SPI_GETTOOLTIPANIMATION, 0, &anime, 0);
  // The setting belongs to the whole system, not to this window, so it is changed only if it was
  // on, and put back on both ways out, return and exception. The pointer argument carries the
  // value: null is off, non-null is on.
  if (anime) SystemParametersInfo(SPI_SETTOOLTIPANIMATION, 0, nullptr, 0);
  try {
    TQSHint::ActivateHint(r, hint);
  } catch (...) {
    if (anime) SystemParametersInfo(SPI_SETTOOLTIPANIMATION, 0, reinterpret_cast<void*>(1), 0);
    throw;
  }
  if (anime) SystemParametersInfo(SPI_SETTOOLTIPANIMATION, 0, reinterpret_cast<void*>(1), 0);
}

// --- balloons ----------------------------------------------------------------------------------

TPlacementBulle PlacerBulle(const TRect& controle, const TRect& bureau, TRect r) {
  const Integer X1 = controle.Left, Y1 = controle.Top, X2 = controle.Right, Y2 = controle.Bottom;
  const Integer w = r.Width(), h = r.Height();
  // Closes a vertical gap between hint and control. With the control's bottom at 120 and r.Top at
  // 140, r moves up 20 and touches it; a rectangle already level with the control is not moved.
  if (Y2 < r.Top)
    OffsetRect(r, 0, Y2 - r.Top);
  else if (r.Bottom < Y1)
    OffsetRect(r, 0, Y1 - r.Bottom);
  // Left and top are corrected last, so a balloon larger than the desktop keeps its top left
  // corner visible at this step and overflows at the right or bottom.
  if (r.Bottom > bureau.Bottom) OffsetRect(r, 0, bureau.Bottom - r.Bottom);
  if (r.Right > bureau.Right) OffsetRect(r, bureau.Right - r.Right, 0);
  if (r.Left < bureau.Left) OffsetRect(r, bureau.Left - r.Left, 0);
  if (r.Top < bureau.Top) OffsetRect(r, 0, bureau.Top - r.Top);
  bool droite = false, bas = false;
  if (r.Left < X1) {
    if (X2 < r.Right) {
      // The balloon spans the control on both sides, so its point would miss it; its right edge
      // goes to the control's middle. For a control from 400 to 440 and a balloon from 350 to 550,
      // the new span is 220 to 420.
      r.Right = (X1 + X2) / 2;
      r.Left = r.Right - w;
    }
    droite = true;  // the balloon lies to the left: its point on its right side
  }
  if (r.Top < Y1) {
    if (Y2 < r.Bottom) {
      r.Bottom = (Y1 + Y2) / 2;
      r.Top = r.Bottom - h;
    }
    bas = true;
  }
  return {r, (bas ? 2 : 0) + (droite ? 1 : 0)};
}

// A rounded body leaves a 10 pixel strip free on the two sides next to the point, and a triangle
// crosses it to the window's corner. For coin 0 and r = 8 the body starts at (10, 10) and the
// triangle is (10, 18), (0, 0), (18, 10): its base ends where the body's rounding does.
TRegionData RegionBulle(Integer W, Integer H, Integer r, Integer coin) {
  TRect rr;
  TPoint t[3];
  switch (coin) {
    case 1:
      rr = {0, 10, W - 9, H + 1};
      t[0] = {W - r - 10, 10}, t[1] = {W, 0}, t[2] = {W - 10, r + 10};
      break;
    case 2:
      rr = {10, 0, W + 1, H - 9};
      t[0] = {10, H - r - 10}, t[1] = {0, H}, t[2] = {r + 10, H - 10};
      break;
    case 3:
      rr = {0, 0, W - 9, H - 9};
      t[0] = {W - 10, H - r - 10}, t[1] = {W, H}, t[2] = {W - r - 10, H - 10};
      break;
    default:
      rr = {10, 10, W + 1, H + 1};
      t[0] = {10, r + 10}, t[1] = {0, 0}, t[2] = {r + 10, 10};
      break;
  }
  return TRegionData::FromRoundRect(rr, 2 * r, 2 * r).United(TRegionData::FromPolygon(t, 3, ALTERNATE));
}

void TQSHintBulle::CreateParams(TCreateParams& p) {
  TQSHintSansAnimation::CreateParams(p);
  p.Style = WS_POPUP;  // no border: the outline is the region's
}

TRect TQSHintBulle::CalcHintRect(Integer, const std::string& hint, void* data) {
  TRect r = TQSHintSansAnimation::CalcHintRect(200, hint, data);
  // The radius never exceeds half the text's size. A text of 120 x 17 gives min(60, 8, 8) = 8, and
  // the window becomes 146 x 27; Paint takes the same margins off again.
  rayon_ = std::min({r.Width() / 2, r.Height() / 2, 8});
  r.Right += 2 * rayon_ + 10;
  r.Bottom += 10;
  return r;
}

void TQSHintBulle::Placer(TControl* controle, TRect& r) {
  // Without a control, r and the corner of the last placement stay as they are.
  if (!controle) return;
  TPoint a = controle->ClientToScreen({0, 0});
  TPoint b = controle->ClientToScreen({controle->ClientWidth(), controle->ClientHeight()});
  TPlacementBulle p = PlacerBulle({a.X, a.Y, b.X, b.Y}, Screen->DesktopRect(), r);
  r = p.Rect;
  coin_ = p.Coin;
}

void TQSHintBulle::ActivateHintData(TRect r, const std::string& hint, void* data) {
  // Placing comes before the base call, which must receive the moved rectangle; it also sets coin_
  // for the painting.
  if (data) Placer(static_cast<TQSHintData*>(data)->Controle, r);
  TQSHintSansAnimation::ActivateHintData(r, hint, data);
  RegionARefaire = true;
  Invalidate();
}

void TQSHintBulle::Paint() {
  // The region is built here from the window's actual size, and the flag limits SetWindowRgn,
  // which asks for a redraw, to one call per activation.
  if (RegionARefaire) {
    SetWindowRgn(Handle(), CreateRegionFrom(RegionBulle(width_, height_, rayon_, coin_)), true);
    RegionARefaire = false;
  }
  TRegionData region = RegionBulle(width_, height_, rayon_, coin_);
  canvas_.FillRegion(region, color_);
  canvas_.FrameRegion(region, clBlack, 1, 1);
  TRect r = ClientRect();
  // These tests must match the strips RegionBulle leaves free: right for 1 and 3, bottom for 2 and
  // 3. Otherwise the text would run into the point.
  if (coin_ == 1 || coin_ == 3)
    r.Right -= 10;
  else
    r.Left += 10;
  if (coin_ >= 2)
    r.Bottom -= 10;
  else
    r.Top += 10;
  InflateRect(r, -rayon_, -1);
  canvas_.Font()->Assign(font_);
  // A clear brush keeps the text's background from painting over the fill.
  canvas_.Brush()->SetStyle(bsClear);
  canvas_.DrawText(GetText(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

// --- rounded hints -----------------------------------------------------------------------------

void TQSHintArrondi::CreateParams(TCreateParams& p) {
  TQSHintSansAnimation::CreateParams(p);
  p.Style = WS_POPUP;
}

TRect TQSHintArrondi::CalcHintRect(Integer maxWidth, const std::string& hint, void* data) {
  TRect r = TQSHintSansAnimation::CalcHintRect(maxWidth, hint, data);
  rayon_ = std::min({r.Width() / 2, r.Height() / 2, 8});
  r.Right += 2 * rayon_;
  return r;
}

void TQSHintArrondi::ActivateHintData(TRect r, const std::string& hint, void* data) {
  TQSHintSansAnimation::ActivateHintData(r, hint, data);
  RegionARefaire = true;
  Invalidate();
}

void TQSHintArrondi::Paint() {
  TRect c = ClientRect();
  // The same region cuts the window and paints it, so frame and window edge agree.
  TRegionData region = TRegionData::FromRoundRect({c.Left, c.Top, c.Right + 1, c.Bottom + 1}, 2 * rayon_, 2 * rayon_);
  if (RegionARefaire) {
    SetWindowRgn(Handle(), CreateRegionFrom(region), true);
    RegionARefaire = false;
  }
  canvas_.FillRegion(region, color_);
  canvas_.FrameRegion(region, clBlack, 1, 1);
  TRect r = c;
  InflateRect(r, -rayon_, -1);
  r.Top += 1;
  canvas_.Font()->Assign(font_);
  canvas_.Brush()->SetStyle(bsClear);
  DessinerTexte(r);
}

void TQSHintArrondi::DessinerTexte(TRect r) {
  canvas_.DrawText(GetText(), r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void TQSHintArrondiBlanc::Paint() {
  // Set at each painting, before the base fills with color_, so a colour given from outside does
  // not show.
  color_ = clWhite;
  brush_.SetColor(clWhite);
  TQSHintArrondi::Paint();
}

namespace {

// The title (up to the first CR LF, or all) and what follows the pair.
bool CouperTitre(const std::string& texte, std::string& titre, std::string& reste) {
  std::size_t k = texte.find("\r\n");
  // Without a CR LF, k is npos and substr takes the whole text as title. A text ending in the pair
  // returns true with an empty rest.
  titre = texte.substr(0, k);
  reste = k == std::string::npos ? std::string() : texte.substr(k + 2);
  return k != std::string::npos;
}

}  // namespace

TRect TQSHintArrondiBlancAvecTitre::CalcHintRect(Integer maxWidth, const std::string& hint, void* data) {
  std::string titre, reste;
  bool saut = CouperTitre(hint, titre, reste);
  TFont normale;
  normale.Assign(font_);
  // A text without a break is all title, so the base must measure it in bold; font_ gets its own
  // style back at the end.
  if (!saut) font_.SetStyle(font_.Style() + TFontStyles{fsBold});
  TRect r = TQSHintArrondi::CalcHintRect(maxWidth, hint, data);
  TCanvas c;
  c.Font()->Assign(normale);
  c.Font()->SetStyle(normale.Style() + TFontStyles{fsBold});
  TRect mt{0, 0, maxWidth, 0};
  c.DrawText(titre, mt, DT_CALCRECT | DT_WORDBREAK);
  if (saut) {
    c.Font()->Assign(normale);
    TRect mr{0, 0, maxWidth, 0};
    c.DrawText(reste, mr, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // The base measured the title in the regular font, too narrow for bold. When the title is the
    // wider part, as with 120 against 80, the window gets 50 more.
    if (mr.Width() < mt.Width()) r.Right += 50;
  }
  font_.Assign(normale);
  return r;
}

void TQSHintArrondiBlancAvecTitre::DessinerTexte(TRect r) {
  std::string titre, reste;
  bool saut = CouperTitre(GetText(), titre, reste);
  // Bold is taken out first, so the rest is drawn regular even when the hint font is bold.
  TFontStyles normal = canvas_.Font()->Style() - TFontStyles{fsBold};
  canvas_.Font()->SetStyle(normal + TFontStyles{fsBold});
  canvas_.DrawText(titre, r, DT_WORDBREAK);
  if (saut) {
    r.Top += canvas_.TextHeight(titre);
    canvas_.Font()->SetStyle(normal);
    canvas_.DrawText(reste, r, DT_WORDBREAK | DT_NOPREFIX);
  }
}
