// The print screen of the groups' components (print key
// "ImpGroupeParties", display GROUPES.COMPOSANTE): for each group of the
// panel's choice (the classes and parts the list shows under the groups
// are passed over), a heading row (its name, with its code, occupation and
// headcount as chosen) and a table of the classes and parts it carries
// with their headcounts. A heading never ends a page; a group continued on
// the next page has its heading again, marked as continued. The two
// column widths come from the widest texts, measured with the report's
// font on its reference device. With the PDF target and one document per
// resource, one PDF file per group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

enum GenreLigneComposantes : Byte {
  LigneComposantesGroupe = 0,
  LigneComposantesEntetes = 1,
  LigneComposantesComposante = 2,
  LigneComposantesAucune = 3,
  LigneComposantesVide = 4,
};

struct TLigneComposantes {
  Byte Genre = LigneComposantesVide;
  std::string Nom, Infos;  // 100 characters at most
  std::string Effectif;    // 10
};

struct TOptionsComposantes {
  bool UnParPage = false, Code = true, Occupation = true, Effectif = true;
};

// A component's name: a TD part "<class> <partition> code name", an option
// "<class> code name", another resource its name.
std::string NomComposante(Cardinal ressource);

// The rows of the groups' components for pages of R rows (0: one page),
// and the widths (millimetres) the texts need, measured by `mesurer`.
class TConstructeurComposantes {
 public:
  using TMesure = std::function<Extended(const std::string& texte)>;
  TConstructeurComposantes(TTableLignes<TLigneComposantes>& lignes, Cardinal lignesParPage,
                           const TOptionsComposantes& options, TMesure mesurer);
  // The group's rows; `suivant`: another group comes after it.
  void AjouterGroupe(Cardinal groupe, bool suivant);
  Extended LargeurNom = 0, LargeurEffectif = 0;

 private:
  bool DebutDePage() const;
  void FinirPage();
  void Entete(const std::string& nom, const std::string& infos);
  void Mesurer(Extended& largeur, const std::string& texte);
  TTableLignes<TLigneComposantes>& lignes_;
  Cardinal r_;
  TOptionsComposantes options_;
  TMesure mesurer_;
};

// The two widths fitted to the printable width W: as they are when their
// sum is 0 or at most W, else both scaled by W over their sum.
void AjusterLargeursComposantes(Extended& nom, Extended& effectif, Extended largeurImprimable);

class TFicheImpGroupeParties : public TFicheImpressionListeLignes<TLigneComposantes> {
  Q_CLASS(TFicheImpGroupeParties, TFicheImpressionListe)
 public:
  explicit TFicheImpGroupeParties(TComponent* owner = nullptr);

  TOptionsComposantes Options;
  TQSSkinGroupBox* GroupBoxOption = nullptr;
  TQSSkinGroupBox* GroupBoxInfosRegroup = nullptr;
  TQSSkinCheckBox* CheckBoxUnRegroupParPage = nullptr;
  TQSSkinCheckBox* CheckBoxRegroupCode = nullptr;
  TQSSkinCheckBox* CheckBoxRegroupOcc = nullptr;
  TQSSkinCheckBox* CheckBoxRegroupEff = nullptr;

  // The groups of the panel's choice (entries that are not groups left out).
  std::vector<Cardinal> GroupesChoisis() const;
  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpGroupePartiesTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpGroupePartiesTitrePage"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  void Construire(const std::vector<Cardinal>& groupes);
  Extended largeurNom_ = 0, largeurEffectif_ = 0;
};
