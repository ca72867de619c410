/*
 * Stores an on/off flag for profiles and users of the users base, each identified by a kind and a
 * number. CompleterGroupesReduction adds the records that are missing, with the flag off.
 * ChercherGroupeReduction makes current the record of the current profile or user, and
 * ModifierGroupeReductionActif changes whichever record is current, so the search has to come
 * first. Changes are refused in consultation mode.
 */
#include "data/resources/SupGroupesReduction.h"

#include <cstring>

#include "database/RecordStore.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetDonnee.h"
#include "netlib/NetFichier.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheGroupeReduction> UniteGroupesReduction("SupGroupesReduction", NT_RGR);

namespace {

// User groups of this kind receive no record in CompleterGroupesReduction.
constexpr Byte GenreProfilConsultation = 3;

TFicheGroupeReduction* G() { return TableGroupesReduction(); }

bool EnConsultation() { return ModeTravail == ModeConsultation; }

bool AllerGroupe(Byte genre, Cardinal numero) {
  return UniteGroupesReduction.Chercher(IndexGroupesReduction::GenreNumero, [&] {
    G()->Genre = genre;
    G()->Numero = numero;
  });
}

// Keeps a users-base table's current record over a scope.
class TGardeUtilisateurs {
 public:
  // A null table is accepted, and then neither the constructor nor the destructor does anything.
  explicit TGardeUtilisateurs(void* table) : table_(table) {
    if (table_) XiEmpilerPosition(table_);
  }
  ~TGardeUtilisateurs() {
    if (table_) XiDepilerPosition(table_);
  }
  // Not copyable: two guards for one saved position would restore it twice.
  TGardeUtilisateurs(const TGardeUtilisateurs&) = delete;
  TGardeUtilisateurs& operator=(const TGardeUtilisateurs&) = delete;

 private:
  void* table_;
};

}  // namespace

// --- stored layout ---------------------------------------------------------------------------

bool LireGroupeReductionStocke(const Byte* s, TFicheGroupeReduction& f, Integer numero) {
  // Stored layout: byte 0 is the kind, bytes 1 to 4 the number in little-endian order, byte 5 the
  // flag. The number is not aligned, so it is read through GetLE32.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Genre = s[0];
  f.Numero = GetLE32(s + 1);
  f.Actif = s[5];
  return true;
}

void EcrireGroupeReductionStocke(const TFicheGroupeReduction& f, Byte* s) {
  std::memset(s, 0, TailleStockeeGroupeReduction);
  s[0] = f.Genre;
  PutLE32(s + 1, f.Numero);
  s[5] = f.Actif;
}

// --- table routines ------------------------------------------------------------------------------

void CreerTableGroupesReduction() {
  using F = TFicheGroupeReduction;
  using I = IndexGroupesReduction;
  UniteGroupesReduction.CreerTable({
      {I::GenreNumero, IndexUnique, {Cle(&F::Genre), Cle(&F::Numero)}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

void LibererTableGroupesReduction() { UniteGroupesReduction.LibererTable(); }

void DeclarerTableGroupesReduction() {
  TProceduresNetXi p = UniteGroupesReduction.Conversions(LireGroupeReductionStocke, EcrireGroupeReductionStocke);
  p.AllerAAdresse = [](Integer adresse) {
    return UniteGroupesReduction.AllerAAdresse(adresse, IndexGroupesReduction::Adresse);
  };
  const Integer numero = UniteGroupesReduction.Declarer(TailleStockeeGroupeReduction, ".RGR", p);
  // A negative number means there is no declared table to look up below.
  if (numero < 0) return;
  // Marks the table's file as optional.
  if (TCustomNetTable* table = NetBaseNumero(NumeroNetBaseCourante)->Table(numero))
    if (TNetFichier* fichier = table->Fichier()) fichier->SetFacultatif(true);
}

// --- the groups ---------------------------------------------------------------------------------

bool ChercherGroupeReduction(Byte genre) {
  if (!G()) return false;
  Cardinal numero = 0;
  // The number comes from the record current in the users base. It stays 0 for another kind or an
  // absent table, and then nothing is searched.
  if (genre == GenreReductionProfil && GroupesUtilisateurs) numero = GroupesUtilisateurs->Numero;
  if (genre == GenreReductionUtilisateur && Utilisateurs) numero = Utilisateurs->Numero;
  if (numero == 0) return false;
  return AllerGroupe(genre, numero);
}

bool ModifierGroupeReductionActif(bool actif) {
  if (!G() || EnConsultation() || UniteGroupesReduction.Courant() == 0) return false;
  G()->Actif = actif ? 1 : 0;
  return UniteGroupesReduction.Modifier();
}

bool CreerGroupeReduction(Byte genre, Cardinal numero) {
  if (!G() || EnConsultation() || numero == 0) return false;
  // Keeps the caller's current record, whether the creation succeeds or not.
  TGardePosition garde(UniteGroupesReduction);
  // An existing record is left alone, so its flag is not reset.
  if (AllerGroupe(genre, numero)) return false;
  // The cleared buffer gives the new record a flag of 0.
  UniteGroupesReduction.ViderTampon();
  G()->Genre = genre;
  G()->Numero = numero;
  return UniteGroupesReduction.Ajouter();
}

std::vector<TGroupeReductionStocke> GroupesReductionStockes() {
  std::vector<TGroupeReductionStocke> groupes;
  if (!G()) return groupes;
  // Follows the index, so the copies come out sorted by kind, then by number.
  UniteGroupesReduction.PourChaque(
      [&] {
        groupes.push_back({G()->Genre, G()->Numero, G()->Actif != 0});
        return false;
      },
      IndexGroupesReduction::GenreNumero);
  return groupes;
}

void CompleterGroupesReduction() {
  if (!G() || EnConsultation() || !GroupesUtilisateurs || !Utilisateurs) return;
  // The numbers are collected first, so both walks are over before records are added.
  std::vector<Cardinal> profils, utilisateurs;
  {
    // Restores the current group after the walk; ChercherGroupeReduction depends on that position.
    TGardeUtilisateurs gg(GroupesUtilisateurs);
    for (bool lu = XiPremier(GroupesUtilisateurs, IndexGroupeNumero); lu;
         lu = XiSuivant(GroupesUtilisateurs, IndexGroupeNumero))
      if (GroupesUtilisateurs->Genre != GenreProfilConsultation) profils.push_back(GroupesUtilisateurs->Numero);
  }
  {
    TGardeUtilisateurs gu(Utilisateurs);
    for (bool lu = XiPremier(Utilisateurs, IndexUtilisateurNumero); lu;
         lu = XiSuivant(Utilisateurs, IndexUtilisateurNumero))
      utilisateurs.push_back(Utilisateurs->Numero);
  }
  // Pairs already present are refused by the creation, so repeating the call adds just the missing
  // ones and keeps the flags already set.
  for (Cardinal p : profils) CreerGroupeReduction(GenreReductionProfil, p);
  for (Cardinal u : utilisateurs) CreerGroupeReduction(GenreReductionUtilisateur, u);
}
