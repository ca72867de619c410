// The product report and its targets: the product title, the four target
// slots saved together under their keys, and the printer and PDF targets
// fed by (and, for the folder, feeding) the shared print options.
#include "print/framework/RapportZV.h"

#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "grid/NotationGrille.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/InstallationImpression.h"
#include "support/HookGuard.h"
#include "viewmodel/common/HotesAffichage.h"

namespace rapport_zv_test {

// The three hooks are handed to the guard before InstallerImpression runs, so it takes them in as
// they stood before the installation. As a member, the guard outlives TearDown, which uninstalls
// first.
class RapportZVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    garde_.Keep(HauteurPoliceAjustee);
    garde_.Keep(ServicesHotesAffichage);
    garde_.Keep(BlocsReglagesUtilisateur);
    InstallerImpression();
  }
  void TearDown() override { DesinstallerImpression(); }
  testsupport::HookGuard garde_;
};

TEST_F(RapportZVTest, ProductTitle) {
  TRapportZV r;
  EXPECT_EQ(r.Options()->TitreApplication, "Zendrovalique");
}

TEST_F(RapportZVTest, SlotsAndKeys) {
  // Keys exist for slots 1 to 4; the neighbours 0 and 5 give an empty string instead of failing.
  EXPECT_EQ(TListeCibleRapportZV::CleCible(1), "OptionsCibleImprimante");
  EXPECT_EQ(TListeCibleRapportZV::CleCible(2), "OptionsCibleMailImprimante");
  EXPECT_EQ(TListeCibleRapportZV::CleCible(3), "OptionsCiblePDF");
  EXPECT_EQ(TListeCibleRapportZV::CleCible(4), "OptionsCiblePublication");
  EXPECT_EQ(TListeCibleRapportZV::CleCible(0), "");
  EXPECT_EQ(TListeCibleRapportZV::CleCible(5), "");

  // A reference, not a copy: the values set here must be in place before the targets are built and
  // stored, and the last check reads the folder back through it.
  TOptionsImpressionCommun& communes = DefinitionImpressionProgramme()->OptionsCommunes();
  communes.AlerteDeclencher = true;
  communes.AlerteLimite = 7;
  communes.Repertoire = "/srv/pdf";
  TRapportZV r;
  TListeCibleRapportZV liste;
  liste.DefinirCible(std::make_unique<TCibleRapportImprimanteZV>(&r), CibleImprimante);
  liste.DefinirCible(std::make_unique<TCibleRapportPDFZV>(&r), CiblePDF);
  liste.DefinirCible(std::make_unique<TCibleRapportPDFZV>(&r), 9);  // outside: freed
  ASSERT_NE(liste.Cible(1), nullptr);
  EXPECT_EQ(liste.Cible(2), nullptr);
  EXPECT_TRUE(liste.Cible(1)->Options()->AlerteDeclencher);
  EXPECT_EQ(liste.Cible(1)->Options()->AlerteLimite, 7);
  // The cast relies on CiblePDF being slot 3, filled above with a TCibleRapportPDFZV.
  auto* pdf = static_cast<TCibleRapportPDFZV*>(liste.Cible(3));
  EXPECT_EQ(pdf->OptionsPDF()->Dossier, "/srv/pdf");

  pdf->OptionsPDF()->UnDocumentParRessource = true;
  TProprietes p;
  liste.EcrireProprietes(p);
  EXPECT_TRUE(p.Existe("OptionsCibleImprimante.NoirEtBlanc"));
  EXPECT_TRUE(p.Existe("OptionsCiblePDF.UnDocumentParRessource"));
  // Slot 2 was left empty, so saving writes nothing under its key.
  EXPECT_FALSE(p.Existe("OptionsCibleMailImprimante"));

  TRapportZV r2;
  TListeCibleRapportZV relue;
  // The slot is filled before reading, as the check below needs a target there; the printer's
  // saved entries have no target in this list.
  relue.DefinirCible(std::make_unique<TCibleRapportPDFZV>(&r2), CiblePDF);
  relue.LireProprietes(p);
  EXPECT_TRUE(static_cast<TCibleRapportPDFZV*>(relue.Cible(3))->OptionsPDF()->UnDocumentParRessource);

  // The folder chosen last goes back to the shared options.
  pdf->OptionsPDF()->Dossier = "/home/u/PDF";
  // Emptying the slot triggers the write-back, replacing "/srv/pdf"; pdf must not be used after
  // this.
  liste.DefinirCible(nullptr, CiblePDF);
  EXPECT_EQ(communes.Repertoire, "/home/u/PDF");
}

}  // namespace rapport_zv_test
