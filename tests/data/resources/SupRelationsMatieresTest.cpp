/*
 * Checks relations between subjects, relations between resources and subjects, and the walk over a
 * resource's partitions. Subjects and partitions are reached through the callbacks of
 * ServicesMatieres, which the tests fill with scripted data before calling the code. The
 * conversion tests turn stored records, which name things by address or by number, into records in
 * memory and back. The other tests create, walk and delete relations in tables made afresh for
 * each test. Several end by checking that the current record is back where it was and that
 * PileTraitements is empty, so a push without its pop shows up.
 */
#include "data/resources/SupRelationsMatieres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// A scripted subjects table: record number -> (address, maximum of hours
// per day), with a current subject and its stack.
struct TMatieresFactices {
  // Adresse is what a stored relation uses to name the subject. A MaxHeures of 0 means no maximum.
  struct Matiere {
    Integer Adresse;
    Integer MaxHeures;
  };
  std::map<Cardinal, Matiere> matieres;
  // 0 stands for no current subject.
  Cardinal courante = 0;
  std::vector<Cardinal> pile;

  // The callbacks hold a pointer to this object and read the map at each call. The object must
  // therefore stay in place while they are used, and a test may add or erase subjects after
  // installing them.
  void Installer() {
    ServicesMatieres.MatiereDAdresse = [this](Integer a) {
      for (const auto& [n, m] : matieres)
        if (m.Adresse == a) return n;
      // The cast keeps both return statements at the type Cardinal; a plain 0 would give the
      // lambda two different return types, which does not compile.
      return Cardinal(0);
    };
    // The count test comes first because operator[] would insert a missing subject, and
    // MatiereExiste would then find it.
    ServicesMatieres.AdresseMatiere = [this](Cardinal n) { return matieres.count(n) ? matieres[n].Adresse : 0; };
    ServicesMatieres.MatiereExiste = [this](Cardinal n) { return matieres.count(n) != 0; };
    ServicesMatieres.MaxHeuresJourMatiere = [this](Cardinal n) { return matieres.count(n) ? matieres[n].MaxHeures : 0; };
    // A failed read also moves the position: courante becomes 0 and the previous subject is lost
    // unless it was pushed before.
    ServicesMatieres.LireMatiere = [this](Cardinal n) {
      courante = matieres.count(n) ? n : 0;
      return courante != 0;
    };
    ServicesMatieres.MatiereCourante = [this] { return courante; };
    ServicesMatieres.EmpilerMatiereCourante = [this] { pile.push_back(courante); };
    // Needs an earlier push, as back() on an empty vector is undefined.
    ServicesMatieres.DepilerMatiereCourante = [this] {
      courante = pile.back();
      pile.pop_back();
    };
  }
};

// Layouts written by tools/generer_relations_matieres.py.
TEST(SupRelationsMatieresDispositions, LesDeuxLecturesDesRelationsEntreMatieres) {
  testsupport::HookGuard hooks;
  hooks.Keep(ServicesMatieres);
  TMatieresFactices m;
  // The two fixtures describe the same pair (3, 9), one by record numbers and the other by the
  // addresses 0x120 and 0x48.
  m.matieres = {{3, {0x120, 0}}, {9, {0x48, 0}}};
  m.Installer();
  std::vector<Byte> numeros = FixtureBytes(__FILE__, "rlm_numeros.bin");
  std::vector<Byte> adresses = FixtureBytes(__FILE__, "rlm_adresses.bin");
  ASSERT_EQ(numeros.size(), 8u);
  ASSERT_EQ(adresses.size(), 8u);
  ASSERT_EQ(DispositionsRelationMatieres().size(), 2u);
  EXPECT_EQ(DispositionsRelationMatieres()[0].Taille, 8);

  // The fields start at 77, so the values checked below must have been written by the conversion.
  TFicheRelationMatieres f{77, 77, 77};
  ASSERT_TRUE(ConvertirRelationMatieresLuAvant4099(numeros.data(), f, 5));
  EXPECT_EQ(f.Adresse, 5);
  EXPECT_EQ(f.MatiereA, 3u);
  EXPECT_EQ(f.MatiereB, 9u);
  f = {77, 77, 77};
  ASSERT_TRUE(ConvertirRelationMatieresLu(adresses.data(), f, 6));
  EXPECT_EQ(f.MatiereA, 3u);
  EXPECT_EQ(f.MatiereB, 9u);
  // Filled with 0xAA so that a byte the writer leaves out does not pass for a zero.
  std::vector<Byte> ecrit(8, 0xAA);
  ASSERT_TRUE(ConvertirRelationMatieresEcrit(f, ecrit.data()));
  EXPECT_EQ(ecrit, adresses);

  // Subject 9 deleted: the old reading keeps the record as (0, 0), the
  // current one refuses it, and it cannot be written.
  m.matieres.erase(9);
  f = {77, 77, 77};
  ASSERT_TRUE(ConvertirRelationMatieresLuAvant4099(numeros.data(), f, 5));
  EXPECT_EQ(f.MatiereA, 0u);
  EXPECT_EQ(f.MatiereB, 0u);
  EXPECT_FALSE(ConvertirRelationMatieresLu(adresses.data(), f, 6));
  // Names the pair again, since the old reading has just left (0, 0). The refusal then comes from
  // subject 9 having no record any more.
  f = {0, 3, 9};
  EXPECT_FALSE(ConvertirRelationMatieresEcrit(f, ecrit.data()));
  // Conversions may push the current subject, but each push must have been popped by now.
  EXPECT_TRUE(m.pile.empty());
}

// Gives each test empty tables, four scripted subjects and a recorder for messages. Relations
// refer to resources and subjects by record number, so tests create their resources first.
class SupRelationsMatieresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(AfficherMessageHook);
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTableRelationsMatieres();
    CreerTableRelationsPartition();
    CreerTableRelationsRessourceMatiere();
    // Only subject 3 has a maximum of hours per day, which is what makes its relation with itself
    // not count.
    matieres.matieres = {{1, {0x10, 0}}, {2, {0x20, 0}}, {3, {0x30, 4}}, {4, {0x40, 0}}};
    matieres.Installer();
    messages.clear();
    // Keeps the text of each message and answers ID_OK, so that tests can check what would have
    // been shown.
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    };
  }
  // Puts back the working mode, which one test changes, and frees the tables in the reverse of
  // their order of creation.
  void TearDown() override {
    ModeTravail = modeAvant;
    VersionBaseOuverte = {};
    LibererTableRelationsRessourceMatiere();
    LibererTableRelationsPartition();
    LibererTableRelationsMatieres();
    LibererTableRessources();
  }
  // Fills the shared resource buffer, adds it and returns its record number. The new resource
  // becomes the current one, so a test that depends on the position must set it after its last
  // call. The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  static Cardinal Creer(TGenreRessource genre, const char* nom, Integer adresse = 0) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Collects the subjects in the order of the walk; the callback returns false to go on to the
  // next one.
  static std::vector<Cardinal> MatieresDe(Byte genre, Cardinal ressource) {
    std::vector<Cardinal> r;
    PourChaqueMatiereDeRessource(genre, ressource, [&](Cardinal m) {
      r.push_back(m);
      return false;
    });
    return r;
  }
  TMatieresFactices matieres;
  std::vector<std::string> messages;
  // Taken when the fixture is constructed, so before SetUp connects the supervisor.
  Byte modeAvant = ModeTravail;
  // Declared last and so destroyed first, while the subjects and messages that the installed
  // callbacks refer to still exist.
  testsupport::HookGuard hooks_;
};

// A pair of two subjects is held twice, a subject with itself once; the
// relation of a subject with itself counts only without a maximum of hours
// per day.
TEST_F(SupRelationsMatieresTest, RelationsEntreMatieres) {
  ASSERT_TRUE(CreerRelationMatieres(1, 2));
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()), 2u);
  EXPECT_TRUE(ExisteRelationMatieres(1, 2));
  EXPECT_TRUE(ExisteRelationMatieres(2, 1));
  EXPECT_FALSE(CreerRelationMatieres(2, 1));  // both already held
  ASSERT_TRUE(CreerRelationMatieres(1, 1));
  ASSERT_TRUE(CreerRelationMatieres(3, 3));
  // Two records for the pair (1, 2), one for (1, 1) and one for (3, 3).
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()), 4u);
  EXPECT_TRUE(ExisteRelationMatieres(1, 1));
  EXPECT_FALSE(ExisteRelationMatieres(3, 3));  // subject 3 has a maximum per day
  EXPECT_FALSE(ExisteRelationMatieres(1, 4));
  // Adds (4, 1) and then (1, 4), which makes six records.
  ASSERT_TRUE(CreerRelationMatieres(4, 1));
  EXPECT_EQ(PileTraitements.Nombre, 0u);

  // Subject 1's relations as A and as B, in record-number order.
  ASSERT_TRUE(ServicesMatieres.LireMatiere(1));
  std::vector<std::pair<Cardinal, Cardinal>> vues;
  PourChaqueRelationDeMatiereCourante([&] {
    vues.emplace_back(RelationsMatieres()->MatiereA, RelationsMatieres()->MatiereB);
    return false;
  });
  // Record (3, 3) is skipped. Record (1, 1) matches as A and as B but is visited once, so five of
  // the six records are seen.
  const std::vector<std::pair<Cardinal, Cardinal>> attendu = {{1, 2}, {2, 1}, {1, 1}, {4, 1}, {1, 4}};
  EXPECT_EQ(vues, attendu);

  SupprimerRelationsDeMatiere(1);
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()), 1u);  // (3, 3) only
  EXPECT_FALSE(ExisteRelationMatieres(2, 1));
  SupprimerRelationsDeMatiere(99);  // no such subject: nothing
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()), 1u);
  Cardinal reste = 0;
  UniteRelationsMatieres.PourChaque([&] {
    reste = XiNumeroCourant(RelationsMatieres());
    // Returning true stops the walk at the first record, here the only one left.
    return true;
  });
  EXPECT_TRUE(SupprimerRelationMatieres(reste));
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()), 0u);
  // The number no longer names a record, so a second deletion reports false.
  EXPECT_FALSE(SupprimerRelationMatieres(reste));
}

TEST_F(SupRelationsMatieresTest, RienNeChangeEnConsultation) {
  // Created before the change of mode, so the refusals below are due to the mode and not to a
  // missing teacher.
  const Cardinal prof = Creer(GenreProfesseur, "Durand");
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreerRelationMatieres(1, 2));
  EXPECT_FALSE(CreerRelationRessourceMatiere(prof, 1, GenreProfesseur));
  TEnsembleNumeros liste;
  TableIndAjouter(prof, liste);
  EXPECT_FALSE(ModifierRessourcesMatiere(liste, 1));
  // The refusal is silent, unlike a failed creation inside a list, which shows a message.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(XiNombreFiches(RelationsMatieres()) + XiNombreFiches(RelationsRessourceMatiere()), 0u);
}

// Only a resource of the kind given gets a relation; a list of teachers
// gets the subject once each, the failures shown with the literal message.
TEST_F(SupRelationsMatieresTest, RelationsRessourceMatiere) {
  const Cardinal prof = Creer(GenreProfesseur, "Durand");
  const Cardinal autre = Creer(GenreProfesseur, "Martin");
  const Cardinal classe = Creer(GenreClasse, "3A");
  const Cardinal salle = Creer(GenreSalle, "B12");
  ASSERT_TRUE(CreerRelationRessourceMatiere(prof, 2, GenreProfesseur));
  EXPECT_FALSE(CreerRelationRessourceMatiere(prof, 2, GenreProfesseur));  // already held
  EXPECT_FALSE(CreerRelationRessourceMatiere(999, 2, GenreProfesseur));   // no such resource
  EXPECT_FALSE(CreerRelationRessourceMatiere(classe, 2, GenreProfesseur));  // not its kind
  EXPECT_FALSE(CreerRelationRessourceMatiere(salle, 2, GenreSalle));        // rooms have none
  ASSERT_TRUE(CreerRelationRessourceMatiere(classe, 2, GenreClasse));
  EXPECT_TRUE(ExisteRelationProfesseurMatiere(2, prof));
  EXPECT_FALSE(ExisteRelationProfesseurMatiere(2, classe));
  EXPECT_TRUE(messages.empty());

  TypeTableIndices liste{};
  for (Cardinal r : {prof, autre, classe}) TableIndAjouter(r, liste);
  // The result is true although the class could not get its relation: a failure on one element is
  // told by the message, not by the return value.
  ASSERT_TRUE(ModifierRessourcesMatiere(liste, 2));
  EXPECT_EQ(liste.NombreElements, 0u);  // the list is emptied
  // prof held it already; autre gets it; the class cannot as a teacher.
  EXPECT_TRUE(ExisteRelationProfesseurMatiere(2, autre));
  // One message, for the class. The relation prof already held is passed over without one.
  ASSERT_EQ(messages.size(), 1u);
  // The literal is cut after \xE9 because a hexadecimal escape takes in every hex digit that
  // follows, and the next letter is an a.
  EXPECT_EQ(messages[0], "Echec \xE0 la cr\xE9" "ation de la relation ressource mati\xE8re");
  // The relations of prof and classe made earlier, plus the new one for autre.
  EXPECT_EQ(XiNombreFiches(RelationsRessourceMatiere()), 3u);
  TableIndLiberer(liste);
  EXPECT_TRUE(ModifierRessourcesMatiere(liste, 2));  // empty list

  std::vector<Cardinal> ressources;
  ASSERT_TRUE(ServicesMatieres.LireMatiere(2));
  // The room has no relation with the subject, so finding it current after the walk shows that the
  // position was restored.
  XiLire(Ressources(), salle);
  PourChaqueRessourceDeMatiereCourante([&](Cardinal r) {
    EXPECT_EQ(XiNumeroCourant(Ressources()), r);
    ressources.push_back(r);
    return false;
  });
  // The relations were made in the order prof, classe, autre, so the walk does not follow their
  // creation.
  EXPECT_EQ(ressources, (std::vector<Cardinal>{prof, autre, classe}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);  // position kept
  EXPECT_EQ(matieres.courante, 2u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupRelationsMatieresTest, SuppressionsDeRelationsRessourceMatiere) {
  const Cardinal prof = Creer(GenreProfesseur, "Durand");
  const Cardinal autre = Creer(GenreProfesseur, "Martin");
  const Cardinal classe = Creer(GenreClasse, "3A");
  // Three resources with three subjects each make nine relations.
  for (Cardinal m : {1u, 2u, 3u}) {
    ASSERT_TRUE(CreerRelationRessourceMatiere(prof, m, GenreProfesseur));
    ASSERT_TRUE(CreerRelationRessourceMatiere(autre, m, GenreProfesseur));
    ASSERT_TRUE(CreerRelationRessourceMatiere(classe, m, GenreClasse));
  }
  // Kind 2 deletes nothing, even for the class's own relation.
  SupprimerRelationProfesseurMatiere(GenreClasse, classe, 1);
  EXPECT_EQ(MatieresDe(GenreClasse, classe), (std::vector<Cardinal>{1, 2, 3}));
  SupprimerRelationProfesseurMatiere(GenreProfesseur, prof, 1);
  EXPECT_EQ(MatieresDe(GenreProfesseur, prof), (std::vector<Cardinal>{2, 3}));

  TEnsembleNumeros lesMatieres, lesRessources;
  TableIndAjouter(2, lesMatieres);
  TableIndAjouter(prof, lesRessources);
  TableIndAjouter(autre, lesRessources);
  // Deletes every pairing of the two lists: subject 2 with prof and subject 2 with autre. Six
  // relations remain, and the resource list is emptied as it is in ModifierRessourcesMatiere.
  ASSERT_TRUE(SupprimerRelationsTableaux(lesMatieres, lesRessources));
  EXPECT_EQ(lesRessources.NombreElements, 0u);
  EXPECT_EQ(MatieresDe(GenreProfesseur, prof), (std::vector<Cardinal>{3}));
  EXPECT_EQ(MatieresDe(GenreProfesseur, autre), (std::vector<Cardinal>{1, 3}));

  // A resource's deletion takes every relation of it, a class's included.
  SupprimerRelationsMatieresDeRessource(autre);
  SupprimerRelationsMatieresDeRessource(classe);
  EXPECT_TRUE(MatieresDe(GenreProfesseur, autre).empty());
  EXPECT_TRUE(MatieresDe(GenreClasse, classe).empty());
  // Two relations of autre and three of the class are gone, which leaves only prof with subject 3.
  EXPECT_EQ(XiNombreFiches(RelationsRessourceMatiere()), 1u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// The stored relation: kind, the resource's address, the subject's; a room
// or a resource that cannot be found is refused, a missing subject reads 0.
TEST_F(SupRelationsMatieresTest, LaRelationStockeeSeLitEtSEcrit) {
  const Cardinal prof = Creer(GenreProfesseur, "Durand", 560);
  // Added after Installer, and still found because the callback looks in the map at each call.
  matieres.matieres[7] = {0x48, 0};
  std::vector<Byte> s = FixtureBytes(__FILE__, "rrm.bin");
  ASSERT_EQ(Integer(s.size()), TailleStockeeRelationRessourceMatiere);
  TFicheRelationRessourceMatiere f{};
  ASSERT_TRUE(ConvertirRelationRessourceMatiereLu(s.data(), f, 3));
  EXPECT_EQ(f.Adresse, 3);
  EXPECT_EQ(f.Genre, GenreProfesseur);
  EXPECT_EQ(f.Ressource, prof);
  EXPECT_EQ(f.Matiere, 7u);
  std::vector<Byte> ecrit(12, 0xAA);
  ASSERT_TRUE(ConvertirRelationRessourceMatiereEcrit(f, ecrit.data()));
  std::vector<Byte> attendu = s;
  // The reader ignores the three bytes between the kind and the resource's address, and the writer
  // sets them to zero, whatever the record read had there.
  attendu[1] = attendu[2] = attendu[3] = 0;
  EXPECT_EQ(ecrit, attendu);

  const TFicheRelationRessourceMatiere avant = f;
  std::vector<Byte> salle = FixtureBytes(__FILE__, "rrm_genre_salle.bin");
  EXPECT_FALSE(ConvertirRelationRessourceMatiereLu(salle.data(), f, 3));
  // No resource has the address 999, so the one stored at offset 4 cannot be resolved.
  PutLE<Integer>(s.data() + 4, 999);
  EXPECT_FALSE(ConvertirRelationRessourceMatiereLu(s.data(), f, 3));
  EXPECT_EQ(f.Ressource, avant.Ressource);  // a refused record leaves the buffer alone
  // The valid address goes back first, so that the subject is the only thing missing in the next
  // reading.
  PutLE<Integer>(s.data() + 4, 560);
  matieres.matieres.erase(7);
  ASSERT_TRUE(ConvertirRelationRessourceMatiereLu(s.data(), f, 3));
  EXPECT_EQ(f.Matiere, 0u);
}

// A class's partitions in the partitions' order; a part's own partition;
// nothing for another kind. The current partition is kept.
TEST_F(SupRelationsMatieresTest, PartitionsDUneRessource) {
  const Cardinal classe = Creer(GenreClasse, "3A");
  const Cardinal partie = Creer(GenrePartieTD, "G1");
  const Cardinal prof = Creer(GenreProfesseur, "Durand");
  XiLire(Ressources(), partie);
  // The part holds a partition number, 12, which TrouverPartition turns into record 4.
  Ressources()->Partition = 12;
  ASSERT_TRUE(XiModifier(Ressources()));
  Cardinal partitionCourante = 0;
  std::vector<Cardinal> pile;
  ServicesMatieres.PartitionsDeClasse = [&](Cardinal c, std::vector<Cardinal>& p) {
    // Given out of numeric order, to show that the walk keeps the order it receives.
    if (c == classe) p = {5, 4};
  };
  ServicesMatieres.TrouverPartition = [&](Integer numero) {
    partitionCourante = numero == 12 ? 4 : 0;
    return partitionCourante;
  };
  ServicesMatieres.LirePartition = [&](Cardinal p) {
    partitionCourante = p;
    return true;
  };
  ServicesMatieres.EmpilerPartitionCourante = [&] { pile.push_back(partitionCourante); };
  ServicesMatieres.DepilerPartitionCourante = [&] {
    partitionCourante = pile.back();
    pile.pop_back();
  };
  const auto partitions = [&](Cardinal r) {
    std::vector<Cardinal> vues;
    const bool ok = PourChaquePartitionDeRessource(r, [&](Cardinal p) {
      // The walk must make each partition current before it calls back.
      EXPECT_EQ(partitionCourante, p);
      vues.push_back(p);
      return false;
    });
    // False because no callback asked to stop; the last check of the test covers the other case,
    // where stopping gives true.
    EXPECT_FALSE(ok);
    return vues;
  };
  // Neither 4 nor 5, so the check for 9 below fails if the walk does not restore the position.
  partitionCourante = 9;
  EXPECT_EQ(partitions(classe), (std::vector<Cardinal>{5, 4}));
  EXPECT_EQ(partitions(partie), (std::vector<Cardinal>{4}));
  EXPECT_TRUE(partitions(prof).empty());
  EXPECT_EQ(partitionCourante, 9u);
  EXPECT_TRUE(PourChaquePartitionDeRessource(classe, [](Cardinal p) { return p == 5; }));
}

}  // namespace
