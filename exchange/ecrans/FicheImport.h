// The import screen: a text file or the clipboard's text imported as one
// data kind. The source, the kind, the separator and header line, the
// links mode of the part links, a field chosen for each preview column from
// the menu of its title, the saved formats (".FIM"), and the preview of the
// last check pass with its corrected and ignored cells. The settings' rules
// are exchange/import/EcranImport.h's, the passes TExecutionImport's.
#pragma once

#include <memory>
#include <string>

#include "exchange/import/VueEcranImport.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TLabel;
class TPanel;
class TPopupMenu;
class TOWKStringList;
class TListeDonneesImportExportZV;

class TFicheImport : public TQSSkinFormArrondie {
  Q_CLASS(TFicheImport, TQSSkinFormArrondie)
 public:
  explicit TFicheImport(TComponent* owner = nullptr);
  ~TFicheImport() override;

  TQSbsSkinComboBox* CBChoixDonnees = nullptr;
  TPanel* PanelLocalisationFichierImport = nullptr;
  TLabel *LabelNomFichier = nullptr, *LabelNomFormat = nullptr;
  TQSbsSkinButton *BtnChangerSource = nullptr, *BtnLoadFormat = nullptr, *BtnSaveFormat = nullptr,
                  *BtnImporter = nullptr, *BtnFermer = nullptr;
  TQSSkinRadioButton *SelTab = nullptr, *SelEspace = nullptr, *SelVirgule = nullptr, *SelPointVirgule = nullptr,
                     *SelAutre = nullptr;
  TQSbsSkinEdit* EditAutre = nullptr;
  TPanel* PanelModeImportation = nullptr;
  TQSSkinRadioButton *RBAjouterDonnees = nullptr, *RBRemplacerPartiellementDonnees = nullptr,
                     *RBRemplacerTotalementDonnees = nullptr;
  TQSSkinCheckBox *ChampsPremiereLigne = nullptr, *CBToutVisualiser = nullptr, *CheckBoxFermerImport = nullptr;
  TOWKStringList* AffListe = nullptr;
  TPopupMenu* PopupChoixColonne = nullptr;

  std::uint8_t Source = 0;  // 0 a file, 1 the clipboard
  // The rules' view of the controls (exchange/import/VueEcranImport.h).
  TVueEcranImport Vue;
  // The kind of the current tab, the session's file and format; the file
  // dialog at once for a file. False: nothing to show (the dialog was
  // cancelled, the clipboard holds no text).
  bool QueryFormShow();
  // The kind chosen in the combo box, -1 when none.
  int ImportChoisi() const;
  void CBChoixDonneesChange(TObject* sender);
  // The settings shown in the controls (their handlers do not run).
  void MettreAJourFormatImport();
  // The check pass and the preview rebuilt from its log.
  void PrevisualiserFichierImport();
  void ChoixSeparateurClick(TObject* sender);
  void BtnChangerSourceClick(TObject* sender);
  // A release on the title of a preview column (from 1): the column menu,
  // or nothing when it is the column already chosen.
  void TitreColonneClique(int colonne);
  // A press on a title other than the chosen one forgets the choice; a
  // column resized makes the release that ends it open no menu.
  void TitreColonnePresse(int colonne);
  void ColonneRedimensionnee();
  // A field (tag kind × 256 + field, 0 not imported) for the chosen column.
  void ChoixChampClick(int tag);
  void BtnImporterClick(TObject* sender);
  void BtnSaveFormatClick(TObject* sender);
  void BtnLoadFormatClick(TObject* sender);
  bool FormatModifie() const { return modifie_; }
  void SignalerParametresModifies(bool modifie);
  // The modified format offered for saving, when the user wants questions;
  // the application's hint window class put back.
  void FormHide();
  const std::string& NomFichier() const { return nomFichier_; }
  const std::string& FichierFormat() const { return fichierFormat_; }
  int ColonneChoisie() const { return colonneChoisie_; }

 private:
  TListeDonneesImportExportZV& Liste();
  void ChoisirFichier(const std::string& nom);
  void FiltrerPopup();
  // The format's save button from a view of its own (FormatModifieImport).
  void AppliquerFormatModifie(bool modifie);
  std::string nomFichier_, fichierFormat_;
  bool modifie_ = false, dialogueAnnule_ = false, miseAJour_ = false;
  int colonneChoisie_ = 0;
  int rangDonnee_ = -1;
  // The application's hint window class before the screen showed
  // (TErreurHintWindow replaces it while it is shown).
  TClass classeBulleAvant_ = nullptr;
  bool bulleInstallee_ = false;
  void RemettreClasseBulle();
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Opens the import screen on a file (0) or the clipboard (1), modal.
void OuvrirFicheImport(std::uint8_t source);

// What the shown lists do after an import pass (ApresPasseImportHook): after
// a pass of the students or the diplomas, the extraction of the resources
// list is refreshed and the classes sorted again; after an import pass, the
// list shown in the main window is sorted again by its first criterion and
// the current display refreshed. Start-up; Desinstaller empties the hook.
void ListesApresPasseImport(int genre, bool verification);
void InstallerListesApresImport();
void DesinstallerListesApresImport();
