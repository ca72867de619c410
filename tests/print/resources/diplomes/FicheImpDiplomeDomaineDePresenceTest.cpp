// The classes' presence print through the print registry: the classes, and
// their parts while the classes list shows them, one row each; the colours
// found again on reopening and nothing else kept in the print key's
// settings; the columns offered.
#include "print/resources/diplomes/FicheImpDiplomeDomaineDePresence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpdiplomedomainedepresence_test {

// Class Alpha with its TD part G1 listed under it.
class PresenceClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests change some of these globals, OptionsComposition among them, so each one is handed
    // to the guard before anything below writes to it.
    hooks_.Keep(TexteDeCleHook);
    // The message box is replaced by a recorder that answers RM_Ok at once, so no test waits for a
    // user. The last recorded message becomes the failure text when a PDF was not produced.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The waiting routine runs directly inside the call, so its work is done when the hook
    // returns.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(OptionsComposition);
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    alpha_ = Ressource(GenreClasse, "Alpha", 0);
    g1_ = Ressource(GenrePartieTD, "Gtd", 7);
    // A failed assertion here leaves SetUp at once, and the test body is then not run.
    ASSERT_TRUE(CreerRelation(alpha_, g1_));
    Lier(alpha_, g1_);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the resource prints go before the print framework, and
    // the base closes last.
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  // Adds one resource with a listed relation to itself and returns its record number. The checks
  // are EXPECT because a fatal assertion needs a function returning void.
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    // The number is that of the current record, so it is read right after the adding, before
    // another record becomes current.
    const Cardinal r = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(r, r));
    Lier(r, r);
    return r;
  }
  // Marks the relation of a to b as listed and extracted. The pair is matched in this order, class
  // first and part second. A pair without a relation changes nothing and reports nothing.
  static void Lier(Cardinal a, Cardinal b) {
    TGardePosition garde(UniteRelationsRessources);
    UniteRelationsRessources.PourChaque([&] {
      // Returning false goes on to the next relation; the true further down ends the walk once the
      // pair is handled.
      if (RelationsRessources()->Ressource1 != a || RelationsRessources()->Ressource2 != b) return false;
      RelationsRessources()->Listee = 1;
      RelationsRessources()->Extraction = 1;
      EXPECT_TRUE(XiModifier(RelationsRessources()));
      return true;
    });
  }
  // The cast is unchecked: it relies on InstallerImpression having put a registry of this type in
  // place, so call it only after SetUp.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal alpha_ = 0, g1_ = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// "Tout": the class alone, or with its part while the list shows them.
TEST_F(PresenceClasses, TheClassesAndTheirPartsToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  for (bool composition : {false, true}) {
    SCOPED_TRACE(composition);
    // Set before the screen opens, since the print takes its rows from the list as shown.
    OptionsComposition[GenreClasse] = composition;
    const std::string pdf = dir_.File(composition ? "Avec.pdf" : "Sans.pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "CLASSES.PRESENCE", pdf, [&](TFicheImpressionListe& f) {
      f.QRVCLImprimante1->RbTout->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(3);
    });
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
    EXPECT_NE(texte.find("Alpha"), std::string::npos) << texte;
    // Two booleans are compared, so the part must be present when composition is true and absent
    // when it is false; a plain search would check only one half.
    EXPECT_EQ(texte.find("Gtd") != std::string::npos, composition) << texte;
  }
}

// The colours saved at the top of the print key's settings, and only they
// with the panel's options.
TEST_F(PresenceClasses, TheColoursFoundAgain) {
  // Both start at the values that fail the final checks, so a second opening whose callback did
  // not run cannot pass.
  TColor lue = clNone;
  bool autreGardee = true;
  ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "CLASSES.PRESENCE", "",
      [](TFicheImpressionListe& f) {
        // The callback receives the base form; the colour methods belong to the derived one, hence
        // the cast.
        static_cast<TFicheImpDiplomeDomaineDePresence&>(f).DefinirCouleur(0, clRed);
        TypeValeurProp v;
        v.Genre = tvEntier;
        v.Entier = 1;
        // Written straight into the form's properties under a name of the test's own, to see that
        // it is dropped by the next opening.
        f.FProprietes->EcrireValeur("Autre", v);
      },
      false);
  ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "CLASSES.PRESENCE", "",
      [&](TFicheImpressionListe& f) {
        lue = static_cast<TFicheImpDiplomeDomaineDePresence&>(f).Couleur(0);
        autreGardee = f.FProprietes->Existe("Autre");
      },
      false);
  EXPECT_EQ(lue, clRed);
  EXPECT_FALSE(autreGardee);
}

TEST_F(PresenceClasses, OfferedAndMandatoryColumns) {
  TGestionnaireColonnesDomaineDiplome g(nullptr);
  struct Cas {
    const char* cle;
    bool offerte, obligatoire;
  };
  for (const Cas& cas : {Cas{"ColClasseNom", true, true}, Cas{"ColClassePresents", true, true},
                         Cas{"ColClasseCode", true, false}, Cas{"ColClasseNbJoursPresent", true, false},
                         Cas{"ColClasseIdentifiant", true, false}, Cas{"ColClasseMHJ", false, false}}) {
    // TrouverColonne makes the found column the current one, and the two questions below, which
    // take no column, answer for it. A miss ends the test, as the answers would otherwise concern
    // the previous column.
    ASSERT_TRUE(TrouverColonne(9, cas.cle)) << cas.cle;
    EXPECT_EQ(g.ColonneDisponible(), cas.offerte) << cas.cle;
    EXPECT_EQ(g.ColonneObligatoire(), cas.obligatoire) << cas.cle;
  }
}

}  // namespace ficheimpdiplomedomainedepresence_test
