// The students display of the classes and groups tabs: the students of
// the classes, parts or groups selected in the current list (a group gives
// its members' students), one row each, with name, date of birth, classes,
// TD parts and option parts, ordered by the name (TElevesAffiches); the
// creation line opens the students' pick list for the class or part shown,
// the delete key takes the selected students out of the selected classes
// and parts (neither on a group's list, never deleting the students); each
// cell's hint is its text, the parts with their details. What it shows is
// viewmodel/curricula/ElevesAffiches.h's view. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/curricula/ElevesAffiches.h"

class TLabel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
class TCanvas;
struct TRect;

class TFicheAffEleves : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffEleves, TQSSkinFrame)
 public:
  explicit TFicheAffEleves(TComponent* owner = nullptr);
  ~TFicheAffEleves() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  const TElevesAffiches& ElevesMontres() const { return eleves_; }
  const std::vector<Cardinal>& RessourcesChoisies() const { return ressources_; }
  // The delete key's question and removal; true when students were taken out.
  bool RetirerElevesSelectionnes();
  // The creation line: the pick list of the students the resource shown may
  // take (the first selected one); its validation adds the ticked ones.
  void AjouterEleves();
  // A column's title (column from 0) for a title cell of this width: the
  // students list's long title, or its short one when the long one does not
  // fit; fixed texts for the TD and options columns.
  std::string TitreColonneAffiche(TCanvas* canvas, Integer colonne, Integer largeur) const;
  // The hint of a cell (column from 0, data row from 1).
  std::string Indice(Integer colonne, Integer ligne) const;
  // The ghost text: the full name of the first selected row's student.
  std::string InfoFantome() const;

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* PanelTitreEleve = nullptr;
  TQSSkinListe* ListeEleve = nullptr;

 protected:
  bool Construire() override;

 private:
  void AjusterColonnes();
  void LigneCreation();
  void DessinerCellule(TOWKCustomList* liste, Integer colonne, Integer row, bool selectionnee, const TRect& rect);
  TElevesAffiches eleves_;
  std::vector<Cardinal> ressources_;
  bool groupes_ = false;
  TControlesNommes controles_{this};
};
