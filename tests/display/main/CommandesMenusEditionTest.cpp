// The Edit menu's commands on the current list: the check of the mode and
// of the right of the list's kind, by a table; the handlers filled are the
// menu tree's, and refuse to act in consultation mode.
#include "display/main/CommandesMenusEdition.h"

#include <gtest/gtest.h>

#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRessource.h"
#include "display/main/CommandesMenusCours.h"
#include "platform/qt/Menus.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSelec.h"
#include "data/courses/SupMatiere.h"
#include "platform/qt/Forms.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclListe.h"
#include "data/resources/CommandesVisibilite.h"
#include "framework/Traduction.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/main/ArbreMenus.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace commandes_menus_edition_test {

// Grants the rights to edit the seven kinds and leaves Consultation at the default of
// TDroitsEdition, which the EXPECT_TRUE checks need to be false. Tests take one field away from
// this full set, so a refusal can be put down to that field.
TDroitsEdition Tous() {
  TDroitsEdition d;
  d.Matiere = d.Prof = d.Diplome = d.TD = d.Eleve = d.Salle = d.Cursus = true;
  return d;
}

TEST(CommandesMenusEdition, EachListNeedsModificationModeAndTheRightOfItsKind) {
  // The pointer to member lets each row name the right that the loop clears. Modules and curricula
  // both point to Cursus, and the groups row has a null pointer, since there is no right to take
  // away.
  const struct {
    const char* Nom;
    Integer Type;
    bool TDroitsEdition::*Droit;  // the right taken away; nullptr: none needed
  } cas[] = {
      {"subjects", TypeListeMatieres, &TDroitsEdition::Matiere},
      {"teachers", TypeListeProfesseurs, &TDroitsEdition::Prof},
      {"students", TypeListeEleves, &TDroitsEdition::Eleve},
      {"rooms", TypeListeSalles, &TDroitsEdition::Salle},
      {"modules", TypeListeModules, &TDroitsEdition::Cursus},
      {"curricula", TypeListeCursus, &TDroitsEdition::Cursus},
      {"groups", TypeListeGroupes, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDroitsEdition d = Tous();
    EXPECT_TRUE(EditionListePermise(c.Type, d));
    if (c.Droit) {
      // For the subjects row this clears d.Matiere and leaves the six other rights true, so the
      // refusal shows that the check reads the right of that kind and not just one of the rights.
      d.*c.Droit = false;
      EXPECT_FALSE(EditionListePermise(c.Type, d));
    }
    // Starts again from the full set; otherwise the refusal below could come from the right just
    // cleared instead of from the mode.
    d = Tous();
    d.Consultation = true;
    EXPECT_FALSE(EditionListePermise(c.Type, d));
  }
  // Classes: the right on classes or on their parts.
  TDroitsEdition d = Tous();
  // Classes stay out of the table because either of two rights is enough: with Diplome false and
  // TD true the list is still editable, and only the loss of both refuses it.
  d.Diplome = false;
  EXPECT_TRUE(EditionListePermise(TypeListeClasses, d));
  d.TD = false;
  EXPECT_FALSE(EditionListePermise(TypeListeClasses, d));
  // No list, the course list: not these commands'.
  EXPECT_FALSE(EditionListePermise(TypeListeAucune, Tous()));
  // The rights are complete and the mode allows changes, so this refusal depends on the list type
  // alone.
  EXPECT_FALSE(EditionListePermise(TypeListeCours, Tous()));
}

TEST(CommandesMenusEdition, HandlersAreTheMenuTreesAndDoNothingInConsultation) {
  std::set<std::string> gestionnaires;
  for (const TElementMenu& e : ElementsMenus()) gestionnaires.insert(e.Gestionnaire);
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusEdition(commandes);
  for (const auto& [nom, commande] : commandes) {
    SCOPED_TRACE(nom);
    // The check goes one way: a command filled under a name the menu tree lacks fails here, but a
    // handler of the tree that has no command in this map goes unnoticed.
    EXPECT_TRUE(gestionnaires.count(nom));
  }
  // The service and the two globals belong to the whole test program, so they are handed to the
  // guard before being overwritten.
  testsupport::HookGuard garde;
  Integer appels = 0;
  garde.Replace(ServicesEditionListes.ChoisirFamilleSelection, [&] { ++appels; });
  garde.Keep(ModeTravail);
  garde.Keep(TypeListeCourante);
  TypeListeCourante = TypeListeGroupes;  // no right needed
  ModeTravail = ModeConsultation;
  // The handler is called without a sender, so it has to accept a null item. A name missing from
  // the map makes at() throw and fails the test.
  commandes.at("CmdAffecterFamilleClick")(nullptr);
  EXPECT_EQ(appels, 0);
  // Only the mode differs from the first call, so the count going from 0 to 1 ties the earlier
  // silence to consultation mode.
  ModeTravail = 1;
  commandes.at("CmdAffecterFamilleClick")(nullptr);
  EXPECT_EQ(appels, 1);
}

// The course items over a base: the automatic grouping's courses, the
// parents' subject; each refused in consultation.
class EditionCours : public coursdetest::BaseDeCours {
 protected:
  // The base is set up first, then the service tables and the mode are kept, and only then are the
  // screens installed and the card data created. A test may therefore overwrite a kept table
  // without putting it back itself.
  void SetUp() override {
    BaseDeCours::SetUp();
    // Texts come back as their keys, so the expected strings in the tests do not depend on a
    // language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesDomaine);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ModeTravail);
    hooks_.Replace(TrierListeCoursHook, [](Byte) {});
    // Stands in for the message box: the text is recorded and reponse_ is returned at once. As
    // this is captured, a test can change reponse_ between two calls of the same command.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      questions_.push_back(texte);
      return reponse_;
    });
    ModeTravail = ModeModification;
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the card data first, then the screens, then the base.
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    BaseDeCours::TearDown();
  }
  // Shown by the course list: visible, in the period, extracted (or not).
  static void Montrer(Cardinal c, bool extrait = true) {
    // LireCours must come first: the flags are written to the record it makes current, and
    // ModifierCoursCourant then stores them. A failed ASSERT leaves only this helper; the calling
    // test goes on.
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = extrait ? 1 : 0;
    TableCours()->Visible = 1;
    TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  static TEnsembleNumeros Ensemble(std::initializer_list<Cardinal> cours) {
    TEnsembleNumeros e;
    for (Cardinal c : cours) TableIndInsererTrie(c, e);
    return e;
  }
  std::vector<std::string> questions_;
  Integer reponse_ = RM_Oui;
};

TEST_F(EditionCours, TheAutomaticGroupingTakesTheExtractedCoursesWithoutChildren) {
  const TFamille f = Famille();
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) Montrer(c);
  const Cardinal simple = Cours(Semaines(1, 10));
  Montrer(simple);
  // Made exactly like the previous course and shown with Extrait at 0, so its absence from the
  // result can only come from the extraction flag.
  const Cardinal autre = Cours(Semaines(1, 10));
  Montrer(autre, false);
  std::vector<Cardinal> pris = CoursExtraitsAGrouper();
  // The order of the result is not under test. Sorting means the expected list must be ascending,
  // with the number of f.Pere below that of simple.
  std::sort(pris.begin(), pris.end());
  EXPECT_EQ(pris, (std::vector<Cardinal>{f.Pere, simple}));
  // Answered yes: the card opened again unless the list is sorted on the
  // groupings.
  Integer cartes = 0;
  hooks_.Replace(ServicesHotesAffichage.OuvrirFicheCours, [&cartes](Cardinal, Integer) { ++cartes; });
  // The sort criteria are not among the values kept by hooks_, so they are put back by hand
  // further down. The checks in between are EXPECT, which do not leave the test early; an ASSERT
  // there could skip the restoring.
  const Byte avant0 = CritereEcranCours(0), avant1 = CritereEcranCours(1);
  FixerCritereEcranCours(0, colonne_cours::Matiere);
  FixerCritereEcranCours(1, colonne_cours::Matiere);
  EXPECT_TRUE(GrouperCoursExtraitsAuto());
  EXPECT_EQ(cartes, 1);
  // Criterion 0 is still the subject: the grouping as second criterion is enough to keep the card
  // closed. The command still returns true, and cartes stays at 1.
  FixerCritereEcranCours(1, colonne_cours::Regroupement);
  EXPECT_TRUE(GrouperCoursExtraitsAuto());
  EXPECT_EQ(cartes, 1);
  FixerCritereEcranCours(0, avant0);
  FixerCritereEcranCours(1, avant1);
  // Drops the questions of the two accepted runs, so that the next comparison sees only the one
  // answered no.
  questions_.clear();
  // Answered no, or in consultation: nothing runs.
  reponse_ = RM_Non;
  EXPECT_FALSE(GrouperCoursExtraitsAuto());
  EXPECT_EQ(questions_, std::vector<std::string>{"EcrCoursConfirmerChangerRegroupementAuto"});
  ModeTravail = ModeConsultation;
  reponse_ = RM_Oui;
  // The answer is back to yes, so false comes from the mode; the count still at 1 shows that the
  // question was not even asked.
  EXPECT_FALSE(GrouperCoursExtraitsAuto());
  EXPECT_EQ(questions_.size(), 1u);
}

// Making the card's selected resources present, through the menu's command
// filled by RemplirCommandesMenusEdition and the main window's installer
// (the card shown again): only the rows selected on the card window change,
// over the course's weeks.
TEST_F(EditionCours, TheResourcesSelectedOnTheCardBecomePresentInItsCourses) {
  InstallerCommandesMenusCours();
  std::vector<std::string> attentes;
  // The replacement has to call routine itself, since the work of the command is inside it;
  // recording the text alone would leave the course unchanged.
  hooks_.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  });
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT"), martin = Ressource(GenreProfesseur, "MARTIN");
  // Both teachers start on weeks 3 to 5 of a course of weeks 1 to 10, which leaves room on either
  // side. MARTIN is never selected and serves as the control.
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(3, 5)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, martin, Semaines(3, 5)));
  SelectionnerCours(Ensemble({c}), true);
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* carte = FicheCoursFenetre();
  ASSERT_NE(carte, nullptr);
  TOWKCustomList* profs = carte->ListeDeRubrique(RF_Professeurs);
  for (Integer ligne = 1; ligne <= 2; ++ligne) {
    // The order of the two teachers on the card is not assumed: each row is traced to its entry
    // and compared by resource number. The + 1 turns the data line into the rank that
    // NiemeEntreeDeRubrique takes.
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(profs->LigneDonnee(ligne) + 1, RF_Professeurs,
                                                      *DonneesFicheCoursCourante());
    ASSERT_NE(e, nullptr);
    if (e->Ressource == dupont) profs->SelectionnerLigne(ligne);
  }
  // The handler is called by hand so that the card takes up the rows selected by code; the next
  // line makes sure it did before the command is tried.
  carte->SelectionChangee(profs);
  ASSERT_EQ(carte->RessourcesSelectionnees(), std::vector<Cardinal>{dupont});

  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusEdition(commandes);
  const auto commande = commandes.at("CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick");
  // In consultation: no question, nothing changed; answered no: nothing.
  ModeTravail = ModeConsultation;
  commande(nullptr);
  EXPECT_TRUE(questions_.empty());
  ModeTravail = ModeModification;
  reponse_ = RM_Non;
  commande(nullptr);
  EXPECT_EQ(questions_, std::vector<std::string>{"EcrMenusEtesVousSurRendrePresenteRessource"});
  EXPECT_FALSE(RessourceLieeAuCours(dupont, c, Semaines(8, 10), false));
  EXPECT_TRUE(attentes.empty());

  reponse_ = RM_Oui;
  commande(nullptr);
  EXPECT_EQ(attentes, std::vector<std::string>{"SupConstTraitement_en_cours_...7"});
  // Weeks 1 to 2 and 8 to 10 lie on both sides of the starting weeks 3 to 5, so the two checks
  // together show an extension in both directions.
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 2), false));
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(8, 10), false));
  EXPECT_FALSE(RessourceLieeAuCours(martin, c, Semaines(8, 10), false));
  EXPECT_FALSE(RessourceLieeAuCours(martin, c, Semaines(1, 2), false));
  // The card shown again keeps the row selected.
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(carte->RessourcesSelectionnees(), std::vector<Cardinal>{dupont});
  LibererFicheCours();
  DesinstallerCommandesMenusCours();
}

// The subjects' daily maximum through the menu's command with the subjects
// list current: the row chosen in the selection dialog (row r: r - 1
// places) given to the selected subjects.
TEST_F(EditionCours, TheSubjectsMaximumGoesToTheSelectedSubjects) {
  hooks_.Keep(TypeListeCourante);
  TypeListeCourante = TypeListeMatieres;
  // The displayed selection is a global table: it is copied aside, emptied for the test, and put
  // back at the end.
  TypeTableIndices avant{};
  TableIndCopier(InfosListes[TypeListeMatieres].SelectionAffichee, avant);
  TableIndVider(InfosListes[TypeListeMatieres].SelectionAffichee);
  // Only subject 2 is selected; subject 3 is read at the end to show that an unselected one keeps
  // 0.
  TableIndInsererTrie(2, InfosListes[TypeListeMatieres].SelectionAffichee);
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusEdition(commandes);
  bool vu = false;
  // Queued before the command because the dialog holds the call until it closes; the closure runs
  // meanwhile, chooses a row and validates. vu tells whether the dialog was really found.
  Application->QueueCall([&vu] {
    TFicheSelection* f = FicheSelectionExistante();
    if (!f || !f->Visible()) return;
    vu = true;
    // Row 3 stands for 3 - 1 = 2 places, the MaxHeuresJour expected for subject 2.
    f->ListeSelection->SelectionnerLigne(3);
    f->ListeSelectionSurSelection(f);
    f->BoutonValiderClick(f);
    // If validating left the dialog open, cancelling ends it, so the test fails on its checks
    // instead of waiting for ever.
    if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
  });
  TMenuItem item(nullptr);
  item.Tag = 1;
  commandes.at("CmdAffecterMaxHeuresClick")(&item);
  EXPECT_TRUE(vu);
  ASSERT_TRUE(LireMatiere(2));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 2);
  ASSERT_TRUE(LireMatiere(3));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 0);
  // The test's own table is released before the saved one is copied into its place, and the saved
  // copy is released last.
  TableIndLiberer(InfosListes[TypeListeMatieres].SelectionAffichee);
  TableIndCopier(avant, InfosListes[TypeListeMatieres].SelectionAffichee);
  TableIndLiberer(avant);
}

}  // namespace commandes_menus_edition_test
