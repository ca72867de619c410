// Civilities (".CIV") and weightings (".PON").
#include <array>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/RecordStoreLectures.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"

using namespace references;

// Holds two small tables, civilities of up to 5 characters and weightings of one number, each
// behind a unit with a single current record and buffer that the routines here share. Creating and
// declaring a table set up its indexes, stored-record conversions and lookups; after that,
// routines fill the buffer and then add, modify or search. Deleting first moves the users of a
// record to a fallback, the empty civility or the normal weighting, and only then reads the record
// again and removes it. Variants taking a number run the current-record routine through SurNumero,
// and those taking a set repeat that for its numbers.
TUniteTable<TFicheCivilite> UniteCivilites("SupCivilite", NT_CIV);
TUniteTable<TFicheValeurPonderation> UnitePonderations("SupPonderation", NT_PON);
TReferencesPonderations ReferencesPonderations;

namespace {

// The translations are cut to 5, the capacity of Texte, because EstCiviliteParDefaut compares them
// with stored texts: a translation of 7 characters left whole would never equal its stored form.
// They are looked up again at each call.
std::array<std::string, 3> TextesCivilitesParDefaut() {
  auto t = [](const char* cle) { return TraduireCle(cle).substr(0, 5); };
  return {t("SupCivilite/DefautM"), t("SupCivilite/DefautMlle"), t("SupCivilite/DefautMme")};
}

// Deletes each record of the set through `supprimer` under the treatment's
// code; answers whether every one was deleted.
bool SupprimerDuTableau(const TypeTableIndices& ensemble, CodeCommandeModification code,
                        bool (*supprimer)(Cardinal)) {
  // The guard lives until the return, so the whole set is handled under one code; the deletion
  // routines push the same code again inside it for their own record.
  TEmpilementTraitement traitement(code);
  return TraiterSousAttente(ensemble, supprimer);
}

}  // namespace

// --- stored layouts ---------------------------------------------------------------------------

bool LireCiviliteStockee(const Byte* s, TFicheCivilite& f, Integer numero) {
  f = TFicheCivilite{};
  // The address is not among the stored bytes; it is the number passed by the caller.
  f.Adresse = numero;
  CopierChaineCourte(f.Texte, 5, s, 5);
  return true;
}

void EcrireCiviliteStockee(const TFicheCivilite& f, Byte* s) {
  // Clearing the whole record first gives the bytes after a text shorter than 5 characters a fixed
  // value.
  std::memset(s, 0, TailleStockeeCivilite);
  CopierChaineCourte(s, 5, f.Texte, 5);
}

std::span<const TDispositionStockee> DispositionsPonderation() {
  // Static because the returned span only points at the table, which must outlive the call.
  static const TDispositionStockee table[] = {
      {{3, 0, 20, 0}, 3, TailleStockeePonderation},
      {{3, 0, 21, 0}, 3, TailleStockeePonderation},
      {{0, 0, 0, 0}, 0, TailleStockeePonderation},
  };
  return table;
}

bool LirePonderationStockee(const Byte* s, TFicheValeurPonderation& f, Integer numero) {
  f = TFicheValeurPonderation{};
  f.Adresse = numero;
  // Little-endian whatever the platform, the counterpart of PutLE in EcrirePonderationStockee; the
  // two must change together.
  f.Valeur = GetLE<Cardinal>(s);
  return true;
}

void EcrirePonderationStockee(const TFicheValeurPonderation& f, Byte* s) { PutLE<Cardinal>(s, f.Valeur); }

// --- civilities -------------------------------------------------------------------------------

void CreerTableCivilites() {
  // The text index is unique, which lets CreerCivilitesParDefaut run on a table that is already
  // filled without searching first.
  UniteCivilites.CreerTable({
      {IndexCivilites::Texte, IndexUnique, {Cle(&TFicheCivilite::Texte)}},
      {IndexCivilites::Adresse, IndexAvecDoublons, {Cle(&TFicheCivilite::Adresse)}},
  });
  // Gives the resources both directions of the lookup: address to record number, then record
  // number to address.
  ReferencesRessource.Civilite = CiviliteDeNumeroReseau;
  ReferencesRessource.AdresseCivilite = NumeroReseauCivilite;
}

void LibererTableCivilites() { UniteCivilites.LibererTable(); }

void DeclarerTableCivilites() {
  TProceduresNetXi p = UniteCivilites.Conversions(LireCiviliteStockee, EcrireCiviliteStockee);
  // Runs after each load, so a base that lacks one of the default texts receives it then.
  p.ApresChargement = [] {
    CreerCivilitesParDefaut();
    return false;
  };
  p.AllerAAdresse = AllerCiviliteAdresse;
  UniteCivilites.Declarer(TailleStockeeCivilite, ".CIV", p);
}

void InitialiserCivilite() { UniteCivilites.ViderTampon(); }

void CreerCivilitesParDefaut() {
  if (!Civilites()) return;
  TEmpilementTraitement traitement(CM_CREER_CIVILITES_PAR_DEFAUT);
  auto creer = [](const std::string& texte) {
    // After the previous text the buffer still holds that record, so it is cleared before each new
    // one.
    UniteCivilites.ViderTampon();
    EcrireChaineCourte(Civilites()->Texte, 5, texte);
    UniteCivilites.Ajouter();  // one already present is refused by the unique index
  };
  // The empty civility is the one CiviliteVide looks for, and the one resources receive when
  // theirs is deleted.
  creer("");
  for (const std::string& t : TextesCivilitesParDefaut()) creer(t);
  // Number 0 stands for no record, so the table is not left on the last text tried.
  XiLire(Civilites(), 0);
}

void SauverPositionCivilite() { UniteCivilites.SauverPointeur(); }
void RestaurerPositionCivilite() { UniteCivilites.RestaurerPointeur(); }

bool AllerCiviliteAdresse(Integer valeur) {
  if (!Civilites() || valeur <= 0) return false;
  // Values 1 to 5 are taken as record numbers and larger ones as addresses: 3 reads record 3,
  // while 12 is searched in the address index. When no record has the small number, the former
  // record is read back.
  if (valeur <= 5) {
    const Cardinal avant = UniteCivilites.Courant();
    if (XiLire(Civilites(), Cardinal(valeur))) return true;
    XiLire(Civilites(), avant);
    return false;
  }
  return UniteCivilites.AllerAAdresse(valeur, IndexCivilites::Adresse);
}

Integer NumeroReseauCivilite(Cardinal numero) {
  return UniteCivilites.SurNumero<Integer>(numero, 0, [] { return Civilites()->Adresse; });
}
// Has no special case for small values, unlike AllerCiviliteAdresse: 3 is searched among the
// addresses here.
Cardinal CiviliteDeNumeroReseau(Integer adresse) {
  return UniteCivilites.NumeroDAdresse(adresse, IndexCivilites::Adresse);
}

// The routine that should fill the key writes nothing, so the text searched for is the empty one.
// Answers 0 when no record has it.
Cardinal CiviliteVide() {
  return UniteCivilites.SansBouger<Cardinal>(0, [] {
    return UniteCivilites.Chercher(IndexCivilites::Texte, [] {}, false) ? UniteCivilites.Courant() : 0;
  });
}

// The capacity of 5 also limits what counts as distinct: two texts that differ only from the sixth
// character on give the same key, and the unique index accepts just one of them.
bool CreerCivilite(const std::string& texte) {
  return Creer(UniteCivilites, CM_CREER_CIVILITE, [&] { EcrireChaineCourte(Civilites()->Texte, 5, texte); });
}

bool ModifierNomCivilite(const std::string& texte) {
  return ModifierCourant(UniteCivilites, CM_MODIFIER_NOM_CIVILITE,
                         [&] { EcrireChaineCourte(Civilites()->Texte, 5, texte); });
}

// The empty text counts as a default, which keeps the fallback record from being deleted. The
// comparison is exact, case included, and made against the current translations.
bool EstCiviliteParDefaut() {
  if (UniteCivilites.Courant() == 0) return false;
  const std::string texte = TexteCiviliteCourante();
  if (texte.empty()) return true;
  for (const std::string& t : TextesCivilitesParDefaut()) {
    if (t == texte) return true;
  }
  return false;
}

bool SupprimerCiviliteCourante() {
  if (!Civilites() || !ModificationPermise() || EstCiviliteParDefaut()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_CIVILITE);
  const Cardinal numero = UniteCivilites.Courant();
  if (numero == 0) return false;
  // Found once before the walk and captured by it. It is 0 when there is no empty civility, and
  // the resources are then given 0.
  const Cardinal vide = CiviliteVide();
  if (Ressources()) {
    TEmpilementTraitement modification(CM_MODIFIER_CIVILITE_RESSOURCE);
    // Answering false carries the walk on to the next teacher; CiviliteUtilisee answers true to
    // stop at the first.
    PourChaqueProfesseurDeCivilite(numero, [vide] {
      Ressources()->DefinirCivilite(Integer(vide));
      UniteRessources.Modifier();
      return false;
    });
  }
  // The record is read again by its kept number, so that the deletion hits this civility whatever
  // the steps above did to the current record.
  if (!XiLire(Civilites(), numero)) return false;
  return UniteCivilites.Supprimer();
}

bool SupprimerCiviliteNumero(Cardinal numero) {
  return UniteCivilites.SurNumero<bool>(numero, false, [] { return SupprimerCiviliteCourante(); });
}

bool SupprimerCivilitesDuTableau(const TypeTableIndices& civilites) {
  // Tested first, so an empty set succeeds even without a table or the right to modify.
  if (civilites.NombreElements == 0) return true;
  if (!Civilites() || !ModificationPermise()) return false;
  return SupprimerDuTableau(civilites, CM_SUPPRIMER_CIVILITE, SupprimerCiviliteNumero);
}

bool CiviliteUtilisee() {
  const Cardinal n = UniteCivilites.Courant();
  if (n == 0) return false;
  // A default civility counts as used even when no teacher has it.
  return EstCiviliteParDefaut() || PourChaqueProfesseurDeCivilite(n, [] { return true; });
}

bool CiviliteUtilisee(Cardinal numero) {
  return UniteCivilites.SurNumero<bool>(numero, false, [] { return CiviliteUtilisee(); });
}

std::string TexteCivilite(Cardinal n) {
  return UniteCivilites.SurNumero<std::string>(n, "", [] { return TexteCiviliteCourante(); });
}
std::string TexteCiviliteCourante() {
  // Without a current record the buffer may hold leftovers or a key being prepared, so it is not
  // read.
  return UniteCivilites.Courant() ? LireChaineCourte(Civilites()->Texte, 5) : "";
}

// --- weightings -------------------------------------------------------------------------------

void CreerTablePonderations() {
  // Unique on the value, so a value designates at most one record and AllerPonderationNormale has
  // no choice to make.
  UnitePonderations.CreerTable({
      {IndexPonderations::Valeur, IndexUnique, {Cle(&TFicheValeurPonderation::Valeur)}},
      {IndexPonderations::Adresse, IndexAvecDoublons, {Cle(&TFicheValeurPonderation::Adresse)}},
  });
}

void LibererTablePonderations() { UnitePonderations.LibererTable(); }

void DeclarerTablePonderations() {
  const std::size_t rang = ChoisirDisposition(DispositionsPonderation(), VersionBaseOuverte);
  // The three layouts hold the same 4-byte record: each copies the value.
  TProceduresNetXi p = UnitePonderations.Conversions(LirePonderationStockee, EcrirePonderationStockee);
  p.AllerAAdresse = AllerPonderationNumeroReseau;
  UnitePonderations.Declarer(DispositionsPonderation(), rang, ".PON", p);
}

void InitialiserPonderation() {
  UnitePonderations.ViderTampon();
  // Zero is itself a weighting in the default list, so a cleared buffer would not mean "normal";
  // the value is written explicitly.
  if (Ponderations()) Ponderations()->Valeur = PonderationNormaleValeur;
}

void CreerPonderationsParDefaut() {
  if (!Ponderations()) return;
  TEmpilementTraitement traitement(CM_CREER_PONDERATIONS_PAR_DEFAUT);
  // Only an empty table is filled: a default weighting deleted by the user does not come back
  // while others remain, unlike the default civilities.
  if (XiNombreFiches(Ponderations()) != 0) return;
  static const Cardinal valeurs[] = {36000, 0,     9000,  12000, 18000, 24000, 27000,
                                     36000, 45000, 48000, 54000, 60000, 63000, 72000};
  for (Cardinal v : valeurs) {
    UnitePonderations.ViderTampon();
    Ponderations()->Valeur = v;
    UnitePonderations.Ajouter();  // the second 36000 is refused as a duplicate
  }
}

void SauverPointeurPonderation() { UnitePonderations.SauverPointeur(); }
void RestaurerPointeurPonderation() { UnitePonderations.RestaurerPointeur(); }
bool AllerPonderationNumeroReseau(Integer adresse) {
  return UnitePonderations.AllerAAdresse(adresse, IndexPonderations::Adresse);
}
// The field read in place: no move of the table (each course's save asks
// twice), the same answer as reading the record.
Integer NumeroReseauPonderation(Cardinal numero) {
  Integer adresse = 0;
  // The pointer into the buffer only designates the field to copy; the value goes to adresse,
  // which stays 0 for number 0 or a missing table.
  if (numero != 0 && Ponderations()) XiCopierChamp(Ponderations(), numero, &Ponderations()->Adresse, sizeof adresse, &adresse);
  return adresse;
}
Cardinal PonderationDeNumeroReseau(Integer adresse) {
  return UnitePonderations.NumeroDAdresse(adresse, IndexPonderations::Adresse);
}

bool CreerPonderation(Cardinal valeur) {
  return Creer(UnitePonderations, CM_CREER_PONDERATION, [&] { Ponderations()->Valeur = valeur; });
}

bool ModifierValeurPonderation(Cardinal valeur) {
  return ModifierCourant(UnitePonderations, CM_MODIFIER_VALEUR_PONDERATION,
                         [&] { Ponderations()->Valeur = valeur; });
}

bool EstPonderationNormale() {
  return UnitePonderations.Courant() != 0 && Ponderations()->Valeur == PonderationNormaleValeur;
}

bool AllerPonderationNormale() {
  return UnitePonderations.Chercher(IndexPonderations::Valeur,
                                    [] { Ponderations()->Valeur = PonderationNormaleValeur; });
}

// SansBouger keeps the caller's current record, which SupprimerPonderationCourante relies on while
// it looks for the replacement.
Cardinal PonderationNormale() {
  return UnitePonderations.SansBouger<Cardinal>(0,
                                                [] { return AllerPonderationNormale() ? UnitePonderations.Courant() : 0; });
}

Cardinal ValeurPonderation(Cardinal numero) {
  return UnitePonderations.SurNumero<Cardinal>(numero, 0, [] { return Ponderations()->Valeur; });
}

bool SupprimerPonderationCourante() {
  // The normal weighting is refused because it is the one that courses of a deleted weighting fall
  // back to.
  if (!Ponderations() || !ModificationPermise() || EstPonderationNormale()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PONDERATION);
  const Cardinal numero = UnitePonderations.Courant();
  if (numero == 0) return false;
  const Cardinal normale = PonderationNormale();
  // Must come before the deletion, while the number still designates this weighting; afterwards
  // courses would refer to a record that is gone.
  ReferencesPonderations.RemplacerPonderationCours(numero, normale);
  if (!XiLire(Ponderations(), numero)) return false;
  return UnitePonderations.Supprimer();
}

bool SupprimerPonderationNumero(Cardinal numero) {
  return UnitePonderations.SurNumero<bool>(numero, false, [] { return SupprimerPonderationCourante(); });
}

bool SupprimerPonderationsDuTableau(const TypeTableIndices& ponderations) {
  if (ponderations.NombreElements == 0) return true;
  if (!Ponderations() || !ModificationPermise()) return false;
  return SupprimerDuTableau(ponderations, CM_SUPPRIMER_PONDERATION, SupprimerPonderationNumero);
}

bool PonderationUtilisee() {
  const Cardinal n = UnitePonderations.Courant();
  // Only courses count here: the normal weighting is not reported as used on its own account,
  // unlike a default civility.
  return n != 0 && ReferencesPonderations.CoursUtilisantPonderation(n);
}

bool PonderationUtilisee(Cardinal numero) {
  return UnitePonderations.SurNumero<bool>(numero, false, [] { return PonderationUtilisee(); });
}
