/*
 * Shows a borderless wait window while a piece of work runs, and installs the program's wait
 * routines on top of it. Those routines go through AvecPatience, which creates a window, shows it,
 * runs the work and hides it. One further window is shared and kept until FinaliserPatienceSkinee;
 * the progress functions at the end use it and fall back on a plain dialog with a bar when there
 * is none. Visible windows disable the task's other windows, and the list of those disabled has to
 * be given back on hiding or destruction. Window lifetime follows the count kept by _AddRef and
 * _Release, so a new window needs a reference from whoever creates it.
 */
#include "ui/skin/dialogs/QSFichePatience.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/Session.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/BoutonsDialogue.h"

Q_RESOURCESTRING(QSPatienceTraitementEnCours, "Traitement en cours ...");
Q_RESOURCESTRING(QSPatienceVeuillezPatienter, "Veuillez patienter");

namespace {

// Least time, in GetTickCount milliseconds, between two gauge redraws when
// QSPOActualisationSurTimer is set.
constexpr Cardinal DelaiActualisation = 500;

// The default colours, looked up at the first call and kept; a skin's own colours replace two of
// them later.
const TJeuxCouleurs& Souris() {
  static const TJeuxCouleurs jeu = JeuCouleurs(0);
  return jeu;
}

// The shared window, owned by the widget application (which may free it
// first at the program's end): held by a reference that knows.
TComponentRef& RefPartagee() {
  static TComponentRef ref;
  return ref;
}

// Null before installation and once the window is gone, so callers test it. The cast holds because
// InstallerPatienceSkinee stores nothing but a TQSSkinPatience there.
TQSSkinPatience* Partagee() { return static_cast<TQSSkinPatience*>(RefPartagee().Get()); }

}  // namespace

// The progress that running work can reach without being handed it. AvecPatience sets it when
// asked to publish and puts the former one back afterwards.
TProgressionRef ProgressionCourante;

TQSCustomPatience::TQSCustomPatience(TComponent* owner)
    : TQSCustomPatience(owner, nullptr, {QSPOInfinie}, LoadResString(QSPatienceTraitementEnCours)) {}

TQSCustomPatience::TQSCustomPatience(TComponent* owner, TQSbsSkinData* donnees, TQSPatienceOptions options,
                                     const std::string& texte)
    : TForm(owner) {
  // The derived class's Initialiser is not reachable from here: CreerAvecTexte
  // and the plain constructors run it once the object is whole.
  options_ = options;
  skin_ = std::make_unique<TQSCustomSkinnable>(this);
  libelle_ = new TLabel(this);
  libelle_->SetParent(this);
  libelle_->SetCaption(texte);
  libelleInfo_ = new TLabel(this);
  libelleInfo_->SetParent(this);
  libelleAttente_ = new TLabel(this);
  libelleAttente_->SetParent(this);
  jauge_ = new TQSbsSkinGauge(this);
  jauge_->SetParent(this);
  jaugeInfinie_ = new TQSGaugeInfinie(this);
  jaugeInfinie_->SetParent(this);
  logo_ = new TImage(this);
  logo_->SetParent(this);
  boutonInterrompre_ = new TQSbsSkinButton(this);
  boutonInterrompre_->SetParent(this);
  if (donnees) skin_->SetQSSkinData(donnees);
}

TQSCustomPatience::~TQSCustomPatience() {
  // A window destroyed while still shown has not gone through DoHide; without this the other
  // windows would stay disabled.
  if (desactive_) Application->EnableTaskWindows(desactivees_);
  skin_.reset();
}

TQSSkinPatience* TQSSkinPatience::CreerAvecTexte(TComponent* owner, TQSbsSkinData* donnees,
                                                 TQSPatienceOptions options, const std::string& texte) {
  // Construction and Initialiser are two steps so that the skinned version of Initialiser runs. No
  // reference is taken here: the caller has to wrap the result or call _AddRef.
  auto* f = new TQSSkinPatience(owner, donnees, options, texte);
  f->Initialiser(texte, options, donnees);
  return f;
}

Integer TQSCustomPatience::_AddRef() { return ++compteur_; }

// Frees the window when the count reaches zero. The count is copied first because the object no
// longer exists after Free, so the return value must not be read from compteur_.
Integer TQSCustomPatience::_Release() {
  Integer reste = --compteur_;
  if (reste == 0) Free();
  return reste;
}

bool TQSCustomPatience::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IProgression>(this, iid, obj) || TForm::GetInterface(iid, obj);
}

void TQSCustomPatience::Initialiser(const std::string& texte, TQSPatienceOptions options, TQSbsSkinData* donnees) {
  Font()->SetSize(9);
  Font()->SetName("ARIAL");
  Font()->SetColor(clBlack);
  interrompu_ = false;
  couleurBordure_ = Souris().Couleurs[5];
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetAutoScroll(false);
  // Leaves a margin of 8 around the client area, in which Paint draws the rounded border.
  SetBorderWidth(8);
  SetClientWidth(400);
  SetClientHeight(80);
  // Lets the form see keys before the focused control does, which SurTouche needs to catch Escape.
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  SetColor(Souris().Couleurs[2]);
  OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { SurTouche(s, key, shift); };
  valeurMin_ = 0;
  valeurMax_ = 100;
  valeur_ = 0;
  derniereActualisation_ = 0;
  options_ = options;
  for (TLabel* l : {libelle_, libelleInfo_}) {
    l->SetParentFont(true);
    l->SetAutoSize(true);
    l->SetWordWrap(true);
    // The width at which the texts wrap. Their height then follows the number of lines, and
    // AjusterTaille builds the window's size from it.
    l->SetWidth(316);
  }
  libelle_->SetCaption(texte);
  libelleInfo_->SetCaption("");
  libelleAttente_->SetParentFont(true);
  libelleAttente_->SetAutoSize(true);
  libelleAttente_->SetCaption(LoadResString(QSPatienceVeuillezPatienter));
  jauge_->SetHeight(16);
  jauge_->SetTabOrder(0);
  jauge_->SetQSCouleur(TColor(0x33FF33));
  jaugeInfinie_->SetHeight(16);
  jaugeInfinie_->SetTabOrder(2);
  jaugeInfinie_->SetStartAuto(false);
  jaugeInfinie_->SetCouleurFond(clWhite);
  jaugeInfinie_->SetNbImage(3);
  jaugeInfinie_->CouleurTransparente = TColor(0xFF00FF);
  jaugeInfinie_->SetChangeCouleurPicture(true);
  jaugeInfinie_->SetCouleur(TColor(255));
  logo_->SetStretch(true);
  // When the image is not found the logo stays empty, but Disposer still reserves its square.
  std::unique_ptr<TGraphic> logo(ChargerImageRessource(TQSPngObject::StaticClass(), "LogoQuillonFairePatienter"));
  if (logo) logo_->Picture()->SetGraphic(logo.get());
  boutonInterrompre_->SetHeight(25);
  boutonInterrompre_->SetTabOrder(1);
  boutonInterrompre_->SetCaption(LibelleBoutonDialogue(QSBInterrompre));
  // A click just raises the flag. The work goes on until it reads Interrompu() and stops by
  // itself.
  boutonInterrompre_->OnClick = [this](TObject*) { interrompu_ = true; };
  if (donnees) skin_->SetQSSkinData(donnees);
  // AjusterTaille and Disposer do nothing until this is set, so the size changes above cannot lay
  // out half-prepared controls. It has to come before the calls that follow.
  initialise_ = true;
  AppliquerOptions();
  ActualiserJauge();
  AjusterTaille();
}

void TQSCustomPatience::SurTouche(TObject*, Word& key, TShiftState) {
  // Escape never closes the window while the treatment runs: closing would
  // give the other windows back in the middle of it. With an interruption
  // offered it asks for one, as the button does.
  if (key != VK_ESCAPE) return;
  if (options_.Contains(QSPOAvecInterruption)) interrompu_ = true;
  // Zero marks the key as handled, so Escape is swallowed even when no interruption is offered.
  key = 0;
}

// Visibility is settled before the size, since AjusterTaille counts just the visible controls. The
// value is left alone: switching QSPODecroissant affects later calls, not the current position.
void TQSCustomPatience::SetOptions(TQSPatienceOptions o) {
  options_ = o;
  AppliquerOptions();
  AjusterTaille();
}

void TQSCustomPatience::AppliquerOptions() {
  // The two gauges exclude each other: the endless one is shown and animated, or the measured one
  // is shown.
  const bool infinie = options_.Contains(QSPOInfinie);
  jaugeInfinie_->SetVisible(infinie);
  jaugeInfinie_->SetStartAuto(infinie);
  jauge_->SetVisible(!infinie);
  jauge_->ShowPercent = options_.Contains(QSPOPourcentageProgression);
  libelleInfo_->SetVisible(options_.Contains(QSPOInfoSecondaire));
  boutonInterrompre_->SetVisible(options_.Contains(QSPOAvecInterruption));
}

// With a maximum of 100 and a value of 30, QSPOAfficherRestant gives "70". When counting down, the
// value is already what remains, so "30" is shown as it stands. The subtraction is done in long
// long because SetValeur does not clamp: 105 out of 100 gives "-5" instead of a huge unsigned
// number.
std::string TQSCustomPatience::TexteProgression() const {
  if (options_.Contains(QSPOAfficherRestant) && !options_.Contains(QSPODecroissant))
    return IntToStr(static_cast<long long>(valeurMax_) - static_cast<long long>(valeur_));
  return IntToStr(static_cast<long long>(valeur_));
}

// Redraws without looking at the delay and restarts it. Repaint draws at once, because the work
// may keep the message loop from running.
void TQSCustomPatience::ActualiserJauge() {
  derniereActualisation_ = GetTickCount();
  ++actualisations_;
  jauge_->SetMinValue(Integer(valeurMin_));
  jauge_->SetMaxValue(Integer(valeurMax_));
  jauge_->SetValue(Integer(valeur_));
  jauge_->SetProgressText(options_.Contains(QSPOChiffreProgression) ? TexteProgression() : std::string());
  if (Visible()) jauge_->Repaint();
}

// After a redraw at tick 10000, a call at 10499 is skipped and one at 10500 draws. A skipped value
// is not lost: it is already in valeur_ and appears at the next redraw.
void TQSCustomPatience::ActualiserJaugeSiTemps() {
  // The tick count wraps after 49 days: the difference stays right.
  if (options_.Contains(QSPOActualisationSurTimer) && GetTickCount() - derniereActualisation_ < DelaiActualisation)
    return;
  ActualiserJauge();
}

void TQSCustomPatience::SetTexte(const std::string& texte) {
  // A text on more or fewer lines moves what lies under it.
  const Integer avant = libelle_->Height();
  libelle_->SetCaption(texte);
  if (libelle_->Height() != avant) AjusterTaille();
  if (Visible()) Repaint();
}

void TQSCustomPatience::SetTexteInfoProgression(const std::string& texte) {
  const Integer avant = libelleInfo_->Height();
  libelleInfo_->SetCaption(texte);
  if (libelleInfo_->Height() != avant) AjusterTaille();
  if (Visible()) Repaint();
}

// Unlike SetTexte, this resizes even when the height is unchanged, so a wider text on the same
// number of lines also widens the window.
void TQSCustomPatience::SetCaption(const std::string& texte) {
  libelle_->SetCaption(texte);
  AjusterTaille();
}

// Stores the value as given; Avancer is the one that keeps it within the bounds.
void TQSCustomPatience::SetValeur(Cardinal v) {
  valeur_ = v;
  ActualiserJaugeSiTemps();
}

// When counting up, the new minimum is also the starting point, so a value set earlier is
// overwritten. Bounds are drawn at once, whatever the delay.
void TQSCustomPatience::SetValeurMin(Cardinal v) {
  valeurMin_ = v;
  if (!options_.Contains(QSPODecroissant)) valeur_ = v;
  ActualiserJauge();
}

// The mirror of SetValeurMin: when counting down, a maximum of 45 also puts the value at 45. Set
// the maximum before the value in that mode.
void TQSCustomPatience::SetValeurMax(Cardinal v) {
  valeurMax_ = v;
  if (options_.Contains(QSPODecroissant)) valeur_ = v;
  ActualiserJauge();
}

// Moves by a step in the direction the options give. From 95 out of 100, a step of 10 stops at
// 100; counting down from 5, it stops at 0, the test avoiding an unsigned wrap.
void TQSCustomPatience::Avancer(Cardinal pas) {
  if (options_.Contains(QSPODecroissant))
    valeur_ = valeur_ > pas ? valeur_ - pas : 0;
  else
    valeur_ += pas;
  // std::clamp needs its low bound not to exceed the high one. While the bounds are being changed
  // one after the other, the minimum can be 200 and the maximum still 100; the inner max then
  // makes both limits 200.
  valeur_ = std::clamp(valeur_, valeurMin_, std::max(valeurMin_, valeurMax_));
  ActualiserJaugeSiTemps();
}

void TQSCustomPatience::Afficher() {
  // A wait window leaves the focus where it is: the windows under it get
  // the keys again as soon as it goes.
  if (!Visible()) ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  // Draws the window before the caller starts its work, which may not process messages for a
  // while.
  Repaint();
}

void TQSCustomPatience::Masquer() { Hide(); }

// Adds up the rows that Disposer will place, so the two must keep the same gaps. With 15-pixel
// labels, the endless gauge and no button: h = 15 + 20 and r = 15, giving a height of 54. The
// width is the logo's square of 54, a gap of 4 and the widest row w, that is r + h + w + 8.
void TQSCustomPatience::AjusterTaille() {
  if (!initialise_) return;
  Integer h = libelle_->Height();
  if (libelleInfo_->Visible()) h += libelleInfo_->Height() + 4;
  // A gauge row takes 20: the gauge's height of 16 and a gap of 4.
  if (jaugeInfinie_->Visible()) h += 20;
  if (jauge_->Visible()) h += 20;
  Integer r = libelleAttente_->Height();
  if (boutonInterrompre_->Visible()) r = std::max(r, boutonInterrompre_->Height());
  Integer w = std::max(libelleInfo_->Visible() ? libelleInfo_->Width() : 0, libelle_->Width());
  w = std::max(w, (boutonInterrompre_->Visible() ? boutonInterrompre_->Width() + 4 : 0) + libelleAttente_->Width());
  SetClientHeight(r + h + 4);
  SetClientWidth(r + h + w + 8);
  // Called even if the size did not change, since the rows may have moved inside it.
  Disposer();
}

void TQSCustomPatience::Resize() {
  TForm::Resize();
  Disposer();
}

// Puts the logo in a square as high as the window and stacks the rows to its right. In the
// 54-pixel example, x is 58, the gauge lies at y = 19 and the waiting label at 39, ending exactly
// at 54.
void TQSCustomPatience::Disposer() {
  if (!initialise_) return;
  const Integer cote = ClientHeight();
  logo_->SetBounds(0, 0, cote, cote);
  Integer x = cote + 4, y = 0;
  libelle_->SetLeft(x);
  libelle_->SetTop(0);
  y = libelle_->Height() + 4;
  // The list's order is the order from top to bottom. A hidden control takes no row and keeps its
  // old bounds.
  for (TControl* c : std::initializer_list<TControl*>{libelleInfo_, jaugeInfinie_, jauge_}) {
    if (!c->Visible()) continue;
    if (c == libelleInfo_)
      c->SetBounds(x, y, c->Width(), c->Height());
    else
      c->SetBounds(x, y, std::max<Integer>(ClientWidth() - x, 0), c->Height());
    y += c->Height() + 4;
  }
  libelleAttente_->SetLeft(x);
  libelleAttente_->SetTop(y);
  if (boutonInterrompre_->Visible()) boutonInterrompre_->SetBounds(x + libelleAttente_->Width() + 4, y,
                                                                  boutonInterrompre_->Width(),
                                                                  boutonInterrompre_->Height());
  Invalidate();
}

void TQSCustomPatience::Paint() {
  TForm::Paint();
  // The rounded border, 2 pixels wide.
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(couleurBordure_);
  c->Pen()->SetWidth(2);
  // Negative coordinates reach into the margin: with a border width of 8 the rectangle starts at
  // -7 and ends 8 beyond the client area. The clear brush keeps the inside untouched.
  c->RoundRect(-BorderWidth() + 1, -BorderWidth() + 1, ClientWidth() + BorderWidth(), ClientHeight() + BorderWidth(),
               16, 16);
  c->Pen()->SetWidth(1);
}

void TQSCustomPatience::DoShow() {
  // A second DoShow without a DoHide must not disable again: the new list would replace the one
  // needed to give the windows back.
  if (!desactive_) {
    desactivees_ = Application->DisableTaskWindows(this);
    desactive_ = true;
  }
  TForm::DoShow();
}

void TQSCustomPatience::DoHide() {
  if (desactive_) {
    // Clearing the flag keeps the destructor from enabling the same list a second time.
    desactive_ = false;
    Application->EnableTaskWindows(desactivees_);
    desactivees_.clear();
  }
  TForm::DoHide();
}

void TQSSkinPatience::Initialiser(const std::string& texte, TQSPatienceOptions options, TQSbsSkinData* donnees) {
  // The base comes first because it sets the default colours, which would otherwise overwrite the
  // skin's. It also attaches the skin before the handler below exists, hence the explicit first
  // call to AppliquerCouleursSkin.
  TQSCustomPatience::Initialiser(texte, options, donnees);
  skin_->SetSurChangementSkin([this](TQSbsSkinData* d) { AppliquerCouleursSkin(d); });
  if (donnees) AppliquerCouleursSkin(donnees);
}

void TQSSkinPatience::AppliquerCouleursSkin(TQSbsSkinData* donnees) {
  // Without skin data the colours in place are kept.
  if (!donnees) return;
  SetColor(donnees->SkinJeuxCouleurs().Couleurs[0]);
  couleurBordure_ = donnees->SkinJeuxCouleurs().Couleurs[5];
  Invalidate();
}

// --- the installed wait routines ---------------------------------------------

namespace {

// Creates the window, keeps a reference, shows it, runs the work and hides
// it whatever happens; the window goes with the last reference.
void AvecPatience(const std::string& texte, TQSPatienceOptions options, bool publier,
                  const std::function<void(IProgression*)>& travail,
                  const std::function<void(IProgression*)>& avant = nullptr) {
  // Declared first, so destroyed last: fin still uses the window when it hides it, and the
  // reference is dropped after that.
  TProgressionRef p(TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1), options, texte));
  // Runs before the window is shown, so that its first drawing already has the right bounds.
  if (avant) avant(p.Get());
  // Waits can be nested: the outer window's progress is kept here and published again when the
  // inner one ends.
  TProgressionRef ancienne = ProgressionCourante;
  struct Fin {
    TProgressionRef& p;
    TProgressionRef& ancienne;
    bool publier;
    // Runs on a normal return and when the work throws; the exception then goes on to the caller.
    ~Fin() {
      if (publier) ProgressionCourante = ancienne;
      p->Masquer();
    }
  } fin{p, ancienne, publier};
  if (publier) ProgressionCourante = p;
  p->Afficher();
  travail(p.Get());
}

}  // namespace

TQSSkinPatience* PatiencePartagee() { return Partagee(); }

// Can be called again: the hooks are simply replaced, and the shared window is created when there
// is none.
void InstallerPatienceSkinee() {
  const TQSPatienceOptions infinie{QSPOInfinie};
  // The option set is captured by value because the hook outlives this function. The inner lambda
  // can capture by reference, as AvecPatience runs it before returning.
  CrochetFairePatienter = [infinie](const std::string& t, const TRoutinePatience& r) {
    AvecPatience(t, infinie, false, [&](IProgression*) { r(); });
  };
  CrochetFairePatienterAvecParametre = [infinie](const std::string& t, const TRoutinePatience& m) {
    AvecPatience(t, infinie, false, [&](IProgression*) { m(); });
  };
  CrochetFairePatienterAvecCompteur = [infinie](const std::string& t, const TRoutinePatience& r) {
    AvecPatience(t, infinie, false, [&](IProgression*) { r(); });
  };
  // Publishes its window, as the printing routine below does, so the work can reach it through
  // ProgressionCourante. The other routines here do not.
  CrochetFairePatienter2AvecParametre = [infinie](const std::string& t, const TRoutinePatienceParametre& r, void* p) {
    AvecPatience(t, infinie, true, [&](IProgression*) { r(p); });
  };
  CrochetFairePatienter2AvecMethode = [infinie](const std::string& t, const TRoutinePatience& m) {
    AvecPatience(t, infinie, false, [&](IProgression*) { m(); });
  };
  CrochetFairePatienter2AvecMethodeEtParametre = [infinie](const std::string& t, void* p,
                                                           const TRoutinePatienceParametre& m) {
    AvecPatience(t, infinie, false, [&](IProgression*) { m(p); });
  };
  CrochetFairePatienterAvecDecompte = [](const std::string& t, const TRoutinePatience& r, Cardinal nombre) {
    AvecPatience(
        t, {QSPOChiffreProgression, QSPODecroissant}, false,
        [&](IProgression* p) {
          // Calls the routine once per unit but updates the gauge at multiples of ten. For 25 the
          // gauge starts at 25, goes to 20, then 10, and stays there until the end. For 0 the
          // routine is not called, though the window is still shown and hidden.
          for (Cardinal reste = nombre; reste > 0; --reste) {
            if (reste % 10 == 0) p->SetValeur(reste);
            r();
          }
        },
        [&](IProgression* p) { p->SetValeurMax(nombre); });
  };
  CrochetFairePatienterImpression = [](const std::string& t, const TRoutinePatience& r, bool jauge,
                                       bool interruption, TNotifyEvent) {
    TQSPatienceOptions o;
    // With a measured gauge, nothing here moves it: the routine does so through the published
    // ProgressionCourante.
    if (!jauge) o.Include(QSPOInfinie);
    if (interruption) o.Include(QSPOAvecInterruption);
    AvecPatience(t, o, true, [&](IProgression*) { r(); });
  };
  if (!Partagee()) {
    TQSSkinPatience* p = TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1), {QSPOPourcentageProgression},
                                                         TraduireCle("SupFichierChargementEnCours"));
    // The shared window's own count, given back by FinaliserPatienceSkinee. Without it, a
    // temporary reference taken elsewhere would free the window when dropped.
    p->_AddRef();
    RefPartagee() = p->Ref();
  }
  FairePatienterHook = [](const std::string& texte, const std::function<void()>& travail) {
    FairePatienter(texte, travail);
  };
  // The data's windows over a set of records: the skinned window with a
  // progress gauge, driven by the caller; its "Interrompre" button when the
  // caller offers an interruption, the click seen once the pending events
  // were processed.
  struct Fenetre : TFenetreAttenteDonnees {
    // A plain pointer for reaching the options; it stays valid because p holds the window.
    TQSSkinPatience* fiche = nullptr;
    TProgressionRef p;
    // Negative numbers become 0: converted directly, -1 would turn into 4294967295.
    void SetValeurMax(Integer m) override { p->SetValeurMax(Cardinal(std::max<Integer>(m, 0))); }
    void SetValeur(Integer v) override { p->SetValeur(Cardinal(std::max<Integer>(v, 0))); }
    void Afficher() override { p->Afficher(); }
    void Masquer() override { p->Masquer(); }
    void ProposerInterruption() override {
      // Starts from the current options so that the percentage and the delay are kept.
      TQSPatienceOptions o = fiche->Options();
      o.Include(QSPOAvecInterruption);
      fiche->SetOptions(o);
    }
    bool Interrompu() override {
      if (Application) Application->ProcessMessages();
      return p->Interrompu();
    }
  };
  CreerFenetreAttenteHook = [](const std::string& titre) -> std::unique_ptr<TFenetreAttenteDonnees> {
    auto f = std::make_unique<Fenetre>();
    // The delay option suits a loop over many records: SetValeur can be called for each one while
    // the gauge is redrawn at most twice a second. The window goes with the returned object if no
    // other reference remains.
    f->fiche = TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1),
                                               {QSPOPourcentageProgression, QSPOActualisationSurTimer}, titre);
    f->p = TProgressionRef(f->fiche);
    return f;
  };
}

void FinaliserPatienceSkinee() {
  ProgressionCourante.Liberer();
  if (TQSSkinPatience* p = Partagee()) {
    // Emptied before the release, which may free the window, so that Partagee() already answers
    // null by then. If the application freed the window first, there is nothing to release.
    RefPartagee() = TComponentRef();
    p->_Release();
  }
}

// --- the progress facility ---------------------------------------------------

namespace {

// The plain fallback: the text is the dialog's caption and the bar fills the client area. It
// disables and gives back the other windows as the skinned window does.
class TFicheProgression : public TForm {
  Q_CLASS(TFicheProgression, TForm)
 public:
  TFicheProgression(TComponent* owner, const std::string& texte) : TForm(owner) {
    SetCaption(texte);
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetClientWidth(315);
    SetClientHeight(23);
    SetPosition(poOwnerFormCenter);
    Barre = new TProgressBar(this);
    Barre->SetParent(this);
    Barre->SetAlign(alClient);
  }
  ~TFicheProgression() override {
    if (desactive_) Application->EnableTaskWindows(desactivees_);
  }
  TProgressBar* Barre = nullptr;

 protected:
  void DoShow() override {
    TCanvas mesure;
    mesure.Font()->Assign(*Font());
    // Widens the dialog so that the caption fits, with 16 pixels to spare; a shorter caption does
    // not narrow it.
    Integer l = mesure.TextWidth(Caption()) + 16;
    if (ClientWidth() < l) SetClientWidth(l);
    if (!desactive_) {
      desactivees_ = Application->DisableTaskWindows(this);
      desactive_ = true;
    }
    TForm::DoShow();
  }
  void DoHide() override {
    if (desactive_) {
      desactive_ = false;
      Application->EnableTaskWindows(desactivees_);
    }
    TForm::DoHide();
  }

 private:
  TTaskWindowList desactivees_;
  bool desactive_ = false;
};

TComponentRef& FicheProgression() {
  static TComponentRef ref;
  return ref;
}

TFicheProgression* Fiche() { return static_cast<TFicheProgression*>(FicheProgression().Get()); }

}  // namespace

// Uses the shared window when it is installed, and then ignores the owner. Otherwise it creates
// the plain dialog, owned by the application when no owner is given.
void AfficherProgression(TCustomForm* proprietaire, const std::string& texte) {
  if (TQSSkinPatience* p = Partagee()) {
    p->SetTexte(texte);
    p->Afficher();
    return;
  }
  // A dialog already open is left as it is, its text included; ActualiserProgression is what
  // changes it.
  if (Fiche()) return;
  auto* f = NewForm<TFicheProgression>(proprietaire ? static_cast<TComponent*>(proprietaire) : Application, texte);
  FicheProgression() = f->Ref();
  f->Show();
  f->Repaint();
}

// An empty text keeps the current one. The creer parameter matters for the plain dialog alone: the
// shared window is shown in either case.
void ActualiserProgression(const std::string& texte, Cardinal valeur, Cardinal max, bool creer) {
  if (TQSSkinPatience* p = Partagee()) {
    if (!texte.empty()) p->SetTexte(texte);
    p->SetValeur(valeur);
    // Setting the maximum redraws without the delay, so the value stored just before is drawn too.
    p->SetValeurMax(max);
    p->Afficher();
    return;
  }
  if (!Fiche()) {
    if (!creer) return;
    AfficherProgression(Application->MainForm(), texte);
  }
  TFicheProgression* f = Fiche();
  if (!f) return;
  if (!texte.empty() && texte != f->Caption()) {
    // A hidden dialog needs no measuring here, since DoShow does it with the caption set below.
    if (f->Visible()) {
      TCanvas mesure;
      mesure.Font()->Assign(*f->Font());
      Integer l = mesure.TextWidth(texte) + 16;
      if (f->Width() < l) f->SetWidth(l);
    }
    f->SetCaption(texte);
  }
  // The maximum goes first, because the bar limits its position to the range in force. A value of
  // 120 out of 100 is shown as 100.
  f->Barre->SetMax(Integer(max));
  f->Barre->SetPosition(Integer(std::min(valeur, max)));
}

// The shared window is merely hidden, ready for the next use, while the plain dialog is destroyed.
void MasquerProgression() {
  if (TQSSkinPatience* p = Partagee()) {
    p->Masquer();
    return;
  }
  if (TFicheProgression* f = Fiche()) {
    f->Hide();
    // Cleared before Free, so Fiche() no longer answers a dialog that is being destroyed.
    FicheProgression() = TComponentRef();
    f->Free();
  }
}
