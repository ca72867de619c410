// Each user's reduction of the lists: default visibility from the owner's
// preference, changes by owner, and the per-user settings parts (round trip,
// wrong record size, counts the stream cannot hold, old settings).
#include "data/resources/SupVisibilite.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"

namespace {

class SupVisibiliteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ReferencesEleve);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(FiltrageVisibiliteHook);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    for (const char* code : {"ABC", "DEF", "GHI"}) ASSERT_TRUE(CreerUtilisateur(code));
    Affecter("ABC", "Modification");
    Affecter("DEF", "Consultation");
    CodeUtilisateurConnecte = "ABC";
    UtilisateurConnecte = true;
    versionAvant = VersionReglagesUtilisateur;

    ReferencesRessource = {};
    ReferencesEleve = {};
    CreerTableRessources();
    CreerTableEleves();
    CreerTablePreferencesVisibilite();
    CreerTableVisibiliteEleves();
    CreerTableVisibiliteRessources();
    SignalerModificationHook = [this] { ++marques; };
    for (const char* p : {"ZZZ", "SPR", "ABC", "DEF", "GHI"}) {
      eleves[p] = Eleve(p);
      ressources[p] = Ressource(GenreProfesseur, p);
    }
    salle = Ressource(GenreSalle, "DEF");
  }
  void TearDown() override {
    VersionReglagesUtilisateur = versionAvant;
    LibererTableVisibiliteRessources();
    LibererTableVisibiliteEleves();
    LibererTablePreferencesVisibilite();
    LibererTableEleves();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
  }
  void Affecter(const char* code, const char* profil) {
    ASSERT_TRUE(ChercherGroupeParNom(profil));
    const Cardinal g = GroupesUtilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode(code));
    AffecterProfil(Utilisateurs->Numero, g, NumeroBaseCourante);
  }
  Cardinal Eleve(const char* proprietaire) {
    InitialiserEleve();
    EcrireChaineCourte(Eleves()->Nom, 25, std::string("Eleve ") + proprietaire);
    EcrireChaineCourte(Eleves()->Proprietaire, 3, proprietaire);
    EXPECT_TRUE(AjouterEleve());
    return XiNumeroCourant(Eleves());
  }
  Cardinal Ressource(TGenreRessource genre, const char* proprietaire) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, std::string("R ") + proprietaire);
    EcrireChaineCourte(Ressources()->Proprietaire, 3, proprietaire);
    Ressources()->Identifiant = ++identifiants;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  Byte VisEleve(Cardinal e) {
    XiLire(Eleves(), e);
    return VisibiliteEleveCourant();
  }
  void ToutCreer() {
    InitialiserPreferencesVisibilite();
    CreerVisibilitesEleves();
    CreerVisibilitesRessources();
  }
  std::map<std::string, Cardinal> eleves, ressources;
  Cardinal salle = 0, identifiants = 100;
  Integer marques = 0;
  TypeVersionBase versionAvant;
  testsupport::HookGuard hooks_;
};

TEST_F(SupVisibiliteTest, VisibiliteParDefautSelonLeProprietaire) {
  ToutCreer();
  // ABC (profile Modification) sees his profile's, the supervisor's and the
  // records of owners that are no users.
  const std::map<std::string, Byte> attendu = {{"ZZZ", 1}, {"SPR", 1}, {"ABC", 1}, {"DEF", 0}, {"GHI", 0}};
  for (const auto& [p, v] : attendu) {
    SCOPED_TRACE(p);
    EXPECT_EQ(VisEleve(eleves[p]), v);
    EXPECT_EQ(VisibiliteRessource(ressources[p]), v);
  }
  // The room has the same owner as a teacher: the walk finds DEF's default
  // once and gives it to both.
  EXPECT_EQ(VisibiliteRessource(salle), 0);
  EXPECT_EQ(XiNombreFiches(VisibilitesEleves), 5u);
  EXPECT_EQ(XiNombreFiches(VisibilitesRessources), 6u);
  EXPECT_GT(marques, 0);
  // Running again creates nothing more.
  CreerVisibilitesEleves();
  EXPECT_EQ(XiNombreFiches(VisibilitesEleves), 5u);
}

TEST_F(SupVisibiliteTest, UnUtilisateurSansProfilVoitTout) {
  CodeUtilisateurConnecte = "GHI";
  ToutCreer();
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  EXPECT_EQ(VisEleve(eleves["ABC"]), 1);
  EXPECT_EQ(VisEleve(eleves["GHI"]), 0);  // an owner without a profile is not shown
}

TEST_F(SupVisibiliteTest, ChangementsParProprietaireEtParGenre) {
  ToutCreer();
  ModifierVisibiliteElevesDuProfil(1, "consultation");
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  ModifierVisibiliteElevesDuUtilisateur(0, "abc");
  EXPECT_EQ(VisEleve(eleves["ABC"]), 0);
  EXPECT_EQ(VisEleve(eleves["ZZZ"]), 1);
  ModifierVisibiliteGenre(GenreSalle, 1);
  EXPECT_EQ(VisibiliteRessource(salle), 1);
  EXPECT_EQ(VisibiliteRessource(ressources["DEF"]), 0);
  // The reduction decides what is shown.
  EXPECT_TRUE(EstRessourceAffichee(ressources["DEF"]));
  FiltrageVisibiliteHook = [] { return true; };
  EXPECT_FALSE(EstRessourceAffichee(ressources["DEF"]));
  EXPECT_TRUE(EstRessourceAffichee(salle));
  XiLire(Eleves(), eleves["ABC"]);
  ActualiserVisibleEleve(true);
  EXPECT_EQ(Eleves()->Visible, 0);
  ActualiserVisibleEleve(false);
  EXPECT_EQ(Eleves()->Visible, 1);
}

TEST_F(SupVisibiliteTest, LesReglagesSeRelisentALIdentique) {
  ToutCreer();
  ModifierVisibiliteElevesDuUtilisateur(1, "GHI");
  TMemoryStream flux;
  ASSERT_TRUE(EcrirePreferencesVisibilite(flux));
  ASSERT_TRUE(EcrireVisibiliteEleves(flux));
  ASSERT_TRUE(EcrireVisibiliteRessources(flux));
  const std::vector<Byte> ecrit = flux.Bytes();
  EXPECT_EQ(GetLEInt32(ecrit.data() + 4), TaillePreferenceVisibilite);

  CreerTablePreferencesVisibilite();
  CreerTableVisibiliteEleves();
  CreerTableVisibiliteRessources();
  flux.SetPosition(0);
  ASSERT_TRUE(LirePreferencesVisibilite(flux, 0));
  ASSERT_TRUE(LireVisibiliteEleves(flux, 0));
  ASSERT_TRUE(LireVisibiliteRessources(flux, 0));
  EXPECT_EQ(flux.GetPosition(), Int64(ecrit.size()));
  EXPECT_EQ(VisEleve(eleves["GHI"]), 1);
  EXPECT_EQ(VisEleve(eleves["DEF"]), 0);
  EXPECT_EQ(VisibiliteRessource(ressources["DEF"]), 0);

  TMemoryStream encore;
  ASSERT_TRUE(EcrirePreferencesVisibilite(encore));
  ASSERT_TRUE(EcrireVisibiliteEleves(encore));
  ASSERT_TRUE(EcrireVisibiliteRessources(encore));
  EXPECT_EQ(encore.Bytes(), ecrit);
}

TEST_F(SupVisibiliteTest, UnFluxMalFormeEstRefuse) {
  struct Cas {
    const char* nom;
    Integer nombre, taille, octets;  // header, then that many record bytes
    Cardinal retenus;
    const char* erreur;
  };
  const Cas cas[] = {
      {"record size 7", 2, 7, 14, 0, "7 octets au lieu de 8"},
      {"count beyond the stream", 1000000000, 8, 16, 0, "1000000000 enregistrements"},
      {"negative count", -1, 8, 0, 0, "-1 enregistrements"},
      {"header cut short", 0, 0, -6, 0, "lecture incompl"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CreerTableVisibiliteEleves();
    TMemoryStream flux;
    std::vector<Byte>& b = flux.Bytes();
    b.resize(8 + std::max(c.octets, 0));
    PutLEInt32(b.data(), c.nombre);
    PutLEInt32(b.data() + 4, c.taille);
    if (c.octets >= 8) {
      XiLire(Eleves(), eleves["ABC"]);
      PutLE32(b.data() + 8, Eleves()->Identifiant);
      b[12] = 1;
    }
    if (c.octets < 0) b.resize(8 + c.octets);
    EXPECT_FALSE(LireVisibiliteEleves(flux, 0));
    EXPECT_NE(ErreurLectureVisibilites().find(c.erreur), std::string::npos) << ErreurLectureVisibilites();
    EXPECT_EQ(XiNombreFiches(VisibilitesEleves), c.retenus);
  }
  // A good part clears the error.
  TMemoryStream vide;
  ASSERT_TRUE(EcrireVisibiliteEleves(vide));
  vide.SetPosition(0);
  EXPECT_TRUE(LireVisibiliteEleves(vide, 0));
  EXPECT_TRUE(ErreurLectureVisibilites().empty());
}

TEST_F(SupVisibiliteTest, EnregistrementsSansEleveEtAnciensReglages) {
  ToutCreer();
  TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibiliteEleves(flux));
  // A student deleted since: its record is dropped on reading.
  XiLire(Eleves(), eleves["DEF"]);
  XiSupprimer(Eleves());
  CreerTableVisibiliteEleves();
  flux.SetPosition(0);
  ASSERT_TRUE(LireVisibiliteEleves(flux, 0));
  EXPECT_EQ(XiNombreFiches(VisibilitesEleves), 4u);

  // Settings older than 3.1.99.0 hold no students' part: nothing is read and
  // every student then gets its default.
  VersionReglagesUtilisateur = TypeVersionBase{"", 3, 1, 50, 0};
  CreerTableVisibiliteEleves();
  TMemoryStream ancien;
  ancien.Bytes() = {1, 2, 3, 4};
  ASSERT_TRUE(LireVisibiliteEleves(ancien, 0));
  EXPECT_EQ(ancien.GetPosition(), 0);
  CreerVisibilitesEleves();
  EXPECT_EQ(XiNombreFiches(VisibilitesEleves), 4u);
  EXPECT_EQ(VisEleve(eleves["ZZZ"]), 1);
}

}  // namespace
