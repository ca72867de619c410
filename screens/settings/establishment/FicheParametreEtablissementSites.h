// The sites page of the settings window ("OPT", "SITE"): site management
// switched on or off, the sites with their colours and names (created,
// renamed, recoloured, deleted), the travels between two sites with the
// delay each keeps (the travel-delay dialog, dialogs/FicheDelaiTrajetSite.h),
// when a resource may change site during a day (at any time, or only at up
// to three pauses: viewmodel/settings/PausesSites.h) and how many changes a day a
// teacher or a class may make. Everything lives in the sites object
// (data/resources/Sites.h) and is written at once. Only the base's
// administrator outside consultation mode changes anything: the page is
// disabled for anyone else and every change refuses them whoever calls it.
// Qt-free.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PausesSites.h"

class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSRadioButton;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinComboBox;

class TFicheParametreEtablissementSites : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementSites, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementSites(TComponent* owner = nullptr);

  TPanel* PanelSites = nullptr;
  TQSPanelTitre *LabelTitreSite = nullptr, *GBGestionSite = nullptr, *PanelCreation = nullptr,
                *PanelTrajet = nullptr, *GBTitreOptions = nullptr;
  TQSSkinCheckBox* ActiveSite = nullptr;
  TQSSkinListe *ListeSite = nullptr, *ListeTrajetSite = nullptr;
  TLabel *LabelPermettreOptions = nullptr, *LabelNombre = nullptr, *LabelProfesseur = nullptr,
         *LabelClasse = nullptr;
  TQSRadioButton *RBToutMoment = nullptr, *RBSurPauses = nullptr;
  TQSSkinCheckBox* PanelPause[3] = {};
  TQSbsSkinComboBox* ComboBoxPause[3] = {};
  TQSbsSkinComboBox *ComboMaxProfs = nullptr, *ComboMaxEleves = nullptr;
  // The controls' state from the data (EtatSites), as last applied.
  TVueSites Vue;

  // The base's administrator outside consultation mode.
  static bool Modifiable();

  // The handlers; each answers whether it changed something (a refused
  // control is put back).
  bool ActiveSiteClick();
  bool RBToutMomentMouseUp();
  bool PanelPauseClick(Integer tag);
  bool ComboBoxPauseChange(Integer tag);
  bool ComboMaxChange(Integer tag);  // 1 teachers, 2 classes
  // A name typed on a row of the sites list (0 the creation row); a name
  // already used, or the default site's, shows its message.
  bool NommerSite(Integer ligne, const std::string& nom);
  // The colour dialog on a site's row; true when the colour was stored.
  bool ChoisirCouleurSite(Integer ligne);
  // The site of a row deleted (the default site refused, a used site after
  // the question).
  bool SupprimerSite(Integer ligne);
  // The delay dialog on a travel row; true when a new delay was stored.
  bool ChoisirDelai(Integer ligne);

  // The sites list's data rows and the travel records shown.
  Cardinal SiteDeLigne(Integer ligne) const;
  const std::vector<Integer>& Trajets() const { return trajets_; }
  // The entry of a new site's name started when management is switched on
  // with the default site alone (the in-place entry on the creation row by
  // default); false when cancelled.
  std::function<bool(std::string& nom)> SaisirNouveauSite;
  // The delay dialog (ChoisirDelaiTrajet by default).
  std::function<bool(Cardinal trajet, const TRect& cellule)> ChoisirDelaiTrajetSite;

 private:
  // The page's parts, made by the constructor in this order; then the
  // controls' events.
  void CreerGestionEtListeSites();
  void CreerListeTrajets();
  void CreerOptionsChangements();
  void RelierEvenements();
  // The view computed from the sites object and applied (pause 1 put in
  // use first in mode 2), the pauses' combo boxes' items selected.
  void AfficherVue();
  // The view, then the lists' options (and their selections emptied with
  // management off).
  void AfficherEtat();
  void RemplirPauses();
  void ActualiserSites();
  void ActualiserTrajets();
  void ApresChangementSites();
  std::optional<TControlesNommes> controles_;  // the panel's controls, bound to the view
  bool construction_ = true;
  std::vector<Integer> trajets_;
};
