// The Velbrik export's dialogs offscreen: the manual one keeps its date
// within the base's year and remembers its folder and date in its option
// tree; the automatic one shows a stored block (hidden triggers included),
// stays open on a missing folder while the export is ticked, closes without
// change otherwise, and gives back the block it shows; both rendered and
// checked by pngcheck. The screen side of the run: its hooks installed, the
// question of a base from elsewhere.
#include "exchange/ecrans/FicheExportVelbrik.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "exchange/ecrans/CommandesVelbrik.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/dialogs/EcrConfi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace fiche_export_velbrik_test {

void RenduVelbrikVerifie(TWinControl* fenetre, const std::string& nom) {
  auto image = qttest::WhiteBitmap(fenetre->Width(), fenetre->Height());
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, nom);
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

class DialoguesVelbrik : public ::testing::Test {
 protected:
  void SetUp() override {
    avaitParametres_ = ParametresBase() != nullptr;
    NouveauxParametresBase(45537);  // 2024-09-02
    // The two formatted texts with their places, the others as their keys.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "EcrExportationAutoVelbrikRepInexistant") return "absent %s";
      if (cle == "EcrExportationAutoVelbrikConfirmerDossier") return "%s > %s ?";
      return cle;
    });
    hooks_.Keep(CrochetAfficherMessage);
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return reponse_;
    };
  }
  void TearDown() override {
    if (avaitParametres_) NouveauxParametresBase(45000);
    else LibererParametresBase();
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  std::vector<std::string> messages_;
  Integer reponse_ = RM_Oui;
  bool avaitParametres_ = false;
};

// The date stays within the base's year (both ends included); the option
// tree gives the folder and a date, which is bounded too, and gets them back
// at validation.
TEST_F(DialoguesVelbrik, ManualDialogKeepsItsDateInTheYearAndItsOptions) {
  std::unique_ptr<TFicheExportManuelVelbrik> f(new TFicheExportManuelVelbrik(nullptr));
  const TDateTime premiere = PremiereDateBase(), derniere = DerniereDateBase();
  struct Cas {
    TDateTime saisie, attendue;
  };
  for (const Cas& c : {Cas{premiere + 10, premiere + 10}, Cas{premiere - 1, premiere}, Cas{derniere, derniere},
                       Cas{derniere + 0.5, derniere + 0.5}, Cas{derniere + 1, premiere}}) {
    f->SetDateExport(c.saisie);
    EXPECT_EQ(f->DateExport(), c.attendue) << c.saisie;
  }

  TProprietes options;
  TypeValeurProp v;
  ChaineEnValeurProp(dossier_.Path(), v);
  options.AjouterValeur("OptionsExportManuelVelbrik.Repertoire", v);
  DateTimeEnValeurProp(premiere - 300, v);  // a date of the year before
  options.AjouterValeur("OptionsExportManuelVelbrik.DateSaisie", v);
  f->Options = &options;
  f->Preparer();
  EXPECT_EQ(f->DateExport(), premiere);
  EXPECT_EQ(f->Repertoire(), dossier_.Path());
  EXPECT_EQ(f->EditRepertoire->Text(), dossier_.Path());
  EXPECT_EQ(f->SaisieDateDuJour->MinDate(), premiere);
  EXPECT_EQ(f->SaisieDateDuJour->MaxDate(), derniere);

  // Another folder chosen, a date entered, then validated.
  hooks_.Replace(SelectDirectoryHook, [this](const std::string&, std::string& d) {
    d = dossier_.File("velbrik");
    return true;
  });
  f->ParcourirClick(f->Parcourir);
  f->SaisieDateDuJour->SetDate(premiere + 20);
  EXPECT_EQ(f->DateExport(), premiere + 20);
  f->BtnValiderClick(f->BtnValider);
  EXPECT_EQ(f->ModalResult(), mrOk);
  EXPECT_EQ(options.LireChaine("OptionsExportManuelVelbrik.Repertoire", ""), dossier_.File("velbrik"));
  ASSERT_TRUE(options.Chercher("OptionsExportManuelVelbrik.DateSaisie", v));
  EXPECT_EQ(ValeurPropEnDouble(v), premiere + 20);
  RenduVelbrikVerifie(f.get(), "export_manuel_velbrik");
}

// The folder typed in the field is the one exported into and remembered,
// not the one the dialog opened with.
TEST_F(DialoguesVelbrik, ManualDialogTakesTheFolderTyped) {
  std::unique_ptr<TFicheExportManuelVelbrik> f(new TFicheExportManuelVelbrik(nullptr));
  TProprietes options;
  f->Options = &options;
  f->Preparer();
  EXPECT_FALSE(f->EditRepertoire->ReadOnly());
  f->EditRepertoire->SetText(dossier_.File("tape"));
  f->BtnValiderClick(f->BtnValider);
  EXPECT_EQ(f->ModalResult(), mrOk);
  EXPECT_EQ(f->Repertoire(), dossier_.File("tape"));
  EXPECT_EQ(options.LireChaine("OptionsExportManuelVelbrik.Repertoire", ""), dossier_.File("tape"));
}

// A folder whose name holds accents, typed, chosen or read from the
// options: the field shows it as text, the export and the options get the
// file system's name (UTF-8), older options that kept the name's own bytes
// read the same folder; the automatic export's block keeps the name.
TEST_F(DialoguesVelbrik, FoldersAreTheFileSystemsNames) {
  const std::string nom = dossier_.File("export \xC3\xA9t\xC3\xA9"), texte = dossier_.File("export \xE9t\xE9");
  std::filesystem::create_directories(nom);
  hooks_.Replace(SelectDirectoryHook, [&nom](const std::string&, std::string& d) {
    d = nom;
    return true;
  });
  const struct {
    const char* cas;
    const char* option;  // the option tree's folder, none when empty
    bool tape, choisi;
  } manuels[] = {
      {"typed", "", true, false},
      {"chosen", "", false, true},
      {"read from the options", "texte", false, false},
      {"read from older options", "nom", false, false},
  };
  for (const auto& c : manuels) {
    SCOPED_TRACE(c.cas);
    std::unique_ptr<TFicheExportManuelVelbrik> f(new TFicheExportManuelVelbrik(nullptr));
    TProprietes options;
    if (*c.option) {
      TypeValeurProp v;
      ChaineEnValeurProp(std::string(c.option) == "nom" ? nom : texte, v);
      options.AjouterValeur("OptionsExportManuelVelbrik.Repertoire", v);
    }
    f->Options = &options;
    f->Preparer();
    if (c.tape) f->EditRepertoire->SetText(texte);
    if (c.choisi) f->ParcourirClick(f->Parcourir);
    EXPECT_EQ(f->EditRepertoire->Text(), texte);
    f->BtnValiderClick(f->BtnValider);
    EXPECT_EQ(f->Repertoire(), nom);
    EXPECT_EQ(options.LireChaine("OptionsExportManuelVelbrik.Repertoire", ""), texte);
  }

  std::unique_ptr<TFicheExportationAutoVelbrik> a(new TFicheExportationAutoVelbrik(nullptr));
  a->ChargerParametres({"/x/", true, 0, 0.5, 4, false});
  a->EditChemin1Etab->SetText(texte + "/");
  a->BtnValiderClick(a->BtnValider);
  EXPECT_EQ(a->ModalResult(), mrOk);
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_EQ(a->Parametres().Repertoire, nom + "/");
  a->ChargerParametres(a->Parametres());
  EXPECT_EQ(a->EditChemin1Etab->Text(), texte + "/");
  a->ParcourirOneClick(a->ParcourirOne);
  EXPECT_EQ(a->EditChemin1Etab->Text(), texte + "/");
  // A folder chosen whose name the text cannot show is the one validated.
  const std::string lodz = dossier_.File("\xC5\x81\xC3\xB3" "d\xC5\xBA");
  std::filesystem::create_directories(lodz);
  hooks_.Replace(SelectDirectoryHook, [&lodz](const std::string&, std::string& d) {
    d = lodz;
    return true;
  });
  a->ParcourirOneClick(a->ParcourirOne);
  EXPECT_EQ(a->EditChemin1Etab->Text(), dossier_.File("?\xF3" "d?/"));
  a->SetModalResult(mrNone);
  a->BtnValiderClick(a->BtnValider);
  EXPECT_EQ(a->ModalResult(), mrOk);
  EXPECT_EQ(a->Parametres().Repertoire, lodz + "/");
  a->EditChemin1Etab->SetText(dossier_.File("absent \xE9t\xE9"));
  a->BtnValiderClick(a->BtnValider);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "absent " + dossier_.File("absent \xE9t\xE9"));
}

// A stored block shown as it is: the hidden triggers chosen when stored, the
// closing chosen for a block that is off with a hidden trigger.
TEST_F(DialoguesVelbrik, AutomaticDialogShowsTheStoredBlock) {
  std::unique_ptr<TFicheExportationAutoVelbrik> f(new TFicheExportationAutoVelbrik(nullptr));
  EXPECT_FALSE(f->Charge());
  EXPECT_FALSE(f->RadioHeureFixe->Visible());
  EXPECT_FALSE(f->CBFrequence->Visible());
  struct Cas {
    bool active;
    Byte moment;
    TQSSkinRadioButton* TFicheExportationAutoVelbrik::* choisi;
  };
  for (const Cas& c : {Cas{true, 0, &TFicheExportationAutoVelbrik::RadioFermeture},
                       Cas{true, 1, &TFicheExportationAutoVelbrik::RadioSave},
                       Cas{true, 2, &TFicheExportationAutoVelbrik::RadioHeureFixe},
                       Cas{true, 3, &TFicheExportationAutoVelbrik::RadioIntervalleHeures},
                       Cas{false, 2, &TFicheExportationAutoVelbrik::RadioFermeture}}) {
    f->ChargerParametres({"/x/", c.active, c.moment, 0.5, 4, false});
    EXPECT_TRUE((f.get()->*c.choisi)->Checked()) << int(c.moment) << c.active;
    EXPECT_EQ(f->CheckBoxActiver->Checked(), c.active);
    EXPECT_EQ(f->RadioSave->Enabled(), c.active);
    EXPECT_TRUE(f->RadioSupprimer->Checked());
    EXPECT_EQ(f->PanelHeureExport->Caption(), "12:00");
  }
  EXPECT_TRUE(f->Charge());
  f->CheckBoxActiver->SetChecked(false);
  EXPECT_FALSE(f->RadioFermeture->Enabled());
  f->CheckBoxActiver->SetChecked(true);
  EXPECT_TRUE(f->RadioFermeture->Enabled());
  RenduVelbrikVerifie(f.get(), "export_auto_velbrik");
}

// Validation: a missing folder keeps the dialog open while the export is
// ticked (with a message), and closes it unchanged otherwise; an existing
// folder gives the block of the controls, the hidden hour and interval kept.
TEST_F(DialoguesVelbrik, AutomaticDialogValidatesItsFolder) {
  std::unique_ptr<TFicheExportationAutoVelbrik> f(new TFicheExportationAutoVelbrik(nullptr));
  const BlocExportAutoVelbrik charge{"/existe/pas/", true, 0, 0.75, 6, true};
  f->ChargerParametres(charge);
  f->BtnValiderClick(f->BtnValider);
  EXPECT_EQ(f->ModalResult(), mrNone);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("/existe/pas/"), std::string::npos);

  f->CheckBoxActiver->SetChecked(false);
  f->BtnValiderClick(f->BtnValider);
  EXPECT_EQ(f->ModalResult(), mrCancel);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(f->Parametres(), charge);

  f->SetModalResult(mrNone);
  hooks_.Replace(SelectDirectoryHook, [this](const std::string&, std::string& d) {
    d = dossier_.Path();
    return true;
  });
  f->ParcourirOneClick(f->ParcourirOne);
  EXPECT_EQ(f->EditChemin1Etab->Text(), dossier_.Path() + "/");
  f->CheckBoxActiver->SetChecked(true);
  f->RadioSave->SetChecked(true);
  f->RadioSupprimer->SetChecked(true);
  f->BtnValiderClick(f->BtnValider);
  EXPECT_EQ(f->ModalResult(), mrOk);
  EXPECT_EQ(f->Parametres(), (BlocExportAutoVelbrik{dossier_.Path() + "/", true, 1, 0.75, 6, false}));
}

// The program's installers fill the run's hooks; the question of a base
// from elsewhere names the base and the folder, and only Yes accepts.
TEST_F(DialoguesVelbrik, ScreenHooksAndTheQuestion) {
  hooks_.Keep(ConfirmerExportAutoVelbrikHook);
  hooks_.Keep(EtapeExportVelbrikHook);
  InstallerEcransVelbrik();
  EXPECT_TRUE(ConfirmerExportAutoVelbrikHook);
  EXPECT_TRUE(EtapeExportVelbrikHook);
  bool execute = false;
  EtapeExportVelbrikHook("Restauration en cours ...", [&execute] { execute = true; });
  EXPECT_TRUE(execute);
  EXPECT_TRUE(ConfirmerExportAutoVelbrikHook("/b/Lycee.SMP", "/v/"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("/b/Lycee.SMP"), std::string::npos);
  EXPECT_NE(messages_[0].find("/v/"), std::string::npos);
  reponse_ = RM_Non;
  EXPECT_FALSE(ConfirmerExportAutoVelbrikHook("/b/Lycee.SMP", "/v/"));
  reponse_ = RM_Annuler;
  EXPECT_FALSE(ConfirmerExportAutoVelbrikHook("/b/Lycee.SMP", "/v/"));
  DesinstallerEcransVelbrik();
  EXPECT_FALSE(ConfirmerExportAutoVelbrikHook);
}

// The groups choice: a question (not an information) titled and worded by
// its keys, with two radio buttons, keeping chosen at first, and the buttons
// "Valider" and "Annuler". The groups are deleted only when the box is
// validated with the second one chosen.
TEST_F(DialoguesVelbrik, GroupsChoiceIsATwoOptionBox) {
  struct Cas {
    const char* nom;
    bool choisirSuppression;
    Integer reponse;
    bool conserve;
  };
  for (const Cas& c : {Cas{"kept as chosen at first", false, RM_Ok, true},
                       Cas{"deletion chosen and confirmed", true, RM_Ok, false},
                       Cas{"deletion chosen, box closed", true, RM_Annuler, true}}) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> textes;
    bool radiosDeuxEtPremiere = false;
    TypeGenreMessage genre = GMS_Information;
    TypeBoutonsMessage boutons = 0;
    testsupport::HookGuard garde;
    garde.Replace(CrochetAfficherMessage, [&](bool, const std::string&, const std::string&, TypeGenreMessage g,
                                              TypeBoutonsMessage b, TControl* corps, Integer, Integer, Integer, bool) {
      auto* boite = corps ? dynamic_cast<TConfirmation*>(corps->Owner()) : nullptr;
      if (!boite) return RM_Annuler;
      genre = g;
      boutons = b;
      textes = {boite->Titre->Caption(), boite->TexteMessage->Caption()};
      radiosDeuxEtPremiere = boite->RadioBoutons[1] && boite->RadioBoutons[2] && !boite->RadioBoutons[3] &&
                             boite->RadioBoutons[1]->Checked() && !boite->RadioBoutons[2]->Checked();
      if (c.choisirSuppression) boite->BoutonRadioClique(boite->RadioBoutons[2]);
      return c.reponse;
    });
    EXPECT_EQ(ConserverGroupesVelbrik(), c.conserve);
    EXPECT_EQ(textes, (std::vector<std::string>{"SupDBaseExportVelbrikTitre1", "SupDBaseExportVelbrikTitre2"}));
    EXPECT_TRUE(radiosDeuxEtPremiere);
    EXPECT_EQ(genre, GMS_Confirmation);
    EXPECT_EQ(boutons, TypeBoutonsMessage(BMS_Ok | BMS_Annuler));
  }
}

// The two dialogs' controls: the manual one as built (its date entry, which
// starts on today, given the base's first day), then once prepared; the
// automatic one as built, then once given an active stored block.
TEST_F(DialoguesVelbrik, ControlsPinned) {
  TFicheExportManuelVelbrik manuel(nullptr);
  manuel.SaisieDateDuJour->SetDateSansNotification(PremiereDateBase());
  testsupport::EpinglerFormulaire(__FILE__, "controles_export_manuel_velbrik.txt", manuel,
                                  [&manuel] { manuel.Preparer(); });
  TFicheExportationAutoVelbrik automatique(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_exportation_auto_velbrik.txt", automatique,
                                  [&automatique] { automatique.ChargerParametres({"/x/", true, 2, 0.5, 4, false}); });
}

}  // namespace fiche_export_velbrik_test
