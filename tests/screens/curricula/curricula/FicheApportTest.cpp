// The contribution dialog over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the months of work taken from 1 to
// 12 only, the labels by mode, the selected teachers' amounts written by
// validation in the teachers' tab (one by one with the apprentice-centre
// management, the service of all without it), nothing written in another
// tab, the menu command's modes, and a render checked by pngcheck.
#include "screens/curricula/curricula/FicheApport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/NetHooks.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ModesApport.h"
#include "viewmodel/RessourcesEssai.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ficheapporttest {

class FicheApportTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [this] { return onglet_; });
    prof1_ = testsupport::CreerRessourceEssai(GenreProfesseur, "Martin");
    relation1_ = XiNumeroCourant(RelationsRessources());
    prof2_ = testsupport::CreerRessourceEssai(GenreProfesseur, "Durand");
    relation2_ = XiNumeroCourant(RelationsRessources());
    TableIndInsererTrie(relation1_, InfosListes[TypeListeProfesseurs].Selection);
    TableIndInsererTrie(relation2_, InfosListes[TypeListeProfesseurs].Selection);
  }
  void TearDown() override {
    ParametresBase()->ModifierActivationCFA(false);
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  TFicheRessource Fiche(Cardinal r) {
    TFicheRessource f{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
    return f;
  }
  std::string onglet_ = "PROFESSEURS";
  std::vector<std::string> messages_;
  Cardinal prof1_ = 0, prof2_ = 0, relation1_ = 0, relation2_ = 0;
};

// The dialog's controls as built, then once shown for the months of work
// (data/controles_apport.txt).
TEST_F(FicheApportTest, ControlesEpingles) {
  ParametresBase()->ModifierActivationCFA(true);
  auto* f = NewForm<TFicheApport>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_apport.txt", *f, [f] {
    f->Mode = ModeApportMoisTravail;
    f->FormShow();
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
}

// The dialog shown, then written again for other modes: its width follows
// the label, then the title band's caption, and the buttons keep to its
// bottom right (data/disposition_apport.txt).
TEST_F(FicheApportTest, DispositionEpinglee) {
  std::string titre = "SupConstAffecter";
  hooks_.Replace(TexteDeCleHook, [&titre](const std::string& cle, Integer) {
    if (cle == "SupConstAffecter") return titre;
    if (cle == "EcrApporApportDureeModule") return std::string(60, 'M');
    return cle;
  });
  ParametresBase()->ModifierActivationCFA(true);
  auto* f = NewForm<TFicheApport>(Application);
  f->Mode = ModeApportMoisTravail;
  f->FormShow();
  f->Show();
  Application->ProcessMessages();
  struct {
    const char* nom;
    Byte mode;
    bool cfa;
    Integer titre;  // the title band's caption so many W, 0: its own
  } const cas[] = {
      {"mois", ModeApportMoisTravail, true, 0},   {"t1 semaine", ModeApportT1MaxSemaine, true, 0},
      {"annuel", ModeApportAnnuel, false, 0},     {"duree module", ModeApportDureeModule, true, 0},
      {"titre long", ModeApportT1, true, 80},     {"mois encore", ModeApportMoisTravail, true, 0},
  };
  std::string obtenu;
  for (const auto& c : cas) {
    ParametresBase()->ModifierActivationCFA(c.cfa);
    titre = c.titre ? std::string(std::size_t(c.titre), 'W') : std::string("SupConstAffecter");
    f->Mode = c.mode;
    f->FormShow();
    Application->ProcessMessages();
    obtenu += std::string("== ") + c.nom + "\n" + testsupport::ArbreControles(*f);
  }
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_apport.txt", obtenu);
  f->Free();
}

TEST_F(FicheApportTest, MonthsOfWorkFromOneToTwelve) {
  ParametresBase()->ModifierActivationCFA(true);
  auto* f = NewForm<TFicheApport>(Application);
  f->Mode = ModeApportMoisTravail;
  f->FormShow();
  EXPECT_EQ(f->Valeur, ParametresEtablissement.NombreMoisProfesseurParDefaut);
  EXPECT_EQ(f->LabelAffecter->Caption(), "EcrApporNBMoisTravail");
  EXPECT_FALSE(f->PrendreValeur(0));
  EXPECT_FALSE(f->PrendreValeur(13));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrApporNBMoisFourchette", "EcrApporNBMoisFourchette"}));
  EXPECT_EQ(f->Valeur, 12);
  ASSERT_TRUE(f->PrendreValeur(9));
  EXPECT_EQ(f->PanelApport->Caption(), "9");
  f->BtnValiderClick();
  EXPECT_EQ(Fiche(prof1_).NombreMois, 9);
  EXPECT_EQ(Fiche(prof2_).NombreMois, 9);
  f->Free();
}

// With the apprentice-centre management each selected teacher gets the
// mode's amount; without it the service of all; another tab writes nothing.
TEST_F(FicheApportTest, SelectedTeachersAmounts) {
  ParametresBase()->ModifierActivationCFA(true);
  auto* f = NewForm<TFicheApport>(Application);
  f->Mode = ModeApportT1MaxSemaine;
  f->FormShow();
  EXPECT_EQ(f->Valeur, 0);
  EXPECT_EQ(f->LabelAffecter->Caption(), "EcrApporT1MaxParSemaine :");
  ASSERT_TRUE(f->PrendreValeur(90));
  EXPECT_EQ(f->PanelApport->Caption(), "1h30");
  f->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "FicheApport");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "FicheApport.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  f->Hide();
  onglet_ = "CLASSES";
  f->BtnValiderClick();
  EXPECT_EQ(Fiche(prof1_).MaxT1Semaine, 0);
  onglet_ = "PROFESSEURS";
  f->BtnValiderClick();
  EXPECT_EQ(Fiche(prof1_).MaxT1Semaine, 150);
  EXPECT_EQ(Fiche(prof2_).MaxT1Semaine, 150);
  ParametresBase()->ModifierActivationCFA(false);
  f->Mode = ModeApportAnnuel;
  f->FormShow();
  EXPECT_EQ(f->LabelAffecter->Caption(), ParametresEtablissement.ApportProfesseurAnnuel ? "SupConstApport_annuel2 :"
                                                                                       : "SupConstApport_hebdo.3 :");
  ASSERT_TRUE(f->PrendreValeur(600));
  f->BtnValiderClick();
  EXPECT_EQ(Fiche(prof1_).SlotC, 1000);
  EXPECT_EQ(Fiche(prof2_).SlotC, 1000);
  f->Free();
}

// The width: the value 15 pixels from the right edge after the label, at
// least the two buttons, and at least the title band's caption with its
// close button (a long caption widens the dialog).
TEST_F(FicheApportTest, WidthFollowsTheLabelAndTheCaption) {
  std::string titre = "SupConstAffecter";
  hooks_.Replace(TexteDeCleHook, [&titre](const std::string& cle, Integer) { return cle == "SupConstAffecter" ? titre : cle; });
  auto* f = NewForm<TFicheApport>(Application);
  f->Mode = ModeApportT1MaxSemaine;
  f->FormShow();
  EXPECT_EQ(f->GetText(), "SupConstAffecter");
  const Integer valeur = f->PanelApport->Left() + f->PanelApport->Width();
  EXPECT_GT(f->PanelApport->Left(), f->LabelAffecter->Left() + f->LabelAffecter->Width());
  EXPECT_EQ(f->ClientWidth(), std::max<Integer>(valeur + 15, 2 * 90 + 3 * 12));
  titre = std::string(80, 'W');
  f->FormShow();
  TCanvas* c = f->Canvas();
  c->Font()->Assign(*f->Titre()->Libelle()->Font());
  EXPECT_GE(f->ClientWidth(), c->TextWidth(titre) + 40);
  EXPECT_GT(f->ClientWidth(), valeur + 15);
  EXPECT_EQ(f->BtnValider->Left() + f->BtnValider->Width(), f->ClientWidth() - 12);
  f->Free();
}

TEST(FicheApportCommande, ModesOfTheMenuTags) {
  const Byte avecCFA[] = {ModeApportAnnuel,       ModeApportHebdomadaire, ModeApportT1,         ModeApportT3,
                          ModeApportT1MaxSemaine, ModeApportT1MaxCycle,   ModeApportMoisTravail, ModeApportMensuel};
  for (Integer tag = 0; tag < 8; ++tag) EXPECT_EQ(ModeApportDeCommande(tag, true, true), avecCFA[tag]) << tag;
  EXPECT_EQ(ModeApportDeCommande(3, false, true), ModeApportAnnuel);
  EXPECT_EQ(ModeApportDeCommande(0, false, false), ModeApportHebdomadaire);
}

}  // namespace ficheapporttest
