/*
 * Drives the wait windows at three levels: the entry points that run a routine behind a window,
 * the skinned window held through a counted reference, and the endless gauge that slides inside
 * it. The entry points do not hand their window back, so the routines under test look for it among
 * the open forms while they run. The fixture installs the skinned versions over the hooks before
 * each of its tests and withdraws them afterwards. Where time matters, the tests move the clock or
 * fire the animation by hand, so the counts and positions they expect are exact.
 */
#include "ui/skin/dialogs/QSFichePatience.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "netlib/Session.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"

namespace {

// The skinned wait window on screen, if any.
TQSCustomPatience* FenetreAttente() {
  // Hidden windows are passed over, so a window that is kept but not shown counts as none.
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (auto* p = dynamic_cast<TQSCustomPatience*>(Screen->Forms(i)); p && p->Visible()) return p;
  return nullptr;
}

// A clock that moves only when a test adds to it. The source reads a member of this object, so it
// has to be detached before the object goes.
struct Horloge {
  Cardinal maintenant = 100000;
  Horloge() {
    SetTickCountSource([this] { return maintenant; });
  }
  ~Horloge() { SetTickCountSource(nullptr); }
};

// The hooks are handed to the guard before the installation, which replaces them; the other way
// round it would keep the skinned ones. TearDown runs before the guard is destroyed, so the
// skinned versions are withdrawn first.
struct AttenteSkinee : ::testing::Test {
  testsupport::HookGuard hooks;
  void SetUp() override {
    hooks.Keep(CrochetFairePatienter);
    hooks.Keep(CrochetFairePatienterAvecParametre);
    hooks.Keep(CrochetFairePatienterAvecCompteur);
    hooks.Keep(CrochetFairePatienter2AvecParametre);
    hooks.Keep(CrochetFairePatienter2AvecMethode);
    hooks.Keep(CrochetFairePatienter2AvecMethodeEtParametre);
    hooks.Keep(CrochetFairePatienterAvecDecompte);
    hooks.Keep(CrochetFairePatienterImpression);
    hooks.Keep(FairePatienterHook);
    hooks.Keep(CreerFenetreAttenteHook);
    InstallerPatienceSkinee();
  }
  void TearDown() override { FinaliserPatienceSkinee(); }
};

}  // namespace

TEST_F(AttenteSkinee, AnExceptionPassesThroughWithTheWindowsEnabledAgain) {
  TForm principale;
  principale.Show();
  // Set only after the checks: a failing ASSERT merely returns from the lambda, and this flag then
  // stays false.
  bool vu = false;
  auto lancer = [&] {
    TQSCustomPatience* p = FenetreAttente();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Caption().empty());
    EXPECT_TRUE(p->JaugeInfinie()->Visible());
    // The other forms are disabled while the routine runs. The same form is checked again after
    // the throw, since a form left disabled would block the whole application.
    EXPECT_FALSE(principale.Enabled());
    vu = true;
    throw std::runtime_error("panne");
  };
  EXPECT_THROW(FairePatienter("Calcul", lancer), std::runtime_error);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(principale.Enabled());
  EXPECT_EQ(FenetreAttente(), nullptr);
  // The lower layers' hook goes through the same entry point.
  vu = false;
  EXPECT_THROW(FairePatienterHook("Lecture", lancer), std::runtime_error);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(principale.Enabled());
}

// The data's wait window: no "Interrompre" button unless the treatment
// offers one; its click is the interruption the treatment asks for.
TEST_F(AttenteSkinee, TheDataWindowOffersAnInterruption) {
  for (bool offerte : {false, true}) {
    std::unique_ptr<TFenetreAttenteDonnees> f = CreerFenetreAttenteHook("Import");
    ASSERT_NE(f, nullptr);
    // Offered before the window is shown, so the button is already there when it appears.
    if (offerte) f->ProposerInterruption();
    f->Afficher();
    TQSCustomPatience* p = FenetreAttente();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->BoutonInterrompre()->Visible(), offerte);
    EXPECT_FALSE(f->Interrompu());
    if (offerte) {
      // The click only raises the flag that Interrompu() reads. The treatment has to ask for it,
      // and the test takes the window down itself with Masquer.
      p->BoutonInterrompre()->Click();
      EXPECT_TRUE(f->Interrompu());
    }
    f->Masquer();
  }
  EXPECT_EQ(FenetreAttente(), nullptr);
}

// The routine runs once per unit, and the text is read inside each call. Call i has 25 - i units
// left: calls 0 to 4 show the starting 25, call 5 has 20 left and shows it, call 15 has 10 left.
// In between the number stands still, so it moves only at the start and at round tens.
TEST_F(AttenteSkinee, ACountOf25RefreshesAt25Then20And10) {
  std::vector<std::string> vus;
  std::vector<Integer> actualisations;
  FairePatienterAvecDecompte(
      "Export",
      [&] {
        TQSCustomPatience* p = FenetreAttente();
        ASSERT_NE(p, nullptr);
        vus.push_back(p->Jauge()->ProgressText());
        actualisations.push_back(p->Actualisations());
      },
      25);
  ASSERT_EQ(vus.size(), 25u);
  EXPECT_EQ(vus[0], "25");
  EXPECT_EQ(vus[4], "25");
  EXPECT_EQ(vus[5], "20");
  EXPECT_EQ(vus[14], "20");
  EXPECT_EQ(vus[15], "10");
  EXPECT_EQ(vus[24], "10");
  EXPECT_EQ(actualisations[5] - actualisations[4], 1);
  EXPECT_EQ(actualisations[15] - actualisations[14], 1);
  // The last ten calls share one refresh; the window is not redrawn for each unit.
  EXPECT_EQ(actualisations[24], actualisations[15]);
  // A count of 0 never calls the routine.
  int appels = 0;
  FairePatienterAvecDecompte("Export", [&] { ++appels; }, 0);
  EXPECT_EQ(appels, 0);
}

TEST_F(AttenteSkinee, ThePrintAndParameterHooksPublishTheWindow) {
  EXPECT_FALSE(ProgressionCourante);
  // Starts true so that the false expected below can only come from the routine having read it.
  bool interrompu = true;
  FairePatienterImpression(
      "Impression",
      [&] {
        ASSERT_TRUE(ProgressionCourante);
        interrompu = ProgressionCourante->Interrompu();
        EXPECT_TRUE(FenetreAttente()->BoutonInterrompre()->Visible());
        FenetreAttente()->BoutonInterrompre()->Click();
        EXPECT_TRUE(ProgressionCourante->Interrompu());
      },
      true, true, nullptr);
  EXPECT_FALSE(interrompu);
  EXPECT_FALSE(ProgressionCourante);
  // One variable is both parameter and result: the routine reads 0 through the pointer and adds 1
  // if the window is published, which gives 1.
  int valeur = 0;
  FairePatienter2AvecParametre(
      "Calcul", [&](void* p) { valeur = *static_cast<int*>(p) + (ProgressionCourante ? 1 : 0); }, &valeur);
  EXPECT_EQ(valeur, 1);
}

// Escape never closes the window. Without the interruption option it does nothing; with it, it
// asks for the interruption and leaves the window to whoever showed it.
TEST_F(AttenteSkinee, EscapeLeavesTheWindowUp) {
  TProgressionRef p(TQSSkinPatience::CreerAvecTexte(Application, nullptr, {QSPOInfinie}, "Calcul"));
  auto* f = static_cast<TQSCustomPatience*>(p.Get());
  p->Afficher();
  f->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  // Lets anything the key may have posted take effect before the window is looked at.
  Application->ProcessMessages();
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(p->Interrompu());
  f->SetOptions({QSPOInfinie, QSPOAvecInterruption});
  f->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  Application->ProcessMessages();
  EXPECT_TRUE(f->Visible());
  EXPECT_TRUE(p->Interrompu());
  p->Masquer();
}

TEST(QSFichePatience, ValuesTextsAndTheThrottle) {
  Horloge horloge;
  TProgressionRef p(TQSSkinPatience::CreerAvecTexte(Application, nullptr,
                                                    {QSPOChiffreProgression, QSPODecroissant}, "Export"));
  auto* f = static_cast<TQSCustomPatience*>(p.Get());
  p->SetValeurMax(25);
  // In decreasing mode the count starts from the maximum: 25 shows without any SetValeur.
  EXPECT_EQ(f->Jauge()->ProgressText(), "25");
  // Decreasing: Avancer subtracts, never below 0 then not below ValeurMin.
  p->SetValeur(3);
  // 3 less 5 stops at 0.
  p->Avancer(5);
  EXPECT_EQ(f->Valeur(), 0u);
  p->SetValeurMin(2);
  EXPECT_EQ(f->Valeur(), 0u);  // decreasing: the minimum leaves the value
  // From 0 the value stays at 0, then is raised to the minimum, 2. SetValeurMin alone had left it
  // below.
  p->Avancer(1);
  EXPECT_EQ(f->Valeur(), 2u);
  // What remains, unless decreasing.
  f->SetOptions({QSPOChiffreProgression, QSPOAfficherRestant});
  p->SetValeurMin(0);
  p->SetValeurMax(100);
  p->SetValeur(30);
  // 100 - 30 = 70. Once QSPODecroissant is added the value already is what remains, and 30 shows
  // as 30.
  EXPECT_EQ(f->Jauge()->ProgressText(), "70");
  f->SetOptions({QSPOChiffreProgression, QSPOAfficherRestant, QSPODecroissant});
  p->SetValeur(30);
  EXPECT_EQ(f->Jauge()->ProgressText(), "30");
  // The throttle: two values 100 ms apart refresh once; the maximum always does.
  f->SetOptions({QSPOChiffreProgression, QSPOActualisationSurTimer});
  // Moves well past any earlier refresh, so that the value 40 is certain to be drawn.
  horloge.maintenant += 1000;
  Integer avant = f->Actualisations();
  p->SetValeur(40);
  horloge.maintenant += 100;
  p->SetValeur(41);
  EXPECT_EQ(f->Actualisations(), avant + 1);
  // 41 is held back only from the display; the window still shows the value of the last refresh.
  EXPECT_EQ(f->Jauge()->ProgressText(), "40");
  p->SetValeurMax(200);
  EXPECT_EQ(f->Actualisations(), avant + 2);
  horloge.maintenant += 500;
  p->Avancer(1);
  EXPECT_EQ(f->Actualisations(), avant + 3);
}

// The window lives as long as one counted reference does. The watcher taken with Ref() is not
// counted, since two references give 2, and it turns false when the window is freed.
TEST(QSFichePatience, TheLastReferenceFreesTheWindow) {
  auto* f = TQSSkinPatience::CreerAvecTexte(Application, nullptr, {QSPOInfinie}, "Calcul");
  TComponentRef vivant = f->Ref();
  {
    TProgressionRef a(f);
    TProgressionRef b = a;
    EXPECT_EQ(f->CompteurReferences(), 2);
  }
  EXPECT_FALSE(vivant);
  // Never referenced: its owner frees it.
  {
    TForm proprietaire;
    auto* g = TQSSkinPatience::CreerAvecTexte(&proprietaire, nullptr, {}, "x");
    vivant = g->Ref();
  }
  EXPECT_FALSE(vivant);
}

// The logo is a square on the client height, so whatever changes the height also moves the gauge,
// 4 pixels to its right. The label, the gauge and the waiting line set that height; with the
// interruption button the last row takes the taller of the line and the button.
TEST(QSFichePatience, SizeFollowsTheParts) {
  TProgressionRef p(TQSSkinPatience::CreerAvecTexte(Application, nullptr, {QSPOInfinie}, "Calcul"));
  auto* f = static_cast<TQSCustomPatience*>(p.Get());
  const Integer h = f->Libelle()->Height() + 20, r = f->LibelleAttente()->Height();
  EXPECT_EQ(f->ClientHeight(), r + h + 4) << f->Libelle()->Height() << " " << r << " " << f->Height() << " " << f->BorderWidth();
  EXPECT_EQ(f->Logo()->Width(), f->ClientHeight());
  EXPECT_EQ(f->JaugeInfinie()->Left(), f->ClientHeight() + 4);
  EXPECT_EQ(f->JaugeInfinie()->Top(), f->Libelle()->Height() + 4);
  f->SetOptions({QSPOAvecInterruption});
  EXPECT_FALSE(f->JaugeInfinie()->Visible());
  EXPECT_TRUE(f->Jauge()->Visible());
  EXPECT_EQ(f->ClientHeight(), std::max(r, f->BoutonInterrompre()->Height()) + f->Libelle()->Height() + 20 + 4);
}

TEST(Progression, WithoutTheSharedWindow) {
  ActualiserProgression("Import", 5, 10, false);  // nothing shown, nothing made
  TForm principale;
  AfficherProgression(&principale, "Import");
  // The value may exceed the maximum, 12 for 10, and the new text replaces the caption, by which
  // the window is then found.
  ActualiserProgression("Import des cours", 12, 10, false);
  bool trouvee = false;
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Caption() == "Import des cours") trouvee = true;
  EXPECT_TRUE(trouvee);
  MasquerProgression();
  // Visible() is not tested here: a window merely hidden under that caption would fail the check.
  for (Integer i = 0; i < Screen->FormCount(); ++i) EXPECT_NE(Screen->Forms(i)->Caption(), "Import des cours");
}

// A gauge made on a form that is shown afterwards runs as soon as it can
// be drawn (it hears of no visibility change of its own).
TEST(QSGaugeInfinie, StartsWhenTheFormUnderItShows) {
  TForm fiche;
  fiche.SetBounds(0, 0, 200, 60);
  auto* g = new TQSGaugeInfinie(&fiche);
  g->SetParent(&fiche);
  g->SetBounds(10, 10, 100, 17);
  EXPECT_FALSE(g->Anime());
  fiche.Show();
  EXPECT_TRUE(g->Anime());
}

TEST(QSGaugeInfinie, BlocksSlideAndStartAgain) {
  TForm fiche;
  fiche.SetBounds(0, 0, 200, 60);
  auto* g = new TQSGaugeInfinie(&fiche);
  // Turned off before the form shows, so the gauge rests until the test starts it and the first
  // position can be read.
  g->SetStartAuto(false);
  g->SetParent(&fiche);
  g->SetBounds(10, 10, 100, 17);
  fiche.Show();
  EXPECT_FALSE(g->Anime());
  g->SetStartAuto(true);
  ASSERT_TRUE(g->Anime());
  // A block and its gap take 15 pixels. At -43 the third block ends at 2 - 43 + 30 + 13 = 2, just
  // hidden behind the border.
  EXPECT_EQ(g->Position(), 2 - 3 * 15);  // -43
  auto image = [&] {
    auto b = qttest::WhiteBitmap(g->Width(), g->Height());
    EXPECT_TRUE(g->WSHandle()->PaintTo(*b));
    return b;
  };
  for (int i = 0; i < 30; ++i) g->Animation()->Fire();
  // Each firing moves the blocks 2 pixels: 30 firings make 60.
  EXPECT_EQ(g->Position(), -43 + 60);
  auto b = image();
  qttest::DumpPng(*b, "jauge_infinie");
  // Three 13-pixel blocks in red, two pixels apart: the last one ends at
  // 2 + (17 + 2 * 15) + 13.
  EXPECT_EQ(b->Canvas()->Pixel(2 + 17 + 6, 8), TColor(255));
  EXPECT_EQ(b->Canvas()->Pixel(2 + 17 + 14, 8), clWhite);
  EXPECT_EQ(b->Canvas()->Pixel(0, 8), TColor(0x999999));
  while (g->Position() < 98 - 2) g->Animation()->Fire();
  // From 17 in steps of 2 the loop stops at 97. Within two more steps the blocks pass the right
  // edge at 98 and start again from the left.
  g->Animation()->Fire();
  g->Animation()->Fire();
  EXPECT_LT(g->Position(), 0);
}
