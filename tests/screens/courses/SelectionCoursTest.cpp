// The course selection and the course commands over the data layer, the
// message hook recording the keys and kinds of what they show and ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "application/SupTests.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/lists/FicheListeCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"

namespace selectioncourstest {

// Of the hook's four arguments only the kind and the text are kept; tests compare them by index,
// so the order of arrival matters.
struct Message {
  Integer Genre;
  std::string Texte;
};

// A test arranges courses, selects them, runs a command, then reads three things: the stored
// records, the messages asked or shown, and the sorts requested. The replaced hooks make a command
// run from start to end without a dialog, reponse_ standing for the user's click.
class SelectionCours : public coursdetest::BaseDeCours {
 protected:
  // The base's SetUp comes first, since the rest works on its data and hooks. The service tables
  // go to hooks_.Keep before InstallerEcransCours runs, so what is kept is their state before the
  // screens are installed; a table that the installation fills must be added above that call.
  void SetUp() override {
    BaseDeCours::SetUp();
    // Every text comes back as its key, so the expected strings below are keys plus the
    // punctuation, counts and line breaks the commands add, whatever the language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesVerification);
    hooks_.Keep(ServicesDomaine);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    // The reply is read at each call, so a test can change reponse_ between two commands.
    // Recording comes before replying, so a refused question is recorded too.
    hooks_.Replace(AfficherMessageHook, [this](Integer genre, const std::string& texte, const std::string&, Integer) {
      messages_.push_back({genre, texte});
      return reponse_;
    });
    // The request is recorded and nothing is sorted: tests see which sort was asked and how often,
    // not a new order of the list.
    hooks_.Replace(TrierListeCoursHook, [this](Byte aFaire) { tris_.push_back(aFaire); });
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  // Undoes SetUp in reverse: the card's data goes before the screens are uninstalled, and the base
  // last. The list state is global and would otherwise carry one test's selection into the next.
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // A course extracted, visible and in the period, in a state.
  Cardinal CoursMontre(Byte etat = EC_NonPlace) {
    const Cardinal c = Cours(Semaines(1, 10));
    Montrer(c, etat);
    return c;
  }
  // Reads the record into the current buffer, changes it there and writes it back; without the
  // last call the changes stay in the buffer. A failed ASSERT leaves only this helper, not the
  // calling test, and is the reason it returns void.
  static void Montrer(Cardinal c, Byte etat) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = 1;
    TableCours()->Visible = 1;
    TableCours()->DansPeriode = 1;
    TableCours()->Etat = etat;
    // Keeps place and state consistent: a placed or locked course gets place 0, the others the
    // undefined place. Courses shown as placed therefore all share place 0, which is enough here
    // because no test compares their places.
    TableCours()->Place = EtatPlace(etat) ? 0 : PlaceIndefinie();
    ASSERT_TRUE(ModifierCoursCourant());
  }
  // Inserts the numbers one by one in sorted position, so callers may list courses in any order,
  // as with {a, verrouille, b} where verrouille was created first.
  static TEnsembleNumeros Ensemble(std::initializer_list<Cardinal> cours) {
    TEnsembleNumeros e;
    for (Cardinal c : cours) TableIndInsererTrie(c, e);
    return e;
  }
  // Reads the selection as the commands do, through LireSelectionCours, where a family comes back
  // as its parent. The card's own Cours list can differ from it, so tests check whichever one they
  // mean.
  static std::vector<Cardinal> Selection() {
    TEnsembleNumeros s;
    LireSelectionCours(s);
    return NumerosDe(s);
  }
  std::vector<Message> messages_;
  // Yes by default; Google Test builds a new fixture for each test, so an ID_Non set in one test
  // does not reach another.
  Integer reponse_ = ID_Oui;
  std::vector<Byte> tris_;
};

// Select all on the course list: the simple and child courses, or with
// the parents (a family standing as its parent).
TEST_F(SelectionCours, ToutSelectionnerAvecOuSansLesPeres) {
  const TFamille f = Famille();
  // The children are rewritten with the state they already have, so that one stays placed and the
  // other not; only the parent is given a state here.
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) Montrer(c, c == f.Pere ? Byte(EC_NonPlace) : CopieCours(c).Etat);
  const Cardinal simple = CoursMontre();
  CoursMontre();
  Montrer(Cours(Semaines(1, 10)), EC_NonPlace);
  ASSERT_TRUE(LireCours(Cours(Semaines(1, 10))));
  TableCours()->Extrait = 0;  // not shown by the list
  ASSERT_TRUE(ModifierCoursCourant());
  SelectionnerTousCours(true);
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(std::count(k->Cours.begin(), k->Cours.end(), f.Pere), 0);
  EXPECT_EQ(std::count(k->Cours.begin(), k->Cours.end(), f.Reste), 1);
  EXPECT_EQ(std::count(k->Cours.begin(), k->Cours.end(), f.Place), 1);
  EXPECT_EQ(std::count(k->Cours.begin(), k->Cours.end(), simple), 1);
  // The two children, the simple course and the two other shown courses make 5; the parent and the
  // course not extracted are left out.
  EXPECT_EQ(k->Cours.size(), 5u);
  SelectionnerTousCours(false);
  const std::vector<Cardinal> s = Selection();
  EXPECT_EQ(std::count(s.begin(), s.end(), f.Pere), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), f.Reste), 0);
  // The parent now stands for its two children: 1 + 3 simple courses = 4.
  EXPECT_EQ(s.size(), 4u);
}

// A child of a family whose children differ is deleted with its family,
// unless a course of the family is refused: then it goes alone.
TEST_F(SelectionCours, UnFilsDUneFamilleAuxFilsDifferentsPartAvecSaFamille) {
  // Only the parent's record is marked, and that is enough for a deletion given a single child to
  // reach the whole family. The lambda returns nothing because ASSERT_TRUE needs a void function.
  const auto differente = [](const TFamille& f) {
    ASSERT_TRUE(LireCours(f.Pere));
    TableCours()->DifferencesFamille = DF_DureesOuMatieres;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  const TFamille f = Famille();
  differente(f);
  // The set names one child only; the parent and the other child go because of the mark. Weeks 1
  // to 52 cover the courses entirely, so they are deleted and not just shortened.
  EXPECT_TRUE(SupprimerEnsembleCours(true, Ensemble({f.Reste}), Semaines(1, 52)));
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_FALSE(ExisteCours(c)) << c;

  const TFamille g = Famille();
  differente(g);
  ASSERT_TRUE(LireCours(g.Place));
  // The locked sibling is the course refused. It alone separates this case from the previous one,
  // where the same call removes all three.
  TableCours()->Etat = EC_Verrouille;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(SupprimerEnsembleCours(true, Ensemble({g.Reste}), Semaines(1, 52)));
  EXPECT_FALSE(ExisteCours(g.Reste));
  EXPECT_TRUE(ExisteCours(g.Pere));
  EXPECT_TRUE(ExisteCours(g.Place));

  // Children alike: the child alone.
  const TFamille h = Famille();
  EXPECT_TRUE(SupprimerEnsembleCours(true, Ensemble({h.Reste}), Semaines(1, 52)));
  EXPECT_FALSE(ExisteCours(h.Reste));
  EXPECT_TRUE(ExisteCours(h.Pere));
  EXPECT_TRUE(ExisteCours(h.Place));
}

// One selection has two forms: the course list keeps every number it was given, while the card
// keeps the parent alone if the children are alike. With three numbers given, the list holds 3 and
// the card 1.
TEST_F(SelectionCours, UneFamilleChargeeUneFoisSaufSiSesFilsDifferent) {
  const TFamille f = Famille();
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) Montrer(c, c == f.Pere ? Byte(EC_NonPlace) : CopieCours(c).Etat);
  SelectionnerCours(Ensemble({f.Pere, f.Reste, f.Place}), true);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{f.Pere});
  EXPECT_EQ(Selection(), std::vector<Cardinal>{f.Pere});
  // The selection set of the course list holds the family.
  EXPECT_EQ(InfosListes[TypeListeCours].Selection.NombreElements, 3u);

  // Children that differ: each stands on the card.
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) {
    ASSERT_TRUE(LireCours(c));
    // All three records carry the mark here, the children as well as the parent.
    TableCours()->DifferencesFamille = DF_DureesOuMatieres;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  SelectionnerCours(Ensemble({f.Pere, f.Reste, f.Place}), true);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, (std::vector<Cardinal>{f.Pere, f.Reste, f.Place}));
  // Read back, a family is its parent.
  EXPECT_EQ(Selection(), std::vector<Cardinal>{f.Pere});
  // Through the hooks of the lower layers.
  TEnsembleNumeros lue;
  // One service fills a set passed to it, the other returns a vector; both have to reduce the
  // family to its parent as Selection() does, though the card now lists three courses.
  ServicesHotesAffichage.LireSelectionCours(lue);
  EXPECT_EQ(NumerosDe(lue), std::vector<Cardinal>{f.Pere});
  EXPECT_EQ(ServicesFicheCommandes.LireSelectionCours(), std::vector<Cardinal>{f.Pere});

  // An empty set empties the card.
  SelectionnerCours(Ensemble({}), true);
  // The card's object still exists after an empty selection; only its list is emptied, so it can
  // be read without a null check here.
  EXPECT_TRUE(DonneesFicheCoursCourante()->Cours.empty());
}

// Checks both sides of the limit: exactly MaximumCoursReselectionnes courses are reselected
// without a word, and one more brings a question.
TEST_F(SelectionCours, CinqCentsCoursResselectionnesCinqCentUnDemandes) {
  TEnsembleNumeros cours;
  for (Integer i = 0; i < MaximumCoursReselectionnes; ++i) TableIndInsererTrie(CoursMontre(), cours);
  // Both counts equal the size of the set, and no count message is shown, so the question about
  // reselecting is the only message either call can leave here.
  TerminerTraitementCours(cours, Integer(cours.NombreElements), Integer(cours.NombreElements), false, false);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours.size(), size_t(MaximumCoursReselectionnes));

  // The set already holds the maximum, so this single insertion crosses the limit. The reply is
  // set to No only now because the first call asks nothing.
  TableIndInsererTrie(CoursMontre(), cours);
  reponse_ = ID_Non;
  TerminerTraitementCours(cours, Integer(cours.NombreElements), Integer(cours.NombreElements), false, false);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Genre, 3);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursVoulezVousRestaurerCoursTraites\nSupAffCoursAttentionTraitementLong");
  // No: an empty selection and an empty card.
  EXPECT_TRUE(DonneesFicheCoursCourante()->Cours.empty());
  EXPECT_EQ(InfosListes[TypeListeCours].Selection.NombreElements, 0u);
}

TEST_F(SelectionCours, UnCoursVerrouilleSeulRefuseAvantTouteQuestion) {
  const Cardinal verrouille = CoursMontre(EC_Verrouille);
  SelectionnerCours(Ensemble({verrouille}), true);
  // The default reply is Yes, so the refusal does not come from the user: the single message
  // recorded is the refusal itself, with no question before it.
  EXPECT_FALSE(SupprimerCoursSelectionnesOuExtraits(true, false));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Genre, 8);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursSuppressionCoursVerrouilleImpossible");
  EXPECT_TRUE(ExisteCours(verrouille));

  // Among others: the others go, the count is partial.
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, verrouille, b}), true);
  messages_.clear();
  EXPECT_TRUE(SupprimerCoursSelectionnesOuExtraits(true, false));
  // The question comes first and is answered Yes, then the result: 2 courses deleted out of the 3
  // selected. Clearing the list beforehand is what makes index 0 the question.
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0].Genre, 3);
  EXPECT_EQ(messages_[0].Texte, "SupConstVoulez-vous_supprimer3 SupAffCoursLesCoursSelectionnes ?");
  EXPECT_EQ(messages_[1].Genre, 8);
  EXPECT_EQ(messages_[1].Texte, "SupAffCoursCoursSupprimes (2 / 3).");
  EXPECT_FALSE(ExisteCours(a));
  EXPECT_FALSE(ExisteCours(b));
  EXPECT_TRUE(ExisteCours(verrouille));
  // The refused course stays selected.
  EXPECT_EQ(Selection(), std::vector<Cardinal>{verrouille});
}

TEST_F(SelectionCours, LaQuestionDeDepositionnement) {
  const Cardinal place = CoursMontre(EC_Place), v1 = CoursMontre(EC_Verrouille), v2 = CoursMontre(EC_VerrouilleSouple);
  // The text passed as second argument appears only when no course of the set is locked; the two
  // questions about locked courses leave it out.
  EXPECT_EQ(QuestionDepositionnement(Ensemble({place}), "X"), "SupAffCoursConfirmationDeposition X ?");
  // Keys are compared byte by byte and this one has an accented letter, so the encoding of this
  // source must stay that of the key.
  EXPECT_EQ(QuestionDepositionnement(Ensemble({v1}), "X"),
            "SupConstAttention,_ce_cours_est_verrouillé_!9\nSupAffCoursConfirmationDepositionCoursVerrouille");
  // The leading 2 counts the locked courses, v1 and the softly locked v2, and not the 3 courses of
  // the set.
  EXPECT_EQ(QuestionDepositionnement(Ensemble({place, v1, v2}), "X"),
            "2 SupConstAttention,_plusieurs_cours_verrouillé\nSupAffCoursConfirmationDepositionCoursVerrouille");
  // "No" cancels: nothing unplaced.
  SelectionnerCours(Ensemble({place}), true);
  reponse_ = ID_Non;
  EXPECT_FALSE(DepositionnerSelectionOuExtraits(true, false));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursConfirmationDeposition SupAffCoursLeCoursSelectionne ?");
  EXPECT_EQ(CopieCours(place).Etat, EC_Place);
  // Silent: no question, the course unplaced.
  messages_.clear();
  // reponse_ is still ID_Non, so a question asked here would cancel the command. Success thus
  // shows that the silent form does not ask at all.
  EXPECT_TRUE(DepositionnerSelectionOuExtraits(true, true));
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(EtatPlace(CopieCours(place).Etat));
}

// The unplace command asks, for the selection, the question that counts its
// locked courses: one locked course alone, then two locked among three; a
// "no" leaves them all placed.
TEST_F(SelectionCours, LaQuestionDeDepositionnementDesCoursVerrouilles) {
  const Cardinal place = CoursMontre(EC_Place), v1 = CoursMontre(EC_Verrouille), v2 = CoursMontre(EC_VerrouilleSouple);
  // Refusing both questions leaves the three courses as they were, so the second selection can use
  // v1 again.
  reponse_ = ID_Non;
  SelectionnerCours(Ensemble({v1}), true);
  EXPECT_FALSE(DepositionnerSelectionOuExtraits(true, false));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte,
            "SupConstAttention,_ce_cours_est_verrouillé_!9\nSupAffCoursConfirmationDepositionCoursVerrouille");
  messages_.clear();
  SelectionnerCours(Ensemble({place, v1, v2}), true);
  EXPECT_FALSE(DepositionnerSelectionOuExtraits(true, false));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte,
            "2 SupConstAttention,_plusieurs_cours_verrouillé\nSupAffCoursConfirmationDepositionCoursVerrouille");
  // EtatPlace holds for the plain placed state and for both locks, so one check serves the three
  // courses.
  for (Cardinal c : {place, v1, v2}) EXPECT_TRUE(EtatPlace(CopieCours(c).Etat)) << c;
}

TEST_F(SelectionCours, LeVerrouillageEtSesRefus) {
  const Cardinal place = CoursMontre(EC_Place), libre = CoursMontre(EC_NonPlace);
  SelectionnerCours(Ensemble({place, libre}), true);
  // Only the placed course can be locked; the free one is skipped and does not make the command
  // fail. Success means that at least one course changed.
  EXPECT_TRUE(VerrouillerSelectionOuExtraits(true, true, 0));
  EXPECT_EQ(CopieCours(place).Etat, EC_Verrouille);
  EXPECT_EQ(CopieCours(libre).Etat, EC_NonPlace);
  // One of two changed: the partial count.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursCoursModifies (1 / 2).");
  // Nothing to lock: the command's own message.
  messages_.clear();
  SelectionnerCours(Ensemble({libre}), true);
  // With no course changed the command returns false, and its own message takes the place of a
  // count such as (0 / 1).
  EXPECT_FALSE(VerrouillerSelectionOuExtraits(true, true, 0));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursAucunCoursNePeutEtreVerouille");
}

TEST_F(SelectionCours, RetriApresUnChangementDePonderationSeulement) {
  // The sort criteria outlive the test, so they are saved here and put back at the end. The checks
  // between are EXPECTs, which do not leave the test, so the restoring lines are reached after a
  // failed check.
  const Byte avant0 = CritereEcranCours(0), avant1 = CritereEcranCours(1);
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, b}), true);
  // One more than the present value guarantees a real change; an equal value would be reported as
  // nothing modified.
  const Cardinal ponderation = CopieCours(a).Ponderation + 1;
  FixerCritereEcranCours(0, colonne_cours::Pond);
  FixerCritereEcranCours(1, colonne_cours::Matiere);
  EXPECT_TRUE(ModifierPonderationCours(Ensemble({a, b}), ponderation));
  // One sort for the whole set, not one per course, and it is asked because the weighting is the
  // first criterion.
  EXPECT_EQ(tris_, std::vector<Byte>{TriCoursCle1});
  EXPECT_EQ(CopieCours(a).Ponderation, ponderation);
  EXPECT_EQ(Selection(), (std::vector<Cardinal>{a, b}));
  // Sorted on the headcount: a weighting change sorts nothing.
  tris_.clear();
  // The second criterion is still the subject, so neither criterion is the weighting any more. The
  // value below goes up by one again so that the command does change the courses and only the sort
  // is missing.
  FixerCritereEcranCours(0, colonne_cours::Eff);
  EXPECT_TRUE(ModifierPonderationCours(Ensemble({a, b}), ponderation + 1));
  EXPECT_TRUE(tris_.empty());
  // The same value again: nothing changed, the command's message.
  EXPECT_FALSE(ModifierPonderationCours(Ensemble({a, b}), ponderation + 1));
  EXPECT_EQ(messages_.back().Texte, "SupAffCoursAucunCoursEtreModifie");
  FixerCritereEcranCours(0, avant0);
  FixerCritereEcranCours(1, avant1);
}

// The course list's selection commands (the menus) run the commands over a
// set: the value given, then the nothing-changed message; the headcount.
TEST_F(SelectionCours, TheCourseListsSelectionCommandsRunTheCommandsOverASet) {
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, b}), true);
  const Cardinal ponderation = CopieCours(a).Ponderation + 1;
  // The menu's entry point takes the column as its argument and reaches the weighting command with
  // it; the selection is the same afterwards.
  EXPECT_TRUE(ServicesCommandesListeCours.ModifierValeur(colonne_cours::Pond, Ensemble({a, b}), ponderation));
  EXPECT_EQ(CopieCours(a).Ponderation, ponderation);
  EXPECT_EQ(CopieCours(b).Ponderation, ponderation);
  EXPECT_EQ(Selection(), (std::vector<Cardinal>{a, b}));
  messages_.clear();
  EXPECT_FALSE(ServicesCommandesListeCours.ModifierValeur(colonne_cours::Pond, Ensemble({a, b}), ponderation));
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back().Texte, "SupAffCoursAucunCoursEtreModifie");
  // A column that takes no value this way is answered with false. The headcount has a separate
  // command, used next.
  EXPECT_FALSE(ServicesCommandesListeCours.ModifierValeur(colonne_cours::Memo, Ensemble({a}), 1));
  EXPECT_TRUE(ServicesCommandesListeCours.ModifierEffectif(Ensemble({a}), 25));
  EXPECT_EQ(CopieCours(a).Effectif, 25);
}

TEST_F(SelectionCours, LaDuplicationDeLaSelection) {
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, b}), true);
  // Counted before the copy, so that the final count proves two records were added and not merely
  // two others selected.
  const Cardinal avant = XiNombreFiches(TableCours());
  EXPECT_TRUE(DupliquerSelectionCours());
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_[0].Genre, 3);
  EXPECT_EQ(messages_[0].Texte, "EcrCoursConfirmerDupliquerSelection ?");
  // The copies are the new selection.
  const std::vector<Cardinal> copies = Selection();
  ASSERT_EQ(copies.size(), 2u);
  for (Cardinal c : copies) EXPECT_TRUE(c != a && c != b) << c;
  EXPECT_EQ(XiNombreFiches(TableCours()), avant + 2);
  // No modifiable week of theirs: nothing can be copied.
  messages_.clear();
  // The courses run over weeks 1 to 10 and the working weeks become 30 to 40: they share no week,
  // so there is nothing to copy.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(30, 40));
  // The result is stored so that the working weeks are put back before it is checked.
  const bool fait = DupliquerEnsembleCours(Ensemble({a}));
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  EXPECT_FALSE(fait);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursAucunCoursNaPuEtreDuplique");
}

TEST_F(SelectionCours, LaDureeDesCoursSelectionnes) {
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, b}), true);
  const Byte avant0 = CritereEcranCours(0);
  // Duration becomes the first criterion, so the change below must ask for a sort; the former
  // criterion is restored before the checks.
  FixerCritereEcranCours(0, colonne_cours::Duree);
  EXPECT_TRUE(ModifierDureeCours(true, false, Ensemble({a, b}), false, 1));
  FixerCritereEcranCours(0, avant0);
  EXPECT_EQ(CopieCours(a).Duree, 1u);
  EXPECT_EQ(CopieCours(b).Duree, 1u);
  // Two courses changed, one sort asked.
  EXPECT_EQ(tris_, std::vector<Byte>{TriCoursCle1});
  // A duration of 0 is refused by every course's check: nothing changes.
  messages_.clear();
  EXPECT_FALSE(ModifierDureeCours(true, false, Ensemble({a}), false, 0));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Texte, "SupAffCoursAucunCoursEtreModifie");
  EXPECT_EQ(CopieCours(a).Duree, 1u);
}

// Every command over a set changes nothing in consultation, nor for a user
// without the right to modify courses, whatever the screens let through.
TEST_F(SelectionCours, AucuneCommandeSansModeNiDroitDeModifier) {
  // One course per state, so that each state command would have something to change if it were let
  // through: the placed one to unplace or lock, the locked one to unlock, the free one to make
  // non-placeable, the last to make placeable.
  const Cardinal place = CoursMontre(EC_Place), libre = CoursMontre(EC_NonPlace),
                 nonPlacable = CoursMontre(EC_NonPlacable), verrouille = CoursMontre(EC_Verrouille);
  const TEnsembleNumeros tous = Ensemble({place, libre, nonPlacable, verrouille});
  // The grouping command takes no set and works on the current selection, so the selection must
  // hold the same courses as the set given to the others.
  SelectionnerCours(tous, true);
  const Cardinal ponderation = CopieCours(libre).Ponderation + 1;
  // Each command becomes a function returning whether it did anything, so one loop can try them
  // all. The lambdas capture the set and the weighting by reference and must not outlive this
  // test. A new command over a set belongs in this table.
  struct Cas {
    const char* nom;
    std::function<bool()> commande;
  } cas[] = {
      {"dépositionner", [&] { return ModifierEtatCours(MEC_Depositionner, true, tous); }},
      {"verrouiller", [&] { return ModifierEtatCours(MEC_Verrouiller, true, tous); }},
      {"verrouiller souple", [&] { return ModifierEtatCours(MEC_VerrouillerSouple, true, tous); }},
      {"déverrouiller", [&] { return ModifierEtatCours(MEC_Deverrouiller, true, tous); }},
      {"rendre non plaçable", [&] { return ModifierEtatCours(MEC_RendreNonPlacable, true, tous); }},
      {"rendre plaçable", [&] { return ModifierEtatCours(MEC_RendrePlacable, true, tous); }},
      {"pondération", [&] { return ModifierPonderationCours(tous, ponderation); }},
      {"mémo", [&] { return ModifierProprieteCours(PC_Memo, tous, 0, "Texte"); }},
      {"effectif", [&] { return ModifierEffectifCours(tous, 12); }},
      {"durée", [&] { return ModifierDureeCours(true, false, tous, false, 1); }},
      {"propriétés de placement", [&] { return AppliquerProprietesPlacement(tous, true, 0) > 0; }},
      {"groupement", [&] { return AppliquerGroupementSelection("G1"); }},
      {"suppression", [&] { return SupprimerEnsembleCours(true, tous, Semaines(1, 52)); }},
      {"duplication", [&] { return DupliquerEnsembleCours(tous); }},
  };
  // Copies every course record whole, so a change to any field shows, not only to the field a
  // command is meant for.
  auto instantane = [] {
    std::vector<TypeCours> cours;
    PourChaqueCours([&cours] {
      cours.push_back(*TableCours());
      return false;
    });
    return cours;
  };
  // The sizes are compared first: a deletion or a duplication shows there, and the loop then never
  // reads past the shorter list.
  auto memes = [](const std::vector<TypeCours>& a, const std::vector<TypeCours>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::memcmp(&a[i], &b[i], sizeof(TypeCours)) != 0) return false;
    return true;
  };
  // Restored after each command, so the snapshots are taken in the normal mode and a failed ASSERT
  // further down does not leave consultation mode behind.
  const Byte mode = ModeTravail;
  const std::vector<TypeCours> avant = instantane();
  // A grouping could be created without any course being changed, which the snapshot would miss,
  // hence this separate count.
  const Cardinal regroupements = XiNombreFiches(TableRegroupements());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ModeTravail = ModeConsultation;
    EXPECT_FALSE(c.commande());
    ModeTravail = mode;
    EXPECT_TRUE(memes(instantane(), avant));
    EXPECT_EQ(XiNombreFiches(TableRegroupements()), regroupements);
  }
  // A guest may read the base, not change its courses.
  ASSERT_EQ(ConnexionUtilisateur("INV", ""), 0);
  // Checked before the loop: if this user could modify courses, the commands would really run and
  // every later comparison would fail.
  ASSERT_FALSE(DroitModifierCours());
  // Modification mode is set so that the missing right is the only thing left to refuse the
  // commands.
  ModeTravail = ModeModification;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + ", sans droit");
    EXPECT_FALSE(c.commande());
    EXPECT_TRUE(memes(instantane(), avant));
    EXPECT_EQ(XiNombreFiches(TableRegroupements()), regroupements);
  }
  ModeTravail = mode;
}

// Placement properties that no course takes: no treatment ended, the
// caller tells the user once.
TEST_F(SelectionCours, DesProprietesDePlacementQueNulCoursNePrend) {
  const Cardinal a = CoursMontre();
  SelectionnerCours(Ensemble({a}), true);
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  // Returns the number of courses changed, and 0 without a message, which leaves the caller to
  // inform the user.
  EXPECT_EQ(AppliquerProprietesPlacement(Ensemble({a}), true, 0), 0u);
  ModeTravail = mode;
  EXPECT_TRUE(messages_.empty());
  // Taken: the course's place becomes variable.
  EXPECT_EQ(AppliquerProprietesPlacement(Ensemble({a}), true, 0), 1u);
  EXPECT_NE(CopieCours(a).ModePlace, MP_Fixe);
}

// The grouping of the selection: the question only while the user keeps
// the confirmation messages; a grouping made once by its name.
TEST_F(SelectionCours, LeGroupementDeLaSelection) {
  const Cardinal a = CoursMontre(), b = CoursMontre();
  SelectionnerCours(Ensemble({a, b}), true);
  EXPECT_TRUE(AppliquerGroupementSelection("A1"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Genre, 3);
  const Cardinal g = CopieCours(a).Regroupement;
  // 0 means that a course has no grouping, so the number must be non-zero before its name is read.
  ASSERT_NE(g, 0u);
  EXPECT_EQ(NomRegroupement(g), "A1");
  // The same number on both courses: the name produced one grouping, not one per course.
  EXPECT_EQ(CopieCours(b).Regroupement, g);
  // No: nothing changes.
  messages_.clear();
  reponse_ = ID_Non;
  EXPECT_FALSE(AppliquerGroupementSelection(""));
  EXPECT_EQ(CopieCours(a).Regroupement, g);
  // Without the confirmation messages nothing is asked: none given.
  messages_.clear();
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(false);
  // reponse_ is still ID_Non, so the success checked below proves that the question is skipped and
  // not answered. The result is stored so that the preference is restored before any check.
  const bool fait = AppliquerGroupementSelection("");
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(true);
  EXPECT_TRUE(fait);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(CopieCours(a).Regroupement, 0u);
  EXPECT_EQ(CopieCours(b).Regroupement, 0u);
}

// Works from its two arguments alone, so it needs neither the fixture nor a base.
TEST(ActionsEtatCours, SelonLEtatEtLesVerrousFixes) {
  // Turns one command into its set, and | joins such sets. The operator yields an int, which
  // braces would refuse to narrow, hence the Byte casts in the table.
  const auto M = ModificationEtat;
  const TypeEnsembleEtats fixes = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});
  struct Cas {
    Byte etat;
    TypeEnsembleEtats fixes;
    TypeEnsembleModificationsEtat attendu;
  } cas[] = {
      {EC_EnEchec, 0, M(MEC_Depositionner)},
      {EC_Verrouille, fixes, Byte(M(MEC_Deverrouiller) | M(MEC_VerrouillerSouple))},
      {EC_Verrouille, 0, Byte(M(MEC_Depositionner) | M(MEC_Deverrouiller) | M(MEC_VerrouillerSouple))},
      {EC_Place, fixes, Byte(M(MEC_Depositionner) | M(MEC_Verrouiller) | M(MEC_VerrouillerSouple))},
      {EC_NonPlace, 0, M(MEC_RendreNonPlacable)},
      {EC_NonPlacable, 0, M(MEC_RendrePlacable)},
      {EC_VerrouilleSouple, fixes, Byte(M(MEC_Verrouiller) | M(MEC_Deverrouiller))},
      {EC_VerrouilleSouple, 0, Byte(M(MEC_Depositionner) | M(MEC_Verrouiller) | M(MEC_Deverrouiller))},
      {255, 0, 0},
  };
  // A locked course whose state is among the fixed ones loses the unplace action but can still be
  // unlocked; a merely placed course keeps it. The unknown state 255 allows nothing. The state is
  // printed as an int because a Byte would come out as a character.
  for (const Cas& c : cas) EXPECT_EQ(ActionsEtatAutorisees(c.etat, c.fixes), c.attendu) << int(c.etat);
}

}  // namespace selectioncourstest
