// The classes list frame (see the header).
#include "screens/settings/lists/FicheListeClasse.h"

#include <algorithm>

#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/ListeElevesSelection.h"
#include "display/lists/MenuFamilles.h"
#include "display/lists/SupTriListesAttente.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Menus.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/settings/ListeClassesRegles.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// The same catalogue number goes to the base class, the presence routines, the two-line titles and
// the criteria table, so that they all speak of the same columns.
constexpr Byte CatalogueClasses = 8;

// The hint of the students' links column: whether the class follows its
// students' links by itself.
std::string TexteLiensEleves() {
  // Works on the current resource record, like the other text functions of the hint table. A
  // record of another kind gives an empty text.
  if (Ressources()->Genre != GenreClasse) return {};
  return TraduireCle(Byte(Ressources()->LiensSelonEleves()) != 0 ? "EcrClasseHintGestionAuto"
                                                                 : "EcrClasseHintGestionManu");
}

}  // namespace

TFicheListeClasse::TFicheListeClasse(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeClasses, CatalogueClasses, GenreClasse, "EcrClasseRessourceExistante") {
  // The variant is read once from the current display and kept for the frame's life. Construire
  // and DefinirColonnes branch on it, so a change of display does not turn one variant into the
  // other.
  presence_ = ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE";
}

// Builds the shared resource list first, then moves it into its own panel beside the students
// pane. The handlers are connected before DefinirColonnes fills the columns, and the deploy button
// is set last from the stored option.
bool TFicheListeClasse::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeClasseCliquez"), 19);
  ListeClasses = ListeRessources;
  // The list and the students pane share the window under the title.
  PanelFenetreClasses = CreerPanneauNu(this);
  PanelFenetreClasses->OnResize = [this](TObject*) { DisposerPanneaux(); };
  PanelListeClasses = CreerPanneauNu(PanelFenetreClasses);
  ListeClasses->SetParent(PanelListeClasses);
  PanelBtnFamille = CreerPanneauBoutonFamille(PanelListeClasses, BtnFamille, [this] { BtnFamilleClick(); });
  PopupFamilles = new TQSPopupMenu(this);
  PanelListeEleve = CreerPanneauNu(PanelFenetreClasses);
  PanelListeEleve->SetVisible(false);
  PageCoursNonPlaces = new TQSbsSkinPageControlPopup(PanelListeEleve);
  PageCoursNonPlaces->SetParent(PanelListeEleve);
  PageCoursNonPlaces->SetAlign(alClient);
  PageCoursNonPlaces->SetTabHeight(17);
  PageCoursNonPlaces->SetShowHint(true);
  PageCoursNonPlaces->SetHint(TraduireCle("EcrListeClasseDeployerListe"));
  TabEleve = new TQSbsSkinTabSheet(PageCoursNonPlaces);
  TabEleve->SetPageControl(PageCoursNonPlaces);
  TabEleve->SetCaption("Liste des élèves");
  PageCoursNonPlaces->SetActivePageIndex(0);
  // Folded or unfolded as the students tab was left, under either list.
  PageCoursNonPlaces->Deployer(OngletElevesSelectionDeploye);
  // A click on the pane ends the in-place entry under way.
  PageCoursNonPlaces->OnMouseDown = [](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    if (CrochetSaisieEnPlaceEnCours()) InterrompreSaisieEnPlace(false);
  };
  ListeClasses->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    ListeClassesMouseUp(bouton, x, y);
  };
  // The family button floats over its column's title, so it would stay behind when the list
  // scrolls. It is hidden before the scroll, and the full repaint afterwards draws the title again
  // and puts it back.
  ListeClasses->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    PanelBtnFamille->SetVisible(false);
  };
  ListeClasses->OnTopLeftChanged = [this](TObject*) { ListeClasses->Invalidate(); };
  ListeClasses->OnBoutonCleClick = [this](TObject*) { BoutonCleClick(); };
  ListeClasses->OnColumnMoved = [this](TObject*, Integer, Integer) {
    ColonnesDeplacees();
    PanelBtnFamille->SetVisible(false);
  };
  // The presence variant gets no deploy button or click handler.
  if (!presence_) {
    ListeClasses->SetAvecBoutonDeploiement(true);
    ListeClasses->OnBoutonDeploiementClick = [this](TObject*) { BoutonDeploiementClick(); };
  }
  ColonnesRetaillablesEtDeplacables(ListeClasses);
  ListeClasses->Liste()->SetShowHint(true);
  // The displayed column's key, cut to 30 characters, is both handed back as the name and used to
  // look up the hint. The longest key in the hint table, ColClasseNbJoursPresent, has 23
  // characters, so the cut changes none of them.
  ListeClasses->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom, Integer&) {
    nom = ListeClasses->NomColonneAffichee(Integer(colonne)).substr(0, 30);
    return TexteBulleClasse(nom, Integer(ligne));
  };
  DefinirColonnes();
  ActualiserBoutonComposantes();
  return true;
}

// Nothing is added when the list gives no context menu.
void TFicheListeClasse::MenuContextuel() {
  if (TMenuContextuel* menu = ListeClasses->MenuContextuel()) AjouterEntreesApplication(*menu, {1, 3, 9});
}

std::string TFicheListeClasse::TexteBulleClasse(const std::string& cle, Integer ligne) const {
  using T = TypeCelluleRessource;
  // Each entry gives either a cell type or a function that makes the text; entries with a function
  // leave the type empty. ColClasseEffSaisi and ColClasseEffectif share one cell type. A column
  // added to the list needs an entry here to have its own hint text.
  static const TBulleColonne bulles[] = {
      {"ColClasseCode", T::Code},         {"ColClasseNom", {}, NomRessourceCourante},
      {"ColClasseCursus", T::Cursus},     {"ColClasseFamille", T::Famille},
      {"ColClasseEffSaisi", T::EffectifSaisi}, {"ColClasseEffectif", T::EffectifSaisi},
      {"ColClasseEffCalcule", T::EffectifCalcule}, {"ColClasseProprietaire", T::Proprietaire},
      {"ColClasseMHJ", T::MHJ},           {"ColClasseMHH", T::MHH},
      {"ColClasseOccAnnuel", T::OccAnnuel}, {"ColClasseOccPeriode", T::OccPeriode},
      {"ColClasseCalendrier", T::Calendrier}, {"ColClasseIdentifiant", T::Identifiant},
      {"ColClasseLibelleLong", {}, LibelleLongCourant},
      {"ColClasseNbJoursPresent", {}, TexteNombreJoursDePresence},
      {"ColClasseLiensEleve", {}, TexteLiensEleves},
  };
  return TexteBulleLigne(cle, ligne, GenreClasse, bulles);
}

void TFicheListeClasse::Actualiser(bool suivre) {
  TFicheListeRessource::Actualiser(suivre);
  ActualiserBoutonComposantes();
}

void TFicheListeClasse::ActualiserBoutonComposantes() {
  TQSSkinListe* l = ListeClasses;
  // Called on every refresh, so it must bear a list not yet made and a scroll bar without the
  // button.
  if (!l || !l->AscenseurV()->BoutonDeploiement) return;
  // The state is read again from the option rather than flipped, so the button also follows a
  // change made elsewhere than by its click.
  const bool deployee = OptionsComposition[GenreClasse];
  l->SetHintBoutonDeploiement(
      TraduireCle(deployee ? "EcrClasseBoutonAfficherComposantes" : "EcrClasseBoutonMasquerComposantes"));
  l->SetEstDeployee(deployee);
}

void TFicheListeClasse::BoutonDeploiementClick() {
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    // The entry may refuse to end. The option is then untouched, the button is set again from it,
    // and neither the sort nor the refresh takes place.
    if (CrochetSaisieEnPlaceEnCours()) {
      ActualiserBoutonComposantes();
      return;
    }
  }
  // BasculerAffichageComposition takes no argument, so the kind is set in the shared
  // GenreListeCourante for the call and put back at once, before the sort and the refresh.
  const Byte genre = GenreListeCourante;
  GenreListeCourante = GenreClasse;
  BasculerAffichageComposition();
  GenreListeCourante = genre;
  TrierListeClasses(Criteres[0], true, true);
  ActualiserBoutonComposantes();
  RafraichirAffichageCourant(true, true, true, 0);
}

// Can be called again, since it starts by removing the existing columns. The base's options decide
// which keys exist, each key gets its routines, and the editing order and catalogue are applied
// once all columns are there. Column numbers therefore vary with the options and must be looked up
// by key, as is done for ColClasseNom.
void TFicheListeClasse::DefinirColonnes() {
  TQSSkinListe* l = ListeClasses;
  if (!l) return;
  l->SupprimerColonnes();
  TContexteListeClasses contexte;
  contexte.Presence = presence_;
  contexte.ElevesGeres = ParametresEtablissement.GestionParEleves;
  // The parameters pointer is tested first: without a base, both options count as off.
  contexte.ModeCFA = ParametresBase() && ParametresBase()->CFA();
  contexte.ModulesCursus = ParametresBase() && ParametresBase()->ModulesEtCursus();
  for (const std::string& cle : ColonnesListeClasses(contexte)) {
    TRoutinesColonne r =
        cle == "ColClassePresents" ? RoutinesPresence(CatalogueClasses, cle) : RoutinesColonneRessource(cle);
    if (cle == "ColClasseFamille")
      r.Entete = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
        DessinerTitreFamille(liste, col, row, rect);
      };
    // Comes after the family title is set, and so replaces that one too. ColClassePresents alone
    // keeps the title drawing given by its own routines.
    if (presence_) {
      r.Edition = nullptr;
      r.Creation = nullptr;
      if (cle != "ColClassePresents") r.Entete = TitreSurDeuxLignes(CatalogueClasses, cle);
    }
    AjouterColonne(cle, LargeurInitialeColonneClasse(cle), r);
  }
  TOWKOptions options = l->OWKOptions();
  // Taking the routines off the columns is completed by removing creation and modification from
  // the list's own options.
  if (presence_) {
    options.Exclude(AvecCreation);
    options.Exclude(AvecModification);
  }
  l->SetOWKOptions(options);
  // Row 0 holds the titles; ListeClassesMouseUp counts on row 1 lying just under it to place the
  // menu.
  l->SetFixedRows(2);
  // A new class is entered by its name alone.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColClasseNom"), 1);
  l->SetOrdreEditionColonne(0, 2);
  PreparerEdition();
  AppliquerColonnes(false);
}

// Without data the count is 0 and the resource tables are not asked.
Integer TFicheListeClasse::NombreElements() const {
  return DonneesPresentes() ? NombreRessourcesDeGenre(GenreClasse, 2, true) : 0;
}

Integer TFicheListeClasse::NombreElementsAffiches() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(GenreClasse, 2) : 0;
}

bool TFicheListeClasse::DroitSuppression() const { return !presence_ && DroitSupprimerDiplome(); }

std::string TFicheListeClasse::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueClasses);
  // Both a criterion past the table's end and an entry with a null key give an empty string;
  // building a std::string from the null pointer would be undefined.
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFicheListeClasse::Trier() { TrierListeClasses(Criteres[0], true, false); }

// The criterion is stored before the sort, because the sort receives 0 and not the criterion
// itself.
void TFicheListeClasse::TrierSurCritere(Byte critere) {
  FixerCritereEcran(TypeListeTri::Classes, critere);
  TrierListeClasses(0, true, true);
}

std::string TFicheListeClasse::Titre() const {
  return TraduireCle(presence_ ? "SupConstSemaines_de_présence4" : "SupConstDiplomes2");
}

bool TFicheListeClasse::CreationPermise() const { return !presence_ && !EnConsultation() && DroitCreerDiplome(); }

// The presence variant refuses before the base class looks at the column or the row.
bool TFicheListeClasse::ModificationPermise(Integer colonne, Integer ligne) const {
  if (presence_) return false;
  return TFicheListeRessource::ModificationPermise(colonne, ligne);
}

bool TFicheListeClasse::ColonneToujoursEditable(const std::string& cle) const {
  return ColonneClasseEditable(cle, true, false);
}

// Either right is enough here, because the list can show TD parts under the classes.
bool TFicheListeClasse::DroitModification() const { return DroitModifierDiplome() || DroitModifierTD(); }

// The students list is lent to TabEleve, so it is taken back here, while the frame's controls
// still exist; the base destructors run only afterwards.
TFicheListeClasse::~TFicheListeClasse() { DetacherListeElevesSelection(); }

// The deploy handler is connected only here, after Construire has restored the folded state, so
// that restoring it does not run the handler. The handler stores the new state before the pane is
// updated, and the next frame built starts from it.
void TFicheListeClasse::Initialiser(bool valeur) {
  TFicheListeRessource::Initialiser(valeur);
  if (TabEleve && TabEleve->TabVisible()) TabEleve->SetCaption(TraduireCle("SupConstListeEtudiants"));
  if (PageCoursNonPlaces)
    PageCoursNonPlaces->SurDeploiement = [this](TObject*) {
      OngletElevesSelectionDeploye = PageCoursNonPlaces->Deploye();
      ActualiserPanneauEleves();
    };
  ActualiserPanneauEleves();
}

void TFicheListeClasse::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  TFicheListeRessource::Positionner(taille, rectangle);
  if (!PanelFenetreClasses) return;
  // The panes start 6 pixels under the title. With a title of 24 and a frame of 400, they get top
  // 30 and height 370; a frame shorter than 30 gives height 0 instead of a negative one.
  const Integer haut = PanelTitre->Height() + 6;
  PanelFenetreClasses->SetBounds(0, haut, Width(), std::max<Integer>(0, Height() - haut));
  // The direct call lays the panes out even when the window panel's size has not changed.
  DisposerPanneaux();
}

void TFicheListeClasse::AppliquerColonnes(bool sansCatalogue) {
  TFicheListeRessource::AppliquerColonnes(sansCatalogue);
  // Widths and order may have changed, which makes the button's last position stale.
  if (PanelBtnFamille) PanelBtnFamille->SetVisible(false);
}

void TFicheListeClasse::RendreCourant(Cardinal element) {
  TFicheListeRessource::RendreCourant(element);
  // The base call comes first so that the class is current when the students are filled in. While
  // the pane is folded or not shown, the list is detached and there is nothing to fill.
  if (TFicheListeElevesSelection* eleves = ListeElevesSelectionAttachee()) eleves->Remplir();
}

// --- the families menu ----------------------------------------------------------------------

void TFicheListeClasse::DessinerTitreFamille(TOWKCustomList* liste, Integer, Integer row, TRect& rect) {
  // The button and title belong to row 0 only; the second fixed row is left alone.
  if (row != 0) return;
  DessinerTitreFamilleColonne(*PanelListeClasses, PanelBtnFamille, liste, rect, GF_Classe);
}

void TFicheListeClasse::ListeClassesMouseUp(TMouseButton bouton, Integer x, Integer y) {
  if (bouton != mbLeft || !ListeClasses) return;
  // Cells count from 0 here while NumeroColonneAffichee is given a number from 1: a click on the
  // third displayed column gives X = 2 and asks for 3. A negative X lies outside the columns.
  const TListCoord c = ListeClasses->CelluleEnPosition(x, y, ListeClasses->CalculerDimensions());
  if (c.Y != 0 || c.X < 0) return;
  if (ListeClasses->NomColonne(ListeClasses->NumeroColonneAffichee(c.X + 1)) != "ColClasseFamille") return;
  // The top of row 1 is the bottom of the title row, so the menu opens just under the title that
  // was clicked.
  const TRect r = ListeClasses->RectangleCellule(c.X, 1);
  AfficherMenuFamilles(PopupFamilles, GF_Classe, true, ListeClasses->Liste()->ClientToScreen(TPoint{r.Left, r.Top}),
                       ListeClasses);
}

void TFicheListeClasse::BtnFamilleClick() {
  AfficherMenuFamilles(PopupFamilles, GF_Classe, true,
                       PanelBtnFamille->ClientToScreen(TPoint{0, PanelBtnFamille->Height()}), ListeClasses);
}

void TFicheListeClasse::BoutonCleClick() {
  TFicheListeRessource::BoutonCleClick();
  PanelBtnFamille->SetVisible(false);
}

// --- the students pane ----------------------------------------------------------------------

bool TFicheListeClasse::PanneauElevesAffiche() const { return PanneauElevesSelectionAffiche(); }

void TFicheListeClasse::ActualiserPanneauEleves() {
  if (!PageCoursNonPlaces) return;
  // Both conditions are needed to attach the list; when either fails it is detached. The layout
  // follows in both cases, because the room left to the classes depends on the pane.
  if (PanneauElevesAffiche() && PageCoursNonPlaces->Deploye())
    AttacherListeElevesSelection(TabEleve);
  else
    DetacherListeElevesSelection();
  DisposerPanneaux();
}

// Reached from the window panel's resize, from Positionner and from ActualiserPanneauEleves. The
// sharing of the room itself is left to the common function, which receives both panes and the tab
// control.
void TFicheListeClasse::DisposerPanneaux() {
  if (!PanelFenetreClasses) return;
  DisposerListeEtElevesSelection(PanelFenetreClasses, PanelListeClasses, ListeClasses, PanelListeEleve,
                                 PageCoursNonPlaces);
}
