// The library base with its control file, files and formatters.
#include "netlib/NetBase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "netlib/BaseDeTest.h"
#include "support/TestSupport.h"
#include "platform/SysUtils.h"

using namespace nettest;
using testsupport::ReadFileBytes;

namespace {

void Toucher(const std::string& nom) { std::ofstream(nom, std::ios::binary) << "x"; }

// A data object of the control file: one integer.
class TDonneeTest : public TCustomNetDonnee {
  Q_CLASS(TDonneeTest, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  Integer Valeur = 0;
  Integer Crochets = 0;
  TErreur* LireEntete(IFormatter*) override { return nullptr; }
  TErreur* LireDonnee(IFormatter* f) override {
    f->LireInteger(Valeur);
    return nullptr;
  }
  TErreur* EcrireEntete(IFormatter*) override { return nullptr; }
  TErreur* EcrireDonnee(IFormatter* f) override {
    f->EcrireInteger(Valeur);
    return nullptr;
  }
  TErreur* VerifierEntete(IFormatter*) override { return nullptr; }
  TErreur* VerifierArticles(IFormatter*) override { return nullptr; }
  Integer AvantEnregistrementCommande() override { return ++Crochets; }
};

class NetBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTable();
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  }
  // Writes a base of two records and closes it.
  void EcrireBase() {
    base->ChangerVersion(VersionTest());
    Ajouter(10, "ALPHA");
    Ajouter(20, "BETA");
    ASSERT_EQ(base->Ecrire(), nullptr);
  }

  EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseTest* base = nullptr;
};

TEST_F(NetBaseTest, AWrittenBaseIsReadBackByAnotherBaseObject) {
  EcrireBase();
  XiLiberer(Table);
  Table = nullptr;
  LibererNetBases();
  CreerTable();
  base = static_cast<TBaseTest*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("plan.smp")), nullptr);
  EXPECT_EQ(base->NombreTables(), 0);
  TErreur* e = base->Lire();
  ASSERT_EQ(e, nullptr) << MessageDe(e) << " / " << (e && e->NombreFils() ? MessageDe(e->FilsNumero(0)) : "");
  EXPECT_FALSE(LectureInterrompue);
  EXPECT_EQ(base->VersionCourante().Build, 4);
  ASSERT_NE(base->Xi(), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 2u);
}

TEST_F(NetBaseTest, ReadingStopsAtAMissingTableFileAndStillRunsTheAfterReadEvent) {
  EcrireBase();
  std::filesystem::remove(dir.File("PLAN.RES"));
  TErreur* e = base->Lire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(MessageDe(e), "TNetFichier.Lire : Erreur de lecture");
  EXPECT_TRUE(LectureInterrompue);
}

TEST_F(NetBaseTest, FilesAreFoundByCodeWithoutRegardToCase) {
  base->ChangerVersion(VersionTest());
  TNetFichier* f = base->FichierDeDonnee(".res", nullptr);
  EXPECT_EQ(f, base->Xi()->Fichier());
  EXPECT_EQ(base->NombreFichiers(), 2);
}

TEST_F(NetBaseTest, TheDefaultVersionLeavesOnlyTheControlFile) {
  base->ChangerVersion(VersionTest());
  ASSERT_EQ(base->NombreTables(), 1);
  base->ChangerVersion(TypeVersionBase{});
  EXPECT_EQ(base->NombreTables(), 0);
  EXPECT_EQ(base->NombreFichiers(), 1);
  EXPECT_EQ(base->Fichier(0), base->Controle());
}

TEST_F(NetBaseTest, SaveAsOntoAReadOnlyControlFileKeepsTheOldName) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  Toucher(dir.File("AUTRE.SMP"));
  chmod(dir.File("AUTRE.SMP").c_str(), 0444);
  EXPECT_FALSE(base->EnregistrerSous(dir.File("AUTRE.SMP"), false));
  EXPECT_EQ(base->NomFichier(), dir.File("PLAN.SMP"));
}

TEST_F(NetBaseTest, SetNomFichierRefusesAReadOnlyFileWithAMessage) {
  TNetFichier f(nullptr, CreerFormatterBinaire, ".RES");
  std::string montre;
  AfficherMessageHook = [&](Integer, const std::string& texte, const std::string&, Integer) {
    montre = texte;
    return ID_OK;
  };
  EXPECT_EQ(f.SetNomFichier("/b/PLAN.SMP", false), nullptr);
  EXPECT_EQ(f.NomFichier(), "/b/PLAN.RES");
  EXPECT_EQ(TNetFichier::InsererSuffixe("_ancien", "/b/PLAN.RES"), "/b/PLAN_ancien.RES");
  EXPECT_EQ(TNetFichier::NomAncien("PLAN.RES"), (std::filesystem::current_path() / "PLAN_ancien.RES").string());
  if (geteuid() != 0) {
    Toucher(dir.File("RO.RES"));
    chmod(dir.File("RO.RES").c_str(), 0444);
    EXPECT_NE(f.SetNomFichier(dir.File("RO.SMP"), false), nullptr);
    EXPECT_EQ(montre, "netbasesA.RESNetBases)");
  }
}

TEST_F(NetBaseTest, AReadFromAnEmptySourceReadsNothing) {
  base->ChangerVersion(VersionTest());
  TMemoryStream vide;
  EXPECT_EQ(base->Xi()->Fichier()->Lire(&vide, true), nullptr);
}

// Deleting a base's files lists the folder and compares names literally: a
// stem holding pattern characters matches only itself.
TEST_F(NetBaseTest, DeletingFilesComparesTheStemLiterally) {
  ASSERT_EQ(base->SetNomFichier(dir.File("PL*N.SMP")), nullptr);
  for (const char* n : {"PL*N.SMP", "PL*N.AB", "pl*n.SPR", "PLAN.AB", "PLXN.SPR", "PL*N.ABC", "PL*NX.AB"})
    Toucher(dir.File(n));
  EXPECT_TRUE(base->SupprimerFichiers());
  std::set<std::string> restes;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) restes.insert(e.path().filename().string());
  EXPECT_EQ(restes, (std::set<std::string>{"PLAN.AB", "PLXN.SPR", "PL*N.ABC", "PL*NX.AB"}));
}

// --- the control file ---------------------------------------------------------

TEST_F(NetBaseTest, ControlOpeningsNest) {
  TNetControleBase* c = base->Controle();
  c->Ouvrir(false, 1, 0);
  c->Ouvrir(false, 1, 0);
  EXPECT_EQ(c->NombreOuvertures(), 2);
  c->FermerControle(false);
  EXPECT_TRUE(c->EstOuverte());
  c->Ouvrir(false, 1, 0);
  c->FermerControle(true);
  EXPECT_FALSE(c->EstOuverte());
  EXPECT_EQ(c->NombreOuvertures(), 0);
}

TEST_F(NetBaseTest, AnInactiveControlOpensNoFile) {
  base->Controle()->SetControleInactif(true);
  base->Controle()->Ouvrir(false, 1, 0);
  EXPECT_EQ(base->Controle()->NombreOuvertures(), 0);
  EXPECT_FALSE(FileExists(dir.File("PLAN.SMP")));
}

TEST_F(NetBaseTest, ASecondProgramCannotOpenABaseHeldOpen) {
  EcrireBase();
  base->Controle()->Ouvrir(false, 1, 0);
  ASSERT_TRUE(base->Controle()->EstOuverte());
  // Another base object of this program.
  TBaseTest autre;
  ASSERT_EQ(autre.SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  autre.Controle()->Ouvrir(false, 1, 0);
  EXPECT_FALSE(autre.Controle()->EstOuverte());
  EXPECT_NE(autre.Ecrire(), nullptr);
  // Another process.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TNetControleBase c(nullptr, CreerFormatterBinaire);
    (void)c.SetNomFichier(dir.File("PLAN.SMP"), true);
    c.Ouvrir(false, 1, 0);
    _exit(c.EstOuverte() ? 1 : 0);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  base->Controle()->FermerControle(true);
  autre.Controle()->Ouvrir(false, 1, 0);
  EXPECT_TRUE(autre.Controle()->EstOuverte());
  autre.Controle()->FermerControle(true);
}

// --- formatters and the library database file ------------------------------------

TEST_F(NetBaseTest, AOneByteFileIsRecognisedByNoFormatter) {
  TNetFichier f(nullptr, CreerFormatterBinaire, ".RES");
  TMemoryStream flux;
  const Byte un = 0xFF;
  flux.Write(&un, 1);
  EXPECT_EQ(TrouverFormatterLecture(&f, &flux), nullptr);
  flux.Write(&un, 1);
  EXPECT_EQ(TrouverFormatterLecture(&f, &flux), &TNetOldXiFormatter::Classe);
}

TEST_F(NetBaseTest, TheLibraryDatabaseFileHasItsHeaderThenItsDataBlocks) {
  base->ChangerVersion(VersionTest());
  ASSERT_TRUE(base->EnregistrerSous(dir.File("PLAN.OWK"), false));
  auto* donnee = new TDonneeTest(base, base->Controle(), ".owk", "DONNEE");
  donnee->Attacher();
  EXPECT_EQ(donnee->Fichier(), base->Controle());
  donnee->Valeur = 0x01020304;
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto octets = ReadFileBytes(dir.File("PLAN.OWK"));
  ASSERT_GE(octets.size(), 276u);
  EXPECT_EQ(testsupport::Hex({octets.begin(), octets.begin() + 9}), "0B 0D 01 00 04 54 65 73 74");
  EXPECT_EQ(testsupport::Hex({octets.begin() + 260, octets.begin() + 276}),
            "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00");
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "check_owk.py").string();
  EXPECT_EQ(std::system(("python3 " + script + " '" + dir.File("PLAN.OWK") + "' > /dev/null").c_str()), 0);
  EXPECT_EQ(std::system(("python3 " + script + " '" + dir.File("PLAN.RES") + "' 12 > /dev/null").c_str()), 0);
  donnee->Valeur = 0;
  ASSERT_EQ(base->Controle()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(donnee->Valeur, 0x01020304);
}

TEST_F(NetBaseTest, AShortLibraryDatabaseHeaderFails) {
  std::filesystem::copy_file(Donnees("entete_court.OWK"), dir.File("PLAN.OWK"));
  ASSERT_EQ(base->Controle()->SetNomFichier(dir.File("PLAN.OWK"), true), nullptr);
  TErreur* e = base->Controle()->Lire(nullptr, true);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(MessageDe(e->FilsNumero(0)), "LireEnteteFichier " + dir.File("PLAN.OWK") + " : Erreur chargement");
}

TEST_F(NetBaseTest, CommandBlocksAreRefusedNeverCarriedOut) {
  std::filesystem::copy_file(Donnees("avec_commande.OWK"), dir.File("PLAN.OWK"));
  ASSERT_EQ(base->Controle()->SetNomFichier(dir.File("PLAN.OWK"), true), nullptr);
  base->Controle()->SetAvecParametres(false);
  TErreur* e = base->Controle()->Lire(nullptr, true);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_NE(MessageDe(e->FilsNumero(0)).find("bloc de commandes refusé"), std::string::npos);
}

// --- data objects ----------------------------------------------------------------------

TEST_F(NetBaseTest, ACommandWithoutItsDataObjectFails) {
  TCommandeModification c;
  std::unique_ptr<TErreur> e(Garder(c.Traiter()));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "TCommandeModification.Traiter : FNetDonnee non trouvée");
}

TEST_F(NetBaseTest, NoCommandIsRecordedWhileTheCurrentBaseForbidsThem) {
  auto* donnee = new TDonneeTest(base, base->Controle(), ".SMP", "DONNEE");
  donnee->Attacher();
  base->InclureOption(OB_AucuneCommande);
  donnee->EnregistrerCommande();
  EXPECT_EQ(donnee->Crochets, 0);
  base->ExclureOption(OB_AucuneCommande);
  donnee->EnregistrerCommande();
  EXPECT_EQ(donnee->Crochets, 1);
  EXPECT_EQ(base->DonneeParNom("donnee"), donnee);
}

}  // namespace
