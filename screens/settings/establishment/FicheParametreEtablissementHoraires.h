// The establishment's hours page: the establishment's name, and for every
// place of the day its start and end labels with their screen and print
// boxes, one row of 48 pixels a place in a scrolled area. The page edits
// its own copy of the labels (viewmodel/settings/PageHoraires.h): an entered label
// is carried over to the later places unless CheckRepartir is ticked, and
// the reset button rebuilds regular labels. When the page is freed it
// writes back only the labels and boxes that changed since it was built,
// so that viewing the page changes nothing (an empty label stays empty
// though it shows "00h00"). Only the base's administrator outside
// consultation mode may change anything. Shown by the settings window
// under the key ("GEN", "HORAIRES"). Qt-free.
#pragma once

#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PageHoraires.h"

class TLabel;
class TPaintBox;
class TPanel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSbsSkinButton;
class TQSbsSkinEdit;
class TScrollBox;

class TFicheParametreEtablissementHoraires : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementHoraires, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementHoraires(TComponent* owner = nullptr);
  ~TFicheParametreEtablissementHoraires() override;

  // One row of the entry area.
  struct TRangee {
    TPanel* Separateur = nullptr;
    TPanel* LibelleDebut = nullptr;
    TPanel* LibelleFin = nullptr;
    TQSSkinCheckBox* EcranDebut = nullptr;
    TQSSkinCheckBox* EcranFin = nullptr;
    TQSSkinCheckBox* ImpressionDebut = nullptr;
    TQSSkinCheckBox* ImpressionFin = nullptr;
  };

  TQSPanelTitre *PanelTitre1 = nullptr, *PanelTitre2 = nullptr;
  TQSbsSkinEdit* EditNomEtablissement = nullptr;
  TLabel *LabelSaisieHoraires = nullptr, *LabelVisualisation = nullptr, *LabelEcran = nullptr,
         *LabelImpression = nullptr;
  TQSSkinCheckBox* CheckRepartir = nullptr;
  TQSbsSkinButton* BtnReinitaliserLibellesHoraires = nullptr;
  TScrollBox* ScrollBox = nullptr;
  TPanel* DerniereLimite = nullptr;
  // The preview of the labels as the screen grids show them: Monday and
  // Tuesday, one row a place, the row titles at the places' limits.
  TPaintBox* GrilleExemple = nullptr;

  const std::vector<TRangee>& Rangees() const { return rangees_; }
  const TLibellesPage& Libelles() const { return libelles_; }
  // A validated entry of label (place, ligne): applied with carrying over
  // unless CheckRepartir is ticked, the session then marked modified.
  // False (nothing changed) for a text that is no time, or without the
  // right to change the labels.
  bool SaisirLibelle(Integer place, Integer ligne, const std::string& texte);
  void BtnReinitaliserLibellesHorairesClick();
  // A typed establishment name: trimmed, the default name of a new base
  // stored as empty; the edit then shows the stored name. False without
  // the right.
  bool EntrerNomEtablissement(const std::string& texte);
  // The in-place entries: a label panel's double click (a refused time
  // shows its message), and a click on the name.
  void LibelleDblClick(TPanel* panneau);
  void EditNomEtablissementClick();
  // The preview's row titles, one more than the places: title i the start
  // label of place i when its screen box is ticked, the last one the end
  // label of the last place when its end screen box is; empty otherwise.
  std::vector<std::string> TitresExemple() const;
  // After a click on a label or a box: the search grids laid out again and
  // the preview rebuilt (each end print box takes the next place's start
  // print box). Nothing while the rows are built.
  void Actualiser();
  // How many times the search grids were laid out again (for the tests).
  Integer Actualisations() const { return actualisations_; }

 private:
  void CreerControles();
  // Row i of the entry area, its boxes from the stored labels.
  void CreerRangee(Integer i, bool derniere, bool permis);
  void AfficherLibelles();
  void EcrireLibelles();
  void DessinerExemple();
  bool construction_ = true;
  Integer actualisations_ = 0;
  std::vector<TRangee> rangees_;
  TLibellesPage libelles_, libellesInitiaux_;
  std::vector<bool> ecranInitial_, impressionInitiale_;
};

