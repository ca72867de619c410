// The prints of the students of classes (print key "ImpDiplomeEleve",
// display CLASSES.LISTEELEVES) and of groups ("ImpGroupeEleve",
// GROUPES.LISTEELEVES): one list per resource of the panel's choice (the
// classes or groups, and the parts or members the list shows under them)
// or one list of all their students, with the columns name, date of birth,
// (groups,) classes, and optionally TD parts, options and e-mail. The lines
// are built beforehand (ListesElevesImpression.h); a list that fits a page
// starts on a page of its own. With the PDF target and one document per
// resource, one PDF file per resource.
#pragma once

#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/ListesElevesImpression.h"
#include "print/modele/ReglesListesParRessource.h"
#include "ui/skin/DescriptionFormulaire.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

// A printed column of the lists: its width units and its heading (a key of
// the students list's catalogue, or a text key).
struct TColonneListeEleves {
  Integer Unites = 1;
  std::string TLigneListeEleves::*Texte = nullptr;
  std::string CleCatalogue, CleTitre;
  bool Email = false;
};
// The columns shown: name 2, date 1, groups 2 (groups' print, one list for
// all), classes 2 (always on the groups' print, else one list for all), TD
// parts 2, options 2, e-mail 3 as chosen.
std::vector<TColonneListeEleves> ColonnesListesEleves(const TOptionsListesEleves& options, bool groupes);

class TFicheImpListesEleves : public TFicheImpressionListeLignes<TLigneListeEleves> {
  Q_CLASS(TFicheImpListesEleves, TFicheImpressionListe)
 public:
  // `genre`: the kind of the list's resources (2 classes, 1 groups).
  TFicheImpListesEleves(TComponent* owner, Byte genre);

  TOptionsListesEleves Options;
  TQSSkinGroupBox* GroupBoxDisposition = nullptr;
  TQSSkinGroupBox* GroupBoxColonneOptionnelle = nullptr;
  TQSSkinCheckBox* CheckBoxUneListeParRessource = nullptr;
  TQSSkinCheckBox* CheckBoxUneListeParPage = nullptr;
  TQSSkinCheckBox* CheckBoxColTD = nullptr;
  TQSSkinCheckBox* CheckBoxColOption = nullptr;
  TQSSkinCheckBox* CheckBoxColEmail = nullptr;

  // The resources of the panel's choice: the list's selected rows, or its
  // extracted (listed) rows: the resources and, while the list shows them,
  // their parts or members.
  std::vector<Cardinal> RessourcesChoisies() const;
  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpDiplomeEleveTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpDiplomeEleveListeEleves"; }
  // The caption key of the one-list-per-resource box, with and without the
  // list's parts or members shown.
  virtual std::string CleUneListeParRessource(bool composition) const = 0;
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  std::vector<Cardinal> RessourcesDuChoix(Byte choix) const;
  // The boxes from the options (print/modele/ReglesListesParRessource.h).
  void Cocher();
  TControlesNommes controles_{this};
  Byte genre_;
};

class TFicheImpDiplomeEleve : public TFicheImpListesEleves {
  Q_CLASS(TFicheImpDiplomeEleve, TFicheImpListesEleves)
 public:
  explicit TFicheImpDiplomeEleve(TComponent* owner = nullptr);

 protected:
  std::string CleUneListeParRessource(bool composition) const override {
    return composition ? "EcrImpDiplomeEleveUneListeParDiplomeTDOption" : "EcrImpDiplomeEleveUneListeParDiplome";
  }
};

class TFicheImpGroupeEleve : public TFicheImpListesEleves {
  Q_CLASS(TFicheImpGroupeEleve, TFicheImpListesEleves)
 public:
  explicit TFicheImpGroupeEleve(TComponent* owner = nullptr);

 protected:
  std::string CleUneListeParRessource(bool composition) const override {
    return composition ? "EcrImpGroupeEleveUneListeParGroupeDIplomeTDOption" : "EcrImpGroupeEleveUneListeParGroupe";
  }
};
