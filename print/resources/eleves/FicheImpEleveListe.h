// The print screen of the students list (print key "ImpEleveListe",
// display ETUDIANTS.LISTE): one row per student, with the columns the user
// chose and arranged among those of the students list, in the print's two
// sort columns.
//
// The students are those of the panel's choice: the selected ones, the
// extracted ones, or for "Tout" every visible student, extracted or not.
// The print builds the students list's rows table for itself and sorts it;
// the table, its sort and the list's selection are given back as they were
// when the print ends, on every path.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/TableLignes.h"

struct TLigneEleveListe {
  std::string Nom, Prenom, Naissance, Sexe, Classes, Majeur, NumeroNational, Famille, Groupes, Email, Proprietaire,
      Identifiant, TD, Options, MarqueVisible, JoursPresent;
  bool DansUneClasse = false, Visible = false, Publiable = false, Feminin = false;
};

// The row of the current student; the adult mark as of `maintenant`.
TLigneEleveListe LigneEleveCourante(TDateTime maintenant);

// The students of the panel's choice (1 the list's selection, 2 the
// extracted ones, 3 every visible one) in the print's sort order.
std::vector<Cardinal> ElevesAImprimer(Byte choix);

// The students list's rows table, its sort state and the list's selection
// saved when made and given back when the scope ends, on every path.
class TGardeListeEleves {
 public:
  TGardeListeEleves();
  ~TGardeListeEleves();
  TGardeListeEleves(const TGardeListeEleves&) = delete;
  TGardeListeEleves& operator=(const TGardeListeEleves&) = delete;

 private:
  struct TEtat;
  TEtat* etat_;
};

// The students list: every column but "ColEleveBidon" and
// "ColElevePresents"; the name, first name, birth date and sex always
// printed.
class TGestionnaireColonnesEleveListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesEleveListe(TQSSkinTransfert* transfert,
                                          TQSSkinListeParametrable* arrangement = nullptr)
      : TGestionnaireColonnes(transfert, ListeImpressionEtudiants, arrangement) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

class TFicheImpEleveListe : public TFicheImpressionListeLignes<TLigneEleveListe> {
  Q_CLASS(TFicheImpEleveListe, TFicheImpressionListe)
 public:
  explicit TFicheImpEleveListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEleveListeImpressionListeDesEtudiants"; }
  std::string CleTitrePage() const override { return "EcrImpEleveListeListeDesEtudiants"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

};
