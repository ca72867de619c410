/*
 * Checks how import cells become values, at two levels. The Lire functions return a code and may
 * write a bounded value: 0 accepted, 1 below the minimum, 2 above the maximum, 3 malformed, 4 off
 * the time step, 5 blanks removed. The VerifierImport functions run in two passes: with
 * IgnorerErreurNombreColonnes true they log the text and a message, with it false they set
 * continuer and fill ValeursLigneImport. The log, line number and line values are globals, so
 * tests reset them between passes and free the log afterwards. The last tests use a fixture that
 * builds a small base.
 */
#include "exchange/import/ControlesImport.h"

#include <gtest/gtest.h>

#include <clocale>

#include "data/courses/SupTypologieCours.h"
#include "data/courses/ServicesCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "data/resources/SupParametresPreferences.h"
#include "support/HookGuard.h"

namespace {

// The mode sets the unit of the result: "1h30" is 90 in minutes, 150 in hundredths of an hour, and
// 3 in places at two places an hour. A faulty text still gives a value: "1h75" keeps 1 h and the
// 7, so 67, and "1,255" keeps two decimals, so 75.
TEST(ControlesImport, Durations) {
  struct Cas {
    std::string texte;
    int mode;
    std::int64_t minimum, maximum;
    int resultat;
    std::int64_t valeur;  // from 999 on entry
  } cas[] = {
      {"8", DureeEnMinutes, 0, 100000, 0, 480},
      {"1h30", DureeEnMinutes, 0, 100000, 0, 90},
      {"1:30", DureeEnMinutes, 0, 100000, 0, 90},
      {"1 30", DureeEnMinutes, 0, 100000, 0, 90},
      {"1,5", DureeEnMinutes, 0, 100000, 0, 90},
      {"1.5", DureeEnMinutes, 0, 100000, 0, 90},
      {"1,25", DureeEnMinutes, 0, 100000, 0, 75},
      {"0,05", DureeEnMinutes, 0, 100000, 0, 3},
      {"1h75", DureeEnMinutes, 0, 100000, 3, 67},
      {"1,255", DureeEnMinutes, 0, 100000, 3, 75},
      {"1h3h", DureeEnMinutes, 0, 100000, 3, 63},
      {"-2", DureeEnMinutes, 0, 100000, 1, 0},
      {"h", DureeEnMinutes, 0, 100000, 0, 0},
      {"  ", DureeEnMinutes, 0, 100000, 0, 999},
      {"-", DureeEnMinutes, 0, 100000, 0, 999},
      {"30x1h", DureeEnMinutes, 0, 600, 2, 600},
      {"1h30", DureeEnCentiemes, 0, 100000, 0, 150},
      {"10", DureeEnPlaces, 1, 20, 0, 20},
      {"11", DureeEnPlaces, 1, 20, 2, 20},
      {"1h10", DureeEnPlaces, 1, 20, 4, 2},
      {"0", DureeEnPlaces, 1, 20, 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte + " mode " + std::to_string(c.mode));
    // 999 lies outside the values expected from a real read, so a row that expects 999 proves the
    // reader left the variable alone, as for blanks or a lone "-".
    std::int64_t valeur = 999;
    // The last argument is the number of places an hour. In places, "11" gives 22 and is capped at
    // 20 with code 2, while "1h10" is 2.33 places, cut to 2 with code 4.
    EXPECT_EQ(LireDureeImport(c.texte, c.mode, c.minimum, valeur, c.maximum, 2), c.resultat);
    EXPECT_EQ(valeur, c.valeur);
  }
}

// Surrounding spaces are removed and reported as 5, but a leading tab is removed with code 0. A
// text of 20 letters is cut to the maximum of 16, and a text under the minimum length leaves the
// variable as it was.
TEST(ControlesImport, TextsAndAddresses) {
  struct Cas {
    std::string texte;
    int minimum, maximum;
    int resultat;
    std::string valeur;  // from "avant"
  } cas[] = {
      {"  Maths ", 0, 16, 5, "Maths"},
      {"ABCDEFGHIJKLMNOPQRST", 0, 16, 2, "ABCDEFGHIJKLMNOP"},
      {"\tMaths", 0, 16, 0, "Maths"},
      {"", 1, 16, 1, "avant"},
  };
  for (const Cas& c : cas) {
    std::string valeur = "avant";
    EXPECT_EQ(LireTexteImport(c.texte, true, c.minimum, valeur, c.maximum), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur);
  }
  std::string adresse = "avant";
  // Without an at sign the address is refused and the old value stays.
  EXPECT_EQ(LireEMailImport("nom.domaine", 0, adresse, 60), 3);
  EXPECT_EQ(adresse, "avant");
  // The blank is what gets reported here: code 5 comes back instead of 3, and the trimmed text is
  // stored although it has no at sign.
  EXPECT_EQ(LireEMailImport(" sansarobase", 0, adresse, 60), 5);
  EXPECT_EQ(adresse, "sansarobase");
  EXPECT_EQ(LireEMailImport("a@b.fr", 0, adresse, 60), 0);
  EXPECT_EQ(adresse, "a@b.fr");
}

// The French settings whatever the process locale.
TEST(ControlesImport, NumbersAndDatesInTheFrenchSettings) {
  // Copied into a string at once, because the buffer setlocale returns may be overwritten by the
  // next call.
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  double v = 0;
  // The decimal comma must be read under the "C" locale, whose own decimal sign is the point.
  EXPECT_EQ(LireReelBorne("1,5", v, 0, 10), 0);
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_EQ(LireReelBorne("-1", v, 0, 10), 1);
  EXPECT_EQ(LireReelBorne("12", v, 0, 10), 2);
  // A number past a bound is replaced by that bound, while a malformed one, below, leaves the
  // variable unchanged.
  EXPECT_DOUBLE_EQ(v, 10);
  v = 7;
  EXPECT_EQ(LireReelBorne("abc", v, 0, 10), 3);
  EXPECT_DOUBLE_EQ(v, 7);
  std::int64_t n = 4;
  // A decimal is malformed for an integer, not rounded: n stays at 4.
  EXPECT_EQ(LireEntierBorne("3,5", 0, 10, n), 3);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(LireEntierBorne("30", 0, 10, n), 2);
  EXPECT_EQ(n, 10);
  TDateTime d = 0;
  EXPECT_EQ(LireDateImport("02/09/2024", d, 0, 1e6, -1), 0);
  EXPECT_EQ(d, EncodeDate(2024, 9, 2));
  // Only the day/month/year order is accepted of the two tried here. Unlike the number readers, a
  // malformed date overwrites the variable, with the last argument as its default.
  EXPECT_EQ(LireDateImport("2024-09-02", d, 0, 1e6, -1), 3);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(LireDateImport("02/09/2999", d, 0, EncodeDate(2026, 1, 1), -1), 2);
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // checks above are EXPECT ones, which carry on after a failure and so still reach this line.
  std::setlocale(LC_ALL, avant.c_str());
}

// The split drops the first character without looking at it, then cuts at ">". It fails when there
// is no ">" or when the calendar name is empty.
TEST(ControlesImport, CalendarPeriods) {
  std::string calendrier, periode;
  ASSERT_TRUE(SeparerCalendrierPeriode("<Semestre 1>periode a", calendrier, periode));
  EXPECT_EQ(calendrier, "Semestre 1");
  EXPECT_EQ(periode, "periode a");
  ASSERT_TRUE(SeparerCalendrierPeriode("Semestre 1>periode a", calendrier, periode));
  // With no "<" to drop, the first letter of the name is lost, so such a text later fails as an
  // unknown calendar.
  EXPECT_EQ(calendrier, "emestre 1");
  EXPECT_FALSE(SeparerCalendrierPeriode("<Semestre 1", calendrier, periode));
  EXPECT_FALSE(SeparerCalendrierPeriode("<>a", calendrier, periode));
  // Stands in for the base's calendars, so the reader can be tested here without any table.
  auto existe = [](const std::string& c, const std::string& p) {
    return MemesNomsCalendrier(c, "Semestre 1") && MemesNomsCalendrier(p, "PERIODE A");
  };
  std::string valeur;
  EXPECT_EQ(LirePeriodeCalendrierImport("<Semestre 1>periode a", true, valeur, existe), 0);
  // The blank is removed before the split; otherwise it would be the character dropped and "<"
  // would stay in the name.
  EXPECT_EQ(LirePeriodeCalendrierImport(" <Semestre 1>periode a", true, valeur, existe), 5);
  EXPECT_EQ(valeur, "<Semestre 1>periode a");
  // Only the letters a to z are compared without case, so "période" does not match "PERIODE A".
  EXPECT_EQ(LirePeriodeCalendrierImport("<Semestre 1>période a", true, valeur, existe), 3);
}

// A weighting column read in the check pass, then in the import pass.
TEST(ControlesImport, WeightingsInBothPasses) {
  // Weightings are stored as whole numbers with 36000 standing for 1. "1,5" gives 54000; "0,3333"
  // gives 11998.8, rounded to 11999 and reported; "12" is capped at 360000, which is 10.
  struct Cas {
    std::string texte;
    std::int64_t valeur;
    std::string motif;  // empty: no report
  } cas[] = {
      {"1,5", 54000, ""},
      {"0,3333", 11999, "SupImportErreurPonderationArrondie"},
      {"12", 360000, "SupImportErreurSeuilMaxDepasse"},
      {"-1", 0, "SupImportErreurValeurNegative"},
      {"x", 0, "SupImportErreurChampMalFormeDefaut"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string texte = c.texte;
    // A new log for each case: the same cell is used every time, and a message left by the case
    // before would spoil a row that expects none.
    CreerTableErreursImport();
    NumeroLigneImport = 4;
    // True selects the check pass, the one that fills the log.
    f.IgnorerErreurNombreColonnes = true;
    VerifierImportPonderationCours(f, 3, 0, 0, 0, continuer, texte, ecrire);
    const TEntreeErreurImport e = EntreeErreur(4, 3);
    EXPECT_EQ(e.EnErreur, !c.motif.empty());
    EXPECT_EQ(e.Message, c.motif.empty() ? "" : "SupImportErreurChampCorrige\r\n" + c.motif);
    // Logging a cell in column 3 brings the preview's column count to 3.
    EXPECT_EQ(NbColonnesApercu, 3);

    // Clears the line values, so what is compared below comes from the import pass and not from
    // the check pass or the case before.
    ValeursLigneImport = {};
    f.IgnorerErreurNombreColonnes = false;
    VerifierImportPonderationCours(f, 3, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer);
    EXPECT_EQ(ValeursLigneImport.Ponderation, c.valeur);
    // The text gives only the first weighting; the second must come out as 36000, that is 1.
    EXPECT_EQ(ValeursLigneImport.PonderationT2, 36000);
  }
  LibererTableErreursImport();
}

// The protocol of a text check, and a password that the log never holds in clear.
TEST(ControlesImport, TextChecksInBothPasses) {
  // A row names both the check and, through a pointer to member, the line value that check fills,
  // so one loop serves them all.
  struct Cas {
    TFonctionColonne check;
    std::string TypeValeursLigneImport::*valeur;
    std::string texte, journal, message, importe;
  } cas[] = {
      {VerifierImportCodeMatiere, &TypeValeursLigneImport::CodeMatiere, "  Maths ", "  Maths ",
       "SupImportErreurChampCorrige\r\nSupImportErreurBlancsEnBoutDeChaine", "Maths"},
      {VerifierImportCodeMatiere, &TypeValeursLigneImport::CodeMatiere, "ABCDEFGHIJKLMNOPQRST",
       "ABCDEFGHIJKLMNOPQRST", "SupImportErreurChampCorrige\r\nSupImportErreurChampTropLong", "ABCDEFGHIJKLMNOP"},
      // Nobody administers the base here: the password is checked, not read.
      {VerifierImportMotDePasseProfesseur, &TypeValeursLigneImport::MotDePasse, "secret", "********", "", ""},
      {VerifierImportMotDePasseProfesseur, &TypeValeursLigneImport::MotDePasse, " s3 ", "********",
       "SupImportErreurChampCorrige\r\nSupImportErreurBlancsEnBoutDeChaine", ""},
      {VerifierImportCiviliteProfesseur, &TypeValeursLigneImport::Civilite, "Madame", "Madame",
       "SupImportErreurChampCorrige\r\nSupImportErreurChampTropLong", "Madam"},
      // A required text left empty keeps the line-start value, without a message.
      {VerifierImportNomPartie1, &TypeValeursLigneImport::NomPartie1, " ", " ", "", ""},
      {VerifierImportMemoCours, &TypeValeursLigneImport::MemoCours, "a§b", "a§b", "", "a\r\nb"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string texte = c.texte;
    CreerTableErreursImport();
    NumeroLigneImport = 1;
    // The file object is used as constructed, which is the check pass; the flag is turned to false
    // only for the second call.
    c.check(f, 2, 0, 0, 0, continuer, texte, ecrire);
    const TEntreeErreurImport e = EntreeErreur(1, 2);
    // The log keeps the cell as typed, blanks included, and not the corrected value. Passwords are
    // the exception: eight stars are logged whatever the length.
    EXPECT_EQ(e.TexteCellule, c.journal);
    EXPECT_EQ(e.Message, c.message);
    EXPECT_EQ(texte, c.texte) << "the cell is never changed";

    ValeursLigneImport = {};
    f.IgnorerErreurNombreColonnes = false;
    c.check(f, 2, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer);
    // The import pass corrects the text again by itself: "Madame" is cut to five letters, and each
    // "§" of a memo becomes a line break.
    EXPECT_EQ(ValeursLigneImport.*c.valeur, c.importe);
    ValeursLigneImport = {};
    // Matches NumeroLigneImport, so the current line now counts as ignored.
    LigneImportIgnoree = 1;
    c.check(f, 2, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_EQ(ValeursLigneImport.*c.valeur, "") << "an ignored line reads nothing";
    LigneImportIgnoree = 0;
  }
  LibererTableErreursImport();
}

// 2 places an hour, 100 a week: at most 3000 minutes a week, 156000 a year.
// The check reads minutes as the import does, so "1h10" is no fault of step.
TEST(ControlesImport, TeacherContributionInTheUnitItChecks) {
  testsupport::HookGuard reglages(NombreJoursOuvresGlobal, Integer{5});
  reglages.Replace(BlocPreferencesBase.PlacesParJour, Integer{20});
  reglages.Replace(BlocPreferencesBase.HeuresParJour, Integer{10});
  struct Cas {
    bool annuel;
    std::string texte;
    std::int64_t centiemes;
    std::string motif;
  } cas[] = {
      {false, "1h10", 116, ""},
      {false, "1h30", 150, ""},
      {false, "60", 5000, "SupImportErreurSeuilHebdoDepasse"},
      {true, "60", 6000, ""},
      {true, "3000", 260000, "SupImportErreurSeuilAnnuelDepasse"},
      {false, "-2", 0, "SupImportErreurValeurNegative"},
      {false, "1h3h", 105, "SupImportErreurChampMalFormeDefaut"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // Chooses between the weekly and the yearly limit for this case: "60" is too much for a week
    // but fits in a year. "3000" is 180000 minutes, brought down to 156000, hence 260000
    // hundredths.
    testsupport::HookGuard annuel(ParametresEtablissement.ApportProfesseurAnnuel, c.annuel);
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string texte = c.texte;
    CreerTableErreursImport();
    NumeroLigneImport = 1;
    VerifierImportApportProfesseur(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_EQ(EntreeErreur(1, 1).Message,
              c.motif.empty() ? "" : "SupImportErreurChampCorrige\r\n" + c.motif);
    ValeursLigneImport = {};
    f.IgnorerErreurNombreColonnes = false;
    VerifierImportApportProfesseur(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer);
    EXPECT_EQ(ValeursLigneImport.Apport, c.centiemes);
  }
  LibererTableErreursImport();
}

// 20 places a day, 2 an hour, 5 days.
TEST(ControlesImport, NumberAndDurationChecks) {
  testsupport::HookGuard reglages(NombreJoursOuvresGlobal, Integer{5});
  reglages.Replace(BlocPreferencesBase.PlacesParJour, Integer{20});
  reglages.Replace(BlocPreferencesBase.HeuresParJour, Integer{10});
  // In this table the first prefix goes with a value replaced by a usable one, the second with a
  // text that could not be read and leaves 0.
  const std::string corrige = "SupImportErreurChampCorrige\r\n", ignore = "SupImportErreurChampIgnore\r\n";
  struct Cas {
    TFonctionColonne check;
    std::int64_t TypeValeursLigneImport::*valeur;
    std::string texte;
    std::int64_t importe;
    std::string message;
  } cas[] = {
      {VerifierImportMaxJournalierMatiere, &TypeValeursLigneImport::MaxJournalierMatiere, "10", 20, ""},
      {VerifierImportMaxJournalierMatiere, &TypeValeursLigneImport::MaxJournalierMatiere, "11", 20,
       corrige + "SupImportErreurSeuilJourDepasse"},
      {VerifierImportMaxJournalierMatiere, &TypeValeursLigneImport::MaxJournalierMatiere, "1h10", 2,
       corrige + "SupImportErreurValeurNonMultiplePasHoraire"},
      {VerifierImportMaxHebdomadaireRessource, &TypeValeursLigneImport::MaxHebdomadaireRessource, "60", 100,
       corrige + "SupImportErreurSeuilHebdoDepasse"},
      {VerifierImportDureeCours, &TypeValeursLigneImport::DureeCours, "0", 1,
       corrige + "SupImportErreurValeurNegativeOuNulle"},
      {VerifierImportDureeCours, &TypeValeursLigneImport::DureeCours, "1h30", 3, ""},
      {VerifierImportEffectif, &TypeValeursLigneImport::Effectif, "1000", 999, corrige + "SupImportErreurSeuilMaxDepasse"},
      {VerifierImportEffectif, &TypeValeursLigneImport::Effectif, "douze", 0, ignore + "SupImportErreurChampMalForme"},
      {VerifierImportNombreOccurrencesSalle, &TypeValeursLigneImport::NombreOccurrences, "0", 1,
       corrige + "SupImportErreurValeurNegativeOuNulle"},
      {VerifierImportDureeModule, &TypeValeursLigneImport::DureeModule, "1h30", 150, ""},
      {VerifierImportDureeModule, &TypeValeursLigneImport::DureeModule, "-1", 0,
       corrige + "SupImportErreurValeurNegative"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string texte = c.texte;
    CreerTableErreursImport();
    NumeroLigneImport = 1;
    c.check(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_EQ(EntreeErreur(1, 1).Message, c.message);
    ValeursLigneImport = {};
    f.IgnorerErreurNombreColonnes = false;
    c.check(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer);
    // Reads the field through the row's pointer to member, on line values cleared just before the
    // import pass.
    EXPECT_EQ(ValeursLigneImport.*c.valeur, c.importe);
  }
  // The cumulated duration is logged as not imported.
  std::string texte = "1h10";
  bool continuer = false, ecrire = true;
  TOWKFichierImport f;
  CreerTableErreursImport();
  // 70 minutes is not a whole number of 30-minute places, so the step fault is reported even for a
  // column that is not imported.
  VerifierImportDureeCumuleeCours(f, 2, 0, 0, 0, continuer, texte, ecrire);
  EXPECT_TRUE(EntreeErreur(1, 2).NonImporte);
  EXPECT_EQ(EntreeErreur(1, 2).Message, corrige + "SupImportErreurValeurNonMultiplePasHoraire");
  LibererTableErreursImport();
}

// The same faulty date is treated differently by the two birth date checks: the teacher's field is
// reported as ignored, the student's as corrected.
TEST(ControlesImport, AddressAndBirthDateChecks) {
  TOWKFichierImport f;
  bool continuer = true, ecrire = true;
  CreerTableErreursImport();
  NumeroLigneImport = 1;
  // The second date has the right form but names a day that does not exist, so it must be reported
  // as malformed. The first is a real date, only later than today.
  std::string adresse = "nom.domaine.fr", date = "01/01/2999", date2 = "31/02/2000";
  VerifierImportEMailProfesseur(f, 1, 0, 0, 0, continuer, adresse, ecrire);
  VerifierImportDateNaissanceEtudiant(f, 2, 0, 0, 0, continuer, date, ecrire);
  EXPECT_EQ(ValeursLigneImport.DateNaissanceEtudiant, Date()) << "a date after today becomes today";
  VerifierImportDateNaissanceProfesseur(f, 3, 0, 0, 0, continuer, date2, ecrire);
  VerifierImportDateNaissanceEtudiant(f, 4, 0, 0, 0, continuer, date2, ecrire);
  EXPECT_EQ(EntreeErreur(1, 1).Message, "SupImportErreurChampIgnore\r\nSupImportErreurEMailMalForme");
  // A date past the maximum shares the message used for a text that is too long.
  EXPECT_EQ(EntreeErreur(1, 2).Message, "SupImportErreurChampCorrige\r\nSupImportErreurChampTropLong");
  EXPECT_EQ(EntreeErreur(1, 3).Message, "SupImportErreurChampIgnore\r\nSupImportErreurChampMalForme");
  EXPECT_EQ(EntreeErreur(1, 4).Message, "SupImportErreurChampCorrige\r\nSupImportErreurChampMalForme");
  LibererTableErreursImport();
}

// A user who does not administer the base: another code is reported, and
// the import keeps the user's own code.
TEST(ControlesImport, OwnersOfAUserWhoDoesNotAdministerTheBase) {
  // The connected user's code has three letters. "XYZ" is reported as an unknown user, while
  // "ABCD" is reported for its length alone.
  testsupport::HookGuard connecte(CodeUtilisateurConnecte, std::string("ABC"));
  struct Cas {
    std::string texte, message;
  } cas[] = {
      {"ABC", ""},
      {"XYZ", "SupImportErreurChampCorrige\r\nSupConstCet_utilisateur_est_inconnu,_il_sera_rem8"},
      {"ABCD", "SupImportErreurChampCorrige\r\nSupImportErreurChampTropLong"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string texte = c.texte;
    CreerTableErreursImport();
    NumeroLigneImport = 1;
    VerifierImportProprietaireCours(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_EQ(EntreeErreur(1, 1).Message, c.message);
    // Runs the real line start instead of clearing the structure, so its defaults can be checked
    // before the import pass uses them.
    InitialiserValeursLigneImport();
    EXPECT_EQ(ValeursLigneImport.SexeEtudiant, "M");
    EXPECT_EQ(ValeursLigneImport.DureeCours, 0) << "no typologies";
    f.IgnorerErreurNombreColonnes = false;
    VerifierImportProprietaireCours(f, 1, 0, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer);
    // Holds for all three texts: whatever the cell says, the course goes to the connected user.
    EXPECT_EQ(ValeursLigneImport.ProprietaireCours, "ABC");
  }
  LibererTableErreursImport();
}

TEST(ControlesImport, IgnoredLineMarksEveryCellOfIt) {
  CreerTableErreursImport();
  TOWKFichierImport f;
  bool continuer = true, ecrire = true;
  for (int ligne : {1, 2})
    for (int col : {1, 2}) {
      std::string texte = "v";
      NumeroLigneImport = ligne;
      NoterColonneNonDefinie(f, col, 0, 0, 0, continuer, texte, ecrire);
    }
  // Called after the cells are logged, since it works on the entries present for that line.
  SignalerLigneIgnoree(2, "motif");
  for (const TEntreeErreurImport& e : EntreesErreurImport()) {
    EXPECT_TRUE(e.NonImporte);
    EXPECT_EQ(e.LigneIgnoree, e.Ligne == 2);
    EXPECT_EQ(e.Message, e.Ligne == 2 ? "SupImportErreurLigneIgnoree\r\nmotif" : "");
  }
  EXPECT_EQ(EntreesErreurImport().size(), 4u);
  LibererTableErreursImport();
  // With no log, the call must do nothing, and in particular must not create one.
  SignalerLigneIgnoree(2, "sans journal");
  EXPECT_EQ(TableErreursImport(), nullptr);
}

// A base holding the curriculum "Bac", the calendar "Semestre 1" whose first
// period is "PERIODE A", and the typology "Cours" of 4 places.
class ControlesImportBase : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ElementsFamilles);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    // Only the default calendar's key gets a shown name. Any other key comes back unchanged, which
    // is why the messages compared below are bare keys.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupConstDéfaut2" ? std::string("Par défaut") : cle;
    });
    CreerTableCursus();
    // Each record follows the same order: create the table, initialise the current record, fill
    // it, add it. The add must come last, as it takes the record as filled so far.
    InitialiserCursus();
    EcrireChaineCourte(Cursus()->Libelle, 30, "Bac");
    // A failed add stops the setup here, since later results would mean nothing with a record
    // absent.
    ASSERT_TRUE(XiAjouter(Cursus()));
    bac_ = XiNumeroCourant(Cursus());
    CreerTableCalendriers();
    InitialiserCalendrier();
    EcrireChaineCourte(Calendriers()->Nom, 30, "Semestre 1");
    EcrireChaineCourte(Calendriers()->Periodes[0].Nom, 12, "PERIODE A");
    ASSERT_TRUE(XiAjouter(Calendriers()));
    // Read straight after the add, while the new calendar is still the current record.
    semestre_ = XiNumeroCourant(Calendriers());
    CreerTableTypologie();
    InitialiserTypologie();
    EcrireChaineCourte(TableTypologies()->Nom, 13, "Cours");
    TableTypologies()->Duree = 4;
    ASSERT_TRUE(XiAjouter(TableTypologies()));
    CreerTableErreursImport();
    NumeroLigneImport = 1;
  }
  void TearDown() override {
    // Frees in the reverse order of creation.
    LibererTableErreursImport();
    LibererTableTypologie();
    LibererTableCalendriers();
    LibererTableCursus();
  }
  // The message the check pass logs for `texte`, and the value the import
  // pass reads from it.
  template <class Controle>
  std::pair<std::string, std::string> Verifier(Controle controle, const std::string& texte, std::string& valeur) {
    // Runs both passes on one cell. The caller passes as `valeur` the very field of
    // ValeursLigneImport that the check fills, because the result is read back through that
    // reference.
    TOWKFichierImport f;
    bool continuer = false, ecrire = true;
    std::string cellule = texte;
    CreerTableErreursImport();
    controle(f, 1, 0, 0, 0, continuer, cellule, ecrire);
    // Copied out before the second pass, so the result holds what the check pass logged.
    const std::string message = EntreeErreur(1, 1).Message;
    EXPECT_FALSE(continuer);
    // A marker: if the import pass writes nothing, "avant" comes back, which tells an empty value
    // read from the cell apart from no value at all.
    valeur = "avant";
    f.IgnorerErreurNombreColonnes = false;
    controle(f, 1, 0, 0, 0, continuer, cellule, ecrire);
    EXPECT_TRUE(continuer);
    EXPECT_EQ(cellule, texte) << "the cell text never changes";
    return {message, valeur};
  }
  // A member and not a local of SetUp, so the replacements last through the test body and
  // TearDown.
  testsupport::HookGuard hooks_;
  Cardinal bac_ = 0, semestre_ = 0;
};

// One row for the diploma checks: the cell text, the logged message and the value the import pass
// must read.
struct CasControle {
  std::string texte, message, valeur;
};

// The curriculum must exist (case ignored); only a name read without
// correction is looked up, and the tables keep their positions.
TEST_F(ControlesImportBase, DiplomaCurriculum) {
  // An unknown name is still read: "BTS" is reported as ignored, yet the import pass returns it. "
  // BTS" gets only the message about blanks, and 31 letters are cut to 30 without an unknown
  // curriculum message.
  const CasControle cas[] = {
      {"Bac", "", "Bac"},
      {"bac", "", "bac"},
      {"", "", ""},
      {"BTS", "SupImportErreurChampIgnore\r\nSupImportErreurCursusInconnu", "BTS"},
      {" BTS", "SupImportErreurChampCorrige\r\nSupImportErreurBlancsEnBoutDeChaine", "BTS"},
      {std::string(31, 'x'), "SupImportErreurChampCorrige\r\nSupImportErreurChampTropLong", std::string(30, 'x')},
  };
  for (const CasControle& c : cas) {
    SCOPED_TRACE(c.texte);
    // Moves the table to record 0, so the check at the end of the loop would notice a lookup that
    // left the table on the record it found.
    XiLire(Cursus(), 0);
    const auto [message, valeur] = Verifier(VerifierImportCursusDiplome, c.texte, ValeursLigneImport.CursusDiplome);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(valeur, c.valeur);
    EXPECT_EQ(XiNumeroCourant(Cursus()), 0u);
  }
}

// The default calendar is known by its shown name, although no calendar
// carries it; an empty name is reported.
TEST_F(ControlesImportBase, DiplomaCalendar) {
  // An unknown calendar is reported as corrected, not ignored, but the name read stays as typed.
  const std::string inconnu = "SupImportErreurChampCorrige\r\nSupImportErreurCalendrierInconnu";
  const CasControle cas[] = {
      {"Semestre 1", "", "Semestre 1"},
      {"SEMESTRE 1", "", "SEMESTRE 1"},
      {"Par défaut", "", "Par défaut"},
      {"Semestre 2", inconnu, "Semestre 2"},
      {"", inconnu, ""},
      {"Semestre 1 ", "SupImportErreurChampCorrige\r\nSupImportErreurBlancsEnBoutDeChaine", "Semestre 1"},
  };
  for (const CasControle& c : cas) {
    SCOPED_TRACE(c.texte);
    // Starts from the real calendar this time: the position must survive even when the search
    // fails.
    XiLire(Calendriers(), semestre_);
    const auto [message, valeur] =
        Verifier(VerifierImportCalendrierDiplome, c.texte, ValeursLigneImport.CalendrierDiplome);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(valeur, c.valeur);
    EXPECT_EQ(XiNumeroCourant(Calendriers()), semestre_);
  }
}

// Weeks as inside "[...]": a text giving no week is ignored; the value is
// the trimmed text whatever the result.
TEST_F(ControlesImportBase, CourseWeeks) {
  struct Cas {
    std::string texte;
    int resultat;
    std::string valeur;
  } cas[] = {
      {"1..3,5", 0, "1..3,5"}, {" 1..3 ", 5, "1..3"}, {"\t7", 0, "7"},
      {"abc", 3, "abc"},       {"", 3, ""},          {"60", 3, "60"},
  };
  for (const Cas& c : cas) {
    std::string valeur = "avant";
    EXPECT_EQ(LireDomaineImport(c.texte, true, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
  }
  const auto [message, valeur] = Verifier(VerifierImportDomaineCours, "abc", ValeursLigneImport.DomaineCours);
  EXPECT_EQ(message, "SupImportErreurChampIgnore\r\nSupImportErreurFormatDomaine");
  // The flow through both passes for a good text: no message, and the text itself as the value.
  EXPECT_EQ(Verifier(VerifierImportDomaineCours, "2..4", ValeursLigneImport.DomaineCours),
            std::make_pair(std::string(), std::string("2..4")));
}

// "<calendar>period" against the base's calendars: names trimmed, a to z in
// capitals; the first character is skipped whatever it is.
TEST_F(ControlesImportBase, CourseCalendarPeriod) {
  // Blanks around the names inside the text do not prevent a match; code 5 in the second row comes
  // from the blank at the end. A period that belongs to no calendar of that name, or an empty
  // period, gives 3.
  struct Cas {
    std::string texte;
    int resultat;
  } cas[] = {
      {"<Semestre 1>periode a", 0}, {"< semestre 1 > PERIODE A ", 5}, {"[Semestre 1>periode a", 0},
      {"Semestre 1>periode a", 3},  {"<Semestre 1>periode b", 3},     {"<Semestre 2>periode a", 3},
      {"<>periode a", 3},           {"<Semestre 1>", 3},              {"Semestre 1", 3},
  };
  for (const Cas& c : cas) {
    std::string valeur;
    // This form takes no search function and looks in the tables filled by SetUp.
    EXPECT_EQ(LirePeriodeCalendrierImport(c.texte, true, valeur), c.resultat) << c.texte;
  }
  // Record 0 is the starting position that the failed search for "Semestre 2" must leave in place.
  XiLire(Calendriers(), 0);
  const auto [message, valeur] =
      Verifier(VerifierImportPeriodeCalendrierCours, "<Semestre 2>x", ValeursLigneImport.PeriodeCalendrierCours);
  EXPECT_EQ(message, "SupImportErreurChampIgnore\r\nSupImportErreurFormatDomaineCalendrier");
  EXPECT_EQ(valeur, "<Semestre 2>x");
  EXPECT_EQ(XiNumeroCourant(Calendriers()), 0u);
}

// The course duration starts each line at the duration of "Cours".
TEST_F(ControlesImportBase, LineStartCourseDuration) {
  // A leftover from an earlier line: 9 must be replaced by the 4 places of "Cours", not kept.
  ValeursLigneImport.DureeCours = 9;
  InitialiserValeursLigneImport();
  EXPECT_EQ(ValeursLigneImport.DureeCours, 4);
}

}  // namespace
