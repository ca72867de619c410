// Guards of the list print screens' "Tout" choice, which marks every
// resource of a list extracted for the time of the print: the records are
// copied aside when the guard is made and written back, position by
// position in record order, when its scope ends on any path, so that the
// extraction the user sees afterwards is the one before the print.
//
//   {
//     TGardeCopieMatieres copie;    // subjects have no relation records
//     ... mark every subject extracted, fill the rows ...
//   }                               // the subjects as they were
//
// The resource relations have their own guard (TGardeRelationsRessources,
// print/framework/ImpressionUtil.h).
#pragma once

#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/UniteTable.h"

template <class TFiche>
class TGardeCopieTable {
 public:
  explicit TGardeCopieTable(TUniteTable<TFiche>& unite) : unite_(unite) {
    if (!unite_.Existe()) return;
    unite_.PourChaque([this] {
      copie_.push_back(*unite_.Fiche());
      return false;
    });
  }
  ~TGardeCopieTable() {
    if (!unite_.Existe()) return;
    std::size_t i = 0;
    try {
      unite_.PourChaque([this, &i] {
        if (i < copie_.size()) {
          TFiche& f = *unite_.Fiche();
          const Integer adresse = f.Adresse;
          f = copie_[i];
          f.Adresse = adresse;
          unite_.Modifier();
        }
        ++i;
        return false;
      });
    } catch (...) {
      // A destructor may be run by an exception: the records written back
      // so far stay, the rest as the treatment left them.
    }
  }
  TGardeCopieTable(const TGardeCopieTable&) = delete;
  TGardeCopieTable& operator=(const TGardeCopieTable&) = delete;
  std::size_t Nombre() const { return copie_.size(); }

 private:
  TUniteTable<TFiche>& unite_;
  std::vector<TFiche> copie_;
};

class TGardeCopieMatieres : public TGardeCopieTable<TFicheMatiere> {
 public:
  TGardeCopieMatieres() : TGardeCopieTable<TFicheMatiere>(UniteMatieres) {}
};
