// The plain message forms the default message hooks show. One shared,
// hidden template form holds the pictures, the title-and-text panel and the
// answer buttons; each message gets a new form that borrows those panels
// for the time it is shown and gives them back after.
#pragma once

#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/VclBtns.h"
#include "ui/controls/VclPanel.h"
#include "ui/controls/VclTimer.h"

class TOWKMessageJPEG : public TForm {
  Q_CLASS(TOWKMessageJPEG, TForm)
 public:
  explicit TOWKMessageJPEG(TComponent* owner = nullptr);

  TOWKPanel* PanelPourLesImages;  // left, 58 wide
  // The pictures "MessageInformationIcone", "MessageConfirmationIcone" and
  // "MessageAideIcone".
  TImage* ImageInformationND;
  TImage* ImageConfirmationND;
  TImage* ImageAideND;
  TOWKPanel* PanelTitreTexteScrollbar;
  TOWKPanel* PanelTitreEtTexte;  // white, holds the two labels
  TLabel* LabelTitre;
  TLabel* LabelTexte;
  TScrollBar* ScrollBarTitreEtTexte;
  TOWKPanel* PanelPourLesBoutons;  // bottom, 33 high
  TOWKSpeedButton* Boutons[NombreBoutonsMessage];  // in TBoutonMessage order
  // The width taken so far by the buttons placed from the right.
  Integer FLargeurBoutons = 0;

  TOWKSpeedButton* Bouton(TBoutonMessage b) const { return Boutons[b]; }
  // Shows the button at the right of those already placed.
  void PlacerBouton(TOWKSpeedButton* bouton);
  // The scroll bar moved: the title and text follow.
  void ScrollBarTitreEtTexteChange(TObject* sender);
  // Takes back the panels a message form borrowed (those not here).
  void ReprendrePanneaux();
};

// A message form, made for one message and freed after it.
class TOWKMessageForm : public TForm {
  Q_CLASS(TOWKMessageForm, TForm)
 public:
  // Takes the system's message font.
  explicit TOWKMessageForm(TComponent* owner = nullptr);
  // The closing delay ran out: the form answers 1.
  void FermerSurDelai(TObject* sender);
  // The delay's timer (none without a delay).
  TOWKTimer* Minuteur = nullptr;
};

// The shared template, made on first use (owned by the application) and
// freed by LibererModeleMessages.
TOWKMessageJPEG* ModeleMessages();
void LibererModeleMessages();

// Builds the form of a message: with a control, the control and the
// buttons; otherwise the picture, title, text and buttons of the kind and
// button set. A delay above 0 closes it by itself with 1.
TOWKMessageForm* ConstruireFicheMessage(const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                                        Integer delai, TControl* controle, TypeBoutonsMessage boutons);
