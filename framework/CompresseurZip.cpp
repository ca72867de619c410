/*
 * Gathers file names, then writes them all into one zip archive in a single pass. Adding only
 * records a name; Enregistrer opens, fills and closes the archive, and any failure leaves its
 * reason in erreur_ and discards the pending work.
 */
#include "framework/CompresseurZip.h"

#include <zip.h>

#include "platform/Collation.h"
#include "platform/SysUtils.h"

TCompresseurZipFichier::TCompresseurZipFichier(const std::string& nomArchive) { NommerArchive(nomArchive); }

void TCompresseurZipFichier::NommerArchive(const std::string& nom) {
  nomArchive_ = CompareText(ExtractFileExt(nom), ".zip") == 0 ? nom : nom + ".zip";
}

bool TCompresseurZipFichier::AjouterFichier(const std::string& nom) {
  if (!FileExists(nom)) return false;
  fichiers_.push_back(nom);
  return true;
}

bool TCompresseurZipFichier::Enregistrer() {
  erreur_.clear();
  int code = 0;
  // libzip writes a temporary file beside the archive and renames it over
  // the archive when it closes.
  zip_t* zip = zip_open(nomArchive_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    erreur_ = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  for (const std::string& f : fichiers_) {
    zip_source_t* source = zip_source_file(zip, f.c_str(), 0, -1);
    // Once zip_file_add succeeds the archive owns the source, so it is freed here only on failure.
    // Two files with the same name from different folders share one entry: the later replaces the
    // earlier.
    if (!source || zip_file_add(zip, ExtractFileName(f).c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      if (source) zip_source_free(source);
      erreur_ = f + " : " + zip_strerror(zip);
      zip_discard(zip);
      return false;
    }
  }
  // A failed close leaves the archive handle open, hence the discard.
  if (zip_close(zip) != 0) {
    erreur_ = zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
}
