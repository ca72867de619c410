// The visibility commands by list type: the queries and changes sent to the
// subjects', students' or resources' visibility by the list shown, the
// changes by profile and user, and the recomputation of the shown flags.
#include "data/resources/CommandesVisibilite.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace {

// Everything is seen as user ABC, of the Modification profile, while DEF belongs to Consultation.
// Elements owned by DEF start hidden, those of SPR and ABC start visible, and the tests build on
// that starting state. Resources, students, relations and visibility records live in real tables;
// subjects are simulated in memory, and the shown list and its selection are plain fields that a
// test sets before calling a command.
class CommandesVisibiliteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesAffichage);
    hooks_.Keep(ServicesListesVisibilite);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ReferencesMatieresCours);
    hooks_.Keep(FiltrageVisibiliteHook);
    hooks_.Keep(ReferencesEleve);
    hooks_.Keep(ReferencesRessource);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    // Must be set before the calls to Affecter, which assign each profile for this base number.
    NumeroBaseCourante = ProfilsServeurs->Numero;
    for (const char* code : {"ABC", "DEF"}) ASSERT_TRUE(CreerUtilisateur(code));
    Affecter("ABC", "Modification");
    Affecter("DEF", "Consultation");
    CodeUtilisateurConnecte = "ABC";
    UtilisateurConnecte = true;

    ReferencesRessource = {};
    ReferencesEleve = {};
    CreerTableRessources();
    CreerTableEleves();
    CreerTableRelationsRessources();
    CreerTablePreferencesVisibilite();
    CreerTableVisibiliteEleves();
    CreerTableVisibiliteRessources();
    CreerTableVisibilitesMatiere();
    InitialiserPreferencesVisibilite();
    // One resource of each kind owned by DEF (hidden for ABC), a teacher of
    // the supervisor's and one of ABC's, and their list lines.
    for (TGenreRessource g : {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieTD, GenrePartieOption, GenreSalle})
      parGenre[g] = Ressource(g, "DEF");
    profSPR = Ressource(GenreProfesseur, "SPR");
    profABC = Ressource(GenreProfesseur, "ABC");
    for (const char* p : {"SPR", "ABC", "DEF"}) eleves[p] = Eleve(p);
    // Subjects: one of the supervisor's, one of DEF's.
    matieres = {{1, "SPR"}, {2, "DEF"}};
    // The subject callbacks have to be in place before visibility records are created for subjects
    // 1 and 2.
    InstallerMatieres();
    CreerVisibilitesMatiereManquantes();

    // The lambdas read the fields when called, so a test changes list or selection by assigning
    // liste or selection, without installing anything again.
    ServicesAffichage.GenreListeCourant = [this] { return liste; };
    ServicesAffichage.SelectionDeListe = [this](Integer type, TypeTableIndices& s) {
      // A list type with no entry yields an empty vector, hence an empty selection. The sorted
      // insertion makes the order written in a test irrelevant.
      for (Cardinal n : selection[type]) TableIndInsererTrie(n, s);
    };
  }
  void TearDown() override {
    LibererTableVisibilitesMatiere();
    LibererTableVisibiliteRessources();
    LibererTableVisibiliteEleves();
    LibererTablePreferencesVisibilite();
    LibererTableRelationsRessources();
    LibererTableEleves();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
  }
  // Looks up the profile, then the user, each search leaving its record current. The profile's
  // number is copied before the user search, and both searches must succeed before the assignment
  // is made.
  void Affecter(const char* code, const char* profil) {
    ASSERT_TRUE(ChercherGroupeParNom(profil));
    const Cardinal g = GroupesUtilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode(code));
    AffecterProfil(Utilisateurs->Numero, g, NumeroBaseCourante);
  }
  // Creates a resource with its default visibility and its own list line, a relation whose two
  // sides are the same resource. Returns the resource's number; the line's number goes into
  // lignes. Afterwards the new resource and the new line are the current records.
  Cardinal Ressource(TGenreRessource genre, const char* proprietaire) {
    InitialiserRessource(genre, 0);
    // The name joins owner and kind, as "R DEF" followed by the digit of the kind, so resources of
    // one owner differ in name as long as their kinds differ.
    EcrireChaineCourte(Ressources()->Nom, 30, std::string("R ") + proprietaire + char('0' + genre));
    EcrireChaineCourte(Ressources()->Proprietaire, 3, proprietaire);
    Ressources()->Identifiant = ++identifiants;
    EXPECT_TRUE(UniteRessources.Ajouter());
    const Cardinal n = XiNumeroCourant(Ressources());
    // Works on the current resource, so it has to follow the insertion before anything else moves
    // the record.
    VisibiliteParDefautRessourceCourante();
    // Its own line in the lists.
    InitialiserRelationRessource();
    RelationsRessources()->Genre1 = RelationsRessources()->Genre2 = genre;
    RelationsRessources()->Ressource1 = RelationsRessources()->Ressource2 = n;
    EXPECT_TRUE(XiAjouter(RelationsRessources()));
    // Selections in the teacher, room and similar lists hold line numbers, not resource numbers;
    // this map turns one into the other.
    lignes[n] = XiNumeroCourant(RelationsRessources());
    return n;
  }
  Cardinal Eleve(const char* proprietaire) {
    InitialiserEleve();
    EcrireChaineCourte(Eleves()->Nom, 25, std::string("Eleve ") + proprietaire);
    EcrireChaineCourte(Eleves()->Proprietaire, 3, proprietaire);
    EXPECT_TRUE(AjouterEleve());
    const Cardinal n = XiNumeroCourant(Eleves());
    // The default visibility is written for the student just added, who must still be current.
    VisibiliteParDefautEleveCourant();
    return n;
  }
  // Moves the current student to the one asked for, since the visibility query takes no number. A
  // test that depends on the current student must read it again afterwards.
  Byte VisEleve(Cardinal e) {
    XiLire(Eleves(), e);
    return VisibiliteEleveCourant();
  }
  // Simulates the subjects with a map from number to owner, a current number and a stack of saved
  // ones. Identifiers are the number plus 700, so code that mixed up number and identifier would
  // find nothing: 702 leads to subject 2, but 2 taken as an identifier leads nowhere.
  void InstallerMatieres() {
    auto& r = ReferencesMatieresCours;
    r.EmpilerMatiereCourante = [this] { pile.push_back(courante); };
    // Each restore needs an earlier save, because the stack is read without an emptiness check.
    r.DepilerMatiereCourante = [this] {
      courante = pile.back();
      pile.pop_back();
    };
    r.MatiereCourante = [this] { return courante; };
    // An unknown number returns false and leaves the current subject where it was.
    r.AllerMatiere = [this](Cardinal n) { return matieres.count(n) ? (courante = n, true) : false; };
    r.AllerMatiereParIdentifiant = [this](Cardinal id) {
      return matieres.count(id - 700) ? (courante = id - 700, true) : false;
    };
    r.IdentifiantMatiereCourante = [this] { return courante + 700; };
    // Needs a valid current subject: at() throws for number 0, the state before the first move.
    r.ProprietaireMatiereCourante = [this] { return matieres.at(courante); };
    r.EcrireVisibleMatiereCourante = [this](Byte v) { visibleMatiere[courante] = v; };
    // Ignores the requested order and goes by number. A routine that returns true stops the walk,
    // and the subject reached stays current.
    r.PourChaqueMatiere = [this](TOrdreMatieres, const std::function<bool()>& routine) {
      for (auto& [n, p] : matieres) {
        courante = n;
        if (routine()) return true;
      }
      return false;
    };
  }
  Integer liste = TypeListeAucune;
  // Selection by list type: subject or student numbers for those two lists, relation line numbers
  // for the resource lists.
  std::map<Integer, std::vector<Cardinal>> selection;
  // The DEF resource of each kind, all of them hidden from ABC at the start.
  std::map<Integer, Cardinal> parGenre;
  std::map<Cardinal, Cardinal> lignes;
  std::map<std::string, Cardinal> eleves;
  std::map<Cardinal, std::string> matieres;
  // The last display flag written for each subject, kept apart from its visibility record.
  std::map<Cardinal, Byte> visibleMatiere;
  std::vector<Cardinal> pile;
  Cardinal courante = 0, profSPR = 0, profABC = 0, identifiants = 100;
  testsupport::HookGuard hooks_;
};

TEST_F(CommandesVisibiliteTest, LesQuestionsSelonLaListe) {
  // Each list type with a selection of one hidden and one visible element.
  selection[TypeListeMatieres] = {1, 2};
  selection[TypeListeEleves] = {eleves["DEF"], eleves["ABC"]};
  selection[TypeListeProfesseurs] = {lignes[parGenre[GenreProfesseur]], lignes[profABC]};
  // Only the hidden room is selected, so the room list must report a masked element and no visible
  // one.
  selection[TypeListeSalles] = {lignes[parGenre[GenreSalle]]};
  struct Cas {
    Integer liste;
    bool visible, masque, invisible;
  };
  // The first two answers depend on the selection, the third on the whole list. The groups row
  // separates them: nothing is selected, yet DEF's hidden group still counts as an invisible
  // element.
  const Cas cas[] = {
      {TypeListeAucune, false, false, false},
      {TypeListeMatieres, true, true, true},
      {TypeListeEleves, true, true, true},
      {TypeListeProfesseurs, true, true, true},
      {TypeListeSalles, false, true, true},
      {TypeListeGroupes, false, false, true},  // empty selection
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.liste);
    liste = c.liste;
    EXPECT_EQ(SelectionComporteVisible(), c.visible);
    EXPECT_EQ(SelectionComporteMasque(), c.masque);
    EXPECT_EQ(ExisteElementInvisible(), c.invisible);
  }
  // Every teacher shown: none is hidden any more.
  liste = TypeListeProfesseurs;
  AffecterVisibiliteListe(1);
  // The selection still holds DEF's teacher, whose record the command has just changed, so both
  // answers turn false.
  EXPECT_FALSE(ExisteElementInvisible());
  EXPECT_FALSE(SelectionComporteMasque());
  // With no list, nothing changes.
  liste = TypeListeAucune;
  AffecterVisibiliteListe(1);
  // The room was hidden before the call and must still be, which shows that the command did not
  // fall back to some other list.
  EXPECT_EQ(VisibiliteRessource(parGenre[GenreSalle]), 0);
}

TEST_F(CommandesVisibiliteTest, LaListeDesClassesChangeClassesEtParties) {
  liste = TypeListeClasses;
  AffecterVisibiliteListe(1);
  for (auto [genre, n] : parGenre) {
    // The class list covers three kinds, classes and both sorts of parts; DEF's teacher, group and
    // room must keep their 0.
    const bool classeOuPartie = genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption;
    EXPECT_EQ(VisibiliteRessource(n), classeOuPartie ? 1 : 0) << genre;
  }
  liste = TypeListeEleves;
  AffecterVisibiliteListe(1);
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  liste = TypeListeMatieres;
  // Subject 1 belongs to the supervisor and starts visible, so writing 0 gives a change that can
  // be observed.
  AffecterVisibiliteListe(0);
  EXPECT_EQ(VisibiliteMatiere(1), 0);
}

// The selected elements of the shown list, a resource without a record
// getting one; nothing in consultation.
TEST_F(CommandesVisibiliteTest, TheSelectionTakesTheValue) {
  const Cardinal salle = parGenre[GenreSalle];
  // The deletion below acts on the current resource, so the room is read first.
  XiLire(Ressources(), salle);
  ASSERT_TRUE(SupprimerVisibiliteRessourceCourante());
  liste = TypeListeSalles;
  selection[TypeListeSalles] = {lignes[salle]};
  EXPECT_TRUE(AffecterVisibiliteSelection(1));
  EXPECT_EQ(VisibiliteRessource(salle), 1);
  liste = TypeListeProfesseurs;
  selection[TypeListeProfesseurs] = {lignes[parGenre[GenreProfesseur]]};
  // ABC's teacher is in the same list but not selected; its value is noted to show that the
  // command touches the selection alone.
  const Byte abc = VisibiliteRessource(profABC);
  EXPECT_TRUE(AffecterVisibiliteSelection(1));
  EXPECT_EQ(VisibiliteRessource(parGenre[GenreProfesseur]), 1);
  EXPECT_EQ(VisibiliteRessource(profABC), abc);
  liste = TypeListeEleves;
  selection[TypeListeEleves] = {eleves["DEF"]};
  EXPECT_TRUE(AffecterVisibiliteSelection(1));
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  // The same call is made in both modes. In consultation it returns false and the student stays at
  // 1; back in the saved mode it returns true and writes 0, so the mode alone explains the
  // refusal.
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(AffecterVisibiliteSelection(0));
  ModeTravail = mode;
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  EXPECT_TRUE(AffecterVisibiliteSelection(0));
  EXPECT_EQ(VisEleve(eleves["DEF"]), 0);
  // No selection: nothing written.
  selection[TypeListeEleves].clear();
  EXPECT_FALSE(AffecterVisibiliteSelection(1));
}

TEST_F(CommandesVisibiliteTest, ParProfilEtParUtilisateur) {
  // The supervisor's elements are never changed by profile.
  AffecterVisibiliteProfil(0, "Administration");
  // ABC has this profile, so ABC's teacher and student go from 1 to 0.
  AffecterVisibiliteProfil(0, "Modification");
  EXPECT_EQ(VisibiliteRessource(profSPR), 1);
  EXPECT_EQ(VisEleve(eleves["SPR"]), 1);
  EXPECT_EQ(VisibiliteMatiere(1), 1);
  EXPECT_EQ(VisibiliteRessource(profABC), 0);
  EXPECT_EQ(VisEleve(eleves["ABC"]), 0);

  // The profile is named in lower case and still matches Consultation, whose member DEF has a
  // room, a student and a subject that were all hidden.
  AffecterVisibiliteProfil(1, "consultation");
  EXPECT_EQ(VisibiliteRessource(parGenre[GenreSalle]), 1);
  EXPECT_EQ(VisEleve(eleves["DEF"]), 1);
  EXPECT_EQ(VisibiliteMatiere(2), 1);
  // Case is ignored here too: "defXYZ" shortened to "def" designates DEF, whose elements the
  // previous call had just shown.
  AffecterVisibiliteUtilisateur(0, "defXYZ");  // cut to 3
  EXPECT_EQ(VisibiliteRessource(parGenre[GenreGroupe]), 0);
  EXPECT_EQ(VisEleve(eleves["DEF"]), 0);
  EXPECT_EQ(VisibiliteMatiere(2), 0);
}

// An element counts when its visibility differs from the current preference. With a preference of
// 0 and all of DEF's elements hidden, nothing differs until one room is shown.
TEST_F(CommandesVisibiliteTest, ElementsDifferentsDeLaPreference) {
  ASSERT_TRUE(ChercherGroupeParNom("Consultation"));
  // Copied now, because the check on the current profile further down needs a number that does not
  // depend on the current record.
  const Cardinal consultation = GroupesUtilisateurs->Numero;
  ASSERT_TRUE(AllerPreferenceVisibilite(0));  // the Consultation profile's: 0 for ABC
  EXPECT_EQ(PreferencesVisibilite->Visible, 0);
  EXPECT_FALSE(ExisteElementVisibiliteProfil(consultation));
  EXPECT_FALSE(ExisteElementVisibiliteUtilisateur("DEF"));
  // One resource of DEF shown: it now differs.
  XiLire(Ressources(), parGenre[GenreSalle]);
  // The change applies to the current visibility record, so that record is reached through the
  // room before it is modified.
  ASSERT_TRUE(AllerVisibiliteRessourceCourante());
  ModifierVisibiliteRessource(1);
  EXPECT_TRUE(ExisteElementVisibiliteProfil(consultation));
  EXPECT_TRUE(ExisteElementVisibiliteUtilisateur("def"));
  // The preference and the current profile stay where they were.
  EXPECT_EQ(PreferencesVisibilite->Numero, consultation);
  EXPECT_EQ(GroupesUtilisateurs->Numero, consultation);
  // The supervisor's elements (all shown) never count.
  EXPECT_FALSE(ExisteElementVisibiliteUtilisateur("SPR"));
  // No current preference: false.
  XiLire(PreferencesVisibilite, 0);
  EXPECT_FALSE(ExisteElementVisibiliteUtilisateur("DEF"));
}

// A consultation session writes no visibility record: the change is
// refused and the record keeps its value.
TEST_F(CommandesVisibiliteTest, ConsultationWritesNoVisibility) {
  XiLire(Ressources(), parGenre[GenreSalle]);
  ASSERT_TRUE(AllerVisibiliteRessourceCourante());
  const Byte avant = VisibiliteRessourceCourante();
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  // The xor swaps 0 and 1, so the refused value surely differs from the stored one and a write
  // could not go unnoticed.
  EXPECT_FALSE(ModifierVisibiliteRessource(Byte(avant ^ 1)));
  ModeTravail = mode;
  // Reaching the record again before comparing checks what is stored, not merely what the refused
  // call left in memory.
  ASSERT_TRUE(AllerVisibiliteRessourceCourante());
  EXPECT_EQ(VisibiliteRessourceCourante(), avant);
  EXPECT_TRUE(ModifierVisibiliteRessource(Byte(avant ^ 1)));
  EXPECT_EQ(VisibiliteRessourceCourante(), Byte(avant ^ 1));
}

// Covers the sequence of calls sent to the lists and the recomputed flags, first with the filter
// on, then with it off.
TEST_F(CommandesVisibiliteTest, RecalculerLesElementsAffiches) {
  liste = TypeListeEleves;
  selection[TypeListeEleves] = {eleves["ABC"]};
  std::vector<std::string> journal;
  ServicesListesVisibilite.DebutMiseAJour = [&journal](Integer type, const TypeTableIndices& s) {
    journal.push_back("debut " + std::to_string(type) + " " + std::to_string(s.NombreElements));
  };
  ServicesListesVisibilite.FinMiseAJour = [&journal](Integer type) { journal.push_back("fin " + std::to_string(type)); };
  ServicesListesVisibilite.Rafraichir = [&journal](Integer type) {
    journal.push_back("rafraichir " + std::to_string(type));
  };
  Integer lignesVues = 0;
  ServicesRelations.ActualiserLigneListe = [&lignesVues](bool) { ++lignesVues; };
  Integer coursVus = 0;
  // Counts the walks over the courses without running the routine, so no course data is needed.
  ReferencesMatieresCours.PourChaqueCours = [&coursVus](const std::function<bool()>&) {
    ++coursVus;
    return false;
  };

  FiltrageVisibiliteHook = [] { return true; };
  RecalculerElementsAffiches();
  // The list is told of the start with its selection, then of the end, and only then refreshed.
  // Here the type is 5 and the selection holds one student.
  EXPECT_EQ(journal, (std::vector<std::string>{"debut 5 1", "fin 5", "rafraichir 5"}));
  // One update per relation line: at this point the lines are exactly those the fixture made, one
  // for each resource.
  EXPECT_EQ(lignesVues, Integer(lignes.size()));
  EXPECT_EQ(coursVus, 1);
  EXPECT_EQ(visibleMatiere[1], 1);
  // With the filter on, the flag follows the visibility record: DEF's subject gets 0, the
  // supervisor's gets 1.
  EXPECT_EQ(visibleMatiere[2], 0);
  XiLire(Eleves(), eleves["DEF"]);
  EXPECT_EQ(Eleves()->Visible, 0);
  XiLire(Eleves(), eleves["SPR"]);
  EXPECT_EQ(Eleves()->Visible, 1);

  // Without the filter everything is displayed, though the visibility records have not changed:
  // DEF's subject and student get 1.
  FiltrageVisibiliteHook = [] { return false; };
  RecalculerElementsAffiches();
  EXPECT_EQ(visibleMatiere[2], 1);
  XiLire(Eleves(), eleves["DEF"]);
  EXPECT_EQ(Eleves()->Visible, 1);
}

}  // namespace

namespace commandes_visibilite_test {

// The flag that lists a relation line, as the program's installer fills it.
Byte LigneListee(Cardinal ligne) {
  // The flag is read from the stored line, which becomes the current relation.
  XiLire(RelationsRessources(), ligne);
  return RelationsRessources()->Listee;
}

}  // namespace commandes_visibilite_test

TEST_F(CommandesVisibiliteTest, LesLignesDesListesSuiventLaVisibiliteDeLeursRessources) {
  // Connects the real visibility rules, so that the flags below come from them and not from a
  // simulated line update.
  InstallerReferencesVisibilite();
  // parGenre's resources are DEF's, hidden to ABC; these are visible.
  const Cardinal classe = Ressource(GenreClasse, "SPR"), partie = Ressource(GenrePartieTD, "SPR"),
                 groupe = Ressource(GenreGroupe, "SPR"), salle = Ressource(GenreSalle, "SPR");
  const Cardinal profCache = parGenre[GenreProfesseur], classeCachee = parGenre[GenreClasse],
                 partieCachee = parGenre[GenrePartieTD], groupeCache = parGenre[GenreGroupe],
                 salleCachee = parGenre[GenreSalle];
  // The visible part's class is the hidden one.
  ServicesRelations.ClasseDePartition = [classeCachee](Integer) { return classeCachee; };
  struct Cas {
    Cardinal r1, r2;
    // Expected flag with the filter on, then with it off.
    Byte reduite, complete;
  };
  // The rows share one relations table and are not independent. The hidden room's own line is
  // listed when reduced because the row before it gives that room the visible one; removing that
  // row would change the result of the next.
  const Cas cas[] = {
      {profCache, profCache, 0, 1},   // a resource's own line
      {profABC, profABC, 1, 1},
      {partie, partie, 0, 1},         // a part's own line: its class too
      {classe, partie, 1, 1},         // a class's part: both
      {classe, partieCachee, 0, 1},
      {classeCachee, partie, 0, 1},
      {groupeCache, classe, 0, 1},    // a group's class or part: the group
      {groupe, classeCachee, 1, 1},
      {groupe, partieCachee, 1, 1},
      {groupeCache, partie, 0, 1},
      {groupeCache, profABC, 1, 1},   // anything else: itself
      {groupe, profCache, 0, 1},
      {salleCachee, salle, 0, 0},     // a room carrying a room: never listed
      {salleCachee, salleCachee, 1, 1},  // a room group: one of its rooms is visible
      {groupe, salleCachee, 1, 1},
  };
  std::vector<Cardinal> numeros;
  for (const Cas& c : cas) {
    // A resource's own line already exists since its creation, so only pairs of different
    // resources need a new relation.
    if (c.r1 == c.r2) {
      numeros.push_back(lignes[c.r1]);
      continue;
    }
    InitialiserRelationRessource();
    RelationsRessources()->Genre1 = GenreDeRessource(c.r1);
    RelationsRessources()->Ressource1 = c.r1;
    RelationsRessources()->Genre2 = GenreDeRessource(c.r2);
    RelationsRessources()->Ressource2 = c.r2;
    ASSERT_TRUE(XiAjouter(RelationsRessources()));
    numeros.push_back(XiNumeroCourant(RelationsRessources()));
  }
  // The reduced pass comes first, so the whole pass must raise flags that were just cleared, which
  // shows they are recomputed from scratch.
  for (const bool reduction : {true, false}) {
    FiltrageVisibiliteHook = [reduction] { return reduction; };
    RecalculerElementsAffiches();
    for (std::size_t i = 0; i < std::size(cas); ++i)
      EXPECT_EQ(commandes_visibilite_test::LigneListee(numeros[i]), reduction ? cas[i].reduite : cas[i].complete)
          << "case " << i << (reduction ? " reduced" : " whole");
  }
}
