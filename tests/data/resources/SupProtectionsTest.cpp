// Room protection by user: who may use a protected room, the walks and
// deletions of the entries, and both stored layouts.
#include "data/resources/SupProtections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"

namespace {

// Checks who may use a protected room, then how protection entries are created, counted, deleted
// and converted to and from their stored forms. The fixture builds a small user base and four
// resources, and the tests switch the connected user simply by changing the global code. The
// tables work through a current record: a search or a read moves it, and the next access uses it,
// so the order of calls matters. A resource is known in memory by its record number but in stored
// entries by its address, which the layout test relies on.
class SupProtectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ParcourirRessourcesDuCoursHook);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    // The search has just made this profile current, so its number must be read before another
    // search moves the position. It becomes the base for which profiles are assigned and rights
    // are checked.
    NumeroBaseCourante = ProfilsServeurs->Numero;
    for (const char* code : {"ABC", "DEF", "GHI"}) ASSERT_TRUE(CreerUtilisateur(code));
    ASSERT_TRUE(ChercherGroupeParNom("Modification"));
    const Cardinal modif = GroupesUtilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode("DEF"));
    // Only DEF receives a profile for the current base. ABC owns the resources and GHI has no
    // profile, which gives the tests an owner, a member and an outsider.
    AffecterProfil(Utilisateurs->Numero, modif, NumeroBaseCourante);

    ReferencesRessource = {};
    CreerTableRessources();
    CreerTableProtectionsRessource();
    SignalerModificationHook = [this] { ++marques; };
    salleProtegee = Ressource(GenreSalle, "S1", 1, "ABC");
    salleLibre = Ressource(GenreSalle, "S2", 0, "ABC");
    prof = Ressource(GenreProfesseur, "P1", 1, "ABC");
    classe = Ressource(GenreClasse, "C1", 0, "ABC");
  }
  void TearDown() override {
    // Tables are released in the reverse order of their creation, the entries before the resources
    // they refer to.
    LibererTableProtectionsRessource();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
  }
  Cardinal Ressource(TGenreRessource genre, const char* nom, Integer protection, const char* proprietaire) {
    // The blank record must be prepared first, since the lines below fill its fields in place
    // before Ajouter inserts it.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Proprietaire, 3, proprietaire);
    // The count is taken before insertion, so the first resource, the protected room, gets address
    // 100 and the next 101. The stored layout test expects that 100.
    Ressources()->Adresse = 100 + Integer(XiNombreFiches(Ressources()));
    Ressources()->SlotB = protection;
    Ressources()->Identifiant = 500 + XiNombreFiches(Ressources());
    // EXPECT is needed here because a fatal ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  bool Inaccessible(Cardinal r, const char* connecte) {
    // The code stays set after the call, so later checks in the same test run as this user unless
    // they change it.
    CodeUtilisateurConnecte = connecte;
    return RessourceInaccessibleNumero(r);
  }
  Cardinal salleProtegee = 0, salleLibre = 0, prof = 0, classe = 0;
  Integer marques = 0;
  testsupport::HookGuard hooks_;
};

TEST_F(SupProtectionsTest, QuiPeutUtiliserUneSalle) {
  ASSERT_TRUE(CreerProtectionRessource(salleProtegee, EntreeUtilisateur, "GHI"));
  struct Cas {
    const char* nom;
    Cardinal* ressource;
    const char* connecte;
    bool inaccessible;
  };
  // The teacher carries the same protection value as the room yet stays usable, because protection
  // applies to rooms only. User codes are compared with their case: "abc" does not match the owner
  // "ABC".
  const Cas cas[] = {
      {"teacher", &prof, "GHI", false},
      {"class", &classe, "DEF", false},
      {"unprotected room", &salleLibre, "DEF", false},
      {"owner", &salleProtegee, "ABC", false},
      {"owner in another case is not the owner", &salleProtegee, "abc", true},
      {"named user", &salleProtegee, "GHI", false},
      {"supervisor administers the base", &salleProtegee, "SPR", false},
      {"other user", &salleProtegee, "DEF", true},
      {"unknown user", &salleProtegee, "ZZZ", true},
      {"nobody connected", &salleProtegee, "", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Inaccessible(*c.ressource, c.connecte), c.inaccessible);
  }
}

// Profile names ignore case, unlike user codes, both when matching a member and in the unique key:
// "Modification" is refused after "modification".
TEST_F(SupProtectionsTest, UnProfilNommeOuvreLaSalleASesMembres) {
  EXPECT_TRUE(Inaccessible(salleProtegee, "DEF"));
  ASSERT_TRUE(CreerProtectionRessource(salleProtegee, EntreeProfil, "modification"));  // case ignored
  EXPECT_FALSE(Inaccessible(salleProtegee, "DEF"));
  EXPECT_TRUE(Inaccessible(salleProtegee, "GHI"));  // no profile for the base
  // The same entry twice is refused by the unique key.
  EXPECT_FALSE(CreerProtectionRessource(salleProtegee, EntreeProfil, "Modification"));
  // A resource that does not exist gets no entry.
  EXPECT_FALSE(CreerProtectionRessource(999, EntreeUtilisateur, "DEF"));
  TypeTableIndices liste;
  Cardinal elements[] = {prof, salleProtegee, salleLibre};
  liste.Elements = elements;
  liste.NombreElements = liste.NombreMaxElements = 3;
  CodeUtilisateurConnecte = "GHI";
  EXPECT_EQ(NombreRessourcesInaccessibles(liste), 1);
  // The list only borrows the local array, so the pointer and the counts are cleared before the
  // list goes out of scope.
  liste.Elements = nullptr;
  liste.NombreElements = liste.NombreMaxElements = 0;
}

TEST_F(SupProtectionsTest, SupprimerLesProtectionsDUneRessourceLaisseLesAutres) {
  ASSERT_TRUE(CreerProtectionRessource(salleProtegee, EntreeUtilisateur, "DEF"));
  ASSERT_TRUE(CreerProtectionRessource(salleProtegee, EntreeProfil, "Consultation"));
  ASSERT_TRUE(CreerProtectionRessource(salleLibre, EntreeUtilisateur, "DEF"));
  // The position is put on another resource on purpose, to show that the deletion brings it back
  // there.
  XiLire(Ressources(), prof);
  EXPECT_TRUE(SupprimerProtectionsDeRessource(salleProtegee));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);  // the resource table's position is kept
  EXPECT_EQ(XiNombreFiches(ProtectionsRessource()), 1u);
  // ExisteProtectionCourante takes no resource number and looks at the current one, so the free
  // room must be read first. Its entry is the one left of the three.
  XiLire(Ressources(), salleLibre);
  EXPECT_TRUE(ExisteProtectionCourante(EntreeUtilisateur, "DEF"));
  EXPECT_GT(marques, 0);
}

TEST_F(SupProtectionsTest, CoursAvecSalleInaccessibleSaufPourLAdministrateur) {
  std::vector<Cardinal> duCours = {prof, salleProtegee};
  ParcourirRessourcesDuCoursHook = [&](const TypeDomaineHebdomadaire&, const std::function<bool(Cardinal)>& r) {
    for (Cardinal n : duCours)
      if (r(n)) return true;
    return false;
  };
  const TypeDomaineHebdomadaire semaines{};
  CodeUtilisateurConnecte = "DEF";
  EXPECT_TRUE(CoursAvecRessourceInaccessible(semaines));
  CodeUtilisateurConnecte = "SPR";
  EXPECT_FALSE(CoursAvecRessourceInaccessible(semaines));
  CodeUtilisateurConnecte = "DEF";
  duCours = {prof, salleLibre};
  EXPECT_FALSE(CoursAvecRessourceInaccessible(semaines));
}

TEST_F(SupProtectionsTest, DispositionsStockees) {
  // Before 3.0.4: 12 bytes, every entry a user code.
  Byte ancien[12] = {5, 0, 0, 0};
  PutLEInt32(ancien + 4, Ressources() ? 100 : 0);  // the first room's address
  ancien[8] = 3;
  std::memcpy(ancien + 9, "GHI", 3);
  TFicheProtectionRessource f{};
  // The record takes its address from the last argument, 7, and not from the 5 stored at the
  // start. The stored 100 is looked up among the resources to find the room's record number.
  ASSERT_TRUE(ConvertirProtectionLuAvant304(ancien, f, 7));
  EXPECT_EQ(f.Adresse, 7);
  EXPECT_EQ(f.Genre, GenreSalle);
  EXPECT_EQ(f.Ressource, salleProtegee);
  EXPECT_EQ(f.TypeEntree, EntreeUtilisateur);
  EXPECT_EQ(LireChaineCourte(f.Nom, 32), "GHI");

  // Current layout: written then read back the same.
  f.TypeEntree = EntreeProfil;
  EcrireChaineCourte(f.Nom, 32, "Profil des salles");
  Byte stocke[44];
  ConvertirProtectionEcrit(f, stocke);
  // Writing turns the record number back into the resource's address, and reading looks it up
  // again, so an entry survives even if record numbers differ between sessions.
  EXPECT_EQ(GetLEInt32(stocke + 4), 100);
  EXPECT_EQ(stocke[8], EntreeProfil);
  EXPECT_EQ(stocke[42], 0);
  TFicheProtectionRessource g{};
  ASSERT_TRUE(ConvertirProtectionLu(stocke, g, 9));
  EXPECT_EQ(g.Ressource, salleProtegee);
  EXPECT_EQ(LireChaineCourte(g.Nom, 32), "Profil des salles");

  // An entry whose resource cannot be found is refused, never kept alone.
  PutLEInt32(stocke + 4, 5555);
  EXPECT_FALSE(ConvertirProtectionLu(stocke, g, 9));
  // The version that wrote the base selects the layout: 3.0.3 still gives the 12-byte form and
  // 3.0.4 is the first to give 44 bytes.
  EXPECT_EQ(DispositionsProtection()[ChoisirDisposition(DispositionsProtection(), {"", 3, 0, 3, 0})].Taille, 12);
  EXPECT_EQ(DispositionsProtection()[ChoisirDisposition(DispositionsProtection(), {"", 3, 0, 4, 0})].Taille, 44);
}

}  // namespace
