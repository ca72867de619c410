// Room groups: the refusals of a change of the number of rooms with their
// messages, the entered headcount, and tying rooms to groups.
#include "viewmodel/settings/GroupesDeSalles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"

namespace {

// Exercises the room group rules against real resource, relation, status and calendar tables, with
// the user interface replaced by hooks that record messages and count progress windows. SetUp
// builds the same start for each test: groupe has three places with s1, s2 and s3 tied to it, and
// autre has two places and no room. Several of the functions under test take no resource number
// and work on the current record, so the tests call Lire first and some check afterwards that the
// position has not moved. TearDown frees the tables and resets the global user code and identifier
// counter.
class GroupesDeSallesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    InstallerCascadeRessource();
    hooks_.Keep(CascadeRessource);
    hooks_.Keep(ServicesSallesCours);
    hooks_.Keep(ServicesAffichage);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableStatuts();
    CreerStatutsParDefaut();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
    CreerTableCivilites();
    CreerRessourcesParDefaut();
    hooks_.Keep(ServicesSallesCours);
    InstallerGroupesDeSallesCours();
    hooks_.Replace(SignalerModificationHook, [] {});
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    // Each text key translates to itself, so the expected messages are keys and do not depend on a
    // language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The replacement has to run the step n times itself: the work is done inside the callback,
    // and without these calls no room of a multiple selection would change group.
    hooks_.Replace(FenetreProgressionHook, [this](const std::string&, Integer n, const std::function<void()>& etape) {
      ++fenetres;
      for (Integer i = 0; i < n; ++i) etape();
    });
    groupe = Creer("Labos");
    s1 = Creer("L1");
    s2 = Creer("L2");
    s3 = Creer("L3");
    autre = Creer("Amphis");
    Lire(groupe);
    ASSERT_TRUE(ModifierNombreSalles(3));
    Lire(autre);
    ASSERT_TRUE(ModifierNombreSalles(2));
    for (Cardinal s : {s1, s2, s3}) ASSERT_TRUE(CreerRelation(groupe, s));
    // Drops whatever the preparation reported, so that a test can count its own messages from
    // zero.
    messages.clear();
  }
  void TearDown() override {
    LibererTableCivilites();
    LibererTableCalendriers();
    LibererTableStatuts();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    CompteurIdentifiantsRessources = 0;
  }
  Cardinal Creer(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreSalle, "", nom, 0, false, 0, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  TFicheRessource Fiche(Cardinal r) {
    TFicheRessource f{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
    return f;
  }
  void Lire(Cardinal r) { ASSERT_TRUE(XiLire(Ressources(), r)); }
  // Builds a selection in the order given, passing duplicates on to TableIndAjouter. The caller
  // releases it with TableIndLiberer.
  static TypeTableIndices Liste(std::initializer_list<Cardinal> valeurs) {
    TypeTableIndices t{};
    for (Cardinal v : valeurs) TableIndAjouter(v, t);
    return t;
  }

  testsupport::HookGuard hooks_;
  Cardinal groupe = 0, s1 = 0, s2 = 0, s3 = 0, autre = 0;
  std::vector<std::string> messages;
  Integer fenetres = 0;
};

TEST_F(GroupesDeSallesTest, BaisserSousLesSallesDuGroupeEstRefuseAvecLeMinimum) {
  Lire(groupe);
  EXPECT_EQ(NombreMinimalSallesGroupe(), 3u);
  EXPECT_EQ(VerifierNombreSalles(groupe, 2), 7);
  EXPECT_FALSE(VerifierNombreSalles(2));
  // Both overloads refused 2, yet a single message is left. Its 3 is the minimum returned by
  // NombreMinimalSallesGroupe, one for each tied room.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupAffRessourceIlyaDeja 3 SupAffRessourceSallesUtiliseesDansRegroupement");
  EXPECT_FALSE(ModifierNombreSallesRessource(groupe, 2));
  EXPECT_EQ(Fiche(groupe).Occurrences(), 3);
  EXPECT_TRUE(ModifierNombreSallesRessource(groupe, 5));  // raising: code 0
  EXPECT_EQ(Fiche(groupe).Occurrences(), 5);
  // The minimum is inclusive: with three tied rooms, 5 may fall to 3, whereas 2 was refused above.
  EXPECT_TRUE(ModifierNombreSallesRessource(groupe, 3));  // down to its rooms: code 3
  EXPECT_EQ(Fiche(groupe).Occurrences(), 3);
}

TEST_F(GroupesDeSallesTest, UneSalleDUnGroupeNeDevientPasUnGroupe) {
  Lire(s1);
  // s1 is tied to groupe, so a count of 2 would make it a group inside a group.
  EXPECT_FALSE(VerifierNombreSalles(2));
  EXPECT_EQ(messages, std::vector<std::string>{"SupAffRessourceSalleAppartientRegroupement"});
  EXPECT_FALSE(ModifierNombreSallesRessource(s1, 2));
  EXPECT_EQ(Fiche(s1).Occurrences(), 1);
  // A room in no group becomes one and leaves nothing behind.
  const Cardinal libre = Creer("Libre");
  // Creating the room may report something, and the check below must see only the messages of the
  // change.
  messages.clear();
  EXPECT_TRUE(ModifierNombreSallesRessource(libre, 2));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(GroupeDeSalle(libre), 0u);
}

TEST_F(GroupesDeSallesTest, MessagesDesAutresRefus) {
  // Every resource now counts as used twice at once, which is enough to refuse a count of 1 even
  // for autre, which has no tied room.
  ServicesSallesCours.NombreUtilisationsSimultanees = [](Cardinal) { return 2; };
  Lire(autre);  // a group without rooms, used twice at once
  EXPECT_FALSE(VerifierNombreSalles(1));
  // The replaced service still answers 2 here, but the message is the one about tied rooms, so
  // that reason comes first.
  Lire(groupe);  // three rooms still tied
  EXPECT_FALSE(VerifierNombreSalles(1));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "SupAffRessourceTransformationImpossibleEnSalleRaison\r\nSupAffRessourceTransformationEnSalleImpossible");
  EXPECT_EQ(messages[1],
            "SupAffRessourceTransformationDeGroupeEnSalleImpossible\r\n"
            "SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2");
}

TEST_F(GroupesDeSallesTest, EffectifSaisiGardeLaPosition) {
  Lire(s2);
  EXPECT_TRUE(ModifierEffectifSaisiRessource(s1, 24));
  EXPECT_EQ(Fiche(s1).EffectifSaisi, 24);
  // This is read after Fiche has copied s1, so neither the change nor the copy may leave the
  // current record elsewhere than on s2.
  EXPECT_EQ(XiNumeroCourant(Ressources()), s2);
  EXPECT_FALSE(ModifierEffectifSaisiRessource(9999, 24));
}

TEST_F(GroupesDeSallesTest, RattacherUneSelection) {
  TEnsembleNumeros vide;
  // An empty selection gives false. A wrong target or a missing right gives true further down
  // although nothing changes, so the result does not tell whether rooms moved.
  EXPECT_FALSE(ModifierGroupeDeSallesSelection(vide, autre));

  // s3 appears twice and the rooms are out of order; both must still end in autre, with one window
  // for the whole selection.
  TypeTableIndices salles = Liste({s3, s1, s3});
  Lire(s2);
  EXPECT_TRUE(ModifierGroupeDeSallesSelection(salles, autre));
  // The call empties the list it is given, so a caller that needs the rooms afterwards must keep
  // its own copy.
  EXPECT_EQ(salles.NombreElements, 0u);
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(GroupeDeSalle(s1), autre);
  EXPECT_EQ(GroupeDeSalle(s3), autre);
  EXPECT_EQ(GroupeDeSalle(s2), groupe);
  EXPECT_EQ(XiNumeroCourant(Ressources()), s2);

  // A target that is not a room group changes nothing.
  TableIndLiberer(salles);
  salles = Liste({s2});
  EXPECT_TRUE(ModifierGroupeDeSallesSelection(salles, s1));
  EXPECT_EQ(GroupeDeSalle(s2), groupe);
  EXPECT_EQ(fenetres, 1);  // one room: no window

  // No group: the rooms leave theirs.
  TableIndLiberer(salles);
  salles = Liste({s1, s2});
  EXPECT_TRUE(ModifierGroupeDeSallesSelection(salles, 0));
  EXPECT_EQ(GroupeDeSalle(s1), 0u);
  EXPECT_EQ(GroupeDeSalle(s2), 0u);
  TableIndLiberer(salles);
  // The stack must be back to zero after all the calls, including those that changed nothing.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(GroupesDeSallesTest, RattacherSansDroitNeChangeRien) {
  ASSERT_TRUE(CreerUtilisateur("GHI"));  // consultation rights only
  CodeUtilisateurConnecte = "GHI";
  TypeTableIndices salles = Liste({s1});
  // The refusal does not show in the result; only the unchanged group of s1 reveals it.
  EXPECT_TRUE(ModifierGroupeDeSallesSelection(salles, autre));
  EXPECT_EQ(GroupeDeSalle(s1), groupe);
  TableIndLiberer(salles);
}

TEST_F(GroupesDeSallesTest, AffecterEtDissocier) {
  Lire(s1);
  EXPECT_FALSE(AffecterGroupeDeSallesASalle(s2));  // not a group
  EXPECT_FALSE(AffecterGroupeDeSallesASalle(s1));
  EXPECT_EQ(GroupeDeSalle(s1), groupe);
  EXPECT_TRUE(AffecterGroupeDeSallesASalle(autre));
  EXPECT_EQ(GroupeDeSalle(s1), autre);
  EXPECT_EQ(Fiche(s1).Site(), Fiche(autre).Site());
  // DissocierSallesDuGroupe takes no argument and acts on the current record, so the room or group
  // is read before each call.
  Lire(s1);
  EXPECT_FALSE(DissocierSallesDuGroupe());  // an ordinary room
  Lire(groupe);
  EXPECT_TRUE(DissocierSallesDuGroupe());
  EXPECT_EQ(GroupeDeSalle(s2), 0u);
  EXPECT_EQ(GroupeDeSalle(s3), 0u);
  // s1 moved to autre earlier, so dissolving groupe must not touch it. Only s2 and s3 were still
  // tied, and the minimum falls to 0.
  EXPECT_EQ(GroupeDeSalle(s1), autre);
  EXPECT_EQ(NombreMinimalSallesGroupe(), 0u);
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

}  // namespace
