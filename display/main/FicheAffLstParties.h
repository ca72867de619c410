// The student parts frame, the detail frame of the students tab's
// "COMPOSANTE" display: the classes of the selected students, each followed
// by the TD parts and option parts they follow in it, then under a
// separator the parts of classes none of them is in; a row only some of
// them hold is grey. Its creation line opens the dialog that assigns the
// selected students to classes and parts; nothing can be deleted from it.
// The rows are viewmodel/main/PartiesEleves.h's, what it shows
// viewmodel/main/VuePartiesEleves.h's. Qt-free.
#pragma once

#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/main/PartiesEleves.h"

class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheAffLstParties : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffLstParties, TQSSkinFrame)
 public:
  explicit TFicheAffLstParties(TComponent* owner = nullptr);
  ~TFicheAffLstParties() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  TPanel *PanelPartie = nullptr, *PanelListePartie = nullptr;
  TLabel* LabelCommentaire = nullptr;
  TQSPanelTitre* PanelDiplomeEleve = nullptr;
  TQSSkinListe* ListePartie = nullptr;

  const std::vector<TLignePartieAffichee>& Lignes() const { return lignes_; }
  Cardinal NombreEleves() const { return nombreEleves_; }
  // The creation line: the assignment dialog over the selected students.
  void CreerDepuisLigneCreation();

 protected:
  bool Construire() override;

 private:
  void DefinirColonnes();
  void DessinerLigne(TOWKCustomList* liste, Integer row, const TRect& rect);
  std::vector<TLignePartieAffichee> lignes_;
  Cardinal nombreEleves_ = 0;
  // Its controls by name, each owned by its parent.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
