// The print screen of the links of the classes' parts (print key
// "ImpDiplomeLiens", display CLASSES.LIENS): for each TD part or option of
// the panel's choice, the other parts of its class with the state of their
// link (declared, declared with students in common, students in common
// without a link) and, as an option, the parts and classes of other classes
// its students belong to; a class prints only that second section. Each
// section is continued under its title and heading again at the top of a
// new page. One PDF file per resource with the PDF target and that option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

enum GenreLigneLiens : Byte { LigneLiensTitre = 0, LigneLiensEntetes = 1, LigneLiensLien = 2, LigneLiensVide = 3 };

struct TLigneLiens {
  Byte Genre = LigneLiensVide;
  std::string Titre;  // 47 characters at most
  std::string Nom;    // 50
  TColor Couleur = clWhite;
  Byte TypeLien = 0;  // 0 none, 1 declared, 2 declared with students in common, 3 students in common only
  Byte Section = 0;   // 0 the parts of the class, 1 the other links
};

struct TOptionsLiens {
  bool UneRessourceParPage = false, AutresLiens = false;
};

// The lines of the resources for pages of R rows (0: one page).
void ConstruireLignesLiens(TTableLignes<TLigneLiens>& lignes, Cardinal lignesParPage,
                           const std::vector<Cardinal>& ressources, const TOptionsLiens& options);

// The link column's text in black and white ("<--->", "<-X->", "  X  ",
// "??"; nothing for no link).
std::string TexteTypeLien(Byte type);

class TFicheImpDiplomeLiens : public TFicheImpressionListeLignes<TLigneLiens> {
  Q_CLASS(TFicheImpDiplomeLiens, TFicheImpressionListe)
 public:
  explicit TFicheImpDiplomeLiens(TComponent* owner = nullptr);

  TOptionsLiens Options;
  TQSSkinGroupBox* GroupBoxOption = nullptr;
  TQSSkinGroupBox* GroupBoxContenu = nullptr;
  TQSSkinCheckBox* CheckBoxUneRessourceParPage = nullptr;
  TQSSkinCheckBox* CheckBoxListeLienEtudiant = nullptr;

  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpDiplomeLiensTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpDiplomeLiensTitre"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  std::vector<Cardinal> RessourcesChoisies() const;
};
