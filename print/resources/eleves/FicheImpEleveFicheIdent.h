// The print screen of the students' identity sheets (print key
// "ImpEleveFicheIdent", display ETUDIANTS.IDENTITE): one sheet per student
// of the panel's choice, each starting on a new page, on the sheet grid of
// print/lists/identite/FicheIdentite.h: the first name and name as the title, the
// identity box (names, nationality, birth, sex, national number, e-mail,
// address, telephones) and the schooling box (repeating, classes, the TD
// parts and options side by side under the class or partition carrying
// them, admission mode, previous schooling). With the PDF target and one
// document per resource, one PDF file per student.
#pragma once

#include <string>
#include <vector>

#include "print/lists/identite/FicheIdentite.h"
#include "print/lists/FicheImpressionListe.h"

// The sheet rows of the current student.
void AjouterFicheEleveCourant(TTableLignes<TLigneFicheIdentite>& lignes);

// The rows of the current student's TD parts (column 3) and options
// (column 6) side by side: each carrier's name in bold, then its members
// in regular after three blanks (a TD part as "<partition> name").
void AjouterPartiesEleveCourant(TTableLignes<TLigneFicheIdentite>& lignes);

class TFicheImpEleveFicheIdent : public TFicheImpressionListeLignes<TLigneFicheIdentite> {
  Q_CLASS(TFicheImpEleveFicheIdent, TFicheImpressionListe)
 public:
  explicit TFicheImpEleveFicheIdent(TComponent* owner = nullptr);

  // One PDF file per student with the PDF target and that option.
  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEleveFicheIdentImpressionDesFichesEleves"; }
  std::string CleTitrePage() const override { return "EcrImpEleveFicheIdentFichesEtudiants"; }
  void ParametresParDefaut() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  std::vector<Cardinal> ElevesChoisis() const;
  // The student's rows, then blank rows to the end of its page.
  void AjouterEleve(Cardinal eleve);
};
