// The print screen of the classes list (print key "ImpDiplomeListe",
// display CLASSES.LISTE): one row per entry of the list, the classes and,
// while the list shows its composition, their TD and option parts, with the
// columns the user chose and arranged among those of the classes list.
// Parts are moved 5 mm to the right; while the composition is shown
// classes are in bold and TD and option parts in italic after a square of
// their partition's colour.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/TableLignes.h"

struct TLigneDiplomeListe {
  std::string Code, Nom, Cursus, Famille, EffectifSaisi, EffectifCalcule, MHJ, MHH, OccAnnuel, OccPeriode, Calendrier,
      MarqueHE, NbJours, LibelleLong, Proprietaire, MarqueVisible, Identifiant;
  bool HE = false, Visible = false, Publiable = false, LiensEleve = false;
  Byte Genre = 2;  // 2 class, 3 TD part, 4 option part
  Integer Partition = 0;
  TColor CouleurPartition = clWhite;
};

// The row of the current resource; `presence` leaves out what the presence
// display does not show.
TLigneDiplomeListe LigneDiplomeCourante(bool presence = false);

// The classes list: "ColClasseNom" always printed; the entered headcount
// alone ("ColClasseEffectif") without the management by students, the
// entered and computed headcounts and the students' links with it; the
// annual occupation only without the apprentice-centre management; no
// other column of the classes list ("ColClassePresents"...).
class TGestionnaireColonnesDiplomeListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesDiplomeListe(TQSSkinTransfert* transfert,
                                            TQSSkinListeParametrable* arrangement = nullptr);
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

class TFicheImpDiplomeListe : public TFicheImpressionListeLignes<TLigneDiplomeListe> {
  Q_CLASS(TFicheImpDiplomeListe, TFicheImpressionListe)
 public:
  explicit TFicheImpDiplomeListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpDiplomeListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_dipl\xF4mes4"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;

};
