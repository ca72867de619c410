// The web publication's supervision screen: per kind (teachers, classes,
// rooms) the published timetables with their generation date and period,
// the out-of-date ones drawn in red, the two filters, the summary of the
// out-of-date pages per kind, and the buttons that publish again (the
// chosen rows with every overlapping period of their resource, or every
// out-of-date page), delete the chosen publications and open the kind's
// page. What it shows and does is TSupervisionPublication's (web/). Qt-free.
//
//   OuvrirSupervisionPublication();   // the menu command, after the folder checks
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "web/SupervisionPublication.h"

class TListBox;
class TPanel;

class TFicheSupervisionPublication : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSupervisionPublication, TQSSkinFormArrondie)
 public:
  TFicheSupervisionPublication(TComponent* owner, const std::string& fichierRacine, bool suiviModifications);
  ~TFicheSupervisionPublication() override;

  TSupervisionPublication& Supervision() { return *supervision_; }

  TPanel* Panel1 = nullptr;  // the summary (with change tracking only)
  TLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
  TLabel *LabelEnseigantModifies = nullptr, *LabelClasseModifies = nullptr, *LabelSalleModifies = nullptr;
  TQSbsSkinButton* BtnButtonToutRegenerer = nullptr;
  TQSbsSkinPageControl* PageControl = nullptr;
  TQSbsSkinTabSheet *OngletEnseignants = nullptr, *OngletDiplomes = nullptr, *OngletSalles = nullptr;
  TPanel* PanelRessource = nullptr;
  TQSSkinCheckBox *CheckBoxModifies = nullptr, *CheckBoxAjour = nullptr;
  TListBox* Liste = nullptr;
  // The sort: newest first, name, first day, last day (then by name).
  TQSbsSkinComboBox* ComboTri = nullptr;
  TQSbsSkinButton *BtnGenererSelection = nullptr, *BtnSupprimerSelection = nullptr, *BtnVisualiser = nullptr;
  TQSbsSkinButton* Fermer = nullptr;
  // The rules' view of the controls (web/SupervisionPublication.h).
  TVueSupervisionPublication Vue;

  // The tab of a kind (0, 2 or 5) shown, its rows read again.
  void ChoisirGenre(Byte genre);
  // The rows' texts, the filters' captions, the summary and the buttons'
  // states from the supervision.
  void Afficher();
  // The chosen rows (list positions).
  std::vector<Integer> LignesChoisies() const;

  void PageControlChange(TObject* sender);
  void CheckBoxModifiesClick(TObject* sender);
  void CheckBoxAjourClick(TObject* sender);
  void ListeSurSelection(TObject* sender);
  void ComboTriChange(TObject* sender);
  // Ctrl+A (character 1) chooses every row.
  void FormKeyPress(TObject* sender, char& key);
  void BtnButtonToutRegenererClick(TObject* sender);
  void BtnGenererSelectionClick(TObject* sender);
  // Asks first (yes or no).
  void BtnSupprimerSelectionClick(TObject* sender);
  void BtnVisualiserClick(TObject* sender);
  // Draws a row: its text, in red when its page is out of date.
  void ListeDrawItem(TWinControl* control, Integer index, TRect rect, TOwnerDrawState state);

 private:
  // Runs a regeneration under the print wait window, whose "Interrompre"
  // stops it before the next publication; the rows shown again after.
  void RegenererAvecPatience(const std::function<void()>& regeneration);

  std::unique_ptr<TSupervisionPublication> supervision_;
  bool suivi_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The text of one row: generation date and time, resource, first and last
// day of the period.
std::string TexteLigneSupervision(const TPublication& p);
// The colour of a row's text: red for an out-of-date page, else the list's
// text colour (highlighted when chosen).
TColor CouleurLigneSupervision(const TPublication& p, bool choisie);

// The tab the screen opens on for the list screen shown in the main window
// (GenreListeAffichee): classes for the classes' list, rooms for the rooms',
// else teachers.
Byte GenreSupervisionDeListe(Integer genreListe);

// Shows the screen over the open base's publication folder, on the tab of
// the list shown.
void OuvrirSupervisionPublication();

// Fills the web library's screen hooks (the page opener and the
// publication folder dialog, which do nothing without a display); the uninstaller gives them back their
// defaults.
void InstallerEcransPublication();
void DesinstallerEcransPublication();
