// The lists' pages of the preferences window: what the preferences tick,
// what the session, the base's rights and the apprentice centre lock or hide.
#include "viewmodel/settings/PreferencesListes.h"

#include <gtest/gtest.h>

#include "data/resources/PreferencesUtilisateur.h"

namespace preferenceslistestest {

TEST(PreferencesListes, ThePreferencesTickTheBoxes) {
  TValeursParametresUtilisateur p;
  p.CodeMatiereFacultatif = true;
  p.AfficherCodeMatiere = false;
  p.AfficherCodesCursus = false;
  p.AfficherCodesModules = true;
  p.ListeCoursNumeroOrdreSeance = false;
  p.OccupationCompterJoursFeries = false;
  p.ListeCoursTousCoursFils = true;
  p.OccupationCompterCoursNonPlaces = true;
  TVuePreferencesListes v;
  EtatPreferencesListes(p, {}, v);
  EXPECT_TRUE(v.CheckBoxCodeMatFacultatif.Coche);
  EXPECT_FALSE(v.CheckBoxAfficherCodeMatiere.Coche);
  EXPECT_FALSE(v.CheckBoxAfficherCodeCursus.Coche);
  EXPECT_TRUE(v.CheckBoxAfficherCodeModules.Coche);
  EXPECT_FALSE(v.CheckBoxNumeroOrdreSession.Coche);
  EXPECT_TRUE(v.CheckBoxAfficherTousLesFils.Coche);
  EXPECT_FALSE(v.CheckBoxOccupationJoursFeries.Coche);
  EXPECT_TRUE(v.CheckBoxOccupationCoursNonPlaces.Coche);
}

// Each group of radio buttons has exactly one ticked, whatever the value
// stored (an unknown one falls to the fraction, the partial places, the
// diploma's name).
TEST(PreferencesListes, OneRadioButtonTickedPerGroup) {
  struct {
    Byte format, occupation, diplome, partition;
    bool decimal, totale, nom, diplomeNom, diplomePartition;
  } const cas[] = {
      {6, 1, 0, 0, false, true, true, false, false},
      {10, 0, 1, 0, true, false, false, true, false},
      {7, 2, 1, 1, false, false, false, false, true},
      {0, 1, 0, 1, false, true, true, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.format) << int(c.occupation) << int(c.diplome) << int(c.partition));
    TValeursParametresUtilisateur p;
    p.ModeCalculOccupation = c.occupation;
    p.NommageClasses = {c.diplome, c.partition};
    TVuePreferencesListes v;
    EtatPreferencesListes(p, {.FormatPonderation = c.format}, v);
    EXPECT_EQ(v.RadioButtonAffichagePonderationDecimal.Coche, c.decimal);
    EXPECT_EQ(v.RadioButtonAffichagePonderationFraction.Coche, !c.decimal);
    EXPECT_EQ(v.RadioBtnOccupationTotale.Coche, c.totale);
    EXPECT_EQ(v.RadioBtnOccupationPartielle.Coche, !c.totale);
    EXPECT_EQ(v.RBNom.Coche, c.nom);
    EXPECT_EQ(v.RBDiplomeNom.Coche, c.diplomeNom);
    EXPECT_EQ(v.RBDiplomePartitionNom.Coche, c.diplomePartition);
  }
}

// Consultation locks the subject code and the diplomas' headcount; the
// teachers' contribution follows the base's rights alone and its box hides
// while the apprentice centre is managed.
TEST(PreferencesListes, WhatMayChangeAndWhatShows) {
  struct {
    TDonneesPreferencesListes d;
    bool saisie, contribution, boite;
  } const cas[] = {
      {{.Consultation = false, .ReglagesModifiables = true}, true, true, true},
      {{.Consultation = false, .ReglagesModifiables = false}, true, false, true},
      {{.Consultation = true, .ReglagesModifiables = false}, false, false, true},
      {{.Consultation = false, .ReglagesModifiables = true, .CFA = true}, true, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Consultation << c.d.ReglagesModifiables << c.d.CFA);
    TVuePreferencesListes v;
    EtatPreferencesListes(TValeursParametresUtilisateur{}, c.d, v);
    for (const TEtatControle* e : {&v.CheckBoxCodeMatFacultatif, &v.LabelEffectifClasses, &v.PanelSaisieEffectifParDefaut})
      EXPECT_EQ(e->Actif, c.saisie);
    EXPECT_TRUE(v.CheckBoxAfficherCodeMatiere.Actif);
    EXPECT_EQ(v.PanelSaisieQuotiteProf.Actif, c.contribution);
    EXPECT_EQ(v.GB_Options.Visible, c.boite);
  }
}

}  // namespace preferenceslistestest
