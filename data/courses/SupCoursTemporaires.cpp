/*
 * Adds working courses with their links, and takes them away again, by filling the one shared
 * buffer of each table and calling the record store on it. The course is added first because its
 * links need its number; if a link then fails, the half-made course is handed to
 * SupprimerCoursTemporaire. Routines that read other records hold position guards until they
 * return, while DeplacerCoursHorsGrille acts on the course already current. SauverCours and
 * RestaurerCours carry a whole record out and back, and PurgerCoursTemporaires scans both tables
 * for whatever is still flagged.
 */
#include "data/courses/SupCoursTemporaires.h"

#include <algorithm>
#include <cstring>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "database/RecordStoreLectures.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

// Adds a temporary link of the course to the resource over the weeks.
bool AjouterLienTemporaire(Cardinal cours, Cardinal ressource, Byte genre, const Dom& semaines) {
  TypeRelationCours* lien = TableRelationsCours();
  // The buffer still holds the last link read, so it is cleared to keep that link's other fields
  // out of the new record.
  std::memset(static_cast<void*>(lien), 0, sizeof *lien);
  lien->Ressource = ressource;
  lien->Cours = cours;
  lien->Genre = genre;
  lien->Semaines = semaines;
  lien->Transitoire = 1;
  return XiAjouter(lien);
}

}  // namespace

Cardinal CreerCoursTemporaire(Cardinal matiere, Cardinal duree, const Dom& semaines, Cardinal ressource) {
  if (!TableCours() || !TableRelationsCours() || !Ressources()) return 0;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardePosition gardeRessource(UniteRessources);
  TypeCours& c = *TableCours();
  InitialiserCours(c);
  c.Matiere = matiere;
  c.Duree = duree;
  c.Semaines = semaines;
  c.SemainesPotentielles = semaines;
  c.SeancesMobiles = 0;
  c.NombreSeances = Cardinal(TMethodesDomaine::NombreSemaines(semaines));
  c.DansPeriode = 1;
  c.Extrait = 1;
  c.Visible = 0;
  c.Transitoire = 1;
  c.CoursCopie = 0;
  if (!XiAjouter(TableCours())) return 0;
  const Cardinal cours = XiNumeroCourant(TableCours());
  const Byte genre = GenreDeRessource(ressource);
  bool ok = AjouterLienTemporaire(cours, ressource, genre, semaines);
  if (ok && genre == GenreGroupe) {
    // Member numbers are collected before their links are added, so the walk is over when the link
    // buffer is next rewritten. After one failure ok stays false and the remaining members are
    // skipped.
    std::vector<Cardinal> membres;
    PourChaqueMembreDuGroupe(ressource, [&] {
      membres.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal m : membres)
      if (ok) ok = AjouterLienTemporaire(cours, m, GenreDeRessource(m), semaines);
  }
  if (!ok) {
    SupprimerCoursTemporaire(cours);
    return 0;
  }
  return cours;
}

Cardinal DupliquerCoursTemporaire(Cardinal cours, const Dom& semaines) {
  if (!TableCours() || !TableRelationsCours()) return 0;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  if (!XiLire(TableCours(), cours)) return 0;
  TypeCours copie = *TableCours();
  copie.Adresse = 0;
  copie.Transitoire = 1;
  copie.CoursCopie = cours;
  // The product keeps the weeks common to both: weeks 1 to 4 met with weeks 3 to 5 leave 3 and 4,
  // so NombreSeances becomes 2.
  copie.Semaines = copie.Semaines * semaines;
  copie.SemainesPotentielles = copie.SemainesPotentielles * semaines;
  copie.NombreSeances = Cardinal(TMethodesDomaine::NombreSemaines(copie.Semaines));
  copie.Visible = 0;
  *TableCours() = copie;
  if (!XiAjouter(TableCours())) return 0;
  const Cardinal numero = XiNumeroCourant(TableCours());
  for (Cardinal l : LiensDeCours(cours)) {
    if (!XiLire(TableRelationsCours(), l)) continue;
    // Copied out of the buffer, because AjouterLienTemporaire clears that same buffer before
    // filling it.
    const TypeRelationCours lien = *TableRelationsCours();
    if (!AjouterLienTemporaire(numero, lien.Ressource, lien.Genre, lien.Semaines * semaines)) {
      SupprimerCoursTemporaire(numero);
      return 0;
    }
  }
  return numero;
}

void SupprimerCoursTemporaire(Cardinal cours) {
  if (!TableCours() || !TableRelationsCours() || cours == 0) return;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  // The flag is tested on the stored record, so a wrong number can't delete a lasting course.
  if (!XiLire(TableCours(), cours) || TableCours()->Transitoire != 1) return;
  for (Cardinal l : LiensDeCours(cours))
    if (XiLire(TableRelationsCours(), l)) XiSupprimer(TableRelationsCours());
  if (XiLire(TableCours(), cours)) XiSupprimer(TableCours());
}

// Reads nothing itself: the caller must have made the course current, and without one nothing is
// written.
void DeplacerCoursHorsGrille() {
  TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0) return;
  c->Etat = EC_NonPlace;
  c->Place = PlaceIndefinie();
  if (c->SeancesMobiles) c->Semaines = {};
  XiModifier(c);
}

// A missing table or course gives a record filled with zeros, not an error.
TypeCours SauverCours(Cardinal cours) {
  TypeCours copie;
  std::memset(static_cast<void*>(&copie), 0, sizeof copie);
  if (!TableCours()) return copie;
  TGardeCours garde;
  if (XiLire(TableCours(), cours)) copie = *TableCours();
  return copie;
}

bool RestaurerCours(Cardinal cours, const TypeCours& copie) {
  if (!TableCours()) return false;
  TGardeCours garde;
  // Reading first makes this record the current one, so that the write below replaces it and no
  // other.
  if (!XiLire(TableCours(), cours)) return false;
  *TableCours() = copie;
  return XiModifier(TableCours());
}


Integer PurgerCoursTemporaires() {
  if (!TableCours() || !TableRelationsCours()) return 0;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  std::vector<Cardinal> cours, liens;
  // Each live record's fields read in place (no record made current).
  const TypeCours* c = TableCours();
  // Both scans only collect numbers; deletion waits until they are over. Courses are scanned first
  // because the link scan needs their list to catch unflagged links of a temporary course.
  XiPourChaqueLigne(TableCours(), [&](Cardinal numero, const Byte* ligne) {
    if (XiChampDeLigne(ligne, c, c->Transitoire) == 1) cours.push_back(numero);
  });
  TypeRelationCours* l = TableRelationsCours();
  XiPourChaqueLigne(l, [&](Cardinal numero, const Byte* ligne) {
    const Cardinal duCours = cours.empty() ? 0 : XiChampDeLigne(ligne, l, l->Cours);
    if (XiChampDeLigne(ligne, l, l->Transitoire) == 1 ||
        (duCours != 0 && std::find(cours.begin(), cours.end(), duCours) != cours.end()))
      liens.push_back(numero);
  });
  // Counts links and courses together, and only those really deleted: two courses with three links
  // each give 8.
  Integer n = 0;
  for (Cardinal l : liens)
    if (XiLire(TableRelationsCours(), l) && XiSupprimer(TableRelationsCours())) ++n;
  for (Cardinal c : cours)
    if (XiLire(TableCours(), c) && XiSupprimer(TableCours())) ++n;
  return n;
}
