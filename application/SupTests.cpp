/*
 * Checks a whole base against the program's rules and, in repair mode, corrects what it finds.
 * VerifierBase resets the run's state, has the record store verify itself, then runs the checks in
 * a fixed order. They report through SignalerAnomalie, which counts each fault and marks the
 * course or resource concerned. Two flags steer them: Reparation allows the corrections that
 * depend on the mode, and Continuer is off in the quick mode, where a first finding is enough. The
 * state is shared by the whole program and keeps its results after the run, so the query functions
 * and the report describe the latest run and must be called before the next one.
 */
#include "application/SupTests.h"

#include <algorithm>
#include <vector>

#include "application/ApplicationQuillon.h"
#include "application/ApplicationZV.h"
#include "application/ApresLecture.h"
#include "application/SupDebug.h"
#include "application/SupTests_p.h"
#include "application/Version.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "database/Verification.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

TServicesVerification ServicesVerification;

namespace suptests {
// Built at first use and single for the program: two verifications cannot overlap without mixing
// their counters and flags.
TEtatRun& Etat() {
  static TEtatRun etat;
  return etat;
}
}  // namespace suptests

using suptests::Arreter;
using suptests::Etat;
using suptests::Numeros;

namespace {

constexpr CodeCommandeModification CM_VERIFIER_BASE = 0x80260000u;
constexpr CodeCommandeModification CM_RAPPORT_REPARATION = 0x80260400u;

// The position in this table is the anomaly code: slot 0 is "ParenteInvalide", slot 18 is
// "Superposition". A label inserted in the middle would shift the names of all the codes after it.
const char* const Libelles[DernierCodeRapporte + 1] = {
    "ParenteInvalide",          "PlaceInvalide",
    "PlacePereInvalide",        "DureeInvalide",
    "EtatInvalide",             "EtatPereInvalide",
    "CompactageInvalide",       "CompactabiliteInvalide",
    "DomaineHorsPlein",         "DomaineCoursInvalide",
    "DomainePotentielInvalide", "MobiliteInvalide",
    "FractionnementInvalide",   "NombreSeancesInvalide",
    "MatiereCoursInvalide",     "ProtectionInvalide",
    "CoursSansRessource",       "CoursPereMonoFils",
    "Superposition",            "DomaineRelationInvalide",
    "DomaineRelationFilsInvalide", "RelationFilsManquante",
    "RelationRessourceInvalide", "RelationParenteInvalide",
    "DoublonRelationCours",     "NumeroPartitionInvalide",
    "NomRessourceVide",         "",
    "RelationCoursInvalide",    "NumeroCoursPereNul",
    "NumeroCoursPereInvalide",  "",
    "GenreInvalide",            "",
    "",                         "",
    "",                         "EnregistrementsIllisibles",
    "ValeurCoursInvalide",
};

// Codes that do not call for placing the course again.
bool SansReplacement(Integer code, bool seancesMobiles) {
  if (code == AN_RelationRessourceInvalide || code == AN_NumeroCoursPereNul || code == AN_ValeurCoursInvalide)
    return true;
  // These two codes depend on the course: they call for a new placement only when its sessions are
  // mobile.
  return !seancesMobiles && (code == AN_DomainePotentielInvalide || code == AN_NombreSeancesInvalide);
}

// Code k is bit k & 7 of byte k >> 3, the layout SignalerAnomalie writes: code 18 is bit 2 of byte
// 2. Five bytes hold 40 codes, so NombreCodesAnomalies may not go beyond that without a longer
// field.
TEnsembleAnomalies LireEnsemble(const Byte (&octets)[5]) {
  TEnsembleAnomalies e;
  for (Integer k = 0; k < NombreCodesAnomalies; ++k)
    if ((octets[k >> 3] >> (k & 7)) & 1) e.set(std::size_t(k));
  return e;
}

// --- steps -------------------------------------------------------------------------------

void ViderAnomaliesCours() {
  if (!TableCours()) return;
  for (Cardinal n : Numeros(UniteCours, IndexCours::Extraction)) {
    TGardeCours garde;
    if (!LireCours(n)) continue;
    std::fill(std::begin(TableCours()->Anomalies), std::end(TableCours()->Anomalies), Byte(0));
    XiModifier(TableCours());  // a working field: nothing to signal or save
  }
}

// The bounds of every interval within the grid and its weeks within 1 to 52.
void BornerIntervalles(TUniteTable<TFicheIndisponibilite>& unite) {
  if (!unite.Existe()) return;
  const Integer derniere = BlocPreferencesBase.DernierePlaceSemaine();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (Cardinal n : Numeros(unite, 0)) {
    TGardePosition garde(unite);
    if (!XiLire(unite.Handle(), n)) continue;
    TFicheIndisponibilite& f = *unite.Fiche();
    const TFicheIndisponibilite avant = f;
    // The last place is bounded first because the first one is then bounded by it. With 49 as the
    // grid's last place, 45 to 60 becomes 45 to 49, and 55 to 60 becomes 49 to 49: an interval
    // wholly past the grid shrinks to one place and is not removed.
    f.DernierePlace = std::max(0, std::min(f.DernierePlace, derniere));
    f.PremierePlace = std::max(0, std::min(f.PremierePlace, f.DernierePlace));
    f.Semaines = f.Semaines * annee;
    // Only a record that really changed is written. This step does not look at the run's mode and
    // reports no anomaly.
    if (f.DernierePlace != avant.DernierePlace || f.PremierePlace != avant.PremierePlace ||
        !(f.Semaines == avant.Semaines))
      (void)unite.Modifier();
  }
}

// Within one owner and kind, two intervals never share a place.
void VerifierChevauchementsIntervalles(TUniteTable<TFicheIndisponibilite>& unite) {
  if (!unite.Existe()) return;
  const Integer places = std::max(0, BlocPreferencesBase.PlacesSemaine());
  // Indexed by place of the week. The first interval to reach a place keeps it, so the order of
  // the walk decides which of two overlapping intervals is cut.
  std::vector<Cardinal> proprietaireDe;  // the interval each place was given to (0: free)
  Cardinal groupeRessource = 0;
  Integer groupeType = -1;
  bool trouve = false;
  for (Cardinal n : Numeros(unite, IndexIndisponibilites::RessourceType)) {
    if (trouve && !Etat().Continuer) break;
    TGardePosition garde(unite);
    if (!XiLire(unite.Handle(), n)) continue;
    TFicheIndisponibilite f = *unite.Fiche();
    // The array serves one owner and kind at a time, which works only because the index brings the
    // records of a group one after the other; in another order, it would be emptied too early and
    // overlaps would be missed.
    if (f.Ressource != groupeRessource || f.Type != groupeType) {
      groupeRessource = f.Ressource;
      groupeType = f.Type;
      proprietaireDe.assign(std::size_t(places), 0);
    }
    Integer premiereprise = -1, derniereprise = -1;
    // Places outside the grid are passed over, both to protect the array and because they belong
    // to no one. Free places are claimed for n in the same pass, even in a check without repair.
    for (Integer p = std::max(0, f.PremierePlace); p <= f.DernierePlace && p < places; ++p) {
      Cardinal& occupant = proprietaireDe[std::size_t(p)];
      if (occupant != 0) {
        if (premiereprise < 0) premiereprise = p;
        derniereprise = p;
      } else {
        occupant = n;
      }
    }
    if (premiereprise < 0) continue;
    trouve = true;
    SignalerAnomalie(AN_ChevauchementIntervalles, CibleAucune, false);
    if (!Etat().Reparation) continue;
    const Integer premiere = f.PremierePlace, derniere = f.DernierePlace;
    // The span from the first to the last taken place is treated as one block. For an interval 10
    // to 20: block 10 to 20, the record is deleted; 15 to 20, it becomes 10 to 14; 10 to 12, it
    // becomes 13 to 20; 14 to 16, it becomes 10 to 13 and a second record takes 17 to 20.
    const bool debutPris = premiereprise == premiere, finPrise = derniereprise == derniere;
    if (debutPris && finPrise) {
      (void)unite.Supprimer();
    } else if (finPrise) {
      unite.Fiche()->DernierePlace = premiereprise - 1;
      (void)unite.Modifier();
    } else if (debutPris) {
      unite.Fiche()->PremierePlace = derniereprise + 1;
      (void)unite.Modifier();
    } else {
      unite.Fiche()->DernierePlace = premiereprise - 1;
      (void)unite.Modifier();
      *unite.Fiche() = f;
      // The fields were just put back from the copy, so the second part keeps the owner, kind and
      // weeks of the first. Its places were claimed under n above, so later intervals of the group
      // still find them taken.
      unite.Fiche()->PremierePlace = derniereprise + 1;
      unite.Fiche()->DernierePlace = derniere;
      (void)unite.Ajouter();
    }
  }
}

void VerifierProtectionsCours() {
  if (!UniteProtectionsCours.Existe()) return;
  for (Cardinal n : Numeros(UniteProtectionsCours, 0)) {
    TGardePosition garde(UniteProtectionsCours);
    if (!XiLire(UniteProtectionsCours.Handle(), n)) continue;
    const Cardinal cours = ProtectionsCours()->Cours;
    Integer code = -1;
    // Existence is tested first, so the kind is read only from a course that is there. A
    // protection is at fault when its course is gone or is a GC_Fils course.
    if (!ExisteCours(cours))
      code = AN_ProtectionCoursManquant;
    else if (CopieCours(cours).Genre == GC_Fils)
      code = AN_ProtectionCoursFils;
    if (code < 0) continue;
    SignalerAnomalie(code, CibleAucune, false);
    if (Etat().Reparation) (void)SupprimerProtectionCoursCourante();
    if (!Etat().Continuer) break;
  }
}

void VerifierTousLesCours() {
  if (!TableCours()) return;
  // One list serves both passes. The kind of every course is checked before any course is checked
  // in full, so the second pass works on kinds already examined; a course that can no longer be
  // read by then is skipped.
  const std::vector<Cardinal> numeros = Numeros(UniteCours, 0);
  for (Cardinal n : numeros) {
    TGardeCours garde;
    if (LireCours(n)) suptests::VerifierGenreCoursCourant();
  }
  for (Cardinal n : numeros) {
    if (Arreter()) break;
    TGardeCours garde;
    if (!LireCours(n)) continue;
    VerifierCoursCourant();
  }
}

void VerifierLiensSansCoursOuRessource() {
  if (!TableRelationsCours()) return;
  for (Cardinal n : Numeros(UniteRelationsCours, IndexRelationsCours::RessourceCours)) {
    TGardeRelationCours garde;
    if (!LireRelationCours(n)) continue;
    // Copied before the other tables are consulted, so the test below does not depend on where the
    // link table stands.
    const TypeRelationCours lien = *TableRelationsCours();
    TFicheRessource ressource{};
    if (ExisteCours(lien.Cours) && UniteRessources.Existe() && XiCopierFiche(Ressources(), lien.Ressource, &ressource))
      continue;
    SignalerAnomalie(AN_RelationCoursInvalide, CibleAucune, false);
    // Without repair the walk ends at the first bad link, in the complete mode too: this check
    // then adds at most one to the other anomalies, however many links are bad.
    if (Etat().Reparation)
      (void)RetirerRelationCourante(true);
    else
      break;
  }
}

// Which kinds a resource of each kind may be related to (bit per kind).
bool RelationPermise(Byte genre1, Byte genre2, bool memeRessource) {
  // The rule depends on the order of the two kinds: a group may be related to a class, but a class
  // to a group only if both are the same resource, which differing kinds rule out in practice. A
  // room needs no test for itself, since its own kind is the one allowed.
  switch (genre1) {
    case GenreProfesseur: return memeRessource;
    case GenreGroupe:
      return memeRessource || genre2 == GenreClasse || genre2 == GenrePartieTD || genre2 == GenrePartieOption;
    case GenreClasse: return memeRessource || genre2 == GenrePartieTD || genre2 == GenrePartieOption;
    case GenrePartieTD:
    case GenrePartieOption: return genre2 == GenrePartieTD || genre2 == GenrePartieOption;
    case GenreSalle: return genre2 == GenreSalle;
    default: return true;  // not judged
  }
}

bool RessourceExiste(Cardinal ressource) {
  TFicheRessource r{};
  return XiCopierFiche(Ressources(), ressource, &r);
}

void VerifierRelationsRessources() {
  if (!UniteRelationsRessources.Existe()) return;
  for (Cardinal n : Numeros(UniteRelationsRessources, IndexRelationsRessources::Ressource1Ressource2)) {
    if (Arreter()) break;
    TGardePosition garde(UniteRelationsRessources);
    if (!XiLire(RelationsRessources(), n)) continue;
    const TFicheRelationRessource r = *RelationsRessources();
    // A relation to a resource that is gone (the next opening would refuse it).
    if (!RessourceExiste(r.Ressource1) || !RessourceExiste(r.Ressource2)) {
      // Reported without a target, since the resource that would carry the mark may be the one
      // that is gone; it counts among the other anomalies.
      SignalerAnomalie(AN_RelationRessourceInvalide, CibleAucune, false);
      if (Etat().Reparation) (void)SupprimerRelationCourante();
      continue;
    }
    if (RelationPermise(r.Genre1, r.Genre2, r.Ressource1 == r.Ressource2)) continue;
    {
      // SignalerAnomalie marks the current resource, so the first resource of the relation is made
      // current for the call. The guard's block ends before the deletion, which works on the
      // relation table only.
      TGardePosition gardeRessource(UniteRessources);
      if (XiLire(Ressources(), r.Ressource1)) SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, true);
    }
    if (Etat().Reparation) (void)SupprimerRelationCourante();
  }
}

void SupprimerRelationsMatieresOrphelines() {
  if (!UniteRelationsMatieres.Existe()) return;
  for (Cardinal n : Numeros(UniteRelationsMatieres, 0)) {
    TGardePosition garde(UniteRelationsMatieres);
    if (!XiLire(RelationsMatieres(), n)) continue;
    // One missing subject is enough to remove the relation. Like the bounding of intervals, this
    // is done whatever the mode and reports no anomaly.
    if (!ExisteMatiere(RelationsMatieres()->MatiereA) || !ExisteMatiere(RelationsMatieres()->MatiereB))
      (void)UniteRelationsMatieres.Supprimer();
  }
}

void VerifierToutesSuperpositions() {
  if (!TableCours()) return;
  // Emptied once here and not between courses: the two tables gather the overlaps of the whole
  // walk, and VerifierBase empties them again at its end.
  TableIndVider(Etat().SuperpositionsCours);
  TableIndVider(Etat().SuperpositionsLiens);
  for (Cardinal n : Numeros(UniteCours, 0)) {
    if (Arreter()) break;
    TGardeCours garde;
    if (!LireCours(n) || EstCoursPere()) continue;
    const Cardinal avantCours = Etat().SuperpositionsCours.NombreElements;
    const Cardinal avantLiens = Etat().SuperpositionsLiens.NombreElements;
    VerifierSuperpositions(Etat().Reparation, Etat().SuperpositionsCours, Etat().SuperpositionsLiens);
    // As the tables accumulate, their contents alone say nothing about this course; only growth in
    // one of them during the call makes it a finding.
    if (Etat().SuperpositionsCours.NombreElements != avantCours ||
        Etat().SuperpositionsLiens.NombreElements != avantLiens) {
      // Read again so that n is the current course when it is marked, wherever the check left the
      // table; a course that can no longer be read is not marked.
      if (LireCours(n)) SignalerAnomalie(AN_Superposition, CibleCours, true);
    }
  }
}

// The record store's own verification, run once with every check and its
// corrections; the service is given back its settings however it ends.
void VerifierMagasin() {
  const Byte origine = TSingletonVerifiables::Origine();
  const Boolean actif = TSingletonVerifiables::GetActif();
  const TypeOptionsVerification options = TSingletonVerifiables::Options(origine);
  // Restored by a destructor, so an exception from the verification cannot leave the shared
  // service active or with these options.
  struct TRetablir {
    Byte origine;
    Boolean actif;
    TypeOptionsVerification options;
    ~TRetablir() {
      TSingletonVerifiables::DefinirOptions(origine, options);
      TSingletonVerifiables::SetActif(actif);
    }
  } retablir{origine, actif, options};
  TSingletonVerifiables::SetActif(true);
  TSingletonVerifiables::DefinirOptions(origine,
                                        TypeOptionsVerification{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace});
  // Its findings, in the store's own terms, are kept for the debug log,
  // where they follow the run's plain report (EcrireRapportReparation), for
  // the support: the user hears of the base's defects from the checks that
  // follow, course by course, in his words.
  std::function<void(const std::string&, const std::string&)> signaler = SignalerErreurHook;
  struct TRendre {
    std::function<void(const std::string&, const std::string&)>& hook;
    std::function<void(const std::string&, const std::string&)> ancien;
    ~TRendre() { hook = std::move(ancien); }
  } rendre{SignalerErreurHook, std::move(signaler)};
  SignalerErreurHook = [](const std::string& titre, const std::string& texte) {
    suptests::TEtatRun& etat = Etat();
    // The kept text belongs to one debug log. When the log's name has changed, the old text is
    // dropped so that it does not end up in another log; under the same name, the findings of
    // successive runs add up until a report is written.
    if (etat.JournalDetails != NomJournalDebug()) {
      etat.DetailsMagasin.clear();
      etat.JournalDetails = NomJournalDebug();
    }
    etat.DetailsMagasin += titre + "\r\n" + texte + "\r\n";
  };
  (void)TSingletonVerifiables::Service()->Executer();
}

// The records the opening left out: the repair takes them from the base
// for good, its next save writing the files without them.
void VerifierEnregistrementsEcartes() {
  if (EnregistrementsEcartes().empty()) return;
  SignalerAnomalie(AN_EnregistrementsIllisibles, CibleAucune, false);
  if (!suptests::Reparer()) return;
  // Copied before the list is forgotten: EnregistrementsRetires answers from this copy, and the
  // original is empty after the next line.
  Etat().Retires = EnregistrementsEcartes();
  OublierEnregistrementsEcartes();
}

void ExecuterVerifications() {
  VerifierEnregistrementsEcartes();
  // Has to come before every check that marks a course: later, it would wipe the marks of the
  // current run along with those of the previous one.
  ViderAnomaliesCours();                                         // 1
  suptests::VerifierFamilles();                                  // 2
  // Bounding comes before the overlap checks because they compare the last taken place with the
  // interval's end. In a grid of 50 places, an interval 45 to 60 with 48 and 49 taken would look
  // hit in its middle and be split, leaving a part 50 to 60 outside the grid; bounded to 45 to 49,
  // it is simply cut to 45 to 47.
  BornerIntervalles(UniteIndisponibilites);                     // 3
  BornerIntervalles(UniteIndisponibilitesCours);
  VerifierChevauchementsIntervalles(UniteIndisponibilitesCours);  // 4
  if (Arreter()) return;
  VerifierProtectionsCours();                                    // 5
  if (Arreter()) return;
  VerifierChevauchementsIntervalles(UniteIndisponibilites);     // 6
  if (Arreter()) return;
  VerifierTousLesCours();                                        // 7
  if (Arreter()) return;
  VerifierLiensSansCoursOuRessource();                           // 8
  if (Arreter()) return;
  VerifierRelationsRessources();                                 // 9
  if (Arreter()) return;
  suptests::VerifierRessources();                                // 10
  if (Arreter()) return;
  suptests::VerifierLiensParties();                              // 11
  if (Arreter()) return;
  SupprimerRelationsMatieresOrphelines();                        // 12
  VerifierToutesSuperpositions();                                // 13
}

}  // namespace

// --- anomalies ---------------------------------------------------------------------------

const char* LibelleAnomalie(Integer code) {
  return code >= 0 && code <= DernierCodeRapporte ? Libelles[code] : "";
}

void SignalerAnomalie(Integer code, TCibleAnomalie cible, bool replacer) {
  suptests::TEtatRun& etat = Etat();
  // A code outside the known range still raises the counter of its target, but sets no bit and so
  // does not appear in the set of codes found.
  const bool connu = code >= 0 && code < NombreCodesAnomalies;
  if (connu) etat.Trouvees.set(std::size_t(code));
  switch (cible) {
    case CibleRessource:
      if (UniteRessources.Existe() && UniteRessources.Courant() != 0) {
        if (connu) etat.AnomaliesRessources[UniteRessources.Courant()].set(std::size_t(code));
      }
      // The counters count reports, not records: two faults on the same resource add two, and a
      // report made with no current resource is counted as well.
      ++etat.Ressources;
      break;
    case CibleAucune: ++etat.Autres; break;
    case CibleCours: {
      TypeCours* c = TableCours();
      if (c && CoursCourant() != 0) {
        if (connu) c->Anomalies[code >> 3] |= Byte(1u << (code & 7));
        XiModifier(c);  // a working field: the displays refresh, nothing to save
        NoterCoursARafraichir(CoursCourant());
        if (replacer && etat.Continuer && etat.Repares && !SansReplacement(code, c->SeancesMobiles != 0)) {
          // A course with a parent is entered under its parent's number: for course 12 whose
          // parent is 5, it is 5 that goes into the list. The list is filled only when the caller
          // gave one and the run is not the quick one.
          const Cardinal pere = CoursPere();
          TableIndInsererTrie(pere != 0 ? pere : CoursCourant(), *etat.Repares);
        }
      }
      ++etat.Cours;
      break;
    }
  }
}

const TEnsembleAnomalies& AnomaliesTrouvees() { return Etat().Trouvees; }
Word NombreAnomaliesCours() { return Etat().Cours; }
Word NombreAnomaliesRessources() { return Etat().Ressources; }
Word NombreAutresAnomalies() { return Etat().Autres; }

TEnsembleAnomalies AnomaliesRessource(Cardinal ressource) {
  // Looked up with find, since indexing the map would add an empty entry for each resource merely
  // asked about.
  const auto it = Etat().AnomaliesRessources.find(ressource);
  return it == Etat().AnomaliesRessources.end() ? TEnsembleAnomalies() : it->second;
}

TEnsembleAnomalies AnomaliesCours(Cardinal cours) { return LireEnsemble(CopieCours(cours).Anomalies); }

// Takes the numbers before any work starts, so callers may modify, add or delete records in their
// loops without disturbing the walk. In return, each caller has to read every record again and
// skip those that have gone in the meantime.
std::vector<Cardinal> suptests::Numeros(TUniteTableBase& unite, Integer index) {
  std::vector<Cardinal> numeros;
  if (!unite.Existe()) return numeros;
  unite.PourChaque(
      [&] {
        numeros.push_back(unite.Courant());
        // False lets the walk go on to the next record.
        return false;
      },
      index);
  return numeros;
}

// --- the base ----------------------------------------------------------------------------

bool ReparationAutorisee() { return ConnecteEstAdministrateurNet(); }

bool VerifierBase(Integer mode, bool attente, TypeTableIndices* repares) {
  suptests::TEtatRun& etat = Etat();
  // A user without the right to repair silently gets the complete check instead. The return value
  // does not reveal it: it says only whether anomalies were found.
  if (mode == ModeReparation && !ReparationAutorisee()) mode = ModeVerificationComplete;
  etat.Reparation = mode == ModeReparation;
  etat.Continuer = mode != ModeVerificationRapide;
  etat.Cours = etat.Ressources = etat.Autres = 0;
  etat.AnomaliesRessources.clear();
  etat.Retires.clear();
  TEmpilementTraitement traitement(CM_VERIFIER_BASE);
  // Runs before the codes found are reset and before EnCours is set: what the store finds goes to
  // the debug details and does not count in this function's result.
  VerifierMagasin();
  TEnsembleNumeros selection;
  // The user's selection of courses is kept over a repair and given back once the checks are done.
  if (mode == ModeReparation) ServicesVerification.LireSelectionCours(selection);
  etat.EnCours = true;
  etat.Trouvees.reset();
  etat.Repares = repares;
  suptests::TMarquageSuspendu marquage;
  try {
    if (attente)
      ServicesVerification.FairePatienter(TraduireCle("SupTestsVerificationEnCours"), ExecuterVerifications);
    else
      ExecuterVerifications();
  } catch (...) {
    etat.EnCours = false;
    // This points to the caller's table, which may be gone once the exception has left this
    // function; a later report must not write into it.
    etat.Repares = nullptr;
    throw;
  }
  const bool trouve = etat.Trouvees.any();
  TEtatVerificationBase& statut = BlocPreferencesBase.Verification;
  // A check that finds faults without repairing them leaves the previous date in place: the date
  // moves only when the base had no anomaly or when a repair was run.
  if (!trouve || mode == ModeReparation) statut.DerniereVerification = ServicesVerification.Maintenant();
  if (trouve && mode == ModeReparation) {
    // Both dates take the same value, read once above. The counters are copied into the
    // preferences block, apart from the run's own, which the next verification sets back to zero.
    statut.DerniereReparation = statut.DerniereVerification;
    statut.ErreursCours = etat.Cours;
    statut.ErreursRessources = etat.Ressources;
    statut.ErreursAutres = etat.Autres;
  }
  etat.Repares = nullptr;
  if (mode == ModeReparation) ServicesVerification.SelectionnerCours(selection);
  TableIndVider(etat.SuperpositionsCours);
  TableIndVider(etat.SuperpositionsLiens);
  // Signalled only for a repair that found something, so a plain check does not make the base look
  // modified through this call.
  if (etat.Reparation && trouve) SignalerModificationDonnees();
  etat.EnCours = false;
  return trouve;
}

namespace {

// The report's title, naming the base, its version, the program and the
// moment, and its rule of "-" as long.
std::string TitreRapportReparation() {
  TypeVersion base;
  base.Nom = VersionBaseOuverte.Nom;
  base.Majeur = Cardinal(VersionBaseOuverte.Majeur);
  base.Mineur = Cardinal(VersionBaseOuverte.Mineur);
  base.Release = Cardinal(VersionBaseOuverte.Release);
  base.Build = Cardinal(VersionBaseOuverte.Build);
  TypeVersion programme;
  ProcedureVersionProduit(programme);
  std::string nom;
  // With no base open under number 0, the name stays empty and the title is still built.
  if (BaseExiste(0)) nom = ChangeFileExt(ExtractFileName(NetBaseNumero(0)->NomFichier()), "");
  // Read once, so the date and the time in the title belong to the same moment even around
  // midnight.
  const TDateTime maintenant = ServicesVerification.Maintenant();
  const std::string titre = Format("Réparation de la base \"%s\" (v.%s) par %s effectuée le %s à %s :",
                                   {nom, ConstruireTitreApplication(base, 4, false, 0, true),
                                    ConstruireTitreApplication(programme, 4, true, 1, true), DateToStr(maintenant),
                                    TimeToStr(maintenant)});
  return titre + "\r\n" + std::string(titre.size(), '-') + "\r\n";
}

// A tab and the label of each code found, then CR LF.
std::string LibellesRapportReparation() {
  std::string texte;
  for (Integer k = 0; k <= DernierCodeRapporte; ++k)
    if (Etat().Trouvees.test(std::size_t(k))) texte += std::string("\t") + Libelles[k];
  return texte + "\r\n";
}

}  // namespace

std::string TexteRapportReparation() { return TitreRapportReparation() + LibellesRapportReparation(); }

void EcrireRapportReparation(const std::string& rapportClair) {
  TEmpilementTraitement traitement(CM_RAPPORT_REPARATION);
  suptests::TEtatRun& etat = Etat();
  // The plain report follows the title; the labels of the codes, the
  // checks' own names, go to the support's part below it, with what the
  // record store said in its own terms.
  std::string texte = TitreRapportReparation();
  // An empty plain report leaves no blank line; one that does not end with a line break gets one,
  // so the support's heading starts on its own line.
  if (!rapportClair.empty()) {
    texte += rapportClair;
    if (texte.back() != '\n') texte += "\r\n";
  }
  texte += TraduireCle("SupTestsPartieAssistance") + "\r\n" + LibellesRapportReparation();
  // Added only if the details were gathered for the log now in use. They are cleared after the
  // writing, so a second report does not repeat them.
  if (!etat.DetailsMagasin.empty() && etat.JournalDetails == NomJournalDebug()) texte += etat.DetailsMagasin;
  EcrireJournalDebug(texte);
  etat.DetailsMagasin.clear();
}

const std::vector<TEnregistrementsEcartes>& EnregistrementsRetires() { return Etat().Retires; }

void EffacerEtatVerification() {
  BlocPreferencesBase.Verification = TEtatVerificationBase{};
  Etat().Autres = 0;
}

void InstallerVerificationBase() {
  // While the base is verified, only the first nameless record of a kind
  // is its model (the others are faults to mend).
  ReferencesRessource.VerificationEnCours = [] { return Etat().EnCours; };
  ServicesApresLecture.RapportReparation = [] {
    // Only a user who may repair the base has it repaired as it opens; for
    // anyone else it opens as it is, for its administrator to repair.
    if (!ReparationAutorisee()) return false;
    TEnsembleNumeros repares;
    // No wait window is asked for here. The list receives the courses to place again, entered by
    // SignalerAnomalie as the checks go along.
    const bool trouve = VerifierBase(ModeReparation, false, &repares);
    if (trouve) EcrireRapportReparation();
    // The answer says whether courses are to be placed again, not whether faults were found: a
    // repair that met only bad links writes its report and still answers false.
    const bool aReplacer = repares.NombreElements > 0;
    return aReplacer;
  };
}
