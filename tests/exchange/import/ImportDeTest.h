// The starting point of the import handlers' tests: a new base (the course
// tests' base: every table, the supervisor connected, subjects "M2" to
// "M9"), and a run of both passes of a kind's handlers over a text, read as
// the clipboard's, whose columns carry the given checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace importdetest {

using TControle = void (*)(TOWKFichierImportExport&, int, int, int, int, bool&, std::string&, bool&);

class BaseDImport : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(TextePressePapiersHook);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    coursdetest::OuvrirBaseDeCours();
  }
  void TearDown() override {
    LibererTableErreursImport();
    coursdetest::FermerBaseDeCours();
  }

  // The check pass then the import pass of `genre` over `texte` (";"
  // between cells, one line per line); answers the import pass's report.
  // `verificationSeule`: the check pass alone.
  std::string Importer(TImportGenre& genre, const std::vector<TControle>& colonnes, const std::string& texte,
                       std::uint8_t mode = 0, bool verificationSeule = false) {
    hooks_.Replace(TextePressePapiersHook, [texte] { return texte; });
    TOWKFichierImport f;
    f.Source = 1;
    f.Separateur = ";";
    f.ModeImport = mode;
    for (TControle c : colonnes) f.AjouterColonne("c", 256, 7, 0, c);
    f.SurColonneNonDefinie = [](TOWKFichierImportExport&, int, bool&, std::string&) {};
    genre.Brancher(f);
    CreerTableErreursImport();
    f.IgnorerErreurNombreColonnes = true;
    f.Importer(0);
    lignesIgnoreesVerification_ = NbLignesIgnorees;
    if (verificationSeule) return genre.Rapport();
    f.IgnorerErreurNombreColonnes = false;
    f.Importer(0);
    EXPECT_EQ(f.Statut, StatutFait);
    return genre.Rapport();
  }
  // The log's message of a cell of the check pass ("" when none).
  static std::string Message(std::uint32_t ligne, std::uint32_t colonne) {
    return EntreeErreur(ligne, colonne).Message;
  }
  // The line of the log's last entry (0 when none).
  static std::uint32_t DerniereLigneJournal() {
    TEntreeErreurImport e;
    return DerniereEntreeErreur(e) ? e.Ligne : 0;
  }

  Integer lignesIgnoreesVerification_ = 0;
  testsupport::HookGuard hooks_;
};

}  // namespace importdetest
