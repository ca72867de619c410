// The teaching-team display of the classes and rooms tabs: for the
// resources selected in the list beside it, the teachers who teach them,
// with the subject and (for a user who may consult teachers) the hours,
// over the whole year or the user's working weeks. The team is computed by
// the course data (data/courses/SupEquipePedagogique.h, reached through
// EquipePedagogiqueDonnees.h); this frame chooses the weeks, starts the
// computation and shows its rows in a skinned list. Qt-free.
//
//   auto* cadre = new TFicheAffEquipePedagogique(panneau);   // by the composition
//   cadre->Actualiser(0);
//
// The teaching-team frame (TFicheAffEquipePedagogique): the team of the
// selected classes or rooms over the year or the working weeks in a skinned
// list of two or three columns (hours only for who may consult the teachers,
// HeuresEquipeVisibles); what it reads of the data, and what it shows by the
// selection (TVueCadreEquipePedagogique), is
// viewmodel/lists/EquipePedagogiqueDonnees.h, a unit without widget headers.
#pragma once

#include <string>

#include "display/AffichageZV.h"
#include "viewmodel/lists/EquipePedagogiqueDonnees.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TPanel;
class TRadioButton;
class TQSSkinListe;
class TQSPanelTitre;
class TOWKCustomList;
struct TRect;

class TFicheAffEquipePedagogique : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffEquipePedagogique, TQSSkinFrame)
 public:
  explicit TFicheAffEquipePedagogique(TComponent* owner = nullptr);
  ~TFicheAffEquipePedagogique() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  // The team over the whole year (else the user's working weeks).
  bool AnneeComplete() const;
  void SetAnneeComplete(bool v);

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* PanelTitreEquipePedagogique = nullptr;
  TPanel* PanelOptions = nullptr;
  TRadioButton* RBEquipePedagogiqueComplete = nullptr;
  TRadioButton* RBEquipePedagogiqueSelonDomaineDeTravail = nullptr;
  TQSSkinListe* ListeEquipePedagogique = nullptr;

 protected:
  bool Construire() override;

 private:
  void InitialiserListeEquipe();
  void AjusterColonnes();
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, const TRect& rect);
  void DessinerTitre(TOWKCustomList* liste, Integer col, const TRect& rect);
  TControlesNommes controles_{this};
  bool avecDuree_ = false;
  bool actualisation_ = false;
};
