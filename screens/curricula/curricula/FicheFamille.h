// The families and headings editor (TFicheEditeurFamilles: the record of a
// family is TFicheFamille), page "FAMILLE" of the settings group
// "AUT": for one kind of element at a time, the families (in name order)
// and, for the selected family, its headings; both created on their list's
// creation line, renamed in place and deleted after a question. The rules
// are the data half's (viewmodel/curricula/EditeurFamilles.h). Hosted by the settings
// window (screens/settings/window/). Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/Hook.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TOWKCustomList;
class TPanel;
class TQSPanelTitre;
class TQSSkinListe;
class TQSbsSkinComboBox;

class TFicheEditeurFamilles : public TQSSkinFrame {
  Q_CLASS(TFicheEditeurFamilles, TQSSkinFrame)
 public:
  explicit TFicheEditeurFamilles(TComponent* owner = nullptr);
  ~TFicheEditeurFamilles() override;

  TQSPanelTitre* PanelTitre = nullptr;
  TQSbsSkinComboBox* CBChoix = nullptr;
  TQSSkinListe* ListeFamilles = nullptr;
  TQSSkinListe* ListeRubriques = nullptr;
  TPanel* PanelMessageAucuneSelection = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;

  // The kinds in the combo's order.
  const std::vector<Byte>& Genres() const { return genres_; }
  Cardinal FamilleEditee() const { return famille_; }

  void CBChoixChange(TObject* sender);
  // The families list's selection (data row from 1, 0 none).
  void SelectionnerFamille(Integer ligne);
  void ActualiserFamilles();
  void ActualiserRubriques();
  void ListeFamillesSurSuppression(TObject* sender);
  void ListeRubriquesSurSuppression(TObject* sender);

 private:
  void CreerControles();
  void FormCreate();
  void EditerFamille(TOWKCustomList* liste, Integer col, Integer row, bool& continuer);
  void EditerRubrique(TOWKCustomList* liste, Integer col, Integer row, bool& continuer);
  Cardinal FamilleDeLigne(Integer ligne) const;
  Cardinal RubriqueDeLigne(Integer ligne) const;

  std::vector<Byte> genres_;
  Cardinal famille_ = 0;
  std::vector<Cardinal> rubriques_;  // the edited family's headings in name order
};

// The kind the editor shows (kept while the program runs).
extern Byte GenreEdite;
// Raised by the lists' families menu while it opens the editor for a new
// family: a family created meanwhile becomes the one the lists show.
extern bool OuvertParMenuFamilles;
// The families editor opened from a list's families menu on a kind
// (GenreEdite), OuvertParMenuFamilles raised meanwhile; what the installer
// puts in ServicesMenuFamilles.NouvelleFamille (display/lists/MenuFamilles.h).
void OuvrirEditeurFamillesParMenu(Byte genre);
// The services display's texts and columns that name the subjects' families
// and headings, made again when the editor closes after editing the
// subjects' families. Filled by the services frame's installer; default:
// nothing (no services display).
extern THook<void()> ActualiserLibellesServicesHook;
