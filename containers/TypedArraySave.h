// Saving, loading and tracing of the typed arrays: the common header and the
// plain (and fixed) array's body. Included by containers/TypedArrayPlain.h;
// the paged array's body is in containers/TypedArrayPaged.h.
//
// Saved layout, little-endian, every value through the formatter:
//
//   header (every variant, 20 bytes)
//     Booleen  LibererElements
//     Integer  NombreTotalElements   allocated slots
//     Booleen  AvecDoublons
//     Booleen  ToujoursTrie
//     Integer  ElementsParPage
//     Booleen  Dynamique
//     Integer  ContexteComparaison   as a 32-bit value
//     Integer  NombreMaxElements
//   body of a plain or fixed array
//     Integer  NombreElements        used slots
//     Booleen  one per allocated slot, slot 0 first: 1 when used
//     for each used slot in ascending index order: Integer index, then the
//     element through the element functions' Ecrire
//   body of a paged array
//     Integer  number of pages
//     each page through EcrireObjet (class name, mode name or "NIL", then
//     the page's own header and body)
//
// TriInverse and ParametreComparaison are not saved: a loaded array keeps its
// own. The comparison context goes out as 32 bits and comes back as a number;
// an array whose context is an address must set it again after loading.
//
// An empty TArrayOfInteger(16, false, false, false) is 24 bytes:
//   00  00 00 00 00  01  00  10 00 00 00  00  00 00 00 00  FF FF FF 7F  00 00 00 00
//
// Loading checks what the stream announces before making anything for it: a
// size the remaining bytes cannot hold, a used count that disagrees with the
// flags, an index outside the storage or not flagged, a missing page or a
// truncated value raise EReadError naming what was wrong (the array is then
// partly loaded, as after any failed read).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "containers/TypedArrayPlain.h"
#include "framework/CompagnonTrace.h"
#include "framework/Formatter.h"
#include "framework/TraceTracable.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(STableauEndommage, "Erreur de lecture du flux : tableau endommagé (%s)");

namespace quillon_containers {

template <class>
inline constexpr bool kToujoursFaux = false;

// The element functions' stored form and trace, in either accepted signature.
template <class M>
void EcrireElement(const typename M::Element& e, IFormatter* f, TFormatSerialisationClass mode) {
  if constexpr (requires { M::Ecrire(e, f, mode); })
    M::Ecrire(e, f, mode);
  else if constexpr (requires(IFormatter& r, TClass c) { M::Ecrire(e, r, c); })
    M::Ecrire(e, *f, static_cast<TClass>(mode));
  else
    static_assert(kToujoursFaux<M>,
                  "element functions need Ecrire(element, IFormatter*, TFormatSerialisationClass)");
}

template <class M>
typename M::Element LireElement(IFormatter* f, TFormatSerialisationClass mode) {
  if constexpr (requires { M::Lire(f, mode); })
    return M::Lire(f, mode);
  else if constexpr (requires(IFormatter& r, TClass c) { M::Lire(r, c); })
    return M::Lire(*f, static_cast<TClass>(mode));
  else
    static_assert(kToujoursFaux<M>, "element functions need Lire(IFormatter*, TFormatSerialisationClass)");
}

template <class M>
void TracerElement(const typename M::Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur) {
  if constexpr (requires { M::Tracer(e, detaille, texte, traceur); })
    M::Tracer(e, detaille, texte, traceur);
  else
    static_assert(kToujoursFaux<M>,
                  "element functions need Tracer(element, bool, std::string&, TCustomTraceur*)");
}

inline std::string TexteBooleen(bool valeur) { return valeur ? "True" : "False"; }

// The block of one element's trace: the section "Element" opened with the
// type word, `contenu(traceur)` one level deeper, the section closed. A nil
// tracer is the default one.
template <class F>
std::string TracerBlocElement(TCustomTraceur* traceur, const std::string& type, F&& contenu) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->OuvrirSection("Element", type);
  {
    TNiveauTraceSupplementaire niveau(traceur);
    texte += contenu(traceur);
  }
  texte += traceur->FermerSection("Element");
  return texte;
}

// The usual element trace: one line "Valeur" = `valeur` inside the block.
inline std::string TracerValeurElement(TCustomTraceur* traceur, const std::string& type,
                                       const std::string& valeur) {
  return TracerBlocElement(traceur, type,
                           [&](TCustomTraceur* t) { return t->TracerValeur("Valeur", valeur); });
}

[[noreturn]] inline void TableauEndommage(const std::string& detail) {
  throw EReadError(Format(LoadResString(STableauEndommage), {detail}));
}

inline Int64 OctetsRestants(IFormatter* f) { return f->Taille() - f->Position(); }

// Reads that stop the load when the stream ends before the value.
inline Integer LireEntierTableau(IFormatter* f, const char* quoi) {
  Integer v = 0;
  if (f->LireInteger(v) < 4) TableauEndommage(Format("%s tronqué", {quoi}));
  return v;
}

inline bool LireBooleenTableau(IFormatter* f, const char* quoi) {
  bool v = false;
  if (f->LireBooleen(v) < 1) TableauEndommage(Format("%s tronqué", {quoi}));
  return v;
}

// Stops the load when `nombre` items of at least `octets` bytes each cannot
// fit in what is left of the stream.
inline void VerifierPlace(IFormatter* f, Int64 nombre, Int64 octets, const char* quoi) {
  Int64 restants = OctetsRestants(f);
  if (nombre < 0 || nombre * octets > restants)
    TableauEndommage(Format("%d %s annoncés, %d octets restants", {nombre, quoi, restants}));
}

}  // namespace quillon_containers

// ---------------------------------------------------------------------------
// Header (every variant)

template <class M>
void TCustomTypedArray<M>::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  formateur->EcrireBooleen(FLibererElements);
  formateur->EcrireInteger(GetNombreTotalElements());
  formateur->EcrireBooleen(FAvecDoublons);
  formateur->EcrireBooleen(FToujoursTrie);
  formateur->EcrireInteger(FElementsParPage);
  formateur->EcrireBooleen(FDynamique);
  formateur->EcrireInteger(Integer(std::uint32_t(std::uintptr_t(FContexteComparaison))));
  formateur->EcrireInteger(FNombreMaxElements);
}

template <class M>
void TCustomTypedArray<M>::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  using namespace quillon_containers;
  // A header refused by the checks leaves the array as it was: its page size
  // must not become a damaged stream's (the next growth would allocate it).
  const auto avant = std::tuple(FLibererElements, FAvecDoublons, FToujoursTrie, FElementsParPage, FDynamique,
                                FContexteComparaison, FNombreMaxElements);
  Integer total = 0;
  try {
    FLibererElements = LireBooleenTableau(formateur, "LibererElements");
    total = LireEntierTableau(formateur, "NombreTotalElements");
    FAvecDoublons = LireBooleenTableau(formateur, "AvecDoublons");
    FToujoursTrie = LireBooleenTableau(formateur, "ToujoursTrie");
    FElementsParPage = LireEntierTableau(formateur, "ElementsParPage");
    FDynamique = LireBooleenTableau(formateur, "Dynamique");
    FContexteComparaison = LireEntierTableau(formateur, "ContexteComparaison");
    FNombreMaxElements = LireEntierTableau(formateur, "NombreMaxElements");
    if (total < 0) TableauEndommage(Format("%d emplacements", {total}));
    VerifierTailleLue(formateur, total);
  } catch (...) {
    std::tie(FLibererElements, FAvecDoublons, FToujoursTrie, FElementsParPage, FDynamique, FContexteComparaison,
             FNombreMaxElements) = avant;
    throw;
  }
  SetNombreTotalElements(total);
}

// ---------------------------------------------------------------------------
// Body of the plain and fixed arrays

template <class M>
void TTypedArray<M>::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  Base::Sauver(formateur, mode);
  Integer total = this->FNombreTotalElements;
  // The used slots inside the storage (all of them, except in a fixed array
  // sized to 0, whose map outlives its size: its slots are not written, so
  // they are not counted either).
  const TArrayOfBit* bits = FOccupation.get();
  Integer utilises = total > 0 && bits ? bits->NombreBits(0, total - 1) : 0;
  formateur->EcrireInteger(utilises);
  for (Integer i = 0; i < total; ++i) formateur->EcrireBooleen(bits->GetBit(i));
  for (Integer i = bits && total > 0 ? bits->BitSuivant(0) : -1; i >= 0 && i < total;
       i = bits->BitSuivant(i + 1)) {
    formateur->EcrireInteger(i);
    quillon_containers::EcrireElement<M>(FElements[i], formateur, mode);
  }
}

template <class M>
void TTypedArray<M>::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  using namespace quillon_containers;
  Base::Charger(formateur, mode);
  Integer nombre = LireEntierTableau(formateur, "NombreElements");
  Integer total = this->FNombreTotalElements;
  if (nombre < 0 || nombre > total)
    TableauEndommage(Format("%d éléments pour %d emplacements", {nombre, total}));
  // The flags, then (index, element) pairs of at least 4 bytes each.
  VerifierPlace(formateur, total + Int64(nombre) * 4, 1, "octets d'emplacements et d'éléments");
  Integer marques = 0;
  for (Integer i = 0; i < total; ++i) {
    bool utilise = LireBooleenTableau(formateur, "emplacement");
    // A slot the stream says is free holds the zero value, whatever the
    // array held there before.
    if (!utilise && FOccupation->GetBit(i)) FElements[i] = T{};
    FOccupation->SetBit(i, utilise);
    marques += utilise ? 1 : 0;
  }
  FNombreElements = marques;
  if (marques != nombre) TableauEndommage(Format("%d éléments, %d emplacements marqués", {nombre, marques}));
  std::vector<bool> lus(std::size_t(total), false);
  for (Integer k = 0; k < nombre; ++k) {
    Integer indice = LireEntierTableau(formateur, "indice");
    if (indice < 0 || indice >= total || !FOccupation->GetBit(indice) || lus[indice])
      TableauEndommage(Format("indice %d", {indice}));
    lus[indice] = true;
    T element = LireElement<M>(formateur, mode);
    if (formateur->LectureIncomplete()) TableauEndommage(Format("élément %d tronqué", {indice}));
    // The slot's bit is set already: the count does not change.
    SetElement(std::move(element), indice);
  }
}

template <class M>
void TTypedArray<M>::VerifierTailleLue(IFormatter* formateur, Integer total) {
  // The size the storage will really take (whole pages), each slot followed
  // by its one-byte flag in the stream.
  std::int64_t page = this->PageEffective();
  std::int64_t arrondi = total <= 0 ? 0 : (std::int64_t(total) + page - 1) / page * page;
  quillon_containers::VerifierPlace(formateur, arrondi, 1, "emplacements");
}

// ---------------------------------------------------------------------------
// Tracing

template <class M>
std::string TCustomTypedArray<M>::TracerProprietes(TCustomTraceur* traceur) {
  using quillon_containers::TexteBooleen;
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->TracerValeur("LibererElements", TexteBooleen(FLibererElements));
  texte += traceur->TracerValeur("Dynamique", TexteBooleen(FDynamique));
  texte += traceur->TracerValeur("AvecDoublons", TexteBooleen(FAvecDoublons));
  texte += traceur->TracerValeur("ToujoursTrie", TexteBooleen(FToujoursTrie));
  texte += traceur->TracerValeur("TriInverse", TexteBooleen(FTriInverse));
  texte += traceur->TracerValeur("ElementsParPage", IntToStr(FElementsParPage));
  texte += traceur->TracerValeur("NombreTotalElements", IntToStr(GetNombreTotalElements()));
  texte += traceur->TracerValeur("NombreElements", IntToStr(GetNombreElements()));
  return texte;
}

template <class M>
std::string TCustomTypedArray<M>::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte;
  // Rank order is ascending index order over the used slots.
  for (Integer i = 0, total = GetNombreTotalElements(); i < total; ++i) {
    if (EstLibre(i)) continue;
    std::string element;
    quillon_containers::TracerElement<M>(ElementRef(i), detaille, element, traceur);
    texte += element;
  }
  return texte;
}

template <class M>
std::string TCustomTypedArray<M>::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

template <class M>
std::string TCustomTypedArray<M>::TexteTrace(bool complet) {
  if (!complet || !GetTraceActive()) return {};
  return Tracer(false, TraceurParDefaut());
}
