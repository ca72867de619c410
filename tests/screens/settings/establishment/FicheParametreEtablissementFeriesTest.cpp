// The public-holidays page offscreen: the first Monday read and moved to
// the nearest Monday, an unreadable date kept out, the loss question naming
// the days that leave the year, holidays painted row by row and removed by
// painting over them, the list's deletion, and nothing changed by anyone
// but the base's administrator outside consultation mode.
#include "screens/settings/establishment/FicheParametreEtablissementFeries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"

namespace ficheparametreetablissementferiestest {

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }
using Periodes = std::vector<TPlageDates>;

Periodes PeriodesDeLaBase() {
  Periodes p;
  PourChaqueJourFerieExport([&p](TDateTime d, TDateTime f) {
    p.push_back({d, f});
    return false;
  });
  std::sort(p.begin(), p.end());
  return p;
}

// A year from Monday 7 September 2026; the administrator in modification
// mode; messages recorded and answered with `reponse_`.
class PageFeries : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "EcrParametreEtablissementFeriesPerteJoursFeries" ? std::string("%s..%s") : cle;
    });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      return reponse_;
    });
    ModeTravail = 1;
    NouveauxParametresBase(D(2026, 9, 1));
    ParametresBase()->ModifierPremiereDate(Premiere);
    CreerTableJoursFeries();
    page_ = new TFicheParametreEtablissementFeries(nullptr);
  }
  void TearDown() override {
    page_->Free();
    LibererTableJoursFeries();
    LibererParametresBase();
  }
  const TDateTime Premiere = D(2026, 9, 7);
  TFicheParametreEtablissementFeries* page_ = nullptr;
  std::vector<std::string> messages_;
  Integer reponse_ = RM_Oui;
  bool administrateur_ = true;
  testsupport::HookGuard gardes_;
};

// The page's tree of controls, as built.
TEST_F(PageFeries, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_feries.txt", *page_);
}

TEST_F(PageFeries, TheFirstMondayIsTheNearestMonday) {
  EXPECT_EQ(page_->Mois().size(), 13u);  // September twice
  EXPECT_EQ(page_->TabSetMois->Tabs().size(), 13u);
  EXPECT_EQ(page_->Lundi(), D(2026, 8, 31));
  struct Cas {
    TDateTime Saisie, Stockee;
  };
  // A Thursday goes back to its Monday, a Friday on to the next one.
  for (const Cas& c : {Cas{D(2027, 1, 7), D(2027, 1, 4)}, Cas{D(2027, 1, 8), D(2027, 1, 11)}}) {
    EXPECT_TRUE(page_->ChangerPremiereDate(c.Saisie));
    EXPECT_EQ(ParametresBase()->PremiereDate(), c.Stockee);
    EXPECT_EQ(page_->Edit1erLundi->Date(), c.Stockee);
  }
  // From January: twelve tabs.
  EXPECT_EQ(page_->Mois().size(), 12u);
  // The same Monday again changes nothing.
  EXPECT_FALSE(page_->ChangerPremiereDate(D(2027, 1, 12)));
  // An unreadable date: a message, the first date kept.
  page_->Edit1erLundi->SetText("31/02/20x7");
  EXPECT_FALSE(page_->Edit1erLundiDateChange());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrParametreEtablissementFeriesDateIllisible");
  EXPECT_EQ(ParametresBase()->PremiereDate(), D(2027, 1, 11));
}

// A holiday in the first week: moving the first date a week later asks,
// naming the first and the last day that leave the year; no keeps it all.
TEST_F(PageFeries, AChangeThatDropsHolidaysAsksFirst) {
  ASSERT_TRUE(AjouterJoursFeries(Premiere + 2, Premiere + 2));
  ASSERT_TRUE(AjouterJoursFeries(Premiere + 30, Premiere + 31));
  const std::string jours = FormatDateTime(FormatSettings.ShortDateFormat, Premiere) + ".." +
                            FormatDateTime(FormatSettings.ShortDateFormat, Premiere + 6);
  reponse_ = RM_Non;
  EXPECT_FALSE(page_->ChangerPremiereDate(Premiere + 7));
  ASSERT_EQ(messages_, (std::vector<std::string>{jours}));
  EXPECT_EQ(ParametresBase()->PremiereDate(), Premiere);
  EXPECT_EQ(page_->Edit1erLundi->Date(), Premiere);
  EXPECT_EQ(PeriodesDeLaBase().size(), 2u);
  reponse_ = RM_Oui;
  EXPECT_TRUE(page_->ChangerPremiereDate(Premiere + 7));
  EXPECT_EQ(ParametresBase()->PremiereDate(), Premiere + 7);
  EXPECT_EQ(PeriodesDeLaBase(), (Periodes{{Premiere + 30, Premiere + 31}}));
  EXPECT_EQ(page_->Periodes(), PeriodesDeLaBase());
  // Without a loss nothing is asked.
  messages_.clear();
  EXPECT_TRUE(page_->ChangerPremiereDate(Premiere + 14));
  EXPECT_TRUE(messages_.empty());
}

// A rectangle over two weeks adds two ranges; painting from a red cell
// removes; a cell before the year starts nothing.
TEST_F(PageFeries, HolidaysPaintedRowByRow) {
  page_->AppuyerCellule(0, 1);  // Monday 7 September
  page_->DeplacerCellule(4, 2);
  EXPECT_TRUE(page_->Glisse());
  EXPECT_TRUE(page_->CelluleFeriee(2, 2));
  EXPECT_FALSE(page_->CelluleFeriee(5, 1));
  EXPECT_TRUE(PeriodesDeLaBase().empty());  // nothing written while dragging
  page_->RelacherCellule();
  EXPECT_EQ(PeriodesDeLaBase(), (Periodes{{Premiere, Premiere + 4}, {Premiere + 7, Premiere + 11}}));
  EXPECT_EQ(page_->Periodes(), PeriodesDeLaBase());
  // From a red cell: removed under the rectangle.
  page_->AppuyerCellule(2, 1);
  page_->DeplacerCellule(3, 2);
  page_->RelacherCellule();
  EXPECT_EQ(PeriodesDeLaBase(), (Periodes{{Premiere, Premiere + 1},
                                          {Premiere + 4, Premiere + 4},
                                          {Premiere + 7, Premiere + 8},
                                          {Premiere + 11, Premiere + 11}}));
  // Monday 31 August lies before the year: no drag.
  page_->AppuyerCellule(0, 0);
  EXPECT_FALSE(page_->Glisse());
  // The list's deletion of the second period; the selection shows its month.
  page_->ListeJoursFeries->SelectionnerLigne(2);
  page_->SelectionnerPeriode(2);
  EXPECT_EQ(page_->OngletAffiche(), 0);
  EXPECT_TRUE(page_->SupprimerPeriodeSelectionnee());
  EXPECT_EQ(PeriodesDeLaBase().size(), 3u);
  EXPECT_FALSE(EstJourFerie(Premiere + 4));
}

// Another user, or consultation mode: the controls disabled, every change
// refused, the base unchanged.
TEST_F(PageFeries, NothingChangesForAnyoneElse) {
  ASSERT_TRUE(AjouterJoursFeries(Premiere + 2, Premiere + 2));
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* p = new TFicheParametreEtablissementFeries(nullptr);
    EXPECT_FALSE(p->Edit1erLundi->Enabled());
    EXPECT_FALSE(p->GrilleJoursFeries->Enabled());
    EXPECT_FALSE(p->ChangerPremiereDate(Premiere + 7));
    p->AppuyerCellule(0, 1);
    p->DeplacerCellule(6, 3);
    p->RelacherCellule();
    p->ListeJoursFeries->SelectionnerLigne(1);
    EXPECT_FALSE(p->SupprimerPeriodeSelectionnee());
    EXPECT_EQ(ParametresBase()->PremiereDate(), Premiere);
    EXPECT_EQ(PeriodesDeLaBase(), (Periodes{{Premiere + 2, Premiere + 2}}));
    p->Free();
  }
}

}  // namespace ficheparametreetablissementferiestest
