// The resources frame of the grid print screens: which resources of a list
// type to print (the list's selection, its extraction, or all of them, with
// the composition of diplomas and groupings when the list shows it), each
// choice with its count, an empty choice never offered. The counts are read
// from the resource relations and the list's selection at each Initialiser.
// The rules are in ReglesCadresGrille.h, the controls' states in
// ReglesChoixDonnees.h (TVueChoixDonnees). Qt-free.
//
//   if (TFrameImpGrilleChoixDonnees::NombreRessources(typeListe) == 0) ...  // nothing to print
//   auto* donnees = new TFrameImpGrilleChoixDonnees(fiche);
//   donnees->ChoixDonnees = sauve;                   // "ChoixDonnees" of the settings
//   donnees->Initialiser(typeListe, composition, nullptr, [this](TObject*) { ChoixChange(); });
#pragma once

#include "platform/Classes.h"
#include "print/modele/ReglesCadresGrille.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TQSSkinRadioButton;

// The counts of each choice of a list type (3 teachers, 4 diplomas, 5
// students, 6 groupings, 7 rooms): the extraction, all (with and without
// the composition) and the list's selection.
TNombresChoixDonnees CompterChoixDonnees(Byte typeListe, bool composition);

class TFrameImpGrilleChoixDonnees : public TQSSkinFrame {
  Q_CLASS(TFrameImpGrilleChoixDonnees, TQSSkinFrame)
 public:
  explicit TFrameImpGrilleChoixDonnees(TComponent* owner = nullptr);

  // Counts, enables the choices that are not empty and checks the current
  // one (running no handler; a choice now empty falls back to the
  // extraction, then to all). Nothing but the fields for list type 8.
  void Initialiser(Byte typeListe, bool composition, TNotifyEvent surAvantChangement, TNotifyEvent surChangementChoix);
  // The number of resources of a list type; 0 for another type.
  static Integer NombreRessources(Byte typeListe);
  // The count of a choice.
  Integer Nombre(Byte choix) const { return NombreDuChoix(TypeListe, AvecComposition, Nombres, choix); }

  Byte TypeListe = 0;
  bool AvecComposition = false;
  Byte ChoixDonnees = ChoixDonneesSelection;
  TNombresChoixDonnees Nombres;
  // Before the choice moves to the extraction or all, and after every choice.
  TNotifyEvent SurAvantChangement, SurChangementChoix;

  TQSSkinRadioButton *RadioButtonSelection = nullptr, *RadioButtonExtraction = nullptr, *RadioButtonTout = nullptr;
  TLabel *LabelNbSelections = nullptr, *LabelNbExtractions = nullptr, *LabelNbTout = nullptr;
  TLabel *LabelNombreDiplomeOuRegroupement = nullptr, *LabelNombreComposanteOuParties = nullptr;

  // Handlers.
  void RadioButtonSelectionClick();
  void RadioButtonExtractionClick();
  void RadioButtonToutClick();

 private:
  void EcrireLibelles();

  TControlesNommes controles_{this};
};
