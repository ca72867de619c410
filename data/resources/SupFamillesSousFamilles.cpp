// Sub-families (".SFM", 20-byte stored records).
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles_p.h"
#include "data/resources/SupParametres.h"
#include "data/resources/TraitementSousAttente.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"
#include "platform/Collation.h"

using namespace familles;
using references::ModificationPermise;

// Keeps the named sub-families of the families, each name being unique within its family. Their
// rank is not stored: it is the position, counted from 1, in the name order of the index, so
// renaming or adding one can shift the ranks of others. Loading turns the stored family address
// into a number, which requires the families to be loaded first. Deleting a sub-family first
// removes its relations, and the fixed apprentice-centre ones are never deleted. Counts and walks
// per family go through one helper that follows the family-and-name index.
TUniteTable<TFicheSousFamille> UniteSousFamilles("SupSousFamille", NT_SFM);

namespace {

TFicheSousFamille* S() { return SousFamilles(); }

// Packs the three numbers into the array form that VersionInferieure takes.
bool Inferieure(const TypeVersionBase& version, Integer majeur, Integer mineur, Integer release) {
  const Integer numeros[3] = {majeur, mineur, release};
  return VersionInferieure(version, numeros, 3);
}

// The sub-families of family `famille` in name order.
bool PourChaqueSousFamilleDe(Cardinal famille, const std::function<bool()>& routine, bool sauver) {
  if (famille == 0) return false;
  return Parcourir(
      UniteSousFamilles, IndexSousFamilles::FamilleNom, [famille] { S()->Famille = famille; },
      [famille] { return S()->Famille == famille; }, routine, sauver);
}

// The sub-families of the old apprentice-centre family "KMWA" take the
// names of the fixed ones.
struct TRenommage {
  const char* Ancien;
  const char* Nouveau;
};
const TRenommage RenommagesAvant2086[] = {{"oui", "T1"}, {"non", "T2"}};
const TRenommage RenommagesAvant2091[] = {{"faf (a1)", "T1"}, {"activ. 2 (a2)", "T2"}, {"autre (a3)", "T3"}};

}  // namespace

// --- stored layout ------------------------------------------------------------------------------

bool LireSousFamilleStockee(const Byte* s, TFicheSousFamille& f, Integer numero, const TypeVersionBase& version) {
  if (!Familles()) return false;
  Cardinal famille = 0;
  std::string nomFamille;
  {
    // The family's number and name are copied inside the block, before the guard restores the
    // previous family.
    TGardePosition garde(UniteFamilles);
    if (!AllerFamilleParIdentifiant(GetLEInt32(s))) return RefuserReferenceIntrouvable(".FMR", GetLEInt32(s));
    famille = UniteFamilles.Courant();
    nomFamille = NomFamille();
  }
  f = TFicheSousFamille{};
  f.Adresse = numero;
  f.Famille = famille;
  // The name follows the four bytes of the family's address.
  CopierChaineCourte(f.Nom, LongueurNomFamille, s + 4, LongueurNomFamille);
  if (AnsiSameText(nomFamille, "KMWA")) {
    // Read once, before any renaming, so both tables are compared with the stored name and never
    // with a name just given.
    const std::string nom = Nom13(f.Nom);
    auto renommer = [&](std::span<const TRenommage> table) {
      for (const TRenommage& r : table)
        if (AnsiSameText(nom, r.Ancien)) EcrireChaineCourte(f.Nom, LongueurNomFamille, r.Nouveau);
    };
    // A base older than 2.0.86 is also older than 2.0.91, so both tables apply to it: "oui"
    // becomes "T1" here, and the second table finds no match for "oui".
    if (Inferieure(version, 2, 0, 86)) renommer(RenommagesAvant2086);
    if (Inferieure(version, 2, 0, 91)) renommer(RenommagesAvant2091);
  }
  return true;
}

bool EcrireSousFamilleStockee(const TFicheSousFamille& f, Byte* s) {
  std::memset(s, 0, TailleStockeeSousFamille);
  bool existe = false;
  // The flag, not the address, tells whether the family was found, since 0 is also the default
  // answer.
  const Integer adresse = UniteFamilles.SurNumero<Integer>(f.Famille, 0, [&] {
    existe = true;
    return Familles()->Adresse;
  });
  if (!existe) return false;  // never a sub-family without its family
  PutLEInt32(s, adresse);
  CopierChaineCourte(s + 4, LongueurNomFamille, f.Nom, LongueurNomFamille);
  return true;
}

// --- table routines -----------------------------------------------------------------------------

void InitialiserSousFamille() { UniteSousFamilles.ViderTampon(); }

void CreerTableSousFamilles() {
  // The unique key allows the same name in two families but not twice in one. It also sorts each
  // family's sub-families by name, the order on which ranks rest.
  UniteSousFamilles.CreerTable({
      {IndexSousFamilles::FamilleNom, IndexUnique, {Cle(&TFicheSousFamille::Famille), Cle(&TFicheSousFamille::Nom)}},
      {IndexSousFamilles::Adresse, IndexAvecDoublons, {Cle(&TFicheSousFamille::Adresse)}},
  });
}

void LibererTableSousFamilles() { UniteSousFamilles.LibererTable(); }

void DeclarerTableSousFamilles() {
  // Captured by the reading function, which needs it to choose the renamings.
  const TypeVersionBase version = VersionBaseOuverte;
  TProceduresNetXi p = UniteSousFamilles.Conversions(
      [version](const Byte* s, TFicheSousFamille& f, Integer n) { return LireSousFamilleStockee(s, f, n, version); },
      EcrireSousFamilleStockee);
  p.AllerAAdresse = AllerSousFamilleParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerSousFamillesParDefaut); };
  UniteSousFamilles.Declarer(TailleStockeeSousFamille, ".SFM", p);
}

void SauverPointeurSousFamille() { UniteSousFamilles.SauverPointeur(); }
void RestaurerPointeurSousFamille() { UniteSousFamilles.RestaurerPointeur(); }
bool AllerSousFamilleParIdentifiant(Integer adresse) {
  return UniteSousFamilles.AllerAAdresse(adresse, IndexSousFamilles::Adresse);
}

void CreerSousFamillesParDefaut() {
  if (!S() || !Familles()) return;
  TEmpilementTraitement traitement(CM_CREER_SOUS_FAMILLES_PAR_DEFAUT);
  // Bases without this parameter get no default sub-families.
  if (!ParametresBase()->CFA()) return;
  Cardinal cfa = 0;
  {
    // The lookup moves the current family; its number is copied out before the guard puts the
    // former one back.
    TGardePosition garde(UniteFamilles);
    if (AllerFamille(NomFamilleCFA, GF_Matiere)) cfa = UniteFamilles.Courant();
  }
  if (cfa == 0) return;
  TGardePosition garde(UniteSousFamilles);
  // The unique family-and-name key keeps a name already present from being added again.
  for (const char* nom : NomsSousFamillesCFA) CreerSousFamille(nom, cfa);
}

// --- answers -----------------------------------------------------------------------------------

std::string NomSousFamille() { return UniteSousFamilles.Courant() ? Nom13(S()->Nom) : std::string(); }

bool EstSousFamilleCFA() {
  if (UniteSousFamilles.Courant() == 0) return false;
  // The name alone is not enough: a sub-family with one of these names in an ordinary family is
  // not a fixed one, so the family is checked as well.
  const std::string nom = NomSousFamille();
  if (std::none_of(std::begin(NomsSousFamillesCFA), std::end(NomsSousFamillesCFA),
                   [&](const char* n) { return nom == n; }))
    return false;
  return UniteFamilles.SurNumero<bool>(S()->Famille, false, [] { return EstFamilleCFA(); });
}

bool EstSousFamilleUtilisee() {
  if (UniteSousFamilles.Courant() == 0) return false;
  // A fixed sub-family counts as used even without relations. Otherwise the walk stops at the
  // first relation, which is enough to answer.
  return EstSousFamilleCFA() || PourChaqueRelationDeSousFamille([] { return true; });
}

bool EstSousFamilleUtiliseeNumero(Cardinal sousFamille) {
  return UniteSousFamilles.SurNumero<bool>(sousFamille, false, [] { return EstSousFamilleUtilisee(); });
}

// --- changes -------------------------------------------------------------------------------------

bool CreerSousFamille(const std::string& nom, Cardinal famille) {
  // The callback only tells whether the family exists, so no sub-family is created under an
  // unknown number.
  if (!UniteFamilles.SurNumero<bool>(famille, false, [] { return true; })) return false;
  return references::Creer(UniteSousFamilles, CM_CREER_SOUS_FAMILLE, [&] {
    S()->Famille = famille;
    EcrireChaineCourte(S()->Nom, LongueurNomFamille, nom);
  });
}

bool ModifierNomSousFamille(const std::string& nom) {
  return references::ModifierCourant(UniteSousFamilles, CM_MODIFIER_NOM_SOUS_FAMILLE,
                                     [&] { EcrireChaineCourte(S()->Nom, LongueurNomFamille, nom); });
}

bool SupprimerSousFamille() {
  if (!S() || !ModificationPermise() || EstSousFamilleCFA()) return false;
  // Kept because the record is read again by this number once the relations are gone.
  const Cardinal sousFamille = UniteSousFamilles.Courant();
  if (sousFamille == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_SOUS_FAMILLE);
  std::vector<Cardinal> relations;
  // Collected before deletion, since removing relations during the walk would disturb it.
  PourChaqueRelationDeSousFamille([&] {
    relations.push_back(UniteRelationsFamille.Courant());
    return false;
  });
  bool toutes = true;
  // The deletion stands before the && so that it is tried for each relation, even after a failure.
  for (Cardinal r : relations) toutes = SupprimerRelationFamilleNumero(r) && toutes;
  // A relation left behind would point to a deleted sub-family.
  if (!XiLire(S(), sousFamille) || !toutes) return false;
  // Reached when all relations are gone and the sub-family has been read again, so that it is the
  // current record being deleted.
  return UniteSousFamilles.Supprimer();
}

bool SupprimerSousFamilleNumero(Cardinal sousFamille) {
  return UniteSousFamilles.SurNumero<bool>(sousFamille, false, [] { return SupprimerSousFamille(); });
}

// The table is both input and result: it comes back holding the sub-families that still exist.
// Given 4, 7 and 9 with 7 a fixed one, and the others deleted, it ends with 7 alone.
bool SupprimerTableauSousFamilles(TypeTableIndices& sousFamilles) {
  if (!S()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES);
  const std::vector<Cardinal> copie = NumerosDe(sousFamilles);
  TableIndVider(sousFamilles);
  return TraiterSousAttente(copie, [&](Cardinal n) {
    SupprimerSousFamilleNumero(n);
    // Judged by whether the record is still there, so a number that was already unknown is not put
    // back either.
    if (UniteSousFamilles.SurNumero<bool>(n, false, [] { return true; })) return false;
    TableIndInsererTrie(n, sousFamilles);
    return true;
  });
}

// --- lookups and walks -------------------------------------------------------------------------------

bool AllerSousFamille(const std::string& nom, Cardinal famille) {
  return UniteSousFamilles.Chercher(IndexSousFamilles::FamilleNom, [&] {
    S()->Famille = famille;
    EcrireChaineCourte(S()->Nom, LongueurNomFamille, nom);
  });
}

bool AllerSousFamilleDeRang(Integer rang, Cardinal famille) {
  if (!S() || rang < 1 || famille == 0) return false;
  // With an empty name the search lands on the first sub-family of the family, or beyond it when
  // the family has none; hence the test on Famille after it.
  UniteSousFamilles.ViderTampon();
  S()->Famille = famille;
  XiChercher(S(), IndexSousFamilles::FamilleNom);
  if (XiStatut <= 0 || S()->Famille != famille) return false;
  // Rank 1 takes no step and rank 3 takes two. Running into another family means the rank is too
  // high. No guard is held: the record reached stays current for the caller.
  for (Integer i = 1; i < rang; ++i) {
    if (!XiSuivant(S(), IndexSousFamilles::FamilleNom) || S()->Famille != famille) return false;
  }
  return true;
}

Integer RangSousFamille(Cardinal sousFamille) {
  return UniteSousFamilles.SurNumero<Integer>(sousFamille, 0, [sousFamille] {
    // Family and position must be taken before the buffer is cleared for the second search.
    const Cardinal famille = S()->Famille;
    const Cardinal position = XiPositionDeFiche(S(), sousFamille, IndexSousFamilles::FamilleNom);
    UniteSousFamilles.ViderTampon();
    S()->Famille = famille;
    // The search gives the position of the family's first sub-family. If that is 10 and the record
    // is at 12, the rank is 12 - 10 + 1 = 3, matching what AllerSousFamilleDeRang expects.
    return Integer(position - XiChercher(S(), IndexSousFamilles::FamilleNom)) + 1;
  });
}

bool PourChaqueSousFamille(const std::function<bool()>& routine, bool sauver) {
  return PourChaqueSousFamilleDe(UniteFamilles.Courant(), routine, sauver);
}

Integer NombreSousFamillesDeFamille(Cardinal famille) {
  Integer n = 0;
  PourChaqueSousFamilleDe(
      famille,
      [&] {
        ++n;
        return false;
      },
      true);
  return n;
}

Integer NombreSousFamilles() { return NombreSousFamillesDeFamille(UniteFamilles.Courant()); }

Integer NombreTotalSousFamillesDeGenre(Byte genre) {
  Integer total = 0;
  PourChaqueFamilleDeGenre(genre, [&] {
    // The walk makes each family current in turn, and NombreSousFamilles counts for the current
    // family.
    total += NombreSousFamilles();
    return false;
  });
  return total;
}

// For families with 2, 5 and 3 sub-families this gives 5, where the total is 10. Without any
// family of the kind it gives 0.
Integer NombreMaxSousFamillesDeGenre(Byte genre) {
  Integer maximum = 0;
  PourChaqueFamilleDeGenre(genre, [&] {
    maximum = std::max(maximum, NombreSousFamilles());
    return false;
  });
  return maximum;
}
