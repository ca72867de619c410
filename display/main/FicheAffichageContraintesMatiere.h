// The subject constraints frame, the detail frame of the subjects tab's
// "CONTRAINTES" display: beside the subjects list, the subjects that must
// not be taught the same day as the selected ones, in a two-column list (a
// label when nothing is selected). Its creation line adds the subjects
// picked in the subject pick list to every selected subject; a deleted row
// takes its mirror with it. The rows and rules are viewmodel/
// ContraintesMatiere.h's. Qt-free.
#pragma once

#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/main/ContraintesMatiere.h"

class TLabel;
class TQSSkinListe;
class TQSPanelTitre;
class TOWKCustomList;
struct TRect;

class TFicheAffichageContraintesMatiere : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageContraintesMatiere, TQSSkinFrame)
 public:
  explicit TFicheAffichageContraintesMatiere(TComponent* owner = nullptr);
  ~TFicheAffichageContraintesMatiere() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* TitreListeContraintesMatiere = nullptr;
  TQSSkinListe* ListeContraintesMatiere = nullptr;

  // The rows shown.
  const std::vector<TContrainteAffichee>& Lignes() const { return lignes_; }
  // The creation line's entry: the subject pick list, its subjects added to
  // the selected ones.
  void AjouterContraintesChoisies();
  // The deletion of the first selected row (with its mirror), after the question.
  void SupprimerLigneSelectionnee();

 protected:
  bool Construire() override;

 private:
  void Colonnes();
  void AjusterColonnes();
  const TContrainteAffichee* Ligne(Integer ligneDonnee) const;
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, const TRect& rect);
  std::vector<TContrainteAffichee> lignes_;
};
