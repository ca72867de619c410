/*
 * Checks families, sub-families and their relations with elements, first as stored bytes, then as
 * tables in memory. Reading a family depends on the base version and on whether the
 * apprentice-centre management is active, so tables of cases sit on both sides of each version
 * limit. The table tests share a fixture that creates four linked tables and the default "CFA"
 * entries, which later counts include. A derived fixture gives some records chosen file addresses,
 * because stored sub-families and relations designate others by address and cannot be read unless
 * these are loaded. Working mode, open version and callbacks are globals that tests change.
 */
#include "data/resources/SupFamilles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Only the three numbers matter to the conversions tested here; the name and the last field are
// fixed.
TypeVersionBase Version(Integer majeur, Integer mineur, Integer release) {
  return {"Test", majeur, mineur, release, 0};
}

// --- stored families, by base version (fixtures of tools/generer_familles.py) ---------------

// fmr_cas.bin holds, in order, the stored kinds 0, 2, 5, 3, 4, 6, 0x83, 9
// with the names below.
const char* const NomsStockes[8] = {"Profs", "Classes", "Salles", "faf", "cfa", "Modules", "KMWA", "Autre"};

TEST(SupFamillesDispositions, LesGenresEtLesNomsSeLisentSelonLaVersion) {
  // genres[i] is the kind expected for the record whose name is NomsStockes[i].
  struct Cas {
    TypeVersionBase version;
    bool cfa;
    Byte genres[8];
    const char* nomFaf;  // what "faf" reads as
    const char* nomCfa;  // what "cfa" reads as
  };
  // The versions go in pairs around each limit. A stored 3, for instance, reads as 2 in 4.0.2 and
  // as 3 in 4.0.3. Likewise "faf" becomes "CFA" in 2.0.50, "cfa" does in 2.0.86, and neither does
  // from 2.0.103.
  const Cas cas[] = {
      // Below 2.0.3: only 0, 2 and 5 have a kind; any other gets 0.
      {Version(2, 0, 2), true, {1, 2, 4, 0, 0, 0, 0, 0}, "faf", "cfa"},
      // Below 4.0.3: 3 -> 2 and 4 -> 4, the others through the old codes
      // (0x83 is 3 modulo 128); the renamings need the management.
      {Version(2, 0, 50), true, {0, 2, 4, 2, 4, 1, 3, 0}, "CFA", "cfa"},
      {Version(2, 0, 50), false, {0, 2, 4, 2, 4, 1, 3, 0}, "faf", "cfa"},
      {Version(2, 0, 86), true, {0, 2, 4, 2, 4, 1, 3, 0}, "faf", "CFA"},
      {Version(2, 0, 102), false, {0, 2, 4, 2, 4, 1, 3, 0}, "faf", "cfa"},
      {Version(2, 0, 103), true, {0, 2, 4, 2, 4, 1, 3, 0}, "faf", "cfa"},
      {Version(4, 0, 2), true, {0, 2, 4, 2, 4, 1, 3, 0}, "faf", "cfa"},
      // Below 4.0.99: the old codes only.
      {Version(4, 0, 3), true, {0, 2, 4, 3, 1, 1, 3, 0}, "faf", "cfa"},
      {Version(4, 0, 98), false, {0, 2, 4, 3, 1, 1, 3, 0}, "faf", "cfa"},
      // Later: as stored.
      {Version(4, 0, 99), true, {0, 2, 5, 3, 4, 6, 0x83, 9}, "faf", "cfa"},
      {Version(6, 0, 0), true, {0, 2, 5, 3, 4, 6, 0x83, 9}, "faf", "cfa"},
  };
  const std::vector<Byte> s = FixtureBytes(__FILE__, "fmr_cas.bin");
  // Eight records end to end without a header, so record i starts at i times the record size.
  ASSERT_EQ(s.size(), 8u * TailleStockeeFamille);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version.Majeur) + "." + std::to_string(c.version.Mineur) + "." +
                 std::to_string(c.version.Release) + (c.cfa ? " CFA" : ""));
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(NomsStockes[i]);
      TFicheFamille f{};
      f.Genre = 6;  // nothing of a former reading survives
      // The address is supplied by the caller; a different one per record shows that it is copied
      // as given.
      ASSERT_TRUE(LireFamilleStockee(s.data() + i * TailleStockeeFamille, f, 15 * (i + 1), c.version, c.cfa));
      EXPECT_EQ(f.Adresse, 15 * (i + 1));
      EXPECT_EQ(f.Genre, c.genres[i]);
      // Only records 3 and 4 may be renamed; the other six must keep their stored name in every
      // version.
      const std::string attendu = i == 3 ? c.nomFaf : i == 4 ? c.nomCfa : NomsStockes[i];
      EXPECT_EQ(LireChaineCourte(f.Nom, LongueurNomFamille), attendu);
    }
  }
}

TEST(SupFamillesDispositions, UneFamilleSeReecritOctetPourOctet) {
  const std::vector<Byte> s = FixtureBytes(__FILE__, "fmr_cas.bin");
  for (int i = 0; i < 8; ++i) {
    TFicheFamille f{};
    // Version 6.0.0 converts neither kinds nor names, so the writing must give back the same
    // bytes, odd kinds such as 0x83 and 9 included.
    ASSERT_TRUE(LireFamilleStockee(s.data() + i * TailleStockeeFamille, f, 0, Version(6, 0, 0), false));
    // The 0xAA filling reveals bytes the writing does not set.
    std::vector<Byte> ecrit(TailleStockeeFamille, 0xAA);
    EcrireFamilleStockee(f, ecrit.data());
    const auto debut = s.begin() + i * TailleStockeeFamille;
    EXPECT_EQ(ecrit, std::vector<Byte>(debut, debut + TailleStockeeFamille));
  }
  // The high bit is dropped first: 0x85 is 5 modulo 128, and old code 5 means kind 4. A code
  // without an equivalent, such as 7, gives 0.
  EXPECT_EQ(GenreFamilleAncienCode(0x80 + 5), 4);
  EXPECT_EQ(GenreFamilleAncienCode(7), 0);
}

// --- tables in memory -----------------------------------------------------------------------------

class SupFamillesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesAffichage);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // Must precede the default sub-families below, which are not created while the management is
    // off.
    ParametresBase()->ModifierActivationCFA(true);
    ReferencesRessource = {};
    ElementsFamilles = {};
    // Emptied before the relations table is created, so that a test can tell that this creation
    // fills it.
    ServicesAffichage.NomSousFamilleElement = nullptr;
    CreerTableRessources();
    CreerTableFamilles();
    CreerTableSousFamilles();
    CreerTableRelationsFamille();
    // Each test therefore starts with one family, "CFA", and five sub-families.
    CreerFamillesParDefaut();
    CreerSousFamillesParDefaut();
  }
  void TearDown() override {
    // Several tests end in consultation mode or with another open version, which would change what
    // the next tests are allowed to do.
    ModeTravail = modeAvant;
    VersionBaseOuverte = versionAvant;
    ParametresBase()->ModifierActivationCFA(false);
    // The tables are freed in the reverse order of their creation, the relations, which refer to
    // the three others, going first.
    LibererTableRelationsFamille();
    LibererTableSousFamilles();
    LibererTableFamilles();
    LibererTableRessources();
    ElementsFamilles = {};
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    // Prepares the buffer, so it comes before the name and the identifier are put there. The new
    // resource is left current, and its record number is returned, not its identifier.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Creates a family of the given kind and returns its record number; the family stays current.
  static Cardinal Famille(Byte genre, const std::string& nom) {
    EXPECT_TRUE(CreerFamille(genre, nom));
    return XiNumeroCourant(Familles());
  }
  // Takes the family first, whereas CreerSousFamille takes the name first.
  static Cardinal SousFamille(Cardinal famille, const std::string& nom) {
    EXPECT_TRUE(CreerSousFamille(nom, famille));
    return XiNumeroCourant(SousFamilles());
  }
  // Finds the default family instead of creating it, and makes it current as a side effect.
  static Cardinal Cfa() {
    EXPECT_TRUE(AllerFamille("CFA", GF_Matiere));
    return XiNumeroCourant(Familles());
  }
  // Saved when the test object is built, hence before SetUp or the test body can change them.
  Byte modeAvant = ModeTravail;
  TypeVersionBase versionAvant = VersionBaseOuverte;
  testsupport::HookGuard hooks_;
};

TEST_F(SupFamillesTest, LaFamilleCFAEtSesCinqSousFamillesNeSeSupprimentPas) {
  const Cardinal cfa = Cfa();
  EXPECT_TRUE(EstFamilleCFA());
  EXPECT_EQ(NombreSousFamillesDeFamille(cfa), 5);
  // No relation exists yet: the "CFA" family counts as used by its nature, which is what forbids
  // its deletion.
  EXPECT_TRUE(EstFamilleUtiliseeNumero(cfa));
  EXPECT_FALSE(SupprimerFamilleNumero(cfa));
  // Makes "T2" current, as the checks without argument below concern the current sub-family.
  ASSERT_TRUE(AllerSousFamille("T2", cfa));
  EXPECT_TRUE(EstSousFamilleCFA());
  EXPECT_TRUE(EstSousFamilleUtilisee());
  EXPECT_FALSE(SupprimerSousFamille());
  const Cardinal t2 = XiNumeroCourant(SousFamilles());
  // An ordinary sub-family of the same family: the protection covers the default names, not
  // everything under "CFA".
  const Cardinal autre = SousFamille(cfa, "T4");
  TEnsembleNumeros liste;
  TableIndInsererTrie(t2, liste);
  TableIndInsererTrie(autre, liste);
  EXPECT_FALSE(SupprimerTableauSousFamilles(liste));  // "T2" stays, "T4" goes
  // The list comes back with what was really deleted, and the false result tells that something
  // was kept.
  ASSERT_EQ(liste.NombreElements, 1u);
  EXPECT_EQ(liste.Elements[0], autre);
  EXPECT_EQ(XiNombreFiches(Familles()), 1u);
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 5u);
  // Again: the unique indexes refuse the defaults already there.
  CreerFamillesParDefaut();
  CreerSousFamillesParDefaut();
  EXPECT_EQ(XiNombreFiches(Familles()), 1u);
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 5u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// Without the management the "CFA" family is an ordinary one; the old
// family "KMWA" becomes "CFA" whether the management is on or not.
TEST_F(SupFamillesTest, LaFamilleKMWADevientCFA) {
  const Cardinal cfa = Cfa();
  ParametresBase()->ModifierActivationCFA(false);
  // Read again because EstFamilleCFA looks at the current family.
  XiLire(Familles(), cfa);
  EXPECT_FALSE(EstFamilleCFA());
  ASSERT_TRUE(SupprimerFamille());
  // Deleting the family has taken its five sub-families with it.
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 0u);
  // Lower case on purpose: the old name is recognised whatever its case.
  const Cardinal kmwa = Famille(GF_Matiere, "kmwa");
  CreerFamillesParDefaut();
  // The same record number must still exist: the family is renamed in place, so that sub-families
  // and relations referring to it would remain valid.
  ASSERT_TRUE(XiLire(Familles(), kmwa));
  EXPECT_EQ(NomFamille(), "CFA");
  EXPECT_EQ(XiNombreFiches(Familles()), 1u);
  CreerSousFamillesParDefaut();  // management off: none
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 0u);
}

TEST_F(SupFamillesTest, UnElementNEstQueDansUneSousFamilleDUneFamille) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal famille = Famille(GF_Professeur, "Statut");
  const Cardinal titulaires = SousFamille(famille, "Titulaires");
  const Cardinal vacataires = SousFamille(famille, "Vacataires");
  ASSERT_TRUE(CreerRelationFamille(titulaires, prof));
  // The rule is one sub-family per family for an element, so a second one is refused rather than
  // replacing the first.
  EXPECT_FALSE(CreerRelationFamille(vacataires, prof));
  EXPECT_FALSE(CreerRelationFamille(titulaires, prof));
  EXPECT_FALSE(CreerRelationFamille(titulaires, 999));  // no such resource
  EXPECT_EQ(SousFamilleDElement(famille, prof), titulaires);
  // Moving an element takes two steps: remove its relation with the family, then create the new
  // one.
  ASSERT_TRUE(SupprimerRelationFamilleDe(famille, prof));
  ASSERT_TRUE(CreerRelationFamille(vacataires, prof));
  EXPECT_EQ(SousFamilleDElement(famille, prof), vacataires);
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 1u);
  EXPECT_TRUE(EstFamilleUtiliseeNumero(famille));
  EXPECT_TRUE(EstSousFamilleUtiliseeNumero(vacataires));
  // Use follows the relations in place: once the teacher has moved, "Titulaires" is free again.
  EXPECT_FALSE(EstSousFamilleUtiliseeNumero(titulaires));
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupFamillesTest, LesRangsDesSousFamillesRestentDansLeurFamille) {
  const Cardinal a = Famille(GF_Salle, "A");
  const Cardinal b = Famille(GF_Salle, "B");
  SousFamille(a, "Petites");
  const Cardinal grandes = SousFamille(a, "Grandes");
  SousFamille(b, "Autres");
  // Family A has two sub-families. Rank 3 must fail instead of running on into those of another
  // family.
  EXPECT_FALSE(AllerSousFamilleDeRang(3, a));
  // Ranks start at 1 and follow the names, not the creation: "Grandes" comes before "Petites"
  // though it was created second.
  ASSERT_TRUE(AllerSousFamilleDeRang(1, a));
  EXPECT_EQ(NomSousFamille(), "Grandes");
  ASSERT_TRUE(AllerSousFamilleDeRang(2, a));
  EXPECT_EQ(NomSousFamille(), "Petites");
  EXPECT_FALSE(AllerSousFamilleDeRang(0, a));
  EXPECT_EQ(RangSousFamille(grandes), 1);
  EXPECT_EQ(NombreSousFamillesDeFamille(a), 2);
  // Two in A and one in B make 3 for the kind, and the largest family has 2.
  EXPECT_EQ(NombreTotalSousFamillesDeGenre(GF_Salle), 3);
  EXPECT_EQ(NombreMaxSousFamillesDeGenre(GF_Salle), 2);
  ASSERT_TRUE(XiLire(Familles(), b));
  EXPECT_EQ(NombreSousFamilles(), 1);
}

// Index 1 holds the kinds in order: kind 1 "X", "Y", then kind 2 "Z".
TEST_F(SupFamillesTest, LesRangsDesFamillesRestentDansLeurGenre) {
  // "Y" is created before "X", so its rank of 2 can only come from the index.
  const Cardinal y = Famille(GF_Professeur, "Y");
  Famille(GF_Professeur, "X");
  Famille(GF_Classe, "Z");
  EXPECT_TRUE(ExisteFamilleDeRang(2, GF_Professeur));
  EXPECT_FALSE(ExisteFamilleDeRang(3, GF_Professeur));  // "Z" sits there, of kind 2
  EXPECT_TRUE(ExisteFamilleDeRang(1, GF_Classe));
  EXPECT_FALSE(ExisteFamilleDeRang(1, GF_Eleve));
  ASSERT_TRUE(XiLire(Familles(), y));
  EXPECT_EQ(RangFamille(), 2);
  // Finding the rank walks the index, after which the family must be current again.
  EXPECT_EQ(XiNumeroCourant(Familles()), y);
  ASSERT_TRUE(AllerDebutFamillesDeGenre(GF_Professeur));
  EXPECT_EQ(NomFamille(), "X");
  // With no family of the kind the call fails instead of stopping on the next kind.
  EXPECT_FALSE(AllerDebutFamillesDeGenre(GF_Eleve));
  EXPECT_EQ(NombreFamillesDeGenre(GF_Professeur), 2);
  std::vector<std::string> noms;
  PourChaqueFamilleDeGenre(GF_Professeur, [&] {
    noms.push_back(NomFamille());
    // False asks for the next family; a routine returning true stops the walk, as the last check
    // of this test uses.
    return false;
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"X", "Y"}));
  // Without the save flag the family on which the walk stopped stays current.
  EXPECT_TRUE(PourChaqueFamille([] { return NomFamille() == "Y"; }, false));
  EXPECT_EQ(XiNumeroCourant(Familles()), y);
}

TEST_F(SupFamillesTest, SupprimerUneFamilleSupprimeSesRelationsEtSesSousFamilles) {
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal famille = Famille(GF_Salle, "Taille");
  const Cardinal autre = Famille(GF_Salle, "Etage");
  const Cardinal grandes = SousFamille(famille, "Grandes");
  SousFamille(famille, "Petites");
  const Cardinal rdc = SousFamille(autre, "RDC");
  ASSERT_TRUE(CreerRelationFamille(grandes, salle));
  ASSERT_TRUE(CreerRelationFamille(rdc, salle));
  TEnsembleNumeros liste;
  TableIndInsererTrie(famille, liste);
  // "CFA" is put in the list to mix a family that can be deleted with one that cannot.
  TableIndInsererTrie(Cfa(), liste);
  EXPECT_FALSE(SupprimerTableauFamilles(liste));  // "CFA" stays
  ASSERT_EQ(liste.NombreElements, 1u);
  EXPECT_EQ(liste.Elements[0], famille);
  EXPECT_EQ(XiNombreFiches(Familles()), 2u);
  EXPECT_EQ(NombreSousFamillesDeFamille(famille), 0);
  // The five default sub-families and "RDC" remain; both sub-families of "Taille" are gone.
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 6u);
  ASSERT_EQ(XiNombreFiches(RelationsFamille()), 1u);
  ASSERT_TRUE(XiPremier(RelationsFamille(), 0));
  // The room was in both families. Only its relation with the deleted one has disappeared.
  EXPECT_EQ(RelationsFamille()->Famille, autre);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// The deletion of a resource removes its relations with the families of
// its kind, groups (kind 2) included; another element with the same
// record number in another kind's table keeps its own.
TEST_F(SupFamillesTest, LesRelationsDUnGroupeSeSupprimentAvecLui) {
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal famille = Famille(GF_Classe, "Niveau");
  const Cardinal seconde = SousFamille(famille, "Seconde");
  const Cardinal options = Famille(GF_Eleve, "Options");
  const Cardinal latin = SousFamille(options, "Latin");
  // This fixture creates no students table, so the callback answers for it and accepts any number
  // except 0.
  ElementsFamilles[GF_Eleve].ExisteElement = [](Cardinal e) { return e != 0; };
  ASSERT_TRUE(CreerRelationFamille(seconde, groupe));
  ASSERT_TRUE(CreerRelationFamille(latin, groupe));  // student numbered like the group
  EXPECT_EQ(GenreFamilleDeRessource(GenreGroupe), GF_Classe);
  EXPECT_EQ(GenreFamilleDeRessource(GenreProfesseur), GF_Professeur);
  EXPECT_EQ(GenreFamilleDeRessource(GenreSalle), GF_Salle);
  ModeTravail = ModeConsultation;  // the cascade of a deletion is not refused
  // The same mode refuses a relation removed directly by the user's action, while the cascade
  // below goes through.
  EXPECT_FALSE(SupprimerRelationFamilleDe(famille, groupe));
  ASSERT_TRUE(SupprimerRelationsFamilleRessource(groupe));
  EXPECT_EQ(SousFamilleDElement(famille, groupe), 0u);
  // The number is the same but the kind differs: the deletion must filter on the kind of the
  // family, or the student would lose his relation.
  EXPECT_EQ(SousFamilleDElement(options, groupe), latin);
  ASSERT_TRUE(ReferencesEleve.SupprimerRelationsFamille);
  // The student's own cascade, supplied by the relations unit, then removes the remaining
  // relation.
  ReferencesEleve.SupprimerRelationsFamille(groupe);
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 0u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// The resources' deletion and the curricula's reach the relations through
// the tables that creating the relations table fills.
TEST_F(SupFamillesTest, LesSuppressionsDesAutresUnitesPassentParLesRelations) {
  // Created after the relations table, whose services must reach the curricula all the same.
  CreerTableCursus();
  ASSERT_TRUE(CreerCursus("Bac pro", "BP"));
  const Cardinal cursus = XiNumeroCourant(Cursus());
  const Cardinal parcours = Famille(GF_Cursus, "Parcours");
  const Cardinal long_ = SousFamille(parcours, "Long");
  ASSERT_TRUE(CreerRelationFamille(long_, cursus));
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal niveau = Famille(GF_Classe, "Niveau");
  ASSERT_TRUE(CreerRelationFamille(SousFamille(niveau, "Seconde"), groupe));
  ASSERT_TRUE(CascadeRessource.SupprimerRelationsFamilleElement);
  // Called directly, as the deletion of a resource would; the kind limits it to the families of
  // classes.
  CascadeRessource.SupprimerRelationsFamilleElement(groupe, GF_Classe);
  EXPECT_EQ(SousFamilleDElement(niveau, groupe), 0u);
  EXPECT_EQ(SousFamilleDElement(parcours, cursus), long_);
  // Here the whole path is followed: deleting the curriculum must remove its relation by itself.
  ASSERT_TRUE(SupprimerCursusNumero(cursus));
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 0u);
  LibererTableCursus();
  // Freeing the table must withdraw the callbacks too, since they would otherwise work on a table
  // that is gone. TearDown frees it a second time, so the call has to accept that.
  LibererTableRelationsFamille();
  EXPECT_FALSE(CascadeRessource.SupprimerRelationsFamilleElement);
  EXPECT_FALSE(ServicesCursus.SupprimerRelationsFamilleElement);
}

TEST_F(SupFamillesTest, LaConsultationRefuseLesChangements) {
  const Cardinal famille = Famille(GF_Professeur, "Statut");
  const Cardinal titulaires = SousFamille(famille, "Titulaires");
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  // Set once the records exist, as the creations above would be refused as well.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreerFamille(GF_Salle, "Autre"));
  EXPECT_FALSE(CreerSousFamille("Autre", famille));
  EXPECT_FALSE(CreerRelationFamille(titulaires, prof));
  EXPECT_FALSE(SupprimerFamilleNumero(famille));
  // The refused calls may have moved the position, so the family is read again before the renaming
  // is tried.
  ASSERT_TRUE(XiLire(Familles(), famille));
  EXPECT_FALSE(ModifierNomFamille("X"));
  // The refused name must not stay in the buffer.
  EXPECT_EQ(NomFamille(), "Statut");
}

TEST_F(SupFamillesTest, UnTableauDElementsVaDansLaSousFamilleDeRang) {
  const Cardinal p1 = Ressource(GenreProfesseur, "A");
  const Cardinal p2 = Ressource(GenreProfesseur, "B");
  const Cardinal famille = Famille(GF_Professeur, "Statut");
  SousFamille(famille, "Agents");
  const Cardinal b = SousFamille(famille, "Bénévoles");
  // Rank 2 is "Bénévoles", after "Agents". The result counts the relations created: 999 is no
  // resource and is skipped without stopping the rest, which gives 2.
  EXPECT_EQ(CreerRelationsFamilleTableau(std::vector<Cardinal>{p1, 999, p2}, famille, 2, GF_Professeur), 2);
  EXPECT_EQ(SousFamilleDElement(famille, p1), b);
  EXPECT_EQ(SousFamilleDElement(famille, p2), b);
  // The family has two sub-families, so rank 3 designates none and nothing is created.
  EXPECT_EQ(CreerRelationsFamilleTableau(std::vector<Cardinal>{p1}, famille, 3, GF_Professeur), 0);
  TEnsembleNumeros relations;
  EnsembleRelationsDeGenre(GF_Professeur, relations);
  EXPECT_EQ(relations.NombreElements, 2u);
  EnsembleRelationsDeGenre(GF_Salle, relations);
  // The function adds to the set it receives without emptying it. Rooms have no relation here, so
  // the two of the teachers remain.
  EXPECT_EQ(relations.NombreElements, 2u);
  // The relations of the current teacher, its family and sub-family current.
  ASSERT_TRUE(XiLire(Ressources(), p2));
  std::vector<std::string> vus;
  // The walk makes the family and the sub-family of each relation current, which lets the routine
  // read their names directly.
  PourChaqueRelationDElement(GF_Professeur, [&] {
    vus.push_back(NomFamille() + "/" + NomSousFamille());
    return false;
  });
  EXPECT_EQ(vus, std::vector<std::string>{"Statut/Bénévoles"});
  ASSERT_TRUE(ServicesAffichage.NomSousFamilleElement);
  // The element is not passed: it is the current resource, p2.
  EXPECT_EQ(ServicesAffichage.NomSousFamilleElement(famille, GF_Professeur), "Bénévoles");
  // The family belongs to teachers, so asking for it as a room family gives no name. A kind out of
  // range does the same.
  EXPECT_EQ(NomSousFamilleElement(famille, GF_Salle), "");
  EXPECT_EQ(NomSousFamilleElement(famille, -1), "");
  // Neither the walk nor the name searches may leave another resource current.
  EXPECT_EQ(XiNumeroCourant(Ressources()), p2);
  SupprimerRelationsFamilleTableau(relations);
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 0u);
}

// Bases below 6.0.6: each part of a class in a family of kind 2 receives
// the class's sub-family, unless it already has a relation with that family.
TEST_F(SupFamillesTest, LesPartiesRecoiventLaFamilleDeLeurClasse) {
  const Cardinal classe = Ressource(GenreClasse, "2A");
  const Cardinal td = Ressource(GenrePartieTD, "2A1");
  const Cardinal option = Ressource(GenrePartieOption, "2A2");
  // Gives the two parts for the class and nothing for any other resource. The numbers are captured
  // by copy.
  ReferencesRessource.RessourcesPortees = [=](Cardinal c, TypeTableIndices& portees) {
    if (c == classe) {
      TableIndInsererTrie(td, portees);
      TableIndInsererTrie(option, portees);
    }
  };
  const Cardinal famille = Famille(GF_Classe, "Niveau");
  const Cardinal seconde = SousFamille(famille, "Seconde");
  const Cardinal autre = SousFamille(famille, "Autre");
  ASSERT_TRUE(CreerRelationFamille(seconde, classe));
  // This part already has another sub-family of the same family, which the propagation must
  // respect.
  ASSERT_TRUE(CreerRelationFamille(autre, option));
  // The first version in which nothing is propagated: the two relations created above must remain
  // alone.
  VersionBaseOuverte = Version(6, 0, 6);
  PropagerRelationsFamilleAuxParties();
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 2u);
  VersionBaseOuverte = Version(6, 0, 5);
  PropagerRelationsFamilleAuxParties();
  // Only the part without a relation receives one, so 2 becomes 3: "2A1" gets "Seconde" and "2A2"
  // keeps "Autre".
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 3u);
  EXPECT_EQ(SousFamilleDElement(famille, td), seconde);
  EXPECT_EQ(SousFamilleDElement(famille, option), autre);
}

// --- stored sub-families and relations -----------------------------------------------------------

// The families of the fixtures: address 15 "KMWA" (kind 1 for the
// relations), 30 a subjects family; sub-family address 20 of family 15.
class SupFamillesStockees : public SupFamillesTest {
 protected:
  void SetUp() override {
    // Goes first, because it creates the tables in which the records below are added.
    SupFamillesTest::SetUp();
    kmwa = Famille(GF_Professeur, "KMWA");
    matieres = Famille(GF_Matiere, "Matières");
    // The fixtures name a family by its position in the families file. The record must carry that
    // address to be found when a sub-family or a relation is read.
    Adresser(UniteFamilles, kmwa, 15);
    Adresser(UniteFamilles, matieres, 30);
    sousFamille = SousFamille(kmwa, "Titulaires");
    Adresser(UniteSousFamilles, sousFamille, 20);
    prof = Ressource(GenreProfesseur, "Durand");
    Adresser(UniteRessources, prof, 560);
  }
  // Gives a record the address it would have had if loaded from a file. It writes through the
  // table's buffer, whose record begins with the address, and leaves that record current.
  static void Adresser(TUniteTableBase& unite, Cardinal numero, Integer adresse) {
    // A failure here leaves this function only; the SetUp that called it goes on.
    ASSERT_TRUE(XiLire(unite.Handle(), numero));
    *static_cast<Integer*>(unite.Handle()) = adresse;
    XiModifier(unite.Handle());
  }
  Cardinal kmwa = 0, matieres = 0, sousFamille = 0, prof = 0;
};

TEST_F(SupFamillesStockees, LesSousFamillesDeKMWASontRenommeesSelonLaVersion) {
  struct Cas {
    TypeVersionBase version;
    const char* noms[6];
  };
  // In 2.0.85 the first five names are converted, in 2.0.86 only the three activity names, and
  // from 2.0.91 none.
  const Cas cas[] = {
      {Version(2, 0, 85), {"T1", "T2", "T1", "T2", "T3", "oui"}},
      {Version(2, 0, 86), {"OUI", "non", "T1", "T2", "T3", "oui"}},
      {Version(2, 0, 91), {"OUI", "non", "faf (A1)", "Activ. 2 (a2)", "autre (a3)", "oui"}},
  };
  const std::vector<Byte> s = FixtureBytes(__FILE__, "sfm_cas.bin");
  // Six records with a known family and a seventh whose family does not exist.
  ASSERT_EQ(s.size(), 7u * TailleStockeeSousFamille);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version.Release);
    for (int i = 0; i < 6; ++i) {
      TFicheSousFamille f{};
      ASSERT_TRUE(LireSousFamilleStockee(s.data() + i * TailleStockeeSousFamille, f, 7, c.version));
      EXPECT_EQ(f.Adresse, 7);
      // The sixth record, also named "oui", belongs to the subjects family. It must keep its name
      // in every version, as the renaming concerns "KMWA" only.
      EXPECT_EQ(f.Famille, i < 5 ? kmwa : matieres);
      EXPECT_EQ(LireChaineCourte(f.Nom, LongueurNomFamille), c.noms[i]);
    }
    // Its family's address no longer exists: the reading fails.
    TFicheSousFamille f{};
    EXPECT_FALSE(LireSousFamilleStockee(s.data() + 6 * TailleStockeeSousFamille, f, 7, c.version));
  }
  // Written back: the family's address, the name, reserved bytes zero.
  TFicheSousFamille f{};
  ASSERT_TRUE(LireSousFamilleStockee(s.data(), f, 7, Version(6, 0, 0)));
  std::vector<Byte> ecrit(TailleStockeeSousFamille, 0xAA);
  ASSERT_TRUE(EcrireSousFamilleStockee(f, ecrit.data()));
  std::vector<Byte> attendu(s.begin(), s.begin() + TailleStockeeSousFamille);
  // The writing clears these two reserved bytes whatever the fixture holds there, so they are
  // cleared in the expected record too.
  attendu[18] = attendu[19] = 0;
  EXPECT_EQ(ecrit, attendu);
  f.Famille = 999;
  // A family number without a record has no address to write, so the writing must fail instead of
  // storing a false reference.
  EXPECT_FALSE(EcrireSousFamilleStockee(f, ecrit.data()));
}

TEST_F(SupFamillesStockees, UneRelationDontUnElementManqueNeSeLitPas) {
  const std::vector<Byte> s = FixtureBytes(__FILE__, "rfm_cas.bin");
  ASSERT_EQ(s.size(), 5u * TailleStockeeRelationFamille);
  // Reads record i of the fixture under the version given, with the fixed address 99.
  auto lire = [&](int i, TFicheRelationFamille& f, const TypeVersionBase& v) {
    return LireRelationFamilleStockee(s.data() + i * TailleStockeeRelationFamille, f, 99, v);
  };
  TFicheRelationFamille f{};
  ASSERT_TRUE(lire(0, f, Version(6, 0, 0)));
  EXPECT_EQ(f.Adresse, 99);
  // The three stored addresses, 560, 15 and 20, have been turned into the record numbers prepared
  // in SetUp.
  EXPECT_EQ(f.Element, prof);
  EXPECT_EQ(f.Famille, kmwa);
  EXPECT_EQ(f.SousFamille, sousFamille);
  std::vector<Byte> ecrit(TailleStockeeRelationFamille, 0xAA);
  ASSERT_TRUE(EcrireRelationFamilleStockee(f, ecrit.data()));
  EXPECT_EQ(ecrit, std::vector<Byte>(s.begin(), s.begin() + TailleStockeeRelationFamille));
  // The element, the family, the sub-family missing.
  for (int i : {1, 2, 3}) {
    SCOPED_TRACE(i);
    TFicheRelationFamille g{};
    // One broken link is enough to refuse the whole relation.
    EXPECT_FALSE(lire(i, g, Version(6, 0, 0)));
  }
  // A subject relation without its subject: accepted below 2.0.19 only,
  // written back without element.
  TFicheRelationFamille m{};
  // 2.0.19 is the first version that refuses it, 2.0.18 the last that accepts it.
  EXPECT_FALSE(lire(4, m, Version(2, 0, 19)));
  ASSERT_TRUE(lire(4, m, Version(2, 0, 18)));
  EXPECT_EQ(m.Element, 0u);
  EXPECT_EQ(m.Famille, matieres);
  ASSERT_TRUE(EcrireRelationFamilleStockee(m, ecrit.data()));
  // An absent element is written as address 0, while the family at offset 4 keeps its address, 30.
  EXPECT_EQ(GetLEInt32(ecrit.data()), 0);
  EXPECT_EQ(GetLEInt32(ecrit.data() + 4), 30);
  // Once the subjects table answers, the subject is found in any version.
  ElementsFamilles[GF_Matiere].ElementDAdresse = [](Integer a) { return a == 777 ? 5u : 0u; };
  ElementsFamilles[GF_Matiere].ExisteElement = [](Cardinal e) { return e == 5; };
  // The writing needs the inverse of the address lookup: 777 is read as subject 5, and 5 must be
  // written back as 777.
  ElementsFamilles[GF_Matiere].AdresseElement = [](Cardinal e) { return e == 5 ? 777 : 0; };
  // The same bytes failed from 2.0.19 on when no subject could be found, so that refusal came from
  // the lookup and not from the record.
  ASSERT_TRUE(lire(4, m, Version(6, 0, 0)));
  EXPECT_EQ(m.Element, 5u);
  ASSERT_TRUE(EcrireRelationFamilleStockee(m, ecrit.data()));
  EXPECT_EQ(GetLEInt32(ecrit.data()), 777);
  // A relation whose resource was deleted is no longer written.
  ASSERT_TRUE(XiLire(Ressources(), prof));
  // f still holds the teacher's number after this deletion, so the writing has to check that the
  // resource exists.
  XiSupprimer(Ressources());
  EXPECT_FALSE(EcrireRelationFamilleStockee(f, ecrit.data()));
}

}  // namespace
