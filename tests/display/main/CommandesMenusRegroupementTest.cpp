// The grouping items over a base: a group made of the card's classes,
// given to its course and extracted; a name already used refused with a
// message; the card's group renamed; nothing in consultation.
#include "display/main/CommandesMenusRegroupement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"

namespace commandes_menus_regroupement_test {

// Puts one course on the card and counts card openings in ouvertures_ and message texts in
// messages_. Both are filled by hooks that capture this, so the commands run without a message box
// or a card window.
class Regroupement : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesDomaine);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ModeTravail);
    hooks_.Replace(TrierListeCoursHook, [](Byte) {});
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      messages_.push_back(texte);
      return Integer(RM_Ok);
    });
    ModeTravail = ModeModification;
    InstallerEcransCours();
    CreerDonneesFichesCours();
    // Assigned after InstallerEcransCours, so that the counter stays in place whatever the
    // installation puts there; the Keep above covers the change.
    ServicesHotesAffichage.OuvrirFicheCours = [this](Cardinal, Integer) { ++ouvertures_; };
    // A course of two classes and a teacher, alone on the card.
    classe1_ = Ressource(GenreClasse, "C1");
    classe2_ = Ressource(GenreClasse, "C2");
    prof_ = Ressource(GenreProfesseur, "P");
    cours_ = Cours(Semaines(1, 10));
    // The teacher has the same weeks as the classes, so his absence from the group later on can
    // only come from his kind.
    for (Cardinal r : {classe1_, classe2_, prof_}) EXPECT_TRUE(AjouterRessourceAuCours(cours_, r, Semaines(1, 10)));
    TEnsembleNumeros s;
    TableIndInsererTrie(cours_, s);
    SelectionnerCours(s, true);
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    BaseDeCours::TearDown();
  }
  static Cardinal Groupe(const std::string& nom) {
    // Gives 0 when no group has this name. Otherwise the search leaves the group as the current
    // resource, whose number is returned, so calling this moves the current record.
    return AllerRessourceCodeNom(GenreGroupe, "", nom) ? XiNumeroCourant(Ressources()) : 0;
  }
  Cardinal classe1_ = 0, classe2_ = 0, prof_ = 0, cours_ = 0;
  std::vector<std::string> messages_;
  Integer ouvertures_ = 0;
};

TEST_F(Regroupement, TheCardsClassesMakeANewGroupThatTheCourseTakes) {
  ASSERT_TRUE(NommerRegroupement("Sciences"));
  const Cardinal g = Groupe("Sciences");
  ASSERT_NE(g, 0u);
  EXPECT_TRUE(ExisteRelation(g, classe1_));
  EXPECT_TRUE(ExisteRelation(g, classe2_));
  EXPECT_FALSE(ExisteRelation(g, prof_));
  // The extraction flag is read on the row that links the group to itself, which must be made
  // current first.
  ASSERT_TRUE(AllerRelationRessources(g, g));
  EXPECT_NE(RelationsRessources()->Extraction, 0);
  EXPECT_TRUE(RessourceLieeAuCours(g, cours_, Semaines(1, 10), false));
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours_});
  EXPECT_EQ(ouvertures_, 1);
  // The card's group renamed; a name already used refused.
  EXPECT_EQ(NomRegroupementFiche(), "Sciences");
  EXPECT_TRUE(RenommerRegroupement("Sciences 2"));
  // The same number under the new name shows that the record was renamed and not replaced by a
  // second group.
  EXPECT_EQ(Groupe("Sciences 2"), g);
  EXPECT_FALSE(NommerRegroupement("Sciences 2"));
  // Exactly one message: the creation and the renaming before it were silent.
  EXPECT_EQ(messages_, std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
}

// The name is asked with the card hidden (a window over the others); the
// card comes back after.
TEST_F(Regroupement, TheCardIsHiddenWhileTheNameIsAsked) {
  // The -1 means that the dialog was never seen, which differs from 0, a dialog seen while the
  // card was still showing.
  Integer masquages = 0, masquagesPendant = -1;
  ServicesHotesAffichage.MasquerFicheCours = [&] { ++masquages; };
  for (auto menu : {NommerRegroupementMenu, ModifierNomRegroupementMenu}) {
    masquages = 0;
    masquagesPendant = -1;
    const Integer ouvertures = ouvertures_;
    // Queues itself again until a dialog is active, at most 3000 more times. The closure holds
    // fermer by reference, so fermer must outlive the queued calls, while attente is copied
    // because each pass has its own count.
    std::function<void(Integer)> fermer = [&](Integer attente) {
      Application->QueueCall([&, attente] {
        TCustomForm* f = Screen ? Screen->ActiveForm() : nullptr;
        // The main window is excluded, as it may be the active form before the dialog appears and
        // must not receive the cancel.
        if (f && f->Visible() && f != Application->MainForm()) {
          // The count is taken while the dialog is up, so 1 proves that the card was hidden before
          // the question and not after it.
          masquagesPendant = masquages;
          f->SetModalResult(mrCancel);
        } else if (attente > 0) {
          fermer(attente - 1);
        }
      });
    };
    // Queued before menu(), which does not return until the name dialog is closed.
    fermer(3000);
    menu();
    EXPECT_EQ(masquagesPendant, 1);
    EXPECT_EQ(ouvertures_, ouvertures + 1);
  }
}

TEST_F(Regroupement, NothingWithoutANameOrInConsultation) {
  // The mode still allows changes here, so this refusal comes from the empty name alone.
  EXPECT_FALSE(NommerRegroupement(""));
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(NommerRegroupement("Sciences"));
  EXPECT_EQ(Groupe("Sciences"), 0u);
  EXPECT_EQ(NomRegroupementFiche(), "");
  EXPECT_FALSE(RenommerRegroupement("Autre"));
  // The card is reopened each time.
  EXPECT_EQ(ouvertures_, 3);
}

}  // namespace commandes_menus_regroupement_test
