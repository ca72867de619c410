// The module and subject selection: the subjects grouped under header rows
// (closed at first, opened by a click) and the course typologies, each with
// a tick; validated, every ticked subject goes with every ticked typology
// and a zero duration to every selected module (or curriculum), the
// refusals counted in one message. The rules are the data half's
// (viewmodel/curricula/SelectionModules.h). Qt-free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/FormArrondie.h"

class TGraphic;
class TLabel;
class TPanel;
class TOWKCustomList;
class TQSCheckBox;
class TQSPopupMenu;
class TQSSkinListe;
class TQSFlatBoutonImage;
class TQSbsSkinButton;

class TFicheListeSelectionModule : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeSelectionModule, TQSSkinFormArrondie)
 public:
  explicit TFicheListeSelectionModule(TComponent* owner = nullptr);
  ~TFicheListeSelectionModule() override;

  TQSSkinListe* ListeSelectionMatiere = nullptr;
  TQSSkinListe* ListeSelectionType = nullptr;
  TQSCheckBox* CBUniquementLesExtraites = nullptr;
  // The sort panel: the "choixFamille" picture and the sort label beside
  // it; a click on either pops the sort menu up.
  TPanel* PanelTri = nullptr;
  TQSFlatBoutonImage* ImageMenu = nullptr;
  TLabel* LabelTri = nullptr;
  TQSPopupMenu* PopUpTri = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;

  // The elements the subjects go to and their kind (GenreApportModule or
  // GenreApportCursus), set before the dialog is shown.
  std::vector<Cardinal> Elements;
  Byte Genre = 2;

  // Fills both lists again (the extracted-only box read).
  void Remplir();
  // A click on a subject row (data row from 1): a header opens or closes
  // its group, a subject's tick column inverts its tick.
  void CliquerMatiere(Integer ligne, bool surCoche);
  void CliquerType(Integer ligne);
  void MettreAJourBtnValider();
  // The sort menu: " Nom" (tag 0), " Code" (tag -1) when the user shows
  // the subjects' codes, then " - " and each subject family (its rank);
  // answers the number of items. A click on the sort label pops it up.
  Integer ConstruireMenuTri();
  // Name (0), code (-1) or family rank: the subjects filled again, inside
  // a wait window, when the sort changes; the label follows.
  void ChangerLeTriDeLaSelection(Integer tag);
  void MettreAJourTitreLabelMenu();
  void ImageMenuClick(TObject* sender);
  void BtnValiderClick(TObject* sender);

 private:
  void DessinerMatiere(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerType(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerCoche(TOWKCustomList* liste, TRect& rect, bool coche);
  std::unique_ptr<TGraphic> coche_;
};

// The dialog for the elements of the kind; answers whether it was validated.
bool AfficherSelectionModule(const std::vector<Cardinal>& elements, Byte genre);
