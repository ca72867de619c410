// The services display ("SERVICE" of the subjects, teachers, diplomas and
// rooms tabs): the tree of teaching hours of the tab's resources over a
// period of days inside the working weeks, grouped by heading, by the two
// entities of the kind and down to the courses, with the teachers' totals
// and the sub-family columns of teachers and diplomas. The rows and their
// texts are the services computation's (viewmodel/settings/Services.h); what is
// worked out without a widget is in viewmodel/settings/ServicesEcran.h. The frame
// is the only one of its class: FicheServices holds it while it exists.
//
//   affichage->ClasseFiche = TFicheAffichageServices::StaticClass();   // made by the composition
//
// The services display (columns and cells in ColonnesServices.cpp, options
// dialog ParamServices.h) paints the rows of viewmodel/settings/Services.h. What it
// works out without a widget is in viewmodel/settings/ServicesEcran.h: titles, level
// colours, totals, the period's day boxes, the sub-family keys, the editor's
// positions after a move, the tree and the course card. The frame keeps the
// shown rows' record numbers after each display, so its paint callbacks do not
// sort. The grid's callbacks get 0-based display columns; the list's display
// positions (NumeroColonneAffichee) count from 1.
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TPanel;
class TOWKCustomList;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSSkinListe;
class TQSSkinPanelTitre;
class TQSbsSkinComboBox;
struct TRect;

class TFicheAffichageServices : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageServices, TQSSkinFrame)
 public:
  explicit TFicheAffichageServices(TComponent* owner = nullptr);
  ~TFicheAffichageServices() override;

  // --- IAffichageFiche ---
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte) override { ActualiserServices(); }

  // --- its controls ---
  TPanel* PanelServices = nullptr;
  TQSSkinPanelTitre* PanelTitreService = nullptr;
  TQSbsSkinComboBox *ComboDateDebut = nullptr, *ComboDateFin = nullptr;
  TLabel *LabelAu = nullptr, *LabelDetail = nullptr, *LabelTotaux = nullptr;
  TQSSkinListe *ListeServices = nullptr, *ListeTotaux = nullptr;
  TPanel *PanelBtnPopup1 = nullptr, *PanelBtnPopup2 = nullptr, *PanelBtnInverser = nullptr;
  TQSFlatBoutonImage *BtnPopup1 = nullptr, *BtnPopup2 = nullptr, *BtnInverser = nullptr;
  TQSPopupMenu *PopupFamille = nullptr, *PopUpPonderation = nullptr;

  // Set by the computation when the user stopped it.
  bool CalculInterrompu = false;

  // --- what the other units call ---
  // Columns built, period settled, services computed and shown (nothing
  // while the display is not current).
  void ActualiserServices();
  // The selection started again from every course (the marker of the
  // extracted courses kept), then ActualiserServices: after the main
  // window's extraction commands.
  void ReinitialiserServices();
  void CalculerEtAfficherServices();
  void AfficherServices(bool relayout);
  // The rows of the list, in display order (record numbers of the shown
  // services rows).
  const std::vector<Cardinal>& Lignes() const { return lignes_; }

  // --- columns (ColonnesServices.cpp) ---
  void ConstruireColonnesServices();
  void AppliquerCatalogueServices();
  Integer AjusterLargeursServices(Integer largeur);
  void PanelServiceResize();
  void PlacerBoutonInverser();
  Integer NombreColonnesSousFamillesServices();
  // The sub-family columns of the families of a kind, from display
  // position p0; true when some were added.
  bool AjouterColonnesFamilles(Byte genreFamille, Integer p0);

  // --- handlers ---
  void ComboDateDebutClick(TObject* sender);
  void ComboDateFinChange(TObject* sender);
  void ListeServicesBoutonNiveauClick(Integer niveau);
  // A click in a data cell: the row opened or closed.
  void BasculerLigne(Integer row);
  void ListeServicesSurSelection(TObject* sender);
  void BtnInverserClick(TObject* sender);
  void SButtonColonneServiceClick(TObject* sender);
  void ListeServicesBoutonCleClick(TObject* sender);
  // A press in the title rows: the family menu over the heading column,
  // the weighting menu over the teachers' weighted column.
  void ListeServicesMouseDown(Integer x, Integer y);
  // One item per family of the kind's family kind (tag: its rank); the
  // number of items.
  Integer ConstruireMenuFamilles();
  // Weighting menu: 1 the weighting surplus, 2 the weightings' names.
  void ChoisirPonderation(Integer tag);
  void ChoisirFamille(Integer rang);
  void ActualiserHintsNiveaux();

  // The cell callbacks (ColonnesServices.cpp).
  void DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect, Integer genreCellule);
  void DessinerTotal(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerTitreSousFamille(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerSousFamille(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);

 protected:
  bool Construire() override;

 private:
  void RemplirJours();
  void CreerControles();
  void ActualiserLignes();
  std::vector<Cardinal> lignes_;
  std::size_t ligneCourante_ = 0;
  bool defilement_ = false;
  // The display's controls by name, each owned by the panel it sits in.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

extern TFicheAffichageServices* FicheServices;
// True between the display's Initialiser and Terminer.
extern bool ServicesActifs;

// The main window's Extract command on the services display: the services
// shown limited to those of the selected course rows (one request added,
// AjouterDemandeServicesSelectionnes), then computed and shown again while
// the display is current. Whether a request was added.
bool ExtraireServicesSelectionnes();

// The services list's catalogue list (16, 18, 20, 22) for the current kind.
Byte ListeCatalogueServices();

// Fills what the computation and the column editor ask of the services
// display; the uninstaller empties it.
void InstallerFicheServices();
void DesinstallerFicheServices();
