/*
 * Shows the progress of a running search and passes the user's interruption on to it.
 * DebuterPlacerEtAmenager puts a window in FichePlacerEtAmenager and shows it without a modal
 * loop, SetNiveau and Progression move its label and gauge, and TerminerPlacerEtAmenager takes it
 * away. DoShow and DoHide are a pair: the second gives back the windows and the course card that
 * the first put aside.
 */
#include "screens/courses/EcrPlace.h"

#include "framework/Traduction.h"
#include "placement/SupCalcu.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

TFichePlacerEtAmenager* FichePlacerEtAmenager = nullptr;

namespace {

constexpr Integer LargeurClient = 320, HauteurClient = 96;

// The level searched, its gauge and the interrupt button.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFichePlacerEtAmenager, LabelPasse)), .X = 8, .Y = 8,
     .L = LargeurClient - 16, .H = 17, .Option = taCenter},
    {.Genre = kJauge, .Nom = SansNom(Q_MEMBRE(TFichePlacerEtAmenager, Jauge)), .X = 8, .Y = 30,
     .L = LargeurClient - 16, .H = 18},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFichePlacerEtAmenager, BtnInterrompre)),
     .X = (LargeurClient - 110) / 2, .Y = HauteurClient - 34, .L = 110, .H = 26, .Legende = "SupConstInterrompre1"},
};

}  // namespace

TFichePlacerEtAmenager::TFichePlacerEtAmenager(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  SetPosition(poScreenCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  SetCaption(TraduireCle("EcrPlaceRechSolutionsEnCours"));
  controles_.Construire(kControles);
  Jauge->SetMaxValue(100);
  Jauge->SetValue(0);
  BtnInterrompre->OnClick = [this](TObject*) { BtnInterrompreClick(); };
  SetNiveau(1);
}

TFichePlacerEtAmenager::~TFichePlacerEtAmenager() {
  // Covers a window destroyed without having been hidden; after DoHide desactivees_ is empty and
  // nothing is enabled a second time.
  if (!desactivees_.empty() && Application) Application->EnableTaskWindows(desactivees_);
  // A window released late must not clear the pointer when it already names a newer window.
  if (FichePlacerEtAmenager == this) FichePlacerEtAmenager = nullptr;
}

void TFichePlacerEtAmenager::SetNiveau(Integer niveau) {
  Jauge->SetValue(0);
  LabelPasse->SetCaption(niveau <= 1 ? TraduireCle("SupConst1er_niveau_de_recherche4")
                                     : IntToStr(niveau) + TraduireCle("SupOptimEmeNiveauDeRecherche"));
  Repaint();
}

void TFichePlacerEtAmenager::Progression(Integer fait, Integer total) {
  // A total of 0 becomes 1 so that the gauge keeps a range: 0 out of 0 is shown as 0 out of 1. A
  // negative count is shown as 0.
  Jauge->SetMaxValue(total > 0 ? total : 1);
  Jauge->SetValue(fait < 0 ? 0 : fait);
}

// Only raises the stop flag; the window itself stays shown.
void TFichePlacerEtAmenager::BtnInterrompreClick() { EtatCalcul.Arret = true; }

void TFichePlacerEtAmenager::DoShow() {
  // Read before MasquerFicheCours, or DoHide would find the card hidden and not open it again.
  ficheCoursVisible_ = FicheCoursVisible();
  MasquerFicheCours();
  if (Application) desactivees_ = Application->DisableTaskWindows(this);
  TQSSkinFormArrondie::DoShow();
}

void TFichePlacerEtAmenager::DoHide() {
  TQSSkinFormArrondie::DoHide();
  if (Application) Application->EnableTaskWindows(desactivees_);
  desactivees_.clear();
  if (ficheCoursVisible_) OuvrirFicheCours(DonneesFicheCoursCourante(), false);
}

void DebuterPlacerEtAmenager() {
  if (FichePlacerEtAmenager) {
    TFichePlacerEtAmenager* ancienne = FichePlacerEtAmenager;
    // The old window is hidden before the new one is made, so its DoHide has enabled the other
    // windows again when the new DoShow disables them in turn.
    FichePlacerEtAmenager = nullptr;
    ancienne->Hide();
    ancienne->Free();
  }
  auto* f = new TFichePlacerEtAmenager(Application);
  AppliquerDonneesSkin(f, 1);
  FichePlacerEtAmenager = f;
  f->Show();
  f->Repaint();
}

void TerminerPlacerEtAmenager() {
  TFichePlacerEtAmenager* f = FichePlacerEtAmenager;
  if (!f) return;
  // Cleared first, so that nothing reaches the window through the pointer while it hides and waits
  // for its release.
  FichePlacerEtAmenager = nullptr;
  f->Hide();
  if (Application) Application->ReleaseLater(f);
  else f->Free();
}
