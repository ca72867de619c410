// The service extraction dialog: the services list restricted to (widened
// by, cut of) the services of the subjects, teachers, diplomas and rooms
// put in its four lists (the extraction card's entries). Each action
// records one request of the services' selection table
// (TableDemandesServices, viewmodel/settings/Services.h) that the services list
// runs when it is computed again; a replacement without the limit forgets
// the requests recorded before (the extracted-courses marker stays).
//
//   OuvrirExtractionServices();   // Define extraction on the services display
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/settings/Services.h"

class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;

class TFicheExtractionService : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExtractionService, TQSSkinFormArrondie)
 public:
  explicit TFicheExtractionService(TComponent* owner);
  TQSSkinListe *ListeMatieres = nullptr, *ListeEnseignants = nullptr, *ListeDiplomes = nullptr, *ListeSalles = nullptr;
  TQSSkinCheckBox* BtnDepuisExtraction = nullptr;
  TQSbsSkinButton *BtnRemplacer = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

  // The card's entries as the four sets of a request.
  TypeDemandeService LireCriteres() const;
  // The three actions: replace (within the extracted services with the
  // limit), add (only with something chosen), remove.
  void Remplacer();
  void Ajouter();
  void Enlever();
  // The lists' rows counted again.
  void ActualiserListes();

 private:
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};

// The dialog shown modally over the extraction card; on a validation the
// services are computed again and the display refreshed.
void OuvrirExtractionServices();
