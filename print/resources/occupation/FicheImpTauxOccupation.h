// The occupancy prints of the teachers, of the classes and their parts and
// of the rooms (print keys "ImpEnseignantTauxOccupation",
// "ImpDiplomeTauxOccupation", "ImpSalleTauxOccupation", the OCCUPATION
// display of each tab): the weekly occupancy table of the occupancy
// display, in the form the user chose there, cut into bands of week
// columns (ImpressionOccupation.h).
//
// The resources are those selected in the occupancy list, the extracted
// ones, or all of the kind ("Tout" extracts them, and computes their
// occupation, for the time of the print only: the user's extraction and
// his occupation table are computed again afterwards).
#pragma once

#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/ImpressionOccupation.h"
#include "print/modele/TableLignes.h"

class TFicheImpTauxOccupation : public TFicheImpressionListeLignes<TLigneOccupation> {
  Q_CLASS(TFicheImpTauxOccupation, TFicheImpressionListe)
 public:
  // genre: 0 teachers, 2 classes and their parts, 5 rooms.
  TFicheImpTauxOccupation(TComponent* owner, Byte genre);

  Integer SemainesBande() const { return parBande_; }

 protected:
  std::string CleTitreFenetre() const override;
  std::string CleTitrePage() const override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  void Cliquer(Cardinal bouton);
  // The occupation computed for the extracted resources of the kind.
  void Calculer() const;
  Byte TypeListe() const;
  TLigneOccupation LigneRessourceCourante() const;
  // The cells of the columns: a resource's code or name, a week's
  // occupation (or the total column after the last week), the months row
  // over a band's week columns.
  void ImprimerCelluleRessource(TQRVCLBande& b, bool code, Integer ligne, TEtatLigne& e, TCanvas* c, const TRect& r);
  void ImprimerCelluleSemaine(TQRVCLBande& b, const TLigneOccupation& l, Integer j, TCanvas* c, const TRect& r);
  void ImprimerMoisBande(TQRVCLBande& b, const TLigneOccupation& l, std::size_t i, TCanvas* c, const TRect& r);

  Byte genre_;
  TGabaritOccupation gabarit_;
  Integer largeurSemaine_ = 0;  // tenths of a millimetre
  Integer parBande_ = 0;
  std::vector<Integer> semaines_;  // the working weeks, in order
};

class TFicheImpEnseignantTauxOccupation : public TFicheImpTauxOccupation {
  Q_CLASS(TFicheImpEnseignantTauxOccupation, TFicheImpTauxOccupation)
 public:
  explicit TFicheImpEnseignantTauxOccupation(TComponent* owner = nullptr) : TFicheImpTauxOccupation(owner, 0) {}
};
class TFicheImpDiplomeTauxOccupation : public TFicheImpTauxOccupation {
  Q_CLASS(TFicheImpDiplomeTauxOccupation, TFicheImpTauxOccupation)
 public:
  explicit TFicheImpDiplomeTauxOccupation(TComponent* owner = nullptr) : TFicheImpTauxOccupation(owner, 2) {}
};
class TFicheImpSalleTauxOccupation : public TFicheImpTauxOccupation {
  Q_CLASS(TFicheImpSalleTauxOccupation, TFicheImpTauxOccupation)
 public:
  explicit TFicheImpSalleTauxOccupation(TComponent* owner = nullptr) : TFicheImpTauxOccupation(owner, 5) {}
};
