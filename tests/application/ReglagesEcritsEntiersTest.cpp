// The user's settings file of a base written whole: killed before each step
// of its writing, the file beside the base is the earlier one or the new
// one, and the next write leaves nothing else beside the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "application/BaseSurDisque.h"
#include "netlib/Session.h"
#include "support/EcrituresTuees.h"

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

}  // namespace reglagesecritsentierstest
