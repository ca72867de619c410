/*
 * Draws a title band and lays out its caption, picture and buttons. Setters that add, remove or
 * resize something end in Disposer, which packs the buttons from the right edge, gives the label
 * the width left over and may change the band's height. The children are not windows, so mouse
 * messages reach them through Dispatch and TransmettreSouris, while SurvolControle tracks the
 * hovered child and runs the two balloon timers. The two skinned variants only add colours and
 * fonts, applied by AppliquerSkin when skin data arrives or their state changes.
 */
#include "ui/skin/PanelTitre.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/qt/Forms.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/ServicesApplication.h"

namespace {

constexpr Integer kBouton = 18;
constexpr Integer kPas = 26;  // a button and the gap after it

}  // namespace

// --- TQSCustomPanelTitre -----------------------------------------------------------------------

TQSCustomPanelTitre::TQSCustomPanelTitre(TComponent* owner)
    : TQSCustomPanelArrondi(owner),
      relais_(std::make_unique<TQSTransmetteurActivation>(this)),
      image_(std::make_unique<TPicture>()) {
  SetBorderWidth(0);
  // The qualified calls go straight to the base panel: this class's own SetAlignment acts on the
  // label, which does not exist yet.
  TCustomPanel::SetVerticalAlignment(taAlignTop);
  TCustomPanel::SetAlignment(taLeftJustify);
  SetAutoSize(false);
  libelle_ = new TLabel(this);
  libelle_->SetParent(this);
  libelle_->SetAutoSize(true);
  libelle_->SetParentFont(true);
  libelle_->SetParentColor(false);
  libelle_->SetTransparent(true);
  libelle_->SetWordWrap(true);
  libelle_->SetAnchors({});
  libelle_->SetAlignment(taLeftJustify);
  // The label covers much of the band, so its mouse events are passed on as the band's. A press
  // carries the label as sender, with coordinates relative to it; a click carries the band.
  libelle_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    if (OnMouseDown) OnMouseDown(libelle_, b, s, x, y);
  };
  libelle_->OnClick = [this](TObject*) {
    if (OnClick) OnClick(this);
  };
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({fsBold});
  font_.SetColor(clWhite);
  SetParentFont(false);
  SetParentColor(false);
  SetColor(0x737373);
  image_->OnChange = [this](TObject*) { ChangementImage(); };
  ClasseBulle = TQSHintBulle::StaticClass();
  delai_ = new TTimer(this);
  delai_->SetEnabled(false);
  // Bounded at 0 before the conversion: a negative pause would become a huge unsigned interval.
  delai_->SetInterval(Cardinal(std::max(0, Application ? Application->HintPause : 500)));
  delai_->SetOnTimer([this](TObject*) { AfficherBulle(); });
  duree_ = new TTimer(this);
  duree_->SetEnabled(false);
  // A balloon stays 2.5 seconds at most, even if the application's own setting is longer.
  duree_->SetInterval(Cardinal(std::clamp(Application ? Application->HintHidePause : 2500, 0, 2500)));
  duree_->SetOnTimer([this](TObject*) { MasquerBulle(); });
}

TQSCustomPanelTitre::~TQSCustomPanelTitre() {
  // The hover reference and the picture's event are cut first, so nothing freed below can call
  // back into a half-destroyed band. The null checks on relais_ elsewhere cover calls that arrive
  // once it is gone.
  survole_ = TComponentRef();
  image_->OnChange = nullptr;
  if (THintWindow* b = Bulle()) b->Free();
  relais_.reset();
}

bool TQSCustomPanelTitre::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IBandeauTitre>(this, iid, obj) || TQSCustomPanelArrondi::GetInterface(iid, obj);
}

TNotifyEvent TQSCustomPanelTitre::GetSurActivation() { return relais_ ? relais_->GetSurActivation() : nullptr; }

void TQSCustomPanelTitre::SetSurActivation(TNotifyEvent e) {
  if (relais_) relais_->SetSurActivation(std::move(e));
}

void TQSCustomPanelTitre::Transmettre(bool actif) {
  if (relais_) relais_->Transmettre(actif);
}

void TQSCustomPanelTitre::SetEnabled(bool v) {
  // The base applies the state first, then the relay is told, even when the value has not changed.
  TQSCustomPanelArrondi::SetEnabled(v);
  Transmettre(v);
}

std::string TQSCustomPanelTitre::GetText() const { return libelle_ ? libelle_->GetText() : std::string(); }

void TQSCustomPanelTitre::SetText(const std::string& s) {
  if (!libelle_) return;
  libelle_->SetText(s);
  Disposer();
}

// --- Picture -----------------------------------------------------------------------------------

void TQSCustomPanelTitre::SetImage(const TPicture* p) { image_->Assign(p); }

void TQSCustomPanelTitre::SetImageTransparentColor(TColor c) {
  imageTransparentColor_ = c;
  ChangementImage();
}

// Rebuilds the shown picture from image_, either when image_ changes or when the transparent
// colour does.
void TQSCustomPanelTitre::ChangementImage() {
  TGraphic* g = image_->Graphic();
  if (!g || g->Empty()) {
    // An empty picture removes the image control, which gives its 26 pixels back to the caption;
    // without a control there is nothing to lay out again.
    if (controleImage_) {
      controleImage_->Free();
      controleImage_ = nullptr;
      Disposer();
    }
    return;
  }
  // The work is done on a local bitmap: image_ keeps the source for a later change of transparent
  // colour, and writing to it here would fire OnChange again.
  TBitmap bitmap;
  if (auto* png = dynamic_cast<TPngImage*>(g))
    PngVersBitmapTransparent(png, &bitmap, imageTransparentColor_);
  else
    bitmap.Assign(g);
  if (!controleImage_) {
    controleImage_ = new TImage(this);
    controleImage_->SetParent(this);
    controleImage_->SetTransparent(true);
  }
  bitmap.SetTransparentColor(imageTransparentColor_);
  bitmap.SetTransparent(true);
  controleImage_->Picture()->SetGraphic(&bitmap);
  // Only the size is fixed here; Disposer sets the place.
  controleImage_->SetBounds(controleImage_->Left(), controleImage_->Top(), kBouton, kBouton);
  Disposer();
}

// --- Buttons -----------------------------------------------------------------------------------

TQSFlatBoutonImage* TQSCustomPanelTitre::CreerBouton(const std::string& image) {
  auto* b = new TQSFlatBoutonImage(this);
  // Loading the picture can throw once the button is already a child of the band, so the button is
  // freed before the exception goes on.
  try {
    b->SetParent(this);
    b->SetTransparent(true);
    // AjouterBouton passes an empty name and returns the button, leaving its picture to the
    // caller.
    if (!image.empty()) b->ChargerImage(image);
    b->SetBounds(b->Left(), b->Top(), kBouton, kBouton);
  } catch (...) {
    b->Free();
    throw;
  }
  return b;
}

// Takes the pointer by reference to reset it, so the null tests used by Disposer and the setters
// see the button as gone. A null pointer is accepted.
void TQSCustomPanelTitre::LibererBouton(TQSFlatBoutonImage*& b) {
  if (!b) return;
  // Dropped before the free, so that the next SurvolControle sends no leave message to this
  // button.
  if (survole_.Get() == b) survole_ = TComponentRef();
  b->Free();
  b = nullptr;
}

void TQSCustomPanelTitre::SetBoutonFermer(bool v) {
  if (v != BoutonFermer()) {
    if (v) {
      fermer_ = CreerBouton("CroixPourFermetureFenetre");
      // The event is read at click time, so a handler assigned after the button was made is still
      // called.
      fermer_->OnClick = [this](TObject* s) {
        if (OnFermerClick) OnFermerClick(s);
      };
    } else {
      LibererBouton(fermer_);
    }
  }
  // Runs even when the value is unchanged, so setting the property again also refreshes the
  // layout.
  Disposer();
}

void TQSCustomPanelTitre::SetBoutonConfiguration(bool v) {
  if (v != BoutonConfiguration()) {
    if (v) {
      configuration_ = CreerBouton("OutilsPourBandeauTitre");
      configuration_->OnClick = [this](TObject* s) {
        if (OnConfigurationClick) OnConfigurationClick(s);
      };
    } else {
      LibererBouton(configuration_);
    }
  }
  Disposer();
}

void TQSCustomPanelTitre::SetBoutonAide(bool v) {
  if (v != BoutonAide()) {
    if (v) {
      aide_ = CreerBouton("MonsieurFiche");
      // The hint may have been set while there was no button; it is kept in hintBoutonAide_ and
      // applied here.
      aide_->SetHint(hintBoutonAide_);
      aide_->SetShowHint(!hintBoutonAide_.empty());
      aide_->OnClick = [this](TObject* s) { SurAideClick(s); };
    } else {
      LibererBouton(aide_);
    }
  }
  Disposer();
}

void TQSCustomPanelTitre::SurAideClick(TObject* sender) {
  // A help identifier takes precedence: OnAideClick is called only when there is none.
  if (!identifiantAide_.empty())
    AfficherAide(identifiantAide_);
  else if (OnAideClick)
    OnAideClick(sender);
}

void TQSCustomPanelTitre::SetBasculeCours(bool v) {
  if (v != basculeCours_) {
    if (v) {
      // The toggle needs both buttons or neither. If the second creation fails, the first is
      // freed, the layout is redone without them and the caller gets the exception.
      try {
        coursSelection_ = CreerBouton("AfficherCoursSelection");
        coursTous_ = CreerBouton("AfficherCoursTous");
      } catch (...) {
        LibererBouton(coursSelection_);
        LibererBouton(coursTous_);
        basculeCours_ = false;
        Disposer();
        throw;
      }
      for (TQSFlatBoutonImage* b : {coursSelection_, coursTous_}) {
        b->SetShowHint(true);
        b->OnClick = [this](TObject* s) { BasculerCours(s); };
      }
      // Set before the call below, which does nothing while the flag is false.
      basculeCours_ = true;
      AppliquerVisibiliteBascule();
    } else {
      LibererBouton(coursSelection_);
      LibererBouton(coursTous_);
      basculeCours_ = false;
    }
  }
  Disposer();
}

// Exactly one of the two buttons is visible, the one matching afficherCoursSelection_.
void TQSCustomPanelTitre::AppliquerVisibiliteBascule() {
  if (!basculeCours_ || !coursSelection_ || !coursTous_) return;
  coursSelection_->SetVisible(afficherCoursSelection_);
  coursTous_->SetVisible(!afficherCoursSelection_);
}

void TQSCustomPanelTitre::BasculerCours(TObject* sender) {
  if (!basculeCours_ || !coursSelection_ || !coursTous_) return;
  // The state flips before the event, so the handler reads the new value. Its sender is the
  // clicked button, which is hidden by then.
  SetAfficherCoursSelection(!afficherCoursSelection_);
  if (OnBasculeCoursClick) OnBasculeCoursClick(sender);
}

void TQSCustomPanelTitre::SetAfficherCoursSelection(bool v) {
  if (v != afficherCoursSelection_) {
    afficherCoursSelection_ = v;
    AppliquerVisibiliteBascule();
  }
  Disposer();
}

bool TQSCustomPanelTitre::BoutonConfigurationEnabled() const {
  return configuration_ && configuration_->Enabled();
}

void TQSCustomPanelTitre::SetBoutonConfigurationEnabled(bool v) {
  // Without a configuration button the value is dropped, not remembered for a button made later.
  if (configuration_) configuration_->SetEnabled(v);
}

TQSFlatBoutonImage* TQSCustomPanelTitre::AjouterBouton(Integer index, const std::string& nom) {
  TQSFlatBoutonImage* b = CreerBouton("");
  // An index out of range appends. Index 0 puts the button closest to the standard ones, since
  // Disposer places this list from right to left after them.
  if (index < 0 || index > NombreBoutonsSupplementaires())
    supplementaires_.emplace_back(nom, b);
  else
    supplementaires_.insert(supplementaires_.begin() + index, {nom, b});
  Disposer();
  return b;
}

void TQSCustomPanelTitre::SupprimerBouton(const std::string& nom) {
  for (auto it = supplementaires_.begin(); it != supplementaires_.end(); ++it) {
    if (!SameText(it->first, nom)) continue;
    // The pointer is copied out and its entry erased before the free, so the layout never meets a
    // freed button. The erase invalidates the iterator, hence the return; only the first matching
    // name is removed.
    TQSFlatBoutonImage* b = it->second;
    supplementaires_.erase(it);
    LibererBouton(b);
    Disposer();
    return;
  }
}

TQSFlatBoutonImage* TQSCustomPanelTitre::BoutonSupplementaire(const std::string& nom) const {
  for (const auto& [n, b] : supplementaires_)
    if (SameText(n, nom)) return b;
  return nullptr;
}

// --- Texts and looks ---------------------------------------------------------------------------

void TQSCustomPanelTitre::SetIdentifiantAide(const std::string& id) {
  identifiantAide_ = id;
  // Replaces any hint given earlier; an empty identifier clears it and turns the hint off.
  SetHintBoutonAide(id.empty() ? std::string() : TitreAide(id));
}

void TQSCustomPanelTitre::SetHintBoutonAide(const std::string& h) {
  hintBoutonAide_ = h;
  if (aide_) {
    aide_->SetHint(h);
    aide_->SetShowHint(!h.empty());
  }
}

void TQSCustomPanelTitre::SetHintConfiguration(const std::string& h) {
  if (!configuration_) return;
  configuration_->SetHint(h);
  configuration_->SetShowHint(!h.empty());
}

void TQSCustomPanelTitre::SetHintBasculeCours(const std::string& h) {
  // Only the button shown at this moment takes the hint, so each state of the toggle can carry its
  // own text.
  if (!coursSelection_ || !coursTous_) return;
  (afficherCoursSelection_ ? coursSelection_ : coursTous_)->SetHint(h);
}

void TQSCustomPanelTitre::SetVertAutoSize(bool v) {
  vertAutoSize_ = v;
  Disposer();
}

TAlignment TQSCustomPanelTitre::Alignment() const { return libelle_ ? libelle_->Alignment() : taCenter; }

void TQSCustomPanelTitre::SetAlignment(TAlignment a) {
  if (libelle_) libelle_->SetAlignment(a);
}

void TQSCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment a) {
  TCustomPanel::SetVerticalAlignment(a);
  Disposer();
}

void TQSCustomPanelTitre::SetDegrade(bool v) {
  degrade_ = v;
  Invalidate();
}

void TQSCustomPanelTitre::SetCouleurDebutDegrade(TColor c) {
  debutDegrade_ = c;
  Invalidate();
}

void TQSCustomPanelTitre::SetCouleurFinDegrade(TColor c) {
  finDegrade_ = c;
  Invalidate();
}

// --- Layout and painting -----------------------------------------------------------------------

void TQSCustomPanelTitre::Resize() {
  TQSCustomPanelArrondi::Resize();
  Disposer();
}

// Places everything in a fixed order: buttons from the right, picture on the left, caption in
// between, then the height, and last the vertical positions, which depend on that height.
void TQSCustomPanelTitre::Disposer() {
  // SetBounds below can lead back here through Resize; the flag stops that recursion.
  if (enDisposition_ || ComponentState().Contains(csDestroying) || !libelle_) return;
  enDisposition_ = true;
  Integer x = Width();
  std::vector<TControl*> boutons;
  // Width 300 with a close and a help button: the first goes to 274, the second to 248, each
  // leaving 8 pixels on its right. A missing button takes no room.
  auto placer = [&](TQSFlatBoutonImage* b) {
    if (!b) return;
    b->SetBounds(x - kPas, b->Top(), kBouton, kBouton);
    x = b->Left();
    boutons.push_back(b);
  };
  placer(fermer_);
  placer(configuration_);
  placer(aide_);
  // Only the visible button of the pair takes a place, so toggling does not shift the others.
  if (basculeCours_ && coursSelection_ && coursTous_) placer(afficherCoursSelection_ ? coursSelection_ : coursTous_);
  for (const auto& e : supplementaires_)
    if (e.second->Visible()) placer(e.second);
  Integer c = 0;
  if (controleImage_) {
    controleImage_->SetBounds(8, controleImage_->Top(), kBouton, kBouton);
    c = 26;
  }
  // In the same example with a picture, the caption starts at 34 and is 248 - 26 - 8 = 214 wide,
  // ending where the last button begins. A band too narrow gives 0, not a negative width.
  Integer largeur = std::max(0, x - c - 8);
  // Automatic sizing is off while the width is pinned. With equal minimum and maximum widths,
  // turning it back on lets the wrapped text change only the height.
  libelle_->SetAutoSize(false);
  libelle_->Constraints()->SetMaxWidth(largeur);
  libelle_->Constraints()->SetMinWidth(largeur);
  libelle_->SetBounds(c + 8, libelle_->Top(), largeur, libelle_->Height());
  libelle_->SetAutoSize(true);
  libelle_->SetLeft(c + 8);
  if (vertAutoSize_) {
    // Comes after the width, since wrapping decides the label's height: a label of 28 gives a band
    // of 36, one of 13 gives the minimum of 22.
    Integer h = std::max<Integer>(22, libelle_->Height() + 8);
    if (h != Height()) {
      Integer ancienne = Height();
      SetBounds(Left(), Top(), Width(), h);
      // Fired once the new height is in place. The layout flag is still set, so a handler that
      // leads back to Disposer has no effect there.
      if (SurHauteurChange) SurHauteurChange(this, ancienne, h);
    }
  }
  // Read again, as the band may just have changed height.
  Integer H = Height(), L = libelle_->Height(), hautLibelle, hautBoutons;
  // Height 30 and a label of 14: centred puts label and buttons at 8 and 6, bottom at 12 and 10,
  // top at 4 and 2. The 2 pixels between them line the text up with the buttons.
  switch (TCustomPanel::VerticalAlignment()) {
    case taVerticalCenter:
      hautLibelle = (H - L) / 2;
      hautBoutons = (H - kBouton) / 2;
      break;
    case taAlignBottom:
      hautLibelle = std::max<Integer>(0, H - L - 4);
      hautBoutons = std::max<Integer>(0, H - 20);
      break;
    default:
      hautLibelle = std::min<Integer>(H, 4);
      hautBoutons = std::min<Integer>(H, 2);
      break;
  }
  libelle_->SetTop(hautLibelle);
  for (TControl* b : boutons) b->SetTop(hautBoutons);
  // Hidden buttons take the new top too; their left is set when they are next placed.
  if (basculeCours_ && coursSelection_ && coursTous_) {
    coursSelection_->SetTop(hautBoutons);
    coursTous_->SetTop(hautBoutons);
  }
  for (const auto& e : supplementaires_) e.second->SetTop(hautBoutons);
  if (controleImage_) controleImage_->SetTop(hautBoutons);
  enDisposition_ = false;
  Invalidate();
}

void TQSCustomPanelTitre::Paint() {
  // The caption is the label's: the panel itself writes none.
  TRect r = ClientRect();
  canvas_.Brush()->SetStyle(bsSolid);
  canvas_.Brush()->SetColor(color_);
  canvas_.FillRect(r);
  // An empty rectangle gets no gradient.
  if (degrade_ && r.Right > r.Left && r.Bottom > r.Top) {
    try {
      TQSDessinerObjet::DegradeCanvas(&canvas_, r, {debutDegrade_, finDegrade_}, true);
    } catch (const ERangeError&) {
      // A system colour has no gradient: the plain colour stays.
    }
  }
  // Drawn last, or the background would cover it.
  arrondi_->Dessiner(true, &canvas_, r, region_);
}

// --- Mouse from the holding form, hovering and balloons ----------------------------------------

void TQSCustomPanelTitre::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      // A point over a button or the picture goes to that child and stops there. The label is
      // excluded, so a press on the caption gets the base handling.
      if (TControl* c = ControleEnPosition(GetXLParam(m.LParam), GetYLParam(m.LParam)); c && c != libelle_) {
        TransmettreSouris(m);
        return;
      }
      break;
    default: break;
  }
  TQSCustomPanelArrondi::Dispatch(m);
}

void TQSCustomPanelTitre::TransmettreSouris(TMessage& m) {
  Integer x = GetXLParam(m.LParam), y = GetYLParam(m.LParam);
  TControl* c = ControleEnPosition(x, y);
  if (!c) return;
  // The child expects its own coordinates: a point at (280, 10) over a button at (274, 2) becomes
  // (6, 8). Its result is handed back as the band's.
  m.Result = c->Perform(m.Msg, m.WParam, MakeLParam(x - c->Left(), y - c->Top()));
}

TControl* TQSCustomPanelTitre::ControleEnPosition(Integer x, Integer y) const {
  // Runs from the last child to the first, so the one drawn on top wins. Windowed children are
  // skipped because Windows sends them their own mouse messages; hidden or disabled ones let the
  // point through to what lies beneath.
  for (Integer i = ControlCount() - 1; i >= 0; --i) {
    TControl* c = Controls(i);
    if (dynamic_cast<TWinControl*>(c) || !c->Visible() || !c->Enabled()) continue;
    if (x >= c->Left() && x < c->Left() + c->Width() && y >= c->Top() && y < c->Top() + c->Height()) return c;
  }
  return nullptr;
}

// Answers whether the hovered child changed. The old child gets its leave message and loses its
// balloon before the new one gets its enter message.
bool TQSCustomPanelTitre::SurvolControle(Integer x, Integer y) {
  TControl* c = ControleEnPosition(x, y);
  TControl* avant = ControleSurvole();
  if (c == avant) return false;
  // Cleared before the leave message, so code run by that message no longer finds the old child as
  // hovered.
  survole_ = TComponentRef();
  if (avant) {
    avant->Perform(CM_MOUSELEAVE, 0, 0);
    delai_->SetEnabled(false);
    duree_->SetEnabled(false);
    LibererBulle();
  }
  survole_ = c ? c->Ref() : TComponentRef();
  if (!c) return avant != nullptr;
  c->Perform(CM_MOUSEENTER, 0, 0);
  // Off then on restarts the full delay for the new child.
  delai_->SetEnabled(false);
  delai_->SetEnabled(true);
  return true;
}

bool TQSCustomPanelTitre::BulleVisible() const {
  THintWindow* b = Bulle();
  return b && b->Visible();
}

void TQSCustomPanelTitre::AfficherBulle() {
  // Stopped at once so that the timer fires one time per hover.
  delai_->SetEnabled(false);
  TControl* c = ControleSurvole();
  if (!c || !c->Visible() || c->Hint().empty()) return;
  duree_->SetEnabled(true);
  // Held in a member because the window is given a bare pointer to it below.
  donneesBulle_ = std::make_unique<TQSHintData>(&ProprietesBulle, c);
  // One window for all the band's balloons, made at the first.
  THintWindow* b = Bulle();
  // ClasseBulle can change between two balloons; a window of the former class is then replaced.
  if (b && b->ClassType() != ClasseBulle) {
    b->Free();
    b = nullptr;
  }
  if (!b) {
    // A missing class, or one that is not a hint window, simply shows no balloon.
    b = dynamic_cast<THintWindow*>(ClasseBulle ? ClasseBulle->NewInstance() : nullptr);
    if (!b) return;
    bulle_ = b->Ref();
  }
  if (Application) b->SetColor(Application->HintColor);
  // The text wraps at 250 pixels. The rectangle is then moved to the pointer, or to the child's
  // top left corner when there is no Mouse object.
  TRect r = b->CalcHintRect(250, c->Hint(), donneesBulle_.get());
  TPoint p = Mouse ? Mouse->CursorPos() : c->ClientToScreen({0, 0});
  OffsetRect(r, p.X, p.Y);
  b->ActivateHintData(r, c->Hint(), donneesBulle_.get());
}

void TQSCustomPanelTitre::MasquerBulle() {
  duree_->SetEnabled(false);
  LibererBulle();
}

void TQSCustomPanelTitre::LibererBulle() {
  // Releases only the window handle: the object stays for the next balloon.
  if (THintWindow* b = Bulle()) b->ReleaseHandle();
}

// --- TQSPanelTitre ------------------------------------------------------------------------------

TQSPanelTitre::TQSPanelTitre(TComponent* owner) : TQSCustomPanelTitre(owner) {}

// --- TQSSkinPanelTitre --------------------------------------------------------------------------

TQSSkinPanelTitre::TQSSkinPanelTitre(TComponent* owner) : TQSCustomPanelTitre(owner) {
  // The callback is how skin data reaches the band: skin_ calls AppliquerSkin with the data it
  // holds.
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
}

// Freed here, while this class is still whole, because its callback uses members of this class.
TQSSkinPanelTitre::~TQSSkinPanelTitre() { skin_.reset(); }

bool TQSSkinPanelTitre::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelTitre::GetInterface(iid, obj);
}

void TQSSkinPanelTitre::SetTypeTitre(EnumTypeTitre t) {
  typeTitre_ = t;
  // Without skin data only the type is stored; AppliquerSkin reads it when data comes.
  if (TQSbsSkinData* d = skin_->GetQSSkinData()) AppliquerSkin(d);
}

void TQSSkinPanelTitre::AppliquerSkin(TQSbsSkinData* donnees) {
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  if (typeTitre_ == TT_Principal) {
    SetColor(jeu.Couleurs[5]);
    SetCouleurDebutDegrade(jeu.Couleurs[5]);
    SetCouleurFinDegrade(jeu.Couleurs[3]);
    CopierPolice(&font_, *donnees->Police(3));
  } else {
    // Both gradient ends get the same colour, so a secondary title looks plain even with the
    // gradient on.
    SetColor(jeu.Couleurs[3]);
    SetCouleurDebutDegrade(jeu.Couleurs[3]);
    SetCouleurFinDegrade(jeu.Couleurs[3]);
    CopierPolice(&font_, *donnees->Police(5));
  }
  // font_ was changed directly: this message passes the new font to the label, which follows its
  // parent's, before Disposer measures the text.
  Perform(CM_FONTCHANGED, 0, 0);
  Disposer();
}

void TQSSkinPanelTitre::WMEraseBkgnd(TMessage& m) {
  // The parent's skin is looked up at erase time, when the band sits in its form, and again at
  // each erase until one is found.
  if (!skin_->EstSkine()) skin_->ChercherSkinDataParent();
  TQSCustomPanelTitre::WMEraseBkgnd(m);
}

// --- TQSSkinPanelTitreDlg -----------------------------------------------------------------------

TQSSkinPanelTitreDlg::TQSSkinPanelTitreDlg(TComponent* owner) : TQSCustomPanelTitre(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  SetDegrade(false);
}

TQSSkinPanelTitreDlg::~TQSSkinPanelTitreDlg() { skin_.reset(); }

bool TQSSkinPanelTitreDlg::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelTitre::GetInterface(iid, obj);
}

void TQSSkinPanelTitreDlg::SetActive(bool v) {
  active_ = v;
  // Recolours at once when a skin is present; otherwise the next AppliquerSkin takes the state
  // into account.
  if (TQSbsSkinData* d = skin_->GetQSSkinData()) AppliquerSkin(d);
}

void TQSSkinPanelTitreDlg::AppliquerSkin(TQSbsSkinData* donnees) {
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  if (active_) {
    const TFont& p = *donnees->Police(3);
    SetColor(jeu.Couleurs[5]);
    font_.SetName(p.Name());
    font_.SetSize(p.Size());
    if (font_.Color() != p.Color()) font_.SetColor(p.Color());
    font_.SetStyle(p.Style());
  } else {
    const TFont& p = *donnees->Police(6);
    SetColor(jeu.Couleurs[3]);
    font_.SetName(p.Name());
    font_.SetSize(p.Size());
    if (font_.Color() != p.Color()) font_.SetColor(jeu.Couleurs[0]);
    font_.SetStyle(p.Style());
  }
  // Read after either branch has set the colour. Both ends are equal, so turning the gradient on
  // would still give a plain band.
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
  // Sent before the layout, because the active and inactive fonts can differ in size and change
  // how the caption wraps.
  Perform(CM_FONTCHANGED, 0, 0);
  Disposer();
}

void TQSSkinPanelTitreDlg::WMEraseBkgnd(TMessage& m) {
  if (!skin_->EstSkine()) skin_->ChercherSkinDataParent();
  TQSCustomPanelTitre::WMEraseBkgnd(m);
}
