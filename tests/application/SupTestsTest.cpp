// The verification of a whole base: the modes, the interval overlaps, the
// protections and links without their course, the status kept in the
// preferences block, and the repair report written into the debug log of a
// damaged base read from its files (bytes compared, and an independent
// conversion with iconv).
#include "application/SupTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "application/VerificationDeTest.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "database/RecordStore.h"
#include "database/Verification.h"

namespace {

using verificationdetest::BaseAVerifier;

class VerificationBase : public BaseAVerifier {
 protected:
  void SetUp() override {
    BaseAVerifier::SetUp();
    ServicesVerification.Maintenant = [] { return EncodeDate(2026, 12, 15) + EncodeTime(9, 5, 30, 0); };
    EffacerEtatVerification();
  }
  // Two placed courses of one teacher at the same place and weeks, and an
  // unplaced course longer than a day: codes 3 and 18.
  void CoursEnDefaut() {
    const Cardinal prof = Ressource(GenreProfesseur, "Durand");
    a = Cours(Semaines(1, 10));
    b = Cours(Semaines(1, 10));
    for (Cardinal c : {a, b}) {
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
      Abimer(c, [](TypeCours& f) {
        f.Etat = EC_Place;
        f.Place = 4;
      });
    }
    long_ = Cours(Semaines(1, 10));
    ASSERT_TRUE(AjouterRessourceAuCours(long_, prof, Semaines(1, 10)));
    Abimer(long_, [](TypeCours& f) { f.Duree = 99; });
  }
  Cardinal a = 0, b = 0, long_ = 0;
  // A course interval added as it stands.
  static Cardinal Intervalle(Cardinal cours, Integer premiere, Integer derniere, Byte type = 1) {
    TFicheIndisponibilite& f = *IndisponibilitesCours();
    f = TFicheIndisponibilite{};
    f.Ressource = cours;
    f.Type = type;
    f.PremierePlace = premiere;
    f.DernierePlace = derniere;
    f.Semaines = Semaines(1, 52);
    EXPECT_TRUE(UniteIndisponibilitesCours.Ajouter());
    return UniteIndisponibilitesCours.Courant();
  }
  struct Bornes {
    Integer premiere, derniere;
    bool operator==(const Bornes&) const = default;
  };
  static std::vector<Bornes> Intervalles() {
    std::vector<Bornes> b;
    UniteIndisponibilitesCours.PourChaque([&] {
      b.push_back({IndisponibilitesCours()->PremierePlace, IndisponibilitesCours()->DernierePlace});
      return false;
    });
    std::sort(b.begin(), b.end(), [](const Bornes& x, const Bornes& y) {
      return x.premiere != y.premiere ? x.premiere < y.premiere : x.derniere < y.derniere;
    });
    return b;
  }
};

TEST_F(VerificationBase, UneBaseSaineNeMarqueQueLaDateDeVerification) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  EffacerEtatVerification();
  for (Integer mode : {ModeVerificationRapide, ModeVerificationComplete, ModeReparation}) {
    SCOPED_TRACE(mode);
    EXPECT_FALSE(VerifierBase(mode, true, nullptr));
    EXPECT_EQ(BlocPreferencesBase.Verification.DerniereVerification, ServicesVerification.Maintenant());
    EXPECT_EQ(BlocPreferencesBase.Verification.DerniereReparation, 0.0);
    BlocPreferencesBase.Verification.DerniereVerification = 0;
  }
}

// Two intervals of one course and kind that share places: each cut the
// way its taken places say.
TEST_F(VerificationBase, IntervallesQuiSeChevauchent) {
  struct Cas {
    const char* nom;
    Bornes premier, second;
    std::vector<Bornes> apres;
  };
  const Cas cas[] = {
      {"fin prise", {10, 20}, {15, 25}, {{10, 20}, {21, 25}}},
      {"tout pris", {10, 20}, {12, 18}, {{10, 20}}},
      {"début pris", {10, 20}, {5, 15}, {{5, 9}, {10, 20}}},
      {"milieu pris", {10, 20}, {5, 25}, {{5, 9}, {10, 20}, {21, 25}}},
      {"côte à côte", {10, 20}, {21, 25}, {{10, 20}, {21, 25}}},
  };
  const Cardinal c = Cours(Semaines(1, 10));
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Intervalle(c, k.premier.premiere, k.premier.derniere);
    Intervalle(c, k.second.premiere, k.second.derniere);
    const bool chevauchement = k.apres.size() != 2 || !(k.apres[1] == k.second);
    const std::vector<Bornes> avant = Intervalles();
    VerifierBase(ModeVerificationComplete, false, nullptr);
    EXPECT_EQ(AnomaliesTrouvees().test(AN_ChevauchementIntervalles), chevauchement);
    EXPECT_EQ(Intervalles(), avant) << "a check cuts nothing";
    VerifierBase(ModeReparation, false, nullptr);
    EXPECT_EQ(AnomaliesTrouvees().test(AN_ChevauchementIntervalles), chevauchement);
    EXPECT_EQ(Intervalles(), k.apres);
    UniteIndisponibilitesCours.PourChaque([] {
      (void)UniteIndisponibilitesCours.Supprimer();
      return false;
    });
  }
}

// The bounds of an interval are brought within the grid in every mode,
// with no anomaly.
TEST_F(VerificationBase, BornesDesIntervallesDansLaGrille) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Integer derniere = BlocPreferencesBase.DernierePlaceSemaine();
  Intervalle(c, derniere + 5, derniere + 9);
  EXPECT_FALSE(VerifierBase(ModeVerificationRapide, false, nullptr));
  EXPECT_EQ(Intervalles(), (std::vector<Bornes>{{derniere, derniere}}));
}

// A quick check stops at the first anomaly, a full check finds them all
// and repairs none of them, a repair mends them all.
TEST_F(VerificationBase, ModesDeVerification) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  // A protection of a course that no longer exists, and a course too long.
  ASSERT_TRUE(AjouterProtectionCours(c, EntreeUtilisateur, "ABC"));
  ProtectionsCours()->Cours = 999;
  XiModifier(ProtectionsCours());
  Abimer(c, [](TypeCours& f) { f.Duree = 99; });

  EXPECT_TRUE(VerifierBase(ModeVerificationRapide, false, nullptr));
  EXPECT_EQ(AnomaliesTrouvees().count(), 1u);
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_ProtectionCoursManquant));

  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_ProtectionCoursManquant));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_DureeInvalide));
  EXPECT_TRUE(AnomaliesCours(c).test(AN_DureeInvalide));
  EXPECT_EQ(Nombre(UniteProtectionsCours), 1u);
  EXPECT_EQ(Fiche(c).Duree, 99u);
  EXPECT_EQ(BlocPreferencesBase.Verification.DerniereReparation, 0.0);

  TEnsembleNumeros repares;
  EXPECT_TRUE(VerifierBase(ModeReparation, false, &repares));
  EXPECT_EQ(Nombre(UniteProtectionsCours), 0u);
  EXPECT_EQ(Fiche(c).Duree, Cardinal(BlocPreferencesBase.PlacesParJour));
  EXPECT_EQ(repares.NombreElements, 1u);
  EXPECT_TRUE(TableIndContient(repares, c));
  const TEtatVerificationBase& statut = BlocPreferencesBase.Verification;
  EXPECT_EQ(statut.DerniereReparation, ServicesVerification.Maintenant());
  EXPECT_EQ(statut.DerniereVerification, statut.DerniereReparation);
  EXPECT_EQ(statut.ErreursCours, NombreAnomaliesCours());
  // The protection of a missing course is held against nothing: the third
  // counter keeps it for the run.
  EXPECT_EQ(statut.ErreursAutres, 1u);
  EXPECT_EQ(statut.ErreursAutres, NombreAutresAnomalies());
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_EQ(statut.ErreursAutres, 1u);
}

// A link whose resource is gone: found by a check, removed by a repair.
TEST_F(VerificationBase, LienSansRessource) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  TableRelationsCours()->Ressource = 9999;
  XiModifier(TableRelationsCours());
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_RelationCoursInvalide));
  EXPECT_EQ(Nombre(UniteRelationsCours), 1u);
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_EQ(Nombre(UniteRelationsCours), 0u);
}

// Without the right to administer the base, a repair runs as a full check.
TEST_F(VerificationBase, LaReparationEstReserveeAuxAdministrateurs) {
  ConnecteEstAdministrateurHook = [] { return false; };
  const Cardinal c = Cours(Semaines(1, 10));
  Abimer(c, [](TypeCours& f) { f.Duree = 99; });
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_EQ(Fiche(c).Duree, 99u);
  EXPECT_EQ(BlocPreferencesBase.Verification.DerniereReparation, 0.0);
}

// The report of a run that found codes 3 and 18.
TEST_F(VerificationBase, TexteDuRapport) {
  CoursEnDefaut();
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  const std::string texte = TexteRapportReparation();
  const std::size_t derniere = texte.rfind("\r\n", texte.size() - 3);
  EXPECT_EQ(texte.substr(derniere + 2), "\tDureeInvalide\tSuperposition\r\n") << texte;
}

// A damaged base written to its files, read back, repaired: the debug log
// beside it holds the report of each repair, in Windows-1252 with CR LF.
TEST_F(VerificationBase, UneBaseEndommageeEstRepareeEtSonRapportEcritDansLeJournal) {
  CoursEnDefaut();
  ASSERT_EQ(base->Ecrire(), nullptr);
  LibererToutesLesTables();
  LibererNetBases();
  NouveauxParametresBase(1000);
  base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
  ASSERT_TRUE(LireBaseDepuisFichiers(base));
  ASSERT_EQ(Nombre(UniteCours), 3u);
  ASSERT_EQ(Fiche(long_).Duree, 99u);

  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EcrireRapportReparation();
  EXPECT_EQ(Fiche(long_).Duree, Cardinal(BlocPreferencesBase.PlacesParJour));
  EXPECT_FALSE(EtatPlace(Fiche(a).Etat) && EtatPlace(Fiche(b).Etat)) << "one taken off the grid";
  // A second run finds nothing; a second report follows the first.
  EXPECT_FALSE(VerifierBase(ModeReparation, false, nullptr));
  EcrireRapportReparation();

  // The narrow literals are compiled to Windows-1252. The base read back
  // takes its numbers from the control file and carries the product's name.
  const std::string titre =
      "Réparation de la base \"Lycee\" (v.ZENDROVALIQUE 2008 - 0.7.2) par ZENDROVALIQUE SupConstMonoposte1 "
      "2008 - 0.7.2 effectuée le 15/12/2026 à 09:05:30 :";
  const std::string regle(titre.size(), '-');
  const std::string attendu = titre + "\r\n" + regle + "\r\nSupTestsPartieAssistance\r\n\tDureeInvalide\tSuperposition\r\n" +
                              titre + "\r\n" + regle + "\r\nSupTestsPartieAssistance\r\n\r\n";
  const std::vector<Byte> octets = testsupport::ReadFileBytes(dir.File("Lycee.LOG"));
  EXPECT_EQ(std::string(octets.begin(), octets.end()), attendu);
  ASSERT_GT(octets.size(), 1u);
  EXPECT_EQ(octets[1], 0xE9) << "e acute in Windows-1252";

  // The same text decoded by iconv from Windows-1252 and compared with its
  // UTF-8 form.
  if (std::system("command -v iconv > /dev/null 2>&1") != 0) GTEST_SKIP() << "iconv is not installed";
  const std::u8string titre8 =
      u8"Réparation de la base \"Lycee\" (v.ZENDROVALIQUE 2008 - 0.7.2) par ZENDROVALIQUE SupConstMonoposte1 "
      u8"2008 - 0.7.2 effectuée le 15/12/2026 à 09:05:30 :";
  const std::u8string attendu8 = titre8 + u8"\r\n" + std::u8string(titre.size(), u8'-') +
                                 u8"\r\nSupTestsPartieAssistance\r\n\tDureeInvalide\tSuperposition\r\n" + titre8 +
                                 u8"\r\n" + std::u8string(titre.size(), u8'-') + u8"\r\nSupTestsPartieAssistance\r\n\r\n";
  std::ofstream(dir.File("attendu.txt"), std::ios::binary)
      .write(reinterpret_cast<const char*>(attendu8.data()), std::streamsize(attendu8.size()));
  const std::string commande = "iconv -f WINDOWS-1252 -t UTF-8 '" + dir.File("Lycee.LOG") + "' | cmp - '" +
                               dir.File("attendu.txt") + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(commande.c_str()), 0);
}

}  // namespace

namespace {

// The record store's verification runs within the base's, and is given
// back its own settings afterwards.
// A rule of the record store that reports a finding as the application
// routes the store's findings (its error trace, in the store's own terms).
class TRegleBavarde : public TCustomVerifiable {
 public:
  TResultat* Verifier(TOptionsVerification*) override {
    if (SignalerErreurHook) SignalerErreurHook("Erreur Base de données", "TNetXi.Verifier : index 2 en désordre");
    return nullptr;
  }
};

// The debug log opens on the repair's plain report, under the report's
// title; the codes' labels and what the record store's verification finds,
// in their own terms, follow under the support's heading, with what the
// store found in the checks before the repair (which write nothing there
// themselves); the next report starts afresh.
TEST_F(VerificationBase, LeJournalOuvreSurLeRapportDeLaReparation) {
  CoursEnDefaut();
  ASSERT_EQ(base->Ecrire(), nullptr);
  TRegleBavarde regle;
  TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&regle));
  struct TRetirer {
    TRegleBavarde& regle;
    ~TRetirer() { TSingletonVerifiables::Retirer(static_cast<IVerifiable*>(&regle)); }
  } retirer{regle};
  EXPECT_TRUE(VerifierBase(ModeVerificationRapide, false, nullptr));
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Lycee.LOG")));
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EcrireRapportReparation("La base a été réparée.\r\n- cours de Durand : corrigé\r\n");
  const std::vector<Byte> octets = testsupport::ReadFileBytes(dir.File("Lycee.LOG"));
  const std::string journal(octets.begin(), octets.end());
  EXPECT_EQ(journal.rfind("Réparation de la base \"Lycee\"", 0), 0u) << journal;
  const std::size_t clair = journal.find("-\r\nLa base a été réparée.\r\n- cours de Durand : corrigé\r\n");
  const std::size_t titre = journal.find("corrigé\r\nSupTestsPartieAssistance\r\n");
  const std::size_t codes = journal.find("\r\n\tDureeInvalide\tSuperposition\r\n");
  const std::size_t constat = journal.find("Erreur Base de données\r\nTNetXi.Verifier : index 2 en désordre\r\n");
  ASSERT_NE(clair, std::string::npos) << journal;
  ASSERT_NE(titre, std::string::npos) << journal;
  ASSERT_NE(codes, std::string::npos) << journal;
  ASSERT_NE(constat, std::string::npos) << journal;
  EXPECT_LT(clair, titre);
  EXPECT_LT(titre, codes);
  EXPECT_LT(codes, constat);
  // The three runs' findings, then nothing more before the next report.
  std::size_t constats = 0;
  for (std::size_t p = journal.find("TNetXi"); p != std::string::npos; p = journal.find("TNetXi", p + 1)) ++constats;
  EXPECT_EQ(constats, 3u) << journal;
  TSingletonVerifiables::Retirer(static_cast<IVerifiable*>(&regle));
  (void)VerifierBase(ModeReparation, false, nullptr);
  EcrireRapportReparation();
  const std::vector<Byte> apres = testsupport::ReadFileBytes(dir.File("Lycee.LOG"));
  const std::string suite(apres.begin() + std::ptrdiff_t(octets.size()), apres.end());
  EXPECT_EQ(suite.find("TNetXi"), std::string::npos) << suite;
}

TEST_F(VerificationBase, LaVerificationDuMagasinRetrouveSesReglages) {
  const Byte origine = TSingletonVerifiables::Origine();
  const bool actif = TSingletonVerifiables::GetActif();
  const TypeOptionsVerification options = TSingletonVerifiables::Options(origine);
  TSingletonVerifiables::SetActif(false);
  TSingletonVerifiables::DefinirOptions(origine, TypeOptionsVerification{OV_AvecMessage});
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_FALSE(TSingletonVerifiables::GetActif());
  EXPECT_TRUE(TSingletonVerifiables::Options(origine) == TypeOptionsVerification{OV_AvecMessage});
  TSingletonVerifiables::DefinirOptions(origine, options);
  TSingletonVerifiables::SetActif(actif);
}

}  // namespace

namespace {

// A base of a version before 6.0.7 is verified and repaired as it opens,
// for a user who administers it: the report goes to its debug log and the
// user is told that the base was repaired. Anyone else opens it as it is.
TEST_F(VerificationBase, UneAncienneBaseEstRepareeALOuverture) {
  CoursEnDefaut();
  ASSERT_EQ(base->Ecrire(), nullptr);
  // The control file says 6.0.6 (its layout is that of 6.0.7).
  std::vector<Byte> smp = testsupport::ReadFileBytes(dir.File("Lycee.SMP"));
  ASSERT_GT(smp.size(), 6u);
  ASSERT_EQ(smp[4], 7);
  smp[4] = 6;
  testsupport::WriteFileBytes(dir.File("Lycee.SMP"), smp);
  const std::vector<Byte> copie = smp;
  std::vector<std::string> messages;
  AfficherMessageHook = [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_Non;
  };
  // Opening a base makes its folder the current one; the one before is
  // given back (when it still exists: an earlier test may have left a
  // folder since removed).
  struct TDossierCourant {
    std::error_code erreur;
    std::filesystem::path avant = std::filesystem::current_path(erreur);
    ~TDossierCourant() {
      if (!avant.empty()) std::filesystem::current_path(avant, erreur);
    }
  } dossierCourant;
  for (const bool administrateur : {false, true}) {
    SCOPED_TRACE(administrateur);
    ConnecteEstAdministrateurHook = [administrateur] { return administrateur; };
    testsupport::WriteFileBytes(dir.File("Lycee.SMP"), copie);
    messages.clear();
    FermerBase(false);
    ASSERT_TRUE(LireLaBase(dir.File("Lycee.SMP")));
    EXPECT_EQ(std::filesystem::exists(dir.File("Lycee.LOG")), administrateur);
    EXPECT_EQ(Fiche(long_).Duree == 99u, !administrateur);
    EXPECT_EQ(BaseAReparer, administrateur);
    const bool prevenu = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
      return m.find("SupFichiReparationBaseNecessaire") != std::string::npos;
    });
    EXPECT_EQ(prevenu, administrateur);
  }
  const std::vector<Byte> octets = testsupport::ReadFileBytes(dir.File("Lycee.LOG"));
  const std::string journal(octets.begin(), octets.end());
  EXPECT_NE(journal.find("(v.ZENDROVALIQUE 2008 - 0.6.2)"), std::string::npos) << journal;
  EXPECT_NE(journal.find("\tDureeInvalide"), std::string::npos) << journal;
  FermerBase(false);
}

}  // namespace
