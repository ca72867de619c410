// The students list's logic: display names, the rows and their sort, the
// filter and its invalidation, the extraction, the selection, the deletion
// question and the pick list of a class's or group's students.
#include "viewmodel/lists/SupAffEleve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

TEST(NomCompletEleveTest, PrenomMisEnFormeEtCoupe) {
  struct Cas {
    const char* nom;
    const char* prenom;
    const char* complet;
    const char* nomPrenom;
  };
  // With a hyphen, the short form stops at the next space: "anne-marie claire" gives "Anne-Marie".
  // Without one, the words stay and just the first letter is raised: "li an" gives "Li an". The
  // long form keeps and raises each word. The accented row checks that case changes reach beyond
  // plain ASCII letters.
  const Cas cas[] = {
      {"dupont", "anne-marie claire", "DUPONT Anne-Marie", "DUPONT Anne-Marie Claire"},
      {"ng", "li an", "NG Li an", "NG Li An"},
      {"martin", "jean-luc marie", "MARTIN Jean-Luc", "MARTIN Jean-Luc Marie"},
      {"Roux", "LE ROUX", "ROUX Le roux", "ROUX Le Roux"},
      {"dupont", "", "DUPONT", "DUPONT"},
      {"élise", "éloïse", "ÉLISE Éloïse", "ÉLISE Éloïse"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NomCompletEleve(c.nom, c.prenom), c.complet) << c.prenom;
    EXPECT_EQ(NomPrenomCompletEleve(c.nom, c.prenom), c.nomPrenom) << c.prenom;
  }
}

// Forty students, the first 25 extracted; two classes C1 and C2, a TD part
// P1 of C1, and a group G holding C2.
class SupAffEleveTest : public ::testing::Test {
 protected:
  // Builds the tables, then the resources, then the students, since the later records refer to the
  // earlier ones. The services and settings are handed to the guard before the lambdas below
  // replace parts of them.
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesListeEleves);
    hooks_.Keep(ReglagesConserves);
    hooks_.Keep(TriEtudiants);
    hooks_.Replace(SignalerModificationHook, [this] { ++signaux; });
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Records the question and answers with reponse, so a test picks the user's answer by setting
    // that field beforehand.
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return reponse;
    });
    // Runs the work at once, inside the call; a hook that merely counted would leave the wrapped
    // work undone.
    hooks_.Replace(FairePatienterHook, [this](const std::string&, const std::function<void()>& travail) {
      ++attentes;
      travail();
    });
    ReinitialiserEtatListes();
    ReinitialiserListeEleves();
    hooks_.Keep(ServicesRelations);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    c1 = Ressource(GenreClasse, "C1", 0);
    c2 = Ressource(GenreClasse, "C2", 0);
    p1 = Ressource(GenrePartieTD, "P1", 1);
    groupe = Ressource(GenreGroupe, "G", 0);
    ASSERT_TRUE(CreerRelation(groupe, c2));
    // The part P1 leads back to its class C1, and any other resource to itself.
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) { return r == p1 ? c1 : r; };
    // C2 is the one resource that lies in a group, matching the relation created above.
    ServicesAppartenances.GroupesDeRessource = [this](Cardinal r, TypeTableIndices& g) {
      if (r == c2) TableIndInsererTrie(groupe, g);
    };
    // These two share lignesChoisies: what the code selects is what it reads back, and a test can
    // set the field to act as the user's choice.
    ServicesListeEleves.SelectionnerLignes = [this](const std::vector<Cardinal>& l) { lignesChoisies = l; };
    ServicesListeEleves.LignesSelectionnees = [this](std::vector<Cardinal>& l) { l = lignesChoisies; };
    for (int i = 0; i < 40; ++i) {
      // The names run from Nom100 to Nom139, so their text order is the creation order. Students
      // 0, 5, 10 and so on get no first name.
      ASSERT_TRUE(CreerEleve("Nom" + std::to_string(100 + i), i % 5 == 0 ? "" : "Prenom", 0));
      // CreerEleve leaves the new student current, and both this line and MarquerEleve rely on
      // that.
      eleves.push_back(XiNumeroCourant(Eleves()));
      MarquerEleve(i < 25);
    }
    // Signals raised while the data was built are dropped, so a test counts its own.
    signaux = 0;
  }
  // Frees the tables in the reverse order of their creation, links before the records they join.
  void TearDown() override {
    ReinitialiserListeEleves();
    ReinitialiserEtatListes();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  // Fills the resource table's record buffer, adds it and returns its number. The identifier comes
  // from the global counter, raised first so that it differs from the previous one. EXPECT is used
  // because ASSERT cannot return from a function that gives a value.
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Reads the extraction marks through a local copy of each record and returns the marked students
  // in creation order, whatever the order of the displayed rows.
  std::vector<Cardinal> Extraits() {
    std::vector<Cardinal> v;
    for (Cardinal e : eleves) {
      TFicheEleve f{};
      XiCopierFiche(Eleves(), e, &f);
      if (f.Marque) v.push_back(e);
    }
    return v;
  }
  // Builds a sorted set; the caller releases it with TableIndLiberer.
  static TypeTableIndices Ensemble(std::initializer_list<Cardinal> valeurs) {
    TypeTableIndices t{};
    for (Cardinal v : valeurs) TableIndInsererTrie(v, t);
    return t;
  }

  testsupport::HookGuard hooks_;
  Cardinal c1 = 0, c2 = 0, p1 = 0, groupe = 0;
  std::vector<Cardinal> eleves;
  // Row positions counted from 1, not student numbers.
  std::vector<Cardinal> lignesChoisies;
  std::vector<std::string> messages;
  Integer reponse = ID_Oui;
  Integer signaux = 0, attentes = 0;
};

// Selecting everything covers the 25 extracted students, not the 40 of the table. Reading the
// selection then turns those rows back into as many student numbers.
TEST_F(SupAffEleveTest, ToutSelectionnerChoisitLesLignesAffichees) {
  ConstruireLignesEleves(true);
  ASSERT_EQ(TableLignesEleves->Nombre(), 25u);
  SelectionnerTousLesEleves();
  ASSERT_EQ(lignesChoisies.size(), 25u);
  EXPECT_EQ(lignesChoisies.front(), 1u);
  EXPECT_EQ(lignesChoisies.back(), 25u);
  TEnsembleNumeros lus;
  LireSelectionEleves(lus);
  EXPECT_EQ(lus.NombreElements, 25u);
}

TEST_F(SupAffEleveTest, LesLignesSuiventLesTextesDeTri) {
  ConstruireLignesEleves(true);
  // The flags ask for both sort texts to be rebuilt; the sort clears them once it has done so.
  TriEtudiants.AFaire = TriEtudiantsTexte1 | TriEtudiantsTexte2;
  TrierListeEtudiants(2, 1);  // first name, then surname
  EXPECT_EQ(TriEtudiants.AFaire, 0);
  // Students 0, 5, 10, 15, 20 have no first name: they come last ("zzzz").
  const Cardinal n = TableLignesEleves->Nombre();
  // Of the 25 rows, 5 have no first name, so positions 1 to 20 hold the named students and 21 to
  // 25 the others.
  for (Cardinal p = 1; p <= n; ++p) {
    const Cardinal e = TableLignesEleves->EleveALaPosition(p);
    const bool sansPrenom = PrenomEleve(e).empty();
    EXPECT_EQ(sansPrenom, p > 20) << p;
  }
  // The named students share the same first name, so the surname decides: student 1 (Nom101) leads
  // them, and student 0 (Nom100) leads those without one.
  EXPECT_EQ(TableLignesEleves->EleveALaPosition(1), eleves[1]);
  EXPECT_EQ(TableLignesEleves->EleveALaPosition(21), eleves[0]);
  // The selection is found again at its new positions.
  lignesChoisies = {21};
  TEnsembleNumeros lus;
  LireSelectionEleves(lus);
  ASSERT_EQ(lus.NombreElements, 1u);
  EXPECT_EQ(lus.Elements[0], eleves[0]);
  // Goes the other way, from student number to row, and must land on row 21 again.
  AppliquerSelectionEleves(lus);
  EXPECT_EQ(lignesChoisies, std::vector<Cardinal>{21});
}

// Each row gives a reason, a filter kind, the filter before and the filter after, where -1 means
// none. A creation keeps filters 0 and 2 but drops 1 and 3. A change of parts keeps 0 and 1 under
// kind 0, yet drops 0 under kind 1. An extraction drops even 0, and a reason not known here, 7,
// changes nothing.
TEST_F(SupAffEleveTest, InvalidationDuFiltre) {
  struct Cas {
    Integer raison;
    Byte genre;
    Integer avant;
    Integer apres;
  };
  const Cas cas[] = {
      {RaisonFiltreCreation, 0, 0, 0},  {RaisonFiltreCreation, 0, 2, 2},   {RaisonFiltreCreation, 0, 1, -1},
      {RaisonFiltreCreation, 0, 3, -1}, {RaisonFiltreParties, 0, 0, 0},    {RaisonFiltreParties, 0, 1, 1},
      {RaisonFiltreParties, 0, 2, -1},  {RaisonFiltreParties, 1, 0, -1},   {RaisonFiltreParties, 0, 4, -1},
      {RaisonFiltreExtraction, 0, 0, -1}, {7, 0, 3, 3},
  };
  for (const Cas& c : cas) {
    // Set before the invalidation, whose result depends on it.
    ParametresEleves.GenreFiltreEleves = c.genre;
    FixerFiltreEleves(c.avant);
    InvaliderFiltreEleves(c.raison);
    EXPECT_EQ(FiltreEleves(), c.apres) << c.raison << " " << int(c.genre) << " " << c.avant;
  }
}

// The filter has no second copy: setting it writes the kept settings, and a value written there
// directly is what FiltreEleves reads.
TEST_F(SupAffEleveTest, LeFiltreEstLaSelectionGardeeDansLesReglages) {
  FixerFiltreEleves(2);
  EXPECT_EQ(ReglagesConserves.SelectionGestionEleves, 2);
  ReglagesConserves.SelectionGestionEleves = -1;
  EXPECT_EQ(FiltreEleves(), FiltreAucun);
}

TEST_F(SupAffEleveTest, UnFiltreRestaureHorsDesRessourcesOffertesRetombeAAucun) {
  // Student 30 lies outside the 25 extracted at the start, so finding that student alone at the
  // end proves the marks were redone.
  ASSERT_TRUE(AjouterEleveARessource(eleves[30], c1));
  RessourcesFiltreEleves = {c1, c2};
  // Resources start at filter value 3, so 3 + 5 asks for index 5 of a list that holds two.
  ReglagesConserves.SelectionGestionEleves = 3 + 5;  // from the settings of another base
  EXPECT_EQ(RessourceDuFiltreEleves(), 0u);
  EXPECT_EQ(FiltreEleves(), FiltreAucun);
  // The filter has just fallen back to none, so the bad value is put in again for the extraction
  // itself to meet.
  ReglagesConserves.SelectionGestionEleves = 3 + 5;
  ExtraireElevesDeClasse();  // nobody, and nothing read out of range
  EXPECT_TRUE(Extraits().empty());
  // 3 is the first resource offered, C1.
  FixerFiltreEleves(3);
  AppliquerFiltreEleves();
  EXPECT_EQ(Extraits(), std::vector<Cardinal>{eleves[30]});
}

// Student 3 is reached through C2, which G holds, while student 2 in C1 is left out. Without a
// class, 40 - 2 = 38 students remain. Extracting everybody also moves the filter to FiltreTous.
TEST_F(SupAffEleveTest, ExtractionParGroupeEtSansClasse) {
  ASSERT_TRUE(AjouterEleveARessource(eleves[2], c1));
  ASSERT_TRUE(AjouterEleveARessource(eleves[3], c2));
  ParametresEleves.GenreFiltreEleves = 1;
  RessourcesFiltreEleves = {groupe};
  FixerFiltreEleves(3);
  AppliquerFiltreEleves();
  EXPECT_EQ(Extraits(), std::vector<Cardinal>{eleves[3]});
  EXPECT_GT(signaux, 0);
  ParametresEleves.GenreFiltreEleves = 0;
  FixerFiltreEleves(FiltreSansRessource);
  AppliquerFiltreEleves();
  EXPECT_EQ(Extraits().size(), 38u);
  ExtraireTousLesEleves();
  EXPECT_EQ(Extraits().size(), 40u);
  EXPECT_EQ(FiltreEleves(), FiltreTous);
}

// The Extract items on the students list: the selection only, taken out,
// added.
class ListeElevesFactice : public IAffichageListe {
 public:
  // No widget stands behind this list; just its selection is read.
  TQSSkinListe* Liste() const override { return nullptr; }
  // Empties the caller's set first, so a selection from an earlier call cannot linger.
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal e : Choisis) TableIndInsererTrie(e, selection);
  }
  // Student numbers here, unlike the row positions in lignesChoisies.
  std::vector<Cardinal> Choisis;
};

TEST_F(SupAffEleveTest, TheExtractItemsTakeTheSelection) {
  ListeElevesFactice liste;
  liste.Choisis = {eleves[0], eleves[30]};
  hooks_.Keep(TypeListeCourante);
  hooks_.Keep(InfosListes[TypeListeEtudiants].Liste);
  TypeListeCourante = TypeListeEtudiants;
  InfosListes[TypeListeEtudiants].Liste = &liste;
  // Mode 1 replaces the marks, 2 takes the selection out and 3 adds it. From 25 marked students
  // the steps give {0, 30}, then {30}, then {5, 6, 30}; students 5 and 6 were marked at the start
  // but lost it in the first step.
  ChangerExtractionEleves(1);
  EXPECT_EQ(Extraits(), (std::vector<Cardinal>{eleves[0], eleves[30]}));
  liste.Choisis = {eleves[0]};
  ChangerExtractionEleves(2);
  EXPECT_EQ(Extraits(), std::vector<Cardinal>{eleves[30]});
  liste.Choisis = {eleves[5], eleves[6]};
  ChangerExtractionEleves(3);
  EXPECT_EQ(Extraits(), (std::vector<Cardinal>{eleves[5], eleves[6], eleves[30]}));
}

TEST_F(SupAffEleveTest, TextesDeLEleve) {
  // Attached to C2 before C1, yet the text below reads "C1, C2": the order is not that of
  // attachment.
  ASSERT_TRUE(AjouterEleveARessource(eleves[1], c2));
  ASSERT_TRUE(AjouterEleveARessource(eleves[1], c1));
  ASSERT_TRUE(AjouterEleveARessource(eleves[1], p1));
  // The text functions take no student and work on the current record. They must also leave it
  // current, which is checked after them.
  ASSERT_TRUE(XiLire(Eleves(), eleves[1]));
  EXPECT_EQ(TexteRessourcesEleve(), "C1, C2");
  EXPECT_EQ(TexteGroupesEleve(), "G");
  EXPECT_NE(TexteTDEleve().find("P1"), std::string::npos);
  EXPECT_EQ(TexteOptionsEleve(), "");
  EXPECT_EQ(XiNumeroCourant(Eleves()), eleves[1]);
  EXPECT_EQ(TexteNombreJoursPresenceEleve(), "0");
}

TEST_F(SupAffEleveTest, QuestionDeSuppressionSelonLeNombre) {
  EXPECT_EQ(QuestionSuppressionEleves(1), "SupConstVoulez-vous_supprimer3 SupAffEleveLEleveSelectionne");
  EXPECT_EQ(QuestionSuppressionEleves(2), "SupConstVoulez-vous_supprimer3 SupAffEleveLesElevesSelectionnes");
  // Refusing keeps the 40 students, accepting leaves 38, and each try asks one question, hence two
  // messages. An empty set is turned down without a question, so the count stays at two.
  TypeTableIndices deux = Ensemble({eleves[0], eleves[1]});
  reponse = ID_Non;
  EXPECT_FALSE(SupprimerEleves(deux));
  EXPECT_EQ(XiNombreFiches(Eleves()), 40u);
  reponse = ID_Oui;
  EXPECT_TRUE(SupprimerEleves(deux));
  EXPECT_EQ(XiNombreFiches(Eleves()), 38u);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], QuestionSuppressionEleves(2));
  TypeTableIndices vide{};
  EXPECT_FALSE(SupprimerEleves(vide));
  EXPECT_EQ(messages.size(), 2u);
  TableIndLiberer(deux);
}

// The deletion takes the rows selected now, not a selection kept from an
// earlier refresh.
TEST_F(SupAffEleveTest, SupprimerLaSelectionPrendLesLignesChoisies) {
  ConstruireLignesEleves(true);
  TriEtudiants.AFaire = TriEtudiantsTexte1;
  TrierListeEtudiants(1, 2);
  // Plants student 7 as the stale selection, while row 1, sorted by surname, is student 0. Student
  // 0 must go and student 7 stay.
  TableIndInsererTrie(eleves[7], InfosListes[TypeListeEtudiants].SelectionAffichee);
  lignesChoisies = {1};
  EXPECT_TRUE(SupprimerElevesSelectionnes());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], QuestionSuppressionEleves(1));
  EXPECT_FALSE(ExisteEleve(eleves[0]));
  EXPECT_TRUE(ExisteEleve(eleves[7]));
  EXPECT_EQ(XiNombreFiches(Eleves()), 39u);
}

// lignesChoisies starts empty, so there is no student to go to and the answer is false.
TEST_F(SupAffEleveTest, AllerAEleveSelectionneSansSelection) {
  EXPECT_FALSE(AllerAEleveSelectionne(1));
}

// Validating the pick list of a groups list adds nobody and says nothing;
// a classes list adds the ticked students.
TEST_F(SupAffEleveTest, LaListeDeChoixNAjouteRienSurUneListeDeGroupes) {
  // The pick list reports two ticked students and a validation in both calls, so the difference in
  // outcome comes from the type of list alone.
  ServicesListeEleves.ListeSelectionEleves = [this](Cardinal, Byte, TypeTableIndices& coches) {
    TableIndInsererTrie(eleves[4], coches);
    TableIndInsererTrie(eleves[6], coches);
    return true;
  };
  // Both start true, so finding them false shows that the call wrote them.
  bool continuer = true, accepte = true;
  TypeListeCourante = TypeListeGroupes;
  AjouterElevesDepuisSelection(c1, 0, continuer, accepte);
  EXPECT_FALSE(continuer);
  EXPECT_FALSE(accepte);
  EXPECT_EQ(NombreElevesDeRessource(c1), 0);
  EXPECT_TRUE(messages.empty());
  TypeListeCourante = TypeListeClasses;
  AjouterElevesDepuisSelection(c1, 0, continuer, accepte);
  EXPECT_FALSE(accepte);
  EXPECT_EQ(NombreElevesDeRessource(c1), 2);
}

TEST_F(SupAffEleveTest, AbandonDeLaGestionSansSupprimerGardeLesEleves) {
  Integer detachements = 0;
  ServicesListeEleves.DetacherElevesDesParties = [&] { ++detachements; };
  hooks_.Keep(ServicesHotesAffichage);
  // The user confirms but leaves the box unticked: students are detached from their parts once and
  // none is deleted.
  ServicesHotesAffichage.DemanderConfirmation = [](const std::string&, const std::string&, bool& coche) {
    coche = false;
    return true;
  };
  EXPECT_TRUE(ConfirmerAbandonGestionEleves());
  EXPECT_EQ(detachements, 1);
  EXPECT_EQ(XiNombreFiches(Eleves()), 40u);
  // When the confirmation itself is refused, the function answers false.
  ServicesHotesAffichage.DemanderConfirmation = [](const std::string&, const std::string&, bool&) { return false; };
  EXPECT_FALSE(ConfirmerAbandonGestionEleves());
}

}  // namespace
