// The default availability page offscreen, over fakes of the availability
// data: the kind's default resource loaded, the brush reset with the kind,
// a stroke written on release only where it changed cells (a wish never
// over an unavailable cell, an unavailability replacing a wish), and no
// stroke for anyone but the base's administrator outside consultation.
#include "screens/settings/availability/FicheStandard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupDisponibilites.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/settings/EpinglageFiches.h"
#include "viewmodel/settings/TraitDisponibiliteDefaut.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace fichestandardtest {

struct Ecriture {
  Cardinal Ressource;
  Integer Jour, Premiere, Derniere;
  Byte Pinceau;
  bool Peindre;
  bool operator==(const Ecriture&) const = default;
};

// 3 days of 4 places; the default teacher (7) unavailable on day 1 place 1
// and wishing day 2 place 0; the default class (9) free.
class PageStandard : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(PinceauIndisponibilite);
    gardes_.Keep(ModePeindre);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(RessourceParDefautHook, [](Byte genre) { return genre == 0 ? Cardinal(7) : Cardinal(9); });
    auto& s = ServicesFicheGrilleDisponibilites;
    gardes_.Replace(s.NombreJours, [] { return Integer(3); });
    gardes_.Replace(s.PlacesParJour, [] { return Integer(4); });
    gardes_.Replace(s.PlacesParHeure, [] { return Integer(2); });
    gardes_.Replace(s.Charger, [this](const std::vector<Cardinal>& r, Byte, const TypeDomaineHebdomadaire&,
                                      TDisponibilite& d) {
      charges_.push_back(r.at(0));
      d.Grilles[1].assign(12, 0);
      if (r.at(0) == 7) {
        d.Grilles[1][1 * 4 + 1] = BitIndisponible | BitIndispoToutesSemaines | 12;  // a course's number too
        d.Grilles[1][2 * 4 + 0] = BitSouhait | BitSouhaitToutesSemaines;
      }
    });
    gardes_.Replace(s.MarquerRectangle, [this](const std::vector<Cardinal>& r, const TypeDomaineHebdomadaire&,
                                               Integer d1, Integer f, Integer d2, Integer l, Byte pinceau,
                                               bool peindre) {
      EXPECT_EQ(d1, d2);
      ecritures_.push_back({r.at(0), d1, f, l, pinceau, peindre});
      return TComptesDisponibilites{};
    });
    gardes_.Replace(s.SignalerModification, [this] { ++signalements_; });
    // The wait window: its text kept, the writes counted while it is up.
    gardes_.Replace(CrochetFairePatienterAvecParametre, [this](const std::string& texte, const TRoutinePatience& r) {
      attentes_.push_back(texte);
      const std::size_t avant = ecritures_.size();
      r();
      ecrituresEnAttente_ += ecritures_.size() - avant;
    });
    ModeTravail = 1;
    PinceauIndisponibilite = 1;
  }
  bool administrateur_ = true;
  std::vector<Cardinal> charges_;
  std::vector<Ecriture> ecritures_;
  Integer signalements_ = 0;
  std::vector<std::string> attentes_;
  std::size_t ecrituresEnAttente_ = 0;
  testsupport::HookGuard gardes_;
};

// The page's controls as made.
TEST_F(PageStandard, ItsControls) {
  auto* f = new TFicheStandard(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_standard.txt", *f);
  f->Free();
}

TEST_F(PageStandard, TheKindsDefaultResourceAndItsBrush) {
  auto* f = new TFicheStandard(nullptr);
  EXPECT_EQ(f->Genre(), 0);
  EXPECT_EQ(charges_, (std::vector<Cardinal>{7}));
  // Only the flags are kept.
  EXPECT_EQ(f->Trait().Cellule(1, 1), BitIndisponible | BitIndispoToutesSemaines);
  f->ChoisirPinceau(0);
  f->CBChoix->SetItemIndex(1);
  f->CBChoixChange();
  EXPECT_EQ(f->Genre(), 2);
  EXPECT_EQ(charges_, (std::vector<Cardinal>{7, 9}));
  EXPECT_EQ(f->Pinceau(), 1);  // back to the default brush
  EXPECT_EQ(f->Trait().Cellule(1, 1), 0u);
  f->Free();
}

TEST_F(PageStandard, StrokesWrittenWhereTheyChangedCells) {
  auto* f = new TFicheStandard(nullptr);
  // A wish over day 1, places 0-2: place 1 stays unavailable, no wish there.
  f->ChoisirPinceau(0);
  ASSERT_TRUE(f->Appuyer(1, 0));
  f->Deplacer(1, 2);
  EXPECT_TRUE(ecritures_.empty());  // nothing before the release
  EXPECT_TRUE(f->Relacher());
  EXPECT_EQ(ecritures_, (std::vector<Ecriture>{{7, 1, 0, 0, 0, true}, {7, 1, 2, 2, 0, true}}));
  EXPECT_EQ(signalements_, 1);
  // Every write made while the wait window was up.
  EXPECT_EQ(attentes_, (std::vector<std::string>{"EcrStandVeuillezPatienter"}));
  EXPECT_EQ(ecrituresEnAttente_, ecritures_.size());
  // An unavailability over days 1-2, place 0: the wishes there removed,
  // the unavailability written.
  ecritures_.clear();
  f->ChoisirPinceau(1);
  ASSERT_TRUE(f->Appuyer(1, 0));
  f->Deplacer(2, 0);
  EXPECT_TRUE(f->Relacher());
  EXPECT_EQ(ecritures_, (std::vector<Ecriture>{{7, 1, 0, 0, 0, false},
                                               {7, 2, 0, 0, 0, false},
                                               {7, 1, 0, 0, 1, true},
                                               {7, 2, 0, 0, 1, true}}));
  f->Free();
}

// Another user or consultation mode: no stroke, nothing written.
TEST_F(PageStandard, NothingChangesForAnyoneElse) {
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* f = new TFicheStandard(nullptr);
    EXPECT_FALSE(f->Appuyer(0, 0));
    f->Deplacer(2, 3);
    EXPECT_FALSE(f->Relacher());
    EXPECT_EQ(f->Trait().Cellule(0, 0), 0u);
    f->Free();
  }
  EXPECT_TRUE(ecritures_.empty());
  EXPECT_TRUE(attentes_.empty());
  EXPECT_EQ(signalements_, 0);
}

}  // namespace fichestandardtest
