/*
 * Keeps two record tables: pairs of subjects that are handled together, and the old links from a
 * part to its partition. On loading, the read conversions turn stored addresses (record numbers in
 * old subject pairs) into record numbers, then the after-load routines drop empty pairs and move
 * the partition links into the parts. Subjects and partitions are reached through the
 * ServicesMatieres hooks, so these must be filled before a load. A table has one buffer and one
 * current record for all its routines, which is why walks list record numbers first and lookups
 * run under guards.
 */
#include "data/resources/SupRelationsMatieres.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRelationsMatieres_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using references::ModificationPermise;
using namespace relationsmatieres;

TServicesMatieres ServicesMatieres;
TUniteTable<TFicheRelationMatieres> UniteRelationsMatieres("SupRelationMatieres", NT_RLM);
TUniteTable<TFicheRelationPartition> UniteRelationsPartition("SupRelationPartition", NT_RLP);

namespace {

TFicheRelationMatieres* RLM() { return RelationsMatieres(); }
TFicheRelationPartition* RLP() { return RelationsPartition(); }

// The resource with that address (any kind), the resource table's current
// record kept; 0 when none has it.
Cardinal RessourceDAdresse(Integer adresse) {
  return UniteRessources.NumeroDAdresse(adresse, IndexRessources::Adresse);
}

// Clearing first keeps the values of the former record out of the new one. The buffer is written
// without a null test, so the caller must have checked that the table exists.
bool AjouterPaire(Cardinal a, Cardinal b) {
  UniteRelationsMatieres.ViderTampon();
  RLM()->MatiereA = a;
  RLM()->MatiereB = b;
  return UniteRelationsMatieres.Ajouter();
}

}  // namespace

// --- relations between subjects: stored layouts ------------------------------------------

std::span<const TDispositionStockee> DispositionsRelationMatieres() {
  // Both layouts take 8 bytes, so the size cannot tell record numbers from addresses; the base's
  // version does. Row order matters: DeclarerTableRelationsMatieres takes row 0 to mean the layout
  // before 4.0.99.
  static const TDispositionStockee table[] = {
      {{4, 0, 99, 0}, 3, TailleStockeeRelationMatieres},
      {{0, 0, 0, 0}, 0, TailleStockeeRelationMatieres},
  };
  return table;
}

// An unknown subject does not refuse the record here: with a = 12 and b = 30, where 30 was
// deleted, the record reads as (0, 0) and the answer is still true.
// ApresChargementRelationsMatieres removes such records after loading.
bool ConvertirRelationMatieresLuAvant4099(const Byte* s, TFicheRelationMatieres& cible, Integer numero) {
  const Cardinal a = GetLE<Cardinal>(s);
  const Cardinal b = GetLE<Cardinal>(s + 4);
  TFicheRelationMatieres f{};
  f.Adresse = numero;
  {
    TGardeMatiere garde;
    if (MatiereExiste(a) && MatiereExiste(b)) {
      f.MatiereA = a;
      f.MatiereB = b;
    }
  }
  cible = f;
  return true;
}

bool ConvertirRelationMatieresLu(const Byte* s, TFicheRelationMatieres& cible, Integer numero) {
  TFicheRelationMatieres f{};
  f.Adresse = numero;
  {
    TGardeMatiere garde;
    f.MatiereA = MatiereDAdresse(GetLE<Integer>(s));
    f.MatiereB = MatiereDAdresse(GetLE<Integer>(s + 4));
  }
  if (f.MatiereA == 0) return RefuserReferenceIntrouvable(".MAT", GetLE<Integer>(s));
  if (f.MatiereB == 0) return RefuserReferenceIntrouvable(".MAT", GetLE<Integer>(s + 4));
  cible = f;
  return true;
}

bool ConvertirRelationMatieresEcrit(const TFicheRelationMatieres& f, Byte* s) {
  Integer a = 0, b = 0;
  {
    TGardeMatiere garde;
    // Both addresses are fetched before the first byte is stored, so a false answer leaves the
    // output as it was.
    if (!MatiereExiste(f.MatiereA) || !MatiereExiste(f.MatiereB)) return false;
    a = AdresseMatiere(f.MatiereA);
    b = AdresseMatiere(f.MatiereB);
  }
  PutLE<Integer>(s, a);
  PutLE<Integer>(s + 4, b);
  return true;
}

// --- relations between subjects: table routines ------------------------------------------

void CreerTableRelationsMatieres() {
  using F = TFicheRelationMatieres;
  using I = IndexRelationsMatieres;
  // AB leads with one side of the pair and BA with the other, which lets
  // PourChaqueRelationDeMatiere find a subject on either side. Uniqueness makes a second add of
  // the same pair fail.
  const TCleIndex a = Cle(&F::MatiereA), b = Cle(&F::MatiereB);
  UniteRelationsMatieres.CreerTable({
      {I::AB, IndexUnique, {a, b}},
      {I::BA, IndexUnique, {b, a}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

void LibererTableRelationsMatieres() { UniteRelationsMatieres.LibererTable(); }

void DeclarerTableRelationsMatieres() {
  // The layout is chosen when the table is declared, so the open base's version must be known by
  // then. Writing has a single conversion: addresses are written whichever row was read.
  const std::size_t rang = ChoisirDisposition(DispositionsRelationMatieres(), VersionBaseOuverte);
  TProceduresNetXi p = UniteRelationsMatieres.Conversions(
      rang == 0 ? ConvertirRelationMatieresLuAvant4099 : ConvertirRelationMatieresLu, ConvertirRelationMatieresEcrit);
  p.AllerAAdresse = AllerRelationMatieresParIdentifiant;
  p.ApresChargement = ApresChargementRelationsMatieres;
  UniteRelationsMatieres.Declarer(DispositionsRelationMatieres(), rang, ".RLM", p);
}

void SauverPointeurRelationMatieres() { UniteRelationsMatieres.SauverPointeur(); }
void RestaurerPointeurRelationMatieres() { UniteRelationsMatieres.RestaurerPointeur(); }
bool AllerRelationMatieresParIdentifiant(Integer adresse) {
  return UniteRelationsMatieres.AllerAAdresse(adresse, IndexRelationsMatieres::Adresse);
}

bool ApresChargementRelationsMatieres() {
  // A relation of an old base that named a deleted subject reads as (0, 0):
  // it relates nothing and could never be written back (the save of the
  // whole table would fail on it), so it goes, as it was read, unsignalled.
  if (RLM()) {
    // The numbers are listed first and the records deleted afterwards, so the walk does not run
    // over a table that changes under it. Each record is read again because XiSupprimer acts on
    // the current one.
    std::vector<Cardinal> vides;
    UniteRelationsMatieres.PourChaque([&] {
      if (RLM()->MatiereA == 0 || RLM()->MatiereB == 0) vides.push_back(UniteRelationsMatieres.Courant());
      return false;
    });
    for (Cardinal n : vides)
      if (XiLire(RLM(), n)) XiSupprimer(RLM());
  }
  CreerRelationsMatieresParDefaut();
  return false;
}

void CreerRelationsMatieresParDefaut() { TEmpilementTraitement t(CM_CREER_RELATIONS_MATIERES_PAR_DEFAUT); }

// --- relations between subjects: changes and answers ------------------------------------

bool CreerRelationMatieres(Cardinal a, Cardinal b) {
  if (!RLM() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATION_MATIERES);
  bool tous = AjouterPaire(a, b);
  // The add stands to the left of && so that it runs even if the first one failed: with (5, 9)
  // already held and (9, 5) absent, the absent one is added and the answer is still false. A
  // subject paired with itself gets one record, as the mirror would be a duplicate.
  if (a != b) tous = AjouterPaire(b, a) && tous;
  SignalerModificationDonnees();
  return tous;
}

// Only the current record goes. Its mirror is a record of its own, which stays until it is deleted
// too; SupprimerRelationsDeMatiere reaches both.
bool SupprimerRelationMatieresCourante() {
  if (!RLM() || !ModificationPermise() || UniteRelationsMatieres.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_MATIERES);
  return UniteRelationsMatieres.Supprimer();
}

bool SupprimerRelationMatieres(Cardinal numero) {
  if (!RLM() || numero == 0 || !XiLire(RLM(), numero)) return false;
  SupprimerRelationMatieresCourante();
  return true;
}

void SupprimerRelationsMatieres(const TypeTableIndices& relations) {
  TraiterSousAttente(relations, SupprimerRelationMatieres);
}

bool PourChaqueRelationDeMatiere(Cardinal matiere, const std::function<bool()>& routine) {
  if (!RLM() || matiere == 0) return false;
  // The relations where the subject is A and where it is B, gathered in one
  // sorted list first.
  std::vector<Cardinal> relations;
  // The member pointer lets one lambda serve both sides. The field must be the first key of the
  // index given, since the walk covers the run of records where that field equals the subject.
  const auto recueillir = [&](Integer index, Cardinal TFicheRelationMatieres::*champ) {
    UniteRelationsMatieres.PourChaqueDepuis(
        index, [&] { RLM()->*champ = matiere; }, [&] { return RLM()->*champ == matiere; },
        [&] {
          relations.push_back(UniteRelationsMatieres.Courant());
          return false;
        });
  };
  recueillir(IndexRelationsMatieres::AB, &TFicheRelationMatieres::MatiereA);
  recueillir(IndexRelationsMatieres::BA, &TFicheRelationMatieres::MatiereB);
  // A subject's relation with itself is found by both passes. If records 1 to 3 hold (5, 9), (9,
  // 5) and (5, 5), subject 5 gets 1 and 3 from AB, 2 and 3 from BA; sorting and removing repeats
  // leaves 1, 2, 3.
  std::sort(relations.begin(), relations.end());
  relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
  TGardePosition garde(UniteRelationsMatieres);
  // A number that can no longer be read is passed over, so the routine may delete relations, as
  // SupprimerRelationsDeMatiere does.
  for (Cardinal n : relations)
    if (XiLire(RLM(), n) && routine()) return true;
  return false;
}

bool PourChaqueRelationDeMatiereCourante(const std::function<bool()>& routine) {
  return PourChaqueRelationDeMatiere(MatiereCourante(), routine);
}

void SupprimerRelationsDeMatiere(Cardinal matiere) {
  // The subject must still exist, so this has to be called before the subject itself is deleted.
  if (!RLM() || !MatiereExiste(matiere)) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_MATIERES_DE_MATIERE);
  PourChaqueRelationDeMatiere(matiere, [] {
    SupprimerRelationMatieresCourante();
    return false;
  });
}

bool ExisteRelationMatieres(Cardinal a, Cardinal b) {
  bool existe = UniteRelationsMatieres.SansBouger(false, [=] {
    return UniteRelationsMatieres.Chercher(
        IndexRelationsMatieres::AB,
        [=] {
          RLM()->MatiereA = a;
          RLM()->MatiereB = b;
        },
        false);
  });
  // With (7, 7) held, a daily maximum of 4 hours gives false and a maximum of 0 gives true. For
  // two different subjects the maximum is not consulted.
  if (existe && a == b) {
    TGardeMatiere garde;
    existe = ServicesMatieres.MaxHeuresJourMatiere(a) == 0;
  }
  return existe;
}

// --- partition relations ------------------------------------------------------------------

bool ConvertirRelationPartitionLu(const Byte* s, TFicheRelationPartition& cible, Integer numero) {
  TFicheRelationPartition f{};
  f.Adresse = numero;
  {
    TGardePartition garde;
    const Integer adresse = GetLE<Integer>(s);
    f.Partition = adresse != 0 ? ServicesMatieres.PartitionDAdresse(adresse) : 0;
  }
  f.Partie = RessourceDAdresse(GetLE<Integer>(s + 4));
  if (f.Partition == 0) return RefuserReferenceIntrouvable(".PRT", GetLE<Integer>(s));
  if (f.Partie == 0) return RefuserReferenceIntrouvable(".RES", GetLE<Integer>(s + 4));
  cible = f;
  return true;
}

void CreerTableRelationsPartition() {
  using F = TFicheRelationPartition;
  using I = IndexRelationsPartition;
  const TCleIndex partition = Cle(&F::Partition), partie = Cle(&F::Partie);
  UniteRelationsPartition.CreerTable({
      {I::PartitionPartie, IndexUnique, {partition, partie}},
      {I::PartiePartition, IndexAvecDoublons, {partie, partition}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

void LibererTableRelationsPartition() { UniteRelationsPartition.LibererTable(); }

void DeclarerTableRelationsPartition() {
  // No write conversion: the table is never written to a base.
  TProceduresNetXi p = UniteRelationsPartition.Conversions(ConvertirRelationPartitionLu, nullptr);
  p.AllerAAdresse = AllerRelationPartitionParIdentifiant;
  // The move answers 0 on success while the after-load step answers true on failure, hence the
  // comparison.
  p.ApresChargement = [] { return ReporterRelationsPartition() != 0; };
  UniteRelationsPartition.Declarer(TailleStockeeRelationPartition, ".RLP", p);
}

void SauverPointeurRelationPartition() { UniteRelationsPartition.SauverPointeur(); }
void RestaurerPointeurRelationPartition() { UniteRelationsPartition.RestaurerPointeur(); }
bool AllerRelationPartitionParIdentifiant(Integer adresse) {
  return UniteRelationsPartition.AllerAAdresse(adresse, IndexRelationsPartition::Adresse);
}
void CreerRelationsPartitionParDefaut() { TEmpilementTraitement t(CM_CREER_RELATIONS_PARTITION_PAR_DEFAUT); }

Integer ReporterRelationsPartition() {
  if (!RLP() || !VersionInferieureNumeros(3, 0, 0)) return 0;
  TGardePartition garde;
  TGardePosition gardeRessources(UniteRessources);
  // Each turn takes the first record, the previous one having been deleted. A relation from
  // partition record 12, whose number is 40, to part record 7 puts 40 in that part's partition
  // field: the number, not the record number.
  while (XiPremier(RLP(), 0)) {
    const Cardinal relation = UniteRelationsPartition.Courant();
    const Cardinal partition = RLP()->Partition;
    const Cardinal partie = RLP()->Partie;
    const Integer numeroPartition =
        ServicesMatieres.LirePartition(partition) ? ServicesMatieres.NumeroPartition(partition) : 0;
    if (numeroPartition != 0 && Ressources() && XiLire(Ressources(), partie)) {
      Ressources()->Partition = numeroPartition;
      XiModifier(Ressources());  // moved as it was stored: no change to signal
    }
    // The relation goes whatever became of its part, so the walk ends.
    if (!XiLire(RLP(), relation) || !XiSupprimer(RLP())) break;
  }
  return 0;
}

bool PourChaquePartitionDeRessourceCourante(const TRoutinePartition& routine) {
  if (UniteRessources.Courant() == 0) return false;
  const Byte genre = Ressources()->Genre;
  TGardePartition garde;
  // The list is complete before the routine first runs, so the routine may change the current
  // resource or partition without disturbing the walk.
  std::vector<Cardinal> partitions;
  if (genre == GenreClasse) {
    ServicesMatieres.PartitionsDeClasse(UniteRessources.Courant(), partitions);
  } else if (genre == GenrePartieTD || genre == GenrePartieOption) {
    const Integer numero = Ressources()->Partition;
    // The part holds its partition's number, whereas the routine takes a record number. A 0 means
    // that the part has no partition.
    const Cardinal p = numero != 0 ? ServicesMatieres.TrouverPartition(numero) : 0;
    if (p != 0) partitions.push_back(p);
  } else {
    return false;
  }
  for (Cardinal p : partitions) {
    if (!ServicesMatieres.LirePartition(p)) continue;
    if (routine(p)) return true;
  }
  return false;
}

bool PourChaquePartitionDeRessource(Cardinal ressource, const TRoutinePartition& routine) {
  return UniteRessources.SurNumero(ressource, false, [&] {
    const Byte genre = Ressources()->Genre;
    return (genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption) &&
           PourChaquePartitionDeRessourceCourante(routine);
  });
}
