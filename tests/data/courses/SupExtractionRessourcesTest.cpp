// The extraction of resource lines and subjects: the relation rules, the
// subject list's commands and criteria, the extraction grid's place sets.
#include "data/courses/SupExtractionRessources.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"

namespace {

using coursdetest::BaseDeCours;

class ExtractionRessources : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesExtractionRessources);
  }
  // The flag of the relation in which r1 carries r2 (false when none).
  static bool Flag(Cardinal r1, Cardinal r2) {
    // Stays false when the walk finds no such pair, so a false result does not prove that the
    // relation exists.
    bool flag = false;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r1 || RelationsRessources()->Ressource2 != r2) return false;
      flag = RelationsRessources()->Extraction != 0;
      return true;
    });
    return flag;
  }
  // Makes the relation of the pair the current one, as the commands under test act on the current
  // relation. The walk only notes the record number; the record is read afterwards, so the
  // position does not depend on where the walk ends. A missing pair leaves n at 0 and fails the
  // assertion.
  static void AllerA(Cardinal r1, Cardinal r2) {
    Cardinal n = 0;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r1 || RelationsRessources()->Ressource2 != r2) return false;
      n = UniteRelationsRessources.Courant();
      return true;
    });
    ASSERT_TRUE(n != 0 && XiLire(RelationsRessources(), n));
  }
  static bool Extraite(Cardinal matiere) {
    // The subject is read into a local copy, not through the table's own record.
    TFicheMatiere m{};
    EXPECT_TRUE(XiCopierFiche(TableMatieres(), matiere, &m));
    return m.Extraite != 0;
  }
};

// A student's flag is written, and the base marked modified, only when it
// changes; without a current student nothing happens.
TEST_F(ExtractionRessources, StudentExtractionFlag) {
  Integer signalements = 0;
  hooks_.Replace(SignalerModificationHook, [&] { ++signalements; });
  ChangerExtractionEleve(true);
  EXPECT_EQ(signalements, 0) << "no current student";
  ASSERT_TRUE(CreerEleve("LEROY", "Marc", 0));
  const Cardinal eleve = UniteEleves.Courant();
  // Puts the flag in a known state before the counter goes back to 0, so that neither the creation
  // nor this call counts in the cases below.
  MarquerEleve(false);
  signalements = 0;
  // The counts are cumulative: setting true signals once, repeating it leaves 1, clearing makes 2,
  // and clearing again leaves 2. The cases depend on their order.
  const struct {
    bool valeur;
    Integer signalements;
  } cas[] = {{true, 1}, {true, 1}, {false, 2}, {false, 2}};
  for (const auto& c : cas) {
    ChangerExtractionEleve(c.valeur);
    TFicheEleve f{};
    ASSERT_TRUE(XiCopierFiche(Eleves(), eleve, &f));
    EXPECT_EQ(f.Marque != 0, c.valeur);
    EXPECT_EQ(signalements, c.signalements);
  }
}

// Between two rooms the flag asked for on the carried line goes to the carried room's own line.
// Asking for it on (G, S) leaves (G, S) false and sets (S, S), which is why the relation of each
// room with itself is created first.
TEST_F(ExtractionRessources, LaRelationEntreDeuxSallesNePortePasLeFlag) {
  const Cardinal groupe = Ressource(GenreSalle, "G");
  const Cardinal salle = Ressource(GenreSalle, "S");
  for (auto [a, b] : {std::pair{groupe, groupe}, {salle, salle}, {groupe, salle}}) ASSERT_TRUE(CreerRelation(a, b));
  AllerA(groupe, salle);
  AffecterExtractionRelation(true);
  EXPECT_FALSE(Flag(groupe, salle));
  EXPECT_TRUE(Flag(salle, salle));
  // The relation is made current again before the second write, since the Flag calls have walked
  // the relations in between.
  AllerA(groupe, salle);
  AffecterExtractionRelation(false);
  EXPECT_FALSE(Flag(salle, salle));
}

TEST_F(ExtractionRessources, LesRessourcesPorteesSuiventLOption) {
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal classe = Ressource(GenreClasse, "C");
  for (auto [a, b] : {std::pair{groupe, groupe}, {classe, classe}, {groupe, classe}}) ASSERT_TRUE(CreerRelation(a, b));
  bool option = false;
  // The lambda reads the option by reference, so assigning the variable later changes the answer
  // without installing the service again.
  ServicesExtractionRessources.OptionRessourcesRattachees = [&](Byte) { return option; };
  AllerA(groupe, classe);
  AffecterExtractionRelation(true);
  EXPECT_FALSE(Flag(groupe, classe));
  option = true;
  // From here the flag is changed through the group as a resource, not through one relation: with
  // the option on, the group's own line and the line of the class it carries are both set.
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ChangerExtractionRessource(true);
  EXPECT_TRUE(Flag(groupe, groupe));
  EXPECT_TRUE(Flag(groupe, classe));
  // Clearing takes the carried lines out whatever the option.
  option = false;
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ChangerExtractionRessource(false);
  EXPECT_FALSE(Flag(groupe, groupe));
  EXPECT_FALSE(Flag(groupe, classe));
  // The change spreads to other lines but must leave the caller's current resource where it was.
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

// Mode 0 extracts each subject whatever the selection, mode 1 replaces the extraction by the
// selection, and mode 2 takes the selection out. The first call leaves all subjects extracted, so
// the clearing done by the second one can be seen.
TEST_F(ExtractionRessources, LaListeDesMatieres) {
  TEnsembleNumeros rien;
  TableIndInitialiser(rien);
  ExtraireMatieres(0, rien);
  for (Cardinal m = 1; m <= coursdetest::NombreMatieres; ++m) EXPECT_TRUE(Extraite(m)) << m;
  // "Extract the selection" with nothing selected: only the built-in subject.
  ExtraireMatieres(1, rien);
  // Subject 1 stays extracted even with an empty selection, so a replacement never leaves this
  // list empty.
  EXPECT_TRUE(Extraite(1));
  for (Cardinal m = 2; m <= coursdetest::NombreMatieres; ++m) EXPECT_FALSE(Extraite(m)) << m;
  TEnsembleNumeros trois;
  TableIndInitialiser(trois);
  TableIndInsererTrie(3, trois);
  ExtraireMatieres(1, trois);
  EXPECT_TRUE(Extraite(3));
  ExtraireMatieres(2, trois);
  EXPECT_FALSE(Extraite(3));
}

// Subject 4 matches the colour and subject 5 does not. Replacing turns (out, in) into (in, out).
// With the limit, 4 matches but was out, so it stays out, and 5 still leaves. Adding keeps 5 and
// brings in 4; removing takes out 4 alone.
TEST_F(ExtractionRessources, LesCriteresDesMatieres) {
  ASSERT_TRUE(LireMatiere(4));
  TableMatieres()->Couleur = TColor(0x0000FF);
  // The colour is set in the table's current record and has to be saved before the criteria can
  // find it.
  XiModifier(TableMatieres());
  TCriteresMatieres rouge;
  rouge.Couleurs = {0x0000FF};
  struct Cas {
    const char* nom;
    Byte mode;
    bool limiter;
    bool avant4, avant5;
    bool apres4, apres5;
  };
  const Cas cas[] = {
      {"remplacer", 0, false, false, true, true, false},
      {"remplacer limité", 0, true, false, true, false, false},
      {"ajouter", 1, false, false, true, true, true},
      {"enlever", 2, false, true, true, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // Both flags are written again for each case, because the cases share one base and each leaves
    // its own extraction behind.
    for (auto [m, v] : {std::pair{4u, k.avant4}, {5u, k.avant5}}) {
      ASSERT_TRUE(LireMatiere(m));
      AffecterExtractionMatiere(v);
    }
    rouge.Mode = k.mode;
    rouge.Limiter = k.limiter;
    ExtraireMatieresSelonCriteres(rouge);
    EXPECT_EQ(Extraite(4), k.apres4);
    EXPECT_EQ(Extraite(5), k.apres5);
  }
}

// Without combination the answer only says whether a place is chosen: 0 or 1. Combined, it is 2
// for busy places, 3 for free ones and 4 for both kinds. A place marked in both sets counts as
// busy alone, so {3} with {3} gives 2 and not 4. Place 200 lies beyond the 100 places passed and
// is ignored, giving 0.
TEST_F(ExtractionRessources, LesPlagesChoisies) {
  struct Cas {
    std::set<Cardinal> occupees, libres;
    bool combine;
    Integer attendu;
  };
  const Cas cas[] = {
      {{}, {}, false, 0},         {{3}, {}, false, 1},       {{}, {}, true, 0},
      {{3}, {}, true, 2},         {{}, {4}, true, 3},        {{3}, {4}, true, 4},
      {{3}, {3}, true, 2},        {{200}, {}, true, 0},
  };
  for (const Cas& k : cas) EXPECT_EQ(PlacesChoisiesExtraction(k.occupees, k.libres, 100, k.combine), k.attendu);
}

// The subject criteria name their family by its rank among the families of
// the tab's kind, not by its record number.
TEST_F(ExtractionRessources, LaFamilleDesCriteresParSonRang) {
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Zoologie"));
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Arts"));
  const Cardinal arts = UniteFamilles.Courant();
  const Integer rang = RangFamille();
  // The test proves something only if the rank and the record number differ; were they equal,
  // criteria that confused the two would pass as well.
  ASSERT_NE(Cardinal(rang), arts);
  ASSERT_TRUE(CreerSousFamille("Plastiques", arts));
  // Read before the second heading is created, since that creation makes "Vivants" the current
  // one, which the relation for subject 5 relies on.
  const Cardinal plastiques = UniteSousFamilles.Courant();
  ASSERT_TRUE(CreerSousFamille("Vivants", arts));
  ASSERT_TRUE(CreerRelationFamille(plastiques, 4));
  ASSERT_TRUE(CreerRelationFamille(UniteSousFamilles.Courant(), 5));
  TCriteresMatieres k;
  k.RangFamille = rang;
  // The rank has a meaning only within a kind of family, so the two fields are set together.
  k.GenreFamille = GF_Matiere;
  k.Valeurs = {plastiques};
  ExtraireMatieresSelonCriteres(k);
  EXPECT_TRUE(Extraite(4));
  EXPECT_FALSE(Extraite(5));
  EXPECT_FALSE(Extraite(6));
  // Subject 6 has no heading under "Arts" and now comes in. Subject 5 has one, "Vivants", which
  // was not chosen, so it stays out.
  k.SansValeur = true;  // also the subjects without a value in the family
  ExtraireMatieresSelonCriteres(k);
  EXPECT_TRUE(Extraite(4));
  EXPECT_FALSE(Extraite(5));
  EXPECT_TRUE(Extraite(6));
}

// The module and curriculum lists: every record, the selection exactly
// (nothing selected: none left), the selection taken out; each change
// repeated for the lists' table.
TEST_F(ExtractionRessources, LesListesDeModulesEtDeCursus) {
  ASSERT_TRUE(CreerModule("M1"));
  const Cardinal m1 = UniteModules.Courant();
  ASSERT_TRUE(CreerModule("M2"));
  const Cardinal m2 = UniteModules.Courant();
  ASSERT_TRUE(CreerCursus("C1", ""));
  const Cardinal c1 = UniteCursus.Courant();
  std::vector<std::vector<Cardinal>> repetitions;
  // Each change is noted as list, record, old flag, new flag, where list 0 is the modules and 1
  // the curricula.
  ServicesExtractionRessources.RepeterExtractionListe = [&](Byte liste, Cardinal n, Byte ancien, Byte nouveau) {
    repetitions.push_back({liste, n, ancien, nouveau});
  };
  // Modules and curricula use the same record type, so one reader serves both tables.
  auto liste = [](TUniteTable<TFicheCursus>& unite, Cardinal n) {
    TFicheCursus f{};
    EXPECT_TRUE(XiCopierFiche(unite.Fiche(), n, &f));
    return f.Liste != 0;
  };
  ExtraireModules(0, {});
  EXPECT_TRUE(repetitions.empty());  // created extracted: nothing changes
  ExtraireModules(1, {m2});
  EXPECT_FALSE(liste(UniteModules, m1));
  EXPECT_TRUE(liste(UniteModules, m2));
  // M2 was already extracted and stays so; only M1 changes, from 1 to 0, and only it is repeated.
  EXPECT_EQ(repetitions, (std::vector<std::vector<Cardinal>>{{0, m1, 1, 0}}));
  ExtraireModules(1, {});
  EXPECT_FALSE(liste(UniteModules, m2));
  // Extracts both modules again, so that removing M1 below leaves M2 in.
  ExtraireModules(0, {});
  ExtraireModules(2, {m1});
  EXPECT_FALSE(liste(UniteModules, m1));
  EXPECT_TRUE(liste(UniteModules, m2));
  ExtraireCursus(2, {c1});
  EXPECT_FALSE(liste(UniteCursus, c1));
  // Only the last entry is compared, because the list still holds the module changes made before
  // it.
  EXPECT_EQ(repetitions.back(), (std::vector<Cardinal>{1, c1, 1, 0}));
}

// The resource display's commands, the listed resources, the resources of
// the card's courses and of teaching services, the teachers over T1.
class CommandesRessources : public ExtractionRessources {
 protected:
  void SetUp() override {
    ExtractionRessources::SetUp();
    p1 = Ressource(GenreProfesseur, "P1");
    p2 = Ressource(GenreProfesseur, "P2");
    // A teacher's relation with itself must exist before Relation is called, as AllerA fails on a
    // missing pair.
    for (Cardinal p : {p1, p2}) ASSERT_TRUE(CreerRelation(p, p));
    r1 = Relation(p1);
    r2 = Relation(p2);
  }
  static Cardinal Relation(Cardinal r) {
    AllerA(r, r);
    // Valid only right after AllerA, which has made the wanted relation current.
    return UniteRelationsRessources.Courant();
  }
  std::vector<bool> Flags() const { return {Flag(p1, p1), Flag(p2, p2)}; }
  // p1 and p2 are resource numbers, r1 and r2 the numbers of their relation records. Both are
  // Cardinal, so the compiler cannot catch a mix-up.
  Cardinal p1 = 0, p2 = 0, r1 = 0, r2 = 0;
};

TEST_F(CommandesRessources, LesCommandesDUnAffichageDeRessources) {
  Integer rafraichi = 0;
  ServicesExtractionRessources.RafraichirAffichage = [&] { ++rafraichi; };
  ExtraireRessourcesAffichage(0, GenreProfesseur, {});
  EXPECT_EQ(Flags(), (std::vector<bool>{true, true}));
  // The display's commands take relation numbers, hence r1, while the list command further down
  // takes resource numbers, hence p2. From both extracted, mode 2 removes P1 and leaves (out, in);
  // mode 1 then keeps P1 alone and gives (in, out).
  ExtraireRessourcesAffichage(2, GenreProfesseur, {r1});
  EXPECT_EQ(Flags(), (std::vector<bool>{false, true}));
  ExtraireRessourcesAffichage(1, GenreProfesseur, {r1});
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false}));
  EXPECT_EQ(rafraichi, 3);
  ExtraireRessourcesListe(GenreProfesseur, {p2});
  EXPECT_EQ(Flags(), (std::vector<bool>{false, true}));
  // The resources present: a placed course in the working weeks.
  const Cardinal c = Cours(Semaines(1, 4));
  // The state and place go into the current course, the one just created, and count only once it
  // is saved.
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 3;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, p1, Semaines(1, 4)));
  // The extraction was P2 alone; P1 has the placed course, so both flags turn over.
  ExtraireRessourcesAffichage(4, GenreProfesseur, {});
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false}));
}

TEST_F(CommandesRessources, LesRessourcesDesCoursDeLaFicheEtDesServices) {
  EXPECT_TRUE(CreerCours(3, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  const Cardinal a = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(a, p1, Semaines(1, 4)));
  const Cardinal b = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(b, p2, Semaines(1, 4)));
  auto fiche = AllouerDonneesFicheCours();
  // The card is initialised before a course is loaded into it.
  InitialiserFicheCours(Semaines(1, 52), *fiche);
  ChargerCoursDansFiche(a, true, false, {}, *fiche);
  Integer videes = 0;
  ServicesExtractionRessources.ViderSelectionsGardees = [&] { ++videes; };
  // Starts from both teachers extracted, so that P2 leaving can be seen when only course a is on
  // the card.
  ExtraireRessourcesAffichage(0, GenreProfesseur, {});
  ExtraireRessourcesDesCoursDeLaFiche(*fiche);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false}));
  // The card's command also replaces the extraction of subjects: subject 3 of course a is in and
  // subject 4 is out.
  EXPECT_TRUE(Extraite(3));
  EXPECT_FALSE(Extraite(4));
  // This command is given course numbers: course b has P2, who replaces P1.
  ExtraireRessourcesDesServices({b});
  EXPECT_EQ(Flags(), (std::vector<bool>{false, true}));
  EXPECT_EQ(videes, 2);
}

// "Remove the selection" on a class shown under its group clears the
// group's extraction.
TEST_F(CommandesRessources, EnleverUneRessourcePorteeEnleveSonPorteur) {
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal classe = Ressource(GenreClasse, "C");
  for (auto [a, b] : {std::pair{groupe, groupe}, {classe, classe}, {groupe, classe}}) ASSERT_TRUE(CreerRelation(a, b));
  ExtraireRessourcesAffichage(0, GenreGroupe, {});
  ASSERT_TRUE(Flag(groupe, groupe));
  // The relation passed is the class's line under the group, not the group's own line, yet it is
  // the group's own flag that has to go.
  AllerA(groupe, classe);
  ExtraireRessourcesAffichage(2, GenreGroupe, {UniteRelationsRessources.Courant()});
  EXPECT_FALSE(Flag(groupe, groupe));
}

// Without the apprentice-centre features no week is over T1: the teachers
// lose their flag.
TEST_F(CommandesRessources, LesEnseignantsSansDepassementDeT1PerdentLeFlag) {
  InitialiserCompteursCFA();
  // Both flags are set first, so that losing them can be seen; the refresh counter is installed
  // afterwards and counts only the T1 command.
  ExtraireRessourcesAffichage(0, GenreProfesseur, {});
  Integer actualisee = 0;
  ServicesExtractionRessources.ActualiserListeExtraction = [&] { ++actualisee; };
  ExtraireEnseignantsDepassementT1(false);
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false}));
  EXPECT_EQ(actualisee, 1);
  // Pairs with InitialiserCompteursCFA above. The checks in between are EXPECT, which do not leave
  // the test, so a failed one does not skip this call.
  LibererCompteursCFA();
}

// The groups list: the lines a group carries take the carried-resources
// option, never set under a group whose own line is out.
TEST_F(CommandesRessources, LesLignesPorteesSuiventLOption) {
  const Cardinal g1 = Ressource(GenreGroupe, "G1"), g2 = Ressource(GenreGroupe, "G2");
  const Cardinal classe = Ressource(GenreClasse, "C");
  for (auto [a, b] : {std::pair{g1, g1}, {g2, g2}, {classe, classe}, {g1, classe}, {g2, classe}})
    ASSERT_TRUE(CreerRelation(a, b));
  bool option = true;
  ServicesExtractionRessources.OptionRessourcesRattachees = [&](Byte) { return option; };
  // Relation leaves g1's own line current, and the next call sets the flag on it; g2's line is
  // taken out in the same way.
  const Cardinal propre = Relation(g1);
  AffecterExtractionRelation(true);
  const Cardinal horsExtraction = Relation(g2);
  AffecterExtractionRelation(false);
  // Both carried lines are cleared, so a flag found on them later comes from the command under
  // test.
  for (Cardinal g : {g1, g2}) {
    AllerA(g, classe);
    AffecterExtractionRelation(false);
  }
  // Both groups' own lines are passed, but only the one in extraction comes back.
  EXPECT_EQ(ExtraireRessourcesSelectionnees(GenreGroupe, {propre, horsExtraction}), std::vector<Cardinal>{propre});
  EXPECT_TRUE(Flag(g1, classe));
  EXPECT_FALSE(Flag(g2, classe));  // its group is out
  option = false;
  // An empty selection does not clear the groups' own lines: with the option off, g1 loses the
  // line it carries and keeps its own.
  ExtraireRessourcesSelectionnees(GenreGroupe, {});
  EXPECT_FALSE(Flag(g1, classe));
  EXPECT_TRUE(Flag(g1, g1));
  EXPECT_TRUE(ExtraireRessourcesSelectionnees(GenreProfesseur, {propre}).empty());  // not a classes or groups list
}

}  // namespace
