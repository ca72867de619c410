// The sample base of the run script as a new user meets it: made by its
// program (quillon_base_exemple) into a folder of its own, then opened by
// the assembled program. Every hour label is set, every resource, subject
// and student has a name and code, the year starts on a Monday of
// September, every course is placed or failed, the program's own base
// check finds nothing, and a teacher's iCalendar export decodes in the
// icalendar library (tests/exchange/tools/lire_ical.py). The outer test runs
// this test program again, the inner run does the work in a process of
// its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "app/assemblage/BaseAssemblee.h"
#include "app/exemple/EtablissementExemple.h"
#include "application/SupTests.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "display/main/EcrGlobale.h"
#include "exchange/ical/ExportICAL.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace base_exemple_scenario_test {

// The first Monday of September of the school year of a day.
TEST(BaseExemple, LaRentreeEstLePremierLundiDeSeptembre) {
  struct Cas {
    Word an, mois, jour;
    Word rentreeAn, rentreeJour;
  } cas[] = {
      {2026, 12, 18, 2026, 7},  // in the school year begun in September
      {2027, 3, 1, 2026, 7},    // its second half
      {2027, 7, 31, 2026, 7},   // its summer
      {2027, 8, 1, 2027, 6},    // from August, the coming year
      {2027, 9, 6, 2027, 6},    // its first day
      {2029, 9, 1, 2029, 3},    // a Saturday the 1st
      {2030, 9, 2, 2030, 2},    // a Monday the 2nd
  };
  for (const Cas& c : cas) {
    const TDateTime rentree = RentreeExemple(EncodeDate(c.an, c.mois, c.jour));
    EXPECT_EQ(rentree, EncodeDate(c.rentreeAn, 9, c.rentreeJour)) << c.an << "-" << c.mois << "-" << c.jour;
    EXPECT_EQ(DayOfWeek(rentree), 2);
  }
}

TEST(BaseExempleScenario, LaBaseExempleSeVerifieEtSExporte) {
  if (std::getenv("QUILLON_BASE_EXEMPLE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_BASE_EXEMPLE_INTERNE", "BaseExempleScenarioInterne.*");
}

std::string LireTout(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

TEST(BaseExempleScenarioInterne, LaBaseExempleSeVerifieEtSExporte) {
  if (!std::getenv("QUILLON_BASE_EXEMPLE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Exemple/Exemple.SMP");
  const std::string sortie = dir.File("generateur.txt");
  // The sample's program is built in the folder beside this one's.
  const std::string generateur = ExecutableFolder() + "exemple/quillon_base_exemple";
  ASSERT_EQ(std::system(("'" + generateur + "' '" + base + "' > '" + sortie + "' 2>&1").c_str()), 0) << LireTout(sortie);
  base_assemblee_test::PreparerEnvironnement(dir);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));
  // Opened as it was made: nothing to save.
  ASSERT_NE(FicheGlobales, nullptr);
  EXPECT_FALSE(FicheGlobales->BaseModifiee());
  EXPECT_FALSE(NetBaseNumero(NumeroNetBaseCourante)->Session()->Modifiee());

  // The grid's hours, each labelled "HHhMM", from 08h00 to 18h00.
  const std::regex heure("[0-2][0-9]h[0-5][0-9]");
  ASSERT_EQ(BlocPreferencesBase.PlacesParJour, 10);
  ASSERT_EQ(BlocPreferencesBase.LibellesDebut.size(), 10u);
  ASSERT_EQ(BlocPreferencesBase.LibellesFin.size(), 10u);
  for (std::size_t p = 0; p < 10; ++p) {
    EXPECT_TRUE(std::regex_match(BlocPreferencesBase.LibellesDebut[p].Texte, heure)) << p;
    EXPECT_TRUE(std::regex_match(BlocPreferencesBase.LibellesFin[p].Texte, heure)) << p;
  }
  EXPECT_EQ(BlocPreferencesBase.LibellesDebut.front().Texte, "08h00");
  EXPECT_EQ(BlocPreferencesBase.LibellesFin.back().Texte, "18h00");
  EXPECT_TRUE(BlocPreferencesBase.DemiPension.Active);

  // The school year: from a Monday of September, with its holidays.
  Word an, mois, jour;
  DecodeDate(PremiereDateBase(), an, mois, jour);
  EXPECT_EQ(DayOfWeek(PremiereDateBase()), 2);
  EXPECT_EQ(mois, 9);
  EXPECT_LE(jour, 7);
  EXPECT_TRUE(EstJourFerie(EncodeDate(an, 12, 25)));
  EXPECT_FALSE(EstJourFerie(PremiereDateBase()));

  // Every named resource has a name and a code; rooms a capacity; teachers
  // a civility and a first name, most an address on the reserved domain.
  std::set<Byte> genres;
  Integer professeurs = 0, adresses = 0;
  UniteRessources.PourChaque([&] {
    if (EstRessourceSansNom()) return false;
    const TFicheRessource& r = *Ressources();
    genres.insert(r.Genre);
    EXPECT_FALSE(NomRessourceCourante().empty()) << UniteRessources.Courant();
    EXPECT_FALSE(CodeRessourceCourante().empty()) << NomRessourceCourante();
    if (r.Genre == GenreSalle) {
      EXPECT_GT(r.EffectifSaisi, 0) << NomRessourceCourante();
    }
    if (r.Genre == GenreProfesseur) {
      ++professeurs;
      EXPECT_FALSE(PrenomRessourceCourante().empty()) << NomRessourceCourante();
      EXPECT_FALSE(LibelleCiviliteProfesseur().empty()) << NomRessourceCourante();
      const std::string email = LireChaineCourte(r.EMail, 50);
      if (!email.empty()) {
        ++adresses;
        EXPECT_TRUE(std::regex_match(email, std::regex("[a-z]+\\.[a-z]+@exemple\\.org"))) << email;
      }
    }
    return false;
  });
  EXPECT_EQ(genres, (std::set<Byte>{GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieTD, GenreSalle}));
  EXPECT_GE(professeurs, 20);
  EXPECT_GT(adresses, professeurs / 2);
  EXPECT_LT(adresses, professeurs);
  Integer matieres = 0;
  ParcourirMatieres([&] {
    if (EstMatiereSansNom()) return false;
    ++matieres;
    EXPECT_FALSE(LireChaineCourte(TableMatieres()->Code, 16).empty());
    EXPECT_FALSE(LireChaineCourte(TableMatieres()->Nom, 30).empty());
    return false;
  });
  EXPECT_GE(matieres, 12);
  Integer eleves = 0;
  UniteEleves.PourChaque([&] {
    ++eleves;
    EXPECT_FALSE(LireChaineCourte(Eleves()->Nom, 25).empty());
    EXPECT_FALSE(LireChaineCourte(Eleves()->Prenom, 25).empty());
    return false;
  });
  EXPECT_GT(eleves, 0);

  // About three hundred courses, each placed or failed, of the typologies
  // Cours, TD and TP.
  Integer cours = 0, places = 0;
  std::set<std::string> typologies;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    ++cours;
    EXPECT_TRUE(EtatPlace(c.Etat) || c.Etat == EC_EnEchec) << CoursCourant() << " " << int(c.Etat);
    places += EtatPlace(c.Etat);
    if (LireTypologie(c.Typologie)) typologies.insert(LibelleTypologieCourante());
    return false;
  });
  EXPECT_GE(cours, 250);
  EXPECT_LE(cours, 350);
  EXPECT_EQ(places, cours);
  EXPECT_EQ(typologies, (std::set<std::string>{"Cours", "TD", "TP"}));

  // The program's own check finds nothing.
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << TexteRapportReparation();
  // A check that repairs nothing changes nothing to save.
  EXPECT_FALSE(FicheGlobales->BaseModifiee());

  // The first teacher's calendar, read by a calendar program's library.
  const Cardinal prof = base_assemblee_test::RessourceNommee(GenreProfesseur, "Martin");
  ASSERT_NE(prof, 0u);
  TExportICAL ical(dir.File("ical"), false, false, false);
  ical.NomBase = "Exemple";
  ASSERT_TRUE(ical.Exporter({{prof, {prof}}}));
  ASSERT_EQ(ical.Fichiers.size(), 1u);
  if (std::system("/usr/bin/python3 -c 'import icalendar' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-icalendar absent (scripts/setup.sh installs it)";
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "exchange" / "tools" / "lire_ical.py").string();
  const std::string lu = dir.File("ical.txt");
  const int statut = std::system(("/usr/bin/python3 '" + script + "' '" + ical.Fichiers[0] + "' > '" + lu + "' 2>&1").c_str());
  const std::string texte = LireTout(lu);
  ASSERT_EQ(statut, 0) << texte;
  EXPECT_TRUE(std::regex_search(texte, std::regex("cours [1-9][0-9]+ feries [1-9]"))) << texte;
}

}  // namespace base_exemple_scenario_test
