// The program's own resource strings as numbered entries: the table is
// generated at build time (tools/gen_resource_table.py) from every
// Q_RESOURCESTRING declaration of the source tree. Identifiers run from
// 10000 to 65535; 65535 always exists, the SGML entity errors are 65180 to
// 65182. The map text (the program module's "DRC" resource) lists them as
//
//   #define Name 65535                  (one line per string, CR LF)
//   STRINGTABLE
//   BEGIN
//   <TAB>Name,<TAB>"default text"       (same order; \r, \n, \\ and \" escaped)
//   END
//
// in Windows-1252; the translation dictionary reads it at start-up.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/Types.h"

struct TEntreeTableRessources {
  const char* Nom;
  Integer Id;
};

// Every entry, ordered by name (byte order).
std::span<const TEntreeTableRessources> TableRessources();
// The map text of the program module.
std::string_view TexteDRCProgramme();
// The identifier of a resource string's name (exact spelling), 0 when the
// table does not hold it.
Integer IdentifiantRessource(std::string_view nom);
