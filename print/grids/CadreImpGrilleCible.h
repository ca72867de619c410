// The output frame of the grid print screens: the output target among the
// screen's target slots (1 printer, 2 e-mail, 3 PDF file, 4 the web
// publication's pictures) and that target's options: printer, copies,
// collation and paper; what an e-mail carries; the PDF files; the format or
// custom size of the page pictures. Each change is written into the
// target's options at once. The rules are in ReglesCadresGrille.h, the
// controls' states in ReglesCibleGrille.h (TVueCibleGrille). Qt-free.
//
//   auto* sortie = new TFrameImpGrilleCible(fiche);
//   sortie->LireProprietes(arbre);                     // "CibleCourante"
//   sortie->Initialiser(&cibles, apercu, surCible, surFormat);
//   sortie->SurChangementPapier = [page](TObject*) { page->MargesDepuisCible(); };
//   ... page->Initialiser(...) and the other frames ...
//   sortie->Actualiser();
#pragma once

#include <string>

#include "database/Proprietes.h"
#include "platform/Classes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TCibleMailImprimanteZVEmploi;
class TCibleRapport;
class TCibleRapportEcran;
class TCibleRapportImprimanteZV;
class TCibleRapportPDFZV;
class TLabel;
class TListeCibleRapportZV;
class TOptionsCibleEmail;
class TPanel;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinImpressionPrevi;
class TQSSkinRadioButton;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;
struct TRenduImage;

class TFrameImpGrilleCible : public TQSSkinFrame {
  Q_CLASS(TFrameImpGrilleCible, TQSSkinFrame)
 public:
  explicit TFrameImpGrilleCible(TComponent* owner = nullptr);

  // Captions, the target buttons of the slots that exist, the current
  // target's options applied to its device; the screen then calls
  // Actualiser.
  void Initialiser(TListeCibleRapportZV* cibles, TQSSkinImpressionPrevi* apercu, TNotifyEvent surChangementCible,
                   TNotifyEvent surChangementFormat);
  // Shows and loads the panels of the current target, then SurChangementCible
  // and SurChangementFormat.
  void Actualiser();
  // "CibleCourante" of the screen's tree: an absent value leaves the choice,
  // 0 becomes 1.
  void LireProprietes(const TProprietes& arbre);
  void EcrireProprietes(TProprietes& arbre) const;

  bool CibleDisponible(Integer n) const;
  TCibleRapport* CibleActive() const;
  TCibleRapportImprimanteZV* CibleImprimante() const;
  TCibleMailImprimanteZVEmploi* CibleMail() const;
  TCibleRapportPDFZV* CiblePDF() const;
  TCibleRapportEcran* CibleEcran() const;
  // The picture size of the current target (none for the printer).
  TRenduImage* RenduCourant() const;
  // Whether a custom picture size forces the orientation, and which.
  bool OrientationImposee(bool& portrait) const;
  // After a preview: the printer's copies shown again.
  void ActualiserNombreCopies();

  TListeCibleRapportZV* Cibles = nullptr;
  Integer CibleCourante = 0;
  TQSSkinImpressionPrevi* Apercu = nullptr;
  TNotifyEvent SurChangementPapier, SurChangementCible, SurChangementFormat;
  bool AvecUnDocumentParRessource = true;

  TPanel* PanelTypeSortie = nullptr;
  TQSSkinRadioButton *RBCibleImprimante = nullptr, *RBCibleEmail = nullptr, *RBCiblePDF = nullptr;
  TPanel* PanelImprimante = nullptr;
  TLabel *LabelNom = nullptr, *LabelNomImprimante = nullptr, *LabelNombreCopie = nullptr, *LabelFormat = nullptr;
  TQSFlatBoutonImage* BtnConfigurerImprimante = nullptr;
  TQSbsSkinEdit* EditNbCopies = nullptr;
  TQSSkinCheckBox* CheckBoxCopiesTriees = nullptr;
  TQSbsSkinComboBox* ComboBoxFormatPapier = nullptr;
  TPanel* PanelEmail = nullptr;
  TQSSkinCheckBox *CBAvecVersionImp = nullptr, *CBAvecImageEmail = nullptr, *CBAjusterImage = nullptr;
  TQSSkinRadioButton *RB_HTML = nullptr, *RB_PDF = nullptr;
  TPanel* PanelPDF = nullptr;
  TQSSkinCheckBox *CBUnDocParRessource = nullptr, *CBOuvertureDossier = nullptr;
  TPanel* PanelFormat = nullptr;
  TLabel* LabelTitreFormat = nullptr;
  TQSSkinRadioButton *RB_A5 = nullptr, *RB_A4 = nullptr, *RB_A3 = nullptr, *RB_Personnalise = nullptr;
  TPanel* PanelTaille = nullptr;
  TLabel *LabelTailleImageX = nullptr, *LabelTailleImageY = nullptr;
  TQSbsSkinEdit *EditTailleImageX = nullptr, *EditTailleImageY = nullptr;
  TQSbsSkinComboBox *ComboTailleImageX = nullptr, *ComboTailleImageY = nullptr;

  // Handlers.
  void BtnConfigurerImprimanteClick();
  void EditNbCopiesChange();
  void CheckBoxCopiesTrieesClick();
  void ComboBoxFormatPapierChange();
  void RBCibleClick();
  // A mouse-up on a size edit: the in-place numeric entry over it, then
  // SaisirTailleImage; Tab hands the width over to the height.
  void EditTailleImage(bool largeur);
  // A typed size: a text that is no integer changes nothing; otherwise the
  // size (in the unit shown) is bounded, stored in pixels and shown again.
  void SaisirTailleImage(bool largeur, const std::string& texte);
  void ComboTailleImageChange(TQSbsSkinComboBox* combo);
  void RBFormatClick();
  void CBAjusterImageClick();
  void CBAvecImageEmailClick();
  void CBAvecVersionImpClick();
  void CBOuvertureDossierClick();
  void CBUnDocParRessourceClick();
  void RB_TypeDocumentClick();

 private:
  TOptionsCibleEmail* OptionsMail() const;
  void ChargerImprimante();
  void ChargerFormat();
  void ChargerTaille();
  void AfficherTaille(bool arrondi);
  void ActiverTaille();
  // The e-mail's boxes from its options: ticked, and enabled as they allow.
  void AppliquerEmail(const TOptionsCibleEmail& o);
  void AppliquerCible();
  void Notifier(const TNotifyEvent& e);
  // The e-mail target prints its copies with the printer's options: copies,
  // collation and paper given to it after each change.
  void PartagerOptionsImprimante();

  // The frame's controls by their lines' names, each its parent's.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
