// The access-rights dialog over a users base in memory and two protected
// rooms: the grey protected box of mixed items, the profile row followed
// by its user, a click that removes a user's access, the changes handed
// back on validation; a capture.
#include "screens/settings/users/FicheProtection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/qt/WidgetSet.h"
#include "containers/TableIndices.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupProtectionCours.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/HotesAffichage.h"

namespace ficheprotection_test {

class FicheProtectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Keep(RestaurerModeTravailHook);
    hooks.Keep(DefinirModeTravailHook);
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    codeAvant = CodeUtilisateurConnecte;
    baseAvant = NumeroBaseCourante;
    baseUtilisateurs.Ouvrir();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    const Cardinal abc = Utilisateurs->Numero;
    ASSERT_TRUE(ChercherGroupeParNom("Modification"));
    profil = GroupesUtilisateurs->Nom.Texte();
    AffecterProfil(abc, GroupesUtilisateurs->Numero, NumeroBaseCourante);
    CodeUtilisateurConnecte = "SPR";
  }
  void TearDown() override {
    Application->ProcessMessages();
    baseUtilisateurs.Fermer();
    CodeUtilisateurConnecte = codeAvant;
    NumeroBaseCourante = baseAvant;
  }
  testsupport::HookGuard hooks;
  fiches_utilisateurs_test::TBaseUtilisateursEnMemoire baseUtilisateurs;
  std::string codeAvant, profil;
  Cardinal baseAvant = 0;
};

}  // namespace ficheprotection_test

using ficheprotection_test::FicheProtectionTest;

TEST_F(FicheProtectionTest, RowsClicksAndTheChangesOfEachItem) {
  TFicheProtection* f = nullptr;
  CreerFicheSkinee(f, 1);
  f->Items = {{true, "SPR", {{EntreeUtilisateur, "ABC"}}}, {false, "SPR", {}}};
  f->Show();
  EXPECT_EQ(f->CheckProtege->State(), cbGrayed);
  EXPECT_EQ(f->CheckProtege->Caption(), "EcrProteSallesProtegees");
  EXPECT_EQ(f->ComboBoxProprietaire->GetText(), "SPR");
  EXPECT_FALSE(f->BtnValider->Enabled());
  ASSERT_EQ(f->Lignes().size(), 2u);
  EXPECT_FALSE(f->Lignes()[0].EstUtilisateur);
  EXPECT_EQ(f->Lignes()[0].Nom, profil);
  EXPECT_TRUE(f->Lignes()[1].EstUtilisateur);
  EXPECT_EQ(f->Lignes()[1].Nom, "ABC");
  ASSERT_EQ(f->ListeUtilisateurs->Items()->Count(), 2);
  EXPECT_NE(f->ListeUtilisateurs->Items()->Strings(1).find("ABC"), std::string::npos);
  // Clicks on the user's row walk his choice on; the validation hands back
  // one change per item, as the data half computes it.
  f->ListeUtilisateurs->SetItemIndex(1);
  f->ListeUtilisateursClick(f->ListeUtilisateurs);
  const Byte choix = f->Lignes()[1].Choix;
  EXPECT_NE(choix, ChoixInchange);
  EXPECT_TRUE(f->BtnValider->Enabled());
  fiches_utilisateurs_test::CapturerFiche(f, "DroitsAcces");
  f->BtnValider->Cliquer();
  EXPECT_EQ(f->ModalResult(), mrOk);
  ASSERT_EQ(f->Changements().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TChangementItem attendu = ChangementsItem(f->Items[i], f->Lignes(), ChangementAucun, "SPR");
    EXPECT_EQ(f->Changements()[i].Ajouts, attendu.Ajouts);
    EXPECT_EQ(f->Changements()[i].Suppressions, attendu.Suppressions);
  }
  f->Free();
}

namespace ficheprotection_test {

// The menu command on the selected courses of a timetable base.
class CommandeProtectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks.Keep(ServicesHotesAffichage.LireSelectionCours);
    hooks.Keep(AfficherMessageHook);
    codeAvant = CodeUtilisateurConnecte;
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    grilleessai::AdministrateurEssai(true);
    // A child stands for nothing: its protection is its parent's.
    hooks.Replace(ServicesHotesAffichage.LireSelectionCours, [this](TypeTableIndices& s) {
      TableIndVider(s);
      TableIndAjouter(base.CoursA, s);
      TableIndAjouter(base.Fils[0], s);
    });
  }
  void TearDown() override {
    *actif = false;
    Application->ProcessMessages();
    CodeUtilisateurConnecte = codeAvant;
    grilleessai::FermerBase();
  }
  void Piloter(std::function<void(TFicheProtection*)> faire, int attente = 3000) {
    Application->QueueCall([this, faire, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheProtection*>(Screen->Forms(i)); f && f->Visible()) {
          vu = true;
          faire(f);
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }
  // Whether the course's protection entries hold that one.
  static bool Entree(Cardinal cours, Byte type, const std::string& nom) {
    TGardeCours garde;
    return LireCours(cours) && ChercherProtectionCours(type, nom);
  }

  testsupport::HookGuard hooks;
  grilleessai::TBaseGrille base;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  bool vu = false;
  std::string codeAvant;
};

}  // namespace ficheprotection_test

using ficheprotection_test::CommandeProtectionTest;

// Consultation opens nothing; an administrator protects the course and
// gives a profile access; a user who owns none of the courses sees the
// dialog read-only, and his validation would write nothing.
TEST_F(CommandeProtectionTest, TheSelectedCoursesTakeTheValidatedRights) {
  grilleessai::ModeConsultationEssai(true);
  EXPECT_FALSE(ModifierProtectionSelection(1));
  EXPECT_FALSE(vu);
  grilleessai::ModeConsultationEssai(false);
  ASSERT_FALSE(grilleessai::CoursProtegeEssai(base.CoursA));

  std::string profil;
  Piloter([&](TFicheProtection* f) {
    ASSERT_EQ(f->Items.size(), 1u);  // the child left out
    EXPECT_FALSE(f->Salles);
    EXPECT_FALSE(f->LectureSeule);
    f->CheckProtege->SetState(cbChecked);
    f->ProtectionChange(f->CheckProtege);
    ASSERT_FALSE(f->Lignes().empty());
    ASSERT_FALSE(f->Lignes()[0].EstUtilisateur);
    profil = f->Lignes()[0].Nom;
    f->ListeUtilisateurs->SetItemIndex(0);
    f->ListeUtilisateursClick(f->ListeUtilisateurs);
    f->BtnValider->Cliquer();
  });
  EXPECT_TRUE(ModifierProtectionSelection(1));
  EXPECT_TRUE(vu);
  EXPECT_TRUE(grilleessai::CoursProtegeEssai(base.CoursA));
  EXPECT_TRUE(Entree(base.CoursA, EntreeProfil, profil)) << profil;

  vu = false;
  CodeUtilisateurConnecte = "XYZ";  // no account: administers nothing, owns nothing
  grilleessai::AdministrateurEssai(false);
  bool lectureSeule = false;
  Piloter([&](TFicheProtection* f) {
    lectureSeule = f->LectureSeule;
    f->CheckProtege->SetState(cbUnchecked);
    f->ProtectionChange(f->CheckProtege);
    f->BtnValider->Cliquer();
  });
  ModifierProtectionSelection(1);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(lectureSeule);
  EXPECT_TRUE(grilleessai::CoursProtegeEssai(base.CoursA));
  EXPECT_TRUE(Entree(base.CoursA, EntreeProfil, profil));
}
