// The memos (".MCR"): the free texts of courses. A stored course refers to
// its memo by the memo's own number, which a counter gives and which is
// never given again. A table unit of the common shape
// (data/resources/UniteTable.h). Changes are refused in consultation mode.
#pragma once

#include <string>

#include "data/resources/UniteTable.h"
#include "platform/Types.h"

// --- memos (".MCR") ------------------------------------------------------------------------

struct TFicheMemoCours {
  Integer Adresse;   // index 2
  Cardinal Numero;   // index 1, unique
  Byte Texte[256];   // 255; index 3
};
struct IndexMemos {
  enum : Integer { Numero = 1, Adresse = 2, Texte = 3 };
};
extern TUniteTable<TFicheMemoCours> UniteMemos;
inline TFicheMemoCours* TableMemos() { return UniteMemos.Fiche(); }
constexpr Integer TailleStockeeMemo = 264;
// The memo counter (counter 24 of the base's record counters).
Cardinal& CompteurNumerosMemos();

bool LireMemoStocke(const Byte* stocke, TFicheMemoCours& fiche, Integer adresse);
void EcrireMemoStocke(const TFicheMemoCours& fiche, Byte* stocke);
void CreerTableMemo();
void LibererTableMemo();
void DeclarerTableMemo();
void CreerMemosParDefaut();
void EmpilerMemoCourant();
void DepilerMemoCourant();
void InitialiserMemo();
bool ChercherMemoParNumero(Cardinal numero);
bool ChercherMemoParIdentifiant(Integer adresse);
// A new memo holding the text, current when added.
bool CreerMemo(const std::string& texte);
bool ModifierMemo(const std::string& texte);
bool SupprimerMemoCourant();
void SupprimerMemo(Cardinal memo);
std::string TexteMemo(Cardinal memo);
