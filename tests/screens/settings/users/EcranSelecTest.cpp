// The dialog choosing the users given a profile: its controls as made, then
// filled with two candidates and shown.
#include "screens/settings/users/EcranSelec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/users/AdministrationUtilisateurs.h"

TEST(EcranSelec, ItsControls) {
  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  fiches_utilisateurs_test::CollecterMessages(hooks, messages);
  TEcranSelec* f = nullptr;
  CreerFicheSkinee(f, 1);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection_utilisateurs.txt", *f, [f] {
    TLigneUtilisateurAdmin a, b;
    a.Numero = 2;
    a.Code = "ABC";
    a.Nom = "Martin";
    b.Numero = 3;
    b.Code = "DEF";
    b.Nom = "Bernard";
    f->Remplir({a, b});
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
  EXPECT_TRUE(messages.empty());
}
