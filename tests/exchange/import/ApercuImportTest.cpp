/*
 * Checks what the import preview shows for a cell, which depends on two shared sources: the field
 * positions of the subject data and the error log. The test places two fields, fills the log, then
 * compares the look, hint and column titles it gets back. Both sources outlive the test, so it
 * frees the log and resets the positions at the end.
 */
#include "exchange/import/ApercuImport.h"

#include <gtest/gtest.h>

#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportDeTest.h"
#include "exchange/import/ImportGenres.h"

namespace apercuimporttest {

using importdetest::BaseDImport;

// A log of four cells over two lines, with the subject's code placed at
// column 1 and its label at column 2: each cell's look and hint.
TEST_F(BaseDImport, PreviewCellsAndHints) {
  TListeDonneesImportExportZV& liste = ListeDonneesImportExport();
  liste.ReinitialiserPositionsDonnees(true);
  TDonneeImportExport* d = liste.ChercherDonnee(GenreImportMatieres);
  // Position 0 means not placed: after this loop columns 3 and 4 have no field, and the next two
  // calls fill columns 1 and 2.
  for (TChampImportExport* c : d->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
  d->ChercherChampParIdentifiant(2)->SetPosition(GIE_Import, 0, 1);
  d->ChercherChampParIdentifiant(3)->SetPosition(GIE_Import, 0, 2);

  EXPECT_FALSE(AspectCelluleApercu(GenreImportMatieres, 1, 1).Dessinee) << "no log, nothing drawn";
  CreerTableErreursImport();
  PreparerEntreeErreur("A1", 1, 1, false);
  AjouterEntreeErreur();
  PreparerEntreeErreur("", 1, 2, false);
  // The message goes to the entry being prepared, so this call sits between prepare and add.
  SignalerErreurChamp("Corrige", "Vide");
  AjouterEntreeErreur();
  PreparerEntreeErreur("A2", 2, 1, false);
  AjouterEntreeErreur();
  PreparerEntreeErreur("x", 2, 3, true);
  AjouterEntreeErreur();
  SignalerLigneIgnoree(2, "Sans libelle");

  const struct {
    std::uint32_t ligne;
    int colonne;
    const char* texte;
    bool fondLigne, italique, gras, rouge;
    const char* bulle;
  } cas[] = {
      {1, 1, "A1", false, false, false, false, ""},
      {1, 2, "SupConst<vide>2", false, true, false, true, "Corrige\r\nVide"},
      {2, 1, "A2", false, false, true, true, "SupImportErreurLigneIgnoree\r\nSans libelle"},
      {2, 3, "x", true, false, true, true, ""},  // not imported: no hint even on an ignored line
      {3, 2, "", false, false, false, false, ""},  // not logged, a field placed
      {3, 4, "", true, false, false, false, ""},   // not logged, no field
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.ligne) + "," + std::to_string(c.colonne));
    const TAspectCelluleApercu a = AspectCelluleApercu(GenreImportMatieres, c.ligne, c.colonne);
    EXPECT_TRUE(a.Dessinee);
    EXPECT_EQ(a.Texte, c.texte);
    EXPECT_EQ(a.FondLigne, c.fondLigne);
    EXPECT_EQ(a.Italique, c.italique);
    EXPECT_EQ(a.Gras, c.gras);
    EXPECT_EQ(a.Rouge, c.rouge);
    EXPECT_EQ(TexteBulleCelluleImport(c.ligne, c.colonne), c.bulle);
  }
  EXPECT_EQ(TitreColonneApercu(GenreImportMatieres, 3), "VclImportExportChampIgnore");
  EXPECT_EQ(TitreColonneApercu(GenreImportMatieres, 2),
            LibelleChamp(d->ChercherChampParIdentifiant(3), 2, GIE_Import));
  LibererTableErreursImport();
  liste.ReinitialiserPositionsDonnees(true);
}

}  // namespace apercuimporttest
