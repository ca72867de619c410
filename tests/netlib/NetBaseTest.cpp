// The library base with its control file, files and formatters.
#include "netlib/NetBase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "netlib/BaseDeTest.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "platform/SysUtils.h"

using namespace nettest;
using testsupport::ReadFileBytes;

namespace {

// The one byte matters less than the file itself: tests need a file that exists, to make it
// read-only or to have it listed by a delete. The temporary stream closes at the end of the
// statement, so the file is complete before any chmod that follows.
void Toucher(const std::string& nom) { std::ofstream(nom, std::ios::binary) << "x"; }

// A data object of the control file: one integer.
class TDonneeTest : public TCustomNetDonnee {
  Q_CLASS(TDonneeTest, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  Integer Valeur = 0;
  // Counts the runs of AvantEnregistrementCommande on this object, so a test can tell whether
  // recording a command got that far.
  Integer Crochets = 0;
  TErreur* LireEntete(IFormatter*) override { return nullptr; }
  TErreur* LireDonnee(IFormatter* f) override {
    // Must mirror EcrireDonnee: the same single integer. The header methods read and write
    // nothing, so this integer is the whole content of the object.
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
  TErreur* TraiterCommande(TCommandeModification*) override {
    ++CommandesTraitees;
    return nullptr;
  }
  // Static because reading a header can replace the object a test attached: a count kept in the
  // object would be lost with it. It therefore outlives each test and must be set to 0 before use.
  static inline Integer CommandesTraitees = 0;
};

// Each test starts with an empty table and a base that has a file name but no version yet, so it
// declares no table. A test that needs the table's file calls ChangerVersion or EcrireBase first.
class NetBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTable();
    // Set before the base is asked for: the static_cast below is valid only because this hook
    // makes TBaseTest objects.
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  }
  // Writes a base of two records and closes it.
  void EcrireBase() {
    // The version is what declares the table. Without it the base would have only its control
    // file, and the records would have no file to go to.
    base->ChangerVersion(VersionTest());
    Ajouter(10, "ALPHA");
    Ajouter(20, "BETA");
    ASSERT_EQ(base->Ecrire(), nullptr);
  }

  EnvironnementBase env;
  testsupport::TempDir dir;
  // Not deleted by the fixture. LibererNetBases releases the object, so a test that calls it must
  // fetch the base again before using this pointer.
  TBaseTest* base = nullptr;
};

TEST_F(NetBaseTest, AWrittenBaseIsReadBackByAnotherBaseObject) {
  EcrireBase();
  // Both the records and the base object are dropped, so whatever is found after Lire can only
  // come from the files.
  XiLiberer(Table);
  Table = nullptr;
  LibererNetBases();
  CreerTable();
  base = static_cast<TBaseTest*>(NetBaseNumero(0));
  // The files were written as PLAN.SMP: the lower-case name must still lead to them.
  ASSERT_EQ(base->SetNomFichier(dir.File("plan.smp")), nullptr);
  // No version has been set on this new object. The table appears only when Lire takes the version
  // from the control file.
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
  // The control file stays, so the read gets as far as declaring the table and fails on the
  // table's own file.
  std::filesystem::remove(dir.File("PLAN.RES"));
  TErreur* e = base->Lire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(MessageDe(e), "TNetFichier.Lire : Erreur de lecture");
  // This flag is how the after-read event shows that it ran and knew of the stop. A complete read
  // leaves it false, as the test above checks.
  EXPECT_TRUE(LectureInterrompue);
}

TEST_F(NetBaseTest, FilesAreFoundByCodeWithoutRegardToCase) {
  base->ChangerVersion(VersionTest());
  TNetFichier* f = base->FichierDeDonnee(".res", nullptr);
  EXPECT_EQ(f, base->Xi()->Fichier());
  // The lookup returned the table's existing file and added none: the count is still the control
  // file plus the .RES file.
  EXPECT_EQ(base->NombreFichiers(), 2);
}

TEST_F(NetBaseTest, TheDefaultVersionLeavesOnlyTheControlFile) {
  base->ChangerVersion(VersionTest());
  ASSERT_EQ(base->NombreTables(), 1);
  // A default version declares no table: the count goes from 1 to 0, the table's file goes with
  // it, and the control file is left at index 0.
  base->ChangerVersion(TypeVersionBase{});
  EXPECT_EQ(base->NombreTables(), 0);
  EXPECT_EQ(base->NombreFichiers(), 1);
  EXPECT_EQ(base->Fichier(0), base->Controle());
}

TEST_F(NetBaseTest, SaveAsOntoAReadOnlyControlFileKeepsTheOldName) {
  // Permission bits do not stop root, so the refusal this test waits for could not happen.
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  Toucher(dir.File("AUTRE.SMP"));
  chmod(dir.File("AUTRE.SMP").c_str(), 0444);
  EXPECT_FALSE(base->EnregistrerSous(dir.File("AUTRE.SMP"), false));
  EXPECT_EQ(base->NomFichier(), dir.File("PLAN.SMP"));
}

TEST_F(NetBaseTest, SetNomFichierRefusesAReadOnlyFileWithAMessage) {
  TNetFichier f(nullptr, CreerFormatterBinaire, ".RES");
  std::string montre;
  // Takes the place of the message display: the text is kept for the check below and OK is
  // answered at once, so no test waits for a user.
  testsupport::HookGuard hook(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    montre = texte;
    return ID_OK;
  });
  EXPECT_EQ(f.SetNomFichier("/b/PLAN.SMP", false), nullptr);
  // The file keeps its own extension and takes only folder and stem from the name given:
  // /b/PLAN.SMP becomes /b/PLAN.RES.
  EXPECT_EQ(f.NomFichier(), "/b/PLAN.RES");
  EXPECT_EQ(TNetFichier::InsererSuffixe("_ancien", "/b/PLAN.RES"), "/b/PLAN_ancien.RES");
  // A name without a folder is completed with the current directory, and the suffix goes between
  // stem and extension.
  EXPECT_EQ(TNetFichier::NomAncien("PLAN.RES"), (std::filesystem::current_path() / "PLAN_ancien.RES").string());
  if (geteuid() != 0) {
    Toucher(dir.File("RO.RES"));
    chmod(dir.File("RO.RES").c_str(), 0444);
    // RO.SMP is given but RO.RES is the read-only file: the check must be made on the name after
    // the extension is replaced.
    EXPECT_NE(f.SetNomFichier(dir.File("RO.SMP"), false), nullptr);
    EXPECT_EQ(montre, "netbasesA.RESNetBases)");
  }
}

TEST_F(NetBaseTest, AReadFromAnEmptySourceReadsNothing) {
  base->ChangerVersion(VersionTest());
  TMemoryStream vide;
  // No bytes at all counts as nothing to read, not as a damaged file, so no error comes back.
  EXPECT_EQ(base->Xi()->Fichier()->Lire(&vide, true), nullptr);
}

// Deleting a base's files lists the folder and compares names literally: a
// stem holding pattern characters matches only itself.
TEST_F(NetBaseTest, DeletingFilesComparesTheStemLiterally) {
  ASSERT_EQ(base->SetNomFichier(dir.File("PL*N.SMP")), nullptr);
  // The first three go, pl*n.SPR included, since case is ignored. PLAN.AB and PLXN.SPR would be
  // lost if the star were a pattern. PL*NX.AB has a longer stem, and PL*N.ABC stays although its
  // stem is equal, because of its extension.
  for (const char* n : {"PL*N.SMP", "PL*N.AB", "pl*n.SPR", "PLAN.AB", "PLXN.SPR", "PL*N.ABC", "PL*NX.AB"})
    Toucher(dir.File(n));
  EXPECT_TRUE(base->SupprimerFichiers());
  // A set, because a directory is listed in no fixed order.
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
  // With false, one level is undone: 2 openings become 1 and the control stays open. The next
  // Ouvrir brings it back to 2, and FermerControle(true) then drops both levels at once, to 0.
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
  // The folder starts empty, so the absence of the file shows that Ouvrir did not create it
  // either.
  EXPECT_FALSE(FileExists(dir.File("PLAN.SMP")));
}

TEST_F(NetBaseTest, ASecondProgramCannotOpenABaseHeldOpen) {
  EcrireBase();
  base->Controle()->Ouvrir(false, 1, 0);
  ASSERT_TRUE(base->Controle()->EstOuverte());
  // Another base object of this program.
  TBaseTest autre;
  // Taking the name of a base held elsewhere is allowed. Only opening it and writing it are
  // refused.
  ASSERT_EQ(autre.SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  autre.Controle()->Ouvrir(false, 1, 0);
  EXPECT_FALSE(autre.Controle()->EstOuverte());
  EXPECT_NE(autre.Ecrire(), nullptr);
  // Another process.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child inherits a copy of the parent's objects, with the control already open. A new
    // control object has to open the file by itself, as a separate program would.
    TNetControleBase c(nullptr, CreerFormatterBinaire);
    (void)c.SetNomFichier(dir.File("PLAN.SMP"), true);
    c.Ouvrir(false, 1, 0);
    // _exit skips the destructors and the test framework's own ending, which belong to the parent.
    // The answer travels in the exit code: 0 when the opening was refused, 1 when it succeeded.
    _exit(c.EstOuverte() ? 1 : 0);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  // The exit code has a meaning only if the child ended normally, so this comes before
  // WEXITSTATUS.
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  base->Controle()->FermerControle(true);
  // The same object that was refused can open once the holder has closed: a refusal is not
  // remembered.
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
  // One byte is too short to decide on a format. With a second FF the content is recognised as the
  // old Xi format.
  EXPECT_EQ(TrouverFormatterLecture(&f, &flux), nullptr);
  flux.Write(&un, 1);
  EXPECT_EQ(TrouverFormatterLecture(&f, &flux), &TNetOldXiFormatter::Classe);
}

// A small base written as ".OWK" with its table file beside it, both checked
// by an independent reader of the layouts, then read back.
TEST_F(NetBaseTest, TheLibraryDatabaseFileHasItsHeaderThenItsDataBlocks) {
  base->ChangerVersion(VersionTest());
  Ajouter(10, "ALPHA");
  Ajouter(20, "BETA");
  ASSERT_TRUE(base->EnregistrerSous(dir.File("PLAN.OWK"), false));
  auto* donnee = new TDonneeTest(base, base->Controle(), ".owk", "DONNEE");
  donnee->Attacher();
  // The code ".owk" finds the control file, which took that extension in the save-as. The object
  // joins that file instead of getting one of its own.
  EXPECT_EQ(donnee->Fichier(), base->Controle());
  // Four different bytes make the byte order visible: the integer is stored low byte first, which
  // is why the script is given 04030201.
  donnee->Valeur = 0x01020304;
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto octets = ReadFileBytes(dir.File("PLAN.OWK"));
  // The header's text takes 256 bytes after the first 4, a length byte and room for 255
  // characters, so the version starts at 260. Its four 4-byte integers end at 276.
  ASSERT_GE(octets.size(), 276u);
  // After the first four bytes, 04 is the length of the text and 54 65 73 74 are the letters of
  // "Test".
  EXPECT_EQ(testsupport::Hex({octets.begin(), octets.begin() + 9}), "0B 0D 01 00 04 54 65 73 74");
  EXPECT_EQ(testsupport::Hex({octets.begin() + 260, octets.begin() + 276}),
            "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00");
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "check_owk.py").string();
  EXPECT_EQ(std::system(("python3 '" + script + "' owk '" + dir.File("PLAN.OWK") +
                         "' Test 1 2 3 4 DATA DONNEE TDonneeTest 04030201")
                            .c_str()),
            0);
  // 12 is the size of a record's slot, followed by the value and text expected in each record.
  EXPECT_EQ(std::system(("python3 '" + script + "' table '" + dir.File("PLAN.RES") + "' 12 10:ALPHA 20:BETA").c_str()),
            0);
  // The reader is not lenient: a file with one byte more is refused.
  { std::ofstream(dir.File("PLAN.RES"), std::ios::binary | std::ios::app) << 'x'; }
  EXPECT_NE(std::system(("python3 '" + script + "' table '" + dir.File("PLAN.RES") + "' 12 10:ALPHA 20:BETA > /dev/null")
                            .c_str()),
            0);
  // Cleared first, so that the value checked below must have been read from the file.
  donnee->Valeur = 0;
  ASSERT_EQ(base->Controle()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(donnee->Valeur, 0x01020304);
}

TEST_F(NetBaseTest, AShortLibraryDatabaseHeaderFails) {
  std::filesystem::copy_file(Donnees("entete_court.OWK"), dir.File("PLAN.OWK"));
  ASSERT_EQ(base->Controle()->SetNomFichier(dir.File("PLAN.OWK"), true), nullptr);
  TErreur* e = base->Controle()->Lire(nullptr, true);
  ASSERT_NE(e, nullptr);
  // The outer error wraps the cause as its single child, and it is the child that names the step
  // and the file.
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(MessageDe(e->FilsNumero(0)), "LireEnteteFichier " + dir.File("PLAN.OWK") + " : Erreur chargement");
}

TEST_F(NetBaseTest, CommandBlocksAreRefusedNeverCarriedOut) {
  std::filesystem::copy_file(Donnees("avec_commande.OWK"), dir.File("PLAN.OWK"));
  ASSERT_EQ(base->Controle()->SetNomFichier(dir.File("PLAN.OWK"), true), nullptr);
  base->Controle()->SetAvecParametres(false);
  // The data object the command names exists and would take it (reading
  // the header declares the base's tables again, which replaces it).
  auto* cible = new TDonneeTest(base, base->Controle(), ".RES", ".RES");
  cible->Attacher();
  TDonneeTest::CommandesTraitees = 0;
  TErreur* e = base->Controle()->Lire(nullptr, true);
  ASSERT_NE(e, nullptr);
  // Refusal shows in two ways: the read fails with one child error about the command block, and
  // the static count stays at 0, so no object of this class was given the command.
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_NE(MessageDe(e->FilsNumero(0)).find("bloc de commandes refusé"), std::string::npos);
  EXPECT_EQ(TDonneeTest::CommandesTraitees, 0);
}

// --- data objects ----------------------------------------------------------------------

TEST_F(NetBaseTest, ACommandWithoutItsDataObjectFails) {
  // A command built on its own has no data object. Traiter must answer an error that says so
  // instead of using the absent object.
  TCommandeModification c;
  std::unique_ptr<TErreur> e(Garder(c.Traiter()));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "TCommandeModification.Traiter : FNetDonnee non trouvée");
}

TEST_F(NetBaseTest, NoCommandIsRecordedWhileTheCurrentBaseForbidsThem) {
  auto* donnee = new TDonneeTest(base, base->Controle(), ".SMP", "DONNEE");
  donnee->Attacher();
  // The same call is made with the option set, then cleared. The count stays at 0 the first time,
  // so the option is looked at before the hook runs, and reaches 1 the second.
  base->InclureOption(OB_AucuneCommande);
  donnee->EnregistrerCommande();
  EXPECT_EQ(donnee->Crochets, 0);
  base->ExclureOption(OB_AucuneCommande);
  donnee->EnregistrerCommande();
  EXPECT_EQ(donnee->Crochets, 1);
  EXPECT_EQ(base->DonneeParNom("donnee"), donnee);
}

// --- a base received or sent whole, interfaces, the administrator hook -----------

TEST_F(NetBaseTest, ABaseIsReadFromTheStreamsASourceSupplies) {
  EcrireBase();
  std::map<std::string, std::vector<Byte>> fichiers;
  ASSERT_EQ(base->Ecrire([&](TNetFichier* f, TMemoryStream& flux) {
              // The buffer has the size of the whole stream and is filled by one Read from the
              // current position, so the stream must be handed over at its start.
              std::vector<Byte> octets(std::size_t(flux.GetSize()));
              flux.Read(octets.data(), Integer(octets.size()));
              fichiers[f->Code()] = octets;
            }),
            nullptr);
  ASSERT_EQ(fichiers.size(), 2u);
  XiLiberer(Table);
  Table = nullptr;
  LibererNetBases();
  // With both files gone from the folder, the records can come only from the streams filled below.
  for (const char* nom : {"PLAN.SMP", "PLAN.RES"}) std::filesystem::remove(dir.File(nom));
  CreerTable();
  base = static_cast<TBaseTest*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  std::vector<std::string> demandes;
  TErreur* e = base->Lire([&](TNetFichier* f, TMemoryStream& flux) {
    demandes.push_back(f->Code());
    const auto& octets = fichiers[f->Code()];
    flux.Write(octets.data(), Integer(octets.size()));
  });
  ASSERT_EQ(e, nullptr) << MessageDe(e);
  // The table's file is asked for once reading the control file declared it.
  EXPECT_EQ(demandes, (std::vector<std::string>{".SMP", ".RES"}));
  EXPECT_EQ(XiNombreFiches(Table), 2u);
  // Reading from supplied streams leaves the disk alone: the table's file is not created again.
  EXPECT_FALSE(FileExists(dir.File("PLAN.RES")));
  // A file the source leaves empty is not read.
  XiLiberer(Table);
  // A new empty table, otherwise the two records of the previous read would still be there and the
  // count of 0 below would prove nothing.
  CreerTable();
  EXPECT_EQ(base->Lire([&](TNetFichier* f, TMemoryStream& flux) {
    if (f->Code() == ".SMP") flux.Write(fichiers[".SMP"].data(), Integer(fichiers[".SMP"].size()));
  }),
            nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 0u);
}

TEST_F(NetBaseTest, BasesFilesAndDataObjectsAnswerTheirInterfaces) {
  base->ChangerVersion(VersionTest());
  // Seen as a plain TObject, the base must be asked at run time. The expected side is cast to the
  // interface because, with several bases, an interface pointer may differ from the object's
  // address.
  TObject* b = base;
  EXPECT_EQ(SupportsAs<IControleBase>(b), static_cast<IControleBase*>(base->Controle()));
  EXPECT_EQ(SupportsAs<INetFichierParametres>(b), static_cast<INetFichierParametres*>(base->Controle()));
  EXPECT_EQ(SupportsAs<IVerifiable>(b), static_cast<IVerifiable*>(base));
  TNetFichier* fichier = base->Xi()->Fichier();
  INetFichier* f = SupportsAs<INetFichier>(static_cast<TObject*>(fichier));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Code(), ".RES");
  EXPECT_EQ(f->Donnee(0), base->Xi());
  // Only the control file carries parameters, so a table's file must answer null here.
  EXPECT_EQ(SupportsAs<INetFichierParametres>(static_cast<TObject*>(fichier)), nullptr);
  EXPECT_EQ(SupportsAs<IVerifiable>(static_cast<TObject*>(fichier)), static_cast<IVerifiable*>(fichier->Verifiable()));
  IEnvoiPartiel* envoiFichier = SupportsAs<IEnvoiPartiel>(static_cast<TObject*>(fichier));
  ASSERT_NE(envoiFichier, nullptr);
  envoiFichier->CommencerEnvoiPartiel();  // every data object of the file, not the file's own flag
  EXPECT_TRUE(base->Xi()->EnvoiPartiel());
  EXPECT_FALSE(envoiFichier->EnvoiPartiel());
  envoiFichier->TerminerEnvoiPartiel();
  EXPECT_FALSE(base->Xi()->EnvoiPartiel());
  TObject* donnee = base->Xi();
  EXPECT_EQ(SupportsAs<IControleBase>(donnee), static_cast<IControleBase*>(base->Controle()));
  EXPECT_EQ(SupportsAs<IEnvoiPartiel>(donnee), static_cast<IEnvoiPartiel*>(base->Xi()));
  // The receiver is given the file's stream from its start.
  Ajouter(10, "A");
  ASSERT_EQ(base->Ecrire(), nullptr);
  // Starts at a value no stream can give, so a receiver that is never called fails the check.
  Int64 taille = -1;
  f->FournirFlux([&](TStream* flux) { taille = flux->GetSize() - flux->GetPosition(); });
  // One record makes two slots, since the file begins with a slot that holds no record. Size minus
  // position equals the whole size only if the stream is at its start.
  EXPECT_EQ(taille, 2 * S);
  EXPECT_FALSE(fichier->EstOuvert());
}

// A table whose after-load hook counts its runs.
class TTableCrochet : public TNetXi {
 public:
  TTableCrochet() : TNetXi(nullptr, nullptr, S, ".CRO", ".CRO", false, nullptr) {}
  TErreur* CrochetApresChargement() override {
    ++Executions;
    return nullptr;
  }
  Integer Executions = 0;
};

// The after-load treatments create default records: they run only for a
// user the start-up says administers the base, never by default.
TEST_F(NetBaseTest, AfterLoadTreatmentsRunOnlyForAnAdministrator) {
  struct Cas {
    const char* nom;
    std::function<bool()> crochet;
    bool fusion;
    Integer executions;
  };
  // An unfilled hook counts as a refusal, and a merge prevails even for an administrator. Only the
  // third case may run the treatment.
  const Cas cas[] = {
      {"hook not filled", nullptr, false, 0},
      {"not an administrator", [] { return false; }, false, 0},
      {"administrator", [] { return true; }, false, 1},
      {"administrator, merge", [] { return true; }, true, 0},
  };
  testsupport::HookGuard hooks;
  // The hook is put under the guard before the loop changes it, so that the last case's answer
  // does not reach other tests.
  hooks.Keep(ConnecteEstAdministrateurHook);
  for (const Cas& c : cas) {
    ConnecteEstAdministrateurHook = c.crochet;
    // The option goes on the base although the table below is built without any reference to it:
    // the treatment has to consult the current base.
    if (c.fusion) base->InclureOption(OB_Fusion);
    // A new table for each case, so its count starts at 0.
    TTableCrochet t;
    EXPECT_EQ(t.FaireApresChargementFichier(), nullptr);
    EXPECT_EQ(t.Executions, c.executions) << c.nom;
    // Cleared after every case, set or not, so that a merge never carries over into the next one.
    base->ExclureOption(OB_Fusion);
  }
}

}  // namespace
