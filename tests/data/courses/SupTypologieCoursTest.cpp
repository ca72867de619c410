// The typologies, groupings and memos: stored layouts from fixtures
// (tools/generer_typologies.py), the built-in typologies, deletions that
// leave no course pointing to a deleted record, the counters.
#include "data/courses/SupTypologieCours.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/ReferencesPendantes.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

using coursdetest::BaseDeCours;
using testsupport::FixtureBytes;

// Checks typologies, groupings and memos against a course base that already holds five typologies.
// The helpers find a typology by name, create a course that uses one, and list courses whose
// references lead nowhere. The tests work through current records: creating or reading a record
// makes it current, and the modifying and deleting calls then act on it, so the order of calls
// matters.
class SupTypologieCours : public BaseDeCours {
 protected:
  // The mode is global and one test switches it to consultation, which refuses changes. It is
  // reset before the base teardown so that neither the teardown nor the next test runs in that
  // mode.
  void TearDown() override {
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // Answers 0 when no typology has the name. The search key is written into the table's own record
  // buffer, so the lookup runs inside SansBouger to keep the caller's current record.
  Cardinal Typologie(const std::string& nom) {
    return UniteTypologies.SansBouger<Cardinal>(0, [&] {
      return UniteTypologies.Chercher(IndexTypologies::Nom, [&] { EcrireChaineCourte(TableTypologies()->Nom, 13, nom); })
                 ? UniteTypologies.Courant()
                 : 0;
    });
  }
  // Courses still naming a record that no longer exists.
  static std::vector<Cardinal> CoursPendants() {
    std::vector<Cardinal> r;
    PourChaqueCours([&r] {
      const TypeCours& c = *TableCours();
      // A reference of 0 means none and is skipped; any other must lead to a record. The three
      // checks are joined, so a course with several dangling references is listed once.
      if ((c.Typologie != 0 && !ExisteTypologie(c.Typologie)) ||
          (c.Regroupement != 0 && !UniteRegroupements.SurNumero(c.Regroupement, false, [] { return true; })) ||
          (c.Memo != 0 && !UniteMemos.SurNumero(c.Memo, false, [] { return true; })))
        r.push_back(CoursCourant());
      return false;
    });
    return r;
  }
  // Relies on Cours leaving the new course current, since the typology is written into the table
  // buffer and then saved. EXPECT is used because gtest's ASSERT macros cannot be used in a
  // function that returns a value.
  Cardinal CoursDeTypologie(Cardinal typologie) {
    const Cardinal c = Cours(Semaines(1, 52));
    TableCours()->Typologie = typologie;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
};

TEST_F(SupTypologieCours, ChaqueDispositionLueEtResauvee) {
  ASSERT_EQ(NombrePlacesParHeure(), 2);  // one hour, as the fixtures assume
  struct Cas {
    const char* nom;
    std::size_t rang;
  };
  // The rank is the index of the stored layout in DispositionsTypologie; the first two fixtures
  // share layout 0.
  for (const Cas& c : {Cas{"2_0_5", 0}, Cas{"2_0_5_sans_nom", 0}, Cas{"3_0_0", 1}, Cas{"5_0_0", 2}}) {
    SCOPED_TRACE(c.nom);
    const std::vector<Byte> ancien = FixtureBytes(__FILE__, std::string("typ_") + c.nom + ".bin");
    const std::vector<Byte> attendu = FixtureBytes(__FILE__, std::string("typ_") + c.nom + "_resauve.bin");
    // The reader receives only a pointer, so the size is checked first: a short fixture would be
    // read past its end.
    ASSERT_EQ(Integer(ancien.size()), DispositionsTypologie()[c.rang].Taille);
    TFicheTypologie f{};
    ASSERT_TRUE(LireTypologieStockee(c.rang, ancien.data(), f, 12));
    // Whatever layout was read, writing gives the one current size, and the comparison covers both
    // length and bytes.
    std::vector<Byte> ecrit(TailleStockeeTypologie);
    EcrireTypologieStockee(f, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
  }
  TypeVersionBase v;
  // The choice by version: major 2, release 5 still falls in layout 0, while major 4, release 99
  // is already past layout 1 and gets layout 2.
  v.Majeur = 2, v.Release = 5;
  EXPECT_EQ(ChoisirDisposition(DispositionsTypologie(), v), 0u);
  v.Majeur = 4, v.Release = 99;
  EXPECT_EQ(ChoisirDisposition(DispositionsTypologie(), v), 2u);

  const std::vector<Byte> rgc = FixtureBytes(__FILE__, "rgc.bin");
  TFicheRegroupement r{};
  ASSERT_TRUE(LireRegroupementStocke(rgc.data(), r, 3));
  std::vector<Byte> ecritRgc(TailleStockeeRegroupement);
  EcrireRegroupementStocke(r, ecritRgc.data());
  EXPECT_EQ(ecritRgc, rgc);

  const std::vector<Byte> mcr = FixtureBytes(__FILE__, "mcr.bin");
  // Starts below the number 9 held in the fixture, so that the raise made by reading is visible.
  CompteurNumerosMemos() = 5;
  TFicheMemoCours m{};
  ASSERT_TRUE(LireMemoStocke(mcr.data(), m, 3));
  EXPECT_EQ(m.Numero, 9u);
  EXPECT_EQ(CompteurNumerosMemos(), 9u);  // raised to the number read
  std::vector<Byte> ecritMcr(TailleStockeeMemo);
  EcrireMemoStocke(m, ecritMcr.data());
  EXPECT_TRUE(std::equal(ecritMcr.begin() + 4, ecritMcr.end(), mcr.begin() + 4));
  EXPECT_EQ(GetLE32(ecritMcr.data()), 0u);  // the bytes not used are not copied
}

TEST_F(SupTypologieCours, LesTypologiesPredefiniesEtLesCreations) {
  EXPECT_EQ(XiNombreFiches(TableTypologies()), 5u);
  EXPECT_EQ(NumeroTypologieParDefaut(), Typologie("Aucun"));
  EXPECT_EQ(CategorieTypologie(Typologie("Option")), 3);
  // An unknown number falls back to category 1.
  EXPECT_EQ(CategorieTypologie(999), 1);
  EXPECT_TRUE(CreerTypologie(std::string(20, 'x'), 1));
  EXPECT_EQ(LibelleTypologieCourante(), std::string(13, 'x'));
  EXPECT_FALSE(CreerTypologie("cours", 1));  // "Cours" exists, case ignored
  EXPECT_FALSE(CreerTypologie("", 1));
  // The default typology's screen name, with two records or more.
  testsupport::HookGuard traduction;
  // Only the default typology's key is translated; other keys come back unchanged.
  traduction.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupAffTypologieCoursParDefaut" ? std::string("Sans type") : cle;
  });
  EXPECT_FALSE(CreerTypologie("sans type", 1));
  // A new typology takes the duration of "Aucun"; built-in ones one hour.
  ASSERT_TRUE(LireTypologie(Typologie("Aucun")));
  ASSERT_TRUE(ModifierDureeTypologie(6));
  ASSERT_TRUE(CreerTypologie("Stage", 1));
  EXPECT_EQ(TableTypologies()->Duree, 6);
  // The duration of "Cours", read without moving.
  ASSERT_TRUE(LireTypologie(Typologie("Cours")));
  ASSERT_TRUE(ModifierDureeTypologie(3));
  ASSERT_TRUE(LireTypologie(Typologie("TP")));
  // "TP" is current here, yet the answer is the 3 just given to "Cours".
  EXPECT_EQ(DureeTypologieCours(), 3);
  EXPECT_EQ(UniteTypologies.Courant(), Typologie("TP"));
  EXPECT_EQ(CategorieDeGenre(GenrePartieTD), 2);
  EXPECT_EQ(CategorieDeGenre(GenreSalle), 1);
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreerTypologie("Autre", 1));
  EXPECT_FALSE(ModifierDureeTypologie(3));
}

TEST_F(SupTypologieCours, SansTypologieLeNomParDefautEstAccepte) {
  // Deletes at table level, because SupprimerTypologieCourante refuses built-in typologies. The
  // lookups below must then answer without any record.
  for (Cardinal t = 1; t <= 5; ++t) XiLire(TableTypologies(), t), XiSupprimer(TableTypologies());
  EXPECT_EQ(NumeroTypologieParDefaut(), 0u);
  EXPECT_EQ(CategorieTypologieAucun(), 1);
  EXPECT_EQ(DureeTypologieCours(), 0);
  testsupport::HookGuard traduction;
  traduction.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupAffTypologieCoursParDefaut" ? std::string("Sans type") : cle;
  });
  // With the table empty, the default's screen name is not reserved, unlike in the previous test.
  EXPECT_TRUE(CreerTypologie("Sans type", 1));
  EXPECT_TRUE(CreerTypologie("Autre", 1));
  EXPECT_FALSE(CreerTypologie("Sans Type", 1));  // taken, case ignored
}

// Deleting a typology: built-in ones stay; the courses of another go to
// "Cours", or to the default typology when there is no "Cours".
TEST_F(SupTypologieCours, LaSuppressionDonneAuxCoursUneTypologieExistante) {
  ASSERT_TRUE(LireTypologie(Typologie("TD")));
  EXPECT_FALSE(SupprimerTypologieCourante());
  EXPECT_NE(Typologie("TD"), 0u);

  ASSERT_TRUE(CreerTypologie("Atelier", 2));
  const Cardinal atelier = UniteTypologies.Courant();
  std::vector<Cardinal> cours;
  for (int i = 0; i < 3; ++i) cours.push_back(CoursDeTypologie(atelier));
  // Starts at -1 so that the 0 expected below proves the call set it.
  Integer raison = -1;
  // True does not mean refusal here: the typology is used by three courses and is still deleted
  // just below.
  EXPECT_TRUE(TypologieNonSupprimableNumero(atelier, raison));
  EXPECT_EQ(raison, 0);
  EXPECT_TRUE(SupprimerTypologie(atelier));
  EXPECT_FALSE(ExisteTypologie(atelier));
  EXPECT_EQ(referencespendantes::ReferencesATypologie(atelier), std::vector<std::string>{});
  for (Cardinal c : cours) EXPECT_EQ(Fiche(c).Typologie, Typologie("Cours"));
  EXPECT_TRUE(CoursPendants().empty());

  // Without "Cours": the default typology.
  ASSERT_TRUE(LireTypologie(Typologie("Cours")));
  // Renaming makes the lookup of "Cours" fail while the record itself stays.
  ASSERT_TRUE(ModifierNomTypologie("Magistral"));
  ASSERT_TRUE(CreerTypologie("Projet", 2));
  const Cardinal projet = UniteTypologies.Courant();
  const Cardinal c = CoursDeTypologie(projet);
  EXPECT_TRUE(SupprimerTypologie(projet));
  EXPECT_EQ(Fiche(c).Typologie, NumeroTypologieParDefaut());
  EXPECT_EQ(referencespendantes::ReferencesATypologie(projet), std::vector<std::string>{});
  EXPECT_TRUE(CoursPendants().empty());
}

TEST_F(SupTypologieCours, LesGroupementsEtLeursNumeros) {
  EXPECT_EQ(PlusGrandNumeroRegroupement(), 0u);
  for (const char* nom : {"0012", "7", "abc"}) ASSERT_TRUE(CreerRegroupement(nom)) << nom;
  // Names are read as numbers: "0012" gives 12, "7" gives 7, and "abc" does not raise the maximum.
  EXPECT_EQ(PlusGrandNumeroRegroupement(), 12u);
  ASSERT_TRUE(CreerRegroupement("-1"));
  // "-1" wraps to the largest unsigned 32-bit value, 2^32 - 1.
  EXPECT_EQ(PlusGrandNumeroRegroupement(), 4294967295u);
  EXPECT_FALSE(CreerRegroupement("ABC"));  // case ignored
  ASSERT_TRUE(CreerRegroupement("123456789012"));
  EXPECT_EQ(LireChaineCourte(TableRegroupements()->Nom, 8), "12345678");
  const Cardinal g = UniteRegroupements.Courant();
  const Cardinal c = Cours(Semaines(1, 4));
  TableCours()->Regroupement = g;
  ASSERT_TRUE(ModifierCoursCourant());
  // Makes the grouping current again, as the next two calls take no number.
  ASSERT_TRUE(XiLire(TableRegroupements(), g));
  EXPECT_TRUE(RegroupementUtilise());
  EXPECT_TRUE(SupprimerRegroupementCourant());
  // A grouping in use can be deleted; its courses go to 0, with no replacement as there is for
  // typologies.
  EXPECT_EQ(Fiche(c).Regroupement, 0u);
  EXPECT_EQ(referencespendantes::ReferencesARegroupement(g), std::vector<std::string>{});
  EXPECT_TRUE(CoursPendants().empty());
}

TEST_F(SupTypologieCours, LesNumerosDeMemosNeReviennentJamais) {
  CompteurNumerosMemos() = 9;
  ASSERT_TRUE(CreerMemo("premier"));
  EXPECT_EQ(TableMemos()->Numero, 10u);
  const Cardinal premier = UniteMemos.Courant();
  ASSERT_TRUE(SupprimerMemoCourant());
  ASSERT_TRUE(CreerMemo("second"));
  // Deleting memo 10 does not lower the counter, so the next memo gets 11.
  EXPECT_EQ(TableMemos()->Numero, 11u);
  EXPECT_EQ(TexteMemo(UniteMemos.Courant()), "second");
  // The new memo may occupy the freed record. In that case 0 is asked for instead, which must also
  // give an empty text.
  EXPECT_EQ(TexteMemo(premier == UniteMemos.Courant() ? 0 : premier), "");
  ASSERT_TRUE(ModifierMemo("modifie"));
  EXPECT_EQ(TexteMemo(UniteMemos.Courant()), "modifie");
  // A course's memo goes with the course.
  const Cardinal memo = UniteMemos.Courant();
  Cours(Semaines(1, 4));
  TableCours()->Memo = memo;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(SupprimerCoursCourantEntier(0));
  EXPECT_FALSE(UniteMemos.SurNumero(memo, false, [] { return true; }));
  EXPECT_EQ(referencespendantes::ReferencesAMemo(memo), std::vector<std::string>{});
}

}  // namespace
