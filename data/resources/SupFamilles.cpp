// Families (".FMR", 15-byte stored records).
#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles_p.h"
#include "data/resources/SupParametres.h"
#include "data/resources/TraitementSousAttente.h"
#include "platform/Collation.h"

using namespace familles;
using references::ModificationPermise;

// Holds the table of families and the operations on it: conversion of stored records, default
// families, changes, lookups and walks. Nearly everything goes through one shared current record,
// which F() exposes, so a lookup moves what later calls act on, and functions that must not
// disturb it work under TGardePosition or SurNumero. The GenreNom index sorts by kind and then
// name, so the families of a kind lie side by side; ranks, counts and walks by kind rest on that.
// Deleting a family also goes through the relation and sub-family units, whose records refer to it
// by number.
TUniteTable<TFicheFamille> UniteFamilles("SupFamille", NT_FMR);

const char* const NomFamilleCFA = "CFA";
const char* const NomsSousFamillesCFA[5] = {"T1", "T2", "T3", "A1", "A2"};

namespace {

TFicheFamille* F() { return Familles(); }

// With no base parameters loaded, the management counts as off.
bool GestionCFA() { return ParametresBase() && ParametresBase()->CFA(); }

bool Inferieure(const TypeVersionBase& version, Integer majeur, Integer mineur, Integer release) {
  const Integer numeros[3] = {majeur, mineur, release};
  return VersionInferieure(version, numeros, 3);
}

// The position in GenreNom of the first family of the kind (the record count
// + 1 when every family is of a lower kind). Moves the current record.
Cardinal PremierePosition(Byte genre) {
  // The name is part of the key, so the buffer is emptied first: an empty name sorts ahead of the
  // others of the kind. A name left from the former record would start the search in the middle of
  // the kind.
  UniteFamilles.ViderTampon();
  F()->Genre = genre;
  return XiChercher(F(), IndexFamilles::GenreNom);
}

bool FamilleUtiliseeCourante();

}  // namespace

Byte GenreFamilleDeRessource(Byte genreRessource) {
  switch (genreRessource) {
    case 0: return GF_Professeur;
    case 5: return GF_Salle;
    default: return GF_Classe;
  }
}

// --- stored layout ------------------------------------------------------------------------------

Byte GenreFamilleAncienCode(Byte stocke) {
  static const Byte codes[7] = {0, 1, 2, 3, 1, 4, 1};
  // Drops the high bit before the lookup: 133 becomes 5 and gives kind 4, while 135 becomes 7,
  // past the table, and gives 0.
  const Byte v = stocke % 128;
  return v < 7 ? codes[v] : 0;
}

// Kind by the base's version (first threshold the version is below):
//   below 2.0.3   0 -> 1, 2 -> 2, 5 -> 4; any other value gives kind 0, as
//                 in the old codes (never the kind a former reading left in
//                 the buffer)
//   below 4.0.3   3 -> 2, 4 -> 4, others through the old codes
//   below 4.0.99  through the old codes
//   later         as stored
// Names: with the apprentice-centre management on, "faf" (below 2.0.86)
// and "cfa" (from 2.0.86, below 2.0.103), in any case, become "CFA".
bool LireFamilleStockee(const Byte* s, TFicheFamille& f, Integer numero, const TypeVersionBase& version,
                        bool cfa) {
  f = TFicheFamille{};
  // The stored record carries no address, so its record number becomes the address by which it is
  // found later.
  f.Adresse = numero;
  CopierChaineCourte(f.Nom, LongueurNomFamille, s + 1, LongueurNomFamille);
  const Byte stocke = s[0];
  // The thresholds rise, so each branch relies on the earlier ones having failed. The same stored
  // byte 4 gives kind 0 in 2.0.2, 4 in 3.0.0, 1 in 4.0.50 and 4 from 4.0.99.
  if (Inferieure(version, 2, 0, 3)) {
    f.Genre = stocke == 0 ? 1 : stocke == 2 ? 2 : stocke == 5 ? 4 : 0;
  } else if (Inferieure(version, 4, 0, 3)) {
    f.Genre = stocke == 3 ? 2 : stocke == 4 ? 4 : GenreFamilleAncienCode(stocke);
    const std::string nom = Nom13(f.Nom);
    // The name is rewritten even when only its case differs, because EstFamilleCFA compares it
    // exactly with "CFA".
    if (cfa && ((Inferieure(version, 2, 0, 86) && AnsiSameText(nom, "faf")) ||
                (!Inferieure(version, 2, 0, 86) && Inferieure(version, 2, 0, 103) && AnsiSameText(nom, "cfa"))))
      EcrireChaineCourte(f.Nom, LongueurNomFamille, NomFamilleCFA);
  } else if (Inferieure(version, 4, 0, 99)) {
    f.Genre = GenreFamilleAncienCode(stocke);
  } else {
    f.Genre = stocke;
  }
  return true;
}

void EcrireFamilleStockee(const TFicheFamille& f, Byte* s) {
  // The 15 bytes are one for the kind, one for the name's length and 13 for its characters.
  // Clearing them first leaves no stray bytes after a short name.
  std::memset(s, 0, TailleStockeeFamille);
  s[0] = f.Genre;
  CopierChaineCourte(s + 1, LongueurNomFamille, f.Nom, LongueurNomFamille);
}

// --- table routines -----------------------------------------------------------------------------

void InitialiserFamille() { UniteFamilles.ViderTampon(); }

void CreerTableFamilles() {
  UniteFamilles.CreerTable({
      {IndexFamilles::GenreNom, IndexUnique, {Cle(&TFicheFamille::Genre), Cle(&TFicheFamille::Nom)}},
      {IndexFamilles::Adresse, IndexAvecDoublons, {Cle(&TFicheFamille::Adresse)}},
  });
  // Families come before sub-families, since the fixed sub-families are created under the "CFA"
  // family, which must already exist.
  ServicesParametres.CreerFamillesParDefaut = [] {
    CreerFamillesParDefaut();
    CreerSousFamillesParDefaut();
  };
}

void LibererTableFamilles() {
  UniteFamilles.LibererTable();
  // Withdrawn with the table, so that the parameters cannot call a creation on a freed table.
  ServicesParametres.CreerFamillesParDefaut = nullptr;
}

void DeclarerTableFamilles() {
  // Captured by value, so the records are converted by the version open at declaration, whereas
  // the management setting is asked for again at each record.
  const TypeVersionBase version = VersionBaseOuverte;
  TProceduresNetXi p = UniteFamilles.Conversions(
      [version](const Byte* s, TFicheFamille& f, Integer n) {
        return LireFamilleStockee(s, f, n, version, GestionCFA());
      },
      EcrireFamilleStockee);
  p.AllerAAdresse = AllerFamilleParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerFamillesParDefaut); };
  UniteFamilles.Declarer(TailleStockeeFamille, ".FMR", p);
}

void SauverPointeurFamille() { UniteFamilles.SauverPointeur(); }
void RestaurerPointeurFamille() { UniteFamilles.RestaurerPointeur(); }
bool AllerFamilleParIdentifiant(Integer adresse) {
  return UniteFamilles.AllerAAdresse(adresse, IndexFamilles::Adresse);
}

void CreerFamillesParDefaut() {
  if (!F()) return;
  TEmpilementTraitement traitement(CM_CREER_FAMILLES_PAR_DEFAUT);
  TGardePosition garde(UniteFamilles);
  if (AllerFamille("KMWA", GF_Matiere)) {
    // A copy is edited and handed to ModifierFamille, so that the change passes through the common
    // modification path rather than straight into the buffer.
    TFicheFamille fiche = *F();
    EcrireChaineCourte(fiche.Nom, LongueurNomFamille, NomFamilleCFA);
    ModifierFamille(fiche);
  } else if (GestionCFA()) {
    // When "CFA" already exists, the unique index refuses the duplicate, so repeated calls add
    // nothing.
    CreerFamille(GF_Matiere, NomFamilleCFA);
  }
}

// --- answers -----------------------------------------------------------------------------------

std::string NomFamille() { return UniteFamilles.Courant() ? Nom13(F()->Nom) : std::string(); }

Byte GenreFamilleNumero(Cardinal famille) {
  // 0 is a real kind (subjects), hence 0xFF for a missing family.
  return UniteFamilles.SurNumero<Byte>(famille, Byte(0xFF), [] { return F()->Genre; });
}

bool EstFamilleCFA() { return UniteFamilles.Courant() != 0 && GestionCFA() && NomFamille() == NomFamilleCFA; }

namespace {

bool FamilleUtiliseeCourante() {
  // The cheapest test comes first. The last walk's routine stops at once, so a single relation is
  // enough to count as use.
  if (EstFamilleCFA()) return true;
  if (PourChaqueSousFamille([] { return EstSousFamilleUtilisee(); })) return true;
  return PourChaqueRelationDeFamille([] { return true; });
}

}  // namespace

bool EstFamilleUtilisee() { return UniteFamilles.Courant() != 0 && FamilleUtiliseeCourante(); }

bool EstFamilleUtiliseeNumero(Cardinal famille) {
  return UniteFamilles.SurNumero<bool>(famille, false, [] { return FamilleUtiliseeCourante(); });
}

// --- changes -------------------------------------------------------------------------------------

bool CreerFamille(Byte genre, const std::string& nom) {
  return references::Creer(UniteFamilles, CM_CREER_FAMILLE, [&] {
    F()->Genre = genre;
    EcrireChaineCourte(F()->Nom, LongueurNomFamille, nom);
  });
}

bool ModifierFamille(const TFicheFamille& fiche) {
  return references::ModifierCourant(UniteFamilles, CM_MODIFIER_FAMILLE, [&] {
    // The address identifies the family to AllerFamilleParIdentifiant, so it is kept whatever the
    // caller's record holds.
    const Integer adresse = F()->Adresse;
    *F() = fiche;
    F()->Adresse = adresse;
  });
}

bool ModifierNomFamille(const std::string& nom) {
  return references::ModifierCourant(UniteFamilles, CM_MODIFIER_NOM_FAMILLE,
                                     [&] { EcrireChaineCourte(F()->Nom, LongueurNomFamille, nom); });
}

// Its relations first, then its sub-families, then the family: nothing is
// ever left pointing to a deleted family. A sub-family that cannot be
// deleted keeps the family.
bool SupprimerFamille() {
  if (!F() || !ModificationPermise() || EstFamilleCFA()) return false;
  const Cardinal famille = UniteFamilles.Courant();
  if (famille == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_FAMILLE);
  // The numbers are gathered first and deleted afterwards, so that no walk runs over an index its
  // own deletions are changing.
  std::vector<Cardinal> relations, sousFamilles;
  PourChaqueRelationDeFamille([&] {
    relations.push_back(UniteRelationsFamille.Courant());
    return false;
  });
  for (Cardinal r : relations) SupprimerRelationFamilleNumero(r);
  PourChaqueSousFamille([&] {
    sousFamilles.push_back(UniteSousFamilles.Courant());
    return false;
  });
  bool toutes = true;
  // The call stands left of && so that the remaining sub-families are still tried after one fails.
  for (Cardinal s : sousFamilles) toutes = SupprimerSousFamilleNumero(s) && toutes;
  // The deletions above may have moved the current record, so the family is read again before it
  // is deleted. When this answers false, the relations and sub-families already deleted stay
  // deleted.
  if (!XiLire(F(), famille) || !toutes) return false;
  return UniteFamilles.Supprimer();
}

bool SupprimerFamilleNumero(Cardinal famille) {
  return UniteFamilles.SurNumero<bool>(famille, false, [] { return SupprimerFamille(); });
}

bool SupprimerTableauFamilles(TypeTableIndices& familles) {
  if (!F()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TABLEAU_FAMILLES);
  // The list serves as input and result, so it is copied before being emptied. With 4, 7 and 9
  // given and 7 refused, it ends as 4 and 9 and the answer is false.
  const std::vector<Cardinal> copie = NumerosDe(familles);
  TableIndVider(familles);
  return TraiterSousAttente(copie, [&](Cardinal n) {
    SupprimerFamilleNumero(n);
    // Existence is checked rather than the deletion's answer, so a number that had no family to
    // begin with also counts as gone.
    if (UniteFamilles.SurNumero<bool>(n, false, [] { return true; })) return false;
    TableIndInsererTrie(n, familles);
    return true;
  });
}

// --- lookups and walks -------------------------------------------------------------------------------

bool AllerFamille(const std::string& nom, Byte genre) {
  return UniteFamilles.Chercher(IndexFamilles::GenreNom, [&] {
    F()->Genre = genre;
    EcrireChaineCourte(F()->Nom, LongueurNomFamille, nom);
  });
}

bool AllerDebutFamillesDeGenre(Byte genre) {
  if (!F()) return false;
  PremierePosition(genre);
  return XiStatut > 0 && F()->Genre == genre;
}

bool AllerFamilleDeRang(Integer rang, Byte genre) {
  if (!F() || rang < 1) return false;
  const Cardinal premiere = PremierePosition(genre);
  // With the kind's first family at position 5, rank 3 is position 7. The kind is not checked
  // here: a rank beyond the last one can land on a family of the next kind.
  return XiAllerA(F(), IndexFamilles::GenreNom, premiere + Cardinal(rang) - 1);
}

bool ExisteFamilleDeRang(Integer rang, Byte genre) {
  if (!F()) return false;
  TGardePosition garde(UniteFamilles);
  // Adds the kind check that AllerFamilleDeRang leaves out, and treats a family with an empty name
  // as absent.
  return AllerFamilleDeRang(rang, genre) && F()->Genre == genre && F()->Nom[0] != 0;
}

Integer RangFamille() {
  const Cardinal famille = UniteFamilles.Courant();
  if (famille == 0) return 1;
  // Kind and position are taken before PremierePosition, which overwrites the current record. At
  // position 7, with the kind starting at 5, the rank is 3.
  const Byte genre = F()->Genre;
  const Cardinal position = XiPositionDeFiche(F(), famille, IndexFamilles::GenreNom);
  TGardePosition garde(UniteFamilles);
  return Integer(position - PremierePosition(genre)) + 1;
}

bool PourChaqueFamille(const std::function<bool()>& routine, bool sauver) {
  return Parcourir(UniteFamilles, 0, nullptr, nullptr, routine, sauver);
}

bool PourChaqueFamilleDeGenre(Byte genre, const std::function<bool()>& routine, bool sauver) {
  // The first function sets the kind to start from; the second tells whether a family is still of
  // that kind, which suffices because the index keeps a kind together.
  return Parcourir(
      UniteFamilles, IndexFamilles::GenreNom, [genre] { F()->Genre = genre; },
      [genre] { return F()->Genre == genre; }, routine, sauver);
}

Integer NombreFamillesDeGenre(Byte genre) {
  Integer n = 0;
  PourChaqueFamilleDeGenre(genre, [&] {
    ++n;
    // Answering false keeps the walk going to the end of the kind; the default `sauver` then
    // restores the caller's position.
    return false;
  });
  return n;
}
