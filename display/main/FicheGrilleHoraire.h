// The time-grid dialog of a new base and of a conversion: the working
// days (one box a day), the hours of a day (2 to 24), the step of the grid
// (10, 15 or 30 minutes, or an hour: 6, 4, 2 or 1 places an hour) and,
// for a new base only, the apprentice-centre switch. Validate hands the
// choice to the base layer's validation and closes only when it is taken
// (the open base is closed first, which the user may cancel). Qt-free.
//
//   ServicesNouvelleBase.DialogueGrilleHoraire = DialogueGrilleHoraire;
#pragma once

#include <array>
#include <functional>

#include "application/NouvelleBase.h"
#include "ui/skin/FormArrondie.h"

class TQSCheckBox;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TLabel;

class TFicheParametresAutorisations : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParametresAutorisations, TQSSkinFormArrondie)
 public:
  TFicheParametresAutorisations(TComponent* owner, bool conversion);
  ~TFicheParametresAutorisations() override;

  std::array<TQSCheckBox*, 7> CheckJours{};  // Monday first
  TQSbsSkinComboBox *ComboHeures = nullptr, *ComboPas = nullptr;
  TQSCheckBox* CheckCFA = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  // Runs on Validate; the dialog closes when it answers true.
  std::function<bool(const TChoixGrilleHoraire&)> Validation;

  void AfficherChoix(const TChoixGrilleHoraire& choix);
  TChoixGrilleHoraire Choix() const;
  void BtnValiderClick();
};

// The places an hour of each step of the combo box, in its order.
constexpr std::array<Integer, 4> PlacesParHeureDesPas = {6, 4, 2, 1};

// The dialog, modal; true when validated (`choix` then holds the choice).
bool DialogueGrilleHoraire(TChoixGrilleHoraire& choix, bool conversion,
                           const std::function<bool(const TChoixGrilleHoraire&)>& valider);
// The dialog while it is shown (tests), else nullptr.
TFicheParametresAutorisations* FicheGrilleHoraireOuverte();
