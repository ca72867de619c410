// The course creation dialog offscreen, opened by its command through the
// program's installers: refused over locked weeks, Create enabled by the
// card, copies made as courses and selected with their site and memo, the
// placement boxes writing the card, and its picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "containers/TableIndices.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace ecrcreationcourstest {

class CreationCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(CreationCoursOuverteHook);
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // The subject 1 and a teacher over weeks 1 to 10 on the creation card.
  void RemplirFiche() {
    DonneesFicheCours& k = *DonneesFicheCoursCreation();
    const TypeDomaineHebdomadaire s = Semaines(1, 10);
    ASSERT_NE(AjouterRessourceFicheCours(1, 0, 0, k, false, false, s, s, RF_Matiere), nullptr);
    ASSERT_NE(AjouterRessourceFicheCours(prof_, 0, 0, k, false, false, s, s, RF_Professeurs), nullptr);
    RecompterRubriquesFicheCours(k);
  }
  Cardinal prof_ = 0;
  std::vector<std::string> messages_;
};

TEST_F(CreationCours, EveryModifiableWeekLockedRefusesTheDialog) {
  ASSERT_TRUE(ParametresBase()->ModifierDomaineVerrouillage(Semaines(1, 52)));
  bool ouverte = false;
  Application->QueueCall([&] {
    ouverte = FicheCreationOuverte() != nullptr;
    if (TFicheCreation* f = FicheCreationOuverte()) f->SetModalResult(mrCancel);
  });
  OuvrirCreationCours();
  Application->ProcessMessages();
  EXPECT_FALSE(ouverte);
  EXPECT_EQ(messages_, std::vector<std::string>{"EcrCreatActivezAuMoinsUneSemaine"});
  EXPECT_FALSE(CreationCoursOuverteHook());
}

TEST_F(CreationCours, ThreeCopiesAreCreatedWithTheCardsResourcesAndSelected) {
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal avant = XiNombreFiches(TableCours()), liens = NombreLiens();
  bool ouverte = false, creerSansRessource = true, creerRempli = false;
  Application->QueueCall([&] {
    TFicheCreation* f = FicheCreationOuverte();
    if (!f) return;
    ouverte = CreationCoursOuverteHook() && UsageListesFiche() == MEC_Creation;
    creerSansRessource = f->BtnCreer->Enabled();
    RemplirFiche();
    f->VerifierCreationPossible();
    creerRempli = f->BtnCreer->Enabled();
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
    image.Flush();
    qttest::DumpPng(image, "creation_cours");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = ::testing::TempDir() + "creation_cours.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
    f->ComboBoxExemplaire->SetItemIndex(2);
    f->BtnCreerClick();
  });
  OuvrirCreationCours();
  EXPECT_TRUE(ouverte);
  EXPECT_FALSE(creerSansRessource);
  EXPECT_TRUE(creerRempli);
  EXPECT_EQ(XiNombreFiches(TableCours()), avant + 3);
  EXPECT_GE(NombreLiens(), liens + 3);  // the teacher's link on each copy at least
  EXPECT_FALSE(CreationCoursOuverteHook());
  EXPECT_EQ(UsageListesFiche(), MEC_Fiche);
  TypeTableIndices selection{};
  LireSelectionCours(selection);
  EXPECT_EQ(selection.NombreElements, 3u);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const TypeCours c = Fiche(selection.Elements[i]);
    EXPECT_EQ(c.Semaines, Semaines(1, 52)) << i;  // the modifiable weeks
  }
  TableIndLiberer(selection);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(CreationCours, ThePlacementBoxesWriteTheCardAndConsultationCreatesNothing) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  f->BtnPlaceVariable->SetChecked(true);
  EXPECT_EQ(k.PlaceVariable, 1);
  EXPECT_TRUE(f->CheckBoxCumulables->Enabled());
  EXPECT_FALSE(f->CheckBoxMobilesFixe->Enabled());
  f->CheckBoxCumulables->SetChecked(true);
  EXPECT_EQ(k.PlaceVariable, 2);
  EXPECT_EQ(k.ModeSeances, 2);
  f->CheckBoxNonPlacable->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->BtnPlaceFixe->Enabled());
  f->CheckBoxNonPlacable->SetChecked(false);
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  f->Free();

  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  const Cardinal avant = XiNombreFiches(TableCours());
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  EXPECT_TRUE(CreerCoursDeFicheCreation(2, 2).empty());
  ModeTravail = mode;
  EXPECT_EQ(XiNombreFiches(TableCours()), avant);
  EXPECT_EQ(CreerCoursDeFicheCreation(2, 2).size(), 2u);
}

// Every copy takes the chosen site and the memo, trimmed and cut to 255
// characters; no site and a blank memo leave both empty.
TEST_F(CreationCours, EachCopyTakesTheSiteAndTheMemo) {
  ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(PreparerFicheCreation());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  struct Cas {
    Cardinal site;
    std::string memo, attendu;
  };
  const Cas cas[] = {
      {nord, "  Salle des fêtes \n", "Salle des fêtes"},
      {0, "   ", ""},
      {nord, std::string(300, 'm'), std::string(255, 'm')},
  };
  for (const Cas& c : cas) {
    const std::vector<Cardinal> crees = CreerCoursDeFicheCreation(2, 2, c.site, c.memo);
    ASSERT_EQ(crees.size(), 2u) << c.memo;
    for (Cardinal cours : crees) {
      ASSERT_TRUE(LireCours(cours));
      EXPECT_EQ(Fiche(cours).Site, c.site) << c.memo;
      EXPECT_EQ(LibelleMemoCours(0), c.attendu);
    }
  }
}

}  // namespace ecrcreationcourstest
