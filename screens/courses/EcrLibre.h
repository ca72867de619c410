// The free-room search frame, the detail frame of the "RESERVATIONSALLE"
// display beside the course list (where may the selected course go, in
// which rooms) and beside the room list (a room reservation to create).
// The criteria on the left (the course's duration and weeks, the capacity,
// a room family and heading, a site, which rooms, free at least one week),
// the rooms free at the chosen place below them with their free weeks and
// the weeks the ticked rooms cover; the week grid of places on the right,
// each cell with its count of free rooms. The search, its rooms and the
// placing are SupLibreRecherche.h's; what the frame shows, enables and
// ticks at each step is viewmodel/courses/EtatSallesLibres.h's.
//
// Each room entry listed gets a week editor over its row's weeks cell:
// unticked it shows the room's free weeks at the place, ticked the weeks
// it is taken for, which the user may narrow within the free weeks. The
// rooms are ordered by the user's sort key (the list's sort cursor).
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "screens/courses/SupLibreRecherche.h"
#include "viewmodel/courses/EtatSallesLibres.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TGroupBox;
class TLabel;
class TPaintBox;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinCustomDomaine;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSSkinPanelTitre;
class TQSSkinRadioButton;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;
class TOWKCustomList;
struct TRect;

// The frame's own width for the horizontal size step (1 to 7).
Integer LargeurCadreSallesLibres(Integer pas);
// The search mode of the list type shown beside (8 courses, 7 rooms).
TModeRechercheSalles ModeRechercheDeListe(Integer typeListe);

class TFicRechercheSallesLibres : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicRechercheSallesLibres, TQSSkinFrame)
 public:
  explicit TFicRechercheSallesLibres(TComponent* owner = nullptr);
  ~TFicRechercheSallesLibres() override;

  // IAffichageFiche: the frame's own width, always fixed; Initialiser shows
  // the frame afresh; Terminer empties it and frees the search.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  TModeRechercheSalles Mode() const { return mode_; }
  bool Montree() const { return montree_; }
  // The message covering the frame (empty: none).
  const std::string& Message() const { return message_; }

  // The handlers.
  void FormShow();
  void ToutReinitialiser();
  void RechercherClick();
  void PlacerCreerLeCoursClick();
  void SaisieDureeChange();
  void EffectifChange();
  void CBFamilleChange();
  void SaisieSiteChange();
  // The place grid pressed at a place (day x slots per day + slot); the
  // pointer moved with the button down over another place (one with free
  // rooms becomes the chosen place, one without empties the lists); released.
  void ChoisirPlace(Integer place);
  void GlisserSurPlace(Integer place);
  void RelacherGrille();
  // The tick of the row (from 1) of the chosen place's rooms reversed.
  void CocherLigne(Integer ligne);
  // The rooms listed at the chosen place, in list order.
  std::vector<Cardinal> SallesListees() const;
  // The week editor of the row (from 1) of the chosen place's rooms, made
  // when first shown (nullptr before, or outside the rows).
  TQSSkinCustomDomaine* EditeurLigne(Integer ligne) const;
  // A row's week editor changed by the user: the entry's ticked weeks, the
  // cumulated weeks and the place button follow.
  void ModificationEditeurDomaine(Integer ligne);
  // The sort key chosen from the sort cursor's column (tick 1, name 2,
  // access 3, capacity 4, weeks 5: rating), kept in the user's settings.
  void TrierSurColonne();
  // Whether the second tick column shows (the rows do not fit).
  bool SecondeColonneCoches() const;

  TPanel* PanelSalleLibre = nullptr;
  TQSSkinPanelTitre *LabelCritereRecherche = nullptr, *LabelChoixSalles = nullptr, *LabelChoixPlace = nullptr;
  TGroupBox *GroupBoxPeriodeConcernee = nullptr, *GroupeRechercheSalle = nullptr;
  TLabel *LabelDuree = nullptr, *LabelEffectif = nullptr, *LabelFamille = nullptr, *LabelRubrique = nullptr,
         *LabelSite = nullptr, *LabelCumul = nullptr, *LabelMessageAucuneSelection = nullptr;
  TQSbsSkinComboBox *SaisieDuree = nullptr, *CBFamille = nullptr, *CBRubrique = nullptr, *CBSite = nullptr;
  TQSbsSkinEdit* Effectif = nullptr;
  TQSSkinRadioButton *SallesSelectionnees = nullptr, *SallesExtraites = nullptr, *ToutesLesSalles = nullptr;
  TQSSkinCheckBox* LibresAuMoinsUneSemaine = nullptr;
  TQSSkinObjetDomaine *DomaineCours = nullptr, *DomaineCumul = nullptr;
  TQSbsSkinButton *Rechercher = nullptr, *PlacerCreerLeCours = nullptr;
  TQSSkinListe* RechercheListeSalles = nullptr;
  TPaintBox* GrilleSalles = nullptr;

 protected:
  bool Construire() override;

 private:
  // The frame's parts, made ready by Construire once built.
  void PreparerPeriodeConcernee();
  void PreparerRechercheSalle();
  void PreparerListeSalles();
  void PreparerCumulEtGrille();
  void RemplirFamilles();

  void Disposer();
  void RemplirSites(Integer site);
  void RemplirListe();
  void DisposerListe();
  void ActualiserBouton();
  // The view's rules (viewmodel/courses/EtatSallesLibres.h) applied: a step
  // of the search (Reinitialiser the criteria one, the results emptied
  // when `vider`), the place button.
  TDonneesSallesLibres Donnees() const;
  void Etape(TEtapeSallesLibres etape);
  void Reinitialiser(bool vider);
  void ActiverPlacer(bool placable);
  void MasquerEditeurs();
  void LibererEditeurs();
  TQSSkinCustomDomaine* EditeurEntree(Integer entree);
  void PreparerEditeur(TQSSkinCustomDomaine* editeur, const TEnregistrementPlace& x, const TEntreeSalle& e);
  void ActualiserCumul();
  void DessinerGrille();
  void DessinerCellule(TOWKCustomList* liste, const std::string& colonne, Integer row, TRect& rect);
  Integer PlaceEnPosition(Integer x, Integer y) const;
  TypeDomaineHebdomadaire SemainesDomaineCours() const;

  TModeRechercheSalles mode_ = MRS_Creation;
  bool montree_ = false;
  bool modification_ = false;
  bool glissement_ = false;
  Integer survolee_ = AucunePlace;
  Integer pas_ = 7;
  Integer dureeRetenue_ = 0;
  std::vector<Cardinal> familles_, rubriques_, sites_;
  std::string message_;
  // One week editor per room entry, made when its row is first painted
  // (owned by the list).
  std::vector<TQSSkinCustomDomaine*> editeurs_;
  // The frame's controls, built from its table (each owned by its parent).
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The frame while it exists (nullptr otherwise).
TFicRechercheSallesLibres* FicheRechercheSallesLibres();
