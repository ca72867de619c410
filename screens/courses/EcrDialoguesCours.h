// The small modal dialogs of the course commands: the change of a course's
// state, the placement properties, the number window (copies, rooms,
// capacity or headcount) and the grouping name. Their rules are in
// SupDialoguesCours.h; each driver makes the dialog with its skin, shows it
// modally and frees it whatever happens. The entries that start at once
// (the number, the grouping name) are queued after the dialog is shown.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Types.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TImage;
class TLabel;
class TOWKCustomList;
class TQSSkinCheckBox;
class TQSSkinRadioButton;
class TQSbsSkinButton;
class TQSFlatBoutonImage;
class TQSSkinPanel;

// --- state of a course --------------------------------------------------------------------

class TFicheEtatCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEtatCours, TQSSkinFormArrondie)
 public:
  explicit TFicheEtatCours(TComponent* owner = nullptr);
  // One radio button per change, in the order of TypeModificationEtatCours.
  std::array<TQSSkinRadioButton*, 6> Boutons{};
  // Beside each button, the state its change leads to.
  std::array<TImage*, 6> Images{};
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnule = nullptr;
  void SetActionsAutorisees(TypeEnsembleModificationsEtat autorisees);
  TypeModificationEtatCours ActionSelectionnee() const;

 private:
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};
// Whether the user chose a change among the allowed ones, and which.
bool DialogueEtatCours(TypeEnsembleModificationsEtat autorisees, TypeModificationEtatCours& action);

// --- placement properties -----------------------------------------------------------------

class TFichePlacement : public TQSSkinFormArrondie {
  Q_CLASS(TFichePlacement, TQSSkinFormArrondie)
 public:
  TFichePlacement(TComponent* owner, bool typeModifiable, Byte mobilitesAutorisees, bool variable, Byte mobilite);
  TQSSkinRadioButton *BtnPlaceFixe = nullptr, *BtnPlaceVariable = nullptr;
  TQSSkinCheckBox *CheckBoxMobilesFixe = nullptr, *CheckBoxMobilesVariable = nullptr, *CheckBoxCumulables = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnule = nullptr;
  // The help page of the placement properties, and the two place pictures.
  TQSFlatBoutonImage* BtnAideProprietesPlacement = nullptr;
  TImage *IconeFixe = nullptr, *IconeVariable = nullptr;
  const TModeleProprietesPlacement& Modele() const { return modele_; }

 private:
  // The controls take the model's ticks and states.
  void Synchroniser();
  TModeleProprietesPlacement modele_;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};
// The placement-property dialog; on Valider the two values change.
bool ProprietesPlacement(bool typeModifiable, Byte mobilitesAutorisees, bool& variable, Byte& mobilite);

// --- a number -----------------------------------------------------------------------------

class TFicheFenetreSaisie : public TQSSkinFormArrondie {
  Q_CLASS(TFicheFenetreSaisie, TQSSkinFormArrondie)
 public:
  TFicheFenetreSaisie(TComponent* owner, TypeSaisieNombre genre, Integer valeur);
  TLabel* LabelAffecter = nullptr;
  TQSSkinPanel* PanelApport = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  Integer Valeur() const { return valeur_; }
  // The in-place entry over the value panel, and what a typed text does.
  void Saisir();
  void AppliquerSaisie(const std::string& texte);

 protected:
  void DoShow() override;

 private:
  void Actualiser();
  TypeSaisieNombre genre_;
  Integer valeur_;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};
// The number window; the last accepted value is given back (also on cancel).
bool SaisirNombre(TypeSaisieNombre genre, Integer& valeur);

// --- the headcount of a course ------------------------------------------------------------

class TFicheSaisieEffectifCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieEffectifCours, TQSSkinFormArrondie)
 public:
  TFicheSaisieEffectifCours(TComponent* owner, Integer effectif);
  TLabel* MsgAide = nullptr;
  TQSSkinPanel* PanelSaisieEffectif = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  Integer Effectif() const { return effectif_; }
  // The in-place entry over the panel, and what a typed text does (not a
  // number: 0; a negative number: refused, the headcount kept).
  void Saisir();
  void AppliquerSaisie(const std::string& texte);

 protected:
  void DoShow() override;

 private:
  Integer effectif_;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};
// The headcount window ("-" for none); the last accepted headcount is
// given back; whether it closed with Valider.
bool SaisirEffectifCours(Integer& effectif);
// A headcount typed in a list's cell (at most 5 characters, ended by Enter,
// starting from the headcount, empty for none): whether it was validated
// with a headcount (not a number: 0; a negative number refused).
bool SaisirEffectifEnPlace(TOWKCustomList* liste, Integer col, Integer row, Integer& effectif);

// --- the grouping name --------------------------------------------------------------------

class TFicheSaisieGroupementCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieGroupementCours, TQSSkinFormArrondie)
 public:
  TFicheSaisieGroupementCours(TComponent* owner, const std::string& nom);
  TLabel* LabelAide = nullptr;
  TQSSkinPanel* PanelSaisie = nullptr;
  TQSFlatBoutonImage* BtnSelectionGroupementCours = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  const std::string& Nom() const { return nom_; }
  void Saisir();
  void AppliquerSaisie(const std::string& texte);
  // The groupings' pick list under the name (once no entry runs), and what
  // a picked grouping does: its name, none for 0.
  void ChoisirGroupement();
  void AppliquerGroupement(Cardinal regroupement);

 protected:
  void DoShow() override;

 private:
  std::string nom_;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};
// The grouping of the selection: whether there is something to do, and the
// name (empty: no grouping). The dialog starts from the first selected
// course's grouping, or from `initial` with `selectionnes` courses selected
// (the course list's grouping cell).
bool SaisirGroupementCours(std::string& nom);
bool SaisirGroupementCours(const std::string& initial, Integer selectionnes, std::string& nom);

// Fills the lists' number hook with the number window, the course list's
// headcount entries with the headcount window and the headcount typed in
// the cell, and its grouping cell's entry with the grouping dialog.
void InstallerDialoguesCours();
void DesinstallerDialoguesCours();
