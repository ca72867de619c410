// The delete-cascade checker of the course units: after a subject, a
// typology, a grouping, a memo, a partition or a class was deleted, every
// table that still holds a record pointing to it, by table code (empty:
// nothing dangling).
#pragma once

#include <string>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibiliteMatieres.h"

namespace referencespendantes {

// Adds nom once per matching record, so a table with three records pointing to the deleted item
// appears three times in trouvees.
template <class Unite, class Pointe>
void Parcourir(std::vector<std::string>& trouvees, Unite& unite, const char* nom, Pointe pointe) {
  // A unit that is not open counts as holding nothing: no entry is added and the caller goes on to
  // its next table.
  if (!unite.Existe()) return;
  unite.PourChaque([&] {
    if (pointe(*unite.Fiche())) trouvees.push_back(nom);
    // Returning false lets the walk go on, so that each match is recorded and not just the first.
    return false;
  });
}

inline std::vector<std::string> ReferencesAMatiere(Cardinal m) {
  std::vector<std::string> r;
  // The subject's own record is reported too, so an empty result also means that the subject
  // itself is gone.
  if (ExisteMatiere(m)) r.push_back(".MAT");
  Parcourir(r, UniteCours, ".CRS", [m](const TypeCours& c) { return c.Matiere == m; });
  Parcourir(r, UniteRelationsMatieres, ".RLM", [m](const auto& f) { return f.MatiereA == m || f.MatiereB == m; });
  Parcourir(r, UniteRelationsRessourceMatiere, ".RRM", [m](const auto& f) { return f.Matiere == m; });
  Parcourir(r, UniteApportsMatiere, ".PAM", [m](const auto& f) { return f.Matiere == m; });
  // Element is a number whose meaning depends on the kind of the family. Without the kind test, an
  // element of another kind that happens to carry the number m would be reported as a reference to
  // the subject.
  Parcourir(r, UniteRelationsFamille, ".RFM",
            [m](const auto& f) { return f.Element == m && GenreFamilleNumero(f.Famille) == GF_Matiere; });
  if (ExisteVisibiliteMatiere(m)) r.push_back("visibilite");
  return r;
}

inline std::vector<std::string> ReferencesATypologie(Cardinal t) {
  std::vector<std::string> r;
  Parcourir(r, UniteCours, ".CRS", [t](const TypeCours& c) { return c.Typologie == t; });
  Parcourir(r, UniteApportsMatiere, ".PAM", [t](const auto& f) { return f.Typologie == t; });
  return r;
}

inline std::vector<std::string> ReferencesARegroupement(Cardinal g) {
  std::vector<std::string> r;
  Parcourir(r, UniteCours, ".CRS", [g](const TypeCours& c) { return c.Regroupement == g; });
  return r;
}

inline std::vector<std::string> ReferencesAMemo(Cardinal memo) {
  std::vector<std::string> r;
  Parcourir(r, UniteCours, ".CRS", [memo](const TypeCours& c) { return c.Memo == memo; });
  return r;
}

// A partition by its number (the parts carry it) and record number.
inline std::vector<std::string> ReferencesAPartition(Cardinal partition, Integer numero) {
  std::vector<std::string> r;
  if (LirePartition(partition)) r.push_back(".PRT");
  // Parts are matched by the partition's number, not by its record number. A numero of 0 matches
  // nothing; otherwise parts whose Partition is 0 would all be reported.
  Parcourir(r, UniteRessources, ".RES", [numero](const TFicheRessource& f) {
    return (f.Genre == GenrePartieTD || f.Genre == GenrePartieOption) && numero != 0 && f.Partition == numero;
  });
  // Here the link holds the record number, so the two arguments are not interchangeable.
  Parcourir(r, UniteRelationsPartition, ".RLP", [partition](const auto& f) { return f.Partition == partition; });
  return r;
}

// A class: its partitions.
inline std::vector<std::string> ReferencesAClasse(Cardinal classe) {
  std::vector<std::string> r;
  Parcourir(r, UnitePartitions, ".PRT", [classe](const TFichePartition& f) { return f.Classe == classe; });
  // The course links store a class in their Ressource field, hence the comparison with the class
  // number.
  Parcourir(r, UniteRelationsCours, ".RLC", [classe](const TypeRelationCours& l) { return l.Ressource == classe; });
  return r;
}

}  // namespace referencespendantes
