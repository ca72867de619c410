// The print screen of the teachers' identity sheets (print key
// "ImpEnseignantFicheIdent", display PROFESSEURS.IDENTITE): one sheet per
// teacher of the panel's choice (EnseignantsImprimes.h), each starting on a
// new page: the first name and name as the title, then the identity box
// (civility, name, maiden name, first name, date of birth, e-mail, postal
// address, telephones) laid out on the sheet grid of FicheIdentite.h. With
// the PDF target and one document per resource, one PDF file per teacher
// named after the teacher.
#pragma once

#include <string>
#include <vector>

#include "print/lists/identite/FicheIdentite.h"
#include "print/lists/FicheImpressionListe.h"

// The sheet rows of the current teacher (its resource record current).
void AjouterFicheEnseignantCourant(TTableLignes<TLigneFicheIdentite>& lignes);

class TFicheImpEnseignantFicheIdent : public TFicheImpressionListeLignes<TLigneFicheIdentite> {
  Q_CLASS(TFicheImpEnseignantFicheIdent, TFicheImpressionListe)
 public:
  explicit TFicheImpEnseignantFicheIdent(TComponent* owner = nullptr);

  // One PDF file per teacher with the PDF target and that option.
  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantImpressionFicheEnseignants"; }
  std::string CleTitrePage() const override { return "EcrImpEnseignantFicheIdentFichesEnseignants"; }
  // Footer, date and page title off.
  void ParametresParDefaut() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  // The teacher's rows, then blank rows to the end of its page.
  void AjouterEnseignant(Cardinal ressource);
};
