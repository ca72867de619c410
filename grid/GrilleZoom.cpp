// The weekly timetable grid: resource days, blocks, titles, cell marks,
// public holidays and the registry of open grids.
#include "grid/GrilleZoom.h"

#include <algorithm>
#include <map>

#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "display/Composition.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/Blocs.h"
#include "grid/SupListeBlocs.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/CreationCoursManuelle.h"
#include "grid/ListesControles.h"
#include "grid/NotationGrille.h"
#include "platform/Classes.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/common/HotesAffichage.h"

using namespace geometrie_zoom;

// InitialiserGrilleHoraire reads this flag when it builds the day titles, so a change shows in a
// grid's titles only once that grid is initialised again.
bool CadreZoomOuvert = false;
bool CadrePlanningOuvert = false;
bool CadrePlanningHebdomadaireOuvert = false;
// GrillesOuvertes adds one to this value to get the highest rank it accepts in the zoomed frame: 0
// keeps rank 1, and 2 keeps ranks up to 3.
Integer ZoomCadreGrilles = 0;

namespace {

// Every grid made and not yet freed, in creation order.
std::vector<TGrilleZoom*>& Registre() {
  // The vector outlives static destruction, so a grid freed late in the program's exit can still
  // take itself out of it.
  static auto* grilles = new std::vector<TGrilleZoom*>;  // never destroyed at exit
  return *grilles;
}

}  // namespace

TGraphic* ImageGrille(const std::string& nom) {
  static auto* images = new std::map<std::string, std::unique_ptr<TGraphic>>;  // kept for the run
  std::unique_ptr<TGraphic>& image = (*images)[nom];
  // A load that gives no picture leaves the entry null, so the next call for that name tries
  // again. Callers get a bare pointer that stays owned by the map and must not delete it.
  if (!image) image.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  return image.get();
}

// --- resource days ------------------------------------------------------------------------------

TJourneeRessourceZoom::TJourneeRessourceZoom(TGrilleZoom* grille, Byte mode, Integer jours, Integer placesParJour,
                                             Integer premierJour)
    : TOWKJourneeRessource(grille), Mode(mode), grille_(grille),
      donnees_(&options_, false, jours, placesParJour, premierJour) {
  Jour = premierJour;
  PremierePlace = premierJour * placesParJour;
  Synchroniser();
}

TJourneeRessourceZoom::~TJourneeRessourceZoom() {
  // The data was built on the address of options_, so the redraw hook is emptied first and cannot
  // be reached through it while the blocks are being freed.
  options_.RedessinerLigne = nullptr;
  ViderBlocs(blocs_);
}

// Two directions in one pass: the grid's own-course flags go down into options_, then the data's
// resource, first day and weeks come back up into the inherited fields. A value written only to
// those fields is lost here, so a setter must hand it to donnees_ before calling this.
void TJourneeRessourceZoom::Synchroniser() {
  if (grille_) {
    options_.CoursPropresClasses = grille_->CoursPropresClasses;
    options_.CoursPropresParties = grille_->CoursPropresParties;
    options_.CoursPropresGroupes = grille_->CoursPropresGroupes;
  }
  Ressource = donnees_.Ressource();
  Jour = donnees_.PremierJour();
  // The day's first place counted from the start of the week: with 10 places a day, a first day of
  // 2 gives 20.
  PremierePlace = donnees_.PremierJour() * donnees_.PlacesParJour();
  Semaines = donnees_.Semaines();
}

void TJourneeRessourceZoom::SetVisible(bool v) {
  if (v == visible_) return;
  // The state is remembered as well as applied, because blocks made later by the rebuild methods
  // take their visibility from it.
  visible_ = v;
  Integer indice = 0;
  ChercherBloc(blocs_, [v](TOWKList& l, Integer i) { return AfficherBlocListe(l, i, v); }, indice);
}

// A new kind always drops the resource, since a number of the old kind means nothing in the new
// one. Reconstruire then finds resource 0, skips the data rebuild and leaves the day without
// blocks. The data is told only whether the kind is the student one; any other kind is passed as
// 0.
void TJourneeRessourceZoom::SetGenre(Byte genre) {
  if (genre == Genre) return;
  Genre = genre;
  Ressource = 0;
  donnees_.ModifierGenreLigne(genre == GenreRessourceEleve ? GenreRessourceEleve : 0);
  donnees_.ModifierRessource(0);
  Reconstruire();
}

void TJourneeRessourceZoom::SetRessource(Cardinal ressource) {
  // Setting the same resource again is a way to ask for a refresh: the data and the blocks are
  // both rebuilt instead of the call being ignored.
  if (ressource == donnees_.Ressource()) {
    Reconstruire();
    return;
  }
  // The weeks go to the data before the resource changes, because the Synchroniser call below
  // overwrites Semaines with whatever the data holds.
  donnees_.ModifierSemaines(Semaines);
  donnees_.ModifierRessource(ressource);
  Synchroniser();
  ReconstruireBlocs();
}

void TJourneeRessourceZoom::SetPremierJour(Integer jour) {
  if (jour == donnees_.PremierJour()) {
    Reconstruire();
    return;
  }
  donnees_.ModifierPremierJour(jour);
  // PremierePlace has to follow the new first day before the blocks are made, as block places and
  // cell places are counted from it.
  Synchroniser();
  ReconstruireBlocs();
}

void TJourneeRessourceZoom::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  Semaines = semaines;
  donnees_.ModifierSemaines(semaines);
  Reconstruire();
}

void TJourneeRessourceZoom::SetDimensions(Integer jours, Integer placesParJour) {
  donnees_.ModifierPlacesParJour(placesParJour);
  donnees_.ModifierJours(jours);
  Reconstruire();
}

void TJourneeRessourceZoom::Reconstruire() {
  Synchroniser();
  donnees_.ModifierSemaines(Semaines);
  if (donnees_.Ressource() != 0) donnees_.ReconstruireJourneeRessource();
  // Run a second time because the data may have changed in the rebuild; the inherited fields must
  // agree with it before the blocks are made from them.
  Synchroniser();
  ReconstruireBlocs();
}

void TJourneeRessourceZoom::ReconstruireBlocs() {
  // The list is emptied before the test below, so a day that has lost its resource ends with no
  // blocks rather than with the old ones.
  ViderBlocs(blocs_);
  if (!grille_ || donnees_.Ressource() == 0) return;
  for (const TBlocJournee& b : donnees_.Blocs()) {
    auto bloc = std::make_unique<TBlocCours>(grille_, this);
    bloc->ChargerDepuisJournee(this, b.PremierePlace);
    // A run that yields no course gets no block; the unique_ptr frees the unused one. Past this
    // point release() hands the block to the list, which ViderBlocs empties later.
    if (bloc->NombreCours() == 0) continue;
    bloc->SetFormesVisibles(visible_);
    AjouterBloc(bloc.release(), blocs_);
  }
}

// Ranges here are half-open week places, so neighbours that only touch do not meet: [10, 14) and
// [14, 16) are separate. An empty or negative length does nothing.
void TJourneeRessourceZoom::ReconstruireBlocsSur(Integer premiere, Integer longueur) {
  if (longueur <= 0) return;
  const Integer fin = premiere + longueur;
  // Counted before anything is added, so the loop below compares a run only with blocks that were
  // kept, not with those this call has just appended.
  const Integer gardes = blocs_.Nombre();
  const auto rencontre = [](Integer a, Integer finA, Integer b, Integer finB) { return a < finB && b < finA; };
  for (const TBlocJournee& b : donnees_.Blocs()) {
    // The data numbers its runs from the day's first place, while the range is in week places.
    // With PremierePlace at 20, a run at 3 of length 2 covers [23, 25).
    const Integer debut = PremierePlace + b.PremierePlace, finBloc = debut + b.Longueur;
    if (!rencontre(debut, finBloc, premiere, fin)) continue;
    // A block kept over these places: the day's blocks and its data no
    // longer agree, so all of them are made again.
    for (Integer i = 1; i <= gardes; ++i) {
      const TBloc* garde = Bloc(i);
      if (rencontre(debut, finBloc, Integer(garde->Place()), Integer(garde->Place() + garde->Duree()))) {
        // The full rebuild empties the list first, so blocks already appended by this loop go too
        // and none is doubled.
        ReconstruireBlocs();
        return;
      }
    }
    auto bloc = std::make_unique<TBlocCours>(grille_, this);
    bloc->ChargerDepuisJournee(this, b.PremierePlace);
    if (bloc->NombreCours() == 0) continue;
    bloc->SetFormesVisibles(visible_);
    AjouterBloc(bloc.release(), blocs_);
  }
  // New blocks were appended at the end, so the list's pointers are sorted in place to restore the
  // order of places. The sort is stable: blocks with the same place keep their relative order.
  void** elements = blocs_.Liste();
  std::stable_sort(elements, elements + blocs_.Nombre(), [](void* a, void* b) {
    return static_cast<TBloc*>(a)->Place() < static_cast<TBloc*>(b)->Place();
  });
}

// Frees the blocks affected, changes the data, then remakes blocks over the freed range. The order
// matters: the blocks tell which places to redo, and the new ones must be read from the updated
// data. A day without a resource ignores the call, and one without a grid only updates its data.
void TJourneeRessourceZoom::ChangerCours(Cardinal cours, bool ajouter) {
  if (donnees_.Ressource() == 0) return;
  if (!grille_) {
    if (ajouter)
      donnees_.AjouterCoursJourneeRessource(cours);
    else
      donnees_.RetirerCoursJourneeRessource(cours);
    return;
  }
  Integer premiere = 0, longueur = 0;
  EnleverBlocsChevauchantCours(cours, blocs_, premiere, longueur);
  // A block still holding the course away from its places (its record
  // already moved) goes too, and its places are made again with the rest.
  bool vide = longueur <= 0;
  Integer fin = premiere + longueur, indice = 0, position = 0;
  // The loop ends because the block found is deleted in each turn. The range grows to cover it:
  // with [20, 22) already freed and a leftover block at 30 lasting 4, it becomes [20, 34) and 14
  // places are redone.
  while (ChercherBlocDuCours(cours, blocs_, indice, position)) {
    const TBloc* b = Bloc(indice);
    // Both ends are read now because SupprimerBloc below takes the block out of the list, after
    // which b must not be used.
    const Integer debut = Integer(b->Place()), finBloc = Integer(b->Place() + b->Duree());
    premiere = vide ? debut : std::min(premiere, debut);
    fin = vide ? finBloc : std::max(fin, finBloc);
    vide = false;
    SupprimerBloc(indice, blocs_);
  }
  if (ajouter)
    donnees_.AjouterCoursJourneeRessource(cours);
  else
    donnees_.RetirerCoursJourneeRessource(cours);
  if (!vide) ReconstruireBlocsSur(premiere, fin - premiere);
}

void TJourneeRessourceZoom::AjouterBlocsCours(Cardinal cours) { ChangerCours(cours, true); }

void TJourneeRessourceZoom::RetirerBlocsCours(Cardinal cours) { ChangerCours(cours, false); }

void TJourneeRessourceZoom::PlacerBlocs() {
  for (Integer i = 1; i <= blocs_.Nombre(); ++i) Bloc(i)->PlacerFormes();
}

// --- the grid -----------------------------------------------------------------------------------

TGrilleZoom::TGrilleZoom(TComponent* owner, TWinControl* parent)
    : TCustomGrilleZoom(owner), verrouRouge_(ImageGrille("VerrouRougePetit")),
      verrouVert_(ImageGrille("VerrouVertPetit")), pointRouge_(ImageGrille("PointRougeEnRelief")) {
  if (parent) SetParent(parent);
  SetBounds(0, 0, 200, 200);
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(30);
  SetEpaisseurTitreLignes(40);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  SetCadrePrioritaire(2);
  SetGrilleBevelWidth(1);
  SetBevelWidth(1);
  SetGrilleColor(clGray);
  // These six days are what the grid keeps when InitialiserGrilleHoraire returns early for want of
  // hour labels.
  CreerJournees(6);
  InitialiserGrilleHoraire(this, DomaineTravailUtilisateur(), PlacesParJourGrille(), NombreJoursGrille());
  EscapeOptions = TEscapeOptions{es_Clavier, es_ClickAilleurs};
  SetCreationBlocManuelle(std::make_unique<TCreationBlocManuelleCours>(*this));
  // The holiday text is drawn after the cells so that they do not cover it. FeriesEnPlanning is
  // read at paint time, so a frame may set it after the grid is made.
  OnPostPaint = [this](TObject*) {
    if (!FenetreCellules()) return;
    if (FeriesEnPlanning)
      DessinerFeriesPlanning(FenetreCellules()->Canvas());
    else
      DessinerFeries(FenetreCellules()->Canvas());
  };
  blocMeilleurePlace_ = std::make_unique<TBlocMeilleurePlace>(this, nullptr);
  blocDeplacement_ = std::make_unique<TBlocDeplacement>(this, nullptr);
  SurEscape = [this](TObject*, TEscapeOption) { TraiterEchappement(); };
  SurGrilleMouseDown = [this](TObject*, TMouseButton, TShiftState shift, Integer, Integer, TCoordonneeGrille cellule) {
    GrilleMouseDown(cellule, shift);
  };
  // Joining comes last, once the grid is fully built. Its frame is still Aucun, so GrillesOuvertes
  // leaves it out until SetPlaceDansCadre is called.
  Registre().push_back(this);
}

TGrilleZoom::~TGrilleZoom() {
  // The grid leaves the registry before anything is freed, so no walker can reach it half
  // destroyed. The two temporary blocks then go before the days, since they may be standing on one
  // of them.
  auto& r = Registre();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  blocDeplacement_.reset();
  blocMeilleurePlace_.reset();
  journees_.clear();
}

void TGrilleZoom::SetPlaceDansCadre(TCadreGrille cadre, Integer rang) {
  cadre_ = cadre;
  rang_ = rang;
}

void TGrilleZoom::SetModeJournees(Byte mode) {
  if (mode == modeJournees_) return;
  // Kept on the grid too, because CreerJournees gives it to the days it makes later.
  modeJournees_ = mode;
  for (auto& j : journees_) j->Mode = mode;
}

// Existing days are destroyed with their resources and blocks, so pointers obtained from Journee
// are dead after this call. Day i starts on day i of the week.
void TGrilleZoom::CreerJournees(Integer nombre) {
  journees_.clear();
  const Integer places = PlacesParJourGrille();
  // In orientation 2 the rows are time and the columns are resource days; otherwise it is the
  // reverse. The time axis divided by the places per day gives the days shown: 50 rows at 10
  // places make 5. With no places the count is 0, which avoids a division by zero.
  const Integer axe = Orientation() == 2 ? RowCount() : ColCount();
  for (Integer i = 0; i < nombre; ++i) {
    auto j = std::make_unique<TJourneeRessourceZoom>(this, modeJournees_, places > 0 ? axe / places : 0, places, i);
    j->Indice = i;
    // When out-of-view days are to be hidden, a new day starts hidden and AppliquerVisibilite
    // shows it once it is in view.
    j->SetVisible(!MasquerHorsVue);
    journees_.push_back(std::move(j));
  }
}

void TGrilleZoom::CompterAxe(Integer nombre) {
  // An unchanged count leaves the days alone, with their resources and blocks; a different one
  // makes them all again, empty.
  if (Integer(journees_.size()) != nombre) CreerJournees(nombre);
}

void TGrilleZoom::NombreColonnesModifie() {
  const Integer places = PlacesParJourGrille();
  // When the columns are the time axis, a new count only resizes the existing days. Otherwise a
  // column is a resource day, and the number of days has to follow.
  if (Orientation() == 1) {
    for (auto& j : journees_) j->SetDimensions(places > 0 ? ColCount() / places : 0, places);
  } else
    CompterAxe(ColCount());
}

void TGrilleZoom::NombreLignesModifie() {
  const Integer places = PlacesParJourGrille();
  if (Orientation() == 2) {
    for (auto& j : journees_) j->SetDimensions(places > 0 ? RowCount() / places : 0, places);
  } else
    CompterAxe(RowCount());
}

void TGrilleZoom::SetGenreJournee(Integer i, Byte genre) { Journee(i)->SetGenre(genre); }

void TGrilleZoom::SetRessourceJournee(Integer i, Cardinal ressource) {
  Journee(i)->SetRessource(ressource);
  ReselectionnerCoursFiche(i, ressource);
}

void TGrilleZoom::SetPremierJourJournee(Integer i, Integer jour) { Journee(i)->SetPremierJour(jour); }

void TGrilleZoom::SetSemainesJournee(Integer i, const TypeDomaineHebdomadaire& semaines) {
  Journee(i)->SetSemaines(semaines);
}

Byte TGrilleZoom::GenreRessource() const { return journees_.empty() ? 0 : journees_.front()->Genre; }

Cardinal TGrilleZoom::Ressource() const { return journees_.empty() ? 0 : journees_.front()->Ressource; }

TypeDomaineHebdomadaire TGrilleZoom::Semaines() const {
  return journees_.empty() ? TypeDomaineHebdomadaire{} : journees_.front()->Semaines;
}

void TGrilleZoom::SetGenreRessource(Byte genre) {
  for (auto& j : journees_) j->SetGenre(genre);
}

void TGrilleZoom::SetRessource(Cardinal ressource) {
  // This reaches the temporary blocks of every open grid, not just this one, and comes before the
  // loop because the last day may show them again.
  EffacerBlocsTemporairesGrilles();
  // Day by day as SetRessourceJournee does: the last day of a zoomed grid
  // selects again the card's lone unplaced course, which then stands at its
  // best place with the move block.
  for (Integer i = 0; i < NombreJournees(); ++i) SetRessourceJournee(i, ressource);
  // The days have just made new blocks, so the selection of the card's courses has to be put on
  // their shapes again.
  if (ressource > 0) MarquerCoursFiche();
}

void TGrilleZoom::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  for (auto& j : journees_) j->SetSemaines(semaines);
}

bool TGrilleZoom::LibelleHoraireDeTitre(Integer indice, TInfosLibelleHoraire& infos) const {
  // A negative index must be refused before the conversion to size_t. When the result is false,
  // infos is left as the caller passed it.
  if (indice < 0 || indice >= Integer(TitresHoraires.size())) return false;
  const TTitreHoraire& t = TitresHoraires[std::size_t(indice)];
  if (!t.AvecLibelle) return false;
  infos.Indice = indice;
  infos.FinDePlace = t.FinDePlace;
  infos.PlaceDuJour = t.PlaceDuJour;
  return true;
}

TInfosCellule TGrilleZoom::InfosCellule(Integer col, Integer row) const {
  TInfosCellule infos;
  // The cell's index along the day axis picks the resource day, and the other one is added to that
  // day's first place: row 3 on a day starting at place 20 is place 23. A cell off the day axis
  // returns with no Journee.
  const Integer jour = Orientation() == 2 ? col : row, autre = Orientation() == 2 ? row : col;
  if (jour < 0 || jour >= NombreJournees()) return infos;
  infos.Journee = Journee(jour);
  infos.Place = autre + infos.Journee->PremierePlace;
  infos.Ressource = infos.Journee->Genre == GenreRessourceEleve ? 0 : infos.Journee->Ressource;
  return infos;
}

bool TGrilleZoom::PlaceDeCellule(Integer col, Integer row, Integer& place) const {
  const TInfosCellule infos = InfosCellule(col, row);
  place = infos.Place;
  // The test on Journee is needed because a cell outside the days comes back with place 0, which
  // would pass as a valid place. The place is written even when the result is false.
  return infos.Journee && place >= 0 && Cardinal(place) < PlacesSemaineGrille();
}

bool TGrilleZoom::AvecCoursDescendants(Cardinal ressource) const {
  const Byte genre = GenreRessourceNumero(ressource);
  if (genre == 2) return !CoursPropresClasses;
  if (genre == 3 || genre == 4) return !CoursPropresParties;
  return false;
}

// --- blocks -------------------------------------------------------------------------------------

void TGrilleZoom::AjouterBlocsCours(Cardinal cours) {
  for (auto& j : journees_) j->AjouterBlocsCours(cours);
}

void TGrilleZoom::RetirerBlocsCours(Cardinal cours) {
  for (auto& j : journees_) j->RetirerBlocsCours(cours);
}

void TGrilleZoom::ReconstruireJournee(Integer i) { Journee(i)->Reconstruire(); }

void TGrilleZoom::ReconstruireBlocs() {
  for (auto& j : journees_) j->Reconstruire();
}

void TGrilleZoom::AfficherBlocsCours(Cardinal cours, bool visible) {
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (j->Bloc(b)->PositionCours(cours) > 0) j->Bloc(b)->SetFormesVisibles(visible);
}

void TGrilleZoom::InvaliderBlocs() {
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (TBlocShape* f = j->Bloc(b)->FormeCourante()) f->Invalidate();
}

void TGrilleZoom::InvaliderJourneesDuCours(Cardinal cours) {
  const TCoursBloc c = LireCoursBloc(cours);
  if (!c.Existe) return;
  for (auto& j : journees_) {
    // Only weeks shared by the day and the course count: weeks 1 to 10 against 8 to 12 leave 8 to
    // 10. With none in common the day needs no repaint.
    const TypeDomaineHebdomadaire communes = j->Semaines * c.Semaines;
    if (communes.EstVide() || !CoursConcerneRessource(cours, j->Ressource, communes)) continue;
    // These rectangles hold cell indices with both ends included, not pixels, hence the -1 on the
    // counts.
    InvaliderZone(Orientation() == 2 ? TRect{j->Indice, 0, j->Indice, RowCount() - 1}
                                     : TRect{0, j->Indice, ColCount() - 1, j->Indice});
  }
}

void TGrilleZoom::MarquerCours(const std::vector<Cardinal>& cours) {
  // The set's courses and their children.
  std::vector<Cardinal> marques = cours;
  // The loop reads the caller's list while adding to the copy, so growing the copy does not
  // disturb it. Children of the children are not looked up.
  for (Cardinal c : cours)
    for (Cardinal f : CoursFilsDe(c)) marques.push_back(f);
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b) {
      TBlocCours* bloc = j->Bloc(b);
      const bool concerne = std::any_of(marques.begin(), marques.end(),
                                        [bloc](Cardinal c) { return bloc->PositionCours(c) > 0; });
      if (concerne)
        if (TBlocShapeCours* f = bloc->FormeCours()) f->SynchroniserSelection();
    }
}

void TGrilleZoom::MarquerCoursFiche() {
  MarquerCours(ServicesBlocsCours.CoursDeLaFiche());
}

void TGrilleZoom::EffacerMarques() {
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (TBlocShapeCours* f = j->Bloc(b)->FormeCours()) f->ViderSelection();
}

void TGrilleZoom::SelectionnerCoursDesBlocs(Cardinal cours, TShiftState shift) {
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b) {
      TBlocCours* bloc = j->Bloc(b);
      // Positions in a block count from 1, and 0 means the course is not in it.
      const Integer p = bloc->PositionCours(cours);
      if (p > 0)
        if (TBlocShapeCours* f = bloc->FormeCours()) f->SelectionnerCours(p, shift);
    }
}

bool TGrilleZoom::CoursSurGrille(Cardinal cours) const {
  for (auto& j : journees_)
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (j->Bloc(b)->PositionCours(cours) > 0) return true;
  return false;
}

// --- drawing ------------------------------------------------------------------------------------

void TGrilleZoom::AvantPeinture() {
  TCustomGrilleZoom::AvantPeinture();
  PreparerNotationGrille(this);
}

void TGrilleZoom::DessinerCellule(TObject* sender, Integer col, Integer row, const TRect& rect) {
  TCustomGrilleZoom::DessinerCellule(sender, col, row, rect);
  auto* fenetre = dynamic_cast<TGrille*>(sender);
  // Any other sender gets only the base class's drawing. So does a cell that stands for no place
  // of the week.
  if (!fenetre) return;
  Integer place = 0;
  if (!PlaceDeCellule(col, row, place)) return;
  DessinerNotationCellule(this, fenetre->Canvas(), col, row, rect);
  DessinerDemiPension(fenetre->Canvas(), place, rect);
  DessinerMidi(fenetre->Canvas(), place, rect);
}

namespace {

// The holiday text's font: bold, the given height, light grey, rotated or not.
struct TPoliceFeries {
  TFont* police;
  TFont ancienne;
  TPoliceFeries(TCanvas* canvas, Integer hauteur, Integer orientation) : police(canvas->Font()) {
    ancienne.Assign(*police);
    police->SetStyle(TFontStyles{fsBold});
    police->SetHeight(hauteur);
    police->SetColor(TColor(0xE1E1E1));
    police->SetOrientation(orientation);
  }
  // The canvas is shared with the rest of the painting, so its former font is put back however the
  // drawing function is left.
  ~TPoliceFeries() { police->Assign(ancienne); }
};

Integer LargeurTexte(TCanvas* canvas, const std::string& texte) {
  TRect r{0, 0, 0, 0};
  // With DT_CALCRECT nothing is drawn: the call only fills r with the size the text would take in
  // the current font.
  canvas->DrawText(texte, r, DT_CALCRECT | DT_CENTER);
  return r.Width();
}

// Writes the text from a point, clipped to a rectangle, with a clear background.
void EcrireDansBloc(TCanvas* canvas, const TRect& bloc, TPoint origine, const std::string& texte) {
  // The saved state confines the clipping to one copy of the text. IntersectClipRect can only
  // shrink the area, so without the restore the next copy, lying elsewhere, would be cut away.
  const Integer etat = canvas->SaveDC();
  canvas->IntersectClipRect(bloc);
  canvas->SetBkOpaque(false);
  canvas->TextOut(origine.X, origine.Y, texte);
  canvas->RestoreDC(etat);
}

}  // namespace

std::vector<TRect> TGrilleZoom::BlocsFeries(TCanvas* canvas) {
  std::vector<TRect> blocs;
  const std::string texte = TraduireCle("SupGrilleFerie");
  // Set only for measuring: the width must be that of the font the text will be drawn with,
  // unrotated.
  TPoliceFeries police(canvas, -16, 0);
  const Integer w = LargeurTexte(canvas, texte);
  for (auto& j : journees_) {
    if (j->NombreJours() < 1 || j->Semaines.EstVide()) continue;
    for (Integer d = 0; d < j->NombreJours(); ++d) {
      // The mark needs the day to be a holiday in all the weeks shown; if one of them is worked,
      // the day stays unmarked.
      if (!FerieToutesSemaines(JourOuvreDeRangGrille(j->Jour + d), j->Semaines)) continue;
      // The day's cells.
      const Integer premiere = d * j->PlacesParJour(), derniere = premiere + j->PlacesParJour() - 1;
      const TRect zone = Orientation() == 2 ? TRect{j->Indice, premiere, j->Indice, derniere}
                                            : TRect{premiere, j->Indice, derniere, j->Indice};
      for (const TRect& b : BlocsFerieJour(RectangleZone(zone), Orientation(), w)) blocs.push_back(b);
    }
  }
  return blocs;
}

void TGrilleZoom::DessinerFeries(TCanvas* canvas) {
  const std::string texte = TraduireCle("SupGrilleFerie");
  const std::vector<TRect> blocs = BlocsFeries(canvas);
  if (blocs.empty()) return;
  TPoliceFeries police(canvas, -16, Orientation() == 2 ? 450 : 0);
  // Width and height are measured with the text level, then the slant is set. Orientation is in
  // tenths of a degree, so 450 is 45 degrees.
  canvas->Font()->SetOrientation(0);
  const Integer w = LargeurTexte(canvas, texte);
  const Integer h = canvas->TextHeight(texte);
  canvas->Font()->SetOrientation(Orientation() == 2 ? 450 : 0);
  for (const TRect& b : blocs) {
    // The level text is centred in its rectangle: a text 60 wide in one of 100 starts 20 from the
    // left. The slanted one needs its own origin, worked out from the width.
    const TPoint o = Orientation() == 2 ? OrigineTexteFerie(b, w)
                                        : TPoint{b.Left + (b.Width() - w) / 2, b.Top + (b.Height() - h) / 2};
    EcrireDansBloc(canvas, b, o, texte);
  }
}

void TGrilleZoom::DessinerFeriesPlanning(TCanvas* canvas) {
  if (!CadrePlanningOuvert || journees_.empty()) return;
  // The first resource day decides for the whole grid: its first day and its weeks are tested, and
  // the text then covers all the cells.
  TJourneeRessourceZoom* j = journees_.front().get();
  if (j->Semaines.EstVide()) return;
  if (!FerieToutesSemaines(JourOuvreDeRangGrille(j->Jour), j->Semaines)) return;
  const std::string texte = TraduireCle("SupGrilleFerie");
  TPoliceFeries police(canvas, -44, 0);
  const Integer w = LargeurTexte(canvas, texte);
  canvas->Font()->SetOrientation(450);
  const TRect zone = RectangleZone({0, 0, ColCount() - 1, RowCount() - 1});
  // The starting point lies 44 above the bottom of the rectangle, the same figure as the font
  // height set above.
  for (const TRect& b : TreillisFeriesPlanning(zone, w).Blocs) EcrireDansBloc(canvas, b, {b.Left, b.Bottom - 44}, texte);
}

void TGrilleZoom::AppliquerVisibilite() {
  if (!MasquerHorsVue) return;
  const TCoordonneeGrille hautGauche = TopLeft();
  const Integer premier = Orientation() == 2 ? hautGauche.X : hautGauche.Y;
  const Integer nombre = Orientation() == 2 ? VisibleCol() : VisibleRow();
  // p counts from 1 while the top-left index counts from 0. With 2 as the first index and 5
  // visible, p from 3 to 7 passes, which is days 2 to 6.
  for (Integer p = 1; p <= NombreJournees(); ++p) Journee(p - 1)->SetVisible(premier < p && p <= premier + nombre);
}

void TGrilleZoom::DeplacerHautGauche(TCoordonneeGrille ancien) {
  TCustomGrilleZoom::DeplacerHautGauche(ancien);
  if (!MasquerHorsVue) return;
  AppliquerVisibilite();
  if (GenreGrille == 2) RestreindreDomaineTraitementAuCours(Ressource());
}

void TGrilleZoom::Resize() {
  TCustomGrilleZoom::Resize();
  // Only the blocks held by the days are placed again below, so the temporary ones are hidden
  // rather than left at their old position.
  CacherBlocsTemporaires();
  for (auto& j : journees_) j->PlacerBlocs();
}

void TGrilleZoom::ApresDisposition() {
  TCustomGrilleZoom::ApresDisposition();
  // Layouts that keep the cell size leave the blocks where they are. The new size is stored before
  // the blocks are placed, so a layout run meanwhile at that size would stop here.
  if (ColWidth() == largeurCellulesBlocs_ && RowHeight() == hauteurCellulesBlocs_) return;
  largeurCellulesBlocs_ = ColWidth();
  hauteurCellulesBlocs_ = RowHeight();
  for (auto& j : journees_) j->PlacerBlocs();
}

// --- titles -------------------------------------------------------------------------------------

void InitialiserGrilleHoraire(TGrilleZoom* grille, const TypeDomaineHebdomadaire& semaines, Integer lignes,
                              Integer colonnes) {
  // Without hour labels the grid is left exactly as it was, counts and titles included.
  if (!grille || !LibellesHorairesExistent()) return;
  grille->SetRowCount(lignes);
  grille->SetColCount(colonnes);
  grille->SetVisibleRow(lignes);
  grille->SetVisibleCol(colonnes);
  grille->SetCellulesParLigne(PlacesParHeureGrille());
  grille->SetOrientation(2);
  grille->SetCell3D(false);
  grille->SetLinesColor(clBlack);
  grille->SetLinesColorCadre(0);
  grille->SetForceLinesColor(true);
  TStringList colonnesTitres;
  for (const std::string& t : TitresColonnesJours(JoursOuvresGrille(), semaines, PremiereDateGrille(),
                                                  CadreZoomOuvert))
    colonnesTitres.Add(t);
  grille->SetTitreColonnes(colonnesTitres);
  TStringList lignesTitres;
  // Kept on the grid in the order of the row titles, so that LibelleHoraireDeTitre can find the
  // label of a title by its row index.
  grille->TitresHoraires = TitresLignesHoraires(lignes, LibelleHoraire);
  for (const TTitreHoraire& t : grille->TitresHoraires) lignesTitres.Add(t.Texte);
  grille->SetTitreLignes(lignesTitres);
  grille->SetTitreLignesTransparent(true);
  grille->SetTitreColonnesTransparent(false);
}

// --- the walkers --------------------------------------------------------------------------------

std::vector<TGrilleZoom*> GrillesOuvertes() {
  // The result is a separate list of pointers taken at the time of the call. A grid made during a
  // walk is not visited, and none may be freed until the walk is over.
  std::vector<TGrilleZoom*> grilles;
  auto ajouter = [&](TCadreGrille cadre, Integer rangMax) {
    std::vector<TGrilleZoom*> duCadre;
    for (TGrilleZoom* g : Registre())
      if (g->Cadre() == cadre && g->RangDansCadre() <= rangMax) duCadre.push_back(g);
    // The registry is in creation order, so the grids are put in rank order here; equal ranks stay
    // in creation order.
    std::stable_sort(duCadre.begin(), duCadre.end(),
                     [](TGrilleZoom* a, TGrilleZoom* b) { return a->RangDansCadre() < b->RangDansCadre(); });
    grilles.insert(grilles.end(), duCadre.begin(), duCadre.end());
  };
  ajouter(TCadreGrille::Zoom, ZoomCadreGrilles + 1);
  ajouter(TCadreGrille::Planning, 1 << 30);
  ajouter(TCadreGrille::PlanningHebdomadaire, 1 << 30);
  return grilles;
}

void ActualiserCoursSurGrillesOuvertes(Cardinal cours, bool ajouter) {
  const TCoursBloc c = LireCoursBloc(cours);
  if (!c.Existe) return;
  // A course of kind 0 is replaced by its children, so without children nothing is updated. Any
  // other course stands for itself.
  const std::vector<Cardinal> touches = c.Genre == 0 ? CoursFilsDe(cours) : std::vector<Cardinal>{cours};
  for (TGrilleZoom* g : GrillesOuvertes()) {
    // Ressource() is that of the first resource day, so a grid whose first day is empty is skipped
    // whole.
    if (g->Ressource() == 0) continue;
    for (Cardinal c : touches) {
      g->AfficherBlocsCours(c, false);
      if (ajouter)
        g->AjouterBlocsCours(c);
      else
        g->RetirerBlocsCours(c);
      g->AfficherBlocsCours(c, true);
    }
  }
}

void EffacerBlocsTemporairesGrilles() {
  for (TGrilleZoom* g : GrillesOuvertes()) g->CacherBlocsTemporaires();
}

void EffacerMarquesGrilles() {
  for (TGrilleZoom* g : GrillesOuvertes()) g->EffacerMarques();
}

void MarquerCoursSurGrilles(const std::vector<Cardinal>& cours) {
  for (TGrilleZoom* g : GrillesOuvertes()) g->MarquerCours(cours);
}

void ReconstruireBlocsGrilles() {
  for (TGrilleZoom* g : GrillesOuvertes())
    if (g->Cadre() != TCadreGrille::PlanningHebdomadaire) g->ReconstruireBlocs();
  // The unavailabilities display draws its own grid from the same data.
  if (CleAffichageCourant() == "GRILLEINDISPO") RafraichirAffichageCourant(false, false, false, 1);
}

void ActualiserGrillesRecherche() {
  // This walks the registry itself because GrillesOuvertes leaves out the grids of the search
  // windows.
  for (TGrilleZoom* g : Registre())
    if (g->Cadre() == TCadreGrille::Recherche)
      InitialiserGrilleHoraire(g, DomaineTravailUtilisateur(), PlacesParJourGrille(), NombreJoursGrille());
}

void RafraichirGrilles() {
  for (TGrilleZoom* g : GrillesOuvertes()) g->Rafraichir();
}

void InstallerGrillesZoom() {
  ServicesCours.ActualiserCoursSurGrilles = ActualiserCoursSurGrillesOuvertes;
  // The blocks of the courses on the course card are highlighted and kept.
  CoursRetenuHook = CoursRetenu;
  InstallerCadreZoom();
  InstallerNotationEtCreation();
  InstallerListesControles();
}

bool SelectionDepuisGrilleZoom() { return SelectionDepuisGrille; }

bool GrilleZoomOuverte() {
  for (TGrilleZoom* g : GrillesOuvertes())
    if (g->Cadre() == TCadreGrille::Zoom) return true;
  return false;
}

std::vector<Cardinal> CoursDesBlocsGrillesZoom() {
  std::vector<Cardinal> cours;
  for (TGrilleZoom* g : GrillesOuvertes()) {
    if (g->Cadre() != TCadreGrille::Zoom) continue;
    for (Integer i = 0; i < g->NombreJournees(); ++i) {
      const TJourneeRessourceZoom* j = g->Journee(i);
      for (Integer b = 1; b <= j->NombreBlocs(); ++b) {
        const TypeTableIndices& liste = j->Bloc(b)->ListeCours();
        cours.insert(cours.end(), liste.Elements, liste.Elements + liste.NombreElements);
      }
    }
  }
  // Sorting has to come first, as unique only drops equal neighbours: 5, 3, 5 becomes 3, 5, 5 and
  // then 3, 5.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

void CacherBlocsTemporairesCadreZoom() {
  for (TGrilleZoom* g : GrillesOuvertes())
    if (g->Cadre() == TCadreGrille::Zoom) g->CacherBlocsTemporaires();
}
