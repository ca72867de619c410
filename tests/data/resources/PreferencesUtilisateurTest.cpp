// User preferences and the weeks a treatment may change.
#include "data/resources/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include "data/resources/ParametresTraitement.h"
#include "data/resources/Sites.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupVisibilite.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

// Monday of week 1 in these tests, so week n starts at Lundi + 7 * (n - 1).
const TDateTime Lundi = EncodeDate(2026, 9, 7);

// Each test starts from a new base, new school settings and new user preferences. The objects are
// global, hence the release in TearDown.
class PreferencesUtilisateurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(CalendrierUtilisateurHook);
    hooks_.Keep(ModifierCalendrierUtilisateurHook);
    hooks_.Keep(FiltrageVisibiliteHook);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(JeuCouleursParDefautHook);
    hooks_.Keep(AppliquerJeuCouleursHook);
    // The base comes first because the user preferences take the days to show from its working
    // days when they are created.
    NouveauxParametresBase(Lundi);
    InitialiserParametresEtablissement();
    NouveauxParametresUtilisateur();
  }
  void TearDown() override {
    LibererParametresUtilisateur();
    LibererParametresBase();
    // One test switches the sites on; releasing them keeps that mode from reaching the next test.
    LibererSitesInstance();
  }
  // Asks for the object at each call instead of keeping a pointer, because several tests call
  // NouveauxParametresUtilisateur midway and must then see the new preferences.
  TParametresUtilisateur* P() { return ParametresUtilisateur(); }
  testsupport::HookGuard hooks_;
};

TEST_F(PreferencesUtilisateurTest, Defaults) {
  const TValeursParametresUtilisateur& v = P()->Valeurs();
  EXPECT_FALSE(P()->EstModifie());
  EXPECT_EQ(v.DomaineTravail, TypeDomaineHebdomadaire::Intervalle(1, 52));
  // Monday to Saturday in a new base.
  EXPECT_EQ(v.PremierJourAffiche, 1);
  EXPECT_EQ(v.DernierJourAffiche, 6);
  EXPECT_EQ(v.NombreJoursAffiches, 6);
  // The name is there for the failure message, as the loop below has a single EXPECT for all the
  // rows.
  struct Cas {
    const char* nom;
    Integer valeur, attendu;
  };
  // Braced initialisation refuses narrowing, hence the explicit Integer around some of the fields.
  const Cas cas[] = {
      {"ModeCalculOccupation", v.ModeCalculOccupation, 1},
      {"OccupationAnnuelle", v.OccupationAnnuelle, 1},
      {"TriRechercheSalles", v.TriRechercheSalles, 2},
      {"ModeCalculVolumeHoraire", v.ModeCalculVolumeHoraire, 1},
      {"SemaineCumulRealise", v.SemaineCumulRealise, 1},
      {"ColonnesSuiviCFA", Integer(v.ColonnesSuiviCFA), 255},
      {"ColonnesBilanCFA", Integer(v.ColonnesBilanCFA), 7},
      {"TypeAffichageCoursDeRessource", v.TypeAffichageCoursDeRessource, 1},
      {"ColonnesCoursDeRessource", v.ColonnesCoursDeRessource, 15},
      {"CompterCoursNonPlaces", v.CompterCoursNonPlaces, 1},
      {"ServicesPasSansEntete", v.ServicesPasSansEntete, 1},
      {"ServicesAfficherColonneMatiere", v.ServicesAfficherColonneMatiere, 1},
      {"VerrouillageSoupleMono", v.VerrouillageSoupleMono, 0},
      {"VerrouillageSoupleMulti", v.VerrouillageSoupleMulti, 34},
      {"EtatCoursPlaceManuellement", v.EtatCoursPlaceManuellement, 2},
      {"OptionAffichageModules", v.OptionAffichageModules, 2},
      {"OptionsAffichageCursus[0]", v.OptionsAffichageCursus[0], 3},
      {"OptionsAffichageCursus[1]", v.OptionsAffichageCursus[1], 2},
      {"OptionSelectionCursus", v.OptionSelectionCursus, 1},
      {"ApportsParDiplome", v.ApportsParDiplome, 1},
      {"ApportsAvecModules", v.ApportsAvecModules, 1},
      {"OptionAffichageApports", v.OptionAffichageApports, 3},
      {"ListeCoursTousCoursFils", v.ListeCoursTousCoursFils, 1},
      {"AfficherMessagesConfirmation", v.AfficherMessagesConfirmation, 1},
      {"OptionConserveeBooleen", v.OptionConserveeBooleen, 1},
      {"OccupationCompterCoursNonPlaces", v.OccupationCompterCoursNonPlaces, 1},
      {"OccupationCompterJoursFeries", v.OccupationCompterJoursFeries, 0},
      {"AffichageOccupation", v.AffichageOccupation, 1},
      {"OptionsAffichageTauxOccupation[1]", v.OptionsAffichageTauxOccupation[1], 1},
      {"AfficherParenteGroupes", v.AfficherParenteGroupes, 1},
      {"OptionConserveeEntier", v.OptionConserveeEntier, 1},
      {"ConfirmerMessageAlerteSansObjet", v.ConfirmerMessageAlerteSansObjet, 1},
      {"OptionConserveeBooleen2", v.OptionConserveeBooleen2, 0},
      {"CouleurPeriodes", v.CouleurPeriodes, 0xF0F0F0},
      {"CalendrierUtilisateur", Integer(v.CalendrierUtilisateur), 0},
      {"AfficherCodeMatiere", v.AfficherCodeMatiere, 1},
      {"OptionsPublicationWeb[1]", v.OptionsPublicationWeb[1], 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.valeur, c.attendu) << c.nom;
  const std::array<Integer, 9> poids{10, 30, -10, -10, 50, 0, 15, 50, -10};
  EXPECT_EQ(v.PoidsPlacement, poids);
  EXPECT_EQ(v.OngletPrincipal, "MATIERES");
  EXPECT_EQ(v.AffichagePrincipal, "LISTE");
  EXPECT_EQ(P()->NomJeuCouleurs(0), "Azur");
  EXPECT_EQ(P()->NomJeuCouleurs(1), "Souris");
  EXPECT_EQ(P()->NomJeuCouleurs(3), "Souris");
  // New preferences start with no display properties stored.
  EXPECT_EQ(P()->Proprietes().Nombre(), 0);
}

TEST_F(PreferencesUtilisateurTest, DaysShownFollowTheBase) {
  // Bit n stands for day n, with Monday as 1: 0x3C has bits 2 to 5 set.
  ParametresBase()->ModifierJoursOuvres(0x3C);  // Tuesday to Friday
  // The days shown are set when the preferences are created, so they are made again after the
  // change to the base.
  NouveauxParametresUtilisateur();
  EXPECT_EQ(P()->Valeurs().PremierJourAffiche, 2);
  EXPECT_EQ(P()->Valeurs().DernierJourAffiche, 5);
  EXPECT_EQ(P()->Valeurs().NombreJoursAffiches, 4);
  // A refused day returns false and leaves the changed flag down, so a rejected input does not
  // count as something to save.
  EXPECT_FALSE(P()->ModifierPremierJourAffiche(1));  // a day off
  EXPECT_FALSE(P()->EstModifie());
  EXPECT_TRUE(P()->ModifierPremierJourAffiche(3));
  EXPECT_TRUE(P()->EstModifie());
  // Too large a number is reduced rather than refused: 9 becomes 4, the number of working days
  // from Tuesday to Friday. A first or last day outside them is refused instead.
  P()->ModifierNombreJoursAffiches(9);
  EXPECT_EQ(P()->Valeurs().NombreJoursAffiches, 4);  // capped at the working days
  EXPECT_FALSE(P()->ModifierDernierJourAffiche(7));
}

// For these setters the result says whether the value changed, and the flag goes up in that case
// alone. The flag comes down through MarquerModifie(false).
TEST_F(PreferencesUtilisateurTest, SettersRaiseTheFlagOnlyOnChange) {
  EXPECT_FALSE(P()->ModifierAfficherCodeMatiere(true));
  EXPECT_FALSE(P()->ModifierPoidsPlacement(TParametresUtilisateur::PoidsPlacementParDefaut()));
  EXPECT_FALSE(P()->ModifierJeuCouleurs(1, "Souris"));
  EXPECT_FALSE(P()->EstModifie());
  EXPECT_TRUE(P()->ModifierAfficherCodeMatiere(false));
  EXPECT_TRUE(P()->EstModifie());
  P()->MarquerModifie(false);
  EXPECT_TRUE(P()->ModifierAfficherCodeMatiere(true));
  P()->ModifierAfficherCodeMatiere(true);  // an equal value never lowers the flag
  EXPECT_TRUE(P()->EstModifie());

  // Rows that mark the preferences whatever the value.
  using Marqueur = void (*)(TParametresUtilisateur*);
  // These setters raise the flag even when given the value already held, such as 0xF0F0F0, the
  // default period colour. Lambdas without captures convert to plain function pointers, which is
  // why the array can hold them.
  const Marqueur toujours[] = {
      [](TParametresUtilisateur* p) { p->ModifierCouleurPeriodes(0xF0F0F0); },
      [](TParametresUtilisateur* p) { p->ModifierCouleurPersonnalisee(3, 0); },
      [](TParametresUtilisateur* p) { p->ModifierChoixAffichageDonneesGrille(0); },
      [](TParametresUtilisateur* p) { p->ModifierAfficherBullesGrilles(false); },
      [](TParametresUtilisateur* p) { p->ModifierPeriodeTravail(0, {}); },
  };
  for (Marqueur m : toujours) {
    // The flag is lowered before each call so that it can be credited to that setter and not to
    // the one before.
    P()->MarquerModifie(false);
    m(P());
    EXPECT_TRUE(P()->EstModifie());
  }
  P()->MarquerModifie(false);
  auto poids = TParametresUtilisateur::PoidsPlacementParDefaut();
  // One weight out of nine is enough to count as a change; the default at this index is -10.
  poids[8] = 0;
  EXPECT_TRUE(P()->ModifierPoidsPlacement(poids));
  EXPECT_TRUE(P()->EstModifie());
}

// Changing the working weeks also moves the work periods, which are kept as dates and not as week
// numbers.
TEST_F(PreferencesUtilisateurTest, WorkingWeeks) {
  TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Intervalle(3, 10);
  // Weeks 0 and 53 lie outside the range 1 to 52 and are dropped without refusing the rest of the
  // set.
  d.Inclure(0).Inclure(53);
  EXPECT_TRUE(P()->ModifierDomaineTravail(d));
  EXPECT_EQ(P()->Valeurs().DomaineTravail, TypeDomaineHebdomadaire::Intervalle(3, 10));  // no week 0 or 53
  // Week 3 starts 2 * 7 = 14 days after Lundi and week 10 starts 9 * 7 = 63 days after it; 5 more
  // days lead to Saturday, the last working day.
  for (const TPeriodeTravail& p : P()->Valeurs().PeriodesTravail) {
    EXPECT_EQ(p.Debut, Lundi + 14);      // Monday of week 3
    EXPECT_EQ(p.Fin, Lundi + 63 + 5);    // Saturday of week 10
  }
  // A period keeps its weekdays when the weeks move.
  P()->ModifierPeriodeTravail(1, {Lundi + 16, Lundi + 17});  // Wednesday, Thursday
  P()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(5, 6));
  // The start keeps its Wednesday (+2) in the first week of the set and the end its Thursday (+3)
  // in the last: week 5 starts at +28 and week 6 at +35. A period that lay within one week now
  // spans two.
  EXPECT_EQ(P()->Valeurs().PeriodesTravail[1].Debut, Lundi + 28 + 2);
  EXPECT_EQ(P()->Valeurs().PeriodesTravail[1].Fin, Lundi + 35 + 3);
  // An empty set empties every period.
  P()->ModifierDomaineTravail({});
  for (const TPeriodeTravail& p : P()->Valeurs().PeriodesTravail) EXPECT_EQ(p, TPeriodeTravail{});
}

TEST_F(PreferencesUtilisateurTest, WeeksATreatmentMayChange) {
  // Weeks 1 to 4 are locked in the base, and the user works in weeks 1 to 10. What a treatment may
  // change is what is left once the locked weeks are taken away.
  TypeDomaineHebdomadaire verrou = TypeDomaineHebdomadaire::Intervalle(1, 4);
  ParametresBase()->ModifierDomaineVerrouillage(verrou);
  P()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(1, 10));
  TParametresTraitement* t = ParametresTraitement();
  EXPECT_EQ(t->DomaineModifiable(true), TypeDomaineHebdomadaire::Intervalle(5, 10));  // no treatment set
  // With the argument true, the treatment's own weeks replace the working weeks and are not cut to
  // them: 8 to 20 stays whole although work ends at week 10. With false they are ignored and the
  // answer is 5 to 10 again.
  t->ModifierDomaine(TypeDomaineHebdomadaire::Intervalle(8, 20));
  EXPECT_EQ(t->DomaineModifiable(true), TypeDomaineHebdomadaire::Intervalle(8, 20));
  EXPECT_EQ(t->DomaineModifiable(false), TypeDomaineHebdomadaire::Intervalle(5, 10));
  t->ModifierDomaine(TypeDomaineHebdomadaire::Intervalle(2, 3));  // wholly locked
  // An empty result stays empty. Falling back to the working weeks here would let a treatment
  // change weeks it was not set for.
  EXPECT_TRUE(t->DomaineModifiable(true).EstVide());
  t->Vider();
  EXPECT_TRUE(t->Domaine().EstVide());
  // New preferences come with a fresh treatment object.
  t->ModifierDomaine(TypeDomaineHebdomadaire::Intervalle(2, 3));
  NouveauxParametresUtilisateur();
  // The object is asked for again instead of going through t, which was obtained from the
  // preferences before.
  EXPECT_TRUE(ParametresTraitement()->Domaine().EstVide());
}

TEST_F(PreferencesUtilisateurTest, CourseColourBySiteNeedsSites) {
  P()->ModifierModeCouleurCours(2);
  // The stored choice and the mode in effect are two things: 2 is kept as chosen while the
  // function answers 0. Once the sites are on, the choice takes effect without being set again.
  EXPECT_EQ(P()->Valeurs().ModeCouleurCours, 2);
  EXPECT_EQ(P()->ModeCouleurCours(), 0);  // no sites: by subject
  SitesInstance()->SetModeSites(1);
  EXPECT_EQ(P()->ModeCouleurCours(), 2);
  P()->ModifierModeCouleurCours(1);
  // Mode 1 is answered as it was stored.
  EXPECT_EQ(P()->ModeCouleurCours(), 1);
}

TEST_F(PreferencesUtilisateurTest, PrintingNameFallsBackToTheBase) {
  EXPECT_EQ(P()->NomEtablissementImpression(), ParametresEtablissement.NomEtablissement);
  // 300 characters are cut to 255 instead of being refused, and a name of the user's own now goes
  // before the one of the school.
  P()->ModifierNomEtablissementImpression(std::string(300, 'x'));
  EXPECT_EQ(P()->NomEtablissementImpression(), std::string(255, 'x'));
}

// Two check boxes are stored as two bit sets, one for a single selection and one for several. 0x00
// locks nothing and 0x22 is the locked value; it equals the 34 found among the defaults.
TEST_F(PreferencesUtilisateurTest, SoftLockingOptions) {
  struct Cas {
    bool tout, mono;
    Byte attenduMono, attenduMulti;
  };
  // With both boxes ticked, the single selection is free (0x00) and the multiple one is locked
  // (0x22). With the first box unticked, both are locked whatever the second one says.
  const Cas cas[] = {
      {true, false, 0x00, 0x00},
      {true, true, 0x00, 0x22},
      {false, false, 0x22, 0x22},
      {false, true, 0x22, 0x22},  // the sub-option only counts while the option is ticked
  };
  for (const Cas& c : cas) {
    P()->ModifierOptionsVerrouillage(c.tout, c.mono);
    EXPECT_EQ(P()->VerrouillageSouple(true), c.attenduMono) << c.tout << c.mono;
    EXPECT_EQ(P()->VerrouillageSouple(false), c.attenduMulti) << c.tout << c.mono;
    bool tout = false, mono = false;
    P()->OptionsVerrouillage(tout, mono);
    EXPECT_EQ(tout, c.tout);
    // The boxes are worked out again from the bit sets, so a tick on the second without the first
    // is lost: false and true come back as false and false.
    EXPECT_EQ(mono, c.tout && c.mono);
  }
  // The default: everything allowed on a single selection, not on several.
  NouveauxParametresUtilisateur();
  // Both start as false, so the two checks below show that the call has set them.
  bool tout = false, mono = false;
  P()->OptionsVerrouillage(tout, mono);
  EXPECT_TRUE(tout);
  EXPECT_TRUE(mono);
}

TEST_F(PreferencesUtilisateurTest, ColourSchemesOfTheLooks) {
  // -1 is no look, so it shows that the refused calls did not reach the hook.
  Integer appliqueLook = -1;
  std::string appliqueNom;
  AppliquerJeuCouleursHook = [&](Integer look, const TJeuxCouleurs& j) {
    appliqueLook = look;
    appliqueNom = j.Nom;
  };
  EXPECT_FALSE(P()->ModifierJeuCouleurs(1, "Rouge"));  // not a scheme
  EXPECT_FALSE(P()->ModifierJeuCouleurs(2, "Olive"));  // not a look with a scheme
  EXPECT_EQ(appliqueLook, -1);
  // An accepted scheme is stored and also applied at once through the hook, which receives the
  // look and the whole scheme.
  EXPECT_TRUE(P()->ModifierJeuCouleurs(3, "Olive"));
  EXPECT_EQ(appliqueLook, 3);
  EXPECT_EQ(appliqueNom, "Olive");
  EXPECT_EQ(P()->JeuCouleursDuLook(3).Couleurs[0], 0xE5FFFE);
  // Look 2 has no scheme, so its name is empty rather than that of another look.
  EXPECT_EQ(P()->NomJeuCouleurs(2), "");
}

TEST_F(PreferencesUtilisateurTest, HooksOfOtherUnits) {
  P()->ModifierCalendrierUtilisateur(4);
  ASSERT_TRUE(CalendrierUtilisateurHook);
  // Other units read the calendar through this hook, which must answer with the current
  // preferences and not with a copy taken earlier.
  EXPECT_EQ(CalendrierUtilisateurHook(), 4u);
  // The hook works in the other direction as well: writing 0 takes the calendar off the
  // preferences.
  ModifierCalendrierUtilisateurHook(0);  // its calendar deleted
  EXPECT_EQ(P()->Valeurs().CalendrierUtilisateur, 0u);
  P()->ModifierFiltrageVisibilite(true);
  // One setting feeds two readers, the visibility function and the hook used by the resource
  // relations, and both must agree.
  EXPECT_TRUE(FiltrageVisibiliteActif());
  EXPECT_TRUE(ServicesRelations.FiltrageVisibilite());
}

TEST_F(PreferencesUtilisateurTest, DisplayPropertiesRoundTrip) {
  TypeValeurProp v;
  EntierEnValeurProp(12, v);
  P()->Proprietes().EcrireValeur("Grille.Colonnes", v);
  TMemoryStream flux;
  P()->EcrireProprietes(flux);
  // New preferences replace those that held the value, so the 12 read at the end can come from the
  // stream alone.
  NouveauxParametresUtilisateur();
  // Writing leaves the position at the end of the stream; without going back to 0 there would be
  // nothing to read.
  flux.SetPosition(0);
  P()->LireProprietes(flux);
  EXPECT_EQ(P()->Proprietes().LireEntier("Grille.Colonnes", 0), 12);
}

// A display's kept list width lives under its tab's and its own captions,
// their dots made blanks (a dot would open a level of the tree); it goes
// through the stored properties and is 0 for a display that keeps none.
TEST_F(PreferencesUtilisateurTest, ListWidthsKeptPerDisplay) {
  // The two captions are joined with nothing between them. In the next case the blank in "Ens
  // Liste" is the dot of "Ens." made into a blank, not a separator.
  EXPECT_EQ(TParametresUtilisateur::NomLargeurListe("Cours", "L'emploi du temps"),
            "LargeursListes.CoursL'emploi du temps");
  EXPECT_EQ(TParametresUtilisateur::NomLargeurListe("Ens.", "Liste"), "LargeursListes.Ens Liste");
  // Two tabs have a display with the same caption, "Liste"; the tab's caption in the key is what
  // keeps 840 and 300 apart.
  P()->EcrireLargeurListe("Ens.", "Liste", 840);
  P()->EcrireLargeurListe("Cours", "Liste", 300);
  TMemoryStream flux;
  P()->EcrireProprietes(flux);
  NouveauxParametresUtilisateur();
  flux.SetPosition(0);
  P()->LireProprietes(flux);
  EXPECT_EQ(P()->LargeurListe("Ens.", "Liste"), 840);
  EXPECT_EQ(P()->LargeurListe("Cours", "Liste"), 300);
  EXPECT_EQ(P()->LargeurListe("Cours", "La grille"), 0);
}

TEST_F(PreferencesUtilisateurTest, LoadingKeepsTheFlagAndCutsTexts) {
  // Built on its own and not copied from P(), so nothing here touches the live preferences before
  // Charger.
  TValeursParametresUtilisateur v;
  v.OngletPrincipal = std::string(400, 'O');
  v.AfficherCodeMatiere = false;
  // Charger takes over all the values at once without raising the changed flag, unlike the
  // setters, since loaded values are not a change by the user. Texts still go through the limit:
  // 400 characters become 255.
  P()->Charger(v);
  EXPECT_FALSE(P()->EstModifie());
  EXPECT_EQ(P()->Valeurs().OngletPrincipal.size(), 255u);
  EXPECT_FALSE(P()->Valeurs().AfficherCodeMatiere);
}

}  // namespace
