// The classes list's walk, the ranks of long labels and the family key of
// the sorts (see SupTriListes.h).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "platform/Collation.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/SupTriListes_p.h"

namespace {

using I = IndexRessources;

Integer Position(void* table, Cardinal numero, Integer index) {
  return table && numero != 0 ? Integer(XiPositionDeFiche(table, numero, index)) : 0;
}

bool Vide(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum).empty(); }

// The resource current; its context.
struct TClasseContexte {
  // Multiplier of the composed keys, and the offset that sends empty codes to the end.
  Integer nombre = 0;   // records of the resources table
  Integer rangNom = 0;  // the resource's name position
  // True for the value of the owning class, false for the value of a part.
  bool composer = false;
  // Set only for criterion 16; null otherwise.
  const TRangsLibellesLongs* libelles = nullptr;
};

Integer K(Int64 v, const TClasseContexte& c) { return CleAvecRangNom(v, c.nombre, c.rangNom, c.composer); }

// ValeurTriClasse of the current resource.
Integer ValeurClasse(Byte critere, Cardinal numero, const TClasseContexte& c) {
  // This is the table's current record, so AllerA must have read `numero` just before: fields come
  // from r, index positions from `numero`, and both must describe the same resource.
  const TFicheRessource& r = *Ressources();
  switch (critere) {
    case 1: {
      // An index position already orders the records, so it is not composed with the name. With
      // 200 records, an empty code at position 5 gives 205 when composing; otherwise all empty
      // codes share 200.
      if (!Vide(r.Code, 16)) return Position(Ressources(), numero, I::GenrePartitionCode);
      return c.composer ? BornerCleTri(Int64(Position(Ressources(), numero, I::GenrePartitionCode)) + c.nombre)
                        : c.nombre;
    }
    case 2: return c.rangNom;
    case 3: {
      const Cardinal cursus = Cardinal(r.Cursus());
      // The copy only tests that the curriculum still exists. A class without one gets the number
      // of curricula plus one, so with 10 curricula it ranks 11th, after them all.
      TFicheCursus fiche{};
      if (Cursus() && cursus != 0 && XiCopierFiche(Cursus(), cursus, &fiche))
        return K(Position(Cursus(), cursus, IndexCursus::LibelleCode), c);
      return K(Int64(Cursus() ? XiNombreFiches(Cursus()) : 0) + 1, c);
    }
    // The family key already contains the name position and is composed once more: with 100
    // records, sub-family rank 2 and position 7 give 207, then 20707.
    case 4: return K(RangFamilleElement(numero, 2), c);
    case 5: case 6: return K(r.EffectifSaisi, c);
    case 7: return K(r.EffectifCalcule, c);
    case 8: return K(r.MaxJour, c);
    case 9: return K(r.MaxSemaine, c);
    case 10: return K(r.Occupation, c);
    case 12: return K(Position(Calendriers(), Cardinal(r.Calendrier()), IndexCalendriers::Nom), c);
    case 13: return K(r.HorsEnseignement, c);
    case 14: return K(NombreJoursDePresence(), c);
    case 16: return K(c.libelles ? c.libelles->Rang(numero) : 1, c);
    case 18: return K(r.LiensSelonEleves() & 0xFF, c);
    case 20: return K(r.Publiee, c);
    case 21: return Position(Ressources(), numero, I::IdentifiantExterne);
    case 11: {
      Integer valeur = 0;
      // The period occupation has priority, then the value from the ValeurTri hook, and the name
      // position applies when neither answers.
      if (tri_listes::OccupationPeriode(valeur)) return K(valeur, c);
      // The occupation-rate display computes it.
      valeur = c.rangNom;
      if (ServicesTriListes.ValeurTri(GenreClasse, critere, numero, valeur)) return K(valeur, c);
      return c.rangNom;
    }
    case 17: return K(tri_listes::CleProprietaire(), c);
    case 19: {
      bool existe = false;
      const Byte visibilite = tri_listes::VisibiliteCourante(existe);
      // A plain 0, without the name position, keeps resources with no visibility at the head.
      return existe ? K(visibilite, c) : 0;
    }
    default: return c.rangNom;
  }
}

TClasseContexte AllerA(Cardinal ressource, Integer nombre, bool composer, const TRangsLibellesLongs* libelles) {
  // Moves the current record of the resources table, on which ValeurClasse then depends.
  XiLire(Ressources(), ressource);
  return {nombre, Position(Ressources(), ressource, I::GenrePartitionNom), composer, libelles};
}

// The relation lines of the classes list (kind 2), in index 1 order.
std::vector<Cardinal> LignesClasses() {
  // The numbers are collected first, so that CalculerClesClasses modifies the lines with no walk
  // of the table under way.
  std::vector<Cardinal> lignes;
  TFicheRelationRessource cle{};
  // With the other fields at zero, the walk starts at the first line of this kind; the loop ends
  // at the first line of another kind.
  cle.Genre1 = GenreClasse;
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource ligne{};
  while (XiParcoursSuivant(parcours, &ligne) && ligne.Genre1 == GenreClasse) lignes.push_back(parcours.Numero);
  return lignes;
}

// The position of a partition (by its number) in the partitions' index 1.
Integer RangPartition(Integer numero) {
  if (!TablePartitions()) return 0;
  // The lookup by number may move the current partition; the guard gives the caller's back.
  TGardePartition garde;
  return Position(TablePartitions(), PartitionDeNumero(numero), IndexPartitions::ClasseNom);
}

}  // namespace

Integer RangFamilleElement(Cardinal element, Byte genreOnglet) {
  // The kind indexes FamilleAfficheeParGenre below, so it is checked before use.
  if (!Familles() || genreOnglet >= NombreGenresOnglet) return 0;
  const bool matiere = genreOnglet == 0;
  void* table = matiere ? static_cast<void*>(TableMatieres()) : static_cast<void*>(Ressources());
  if (!table) return 0;
  const Int64 elements = XiNombreFiches(table);
  const Int64 position = Position(table, element, matiere ? Integer(IndexMatieres::NomCode) : Integer(I::GenrePartitionNom));
  TGardePosition familles(UniteFamilles);
  TGardePosition sousFamilles(UniteSousFamilles);
  TGardePosition relations(UniteRelationsFamille);
  if (!AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[genreOnglet]), genreOnglet))
    return BornerCleTri(elements);  // no such family: every element alike
  // The number is valid only after AllerFamilleDeRang has succeeded, since it is read from the
  // current record.
  const Cardinal famille = XiNumeroCourant(Familles());
  const Cardinal sousFamille = RelationsFamille() ? SousFamilleDElement(famille, element) : 0;
  // With 50 elements and 4 sub-families, rank 2 at position 7 gives 107 and the highest key with a
  // value is 250; elements without a value all get 300.
  if (sousFamille != 0) return BornerCleTri(Int64(RangSousFamille(sousFamille)) * elements + position);
  // Without a value: past the last sub-family's last element (the rank of
  // one sub-family more), so that no element with a value ties with them.
  return BornerCleTri(Int64(NombreSousFamillesDeFamille(famille) + 1) * elements + elements);
}

TRangsLibellesLongs::TRangsLibellesLongs(bool salles) : table_(salles ? LibellesSalle() : LibellesClasse()) {
  if (!table_) return;
  TypeParcoursXi parcours;
  const TFicheLibelle cle{};
  XiDebutParcours(parcours, table_, IndexLibelles::Ressource, &cle);
  TFicheLibelle fiche{};
  while (XiParcoursSuivant(parcours, &fiche)) {
    std::string libelle = LireChaineCourte(fiche.Libelle, 73);
    // Empty labels are left out so that they take no rank; duplicates stay in.
    if (!libelle.empty()) libelles_.push_back(std::move(libelle));
  }
  // Rang searches with this same comparison; changing one without the other would break the binary
  // search.
  std::sort(libelles_.begin(), libelles_.end(),
            [](const std::string& a, const std::string& b) { return CollateStringCI(a, b) < 0; });
}

Integer TRangsLibellesLongs::Rang(Cardinal ressource) const {
  const Integer absent = Integer(libelles_.size()) + 1;
  if (!table_) return absent;
  TypeParcoursXi parcours;
  TFicheLibelle cle{};
  cle.Ressource = ressource;
  XiDebutParcours(parcours, table_, IndexLibelles::Ressource, &cle);
  TFicheLibelle fiche{};
  // The walk starts at the first label at or after the key, which may belong to another resource,
  // hence the second test.
  if (!XiParcoursSuivant(parcours, &fiche) || fiche.Ressource != ressource) return absent;
  const std::string libelle = LireChaineCourte(fiche.Libelle, 73);
  if (libelle.empty()) return absent;
  const auto it = std::lower_bound(libelles_.begin(), libelles_.end(), libelle,
                                   [](const std::string& a, const std::string& b) { return CollateStringCI(a, b) < 0; });
  // Equal labels share the rank of the first: in A, B, B, C, both B give 2 and C gives 4.
  return Integer(it - libelles_.begin()) + 1;
}

void CalculerClesClasses(Byte critere) {
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition relations(UniteRelationsRessources);
  TGardePosition ressources(UniteRessources);
  // The guard is made only when the partitions table exists, and the optional keeps it alive until
  // the end of the function.
  std::optional<TGardePartition> partitions;
  if (TablePartitions()) partitions.emplace();
  std::optional<TRangsLibellesLongs> libelles;
  // Reading and sorting the label table is worth its cost only for the long-label criterion.
  if (critere == 16) libelles.emplace(false);
  const Integer nombre = Integer(XiNombreFiches(Ressources()));
  const Integer nombrePartitions = TablePartitions() ? Integer(XiNombreFiches(TablePartitions())) : 0;
  for (Cardinal numero : LignesClasses()) {
    TFicheRelationRessource ligne{};
    if (!XiCopierFiche(RelationsRessources(), numero, &ligne)) continue;
    TypeLigneClasse l;
    l.NombrePartitions = nombrePartitions;
    // Composing keeps two classes of equal value apart, so their parts do not mix: with 100
    // resources, value 30 at name positions 7 and 8 gives 3007 and 3008.
    l.ValeurClasse = ValeurClasse(critere, ligne.Ressource1, AllerA(ligne.Ressource1, nombre, true, libelles ? &*libelles : nullptr));
    // This must follow the class's value, because it makes the line's own resource current, and r
    // below reads that one.
    const TClasseContexte propre = AllerA(ligne.Ressource2, nombre, false, libelles ? &*libelles : nullptr);
    l.RangNom = propre.rangNom;
    const TFicheRessource& r = *Ressources();
    if (r.Partition != 0 && (r.Genre == GenrePartieTD || r.Genre == GenrePartieOption)) {
      l.Partie = true;
      l.PartieOption = r.Genre == GenrePartieOption;
      if (!l.PartieOption) l.RangPartition = RangPartition(r.Partition);
      // Not composed: parts of equal value tie on the third key and are left to the fields that
      // follow it in the index.
      l.ValeurPartie = ValeurClasse(critere, ligne.Ressource2, propre);
    }
    const TypeClesTri cles = ClesLigneClasse(l);
    // `ligne` was only a copy. The line must be current here, since the keys are written into the
    // table's own record before XiModifier stores it; a line that cannot be read keeps its old
    // keys.
    if (!XiLire(RelationsRessources(), numero)) continue;
    TFicheRelationRessource* t = RelationsRessources();
    t->CleC = cles.Cle1;
    t->CleB = cles.Cle2;
    t->CleA = cles.Cle3;
    XiModifier(t);
  }
  TypeInfosListe& infos = InfosListes[TypeListeClasses];
  // Applied once all keys are written, as the rows may have moved. Without a list control, only
  // the keys change.
  if (infos.Liste) infos.Liste->AppliquerSelection(infos.Selection);
}

void TrierListeClasses(Byte choix) { CalculerClesClasses(ChoisirCritere(TypeListeTri::Classes, choix)); }
