// The print screen of the subjects list (print key "ImpListeMatiere",
// display MATIERES.LISTE): one row per subject, with the columns the user
// chose and arranged among those of the subjects list.
//
// The rows are those of the panel's choice: the selected subjects in
// selection order, or the extracted ones in the list's order; "Tout"
// extracts every listed subject for the time of the print only (the
// subjects are written back as they were). The subjects are ordered by the
// print sort, then sorted back by the list's own sort.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

struct TLigneMatiereListe {
  TColor Couleur = clWhite;
  std::string Code, Nom, NomLong, Famille, MarqueImprimable, MHJ, MHH, Coefficient, MarqueVisible, Proprietaire,
      Identifiant;
  bool NonImprimable = false, Visible = false, Publiable = false;
};

// The row of the current subject.
TLigneMatiereListe LigneMatiereCourante();

// The heading text of a column of the arrangement list: the name of the
// family the subjects list shows for the family column (when it exists),
// else the catalogue's long title, or its short one when the long one is
// wider than the cell less 8 pixels (with the canvas's font).
std::string TitreArrangementMatiere(TCanvas* canvas, const TRect& cellule, const std::string& cle);

class TFicheImpMatiereListe : public TFicheImpressionListeLignes<TLigneMatiereListe> {
  Q_CLASS(TFicheImpMatiereListe, TFicheImpressionListe)
 public:
  explicit TFicheImpMatiereListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpMatiereListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_mati\xE8res4"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  // Bold titles; the colour and visibility columns show their pictures.
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

};
