/*
 * Shows the groups list and, beside or under it, a tab holding the students of the current group.
 * The students list is a shared control that this frame attaches to its tab when the tab is
 * unfolded and detaches otherwise, and the fold state is kept in a global so that it outlives the
 * frame. Resizing, positioning and folding all end in DisposerPanneaux, which lays out the two
 * panels. A separate option shows or hides the groups' composition; switching it sorts the list
 * again and refreshes the display.
 */
#include "display/lists/FicheListeGroupe.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/GenresAffichage.h"
#include "display/lists/ListeElevesSelection.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/Session.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

constexpr Byte CatalogueGroupes = 6;

// The key table of the groups list: a sort criterion is a key's number.
const char* const ClesGroupes[] = {"ColGroupeBidon",        "ColGroupeCode",       "ColGroupeNom",
                                   "ColGroupeOcc",          "ColGroupeEffSaisi",   "ColGroupeEffCalcule",
                                   "ColGroupeProprietaire", "ColGroupeVisible",    "ColGroupeIdentifiant"};

struct TColonneGroupe {
  const char* cle;
  Integer largeur;
};
// This is the order the columns are created in, which differs from the key table above, where the
// position is the sort criterion. ColGroupeBidon is a key without a column here.
constexpr TColonneGroupe ColonnesGroupes[] = {
    {"ColGroupeCode", 62},       {"ColGroupeNom", 92},          {"ColGroupeIdentifiant", 62},
    {"ColGroupeEffCalcule", 42}, {"ColGroupeEffSaisi", 42},     {"ColGroupeOcc", 42},
    {"ColGroupeProprietaire", 50}, {"ColGroupeVisible", 42}};

// The students' tabs, folded under the list or unfolded beside it.
const TGenreControle OngletsEleves{&genresaffichage::Creer<TQSbsSkinPageControlPopup>};

// The window under the title, shared by the list's panel (the list moved
// into it) and the students' panel with its tab; each control belongs to
// its parent.
const TDescriptionControle kFenetreGroupes[] = {
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheListeGroupe, PanelFenetreGroupes))},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheListeGroupe, PanelListeGroupes)),
     .Parent = "PanelFenetreGroupes"},
    {.Genre = kPartie, .Nom = "ListeGroupes", .Parent = "PanelListeGroupes"},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheListeGroupe, PanelListeEleve)),
     .Parent = "PanelFenetreGroupes"},
    {.Genre = &OngletsEleves, .Nom = SansNom(Q_MEMBRE(TFicheListeGroupe, PageCoursNonPlaces)),
     .Parent = "PanelListeEleve", .Aligne = alClient},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheListeGroupe, TabEleve)), .Parent = "PageCoursNonPlaces",
     .Texte = "Etudiants"}};

}  // namespace

TFicheListeGroupe::TFicheListeGroupe(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeGroupes, CatalogueGroupes, GenreGroupe, "EcrGroupeRessourceExistante") {}

// Builds the list first, then moves it into the shared window, and defines the columns once the
// panels exist.
bool TFicheListeGroupe::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeGroupeCliquez"), 16);
  ListeGroupes = ListeRessources;
  ColonnesRetaillablesEtDeplacables(ListeGroupes);
  // The list and the students tab share the window under the title.
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The list already exists, so it is registered under its name before the table is built; the
  // table's entry of that name then places it in its panel instead of creating one.
  controles.DefinirPartie("ListeGroupes", ListeGroupes);
  controles.Construire(kFenetreGroupes);
  // The handler is attached after the controls are built, since the layout uses the panels and the
  // tab.
  PanelFenetreGroupes->OnResize = [this](TObject*) { DisposerPanneaux(); };
  PanelListeEleve->SetVisible(false);
  PageCoursNonPlaces->SetTabHeight(17);
  PageCoursNonPlaces->SetShowHint(true);
  PageCoursNonPlaces->SetHint(TraduireCle("EcrListeClasseDeployerListe"));
  PageCoursNonPlaces->SetActivePageIndex(0);
  // Folded or unfolded as the students tab was left, under either list.
  PageCoursNonPlaces->Deployer(OngletElevesSelectionDeploye);
  // A click on the tab ends the in-place entry under way.
  PageCoursNonPlaces->OnMouseDown = [](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    if (CrochetSaisieEnPlaceEnCours()) InterrompreSaisieEnPlace(false);
  };
  ListeGroupes->Liste()->SetShowHint(true);
  ListeGroupes->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom, Integer&) {
    // The name received is replaced by that of the displayed column, cut to 30 characters, and the
    // same text then serves as the key for the hint.
    nom = ListeGroupes->NomColonneAffichee(Integer(colonne)).substr(0, 30);
    return TexteBulleGroupe(nom, Integer(ligne));
  };
  ListeGroupes->SetAvecBoutonDeploiement(true);
  ListeGroupes->OnBoutonDeploiementClick = [this](TObject*) { BoutonDeploiementClick(); };
  DefinirColonnes();
  ActualiserBoutonComposantes();
  return true;
}

// The students list may be attached to another frame's tab when this one is destroyed, hence the
// test on its parent before it is detached.
TFicheListeGroupe::~TFicheListeGroupe() {
  // Only the students list in this frame's own tab is taken back.
  if (TFicheListeElevesSelection* eleves = ListeElevesSelectionAttachee();
      eleves && TabEleve && eleves->PanelElevesSelection->Parent() == TabEleve)
    DetacherListeElevesSelection();
}

void TFicheListeGroupe::Initialiser(bool valeur) {
  TFicheListeRessource::Initialiser(valeur);
  // The caption given by the table is replaced here by the translated one.
  if (TabEleve && TabEleve->TabVisible()) TabEleve->SetCaption(TraduireCle("SupConstListeEtudiants"));
  // The unfolding handler is attached here, after Construire has restored the fold state, so that
  // first restoration does not run it. Later the state is saved before the panel is updated, ready
  // for the next frame.
  if (PageCoursNonPlaces)
    PageCoursNonPlaces->SurDeploiement = [this](TObject*) {
      OngletElevesSelectionDeploye = PageCoursNonPlaces->Deploye();
      ActualiserPanneauEleves();
    };
  ActualiserPanneauEleves();
}

void TFicheListeGroupe::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  TFicheListeRessource::Positionner(taille, rectangle);
  // The window is null until Construire has made it; the base class has then done all there is to
  // do.
  if (!PanelFenetreGroupes) return;
  const Integer haut = PanelTitre->Height() + 6;
  // The height is held at 0 for a frame smaller than its title: a height of 20 under a top of 30
  // gives 0, not -10.
  PanelFenetreGroupes->SetBounds(0, haut, Width(), std::max<Integer>(0, Height() - haut));
  DisposerPanneaux();
}

void TFicheListeGroupe::Actualiser(bool suivre) {
  TFicheListeRessource::Actualiser(suivre);
  ActualiserBoutonComposantes();
}

void TFicheListeGroupe::RendreCourant(Cardinal element) {
  TFicheListeRessource::RendreCourant(element);
  // The students shown are those of the current group, so they are reloaded after the base class
  // has changed it.
  if (TFicheListeElevesSelection* eleves = ListeElevesSelectionAttachee()) eleves->Remplir();
}

// Maps the column's key to the kind of cell whose text the hint shows. The visibility column has
// no entry in the table.
std::string TFicheListeGroupe::TexteBulleGroupe(const std::string& cle, Integer ligne) const {
  using T = TypeCelluleRessource;
  static const TBulleColonne bulles[] = {
      {"ColGroupeCode", T::Code},          {"ColGroupeNom", T::NomGroupe},
      {"ColGroupeEffCalcule", T::EffectifGroupe}, {"ColGroupeEffSaisi", T::EffectifSaisiGroupe},
      {"ColGroupeOcc", T::OccAnnuel},       {"ColGroupeProprietaire", T::Proprietaire},
      {"ColGroupeIdentifiant", T::Identifiant},
  };
  return TexteBulleLigne(cle, ligne, GenreGroupe, bulles);
}

// --- the composition button -----------------------------------------------------------------

void TFicheListeGroupe::ActualiserBoutonComposantes() {
  TQSSkinListe* l = ListeGroupes;
  // The scroll bar may have no unfolding button, and there is then neither hint nor state to
  // update.
  if (!l || !l->AscenseurV()->BoutonDeploiement) return;
  // The option is the single source for both the hint and the button's state, so calling this
  // again at any time brings them back in line.
  const bool deployee = OptionsComposition[GenreGroupe];
  l->SetHintBoutonDeploiement(
      TraduireCle(deployee ? "EcrGroupeBoutonAfficherComposantes" : "EcrGroupBoutonMasquerComposantes"));
  l->SetEstDeployee(deployee);
}

void TFicheListeGroupe::BoutonDeploiementClick() {
  // The entry under way is ended first and then tested again, because it can refuse to close. In
  // that case the composition is not switched, and the button is set back to the state of the
  // option.
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    if (CrochetSaisieEnPlaceEnCours()) {
      ActualiserBoutonComposantes();
      return;
    }
  }
  // BasculerAffichageComposition takes no argument and relies on the current list's kind, so that
  // kind is set to the groups for the call and put back right after.
  const Byte genre = GenreListeCourante;
  GenreListeCourante = GenreGroupe;
  BasculerAffichageComposition();
  GenreListeCourante = genre;
  // The list is sorted again before the display is refreshed, because switching the composition
  // changes which rows it holds.
  TrierListeGroupes(Criteres[0], true, true);
  ActualiserBoutonComposantes();
  RafraichirAffichageCourant(true, true, false, 0);
}

// --- the students tab -----------------------------------------------------------------------

bool TFicheListeGroupe::PanneauElevesAffiche() const { return PanneauElevesSelectionAffiche(); }

void TFicheListeGroupe::ActualiserPanneauEleves() {
  if (!PageCoursNonPlaces) return;
  // Both conditions are needed to attach the list: the panel is shown and its tab is unfolded.
  // Otherwise it is detached, and in both cases the layout is done afterwards with the new state.
  if (PanneauElevesAffiche() && PageCoursNonPlaces->Deploye())
    AttacherListeElevesSelection(TabEleve);
  else
    DetacherListeElevesSelection();
  DisposerPanneaux();
}

void TFicheListeGroupe::DisposerPanneaux() {
  // The guard covers calls that arrive before the window is built.
  if (!PanelFenetreGroupes) return;
  DisposerListeEtElevesSelection(PanelFenetreGroupes, PanelListeGroupes, ListeGroupes, PanelListeEleve,
                                 PageCoursNonPlaces);
}

void TFicheListeGroupe::DefinirColonnes() {
  TQSSkinListe* l = ListeGroupes;
  if (!l) return;
  l->SupprimerColonnes();
  // Without base parameters the list behaves as outside the apprentice-centre management.
  const bool cfa = ParametresBase() && ParametresBase()->CFA();
  for (const TColonneGroupe& c : ColonnesGroupes) {
    const std::string cle = c.cle;
    // The routines come complete for the key, and the occupation column replaces its cell drawing
    // alone, keeping the rest.
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    // The occupation: the hours of the period under the apprentice-centre
    // management, else the year's occupation.
    if (cle == "ColGroupeOcc")
      r.Donnee = DessinCelluleRessource(cfa ? TypeCelluleRessource::OccPeriode : TypeCelluleRessource::OccAnnuel);
    AjouterColonne(cle, c.largeur, r);
  }
  // A new group is entered by its name alone.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColGroupeNom"), 1);
  l->SetOrdreEditionColonne(0, 2);
  PreparerEdition();
  AppliquerColonnes(false);
  // Done last: the kept selection is matched to the composition option once the columns are in
  // place.
  AlignerExtractionComposition();
}

// Recomputes the stored selection of groups from itself, so that it agrees with what the
// extraction now returns for these relations.
void TFicheListeGroupe::AlignerExtractionComposition() {
  if (!DonneesPresentes()) return;
  TypeTableIndices& gardee = InfosListes[TypeListeGroupes].SelectionAffichee;
  // The numbers are copied out first because the table they come from is emptied and refilled
  // below.
  const std::vector<Cardinal> relations(gardee.Elements, gardee.Elements + gardee.NombreElements);
  std::vector<Cardinal> selectionnees;
  // The work runs inside the waiting display, and the result is filled by reference, so the call
  // has to finish before the lines below read it.
  FairePatienterHook(TraduireCle("SupConstTraitement_en_cours_...7"),
                     [&] { selectionnees = ExtraireRessourcesSelectionnees(GenreGroupe, relations); });
  // Emptied only after the extraction has read the copy. Sorted insertion restores the table's
  // order: a result of 12 then 4 is stored as 4, 12.
  TableIndVider(gardee);
  for (Cardinal relation : selectionnees) TableIndInsererTrie(relation, gardee);
}

Integer TFicheListeGroupe::NombreElements() const {
  // Without data the count is 0 and the tables are not read.
  return DonneesPresentes() ? NombreRessourcesDeGenre(GenreGroupe, 2, true) : 0;
}

Integer TFicheListeGroupe::NombreElementsAffiches() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(GenreGroupe, 2) : 0;
}

// Keeps the relations that stand for a group itself and drops those linking two different
// resources, then hands the rest to the base class. Without data the filtered set is empty.
void TFicheListeGroupe::AppliquerSelection(const TypeTableIndices& selection) {
  if (!ListeGroupes) return;
  TEnsembleNumeros propres;
  if (DonneesPresentes()) {
    // Reading the relations moves the table's current record; the guard limits that movement to
    // this block.
    TGardePosition garde(UniteRelationsRessources);
    for (Cardinal n = 0; n < selection.NombreElements; ++n) {
      const Cardinal relation = selection.Elements[n];
      // A relation that can no longer be read is dropped as well. One whose two resources are 7
      // and 7 is kept, and one joining 7 and 12 is not.
      if (XiLire(RelationsRessources(), relation) &&
          RelationsRessources()->Ressource1 == RelationsRessources()->Ressource2)
        TableIndInsererTrie(relation, propres);
    }
  }
  TFicheListeRessource::AppliquerSelection(propres);
}

std::string TFicheListeGroupe::CleDeCritere(Byte critere) const {
  // The criterion is the position in the key table: 1 gives ColGroupeCode, and 9 or more, past the
  // last key, gives an empty text.
  return critere < std::size(ClesGroupes) ? ClesGroupes[critere] : std::string();
}

void TFicheListeGroupe::Trier() { TrierListeGroupes(Criteres[0], true, false); }

void TFicheListeGroupe::TrierSurCritere(Byte critere) {
  // The criterion is recorded first, and the sort is then called with 0 in place of the criterion,
  // unlike Trier, which passes the stored one.
  FixerCritereEcran(TypeListeTri::Groupes, critere);
  TrierListeGroupes(0, true, true);
}

std::string TFicheListeGroupe::Titre() const {
  // The title ends with dots while the composition option is on.
  return TraduireCle("SupConstGroupes1") + (OptionsComposition[GenreGroupe] ? "... " : "");
}

bool TFicheListeGroupe::CreationPermise() const { return !EnConsultation(); }

bool TFicheListeGroupe::ColonneToujoursEditable(const std::string& cle) const { return cle == "ColGroupeVisible"; }

bool TFicheListeGroupe::DroitModification() const { return true; }

void TFicheListeGroupe::ApresCreation(Cardinal relation) {
  // A relation of 0 means that there is no new group to show.
  if (relation == 0) return;
  TypeInfosListe& infos = InfosListes[TypeListeGroupes];
  // The new group is added to the shown selection, or it would be missing from a list restricted
  // to that selection.
  TableIndInsererTrie(relation, infos.SelectionAffichee);
  // The stored table can be passed directly because AppliquerSelection builds its own filtered set
  // before calling the base class.
  AppliquerSelection(infos.SelectionAffichee);
  // The composition display is opened last, once the new group belongs to the list.
  ServicesHotesAffichage.ActiverAffichage("GROUPES", "COMPOSANTE", true, true);
}
