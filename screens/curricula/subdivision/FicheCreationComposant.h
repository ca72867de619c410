// The automatic creation of TD or option parts, opened by the two buttons
// of the partitions display: in TD mode the class's partitions to choose
// one from (a partition created on the list's creation line or renamed in
// place), the code and name patterns ("##" is the counter), the number
// of parts and the not-counted box; in options mode the class's options
// partition, without the list. The rules, and what the mode and the choice
// show and offer, are viewmodel/curricula/SubdivisionClasses.h's.
// While it exists the subdivision's rows are its own (ContexteParties).
// Qt-free.
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/controls/ColonnesListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/curricula/SubdivisionClasses.h"

class TEdit;
class TOWKCustomList;
class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;

class TFicheCreationComposant : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCreationComposant, TQSSkinFormArrondie)
 public:
  explicit TFicheCreationComposant(TComponent* owner = nullptr);
  ~TFicheCreationComposant() override;

  // Before showing: the mode, the class and the partition chosen in the
  // partitions display (0: none, the first one is offered).
  void Preparer(bool modeTD, Cardinal classe, Cardinal partitionInitiale);
  // The partition chosen (TD mode), 0 when none.
  Cardinal PartitionChoisie() const { return partition_; }
  void ChoisirPartition(Cardinal partition);
  // The creation (the Validate button's action).
  TResultatCreationParties Creer();
  // A name entered in place on a partition row (from 1) or, with 0, on the
  // creation line: the partition renamed or created (a created one becomes
  // the chosen one); a name the class's partitions have already, or a class
  // that no longer exists, is refused with a beep and its message. Answers
  // whether the data changed.
  bool NommerPartition(Integer ligne, const std::string& texte);

  TPanel* PanelListe = nullptr;
  TLabel* Label4 = nullptr;
  TQSSkinListe* ListeChoixPartition = nullptr;
  TQSPanelTitre* GroupBox1 = nullptr;
  TLabel *LabelCode = nullptr, *LabelNom = nullptr, *LabelNombre = nullptr;
  TEdit *EditCode = nullptr, *EditNom = nullptr, *EditNombre = nullptr;
  TQSSkinCheckBox* CheckBoxHorsEnseignement = nullptr;
  TLabel* CheckBoxHorsEnseignement2 = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;

 private:
  void AppliquerChoix();
  // The creation offered or not for the mode and the chosen partition.
  void AfficherChoix();
  void EditerPartition(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                       TypeToucheDeValidation& touche);
  void RemplirListe();
  TContexteParties contexte_;
  TContexteParties* contexteAvant_ = nullptr;
  bool modeTD_ = true;
  Cardinal classe_ = 0;
  Cardinal partition_ = 0;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
