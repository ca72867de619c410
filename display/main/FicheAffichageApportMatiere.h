// The subject contributions frame, the detail frame of the classes tab's
// "APPMATIERE" display: for the classes, TD parts or option parts selected
// in the list beside it, the subject contributions of their curricula
// grouped and cumulated on three or four levels that fold and unfold (per
// row, or for all rows by the level buttons); on the leaves the period of a
// contribution and the tick of a part are set. The rows are the
// contribution table's (viewmodel/curricula/TableApportsMatiere.h), the rules
// viewmodel/curricula/ApportsMatiereEcran.h's, what the controls show
// viewmodel/main/VueApportMatiere.h's. Qt-free.
#pragma once

#include <memory>
#include <string>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TGraphic;
class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;
class TOWKCustomList;
struct TRect;

class TFicheAffichageApportMatiere : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageApportMatiere, TQSSkinFrame)
 public:
  explicit TFicheAffichageApportMatiere(TComponent* owner = nullptr);
  ~TFicheAffichageApportMatiere() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* TitreApportMatiere = nullptr;
  TQSSkinCheckBox* CheckBoxUECompatible = nullptr;
  TPanel* PanelAffichageApportMatiere = nullptr;
  TQSSkinListe* ListeApportMatiere = nullptr;
  TQSbsSkinButton *BtnCreationCours = nullptr, *BtnCrayonPeriode = nullptr, *BtnCrayonCoche = nullptr;

  // A level button pressed (1 to 4).
  void BtnDeploiementClick(Integer bouton);
  // A click on a shown row's column (by its key).
  void CliquerCellule(Cardinal rang, const std::string& colonne);
  void CheckBoxUECompatibleClick();
  void BtnParamClick();
  void BtnCrayonPeriodeClick();
  void BtnCrayonCocheClick();
  void BtnCreationCoursClick();
  // The rows shown.
  Integer NombreLignes() const;

 protected:
  bool Construire() override;

 private:
  void DefinirColonnes();
  void ActualiserLignes();
  void AjusterColonnes();
  bool AllerLigne(Cardinal rang) const;
  void ChoisirPeriodeLigne(bool toutes);
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerEntete(TOWKCustomList* liste, Integer col, TRect& rect);
  Integer pas_ = 3;
  Cardinal proprietaires_ = 0;
  std::unique_ptr<TGraphic> cocheVerte_, cocheGrise_;
  // Its controls by name, each owned by its parent.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
