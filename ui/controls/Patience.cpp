/*
 * Shows a small borderless wait window while a caller's routine runs, then removes it. Each
 * FairePatienter function only forwards to its hook, and the hooks start out with the behaviours
 * defined here: build a form, then hand it to Montrer with the work. The work runs synchronously
 * inside that call, so the functions return, or let the routine's exception through, once it is
 * over. While a form is shown, its base class keeps the application's other windows disabled.
 */
#include "ui/controls/Patience.h"

#include <algorithm>
#include <memory>

#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "framework/Traduction.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclDialogue.h"

namespace {

// The picture of a wait form, centred in its control (no picture: nothing
// shown).
TImage* ImagePatience(TWinControl* parent, const char* nom) {
  auto* image = new TImage(parent);
  image->SetParent(parent);
  image->SetCenter(true);
  // The loaded graphic belongs to this function and is freed on return. A null or empty one leaves
  // the image control in place but blank.
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), nom));
  if (g && !g->Empty()) image->Picture()->SetGraphic(g.get());
  return image;
}

// Shows the form, runs the work, and hides and frees the form whatever
// happens (hiding enables the other windows again before an exception goes on).
template <class Fiche>
void Montrer(Fiche* fiche, const std::function<void(Fiche*)>& travail) {
  // The work can destroy the form, so the reference is tested before each clean-up; the bare
  // pointer could be dangling by then.
  TComponentRef ref = fiche->Ref();
  try {
    // Show is inside the try block, so a form that fails while being shown is cleaned up as well.
    fiche->Show();
    // The work that follows blocks this thread, so the form is painted at once; left to the
    // message loop, it could stay blank until the end.
    fiche->Repeindre();
    travail(fiche);
  } catch (...) {
    if (ref) {
      fiche->Hide();
      fiche->Free();
    }
    throw;
  }
  if (ref) {
    fiche->Hide();
    fiche->Free();
  }
}

void AvecPatienter(const std::string& texte, const TRoutinePatience& routine) {
  // The form type is spelled out because the compiler cannot deduce it from a lambda passed as a
  // std::function.
  Montrer<TPatienter>(NewForm<TPatienter>(Application, texte), [&](TPatienter*) { routine(); });
}

void AvecPatience2(const std::string& texte, const std::function<void()>& routine) {
  Montrer<TPatience2>(NewForm<TPatience2>(Application, texte), [&](TPatience2*) { routine(); });
}

void FontePatience(TFont* f, Integer taille) {
  f->SetName("Arial");
  f->SetSize(taille);
  f->SetStyle({fsBold});
}

}  // namespace

THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienter{&AvecPatienter};
THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienterAvecParametre{&AvecPatienter};
// Uses the small blue form, which has no counter; the one that counts is shown by
// CrochetFairePatienterAvecDecompte.
THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienterAvecCompteur{&AvecPatience2};
// The parameter is bound into a routine without arguments. Capturing by reference is enough, as
// AvecPatience2 has finished with the lambda before this one returns.
THook<void(const std::string&, const TRoutinePatienceParametre&, void*)> CrochetFairePatienter2AvecParametre{
    [](const std::string& texte, const TRoutinePatienceParametre& routine, void* p) {
      AvecPatience2(texte, [&] { routine(p); });
    }};
THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienter2AvecMethode{&AvecPatience2};
THook<void(const std::string&, void*, const TRoutinePatienceParametre&)> CrochetFairePatienter2AvecMethodeEtParametre{
    [](const std::string& texte, void* p, const TRoutinePatienceParametre& methode) {
      AvecPatience2(texte, [&] { methode(p); });
    }};
THook<void(const std::string&, const TRoutinePatience&, Cardinal)> CrochetFairePatienterAvecDecompte{
    [](const std::string& texte, const TRoutinePatience& routine, Cardinal nombre) {
      auto* fiche = NewForm<TPatienceCompteur>(Application, texte);
      // Set before the form is shown, so the first paint already carries the full count.
      fiche->Compteur->SetCaption(IntToStr(Integer(nombre)));
      Montrer<TPatienceCompteur>(fiche, [&](TPatienceCompteur* f) {
        // The routine runs once per count, after the remaining number is set: 3 gives 3, 2, 1.
        // With 0 the form is shown and removed and the routine never runs. The test on the
        // unsigned counter comes before each turn, so it does not wrap below 0.
        for (Cardinal reste = nombre; reste > 0; --reste) {
          f->Compteur->SetCaption(IntToStr(Integer(reste)));
          // A repaint is forced on multiples of ten only, to limit its cost: from 25, at 20 and at
          // 10.
          if (reste % 10 == 0) f->Repeindre();
          routine();
        }
      });
    }};
THook<void(const std::string&, const TRoutinePatience&, bool, bool, TNotifyEvent)> CrochetFairePatienterImpression{
    [](const std::string& texte, const TRoutinePatience& routine, bool jauge, bool interruption,
       TNotifyEvent surInterrompre) {
      auto* fiche = NewForm<TPatienterImp>(Application, texte, std::move(surInterrompre));
      // The gauge takes the place of the text. The interruption flag counts only in this case;
      // without a gauge the form stays as its constructor left it, with the text and the button
      // showing.
      if (jauge) {
        fiche->PanelJauge->SetVisible(true);
        fiche->Texte->SetVisible(false);
        fiche->Interrompre->SetVisible(interruption);
      }
      Montrer<TPatienterImp>(fiche, [&](TPatienterImp*) { routine(); });
    }};

// Callers go through the hook and not straight to the form, so pointing the hook at another
// function changes what they all get.
void FairePatienter(const std::string& texte, const TRoutinePatience& routine) { CrochetFairePatienter(texte, routine); }
void FairePatienterAvecParametre(const std::string& texte, const TRoutinePatience& methode) {
  CrochetFairePatienterAvecParametre(texte, methode);
}
void FairePatienterAvecCompteur(const std::string& texte, const TRoutinePatience& routine) {
  CrochetFairePatienterAvecCompteur(texte, routine);
}
void FairePatienter2AvecParametre(const std::string& texte, const TRoutinePatienceParametre& routine, void* p) {
  CrochetFairePatienter2AvecParametre(texte, routine, p);
}
void FairePatienter2AvecMethode(const std::string& texte, const TRoutinePatience& methode) {
  CrochetFairePatienter2AvecMethode(texte, methode);
}
void FairePatienter2AvecMethodeEtParametre(const std::string& texte, void* p,
                                           const TRoutinePatienceParametre& methode) {
  CrochetFairePatienter2AvecMethodeEtParametre(texte, p, methode);
}
void FairePatienterAvecDecompte(const std::string& texte, const TRoutinePatience& routine, Cardinal nombre) {
  CrochetFairePatienterAvecDecompte(texte, routine, nombre);
}
void FairePatienterImpression(const std::string& texte, const TRoutinePatience& routine, bool jauge,
                              bool interruption, TNotifyEvent surInterrompre) {
  CrochetFairePatienterImpression(texte, routine, jauge, interruption, std::move(surInterrompre));
}

// --- the plain forms -----------------------------------------------------------

TFichePatienceBase::TFichePatienceBase(TComponent* owner, Integer largeur, Integer hauteur) : TForm(owner) {
  // Without a border there is no title bar to move or close the form by, so it stays until the
  // code removes it.
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetPosition(poMainFormCenter);
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetAlign(alClient);
  Panel1->SetCaption("");
}

// Covers a form destroyed while still shown, without DoHide: the other windows would otherwise
// stay disabled.
TFichePatienceBase::~TFichePatienceBase() {
  if (desactive_) Application->EnableTaskWindows(desactivees_);
}

void TFichePatienceBase::Repeindre() {
  ++Repeints;
  Repaint();
}

void TFichePatienceBase::DoShow() {
  // The flag keeps a second call from replacing the saved list, which would lose the windows
  // disabled the first time. This form is passed in the call to DisableTaskWindows, and the list
  // is what DoHide or the destructor hands back.
  if (!desactive_) {
    desactivees_ = Application->DisableTaskWindows(this);
    desactive_ = true;
  }
  TForm::DoShow();
}

void TFichePatienceBase::DoHide() {
  if (desactive_) {
    // Clearing the flag makes the destructor's own release do nothing after a normal hide. The
    // windows are enabled before the inherited call, so they are usable again by the time hide
    // handlers run.
    desactive_ = false;
    Application->EnableTaskWindows(desactivees_);
    desactivees_.clear();
  }
  TForm::DoHide();
}

TPatienter::TPatienter(TComponent* owner, const std::string& texte) : TFichePatienceBase(owner, 172, 203) {
  SetCaption("Patientez");
  Panel1->SetColor(clWhite);
  Panel1->SetBevelWidth(2);
  Image1 = ImagePatience(Panel1, "PatienceSablier");
  Image1->SetAlign(alClient);
  Texte = new TPanel(this);
  Texte->SetParent(Panel1);
  Texte->SetAlign(alBottom);
  Texte->SetHeight(31);
  Texte->SetColor(clNavy);
  FontePatience(Texte->Font(), 10);
  Texte->Font()->SetColor(clWhite);
  // The text is measured in the panel's font, which must be set by now. A text of 300 pixels does
  // not fit and widens the form to 316; a short one leaves it at 172.
  TCanvas mesure;
  mesure.Font()->Assign(*Texte->Font());
  Integer largeur = mesure.TextWidth(texte);
  if (largeur + 4 > Texte->Width()) SetClientWidth(largeur + 16);
  Texte->SetCaption(texte);
}

// The public form uses the standard widths; the longer constructor lets TPatienceCompteur ask for
// a wider form with a narrower text.
TPatience2::TPatience2(TComponent* owner, const std::string& texte) : TPatience2(owner, texte, 218, 160) {}

TPatience2::TPatience2(TComponent* owner, const std::string& texte, Integer largeur, Integer largeurTexte)
    : TFichePatienceBase(owner, largeur, 49) {
  SetCaption("Patientez 2");
  Panel1->SetColor(clBlue);
  Panel1->SetBevelInner(bvLowered);
  Image1 = ImagePatience(Panel1, "PATIENCE2");
  Image1->SetBounds(5, 8, 38, 32);
  Texte = new TLabel(this);
  Texte->SetParent(Panel1);
  Texte->SetLeft(48);
  Texte->SetTransparent(true);
  Texte->SetAlignment(taCenter);
  Texte->SetWordWrap(true);
  FontePatience(Texte->Font(), 8);
  Texte->Font()->SetColor(clWhite);
  // Automatic sizing is off so that the label keeps the given width and wraps its text inside it.
  Texte->SetAutoSize(false);
  Texte->SetWidth(largeurTexte);
  Texte->SetCaption(texte);
  TCanvas mesure;
  mesure.Font()->Assign(*Texte->Font());
  TRect r{0, 0, largeurTexte, 0};
  // DT_CALCRECT only measures: nothing is drawn, and the result is the height of the text once
  // wrapped to that width.
  Integer hauteur = mesure.DrawText(texte, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  Texte->SetHeight(std::max<Integer>(hauteur, 1));
  // Centres the text vertically: 26 pixels of text in a panel of 49 start at 11. A text as tall as
  // the panel or taller starts at 0, so its beginning stays visible.
  Texte->SetTop(Texte->Height() < Panel1->Height() ? (Panel1->Height() - Texte->Height()) / 2 : 0);
}

TPatienceCompteur::TPatienceCompteur(TComponent* owner, const std::string& texte)
    : TPatience2(owner, texte, 268, 150) {
  SetCaption("Patientez");
  Compteur = new TLabel(this);
  Compteur->SetParent(Panel1);
  Compteur->SetAutoSize(false);
  // Puts the counter 4 pixels from the right edge: 268 - 68 - 4 = 196. The 268 repeats the width
  // given to the base constructor, so the two must change together.
  Compteur->SetBounds(268 - 68 - 4, 12, 68, 25);
  Compteur->SetAlignment(taRightJustify);
  Compteur->SetTransparent(true);
  FontePatience(Compteur->Font(), 16);
  Compteur->Font()->SetColor(clWhite);
}

TPatienterImp::TPatienterImp(TComponent* owner, const std::string& texte, TNotifyEvent surInterrompre)
    : TFichePatienceBase(owner, 172, 182), surInterrompre_(std::move(surInterrompre)) {
  SetCaption("Patientez");
  Panel1->SetBevelInner(bvLowered);
  Panel1->SetBevelWidth(2);
  PanelJauge = new TPanel(this);
  PanelJauge->SetParent(Panel1);
  PanelJauge->SetAlign(alBottom);
  PanelJauge->SetHeight(30);
  // Hidden by default; CrochetFairePatienterImpression shows the panel when a gauge is asked for.
  PanelJauge->SetVisible(false);
  LabelGeneration = new TLabel(this);
  LabelGeneration->SetParent(PanelJauge);
  LabelGeneration->SetCaption(" " + TraduireCle("patieimpG"));
  Jauge = new TJauge(this);
  Jauge->SetParent(PanelJauge);
  Jauge->SetBounds(0, 14, PanelJauge->Width(), 16);
  Jauge->SetCouleurFond(clBtnFace);
  Jauge->SetDepartVisible(false);
  Jauge->SetArriveVisible(false);
  Jauge->SetCouleurGauche(TColor(0x0000FF));
  Texte = new TPanel(this);
  Texte->SetParent(Panel1);
  Texte->SetAlign(alBottom);
  Texte->SetHeight(31);
  FontePatience(Texte->Font(), 10);
  Image1 = ImagePatience(Panel1, "PATIENCE");
  Image1->SetBounds(2, 11, 164, 107);
  Interrompre = new TButton(this);
  Interrompre->SetParent(Panel1);
  Interrompre->SetBounds(4, 120, 163, 25);
  Interrompre->Font()->SetStyle({fsBold});
  Interrompre->SetCaption("  " + TraduireCle("PatieImpInterrompre"));
  // The routine holds the thread while it runs, so a click gets here only if the work lets
  // messages be processed.
  Interrompre->OnClick = [this](TObject* s) { InterrompreClick(s); };
  TCanvas mesure;
  mesure.Font()->Assign(*Texte->Font());
  Integer largeur = mesure.TextWidth(texte);
  if (largeur + 4 > Texte->Width()) SetWidth(largeur + 16);
  Texte->SetCaption(texte);
  // Comes after the possible widening so that the button follows the panel: 164 for a width of
  // 172, with its left edge at 4.
  Interrompre->SetWidth(Panel1->Width() - 8);
}

// Asks for confirmation and then notifies the caller. It neither stops the work nor closes the
// form: the routine has to end by itself, and Montrer then removes the form.
void TPatienterImp::InterrompreClick(TObject*) {
  if (interrompu_) return;
  // Any answer but yes leaves the flag unset, so the user can click and be asked again.
  if (AfficherMessage(true, TraduireCle("PatieImpVraimentInterrompre"), "", GMS_Confirmation,
                      TypeBoutonsMessage(BMS_Oui | BMS_Non)) != RM_Oui)
    return;
  // Set before the callback, so that a click arriving while it runs is ignored and the caller is
  // notified at most once.
  interrompu_ = true;
  if (surInterrompre_) surInterrompre_(this);
}
