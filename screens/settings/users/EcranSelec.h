// The user-selection dialog of the assignments: the users who may be given
// a profile for a base entry (the data half's CandidatsAffectation: neither
// the supervisor nor the guest, not yet assigned to the base, potential
// administrators only for an administration profile), by code with their
// names, several selectable. Validate, or a double click on a row, gives
// each selected user the profile; Cancel assigns nothing. Qt-free.
//
//   if (ChoisirUtilisateursAAffecter(liste, profil, NumeroBaseCourante)) ...rebuild...
#pragma once

#include <vector>

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/users/AdministrationUtilisateurs.h"

class TEcranSelec : public TQSSkinFormArrondie {
  Q_CLASS(TEcranSelec, TQSSkinFormArrondie)
 public:
  explicit TEcranSelec(TComponent* owner = nullptr);

  TQSSkinListe* ListeSelection = nullptr;
  TQSbsSkinButton* BoutonAnnuler = nullptr;
  TQSbsSkinButton* BoutonValider = nullptr;

  // The profile and base entry, then the candidates (Remplir).
  Cardinal Profil = 0, Base = 0;
  void Remplir(const std::vector<TLigneUtilisateurAdmin>& candidats);
  const std::vector<TLigneUtilisateurAdmin>& Candidats() const { return candidats_; }

  // Gives each selected candidate the profile for the base and closes with
  // OK.
  void AffecterSelection();
  // Beside the screen rectangle `r`: right of it when the dialog fits, else
  // left of it, else centred; its top 12 pixels above r's when that is
  // positive, centred when its bottom would pass the screen's.
  void AfficherPres(const TRect& r);

 private:
  std::vector<TLigneUtilisateurAdmin> candidats_;
};

// For the profile and base entry: false when either does not exist, or when
// nobody may be given the profile (told so); otherwise the dialog beside
// `liste` (centred without it), modal: whether it was validated.
bool ChoisirUtilisateursAAffecter(TControl* liste, Cardinal profil, Cardinal base);
