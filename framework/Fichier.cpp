/*
 * Wraps system and library calls so that failures become false, with deletion and copying leaving
 * their reason in GetLastError().
 */
#include "framework/Fichier.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/SysUtils.h"

TRetirerEntree RetirerEntreeSysteme = &::unlinkat;

bool TFile::Existe(const std::string& nom) { return FileExists(nom); }

bool TFile::Supprimer(const std::string& nom) {
  if (RetirerEntreeSysteme(AT_FDCWD, nom.c_str(), 0) == 0) return true;
  SetLastError(errno);
  return false;
}

void TFile::NomAncien(std::string& nom) {
  // If the absolute path cannot be found, the name is kept and still gets its suffix.
  if (ExtractFilePath(nom).empty()) {
    std::error_code ec;
    std::filesystem::path absolu = std::filesystem::absolute(nom, ec);
    if (!ec) nom = absolu.string();
  }
  const std::string ext = ExtractFileExt(nom);
  nom = nom.substr(0, nom.size() - ext.size()) + "_ancien" + ext;
}

bool TFile::Copier(const std::string& source, const std::string& destination, Integer ecraser) {
  namespace fs = std::filesystem;
  std::error_code ec;
  bool ok = fs::copy_file(source, destination,
                          ecraser == 1 ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
  // A refusal that leaves `ec` clear still needs a reason, hence EEXIST.
  if (!ok) SetLastError(ec ? ec.value() : EEXIST);
  return ok;
}
