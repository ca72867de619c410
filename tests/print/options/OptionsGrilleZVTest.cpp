// The product's grid options, the grid screens' warnings, the months of the
// base's year and the base name of the report header.
#include "print/options/OptionsGrilleZV.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace options_grille_zv_test {

TEST(OptionsGrilleZVTest, PresetFromTheBaseHours) {
  testsupport::HookGuard garde;
  // The base preferences are a global that other tests share, so they are handed to the guard
  // before the first change to them.
  garde.Keep(BlocPreferencesBase);
  BlocPreferencesBase.PlacesParJour = 24;
  BlocPreferencesBase.HeuresParJour = 12;
  BlocPreferencesBase.DemiPension.PremierePlace = 9;
  BlocPreferencesBase.DemiPension.DernierePlace = 11;
  // The object must be built after the preferences are set, since it receives no argument and
  // takes its preset from the global. 24 places numbered from 0 give a last place of 23, and 24
  // places over 12 hours give 2 slots per hour. The half-board places 9 and 11 are taken as they
  // are.
  TOptionsImprimableGrilleZV o;
  EXPECT_EQ(o.RenduGrille.HeureFin, 23u);
  EXPECT_EQ(o.RenduGrille.CreneauxParHeure, 2u);
  EXPECT_EQ(o.RenduGrille.DebutDemiPension, 9u);
  EXPECT_EQ(o.RenduGrille.FinDemiPension, 11u);
  // The general grid options start with this flag on; the product's own options turn it off.
  EXPECT_FALSE(o.RenduGrille.AvecSecondesLignes);
  EXPECT_EQ(o.FiltreCours, FiltreRessource);
  EXPECT_EQ(o.NbLignesParGrille, 10);
}

TEST(OptionsGrilleZVTest, StoredKeysReadBack) {
  TOptionsImprimableGrilleZV o;
  o.FiltreCours = FiltreRessource | FiltreRegrouperParCle;
  o.CouleurCours = 3;
  o.NbLignesParGrille = 6;
  o.OptimiserNbLignesParPage = true;
  o.RenduCoursZV().TD.Actif = true;
  o.NbGrillesMaxParPage = 2;
  o.DefinirDomaineSemaines({1, 2, 3, 4, 5, 6, 7});
  TProprietes p;
  o.EcrireProprietes(p);
  // Only the look at the dump depends on python3. The round trip below runs in any case.
  if (arbre_tlv::PythonPresent()) {
    const std::string dump = arbre_tlv::Dump(p);
    // These are searched as substrings, so the path in front of a name such as TD.Actif does not
    // matter. The final line break stops a value like 3 from matching 30. The set has none,
    // because more zeros follow its first two bytes, one flag being in each of them.
    for (const char* ligne : {"FiltreCours\tSet\t0101", "CouleurCours\tInteger\t3\n", "NbLignesParGrille\tInteger\t6\n",
                              "OptimiserNbLignesParPage\tBoolean\tTrue\n", "AvecLibelleSemaineEnNumero\tBoolean\tFalse\n",
                              "TD.Actif\tBoolean\tTrue\n", "NbGrillesMaxParPage\tInteger\t2\n"})
      EXPECT_NE(dump.find(ligne), std::string::npos) << ligne;
  }
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsImprimableGrilleZV r;
  r.LireProprietes(lu);
  EXPECT_EQ(r.FiltreCours, FiltreRessource | FiltreRegrouperParCle);
  EXPECT_EQ(r.CouleurCours, 3);
  EXPECT_EQ(r.NbLignesParGrille, 6);
  EXPECT_TRUE(r.OptimiserNbLignesParPage);
  EXPECT_TRUE(r.RenduCoursZV().TD.Actif);
  EXPECT_EQ(r.NbGrillesMaxParPage, 2);
  std::array<Byte, 7> domaine{};
  r.LireDomaineSemaines(domaine);
  // The source object had weeks 1 to 7 set, so an empty domain here shows that the selection stays
  // out of the tree.
  EXPECT_EQ(domaine, (std::array<Byte, 7>{}));  // not stored
}

TEST(OptionsGrilleZVTest, Warnings) {
  testsupport::HookGuard garde;
  // Each text is replaced by its own key, which lets the test compare keys and stay independent of
  // the wording and language of the messages.
  garde.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::vector<std::string> titres;
  // Titles are collected instead of showing a message, and the answer is QSBOK. The list then
  // tells how many messages were really shown.
  garde.Replace(MontrerMessageSkinHook, [&](const TMessageSkin& m) {
    titres.push_back(m.Titre);
    return QSBOK;
  });
  TOptionsImpressionCommun c;
  EXPECT_EQ(TMessageGrille::AvertirReinitialisationParametres(c), "");
  c.RemonterExceptions = true;
  c.ParametresPlanningPerdus = true;
  // With both flags set, the RemonterExceptions message wins and one call clears both flags. The
  // planning message therefore appears only when its flag is set alone, as in the next call.
  EXPECT_EQ(TMessageGrille::AvertirReinitialisationParametres(c), "SupConstImpressionReinitParamsEmplois");
  EXPECT_FALSE(c.RemonterExceptions || c.ParametresPlanningPerdus);
  c.ParametresPlanningPerdus = true;
  EXPECT_EQ(TMessageGrille::AvertirReinitialisationParametres(c), "SupImpressionCommunGrilleZVReinitParamsPlanning");
  EXPECT_EQ(TMessageGrille::AfficherOptionsIncompatibles(0), "");
  // 0x81 has bits 0 and 7 set, so two reasons follow the heading, each on its own line after a CR
  // LF.
  EXPECT_EQ(TMessageGrille::AfficherOptionsIncompatibles(0x81),
            "SupImpressionMsgOptionsIncompatiblesCorps1\r\n"
            "  - SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine\r\n"
            "  - SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel");
  // Five calls were made but three titles recorded: the two calls that returned an empty text
  // showed nothing.
  EXPECT_EQ(titres, (std::vector<std::string>{"SupConstAttentionExclamation", "SupConstAttentionExclamation",
                                              "SupImpressionMsgOptionsIncompatiblesTitre"}));
}

TEST(OptionsGrilleZVTest, MonthsOfTheBaseYear) {
  struct Cas {
    Integer m;
    Word annee, mois, premier, dernier;
  };
  const TDateTime debut = EncodeDate(2025, 9, 15);
  // Month 1 is the one containing the start date, so it begins on the 15th. The year ends the day
  // before its anniversary, which leaves 1 to 14 September 2026 for month 13.
  for (const Cas& c : {Cas{1, 2025, 9, 15, 30}, Cas{2, 2025, 10, 1, 31}, Cas{6, 2026, 2, 1, 28},
                       Cas{13, 2026, 9, 1, 14}}) {
    Word annee, mois, premier, dernier;
    // The bounds are uninitialised until the call succeeds, so a failure has to end the test
    // before they are read.
    ASSERT_TRUE(BornesMoisImpression(c.m, debut, annee, mois, premier, dernier)) << c.m;
    EXPECT_EQ(annee, c.annee) << c.m;
    EXPECT_EQ(mois, c.mois) << c.m;
    EXPECT_EQ(premier, c.premier) << c.m;
    EXPECT_EQ(dernier, c.dernier) << c.m;
  }
  Word annee, mois, premier, dernier;
  // The call still succeeds for this empty month. A caller must look at the last day, 0 here, and
  // not rely on the result alone.
  ASSERT_TRUE(BornesMoisImpression(13, EncodeDate(2024, 1, 1), annee, mois, premier, dernier));
  EXPECT_EQ(dernier, 0);  // a year from the 1st: month 13 holds no day
  EXPECT_FALSE(BornesMoisImpression(14, debut, annee, mois, premier, dernier));
  EXPECT_FALSE(BornesMoisImpression(0, debut, annee, mois, premier, dernier));
}

TEST(OptionsGrilleZVTest, BaseNameCutAtTheFirstFullStop) {
  // Removing only the extension would leave "Lycee.2025". The folders go first, though: in
  // "/a.b/Base.owk" the full stop of "a.b" must not be the one that cuts.
  EXPECT_EQ(NomBaseImpression("/srv/bases/Lycee.2025.owk"), "Lycee");
  EXPECT_EQ(NomBaseImpression("Lycee"), "Lycee");
  EXPECT_EQ(NomBaseImpression("/a.b/Base.owk"), "Base");
}

}  // namespace options_grille_zv_test
