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
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "support/HookGuard.h"
#include "support/ImagesPartagees.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/common/HotesAffichage.h"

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

// The dialog's controls as made, then shown over two items.
TEST_F(FicheProtectionTest, ItsControls) {
  TFicheProtection* f = nullptr;
  CreerFicheSkinee(f, 1);
  testsupport::EpinglerFiche(
      __FILE__, "controles_protection.txt", *f,
      [f] {
        return testsupport::TSousArbres{{"PanelUtilisateurs", f->PanelUtilisateurs}, {"PanelBoutons", f->PanelBoutons}};
      },
      [f] {
        f->Items = {{true, "SPR", {{EntreeUtilisateur, "ABC"}}}, {false, "SPR", {}}};
        f->Show();
        Application->ProcessMessages();
      });
  f->Free();
}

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
  EXPECT_EQ(f->ListeUtilisateurs->RowCount(), 3);  // the title and the two rows
  EXPECT_GT(f->PanelUtilisateurs->Height(), 0);
  // Clicks on the user's row walk his choice on; the validation hands back
  // one change per item, as the data half computes it.
  f->CliquerLigne(1);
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

// One unprotected room: the box unticked, the rows hidden, "next" offered.
// Ticking the box shows the rows with the owner's profile and its user
// given access (green ticks, the pictures of the program), and validating
// adds the profile to the room's entries.
TEST_F(FicheProtectionTest, TickingTheBoxGivesTheOwnersProfileAccess) {
  testsupport::TImagesPartagees images{QUILLON_DOSSIER_PARTAGE};
  ASSERT_TRUE(CreerUtilisateur("DEF"));  // a user without a profile: no row
  TFicheProtection* f = nullptr;
  CreerFicheSkinee(f, 1);
  f->Items = {{false, "ABC", {}}};
  f->Show();
  EXPECT_NE(f->ImageCocheVerte(), nullptr);
  EXPECT_NE(f->ImageCocheGrise(), nullptr);
  EXPECT_EQ(f->CheckProtege->State(), cbUnchecked);
  EXPECT_EQ(f->PanelUtilisateurs->Height(), 0);
  EXPECT_FALSE(f->PanelUtilisateurs->Visible());
  EXPECT_EQ(f->BtnValider->Caption(), "SupConstSuivant1");
  EXPECT_TRUE(f->BtnValider->Enabled());
  fiches_utilisateurs_test::CapturerFiche(f, "DroitsAccesSalleLibre");
  // A click on a row changes nothing while the box is unticked.
  f->CliquerLigne(0);
  EXPECT_EQ(f->Lignes()[0].Choix, ChoixInchange);

  f->CheckProtege->SetState(cbChecked);
  EXPECT_EQ(f->Changement(), ChangementProteger);
  EXPECT_EQ(f->PanelUtilisateurs->Height(), 240);
  ASSERT_EQ(f->Lignes().size(), 2u);
  EXPECT_EQ(f->Coche(0), TCocheAcces::Verte);
  EXPECT_EQ(f->Coche(1), TCocheAcces::Verte);
  EXPECT_EQ(f->BtnValider->Caption(), "SupConstValider1");
  EXPECT_TRUE(f->BtnValider->Enabled());
  EXPECT_EQ(f->BtnAnnuler->Caption(), "SupConstAnnuler");
  fiches_utilisateurs_test::CapturerFiche(f, "DroitsAccesProteger");
  // Unticked again: everything to unprotect, the rows hidden.
  f->CheckProtege->SetState(cbUnchecked);
  EXPECT_EQ(f->PanelUtilisateurs->Height(), 0);
  f->CheckProtege->SetState(cbChecked);
  f->BtnValider->Cliquer();
  ASSERT_EQ(f->Changements().size(), 1u);
  EXPECT_TRUE(f->Changements()[0].Protege);
  using Entree = std::pair<Byte, std::string>;
  EXPECT_EQ(f->Changements()[0].Ajouts, (std::vector<Entree>{{EntreeProfil, profil}}));
  f->Free();
}

// The course-creation dialog's entry, through the program's installer: the
// first opening gives the owner's profile access, the validation keeps the
// owner and rows, the next opening shows them again; nothing is written.
TEST_F(FicheProtectionTest, TheCreationModeKeepsTheRowsForTheCoursesToCome) {
  const Byte modeAvant = ModeTravail;
  ModeTravail = ModeModification;
  CodeUtilisateurConnecte = "ABC";
  InstallerEcransReglages();
  auto actif = std::make_shared<bool>(true);
  std::function<void(std::function<void(TFicheProtection*)>, int)> piloter =
      [&, actif](std::function<void(TFicheProtection*)> faire, int attente) {
        Application->QueueCall([&, actif, faire, attente] {
          if (!*actif) return;
          for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
            if (auto* f = dynamic_cast<TFicheProtection*>(Screen->Forms(i)); f && f->Visible()) {
              faire(f);
              if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
              return;
            }
          if (attente > 0) piloter(faire, attente - 1);
        });
      };
  TDroitsCreationCours droits;
  piloter(
      [&](TFicheProtection* f) {
        EXPECT_TRUE(f->ModeCreationCours);
        EXPECT_FALSE(f->CheckProtege->Enabled());
        EXPECT_EQ(f->CheckProtege->State(), cbChecked);
        EXPECT_EQ(f->ComboBoxProprietaire->GetText(), "ABC");
        ASSERT_EQ(f->Lignes().size(), 2u);
        EXPECT_EQ(f->Lignes()[0].Choix, ChoixTous);
        EXPECT_EQ(f->Coche(0), TCocheAcces::Verte);
        EXPECT_EQ(f->Coche(1), TCocheAcces::Verte);
        // The user's own row to no access: the owner keeps his green tick,
        // his profile loses its own.
        f->CliquerLigne(1);
        EXPECT_EQ(f->Lignes()[1].Choix, ChoixAucun);
        EXPECT_EQ(f->Coche(1), TCocheAcces::Verte);
        EXPECT_EQ(f->Coche(0), TCocheAcces::Aucune);
        EXPECT_TRUE(f->BtnValider->Enabled());
        f->BtnValider->Cliquer();
      },
      3000);
  EXPECT_TRUE(ModifierDroitsCreationCoursHook(droits));
  EXPECT_EQ(droits.ProprietaireCreationCours, "ABC");
  ASSERT_EQ(droits.DroitsCreationCours.size(), 2u);
  EXPECT_EQ(droits.DroitsCreationCours[0].Choix, ChoixAucun);
  bool vu = false;
  piloter(
      [&](TFicheProtection* f) {
        vu = true;
        ASSERT_EQ(f->Lignes().size(), 2u);
        EXPECT_EQ(f->Lignes()[0].Choix, ChoixAucun);
        EXPECT_EQ(f->Lignes()[1].Choix, ChoixAucun);
        f->BtnAnnuler->Cliquer();
      },
      3000);
  EXPECT_FALSE(ModifierDroitsCreationCoursHook(droits));
  EXPECT_TRUE(vu);
  *actif = false;
  DesinstallerEcransReglages();
  ModeTravail = modeAvant;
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
    f->CliquerLigne(0);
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

  // The rights kept by the course-creation dialog, given to a course: not
  // by a user who may not change its protection; by an administrator, the
  // profile's access withdrawn as the rows say.
  TDroitsCreationCours droits;
  droits.DroitsCreationCours = LignesDroitsAcces();
  ASSERT_FALSE(droits.DroitsCreationCours.empty());
  DecocherTousLesUtilisateursEtGroupes(droits.DroitsCreationCours);
  EXPECT_FALSE(AppliquerDroitsCreationCours(base.CoursA, droits, CodeUtilisateurConnecte));
  EXPECT_TRUE(Entree(base.CoursA, EntreeProfil, profil));
  grilleessai::AdministrateurEssai(true);
  CodeUtilisateurConnecte = "SPR";
  EXPECT_TRUE(AppliquerDroitsCreationCours(base.CoursA, droits, "SPR"));
  EXPECT_FALSE(Entree(base.CoursA, EntreeProfil, profil));
  EXPECT_TRUE(grilleessai::CoursProtegeEssai(base.CoursA));
  EXPECT_FALSE(AppliquerDroitsCreationCours(base.CoursB, droits, "SPR"));  // not protected
}
