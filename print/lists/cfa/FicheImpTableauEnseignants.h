// The form of the teachers' apprentice-centre prints (annual statutory
// base, unused time, annual summary): one row per teacher of the panel's
// choice (EnseignantsImprimes.h), two heading rows with group headings
// over several columns, columns weighted to fill the page, red cells where
// a row flag says so. The screen gives its columns and the row of the
// current teacher.
#pragma once

#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

// A printed column. Row 0 holds `Entete` over `Groupe` columns from this
// one (0: covered by an earlier group heading); without a row-1 heading,
// the row-0 heading spans both rows. A heading given as a catalogue key of
// the teachers list (`CatalogueHaut`, `CatalogueBas`) reads the long title,
// or the short one when the long one does not fit.
struct TColonneTableauEnseignants {
  Integer Poids = 130;
  std::string Entete;
  Integer Groupe = 1;
  std::string EnteteBas;
  Integer Cellule = 0;  // index in the row's cells
  bool Droite = true;   // right-aligned, else left
  Integer Rouge = -1;   // index in the row's red marks
  bool CatalogueHaut = false, CatalogueBas = false;
  // Both heading rows one box: row 0 without its bottom side, row 1
  // without its top side.
  bool Boite = false;
};

struct TLigneTableauEnseignants {
  std::vector<std::string> Cellules;
  std::vector<bool> Rouges;
};

// Minutes against hundredths of an hour, without rounding: true when
// `minutes` is above `centiemes`.
bool MinutesAuDessus(Int64 minutes, Int64 centiemes);

class TFicheImpTableauEnseignants : public TFicheImpressionListeLignes<TLigneTableauEnseignants> {
  Q_CLASS(TFicheImpTableauEnseignants, TFicheImpressionListe)
 public:
  // Refused when there is no teacher at all.
  explicit TFicheImpTableauEnseignants(TComponent* owner);

  // The columns shown, in order.
  virtual std::vector<TColonneTableauEnseignants> Colonnes() const = 0;
  // The row of the current teacher (its resource record current).
  virtual TLigneTableauEnseignants LigneCourante() = 0;

 protected:
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

};
