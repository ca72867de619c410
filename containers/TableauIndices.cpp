/*
 * Keeps two sizes apart: the block announced to callers, which moves by steps, and the vector's
 * memory, which Agrandir at least doubles when it is short. Additions call Agrandir before they
 * touch the vector; removals by value or position end in Retrecir. The sorted operations rest on
 * Chercher or on a parallel walk of two ascending tables, and none of them checks the order.
 * FNombreElements must follow the vector's length after each change, because the search counts
 * with the first and the walks with the second.
 */
#include "containers/TableauIndices.h"

#include <algorithm>
#include <unordered_set>

#include "framework/CustomSerializable.h"
#include "framework/Formatter.h"
#include "platform/ByteOrder.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(STableauIndicesEndommage, "Erreur de lecture du flux : table d'indices endommagée (%s)");

Q_INSCRIRE_CLASSES(TTableauIndices)

namespace {

[[noreturn]] void TableEndommagee(const std::string& detail) {
  throw EReadError(Format(LoadResString(STableauIndicesEndommage), {detail}));
}

}  // namespace

// Assigner leaves the step alone, so the copy grows by 16 even when the source grows by 512.
// Without a source the new table has no block.
TTableauIndices* TTableauIndices::CreateCopie(const TTableauIndices* source) {
  auto* copie = new TTableauIndices(16);
  if (source) copie->Assigner(*source);
  return copie;
}

bool TTableauIndices::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISerializable>(this, iid, obj) || TCustomTracable::GetInterface(iid, obj);
}

// ---------------------------------------------------------------------------
// The block

void TTableauIndices::Vider() {
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Cardinal>().swap(FElements);
  FNombreMaxElements = 0;
  FNombreElements = 0;
}

void TTableauIndices::Agrandir(Integer besoin) {
  if (besoin <= FNombreMaxElements) return;
  Int64 pas = Pas();
  // Rounds the missing entries up to whole steps: with a block of 16, a step of 16 and a need of
  // 17, (17 - 16 + 15) / 16 = 1 step, so the block becomes 32. The 64-bit arithmetic keeps the sum
  // from overflowing before the cap at the largest Integer.
  Int64 pasManquants = (Int64(besoin) - FNombreMaxElements + pas - 1) / pas;
  FNombreMaxElements = Integer(std::min<Int64>(FNombreMaxElements + pasManquants * pas, 0x7FFFFFFF));
  if (std::size_t(FNombreMaxElements) > FElements.capacity())
    FElements.reserve(std::max(std::size_t(FNombreMaxElements), FElements.capacity() * 2));
}

void TTableauIndices::Retrecir() {
  // The test is an equality, so one removal takes off at most one step: with a step of 16 and a
  // block of 32, the removal that leaves 16 values brings the block to 16. The vector's memory
  // stays until the block reaches 0.
  if (FTaillePage < 1 || FNombreElements != FNombreMaxElements - FTaillePage) return;
  FNombreMaxElements -= FTaillePage;
  if (FNombreMaxElements == 0) std::vector<Cardinal>().swap(FElements);
}

// ---------------------------------------------------------------------------
// Searching and adding

bool TTableauIndices::Chercher(Cardinal valeur, Integer& position) const {
  if (FNombreElements <= 0) {
    position = 1;
    return false;
  }
  // Positions 1-based: low and high enclose the place of the value.
  Integer bas = 0, haut = FNombreElements + 1;
  // Both bounds start outside the values, so `milieu` stays within 1..FNombreElements. An equal
  // value moves both bounds onto it and ends the loop; among repeats this may be any of them. In
  // {10, 20, 30}, 25 meets 20 (bas = 2), then 30 (haut = 3): position 3, not found.
  while (haut > bas + 1) {
    Integer milieu = bas + (haut - bas) / 2;
    Cardinal v = FElements[std::size_t(milieu - 1)];
    if (valeur <= v) haut = milieu;
    if (v <= valeur) bas = milieu;
  }
  position = haut;
  return position <= FNombreElements && FElements[std::size_t(position - 1)] == valeur;
}

bool TTableauIndices::AjouterTrie(Cardinal valeur) {
  Integer position;
  if (Chercher(valeur, position)) return false;
  // The block grows by the program's count before the vector does, so the insertion finds its
  // memory already reserved.
  Agrandir(FNombreElements + 1);
  FElements.insert(FElements.begin() + (position - 1), valeur);
  ++FNombreElements;
  return true;
}

bool TTableauIndices::Ajouter(Cardinal valeur) {
  Agrandir(FNombreElements + 1);
  FElements.push_back(valeur);
  ++FNombreElements;
  return true;
}

bool TTableauIndices::Inserer(Cardinal valeur, Integer position) {
  if (position < 1) return false;
  // At least one step when full, and as many as the position needs.
  if (position > FNombreMaxElements || FNombreElements == FNombreMaxElements)
    Agrandir(std::max(position, FNombreElements + 1));
  if (position > FNombreElements) {
    // On a table of 2 values, position 5 gives 5 values: positions 3 and 4 hold 0 and the new
    // value comes last. Those zeros count as values and can break the order of a sorted table.
    FElements.resize(std::size_t(position), 0);  // the entries in between hold 0
    FNombreElements = position;
    FElements[std::size_t(position - 1)] = valeur;
  } else {
    FElements.insert(FElements.begin() + (position - 1), valeur);
    ++FNombreElements;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Removing

void TTableauIndices::SupprimerALaPosition(Integer position) {
  if (position < 1 || position > FNombreElements) return;
  FElements.erase(FElements.begin() + (position - 1));
  --FNombreElements;
  // Retrecir compares the count already lowered, so it must come after the decrement.
  Retrecir();
}

bool TTableauIndices::SupprimerTrie(Cardinal valeur) {
  Integer position;
  if (!Chercher(valeur, position)) return false;
  SupprimerALaPosition(position);
  return true;
}

void TTableauIndices::SupprimerDoublons() {
  // The first occurrences, in order, as a table of step 16 would hold them;
  // this table then takes that table's block size (a copy into an emptied
  // table), its own step unchanged.
  std::unordered_set<Cardinal> vus;
  std::vector<Cardinal> uniques;
  uniques.reserve(FElements.size());
  // The set only answers whether a value was met before; the vector keeps the order. {7, 3, 7, 3}
  // gives {7, 3} and a block of 16.
  for (Cardinal v : FElements)
    if (vus.insert(v).second) uniques.push_back(v);
  Integer n = Integer(uniques.size());
  FNombreElements = n;
  FNombreMaxElements = (n + 15) / 16 * 16;
  if (FNombreMaxElements == 0) {
    std::vector<Cardinal>().swap(FElements);
    return;
  }
  uniques.reserve(std::size_t(FNombreMaxElements));
  FElements = std::move(uniques);
}

// ---------------------------------------------------------------------------
// Whole tables

void TTableauIndices::Assigner(const TTableauIndices& source) {
  // Without this test, a table assigned to itself would be emptied before being copied.
  if (&source == this) return;
  Vider();
  FNombreMaxElements = source.FNombreMaxElements;
  FNombreElements = source.FNombreElements;
  if (FNombreMaxElements == 0) return;
  FElements.reserve(std::size_t(FNombreMaxElements));
  FElements = source.FElements;
}

void TTableauIndices::FusionnerTrie(const TTableauIndices& source) {
  if (FNombreMaxElements == 0) {
    Assigner(source);
    return;
  }
  const std::vector<Cardinal> src = source.FElements;  // a copy: the source may be this table
  // Makes room for both tables in full, so values they share still count in the block: merging 10
  // values into the same 10 with a step of 16 leaves a block of 32 for 10 values.
  Agrandir(FNombreElements + Integer(src.size()));
  // One walk: each source value goes in front of the first of this table's
  // values that is not below it, unless that value equals it; once this
  // table's values are all passed, the rest of the source follows them.
  std::vector<Cardinal> fusion;
  fusion.reserve(FElements.capacity());
  std::size_t i = 0, n = FElements.size();
  for (std::size_t j = 0; j < src.size(); ++j) {
    while (i < n && src[j] > FElements[i]) fusion.push_back(FElements[i++]);
    if (i >= n) {
      fusion.insert(fusion.end(), src.begin() + std::ptrdiff_t(j), src.end());
      break;
    }
    // `i` does not advance on an equal value, so a repeat of it in the source is dropped too,
    // while a repeat of a value this table lacks is kept. {1, 3, 5} with {3, 4}: 1 passes, 3 is
    // skipped, 3 passes, 4 goes in front of 5, giving {1, 3, 4, 5}.
    if (src[j] != FElements[i]) fusion.push_back(src[j]);
  }
  // Adds what remains of this table once the source is used up; after the break above, nothing
  // remains.
  fusion.insert(fusion.end(), FElements.begin() + std::ptrdiff_t(i), FElements.end());
  FElements = std::move(fusion);
  FNombreElements = Integer(FElements.size());
}

void TTableauIndices::Concatener(const TTableauIndices& source) {
  if (FNombreMaxElements == 0) {
    Assigner(source);
    return;
  }
  if (source.FNombreElements <= 0) return;
  // The copy lets a table be appended to itself: a vector cannot insert a range of its own
  // elements.
  const std::vector<Cardinal> src = source.FElements;
  Agrandir(FNombreElements + Integer(src.size()));
  FElements.insert(FElements.end(), src.begin(), src.end());
  FNombreElements = Integer(FElements.size());
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& autre) const {
  auto* resultat = new TTableauIndices(autre.FTaillePage);
  std::size_t i = 0, j = 0;
  while (i < FElements.size() && j < autre.FElements.size()) {
    Cardinal a = FElements[i], b = autre.FElements[j];
    if (a == b) {
      // Common values come in ascending order, so each goes at the end; AjouterTrie drops one that
      // repeats in both tables.
      resultat->AjouterTrie(a);
      ++i;
      ++j;
    } else if (b > a) {
      ++i;
    } else {
      ++j;
    }
  }
  return resultat;
}

// ---------------------------------------------------------------------------
// Saving and loading

void TTableauIndices::Sauver(IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireInteger(FNombreElements);
  std::vector<Byte> bloc(std::size_t(FNombreElements) * 4);
  // Value k starts at byte 4 * k, whatever the machine's byte order: 258 is written 02 01 00 00.
  for (std::size_t k = 0; k < FElements.size(); ++k) PutLE<Cardinal>(bloc.data() + 4 * k, FElements[k]);
  formateur->EcrireBloc(bloc.data(), Integer(bloc.size()));
}

void TTableauIndices::Charger(IFormatter* formateur, TFormatSerialisationClass) {
  // Emptying first means that an error raised further down leaves no old values behind.
  Vider();
  if (FTaillePage <= 0) FTaillePage = 16;
  SetTraceActive(true);
  Integer nombre = 0;
  const Integer lus = formateur->LireInteger(nombre);
  // A stream already at its end holds an empty array.
  if (lus == 0 && formateur->Position() >= formateur->Taille()) return;
  if (lus < 4) TableEndommagee("nombre d'éléments tronqué");
  // The announced count is checked against the bytes left before it sizes any buffer; the 64-bit
  // product cannot overflow.
  Int64 restants = formateur->Taille() - formateur->Position();
  // 4 bytes a value, and a block the formatter can size (below 2 GiB).
  if (nombre < 0 || Int64(nombre) * 4 > restants || nombre > 0x1FFFFFFF)
    TableEndommagee(Format("%d valeurs annoncées, %d octets restants", {nombre, restants}));
  std::vector<Byte> bloc(std::size_t(nombre) * 4);
  const Integer octets = formateur->LireBloc(bloc.data(), Integer(bloc.size()));
  if (octets != Integer(bloc.size()) || formateur->LectureIncomplete())
    TableEndommagee(Format("bloc de %d octets attendu, %d lus", {Integer(bloc.size()), octets}));
  // Reached only with the whole block read. Three values with a step of 16 give (3 + 15) / 16 * 16
  // = 16 entries; a count of 0 gives no block.
  Int64 pas = FTaillePage;
  FNombreMaxElements = Integer(std::min<Int64>((nombre + pas - 1) / pas * pas, 0x7FFFFFFF));
  FElements.reserve(std::size_t(FNombreMaxElements));
  for (Integer k = 0; k < nombre; ++k) FElements.push_back(GetLE<Cardinal>(bloc.data() + 4 * std::size_t(k)));
  FNombreElements = nombre;
}

// ---------------------------------------------------------------------------
// Tracing

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->TracerValeur("TaillePage", IntToStr(FTaillePage));
  texte += traceur->TracerValeur("NombreMaxElements", IntToStr(FNombreMaxElements));
  texte += traceur->TracerValeur("NombreElements", IntToStr(FNombreElements));
  return texte;
}

std::string TTableauIndices::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte;
  if (detaille) {
    for (Cardinal v : FElements) {
      texte += traceur->OuvrirSection("Element", "CARDINAL");
      {
        // The inner braces end `niveau` before the section is closed, so its effect covers the
        // value alone.
        TNiveauTraceSupplementaire niveau(traceur);
        texte += traceur->TracerValeur("Valeur", IntToStr(v));
      }
      texte += traceur->FermerSection("Element");
    }
    return texte;
  }
  texte = "Elements = [";
  for (std::size_t k = 0; k < FElements.size(); ++k) {
    if (k > 0) texte += ", ";
    texte += IntToStr(FElements[k]);
  }
  texte += "]";
  // Written as one line; the answer is the text itself, without the line's
  // numbering, time or indentation.
  traceur->TracerLigne(texte);
  return texte;
}
