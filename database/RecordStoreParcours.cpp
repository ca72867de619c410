// XiPourChaqueLigne (database/RecordStoreLectures.h).
#include "database/RecordStoreLectures.h"
#include "database/RecordStore_p.h"

using namespace xi;

void XiPourChaqueLigne(void* table, const std::function<void(Cardinal numero, const Byte* ligne)>& faire) {
  const TypeEnteteXi* e = EnteteBrut(table);
  if (!e) return;
  // The free numbers are sorted: the next one above the number reached is
  // followed along the walk.
  const TypeTableIndices& libres = e->NumerosLibres;
  const Cardinal dernier = e->NombreFiches + NombreLibres(e);
  Cardinal j = 0;
  for (Cardinal n = 1; n <= dernier && n != 0; ++n) {
    while (j < libres.NombreElements && libres.Elements[j] < n) ++j;
    if (j < libres.NombreElements && libres.Elements[j] == n) continue;
    faire(n, Ligne(e, n));
  }
}
