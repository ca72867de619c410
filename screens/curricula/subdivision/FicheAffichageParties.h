// The partitions display of the classes tab: for the class of the first
// row selected in the classes list, its named partitions, the TD parts of
// the chosen partition and the class's option parts, in three skinned
// lists, with the parts' headcounts and their "not counted in the
// services" mark. The rows come from viewmodel/curricula/SubdivisionClasses.h; the
// delete key asks and deletes there. Qt-free.
//
//   auto* cadre = new TFicheAffichageParties(panneau);   // by the composition
//   cadre->Actualiser(0);
#pragma once

#include <memory>
#include <string>

#include "display/AffichageZV.h"
#include "ui/controls/ColonnesListe.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/curricula/AffichageParties.h"
#include "viewmodel/curricula/SubdivisionClasses.h"

class TButton;
class TGraphic;
class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheAffichageParties : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageParties, TQSSkinFrame)
 public:
  explicit TFicheAffichageParties(TComponent* owner = nullptr);
  ~TFicheAffichageParties() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  // The class shown (0: none selected) and the partition chosen (0: none).
  Cardinal ClasseAffichee() const { return classe_; }
  Cardinal PartitionChoisie() const { return partition_; }
  // Chooses a partition of the class, as a click on its row does.
  void ChoisirPartition(Cardinal partition);
  const TContexteParties& Contexte() const { return contexte_; }
  // The automatic creation dialog in TD or options mode (the two buttons).
  void OuvrirCreation(bool modeTD);

  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* TitreGeneralPartitions = nullptr;
  TPanel* PanelParties = nullptr;
  TPanel* PanelFondSuperieur = nullptr;
  TPanel* PanelFenetrePartition = nullptr;
  TQSPanelTitre* TitreListePartition = nullptr;
  TQSSkinListe* ListePartition = nullptr;
  TPanel* PanelFenetreTD = nullptr;
  TQSPanelTitre* TitreListeTD = nullptr;
  TQSSkinListe* ListeTD = nullptr;
  TPanel* PanelFondInferieur = nullptr;
  TQSPanelTitre* TitreListeOptions = nullptr;
  TQSSkinListe* ListeOption = nullptr;
  TButton* BtnCreerTD = nullptr;
  TButton* BtnCreerOption = nullptr;
  // The controls' state from the class chosen and the rights
  // (EtatAffichageParties), as last applied.
  TVueAffichageParties Vue;

 protected:
  bool Construire() override;

 private:
  void ConstruireColonnes();
  void AjusterColonnes();
  void Disposer();
  // What the rules read: the class chosen, the session, the right to create.
  TDonneesAffichageParties Donnees() const;
  void EtapePartitions();
  void EtapeTD();
  void EtapeOptions();
  void DessinerTitre(TOWKCustomList* liste, const char* cle, const TRect& rect);
  void DessinerCellule(TOWKCustomList* liste, const std::string& nom, Integer row, const TRect& rect);
  void BasculerHorsEnseignement(Integer row);
  // The in-place entries of existing rows: a partition's name, a part's
  // code, name or entered headcount.
  void EditerPartition(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                       TypeToucheDeValidation& touche);
  void EditerPartie(TOWKCustomList* liste, const std::string& colonne, Integer col, Integer row, bool& continuer,
                    TypeToucheDeValidation& touche);
  // The creation lines: a partition, a part entered by its name.
  void CreerPartitionEnPlace(TOWKCustomList* liste, Integer col, Integer row, TypeToucheDeValidation& touche);
  void CreerPartieEnPlace(TOWKCustomList* liste, bool td, Integer col, Integer row, TypeToucheDeValidation& touche);
  void CommencerCreationTD();
  void Supprimer(TQSSkinListe* liste);

  TContexteParties contexte_;
  Cardinal classe_ = 0;
  Cardinal partition_ = 0;
  bool elevesGeres_ = false;
  // The code of the part last selected in each list (the code of the next
  // part entered on its creation line; empty after a creation).
  std::string codeModeleTD_, codeModeleOption_;
  std::unique_ptr<TGraphic> croix_;
  TControlesNommes controles_{this};
};
