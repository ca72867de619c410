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
// print/framework/ImpressionUtil.h); ExtraireToutesLesRessourcesDuGenre
// marks a resource list's lines extracted under it.
//
// The other guards of a print's filling: the list's print sort
// (TGardeTriListe) and the report's message mode during a batch
// (TGardeModeMessages).
#pragma once

#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"
#include "print/framework/EtatListe.h"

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

// Every line the resource list of the kind shows (the listed relations
// whose first resource has the kind) marked extracted, as the list's
// "extract all" command marks them: each record written back and the
// change signalled. The relations' current record is kept.
void ExtraireToutesLesRessourcesDuGenre(Byte genre);

// A list sorted by its print criterion for the time of a print: made
// first, so that it runs last; TrierPourImpression sorts the list with
// criterion 1 (the sort columns the user chose on the arrangement panel),
// and when the scope ends, on every path, the list is sorted back by its
// own criterion 0 and the shown list's row count refreshed.
//
//   TGardeTriListe tri(TrierListeProfesseurs);
//   ... extraction of "Tout" ...
//   tri.TrierPourImpression();
class TGardeTriListe {
 public:
  using TTri = void (*)(Byte choix, bool avecPatience, bool actualiser);
  explicit TGardeTriListe(TTri trier) : trier_(trier) {}
  ~TGardeTriListe() {
    try {
      if (trier_) trier_(0, false, true);
    } catch (...) {
      // Run by an exception: the list keeps the order it had.
    }
  }
  TGardeTriListe(const TGardeTriListe&) = delete;
  TGardeTriListe& operator=(const TGardeTriListe&) = delete;
  void TrierPourImpression() {
    if (trier_) trier_(1, false, false);
  }

 private:
  TTri trier_;
};

// The report's message mode set for a scope (2: silent, for a batch of
// files) and put back as it was on every path, so that later previews and
// prints of the same screen show their refusals again.
class TGardeModeMessages {
 public:
  explicit TGardeModeMessages(TEtatListe& etat, Byte mode = 2) : etat_(etat), avant_(etat.ModeMessages) {
    etat_.ModeMessages = mode;
  }
  ~TGardeModeMessages() { etat_.ModeMessages = avant_; }
  TGardeModeMessages(const TGardeModeMessages&) = delete;
  TGardeModeMessages& operator=(const TGardeModeMessages&) = delete;

 private:
  TEtatListe& etat_;
  Byte avant_;
};
