// The print screen of the groups list (print key "ImpGroupeListe", display
// GROUPES.LISTE): one row per entry of the list, the groups and the classes
// and parts it shows under them, with the columns the user chose and
// arranged among those of the groups list. The tree of the list is drawn
// again: entries under a group moved 5 mm to the right and, while the list
// shows the classes and parts of its groups, groups in bold and parts in
// italic after a square of their partition's colour.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/TableLignes.h"

struct TLigneGroupeListe {
  std::string Code, Nom, Occupation, EffectifCalcule, EffectifSaisi, Proprietaire, MarqueVisible, Identifiant;
  bool Visible = false, GroupeVide = false;
  Byte Genre = 1;  // 1 group, 2 class, 3 TD part, 4 option part
  Integer Partition = 0;
  TColor CouleurPartition = clWhite;
};

// The row of the current resource.
TLigneGroupeListe LigneGroupeCourante();

// The groups list: every column but "ColGroupeBidon"; "ColGroupeNom" always
// printed.
class TGestionnaireColonnesGroupeListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesGroupeListe(TQSSkinTransfert* transfert,
                                           TQSSkinListeParametrable* arrangement = nullptr);
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

class TFicheImpGroupeListe : public TFicheImpressionListeLignes<TLigneGroupeListe> {
  Q_CLASS(TFicheImpGroupeListe, TFicheImpressionListe)
 public:
  explicit TFicheImpGroupeListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpGroupeListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_groupes3"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;

};
