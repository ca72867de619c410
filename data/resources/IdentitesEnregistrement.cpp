/*
 * Holds two lookup tables, one for resources and one for courses, shared by every save under way.
 * A lookup whose table, field or generation has changed ends in Relire, which copies the field out
 * of each record. The tables are emptied when the last living TIdentitesEnregistrement is
 * destroyed.
 */
#include "data/resources/IdentitesEnregistrement.h"

#include <cstring>

#include "database/RecordStore.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreLectures.h"

namespace {
TChampParNumero ressources, cours;
}  // namespace

Integer TChampParNumero::Relire(void* table, const void* champ, Cardinal numero) {
  if (!table) return 0;
  // Every record's field in number order (0 for free numbers), read in
  // place as the table holds them now.
  const std::ptrdiff_t decalage = XiDecalageChamp(table, champ);
  // One place more than the record count, since values are indexed by number: 3 records give
  // places 0 to 3, and place 0 stays 0.
  valeurs_.assign(std::size_t(XiNombreFiches(table)) + 1, 0);
  XiPourChaqueLigne(table, [&](Cardinal n, const Byte* ligne) {
    if (n >= valeurs_.size()) valeurs_.resize(std::size_t(n) + 1, 0);
    std::memcpy(&valeurs_[n], ligne + decalage, sizeof(Integer));
  });
  table_ = table;
  champ_ = champ;
  generation_ = XiGeneration(table);
  return numero < valeurs_.size() ? valeurs_[numero] : 0;
}

void TChampParNumero::Oublier() {
  table_ = nullptr;
  champ_ = nullptr;
  generation_ = 0;
  valeurs_ = {};
}

TIdentitesEnregistrement::TIdentitesEnregistrement() { ++vivantes_; }

TIdentitesEnregistrement::~TIdentitesEnregistrement() {
  // Lives may overlap, so an inner one ending keeps the tables for the outer one.
  if (--vivantes_ == 0) {
    ressources.Oublier();
    cours.Oublier();
  }
}

TChampParNumero& TIdentitesEnregistrement::Ressources() { return ressources; }
TChampParNumero& TIdentitesEnregistrement::Cours() { return cours; }
