// The subjects' visibility: default values from the owner, changes by owner,
// the settings part (round trip, wrong record size, old settings, subjects
// deleted since) and the courses' visible flags, over a fake course data.
#include "data/resources/SupVisibiliteMatieres.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"

namespace {

// The course data as this unit sees them: subjects and courses in memory.
struct FausseMatiere {
  Cardinal identifiant;
  std::string proprietaire;
  Byte visible = 9;
};
struct FauxCours {
  Byte genre = GenreCoursSimple;
  Cardinal matiere = 0;
  Cardinal pere = 0;
  std::vector<Cardinal> fils, ressources;
  Byte visible = 9;
  Integer ecritures = 0;
};

class SupVisibiliteMatieresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ReferencesMatieresCours);
    hooks_.Keep(ServicesAffichage);
    hooks_.Keep(FiltrageVisibiliteHook);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    for (const char* code : {"ABC", "DEF"}) ASSERT_TRUE(CreerUtilisateur(code));
    Affecter("ABC", "Modification");
    Affecter("DEF", "Consultation");
    CodeUtilisateurConnecte = "ABC";
    UtilisateurConnecte = true;
    versionAvant = VersionReglagesUtilisateur;
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTablePreferencesVisibilite();
    CreerTableVisibiliteRessources();
    CreerTableVisibilitesMatiere();
    SignalerModificationHook = [this] { ++marques; };
    InitialiserPreferencesVisibilite();
    // Subjects 1..4 owned by no user, the supervisor, ABC's and DEF's profile.
    matieres = {{1, {501, "ZZZ"}}, {2, {502, "SPR"}}, {3, {503, "ABC"}}, {4, {504, "DEF"}}};
    Installer();
  }
  void TearDown() override {
    VersionReglagesUtilisateur = versionAvant;
    LibererTableVisibilitesMatiere();
    LibererTableVisibiliteRessources();
    LibererTablePreferencesVisibilite();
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
  void Installer() {
    auto& r = ReferencesMatieresCours;
    r.EmpilerMatiereCourante = [this] { pileMatieres.push_back(courante); };
    r.DepilerMatiereCourante = [this] {
      courante = pileMatieres.back();
      pileMatieres.pop_back();
    };
    r.MatiereCourante = [this] { return courante; };
    r.AllerMatiere = [this](Cardinal n) {
      if (!matieres.count(n)) return false;
      courante = n;
      return true;
    };
    r.AllerMatiereParIdentifiant = [this](Cardinal id) {
      for (auto& [n, m] : matieres)
        if (m.identifiant == id) return courante = n, true;
      return false;
    };
    r.IdentifiantMatiereCourante = [this] { return matieres.at(courante).identifiant; };
    r.ProprietaireMatiereCourante = [this] { return matieres.at(courante).proprietaire; };
    r.EcrireVisibleMatiereCourante = [this](Byte v) { matieres.at(courante).visible = v; };
    r.PourChaqueMatiere = [this](TOrdreMatieres, const std::function<bool()>& routine) {
      std::vector<Cardinal> numeros;
      for (auto& [n, m] : matieres) numeros.push_back(n);
      for (Cardinal n : numeros) {
        courante = n;
        if (routine()) return true;
      }
      return false;
    };
    r.EmpilerCoursCourant = [this] { pileCours.push_back(coursCourant); };
    r.DepilerCoursCourant = [this] {
      coursCourant = pileCours.back();
      pileCours.pop_back();
    };
    r.GenreCoursCourant = [this] { return cours.at(coursCourant).genre; };
    r.MatiereCoursCourant = [this] { return cours.at(coursCourant).matiere; };
    r.VisibleCoursCourant = [this] { return cours.at(coursCourant).visible; };
    r.EcrireVisibleCoursCourant = [this](Byte v) {
      cours.at(coursCourant).visible = v;
      ++cours.at(coursCourant).ecritures;
    };
    r.AllerAuCoursPere = [this] {
      coursCourant = cours.at(coursCourant).pere;
      return coursCourant != 0;
    };
    r.ParcourirCoursFils = [this](const std::function<bool()>& routine, bool avecPere) {
      const Cardinal pere = coursCourant;
      std::vector<Cardinal> visites = cours.at(pere).fils;
      if (avecPere) visites.insert(visites.begin(), pere);
      for (Cardinal c : visites) {
        coursCourant = c;
        if (routine()) return true;
      }
      return false;
    };
    r.ParcourirRessourcesDuCours = [this](const TypeDomaineHebdomadaire&, const std::function<bool()>& routine) {
      for (Cardinal n : cours.at(coursCourant).ressources) {
        XiLire(Ressources(), n);
        if (routine()) return true;
      }
      return false;
    };
  }
  Cardinal Ressource(const char* proprietaire) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, std::string("R ") + proprietaire);
    EcrireChaineCourte(Ressources()->Proprietaire, 3, proprietaire);
    Ressources()->Identifiant = ++identifiants;
    EXPECT_TRUE(UniteRessources.Ajouter());
    const Cardinal n = XiNumeroCourant(Ressources());
    VisibiliteParDefautRessourceCourante();
    return n;
  }
  std::map<Cardinal, FausseMatiere> matieres;
  std::map<Cardinal, FauxCours> cours;
  std::vector<Cardinal> pileMatieres, pileCours;
  Cardinal courante = 0, coursCourant = 0, identifiants = 100;
  Integer marques = 0;
  TypeVersionBase versionAvant;
  testsupport::HookGuard hooks_;
};

TEST_F(SupVisibiliteMatieresTest, VisibiliteParDefautSelonLeProprietaire) {
  CreerVisibilitesMatiereManquantes();
  EXPECT_EQ(XiNombreFiches(VisibilitesMatieres), 4u);
  const std::map<Cardinal, Byte> attendu = {{1, 1}, {2, 1}, {3, 1}, {4, 0}};
  for (const auto& [n, v] : attendu) EXPECT_EQ(VisibiliteMatiere(n), v) << n;
  EXPECT_GT(marques, 0);
  // A subject that has its record gets no second one.
  courante = 1;
  EXPECT_FALSE(CreerVisibiliteDefautMatiereCourante());
  EXPECT_FALSE(CreerVisibiliteMatiere(1, 0));
  EXPECT_FALSE(CreerVisibiliteMatiere(99, 1));  // no such subject
  EXPECT_EQ(XiNombreFiches(VisibilitesMatieres), 4u);
  // The walks leave the current subject where it was.
  courante = 3;
  CreerVisibilitesMatiereManquantes();
  EXPECT_EQ(courante, 3u);
}

TEST_F(SupVisibiliteMatieresTest, ChangementsParProprietaireSelectionEtTous) {
  CreerVisibilitesMatiereManquantes();
  ModifierVisibiliteMatieresDuProfil(1, "CONSULTATION");
  EXPECT_EQ(VisibiliteMatiere(4), 1);
  ModifierVisibiliteMatieresDuProfil(0, "Administration");  // the supervisor is never changed by profile
  EXPECT_EQ(VisibiliteMatiere(2), 1);
  ModifierVisibiliteMatieresDeUtilisateur(0, "abc");
  EXPECT_EQ(VisibiliteMatiere(3), 0);
  EXPECT_EQ(VisibiliteMatiere(1), 1);

  // The selection counts only while the subjects list is shown.
  Integer liste = 3;
  ServicesAffichage.GenreListeCourant = [&liste] { return liste; };
  ServicesAffichage.SelectionDeListe = [](Integer genre, TypeTableIndices& s) {
    ASSERT_EQ(genre, 1);
    TableIndInsererTrie(1, s);
    TableIndInsererTrie(3, s);
  };
  EXPECT_FALSE(SelectionContientMatiereInvisible());
  ModifierVisibiliteMatieresSelection(0);
  EXPECT_EQ(VisibiliteMatiere(1), 1);
  liste = 1;
  EXPECT_TRUE(SelectionContientMatiereVisible());
  EXPECT_TRUE(SelectionContientMatiereInvisible());
  ModifierVisibiliteMatieresSelection(0);
  EXPECT_EQ(VisibiliteMatiere(1), 0);
  EXPECT_FALSE(SelectionContientMatiereVisible());
  EXPECT_TRUE(ExisteMatiereInvisible());

  ModifierToutesVisibilitesMatiere(1);
  for (Cardinal n = 1; n <= 4; ++n) EXPECT_EQ(VisibiliteMatiere(n), 1);
  EXPECT_FALSE(ExisteMatiereInvisible());
  // Only the list's first subject hidden: not counted.
  courante = 1;
  ASSERT_TRUE(AllerVisibiliteMatiereCourante());
  ModifierVisibiliteMatiereCourante(0);
  EXPECT_FALSE(ExisteMatiereInvisible());
  EXPECT_TRUE(SupprimerVisibiliteMatiereCourante());
  EXPECT_FALSE(SupprimerVisibiliteMatiereCourante());
  EXPECT_FALSE(ExisteVisibiliteMatiere(1));
}

TEST_F(SupVisibiliteMatieresTest, LeFiltreDecideDuDrapeauDesMatieres) {
  CreerVisibilitesMatiereManquantes();
  matieres.erase(3);  // no record counts as not visible
  matieres[5] = {505, "ZZZ"};
  for (bool filtre : {false, true}) {
    FiltrageVisibiliteHook = [filtre] { return filtre; };
    for (auto& [n, m] : matieres) {
      courante = n;
      AppliquerVisibiliteMatiere(filtre);
    }
    EXPECT_EQ(matieres[1].visible, 1);
    EXPECT_EQ(matieres[4].visible, filtre ? 0 : 1);
    EXPECT_EQ(matieres[5].visible, filtre ? 0 : 1);
    courante = 5;
    EXPECT_EQ(MatiereCouranteAffichee(), !filtre);
  }
}

TEST_F(SupVisibiliteMatieresTest, LesReglagesSeRelisentALIdentique) {
  CreerVisibilitesMatiereManquantes();
  TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibilitesMatiere(flux));
  const std::vector<Byte> ecrit = flux.Bytes();
  ASSERT_EQ(ecrit.size(), 8u + 4 * 8);
  EXPECT_EQ(GetLEInt32(ecrit.data()), 4);
  EXPECT_EQ(GetLEInt32(ecrit.data() + 4), 8);
  // Record: identifier, visibility, three zero bytes.
  EXPECT_EQ(GetLE32(ecrit.data() + 8), 501u);
  EXPECT_EQ(ecrit[12], 1);
  EXPECT_EQ(ecrit[13] | ecrit[14] | ecrit[15], 0);

  matieres.erase(2);  // deleted since: its record is dropped
  CreerTableVisibilitesMatiere();
  flux.SetPosition(0);
  ASSERT_TRUE(LireVisibilitesMatiere(flux, 0));
  EXPECT_EQ(flux.GetPosition(), Int64(ecrit.size()));
  EXPECT_EQ(XiNombreFiches(VisibilitesMatieres), 3u);
  EXPECT_EQ(VisibiliteMatiere(4), 0);
  EXPECT_EQ(VisibiliteMatiere(3), 1);

  // Settings older than 3.1.14.0 hold no part: nothing is read.
  VersionReglagesUtilisateur = TypeVersionBase{"", 3, 1, 13, 0};
  CreerTableVisibilitesMatiere();
  TMemoryStream ancien;
  ancien.Bytes() = {1, 2, 3, 4};
  ASSERT_TRUE(LireVisibilitesMatiere(ancien, 0));
  EXPECT_EQ(ancien.GetPosition(), 0);
  EXPECT_EQ(XiNombreFiches(VisibilitesMatieres), 0u);
}

TEST_F(SupVisibiliteMatieresTest, UnePartieMalFormeeEstRefusee) {
  struct Cas {
    const char* nom;
    Integer nombre, taille, octets;
    const char* erreur;
  };
  const Cas cas[] = {
      {"record size 7", 2, 7, 14, "7 octets au lieu de 8"},
      {"record size 12", 1, 12, 12, "12 octets au lieu de 8"},
      {"count beyond the stream", 0x7FFFFFFF, 8, 16, "2147483647 enregistrements"},
      {"negative count", -5, 8, 8, "-5 enregistrements"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CreerTableVisibilitesMatiere();
    TMemoryStream flux;
    std::vector<Byte>& b = flux.Bytes();
    b.assign(8 + c.octets, 0);
    PutLEInt32(b.data(), c.nombre);
    PutLEInt32(b.data() + 4, c.taille);
    PutLE32(b.data() + 8, 501);
    EXPECT_FALSE(LireVisibilitesMatiere(flux, 0));
    EXPECT_NE(ErreurLectureVisibilites().find(c.erreur), std::string::npos) << ErreurLectureVisibilites();
    EXPECT_NE(ErreurLectureVisibilites().find("matières"), std::string::npos);
    EXPECT_EQ(XiNombreFiches(VisibilitesMatieres), 0u);
  }
}

TEST_F(SupVisibiliteMatieresTest, VisibiliteDesCours) {
  CreerVisibilitesMatiereManquantes();  // subject 4 not visible for ABC
  const Cardinal visible = Ressource("ABC");
  const Cardinal cachee = Ressource("DEF");
  // 10: simple course of a visible subject; 11: of subject 4 with a hidden
  // teacher; 12: the same with a visible teacher; 20: parent of 21 and 22.
  cours[10] = {GenreCoursSimple, 1, 0, {}, {}};
  cours[11] = {GenreCoursSimple, 4, 0, {}, {cachee}};
  cours[12] = {GenreCoursSimple, 4, 0, {}, {cachee, visible}};
  cours[20] = {GenreCoursPere, 4, 0, {21, 22}, {}};
  cours[21] = {GenreCoursFils, 4, 20, {}, {cachee}};
  cours[22] = {GenreCoursFils, 4, 20, {}, {cachee}};
  const auto toutMettreAJour = [this] {
    for (auto& [n, c] : cours) {
      coursCourant = n;
      MettreAJourVisibiliteCours();
      EXPECT_EQ(coursCourant, n);
    }
  };

  FiltrageVisibiliteHook = [] { return false; };
  toutMettreAJour();
  for (auto& [n, c] : cours) EXPECT_EQ(c.visible, 1) << n;

  FiltrageVisibiliteHook = [] { return true; };
  toutMettreAJour();
  EXPECT_EQ(cours[10].visible, 1);
  EXPECT_EQ(cours[11].visible, 0);
  EXPECT_EQ(cours[12].visible, 1);
  for (Cardinal n : {20, 21, 22}) EXPECT_EQ(cours[n].visible, 0) << n;
  // One visible child makes the parent and all its children visible, even
  // when reached through a child.
  cours[22].ressources.push_back(visible);
  coursCourant = 21;
  MettreAJourVisibiliteCours();
  for (Cardinal n : {20, 21, 22}) EXPECT_EQ(cours[n].visible, 1) << n;
  // A flag that does not change is not written again.
  const Integer ecritures = cours[10].ecritures;
  coursCourant = 10;
  MettreAJourVisibiliteCours();
  EXPECT_EQ(cours[10].ecritures, ecritures);
}

}  // namespace
