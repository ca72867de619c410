// The import run of one data kind over a source (a text file or the
// clipboard's text), with the catalogue's column mapping and general
// settings (header line, separator, links mode): the check pass, which fills
// the import error log for the preview, and the import pass, which creates
// and changes records through the kind's handlers and ends with the
// end-of-import report. The import screen drives it; it shows its messages
// through AfficherMessage and its wait window through the data layer's wait
// window hook.
//
// The import run (TExecutionImport) is a class without widgets that the import
// screen will drive: check pass, import pass, the mapping's requirements and
// the identifier question, the report shown through AfficherMessage. Each
// kind's handlers (ImportGenres.h, one TImportGenre per kind, hooked to the
// file component's events) match, create and update records only through the
// data layers' operations and count only changes that were applied. Names are
// matched through the tables' case-insensitive indexes ((kind, name) of the
// resources, (name, code) of the subjects, (name, first name) of the students),
// then compared letters a to z as capitals; each index count has a walking twin
// that the tests compare it with. exchange-tool import runs a kind over files
// in a new base in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ImportGenres.h"
#include "platform/Hook.h"

class TDonneeImportExport;

// What the shown lists do after a pass of a kind: after an import pass the
// list shown is sorted again by its first criterion and the current display
// refreshed; after either pass of the students or the diplomas the
// extraction of the resources list is refreshed and the classes sorted
// again. Default: nothing (no list is shown).
extern THook<void(int genre, bool verification)> ApresPasseImportHook;

class TExecutionImport {
 public:
  // The kind by its catalogue identifier; a kind that is not imported has
  // no handlers and imports nothing.
  explicit TExecutionImport(int genre);
  ~TExecutionImport();

  int Genre() const { return genre_; }
  std::uint8_t Source = 0;  // 0 the file, 1 the clipboard
  std::string NomFichier;
  bool ToutVisualiser = false;  // the check pass reads every line
  // The columns the passes read at least (the preview's: the widest line
  // of the source, so that a column no field is placed on is shown too).
  int ColonnesMinimum = 0;

  // The check pass (30 lines unless everything is to be shown): a new log.
  // Answers the file component's status.
  std::uint8_t Verifier();
  // The import pass alone, with no line limit; answers the status.
  std::uint8_t ImporterSansControle();

  enum TIssue : int {
    ImportFait = 0,        // the import pass ran (its status may still be a failure)
    ImportImpossible = 1,  // the mapping does not designate the kind's records
    ImportAbandonne = 2,   // the user declined the identifier question
  };
  // The Importer button: the mapping's requirement, then the question asked
  // when stored records have identifiers the file cannot give, then the
  // import pass. The report is shown and kept.
  TIssue Importer();

  // The mapping meets the kind's requirement; otherwise `message` is the
  // text that says what is missing.
  bool ExigencesRemplies(std::string& message) const;
  // Stored records of the kind have an identifier while the file has no
  // identifier column: the question must be asked.
  bool QuestionIdentifiants() const;

  // The report of the last import pass (empty before one).
  const std::string& Rapport() const;
  // After a pass: whether the show-all box is offered (a line beyond the
  // 30th was logged or the source was not read to its end).
  bool ToutVisualiserPropose() const { return toutVisualiserPropose_; }
  TOWKFichierImport& Fichier() { return fichier_; }

 private:
  std::uint8_t Passe(bool verification, std::int32_t limite);
  bool Place(int champ) const;
  TDonneeImportExport* Donnee() const;

  int genre_;
  TOWKFichierImport fichier_;
  std::unique_ptr<TImportGenre> handlers_;
  bool toutVisualiserPropose_ = false;
};
