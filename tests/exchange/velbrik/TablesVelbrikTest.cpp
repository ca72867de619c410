/*
 * Writes the tables of a test base to DBF files in a temporary folder, then reads most of them
 * back with a small Python script built on dbfread and compares the text it prints. A test fills
 * the base, calls the writers with the fixture's shared parametre_, which carries the destination
 * folder in and the success flag and capped values out, and only then looks at the files. The
 * checks needing Python come last, after a probe that skips the test when dbfread is absent, so
 * the writers' own results are checked on any machine. Expected identifiers come from
 * IdentVelbrik, the rank of a record in its index, rather than from raw record numbers.
 */
#include "exchange/velbrik/TablesVelbrik.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "viewmodel/common/LibellesHeures.h"
#include "data/resources/SupReferences.h"
#include "application/SupNetBase.h"
#include "database/RecordStore.h"
#include "support/TestSupport.h"
#include "platform/SysUtils.h"

namespace tablesvelbriktest {

// Binary mode keeps the bytes of a DBF as they are. A file that can't be opened gives an empty
// string instead of an error, so a missing output shows up as a failed comparison.
std::string LireFichier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The scripts and their output go into the same folder as the tables, which is why the tests that
// list the folder filter on the .DBF extension.
class TablesVelbrik : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // The day's shape and the hour labels are preferences shared beyond this fixture, so they are
    // handed to hooks_ before anything is assigned; after the assignments below, Keep would be
    // given the test's values instead of the earlier ones.
    hooks_.Keep(BlocPreferencesBase.PlacesParJour);
    hooks_.Keep(BlocPreferencesBase.HeuresParJour);
    hooks_.Keep(BlocPreferencesBase.LibellesDebut);
    hooks_.Keep(BlocPreferencesBase.LibellesFin);
    // 20 places over 10 hours is 2 places an hour, so one place lasts 30 minutes. The minute
    // values expected below rest on this unless a test sets its own shape: 3 places are 90
    // minutes, 4 are 120.
    BlocPreferencesBase.HeuresParJour = 10;
    BlocPreferencesBase.PlacesParJour = 20;
    parametre_.RepertoireDestination = dossier_.Path();
  }
  testsupport::TempDir dossier_;
  // One object serves all the writers a test calls, so Reussi and ValeursPlafonnees speak for the
  // whole run, not only for the last table.
  TypeParametreEcritureDBase parametre_;
};

TEST_F(TablesVelbrik, MinutesOfPlaces) {
  // A duration below zero counts as none, so unset maxima stored as -1 come out as 0 minutes.
  EXPECT_EQ(MinutesDePlaces(-1), 0);
  EXPECT_EQ(MinutesDePlaces(0), 0);
  EXPECT_EQ(MinutesDePlaces(3), 90);
  // The fourth place of the second working day, the day from 08h00.
  LibellesHeuresParDefaut();
  // The two assertions pin what the next figures depend on: a day starting at minute 480 (08h00)
  // and place 0 falling on day 1.
  ASSERT_EQ(CalculerDebutJournee(), 480);
  ASSERT_EQ(ParametresBase()->JourDePlace(0), 1);
  // Place 23 is place 3 of the day after the first: 1440 minutes for the full day passed, 480 to
  // the day's start and 3 x 30 for the places before it, 2010 in all.
  EXPECT_EQ(MinutesDePlace(20 + 3, 480), 2010);
  // A place outside the week, before its first or just past its last, gives 4294967295 (2^32 - 1).
  // It can't be 0 as for a duration, since 0 would read as a real moment, the very start of the
  // week.
  EXPECT_EQ(MinutesDePlace(-1, 480), 4294967295LL);
  EXPECT_EQ(MinutesDePlace(BlocPreferencesBase.PlacesSemaine(), 480), 4294967295LL);
  BlocPreferencesBase.PlacesParJour = 40;  // 4 an hour: 15 minutes
  EXPECT_EQ(MinutesDePlaces(3), 45);
  for (const auto& [genre, texte] : std::initializer_list<std::pair<Byte, std::string>>{
           {0, "Professeur"}, {1, "Groupe"}, {2, "Classe"}, {3, "PartieDivision"}, {4, "PartieDivision"},
           {5, "Salle"}, {6, "???"}, {0x85, "Salle"}})
    EXPECT_EQ(TexteGenreVelbrik(genre), texte) << int(genre);
}

// The constants of a base whose year starts on Monday 7 September 2020,
// eight hours a day of two places, and its hour labels.
TEST_F(TablesVelbrik, ConstantsAndHourLabels) {
  BlocPreferencesBase.HeuresParJour = 8;
  BlocPreferencesBase.PlacesParJour = 16;
  LibellesHeuresParDefaut();
  // The last date expected below follows from this one: 52 weeks are 364 days, so a year starting
  // on Monday 2020-09-07 ends on Sunday 2021-09-05. The import date is simply the one passed to
  // the constants' writer.
  ASSERT_TRUE(ParametresBase()->ModifierPremiereDate(EncodeDate(2020, 9, 7)));
  ASSERT_TRUE(EcrireTableConstantesVelbrik(parametre_, EncodeDate(2021, 1, 4)));
  ASSERT_TRUE(EcrireTableLibellesHeuresVelbrik(parametre_));
  ASSERT_TRUE(EcrireTableRelationsRessourcesVelbrik(parametre_));
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string script = parametre_.RepertoireDestination + "/constantes.py";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before Python is started on it. The record length the script asserts includes the
  // one-byte deletion mark that precedes the fields of every DBF record.
  std::ofstream(script) << R"(import sys, os, dbfread
d = sys.argv[1]
def lire(nom, longueur):
    t = dbfread.DBF(os.path.join(d, 'OWK_%s.DBF' % nom), encoding='cp850')
    assert t.header.recordlen == longueur, (nom, t.header.recordlen)
    return list(t)
c = lire('CONSTANTE', 329)
assert len(c) == 1
c = c[0]
print(c['PREMDATE'].isoformat(), c['DERDATE'].isoformat(), c['IMPDATE'].isoformat(), c['PLACEPARJ'], c['PLACEPARH'],
      c['VERPROD'], c['VERVERS'], c['VERSOUS'], c['VERREAL'], c['VERSSRE'])
h = lire('LIBELLEHEURE', 42)
print(len(h), h[0]['STRHEURDEB'], h[0]['STRHEURFIN'], [x['NOMSEQ'] for x in h])
r = lire('RELATIONRESSOURCE', 55)
print(len(r), sorted(set(x['GENRE1'] for x in r)), min(x['RESSOURCE1'] for x in r) if r else 1)
)";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  // A failed Python assertion ends the script with a non-zero status, and 2>&1 sends its traceback
  // to the output file, so the failure message shows which table and length were wrong.
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + parametre_.RepertoireDestination + "' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << LireFichier(sortie);
  const std::string lu = LireFichier(sortie);
  const TypeVersionBase v = VersionProduit();
  // Only the first printed line is compared here. The version parts are taken from VersionProduit,
  // so a change of product version doesn't break the test.
  EXPECT_EQ(lu.substr(0, lu.find('\n') + 1),
            "2020-09-07 2021-09-05 2021-01-04 16 2 " + UpperCase(v.Nom) + " " + std::to_string(v.Majeur) + " " +
                std::to_string(v.Mineur) + " " + std::to_string(v.Release) + " " + std::to_string(v.Build) + "\n");
  // There is one row per place, 16 for this day, but only 8 sequence names, one per hour. They
  // fill the first eight rows in a run and leave the last eight blank; they are not spread over
  // every second row.
  EXPECT_NE(lu.find("\n16 " + TexteLibelleHeure(LigneLibellesDebut, 0) + " " + TexteLibelleHeure(LigneLibellesFin, 0) +
                    " ['1', '2', '3', '4', '5', '6', '7', '8', '', '', '', '', '', '', '', '']\n"),
            std::string::npos)
      << lu;
  EXPECT_NE(lu.find("\n" + std::to_string(XiNombreFiches(RelationsRessources())) + " "), std::string::npos) << lu;
}

// The four reference tables read back by python3-dbfread: their field
// specs and record lengths, identifiers 1 to n in index order, a subject's
// hour volumes in minutes.
TEST_F(TablesVelbrik, ReferenceTablesReadByDbfread) {
  // Both maxima are counted in places: 4 a day becomes 120 minutes in MH, and -1 a week becomes 0
  // in MHHEBDO.
  ASSERT_TRUE(XiLire(TableMatieres(), 2));
  TableMatieres()->MaxHeuresJour = 4;
  TableMatieres()->MaxHeuresSemaine = -1;
  ASSERT_TRUE(XiModifier(TableMatieres()));
  // Record 3 is made current after record 2 was edited, so a writer that walks the table and
  // leaves its cursor elsewhere is noticed.
  const Cardinal courante = 3;
  ASSERT_TRUE(XiLire(TableMatieres(), courante));
  for (auto* ecrire : {EcrireTableMatieresVelbrik, EcrireTableCivilitesVelbrik, EcrireTableDisciplinesVelbrik,
                       EcrireTablePonderationsVelbrik})
    EXPECT_TRUE(ecrire(parametre_));
  EXPECT_TRUE(parametre_.Reussi);
  // The walked table's current record is kept.
  EXPECT_EQ(XiNumeroCourant(TableMatieres()), courante);
  // Identifiers start at 1, which leaves 0 free to mean that no such record exists. The lookup
  // must not move the current record either, even when it finds nothing.
  EXPECT_EQ(IdentVelbrik(TableMatieres(), 0), 0u);
  EXPECT_EQ(IdentVelbrik(TableMatieres(), 999), 0u);
  EXPECT_EQ(XiNumeroCourant(TableMatieres()), courante);

  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string script = parametre_.RepertoireDestination + "/verifier.py";
  std::ofstream(script) << R"(import sys, os, dbfread
d = sys.argv[1]
for nom, longueur in (('MATIERE', 148), ('CIVILITE', 12), ('DISCIPLINE', 45), ('PONDERATION', 11)):
    t = dbfread.DBF(os.path.join(d, 'OWK_%s.DBF' % nom), encoding='cp850')
    r = list(t)
    assert t.header.recordlen == longueur, (nom, t.header.recordlen)
    assert [x['IDENT'] for x in r] == list(range(1, len(r) + 1)), nom
    print(nom, len(r), ' '.join('%s%s%d' % (f.name, f.type, f.length) for f in t.fields))
    if nom == 'MATIERE':
        m2 = [x for x in r if x['CODE'] == 'M2'][0]
        print('M2', m2['LIBELLE'], m2['MH'], m2['MHHEBDO'])
    if nom == 'PONDERATION':
        print('valeurs', sorted(x['VALEUR'] for x in r))
)";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + parametre_.RepertoireDestination + "' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << LireFichier(sortie);
  const std::string lu = LireFichier(sortie);
  // The widths account for the record length asserted in the script: 6 + 16 + 30 + 65 + 10 + 10 +
  // 10 is 147, plus the deletion mark, 148.
  EXPECT_NE(lu.find("IDENTN6 CODEC16 LIBELLEC30 LIBLONGC65 MHN10 MHHEBDON10 COULEURN10\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("M2 Matiere 2 120 0\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("CIVILITE " + std::to_string(XiNombreFiches(Civilites())) + " IDENTN6 NOMC5\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("DISCIPLINE 0 IDENTN6 CODEC19 LIBELLEC19\n"), std::string::npos) << lu;
  // Weightings are written in thousandths and cut, not rounded: two thirds gives 666, not 667, and
  // five thirds gives 1666.
  EXPECT_NE(lu.find("valeurs [0, 250, 333, 500, 666, 750, 1000, 1250, 1333, 1500, 1666, 1750, 2000]\n"),
            std::string::npos)
      << lu;
}

// A weighting of 10 is 10000 thousandths, too wide for VALEUR: written as
// the widest value the field holds, 9999, and listed with its table, record
// and field; the table is written.
TEST_F(TablesVelbrik, WeightingTooWideIsCappedAndListed) {
  // A weighting is stored with 36000 for 1, so 360000 is 10. A PONDERATION record is 11 bytes:
  // less the deletion mark and the 6 of IDENT, 4 digits remain for VALEUR.
  ASSERT_TRUE(CreerPonderation(360000));
  ASSERT_TRUE(EcrireTablePonderationsVelbrik(parametre_));
  EXPECT_TRUE(parametre_.Reussi);
  ASSERT_EQ(parametre_.ValeursPlafonnees.size(), 1u);
  const TValeurPlafonneeVelbrik& v = parametre_.ValeursPlafonnees[0];
  EXPECT_EQ(v.Table, "PONDERATION");
  EXPECT_EQ(v.Champ, "VALEUR");
  EXPECT_EQ(v.Valeur, 10000);
  // The reported record number is a rank in the index by value. XiPosition answers for the current
  // record, so this relies on the new weighting still being current after the table was written.
  EXPECT_EQ(Integer(XiPosition(Ponderations(), IndexPonderations::Valeur)), v.Enregistrement);
  const std::string fichier = LireFichier(FichierTableVelbrik(parametre_, "PONDERATION"));
  EXPECT_NE(fichier.find("9999"), std::string::npos);
}

// A room of 1,200 seats: CAPACITE N(3) holds 999, every one of the
// nineteen tables is written, and the capped value is listed; dbfread reads
// the room's capacity as 999.
TEST_F(TablesVelbrik, RoomTooLargeForItsFieldLeavesEveryTableWritten) {
  Ressource(GenreSalle, "AMPHI", 1);
  // The headcount is set in the current record, the room just created, and reaches the table only
  // through Modifier.
  Ressources()->EffectifSaisi = 1200;
  ASSERT_TRUE(UniteRessources.Modifier());
  // The course list is empty on purpose: the course tables must still be written, with no rows,
  // for the count of nineteen to hold.
  ASSERT_TRUE(EcrireTablesVelbrik(parametre_, {}, PremiereDateBase()));
  EXPECT_TRUE(parametre_.Reussi) << parametre_.Erreur;
  Integer tables = 0;
  for (const auto& e : std::filesystem::directory_iterator(parametre_.RepertoireDestination))
    tables += e.path().extension() == ".DBF";
  EXPECT_EQ(tables, 19);
  ASSERT_EQ(parametre_.ValeursPlafonnees.size(), 1u);
  const TValeurPlafonneeVelbrik& v = parametre_.ValeursPlafonnees[0];
  EXPECT_EQ(v.Table, "SALLE");
  EXPECT_EQ(v.Champ, "CAPACITE");
  EXPECT_EQ(v.Valeur, 1200);
  EXPECT_EQ(v.Enregistrement, 2) << "the file's second record, after the rooms' nameless model";
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  const std::string commande = "/usr/bin/python3 -c \"import dbfread,sys,os;"
                               "t=dbfread.DBF(os.path.join(sys.argv[1],'OWK_SALLE.DBF'),encoding='cp850');"
                               "print([(r['NOM'], r['CAPACITE']) for r in t if r['NOM']])\" '" +
                               parametre_.RepertoireDestination + "' > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << LireFichier(sortie);
  EXPECT_EQ(LireFichier(sortie), "[('AMPHI', 999)]\n");
}

// The resource tables share one numbering (positions in the resources'
// index 1); parts name their partition by its number, partitions their
// class by its identifier.
TEST_F(TablesVelbrik, ResourcePartitionAndHolidayTables) {
  const Cardinal classe = Ressource(GenreClasse, "2NDE A");
  // Emptying the buffer first keeps values of a partition read earlier from ending up in the new
  // record.
  UnitePartitions.ViderTampon();
  // 704 is far from any rank this small base could give, so finding it in both PARTIE and
  // PARTITION proves that the partition's own number is written, not its position.
  TablePartitions()->Numero = 704;
  TablePartitions()->Classe = classe;
  EcrireChaineCourte(TablePartitions()->Nom, 30, "Langues");
  ASSERT_TRUE(UnitePartitions.Ajouter());
  Ressource(GenrePartieTD, "ANG", 1, 704);
  Ressource(GenreGroupe, "G1");
  Ressources()->EffectifSaisi = 28;  // the group's headcount, entered
  ASSERT_TRUE(UniteRessources.Modifier());
  Ressource(GenreSalle, "S1", 2);
  ASSERT_TRUE(AjouterUnJourFerie(EncodeDate(2023, 11, 1)));
  for (auto* ecrire : {EcrireTableGroupesVelbrik, EcrireTablePartiesVelbrik, EcrireTableSallesVelbrik,
                       EcrireTablePartitionsVelbrik, EcrireTableJoursFeriesVelbrik})
    EXPECT_TRUE(ecrire(parametre_));
  ASSERT_TRUE(parametre_.Reussi);

  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string script = parametre_.RepertoireDestination + "/ressources.py";
  // Nameless rows are dropped from the printed lists but kept in idents, so the model records must
  // have distinct identifiers too. x.get yields None for a column the table lacks as well as for a
  // blank one.
  std::ofstream(script) << R"(import sys, os, dbfread
d = sys.argv[1]
def lire(nom, longueur):
    t = dbfread.DBF(os.path.join(d, 'OWK_%s.DBF' % nom), encoding='cp850')
    assert t.header.recordlen == longueur, (nom, t.header.recordlen)
    return list(t)
idents = []
for nom, longueur in (('GROUPE', 41), ('PARTIE', 46), ('SALLE', 45)):
    r = lire(nom, longueur)
    idents += [x['IDENT'] for x in r]
    print(nom, [(x['NOM'], x.get('NBOCCUR'), x.get('PARTITION')) for x in r if x['NOM']])
assert len(idents) == len(set(idents)) and min(idents) > 0, idents
print('PARTITION', [(x['IDENT'], x['NOM'], x['CLASSE']) for x in lire('PARTITION', 43) if x['NOM']])
print('JOURFERIE', [(x['IDENT'], x['DEBUT'].isoformat(), x['FIN'].isoformat()) for x in lire('JOURFERIE', 23)])
print('EFFECTIF', [(x['NOM'], x['EFFECTIF']) for x in lire('GROUPE', 41) if x['NOM']])
)";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + parametre_.RepertoireDestination + "' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << LireFichier(sortie);
  const std::string attendu = "GROUPE [('G1', None, None)]\n"
                              "PARTIE [('ANG', None, 704)]\n"
                              "SALLE [('S1', 2, None)]\n"
                              "PARTITION [(704, 'Langues', " +
                              std::to_string(IdentVelbrik(Ressources(), classe)) +
                              ")]\n"
                              "JOURFERIE [(1, '2023-11-01', '2023-11-01')]\n"
                              "EFFECTIF [('G1', 28)]\n";
  EXPECT_EQ(LireFichier(sortie), attendu);
  // Without this check, a lookup that returned 0 for the class could match a 0 written in the
  // table and the comparison above would still pass.
  EXPECT_GT(IdentVelbrik(Ressources(), classe), 0u);
}

// Places by name with their country's name, countries by name.
TEST_F(TablesVelbrik, PlacesAndCountries) {
  ASSERT_TRUE(CreerPays("Italie", "italienne", "ITA"));
  // The number is taken before the place is created and stored in it; the table must turn that
  // number into the country's name.
  const Cardinal italie = XiNumeroCourant(Pays());
  ASSERT_TRUE(CreerLieu("Rome"));
  Lieux()->Pays = italie;
  ASSERT_TRUE(XiModifier(Lieux()));
  ASSERT_TRUE(EcrireTableLieuxVelbrik(parametre_));
  ASSERT_TRUE(EcrireTablePaysVelbrik(parametre_));
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  const std::string commande =
      "/usr/bin/python3 -c \"import dbfread,sys,os; d=sys.argv[1];"
      "l=dbfread.DBF(os.path.join(d,'OWK_LIEU.DBF'),encoding='cp850');"
      "p=dbfread.DBF(os.path.join(d,'OWK_PAYS.DBF'),encoding='cp850');"
      "print(l.header.recordlen, p.header.recordlen);"
      "print([(r['NDEP'], r['PAYS'], r['LIBELLE']) for r in l if r['LIBELLE']=='Rome']);"
      "print([(r['CODE'], r['NOM'], r['NAT']) for r in p if r['CODE']=='ITA'])\" '" +
      parametre_.RepertoireDestination + "' > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << LireFichier(sortie);
  EXPECT_EQ(LireFichier(sortie), "67 64\n[(0, 'Italie', 'Rome')]\n[('ITA', 'Italie', 'italienne')]\n");
}

// The collected courses only, their places in minutes from Monday and
// their weeks; each link names its course by the course's identifier.
TEST_F(TablesVelbrik, CoursesOfTheListAndTheirLinks) {
  LibellesHeuresParDefaut();
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal c = Cours(Semaines(12, 12), 3);
  FixerEtat(c, EC_Place, 20 + 3);
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(12, 12)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(12, 12)));
  // This course shares the teacher but is not passed to the writers, so a course or link written
  // from outside the list would appear as an extra row.
  const Cardinal autre = Cours(Semaines(3, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, dupont, Semaines(3, 4)));
  ASSERT_TRUE(EcrireTableCoursVelbrik(parametre_, {c}));
  ASSERT_TRUE(EcrireTableRelationsCoursVelbrik(parametre_, {c}));
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string script = parametre_.RepertoireDestination + "/cours.py";
  std::ofstream(script) << R"(import sys, os, dbfread
d = sys.argv[1]
c = dbfread.DBF(os.path.join(d, 'OWK_COURS.DBF'), encoding='cp850')
l = dbfread.DBF(os.path.join(d, 'OWK_RELATIONCOURS.DBF'), encoding='cp850')
print(c.header.recordlen, len(c.fields), l.header.recordlen)
for r in c:
    print(r['STATUT'], r['ETAT'], r['PLACEMN'], r['DUREEMN'], r['PLACE'], r['DUREE'], r['PERIODE'], r['COURSPERE'] == r['IDENT'],
          [w for w in range(1, 53) if r['D_%d' % w] == 1], sum(r['D_%d' % w] for w in range(1, 53)))
    ident = r['IDENT']
print(sorted((x['GENRE'], x['COURS'] == ident) for x in l))
)";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + parametre_.RepertoireDestination + "' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << LireFichier(sortie);
  // Place 23 and 3 places give 2010 and 90 minutes. Week 12 alone is flagged among the 52 D_
  // fields, and a course that was never split names itself as its parent.
  EXPECT_EQ(LireFichier(sortie),
            "198 66 69\n"
            "Enseignement Pose 2010 90 23 3 SemaineAB True [12] 1\n"
            "[('Professeur', True), ('Salle', True)]\n");
}

// A student in a class of two groups: the class and both groups named; a
// student of no class: ICLASSE 0 and the IG fields blank; one IG field per
// group of the base after the default one.
TEST_F(TablesVelbrik, StudentsWithTheirClassAndGroups) {
  const Cardinal classe = Ressource(GenreClasse, "2NDE A");
  const Cardinal g1 = Ressource(GenreGroupe, "G1");
  const Cardinal g2 = Ressource(GenreGroupe, "G2");
  // The student is linked to the class only; both groups have to be found through the class they
  // contain.
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, g1));
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, g2));
  ASSERT_TRUE(CreerEleve("MARTIN", "Paul", EncodeDate(2008, 3, 1)));
  const Cardinal paul = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, paul));
  // Created second but expected first: rows follow the names, not the order of creation. A birth
  // date of 0 must come out blank.
  ASSERT_TRUE(CreerEleve("BERNARD", "Anne", 0));
  ASSERT_TRUE(EcrireTableElevesVelbrik(parametre_));
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  const std::string commande =
      "/usr/bin/python3 -c \"import dbfread,sys,os; t=dbfread.DBF(os.path.join(sys.argv[1],'OWK_ELEVE.DBF'),"
      "encoding='cp850'); print(t.header.recordlen, [f.name for f in t.fields][11:]);"
      "[print(r['IDENT'], r['NOM'], r['DATEN'], r['ICLASSE'], r['IG1'], r['IG2']) for r in t]\" '" +
      parametre_.RepertoireDestination + "' > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << LireFichier(sortie);
  const std::vector<Cardinal> groupes = {std::min(g1, g2), std::max(g1, g2)};
  // Each group adds a 6-wide IG field after the eleven fixed ones: 209 without groups, as in the
  // test of all the tables, and 221 with two.
  EXPECT_EQ(LireFichier(sortie),
            "221 ['IG1', 'IG2']\n"
            "1 BERNARD None 0 None None\n"
            "2 MARTIN 2008-03-01 " +
                std::to_string(IdentVelbrik(Ressources(), classe)) + " " +
                std::to_string(IdentVelbrik(Ressources(), groupes[0])) + " " +
                std::to_string(IdentVelbrik(Ressources(), groupes[1])) + "\n");
}

// The nineteen files with their record lengths; a teacher's civility, quota
// and maximum per day; the identifiers of every table referring to
// resources resolve among the resource tables.
TEST_F(TablesVelbrik, NineteenTablesWithResolvableResources) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  ASSERT_TRUE(XiLire(Ressources(), dupont));
  // The resource stores the civility's record number, while the table must hold its identifier,
  // here 1 because the civility is the first in the index by text.
  Ressources()->DefinirCivilite(Integer(XiFicheALaPosition(Civilites(), 1, IndexCivilites::Texte)));
  Ressources()->DefinirQuotiteService(1800);
  Ressources()->MaxJour = 8;
  ASSERT_TRUE(XiModifier(Ressources()));
  Ressource(GenreClasse, "2NDE A");
  const Cardinal c = Cours(Semaines(12, 12), 3);
  FixerEtat(c, EC_Place, 2);
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(12, 12)));
  ASSERT_TRUE(EcrireTablesVelbrik(parametre_, {c}, EncodeDate(2023, 9, 4)));
  if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string script = parametre_.RepertoireDestination + "/toutes.py";
  // The sorted file names are compared as a whole, so a missing table fails as surely as an extra
  // one.
  std::ofstream(script) << R"(import sys, os, dbfread
d = sys.argv[1]
longueurs = dict(MATIERE=148, CIVILITE=12, DISCIPLINE=45, PONDERATION=11, PROFESSEUR=116, GROUPE=41, CLASSE=64,
                 PARTITION=43, PARTIE=46, SALLE=45, RELATIONRESSOURCE=55, COURS=198, RELATIONCOURS=69, JOURFERIE=23,
                 CONSTANTE=329, LIBELLEHEURE=42, LIEU=67, PAYS=64, ELEVE=209)
assert sorted(n for n in os.listdir(d) if n.endswith('.DBF')) == sorted('OWK_%s.DBF' % n for n in longueurs)
t = {}
for nom, longueur in longueurs.items():
    f = dbfread.DBF(os.path.join(d, 'OWK_%s.DBF' % nom), encoding='cp850')
    assert f.header.recordlen == longueur, (nom, f.header.recordlen)
    t[nom] = list(f)
ressources = set(r['IDENT'] for n in ('PROFESSEUR', 'GROUPE', 'CLASSE', 'PARTIE', 'SALLE') for r in t[n])
civilites = set(r['IDENT'] for r in t['CIVILITE'])
for r in t['RELATIONCOURS']:
    assert r['RESSOURCE'] in ressources and r['COURS'] in set(c['IDENT'] for c in t['COURS']), r
for r in t['RELATIONRESSOURCE']:
    assert r['RESSOURCE1'] in ressources and r['RESSOURCE2'] in ressources, r
p = [r for r in t['PROFESSEUR'] if r['NOM'] == 'DUPONT'][0]
assert p['CIVILITE'] in civilites
print(p['CIVILITE'], p['QUOTITE'], p['MH'], p['NBOCCUR'], len(t['COURS']), len(t['RELATIONCOURS']))
)";
  const std::string sortie = parametre_.RepertoireDestination + "/sortie.txt";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + parametre_.RepertoireDestination + "' > '" + sortie +
                         "' 2>&1")
                            .c_str()),
            0)
      << LireFichier(sortie);
  // In order: civility 1, quota 1800 unchanged, 8 places a day as 240 minutes, one occurrence,
  // then one course and one link.
  EXPECT_EQ(LireFichier(sortie), "1 1800 240 1 1 1\n");
}

}  // namespace tablesvelbriktest
