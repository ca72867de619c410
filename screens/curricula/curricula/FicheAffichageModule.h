// The module contents: for the modules selected in the modules list, one
// group row per subject (or typology) and under it one row per subject and
// typology with its duration ("XXh00" when the modules differ, their
// durations in the row's hint); level buttons and group clicks open and
// close the groups, the selected rows' contributions are deleted after a
// question; the typology cell and the pen in its title move contributions
// to a typology picked in a list, the swap button puts the typology column
// first (typology groups) or back. The table is the data half's (viewmodel/curricula/ContenuModules.h).
// While the frame exists the modules display is the tab's current one
// (FicheModulesExisteHook). Qt-free.
#pragma once

#include <vector>

#include "display/AffichageZV.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "ui/skin/DescriptionFormulaire.h"

class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TOWKCustomList;
class TQSSkinListe;
class TQSSkinPanelTitre;

class TFicheAffichageModule : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageModule, TQSSkinFrame)
 public:
  TFicheAffichageModule();
  ~TFicheAffichageModule() override;

  // --- IAffichageFiche ---
  // The list beside it is 400, 560, 560, 600, 650, 700 or 700 pixels wide
  // by width step.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  TQSSkinPanelTitre* TitreListeModule = nullptr;
  TQSSkinListe* ListeModule = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TPanel* PanelCrayonType = nullptr;
  TQSFlatBoutonImage* BtnCrayonType = nullptr;
  TPanel* PanelCrayonDuree = nullptr;
  TQSFlatBoutonImage* BtnCrayonDuree = nullptr;
  TPanel* PanelBtnInverser = nullptr;
  TQSFlatBoutonImage* BtnInverser = nullptr;

  // Whether the subject column comes first (subject groups).
  bool MatierePremiere() const { return matierePremiere_; }
  void SetMatierePremiere(bool v);
  // The modules the contents are built for.
  std::vector<Cardinal> Modules() const;
  // A click on a group row's cell opens or closes the group.
  void BasculerLigne(Integer ligne);
  // Deletes the selected rows' contributions after the question.
  void SupprimerSelection();
  // Moves every module's contribution of the selected detail rows to a
  // typology picked in the list placed over the pen; reports refusals.
  void BtnCrayonTypeClick();
  // Opens the contribution dialog for the selected rows' duration.
  void BtnCrayonDureeClick();
  // Swaps the subject and typology columns (an entry under way is only
  // ended).
  void BtnInverserClick();
  // Gives the selected detail rows the duration in minutes (the duration
  // entry dialog's answer).
  void DefinirDureeLignesSelectionnees(Integer minutes);

 protected:
  bool Construire() override;

 private:
  Cardinal LigneTable(Integer ligne) const;  // data row from 1 -> record number
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect);
  // The duration of a detail row taken in place (a group row opens or closes).
  void EditerDuree(TOWKCustomList* liste, Integer col, Integer row);
  void Disposer();
  // The column (0 or 1) showing the typologies.
  Integer ColonneType() const { return matierePremiere_ ? 1 : 0; }
  void EditerTexte(TOWKCustomList* liste, Integer col, Integer row);
  // Moves the detail rows to the typology picked at `place` (screen).
  void ChoisirType(const std::vector<Cardinal>& lignes, const TRect& place);
  std::vector<Cardinal> LignesSelectionnees() const;
  // The contents or the message, and the pens, as the rules set them
  // (VueAffichageModule).
  void MettreAJourCrayon();
  bool matierePremiere_ = true;
  bool avecModules_ = true;  // no message before the first contents
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Whether the module contents frame exists (FicheModulesExisteHook).
bool FicheModulesExiste();
// The module contents frame while it exists (else null).
TFicheAffichageModule* FicheAffichageModuleCourante();
