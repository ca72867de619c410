/*
 * Computes the two sets of overrun weeks for the single selected teacher and keeps them until the
 * teacher or the data generation changes. The counters live in a shared module, so the results are
 * copied out and the module's line counters are then dropped.
 */
#include "viewmodel/main/SemainesT1Legende.h"

#include <vector>

#include "data/courses/SupControleCFA.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/GenerationDonnees.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "viewmodel/lists/EtatListes.h"

const TSemainesT1& TSemainesT1Legende::Lire() {
  static const TSemainesT1 aucune;
  if (TypeListeCourante != TypeListeProfesseurs) return aucune;
  const std::vector<Cardinal> selection = ServicesFicheGrilleDisponibilites.RessourcesSelectionnees();
  if (selection.size() != 1) return aucune;
  const Cardinal generation = GenerationModificationsDonnees();
  if (lu_ && professeur_ == selection.front() && generation_ == generation) return semaines_;
  // The key is noted before the checks below, so an empty result is kept as well and is not worked
  // out again at each reading.
  lu_ = true;
  professeur_ = selection.front();
  generation_ = generation;
  semaines_ = {};
  if (!Ressources()) return semaines_;
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), professeur_) || Ressources()->Genre != GenreProfesseur) return semaines_;
  CalculerCompteursCFA(true);
  semaines_.Semaine = CompteursCFA().SemainesDepassementT1;
  semaines_.Cycle = CompteursCFA().SemainesDepassementCycleT1;
  // Must follow the two copies above, which read the shared counters.
  OublierCompteursCFALignes();
  return semaines_;
}
