// The record store: creation, declaration, reading and writing. The key
// codes and index search are in RecordStoreCles.cpp, the sorting of an
// index and the merge of a batch's additions in RecordStoreTri.cpp; walks,
// cursors and the inspection routines in RecordStoreWalks.cpp.
#include "database/RecordStore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <new>

#include "containers/Memoire.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreLectures.h"
#include "database/RecordStore_p.h"
#include "platform/Collation.h"

thread_local Integer XiStatut = 0;
thread_local Cardinal XiIndexEnDoublon = 0;

using namespace xi;

namespace xi {

std::uint64_t NouvelleGeneration() {
  static std::atomic<std::uint64_t> compteur{0};
  return compteur.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::atomic<std::uint64_t> generationCommune{0};

void NoterGenerationCommune(const TypeEnteteXi* e) {
  if (!e->APart) generationCommune.store(e->Generation, std::memory_order_relaxed);
}

bool NumeroValide(const TypeEnteteXi* e, Cardinal numero) {
  if (numero == 0 || numero > e->NombreFiches + NombreLibres(e)) return false;
  Cardinal position;
  return !TableIndChercher(numero, e->NumerosLibres, position);
}

Integer ComparerFiches(const TypeIndexXi& index, const Byte* a, const Byte* b) {
  for (const TypeCleXi& cle : index.Cles) {
    if (!cle.Routine) continue;
    const Integer r = cle.Routine(a + cle.Decalage, b + cle.Decalage, cle.Argument);
    // A routine that answers a difference rather than -1/0/1 still orders
    // by its sign.
    if (r != 0) return r > 0 ? 1 : -1;
  }
  return 0;
}

bool LireFiche(TypeEnteteXi* e, Cardinal numero) {
  if (NumeroValide(e, numero)) {
    Byte* ligne = Ligne(e, numero);
    e->NumeroCourant = numero;
    e->FicheCourante = ligne;
    if (e->IndexCourant == -1 || ComparerFiches(e->Index[e->IndexCourant], e->Tampon, ligne) == 0)
      XiStatut = XiStatutLu;
    else
      XiStatut = XiStatutCleDifferente;
    std::memcpy(e->Tampon, ligne, e->TailleFiche);
    return true;
  }
  e->NumeroCourant = 0;
  e->FicheCourante = nullptr;
  XiStatut = XiStatutRien;
  std::memset(e->Tampon, 0, e->TailleFiche);
  return false;
}

}  // namespace xi

namespace {

void Detruire(TypeEnteteXi* e) {
  for (TypeBlocXi& b : e->Blocs) MemoireLiberer(b.Fiches);
  TableIndLiberer(e->NumerosLibres);
  delete e->Pile;
  void* bloc = e;
  e->~TypeEnteteXi();
  MemoireLiberer(bloc);
}

TypeEnteteXi* Allouer(Cardinal tailleFiche) {
  void* bloc = MemoireAllouer(kTailleEnteteXi + tailleFiche);
  auto* e = new (bloc) TypeEnteteXi;
  e->Tampon = static_cast<Byte*>(bloc) + kTailleEnteteXi;
  return e;
}

// Fills an index with every live number (number order), then sorts it on its
// key (TrierNumeros: no library sort, see there).
void ReconstruireIndex(TypeEnteteXi* e, Integer index) {
  TypeIndexXi& ix = e->Index[index];
  std::vector<Cardinal> numeros = e->Index[0].Entrees.Numeros();
  ix.DernierePosition = 0;
  ix.EnAttente = 0;
  if (index != 0) TrierNumeros(e, ix, numeros.data(), numeros.size());
  ix.Entrees.Remplacer(numeros);
}

// Whether two records' strings or real numbers of an index with a prefix
// code differ (its other parts with a code are the same bytes when they
// compare equal; real numbers within the routine's margin compare equal).
bool TextesDifferents(const TypeIndexXi& ix, const Byte* a, const Byte* b) {
  for (const TypeCleXi& cle : ix.Cles) {
    const Byte* x = a + cle.Decalage;
    const Byte* y = b + cle.Decalage;
    if (cle.Reel && std::memcmp(x, y, 8) != 0) return true;
    if (!cle.Texte) continue;
    std::size_t n = std::max(x[0], y[0]);
    if (cle.Argument >= 1) n = std::min(n, std::size_t(cle.Argument - 1));
    if (std::memcmp(x, y, 1 + n) != 0) return true;
  }
  return false;
}

// Duplicate test of a modify: the first unique index holding the buffer's
// key under another number than the current one. An index whose key the
// modify leaves as it is cannot gain a duplicate.
bool Doublon(TypeEnteteXi* e) {
  XiIndexEnDoublon = 0;
  const Byte* ligne = Ligne(e, e->NumeroCourant);
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (!ix.Unique || ComparerFiches(ix, ligne, e->Tampon) == 0) continue;
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal pos = ChercherDansIndex(e, Integer(i), cle, 0, false);
    if (pos > e->NombreFiches) continue;
    const Cardinal m = ix.Entrees.Numero(pos - 1);
    if (m != e->NumeroCourant && cle.ComparerRang(e, ix, pos - 1) == 0) {
      XiIndexEnDoublon = i;
      return true;
    }
  }
  return false;
}

void AjouterBloc(TypeEnteteXi* e) {
  TypeBlocXi b;
  b.Fiches = static_cast<Byte*>(MemoireAllouer(e->TailleBloc));
  e->Blocs.push_back(b);
  e->FichesAllouees += e->FichesParBloc;
}

// The position of `numero` in an index, found by the search and confirmed; a
// linear scan when the search does not land on it (an index misordered by a
// compare routine whose tolerance is not transitive).
Cardinal PositionExacte(TypeEnteteXi* e, Integer index, const Byte* cle, Cardinal numero) {
  const TEntreesIndexXi& entrees = e->Index[index].Entrees;
  const Cardinal pos = ChercherDansIndex(e, index, cle, numero, true);
  if (pos >= 1 && pos <= entrees.Taille() && entrees.Numero(pos - 1) == numero) return pos;
  const std::size_t rang = entrees.RangParParcours(numero);
  return rang == entrees.Taille() ? 0 : Cardinal(rang) + 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and declaration

void XiCreer(void*& table, Integer capacite, Integer tailleFiche, Integer nombreIndex) {
  table = nullptr;
  if (tailleFiche <= 0 || Cardinal(tailleFiche) > XiTailleBlocMax || capacite < -1 || nombreIndex < 0) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  const Cardinal taille = (Cardinal(tailleFiche) + 1) & ~Cardinal(1);
  TypeEnteteXi* e = Allouer(taille);
  e->TailleFiche = taille;
  UInt64 voulues;
  if (capacite == 0 || capacite == -1) {
    e->Capacite = -1;
    voulues = XiFichesParBlocSansLimite;
  } else {
    e->Capacite = capacite;
    voulues = Cardinal(capacite);
  }
  e->TailleBloc = Cardinal(std::min<UInt64>(voulues * taille, XiTailleBlocMax));
  NoterFichesParBloc(e, e->TailleBloc / taille);
  e->NombreIndex = Cardinal(nombreIndex) + 1;
  e->Index.resize(e->NombreIndex);
  e->Pile = new TPile();
  Ecrit(e);
  table = e->Tampon;
  XiStatut = XiStatutRien;
}

void XiDeclarerIndex(void* table, Integer index, Integer nombreCles, bool unique) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return;
  if (index < 1 || Cardinal(index) >= e->NombreIndex || nombreCles < 0) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  TypeIndexXi& ix = e->Index[index];
  ix.Cles.assign(Cardinal(nombreCles), TypeCleXi{});
  ix.Unique = unique;
  DeterminerCodage(ix);
  ReconstruireIndex(e, index);
  if (e->IndexCourant == index) e->IndexCourant = -1;
}

void XiDeclarerCle(void* table, Integer index, Integer partie, const void* champ, Integer extra,
                   TypeComparateurCle routine) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return;
  const Byte* p = static_cast<const Byte*>(champ);
  if (index < 1 || Cardinal(index) >= e->NombreIndex || partie < 1 ||
      Cardinal(partie) > e->Index[index].Cles.size() || p < e->Tampon || p >= e->Tampon + e->TailleFiche) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  TypeCleXi& cle = e->Index[index].Cles[partie - 1];
  cle.Routine = routine;
  cle.Decalage = Cardinal(p - e->Tampon);
  cle.Argument = extra;
  DeterminerCodage(e->Index[index]);
  if (e->NombreFiches > 0) {
    ReconstruireIndex(e, index);
    if (e->IndexCourant == index) e->IndexCourant = -1;
  }
}

void XiLiberer(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) {
    // A table gone changes what the other tables' readers find.
    if (!e->APart) generationCommune.store(NouvelleGeneration(), std::memory_order_relaxed);
    Detruire(e);
  }
}

void XiDupliquer(void* table, void*& copie) {
  copie = nullptr;
  TypeEnteteXi* s = Entete(table);
  if (!s) return;
  TypeEnteteXi* c = Allouer(s->TailleFiche);
  Byte* tampon = c->Tampon;
  c->TailleBloc = s->TailleBloc;
  c->Capacite = s->Capacite;
  c->NombreFiches = s->NombreFiches;
  c->NumeroCourant = s->NumeroCourant;
  c->TailleFiche = s->TailleFiche;
  NoterFichesParBloc(c, s->FichesParBloc);
  c->NombreIndex = s->NombreIndex;
  c->PositionCourante = s->PositionCourante;
  c->Index = s->Index;
  if (s->NumerosLibres.Elements) TableIndCopier(s->NumerosLibres, c->NumerosLibres);
  c->FichesAllouees = s->FichesAllouees;
  c->Blocs.reserve(s->Blocs.size());
  for (const TypeBlocXi& b : s->Blocs) {
    TypeBlocXi nb;
    nb.NombreFiches = b.NombreFiches;
    nb.Fiches = static_cast<Byte*>(MemoireAllouer(s->TailleBloc));
    std::memcpy(nb.Fiches, b.Fiches, s->TailleBloc);
    c->Blocs.push_back(nb);
  }
  c->Pile = new TPile();
  c->Pile->DeposerTous(s->Pile);
  c->Surveillees = s->Surveillees;
  Ecrit(c);
  std::memcpy(tampon, s->Tampon, s->TailleFiche);
  c->IndexCourant = -1;
  LireFiche(c, c->NumeroCourant);
  copie = tampon;
  XiStatut = XiStatutRien;
}

// ---------------------------------------------------------------------------
// Reading

bool XiLire(void* table, Cardinal numero) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  e->IndexCourant = -1;
  return LireFiche(e, numero);
}

bool XiCopierFiche(void* table, Cardinal numero, void* tampon) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !tampon) return false;
  if (!NumeroValide(e, numero)) {
    std::memset(tampon, 0, e->TailleFiche);
    return false;
  }
  std::memcpy(tampon, Ligne(e, numero), e->TailleFiche);
  return true;
}

Cardinal XiTrouver(void* table, Integer index, const void* cle) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !cle || !IndexValide(e, index)) return 0;
  const Byte* octets = static_cast<const Byte*>(cle);
  TypeIndexXi& ix = e->Index[index];
  const CleCherchee cherchee(e, ix, octets);
  const Cardinal pos = ChercherDansIndex(e, index, cherchee, 0, false);
  if (pos == 0 || pos > e->NombreFiches) return 0;
  const Cardinal numero = ix.Entrees.Numero(pos - 1);
  Integer r = cherchee.ParCode(ix, cherchee.Codes ? &ix.Entrees.Code(pos - 1) : nullptr);
  if (r == PrefixesIndecis) r = ComparerFiches(ix, octets, Ligne(e, numero));
  return r == 0 ? numero : 0;
}

bool XiCopierChamp(void* table, Cardinal numero, const void* champ, Integer taille, void* vers) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !champ || !vers || taille < 0) return false;
  const Byte* p = static_cast<const Byte*>(champ);
  if (p < e->Tampon || p > e->Tampon + e->TailleFiche) return false;
  const std::size_t decalage = std::size_t(p - e->Tampon);
  if (std::size_t(taille) > e->TailleFiche - decalage || !NumeroValide(e, numero)) return false;
  std::memcpy(vers, Ligne(e, numero) + decalage, std::size_t(taille));
  return true;
}

bool XiAllerA(void* table, Integer index, Cardinal position) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  if (!IndexValide(e, index)) {
    e->NumeroCourant = 0;
    e->FicheCourante = nullptr;
    std::memset(e->Tampon, 0, e->TailleFiche);
    XiStatut = XiStatutRien;
    return false;
  }
  TypeIndexXi& ix = e->Index[index];
  e->IndexCourant = index;
  if (position == 0 || position > e->NombreFiches) {
    e->PositionCourante = 0;
    ix.DernierePosition = 0;
    return LireFiche(e, 0);
  }
  e->PositionCourante = position;
  ix.DernierePosition = position;
  return LireFiche(e, ix.Entrees.Numero(position - 1));
}

Cardinal XiChercher(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index)) {
    XiAllerA(table, -1, 0);
    return 0;
  }
  const Cardinal pos = ChercherDansIndex(e, index, e->Tampon, 0, false);
  XiAllerA(table, index, pos);
  return pos;
}

bool XiPremier(void* table, Integer index) { return XiAllerA(table, index, 1); }

bool XiDernier(void* table, Integer index) { return XiAllerA(table, index, XiNombreFiches(table)); }

bool XiSuivant(void* table, Integer index) { return XiAllerA(table, index, XiPosition(table, index) + 1); }

Cardinal XiNumeroSuivant(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e) return 0;
  if (!IndexValide(e, index)) {
    // XiSuivant reads nothing and the XiLire after it forgets the index.
    e->IndexCourant = -1;
    return 0;
  }
  // XiSuivant's XiAllerA without LireFiche; the XiLire after it makes no
  // index current.
  const Cardinal position = XiPosition(table, index) + 1;
  TypeIndexXi& ix = e->Index[index];
  e->IndexCourant = -1;
  if (position == 0 || position > e->NombreFiches) {
    e->PositionCourante = 0;
    ix.DernierePosition = 0;
    return 0;
  }
  e->PositionCourante = position;
  ix.DernierePosition = position;
  return ix.Entrees.Numero(position - 1);
}

bool XiPrecedent(void* table, Integer index) {
  const Cardinal pos = XiPosition(table, index);
  return pos != 0 ? XiAllerA(table, index, pos - 1) : XiDernier(table, index);
}

Cardinal XiPosition(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index)) return 0;
  if (index == e->IndexCourant) return e->PositionCourante;
  if (e->NumeroCourant == 0) return 0;
  // A walk's next step finds the current record where the last step left
  // the index: no call of the search.
  Cardinal pos = PositionRetenue(e, e->Index[index], e->NumeroCourant);
  if (pos == 0) pos = ChercherDansIndex(e, index, e->FicheCourante, e->NumeroCourant, true);
  e->PositionCourante = pos;
  e->IndexCourant = index;
  return pos;
}

Cardinal XiPositionDeFiche(void* table, Cardinal numero, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index) || !NumeroValide(e, numero)) return 0;
  XiEmpilerPosition(table);
  XiLire(table, numero);
  const Cardinal pos = XiPosition(table, index);
  XiDepilerPosition(table);
  return pos;
}

Cardinal XiFicheALaPosition(void* table, Cardinal position, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index) || position == 0 || position > e->NombreFiches) return 0;
  XiEmpilerPosition(table);
  XiAllerA(table, index, position);
  const Cardinal numero = e->NumeroCourant;
  XiDepilerPosition(table);
  return numero;
}

Cardinal XiNumeroCourant(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->NumeroCourant : 0;
}

Cardinal XiNombreFiches(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->NombreFiches : 0;
}

// ---------------------------------------------------------------------------
// Writing

bool XiAjouter(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  // Outside a batch every index takes the number at its place: a batch's
  // numbers must be in order first, once the addition is sure (the unique
  // indexes that may refuse it always are).
  const bool ordonner = !e->EnLot && e->EnRetard;
  // 1. The lowest free number, else the next one.
  const Cardinal ancien = e->NumeroCourant;
  Byte* ancienneFiche = e->FicheCourante;
  const bool libre = NombreLibres(e) > 0;
  const Cardinal numero = libre ? e->NumerosLibres.Elements[0] : e->NombreFiches + 1;
  e->NumeroCourant = numero;
  // 2, 3. Full table, duplicate key.
  if (e->Capacite >= 0 && e->NombreFiches == Cardinal(e->Capacite)) {
    e->NumeroCourant = ancien;
    XiStatut = XiStatutTablePleine;
    return false;
  }
  // Each index's place is found once: a unique index already holds the key
  // when an entry next to that place has it (equal keys are adjacent).
  // The key's code in each index is made once, for its search, its
  // neighbours and its entry.
  thread_local std::vector<Cardinal> places;
  thread_local std::vector<CleCodeeXi> codes;
  places.assign(e->NombreIndex, 0);
  codes.resize(e->NombreIndex);
  XiIndexEnDoublon = 0;
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if ((e->EnLot || ordonner) && !ix.Unique) continue;
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal pos = ChercherDansIndex(e, Integer(i), cle, numero, false);
    places[i] = pos;
    codes[i] = cle.Code;
    if (!ix.Unique || XiIndexEnDoublon != 0) continue;
    if ((pos > 1 && cle.ComparerRang(e, ix, pos - 2) == 0) ||
        (pos <= e->NombreFiches && cle.ComparerRang(e, ix, pos - 1) == 0))
      XiIndexEnDoublon = i;
  }
  if (XiIndexEnDoublon != 0) {
    e->NumeroCourant = ancien;
    e->FicheCourante = ancienneFiche;
    XiStatut = XiStatutDoublonAjout;
    return false;
  }
  if (ordonner) {
    Rattraper(e);
    for (Cardinal i = 1; i < e->NombreIndex; ++i) {
      if (e->Index[i].Unique) continue;
      const CleCherchee cle(e, e->Index[i], e->Tampon);
      places[i] = ChercherDansIndex(e, Integer(i), cle, numero, false);
      codes[i] = cle.Code;
    }
  }
  // 4, 5. Take the number; a new block when it lies beyond the rows.
  if (libre) TableIndSupprimerALaPosition(1, e->NumerosLibres);
  if (numero > e->FichesAllouees) AjouterBloc(e);
  // 6. The row.
  Byte* ligne = Ligne(e, numero);
  std::memcpy(ligne, e->Tampon, e->TailleFiche);
  ++e->Blocs[(numero - 1) / e->FichesParBloc].NombreFiches;
  // 7. Every index: index 0 at the number itself (the lowest free number has
  // no free number below it); the others after the equal keys of lower
  // numbers.
  // In a batch, the non-unique indexes get the number later, with the
  // batch's other numbers (VerserAjoutsEnLot): one list for all of them.
  e->Index[0].Entrees.Inserer(numero - 1, numero);
  if (e->EnLot) {
    e->AjoutsEnLot.push_back(numero);
    e->EnRetard = true;
  }
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (e->EnLot && !ix.Unique) continue;
    // The entries keep codes only where the search made its key's.
    ix.Entrees.Inserer(places[i] - 1, numero, ix.Entrees.AvecCodes() ? codes[i] : CleCodeeXi{});
  }
  // 8.
  ++e->NombreFiches;
  Ecrit(e, numero);
  e->FicheCourante = ligne;
  e->IndexCourant = -1;
  XiStatut = XiStatutLu;
  return true;
}

void XiDebutLot(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->EnLot = true;
}

void XiFinLot(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->EnLot = false;
}

bool XiModifier(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !NumeroValide(e, e->NumeroCourant)) {
    XiStatut = XiStatutModificationSansFiche;
    return false;
  }
  if (Doublon(e)) {
    XiStatut = XiStatutDoublonModification;
    return false;
  }
  const Cardinal c = e->NumeroCourant;
  Byte* ligne = Ligne(e, c);
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (ComparerFiches(ix, ligne, e->Tampon) == 0) {
      // The record keeps its place; its prefix code changes with a case
      // that the routine ignores and A-Z folding does not fold (an E acute,
      // capital or small), or a real number within the routine's margin.
      if (ix.Prefixe && ix.Entrees.AvecCodes() && TextesDifferents(ix, ligne, e->Tampon)) {
        const CleCodeeXi code = CoderPrefixe(ix, e->Tampon);
        if (!(code == CoderPrefixe(ix, ligne))) {
          if (e->EnRetard) RattraperIndex(e, Integer(i));
          const Cardinal place = ix.Entrees.AvecCodes() ? PositionExacte(e, Integer(i), ligne, c) : 0;
          if (place != 0) ix.Entrees.ChangerCode(place - 1, code);
        }
      }
      continue;
    }
    // An index still to be ordered is ordered before the record moves in
    // it; one whose key stays waits on.
    if (e->EnRetard) RattraperIndex(e, Integer(i));
    const Cardinal ancienne = PositionExacte(e, Integer(i), ligne, c);
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal nouvelle = ChercherDansIndex(e, Integer(i), cle, c, false);
    if (ancienne == 0) continue;  // cannot happen while the invariants hold
    // Out of its old place, into its new one (a place counted with the
    // record still at its old one).
    const Cardinal place = ancienne < nouvelle ? nouvelle - 1 : nouvelle;
    const CleCodeeXi code = ix.Entrees.AvecCodes() ? cle.Code : CleCodeeXi{};
    if (place != ancienne) {
      ix.Entrees.Supprimer(ancienne - 1);
      ix.Entrees.Inserer(place - 1, c, code);
    } else if (ix.Entrees.AvecCodes()) {
      ix.Entrees.ChangerCode(place - 1, code);
    }
  }
  e->Generation = NouvelleGeneration();
  NoterGenerationCommune(e);
  for (Byte canal = 0; canal < XiCanauxSurveilles; ++canal) {
    bool surveille = e->Surveillees[canal].empty();
    for (const auto& [decalage, taille] : e->Surveillees[canal])
      if (std::memcmp(ligne + decalage, e->Tampon + decalage, taille) != 0) surveille = true;
    if (surveille) {
      e->GenerationSurveillee[canal] = e->Generation;
      if (canal == 0) Journaliser(e, c);
    }
  }
  std::memcpy(ligne, e->Tampon, e->TailleFiche);
  e->FicheCourante = ligne;
  e->IndexCourant = -1;
  XiStatut = XiStatutRien;
  return true;
}

bool XiSupprimer(void* table) {
  TypeEnteteXi* e = Entete(table);
  if (!e || !NumeroValide(e, e->NumeroCourant)) {
    XiStatut = XiStatutSuppressionSansFiche;
    return false;
  }
  const Cardinal c = e->NumeroCourant;
  // 1. Free numbers stay below the highest live number.
  const TEntreesIndexXi& parNumero = e->Index[0].Entrees;
  const Cardinal plusHaut = parNumero.Dernier();
  if (c < plusHaut) {
    TableIndInsererTrie(c, e->NumerosLibres);
  } else {
    const Cardinal suivant = e->NombreFiches >= 2 ? parNumero.Numero(e->NombreFiches - 2) : 0;
    TypeTableIndices& libres = e->NumerosLibres;
    while (libres.NombreElements > 0 && libres.Elements[libres.NombreElements - 1] > suivant)
      TableIndSupprimerALaPosition(libres.NombreElements, libres);
  }
  // 2. Out of every index, found by the row's own key.
  Byte* ligne = Ligne(e, c);
  std::memcpy(e->Tampon, ligne, e->TailleFiche);
  for (Cardinal i = 0; i < e->NombreIndex; ++i) {
    const Cardinal pos = PositionExacte(e, Integer(i), e->Tampon, c);
    if (pos == 0) continue;  // cannot happen while the invariants hold
    TypeIndexXi& ix = e->Index[i];
    ix.Entrees.Supprimer(pos - 1);
    if (ix.DernierePosition > ix.Entrees.Taille()) ix.DernierePosition = 0;
  }
  // 3.
  --e->NombreFiches;
  Ecrit(e, c);
  std::memset(ligne, 0, e->TailleFiche);
  --e->Blocs[(c - 1) / e->FichesParBloc].NombreFiches;
  // 4. Release the empty blocks at the end.
  while (!e->Blocs.empty() && e->Blocs.back().NombreFiches == 0) {
    MemoireLiberer(e->Blocs.back().Fiches);
    e->Blocs.pop_back();
    e->FichesAllouees -= e->FichesParBloc;
  }
  if (e->Blocs.empty()) {
    for (TypeIndexXi& ix : e->Index) ix.Entrees.Vider();
  }
  // 5.
  e->NumeroCourant = 0;
  e->FicheCourante = nullptr;
  std::memset(e->Tampon, 0, e->TailleFiche);
  XiStatut = XiStatutRien;
  return true;
}

// ---------------------------------------------------------------------------
// Generations

std::uint64_t XiGeneration(void* table) {
  const TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->Generation : 0;
}

std::uint64_t XiGenerationSurveillee(void* table, Byte canal) {
  const TypeEnteteXi* e = EnteteBrut(table);
  if (!e) return 0;
  return canal < XiCanauxSurveilles ? e->GenerationSurveillee[canal] : e->Generation;
}

void XiMettreAPart(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->APart = true;
}

std::uint64_t XiGenerationCommune() { return generationCommune.load(std::memory_order_relaxed); }

void XiSurveiller(void* table, const void* champ, Cardinal taille, Byte canal) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !champ || taille == 0 || canal >= XiCanauxSurveilles) return;
  const std::ptrdiff_t decalage = static_cast<const Byte*>(champ) - e->Tampon;
  if (decalage < 0 || std::size_t(decalage) + taille > e->TailleFiche) return;
  const std::pair<Cardinal, Cardinal> plage{Cardinal(decalage), taille};
  auto& plages = e->Surveillees[canal];
  if (std::find(plages.begin(), plages.end(), plage) != plages.end()) return;
  plages.push_back(plage);
  e->GenerationSurveillee[canal] = NouvelleGeneration();
  if (canal == 0) {
    e->Journal.clear();
    e->JournalDepuis = e->GenerationSurveillee[0];
  }
}

namespace xi {

void Journaliser(TypeEnteteXi* e, Cardinal numero) {
  constexpr std::size_t kJournalMax = 4096;
  if (e->Journal.size() == kJournalMax) {
    const std::size_t moitie = kJournalMax / 2;
    e->JournalDepuis = e->Journal[moitie - 1].first;
    e->Journal.erase(e->Journal.begin(), e->Journal.begin() + moitie);
  }
  e->Journal.emplace_back(e->GenerationSurveillee[0], numero);
}

}  // namespace xi

namespace {

// The journal's writes after the watched generation `depuis` of channel 0:
// false when the table cannot tell (see XiChangementsDepuis); `debut` is
// then the journal's end.
bool DebutDesChangements(const TypeEnteteXi* e, std::uint64_t depuis,
                         std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator& debut) {
  debut = e->Journal.end();
  if (depuis == 0) return false;
  if (depuis == e->GenerationSurveillee[0]) return true;
  // Only a watched generation this table had since its journal starts: a
  // number of another table, or one older than the journal, cannot tell.
  debut = e->Journal.begin();
  if (depuis != e->JournalDepuis) {
    debut = std::lower_bound(e->Journal.begin(), e->Journal.end(), depuis,
                             [](const std::pair<std::uint64_t, Cardinal>& a, std::uint64_t g) { return a.first < g; });
    if (debut == e->Journal.end() || debut->first != depuis) {
      debut = e->Journal.end();
      return false;
    }
    ++debut;
  }
  return true;
}

}  // namespace

bool XiChangementsDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros) {
  numeros.clear();
  const TypeEnteteXi* e = EnteteBrut(table);
  std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator debut;
  if (!e || !DebutDesChangements(e, depuis, debut)) return false;
  for (auto i = debut; i != e->Journal.cend(); ++i) numeros.push_back(i->second);
  return true;
}

// A few writes are sorted; many are marked in a bit set of the record
// numbers, which is then read in order (the writes of a placement run
// repeat records and number in the thousands, where a sort cost more than
// the bit set's walk).
bool XiFichesChangeesDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros) {
  numeros.clear();
  TypeEnteteXi* e = EnteteBrut(table);
  std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator debut;
  if (!e || !DebutDesChangements(e, depuis, debut)) return false;
  const std::size_t n = std::size_t(e->Journal.cend() - debut);
  if (n == 0) return true;
  Cardinal plusHaut = 0;
  for (auto i = debut; i != e->Journal.cend(); ++i) plusHaut = std::max(plusHaut, i->second);
  const std::size_t mots = std::size_t(plusHaut) / 64 + 1;
  if (n < 32 || n * 4 < mots) {
    for (auto i = debut; i != e->Journal.cend(); ++i) numeros.push_back(i->second);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return true;
  }
  std::vector<std::uint64_t>& marques = e->MarquesJournal;
  if (marques.size() < mots) marques.resize(mots, 0);  // all zero between calls
  for (auto i = debut; i != e->Journal.cend(); ++i) marques[i->second / 64] |= std::uint64_t(1) << (i->second % 64);
  for (std::size_t m = 0; m < mots; ++m) {
    std::uint64_t bits = marques[m];
    marques[m] = 0;
    while (bits != 0) {
      numeros.push_back(Cardinal(m * 64 + std::size_t(std::countr_zero(bits))));
      bits &= bits - 1;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Position stack

void XiEmpilerPosition(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) return;
  e->Pile->Deposer(reinterpret_cast<void*>(static_cast<std::uintptr_t>(e->NumeroCourant)));
}

bool XiDepilerPosition(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !e->Pile->NonVide()) return false;
  const auto numero = static_cast<Cardinal>(reinterpret_cast<std::uintptr_t>(e->Pile->Retirer()));
  e->IndexCourant = -1;
  return LireFiche(e, numero);
}
