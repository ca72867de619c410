/*
 * Packs the files of a base into a zip archive, or unpacks such an archive into the files of a
 * base. ArchiverOuRecupererBase has the user choose the files, then hands them to
 * ExecuterArchivage, which packs through Archiver or unpacks through RecupererArchive. Mode 0 is
 * the recovery and any other mode the archiving; `source` always names the base, so in a recovery
 * it is the file to be written. Dialogs and the test of user codes go through ServicesArchive, and
 * a successful recovery leaves the base's name in BaseRestauree for the caller.
 */
#include "application/ArchiveBase.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "data/resources/SupOuverture.h"
#include "database/RecordStore.h"
#include "framework/CompresseurZip.h"
#include "framework/FichiersBase.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetControleBase.h"
#include "netlib/NetHooks.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

using namespace fichiers_p;

namespace {

// A user of the users base has that code; the users table's current record
// stays the one it was.
bool UtilisateurDeCode(const std::string& code) {
  // An ill-formed code is answered before the users' tables are created or moved.
  if (!CodeUtilisateurValide(code)) return false;
  CreerTablesUtilisateurs();
  const Cardinal courant = XiNumeroCourant(Utilisateurs);
  // The search moves the current record, hence the number noted before it and read again after it.
  // The code is put in capitals first, so an extension "abc" finds the user "ABC".
  const bool trouve = ChercherUtilisateurParCode(UpperCase(code));
  XiLire(Utilisateurs, courant);
  return trouve;
}

}  // namespace

// The two file dialogs start empty; only the user-code test has a working default, taken from the
// users base.
TServicesArchive ServicesArchive{
    {}, {}, THook<bool(const std::string&)>{[](const std::string& code) { return UtilisateurDeCode(code); }}};

std::string BaseRestauree;

// The extension without its dot, in brackets: "Base.smp" gives "(smp)", and a name without
// extension gives "()".
std::string NomArchiveProposee(const std::string& nom) {
  const std::string extension = ExtractFileExt(nom);
  return "(" + (extension.empty() ? extension : extension.substr(1)) + ")";
}

// Cuts the last four characters, a dot and three letters, then adds the bracketed extension:
// "Base.smp" becomes "Base(smp).zip". The size test keeps the subtraction from wrapping round on a
// shorter name, of which nothing is kept.
std::string NomArchiveParDefaut(const std::string& source) {
  return source.substr(0, source.size() >= 4 ? source.size() - 4 : 0) + NomArchiveProposee(source) + ".zip";
}

// Decides which archive entries belong to a base: three fixed extensions, those of the opening
// tables, then any user's code. Case does not matter in the first two groups.
bool ExtensionDeBase(const std::string& extension) {
  if (extension.empty()) return false;
  for (const char* e : {"SMP", "LOG", "TSI"})
    if (CompareText(extension, e) == 0) return true;
  for (Integer r = 0; r < NombreTablesOuverture; ++r) {
    // The table codes carry one leading character that `extension` lacks, so it is dropped before
    // comparing; a table with an empty code is passed over.
    const std::string code = CodeTableOuverture(TRangTableOuverture(r));
    if (!code.empty() && CompareText(extension, code.substr(1)) == 0) return true;
  }
  return ServicesArchive.EstCodeUtilisateur(extension);
}

namespace {

// Writes the entry into `cible` through a temporary file of the same folder
// renamed over it at the end (platform/AtomicFile.h), never through a link
// found there: the file gets the permissions of the one it replaces, or
// those the user's umask gives.
std::string ExtraireEntree(zip_t* zip, zip_uint64_t index, const std::string& cible) {
  // Until Commit succeeds the data is only in the temporary file, so a failed read or write ends
  // in Abandon and leaves an existing target as it was.
  TAtomicFile fichier;
  fichier.ReplaceLink = true;
  std::string erreur;
  if (fichier.Open(cible) != 0) return cible + " : " + std::strerror(fichier.Error());
  zip_file_t* entree = zip_fopen_index(zip, index, 0);
  if (!entree) erreur = zip_strerror(zip);
  char tampon[65536];
  while (erreur.empty()) {
    // A negative count is a read error, zero the end of the entry. The error text is copied into
    // `erreur` before zip_fclose frees the entry that owns it.
    const zip_int64_t lus = zip_fread(entree, tampon, sizeof tampon);
    if (lus < 0)
      erreur = zip_file_strerror(entree);
    else if (lus == 0)
      break;
    else if (fichier.Write(std::string_view(tampon, std::size_t(lus))) != 0)
      erreur = std::strerror(fichier.Error());
  }
  if (entree) zip_fclose(entree);
  if (erreur.empty() && fichier.Commit(true) != 0) erreur = std::strerror(fichier.Error());
  if (!erreur.empty()) {
    fichier.Abandon();
    return cible + " : " + erreur;
  }
  return "";
}

// When zip_open fails there is no archive handle to ask, only a code. The text belongs to the
// zip_error_t, so it is copied before zip_error_fini releases it.
std::string ErreurZip(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string texte = zip_error_strerror(&e);
  zip_error_fini(&e);
  return texte;
}

}  // namespace

bool RecupererArchive(const std::string& archive, const std::string& cible, TRapportRecuperation& rapport) {
  rapport = {};
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (!zip) {
    rapport.Erreur = archive + " : " + ErreurZip(code);
    return false;
  }
  // The items kept, by the file each becomes (the first item of an
  // extension wins).
  struct TEntree {
    zip_uint64_t Index;
    std::string Cible;
  };
  std::vector<TEntree> entrees;
  std::set<std::string> extensions;
  const zip_int64_t nombre = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < nombre; ++i) {
    // The raw flag returns the name's bytes as stored, with no character conversion.
    const char* brut = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
    const std::string nom = brut ? brut : "";
    const std::size_t point = nom.rfind('.');
    const std::string extension = point == std::string::npos ? "" : nom.substr(point + 1);
    // The name must be a plain file name with something before its last dot. The insertion into
    // `extensions` comes last because it has an effect: a refused entry must not reserve its
    // extension. With "a.smp" then "b.SMP", the second insertion fails and "b.SMP" is refused.
    const bool accepte = !nom.empty() && nom.find_first_of("/\\") == std::string::npos &&
                         nom.find("..") == std::string::npos && point != std::string::npos && point > 0 &&
                         ExtensionDeBase(extension) && extensions.insert(UpperCase(extension)).second;
    if (!accepte) {
      rapport.Refuses.push_back(nom);
      continue;
    }
    // Only the extension comes from the entry; folder and name are those of `cible`. Recovering
    // into "New.smp" turns "Old.crs" into "New.crs".
    entrees.push_back({zip_uint64_t(i), ChangeFileExt(cible, "." + extension)});
  }
  bool remplacer = true;
  // The question is asked once, at the first target that exists, and the answer holds for all of
  // them. After a No, existing files are kept and reported as refused, while the absent ones are
  // still written.
  for (const TEntree& e : entrees) {
    if (!FileExists(e.Cible)) continue;
    remplacer = AfficherMessage(GenreQuestion,
                                Format(TraduireCle("EcrZipEstPresentSurDisqueDesirezEcraser"), {e.Cible}),
                                TraduireCle("EcrZipChoixRepDecompacterArchive"), MB_Oui | MB_Non) == ID_Oui;
    break;
  }
  for (const TEntree& e : entrees) {
    if (!remplacer && FileExists(e.Cible)) {
      rapport.Refuses.push_back(ExtractFileName(e.Cible));
      continue;
    }
    const std::string erreur = ExtraireEntree(zip, e.Index, e.Cible);
    if (!erreur.empty()) {
      rapport.Erreur = erreur;
      // Stops at the first failure; the files already written stay on disk and are listed in
      // `Ecrits`.
      break;
    }
    rapport.Ecrits.push_back(e.Cible);
  }
  // Reached after a failure too; zip_discard frees the handle without writing to the archive.
  zip_discard(zip);
  return rapport.Erreur.empty();
}

namespace {

std::string FiltreArchives() { return TraduireCle("EcrZipFichiersArchives") + " (*.ZIP)|*.ZIP"; }
std::string FiltreBases() { return TraduireCle("EcrZipFichiersZendrovalique") + " (*.SMP)|*.SMP"; }

std::string DossierBaseOuverte() { return FichierOWK().Repertoire(); }

std::string NomBaseOuverte() {
  TNetBase* base = BaseOuverte();
  return base ? base->NomFichier() : std::string();
}

// The files of the work, chosen by the user (mode and flag as
// ArchiverOuRecupererBase). False when a dialog was cancelled.
bool ChoisirFichiersArchive(Integer mode, bool& baseOuverte, std::string& source, std::string& archive) {
  if (mode == 0) {
    archive = ServicesArchive.ChoisirFichierAOuvrir(TraduireCle("EcrZipChoixUneArchiveRecuperer"), FiltreArchives(),
                                                   DossierBaseOuverte(), "");
    if (archive.empty()) return false;
    const std::string proposition = ExtractFileName(archive).substr(
                                        0, ExtractFileName(archive).size() >= 4 ? ExtractFileName(archive).size() - 4 : 0) +
                                    TraduireCle("EcrZipArchive") + "smp";
    source = ServicesArchive.ChoisirFichierAEnregistrer(TraduireCle("EcrZipChoixRepDecompacterArchive"), FiltreBases(),
                                                       ExtractFilePath(archive), proposition);
    return !source.empty();
  }
  if (baseOuverte) {
    source = NomBaseOuverte();
  } else {
    source = ServicesArchive.ChoisirFichierAOuvrir(TraduireCle("EcrZipChoixBaseArchiver"), FiltreBases(),
                                                  DossierBaseOuverte(), "");
    if (source.empty()) return false;
    // When the chosen file bears the open base's name, the flag passed by reference turns true, so
    // that Archiver packs through the open base object rather than from the files. Answering No to
    // the save question does not stop the archiving.
    if (FichierOWK().Charge() && ExtractFileName(source) == ExtractFileName(NomBaseOuverte())) {
      baseOuverte = true;
      if (FichierOWK().Modifie() &&
          AfficherMessage(GenreQuestion, TraduireCle("EcrZipDesirezEnregistrerBase"), "", MB_Oui | MB_Non) == ID_Oui)
        EnregistrerBase(false, false);
    }
  }
  archive = ServicesArchive.ChoisirFichierAEnregistrer(TraduireCle("EcrZipChoixRepertoire"), FiltreArchives(),
                                                      DossierBaseOuverte(), NomArchiveParDefaut(source));
  if (archive.empty()) return false;
  source = TrimLeft(source);
  if (!FileExists(archive)) return true;
  if (AfficherMessage(GenreQuestion, Format(TraduireCle("EcrZipEstPresentSurDisqueDesirezEcraser"), {FileNameToAnsi(archive)}), "",
                      MB_Oui | MB_Non) != ID_Oui)
    return false;
  DeleteFile(archive);
  return true;
}

bool Archiver(const std::string& source, const std::string& archive, bool baseOuverte) {
  TCompresseurZipFichier compresseur(archive);
  TNetBase* base = BaseOuverte();
  if (baseOuverte && base) {
    // The lock is the open base's: released for the time of the packing and
    // taken back whatever happens.
    struct TReverrouillage {
      TNetBase* base;
      ~TReverrouillage() { Verrouiller(base); }
    } reverrouillage{base};
    // The guard is built before the unlocking, so its destructor locks the base again even if an
    // exception leaves this block.
    Deverrouiller(base);
    base->AjouterAuZip(compresseur);
  } else {
    if (base && ControleTenuAilleurs(source, base->ClasseFormatter())) {
      AfficherMessage(GenreErreur, TraduireCle("EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation"),
                      TraduireCle("EcrZipArchivageImpossible"), MB_Ok);
      return false;
    }
    AjouterFichiersAuZip(source, compresseur);
  }
  bool ecrite = false;
  // The adding above only prepares the compressor; Enregistrer writes the archive inside the wait
  // window, and its failure is told once that window's routine has returned.
  Patienter(TraduireCle("EcrZipCompactageEnCours"), [&] { ecrite = compresseur.Enregistrer(); });
  if (!ecrite)
    AfficherMessage(GenreErreur, FileNameToAnsi(compresseur.NomArchive()) + " : " + compresseur.Erreur(),
                    TraduireCle("EcrZipArchivageImpossible"), MB_Ok);
  return ecrite;
}

}  // namespace

bool ExecuterArchivage(const std::string& source, const std::string& archive, Integer mode, bool baseOuverte) {
  if (mode != 0) return Archiver(source, archive, baseOuverte);
  TRapportRecuperation rapport;
  bool ok = false;
  // The arguments change places here: the archive is read and `source` is the base to write.
  Patienter(TraduireCle("EcrZipDecompactageBaseCours"), [&] { ok = RecupererArchive(archive, source, rapport); });
  if (!ok) AfficherMessage(GenreErreur, rapport.Erreur, TraduireCle("EcrZipChoixUneArchiveRecuperer"), MB_Ok);
  if (ok) BaseRestauree = source;
  return ok;
}

bool ArchiverOuRecupererBase(Integer mode, bool baseOuverte) {
  // Emptied first, so that after a cancelled dialog or a failed recovery the caller finds no base
  // name left from an earlier one.
  BaseRestauree.clear();
  std::string source, archive;
  if (!ChoisirFichiersArchive(mode, baseOuverte, source, archive)) return false;
  if (!ExecuterArchivage(source, archive, mode, baseOuverte)) return false;
  // A recovery opens the base it made; an archive is told where it went.
  if (mode != 0)
    AfficherMessage(GenreInformation,
                    Format(TraduireCle("EcrZipArchiveEcrite"), {FileNameToAnsi(TCompresseurZipFichier(archive).NomArchive())}),
                    "", MB_Ok);
  return true;
}
