/*
 * Draws the tabs of a page control and a tab control in skin colours, scrolls them with two arrows
 * when they do not fit, and adds a sheet and a fold-away page control. TOngletsSkin holds the
 * shared state (colours, hovered tab, first visible tab, arrow panel), and the two controls
 * forward their paint, resize and mouse events to it. Skin data arrives through a callback to
 * InitialiserCouleurs, which sets the colours, then RelireSkin sets font and tab height and has
 * the arrows rebuilt. Painting and hit tests both go through RectangleOnglet, so what is drawn and
 * what is clicked stay aligned while the tabs are scrolled.
 */
#include "ui/skin/QSbsSkinTabs.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/Skin.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/OngletsGeometrie.h"
#include "ui/skin/SkinData.h"

namespace {
constexpr Integer LargeurFleche = 16;
// Two arrows plus one pixel on each side: 2 * 16 + 2 = 34. CreerFleches places its buttons at 1
// and 17 to match.
constexpr Integer LargeurFleches = 2 * LargeurFleche + 2;

// One arrow of the tabs: a small framed button with a triangle.
class TFlecheOnglets : public TGraphicControl {
 public:
  TFlecheOnglets(TComponent* owner, Integer sens, TOngletsSkin* p) : TGraphicControl(owner), sens_(sens), page_(p) {}

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(page_->CouleurOnglet);
    c->Pen()->SetColor(page_->CouleurSelection);
    c->Rectangle(0, 0, Width(), Height());
    c->Brush()->SetColor(page_->CouleurSelection);
    // The triangle is centred and its tip lies 3 pixels from the centre, on the side given by the
    // sign of sens_. At width 16 the left arrow has its tip at x = 5 and its base at x = 10.
    const Integer cx = Width() / 2, cy = Height() / 2;
    if (sens_ < 0)
      c->Polygon({{cx - 3, cy}, {cx + 2, cy - 5}, {cx + 2, cy + 5}});
    else
      c->Polygon({{cx + 3, cy}, {cx - 2, cy - 5}, {cx - 2, cy + 5}});
  }

 private:
  Integer sens_;
  TOngletsSkin* page_;
};

// The picture of a tab on end: turned a quarter counter-clockwise (tabs on
// the left, read upwards) or clockwise (on the right).
std::unique_ptr<TBitmap> Tourner(TBitmap* source, bool versLaGauche) {
  const Integer w = source->Width(), h = source->Height();
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(h, w);
  // The source is converted in place, because the copy below reads and writes exactly three bytes
  // per pixel.
  source->SetPixelFormat(pf24bit);
  for (Integer y = 0; y < h; ++y) {
    const Byte* ligne = static_cast<const Byte*>(source->ScanLine(y));
    for (Integer x = 0; x < w; ++x) {
      // For a 60 x 20 source turned to the left, pixel (0, 0) lands at (0, 59), the bottom left,
      // so the caption starts at the bottom. Turned to the right it lands at (19, 0), the top
      // right, and the caption reads downwards.
      const Integer nx = versLaGauche ? y : h - 1 - y;
      const Integer ny = versLaGauche ? w - 1 - x : x;
      Byte* cible = static_cast<Byte*>(b->ScanLine(ny)) + 3 * nx;
      for (Integer k = 0; k < 3; ++k) cible[k] = ligne[3 * x + k];
    }
  }
  return b;
}

bool SurChant(TTabPosition p) { return p == tpLeft || p == tpRight; }

// The element's colours when the skin holds none.
const TbsDataSkinControl& ElementParDefaut() {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid. Only the selected and focused font colours are changed, to white.
  static TbsDataSkinControl* e = [] {
    auto* d = new TbsDataSkinControl;
    d->SelectedFontColor = d->FocusedFontColor = clWhite;
    return d;
  }();
  return *e;
}
}  // namespace

// Returns how many tabs do not fit, 0 when no arrows are needed. Widths {100, 100, 100} in 250
// total 302 with the 2 pixel start, so arrows of 34 leave 216: two tabs end at 202, the third
// would end at 302, and the result is 1. If even the first tab is too wide, the result is the
// number of tabs.
Integer OngletsMasques(const std::vector<Integer>& largeurs, Integer disponible, Integer largeurFleches) {
  Integer total = 2;
  for (Integer l : largeurs) total += l;
  if (total <= disponible) return 0;
  // With arrows: the tabs from the right edge less the arrows.
  Integer x = 2, visibles = 0;
  for (Integer l : largeurs) {
    if (x + l > disponible - largeurFleches) break;
    x += l;
    ++visibles;
  }
  return Integer(largeurs.size()) - visibles;
}

Integer LargeurBordureFeuille(Integer demandee, Integer largeurBordure, Integer rayon) {
  // Keeps the sheet's content off the rounded corners. A border of 2 with a radius of 10 gives at
  // least 2 + 3 = 5, so a request for 3 becomes 5 and a request for 8 stays 8.
  const Integer minimum = largeurBordure + Integer(std::lround(0.3 * rayon));
  return std::max(demandee, minimum);
}

// --- what both controls share -------------------------------------------------------------------

TOngletsSkin::TOngletsSkin(TCustomTabControl* controle, std::function<void(TQSbsSkinData*)> surSkin)
    : controle_(controle) {
  skin_ = std::make_unique<TQSCustomSkinnable>(controle, std::move(surSkin));
  arrondi_ = std::make_unique<TQSCustomArrondi>(controle);
  arrondi_->SetRayonCourbure(QSRayonCourbure);
  arrondi_->SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(2);
  arrondi_->SetARecalculer(true);
  controle->HotTrack = true;
  // The control's font before any skin touches it; RelireSkin goes back to it when there is no
  // element or the skin font is off.
  DefaultFont.Assign(*controle->Font());
}

TOngletsSkin::~TOngletsSkin() {
  // The skin holder goes first, while arrondi_, which its callback reaches through
  // InitialiserCouleurs, still exists.
  skin_.reset();
  arrondi_.reset();
}

Integer TOngletsSkin::LongueurOnglet(Integer i) const {
  // A fixed TabWidth overrides all measuring.
  if (controle_->TabWidth > 0) return controle_->TabWidth;
  TCanvas c;
  c.Font()->Assign(*controle_->Font());
  TbsDataSkinControl* e = Element();
  if (UseSkinFont) {
    c.Font()->SetName(e ? e->FontName : "Arial");
    c.Font()->SetHeight(e ? e->FontHeight : -12);
    c.Font()->SetStyle(e ? e->FontStyle : TFontStyles{});
  }
  // Measured in bold even for a plain tab, because DessinerOnglet turns selected and hovered
  // captions bold; a plain measure would let them outgrow their tab.
  TFontStyles gras = c.Font()->Style();
  gras.Include(fsBold);
  c.Font()->SetStyle(gras);
  // The prefix mark is stripped since it takes no room on screen. The half radius added here is
  // the part DessinerOnglet takes off the caption's rectangle. With a radius of 10, a caption 40
  // wide gives 40 + 12 + 5 = 57.
  Integer w = c.TextWidth(StripPrefix(controle_->TabCaption(i))) + 12 + QSRayonCourbure / 2;
  if (controle_->Images && ImageOnglet(i) >= 0) w += controle_->Images->Width() + 3;
  return w;
}

// Looked up by name at each call, so it follows a change of skin data. Null without data or when
// the data has no such element, and callers must test for it.
TbsDataSkinControl* TOngletsSkin::Element() const {
  TQSbsSkinData* d = skin_ ? skin_->GetQSSkinData() : nullptr;
  if (!d) return nullptr;
  const Integer i = d->GetIndex(NomElement);
  return i >= 0 ? d->Elements(i) : nullptr;
}

void TOngletsSkin::InitialiserCouleurs(TQSbsSkinData* donnees, bool avecInactives) {
  // Null data leaves the present colours, font and tab height as they are.
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  CouleurFond = jeu.Couleurs[0];
  CouleurSelection = jeu.Couleurs[5];
  CouleurOnglet = jeu.Couleurs[3];
  if (avecInactives) {
    // The reverse of the fills above: a disabled selected tab is filled with colour 5 and written
    // in 3, a disabled plain one filled with 3 and written in 5, so the caption always stands
    // apart from its fill.
    CouleurInactiveSelection = jeu.Couleurs[3];
    CouleurInactive = jeu.Couleurs[5];
  }
  if (fleches_) fleches_->SetColor(CouleurFond);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[5]);
  RelireSkin();
  controle_->Invalidate();
}

void TOngletsSkin::RelireSkin() {
  TbsDataSkinControl* e = Element();
  TFont* police = controle_->Font();
  Integer hauteur = HauteurOnglets;
  // Drops the font a former skin may have left before the new element is applied.
  if (!e || !UseSkinFont) police->Assign(DefaultFont);
  if (e) {
    if (UseSkinFont) {
      police->SetName(e->FontName);
      police->SetHeight(e->FontHeight - 2);
      police->SetStyle(e->FontStyle);
      // A font height is negative when it counts character height, so -12 gives tabs of 6 + 12 =
      // 18. A result of zero or less falls back below to the height of the element's tab picture.
      hauteur = 6 - e->FontHeight;
    }
    police->SetColor(e->FontColor);
    if (hauteur <= 0) hauteur = e->TabPictureHeight;
  }
  controle_->SetTabHeight(hauteur);
  // The arrow buttons take their height from the tab height only when created, so they are removed
  // here and VerifierDefilement creates them again at the new height if they are still needed.
  SupprimerFleches();
  VerifierDefilement();
}

// Shifts the control's own rectangle so that the first visible tab starts at 2. If that tab lies
// at 202, the shift is 200 and a tab at 302 is shown at 102. Tabs scrolled out end up before the
// visible area.
TRect TOngletsSkin::RectangleOnglet(Integer i) const {
  TRect r = controle_->TabRect(i);
  if (premier_ <= 0) return r;
  const TRect p = controle_->TabRect(premier_);
  if (SurChant(controle_->TabPosition())) {
    const Integer d = p.Top - 2;
    r.Top -= d;
    r.Bottom -= d;
  } else {
    const Integer d = p.Left - 2;
    r.Left -= d;
    r.Right -= d;
  }
  return r;
}

Integer TOngletsSkin::OngletEn(Integer x, Integer y) const {
  // Starts at the first visible tab, so one scrolled out is never hit. -1 means no tab under the
  // point.
  for (Integer i = premier_; i < NombreOnglets(); ++i)
    if (PtInRect(RectangleOnglet(i), {x, y})) return i;
  return -1;
}

void TOngletsSkin::SetPremierOngletVisible(Integer i) {
  // An arrow pressed at either end asks for -1 or for the number of tabs, and the clamp holds it
  // in range. The inner max keeps the upper bound at 0 without tabs, as std::clamp needs its
  // bounds in order. No arrow is freed here, so the button whose click led here outlives its
  // handler.
  premier_ = std::clamp<Integer>(i, 0, std::max(NombreOnglets() - 1, 0));
  controle_->Invalidate();
}

void TOngletsSkin::Retaille() {
  arrondi_->SetARecalculer(true);
  VerifierDefilement();
}

void TOngletsSkin::CreerFleches() {
  // The control owns the panel and the panel owns the two buttons, so freeing the panel removes
  // all three. The caller makes sure no panel exists yet.
  fleches_ = new TPanel(controle_);
  fleches_->SetParent(controle_);
  fleches_->SetBevelOuter(bvNone);
  fleches_->SetBevelInner(bvNone);
  fleches_->SetCaption("");
  fleches_->SetColor(CouleurFond);
  for (Integer sens : {-1, 1}) {
    auto* b = new TFlecheOnglets(fleches_, sens, this);
    b->SetParent(fleches_);
    b->SetBounds(sens < 0 ? 1 : 1 + LargeurFleche, 0, LargeurFleche, controle_->TabHeight());
    b->OnClick = [this, sens](TObject*) { SetPremierOngletVisible(premier_ + sens); };
  }
}

void TOngletsSkin::SupprimerFleches() {
  if (fleches_) fleches_->Free();
  fleches_ = nullptr;
}

void TOngletsSkin::VerifierDefilement() {
  // Creating, moving or freeing the arrow panel can lead to a resize, and Retaille would then call
  // back in here; the flag stops that recursion.
  if (verification_) return;
  verification_ = true;
  const bool surChant = SurChant(controle_->TabPosition());
  std::vector<Integer> longueurs;
  for (Integer i = 0; i < NombreOnglets(); ++i) {
    // Taken from the control's own rectangles, not the shifted ones, so the outcome does not
    // depend on the scroll position.
    const TRect r = controle_->TabRect(i);
    longueurs.push_back(surChant ? r.Height() : r.Width());
  }
  const Integer masques =
      OngletsMasques(longueurs, surChant ? controle_->Height() : controle_->Width(), LargeurFleches);
  if (masques == 0) {
    SupprimerFleches();
    premier_ = 0;
  } else {
    if (!fleches_) CreerFleches();
    // Stops the scroll where the last tabs come into view. Five tabs of 100 in a width of 250 show
    // two beside the arrows and hide three, so the first visible index is at most 3, which shows
    // tabs 3 and 4.
    premier_ = std::min(premier_, masques);
    // At the right edge: at the top for tabs at the top, else at the bottom.
    const Integer h = controle_->TabHeight();
    const Integer y = controle_->TabPosition() == tpTop ? 2 : controle_->Height() - 2 - h;
    fleches_->SetBounds(controle_->Width() - LargeurFleches, y, LargeurFleches, h);
  }
  verification_ = false;
}

void TOngletsSkin::Survoler(Integer x, Integer y) {
  const Integer survole = OngletEn(x, y);
  // Repaints only when the hovered tab changes, not at each mouse move.
  if (survole != OngletSurvole) {
    OngletSurvole = survole;
    controle_->Invalidate();
  }
}

void TOngletsSkin::QuitterSurvol() {
  if (OngletSurvole == -1) return;
  OngletSurvole = -1;
  controle_->Invalidate();
}

void TOngletsSkin::DessinerOnglet(TCanvas* c, Integer i, bool survole, bool selectionne) {
  if (i < 0 || i >= NombreOnglets()) return;
  const TRect r = RectangleOnglet(i);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const TTabPosition position = controle_->TabPosition();
  const bool surChant = SurChant(position);
  // The tab is drawn lying down, then turned for tabs on end.
  const Integer w = surChant ? r.Height() : r.Width();
  const Integer h = surChant ? r.Width() : r.Height();
  const bool skin = skin_->GetQSSkinData() != nullptr;
  const bool focus = controle_->Focused();
  TBitmap image;
  image.SetPixelFormat(pf24bit);
  image.SetSize(w, h);
  TCanvas* ic = image.Canvas();
  // The whole picture gets the background first, because the pixels outside the rounded shape are
  // copied to the control too.
  ic->Brush()->SetColor(skin ? CouleurFond : clBtnFace);
  ic->FillRect({0, 0, w, h});
  TColor fond;
  if (selectionne)
    fond = skin ? CouleurSelection : focus ? TColor(0xB59385) : TColor(0xD2BDB6);
  else if (survole)
    fond = skin ? CouleurOnglet : TColor(0xD2BDB6);
  else
    fond = skin ? CouleurOnglet : clBtnFace;
  ic->Brush()->SetColor(fond);
  for (Integer y = 0; y < h; ++y) {
    Integer x0 = -1;
    // Fills each row in horizontal runs inside the tab's shape. x goes one step past the last
    // column, where dedans is false, so a run that reaches the right edge is closed and painted as
    // well.
    for (Integer x = 0; x <= w; ++x) {
      const bool dedans = x < w && PointDansOngletCoin(x, y, w, h, QSRayonCourbure);
      if (dedans && x0 < 0) x0 = x;
      if (!dedans && x0 >= 0) {
        ic->FillRect({x0, y, x, y + 1});
        x0 = -1;
      }
    }
  }
  if (selectionne && focus) ic->DrawFocusRect({2, 2, w - QSRayonCourbure, h - 2});
  // The caption: the element's font, "Arial" without element, the control's without the skin font.
  TbsDataSkinControl* e = Element();
  const TbsDataSkinControl& el = e ? *e : ElementParDefaut();
  ic->Font()->Assign(*controle_->Font());
  if (UseSkinFont) {
    ic->Font()->SetName(e ? e->FontName : "Arial");
    ic->Font()->SetHeight(e ? e->FontHeight : -12);
    ic->Font()->SetStyle(e ? e->FontStyle : TFontStyles{});
  }
  // A disabled control, or a tab whose sheet is disabled, gets the inactive colours and a plain
  // font, which takes precedence over selection and hover.
  const bool actif = controle_->Enabled() && FeuilleActive(i);
  TFontStyles gras = ic->Font()->Style();
  gras.Include(fsBold);
  if (!actif) {
    ic->Font()->SetColor(selectionne ? CouleurInactiveSelection : CouleurInactive);
    ic->Font()->SetStyle({});
  } else if (selectionne) {
    ic->Font()->SetColor(focus ? el.FocusedFontColor : el.SelectedFontColor);
    ic->Font()->SetStyle(gras);
  } else if (survole) {
    ic->Font()->SetColor(el.ActiveFontColor);
    ic->Font()->SetStyle(gras);
  } else {
    ic->Font()->SetColor(el.FontColor);
  }
  // Without a clear brush the text would paint its own background over the tab's fill.
  ic->Brush()->SetStyle(bsClear);
  TRect t{0, 0, w - QSRayonCourbure / 2, h};
  TCustomImageList* images = controle_->Images;
  const Integer indexImage = ImageOnglet(i);
  if (images && indexImage >= 0 && indexImage < images->Count()) {
    // The picture, then the caption beside it.
    const std::string texte = StripPrefix(controle_->TabCaption(i));
    const Integer largeur = images->Width() + 3 + ic->TextWidth(texte);
    // Centres picture and caption as one block, never closer than 2 to the left edge. In a width
    // of 90, a picture of 16 and a caption of 40 make 59, so the picture goes to 15 and the
    // caption to 34.
    const Integer x = std::max<Integer>(2, (t.Width() - largeur) / 2);
    images->Draw(ic, x, (h - images->Height()) / 2, indexImage, actif);
    t.Left = x + images->Width() + 3;
    ic->DrawText(controle_->TabCaption(i), t, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  } else {
    ic->DrawText(controle_->TabCaption(i), t, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  ic->Brush()->SetStyle(bsSolid);
  if (surChant) {
    std::unique_ptr<TBitmap> tournee = Tourner(&image, position == tpLeft);
    c->Draw(r.Left, r.Top, tournee.get());
  } else {
    c->Draw(r.Left, r.Top, &image);
  }
}

void TOngletsSkin::ChercherSkin() {
  // Searches the ancestors only while the control has no data, so data set on the control itself
  // is not replaced.
  if (skin_ && !skin_->GetQSSkinData()) skin_->ChercherSkinDataParent();
}

void TOngletsSkin::Peindre(TCanvas* c) {
  const Integer largeur = controle_->Width(), hauteur = controle_->Height();
  if (largeur <= 0 || hauteur <= 0) return;
  const bool skin = skin_->GetQSSkinData() != nullptr;
  c->Brush()->SetColor(skin ? CouleurFond : clBtnFace);
  c->FillRect({0, 0, largeur, hauteur});
  // The display area, framed by the rounded border.
  const TRect zone = controle_->DisplayRect();
  c->Pen()->SetColor(skin ? CouleurSelection : clGray);
  c->Pen()->SetWidth(2);
  c->Brush()->SetStyle(bsClear);
  // The pen is 2 wide, so the rectangle is drawn one pixel in to keep the line inside the zone.
  // The last two arguments are corner diameters, hence twice the radius.
  c->RoundRect(zone.Left + 1, zone.Top + 1, zone.Right - 1, zone.Bottom - 1, 2 * QSRayonCourbure, 2 * QSRayonCourbure);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetWidth(1);
  const Integer courant = controle_->CurrentTab();
  const bool surChant = SurChant(controle_->TabPosition());
  // Arrows shorten the row only for tabs at the top or bottom. The loop stops at the first tab
  // starting beyond this limit, since the later ones lie further on.
  const Integer limite = fleches_ ? (surChant ? hauteur : largeur - LargeurFleches) : (surChant ? hauteur : largeur);
  for (Integer i = premier_; i < NombreOnglets(); ++i) {
    if (i == courant) continue;
    const TRect r = RectangleOnglet(i);
    if ((surChant ? r.Top : r.Left) >= limite) break;
    DessinerOnglet(c, i, i == OngletSurvole, false);
  }
  // The current tab last, over its neighbours.
  if (courant >= premier_) DessinerOnglet(c, courant, false, true);
}

// --- the page control ---------------------------------------------------------------------------

TQSbsSkinPageControl::TQSbsSkinPageControl(TComponent* owner)
    : TPageControl(owner), TOngletsSkin(this, [this](TQSbsSkinData* d) { InitialiserSkin(d); }) {}

TQSbsSkinPageControl::~TQSbsSkinPageControl() = default;

bool TQSbsSkinPageControl::GetInterface(const TGUID& iid, void** obj) {
  // ISkinnable is answered here; any other interface goes to the base class.
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TPageControl::GetInterface(iid, obj);
}

// Passes true because sheets can be disabled one by one, so their tabs need the inactive colours;
// the tab control passes false.
void TQSbsSkinPageControl::InitialiserSkin(TQSbsSkinData* donnees) { InitialiserCouleurs(donnees, true); }

bool TQSbsSkinPageControl::FeuilleActive(Integer i) const {
  const TTabSheet* page = PageOfTab(i);
  return page && page->Enabled();
}

void TQSbsSkinPageControl::Paint() {
  if (QSMode)
    Peindre(Canvas());
  else
    TPageControl::Paint();
}

void TQSbsSkinPageControl::Resize() {
  TPageControl::Resize();
  Retaille();
}

void TQSbsSkinPageControl::MouseMove(TShiftState s, Integer x, Integer y) {
  Survoler(x, y);
  TPageControl::MouseMove(s, x, y);
}

void TQSbsSkinPageControl::CMMouseLeave(TMessage& m) {
  TPageControl::CMMouseLeave(m);
  QuitterSurvol();
}

void TQSbsSkinPageControl::WMEraseBkgnd(TMessage& m) {
  // The skin is looked for before the erase, so a control that has just found its ancestor's data
  // already has its colours for the painting that follows.
  ChercherSkin();
  TPageControl::WMEraseBkgnd(m);
}

// --- the tab control ----------------------------------------------------------------------------

TQSbsSkinTabControl::TQSbsSkinTabControl(TComponent* owner)
    : TTabControl(owner), TOngletsSkin(this, [this](TQSbsSkinData* d) { InitialiserSkin(d); }) {}

TQSbsSkinTabControl::~TQSbsSkinTabControl() = default;

bool TQSbsSkinTabControl::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TTabControl::GetInterface(iid, obj);
}

void TQSbsSkinTabControl::InitialiserSkin(TQSbsSkinData* donnees) { InitialiserCouleurs(donnees, false); }

void TQSbsSkinTabControl::SetTabIndex(Integer i) {
  TTabControl::SetTabIndex(i);
  // Tabs may have changed place under the pointer, so the hover mark is dropped until the next
  // mouse move finds it again.
  OngletSurvole = -1;
  Invalidate();
}

void TQSbsSkinTabControl::Paint() {
  if (QSMode)
    Peindre(Canvas());
  else
    TTabControl::Paint();
}

void TQSbsSkinTabControl::Resize() {
  TTabControl::Resize();
  Retaille();
}

void TQSbsSkinTabControl::MouseMove(TShiftState s, Integer x, Integer y) {
  Survoler(x, y);
  TTabControl::MouseMove(s, x, y);
}

void TQSbsSkinTabControl::CMMouseLeave(TMessage& m) {
  TTabControl::CMMouseLeave(m);
  QuitterSurvol();
}

void TQSbsSkinTabControl::WMEraseBkgnd(TMessage& m) {
  ChercherSkin();
  TTabControl::WMEraseBkgnd(m);
}

// --- the sheet ----------------------------------------------------------------------------------

TQSbsSkinTabSheet::TQSbsSkinTabSheet(TComponent* owner) : TTabSheet(owner) {
  SetAlign(alClient);
  SetParentColor(true);
  SetBorderWidth(5);
}

void TQSbsSkinTabSheet::WMEraseBkgnd(TMessage& m) {
  TTabSheet::WMEraseBkgnd(m);
  // The message carries the canvas in WParam; with zero there is nothing to draw on and only the
  // base class's erase applies.
  if (!m.WParam) return;
  TCanvas* c = reinterpret_cast<TCanvas*>(m.WParam);
  auto* p = dynamic_cast<TQSbsSkinPageControl*>(PageControl());
  TQSbsSkinData* d = p ? p->GetQSSkinData() : nullptr;
  TbsDataSkinControl* e = p ? p->Element() : nullptr;
  if (d && e && e->ClientPictureIndex >= 0 && e->ClientPictureIndex < d->PictureCount()) {
    TBitmap* tuile = d->Pictures(e->ClientPictureIndex);
    // Besides a missing picture, this rules out a size of zero, with which the tiling loops would
    // never advance.
    if (tuile && tuile->Width() > 0 && tuile->Height() > 0) {
      for (Integer y = 0; y < Height(); y += tuile->Height())
        for (Integer x = 0; x < Width(); x += tuile->Width()) c->Draw(x, y, tuile);
      return;
    }
  }
  // Without a usable tile, a plain colour fills all but a rim of 3 pixels, which keeps what the
  // base class left there.
  c->Brush()->SetColor(d && p ? p->CouleurFond : clBtnFace);
  TRect r = ClientRect();
  InflateRect(r, -3, -3);
  c->FillRect(r);
}

void TQSbsSkinTabSheet::CMEnabledChanged(TMessage& m) {
  TTabSheet::CMEnabledChanged(m);
  // The page control draws the tab, so it must repaint for the caption to take or lose its
  // inactive look.
  if (Parent()) Parent()->Invalidate();
}

void TQSbsSkinTabSheet::SetBorderWidth(Integer v) {
  // The minimum applies only inside a skinned page control; elsewhere the requested width passes
  // unchanged. It is checked when the width is set, so a later change of radius does not adjust
  // it.
  if (auto* p = dynamic_cast<TQSbsSkinPageControl*>(PageControl()); p && p->Arrondi())
    v = LargeurBordureFeuille(v, Integer(p->Arrondi()->LargeurBordure()), p->Arrondi()->RayonCourbure());
  TTabSheet::SetBorderWidth(v);
}

// --- the fold-away page control -----------------------------------------------------------------

TQSbsSkinPageControlPopup::TQSbsSkinPageControlPopup(TComponent* owner) : TQSbsSkinPageControl(owner) {
  bouton_ = new TQSFlatBoutonImage(this);
  bouton_->SetParent(this);
  bouton_->SetBounds(0, 1, 15, 15);
  // A group of its own with AllowAllUp lets this single button stay down when unfolded and come up
  // again when folded.
  bouton_->SetGroupIndex(1);
  bouton_->SetAllowAllUp(true);
  bouton_->SetShowHint(true);
  bouton_->ChargerImage("DeployerPourListe");
  bouton_->OnClick = [this](TObject*) { Basculer(); };
  Deployer(false);
}

// Sets the state without raising SurDeploiement; Basculer does that. Sheets whose tab is hidden
// are passed over. The visibility of each control is overwritten, not remembered, so unfolding
// shows all direct children of the other sheets.
void TQSbsSkinPageControlPopup::Deployer(bool v) {
  deploye_ = v;
  bouton_->SetEnfonce(v);
  for (Integer i = 0; i < PageCount(); ++i) {
    TTabSheet* f = Pages(i);
    if (!f->TabVisible()) continue;
    for (Integer k = 0; k < f->ControlCount(); ++k) f->Controls(k)->SetVisible(v);
  }
}

void TQSbsSkinPageControlPopup::Basculer() {
  Deployer(!deploye_);
  // Called once the new state is in place, so a handler can size the control from it.
  if (SurDeploiement) SurDeploiement(this);
}

void TQSbsSkinPageControlPopup::Resize() {
  TQSbsSkinPageControl::Resize();
  if (bouton_) bouton_->SetBounds(Width() - bouton_->Width() - 1, 1, bouton_->Width(), bouton_->Height());
}

bool TQSbsSkinPageControlPopup::CanChange() { return TQSbsSkinPageControl::CanChange(); }

void TQSbsSkinPageControlPopup::Change() {
  TQSbsSkinPageControl::Change();
  // Choosing another tab while folded also unfolds the sheets.
  if (!deploye_) Basculer();
}

void TQSbsSkinPageControlPopup::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TQSbsSkinPageControl::MouseUp(b, s, x, y);
  // A click on the tab that is already current brings no Change, so it is handled here. When the
  // click did change the tab, Change has already unfolded the control and deploye_ stops a second
  // toggle.
  if (b != mbLeft || deploye_ || !ActivePage()) return;
  if (PtInRect(RectangleOnglet(ActivePage()->TabIndex()), {x, y})) Basculer();
}
