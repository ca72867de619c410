// The display test window ("Tests affichages"): a developer's tool, opened
// from the hidden debug menu, that walks the displays of chosen bases under
// several window sizes and selection modes, one display per step of its
// timer, and writes the traces, pictures and report of the walk
// (DeroulementTestsAffichage.h) into a fresh folder of its run under the
// root it shows (by default a folder of the user's data). While a test
// runs the window is hidden and every message of the program goes to the
// base's trace instead of the screen; it shows again at the end or once
// stopped. What its controls show is viewmodel/main/VueTestsAffichage.h.
// Qt-free.
//
//   LancerFenetreTests();     // one window, shown without waiting
//   StopperTests();           // the next step ends the test
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/main/DeroulementTestsAffichage.h"
#include "platform/qt/Forms.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"

class TButton;
class TCheckBox;
class TEdit;
class TListBox;
class TPanel;
class TRadioButton;
class TSpinEdit;
class TTimer;
class TTreeNode;
class TTreeView;

class TFicheTestsAffichage : public TForm {
  Q_CLASS(TFicheTestsAffichage, TForm)
 public:
  // The services of the program's main window by default.
  explicit TFicheTestsAffichage(TComponent* owner = nullptr);
  TFicheTestsAffichage(TComponent* owner, TServicesTestsAffichage services);
  ~TFicheTestsAffichage() override;

  TPanel *PanelTitre = nullptr, *PanelTrace = nullptr, *PanelChoixFichiers = nullptr;
  TButton* ButtonDebutTest = nullptr;
  TCheckBox *CheckBox1024 = nullptr, *CheckBox1280 = nullptr, *CheckBox1600 = nullptr, *CheckBoxPleinEcran = nullptr;
  TCheckBox *CheckBoxSansSel = nullptr, *CheckBoxMonoSelection = nullptr, *CheckBoxMultiSelection = nullptr;
  TCheckBox *CheckBoxPhoto = nullptr, *CheckBoxTestOUverture = nullptr, *CheckBoxCopyBase = nullptr,
            *CheckBoxTraceEtatMenu = nullptr;
  TRadioButton *RadioParcoursSimple = nullptr, *RadioToutePermutation = nullptr, *RadioTestOuvertureBase = nullptr,
               *RadioBoucleAffichageCourant = nullptr;
  TSpinEdit* SpinEditBoucle = nullptr;
  // The trace lines meant for the window.
  TListBox* Memo1 = nullptr;
  // The root of the runs, the folder of the bases, the tree of the folders
  // under it (filled as its nodes open) and the bases found under the
  // folder chosen in the tree.
  TEdit *EditRacine = nullptr, *EditDossier = nullptr;
  TButton* ButtonChercher = nullptr;
  TTreeView* TreeView = nullptr;
  TListBox* ListeFichiers = nullptr;
  // The step timer (500 ms), stopped while no test runs.
  TTimer* TimerEtape = nullptr;

  // Starts a test over the files selected in the list (all the folder's
  // bases when none is): the run's folder made under the root, the
  // messages sent to the trace, the window hidden, the timer started.
  // False, with a message, when the run's folder cannot be made or there
  // is nothing to test.
  bool ButtonDebutTestClick(TObject* sender);
  // The selection boxes are offered except in the base-opening test.
  void RadioTestOuvertureBaseClick(TObject* sender);
  // Fills the file list with the bases under the folder; their number.
  Integer TrouveFichiers(const std::string& dossier);
  // The tree made again over the folder (its root open, showing the
  // folders under it) and that folder's bases listed; false, with the tree
  // emptied, when it is not a folder.
  bool AfficherArbre(const std::string& dossier);
  // The folder of a node of the tree (the root's is the chosen folder).
  std::filesystem::path DossierDuNoeud(const TTreeNode* noeud) const;
  // The next step ends the test.
  void Arreter();
  // One step of the test (the timer's); false once it is over.
  bool Etape();
  bool EnCours() const { return deroulement_ != nullptr; }
  // The folder of the current or last run (empty before the first).
  std::filesystem::path DossierRun() const;

 protected:
  void DoClose(TCloseAction& action) override;

 private:
  void CreerControles();
  void OuvrirNoeud(TTreeNode* noeud);
  TOptionsTestsAffichage Options() const;
  void Finir();
  TServicesTestsAffichage services_;
  std::unique_ptr<TSortieTestsAffichage> sortie_;
  std::unique_ptr<TDeroulementTestsAffichage> deroulement_;
  std::filesystem::path dossierRun_;
  TCrochetAfficherMessage crochetProgramme_;
  bool crochetRemplace_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The default root of the runs: "TestsAffichage" in the user's data folder.
std::string RacineTestsAffichageParDefaut();
// The services over the program's main window: the base closed without
// saving, then opened and verified (a quick check, its result traced); the
// displays of the main work group; the window's size, lists, menus and
// picture.
TServicesTestsAffichage ServicesTestsAffichageProgramme();

// The window while it exists.
extern TFicheTestsAffichage* FicheTestsAffichage;
// Creates the window when there is none and shows it without waiting.
TFicheTestsAffichage* LancerFenetreTests();
// Tells the window, when there is one, to stop its test.
void StopperTests();
