// The export screen: one data kind exported to a text or dBase file. The
// kind, the fields to export in their order (moved between the two lists),
// the file format and separator, the options of the kind, the saved
// formats (".FEX") and a preview of the first lines; the settings and
// their rules are TEtatEcranExport's (exchange/export/EcranExport.h), the
// run TExecutionExport's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "exchange/export/EcranExport.h"
#include "exchange/export/VueEcranExport.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TBitmap;
class TLabel;
class TQSFlatBoutonImage;
class TQSSkinListe;

class TFicheExport : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExport, TQSSkinFormArrondie)
 public:
  explicit TFicheExport(TComponent* owner = nullptr);
  ~TFicheExport() override;

  TQSbsSkinComboBox* CBTypeDonnees = nullptr;
  // The two field lists and the preview: skinned lists of one column; the
  // up and down buttons sit at the top of the scroll bar of the fields to
  // export.
  TQSSkinListe *ListChampsDisponibles = nullptr, *ListChampsAExporter = nullptr, *AffListe = nullptr;
  TQSbsSkinButton *BtnAjouterChamps = nullptr, *BtnSupprimerChamps = nullptr, *BtnTous = nullptr, *BtnAucun = nullptr;
  TQSFlatBoutonImage *BtnUp = nullptr, *BtnDown = nullptr;
  TLabel* LabelNomFichierFormat = nullptr;
  TQSbsSkinButton *BtnLoadFormat = nullptr, *BtnSaveFormat = nullptr, *BtnExporter = nullptr, *ButtonFermer = nullptr;
  TQSSkinRadioButton *RBExportDBase = nullptr, *RBExportTexteFixe = nullptr, *RBExportTexteAvecSeparateur = nullptr;
  TQSSkinRadioButton *RBSeparateurTabulation = nullptr, *RBSeparateurEspace = nullptr, *RBSeparateurVirgule = nullptr,
                     *RBSeparateurPointVirgule = nullptr, *RBSeparateurAutre = nullptr;
  TQSbsSkinEdit* EditAutre = nullptr;
  TQSSkinCheckBox *CBChampsPremiereLigne = nullptr, *CBDureeEnDecimales = nullptr, *CBCoursDeployes = nullptr,
                  *CBNomsCompletsParties = nullptr, *CBDetaillerParSeances = nullptr, *CheckBoxExportCapValley = nullptr,
                  *CBExtraireLesDiplomes = nullptr, *CBExporterToutesFamilles = nullptr,
                  *CBNomsProfsAvecCivilite = nullptr, *CBNomsProfsAvecNom = nullptr, *CBNomsProfsAvecPrenom = nullptr,
                  *CBToutVisualiser = nullptr, *CheckBoxFermerExport = nullptr;

  TEtatEcranExport Etat;
  // The rules' view of the controls (exchange/export/VueEcranExport.h).
  TVueEcranExport Vue;

  // The file and format of the session, the kind of the current display.
  void InitialiserExport();
  // The kind of that rank in the combo box; a refused one puts the
  // previous rank back.
  void CBTypeDonneesOnChange(TObject* sender);
  // The settings shown in the controls (their handlers do not run), the
  // options of the kind and the file type, the buttons' states: the rules,
  // then the view copied onto the controls.
  void MettreAJourFormatExport();
  void MettreAJourOptions();
  void MettreAJourBoutons();
  // The two field lists' rows again, their selections cleared.
  void ActualiserListes();
  // The preview's first lines (all of them when asked).
  void Previsualiser();
  // What a list shows on its data row (from 1): a field's short caption
  // ("???" when there is none) or a line of the preview.
  std::string TexteLigne(const TQSSkinListe* liste, Integer ligne) const;
  // A list's rows, and its selected rows (from 1) in order.
  static Integer NombreLignes(const TQSSkinListe* liste);
  static std::vector<Integer> LignesChoisies(const TQSSkinListe* liste);

  void BtnAjouterChampsClick(TObject* sender);
  void BtnSupprimerChampsClick(TObject* sender);
  void BtnTousClick(TObject* sender);
  void BtnAucunClick(TObject* sender);
  void BtnUpClick(TObject* sender);
  void BtnDownClick(TObject* sender);
  void ChoixExportClick(TObject* sender);
  void ChoixSeparateurClick(TObject* sender);
  void CheckBoxExportCapValleyClick(TObject* sender);
  void BtnSaveFormatClick(TObject* sender);
  void BtnLoadFormatClick(TObject* sender);
  // The destination asked, then the export; true when written.
  bool BtnExporterClick(TObject* sender);
  // The modified format offered for saving, when the user wants questions.
  void FormHide();

 private:
  // The form's parts, built from its table, then finished in
  // this order: the kind and the two field lists (left), the saved formats,
  // file type and separator (right), the preview and the options (below),
  // the bottom buttons; then the controls' events.
  void PreparerListesChamps();
  void PreparerFormats();
  void PreparerApercuEtOptions();
  void PreparerBoutons();
  void RelierEvenements();
  void OptionChangee();
  // The format's save button from a view of its own (FormatModifieExport).
  void AppliquerFormatModifie(bool modifie);
  // A bound box clicked, `k` its member of the view.
  void CaseCliquee(TEtatControle& k, bool coche);
  // The visible option boxes in two columns, each under the previous one.
  void DisposerOptions();
  // A row chosen in one field list takes the selection from the other.
  void SelectionChangee(TQSSkinListe* liste);
  std::vector<std::string> apercu_;
  std::unique_ptr<TBitmap> flecheHaut_, flecheBas_;
  bool selectionEnCours_ = false;
  Integer rangDonnee_ = -1;
  bool chargement_ = true;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Shows the export screen (modal).
void OuvrirFicheExport();
