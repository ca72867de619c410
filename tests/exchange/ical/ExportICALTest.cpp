#include "exchange/ical/ExportICAL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "support/EcrituresTuees.h"
#include "support/TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace exporticaltest {

std::string LireFichier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs a command, its output (and errors) through a file.
int Executer(const std::string& commande, const std::string& fichier, std::string& sortie) {
  const int rc = std::system((commande + " > '" + fichier + "' 2>&1").c_str());
  sortie = LireFichier(fichier);
  return rc;
}

bool ModulePython(const std::string& module) {
  return std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0;
}

TEST(ExportICAL, TextsEscapedAndLinesFoldedAt75Octets) {
  EXPECT_EQ(EchapperTexteICAL("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
  struct Cas {
    std::string ligne;
    std::vector<std::size_t> longueurs;  // of the physical lines, CR LF left out
  } cas[] = {
      {std::string(75, 'a'), {75}},
      {std::string(76, 'a'), {75, 2}},
      {std::string(200, 'a'), {75, 75, 52}},
      // A two-byte character across octet 75 goes whole to the next line.
      {std::string(74, 'a') + "\xC3\xA9" + "b", {74, 4}},
  };
  for (const Cas& c : cas) {
    const std::string plie = PlierLigneICAL(c.ligne);
    std::vector<std::size_t> longueurs;
    std::string deplie;
    std::size_t debut = 0, fin;
    while ((fin = plie.find("\r\n", debut)) != std::string::npos) {
      longueurs.push_back(fin - debut);
      deplie += plie.substr(debut == 0 ? 0 : debut + 1, fin - (debut == 0 ? 0 : debut + 1));
      debut = fin + 2;
    }
    EXPECT_EQ(debut, plie.size());
    EXPECT_EQ(longueurs, c.longueurs) << c.ligne;
    EXPECT_EQ(deplie, c.ligne);
  }
}

// A base whose first date is Monday 4 September 2023, two places an hour
// from 08h00, a course of subject 2 on Monday 08h00-10h00 in weeks 36 and
// 37 with two teachers and a room, a holiday and a holiday period.
class ExportICALBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(BlocPreferencesBase.PlacesParJour);
    hooks_.Keep(BlocPreferencesBase.HeuresParJour);
    hooks_.Keep(BlocPreferencesBase.LibellesDebut);
    hooks_.Keep(BlocPreferencesBase.LibellesFin);
    BlocPreferencesBase.HeuresParJour = 10;
    BlocPreferencesBase.PlacesParJour = 20;
    LibellesHeuresParDefaut();
    ASSERT_TRUE(ParametresBase()->ModifierPremiereDate(EncodeDate(2023, 9, 4)));
    dossier_ = temporaire_.Path() + "/ical/";
  }
  Cardinal CoursPlace(const std::vector<Cardinal>& ressources) {
    const TypeDomaineHebdomadaire semaines = Semaines(36, 37);
    const Cardinal c = Cours(semaines, 4);
    TableCours()->Matiere = 2;
    TableCours()->Typologie = 0;
    TableCours()->DateMarque = EncodeDate(2024, 1, 15) + 0.5;
    EXPECT_TRUE(ModifierCoursCourant());
    FixerEtat(c, EC_Place, 0);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, semaines));
    return c;
  }
  TExportICAL Export() {
    TExportICAL ical(dossier_, false, false, false);
    ical.MaintenantUTC = [] { return EncodeDate(2024, 9, 2) + 0.25; };
    ical.Hote = "poste";
    ical.NomBase = "Lycee";
    ical.Produit = "-//Quillon-Savaret//Quillon 1.0.0//FR";
    return ical;
  }
  testsupport::TempDir temporaire_;
  std::string dossier_;
};

TEST_F(ExportICALBase, CalendarsOfTeachersAndARoom) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  const Cardinal salle = Ressource(GenreSalle, "S/1:A");
  const Cardinal c = CoursPlace({dupont, martin, salle});
  ASSERT_TRUE(AjouterUnJourFerie(EncodeDate(2023, 11, 1)));
  ASSERT_TRUE(AjouterJoursFeries(EncodeDate(2023, 12, 23), EncodeDate(2024, 1, 7)));
  // A teacher and a room of one designation: two files.
  const Cardinal durand1 = Ressource(GenreProfesseur, "DURAND");
  const Cardinal durand2 = Ressource(GenreSalle, "DURAND");

  TExportICAL ical = Export();
  std::vector<std::string> ouverts;
  ical.OuvrirDossier = true;
  ical.OuvrirDossierHook = [&](const std::string& d) { ouverts.push_back(d); };
  ASSERT_TRUE(ical.Exporter({{dupont, {dupont}}, {martin, {martin}}, {salle, {salle}}, {durand1, {durand1}},
                             {durand2, {durand2}}}));
  EXPECT_EQ(ouverts, std::vector<std::string>{dossier_});
  ASSERT_EQ(ical.Fichiers.size(), 5u);
  EXPECT_EQ(std::filesystem::path(ical.Fichiers[2]).filename(), "S1A.ics");
  EXPECT_EQ(std::filesystem::path(ical.Fichiers[3]).filename(), "DURAND.ics");
  EXPECT_EQ(std::filesystem::path(ical.Fichiers[4]).filename(), "DURAND_" + std::to_string(durand2) + ".ics");

  const std::string dupontIcs = LireFichier(ical.Fichiers[0]);
  EXPECT_EQ(dupontIcs.substr(0, 17), "BEGIN:VCALENDAR\r\n");
  EXPECT_NE(dupontIcs.find("\r\nUID:" + std::to_string(Fiche(c).Adresse ? Cardinal(Fiche(c).Adresse) : c) +
                           "-36-Lycee@poste\r\n"),
            std::string::npos)
      << dupontIcs;
  EXPECT_NE(dupontIcs.find("\r\nDTSTAMP:20240902T060000Z\r\n"), std::string::npos);
  EXPECT_NE(dupontIcs.find("\r\nDTSTART:20240506T080000\r\nDTEND:20240506T100000\r\n"), std::string::npos)
      << dupontIcs;
  EXPECT_NE(dupontIcs.find("\r\nUID:ferie-20231223-Lycee@poste\r\n"), std::string::npos);
  // The room's calendar: no LOCATION, the teachers as its summary, the TD
  // parts line always.
  const std::string salleIcs = LireFichier(ical.Fichiers[2]);
  EXPECT_EQ(salleIcs.find("LOCATION"), std::string::npos);
  EXPECT_NE(salleIcs.find("SUMMARY;LANGUAGE=fr:DUPONT\\, MARTIN\r\n"), std::string::npos) << salleIcs;
  EXPECT_NE(salleIcs.find(TraduireCle("SupConstParties") + " : \\n"), std::string::npos) << salleIcs;
  EXPECT_EQ(LireFichier(ical.Fichiers[3]).find("VEVENT\r\nUID:1"), std::string::npos);

  if (!ModulePython("vobject") || !ModulePython("icalendar"))
    GTEST_SKIP() << "python3-vobject or python3-icalendar absent";
  const std::string script = dossier_ + "verifier.py";
  std::ofstream(script) << R"(import sys, vobject, icalendar
for nom in sys.argv[1:]:
    brut = open(nom, 'rb').read()
    assert not brut.startswith(b'\xef\xbb\xbf'), nom
    assert max(len(l) for l in brut.split(b'\r\n')) <= 75, nom
    vobject.readOne(brut.decode('utf-8'), validate=True)
    cal = icalendar.Calendar.from_ical(brut)
    for e in cal.walk('VEVENT'):
        if 'LOCATION' in e or str(e['UID']).startswith(('1', '2', '3', '4', '5', '6', '7', '8', '9')):
            print('cours', e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat(), str(e['SUMMARY']))
        else:
            print('ferie', e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat())
    print('--')
)";
  std::string sortie;
  ASSERT_EQ(Executer("/usr/bin/python3 '" + script + "' '" + ical.Fichiers[0] + "' '" + ical.Fichiers[2] + "'",
                     temporaire_.File("sortie.txt"), sortie),
            0)
      << sortie;
  const std::string attendu =
      "cours 2024-05-06T08:00:00 2024-05-06T10:00:00 Matiere 2\n"
      "cours 2024-05-13T08:00:00 2024-05-13T10:00:00 Matiere 2\n"
      "ferie 2023-11-01 2023-11-02\n"
      "ferie 2023-12-23 2024-01-08\n"
      "--\n";
  EXPECT_EQ(sortie.substr(0, attendu.size()), attendu) << sortie;
  EXPECT_NE(sortie.find("2024-05-06T10:00:00 DUPONT, MARTIN\n"), std::string::npos) << sortie;
}

// File names are the file system's (UTF-8 here), accents kept, whatever the
// designation's text: a teacher "Aur\xE9lie" gets "Aur\xC3\xA9lie.ics", in a
// folder whose name has accents too.
TEST_F(ExportICALBase, FileNamesKeepTheirAccents) {
  const Cardinal aurelie = Ressource(GenreProfesseur, "Aur\xE9lie");
  const Cardinal salle = Ressource(GenreSalle, "Salle \xE9t\xE9 / 2");
  CoursPlace({aurelie, salle});
  dossier_ = temporaire_.Path() + "/Emplois d'\xC3\xA9t\xC3\xA9";
  TExportICAL ical = Export();
  ASSERT_TRUE(ical.Exporter({{aurelie, {aurelie}}, {salle, {salle}}}));
  const auto fichiers = testsupport::ContenuDossier(dossier_);
  std::vector<std::string> noms;
  for (const auto& [nom, contenu] : fichiers) noms.push_back(nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"Aur\xC3\xA9lie.ics", "Salle \xC3\xA9t\xC3\xA9  2.ics"}));
  for (const std::string& nom : noms) EXPECT_TRUE(IsWellFormedUtf8(nom)) << nom;
  ASSERT_EQ(ical.Fichiers.size(), 2u);
  EXPECT_EQ(ical.Fichiers[0], dossier_ + "/Aur\xC3\xA9lie.ics");
}

// A course reached through two resources of one calendar comes once per
// week; the date option names the file with today's date.
TEST_F(ExportICALBase, CourseOfTwoResourcesOfACalendarOnce) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal salle = Ressource(GenreSalle, "S1");
  CoursPlace({dupont, salle});
  TExportICAL ical = Export();
  ical.DateDansNom = true;
  ical.Aujourdhui = [] { return EncodeDate(2024, 9, 2); };
  ASSERT_TRUE(ical.Exporter({{dupont, {dupont, salle}}}));
  ASSERT_EQ(ical.Fichiers.size(), 1u);
  EXPECT_EQ(std::filesystem::path(ical.Fichiers[0]).filename(), "DUPONT_02-09-2024.ics");
  const std::string ics = LireFichier(ical.Fichiers[0]);
  std::size_t evenements = 0;
  for (std::size_t p = ics.find("BEGIN:VEVENT"); p != std::string::npos; p = ics.find("BEGIN:VEVENT", p + 1))
    ++evenements;
  EXPECT_EQ(evenements, 2u) << ics;
}

// A folder that cannot be made: nothing written, false.
TEST_F(ExportICALBase, FolderThatCannotBeMadeWritesNothing) {
  const std::string fichier = temporaire_.File("fichier");
  std::ofstream(fichier) << "x";
  TExportICAL ical = Export();
  ical.Dossier = fichier + "/sous";
  EXPECT_FALSE(ical.Exporter({{1, {1}}}));
  EXPECT_TRUE(ical.Fichiers.empty());
  std::filesystem::remove(fichier);
  // An empty choice writes no file and answers true.
  ical.Dossier = dossier_;
  EXPECT_TRUE(ical.Exporter({}));
  EXPECT_TRUE(ical.Fichiers.empty());
}

// Teachers and a room whose names hold the characters TEXT escapes, line
// breaks, a tab, Windows-1252 letters and blanks around, in courses of the
// weeks around New Year and of the last week, with holidays at the ends of
// the year, in a base whose name holds a comma and a semicolon: every file
// keeps RFC 5545's rules for an independent reader
// (tests/exchange/tools/verifier_ical.py), and the room's summary unescapes
// to the teachers' names.
TEST_F(ExportICALBase, AwkwardNamesKeepTheFilesReadable) {
  if (!ModulePython("re")) GTEST_SKIP() << "python3 absent";
  const std::vector<std::string> noms = {"DU,PONT;A\\B", "RETOUR\r\nLIGNE", "SEUL\nLF\rCR", "TAB\tX",
                                         "  Caf\xE9 \x9C\x80 \xE9t\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9",
                                         std::string(30, '\xE9')};
  std::vector<Cardinal> ressources;
  for (const std::string& n : noms) ressources.push_back(Ressource(GenreProfesseur, n));
  const Cardinal salle = Ressource(GenreSalle, "S,1;\\A");
  ressources.push_back(salle);
  const TypeDomaineHebdomadaire semaines = Semaines(17, 18) + Semaines(52, 52);
  const Cardinal c = Cours(semaines, 4);
  FixerEtat(c, EC_Place, 0);
  for (Cardinal r : ressources) ASSERT_TRUE(AjouterRessourceAuCours(c, r, semaines));
  ASSERT_TRUE(AjouterUnJourFerie(EncodeDate(2023, 12, 31)));
  ASSERT_TRUE(AjouterJoursFeries(EncodeDate(2024, 12, 24), EncodeDate(2025, 1, 1)));

  TExportICAL ical = Export();
  ical.NomBase = "Lyc\xE9" "e, site;2";
  std::vector<TElementICAL> elements;
  for (Cardinal r : ressources) elements.push_back({r, {r}});
  ASSERT_TRUE(ical.Exporter(elements));
  ASSERT_EQ(ical.Fichiers.size(), ressources.size());
  std::string fichiers;
  for (const std::string& f : ical.Fichiers) fichiers += " '" + f + "'";
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "tools" / "verifier_ical.py").string();
  std::string sortie;
  ASSERT_EQ(Executer("python3 '" + script + "'" + fichiers, temporaire_.File("sortie.txt"), sortie), 0) << sortie;
  // The room's calendar (the last): its events' summary is the teachers'
  // names, without the blanks around them, line breaks as "\n" (then the
// course's type).
  const std::string salleIcs = sortie.substr(sortie.rfind("fichier\n"));
  std::string resume;
  for (const std::string& n : noms) {
    std::string t = n.substr(n.find_first_not_of(' '));
    std::string u;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
      u += t[i] == '\r' ? '\n' : t[i];
    }
    resume += (resume.empty() ? "" : ", ") + u;
  }
  std::string hex;
  for (unsigned char o : CodePageToUtf8(1252, resume)) {
    hex += "0123456789abcdef"[o >> 4];
    hex += "0123456789abcdef"[o & 15];
  }
  EXPECT_NE(salleIcs.find("SUMMARY [" + hex), std::string::npos) << salleIcs;
  for (const char* date : {"DTSTART 20231225T080000", "DTSTART 20240101T080000", "DTSTART 20240826T080000",
                           "DTSTART 20231231", "DTEND 20240101", "DTEND 20250102"})
    EXPECT_NE(salleIcs.find(date), std::string::npos) << date << "\n" << salleIcs;
}

// A student whose name was cut to its field names a calendar file with one
// blank between the name and the first name.
TEST_F(ExportICALBase, AStudentsCutNameGivesAFileNameWithOneBlank) {
  ASSERT_TRUE(CreerEleve("Abcdefghijklmnopqrstuvwx Yz", "Jean", 0));
  const Cardinal eleve = XiNumeroCourant(Eleves());
  TExportICAL ical(dossier_, true, false, false);
  ical.MaintenantUTC = [] { return EncodeDate(2024, 9, 2) + 0.25; };
  ASSERT_TRUE(ical.Exporter({{eleve, {}}}));
  ASSERT_EQ(ical.Fichiers.size(), 1u);
  EXPECT_EQ(std::filesystem::path(ical.Fichiers[0]).filename().string(), "Abcdefghijklmnopqrstuvwx Jean.ics");
}

// Hour labels that give no time of day (an hour without its two digits, an
// empty label, 24h00): the run writes nothing, keeps the earlier calendar,
// and lists each label a course uses once, with its line and place.
TEST_F(ExportICALBase, LabelsThatGiveNoTimeWriteNothingAndAreListed) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  CoursPlace({dupont});
  TExportICAL ical = Export();
  ASSERT_TRUE(ical.Exporter({{dupont, {dupont}}}));
  const std::string avant = LireFichier(ical.Fichiers[0]);
  struct Cas {
    Integer ligne, place;
    std::string texte;
  } cas[] = {{LigneLibellesDebut, 0, "8h0"}, {LigneLibellesFin, 3, ""}, {LigneLibellesFin, 3, "24h00"},
             {LigneLibellesDebut, 0, "08h61"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    LibellesHeuresParDefaut();
    EntreeLibelleHeure(c.ligne, c.place)->Texte = c.texte;
    TExportICAL refus = Export();
    EXPECT_FALSE(refus.Exporter({{dupont, {dupont}}}));
    EXPECT_EQ(refus.Echec, TExportICAL::EchecLibelles);
    EXPECT_EQ(refus.LibellesSansHeure, (std::vector<TExportICAL::TLibelleICAL>{{c.ligne, c.place, c.texte}}));
    EXPECT_TRUE(refus.Fichiers.empty());
    EXPECT_EQ(testsupport::ContenuDossier(dossier_), (std::map<std::string, std::string>{{"DUPONT.ics", avant}}));
  }
  // Blanks before the hour read as zeros.
  LibellesHeuresParDefaut();
  EntreeLibelleHeure(LigneLibellesDebut, 0)->Texte = " 8h00";
  EXPECT_TRUE(Export().Exporter({{dupont, {dupont}}}));
}

// A course never stamped gets LAST-MODIFIED from the run's time, as
// python3-icalendar reads it.
TEST_F(ExportICALBase, LastModifiedOfACourseNeverStampedIsTheRunsTime) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal c = CoursPlace({dupont});
  ASSERT_TRUE(LireCours(c));
  TableCours()->DateMarque = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  TExportICAL ical = Export();
  ASSERT_TRUE(ical.Exporter({{dupont, {dupont}}}));
  const std::string ics = LireFichier(ical.Fichiers[0]);
  EXPECT_NE(ics.find("\r\nLAST-MODIFIED:20240902T060000Z\r\n"), std::string::npos) << ics;
  if (!ModulePython("icalendar")) GTEST_SKIP() << "python3-icalendar absent";
  const std::string script = dossier_ + "../modifie.py";
  std::ofstream(script) << R"(import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    if 'LOCATION' in e:
        print(e['LAST-MODIFIED'].dt.isoformat(), e['DTSTAMP'].dt.isoformat())
)";
  std::string sortie;
  ASSERT_EQ(Executer("/usr/bin/python3 '" + script + "' '" + ical.Fichiers[0] + "'", temporaire_.File("sortie.txt"),
                     sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie, "2024-09-02T06:00:00+00:00 2024-09-02T06:00:00+00:00\n"
                    "2024-09-02T06:00:00+00:00 2024-09-02T06:00:00+00:00\n");
}

// An export of three calendars over earlier ones, killed before each step
// of its writing: once the next write into the folder has run, the folder
// holds the three earlier calendars or the three new ones, never a mix,
// and nothing else.
TEST_F(ExportICALBase, KilledAtEveryStepLeavesEarlierOrNewCalendarsTogether) {
  std::vector<TElementICAL> elements;
  for (const char* nom : {"DUPONT", "MARTIN", "DURAND"}) {
    const Cardinal r = Ressource(GenreProfesseur, nom);
    elements.push_back({r, {r}});
  }
  CoursPlace({elements[0].Element, elements[1].Element, elements[2].Element});
  ASSERT_TRUE(Export().Exporter(elements));
  const auto anciens = testsupport::ContenuDossier(dossier_);
  ASSERT_EQ(anciens.size(), 3u);
  const auto exporter = [&] {
    TExportICAL ical = Export();
    ical.MaintenantUTC = [] { return EncodeDate(2024, 9, 3) + 0.25; };
    ical.Exporter(elements);
  };
  const int etapes = testsupport::EtapesDEcriture(exporter);
  const auto nouveaux = testsupport::ContenuDossier(dossier_);
  ASSERT_NE(nouveaux, anciens);
  ASSERT_GT(etapes, 10);
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    for (const auto& [nom, texte] : anciens) std::ofstream(dossier_ + nom, std::ios::binary) << texte;
    ASSERT_TRUE(testsupport::TueeAvantEtape(exporter, k));
    RemoveStaleTemporaries(dossier_);
    const auto apres = testsupport::ContenuDossier(dossier_);
    EXPECT_TRUE(apres == anciens || apres == nouveaux);
  }
}

}  // namespace exporticaltest
