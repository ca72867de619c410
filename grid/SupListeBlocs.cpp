/*
 * Walks, collects and deletes the blocks of a day's list. The collectors take a test and fill a
 * sorted table of positions; those for a given course first make it, or each of its children, the
 * current course, which the tests then read. EnleverBlocsChevauchantCours combines them to clear
 * the places around a course.
 */
#include "grid/SupListeBlocs.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/TypeCours.h"
#include "grid/Blocs.h"

namespace {

TBloc* Bloc(TOWKList& liste, Integer indice) { return static_cast<TBloc*>(liste.Element(indice)); }

// Runs `collecte` on the course, or on each child of a parent, with the
// current course kept.
void PourCoursOuFils(Cardinal cours, const std::function<void()>& collecte) {
  if (!TableCours()) return;
  // The guard puts the former current course back on leaving, since LireCours and the walk over
  // the children change it.
  TGardeCours garde;
  if (!LireCours(cours)) return;
  if (TableCours()->Genre != GC_Pere) {
    collecte();
    return;
  }
  ParcourirCoursFils(
      [&] {
        collecte();
        return false;
      },
      false);
}

}  // namespace

bool ChercherBloc(TOWKList& liste, const TTestBloc& test, Integer& indice) {
  for (Integer i = 1; i <= liste.Nombre(); ++i) {
    if (!liste.Element(i)) continue;
    // Set before the test, so after a failed search it holds the last block tried, not 0. Only the
    // returned value tells whether one was found.
    indice = i;
    if (test(liste, i)) return true;
  }
  return false;
}

bool AfficherBlocListe(TOWKList& liste, Integer indice, bool visible) {
  Bloc(liste, indice)->SetFormesVisibles(visible);
  return false;
}

bool BlocChevaucheCoursCourant(TOWKList& liste, Integer indice) {
  const TBloc* b = Bloc(liste, indice);
  const TypeCours* c = TableCours();
  if (!b || !c) return false;
  const Int64 debutBloc = b->Place(), finBloc = debutBloc + b->Duree();
  const Int64 debutCours = c->Place, finCours = debutCours + c->Duree;
  // The ends are excluded: a block at place 5 lasting 3 covers 5 to 7, so it meets a course at 7
  // but not one at 8.
  return debutBloc < finCours && debutCours < finBloc;
}

void CollecterBlocs(TOWKList& liste, const TTestBloc& test, TypeTableIndices& indices) {
  for (Integer i = 1; i <= liste.Nombre(); ++i)
    if (liste.Element(i) && test(liste, i)) TableIndInsererTrie(Cardinal(i), indices);
}

void CollecterBlocsChevauchantCoursCourant(TOWKList& liste, TypeTableIndices& indices) {
  CollecterBlocs(liste, BlocChevaucheCoursCourant, indices);
}

Integer AjouterBloc(TBloc* bloc, TOWKList& liste) { return liste.Ajouter(bloc); }

void SupprimerBloc(Integer indice, TOWKList& liste) {
  delete Bloc(liste, indice);
  liste.Supprimer(indice);
}

void ViderBlocs(TOWKList& liste) {
  for (Integer i = 1; i <= liste.Nombre(); ++i) delete Bloc(liste, i);
  liste.Vider();
}

void CollecterBlocsDuCoursCourant(TOWKList& liste, TypeTableIndices& indices) {
  const Cardinal cours = CoursCourant();
  CollecterBlocs(
      liste, [cours](TOWKList& l, Integer i) { return Bloc(l, i)->PositionCours(cours) >= 0; }, indices);
}

void CollecterBlocsDuCours(Cardinal cours, TOWKList& liste, TypeTableIndices& indices) {
  PourCoursOuFils(cours, [&] { CollecterBlocsDuCoursCourant(liste, indices); });
}

void CollecterBlocsChevauchantCours(Cardinal cours, TOWKList& liste, TypeTableIndices& indices) {
  PourCoursOuFils(cours, [&] { CollecterBlocsChevauchantCoursCourant(liste, indices); });
}

void EnleverBlocsChevauchantCours(Cardinal cours, TOWKList& liste, Integer& premierePlace, Integer& longueur) {
  premierePlace = 0;
  longueur = 0;
  if (!TableCours()) return;
  {
    // The place and duration are copied inside this scope because the guard then restores the
    // former current course.
    TGardeCours garde;
    if (!LireCours(cours)) return;
    premierePlace = Integer(TableCours()->Place);
    longueur = Integer(TableCours()->Duree);
  }
  TypeTableIndices indices{};
  CollecterBlocsChevauchantCours(cours, liste, indices);
  Integer fin = premierePlace + longueur;
  // Goes from the highest position down, because removing an item moves those behind it: with 2
  // and 5 collected, removing 5 first leaves 2 valid.
  for (Cardinal n = indices.NombreElements; n >= 1; --n) {
    const Integer i = Integer(indices.Elements[n - 1]);
    const TBloc* b = Bloc(liste, i);
    premierePlace = std::min(premierePlace, Integer(b->Place()));
    // The range grows before the block is freed. A course over [5, 8) with blocks [3, 6) and [7,
    // 10) ends with a first place of 3 and a length of 7.
    fin = std::max(fin, Integer(b->Place() + b->Duree()));
    SupprimerBloc(i, liste);
  }
  longueur = fin - premierePlace;
  liste.Compacter();
  TableIndLiberer(indices);
}

bool ChercherBlocDuCours(Cardinal cours, TOWKList& liste, Integer& indice, Integer& position) {
  return ChercherBloc(
      liste,
      [cours, &position](TOWKList& l, Integer i) {
        position = Bloc(l, i)->PositionCours(cours);
        return position >= 0;
      },
      indice);
}
