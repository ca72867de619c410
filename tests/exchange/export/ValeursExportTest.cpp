/*
 * Checks the text that the export getters produce for numbers, durations, courses, resources and
 * sites. The getters receive no record: they read the shared settings from
 * ListeDonneesImportExport(), the global CurseurExport and whichever course or resource is
 * current. Each test therefore sets those up first, then calls the getter through Lire and
 * compares the string. Two tests need only settings and cursor; the others use a fixture that
 * builds courses and resources on top of the course test base.
 */
#include "exchange/export/ValeursExport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupParametresPreferences.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "support/HookGuard.h"

namespace valeurs_export_test {

// The export settings and cursor put back after each test.
class ReglagesExport {
 public:
  // Copies the values at construction, so an instance must exist before a test changes its first
  // setting. Only the settings listed here are restored; a test that alters another one has to add
  // it to both the constructor and the destructor.
  ReglagesExport() : curseur_(CurseurExport) {
    const TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    type_ = l.Type;
    format_ = l.FormatNomsProfs;
    options_ = {l.DureesEnDecimal, l.NomsComplets,   l.DiplomeSeulement,
                l.CoursDeployes,   l.CoursParSeance, l.ExportToutesFamilles};
  }
  ~ReglagesExport() {
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.Type = type_;
    l.FormatNomsProfs = format_;
    l.DureesEnDecimal = options_[0];
    l.NomsComplets = options_[1];
    l.DiplomeSeulement = options_[2];
    l.CoursDeployes = options_[3];
    l.CoursParSeance = options_[4];
    l.ExportToutesFamilles = options_[5];
    CurseurExport = curseur_;
  }

 private:
  std::uint8_t type_, format_;
  // Positions matter: the destructor writes the switches back by index, in the order in which the
  // constructor listed them.
  std::array<bool, 6> options_;
  // Held as a whole copy, which also undoes changes a getter makes to the cursor, such as
  // advancing CompteurLignes.
  TCurseurExport curseur_;
};

TListeDonneesImportExportZV& Liste() { return ListeDonneesImportExport(); }

// A getter's text.
std::string Lire(void (*lecteur)(TOWKFichierImportExport&, int, int, int, int, bool&, std::string&, bool&),
                 int colonne = 1) {
  TOWKFichierExport fichier;
  bool continuer = true, ecrire = true;
  // The "?" marks a getter that wrote nothing, so a test expecting an empty string passes only if
  // the getter really cleared the text. The value left in ecrire is not checked.
  std::string texte = "?";
  lecteur(fichier, colonne, 0, 0, 0, continuer, texte, ecrire);
  EXPECT_TRUE(continuer);
  return texte;
}

TEST(ValeursExport, NumberColumnByFormatAndSwitches) {
  ReglagesExport reglages;
  // Each row gives the settings, the cursor and the expected number. With type 2 nothing is padded
  // on the left; with types 0 and 1 the counter is right-aligned on six characters and the
  // sub-line takes three digits, so 12 and 3 give "    12.003". The session takes two digits in
  // either form, as in "12.03.2". A counter longer than six digits, 1234567, is kept whole.
  struct Cas {
    std::uint8_t type;
    TAiguillagesNumero aiguillages;
    Integer compteur, seance, sousLigne, partie, famille;
    std::string attendu;
  } cas[] = {
      {2, {.SousLigne = true}, 12, 0, 3, 0, 0, "12.3"},
      {1, {.SousLigne = true}, 12, 0, 3, 0, 0, "    12.003"},
      {0, {.SousLigne = true}, 12, 0, 3, 0, 0, "    12.003"},
      {2, {.Seance = true, .SousLigne = true}, 12, 3, 2, 0, 0, "12.03.2"},
      {1, {.Seance = true, .SousLigne = true}, 12, 3, 2, 0, 0, "    12.03.002"},
      {2, {}, 7, 0, 0, 0, 0, "7"},
      {2, {.SousLigne = true, .Partie = true}, 7, 0, 1, 2, 0, "7.1.2"},
      {2, {.SousLigne = true, .Partie = true, .Famille = true}, 7, 0, 1, 2, 1, "7.1.2.1"},
      {1, {}, 1234567, 0, 0, 0, 0, "1234567"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    Liste().Type = c.type;
    CurseurExport.CompteurLignes = c.compteur;
    CurseurExport.IndiceSeance = c.seance;
    CurseurExport.IndiceSousLigne = c.sousLigne;
    CurseurExport.IndicePartie = c.partie;
    CurseurExport.IndiceFamilleDiplome = c.famille;
    EXPECT_EQ(NumeroLigneExport(c.aiguillages), c.attendu);
  }
  // The subjects' number column carries the family only when every family
  // is exported.
  Liste().Type = 2;
  Liste().ExportToutesFamilles = true;
  CurseurExport.CompteurLignes = 12;
  CurseurExport.IndiceSousLigne = 3;
  EXPECT_EQ(Lire(ExporterNumeroMatiere), "12.3");
  Liste().ExportToutesFamilles = false;
  EXPECT_EQ(Lire(ExporterNumeroMatiere), "12");
}

// The width is a minimum: "1:30" gains three spaces to reach 7, while an eight-character text
// comes back uncut. With type 2 the width is ignored.
TEST(ValeursExport, RightAlignmentOnlyInFixedWidth) {
  ReglagesExport reglages;
  Liste().Type = 1;
  EXPECT_EQ(AlignerExport("1:30", 7), "   1:30");
  EXPECT_EQ(AlignerExport("12345678", 7), "12345678");
  Liste().Type = 2;
  EXPECT_EQ(AlignerExport("1:30", 7), "1:30");
}

// The base of the course tests, with places per hour settable and its
// resources made with a code.
class ValeursExportBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Both values are handed to hooks_ before PlacesParHeure can overwrite them.
    hooks_.Keep(BlocPreferencesBase.PlacesParJour);
    hooks_.Keep(BlocPreferencesBase.HeuresParJour);
  }
  // The day is fixed at 10 hours, so n = 4 gives 40 places a day and each place lasts 15 minutes.
  void PlacesParHeure(Integer n) {
    BlocPreferencesBase.HeuresParJour = 10;
    BlocPreferencesBase.PlacesParJour = 10 * n;
  }
  Cardinal RessourceCode(TGenreRessource genre, const std::string& code, const std::string& nom,
                         Integer partition = 0) {
    const Cardinal r = Ressource(genre, nom, 1, partition);
    // The new resource has to be the current record before its code is written, because Modifier
    // saves the current record.
    EXPECT_TRUE(XiLire(Ressources(), r));
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EXPECT_TRUE(UniteRessources.Modifier());
    return r;
  }
  Integer Partition(Cardinal classe, const std::string& nom) {
    // The buffer is emptied first so that fields of a previously read partition do not carry over
    // into the new one.
    UnitePartitions.ViderTampon();
    TablePartitions()->Numero = ++numeroPartition_;
    TablePartitions()->Classe = classe;
    EcrireChaineCourte(TablePartitions()->Nom, 30, nom);
    EXPECT_TRUE(UnitePartitions.Ajouter());
    return numeroPartition_;
  }
  // The course is read again after the link so that the getters see the added resource. A failed
  // ASSERT_TRUE here leaves only this helper, not the calling test.
  void Lier(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, semaines)) << ressource;
    ASSERT_TRUE(LireCours(cours));
  }
  // As a fixture member it is built before SetUp and destroyed after TearDown, so it covers the
  // whole test.
  ReglagesExport reglages_;
  Integer numeroPartition_ = 900;
};

TEST_F(ValeursExportBase, CourseDurationsInHoursOrHundredths) {
  // The duration is places divided by places per hour, and the cumulative one multiplies it by the
  // sessions: 2 places at 4 per hour make 0:30, and 10 sessions make 5:00. In fixed width the two
  // columns take 5 and 9 characters.
  struct Cas {
    Integer parHeure;
    Cardinal places, seances;
    std::uint8_t type;
    bool decimal;
    std::string duree, cumul;
  } cas[] = {
      {4, 6, 1, 2, false, "1:30", "1:30"},
      {4, 6, 1, 2, true, "1,50", "1,50"},
      {4, 6, 1, 1, false, " 1:30", "     1:30"},
      {12, 20, 1, 2, true, "1,66", "1,66"},  // 100 minutes, truncated
      {4, 2, 10, 2, false, "0:30", "5:00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.duree);
    PlacesParHeure(c.parHeure);
    Liste().Type = c.type;
    Liste().DureesEnDecimal = c.decimal;
    Cours(Semaines(1, c.seances), c.places);
    EXPECT_EQ(Lire(ExporterDureeCours), c.duree);
    EXPECT_EQ(Lire(ExporterDureeCumuleeCours), c.cumul);
  }
}

// With two teachers and three rooms, the third sub-line has a room but no teacher left, so the
// teacher columns are empty while the room columns show S3.
TEST_F(ValeursExportBase, SessionLineOfADeployedCourseShowsItsThirdRoom) {
  PlacesParHeure(2);
  const TypeDomaineHebdomadaire semaines = Semaines(1, 3);
  const Cardinal c = Cours(semaines);
  FixerEtat(c, EC_Place, 3);
  for (const char* nom : {"DUPONT", "MARTIN"}) Lier(c, RessourceCode(GenreProfesseur, nom, nom), semaines);
  for (const char* nom : {"S1", "S2", "S3"}) Lier(c, RessourceCode(GenreSalle, nom, nom), semaines);
  Liste().Type = 2;
  Liste().CoursParSeance = true;
  Liste().CoursDeployes = true;
  CurseurExport.CompteurLignes = 12;
  CurseurExport.IndiceSeance = 2;
  CurseurExport.IndiceSousLigne = 3;
  // The line covers week 2 alone, which is why it counts one session and its start and end dates
  // are equal.
  CurseurExport.SemainesLigne = Semaines(2, 2);
  EXPECT_EQ(Lire(ExporterNumeroCours), "12.02.3");
  EXPECT_EQ(Lire(ExporterNomEnseignantCours), "");
  EXPECT_EQ(Lire(ExporterCodeEnseignantCours), "");
  EXPECT_EQ(Lire(ExporterSalleCours), "S3");
  EXPECT_EQ(Lire(ExporterCodeSalleCours), "S3");
  EXPECT_EQ(Lire(ExporterNombreSeancesCours), "1");
  EXPECT_EQ(Lire(ExporterDateDebutCours), Lire(ExporterDateFinCours));
  // The first line of the course advances the counter.
  CurseurExport.IndiceSeance = 1;
  CurseurExport.IndiceSousLigne = 1;
  EXPECT_EQ(Lire(ExporterNumeroCours), "13.01.1");
  EXPECT_EQ(Lire(ExporterNomEnseignantCours), "DUPONT");
  // Not deployed: the lists of the line.
  Liste().CoursDeployes = false;
  CurseurExport.SemainesLigne = semaines;
  EXPECT_EQ(Lire(ExporterCodeEnseignantCours), "DUPONT, MARTIN");
  EXPECT_EQ(Lire(ExporterNombreSeancesCours), "3");
}

// An unplaced course still has dates, taken from its weeks, but no day or hours. In fixed width
// the missing hour is five spaces, which keeps the column's width; with type 2 it is empty.
TEST_F(ValeursExportBase, CourseWithoutPlaceHasNoDayNorHours) {
  PlacesParHeure(2);
  const Cardinal c = Cours(Semaines(2, 4));
  CurseurExport.SemainesLigne = Semaines(2, 4);
  Liste().Type = 1;
  EXPECT_EQ(Lire(ExporterJourCours), "");
  EXPECT_EQ(Lire(ExporterHeureDebutCours), "     ");
  Liste().Type = 2;
  EXPECT_EQ(Lire(ExporterHeureFinCours), "");
  EXPECT_NE(Lire(ExporterDateDebutCours), Lire(ExporterDateFinCours));
  FixerEtat(c, EC_Place, 0);
  EXPECT_EQ(Lire(ExporterJourCours), NomDuJour(ParametresBase()->JourDePlace(0), true, false, false));
}

TEST_F(ValeursExportBase, MemoOnOneLineAndHeadcounts) {
  const TypeDomaineHebdomadaire semaines = Semaines(1, 2);
  Cours(semaines);
  ASSERT_TRUE(ModifierMemoCours("a\r\nb", semaines));
  // The two-character line break becomes one \xA7 character. The literal is split because "b" is a
  // hexadecimal digit and would otherwise be read as part of the escape.
  EXPECT_EQ(Lire(ExporterMemoCours), "a\xA7" "b");
  EXPECT_EQ(Lire(ExporterEffectifSaisiCours), "-");
}

TEST_F(ValeursExportBase, CapValleyCodesOfAClassAndItsTDPart) {
  const TypeDomaineHebdomadaire semaines = Semaines(1, 2);
  const Cardinal classe = RessourceCode(GenreClasse, "CL", "Classe");
  const Integer partition = Partition(classe, "");
  const Cardinal td = RessourceCode(GenrePartieTD, "TD1", "Groupe 1", partition);
  ASSERT_TRUE(XiLire(Ressources(), classe));
  const Cardinal c = Cours(semaines);
  Lier(c, classe, semaines);
  Lier(c, td, semaines);
  CurseurExport.SemainesLigne = semaines;
  // The diploma column gives the class code for the class and again for its TD part, hence the
  // repeat. The option column lists only the part's own code, and the ordinary column shows each
  // resource under its own code.
  EXPECT_EQ(Lire(ExporterCodeDiplomeCapValleyCours), "CL, CL");
  EXPECT_EQ(Lire(ExporterCodeOptionCapValleyCours), "TD1");
  EXPECT_EQ(Lire(ExporterCodeDiplomeCours), "CL, TD1");
}

// A part is prefixed with its class in angle brackets, then with its partition if that has a name.
// A class itself gets no prefix.
TEST_F(ValeursExportBase, PartCodesAndNamesCarryTheirClassAndPartition) {
  const Cardinal classe = RessourceCode(GenreClasse, "CL", "Classe");
  const Cardinal sansNom = RessourceCode(GenrePartieTD, "TD1", "Groupe 1", Partition(classe, ""));
  const Cardinal nommee = RessourceCode(GenrePartieTD, "TD2", "Groupe 2", Partition(classe, "Langues"));
  ASSERT_TRUE(XiLire(Ressources(), sansNom));
  EXPECT_EQ(Lire(ExporterCodeRessource), "<CL>TD1");
  EXPECT_EQ(Lire(ExporterNomDiplome), "<Classe>Groupe 1");
  ASSERT_TRUE(XiLire(Ressources(), nommee));
  EXPECT_EQ(Lire(ExporterCodeRessource), "<CL><Langues>TD2");
  EXPECT_EQ(TexteCodeEtNomDiplome(), "<CL Classe><Langues>TD2 Groupe 2");
  EXPECT_EQ(XiNumeroCourant(Ressources()), nommee) << "the current resource is put back";
  ASSERT_TRUE(XiLire(Ressources(), classe));
  EXPECT_EQ(Lire(ExporterCodeRessource), "CL");
  EXPECT_EQ(TexteDiplomeExport(true, true, false), "CL Classe");
}

// The rooms of a course on one site give its name; on two, "<<" the rooms'
// sites ">>".
TEST_F(ValeursExportBase, CourseSiteFromItsRooms) {
  ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(CreerSite("Sud", 0x00FF00));
  const Cardinal sud = XiNumeroCourant(TableSites());
  const auto salle = [&](const std::string& nom, Cardinal site) {
    const Cardinal r = Ressource(GenreSalle, nom);
    EXPECT_TRUE(XiLire(Ressources(), r));
    Ressources()->DefinirSite(Integer(site));
    EXPECT_TRUE(UniteRessources.Modifier());
    return r;
  };
  const TypeDomaineHebdomadaire semaines = Semaines(1, 52);
  const Cardinal s1 = salle("S1", nord), s2 = salle("S2", sud);
  const Cardinal c = Cours(semaines);
  Lier(c, s1, semaines);
  EXPECT_EQ(Lire(ExporterSiteCours), "Nord");
  Lier(c, s2, semaines);
  // The order of the two sites is left open: only the surrounding marks and the presence of both
  // names are checked.
  const std::string deux = Lire(ExporterSiteCours);
  EXPECT_EQ(deux.substr(0, 2), "<<") << deux;
  EXPECT_EQ(deux.substr(deux.size() - 2), ">>") << deux;
  EXPECT_NE(deux.find("Nord"), std::string::npos) << deux;
  EXPECT_NE(deux.find("Sud"), std::string::npos) << deux;
}

// A long label is written only from the resource's own label record.
TEST_F(ValeursExportBase, LongLabelOnlyOfTheResourceItself) {
  const Cardinal avec = RessourceCode(GenreClasse, "TS", "Terminale");
  const Cardinal sans = RessourceCode(GenreClasse, "PS", "Premiere");
  ASSERT_TRUE(AffecterLibelleClasse(avec, "Terminale scientifique"));
  // The labelled class is read first, so a label record has already been used when the class
  // without one is exported. Its text must be empty, not the previous label.
  ASSERT_TRUE(XiLire(Ressources(), avec));
  EXPECT_EQ(Lire(ExporterLibelleLongDiplome), "Terminale scientifique");
  ASSERT_TRUE(XiLire(Ressources(), sans));
  EXPECT_EQ(Lire(ExporterLibelleLongDiplome), "");
  EXPECT_EQ(XiNumeroCourant(Ressources()), sans);
}

// A room of one occurrence shows its occupation rate "%3d %", a shared
// room its count "%2d" (the values the resource computes).
TEST_F(ValeursExportBase, RoomOccupationAsPercentOrCount) {
  const Cardinal simple = Ressource(GenreSalle, "Simple", 1);
  const Cardinal partagee = Ressource(GenreSalle, "Partagee", 3);
  Liste().Type = 2;
  char attendu[16];
  ASSERT_TRUE(XiLire(Ressources(), simple));
  // The getter runs before the expected text is built, so the comparison uses the Occupation value
  // held by the record after the call.
  const std::string taux = Lire(ExporterOccupation);
  std::snprintf(attendu, sizeof attendu, "%3d %%", int(Ressources()->Occupation));
  EXPECT_EQ(taux, attendu);
  ASSERT_TRUE(XiLire(Ressources(), partagee));
  const std::string nombre = Lire(ExporterOccupation);
  std::snprintf(attendu, sizeof attendu, "%2d", int(Ressources()->Occupation));
  EXPECT_EQ(nombre, attendu);
  EXPECT_EQ(nombre.find('%'), std::string::npos);
}

// A teacher gives an empty family whether or not all families are exported, even on the first
// sub-line.
TEST_F(ValeursExportBase, FamilyColumnEmptyForAKindWithoutFamilies) {
  Ressource(GenreProfesseur, "DUPONT");
  for (bool toutes : {false, true}) {
    Liste().ExportToutesFamilles = toutes;
    CurseurExport.IndiceSousLigne = 1;
    EXPECT_EQ(Lire(ExporterFamilleProfesseur), "");
  }
}

}  // namespace valeurs_export_test
