// The teachers' apprentice-centre prints: minutes compared with hundredths
// of an hour, the period and remaining headings, the unused time's
// counters left empty while the management is off (never another
// teacher's), and the statutory base written to PDF through the print
// registry, one row per teacher under its group heading.
#include "print/lists/cfa/FicheImpEnseignantCFA.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCumulFamille.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/TotauxDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpenseignantcfa_test {

// The comparison is strict across two units: 90 minutes equal 150 hundredths, so they are not
// above, while 91 minutes are about 151.7 hundredths and are. Against zero hundredths, one minute
// is above, but zero and minus one are not.
TEST(TableauEnseignants, MinutesAgainstHundredths) {
  struct Cas {
    Int64 Minutes, Centiemes;
    bool Dessus;
  };
  // 100 hundredths are 60 minutes; 150 are 90.
  const Cas cas[] = {{60, 100, false}, {61, 100, true}, {59, 100, false}, {90, 150, false}, {91, 150, true},
                     {0, 0, false},    {-1, 0, false},  {1, 0, true}};
  for (const Cas& k : cas) EXPECT_EQ(MinutesAuDessus(k.Minutes, k.Centiemes), k.Dessus) << k.Minutes << " " << k.Centiemes;
}

class TableauxCFA : public coursdetest::BaseDeCours {
 protected:
  // The base class opens first, the hooks are replaced next and the print installers run last;
  // TearDown undoes the installers in the opposite order before the base closes.
  void SetUp() override {
    BaseDeCours::SetUp();
    // Each text key comes back as its own translation and the number is dropped, so the tests
    // compare keys whatever the language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Answers OK at once instead of waiting for a click, and keeps title and text so that a
    // missing PDF can be explained by the last message.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The work runs immediately and synchronously, without a waiting window.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    // Must come before the pointer is cleared on the next line, otherwise the null would be the
    // value kept.
    hooks_.Keep(InfosListes[TypeListeProfesseurs].Liste);
    InfosListes[TypeListeProfesseurs].Liste = nullptr;
    // Built only when absent: TearDown does not free the catalogue, so a later test can find it
    // already there.
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    BaseDeCours::TearDown();
  }
  // Creates a teacher related to himself, then marks that relation as listed and extracted. The
  // relation must be the current record before its fields are set, and Modifier must follow them,
  // since the fields are written in the current record.
  Cardinal Enseignant(const std::string& nom) {
    const Cardinal r = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(CreerRelation(r, r));
    EXPECT_TRUE(AllerRelationRessources(r, r));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = 1;
    UniteRelationsRessources.Modifier();
    return r;
  }
  // The cast is not checked at run time, so the program's print definition must really be of this
  // type; call it between SetUp and TearDown.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(TableauxCFA, HeadingsOfThePeriodAndTheRemainingVolume) {
  const TypeDomaineHebdomadaire filtre = ParametresUtilisateur()->Valeurs().DomaineTravail;
  // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
  // follows: joined to "alis", the "a" would become part of the escape.
  EXPECT_EQ(TitrePeriodeRealisee(1), "SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10");
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire{}));
  // With an empty work domain, choice 2 has no period to name and gives no heading.
  EXPECT_EQ(TitrePeriodeRealisee(2), "");
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(1, 3)));
  // rfind from position 0 can only match at the start, so this checks the prefix and leaves the
  // text of the filter after it free.
  EXPECT_EQ(TitrePeriodeRealisee(2).rfind("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre ", 0), 0u);
  EXPECT_EQ(TitreVolumeRestant(2), "EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant");
  EXPECT_EQ(TitreVolumeRestant(3), "");
  ParametresUtilisateur()->ModifierDomaineTravail(filtre);
}

// Management off: nothing is computed, so the counters' cells stay empty
// and nothing is red, whatever was computed before.
TEST_F(TableauxCFA, UnusedTimeWithoutTheManagementLeavesTheCountersEmpty) {
  ASSERT_FALSE(ParametresBase()->CFA());
  const Cardinal r = Enseignant("Durand");
  // LigneCourante takes no argument and works on the current resource, so the teacher is read
  // first.
  ASSERT_TRUE(XiLire(Ressources(), r));
  TFicheImpEnseignantVisualisationTempsNonUtilise fiche;
  const TLigneTableauEnseignants l = fiche.LigneCourante();
  ASSERT_EQ(l.Cellules.size(), 14u);
  EXPECT_EQ(l.Cellules[1], "Durand");
  for (std::size_t i = 2; i < l.Cellules.size(); ++i) EXPECT_EQ(l.Cellules[i], "") << i;
  EXPECT_EQ(l.Rouges, std::vector<bool>(5, false));
  // Fourteen columns: two group headings over six and five columns.
  const std::vector<TColonneTableauEnseignants> c = fiche.Colonnes();
  // The groups tile the row: six columns from index 2 reach 7, the boxed column stands alone at 8,
  // and five from index 9 reach 13, the last of fourteen.
  ASSERT_EQ(c.size(), 14u);
  EXPECT_EQ(c[2].Groupe, 6);
  EXPECT_TRUE(c[8].Boite);
  EXPECT_EQ(c[9].Groupe, 5);
}

// Management on: the counters are computed for each teacher and the
// remaining volumes always written.
TEST_F(TableauxCFA, UnusedTimeWithTheManagementComputesEachTeacher) {
  // Either a successful change or a management already on is accepted; what matters is that it is
  // on before the row is built.
  ASSERT_TRUE(ParametresBase()->ModifierActivationCFA(true) || ParametresBase()->CFA());
  const Cardinal r = Enseignant("Durand");
  ASSERT_TRUE(XiLire(Ressources(), r));
  TFicheImpEnseignantVisualisationTempsNonUtilise fiche;
  const TLigneTableauEnseignants l = fiche.LigneCourante();
  // Switched off as soon as the row is held, before the assertions, so that a failing one cannot
  // leave the management on.
  ParametresBase()->ModifierActivationCFA(false);
  ASSERT_EQ(l.Cellules.size(), 14u);
  EXPECT_NE(l.Cellules[8], "");   // the T2 gap
  EXPECT_NE(l.Cellules[9], "");   // remaining T1
  EXPECT_NE(l.Cellules[13], "");  // remaining A2
}

TEST_F(TableauxCFA, StatutoryBaseToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  for (const char* nom : {"Durand", "Martin", "Petit"}) Enseignant(nom);
  const std::string pdf = dir_.File("Base.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.CFABASESTATUTAIRE", pdf,
                                                          [](TFicheImpressionListe& f) {
                                                            // The button and the number given to
                                                            // CliquerRessource go together: 3 is for every
                                                            // resource, as 1 is for the selection and 2 for the
                                                            // extraction.
                                                            f.QRVCLImprimante1->RbTout->SetChecked(true);
                                                            f.QRVCLImprimante1->CliquerRessource(3);
                                                          });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  // The layout option keeps the text in its place on the page, so positions in the string follow
  // the order of the rows.
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("SupConstBase_annuelle_statutaire3"), std::string::npos);
  std::size_t avant = 0;
  for (const char* nom : {"Durand", "Martin", "Petit"}) {
    const std::size_t p = texte.find(nom);
    // A missing name must stop the test here: npos is the largest size_t and would pass the order
    // check below.
    ASSERT_NE(p, std::string::npos) << nom;
    EXPECT_GT(p, avant) << nom;
    avant = p;
  }
}

// A T2 gap of minus ninety minutes over the realised period is printed
// "- " and the hours of ninety minutes.
class EcartT2Imprime : public totauxdetest::BaseDeTotaux {};

TEST_F(EcartT2Imprime, ANegativeGapWithASpacedMinus) {
  hooks_.Keep(AujourdhuiCompteursCFA);
  const Cardinal cfa = ActiverCFA();
  Classer(3, SousFamille(cfa, "T2"));
  const Cardinal prof = Professeur("P", 60000, 0);
  TFixedArrayOfValeurHebdomadaire h;
  TFixedArrayOfValeurMensuelle m;
  // Only the weekly table receives a value, 90 in week 10, which lies inside the work domain of
  // weeks 1 to 52 set below.
  h.SetValeur(10, 90);
  AjouterCumulFamille(GenreCumulRessource, prof, cfa, 1.0, m, h);
  Preferences().SemaineCumulRealise = 2;
  Preferences().DomaineTravail = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(XiLire(Ressources(), prof));
  TFicheImpEnseignantVisualisationTempsNonUtilise fiche;
  const TLigneTableauEnseignants l = fiche.LigneCourante();
  ASSERT_EQ(l.Cellules.size(), 14u);
  // The expected hours come from formatting positive 90, so the sign and its space are tested
  // apart from the hour format. Index 8 is the boxed column between the two groups.
  EXPECT_EQ(l.Cellules[8], "- " + TCustomTime::MinutesEnTexte(90));
}

}  // namespace ficheimpenseignantcfa_test
