#include "exchange/export/ExecutionExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

#include "data/courses/CoursDeTest.h"
#include "data/resources/NomsRessources.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupRelationsRessources.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ValeursExport.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/Services.h"

namespace execution_export_test {

TListeDonneesImportExportZV& Liste() { return ListeDonneesImportExport(); }

// The settings, positions and enabled flags of the program's catalogue put
// back after each test.
class CatalogueGarde {
 public:
  CatalogueGarde() {
    const TListeDonneesImportExportZV& l = Liste();
    type_ = l.Type;
    options_ = {l.DureesEnDecimal, l.CoursDeployes, l.CoursParSeance, l.ExportToutesFamilles};
    for (const auto& d : l.Donnees)
      for (TChampImportExport* c : d->TousLesChamps()) etats_.push_back({c, c->FPositions, c->FActif, c->TypeDonnee});
  }
  ~CatalogueGarde() {
    TListeDonneesImportExportZV& l = Liste();
    l.Type = type_;
    l.DureesEnDecimal = options_[0];
    l.CoursDeployes = options_[1];
    l.CoursParSeance = options_[2];
    l.ExportToutesFamilles = options_[3];
    for (const Etat& e : etats_) {
      e.Champ->FPositions = e.Positions;
      e.Champ->FActif = e.Actif;
      e.Champ->TypeDonnee = e.Type;
    }
  }

 private:
  struct Etat {
    TChampImportExport* Champ;
    std::array<TPositions, 2> Positions;
    std::array<bool, 2> Actif;
    int Type;
  };
  std::uint8_t type_;
  std::array<bool, 4> options_;
  std::vector<Etat> etats_;
};

std::string Lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

int Executer(const std::string& commande, std::string& sortie) {
  const std::string fichier = testsupport::ProcessTempDir() + "execution_export_sortie.txt";
  const int rc = std::system((commande + " > '" + fichier + "' 2>&1").c_str());
  sortie = Lire(fichier);
  return rc;
}

TEST(ExecutionExport, ChosenNameKeepsItsExtension) {
  struct Cas {
    std::string nom;
    bool dbase;
    std::string attendu;
  } cas[] = {
      {"/tmp/export.csv", false, "/tmp/export.csv"},
      {"/tmp/export", false, "/tmp/export.TXT"},
      {"/tmp/export", true, "/tmp/export.DBF"},
      {"/tmp/liste.txt", false, "/tmp/liste.txt"},
      {"/tmp/x.", false, "/tmp/x.TXT"},
      {"/tmp/d.dbf", true, "/tmp/d.dbf"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomFichierExportChoisi(c.nom, c.dbase), c.attendu) << c.nom;
  EXPECT_EQ(NomFichierExportParDefaut("/base", DonneeMatieres), "/base/EXP_MAT");
  EXPECT_EQ(NomFichierExportParDefaut("/base", DonneeServicesMatieres), "/base/EXP_S_M");
  EXPECT_EQ(NomFichierExportParDefaut("", DonneeEtudiants), "EXP_ELE");
}

TEST(ExecutionExport, KindAndColumnsOfTheCurrentDisplay) {
  testsupport::HookGuard hooks;
  std::string onglet;
  hooks.Replace(ServicesHotesAffichage.CleOngletCourant, [&] { return onglet; });
  for (const auto& [cle, donnee] : std::vector<std::pair<std::string, int>>{
           {"COURS", DonneeCours}, {"PROFESSEURS", DonneeProfesseurs}, {"CLASSES", DonneeDiplomes},
           {"ETUDIANTS", DonneeEtudiants}, {"MODULESCURSUS", DonneeMatieres}, {"", DonneeMatieres}}) {
    onglet = cle;
    EXPECT_EQ(DonneeDeAffichageCourant(), donnee) << cle;
  }
  hooks.Replace(ServicesExport.AffichageServicesCourant, [] { return true; });
  EXPECT_EQ(DonneeDeAffichageCourant(), DonneeServicesMatieres);
  EXPECT_EQ(ListeColonnesExport(3, false, 0), 4);
  EXPECT_EQ(ListeColonnesExport(8, false, 0), 14);
  EXPECT_EQ(ListeColonnesExport(3, true, 1), 18);
  EXPECT_EQ(ListeColonnesExport(2, false, 0), 255);
}

// Durations are numbers only in decimal hours; every family sub-field of
// the services by teacher is typed as its getter writes; dates stay dates
// in a dBase file, where hours and durations are character fields.
TEST(ExecutionExport, FieldTypesFollowTheFormat) {
  CatalogueGarde garde;
  TListeDonneesImportExportZV catalogue;
  catalogue.DefinirCatalogue();
  TDonneeImportExport& profs = *catalogue.ChercherDonnee(DonneeProfesseurs);
  profs.ChercherChampParIdentifiant(17)->SetPosition(GIE_Export, 0, 30);
  TypesChampsSelonFormat(profs, true, false);
  EXPECT_EQ(profs.ChercherChampParIdentifiant(5)->TypeDonnee, 4);
  EXPECT_EQ(profs.ChercherChampParIdentifiant(17)->TypeDonnee, TypeChampDate);
  EXPECT_EQ(profs.ChercherChampParIdentifiant(3)->TypeDonnee, TypeChampTexte);
  TypesChampsSelonFormat(profs, false, true);
  EXPECT_EQ(profs.ChercherChampParIdentifiant(5)->TypeDonnee, TypeChampTexte);
  EXPECT_EQ(profs.ChercherChampParIdentifiant(17)->TypeDonnee, TypeChampDate);

  TDonneeImportExport& services = *catalogue.ChercherDonnee(DonneeServicesProfs);
  int colonne = 20;
  for (int pere : {101, 102, 110, 120}) {
    TChampImportExport* p = services.ChercherChampParIdentifiant(pere);
    for (int i : {0, 1, 7}) p->AjouterSousChamp(pere * 256 + i, "F/V", "V", "V (F)", false, nullptr, 10, TypeChampTexte, {++colonne});
  }
  TypesChampsSelonFormat(services, true, true);
  for (int pere : {101, 102, 110, 120})
    for (const auto& s : services.ChercherChampParIdentifiant(pere)->FChamps)
      EXPECT_EQ(s->TypeDonnee, 4) << s->Identifiant;
  TypesChampsSelonFormat(services, false, true);
  for (int pere : {101, 120})
    for (const auto& s : services.ChercherChampParIdentifiant(pere)->FChamps)
      EXPECT_EQ(s->TypeDonnee, TypeChampTexte) << s->Identifiant;
}

// A base with two teachers, three weeks in the user period and one course
// over them with both teachers, listed and extracted.
class ExecutionExportBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    dossier_ = testsupport::ProcessTempDir() + "execution_export/";
    std::filesystem::remove_all(dossier_);
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier_);
    LibererTableApercuExport();
    BaseDeCours::TearDown();
  }
  Cardinal Nomme(TGenreRessource genre, const std::string& nom) {
    const Cardinal r = Ressource(genre, nom);
    EXPECT_TRUE(XiLire(Ressources(), r));
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    EXPECT_TRUE(UniteRessources.Modifier());
    return r;
  }
  // The resource's own line of the lists, listed and extracted.
  void Ligne(Cardinal r, bool extraite = true) {
    UniteRelationsRessources.ViderTampon();
    TFicheRelationRessource* f = RelationsRessources();
    f->Genre1 = f->Genre2 = GenreDeRessource(r);
    f->Ressource1 = f->Ressource2 = r;
    f->Listee = f->Extraction = extraite ? 1 : 0;
    EcrireChaineCourte(f->Nom1, 30, NomRessourceNumero(r));
    EcrireChaineCourte(f->Nom2, 30, NomRessourceNumero(r));
    ASSERT_TRUE(UniteRelationsRessources.Ajouter());
  }
  // A line of a resource under another (a part under its class, a member
  // under its group), placed by its sort keys.
  void Relation(Cardinal r1, Cardinal r2, Integer cleC, Integer cleB, bool extraite = true) {
    UniteRelationsRessources.ViderTampon();
    TFicheRelationRessource* f = RelationsRessources();
    f->Genre1 = GenreDeRessource(r1);
    f->Genre2 = GenreDeRessource(r2);
    f->Ressource1 = r1;
    f->Ressource2 = r2;
    f->CleC = cleC;
    f->CleB = cleB;
    f->Listee = f->Extraction = extraite ? 1 : 0;
    EcrireChaineCourte(f->Nom1, 30, NomRessourceNumero(r1));
    EcrireChaineCourte(f->Nom2, 30, NomRessourceNumero(r2));
    ASSERT_TRUE(UniteRelationsRessources.Ajouter());
  }
  Integer Partition(Cardinal classe, const std::string& nom) {
    UnitePartitions.ViderTampon();
    TablePartitions()->Numero = ++numeroPartition_;
    TablePartitions()->Classe = classe;
    EcrireChaineCourte(TablePartitions()->Nom, 30, nom);
    EXPECT_TRUE(UnitePartitions.Ajouter());
    return numeroPartition_;
  }
  Cardinal Partie(const std::string& nom, Integer partition) {
    const Cardinal r = Ressource(GenrePartieTD, nom, 1, partition);
    EXPECT_TRUE(XiLire(Ressources(), r));
    EcrireChaineCourte(Ressources()->Code, 16, nom);
    EXPECT_TRUE(UniteRessources.Modifier());
    return r;
  }
  // The lines of a tab-separated export of the kind's placed fields.
  std::vector<std::string> Lignes(int donnee, std::initializer_list<int> champs) {
    TDonneeImportExport& d = *Liste().ChercherDonnee(donnee);
    d.ReinitialiserPositions(false);
    int colonne = 0;
    for (int id : champs) d.ChercherChampParIdentifiant(id)->SetPosition(GIE_Export, 0, ++colonne);
    Liste().Type = 2;
    TExecutionExport run(donnee);
    run.Format.Separateur = "\t";
    EXPECT_TRUE(run.Exporter(SortieApercu, 0));
    return LignesApercuExport();
  }
  Integer numeroPartition_ = 700;
  Cardinal CoursListe(const TypeDomaineHebdomadaire& semaines) {
    const Cardinal c = Cours(semaines);
    TableCours()->Visible = TableCours()->DansPeriode = TableCours()->Extrait = 1;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // Two courses of durations in decimal hours exported to a dBase file (30
  // minutes over three weeks, 1 h 30 over two): their subject, the yearly
  // and weekly durations and the number of weeks. Answers the file's name.
  std::string ExporterDureesDecimalesDBase() {
    CoursListe(Semaines(1, 3));
    TableCours()->Duree = 1;  // 30 minutes, three weeks: 1 h 30 in the year
    EXPECT_TRUE(ModifierCoursCourant());
    const Cardinal second = CoursListe(Semaines(1, 2));
    EXPECT_TRUE(LireCours(second));
    TableCours()->Duree = 3;  // 1 h 30, two weeks: 3 h
    EXPECT_TRUE(ModifierCoursCourant());
    Liste().DureesEnDecimal = true;
    TDonneeImportExport& cours = *Liste().ChercherDonnee(DonneeCours);
    cours.ReinitialiserPositions(false);
    int colonne = 0;
    for (int id : {1, 2, 3, 9}) cours.ChercherChampParIdentifiant(id)->SetPosition(GIE_Export, 0, ++colonne);
    TExecutionExport run(DonneeCours);
    run.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
    run.NomFichier = dossier_ + "DUREES.DBF";
    EXPECT_TRUE(run.Exporter(SortieFichier, 0)) << run.MessageErreur;
    return run.NomFichier;
  }
  CatalogueGarde garde_;
  std::string dossier_;
};

TEST_F(ExecutionExportBase, DeployedPerSessionCourseLinesToTextAndDBase) {
  const TypeDomaineHebdomadaire semaines = Semaines(1, 3);
  const Cardinal c = CoursListe(semaines);
  for (const char* nom : {"DUPONT", "MART\xC9"}) {  // É in the second name
    const Cardinal p = Nomme(GenreProfesseur, nom);
    ASSERT_TRUE(AjouterRessourceAuCours(c, p, semaines));
  }
  Liste().Type = 2;
  Liste().CoursParSeance = true;
  Liste().CoursDeployes = true;
  Liste().DureesEnDecimal = true;
  TDonneeImportExport& cours = *Liste().ChercherDonnee(DonneeCours);
  cours.ReinitialiserPositions(false);
  int colonne = 0;
  for (int id : {1, 2, 3, 13, 30}) cours.ChercherChampParIdentifiant(id)->SetPosition(GIE_Export, 0, ++colonne);

  TExecutionExport texte(DonneeCours);
  texte.Format = {.DBase = false, .Separateur = "\t", .AvecEntete = true};
  texte.NomFichier = dossier_ + "cours.txt";
  ASSERT_TRUE(texte.Exporter(SortieFichier, 0)) << texte.MessageErreur;
  const std::string contenu = Lire(texte.NomFichier);
  std::istringstream lignes(contenu);
  std::string ligne;
  std::vector<std::string> numeros;
  std::getline(lignes, ligne);  // header
  while (std::getline(lignes, ligne)) {
    ASSERT_FALSE(ligne.empty());
    EXPECT_EQ(ligne.back(), '\r');
    numeros.push_back(ligne.substr(0, ligne.find('\t')));
  }
  EXPECT_EQ(numeros, (std::vector<std::string>{"1.01.1", "1.01.2", "1.02.1", "1.02.2", "1.03.1", "1.03.2"}));
  EXPECT_NE(contenu.find("\tDUPONT\t-\r\n"), std::string::npos) << contenu;

  std::string sortie;
  EXPECT_EQ(Executer("iconv -f CP1252 -t UTF-8 '" + texte.NomFichier + "'", sortie), 0) << sortie;
  const std::string csv = Python() +
                          " -c \"import csv,sys; r=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252'),"
                          "delimiter='\\t')); print(len(r), sorted(set(len(x) for x in r)))\" '" +
                          texte.NomFichier + "'";
  ASSERT_EQ(Executer(csv, sortie), 0) << sortie;
  EXPECT_EQ(sortie, "7 [5]\n");

  TExecutionExport dbase(DonneeCours);
  dbase.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
  dbase.NomFichier = dossier_ + "COURS.DBF";
  ASSERT_TRUE(dbase.Exporter(SortieFichier, 0)) << dbase.MessageErreur;
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string lire = Python() +
                           " -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1],encoding='cp850');"
                           "print([f.type for f in t.fields]); [print(list(r.values())) for r in t]\" '" +
                           dbase.NomFichier + "'";
  ASSERT_EQ(Executer(lire, sortie), 0) << sortie;
  EXPECT_EQ(sortie.substr(0, sortie.find('\n')), "['C', 'N', 'N', 'C', 'N']");
  // In a dBase file the number column is padded as in fixed width.
  EXPECT_NE(sortie.find("['     1.01.002', 1.0, 3.0, 'MART\xC3\x89', None]"), std::string::npos) << sortie;
}

TEST_F(ExecutionExportBase, PreviewShowsTheTabAsAnArrowAndADBaseHeader) {
  const Cardinal p = Nomme(GenreProfesseur, "DUPONT");
  Ligne(p);
  Ligne(Nomme(GenreProfesseur, "HORS"), false);
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  profs.ChercherChampParIdentifiant(10)->SetPosition(GIE_Export, 0, 1);
  profs.ChercherChampParIdentifiant(3)->SetPosition(GIE_Export, 0, 2);
  Liste().Type = 2;
  TExecutionExport run(DonneeProfesseurs);
  run.Format = {.DBase = false, .Separateur = "\t", .AvecEntete = false};
  ASSERT_TRUE(run.Exporter(SortieApercu, 30));
  EXPECT_EQ(LignesApercuExport(), (std::vector<std::string>{"DUP->DUPONT"}));
  // Each preview starts a new table; the header is its first record.
  run.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
  ASSERT_TRUE(run.Exporter(SortieApercu, 30));
  ASSERT_EQ(NombreLignesApercuExport(), 2u);
  EXPECT_EQ(LigneApercuExport(1), run.Fichier().Entete);
  EXPECT_EQ(LigneApercuExport(2).substr(0, 3), "DUP");
  EXPECT_EQ(LigneApercuExport(3), "");
}

// The preview table: records of 2504 bytes by record number, a line cut to
// 2500 characters, nothing kept without a table.
TEST(ApercuExport, RecordsOfALineCutTo2500Characters) {
  LibererTableApercuExport();
  AjouterLigneApercu("perdue");
  EXPECT_EQ(NombreLignesApercuExport(), 0u);
  CreerTableApercuExport();
  AjouterEnteteApercu("A\tB");
  AjouterLigneApercu(std::string(2600, 'x'));
  AjouterLigneApercu("");
  ASSERT_EQ(NombreLignesApercuExport(), 3u);
  EXPECT_EQ(LigneApercuExport(1), "A\tB");
  EXPECT_EQ(LigneApercuExport(2), std::string(2500, 'x'));
  EXPECT_EQ(TableApercuExport()->Longueur, 2500);
  EXPECT_EQ(LigneApercuExport(3), "");
  CreerTableApercuExport();
  EXPECT_EQ(NombreLignesApercuExport(), 0u);
  LibererTableApercuExport();
  EXPECT_EQ(TableApercuExport(), nullptr);
}

// Each class then its parts: the diploma's number, then the partition and
// the part within it.
TEST_F(ExecutionExportBase, DiplomasWithTheirPartsNumberedByPartition) {
  const Cardinal classe = Nomme(GenreClasse, "CLASSE");
  const Integer p1 = Partition(classe, "Langues");
  const Integer p2 = Partition(classe, "");
  Relation(classe, classe, 1, 0);
  Relation(classe, Partie("A", p1), 1, 1);
  Relation(classe, Partie("B", p1), 1, 2);
  Relation(classe, Partie("C", p2), 1, 3);
  EXPECT_EQ(Lignes(DonneeDiplomes, {1, 2}),
            (std::vector<std::string>{"1->CLA", "1.1.1-><CLA><Langues>A", "1.1.2-><CLA><Langues>B", "1.2.1-><CLA>C"}));
}

// Members follow their group when the groups are deployed; a group out of
// the extraction is not written, nor its members.
TEST_F(ExecutionExportBase, GroupsWithTheirMembersOfTheExtractionOnly) {
  const Cardinal g1 = Nomme(GenreGroupe, "G1");
  const Cardinal g2 = Nomme(GenreGroupe, "G2");
  const Cardinal classe = Nomme(GenreClasse, "CLASSE");
  const Cardinal autre = Nomme(GenreClasse, "AUTRE");
  Relation(g1, g1, 1, 0);
  Relation(g1, classe, 1, 1);
  Relation(g1, autre, 1, 2);
  Relation(g2, g2, 2, 0, false);
  Relation(g2, classe, 2, 1);
  Liste().CoursDeployes = true;
  EXPECT_EQ(Lignes(DonneeGroupes, {1, 2}), (std::vector<std::string>{"1->G1", "1.1->CLASSE", "1.2->AUTRE"}));
  Liste().CoursDeployes = false;
  EXPECT_EQ(Lignes(DonneeGroupes, {1, 2}), (std::vector<std::string>{"1->G1"}));
}

// The nameless built-in subject is never written, extracted or not; every
// other extracted subject is, the first of the index among them.
TEST_F(ExecutionExportBase, SubjectsWithoutTheBuiltInOne) {
  struct Cas {
    const char* nom;
    std::vector<Cardinal> extraites;  // record numbers; 1 is the built-in subject
    std::vector<std::string> lignes;
  } cas[] = {
      {"all extracted", {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {"1->M2", "2->M3", "3->M4", "4->M5", "5->M6", "6->M7", "7->M8", "8->M9"}},
      {"the built-in one not extracted", {2, 5, 9}, {"1->M2", "2->M5", "3->M9"}},
      {"one extracted subject", {5}, {"1->M5"}},
      {"the built-in one alone", {1}, {}},
  };
  ASSERT_TRUE(XiLire(TableMatieres(), 1));
  ASSERT_TRUE(EstMatiereSansNom());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    UniteMatieres.PourChaque([&c] {
      const Cardinal n = XiNumeroCourant(TableMatieres());
      TableMatieres()->Listee = 1;
      TableMatieres()->Extraite = std::find(c.extraites.begin(), c.extraites.end(), n) != c.extraites.end();
      XiModifier(TableMatieres());
      return false;
    });
    EXPECT_EQ(Lignes(DonneeMatieres, {1, 2}), c.lignes);
  }
}

// A teacher without a quota ("-") in a numeric dBase field reads as no
// value.
TEST_F(ExecutionExportBase, TeacherWithoutQuotaInADBaseFile) {
  Ligne(Nomme(GenreProfesseur, "DUPONT"));
  Liste().DureesEnDecimal = true;
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  profs.ChercherChampParIdentifiant(3)->SetPosition(GIE_Export, 0, 1);
  profs.ChercherChampParIdentifiant(5)->SetPosition(GIE_Export, 0, 2);
  TExecutionExport run(DonneeProfesseurs);
  run.Format.DBase = true;
  run.NomFichier = dossier_ + "PROFS.DBF";
  ASSERT_TRUE(run.Exporter(SortieFichier, 0)) << run.MessageErreur;
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  std::string sortie;
  ASSERT_EQ(Executer(Python() + " -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1],encoding='cp850');"
                                "print([f.type for f in t.fields], [list(r.values()) for r in t])\" '" +
                         run.NomFichier + "'",
                     sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie, "['C', 'N'] [['DUPONT', None]]\n");
}

// The family columns of the services by teacher: one parent per family of
// the kind shown, named after it, with one sub-field per value; the other
// parents disabled.
TEST_F(ExecutionExportBase, FamilyColumnsOfTheServicesByTeacher) {
  ASSERT_TRUE(CreerFamille(0, "Pole"));
  const Cardinal pole = UniteFamilles.Courant();
  ASSERT_TRUE(CreerSousFamille("Lettres", pole));
  ASSERT_TRUE(CreerSousFamille("Sciences", pole));
  TListeDonneesImportExportZV catalogue;
  catalogue.DefinirCatalogue();
  TDonneeImportExport& d = *catalogue.ChercherDonnee(DonneeServicesProfs);
  DefinirChampsFamillesServicesProfs(d, 0);
  const TChampImportExport* p = d.ChercherChampParIdentifiant(101);
  EXPECT_TRUE(p->Actif(GIE_Export));
  EXPECT_EQ(p->Nom, "Pole");
  ASSERT_EQ(p->FChamps.size(), 2u);
  const TChampImportExport& lettres = *p->FChamps[0];
  EXPECT_EQ(lettres.Identifiant, 101 * 256);
  EXPECT_EQ(lettres.Nom, "Pole/Lettres");
  EXPECT_EQ(lettres.NomCourt, "Lettres");
  EXPECT_EQ(lettres.Libelle, "Lettres (Pole)");
  EXPECT_EQ(p->FChamps[1]->Identifiant, 101 * 256 + 1);
  EXPECT_FALSE(d.ChercherChampParIdentifiant(102)->Actif(GIE_Export));
  DefinirChampsFamillesServicesProfs(d, -1);
  EXPECT_FALSE(d.ChercherChampParIdentifiant(101)->Actif(GIE_Export));
  EXPECT_TRUE(d.ChercherChampParIdentifiant(101)->FChamps.empty());
}

// The services' taught duration follows the preference of counting the
// public holidays apart: then the hours on working days, captioned so, with
// the holiday hours in their own offered column; otherwise the hours
// placed (a holiday's then not counted), the holiday column neither
// offered nor placed. One hour on Mondays in weeks 1 to 3, the Monday of
// week 2 a holiday.
TEST_F(ExecutionExportBase, TaughtDurationOfTheServicesByTheHolidaysPreference) {
  testsupport::HookGuard garde;
  garde.Keep(ListeServices);
  garde.Keep(ProfondeurServices);
  ListeServices = 1;
  ProfondeurServices = {3, 3, 3, 3};
  TableDemandesServices.clear();
  const Cardinal prof = Ressource(GenreProfesseur, "Martin");
  ASSERT_TRUE(CreerRelation(prof, prof));
  const Cardinal c = Cours(Semaines(1, 3), 2);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 3)));
  ASSERT_TRUE(AjouterUnJourFerie(PremiereDateBase() + 7));
  TListeDonneesImportExportZV& l = Liste();
  TDonneeImportExport& services = *l.ChercherDonnee(DonneeServicesProfs);
  l.DureesEnDecimal = false;
  // The taught durations' captions as the catalogue gives them, put back.
  std::vector<std::pair<TChampImportExport*, std::pair<std::string, std::string>>> legendes;
  for (auto [donnee, champ] : {std::pair{DonneeServicesMatieres, 7}, {DonneeServicesProfs, 8}, {DonneeServicesClasses, 7}}) {
    TChampImportExport* f = l.ChercherDonnee(donnee)->ChercherChampParIdentifiant(champ);
    legendes.push_back({f, {f->NomCourt, f->Libelle}});
  }
  for (const bool feries : {false, true}) {
    ParametresUtilisateur()->ModifierCompterJoursFeries(feries);
    ASSERT_TRUE(CalculerServices());
    services.ChercherChampParIdentifiant(9)->SetPosition(GIE_Export, 0, 1);
    PreparerChampsDureesServices(l);
    EXPECT_EQ(services.ChercherChampParIdentifiant(8)->NomCourt,
              TraduireCle(feries ? "SupImportExportPlacesOuvresC" : "SupImportExportPlacesC"));
    EXPECT_EQ(services.ChercherChampParIdentifiant(9)->Actif(GIE_Export), feries);
    EXPECT_EQ(services.ChercherChampParIdentifiant(9)->Position(GIE_Export, 0) != 0, feries);
    // The teacher's rows: two hours on working days, the holiday's hour in
    // its column (counted apart) or nowhere.
    const std::vector<std::string> lignes =
        feries ? Lignes(DonneeServicesProfs, {3, 8, 9}) : Lignes(DonneeServicesProfs, {3, 8});
    Integer vues = 0;
    for (const std::string& ligne : lignes) {
      if (ligne.find("Martin") == std::string::npos) continue;
      ++vues;
      const std::string attendu = feries ? "->2:00->1:00" : "->2:00";  // the preview shows a tab so
      EXPECT_NE(ligne.find(attendu), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find("3:00"), std::string::npos) << ligne;
    }
    EXPECT_GT(vues, 0) << feries;
  }
  for (auto& [f, legende] : legendes) std::tie(f->NomCourt, f->Libelle) = legende;
  LibererServices();
  TableDemandesServices.clear();
}

// A whole run advances a wait window record by record; a limited preview
// shows none.
TEST_F(ExecutionExportBase, WholeRunInAWaitWindow) {
  for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) Ligne(Nomme(GenreProfesseur, nom));
  struct Fenetre : TFenetreAttenteDonnees {
    explicit Fenetre(std::vector<std::string>& j) : journal(j) {}
    void SetValeurMax(Integer m) override { journal.push_back("max " + std::to_string(m)); }
    void SetValeur(Integer v) override { journal.push_back(std::to_string(v)); }
    void Afficher() override { journal.push_back("afficher"); }
    void Masquer() override { journal.push_back("masquer"); }
    std::vector<std::string>& journal;
  };
  std::vector<std::string> journal, titres;
  testsupport::HookGuard hooks(CreerFenetreAttenteHook, [&](const std::string& titre) {
    titres.push_back(titre);
    return std::unique_ptr<TFenetreAttenteDonnees>(new Fenetre(journal));
  });
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  profs.ChercherChampParIdentifiant(3)->SetPosition(GIE_Export, 0, 1);
  TExecutionExport run(DonneeProfesseurs);
  run.Format.Separateur = ";";
  run.NomFichier = dossier_ + "profs.txt";
  ASSERT_TRUE(run.Exporter(SortieFichier, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"afficher", "max 3", "1", "2", "3", "masquer"}));
  EXPECT_EQ(titres, (std::vector<std::string>{TraduireCle("EcrExportExportEnCours")}));
  journal.clear();
  ASSERT_TRUE(run.Exporter(SortieApercu, 30));
  EXPECT_TRUE(journal.empty());
}

// A dBase file that cannot be written tells the writer's reason.
TEST_F(ExecutionExportBase, FailedFileReportsItsRealReason) {
  Ligne(Nomme(GenreProfesseur, "DUPONT"));
  std::string message;
  testsupport::HookGuard hooks(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    message = texte;
    return ID_OK;
  });
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "EcrExportEchecFichier_SS" ? std::string("%s : %s") : cle;
  });
  TExecutionExport run(DonneeProfesseurs);
  run.Format.DBase = true;
  run.NomFichier = dossier_ + "absent/PROFS.DBF";
  const Cardinal courant = UniteRessources.Courant(), pile = UniteRessources.ProfondeurPile();
  EXPECT_FALSE(run.Exporter(SortieFichier, 0));
  EXPECT_EQ(UniteRessources.ProfondeurPile(), pile);
  EXPECT_EQ(UniteRessources.Courant(), courant);
  EXPECT_FALSE(run.MessageErreur.empty());
  EXPECT_EQ(message, "PROFS.DBF : " + run.MessageErreur);
  EXPECT_EQ(message.find("EcrExportFichierDejaOuvert"), std::string::npos);
}

// The current teachers list to the clipboard: the short captions of the
// fields matched to the list's columns, in the list's order, then the lines.
TEST_F(ExecutionExportBase, CurrentListToTheClipboard) {
  Ligne(Nomme(GenreProfesseur, "DUPONT"));
  Ligne(Nomme(GenreProfesseur, "MARTIN"));
  std::string pressePapiers;
  testsupport::HookGuard hooks(EcrirePressePapiersHook, [&](const std::string& t) { pressePapiers = t; });
  hooks.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("PROFESSEURS"); });
  hooks.Replace(ServicesExport.ColonnesListeAffichee,
                [] { return std::vector<std::string>{"ColProfNom", "ColonneInconnue", "ColProfCode"}; });
  ASSERT_TRUE(ExporterListeCouranteVersPressePapiers());
  const TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  const std::string entete =
      profs.ChercherChampParIdentifiant(3)->NomCourt + "\t" + profs.ChercherChampParIdentifiant(10)->NomCourt;
  EXPECT_EQ(pressePapiers, entete + "\r\nDUPONT\tDUP\r\nMARTIN\tMAR\r\n");
}

}  // namespace execution_export_test

namespace execution_export_test {

// The values of the awkward names below as an independent reader shows
// them: hex of their UTF-8 text between brackets.
std::string Cellule(const std::string& ansi) {
  static const char* const chiffres = "0123456789abcdef";
  std::string hex = "[";
  for (unsigned char c : AnsiToUtf8(ansi)) {
    hex += chiffres[c >> 4];
    hex += chiffres[c & 15];
  }
  return hex + "]";
}

std::string SansBlancsFinals(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

std::string Outil(const std::string& nom) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tools" / nom).string();
}

// Teachers whose names hold each separator, quotes, line breaks, a tab,
// blanks around, a backslash, Windows-1252 letters or the longest name (the
// base refuses an empty one): the separated file reads back through Python's csv module
// cell for cell, the fixed-width file keeps one line of the columns' width
// per teacher, and the dBase file reads through a strict reader of its own.
TEST_F(ExecutionExportBase, AwkwardNamesReadBackByIndependentReaders) {
  if (std::system((Python() + " -c 'import csv' > /dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "python3 absent";
  const std::vector<std::string> noms = {
      "DU,PONT",         "O;NEIL",        "\"GUILLEMETS\" X", "MI\"LIEU",      "TAB\tULATION",   "RETOUR\r\nLIGNE",
      "SEUL\nLF",        "SEUL\rCR",      "  BLANCS  ",       "A B",           "BARRE\\OBLIQUE", "Caf\xE9 \x9C\x80 \xE9t\xE9",
      std::string(30, 'W'), "'APOSTROPHE'", "\xFF\xC0\xE0"};
  for (const std::string& n : noms) Ligne(Nomme(GenreProfesseur, n));
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  profs.ChercherChampParIdentifiant(10)->SetPosition(GIE_Export, 0, 1);
  profs.ChercherChampParIdentifiant(3)->SetPosition(GIE_Export, 0, 2);
  std::vector<std::string> attendues;
  for (const std::string& n : noms)
    attendues.push_back(Cellule(SansBlancsFinals(n.substr(0, 3))) + " " + Cellule(SansBlancsFinals(n)));
  std::sort(attendues.begin(), attendues.end());

  for (const std::string separateur : {",", ";", "\t", " ", "|"}) {
    SCOPED_TRACE("separator " + separateur);
    TExecutionExport run(DonneeProfesseurs);
    run.Format = {.DBase = false, .Separateur = separateur, .AvecEntete = true};
    run.NomFichier = dossier_ + "PROFS.TXT";
    ASSERT_TRUE(run.Exporter(SortieFichier, 0)) << run.MessageErreur;
    std::string sortie;
    ASSERT_EQ(Executer(Python() + " '" + Outil("lire_texte_separe.py") + "' '" + run.NomFichier + "' '" +
                           separateur + "'",
                       sortie),
              0)
        << sortie;
    std::vector<std::string> lignes;
    std::istringstream flux(sortie);
    for (std::string l; std::getline(flux, l);) lignes.push_back(l);
    ASSERT_EQ(lignes.size(), noms.size() + 1) << sortie;
    EXPECT_EQ(std::count(lignes[0].begin(), lignes[0].end(), '['), 2) << lignes[0];
    lignes.erase(lignes.begin());
    std::sort(lignes.begin(), lignes.end());
    EXPECT_EQ(lignes, attendues);
  }

  // Fixed width: one line per teacher, each the columns' width long.
  TExecutionExport fixe(DonneeProfesseurs);
  fixe.Format = {.DBase = false, .Separateur = "", .AvecEntete = false};
  fixe.NomFichier = dossier_ + "FIXE.TXT";
  ASSERT_TRUE(fixe.Exporter(SortieFichier, 0)) << fixe.MessageErreur;
  const std::string texte = Lire(fixe.NomFichier);
  std::size_t lignes = 0, debut = 0;
  for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2, ++lignes) {
    const std::string ligne = texte.substr(debut, fin - debut);
    EXPECT_EQ(ligne.find_first_of("\r\n"), std::string::npos) << ligne;
    EXPECT_EQ(ligne.size(), 17u + 31u) << ligne;
  }
  EXPECT_EQ(debut, texte.size());
  EXPECT_EQ(lignes, noms.size());

  // dBase: the same values, cut to the fields' width, in the OEM page (the
  // letters it lacks as "?").
  TExecutionExport dbase(DonneeProfesseurs);
  dbase.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
  dbase.NomFichier = dossier_ + "PROFS.DBF";
  ASSERT_TRUE(dbase.Exporter(SortieFichier, 0)) << dbase.MessageErreur;
  std::string sortie;
  ASSERT_EQ(Executer(Python() + " '" + Outil("lire_dbase.py") + "' '" + dbase.NomFichier + "'", sortie), 0) << sortie;
  EXPECT_NE(sortie.find("entete 98 49 " + std::to_string(noms.size()) + "\n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" " + Cellule("DU,PONT") + "\n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" " + Cellule("RETOUR\r\nLIGNE") + "\n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" " + Cellule("Caf\xE9 ?? \xE9t\xE9") + "\n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" " + Cellule(std::string(30, 'W')) + "\n"), std::string::npos) << sortie;
}

}  // namespace execution_export_test

namespace execution_export_test {

// Every exportable field of the subjects, teachers and rooms at once, with
// awkward names among them: each separated row holds the header's number
// of cells, and the dBase file keeps the layout a strict reader checks
// (fields named in ASCII and unique, numbers that read as numbers).
TEST_F(ExecutionExportBase, EveryFieldOfAKindKeepsTheFilesLayout) {
  if (std::system((Python() + " -c 'import csv' > /dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "python3 absent";
  UniteMatieres.PourChaque([] {
    TableMatieres()->Listee = TableMatieres()->Extraite = 1;
    XiModifier(TableMatieres());
    return false;
  });
  for (const char* n : {"DU,PONT;\"X\"", "RETOUR\r\nLIGNE", "Caf\xE9 \x9C\x80\t\\"}) {
    Ligne(Nomme(GenreProfesseur, n));
    Ligne(Nomme(GenreSalle, n));
  }
  for (const int donnee : {DonneeMatieres, DonneeProfesseurs, DonneeSalles}) {
    SCOPED_TRACE("kind " + std::to_string(donnee));
    TDonneeImportExport& d = *Liste().ChercherDonnee(donnee);
    d.ReinitialiserPositions(false);
    const int champs = d.NombreChamps(GIE_Export);
    for (int i = 1; i <= champs; ++i) d.NiemeChamp(GIE_Export, i)->SetPosition(GIE_Export, 0, i);
    TExecutionExport texte(donnee);
    texte.Format = {.DBase = false, .Separateur = ";", .AvecEntete = true};
    texte.NomFichier = dossier_ + "TOUT.TXT";
    ASSERT_TRUE(texte.Exporter(SortieFichier, 0)) << texte.MessageErreur;
    std::string sortie;
    ASSERT_EQ(Executer(Python() + " '" + Outil("lire_texte_separe.py") + "' '" + texte.NomFichier + "' ';'", sortie),
              0)
        << sortie;
    std::istringstream flux(sortie);
    std::size_t lignes = 0;
    for (std::string l; std::getline(flux, l); ++lignes)
      EXPECT_EQ(std::count(l.begin(), l.end(), '['), champs) << l;
    EXPECT_GT(lignes, 1u);

    TExecutionExport dbase(donnee);
    dbase.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
    dbase.NomFichier = dossier_ + "TOUT.DBF";
    ASSERT_TRUE(dbase.Exporter(SortieFichier, 0)) << dbase.MessageErreur;
    ASSERT_EQ(Executer(Python() + " '" + Outil("lire_dbase.py") + "' '" + dbase.NomFichier + "'", sortie), 0)
        << sortie;
  }
}

// A dBase export keeps a date a dBase date ("yyyymmdd", which dbfread reads
// as a date) while a time or a duration of the same type code becomes a
// character field.
TEST_F(ExecutionExportBase, DatesStayDBaseDatesTimesBecomeCharacters) {
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const Cardinal r = Nomme(GenreProfesseur, "DUPONT");
  Ligne(r);
  ASSERT_TRUE(XiLire(Ressources(), r));
  Ressources()->Date = EncodeDate(1980, 3, 12);
  Ressources()->MaxJour = 4;
  ASSERT_TRUE(UniteRessources.Modifier());
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  profs.ChercherChampParIdentifiant(3)->SetPosition(GIE_Export, 0, 1);
  profs.ChercherChampParIdentifiant(17)->SetPosition(GIE_Export, 0, 2);
  profs.ChercherChampParIdentifiant(9)->SetPosition(GIE_Export, 0, 3);
  TExecutionExport run(DonneeProfesseurs);
  run.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
  run.NomFichier = dossier_ + "DATES.DBF";
  ASSERT_TRUE(run.Exporter(SortieFichier, 0)) << run.MessageErreur;
  std::string sortie;
  ASSERT_EQ(Executer(Python() + " -c \"import dbfread,sys\n"
                                "t = dbfread.DBF(sys.argv[1], encoding='cp850')\n"
                                "print([(c.type, c.length) for c in t.fields])\n"
                                "print([list(r.values())[1] for r in t])\" '" +
                         run.NomFichier + "'",
                     sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie, "[('C', 31), ('D', 8), ('C', 6)]\n[datetime.date(1980, 3, 12)]\n");
}

// Durations in decimal hours in a dBase file: their numeric fields are
// declared with the two decimals they hold, and read back so by dbfread
// (30 minutes 0.5, not 1); the integer fields keep none.
TEST_F(ExecutionExportBase, DecimalDurationsKeepTheirDecimalsInADBaseFile) {
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "python3-dbfread absent";
  const std::string fichier = ExporterDureesDecimalesDBase();
  ASSERT_FALSE(HasFailure());
  std::string sortie;
  ASSERT_EQ(Executer(Python() + " -c \"import dbfread,sys\n"
                                "t = dbfread.DBF(sys.argv[1], encoding='cp850')\n"
                                "print([(c.type, c.length, c.decimal_count) for c in t.fields][1:])\n"
                                "for r in t: print(list(r.values())[1:])\" '" +
                         fichier + "'",
                     sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie, "[('N', 7, 2), ('N', 10, 2), ('N', 7, 0)]\n[0.5, 1.5, 3]\n[1.5, 3.0, 2]\n");
}

// The same file read by LibreOffice (converted to CSV by its dBase
// driver): the decimals there too. Skipped, and said so, where LibreOffice
// is not installed.
TEST_F(ExecutionExportBase, DecimalDurationsReadBackByLibreOffice) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice absent (no soffice on the PATH): the dBase file is not read back by it";
  const std::string fichier = ExporterDureesDecimalesDBase();
  ASSERT_FALSE(HasFailure());
  const std::string csv = dossier_ + "csv/";
  std::string sortie;
  ASSERT_EQ(Executer("soffice --headless --convert-to csv --outdir '" + csv + "' '" + fichier + "'", sortie), 0)
      << sortie;
  std::istringstream lignes(Lire(csv + "DUREES.csv"));
  std::vector<std::string> durees;
  for (std::string ligne; std::getline(lignes, ligne);) {
    std::vector<std::string> cellules;
    std::istringstream cellule(ligne);
    for (std::string c; std::getline(cellule, c, ',');) cellules.push_back(c);
    if (cellules.size() >= 3) durees.push_back(cellules[1] + " " + cellules[2]);
  }
  // A LibreOffice without its dBase driver (libreoffice-base-drivers) loads nothing.
  ASSERT_GE(durees.size(), 2u) << sortie;
  EXPECT_EQ(std::vector<std::string>(durees.end() - 2, durees.end()), (std::vector<std::string>{"0.5 1.5", "1.5 3"}));
}

// A format with no field placed writes no file, and says so as a failure,
// whatever the format; an existing file stays as it was.
TEST_F(ExecutionExportBase, AFormatWithoutAFieldIsAFailureAndWritesNothing) {
  Ligne(Nomme(GenreProfesseur, "DUPONT"));
  TDonneeImportExport& profs = *Liste().ChercherDonnee(DonneeProfesseurs);
  profs.ReinitialiserPositions(false);
  std::vector<std::string> messages;
  testsupport::HookGuard hook(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_Oui;
  });
  for (const bool dbase : {false, true}) {
    SCOPED_TRACE(dbase ? "dBase" : "text");
    TExecutionExport run(DonneeProfesseurs);
    run.Format = {.DBase = dbase, .Separateur = dbase ? "" : "\t", .AvecEntete = true};
    run.NomFichier = dossier_ + (dbase ? "VIDE.DBF" : "VIDE.TXT");
    messages.clear();
    EXPECT_FALSE(run.Exporter(SortieFichier, 0));
    EXPECT_FALSE(std::filesystem::exists(run.NomFichier));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcrExportAucunChampPlace")}));
    EXPECT_EQ(run.MessageErreur, TraduireCle("EcrExportAucunChampPlace"));
    std::ofstream(run.NomFichier) << "avant";
    EXPECT_FALSE(run.Exporter(SortieFichier, 0));
    EXPECT_EQ(Lire(run.NomFichier), "avant");
  }
}

}  // namespace execution_export_test
