// The File menu's commands in the assembled program, scripted offscreen: an
// Open during an in-place entry only ends it; a remembered base deleted
// since does nothing; the archive commands stop after their message when
// their folder cannot be made; a change of connection left without a login
// keeps the former user, his rights and his mode, and opens the base again;
// the check of a sound base says so, in the wait window; the course
// check of the selection; the time-grid dialog of a new base,
// cancelled then validated; the base search; the support dialog. The outer
// test runs this test program again, the inner run does the work in a
// process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "application/ArchiveBase.h"
#include "application/Fichier.h"
#include "application/Registre.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "database/RecordStore.h"
#include "screens/courses/SupSelectionCours.h"
#include "display/main/CommandesMenusFichiers.h"
#include "display/main/EcrMenus.h"
#include "display/main/FicheGrilleHoraire.h"
#include "display/main/FicheRechercherBase.h"
#include "display/main/FicheEnvoiBaseAssistance.h"
#include "application/EnvoiAssistance.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ListView.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "data/resources/SupParametresPreferences.h"
#include "platform/qt/Forms.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Menus.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesParametres.h"

namespace commandes_fichiers_scenario_test {

TEST(CommandesFichiersScenario, OuvrirRouvrirArchiverConnexionVerifier) {
  if (std::getenv("QUILLON_COMMANDES_FICHIERS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_COMMANDES_FICHIERS_INTERNE",
                                               "CommandesFichiersScenarioInterne.*");
}

TEST(CommandesFichiersScenarioInterne, OuvrirRouvrirArchiverConnexionVerifier) {
  if (!std::getenv("QUILLON_COMMANDES_FICHIERS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] { return true; }));
  ASSERT_NE(Menus, nullptr);
  ASSERT_TRUE(FichierOWK().Charge());
  const std::string ouverte = FichierOWK().NomFichier();

  std::vector<std::string> messages;
  const TCrochetAfficherMessage messagesAvant = CrochetAfficherMessage;
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Oui;
  };
  Integer dialogues = 0;
  testsupport::HookGuard hooks(FileDialogHook, [&dialogues](TOpenDialog*, bool) {
    ++dialogues;
    return false;
  });

  // Open while a cell is being edited: the edit ends, no dialog; the
  // second click shows it.
  {
    testsupport::HookGuard saisie(CrochetSaisieEnPlaceEnCours, [] { return true; });
    Menus->Executer("CmdChargerBaseClick", Menus->Item("CmdChargerBase"));
  }
  EXPECT_EQ(dialogues, 0);
  Menus->Executer("CmdChargerBaseClick", Menus->Item("CmdChargerBase"));
  EXPECT_EQ(dialogues, 1);

  // A remembered base deleted since: nothing opens, nothing is said.
  const std::string disparue = dir.File("Disparue.SMP");
  std::ofstream(disparue) << "x";
  MemoriserBase(disparue);
  ASSERT_TRUE(DeleteFile(disparue));
  TMenuItem recent(nullptr);
  recent.Tag = 1;
  ASSERT_EQ(LireBaseMemorisee(1), disparue);
  messages.clear();
  Menus->Commandes["RechargerBaseNumeroClick"](&recent);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(FichierOWK().Charge());
  EXPECT_EQ(FichierOWK().NomFichier(), ouverte);

  // The archives' folder cannot be made (a file stands in the way): the
  // message, and no archive dialog.
  {
    const std::string bloque = dir.File("bloque");
    std::ofstream(bloque) << "x";
    const char* avant = std::getenv("QUILLON_DATA_DIR");
    const std::string donnees = avant ? avant : "";
    setenv("QUILLON_DATA_DIR", (bloque + "/donnees").c_str(), 1);
    Integer archives = 0;
    testsupport::HookGuard archive(ServicesArchive.ChoisirFichierAEnregistrer,
                                   [&archives](const std::string&, const std::string&, const std::string&,
                                               const std::string&) {
                                     ++archives;
                                     return std::string();
                                   });
    archive.Replace(ServicesArchive.ChoisirFichierAOuvrir,
                    [&archives](const std::string&, const std::string&, const std::string&, const std::string&) {
                      ++archives;
                      return std::string();
                    });
    messages.clear();
    Menus->Executer("CmdArchiveBaseClick", Menus->Item("CmdArchiverCompacterBase"));
    Menus->Executer("CmdArchiveBaseClick", Menus->Item("CmdRecupererBase"));
    EXPECT_EQ(messages, (std::vector<std::string>(2, TraduireCle("EcrMenusPbEcritureSurC"))));
    EXPECT_EQ(archives, 0);
    setenv("QUILLON_DATA_DIR", donnees.c_str(), 1);
    EXPECT_EQ(DossierArchivesBases(), IncludeTrailingPathDelimiter(UserDataFolder()) + "Archives");
  }

  // The base archived, then restored under another folder: the restored
  // base opens as its files are, with nothing to save (a folder of its own:
  // the base search below walks the test's).
  {
    testsupport::TempDir ailleurs;
    const std::string zip = ailleurs.File("archives/Lycee.zip");
    const std::string restauree = ailleurs.File("restauree/Restauree.SMP");
    ASSERT_TRUE(ForceDirectories(ExtractFilePath(zip)));
    ASSERT_TRUE(ForceDirectories(ExtractFilePath(restauree)));
    testsupport::HookGuard archive(ServicesArchive.ChoisirFichierAEnregistrer,
                                   [&](const std::string&, const std::string&, const std::string&,
                                       const std::string&) { return FileExists(zip) ? restauree : zip; });
    archive.Replace(ServicesArchive.ChoisirFichierAOuvrir,
                    [&](const std::string&, const std::string&, const std::string&, const std::string&) { return zip; });
    Menus->Executer("CmdArchiveBaseClick", Menus->Item("CmdArchiverCompacterBase"));
    ASSERT_TRUE(FileExists(zip));
    Menus->Executer("CmdArchiveBaseClick", Menus->Item("CmdRecupererBase"));
    ASSERT_TRUE(FichierOWK().Charge());
    EXPECT_EQ(CompareText(NetBaseNumero(NumeroNetBaseCourante)->NomFichier(), restauree), 0)
        << NetBaseNumero(NumeroNetBaseCourante)->NomFichier();
    EXPECT_FALSE(FichierOWK().Modifie());
    EXPECT_FALSE(NetBaseNumero(NumeroNetBaseCourante)->Session()->Modifiee());
    ASSERT_TRUE(LireLaBase(base));
    ASSERT_EQ(FichierOWK().NomFichier(), ouverte);
  }

  // A change of connection left after a failed attempt: the former user,
  // his rights and his mode, and the base open again.
  {
    const std::string code = CodeUtilisateurConnecte;
    const Byte mode = ModeTravail;
    const bool droit = DroitModifierCours();
    ASSERT_TRUE(UtilisateurConnecte);
    std::string titre;
    testsupport::HookGuard connexion(ServicesDialoguesParametres.ChangerConnexion,
                                     [&titre](const std::string& t) {
                                       titre = t;
                                       Integer resultat = 0;
                                       EXPECT_FALSE(VerifierConnexion("PERSONNE", "faux", resultat));
                                       EXPECT_TRUE(CodeUtilisateurConnecte.empty() || !UtilisateurConnecte);
                                       return false;
                                     });
    Menus->Executer("CmdChangerDeConnexionClick", Menus->Item("CmdChangerDeConnexion"));
    EXPECT_FALSE(titre.empty());
    EXPECT_TRUE(UtilisateurConnecte);
    EXPECT_EQ(CodeUtilisateurConnecte, code);
    EXPECT_EQ(ModeTravail, mode);
    EXPECT_EQ(DroitModifierCours(), droit);
    EXPECT_TRUE(FichierOWK().Charge());
    EXPECT_EQ(FichierOWK().NomFichier(), ouverte);
  }

  // The check of a sound base, inside the wait window.
  messages.clear();
  {
    std::vector<std::string> attentes;
    testsupport::HookGuard attente(FairePatienterHook,
                                   [&attentes](const std::string& texte, const std::function<void()>& travail) {
                                     attentes.push_back(texte);
                                     travail();
                                   });
    VerifierEtReparerBase();
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("SupTestsVerificationEnCours")});
  }
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcrMenusAucunDefautsDetectes")});

  // New base: the grid dialog cancelled leaves the base open as it was;
  // validated with 8 hours of 4 places from Monday to Friday, the new base
  // has that grid, and opened again it is the same, unmodified.
  {
    const std::string neuve = dir.File("Neuve.SMP");
    hooks.Replace(FileDialogHook, [&neuve](TOpenDialog* d, bool enregistrer) {
      if (!enregistrer) return false;
      d->FileName = neuve;
      return true;
    });
    bool vue = false;
    Application->QueueCall([&vue] {
      if (TFicheParametresAutorisations* f = FicheGrilleHoraireOuverte()) {
        vue = f->CheckCFA->Visible();
        f->SetModalResult(mrCancel);
      }
    });
    Menus->Executer("CmdNouvelleBaseClick", Menus->Item("CmdNouvelleBase"));
    EXPECT_TRUE(vue);
    EXPECT_TRUE(FichierOWK().Charge());
    EXPECT_EQ(FichierOWK().NomFichier(), ouverte);
    EXPECT_FALSE(FileExists(neuve));
    Application->QueueCall([] {
      TFicheParametresAutorisations* f = FicheGrilleHoraireOuverte();
      if (!f) return;
      for (std::size_t j = 0; j < f->CheckJours.size(); ++j) f->CheckJours[j]->SetChecked(j < 5);
      f->ComboHeures->SetItemIndex(8 - 2);
      f->ComboPas->SetItemIndex(1);
      f->BtnValiderClick();
    });
    Menus->Executer("CmdNouvelleBaseClick", Menus->Item("CmdNouvelleBase"));
    ASSERT_TRUE(FichierOWK().Charge());
    EXPECT_EQ(CompareText(FichierOWK().NomFichier(), ExtractFileName(neuve)), 0) << FichierOWK().NomFichier();
    const auto grille = [] {
      return std::vector<Integer>{BlocPreferencesBase.HeuresParJour, BlocPreferencesBase.PlacesParJour,
                                  TBlocPreferencesBase::JoursParSemaine()};
    };
    EXPECT_EQ(grille(), (std::vector<Integer>{8, 32, 5}));
    // A new base is written whole, then left to save: its session is
    // marked modified once it is made, and the file shows it.
    EXPECT_TRUE(FichierOWK().Modifie());
    // Read again at once: the users' list-reduction preferences the new
    // base was written without are made on reading, and leave it unmodified.
    ASSERT_TRUE(LireLaBase(neuve));
    EXPECT_EQ(grille(), (std::vector<Integer>{8, 32, 5}));
    EXPECT_FALSE(FichierOWK().Modifie());
    EXPECT_FALSE(NetBaseNumero(NumeroNetBaseCourante)->Session()->Modifiee());
  }

  // The base search over the test's folder: the bases found are listed,
  // a row of a base enables Open, which opens it and closes the window.
  {
    std::vector<std::string> trouves;
    bool ouvrable = false;
    Application->QueueCall([&] {
      TFicheRechercherBase* f = FicheRechercherBaseOuverte();
      if (!f) return;
      f->SetDossierDepart(dir.Path());
      f->RechercherClick();
      for (Integer i = 0; i < f->ListeRecherche->Items()->Count(); ++i)
        trouves.push_back(f->ListeRecherche->Items()->Item(i)->Caption());
      for (Integer i = 0; i < f->ListeRecherche->Items()->Count(); ++i)
        if (f->ListeRecherche->Items()->Item(i)->Caption() == "Lycee.SMP")
          f->ListeRecherche->SetSelected(f->ListeRecherche->Items()->Item(i));
      f->ListeRechercheChange();
      ouvrable = f->OuvrirFichier->Enabled();
      f->OuvrirFichierClick();
      if (FicheRechercherBaseOuverte()) f->SetModalResult(mrCancel);
    });
    Menus->Executer("RechercherBaseClick", Menus->Item("RechercherBase"));
    std::sort(trouves.begin(), trouves.end());
    // The new base, closed with its creation unsaved, was saved and left its
    // former version beside it; the school's base, opened and never changed,
    // was never saved.
    EXPECT_EQ(trouves, (std::vector<std::string>{"Lycee.SMP", "Neuve.SMP", "Neuve_ancien.SMP"}));
    EXPECT_TRUE(ouvrable);
    EXPECT_EQ(FichierOWK().NomFichier(), ouverte);
  }

  // The support dialog: Send with no description says why and stays; once
  // filled it closes and the mail goes with what was typed.
  {
    std::vector<std::string> refus;
    hooks.Replace(AfficherMessageHook, [&refus](Integer, const std::string& texte, const std::string&, Integer) {
      refus.push_back(texte);
      return ID_Oui;
    });
    std::vector<TCourrierMime> envoyes;
    hooks.Replace(EnvoyerCourrierHook, [&envoyes](const TCourrierMime& courrier, std::string&) {
      envoyes.push_back(courrier);
      return true;
    });
    bool resteOuvert = false;
    Application->QueueCall([&] {
      TFicheEnvoieBaseAsssitance* f = FicheEnvoiAssistanceOuverte();
      if (!f) return;
      f->EditNomFichier->SetText("");
      f->BtnValiderClick();
      resteOuvert = FicheEnvoiAssistanceOuverte() == f && f->ModalResult() == mrNone;
      f->MemoDescription->Lines()->Add("La grille ne s'affiche plus.");
      f->EditNomEtablissement->SetText("Lycée Savaret");
      f->EditNomExpediteur->SetText("Durand");
      f->EditTelephone->SetText("01 23 45 67 89");
      f->EditEmailDest->SetText("assistance@example.org");
      f->BtnValiderClick();
      if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
    });
    Menus->Executer("CmdEnvoiBaseAssistanceClick", Menus->Item("CmdEnvoiBaseAssistance"));
    EXPECT_TRUE(resteOuvert);
    // The refusal, then the sender's report once the mail went.
    ASSERT_EQ(refus.size(), 2U);
    EXPECT_EQ(refus[0], TraduireCle("EcrAffEnvoiBaseAssistanceUnDesChamps"));
    ASSERT_EQ(envoyes.size(), 1U);
    EXPECT_EQ(envoyes[0].Destinataire, "assistance@example.org");
    EXPECT_NE(envoyes[0].Message.find("Durand"), std::string::npos);
  }


  // The course check of the selection, the current course kept: a sound
  // course, the same damaged, two courses of no family (the first is
  // checked), no selection (nothing said). Its item is hidden, so never
  // clicked: the command is run from the menus' table, as the item would.
  {
    const std::string sain = TraduireCle("EcrMenusAucunProblèmedétecté/Cours");
    const std::string abime = TraduireCle("EcrMenusProblèmeIntégritéCours");
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
    ASSERT_TRUE(CreerCours(1, 2, 0, false, semaines, semaines));
    const Cardinal a = CoursCourant();
    ASSERT_TRUE(CreerCours(1, 2, 0, false, semaines, semaines));
    const Cardinal b = CoursCourant();
    // Shown by the course list, as the selection asks.
    for (Cardinal c : {a, b}) {
      ASSERT_TRUE(LireCours(c));
      TableCours()->Extrait = 1;
      ASSERT_TRUE(ModifierCoursCourant());
    }
    const auto verifier = [&](const std::vector<Cardinal>& cours) {
      SelectionnerCours(TEnsembleNumeros(cours), true);
      messages.clear();
      EXPECT_TRUE(LireCours(b));
      Menus->Commandes.at("CmdVerifierCoursSelectionnesClick")(nullptr);
      EXPECT_EQ(CoursCourant(), b);
      return messages;
    };
    EXPECT_FALSE(Menus->Item("CmdVerifierCoursSelectionnes")->Visible);
    EXPECT_EQ(verifier({a}), std::vector<std::string>{sain});
    ASSERT_TRUE(LireCours(a));
    TableCours()->Duree = 0;
    ASSERT_TRUE(XiModifier(TableCours()));
    EXPECT_EQ(verifier({a}), std::vector<std::string>{abime});
    EXPECT_EQ(verifier({b}), std::vector<std::string>{sain});
    EXPECT_EQ(verifier({a, b}), std::vector<std::string>{abime});
    EXPECT_TRUE(verifier({}).empty());
    for (Cardinal c : {a, b}) {
      ASSERT_TRUE(LireCours(c));
      ASSERT_TRUE(SupprimerCoursCourantEntier(0));
    }
    SelectionnerCours(TEnsembleNumeros(), true);
    ASSERT_TRUE(EnregistrerBase());
  }

  CrochetAfficherMessage = messagesAvant;
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace commandes_fichiers_scenario_test
