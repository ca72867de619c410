// The list report's preview window: its default placement, the zoom and
// page edits, the zoom buttons, its placement per orientation in the user's
// settings (read back by an independent configparser reader), and printing
// from it.
#include "print/framework/ApercuListe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <fstream>

#include "platform/qt/Forms.h"
#include "platform/qt/Messages.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/EtatListe.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace aperculiste_test {

// The user's settings in a folder of the test, put back afterwards.
struct Reglages {
  testsupport::TempDir Dir;
  std::string Avant;
  bool Existait = false;
  Reglages() {
    if (const char* v = std::getenv("QUILLON_CONFIG_DIR")) {
      Avant = v;
      Existait = true;
    }
    setenv("QUILLON_CONFIG_DIR", Dir.File("config").c_str(), 1);
  }
  ~Reglages() {
    if (Existait)
      setenv("QUILLON_CONFIG_DIR", Avant.c_str(), 1);
    else
      unsetenv("QUILLON_CONFIG_DIR");
  }
};

// A report with five recorded pages whose printer is a counter.
struct Etat : TEtatListe {
  Integer Impressions = 0;
  Etat() {
    OnDefinirColonne = [](TObject*, TQRVCLBande*& b) { b->AjouterColonne(50, nullptr); };
    Mesurer();
    Preparer(NombreLignesParPage * 5, false);
    EnregistrerPages();
  }
  void ImprimerPages() override { ++Impressions; }
};

// Five pages laid out, none recorded yet.
struct EtatAPreparer : TEtatListe {
  EtatAPreparer() {
    OnDefinirColonne = [](TObject*, TQRVCLBande*& b) { b->AjouterColonne(50, nullptr); };
    Mesurer();
    Preparer(NombreLignesParPage * 5, false);
  }
};

std::string Lire(const std::string& nom) {
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace aperculiste_test

TEST(ApercuListe, DefaultPlacement) {
  const TRect bureau{0, 0, 1920, 1080};
  EXPECT_EQ(PlacementApercuParDefaut(true, {0, 0, 1024, 768}, bureau).Width(), 839);
  EXPECT_EQ(PlacementApercuParDefaut(true, {0, 0, 1024, 768}, bureau).Height(), 729);
  const TRect paysage = PlacementApercuParDefaut(false, {100, 50, 1124, 818}, bureau);
  EXPECT_EQ(paysage, TRect(100 + (1024 - 870) / 2, 50 + (768 - 652) / 2, 100 + (1024 - 870) / 2 + 870,
                           50 + (768 - 652) / 2 + 652));
  // Large main forms: the upper limits; never left of or above the desktop.
  EXPECT_EQ(PlacementApercuParDefaut(false, {0, 0, 1920, 1080}, bureau).Width(), 1098);
  EXPECT_EQ(PlacementApercuParDefaut(false, {0, 0, 1920, 1080}, bureau).Height(), 739);
  const TRect decale = PlacementApercuParDefaut(true, {-300, -200, 300, 200}, bureau);
  EXPECT_EQ(decale.Left, 0);
  EXPECT_EQ(decale.Top, 0);
  // No main form: the desktop.
  EXPECT_EQ(PlacementApercuParDefaut(true, {}, {0, 0, 1024, 768}).Width(), 839);
}

TEST(ApercuListe, ZoomAndPageEdits) {
  struct Zoom {
    const char* texte;
    bool valide;
    Integer zoom;
  } zooms[] = {{"300", true, 240}, {"0", true, 20}, {" 150 %", true, 150}, {"\t75\t%", true, 75},
               {"abc", false, 0},  {"", false, 0},  {"12x", false, 0}};
  for (const Zoom& z : zooms) {
    Integer lu = 0;
    EXPECT_EQ(LireZoomSaisi(z.texte, lu), z.valide) << z.texte;
    if (z.valide) {
      EXPECT_EQ(lu, z.zoom) << z.texte;
    }
  }
  struct Page {
    const char* texte;
    bool valide;
    Integer page;
  } pages[] = {{"Page 12", true, 5}, {"3", true, 3}, {"Page 0", true, 1}, {"-4", true, 1}, {"Page x", false, 0}};
  for (const Page& p : pages) {
    Integer lu = 0;
    EXPECT_EQ(LirePageSaisie(p.texte, 5, lu), p.valide) << p.texte;
    if (p.valide) {
      EXPECT_EQ(lu, p.page) << p.texte;
    }
  }
  EXPECT_EQ(ZoomMoins(39), 39);
  EXPECT_EQ(ZoomMoins(40), 20);
  EXPECT_EQ(ZoomPlus(221), 221);
  EXPECT_EQ(ZoomPlus(220), 240);
}

TEST(ApercuListe, PlacementPerOrientationInTheSettings) {
  aperculiste_test::Reglages reglages;
  TRect r{};
  bool maximise = true;
  EXPECT_FALSE(LirePlacementApercu(false, r, maximise));
  {
    aperculiste_test::Etat etat;
    etat.Page.Orientation = 1;
    TQRStandardPreview apercu(nullptr, &etat);
    apercu.SetBounds(10, 20, 900, 600);
    apercu.SetWindowState(wsMaximized);
  }
  ASSERT_TRUE(LirePlacementApercu(false, r, maximise));
  EXPECT_TRUE(maximise);
  EXPECT_EQ(r, TRect(10, 20, 910, 620));  // the normal place, not the maximised one
  EXPECT_FALSE(LirePlacementApercu(true, r, maximise));  // the other orientation's key is apart

  const std::string script =
      std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/print/framework/")) + "/application/tools/lire_reglages.py";
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  const std::string sortie = reglages.Dir.File("lu.txt");
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + reglages.Dir.File("config") + "/registry.ini' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << aperculiste_test::Lire(sortie);
  EXPECT_NE(aperculiste_test::Lire(sortie).find("Software\\Quillon Savaret\\Quick Report\\Windows\\Paysage|Fullsize|1\n"),
            std::string::npos)
      << aperculiste_test::Lire(sortie);
}

TEST(ApercuListe, NavigationAndPrinting) {
  aperculiste_test::Reglages reglages;
  std::vector<std::string> messages;
  Integer reponse = RM_Non;
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [&](bool, const std::string& texte, const std::string& titre, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   messages.push_back(titre + " / " + texte);
                                   return reponse;
                                 }};
  aperculiste_test::Etat etat;
  ASSERT_EQ(etat.NombrePagesEnregistrees(), 5);
  {
    TQRStandardPreview apercu(nullptr, &etat);
    EXPECT_FALSE(apercu.FirstPage->Enabled());
    apercu.EditPage->SetText("Page 12");
    apercu.ValiderPage();
    EXPECT_EQ(apercu.PageCourante(), 5);
    EXPECT_EQ(apercu.StatutPage->Caption(), "Page 5 sur 5");
    EXPECT_FALSE(apercu.NextPage->Enabled());
    EXPECT_TRUE(apercu.PreviousPage->Enabled());
    apercu.EditZoom->SetText("300");
    apercu.ValiderZoom();
    EXPECT_EQ(apercu.Zoom(), 240);
    EXPECT_FALSE(apercu.ZoomPlusBouton->Enabled());
    apercu.EditZoom->SetText("beaucoup");
    apercu.ValiderZoom();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Saisie invalide / beaucoup : Nombre entier attendu !");
    EXPECT_EQ(apercu.Zoom(), 240);

    // Above the alert, "No": nothing printed, the screen is not told.
    etat.DeclencherAlerte = true;
    etat.LimiteAlerte = 3;
    apercu.Imprimer();
    EXPECT_EQ(etat.Impressions, 0);
    EXPECT_FALSE(etat.ImprimeDepuisApercu);
  }
  {
    reponse = RM_Oui;
    TQRStandardPreview apercu(nullptr, &etat);
    apercu.Imprimer();
    EXPECT_EQ(etat.Impressions, 1);
    EXPECT_TRUE(etat.ImprimeDepuisApercu);
  }
  {
    // An e-mail preview prints nothing.
    etat.ImprimeDepuisApercu = false;
    etat.ApercuEmail = true;
    TQRStandardPreview apercu(nullptr, &etat);
    EXPECT_EQ(apercu.Print->Caption(), "Imprimer/Mailer");
    apercu.Imprimer();
    EXPECT_EQ(etat.Impressions, 1);
    EXPECT_TRUE(etat.ImprimeDepuisApercu);
  }
}

TEST(ApercuListe, KeysAndThumbnails) {
  aperculiste_test::Reglages reglages;
  aperculiste_test::Etat etat;
  TQRStandardPreview apercu(nullptr, &etat);
  struct Cas {
    Word touche;
    Integer page, zoom;
  } cas[] = {{VK_NEXT, 2, 0}, {VK_RIGHT, 3, 0}, {VK_PRIOR, 2, 0}, {VK_LEFT, 1, 0}, {VK_LEFT, 1, 0},
             {VK_UP, 1, 20}, {VK_DOWN, 1, -20}, {VK_RETURN, 1, 0}};
  for (const Cas& c : cas) {
    const Integer zoom = apercu.Zoom();
    Word k = c.touche;
    apercu.Touche(k);
    EXPECT_EQ(k, 0) << c.touche;
    EXPECT_EQ(apercu.PageCourante(), c.page) << c.touche;
    if (zoom < 220 && zoom > 39) {
      EXPECT_EQ(apercu.Zoom(), zoom + c.zoom) << c.touche;
    }
  }
  Word autre = 'A';
  apercu.Touche(autre);
  EXPECT_EQ(autre, 'A');  // not the window's
  // The thumbnails: one cell per page, a click on the third goes there.
  const TRect troisieme = apercu.CelluleVignette(3);
  EXPECT_EQ(apercu.PageVignette(troisieme.Top + 1), 3);
  EXPECT_EQ(apercu.PageVignette(apercu.CelluleVignette(6).Top + 1), 0);
  EXPECT_GT(troisieme.Height(), troisieme.Width());  // portrait pages
}

TEST(ApercuListe, ProgressText) {
  // Values in order: the text shown, or "-" when nothing changes.
  struct Cas {
    Integer p;
    const char* texte;
  } cas[] = {{0, ""},   {3, "-"},  {5, "5%"},  {7, "-"},    {9, "-"}, {10, "10%"},
             {30, "30%"}, {34, "-"}, {99, "99%"}, {100, ""}, {0, ""},  {4, "-"}};
  Integer dernier = 0;
  for (const Cas& c : cas) {
    std::string texte = "avant";
    const bool change = TexteProgression(c.p, dernier, texte);
    EXPECT_EQ(change ? texte : std::string("-"), c.texte) << c.p;
  }
}

// The pages recorded while the window shows: the progress in the zoom
// status and edit, the status and the thumbnail strip growing a row per
// page; a recording stopped leaves no page.
TEST(ApercuListe, PagesPreparedWhileTheWindowShows) {
  aperculiste_test::Reglages reglages;
  aperculiste_test::EtatAPreparer etat;
  ASSERT_EQ(etat.NombreBandes(), 5);
  {
    std::vector<Integer> vues;
    EXPECT_EQ(etat.NombrePagesEnregistrees(), 0);
    etat.EnregistrerPages([&](Integer page, Integer pages) {
      vues.push_back(page);
      EXPECT_EQ(pages, 5);
      return page < 2;
    });
    EXPECT_EQ(vues, (std::vector<Integer>{1, 2}));
    EXPECT_EQ(etat.NombrePagesEnregistrees(), 0);
  }
  TQRStandardPreview apercu(nullptr, &etat);
  apercu.SetBounds(0, 0, 700, 500);
  EXPECT_EQ(apercu.StatutPage->Caption(), "Page 1 sur 0");
  const std::string zoom = std::to_string(apercu.Zoom()) + "%";
  EXPECT_EQ(apercu.StatutZoom->Caption(), zoom);
  struct Pas {
    Integer p;
    const char* statut;
  } pas[] = {{0, ""}, {4, ""}, {20, "20%"}, {22, "20%"}, {60, "60%"}};
  for (const Pas& x : pas) {
    apercu.Progression(x.p);
    EXPECT_EQ(apercu.StatutZoom->Caption(), x.statut) << x.p;
    // The zoom edit shows the progress too, else the zoom.
    EXPECT_EQ(apercu.EditZoom->Text(), *x.statut ? std::string(x.statut) : zoom) << x.p;
  }
  apercu.Progression(100);
  EXPECT_EQ(apercu.StatutZoom->Caption(), "");
  EXPECT_EQ(apercu.EditZoom->Text(), zoom);

  apercu.PreparerPages();
  EXPECT_FALSE(apercu.PreparationEnCours());
  EXPECT_TRUE(apercu.Print->Enabled());
  ASSERT_EQ(etat.NombrePagesEnregistrees(), 5);
  EXPECT_EQ(apercu.StatutPage->Caption(), "Page 1 sur 5");
  // No progress left: the panel cleared, or the zoom of a resize since.
  const std::string apres = std::to_string(apercu.Zoom()) + "%";
  EXPECT_EQ(apercu.EditZoom->Text(), apres);
  EXPECT_TRUE(apercu.StatutZoom->Caption().empty() || apercu.StatutZoom->Caption() == apres)
      << apercu.StatutZoom->Caption();
  EXPECT_TRUE(apercu.NextPage->Enabled());

  // The strip scrolls: five rows are taller than the window, and the
  // current row comes into view.
  TControlScrollBar* strip = apercu.DefilementVignettes->VertScrollBar();
  EXPECT_EQ(strip->Range(), 5 * apercu.CelluleVignette(1).Height());
  EXPECT_TRUE(strip->IsScrollBarVisible());
  EXPECT_EQ(strip->Position(), 0);
  apercu.AllerPage(5);
  const TRect cinquieme = apercu.CelluleVignette(5);
  EXPECT_GT(strip->Position(), 0);
  EXPECT_LE(strip->Position(), cinquieme.Top);
  EXPECT_GE(strip->Position() + apercu.DefilementVignettes->ClientHeight(), cinquieme.Bottom);
  apercu.AllerPage(1);
  EXPECT_EQ(strip->Position(), 0);

  // The page view scrolls both ways at 240 %, and not at 20 %.
  apercu.DefinirZoom(240);
  TControlScrollBar* vertical = apercu.DefilementVue->VertScrollBar();
  EXPECT_TRUE(vertical->IsScrollBarVisible());
  EXPECT_TRUE(apercu.DefilementVue->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_GE(vertical->Range(), Integer(etat.Page.Length() * 96 / 25.4 * 2.4));
  vertical->SetPosition(300);
  EXPECT_EQ(vertical->Position(), 300);
  apercu.AllerPage(2);  // another page from its top
  EXPECT_EQ(vertical->Position(), 0);
  apercu.DefinirZoom(20);
  EXPECT_FALSE(vertical->IsScrollBarVisible());
  EXPECT_FALSE(apercu.DefilementVue->HorzScrollBar()->IsScrollBarVisible());
}

// A report's preview opens before its pages exist and records them once it
// shows; closed while recording, it stops and leaves no page.
TEST(ApercuListe, TheReportsPreviewRecordsItsPagesOnceShown) {
  aperculiste_test::Reglages reglages;
  aperculiste_test::EtatAPreparer etat;
  auto apercu = [&]() -> TQRStandardPreview* {
    for (Integer i = 0; i < Screen->FormCount(); ++i)
      if (auto* f = dynamic_cast<TQRStandardPreview*>(Screen->Forms(i))) return f;
    return nullptr;
  };
  for (const bool attendre : {true, false}) {
    SCOPED_TRACE(attendre);
    Integer pagesALOuverture = -1, pagesVues = -1, essais = 0;
    bool enCours = false;
    // Queued before the preview's own call, so first run when it shows;
    // then again until the recording ends (or, not waiting, while it runs).
    std::function<void()> regarder = [&] {
      TQRStandardPreview* f = apercu();
      if (pagesALOuverture < 0) pagesALOuverture = etat.NombrePagesEnregistrees();
      const bool maintenant = f && f->PreparationEnCours();
      const bool pret = attendre ? f && !maintenant && etat.NombrePagesEnregistrees() > 0 : maintenant;
      if (!pret && ++essais < 1000) {
        Application->QueueCall(regarder);
        return;
      }
      enCours = maintenant;
      pagesVues = etat.NombrePagesEnregistrees();
      if (f) f->Fermer();
    };
    Application->QueueCall(regarder);
    EXPECT_FALSE(etat.Lancer(true));
    EXPECT_EQ(pagesALOuverture, 0);
    EXPECT_EQ(enCours, !attendre);
    if (attendre) {
      EXPECT_EQ(pagesVues, 5);
      EXPECT_EQ(etat.NombrePagesEnregistrees(), 5);
    } else {
      EXPECT_EQ(etat.NombrePagesEnregistrees(), 0);  // stopped: none kept
    }
    EXPECT_EQ(apercu(), nullptr);
  }
}

// Its controls as built over five pages, for printing and for the e-mail.
TEST(ApercuListe, ControlsPinned) {
  aperculiste_test::Reglages reglages;
  aperculiste_test::Etat etat;
  {
    TQRStandardPreview apercu(nullptr, &etat);
    testsupport::EpinglerFormulaire(__FILE__, "controles_apercu.txt", apercu);
  }
  etat.ApercuEmail = true;
  {
    TQRStandardPreview apercu(nullptr, &etat);
    testsupport::EpinglerFormulaire(__FILE__, "controles_apercu_email.txt", apercu);
  }
}
