/*
 * Puts a temporary formatter over the caller's stream for each call and turns its byte count, or a
 * stream error while reading, into a yes or no.
 */
#include "framework/QSStream.h"

#include "framework/Formatter.h"

bool QSStream::EcrireBlocAvecTaille(TStream& flux, const void* donnees, Integer taille) {
  TBinaryFormatterWithSize f(&flux, false);
  return f.EcrireBloc(donnees, taille) == taille;
}

bool QSStream::LireBlocAvecTaille(TStream& flux, void* donnees, Integer taille) {
  TBinaryFormatterWithSize f(&flux, false);
  try {
    return f.LireBloc(donnees, taille) == taille && !f.LectureIncomplete();
  } catch (const EStreamError&) {
    return false;  // a stored size beyond the end of the stream
  }
}
