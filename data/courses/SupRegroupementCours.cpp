// The groupings table: record, indexes, stored layout and changes.
#include "data/courses/SupRegroupementCours.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/PileTraitements.h"
#include "netlib/Droits.h"

// Keeps the groupings in one table unit whose current-record buffer, reached through R(), is
// shared by the functions here. Searches and reads move that buffer, and a change fills or rereads
// it before adding or deleting. Courses point to a grouping by record number, so a deletion first
// clears those references and only then removes the grouping.
TUniteTable<TFicheRegroupement> UniteRegroupements("SupRegroupementCours", NT_RGC);

namespace {

using F = TFicheRegroupement;
F* R() { return TableRegroupements(); }
bool ModePermis() { return ModeTravail != ModeConsultation; }

// The course command's code for a change of grouping.
constexpr CodeCommandeModification CodeRegroupementCours = 0x80190218u;

void RenseignerServicesCours() {
  ServicesCours.RegroupementDAdresse = [](Integer adresse) {
    return UniteRegroupements.NumeroDAdresse(adresse, IndexRegroupements::Adresse);
  };
  ServicesCours.AdresseRegroupement = [](Cardinal regroupement) {
    return UniteRegroupements.SurNumero(regroupement, Integer(0), [] { return R()->Adresse; });
  };
}

}  // namespace

// Only the name is stored; the identifier comes from the caller. No record is refused.
bool LireRegroupementStocke(const Byte* s, F& f, Integer adresse) {
  f = F{};
  f.Adresse = adresse;
  CopierChaineCourte(f.Nom, 8, s, 8);
  return true;
}

void EcrireRegroupementStocke(const F& f, Byte* s) {
  // Cleared first, so that bytes the name copy leaves untouched are stored as zero.
  std::memset(s, 0, TailleStockeeRegroupement);
  CopierChaineCourte(s, 8, f.Nom, 8);
}

void CreerTableRegroupement() {
  // CreerRegroupement makes no search before adding: it relies on the unique name index to refuse
  // a name already taken.
  UniteRegroupements.CreerTable({
      {IndexRegroupements::Nom, IndexUnique, {Cle(&F::Nom)}},
      {IndexRegroupements::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
  RenseignerServicesCours();
}

void LibererTableRegroupement() { UniteRegroupements.LibererTable(); }

void DeclarerTableRegroupement() {
  TProceduresNetXi p = UniteRegroupements.Conversions(LireRegroupementStocke, EcrireRegroupementStocke);
  p.AllerAAdresse = ChercherRegroupementParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerRegroupementsCoursParDefaut); };
  UniteRegroupements.Declarer(TailleStockeeRegroupement, ".RGC", p);
}

void CreerRegroupementsCoursParDefaut() { TEmpilementTraitement traitement(CM_CREER_REGROUPEMENTS_COURS_PAR_DEFAUT); }
void EmpilerRegroupementCours() { UniteRegroupements.SauverPointeur(); }
void DepilerRegroupementCours() { UniteRegroupements.RestaurerPointeur(); }
void InitialiserRegroupement() { UniteRegroupements.ViderTampon(); }

bool ChercherRegroupementParIdentifiant(Integer adresse) {
  return UniteRegroupements.AllerAAdresse(adresse, IndexRegroupements::Adresse);
}

bool ChercherRegroupementParNom(const std::string& nom) {
  // The key is written into the shared buffer, over the current grouping's name. A caller that
  // still needs that grouping saves it first with EmpilerRegroupementCours.
  return UniteRegroupements.Chercher(IndexRegroupements::Nom, [&nom] { EcrireChaineCourte(R()->Nom, 8, nom); }, false);
}

bool CreerRegroupement(const std::string& nom) {
  if (!R() || !ModePermis()) return false;
  TEmpilementTraitement traitement(CM_CREER_REGROUPEMENT_COURS);
  // Noted before the buffer is emptied, so that a refused addition can bring the former grouping
  // back.
  const Cardinal avant = UniteRegroupements.Courant();
  InitialiserRegroupement();
  EcrireChaineCourte(R()->Nom, 8, nom);
  if (UniteRegroupements.Ajouter()) return true;
  XiLire(R(), avant);
  return false;
}

bool RegroupementUtilise() {
  if (!R() || UniteRegroupements.Courant() == 0 || !TableCours()) return false;
  const Cardinal r = UniteRegroupements.Courant();
  // The walk stops at the first course found, so true means at least one.
  return PourChaqueCours([r] { return CoursDeRegroupement(r); });
}

bool SupprimerRegroupementCourant() {
  if (!R() || !ModePermis() || UniteRegroupements.Courant() == 0) return false;
  const Cardinal regroupement = UniteRegroupements.Courant();
  TEmpilementTraitement traitement(CM_SUPPRIMER_REGROUPEMENT_COURS);
  if (TableCours()) {
    // The numbers are gathered before any course is changed, so the walk never runs over records
    // being modified.
    std::vector<Cardinal> cours;
    PourChaqueCours([&cours, regroupement] {
      if (CoursDeRegroupement(regroupement)) cours.push_back(CoursCourant());
      return false;
    });
    TGardeCours garde;
    TEmpilementTraitement code(CodeRegroupementCours);
    for (Cardinal c : cours) {
      // A course that can no longer be read is passed over, and the others still lose the
      // grouping.
      if (!LireCours(c)) continue;
      TableCours()->Regroupement = 0;
      ModifierCoursCourant();
    }
  }
  // Changing the courses may have moved the current grouping, and the deletion acts on the current
  // one, hence the second read.
  return XiLire(R(), regroupement) && UniteRegroupements.Supprimer();
}

Integer ParcourirRegroupements(const std::function<Integer()>& routine) {
  Integer reponse = 0;
  if (!R()) return 0;
  UniteRegroupements.PourChaque([&] {
    // Answers of 0, 0 and 5 stop the walk at the third grouping and 5 is returned.
    reponse = routine();
    return reponse != 0;
  });
  return reponse;
}

Cardinal PlusGrandNumeroRegroupement() {
  Cardinal plusGrand = 0;
  ParcourirRegroupements([&plusGrand] {
    const std::string nom = LireChaineCourte(R()->Nom, 8);
    char* fin = nullptr;
    const long valeur = nom.empty() ? 0 : std::strtol(nom.c_str(), &fin, 10);
    // The whole name must be digits: "12" gives 12, while "12A" leaves the end pointer on the A
    // and counts as 0. An empty name leaves the pointer null.
    const Cardinal n = (fin && *fin == 0 && !nom.empty()) ? Cardinal(valeur) : 0;
    plusGrand = std::max(plusGrand, n);
    // Zero keeps the walk going to the last grouping.
    return Integer(0);
  });
  return plusGrand;
}
