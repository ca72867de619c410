// The partitions table: record, indexes, stored layouts, finds, walks,
// changes, colours and the components of a group.
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "data/courses/SupRelationCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetDonnee.h"
#include "netlib/NetFichier.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/SysUtils.h"
#include "platform/ByteOrder.h"

// Keeps the table of class partitions: finding, walking, creating, copying, renaming, deleting and
// recolouring them. CreerTablePartitions sets up the indexes and installs the services through
// which the resource code reaches these routines, while DeclarerTablePartitions ties the table to
// its stored layouts. Many routines act on the current partition, read and changed through P(), so
// a caller first makes a record current. Three identifiers must not be mixed: the record number (a
// Cardinal), Numero, which the parts hold in their Partition field, and Adresse, the place in the
// stored file.
TUniteTable<TFichePartition> UnitePartitions("SupPartition", NT_PRT);

namespace {

using F = TFichePartition;
F* P() { return TablePartitions(); }
bool ModePermis() { return ModeTravail != ModeConsultation; }

// Record numbers of the members of the last group loaded, shared by ChargerComposantesDeGroupe and
// ComposantesDeGroupe. They are resource numbers, not partition numbers.
std::vector<Cardinal> composantes;

// What the resource data ask of the partitions.
void RenseignerServices() {
  TServicesMatieres& s = ServicesMatieres;
  // An address of 0 or below gives partition 0 without a search.
  s.PartitionDAdresse = [](Integer a) { return a > 0 ? UnitePartitions.NumeroDAdresse(a, IndexPartitions::Adresse) : 0u; };
  s.NumeroPartition = NumeroDePartition;
  // Takes a Numero and answers a record number. Unlike PartitionDeNumero, it leaves the partition
  // it finds current.
  s.TrouverPartition = [](Integer numero) { return TrouverPartition(numero) ? PartitionCourante() : 0u; };
  // Replaces the caller's list, whereas the service of the same name in ServicesPartitions below
  // appends to it.
  s.PartitionsDeClasse = [](Cardinal classe, std::vector<Cardinal>& partitions) { partitions = PartitionsDeClasse(classe); };
  s.LirePartition = LirePartition;
  s.EmpilerPartitionCourante = EmpilerPartitionCourante;
  s.DepilerPartitionCourante = DepilerPartitionCourante;

  TServicesPartitions& p = ServicesPartitions;
  p.SauverPointeur = EmpilerPartitionCourante;
  p.RestaurerPointeur = DepilerPartitionCourante;
  p.LirePartition = [](Integer partition, Cardinal& classe, Integer& numero) {
    // The sign is tested before the conversion, since a negative Integer would become a very large
    // Cardinal. On success the partition stays current; on failure classe and numero are left
    // untouched.
    if (partition <= 0 || !LirePartition(Cardinal(partition))) return false;
    classe = P()->Classe;
    numero = P()->Numero;
    return true;
  };
  p.CreerPartition = CreerPartition;
  p.PartitionsDeClasse = [](Cardinal classe, std::vector<Integer>& partitions) {
    // Appends without clearing, so a caller that wants this class alone must pass an empty list.
    for (Cardinal x : PartitionsDeClasse(classe)) partitions.push_back(Integer(x));
  };
  p.SupprimerPartition = [](Integer partition) { return partition > 0 && SupprimerPartition(Cardinal(partition)); };
  // The source is made current first because DupliquerPartition copies the current partition; its
  // argument is the class that receives the copy.
  p.DupliquerPartition = [](Integer partition, Cardinal copie) {
    return partition > 0 && LirePartition(Cardinal(partition)) && DupliquerPartition(copie);
  };
  p.RecalculerCouleurs = RecolorerPartitionsDeClasse;

  ServicesNomsRessources.NomPartition = LibellePartition;
}

// The class whose partitions a change concerns: an existing class, not the
// nameless one.
bool ClasseValide(Cardinal classe) {
  return UniteRessources.SurNumero(classe, false,
                                   [] { return Ressources()->Genre == GenreClasse && !EstRessourceSansNom(); });
}

}  // namespace

// Returns a reference into the preferences block, so raising it changes the block itself. It holds
// the highest Numero given out or read; CreerPartition takes the next one.
Cardinal& CompteurNumerosPartitions() { return BlocPreferencesBase.Compteurs[CompteurPartitions]; }

// --- stored layouts ----------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsPartition() {
  // The position in this table is the rank that LirePartitionStockee tests: rank 0 is the 24-byte
  // record without a Numero, rank 1 the 28-byte record with one, and the last rank the current
  // size. Inserting or reordering a row means changing those tests too.
  static const TDispositionStockee table[] = {
      {{3, 0, 0, 0}, 3, 24},
      {{4, 0, 8, 0}, 3, 28},
      {{0, 0, 0, 0}, 0, TailleStockeePartition},
  };
  return table;
}

namespace {

// Why a partition being read finds no class at that address of the
// resources' file, in the user's words: the file (named) ends before it, as
// a file cut short does, or holds no class there.
std::string RaisonClasseIntrouvable(Integer adresse) {
  std::string nom;
  // Stays 0 when the base, its table or its file cannot be reached, or when the size cannot be
  // read; 0 then means an unknown size.
  std::uintmax_t taille = 0;
  if (BaseExiste(NumeroNetBaseCourante)) {
    TCustomNetTable* table = NetBaseNumero(NumeroNetBaseCourante)->Table(UniteRessources.NumeroTable());
    if (TNetFichier* fichier = table ? table->Fichier() : nullptr) {
      nom = fichier->NomFichier();
      std::error_code ec;
      taille = std::filesystem::file_size(nom, ec);
      if (ec) taille = 0;
    }
  }
  const std::string fichier = nom.empty() ? std::string(".RES") : ExtractFileName(nom);
  // An address equal to the size is already past the last byte: in a file of 4096 bytes, 4095 is
  // inside and 4096 is beyond the end. With an unknown size the other message is used, since
  // nothing can be said about where the file stops.
  if (taille > 0 && adresse >= 0 && std::uintmax_t(adresse) >= taille)
    return Format(TraduireCle("SupRessourceAuDelaDeLaFinDuFichier"),
                  {IntToStr(adresse), fichier, IntToStr(Int64(taille))});
  return Format(TraduireCle("SupRessourceAbsenteDuFichier"), {IntToStr(adresse), fichier});
}

}  // namespace

// Decodes one stored record into a local copy and hands it to f at the very end, so a refused
// record leaves f unchanged. The class is stored as a network number and must be turned into a
// record number, so the resources have to be loaded before the partitions.
bool LirePartitionStockee(std::size_t rang, const Byte* s, F& f, Integer adresse) {
  F lue{};
  lue.Adresse = adresse;
  Cardinal& compteur = CompteurNumerosPartitions();
  Integer classe = 0;
  if (rang >= 2) {
    // Current layout: the name has its length byte and 30 characters in bytes 0 to 30, byte 31 is
    // a gap, then come three 4-byte integers at 32, 36 and 40.
    CopierChaineCourte(lue.Nom, 30, s, 30);
    lue.Numero = GetLEInt32(s + 32);
    classe = GetLEInt32(s + 36);
    lue.Couleur = GetLEInt32(s + 40);
  } else {
    CopierChaineCourte(lue.Nom, 30, s, 15);
    // The older layouts share a 16-byte name field. Rank 1 has Numero at 16, which pushes the
    // class to 20 and the colour to 24; rank 0 has no Numero, so they sit at 16 and 20.
    const Integer decalage = rang == 1 ? 4 : 0;
    if (rang == 1) lue.Numero = GetLEInt32(s + 16);
    classe = GetLEInt32(s + 16 + decalage);
    lue.Couleur = GetLEInt32(s + 20 + decalage);
  }
  lue.Classe = RessourceDeNumeroReseau(classe, GenreClasse);
  if (lue.Classe == 0) {
    // The user is told which file lost the class, not only this table. The
    // partition without a name is the class's options partition: it is
    // named so, not by an empty name.
    const std::string nom = LireChaineCourte(lue.Nom, 30);
    return RefuserReferenceIntrouvable(
        ".RES", classe,
        nom.empty() ? Format(TraduireCle("SupPartitionOptionsClasseIntrouvable"), {RaisonClasseIntrouvable(classe)})
                    : Format(TraduireCle("SupPartitionClasseIntrouvable"), {nom, RaisonClasseIntrouvable(classe)}));
  }
  // Done after the class is found, so a refused record uses up no number. Rank 0 records are
  // numbered in reading order. For the others the counter is raised to the highest Numero met:
  // with the counter at 5, reading 9 makes it 9 and the next partition created gets 10.
  if (rang == 0)
    lue.Numero = Integer(++compteur);
  else if (lue.Numero > 0)
    compteur = std::max(compteur, Cardinal(lue.Numero));
  f = lue;
  return true;
}

// Writes the layout that LirePartitionStockee reads at rank 2, so the offsets of the two must
// change together. The older layouts are read but not written here.
void EcrirePartitionStockee(const F& f, Byte* s) {
  // Clears the gap after the name and the unused end of a short name, so that equal records give
  // equal bytes.
  std::memset(s, 0, TailleStockeePartition);
  CopierChaineCourte(s, 30, f.Nom, 30);
  PutLEInt32(s + 32, f.Numero);
  // The record number of the class has a meaning in memory only; the file receives its network
  // number, which reading turns back.
  PutLEInt32(s + 36, NumeroReseauRessource(f.Classe));
  PutLEInt32(s + 40, f.Couleur);
}

// --- the table ---------------------------------------------------------------------------

void CreerTablePartitions() {
  // The unique index on class and name is what makes adding or renaming fail on a name already
  // taken in the class, and it limits a class to one nameless partition, the options one.
  // CreerPartitionNomUnique and RenommerPartitionCourante rely on that refusal.
  UnitePartitions.CreerTable({
      {IndexPartitions::ClasseNom, IndexUnique, {Cle(&F::Classe), Cle(&F::Nom)}},
      {IndexPartitions::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {IndexPartitions::Numero, IndexAvecDoublons, {Cle(&F::Numero)}},
  });
  RenseignerServices();
}

void LibererTablePartitions() {
  UnitePartitions.LibererTable();
  // The list holds record numbers from the loaded data, so it is dropped with the table.
  composantes.clear();
}

void DeclarerTablePartitions() {
  // The rank is chosen once, from the version of the open base, and captured by the read
  // conversion. That version must therefore be known before this call.
  const std::size_t rang = ChoisirDisposition(DispositionsPartition(), VersionBaseOuverte);
  TProceduresNetXi p = UnitePartitions.Conversions(
      [rang](const Byte* s, F& f, Integer n) { return LirePartitionStockee(rang, s, f, n); }, EcrirePartitionStockee);
  p.AllerAAdresse = TrouverPartitionParNumeroStocke;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerPartitionsParDefaut); };
  UnitePartitions.Declarer(DispositionsPartition(), rang, ".PRT", p);
}

void CreerPartitionsParDefaut() { TEmpilementTraitement traitement(CM_CREER_PARTITIONS_PAR_DEFAUT); }

void EmpilerPartitionCourante() { UnitePartitions.SauverPointeur(); }
void DepilerPartitionCourante() { UnitePartitions.RestaurerPointeur(); }

// --- finds -------------------------------------------------------------------------------

bool TrouverPartition(Integer numero) {
  // Searches by Numero, not by record number, and makes the partition found current. 0 stands for
  // no partition and is refused before the search.
  return numero != 0 && UnitePartitions.Chercher(IndexPartitions::Numero, [=] { P()->Numero = numero; });
}

bool TrouverPartitionParNumeroStocke(Integer adresse) {
  return UnitePartitions.AllerAAdresse(adresse, IndexPartitions::Adresse);
}

bool TrouverPartitionParClasseEtNom(Cardinal classe, const std::string& nom) {
  return UnitePartitions.Chercher(IndexPartitions::ClasseNom, [&] {
    P()->Classe = classe;
    // Fills the name in the record buffer as a length-prefixed string of at most 30 characters,
    // the form in which the index compares it.
    EcrireChaineCourte(P()->Nom, 30, nom);
  });
}

// The options partition of a class is the one whose name is empty.
bool TrouverPartitionOptions(Cardinal classe) { return TrouverPartitionParClasseEtNom(classe, ""); }

// Takes a record number and makes that partition current. It answers false without the table or
// for number 0, so callers can pass an unset number.
bool LirePartition(Cardinal partition) { return P() && partition != 0 && XiLire(P(), partition); }

Cardinal PartitionCourante() { return UnitePartitions.Courant(); }

Cardinal NumeroPartitionParClasseEtNom(Cardinal classe, const std::string& nom) {
  // The search moves the table, and SansBouger puts the current partition back, so this can be
  // called in the middle of a walk. The answer is 0 when nothing matches.
  return UnitePartitions.SansBouger<Cardinal>(
      0, [&] { return TrouverPartitionParClasseEtNom(classe, nom) ? PartitionCourante() : 0; });
}

Cardinal NumeroPartitionOptions(Cardinal classe) { return NumeroPartitionParClasseEtNom(classe, ""); }

Integer NumeroDePartition(Cardinal partition) {
  return UnitePartitions.SurNumero(partition, Integer(0), [] { return P()->Numero; });
}

Cardinal PartitionDeNumero(Integer numero) {
  return UnitePartitions.SansBouger<Cardinal>(0, [=] { return TrouverPartition(numero) ? PartitionCourante() : 0; });
}

std::string LibellePartition(Integer numero) {
  // The text is built while the partition is current and returned by value, before the position is
  // put back.
  return UnitePartitions.SansBouger<std::string>("", [=] {
    return TrouverPartition(numero) ? LibellePartitionCourante() : std::string();
  });
}

std::string LibellePartitionCourante() {
  return P() && PartitionCourante() != 0 ? LireChaineCourte(P()->Nom, 30) : "";
}

bool RessourceAPartition(Cardinal ressource) {
  // The resource is copied into a local record, so the current resource does not move. The current
  // partition does: when the answer is true, it is the partition of that part, ready for the
  // caller to read.
  TFicheRessource r{};
  if (!Ressources() || ressource == 0 || !XiCopierFiche(Ressources(), ressource, &r)) return false;
  if (r.Genre != GenrePartieTD && r.Genre != GenrePartieOption) return false;
  return TrouverPartition(r.Partition);
}

// --- walks -------------------------------------------------------------------------------

// The partition's TD parts, then its option parts: each a range of index 1
// (kind, partition, name), so that the walk ends with the partition's
// parts instead of reading every part of the later partitions.
bool ParcourirPartiesDePartition(const std::function<bool()>& routine) {
  if (!P() || !Ressources() || PartitionCourante() == 0) return false;
  // Copied before the walk, because the routine may make another partition current and the range
  // tests must keep comparing with the one the walk started from.
  const Integer numero = P()->Numero;
  TGardePartition garde;
  for (const Byte genre : {Byte(GenrePartieTD), Byte(GenrePartieOption)})
    if (UniteRessources.PourChaqueDepuis(
            IndexRessources::GenrePartitionNom,
            [numero, genre] {
              Ressources()->Genre = genre;
              // A part points to its partition by Numero, so the walk seeks that value and not the
              // record number.
              Ressources()->Partition = numero;
            },
            [numero, genre] { return Ressources()->Genre == genre && Ressources()->Partition == numero; }, routine))
      return true;
  return false;
}

bool ParcourirPartitions(const std::function<bool()>& routine) {
  return P() && UnitePartitions.PourChaque(routine);
}

std::vector<Cardinal> PartitionsDeClasse(Cardinal classe) {
  std::vector<Cardinal> partitions;
  if (!P() || classe == 0) return partitions;
  // The index on class and name keeps the partitions of a class together, so the walk starts at
  // the first one and ends as soon as the class changes. Returning the numbers as a list lets
  // callers change the table while they go through it.
  UnitePartitions.PourChaqueDepuis(
      IndexPartitions::ClasseNom, [classe] { P()->Classe = classe; }, [classe] { return P()->Classe == classe; },
      [&partitions] {
        partitions.push_back(PartitionCourante());
        return false;
      });
  return partitions;
}

bool ParcourirPartitionsNommeesDeClasse(Cardinal classe, const std::function<bool()>& routine) {
  TGardePartition garde;
  for (Cardinal p : PartitionsDeClasse(classe))
    if (LirePartition(p) && P()->Nom[0] != 0 && routine()) return true;
  return false;
}

bool PartitionCouranteUtilisee() {
  return ParcourirPartiesDePartition([] {
    // A nameless part counts as use by itself, even with no course linked to it. A partition
    // without parts is not in use.
    if (EstRessourceSansNom()) return true;
    const Cardinal partie = UniteRessources.Courant();
    bool lie = false;
    if (TableRelationsCours())
      lie = UniteRelationsCours.PourChaqueDepuis(
          IndexRelationsCours::RessourceCours, [partie] { TableRelationsCours()->Ressource = partie; },
          [partie] { return TableRelationsCours()->Ressource == partie; }, [] { return true; });
    return lie;
  });
}

bool PartitionUtilisee(Cardinal partition) {
  return UnitePartitions.SurNumero(partition, false, PartitionCouranteUtilisee);
}

// --- changes ------------------------------------------------------------------------------

bool CreerPartition(const std::string& nom, Cardinal classe) {
  if (!P() || !ModePermis()) return false;
  TEmpilementTraitement traitement(CM_CREER_PARTITION);
  TGardePosition gardeRessource(UniteRessources);
  if (!ClasseValide(classe)) return false;
  // Kept because emptying the buffer for the new record loses the current one; it is read back if
  // the addition is refused.
  const Cardinal avant = PartitionCourante();
  UnitePartitions.ViderTampon();
  Cardinal& compteur = CompteurNumerosPartitions();
  // The counter itself moves only after the addition succeeds, so a refused name uses up no
  // number. With the counter at 9 the new partition gets 10, and after a refusal the next attempt
  // gets 10 again.
  P()->Numero = Integer(compteur + 1);
  EcrireChaineCourte(P()->Nom, 30, nom);
  P()->Classe = classe;
  if (!UnitePartitions.Ajouter()) {
    XiLire(P(), avant);
    return false;
  }
  ++compteur;
  const Cardinal nouvelle = PartitionCourante();
  // The colours alternate along the class, so one more partition can shift them.
  // RecolorerPartitionsDeClasse works on the current resource, hence the reading of the class
  // first; gardeRessource puts the caller's resource back.
  if (XiLire(Ressources(), classe)) RecolorerPartitionsDeClasse();
  // Recolouring may have rewritten the new partition, so it is read again: on return it is current
  // with its stored colour.
  LirePartition(nouvelle);
  return true;
}

Cardinal CreerPartitionNomUnique(Cardinal classe) {
  if (!P() || PartitionCourante() == 0) return 0;
  // Copied now, since CreerPartition empties the record buffer that holds the name.
  const std::string nom = LibellePartitionCourante();
  bool cree = CreerPartition(nom, classe);
  // Tries the name as it is, then with 2, 3 and so on. A nameless partition gets no number, since
  // it would stop being the options one. The class and the mode are tested again so that a refusal
  // with another cause ends the loop at once instead of running through 99999.
  for (Integer k = 2; !cree && !nom.empty() && k < 100000 && ClasseValide(classe) && ModePermis(); ++k) {
    const std::string chiffres = std::to_string(k);
    std::string essai = nom.substr(0, 30);
    if (essai.size() + chiffres.size() <= 30)
      essai += chiffres;
    else
      essai = essai.substr(0, 30 - chiffres.size()) + chiffres;
    cree = CreerPartition(essai, classe);
  }
  // Falls back on the partition of that name already in the class. For an options partition this
  // means the copied parts join the existing one.
  if (!cree) TrouverPartitionParClasseEtNom(classe, nom);
  return PartitionCourante();
}

bool DupliquerPartition(Cardinal classe) {
  if (!P() || !ModePermis()) return false;
  TEmpilementTraitement traitement(CM_DUPLIQUER_PARTITION);
  TGardePosition gardeRessource(UniteRessources);
  if (!UniteRessources.SurNumero(classe, false, [] { return true; })) return false;
  const Cardinal source = PartitionCourante();
  if (!LirePartition(source)) return false;
  // The parts are listed before anything is created, because the copies are parts too and would
  // change the index being walked.
  std::vector<Cardinal> parties;
  ParcourirPartiesDePartition([&parties] {
    parties.push_back(UniteRessources.Courant());
    return false;
  });
  const Cardinal copie = CreerPartitionNomUnique(classe);
  // Getting the source back means that no copy was made, as when an options partition is copied
  // into its own class. Going on would duplicate the parts inside their own partition.
  if (copie == 0 || copie == source) return false;
  for (Cardinal partie : parties)
    if (XiLire(Ressources(), partie)) DupliquerRessource(Integer(copie));
  LirePartition(copie);
  return true;
}

bool RenommerPartitionCourante(const std::string& nom) {
  if (!P() || !ModePermis() || PartitionCourante() == 0) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_NOM_PARTITION);
  const Cardinal courante = PartitionCourante();
  EcrireChaineCourte(P()->Nom, 30, nom);
  if (UnitePartitions.Modifier()) return true;
  // The buffer already holds the refused name, so the stored record is read back over it.
  XiLire(P(), courante);
  return false;
}

bool SupprimerPartitionCourante() {
  if (!P() || !ModePermis() || PartitionCourante() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PARTITION);
  const Cardinal partition = PartitionCourante();
  // Taken before the deletion, because the class is still needed for recolouring once the record
  // is gone.
  const Cardinal classe = P()->Classe;
  std::vector<Cardinal> parties;
  ParcourirPartiesDePartition([&parties] {
    parties.push_back(UniteRessources.Courant());
    return false;
  });
  for (Cardinal partie : parties) SupprimerRessourceNumero(partie);
  // Deleting the parts may have moved the table, and Supprimer removes the current record, so the
  // partition is made current again first.
  if (!LirePartition(partition) || !UnitePartitions.Supprimer()) return false;
  TGardePosition gardeRessource(UniteRessources);
  if (XiLire(Ressources(), classe)) RecolorerPartitionsDeClasse();
  return true;
}

bool SupprimerPartition(Cardinal partition) {
  if (!P()) return false;
  TGardePartition garde;
  return LirePartition(partition) && SupprimerPartitionCourante();
}

void SupprimerPartitions(const TypeTableIndices& partitions) {
  // Works from a copy of the numbers, so the loop does not depend on the caller's list while
  // partitions are being deleted.
  const std::vector<Cardinal> copie = NumerosDe(partitions);
  for (Cardinal p : copie) SupprimerPartition(p);
}

void SupprimerPartitionsOrphelines() {
  std::vector<Cardinal> orphelines;
  ParcourirPartitions([&orphelines] {
    // An orphan is a partition whose class number leads to no resource or to a resource that is
    // not a class. The nameless class is accepted here, unlike in ClasseValide. The orphans are
    // listed first and deleted after the walk, so the index does not change under it.
    if (!UniteRessources.SurNumero(P()->Classe, false, [] { return Ressources()->Genre == GenreClasse; }))
      orphelines.push_back(PartitionCourante());
    return false;
  });
  for (Cardinal p : orphelines) SupprimerPartition(p);
}

void RecolorerPartitionsDeClasse() {
  // The class is taken from the current resource, so callers make it current first. Any other kind
  // of resource is left alone without an error.
  if (!P() || !Ressources() || UniteRessources.Courant() == 0 || Ressources()->Genre != GenreClasse) return;
  const Cardinal classe = UniteRessources.Courant();
  TGardePartition garde;
  TGardePosition gardeRessource(UniteRessources);
  TColor couleur = CouleurPartitionOptions;
  std::vector<Cardinal> nommees, options;
  for (Cardinal p : PartitionsDeClasse(classe))
    if (LirePartition(p)) (P()->Nom[0] != 0 ? nommees : options).push_back(p);
  auto ecrire = [](Cardinal p, TColor c) {
    if (!LirePartition(p)) return;
    P()->Couleur = c;
    UnitePartitions.Modifier();
  };
  for (Cardinal p : nommees) {
    bool avecParties = false;
    if (LirePartition(p)) avecParties = ParcourirPartiesDePartition([] { return true; });
    // A partition without parts keeps its colour and takes no turn in the alternation.
    if (!avecParties) {
      ecrire(p, P()->Couleur);
      continue;
    }
    // The starting value is the options colour, so the first partition with parts gets
    // CouleurPartitionA. With three named partitions of which the second has no parts, the first
    // gets A, the second is unchanged and the third gets B.
    couleur = couleur == CouleurPartitionA ? CouleurPartitionB : CouleurPartitionA;
    ecrire(p, couleur);
  }
  for (Cardinal p : options) {
    ecrire(p, CouleurPartitionOptions);
    couleur = CouleurPartitionA;
  }
}

// --- the components of a group ------------------------------------------------------------

bool ChargerComposantesDeGroupe(const TypeTableIndices& ressources) {
  // Emptied before the tests, so a false answer leaves no members of an earlier group behind. A
  // group without members answers true with an empty list.
  composantes.clear();
  if (ressources.NombreElements != 1 || !Ressources()) return false;
  const Cardinal groupe = ressources.Elements[0];
  if (GenreDeRessource(groupe) != GenreGroupe) return false;
  PourChaqueMembreDuGroupe(groupe, [] {
    composantes.push_back(UniteRessources.Courant());
    return false;
  });
  return true;
}

// The reference is to the shared list, so its contents change at the next
// ChargerComposantesDeGroupe and are emptied by LibererTablePartitions.
const std::vector<Cardinal>& ComposantesDeGroupe() { return composantes; }

std::string TexteComposante(Cardinal ressource) {
  if (!Ressources() || !P()) return "";
  // TrouverPartition below moves the partitions table; the guard puts the caller's partition back.
  TGardePartition garde;
  return UniteRessources.SurNumero<std::string>(ressource, "", [] {
    const Byte genre = Ressources()->Genre;
    // The texts of the part are taken while it is the current resource, before the name of its
    // class is looked up.
    const std::string code = CodeRessourceCourante(), nom = NomRessourceCourante();
    if (genre != GenrePartieTD && genre != GenrePartieOption) return nom;
    // A part whose partition is not found is still shown, by its code and name alone.
    if (!TrouverPartition(Ressources()->Partition)) return code + " " + nom;
    const std::string partition = LibellePartitionCourante();
    const std::string classe = NomRessourceNumero(P()->Classe);
    if (genre == GenrePartieOption) return "<" + classe + "> " + code + " " + nom;
    // A TD part with code G1 and name Groupe 1, in partition Anglais of class 6A, gives "<6A>
    // <Anglais> G1 Groupe 1". An option part leaves out the partition, which has no name to show.
    return "<" + classe + "> <" + partition + "> " + code + " " + nom;
  });
}

std::string TexteEffectifComposante(Cardinal ressource) {
  return UniteRessources.SurNumero<std::string>(ressource, "", [] { return std::to_string(EffectifRessource()); });
}
