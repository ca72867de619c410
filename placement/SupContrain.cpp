// The valuation of the current course: the course's own constraints, then
// its resources one by one. The state it shares with its units is
// SupContrainEtat_p.h; what it keeps from one valuation to the next,
// SupContrainCaches_p.h.
#include "placement/SupContrain.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStoreGenerations.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupContrainCaches_p.h"
#include "placement/SupContrainEtat_p.h"
#include "placement/SupContraintesSites.h"
#include "placement/SupEvalRess.h"
#include "placement/Semaines64_p.h"

bool DeplacementActif = false;
TypeDomaineHebdomadaire SemainesDeplacement = TypeDomaineHebdomadaire::Intervalle(1, 52);
THook<bool(Cardinal, bool)> CoursDeplacableHook;
TEnsembleCours* CoursRencontres = nullptr;
// Null when nobody records what a valuation reads, so each use here tests it before writing.
TLecturesEvaluation* LecturesEvaluation = nullptr;
TParametresPauseDejeuner ParametresPauseDejeuner;

namespace placement::contraintes {

// One state shared by every function of the valuation. EvaluerContraintesCours fills it on entry,
// so valuations cannot be nested: a second one started midway would overwrite the course, table
// and weeks of the first.
TEvaluation E;

// Availability intervals (the course's or a resource's) over the places:
// an unavailability refuses, a wish weighs by the places it covers.
void AppliquerIntervalle(const TFicheIndisponibilite& f, const TypeDomaineHebdomadaire& w, Byte causeRefus,
                         Byte causeVoeu, Integer poids, bool parRessource) {
  const Integer debut = PremierDebutCouvrant(f.PremierePlace);
  if (f.Type == 1) {
    Refuser(debut, f.DernierePlace, w, causeRefus, parRessource);
    return;
  }
  for (Integer i = std::max(debut, 0); i <= std::min(f.DernierePlace, E.Places - 1); ++i) {
    // Number of the course's places that fall inside the wished interval, at least 1. With E.N = 4
    // and an interval of 10 to 12, a start at 8 covers 8 to 11, so k = 11 - 10 + 1 = 2; a start at
    // 10 covers all three places and gives k = 3.
    const Integer k = std::max(1, std::min(i + E.N - 1, f.DernierePlace) - std::max(f.PremierePlace, i) + 1);
    Peser(i, w, Poids16(poids, k), causeVoeu, parRessource);
    if (E.Diag) E.Diag->Ajouter(i, w, causeVoeu, parRessource, E.Ressource, E.Lien);
  }
}

namespace {

// --- course level ----------------------------------------------------------------------------

void IndisponibilitesDuCours() {
  if (!IndisponibilitesCours()) return;
  const Cardinal famille = CoursPere();
  TFicheIndisponibilite* f = IndisponibilitesCours();
  // The first lambda sets the key to start from, the second ends the walk at the first record of
  // another owner, and returning false goes on to the next record. The key is CoursPere(), not the
  // course's own number.
  UniteIndisponibilitesCours.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType, [&] { f->Ressource = famille; }, [&] { return f->Ressource == famille; },
      [&] {
        AppliquerIntervalle(*f, f->Semaines * E.W, CD_IndispoCours, CD_VoeuCours, 7, false);
        return false;
      });
}

// Public holidays: each date goes to its grid day through the working days
// (a holiday on a day not worked closes nothing).
void JoursFermes() {
  // The callback gets a week and the rank of a day in the grid. With E.P = 10, rank 2 refuses
  // places 20 to 29, in that single week only.
  PourChaqueJourFerieDeLaGrille(E.W, E.Jours, [&](Integer semaine, Integer rang) {
    Refuser(rang * E.P, rang * E.P + E.P - 1, TypeDomaineHebdomadaire::Intervalle(semaine, semaine), CD_JourFerie,
            false);
  });
}

// --- resource level --------------------------------------------------------------------------

bool PasseRessource(Integer& liens) {
  // Counted before the genre test, so a group link is part of the returned total although nothing
  // else is done for it.
  ++liens;
  E.Genre = Ressources()->Genre;
  if (E.Genre == GenreGroupe) return false;
  E.Lien = XiNumeroCourant(TableRelationsCours());
  E.Ressource = XiNumeroCourant(Ressources());
  // Cleared for each resource, otherwise the limits found for the previous one would apply to this
  // one.
  E.MaxRessourceJour = E.MaxRessourceSemaine = -1;
  E.Occurrences = E.Genre == GenreSalle ? Ressources()->Occurrences() : 1;
  const TypeDomaineHebdomadaire liensSemaines = TableRelationsCours()->Semaines;
  // With restricted children, the weeks outside the course's potential weeks are added to those of
  // the link. For E.W = 1 to 10, potential weeks 1 to 5 and a link over 1 to 3, E.Wr is 1 to 3
  // plus 6 to 10; without the restriction it is 1 to 3.
  E.Wr = E.FilsRestreints ? E.W * (liensSemaines + (TypeDomaineHebdomadaire::Intervalle(1, 52) - E.Potentielles))
                          : E.W * liensSemaines;
  E.EvaluateurDemarre = E.Evaluateur && (E.Genre == GenreProfesseur || E.Genre == GenreClasse || E.Genre == GenrePartieTD);
  E.Enregistrements.clear();
  E.DernierLienCompte = 0;
  // The range test relies on the order of the genre values: inserting a genre between GenreGroupe
  // and GenrePartieOption would change which links are gathered.
  CollecterLiens(E.Genre >= GenreGroupe && E.Genre <= GenrePartieOption);
  IndisponibilitesDeRessource();
  PartiesDePartition();
  ContraintesLiensDeRessource();
  if (E.Sites) E.Sites->Appliquer(E.Wr);
  GroupeDeSalles();
  // Runs after all the refusals and weights of this resource, and only for the three genres that
  // started the evaluator above.
  if (E.EvaluateurDemarre) EvaluerRessourceParClasses();
  E.EvaluateurDemarre = false;
  return false;
}

}  // namespace

}  // namespace placement::contraintes

using namespace placement::contraintes;

// Values the current course into `table` and returns the number of resource links walked.
// Constraints of the course itself come first, then PasseRessource runs once per link. Without a
// current course it returns 0 and leaves the table untouched, so 0 does not by itself mean a
// course without resources.
Integer EvaluerContraintesCours(TValPlaces& table, TDiagnostics* diag, const TypeDomaineHebdomadaire& w,
                                bool evaluationParRessource, const ParametresEvaluation& parametres,
                                TypeEnsembleEtats etatsFils, bool sansJoursFeries, bool filsRestreints) {
  const TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0) return 0;
  E.Table = &table;
  E.Diag = diag;
  E.Parametres = parametres;
  E.W = w;
  E.EtatsFils = etatsFils;
  E.FilsRestreints = filsRestreints;
  E.SansJoursFeries = sansJoursFeries;
  E.Cours = CoursCourant();
  // At least 1, as the end-of-day refusal below computes from it. With E.P = 8 and E.N = 3, starts
  // 6 and 7 of each day are refused, since the course would need a ninth place; with E.N = 1 the
  // range is empty.
  E.N = std::max<Integer>(1, Integer(c->Duree));
  E.Matiere = c->Matiere;
  E.Pere = c->Genre == GC_Pere;
  E.Potentielles = c->SemainesPotentielles;
  // At least 1 because E.Jours divides by it.
  E.P = std::max<Integer>(1, PlacesParJour());
  E.Places = table.Places();
  E.Jours = E.Places / E.P;
  E.Ressource = E.Lien = 0;
  E.MatieresReliees = nullptr;
  E.MaxMatiereJour = E.MaxMatiereSemaine = -1;
  E.MaxRessourceJour = E.MaxRessourceSemaine = -1;
  SurveillerCours();
  if (diag) {
    diag->Vider(E.Pere);
    diag->SemainesCours = c->Semaines;
    diag->SemainesPotentielles = c->SemainesPotentielles;
  }
  table.Initialiser(0);
  CommencerContraintesLiens();
  table.Semaines = E.Potentielles;
  table.Diagnostics = diag;

  // The course would run past the end of its day.
  for (Integer jour = 0; jour < E.Jours; ++jour)
    Refuser(jour * E.P + std::max(0, E.P - E.N + 1), jour * E.P + E.P - 1, w, CD_FinDeJournee, false);
  IndisponibilitesDuCours();
  if (!sansJoursFeries) JoursFermes();

  Integer liens = 0;
  TContexteSites contexte;
  contexte.Table = &table;
  contexte.Cours = E.Cours;
  contexte.Duree = E.N;
  contexte.Pere = E.Pere;
  contexte.EtatsFils = etatsFils;
  contexte.FilsRestreints = contexte.SemainesEtrangeres = filsRestreints;
  contexte.Potentielles = E.Potentielles;
  E.Sites = CreerContraintesSitesCours(contexte, w);
  if (E.Sites && LecturesEvaluation) LecturesEvaluation->Sites = true;
  // E only borrows the address of a shared evaluator; it is cleared after the walk so that nothing
  // outside a valuation finds it set.
  E.Evaluateur = evaluationParRessource ? &EvaluateurRessourceCommun(E.Places, E.Parametres.Poids) : nullptr;
  E.EvaluateurDemarre = false;
  E.EvaluateurTenu = false;
  E.RefusTenus = false;
  ParcourirRessourcesDuCours([&liens] { return PasseRessource(liens); }, true, E.Potentielles, false);
  E.Evaluateur = nullptr;
  E.EvaluateurDemarre = false;
  // Built from the local `contexte` and the caller's table, so it is released before this function
  // returns, not left in the global state.
  E.Sites.reset();
  // The table may outlive the caller's diagnostics, so the link between them lasts only for the
  // valuation.
  table.Diagnostics = nullptr;
  return liens;
}

namespace {

// The reads of one kind merged by number, their weeks united.
template <typename N>
void Fusionner(std::vector<std::pair<N, std::uint64_t>>& v) {
  // Sorting puts equal numbers side by side, and the loop then compacts in place, the write
  // position never passing the read one. (4, 01), (4, 10), (7, 01) in binary masks becomes (4,
  // 11), (7, 01).
  std::sort(v.begin(), v.end());
  std::size_t n = 0;
  for (const auto& [numero, semaines] : v) {
    if (n > 0 && v[n - 1].first == numero)
      v[n - 1].second |= semaines;
    else
      v[n++] = {numero, semaines};
  }
  v.resize(n);
}

}  // namespace

// Turns the recorded reads into the sorted list of other courses they depend on, merging
// `lectures` in place on the way. On false the list may be partly filled and must not be used.
bool CoursDesLectures(TLecturesEvaluation& lectures, Cardinal cours, std::vector<Cardinal>& autres) {
  autres.clear();
  Fusionner(lectures.Ressources);
  Fusionner(lectures.Partitions);
  // A partition's links as the evaluation gathered them (kept while the
  // links, resources and partitions are unchanged).
  const TPartitionsVues& vues = PartitionsVues;
  for (const auto& [numero, semaines] : lectures.Partitions) {
    const TLiensPartition* t = nullptr;
    for (std::size_t i = 0; i < vues.Nombre && !t; ++i)
      if (vues.Tables[i].Numero == numero) t = &vues.Tables[i];
    // A partition whose gathered links are absent or out of date cannot be turned into courses, so
    // the whole answer is given up. With no partition read, this test is never reached.
    if (!t || !vues.AJour()) return false;
    for (const TLienPartie& k : t->Parties)
      if ((k.Semaines & semaines) != 0) autres.push_back(k.Cours);
  }
  for (const auto& [ressource, semaines] : lectures.Ressources)
    for (const TLienRessource& k : LiensDe(ressource))
      if ((LiensRessources.Semaines[k.Semaines] & semaines) != 0) autres.push_back(k.Cours);
  std::sort(autres.begin(), autres.end());
  // std::unique removes only neighbouring duplicates, hence the sort just before.
  autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
  std::erase(autres, cours);
  return true;
}

Integer EvaluerContraintesCours(const TypeDomaineHebdomadaire& w, bool diagnostiquer, bool evaluationParRessource,
                                const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils,
                                bool sansJoursFeries, bool filsRestreints) {
  TValPlaces* table = ValPlacesPrincipale();
  if (!table) return 0;
  return EvaluerContraintesCours(*table, diagnostiquer ? DiagnosticsPrincipaux() : nullptr, w,
                                 evaluationParRessource, parametres, etatsFils, sansJoursFeries, filsRestreints);
}

// Tries a block by creating a temporary course with one resource, valuing it in local tables and
// deleting it. True when at least one of `semaines` is left once the weeks found for `masque` are
// removed: weeks 1 to 4 with 1 to 3 removed leave week 4. False with `causes` at 0 can also mean
// that the trial was not made.
bool EvaluerPlaceBlocManuel(Cardinal ressource, Cardinal matiere, Cardinal masque, Cardinal& causes,
                            const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils, bool sansJoursFeries,
                            const TypeDomaineHebdomadaire& semaines, Integer duree, Integer place) {
  causes = 0;
  const Integer p = std::max<Integer>(1, PlacesParJour());
  if (duree > p || duree < 1 || !TableCours() || !TableRelationsCours()) return false;
  const Integer places = ValPlacesPrincipale() ? ValPlacesPrincipale()->Places() : p * ParametresBase()->NombreJoursOuvres();
  if (place < 0 || place >= places) return false;
  // Destruction runs in reverse order of declaration: the temporary course is deleted first, then
  // the hook is put back, and these two guards end last. Moving a declaration changes that
  // sequence.
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  // The work course never marks the session: it is gone when we answer.
  struct TSansMarque {
    std::function<void()> garde = std::move(SignalerModificationHook);
    ~TSansMarque() { SignalerModificationHook = std::move(garde); }
  } sansMarque;
  if (!CreerCours(matiere, Cardinal(duree), 0, false, semaines, semaines)) return false;
  const Cardinal cours = CoursCourant();
  struct TSuppression {
    Cardinal cours;
    ~TSuppression() {
      // Link numbers are collected first and deleted afterwards, so the index is not changed while
      // it is being walked.
      std::vector<Cardinal> liens;
      TypeRelationCours* l = TableRelationsCours();
      UniteRelationsCours.PourChaqueDepuis(
          IndexRelationsCours::CoursGenre, [&] { l->Cours = cours; }, [&] { return l->Cours == cours; },
          [&] {
            liens.push_back(XiNumeroCourant(l));
            return false;
          });
      for (Cardinal n : liens)
        if (LireRelationCours(n)) SupprimerRelationCoursCourante();
      if (LireCours(cours)) SupprimerCoursCourantSansLiens();
    }
  } suppression{cours};
  // The course is read again after the link is added because the valuation works on the current
  // course.
  if (!AjouterRessourceAuCours(cours, ressource, semaines) || !LireCours(cours)) return false;
  TValPlaces table(places, 2);
  TDiagnostics diag(places);
  EvaluerContraintesCours(table, &diag, semaines, true, parametres, etatsFils, sansJoursFeries, false);
  // All causes at the place are reported, whether or not they belong to `masque`; the mask only
  // decides the returned answer.
  causes = diag.CausesToutesDePlace(place, semaines);
  return !(semaines - diag.SemainesCausesToutes(place, masque, semaines)).EstVide();
}
