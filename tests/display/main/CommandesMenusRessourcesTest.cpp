// The Edit menu's commands on the selected elements of the current list:
// which resources clearing identifiers may take, by a table of rights; the
// publication and sex ignored in consultation; the parts' identifiers kept
// without the parts' right; classes duplicated one by one, a walk stopped
// after the first leaving one copy, extracted; the handlers the menu tree's.
#include "display/main/CommandesMenusRessources.h"

#include <gtest/gtest.h>

#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "display/main/ArbreMenus.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/lists/EtatListes.h"

namespace commandes_menus_ressources_test {

// The full set of rights from which each case takes one away; Consultation keeps its default,
// which has to be false for the positive checks.
TDroitsEdition Tous() {
  TDroitsEdition d;
  d.Matiere = d.Prof = d.Diplome = d.TD = d.Eleve = d.Salle = d.Cursus = true;
  return d;
}

TEST(CommandesMenusRessources, IdentifiersAreClearedByTheRightOfTheListAndOfTheKind) {
  // Each row pairs a list with the kind of one of its rows. The classes list appears three times
  // because the right needed there follows the kind of the row and not the list.
  const struct {
    const char* Nom;
    Integer Liste;
    Byte Genre;
    bool TDroitsEdition::*Droit;  // the right it needs; nullptr: none
  } cas[] = {
      {"teacher", TypeListeProfesseurs, GenreProfesseur, &TDroitsEdition::Prof},
      {"room", TypeListeSalles, GenreSalle, &TDroitsEdition::Salle},
      {"group", TypeListeGroupes, GenreGroupe, nullptr},
      {"class", TypeListeClasses, GenreClasse, &TDroitsEdition::Diplome},
      {"TD part", TypeListeClasses, GenrePartieTD, &TDroitsEdition::TD},
      {"option part", TypeListeClasses, GenrePartieOption, &TDroitsEdition::TD},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDroitsEdition d = Tous();
    EXPECT_TRUE(IdentifiantEffacable(c.Liste, c.Genre, d));
    if (c.Droit) {
      // For the "TD part" row this clears TD and leaves Diplome true, so the refusal also shows
      // that the right on classes does not cover their parts.
      d.*c.Droit = false;
      EXPECT_FALSE(IdentifiantEffacable(c.Liste, c.Genre, d));
    }
    d = Tous();
    d.Consultation = true;
    EXPECT_FALSE(IdentifiantEffacable(c.Liste, c.Genre, d));
  }
  // A class's part right does not give the class; a teacher is not a row
  // of the rooms list.
  TDroitsEdition d = Tous();
  d.Diplome = false;
  EXPECT_TRUE(IdentifiantEffacable(TypeListeClasses, GenrePartieTD, d));
  EXPECT_FALSE(IdentifiantEffacable(TypeListeClasses, GenreClasse, d));
  EXPECT_FALSE(IdentifiantEffacable(TypeListeSalles, GenreProfesseur, Tous()));
}

TEST(CommandesMenusRessources, HandlersAreTheMenuTrees) {
  std::set<std::string> gestionnaires;
  for (const TElementMenu& e : ElementsMenus()) gestionnaires.insert(e.Gestionnaire);
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusRessources(commandes);
  // The loop below would also pass on a map that had lost an entry, so the size is fixed here.
  // Adding or removing a command means changing this number.
  EXPECT_EQ(commandes.size(), 10u);
  for (const auto& [nom, commande] : commandes) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(gestionnaires.count(nom));
  }
}

class CommandesRessources : public coursdetest::BaseDeCours {
 protected:
  // Gives each test a fresh base, modification mode, and empty selections for the classes and the
  // students.
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ModeTravail);
    hooks_.Keep(TypeListeCourante);
    // Every question is recorded and answered yes, so a command that asks first goes on to do its
    // work.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      questions_.push_back(texte);
      return Integer(RM_Oui);
    });
    ModeTravail = ModeModification;
    // Only these two lists are saved and emptied. A test that selects in another list must add its
    // type here and in TearDown, or its selection would remain for the tests that follow.
    for (Byte t : {Byte(TypeListeClasses), Byte(TypeListeEleves)}) {
      TableIndCopier(InfosListes[t].SelectionAffichee, gardees_[t]);
      TableIndVider(InfosListes[t].SelectionAffichee);
    }
  }
  void TearDown() override {
    for (Byte t : {Byte(TypeListeClasses), Byte(TypeListeEleves)}) {
      // The test's table is released, the saved one copied back, then the saved copy released, all
      // before the base is taken down.
      TableIndLiberer(InfosListes[t].SelectionAffichee);
      TableIndCopier(gardees_[t], InfosListes[t].SelectionAffichee);
      TableIndLiberer(gardees_[t]);
    }
    BaseDeCours::TearDown();
  }
  // A resource and its own row in the lists.
  Cardinal AvecLigne(TGenreRessource genre, const std::string& nom, Integer partition = 0) {
    const Cardinal r = Ressource(genre, nom, 1, partition);
    // Makes r the current record, to which the identifier is then written; Modifier stores it. A
    // resource named C1 gets ID-C1.
    XiLire(Ressources(), r);
    EcrireChaineCourte(Ressources()->IdentifiantExterne, 80, "ID-" + nom);
    EXPECT_TRUE(UniteRessources.Modifier());
    // The resource's own row is created only when it does not exist yet, then made current so that
    // its number can be read.
    EXPECT_TRUE(ExisteRelationPropre(r) || CreerRelation(r, r)) << nom;
    EXPECT_TRUE(AllerRelationRessources(r, r)) << nom;
    // Selections of the classes list hold row numbers and not resource numbers. This map gives the
    // row of a resource, and passing the resource number itself would select something else.
    lignes_[r] = XiNumeroCourant(RelationsRessources());
    return r;
  }
  static std::string IdentifiantDe(Cardinal r) {
    TFicheRessource f{};
    // Reads into a local copy, so the current record does not matter. The "?" of a failed read
    // cannot be confused with the empty text of a cleared identifier.
    return XiCopierFiche(Ressources(), r, &f) ? LireChaineCourte(f.IdentifiantExterne, 80) : "?";
  }
  static TFicheEleve FicheEleve(Cardinal e) {
    TFicheEleve f{};
    EXPECT_TRUE(XiCopierFiche(Eleves(), e, &f));
    return f;
  }
  // Makes the list current as well as filling its selection, since the menu functions work on the
  // current list. The elements are row numbers for the classes and student numbers for the
  // students.
  void Selectionner(Byte type, const std::vector<Cardinal>& elements) {
    TypeListeCourante = type;
    TableIndVider(InfosListes[type].SelectionAffichee);
    for (Cardinal n : elements) TableIndInsererTrie(n, InfosListes[type].SelectionAffichee);
  }
  std::map<Cardinal, Cardinal> lignes_;
  std::vector<std::string> questions_;
  // Indexed directly by list type, hence the full size although only two entries are filled.
  TypeTableIndices gardees_[NombreTypesListe]{};
};

TEST_F(CommandesRessources, PublicationAndSexAreIgnoredInConsultation) {
  ASSERT_TRUE(CreerEleve("Alice", "", 0));
  const Cardinal alice = XiNumeroCourant(Eleves());
  // Both fields are stored as 0 first, so that a value other than 0 later on can only come from
  // the commands.
  Eleves()->Publie = 0;
  Eleves()->Sexe = 0;
  ASSERT_TRUE(XiModifier(Eleves()));
  Selectionner(TypeListeEleves, {alice});
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusRessources(commandes);
  // Tag 0 (no item): publishable, female.
  ModeTravail = ModeConsultation;
  commandes.at("CmdModifierPublicationSurClick")(nullptr);
  commandes.at("CmdModifierSexeClick")(nullptr);
  EXPECT_EQ(FicheEleve(alice).Publie, 0);
  EXPECT_EQ(FicheEleve(alice).Sexe, 0);
  ModeTravail = ModeModification;
  commandes.at("CmdModifierPublicationSurClick")(nullptr);
  commandes.at("CmdModifierSexeClick")(nullptr);
  EXPECT_NE(FicheEleve(alice).Publie, 0);
  EXPECT_NE(FicheEleve(alice).Sexe, 0);
  // The opposite argument brings the field back to 0, which shows that the value is set from the
  // argument and not just toggled on.
  EXPECT_TRUE(ModifierSexeMenu(false));
  EXPECT_EQ(FicheEleve(alice).Sexe, 0);
  // Without a selection nothing runs.
  Selectionner(TypeListeEleves, {});
  // The mode allows changes at this point, so false comes from the empty selection.
  EXPECT_FALSE(ModifierPublicationMenu(false));
}

TEST_F(CommandesRessources, ClearingIdentifiersKeepsThePartsWithoutTheirRight) {
  const Cardinal classe = AvecLigne(GenreClasse, "C1");
  const Cardinal td = AvecLigne(GenrePartieTD, "G1");
  const Cardinal prof = AvecLigne(GenreProfesseur, "P1");
  TEnsembleNumeros rangees;
  for (Cardinal r : {classe, td, prof}) TableIndInsererTrie(lignes_[r], rangees);
  TDroitsEdition d = Tous();
  d.TD = false;
  // The teacher is left out although d still holds the Prof right: his kind has no place in the
  // classes list, whatever the rights.
  EXPECT_EQ(RessourcesIdentifiantsEffacables(TypeListeClasses, rangees, d), std::vector<Cardinal>{classe});
  d = Tous();
  d.Diplome = false;
  EXPECT_EQ(RessourcesIdentifiantsEffacables(TypeListeClasses, rangees, d), std::vector<Cardinal>{td});
  // The supervisor, after the question: the class and its part, not the
  // teacher who is no row of the classes list.
  Selectionner(TypeListeClasses, {lignes_[classe], lignes_[td], lignes_[prof]});
  // Takes neither rows nor rights, unlike the two calls above: it works on the selection just set
  // for the current list.
  EXPECT_TRUE(EffacerIdentifiantsMenu());
  EXPECT_EQ(questions_, std::vector<std::string>{"EcrMenusVoulezVousEffaceIdentifiants"});
  EXPECT_EQ(IdentifiantDe(classe), "");
  EXPECT_EQ(IdentifiantDe(td), "");
  EXPECT_EQ(IdentifiantDe(prof), "ID-P1");
}

TEST_F(CommandesRessources, TheTDPartsAmongTheRowsGetTheirHoursOutOfTheCount) {
  const Cardinal classe = AvecLigne(GenreClasse, "C1");
  const Cardinal td = AvecLigne(GenrePartieTD, "G1");
  Selectionner(TypeListeClasses, {lignes_[classe], lignes_[td]});
  // Turns row numbers into resource numbers and keeps one kind only, so the class's row drops out.
  EXPECT_EQ(RessourcesDesLignes(InfosListes[TypeListeClasses].SelectionAffichee, GenrePartieTD),
            std::vector<Cardinal>{td});
  // Copies the record again at each call, so the checks see what was stored and not an earlier
  // reading.
  const auto hors = [](Cardinal r) {
    TFicheRessource f{};
    XiCopierFiche(Ressources(), r, &f);
    return f.HorsEnseignement;
  };
  // The class is selected too but keeps 0: a row of another kind is passed over without making the
  // command fail.
  EXPECT_TRUE(ModifierHorsDecompteMenu(true));
  EXPECT_EQ(hors(td), 1);
  EXPECT_EQ(hors(classe), 0);
  EXPECT_TRUE(ModifierHorsDecompteMenu(false));
  EXPECT_EQ(hors(td), 0);
}

TEST_F(CommandesRessources, DuplicatingClassesStopsWhenInterruptedAndExtractsTheCopies) {
  const Cardinal a = AvecLigne(GenreClasse, "A"), b = AvecLigne(GenreClasse, "B"), c = AvecLigne(GenreClasse, "C");
  const Cardinal prof = AvecLigne(GenreProfesseur, "P");
  TEnsembleNumeros rangees;
  // The teacher's row is mixed in on purpose, to show that the walk skips a row that is not a
  // class.
  for (Cardinal r : {a, b, c, prof}) TableIndInsererTrie(lignes_[r], rangees);
  const Cardinal avant = XiNombreFiches(Ressources());
  Integer appels = 0;
  // The function asked whether to go on returns false at its first call, as ++appels gives 1 and 1
  // < 1 is false. One call and one copy show that it is asked after a class is copied, and that
  // the walk then stops before the next.
  const std::vector<Cardinal> copies = DupliquerClasses(rangees, [&appels] { return ++appels < 1; });
  EXPECT_EQ(appels, 1);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(XiNombreFiches(Ressources()), avant + 1);
  XiLire(Ressources(), copies[0]);
  EXPECT_EQ(Ressources()->Genre, GenreClasse);
  // Extraction is held by the copy's own row, so that row must exist and be made current before
  // the flag is read.
  ASSERT_TRUE(AllerRelationRessources(copies[0], copies[0]));
  EXPECT_NE(RelationsRessources()->Extraction, 0);
  // The teacher's row is no class: only the three classes are copied.
  EXPECT_EQ(DupliquerClasses(rangees, nullptr).size(), 3u);
}

// The command, after its question, under its wait window: the classes list
// selects exactly the copies' rows.
TEST_F(CommandesRessources, TheDuplicationCommandSelectsTheCopies) {
  const Cardinal a = AvecLigne(GenreClasse, "A"), b = AvecLigne(GenreClasse, "B");
  Selectionner(TypeListeClasses, {lignes_[a], lignes_[b]});
  const Cardinal avant = XiNombreFiches(Ressources());
  DupliquerClassesMenu();
  EXPECT_EQ(questions_, std::vector<std::string>{"EcrMenusConfirmerDupliquerSelectionDiplome ?"});
  // Fixes the number of new resources at two before the rows are looked at; with the size check on
  // the selection, it leaves no room for a missing or extra copy.
  ASSERT_EQ(XiNombreFiches(Ressources()), avant + 2);
  const std::vector<Cardinal> choisies = NumerosDe(InfosListes[TypeListeClasses].SelectionAffichee);
  ASSERT_EQ(choisies.size(), 2u);
  for (Cardinal l : choisies) {
    // The selection holds row numbers, so each row is read to reach its resource. Equal Ressource1
    // and Ressource2 mark it as the resource's own row and not a link between two resources.
    ASSERT_TRUE(XiLire(RelationsRessources(), l));
    const Cardinal r = RelationsRessources()->Ressource2;
    EXPECT_EQ(RelationsRessources()->Ressource1, r);
    // Neither A nor B is still selected, so the selection made before the command was replaced and
    // not added to.
    EXPECT_TRUE(r != a && r != b);
  }
}

}  // namespace commandes_menus_ressources_test
