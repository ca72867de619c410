// The courses-of-the-day dialog offscreen: the date it opens on, a typed
// date accepted or refused with its message (the field then shows today),
// its picture; and the extraction at the chosen date adding the date's
// week to the working weeks.
#include "screens/courses/EcrCoursDuJour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/SupCoursDuJour.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ecrcoursdujourtest {

class FicheCoursDuJourTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    premiere_ = std::floor(ParametresBase()->PremiereDate());
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    BaseDeCours::TearDown();
  }
  TFicheCoursDuJour* Fiche(TDateTime aujourdhui, Integer mode = ModeCoursDuJourCours) {
    if (fiche_) fiche_->Free();
    fiche_ = NewForm<TFicheCoursDuJour>(nullptr, mode, aujourdhui);
    return fiche_;
  }
  // The first day of the base's first week that is (or is not) worked.
  TDateTime Jour(bool ouvre) const {
    for (Integer d = 0; d < 7; ++d)
      if (ParametresBase()->EstDateOuvree(premiere_ + d) == ouvre) return premiere_ + d;
    return 0;
  }
  TDateTime premiere_ = 0;
  std::vector<std::string> messages_;
  TFicheCoursDuJour* fiche_ = nullptr;
};

// Its tree of controls in each mode: owners, bounds, states, tab order and
// captions.
TEST_F(FicheCoursDuJourTest, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours_du_jour.txt", *Fiche(premiere_ + 30.5));
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours_du_jour_ressources.txt",
                                  *Fiche(premiere_ + 30.5, ModeCoursDuJourRessources));
}

TEST_F(FicheCoursDuJourTest, OpensOnTodayWithinTheYearElseOnTheFirstDate) {
  EXPECT_EQ(Fiche(premiere_ + 30.5)->DateChoisie(), premiere_ + 30);
  EXPECT_EQ(std::floor(fiche_->SaisieDateDuJour->Date()), premiere_ + 30);
  EXPECT_EQ(fiche_->Label1->Caption(), TraduireCle("EcrCrsJrExtraireCoursJours"));
  EXPECT_EQ(Fiche(premiere_ + 400, ModeCoursDuJourRessources)->DateChoisie(), premiere_);
  EXPECT_EQ(fiche_->Label1->Caption(), TraduireCle("EcrCrsJrExtraireRessourcesJours"));
  EXPECT_EQ(fiche_->SaisieDateDuJour->MaxDate(), premiere_ + 363);
}

// Accepted, outside the year (the message names both ends), a day off,
// unreadable: a refused date leaves the chosen one and shows today.
TEST_F(FicheCoursDuJourTest, ATypedDateIsAcceptedOrRefusedWithItsMessage) {
  const TDateTime ouvre = Jour(true), chome = Jour(false);
  ASSERT_NE(ouvre, 0);
  ASSERT_NE(chome, 0);  // Sunday
  const TDateTime aujourdhui = ouvre + 14;
  TFicheCoursDuJour* f = Fiche(aujourdhui);
  const struct {
    std::string Texte;
    TDateTime Choisie;
    std::string Message;
  } cas[] = {
      {DateToStr(ouvre + 7), ouvre + 7, ""},
      {DateToStr(premiere_ + 364), ouvre + 7,
       TraduireCle("EcrCrsJrDateHorsLimites") + " (" + DateToStr(premiere_) + " - " + DateToStr(premiere_ + 363) +
           ")."},
      {DateToStr(premiere_ - 1), ouvre + 7, "?"},
      {"xx/yy/zzzz", ouvre + 7, "?"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    messages_.clear();
    f->SaisieDateDuJour->SetText(c.Texte);
    f->SaisieDateDuJourExit();
    EXPECT_EQ(f->DateChoisie(), c.Choisie);
    if (c.Message.empty()) {
      EXPECT_TRUE(messages_.empty());
      continue;
    }
    ASSERT_EQ(messages_.size(), 1u);
    if (c.Message != "?") {
      EXPECT_EQ(messages_[0], c.Message);
    }
    EXPECT_EQ(std::floor(f->SaisieDateDuJour->Date()), aujourdhui);
  }
  messages_.clear();
  f->SaisieDateDuJour->SetText(DateToStr(chome));
  f->SaisieDateDuJourExit();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrCrsJrJourEstDimanche"));
  EXPECT_EQ(f->DateChoisie(), ouvre + 7);
}

// Drawn with its keys for texts, so that every caption takes its place.
TEST_F(FicheCoursDuJourTest, DrawsItself) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheCoursDuJour* f = Fiche(premiere_ + 2);
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "cours_du_jour");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "cours_du_jour.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// A date of week 10 while weeks 1 to 5 are worked: the course placed that
// day is extracted, week 10 joins the working weeks, the course list is
// asked for.
TEST_F(FicheCoursDuJourTest, TheExtractionAtADateAddsItsWeekToTheWorkingWeeks) {
  InstallerExtractionCours();
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const TypeDomaineHebdomadaire avant = p->Valeurs().DomaineTravail;
  p->ModifierDomaineTravail(Semaines(1, 5));
  std::vector<std::string> affichages;
  hooks_.Replace(ServicesHotesAffichage.ActiverAffichage,
                 [&affichages](const std::string& onglet, const std::string& affichage, bool, bool) {
                   affichages.push_back(onglet + "/" + affichage);
                 });
  const TDateTime date = premiere_ + 9 * 7 + 1;  // week 10
  const Integer jour = JourLundiPremier(date);
  const Cardinal ceJour = Cours(Semaines(1, 20));
  FixerEtat(ceJour, EC_Place, Cardinal(jour * PlacesParJour()));
  const Cardinal autreJour = Cours(Semaines(1, 20));
  FixerEtat(autreJour, EC_Place, Cardinal(((jour + 1) % 7) * PlacesParJour()));
  EXPECT_EQ(ExtraireCoursALaDate(date), 1);
  EXPECT_NE(CopieCours(ceJour).Extrait, 0);
  EXPECT_EQ(CopieCours(autreJour).Extrait, 0);
  TypeDomaineHebdomadaire attendu = Semaines(1, 5);
  attendu.Inclure(10);
  EXPECT_EQ(p->Valeurs().DomaineTravail, attendu);
  EXPECT_EQ(affichages, (std::vector<std::string>{"COURS/LISTE"}));
  p->ModifierDomaineTravail(avant);
}

// The resources' mode at a date of week 10: the teacher with a course that
// day is extracted, week 10 joins the working weeks, the display refreshed.
TEST_F(FicheCoursDuJourTest, TheResourcesAtADateAddTheirWeekAndRefresh) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const TypeDomaineHebdomadaire avant = p->Valeurs().DomaineTravail;
  p->ModifierDomaineTravail(Semaines(1, 5));
  hooks_.Keep(ServicesExtractionRessources);
  Integer rafraichissements = 0;
  ServicesExtractionRessources.RafraichirAffichage = [&] { ++rafraichissements; };
  ServicesExtractionRessources.AffichageSalles = [] { return false; };
  ServicesExtractionRessources.OptionRessourcesRattachees = [](Byte) { return false; };
  const TDateTime date = premiere_ + 9 * 7 + 1;  // week 10
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  ASSERT_TRUE(CreerRelation(prof, prof));
  const Cardinal ceJour = Cours(Semaines(1, 20));
  FixerEtat(ceJour, EC_Place, Cardinal(JourLundiPremier(date) * PlacesParJour()));
  ASSERT_TRUE(AjouterRessourceAuCours(ceJour, prof, Semaines(1, 20)));
  EXPECT_EQ(ExtraireRessourcesALaDate(GenreProfesseur, date), 1);
  TypeDomaineHebdomadaire attendu = Semaines(1, 5);
  attendu.Inclure(10);
  EXPECT_EQ(p->Valeurs().DomaineTravail, attendu);
  EXPECT_EQ(rafraichissements, 1);
  p->ModifierDomaineTravail(avant);
}

}  // namespace ecrcoursdujourtest
