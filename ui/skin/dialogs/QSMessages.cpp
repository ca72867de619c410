/*
 * Shows message dialogs and keeps information dialogs waiting while another message is on screen.
 * A count of the dialogs on screen and a first-in, first-out queue are shared by the whole
 * program. Each concrete constructor ends with FinirMessage or FinirInformation, which apply look,
 * icon and size through virtual methods; Executer then shows the dialog through Montrer or queues
 * it. AfficherMessagesEnAttente empties the queue once the count is back to zero.
 */
#include "ui/skin/dialogs/QSMessages.h"

#include <deque>
#include <memory>

#include "framework/JeuxCouleurs.h"
#include "platform/ResourceStrings.h"
#include "platform/qt/ImgList.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/SkinData.h"

Q_RESOURCESTRING(QSMessageInformation, "Information");
Q_RESOURCESTRING(QSMessageConfiramtion, "Confirmation");

namespace {

// Can exceed 1: a confirmation opened over an information dialog is counted on top of it.
Integer& Affiches() {
  static Integer n = 0;
  return n;
}

// The waiting dialogs, oldest first; the queue owns them.
std::deque<TComponentRef>& File() {
  static std::deque<TComponentRef> file;
  return file;
}

// The colours used when a dialog has no skin data, built at the first call and kept.
const TJeuxCouleurs& Souris() {
  static const TJeuxCouleurs jeu = JeuCouleurs(0);
  return jeu;
}

std::string AvecTitreApplication(const std::string& mot) { return mot + " - " + Application->Title; }

// A PNG of the program as the band's picture (nothing when it cannot be read).
void ImageBandeau(TQSCustomFormArrondie* f, const std::string& nom) {
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  // An unreadable picture is no error: the band stays as it was.
  if (!g || g->Empty()) return;
  TPicture p;
  p.SetGraphic(g.get());
  f->SetImage(&p);
}

}  // namespace

std::string TitreInformation() { return AvecTitreApplication(LoadResString(QSMessageInformation)); }
std::string TitreConfirmation() { return AvecTitreApplication(LoadResString(QSMessageConfiramtion)); }

std::string TitreMessage(const std::string& titre, Byte genre) {
  if (!titre.empty()) return titre;
  const std::string mot = ApparenceGenre(genre, BMS_Ok).Mot;
  return mot.empty() ? mot : AvecTitreApplication(mot);
}

TQSCustomMessage::TQSCustomMessage(TComponent* owner, TQSBDBoutons boutons, TQSbsSkinData* donnees,
                                   TClass classeCadre, const std::string& titre)
    : TQSCustomBoiteDeDialogue(owner, boutons, donnees, nullptr, classeCadre, titre) {
  // Going through the virtual SurAffichage at display time reaches the override of the finished
  // object.
  OnShow = [this](TObject*) { SurAffichage(); };
}

TQSCustomMessage::~TQSCustomMessage() {
  // A dialog destroyed before its turn takes itself out of the queue, so the number of waiting
  // messages stays right. Once its turn has come enAttente_ is false and there is nothing to
  // search for.
  if (enAttente_)
    for (auto it = File().begin(); it != File().end(); ++it)
      if (it->Get() == this) {
        File().erase(it);
        break;
      }
}

// A virtual call made during construction stops at the class whose constructor is running. Called
// from a base constructor, this would miss the look and icon of the classes below, so the most
// derived constructor has to call it. The size comes last, once fonts, borders and picture are
// set.
void TQSCustomMessage::FinirMessage() {
  AppliquerAspect();
  AppliquerIcone();
  AjusterTaille();
}

// Sets the common look and also resets the band colour and enFile_. Overrides must therefore call
// it first and set their own values afterwards.
void TQSCustomMessage::AppliquerAspect() {
  if (titre_) {
    titre_->SetBoutonFermer(false);
    titre_->Font()->SetSize(9);
    titre_->Font()->SetStyle({fsBold});
    titre_->Font()->SetColor(clBlack);
  }
  panelClient_->SetParentColor(false);
  panelClient_->SetColor(clWhite);
  panelClient_->Arrondi()->SetParentRayonCourbure(true);
  panelClient_->Arrondi()->SetParentCoinsArrondis(true);
  panelClient_->SetBorderWidth(6);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(3);
  skin_->SetSurChangementSkin([this](TQSbsSkinData* d) { AppliquerCouleursSkin(d); });
  const TJeuxCouleurs jeu = AvecSkin() ? skin_->GetQSSkinData()->SkinJeuxCouleurs() : Souris();
  AppliquerCouleurBandeau(jeu.Couleurs[2]);
  AppliquerCouleurForm(jeu.Couleurs[0]);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[5]);
  enFile_ = false;
}

void TQSCustomMessage::AppliquerCouleursSkin(TQSbsSkinData* donnees) {
  // Without data the form keeps its colour. The band is not touched here and keeps the colour its
  // class chose.
  if (donnees) AppliquerCouleurForm(donnees->SkinJeuxCouleurs().Couleurs[0]);
  arrondi_->CouleurBordure()->SetCouleur(true, Souris().Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, Souris().Couleurs[5]);
  PlacerBoutons();
}

void TQSCustomMessage::SurAffichage() { DonnerFocusParDefaut(); }

void TQSCustomMessage::DonnerFocusParDefaut() {
  // Close gets the focus only when it is the sole button; with {QSBYes, QSBNo} it goes to Yes.
  // Other sets leave the focus alone.
  if (boutons_ == TQSBDBoutons{QSBFermer})
    DonnerFocusBouton(QSBFermer);
  else if (boutons_.Contains(QSBYes))
    DonnerFocusBouton(QSBYes);
}

Integer TQSCustomMessage::NombreMessagesAffiches() { return Affiches(); }
Integer TQSCustomMessage::NombreMessagesEnAttente() { return Integer(File().size()); }

// The count covers the whole modal display. It must come down after an exception too, or it would
// never return to zero and the queue would stay blocked.
void TQSCustomMessage::Montrer() {
  ++Affiches();
  try {
    // The qualified name calls the base version; a plain Executer would come back to the override
    // below and queue or recurse.
    TQSCustomBoiteDeDialogue::Executer(true);
  } catch (...) {
    --Affiches();
    throw;
  }
  --Affiches();
}

void TQSCustomMessage::Executer(bool immediat) {
  // An information dialog asked for while the count is 1 is queued, whereas a confirmation
  // (enFile_ false) opens over the first and brings the count to 2.
  const bool maintenant = (Affiches() == 0 && immediat) || !enFile_ || AutourDUnControle;
  if (!maintenant) {
    enAttente_ = true;
    File().push_back(Ref());
    // Nothing on screen: shown at the next pass of the message loop rather
    // than left waiting for another information that may never come.
    if (Affiches() == 0) Application->QueueCall([] { AfficherMessagesEnAttente(); });
    return;
  }
  Montrer();
  // When this dialog was opened over another one the count is still above zero and this does
  // nothing; the outermost call shows the queue.
  AfficherMessagesEnAttente();
}

void TQSCustomMessage::AfficherMessagesEnAttente() {
  // Tested again after each dialog, since showing one can queue others.
  while (Affiches() == 0 && !File().empty()) {
    TComponentRef ref = File().front();
    File().pop_front();
    auto* d = static_cast<TQSCustomMessage*>(ref.Get());
    // The reference is empty when the dialog has been destroyed in the meantime.
    if (!d) continue;
    // Already out of the queue, so its destructor must not look for it there.
    d->enAttente_ = false;
    try {
      d->Montrer();
    } catch (...) {
      // The dialog may have been destroyed while it was showing; the reference tells, the plain
      // pointer d does not. Those still queued stay there when the exception goes on.
      if (ref) d->Free();
      throw;
    }
    if (ref) d->Free();
  }
}

// --- information -------------------------------------------------------------

TQSMessagesInformations::TQSMessagesInformations(TComponent* owner, const std::string& titre,
                                                 TQSbsSkinData* donnees, TClass classeCadre)
    : TQSCustomMessage(owner, TQSBDBoutons{QSBFermer}, donnees, classeCadre, titre) {}

void TQSMessagesInformations::FinirInformation() {
  // Must come first: AppliquerAspect hides the band's close button, which the next line shows
  // again.
  FinirMessage();
  if (titre_) titre_->SetBoutonFermer(true);
}

void TQSMessagesInformations::DonnerFocusParDefaut() { DonnerFocusBouton(QSBFermer); }

void TQSCustomInformation::AppliquerAspect() {
  TQSCustomMessage::AppliquerAspect();
  AppliquerCouleurBandeau(TColor(0x99CC99));
  // This flag is what lets Executer put the dialog in the queue.
  enFile_ = true;
}

void TQSCustomInformation::AppliquerIcone() { ImageBandeau(this, "MessageInformationIcone"); }

TQSInformation::TQSInformation(TComponent* owner, TQSbsSkinData* donnees, TClass classeCadre)
    : TQSCustomInformation(owner, TitreInformation(), donnees, classeCadre) {
  FinirInformation();
}

// --- confirmation ------------------------------------------------------------

void TQScustomConfirmation::AppliquerAspect() {
  TQSCustomMessage::AppliquerAspect();
  AppliquerCouleurBandeau(TColor(0x9999CC));
  enFile_ = false;
}

void TQScustomConfirmation::AppliquerIcone() { ImageBandeau(this, "MessageConfirmationIcone"); }

TQSConfirmation::TQSConfirmation(TComponent* owner, TQSbsSkinData* donnees, TClass classeCadre,
                                 TQSBDBoutons boutons)
    : TQScustomConfirmation(owner, boutons, donnees, classeCadre, TitreConfirmation()) {
  FinirMessage();
}

// --- helper window -----------------------------------------------------------

void TQSCustomMrFiche::AppliquerAspect() {
  TQSCustomMessage::AppliquerAspect();
  AppliquerCouleurBandeau(TColor(0x77E4FC));
  // Although it descends from the information dialogs, this one is shown at once, even over
  // another message.
  enFile_ = false;
}

void TQSCustomMrFiche::AppliquerIcone() {
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), "MonsieurFiche"));
  auto* png = dynamic_cast<TPngImage*>(g.get());
  if (!png || png->Empty()) return;
  TBitmap bande;
  // Transparent parts are turned into the key colour that AddMasked then uses as its mask.
  PngVersBitmapTransparent(png, &bande, TColor(0xFF00FF));
  if (bande.Width() < 4 * 18 || bande.Height() < 18) return;  // not a strip of four 18 x 18 pictures
  TImageList images;
  images.SetWidth(18);
  images.SetHeight(18);
  images.AddMasked(&bande, TColor(0xFF00FF));
  TBitmap image;
  // Indexes start at 0, so 3 is the fourth picture, at x 54 to 71 of the strip.
  if (!images.GetBitmap(3, &image)) return;
  TPicture p;
  p.SetGraphic(&image);
  SetImage(&p);
  Resize();
}

TQSMrFiche::TQSMrFiche(TComponent* owner, TQSbsSkinData* donnees, TClass classeCadre, const std::string& titre)
    : TQSCustomMrFiche(owner, titre, donnees, classeCadre) {
  FinirInformation();
}
