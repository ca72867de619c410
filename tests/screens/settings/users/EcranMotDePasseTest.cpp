// The change-password dialog over a users base in memory (and, for the
// validation, on disk): its entry states as the fields change, the three
// wrong tries, the password written and read back by a fresh process; a
// capture of the dialog.
#include "screens/settings/users/EcranMotDePasse.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/InstallationReglages.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesParametres.h"

namespace motdepasse_test {

class MotDePasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fiches_utilisateurs_test::CollecterMessages(hooks, messages);
    codeAvant = CodeUtilisateurConnecte;
    baseUtilisateurs.Ouvrir();
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    abc = Utilisateurs->Numero;
    ASSERT_TRUE(DefinirMotDePasseUtilisateur(abc, "Secret"));
    Modifiable("ABC", true);
    ASSERT_TRUE(CreerUtilisateur("BLO"));
    ASSERT_TRUE(DefinirMotDePasseUtilisateur(Utilisateurs->Numero, "Bloque"));
    CodeUtilisateurConnecte = "ABC";
  }
  void TearDown() override {
    Application->ProcessMessages();
    baseUtilisateurs.Fermer();
    CodeUtilisateurConnecte = codeAvant;
  }
  static void Modifiable(const std::string& code, bool v) {
    ASSERT_TRUE(ChercherUtilisateurParCode(code));
    TypeUtilisateur u = *Utilisateurs;
    u.MotDePasseModifiable = v ? 1 : 0;
    ASSERT_TRUE(ModifierUtilisateur(u));
  }
  static bool Verifie(const std::string& code, const std::string& texte) {
    return ChercherUtilisateurParCode(code) && Utilisateurs->MotDePasse->Verifier(texte);
  }
  // The dialog as its menu command makes it, shown without a loop.
  TEcranMotDePasse* Dialogue() {
    TEcranMotDePasse* f = nullptr;
    CreerFicheSkinee(f, 1);
    f->Show();
    return f;
  }

  testsupport::HookGuard hooks;
  fiches_utilisateurs_test::TBaseUtilisateursEnMemoire baseUtilisateurs;
  std::vector<std::string> messages;
  Cardinal abc = 0;
  std::string codeAvant;
};

void Entree(TWinControl* c) { c->Perform(WM_CHAR, '\r', 0); }

}  // namespace motdepasse_test

using motdepasse_test::MotDePasseTest;

// The dialog's controls as made, then shown.
TEST_F(MotDePasseTest, ItsControls) {
  TEcranMotDePasse* f = nullptr;
  CreerFicheSkinee(f, 1);
  testsupport::EpinglerFormulaire(__FILE__, "controles_mot_de_passe.txt", *f, [f] {
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
}

// The entry state after each change of the fields, with what may be typed
// and whether Valider is offered.
TEST_F(MotDePasseTest, TheEntryStatesFollowTheFields) {
  using motdepasse_test::Entree;
  struct Pas {
    const char* nom;
    std::function<void(TEcranMotDePasse*)> faire;
    Integer etat;
  };
  TEcranMotDePasse* f = Dialogue();
  EXPECT_EQ(f->PUserName->Text(), "ABC");
  EXPECT_FALSE(f->PUserName->Enabled());
  EXPECT_TRUE(f->PUserName->ReadOnly());
  EXPECT_EQ(f->ActiveControl(), f->POldPassword);
  const Pas pas[] = {
      {"a wrong present password", [](TEcranMotDePasse* d) { d->POldPassword->SetText("SECRE"); }, 1},
      {"the right one, typed in lower case: both new texts empty are equal",
       [](TEcranMotDePasse* d) { d->POldPassword->SetText("secret"); }, 3},
      {"a new password", [](TEcranMotDePasse* d) { d->PNewPassword->SetText("NOUVEAU"); }, 2},
      {"a different confirmation", [](TEcranMotDePasse* d) { d->PConfirmation->SetText("NOUVEL"); }, 2},
      {"the same confirmation", [](TEcranMotDePasse* d) { d->PConfirmation->SetText("NOUVEAU"); }, 3},
      {"the present password wrong again", [](TEcranMotDePasse* d) { d->POldPassword->SetText("SECRETS"); }, 1},
      {"right again: the new texts were emptied", [](TEcranMotDePasse* d) { d->POldPassword->SetText("SECRET"); }, 3},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.nom);
    p.faire(f);
    EXPECT_EQ(f->EtatEdition(), p.etat);
    EXPECT_TRUE(f->POldPassword->Enabled());
    EXPECT_EQ(f->PNewPassword->Enabled(), p.etat >= 2);
    EXPECT_EQ(f->PConfirmation->Enabled(), p.etat >= 2);
    EXPECT_EQ(f->BValider->Enabled(), p.etat == 3);
    if (p.etat < 2) {
      EXPECT_EQ(f->PNewPassword->Text(), "");
      EXPECT_EQ(f->PConfirmation->Text(), "");
    }
  }
  EXPECT_EQ(f->POldPassword->Text(), "SECRET");  // typed in upper case
  // Enter on the confirmation while they differ says so.
  f->PNewPassword->SetText("X");
  Entree(f->PConfirmation);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "EcrMotDePasseConfirmationIncorrecte");
  EXPECT_EQ(f->ModalResult(), mrNone);
  f->Hide();
  // Closed, the dialog keeps nothing typed.
  EXPECT_EQ(f->POldPassword->Text(), "");
  EXPECT_EQ(f->PNewPassword->Text(), "");
  f->Free();

  // Nobody connected: the code is typed; a user who may not change his
  // password closes the dialog at once; one who may, without password,
  // needs no present password.
  CodeUtilisateurConnecte.clear();
  f = Dialogue();
  EXPECT_TRUE(f->PUserName->Enabled());
  EXPECT_FALSE(f->PUserName->ReadOnly());
  EXPECT_EQ(f->ActiveControl(), f->PUserName);
  EXPECT_EQ(f->EtatEdition(), 0);
  EXPECT_FALSE(f->POldPassword->Enabled());
  f->PUserName->SetText("SPR");
  EXPECT_EQ(f->EtatEdition(), 3);  // the supervisor's password is the empty one
  f->PUserName->SetText("BLO");
  EXPECT_EQ(f->EtatEdition(), 1);
  f->POldPassword->SetText("BLOQUE");
  EXPECT_EQ(f->EtatEdition(), 1);  // right, but he may not change it
  char touche = 'X';
  f->PUserNameKeyPress(f->PUserName, touche);
  EXPECT_EQ(messages.back(), "EcrMotDePasseNonModifiable");
  EXPECT_EQ(f->ModalResult(), mrCancel);
  f->Free();
}

// Three Enters on a wrong present password close the dialog with Cancel,
// and nothing is written.
TEST_F(MotDePasseTest, ThreeWrongTriesCloseTheDialog) {
  using motdepasse_test::Entree;
  TEcranMotDePasse* f = nullptr;
  CreerFicheSkinee(f, 1);
  Application->QueueCall([f] {
    f->POldPassword->SetText("FAUX");
    for (int i = 0; i < 3; ++i) Entree(f->POldPassword);
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  f->Free();
  EXPECT_EQ(messages, std::vector<std::string>(3, "EcrMotDePasseActuelIncorrect"));
  EXPECT_TRUE(Verifie("ABC", "Secret"));
}

// Validated through the menus' hook, the new password is in the users file:
// a fresh process reading it verifies the new password and not the old, and
// the file holds neither text.
TEST_F(MotDePasseTest, TheNewPasswordIsWrittenOneWay) {
  using motdepasse_test::Entree;
  testsupport::TempDir dir;
  NomFichierUtilisateurs = dir.File("Vardelo2008.Profils");
  ASSERT_TRUE(EnregistrerFichierUtilisateurs());
  hooks.Keep(ServicesDialoguesParametres.ChangerMotDePasse);
  InstallerEcransReglages();
  bool vu = false;
  std::function<void(int)> quandVisible = [&](int essais) {
    Application->QueueCall([&, essais] {
      auto* f = dynamic_cast<TEcranMotDePasse*>(Screen->ActiveForm());
      if (!f || !f->Visible()) {
        if (essais > 0) quandVisible(essais - 1);
        return;
      }
      vu = true;
      f->POldPassword->SetText("Secret");
      Entree(f->POldPassword);
      EXPECT_EQ(f->ActiveControl(), f->PNewPassword);
      f->PNewPassword->SetText("Nouveau");
      Entree(f->PNewPassword);
      EXPECT_EQ(f->ActiveControl(), f->PConfirmation);
      f->PConfirmation->SetText("nouveau");
      fiches_utilisateurs_test::CapturerFiche(f, "ChangementMotDePasse");
      Entree(f->PConfirmation);
    });
  };
  quandVisible(200);
  ServicesDialoguesParametres.ChangerMotDePasse();
  DesinstallerEcransReglages();
  EXPECT_TRUE(vu);
  EXPECT_TRUE(messages.empty());
  FermerFichierUtilisateurs();

  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    const auto octets = testsupport::ReadFileBytes(NomFichierUtilisateurs);
    const std::vector<Byte> lu(octets.begin(), octets.end());
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    const bool lisible = ChargerBaseUtilisateurs(&lu, nullptr).empty();
    const bool ok = lisible && Verifie("ABC", "NOUVEAU") && Verifie("ABC", "nouveau") && !Verifie("ABC", "Secret");
    ::_exit(ok ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  const auto octets = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  const std::string contenu(octets.begin(), octets.end());
  for (const char* texte : {"NOUVEAU", "Nouveau", "nouveau", "SECRET", "Secret"})
    EXPECT_EQ(contenu.find(texte), std::string::npos) << texte;
}
