// The print-settings panel: target buttons' places, resource counts, the
// e-mail boxes, font sizes, buttons before loading and after closing,
// margins, custom PDF sizes, and the options stored and restored.
#include "ui/skin/dialogs/QSSkinImprimante.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"

namespace {

// PositionsCibles packs the shown buttons from 90 and parks a hidden one at -500. The step after a
// button depends on which one it is: 80 after the printer, 60 after the e-mail. With all three
// shown, that gives 90, then 90 + 80 = 170, then 170 + 60 = 230. Without the printer, the e-mail
// moves to 90 and the PDF to 150.
TEST(Imprimante, TargetButtonsPlaces) {
  const struct {
    bool i, e, p;
    Integer xi, xe, xp;
  } cas[] = {{false, false, true, -500, -500, 90},
             {true, false, true, 90, -500, 170},
             {true, true, true, 90, 170, 230},
             {false, true, true, -500, 90, 150},
             {true, true, false, 90, 170, -500}};
  for (const auto& c : cas) {
    const TPositionsCibles p = PositionsCibles(c.i, c.e, c.p);
    EXPECT_EQ(p.Imprimante, c.xi);
    EXPECT_EQ(p.Email, c.xe);
    EXPECT_EQ(p.PDF, c.xp);
  }
}

// A panel filling a 640 x 520 form, not yet loaded: each test calls Charger itself, so the
// behaviour before loading can be tested too. The form is passed as the panel's owner, and no test
// deletes the panel.
struct Panneau : ::testing::Test {
  TForm fiche;
  TQSSkinImprimante* p = nullptr;
  TQRVCLReport etat;
  std::vector<Cardinal> boutons;
  int initialisations = 0;
  testsupport::HookGuard hooks;
  void SetUp() override {
    // Installed before the panel is built, so a text looked up during construction goes through
    // the replacement as well, and no test depends on a translation table.
    hooks.Replace(TexteDeCleHook, [](const std::string&, Integer) { return std::string(); });
    fiche.SetBounds(0, 0, 640, 520);
    p = new TQSSkinImprimante(&fiche);
    p->SetParent(&fiche);
    p->SetAlign(alClient);
    // The panel writes its choices through this pointer; the tests read the output mode, report
    // mode, paper and margins back from etat.
    p->Etat = &etat;
    p->OnClickButton = [this](TObject*, Cardinal b) { boutons.push_back(b); };
    p->OnInitialiserLesParametres = [this](TObject*) { ++initialisations; };
  }
};

// The panel's controls, their names, bounds and captions, as saved, before
// and after loading.
TEST_F(Panneau, ItsControls) {
  // The unloaded state has to be captured first, since nothing here can bring it back once Charger
  // has run.
  testsupport::ComparerAuxAttendus(__FILE__, "imprimante_controles.txt", testsupport::DescriptionControles(p));
  p->Charger();
  testsupport::ComparerAuxAttendus(__FILE__, "imprimante_controles_charge.txt", testsupport::DescriptionControles(p));
}

// The panel's tree of controls (owners, tab order, ticks, groups, hints),
// built then loaded, as saved.
TEST_F(Panneau, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "imprimante_arbre.txt", *p, [this] { p->Charger(); });
}

// Six clicks, three of them heard. The 2 before Charger is dropped, then 1, 2 and 3 are reported,
// and since 3 closes the panel, the 2 and 1 that follow are dropped. A handler can therefore count
// on hearing nothing after the 3.
TEST_F(Panneau, ButtonsWaitForLoadingAndStopAfterClose) {
  p->Cliquer(2);
  EXPECT_TRUE(boutons.empty());
  p->Charger();
  p->Cliquer(1);
  p->Cliquer(2);
  p->Cliquer(3);
  p->Cliquer(2);
  p->Cliquer(1);
  EXPECT_EQ(boutons, (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_TRUE(etat.DemanderNomPDF);
}

// A count of 0 disables its choice, and a choice that loses its items must not stay the active
// one, so the tick moves on: from the selection to the extraction here.
TEST_F(Panneau, NoSelectionMovesTheChoice) {
  p->Charger();
  p->DefinirNombreSelection(0, true);
  EXPECT_FALSE(p->RbSelection->Enabled());
  EXPECT_TRUE(p->RbExtraction->Checked());
  EXPECT_NE(p->RbSelection->Caption().find(" (0)"), std::string::npos);
  // A total of 0 disables RbTout, yet the tick ends on it: disabled and checked can hold together,
  // so code reading the choice must not take a checked button to be an enabled one.
  p->DefinirNombreTout(0, false);
  EXPECT_FALSE(p->RbTout->Enabled());
  EXPECT_TRUE(p->RbTout->Checked());
}

// The fallback looks at visibility: the extraction comes first, as in the test above, but when it
// is hidden the tick goes to RbTout instead. The button is hidden after loading and before the
// count is given, because the count is what triggers the move.
TEST_F(Panneau, NoSelectionWithExtractionHiddenGoesToAll) {
  p->Charger();
  p->RbExtraction->SetVisible(false);
  p->DefinirNombreSelection(0, false);
  EXPECT_TRUE(p->RbTout->Checked());
}

// The two boxes keep one invariant: at least one is ticked. Unticking either one ticks the other,
// and the test goes round once in each direction, checking the stored options along with the
// boxes.
TEST_F(Panneau, EmailBoxesNeverBothOff) {
  p->Charger();
  // Mailing is offered before target 2 is chosen; a target that the panel does not offer can be
  // replaced by the printer, as a later test shows.
  p->SetAffichageSortieEmail(true);
  p->DefinirCible(2);
  EXPECT_TRUE(p->Pages[4]->TabVisible());
  // The starting state is asserted because the next step proves nothing if the preview box is
  // already ticked.
  ASSERT_TRUE(p->ChkVersionImprimable->Checked());
  ASSERT_FALSE(p->ChkApercuEmail->Checked());
  p->CliquerVersionImprimable(false);
  EXPECT_TRUE(p->ChkApercuEmail->Checked());
  EXPECT_TRUE(p->Options().CibleEmail.ApercuDansEditeur);
  p->CliquerApercuEmail(false);
  EXPECT_TRUE(p->ChkVersionImprimable->Checked());
  EXPECT_TRUE(p->Options().CibleEmail.DocumentImprimable);
}

// With the preview button gone, the close button slides up against the print button, leaving a gap
// of 2 pixels. Pages[4], visible for target 2, is hidden for target 3, and the target's number
// goes unchanged into the report's ModeSortie.
TEST_F(Panneau, PdfTargetHidesThePreview) {
  p->Charger();
  p->DefinirCible(3);
  EXPECT_FALSE(p->BtnApercu->Visible());
  EXPECT_FALSE(p->Pages[4]->TabVisible());
  EXPECT_EQ(p->BtnFermer->Left(), p->BtnImprimer->Left() - p->BtnFermer->Width() - 2);
  EXPECT_EQ(etat.ModeSortie, 3);
}

// The list alone (report mode 1) hides the targets, the data choices and
// the print and preview buttons; another mode shows them again.
TEST_F(Panneau, TheListAloneModeHidesTheTargetsAndButtons) {
  p->Charger();
  // The whole output group is two levels above the radio button, so its visibility is read there
  // rather than on the button.
  TControl* sortie = p->RbImprimante->Parent()->Parent();
  p->DefinirModeRapport(1);
  EXPECT_EQ(etat.ModeRapport, 1);
  EXPECT_FALSE(sortie->Visible());
  EXPECT_FALSE(p->RbSelection->Parent()->Visible());
  EXPECT_FALSE(p->BtnImprimer->Visible());
  EXPECT_FALSE(p->BtnApercu->Visible());
  // Here the print button is hidden too, so the close button takes its exact place instead of
  // standing to its left.
  EXPECT_EQ(p->BtnFermer->Left(), p->BtnImprimer->Left());
  p->DefinirModeRapport(0);
  EXPECT_TRUE(sortie->Visible());
  EXPECT_TRUE(p->BtnImprimer->Visible());
  EXPECT_TRUE(p->BtnApercu->Visible());
}

// The list holds each size from min to max, so 6 to 12 gives 12 - 6 + 1 = 7 entries. Size 8 is
// chosen when it is in the range; otherwise the choice is the smallest size, as with 10 to 20,
// where it is 10.
TEST_F(Panneau, FontSizes) {
  const struct {
    Integer min, max;
    std::string premier, choisi;
    Integer nombre;
  } cas[] = {{6, 12, "6", "8", 7}, {10, 20, "10", "10", 11}, {1, 39, "1", "8", 39}};
  for (const auto& c : cas) {
    // The range is opened to its full 1..39 first, so a case does not depend on the limits left by
    // the one before.
    p->SetTailleFontMin(1);
    p->SetTailleFontMax(39);
    p->SetTailleFontMin(c.min);
    p->SetTailleFontMax(c.max);
    // Loading again must refill the list rather than add to it, or the counts would grow from case
    // to case.
    p->Charger();
    EXPECT_EQ(p->CbTailles->Items()->Count(), c.nombre);
    EXPECT_EQ(p->CbTailles->Items()->Strings(0), c.premier);
    EXPECT_EQ(p->CbTailles->GetText(), c.choisi);
  }
  p->SetTailleFontMax(40);  // out of 1..39: ignored
  EXPECT_EQ(p->TailleFontMax(), 39);
}

// A typed margin is brought into its limits, not refused. Top and bottom share a total of 14, so
// with 2 at the bottom a top of 13 becomes 12. The box shows the corrected value with two
// decimals, and the page receives ten times the number, 120.
TEST_F(Panneau, MarginLimitsOnA4) {
  p->Charger();
  p->SaisirMarge(3, "2");  // bottom
  p->SaisirMarge(1, "13");  // top: at most 14 - 2
  EXPECT_DOUBLE_EQ(p->Options().Marges.Haut(), 12);
  EXPECT_EQ(p->EdMarges[1]->Text(), std::string("12") + FormatSettings.DecimalSeparator + "00");  // the user's separator
  EXPECT_DOUBLE_EQ(etat.Page.TopMargin, 120);
  p->Options().CibleImprimante.MargesMinimales.SetHaut(0.42);
  // The comma is read as a decimal sign whatever the user's separator is: an unreadable text would
  // have left the 12, while 0.1 is raised to the printer's minimum of 0.42.
  p->SaisirMarge(1, "0,1");
  EXPECT_DOUBLE_EQ(p->Options().Marges.Haut(), 0.42);
  int sorties = 0;
  // Connected only now, so the count covers the unreadable entry alone and not the accepted ones
  // above.
  p->MargeHautOnExit = [&](TObject*) { ++sorties; };
  p->SaisirMarge(1, "abc");  // not a number: nothing, no event
  EXPECT_DOUBLE_EQ(p->Options().Marges.Haut(), 0.42);
  EXPECT_EQ(sorties, 0);
}

// Custom sizes are limited in the unit being typed but stored in pixels. In pixels a width of 2000
// is cut to 1600; in millimetres 1000 is cut to 423 and 10 is raised to 79, then converted.
TEST_F(Panneau, CustomPdfSizes) {
  p->Charger();
  int paysages = 0;
  p->PaysageOnClickButton = [&](TObject*) { ++paysages; };
  p->DefinirCible(3);
  p->ChoisirFormatRendu(3, RenduPersonnalise);
  p->ChoisirUniteRendu(3, UniteRenduPx);
  p->SaisirTailleRendu(3, true, "2000");
  EXPECT_EQ(p->Options().CiblePDF.Rendu.Largeur, 1600);
  p->SaisirTailleRendu(3, false, "500");
  EXPECT_EQ(etat.Page.PaperSize(), QRPaperCustom);
  EXPECT_FALSE(p->SelectionPortrait());  // wider than high
  // At least one event, not exactly one: only the turn to landscape has to be announced, and the
  // number of announcements is left free.
  EXPECT_GE(paysages, 1);
  p->ChoisirUniteRendu(3, UniteRenduMm);
  p->SaisirTailleRendu(3, true, "1000");
  // The expected value goes through the same converter, so the test pins the limit in millimetres
  // and not the screen's resolution.
  EXPECT_EQ(p->Options().CiblePDF.Rendu.Largeur, ConvertisseurUnitesImp().MmVersPixelsX(423));
  p->SaisirTailleRendu(3, true, "10");
  EXPECT_EQ(p->Options().CiblePDF.Rendu.Largeur, ConvertisseurUnitesImp().MmVersPixelsX(79));
}

TEST_F(Panneau, OptionsStoredTwiceReadBack) {
  p->Charger();
  p->SetA_TitrePage("Liste des salles");
  p->SetRessourceTout(true);
  p->SetRessourceSelection(false);
  p->DefinirCible(3);
  TProprietes arbre;
  p->EcrireProprietes(&arbre);
  p->EcrireProprietes(&arbre);
  // The second write replaces the first entry instead of adding another, so saving repeatedly does
  // not make the tree grow.
  EXPECT_EQ(arbre.Nombre(), 1);
  // The reader is a second panel, so the values can only come from the tree. It has no report and
  // no handlers, and reading must work without them.
  auto* q = new TQSSkinImprimante(&fiche);
  q->SetParent(&fiche);
  q->Charger();
  q->LireProprietes(&arbre);
  EXPECT_EQ(q->Cible(), 3);
  EXPECT_TRUE(q->RessourceTout());
  EXPECT_FALSE(q->RessourceSelection());
  EXPECT_EQ(q->A_TitrePage(), "Liste des salles");
  EXPECT_TRUE(q->RbPDF->Checked());
}

// Only two of the options are in the tree. The missing ones make the panel ask its owner for
// defaults, once, and the two stored values still hold afterwards.
TEST_F(Panneau, PartialOptionsAskForDefaults) {
  p->Charger();
  TProprietes arbre;
  TypeValeurProp v;
  BooleenEnValeurProp(false, v);
  arbre.AjouterValeur("OptionsTQSSkinImprimante.Ressource.Selection", v);
  BooleenEnValeurProp(true, v);
  arbre.AjouterValeur("OptionsTQSSkinImprimante.Ressource.Extraction", v);
  p->LireProprietes(&arbre);
  EXPECT_EQ(initialisations, 1);
  EXPECT_TRUE(p->RessourceExtraction());
  EXPECT_FALSE(p->RessourceSelection());
  // With the second argument true, a missing option throws instead of being tolerated.
  EXPECT_THROW(p->LireProprietes(&arbre, true), EExceptionProprieteInexistante);
  // While reading, saving is refused; afterwards it works again.
  TProprietes autre;
  // This write comes right after a read that threw, so it also shows that the reading state does
  // not outlive the exception.
  p->EcrireProprietes(&autre);
  EXPECT_EQ(autre.Nombre(), 1);
  p->LireProprietes(nullptr);
  // The count goes from 1 to 3 over the throwing read and the read of a null tree, so having no
  // tree at all is also answered by asking for defaults.
  EXPECT_EQ(initialisations, 3);
}

}  // namespace

namespace {

TEST_F(Panneau, OneTargetButtonChecked) {
  p->Charger();
  p->SetAffichageSortieEmail(true);
  // The printer comes last, so its button is seen unticked twice before it is ticked again.
  for (Integer c : {2, 3, 1}) {
    p->DefinirCible(c);
    EXPECT_EQ(p->RbImprimante->Checked(), c == 1);
    EXPECT_EQ(p->RbEmail->Checked(), c == 2);
    EXPECT_EQ(p->RbPDF->Checked(), c == 3);
  }
}

// Target 2 is stored by a panel that offers mailing and read by one where it was never switched
// on. The stored number is checked against what the reader offers, so 2 becomes 1.
TEST_F(Panneau, ATargetTheScreenDoesNotOfferFallsBackToThePrinter) {
  p->Charger();
  p->SetAffichageSortieEmail(true);
  p->DefinirCible(2);
  TProprietes arbre;
  p->EcrireProprietes(&arbre);
  // Read back on a screen without mailing: the printer, not a hidden e-mail target.
  auto* q = new TQSSkinImprimante(&fiche);
  q->SetParent(&fiche);
  q->Charger();
  q->LireProprietes(&arbre);
  EXPECT_EQ(q->Cible(), 1);
  EXPECT_TRUE(q->RbImprimante->Checked());
  EXPECT_FALSE(q->RbEmail->Checked());
  // Hiding the target in use moves the choice too.
  q->DefinirCible(3);
  q->SetAffichageSortiePDF(false);
  EXPECT_EQ(q->Cible(), 1);
  EXPECT_TRUE(q->RbImprimante->Checked());
}

}  // namespace

namespace {

// Records the calls it gets. Its answers are chosen to differ from the default of true: both moves
// are refused, and passage is refused for 4 alone, so a relayed answer can be told from a default
// one.
struct Gestionnaire : IGestionnaireColonnes {
  std::vector<std::string> appels;
  void MemoriserColonnes() override { appels.push_back("Memoriser"); }
  void ColonneDeplacee() override { appels.push_back("Deplacee"); }
  void TrisChanges(TypeTrisChanges) override { appels.push_back("Tris"); }
  void DescendreColonnes(Cardinal i, Cardinal s) override {
    appels.push_back("Descendre " + std::to_string(i) + " " + std::to_string(s));
  }
  void MonterColonnes(Cardinal, Cardinal) override { appels.push_back("Monter"); }
  bool AutoriserDescendre() override { return false; }
  bool AutoriserMonter() override { return false; }
  void ListeChangee() override { appels.push_back("Liste"); }
  bool AutoriserPassage(Cardinal e) override { return e != 4; }
};

// The relay has three levels: the screen's handler, then the manager, then a default of true for
// requests and nothing for notifications.
TEST_F(Panneau, ColumnChooserRelay) {
  // Without a manager or a handler: requests answer true.
  EXPECT_TRUE(p->RelayerAutoriserBoutonBas(nullptr));
  EXPECT_TRUE(p->RelayerRequetePassage(nullptr, 4));
  p->RelayerListeChange(nullptr);
  Gestionnaire g;
  p->DefinirGestionnaireColonnes(&g);
  EXPECT_FALSE(p->RelayerAutoriserBoutonBas(nullptr));
  EXPECT_FALSE(p->RelayerAutoriserBoutonHaut(nullptr));
  EXPECT_FALSE(p->RelayerRequetePassage(nullptr, 4));
  EXPECT_TRUE(p->RelayerRequetePassage(nullptr, 5));
  p->RelayerListeChange(nullptr);
  p->RelayerClickBoutonBas(nullptr, 2, 3);
  // The list change sent before the manager was set is not replayed, and the authorisation
  // requests leave no entry because those methods record nothing.
  EXPECT_EQ(g.appels, (std::vector<std::string>{"Liste", "Descendre 2 3"}));
  // The screen's own handler wins over the manager.
  int listes = 0;
  p->OnOWKSelectionListeChange = [&](TObject*, TObject*) { ++listes; };
  p->RelayerListeChange(nullptr);
  EXPECT_EQ(listes, 1);
  // Still 2: the handler replaces the manager for this event, and the two are not both called.
  EXPECT_EQ(g.appels.size(), 2u);
}

}  // namespace

// The detail line under the resource choices: hidden until asked, then the
// checked choice's text, following the choice and the texts as they change.
TEST_F(Panneau, DetailLineOfTheChoices) {
  p->Charger();
  p->SetRessourcesAffichage(true);
  p->SetDetailSelection("1 classe");
  p->SetDetailExtraction("2 classes - 1 TD");
  p->SetDetailTout("5 classes");
  // Giving the texts does not show the line; only SetB_DetailRessources does, and it also changes
  // the height of the group around the choices.
  EXPECT_FALSE(p->LblDetail->Visible());
  p->SetB_DetailRessources(true);
  EXPECT_TRUE(p->LblDetail->Visible());
  EXPECT_EQ(p->RbSelection->Parent()->Height(), TQSSkinImprimante::HauteurRessourcesDetail);
  struct Cas {
    // A pointer to member, so each row of the table names the button to tick on the panel.
    TQSSkinRadioButton* TQSSkinImprimante::*bouton;
    const char* texte;
  } cas[] = {{&TQSSkinImprimante::RbTout, "5 classes"},
             {&TQSSkinImprimante::RbExtraction, "2 classes - 1 TD"},
             {&TQSSkinImprimante::RbSelection, "1 classe"}};
  for (const Cas& c : cas) {
    (p->*c.bouton)->SetChecked(true);
    EXPECT_EQ(p->LblDetail->Caption(), c.texte);
  }
  // The loop ended on RbSelection, so this is the text on display; putting another row last in the
  // table would break this step.
  p->SetDetailSelection("2 classes");  // the checked choice's text changes
  EXPECT_EQ(p->LblDetail->Caption(), "2 classes");
  p->SetB_DetailRessources(false);
  EXPECT_FALSE(p->LblDetail->Visible());
  EXPECT_EQ(p->RbSelection->Parent()->Height(), TQSSkinImprimante::HauteurRessources);
}
