// The printer target on a cups-pdf queue of a private CUPS server the test
// starts (skipped, with the reason, where it cannot): two collated copies
// of pages 2 to 3 of a four-page report.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "platform/qt/Printers.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionDessin.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

extern char** environ;

namespace cibleimprimante_test {

const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const kFile = "QuillonEssai";

// One page per element, its number written on it.
class Pages : public TImprimable {
 public:
  Pages(TRapport* r, Integer n) : TImprimable(r), n_(n) {}
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    b.Canevas->Font()->SetHeight(-60);
    TDessinImp::EcrireTexte(b.Canevas, b.Rect, "Feuille " + std::to_string(i_ + 1), 2, 2, false);
    return true;
  }
  // The first element goes on the page already open and each later one asks for a new page, so n
  // elements give n pages: the 4 elements built in the test make the 4 pages it counts.
  void DimensionnerBloc(bool premier, bool, Byte& drapeaux, TSize& taille) override {
    drapeaux = BlocHauteurEntiere | (premier ? 0 : BlocNouvellePage);
    taille = Rapport()->TailleBloc(1, 1, nullptr);
  }
  // Rewinds the count, so a new pass over the same object starts again at "Feuille 1".
  void Initialiser() override {
    TImprimable::Initialiser();
    i_ = 0;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= n_; }

 private:
  Integer n_, i_ = 0;
};

// A CUPS server of the test's own, listening on a socket of its folder,
// with one cups-pdf queue.
class CupsPrive {
 public:
  // Empty means the server runs and has its queue. The constructor reports a failure here and
  // throws nothing of its own for it, so a caller tests this text before using Socket or Termines.
  std::string Raison;  // why it could not start
  std::string Socket;

  explicit CupsPrive(const std::string& dossier) : dossier_(dossier) {
    if (geteuid() != 0) {
      Raison = "the cups-pdf backend runs only for a server started as root";
      return;
    }
    // The loop does not stop at the first tool not found, so the last one names the reason, and
    // the check of the cups-pdf files after it can replace that again.
    for (const char* outil : {"cupsd", "lpadmin", "lpstat", "pdfinfo"})
      if (!outilspdf::Present(outil)) Raison = std::string(outil) + " is not installed (scripts/setup.sh installs it)";
    if (!std::filesystem::exists("/usr/lib/cups/backend/cups-pdf") || !std::filesystem::exists(kPpd))
      Raison = "printer-driver-cups-pdf is not installed (scripts/setup.sh installs it)";
    if (!Raison.empty()) return;
    Socket = dossier + "/cups.sock";
    for (const char* d : {"root", "spool", "tmp", "cache", "state"}) std::filesystem::create_directory(dossier + "/" + d);
    // World-writable with the sticky bit, as /tmp is, for server helpers that run under another
    // account.
    chmod((dossier + "/tmp").c_str(), 01777);
    // mkdtemp makes the folder with mode 0700; other accounts must be able to pass through it to
    // reach the socket and the folders inside.
    chmod(dossier.c_str(), 0755);
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before cupsd starts and reads it.
    std::ofstream(dossier + "/cupsd.conf") << "Listen " << Socket << "\nLogLevel warn\nWebInterface No\n"
                                           << "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                                           << "<Policy default>\n <Limit All>\n  Order allow,deny\n  Allow all\n"
                                           << " </Limit>\n</Policy>\n";
    std::ofstream(dossier + "/cups-files.conf")
        << "ServerRoot " << dossier << "/root\nRequestRoot " << dossier << "/spool\nTempDir " << dossier
        << "/tmp\nCacheDir " << dossier << "/cache\nStateDir " << dossier << "/state\nErrorLog " << dossier
        << "/error_log\nAccessLog " << dossier << "/access_log\nPageLog " << dossier << "/page_log\n"
        << "Sandboxing Relaxed\n";
    std::string c = dossier + "/cupsd.conf", s = dossier + "/cups-files.conf";
    // With -f cupsd stays in the foreground: the pid received is the server itself, which the
    // destructor can then signal and wait for. The strings c and s are named variables because
    // argv points into their buffers.
    char* argv[] = {const_cast<char*>("cupsd"), const_cast<char*>("-f"), const_cast<char*>("-c"), c.data(),
                    const_cast<char*>("-s"), s.data(), nullptr};
    if (posix_spawnp(&pid_, "cupsd", nullptr, nullptr, argv, environ) != 0) {
      // The pid is unspecified after a failed spawn; -1 keeps the destructor from signalling some
      // other process.
      pid_ = -1;
      Raison = "cupsd could not be started";
      return;
    }
    // Waits at most 100 times 50 ms, 5 seconds, and goes on as soon as the socket appears. The
    // loop does not tell which of the two ended it, so the socket is tested again below.
    for (int i = 0; i < 100 && !std::filesystem::exists(Socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Placed after -p, the option -E enables the queue and makes it accept jobs; before it, the
    // same letter would ask for encryption.
    outilspdf::Resultat r = outilspdf::Lancer("lpadmin -h '" + Socket + "' -p " + kFile + " -E -v cups-pdf:/ -P " + kPpd);
    if (!std::filesystem::exists(Socket) || r.Code != 0) Raison = "the private CUPS server did not answer: " + r.Sortie;
  }
  // Waits for the server to end after the signal, so that it no longer writes into its folder when
  // the caller deletes it.
  ~CupsPrive() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The jobs completed on the queue, as lpstat lists them.
  std::string Termines() const { return outilspdf::Lancer("lpstat -h '" + Socket + "' -W completed -o").Sortie; }

 private:
  std::string dossier_;
  pid_t pid_ = -1;
};

// Points libcups (the one Qt's printing uses) at a server; nullptr: the default.
bool DefinirServeurCups(const char* serveur) {
  // RTLD_NOLOAD answers a handle only if the library is already in the process, so the setting
  // reaches the copy in use; it is loaded afresh only when there is none.
  void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!lib) lib = dlopen("libcups.so.2", RTLD_NOW);
  if (!lib) return false;
  auto definir = reinterpret_cast<void (*)(const char*)>(dlsym(lib, "cupsSetServer"));
  if (definir) definir(serveur);
  return definir != nullptr;
}

}  // namespace cibleimprimante_test

TEST(CibleImprimante, TwoCollatedCopiesOfTwoPagesOnACupsPdfQueue) {
  // A short folder: a socket's path is limited to 107 bytes.
  char modele[] = "/tmp/quillon-cups-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  struct Nettoyage {
    std::string Dossier;
    ~Nettoyage() { std::filesystem::remove_all(Dossier); }
  } nettoyage{modele};
  // Declared after nettoyage and so destroyed before it: the server stops first, then its folder
  // is removed.
  cibleimprimante_test::CupsPrive cups(modele);
  if (!cups.Raison.empty()) GTEST_SKIP() << cups.Raison;
  if (!cibleimprimante_test::DefinirServeurCups(cups.Socket.c_str())) GTEST_SKIP() << "libcups cannot be reached";
  // A printer object of its own for this server; a fresh one is put back after.
  struct Remise {
    ~Remise() {
      SetPrinter(new TPrinter);
      cibleimprimante_test::DefinirServeurCups(nullptr);
    }
  } remise;
  // Made after the server's address is set, since the queue looked up below exists only on the
  // private server.
  SetPrinter(new TPrinter);
  const Integer index = Printer()->Printers()->IndexOf(cibleimprimante_test::kFile);
  ASSERT_GE(index, 0) << "queue not listed";
  Printer()->SetPrinterIndex(index);
  const Integer copiesAvant = Printer()->Copies();

  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TRapport rapport;
  TCibleRapportImprimante cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->TitreApplication = "Quillon";
  rapport.Options()->TitreDocument = "Essai impression";
  rapport.Options()->Orientation = 0;
  cible.OptionsImprimante()->Copies = 2;
  cible.OptionsImprimante()->CopiesTriees = true;
  // The pointer is not kept: building the element with the report is enough to attach it, as the
  // page count below shows.
  new cibleimprimante_test::Pages(&rapport, 4);
  rapport.Preparer();
  ASSERT_EQ(rapport.NombrePages(), 4);
  rapport.DefinirPlagePages(2, 3);
  ASSERT_TRUE(rapport.ExecuterCible());
  EXPECT_EQ(Printer()->Copies(), copiesAvant);  // the printer's settings are put back

  std::string termines;
  // Polls for up to 20 seconds (200 times 100 ms) until the queue's name shows among the completed
  // jobs.
  for (int i = 0; i < 200 && termines.find(cibleimprimante_test::kFile) == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    termines = cups.Termines();
  }
  ASSERT_NE(termines.find(std::string(cibleimprimante_test::kFile) + "-"), std::string::npos) << termines;
  // Takes the number between the first hyphen and the first space: for "QuillonEssai-1 root" these
  // stand at 12 and 14, giving one character from 13, "1". The queue's name must therefore hold no
  // hyphen.
  const std::string job = termines.substr(termines.find('-') + 1, termines.find(' ') - termines.find('-') - 1);

  // cups-pdf names its capture after the job's title, in the user's PDF folder.
  std::string capture;
  const std::string pdf = std::string(getenv("HOME") ? getenv("HOME") : "/root") + "/PDF";
  for (int i = 0; i < 50 && capture.empty(); ++i) {
    if (std::filesystem::exists(pdf))
      for (const auto& f : std::filesystem::directory_iterator(pdf))
        if (f.path().filename().string().find("-job_" + job + ".pdf") != std::string::npos) capture = f.path();
    if (capture.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(capture.empty()) << "no capture for job " << job;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
  // title's spaces have become underscores.
  EXPECT_EQ(std::filesystem::path(capture).filename().string().rfind("Quillon_-_Essai", 0), 0u) << capture;
  outilspdf::Resultat info = outilspdf::Lancer("pdfinfo '" + capture + "'");
  // Removed as soon as pdfinfo has read it, before the checks on its answer, so a failure there
  // leaves nothing in the user's folder.
  std::filesystem::remove(capture);
  EXPECT_EQ(info.Code, 0) << info.Sortie;
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Pages"), "4") << info.Sortie;  // 2, 3, 2, 3
}

TEST(CibleImprimante, DeviceSettingsForTheRunOnly) {
  struct Remise {
    // Drops the printer object whose paper and copies this test changed, so later tests do not
    // inherit them.
    ~Remise() { SetPrinter(new TPrinter); }
  } remise;
  SetPrinter(new TPrinter);
  TPrinter* p = Printer();
  p->SetPaperSize(DMPAPER_A3);
  p->SetCopies(3);
  TRapport rapport;
  TCibleRapportImprimante cible(&rapport);
  rapport.DefinirCible(&cible);
  // Paper 0 and copies 0: the printer's own are left as they are.
  cible.OptionsImprimante()->FormatPapier = 0;
  cible.OptionsImprimante()->Copies = 0;
  cible.AppliquerParametresPeripherique();
  EXPECT_EQ(p->PaperSize(), DMPAPER_A3);
  EXPECT_EQ(p->Copies(), 3);
  EXPECT_EQ(p->Orientation(), poLandscape);  // the report's orientation (landscape by default)
  // Widths are in tenths of a millimetre: A3 on its side is 420 mm wide, 4200, accepted to within
  // 1 mm.
  EXPECT_NEAR(rapport.LargeurPapier(), 4200, 10);
  cible.RestaurerPeripherique();
  EXPECT_EQ(p->Orientation(), poPortrait);

  cible.OptionsImprimante()->FormatPapier = DMPAPER_A5;
  cible.OptionsImprimante()->Copies = 2;
  cible.OptionsImprimante()->CopiesTriees = true;
  // Follows a restore, so the settings saved this time are again A3 and 3 copies, the values
  // expected back at the end.
  cible.AppliquerParametresPeripherique();
  EXPECT_EQ(p->PaperSize(), DMPAPER_A5);
  EXPECT_EQ(p->Copies(), 2);
  EXPECT_TRUE(p->Collate);
  cible.RestaurerPeripherique();
  EXPECT_EQ(p->PaperSize(), DMPAPER_A3);
  EXPECT_EQ(p->Copies(), 3);
  EXPECT_FALSE(p->Collate);
}
