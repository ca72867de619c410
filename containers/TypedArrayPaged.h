// The paged typed array: its slots live in pages, each a plain array of the
// same element type holding ElementsParPage slots, so that growing never
// moves the existing elements. Slot I is slot I mod ElementsParPage of page
// I div ElementsParPage.
//
// Pages are dynamic, do not own their elements and are not temporary: a page
// gives back its storage when it becomes empty and never releases an element;
// releasing is the paged array's business (its own LibererElements and
// LibererElement). Its SetElement neither releases an overwritten element nor
// turns ToujoursTrie off.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "containers/TypedArrayPlain.h"
#include "platform/SysConst.h"

template <class M>
class TTypedPagedArray : public TCustomTypedArray<M> {
  Q_CLASS_NAMED(TTypedPagedArray, TCustomTypedArray<M>, (quillon_containers::NomGabarit<M, 2>()))
  using Base = TCustomTypedArray<M>;

 public:
  using T = typename M::Element;
  using TPage = TTypedArray<M>;

  TTypedPagedArray() = default;  // blank
  // An empty array with no page.
  TTypedPagedArray(Integer elementsParPage, bool dynamique, bool libererElements, bool temporaire)
      : Base(elementsParPage, dynamique, libererElements, temporaire) {}
  ~TTypedPagedArray() override {
    this->CommencerDestruction();
    if (this->FLibererElements) this->Vider();
  }

  // Pages x page size never exceeds the index range (SetNombreTotalElements
  // and the loading refuse what would).
  Integer GetNombreTotalElements() const override {
    return Integer(Int64(FPages.size()) * this->PageEffective());
  }
  // Releases the elements the pages really hold (an owning array), page by
  // page: a page's slots beyond its storage are free, so a page size of a
  // billion slots costs no walk of a billion slots.
  void Vider() override;
  void SetNombreTotalElements(Integer n) override;
  Integer GetNombreElements() const override;

  Integer IndiceDuNieme(Integer rang) const override;
  Integer RangDeIndice(Integer indice) const override;
  void AjusterTaille() override;
  void LibererIndice(Integer indice) override;
  bool EstLibre(Integer indice) const override;
  Integer PremierIndiceLibre() const override;
  Integer IndiceLibreSuivant(Integer indice) const override;
  T GetElement(Integer indice) const override { return ElementRef(indice); }
  void SetElement(T valeur, Integer indice) override;

  Integer NombrePages() const { return Integer(FPages.size()); }
  const TPage* Page(Integer numero) const { return FPages[numero].get(); }

  // The header, the number of pages, then each page as an object (its class
  // name, the mode, its own header and body).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The pages read back take the place of those the header's sizing made. A
  // page that is missing, or not a plain array of this element type, stops
  // the load (EReadError, EInvalidCast); the array keeps whole pages then.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

 protected:
  const T& ElementRef(Integer indice) const override;
  void VerifierTailleLue(IFormatter* formateur, Integer total) override;
  TPage* NouvellePage() const { return M::CreerTableau(this->FElementsParPage, true, false, false); }

  // The least a saved page takes: a class name of one letter (5 bytes), "NIL"
  // (7), its header (20) and its used count (4).
  static constexpr Integer kOctetsMinimumPage = 36;

  std::vector<std::unique_ptr<TPage>> FPages;
};

template <class M>
void TTypedPagedArray<M>::SetNombreTotalElements(Integer n) {
  const Int64 page = this->PageEffective();
  const Int64 pages = n <= 0 ? 0 : (Int64(n) + page - 1) / page;
  // Whole pages must stay within the index range.
  if (pages * page > std::numeric_limits<Integer>::max()) throw ERangeError(LoadResString(SRangeError));
  // Surplus pages go from the last one down.
  while (Int64(FPages.size()) > pages) FPages.pop_back();
  while (Int64(FPages.size()) < pages)
    FPages.emplace_back(NouvellePage());
  this->FNombreTotalElements = Integer(pages * page);
}

template <class M>
void TTypedPagedArray<M>::Vider() {
  if (this->FLibererElements) {
    const Int64 page = this->PageEffective();
    // Sizes are taken once: a page shrinks as its elements go (the slots
    // beyond its storage then count as free), and a dynamic array drops its
    // trailing pages once they are empty.
    for (std::size_t p = 0; p < FPages.size(); ++p) {
      const Integer n = FPages[p]->GetNombreTotalElements();
      for (Integer i = 0; i < n && p < FPages.size(); ++i)
        if (!FPages[p]->EstLibre(i)) this->Liberer(Integer(Int64(p) * page + i), true);
    }
  }
  SetNombreTotalElements(0);
}

template <class M>
Integer TTypedPagedArray<M>::GetNombreElements() const {
  Integer n = 0;
  for (const auto& p : FPages) n += p->GetNombreElements();
  return n;
}

template <class M>
const typename M::Element& TTypedPagedArray<M>::ElementRef(Integer indice) const {
  static const T vide{};
  if (indice < 0 || indice >= GetNombreTotalElements()) return vide;
  Integer page = this->PageEffective();
  return FPages[indice / page]->ElementRef(indice % page);
}

template <class M>
void TTypedPagedArray<M>::SetElement(T valeur, Integer indice) {
  if (indice < 0) return;
  if (indice >= GetNombreTotalElements()) {
    if (indice == 0x7FFFFFFF) return;
    SetNombreTotalElements(indice + 1);
  }
  Integer page = this->PageEffective();
  FPages[indice / page]->SetElement(std::move(valeur), indice % page);
}

template <class M>
Integer TTypedPagedArray<M>::IndiceDuNieme(Integer rang) const {
  if (FPages.empty()) return -1;
  Integer page = this->PageEffective();
  for (Integer p = 0; p < Integer(FPages.size()); ++p) {
    Integer n = FPages[p]->GetNombreElements();
    if (rang < n) return FPages[p]->IndiceDuNieme(rang) + p * page;
    rang -= n;
  }
  return -1;  // not below the count (a plain array answers its size)
}

template <class M>
Integer TTypedPagedArray<M>::RangDeIndice(Integer indice) const {
  if (indice < 0) return -1;
  Integer page = this->PageEffective();
  Integer numero = indice / page, avant = 0;
  for (Integer p = 0; p < numero && p < Integer(FPages.size()); ++p)
    avant += FPages[p]->GetNombreElements();
  if (numero >= Integer(FPages.size())) return avant - 1;
  return avant + FPages[numero]->RangDeIndice(indice % page);
}

template <class M>
void TTypedPagedArray<M>::AjusterTaille() {
  // Empty pages inside the list stay; trailing ones go.
  Integer k = Integer(FPages.size());
  while (k > 0 && FPages[k - 1]->GetNombreElements() == 0) --k;
  SetNombreTotalElements(k * this->PageEffective());
}

template <class M>
void TTypedPagedArray<M>::LibererIndice(Integer indice) {
  if (indice < 0 || indice >= GetNombreTotalElements()) return;
  Integer page = this->PageEffective();
  FPages[indice / page]->Liberer(indice % page, true);
}

template <class M>
bool TTypedPagedArray<M>::EstLibre(Integer indice) const {
  if (indice < 0 || indice >= GetNombreTotalElements()) return true;
  Integer page = this->PageEffective();
  return FPages[indice / page]->EstLibre(indice % page);
}

template <class M>
Integer TTypedPagedArray<M>::PremierIndiceLibre() const {
  Integer page = this->PageEffective();
  for (Integer p = 0; p < Integer(FPages.size()); ++p) {
    Integer libre = FPages[p]->PremierIndiceLibre();
    if (libre < page) return p * page + libre;
  }
  return GetNombreTotalElements();
}

template <class M>
Integer TTypedPagedArray<M>::IndiceLibreSuivant(Integer indice) const {
  Integer page = this->PageEffective();
  Integer numero = indice < 0 ? 0 : indice / page;
  Integer position = indice < 0 ? -1 : indice % page;
  for (Integer p = numero; p < Integer(FPages.size()); ++p, position = -1) {
    // A page that gave back its storage is all free: its next free slot is
    // the one after the position, not the page's first.
    Integer libre = FPages[p]->GetNombreTotalElements() == 0
                        ? position + 1
                        : FPages[p]->IndiceLibreSuivant(position);
    if (libre < page) return p * page + libre;
  }
  return GetNombreTotalElements();
}

template <class M>
void TTypedPagedArray<M>::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  Base::Sauver(formateur, mode);
  formateur->EcrireInteger(Integer(FPages.size()));
  for (const auto& page : FPages) formateur->EcrireObjet(page.get(), mode);
}

template <class M>
void TTypedPagedArray<M>::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  using namespace quillon_containers;
  Base::Charger(formateur, mode);
  Integer nombre = LireEntierTableau(formateur, "nombre de pages");
  VerifierPlace(formateur, nombre, kOctetsMinimumPage, "pages");
  if (Int64(nombre) * this->PageEffective() > std::numeric_limits<Integer>::max())
    TableauEndommage(Format("%d pages de %d emplacements", {nombre, this->PageEffective()}));
  FPages.resize(std::size_t(nombre));
  try {
    for (Integer i = 0; i < nombre; ++i) {
      TObject* objet = formateur->LireObjet(mode);
      auto* page = dynamic_cast<TPage*>(objet);
      if (!page) {
        delete objet;
        if (!objet) TableauEndommage(Format("page %d absente", {i}));
        throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
      }
      FPages[i].reset(page);
    }
  } catch (...) {
    // Never leave a hole in the page list.
    for (auto& page : FPages)
      if (!page) page.reset(NouvellePage());
    this->FNombreTotalElements = Integer(Int64(FPages.size()) * this->PageEffective());
    throw;
  }
  this->FNombreTotalElements = Integer(Int64(FPages.size()) * this->PageEffective());
}

template <class M>
void TTypedPagedArray<M>::VerifierTailleLue(IFormatter* formateur, Integer total) {
  // The sizing makes one page object per page; each must come from the stream.
  std::int64_t page = this->PageEffective();
  std::int64_t pages = total <= 0 ? 0 : (std::int64_t(total) + page - 1) / page;
  if (pages * page > std::numeric_limits<Integer>::max())
    quillon_containers::TableauEndommage(Format("%d emplacements par pages de %d", {total, Integer(page)}));
  quillon_containers::VerifierPlace(formateur, pages, kOctetsMinimumPage, "pages");
}
