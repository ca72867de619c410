// The Extract, State and Placement menus' dispatch by tables: which
// operation a context gives each command, the State items' changes and
// the placement-property tags; the handlers filled are the menu tree's.
#include "display/main/CommandesMenusCours.h"

#include <gtest/gtest.h>

#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "display/main/ArbreMenus.h"
#include "display/main/InstallationEcranPrincipal.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "support/HookGuard.h"
#include "data/courses/FicheCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/EtatListes.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"
#include "screens/courses/SupSelectionCours.h"
#include "data/courses/SupCours.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Forms.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/controls/Patience.h"

namespace commandes_menus_cours_test {

// One row of the table below: a context, then the target expected from each of the three
// functions. Rows are filled by position, and three neighbouring members share one type, so
// reordering them would still compile while moving the expectations to the wrong function.
struct CasCible {
  const char* Nom;
  TContexteExtraction Contexte;
  TCibleExtraction Definir, Extraire, CoursDeSelection;
};

// The four flags come in the order planning, services, course list, student list. As they are all
// plain bools, a swapped pair compiles silently and builds another context.
TContexteExtraction Ctx(bool planning, bool services, bool cours, bool etudiants, Byte type) {
  TContexteExtraction c;
  c.Planning = planning;
  c.Services = services;
  c.ListeCours = cours;
  c.ListeEtudiants = etudiants;
  c.TypeListe = type;
  return c;
}

using C = TCibleExtraction;

// The three targets are checked apart because they can differ for one context. With a planning
// over list type 1, the dialog and the extraction give Ressources while the courses of the
// selection still give Matieres; over the course list, all three give Ressources.
TEST(CommandesMenusCours, EachContextGivesTheDialogTheExtractionAndTheCoursesOfTheSelectionTheirTarget) {
  const CasCible cas[] = {
      // A planning wins over the course list being current.
      {"planning over the course list", Ctx(true, false, true, false, TypeListeCours), C::Ressources, C::Ressources,
       C::Ressources},
      {"planning over the subjects", Ctx(true, false, false, false, 1), C::Ressources, C::Ressources, C::Matieres},
      {"services", Ctx(false, true, false, false, 3), C::Services, C::Services, C::Services},
      {"course list", Ctx(false, false, true, false, TypeListeCours), C::Cours, C::Cours, C::Ressources},
      {"subjects", Ctx(false, false, false, false, 1), C::Matieres, C::Matieres, C::Matieres},
      // The dialog has no module, curriculum or student form: resources.
      {"modules", Ctx(false, false, false, false, TypeListeModules), C::Ressources, C::Modules, C::Ressources},
      {"curricula", Ctx(false, false, false, false, TypeListeCursus), C::Ressources, C::Cursus, C::Ressources},
      {"students", Ctx(false, false, false, true, TypeListeEtudiants), C::Ressources, C::Etudiants, C::Ressources},
      {"teachers", Ctx(false, false, false, false, 3), C::Ressources, C::Ressources, C::Ressources},
  };
  for (const CasCible& c : cas) {
    // The trace names the row, since the three checks share their lines across the whole table.
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(CibleDefinirExtraction(c.Contexte), c.Definir);
    EXPECT_EQ(CibleExtraire(c.Contexte), c.Extraire);
    EXPECT_EQ(CibleCoursDeSelection(c.Contexte), c.CoursDeSelection);
  }
}

// In the table, tags from 10 up set the first member, and the last digit gives the mode: 1 and 11
// both give MP_Variable, differing only in that member. The cumulative mode appears only with the
// first member set, as tag 12.
TEST(CommandesMenusCours, PlacementPropertyTagsGiveThePlaceAndTheSessionsMode) {
  const struct {
    Integer Tag;
    TProprietesPlacementMenu Attendu;
  } cas[] = {
      {0, {false, MP_Fixe}},
      {1, {false, MP_Variable}},
      {10, {true, MP_Fixe}},
      {11, {true, MP_Variable}},
      {12, {true, MP_VariableCumulable}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Tag);
    EXPECT_EQ(ProprietesPlacementDuTag(c.Tag), c.Attendu);
  }
}

TEST(CommandesMenusCours, StateItemsActOnTheSelectionOrTheExtractedCoursesInTheirStates) {
  std::set<std::string> noms;
  for (const TCommandeEtatCours& c : CommandesEtatCours()) {
    SCOPED_TRACE(c.Gestionnaire);
    // The insertion reports false for a name already seen, so a handler listed twice fails here
    // under its own name, and the final size counts distinct handlers.
    EXPECT_TRUE(noms.insert(c.Gestionnaire).second);
    // The flag and the handler's name must agree: an item acts on the selection exactly when its
    // name lacks "Extraits".
    EXPECT_EQ(c.Selection, std::string(c.Gestionnaire).find("Extraits") == std::string::npos);
    const std::string n = c.Gestionnaire;
    // The order of these searches matters. "DeverrouillerSouple" also contains "Deverrouiller", so
    // the longer name is tried first; the other way round, soft unlocking would be expected to act
    // on EC_Verrouille. Names matching none of the three, such as a Verrouiller without Souple,
    // expect the empty set, 0.
    if (n.find("DeverrouillerSouple") != std::string::npos)
      EXPECT_EQ(c.Etats, EnsembleEtats({EC_VerrouilleSouple}));
    else if (n.find("Deverrouiller") != std::string::npos)
      EXPECT_EQ(c.Etats, EnsembleEtats({EC_Verrouille}));
    else if (n.find("VerrouillerSouple") != std::string::npos)
      EXPECT_EQ(c.Etats, EnsembleEtats({EC_Place}));
    else
      EXPECT_EQ(c.Etats, 0);
  }
  // Adding or removing a State item means changing this count, as well as giving the new handler a
  // name that the searches above classify correctly.
  EXPECT_EQ(noms.size(), 14u);
}

TEST(CommandesMenusCours, SelectAllLeavesTheSelectOnGridModeOnlyForTag1) {
  EXPECT_FALSE(ModeSelectionSurGrilleDuTag(0));
  EXPECT_TRUE(ModeSelectionSurGrilleDuTag(1));
}

// Only the course list and type 1 have a target of their own; the four other types tried,
// including types with quite different contents, all fall back to the rows of the list.
TEST(CommandesMenusCours, SelectAllTakesTheCoursesTheSubjectsOrTheRowsOfTheList) {
  const struct {
    Byte Type;
    TCibleSelectionnerTout Cible;
  } cas[] = {
      {TypeListeCours, TCibleSelectionnerTout::Cours},     {1, TCibleSelectionnerTout::Matieres},
      {3, TCibleSelectionnerTout::Lignes},                 {TypeListeEtudiants, TCibleSelectionnerTout::Lignes},
      {TypeListeModules, TCibleSelectionnerTout::Lignes}, {TypeListeCursus, TCibleSelectionnerTout::Lignes},
  };
  for (const auto& c : cas) {
    // The cast makes the trace print the type as a number, where a byte could be streamed as a
    // character.
    SCOPED_TRACE(int(c.Type));
    EXPECT_EQ(CibleSelectionnerTout(c.Type), c.Cible);
  }
}

// The check goes one way: each name filled must exist in the tree, while a tree entry left without
// a command is not reported. A misspelt key would otherwise give a command that no menu item
// reaches.
TEST(CommandesMenusCours, EveryHandlerFilledIsAHandlerOfTheMenuTree) {
  std::set<std::string> gestionnaires;
  for (const TElementMenu& e : ElementsMenus()) gestionnaires.insert(e.Gestionnaire);
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusCours(commandes);
  // The lower bound keeps the loop from passing over an empty or nearly empty map.
  EXPECT_GT(commandes.size(), 20u);
  for (const auto& [nom, commande] : commandes) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(gestionnaires.count(nom));
    // A name can be present with an empty std::function, which converts to false and would throw
    // when called.
    EXPECT_TRUE(commande);
  }
}

TEST(CommandesMenusCours, TheMainWindowsInstallerFillsWhatTheExtractionAsksOfTheScreens) {
  testsupport::HookGuard garde;
  // The globals are registered before the installer and the assignments below change them, so that
  // what is kept is their state from before the test.
  garde.Keep(ServicesExtractionCours);
  garde.Keep(ServicesExtractionRessources);
  garde.Keep(ServicesHotesAffichage);
  garde.Keep(ServicesFicheCommandes);
  garde.Keep(ServicesListesGrille);
  garde.Keep(OptionsComposition);
  garde.Keep(AffichageGrilleActif);
  garde.Keep(AffichagePlanningHebdomadaireActif);
  InstallerEcranPrincipal();
  // Assigned after the installation, so the answer checked next has to come from the tab key read
  // at the time of the call, not from one captured while installing.
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("SALLES"); };
  EXPECT_TRUE(ServicesExtractionRessources.AffichageSalles());
  OptionsComposition[2] = true;
  OptionsComposition[1] = false;
  EXPECT_TRUE(ServicesExtractionRessources.OptionRessourcesRattachees(2));
  EXPECT_FALSE(ServicesExtractionRessources.OptionRessourcesRattachees(1));
  // An index that the test never sets, far above the two others, must also answer false.
  EXPECT_FALSE(ServicesExtractionRessources.OptionRessourcesRattachees(200));
  AffichageGrilleActif = AffichagePlanningHebdomadaireActif = false;
  EXPECT_FALSE(ServicesExtractionCours.PlanningOuGrilleAffiche());
  // The grid flag alone is enough for a true answer; the weekly planning flag stays false from the
  // line above.
  AffichageGrilleActif = true;
  EXPECT_TRUE(ServicesExtractionCours.PlanningOuGrilleAffiche());
  // The teachers' kept selection, put back afterwards.
  TypeTableIndices avant{};
  TableIndCopier(InfosListes[3].SelectionAffichee, avant);
  // One number is inserted so that the selection is certainly not empty; otherwise the count of 0
  // after the clearing would prove nothing.
  TableIndInsererTrie(4, InfosListes[3].SelectionAffichee);
  ServicesExtractionRessources.ViderSelectionsGardees();
  EXPECT_EQ(InfosListes[3].SelectionAffichee.NombreElements, 0u);
  // The list's table is released before the saved copy is written back into it, then the copy
  // itself is released.
  TableIndLiberer(InfosListes[3].SelectionAffichee);
  TableIndCopier(avant, InfosListes[3].SelectionAffichee);
  TableIndLiberer(avant);
  // The progress window of a command over three courses.
  ServicesExtractionCours.MontrerProgression(3);
  // The window exists only between the show and hide calls: not null here, null again after
  // CacherProgression.
  ASSERT_NE(ProgressionExtractionCours(), nullptr);
  ServicesExtractionCours.AvancerProgression();
  ServicesExtractionCours.CacherProgression();
  EXPECT_EQ(ProgressionExtractionCours(), nullptr);
  // Tests that the hook is filled, without calling it.
  EXPECT_TRUE(ServicesExtractionRessources.ActualiserListeExtraction);
  // Uninstalling must empty the hooks again, so that none still points to a main screen that is
  // gone. This is checked before the guard goes out of scope.
  DesinstallerEcranPrincipal();
  EXPECT_FALSE(ServicesExtractionCours.Question);
  EXPECT_FALSE(ServicesExtractionCours.MontrerProgression);
  EXPECT_FALSE(ServicesHotesAffichage.ExtraireRessourcesSelectionnees);
}

// Select all on a zoomed grid: the card made of the grid's courses and
// shown, the course list following; no block gives the card no course.
class SelectionSurGrille : public coursdetest::BaseDeCours {
 protected:
  // The order counts: the base fixture first, then the globals kept, then the installer, and only
  // then the recording hook, so that the installer cannot overwrite it. The course list's
  // selection is copied apart, as it is a table and not a kept hook.
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(ModeSelectionSurGrille);
    InstallerEcransCours();
    CreerDonneesFichesCours();
    // Records each opening instead of showing a card, as the pair course and flag, in the order of
    // the calls.
    ServicesHotesAffichage.OuvrirFicheCours = [this](Cardinal cours, Integer drapeau) {
      ouvertures_.push_back({cours, drapeau});
    };
    TableIndCopier(InfosListes[TypeListeCours].SelectionAffichee, gardee_);
  }
  // Undoes SetUp in reverse, with the selection put back while the installed screens and card data
  // still exist, and the base fixture closed last.
  void TearDown() override {
    TableIndLiberer(InfosListes[TypeListeCours].SelectionAffichee);
    TableIndCopier(gardee_, InfosListes[TypeListeCours].SelectionAffichee);
    TableIndLiberer(gardee_);
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    BaseDeCours::TearDown();
  }
  std::vector<std::pair<Cardinal, Integer>> ouvertures_;
  TypeTableIndices gardee_{};
};

TEST_F(SelectionSurGrille, TheCardHoldsTheGridsCoursesAndTheCourseListFollows) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  TypeListeCourante = TypeListeCours;
  ModeSelectionSurGrille = true;
  SelectionnerCoursDeLaGrille({a, b});
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, (std::vector<Cardinal>{a, b}));
  // Asserted rather than expected, since the next line reads the first element.
  ASSERT_EQ(ouvertures_.size(), 1u);
  // The card is opened on the first course of the grid with flag 1. For an empty grid the course
  // passed is 0 and the flag is still 1.
  EXPECT_EQ(ouvertures_[0], (std::pair<Cardinal, Integer>{a, 1}));
  EXPECT_EQ(NumerosDe(InfosListes[TypeListeCours].SelectionAffichee), (std::vector<Cardinal>{a, b}));
  // No block: the card opens with no course.
  SelectionnerCoursDeLaGrille({});
  EXPECT_TRUE(DonneesFicheCoursCourante()->Cours.empty());
  EXPECT_EQ(ouvertures_.back(), (std::pair<Cardinal, Integer>{0, 1}));
}

// The course list refreshed by select-on-grid: its selection never handed
// back to the card, its own selection kept only outside the select-on-grid
// mode, the keep flag given back afterwards.
class ListeCoursEnregistree : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  Byte TypeListe() const override { return TypeListeCours; }
  // Notes the keep flag as it stands during the refresh. The caller gives it back afterwards, so
  // reading it after the call would not show what the list saw.
  void Actualiser(bool suivreSelection) override { appels.push_back({suivreSelection, ConserverSelectionListe}); }
  std::vector<std::pair<bool, bool>> appels;
};

// Select all on the course list: the card holds every extracted course and
// is shown on the first one (it stayed on the course clicked before).
TEST_F(SelectionSurGrille, SelectAllOnTheCourseListShowsTheCardWithEveryCourse) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10)), cache = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b, cache}) {
    ASSERT_TRUE(LireCours(c));
    // The third course is the only one not extracted, while all three are visible and in the
    // period; its absence from the card can therefore come only from this field. Each course is
    // read, changed in the current record, then written back before the next read.
    TableCours()->Extrait = c != cache;
    TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  TypeListeCourante = 0;
  SelectionnerTousCoursDeLaListe(true);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, (std::vector<Cardinal>{a, b}));
  ASSERT_EQ(ouvertures_.size(), 1u);
  EXPECT_EQ(ouvertures_[0].first, a);
}

TEST_F(SelectionSurGrille, TheCourseListIsRefreshedWithoutFollowingItsSelectionBackToTheCard) {
  const Cardinal a = Cours(Semaines(1, 10));
  hooks_.Keep(ConserverSelectionListe);
  ListeCoursEnregistree liste;
  IAffichageListe* avant = InfosListes[TypeListeCours].Liste;
  // The global table now points to a local object, so the former pointer must be put back before
  // the test returns.
  InfosListes[TypeListeCours].Liste = &liste;
  TypeListeCourante = TypeListeCours;
  ConserverSelectionListe = false;
  ModeSelectionSurGrille = true;
  SelectionnerCoursDeLaGrille({a});
  ModeSelectionSurGrille = false;
  SelectionnerCoursDeLaGrille({a});
  InfosListes[TypeListeCours].Liste = avant;
  // First call, in select-on-grid mode: no following, keep flag false. Second call, mode off: no
  // following, keep flag true. The flag was false before both calls and must be false again after
  // them.
  EXPECT_EQ(liste.appels, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}}));
  EXPECT_FALSE(ConserverSelectionListe);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{a});
}

// Extract with the services display current, through the main window's
// installer and the menu's command: the selected course row's teacher
// limits the services shown (one request within those extracted).
class ExtraireServices : public coursdetest::BaseDeCours {
 protected:
  // The two user preferences are read before the test changes them; they belong to the user
  // parameters and not to the hooks, so TearDown writes them back through their own setters.
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    hooks_.Keep(AffichageServicesActif);
    hooks_.Keep(ServicesExtractionCours);
    hooks_.Keep(ServicesExtractionRessources);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesListesGrille);
    hooks_.Keep(TexteDeCleHook);
    const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
    nonPlaces_ = v.CompterCoursNonPlaces;
    extraits_ = v.ServicesCoursExtraitsSeulement;
    InstallerEcranPrincipal();
  }
  // The selected lines, the requests and the computed services are globals that outlive the
  // fixture, so they are emptied here, or the next test would start with them.
  void TearDown() override {
    DesinstallerEcranPrincipal();
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(nonPlaces_);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(extraits_);
    LignesServicesSelectionnees.clear();
    TableDemandesServices.clear();
    LibererServices();
    ListeServices = 0;
    BaseDeCours::TearDown();
  }
  bool nonPlaces_ = false, extraits_ = false;
};

TEST_F(ExtraireServices, TheSelectedRowsTeacherLimitsTheServicesShown) {
  const Cardinal martin = Ressource(GenreProfesseur, "Martin"), bernard = Ressource(GenreProfesseur, "Bernard");
  for (Cardinal r : {martin, bernard}) ASSERT_TRUE(CreerRelation(r, r));
  const Cardinal a = Cours(Semaines(1, 2)), b = Cours(Semaines(1, 2));
  ASSERT_TRUE(AjouterRessourceAuCours(a, martin, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(b, bernard, Semaines(1, 2)));
  // Both preferences are set explicitly, so that the stored values do not decide which courses are
  // counted.
  ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
  ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
  ListeServices = 1;
  TableDemandesServices.clear();
  PreparerSelectionServices();
  ASSERT_TRUE(CalculerServices());
  ParcourirLignesServices(
      [&](void*) {
        // Only the line of course a is selected. Its teacher is Martin, so Bernard and course b
        // must disappear from the result.
        if (LigneServiceCourante()->Cours == a) LignesServicesSelectionnees.push_back(NumeroLigneServiceCourante());
        return false;
      },
      nullptr);
  ASSERT_EQ(LignesServicesSelectionnees.size(), 1u);
  // Switched on just before the command, which picks its target from the current display: with the
  // services active, extracting acts on them and not on a list.
  AffichageServicesActif = true;
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusCours(commandes);
  commandes.at("CmdExtraireClick")(nullptr);
  // The extraction adds a request after the one already there and does not replace it, so the last
  // entry is the new one, limited to Martin.
  ASSERT_EQ(TableDemandesServices.size(), 2u);
  EXPECT_EQ(TableDemandesServices.back().Operation, 1);
  EXPECT_EQ(TableDemandesServices.back().Enseignants, std::vector<Cardinal>{martin});
  // The lines still reflect the earlier request until the services are computed again.
  ASSERT_TRUE(CalculerServices());
  std::set<Cardinal> cours;
  ParcourirLignesServices(
      [&](void*) {
        // Lines carrying no course have the number 0 and are left out; the set merges several
        // lines of one course.
        if (LigneServiceCourante()->Cours != 0) cours.insert(LigneServiceCourante()->Cours);
        return false;
      },
      nullptr);
  EXPECT_EQ(cours, std::set<Cardinal>{a});
}

// The special searches and the named extractions through the menu's
// commands: under the wait window, the course selection kept, the course
// list shown; select all gives the focus back to the current list.
class RecherchesSpeciales : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(ModeSelectionSurGrille);
    // The replacement notes the text and runs the routine at once, so the search has finished when
    // the command returns. Without the call to the routine, nothing would be searched.
    hooks_.Replace(CrochetFairePatienter, [this](const std::string& texte, const TRoutinePatience& routine) {
      attentes_.push_back(texte);
      routine();
    });
    InstallerEcransCours();
    CreerDonneesFichesCours();
    ServicesHotesAffichage.ActiverAffichage = [this](const std::string& onglet, const std::string& affichage, bool,
                                                     bool) { activations_.push_back(onglet + "." + affichage); };
    RemplirCommandesMenusCours(commandes_);
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    BaseDeCours::TearDown();
  }
  std::vector<std::string> attentes_, activations_;
  std::map<std::string, std::function<void(TMenuItem*)>> commandes_;
};

TEST_F(RecherchesSpeciales, RunUnderTheWaitWindowKeepingTheSelection) {
  const Cardinal avec = Cours(Semaines(1, 10)), sans = Cours(Semaines(1, 10));
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  ASSERT_TRUE(AjouterRessourceAuCours(avec, prof, Semaines(1, 10)));
  for (Cardinal c : {avec, sans}) {
    ASSERT_TRUE(LireCours(c));
    // Both courses start extracted, so the one with a teacher must lose its mark through the
    // search itself.
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  TEnsembleNumeros s;
  TableIndInsererTrie(sans, s);
  // The course that the search will find is selected beforehand; the same selection, read again at
  // the end, shows that the command kept it.
  SelectionnerCours(s, true);
  commandes_.at("CmdExtraireCoursSansRessourceClick")(nullptr);
  // The expected text goes through the same translation call, so the check does not depend on the
  // language.
  EXPECT_EQ(attentes_, std::vector<std::string>{TraduireCle("SupConstExtraction_en_cours_...7")});
  EXPECT_EQ(activations_, std::vector<std::string>{"COURS.LISTE"});
  EXPECT_TRUE(CopieCours(sans).Extrait);
  EXPECT_FALSE(CopieCours(avec).Extrait);
  TEnsembleNumeros apres;
  LireSelectionCours(apres);
  EXPECT_EQ(NumerosDe(apres), std::vector<Cardinal>{sans});
  // A named extraction chosen under the wait window too.
  TMenuItem item(nullptr);
  // The command receives its choice through the item's tag, so a real item is passed here, unlike
  // the null one above. Only the second wait is checked, not what was extracted.
  item.Tag = 5;
  commandes_.at("CmdChoisirFamilleClick")(&item);
  EXPECT_EQ(attentes_.size(), 2u);
}

TEST_F(RecherchesSpeciales, SelectAllGivesTheFocusBackToTheList) {
  // Hands out a real control, as the focus cannot be tested with the null list of the recording
  // class above.
  class ListeAvecControle : public IAffichageListe {
   public:
    explicit ListeAvecControle(TQSSkinListe* l) : l_(l) {}
    TQSSkinListe* Liste() const override { return l_; }
    Byte TypeListe() const override { return TypeListeCours; }
    TQSSkinListe* l_;
  };
  // The form owns both lists, so freeing it at the end frees them too.
  TForm* forme = NewForm<TForm>();
  forme->SetBounds(0, 0, 300, 200);
  auto* autre = new TQSSkinListe(forme);
  autre->SetParent(forme);
  autre->SetBounds(0, 100, 100, 80);
  auto* controle = new TQSSkinListe(forme);
  controle->SetParent(forme);
  controle->SetBounds(0, 0, 100, 80);
  forme->Show();
  // The focus is first put on the other list, once the form is shown; finding it on the right one
  // later then proves that the command moved it.
  autre->SetFocus();
  ASSERT_FALSE(controle->Focused());
  ListeAvecControle liste(controle);
  IAffichageListe* avant = InfosListes[TypeListeCours].Liste;
  InfosListes[TypeListeCours].Liste = &liste;
  TypeListeCourante = TypeListeCours;
  commandes_.at("CmdSelectionnerToutAvecPereClick")(nullptr);
  EXPECT_TRUE(controle->Focused());
  // Put back before the form is freed and the local list ends, so that the global table never
  // keeps a dangling pointer.
  InfosListes[TypeListeCours].Liste = avant;
  forme->Free();
}

}  // namespace commandes_menus_cours_test
