// The teachers' presence print: the presence band's month parts (tables),
// the presence days of a teacher, and the screen through the registry in
// both modes (a row per teacher, a page per teacher), with its mode and
// colours found again on reopening.
#include "print/lists/presence/FicheImpEnseignantDomaineDePresence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/lists/presence/DessinPresence.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpenseignantdomainedepresence_test {

constexpr TDateTime Lundi2Septembre = 45537, Lundi16Septembre = 45551;

// The band of 52 weeks 10 wide: each month from one unit right of the
// previous boundary; the last month drawn even when most of it lies after
// the 52 weeks, without a separator at the band's edge.
TEST(PartiesMoisPresence, MonthsOverTheBand) {
  struct Cas {
    TDateTime debut;
    std::size_t parties;
    TPartieMoisPresence premiere, derniere;
  };
  const Cas cas[] = {
      {Lundi2Septembre, 12, {1, 42, 2024, 9, true, 42}, {478, 520, 2025, 8, false, 522}},
      {Lundi16Septembre, 13, {1, 21, 2024, 9, true, 21}, {503, 520, 2025, 9, false, 545}},
  };
  for (const Cas& c : cas) {
    const std::vector<TPartieMoisPresence> p = PartiesMoisPresence(c.debut, 52, 0, 10);
    ASSERT_EQ(p.size(), c.parties) << c.debut;
    EXPECT_EQ(p.front(), c.premiere) << c.debut;
    EXPECT_EQ(p.back(), c.derniere) << c.debut;
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i].Gauche, p[i - 1].Droite + 1);
  }
}

// A base of courses, first date Monday 2 September 2024, with teachers.
class ImpressionPresenceEnseignants : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(ServicesEffectifs);
    hooks_.Keep(DomainesPresenceCourants);
    coursdetest::OuvrirBaseDeCours();
    ParametresBase()->ModifierPremiereDate(Lundi2Septembre);
    InitialiserCatalogueColonnes(false);
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererTableColonnes();
    coursdetest::FermerBaseDeCours();
  }
  // A listed and extracted teacher.
  static Cardinal Enseignant(const std::string& nom) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (!ExisteRelation(r, r)) {
      EXPECT_TRUE(CreerRelation(r, r)) << nom;
    }
    EXPECT_TRUE(AllerRelationRessources(r, r));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = 1;
    UniteRelationsRessources.Modifier();
    return r;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// The mode's and the colours' boxes as built, each component by its owner
// (their controls belong to them).
TEST_F(ImpressionPresenceEnseignants, Controls) {
  TFicheImpEnseignantDomaineDePresence f(nullptr);
  testsupport::ComparerAuxAttendus(
      __FILE__, "composants_presence_enseignants.txt",
      testsupport::DescriptionControles(f.GroupBoxMode) + testsupport::DescriptionControles(f.GroupColorBox));
}

// A day is present when a placed course of the teacher falls on its weekday
// in its week.
TEST_F(ImpressionPresenceEnseignants, PresenceDays) {
  const Cardinal dupont = Enseignant("Dupont");
  const Integer parJour = NombrePlacesParJour();
  ASSERT_GT(parJour, 0);
  // Tuesdays of weeks 1 to 3; a course not placed on Wednesdays.
  ServicesEffectifs.ParcourirCoursDeRessource = [&](Cardinal ressource, const TypeDomaineHebdomadaire& semaines,
                                                    const std::function<bool(const TCoursPresence&)>& routine) {
    if (ressource != dupont) return false;
    TCoursPresence mardi{1, 1, true, parJour, TypeDomaineHebdomadaire::Intervalle(1, 3)};
    TCoursPresence mercredi{2, 1, false, 2 * parJour, TypeDomaineHebdomadaire::Intervalle(1, 52)};
    for (const TCoursPresence& c : {mardi, mercredi})
      if (!(c.Semaines * semaines).EstVide() && routine(c)) return true;
    return false;
  };
  struct Cas {
    TDateTime date;
    bool present;
  };
  const Cas cas[] = {
      {Lundi2Septembre + 1, true},    // Tuesday, week 1
      {Lundi2Septembre + 15, true},   // Tuesday, week 3
      {Lundi2Septembre + 22, false},  // Tuesday, week 4
      {Lundi2Septembre, false},       // Monday
      {Lundi2Septembre + 2, false},   // Wednesday: the course is not placed
      {Lundi2Septembre - 6, false},   // before the first week
  };
  for (const Cas& c : cas) EXPECT_EQ(JourDePresence(dupont, c.date), c.present) << c.date;
  EXPECT_FALSE(JourDePresence(dupont + 1000, Lundi2Septembre + 1));
}

// Weeks mode: one row per teacher with the month names; calendar mode: one
// page per teacher headed by his name; the mode and the colours are found
// again when the screen opens next.
TEST_F(ImpressionPresenceEnseignants, BothModesToPdf) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  const Cardinal dupont = Enseignant("Dupont");
  Enseignant("Martin");
  TDomainesDePresence domaines;
  domaines.Ajouter(GenreProfesseur, dupont, TypeDomaineHebdomadaire::Intervalle(1, 10));
  DomainesPresenceCourants = &domaines;
  const TColor violet = TColor(0x800080);
  struct Cas {
    const char* nom;
    bool calendrier;
    const char* pages;
  };
  for (const Cas& c : {Cas{"Semaines.pdf", false, "1"}, Cas{"Calendrier.pdf", true, "2"}}) {
    SCOPED_TRACE(c.nom);
    const std::string pdf = dir_.File(c.nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.PRESENCE", pdf,
                                                            [&](TFicheImpressionListe& f) {
                                                              auto& p = dynamic_cast<TFicheImpEnseignantDomaineDePresence&>(f);
                                                              p.ChoisirMode(c.calendrier);
                                                              if (!c.calendrier) {
                                                                p.DefinirCouleur(0, violet);
                                                                // The band wide enough for the month names.
                                                                f.QSSkinListeParametrable->Liste()->SetLargeurColonneParNom(
                                                                    "ColProfPresents", 420);
                                                                f.Gestionnaire()->ColonneDeplacee();
                                                              }
                                                              f.QRVCLImprimante1->RbTout->SetChecked(true);
                                                              f.QRVCLImprimante1->CliquerRessource(3);
                                                            });
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), c.pages);
    for (const char* nom : {"Dupont", "Martin"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom << texte;
    EXPECT_NE(texte.find("Avril"), std::string::npos) << texte;
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
  }
  // Opened again: the calendar mode shown last; back in the weeks mode, the
  // colour chosen there.
  bool calendrier = false;
  TColor couleur = clBlack;
  ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "PROFESSEURS.PRESENCE", "",
      [&](TFicheImpressionListe& f) {
        auto& p = dynamic_cast<TFicheImpEnseignantDomaineDePresence&>(f);
        calendrier = p.EstCalendrier();
        p.ChoisirMode(false);
        couleur = p.Couleur(0);
      },
      false);
  EXPECT_TRUE(calendrier);
  EXPECT_EQ(couleur, violet);
}

}  // namespace ficheimpenseignantdomainedepresence_test
