// The full evaluation of a course and the placing of the current course.
#include "placement/SupCalcu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "framework/Arithmetique.h"
#include "database/RecordStoreGenerations.h"
#include "framework/Traduction.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupRelationDeposePar.h"

TEtatCalcul EtatCalcul;
TServicesCalcul ServicesCalcul;
const char* const CleQuestionInterruption = Q_CLE_TRADUCTION("SupConstVoulez-vous_interrompre_le_placement_aut6");

namespace {

constexpr Integer SommeMoinsInfinie = -2147483647;

TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}
Integer Plus(Integer a, Integer b) {
  TMethodesMathematique::AjouterSature(a, b);
  return a;
}
Integer Fois(Integer a, Integer b) { return TMethodesMathematique::MultiplierSature(a, b); }

ParametresEvaluation Parametres(const std::array<Integer, 9>& poids, bool sansDeplacement) {
  ParametresEvaluation p;
  p.SansDeplacementParSemaines = sansDeplacement;
  std::copy(poids.begin(), poids.end(), p.Poids);
  return p;
}

struct TFils {
  Cardinal Numero;
  TypeCours Fiche;
};
// The children of the current parent (record-number order).
std::vector<TFils> Fils() {
  std::vector<TFils> r;
  for (Cardinal f : CoursFils()) {
    TypeCours c;
    if (XiCopierFiche(C(), f, &c)) r.push_back({f, c});
  }
  return r;
}

}  // namespace

const std::array<Integer, 9>& PoidsParDefaut() {
  return PoidsPlacementDefaut;
}

TReglagesPlacement ReglagesUtilisateurPlacement() {
  TReglagesPlacement r;
  const TParametresUtilisateur* u = ParametresUtilisateur();
  if (!u) return r;
  const TValeursParametresUtilisateur& v = u->Valeurs();
  r.Poids = v.PoidsPlacement;
  r.SansDeplacementParSemaines = v.CoursFixesSurDomaineTravail;
  r.EtatsProteges = u->VerrouillageSouple(true);
  r.JoursFeriesAutorises = v.PlacementJoursFeries;
  r.ArreterAuPremierEchec = v.ArreterAuPremierEchec;
  return r;
}

// --- evaluation ------------------------------------------------------------------------------

namespace {

// The place values of the last full evaluation without diagnostics as they
// stood before its choice of a best place, with the links it counted.
// Table is where they stand: its own copy (Propre), or the values kept in
// the search memory that the main table was just filled from (the memory
// writes an entry's values only when it keeps new ones, and a kept
// valuation gets them from Propre by exchange: see GarderValeurs).
struct TValeursAvantChoix {
  std::unique_ptr<TValPlaces> Propre;
  const TValPlaces* Table = nullptr;
  Cardinal Cours = 0;
  Integer Liens = 0;
};
TValeursAvantChoix ValeursAvantChoix;

void GarderValeursAvantChoix(Cardinal cours, Integer liens) {
  const TValPlaces& t = *ValPlacesPrincipale();
  if (!ValeursAvantChoix.Propre || !ValeursAvantChoix.Propre->Recopier(t)) ValeursAvantChoix.Propre = TValPlaces::CreerCopie(t);
  ValeursAvantChoix.Table = ValeursAvantChoix.Propre.get();
  ValeursAvantChoix.Cours = cours;
  ValeursAvantChoix.Liens = liens;
}
// The same when the main table was just filled from values of the search
// memory (the same weeks, refusals and entries): they are the table.
void GarderValeursDeLaMemoire(const TValPlaces& valeurs, Cardinal cours, Integer liens) {
  ValeursAvantChoix.Table = &valeurs;
  ValeursAvantChoix.Cours = cours;
  ValeursAvantChoix.Liens = liens;
}

// The choice of the current course's best place and weeks from the main
// table's values, and its placement value (written to the course).
void ChoisirPlaceCoursCourant(Cardinal cours, bool option, const TypeDomaineHebdomadaire& w,
                              TypeDomaineHebdomadaire w1, const ParametresEvaluation& parametres,
                              TypeEnsembleEtats etatsFils, Integer liens) {
  if (!LireCours(cours)) return;
  const TypeCours c = *C();
  const TypeDomaineHebdomadaire wp = w * c.SemainesPotentielles;
  Integer n = 0;
  // The places where the course stands: one buffer for every choice, its
  // room kept from one to the next (no allocation once it has grown).
  static std::vector<Cardinal> courantes;
  courantes.clear();
  if (c.Genre == GC_Pere) {
    n = Integer(c.NombreSeances);
    const std::vector<TFils> fils = Fils();
    for (const TFils& f : fils) {
      if ((f.Fiche.DifferencesFamille & DF_DureesOuMatieres) ||
          (f.Fiche.Etat == EC_Verrouille && (EtatDansEnsemble(EC_Verrouille, etatsFils) || !option))) {
        n -= Integer(f.Fiche.NombreSeances);
        if (f.Fiche.ModePlace != MP_VariableCumulable) w1 -= f.Fiche.Semaines;
      } else {
        n -= Nombre(f.Fiche.Semaines - w1);
      }
    }
    n = Integer(std::min<Cardinal>(Cardinal(n), Cardinal(Nombre(wp))));
    EtatCalcul.PereSansSemaines = n == 0;
    if (!EtatPlace(c.Etat))
      for (const TFils& f : fils)
        if (EtatPlace(f.Fiche.Etat) && !(f.Fiche.Semaines * w1).EstVide()) courantes.push_back(f.Fiche.Place);
  } else if (EtatPlace(c.Etat)) {
    n = Integer(c.NombreSeances) - Nombre(c.Semaines - w1);
  } else {
    n = std::min<Integer>(Integer(c.NombreSeances), Nombre(wp));
  }
  if (c.Genre != GC_Pere || EtatPlace(c.Etat)) courantes.push_back(c.Place);
  std::sort(courantes.begin(), courantes.end());
  courantes.erase(std::unique(courantes.begin(), courantes.end()), courantes.end());
  const TypeDomaineHebdomadaire preferees = c.Genre == GC_Fils ? c.Semaines : TypeDomaineHebdomadaire();
  TValPlaces& table = *ValPlacesPrincipale();
  const TValPlaces::TChoix choix = table.ChoisirMeilleurePlace(option ? wp : w1, n, preferees,
                                                               std::max<Integer>(1, Integer(c.Duree)), courantes,
                                                               GeometrieChoixDeLaBase());
  TypeCours& e = *C();
  e.MeilleurePlace = Cardinal(choix.MeilleurePlace);
  e.MeilleuresSemaines = choix.MeilleuresSemaines;
  e.MeilleureValeur = choix.MeilleureSomme;
  if (c.Genre != GC_Pere) {
    Integer v = choix.SecondeSomme == SommeMoinsInfinie
                    ? Fois(-10, Integer(c.Duree) * 31 + liens)
                    : Plus(choix.SecondeSomme, choix.MeilleureSomme == SommeMoinsInfinie ? 2147483647 : -choix.MeilleureSomme);
    v = Fois(parametres.Poids[0], v);
    v = Plus(v, Fois(10, Fois(choix.PlacesSuffisantes, choix.PlacesSuffisantes)));
    if (c.NombreSeances < 52) v = Plus(v, Fois(10, 52 - Integer(c.NombreSeances)));
    e.ValeurPlacement = v;
  }
  XiModifier(C());
  if (!EtatCalcul.CollecteAmeliorations || (c.DifferencesFamille & DF_DureesOuMatieres)) return;
  if (c.Genre == GC_Pere) {
    bool deja = false;
    for (const TFils& f : Fils())
      if (f.Fiche.Etat == EC_Place && f.Fiche.Place == e.MeilleurePlace && f.Fiche.Semaines == e.MeilleuresSemaines)
        deja = true;
    if (!deja) EtatCalcul.Ameliorations.insert(cours);
  } else if (c.Etat == EC_Place && (e.MeilleurePlace != c.Place || !(e.MeilleuresSemaines == c.Semaines))) {
    EtatCalcul.Ameliorations.insert(c.Genre == GC_Fils ? CoursPere() : cours);
  }
}

}  // namespace

void EvaluerPlacesCoursCourant(bool diagnostiquer, bool parRessource, bool option, const TypeDomaineHebdomadaire& w,
                               const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils,
                               bool sansJoursFeries) {
  if (EtatCalcul.EvaluationSuspendue || !C() || CoursCourant() == 0 || !ValPlacesPrincipale()) return;
  const Cardinal cours = CoursCourant();
  const TypeDomaineHebdomadaire w1 = option ? w : w * C()->SemainesPotentielles;
  const Integer liens = EvaluerContraintesCours(w1, diagnostiquer, parRessource, parametres, etatsFils,
                                                sansJoursFeries, option);
  EtatCalcul.DernierCoursEvalue = cours;
  if (!parRessource) return;
  if (!diagnostiquer) GarderValeursAvantChoix(cours, liens);
  ChoisirPlaceCoursCourant(cours, option, w, w1, parametres, etatsFils, liens);
}

void EvaluerPlacesCours(bool diagnostiquer, bool parRessource, bool option, bool sansJoursFeries,
                        TypeEnsembleEtats etatsFils, bool sansDeplacement, const std::array<Integer, 9>& poids,
                        const TypeDomaineHebdomadaire& w) {
  EvaluerPlacesCoursCourant(diagnostiquer, parRessource, option, w, Parametres(poids, sansDeplacement), etatsFils,
                            sansJoursFeries);
}

// --- the values kept during a search ----------------------------------------------------------

namespace {

// A search values the same course again and again while courses move
// around it, most often with every course it reads back where it was
// (the innermost course of a search again for each place of the one
// before it; a course put back where it was taken from). The full
// valuation of ReevaluerCoursCourant of a course that is neither a parent
// nor a child is a function of:
// - what it is asked: the weeks and the user's settings;
// - what it reads of the course itself: its kind, duration, subject,
//   potential weeks and links (never its own place, weeks or state);
// - the placement fields (kind, state, weeks, place, duration, subject:
//   those the kept links watch) of the other courses its reads cover
//   (TLecturesEvaluation: the resources and partitions it walks depend on
//   the course's links and on the resources only);
// - every other table (links, resources, partitions, unavailabilities,
//   subjects, ...), and the settings of the base and establishment, which
//   do not change while a search holds the program;
// and not of the sites' constraints, which are left out (nothing is kept
// when they took part), nor of the displacement switch or the met courses'
// collection (nothing kept or reused while either is on). Its values
// before the choice are kept with all of these, and given back while they
// are all as they were, the course table set apart from the common
// generation so that the other tables answer for themselves in one
// number: the choice is then made again as the course now stands
// (RechoisirCoursCourant), which is what a new valuation would do.
struct TChampsLus {
  bool Existe = false;
  Byte Genre = 0, Etat = 0;
  TypeDomaineHebdomadaire Semaines;
  Cardinal Place = 0, Duree = 0, Matiere = 0;
  bool operator==(const TChampsLus&) const = default;
};
TChampsLus ChampsLus(Cardinal cours) {
  TypeCours c;
  TChampsLus r;
  if (!XiCopierFiche(C(), cours, &c)) return r;
  r.Existe = true;
  r.Genre = c.Genre;
  r.Etat = c.Etat;
  r.Semaines = c.Semaines;
  r.Place = c.Place;
  r.Duree = c.Duree;
  r.Matiere = c.Matiere;
  return r;
}

// What the valuation reads of the settings, the course and the tables.
struct TCleValeurs {
  Cardinal Cours = 0;
  TypeDomaineHebdomadaire W, Potentielles;
  std::array<Integer, 9> Poids{};
  bool SansDeplacement = false, JoursFeries = false;
  TypeEnsembleEtats Etats = 0;
  Byte Genre = 0;
  Cardinal Duree = 0, Matiere = 0;
  std::uint64_t Commune = 0;
  Integer PlacesParJour = 0, DemiJournee = 0, EspacementProfesseur = 0, EspacementClasse = 0;
  bool Pause = false;
  Integer PauseDebut = 0, PauseFin = 0, PauseLongueur = 0;
  Byte PauseGenres = 0;
  bool operator==(const TCleValeurs&) const = default;
};
TCleValeurs CleValeurs(const TReglagesPlacement& r, const TypeDomaineHebdomadaire& w) {
  TCleValeurs k;
  const TypeCours& c = *C();
  k.Cours = CoursCourant();
  k.W = w;
  k.Potentielles = c.SemainesPotentielles;
  k.Poids = r.Poids;
  k.SansDeplacement = r.SansDeplacementParSemaines;
  k.JoursFeries = r.JoursFeriesAutorises;
  k.Etats = r.EtatsProteges;
  k.Genre = c.Genre;
  k.Duree = c.Duree;
  k.Matiere = c.Matiere;
  k.Commune = XiGenerationCommune();
  k.PlacesParJour = PlacesParJour();
  k.DemiJournee = ParametresEtablissement.PlaceDemiJournee;
  k.EspacementProfesseur = ParametresEtablissement.EspacementMinimumProfesseur;
  k.EspacementClasse = ParametresEtablissement.EspacementMinimumClasse;
  const TParametresPauseDejeuner& d = ParametresPauseDejeuner;
  k.Pause = d.EnVigueur;
  k.PauseDebut = d.Debut;
  k.PauseFin = d.Fin;
  k.PauseLongueur = d.Longueur;
  k.PauseGenres = d.Genres;
  return k;
}

struct TEvaluationGardee {
  TCleValeurs Cle;
  std::vector<Cardinal> Autres;      // the courses read, sorted
  std::vector<TChampsLus> Champs;    // theirs when the values were made
  std::unique_ptr<TValPlaces> Valeurs;  // before the choice
  Integer Liens = 0;
  std::uint64_t Usage = 0;  // 0: free
};

class TMemoireValeurs {
 public:
  static constexpr std::size_t Taille = 48, ParCours = 24;
  Integer Portees = 0;
  Integer Reprises = 0;          // valuations given back
  TLecturesEvaluation Lectures;  // of the valuation under way

  void Vider() {
    for (TEvaluationGardee& e : entrees_) e.Usage = 0;
  }
  // Whether the current course's valuation may be kept or given back.
  bool Applicable() const {
    if (Portees <= 0 || EtatCalcul.EvaluationSuspendue || !C() || CoursCourant() == 0 || !ValPlacesPrincipale())
      return false;
    return C()->Genre != GC_Pere && C()->Genre != GC_Fils && !DeplacementActif && !CoursRencontres;
  }
  // Kept values that still hold for the key, or nullptr.
  // The most recently used first.
  TEvaluationGardee* Chercher(const TCleValeurs& cle) {
    std::array<TEvaluationGardee*, Taille> candidates;
    std::size_t n = 0;
    for (TEvaluationGardee& e : entrees_)
      if (e.Usage != 0 && e.Cle == cle) candidates[n++] = &e;
    std::sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(n),
              [](const TEvaluationGardee* a, const TEvaluationGardee* b) { return a->Usage > b->Usage; });
    for (std::size_t k = 0; k < n; ++k) {
      TEvaluationGardee& e = *candidates[k];
      bool valides = true;
      for (std::size_t i = 0; i < e.Autres.size() && valides; ++i) valides = ChampsLus(e.Autres[i]) == e.Champs[i];
      if (!valides) continue;
      e.Usage = ++horloge_;
      return &e;
    }
    return nullptr;
  }
  // A place for new values of the course: a free one, else the least
  // recently used of the course once it has ParCours, else of all.
  TEvaluationGardee& Place(Cardinal cours) {
    if (entrees_.size() < Taille) entrees_.resize(Taille);
    TEvaluationGardee* libre = nullptr;
    TEvaluationGardee* ancienne = nullptr;
    TEvaluationGardee* ancienneDuCours = nullptr;
    std::size_t duCours = 0;
    for (TEvaluationGardee& e : entrees_) {
      if (e.Usage == 0) {
        if (!libre) libre = &e;
        continue;
      }
      if (!ancienne || e.Usage < ancienne->Usage) ancienne = &e;
      if (e.Cle.Cours == cours) {
        ++duCours;
        if (!ancienneDuCours || e.Usage < ancienneDuCours->Usage) ancienneDuCours = &e;
      }
    }
    TEvaluationGardee& e = duCours >= ParCours ? *ancienneDuCours : libre ? *libre : *ancienne;
    e.Usage = ++horloge_;
    return e;
  }

 private:
  std::vector<TEvaluationGardee> entrees_;
  std::uint64_t horloge_ = 0;
};
TMemoireValeurs MemoireValeurs;

// Keeps the valuation just made (ValeursAvantChoix) with what it read.
void GarderValeurs(const TCleValeurs& cle, TLecturesEvaluation& lectures) {
  const Cardinal cours = cle.Cours;
  if (lectures.Sites || ValeursAvantChoix.Cours != cours || !ValeursAvantChoix.Table) return;
  TEvaluationGardee& e = MemoireValeurs.Place(cours);
  e.Cle = cle;
  if (!CoursDesLectures(lectures, cours, e.Autres)) {
    e.Usage = 0;
    return;
  }
  e.Champs.clear();
  for (Cardinal autre : e.Autres) e.Champs.push_back(ChampsLus(autre));
  if (ValeursAvantChoix.Table == ValeursAvantChoix.Propre.get()) {
    // The copy changes hands instead of being copied again: the values
    // before the choice are then those of the entry, which the memory
    // leaves as they are until it keeps new values.
    std::swap(e.Valeurs, ValeursAvantChoix.Propre);
    ValeursAvantChoix.Table = e.Valeurs.get();
  } else if (e.Valeurs.get() != ValeursAvantChoix.Table) {
    if (!e.Valeurs || !e.Valeurs->Recopier(*ValeursAvantChoix.Table)) e.Valeurs = TValPlaces::CreerCopie(*ValeursAvantChoix.Table);
  }
  e.Liens = ValeursAvantChoix.Liens;
}

// RechoisirCoursCourant; deLaMemoire: the values are kept in the search
// memory, which holds them as they are while they are the values before
// the choice.
bool Rechoisir(const TValPlaces& valeurs, Integer liens, const TReglagesPlacement& r, const TypeDomaineHebdomadaire& w,
               bool deLaMemoire) {
  if (EtatCalcul.EvaluationSuspendue || !C() || CoursCourant() == 0 || !ValPlacesPrincipale()) return false;
  if (C()->Genre == GC_Pere || C()->Genre == GC_Fils || !ValPlacesPrincipale()->Recopier(valeurs)) return false;
  const Cardinal cours = CoursCourant();
  const TypeDomaineHebdomadaire w1 = w * C()->SemainesPotentielles;
  EtatCalcul.DernierCoursEvalue = cours;
  if (deLaMemoire) GarderValeursDeLaMemoire(valeurs, cours, liens);
  else GarderValeursAvantChoix(cours, liens);
  ChoisirPlaceCoursCourant(cours, false, w, w1, Parametres(r.Poids, r.SansDeplacementParSemaines), r.EtatsProteges,
                           liens);
  return true;
}

}  // namespace

TGardeValeursEvaluees::TGardeValeursEvaluees() : reprises_(MemoireValeurs.Reprises) {
  if (MemoireValeurs.Portees++ == 0) MemoireValeurs.Vider();
  XiMettreAPart(C());
}
Integer TGardeValeursEvaluees::Reprises() const { return MemoireValeurs.Reprises - reprises_; }
TGardeValeursEvaluees::~TGardeValeursEvaluees() {
  if (--MemoireValeurs.Portees == 0) MemoireValeurs.Vider();
}

void ReevaluerCoursCourant(const TReglagesPlacement& r, const TypeDomaineHebdomadaire& w1) {
  if (!C() || CoursCourant() == 0) return;
  if (MemoireValeurs.Applicable()) {
    const TCleValeurs cle = CleValeurs(r, w1);
    if (TEvaluationGardee* e = MemoireValeurs.Chercher(cle))
      if (Rechoisir(*e->Valeurs, e->Liens, r, w1, true)) {
        ++MemoireValeurs.Reprises;
        return;
      }
    TLecturesEvaluation& lectures = MemoireValeurs.Lectures;
    lectures.Vider();
    LecturesEvaluation = &lectures;
    EvaluerPlacesCours(false, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                       r.Poids, w1);
    LecturesEvaluation = nullptr;
    GarderValeurs(cle, lectures);
    return;
  }
  EvaluerPlacesCours(false, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                     r.Poids, w1);
  if (C()->Genre != GC_Pere) return;
  ParcourirCoursFils(
      [&] {
        EvaluerPlacesCours(false, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                           r.Poids, w1);
        return false;
      },
      false);
}

std::unique_ptr<TValPlaces> CopieValeursAvantChoix(Integer& liens) {
  if (!C() || CoursCourant() == 0 || ValeursAvantChoix.Cours != CoursCourant() || !ValeursAvantChoix.Table) return nullptr;
  liens = ValeursAvantChoix.Liens;
  return TValPlaces::CreerCopie(*ValeursAvantChoix.Table);
}

bool RechoisirCoursCourant(const TValPlaces& valeurs, Integer liens, const TReglagesPlacement& r,
                           const TypeDomaineHebdomadaire& w) {
  return Rechoisir(valeurs, liens, r, w, false);
}

// --- placing ---------------------------------------------------------------------------------

void ReinitialiserMarquesDeplacement() {
  if (!C()) return;
  UniteCours.PourChaque(
      [] {
        C()->BitsFamille = Byte(C()->BitsFamille & ~BF_Placement);
        C()->PlaceReference = C()->Place;
        XiModifier(C());
        return false;
      },
      IndexCours::Extraction);
}

namespace {

struct TPose {
  const TOptionsPose& o;
  std::set<Cardinal>& deposes;  // the courses taken out of the way
};

// Whether placing the current course over Y (n sessions) needs it split:
// some of its weeks would be placed and others not.
bool DoitEtreFractionne(const TypeDomaineHebdomadaire& y, Integer n) {
  const TypeCours& c = *C();
  const TypeDomaineHebdomadaire d = y * c.SemainesPotentielles;
  Integer k;
  if (c.SeancesMobiles && EtatPlace(c.Etat)) k = Nombre(y * c.Semaines);
  else if (c.SeancesMobiles) k = std::min(n, Nombre(d));
  else k = Nombre(d);
  if (d.EstVide() || k == 0 || k >= Integer(c.NombreSeances)) return false;
  if (c.ModePlace == MP_VariableCumulable) return true;
  const TypeDomaineHebdomadaire r = c.SeancesMobiles && !EtatPlace(c.Etat) ? c.SemainesPotentielles : c.Semaines;
  return !(d * r).EstVide() && !(r - d).EstVide();
}

// The number of weeks to place and the weeks Y of step "split".
void SemainesAPoser(Byte s, const TypeDomaineHebdomadaire& w2, const TOptionsPose& o, TypeDomaineHebdomadaire& y,
                    Integer& n) {
  const TypeCours& c = *C();
  if (EtatPlace(s) && c.SeancesMobiles && EtatPlace(c.Etat)) {
    const TypeDomaineHebdomadaire v = EtatCalcul.ModeManuel ? o.SemainesEvaluation * c.SemainesPotentielles
                                                            : c.SemainesPotentielles - Verrouillees();
    const Integer e = Nombre(w2) - Nombre(w2 * c.Semaines);
    y = w2 + (v - c.Semaines) + TMethodesDomaine::PremieresSemaines(v * (c.Semaines - w2), Cardinal(std::max(e, 0)));
    n = Nombre(y * c.Semaines);
  } else {
    y = w2;
    n = Nombre(w2);
  }
}

bool Poser(Byte s, TypeDomaineHebdomadaire w2, Cardinal p, const TOptionsPose& o);

// Takes out of the way every course that occupies the resources of the
// current course C at the place in the weeks X; false when one may not be
// moved (or could not be).
bool DeposerCoursGenants(Cardinal p, Integer d, const TypeDomaineHebdomadaire& x, std::set<Cardinal>& l,
                         const TOptionsPose& o) {
  if (EtatCalcul.ReinitialisationDeplacesDemandee && EtatCalcul.ModeManuel) {
    ReinitialiserMarquesDeplacement();
    EtatCalcul.ReinitialisationDeplacesDemandee = false;
  }
  const Cardinal cours = CoursCourant();
  const TypeDomaineHebdomadaire verrouillees = Verrouillees();
  const bool manuel = EtatCalcul.ModeManuel;
  bool bloque = false;
  auto examiner = [&](const TypeDomaineHebdomadaire& semaines) {
    if (SalleMultipleEnCours) return false;
    return ParcourirCoursDeRessource(
        [&] {
          const TypeCours oc = *C();
          const Cardinal autre = CoursCourant();
          const TypeDomaineHebdomadaire y = oc.Semaines * semaines * TableRelationsCours()->Semaines;
          if (oc.Genre == GC_Pere || !EtatPlace(oc.Etat) || autre == cours || y.EstVide()) return false;
          if (oc.Place + oc.Duree <= p || p + Cardinal(d) <= oc.Place) return false;
          if (!(y * verrouillees).EstVide() ||
              (oc.Etat == EC_Verrouille && (!manuel || EtatDansEnsemble(EC_Verrouille, o.Reglages.EtatsProteges)))) {
            bloque = true;
            return true;
          }
          TypeDomaineHebdomadaire z = y;
          if (oc.ModePlace == MP_Fixe && !o.Reglages.SansDeplacementParSemaines) z = oc.Semaines - verrouillees;
          TOptionsPose sortie;
          sortie.Extraction = !manuel || oc.DansPeriode != 0;
          sortie.SemainesEvaluation = z;
          sortie.Reglages = o.Reglages;
          sortie.Reglages.Poids = PoidsParDefaut();
          ActualiserCoursSurGrilles(autre, false);
          Poser(EC_NonPlace, z, PlaceIndefinie(), sortie);
          const Cardinal sorti = CoursCourant();
          if (sorti == 0 || EtatPlace(C()->Etat)) {
            // It could not be taken out (its weeks would have to be split).
            bloque = true;
            return true;
          }
          l.insert(sorti);
          if (!manuel)
            NoterDeposePar(cours);
          else if (sorti != cours)
            C()->BitsFamille = Byte(C()->BitsFamille | BF_Placement | BF_ExtractionEnCours);
          ModifierCoursCourant();
          if (C()->Genre == GC_Fils) {
            const Cardinal pere = CoursPere();
            if (pere != 0) ActualiserCoursSurGrilles(pere, true);
          }
          return false;
        },
        false, false, false, semaines);
  };
  ParcourirRessourcesDuCours(
      [&] {
        const TypeDomaineHebdomadaire semaines = x * TableRelationsCours()->Semaines;
        const Byte genre = Ressources()->Genre;
        if (genre >= GenreGroupe && genre <= GenrePartieOption)
          return TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) { return examiner(semaines); });
        return examiner(semaines);
      },
      false, x, false);
  LireCours(cours);
  return !bloque;
}

// The children of the current parent in the states whose potential weeks meet W.
std::vector<Cardinal> FilsSelonEtats(TypeEnsembleEtats etats, const TypeDomaineHebdomadaire& w) {
  std::vector<Cardinal> r;
  for (const TFils& f : Fils())
    if (EtatDansEnsemble(f.Fiche.Etat, etats) && !(f.Fiche.SemainesPotentielles * w).EstVide()) r.push_back(f.Numero);
  return r;
}

void FusionnerFamille() {
  if (EtatCalcul.FusionsSuspendues == 0 && ServicesCommandesCours.FusionnerCoursFils)
    ServicesCommandesCours.FusionnerCoursFils();
}

// The resources of the current course over W2 and those tied to them: their
// other visible, in-period, extracted courses are to be ranked again.
//
// A search places and takes out the same courses again and again over the
// same weeks, and each time finds the same courses to rank again: what one
// walk found is kept by course with its weeks, and noted again as it is
// while the walk would find the same. The walk reads the course's links
// (and through them the resources), the resources' relations, the
// partitions' part links, and of the courses met their kind, potential
// weeks and flags (Visible, DansPeriode, Extrait): all of these answer the
// same generations (the course fields on a watch channel of their own, as
// placing a course writes its state and place but seldom these). The
// walk's only effect is to add to the set; the kept answer is added to it
// the same way, under the same position guards as the walk.
struct TVoisinsNotes {
  std::uint64_t Epoque = 0;  // valid while the cache's epoch
  TypeDomaineHebdomadaire Semaines;
  std::vector<Cardinal> Cours;  // those noted, each once
};
constexpr Byte CanalVoisins = 1;
struct TVoisinsAReclasser {
  std::vector<TVoisinsNotes> ParCours;  // by course number
  std::uint64_t Epoque = 1;
  std::array<std::uint64_t, 6> Generations{};
  void Valider() {
    TypeCours* c = TableCours();
    XiSurveiller(c, &c->Genre, sizeof c->Genre, CanalVoisins);
    XiSurveiller(c, &c->SemainesPotentielles, sizeof c->SemainesPotentielles, CanalVoisins);
    XiSurveiller(c, &c->DansPeriode, sizeof c->DansPeriode, CanalVoisins);
    XiSurveiller(c, &c->Extrait, sizeof c->Extrait, CanalVoisins);
    XiSurveiller(c, &c->Visible, sizeof c->Visible, CanalVoisins);
    const std::array<std::uint64_t, 6> g{XiGenerationSurveillee(c, CanalVoisins), XiGeneration(TableRelationsCours()),
                                         XiGeneration(Ressources()),       XiGeneration(RelationsRessources()),
                                         XiGeneration(LiensPartie()),       XiGeneration(TablePartitions())};
    if (g == Generations) return;
    Generations = g;
    ++Epoque;
  }
};
TVoisinsAReclasser VoisinsAReclasser;

void NoterVoisinsAReclasser(const TypeDomaineHebdomadaire& w2) {
  const Cardinal cours = CoursCourant();
  if (w2.EstVide() || !TableCours() || !TableRelationsCours() || !Ressources() || cours == 0) return;
  TVoisinsAReclasser& cache = VoisinsAReclasser;
  cache.Valider();
  if (cours >= cache.ParCours.size()) cache.ParCours.resize(std::size_t(cours) + 1);
  TVoisinsNotes& notes = cache.ParCours[cours];
  if (notes.Epoque == cache.Epoque && notes.Semaines == w2) {
    // The walk's guards, for the positions it leaves.
    TGardeRessourceCours gardeRessource;
    TGardeCours gardeCours;
    TGardeRelationCours gardeLien;
    EtatCalcul.CoursAReclasser.insert(notes.Cours.begin(), notes.Cours.end());
    return;
  }
  notes.Epoque = 0;
  notes.Semaines = w2;
  notes.Cours.clear();
  auto noter = [&notes](const TypeDomaineHebdomadaire& semaines) {
    if (Ressources()->Genre == GenreGroupe) return false;
    auto ajouter = [&notes] {
      if (C()->Visible && C()->DansPeriode && C()->Extrait) {
        AjouterCoursAReclasser(EtatCalcul.CoursAReclasser);
        if (C() && CoursCourant() != 0 && C()->Genre != GC_Fils) notes.Cours.push_back(CoursCourant());
      }
      return false;
    };
    if (SalleMultipleEnCours) return ParcourirCoursDuGroupeDeSalles(ajouter, false, semaines, false, false);
    // The same courses as ParcourirCoursDeRessource(ajouter, false, false,
    // false, semaines) visits, from their records' copies: `ajouter` reads
    // only the course's flags, kind and number, and the walks around this
    // one read again the records they need after it (the resource treatment
    // its resource, ParcourirRessourcesDuCours its link, resource and course,
    // and its guards what was current), so nothing reads what the walk no
    // longer makes current.
    return ParcourirFichesCoursDeRessource(
        [&notes](Cardinal numero, const TypeCours& c) {
          if (c.Visible && c.DansPeriode && c.Extrait && c.Genre != GC_Fils) {
            EtatCalcul.CoursAReclasser.insert(numero);
            notes.Cours.push_back(numero);
          }
          return false;
        },
        semaines);
  };
  ParcourirRessourcesDuCours(
      [&] {
        const TypeDomaineHebdomadaire semaines = w2 * TableRelationsCours()->Semaines;
        const Byte genre = Ressources()->Genre;
        if (genre >= GenreGroupe && genre <= GenrePartieOption)
          TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) { return noter(semaines); });
        else
          noter(semaines);
        return false;
      },
      false, w2, false);
  std::sort(notes.Cours.begin(), notes.Cours.end());
  notes.Cours.erase(std::unique(notes.Cours.begin(), notes.Cours.end()), notes.Cours.end());
  notes.Epoque = cache.Epoque;
}

bool Poser(Byte s, TypeDomaineHebdomadaire w2, Cardinal p, const TOptionsPose& o) {
  if (!C() || CoursCourant() == 0) return false;
  Cardinal cours = CoursCourant();
  if (!LireCours(cours)) return false;
  const bool placeNouveau = EtatPlace(s), placeAncien = EtatPlace(C()->Etat);
  Integer t = Integer(placeNouveau) + 2 * Integer(placeAncien);
  if (t == 0 && C()->Genre == GC_Pere) t = 2;
  if ((t == 1 || t == 3) && Cardinal(Nombre(w2)) > C()->NombreSeances)
    w2 = TMethodesDomaine::PremieresSemaines(w2, C()->NombreSeances);
  if (EtatCalcul.ReinitialisationDeplacesDemandee) {
    ReinitialiserMarquesDeplacement();
    EtatCalcul.ReinitialisationDeplacesDemandee = false;
    LireCours(cours);
  }
  std::set<Cardinal> l;
  TypeDomaineHebdomadaire anciennes;
  bool seulementEtat = false;
  if (t == 0) {
    if (C()->Etat == s) return false;
    anciennes = C()->Semaines;
    seulementEtat = true;
  }
  if (!seulementEtat) {
    w2 = w2 * (t == 2 ? C()->Semaines : C()->SemainesPotentielles);
    if (w2.EstVide()) return false;
    if (C()->Genre == GC_Pere) {
      const TypeDomaineHebdomadaire w = o.SemainesEvaluation * C()->SemainesPotentielles;
      for (const TFils& f : Fils()) {
        if (!EtatPlace(f.Fiche.Etat) || (f.Fiche.Semaines * w).EstVide()) continue;
        if (f.Fiche.Etat == EC_Verrouille &&
            (EtatDansEnsemble(EC_Verrouille, o.Reglages.EtatsProteges) || !EtatCalcul.ModeManuel))
          continue;
        if (!LireCours(f.Numero)) continue;
        TOptionsPose sortie = o;
        sortie.Extraction = true;
        sortie.Force = false;
        sortie.Resultat = nullptr;
        sortie.Reglages.Poids = PoidsParDefaut();
        Poser(EC_NonPlace, f.Fiche.SemainesPotentielles * w, PlaceIndefinie(), sortie);
      }
      if (!LireCours(cours)) return false;
      FusionnerFamille();
      if (!LireCours(cours)) return false;
      if (C()->Genre == GC_Pere) {
        const std::vector<Cardinal> k = FilsSelonEtats(EnsembleEtats({EC_EnEchec, EC_NonPlace, EC_NonPlacable}), w2);
        if (k.empty()) return false;
        if (k.size() > 1) {
          TypeDomaineHebdomadaire r = w2;
          TOptionsPose chacun = o;
          chacun.Force = false;
          chacun.Resultat = nullptr;
          for (Cardinal f : k) {
            if (!LireCours(f)) continue;
            if (C()->SeancesMobiles) {
              if (r.EstVide()) break;
              const TypeDomaineHebdomadaire d = TMethodesDomaine::PremieresSemaines(r, C()->NombreSeances);
              Poser(s, d, p, chacun);
              r -= d;
            } else {
              Poser(s, w2 * C()->Semaines, p, chacun);
            }
          }
          LireCours(cours);
          return false;
        }
        cours = k.front();
        if (!LireCours(cours)) return false;
      }
    }
    anciennes = C()->Semaines;
    ++EtatCalcul.FusionsSuspendues;
    struct TReprise {
      ~TReprise() { --EtatCalcul.FusionsSuspendues; }
    } reprise;
    TypeDomaineHebdomadaire y;
    Integer n = 0;
    SemainesAPoser(s, w2, o, y, n);
    // Without the splitting of courses, a placement that would need it is
    // refused before anything changes.
    const bool fractionner = n > 0 && DoitEtreFractionne(y, n);
    if (fractionner && !ServicesCommandesCours.FractionnerCours) return false;
    if (placeNouveau) {
      TValPlaces* table = ValPlacesPrincipale();
      if (!table || p >= Cardinal(table->Places())) return false;
      const bool evaluee = EtatCalcul.DernierCoursEvalue == cours;
      bool ok = o.Force || (evaluee && (w2 * table->SemainesRefuseesDePlace(Integer(p))).EstVide());
      if (!evaluee) {
        ReevaluerCoursCourant(o.Reglages, o.SemainesEvaluation);
        LireCours(cours);
        // The place values held another course's: look at this one's.
        ok = ok || (w2 * table->SemainesRefuseesDePlace(Integer(p))).EstVide();
      }
      const TypeDomaineHebdomadaire x = w2 * table->SemainesRefuseesDePlace(Integer(p));
      if (!x.EstVide()) {
        if (!ok) return false;
        if (!DeposerCoursGenants(p, std::max<Integer>(1, Integer(C()->Duree)), x, l, o)) return false;
      }
    }
    if (fractionner) {
      Cardinal reste = 0;
      if (!ServicesCommandesCours.FractionnerCours(y, &reste)) return false;
      cours = CoursCourant();
      if (o.Resultat) {
        o.Resultat->CoursPlace = cours;
        o.Resultat->CoursReste = reste;
      }
      if (!LireCours(cours)) return false;
      anciennes = C()->Semaines;
    }
    if (placeNouveau || !C()->SeancesMobiles)
      C()->Semaines = w2;
    else
      C()->Semaines = TypeDomaineHebdomadaire();
  }
  // The state, the place and the dependent data.
  TypeCours& c = *C();
  const Byte ancien = c.Etat;
  if (EtatPlace(ancien) && (p != c.Place || !placeNouveau)) ActualiserCoursSurGrilles(cours, false);
  c.Etat = s;
  c.Place = p;
  c.OctetSolveur = 0;
  ModifierCoursCourant();
  // Every valuation made before this change may be out of date.
  EtatCalcul.DernierCoursEvalue = 0;
  C()->DansPeriode = CoursDansPeriodeUtilisateur() ? 1 : 0;
  XiModifier(C());
  NoterCoursARafraichir(cours);
  if (EtatCalcul.FenetreCalculActive)
    ServicesCalcul.NoterChangementEtat(ancien, anciennes, ParametresTraitement()->DomaineModifiable(true));
  ChangerExtractionCours(o.Extraction, false);
  LireCours(cours);
  if (t != 3 && C()->Genre == GC_Fils) {
    RecalculerEtatCoursPere();
    LireCours(cours);
  }
  const bool deplace =
      C()->PlaceReference != C()->Place || (EtatPlace(C()->Etat) && !(C()->Semaines == anciennes));
  C()->BitsFamille = Byte(deplace ? C()->BitsFamille | BF_Placement : C()->BitsFamille & ~BF_Placement);
  ModifierCoursCourant();
  if (EtatPlace(C()->Etat)) ActualiserCoursSurGrilles(cours, true);
  if (t != 0 && C()->Genre == GC_Fils && C()->SeancesMobiles && C()->ModePlace != MP_VariableCumulable) {
    if (AllerAuCoursPere()) {
      const TypeDomaineHebdomadaire potentielles = C()->SemainesPotentielles;
      TypeDomaineHebdomadaire placees;
      const std::vector<TFils> fils = Fils();
      for (const TFils& f : fils)
        if (EtatPlace(f.Fiche.Etat)) placees += f.Fiche.Semaines;
      for (const TFils& f : fils) {
        const TypeDomaineHebdomadaire nouvelles = f.Fiche.Semaines + (potentielles - placees);
        if (nouvelles == f.Fiche.SemainesPotentielles || !LireCours(f.Numero)) continue;
        C()->SemainesPotentielles = nouvelles;
        ModifierCoursCourant();
      }
    }
    LireCours(cours);
  }
  if (t != 0 && !EtatCalcul.ModeManuel) {
    NoterVoisinsAReclasser(w2);
    LireCours(cours);
  }
  const bool fenetre = EtatCalcul.FenetreCalculActive;
  EtatCalcul.FenetreCalculActive = false;
  FusionnerFamille();
  EtatCalcul.FenetreCalculActive = fenetre;
  l.erase(cours);
  if (!l.empty()) {
    TEmpilementTraitement traitement(0x80190401u);
    for (Cardinal d : l) {
      if (!LireCours(d)) continue;
      FusionnerFamille();
    }
  }
  if (!LireCours(cours) && ExisteCours(cours)) LireCours(cours);
  return true;
}

}  // namespace

bool PoserCoursCourant(Byte etat, const TypeDomaineHebdomadaire& semaines, Cardinal place, const TOptionsPose& options) {
  return Poser(etat, semaines, place, options);
}

void AjouterCoursAReclasser(TEnsembleCours& liste) {
  if (!C() || CoursCourant() == 0 || C()->Genre == GC_Fils) return;
  liste.insert(CoursCourant());
}

namespace {

// The placing the course commands ask for, with the split it made when
// `resultat` is given.
bool PoserPourLesCommandes(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines,
                           TResultPoserCoursCourant* resultat) {
  TOptionsPose o;
  o.Reglages = ReglagesUtilisateurPlacement();
  o.SemainesEvaluation = ParametresTraitement()->DomaineModifiable(true);
  // Taking out and changing a state need no look at the place values.
  o.Force = !EtatPlace(etat);
  o.Resultat = resultat;
  // The commands may have changed courses since the last valuation.
  EtatCalcul.DernierCoursEvalue = 0;
  return PoserCoursCourant(etat, semaines, place, o);
}

// The current course's places valued with their diagnostics over the weeks
// (no placement value written); nullptr when there is nothing to value.
TDiagnostics* DiagnostiquerPlace(Cardinal place, const TypeDomaineHebdomadaire& semaines) {
  TDiagnostics* diagnostics = DiagnosticsPrincipaux();
  TValPlaces* table = ValPlacesPrincipale();
  if (!C() || CoursCourant() == 0 || !diagnostics || !table || place >= Cardinal(table->Places())) return nullptr;
  const TReglagesPlacement r = ReglagesUtilisateurPlacement();
  EvaluerPlacesCours(true, false, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                     r.Poids, semaines);
  // The table now holds a valuation over the caller's weeks, not one a
  // placing may trust.
  EtatCalcul.DernierCoursEvalue = 0;
  return diagnostics;
}

}  // namespace

void InstallerCalcul() {
  ServicesCommandesCours.PoserCoursCourant = [](Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines) {
    return PoserPourLesCommandes(place, etat, semaines, nullptr);
  };
  // A week change puts a course back over its old weeks and goes on with
  // the course a split left with the new ones.
  ServicesDomaine.ReposerCoursCourant = [](Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines) {
    TResultPoserCoursCourant resultat;
    PoserPourLesCommandes(place, etat, semaines, &resultat);
    return resultat.CoursReste;
  };
  CoursDeplacableHook = [](Cardinal cours, bool sansDeplacementParSemaines) {
    return CoursDeplacable(cours, sansDeplacementParSemaines);
  };
  // What merging and splitting families need of the engine.
  ServicesFamillesCours.DeplacerDeposePar = DeplacerDeposePar;
  ServicesFamillesCours.EnregistrementEchecs = [] { return EtatCalcul.FenetreCalculActive; };
  ServicesFamillesCours.DefinirEnregistrementEchecs = [](bool valeur) { EtatCalcul.FenetreCalculActive = valeur; };
  ServicesFamillesCours.PlacementAutomatiqueEnCours = [] { return !EtatCalcul.ModeManuel; };
  ServicesFamillesCours.NoterCoursFractionne = [](Byte ancien, const TypeDomaineHebdomadaire& anciennes,
                                                  const TypeDomaineHebdomadaire& travail) {
    ServicesCalcul.NoterChangementEtat(ancien, anciennes, travail);
  };
  // The week editors and the margins ask in which weeks a place is refused
  // to the current course: its places valued with their diagnostics (no
  // placement value written), then the third weeks of the place, and the
  // second ones (public holidays) when asked.
  ServicesDomaine.SemainesRefuseesPlace = [](Cardinal place, const TypeDomaineHebdomadaire& semaines, bool deuxiemes) {
    TypeDomaineHebdomadaire refusees;
    TDiagnostics* diagnostics = DiagnostiquerPlace(place, semaines);
    if (!diagnostics) return refusees;
    refusees = diagnostics->TroisiemesSemainesDePlace(Integer(place), 0);
    if (deuxiemes) refusees = refusees + diagnostics->DeuxiemesSemainesDePlace(Integer(place), 0);
    return refusees;
  };
  ServicesDomaine.SemainesDiagnostiqueesRessource = [](Cardinal place, Cardinal ressource, Cardinal lien,
                                                      const TypeDomaineHebdomadaire& semaines,
                                                      TypeDomaineHebdomadaire& troisiemes,
                                                      TypeDomaineHebdomadaire& premieres) {
    troisiemes = premieres = TypeDomaineHebdomadaire();
    TDiagnostics* diagnostics = DiagnostiquerPlace(place, semaines);
    if (!diagnostics) return;
    troisiemes = diagnostics->TroisiemesSemainesDeRessource(Integer(place), ressource, lien, 0);
    premieres = diagnostics->PremieresSemainesDeRessource(Integer(place), ressource, lien, 0);
  };
  // The period dialog also shows the weeks the place asks of other courses.
  ServicesDomaine.PremieresSemainesPlace = [](Cardinal place, const TypeDomaineHebdomadaire& semaines) {
    TDiagnostics* diagnostics = DiagnostiquerPlace(place, semaines);
    return diagnostics ? diagnostics->PremieresSemainesDePlace(Integer(place), 0) : TypeDomaineHebdomadaire();
  };
}
