// The support dialog: the problem's description, the establishment, the
// sender, how to call him back (a direct line or the switchboard), his
// usual contact, the recipient's address and the base to send, all edited
// on the mail object of application/EnvoiAssistance.h. Send closes only
// when the mail object's check lets it go (the check's message says what
// is missing). Qt-free.
//
//   ServicesAssistance.Dialogue = DialogueEnvoiBaseAssistance;
#pragma once

#include "application/EnvoiAssistance.h"
#include "ui/skin/FormArrondie.h"

class TEdit;
class TMemo;
class TQSRadioButton;
class TQSbsSkinButton;

class TFicheEnvoieBaseAsssitance : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEnvoieBaseAsssitance, TQSSkinFormArrondie)
 public:
  explicit TFicheEnvoieBaseAsssitance(TComponent* owner = nullptr);
  ~TFicheEnvoieBaseAsssitance() override;

  TMemo* MemoDescription = nullptr;
  TEdit *EditNomEtablissement = nullptr, *EditNomExpediteur = nullptr, *EditTelephone = nullptr,
        *EditContact = nullptr, *EditEmailDest = nullptr, *EditNomFichier = nullptr;
  TQSRadioButton *RBDirect = nullptr, *RBStandard = nullptr;
  TQSbsSkinButton *BtnParcourir = nullptr, *BtnValider = nullptr, *BtnAnnuler = nullptr;

  // The controls from the mail object, and back.
  void AfficherCourrier(const TCourrierAssistanceZV& courrier);
  void LireCourrier(TCourrierAssistanceZV& courrier) const;
  // Send: the controls read into the mail object, then its check.
  void BtnValiderClick();
  TCourrierAssistanceZV* Courrier = nullptr;
};

bool DialogueEnvoiBaseAssistance(TCourrierAssistanceZV& courrier);
// The dialog while it is shown (tests), else nullptr.
TFicheEnvoieBaseAsssitance* FicheEnvoiAssistanceOuverte();
