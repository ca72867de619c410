/*
 * Checks the subject records: reading them from older stored layouts, creating, editing, labelling
 * and counting them, and deleting them together with their courses. Most calls work on a current
 * record, so a test first reads or creates a subject and then edits it through TableMatieres or
 * the setters. The identifier counter, the work mode and the hooks are global state, which the
 * tests put back so that the next one starts clean. Deletion is checked from both sides: nothing
 * may name the subject afterwards, and a refusal must leave every course in place.
 */
#include "data/courses/SupMatiere.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/ReferencesPendantes.h"
#include "support/TestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace {

using coursdetest::BaseDeCours;
using testsupport::FixtureBytes;

// Every old layout read from its fixture and written again in the current
// layout (tools/generer_matieres.py).
TEST(SupMatiereDispositions, ChaqueDispositionLueEtResauvee) {
  // One stored version: the name also forms the fixture file names, and the rank is the expected
  // index in DispositionsMatiere.
  struct Cas {
    const char* nom;
    TypeVersionBase version;
    std::size_t rang;
  };
  auto v = [](Integer a, Integer b, Integer c, Integer d = 0) {
    TypeVersionBase t;
    t.Majeur = a, t.Mineur = b, t.Release = c, t.Build = d;
    return t;
  };
  const Cas cas[] = {
      {"2_0_1", v(2, 0, 1), 0},   {"2_0_2", v(2, 0, 2), 1},    {"2_0_66", v(2, 0, 66), 2},
      {"2_0_67", v(2, 0, 67), 3}, {"2_0_103", v(2, 0, 103), 4}, {"2_9_9", v(2, 9, 9), 5},
      {"3_1_13", v(3, 1, 13), 6}, {"3_1_98", v(3, 1, 98), 7},   {"4_0_5", v(4, 0, 5), 8},
      {"4_0_6", v(4, 0, 6), 9},   {"4_0_8", v(4, 0, 8), 10},    {"4_0_98", v(4, 0, 98), 11},
      {"5_0_99", v(5, 0, 99), 12},
  };
  std::vector<TDispositionStockee> d;
  for (const TDispositionMatiere& x : DispositionsMatiere()) d.push_back(x.Disposition);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Asserted rather than expected, since the rank then indexes d and selects the layout to read.
    ASSERT_EQ(ChoisirDisposition(d, c.version), c.rang);
    const std::vector<Byte> ancien = FixtureBytes(__FILE__, std::string("mat_") + c.nom + ".bin");
    const std::vector<Byte> attendu = FixtureBytes(__FILE__, std::string("mat_") + c.nom + "_resauve.bin");
    // LireMatiereStockee gets a bare pointer and no length, so the size has to be right before the
    // call.
    ASSERT_EQ(Integer(ancien.size()), d[c.rang].Taille);
    // Starting at 40 separates the two outcomes: below rank 7 the record takes the next number,
    // 41, while from rank 7 on the counter rises to 77.
    CompteurIdentifiantsMatieres() = 40;
    TFicheMatiere f{};
    ASSERT_TRUE(LireMatiereStockee(c.rang, ancien.data(), f, 456, true));
    EXPECT_EQ(f.Adresse, 456);
    EXPECT_EQ(f.Listee, 1);
    EXPECT_EQ(f.Extraite, 0);
    // Zero-filled at the full current size, so a byte the writer skipped would be compared as
    // zero.
    std::vector<Byte> ecrit(TailleStockeeMatiere);
    EcrireMatiereStockee(f, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    // A stored number raises the counter; a new one advances it.
    EXPECT_EQ(CompteurIdentifiantsMatieres(), c.rang >= 7 ? 77u : 41u);
  }
  CompteurIdentifiantsMatieres() = 0;
}

// Ranks 9 and 10 are the 4.0.6 and 4.0.8 layouts in the table of the test above. The two must not
// be read alike: the first fixture gives 1200 and the second 12.
TEST(SupMatiereDispositions, LeCoefficientDesBases406EnUnites) {
  const std::vector<Byte> s406 = FixtureBytes(__FILE__, "mat_4_0_6.bin");
  const std::vector<Byte> s408 = FixtureBytes(__FILE__, "mat_4_0_8.bin");
  TFicheMatiere f{};
  LireMatiereStockee(9, s406.data(), f, 1, true);
  EXPECT_EQ(f.Coefficient, 1200);
  LireMatiereStockee(10, s408.data(), f, 1, true);
  EXPECT_EQ(f.Coefficient, 12);
  CompteurIdentifiantsMatieres() = 0;
}

class SupMatiere : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    SignalerModificationHook = [this] { ++signalements; };
  }
  // The hooks capture the fixture or a test's local variables, so they are cleared before those
  // can be called through a dangling reference. ModeTravail is reset here because a test may end
  // in consultation mode.
  void TearDown() override {
    SignalerModificationHook = nullptr;
    AfficherMessageHook = nullptr;
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  Integer signalements = 0;
};

// The nameless subject counts as used and cannot be deleted, and both the count and the walk leave
// it out, hence NombreMatieres - 1.
TEST_F(SupMatiere, LaMatiereSansNomEtLeCompte) {
  ASSERT_NE(NumeroMatiereSansNom(), 0u);
  ASSERT_TRUE(LireMatiere(NumeroMatiereSansNom()));
  EXPECT_TRUE(EstMatiereSansNom());
  EXPECT_TRUE(MatiereCouranteUtilisee());
  EXPECT_FALSE(SupprimerMatiereCourante());
  EXPECT_EQ(CompterMatieres(0), Integer(coursdetest::NombreMatieres) - 1);
  EXPECT_EQ(CompterMatieres(7), 0);
  Integer vues = 0;
  ParcourirMatieres([&] {
    EXPECT_FALSE(EstMatiereSansNom());
    ++vues;
    return false;
  });
  EXPECT_EQ(vues, Integer(coursdetest::NombreMatieres) - 1);
  // Only the nameless one left: none counted.
  for (Cardinal m = 2; m <= coursdetest::NombreMatieres; ++m) {
    // The courses of the subject go first, so that none still names it when SupprimerMatiere is
    // called.
    PourChaqueCours([m] {
      if (TableCours()->Matiere == m) SupprimerCoursCourantEntier(0);
      return false;
    });
    EXPECT_TRUE(SupprimerMatiere(m)) << m;
  }
  EXPECT_EQ(CompterMatieres(0), 0);
}

// A duplicate is the same code with the same name: FR2 with the name of FR is accepted.
TEST_F(SupMatiere, CreationsEtDoublons) {
  EXPECT_TRUE(CreerMatiere("FR", "Francais"));
  const Cardinal fr = MatiereCourante();
  EXPECT_EQ(LireChaineCourte(TableMatieres()->Proprietaire, 3), CodeUtilisateurConnecte);
  EXPECT_EQ(TableMatieres()->Couleur, CouleurMatiereParDefaut);
  EXPECT_TRUE(ExisteRelationMatieres(fr, fr));
  const Cardinal compteur = CompteurIdentifiantsMatieres();
  EXPECT_FALSE(CreerMatiere("FR", "Francais"));
  // A refused creation uses up no identifier and leaves the existing subject current.
  EXPECT_EQ(CompteurIdentifiantsMatieres(), compteur);
  EXPECT_EQ(MatiereCourante(), fr);
  EXPECT_TRUE(CreerMatiere("FR2", "Francais"));
  EXPECT_TRUE(CreerMatiere("", LibelleReservationDeSalles()));
  // An ordinary new subject is related to itself; the one named for room bookings is not.
  EXPECT_FALSE(ExisteRelationMatieres(MatiereCourante(), MatiereCourante()));
  // A long code and name are cut to their widths.
  EXPECT_TRUE(CreerMatiere(std::string(20, 'C'), std::string(40, 'N')));
  // Codes keep 16 characters of the 20 given, names 30 of the 40.
  EXPECT_EQ(CodeMatiereCourante(), std::string(16, 'C'));
  EXPECT_EQ(LibelleMatiereCourante(), std::string(30, 'N'));
}

TEST_F(SupMatiere, SettersEtDroits) {
  ASSERT_TRUE(LireMatiere(2));
  // Clears what the set-up signalled, so the counts below belong to the setters alone.
  signalements = 0;
  EXPECT_TRUE(ModifierLibelleMatiereCourante("Matiere 2"));  // the same: nothing written
  EXPECT_EQ(signalements, 0);
  EXPECT_TRUE(ModifierLibelleMatiereCourante("Histoire"));
  EXPECT_EQ(signalements, 1);
  EXPECT_TRUE(ModifierIdentifiantMatiereCourante("H-1"));
  // Unlike the name setter, which answers true for an unchanged value, this one answers false.
  EXPECT_FALSE(ModifierIdentifiantMatiereCourante("H-1"));  // its own
  ASSERT_TRUE(LireMatiere(3));
  EXPECT_FALSE(ModifierIdentifiantMatiereCourante("H-1"));  // another's
  // An empty identifier is accepted, so a subject can be left without one.
  EXPECT_TRUE(ModifierIdentifiantMatiereCourante(""));
  EXPECT_TRUE(ModifierMHJMatiereCourante(4));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 4);
  EXPECT_EQ(ServicesMatieres.MaxHeuresJourMatiere(3), 4);
  // Consultation refuses every change and writes nothing.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(ModifierMHJMatiereCourante(6));
  EXPECT_FALSE(CreerMatiere("X", "Y"));
  EXPECT_EQ(SupprimerMatiere(3), false);
  ModeTravail = 0;
  // Read again so that the value compared is the stored one, not what a refused setter may have
  // left in the current record.
  ASSERT_TRUE(LireMatiere(3));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 4);
  // The three flags choose the code, the name and the long name, and the separator is set between
  // spaces.
  EXPECT_EQ(LibelleMatiere(true, true, false, "-"), "M3 - Matiere 3");
  ModifierLibelleLongMatiereCourante("  Long ");
  // Alone, the long name keeps its outer spaces; joined to the code below, it loses them.
  EXPECT_EQ(LibelleMatiere(false, false, true, "/"), "  Long ");
  EXPECT_EQ(LibelleMatiere(true, false, true, "/"), "M3 / Long");
}

TEST_F(SupMatiere, ListesEtFenetreDAttente) {
  // Only Afficher matters here. The counter lives outside the window because the hook hands the
  // window over to its caller.
  struct Fenetre : TFenetreAttenteDonnees {
    explicit Fenetre(Integer* montrees) : montrees_(montrees) {}
    void SetValeurMax(Integer) override {}
    void SetValeur(Integer) override {}
    void Afficher() override { ++*montrees_; }
    void Masquer() override {}
    Integer* montrees_;
  };
  Integer montrees = 0;
  CreerFenetreAttenteHook = [&](const std::string&) { return std::make_unique<Fenetre>(&montrees); };
  TEnsembleNumeros liste;
  TableIndInsererTrie(2, liste);
  EXPECT_TRUE(ModifierCouleurMatieres(liste, 0x123));
  // One subject in the list shows no window; the two subjects further down show it once.
  EXPECT_EQ(montrees, 0);
  EXPECT_EQ(liste.NombreElements, 1u);  // the changed subject is put back
  TableIndInsererTrie(3, liste);
  EXPECT_TRUE(ModifierMHHMatieres(liste, 9));
  EXPECT_EQ(montrees, 1);
  EXPECT_EQ(liste.NombreElements, 2u);  // kept
  EXPECT_TRUE(ModifierPubliableMatieres(liste, false));
  // The publishable setter empties the list, where the colour and weekly hours setters kept it.
  EXPECT_EQ(liste.NombreElements, 0u);
  ASSERT_TRUE(LireMatiere(3));
  EXPECT_EQ(TableMatieres()->MaxHeuresSemaine, 9);
  EXPECT_FALSE(PubliableMatiereCourante());
  // TearDown does not clear this hook, and it refers to the local counter, so it must go before
  // the test returns.
  CreerFenetreAttenteHook = nullptr;
}

// Deleting a subject deletes its courses first; nothing names it after.
TEST_F(SupMatiere, LaSuppressionEmporteSesCours) {
  CreerCours(4, 2, 0, false, Semaines(1, 10), Semaines(1, 10));
  CreerCours(4, 2, 0, false, Semaines(11, 20), Semaines(11, 20));
  // A course of another subject, which must survive the deletion.
  const Cardinal autre = Cours(Semaines(1, 5));
  CreerRelationMatieres(4, 5);
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  ASSERT_TRUE(CreerRelationRessourceMatiere(prof, 4, GenreProfesseur));
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Sciences"));
  ASSERT_TRUE(CreerSousFamille("Exactes", UniteFamilles.Courant()));
  ASSERT_TRUE(CreerRelationFamille(UniteSousFamilles.Courant(), 4));
  // The checker sees every table that names the subject before.
  const std::vector<std::string> avant = referencespendantes::ReferencesAMatiere(4);
  // Compared as a set because several records of one table can name the subject, such as its two
  // courses.
  EXPECT_EQ(std::set<std::string>(avant.begin(), avant.end()),
            (std::set<std::string>{".MAT", ".CRS", ".RLM", ".RRM", ".RFM"}));
  ASSERT_TRUE(LireMatiere(4));
  EXPECT_TRUE(MatiereCouranteUtilisee());
  EXPECT_TRUE(SupprimerMatiereCourante());
  EXPECT_FALSE(ExisteMatiere(4));
  EXPECT_EQ(referencespendantes::ReferencesAMatiere(4), std::vector<std::string>{});
  EXPECT_TRUE(ExisteCours(autre));
  // The relation was created as 4 to 5; asking for it from 5 to 4 checks the other direction.
  EXPECT_FALSE(ExisteRelationMatieres(5, 4));
}

// A course the user may not delete keeps the whole deletion from happening,
// and the user is told: no course may keep the record of a deleted subject.
TEST_F(SupMatiere, LaSuppressionRefuseeTantQuUnCoursReste) {
  struct Cas {
    const char* nom;
    Byte etat;
    bool protege;
  };
  // The first two are blocked by their state. The third has an ordinary unplaced state and is
  // blocked only by the access hook.
  const Cas cas[] = {
      {"verrouille", EC_Verrouille, false},
      {"verrouille souple", EC_VerrouilleSouple, false},
      {"protege", EC_NonPlace, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(CreerCours(6, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
    // A deletable course made before the blocked one: a deletion that began before checking every
    // course would lose it.
    const Cardinal libre = CoursCourant();
    ASSERT_TRUE(CreerCours(6, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
    const Cardinal bloque = CoursCourant();
    TableCours()->Etat = c.etat;
    ASSERT_TRUE(ModifierCoursCourant());
    ServicesCours.AccesAuCoursProtege = [bloque, &c] { return c.protege && CoursCourant() == bloque; };
    Integer messages = 0;
    AfficherMessageHook = [&](Integer, const std::string& texte, const std::string&, Integer) {
      EXPECT_EQ(texte, "SupMatiereCoursNonSupprimables");
      ++messages;
      return ID_OK;
    };
    ASSERT_TRUE(LireMatiere(6));
    EXPECT_EQ(VerifierSuppressionMatiereCourante(), RSM_CoursRestants);
    EXPECT_FALSE(SupprimerMatiereCourante());
    // One message covers both calls above, the check and the refused deletion.
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(ExisteMatiere(6));
    EXPECT_TRUE(ExisteCours(libre));  // nothing deleted
    EXPECT_TRUE(ExisteCours(bloque));
    // Unblocks the course, since it keeps subject 6 and would otherwise still block the later
    // cases and the final deletion.
    ServicesCours.AccesAuCoursProtege = nullptr;
    LireCours(bloque);
    TableCours()->Etat = EC_NonPlace;
    ModifierCoursCourant();
  }
  // The six courses left by the three cases are now all deletable, so the same call succeeds.
  ASSERT_TRUE(LireMatiere(6));
  EXPECT_TRUE(SupprimerMatiereCourante());
  EXPECT_EQ(referencespendantes::ReferencesAMatiere(6), std::vector<std::string>{});
}

TEST_F(SupMatiere, SansDroitDeSupprimerLesCoursDAutrui) {
  ASSERT_TRUE(CreerCours(7, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
  EcrireChaineCourte(TableCours()->Proprietaire, 3, "XYZ");
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal cours = CoursCourant();
  // The supervisor holds every right; a course of another owner needs the
  // right to delete courses, which the check asks through the course data.
  ASSERT_TRUE(LireCours(cours));
  // The owner is XYZ, yet the connected user may delete the course until consultation mode refuses
  // it.
  EXPECT_TRUE(CoursSupprimableParUtilisateur(0));
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CoursSupprimableParUtilisateur(0));
  EXPECT_FALSE(SupprimerCoursCourantEntier(0));
  EXPECT_TRUE(ExisteCours(cours));
}

}  // namespace
