// The state of a drive or folder: can a place on disk be used now? Read
// from the outcome of one directory search, with a message for the user.
//
// A "drive" on this port is the mount point holding the path (the longest
// mount point of /proc/self/mounts that contains it). The search's error is
// the errno of opening the folder, mapped to the error codes the states are
// defined by:
//
//   errno                              code         state
//   (none: entries found)              0            5 readable
//   (none: the root of a volume holds   2            2 readable, nothing matched
//    nothing)
//   ENOENT, ENOTDIR                    3            3 the folder does not exist
//   ENOMEDIUM, ENXIO, ENODEV           21           7 not ready (no medium)
//   ENOSPC, EDQUOT                     112          9 full
//   EIO, EUCLEAN                       1393         10 corrupt
//   EMEDIUMTYPE                        1785         11 unrecognised medium
//   EROFS                              0x80030013   12 write-protected
//   ENETUNREACH, EHOSTUNREACH,         1231         13 network place unreachable
//   EHOSTDOWN
//   ECONNABORTED, ECONNRESET           1236         13
//   anything else (EACCES: 5 …)        its own      0 unknown
//
// States 1 and 4 are never produced; 6 (empty) and 8 (foreign medium) have
// no errno on this port. Nothing here raises or shows a dialog.
#pragma once

#include <string>

#include "platform/Types.h"

enum TypeEtatVolume : Byte {
  evInconnu = 0,
  evAucunFichier = 2,
  evCheminIntrouvable = 3,
  evPret = 5,
  evVide = 6,
  evPasPret = 7,
  evNonFormate = 8,
  evPlein = 9,
  evCorrompu = 10,
  evSupportInconnu = 11,
  evProtegeEnEcriture = 12,
  evReseauInaccessible = 13,
};

class TDisqueInfos {
 public:
  TDisqueInfos() = delete;

  // The mount point that holds the path (the path made absolute first).
  static std::string Lecteur(const std::string& chemin);
  // The state of the path's drive, or of the path itself with
  // `cheminComplet`. With a message asked for and an error, the message is
  // the state's text (or the system's message for the error) followed by
  // " (place/)"; a search without error leaves it untouched.
  static TypeEtatVolume EtatVolume(const std::string& chemin, std::string* message = nullptr,
                                   bool cheminComplet = false);
  // True for the readable states 1, 2, 5, 6 and 9.
  static bool VolumeAccessible(const std::string& chemin, std::string* message = nullptr,
                               bool cheminComplet = false);

  // The error code of the table above for an errno value.
  static Integer CodeDErreur(int errnum);
  // The state of an error code.
  static TypeEtatVolume EtatDeCode(Integer code);
  // The state's text for the user: only state 0 has one, the translation of
  // "DisqueVolumeInformationsInconnu".
  static std::string TexteEtat(TypeEtatVolume etat);
};
