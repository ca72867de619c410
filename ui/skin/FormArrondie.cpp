/*
 * Runs a borderless window whose title band is a child control lying above the client area, at
 * negative client coordinates. TestPosition turns a screen point into a hit code by correcting the
 * base class's answer with TestPositionFormArrondie; the same code comes back as WParam in the
 * non-client mouse messages, where Dispatch turns it into a band click, a window move or a hover.
 * Resize places the band and the grip from the client size and border width, and NonClientInsets
 * reserves the strip they rely on, so the two must agree. Changes to the band ask for its repaint
 * through a private message, mostly posted.
 */
#include "ui/skin/FormArrondie.h"

#include <algorithm>
#include <cmath>

#include "platform/Collation.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// Private message that Dispatch answers by invalidating the band and never hands to the base
// class. It is posted by DemanderPeintureTitre and sent directly by the hover code.
constexpr Cardinal kPeindreTitre = WM_USER + 1;
// Sent with WM_SYSCOMMAND from a press on the band, once the mouse capture has been released.
constexpr WPARAM kDeplacerParTitre = 0xF012;

}  // namespace

// The tests run from the weakest answer to the strongest: the base answer, then the band, then the
// edges of a resizeable form. y = 0 is the top of the client area, so the band and the top edge
// have negative y.
Integer TestPositionFormArrondie(const TGeometrieFormArrondie& g, TPoint p, Integer base, bool surBandeau,
                                 bool surBouton) {
  Integer r = base;
  // HTBORDER and HTOBJECT serve here as signals to Dispatch, which reads them back in the button
  // and move messages; changing one means changing both places.
  if (g.BandeauVisible && surBandeau) r = surBouton ? HTBORDER : HTOBJECT;
  // A fixed form stops here. On a resizeable one the edges below win even over a band button.
  if (!g.Redimensionnable) return r;
  Integer t = g.BandeauVisible ? g.HauteurBandeau + 4 : 0;
  // Tested before the bottom and right edges, which overlap the grip and would otherwise turn a
  // corner drag into a one-way resize.
  if (PtInRect(g.ZonePoignee, p)) return HTBOTTOMRIGHT;
  // With a height of 211 and a band of 24, t is 28 and the bottom edge answers for y from 176 to
  // 190.
  if (std::abs(p.Y + t - g.Hauteur) <= 7) return HTBOTTOM;
  if (std::abs(p.X - g.Largeur) <= 7) return HTRIGHT;
  // With a band of 24 the top edge is centred on y = -32 and answers from -39 to -25; without a
  // band it is centred on 0.
  if (std::abs(p.Y + (g.BandeauVisible ? g.HauteurBandeau + 8 : 0)) < 8) return HTTOP;
  if (std::abs(p.X) < 8) return HTLEFT;
  return r;
}

// --- Construction ------------------------------------------------------------------------------

TQSCustomFormArrondie::TQSCustomFormArrondie(TComponent* owner)
    : TQSCustomFormArrondie(owner, [](TQSCustomFormArrondie* f) {
        // Runs from Initialiser, while titre_ is still null: the factory may use the form as owner
        // but must not count on its band.
        auto* b = new TQSPanelTitre(f);
        b->Font()->SetSize(9);
        b->Font()->SetStyle({fsBold});
        b->Font()->SetColor(clWhite);
        b->SetColor(JeuCouleurs(JeuCouleursSouris).Couleurs[5]);
        return b;
      }) {}

TQSCustomFormArrondie::TQSCustomFormArrondie(TComponent* owner, const TFabriqueTitre& fabrique)
    : TCustomForm(owner) {
  Initialiser(fabrique);
}

// The order matters: arrondi_ comes first because SetBorderWidth, Resize and Invalidate read it,
// then the band, and the final layout last. Being called from the constructor, the virtual calls
// made here reach this class's versions, not those of a derived form.
void TQSCustomFormArrondie::Initialiser(const TFabriqueTitre& fabrique) {
  const TJeuxCouleurs souris = JeuCouleurs(JeuCouleursSouris);
  DoubleBuffered = true;
  DefaultMonitor = dmMainForm;
  arrondi_ = std::make_unique<TQSCustomArrondi>(this);
  arrondi_->SetRayonCourbure(8);
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetARecalculer(true);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(2);
  arrondi_->CouleurBordure()->SetCouleur(true, souris.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, souris.Couleurs[3]);
  rayonInitial_ = 8;
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetBounds(Left(), Top(), 424, 211);
  // Lets the form see keys before the focused control does, which the Escape handling set below
  // needs.
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  PixelsPerInch = 96;
  SetFormStyle(fsNormal);
  OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { SurToucheEnfoncee(s, key, shift); };
  titre_ = fabrique(this);
  titre_->NonEnregistre = true;
  titre_->SetParent(this);
  titre_->SetMouseThrough(true);
  titre_->SetBoutonAide(false);
  titre_->SetBoutonFermer(true);
  titre_->SetBoutonConfiguration(false);
  titre_->OnAideClick = [this](TObject* s) { SurAideClick(s); };
  titre_->OnFermerClick = [this](TObject* s) { SurFermerClick(s); };
  titre_->OnConfigurationClick = [this](TObject* s) { SurConfigurationClick(s); };
  titre_->SetParentColor(false);
  titre_->SetImage(nullptr);
  titre_->SetVertAutoSize(true);
  titre_->SetVerticalAlignment(taVerticalCenter);
  titre_->SetBasculeCours(false);
  // Connected after the setters above, so a height change they cause does not resize the form.
  titre_->SurHauteurChange = [this](TObject* b, Integer a, Integer n) { SurHauteurTitreChange(b, a, n); };
  titre_->Arrondi()->SetParentRayonCourbure(false);
  titre_->Arrondi()->SetParentCoinsArrondis(false);
  identifiantAide_.clear();
  avecTitre_ = true;
  resizeable_ = false;
  // The grip takes the size of the system's scroll bars; Resize uses both values to place it.
  poigneeLargeur_ = GetSystemMetrics(SM_CXVSCROLL);
  poigneeHauteur_ = GetSystemMetrics(SM_CYHSCROLL);
  SetColor(souris.Couleurs[0]);
  // Equals the minimum for a 2-pixel border and a radius of 8, so it is kept as given.
  SetBorderWidth(4);
  SetAutoScroll(false);
  // Clears what a height change during the set-up may have raised.
  hauteurTitreChangee_ = false;
  // Places the band and the grip now that the band, the grip size and the border width are all
  // known.
  Resize();
}

TQSCustomFormArrondie::~TQSCustomFormArrondie() {
  // The form owns this region, which WMNCPaint passes to the drawing.
  if (regionForme_) DeleteObject(regionForme_);
  regionForme_ = nullptr;
  // arrondi_ is destroyed only after this body, with the members, so it is told first to let go of
  // the form.
  arrondi_->OublierControle();
}

bool TQSCustomFormArrondie::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IArrondi>(this, iid, obj) || TCustomForm::GetInterface(iid, obj);
}

// --- Properties --------------------------------------------------------------------------------

void TQSCustomFormArrondie::SetAvecTitre(bool v) {
  if (v == avecTitre_) return;
  // Read before avecTitre_ changes, because NonClientInsets counts the band from that flag.
  // Setting it back afterwards puts the difference on the window: 28 pixels for a band of 24.
  Integer client = ClientHeight();
  avecTitre_ = v;
  if (titre_) titre_->SetVisible(v);
  SetClientHeight(client);
  Resize();
  Invalidate();
}

void TQSCustomFormArrondie::SetBorderWidth(Integer w) {
  // With a border of 2 and a radius of 8, 8 * 0.3 = 2.4 rounds to 2 and the minimum is 4; a radius
  // of 20 gives 2 + 6 = 8. Without arrondi_ there is no minimum.
  Integer minimum = arrondi_ ? Integer(arrondi_->LargeurBordure()) +
                                   Integer(std::nearbyint(arrondi_->RayonCourbure() * 0.3))
                             : 0;
  TCustomForm::SetBorderWidth(std::max(w, minimum));
}

void TQSCustomFormArrondie::SetIdentifiantAide(const std::string& id) {
  // Cut to 255 bytes, not characters. An empty identifier clears the hint without a title look-up,
  // and makes SurAideClick raise the event instead of opening a page.
  identifiantAide_ = id.substr(0, 255);
  if (titre_) titre_->SetHintBoutonAide(identifiantAide_.empty() ? std::string() : TitreAide(identifiantAide_));
}

std::string TQSCustomFormArrondie::GetText() const { return titre_ ? titre_->GetText() : TCustomForm::GetText(); }

// Written to both the form and the band, so GetText can answer from the band when there is one and
// from the form when there is none.
void TQSCustomFormArrondie::SetText(const std::string& s) {
  TCustomForm::SetText(s);
  if (titre_) titre_->SetText(s);
  DemanderPeintureTitre();
}

void TQSCustomFormArrondie::SetAide(bool v) {
  if (titre_) titre_->SetBoutonAide(v);
  DemanderPeintureTitre();
}

void TQSCustomFormArrondie::SetFermer(bool v) {
  if (titre_) titre_->SetBoutonFermer(v);
  DemanderPeintureTitre();
}

void TQSCustomFormArrondie::SetConfiguration(bool v) {
  if (titre_) titre_->SetBoutonConfiguration(v);
  DemanderPeintureTitre();
}

void TQSCustomFormArrondie::SetImage(const TPicture* p) {
  if (titre_) titre_->SetImage(p);
  DemanderPeintureTitre();
}

// Returns null when the form has no band. The repaint is posted, so the caller can finish setting
// the button up in the same handler before the band is redrawn.
TQSFlatBoutonImage* TQSCustomFormArrondie::AjouterBoutonTitre(Integer index, const std::string& nom) {
  TQSFlatBoutonImage* b = titre_ ? titre_->AjouterBouton(index, nom) : nullptr;
  DemanderPeintureTitre();
  return b;
}

void TQSCustomFormArrondie::SupprimerBoutonTitre(const std::string& nom) {
  if (titre_) titre_->SupprimerBouton(nom);
  DemanderPeintureTitre();
}

// --- Band buttons and keys ---------------------------------------------------------------------

void TQSCustomFormArrondie::SurAideClick(TObject* sender) {
  // The page and the event exclude each other: OnBoutonAideTitreClick is raised only when the help
  // button is off or no identifier is set.
  if (titre_ && titre_->BoutonAide() && !identifiantAide_.empty())
    AfficherAide(identifiantAide_);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(sender);
  DemanderPeintureTitre();
}

void TQSCustomFormArrondie::SurFermerClick(TObject* sender) {
  // The handler runs first and cannot cancel the close by itself. It must leave the form alive,
  // since the close command is sent on it next.
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(sender);
  Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TQSCustomFormArrondie::SurConfigurationClick(TObject* sender) {
  if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(sender);
  DemanderPeintureTitre();
}

// Other keys pass untouched, and key is not cleared after Escape.
void TQSCustomFormArrondie::SurToucheEnfoncee(TObject*, Word& key, TShiftState) {
  if (key != VK_ESCAPE) return;
  // A control that takes Escape for itself (an open drop-down list, an
  // entry in progress) gets it; the window stays.
  if (TWinControl* c = FocusedControl(); c && c != this && (c->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS)) return;
  Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Adds the band's change to the window so that the client area keeps its height: a band going from
// 24 to 30 makes the window 6 pixels taller. While the form is loading, the explicit layout is
// left out.
void TQSCustomFormArrondie::SurHauteurTitreChange(TObject*, Integer ancienne, Integer nouvelle) {
  hauteurTitreChangee_ = true;
  arrondi_->SetARecalculer(true);
  SetBounds(Left(), Top(), Width(), Height() + nouvelle - ancienne);
  if (!Loading()) Resize();
}

// Posted rather than sent, so that a handler changing several band properties ends before the band
// is invalidated.
void TQSCustomFormArrondie::DemanderPeintureTitre() {
  PostMessage(this, kPeindreTitre);
}

// --- Geometry ----------------------------------------------------------------------------------

TRect TQSCustomFormArrondie::NonClientInsets() const {
  TRect in = TCustomForm::NonClientInsets();
  // A band of 24 adds 28 to the top. A form hosted in a parent reserves no strip, even with
  // avecTitre_ set.
  if (titre_ && avecTitre_ && !parent_) in.Top += titre_->Height() + 4;
  return in;
}

void TQSCustomFormArrondie::CreateParams(TCreateParams& params) {
  TCustomForm::CreateParams(params);
  // Cleared after the base call, so the shadow stays off whatever class style the base has set.
  params.WindowClassStyle &= ~CS_DROPSHADOW;
}

void TQSCustomFormArrondie::Resize() {
  // Before arrondi_ exists nothing is laid out, and the base Resize is not called either.
  if (!arrondi_) return;
  arrondi_->SetARecalculer(true);
  Integer bw = BorderWidth();
  TRect c = ClientRect();
  // The corner is measured on the client area plus the border on both sides. With a client width
  // of 416, a border of 4 and a grip of 17, it runs from x = 407 to 424.
  zonePoignee_ = {c.Width() + 2 * bw - poigneeLargeur_, c.Height() + 2 * bw - poigneeHauteur_, c.Width() + 2 * bw,
                  c.Height() + 2 * bw};
  if (titre_) {
    if (avecTitre_) {
      Integer h = titre_->Height();
      // In client coordinates: with a border of 4, a band of 24 and a window 424 wide, the band
      // sits at (0, -28) and is 416 wide. A window narrower than 8 gives a width of 0, not a
      // negative one.
      titre_->SetBounds(4 - bw, -h - bw, std::max(0, Width() - 8), h);
      titre_->Disposer();
      DemanderPeintureTitre();
    } else {
      // A hidden band loses its width but keeps its height, which is read again when it comes
      // back.
      titre_->SetBounds(0, 0, 0, titre_->Height());
    }
  }
  arrondi_->RafraichirCadre();
  TCustomForm::Resize();
}

// Hides the band while the base class measures, since its width follows the form's and must not
// weigh on the size being computed. It is shown again only if it was visible.
bool TQSCustomFormArrondie::CanAutoSize(Integer& w, Integer& h) {
  bool visible = titre_ && titre_->Visible();
  if (visible) titre_->SetVisible(false);
  bool r = TCustomForm::CanAutoSize(w, h);
  if (visible) titre_->SetVisible(true);
  return r;
}

void TQSCustomFormArrondie::Invalidate() {
  // Laying the frame out again invalidates the window itself: once.
  if (arrondi_ && !rafraichissement_) {
    // A nested call that arrives while this flag is up skips the frame and goes straight to the
    // base Invalidate, which ends the recursion.
    rafraichissement_ = true;
    arrondi_->RafraichirCadre();
    rafraichissement_ = false;
  }
  TCustomForm::Invalidate();
}

// HauteurBandeau is filled even when the band is hidden, so readers must test BandeauVisible
// before using it.
TGeometrieFormArrondie TQSCustomFormArrondie::Geometrie() const {
  TGeometrieFormArrondie g;
  g.Largeur = Width();
  g.Hauteur = Height();
  g.HauteurBandeau = titre_ ? titre_->Height() : 0;
  g.BandeauVisible = titre_ && avecTitre_;
  g.Redimensionnable = resizeable_;
  g.ZonePoignee = zonePoignee_;
  return g;
}

// titre_ must not be null; the callers check it. With the band at (0, -28), the client point (10,
// -20) becomes (10, 8).
TPoint TQSCustomFormArrondie::VersBandeau(const TPoint& ecran) const {
  TPoint c = ScreenToClient(ecran);
  return {c.X - titre_->Left(), c.Y - titre_->Top()};
}

Integer TQSCustomFormArrondie::TestPosition(const TPoint& ecran) {
  TMessage m{WM_NCHITTEST, 0, MakeLParam(ecran.X, ecran.Y), 0};
  TCustomForm::WMNCHitTest(m);
  Integer base = Integer(m.Result);
  // In the designer the platform's answer stands, so the band and edges do not take the mouse.
  if (ComponentState().Contains(csDesigning)) return base;
  bool surBandeau = false, surBouton = false;
  if (titre_ && avecTitre_) {
    TPoint b = VersBandeau(ecran);
    surBandeau = b.X >= 0 && b.Y >= 0 && b.X < titre_->Width() && b.Y < titre_->Height();
    // Only a TQSFlatBoutonImage counts as a button; another control on the band leaves the point
    // draggable.
    if (surBandeau) surBouton = dynamic_cast<TQSFlatBoutonImage*>(titre_->ControleEnPosition(b.X, b.Y)) != nullptr;
  }
  return TestPositionFormArrondie(Geometrie(), ScreenToClient(ecran), base, surBandeau, surBouton);
}

void TQSCustomFormArrondie::WMNCHitTest(TMessage& m) { m.Result = TestPosition(PointFromLParam(m.LParam)); }

// --- Non-client messages -----------------------------------------------------------------------

void TQSCustomFormArrondie::WMNCPaint(TMessage& m) {
  // WParam carries a pointer to the canvas to draw on; without one nothing is painted.
  if (!m.WParam) return;
  auto* canvas = reinterpret_cast<TCanvas*>(m.WParam);
  Integer bw = BorderWidth();
  TRect c = ClientRect();
  Integer h = titre_ && avecTitre_ ? titre_->Height() : 0;
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect({0, 0, Width(), Height()});
  // The frame is drawn over the fill and covers border, band and client area. For a client area of
  // 416 by 175, a border of 4 and a band of 24, that is 424 by 211.
  arrondi_->Dessiner(true, canvas, {0, 0, c.Width() + 2 * bw, c.Height() + 2 * bw + (h ? h + 4 : 0)}, regionForme_);
}

void TQSCustomFormArrondie::Dispatch(TMessage& m) {
  bool bandeau = titre_ && avecTitre_;
  switch (m.Msg) {
    case kPeindreTitre:
      // Tested again because the message is posted and the band may have been hidden in the
      // meantime.
      if (titre_ && avecTitre_) titre_->Invalidate();
      return;
    case WM_NCLBUTTONDOWN:
      if (!bandeau) break;
      if (m.WParam == HTBORDER) {
        TPoint b = VersBandeau(PointFromLParam(m.LParam));
        // Remembered so that the release reaches the band even if it comes without the button's
        // hit code.
        boutonEnfonce_ = true;
        titre_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(b.X, b.Y));
        DemanderPeintureTitre();
        m.Result = 1;
        return;
      }
      if (m.WParam == HTOBJECT) {
        // The capture has to be let go before the move command, so that the move can take the
        // mouse.
        ReleaseCapture();
        Perform(WM_SYSCOMMAND, kDeplacerParTitre, 0);
        m.Result = 1;
        return;
      }
      break;
    case WM_NCLBUTTONUP:
      // The layer sends no hit code with the release: the press said where.
      if (!titre_) break;
      if (bandeau && (m.WParam == HTBORDER || boutonEnfonce_)) {
        // Cleared before the release is handed on, as the click it completes may run handlers that
        // come back here.
        boutonEnfonce_ = false;
        TPoint b = VersBandeau(PointFromLParam(m.LParam));
        titre_->Perform(WM_LBUTTONUP, 0, MakeLParam(b.X, b.Y));
        DemanderPeintureTitre();
      }
      // With a band object present, the release ends here even when the band is hidden or was not
      // pressed.
      m.Result = 1;
      return;
    case WM_NCMOUSEMOVE:
      if (bandeau && (m.WParam == HTBORDER || m.WParam == HTOBJECT)) {
        TPoint b = VersBandeau(PointFromLParam(m.LParam));
        // Repaints only when SurvolControle reports true, not at each mouse move.
        if (titre_->SurvolControle(b.X, b.Y)) Perform(kPeindreTitre, 0, 0);
        return;
      }
      // (-1, -1) lies outside the band, so no button stays hovered once the mouse is on another
      // non-client part.
      if (bandeau && titre_->SurvolControle(-1, -1)) Perform(kPeindreTitre, 0, 0);
      break;
    case WM_MOUSEMOVE:
    case CM_MOUSELEAVE:
      // Out of the band (the form's own leave, not a child's passed on):
      // its hovered button is left.
      if ((m.Msg == WM_MOUSEMOVE || m.LParam == 0) && titre_ && titre_->ControleSurvole() &&
          titre_->SurvolControle(-1, -1))
        Perform(kPeindreTitre, 0, 0);
      break;
    default: break;
  }
  TCustomForm::Dispatch(m);
}

// --- TQSSkinFormArrondie -----------------------------------------------------------------------

TQSSkinFormArrondie::TQSSkinFormArrondie(TComponent* owner)
    : TQSCustomFormArrondie(owner, [](TQSCustomFormArrondie* f) { return new TQSSkinPanelTitreDlg(f); }) {
  // Made after the base constructor, so AppliquerSkin finds arrondi_ and the band in place.
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

// The callback inside skin_ holds this form, so it is dropped while the form is still whole.
TQSSkinFormArrondie::~TQSSkinFormArrondie() { skin_.reset(); }

bool TQSSkinFormArrondie::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomFormArrondie::GetInterface(iid, obj);
}

TQSSkinFormArrondie* TQSSkinFormArrondie::CreateSansRessource(TComponent* owner, const TPicture* image,
                                                              TQSbsSkinData* donnees, const std::string& titre) {
  auto* f = NewForm<TQSSkinFormArrondie>(owner);
  f->SetText(titre);
  // A null image or null skin data skips its setter and leaves what the constructor set up.
  if (image) f->SetImage(image);
  if (donnees) f->SetQSSkinData(donnees);
  return f;
}

// donnees must not be null. Only the border colour stored under true changes; the one under false
// stays as Initialiser set it.
void TQSSkinFormArrondie::AppliquerSkin(TQSbsSkinData* donnees) {
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[0]);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  // Called after the colours and before the repaint, so a handler can replace them and have its
  // choice painted.
  if (OnPostInitSkinData) OnPostInitSkinData(donnees);
  Invalidate();
}

void TQSSkinFormArrondie::SetTitreActif(bool actif) {
  auto* b = dynamic_cast<TQSSkinPanelTitreDlg*>(titre_);
  // With a band of another class neither the look nor the window is touched.
  if (!b) return;
  if (b->Active() != actif) b->SetActive(actif);
  Invalidate();
}

void TQSSkinFormArrondie::Activate() {
  TQSCustomFormArrondie::Activate();
  SetTitreActif(true);
}

void TQSSkinFormArrondie::Deactivate() {
  TQSCustomFormArrondie::Deactivate();
  SetTitreActif(false);
}

// --- Look-up -----------------------------------------------------------------------------------

TCustomForm* ChercherFicheGlobale(const std::string& nom) {
  if (!Screen) return nullptr;
  for (Integer i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* f = Screen->Forms(i);
    // Forms marked csInline are passed over even when their name matches.
    if (SameText(f->Name(), nom) && !f->ComponentState().Contains(csInline)) return f;
  }
  return nullptr;
}
