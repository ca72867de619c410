#include "data/resources/SupApports.h"

#include "data/resources/SupCursusTest.h"
#include "data/resources/SupParametres.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

using namespace cursustest;

namespace {

class SupApportsTest : public CursusApportsTest {};

// Layouts written by tools/generer_cursus_apports.py; the referenced records
// are given the addresses the generator uses.
TEST_F(SupApportsTest, ChaqueDispositionSeLitEtLaCouranteSEcrit) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  const Cardinal classe = Ressource(GenreClasse, "1A", 0);
  DonnerAdresse(UniteCursus, bac, 52);
  DonnerAdresse(UniteModules, anglais, 104);
  DonnerAdresse(UniteRessources, classe, 1120);
  struct Cas {
    const char* fixture;
    std::size_t rang;
    bool lu;
    Integer valeur;
    Byte genre;
    Cardinal element, typologie;
  };
  const Cas cas[] = {
      {"pam_112.bin", 0, true, 45, GenreApportClasse, classe, Cours},
      {"pam_16.bin", 1, true, 12, GenreApportModule, anglais, Cours},
      {"pam_20.bin", 2, true, 7, GenreApportCursus, bac, TD},
      {"pam_20_classe.bin", 2, false, 0, 0, 0, 0},  // no class contribution in the current layout
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fixture);
    const std::vector<Byte> s = FixtureBytes(__FILE__, c.fixture);
    ASSERT_EQ(Integer(s.size()), DispositionsApportMatiere()[c.rang].Taille);
    TFicheApportMatiere f{};
    ASSERT_EQ(LireApportMatiereStocke(c.rang, s.data(), f, 40), c.lu);
    if (!c.lu) continue;
    EXPECT_EQ(f.Adresse, 40);
    EXPECT_EQ(f.Valeur, c.valeur);
    EXPECT_EQ(f.Matiere, 3u);
    EXPECT_EQ(f.GenreElement, c.genre);
    EXPECT_EQ(f.Element, c.element);
    EXPECT_EQ(f.Typologie, c.typologie);
    std::vector<Byte> ecrit(TailleStockeeApportMatiere, 0xAA);
    EXPECT_EQ(EcrireApportMatiereStocke(f, ecrit.data()), c.genre != GenreApportClasse);
    if (c.rang == 2) {
      std::vector<Byte> attendu = s;
      attendu[9] = attendu[10] = attendu[11] = 0;  // reserved bytes written as zero
      EXPECT_EQ(ecrit, attendu);
    }
  }
  // A contribution period: resource, contribution, calendar, period, tick.
  ASSERT_TRUE(CreerCalendrier("Semestres", 0));
  const Cardinal calendrier = XiNumeroCourant(Calendriers());
  DonnerAdresse(UniteCalendriers, calendrier, 131);
  const Cardinal apport = Apport(GenreApportCursus, bac, 1, Cours);
  DonnerAdresse(UniteApportsMatiere, apport, 20);
  const std::vector<Byte> s = FixtureBytes(__FILE__, "rap_20.bin");
  TFicheRelationApportPeriode r{};
  ASSERT_TRUE(LireRelationApportPeriodeStockee(s.data(), r, 60));
  EXPECT_EQ(r.Ressource, classe);
  EXPECT_EQ(r.Apport, apport);
  EXPECT_EQ(r.Calendrier, calendrier);
  EXPECT_EQ(r.Periode, 3);
  EXPECT_EQ(r.Coche, 1);
  std::vector<Byte> ecrit(TailleStockeeRelationApportPeriode, 0xAA);
  ASSERT_TRUE(EcrireRelationApportPeriodeStockee(r, ecrit.data()));
  std::vector<Byte> attendu = s;
  attendu[17] = attendu[18] = attendu[19] = 0;
  EXPECT_EQ(ecrit, attendu);
  // A calendar gone since is written as none, with period 0.
  ASSERT_TRUE(XiLire(Calendriers(), calendrier));
  XiSupprimer(Calendriers());
  ASSERT_TRUE(EcrireRelationApportPeriodeStockee(r, ecrit.data()));
  EXPECT_EQ(GetLEInt32(ecrit.data() + 8), 0);
  EXPECT_EQ(GetLEInt32(ecrit.data() + 12), 0);
  // A calendar address that no calendar has refuses the record.
  std::vector<Byte> autre = s;
  PutLEInt32(autre.data() + 8, 999);
  EXPECT_FALSE(LireRelationApportPeriodeStockee(autre.data(), r, 60));
}

TEST_F(SupApportsTest, UnMemeApportSAdditionneEtZeroEstRefuse) {
  const Cardinal anglais = NouveauModule("Anglais");
  EXPECT_TRUE(AjouterApportPourMatiereEtElement(3, 1, anglais, Cours, GenreApportModule));
  EXPECT_TRUE(AjouterApportPourMatiereEtElement(2, 1, anglais, Cours, GenreApportModule));
  EXPECT_EQ(ValeurApport(GenreApportModule, anglais, 1, Cours), 5);
  EXPECT_FALSE(AjouterApportPourMatiereEtElement(0, 1, anglais, Cours, GenreApportModule));
  EXPECT_EQ(NombreApportsMatiereElement(anglais, GenreApportModule), 1);
  // A missing subject, element or typology refuses the contribution.
  EXPECT_FALSE(AjouterApportPourMatiereEtElement(1, 9, anglais, Cours, GenreApportModule));
  EXPECT_FALSE(AjouterApportPourMatiereEtElement(1, 1, 99, Cours, GenreApportModule));
  EXPECT_FALSE(AjouterApportPourMatiereEtElement(1, 1, anglais, 9, GenreApportModule));
  CodeUtilisateurConnecte.clear();
  EXPECT_FALSE(AjouterApportPourMatiereEtElement(1, 1, anglais, Cours, GenreApportModule));
  EXPECT_EQ(ValeurApport(GenreApportModule, anglais, 1, Cours), 5);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// A subject and typology are brought by a curriculum or by its modules,
// never both: each side refuses what the other brings.
TEST_F(SupApportsTest, UnApportEnDoubleEntreCursusEtModulesEstRefuse) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  const Cardinal maths = NouveauModule("Maths");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  ASSERT_TRUE(CreerRelationCursusModule(bac, maths));
  struct Cas {
    Byte genre;
    Cardinal element, matiere, typologie;
    bool accepte;
  };
  const Cas cas[] = {
      {GenreApportCursus, bac, 1, Cours, true},
      {GenreApportModule, anglais, 1, Cours, false},  // the curriculum brings it
      {GenreApportModule, anglais, 1, TD, true},      // another typology
      {GenreApportModule, maths, 1, TD, false},       // another module brings it
      {GenreApportCursus, bac, 1, TD, false},         // a module brings it
      {GenreApportModule, maths, 2, TD, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(AjouterApportPourMatiereEtElement(1, c.matiere, c.element, c.typologie, c.genre), c.accepte)
        << int(c.genre) << " " << c.element << " " << c.matiere << " " << c.typologie;
  // Moving a contribution onto a subject and typology taken is refused too.
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, maths, 2, TD));
  TFicheApportMatiere f = *ApportsMatiere();
  f.Matiere = 1;
  EXPECT_FALSE(ModifierApportMatiere(f));
  f.Matiere = 3;
  EXPECT_TRUE(ModifierApportMatiere(f));
  EXPECT_EQ(ValeurApport(GenreApportModule, maths, 3, TD), 1);
}

TEST_F(SupApportsTest, UneRelationDeTDSurUneClasseVaAuxPartiesDeSonCursus) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal bts = NouveauCursus("BTS");
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal g1 = Ressource(GenrePartieTD, "g1", bac, classe);
  const Cardinal g2 = Ressource(GenrePartieTD, "g2", bac, classe);
  const Cardinal autre = Ressource(GenrePartieTD, "g3", bts, classe);  // another curriculum
  const Cardinal option = Ressource(GenrePartieOption, "o1", bac, classe);
  ASSERT_TRUE(CreerCalendrier("Semestres", 0));
  const Cardinal calendrier = XiNumeroCourant(Calendriers());
  const Cardinal td = Apport(GenreApportCursus, bac, 1, TD);
  const Cardinal cours = Apport(GenreApportCursus, bac, 2, Cours);
  EXPECT_TRUE(CreerRelationApportPeriode(classe, td, calendrier, 2));
  EXPECT_FALSE(AllerRelationApportPeriode(classe, td));
  for (Cardinal p : {g1, g2}) {
    ASSERT_TRUE(AllerRelationApportPeriode(p, td)) << p;
    EXPECT_EQ(RelationsApportPeriode()->Calendrier, calendrier);
    EXPECT_EQ(RelationsApportPeriode()->Periode, 2);
  }
  EXPECT_FALSE(AllerRelationApportPeriode(autre, td));
  EXPECT_FALSE(AllerRelationApportPeriode(option, td));
  // A course contribution is related to the class itself; again, its period changes.
  EXPECT_TRUE(CreerRelationApportPeriode(classe, cours, calendrier, 1));
  EXPECT_TRUE(CreerRelationApportPeriode(classe, cours, calendrier, 4));
  ASSERT_TRUE(AllerRelationApportPeriode(classe, cours));
  EXPECT_EQ(RelationsApportPeriode()->Periode, 4);
  EXPECT_EQ(XiNombreFiches(RelationsApportPeriode()), 3u);

  // Before a calendar goes its relations keep their contributions, without
  // calendar and period.
  EXPECT_TRUE(SupprimerRelationsApportPeriodeDeCalendrier(calendrier));
  EXPECT_EQ(XiNombreFiches(RelationsApportPeriode()), 3u);
  PourChaqueRelationApportPeriodeDApport(td, [] {
    EXPECT_EQ(RelationsApportPeriode()->Calendrier, 0u);
    EXPECT_EQ(RelationsApportPeriode()->Periode, 0);
    return false;
  });
  // A copy of a part gets its periods; deleting a resource takes them.
  const Cardinal copie = Ressource(GenrePartieTD, "g1 (1)", bac, classe);
  ASSERT_TRUE(CascadeRessource.CopierRelationsApportPeriode);
  CascadeRessource.CopierRelationsApportPeriode(g1, copie);
  EXPECT_TRUE(AllerRelationApportPeriode(copie, td));
  EXPECT_TRUE(SupprimerRelationsApportPeriodeDeRessource(g1));
  CascadeRessource.SupprimerRelationsApportPeriodeDeRessource(copie);
  EXPECT_EQ(XiNombreFiches(RelationsApportPeriode()), 2u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// A class takes the course contributions of its curriculum and modules; a
// part those of its structure that it ticked.
TEST_F(SupApportsTest, LesApportsDUneRessourceSuiventSaStructure) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal g1 = Ressource(GenrePartieTD, "g1", bac, classe);
  const Cardinal cours = Apport(GenreApportCursus, bac, 1, Cours);
  const Cardinal coursModule = Apport(GenreApportModule, anglais, 2, Cours);
  const Cardinal td = Apport(GenreApportModule, anglais, 3, TD);
  const Cardinal tdNonCoche = Apport(GenreApportModule, anglais, 4, TD);
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(g1, td, true));
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(g1, tdNonCoche, false));
  auto apportsDe = [](Cardinal r) {
    std::vector<Cardinal> vus;
    PourChaqueApportMatiereDeRessource(r, [&] {
      vus.push_back(XiNumeroCourant(ApportsMatiere()));
      return false;
    });
    return vus;
  };
  EXPECT_EQ(apportsDe(classe), (std::vector<Cardinal>{cours, coursModule}));
  EXPECT_EQ(apportsDe(g1), (std::vector<Cardinal>{td}));
  // Changing the typology to another structure takes the periods away.
  ASSERT_TRUE(XiLire(ApportsMatiere(), td));
  TFicheApportMatiere f = *ApportsMatiere();
  f.Typologie = Option;
  ASSERT_TRUE(ModifierApportMatiere(f));
  EXPECT_FALSE(AllerRelationApportPeriode(g1, td));
  EXPECT_TRUE(AllerRelationApportPeriode(g1, tdNonCoche));
  // Deleting a resource's contributions and a subject's.
  EXPECT_TRUE(SupprimerApportsMatiereDeMatiere(4));
  EXPECT_FALSE(AllerRelationApportPeriode(g1, tdNonCoche));
  EXPECT_EQ(NombreApportsMatiereDeMatiere(4), 0);
  EXPECT_EQ(NombreApportsMatiereElement(anglais, GenreApportModule), 2);
}

// An old base's class contributions become contributions of modules named
// after the class's curriculum (the class's name without one), each module
// put in the curriculum of its name; curriculum contributions move to a
// module of the curriculum's name; module contributions take the typology
// of the first course of their subject.
TEST_F(SupApportsTest, LaConversionDUneAncienneBaseFaitDesModules) {
  NouveauxParametresBase(40000);
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal avecCursus = Ressource(GenreClasse, "1A", bac);
  const Cardinal sansCursus = Ressource(GenreClasse, "2B", 0);
  // Class contributions as an old layout reads them (kind 1).
  auto ajouter = [](Byte genre, Cardinal element, Cardinal matiere, Integer valeur) {
    UniteApportsMatiere.ViderTampon();
    ApportsMatiere()->GenreElement = genre;
    ApportsMatiere()->Element = element;
    ApportsMatiere()->Matiere = matiere;
    ApportsMatiere()->Valeur = valeur;
    ApportsMatiere()->Typologie = Cours;
    ASSERT_TRUE(XiAjouter(ApportsMatiere()));
  };
  ajouter(GenreApportClasse, avecCursus, 1, 30);
  ajouter(GenreApportClasse, sansCursus, 2, 20);
  ajouter(GenreApportCursus, bac, 3, 10);
  std::vector<std::pair<Cardinal, Cardinal>> demandes;
  ServicesApports.TypologiePremierCours = [&](Cardinal matiere, Cardinal cursus, Cardinal& typologie) {
    demandes.emplace_back(matiere, cursus);
    typologie = matiere == 2 ? TD : 0;  // subject 2 has a TD course, 1 a course without typology
    return matiere != 3;                // subject 3 has no course
  };
  ASSERT_FALSE(ParametresBase()->ModulesEtCursus());

  ConvertirApportsMatiere({"", 2, 0, 50, 0});

  EXPECT_TRUE(ParametresBase()->ModulesEtCursus());
  ASSERT_TRUE(AllerModuleParLibelleCode("", "Bac"));
  const Cardinal moduleBac = XiNumeroCourant(Modules());
  ASSERT_TRUE(AllerModuleParLibelleCode("", "2B"));
  const Cardinal module2B = XiNumeroCourant(Modules());
  ASSERT_TRUE(AllerCursusParLibelleCode("", "2B"));
  const Cardinal cursus2B = XiNumeroCourant(Cursus());
  EXPECT_EQ(XiNombreFiches(Cursus()), 2u);
  EXPECT_EQ(XiNombreFiches(Modules()), 2u);
  EXPECT_EQ(ValeurApport(GenreApportModule, moduleBac, 1, Cours), 30);
  EXPECT_EQ(ValeurApport(GenreApportModule, moduleBac, 3, Cours), 10);
  EXPECT_EQ(ValeurApport(GenreApportModule, module2B, 2, TD), 20);
  EXPECT_EQ(NombreApportsMatiereElement(bac, GenreApportCursus), 0);
  EXPECT_EQ(XiNombreFiches(ApportsMatiere()), 3u);
  EXPECT_TRUE(ModuleDansUnCursusNumero(moduleBac));
  ASSERT_TRUE(XiLire(Cursus(), cursus2B));
  EXPECT_EQ(NombreModulesDuCursus(), 1);
  ASSERT_TRUE(XiLire(Ressources(), sansCursus));
  EXPECT_EQ(Cardinal(Ressources()->Cursus()), cursus2B);
  ASSERT_TRUE(XiLire(Ressources(), avecCursus));
  EXPECT_EQ(Cardinal(Ressources()->Cursus()), bac);
  EXPECT_EQ(demandes.size(), 3u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);

  // A current base is left as it is.
  const Cardinal enPlus = Apport(GenreApportCursus, bac, 4, Cours);
  ConvertirApportsMatiere({"", 6, 0, 0, 0});
  ASSERT_TRUE(XiLire(ApportsMatiere(), enPlus));
  EXPECT_EQ(ApportsMatiere()->GenreElement, GenreApportCursus);
  LibererParametresBase();
}

}  // namespace
