/*
 * Finds the rooms free for an existing course or for one about to be created, then places or
 * creates that course with the rooms ticked. Everything works on one shared state: a preparing
 * call sets criteria, card and weeks, the search fills the result table, the cell functions read
 * it for display, and the placing acts on the chosen place. In course mode the course is evaluated
 * first, and its refusals filter the places offered by each room. Tables are used through their
 * current record, which is why guards surround lookups and records are read again between steps.
 */
#include "screens/courses/SupLibreRecherche.h"

#include <algorithm>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupDiagno.h"
#include "placement/SupValPlaces.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/SupGroupesCours.h"
#include "ui/controls/Patience.h"
#include "viewmodel/courses/CreationCoursDonnees.h"
#include "viewmodel/grid/DonneesDeplacement.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

// The treatment of a placing from the free-room search.
constexpr CodeCommandeModification CodePlacementSalleLibre = 0x80190213u;

// Built on the first call and kept for the whole run, so references to it stay valid, including
// those held by the search's lambdas.
TEtatRechercheSalles& Etat() {
  static TEtatRechercheSalles etat;
  return etat;
}

Dom Toutes() { return Dom::Intervalle(1, 52); }
// Without base parameters no week counts as locked, and the two functions below fall back to weeks
// 1 to 52, so missing settings leave the weeks unrestricted.
Dom Verrouillees() { return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom{}; }
Dom Travail() { return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Toutes(); }
Dom Modifiables() { return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(false) : Toutes(); }

void Informer(const std::string& cle, const std::string& titre = "") {
  if (Etat().Criteres.Silencieux) return;
  AfficherMessageHook(8, TraduireCle(cle), titre.empty() ? "" : TraduireCle(titre), MB_Ok);
}
// In silent mode the question counts as answered yes, so the caller carries on without a dialog.
bool Demander(const std::string& texte) {
  if (Etat().Criteres.Silencieux) return true;
  return AfficherMessageHook(3, texte, "", MB_Oui | MB_Non) == ID_Oui;
}

bool JoursFeriesIgnores() { return ReglagesUtilisateurPlacement().JoursFeriesAutorises; }

// Whether the place values of the last evaluation let the course start at
// the place in every week of S, or refuse it there only for the same-day
// subject causes due to resources (those causes answered).
bool PlaceAdmise(Integer place, const Dom& s, Cardinal& memeJour) {
  memeJour = 0;
  const TValPlaces* table = ValPlacesPrincipale();
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!table || place < 0 || place >= table->Places()) return false;
  // The product of two week sets is their intersection: a place refused only in weeks outside S is
  // admitted at once, with memeJour left at 0.
  if ((table->SemainesRefuseesDePlace(place) * s).EstVide()) return true;
  if (!d || place >= d->Places()) return false;
  const Cardinal causes = d->CausesRessourcesDePlace(place, s);
  // Filled even when the answer is false because other causes remain, so callers should use it
  // only after a true result.
  memeJour = causes & CausesMemeJourMatiere;
  return (causes & ~CausesMemeJourMatiere) == 0;
}

// The course given, for one evaluation, as weeks its weeks with the
// requested weeks and as placed weeks the requested weeks (its links
// extended the same way); everything written back exactly afterwards.
class TCoursEtendu {
 public:
  // The record is copied before any change, and the destructor writes this copy back. An instance
  // must therefore live for the whole evaluation and no longer.
  TCoursEtendu(Cardinal cours, const Dom& demandees) : cours_(cours), sauve_(CopieCours(cours)) {
    TGardeCours garde;
    TGardeRelationCours gardeLien;
    if (!LireCours(cours_)) return;
    // The links are collected first and modified in a second pass, so no link is rewritten while
    // the walk over them is still running. Their original weeks are kept beside their numbers for
    // the destructor.
    ParcourirRessourcesDuCours(
        [&] {
          liens_.push_back({UniteRelationsCours.Courant(), TableRelationsCours()->Semaines});
          return false;
        },
        true, Toutes(), true);
    for (const auto& [lien, semaines] : liens_)
      if (LireRelationCours(lien)) {
        TableRelationsCours()->Semaines = semaines + demandees;
        XiModifier(TableRelationsCours());
      }
    // The course is read again because the walk and the link updates may have changed the current
    // record, and the next lines write to whichever one is current.
    if (!LireCours(cours_)) return;
    TableCours()->SemainesPotentielles += demandees;
    TableCours()->Semaines = demandees;
    XiModifier(TableCours());
  }
  ~TCoursEtendu() {
    TGardeCours garde;
    TGardeRelationCours gardeLien;
    for (const auto& [lien, semaines] : liens_)
      if (LireRelationCours(lien)) {
        TableRelationsCours()->Semaines = semaines;
        XiModifier(TableRelationsCours());
      }
    if (!LireCours(cours_)) return;
    // The saved record replaces the altered one except for the best place, weeks and value. Those
    // are taken from the current record, so what the evaluation stored there survives the
    // restoration.
    TypeCours remis = sauve_;
    remis.MeilleurePlace = TableCours()->MeilleurePlace;
    remis.MeilleuresSemaines = TableCours()->MeilleuresSemaines;
    remis.MeilleureValeur = TableCours()->MeilleureValeur;
    *TableCours() = remis;
    XiModifier(TableCours());
    // The valuation was made for these weeks, not the course's own.
    EtatCalcul.DernierCoursEvalue = 0;
  }
  // A copy would write the saved weeks back a second time, possibly over later changes.
  TCoursEtendu(const TCoursEtendu&) = delete;
  TCoursEtendu& operator=(const TCoursEtendu&) = delete;

 private:
  Cardinal cours_;
  TypeCours sauve_;
  std::vector<std::pair<Cardinal, Dom>> liens_;
};

// The course evaluated over the requested weeks (the card's weeks when
// none) as the search sees it.
void EvaluerCoursRecherche(Cardinal cours) {
  TEtatRechercheSalles& e = Etat();
  // The altered weeks last until this function returns. The place values and diagnostics read
  // afterwards by PlaceAdmise thus come from the extended course, while the record already has its
  // own weeks again.
  TCoursEtendu etendu(cours, e.Demandees);
  const Dom semaines = e.Demandees.EstVide() && e.Fiche ? e.Fiche->SemainesFiche : e.Demandees;
  ServicesDeplacement.EvaluerPlaces(cours, semaines);
}

// Whether the day of the place is a public holiday in some of the weeks
// while the user does not place on holidays.
bool FerieRefuse(Integer place, const Dom& s) {
  return !JoursFeriesIgnores() && ServicesDeplacement.JourFerieDansSemaines(Cardinal(place), s);
}

// Whether the current room is extracted (its own relation's flag).
bool SalleCouranteExtraite() {
  const Cardinal salle = UniteRessources.Courant();
  TGardePosition garde(UniteRelationsRessources);
  return AllerRelationRessources(salle, salle) && RelationsRessources()->Extraction != 0;
}

bool DansRubrique(Cardinal salle, Cardinal rubrique) {
  if (rubrique == 0) return true;
  Cardinal famille = 0;
  {
    // The inner block ends the guard before the room's own sub-family is looked up. A heading is
    // only a sub-family number, so its family must be found first; the room matches when its
    // sub-family in that family is the same one.
    TGardePosition garde(UniteSousFamilles);
    if (!SousFamilles() || !XiLire(SousFamilles(), rubrique)) return false;
    famille = SousFamilles()->Famille;
  }
  return SousFamilleDElement(famille, salle) == rubrique;
}

bool SalleDansFiche(Cardinal salle) {
  const DonneesFicheCours* k = Etat().Fiche.get();
  if (!k) return false;
  for (const auto& x : k->Entrees)
    if (x && x->Rubrique == RF_Salles && x->Ressource == salle) return true;
  return false;
}

// The occupation grid of the current resource over the weeks.
std::vector<Cardinal> GrilleRessourceCourante(const Dom& semaines, bool liees) {
  std::vector<Cardinal> g = AllouerGrilleDisponibilite();
  CalculerOccupationRessourceFicheCours(Etat().Fiche.get(), semaines, g, liees);
  return g;
}

// One room (current) over weeks W.
void EvaluerPlacesSalleCourante(const Dom& semaines, const std::function<bool(Integer)>& accepte) {
  TEtatRechercheSalles& e = Etat();
  const Cardinal salle = UniteRessources.Courant();
  const Integer occurrences = std::max<Integer>(1, Ressources()->Occurrences());
  const bool accessible = !RessourceInaccessibleNumero(salle);
  std::vector<Cardinal> cellules = GrilleRessourceCourante(semaines, false);
  // A shared room is taken only where all its occurrences are.
  std::vector<Cardinal> libres = cellules;
  if (occurrences > 1)
    for (Cardinal& c : libres)
      if (Integer(c & MasqueValeurCellule) < occurrences) c &= ~MasqueValeurCellule;
  const Cardinal groupe = GroupeDeSalleCourante();
  std::vector<Cardinal> grilleGroupe;
  Integer occurrencesGroupe = 0;
  if (groupe != 0) {
    // The occupation grid is computed for the current resource, so the group is made current for
    // this block and the guard then brings the room back.
    TGardePosition garde(UniteRessources);
    if (XiLire(Ressources(), groupe)) {
      occurrencesGroupe = std::max<Integer>(1, Ressources()->Occurrences());
      grilleGroupe = GrilleRessourceCourante(semaines, true);
    }
  }
  const TParametresRecherche p = ParametresRechercheCourants();
  e.Resultat.EvaluerPlacesSalle(salle, occurrences, libres, groupe != 0 ? &grilleGroupe : nullptr, occurrencesGroupe,
                                groupe, accessible, semaines, p, accepte, &cellules);
}

}  // namespace

// Returns 0 outside course mode and also when the card holds several courses. Callers take 0 as no
// single course: the search then skips the course evaluation, and the placing refuses to go on in
// course mode.
Cardinal TEtatRechercheSalles::Cours() const {
  if (Criteres.Mode != MRS_Cours || !Fiche || Fiche->Cours.size() != 1) return 0;
  return Fiche->Cours.front();
}

TEtatRechercheSalles& RechercheSalles() { return Etat(); }

void InitialiserRecherche() {
  TEtatRechercheSalles& e = Etat();
  e.Resultat.Reinitialiser();
  e.CausesMemeJour.clear();
}

// Unlike InitialiserRecherche this also drops the card and the room texts. The criteria and the
// requested weeks stay until the next preparing call replaces them.
void LibererRecherche() {
  TEtatRechercheSalles& e = Etat();
  e.Resultat.Reinitialiser();
  e.CausesMemeJour.clear();
  e.Fiche.reset();
  e.TexteSalles.clear();
  e.SemainesSallesCours = {};
}

TParametresRecherche ParametresRechercheCourants() {
  // No rating while the creation dialog's or the extraction dialogs' card is in use.
  return {NombreJoursOuvresGlobal, PlacesParJour(), std::max<Integer>(1, Etat().Criteres.Duree),
          UsageListesFiche() == MEC_Fiche};
}

void PreparerRechercheCours(const std::vector<Cardinal>& cours) {
  TEtatRechercheSalles& e = Etat();
  InitialiserRecherche();
  e.Criteres.Mode = MRS_Cours;
  e.PlaceCours = AucunePlace;
  e.Fiche = AllouerDonneesFicheCours();
  InitialiserFicheCours(Modifiables(), *e.Fiche);
  // Both flags are true for the last course alone: with three courses they are false, false, true.
  for (std::size_t i = 0; i < cours.size(); ++i)
    ChargerCoursDansFiche(cours[i], i + 1 == cours.size(), i + 1 == cours.size(), Modifiables(), *e.Fiche);
  // Duration, capacity and present place come from the first course only. With an empty list the
  // former duration and capacity stay in the criteria.
  if (!cours.empty() && TableCours()) {
    TGardeCours garde;
    if (LireCours(cours.front())) {
      // A place counts only when the state is a placed one and the number is below PlaceIndefinie;
      // otherwise no cell is shown as the course's place.
      e.PlaceCours = EtatPlace(TableCours()->Etat) && TableCours()->Place < PlaceIndefinie() ? Integer(TableCours()->Place)
                                                                                            : AucunePlace;
      e.Criteres.Duree = Integer(TableCours()->Duree);
      e.Criteres.Capacite = TableCours()->Effectif != 0 ? TableCours()->Effectif : EffectifCalculeCours();
    }
  }
  // An unplaced course has no weeks of its own yet, so its potential weeks are proposed. Either
  // set is then limited to the user's work period.
  const Dom semaines = e.Fiche->SemainesCours.EstVide() ? e.Fiche->SemainesPotentielles : e.Fiche->SemainesCours;
  ChangerSemainesRecherche(semaines * Travail());
}

void PreparerRechercheCreation(TModeRechercheSalles mode, Integer duree, const Dom& semaines) {
  TEtatRechercheSalles& e = Etat();
  InitialiserRecherche();
  e.Criteres.Mode = mode;
  e.Criteres.Duree = std::max<Integer>(1, duree);
  e.PlaceCours = AucunePlace;
  e.Fiche = AllouerDonneesFicheCours();
  InitialiserFicheCours(Modifiables(), *e.Fiche);
  e.Fiche->Duree = e.Criteres.Duree;
  ChangerSemainesRecherche(semaines);
}

void ChangerSemainesRecherche(const Dom& semaines) {
  TEtatRechercheSalles& e = Etat();
  // Locked weeks are left out of the search but remain in the requested weeks. Asking for 1 to 10
  // with 1 to 3 locked searches 4 to 10, while Demandees still holds 1 to 10. Both must be set
  // before the room weeks are computed, since that function reads Demandees.
  e.Recherchees = semaines - Verrouillees();
  e.Demandees = semaines;
  CalculerSemainesSallesDuCours();
}

void CalculerSemainesSallesDuCours() {
  TEtatRechercheSalles& e = Etat();
  e.SemainesSallesCours = {};
  e.TexteSalles.clear();
  // Called before the early return, so the text is also started when there is no single course.
  AjouterSemainesTexte(e.TexteSalles, {}, e.Demandees);
  if (e.Cours() == 0) return;
  for (const auto& x : e.Fiche->Entrees)
    if (x && x->Rubrique == RF_Salles && x->Ressource != 0) {
      // A room on weeks 1 to 20 with weeks 10 to 30 requested contributes 10 to 20.
      e.SemainesSallesCours += x->Semaines * e.Demandees;
      AjouterSemainesTexte(e.TexteSalles, x->Semaines * e.Demandees, e.Demandees);
    }
}

Integer CleTriRechercheSalles() {
  // Missing user settings or a stored key outside 1 to 5 give key 2.
  const Integer cle = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().TriRechercheSalles : 2;
  return cle >= 1 && cle <= 5 ? cle : 2;
}

Integer TrierPlaceChoisie() {
  TRechercheSallesLibres& r = Etat().Resultat;
  const Integer cle = CleTriRechercheSalles();
  std::vector<std::string> codes;  // the users' codes in the table's order
  // The users are walked only for key 3, the one sort that needs their order; with the other keys
  // the list stays empty.
  if (cle == 3)
    ParcourirUtilisateurs(
        [&](void*) {
          // Something is pushed for each user, even an empty code, so that an index in the list
          // remains the user's rank in the table.
          codes.push_back(Utilisateurs ? Utilisateurs->Code.Texte().substr(0, 3) : std::string());
          return false;
        },
        nullptr);
  return r.TrierPlace(r.PlaceChoisie(), cle, [&](Cardinal salle) {
    TInfosSalle i;
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), salle)) return i;
    i.Position = XiPositionDeFiche(Ressources(), salle, 1);
    i.Capacite = EffectifRessource();
    const std::string initiales = LireChaineCourte(Ressources()->Proprietaire, 3);
    if (!initiales.empty()) {
      const auto it = std::find(codes.begin(), codes.end(), initiales);
      // The rank is multiplied by ten to leave room for the protection: the third user gives 30,
      // or 31 when the protection is 1. Initials that match no user give 0, or 1 with that
      // protection.
      i.Proprietaire = it == codes.end() ? 0 : 10 * Cardinal(it - codes.begin() + 1);
      if (Ressources()->Protection() == 1) i.Proprietaire += 1;
    }
    return i;
  });
}

Cardinal CausesMemeJourDePlace(Integer place) {
  const auto& c = Etat().CausesMemeJour;
  // The vector is empty when no single course was evaluated, so this then answers 0 for every
  // place.
  return place >= 0 && std::size_t(place) < c.size() ? c[std::size_t(place)] : 0;
}

bool RechercherSallesLibres() {
  TEtatRechercheSalles& e = Etat();
  const TCriteresRechercheSalles& k = e.Criteres;
  e.Resultat.Reinitialiser();
  e.CausesMemeJour.clear();
  if (!Ressources() || PlacesParJour() <= 0) return false;
  const Cardinal cours = e.Cours();
  bool evalue = false;
  if (cours != 0 && TableCours()) {
    TGardeCours garde;
    // The course is evaluated once, before the rooms are visited, and each room's places are then
    // checked against that one result. If no value table exists afterwards, evalue stays false and
    // only the holiday test filters places.
    EvaluerCoursRecherche(cours);
    evalue = ValPlacesPrincipale() != nullptr;
    e.CausesMemeJour.assign(std::size_t(NombreMaxPlaces), 0);
  }
  // The places a room may offer in the weeks S.
  auto accepte = [&](const Dom& s) {
    // The weeks are captured by value because the returned function outlives the parameter S.
    return [&e, evalue, s](Integer n) {
      if (evalue) {
        Cardinal memeJour = 0;
        if (!PlaceAdmise(n, s, memeJour)) return false;
        // The causes are accumulated by place, not by room: one admission with a same-day cause,
        // in any week tested, marks the place for display.
        if (std::size_t(n) < e.CausesMemeJour.size()) e.CausesMemeJour[std::size_t(n)] |= memeJour;
      }
      return !FerieRefuse(n, s);
    };
  };
  auto evaluer = [&] {
    const Cardinal salle = UniteRessources.Courant();
    if (!DansRubrique(salle, k.Rubrique)) return;
    // A simple room already on the course's card is not offered again.
    if (cours != 0 && EstSalleSimple() && SalleDansFiche(salle)) return;
    if (!CapaciteSuffisante(k.Capacite, EffectifRessource())) return;
    if (k.Site != 0 && SiteDeSalle() != k.Site) return;
    if (!k.AuMoinsUneSemaine) {
      EvaluerPlacesSalleCourante(e.Recherchees, accepte(e.Recherchees));
      return;
    }
    // Each week is evaluated on its own, so a room free at a place in week 3 but not in week 4 can
    // still be found for week 3. The other branch tests all searched weeks together.
    for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w)
      if (e.Recherchees.Contient(w)) {
        Dom une;
        une.Inclure(w);
        EvaluerPlacesSalleCourante(une, accepte(une));
      }
  };
  FairePatienterAvecCompteur(TraduireCle("SupConstRecherche_en_cours_...7"), [&] {
    TGardePosition garde(UniteRessources);
    TGardePosition gardeRelation(UniteRelationsRessources);
    // Scope 0 tests the selected resources, ignoring those that no longer read as rooms. Scope 1
    // walks the displayed simple rooms and keeps the extracted ones; other values keep them all.
    if (k.Portee == 0) {
      for (Cardinal salle : k.SallesSelectionnees)
        if (XiLire(Ressources(), salle) && Ressources()->Genre == GenreSalle) evaluer();
    } else {
      PourChaqueRessourceDeGenre(GenreSalle, [&] {
        if (EstRessourceSansNom() || !EstRessourceCouranteAffichee() || !EstSalleSimple()) return false;
        if (k.Portee == 1 && !SalleCouranteExtraite()) return false;
        evaluer();
        return false;
      });
    }
  });
  if (!e.Resultat.Trouve()) Informer("SupLibreAucunePlaceTrouvee");
  return e.Resultat.Trouve();
}

namespace {

// Whether the cell lies within the span of a start of the same day.
bool DansSpan(Integer cellule, Integer debut, const TParametresRecherche& p) {
  if (debut == AucunePlace || debut < 0 || p.PlacesParJour <= 0) return false;
  // Equal quotients mean the same day. With 20 places a day, a start at 18 and a duration of 4,
  // cells 18 and 19 are covered, while 20 and 21 belong to the next day and are not.
  return cellule / p.PlacesParJour == debut / p.PlacesParJour && cellule >= debut && cellule < debut + p.Duree;
}

// A free start of the same day whose span holds the cell (AucunePlace when
// none); with `memeJour`, one whose same-day causes are recorded.
Integer DebutLibreCouvrant(Integer cellule, const TParametresRecherche& p, bool memeJour) {
  const TRechercheSallesLibres& r = Etat().Resultat;
  if (p.PlacesParJour <= 0) return AucunePlace;
  const Integer jour = cellule / p.PlacesParJour * p.PlacesParJour;
  // The earliest start that could reach the cell is tried first, without going back past the start
  // of the day: with 20 places a day and a duration of 4, cell 21 tries 20 and 21, not 18 or 19.
  for (Integer s = std::max(jour, cellule - p.Duree + 1); s <= cellule; ++s)
    if (r.NombreSallesLibres(s) > 0 && (!memeJour || CausesMemeJourDePlace(s) != 0)) return s;
  return AucunePlace;
}

}  // namespace

// The tests run in order of precedence: the chosen span hides the course's present place, which
// hides the same-day marks, which hide the plain free ones. With a duration of 2 and a free start
// at 5 only, cell 5 is FCL_Libre and cell 6 FCL_DansDuree when nothing earlier applies.
TFondCelluleLibre FondCelluleLibre(Integer place) {
  const TEtatRechercheSalles& e = Etat();
  const TRechercheSallesLibres& r = e.Resultat;
  const TParametresRecherche p = ParametresRechercheCourants();
  const Integer choisie = r.PlaceChoisie();
  bool complete = true;
  // The call also sets `complete`, which the return below needs, so it has to stay ahead of the
  // span test.
  if (choisie != AucunePlace && r.NombreSallesLibresCouverture(choisie, e.Recherchees, e.Criteres.AuMoinsUneSemaine, complete) > 0 &&
      DansSpan(place, choisie, p))
    return complete ? FCL_Choisie : FCL_ChoisieIncomplete;
  const bool recherche = e.Criteres.Mode == MRS_Cours;
  if (recherche && DansSpan(place, e.PlaceCours, p)) return FCL_PlaceCours;
  const bool libre = r.NombreSallesLibres(place) > 0;
  if (recherche && libre && CausesMemeJourDePlace(place) != 0) return FCL_MemeJour;
  if (recherche && !libre && DebutLibreCouvrant(place, p, true) != AucunePlace) return FCL_MemeJourDansDuree;
  if (libre) return FCL_Libre;
  return DebutLibreCouvrant(place, p, false) != AucunePlace ? FCL_DansDuree : FCL_Aucun;
}

Cardinal CouleurFondCelluleLibre(TFondCelluleLibre fond) {
  switch (fond) {
    // Colours are written blue, green, red from the high byte down, so 0x0000FF is red.
    case FCL_Choisie: return 0x0000FF;            // red
    case FCL_ChoisieIncomplete: return 0x00FFFF;  // yellow
    case FCL_PlaceCours: return 0x2E31A7;         // RGB (167, 49, 46)
    case FCL_MemeJour: return 0xFFFF00;           // aqua
    case FCL_MemeJourDansDuree: return 0xF0CAA6;  // sky blue
    case FCL_Libre: return 0xFFFFFF;
    case FCL_DansDuree: return 0xE1E1E1;          // RGB (225, 225, 225)
    case FCL_Aucun: break;
  }
  // Lies outside the 24-bit colours, so no background can be told from the white of a free cell,
  // 0xFFFFFF.
  return 0xFFFFFFFF;
}

std::string TexteCelluleLibre(Integer place) {
  const TEtatRechercheSalles& e = Etat();
  bool complete = true;
  const Integer n = e.Resultat.NombreSallesLibresCouverture(place, e.Recherchees, e.Criteres.AuMoinsUneSemaine, complete);
  if (n <= 0) return {};
  // Three rooms read "3" when the searched weeks are covered and "(3)" when they are not.
  return complete ? std::to_string(n) : "(" + std::to_string(n) + ")";
}

Cardinal MatiereReservationSalles(bool creer) { return TrouverMatiere(LibelleReservationDeSalles(), creer); }

namespace {

// A ticked room of the chosen place.
struct TSalleCochee {
  Cardinal Salle = 0, Groupe = 0;
  bool Accessible = true;
  Dom Semaines;
};

std::vector<TSalleCochee> SallesCochees(Integer place) {
  const TRechercheSallesLibres& r = Etat().Resultat;
  std::vector<TSalleCochee> liste;
  for (const TEnregistrementPlace& x : r.Enregistrements(place)) {
    // A record of the place holds only an index into the common entry table, where the tick and
    // the ticked weeks are kept.
    const TEntreeSalle& e = r.Entrees()[std::size_t(x.Entree)];
    if (e.Cochee && !e.SemainesCochees.EstVide()) liste.push_back({e.Salle, e.Groupe, e.AccessibleUtilisateur, e.SemainesCochees});
  }
  return liste;
}

// What a placing changed, to be put back when the course is refused at the
// place after all.
struct TAnnulationPlacement {
  Cardinal Cours = 0;
  bool Cree = false;
  bool Deplace = false;  // taken off its former place
  Byte AncienEtat = 0;
  Cardinal AnciennePlace = 0;
  Dom AnciennesSemaines;
  bool SemainesChangees = false;
  TypeDemandeModificationSemaines Inverse;
  std::vector<std::pair<Cardinal, Dom>> SallesAjoutees;
  std::vector<std::pair<Cardinal, bool>> Extractions;  // rooms and their former flag

  // Undoes the steps in reverse order: rooms, then weeks, then the former place, so the course is
  // put back there with its former weeks. A created course is simply deleted. Each step depends on
  // what was recorded as done, so calling this after a partial placing undoes just that part.
  void Annuler() const {
    TGardeCours garde;
    if (Cree) {
      if (LireCours(Cours)) SupprimerCoursCourantEntier(0);
    } else {
      for (auto it = SallesAjoutees.rbegin(); it != SallesAjoutees.rend(); ++it)
        if (LireCours(Cours)) RetirerRessourceDuCoursCourant(it->first, it->second, true);
      if (SemainesChangees && LireCours(Cours)) ModifierSemainesCoursCourant(Inverse);
      if (Deplace && LireCours(Cours)) {
        TOptionsPose o;
        // The former position is imposed with Force, unlike the ordinary placings below.
        o.Force = true;
        o.Reglages = ReglagesUtilisateurPlacement();
        o.SemainesEvaluation = Modifiables();
        EtatCalcul.DernierCoursEvalue = 0;
        PoserCoursCourant(AncienEtat, AnciennesSemaines, AnciennePlace, o);
      }
    }
    TGardePosition gardeSalle(UniteRessources);
    // The extraction flags are put back in both cases, since the ticked rooms are extracted
    // whether the course was moved or created.
    for (const auto& [salle, extraite] : Extractions)
      if (XiLire(Ressources(), salle)) ChangerExtractionRessource(extraite);
  }
};

bool SalleExtraite(Cardinal salle) {
  TGardePosition garde(UniteRessources);
  return XiLire(Ressources(), salle) && SalleCouranteExtraite();
}

void RefuserPlace(Integer place, const Dom& semaines, Cardinal causes) {
  const bool ferie = (causes & (1u << CD_JourFerie)) != 0 ||
                     ServicesDeplacement.JourFerieDansSemaines(Cardinal(place), semaines);
  Informer(!JoursFeriesIgnores() && ferie ? "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie"
                                          : "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie");
}

// Whether the course (current, evaluated) may start at the place in the
// weeks; the refusal shown otherwise.
bool VerifierPlace(Integer place, const Dom& semaines) {
  Cardinal memeJour = 0;
  if (PlaceAdmise(place, semaines, memeJour) && !FerieRefuse(place, semaines)) return true;
  const TDiagnostics* d = DiagnosticsPrincipaux();
  // Without diagnostics, or for a place beyond them, no cause is passed and the holiday test in
  // RefuserPlace alone selects the message.
  RefuserPlace(place, semaines, d && place < d->Places() ? d->CausesToutesDePlace(place, semaines) : 0);
  return false;
}

}  // namespace

bool PlacerOuCreerCoursALaPlaceChoisie(TResultatPlacementLibre& resultat) {
  resultat = {};
  TEtatRechercheSalles& e = Etat();
  const Integer place = e.Resultat.PlaceChoisie();
  if (place == AucunePlace || !TableCours() || !Ressources() || !e.Fiche) return false;
  if (!ModificationCoursPermise()) return false;
  const std::vector<TSalleCochee> cochees = SallesCochees(place);
  if (cochees.empty()) return false;
  const bool recherche = e.Criteres.Mode == MRS_Cours;
  const Cardinal cours = e.Cours();
  if (recherche && cours == 0) return false;
  TEmpilementTraitement traitement(CodePlacementSalleLibre);
  TGardeCours garde;
  TAnnulationPlacement annulation;
  annulation.Cours = cours;

  if (recherche) {
    if (!LireCours(cours)) {
      Informer("SupLibreCoursSupprimeParUnAutreUtil");
      return false;
    }
    // A copy is taken because the table's record changes with the steps below, which still need
    // the original state, place and weeks.
    const TypeCours c = *TableCours();
    // A locked course may keep its place without question. For another place, the EC_Verrouille
    // bit in VerrouillageSoupleMono refuses the move outright; without that bit the user is asked,
    // if confirmations are shown.
    if (c.Etat == EC_Verrouille && c.Place != Cardinal(place)) {
      if (VerrouillageSoupleMono() & (1u << EC_Verrouille)) {
        Informer("SupLibreImpossibleDeplacerCoursVerrouille", "SupLibreModificationImpossible");
        return false;
      }
      if (ConfirmationsAffichees() &&
          !Demander(TraduireCle("SupLibreAttentionCoursVerrouilles") + "\r\n" + TraduireCle("SupLibreConfirmezVousDeplacement")))
        return false;
    }
    // When the work period shares no week with the course, it is widened by the course's potential
    // weeks and the user is told.
    if ((Travail() * c.SemainesPotentielles).EstVide()) {
      ChangerPeriodeTravail(Travail() + c.SemainesPotentielles);
      ServicesDomaine.ActualiserSelectionCours(0, 0);
      Informer("EcrConstAugmentationDuFiltreAvecSemainesCoursCree");
    }
    // The place is checked before anything changes.
    EvaluerCoursRecherche(cours);
    if (!LireCours(cours)) return false;
    // Leaving here needs no undoing: the course, its rooms and the extraction flags have not been
    // changed yet.
    if (!VerifierPlace(place, e.Demandees.EstVide() ? e.Fiche->SemainesFiche : e.Demandees)) return false;

    const Dom modifiables = Modifiables();
    const Dom placees = c.Semaines;
    annulation.AncienEtat = c.Etat;
    annulation.AnciennePlace = c.Place;
    annulation.AnciennesSemaines = placees * modifiables;
    auto deplacer = [&] {
      // An unplaced course, or one already at the chosen place, is not taken off. The latter stays
      // placed and so skips the placing block at the end.
      if (!EtatPlace(c.Etat) || c.Place == Cardinal(place) || !LireCours(cours)) return;
      TOptionsPose o;
      o.Reglages = ReglagesUtilisateurPlacement();
      o.SemainesEvaluation = modifiables;
      EtatCalcul.DernierCoursEvalue = 0;
      annulation.Deplace = PoserCoursCourant(EC_NonPlace, placees * modifiables, PlaceIndefinie(), o);
    };
    deplacer();
    if (e.Demandees != placees * Travail() && LireCours(cours)) {
      TypeDemandeModificationSemaines d;
      TypeDemandeModificationSemaines& inverse = annulation.Inverse;
      if (c.SeancesMobiles) {
        d.NouveauNombreSeances = TMethodesDomaine::NombreSemaines(e.Demandees);
        d.PotentiellesAAjouter = e.Demandees - c.SemainesPotentielles;
        inverse.NouveauNombreSeances = Integer(c.NombreSeances);
        inverse.PotentiellesARetirer = d.PotentiellesAAjouter;
      } else {
        // With weeks 1 to 10 placed, 5 to 12 requested, none locked and all modifiable, this
        // removes 1 to 4 and adds 11 and 12. The inverse request adds 1 to 4 and removes 11 and
        // 12.
        d.SemainesARetirer = placees * modifiables - Verrouillees() - e.Demandees;
        d.SemainesAAjouter = e.Demandees - placees;
        inverse.SemainesAAjouter = d.SemainesARetirer;
        inverse.SemainesARetirer = d.SemainesAAjouter;
      }
      d.EtatsVerrouillesRefuses = inverse.EtatsVerrouillesRefuses = VerrouillageSoupleMono();
      annulation.SemainesChangees = ModifierSemainesCoursCourant(d);
    }
  } else {
    // A room reservation takes the reservation subject.
    const Cardinal matiere = MatiereReservationSalles(true);
    DonneesFicheCours& k = *e.Fiche;
    if (matiere != 0)
      AjouterRessourceFicheCours(matiere, 0, 0, k, false, false, e.Demandees, e.Demandees, RF_Matiere);
    k.Duree = e.Criteres.Duree;
    k.SemainesCours = k.SemainesPotentielles = e.Demandees;
    k.NombreSeances = TMethodesDomaine::NombreSemaines(e.Demandees);
  }

  // The ticked rooms: extracted, and on the search card for their ticked weeks.
  for (const TSalleCochee& s : cochees) {
    // The flag is noted once per room and before it is set. A second record of the same room would
    // read it as already extracted and lose the former value.
    if (std::none_of(annulation.Extractions.begin(), annulation.Extractions.end(),
                     [&](const auto& x) { return x.first == s.Salle; }))
      annulation.Extractions.push_back({s.Salle, SalleExtraite(s.Salle)});
    {
      TGardePosition gardeSalle(UniteRessources);
      if (XiLire(Ressources(), s.Salle)) ChangerExtractionRessource(true);
    }
    if (resultat.PremiereSalle == 0) resultat.PremiereSalle = s.Salle;
    AjouterRessourceFicheCours(s.Salle, 0, s.Groupe, *e.Fiche, true, !s.Accessible, s.Semaines, s.Semaines, RF_Salles);
  }

  Cardinal cible = cours;
  if (recherche) {
    for (const TSalleCochee& s : cochees) {
      const Dom semaines = s.Semaines * e.Demandees;
      if (std::any_of(annulation.SallesAjoutees.begin(), annulation.SallesAjoutees.end(),
                      [&](const auto& x) { return x.first == s.Salle; }))
        continue;
      // Only rooms really added are noted, so undoing does not take off a room whose addition
      // failed.
      if (AjouterRessourceACours(cours, s.Salle, semaines, true)) annulation.SallesAjoutees.push_back({s.Salle, semaines});
    }
  } else {
    if (!EnregistrerFicheCours(*e.Fiche, true)) {
      // Cree is still false here, so only the extraction flags are put back.
      annulation.Annuler();
      return false;
    }
    // Saving leaves the new course current; its number is noted at once so that a later refusal
    // can delete it.
    cible = CoursCourant();
    annulation.Cours = cible;
    annulation.Cree = true;
  }

  // The course at the place.
  if (!LireCours(cible)) return false;
  VerifierDomainesCoursGroupes(true);
  if (LireCours(cible) && !EtatPlace(TableCours()->Etat)) {
    const Dom modifiables = Modifiables();
    // A course with mobile sessions may use its potential weeks as well as its placed ones, so
    // both are evaluated.
    const Dom semainesCours = TableCours()->Semaines + (TableCours()->SeancesMobiles ? TableCours()->SemainesPotentielles : Dom{});
    ServicesDeplacement.EvaluerPlaces(cible, semainesCours * modifiables);
    Dom semaines = e.Demandees;
    // With no requested weeks, the course takes the modifiable weeks in which the place is not
    // refused.
    if (semaines.EstVide() && ValPlacesPrincipale())
      semaines = semainesCours * modifiables - ValPlacesPrincipale()->SemainesRefuseesDePlace(place);
    bool pose = false;
    // The place is checked again because the course now has its new rooms and weeks, which the
    // first check did not include.
    if (LireCours(cible) && VerifierPlace(place, semaines)) {
      TOptionsPose o;
      o.Reglages = ReglagesUtilisateurPlacement();
      o.SemainesEvaluation = modifiables;
      pose = PoserCoursCourant(EtatPlacementManuel(), semaines, Cardinal(place), o);
      if (!pose) Informer("SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie");
    }
    if (!pose) {
      annulation.Annuler();
      // Signalled after a refusal too, since the data was changed and then put back.
      SignalerModificationDonnees();
      return false;
    }
    if (LireCours(cible)) FusionnerCoursFils();
  }
  SignalerModificationDonnees();
  resultat.Cours = cible;
  resultat.Place = true;
  return true;
}
