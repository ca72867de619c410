/*
 * Checks who may change a protected course, and the periods in which a course is unavailable. The
 * first fixture creates users, a protected parent course with two entries, its child and a free
 * course; the second adds an identifier for the stored records. Access depends on the global
 * CodeUtilisateurConnecte, which tests change and must put back to SPR. Both features go through
 * the family: a child is judged by its parent's entries, and its unavailabilities are recorded on
 * the parent. Most calls act on the current course, hence the LireCours before them.
 */
#include "data/courses/SupProtectionCours.h"

#include <gtest/gtest.h>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupResea.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/ByteOrder.h"

#include <cstring>

namespace {

TypeDomaineHebdomadaire S(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

// Users ABC (owner of the protected course), DEF (profile "Modification"
// for the base), GHI (listed by code), JKL (nothing); SPR the supervisor.
class ProtectionCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    // The profile given to DEF below is tied to this base, so the number must be set first.
    NumeroBaseCourante = ProfilsServeurs->Numero;
    for (const char* code : {"ABC", "DEF", "GHI", "JKL"}) ASSERT_TRUE(CreerUtilisateur(code));
    ASSERT_TRUE(ChercherGroupeParNom("Modification"));
    // Saved now, to be used once the user has been looked up.
    const Cardinal modif = GroupesUtilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode("DEF"));
    AffecterProfil(Utilisateurs->Numero, modif, NumeroBaseCourante);
    protege = Proteger(CoursDeGenre(GC_Pere, Semaines(1, 10)));
    libre = Cours(Semaines(1, 10));
    fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
    ASSERT_TRUE(CreerRelationParenteCours(protege, fils));
    ASSERT_TRUE(AjouterProtectionCours(protege, EntreeUtilisateur, "GHI"));
    ASSERT_TRUE(AjouterProtectionCours(protege, EntreeProfil, "modification"));  // case ignored
  }
  Cardinal Proteger(Cardinal c) {
    // The flag and the owner are set on the current record and reach the table only through
    // ModifierCoursCourant.
    EXPECT_TRUE(LireCours(c));
    TableCours()->Protege = 1;
    EcrireChaineCourte(TableCours()->Proprietaire, 3, "ABC");
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // Identifiers are given when a base is saved; tests give their own.
  static void Identifier(Cardinal c, Integer identifiant) {
    ASSERT_TRUE(LireCours(c));
    // Stored records name a course by this identifier and not by its number in the table, so it
    // must be set before one is written or read.
    TableCours()->Adresse = identifiant;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  Cardinal protege = 0, libre = 0, fils = 0;
};

TEST_F(ProtectionCours, WhoMayChangeACourse) {
  struct Cas { const char* code; bool protegeOuvert, filsOuvert; };
  // The child has no protection flag of its own here: open to everybody.
  const Cas cas[] = {{"SPR", true, true}, {"ABC", true, true}, {"GHI", true, true},
                     {"DEF", true, true}, {"JKL", false, true}};
  for (const Cas& c : cas) {
    EXPECT_EQ(!AccesAuCoursProtegeNumero(protege), true) << "connected";
    CodeUtilisateurConnecte = c.code;
    // The function answers true when the user is kept out, hence the negation: JKL gets true for
    // the protected course and false for the free one.
    EXPECT_EQ(!AccesAuCoursProtegeNumero(protege), c.protegeOuvert) << c.code;
    EXPECT_EQ(!AccesAuCoursProtegeNumero(fils), c.filsOuvert) << c.code;
    EXPECT_FALSE(AccesAuCoursProtegeNumero(libre)) << c.code;
    CodeUtilisateurConnecte = "SPR";
  }
}

TEST_F(ProtectionCours, AChildIsProtectedThroughItsParentsEntries) {
  // Sets the flag but adds no entry, so the answers below can only come from the parent's entries.
  Proteger(fils);
  ASSERT_TRUE(LireCours(fils));
  EXPECT_TRUE(AccesAutoriseAuCours(EntreeUtilisateur, "GHI"));
  // DEF has no entry by code; the user is let in through the profile entry.
  EXPECT_TRUE(AccesAutoriseAuCours(EntreeUtilisateur, "DEF"));
  EXPECT_FALSE(AccesAutoriseAuCours(EntreeUtilisateur, "JKL"));
  EXPECT_EQ(CoursCourant(), fils);  // the course and the entries are read back
  EXPECT_TRUE(AccesAuCoursProtegePour("JKL"));
}

TEST_F(ProtectionCours, EntriesAreUniqueNamesCutAt32) {
  const std::string long40(40, 'x');
  EXPECT_FALSE(AjouterProtectionCours(protege, EntreeUtilisateur, "ghi"));  // the same, any case
  EXPECT_FALSE(AjouterProtectionCours(999, EntreeUtilisateur, "ABC"));
  ASSERT_TRUE(AjouterProtectionCours(protege, EntreeProfil, long40));
  ASSERT_TRUE(LireCours(protege));
  // The name searched for is cut as well: 35 characters that share the first 32 find the entry.
  EXPECT_TRUE(ChercherProtectionCours(EntreeProfil, std::string(32, 'x') + "yyy"));
  EXPECT_EQ(LireChaineCourte(ProtectionsCours()->Nom, 32), std::string(32, 'x'));
  Integer n = 0;
  ParcourirProtectionsDuCours([&n] { return ++n, false; });
  // Two entries from SetUp and the long one; the refused "ghi" added nothing.
  EXPECT_EQ(n, 3);
  SupprimerProtectionsCours(protege);
  n = 0;
  // This walk covers the entries of all courses, so 0 means that none is left anywhere.
  ParcourirProtectionsCours([&n] { return ++n, false; });
  EXPECT_EQ(n, 0);
}

TEST_F(ProtectionCours, StoredEntryOf40Bytes) {
  Identifier(protege, 102);
  TFicheProtectionCours f{};
  f.Cours = protege;
  f.TypeEntree = EntreeProfil;
  EcrireChaineCourte(f.Nom, 32, "Modification");
  Byte s[TailleStockeeProtectionCours];
  ASSERT_TRUE(EcrireProtectionCoursStockee(f, s));
  EXPECT_EQ(GetLEInt32(s), IdentifiantDeCours(protege));
  EXPECT_EQ(s[4], EntreeProfil);
  // The length of "Modification", 12, followed by room for 32 characters in bytes 6 to 37. The
  // buffer starts uninitialised, so the zero in byte 38 must come from the writer.
  EXPECT_EQ(s[5], 12);
  EXPECT_EQ(s[38], 0);
  TFicheProtectionCours lu{};
  ASSERT_TRUE(LireProtectionCoursStockee(s, lu, 80));
  EXPECT_EQ(lu.Cours, protege);
  EXPECT_EQ(lu.Adresse, 80);
  EXPECT_EQ(LireChaineCourte(lu.Nom, 32), "Modification");
  PutLEInt32(s, 987654);  // a course that does not exist
  EXPECT_FALSE(LireProtectionCoursStockee(s, lu, 80));
}

class IndisponibilitesCoursTest : public ProtectionCours {
 protected:
  void SetUp() override {
    ProtectionCours::SetUp();
    Identifier(libre, 306);
  }
  // Counts the whole table and not one course, so a test with several cases must clear the records
  // between them.
  static Integer Nombre() { return Integer(XiNombreFiches(IndisponibilitesCours())); }
};

// A rectangle over whole days is one interval; any other over several days one per day.
TEST_F(IndisponibilitesCoursTest, Rectangles) {
  struct Cas { Integer d1, d2, s1, s2, intervalles; };
  // A day has places 0 to 19. Days 1 to 3 over 0..19 join into one interval; over 2..19 they need
  // three; days 0 and 1 over 0..18 miss the last place and need two.
  const Cas cas[] = {{1, 1, 3, 5, 1}, {1, 3, 0, 19, 1}, {1, 3, 2, 19, 3}, {0, 1, 0, 18, 2}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(LireCours(libre));
    SupprimerRelationsDuCours(libre, TableIntervallesCours);
    EXPECT_EQ(AjouterIndisponibiliteCoursCourant(1, S(1, 4), c.d1, c.d2, c.s1, c.s2), RIC_Fait);
    EXPECT_EQ(Nombre(), c.intervalles) << c.d1 << ".." << c.d2 << " / " << c.s1 << ".." << c.s2;
  }
}

TEST_F(IndisponibilitesCoursTest, AChildsRecordsBelongToItsFamily) {
  ASSERT_TRUE(LireCours(fils));
  EXPECT_EQ(AjouterIndisponibiliteCoursCourant(0, S(1, 4), 2, 2, 4, 6), RIC_Fait);
  ASSERT_EQ(Nombre(), 1);
  ASSERT_TRUE(XiLire(IndisponibilitesCours(), 1));
  EXPECT_EQ(IndisponibilitesCours()->Ressource, protege);
  Integer vus = 0;
  ASSERT_TRUE(LireCours(fils));
  // The record covers weeks 1 to 4. Weeks 4 to 9 meet it in week 4, weeks 5 to 9 do not, and the
  // last walk, with true, visits it whatever the weeks: two visits in all.
  ParcourirIndisponibilitesCours([&vus] { return ++vus, false; }, 0, S(4, 9), false);
  ParcourirIndisponibilitesCours([&vus] { return ++vus, false; }, 0, S(5, 9), false);
  ParcourirIndisponibilitesCours([&vus] { return ++vus, false; }, 0, S(5, 9), true);
  EXPECT_EQ(vus, 2);
  EXPECT_EQ(CoursCourant(), fils);
  // Removal through the child finds the record held by the parent.
  EXPECT_EQ(RetirerIndisponibiliteCoursCourant(0, S(1, 4), 2, 2, 4, 6), RIC_Fait);
  EXPECT_EQ(Nombre(), 0);
}

TEST_F(IndisponibilitesCoursTest, ListCountersCountRefusedAndFailedCourses) {
  CodeUtilisateurConnecte = "JKL";
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(libre, liste);
  TableIndInsererTrie(protege, liste);
  // Filled with 9 to show that the call resets the counters. They hold courses changed, failed and
  // refused, in that order: JKL may change the free course but not the protected one.
  Integer compteurs[3] = {9, 9, 9};
  AjouterIndisponibiliteCoursListe(liste, 1, S(1, 2), 0, 0, 1, 2, compteurs);
  EXPECT_EQ(compteurs[0], 1);
  EXPECT_EQ(compteurs[1], 0);
  EXPECT_EQ(compteurs[2], 1);
  EXPECT_EQ(Nombre(), 1);
  // An interval that cannot be written counts as failed, not as changed.
  UniteIndisponibilitesCours.LibererTable();
  AjouterIndisponibiliteCoursListe(liste, 1, S(1, 2), 0, 0, 1, 2, compteurs);
  EXPECT_EQ(compteurs[0], 0);
  EXPECT_EQ(compteurs[1], 1);
  EXPECT_EQ(compteurs[2], 1);
  // Brings back the table freed above, which the failure case needed.
  CreerTableIndisponibiliteCours();
  CodeUtilisateurConnecte = "SPR";
}

TEST_F(IndisponibilitesCoursTest, StoredLayouts) {
  // The older layout: identifier, first place and last place in four bytes each, then seven bytes
  // of weeks from byte 12. It has no field for the kind.
  Byte ancien[20] = {};
  PutLEInt32(ancien, IdentifiantDeCours(libre));
  PutLEInt32(ancien + 4, 7);
  PutLEInt32(ancien + 8, 9);
  std::memcpy(ancien + 12, S(2, 3).Octets, 7);
  TFicheIndisponibilite f{};
  ASSERT_TRUE(LireIndisponibiliteCoursStockee(0, ancien, f, 48));
  EXPECT_EQ(f.Type, 1);  // before kinds: an unavailability
  EXPECT_EQ(f.Ressource, libre);
  EXPECT_EQ(f.PremierePlace, 7);
  EXPECT_EQ(f.DernierePlace, 9);
  EXPECT_EQ(f.Semaines, S(2, 3));
  // Differs from the 1 given to older records, so reading 0 back proves that the kind was really
  // stored.
  f.Type = 0;
  Byte s[24];
  ASSERT_TRUE(EcrireIndisponibiliteCoursStockee(f, s));
  EXPECT_EQ(GetLEInt32(s), IdentifiantDeCours(libre));
  EXPECT_EQ(s[4], 0);
  EXPECT_EQ(GetLEInt32(s + 8), 7);
  EXPECT_EQ(GetLEInt32(s + 12), 9);
  EXPECT_EQ(s[23], 0);
  TFicheIndisponibilite relu{};
  // The first argument chooses the layout: 0 for the 20-byte record, 1 for this one of 24 bytes
  // with its kind in byte 4.
  ASSERT_TRUE(LireIndisponibiliteCoursStockee(1, s, relu, 24));
  EXPECT_EQ(relu.Type, 0);
  EXPECT_EQ(relu.Semaines, S(2, 3));
  PutLEInt32(s, 987654);
  EXPECT_FALSE(LireIndisponibiliteCoursStockee(1, s, relu, 24));
}

}  // namespace
