// The establishment's hours page offscreen: viewing and leaving it writes
// nothing (an empty label stays empty though shown "00h00"), an entered
// label carried over or alone, the reset, the rows bounded by the label
// lines, the page closed to anyone but the administrator outside
// consultation mode, and a render in the settings window checked by
// pngcheck.
#include "screens/settings/establishment/FicheParametreEtablissementHoraires.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/GroupesParametres.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/common/LibellesHeures.h"

namespace ficheparametreetablissementhorairestest {

using Textes = std::vector<std::string>;

// A day of 6 places, 2 an hour, from 08h00, place 3's start label empty;
// the administrator in modification mode; the writes and signals counted.
class PageHoraires : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(BlocPreferencesBase);
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ParametresEtablissement);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupConstH" ? std::string("h") : cle;
    });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(ServicesSites.EcrireParametresFichier, [this] {
      ++ecritures_;
      return true;
    });
    gardes_.Replace(ServicesSites.NombrePlacesParJour, [this] { return places_; });
    gardes_.Replace(ServicesSites.NombrePlacesParHeure, [] { return Integer(2); });
    gardes_.Replace(SignalerModificationHook, [this] { ++signalements_; });
    ModeTravail = 1;
    BlocPreferencesBase.PlacesParJour = 6;
    BlocPreferencesBase.HeuresParJour = 3;
    BlocPreferencesBase.LibellesDebut.clear();
    BlocPreferencesBase.LibellesFin.clear();
    const Textes debuts{"08h00", "08h30", "09h00", "", "10h00", "10h30"};
    const Textes fins{"08h30", "09h00", "09h30", "10h00", "10h30", "11h00"};
    for (size_t i = 0; i < debuts.size(); ++i) {
      BlocPreferencesBase.LibellesDebut.push_back({debuts[i], i == 0, i % 2 == 0});
      BlocPreferencesBase.LibellesFin.push_back({fins[i], false, i % 2 == 1});
    }
    avant_ = BlocPreferencesBase;
  }
  TFicheParametreEtablissementHoraires* Ouvrir() {
    page_ = new TFicheParametreEtablissementHoraires(nullptr);
    return page_;
  }
  void Fermer() {
    page_->Free();
    page_ = nullptr;
  }
  bool Inchange() const {
    return BlocPreferencesBase.LibellesDebut == avant_.LibellesDebut &&
           BlocPreferencesBase.LibellesFin == avant_.LibellesFin;
  }
  static Textes Ligne(Integer ligne) {
    Textes t;
    for (Integer i = 0; i < 6; ++i) t.push_back(TexteLibelleHeure(ligne, i));
    return t;
  }

  testsupport::HookGuard gardes_;
  bool administrateur_ = true;
  Integer places_ = 6, ecritures_ = 0, signalements_ = 0;
  TBlocPreferencesBase avant_;
  TFicheParametreEtablissementHoraires* page_ = nullptr;
};

// Viewing the page and leaving it writes nothing, signals nothing, and the
// empty label, shown "00h00", stays empty.
TEST_F(PageHoraires, ViewingAndLeavingChangesNothing) {
  TFicheParametreEtablissementHoraires* p = Ouvrir();
  ASSERT_EQ(p->Rangees().size(), 6u);
  EXPECT_EQ(p->Rangees()[3].LibelleDebut->Caption(), "00h00");
  EXPECT_EQ(p->Rangees()[1].LibelleFin->Caption(), "09h00");
  EXPECT_TRUE(p->Rangees()[2].ImpressionDebut->Checked());
  EXPECT_FALSE(p->Rangees()[0].EcranDebut->Enabled());  // the first start follows nothing
  EXPECT_TRUE(p->Rangees()[1].EcranDebut->Enabled());
  EXPECT_FALSE(p->Rangees()[1].EcranFin->Visible());
  EXPECT_TRUE(p->Rangees()[5].EcranFin->Visible());
  Fermer();
  EXPECT_EQ(ecritures_, 0);
  EXPECT_EQ(signalements_, 0);
  EXPECT_TRUE(Inchange());
}

// An entered label: carried over to the later start labels (an empty one
// on the way emptied), or alone with CheckRepartir; a text that is no time
// refused. Only what changed is written when the page is left.
TEST_F(PageHoraires, EnteredLabelCarriedOverOrAlone) {
  struct Cas {
    bool seul;
    Integer place, ligne;
    std::string texte;
    Textes debuts, fins;
  };
  const Textes fins{"08h30", "09h00", "09h30", "10h00", "10h30", "11h00"};
  for (const Cas& c : {
           Cas{false, 0, 0, "08h15", {"08h15", "08h45", "09h15", "", "10h15", "10h45"}, fins},
           Cas{true, 0, 0, "08:15", {"08h15", "08h30", "09h00", "", "10h00", "10h30"}, fins},
           Cas{false, 4, 1, "11h00", {"08h00", "08h30", "09h00", "", "10h00", "10h30"},
               {"08h30", "09h00", "09h30", "10h00", "11h00", "11h30"}},
           Cas{false, 2, 0, " 9h00", {"08h00", "08h30", " 9h00", "", "10h00", "10h30"}, fins},
       }) {
    SCOPED_TRACE(c.texte);
    BlocPreferencesBase = avant_;
    signalements_ = 0;
    TFicheParametreEtablissementHoraires* p = Ouvrir();
    p->CheckRepartir->SetChecked(c.seul);
    EXPECT_FALSE(p->SaisirLibelle(c.place, c.ligne, "25h00"));
    EXPECT_EQ(signalements_, 0);
    ASSERT_TRUE(p->SaisirLibelle(c.place, c.ligne, c.texte));
    EXPECT_EQ(p->Libelles()[0], c.debuts);
    Fermer();
    EXPECT_EQ(Ligne(0), c.debuts);
    EXPECT_EQ(Ligne(1), c.fins);
    EXPECT_GE(signalements_, 1);
  }
}

// The reset rebuilds regular labels from 08h00 and fills the empty one; a
// start box ticked moves the previous end's flag with it.
TEST_F(PageHoraires, ResetAndBoxes) {
  TFicheParametreEtablissementHoraires* p = Ouvrir();
  p->BtnReinitaliserLibellesHorairesClick();
  EXPECT_EQ(p->Rangees()[3].LibelleDebut->Caption(), "09h30");
  p->Rangees()[3].EcranDebut->SetChecked(true);
  Fermer();
  EXPECT_EQ(Ligne(0), (Textes{"08h00", "08h30", "09h00", "09h30", "10h00", "10h30"}));
  EXPECT_EQ(Ligne(1), (Textes{"08h30", "09h00", "09h30", "10h00", "10h30", "11h00"}));
  EXPECT_TRUE(BlocPreferencesBase.LibellesDebut[3].Ecran);
  EXPECT_TRUE(BlocPreferencesBase.LibellesFin[2].Ecran);
  EXPECT_FALSE(BlocPreferencesBase.LibellesFin[3].Ecran);
}

// The preview's row titles follow the screen boxes and the labels; a click
// on a label or a box lays the search grids out again and each end print
// box takes the next start print box; building the page refreshes nothing.
TEST_F(PageHoraires, ThePreviewAndItsRefresh) {
  TFicheParametreEtablissementHoraires* p = Ouvrir();
  EXPECT_EQ(p->Actualisations(), 0);
  ASSERT_NE(p->GrilleExemple, nullptr);
  // Only place 0's start is shown on screen; the last end is not.
  EXPECT_EQ(p->TitresExemple(), (Textes{"08h00", "", "", "", "", "", ""}));
  p->Rangees()[2].EcranDebut->SetChecked(true);
  p->Rangees()[5].EcranFin->SetChecked(true);
  EXPECT_EQ(p->TitresExemple(), (Textes{"08h00", "", "09h00", "", "", "", "11h00"}));
  EXPECT_EQ(p->Actualisations(), 2);
  // Print boxes: place 1's end follows place 2's start.
  p->Rangees()[2].ImpressionDebut->SetChecked(false);
  EXPECT_FALSE(p->Rangees()[1].ImpressionFin->Checked());
  p->Rangees()[2].ImpressionDebut->SetChecked(true);
  EXPECT_TRUE(p->Rangees()[1].ImpressionFin->Checked());
  // An entered label refreshes too, and the titles show it.
  ASSERT_TRUE(p->SaisirLibelle(2, 0, "09h10"));
  EXPECT_EQ(p->TitresExemple()[2], "09h10");
  EXPECT_EQ(p->Actualisations(), 5);
  p->Rangees()[0].LibelleDebut->Click();
  EXPECT_EQ(p->Actualisations(), 6);
  Fermer();
}

// The base parameters as the base writes them, read by an independent
// decoder (tools/lire_libelles_horaires.py): viewing the page and leaving
// it leaves the block byte for byte as it was; a label carried over is
// found where the page put it, the empty label still empty.
TEST_F(PageHoraires, TheStoredLabelsReadByAnIndependentReader) {
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  NouveauxParametresBase(45000);
  testsupport::TempDir dir;
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_libelles_horaires.py").string();
  auto lire = [&](const std::vector<Byte>& octets) {
    testsupport::WriteFileBytes(dir.File("p.bin"), octets);
    const std::string cmd =
        "python3 '" + script + "' '" + dir.File("p.bin") + "' > '" + dir.File("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    const std::vector<Byte> sortie = testsupport::ReadFileBytes(dir.File("out.txt"));
    return std::string(sortie.begin(), sortie.end());
  };
  auto ecrire = [] {
    TMemoryStream flux;
    EcrirePreferencesBase(flux);
    return flux.Bytes();
  };
  const std::vector<Byte> avant = ecrire();
  EXPECT_EQ(lire(avant),
            "0\t08h00\t1\t1\t08h30\t0\t0\n"
            "1\t08h30\t0\t0\t09h00\t0\t1\n"
            "2\t09h00\t0\t1\t09h30\t0\t0\n"
            "3\t\t0\t0\t10h00\t0\t1\n"
            "4\t10h00\t0\t1\t10h30\t0\t0\n"
            "5\t10h30\t0\t0\t11h00\t0\t1\n");
  Ouvrir();
  Fermer();
  EXPECT_EQ(ecrire(), avant);
  ASSERT_TRUE(Ouvrir()->SaisirLibelle(0, 0, "08h15"));
  Fermer();
  const std::string apres = lire(ecrire());
  EXPECT_NE(apres.find("0\t08h15\t1\t1\t08h30"), std::string::npos) << apres;
  EXPECT_NE(apres.find("2\t09h15\t"), std::string::npos) << apres;
  EXPECT_NE(apres.find("3\t\t0\t0\t10h00"), std::string::npos) << apres;
  EXPECT_NE(apres.find("5\t10h45\t"), std::string::npos) << apres;
  LibererParametresBase();
}

// The page's tree of controls over the six places, as built.
TEST_F(PageHoraires, ItsTreeOfControls) {
  ParametresEtablissement.NomEtablissement = "Lycee du Port";
  testsupport::EpinglerFormulaire(__FILE__, "controles_horaires.txt", *Ouvrir());
  Fermer();
}

// The rows never outnumber the label lines' room, whatever the day says.
TEST_F(PageHoraires, RowsBoundedByTheLabelLines) {
  places_ = 200;
  TFicheParametreEtablissementHoraires* p = Ouvrir();
  EXPECT_EQ(Integer(p->Rangees().size()), MaxPlacesParJour);
  Fermer();
  EXPECT_EQ(ecritures_, 0);
  EXPECT_EQ(BlocPreferencesBase.LibellesDebut.size(), 6u);
}

// Another user, or consultation mode: every control disabled, an entry and
// the reset refused, nothing written.
TEST_F(PageHoraires, OnlyTheAdministratorOutsideConsultation) {
  for (int cas = 0; cas < 2; ++cas) {
    SCOPED_TRACE(cas);
    administrateur_ = cas == 1;
    ModeTravail = cas == 1 ? 2 : 1;
    TFicheParametreEtablissementHoraires* p = Ouvrir();
    EXPECT_FALSE(p->CheckRepartir->Enabled());
    EXPECT_FALSE(p->BtnReinitaliserLibellesHoraires->Enabled());
    EXPECT_FALSE(p->EditNomEtablissement->Enabled());
    EXPECT_FALSE(p->Rangees()[1].EcranDebut->Enabled());
    EXPECT_FALSE(p->SaisirLibelle(0, 0, "09h00"));
    p->BtnReinitaliserLibellesHorairesClick();
    EXPECT_EQ(p->Rangees()[3].LibelleDebut->Caption(), "00h00");
    Fermer();
    EXPECT_EQ(ecritures_, 0);
    EXPECT_TRUE(Inchange());
  }
}

// The establishment's name: trimmed, the default name of a new base kept
// as empty, refused to another user.
TEST_F(PageHoraires, EstablishmentName) {
  ParametresEtablissement.NomEtablissement = "Ancien";
  TFicheParametreEtablissementHoraires* p = Ouvrir();
  EXPECT_EQ(p->EditNomEtablissement->Text(), "Ancien");
  ASSERT_TRUE(p->EntrerNomEtablissement("  Lycee du Port "));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycee du Port");
  EXPECT_EQ(p->EditNomEtablissement->Text(), "Lycee du Port");
  ASSERT_TRUE(p->EntrerNomEtablissement(std::string(" ") + NomEtablissementParDefaut));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "");
  administrateur_ = false;
  EXPECT_FALSE(p->EntrerNomEtablissement("Autre"));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "");
  Fermer();
}

// The page in the settings window under its key, rendered.
TEST_F(PageHoraires, InTheSettingsWindow) {
  TGroupesParametres groupes;
  groupes.Construire();
  groupes.Rechercher("GEN")->Onglets()->Rechercher("HORAIRES")->Activer(true, 0);
  auto* fenetre = NewForm<TFicheParametresPrincipaleNouvelle>(Application);
  fenetre->AffecterGroupes(&groupes);
  auto* page = dynamic_cast<TFicheParametreEtablissementHoraires*>(fenetre->Fiche());
  ASSERT_NE(page, nullptr);
  fenetre->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "PageHoraires");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "PageHoraires.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  fenetre->Free();
  Application->ProcessMessages();
  EXPECT_EQ(ecritures_, 0);
}

}  // namespace ficheparametreetablissementhorairestest
