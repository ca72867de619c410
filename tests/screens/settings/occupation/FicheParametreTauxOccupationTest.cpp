// The occupation rates' settings dialog offscreen: the preferences shown at
// opening, the boxes and buttons stored at once (the denominator locked
// while "places occupied" is chosen), a rectangle painted on the week grid
// reaching the closed places only on validation, cancelling putting the
// display and denominator back, and the hatch drawn on an excluded place.
#include "screens/settings/occupation/FicheParametreTauxOccupation.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <vector>

#include "QtTestSupport.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "grid/CadreLibelles.h"
#include "grid/CustomGrilleZoom.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/SysUtils.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/PlacesExcluesOccupation.h"

namespace ficheparametretauxoccupationtest {

class FicheTauxOccupation : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    CreerPlacesFermees();
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    LibererPlacesFermees();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  // Five days of twenty places.
  TFicheAffichageParametreTauxOccupation* Ouvrir() {
    fiche_ = new TFicheAffichageParametreTauxOccupation(nullptr, 5, 20);
    return fiche_;
  }
  static void Preferences(Byte affichage, Byte mode) {
    ParametresUtilisateur()->ModifierAffichageOccupation(affichage);
    ParametresUtilisateur()->ModifierModeCalculOccupation(mode);
  }
  static const TValeursParametresUtilisateur& Valeurs() { return ParametresUtilisateur()->Valeurs(); }

  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  TFicheAffichageParametreTauxOccupation* fiche_ = nullptr;
};

// The dialog's tree of controls over five days of twenty places, as built.
TEST_F(FicheTauxOccupation, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_parametre_taux_occupation.txt", *Ouvrir());
}

// The grid panel's layout (the grid under its label, the buttons under the
// grid) at its usual size, a large one, an odd one and sizes small enough
// for every minimum.
TEST_F(FicheTauxOccupation, ItsGridPanelsLayoutAtEachSize) {
  TFicheAffichageParametreTauxOccupation* f = Ouvrir();
  testsupport::EpinglerDispositions(__FILE__, "disposition_parametre_taux_occupation.txt",
                                    *f->PanelAffichageDonneeGrilleOWK,
                                    {{440, 408}, {900, 800}, {441, 409}, {60, 40}, {5, 5}});
}

// The display choice and the denominator as stored; the denominator is
// locked while the places occupied are shown.
TEST_F(FicheTauxOccupation, ShowsThePreferences) {
  struct Cas {
    Byte affichage, mode;
    bool volume, places, taux, totale, denominateur;
  };
  for (const Cas& c : {Cas{1, 1, true, false, false, true, true}, Cas{2, 0, false, true, false, false, false},
                       Cas{3, 1, false, false, true, true, true}}) {
    SCOPED_TRACE(int(c.affichage));
    Preferences(c.affichage, c.mode);
    ParametresUtilisateur()->ModifierOccupationCompterJoursFeries(c.affichage == 2);
    TFicheAffichageParametreTauxOccupation* f = Ouvrir();
    EXPECT_EQ(f->RadioBtnVolHoraire->Checked(), c.volume);
    EXPECT_EQ(f->RadioBtnOccupationDureeBrute->Checked(), c.places);
    EXPECT_EQ(f->RadioBtnTauxOccup->Checked(), c.taux);
    EXPECT_EQ(f->RadioBtnOccupationTotale->Checked(), c.totale);
    EXPECT_EQ(f->RadioBtnOccupationPartielle->Checked(), !c.totale);
    EXPECT_EQ(f->RadioBtnOccupationTotale->Enabled(), c.denominateur);
    EXPECT_EQ(f->CheckBoxOccupationJoursFeries->Checked(), c.affichage == 2);
    EXPECT_EQ(f->GrilleOWKTauxOccupation->ColCount(), 5);
    EXPECT_EQ(f->GrilleOWKTauxOccupation->RowCount(), 20);
    fiche_->Free();
    fiche_ = nullptr;
  }
}

// Each box and button stores its preference at once; cancelling keeps the
// boxes but puts the display and denominator back; the closed places stay.
TEST_F(FicheTauxOccupation, ChoicesStoredAtOnceAndCancelPutsTheDisplayBack) {
  Preferences(1, 1);
  ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(false);
  TFicheAffichageParametreTauxOccupation* f = Ouvrir();
  f->CheckBoxOccupationCoursExtrait->SetChecked(true);
  EXPECT_TRUE(Valeurs().OccupationCompterCoursExtraits);
  f->RadioBtnOccupationPartielle->SetChecked(true);
  EXPECT_EQ(Valeurs().ModeCalculOccupation, 0);
  f->RadioBtnOccupationDureeBrute->SetChecked(true);
  EXPECT_EQ(Valeurs().AffichageOccupation, 2);
  EXPECT_FALSE(f->RadioBtnOccupationTotale->Enabled());
  f->RadioBtnTauxOccup->SetChecked(true);
  EXPECT_EQ(Valeurs().AffichageOccupation, 3);
  EXPECT_TRUE(f->RadioBtnOccupationTotale->Enabled());
  f->GrilleMouseDown(1, 2);
  f->GrilleMouseMove(2, 3);
  f->GrilleMouseUp();
  EXPECT_TRUE(f->Edition().Exclue(2, 3));
  f->BtnAnnulerClick();
  EXPECT_EQ(Valeurs().AffichageOccupation, 1);
  EXPECT_EQ(Valeurs().ModeCalculOccupation, 1);
  EXPECT_TRUE(Valeurs().OccupationCompterCoursExtraits);
  EXPECT_FALSE(EstPlaceFermee(2 * 20 + 3));
}

// A drag from a counted place excludes the rectangle, shrinking back when
// the mouse returns; validation makes it the closed places. A drag from an
// excluded place counts its rectangle again.
TEST_F(FicheTauxOccupation, PaintedRectangleReachesTheClosedPlacesOnValidation) {
  ModifierPlaceFermee(0 * 20 + 5, true);
  TFicheAffichageParametreTauxOccupation* f = Ouvrir();
  f->GrilleMouseDown(1, 2);
  f->GrilleMouseMove(3, 4);
  f->GrilleMouseMove(2, 3);
  f->GrilleMouseUp();
  std::vector<Integer> exclues;
  for (Integer c = 0; c < 5; ++c)
    for (Integer l = 0; l < 20; ++l)
      if (f->Edition().Exclue(c, l)) exclues.push_back(c * 20 + l);
  EXPECT_EQ(exclues, (std::vector<Integer>{5, 22, 23, 42, 43}));
  f->GrilleMouseDown(0, 5);  // an excluded place: counted again
  f->GrilleMouseUp();
  EXPECT_FALSE(f->Edition().Exclue(0, 5));
  f->BtnValiderClick();
  EXPECT_TRUE(EstPlaceFermee(22));
  EXPECT_TRUE(EstPlaceFermee(43));
  EXPECT_FALSE(EstPlaceFermee(5));
  EXPECT_FALSE(EstPlaceFermee(62));
}

// The hatch's step from one cell to the next, and white hatch lines drawn
// only where a place is excluded.
TEST_F(FicheTauxOccupation, HatchOnExcludedPlaces) {
  struct Cas {
    Integer taille, decalage;
  };
  for (const Cas& c : {Cas{10, 2}, Cas{12, 0}, Cas{13, 11}, Cas{20, 4}, Cas{57, 3}})
    EXPECT_EQ(TFicheAffichageParametreTauxOccupation::DecalageHachures(c.taille), c.decalage) << c.taille;
  TFicheAffichageParametreTauxOccupation* f = Ouvrir();
  const auto blancs = [f] {
    TWinControl* g = f->GrilleOWKTauxOccupation;
    auto image = qttest::WhiteBitmap(g->Width(), g->Height());
    image->Canvas()->Brush()->SetColor(clBlack);
    image->Canvas()->FillRect(TRect(0, 0, g->Width(), g->Height()));
    EXPECT_TRUE(HandleFromWnd(g->Handle())->PaintTo(*image));
    return qttest::CountColor(*image, clWhite);
  };
  const int avant = blancs();
  f->GrilleMouseDown(0, 0);
  f->GrilleMouseMove(4, 19);
  f->GrilleMouseUp();
  EXPECT_GT(blancs(), avant + 1000);
  auto image = qttest::WhiteBitmap(f->Width(), f->Height());
  EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "parametres_taux_occupation");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + "parametres_taux_occupation.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// The row titles are the base's hour labels shown on screen (the last one
// the end of the day); a base without labels numbers the hours.
TEST_F(FicheTauxOccupation, RowTitlesFromTheHourLabels) {
  const TBlocPreferencesBase avant = BlocPreferencesBase;
  BlocPreferencesBase.LibellesDebut.clear();
  BlocPreferencesBase.LibellesFin.clear();
  TFicheAffichageParametreTauxOccupation* f = Ouvrir();
  EXPECT_EQ(f->GrilleOWKTauxOccupation->CadreLignes()->Titres().Strings(0), "0");
  fiche_->Free();
  fiche_ = nullptr;
  for (Integer i = 0; i < 20; ++i) {
    BlocPreferencesBase.LibellesDebut.push_back({IntToStr(8 + i / 2) + (i % 2 ? "h30" : "h00"), i % 2 == 0, true});
    BlocPreferencesBase.LibellesFin.push_back({IntToStr(8 + (i + 1) / 2) + (i % 2 ? "h00" : "h30"), true, true});
  }
  f = Ouvrir();
  TStringList& titres = f->GrilleOWKTauxOccupation->CadreLignes()->Titres();
  EXPECT_EQ(titres.Strings(0), "8h00");
  EXPECT_EQ(titres.Strings(1), "");
  EXPECT_EQ(titres.Strings(2), "9h00");
  EXPECT_EQ(titres.Strings(20), "18h00");
  BlocPreferencesBase = avant;
}

// The lunch window's lines only while the window is in use, and for the
// courses list or a list whose kind the window applies to; the noon line
// otherwise.
TEST_F(FicheTauxOccupation, LunchLinesFollowTheListKind) {
  const TDemiPensionBase avant = BlocPreferencesBase.DemiPension;
  struct Cas {
    bool active;
    Byte genres, typeListe;
    bool lignes;
  };
  // 29: teachers, classes, TD parts and options; not rooms.
  for (const Cas& c : {Cas{false, 29, TypeListeProfesseurs, false}, Cas{false, 29, TypeListeCours, false},
                       Cas{true, 29, TypeListeProfesseurs, true}, Cas{true, 29, TypeListeClasses, true},
                       Cas{true, 29, TypeListeSalles, false}, Cas{true, 0, TypeListeCours, true},
                       Cas{true, 0, TypeListeClasses, false}, Cas{true, 32, TypeListeSalles, true}}) {
    BlocPreferencesBase.DemiPension.Active = c.active;
    BlocPreferencesBase.DemiPension.GenresRessources = c.genres;
    EXPECT_EQ(TFicheAffichageParametreTauxOccupation::LignesPauseDejeuner(c.typeListe), c.lignes)
        << c.active << " " << int(c.genres) << " " << int(c.typeListe);
  }
  BlocPreferencesBase.DemiPension = avant;
}

}  // namespace ficheparametretauxoccupationtest
