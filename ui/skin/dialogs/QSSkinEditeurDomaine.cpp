// The week-set editor itself: its properties, layout, caption, value entry,
// button and period markers. The row, the months band and the cell hint are
// in QSSkinEditeurDomainePeinture.cpp.
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

#include <algorithm>
#include <cmath>

#include "framework/Calendrier.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/SkinData.h"

using namespace ReglesDomaine;

namespace {

// A font height may be negative, as with the menu title's -11; the layout needs the positive pixel
// count.
Integer HauteurPixels(const TFont& f) { return std::abs(f.Height()); }

// Creates a child that the editor both owns and shows: the owner frees it, so the raw pointers
// kept in the fields are not deleted by hand.
template <class T>
T* Interne(TQSSkinCustomDomaine* e) {
  auto* c = new T(e);
  c->SetParent(e);
  return c;
}

}  // namespace

// ---- TQSSkinPeriodeDomaine ----

TQSSkinPeriodeDomaine::TQSSkinPeriodeDomaine(TComponent* owner, Integer numero, TQSSkinCustomDomaine* editeur)
    : TGraphicPanel(owner), editeur_(editeur) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetEnabled(false);  // the band receives the mouse
  SetParentColor(true);
  // The cell width and the band height are read from the editor, so the row and the period band
  // must exist before a marker is created.
  LargeurCellule = editeur->Rangee()->LargeurCellule();
  // The first period has no marker to grab: it gets width 0 and stays hidden. The others are two
  // pixels narrower than a cell.
  Largeur = numero < 2 ? 0 : LargeurCellule - 2;
  SetVisible(numero >= 2);
  SetBounds(0, 0, Largeur, editeur->BandePeriodes()->Height());
}

// A week outside 1 to NombreSemaines is ignored and the marker keeps its previous week and place.
void TQSSkinPeriodeDomaine::SetSemaine(Integer w) {
  if (w <= 0 || w > editeur_->NombreSemaines()) return;
  semaine_ = w;
  Placer();
}

// Derives the position from semaine_ alone, so calling it after a drag brings the marker back to
// the place of its week.
void TQSSkinPeriodeDomaine::Placer() {
  TGeometriePeriodes g{LargeurCellule, editeur_->NombreSemaines(), editeur_->BandePeriodes()->Width()};
  Integer gauche = g.GaucheMarqueur(semaine_);
  Integer hauteur = editeur_->BandePeriodes()->Height();
  // Bounds are set only when something differs, which avoids needless moves each time the layout
  // runs.
  if (gauche != Left() || Width() != Largeur || Height() != hauteur) SetBounds(gauche, 0, Largeur, hauteur);
}

void TQSSkinPeriodeDomaine::Paint() {
  TCanvas* c = Canvas();
  // The pen and brush colours are saved here and restored at the end, so the next drawing on this
  // canvas finds them unchanged.
  TColor pinceau = c->Pen()->Color(), brosse = c->Brush()->Color();
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clBlack);
  // A triangle pointing down at the week: with Largeur 10 and a height of 12 its corners are
  // (0,0), (10,0) and (5,12).
  c->Polygon({TPoint(0, 0), TPoint(Largeur, 0), TPoint(Largeur / 2, Height())});
  c->Pen()->SetColor(pinceau);
  c->Brush()->SetColor(brosse);
}

// ---- The period band: its gestures go to the editor ----

namespace {

// Receives the mouse for the whole band, markers and names included, since those are disabled
// controls. It holds no drag state of its own; the editor keeps that in periodeDeplacee_.
class TBandePeriodes : public TGraphicPanel {
 public:
  explicit TBandePeriodes(TQSSkinCustomDomaine* e) : TGraphicPanel(e), editeur_(e) {}

 protected:
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override {
    TGraphicPanel::MouseDown(b, s, x, y);
    editeur_->PeriodesMouseDown(b, s, x, y);
  }
  void MouseMove(TShiftState s, Integer x, Integer y) override {
    TGraphicPanel::MouseMove(s, x, y);
    // DblClick receives no coordinates, so the last position seen by a move is kept for it.
    dernierX_ = x;
    editeur_->PeriodesMouseMove(s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override {
    editeur_->PeriodesMouseUp(b, s, x, y);
    TGraphicPanel::MouseUp(b, s, x, y);
  }
  void DblClick() override { editeur_->PeriodesDblClick(dernierX_); }

 private:
  TQSSkinCustomDomaine* editeur_;
  Integer dernierX_ = 0;
};

}  // namespace

// ---- TQSSkinCustomDomaine ----

TQSSkinCustomDomaine::TQSSkinCustomDomaine(TComponent* owner) : TPanel(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetCaption("");
  for (TFont* f : {&fontLibelle_, &fontValeur_, &fontInfosMois_, &fontInfosPeriodes_}) {
    f->SetName("Arial");
    f->SetSize(8);
  }
  relief_ = D7::Intervalle(1, 52);
  // The time of day is dropped, so that date comparisons and differences work on whole days.
  premierJour_ = std::floor(Date());
  jourSemaine_ = DayOfWeek(premierJour_);
  // The last day is included in the range: 52 weeks end 7 * 52 - 1 = 363 days after the first day.
  dernierJour_ = premierJour_ + 7.0 * nombreSemaines_ - 1;
  RecalculerMois();

  panneauLibelle_ = Interne<TGraphicPanel>(this);
  panneauLibelle_->SetBevelOuter(bvNone);
  panneauLibelle_->SetParentColor(true);
  panneauLibelle_->OnPaint = [this](TObject* s) { PeindreLibelle(s); };
  panneauLibelle_->OnClick = [this](TObject*) {
    if (OnClick) OnClick(this);
  };
  saisieLibelle_ = Interne<TQSbsSkinEdit>(this);
  saisieLibelle_->SetParentColor(true);
  saisieLibelle_->SetVisible(false);
  saisieLibelle_->OnClick = [this](TObject*) { ClicLibelle(); };
  bandeMois_ = new TQSSkinMoisDomaine(this);
  bandeMois_->SetParent(this);
  bandeNumeros_ = Interne<TGraphicPanel>(this);
  bandeNumeros_->Font()->SetName("Arial");
  bandeNumeros_->Font()->SetSize(7);
  bandeNumeros_->SetBevelOuter(bvNone);
  bandeNumeros_->SetParentColor(true);
  bandeNumeros_->OnPaint = [this](TObject* s) { PeindreNumerosSemaines(s); };
  bandePeriodes_ = new TBandePeriodes(this);
  bandePeriodes_->SetParent(this);
  bandePeriodes_->SetBevelOuter(bvNone);
  bandePeriodes_->SetParentColor(true);
  saisieValeur_ = Interne<TQSbsSkinEdit>(this);
  saisieValeur_->SetVisible(false);
  saisieValeur_->OnClick = [this](TObject*) { ClicValeur(); };
  panneauBouton_ = Interne<TGraphicPanel>(this);
  panneauBouton_->SetBevelOuter(bvNone);
  panneauBouton_->SetParentColor(true);
  panneauBouton_->OnPaint = [this](TObject* s) { PeindreBouton(s); };
  // The image button is owned by the editor but shown inside the button panel, so its coordinates
  // are relative to that panel.
  boutonImage_ = new TQSFlatBoutonImage(this);
  boutonImage_->SetParent(panneauBouton_);
  boutonImage_->OnClick = [this](TObject*) { ClicBouton(); };
  menu_ = new TQSPopupMenu(this);
  menu_->MenuItemHeight = 17;
  menu_->SeparatorHeight = 10;
  menu_->BarWidth = 18;
  menu_->BarColor = menu_->Color = menu_->CheckedColor = menu_->BorderColor = 0xE2E2E2;
  menu_->EndGradientColor = 0xCBCBCB;
  menu_->SeparatorColor = menu_->SelectedBorderColor = menu_->SelectedColor = 0x818181;
  menu_->SelectedFontColor = clWhite;
  menu_->FontColor = clBlack;
  menu_->FlatMenu = true;
  menu_->FontName = "Arial";
  menu_->RayonCourbure = 8;
  menu_->PositionnementLikeBarMenu = false;
  menu_->FontSize = 9;
  menu_->FontCharset = 1;
  menu_->UseSystemFont = true;
  menu_->FontMenuTitre.SetName("Arial");
  menu_->FontMenuTitre.SetHeight(-11);
  menu_->FontMenuTitre.SetColor(clWindowText);
  menu_->FontMenuTitre.SetStyle(TFontStyles{fsBold});
  // The row is created last. Disposer returns at once while rangee_ is null, so size changes
  // during construction do not reach controls that do not exist yet.
  rangee_ = new TQSSkinCustomPanelDomaine(this);
  rangee_->SetParent(this);
  rangee_->Font()->SetName("Arial");
  rangee_->Font()->SetSize(7);
  saisieValeur_->SetText(TexteValeur(valeur_));
  Disposer();
}

// The ghost is hidden while the row still exists. The skin link goes next, before the base
// destructor, because its callback captures this and uses the child controls.
TQSSkinCustomDomaine::~TQSSkinCustomDomaine() {
  if (rangee_) rangee_->CacherFantome();
  skin_.reset();
}

bool TQSSkinCustomDomaine::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TPanel::GetInterface(iid, obj);
}

void TQSSkinCustomDomaine::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  CouleurFondMois = jeu.Couleurs[2];
  // The shade follows the background: colour 3 where readable text would be white, which means a
  // dark background, and colour 2 otherwise.
  couleurNonSelection_ = CouleurTexteSurFond(Color()) == clWhite ? jeu.Couleurs[3] : jeu.Couleurs[2];
  // The flag is set only once an image was found, so a skin without it leaves the search open for
  // the next one. After that the image is not replaced.
  if (!imageBouton_)
    if (TBitmap* image = donnees->Image("BtnPeriodeSkine")) {
      boutonImage_->AffecterImage(image);
      imageBouton_ = true;
    }
  Invalidate();
}

void TQSSkinCustomDomaine::WMEraseBkgnd(TMessage& m) {
  // Looks for skin data at the background erase for as long as none is attached.
  if (skin_ && !skin_->GetQSSkinData()) skin_->InitialiserSkinData();
  TPanel::WMEraseBkgnd(m);
}

// The row's font is also the one used for the total in the caption square.
TFont* TQSSkinCustomDomaine::FontNombres() { return rangee_->Font(); }

void TQSSkinCustomDomaine::Invalidate() {
  TPanel::Invalidate();
  // The null tests are needed because an Invalidate can arrive while the constructor is still
  // creating the children.
  for (TControl* c : std::initializer_list<TControl*>{panneauLibelle_, saisieLibelle_, bandeMois_, bandeNumeros_,
                                                      bandePeriodes_, saisieValeur_, panneauBouton_, rangee_})
    if (c) c->Invalidate();
  for (auto* p : nomsPeriodes_) p->Invalidate();
}

void TQSSkinCustomDomaine::Resize() {
  TPanel::Resize();
  Disposer();
}

void TQSSkinCustomDomaine::CMEnabledChanged(TMessage& m) {
  TPanel::CMEnabledChanged(m);
  // A disabled editor must not leave the row's ghost on screen.
  if (!Enabled() && rangee_) rangee_->CacherFantome();
  for (TControl* c : std::initializer_list<TControl*>{panneauLibelle_, saisieLibelle_, panneauBouton_})
    if (c) c->SetEnabled(Enabled());
  Invalidate();
}

void TQSSkinCustomDomaine::CMColorChanged(TMessage& m) {
  TPanel::CMColorChanged(m);
  // Both colours follow the control's colour until their setter has been called once; the flags
  // then keep the chosen value.
  if (!selectionFixee_) couleurSelection_ = Color();
  if (!nonSelectionFixee_) couleurNonSelection_ = Color();
  if (panneauLibelle_) panneauLibelle_->Invalidate();
  if (saisieLibelle_) saisieLibelle_->Invalidate();
}

void TQSSkinCustomDomaine::SetCouleurSelection(TColor c) {
  selectionFixee_ = true;
  couleurSelection_ = c;
  Invalidate();
}

void TQSSkinCustomDomaine::SetCouleurNonSelection(TColor c) {
  nonSelectionFixee_ = true;
  couleurNonSelection_ = c;
  Invalidate();
}

// ---- Week sets ----

void TQSSkinCustomDomaine::Changer(D7& champ, const D7& d) {
  // The common path of the plain week sets: champ refers to the member itself, an equal set costs
  // no repaint, and only the row is redrawn because no other control is told of the change.
  if (champ == d) return;
  champ = d;
  rangee_->Invalidate();
}

// The months are recomputed from the new weeks before the repaint. No modification event is raised
// here; the callers that act for the user raise it themselves.
void TQSSkinCustomDomaine::SetDomaine(const D7& d) {
  if (domaine_ == d) return;
  domaine_ = d;
  RecalculerMois();
  rangee_->Invalidate();
  panneauLibelle_->Invalidate();
  saisieLibelle_->Invalidate();
  panneauBouton_->Invalidate();
}

void TQSSkinCustomDomaine::SetSemainesEnRelief(const D7& d) {
  if (relief_ == d) return;
  relief_ = d;
  // The row's selection holds its own copy of the highlighted weeks, which has to change together
  // with relief_.
  rangee_->Selection().Relief = d;
  for (TControl* c : std::initializer_list<TControl*>{panneauLibelle_, saisieLibelle_, bandeMois_, panneauBouton_,
                                                      rangee_})
    c->Invalidate();
}

void TQSSkinCustomDomaine::SetSemainesParticulieres(const D7& d) { Changer(particulieres_, d); }
void TQSSkinCustomDomaine::SetSemainesCouleurFond(const D7& d) { Changer(couleurFond_, d); }
void TQSSkinCustomDomaine::SetSemainesNumerotees(const D7& d) { Changer(numerotees_, d); }
void TQSSkinCustomDomaine::SetSemainesCroixDures(const D7& d) { Changer(croixDures_, d); }
void TQSSkinCustomDomaine::SetSemainesCroixSouples(const D7& d) { Changer(croixSouples_, d); }
void TQSSkinCustomDomaine::SetSemainesFeriees(const D7& d) { Changer(feriees_, d); }
void TQSSkinCustomDomaine::SetSemainesMarquees(const D7& d) { Changer(marquees_, d); }
void TQSSkinCustomDomaine::SetSemainesSurlignees(const D7& d) { Changer(surlignees_, d); }
void TQSSkinCustomDomaine::SetSemainesSignalees(const D7& d) { Changer(signalees_, d); }
void TQSSkinCustomDomaine::SetSemainesSignaleesCours(const D7& d) { Changer(signaleesCours_, d); }
void TQSSkinCustomDomaine::SetSemainesSignaleesSalles(const D7& d) { Changer(signaleesSalles_, d); }
void TQSSkinCustomDomaine::SetSemainesSignaleesSallesCommunes(const D7& d) { Changer(signaleesCommunes_, d); }
void TQSSkinCustomDomaine::SetSemainesConcernees(const D7& d) { Changer(concernees_, d); }
void TQSSkinCustomDomaine::SetSemainesComplementaires(const D7& d) { Changer(complementaires_, d); }

// Unlike the other sets, this one has controls behind it: a change destroys and recreates all
// markers and names. Pointers obtained from Periode or NomPeriode are invalid afterwards.
void TQSSkinCustomDomaine::SetDebutsPeriodes(const D7& d) {
  if (debutsPeriodes_ == d) return;
  debutsPeriodes_ = d;
  ReconstruirePeriodes();
}

void TQSSkinCustomDomaine::SetMoisSelectionnes(TypeEnsembleMois m) {
  if (mois_ == m) return;
  mois_ = m;
  // The weeks are derived from the months and stored directly. Going through SetDomaine would
  // recompute the months from the weeks and could replace the choice just made.
  domaine_ = TMethodesDomaine::DomaineDesMois(m, premierJour_);
  rangee_->Invalidate();
  panneauLibelle_->Invalidate();
  saisieLibelle_->Invalidate();
  bandeMois_->Invalidate();
}

// ---- Settings ----

void TQSSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine m) {
  if (mode_ == m) return;
  mode_ = m;
  // The selection keeps a copy of the mode. The two holiday text settings below are overwritten at
  // each change of mode, so values chosen by the caller must be set after it.
  rangee_->Selection().Mode = m;
  CouleurPoliceFerie = (m == mePeriode || m == meFrequence) ? clWhite : clRed;
  TraitementCouleurPoliceFerie = m == mePeriode ? Tc_Correspondante : Tc_Contrastee;
  // Month mode needs the months band, so it is switched on here; leaving the mode does not switch
  // it off again.
  if (m == meMois) infosMois_ = true;
  Invalidate();
  Disposer();
}

// The first day stays and the last day moves: 10 weeks end 69 days after the first day. Zero and
// negative counts are ignored.
void TQSSkinCustomDomaine::SetNombreSemaines(Integer n) {
  if (n <= 0 || n == nombreSemaines_) return;
  nombreSemaines_ = n;
  rangee_->Selection().NombreSemaines = n;
  dernierJour_ = premierJour_ + 7.0 * n - 1;
  DatesChangees();
}

void TQSSkinCustomDomaine::SetPremierJour(TDateTime d) {
  d = std::floor(d);
  if (d == premierJour_) return;
  premierJour_ = d;
  jourSemaine_ = DayOfWeek(d);
  dernierJour_ = premierJour_ + 7.0 * nombreSemaines_ - 1;
  // The same weeks now fall on other dates, so the selected months are recomputed.
  RecalculerMois();
  DatesChangees();
}

void TQSSkinCustomDomaine::SetDernierJour(TDateTime d) {
  d = std::floor(d);
  if (d == dernierJour_) return;
  Integer n = 0;
  // Both d and n are passed to be adjusted: the rule bounds the date and gives the matching number
  // of weeks. A result without a single week leaves the dates as they were.
  BornerDernierJour(premierJour_, d, n);
  if (n <= 0) return;
  dernierJour_ = d;
  nombreSemaines_ = n;
  rangee_->Selection().NombreSemaines = n;
  DatesChangees();
}

void TQSSkinCustomDomaine::DatesChangees() {
  Disposer();
  // Disposer already computes the cell width, but it returns early when a layout is in progress,
  // so the width is computed here as well.
  rangee_->CalculerLargeurCellule();
  rangee_->Invalidate();
  bandeMois_->Invalidate();
}

std::string TQSSkinCustomDomaine::PremierJourTexte() const { return DateToStr(premierJour_); }
std::string TQSSkinCustomDomaine::DernierJourTexte() const { return DateToStr(dernierJour_); }

void TQSSkinCustomDomaine::SetPremierJourTexte(const std::string& s) {
  // A blank text means today.
  SetPremierJour(Trim(s).empty() ? Date() : StrToDate(s));
}

void TQSSkinCustomDomaine::SetDernierJourTexte(const std::string& s) {
  // A blank text means the day that ends the current number of weeks.
  SetDernierJour(Trim(s).empty() ? premierJour_ + 7.0 * nombreSemaines_ - 1 : StrToDate(s));
}

void TQSSkinCustomDomaine::SetLibelle(const std::string& s) {
  if (s == libelle_) return;
  libelle_ = s;
  saisieLibelle_->SetText(s);
  // A layout is needed as well as a repaint, because an empty caption is one of the layout's
  // parameters.
  Disposer();
  panneauLibelle_->Invalidate();
}

void TQSSkinCustomDomaine::SetLibelleEditable(bool v) {
  libelleEditable_ = v;
  saisieLibelle_->SetVisible(v);
  saisieLibelle_->SetEnabled(v);
}

// The limits are not checked here; the limit setters and the typed entry apply them.
void TQSSkinCustomDomaine::SetValeur(Integer v) {
  if (v == valeur_) return;
  valeur_ = v;
  saisieValeur_->SetText(TexteValeur(v));
}

void TQSSkinCustomDomaine::SetValeurMinimale(Integer v) {
  valeurMin_ = v;
  // A negative limit or value takes no part in the clamping: with a minimum of 5, a value of 3
  // becomes 5 but -1 stays.
  if (v >= 0 && valeur_ >= 0 && valeur_ < v) SetValeur(v);
  // Typing is allowed when there is a choice to make: limits 4 and 4 disable the entry, while 4
  // and 9, or any negative limit, enable it.
  SetSaisieValeurActive(valeurMin_ < valeurMax_ || valeurMin_ < 0 || valeurMax_ < 0);
}

void TQSSkinCustomDomaine::SetValeurMaximale(Integer v) {
  valeurMax_ = v;
  // The mirror of the minimum: with a maximum of 10, a value of 12 becomes 10.
  if (v >= 0 && valeur_ >= 0 && valeur_ > v) SetValeur(v);
  SetSaisieValeurActive(valeurMin_ < valeurMax_ || valeurMin_ < 0 || valeurMax_ < 0);
}

void TQSSkinCustomDomaine::SetSaisieValeurActive(bool v) {
  saisieValeurActive_ = v;
  saisieValeur_->SetEnabled(v);
}

// Generates the setters of the options that change the layout. Each one returns on an equal value,
// then lays out the controls before repainting them.
#define Q_REGLAGE_DISPOSE(Nom, champ)            \
  void TQSSkinCustomDomaine::Set##Nom(bool v) { \
    if (champ == v) return;                      \
    champ = v;                                   \
    Disposer();                                  \
    Invalidate();                                \
  }
Q_REGLAGE_DISPOSE(InfosMois, infosMois_)
Q_REGLAGE_DISPOSE(InfosSemaines, infosSemaines_)
Q_REGLAGE_DISPOSE(InfosPeriodes, infosPeriodes_)
Q_REGLAGE_DISPOSE(SeparateursMois, separateursMois_)
Q_REGLAGE_DISPOSE(EditionValeur, editionValeur_)
Q_REGLAGE_DISPOSE(AfficherTotal, afficherTotal_)
#undef Q_REGLAGE_DISPOSE

void TQSSkinCustomDomaine::SetEditionDomaine(bool v) {
  // Disposer reads the flag again and combines it with the layout's own decision for the button.
  editionDomaine_ = v;
  rangee_->SetVisible(v);
  panneauBouton_->SetVisible(v);
}

void TQSSkinCustomDomaine::SetLeftDomaine(Integer v) {
  leftDomaine_ = v;
  Disposer();
}

void TQSSkinCustomDomaine::SetMargeDroite(Integer v) {
  if (v == margeDroite_) return;
  margeDroite_ = v;
  Disposer();
}

void TQSSkinCustomDomaine::SetOptions(Byte o) {
  options_ = o;
  rangee_->Invalidate();
}

void TQSSkinCustomDomaine::SetTexteDomaine(const std::string& s) {
  texteDomaine_ = s;
  rangee_->Invalidate();
}

void TQSSkinCustomDomaine::SetAlignementLibelle(TAlignment a) {
  alignement_ = a;
  panneauLibelle_->Invalidate();
}

void TQSSkinCustomDomaine::SetLigneCourante(bool v) {
  if (v == ligneCourante_) return;
  ligneCourante_ = v;
  for (TControl* c : std::initializer_list<TControl*>{panneauLibelle_, saisieLibelle_, bandeNumeros_, panneauBouton_})
    c->Invalidate();
}

void TQSSkinCustomDomaine::SetSurTexteBouton(TNotifyEvent e) {
  surTexteBouton_ = std::move(e);
  // The mere presence of a handler is a layout parameter, so setting or removing it lays the
  // controls out again.
  Disposer();
}

// With a month font of 11 pixels the band takes 17; it takes none when the months are off.
Integer TQSSkinCustomDomaine::HauteurInfosMois() { return infosMois_ ? 6 + HauteurPixels(fontInfosMois_) : 0; }

bool TQSSkinCustomDomaine::EnSelection() const { return rangee_->EnSelection() || bandeMois_->EnSelection(); }

void TQSSkinCustomDomaine::PreModification() {
  if (SurPreModificationDomaine) SurPreModificationDomaine(this);
}

void TQSSkinCustomDomaine::PostModification() {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

// ---- Layout ----

void TQSSkinCustomDomaine::Disposer() {
  // Gathers the settings, lets the rule compute every rectangle, then applies the result. The flag
  // stops the calls that moving the children may send back through Resize, and the null test
  // covers the construction.
  if (enDisposition_ || !rangee_) return;
  enDisposition_ = true;
  TParametresDisposition p;
  p.Largeur = Width();
  p.Hauteur = Height();
  p.NombreSemaines = nombreSemaines_;
  p.Mode = mode_;
  p.InfosMois = infosMois_;
  p.SeparateursMois = separateursMois_;
  p.InfosPeriodes = infosPeriodes_;
  p.InfosSemaines = infosSemaines_;
  p.EditionValeur = editionValeur_;
  p.AfficherTotal = afficherTotal_;
  p.LibelleVide = libelle_.empty();
  p.AvecBouton = bool(SurClicBouton);
  p.AvecTexteBouton = bool(surTexteBouton_);
  p.LeftDomaine = leftDomaine_;
  p.MargeDroite = margeDroite_;
  p.HauteurPoliceMois = HauteurPixels(fontInfosMois_);
  p.HauteurPolicePeriodes = HauteurPixels(fontInfosPeriodes_);
  // The qualifier is required: inside this method the bare name finds the member function, not the
  // rule.
  TDisposition d = ReglesDomaine::Disposer(p);
  // With montrer false only the bounds are applied, since the visibility of those controls is
  // decided elsewhere, for example by SetLibelleEditable.
  auto placer = [](TControl* c, const TPlace& pl, bool montrer) {
    c->SetBounds(pl.Left, pl.Top, pl.Width, pl.Height);
    if (montrer) c->SetVisible(pl.Visible);
  };
  placer(bandeMois_, d.BandeMois, false);
  placer(bandePeriodes_, d.BandePeriodes, true);
  placer(bandeNumeros_, d.BandeNumeros, true);
  placer(panneauLibelle_, d.Libelle, false);
  placer(saisieLibelle_, d.SaisieLibelle, false);
  placer(saisieValeur_, d.Valeur, true);
  placer(rangee_, d.Rangee, false);
  placer(panneauBouton_, d.Bouton, false);
  rangee_->SetVisible(editionDomaine_);
  panneauBouton_->SetVisible(editionDomaine_ && d.Bouton.Visible);
  // This has to follow the placing of the row, and come before PlacerPeriodes, which reads the
  // cell width.
  rangee_->CalculerLargeurCellule();
  if (mode_ == mePeriode || mode_ == meFrequence) PlacerPeriodes();
  enDisposition_ = false;
}

// ---- Caption, button and value ----

void TQSSkinCustomDomaine::PeindreLibelle(TObject*) {
  TCanvas* c = panneauLibelle_->Canvas();
  TRect r = panneauLibelle_->ClientRect();
  c->Brush()->SetColor(panneauLibelle_->Color());
  c->FillRect(r);
  c->Font()->Assign(fontLibelle_);
  c->Font()->SetColor(Enabled() ? CouleurTexteSurFond(panneauLibelle_->Color()) : couleurNonSelection_);
  Cardinal alignement = alignement_ == taCenter ? DT_CENTER : alignement_ == taRightJustify ? DT_RIGHT : DT_LEFT;
  // The 20 pixels on the left belong to the total's square and stay reserved even when no total is
  // drawn.
  TRect texte(r.Left + 20, r.Top, r.Right, r.Bottom);
  c->Brush()->SetStyle(bsClear);
  c->DrawText(libelle_, texte, DT_SINGLELINE | DT_VCENTER | alignement);
  c->Brush()->SetStyle(bsSolid);
  // The square leaves 15 percent of the height free above and below: in a panel 20 high it runs
  // from 3 to 17.
  Integer marge = (r.Height() * 15) / 100;
  TRect carre(1, r.Top + marge, 17, r.Bottom - marge);
  if (afficherTotal_ && editionDomaine_) {
    TColor fond = Enabled() ? couleurSelection_ : couleurNonSelection_;
    c->Brush()->SetColor(fond);
    c->FillRect(carre);
    Integer n = TMethodesDomaine::NombreSemaines(domaine_);
    // With no week selected the square is drawn without a number.
    if (n > 0) {
      c->Font()->Assign(*rangee_->Font());
      c->Font()->SetColor(CouleurTexteSurFond(fond));
      c->Brush()->SetStyle(bsClear);
      c->DrawText(std::to_string(n), carre, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      c->Brush()->SetStyle(bsSolid);
    }
  }
}

void TQSSkinCustomDomaine::PeindreBouton(TObject*) {
  TCanvas* c = panneauBouton_->Canvas();
  TRect r = panneauBouton_->ClientRect();
  c->Brush()->SetColor(panneauBouton_->Color());
  c->FillRect(r);
  // The image is centred vertically at paint time, so it follows the panel's current height.
  boutonImage_->SetBounds(0, (r.Height() - boutonImage_->Height()) / 2, boutonImage_->Width(), boutonImage_->Height());
  // With no highlighted week there is nothing to choose, so the button is disabled.
  boutonImage_->SetEnabled(panneauBouton_->Enabled() && !relief_.EstVide());
  if (!Enabled()) return;
  // The handler runs just before the drawing so that it can still set FTexteBouton.
  if (surTexteBouton_) surTexteBouton_(this);
  TRect texte(boutonImage_->Left() + boutonImage_->Width() + 5, r.Top, r.Right, r.Bottom);
  c->Font()->Assign(fontLibelle_);
  c->Font()->SetColor(CouleurTexteSurFond(panneauBouton_->Color()));
  c->Brush()->SetStyle(bsClear);
  c->DrawText(FTexteBouton, texte, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  c->Brush()->SetStyle(bsSolid);
}

void TQSSkinCustomDomaine::ClicBouton() {
  if (OnClick) OnClick(this);
  if (SurClicBouton) SurClicBouton(this);
  // The menu is tested after both events, so a handler may fill or empty it first. It opens at the
  // lower left corner of the image.
  if (menu_->Items()->Count() > 0) {
    TPoint p = boutonImage_->ClientToScreen(TPoint(0, boutonImage_->Height()));
    menu_->Popup(p.X, p.Y);
  }
}

void TQSSkinCustomDomaine::ClicLibelle() {
  if (OnClick) OnClick(this);
  // A click is reported even when the caption cannot be edited; only the entry itself is refused.
  if (!libelleEditable_) return;
  std::string texte = Trim(libelle_);
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(saisieLibelle_, edtText, saisieLibelle_->ClientRect(), longueurMaxLibelle_, true,
                         false, false, nullptr, touche, texte)) {
    // The entry worked on a trimmed copy, so a cancelled one changes nothing. The caption is
    // stored before the event, and the handler reads the new text.
    SetLibelle(texte);
    if (SurModificationLibelle) SurModificationLibelle(this);
  }
}

void TQSSkinCustomDomaine::ClicValeur() {
  if (OnClick) OnClick(this);
  // Announced before the entry opens. The matching PostModification is sent once in each case: by
  // AppliquerValeurSaisie when the entry is accepted, or here when it is not.
  PreModification();
  std::string texte = TexteSaisieValeur(valeur_);
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieNumeriqueEnPlace(saisieValeur_, edtInteger, saisieValeur_->ClientRect(), "999", false, true, false,
                             nullptr, touche, texte, false))
    AppliquerValeurSaisie(texte);
  else
    PostModification();
}

void TQSSkinCustomDomaine::AppliquerValeurSaisie(const std::string& texte) {
  // The rule gives three outcomes: out of range, where the old value stays and the handler is
  // told; changed, where the value is stored; and neither, where only PostModification follows.
  TResultatValeur r = ReglesDomaine::AppliquerSaisieValeur(texte, valeur_, valeurMin_, valeurMax_);
  if (r.HorsIntervalle) {
    if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this);
  } else if (r.Change) {
    captionValeur_ = TexteValeur(r.Nouvelle);
    SetValeur(r.Nouvelle);
  }
  PostModification();
}

// ---- Periods ----

TGeometriePeriodes TQSSkinCustomDomaine::GeometriePeriodes() const {
  // Built again at each call from the current sizes, so it needs no update after a layout.
  return {rangee_->LargeurCellule(), nombreSemaines_, bandePeriodes_->Width()};
}

// The order is that of the markers: element 0 is the week of period 1.
std::vector<Integer> TQSSkinCustomDomaine::SemainesPeriodes() const {
  std::vector<Integer> v;
  for (auto* p : periodes_) v.push_back(p->Semaine());
  return v;
}

TQSSkinPeriodeDomaine* TQSSkinCustomDomaine::Periode(Integer i) const {
  // Periods are numbered from 1: with three periods, 1 to 3 give a marker, and 0 or 4 give null.
  return i >= 1 && i <= Integer(periodes_.size()) ? periodes_[std::size_t(i - 1)] : nullptr;
}

TGraphicPanel* TQSSkinCustomDomaine::NomPeriode(Integer i) const {
  return i >= 1 && i <= Integer(nomsPeriodes_.size()) ? nomsPeriodes_[std::size_t(i - 1)] : nullptr;
}

TQSSkinPeriodeDomaine* TQSSkinCustomDomaine::PeriodeDeSemaine(Integer w) const {
  // The rule returns a period number, and Periode turns a number outside the list into null.
  return Periode(ReglesDomaine::PeriodeDeSemaine(SemainesPeriodes(), w));
}

Integer TQSSkinCustomDomaine::PeriodeSousPosition(Integer x) const {
  for (std::size_t i = 0; i < periodes_.size(); ++i) {
    auto* p = periodes_[i];
    // Both edges are excluded: a marker at 40 with width 10 answers for x from 41 to 49. The first
    // period's marker has width 0 and cannot match, so the result is 0 or at least 2.
    if (p->Left() < x && x < p->Left() + p->Width()) return Integer(i) + 1;
  }
  return 0;
}

void TQSSkinCustomDomaine::ReconstruirePeriodes() {
  // The controls are freed while the lists still point to them, then the lists are emptied.
  for (auto* p : periodes_) p->Free();
  for (auto* n : nomsPeriodes_) n->Free();
  periodes_.clear();
  nomsPeriodes_.clear();
  auto ajouter = [this](Integer w) {
    // The number is the list's size before the insertion plus one, so the first marker gets 1 and
    // is hidden.
    auto* p = new TQSSkinPeriodeDomaine(this, Integer(periodes_.size()) + 1, this);
    p->SetParent(bandePeriodes_);
    p->SetSemaine(w);
    periodes_.push_back(p);
  };
  // The first period begins at week 1 whether or not the set says so. The loop then goes through
  // the weeks upwards, which keeps the markers sorted.
  ajouter(1);
  for (Integer i = 1; i <= kDerniereSemaine; ++i)
    if (debutsPeriodes_.Contient(i)) ajouter(i);
  // One name per marker, in the same order: the painting and the layout both rely on equal indices
  // in the two lists.
  for (std::size_t i = 0; i < periodes_.size(); ++i) {
    auto* n = new TGraphicPanel(this);
    n->SetParent(bandePeriodes_);
    n->SetBevelOuter(bvNone);
    n->SetBevelInner(bvNone);
    n->SetEnabled(false);
    n->SetParentColor(true);
    n->Font()->Assign(fontInfosPeriodes_);
    n->OnPaint = [this](TObject* s) { PeindreNomPeriode(s); };
    nomsPeriodes_.push_back(n);
  }
  Disposer();
  Invalidate();
}

void TQSSkinCustomDomaine::PlacerPeriodes() {
  Integer c = rangee_->LargeurCellule();
  for (auto* p : periodes_) {
    // The widths are given again here because the cell width may have changed since the markers
    // were created.
    p->Largeur = p == periodes_.front() ? 0 : c - 2;
    p->LargeurCellule = c;
    p->Placer();
    p->Invalidate();
    p->BringToFront();
  }
  for (std::size_t i = 0; i < nomsPeriodes_.size(); ++i) {
    auto* n = nomsPeriodes_[i];
    // A single period covers everything and shows no name, so its panel is reduced to nothing.
    if (periodes_.size() == 1) {
      n->SetBounds(0, 0, 0, 0);
      continue;
    }
    auto* p = periodes_[i];
    Integer gauche = p->Left() + p->Width();
    // A name fills the space between its marker and the next one. The last runs to the end of the
    // row: 52 cells of 12 pixels end at 625.
    Integer droite = i + 1 < periodes_.size() ? periodes_[i + 1]->Left() : c * nombreSemaines_ + 1;
    n->SetBounds(gauche, 0, std::max(droite - gauche, Integer(0)), bandePeriodes_->Height());
    n->SetVisible(true);
    // Names go behind, so that a dragged marker stays visible over them.
    n->SendToBack();
  }
}

void TQSSkinCustomDomaine::PeindreNomPeriode(TObject* panneau) {
  auto* n = static_cast<TGraphicPanel*>(panneau);
  // The panel's index in the list leads to its marker, and from there to the week given to the
  // handlers.
  auto it = std::find(nomsPeriodes_.begin(), nomsPeriodes_.end(), n);
  if (it == nomsPeriodes_.end()) return;
  Integer semaine = periodes_[std::size_t(it - nomsPeriodes_.begin())]->Semaine();
  TCanvas* c = n->Canvas();
  c->Brush()->SetColor(n->Color());
  c->FillRect(n->ClientRect());
  c->Font()->Assign(fontInfosPeriodes_);
  std::string texte = " ";
  // The name is requested only for a panel wider than one cell; a narrower one is left blank.
  if (SurAccederNomPeriode && n->Width() > rangee_->LargeurCellule()) {
    texte = SurAccederNomPeriode(this, semaine);
    // The abbreviation replaces a name that does not fit, unless it is empty; the full name is
    // then kept.
    if (c->TextWidth(texte) >= n->Width() && SurAccederAbreviationPeriode) {
      std::string abrege = SurAccederAbreviationPeriode(this, semaine);
      if (!abrege.empty()) texte = abrege;
    }
  }
  c->Brush()->SetStyle(bsClear);
  EcrireTexteDansRect(c, n->ClientRect(), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  c->Brush()->SetStyle(bsSolid);
}

void TQSSkinCustomDomaine::PeriodesMouseDown(TMouseButton button, TShiftState shift, Integer x, Integer) {
  TraceEntree("TQSSkinCustomDomaine.PeriodesMouseDown");
  // The destructor writes the exit trace on every return path.
  struct TSortie {
    ~TSortie() { TraceSortie("TQSSkinCustomDomaine.PeriodesMouseDown"); }
  } sortie;
  // periodeDeplacee_ is -1 while a release is being handled, 0 when nothing is held, and otherwise
  // the number of the held marker. A press during a release is ignored.
  if (periodeDeplacee_ == -1 || mode_ != mePeriode) return;
  periodeDeplacee_ = 0;
  if (button != mbLeft || shift.Contains(ssRight) || shift.Contains(ssDouble)) return;
  periodeDeplacee_ = PeriodeSousPosition(x);
  if (periodeDeplacee_ < 2) return;
  auto* p = Periode(periodeDeplacee_);
  // The distance from the pointer to the marker's centre: with Left 40, Largeur 10 and x 42 it is
  // 3. Adding it during the move keeps the marker from jumping under the pointer.
  p->DecalageSaisie = p->Largeur / 2 + p->Left() - x;
  p->SemaineInitiale = p->Semaine();
  p->BringToFront();
  // With the capture, moves and the release still arrive when the pointer leaves the band.
  bandePeriodes_->SetMouseCapture(true);
}

void TQSSkinCustomDomaine::PeriodesMouseMove(TShiftState, Integer x, Integer) {
  if (periodeDeplacee_ <= 0) return;
  auto* p = Periode(periodeDeplacee_);
  // The centre follows the pointer within the marker's travel.
  TCourse course = CourseMarqueur(SemainesPeriodes(), GeometriePeriodes(), periodeDeplacee_);
  Integer centre = std::clamp(x + p->DecalageSaisie, course.Gauche, course.Droite);
  // Only the bounds follow the pointer; the marker's week changes at the release, if at all.
  p->SetBounds(centre - p->Largeur / 2, p->Top(), p->Width(), p->Height());
}

void TQSSkinCustomDomaine::PeriodesMouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TraceEntree("TQSSkinCustomDomaine.PeriodesMouseUp");
  struct TSortie {
    ~TSortie() { TraceSortie("TQSSkinCustomDomaine.PeriodesMouseUp"); }
  } sortie;
  if (periodeDeplacee_ == -1) return;
  if (periodeDeplacee_ < 2) {
    bandePeriodes_->SetMouseCapture(false);
    periodeDeplacee_ = 0;
    return;
  }
  Integer indice = periodeDeplacee_;
  // Set before any handler runs: a handler may open a dialog, and mouse events arriving meanwhile
  // must not start or end another drag.
  periodeDeplacee_ = -1;
  auto* p = Periode(indice);
  // Copied now, because a deletion frees the marker.
  Integer initiale = p->SemaineInitiale;
  TDecisionLacher d = DecisionLacher(SemainesPeriodes(), GeometriePeriodes(), indice, p->Left());
  if (d.Action == TActionLacher::Supprimer) {
    // Without a request handler the answer is yes; the other period requests follow the same rule.
    bool oui = !SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, initiale);
    if (oui) {
      if (SurSuppressionPeriode) SurSuppressionPeriode(this, initiale, d.AgrandirPrecedent);
      // The change is made on a copy: SetDebutsPeriodes compares with the field, and a field
      // already modified would look unchanged and leave the old markers in place.
      D7 debuts = debutsPeriodes_;
      debuts.Exclure(initiale);
      SetDebutsPeriodes(debuts);
    }
    periodeDeplacee_ = 0;
    PostModification();
    // After a refusal this puts the marker back at its week.
    Disposer();
  } else {
    if (d.Action == TActionLacher::Deplacer) {
      // The marker moves first so that the request handler sees the proposed place; a refusal
      // restores the initial week below.
      p->SetSemaine(d.Semaine);
      bool oui = !SurRequeteModificationPeriode || SurRequeteModificationPeriode(this, initiale);
      if (oui) {
        if (SurModificationPeriode) SurModificationPeriode(this, initiale, d.Semaine);
        // The set is updated directly, without a rebuild, since the marker already carries its new
        // week.
        if (initiale >= 1 && initiale <= 52) debutsPeriodes_.Exclure(initiale);
        if (d.Semaine >= 1 && d.Semaine <= 52) debutsPeriodes_.Inclure(d.Semaine);
      } else {
        p->SetSemaine(initiale);
      }
    } else if (SurSelectionPeriode) {
      // A release that neither moves nor deletes the marker counts as a selection.
      SurSelectionPeriode(this, p->Semaine());
    }
    PostModification();
    // Aligns the marker, left where the pointer dropped it, with the position of its week.
    Disposer();
    bandePeriodes_->SetMouseCapture(false);
    periodeDeplacee_ = 0;
  }
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TQSSkinCustomDomaine::PeriodesDblClick(Integer x) {
  TraceEntree("TQSSkinCustomDomaine.PeriodesDblClick");
  struct TSortie {
    ~TSortie() { TraceSortie("TQSSkinCustomDomaine.PeriodesDblClick"); }
  } sortie;
  rangee_->CacherFantome();
  if (mode_ != mePeriode) return;
  Integer d = PeriodeSousPosition(x);
  if (d == 0) {
    Integer w = GeometriePeriodes().SemaineLaPlusProche(x);
    // Week 1 is excluded because a period already begins there, and so is a week that already
    // starts one.
    if (w >= 1 && w <= 52 && !debutsPeriodes_.Contient(w) && w != 1) {
      if (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, w)) {
        D7 debuts = debutsPeriodes_;
        debuts.Inclure(w);
        SetDebutsPeriodes(debuts);
        if (SurCreationPeriode) {
          SurCreationPeriode(this, w);
          PostModification();
        }
      }
    }
  } else if (d > 1 && AvecSuppressionPeriodeSurDblClick) {
    // The week is read before the deletion frees the marker. The deletion handler runs while the
    // set still holds the period; the creation handler runs after the set has changed.
    Integer w = Periode(d)->Semaine();
    if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, w)) {
      if (SurSuppressionPeriode) SurSuppressionPeriode(this, w, true);
      D7 debuts = debutsPeriodes_;
      debuts.Exclure(w);
      SetDebutsPeriodes(debuts);
    }
  }
  rangee_->Invalidate();
}

// In period mode a double click on a week toggles a period start, except on week 1, and deletion
// also needs AvecSuppressionPeriodeSurDblClick. In frequency mode the click is only passed on.
void TQSSkinCustomDomaine::CelluleDblClick(Integer k) {
  if (mode_ == mePeriode) {
    rangee_->CacherFantome();
    if (k != 1) {
      if (!debutsPeriodes_.Contient(k)) {
        if (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, k)) {
          D7 debuts = debutsPeriodes_;
          debuts.Inclure(k);
          SetDebutsPeriodes(debuts);
          if (SurCreationPeriode) SurCreationPeriode(this, k);
        }
      } else if (AvecSuppressionPeriodeSurDblClick) {
        if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, k)) {
          if (SurSuppressionPeriode) SurSuppressionPeriode(this, k, true);
          D7 debuts = debutsPeriodes_;
          debuts.Exclure(k);
          SetDebutsPeriodes(debuts);
        }
      }
    }
    Invalidate();
    // Sent in period mode even when the request was refused or nothing changed.
    PostModification();
  } else if (mode_ == meFrequence && OnDblClickCellule) {
    OnDblClickCellule(this, k);
  }
}

// ---- Week-number band ----

void TQSSkinCustomDomaine::PeindreNumerosSemaines(TObject*) {
  TCanvas* c = bandeNumeros_->Canvas();
  c->Brush()->SetColor(bandeNumeros_->Color());
  c->FillRect(bandeNumeros_->ClientRect());
  // The background is cleared first, so the band shows no old numbers when they are switched off.
  if (mode_ != meFrequence || !infosSemaines_) return;
  // The extra pixel of the border is taken off before dividing: a band of 625 with 52 weeks gives
  // 12 per week. The lower bound of 1 prevents a division by zero.
  Integer largeur = (bandeNumeros_->Width() - 1) / std::max(nombreSemaines_, Integer(1));
  c->Font()->Assign(*bandeNumeros_->Font());
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  for (Integer i = 1; i <= nombreSemaines_; ++i) {
    // Neighbouring cells share an edge: at 12 pixels per week the first runs from 1 to 13 and the
    // second from 13 to 25.
    TRect r(1 + (i - 1) * largeur, 0, largeur + 1 + (i - 1) * largeur, 20);
    if (options_ & Ocd_Nombres) {
      r = TRect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
      if (i > 1) {
        // A separator goes on the left of each week but the first, starting 4 pixels below the
        // top.
        c->MoveTo(r.Left, r.Top + 4);
        c->LineTo(r.Left, r.Bottom);
      }
    }
    std::string libelle = TMethodesCalendrier::LibelleSemaine(i, SemainesCalendaires, premierJour_);
    // The label must leave 4 pixels of the cell free; the rule is told when it does not, so that
    // it can shorten it.
    libelle = LibelleCourt(libelle, Sur1Chiffre, c->TextWidth(libelle) > largeur - 4);
    EcrireTexteDansRect(c, r, libelle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  c->Brush()->SetStyle(bsSolid);
}
