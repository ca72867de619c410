// The library table's lookups between record numbers, slot addresses, keys
// and identifiers. Each one keeps the table's current record and position.
#include <cstring>

#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "netlib/NetXi.h"

namespace {
// The copy through memcpy lets the integer sit at any byte offset, aligned or not. Nothing here
// checks the length: the caller must know that decalage plus the size of an Integer stays within
// the record.
Integer LireEntier(const void* fiche, std::size_t decalage) {
  Integer v = 0;
  std::memcpy(&v, static_cast<const Byte*>(fiche) + decalage, sizeof v);
  return v;
}
}  // namespace

// The guard is built before the table moves and lives until the return, so the address is read at
// the record found and the caller's position comes back afterwards on both paths. When there is no
// table or no such key, adresse is left untouched.
bool TNetXi::AdresseDeCle(Integer cle, Integer& adresse) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!AllerACle(cle)) return false;
  adresse = AdresseCourante();
  return true;
}

bool TNetXi::IdentDAdresse(Integer adresse, Integer& ident) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!AllerAAdresse(adresse)) return false;
  ident = IdentCourant();
  return true;
}

// A record number is reached by reading the record with XiLire, where the lookups by key or
// address move with AllerACle and AllerAAdresse. The guard covers this read in the same way.
bool TNetXi::AdresseDeNumero(Cardinal numero, Integer& adresse) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!XiLire(Xi(), numero)) return false;
  adresse = AdresseCourante();
  return true;
}

bool TNetXi::NumeroDAdresse(Integer adresse, Cardinal& numero) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!AllerAAdresse(adresse)) return false;
  numero = XiNumeroCourant(Xi());
  return true;
}

bool TNetXi::IdentDeNumero(Cardinal numero, Integer& ident) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!XiLire(Xi(), numero)) return false;
  // The identifier is taken straight from the record, starting at byte 4 of what Xi() points to.
  // It is valid only after XiLire has succeeded, which the test above ensures.
  ident = LireEntier(Xi(), 4);
  return true;
}

bool TNetXi::NumeroDeCle(Integer cle, Cardinal& numero) {
  if (!Xi()) return false;
  TGardePositionXi garde(Xi());
  if (!AllerACle(cle)) return false;
  numero = XiNumeroCourant(Xi());
  return true;
}

// Results go in by sorted insertion and misses are skipped, so ranks in sortie do not match ranks
// in valeurs. If 7 gives 20, 3 is not found and 9 gives 5, sortie holds 5 then 20. It is emptied
// before the first value is read, so it must not be the table that valeurs points into.
template <class F>
void TNetXi::Correspondances(const Cardinal* valeurs, Cardinal nombre, TypeTableIndices& sortie, F&& chercher) {
  TableIndVider(sortie);
  for (Cardinal i = 0; i < nombre; ++i) {
    Cardinal trouve = 0;
    if (chercher(valeurs[i], trouve)) TableIndInsererTrie(trouve, sortie);
  }
}

namespace {
// The lookups by address, by key and by number, as value -> value.
auto ParAdresseNumero(TNetXi* t) {
  // Tables hold Cardinal while addresses are Integer. The casts here and in the next helpers only
  // reinterpret the value: with 32-bit types, address -1 travels as 4294967295 and comes back as
  // -1.
  return [t](Cardinal adresse, Cardinal& numero) { return t->NumeroDAdresse(Integer(adresse), numero); };
}
auto ParNumeroAdresse(TNetXi* t) {
  return [t](Cardinal numero, Cardinal& adresse) {
    // The local is needed because an Integer reference cannot bind to a Cardinal. After a failed
    // lookup adresse becomes 0, which the loops ignore since they test the answer first.
    Integer a = 0;
    const bool ok = t->AdresseDeNumero(numero, a);
    adresse = Cardinal(a);
    return ok;
  };
}
auto ParCleNumero(TNetXi* t) {
  return [t](Cardinal cle, Cardinal& numero) { return t->NumeroDeCle(Integer(cle), numero); };
}
auto ParNumeroIdent(TNetXi* t) {
  return [t](Cardinal numero, Cardinal& ident) {
    Integer i = 0;
    const bool ok = t->IdentDeNumero(numero, i);
    ident = Cardinal(i);
    return ok;
  };
}

// The caller owns the array returned. It is never null: no input, or no value found, gives an
// empty array.
template <class F>
TTableauIndices* VersTableau(const Cardinal* valeurs, Integer nombre, F&& chercher) {
  auto* sortie = new TTableauIndices(16);
  for (Integer i = 0; i < nombre; ++i) {
    Cardinal trouve = 0;
    if (chercher(valeurs[i], trouve)) sortie->AjouterTrie(trouve);
  }
  return sortie;
}

// A new array is put in sortie whatever the outcome, so the caller has to release it after a false
// answer too. False means at least one value was missed; the others are still there, with no
// placeholder for the miss. Three values with one miss give two elements, and an empty input
// answers true.
template <class F>
bool VersArray(const TCustomTypedArray<TMethodesCardinal>& entree, TArrayOfNumero*& sortie, F&& chercher) {
  sortie = new TArrayOfNumero(32, false, false, false);
  // Set before the first addition, so that two inputs leading to the same result both stay.
  sortie->SetAvecDoublons(true);
  bool tous = true;
  for (Integer rang = 0; rang < entree.NombreElements(); ++rang) {
    Cardinal trouve = 0;
    if (chercher(entree.GetElementDuNieme(rang), trouve))
      sortie->Ajouter(trouve);
    else
      tous = false;
  }
  return tous;
}
}  // namespace

void TNetXi::NumerosDAdresses(const TypeTableIndices& adresses, TypeTableIndices& numeros) {
  if (!Xi()) {
    TableIndVider(numeros);
    return;
  }
  Correspondances(adresses.Elements, adresses.NombreElements, numeros, ParAdresseNumero(this));
}

void TNetXi::AdressesDeNumeros(const TypeTableIndices& numeros, TypeTableIndices& adresses) {
  if (!Xi()) {
    TableIndVider(adresses);
    return;
  }
  Correspondances(numeros.Elements, numeros.NombreElements, adresses, ParNumeroAdresse(this));
}

// No test of Xi() is needed: Correspondances empties numeros, then each lookup fails without a
// table, which leaves the same empty result as the early return above.
void TNetXi::NumerosDeCles(const TypeTableIndices& cles, TypeTableIndices& numeros) {
  Correspondances(cles.Elements, cles.NombreElements, numeros, ParCleNumero(this));
}

TTableauIndices* TNetXi::NumerosDeCles(const TTableauIndices& cles) {
  return VersTableau(cles.Elements(), cles.NombreElements(), ParCleNumero(this));
}

void TNetXi::NumerosDeCles(const TTableauIndices& cles, TypeTableIndices& numeros) {
  Correspondances(cles.Elements(), Cardinal(cles.NombreElements()), numeros, ParCleNumero(this));
}

void TNetXi::IdentsDeNumeros(const TypeTableIndices& numeros, TypeTableIndices& idents) {
  Correspondances(numeros.Elements, numeros.NombreElements, idents, ParNumeroIdent(this));
}

TTableauIndices* TNetXi::IdentsDeNumeros(const TTableauIndices& numeros) {
  return VersTableau(numeros.Elements(), numeros.NombreElements(), ParNumeroIdent(this));
}

TTableauIndices* TNetXi::IdentsDeNumeros(const TypeTableIndices& numeros) {
  return VersTableau(numeros.Elements, Integer(numeros.NombreElements), ParNumeroIdent(this));
}

// Without a table, a non-empty cles answers false with an empty array in numeros.
bool TNetXi::NumerosDeCles(const TCustomTypedArray<TMethodesCardinal>& cles, TArrayOfNumero*& numeros) {
  return VersArray(cles, numeros, ParCleNumero(this));
}

bool TNetXi::IdentsDeNumeros(const TCustomTypedArray<TMethodesCardinal>& numeros, TArrayOfNumero*& idents) {
  return VersArray(numeros, idents, ParNumeroIdent(this));
}
