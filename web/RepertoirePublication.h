// The publication folder's checks before a publication or its supervision:
// the folder made when missing, pages of an older version set aside or
// converted, and the machine's consent before anything is renamed or
// deleted in a folder that the base names.
//
//   if (!VerifierRepertoirePublication(false, racine)) return;
//   if (!TraiterPagesObsoletes(true, racine)) return;   // "_ancien" exists
//
// RepertoirePublication.h: the folder check, the version meta, older pages set
// aside ("_ancien"; when that fails the publication stops) or converted (only
// files in our stem form and our page names are deleted, never the user's), and
// DossierPublicationConsenti: renaming or deleting in a folder the base names
// is asked once per machine, the consent kept under the program key's
// "Publication" (value name: the folder's bytes in hexadecimal).
// ServicesEcransPublication: what the publication asks of its screens
// (destination dialog, the desktop's opener for a page) and of the print
// engine's publication target (regenerating a kind, or one resource from its
// descriptor), filled by InstallerImpressionGrilles with
// print/grids/RegenerationPublication.h.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the publication asks of the screens and of the print engine.
struct TServicesEcransPublication {
  // The destination folder dialog. Default: nothing.
  THook<void()> OuvrirRepertoireDestination;
  // Publishes every descriptor of a kind folder again with its own options
  // (the print engine's publication target). Default: nothing.
  THook<void(Byte genre, const std::string& fichierRacine)> RegenererGenre;
  // Publishes one resource again from its descriptor's bytes, over the
  // given months or weeks; false when it did not run. Default: false.
  THook<bool(Byte genre, Cardinal ressource, const std::string& descripteur, const TypeEnsembleMois& mois,
             const TypeDomaineHebdomadaire& semaines)>
      RegenererPublication;
  // Opens a page or a folder (the file system's name) with the desktop's
  // opener (a local file, never a command line); false when the opener
  // refused it. Default: nothing, false.
  THook<bool(const std::string& fichier)> OuvrirPage;
};
extern TServicesEcransPublication ServicesEcransPublication;

// True when the root file's folder exists or could be made; otherwise the
// user is told (and, outside the supervision, the destination dialog opens:
// a folder chosen or typed there that exists is taken, `fichierRacine`
// becomes its root file, and the answer is true).
bool VerifierRepertoirePublication(bool gestion, std::string& fichierRacine);

// The version meta ("versionzv") of the root page: false when the page does
// not exist; true with "" when it has none.
bool LireVersionPages(const std::string& fichierRacine, std::string& version);

// Pages without version meta in the root folder. Without `renommer` the
// user is told; with it the root folder is renamed "<folder>_ancien".
// Answers false when the publication must stop: the folder could not be
// set aside (an "_ancien" folder exists already, the rename failed, or the
// user refused it).
bool TraiterPagesObsoletes(bool renommer, const std::string& fichierRacine);

// Whether renaming and deleting in that publication folder is agreed on
// this machine: asked once (yes or no), the yes kept in the machine's
// settings. Without settings (tests, tools) the question is asked each time.
bool DossierPublicationConsenti(const std::string& dossier);
// Keeps this machine's consent for a folder the user chose here.
void ConsentirDossierPublication(const std::string& dossier);

// Pages of an older version (version meta missing or below 6) converted:
// the pages the publication wrote in the root folder are deleted, and per
// kind folder our pages and pictures (known version: the kind is published
// again) or all our files (no version); the user's files stay. Answers true
// when something had to be done (the supervision then stops).
bool MettreAJourAnciennesPublications(const std::string& fichierRacine);

// Copies a site into another folder: the root file onto the new one, the
// kind folders' images, descriptors and pages, the scripts and style
// sheets and the kind pages of the root folder (names compared without
// case). Copy failures are not reported.
void CopierSite(const std::string& ancienFichierRacine, const std::string& nouveauFichierRacine);
// The ".xml", ".gif", ".png" and ".htm..." files of one kind folder.
void CopierFichiersGenre(const std::string& source, const std::string& cible);

// What choosing another root file did to the old site.
enum class TChangementRacine { Aucun, Renomme, Copie };
// When the old root file exists: in the same folder (without case) under
// another name, it is renamed; in another folder that holds no site, the
// user is asked whether to copy the site there. Failures are silent.
TChangementRacine DeplacerFichierRacine(const std::string& ancienFichierRacine,
                                        const std::string& nouveauFichierRacine);
