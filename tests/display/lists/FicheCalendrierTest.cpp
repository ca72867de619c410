// The calendar page: the list of calendars, the period editors, the
// period buttons, the duplication and the prints, on an offscreen form.
#include "display/lists/FicheCalendrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendriersEssai.h"
#include "QtTestSupport.h"
#include "display/ObjetAffichage.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

using namespace calendriersessai;
using Semaines = TypeDomaineHebdomadaire;

// Prints nothing: it notes each request as one string, two keys then the two numbers, such as
// "SPECIAL/CALENDRIER/2/1", and reports success. Fewer than two keys would throw, because at()
// checks the index.
class RegistreFactice : public TDefinitionImpression {
 public:
  bool ImprimerDefinition(const std::vector<std::string>& cles, Integer nombre, Integer parametre) override {
    appels.push_back(cles.at(0) + "/" + cles.at(1) + "/" + std::to_string(nombre) + "/" + std::to_string(parametre));
    return true;
  }
  std::vector<std::string> appels;
};

// The page is tested over a base holding the default calendar and "Trimestres". Messages and print
// requests end in the fixture's own members, where the tests read them in order of arrival.
class FicheCalendrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The guard takes each hook before it is overwritten below; the other way round it would hold
    // the test's lambdas, some of which capture this fixture.
    gardes_.Keep(TexteDeCleHook);
    gardes_.Keep(ServicesHotesAffichage);
    gardes_.Keep(CrochetAfficherMessage);
    gardes_.Keep(AfficherMessageHook);
    // The lower layers' messages reach the widget layer's, as the program
    // has them; questions answered yes.
    AfficherMessageHook = [](Integer genre, const std::string& texte, const std::string& titre, Integer boutons) {
      return AfficherMessage(true, texte, titre, TypeGenreMessage(genre), TypeBoutonsMessage(boutons));
    };
    // A question gets yes and everything else gets ok, so a deletion goes through without a click;
    // the text is kept in both cases.
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage genre,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back(texte);
      return genre == GMS_Confirmation ? RM_Oui : RM_Ok;
    };
    // The name of a copy is built from a translated text, so "SupConstCopieDe" gets real words to
    // give "Copie de Trimestres". Keys not listed come back unchanged.
    TexteDeCleHook = [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupConstCopieDe") return "Copie de";
      if (cle == "SupConstDéfaut2") return "Défaut";
      return cle;
    };
    ServicesHotesAffichage.DefinitionImpression = [this] { return &registre; };
    OuvrirBase();
    // Created before the page, whose list is expected to show it without any refresh.
    trimestres = CreerCalendrierEssai("Trimestres");
    ASSERT_NE(trimestres, 0u);
    fiche = NewForm<TForm>();
    fiche->SetClientWidth(1100);
    fiche->SetClientHeight(600);
    page = static_cast<TFicheEcranCalendriers*>(
        TQSCustomFrame::CreerDeClasse(TFicheEcranCalendriers::StaticClass(), fiche));
    page->SetParent(fiche);
    fiche->Show();
  }
  void TearDown() override {
    // A failed ASSERT in SetUp leaves before the form exists, and gtest still calls TearDown:
    // hence the test for null.
    if (fiche) fiche->Free();
    FermerBase();
  }
  // Editors count from 1 and run against the periods: editor i shows period 5 - i, so editor 5 has
  // period 0 and editor 1 has period 4.
  Semaines Editeur(Integer i) { return page->DomainesCalendrier->Domaine(i)->Domaine(); }

  testsupport::HookGuard gardes_;
  RegistreFactice registre;
  std::vector<std::string> messages;
  Cardinal trimestres = 0;
  TForm* fiche = nullptr;
  TFicheEcranCalendriers* page = nullptr;
};

TEST_F(FicheCalendrierTest, ControlsPinned) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_calendriers.txt", *page);
}

TEST_F(FicheCalendrierTest, TheSelectedCalendarFillsTheEditorsAndTheButtonsChangeItsPeriods) {
  EXPECT_EQ(FicheEcranCalendriers(), page);
  // RowCount includes the fixed rows, which are taken off to count the calendars.
  EXPECT_EQ(page->ListeCalendrier->Liste()->RowCount() - page->ListeCalendrier->Liste()->FixedRows(), 2);
  EXPECT_FALSE(page->BtnDupliquer->Enabled());
  page->SelectionnerCalendrier(trimestres);
  EXPECT_EQ(page->CalendrierSelectionne(), trimestres);
  EXPECT_TRUE(page->BtnDupliquer->Enabled());
  EXPECT_EQ(Editeur(5), Semaines::Intervalle(1, 52));   // period 0
  EXPECT_EQ(Editeur(3), Semaines::Intervalle(14, 26));  // period 2
  EXPECT_EQ(Editeur(1), Semaines::Intervalle(40, 52));  // period 4
  ASSERT_EQ(page->DomainesCalendrier->LibelleDomaines().size(), 5u);
  // Labels count from 0 and periods are shown from 1: label 0 belongs to period 4, hence the 5.
  EXPECT_EQ(page->DomainesCalendrier->LibelleDomaines()[0], "SupConstPériode2 5");

  // One week out of three on period 2.
  page->BoutonCalendrierClick(33);
  // The count starts at the period's own first week, 14, and not at week 1, which would have kept
  // 16, 19, 22 and 25. Week 26 is 14 + 4 x 3, so the last week stays in.
  Semaines attendu;
  for (Integer s : {14, 17, 20, 23, 26}) attendu.Inclure(s);
  EXPECT_EQ(PeriodeDe(trimestres, 2), attendu);
  EXPECT_EQ(Editeur(3), attendu);

  // An editor changed writes its period.
  page->DomainesCalendrier->Domaine(1)->SetDomaine(Semaines::Intervalle(40, 45));
  // The event is called by hand with the editor's number, 1, which must reach period 4.
  page->DomainesCalendrierSurPostModification(page->DomainesCalendrier, 1);
  EXPECT_EQ(PeriodeDe(trimestres, 4), Semaines::Intervalle(40, 45));

  // Period names from the labels (listed from period 4 to period 0).
  page->DomainesCalendrier->SetLibelleDomaines({"Fin  ", "T3", "T2", "T1", "Année"});
  page->DomainesCalendrierSurModificationLibelle(page->DomainesCalendrier);
  // The spaces after "Fin" are dropped when the name is written.
  EXPECT_EQ(NomPeriodeDe(trimestres, 4), "Fin");
  EXPECT_EQ(NomPeriodeDe(trimestres, 0), "Année");

  TBitmap image;
  // Painting must succeed, but nothing is expected of the picture itself.
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "FicheCalendrier");
}

TEST_F(FicheCalendrierTest, DuplicationSelectsTheCopyAndPrintsGoToTheRegistry) {
  page->SelectionnerCalendrier(trimestres);
  page->BtnDupliquerClick(nullptr);
  const Cardinal copie = CalendrierNomme("Copie de Trimestres");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(page->CalendrierSelectionne(), copie);
  // Duplicating moved the selection to the copy. Without going back, the second click would
  // duplicate the copy and not "Trimestres"; with the first name taken, the new one ends in "
  // (2)".
  page->SelectionnerCalendrier(trimestres);
  page->BtnDupliquerClick(nullptr);
  EXPECT_NE(CalendrierNomme("Copie de Trimestres (2)"), 0u);
  EXPECT_EQ(page->ListeCalendrier->Liste()->RowCount() - page->ListeCalendrier->Liste()->FixedRows(), 4);

  // The copy deleted; the default calendar kept with its message.
  page->SelectionnerCalendrier(copie);
  page->ListeCalendrierSurSuppression(nullptr);
  EXPECT_EQ(CalendrierNomme("Copie de Trimestres"), 0u);
  // Deleting the selected calendar leaves no selection, which reads as 0.
  EXPECT_EQ(page->CalendrierSelectionne(), 0u);
  EXPECT_EQ(page->ListeCalendrier->Liste()->RowCount() - page->ListeCalendrier->Liste()->FixedRows(), 3);
  page->SelectionnerCalendrier(CalendrierNomme(""));
  page->ListeCalendrierSurSuppression(nullptr);
  // Two in all shows that the default calendar is refused at once, with no question before it.
  ASSERT_EQ(messages.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(messages[1], "EcrCalenSuppressionImpossibleDefaut");
  EXPECT_NE(CalendrierNomme(""), 0u);

  page->ButtonImprimerGeneralClick(nullptr);
  page->ButtonImprimerDetailleClick(nullptr);
  // Both buttons send the same keys and the same 2; the last number tells them apart, 1 for the
  // general print and 0 for the detailed one.
  EXPECT_EQ(registre.appels, (std::vector<std::string>{"SPECIAL/CALENDRIER/2/1", "SPECIAL/CALENDRIER/2/0"}));
}

}  // namespace
