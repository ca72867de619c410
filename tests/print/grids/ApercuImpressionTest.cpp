// The grid print preview: its rules as tables (zoom steps and fitting, the
// typed page, the window's size, the thumbnails, the pages dialog), the
// pages dialog of a one-page report, and the window over the timetable
// screen's laid-out pages, printing to PDF from the preview, which closes
// the screen.
#include "print/grids/ApercuImpression.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupRelationsRessources.h"
#include "framework/MessagesSkin.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ApercuListe.h"
#include "print/framework/ImpressionCible.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/OptionsRapport.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace apercu_impression_test {

TEST(ApercuImpression, ZoomAndPageRules) {
  struct Zoom {
    Integer avant, moins, plus;
  };
  for (const Zoom& z : {Zoom{30, 20, 50}, Zoom{230, 210, 240}, Zoom{40, 20, 60}, Zoom{220, 200, 240}}) {
    EXPECT_EQ(ZoomMoinsApercu(z.avant), z.moins) << z.avant;
    EXPECT_EQ(ZoomPlusApercu(z.avant), z.plus) << z.avant;
  }
  struct Page {
    const char* texte;
    Integer page;
  };
  for (const Page& p : {Page{"3", 3}, Page{"0", 1}, Page{"99", 4}}) {
    Integer n = 0;
    EXPECT_TRUE(LirePageSaisie(p.texte, 4, n)) << p.texte;
    EXPECT_EQ(n, p.page) << p.texte;
  }
  Integer z = 0;
  EXPECT_TRUE(LireZoomSaisi("150%", z));
  EXPECT_EQ(z, 150);
  EXPECT_TRUE(LireZoomSaisi("5", z));
  EXPECT_EQ(z, 20);
  EXPECT_FALSE(LireZoomSaisi("abc", z));
  // A4 portrait (21 x 29.7 cm) in 210 x 297 mm: 99 %; by the width in 105 mm: 49 %.
  EXPECT_EQ(ZoomAjuste(210, 297, 21000, 29700, false), 99);
  EXPECT_EQ(ZoomAjuste(105, 10, 21000, 29700, true), 49);
  EXPECT_EQ(ZoomAjuste(10, 10, 21000, 29700, false), 20);
  EXPECT_EQ(ZoomAjuste(2000, 2000, 21000, 29700, false), 240);
  // Never taller than 739 in landscape or 889 in portrait.
  EXPECT_EQ(TailleApercuImpression(true, 1920, 1200).cy, 739);
  EXPECT_EQ(TailleApercuImpression(true, 1000, 800).cx, 850);
  EXPECT_EQ(TailleApercuImpression(false, 1920, 1200).cy, 889);
  EXPECT_EQ(TailleApercuImpression(false, 800, 600).cy, 570);
  EXPECT_EQ(HauteurVignette(180, 21000, 29700), 226);
  // An A4 page at 50 % and 96 dpi, 10 and 20 pixels off the corner.
  const TRect r = RectanglePageApercu(21000, 29700, 50, 96 / 25.4, {10, 20});
  EXPECT_EQ(r.Left, 10);
  EXPECT_EQ(r.Top, 20);
  EXPECT_EQ(r.Right - r.Left, 396);
  EXPECT_EQ(r.Bottom - r.Top, 561);
  // Dragging: the position moves against the mouse, within 0..maximum.
  struct Glisse {
    Integer position, avant, apres, maximum, attendue;
  } const glisses[] = {{0, 100, 80, 500, 20}, {30, 100, 150, 500, 0}, {490, 100, 50, 500, 500}, {10, 5, 0, -3, 0}};
  for (const Glisse& g : glisses)
    EXPECT_EQ(PositionGlissee(g.position, g.avant, g.apres, g.maximum), g.attendue) << g.position << " " << g.apres;
}

TEST(ApercuImpression, PagesDialogRules) {
  TDocumentImprime d;
  d.NombrePages = 4;
  d.PageCourante = 2;
  ChoisirToutesLesPages(d);
  EXPECT_EQ(d.PremierePage, 1);
  EXPECT_EQ(d.DernierePage, 4);
  EXPECT_TRUE(ChoisirDernierePage(d, 3));
  // A first page of 5 after a last page of 3 is refused.
  EXPECT_FALSE(ChoisirPremierePage(d, 5));
  EXPECT_FALSE(ChoisirPremierePage(d, 0));
  EXPECT_EQ(d.PremierePage, 1);
  EXPECT_FALSE(ChoisirDernierePage(d, 5));
  EXPECT_TRUE(ChoisirPremierePage(d, 2));
  EXPECT_FALSE(ChoisirDernierePage(d, 1));
  ChoisirPageEnCours(d);
  EXPECT_EQ(d.PremierePage, 2);
  EXPECT_EQ(d.DernierePage, 2);
  TDocumentImprime vide;
  ChoisirToutesLesPages(vide);
  EXPECT_EQ(vide.PremierePage, 0);
  std::string copies;
  EXPECT_EQ(LireCopiesSaisies(copies), 1);
  EXPECT_EQ(copies, "1");
  copies = "0";
  EXPECT_EQ(LireCopiesSaisies(copies), 1);
  EXPECT_EQ(copies, "1");
  copies = "3";
  EXPECT_EQ(LireCopiesSaisies(copies), 3);
}

// A one-page report: only "all pages" can be chosen; the edits refuse
// values out of range by showing the previous one again.
TEST(ApercuImpression, OnePageDialog) {
  TFicheApercuImpressionUtil d(nullptr);
  d.Document.NombrePages = 1;
  d.Document.PageCourante = 1;
  d.Document.NombreCopies = 2;
  d.FormShow();
  EXPECT_TRUE(d.RadioBoutonToutesLesPages->Checked());
  EXPECT_FALSE(d.RadioBoutonPageEnCours->Enabled());
  EXPECT_FALSE(d.RadioBoutonPagesChoisies->Enabled());
  EXPECT_FALSE(d.EditPremierePageImp->Enabled());
  EXPECT_FALSE(d.EditDernierePageImp->Enabled());
  EXPECT_EQ(d.EditNombreCopies->Text(), "2");
  TFicheApercuImpressionUtil q(nullptr);
  q.Document.NombrePages = 4;
  q.FormShow();
  EXPECT_TRUE(q.RadioBoutonPagesChoisies->Enabled());
  q.EditDernierePageImp->SetText("3");
  q.ValiderDernierePage();
  q.EditPremierePageImp->SetText("5");
  q.ValiderPremierePage();
  EXPECT_EQ(q.EditPremierePageImp->Text(), "1");
  EXPECT_EQ(q.Document.DernierePage, 3);
  q.EditNombreCopies->SetText("");
  EXPECT_EQ(q.EditNombreCopies->Text(), "1");
}

// The pages dialog's controls as built and once shown over three pages.
TEST(ApercuImpression, PagesDialogControls) {
  TFicheApercuImpressionUtil d(nullptr);
  d.Document.NombrePages = 3;
  d.Document.PageCourante = 2;
  d.Document.DernierePage = 3;
  testsupport::EpinglerFormulaire(__FILE__, "controles_apercu_pages.txt", d, [&d] { d.FormShow(); });
}

// The same bars without the pictures: each tool is placed after the one
// before it, whatever its width.
TEST(ApercuImpression, PreviewControlsWithoutPictures) {
  TFicheApercuImpression f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_apercu_impression_sans_images.txt", f);
}

class ApercuEcran : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped pictures of the tool bar.
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    grilleessai::OuvrirBase(base_);
    ASSERT_TRUE(CreerRelation(base_.Classe1, base_.Classe1));
    ASSERT_TRUE(CreerRelation(base_.Classe2, base_.Classe2));
  }
  void TearDown() override {
    grilleessai::FermerBase();
    unsetenv("QUILLON_SHARE_DIR");
  }
  grilleessai::TBaseGrille base_;
  std::vector<std::string> messages_;
  testsupport::HookGuard message_{CrochetAfficherMessage,
                                  [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                         TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                    messages_.push_back(texte);
                                    return Integer(RM_Ok);
                                  }};
  testsupport::HookGuard messageSkin_{MontrerMessageSkinHook, [this](const TMessageSkin& m) {
                                        messages_.push_back(m.Texte);
                                        return QSBYes;
                                      }};
};

// The preview's tool bars, its thumbnails and its page, as built and once
// shown with no report, the shipped pictures on the buttons.
TEST_F(ApercuEcran, PreviewControls) {
  TFicheApercuImpression f(nullptr);
  f.Mode = 1;
  testsupport::EpinglerFormulaire(__FILE__, "controles_apercu_impression.txt", f, [&f] { f.FormShow(); });
}

// The screen's preview shows its pages; the user pages, zooms, then sends
// the report to PDF from the preview: the screen closes.
TEST_F(ApercuEcran, PreviewPagesThenPrintsToPdf) {
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpDiplomes;
  a.DomaineTravail = base_.Semaines;
  TProprietes p;
  TFicheImpressionEmploi ecran(nullptr, a);
  ecran.DefinirChoix(ChoixTout);
  ecran.FProprietes = &p;
  ecran.FormShow();
  ecran.DefinirCibleCourante(CiblePDF);
  testsupport::TempDir dir;
  testsupport::HookGuard fichier{FileDialogHook, [&dir](TOpenDialog* d, bool) {
                                   d->FileName = dir.File("Classes.pdf");
                                   return true;
                                 }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  ecran.CiblePDF.OptionsPDF()->Dossier = dir.Path();

  Integer pages = 0, zoomMoins = 0, pageZero = 0, pageTrop = 0;
  bool trouve = false;
  // Queued again until the preview is shown (the layout's wait window
  // processes the queue first).
  std::function<void()> agir;
  agir = [&] {
        for (Integer i = 0; i < ecran.ComponentCount(); ++i)
          if (auto* f = dynamic_cast<TFicheApercuImpression*>(ecran.Components(i))) {
            trouve = true;
            pages = f->NombrePages();
            EXPECT_EQ(f->Mode, CiblePDF);
            EXPECT_EQ(f->DernierePageImp, pages);
            // The skin's pictures on the tool bar; the whole page down first.
            ASSERT_NE(f->BoutonZoomPlus->Images(), nullptr);
            EXPECT_EQ(f->BoutonZoomPlus->Width(), 16);
            EXPECT_TRUE(f->BoutonZoomAjuste->EstEnfonce());
            static_cast<TControl*>(f->BoutonZoom100)->Click();
            EXPECT_EQ(f->Zoom, 100);
            EXPECT_TRUE(f->BoutonZoom100->EstEnfonce());
            EXPECT_FALSE(f->BoutonZoomAjuste->EstEnfonce());
            // The page stands off the bitmap's corner by the target's
            // minimal margins (5 mm and 1 cm here).
            TMarges& minimales = f->Rapport->Cible()->Options()->MargesMinimales;
            TMarges avant;
            avant.Copier(minimales);
            minimales.DefinirMarge(0, 0.5);
            minimales.DefinirMarge(1, 1.0);
            f->DefinirZoom(240);
            const TPoint marges = f->MargesEcran();
            EXPECT_EQ(marges.X, 18);
            EXPECT_EQ(marges.Y, 37);
            EXPECT_EQ(f->RectanglePage().Left, marges.X);
            EXPECT_EQ(f->RectanglePage().Top, marges.Y);
            EXPECT_EQ(f->Image1->Width(), f->RectanglePage().Right + marges.X + 1);
            // At 240 % the page is larger than the box: dragging it up and
            // left scrolls down and right, never past the ends.
            TControlScrollBar* h = f->ScrollBox1->HorzScrollBar();
            TControlScrollBar* v = f->ScrollBox1->VertScrollBar();
            f->CommencerGlisser({300, 300});
            f->Glisser({280, 270});
            EXPECT_EQ(h->Position(), 20);
            EXPECT_EQ(v->Position(), 30);
            f->Glisser({400, 400});
            EXPECT_EQ(h->Position(), 0);
            EXPECT_EQ(v->Position(), 0);
            f->TerminerGlisser();
            f->Glisser({0, 0});
            EXPECT_EQ(h->Position(), 0);
            minimales.Copier(avant);
            f->DefinirZoom(30);
            static_cast<TControl*>(f->BoutonZoomMoins)->Click();
            zoomMoins = f->Zoom;
            EXPECT_FALSE(f->BoutonZoomMoins->Enabled());
            f->EditPage->SetText("0");
            f->EditPageExit();
            pageZero = f->PageCourante;
            f->EditPage->SetText("99");
            f->EditPageExit();
            pageTrop = f->PageCourante;
            EXPECT_FALSE(f->BoutonPageSuiv->Enabled());
            Word touche = VK_PRIOR;
            f->Touche(touche);
            EXPECT_EQ(f->PageCourante, std::max<Integer>(1, pages - 1));
            f->EditZoom->SetText("abc");
            f->EditZoomExit();
            EXPECT_EQ(f->Zoom, 20);
            f->BoutonImprimer->Click();
          }
    if (!trouve) Application->QueueCall(agir, &ecran);
  };
  Application->QueueCall(agir, &ecran);
  ecran.ButtonApercuOuImprimerClick(true);
  ASSERT_TRUE(trouve);
  EXPECT_GE(pages, 2);
  EXPECT_EQ(zoomMoins, 20);
  EXPECT_EQ(pageZero, 1);
  EXPECT_EQ(pageTrop, pages);
  EXPECT_FALSE(messages_.empty());  // "abc": an integer expected
  // Sent from the preview: the screen closed (its settings written), the file written.
  EXPECT_GT(p.Nombre(), 0);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().extension() == ".pdf") fichiers.push_back(e.path().string());
  ASSERT_EQ(fichiers.size(), 1u);
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + fichiers[0] + "'").Code, 0);
  }
  if (outilspdf::Present("pdfinfo")) {
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + fichiers[0] + "'").Sortie, "Pages"),
              std::to_string(pages));
  }
}

}  // namespace apercu_impression_test
