// The teachers' apprentice-centre prints of the teachers tab, one row per
// teacher on the form of FicheImpTableauEnseignants.h:
// - the annual statutory base (print key "ImpEnseignantBaseAnnuStat",
//   display PROFESSEURS.CFABASESTATUTAIRE): civility, name, first name and
//   the teacher's base for the year; the base's cells only with the right
//   to consult the teachers; the quotas always the statutory ones (the
//   prorated ones exist only as counters computed for a teacher, and are
//   never printed as another teacher's);
// - the unused time (print key "ImpEnseignantVisualisationTempsNonUtilise",
//   display PROFESSEURS.CFAECARTST3): the hours of the realised period and
//   the remaining volumes, the counters computed for each teacher, red when
//   a remaining volume is negative; while the apprentice-centre management
//   is off no counter is computed and those cells stay empty.
#pragma once

#include "print/lists/cfa/FicheImpTableauEnseignants.h"

class TFicheImpEnseignantBaseAnnuStat : public TFicheImpTableauEnseignants {
  Q_CLASS(TFicheImpEnseignantBaseAnnuStat, TFicheImpTableauEnseignants)
 public:
  explicit TFicheImpEnseignantBaseAnnuStat(TComponent* owner = nullptr) : TFicheImpTableauEnseignants(owner) {}
  std::vector<TColonneTableauEnseignants> Colonnes() const override;
  TLigneTableauEnseignants LigneCourante() override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantBaseAnnuStatTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpEnseignantBaseAnnuStatTitrePage"; }
};

class TFicheImpEnseignantVisualisationTempsNonUtilise : public TFicheImpTableauEnseignants {
  Q_CLASS(TFicheImpEnseignantVisualisationTempsNonUtilise, TFicheImpTableauEnseignants)
 public:
  explicit TFicheImpEnseignantVisualisationTempsNonUtilise(TComponent* owner = nullptr)
      : TFicheImpTableauEnseignants(owner) {}
  std::vector<TColonneTableauEnseignants> Colonnes() const override;
  TLigneTableauEnseignants LigneCourante() override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantVisualisationTempsNonUtiliseTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpEnseignantVisualisationTempsNonUtiliseTitrePage"; }
};

// The heading of the realised period by the user's reference week (0 the
// previous week, 1 the current one, 2 the last week of the working filter
// with its last day, empty when the filter is empty) and of the remaining
// volume by its type (0 programmed, 1 theoretical, 2 theoretical not
// programmed; empty for another).
std::string TitrePeriodeRealisee(Byte semaine);
std::string TitreVolumeRestant(Byte type);
