// The curriculum contents, beside the curricula list: for the selected
// curricula, above, their modules with each module's subject contributions
// (module rows, group rows by subject or typology, detail rows); below, the
// contributions they carry outside any module (group rows by subject or
// typology, detail rows). A row some selected curriculum lacks is grey; a
// duration the curricula do not share reads "XXh00". The creation lines
// add modules (the module selection) or subjects (the module and subject
// selection); deletion removes modules from the curricula or deletes
// contributions after a question; the typology cell and its pen move
// contributions to a typology picked in a list, the duration cell takes a
// duration in place and its pen opens the contribution dialog; the swap
// buttons exchange the subject and typology columns, the level buttons
// open the trees to a level (kept in the user's preferences). The trees are
// the data half's (viewmodel/curricula/ContenuCursus.h). Qt-free.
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

// The width steps of the curriculum and module contents displays: the
// display size's width step picks one (clamped to the table), fixed.
void LargeurListeContenus(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe);

class TFicheAffichageCursus : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageCursus, TQSSkinFrame)
 public:
  TFicheAffichageCursus();
  ~TFicheAffichageCursus() override;

  // --- IAffichageFiche ---
  // The list beside it is 400, 560, 560, 600, 650, 700 or 700 pixels wide
  // by width step.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  TPanel* PanelFenetreCursus = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSSkinPanelTitre* TitreListeCursusMod = nullptr;
  TQSSkinListe* ListeCursusMod = nullptr;
  TPanel* PanelBtnInverser2 = nullptr;
  TQSFlatBoutonImage* BtnInverser2 = nullptr;
  TQSSkinPanelTitre* TitreListeCursusHorsMod = nullptr;
  TQSSkinListe* ListeCursusHorsMod = nullptr;
  TPanel* PanelCrayonType = nullptr;
  TQSFlatBoutonImage* BtnCrayonType = nullptr;
  TPanel* PanelCrayonDuree = nullptr;
  TQSFlatBoutonImage* BtnCrayonDuree = nullptr;
  TPanel* PanelBtnInverser = nullptr;
  TQSFlatBoutonImage* BtnInverser = nullptr;

  // The curricula selected in the curricula list.
  std::vector<Cardinal> Cursus() const;
  // The outside-modules tree groups by subject while column "1" comes
  // first; the modules tree's groups are subjects while "2" is left of "3".
  bool MatiereEnPremier() const;
  bool MatiereEnSecond() const;
  // The contributions of the outside-modules list's selected rows, kept
  // over refreshes.
  const std::vector<Cardinal>& ApportsSelectionnes() const { return apportsSelectionnes_; }

  // A click on a row (data row from 1) of a list: a group (or module) row
  // opens or closes.
  void BasculerLigneHorsModule(Integer ligne);
  void BasculerLigneModule(Integer ligne);
  void ListeCursusModBoutonNiveauClick(Integer niveau);
  void ListeCursusHorsModBoutonNiveauClick(Integer niveau);
  // The swap buttons (an entry under way is only ended).
  void BtnInverserClick();
  void BtnInverser2Click();
  // The creation lines: subjects through the module and subject selection,
  // modules through the module selection.
  void AjouterMatieres();
  void AjouterModules();
  // Deletes the selected rows' contributions, or removes the selected
  // modules from the curricula, after the question.
  void ListeCursusHorsModSurSuppression();
  void ListeCursusModSurSuppression();
  // Moves the selected detail rows' contributions to a typology picked in
  // the list placed over the pen; reports refusals.
  void BtnCrayonTypeClick();
  // Opens the contribution dialog for the selected rows' duration.
  void BtnCrayonDureeClick();
  // Gives the duration in minutes to every curriculum's contribution of
  // the selected detail rows of the outside-modules list, then refreshes.
  void ModifierDureeApportsSelection(Integer minutes);
  // The selection's detail rows (record numbers) of the outside-modules list.
  std::vector<Cardinal> LignesHorsModulesSelectionnees() const;

 protected:
  bool Construire() override;

 private:
  void Disposer();
  void InitialiserListes();
  void DessinerHorsModule(TOWKCustomList* liste, Integer colonne, Integer row, TRect& rect);
  void DessinerModule(TOWKCustomList* liste, Integer colonne, Integer row, TRect& rect);
  void DessinerTitreHorsModule(TOWKCustomList* liste, Integer colonne, TRect& rect);
  void DessinerTitreModule(TOWKCustomList* liste, Integer colonne, TRect& rect);
  // `colonne` names the column, `col` is its place in the grid.
  void EditerHorsModule(TOWKCustomList* liste, Integer colonne, Integer col, Integer row);
  void ChoisirType(const std::vector<Cardinal>& lignes, const TRect& place);
  void LireSelectionApports();
  void AppliquerSelectionApports();
  // The contents or the message, and the pens, as the rules set them
  // (VueAffichageCursus).
  void MettreAJourCrayons();
  std::vector<Cardinal> apportsSelectionnes_;
  bool avecCursus_ = true;  // no message before the first contents
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The frame of the modules-and-curricula tab's curricula display, while it
// exists (else null).
TFicheAffichageCursus* FicheAffichageCursus();
