// The module selection for the curricula selected in the curricula list:
// the modules that may still be added to them, each with its subject
// contributions grouped by subject (or typology) under it; the user ticks
// modules and validates, and every ticked module is related to every
// selected curriculum, the refusals counted in one message. A click on a
// module's tick inverts it; a double click opens or closes a module or a
// group; the level buttons open the tree to a level (kept in the user's
// preferences); the swap button exchanges the subject and typology columns
// and keeps the ticks. The tree and the rules are the data half's
// (viewmodel/curricula/SelectionModulesCursus.h). Qt-free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/FormArrondie.h"

class TGraphic;
class TOWKCustomList;
class TPanel;
class TQSFlatBoutonImage;
class TQSSkinListe;
class TQSbsSkinButton;

class TFicheListeSelectionCursus : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeSelectionCursus, TQSSkinFormArrondie)
 public:
  explicit TFicheListeSelectionCursus(TComponent* owner = nullptr);
  ~TFicheListeSelectionCursus() override;

  TQSSkinListe* ListeSelectionCursus = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;
  TPanel* PanelBtnInverser2 = nullptr;
  TQSFlatBoutonImage* BtnInverser2 = nullptr;

  // The curricula the modules go to, then the tree built for them.
  void MettreEnPlace(const std::vector<Cardinal>& cursus);
  // The groups are subjects while column "3" is left of column "4".
  bool MatiereEnSecondSelection() const;
  // The rows shown, the swap button placed.
  void ActualiserFicheSelection();
  // A click on a row (data row from 1): on the tick column of a module row
  // its tick is inverted.
  void ListeSelectionCursusClick(Integer ligne, bool surCoche);
  // A double click outside the tick column opens or closes the row.
  void ListeSelectionCursusDblClick(Integer ligne);
  void ListeSelectionCursusBoutonNiveauClick(Integer niveau);
  void BtnInverser2Click();
  void MettreAJourBtnValider();
  // Relates every ticked module to every curriculum under the wait window;
  // the refusals in one message.
  void BtnValiderClick();
  const std::vector<Cardinal>& CursusChoisis() const { return cursus_; }

 private:
  void Dessiner(TOWKCustomList* liste, Integer colonne, Integer row, TRect& rect);
  void DessinerTitre(TOWKCustomList* liste, Integer colonne, TRect& rect);
  std::unique_ptr<TGraphic> coche_;
  std::vector<Cardinal> cursus_;
  Integer colonneSouris_ = -1;
};

// The dialog for the curricula selected in the curricula list, with the
// caption given; answers the modal result (1 validated). The dialog waits
// for a deferred free once its run is over (ui/controls/FichesGerees.h);
// the next run frees it first.
Integer ChoisirModulesCursus(const std::string& titre);
// The same for the curricula given.
Integer ChoisirModulesCursus(const std::vector<Cardinal>& cursus, const std::string& titre);
// The last dialog while it waits for its free, else nullptr.
TFicheListeSelectionCursus* SelectionCursusEnAttente();
