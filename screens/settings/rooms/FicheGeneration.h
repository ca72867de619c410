// The room group display of the rooms tab: for the one room group selected
// in the rooms list (a room of at least two places), the rooms of the group
// and, beside them, the rooms that could join it, free for all of its
// courses or for some; rooms move in and out with the buttons, a double
// click or a drag from one list onto the other (the lists' own drag and its
// ghost), each move written to the data at once; the group's courses are
// distributed over its rooms. What it reads and changes of the data is
// viewmodel/settings/GestionGroupesSalles.h.
//
// The room group display of the rooms tab, registered by class name in
// display/main's SupOnglets.cpp.
#pragma once

#include <memory>
#include <vector>

#include "display/AffichageZV.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/GenerationGroupe.h"

class TGraphic;
class TImage;
class TLabel;
class TPanel;
class TOWKCustomList;
class TQSbsSkinButton;
class TQSCheckBox;
class TQSSkinListe;
class TQSSkinPanelTitre;

class TFicheGeneration : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheGeneration, TQSSkinFrame)
 public:
  TFicheGeneration();
  ~TFicheGeneration() override;

  // --- IAffichageFiche ---
  // 400, 540 or 700 pixels by width class.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  TQSSkinPanelTitre* PanelNomGroupe = nullptr;
  TImage* ImageProtection = nullptr;
  TLabel* PanelProtection = nullptr;  // the owner's initials of a protected group
  TLabel* LabelMessageAucuneSelection = nullptr;
  TPanel* PanelGenererSalle = nullptr;
  TLabel *PanelTitreListeSallesDuGroupe = nullptr, *PanelTitreDispo = nullptr, *LabelLibreTotal = nullptr,
         *LabelLibrePartiel = nullptr;
  TQSSkinListe *ListeSallesDuGroupe = nullptr, *ListeSallesTotales = nullptr, *ListeSallesPartielles = nullptr;
  TQSCheckBox* CheckBoxSallesExtraites = nullptr;
  TQSbsSkinButton *BtnGenerer = nullptr, *BtnAjouterSalleTotale = nullptr, *BtnAjouterSallePartielle = nullptr,
                  *BtnSupprimerSalleTotale = nullptr;
  // The panels' and buttons' state from the selection and the run
  // (ReglerSelectionGeneration, ReglerBoutonsGeneration), as last applied.
  TVueGeneration Vue;

  // The lists' font size and row height, from the display's size classes
  // (the last ones given; 9 points and 19 pixels before).
  Integer TaillePolice() const { return taillePolice_; }
  Integer HauteurLigneListes() const { return hauteurLigne_; }

  // The group shown (0 when the selection shows the message).
  Cardinal Groupe() const { return groupe_; }
  // "<<" of a free list: its first selected room joins the group (a full
  // group gives its message); ">>": the group list's first selected room
  // leaves it. Each move is saved and the lists shown again.
  void Ajouter(TQSSkinListe* libre);
  void Retirer();
  // The end of a drag from `source` released over `cible` (a free list
  // onto the group list adds, the group list onto a free list removes;
  // anything else does nothing).
  void Deposer(TQSSkinListe* source, TQSSkinListe* cible);
  // Distributes the group's courses after the question.
  void BtnGenererClick();
  // The rows of the free lists (positions in the resources' name index).
  const std::vector<Cardinal>& SallesTotales() const { return totales_; }
  const std::vector<Cardinal>& SallesPartielles() const { return partielles_; }

 protected:
  bool Construire() override;

 private:
  void Ouvrir();
  void Fermer();
  void RemplirListes(Cardinal salle = 0);
  void MettreAJourBoutons();
  // The count captions under the three lists.
  void AfficherInfos();
  void EnregistrerEtAfficher(Cardinal salle);
  void Disposer();
  // The three lists take the font size and row height.
  void AppliquerTailles();
  void ConstruireColonnes(TQSSkinListe* liste, bool groupe);
  Cardinal SalleDeLigne(const TQSSkinListe* liste, Integer ligne) const;
  Cardinal SalleSelectionnee(const TQSSkinListe* liste) const;
  void DessinerCellule(TOWKCustomList* liste, const TQSSkinListe* skin, Integer col, Integer row, TRect& r);
  void Selection(TQSSkinListe* liste);
  TQSSkinListe* ListeSousPointeur() const;

  std::vector<Cardinal> totales_, partielles_;
  Cardinal groupe_ = 0;
  Integer taillePolice_ = 9, hauteurLigne_ = 19;
  bool ouvert_ = false;
  std::unique_ptr<TGraphic> pointRouge_, pointVert_;
  // Each control owned by its parent; the layout finds them here.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
