/*
 * Gives a timetable grid its reading and changing of courses: the course record, the valuation of
 * its places, the manual placement, the duration change and the checks of the course card. The
 * functions are free ones over shared state, chiefly the current course record behind
 * TableCours(), so those that only look at a course hold a TGardeCours, while the placing and
 * duration commands make the course current and take no such guard. Valuations pass through the
 * ServicesDeplacement.EvaluerPlaces hook and leave their result in the main place table, where
 * MarquePlace and PlacerCoursManuellement read it. A valuation must therefore come before those
 * readings, and the next one replaces what they see.
 */
#include "viewmodel/grid/DonneesDeplacement.h"

#include <algorithm>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The treatment code of a course placed by hand.
constexpr CodeCommandeModification CodePlacementManuel = 0x80190213u;

}  // namespace

// Makes the course current and leaves it so, because EvaluerPlacesCours works on the current
// record. A caller that needs its own course back goes through EvaluerPlacesCoursGrille, which
// guards the position. Nothing is valued when the course cannot be read, so the place table then
// keeps its earlier content.
void EvaluerPlacesParDefaut(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  if (!TableCours() || !LireCours(cours)) return;
  const TReglagesPlacement r = ReglagesUtilisateurPlacement();
  EvaluerPlacesCours(true, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                     r.Poids, semaines);
}

bool JourFerieParDefaut(Cardinal place, const TypeDomaineHebdomadaire& semaines) {
  const Integer parJour = PlacesParJourGrille();
  // Without places per day the division below would be by zero, and with no week there is no date
  // to look up. Both cases answer that the day is no holiday.
  if (parJour <= 0 || semaines.EstVide()) return false;
  // The whole division gives the rank of the day from 0: with 20 places per day, place 45 falls on
  // rank 2, the third day shown, which is then turned into a weekday.
  const Integer jour = JourOuvreDeRangGrille(Integer(place) / parJour);
  return !DomaineJoursFeries(jour, semaines, PremiereDateBase()).EstVide();
}

namespace {

// Null when no card is there. Its users below test for that and then do nothing or answer empty, 0
// or false.
DonneesFicheCours* Fiche() { return FicheCoursCourante(); }

// Puts the course record back as it was when made, on every path; only the
// best place the valuation found (working fields, never stored) stays.
class TRestaurationCours {
 public:
  // The copy is taken here, so the object must be built before the first trial value is written to
  // the record.
  explicit TRestaurationCours(Cardinal cours) : cours_(cours), sauve_(CopieCours(cours)) {}
  ~TRestaurationCours() {
    TGardeCours garde;
    // The valuation may have left another course current, so the course is read again by its
    // number before anything is written. If it cannot be read, nothing is put back.
    if (!TableCours() || !LireCours(cours_)) return;
    TypeCours& c = *TableCours();
    TypeCours remis = sauve_;
    // The valuation's three results are carried from the live record into the copy first, because
    // the assignment of the whole record below would otherwise erase them.
    remis.MeilleurePlace = c.MeilleurePlace;
    remis.MeilleuresSemaines = c.MeilleuresSemaines;
    remis.MeilleureValeur = c.MeilleureValeur;
    c = remis;
    XiModifier(TableCours());
  }
  // A second owner would write the saved record back twice, the later time over whatever had
  // changed in between.
  TRestaurationCours(const TRestaurationCours&) = delete;
  TRestaurationCours& operator=(const TRestaurationCours&) = delete;

 private:
  Cardinal cours_;
  TypeCours sauve_;
};

}  // namespace

TServicesDeplacement ServicesDeplacement;
TEtatDeplacement EtatDeplacement;

// A course number of 0, no table or an unreadable course gives the default structure, whose Existe
// is false; callers test that field before trusting the others.
TCoursDeplacement LireCoursDeplacement(Cardinal cours) {
  TCoursDeplacement d;
  if (!TableCours() || cours == 0) return d;
  TGardeCours garde;
  if (!LireCours(cours)) return d;
  const TypeCours& c = *TableCours();
  d.Existe = true;
  d.Genre = c.Genre;
  d.Etat = c.Etat;
  d.Place = c.Place;
  d.Duree = c.Duree;
  d.MeilleurePlace = c.MeilleurePlace;
  d.Semaines = c.Semaines;
  d.Potentielles = c.SemainesPotentielles;
  d.MeilleuresSemaines = c.MeilleuresSemaines;
  d.Variable = c.ModePlace != MP_Fixe;
  // A placed course counts the weeks it sits in, any other the weeks it may take: 10 placed weeks
  // out of 30 potential ones give 10, and the same course unplaced gives 30.
  d.NombreSemaines = Integer(TMethodesDomaine::NombreSemaines(EtatPlace(c.Etat) ? c.Semaines : c.SemainesPotentielles));
  // Takes no course number, so it has to be asked while the guarded course is still the current
  // one.
  d.Protege = AccesAuCoursProtege();
  return d;
}

TypeDomaineHebdomadaire SemainesModifiables() { return ParametresTraitement()->DomaineModifiable(false); }
TypeDomaineHebdomadaire SemainesModifiablesPropres() { return ParametresTraitement()->DomaineModifiable(true); }
TypeDomaineHebdomadaire SemainesVerrouilleesBase() { return ParametresBase()->DomaineVerrouillage(); }
TypeDomaineHebdomadaire DomaineTraitement() { return ParametresTraitement()->Domaine(); }
void ViderDomaineTraitement() { ParametresTraitement()->Vider(); }
Byte VerrouillageSoupleMono() { return ParametresUtilisateur()->VerrouillageSouple(true); }
// Only the two locked states are taken from the preference. Any other stored value becomes
// EC_Place, so a course placed by hand cannot receive an unplaced state from here.
Byte EtatPlacementManuel() {
  const Byte e = ParametresUtilisateur()->Valeurs().EtatCoursPlaceManuellement;
  return e == EC_Verrouille || e == EC_VerrouilleSouple ? e : Byte(EC_Place);
}
bool ConfirmationsAffichees() { return ParametresUtilisateur()->Valeurs().AfficherMessagesConfirmation; }
bool JoursFeriesSignales() { return ParametresUtilisateur()->Valeurs().PlacementJoursFeries; }
bool ModificationCoursPermise() { return ModeTravail != ModeConsultation && DroitModifierCours(); }
bool DroitModificationCours() { return DroitModifierCours(); }

Byte MarquePlace(Cardinal place) {
  const TValPlaces* table = ValPlacesPrincipale();
  // A place beyond the table, such as one standing for "not placed", gets no mark instead of being
  // read out of range.
  if (!table || Integer(place) >= table->Places()) return 0;
  return table->PlaceSuffisante(Integer(place)) ? 1 : 0;
}

void EvaluerPlacesCoursGrille(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  TGardeCours garde;
  ServicesDeplacement.EvaluerPlaces(cours, semaines);
}

void EssayerPlaceEtDuree(Cardinal cours, Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& semaines) {
  if (!TableCours()) return;
  TGardeCours garde;
  if (!LireCours(cours)) return;
  {
    // Built before the two assignments, so that its copy holds the real place and duration. Its
    // block ends before the reset of DernierCoursEvalue, and the outer guard returns to the
    // caller's course only after the record is restored.
    TRestaurationCours restauration(cours);
    TableCours()->Place = place;
    TableCours()->Duree = duree;
    // The default valuation reads the course again by number, so the trial values must be in the
    // table and not only in the current record's buffer.
    XiModifier(TableCours());
    ServicesDeplacement.EvaluerPlaces(cours, semaines);
  }
  // The valuation just made was for the trial place, not one a placing may trust.
  EtatCalcul.DernierCoursEvalue = 0;
}

TDureesPossibles DureesPossiblesCours(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  TDureesPossibles d;
  if (!TableCours()) return d;
  TGardeCours garde;
  if (!LireCours(cours)) return d;
  d.VersDebut = ServicesCommandesCours.MargesCours(true, semaines);
  d.VersFin = ServicesCommandesCours.MargesCours(false, semaines);
  // A member not placed in the weeks keeps its own duration as the least.
  const TypeCours& c = *TableCours();
  // With a duration of 4, an unplaced course, or one placed only outside the weeks, gets a minimum
  // of 4; one with sessions in the weeks keeps the default of 1.
  if (!EtatPlace(c.Etat) || (c.Semaines * semaines).EstVide()) d.Minimum = Integer(c.Duree);
  return d;
}

bool PlacerCoursManuellement(Cardinal cours, Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines,
                             bool force, Cardinal* placeCours) {
  if (!TableCours() || !ModificationCoursPermise()) return false;
  // Opened before the valuation and held until the function returns, so that the valuation and the
  // placing run under the same treatment.
  TEmpilementTraitement traitement(CodePlacementManuel);
  if (!LireCours(cours)) return false;
  ServicesDeplacement.EvaluerPlaces(cours, SemainesModifiablesPropres());
  // PoserCoursCourant acts on the current course and the valuation may have moved it, so the
  // course is read again.
  if (!LireCours(cours)) return false;
  if (!force) {
    const TValPlaces* table = ValPlacesPrincipale();
    if (!table || Integer(place) >= table->Places()) return false;
    // One remaining week is enough: weeks 1 to 10 with 1 to 8 refused leave 9 and 10 and go on,
    // while a refusal of all ten stops here. With `force` neither this test nor the range test is
    // made.
    if ((semaines - table->SemainesRefuseesDePlace(Integer(place))).EstVide()) return false;
  }
  TOptionsPose options;
  options.Reglages = ReglagesUtilisateurPlacement();
  options.SemainesEvaluation = SemainesModifiablesPropres();
  options.Force = force;
  TResultPoserCoursCourant resultat;
  options.Resultat = &resultat;
  if (!PoserCoursCourant(etat, semaines, place, options)) return false;
  // A result of 0 falls back to the course passed in. On a false return `placeCours` is left
  // untouched.
  if (placeCours) *placeCours = resultat.CoursPlace != 0 ? resultat.CoursPlace : cours;
  SignalerModificationDonnees();
  return true;
}

bool ModifierDureeCoursGrille(Cardinal cours, Cardinal duree, bool garderFin, const TypeDomaineHebdomadaire& semaines) {
  // The course is read last, so a refused change does not move the current record.
  // ModifierDureeCours takes no number and works on the course read here.
  if (!TableCours() || !ModificationCoursPermise() || !LireCours(cours)) return false;
  if (!ModifierDureeCours(duree, garderFin, true, semaines)) return false;
  SignalerModificationDonnees();
  return true;
}

bool PlacerEtAmenagerCours(Cardinal cours, Cardinal place) {
  if (!TableCours() || !ModificationCoursPermise() || !LireCours(cours)) return false;
  return PlacerEtAmenager(place);
}

void DemanderReinitialisationDeplaces(bool demander) { EtatCalcul.ReinitialisationDeplacesDemandee = demander; }
bool CalculInterrompu() { return EtatCalcul.Arret; }

// --- the course card ----------------------------------------------------------------------------

std::vector<Cardinal> CoursDeFiche() { return Fiche() ? Fiche()->Cours : std::vector<Cardinal>{}; }
Integer CoursProtegesFiche() { return Fiche() ? Fiche()->CoursProteges : 0; }

// One inaccessible resource is enough to answer true. Subject entries (RF_Matiere) do not count,
// and empty slots are passed over.
bool FicheContientRessourcesProtegees() {
  DonneesFicheCours* k = Fiche();
  if (!k) return false;
  for (auto& e : k->Entrees)
    if (e && e->Ressource != 0 && e->Rubrique != RF_Matiere && e->RessourceInaccessible) return true;
  return false;
}

void ReinitialiserFiche(const TypeDomaineHebdomadaire& semaines) {
  if (DonneesFicheCours* k = Fiche()) InitialiserFicheCours(semaines, *k);
}

void ChargerCoursFiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = Fiche();
  if (!k || !TableCours()) return;
  ChargerCoursDansFiche(cours, true, true, semaines, *k);
}

void RetirerCoursFiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = Fiche();
  if (!k || !TableCours()) return;
  RetirerCoursDeFiche(cours, true, true, semaines, *k);
}

bool PlaceBloqueeParFicheCours(Cardinal place, Integer longueur) {
  DonneesFicheCours* k = Fiche();
  if (!k) return false;
  for (auto& e : k->Entrees) {
    // Entries whose sets are not allocated are skipped before Verrouillees and Protegees are read.
    if (!e || e->Ressource == 0 || !e->EnsemblesAlloues) continue;
    if (e->Rubrique != RF_Classes && e->Rubrique != RF_PartiesTD && e->Rubrique != RF_PartiesOption) continue;
    // The end is excluded: place 10 with a length of 4 tests 10 to 13. Places outside the vector
    // count as free, and Protegees is read under the size of Verrouillees, so both must have the
    // same length.
    for (Integer p = Integer(place); p < Integer(place) + longueur; ++p)
      if (p >= 0 && std::size_t(p) < e->Verrouillees.size() && (e->Verrouillees[std::size_t(p)] || e->Protegees[std::size_t(p)]))
        return true;
  }
  return false;
}

bool CoursConcerneJournee(Cardinal cours, Byte genre, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  if (genre == GenreRessourceEleve || ressource == 0) return false;
  return CoursConcerneRessource(cours, ressource, semaines);
}

std::vector<Cardinal> RessourcesDuCoursDeGenre(Cardinal cours, Cardinal ressource) {
  std::vector<Cardinal> liste;
  const Byte genre = GenreRessourceNumero(ressource);
  if (!TableCours() || genre == 0xFF) return liste;
  TGardeCours garde;
  // The walk moves the current resource as well as the current course, hence a guard for each.
  TGardePosition gardeRessource(UniteRessources);
  if (!LireCours(cours)) return liste;
  ParcourirRessourcesDuCoursDeGenre(
      genre,
      [&] {
        liste.push_back(UniteRessources.Courant());
        // False lets the walk go on to the next resource.
        return false;
      },
      TypeDomaineHebdomadaire::Intervalle(1, 52), true);
  // std::unique drops only neighbouring repeats, so the sort must come first; a resource met
  // through several links then appears once.
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  return liste;
}

// Makes no valuation and ignores its last two parameters: it looks only at the course record and
// the card. It answers 0, 1 or 3, and the lock check comes before the week check, so a place that
// fails both gives 1.
TResultatTestPlacement TesterPlacementParDefaut(Cardinal cours, Cardinal place, Cardinal duree,
                                                const TypeDomaineHebdomadaire& semainesAction,
                                                const TypeDomaineHebdomadaire&, bool) {
  TResultatTestPlacement r;
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  if (!c.Existe) {
    r.Code = 3;
    return r;
  }
  if (PlaceBloqueeParFicheCours(place, Integer(duree))) {
    r.Code = 1;
    return r;
  }
  // A course placed in weeks 1 to 10 with an action over 8 to 20 changes 8 to 10; an action over
  // 11 to 20 shares no week and gives code 3.
  const TypeDomaineHebdomadaire semaines = (c.EstPlace() ? c.Semaines : c.Potentielles) * semainesAction;
  if (semaines.EstVide()) {
    r.Code = 3;
    return r;
  }
  r.Semaines = semaines;
  return r;
}

bool DemanderConfirmationGrille(const std::string& texte, const std::string& caseACocher, bool avecCase,
                                bool& coche) {
  // Cleared first, so the immediate yes below also leaves a defined answer. With a check box the
  // question is put even when the user has confirmations switched off.
  coche = false;
  if (!avecCase && !ConfirmationsAffichees()) return true;
  return ServicesHotesAffichage.DemanderConfirmation(texte, avecCase ? caseACocher : std::string(), coche);
}
