// Product print helpers: kind conversions, the course rendering's stored
// tree, the small tables, designations and mail tags on a fixture of
// resources and students.
#include "print/options/ImpressionCommunZV.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace impression_commun_zv_test {

TEST(ImpressionCommunZVTest, KindConversions) {
  // The range goes past both ends on purpose: 1 to 5 come back unchanged, while -1, 0, 6 and 7
  // give 0.
  for (Integer g = -1; g <= 7; ++g)
    EXPECT_EQ(TConvertisseurGenreImp::GenreImpDeGenreRessource(g), g >= 1 && g <= 5 ? g : 0) << g;
  // This is not the inverse of the conversion above: print kind 5 gives resource kind 6, and kinds
  // without a resource, such as 1 and 3, give 0.
  const std::pair<Integer, Integer> versRessource[] = {{4, 2}, {5, 6}, {6, 1}, {7, 5}, {3, 0}, {1, 0}, {9, 0}};
  for (const auto& [imp, ressource] : versRessource)
    EXPECT_EQ(TConvertisseurGenreImp::GenreRessourceDeGenreImp(imp), ressource) << imp;
  // 0 serves both as the index of kind 3 and as the answer for a kind outside the list, such as 5,
  // so it does not show that a kind is known.
  const std::pair<Integer, Integer> planning[] = {{3, 0}, {4, 1}, {7, 2}, {8, 3}, {5, 0}};
  for (const auto& [imp, index] : planning) EXPECT_EQ(TConvertisseurGenreImp::IndexGenrePlanning(imp), index) << imp;
  // Tab keys are compared with their case: "COURS" gives 8, "cours" gives 0 like an unknown key.
  const std::pair<const char*, Integer> onglets[] = {{"MATIERES", 1}, {"PROFESSEURS", 3}, {"CLASSES", 4},
                                                     {"ETUDIANTS", 5}, {"SALLES", 7},      {"GROUPES", 6},
                                                     {"COURS", 8},     {"cours", 0},       {"", 0}};
  for (const auto& [cle, genre] : onglets) EXPECT_EQ(TConvertisseurGenreImp::GenreDeCleOnglet(cle), genre) << cle;
}

TEST(ImpressionCommunZVTest, CourseRenderingTree) {
  TRenduCoursZV r;
  // A rendering is a set of bits in one byte: 10 is bits 1 and 3, which the decoder shows below as
  // the set 0A.
  EXPECT_EQ(r.RenduEnseignant, 10);
  r.DefinirRenduSalle(8, true);  // outside the byte: nothing
  EXPECT_EQ(r.RenduSalle, 2);
  // From the default 2 (bit 1), setting bit 0 gives 3, then clearing bit 1 leaves 1.
  r.DefinirRenduSalle(0, true);
  r.DefinirRenduSalle(1, false);
  EXPECT_EQ(r.RenduSalle, 1);
  r.Regroupement.Actif = true;
  r.Memo.Actif = true;
  // The order must differ from the default, or reading it back would prove nothing: Elt_0 now
  // holds 11 and Elt_11 holds 0.
  std::swap(r.OrdreContenu[0], r.OrdreContenu[11]);
  TProprietes p;
  r.Enregistrer(p);
  // Without Python the dump is passed over, but the round trip below still runs.
  if (arbre_tlv::PythonPresent()) {
    const std::string dump = arbre_tlv::Dump(p);
    for (const char* ligne : {"Enseignant\tProprietes\t2\n", "Enseignant.Actif\tBoolean\tTrue\n",
                              "Enseignant.Rendu\tSet\t0A", "Salle.Rendu\tSet\t01", "Regroupement.Actif\tBoolean\tTrue\n",
                              "Memo\tBoolean\tTrue\n", "Site\tBoolean\tFalse\n", "OrdreContenu\tProprietes\t12\n",
                              "OrdreContenu.Elt_0\tInteger\t11\n", "OrdreContenu.Elt_11\tInteger\t0\n"})
      EXPECT_NE(dump.find(ligne), std::string::npos) << ligne << dump;
  }
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TRenduCoursZV l;
  l.Lire(lu);
  EXPECT_EQ(l.RenduSalle, 1);
  EXPECT_TRUE(l.Regroupement.Actif && l.Memo.Actif);
  EXPECT_EQ(l.OrdreContenu, r.OrdreContenu);
  EXPECT_EQ(l.Matiere.Rendu, 1);  // the fixed style is not stored

  // An order of eleven values, or one with a value missing, keeps the
  // current order.
  TProprietes onze;
  r.Enregistrer(onze);
  onze.Extraire("OrdreContenu.Elt_11");
  TRenduCoursZV o;
  o.Lire(onze);
  // The stored order starts with 11, so a 0 here shows that the default order was kept as a whole.
  EXPECT_EQ(o.OrdreContenu[0], 0);
  TProprietes trou;
  r.Enregistrer(trou);
  trou.Extraire("OrdreContenu.Elt_5");
  TypeValeurProp v;
  EntierEnValeurProp(4, v);
  // This brings the count back to twelve while Elt_5 is still missing, so counting the entries is
  // not enough: each one has to be found by its name.
  trou.EcrireValeur("OrdreContenu.Autre", v);
  o.Lire(trou);
  EXPECT_EQ(o.OrdreContenu[0], 0);
}

TEST(ImpressionCommunZVTest, Tables) {
  TTableRessourcesImp t(4);
  // The fifth entry does not fit the first capacity of 4, which doubles to 8.
  for (Cardinal i = 1; i <= 5; ++i) t.Ajouter(i, Byte(i % 7));
  EXPECT_EQ(t.Nombre(), 5);
  EXPECT_EQ(t.Capacite(), 8);
  EXPECT_EQ(t[4].Ressource, 5u);
  t.Vider();
  EXPECT_EQ(t.Capacite(), 0);

  TTableCardinalObjet<std::string> o;
  o.Definir(7, std::make_unique<std::string>("sept"));
  o.Definir(3, std::make_unique<std::string>("trois"));
  // Defining a key again replaces its object and keeps its place, so the count stays 2 and the
  // walk below gives 7 before 3: order of first entry, not sorted.
  o.Definir(7, std::make_unique<std::string>("SEPT"));
  EXPECT_EQ(o.Nombre(), 2);
  EXPECT_EQ(*o.Objet(7), "SEPT");
  EXPECT_EQ(o.Objet(9), nullptr);
  Integer indice;
  EXPECT_FALSE(o.Chercher(9, indice));
  // A failed search still writes the index, as -1.
  EXPECT_EQ(indice, -1);
  std::vector<Cardinal> cles;
  Cardinal cle;
  std::string* objet;
  // Premier and Suivant fill the key and the object and answer false when nothing is left; the
  // position of the walk is kept by the table.
  for (bool encore = o.Premier(cle, objet); encore; encore = o.Suivant(cle, objet)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<Cardinal>{7, 3}));
}

TEST(ImpressionCommunZVTest, TagLabels) {
  EXPECT_EQ(TBaliseImp::Balise(1), "<<Nom enseignant>>");
  EXPECT_EQ(TBaliseImp::Balise(5), "");
  // Kind 7 has no replacement, so the text comes back with its tag still in it; a null table below
  // has the same effect.
  EXPECT_EQ(TBaliseImp::RemplacerBalise("<<Nom enseignant>>", 1, 7), "<<Nom enseignant>>");
  EXPECT_EQ(TBaliseImp::RemplacerBalises("x", nullptr), "x");
}

class ImpressionCommunZVBase : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesNomsRessources);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesAffichage);
    // Identifiers start again at 1 for each test, whatever ran before.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableLibellesClasse();
    CreerTableLibellesSalle();
    CreerTableCivilites();
    CreerTableStatuts();
    CreerTableEleves();
    prof = Creer(GenreProfesseur, "DUP", "Dupont");
    classe = Creer(GenreClasse, "C3A", "3A");
    salle = Creer(GenreSalle, "S12", "B<12> & co");
    // The record being prepared is set up first, then filled, then added; its number is read last,
    // once it has one.
    InitialiserEleve();
    EcrireChaineCourte(Eleves()->Nom, 25, "Martin");
    EcrireChaineCourte(Eleves()->Prenom, 25, "Léa");
    EXPECT_TRUE(UniteEleves.Ajouter());
    eleve = XiNumeroCourant(Eleves());
  }
  void TearDown() override {
    // Freed in the reverse order of creation, the resources last, since the other tables were made
    // after them.
    LibererTableEleves();
    LibererTableStatuts();
    LibererTableCivilites();
    LibererTableLibellesSalle();
    LibererTableLibellesClasse();
    LibererTableRelationsRessources();
    LibererTableRessources();
  }
  // Works on the shared current record, so each call changes which resource is current and callers
  // keep the returned number instead. The failure check is an EXPECT because a fatal assertion
  // cannot be used in a function that returns a value.
  static Cardinal Creer(TGenreRessource genre, const std::string& code, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  Cardinal prof = 0, classe = 0, salle = 0, eleve = 0;
  // Destroyed with the fixture, after TearDown has freed the tables.
  testsupport::HookGuard hooks_;
};

TEST_F(ImpressionCommunZVBase, TagsReplaced) {
  // Fixed texts make the expected strings independent of the translations; a key not listed comes
  // back as itself.
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    if (cle == "SupImpressionCommunZVNomSalle") return "Nom salle";
    if (cle == "SupImpressionEmploiDuTempsDu") return "Emploi du temps :";
    if (cle == "SupConstDiplome1") return "classe";
    return cle;
  });
  const std::string prof2 = "Bonjour " + TBaliseImp::Balise(1) + ", " + TBaliseImp::Balise(1) + ".";
  EXPECT_EQ(TBaliseImp::RemplacerBalise(prof2, prof, 0), "Bonjour Dupont, Dupont.");
  // plain text: the room's name comes back as it is
  EXPECT_EQ(TBaliseImp::RemplacerBalise("Salle " + TBaliseImp::Balise(3), salle, 5), "Salle B<12> & co");
  // The class is entered before the student although the text names the student first: each tag
  // finds its entry by kind, not by place in the table.
  TTableRessourcesImp t;
  t.Ajouter(classe, 2);
  t.Ajouter(eleve, GenreBaliseEtudiant);
  const std::string texte = TBaliseImp::Balise(0) + " / " + TBaliseImp::Balise(2);
  EXPECT_EQ(TBaliseImp::RemplacerBalises(texte, &t), "Martin Léa / Emploi du temps : classe 3A");
}

TEST_F(ImpressionCommunZVBase, Designations) {
  EXPECT_EQ(TCleUnique::DesignationEtudiant(eleve, " - "), "Martin Léa");  // no date: no separator
  // The student is made current again before the change, as Modifier stores the current record.
  XiLire(Eleves(), eleve);
  Eleves()->DateNaissance = 40000;
  ASSERT_TRUE(UniteEleves.Modifier());
  // The date part is taken from TexteDateEleve, so the test checks the joining and not the date
  // format.
  EXPECT_EQ(TCleUnique::DesignationEtudiant(eleve, " - "), "Martin Léa - " + TexteDateEleve(eleve));
  EXPECT_EQ(TCleUnique::DesignationRessource(prof, "-"), NomAfficheProfesseurNumero(prof, true, false, true, "-", false));
  XiLire(Ressources(), classe);
  EXPECT_EQ(TConvertisseurGenreImp::GenreRessourceDeGenreImp(GenreImpCours), 2);
}

}  // namespace impression_commun_zv_test
