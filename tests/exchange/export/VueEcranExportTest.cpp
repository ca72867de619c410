#include "exchange/export/VueEcranExport.h"

#include <gtest/gtest.h>

#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/EcranExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "support/BoutonsCoches.h"

namespace vueecranexporttest {

using V = TVueEcranExport;

const std::pair<TEtatControle V::*, const char*> kTypes[] = {
    {&V::RBExportDBase, "dbase"}, {&V::RBExportTexteFixe, "fixe"}, {&V::RBExportTexteAvecSeparateur, "separe"}};
const std::pair<TEtatControle V::*, const char*> kSeparateurs[] = {{&V::RBSeparateurTabulation, "tab"},
                                                                   {&V::RBSeparateurEspace, "espace"},
                                                                   {&V::RBSeparateurVirgule, "virgule"},
                                                                   {&V::RBSeparateurPointVirgule, "point-virgule"},
                                                                   {&V::RBSeparateurAutre, "autre"}};

// The stored type and separator shown: no separator becomes the tab, a
// character without a button the other one with its entry's text; the
// separators enabled for a separated text only.
TEST(VueEcranExport, TypeAndSeparatorShown) {
  struct Cas {
    std::uint8_t type, separateur;
    const char *coche, *separe, *autre;
    std::uint8_t separateurApres;
  } const cas[] = {
      {FormatExportDBase, 0, "dbase", "tab", "", 9},
      {FormatExportLargeurFixe, 32, "fixe", "espace", "", 32},
      {FormatExportSepare, 44, "separe", "virgule", "", 44},
      {FormatExportSepare, 59, "separe", "point-virgule", "", 59},
      {FormatExportSepare, '|', "separe", "autre", "|", '|'},
  };
  for (const Cas& c : cas) {
    TListeDonneesImportExportZV l;
    l.Type = c.type;
    l.Separateur = c.separateur;
    V v;
    AfficherReglagesExport(l, DonneeCours, false, v);
    SCOPED_TRACE(std::string(c.coche) + " " + std::to_string(c.separateur));
    EXPECT_STREQ(testsupport::BoutonCoche(v, kTypes), c.coche);
    EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), c.separe);
    EXPECT_EQ(v.TexteAutre, c.autre);
    EXPECT_EQ(l.Separateur, c.separateurApres);
    EXPECT_EQ(bool(v.RBSeparateurVirgule.Actif), c.type == FormatExportSepare);
    EXPECT_EQ(bool(v.EditAutre.Actif), c.type == FormatExportSepare);
  }
  // An unknown stored type unticks dBase and fixed width, and leaves the
  // separated text's button as it was.
  TListeDonneesImportExportZV l;
  l.Type = 7;
  V v;
  v.RBExportTexteAvecSeparateur.Coche = true;
  v.RBExportDBase.Coche = true;
  AfficherReglagesExport(l, DonneeCours, false, v);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kTypes), "separe");
}

// Every option box ticked as its setting, the teachers' names' format on
// its two boxes, the name's box ticked and disabled; the options shown are
// those of the kind and the type; the courses' caption of the kind.
TEST(VueEcranExport, OptionsShown) {
  TListeDonneesImportExportZV l;
  l.Type = FormatExportSepare;
  l.AvecEntete = true;
  l.CoursParSeance = true;
  l.FormatNomsProfs = 2;
  V v;
  AfficherReglagesExport(l, DonneeCours, true, v);
  EXPECT_TRUE(v.CBChampsPremiereLigne.Coche);
  EXPECT_TRUE(v.CBDetaillerParSeances.Coche);
  EXPECT_FALSE(v.CBCoursDeployes.Coche);
  EXPECT_TRUE(v.CheckBoxExportCapValley.Coche);
  EXPECT_TRUE(v.CBNomsProfsAvecCivilite.Coche);
  EXPECT_FALSE(v.CBNomsProfsAvecPrenom.Coche);
  EXPECT_TRUE(v.CBNomsProfsAvecNom.Coche);
  EXPECT_FALSE(v.CBNomsProfsAvecNom.Actif);
  const TOptionsExportVisibles o = OptionsExportVisibles(DonneeCours, FormatExportSepare);
  EXPECT_EQ(bool(v.CBChampsPremiereLigne.Visible), o.PremiereLigne);
  EXPECT_EQ(bool(v.CBDetaillerParSeances.Visible), o.DetaillerSeances);
  EXPECT_EQ(bool(v.CBNomsProfsAvecNom.Visible), o.NomsProfs);
  const std::string cours = v.CBCoursDeployes.Legende;
  AfficherReglagesExport(l, DonneeGroupes, false, v);
  EXPECT_NE(v.CBCoursDeployes.Legende, cours);
  EXPECT_FALSE(v.CBCoursDeployes.Legende.empty());
  // A new file type: its button, and the options it shows.
  l.Type = FormatExportDBase;
  ChoisirTypeExport(l, DonneeCours, v);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kTypes), "dbase");
  EXPECT_FALSE(v.RBSeparateurTabulation.Actif);
  EXPECT_EQ(bool(v.CBChampsPremiereLigne.Visible), OptionsExportVisibles(DonneeCours, FormatExportDBase).PremiereLigne);
}

// The buttons by what the lists hold and choose; the families' box off
// and unticked when no family is exported.
TEST(VueEcranExport, ButtonsFollowTheLists) {
  struct Cas {
    TListesExport s;
    bool ajouter, supprimer, tous, aucun, monter, descendre;
  } const cas[] = {
      {{}, false, false, false, false, false, false},
      {{.Disponibles = 5, .ChoisisDisponibles = 1}, true, false, true, false, false, false},
      {{.Disponibles = 2, .AExporter = 3, .ChoisisAExporter = 1, .PremiereChoisie = 1}, false, true, true, true, false,
       true},
      {{.AExporter = 3, .ChoisisAExporter = 1, .PremiereChoisie = 3}, false, true, false, true, true, false},
      {{.AExporter = 3, .ChoisisAExporter = 1, .PremiereChoisie = 2}, false, true, false, true, true, true},
      {{.AExporter = 3, .ChoisisAExporter = 2, .PremiereChoisie = 2}, false, true, false, true, false, false},
  };
  for (const Cas& c : cas) {
    TListeDonneesImportExportZV l;
    V v;
    BoutonsExport(c.s, true, l, v);
    SCOPED_TRACE(std::to_string(c.s.AExporter) + " " + std::to_string(c.s.PremiereChoisie));
    EXPECT_EQ(bool(v.BtnAjouterChamps.Actif), c.ajouter);
    EXPECT_EQ(bool(v.BtnSupprimerChamps.Actif), c.supprimer);
    EXPECT_EQ(bool(v.BtnTous.Actif), c.tous);
    EXPECT_EQ(bool(v.BtnAucun.Actif), c.aucun);
    EXPECT_EQ(bool(v.BtnExporter.Actif), c.aucun);
    EXPECT_EQ(bool(v.BtnUp.Actif), c.monter);
    EXPECT_EQ(bool(v.BtnDown.Actif), c.descendre);
    // The format's save button is not the lists'.
    EXPECT_FALSE(v.BtnSaveFormat.Ecrit());
  }
  TListeDonneesImportExportZV l;
  l.ExportToutesFamilles = true;
  V v;
  v.CBExporterToutesFamilles.Coche = true;
  BoutonsExport({}, true, l, v);
  EXPECT_TRUE(v.CBExporterToutesFamilles.Actif);
  EXPECT_TRUE(l.ExportToutesFamilles);
  BoutonsExport({}, false, l, v);
  EXPECT_FALSE(v.CBExporterToutesFamilles.Actif);
  EXPECT_FALSE(v.CBExporterToutesFamilles.Coche);
  EXPECT_FALSE(l.ExportToutesFamilles);
  // Nor the lists' buttons the format's change.
  for (bool modifie : {true, false}) {
    V f;
    FormatModifieExport(modifie, f);
    EXPECT_EQ(bool(f.BtnSaveFormat.Actif), modifie);
    EXPECT_FALSE(f.BtnExporter.Ecrit());
  }
}

// A click writes its box's setting and the view; the Cap Valley box is the
// screen's to run; a separator's button chosen alone.
TEST(VueEcranExport, ClicksWriteTheSettings) {
  TListeDonneesImportExportZV l;
  V v;
  EXPECT_TRUE(CliquerCaseExport(l, v, v.CBCoursDeployes, true));
  EXPECT_TRUE(l.CoursDeployes);
  EXPECT_TRUE(v.CBCoursDeployes.Coche);
  EXPECT_TRUE(CliquerCaseExport(l, v, v.CBNomsProfsAvecPrenom, true));
  EXPECT_EQ(l.FormatNomsProfs, 1);
  EXPECT_TRUE(CliquerCaseExport(l, v, v.CBNomsProfsAvecCivilite, true));
  EXPECT_EQ(l.FormatNomsProfs, 3);
  EXPECT_TRUE(CliquerCaseExport(l, v, v.CBNomsProfsAvecPrenom, false));
  EXPECT_EQ(l.FormatNomsProfs, 2);
  EXPECT_FALSE(CliquerCaseExport(l, v, v.CheckBoxExportCapValley, true));
  EXPECT_TRUE(v.CheckBoxExportCapValley.Coche);
  EXPECT_FALSE(l.ExportCapValley);
  ChoisirSeparateurExport(v, v.RBSeparateurAutre);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), "autre");
  ChoisirSeparateurExport(v, v.RBSeparateurEspace);
  EXPECT_STREQ(testsupport::BoutonCoche(v, kSeparateurs), "espace");
}

}  // namespace vueecranexporttest
