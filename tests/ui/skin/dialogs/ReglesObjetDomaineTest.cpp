/*
 * Checks the rules for editing a row of weeks as plain functions, with no window. The menu
 * functions return entries that carry a tag; AppliquerBouton takes such a tag with a row and the
 * ready-made sets, and returns the new weeks, the weeks still hatched and whether anything
 * applied. The row passed in stays as it was, and the mode, OdEdition or OdDefinition, decides how
 * the tag is read.
 */
#include "ui/skin/dialogs/ReglesObjetDomaine.h"

#include <gtest/gtest.h>

#include "support/HookGuard.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/dialogs/SemainesEssai.h"

using namespace ReglesObjetDomaine;

TEST(ReglesObjetDomaine, ButtonTextNamesTheSetsTheRowEquals) {
  TEnsemblesPrets prets;
  // By default weeks 40 to 52 are both period 4 and period 5, so both names appear. Weeks 2 to 9
  // equal no set and give an empty text.
  struct Cas {
    D7 domaine;
    const char* texte;
  } cas[] = {
      {D7::Intervalle(1, 13), "Période 1"},
      {D7::Intervalle(40, 52), "Période 4, Période 5"},
      {D7(), "Vide"},
      {D7::Intervalle(1, 52), "Plein"},
      {D7::Intervalle(2, 9), ""},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteBoutonDomaine(c.domaine, prets), c.texte);
  prets.SetNom(BoutonP1, "Trimestre 1");
  EXPECT_EQ(TexteBoutonDomaine(D7::Intervalle(1, 13), prets), "Trimestre 1");
  // An empty name brings back the default one.
  prets.SetNom(BoutonP1, "");
  EXPECT_EQ(prets.Noms[BoutonP1], "Période 1");
}

TEST(ReglesObjetDomaine, AssignAddAndRemoveKeepInertWeeks) {
  TEnsemblesPrets prets;
  TLigne ligne{D7::Intervalle(1, 20), D7::Intervalle(1, 52), Semaines({16, 30})};
  auto r = AppliquerBouton(OdEdition, BoutonP2 + kTagEnlever, ligne, prets);
  EXPECT_TRUE(r.Applique);
  EXPECT_EQ(r.Bouton, BoutonP2);
  EXPECT_EQ(r.Nouveau, D7::Intervalle(1, 13));
  EXPECT_EQ(r.Particulieres, Semaines({30}));  // the period's weeks leave the hatching
  // Inert weeks 15 and 16: assigning period 2 leaves them as they were.
  ligne.Relief.Exclure(15).Exclure(16);
  // Assigning covers the active weeks of the whole row: 30 leaves the hatching though it lies
  // outside period 2, while inert week 16 stays hatched.
  r = AppliquerBouton(OdEdition, BoutonP2, ligne, prets);
  D7 attendu = D7::Intervalle(14, 26);
  attendu.Exclure(15).Exclure(16);
  EXPECT_EQ(r.Nouveau, attendu);
  EXPECT_EQ(r.Particulieres, Semaines({16}));
  // Nouveau holds active weeks only. Merging it into the old row, 1 to 20, brings back inert 15
  // and 16, which completes 14 to 26.
  EXPECT_EQ(ReglesDomaine::AffecterDomaineEnRelief(ligne.Domaine, ligne.Relief, r.Nouveau),
            D7::Intervalle(14, 26));
  // Adding a set already held changes nothing.
  TLigne pleine{D7::Intervalle(1, 52), D7::Intervalle(1, 52), D7()};
  EXPECT_FALSE(AppliquerBouton(OdEdition, BoutonP1 + kTagAjouter, pleine, prets).Applique);
  EXPECT_FALSE(AppliquerBouton(OdEdition, kTagAjuster, pleine, prets).Applique);
}

TEST(ReglesObjetDomaine, DefinitionEntriesFillEmptyAndThin) {
  TEnsemblesPrets prets;
  TLigne ligne{D7::Intervalle(10, 20), D7::Intervalle(1, 52), D7()};
  // Tags 3, 4 and 5 keep one week in two, three or four, counted from the row's first week and not
  // from week 1: one in three over 10 to 20 gives 10, 13, 16, 19. Tag 0 fills the row and tag 1
  // empties it.
  struct Cas {
    Integer tag;
    D7 nouveau;
  } cas[] = {
      {3, Semaines({10, 12, 14, 16, 18, 20})},
      {4, Semaines({10, 13, 16, 19})},
      {5, Semaines({10, 14, 18})},
      {0, D7::Intervalle(1, 52)},
      {1, D7()},
  };
  for (const auto& c : cas) {
    auto r = AppliquerBouton(OdDefinition, c.tag, ligne, prets);
    EXPECT_TRUE(r.Applique) << c.tag;
    EXPECT_EQ(r.Nouveau, c.nouveau) << c.tag;
  }
  TLigne vide{D7(), D7::Intervalle(1, 52), D7()};
  EXPECT_FALSE(AppliquerBouton(OdDefinition, 3, vide, prets).Applique);
}

TEST(ReglesObjetDomaine, MenusList) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  TEnsemblesPrets prets;
  auto menu = MenuEdition("Cours", prets, true, "Salle");
  // The five assign entries follow the title at 1 to 5, the add and remove submenus sit at 7 and
  // 8, and the adjust entry comes last, at 12.
  ASSERT_EQ(menu.size(), 1u + 5 + 1 + 2 + 1 + 2 + 1);
  EXPECT_EQ(menu[0].Libelle, "Cours");
  EXPECT_EQ(menu[0].Tag, kTagSansAction);
  EXPECT_EQ(menu[1].Libelle, "<QSSkinObjetDomaineAffectePeriode> Période 1");
  EXPECT_EQ(menu[1].Tag, BoutonP1);
  EXPECT_EQ(menu[7].SousEntrees.size(), 5u);
  EXPECT_EQ(menu[7].SousEntrees[0].Tag, BoutonP1 + kTagAjouter);
  EXPECT_EQ(menu[8].SousEntrees[4].Tag, BoutonP5 + kTagEnlever);
  EXPECT_EQ(menu.back().Libelle, "<QSSkinObjetDomaineAjuster> Salle");
  EXPECT_EQ(menu.back().Tag, kTagAjuster);
  // Without periods the emptying and filling entries stay.
  for (Integer b = BoutonP1; b <= BoutonP5; ++b) prets.Ensembles[b] = D7();
  menu = MenuEdition("", prets, false, "");
  ASSERT_EQ(menu.size(), 6u);
  EXPECT_EQ(menu[4].Tag, BoutonR);
  EXPECT_EQ(menu[5].Tag, BoutonT);
  auto def = MenuDefinition();
  ASSERT_EQ(def.size(), 5u);
  EXPECT_EQ(def[2].Libelle, "<QSSkinObjetDomaine1/2>");
  EXPECT_EQ(def[2].Tag, 3);
}

TEST(ReglesObjetDomaine, RowsStackFromTheBottom) {
  std::vector<TLigneDisposee> lignes{{16, false, 1}, {0, true, 1}, {0, true, 1}};
  auto p = DisposerLignes(400, 120, true, lignes);
  ASSERT_EQ(p.size(), 3u);
  // The first row's extra 16 pixels and two gaps of 5 are taken off before the three rows share
  // the rest: 94 / 3 = 31.
  Integer h = (120 - 16 - 2 * 5) / 3;  // 31
  // The first row listed is the lowest, from 120 - 31 - 16 = 73 down to 120. The next one ends at
  // 68, and its separator fills one pixel of the gap, from 70 to 71.
  EXPECT_EQ(p[0].Ligne, TRect(0, 120 - h - 16, 399, 120));
  EXPECT_EQ(p[1].Ligne.Bottom, p[0].Ligne.Top - 5);
  EXPECT_EQ(p[1].Separateur, TRect(2, p[1].Ligne.Bottom + 2, 395, p[1].Ligne.Bottom + 3));
  EXPECT_TRUE(IsRectEmpty(p[0].Separateur));
}
