// Names, structures and colours of the course types as the lists show them.
#include "viewmodel/lists/TypesCours.h"

#include <gtest/gtest.h>

#include <string>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupTypologieCours.h"
#include "display/HotesAffichageFactices.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "support/HookGuard.h"

namespace {

// Runs on the base of courses with its built-in types, under fixed translations. A key not listed
// comes back between angle brackets, so an expected text such as "<SupConstParties>" shows which
// key was asked for.
class TypesCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    // Replaced before the base is set up, so a text translated during that set-up already goes
    // through it.
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupAffTypologieCoursParDefaut") return "Cours magistral";
      if (cle == "SupTypologieCoursTD") return "Travaux dirigés";
      if (cle == "SupTypologieCoursTP") return "Travaux pratiques";
      if (cle == "SupTypologieCoursOption") return "Option";
      if (cle == "SupConstAucun1") return "Aucun type";
      return "<" + cle + ">";
    });
    BaseDeCours::SetUp();
  }
  void TearDown() override {
    // The structure test leaves the consultation mode on; it is cleared before the base is taken
    // down.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // Finds a type by its stored name, not the translated one, and returns 0 when there is none.
  // SansBouger restores the current record, so the call can stand inside another call's arguments
  // without moving the table.
  static Cardinal Type(const std::string& nom) {
    return UniteTypologies.SansBouger<Cardinal>(0, [&] {
      return UniteTypologies.Chercher(IndexTypologies::Nom, [&] { EcrireChaineCourte(TableTypologies()->Nom, 13, nom); })
                 ? UniteTypologies.Courant()
                 : 0;
    });
  }
  testsupport::HookGuard gardes_;
};

// The second argument matters for "Aucun", which turns from "Aucun type" into an empty text; "TP"
// is translated even with true. An unknown number gives an empty text.
TEST_F(TypesCours, BuiltInTypesShowTheirTranslatedNames) {
  EXPECT_EQ(NomType(Type("Cours"), false), "Cours magistral");
  EXPECT_EQ(NomType(Type("TD"), false), "Travaux dirigés");
  EXPECT_EQ(NomType(Type("TP"), true), "Travaux pratiques");
  EXPECT_EQ(NomType(Type("Aucun"), false), "Aucun type");
  EXPECT_EQ(NomType(Type("Aucun"), true), "");
  EXPECT_EQ(NomType(999, false), "");
  // A user type is shown as stored, even when it looks like a built-in one.
  ASSERT_TRUE(CreerTypologie("Atelier", 1));
  const Cardinal atelier = UniteTypologies.Courant();
  EXPECT_EQ(NomTypeCourant(false), "Atelier");
  // Reading another type leaves the current one.
  EXPECT_EQ(NomType(Type("TD"), false), "Travaux dirigés");
  EXPECT_EQ(UniteTypologies.Courant(), atelier);
}

// The way back from a shown name to the stored one. Case is ignored but the rest must match
// exactly, so a trailing space stops the match. A text without a match, "Aucun type" included,
// comes back unchanged.
TEST_F(TypesCours, StoredNamesOfTranslatedNamesCompareInLowerCase) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"TRAVAUX PRATIQUES", "TP"}, Cas{"travaux dirigés", "TD"}, Cas{"Cours Magistral", "Cours"},
                       Cas{"option", "Option"}, Cas{"Aucun type", "Aucun type"}, Cas{"Atelier", "Atelier"},
                       Cas{"Travaux pratiques ", "Travaux pratiques "}}) {
    EXPECT_EQ(NomTypeStocke(c.texte), c.attendu) << c.texte;
  }
}

TEST_F(TypesCours, StructureDurationAndColour) {
  ASSERT_TRUE(LireTypologie(Type("TD")));
  EXPECT_EQ(TexteStructureTypeCourant(), "<SupConstParties>");
  ASSERT_TRUE(LireTypologie(Type("Option")));
  EXPECT_EQ(TexteStructureTypeCourant(), "<SupConstOption1>");
  ASSERT_TRUE(LireTypologie(Type("Aucun")));
  EXPECT_EQ(TexteStructureTypeCourant(), "");
  EXPECT_EQ(CouleurType(999), clBtnFace);
  // A copy of the current record, still "Aucun" after the question about type 999. The new colour
  // is then found both through the current record and through the type's number.
  TFicheTypologie f = *TableTypologies();
  f.Couleur = TColor(0x123456);
  ASSERT_TRUE(ModifierTypologie(f));
  EXPECT_EQ(CouleurTypeCourant(), TColor(0x123456));
  EXPECT_EQ(CouleurType(Type("Aucun")), TColor(0x123456));
  // Reading number 0 leaves no current type. The colour then falls back on clBtnFace and the texts
  // are empty.
  XiLire(TableTypologies(), 0);
  EXPECT_EQ(CouleurTypeCourant(), clBtnFace);
  EXPECT_EQ(TexteDureeTypeCourant(), "");
  EXPECT_EQ(NomTypeCourant(false), "");
}

TEST_F(TypesCours, StructureOfASetOfTypes) {
  testsupport::HotesAffichageFactices hotes;
  ASSERT_TRUE(CreerTypologie("Atelier", 1));
  const Cardinal atelier = UniteTypologies.Courant();
  ASSERT_TRUE(CreerTypologie("Stage", 1));
  const Cardinal stage = UniteTypologies.Courant();
  // Both types start in category 1 and end in 2. Stage was current before the call and must be
  // current after it, though the change went through both records.
  EXPECT_TRUE(AppliquerStructureTypes(2, {atelier, stage}));
  EXPECT_EQ(CategorieTypologie(atelier), 2);
  EXPECT_EQ(CategorieTypologie(stage), 2);
  EXPECT_EQ(UniteTypologies.Courant(), stage);  // the position comes back
  EXPECT_TRUE(hotes.messages.empty());
  // Nothing changed (consultation mode): the types-in-use message.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(AppliquerStructureTypes(0, {atelier}));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].titre, "<SupAffTypologieCoursModificationImpossible>");
  EXPECT_EQ(CategorieTypologie(atelier), 2);
}

// ValiderNomType takes 0 for the add line or the number of the type to rename. It returns the
// number of the type written, or 0 when the entry is refused.
TEST_F(TypesCours, NameEntry) {
  testsupport::HotesAffichageFactices hotes;
  // A built-in type keeps its name.
  EXPECT_EQ(ValiderNomType(Type("TD"), "Dirigés"), 0u);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "<EcrEtatModifImpossibleDefaut>");
  EXPECT_NE(Type("TD"), 0u);
  // The add line: trimmed, the default type's category.
  const Cardinal atelier = ValiderNomType(0, "  Atelier ");
  ASSERT_NE(atelier, 0u);
  EXPECT_EQ(LibelleTypologieCourante(), "Atelier");
  EXPECT_EQ(TableTypologies()->Categorie, CategorieTypologieAucun());
  EXPECT_EQ(ValiderNomType(0, "   "), 0u);
  EXPECT_EQ(hotes.messages.size(), 1u);  // an empty text says nothing
  // Another type's name in another case is refused.
  EXPECT_EQ(ValiderNomType(atelier, "tp"), 0u);
  ASSERT_EQ(hotes.messages.size(), 2u);
  EXPECT_EQ(hotes.messages[1].texte, "<SupConstCe_nom_est_déjà_dans_la_liste.10>");
  EXPECT_EQ(NomType(atelier, false), "Atelier");
  EXPECT_EQ(ValiderNomType(atelier, "Stage"), atelier);
  EXPECT_EQ(NomType(atelier, false), "Stage");
}

// Three selections in turn: built-in types, a type in use, and a free type beside a built-in one.
// The message count grows by one at each step, so every index into the messages depends on the
// steps before it.
TEST_F(TypesCours, DeletionKeepsBuiltInAndUsedTypes) {
  testsupport::HotesAffichageFactices hotes;
  TEnsembleNumeros selection;
  TableIndInsererTrie(Type("TD"), selection);
  TableIndInsererTrie(Type("Cours"), selection);
  EXPECT_FALSE(ConfirmerSuppressionTypes(selection));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "<SupAffTypologieCoursSuppressionImpossibleDefaut>");
  EXPECT_EQ(hotes.messages[0].titre, "<SupEditeSuppressionImpossible>");
  EXPECT_EQ(XiNombreFiches(TableTypologies()), 5u);

  ASSERT_TRUE(CreerTypologie("Atelier", 1));
  const Cardinal atelier = UniteTypologies.Courant();
  const Cardinal cours = Cours(Semaines(1, 4));
  // Puts the new type to use: the current course takes it and is written back, after which its
  // deletion must be refused.
  TableCours()->Typologie = atelier;
  ASSERT_TRUE(ModifierCoursCourant());
  TableIndVider(selection);
  TableIndInsererTrie(atelier, selection);
  EXPECT_FALSE(ConfirmerSuppressionTypes(selection));
  ASSERT_EQ(hotes.messages.size(), 2u);
  EXPECT_EQ(hotes.messages[1].texte, "<SupAffTypologieCoursTypoUtilisee>");

  // A free type among a built-in one: asked, then deleted alone.
  ASSERT_TRUE(CreerTypologie("Stage", 1));
  const Cardinal stage = UniteTypologies.Courant();
  TableIndVider(selection);
  TableIndInsererTrie(stage, selection);
  TableIndInsererTrie(Type("TP"), selection);
  EXPECT_TRUE(ConfirmerSuppressionTypes(selection));
  EXPECT_EQ(hotes.messages.size(), 3u);
  // This message is a question, not a refusal. After it Stage is gone, TP is still there, and the
  // course keeps its type Atelier.
  EXPECT_EQ(hotes.messages[2].genre, GMS_Confirmation);
  EXPECT_FALSE(ExisteTypologie(stage));
  EXPECT_TRUE(ExisteTypologie(Type("TP")));
  EXPECT_EQ(Fiche(cours).Typologie, atelier);
}

}  // namespace
