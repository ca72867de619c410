// The supervision screen offscreen over seeded descriptors: a changed
// resource lists its page out of date, a chosen period is published again
// with its overlapping ones, deleting the last page disables viewing, and
// the viewing opens the kind's page with the desktop's opener.
#include "app/publication/FicheSupervisionPublication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "QtTestSupport.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"
#include "web/Descripteurs.h"
#include "web/OutilsPublication.h"
#include "web/RepertoirePublication.h"

namespace fiche_supervision_publication_test {

namespace fs = std::filesystem;

// Drives the supervision form over a temporary publication folder, with the program's services
// replaced by hooks that answer from fixture members or record what was asked. A test first writes
// descriptors with Publier and sets the changed weeks in modifiees_, then builds the form through
// Fiche and calls ChoisirGenre to list one kind of page. That order matters, since the rows are
// judged against what is on disk and in modifiees_ by then. Regenerated weeks land in regenerees_
// and the opened page in ouverte_, so no real publication or viewer is started.
class FicheSupervision : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(ServicesPublication.RessourceParIdentifiant,
                   [this](Cardinal id) -> std::optional<TRessourcePubliee> {
                     // modifiees_ is read at each call through the captured fixture, so a test may
                     // change it after SetUp. Resource 40 has no changed weeks, and another
                     // identifier yields no resource.
                     if (id == 12) return TRessourcePubliee{3, 0, "DUPONT Marie", modifiees_};
                     if (id == 40) return TRessourcePubliee{50, 5, "Salle 101", {}};
                     return std::nullopt;
                   });
    hooks_.Replace(ServicesPublication.PremiereDate, [] { return EncodeDate(2026, 8, 31); });
    hooks_.Replace(ServicesPublication.LibellePeriode, [](const TypeDomaineHebdomadaire&) { return std::string("p"); });
    // Stands in for the publication itself: it notes the weeks and reports success but writes no
    // file, so descriptors on disk stay as Publier left them.
    hooks_.Replace(ServicesEcransPublication.RegenererPublication,
                   [this](Byte, Cardinal, const std::string&, const TypeEnsembleMois&,
                          const TypeDomaineHebdomadaire& semaines) {
                     regenerees_.push_back(semaines);
                     return true;
                   });
    hooks_.Replace(ServicesEcransPublication.OuvrirPage, [this](const std::string& f) {
      ouverte_ = f;
      return true;
    });
    // Messages sent through this hook are answered yes, so a confirmation neither blocks the test
    // nor cancels the action.
    hooks_.Replace(AfficherMessageHook,
                   [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    racine_ = dossier_.Path();
    std::ofstream(racine_ + "/index.htm") << "<meta name=\"versionzv\" content=\"6.0.7.2\" />";
  }

  // Writes the pair of files that make one published page, an image and its descriptor, covering
  // weeks a to b inclusive. A single week is given as equal bounds, such as 10 and 10.
  void Publier(Byte genre, Cardinal id, Integer a, Integer b) {
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(a, b);
    // The weeks are part of the name, so 1-2 and 10-10 for resource 12 give two separate pages.
    // Publishing the same kind, resource and weeks twice would overwrite the first pair.
    const std::string radical = RadicalFichier(genre, id, 'S', CodeSemaines(s));
    const fs::path d = fs::path(racine_) / DossierDeGenre(genre);
    fs::create_directories(d);
    std::ofstream(d / (radical + ".png")) << "png";
    std::ofstream(d / (radical + ".xml")) << EcrireInfos({}, {{radical, "", 0, {}}});
  }

  TFicheSupervisionPublication* Fiche(bool suivi) {
    // The fixture keeps ownership: tests must not free the returned pointer, and a second call
    // destroys the form returned by the first.
    fiche_.reset(new TFicheSupervisionPublication(nullptr, racine_ + "/index.htm", suivi));
    return fiche_.get();
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  std::string racine_;
  TypeDomaineHebdomadaire modifiees_;
  std::vector<TypeDomaineHebdomadaire> regenerees_;
  std::string ouverte_;
  // Declared last so that it is destroyed first, while the folder, the hook guard and the members
  // the hooks write to still exist.
  std::unique_ptr<TFicheSupervisionPublication> fiche_;
};

TEST_F(FicheSupervision, AChangedCourseListsItsPageOutOfDate) {
  Publier(0, 12, 1, 2);
  Publier(0, 12, 10, 10);
  // Week 2 lies within 1-2 but not in 10-10, so exactly one of the two pages is out of date.
  modifiees_.Inclure(2);
  TFicheSupervisionPublication* f = Fiche(true);
  f->ChoisirGenre(0);
  ASSERT_EQ(f->Liste->Count(), 2);
  EXPECT_EQ(f->LabelEnseigantModifies->Caption(), "1");
  EXPECT_TRUE(f->BtnButtonToutRegenerer->Enabled());
  EXPECT_EQ(f->CheckBoxModifies->Caption(), "EcrWebModifies (1)");
  // Out-of-date pages only.
  f->CheckBoxAjour->SetChecked(false);
  ASSERT_EQ(f->Liste->Count(), 1);
  EXPECT_EQ(f->Liste->Style, lbOwnerDrawFixed);
  // Red wins over the selection colour: an out-of-date row stays red whether selected or not,
  // unlike the up-to-date row checked below.
  EXPECT_EQ(CouleurLigneSupervision(f->Supervision().Lignes()[0], false), clRed);
  EXPECT_EQ(CouleurLigneSupervision(f->Supervision().Lignes()[0], true), clRed);
  // The filters never hide every row.
  f->CheckBoxModifies->SetChecked(false);
  // Clearing the second filter ticks the first one again, so the single row left is the up-to-date
  // page of week 10.
  EXPECT_TRUE(f->CheckBoxAjour->Checked());
  EXPECT_EQ(f->Liste->Count(), 1);
  EXPECT_EQ(CouleurLigneSupervision(f->Supervision().Lignes()[0], false), clWindowText);
  EXPECT_EQ(CouleurLigneSupervision(f->Supervision().Lignes()[0], true), clHighlightText);
  EXPECT_EQ(f->Liste->Items()->Strings(0).find('*'), std::string::npos);
}

TEST_F(FicheSupervision, OverlappingPeriodsRegenerateTogetherADisjointOneNot) {
  Publier(0, 12, 1, 2);
  Publier(0, 12, 2, 4);
  Publier(0, 12, 20, 20);
  TFicheSupervisionPublication* f = Fiche(false);
  EXPECT_FALSE(f->Panel1->Visible());
  f->ChoisirGenre(0);
  ASSERT_EQ(f->Liste->Count(), 3);
  EXPECT_FALSE(f->BtnGenererSelection->Enabled());
  Integer ligne = -1;
  // Finds the row by its weeks rather than assuming a sort order. The index then serves for the
  // list too, because Lignes() and the list's items run in parallel.
  for (Integer i = 0; i < 3; ++i)
    if (f->Supervision().Lignes()[std::size_t(i)].Semaines == TypeDomaineHebdomadaire::Intervalle(1, 2)) ligne = i;
  ASSERT_GE(ligne, 0);
  f->Liste->SetSelected(ligne, true);
  f->ListeSurSelection(f->Liste);
  EXPECT_TRUE(f->BtnGenererSelection->Enabled());
  f->BtnGenererSelectionClick(f->BtnGenererSelection);
  ASSERT_EQ(regenerees_.size(), 2u);
  // Only 1-2 was selected, but 2-4 shares week 2 with it. Two calls whose union is 1-4 prove that
  // both ran, in either order, and that week 20 was left alone.
  EXPECT_EQ(regenerees_[0] + regenerees_[1], TypeDomaineHebdomadaire::Intervalle(1, 4));
}

// Shown, the out-of-date row's text is painted red, the other's not.
TEST_F(FicheSupervision, OutOfDateRowsArePaintedRed) {
  Publier(0, 12, 1, 1);
  Publier(0, 12, 9, 9);
  modifiees_.Inclure(1);
  TFicheSupervisionPublication* f = Fiche(true);
  f->ChoisirGenre(0);
  f->Show();
  // Lets the events queued by Show be handled before the list is painted into the bitmap.
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Liste->Handle())->PaintTo(image));
  qttest::DumpPng(image, "SupervisionLignesRouges");
  ASSERT_EQ(f->Liste->Count(), 2);
  for (Integer ligne = 0; ligne < 2; ++ligne) {
    const TRect r = f->Liste->ItemRect(ligne);
    bool rouge = false;
    for (Integer y = r.Top; y < r.Bottom && !rouge; ++y)
      for (Integer x = r.Left; x < r.Right && !rouge; ++x) {
        const TColor c = ColorToRGB(image.Canvas()->Pixel(x + 2, y + 2));
        // One nearly pure red pixel is enough, and the search stops there. White (255, 255, 255)
        // fails on green and blue, as does a pale glyph edge such as (255, 128, 128).
        rouge = GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
      }
    // Compared with the row's own flag, so the check holds whichever page is listed first.
    EXPECT_EQ(rouge, f->Supervision().Lignes()[std::size_t(ligne)].AMettreAJour) << ligne;
  }
  f->Hide();
}

// The regeneration runs under the print wait window with its interruption;
// once the user stops it no further page is published, and the rows are
// shown again.
TEST_F(FicheSupervision, RegeneratingEverythingStopsWhenInterrupted) {
  Publier(0, 12, 1, 1);
  Publier(0, 12, 5, 5);
  Publier(0, 12, 9, 9);
  // Weeks 1 to 9 touch all three pages, so an uninterrupted run would publish three.
  modifiees_ = TypeDomaineHebdomadaire::Intervalle(1, 9);
  TNotifyEvent surInterrompre;
  bool avecInterruption = false;
  hooks_.Replace(CrochetFairePatienterImpression,
                 [&](const std::string&, const TRoutinePatience& routine, bool, bool interruption, TNotifyEvent sur) {
                   avecInterruption = interruption;
                   // Kept before the routine runs, because the regeneration hook below calls it
                   // from inside that routine.
                   surInterrompre = sur;
                   routine();
                 });
  hooks_.Replace(ServicesEcransPublication.RegenererPublication,
                 [&](Byte, Cardinal, const std::string&, const TypeEnsembleMois&, const TypeDomaineHebdomadaire& s) {
                   regenerees_.push_back(s);
                   // The user's stop arrives while the first page is being published. That page
                   // still completes, and the loop must end before the second, hence one entry in
                   // regenerees_.
                   surInterrompre(nullptr);
                   return true;
                 });
  TFicheSupervisionPublication* f = Fiche(true);
  f->ChoisirGenre(0);
  ASSERT_TRUE(f->BtnButtonToutRegenerer->Enabled());
  f->BtnButtonToutRegenererClick(f->BtnButtonToutRegenerer);
  EXPECT_TRUE(avecInterruption);
  EXPECT_EQ(regenerees_.size(), 1u);
  // The flag is cleared once the run is over, so an earlier stop does not linger in the form.
  EXPECT_FALSE(f->Supervision().Interrompu);
  EXPECT_EQ(f->Liste->Count(), 3);
}

TEST_F(FicheSupervision, DeletingTheLastDescriptorDisablesViewing) {
  Publier(5, 40, 3, 4);
  TFicheSupervisionPublication* f = Fiche(true);
  f->ChoisirGenre(5);
  EXPECT_EQ(f->PageControl->ActivePageIndex(), 2);
  ASSERT_TRUE(f->BtnVisualiser->Enabled());
  // Written after the button was found enabled, so that viewing has the room page to open; the
  // hook only records its path.
  std::ofstream(racine_ + "/salles.htm") << "<html></html>";
  f->BtnVisualiserClick(f->BtnVisualiser);
  EXPECT_EQ(ouverte_, racine_ + "/salles.htm");
  f->Liste->SetSelected(0, true);
  f->BtnSupprimerSelectionClick(f->BtnSupprimerSelection);
  EXPECT_EQ(f->Liste->Count(), 0);
  EXPECT_FALSE(f->BtnVisualiser->Enabled());
}

TEST_F(FicheSupervision, SortedByNameOrNewestAndAllChosenWithCtrlA) {
  Publier(0, 12, 1, 2);
  Publier(0, 7, 1, 1);
  // Replaced before the form is built, so that the rows carry these names. ZOLA is published
  // first, so ARAGON on top does not simply follow publishing order.
  hooks_.Replace(ServicesPublication.RessourceParIdentifiant, [](Cardinal id) -> std::optional<TRessourcePubliee> {
    if (id == 12) return TRessourcePubliee{3, 0, "ZOLA", {}};
    if (id == 7) return TRessourcePubliee{9, 0, "ARAGON", {}};
    return std::nullopt;
  });
  TFicheSupervisionPublication* f = Fiche(true);
  f->ChoisirGenre(0);
  f->ComboTri->SetItemIndex(1);
  f->ComboTriChange(f->ComboTri);
  ASSERT_EQ(f->Liste->Count(), 2);
  EXPECT_NE(f->Liste->Items()->Strings(0).find("ARAGON"), std::string::npos);
  // Character code 1 is what Ctrl+A produces; both rows must end up chosen and deletion become
  // available.
  char touche = 1;
  f->FormKeyPress(f, touche);
  EXPECT_EQ(f->LignesChoisies().size(), 2u);
  EXPECT_TRUE(f->BtnSupprimerSelection->Enabled());
}

TEST(FicheSupervisionOnglet, TheTabFollowsTheListShown) {
  // Pairs of list number and expected kind: 4 gives 2 and 7 gives 5, while 0, 3, 5 and 6 all give
  // 0.
  const std::pair<Integer, Byte> cas[] = {{0, 0}, {3, 0}, {4, 2}, {5, 0}, {6, 0}, {7, 5}};
  for (const auto& [liste, genre] : cas) EXPECT_EQ(GenreSupervisionDeListe(liste), genre) << liste;
}

// Its controls as built, with change tracking and without.
TEST_F(FicheSupervision, ControlsPinned) {
  TFicheSupervisionPublication suivie(nullptr, racine_ + "/index.htm", true);
  testsupport::EpinglerFormulaire(__FILE__, "controles_supervision_suivie.txt", suivie);
  // Same empty publication as above; only the tracking argument differs, so each variant has its
  // own reference file.
  TFicheSupervisionPublication seule(nullptr, racine_ + "/index.htm", false);
  testsupport::EpinglerFormulaire(__FILE__, "controles_supervision_sans_suivi.txt", seule);
}

}  // namespace fiche_supervision_publication_test
