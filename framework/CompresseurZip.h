// Zip archives of files: the abstract compressor the base-file routines
// fill, and the program's compressor over libzip.
#pragma once

#include <string>
#include <vector>

#include "framework/RamasseMiettes.h"

// The compressor the base-file code hands files to. A descendant's
// constructor names the archive with the name it was given.
class TCompresseurZip : public TObjetTemporaire {
  Q_CLASS(TCompresseurZip, TObjetTemporaire)
 public:
  // Sets the archive's file name.
  virtual void NommerArchive(const std::string& nom) = 0;
  // Adds the file to the archive when it exists; answers whether it existed.
  virtual bool AjouterFichier(const std::string& nom) = 0;
};

// A zip file written with libzip. The archive's name is the name given when
// its extension is ".zip" (in any case), else the name followed by ".zip"
// ("Lycee.SMP" gives "Lycee.SMP.zip"). Each file goes in under its own name
// without its folder; the contents are read when the archive is written.
// Nothing is written before Enregistrer, which makes the archive as a new
// file renamed over any older one; destroying an unwritten compressor
// leaves the disk as it was.
class TCompresseurZipFichier : public TCompresseurZip {
  Q_CLASS(TCompresseurZipFichier, TCompresseurZip)
 public:
  explicit TCompresseurZipFichier(const std::string& nomArchive);

  void NommerArchive(const std::string& nom) override;
  bool AjouterFichier(const std::string& nom) override;
  // Writes the archive; false, with the reason in Erreur(), when it cannot.
  bool Enregistrer();

  const std::string& NomArchive() const { return nomArchive_; }
  const std::vector<std::string>& Fichiers() const { return fichiers_; }
  const std::string& Erreur() const { return erreur_; }

 private:
  std::string nomArchive_;
  std::vector<std::string> fichiers_;
  std::string erreur_;
};
