#include "data/resources/SupRelationsMatieres.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRelationsMatieres_p.h"
#include "data/resources/SupRessource.h"
#include "platform/ByteOrder.h"

using namespace references;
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
  if (!Ressources() || adresse == 0) return 0;
  UniteRessources.SauverPointeur();
  const Cardinal r = AllerRessourceNumeroReseau(adresse) ? XiNumeroCourant(Ressources()) : 0;
  UniteRessources.RestaurerPointeur();
  return r;
}

bool AjouterPaire(Cardinal a, Cardinal b) {
  UniteRelationsMatieres.ViderTampon();
  RLM()->MatiereA = a;
  RLM()->MatiereB = b;
  return UniteRelationsMatieres.Ajouter();
}

}  // namespace

// --- relations between subjects: stored layouts ------------------------------------------

std::span<const TDispositionStockee> DispositionsRelationMatieres() {
  static const TDispositionStockee table[] = {
      {{4, 0, 99, 0}, 3, TailleStockeeRelationMatieres},
      {{0, 0, 0, 0}, 0, TailleStockeeRelationMatieres},
  };
  return table;
}

bool ConvertirRelationMatieresLuAvant4099(void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const auto* s = static_cast<const Byte*>(source);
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
  *static_cast<TFicheRelationMatieres*>(cible) = f;
  return true;
}

bool ConvertirRelationMatieresLu(void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const auto* s = static_cast<const Byte*>(source);
  TFicheRelationMatieres f{};
  f.Adresse = numero;
  {
    TGardeMatiere garde;
    f.MatiereA = MatiereDAdresse(GetLE<Integer>(s));
    f.MatiereB = MatiereDAdresse(GetLE<Integer>(s + 4));
  }
  if (f.MatiereA == 0 || f.MatiereB == 0) return false;
  *static_cast<TFicheRelationMatieres*>(cible) = f;
  return true;
}

bool ConvertirRelationMatieresEcrit(void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  auto* f = static_cast<TFicheRelationMatieres*>(source);
  f->Adresse = numero;
  Integer a = 0, b = 0;
  {
    TGardeMatiere garde;
    if (!MatiereExiste(f->MatiereA) || !MatiereExiste(f->MatiereB)) return false;
    a = AdresseMatiere(f->MatiereA);
    b = AdresseMatiere(f->MatiereB);
  }
  auto* s = static_cast<Byte*>(cible);
  PutLE<Integer>(s, a);
  PutLE<Integer>(s + 4, b);
  return true;
}

// --- relations between subjects: table routines ------------------------------------------

void CreerTableRelationsMatieres() {
  UniteRelationsMatieres.CreerTable(3);
  DeclarerIndex(UniteRelationsMatieres, 1, true,
                {CleDecalage{offsetof(TFicheRelationMatieres, MatiereA), 4, ComparerCardinal},
                 CleDecalage{offsetof(TFicheRelationMatieres, MatiereB), 4, ComparerCardinal}});
  DeclarerIndex(UniteRelationsMatieres, 2, true,
                {CleDecalage{offsetof(TFicheRelationMatieres, MatiereB), 4, ComparerCardinal},
                 CleDecalage{offsetof(TFicheRelationMatieres, MatiereA), 4, ComparerCardinal}});
  DeclarerIndex(UniteRelationsMatieres, 3, false, {CleDecalage{0, 4, ComparerEntier}});
}

void LibererTableRelationsMatieres() { UniteRelationsMatieres.LibererTable(); }

void DeclarerTableRelationsMatieres() {
  const std::size_t rang = ChoisirDisposition(DispositionsRelationMatieres(), VersionBaseOuverte);
  TProceduresNetXi p;
  p.NetXiToXi = rang == 0 ? TProcConvertion(ConvertirRelationMatieresLuAvant4099)
                          : TProcConvertion(ConvertirRelationMatieresLu);
  p.XiToNetXi = ConvertirRelationMatieresEcrit;
  p.AllerAAdresse = AllerRelationMatieresParIdentifiant;
  p.ApresChargement = ApresChargementRelationsMatieres;
  UniteRelationsMatieres.Declarer(DispositionsRelationMatieres(), rang, ".RLM", p);
}

void SauverPointeurRelationMatieres() { UniteRelationsMatieres.SauverPointeur(); }
void RestaurerPointeurRelationMatieres() { UniteRelationsMatieres.RestaurerPointeur(); }
bool AllerRelationMatieresParIdentifiant(Integer adresse) { return UniteRelationsMatieres.AllerAAdresse(adresse, 3); }

bool ApresChargementRelationsMatieres() {
  // A relation of an old base that named a deleted subject reads as (0, 0):
  // it relates nothing and could never be written back (the save of the
  // whole table would fail on it), so it goes, as it was read, unsignalled.
  if (RLM()) {
    std::vector<Cardinal> vides;
    UniteRelationsMatieres.PourChaque([&] {
      if (RLM()->MatiereA == 0 || RLM()->MatiereB == 0) vides.push_back(XiNumeroCourant(RLM()));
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
  if (a != b) tous = AjouterPaire(b, a) && tous;
  SignalerModificationDonnees();
  return tous;
}

bool SupprimerRelationMatieresCourante() {
  if (!RLM() || !ModificationPermise() || Courant(UniteRelationsMatieres) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_MATIERES);
  return UniteRelationsMatieres.Supprimer();
}

bool SupprimerRelationMatieres(Cardinal numero) {
  if (!RLM() || numero == 0 || !XiLire(RLM(), numero)) return false;
  SupprimerRelationMatieresCourante();
  return true;
}

void SupprimerRelationsMatieres(const TypeTableIndices& relations) {
  const std::vector<Cardinal> copie(relations.Elements, relations.Elements + relations.NombreElements);
  TAttenteTableau attente(Cardinal(copie.size()));
  for (Cardinal n : copie) {
    SupprimerRelationMatieres(n);
    attente.Avancer();
  }
}

bool PourChaqueRelationDeMatiere(Cardinal matiere, const std::function<bool()>& routine) {
  if (!RLM() || matiere == 0) return false;
  // The relations where the subject is A (index 1) and where it is B
  // (index 2), gathered in one sorted list first.
  std::vector<Cardinal> relations;
  const auto recueillir = [&](Integer index, Cardinal TFicheRelationMatieres::*champ) {
    UniteRelationsMatieres.PourChaqueDepuis(
        index, [&] { RLM()->*champ = matiere; }, [&] { return RLM()->*champ == matiere; },
        [&] {
          relations.push_back(XiNumeroCourant(RLM()));
          return false;
        });
  };
  recueillir(1, &TFicheRelationMatieres::MatiereA);
  recueillir(2, &TFicheRelationMatieres::MatiereB);
  std::sort(relations.begin(), relations.end());
  relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
  UniteRelationsMatieres.SauverPointeur();
  bool arret = false;
  for (Cardinal n : relations) {
    if (XiLire(RLM(), n) && routine()) {
      arret = true;
      break;
    }
  }
  UniteRelationsMatieres.RestaurerPointeur();
  return arret;
}

bool PourChaqueRelationDeMatiereCourante(const std::function<bool()>& routine) {
  return PourChaqueRelationDeMatiere(MatiereCourante(), routine);
}

void SupprimerRelationsDeMatiere(Cardinal matiere) {
  if (!RLM() || !MatiereExiste(matiere)) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_MATIERES_DE_MATIERE);
  PourChaqueRelationDeMatiere(matiere, [] {
    SupprimerRelationMatieresCourante();
    return false;
  });
}

bool ExisteRelationMatieres(Cardinal a, Cardinal b) {
  if (!RLM()) return false;
  UniteRelationsMatieres.SauverPointeur();
  UniteRelationsMatieres.ViderTampon();
  RLM()->MatiereA = a;
  RLM()->MatiereB = b;
  bool existe = UniteRelationsMatieres.Chercher(1, false);
  UniteRelationsMatieres.RestaurerPointeur();
  if (existe && a == b && ServicesMatieres.MaxHeuresJourMatiere) {
    TGardeMatiere garde;
    existe = ServicesMatieres.MaxHeuresJourMatiere(a) == 0;
  }
  return existe;
}

// --- partition relations ------------------------------------------------------------------

bool ConvertirRelationPartitionLu(void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const auto* s = static_cast<const Byte*>(source);
  TFicheRelationPartition f{};
  f.Adresse = numero;
  {
    TGardePartition garde;
    const Integer adresse = GetLE<Integer>(s);
    f.Partition = adresse != 0 && ServicesMatieres.PartitionDAdresse ? ServicesMatieres.PartitionDAdresse(adresse) : 0;
  }
  f.Partie = RessourceDAdresse(GetLE<Integer>(s + 4));
  if (f.Partition == 0 || f.Partie == 0) return false;
  *static_cast<TFicheRelationPartition*>(cible) = f;
  return true;
}

void CreerTableRelationsPartition() {
  UniteRelationsPartition.CreerTable(3);
  DeclarerIndex(UniteRelationsPartition, 1, true,
                {CleDecalage{offsetof(TFicheRelationPartition, Partition), 4, ComparerCardinal},
                 CleDecalage{offsetof(TFicheRelationPartition, Partie), 4, ComparerCardinal}});
  DeclarerIndex(UniteRelationsPartition, 2, false,
                {CleDecalage{offsetof(TFicheRelationPartition, Partie), 4, ComparerCardinal},
                 CleDecalage{offsetof(TFicheRelationPartition, Partition), 4, ComparerCardinal}});
  DeclarerIndex(UniteRelationsPartition, 3, false, {CleDecalage{0, 4, ComparerEntier}});
}

void LibererTableRelationsPartition() { UniteRelationsPartition.LibererTable(); }

void DeclarerTableRelationsPartition() {
  TProceduresNetXi p;
  p.NetXiToXi = ConvertirRelationPartitionLu;
  // No write conversion: the table is never written to a base.
  p.AllerAAdresse = AllerRelationPartitionParIdentifiant;
  p.ApresChargement = [] { return ReporterRelationsPartition() != 0; };
  UniteRelationsPartition.Declarer(TailleStockeeRelationPartition, ".RLP", p);
}

void SauverPointeurRelationPartition() { UniteRelationsPartition.SauverPointeur(); }
void RestaurerPointeurRelationPartition() { UniteRelationsPartition.RestaurerPointeur(); }
bool AllerRelationPartitionParIdentifiant(Integer adresse) { return UniteRelationsPartition.AllerAAdresse(adresse, 3); }
void CreerRelationsPartitionParDefaut() { TEmpilementTraitement t(CM_CREER_RELATIONS_PARTITION_PAR_DEFAUT); }

Integer ReporterRelationsPartition() {
  if (!RLP() || !VersionInferieureNumeros(3, 0, 0)) return 0;
  TGardePartition garde;
  UniteRessources.SauverPointeur();
  while (XiPremier(RLP(), 0)) {
    const Cardinal relation = XiNumeroCourant(RLP());
    const Cardinal partition = RLP()->Partition;
    const Cardinal partie = RLP()->Partie;
    const bool lue = !ServicesMatieres.LirePartition || ServicesMatieres.LirePartition(partition);
    const Integer numeroPartition =
        lue && ServicesMatieres.NumeroPartition ? ServicesMatieres.NumeroPartition(partition) : 0;
    if (numeroPartition != 0 && Ressources() && XiLire(Ressources(), partie)) {
      Ressources()->Partition = numeroPartition;
      XiModifier(Ressources());  // moved as it was stored: no change to signal
    }
    // The relation goes whatever became of its part, so the walk ends.
    if (!XiLire(RLP(), relation) || !XiSupprimer(RLP())) break;
  }
  UniteRessources.RestaurerPointeur();
  return 0;
}

bool PourChaquePartitionDeRessourceCourante(const TRoutinePartition& routine) {
  if (!Ressources() || Courant(UniteRessources) == 0) return false;
  const Byte genre = Ressources()->Genre;
  TGardePartition garde;
  std::vector<Cardinal> partitions;
  if (genre == GenreClasse) {
    if (ServicesMatieres.PartitionsDeClasse) ServicesMatieres.PartitionsDeClasse(Courant(UniteRessources), partitions);
  } else if (genre == GenrePartieTD || genre == GenrePartieOption) {
    const Integer numero = Ressources()->Partition;
    const Cardinal p = numero != 0 && ServicesMatieres.TrouverPartition ? ServicesMatieres.TrouverPartition(numero) : 0;
    if (p != 0) partitions.push_back(p);
  } else {
    return false;
  }
  for (Cardinal p : partitions) {
    if (ServicesMatieres.LirePartition && !ServicesMatieres.LirePartition(p)) continue;
    if (routine(p)) return true;
  }
  return false;
}

bool PourChaquePartitionDeRessource(Cardinal ressource, const TRoutinePartition& routine) {
  if (!Ressources()) return false;
  UniteRessources.SauverPointeur();
  bool r = false;
  if (ressource != 0 && XiLire(Ressources(), ressource)) {
    const Byte genre = Ressources()->Genre;
    if (genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption)
      r = PourChaquePartitionDeRessourceCourante(routine);
  }
  UniteRessources.RestaurerPointeur();
  return r;
}
