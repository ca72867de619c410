/*
 * Puts title bands on a real form and checks where their parts land, how they report a new height,
 * and what clicks, hovering and skins do to them. The Bandeau fixture builds a fresh form for each
 * test, and Nouveau adds a band of the wanted class and width. Tests switch parts on through
 * setters, then read them back through accessors; a button that is switched off again reads as
 * null. Positions follow one scheme: a margin of 8 at both ends, parts 18 wide and gaps of 8, so
 * buttons step left by 26.
 */
#include "ui/skin/PanelTitre.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// The title bands load the shipped button pictures.
class Bandeau : public ::testing::Test {
 protected:
  // Points the share folder at the parent of the image folder. The path has to end in "/images":
  // its seven characters are cut off by length, without a comparison. The variable is set before
  // the form exists, so it is in place when a band first needs a picture.
  void SetUp() override {
    std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    fiche_ = NewForm<TForm>();
    fiche_->SetBounds(0, 0, 400, 200);
  }
  // Freeing the form frees the bands it owns, so no test deletes one. The hooks are globals and
  // the help test's one captures a local by reference, so they must not stay set for the next
  // test.
  void TearDown() override {
    fiche_->Free();
    AfficherAideHook = nullptr;
    TitreAideHook = nullptr;
    unsetenv("QUILLON_SHARE_DIR");
  }

  template <typename T = TQSPanelTitre>
  T* Nouveau(Integer largeur = 300) {
    // The form is both owner and parent. The height of 30 is a start value: the layout brings a
    // one-line band to 22.
    auto* b = new T(fiche_);
    b->SetParent(fiche_);
    b->SetBounds(0, 0, largeur, 30);
    return b;
  }

  TForm* fiche_ = nullptr;
};

std::unique_ptr<TPicture> Image18() {
  auto p = std::make_unique<TPicture>();
  auto b = qttest::WhiteBitmap(18, 18);
  p->SetGraphic(b.get());
  return p;
}

}  // namespace

TEST_F(Bandeau, ButtonsRightToLeftThenPictureAndLabel) {
  auto* b = Nouveau();
  b->SetBoutonFermer(true);
  b->SetBoutonAide(true);
  auto image = Image18();
  b->SetImage(image.get());
  b->SetText("Propriétés");
  ASSERT_NE(b->BoutonFermerControle(), nullptr);
  ASSERT_NE(b->ControleImage(), nullptr);
  // Worked from a width of 300: close at 300 - 8 - 18 = 274, help at 274 - 8 - 18 = 248. From the
  // left, the picture starts at 8 and the label at 8 + 18 + 8 = 34. The label runs up to the help
  // button, so it is 248 - 34 = 214 wide.
  const struct {
    const char* nom;
    TControl* c;
    Integer gauche, largeur;
  } attendus[] = {{"fermer", b->BoutonFermerControle(), 274, 18},
                  {"aide", b->BoutonAideControle(), 248, 18},
                  {"image", b->ControleImage(), 8, 18},
                  {"libelle", b->Libelle(), 34, 214}};
  for (const auto& a : attendus) {
    EXPECT_EQ(a.c->Left(), a.gauche) << a.nom;
    EXPECT_EQ(a.c->Width(), a.largeur) << a.nom;
  }
  EXPECT_EQ(b->BoutonAideControle()->Height(), 18);
  // One line: the band keeps its minimum height, the buttons centred in it.
  EXPECT_EQ(b->Height(), 22);
  EXPECT_EQ(b->BoutonFermerControle()->Top(), 2);
  // The tools button comes between close and help.
  b->SetBoutonConfiguration(true);
  // Tools takes the place help had. Help moves 26 to the left, and the label loses the same 26:
  // 222 - 34 = 188.
  EXPECT_EQ(b->BoutonConfigurationControle()->Left(), 248);
  EXPECT_EQ(b->BoutonAideControle()->Left(), 222);
  EXPECT_EQ(b->Libelle()->Width(), 188);
  b->SetBoutonConfiguration(false);
  EXPECT_EQ(b->BoutonConfigurationControle(), nullptr);
  EXPECT_EQ(b->BoutonAideControle()->Left(), 248);
}

TEST_F(Bandeau, AWrappingCaptionGrowsTheBandAndSaysSo) {
  auto* b = Nouveau(120);
  std::vector<std::pair<Integer, Integer>> changements;
  // The handler gets the old height first, then the new one. The test reads the last call, so it
  // does not fix how many are made.
  b->SurHauteurChange = [&](TObject*, Integer a, Integer n) { changements.emplace_back(a, n); };
  b->SetText("Une");
  EXPECT_EQ(b->Height(), 22);
  b->SetText("Un titre assez long pour passer sur plusieurs lignes du bandeau");
  EXPECT_GT(b->Libelle()->Height(), 2 * 12);
  // The band adds 8 to the label's height, but never goes under the 22 seen with the short
  // caption.
  EXPECT_EQ(b->Height(), b->Libelle()->Height() + 8);
  ASSERT_FALSE(changements.empty());
  EXPECT_EQ(changements.back().first, 22);
  EXPECT_EQ(changements.back().second, b->Height());
  b->SetText("Une");
  EXPECT_EQ(b->Height(), 22);
}

TEST_F(Bandeau, CourseTogglesShowOneAtATime) {
  auto* b = Nouveau();
  int bascules = 0;
  b->OnBasculeCoursClick = [&](TObject*) { ++bascules; };
  b->SetBasculeCours(true);
  ASSERT_NE(b->BoutonCoursSelection(), nullptr);
  EXPECT_TRUE(b->BoutonCoursSelection()->Visible());
  EXPECT_FALSE(b->BoutonCoursTous()->Visible());
  // Both toggles exist and share the rightmost place, free here as there is no close button.
  // Visibility decides which one is seen.
  EXPECT_EQ(b->BoutonCoursSelection()->Left(), 274);
  // Calls the handler directly, without mouse messages. One click has to flip the selection flag,
  // swap the two buttons and reach OnBasculeCoursClick once.
  b->BoutonCoursSelection()->OnClick(b->BoutonCoursSelection());
  EXPECT_FALSE(b->AfficherCoursSelection());
  EXPECT_FALSE(b->BoutonCoursSelection()->Visible());
  EXPECT_TRUE(b->BoutonCoursTous()->Visible());
  EXPECT_EQ(b->BoutonCoursTous()->Left(), 274);
  EXPECT_EQ(bascules, 1);
  b->SetBasculeCours(false);
  EXPECT_EQ(b->BoutonCoursSelection(), nullptr);
  EXPECT_EQ(b->BoutonCoursTous(), nullptr);
}

TEST_F(Bandeau, HelpWithAnIdentifierShowsThePageInsteadOfTheEvent) {
  std::vector<std::string> pages;
  AfficherAideHook = [&](const std::string& cle) {
    pages.push_back(cle);
    return 1;
  };
  TitreAideHook = [](const std::string& cle) { return "Aide : " + cle; };
  auto* b = Nouveau();
  b->SetBoutonAide(true);
  int evenements = 0;
  b->OnAideClick = [&](TObject*) { ++evenements; };
  auto clic = [&] {
    // Fetched again at each click, so the lambda holds no pointer to a button from an earlier
    // layout.
    TQSFlatBoutonImage* a = b->BoutonAideControle();
    a->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    a->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  };
  clic();
  EXPECT_EQ(evenements, 1);
  EXPECT_TRUE(pages.empty());
  // From here the identifier takes over: the hint comes from TitreAideHook and the click goes to
  // AfficherAideHook, while evenements stays at 1. Emptying it also removes the hint.
  b->SetIdentifiantAide("FicheCours");
  EXPECT_EQ(b->HintBoutonAide(), "Aide : FicheCours");
  EXPECT_EQ(b->BoutonAideControle()->Hint(), "Aide : FicheCours");
  EXPECT_TRUE(b->BoutonAideControle()->ShowHint());
  clic();
  EXPECT_EQ(evenements, 1);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], "FicheCours");
  b->SetIdentifiantAide("");
  EXPECT_EQ(b->HintBoutonAide(), "");
  EXPECT_FALSE(b->BoutonAideControle()->ShowHint());
}

TEST_F(Bandeau, DisablingTheBandDisablesItsButtonsThroughTheRelay) {
  auto* b = Nouveau();
  b->SetBoutonFermer(true);
  b->SetBoutonAide(true);
  b->SetEnabled(false);
  EXPECT_FALSE(b->BoutonFermerControle()->Enabled());
  EXPECT_FALSE(b->BoutonAideControle()->Enabled());
  // The point lies inside the close button, which covers 274 to 291 across and 2 to 19 down, so
  // null is due to the disabled state and not to a miss.
  EXPECT_EQ(b->ControleEnPosition(280, 5), nullptr);  // disabled controls are not found
  b->SetEnabled(true);
  EXPECT_TRUE(b->BoutonFermerControle()->Enabled());
  EXPECT_TRUE(b->BoutonAideControle()->Enabled());
}

TEST_F(Bandeau, HoveringMovesBetweenButtonsAndOnlyHintedOnesShowABalloon) {
  auto* b = Nouveau();
  b->SetBoutonFermer(true);
  b->SetBoutonAide(true);
  b->SetHintBoutonAide("Aide de la fiche");
  TQSFlatBoutonImage* fermer = b->BoutonFermerControle();
  TQSFlatBoutonImage* aide = b->BoutonAideControle();
  Integer y = fermer->Top() + 5;
  // The result tells whether the hovered control changed: true on entering, false one pixel
  // further in the same button. Entering starts the delay timer, and Fire runs its handler at
  // once, so the test does not wait.
  EXPECT_TRUE(b->SurvolControle(fermer->Left() + 5, y));
  EXPECT_TRUE(fermer->EstSurvole());
  EXPECT_TRUE(b->MinuterieDelai()->Enabled());
  EXPECT_FALSE(b->SurvolControle(fermer->Left() + 6, y));  // the same control
  b->MinuterieDelai()->Fire();
  EXPECT_FALSE(b->BulleVisible());  // the close button has no hint
  EXPECT_TRUE(b->SurvolControle(aide->Left() + 5, y));
  EXPECT_FALSE(fermer->EstSurvole());
  EXPECT_TRUE(aide->EstSurvole());
  EXPECT_EQ(b->ControleSurvole(), aide);
  b->MinuterieDelai()->Fire();
  ASSERT_TRUE(b->BulleVisible());
  EXPECT_TRUE(b->Bulle()->InheritsFrom(TQSHintBulle::StaticClass()));
  EXPECT_TRUE(b->MinuterieDuree()->Enabled());
  THintWindow* premiere = b->Bulle();
  b->MinuterieDuree()->Fire();
  EXPECT_FALSE(b->BulleVisible());
  // Leaving and coming back: the band's one balloon window is used again.
  EXPECT_TRUE(b->SurvolControle(2, 2));
  EXPECT_TRUE(b->SurvolControle(aide->Left() + 5, y));
  b->MinuterieDelai()->Fire();
  EXPECT_TRUE(b->BulleVisible());
  EXPECT_EQ(b->Bulle(), premiere);
  // A point outside the band plays the mouse leaving it: the balloon goes at once, without the
  // duration timer.
  EXPECT_TRUE(b->SurvolControle(-1, -1));
  EXPECT_EQ(b->ControleSurvole(), nullptr);
  EXPECT_FALSE(b->BulleVisible());
}

TEST_F(Bandeau, ExtraButtonsAreFoundByNameWhateverTheOrder) {
  auto* b = Nouveau();
  b->SetBoutonFermer(true);
  // -1 appends, 0 inserts in front, and 7, past the end, appends too. The list grows from Imprimer
  // to Exporter, Imprimer and then to Exporter, Imprimer, Filtrer.
  TQSFlatBoutonImage* un = b->AjouterBouton(-1, "Imprimer");
  TQSFlatBoutonImage* deux = b->AjouterBouton(0, "Exporter");
  TQSFlatBoutonImage* trois = b->AjouterBouton(7, "Filtrer");
  // List order: Exporter, Imprimer, Filtrer, right to left after close.
  EXPECT_EQ(deux->Left(), 248);
  EXPECT_EQ(un->Left(), 222);
  EXPECT_EQ(trois->Left(), 196);
  EXPECT_EQ(b->BoutonSupplementaire("IMPRIMER"), un);
  // Names match whatever their case, and the buttons behind a removed one close up: Filtrer goes
  // from 196 to 222.
  b->SupprimerBouton("imprimer");
  EXPECT_EQ(b->BoutonSupplementaire("Imprimer"), nullptr);
  EXPECT_EQ(trois->Left(), 222);
  b->SupprimerBouton("filtrer");
  b->SupprimerBouton("EXPORTER");
  EXPECT_EQ(b->NombreBoutonsSupplementaires(), 0);
}

TEST_F(Bandeau, SkinnedBandsTakeTheSchemeColours) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  const TJeuxCouleurs& azur = skin.SkinJeuxCouleurs();
  auto* ecran = Nouveau<TQSSkinPanelTitre>();
  ecran->SetQSSkinData(&skin);
  EXPECT_EQ(ecran->Color(), azur.Couleurs[5]);
  EXPECT_EQ(ecran->CouleurDebutDegrade(), azur.Couleurs[5]);
  EXPECT_EQ(ecran->CouleurFinDegrade(), azur.Couleurs[3]);
  ecran->SetTypeTitre(TT_Secondaire);
  EXPECT_EQ(ecran->Color(), azur.Couleurs[3]);
  EXPECT_EQ(ecran->CouleurDebutDegrade(), azur.Couleurs[3]);
  EXPECT_EQ(ecran->Font()->Color(), skin.Police(5)->Color());

  auto* dialogue = Nouveau<TQSSkinPanelTitreDlg>();
  EXPECT_FALSE(dialogue->Degrade());
  dialogue->SetQSSkinData(&skin);
  EXPECT_EQ(dialogue->Color(), azur.Couleurs[5]);
  EXPECT_EQ(dialogue->Font()->Color(), skin.Police(3)->Color());
  dialogue->SetActive(false);
  EXPECT_EQ(dialogue->Color(), azur.Couleurs[3]);
  EXPECT_EQ(dialogue->CouleurDebutDegrade(), azur.Couleurs[3]);
  // Font 6 differs from the band's white: the text takes colour 0.
  EXPECT_EQ(dialogue->Font()->Color(), azur.Couleurs[0]);
}

TEST_F(Bandeau, TheGradientRunsFromStartToEndColour) {
  auto* b = Nouveau(200);
  b->SetCouleurDebutDegrade(clRed);
  b->SetCouleurFinDegrade(clBlue);
  fiche_->SetBorderStyle(bsNone);
  fiche_->Show();
  auto bmp = qttest::WhiteBitmap(400, 200);
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(*bmp));
  qttest::DumpPng(*bmp, "bandeau_degrade");
  // Both points are 20 pixels from an end of the band, where the colours are already mixed.
  // Comparing red with blue allows for that; an exact colour would not.
  TColor gauche = bmp->Canvas()->Pixel(20, 11), droite = bmp->Canvas()->Pixel(180, 11);
  EXPECT_GT(GetRValue(gauche), GetBValue(gauche));
  EXPECT_GT(GetBValue(droite), GetRValue(droite));
}
