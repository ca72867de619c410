// Creating, copying and deleting resources: the records a new resource gets,
// the copy's names and values, and deletions that leave no record pointing
// to the deleted resource in any table (checked by walking every table).
#include "data/resources/CreationRessources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace {

// One scripted partition. The services address it by its place in the vector plus one, so a
// deleted row is only marked through Existe: erasing it would shift the numbers of the rows after
// it. Numero is what a part keeps in its Partition field.
struct FaussePartition {
  Cardinal Classe;
  Integer Numero;
  std::string Nom;
  bool Existe = true;
};

// Runs the creation, copy and deletion code on the real resource, relation, student, label and
// unavailability tables, with scripted partitions, courses and cascade members. The tests read the
// fakes' data directly to see what the code asked of them.
class CreationRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ASSERT_TRUE(CreerUtilisateur("GHI"));  // no profile for the base: consultation rights

    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    // CascadeRessource is kept after this call and not with the hooks above, so the value put back
    // at the end is the filled one.
    InstallerCascadeRessource();  // whatever other tests' tables cleared
    hooks_.Keep(CascadeRessource);
    // This copy must be taken before InstallerFaux replaces members. The quota and family tests
    // take single members back from it to run against the real tables.
    cascadeAvant = CascadeRessource;
    hooks_.Keep(ServicesPartitions);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(SignalerModificationHook);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableLibellesClasse();
    CreerTableLibellesSalle();
    CreerTableIndisponibilites();
    CreerTableProtectionsRessource();
    CreerTableStatuts();
    CreerStatutsParDefaut();
    CreerRessourcesParDefaut();
    // Only the copy prefix has a text here, and it ends without a space. The expected names such
    // as "Copie de A" have one, so the joining space comes from the code under test.
    TexteDeCleHook = [](const std::string& cle, Integer) {
      return cle == "SupConstCopieDe" ? std::string("Copie de") : std::string();
    };
    SignalerModificationHook = [this] { ++marques; };
    // Comes last, once each hook it overwrites has been kept and the default resources exist.
    // Those models therefore have no entry in the fakes.
    InstallerFaux();
  }

  // Frees the tables in the reverse order of their creation. The quota and family tables come
  // first, as single tests create them after SetUp; for the other tests these calls run on tables
  // that were not created.
  void TearDown() override {
    LibererTableQuotites();
    LibererTableRelationsFamille();
    LibererTableSousFamilles();
    LibererTableFamilles();
    LibererTableStatuts();
    LibererTableProtectionsRessource();
    LibererTableIndisponibilites();
    LibererTableLibellesSalle();
    LibererTableLibellesClasse();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    // The connected user and the identifier counter are globals, so without these resets the next
    // test would start from this one's values.
    CodeUtilisateurConnecte.clear();
    CompteurIdentifiantsRessources = 0;
    // The hooks are put back after this (hooks_), when the tables' units
    // have cleared the members they filled.
  }

  // The partitions table, the tables of units not built here and the
  // courses, as scripted fakes: each holds resource record numbers.
  void InstallerFaux() {
    // Counts the saves of the partitions' position. A count still at zero shows that a refusal
    // came before the code pushed anything.
    ServicesPartitions.SauverPointeur = [this] { ++sauvegardesPartitions; };
    ServicesPartitions.RestaurerPointeur = [] {};
    // Record numbers start at 1, so 0, a number past the end and a deleted partition all give
    // false and leave the outputs untouched. With one partition, 99 fails on the size test.
    ServicesPartitions.LirePartition = [this](Integer p, Cardinal& classe, Integer& numero) {
      if (p < 1 || p > Integer(partitions.size()) || !partitions[p - 1].Existe) return false;
      classe = partitions[p - 1].Classe;
      numero = partitions[p - 1].Numero;
      return true;
    };
    // Accepts any name, empty or already used, and appends. The new record number is therefore the
    // new size of the vector.
    ServicesPartitions.CreerPartition = [this](const std::string& nom, Cardinal classe) {
      partitions.push_back({classe, prochainNumero++, nom});
      return true;
    };
    // Appends to the caller's list without clearing it, in order of creation. PartitionDe and the
    // duplication test rely on that order.
    ServicesPartitions.PartitionsDeClasse = [this](Cardinal classe, std::vector<Integer>& liste) {
      for (std::size_t i = 0; i < partitions.size(); ++i)
        if (partitions[i].Existe && partitions[i].Classe == classe) liste.push_back(Integer(i + 1));
    };
    // Deletes the partition's parts as well, as a class deletion expects. The number is not range
    // checked, so it must be one that PartitionsDeClasse or PartitionDe gave. No partition may be
    // appended while the parts are being deleted, or the reference would dangle.
    ServicesPartitions.SupprimerPartition = [this](Integer p) {
      FaussePartition& partition = partitions[p - 1];
      // The parts are listed first and deleted after the walk, because each deletion changes the
      // resource table and its current record, on which the walk depends.
      std::vector<Cardinal> parties;
      PourChaqueRessource([&] {
        const TFicheRessource& r = *Ressources();
        // Parts are matched on the stored Numero and not on the record number p. The kind is
        // tested too, so that a Partition value on another kind of resource does not count.
        if ((r.Genre == GenrePartieTD || r.Genre == GenrePartieOption) && r.Partition == partition.Numero)
          parties.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
      for (Cardinal n : parties) SupprimerRessourceNumero(n);
      partition.Existe = false;
      return true;
    };
    // Copies the row only: the same name, the class given by copie and a fresh Numero. The parts
    // are not copied. The new row is built before push_back runs, so reading the name from the
    // same vector holds even if the vector reallocates.
    ServicesPartitions.DupliquerPartition = [this](Integer p, Cardinal copie) {
      partitions.push_back({copie, prochainNumero++, partitions[p - 1].Nom});
      return true;
    };
    ServicesPartitions.RecalculerCouleurs = [this] { ++couleurs; };
    // Goes from the Numero stored in a part back to its class, with 0 for an unknown or deleted
    // partition. The explicit Cardinal(0) gives both returns the same type, which the lambda's
    // deduced return type requires.
    ServicesRelations.ClasseDePartition = [this](Integer numero) {
      for (const FaussePartition& p : partitions)
        if (p.Existe && p.Numero == numero) return p.Classe;
      return Cardinal(0);
    };

    // The set accepts duplicates, so a quota created twice for one teacher would show as a count
    // of 2. Erasing by value removes all the copies at once.
    CascadeRessource.CreerQuotite = [this](Cardinal r) { faux["quotas"].insert(r); };
    CascadeRessource.SupprimerQuotite = [this](Cardinal r) { faux["quotas"].erase(r); };
    CascadeRessource.SupprimerRelationsApportPeriodeDeRessource = [this](Cardinal r) { faux["periodes"].erase(r); };
    // The count is read once, before the first insertion, so the loop ends even if source and copy
    // are the same. A source with two entries gives the copy two more.
    CascadeRessource.CopierRelationsApportPeriode = [this](Cardinal s, Cardinal c) {
      for (std::size_t i = faux["periodes"].count(s); i > 0; --i) faux["periodes"].insert(c);
    };
    CascadeRessource.SupprimerApportsDeRessource = [this](Cardinal r) { faux["apports"].erase(r); };
    CascadeRessource.SupprimerRelationsMatieresDeRessource = [this](Cardinal r) { faux["matieres"].erase(r); };
    // The family kind is part of the key: kind 2 works on "familles2" only, so a deletion that
    // passes the wrong kind leaves the entry behind for ReferencesA to find.
    CascadeRessource.SupprimerRelationsFamilleElement = [this](Cardinal r, Integer genre) {
      faux["familles" + std::to_string(genre)].erase(r);
    };
    ServicesAppartenances.ParcourirCoursDeRessource = [this](Cardinal r, const auto& routine) {
      // The walk runs on a copy because the routine may call RetirerRessourceDuCours, which erases
      // from liensCours and would invalidate the iterators of a direct walk.
      const std::vector<std::pair<Cardinal, Cardinal>> liens = liensCours;
      for (const auto& [cours, ressource] : liens) {
        TCoursDeRessource c;
        c.Cours = cours;
        // The first true from the routine ends the walk and becomes the result, which lets the
        // same walk answer "is there a course?" and visit all of them. The routine is not called
        // for other resources' links.
        if (ressource == r && routine(c)) return true;
      }
      return false;
    };
    CascadeRessource.RetirerRessourceDuCours = [this](Cardinal cours, Cardinal r) {
      std::erase(liensCours, std::make_pair(cours, r));
    };
    // These two differ from each other and from the headcounts the tests pass, so 28 in a class or
    // 30 in a room shows that the default was applied.
    CascadeRessource.EffectifClasseParDefaut = [] { return 28; };
    CascadeRessource.CapaciteSalleParDefaut = [] { return 30; };
  }

  // Every table (and fake) that still holds a record pointing to `r`.
  std::vector<std::string> ReferencesA(Cardinal r) {
    std::vector<std::string> trouvees;
    TFicheRessource fiche{};
    if (XiCopierFiche(Ressources(), r, &fiche)) trouvees.push_back(".RES");
    // Skips a table that has not been created, which lets the quota and family tables be listed
    // here although few tests build them. The inner routine returns false so that the walk goes on
    // to the last record.
    auto parcourir = [&](auto& unite, const char* nom, auto pointe) {
      if (!unite.Existe()) return;
      unite.PourChaque([&] {
        if (pointe(*unite.Fiche())) trouvees.push_back(nom);
        return false;
      });
    };
    parcourir(UniteRelationsRessources, ".RLR", [r](const auto& f) { return f.Ressource1 == r || f.Ressource2 == r; });
    parcourir(UniteRelationsRessourceEleve, ".RRE", [r](const auto& f) { return f.Ressource == r; });
    parcourir(UniteLiensPartie, ".LPP", [r](const auto& f) { return f.RessourceA == r || f.RessourceB == r; });
    parcourir(UniteLibellesClasse, ".LCL", [r](const auto& f) { return f.Ressource == r; });
    parcourir(UniteLibellesSalle, ".LSL", [r](const auto& f) { return f.Ressource == r; });
    parcourir(UniteIndisponibilites, ".IRS", [r](const auto& f) { return f.Ressource == r; });
    parcourir(UniteProtectionsRessource, ".RRU", [r](const auto& f) { return f.Ressource == r; });
    parcourir(UniteQuotites, ".APP", [r](const auto& f) { return f.Professeur == r; });
    parcourir(UniteRelationsRessourceMatiere, ".RRM", [r](const auto& f) { return f.Ressource == r; });
    // Element holds a class number only when GenreElement says so. Without that test, another kind
    // of element with the same number would pass for a reference to r.
    parcourir(UniteApportsMatiere, ".PAM",
              [r](const auto& f) { return f.GenreElement == GenreApportClasse && f.Element == r; });
    parcourir(UniteRelationsApportPeriode, ".RAP", [r](const auto& f) { return f.Ressource == r; });
    // Family relations of the resource kinds' families (teachers, classes
    // and groups, rooms); the other kinds' elements are other tables' records.
    parcourir(UniteRelationsFamille, ".RFM", [r](const auto& f) {
      const Byte genre = GenreFamilleNumero(f.Famille);
      return f.Element == r && (genre == 1 || genre == 2 || genre == 4);
    });
    // An emptied set keeps its key in the map, so the count decides and not the presence of the
    // name. A fake is reported once, however many entries it holds for r.
    for (const auto& [nom, ressources] : faux)
      if (ressources.count(r) != 0) trouvees.push_back(nom);
    for (const auto& lien : liensCours)
      if (lien.second == r) trouvees.push_back("cours");
    for (const FaussePartition& p : partitions)
      if (p.Existe && p.Classe == r) trouvees.push_back(".PRT");
    return trouvees;
  }

  // Creates a resource and returns its number, read from the current record because a successful
  // creation leaves the new one current. If the creation fails, the number is that of whatever
  // record was current. The partition comes before the code here, unlike in CreerRessource.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer partition = 0, const std::string& code = "",
                 bool lier = false) {
    // EXPECT is used because ASSERT needs a function that returns void. The 0 passed as headcount
    // asks for the kind's default.
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, lier, partition, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Gives the record number of the class's partition at that rank, from 0 in order of creation.
  // The result 0 means there is none, since record numbers start at 1.
  Integer PartitionDe(Cardinal classe, std::size_t rang = 0) {
    std::vector<Integer> liste;
    ServicesPartitions.PartitionsDeClasse(classe, liste);
    return rang < liste.size() ? liste[rang] : 0;
  }
  std::string Nom(Cardinal r) {
    TFicheRessource f{};
    XiCopierFiche(Ressources(), r, &f);
    return LireChaineCourte(f.Nom, 30);
  }
  // Returns the record by value, so a test can go on comparing it after the current record has
  // moved. Unlike Nom, it reports a failure when the record does not exist.
  TFicheRessource Fiche(Cardinal r) {
    TFicheRessource f{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
    return f;
  }

  TCascadeRessource cascadeAvant;  // the units' own cascade
  // The fakes capture this fixture, so the hooks must not keep them once it is gone.
  testsupport::HookGuard hooks_;
  std::vector<FaussePartition> partitions;
  // Starts at 1 so that 0 stays free to mean "no partition", both in a part's record and in the
  // calls.
  Integer prochainNumero = 1;
  Integer sauvegardesPartitions = 0;
  Integer couleurs = 0;
  Integer marques = 0;
  // Keyed by the name that ReferencesA reports. Duplicates are kept because some tests check how
  // many entries there are.
  std::map<std::string, std::multiset<Cardinal>> faux;
  // Pairs of a course and a resource, in that order.
  std::vector<std::pair<Cardinal, Cardinal>> liensCours;
};

// A class is a duplicate when code and name both match: X/A is refused the second time, while Y/A
// passes with the same name. The refusal must also leave no stray relation or partition.
TEST_F(CreationRessourcesTest, UneClasseEnDoubleEstRefuseeSansRienChanger) {
  Creer(GenreClasse, "A", 0, "X");
  const Cardinal fiches = XiNombreFiches(Ressources());
  const Cardinal relations = XiNombreFiches(RelationsRessources());
  const std::size_t nombrePartitions = partitions.size();
  EXPECT_FALSE(CreerRessource(GenreClasse, "X", "A", 0, false, 0, ""));
  EXPECT_EQ(XiNombreFiches(Ressources()), fiches);
  EXPECT_EQ(XiNombreFiches(RelationsRessources()), relations);
  EXPECT_EQ(partitions.size(), nombrePartitions);
  EXPECT_TRUE(CreerRessource(GenreClasse, "Y", "A", 0, false, 0, ""));
  // Each creation, refused or not, must take back what it pushed on the processing stack.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(CreationRessourcesTest, RefusSansDroitOuSansPartitionAvantToutEmpilement) {
  const Cardinal classe = Creer(GenreClasse, "A");
  const Integer partition = PartitionDe(classe);
  const Cardinal fiches = XiNombreFiches(Ressources());
  // Creating the class above may have saved the partitions' position, so the count restarts here
  // and covers the refusals alone.
  sauvegardesPartitions = 0;
  struct Cas {
    const char* nom;
    const char* utilisateur;
    TGenreRessource genre;
    const char* libelle;
    Integer partition;
  };
  // Each case has a single reason to fail. The first two run as SPR, so only the missing partition
  // can refuse them; the GHI part has a valid partition, so only the right can.
  const Cas cas[] = {
      {"named part without partition", "SPR", GenrePartieTD, "TD1", 0},
      {"option part without partition", "SPR", GenrePartieOption, "O1", 0},
      {"teacher without the right", "GHI", GenreProfesseur, "Martin", 0},
      {"class without the right", "GHI", GenreClasse, "B", 0},
      {"part without the right", "GHI", GenrePartieTD, "TD1", partition},
      {"room without the right", "GHI", GenreSalle, "S1", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CodeUtilisateurConnecte = c.utilisateur;
    EXPECT_FALSE(CreerRessource(c.genre, "", c.libelle, 0, false, c.partition, ""));
  }
  EXPECT_EQ(sauvegardesPartitions, 0);  // nothing pushed, the partitions untouched
  EXPECT_EQ(XiNombreFiches(Ressources()), fiches);
  // A group needs no right.
  EXPECT_TRUE(CreerRessource(GenreGroupe, "", "G", 0, false, 0, ""));
  // A partition that does not exist refuses the part after the pushes.
  CodeUtilisateurConnecte = "SPR";
  // The user is SPR again, so the partition is the only cause: the class has a single one and the
  // fake's LirePartition gives false for 99. The stack check at the end shows that the pushes made
  // before this were undone.
  EXPECT_FALSE(CreerRessource(GenrePartieTD, "", "TD1", 0, false, 99, ""));
  // Empty code and name: the kind's nameless resource, which exists already.
  EXPECT_FALSE(CreerRessource(GenrePartieTD, "", "", 0, false, 0, ""));
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(CreationRessourcesTest, LesValeursParDefautSelonLeGenre) {
  const Cardinal classe = Creer(GenreClasse, "A");
  TFicheRessource f = Fiche(classe);
  EXPECT_EQ(f.Calendrier(), 1);          // default calendar
  EXPECT_EQ(f.EffectifSaisi, 28);  // the user's default headcount
  EXPECT_EQ(f.LiensSelonEleves(), 1);          // links follow the students
  EXPECT_EQ(f.Publiee, 1);
  EXPECT_EQ(LireChaineCourte(f.Proprietaire, 3), "SPR");
  // A new class starts with every week, from the first to the last, marked as modified.
  EXPECT_EQ(f.SemainesModifiees, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine));

  ASSERT_TRUE(CreerRessource(GenreSalle, "", "S1", 12, false, 0, ""));
  f = *Ressources();
  EXPECT_EQ(f.Occurrences(), 1);
  EXPECT_EQ(f.EffectifSaisi, 12);  // given: the preference is not used

  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Martin", 0, false, 0, "Jean"));
  f = *Ressources();
  EXPECT_EQ(LireChaineCourte(f.Prenom, 30), "Jean");
  EXPECT_EQ(LireChaineCourte(f.MotDePasse, 30), "");  // never the name
  EXPECT_EQ(Cardinal(f.Statut()), StatutParDefaut());
  // Without this check the comparison above would also pass if there were no default status and
  // both sides were 0.
  EXPECT_NE(f.Statut(), 0);
  // The three quotas must add up exactly, so a split that loses a remainder to rounding would
  // fail.
  EXPECT_EQ(f.QuotaT1 + f.QuotaT2 + f.QuotaT3, f.QuotiteService());
  EXPECT_EQ(f.NombreMois, ParametresEtablissement.NombreMoisProfesseurParDefaut);

  ASSERT_TRUE(CreerRessource(GenreGroupe, "", "G", 0, false, 0, ""));
  EXPECT_EQ(Ressources()->Calendrier(), 1);  // the default calendar, as a class
  // A group created with 0 stays at 0, where a class created the same way received 28.
  EXPECT_EQ(Ressources()->EffectifSaisi, 0);
}

TEST_F(CreationRessourcesTest, UneNouvelleRessourceRecoitSesEnregistrements) {
  // The models' unavailabilities go to every new resource of their kind.
  const Cardinal modeleProf = RessourceSansNomDeGenre(GenreProfesseur);
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  // The arguments are the resource, the type, the first and last place and the weeks. The last
  // place, 3, is what the teacher's copied record is recognised by below.
  ASSERT_TRUE(AjouterIndisponibilite(modeleProf, 1, 0, 3, semaines));

  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  EXPECT_EQ(faux["quotas"].count(prof), 1u);
  // A new resource is related to itself. Other tests look for this record, with both ends equal,
  // to see that a resource still stands on its own.
  EXPECT_TRUE(ExisteRelation(prof, prof));
  // IndisponibilitesRessourceCourante works on the current resource, so the teacher is read first.
  XiLire(Ressources(), prof);
  const auto indispos = IndisponibilitesRessourceCourante();
  ASSERT_EQ(indispos.size(), 1u);
  EXPECT_EQ(indispos[0].DernierePlace, 3);

  const Cardinal classe = Creer(GenreClasse, "A");
  // The "?" shows whether the call wrote anything: the expected empty label could not be told from
  // an untouched empty string.
  std::string libelle = "?";
  EXPECT_TRUE(LibelleClasseDe(classe, libelle));
  EXPECT_EQ(libelle, "");
  // Has to stop the test on 0, because the next line subtracts 1 to index the vector.
  ASSERT_NE(PartitionDe(classe), 0);  // one partition with an empty name
  EXPECT_EQ(partitions[PartitionDe(classe) - 1].Nom, "");

  const Cardinal salle = Creer(GenreSalle, "S1");
  EXPECT_TRUE(LibelleSalleDe(salle, libelle));

  // Parts: the class's calendar, the relation from the class, and a TD part
  // created with the link flag is linked to the TD parts of the class's
  // other partitions only.
  XiLire(Ressources(), classe);
  // 7 is not the default calendar, which is 1, so a part that shows 7 can only have taken it from
  // its class.
  Ressources()->DefinirCalendrier(7);
  XiModifier(Ressources());
  ASSERT_TRUE(ServicesPartitions.CreerPartition("Langues", classe));
  const Integer p1 = PartitionDe(classe, 0), p2 = PartitionDe(classe, 1);
  const Cardinal td1 = Creer(GenrePartieTD, "G1", p1);
  const Cardinal td2 = Creer(GenrePartieTD, "G2", p1);
  // The two parts above may already have had the colours recomputed, so only the difference is
  // checked.
  const Integer avant = couleurs;
  // The flag is true and the part goes in the second partition. It must be linked to G1 and G2,
  // both in the first, while those two, created in the same partition without the flag, stay
  // unlinked.
  const Cardinal td3 = Creer(GenrePartieTD, "Anglais", p2, "", true);
  EXPECT_EQ(couleurs, avant + 1);
  EXPECT_EQ(Fiche(td3).Calendrier(), 7);
  EXPECT_EQ(Fiche(td3).Partition, partitions[p2 - 1].Numero);
  EXPECT_TRUE(ExisteRelation(classe, td3));
  EXPECT_TRUE(ExisteLienPartie(td3, td1));
  EXPECT_TRUE(ExisteLienPartie(td3, td2));
  EXPECT_FALSE(ExisteLienPartie(td1, td2));
  // Linking visits other parts, and the new one must be current again afterwards because Creer
  // reads its number there.
  EXPECT_EQ(XiNumeroCourant(Ressources()), td3);
  EXPECT_GT(marques, 0);
}

// NomDeCopie works on strings alone, so no table or fixture is needed. The first attempt gives
// prefix and name if they fit in 30 characters, else the bare name; later attempts add the number.
// If that is too long, the prefix goes and the suffix overwrites the end of the name: 9 + 21 + 4 =
// 34, so 21 z become 17 z and " (2)".
TEST(CreationRessources, NomsDeCopie) {
  const std::string trente(30, 'x');
  struct Cas {
    const char* prefixe;
    std::string nom;
    Integer tentative;
    std::string attendu;
  };
  // The cases sit on both sides of 30. A 26-character name plus " (2)" is exactly 30 and stays
  // whole, while 27 characters lose four. A two-digit attempt has a five-character suffix, so 22 z
  // keep 17. An empty name stays empty whatever the attempt.
  const Cas cas[] = {
      {"Copie de ", "A", 1, "Copie de A"},
      {"Copie de ", "A", 2, "Copie de A (2)"},
      {"", "Dupont", 3, "Dupont (3)"},
      {"", trente, 2, std::string(26, 'x') + " (2)"},
      {"Copie de ", std::string(25, 'y'), 1, std::string(25, 'y')},  // no room for the prefix
      // Too long: the suffix replaces the name's last characters, whatever
      // room the name would leave below 30, and the name keeps its length.
      {"Copie de ", std::string(25, 'y'), 2, std::string(21, 'y') + " (2)"},
      {"Copie de ", std::string(21, 'z'), 1, "Copie de " + std::string(21, 'z')},  // exactly 30
      {"Copie de ", std::string(21, 'z'), 2, std::string(17, 'z') + " (2)"},
      {"Copie de ", std::string(22, 'z'), 10, std::string(17, 'z') + " (10)"},
      {"", std::string(27, 'w'), 2, std::string(23, 'w') + " (2)"},
      {"", std::string(26, 'w'), 2, std::string(26, 'w') + " (2)"},  // 30: it fits
      {"", std::string(27, 'w'), 1, std::string(27, 'w')},
      {"", "B", 12, "B (12)"},
      {"", "", 4, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    const std::string nom = NomDeCopie(c.prefixe, c.nom, c.tentative);
    EXPECT_EQ(nom, c.attendu);
    EXPECT_LE(nom.size(), 30u);
  }
}

// A copy tries names until one is free. For a class the first attempt is already new, "Copie de
// A". A teacher gets no prefix, so the first attempt is the source's own name, which is taken, and
// "Dupont (2)" follows.
TEST_F(CreationRessourcesTest, CopierUneClassePuisUnProfesseur) {
  const Cardinal classe = Creer(GenreClasse, "A");
  // Copies the current resource, here the class that Creer left current. The 0 means that no
  // partition is given.
  const Cardinal copie = CopierRessource(0);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Nom(copie), "Copie de A");
  // The first copy is now current, so without this read the next call would copy the copy.
  XiLire(Ressources(), classe);
  const Cardinal copie2 = CopierRessource(0);
  EXPECT_EQ(Nom(copie2), "Copie de A (2)");
  EXPECT_EQ(XiNumeroCourant(Ressources()), copie2);

  ASSERT_TRUE(CreerRessource(GenreProfesseur, "DU", "Dupont", 0, false, 0, "Marie"));
  const Cardinal prof = XiNumeroCourant(Ressources());
  const Cardinal copieProf = CopierRessource(0);
  ASSERT_NE(copieProf, 0u);
  EXPECT_EQ(Nom(copieProf), "Dupont (2)");
  EXPECT_EQ(LireChaineCourte(Fiche(copieProf).Prenom, 30), "Marie");
  EXPECT_EQ(LireChaineCourte(Fiche(copieProf).Code, 16), "DU");

  const std::string trente = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", trente, 0, false, 0, ""));
  const Cardinal copieLongue = CopierRessource(0);
  // The source fills all 30 characters. Attempt 1 gives the same name and is refused; attempt 2
  // writes " (2)" over "abcd".
  EXPECT_EQ(Nom(copieLongue), "ABCDEFGHIJKLMNOPQRSTUVWXYZ (2)");
  EXPECT_NE(prof, copieProf);
}

TEST_F(CreationRessourcesTest, LaCopieReprendLesValeursEtLesIndisponibilitesDeLaSource) {
  const Cardinal modele = RessourceSansNomDeGenre(GenreSalle);
  // Every new room receives this record, the copy included. The copy must therefore lose it and
  // take the source's own, which differs in type, places and weeks.
  ASSERT_TRUE(AjouterIndisponibilite(modele, 1, 0, 1, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const Cardinal salle = Creer(GenreSalle, "S1");
  XiLire(Ressources(), salle);
  TFicheRessource* f = Ressources();
  f->MaxJour = 5;
  f->MaxSemaine = 20;
  f->SlotA = 3;
  f->SlotB = 1;
  f->SlotC = 42;
  f->HorsEnseignement = 1;
  XiModifier(Ressources());
  // The source's own records replace those of the model.
  UniteIndisponibilites.PourChaque([salle] {
    // Deletes the record the walk stands on, then goes on, so all the records the room took from
    // the model are removed.
    if (Indisponibilites()->Ressource == salle) UniteIndisponibilites.Supprimer();
    return false;
  });
  ASSERT_TRUE(AjouterIndisponibilite(salle, 0, 8, 9, TypeDomaineHebdomadaire::Intervalle(3, 4)));
  // Inserted twice on purpose: the copy must get both entries and not just one.
  faux["periodes"].insert(salle);
  faux["periodes"].insert(salle);

  XiLire(Ressources(), salle);
  const Cardinal copie = CopierRessource(0);
  ASSERT_NE(copie, 0u);
  const TFicheRessource c = Fiche(copie);
  EXPECT_EQ(Nom(copie), "S1 (2)");
  EXPECT_EQ(c.MaxJour, 5);
  EXPECT_EQ(c.MaxSemaine, 20);
  EXPECT_EQ(c.SlotA, 3);
  EXPECT_EQ(c.SlotB, 1);
  EXPECT_EQ(c.SlotC, 42);
  EXPECT_EQ(c.HorsEnseignement, 1);
  // The room was created with 0 and took the default capacity of 30, which its copy repeats.
  EXPECT_EQ(c.EffectifSaisi, 30);
  XiLire(Ressources(), copie);
  const auto indispos = IndisponibilitesRessourceCourante();
  // Two records here would mean that the model's was kept beside the source's.
  ASSERT_EQ(indispos.size(), 1u);
  EXPECT_EQ(indispos[0].Type, 0);
  EXPECT_EQ(indispos[0].PremierePlace, 8);
  EXPECT_EQ(faux["periodes"].count(copie), 2u);
}

// The attempts go on only while another name could help. A missing right, a name that does not
// change and an unknown partition fail the same way each time, so the copy must give 0, with the
// source current again and the stack empty.
TEST_F(CreationRessourcesTest, UneCopieImpossibleSArreteAuLieuDeBoucler) {
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  CodeUtilisateurConnecte = "GHI";  // may not create teachers
  XiLire(Ressources(), prof);
  EXPECT_EQ(CopierRessource(0), 0u);
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  CodeUtilisateurConnecte = "SPR";
  // A nameless source gives the same name at every attempt.
  XiLire(Ressources(), RessourceSansNomDeGenre(GenreProfesseur));
  EXPECT_EQ(CopierRessource(0), 0u);
  // A partition that does not exist.
  XiLire(Ressources(), prof);
  EXPECT_EQ(CopierRessource(57), 0u);
  EXPECT_FALSE(DupliquerRessourceNumero(prof, 57));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(CreationRessourcesTest, DupliquerUneClasseDupliqueSesPartitions) {
  const Cardinal classe = Creer(GenreClasse, "A");
  ServicesPartitions.CreerPartition("Langues", classe);
  const Cardinal autre = Creer(GenreProfesseur, "P");
  // A resource other than the class is made current, to show that the duplication goes by the
  // number it receives.
  XiLire(Ressources(), autre);
  ASSERT_TRUE(DupliquerRessourceNumero(classe, 0));
  const Cardinal copie = XiNumeroCourant(Ressources());
  EXPECT_EQ(Nom(copie), "Copie de A");
  std::vector<Integer> liste;
  ServicesPartitions.PartitionsDeClasse(copie, liste);
  // The copy's own empty partition and the two duplicated ones.
  ASSERT_EQ(liste.size(), 3u);
  // The list follows creation: the copy's own empty partition, the duplicate of the source's empty
  // one, then "Langues" at index 2.
  EXPECT_EQ(partitions[liste[2] - 1].Nom, "Langues");
}

// The class is deleted with two partitions, four parts, students, a label, courses and a group
// above it. Each deleted number is then looked for in all the tables and fakes, and the
// neighbours' records are checked to be intact.
TEST_F(CreationRessourcesTest, SupprimerUneClasseSupprimeSesPartitionsEtSesPartiesSansRienLaisser) {
  const Cardinal classe = Creer(GenreClasse, "A");
  ServicesPartitions.CreerPartition("Langues", classe);
  const Integer p1 = PartitionDe(classe, 0), p2 = PartitionDe(classe, 1);
  const Cardinal td1 = Creer(GenrePartieTD, "G1", p1);
  const Cardinal td2 = Creer(GenrePartieTD, "G2", p1);
  const Cardinal opt = Creer(GenrePartieOption, "Latin", p2);
  const Cardinal anglais = Creer(GenrePartieTD, "Anglais", p2, "", true);
  const Cardinal groupe = Creer(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(groupe, classe));
  const Cardinal autre = Creer(GenreClasse, "B");
  const Cardinal prof = Creer(GenreProfesseur, "Martin");

  ASSERT_TRUE(CreerEleve("Alice", "", 0));
  const Cardinal alice = XiNumeroCourant(Eleves());
  ASSERT_TRUE(CreerEleve("Bruno", "", 0));
  const Cardinal bruno = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, alice));
  ASSERT_TRUE(AjouterRelationRessourceEleve(td1, alice));
  // Bruno belongs to both classes, so his link with the deleted one must go and the other must
  // stay. Alice is in the class and in one of its parts.
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, bruno));
  ASSERT_TRUE(AjouterRelationRessourceEleve(autre, bruno));
  ASSERT_TRUE(AffecterLibelleClasse(classe, "Seconde A"));
  ASSERT_TRUE(AjouterIndisponibilite(td2, 1, 0, 2, TypeDomaineHebdomadaire::Intervalle(1, 5)));
  for (Cardinal r : {classe, td1, opt}) {
    faux["periodes"].insert(r);
    faux["apports"].insert(r);
    faux["matieres"].insert(r);
    faux["familles2"].insert(r);
  }
  // Course 10 is shared with the teacher and must keep that link. Course 11 is reached only
  // through a part, and course 12 through the class and a part at once.
  liensCours = {{10, classe}, {10, prof}, {11, td1}, {12, anglais}, {12, classe}};

  const std::vector<Cardinal> supprimees = {classe, td1, td2, opt, anglais};
  // EstRessourceUtilisee and SupprimerRessource both act on the current resource.
  XiLire(Ressources(), classe);
  EXPECT_TRUE(EstRessourceUtilisee());
  ASSERT_TRUE(SupprimerRessource());
  for (Cardinal r : supprimees) {
    SCOPED_TRACE(r);
    EXPECT_EQ(ReferencesA(r), std::vector<std::string>{});
  }
  // What belongs to the others stays.
  EXPECT_TRUE(ExisteRelation(groupe, groupe));
  EXPECT_TRUE(ExisteRelation(autre, autre));
  EXPECT_TRUE(AllerRelationRessourceEleve(GenreClasse, autre, bruno));
  // Four of the five links belonged to the class or its parts, so only the teacher's is left.
  EXPECT_EQ(liensCours, (std::vector<std::pair<Cardinal, Cardinal>>{{10, prof}}));
  EXPECT_EQ(faux["quotas"].count(prof), 1u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(CreationRessourcesTest, SupprimerNeLaisseAucuneReferenceSelonLeGenre) {
  const Cardinal salle = Creer(GenreSalle, "Salle 1");
  const Cardinal groupeSalles = Creer(GenreSalle, "Labo");
  XiLire(Ressources(), groupeSalles);
  Ressources()->DefinirOccurrences(2);  // a room group: two occurrences
  XiModifier(Ressources());
  // The group comes first and its member second, as for the group and its class further down.
  ASSERT_TRUE(CreerRelation(groupeSalles, salle));
  ASSERT_TRUE(CreerProtectionRessource(groupeSalles, EntreeUtilisateur, "GHI"));
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  const Cardinal groupe = Creer(GenreGroupe, "G");
  const Cardinal classe = Creer(GenreClasse, "C");
  ASSERT_TRUE(CreerRelation(groupe, classe));
  faux["familles2"].insert(groupe);
  faux["familles1"].insert(prof);
  faux["familles4"].insert(groupeSalles);
  faux["matieres"].insert(prof);
  liensCours = {{3, prof}, {4, groupeSalles}};

  // One resource of each kind, each holding different records: the room group has a protection and
  // a family relation, the teacher has subjects and a quota, the group has a class and a family
  // relation.
  for (Cardinal r : {groupeSalles, prof, groupe}) {
    SCOPED_TRACE(Nom(r));
    ASSERT_TRUE(SupprimerRessourceNumero(r));
    EXPECT_EQ(ReferencesA(r), std::vector<std::string>{});
  }
  // The room of the group stays, detached from it; the class leaves the group.
  EXPECT_TRUE(ExisteRelation(salle, salle));
  EXPECT_TRUE(ExisteRelation(classe, classe));
  std::string libelle;
  EXPECT_TRUE(LibelleSalleDe(salle, libelle));
  // Both course links pointed to resources deleted in the loop.
  EXPECT_TRUE(liensCours.empty());
}

TEST_F(CreationRessourcesTest, CeQuiNeSeSupprimePas) {
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  const Cardinal fiches = XiNombreFiches(Ressources());
  // Walks the kinds by value, from teacher to room. Each one in between must have its nameless
  // resource, which counts as used even without a course and refuses deletion.
  for (Integer g = GenreProfesseur; g <= GenreSalle; ++g) {
    SCOPED_TRACE(g);
    const Cardinal modele = RessourceSansNomDeGenre(TGenreRessource(g));
    ASSERT_NE(modele, 0u);
    XiLire(Ressources(), modele);
    EXPECT_TRUE(EstRessourceUtilisee());
    EXPECT_FALSE(SupprimerRessource());
  }
  CodeUtilisateurConnecte = "GHI";
  EXPECT_TRUE(SupprimerRessourceNumero(prof));  // it exists; the deletion is refused
  EXPECT_FALSE(SupprimerRessourceNumero(9999));
  EXPECT_EQ(XiNombreFiches(Ressources()), fiches);
  // The refused deletion removed nothing: the teacher keeps its record, its relation to itself and
  // its quota. This also shows that ReferencesA does find what is there, which the empty results
  // elsewhere depend on.
  EXPECT_EQ(ReferencesA(prof), (std::vector<std::string>{".RES", ".RLR", "quotas"}));
}

TEST_F(CreationRessourcesTest, SupprimerUneListeEtUnTableauDeRelations) {
  const Cardinal a = Creer(GenreProfesseur, "A");
  const Cardinal b = Creer(GenreProfesseur, "B");
  const Cardinal c = Creer(GenreProfesseur, "C");
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(a, liste);
  TableIndInsererTrie(b, liste);
  // Takes resource numbers, unlike SupprimerTableauRessources below.
  SupprimerRessources(liste);
  EXPECT_FALSE(EstRessourceExistante(a));
  EXPECT_FALSE(EstRessourceExistante(b));
  EXPECT_TRUE(EstRessourceExistante(c));
  // A list of relation records: the resource each leads to.
  TableIndVider(liste);
  UniteRelationsRessources.PourChaque([&] {
    const TFicheRelationRessource& f = *RelationsRessources();
    // Picks the record that relates the third teacher to itself. The list receives the number of
    // the relation record and not that of the teacher.
    if (f.Ressource1 == c && f.Ressource2 == c) TableIndInsererTrie(XiNumeroCourant(RelationsRessources()), liste);
    return false;
  });
  ASSERT_EQ(liste.NombreElements, 1u);
  SupprimerTableauRessources(liste);
  EXPECT_FALSE(EstRessourceExistante(c));
  EXPECT_EQ(ReferencesA(c), std::vector<std::string>{});
}

TEST_F(CreationRessourcesTest, LeQuotaDUnProfesseurDansSaTable) {
  // The quotas' own unit, as the program has it.
  CreerTableQuotites();
  // Only these two members go back to the real unit; the rest of the cascade stays faked.
  // ReferencesA then reports ".APP" in place of "quotas".
  CascadeRessource.CreerQuotite = cascadeAvant.CreerQuotite;
  CascadeRessource.SupprimerQuotite = cascadeAvant.SupprimerQuotite;
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  // The table was created after the default resources, so the new teacher's record is the only one
  // in it.
  ASSERT_EQ(XiNombreFiches(Quotites()), 1u);
  EXPECT_EQ(ReferencesA(prof), (std::vector<std::string>{".RES", ".RLR", ".APP"}));
  ASSERT_TRUE(SupprimerRessourceNumero(prof));
  EXPECT_EQ(ReferencesA(prof), std::vector<std::string>{});
  EXPECT_EQ(XiNombreFiches(Quotites()), 0u);
}

TEST_F(CreationRessourcesTest, UnGroupePerdSesRelationsDeFamille) {
  // The families' own unit: a group's sub-family is a family of kind 2.
  CreerTableFamilles();
  CreerTableSousFamilles();
  CreerTableRelationsFamille();
  // The real member deletes from the family table, so the fake "familles2" set is no longer
  // involved.
  CascadeRessource.SupprimerRelationsFamilleElement = cascadeAvant.SupprimerRelationsFamilleElement;
  ASSERT_TRUE(CreerFamille(2, "Niveaux"));
  const Cardinal famille = XiNumeroCourant(UniteFamilles.Fiche());
  ASSERT_TRUE(CreerSousFamille("Secondes", famille));
  const Cardinal sousFamille = XiNumeroCourant(UniteSousFamilles.Fiche());
  const Cardinal groupe = Creer(GenreGroupe, "G");
  const Cardinal classe = Creer(GenreClasse, "C");
  // The relation is made with the sub-family's number, not the family's. ReferencesA still has to
  // find kind 2 from it to report ".RFM" below.
  ASSERT_TRUE(CreerRelationFamille(sousFamille, groupe));
  ASSERT_TRUE(CreerRelationFamille(sousFamille, classe));
  ASSERT_EQ(ReferencesA(groupe), (std::vector<std::string>{".RES", ".RLR", ".RFM"}));
  ASSERT_TRUE(SupprimerRessourceNumero(groupe));
  EXPECT_EQ(ReferencesA(groupe), std::vector<std::string>{});
  // Both relations share one sub-family, so the one that remains shows that the deletion goes by
  // element and does not empty the sub-family.
  EXPECT_EQ(XiNombreFiches(UniteRelationsFamille.Fiche()), 1u);  // the class's stays
}

TEST_F(CreationRessourcesTest, UneClasseEstUtiliseeParLesCoursDeSesParties) {
  const Cardinal classe = Creer(GenreClasse, "A");
  const Cardinal td = Creer(GenrePartieTD, "G1", PartitionDe(classe));
  const Cardinal prof = Creer(GenreProfesseur, "P");
  // Having a partition and a part does not make a class used; only a course does, its own or one
  // of its parts'.
  EXPECT_FALSE(EstRessourceUtiliseeNumero(classe));
  liensCours = {{5, td}};
  // The course is linked to the part alone, and the class counts as used through it.
  EXPECT_TRUE(EstRessourceUtiliseeNumero(classe));
  EXPECT_TRUE(EstRessourceUtiliseeNumero(td));
  EXPECT_FALSE(EstRessourceUtiliseeNumero(prof));
  XiLire(Ressources(), prof);
  EXPECT_TRUE(EstRessourceUtiliseeNumero(RessourceSansNomDeGenre(GenreSalle)));
  // Asking about a resource by number must leave the current one where it was, here on the
  // teacher.
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
}

}  // namespace
