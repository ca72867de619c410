// The memos table: record, indexes, stored layout and changes.
#include "data/courses/SupMemoCours.h"

#include <algorithm>
#include <cstring>

#include "data/courses/ServicesCours.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametresPreferences.h"
#include "netlib/Droits.h"
#include "platform/ByteOrder.h"

// Stores the free texts of courses and keeps two numbers apart: the record number, which is a
// place in the table, and the memo's own number, which is what gets stored. CreerTableMemo also
// fills the ServicesCours functions, through which courses convert between the two or create a
// memo. Loading raises the number counter to the highest value read, and CreerMemo continues from
// there. Changes act on the current record's buffer, and a refused write reads the former record
// back.
TUniteTable<TFicheMemoCours> UniteMemos("SupMemoCours", NT_MCR);

namespace {

using F = TFicheMemoCours;
F* M() { return TableMemos(); }
bool ModePermis() { return ModeTravail != ModeConsultation; }

constexpr CodeCommandeModification CodeMemosParDefaut = 0x80270000u;
constexpr CodeCommandeModification CodeCreationMemo = 0x80270001u;
constexpr CodeCommandeModification CodeModificationMemo = 0x80270002u;
constexpr CodeCommandeModification CodeSuppressionMemo = 0x80270003u;

// What the courses ask of the memos.
void RenseignerServicesCours() {
  ServicesCours.MemoDeNumero = [](Cardinal numero) {
    // Gives the record number of the memo bearing this number, or 0 when there is none; SansBouger
    // keeps the search from moving the current memo.
    return UniteMemos.SansBouger<Cardinal>(0, [numero] { return ChercherMemoParNumero(numero) ? UniteMemos.Courant() : 0; });
  };
  ServicesCours.NumeroDeMemo = [](Cardinal memo) {
    return UniteMemos.SurNumero(memo, Cardinal(0), [] { return M()->Numero; });
  };
  ServicesCours.CreerMemoCours = [](const std::string& texte) {
    // Answers the new record number, not the memo's own number, and 0 when creation is refused.
    // The memo that was current stays so.
    return UniteMemos.SansBouger<Cardinal>(0, [&texte] { return CreerMemo(texte) ? UniteMemos.Courant() : 0; });
  };
}

}  // namespace

// Returns a reference into the base's preferences, so raising or incrementing it changes the
// base's counter directly.
Cardinal& CompteurNumerosMemos() { return BlocPreferencesBase.Compteurs[CompteurMemosCours]; }

// Stored layout: the number in little-endian at offset 4, then the text at offset 8 with its
// length byte and up to 255 characters, which makes 8 + 256 = 264 bytes. The address comes from
// the caller, not from these bytes.
bool LireMemoStocke(const Byte* s, F& f, Integer adresse) {
  f = F{};
  f.Adresse = adresse;
  f.Numero = GetLE32(s + 4);
  CopierChaineCourte(f.Texte, 255, s + 8, 255);
  // Keeps new numbers above those loaded: reading memo 12 with the counter at 9 raises it to 12,
  // and the next memo gets 13. A lower number leaves the counter alone.
  CompteurNumerosMemos() = std::max(CompteurNumerosMemos(), f.Numero);
  return true;
}

// Must mirror LireMemoStocke. Bytes 0 to 3 stay zero, and clearing the block first leaves no old
// bytes after a short text.
void EcrireMemoStocke(const F& f, Byte* s) {
  std::memset(s, 0, TailleStockeeMemo);
  PutLE32(s + 4, f.Numero);
  CopierChaineCourte(s + 8, 255, f.Texte, 255);
}

void CreerTableMemo() {
  // Only the number is unique; two memos may hold the same text, so a text can't identify one.
  UniteMemos.CreerTable({
      {IndexMemos::Numero, IndexUnique, {Cle(&F::Numero)}},
      {IndexMemos::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {IndexMemos::Texte, IndexAvecDoublons, {Cle(&F::Texte)}},
  });
  RenseignerServicesCours();
}

void LibererTableMemo() { UniteMemos.LibererTable(); }

void DeclarerTableMemo() {
  TProceduresNetXi p = UniteMemos.Conversions(LireMemoStocke, EcrireMemoStocke);
  p.AllerAAdresse = ChercherMemoParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerMemosParDefaut); };
  UniteMemos.Declarer(TailleStockeeMemo, ".MCR", p);
}

void CreerMemosParDefaut() { TEmpilementTraitement traitement(CodeMemosParDefaut); }
void EmpilerMemoCourant() { UniteMemos.SauverPointeur(); }
void DepilerMemoCourant() { UniteMemos.RestaurerPointeur(); }
void InitialiserMemo() { UniteMemos.ViderTampon(); }

// The key is written into the record buffer, so the current memo's contents are overwritten by the
// search. Callers that need to keep it wrap the call in SansBouger.
bool ChercherMemoParNumero(Cardinal numero) {
  return UniteMemos.Chercher(IndexMemos::Numero, [numero] { M()->Numero = numero; });
}

bool ChercherMemoParIdentifiant(Integer adresse) { return UniteMemos.AllerAAdresse(adresse, IndexMemos::Adresse); }

bool CreerMemo(const std::string& texte) {
  if (!M() || !ModePermis()) return false;
  TEmpilementTraitement traitement(CodeCreationMemo);
  const Cardinal avant = UniteMemos.Courant();
  InitialiserMemo();
  // Reserved only in the buffer; the counter advances after Ajouter succeeds, so a refused memo
  // uses up no number.
  M()->Numero = CompteurNumerosMemos() + 1;
  EcrireChaineCourte(M()->Texte, 255, texte);
  if (!UniteMemos.Ajouter()) {
    // The buffer now holds the refused memo, so the previous record is read over it.
    XiLire(M(), avant);
    return false;
  }
  ++CompteurNumerosMemos();
  return true;
}

bool ModifierMemo(const std::string& texte) {
  if (!M() || !ModePermis() || UniteMemos.Courant() == 0) return false;
  TEmpilementTraitement traitement(CodeModificationMemo);
  const Cardinal courant = UniteMemos.Courant();
  EcrireChaineCourte(M()->Texte, 255, texte);
  if (UniteMemos.Modifier()) return true;
  XiLire(M(), courant);
  return false;
}

bool SupprimerMemoCourant() {
  if (!M() || !ModePermis() || UniteMemos.Courant() == 0) return false;
  TEmpilementTraitement traitement(CodeSuppressionMemo);
  return UniteMemos.Supprimer();
}

void SupprimerMemo(Cardinal memo) {
  if (!M() || memo == 0) return;
  // SupprimerMemoCourant acts on the current memo, hence the move to `memo`, with the guard
  // holding the caller's position.
  TGardePosition garde(UniteMemos);
  if (XiLire(M(), memo)) SupprimerMemoCourant();
}

std::string TexteMemo(Cardinal memo) {
  return UniteMemos.SurNumero<std::string>(memo, "", [] { return LireChaineCourte(M()->Texte, 255); });
}
