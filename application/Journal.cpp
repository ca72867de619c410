/*
 * Derives the journal's names from the open base's path, read afresh at each call, so they follow
 * a change of base.
 */
#include "application/Journal.h"

#include "application/SupFichiers_p.h"
#include "netlib/NetBase.h"
#include "platform/SysUtils.h"

namespace {

std::string NomBaseOuverte() {
  TNetBase* base = fichiers_p::BaseOuverte();
  return base ? base->NomFichier() : std::string();
}

}  // namespace

std::string AvecBarreFinale(const std::string& dossier) {
  // An empty folder becomes "/", the root.
  return !dossier.empty() && dossier.back() == '/' ? dossier : dossier + "/";
}

std::string RacineNomBase() {
  // The folder is removed first, so a "." in a folder's name cannot cut the stem.
  const std::string nom = ExtractFileName(NomBaseOuverte());
  // A name without "." has no stem (the journal folder is then "Journal_").
  const std::size_t point = nom.find('.');
  return point == std::string::npos ? std::string() : nom.substr(0, point);
}

// With no base open this is the bare relative name "Journal_".
std::string RepertoireJournal() { return ExtractFilePath(NomBaseOuverte()) + "Journal_" + RacineNomBase(); }

std::string NomFichierJournalDuJour(TDateTime date) {
  return FormatDateTime("yy-mm-dd", date != 0 ? date : Now()) + ".Txt";
}

std::string NomCompletJournal(TDateTime date) {
  return AvecBarreFinale(RepertoireJournal()) + NomFichierJournalDuJour(date);
}
