#include "ui/skin/QSbsSkinTabs.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/Canvas.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/OngletsGeometrie.h"
#include "ui/skin/SkinData.h"

namespace {
constexpr Integer LargeurFleche = 16;
constexpr Integer LargeurFleches = 2 * LargeurFleche + 2;

// One arrow of the tabs: a small framed button with a triangle.
class TFlecheOnglets : public TGraphicControl {
 public:
  TFlecheOnglets(TComponent* owner, Integer sens, TQSbsSkinPageControl* p)
      : TGraphicControl(owner), sens_(sens), page_(p) {}

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(page_->CouleurOnglet);
    c->Pen()->SetColor(page_->CouleurSelection);
    c->Rectangle(0, 0, Width(), Height());
    c->Brush()->SetColor(page_->CouleurSelection);
    const Integer cx = Width() / 2, cy = Height() / 2;
    if (sens_ < 0)
      c->Polygon({{cx - 3, cy}, {cx + 2, cy - 5}, {cx + 2, cy + 5}});
    else
      c->Polygon({{cx + 3, cy}, {cx - 2, cy - 5}, {cx - 2, cy + 5}});
  }

 private:
  Integer sens_;
  TQSbsSkinPageControl* page_;
};
}  // namespace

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
  const Integer minimum = largeurBordure + Integer(std::lround(0.3 * rayon));
  return std::max(demandee, minimum);
}

// --- the page control ---------------------------------------------------------------------------

TQSbsSkinPageControl::TQSbsSkinPageControl(TComponent* owner) : TPageControl(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { InitialiserSkin(d); });
  arrondi_ = std::make_unique<TQSCustomArrondi>(this);
  arrondi_->SetRayonCourbure(QSRayonCourbure);
  arrondi_->SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(2);
  arrondi_->SetARecalculer(true);
  HotTrack = true;
}

TQSbsSkinPageControl::~TQSbsSkinPageControl() {
  skin_.reset();
  arrondi_.reset();
}

bool TQSbsSkinPageControl::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TPageControl::GetInterface(iid, obj);
}

void TQSbsSkinPageControl::InitialiserSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  CouleurFond = jeu.Couleurs[0];
  CouleurSelection = jeu.Couleurs[5];
  CouleurOnglet = jeu.Couleurs[3];
  if (fleches_) fleches_->SetColor(CouleurFond);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[5]);
  Invalidate();
}

Integer TQSbsSkinPageControl::NombreOnglets() const {
  Integer n = 0;
  for (Integer i = 0; i < PageCount(); ++i)
    if (Pages(i)->TabVisible()) ++n;
  return n;
}

TRect TQSbsSkinPageControl::RectangleOnglet(Integer i) const {
  TRect r = TabRect(i);
  const Integer decalage = premier_ > 0 ? TabRect(premier_).Left - 2 : 0;
  r.Left -= decalage;
  r.Right -= decalage;
  return r;
}

void TQSbsSkinPageControl::SetPremierOngletVisible(Integer i) {
  premier_ = std::clamp<Integer>(i, 0, std::max(NombreOnglets() - 1, 0));
  Invalidate();
}

void TQSbsSkinPageControl::Resize() {
  TPageControl::Resize();
  arrondi_->SetARecalculer(true);
  VerifierDefilement();
}

void TQSbsSkinPageControl::CreerFleches() {
  fleches_ = new TPanel(this);
  fleches_->SetParent(this);
  fleches_->SetBevelOuter(bvNone);
  fleches_->SetBevelInner(bvNone);
  fleches_->SetCaption("");
  fleches_->SetColor(CouleurFond);
  for (Integer sens : {-1, 1}) {
    auto* b = new TFlecheOnglets(fleches_, sens, this);
    b->SetParent(fleches_);
    b->SetBounds(sens < 0 ? 1 : 1 + LargeurFleche, 0, LargeurFleche, TabHeight());
    b->OnClick = [this, sens](TObject*) { SetPremierOngletVisible(premier_ + sens); };
  }
}

void TQSbsSkinPageControl::SupprimerFleches() {
  if (fleches_) fleches_->Free();
  fleches_ = nullptr;
}

void TQSbsSkinPageControl::VerifierDefilement() {
  if (verification_) return;
  verification_ = true;
  std::vector<Integer> largeurs;
  for (Integer i = 0; i < NombreOnglets(); ++i) largeurs.push_back(TabRect(i).Width());
  const Integer masques = OngletsMasques(largeurs, Width(), LargeurFleches);
  if (masques == 0) {
    SupprimerFleches();
    premier_ = 0;
  } else {
    if (!fleches_) CreerFleches();
    premier_ = std::min(premier_, masques);
    fleches_->SetBounds(Width() - LargeurFleches, 2, LargeurFleches, TabHeight());
  }
  verification_ = false;
}

void TQSbsSkinPageControl::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  if (b == mbLeft) {
    for (Integer i = premier_; i < NombreOnglets(); ++i) {
      if (!PtInRect(RectangleOnglet(i), {x, y})) continue;
      TTabSheet* page = PageOfTab(i);
      if (page && page != ActivePage() && CanChange()) {
        if (!self) return;
        SetActivePage(page);
        Change();
        if (!self) return;
      }
      break;
    }
  }
  TCustomControl::MouseDown(b, s, x, y);
}

void TQSbsSkinPageControl::MouseMove(TShiftState s, Integer x, Integer y) {
  Integer survole = -1;
  for (Integer i = premier_; i < NombreOnglets(); ++i)
    if (PtInRect(RectangleOnglet(i), {x, y})) survole = i;
  if (survole != OngletSurvole) {
    OngletSurvole = survole;
    Invalidate();
  }
  TPageControl::MouseMove(s, x, y);
}

void TQSbsSkinPageControl::CMMouseLeave(TMessage& m) {
  TPageControl::CMMouseLeave(m);
  if (OngletSurvole != -1) {
    OngletSurvole = -1;
    Invalidate();
  }
}

void TQSbsSkinPageControl::DessinerOnglet(TCanvas* c, Integer i, bool survole, bool selectionne) {
  const TRect r = RectangleOnglet(i);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const bool skin = skin_->GetQSSkinData() != nullptr;
  TColor fond;
  if (selectionne)
    fond = skin ? CouleurSelection : TColor(0xB59385);
  else if (survole)
    fond = skin ? CouleurOnglet : TColor(0xD2BDB6);
  else
    fond = skin ? CouleurOnglet : clBtnFace;
  c->Brush()->SetColor(fond);
  for (Integer y = 0; y < r.Height(); ++y) {
    Integer x0 = -1;
    for (Integer x = 0; x <= r.Width(); ++x) {
      const bool dedans = x < r.Width() && PointDansOngletCoin(x, y, r.Width(), r.Height(), QSRayonCourbure);
      if (dedans && x0 < 0) x0 = x;
      if (!dedans && x0 >= 0) {
        c->FillRect({r.Left + x0, r.Top + y, r.Left + x, r.Top + y + 1});
        x0 = -1;
      }
    }
  }
  c->Font()->Assign(*Font());
  const TTabSheet* page = PageOfTab(i);
  const bool actif = Enabled() && page && page->Enabled();
  c->Font()->SetStyle(selectionne || (survole && actif) ? TFontStyles{fsBold} : TFontStyles{});
  c->Font()->SetColor(!actif ? (selectionne ? CouleurOnglet : CouleurSelection) : selectionne ? clWhite : clBlack);
  c->Brush()->SetStyle(bsClear);
  TRect t = r;
  c->DrawText(page ? page->Caption() : std::string(), t, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  c->Brush()->SetStyle(bsSolid);
}

void TQSbsSkinPageControl::Paint() {
  if (!QSMode) {
    TPageControl::Paint();
    return;
  }
  if (Width() <= 0 || Height() <= 0) return;
  TCanvas* c = Canvas();
  const bool skin = skin_->GetQSSkinData() != nullptr;
  c->Brush()->SetColor(skin ? CouleurFond : clBtnFace);
  c->FillRect(ClientRect());
  // The page area, framed by the rounded border.
  TRect zone = ClientRect();
  zone.Top += TabHeight() + 2;
  c->Pen()->SetColor(skin ? CouleurSelection : clGray);
  c->Pen()->SetWidth(2);
  c->Brush()->SetStyle(bsClear);
  c->RoundRect(zone.Left + 1, zone.Top + 1, zone.Right - 1, zone.Bottom - 1, 2 * QSRayonCourbure, 2 * QSRayonCourbure);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetWidth(1);
  const Integer courant = ActivePage() ? ActivePage()->TabIndex() : -1;
  const Integer limite = fleches_ ? Width() - LargeurFleches : Width();
  for (Integer i = premier_; i < NombreOnglets(); ++i) {
    if (i == courant) continue;
    if (RectangleOnglet(i).Left >= limite) break;
    DessinerOnglet(c, i, i == OngletSurvole, false);
  }
  // The current tab last, over its neighbours.
  if (courant >= premier_) DessinerOnglet(c, courant, false, true);
}

// --- the sheet ----------------------------------------------------------------------------------

TQSbsSkinTabSheet::TQSbsSkinTabSheet(TComponent* owner) : TTabSheet(owner) {
  SetAlign(alClient);
  SetParentColor(true);
  SetBorderWidth(5);
}

void TQSbsSkinTabSheet::SetBorderWidth(Integer v) {
  if (auto* p = dynamic_cast<TQSbsSkinPageControl*>(PageControl()); p && p->Arrondi())
    v = LargeurBordureFeuille(v, Integer(p->Arrondi()->LargeurBordure()), p->Arrondi()->RayonCourbure());
  TTabSheet::SetBorderWidth(v);
}

// --- the fold-away page control -----------------------------------------------------------------

TQSbsSkinPageControlPopup::TQSbsSkinPageControlPopup(TComponent* owner) : TQSbsSkinPageControl(owner) {
  bouton_ = new TQSFlatBoutonImage(this);
  bouton_->SetParent(this);
  bouton_->SetBounds(0, 1, 15, 15);
  bouton_->SetGroupIndex(1);
  bouton_->SetAllowAllUp(true);
  bouton_->SetShowHint(true);
  bouton_->ChargerImage("DeployerPourListe");
  bouton_->OnClick = [this](TObject*) { Basculer(); };
  Deployer(false);
}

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
  if (SurDeploiement) SurDeploiement(this);
}

void TQSbsSkinPageControlPopup::Resize() {
  TQSbsSkinPageControl::Resize();
  if (bouton_) bouton_->SetBounds(Width() - bouton_->Width() - 1, 1, bouton_->Width(), bouton_->Height());
}

bool TQSbsSkinPageControlPopup::CanChange() { return TQSbsSkinPageControl::CanChange(); }

void TQSbsSkinPageControlPopup::Change() {
  TQSbsSkinPageControl::Change();
  if (!deploye_) Basculer();
}

void TQSbsSkinPageControlPopup::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TQSbsSkinPageControl::MouseUp(b, s, x, y);
  if (b != mbLeft || deploye_ || !ActivePage()) return;
  if (PtInRect(RectangleOnglet(ActivePage()->TabIndex()), {x, y})) Basculer();
}
