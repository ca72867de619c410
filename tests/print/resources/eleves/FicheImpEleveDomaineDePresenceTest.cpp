// The students' presence print through the print registry: the weeks mode
// (one row per student, the sex as text in black and white) and the
// calendar mode (one page per student under his name); the students list
// as it was afterwards; the columns offered.
#include "print/resources/eleves/FicheImpEleveDomaineDePresence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpelevedomainedepresence_test {

// Prints two students through the print registry and reads the PDF back as text to check the
// result. The fixture rebuilds the student tables, the column catalogue and the registrations
// before a test and releases them afterwards, since they live outside the fixture object. A print
// goes through Imprimer or a direct call to ImprimerCheminEnPDF, whose callback sets up the form
// that has been opened. The layout text from pdftotext then serves for searches and page counts.
// The last test needs no PDF and questions the column manager about one catalogue record after
// another.
class PresenceEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // Keys come back as their own text, except the two sex labels, which become the single letters
    // "F" and "M". The weeks test relies on that "M" to recognise the sex in a printed row.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupAffEleveF" ? std::string("F") : cle == "SupAffEleveM" ? std::string("M") : cle;
    });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The routine runs at once in the same call, without a waiting window.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    // The services, settings and sort state below are shared by the whole program. They are handed
    // to the guard before anything changes them; TriEtudiants, for one, is altered by the weeks
    // test.
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesListeEleves);
    hooks_.Keep(TriEtudiants);
    hooks_.Keep(ReglagesConserves);
    ReinitialiserListeEleves();
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableVisibiliteEleves();
    // Martin is created before Durand, so finding Durand first in the print shows the list's sort
    // and not the order of creation.
    for (const char* nom : {"Martin", "Durand"}) {
      ASSERT_TRUE(CreerEleve(nom, "Prenom", 0));
      MarquerEleve(true);
      CreerVisibiliteEleve(XiNumeroCourant(Eleves()), 1);
    }
    InstallerImpression();
    InstallerImpressionRessources();
  }
  // Undoes SetUp backwards: the print registrations go first, then the tables from the last
  // created to the first.
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    ReinitialiserListeEleves();
    LibererTableVisibiliteEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTableColonnes();
    LibererTablesUtilisateurs();
  }
  // The cast is unchecked: it holds while the installed print definition is of this type, so call
  // it between the installation in SetUp and the removal in TearDown.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // Prints in the weeks mode or the calendar mode and returns the text of the PDF. A missing file
  // records a failure with the last message shown and returns an empty string. EXPECT_ and
  // ADD_FAILURE are used because ASSERT_ cannot return from a function that gives back a value.
  std::string Imprimer(const std::string& nom, bool calendrier) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.PRESENCE", pdf, [&](TFicheImpressionListe& f) {
      auto& fiche = static_cast<TFicheImpEleveDomaineDePresence&>(f);
      fiche.ChoisirMode(calendrier);
      f.QRVCLImprimante1->RbTout->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(3);
      // Black and white makes the sex print as text, which the row check of the weeks test needs.
      f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    });
    EXPECT_TRUE(r.Montree);
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }

  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(PresenceEleves, WeeksAndCalendarToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ConstruireLignesEleves(true);
  TriEtudiants.AFaire |= TriEtudiantsTexte1 | TriEtudiantsTexte2;
  // The sort is set before the order is recorded, so that the comparison after both prints covers
  // the rows as well as the sort criteria.
  TrierListeEtudiants(2, 1);
  std::vector<Cardinal> avant;
  for (Cardinal p = 1; p <= TableLignesEleves->Nombre(); ++p) avant.push_back(TableLignesEleves->EleveALaPosition(p));
  const std::string semaines = Imprimer("Semaines.pdf", false);
  EXPECT_NE(semaines.find("Martin"), std::string::npos) << semaines;
  // A missing "Durand" gives npos, the largest position, so this check fails in that case too.
  EXPECT_LT(semaines.find("Durand"), semaines.find("Martin")) << semaines;
  std::size_t ligne = semaines.find("Martin");
  // The row is cut from "Martin" itself to the end of the line. The name therefore starts the text
  // with no blank before it, and " M" can match only a later column.
  const std::string rangee = semaines.substr(ligne, semaines.find('\n', ligne) - ligne);
  EXPECT_NE(rangee.find(" M"), std::string::npos) << rangee;
  const std::string calendrier = Imprimer("Calendrier.pdf", true);
  // pdftotext ends a page with a form feed, so two of them mean two pages, one for each student.
  EXPECT_EQ(std::count(calendrier.begin(), calendrier.end(), '\f'), 2) << calendrier;
  EXPECT_NE(calendrier.find("Durand Prenom"), std::string::npos) << calendrier;
  EXPECT_NE(calendrier.find("Martin Prenom"), std::string::npos) << calendrier;
  std::vector<Cardinal> apres;
  for (Cardinal p = 1; p <= TableLignesEleves->Nombre(); ++p) apres.push_back(TableLignesEleves->EleveALaPosition(p));
  EXPECT_EQ(apres, avant);
  EXPECT_EQ(TriEtudiants.Courant, (std::array<Byte, 2>{2, 1}));
}

// The calendar mode's months chooser, as on the teachers' print: shown in
// that mode only; the months chosen on it are printed, one page a student,
// and found again when the screen opens next.
TEST_F(PresenceEleves, CalendarMonthsChooser) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // Both start at the opposite of what is expected, so a callback that never ran would fail the
  // checks below.
  bool enSemaines = true, enCalendrier = false;
  const std::string pdf = dir_.File("Septembre.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.PRESENCE", pdf,
                                                          [&](TFicheImpressionListe& f) {
    auto& fiche = static_cast<TFicheImpEleveDomaineDePresence&>(f);
    fiche.ChoisirMode(false);
    enSemaines = fiche.GroupBoxMoisAImprimer->Visible();
    fiche.ChoisirMode(true);
    enCalendrier = fiche.GroupBoxMoisAImprimer->Visible();
    TypeEnsembleMois septembre;
    // Member 1 of the set corresponds to bit 1 of the word read at the end: 1 << 1 = 2.
    septembre.Inclure(1);
    fiche.DomaineMoisImp->SetMoisSelectionnes(septembre);
    // The handler is called directly, with no sender, once the selection is in place; the reverse
    // order would run it on the earlier months.
    fiche.DomaineMoisImp->SurPostModificationDomaine(nullptr);
    f.QRVCLImprimante1->RbTout->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(3);
  });
  ASSERT_TRUE(r.Montree);
  EXPECT_FALSE(enSemaines);
  EXPECT_TRUE(enCalendrier);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), 2) << texte;
  // Zero differs from the expected 2, so the last check also fails if the second opening never
  // reaches its callback. That opening gets an empty path and just reads the months.
  Word mois = 0;
  ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "ETUDIANTS.PRESENCE", "",
      [&](TFicheImpressionListe& f) { mois = static_cast<TFicheImpEleveDomaineDePresence&>(f).MoisAImprimer(); },
      false);
  EXPECT_EQ(mois, Word(1u << 1));
}

TEST_F(PresenceEleves, OfferedAndMandatoryColumns) {
  // The manager's two questions take no argument: they answer for the catalogue record that
  // TrouverColonne has just made current. Hence the ASSERT_ on the search, without which a failed
  // one would leave the questions to another record.
  TGestionnaireColonnesDomaineEtudiant g(nullptr);
  struct Cas {
    const char* cle;
    bool offerte, obligatoire;
  };
  // Three outcomes are covered: offered and mandatory, offered but optional, and neither, as for
  // ColEleveClasse.
  for (const Cas& cas : {Cas{"ColEleveNom", true, true}, Cas{"ColElevePresents", true, true},
                         Cas{"ColEleveSexe", true, true}, Cas{"ColEleveIdentifiant", true, false},
                         Cas{"ColEleveNbJoursPresent", true, false}, Cas{"ColEleveClasse", false, false}}) {
    ASSERT_TRUE(TrouverColonne(ListeImpressionEtudiants, cas.cle)) << cas.cle;
    EXPECT_EQ(g.ColonneDisponible(), cas.offerte) << cas.cle;
    EXPECT_EQ(g.ColonneObligatoire(), cas.obligatoire) << cas.cle;
  }
}

}  // namespace ficheimpelevedomainedepresence_test
