#include "application/DrapeauxSelection.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "data/courses/CoursDispositions.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "database/RecordStoreLectures.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"

namespace {

constexpr Cardinal TailleEntree = 8;

// One table of the block: its unit, the stored size of its records, and
// where a record keeps its address and its flag.
template <class TFiche>
struct TTableDrapeaux {
  TUniteTable<TFiche>& Unite;
  Cardinal TailleStockee;
  Byte TFiche::*Drapeau;
};

Cardinal TailleRelations() { return Cardinal(DispositionsRelationRessource().back().Taille); }

// Calls `f` with each table, in the block's order.
template <class F>
void PourChaqueTable(F f) {
  f(TTableDrapeaux<TFicheMatiere>{UniteMatieres, Cardinal(TailleStockeeMatiere), &TFicheMatiere::Extraite});
  f(TTableDrapeaux<TFicheRelationRessource>{UniteRelationsRessources, TailleRelations(),
                                            &TFicheRelationRessource::Extraction});
  f(TTableDrapeaux<TypeCours>{UniteCours, Cardinal(TailleStockeeCours), &TypeCours::Extrait});
}

template <class TFiche>
void EcrireTable(TStream& flux, const TTableDrapeaux<TFiche>& t) {
  std::vector<Byte> entrees;
  if (t.Unite.Existe()) {
    // The records in number order (as a walk of index 0 meets them), their
    // two fields read in place rather than each record read into the
    // buffer: the same entries, without moving the table.
    TFiche* tampon = t.Unite.Fiche();
    entrees.reserve(std::size_t(XiNombreFiches(tampon)) * TailleEntree);
    XiPourChaqueLigne(tampon, [&](Cardinal, const Byte* ligne) {
      const auto a = XiChampDeLigne(ligne, tampon, tampon->Adresse);
      if (a > 0) {
        Byte e[TailleEntree];
        PutLE32(e, Cardinal(a));
        PutLE32(e + 4, XiChampDeLigne(ligne, tampon, tampon->*t.Drapeau) ? 1 : 0);
        entrees.insert(entrees.end(), e, e + TailleEntree);
      }
    });
  }
  Byte tete[12];
  PutLE32(tete, Cardinal(entrees.size() / TailleEntree));
  PutLE32(tete + 4, t.TailleStockee);
  PutLE32(tete + 8, TailleEntree);
  flux.WriteBuffer(tete, 12);
  if (!entrees.empty()) flux.WriteBuffer(entrees.data(), Integer(entrees.size()));
}

using TEntrees = std::vector<std::pair<Integer, bool>>;

// The entries of one table; false when the block's end cannot be found
// (the stream then goes to its end). `refusee` is set when the table's
// record size is not the expected one.
bool LireTable(TStream& flux, Cardinal tailleAttendue, TEntrees& entrees, bool& refusee) {
  Byte tete[12];
  if (flux.Read(tete, 12) != 12) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  const Int64 nombre = GetLE32(tete);
  const Cardinal taille = GetLE32(tete + 4);
  if (GetLE32(tete + 8) != TailleEntree || nombre * Int64(TailleEntree) > flux.Remaining()) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  if (nombre > 0 && taille != tailleAttendue) refusee = true;
  std::vector<Byte> octets(std::size_t(nombre) * TailleEntree);
  if (!octets.empty() && flux.Read(octets.data(), Integer(octets.size())) != Integer(octets.size())) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  entrees.reserve(std::size_t(nombre));
  for (std::size_t i = 0; i < octets.size(); i += TailleEntree)
    entrees.emplace_back(Integer(GetLE32(&octets[i])), GetLE32(&octets[i + 4]) != 0);
  return true;
}

// Each entry's flag on the record with its address, written without a
// change signal (the base is not changed by the user's settings).
template <class TFiche>
void AppliquerTable(const TTableDrapeaux<TFiche>& t, const TEntrees& entrees) {
  if (!t.Unite.Existe() || entrees.empty()) return;
  std::unordered_map<Integer, Cardinal> numeros;
  t.Unite.PourChaque([&] {
    if (t.Unite.Fiche()->Adresse > 0) numeros[t.Unite.Fiche()->Adresse] = t.Unite.Courant();
    return false;
  });
  TGardePosition garde(t.Unite);
  for (const auto& [adresse, extrait] : entrees) {
    const auto n = numeros.find(adresse);
    if (n == numeros.end() || !XiLire(t.Unite.Handle(), n->second)) continue;
    TFiche& f = *t.Unite.Fiche();
    if (bool(f.*t.Drapeau) == extrait) continue;
    f.*t.Drapeau = extrait ? 1 : 0;
    XiModifier(t.Unite.Handle());
  }
}

}  // namespace

void EcrireDrapeauxSelectionFiches(TStream& flux) {
  PourChaqueTable([&flux](const auto& t) { EcrireTable(flux, t); });
}

bool LireDrapeauxSelectionFiches(TStream& flux) {
  std::vector<TEntrees> tables;
  bool lisible = true;
  bool refusee = false;
  PourChaqueTable([&](const auto& t) {
    tables.emplace_back();
    if (lisible) lisible = LireTable(flux, t.TailleStockee, tables.back(), refusee);
  });
  if (!lisible || refusee) return false;
  std::size_t i = 0;
  PourChaqueTable([&](const auto& t) { AppliquerTable(t, tables[i++]); });
  return true;
}
