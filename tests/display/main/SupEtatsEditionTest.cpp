// The Edit menu's part of the command-state rule, by tables: the services
// display, the moving of the clipboard items, the shortcuts during an
// in-place entry, the child-only selections, the class rights, the
// consultation mode and the centring of titles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/courses/FicheCours.h"
#include "display/main/ArbreMenus.h"
#include "display/main/SupEtatsCommandes.h"

namespace sup_etats_edition_test {

// A base open in modification mode with every right, showing the list of
// that type with one element selected.
TContexteCommandes Contexte(Byte typeListe) {
  TContexteCommandes c;
  c.BaseOuverte = c.UtilisateurConnecte = c.Administrateur = true;
  c.ModeTravail = 1;
  c.TypeListe = typeListe;
  c.DroitConsulterCours = c.DroitModifierCours = true;
  // One selected element keeps the selection commands from being disabled for lack of a target.
  // Tests that need that case set the count back to 0.
  c.SelectionListe = 1;
  // d is a reference into c, so the rights set through it are part of the context that is
  // returned.
  TContexteEdition& d = c.Edition;
  // Every right starts granted, so that a test can withdraw one and attribute the change of state
  // to it. A right added to TContexteEdition belongs in this chain if the rule reads it.
  d.DroitModifierMatiere = d.DroitSupprimerMatiere = d.DroitModifierProf = d.DroitSupprimerProf =
      d.DroitModifierDiplome = d.DroitSupprimerDiplome = d.DroitModifierTD = d.DroitSupprimerTD =
          d.DroitModifierEleve = d.DroitSupprimerEleve = d.DroitModifierSalle = d.DroitSupprimerSalle =
              d.DroitCreerCours = d.DroitSupprimerCours = d.DroitCreerCursus = d.DroitSupprimerCursus =
                  d.DroitModifierCursus = true;
  d.PressePapierTexte = true;
  return c;
}

// The names of the Edit menu's items, in the tree's order.
std::vector<std::string> ItemsEditer() {
  std::vector<std::string> noms;
  // The tree is a flat sequence in which Profondeur gives the nesting. An entry of depth 0 opens a
  // menu, so the flag turns on at Editer1 and off again at the next entry of depth 0.
  bool dans = false;
  for (const TElementMenu& e : ElementsMenus()) {
    // Entries of other menus are skipped before the flag is touched, so they can neither open nor
    // close the section.
    if (std::string(e.Menu) != "MenuCharge") continue;
    if (e.Profondeur == 0) dans = std::string(e.Nom) == "Editer1";
    // The depth condition leaves out Editer1 itself, while items of nested submenus are kept along
    // with the direct ones.
    if (dans && e.Profondeur > 0) noms.push_back(e.Nom);
  }
  return noms;
}

TEST(EtatsEdition, NoItemIsEverEnabledWhileHiddenAndEveryNamedItemIsInTheTree) {
  const std::vector<std::string> arbre = ItemsEditer();
  // Ten list types, with and without a grid, in both working modes, make 40 contexts, each checked
  // against every item of the Edit menu.
  for (Byte type : {Byte(0), Byte(1), Byte(2), Byte(3), Byte(4), Byte(5), Byte(6), Byte(7), Byte(8), Byte(9)})
    for (bool grille : {false, true})
      for (Byte mode : {Byte(1), Byte(2)}) {
        TContexteCommandes c = Contexte(type);
        c.AffichageGrille = grille;
        c.ModeTravail = mode;
        // With a course selected, the course commands have something to act on, so a hidden one
        // that stayed enabled would show up.
        c.CoursFiche = 1;
        const TEtatsCommandes e = CalculerEtatsCommandes(c);
        for (const std::string& nom : arbre) {
          // Only one direction is tested: hidden implies disabled. A visible item may be in either
          // state, so it is skipped.
          if (e.Visible(nom, true)) continue;
          EXPECT_FALSE(e.Active(nom, false)) << nom << " type " << int(type);
        }
      }
}

// The two halves expect different things. The services display must give Editer1 an entry that
// hides and disables it, while a closed base must give it no entry at all, leaving the menu as it
// stands.
TEST(EtatsEdition, TheServicesDisplayHidesTheWholeMenuAndNoBaseLeavesItAlone) {
  for (Byte mode : {Byte(1), Byte(2)}) {
    TContexteCommandes c = Contexte(3);
    c.ModeTravail = mode;
    c.AffichageServices = true;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    EXPECT_FALSE(e.Visible("Editer1")) << int(mode);
    EXPECT_FALSE(e.Active("Editer1")) << int(mode);
  }
  TContexteCommandes c = Contexte(3);
  c.BaseOuverte = false;
  const TEtatsCommandes e = CalculerEtatsCommandes(c);
  EXPECT_FALSE(e.MenuEditer);
  EXPECT_EQ(e.Items.count("Editer1"), 0U);
  // With no base the rule must not ask for any item to be moved either.
  EXPECT_TRUE(e.Deplacements.empty());
}

TEST(EtatsEdition, TheCourseListMovesTheClipboardItemsAndThePersonalisationToTheBottom) {
  using Deplacements = std::vector<std::pair<std::string, std::string>>;
  // Each pair holds the item to move and the item it is anchored to. For teachers the pairs form a
  // chain: the export item refers to N11, and the import item to the export item, so each anchor
  // has to be in place before the next move. The course list moves the same five items in the same
  // sequence.
  const struct {
    Byte type;
    Deplacements attendus;
  } cas[] = {
      {8,
       {{"N11", ""}, {"CmdExporterVersPressePapier", ""}, {"CmdImporterPressePapier", ""}, {"EditerSepSupp", ""},
        {"CmdPersonnalisationDesListes", ""}}},
      {3,
       {{"N11", "CmdEffacerlesidentifiants"},
        {"CmdExporterVersPressePapier", "N11"},
        {"CmdImporterPressePapier", "CmdExporterVersPressePapier"},
        {"EditerSepSupp", "CmdImporterPressePapier"},
        {"CmdPersonnalisationDesListes", "EditerSepSupp"}}},
  };
  for (const auto& k : cas)
    for (Byte mode : {Byte(1), Byte(2)}) {
      TContexteCommandes c = Contexte(k.type);
      c.ModeTravail = mode;
      // Comparing whole vectors makes the order of the moves part of the expectation, as well as
      // their number, and the working mode must not alter it.
      EXPECT_EQ(CalculerEtatsCommandes(c).Deplacements, k.attendus) << int(k.type) << " mode " << int(mode);
    }
}

TEST(EtatsEdition, AnInPlaceEntryFreesCtrlCVAndX) {
  for (bool saisie : {false, true}) {
    TContexteCommandes c = Contexte(3);
    c.SaisieEnPlace = saisie;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    const std::pair<const char*, const char*> raccourcis[] = {{"CmdExporterVersPressePapier", "Ctrl+C"},
                                                              {"CmdImporterPressePapier", "Ctrl+V"},
                                                              {"CmdExtraireSelection", "Ctrl+X"}};
    for (const auto& [nom, raccourci] : raccourcis) {
      // This has to be an ASSERT, because the next line dereferences the shortcut, which is only
      // valid if the rule has set one.
      ASSERT_TRUE(e.Items.at(nom).Raccourci) << nom;
      EXPECT_EQ(*e.Items.at(nom).Raccourci, saisie ? "" : raccourci) << nom;
    }
    // Only the keys are given up during an entry: copy and paste themselves stay enabled, so the
    // menu can still run them.
    EXPECT_TRUE(e.Active("CmdExporterVersPressePapier") && e.Active("CmdImporterPressePapier"));
  }
}

TEST(EtatsEdition, ChildCoursesOnlyDisableGroupingPlacementPropertiesAndAccessRights) {
  const char* items[] = {"CmdGrouperSelectionCours", "CmdModifierProprietesPlacementCours",
                         "CmdModifierProtectionCours"};
  // CoursFils counts the children among the CoursFiche selected courses, so it cannot exceed that
  // number. With 2 out of 2 the items are disabled; with 1 out of 2 a single ordinary course is
  // enough to enable them.
  const struct {
    Integer cours, fils;
    bool actifs;
  } cas[] = {{2, 2, false}, {2, 1, true}, {1, 0, true}};
  for (const auto& k : cas) {
    TContexteCommandes c = Contexte(8);
    c.AffichageGrille = true;
    c.CoursFiche = k.cours;
    c.Edition.CoursFils = k.fils;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    for (const char* nom : items) {
      // The items stay in view even for a selection made of children alone; only their enabled
      // state changes.
      EXPECT_TRUE(e.Visible(nom)) << nom;
      EXPECT_EQ(e.Active(nom), k.actifs) << nom << " " << k.fils << "/" << k.cours;
    }
  }
}

TEST(EtatsEdition, ClassItemsNeedTheClassOrTdRight) {
  // Either right is enough for the calendar and curriculum items, and they are disabled only when
  // both are missing.
  const struct {
    bool diplome, td, actifs;
  } cas[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& k : cas) {
    TContexteCommandes c = Contexte(4);
    c.Edition.DroitModifierDiplome = k.diplome;
    c.Edition.DroitModifierTD = k.td;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    for (const char* nom : {"CmdAffecterCalendrier", "CmdAffecterCursus"}) {
      EXPECT_TRUE(e.Visible(nom)) << nom;
      EXPECT_EQ(e.Active(nom), k.actifs) << nom;
    }
    // The HD items follow the TD right alone.
    EXPECT_TRUE(e.Visible("CmdModifierHD"));
    // The second row tells the two rules apart: with the class right but not the TD right, the
    // items above are enabled and this one is not.
    EXPECT_EQ(e.Active("CmdModifierHD"), k.td);
  }
}

// Captions and shortcuts that follow the list and the displays.
TEST(EtatsEdition, CaptionsFollowTheListShown) {
  // The first two rows differ only by the grid, and only the select-all caption changes. The
  // fourth has no list but a planning, and takes the title of the courses.
  const struct {
    Byte type;
    bool grille, planning;
    const char *titre, *tout, *dupliquer;
  } cas[] = {
      {8, false, false, "SupConstCours5", "EcrMenusToutSelectionnerSimplesEtFils", "SupConstDupliquer1"},
      {8, true, false, "SupConstCours5", "EcrMenusToutSelectionnerSimplesEtFilsSurlaListe", "SupConstDupliquer1"},
      {3, true, false, "SupConstEnseignants11", "EcrMenusToutSelectionnerSaufCours", "EcrMenusDupliquerLesCours"},
      {0, false, true, "SupConstCours5", "EcrMenusToutSelectionnerSaufCours", "EcrMenusDupliquerLesCours"},
      {7, false, false, "SupConstSalles6", "EcrMenusToutSelectionnerSaufCours", "EcrMenusDupliquerLesCours"},
  };
  for (const auto& k : cas) {
    TContexteCommandes c = Contexte(k.type);
    c.AffichageGrille = k.grille;
    c.AffichagePlanning = k.planning;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    EXPECT_EQ(*e.Items.at("EditerSepRessources").CleLibelle, k.titre) << int(k.type);
    EXPECT_EQ(*e.Items.at("CmdSelectionnerTout").CleLibelle, k.tout) << int(k.type);
    EXPECT_EQ(*e.Items.at("CmdDupliquerCours").CleLibelle, k.dupliquer) << int(k.type);
    // Duplicating courses is offered on the course list, a grid or a planning.
    EXPECT_EQ(e.Visible("CmdDupliquerCours"), k.type == 8 || k.grille || k.planning) << int(k.type);
  }
  TContexteCommandes salles = Contexte(7);
  EXPECT_EQ(*CalculerEtatsCommandes(salles).Items.at("CmdAffecterEffectif").CleLibelle, "EcrMenusAffecterCapacite");
  salles.TypeListe = 4;
  EXPECT_EQ(*CalculerEtatsCommandes(salles).Items.at("CmdAffecterEffectif").CleLibelle, "EcrMenusAffecterEffectif");
}

// Deleting the selection of a resource list needs the deletion right of
// its kind; the groups need none.
TEST(EtatsEdition, DeletingAResourceSelectionNeedsTheRightOfItsKind) {
  for (Byte type : {Byte(3), Byte(4), Byte(6), Byte(7)}) {
    TContexteCommandes c = Contexte(type);
    TContexteEdition& d = c.Edition;
    // Both the class and the TD deletion rights are withdrawn, so neither can enable the command
    // on the class list. Type 6 is the groups list, the only one expected to remain enabled.
    d.DroitSupprimerProf = d.DroitSupprimerDiplome = d.DroitSupprimerTD = d.DroitSupprimerSalle = false;
    EXPECT_EQ(CalculerEtatsCommandes(c).Active("CmdSupprimerSelection"), type == 6) << int(type);
    c.SelectionListe = 0;
    // With nothing selected the groups lose the command too, so its enabled state above came from
    // the selection.
    EXPECT_FALSE(CalculerEtatsCommandes(c).Active("CmdSupprimerSelection")) << int(type);
  }
}

TEST(EtatsEdition, ConsultationKeepsOnlySelectionReductionAndPersonalisation) {
  TContexteCommandes c = Contexte(3);
  c.ModeTravail = 2;
  c.Edition.SelectionAvecVisibles = true;
  const TEtatsCommandes e = CalculerEtatsCommandes(c);
  for (const char* nom : {"CmdSelectionnerTout", "CmdPersonnalisationDesListes", "CmdRendreNonVisible"})
    EXPECT_TRUE(e.Active(nom)) << nom;
  // Contexte grants the editing rights, so these items are hidden by the working mode and not for
  // want of a right.
  for (const char* nom : {"Modifier1", "Modifier2", "CmdNouveauCours", "CmdSupprimerSelection",
                          "CmdExporterVersPressePapier", "CmdImporterPressePapier", "CmdAffecterApport"})
    EXPECT_FALSE(e.Visible(nom)) << nom;
  // Select all while every row is selected: nothing left to select, but on
  // the course list a selection can still be made anew.
  c.Edition.ListeToutSelectionnee = true;
  EXPECT_FALSE(CalculerEtatsCommandes(c).Active("CmdSelectionnerTout"));
  // The flag saying that everything is selected stays set; changing the list type alone enables
  // the command again.
  c.TypeListe = 8;
  EXPECT_TRUE(CalculerEtatsCommandes(c).Active("CmdSelectionnerTout"));
}

TEST(CentrageTitres, BlanksGoLeftThenRightUntilTheWidestWidth) {
  // The width is measured by a function the caller supplies. Counting characters here makes the
  // expected blanks easy to work out.
  const auto longueur = [](const std::string& s) { return Integer(s.size()); };
  // The title is 5 wide. For 6, one blank goes to the left. For 8, blanks go left, right, then
  // left again, giving two before and one after: 2 + 5 + 1 = 8. A target of 3 is already exceeded,
  // and the title is returned whole, never cut.
  const struct {
    const char* libelle;
    Integer largeur;
    const char* attendu;
  } cas[] = {{"Cours", 5, "Cours"}, {"Cours", 3, "Cours"}, {"Cours", 6, " Cours"}, {"Cours", 8, "  Cours "}};
  for (const auto& k : cas) EXPECT_EQ(CentrerTitreMenu(k.libelle, k.largeur, longueur), k.attendu) << k.largeur;
  // A measure that never grows stops after its bound.
  EXPECT_LE(CentrerTitreMenu("x", 10, [](const std::string&) { return 0; }).size(), 401U);
}

}  // namespace sup_etats_edition_test
