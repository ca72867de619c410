// The user's settings file of a base written whole: killed before each step
// of its writing, the file beside the base is the earlier one or the new
// one, and the next write leaves nothing else beside the base; a write that
// fails at any step, or into a folder that cannot be written, is told,
// naming the file and the reason, and keeps the earlier file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <string>

#include "application/BaseSurDisque.h"
#include "netlib/Session.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"

namespace reglagesecritsentierstest {

class ReglagesEcritsEntiers : public testsupport::BaseSurDisque {};

TEST_F(ReglagesEcritsEntiers, KilledAtEveryStepLeavesTheEarlierOrTheNewSettings) {
  OuvrirBase();
  const std::string nom = NomFichierReglagesUtilisateur(NomBase(), CodeUtilisateurConnecte);
  ASSERT_FALSE(nom.empty());
  const std::string ancien(5000, 'r');
  std::ofstream(nom, std::ios::binary) << ancien;
  const auto ecrire = [this] { EcrireReglagesUtilisateur(Base()); };
  const int etapes = testsupport::EtapesDEcriture(ecrire);
  const std::string nouveau = testsupport::ContenuDossier(a.string())[ExtractFileName(nom)];
  ASSERT_NE(nouveau, ancien);
  ASSERT_FALSE(nouveau.empty());
  ASSERT_GE(etapes, 5);
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    std::ofstream(nom, std::ios::binary) << ancien;
    ASSERT_TRUE(testsupport::TueeAvantEtape(ecrire, k));
    EXPECT_EQ(testsupport::ContenuDossier(a.string())[ExtractFileName(nom)], ancien);
  }
  const auto avant = Noms(a);
  ecrire();
  EXPECT_EQ(testsupport::ContenuDossier(a.string())[ExtractFileName(nom)], nouveau);
  std::vector<std::string> apres = Noms(a);
  std::vector<std::string> attendus = avant;
  attendus.erase(std::remove_if(attendus.begin(), attendus.end(), [](const std::string& n) { return n[0] == '.'; }),
                 attendus.end());
  EXPECT_EQ(apres, attendus) << "the killed writes' temporaries gone";
}

TEST_F(ReglagesEcritsEntiers, AFailedWriteIsToldAndKeepsTheEarlierSettings) {
  OuvrirBase();
  const std::string nom = NomFichierReglagesUtilisateur(NomBase(), CodeUtilisateurConnecte);
  ASSERT_FALSE(nom.empty());
  const std::string ancien(5000, 'r');
  for (const TAtomicFileStep etape :
       {TAtomicFileStep::Create, TAtomicFileStep::Write, TAtomicFileStep::Sync, TAtomicFileStep::Close,
        TAtomicFileStep::Rename}) {
    SCOPED_TRACE(int(etape));
    std::ofstream(nom, std::ios::binary) << ancien;
    messages.clear();
    {
      testsupport::HookGuard disque(AtomicFileStepHook, [etape](TAtomicFileStep s, const std::string&) {
        return s == etape ? ENOSPC : 0;
      });
      EcrireReglagesUtilisateur(Base());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("netReglagesNonEnregistres"), std::string::npos) << messages[0];
    EXPECT_EQ(testsupport::ContenuDossier(a.string())[ExtractFileName(nom)], ancien);
  }
  // Written, nothing is said.
  messages.clear();
  EcrireReglagesUtilisateur(Base());
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_NE(testsupport::ContenuDossier(a.string())[ExtractFileName(nom)], ancien);
}

// The base's folder that the user may not write into (a base read from a
// read-only place): the settings are not written, and he is told so, with
// the file and the system's reason, as for any other failed write; the
// earlier file stays. (Root writes anywhere: the folder then answers its
// refusal through the file seam, as it would to anyone else.)
TEST_F(ReglagesEcritsEntiers, AFolderThatCannotBeWrittenIsTold) {
  OuvrirBase();
  const std::string nom = NomFichierReglagesUtilisateur(NomBase(), CodeUtilisateurConnecte);
  ASSERT_FALSE(nom.empty());
  const std::string ancien(5000, 'r');
  std::ofstream(nom, std::ios::binary) << ancien;
  const auto avant = testsupport::ContenuDossier(a.string());
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "netReglagesNonEnregistres" ? std::string("reglages %s : %s") : cle;
  });
  messages.clear();
  ASSERT_EQ(::chmod(a.c_str(), 0555), 0);
  {
    testsupport::HookGuard dossier(AtomicFileStepHook, [](TAtomicFileStep s, const std::string&) {
      return ::geteuid() == 0 && s == TAtomicFileStep::Create ? EACCES : 0;
    });
    EcrireReglagesUtilisateur(Base());
  }
  ASSERT_EQ(::chmod(a.c_str(), 0755), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("reglages " + nom + " : "), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(SysErrorMessage(EACCES)), std::string::npos) << messages[0];
  EXPECT_EQ(testsupport::ContenuDossier(a.string()), avant);
}

}  // namespace reglagesecritsentierstest
