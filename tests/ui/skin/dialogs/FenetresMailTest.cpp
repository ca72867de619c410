// The mail windows' shared controls: the files picked to attach (one,
// several, or none when cancelled) and the close-after-sending box kept in the user's settings.
#include "ui/skin/dialogs/FenetresMail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"

namespace {

using Fichiers = std::vector<std::string>;

// The dialog answered as the user would: `accepte`, with the one name it
// shows or the names of a multiple choice.
Fichiers Choisir(bool accepte, const std::string& nom, const Fichiers& plusieurs, std::string* dossier = nullptr) {
  testsupport::HookGuard gardes;
  gardes.Replace(FileDialogHook, [&](TOpenDialog* d, bool) {
    if (dossier) *dossier = d->InitialDir;
    EXPECT_TRUE(d->Options.Contains(ofAllowMultiSelect));
    d->FileName = nom;
    for (const std::string& f : plusieurs) d->Files()->Add(f);
    return accepte;
  });
  TForm fiche;
  return ChoisirFichiersAJoindre(&fiche, "/srv/documents");
}

}  // namespace

TEST(FenetresMail, TheFilesPickedAreAttachedInTheSharedFolder) {
  std::string dossier;
  EXPECT_EQ(Choisir(true, "/srv/documents/a.pdf", {}, &dossier), Fichiers{"/srv/documents/a.pdf"});
  EXPECT_EQ(dossier, "/srv/documents");
  // A multiple choice gives its list, not the name the dialog shows.
  EXPECT_EQ(Choisir(true, "/srv/a.pdf", {"/srv/a.pdf", "/srv/b.doc"}), (Fichiers{"/srv/a.pdf", "/srv/b.doc"}));
  EXPECT_TRUE(Choisir(false, "/srv/a.pdf", {"/srv/a.pdf"}).empty());
}

TEST(FenetresMail, TheCloseBoxKeepsTheUsersChoice) {
  NouveauxParametresUtilisateur();
  TForm fiche;
  auto* c = new TQSSkinCheckBox(&fiche);
  c->SetParent(&fiche);
  RetenirFermetureApresEnvoi(c);
  c->SetChecked(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().FermerFenetreMailApresEnvoi);
  c->SetChecked(false);
  EXPECT_FALSE(ParametresUtilisateur()->Valeurs().FermerFenetreMailApresEnvoi);
  LibererParametresUtilisateur();
  // Without settings the click does nothing.
  c->SetChecked(true);
  NouveauxParametresUtilisateur();
}
