// The automatic backup over a base on the disk, with a scripted clock and
// timer: when a backup is due, what the next date becomes and how long the
// timer is set for; the copy "<stem>_SAUV" in its folder; a folder that
// cannot be made; a backup that fails half-way leaves the open base under
// its own name and lock.
#include "application/SauvegardeAutomatique.h"

#include <optional>

#include "application/BaseSurDisque.h"
#include "application/Fichier.h"
#include "framework/MessagesSkin.h"
#include "support/HookGuard.h"

namespace fs = std::filesystem;

namespace {

constexpr TDateTime Maintenant = 45000.5;  // noon
constexpr TDateTime UneHeure = 1.0 / 24;

class SauvegardeAutomatique : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    hooks.Replace(MinuterieSauvegarde.Maintenant, [] { return Maintenant; });
    hooks.Replace(MinuterieSauvegarde.Armer, [this](Int64 ms) { delai = ms; });
    hooks.Replace(MinuterieSauvegarde.Desactiver, [this] { delai.reset(); ++arrets; });
    c = fs::path(dir.File("c"));
  }
  void Regler(bool active, Integer code, TDateTime prochaine, const std::string& dossier) {
    TParametresBase* p = ParametresBase();
    p->ModifierSauvegardeActive(active);
    p->ModifierFrequenceSauvegarde(code);
    p->ModifierDateProchaineSauvegarde(prochaine);
    p->ModifierRepertoireSauvegarde(dossier);
  }
  bool Sauvegardee() const { return fs::exists(c / "Lycee_SAUV.SMP"); }

  fs::path c;
  std::optional<Int64> delai;  // the timer's delay while it runs
  Integer arrets = 0;
};

TEST(SauvegardeAutomatiqueHeures, CodesEtIntervalles) {
  const Integer heures[] = {1, 2, 4, 6, 12, 24};
  for (Integer code = 0; code < 6; ++code) EXPECT_EQ(HeuresSauvegarde(code), heures[code]) << code;
  for (Integer code : {-1, 6, 7, 1000}) EXPECT_EQ(HeuresSauvegarde(code), 1) << code;
  EXPECT_EQ(IntervalleSauvegarde(5), 1.0);
  EXPECT_TRUE(MemeMoment(Maintenant, Maintenant + 0.9 / 86400000.0));
  EXPECT_FALSE(MemeMoment(Maintenant, Maintenant + 1.1 / 86400000.0));
  EXPECT_EQ(NomFichierSauvegarde("/d/Sauv/Lycee.SMP"), "Lycee_SAUV.SMP");
}

// Arming with the settings of each row: whether a backup is made at once,
// the next date afterwards and the timer's delay (none: stopped).
TEST_F(SauvegardeAutomatique, ArmerSelonLesReglages) {
  struct Cas {
    const char* nom;
    bool active;
    Integer code;
    TDateTime prochaine;
    bool sauvegarde;
    TDateTime prochaineApres;
    std::optional<Int64> delai;
  };
  const Cas cas[] = {
      {"pas encore due", true, 5, Maintenant + 2 * UneHeure, false, Maintenant + 2 * UneHeure, 2 * 3600000},
      {"code 5 en retard : un jour", true, 5, Maintenant - UneHeure, true, Maintenant + 1.0, 86400000},
      {"code 7 en retard : une heure", true, 7, Maintenant - UneHeure, true, Maintenant + UneHeure, 3600000},
      {"due a la milliseconde pres", true, 0, Maintenant + 0.5 / 86400000.0, true, Maintenant + UneHeure, 3600000},
      {"inactive et en retard", false, 0, Maintenant - 10, false, Maintenant - 10, std::nullopt},
      {"inactive et a venir", false, 0, Maintenant + UneHeure, false, Maintenant + UneHeure, std::nullopt},
  };
  OuvrirBase();
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    fs::remove_all(c);
    Regler(k.active, k.code, k.prochaine, c.string());
    delai = 12345;
    arrets = 0;
    ArmerSauvegarde();
    EXPECT_GE(arrets, 1);
    EXPECT_EQ(Sauvegardee(), k.sauvegarde);
    EXPECT_NEAR(ParametresBase()->DateProchaineSauvegarde(), k.prochaineApres, 1e-9);
    EXPECT_EQ(delai, k.delai);
    EXPECT_TRUE(BaseIntacte());
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// The timer running out: a backup, the next date one interval later, the
// timer set again. Switched off meanwhile, it copies nothing.
TEST_F(SauvegardeAutomatique, LaMinuterieSauvegardeEtReArme) {
  OuvrirBase();
  Regler(true, 2, Maintenant, c.string());
  ParametresBase()->ModifierDateProchaineSauvegarde(Maintenant + UneHeure);
  SauvegardeAutomatiqueEchue();
  EXPECT_TRUE(Sauvegardee());
  EXPECT_NEAR(ParametresBase()->DateProchaineSauvegarde(), Maintenant + 4 * UneHeure, 1e-9);
  EXPECT_EQ(delai, 4 * 3600000);

  fs::remove_all(c);
  ParametresBase()->ModifierSauvegardeActive(false);
  SauvegardeAutomatiqueEchue();
  EXPECT_FALSE(Sauvegardee());
  EXPECT_FALSE(delai.has_value());
}

// The backup replaces every file of the previous one; an empty folder
// setting means the base's own folder; the defaults.
TEST_F(SauvegardeAutomatique, LaSauvegardeRemplaceLaPrecedente) {
  OuvrirBase();
  fs::create_directories(c);
  testsupport::WriteFileBytes((c / "Lycee_SAUV.SMP").string(), {1, 2, 3});
  testsupport::WriteFileBytes((c / "Lycee_SAUV.ZZZ").string(), {4});
  Regler(true, 0, Maintenant, c.string());
  ASSERT_TRUE(SauvegarderBase());
  EXPECT_FALSE(fs::exists(c / "Lycee_SAUV.ZZZ"));
  EXPECT_EQ(testsupport::ReadFileBytes((c / "Lycee_SAUV.CRS").string()).size() > 0, fs::exists(a / "Lycee.CRS"));
  EXPECT_GT(fs::file_size(c / "Lycee_SAUV.SMP"), 3u);
  EXPECT_TRUE(BaseIntacte());

  Regler(true, 0, Maintenant, "");
  ASSERT_TRUE(SauvegarderBase());
  EXPECT_TRUE(fs::exists(a / "Lycee_SAUV.SMP"));

  SauvegardeParDefaut();
  EXPECT_TRUE(ParametresBase()->SauvegardeActive());
  EXPECT_EQ(ParametresBase()->RepertoireSauvegarde(), a.string() + "/");
  EXPECT_EQ(ParametresBase()->FrequenceSauvegarde(), 0);
  EXPECT_NEAR(ParametresBase()->DateProchaineSauvegarde(), Maintenant + UneHeure, 1e-9);
}

// A folder that cannot be made (under a file): a message, no copy; the
// timer still goes on.
TEST_F(SauvegardeAutomatique, DossierImpossibleACreer) {
  OuvrirBase();
  testsupport::WriteFileBytes(dir.File("fichier"), {0});
  Regler(true, 0, Maintenant - UneHeure, dir.File("fichier") + "/sauv");
  std::vector<TMessageSkin> montres;
  testsupport::HookGuard montrer(MontrerMessageSkinHook, [&](const TMessageSkin& m) {
    montres.push_back(m);
    return QSBOK;
  });
  ArmerSauvegarde();
  ASSERT_EQ(montres.size(), 1u);
  EXPECT_NE(montres[0].Texte.find("SupArchivageEtSauvegardeNAPuEtreCree"), std::string::npos) << montres[0].Texte;
  EXPECT_TRUE(montres[0].AvecDelai);
  EXPECT_EQ(montres[0].Delai, 5000);
  EXPECT_EQ(montres[0].Genre, 0);
  EXPECT_TRUE(montres[0].Titre.empty());
  EXPECT_EQ(delai, 3600000);
  EXPECT_TRUE(BaseIntacte());
}

// A copy that fails once the base has been given the backup's name (one of
// its files cannot take its place): the open base keeps its own name and
// lock, and its next save goes to its own files.
TEST_F(SauvegardeAutomatique, UneSauvegardeEchoueeLaisseLaBaseIntacte) {
  OuvrirBase();
  fs::create_directories(c / "Lycee_SAUV.RES");
  Regler(true, 0, Maintenant, c.string());
  EXPECT_FALSE(SauvegarderBase());
  EXPECT_FALSE(messages.empty());
  EXPECT_TRUE(BaseIntacte());
  const auto avant = Noms(c);
  Base()->Session()->MarquerModifiee();
  EXPECT_TRUE(EnregistrerBase());
  EXPECT_TRUE(fs::exists(a / "Lycee_ancien.SMP"));
  EXPECT_EQ(Noms(c), avant);
}

// The settings screen: switching off stops the timer; a shorter frequency
// brings the next backup nearer, a longer one leaves it; the folder dialog
// starts in a folder that exists (the default one, made, when the setting
// cannot be), and the chosen folder is stored trimmed.
TEST_F(SauvegardeAutomatique, ReglagesDeLEcran) {
  OuvrirBase();
  Regler(true, 2, Maintenant + 4 * UneHeure, c.string());
  ChangerFrequenceSauvegarde(0);
  EXPECT_NEAR(ParametresBase()->DateProchaineSauvegarde(), Maintenant + UneHeure, 1e-9);
  EXPECT_EQ(delai, 3600000);
  ChangerFrequenceSauvegarde(5);
  EXPECT_NEAR(ParametresBase()->DateProchaineSauvegarde(), Maintenant + UneHeure, 1e-9);
  EXPECT_EQ(ParametresBase()->FrequenceSauvegarde(), 5);
  ChangerSauvegardeActive(false);
  EXPECT_FALSE(delai.has_value());
  EXPECT_FALSE(Sauvegardee());

  testsupport::WriteFileBytes(dir.File("fichier"), {0});
  ParametresBase()->ModifierRepertoireSauvegarde(dir.File("fichier") + "/sauv");
  std::string depart;
  testsupport::HookGuard dialogue(ChoisirDossierSauvegardeHook,
                                  [&](const std::string&, const std::string&, const std::string& dossier) {
                                    depart = dossier;
                                    return "  " + c.string() + " ";
                                  });
  ASSERT_TRUE(ChoisirDossierSauvegarde());
  EXPECT_EQ(depart, (a / "EcrArchivageEtSauvegardeRepSauvegardeLycee").string());
  EXPECT_TRUE(fs::is_directory(depart));
  EXPECT_EQ(ParametresBase()->RepertoireSauvegarde(), c.string());
}

}  // namespace
