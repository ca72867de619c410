/*
 * Tests the folder chooser and the customised open and save dialogs, with hooks answering in place
 * of real windows. A folder is chosen in two ways: Execute asks SelectDirectoryHook, while
 * DossierChange, SelectionChange and then Valider imitate a user who moves through folders and
 * presses the action button. Either way the result is read from FullPath. The customised dialogs
 * pass through FileDialogHook, which notes the button caption they have when shown.
 */
#include "ui/controls/VclDlgs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// Answers the folder dialogs with a scripted folder, and notes what it was asked.
struct DossierScripte {
  std::string reponse;
  bool accepte = true;
  std::string depart;
  // The dossier parameter brings the starting folder in and takes the chosen one out. Declared
  // last, the guard is built after the members its lambda uses and destroyed before them. The
  // lambda holds this, so the object must stay where it was made.
  testsupport::HookGuard hook{SelectDirectoryHook, [this](const std::string&, std::string& dossier) {
                                depart = dossier;
                                if (accepte) dossier = reponse;
                                return accepte;
                              }};
};

}  // namespace

TEST(VclDlgs, FileNameAndFilterCannotBeTouched) {
  TChoixRepertoireDialog d;
  EXPECT_EQ(d.FileName(), "NE PAS TOUCHER");
  EXPECT_EQ(d.Filter(), "NE PAS TOUCHER");
  // Both setters are accepted and change nothing. The class's own FileName() hides the base field
  // of that name, hence the cast used below to read it.
  d.SetFileName("autre.txt");
  d.SetFilter("Textes|*.txt");
  EXPECT_EQ(d.FileName(), "NE PAS TOUCHER");
  EXPECT_EQ(d.Filter(), "NE PAS TOUCHER");
  // What the dialog itself is given matches no real file.
  EXPECT_EQ(static_cast<TOpenDialog&>(d).FileName, "TEXTEBIDON7894456quinaaucunechancedexister.zzz");
  EXPECT_EQ(d.DefaultExt, "zzz");
  EXPECT_TRUE(d.Options.Contains(ofPathMustExist));
  EXPECT_FALSE(d.Options.Contains(ofFileMustExist));
  EXPECT_EQ(d.FullPath(), "");
}

TEST(VclDlgs, ActionButtonEntersTheSelectedSubFolderOrTakesTheFolderShown) {
  testsupport::TempDir tmp;
  std::string racine = tmp.Path();
  std::filesystem::create_directory(tmp.File("Cours"));
  struct Cas {
    const char* nom;
    std::string dossier, selection;
    bool actif;
    std::string choisi;
  } cas[] = {
      {"nothing selected: the folder shown", racine, "", true, racine + "/"},
      {"a sub-folder selected: entered", racine, "Cours", true, racine + "/Cours"},
      {"a selected name that is no folder", racine, "absent", false, ""},
      {"a folder shown that does not exist", racine + "/absent", "", false, ""},
  };
  for (const Cas& c : cas) {
    TChoixRepertoireDialog d;
    d.DossierChange(c.dossier);
    d.SelectionChange(c.selection);
    EXPECT_EQ(d.BoutonActionActif(), c.actif) << c.nom;
    // These rows stop at the inactive button: there is no choice to confirm and no path to
    // compare.
    if (!c.actif) continue;
    d.Valider();
    EXPECT_EQ(d.FullPath(), c.choisi) << c.nom;
  }
}

TEST(VclDlgs, ChoosingAFolderLeavesTheCurrentFolderAlone) {
  testsupport::TempDir tmp;
  std::filesystem::create_directory(tmp.File("Exports"));
  // Noted before the dialog runs, because a change of current folder would alter how relative
  // paths resolve in the whole process.
  std::filesystem::path avant = std::filesystem::current_path();
  DossierScripte script;
  script.reponse = tmp.File("Exports");
  TChoixRepertoireDialog d;
  d.InitialDir = tmp.Path();
  d.LabelToButtonAction = "Choisir";
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(d.FullPath(), script.reponse);
  EXPECT_EQ(script.depart, tmp.Path());
  EXPECT_EQ(std::filesystem::current_path(), avant);
  // The action button is the other way to a choice, so it is held to the same rule.
  d.Valider();
  EXPECT_EQ(std::filesystem::current_path(), avant);
}

TEST(VclDlgs, RefusedOrMissingFolderChoosesNothing) {
  testsupport::TempDir tmp;
  DossierScripte script;
  TChoixRepertoireDialog d;
  script.accepte = false;
  EXPECT_FALSE(d.Execute());
  // Accepting is not enough: the answered folder was never created, so Execute returns false as
  // for a refusal and FullPath stays empty.
  script.accepte = true;
  script.reponse = tmp.File("absent");
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(d.FullPath(), "");
}

TEST(VclDlgs, CustomisedDialogsRunTheirShowHandlerOnlyWhenGiven) {
  std::string libelle = "Importer";
  // Starts as "?" so that the empty caption found after the first dialog proves the hook was
  // reached.
  std::string bouton = "?";
  testsupport::HookGuard hook(FileDialogHook, [&](TOpenDialog* d, bool) {
    bouton = d->OkButtonCaption;
    d->FileName = "/tmp/x.csv";
    return true;
  });
  TCustomizeOpenDialog sans(nullptr, nullptr, nullptr);
  EXPECT_TRUE(sans.Execute());
  EXPECT_EQ(bouton, "");  // the standard dialog, unchanged
  EXPECT_EQ(sans.LibelleBouton(), "");
  // The show handler has to run before the hook, or the caption it sets would come too late to be
  // seen. It receives the dialog as a TObject and casts it to the class it was attached to.
  TCustomizeOpenDialog avec(
      nullptr,
      [](TObject* s) {
        auto* d = static_cast<TCustomizeOpenDialog*>(s);
        d->OkButtonCaption = d->LibelleBouton();
      },
      &libelle);
  EXPECT_TRUE(avec.Execute());
  EXPECT_EQ(bouton, "Importer");
  TCustomizeSaveDialog sauver(
      nullptr, [](TObject* s) { static_cast<TCustomizeSaveDialog*>(s)->OkButtonCaption = "Exporter"; }, &libelle);
  EXPECT_TRUE(sauver.Execute());
  EXPECT_EQ(bouton, "Exporter");
}
