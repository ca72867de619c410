// The alert message of the course card: a mail about the course (a change
// of room, a cancellation) to its teachers, to the students of its classes
// and parts, or to both, with a subject, a body into which facts of the
// course can be inserted, and attached files. The course card owns the
// window, fills its recipients each time it redraws and shows it from its
// mail button; the mail itself goes through TEnvoiMail (mail/print/EnvoiMail.h),
// one mail per recipient when students are among them, so that no student
// sees another's address. The states of its buttons and of the attachments'
// entry are the rules of viewmodel/courses/EnvoiMessAlerte.h.
//
//   alerte->RemplirDestinataires(*fiche);
//   if (alerte->DestinataireValideDisponible()) alerte->ShowModal();
#pragma once

#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "mail/print/EnvoiMail.h"
#include "mail/print/PiecesJointes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSbsSkinButton;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSSkinCheckBox;
class TQSSkinMemo;
class TQSSkinMemoScrollBars;

class TFicheEnvoiMessAlerte : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEnvoiMessAlerte, TQSSkinFormArrondie)
 public:
  explicit TFicheEnvoiMessAlerte(TComponent* owner = nullptr);

  TLabel* LabelObjet = nullptr;
  TQSSkinMemo* EditObjet = nullptr;
  TQSSkinMemoScrollBars* MemoCorpsMessage = nullptr;
  TQSbsSkinButton* ButtonInserer = nullptr;
  TQSPopupMenu* PopUpInserer = nullptr;
  TQSFlatBoutonImage* BtnPieceJointe = nullptr;
  TLabel* LabelJoindre = nullptr;
  TQSSkinMemo* MemoPieceJointe = nullptr;
  TQSbsSkinButton* ButtonEnvoyerProfesseur = nullptr;
  TQSbsSkinButton* ButtonEnvoyerEleve = nullptr;
  TQSbsSkinButton* ButtonEnvoyerProfesseurEleve = nullptr;
  TQSbsSkinButton* ButtonFermer = nullptr;
  TQSSkinCheckBox* CheckBoxFermerFenetre = nullptr;

  // The teachers and students of the card's entries (each once).
  void RemplirDestinataires(DonneesFicheCours& fiche);
  bool EstActivable() const;
  bool DestinataireValideDisponible() const;
  const TListeDestinataireMail& Professeurs() const { return professeurs_; }
  const TListeDestinataireMail& Eleves() const { return eleves_; }
  TListePiecesJointes& PiecesJointes() { return pieces_; }

  // The buttons shown for the recipients there are, the texts of the shared
  // e-mail contents (course card entry).
  void Preparer();
  // The items that can be inserted: the card's entries (the subject,
  // teachers with civility and first name, groupings, classes and parts
  // with the parentage the user's preferences show, rooms by their display
  // name), the first course's dates, place and duration, then a separator
  // and the summary of them all.
  void RemplirItems(DonneesFicheCours& fiche);
  // The item's text (the summary: every item before the separator, each on
  // its line, or with blanks in the subject) replaces the focused field's
  // selection; nothing happens when neither the subject nor the body has
  // the focus.
  void InsererItem(Integer tag);
  // The body's context menu (the edit menu) gets a separator and a submenu
  // holding the items that can be inserted.
  void AjouterMenuPopup(TObject* menu);
  // The insert button: on only while one course is selected in the courses
  // list and the subject or the body has the focus.
  void ActualiserActivationButtonInserer();
  void Envoyer(bool professeurs, bool eleves);
  void MemoPieceJointeKeyDown(Word& key);
  void ActualiserPiecesJointes();
  // Subject and body written back into the shared e-mail contents.
  void Fermer();

 protected:
  void DoShow() override;

 private:
  TListeDestinataireMail professeurs_{DestinatairesProfesseurs};
  TListeDestinataireMail eleves_{DestinatairesEleves};
  TListePiecesJointes pieces_;
  std::vector<std::string> items_;
  // The attachments' entry enabled from the files attached.
  void AppliquerPiecesJointes();
  Integer hauteur_ = 0;
  // The window's controls, built from its table.
  TControlesNommes controles_{this};
};

// The course card's mail button: the window, or the message that nobody
// has an address.
void OuvrirMessageAlerte(TFicheEnvoiMessAlerte& alerte);
