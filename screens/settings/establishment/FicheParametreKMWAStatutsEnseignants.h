// The teacher statuses page of the settings window ("OPT", "STATUT"): the
// apprentice-centre management switched on or off, the statuses listed in
// name order with their annual, T1, flat-rate T2, T3 and weekly amounts,
// coefficient and T1 maxima, the default status, the weeks of the selected
// statuses (viewmodel/settings/StatutsEnseignants.h: a week some but not all of
// them have is particular and keeps, status by status, its state), the
// weeks per cycle (at most 52) and the five overtime thresholds. Durations
// are typed in minutes, at most 99,999. Only the base's administrator
// outside consultation mode, with the management on, changes the statuses
// and values; the management box needs the administrator outside
// consultation. Every change refuses anyone else whoever calls it. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "ui/controls/ColonnesListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/StatutsEnseignants.h"

class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinCustomDomaine;
class TQSSkinListe;
class TQSbsSkinComboBox;

class TFicheParametreKMWAStatutsEnseignants : public TQSSkinFrame {
  Q_CLASS(TFicheParametreKMWAStatutsEnseignants, TQSSkinFrame)
 public:
  explicit TFicheParametreKMWAStatutsEnseignants(TComponent* owner = nullptr);

  // The duration columns and the overtime values a typed duration goes to.
  enum TChampDuree { cdQuotite, cdT1, cdT2Forfait, cdT3, cdHebdo, cdMaxT1Semaine, cdMaxT1Cycle };
  enum THeuresSup { hsSeuilHSA, hsSeuilHSS, hsMaxHSA, hsMaxHSS, hsT3MinHS };

  TQSPanelTitre *PanelTitreCFA = nullptr, *PanelTitre = nullptr, *PanelTitreHeuresSupp = nullptr;
  TQSSkinCheckBox* checkBoxActiverCFA = nullptr;
  TQSSkinListe* ListeStatuts = nullptr;
  TLabel *LabelStatutCFA = nullptr, *LabelCommentaire = nullptr, *LabelCycleT1CFA = nullptr;
  TQSbsSkinComboBox* QSbsSkinComboBoxSatutParDefaut = nullptr;
  TQSSkinCustomDomaine* DomaineApplication = nullptr;
  TPanel* PanelSaisieCycleT1CFA = nullptr;
  TPanel* PanelSaisiesHeuresSup[5] = {};
  // The two help buttons (statuses, overtime), enabled with the values.
  TQSFlatBoutonImage *BtnAideKMWAStatut = nullptr, *BtnAideKMWAHeuresSup = nullptr;

  // The administrator outside consultation mode with the management on.
  static bool Modifiable();

  // The statuses in name order (the list's data rows).
  const std::vector<Cardinal>& NumerosStatuts() const { return statuts_; }
  void Actualiser();

  // The management switched under a wait window (the occupation rates are
  // computed again).
  bool checkBoxActiverCFAMouseUp();
  // The selected statuses deleted after the question (those in use are
  // kept, with the reason); true when some were.
  bool SupprimerSelection();
  // The name typed on a row (0: the creation line, with the default
  // status's amounts); a name already used shows its message.
  bool NommerStatut(Integer ligne, const std::string& nom);
  // A duration typed in minutes for a row's column; refused above 99,999.
  bool SaisirDureeStatut(Integer ligne, TChampDuree champ, Int64 minutes);
  bool SaisirHeuresSup(THeuresSup champ, Int64 minutes);
  // The weeks per cycle typed; above 52 a message and nothing changed.
  bool SaisirCycleT1(const std::string& texte);
  void ChoisirStatutParDefaut(Integer rang);
  // The selected rows (1-based) and the weeks the editor shows for them.
  void SelectionnerLignes(const std::vector<Integer>& lignes);
  // The editor's weeks applied to the selected statuses.
  bool DomaineApplicationPostModification();
  TypeDomaineHebdomadaire Particulieres() const { return particulieres_; }

 private:
  // The page's parts, made by CreerControles in this order.
  void CreerControles();
  void CreerBandeauCFA();
  void CreerListeStatuts();
  void DessinerCelluleStatut(Integer champ, TOWKCustomList* liste, Integer row, const TRect& rect);
  void EditerCelluleStatut(Integer champ, TOWKCustomList* liste, Integer c, Integer row,
                           TypeToucheDeValidation& touche);
  void CreerStatutParDefautEtSemaines();
  void CreerCycleT1();
  void CreerHeuresSup();
  void Activer();
  void AfficherValeurs();
  void AfficherSemaines();
  std::vector<Cardinal> StatutsSelectionnes() const;
  std::vector<Cardinal> statuts_;
  std::vector<Integer> selection_;
  TypeDomaineHebdomadaire particulieres_;
  // The switch's and the values' state from the base's settings
  // (ReglerVueStatutsEnseignants), as last applied.
  TVueStatutsEnseignants Vue;
  TControlesNommes controles_{this};
};
