// The tick list dialog: rows with a tick column that the caller fills and
// draws, a click ticking or unticking a row through the caller's routine,
// "Valider" handing the ticks back through the validation routine (modal
// result 1, "Annuler" 2). The program chooses a set of course placement
// states with it (ChoisirEtatsCours), and draws a state's picture with
// DessinerImageEtatCours. The rows and rules are viewmodel/lists/EtatsCours.h's.
// Qt-free.
//
//   Byte etats = 0;
//   if (ChoisirEtatsCours(etats)) ...   // etats holds the chosen states' bits
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/lists/EtatsCours.h"

class TCanvas;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;
class TOWKCustomList;

// The rows of the tick list the caller fills before Executer (none outside it).
extern std::vector<TLigneSelectionAvecCoche> TableSelectionAvecCoche;

class TFicheSelectionAvecCoche : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSelectionAvecCoche, TQSSkinFormArrondie)
 public:
  explicit TFicheSelectionAvecCoche(TComponent* owner = nullptr);

  TPanel *PanelBoutons = nullptr, *PanelEntete = nullptr;
  TQSbsSkinButton *BoutonValider = nullptr, *BoutonAnnuler = nullptr;
  TQSSkinCheckBox* CheckBoxExtrait = nullptr;
  TQSSkinListe* ListeSelection = nullptr;

  using TRoutine = std::function<void()>;
  using TRoutineSelection = std::function<void(TLigneSelectionAvecCoche& ligne)>;
  using TRoutineValidation = std::function<bool()>;
  // Shows the dialog modally over TableSelectionAvecCoche: 1 validated, 2 cancelled.
  Integer Executer(TRoutine entete, TRoutineSelection selection, bool avecEntete, TRoutineValidation validation);
  // The rows shown ("Uniquement les extraits" ticked: the extracted ones).
  Integer NombreLignes() const;
  TLigneSelectionAvecCoche* LigneAffichee(Integer rang) const;
  // A click on a shown row: the selection routine, then the list repainted.
  void Selectionner(Integer rang);
  void BoutonValiderClick();

 private:
  TRoutine entete_;
  TRoutineSelection selection_;
  TRoutineValidation validation_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Draws the state's picture centred in the rectangle (at its left or top
// edge when the rectangle is smaller); nothing for another value.
void DessinerImageEtatCours(Byte etat, const TRect& rect, TCanvas* canvas);
// The choice of a set of states: an empty set opens on {placed}; the set
// changes only when the user validates (true).
bool ChoisirEtatsCours(Byte& etats);
