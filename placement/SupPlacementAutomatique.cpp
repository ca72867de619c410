// The automatic placement: the unplaced courses of the working weeks, the
// hardest to place first, each at its best place when it is acceptable,
// else while letting easier courses be displaced, else failed (and handed
// to the failure resolution when asked); the placement values of the
// courses around the ones placed brought up to date every few courses, the
// placed courses that now have a better place moved, and a final
// optimisation. Deterministic: courses are taken in index order (ties by
// record number), lists are sorted sets of record numbers.
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/SupRessource.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupContrain.h"
#include "placement/SupOptim.h"
#include "placement/SupRelationDeposePar.h"

namespace {

constexpr Integer SommeMoinsInfinie = -2147483647;
// A bound on the rounds of the improvement loop (each round moves courses
// only to places of equal or higher index with a higher sum; the bound only
// guards against a base that would keep two courses trading places).
constexpr Integer ToursAmeliorationMaximum = 1000;

TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}
TypeDomaineHebdomadaire Modifiables() { return ParametresTraitement()->DomaineModifiable(true); }

// The run's settings and weeks, read once at its start.
struct TRun {
  TReglagesPlacement Reglages;
  TypeDomaineHebdomadaire W;
};
TRun Run;

TOptionsPose Options(bool force) {
  TOptionsPose o;
  o.Force = force;
  o.Reglages = Run.Reglages;
  o.SemainesEvaluation = SemainesEvaluationCours(Run.W);
  return o;
}

bool Poser(Byte etat, const TypeDomaineHebdomadaire& semaines, Cardinal place, bool force = false) {
  return PoserCoursCourant(etat, semaines, place, Options(force));
}
void Reevaluer() { ReevaluerCoursCourant(Run.Reglages, SemainesEvaluationCours(Run.W)); }

// Lets pending messages run and asks the interruption question when the
// window asked for it; true when the run must stop.
bool Interrompu() {
  ServicesCalcul.TraiterMessages();
  if (EtatCalcul.InterruptionDemandee) {
    if (ServicesCalcul.ConfirmerInterruption()) EtatCalcul.Arret = true;
    EtatCalcul.InterruptionDemandee = false;
  }
  return EtatCalcul.Arret;
}

// The key of index 1 at the unplaced (or failed) child courses of lowest value.
void CleIndex1(Byte etat) {
  TypeCours& c = *C();
  std::memset(static_cast<void*>(&c), 0, sizeof c);
  c.Visible = c.DansPeriode = c.Extrait = 1;
  c.Etat = etat;
  c.Genre = GC_Fils;
  c.ValeurPlacement = SommeMoinsInfinie;
}

bool Eligible(const TypeCours& c) {
  return c.Visible && c.DansPeriode && c.Extrait && c.Etat == EC_NonPlace && c.Genre != GC_Pere;
}

// The next course to place, made current; false when none is left.
bool ProchainCours(const TypeDomaineHebdomadaire& w) {
  CleIndex1(EC_NonPlace);
  Cardinal position = XiChercher(C(), IndexCours::Extraction);
  const TypeDomaineHebdomadaire verrouillees = Verrouillees();
  while (XiAllerA(C(), IndexCours::Extraction, position)) {
    const TypeCours& c = *C();
    const bool vide = c.NombreSeances == 0 || c.Duree == 0 || c.SemainesPotentielles.InclusDans(verrouillees);
    if ((Eligible(c) && vide) || (c.SemainesPotentielles * w).EstVide()) {
      ++position;
      continue;
    }
    return Eligible(c) && !vide;
  }
  return false;
}

void AjouterSemaines(std::map<Cardinal, TypeDomaineHebdomadaire>& m, Cardinal cours,
                     const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire v = m[cours] + semaines;
  if (v.EstVide()) m.erase(cours);
  else m[cours] = v;
}

// The run's failure of course C; true when it stays failed.
bool Echouer(std::map<Cardinal, TypeDomaineHebdomadaire>& m, Cardinal cours, Integer passes, Integer& i, Integer n) {
  AjouterSemaines(m, cours, Modifiables());
  if (!LireCours(cours)) return true;
  Poser(EC_EnEchec, Modifiables(), PlaceIndefinie());
  if (passes <= 0) return true;
  i = n;
  return !ResoudreEchecCourant(passes);
}

// Places the current course at its best place; false when that was refused.
bool PoserAuMieux(std::map<Cardinal, TypeDomaineHebdomadaire>& m, bool force) {
  const Cardinal cours = CoursCourant();
  AjouterSemaines(m, cours, C()->MeilleuresSemaines);
  return Poser(EC_Place, C()->MeilleuresSemaines, C()->MeilleurePlace, force);
}

void EvaluerCoursCourantDansFiche(bool diagnostics, bool feries, TypeEnsembleEtats etats) {
  if (!C() || CoursCourant() == 0 || C()->Duree == 0) return;
  const TypeDomaineHebdomadaire w = Modifiables();
  const bool pere = C()->Genre == GC_Pere;
  EvaluerPlacesCours(diagnostics && !pere, true, false, feries, etats, true, Run.Reglages.Poids, w);
  if (!pere) return;
  ParcourirCoursFils(
      [&] {
        EvaluerPlacesCours(false, true, false, feries, etats, true, Run.Reglages.Poids, w);
        return false;
      },
      false);
}

void OptimiserCoursCourant(TEnsembleCours& b, bool& deplace,
                           std::set<std::tuple<Cardinal, Cardinal, std::uint64_t>>& essais) {
  const TypeCours c = *C();
  if ((c.SemainesPotentielles * Modifiables()).EstVide()) return;
  if (c.Genre != GC_Pere && c.Etat != EC_Place && c.Etat != EC_VerrouilleSouple) return;
  // One set for every call: emptied, it keeps its room.
  static TEnsembleCours rencontres;
  rencontres.clear();
  CoursRencontres = &rencontres;
  Reevaluer();
  CoursRencontres = nullptr;
  const TypeCours e = *C();
  if (e.MeilleureValeur == SommeMoinsInfinie) return;
  if (e.MeilleurePlace == e.Place && e.MeilleuresSemaines == e.Semaines) return;
  if (e.Genre == GC_Pere && Cardinal(Nombre(e.MeilleuresSemaines)) != e.NombreSeances) return;
  std::uint64_t semaines = 0;
  std::memcpy(&semaines, e.MeilleuresSemaines.Octets, 7);
  if (!essais.insert({CoursCourant(), e.MeilleurePlace, semaines}).second) return;
  b.insert(rencontres.begin(), rencontres.end());
  deplace = true;
  TGardeCours garde;
  Poser(EC_Place, e.MeilleuresSemaines, e.MeilleurePlace);
}

}  // namespace

TypeDomaineHebdomadaire SemainesEvaluationCours(const TypeDomaineHebdomadaire& w) {
  if (C() && CoursCourant() != 0 && C()->ModePlace == MP_Fixe &&
      !ReglagesUtilisateurPlacement().SansDeplacementParSemaines)
    return TypeDomaineHebdomadaire::Intervalle(1, 52) - Verrouillees();
  return w;
}

bool MeilleurePlaceAcceptable() {
  if (!C() || CoursCourant() == 0) return false;
  const TypeCours& c = *C();
  if (c.MeilleuresSemaines.EstVide()) return false;
  if (c.MeilleureValeur != SommeMoinsInfinie) return true;
  if (c.ModePlace != MP_Fixe) return true;
  if (!ReglagesUtilisateurPlacement().SansDeplacementParSemaines) return false;
  const TypeDomaineHebdomadaire m = Modifiables();
  if (!c.SeancesMobiles) return c.MeilleuresSemaines == c.SemainesPotentielles * m;
  const Integer a = Nombre(c.SemainesPotentielles - m), b = Nombre(c.MeilleuresSemaines);
  return Cardinal(a) >= Cardinal(Integer(c.NombreSeances) - b);
}

Integer TailleCycleReclassement() {
  if (!C()) return 100;
  TGardeCours garde;
  CleIndex1(EC_NonPlace);
  Cardinal position = XiChercher(C(), IndexCours::Extraction);
  if (!XiAllerA(C(), IndexCours::Extraction, position) || C()->ValeurPlacement >= 0) return 100;
  Integer n = 0;
  while (n < 100 && XiAllerA(C(), IndexCours::Extraction, position) && C()->ValeurPlacement <= 0) {
    ++n;
    ++position;
  }
  return n;
}

void MarquerCoursATraiter() {
  if (!C()) return;
  const Integer total = Integer(XiNombreFiches(C()));
  Integer fait = 0;
  UniteCours.PourChaque([&] {
    if (C()->Etat == EC_EnEchec) C()->Etat = EC_NonPlace;
    C()->OctetSolveur = 0;
    ModifierCoursCourant();
    ServicesCalcul.Progression(TEtapeCalcul::Preparation, ++fait, total);
    return false;
  });
}

void ReclasserCours(TEnsembleCours& liste, bool progression) {
  if (!C()) return;
  TGardeCours garde;
  Integer c = Integer(liste.size());
  const Integer total = c;
  const TReglagesPlacement& r = Run.Reglages;
  while (c > 0 && !liste.empty() && !(progression && EtatCalcul.Arret)) {
    const Cardinal cours = liste.PlusGrand();
    if (LireCours(cours)) EvaluerCoursCourantDansFiche(false, r.JoursFeriesAutorises, r.EtatsProteges);
    liste.erase(cours);
    --c;
    if (progression) {
      ServicesCalcul.Progression(TEtapeCalcul::Reclassement, total - c, total);
      if (Interrompu()) c = 0;
    }
  }
}

void AmeliorerPlacements(const TypeDomaineHebdomadaire& w) {
  for (Integer tour = 0; !EtatCalcul.Ameliorations.empty() && tour < ToursAmeliorationMaximum; ++tour) {
    if (Interrompu()) return;
    {
      TGardeCours garde;
      const TEnsembleCours liste = EtatCalcul.Ameliorations;
      TValPlaces* table = ValPlacesPrincipale();
      for (Cardinal cours : liste) {
        if (!LireCours(cours)) continue;
        Reevaluer();
        const TypeCours c = *C();
        if (c.MeilleurePlace == PlaceIndefinie() || c.MeilleurePlace < c.Place || c.MeilleuresSemaines.EstVide() ||
            TMethodesDomaine::Superieur(c.MeilleuresSemaines, c.Semaines) || !table ||
            c.Place >= Cardinal(table->Places()))
          continue;
        if (table->SommeDePlace(Integer(c.Place)) < table->SommeDePlace(Integer(c.MeilleurePlace)))
          Poser(EC_Place, c.MeilleuresSemaines, c.MeilleurePlace);
      }
    }
    EtatCalcul.Ameliorations.clear();
    EtatCalcul.CollecteAmeliorations = true;
    ReclasserCours(EtatCalcul.CoursAReclasser, true);
    EtatCalcul.CollecteAmeliorations = false;
  }
}

void OptimiserPlacements(const TypeDomaineHebdomadaire& w) {
  if (!C()) return;
  TGardeCours garde;
  std::set<std::tuple<Cardinal, Cardinal, std::uint64_t>> essais;
  TEnsembleCours b;
  const TypeDomaineHebdomadaire m = Modifiables();
  UniteCours.PourChaque([&] {
    if (C()->Etat == EC_Place && C()->Genre != GC_Pere && !(C()->SemainesPotentielles * m).EstVide())
      b.insert(CoursCourant());
    return false;
  });
  bool deplace = true;
  Integer fait = 0;
  while (!b.empty() && deplace && !EtatCalcul.Arret) {
    deplace = false;
    const TEnsembleCours a = std::move(b);
    b.clear();
    for (Cardinal cours : a) {
      if (Interrompu()) break;
      ++fait;
      ServicesCalcul.Progression(TEtapeCalcul::Optimisation, fait, fait + Integer(a.size()));
      if (LireCours(cours)) OptimiserCoursCourant(b, deplace, essais);
    }
  }
  // The failed courses get their best place when one offers all their weeks.
  std::vector<Cardinal> q;
  CleIndex1(EC_EnEchec);
  Cardinal position = XiChercher(C(), IndexCours::Extraction);
  while (XiAllerA(C(), IndexCours::Extraction, position++)) {
    const TypeCours& c = *C();
    if (!(c.Visible && c.DansPeriode && c.Extrait) || c.Etat != EC_EnEchec || c.Genre == GC_Pere) break;
    if (c.Duree != 0) q.push_back(CoursCourant());
  }
  for (Cardinal cours : q) {
    if (EtatCalcul.Arret || !LireCours(cours)) continue;
    Reevaluer();
    if (C()->MeilleureValeur != SommeMoinsInfinie) Poser(EC_Place, C()->MeilleuresSemaines, C()->MeilleurePlace);
  }
}

void PlacementAutomatique(bool depuisFenetre, Integer passes) {
  if (!C() || !ValPlacesPrincipale()) return;
  TEmpilementTraitement traitement(0x80191000u);
  Run.Reglages = ReglagesUtilisateurPlacement();
  Run.W = Modifiables();
  if (Run.W.EstVide()) return;
  TGardeCours garde;
  EtatCalcul.Arret = false;
  EtatCalcul.Ameliorations.clear();
  if (!Run.Reglages.ArreterAuPremierEchec) {
    MarquerCoursATraiter();
    SignalerModificationDonnees();
  }
  const TypeDomaineHebdomadaire verrouillees = Verrouillees();
  UniteCours.PourChaque([&] {
    const TypeCours& c = *C();
    if (c.SemainesPotentielles.InclusDans(verrouillees)) return false;
    if (EtatPlace(c.Etat) && c.Semaines.InclusDans(verrouillees)) return false;
    if (c.NombreSeances == 0 || c.Duree == 0) return false;
    if (!EtatPlace(c.Etat) && !(c.Visible && c.DansPeriode && c.Extrait)) return false;
    if (EtatPlace(c.Etat) && (c.SemainesPotentielles * Run.W).EstVide()) return false;
    EtatCalcul.CoursAReclasser.insert(CoursCourant());
    return false;
  });
  const TypeDomaineHebdomadaire d0 = TypeDomaineHebdomadaire::Intervalle(1, 52) - verrouillees;
  SemainesDeplacement = d0;
  ReclasserCours(EtatCalcul.CoursAReclasser, true);
  EtatCalcul.CoursAReclasser.clear();
  CreerRelationDeposePar();
  EtatCalcul.FenetreCalculActive = depuisFenetre;
  bool arretLocal = false;
  Integer n = TailleCycleReclassement(), i = 0;
  std::map<Cardinal, TypeDomaineHebdomadaire> changees;
  Integer places = 0;
  bool fini = false;
  for (;;) {
    if (Interrompu() || arretLocal) break;
    if (i < n) {
      ++i;
    } else {
      EtatCalcul.Ameliorations.clear();
      EtatCalcul.CollecteAmeliorations = true;
      ReclasserCours(EtatCalcul.CoursAReclasser, true);
      EtatCalcul.CollecteAmeliorations = false;
      if (EtatCalcul.Arret) break;
      if (!EtatCalcul.Ameliorations.empty()) AmeliorerPlacements(Run.W);
      if (EtatCalcul.Arret) break;
      arretLocal = false;
      n = TailleCycleReclassement();
      i = 0;
    }
    if (!ProchainCours(Run.W)) {
      fini = true;
      break;
    }
    const Cardinal cours = CoursCourant();
    Reevaluer();
    bool place = false;
    if (MeilleurePlaceAcceptable()) {
      place = PoserAuMieux(changees, false);
    } else {
      DeplacementActif = true;
      SemainesDeplacement = Run.W;
      Reevaluer();
      DeplacementActif = false;
      SemainesDeplacement = d0;
      EtatCalcul.DernierCoursEvalue = 0;
      if (MeilleurePlaceAcceptable()) {
        PoserAuMieux(changees, true);
        if (LireCours(cours)) {
          AjouterSemaines(changees, cours, Modifiables());
          Poser(EC_NonPlace, Modifiables(), PlaceIndefinie());
          Reevaluer();
        }
      }
      if (LireCours(cours) && MeilleurePlaceAcceptable()) place = PoserAuMieux(changees, false);
    }
    // A course that could not be put at its acceptable place (it would have
    // had to be split) fails like one without a place, so it is not taken again.
    if (!place && ExisteCours(cours)) {
      const bool echec = Echouer(changees, cours, passes, i, n);
      if (Run.Reglages.ArreterAuPremierEchec && echec) {
        arretLocal = true;
        if (EtatCalcul.FenetreCalculActive) ServicesCalcul.NoterPremierEchec(cours);
      }
    } else if (place) {
      ++places;
    }
    SignalerModificationDonnees();
    ServicesCalcul.Progression(TEtapeCalcul::Placement, places, places + 1);
  }
  if (fini) OptimiserPlacements(Run.W);
  LibererRelationDeposePar();
  EtatCalcul.Ameliorations.clear();
  for (const auto& [cours, semaines] : changees) {
    if (!LireCours(cours)) continue;
    AllerAuCoursPere();
    NoterSemainesModifieesRessources(false, semaines, true);
  }
  EtatCalcul.FenetreCalculActive = false;
}

void LancerPlacementAutomatique(Integer passes) {
  TGardePosition gardeRessource(UniteRessources);
  TGardeCours garde;
  ServicesCalcul.ViderSelectionListeCours();
  {
    EtatCalcul.ModeManuel = false;
    // The resource values the evaluations keep by course serve one run:
    // forgotten after it, the memory of a large base does not stay taken.
    struct TRetour {
      ~TRetour() {
        EtatCalcul.ModeManuel = true;
        OublierValeursRessourcesGardees();
      }
    } retour;
    PlacementAutomatique(true, passes);
  }
  RecalculerCumulsFamille();
  ServicesCalcul.RafraichirAffichages();
}
