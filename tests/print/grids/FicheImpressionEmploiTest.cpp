// The timetable print screen's resources: the kind each print kind prints,
// a screen handed no resource saying why instead of being shown, and the
// rooms list's lines printed.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "framework/Semaines.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

TEST(FicheImpressionEmploi, KindOfTheResourcesOfEachPrintKind) {
  struct Cas {
    Byte impression, premiere, genre;
  } cas[] = {{GenreImpEnseignants, 0xFF, 0}, {GenreImpRegroupements, 0xFF, 1}, {GenreImpDiplomes, 0xFF, 2},
             {GenreImpSalles, 0xFF, 5},      {GenreImpEtudiants, 0xFF, 6},     {GenreImpCours, 2, 2},
             {GenreImpCours, 5, 5},          {GenreImpCours, 0xFF, 0xFF},      {GenreImpMatieres, 0, 0xFF}};
  for (const Cas& c : cas)
    EXPECT_EQ(GenreRessourcesImpressionEmploi(c.impression, c.premiere), c.genre)
        << int(c.impression) << " " << int(c.premiere);
}

TEST(FicheImpressionEmploi, NoResourceHandedOverSaysWhy) {
  testsupport::HookGuard crochet(ServicesImpressionEmploi.RessourcesAImprimer,
                                 [](Byte) { return std::vector<Cardinal>{}; });
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  TFicheImpressionEmploi ecran(nullptr, a);
  EXPECT_FALSE(ecran.FMessageImpossible.empty());
  EXPECT_TRUE(ecran.Ressources().empty());
  EXPECT_FALSE(ecran.ImprimerEnPDF());
}

namespace fiche_impression_emploi_test {

class FicheImpressionEmploiBase : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // The room's own line of the rooms list.
    ASSERT_TRUE(CreerRelation(base_.Salle, base_.Salle));
  }
  void TearDown() override { grilleessai::FermerBase(); }
  grilleessai::TBaseGrille base_;
};

}  // namespace fiche_impression_emploi_test

using fiche_impression_emploi_test::FicheImpressionEmploiBase;

// The rooms list's lines for the screen's choice, each heading a grid, the
// first one printed to a PDF file.
TEST_F(FicheImpressionEmploiBase, RoomsOfTheListersLinesPrintedToPDF) {
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpSalles;
  TFicheImpressionEmploi ecran(nullptr, a);
  ecran.DefinirChoix(ChoixTout);
  EXPECT_EQ(ecran.GenreRessources(), GenreSalle);
  EXPECT_EQ(ecran.Ressources(), std::vector<Cardinal>{base_.Salle});
  EXPECT_TRUE(ecran.FMessageImpossible.empty());
  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "qpdf or pdfinfo missing";
  testsupport::TempDir dir;
  const std::string pdf = dir.File("Salles.pdf");
  testsupport::HookGuard fichier{FileDialogHook, [&pdf](TOpenDialog* d, bool) {
                                   d->FileName = pdf;
                                   return true;
                                 }};
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  ecran.CiblePDF.OptionsPDF()->Dossier = dir.Path();
  ecran.Rapport.Options()->ImprimerDate = false;
  ASSERT_TRUE(ecran.ImprimerEnPDF());
  EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), "1");
  const std::string texte = outilspdf::Lancer("pdftotext '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("S101"), std::string::npos) << texte;
}

namespace fiche_impression_emploi_test {

// The period the screen fills in on show for the screen it opens.
std::array<Byte, 7> PeriodeMontree(TProprietes& p, const TypeDomaineHebdomadaire& travail) {
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  a.DomaineTravail = travail;
  TFicheImpressionEmploi ecran(nullptr, a);
  ecran.FProprietes = &p;
  ecran.FormShow();
  std::array<Byte, 7> octets{};
  ecran.Emploi->OptionsEmploi().LireDomaineSemaines(octets);
  ecran.FormClose();
  return octets;
}

std::array<Byte, 7> Octets(const TypeDomaineHebdomadaire& d) {
  std::array<Byte, 7> o{};
  std::memcpy(o.data(), d.Octets, o.size());
  return o;
}

}  // namespace fiche_impression_emploi_test

// The period filled in on show (the work weeks) is not kept by the settings
// on close: the next opening takes the work weeks of its own time.
TEST(FicheImpressionEmploi, DefaultPeriodNotKeptBySettings) {
  using namespace fiche_impression_emploi_test;
  testsupport::HookGuard crochet(ServicesImpressionEmploi.RessourcesAImprimer,
                                 [](Byte) { return std::vector<Cardinal>{}; });
  TProprietes p;
  const auto premiere = TypeDomaineHebdomadaire::Intervalle(3, 5);
  const auto seconde = TypeDomaineHebdomadaire::Intervalle(10, 12);
  EXPECT_EQ(PeriodeMontree(p, premiere), Octets(premiere));
  TOptionsImprimableEmploi lu;
  lu.LireProprietes(p);
  std::array<Byte, 7> domaine{};
  lu.LireDomaineSemaines(domaine);
  EXPECT_EQ(domaine, (std::array<Byte, 7>{}));
  EXPECT_EQ(PeriodeMontree(p, seconde), Octets(seconde));
  // No work weeks: the whole year.
  EXPECT_EQ(PeriodeMontree(p, TypeDomaineHebdomadaire{}), Octets(TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine)));
}

// Mailing from the screen: the kinds offered by the kind printed, nothing
// for rooms nor in consultation mode, the mail options kept in the settings,
// and a run where nobody has an address saying so.
TEST_F(FicheImpressionEmploiBase, MailingOfferedByKind) {
  testsupport::HookGuard crochet(ServicesImpressionEmploi.RessourcesAImprimer,
                                 [this](Byte) { return std::vector<Cardinal>{base_.Professeur}; });
  std::vector<std::string> messages;
  testsupport::HookGuard message(AfficherMessageHook, [&](Integer, const std::string& t, const std::string&, Integer) {
    messages.push_back(t);
    return ID_OK;
  });
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  TProprietes p;
  {
    TFicheImpressionEmploi ecran(nullptr, a);
    ecran.FProprietes = &p;
    ecran.FormShow();
    EXPECT_EQ(ecran.CibleMail.OptionsEmail.GenresProposes,
              BitDestinataire(DestinataireProfesseur) | BitDestinataire(DestinataireAutre));
    EXPECT_TRUE(ecran.EmailPropose());
    // The teacher has no address; mode 0 prints nothing either.
    ecran.CibleMail.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
    ecran.CibleMail.OptionsEmail.Mode = ModeMailSeul;
    EXPECT_FALSE(ecran.EnvoyerParEmail(false));
    // The message says why: nobody with an address.
    EXPECT_EQ(messages, (std::vector<std::string>{std::string(TexteAucunCourrierEnvoye) + "\r\nSupEmailSansAdresse"}));
    // The current target is the report's again (the printer, by default).
    EXPECT_EQ(ecran.CibleCourante(), CibleImprimante);
    EXPECT_EQ(ecran.Rapport.Cible(), ecran.Cible(CibleImprimante));
    ecran.FormClose();
    grilleessai::ModeConsultationEssai(true);
    EXPECT_FALSE(ecran.EmailPropose());
    grilleessai::ModeConsultationEssai(false);
  }
  TFicheImpressionEmploi relu(nullptr, a);
  relu.FProprietes = &p;
  relu.FormShow();
  EXPECT_EQ(relu.CibleMail.OptionsEmail.GenresChoisis(), BitDestinataire(DestinataireProfesseur));
  a.GenreImpression = GenreImpSalles;
  TFicheImpressionEmploi salles(nullptr, a);
  salles.DefinirChoix(ChoixTout);
  EXPECT_EQ(salles.CibleMail.OptionsEmail.GenresProposes, 0);
  EXPECT_FALSE(salles.EmailPropose());
}
