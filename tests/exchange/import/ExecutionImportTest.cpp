#include "exchange/import/ExecutionImport.h"

#include <gtest/gtest.h>

#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ImportDeTest.h"
#include "data/resources/EcransHooks.h"
#include "netlib/NetHooks.h"

namespace executionimporttest {

using importdetest::BaseDImport;

// The catalogue's settings of the run put back after each test.
class ExecutionImport : public BaseDImport {
 protected:
  void SetUp() override {
    BaseDImport::SetUp();
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.ReinitialiserPositionsDonnees(true);
    entete_ = l.AvecEntete, separateur_ = l.Separateur, mode_ = l.ModeImport;
    l.AvecEntete = false;
    l.Separateur = ';';
    l.ModeImport = 0;
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages_.push_back(titre + "|" + texte);
      return reponse_;
    });
  }
  void TearDown() override {
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.ReinitialiserPositionsDonnees(true);
    l.AvecEntete = entete_, l.Separateur = separateur_, l.ModeImport = mode_;
    BaseDImport::TearDown();
  }
  // Only these fields of the kind placed, at columns 1, 2 ...
  static void Placer(int genre, std::initializer_list<int> champs) {
    TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(genre);
    for (TChampImportExport* c : d->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
    int colonne = 0;
    for (int champ : champs) d->ChercherChampParIdentifiant(champ)->SetPosition(GIE_Import, 0, ++colonne);
  }
  void Presse(const std::string& texte) {
    hooks_.Replace(TextePressePapiersHook, [texte] { return texte; });
  }

  bool entete_ = false;
  std::uint8_t separateur_ = 0, mode_ = 0;
  std::vector<std::string> messages_;
  Integer reponse_ = ID_Oui;
};

// The mapping must designate the kind's records.
TEST_F(ExecutionImport, MappingRequirements) {
  std::string message;
  Placer(GenreImportMatieres, {4});
  TExecutionImport matieres(GenreImportMatieres);
  EXPECT_FALSE(matieres.ExigencesRemplies(message));
  EXPECT_EQ(message, "EcrImportMessageBtnImporter1\r\n- \"SupConstLibelle\" SupConstOu \"SupConstIdentifiant\"");
  EXPECT_EQ(matieres.Importer(), TExecutionImport::ImportImpossible);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].substr(0, messages_[0].find('|')), "EcrImportImportImpossible");

  TExecutionImport cours(GenreImportCours);
  Placer(GenreImportCours, {6, 25});
  EXPECT_FALSE(cours.ExigencesRemplies(message)) << "teacher codes alone designate no resource";
  EXPECT_NE(message.find("\r\nEcrParametreServeurEt\r\n"), std::string::npos);
  Placer(GenreImportCours, {6, 25, 28});
  EXPECT_TRUE(cours.ExigencesRemplies(message));
}

// Teachers without an identifier column, in a base where one has an
// identifier: the question comes first, and No imports nothing.
TEST_F(ExecutionImport, IdentifierQuestion) {
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "JD", "DUPONT", 0, false, 0, "Jean"));
  Presse("MARTIN\r\n");
  Placer(GenreImportProfesseurs, {3});
  TExecutionImport run(GenreImportProfesseurs);
  run.Source = 1;
  EXPECT_FALSE(run.QuestionIdentifiants());
  ASSERT_TRUE(ModifierIdentifiantExterne("IDP1"));
  EXPECT_TRUE(run.QuestionIdentifiants());
  reponse_ = ID_Non;
  EXPECT_EQ(run.Importer(), TExecutionImport::ImportAbandonne);
  EXPECT_EQ(NombreRessourcesGenre(GenreProfesseur), 2) << "the model and DUPONT";
  Placer(GenreImportProfesseurs, {3, 24});
  EXPECT_FALSE(run.QuestionIdentifiants());
}

// A subjects file: the check pass logs, the import pass reports; imported
// twice, nothing is created the second time.
TEST_F(ExecutionImport, SubjectsRunTwice) {
  Presse("A1;Algebre\r\nA2;Analyse\r\n;\r\n");
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  EXPECT_EQ(run.Verifier(), StatutFait);
  ASSERT_NE(TableErreursImport(), nullptr);
  EXPECT_EQ(EntreeErreur(3, 1).Message,
            "SupImportErreurLigneIgnoree\r\nEcrImportErreurLigneIgnoreeMatiereOuIdentVide");
  EXPECT_FALSE(run.ToutVisualiserPropose());
  EXPECT_EQ(run.Importer(), TExecutionImport::ImportFait);
  EXPECT_EQ(CompteursImport.Crees, 2);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrImportRapportDImport|" + run.Rapport());
  EXPECT_EQ(run.Importer(), TExecutionImport::ImportFait);
  EXPECT_EQ(run.Rapport(), " - EcrImportAucuneMatiere\r\n - EcrImportAucuneMatiereMAJ\r\n\r\n\r\n1 EcrImportLigneIgnoreeS\r\n"
                           " - EcrImportLigneIgnoreeNumero_D EcrImportErreurLigneIgnoreeMatiereOuIdentVide");
  ASSERT_EQ(LignesIgnoreesImport.size(), 1u);
  EXPECT_EQ(LignesIgnoreesImport[0].Ligne, 3);
  // With a header line, the line left out is the fourth of the source.
  ListeDonneesImportExport().AvecEntete = true;
  Presse("Code;Libelle\r\nA1;Algebre\r\nA2;Analyse\r\n;\r\n");
  TExecutionImport entete(GenreImportMatieres);
  entete.Source = 1;
  EXPECT_EQ(entete.Verifier(), StatutFait);
  EXPECT_EQ(entete.Importer(), TExecutionImport::ImportFait);
  ASSERT_EQ(LignesIgnoreesImport.size(), 1u);
  EXPECT_EQ(LignesIgnoreesImport[0].Ligne, 4);
}

TEST_F(ExecutionImport, SourcesThatCannotBeRead) {
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  Presse("");
  EXPECT_EQ(run.Verifier(), StatutSansSource);
  run.Source = 0;
  run.NomFichier = "/nonexistent/import.txt";
  EXPECT_EQ(run.Verifier(), StatutSansSource);
  EXPECT_EQ(messages_, (std::vector<std::string>{"|EcrImportClipboardVide", "|EcrImportFormatFichierNonExistant"}));
}

// The preview stops after 30 lines (31 without a header line) and then
// offers to show everything.
TEST_F(ExecutionImport, PreviewLimit) {
  std::string texte;
  for (int n = 1; n <= 40; ++n) texte += "C" + std::to_string(n) + ";Matiere " + std::to_string(n) + "\r\n";
  Presse(texte);
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  run.Verifier();
  EXPECT_TRUE(run.ToutVisualiserPropose());
  EXPECT_EQ(DerniereLigneJournal(), 31u);
  run.ToutVisualiser = true;
  run.Verifier();
  EXPECT_EQ(DerniereLigneJournal(), 40u);
}

}  // namespace executionimporttest

namespace executionimporttest {

// What the wait window was told.
struct TFenetreEssai : TFenetreAttenteDonnees {
  explicit TFenetreEssai(std::vector<std::string>& journal) : journal_(journal) {}
  void SetValeurMax(Integer m) override { journal_.push_back("max " + std::to_string(m)); }
  void SetValeur(Integer v) override { journal_.push_back("valeur " + std::to_string(v)); }
  void Afficher() override { journal_.push_back("afficher"); }
  void Masquer() override { journal_.push_back("masquer"); }
  std::vector<std::string>& journal_;
};

// A pass without a line limit shows the progress window with its text and
// moves it to the reading position line by line; a preview of 30 lines
// shows none.
TEST_F(ExecutionImport, ProgressWindowFollowsTheLines) {
  std::vector<std::string> journal, titres;
  hooks_.Replace(CreerFenetreAttenteHook, [&](const std::string& titre) -> std::unique_ptr<TFenetreAttenteDonnees> {
    titres.push_back(titre);
    return std::make_unique<TFenetreEssai>(journal);
  });
  Presse("A1;Algebre\r\nA2;Analyse\r\n");  // 12 and 12 bytes
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  run.Verifier();
  EXPECT_TRUE(titres.empty());
  run.ImporterSansControle();
  EXPECT_EQ(titres, std::vector<std::string>{"EcrImportImportEnCours"});
  EXPECT_EQ(journal, (std::vector<std::string>{"max 0", "afficher", "max 24", "valeur 12", "max 24", "valeur 24",
                                               "masquer"}));
}

// The import pass offers to stop; asked after the second line, it stops
// there: the two subjects stay, the report tells them, and no read failure is
// shown. The check pass offers no interruption.
TEST_F(ExecutionImport, StoppedImportKeepsTheLinesDone) {
  struct TFenetreInterruptible : TFenetreAttenteDonnees {
    TFenetreInterruptible(std::vector<bool>& offertes, int& questions) : offertes_(offertes), questions_(questions) {
      offertes_.push_back(false);
    }
    void SetValeurMax(Integer) override {}
    void SetValeur(Integer) override {}
    void Afficher() override {}
    void Masquer() override {}
    void ProposerInterruption() override { offertes_.back() = true; }
    bool Interrompu() override { return ++questions_ >= 2; }
    std::vector<bool>& offertes_;
    int& questions_;
  };
  std::vector<bool> offertes;
  int questions = 0;
  hooks_.Replace(CreerFenetreAttenteHook, [&](const std::string&) -> std::unique_ptr<TFenetreAttenteDonnees> {
    return std::make_unique<TFenetreInterruptible>(offertes, questions);
  });
  Presse("A1;Algebre\r\nA2;Analyse\r\nA3;Geometrie\r\nA4;Logique\r\n");
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  run.ToutVisualiser = true;
  EXPECT_EQ(run.Verifier(), StatutFait);
  EXPECT_EQ(questions, 0) << "the check pass reads on";
  EXPECT_EQ(run.ImporterSansControle(), StatutArrete);
  EXPECT_EQ(offertes, (std::vector<bool>{false, true}));
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(CompteursImport.Crees, 2);
  EXPECT_EQ(run.Rapport().substr(0, 3), " - ");
  ASSERT_EQ(messages_.size(), 0u) << "the report is shown by the import button only, and no failure";
  TGardeMatiere garde;
  int trouvees = 0;
  ParcourirMatieres([&] {
    const std::string nom = CodeMatiereCourante();
    trouvees += nom == "A1" || nom == "A2" ? 1 : nom == "A3" || nom == "A4" ? 100 : 0;
    return false;
  });
  EXPECT_EQ(trouvees, 2);
}

// The log is a record table of 524-byte entries, one per (line, column).
TEST_F(ExecutionImport, LogEntriesAreRecords) {
  CreerTableErreursImport();
  for (std::uint32_t ligne : {2u, 1u})
    for (int colonne : {2, 1}) {
      PreparerEntreeErreur(std::string(300, 'x'), std::int32_t(ligne), colonne, false);
      SignalerErreurChamp("action", std::string(300, 'm'));
      AjouterEntreeErreur();
    }
  PreparerEntreeErreur("doublon", 1, 1, true);
  AjouterEntreeErreur();
  EXPECT_EQ(XiNombreFiches(TableErreursImport()), 4u) << "one entry per cell";
  const std::vector<TEntreeErreurImport> entrees = EntreesErreurImport();
  ASSERT_EQ(entrees.size(), 4u);
  EXPECT_EQ(entrees[0].Ligne * 10 + entrees[0].Colonne, 11u);
  EXPECT_EQ(entrees[3].Ligne * 10 + entrees[3].Colonne, 22u);
  EXPECT_EQ(entrees[0].TexteCellule.size(), 255u);
  EXPECT_EQ(entrees[0].Message.size(), 255u);
  EXPECT_FALSE(entrees[0].NonImporte);
  EXPECT_EQ(NbColonnesApercu, 2);
  LibererTableErreursImport();
}

// A line of 100,000 cells beyond the columns: a pass reads 256 columns at
// most, the cells beyond them make one entry of the log, at column 257,
// that counts them; the next line and the import are as usual.
TEST_F(ExecutionImport, CellsBeyondTheBoundAreCountedOncePerLine) {
  Presse("A1;Algebre" + std::string(100000, ';') + "\r\nA2;Analyse;x\r\n");
  Placer(GenreImportMatieres, {2, 3});
  TExecutionImport run(GenreImportMatieres);
  run.Source = 1;
  run.ToutVisualiser = true;
  EXPECT_EQ(run.Verifier(), StatutFait);
  EXPECT_EQ(run.Fichier().NombreColonnes(), ColonnesImportMax);
  EXPECT_EQ(NbColonnesApercu, ColonnesImportMax + 1);
  std::size_t ligne1 = 0;
  for (const TEntreeErreurImport& e : EntreesErreurImport()) ligne1 += e.Ligne == 1 && e.Colonne >= 3;
  EXPECT_EQ(ligne1, std::size_t(ColonnesImportMax + 1 - 2));
  const TEntreeErreurImport compte = EntreeErreur(1, ColonnesImportMax + 1);
  EXPECT_TRUE(compte.NonImporte);
  EXPECT_EQ(compte.TexteCellule, "EcrImportCellulesEnTrop_D");
  EXPECT_TRUE(EntreeErreur(1, ColonnesImportMax + 2).TexteCellule.empty());
  EXPECT_TRUE(EntreeErreur(2, 3).NonImporte);
  EXPECT_EQ(run.Importer(), TExecutionImport::ImportFait);
  EXPECT_EQ(CompteursImport.Crees, 2);
}

}  // namespace executionimporttest
