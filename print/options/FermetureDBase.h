// Closing a dBase table's file state: the part of the state that belongs
// to an open table (its file, the buffer of one record) is ended and left
// empty, ready to be opened again. Without Qt, so that the export's dBase
// writer (exchange/files/DBase.h), whose table state derives from this
// one, links it: the writer closes through it at the end of every table and
// on its failure paths.
//
//   TEtatFichierDBase e;
//   e.Fichier = ::open(...);      // the writer's own opening
//   FermerFichierDBase(e);        // on every path; harmless twice
//
// "No file" is -1: descriptor 0 is standard input, which a state that was
// never opened must not close.
#pragma once

#include <string>

struct TEtatFichierDBase {
  // The open file's descriptor, -1 when none is open.
  int Fichier = -1;
  // The buffer of one data record (the deletion-flag byte included); its
  // size is the record length.
  std::string Enregistrement;
};

// Closes the file when one is open (through the platform's descriptor
// guard), frees the record buffer and leaves the state as a new one.
// Raises nothing; closing writes nothing into the file.
void FermerFichierDBase(TEtatFichierDBase& etat);
