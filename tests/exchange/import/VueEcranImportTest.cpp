#include "exchange/import/VueEcranImport.h"

#include <gtest/gtest.h>

#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/files/EcrivainsExport.h"
#include "support/BoutonsCoches.h"

namespace vueecranimporttest {

using V = TVueEcranImport;

const std::pair<TEtatControle V::*, const char*> kSeparateurs[] = {
    {&V::SelTab, "tab"}, {&V::SelEspace, "espace"}, {&V::SelVirgule, "virgule"},
    {&V::SelPointVirgule, "point-virgule"}, {&V::SelAutre, "autre"}};
const std::pair<TEtatControle V::*, const char*> kModes[] = {{&V::RBAjouterDonnees, "ajouter"},
                                                             {&V::RBRemplacerPartiellementDonnees, "partiel"},
                                                             {&V::RBRemplacerTotalementDonnees, "total"}};

// The stored settings shown: the separator's button (a character of no
// button the other one, with its entry's text unless there is none), the
// other one's entry for a separated text, the mode (beyond the last, the
// last), the first line's box; the modes' panel for the part links only.
TEST(VueEcranImport, StoredSettingsShown) {
  struct Cas {
    std::uint8_t type, separateur, mode;
    bool entete;
    int genre;
    const char *separe, *autre, *mode_;
    bool panneauModes;
  } const cas[] = {
      {FormatExportSepare, 9, 0, true, DonneeProfesseurs, "tab", "", "ajouter", false},
      {FormatExportSepare, 59, 1, false, DonneeLiensParties, "point-virgule", "", "partiel", true},
      {FormatExportSepare, '|', 2, false, DonneeProfesseurs, "autre", "|", "total", false},
      {FormatExportLargeurFixe, 0, 9, true, DonneeLiensParties, "autre", "", "total", true},
  };
  for (const Cas& c : cas) {
    TListeDonneesImportExportZV l;
    l.Type = c.type;
    l.Separateur = c.separateur;
    l.ModeImport = c.mode;
    l.AvecEntete = c.entete;
    V v;
    AfficherFormatImport(l, c.genre, v);
    SCOPED_TRACE(std::to_string(c.separateur) + " " + std::to_string(c.mode));
    EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), c.separe);
    EXPECT_EQ(v.TexteAutre, c.autre);
    EXPECT_EQ(bool(v.EditAutre.Actif), c.type == FormatExportSepare);
    EXPECT_STREQ(testsupport::BoutonCoche(v, kModes), c.mode_);
    EXPECT_EQ(bool(v.ChampsPremiereLigne.Coche), c.entete);
    EXPECT_EQ(bool(v.PanelModeImportation.Visible), c.panneauModes);
  }
  V v;
  SourceImport(0, v);
  EXPECT_TRUE(v.PanelLocalisationFichierImport.Visible);
  SourceImport(1, v);
  EXPECT_FALSE(v.PanelLocalisationFichierImport.Visible);
}

// Clicks: the first line's box writes its setting, "show everything"
// only the view, which then keeps it enabled; a separator or a mode chosen
// alone.
TEST(VueEcranImport, ClicksWriteTheSettings) {
  TListeDonneesImportExportZV l;
  V v;
  EXPECT_TRUE(CliquerCaseImport(l, v, v.ChampsPremiereLigne, true));
  EXPECT_TRUE(l.AvecEntete);
  ToutVisualiserImport(false, v);
  EXPECT_FALSE(v.CBToutVisualiser.Actif);
  ToutVisualiserImport(true, v);
  EXPECT_TRUE(v.CBToutVisualiser.Actif);
  EXPECT_FALSE(CliquerCaseImport(l, v, v.CBToutVisualiser, true));
  ToutVisualiserImport(false, v);
  EXPECT_TRUE(v.CBToutVisualiser.Actif);
  // The format's save button, written by its rule alone.
  EXPECT_FALSE(v.BtnSaveFormat.Ecrit());
  FormatModifieImport(true, v);
  EXPECT_TRUE(v.BtnSaveFormat.Actif);
  EXPECT_TRUE(v.CBToutVisualiser.Actif);
  ChoisirSeparateurImport(v, v.SelAutre);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), "autre");
  ChoisirSeparateurImport(v, v.SelVirgule);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), "virgule");
  ChoisirModeImport(l, v, 2);
  EXPECT_EQ(l.ModeImport, 2);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kModes), "total");
  ChoisirModeImport(l, v, 0);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kModes), "ajouter");
}

}  // namespace vueecranimporttest
