// The students display of the classes and groups tabs: the students of
// the classes, parts or groups selected in the current list (a group gives
// its members' students), one row each, with name, date of birth, classes,
// TD parts and option parts, ordered by the name (TElevesAffiches); the
// delete key takes the selected students out of the selected classes and
// parts (never from a group's list, never deleting the students). Qt-free.
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "screens/curricula/subdivision/ElevesAffiches.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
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

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* PanelTitreEleve = nullptr;
  TQSSkinListe* ListeEleve = nullptr;

 protected:
  bool Construire() override;

 private:
  void AjusterColonnes();
  void DessinerCellule(TOWKCustomList* liste, Integer colonne, Integer row, const TRect& rect);
  TElevesAffiches eleves_;
  std::vector<Cardinal> ressources_;
  bool groupes_ = false;
};
