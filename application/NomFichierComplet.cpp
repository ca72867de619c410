/*
 * Derives default paths from a base's file name and stores them in the shared base parameters. The
 * automatic export goes from a callback, once installed, through the record's checks to a
 * replaceable hook.
 */
#include "application/NomFichierComplet.h"

#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "data/resources/SupParametres.h"
#include "netlib/NetBase.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

THook<void(const std::string& dossier, Integer mode, TDateTime date)> ExportVelbrikHook;

std::string TNomFichierComplet::Extension() const { return ExtractFileExt(nom_); }

std::string TNomFichierComplet::Repertoire() const { return ExcludeTrailingPathDelimiter(ExtractFilePath(nom_)); }

std::string NomRacineHtmlParDefaut(const std::string& nomBase) {
  // Blanks are trimmed after the extension goes, since they sit before the dot: "C:/x/Demo .SMP"
  // gives "Demo ", then "Demo", hence ".../Dossier_HTML/Demo/index.htm".
  return UserDataFolder() + "Dossier_HTML/" + TrimRight(ChangeFileExt(ExtractFileName(nomBase), "")) + "/index.htm";
}

void RacineHtmlParDefaut() {
  TNetBase* base = fichiers_p::BaseOuverte();
  const std::string nom = NomRacineHtmlParDefaut(base ? base->NomFichier() : std::string());
  ParametresBase()->RepertoireWeb = {ExtractFilePath(nom), ExtractFileName(nom)};
}

void SauvegardeServeurParDefaut(const std::string& nomBase, TDateTime maintenant) {
  ParametresBase()->InitialiserParametresServeur(nomBase, maintenant);
}

bool ExportAutomatique(const BlocExportAutoVelbrik& bloc, Byte moment) {
  // The folder is looked up last, so the disk is touched only for an active record whose moment
  // matches.
  if (!bloc.Active || bloc.Moment != moment || bloc.Moment > 1 || !DirectoryExists(bloc.Repertoire)) return false;
  // The kind is the regroupings' switch: kept (1) or not (0).
  ExportVelbrikHook(bloc.Repertoire, bloc.ConserverRegroupements ? 2 : 1, Now());
  // The hook returns nothing: true says it was called, not that an export succeeded.
  return true;
}

std::string NomBaseOuverte() {
  TNetBase* base = fichiers_p::BaseOuverte();
  return base ? base->NomFichier() : std::string();
}

void InstallerExportAutomatique() {
  ServicesFichiersBase.ExportAutomatique = [](bool enregistrement) {
    // The parameters are read at each call, not captured at installation.
    ExportAutomatique(ParametresBase()->ExportAuto(), enregistrement ? 1 : 0);
  };
}

void DesinstallerExportAutomatique() { ServicesFichiersBase.ExportAutomatique = nullptr; }
