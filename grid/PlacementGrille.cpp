// The road of a course on a timetable grid: selected by a click, shown at
// its best place with the move block by a second click, checked, confirmed
// and placed when the move block is dropped; Escape or a click elsewhere
// ends it. Also the duration change from the move block and the
// place-and-arrange command.
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/GrilleZoom.h"
#include "platform/SysUtils.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/RefusPlacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The grid's message boxes: an OK button alone, kind 3 (information) for a
// refusal caused by the data, kind 0 (alert) for one caused by the period.
void Message(const std::string& texte, const std::string& cleTitre, bool alerte) {
  // An empty title key is handed on as an empty title, without going through TraduireCle; the
  // callers that have no title of their own rely on this.
  AfficherMessage(true, texte, cleTitre.empty() ? std::string() : TraduireCle(cleTitre),
                  alerte ? GMS_Alerte : GMS_Information, BMS_Ok);
}

bool Contient(const std::vector<Cardinal>& v, Cardinal c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// The course a grid's move block carries, else the card's first.
Cardinal CoursDuDeplacement(const TGrilleZoom* g) {
  // The block wins over the card as soon as it carries a course, whether or not it is visible.
  // Cours() counts from 1. The result is 0 when neither the block nor the card has a course, and
  // callers then read a course that does not exist.
  if (TBlocDeplacement* b = g->BlocDeplacement(); b && b->NombreCours() > 0) return b->Cours(1);
  const std::vector<Cardinal> fiche = CoursDeFiche();
  return fiche.empty() ? 0 : fiche.front();
}

std::vector<TGrilleZoom*> AutresGrillesZoom(const TGrilleZoom* g) {
  std::vector<TGrilleZoom*> autres;
  // Blocks are mirrored only between grids of the Zoom frame. For a planning grid the list is
  // empty, so the propagation loops below do nothing.
  if (g->Cadre() != TCadreGrille::Zoom) return autres;
  for (TGrilleZoom* a : GrillesOuvertes())
    if (a != g && a->Cadre() == TCadreGrille::Zoom) autres.push_back(a);
  return autres;
}

bool ConcerneGrille(Cardinal cours, const TGrilleZoom* g, const TypeDomaineHebdomadaire& semaines) {
  return CoursConcerneJournee(cours, g->GenreRessource(), g->Ressource(), semaines);
}

// Copies a block onto the resource day of the same index of another grid.
void CopierBloc(TBloc& source, TBloc& copie, TGrilleZoom& autre) {
  // Emptied first, so the copy carries at most the source's first course and none left from an
  // earlier copy.
  copie.ViderCours();
  TOWKJourneeRessource* j = source.JourneeCourante();
  // The day is matched by index, not by date or resource. A source on day index 5 gives a null day
  // on a grid that has 5 days (indices 0 to 4).
  copie.SetJourneeCourante(j && j->Indice < autre.NombreJournees() ? autre.Journee(j->Indice) : nullptr);
  if (source.NombreCours() > 0) copie.AjouterCours(source.Cours(1));
  copie.SetPlace(source.Place());
  copie.SetDuree(source.Duree());
  copie.SetAspect(source.Aspect());
  copie.AmenerAuPremierPlan();
}

}  // namespace

// --- the temporary blocks -----------------------------------------------------------------------

void TGrilleZoom::CacherBlocsTemporaires() {
  // Either block may not have been created yet, hence the null test. The courses the blocks carry
  // are not emptied here, only the shapes and the current day.
  for (TBloc* b : {static_cast<TBloc*>(blocMeilleurePlace_.get()), static_cast<TBloc*>(blocDeplacement_.get())}) {
    if (!b) continue;
    b->SetFormesVisibles(false);
    b->SetJourneeCourante(nullptr);
  }
}

void TGrilleZoom::AmenerBlocsTemporairesAuPremierPlan() {
  // The move block is raised last so that it ends above the best-place block when both cover the
  // same cells.
  if (blocMeilleurePlace_ && blocMeilleurePlace_->FormeVisible()) blocMeilleurePlace_->AmenerAuPremierPlan();
  if (blocDeplacement_ && blocDeplacement_->FormeVisible()) blocDeplacement_->AmenerAuPremierPlan();
}

void TGrilleZoom::PropagerBlocDeplacement() {
  if (!blocDeplacement_) return;
  for (TGrilleZoom* autre : AutresGrillesZoom(this)) {
    TBlocDeplacement* b = autre->BlocDeplacement();
    // A null current day marks a grid that the course does not concern: SelectionnerBloc clears it
    // there. Such a grid is skipped here, otherwise the block would be copied onto it.
    if (!b || !b->JourneeCourante()) continue;
    CopierBloc(*blocDeplacement_, *b, *autre);
    // The drop target and target duration belong to the move block alone, so the general
    // CopierBloc does not carry them and they are copied here.
    b->Cible = blocDeplacement_->Cible;
    b->DureeCible = blocDeplacement_->DureeCible;
  }
}

void TGrilleZoom::PropagerBlocMeilleurePlace() {
  if (!blocMeilleurePlace_) return;
  for (TGrilleZoom* autre : AutresGrillesZoom(this)) {
    TBlocMeilleurePlace* b = autre->BlocMeilleurePlace();
    if (b && b->JourneeCourante()) CopierBloc(*blocMeilleurePlace_, *b, *autre);
  }
}

TJourneeRessourceZoom* TGrilleZoom::JourneeDuCours(Cardinal cours) const {
  // Only a grid with neither rows nor columns gives up here; a grid with just one of the two at
  // zero goes on.
  if (RowCount() == 0 && ColCount() == 0) return nullptr;
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  TJourneeRessourceZoom* journee = nullptr;
  if (CadreZoomOuvert) {
    const Integer parJour = PlacesParJourGrille();
    // The day number is the whole part of place over places per day: with 20 places per day, place
    // 47 gives day 2. A best place outside the week, or a grid with no places per day, falls back
    // to day 0.
    const Integer numero = c.MeilleurePlace < PlacesSemaineGrille() && parJour > 0 ? Integer(c.MeilleurePlace) / parJour : 0;
    // A displayed day can span several day numbers, from Jour up to but not including Jour +
    // NombreJours, and at least one. If no span holds the number, the first day is used.
    for (Integer i = 0; i < NombreJournees(); ++i)
      if (Journee(i)->Jour <= numero && numero < Journee(i)->Jour + std::max<Integer>(1, Journee(i)->NombreJours()))
        return Journee(i);
    return NombreJournees() > 0 ? Journee(0) : nullptr;
  }
  // The loop stops at the first resource row the course concerns within the user's working weeks;
  // the result stays null when there is none.
  if (CadrePlanningOuvert)
    for (Integer i = 0; i < NombreJournees() && !journee; ++i)
      if (CoursConcerneJournee(cours, Journee(i)->Genre, Journee(i)->Ressource, DomaineTravailUtilisateur()))
        journee = Journee(i);
  // Tested after the planning case and returning at once, so a row found by weeks here takes
  // precedence over one found above.
  if (CadrePlanningHebdomadaireOuvert)
    for (Integer i = 0; i < NombreJournees(); ++i)
      if (!(Journee(i)->Semaines * c.Semaines).EstVide()) return Journee(i);
  return journee;
}

std::vector<TJourneeRessourceZoom*> TGrilleZoom::JourneesDuDeplacement(Cardinal cours, Cardinal place,
                                                                       bool avecPlace) const {
  std::vector<TJourneeRessourceZoom*> journees;
  // Without permission on the move block there are no days to offer, whatever the frame.
  if (!blocDeplacement_ || !blocDeplacement_->Autorise) return journees;
  if (Cadre() == TCadreGrille::PlanningHebdomadaire) {
    // Without a place, weeks 1 to 52 are taken, so each row with at least one of those weeks
    // qualifies. With a place, only rows sharing a week with the placement test's result are kept.
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
    if (avecPlace) {
      const TCoursDeplacement c = LireCoursDeplacement(cours);
      const TResultatTestPlacement t = ServicesDeplacement.TesterPlacement(
          cours, place, c.Duree, DomaineTraitement(), SemainesModifiables(), false);
      semaines = t.Semaines;
    }
    for (Integer i = 0; i < NombreJournees(); ++i)
      if (!(Journee(i)->Semaines * semaines).EstVide()) journees.push_back(Journee(i));
  } else if (Cadre() == TCadreGrille::Planning) {
    for (Integer i = 0; i < NombreJournees(); ++i)
      if (CoursConcerneJournee(cours, Journee(i)->Genre, Journee(i)->Ressource, SemainesModifiables()))
        journees.push_back(Journee(i));
  }
  // For a grid of the Zoom frame neither branch runs and the list is empty.
  return journees;
}

void TGrilleZoom::ReselectionnerCoursFiche(Integer journee, Cardinal ressource) {
  // Acts only on the grid's last day: with 5 days, indices 0 to 3 return at once and index 4 goes
  // on. The course is thus reselected once and not once per day.
  if (Cadre() != TCadreGrille::Zoom || journee != NombreJoursGrille() - 1 || journee >= NombreJournees()) return;
  // The days' kinds are resource kinds here (a teacher's is 0): a day
  // showing nothing is told by its resource alone.
  const std::vector<Cardinal> fiche = CoursDeFiche();
  if (fiche.size() != 1 || ressource == 0 || TypeListeCourante == TypeListeMatieres) return;
  const Cardinal cours = fiche.front();
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  // Kind 0 passes in any state; other kinds pass only in state 0 or 3.
  if (!(c.Genre == 0 || c.Etat == 0 || c.Etat == 3)) return;
  if (!CoursConcerneJournee(cours, Journee(journee)->Genre, ressource, TypeDomaineHebdomadaire::Intervalle(1, 52)))
    return;
  // The course is already the card's only one, and neither a block nor a key is passed.
  // SelectionnerBloc therefore treats this as a second click and shows the temporary blocks again
  // if the course can be changed.
  SelectionnerBloc(nullptr, cours, false, TShiftState{});
}

void TGrilleZoom::RendreVisible(TBlocShape* forme) {
  // A cell size of zero means there is no cell to convert the pixel position into.
  if (!forme || ColWidth() == 0 || RowHeight() == 0) return;
  TBloc* bloc = forme->Bloc();
  // A course in state 4 never makes the grid scroll.
  if (bloc && bloc->NombreCours() > 0 && LireCoursDeplacement(bloc->Cours(1)).Etat == 4) return;
  const TCoordonneeGrille c = CelluleDePixel({forme->Left(), forme->Top()});
  const Integer duree = bloc ? std::max<Integer>(1, Integer(bloc->Duree())) : 1;
  // The zone includes both ends, hence the minus 1. A block of duration 2 at cell (3, 4) covers
  // rows 4 to 5 in orientation 2, and columns 3 to 4 otherwise. The duration is raised to at least
  // 1 so that the zone is never reversed.
  RendreZoneVisible(Orientation() == 2 ? TRect{c.X, c.Y, c.X, c.Y + duree - 1} : TRect{c.X, c.Y, c.X + duree - 1, c.Y});
}

// --- selecting ----------------------------------------------------------------------------------

bool TGrilleZoom::AccepterCours(Cardinal cours, TShiftState shift) const {
  // The restrictions below apply to grids of kind 2; other kinds accept any course.
  if (GenreGrille != 2) return true;
  const std::vector<Cardinal> fiche = CoursDeFiche();
  const Cardinal pere = CoursPereDe(cours);
  // The card's single course stays clickable, also through one of its children, since the card may
  // hold the parent while the grid shows the child.
  if ((Contient(fiche, cours) || (pere != 0 && Contient(fiche, pere))) && fiche.size() == 1) return true;
  // With something else on the card, a course is accepted only when Shift is held and the
  // treatment weeks are empty. Failing either condition refuses it.
  if (!fiche.empty() && (!DomaineTraitement().EstVide() || !shift.Contains(ssShift))) return false;
  return true;
}

bool TGrilleZoom::AccepterBloc(TBlocShape* forme, Integer x, Integer y, TShiftState shift) const {
  if (GenreGrille != 2) return true;
  auto* f = dynamic_cast<TBlocShapeCours*>(forme);
  Cardinal cours = 0;
  // The shape must be a course shape and the point must fall on one of its courses; that course,
  // not the shape's first, is the one checked.
  if (!f || !f->CoursSousPoint(x, y, cours)) return false;
  return AccepterCours(cours, shift);
}

void TGrilleZoom::SelectionnerBloc(TBlocCours* bloc, Cardinal cours, bool depuisClic, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl), alt = shift.Contains(ssAlt), maj = shift.Contains(ssShift);
  // Cleared before the key test, so even an ignored key combination removes the last search
  // results.
  ServicesDeplacement.ViderResultatsRecherche();
  if ((ctrl && alt) || (alt && maj)) return;
  // Read before the temporary blocks are erased, because it depends on the block's replacement
  // state. It is needed further down, when the marks are updated.
  const Cardinal coursRemplacement =
      blocDeplacement_ && blocDeplacement_->RemplacementEnCours() ? CoursDuDeplacement(this) : 0;
  if (ctrl && !AccepterCours(cours, shift)) return;
  EffacerBlocsTemporairesGrilles();
  TOWKJourneeRessource* journeeBloc = bloc ? bloc->JourneeCourante() : nullptr;
  const TypeDomaineHebdomadaire semainesBloc = journeeBloc ? journeeBloc->Semaines : TypeDomaineHebdomadaire{};
  TypeDomaineHebdomadaire semainesAction;
  // The weeks passed on to the card: with Shift on a grid of kind 2, the course's modifiable
  // weeks; without Shift, those of the clicked block's day. In the remaining cases the set stays
  // empty.
  if (GenreGrille == 2 && maj)
    semainesAction = LireCoursDeplacement(cours).Semaines * SemainesModifiables();
  else if (!maj && bloc)
    semainesAction = semainesBloc;

  const std::vector<Cardinal> avant = CoursDeFiche();
  if (ctrl) {
    const Cardinal pere = CoursPereDe(cours);
    const bool surFiche = Contient(avant, cours) || (pere != 0 && Contient(avant, pere));
    // Ctrl toggles. A course on the card, itself or through its parent, is removed. On a grid of
    // kind 2 this also needs the treatment weeks to meet the block's; otherwise the course is
    // loaded with the new weeks.
    if (surFiche && (GenreGrille != 2 || !(DomaineTraitement() * semainesBloc).EstVide())) {
      // The entry removed is the one the card really holds: the parent when the child itself is
      // not listed.
      RetirerCoursFiche(Contient(avant, cours) ? cours : pere, semainesBloc);
    } else {
      ChargerCoursFiche(cours, semainesAction);
      // Loading may leave the card with a different record from the one clicked. The code below
      // must work on the card's course, which is why its data is read only after this point.
      if (CoursDeFiche().size() == 1) cours = CoursDeFiche().front();
    }
    MarquerCoursSurGrilles(CoursDeFiche());
    TEnsembleNumeros selection;
    TableIndInitialiser(selection);
    for (Cardinal c : CoursDeFiche()) TableIndInsererTrie(c, selection);
    ServicesHotesAffichage.SelectionnerCours(selection, false, DomaineTraitement());
    ServicesDeplacement.RafraichirListeCourante();
  }

  const TCoursDeplacement c = LireCoursDeplacement(cours);
  bool accord = true;
  // A click on a block agrees when no treatment weeks are set or when they share a week with the
  // block's day. Without a block the treatment weeks are emptied and the agreement stands.
  if (bloc)
    accord = DomaineTraitement().EstVide() || !(DomaineTraitement() * semainesBloc).EstVide();
  else
    ViderDomaineTraitement();

  const std::vector<Cardinal> fiche = CoursDeFiche();
  auto selectionListe = [] {
    TEnsembleNumeros selection;
    TableIndInitialiser(selection);
    for (Cardinal f : CoursDeFiche()) TableIndInsererTrie(f, selection);
    ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire{});
  };
  // This is the second click: the course is already the card's only one. Shift excludes it, and
  // Ctrl lets it through only for kind 0. A click that does not qualify loads the card instead,
  // unless Ctrl was held.
  if ((!ctrl || c.Genre == 0) && !maj && fiche.size() == 1 && fiche.front() == cours && accord) {
    if (alt) {
      if (CadreZoomOuvert && !EtatDeplacement.RechercheEnCours) {
        // The flag stops a second search from starting while this one runs; GrilleMouseDown tests
        // the same flag.
        EtatDeplacement.RechercheEnCours = true;
        ServicesDeplacement.RechercherPermutations(cours);
        EtatDeplacement.RechercheEnCours = false;
        selectionListe();
        MarquerCours(CoursDeFiche());
        ServicesDeplacement.RafraichirListeCourante();
      }
    } else {
      const TypeDomaineHebdomadaire propres = SemainesModifiablesPropres();
      const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
      // A placed course is judged on its own weeks, an unplaced one on its potential weeks. At
      // least one must be unlocked and among the modifiable ones: weeks {3, 4} with 3 locked and
      // {4, 5} modifiable leave {4}, so the course passes.
      const bool modifiable = !(((c.EstPlace() ? c.Semaines : c.Potentielles) - verrouillees) * propres).EstVide();
      // The value 2 is bit 1, the bit for state 1. When it is set, a course in state 1 gets no
      // evaluation and no blocks.
      const bool evaluable = !(c.Etat == 1 && (VerrouillageSoupleMono() & 2));
      if (modifiable && evaluable) {
        // Removes the course's weeks that may not be changed, and keeps weeks it does not use.
        // With modifiable weeks 1 to 10, course weeks {3, 4, 5} and own modifiable weeks {4, 5},
        // only week 3 is taken out.
        EvaluerPlacesCoursGrille(cours, SemainesModifiables() - (c.Semaines - propres));
        if (!(c.Genre == 0 && EtatDeplacement.EvaluationPeres)) {
          // The places must have been evaluated just before, since the blocks are shown from the
          // course's best place. The best-place block comes first and the move block after it.
          blocMeilleurePlace_->AfficherMeilleurePlace(cours);
          for (TGrilleZoom* autre : AutresGrillesZoom(this)) {
            if (ConcerneGrille(cours, autre, SemainesModifiables()))
              autre->BlocMeilleurePlace()->AfficherMeilleurePlace(cours);
            else
              autre->BlocMeilleurePlace()->SetFormesVisibles(false);
          }
          blocDeplacement_->AfficherPourCours(bloc, cours);
          for (TGrilleZoom* autre : AutresGrillesZoom(this)) {
            TBlocDeplacement* b = autre->BlocDeplacement();
            if (ConcerneGrille(cours, autre, SemainesModifiables())) {
              // The other grids copy this grid's block after it has been set, so this must follow
              // AfficherPourCours. PlacerFormes then lays the shapes out with the other grid's own
              // geometry before they are shown.
              CopierBloc(*blocDeplacement_, *b, *autre);
              b->PlacerFormes();
              b->SetFormesVisibles(true);
            } else {
              b->SetFormesVisibles(false);
              // The cleared day is what keeps PropagerBlocDeplacement away from this grid while
              // the block is moved.
              b->SetJourneeCourante(nullptr);
            }
          }
          if (depuisClic)
            RendreVisible(!c.EstPlace() && bloc ? bloc->FormeCourante() : blocDeplacement_->FormeCourante());
          // The mask holds one bit per state: a mask of 32 has bit 5 set, so a course in state 5
          // counts as locked and one in state 1 does not. Only states 1 and 5 are looked up.
          const bool verrouille = (c.Etat == 1 || c.Etat == 5) && ((VerrouillageSoupleMono() >> c.Etat) & 1);
          blocDeplacement_->CalculerRedimensionnement(verrouille);
        }
      }
    }
  } else if (!ctrl) {
    if (CadreZoomOuvert) {
      // In the zoomed view only a grid of the Zoom frame resets the card. The other views also
      // drop the treatment weeks.
      if (Cadre() == TCadreGrille::Zoom) ReinitialiserFiche(DomaineTravailUtilisateur());
    } else {
      ViderDomaineTraitement();
      ReinitialiserFiche(DomaineTravailUtilisateur());
    }
    ChargerCoursFiche(cours, semainesAction);
    // Joins the courses of the card before the click, the one being replaced and the new one. The
    // card has already been reloaded here, so the earlier content must come from the copy taken
    // above.
    std::vector<Cardinal> marques = avant;
    if (coursRemplacement != 0) marques.push_back(coursRemplacement);
    marques.push_back(cours);
    MarquerCoursSurGrilles(marques);
    selectionListe();
    ServicesDeplacement.RafraichirListeCourante();
    if (bloc) RendreVisible(bloc->FormeCourante());
  }
  ServicesDeplacement.SuivreFicheDansListes(CoursPropresParties, CoursPropresClasses, CoursPropresGroupes);
  ServicesDeplacement.ActualiserBoutonNonPlaces();
  if (CoursDeFiche().size() == 1) SelectionnerCalendrierFicheCours();
}

bool TGrilleZoom::MontrerCours(TBlocCours* bloc, Cardinal cours, bool rendreVisible) {
  ServicesDeplacement.ViderResultatsRecherche();
  EffacerBlocsTemporairesGrilles();
  // The earlier blocks are gone even when this fails, so a caller that gets false finds the
  // temporary blocks erased.
  if (cours == 0 || !LireCoursDeplacement(cours).Existe) return false;
  blocMeilleurePlace_->AfficherMeilleurePlace(cours);
  // Unlike SelectionnerBloc, this shows the blocks without changing the card or testing which
  // weeks can be modified.
  if (!blocDeplacement_->AfficherPourCours(bloc, cours)) return false;
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  const bool verrouille = (c.Etat == 1 || c.Etat == 5) && ((VerrouillageSoupleMono() >> c.Etat) & 1);
  blocDeplacement_->CalculerRedimensionnement(verrouille);
  if (rendreVisible) RendreVisible(blocDeplacement_->FormeCourante());
  return true;
}

void TGrilleZoom::TraiterEchappement() {
  // GrilleMouseDown sets the flag after starting a search, so the next Escape is swallowed once
  // instead of ending the selection.
  if (!EchapIgnore) {
    ServicesDeplacement.ViderResultatsRecherche();
    EffacerBlocsTemporairesGrilles();
    EffacerMarquesGrilles();
    ReinitialiserFiche(DomaineTravailUtilisateur());
    TEnsembleNumeros vide;
    TableIndInitialiser(vide);
    ServicesHotesAffichage.SelectionnerCours(vide, false, TypeDomaineHebdomadaire{});
    ServicesDeplacement.RafraichirListeCourante();
    ServicesHotesAffichage.OuvrirFicheCours(0, 0);
    RafraichirGrilles();
  }
  // The flag is lowered on the open grids too, so one Escape uses it up for them together. Its own
  // is lowered separately and does not depend on this grid being in the list.
  for (TGrilleZoom* g : GrillesOuvertes()) g->EchapIgnore = false;
  EchapIgnore = false;
}

void TGrilleZoom::GrilleMouseDown(TCoordonneeGrille cellule, TShiftState shift) {
  // Set before the tests, so a plain press is recorded as well as one that starts a search.
  EtatDeplacement.GrillePressee = true;
  if (!CadreZoomOuvert || !shift.Contains(ssAlt) || EtatDeplacement.RechercheEnCours) return;
  EffacerBlocsTemporairesGrilles();
  EtatDeplacement.RechercheEnCours = true;
  ServicesDeplacement.RechercherCoursPourPlace(this, cellule.X, cellule.Y);
  EtatDeplacement.RechercheEnCours = false;
  EchapIgnore = true;
}

// --- dropping -----------------------------------------------------------------------------------

bool TGrilleZoom::DeposerCours(Cardinal place) {
  // Starts as the weeks that may be modified; ConfirmerPlacement replaces them with those the test
  // returned, and the placement uses that result.
  TypeDomaineHebdomadaire semaines = SemainesModifiablesPropres();
  bool force = false, pose = false;
  const TActionDepot action =
      place < PlacesSemaineGrille() && LireCoursDeplacement(CoursDuDeplacement(this)).EstPlace() ? AD_Deplacement
                                                                                               : AD_Placement;
  if (ConfirmerPlacement(place, action, force, semaines)) pose = EffectuerPlacement(place, semaines, force);
  // From here on the steps also run after a refusal, so the course sheet and the SurPlacement
  // listener are served in both cases. Only the return value tells whether the course was placed.
  ServicesHotesAffichage.OuvrirFicheCours(CoursDuDeplacement(this), 1);
  if (SurPlacement) SurPlacement(this);
  return pose;
}

bool TGrilleZoom::ConfirmerPlacement(Cardinal place, TActionDepot action, bool& force,
                                     TypeDomaineHebdomadaire& semaines) {
  force = false;
  const Cardinal cours = CoursDuDeplacement(this);
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  // The end may touch the week's end but not pass it: in a week of 200 places a course of duration
  // 4 fits at 196 and is refused at 197.
  if (!c.Existe || place + c.Duree > PlacesSemaineGrille()) return false;
  const TResultatTestPlacement t = TesterDepot(cours, place, c.Duree, semaines);
  // The caller's weeks are overwritten even if the placement is then refused, so they are
  // meaningful only when the function returns true.
  semaines = t.Semaines;
  if (t.Code != CP_Possible) {
    const TMessageRefus m = MessageRefusDepot(Byte(t.Code));
    Message(m.Texte, m.CleTitre, m.Alerte);
    return false;
  }
  const TSemainesDePlace etat = ServicesDeplacement.SemainesDePlace(place, semaines);
  // One unfavourable kind of week is enough to require forcing. The question built below gets the
  // same state, so the user's yes covers it.
  force = etat.Tolerees || etat.Feriees || etat.Bloquantes;
  const TQuestionDepot question = QuestionDepot(action, c, place, t, etat);
  bool coche = false;
  const bool oui = DemanderConfirmationGrille(question.Texte, TraduireCle("SupGrillReinitialiserCoursDeplaces"),
                                              question.Partiel, coche);
  // The tick box matters only for a partial question that was accepted; otherwise the reset
  // request is left as it was.
  if (oui && question.Partiel) DemanderReinitialisationDeplaces(coche);
  return oui;
}

bool TGrilleZoom::EffectuerPlacement(Cardinal place, const TypeDomaineHebdomadaire& semaines, bool force) {
  EffacerBlocsTemporairesGrilles();
  const Cardinal cours = CoursDuDeplacement(this);
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  if (!c.Existe) return false;
  // A refused placement leaves the session, the card and the lists as they were.
  Cardinal coursPose = cours;
  if (!PoserCours(place, c.Duree, semaines, force, &coursPose)) return false;
  // A split leaves the placed weeks to another record: the card follows it.
  std::vector<Cardinal> fiche = CoursDeFiche();
  // With a card of {12, 15} and weeks of 12 split off to record 31, the card becomes {31, 15}.
  // Without a split both numbers are equal and nothing changes. The copy is needed because the
  // card is emptied next.
  std::replace(fiche.begin(), fiche.end(), cours, coursPose);
  if (fiche.empty()) fiche.push_back(coursPose);
  ReinitialiserFiche(DomaineTravailUtilisateur());
  for (Cardinal f : fiche) ChargerCoursFiche(f, TypeDomaineHebdomadaire{});
  TEnsembleNumeros selection;
  TableIndInitialiser(selection);
  for (Cardinal f : CoursDeFiche()) TableIndInsererTrie(f, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire{});
  MarquerCours(CoursDeFiche());
  RafraichirAffichageCourant(true, true, false, 1);
  ServicesDeplacement.RafraichirListeCourante();
  // The unplaced-courses button of the zoomed frame may have one course less.
  ServicesDeplacement.ActualiserBoutonNonPlaces();
  return true;
}

bool TGrilleZoom::PoserCours(Cardinal place, Cardinal, const TypeDomaineHebdomadaire& semaines, bool force,
                             Cardinal* coursPlace) {
  const Cardinal cours = CoursDuDeplacement(this);
  // Preset to the course itself, so that the caller still gets a valid number if the placement
  // reports no other record. The unnamed duration parameter is not used.
  Cardinal coursPose = cours;
  if (!PlacerCoursManuellement(cours, place, EtatPlacementManuel(), semaines, force, &coursPose)) return false;
  if (coursPlace) *coursPlace = coursPose;
  // The evaluation follows the record that now holds the placed weeks, and so must come after the
  // placement.
  EvaluerPlacesCoursGrille(coursPose, SemainesModifiablesPropres());
  return true;
}

void TGrilleZoom::ChangerDureeCours(bool debutDeplace) {
  const std::vector<Cardinal> fiche = CoursDeFiche();
  const Cardinal cours = CoursDuDeplacement(this);
  auto fin = [] {
    EffacerBlocsTemporairesGrilles();
    ServicesDeplacement.RemplirListesFicheCours();
  };
  // Refused only when the card's courses are all protected; a card with some unprotected ones goes
  // on.
  if (!fiche.empty() && CoursProtegesFiche() == Integer(fiche.size())) {
    Message(TraduireCle("SupGrillLAccesProtegeAuCours"), "", false);
    fin();
    return;
  }
  // The same right and working mode the data operation checks.
  if (!ModificationCoursPermise()) {
    Message(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"), "", false);
    fin();
    return;
  }
  std::string texte;
  // The lock warning is put before the question only for a single course in state 1.
  if (fiche.size() == 1 && LireCoursDeplacement(fiche.front()).Etat == 1)
    texte = TraduireCle("SupConstAttention,_ce_cours_est_verrouillé_!9") + "\r\n";
  texte += TraduireCle("SupGrillNouvelleDureeCours");
  bool coche = false;
  if (DemanderConfirmationGrille(texte, std::string(), false, coche)) {
    EffacerBlocsTemporairesGrilles();
    // The duration comes from the move block after it was hidden, so erasing the blocks must leave
    // DureeCible intact. It is read before the courses change.
    const Cardinal duree = blocDeplacement_->DureeCible;
    ActualiserCoursSurGrillesOuvertes(cours, false);
    EtatDeplacement.ChangementEnCours = true;
    bool fait = false;
    // The call stands to the left of the || on purpose: the other way round, the first success
    // would skip the remaining courses. An empty card falls back to the course of the block.
    for (Cardinal f : fiche.empty() ? std::vector<Cardinal>{cours} : fiche)
      fait = ModifierDureeCoursGrille(f, duree, debutDeplace, SemainesModifiablesPropres()) || fait;
    EtatDeplacement.ChangementEnCours = false;
    Cardinal change = cours;
    // The change may have made the original record disappear; the card's first course then takes
    // over. This must be read before the card is reset below.
    if (fait && !LireCoursDeplacement(cours).Existe && !CoursDeFiche().empty()) change = CoursDeFiche().front();
    EvaluerPlacesCoursGrille(change, SemainesModifiablesPropres());
    blocMeilleurePlace_->AfficherMeilleurePlace(change);
    ReinitialiserFiche(DomaineTravailUtilisateur());
    ChargerCoursFiche(change, TypeDomaineHebdomadaire{});
    ActualiserCoursSurGrillesOuvertes(change, true);
    const TCoursDeplacement c = LireCoursDeplacement(change);
    std::vector<Cardinal> selection;
    if (c.Genre != 0) {
      selection.push_back(change);
    } else {
      // A course of kind 0 is represented by its children, and only those present on a grid are
      // selected. The first of them is then clicked in effect, which loads it on the card.
      for (Cardinal f : CoursFilsDe(change))
        if (CoursSurGrille(f)) selection.push_back(f);
      if (!selection.empty()) SelectionnerBloc(nullptr, selection.front(), false, TShiftState{});
    }
    TEnsembleNumeros liste;
    TableIndInitialiser(liste);
    for (Cardinal s : selection) TableIndInsererTrie(s, liste);
    ServicesHotesAffichage.SelectionnerCours(liste, false, TypeDomaineHebdomadaire{});
    MarquerCours(CoursDeFiche());
    RafraichirAffichageCourant(true, true, false, 1);
  }
  fin();
}

// --- module routines ----------------------------------------------------------------------------

bool CoursDeplacable(TGrilleZoom* grille) {
  if (!grille) return false;
  const Cardinal cours = CoursDuDeplacement(grille);
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  // A course already sitting at its best place has nowhere better to go. An unplaced one passes
  // this test.
  if (c.Existe && c.EstPlace() && c.Place == c.MeilleurePlace) return false;
  TBlocDeplacement* b = grille->BlocDeplacement();
  return !(b && (b->RemplacementEnCours() || b->Remplacement()));
}

void PreparerRemplacementRessource(TGrilleZoom* grille, Cardinal ressource, Cardinal cours) {
  // The conditions that fail return silently; only a Planning grid outside consultation, with the
  // teacher or room list current, can start a replacement.
  if (!grille || grille->Cadre() != TCadreGrille::Planning || EnConsultation()) return;
  if (TypeListeCourante != TypeListeProfesseurs && TypeListeCourante != TypeListeSalles) return;
  // Replacing a resource changes the course: the right to modify courses
  // for a room too, as the course data's resource editing asks.
  if (!DroitModificationCours()) return;
  grille->BlocDeplacement()->PreparerRemplacement(ressource, cours);
}

void SelectionnerCalendrierFicheCours() { ServicesDeplacement.SelectionnerCalendrierFicheCours(); }

TGrilleZoom* GrillePlacerEtAmenager() {
  // The first match in the order of the open grids wins. A Zoom grid must have rank 1 in its
  // frame, while planning grids qualify at any rank.
  for (TGrilleZoom* g : GrillesOuvertes())
    if ((g->Cadre() == TCadreGrille::Zoom && g->RangDansCadre() == 1) || g->Cadre() == TCadreGrille::Planning ||
        g->Cadre() == TCadreGrille::PlanningHebdomadaire)
      return g;
  return nullptr;
}

bool BlocDeplacementGrilleModifie() {
  TGrilleZoom* grille = GrillePlacerEtAmenager();
  TBlocDeplacement* bloc = grille ? grille->BlocDeplacement() : nullptr;
  // True only for a visible block that carries a course and has left its original place.
  return bloc && bloc->NombreCours() >= 1 && bloc->FormeVisible() && bloc->Place() != bloc->Origine;
}

void PlacerEtAmenager() {
  ServicesDeplacement.MasquerSelection();
  // The grid the command's state looked at.
  TGrilleZoom* grille = GrillePlacerEtAmenager();
  if (!grille) return;
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  const Cardinal cours = CoursDuDeplacement(grille);
  const std::vector<Cardinal> fiche = CoursDeFiche();
  const std::string titre = "SupConstPlacerEtAmenager";
  if (!fiche.empty() && CoursProtegesFiche() == Integer(fiche.size())) {
    Message(TraduireCle("SupGrillAccesProtegeAuCoursInterditChangerDePlace"), "SupConstPlacementImpossible", false);
    return;
  }
  if (FicheContientRessourcesProtegees()) {
    Message(TraduireCle("SupGrillPresenceRessProtegeeDansCours"), "", false);
    return;
  }
  // The refusals go from the course's protection, to its resources, to the place aimed at; the
  // block's own place and duration define that zone.
  if (PlaceBloqueeParFicheCours(bloc->Place(), Integer(bloc->Duree()))) {
    Message(TraduireCle("SupGrillPresenceCoursVerrOuProtege"), "", false);
    return;
  }
  // The engine checks the right and the working mode; the command says so first.
  if (!ModificationCoursPermise()) {
    Message(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"), titre, false);
    return;
  }
  bool coche = false;
  if (!ServicesHotesAffichage.DemanderConfirmation(TraduireCle("SupGrillConfirmationPlacerEtAmenager") + "\r\n" +
                                                       TraduireCle("SupGrillConfirmationPlacerEtAmenager2"),
                                                   TraduireCle("SupGrillReinitialiserCoursDeplaces"), coche))
    return;
  DemanderReinitialisationDeplaces(coche);
  // The result is kept until the display has been rebuilt, so that the message appears over the
  // new state.
  const bool place = PlacerEtAmenagerCours(cours, bloc->Place());
  ServicesHotesAffichage.MasquerFicheCours();
  ReinitialiserFiche(DomaineTravailUtilisateur());
  ChargerCoursFiche(cours, TypeDomaineHebdomadaire{});
  ServicesDeplacement.RafraichirListeCourante();
  // Blocks are rebuilt and places evaluated before the temporary blocks are shown, since these
  // rest on both. This also happens after a failure.
  grille->ReconstruireBlocs();
  EvaluerPlacesCoursGrille(cours, SemainesModifiablesPropres());
  for (TGrilleZoom* g : GrillesOuvertes()) {
    g->BlocMeilleurePlace()->AfficherMeilleurePlace(cours);
    g->BlocDeplacement()->AfficherPourCours(nullptr, cours);
  }
  ServicesHotesAffichage.OuvrirFicheCours(cours, 1);
  // An interrupted calculation gives no message; the failure text is kept for a search that ran to
  // its end.
  if (place)
    Message(TraduireCle("SupGrillPlacementEffectueAvecSucces"), titre, false);
  else if (!CalculInterrompu())
    Message(TraduireCle("SupGrillPasSolutionCoursPasPlace") + "\r\n" + TraduireCle("SupGrillPasSolutionCoursPasPlace2"),
            titre, false);
}
