// The links display of the classes tab: for the part or class E of the one
// row selected in the classes list, the other parts of E's class and the
// parts and classes of other classes that share E's students, each with
// its link cell (a link, a link set from the students, students in common
// but no link); entering a cell puts or removes a hand-made link. A pencil
// over each list's link title opens the bulk dialog on that list; the title
// band's configuration button and the two pictures next to the lists' labels
// (a student when the links follow the students, a hand otherwise) open the
// settings dialog. The rows
// come from viewmodel/lists/LiensParties.h, the cells' rules and what the
// frame shows from viewmodel/curricula/LiensPartiesEcran.h. Qt-free.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "display/AffichageZV.h"
#include "viewmodel/lists/LiensParties.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/curricula/LiensPartiesEcran.h"

class TGraphic;
class TImage;
class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheAffichageLiens : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageLiens, TQSSkinFrame)
 public:
  explicit TFicheAffichageLiens(TComponent* owner = nullptr);
  ~TFicheAffichageLiens() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  // E (0 when the classes list has not exactly one selected row).
  Cardinal Reference() const { return reference_; }
  const TAffichageLiens& Liens() const { return liens_; }
  // Enters the link cell of a row of one of the two lists (from 1).
  void BasculerLigne(bool autresClasses, Integer ligne);
  // The pencil buttons' dialog over one of the two lists, and the settings
  // dialog (the configuration button and the two pictures); each refreshes
  // the display when it closes.
  void OuvrirSaisieLiens(bool autresClasses);
  void OuvrirParametres();

  TQSPanelTitre* TitreListeLiens = nullptr;
  TPanel* PanelFenetreLiens = nullptr;
  TLabel* TitreListeClasses = nullptr;
  TQSSkinListe* ListeLiens = nullptr;
  TLabel* TitreListeAutresClasses = nullptr;
  TQSSkinListe* ListePartiesAutresClasses = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TPanel* PanelCrayonClasse = nullptr;
  TQSFlatBoutonImage* BtnCrayonClasse = nullptr;
  TPanel* PanelCrayonAutre = nullptr;
  TQSFlatBoutonImage* BtnCrayonAutre = nullptr;
  TPanel* PanelImage2 = nullptr;
  TImage* Image2 = nullptr;
  TPanel* PanelImage3 = nullptr;
  TImage* Image3 = nullptr;

 protected:
  bool Construire() override;

 private:
  void ConstruireColonnes(TQSSkinListe* liste, bool autresClasses);
  void Disposer();
  void PlacerCrayon(TPanel* panneau, TQSSkinListe* liste);
  void AffecterImageReglage(TImage* image, bool selonEleves);
  void DessinerCellule(TOWKCustomList* liste, bool autresClasses, Integer colonne, Integer row, const TRect& rect);
  TGraphic* Image(TImageLien image);

  TAffichageLiens liens_;
  bool actifs_ = false;
  // The classes list made to show its parts or put back; its deploy
  // button hidden while the display is current, shown again after.
  void BasculerListeClasses();
  void MontrerDeploiementListeClasses(bool montrer);

  bool compositionBasculee_ = false;  // the classes list was made to show the parts
  bool elevesGeres_ = false;
  Cardinal reference_ = 0;
  std::string nomClasse_;  // E's class
  std::map<TImageLien, std::unique_ptr<TGraphic>> images_;
  std::unique_ptr<TGraphic> imageEtudiant_, imageMain_;
  // The frame's controls, then the pencils' and pictures' panels that own
  // them; both bound to the frame's view (VueAffichageLiens).
  TControlesNommes controles_{this};
  TControlesNommes controlesImages_{this, TControlesNommes::TPropriete::Parent};
};
