// The record store's walks: cursors, walks with a routine, conversions
// between record numbers and positions, and the inspection routines.
#include <algorithm>
#include <string>

#include "containers/EnsembleNumeros.h"
#include "database/RecordStore.h"
#include "database/RecordStore_p.h"
#include "platform/SysUtils.h"

using namespace xi;

// ---------------------------------------------------------------------------
// Cursors

void XiDebutParcours(TypeParcoursXi& parcours, void* table, Integer index, const void* cle) {
  parcours = TypeParcoursXi{};
  parcours.Table = table;
  parcours.Index = index;
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index) || !cle) return;  // state 2: nothing to walk
  const Cardinal pos = ChercherDansIndex(e, index, static_cast<const Byte*>(cle), 0, false);
  parcours.Position = pos;
  // Positions run from 1 and ranks from 0, hence pos - 1; a position past the last record has no
  // entry, so the number stays 0.
  parcours.Numero = pos <= e->NombreFiches ? e->Index[index].Entrees.Numero(pos - 1) : 0;
  // State 0 means found but not yet handed over: the first XiParcoursSuivant gives this record
  // without advancing.
  parcours.Etat = 0;
}

// Position and Numero are kept together so that a change of the table between two calls shows when
// they no longer match. Once state 2 is reached, later calls answer false until XiDebutParcours
// sets the cursor again.
bool XiParcoursSuivant(TypeParcoursXi& parcours, void* tampon) {
  TypeEnteteXi* e = EnteteIndex(parcours.Table, parcours.Index);
  auto finir = [&parcours] {
    parcours.Etat = 2;
    return false;
  };
  if (!e || !IndexValide(e, parcours.Index)) return finir();
  auto donner = [&](Cardinal numero) {
    if (tampon) std::memcpy(tampon, Ligne(e, numero), e->TailleFiche);
    return true;
  };
  switch (parcours.Etat) {
    case 0:
      if (!NumeroValide(e, parcours.Numero)) return finir();
      parcours.Etat = 1;
      return donner(parcours.Numero);
    case 1: {
      const Cardinal n = e->NombreFiches;
      if (n == 0) return finir();
      const TEntreesIndexXi& numeros = e->Index[parcours.Index].Entrees;
      const Cardinal p = parcours.Position;
      Cardinal q = p;
      // The range tests come first because Numero needs a rank below Taille: a cursor at position
      // 5 in a table cut to 4 records must not read rank 4.
      if (p == 0 || p > n || numeros.Numero(p - 1) != parcours.Numero) {
        // The table changed under the cursor: find its record again.
        if (NumeroValide(e, parcours.Numero)) {
          // A key change or an insertion may have moved the record, say from position 5 to 7; the
          // walk then goes on at 8.
          q = ChercherDansIndex(e, parcours.Index, Ligne(e, parcours.Numero), parcours.Numero, true);
          if (q < p) return finir();
        } else {
          // Its record was deleted (its row may even be gone with its block):
          // the record that followed it now sits at the cursor's position.
          if (p == 0) return finir();
          // The step back cancels the advance below: with p = 5, q is 4 and the walk gives
          // position 5 again.
          q = p - 1;
        }
      }
      if (q + 1 > n) return finir();
      parcours.Position = q + 1;
      parcours.Numero = numeros.Numero(q);
      return donner(parcours.Numero);
    }
    default:
      return finir();
  }
}

// ---------------------------------------------------------------------------
// Walks with a routine

namespace {

// Collects the numbers of the records passing the filter in index order,
// then calls the routine for each one that still exists and still passes.
template <class Filtre, class Routine>
bool Parcourir(void* table, Integer index, Filtre&& passe, Routine&& appeler, bool sauverPosition) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e) return false;
  if (sauverPosition) XiEmpilerPosition(table);
  // The list is complete before the routine is first called, so the routine may add, delete or
  // rekey records without disturbing the walk; records it adds are not visited.
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  XiPremier(table, index);
  while (XiStatut > 0) {
    // The filter must leave the table on the record it judges, as NumeroCourant and XiSuivant both
    // depend on that place.
    if (passe()) TableIndAjouter(e->NumeroCourant, liste);
    XiSuivant(table, index);
  }
  bool arret = false;
  for (Cardinal i = 0; i < liste.NombreElements && !arret; ++i) {
    // XiLire comes first: it refuses a deleted record and otherwise loads the one that the filter
    // and the routine look at. The filter thus sees what earlier calls changed.
    if (XiLire(table, liste.Elements[i]) && passe()) arret = appeler();
  }
  if (sauverPosition) XiDepilerPosition(table);
  return arret;
}

}  // namespace

// Answers true only when the routine did, which stops the walk; a nil routine, no table or a walk
// to the end gives false. A nil filter passes every record.
bool XiPourChaque(void* table, Integer index, TypeRoutineXi routine, void* argument, TypeFiltreXi filtre,
                  void* argumentFiltre, bool sauverPosition) {
  if (!routine) return false;
  return Parcourir(
      table, index, [&] { return !filtre || filtre(argumentFiltre); }, [&] { return routine(argument); },
      sauverPosition);
}

bool XiPourChaqueMethode(void* table, Integer index, void* argument, const TypeMethodeXi& routine,
                         const TypeMethodeXi& filtre, void* argumentFiltre, bool sauverPosition) {
  if (!routine) return false;
  return Parcourir(
      table, index, [&] { return !filtre || filtre(argumentFiltre); }, [&] { return routine(argument); },
      sauverPosition);
}

// Numbers without a record or a position in the index drop out, and the result is in ascending
// order. The current record moves and is not put back.
void XiNumerosEnPositions(TypeTableIndices& liste, void* table, Integer index) {
  if (!EnteteIndex(table, index) || liste.NombreElements == 0) return;
  TypeTableIndices positions{};
  TableIndInitialiser(positions);
  for (Cardinal i = 0; i < liste.NombreElements; ++i) {
    if (XiLire(table, liste.Elements[i])) {
      const Cardinal pos = XiPosition(table, index);
      if (pos != 0) TableIndInsererTrie(pos, positions);
    }
  }
  TableIndLiberer(liste);
  liste = positions;
}

void XiPositionsEnNumeros(TypeTableIndices& liste, void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || liste.NombreElements == 0) return;
  TypeTableIndices numeros{};
  TableIndInitialiser(numeros);
  for (Cardinal i = 0; i < liste.NombreElements; ++i) {
    // Sorted insertion gives number order, not position order: positions 1 and 2 holding records 9
    // and 4 become 4, 9.
    if (XiAllerA(table, index, liste.Elements[i])) TableIndInsererTrie(e->NumeroCourant, numeros);
  }
  TableIndLiberer(liste);
  liste = numeros;
}

// ---------------------------------------------------------------------------
// Inspection

TypeDescriptionXi XiDecrire(void* table) {
  TypeDescriptionXi d;
  TypeEnteteXi* e = Entete(table);
  if (!e) {
    d.IndexCourant = 0;
    return d;
  }
  d.TailleFiche = e->TailleFiche;
  d.Capacite = e->Capacite;
  d.FichesParBloc = e->FichesParBloc;
  d.TailleBloc = e->TailleBloc;
  d.NombreBlocs = Cardinal(e->Blocs.size());
  d.FichesAllouees = e->FichesAllouees;
  d.NombreIndex = e->NombreIndex;
  d.IndexCourant = e->IndexCourant;
  d.PositionCourante = e->PositionCourante;
  d.ProfondeurPile = e->Pile->NombreElements();
  return d;
}

std::vector<Cardinal> XiNumerosLibres(void* table) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return {};
  const TypeTableIndices& l = e->NumerosLibres;
  return std::vector<Cardinal>(l.Elements, l.Elements + l.NombreElements);
}

// Empty text means no breach, or no table. The order of the checks matters: the block totals, for
// one, must hold before the row walk may index the blocks.
std::string XiVerifierCoherence(void* table) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return {};
  const Cardinal n = e->NombreFiches;
  const TypeTableIndices& l = e->NumerosLibres;
  // The highest number in use: 5 live records with 2 and 4 free give 7, and 7 itself must be live,
  // hence the >= below.
  const Cardinal haut = n + l.NombreElements;
  for (Cardinal i = 0; i < l.NombreElements; ++i) {
    if (i > 0 && l.Elements[i] <= l.Elements[i - 1]) return "numéros libres non triés";
    if (l.Elements[i] == 0 || l.Elements[i] >= haut) return "numéro libre hors des numéros vivants";
  }
  if (e->FichesAllouees != e->Blocs.size() * e->FichesParBloc) return "fiches allouées incohérentes";
  if (haut > e->FichesAllouees) return "numéro au-delà des blocs";
  if (!e->Blocs.empty() && e->Blocs.back().NombreFiches == 0) return "dernier bloc vide";
  std::vector<Cardinal> vivants;
  vivants.reserve(n);
  std::vector<Cardinal> parBloc(e->Blocs.size(), 0);
  for (Cardinal num = 1; num <= e->FichesAllouees; ++num) {
    // Rows past haut are visited too: an allocated row without a live record must be all zeros.
    const bool vivant = num <= haut && !TableIndContient(l, num);
    const Byte* ligne = Ligne(e, num);
    if (vivant) {
      vivants.push_back(num);
      ++parBloc[(num - 1) / e->FichesParBloc];
    } else if (std::any_of(ligne, ligne + e->TailleFiche, [](Byte b) { return b != 0; })) {
      return Format("ligne libre %d non nulle", {num});
    }
  }
  if (vivants.size() != n) return "nombre de fiches incohérent";
  for (std::size_t b = 0; b < parBloc.size(); ++b)
    if (parBloc[b] != e->Blocs[b].NombreFiches) return Format("compte du bloc %d faux", {Cardinal(b)});
  for (Cardinal i = 0; i < e->NombreIndex; ++i) {
    const TypeIndexXi& ix = e->Index[i];
    if (ix.Entrees.Taille() != n) return Format("index %d : taille fausse", {i});
    const std::string blocs = ix.Entrees.Verifier();
    if (!blocs.empty()) return Format("index %d : %s", {i, blocs});
    const std::vector<Cardinal> numeros = ix.Entrees.Numeros();
    std::vector<Cardinal> tries(numeros);
    std::sort(tries.begin(), tries.end());
    // The size test alone would accept 1, 1, 3 for live records 1, 2, 3; the sorted comparison
    // catches a repeat or a stray before these numbers' rows are read.
    if (tries != vivants) return Format("index %d : numéros faux", {i});
    for (Cardinal k = 1; k < n; ++k) {
      const Cardinal a = numeros[k - 1], b = numeros[k];
      const Integer r = ComparerFiches(ix, Ligne(e, a), Ligne(e, b));
      // Equal keys must stand in ascending number order; k is the 1-based position of the first of
      // the pair.
      if (r > 0 || (r == 0 && a > b)) return Format("index %d : désordre en position %d", {i, k});
    }
    // Kept codes are compared with codes made afresh from the rows, since a stale one would
    // mislead searches.
    if (ix.Entrees.AvecCodes()) {
      for (Cardinal k = 0; k < n; ++k)
        if (!(ix.Entrees.Code(k) == CoderCle(ix, Ligne(e, numeros[k]))))
          return Format("index %d : code faux en position %d", {i, k + 1});
    }
  }
  // Number and pointer go together: a current number requires the address of its row, and 0
  // requires nil.
  if (e->NumeroCourant != 0 && e->FicheCourante != Ligne(e, e->NumeroCourant)) return "fiche courante fausse";
  if (e->NumeroCourant == 0 && e->FicheCourante) return "fiche courante sans numéro";
  return {};
}
