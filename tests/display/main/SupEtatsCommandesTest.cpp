// The command-state rule without widgets: contexts in, the items' states
// out, by tables.
#include "display/main/SupEtatsCommandes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/courses/FicheCours.h"
#include "display/main/ArbreMenus.h"

namespace sup_etats_commandes_test {

// A base open in modification mode by an administrator with every right,
// showing the teachers list with nothing selected.
TContexteCommandes BaseOuverte() {
  // Fields not set here keep the defaults of TContexteCommandes, and the tests build on that: each
  // takes this full context and changes only what its case is about. A right added to the rule has
  // to be granted here too, or the tests that expect an enabled command will fail.
  TContexteCommandes c;
  c.BaseOuverte = c.UtilisateurConnecte = c.Administrateur = c.BaseMemorisee = true;
  // Mode 1 is modification and mode 2 consultation, throughout these tests.
  c.ModeTravail = 1;
  // Type 3 is the teachers list; the tests below also use 4 for classes, 7 for rooms and 8 for
  // courses.
  c.TypeListe = 3;
  c.DroitUsageExclusif = c.DroitConsulterCours = c.DroitModifierCours = c.DroitPlacementAutomatique =
      c.DroitEnvoiMails = true;
  c.CoursDansTable = true;
  return c;
}

// The selection counts stay above zero while the base is closed, so a rule that read them without
// first looking at BaseOuverte would enable the extract commands and fail here.
TEST(EtatsCommandes, WithNoBaseEveryContextFlagIsFalseAndTheSelectionCommandsAreDisabled) {
  TContexteCommandes c = BaseOuverte();
  c.BaseOuverte = false;
  // What the lists kept from the last base changes nothing.
  c.SelectionListe = c.SelectionMatieres = c.SelectionEtudiants = 3;
  c.CoursFiche = 2;
  c.BaseModifiee = true;
  const TEtatsCommandes e = CalculerEtatsCommandes(c);
  EXPECT_FALSE(e.ListeCoursCourante || e.ListeRessourceCourante || e.ListeEtudiantsCourante ||
               e.AdministrationPossible);
  // Cell 8 is not in this loop because it does not follow the same rule: with a base open it is
  // true even when nothing is selected, as its own test shows.
  for (Integer cellule : {2, 3, 4, 5, 6, 7, 9}) EXPECT_FALSE(e.SelectionsNonVides[std::size_t(cellule)]) << cellule;
  for (const char* nom : {"CmdEnregistrer", "SaveBtn", "PrintBtn", "CmdExtraireSelection", "CmdEnleverSelection",
                          "CmdAjouterSelection", "CmdExtraireCoursDeSelection", "CmdAjouterCoursDeSelection",
                          "CmdEnleverCoursDeSelection", "CmdExtraireRessourcesDeSelection"})
    EXPECT_FALSE(e.Active(nom)) << nom;
  // The same selection with the base open offers them.
  c.BaseOuverte = true;
  // This is the control for the checks above. The same counts give enabled commands once the base
  // is open, so the earlier false values come from the closed base and not from names the rule
  // ignores.
  const TEtatsCommandes ouverte = CalculerEtatsCommandes(c);
  for (const char* nom : {"CmdEnregistrer", "SaveBtn", "CmdExtraireSelection", "CmdExtraireCoursDeSelection"})
    EXPECT_TRUE(ouverte.Active(nom)) << nom;
}

TEST(EtatsCommandes, ConsultationHidesTheStatePlacementAndWebMenusWhateverTheRights) {
  TContexteCommandes c = BaseOuverte();
  c.ModeTravail = 2;
  // A course list with a course selected and every right granted leaves the working mode as the
  // only reason for these menus to be hidden. The end of the test confirms it by changing
  // ModeTravail alone.
  c.TypeListe = 8;
  c.CoursFiche = 1;
  const TEtatsCommandes e = CalculerEtatsCommandes(c);
  for (const char* nom : {"MenuEtat", "MenuPlacement", "MenuWeb"}) {
    EXPECT_FALSE(e.Visible(nom)) << nom;
    EXPECT_FALSE(e.Active(nom)) << nom;
  }
  for (const char* nom : {"CmdEnregistrer", "CmdExporterASCII", "CmdImprimerSp"}) EXPECT_FALSE(e.Visible(nom)) << nom;
  // Archiving behaves differently from the items above: it stays in view but disabled. Visible and
  // Active are therefore separate answers, and both need checking.
  EXPECT_TRUE(e.Visible("CmdArchiverCompacterBase"));
  EXPECT_FALSE(e.Active("CmdArchiverCompacterBase"));
  EXPECT_FALSE(e.AdministrationPossible);
  EXPECT_FALSE(e.Visible("CmdChoisirCrsDepositionner"));
  c.ModeTravail = 1;
  const TEtatsCommandes m = CalculerEtatsCommandes(c);
  for (const char* nom : {"MenuEtat", "MenuPlacement", "MenuWeb"}) EXPECT_TRUE(m.Visible(nom)) << nom;
  EXPECT_TRUE(m.AdministrationPossible);
}

TEST(EtatsCommandes, WithNoRememberedBaseTheReopenItemsAreHiddenAndTheButtonDisabled) {
  for (const Byte mode : {Byte(1), Byte(2)}) {
    TContexteCommandes c = BaseOuverte();
    c.ModeTravail = mode;
    c.BaseMemorisee = false;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    EXPECT_FALSE(e.Visible("RechargerBase")) << int(mode);
    EXPECT_FALSE(e.Visible("RechargerBaseDebut")) << int(mode);
    EXPECT_FALSE(e.Active("ReouvreBtn")) << int(mode);
    c.BaseMemorisee = true;
    // Only BaseMemorisee changes between the two results, so the button's state hangs on it in
    // both working modes.
    EXPECT_TRUE(CalculerEtatsCommandes(c).Active("ReouvreBtn")) << int(mode);
  }
}

TEST(EtatsCommandes, CellEightIsFalseOnlyForAClassListWithoutAClassSelected) {
  // Each row gives the list type, whether a class is selected and the expected cell. Only {4,
  // false} gives false: for types 3, 0 and 8 a missing class does not matter and the cell stays
  // true.
  const struct {
    Byte type;
    bool classe;
    bool attendu;
  } cas[] = {{4, false, false}, {4, true, true}, {3, false, true}, {0, false, true}, {8, false, true}};
  for (const auto& k : cas) {
    TContexteCommandes c = BaseOuverte();
    c.TypeListe = k.type;
    c.ClasseSelectionnee = k.classe;
    EXPECT_EQ(CalculerEtatsCommandes(c).SelectionsNonVides[8], k.attendu) << int(k.type) << k.classe;
  }
}

TEST(EtatsCommandes, PlaceAndArrangeNeedsExactlyOneCourseOnAGridWithTheRight) {
  // The first row meets every condition. Each of the next three breaks one of them, two courses
  // instead of one for instance, and the command is disabled but stays visible. The fifth
  // withdraws the right, which also hides it. The last has no course at all and still shows the
  // command, disabled.
  const struct {
    Integer cours;
    bool placable, bloc, droit;
    bool visible, actif;
  } cas[] = {{1, true, true, true, true, true},    {2, true, true, true, true, false},
             {1, false, true, true, true, false},  {1, true, false, true, true, false},
             {1, true, true, false, false, false}, {0, false, false, true, true, false}};
  for (const auto& k : cas) {
    TContexteCommandes c = BaseOuverte();
    c.AffichageGrille = true;
    c.CoursFiche = k.cours;
    c.CoursSeulPlacable = k.placable;
    c.BlocDeplacementModifie = k.bloc;
    c.DroitPlacementAutomatique = k.droit;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    EXPECT_EQ(e.Visible("CmdPlacerAmenager"), k.visible) << k.cours << k.placable << k.bloc << k.droit;
    // N4 has to appear and disappear together with the command, in each row.
    EXPECT_EQ(e.Visible("N4"), k.visible);
    EXPECT_EQ(e.Active("CmdPlacerAmenager"), k.actif) << k.cours << k.placable << k.bloc << k.droit;
    // Launching a calculation depends here on the right alone: it stays enabled with two courses,
    // or with none.
    EXPECT_EQ(e.Active("CmdLancerUnCalcul"), k.droit);
  }
}

// The State menu by the counts of the selected courses on the course list;
// a disabled item shows the empty picture.
TEST(EtatsCommandes, TheStateItemsFollowTheCountsOfTheSelectedCourses) {
  TContexteCommandes c = BaseOuverte();
  c.TypeListe = 8;
  c.CoursFiche = 3;
  // The counts per state add up to CoursFiche: 2 placed and 1 locked make the 3 selected courses.
  // Keep them consistent when changing a case.
  c.Etats[CE_Place] = 2;
  c.Etats[CE_Verrouille] = 1;
  c.VerrouillageSoupleMono = c.VerrouillageSoupleMulti = 0x22;
  TEtatsCommandes e = CalculerEtatsCommandes(c);
  EXPECT_TRUE(e.SelectionsNonVides[7]);
  // In a mixed selection, locking and unlocking are offered at the same time, since some courses
  // are placed and another is locked.
  EXPECT_TRUE(e.Active("CmdVerrouillerSelection"));
  EXPECT_TRUE(e.Active("CmdDeverrouillerSelection"));
  EXPECT_FALSE(e.Active("CmdDeverrouillerSoupleSelection"));
  EXPECT_FALSE(e.Active("CmdNonPlacableSelection"));
  EXPECT_TRUE(e.Active("CmdDepositionnerSelection"));
  // Items.at throws if the rule made no entry for the item, and the dereference needs a picture to
  // have been set, so this line also requires the rule to give one.
  EXPECT_EQ(*e.Items.at("CmdVerrouiller").Image, 1);
  EXPECT_FALSE(e.Visible("CmdVerrouillerResPlanning"));
  // Locked courses alone, with both soft-locking bits: nothing to unplace.
  c.Etats = {};
  // The reset clears the two placed courses, so all 3 selected are now locked. Without it the
  // placed ones would still allow unplacing.
  c.Etats[CE_Verrouille] = 3;
  e = CalculerEtatsCommandes(c);
  EXPECT_FALSE(e.Active("CmdDepositionnerSelection"));
  // Going from 0x22 to 0x20 drops the 0x02 bit, and locked courses can be unplaced again. Only the
  // multiple-selection value changes, so that is the one that decides for three courses; the
  // single-course value still holds 0x22.
  c.VerrouillageSoupleMulti = 0x20;
  EXPECT_TRUE(CalculerEtatsCommandes(c).Active("CmdDepositionnerSelection"));
  // On a planning without the course list: the "ResPlanning" items.
  c = BaseOuverte();
  // Without the course list, cell 7 is false even though one course is selected, and the
  // planning's own items replace the usual ones, which are hidden.
  c.TypeListe = 0;
  c.AffichagePlanning = true;
  c.CoursFiche = 1;
  c.Etats[CE_NonPlace] = 1;
  e = CalculerEtatsCommandes(c);
  EXPECT_FALSE(e.SelectionsNonVides[7]);
  EXPECT_FALSE(e.Visible("CmdVerrouiller"));
  EXPECT_TRUE(e.Visible("CmdDepositionnerResPlanning"));
  // The only course is not placed, so there is nothing to unplace and the empty picture is
  // expected, while making it non-placeable is still possible.
  EXPECT_FALSE(e.Active("CmdDepositionnerResPlanning"));
  EXPECT_EQ(*e.Items.at("CmdDepositionnerResPlanning").Image, ImageEtatVide);
  EXPECT_TRUE(e.Active("CmdNonPlacableSelection"));
  EXPECT_TRUE(e.Active("MenuEtat"));
  c.DroitModifierCours = false;
  EXPECT_FALSE(CalculerEtatsCommandes(c).Active("MenuEtat"));
}

TEST(EtatsCommandes, TheExtractCaptionsFollowTheListType) {
  // The row for type 7 carries the teachers' key in its first column, but that caption is not
  // shown: the item is hidden for rooms, as the visibility checks in the loop require, and
  // CmdExtraireSallesOccupees is visible instead.
  const struct {
    Byte type;
    const char* presentes;
    const char* occupees;
  } cas[] = {{3, "EcrMenusExtraireEnseignantsPresents", "EcrMenusExtraireProfsOccupes100"},
             {4, "EcrMenusExtraireDiplomesPresentes", "EcrMenusExtraireClassesOccupes100"},
             {7, "EcrMenusExtraireEnseignantsPresents", "EcrMenusExtraireSallesOccupes100"}};
  for (const auto& k : cas) {
    TContexteCommandes c = BaseOuverte();
    c.TypeListe = k.type;
    c.AffichageTauxOccupation = true;
    const TEtatsCommandes e = CalculerEtatsCommandes(c);
    EXPECT_EQ(*e.Items.at("CmdExtraireRessourcesPresentes").CleLibelle, k.presentes);
    EXPECT_EQ(*e.Items.at("CmdExtraireRessourcesOccupeesPlusDe100").CleLibelle, k.occupees);
    EXPECT_EQ(e.Visible("CmdExtraireRessourcesPresentes"), k.type != 7);
    EXPECT_EQ(e.Visible("CmdExtraireSallesOccupees"), k.type == 7);
  }
  // The cut shortcut is taken away while an in-place entry is under way.
  TContexteCommandes c = BaseOuverte();
  EXPECT_EQ(*CalculerEtatsCommandes(c).Items.at("CmdExtraireSelection").Raccourci, "Ctrl+X");
  c.SaisieEnPlace = true;
  EXPECT_EQ(*CalculerEtatsCommandes(c).Items.at("CmdExtraireSelection").Raccourci, "");
}

TEST(EtatsCommandes, TheToolButtonsCloseUpOverHiddenOnesAndTheMailButtonNeedsTheRight) {
  TContexteCommandes c = BaseOuverte();
  c.ImpressionPossible = true;
  c.EnvoiParMailPossible = true;
  TEtatsCommandes e = CalculerEtatsCommandes(c);
  // Positions are offsets from GaucheBoutonsOutils. Mail stands 28 after print, and print 56 after
  // search, which is two such steps and leaves room for one more button between them. A change to
  // a button's width or to which ones are visible moves these numbers.
  EXPECT_EQ(*e.Items.at("CmdRechercherBase").Gauche, GaucheBoutonsOutils + 44);
  EXPECT_EQ(*e.Items.at("PrintBtn").Gauche, GaucheBoutonsOutils + 100);
  EXPECT_EQ(*e.Items.at("MailBtn").Gauche, GaucheBoutonsOutils + 128);
  EXPECT_TRUE(e.Active("PrintBtn"));
  EXPECT_TRUE(e.Active("CmdImprimer1"));
  EXPECT_TRUE(e.Active("MailBtn"));
  // Sending by mail is still possible in this context; the missing right is enough to both hide
  // and disable the button.
  c.DroitEnvoiMails = false;
  e = CalculerEtatsCommandes(c);
  EXPECT_FALSE(e.Visible("MailBtn"));
  EXPECT_FALSE(e.Active("MailBtn"));
}

// Every item the rule names is an item of the menu tree or a tool button,
// so that no rule silently sets nothing.
TEST(EtatsCommandes, EveryItemTheRuleNamesExists) {
  // Tool buttons are not looked up in the menu tree, so their names are listed here. A new button
  // that the rule sets must be added, or the loop below reports it as unknown.
  const std::set<std::string> boutons{"OpenBtn", "ReouvreBtn", "CmdRechercherBase", "SaveBtn", "PrintBtn", "MailBtn"};
  for (const Byte mode : {Byte(1), Byte(2)}) {
    TContexteCommandes c = BaseOuverte();
    c.ModeTravail = mode;
    // The check goes from the rule's result to the tree: a misspelt name in the rule would create
    // an entry that no menu item matches, and it is reported here by that name.
    for (const auto& [nom, etat] : CalculerEtatsCommandes(c).Items)
      EXPECT_TRUE(ElementMenu(nom) || boutons.count(nom)) << nom;
  }
}

}  // namespace sup_etats_commandes_test
