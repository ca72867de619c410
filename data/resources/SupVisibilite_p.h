// Shared helpers of the visibility units.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "platform/Types.h"

class TStream;

namespace visibilite {

// Keeps a record-store table's position over a scope.
struct TGardeTable {
  void* table;
  explicit TGardeTable(void* t) : table(t) {
    if (table) XiEmpilerPosition(table);
  }
  ~TGardeTable() {
    if (table) XiDepilerPosition(table);
  }
};

// A position stack of one unit (record numbers, 0: none).
struct TPilePositions {
  std::vector<Cardinal> pile;
  void Sauver(void* table) {
    if (table) pile.push_back(XiNumeroCourant(table));
  }
  void Restaurer(void* table) {
    if (!table || pile.empty()) return;
    const Cardinal n = pile.back();
    pile.pop_back();
    XiLire(table, n);
  }
};

// Reads a table's part: header (count, size) when `entete`, else `nombre`
// records; each record's bytes go to `ajouter`. Refuses a size other than
// `taille` and a count larger than the stream holds; after a short read the
// stream is put at the end of the part.
bool LirePartie(TStream& flux, Integer nombre, bool entete, Integer taille, const char* partie,
                const std::function<void(const Byte*)>& ajouter);
// Writes count, size and the records of `index` in order (each through
// `ecrire`, which fills `taille` bytes). The table's position is kept.
bool EcrirePartie(TStream& flux, void* table, Integer index, Integer taille,
                  const std::function<void(Byte*)>& ecrire);

// Marks the working session modified.
void Marquer();
// Whether the current base is being read (base option 0).
bool BaseEnLecture();
// Whether the owner code names a user, not the supervisor, whose profile for
// the current base is named `profil` (cut to 32, case ignored).
bool ProprietaireDuProfil(const std::string& proprietaire, const std::string& profil);
// Whether the owner code names the user of `code` (cut to 3, case ignored).
bool ProprietaireEst(const std::string& proprietaire, const std::string& code);

}  // namespace visibilite
