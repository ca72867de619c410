// The families editor page in the least settings window, over the curricula
// base (tests/viewmodel/BaseCursusEssai.h): the kinds offered, the
// families of the kind, the headings of the selected family, the message
// without selection, the window's page by key, the headings typed right
// after a family is created, and a render checked by pngcheck.
#include "screens/curricula/curricula/FicheFamille.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "QtTestSupport.h"
#include "data/resources/SupFamilles.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/InstallationCursus.h"
#include "ui/skin/FormArrondie.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/BaseCursusEssai.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace fichefamilletest {

// The editor in a form, as the settings window holds it.
TFicheEditeurFamilles* Heberger(TQSSkinFormArrondie* fenetre) {
  auto* page = new TFicheEditeurFamilles(fenetre);
  fenetre->SetClientWidth(page->Width() + 12);
  fenetre->SetClientHeight(page->Height() + 12);
  page->SetParent(fenetre);
  page->SetBounds(6, 6, page->Width(), page->Height());
  page->SetVisible(true);
  return page;
}

class FicheFamilleTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    genre_ = GenreEdite;
    GenreEdite = GF_Cursus;
    for (const char* nom : {"Filiere", "Niveau"}) ASSERT_TRUE(CreerFamille(GF_Cursus, nom));
    ASSERT_TRUE(AllerFamille("Niveau", GF_Cursus));
    const Cardinal niveau = XiNumeroCourant(Familles());
    for (const char* r : {"N1", "N2", "N3"}) ASSERT_TRUE(CreerSousFamille(r, niveau));
    InstallerEcransCursus();
  }
  void TearDown() override {
    DesinstallerEcransCursus();
    GenreEdite = genre_;
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  Byte genre_ = 0;
};

// The editor's controls as built, then once in its window, shown, a family
// selected (data/controles_editeur_familles.txt).
TEST_F(FicheFamilleTest, ControlesEpingles) {
  auto* fenetre = NewForm<TQSSkinFormArrondie>(Application);
  auto* page = new TFicheEditeurFamilles(fenetre);
  testsupport::EpinglerFormulaire(__FILE__, "controles_editeur_familles.txt", *page, [fenetre, page] {
    fenetre->SetClientWidth(page->Width() + 12);
    fenetre->SetClientHeight(page->Height() + 12);
    page->SetParent(fenetre);
    page->SetBounds(6, 6, page->Width(), page->Height());
    page->SetVisible(true);
    fenetre->Show();
    Application->ProcessMessages();
    page->SelectionnerFamille(2);
  });
  fenetre->Free();
}

TEST_F(FicheFamilleTest, FamiliesOfTheKindAndHeadingsOfTheSelectedOne) {
  auto* fenetre = NewForm<TQSSkinFormArrondie>(Application);
  auto* page = Heberger(fenetre);
  fenetre->Show();
  Application->ProcessMessages();
  // Students are not managed; curricula and modules are.
  EXPECT_EQ(page->Genres(), (std::vector<Byte>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(page->CBChoix->ItemIndex(), 4);
  // Title and creation line, then the two families.
  TQSSkinListe* familles = page->ListeFamilles;
  EXPECT_EQ(familles->FixedRows(), 2);
  EXPECT_EQ(familles->RowCount(), 4);
  // No family selected: the message in the headings' place.
  EXPECT_TRUE(page->PanelMessageAucuneSelection->Visible());
  EXPECT_FALSE(page->ListeRubriques->Visible());
  page->SelectionnerFamille(2);  // Niveau
  EXPECT_NE(page->FamilleEditee(), 0u);
  EXPECT_FALSE(page->PanelMessageAucuneSelection->Visible());
  EXPECT_TRUE(page->ListeRubriques->Visible());
  EXPECT_EQ(page->ListeRubriques->RowCount(), 2 + 3);
  familles->SelectionnerLigne(2);
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "EditeurFamilles");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "EditeurFamilles.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  // Another kind: modules have no family.
  page->CBChoix->SetItemIndex(5);
  page->CBChoixChange(nullptr);
  EXPECT_EQ(GenreEdite, GF_Module);
  EXPECT_EQ(familles->RowCount(), 2);
  EXPECT_EQ(page->FamilleEditee(), 0u);
  fenetre->Free();
}

// A family typed on the creation line opens the entry of its headings at
// once; each heading typed asks for the next, an empty one (Escape) ends.
TEST_F(FicheFamilleTest, HeadingsTypedRightAfterTheFamilysCreation) {
  auto* fenetre = NewForm<TQSSkinFormArrondie>(Application);
  auto* page = Heberger(fenetre);
  fenetre->Show();
  Application->ProcessMessages();
  // Each step waits for its entry: the field shown and the step's
  // condition met (the family or the first heading made).
  struct Etape {
    std::function<bool()> Prete;
    std::string Texte;
    Word Touche;
  };
  auto familleFaite = [] { return AllerFamille("Cycle", GF_Cursus); };
  auto auMoins = [page](Integer lignes) { return [page, lignes] { return page->ListeRubriques->RowCount() >= lignes; }; };
  auto etapes = std::make_shared<std::deque<Etape>>(std::deque<Etape>{
      {[] { return true; }, "Cycle", VK_RETURN},
      {familleFaite, "C1", VK_RETURN},
      {auMoins(2 + 1), "", VK_ESCAPE},
  });
  auto robot = std::make_shared<std::function<void(int)>>();
  *robot = [etapes, robot](int reste) {
    TChampsSaisieSimple* c = ChampsSaisieSimple();
    if (!etapes->empty() && c && c->Visible() && etapes->front().Prete()) {
      const Etape e = etapes->front();
      etapes->pop_front();
      c->SetText(e.Texte);
      c->Perform(WM_KEYDOWN, KeyWParam(e.Touche, {}));
    }
    if (!etapes->empty() && reste > 0) Application->QueueCall([robot, reste] {
        if (*robot) (*robot)(reste - 1);
      });
  };
  Application->QueueCall([robot] { (*robot)(3000); });
  page->ListeFamilles->Liste()->EditionCreation(TListCoord{0, page->ListeFamilles->FixedRows() - 1});
  for (int i = 0; i < 50 && !etapes->empty(); ++i) Application->ProcessMessages();
  EXPECT_TRUE(etapes->empty());
  *robot = nullptr;
  ASSERT_TRUE(AllerFamille("Cycle", GF_Cursus));
  EXPECT_EQ(page->FamilleEditee(), XiNumeroCourant(Familles()));
  EXPECT_EQ(page->ListeRubriques->RowCount(), 2 + 1);  // "C1"
  EXPECT_EQ(page->ListeRubriques->Liste()->ModeInteraction, ModeListeNormal);
  fenetre->Free();
}

}  // namespace fichefamilletest
