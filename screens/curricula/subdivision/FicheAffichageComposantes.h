// The components display of the groups tab: the classes, TD parts and
// option parts of the one group selected in the groups list, with their
// headcounts; the creation line adds classes and parts picked in the
// selection dialog (screens/courses/EcrSelec.h), the delete key takes the
// selected components out of the group after a question. The rows are data/courses/SupPartition.h's
// (ChargerComposantesDeGroupe), what it shows viewmodel/curricula/SubdivisionClasses.h's view.
// Qt-free.
#pragma once

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/curricula/SubdivisionClasses.h"

class TLabel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheAffichageComposantes : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageComposantes, TQSSkinFrame)
 public:
  explicit TFicheAffichageComposantes(TComponent* owner = nullptr);

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  // The group shown (0: not exactly one group selected).
  Cardinal Groupe() const { return groupe_; }
  // The delete key: the question, then the selected components out.
  bool RetirerComposantesSelectionnees();
  // The creation line: the classes and parts picked in the selection
  // dialog added to the group of the first selected row of the groups
  // list; answers whether the dialog was validated with rows chosen.
  bool AjouterComposantes();

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* TitreListeComposantes = nullptr;
  TQSSkinListe* ListeComposantes = nullptr;

 protected:
  bool Construire() override;

 private:
  void DessinerCellule(TOWKCustomList* liste, bool effectif, Integer row, const TRect& rect);
  void Apres();
  Cardinal groupe_ = 0;
  TControlesNommes controles_{this};
};
