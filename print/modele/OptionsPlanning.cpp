/*
 * Saves and reloads the options of a day planning and gives access to its course renderings by
 * kind index. The planning kind, fixed at construction, decides which renderings exist: the
 * general planning owns two besides the inherited one, the others have the inherited one alone.
 * Lookup, reading and writing all depend on that.
 */
#include "print/modele/OptionsPlanning.h"

#include "print/options/ProprietesImpression.h"

using namespace props_imp;

TOptionsImprimablePlanning::TOptionsImprimablePlanning(Byte genrePlanning) : genrePlanning_(genrePlanning) {
  // For the other kinds both pointers stay null, which is how RenduCoursDeGenre answers nullptr
  // for an index not kept.
  if (genrePlanning_ == PlanningGeneral) {
    renduClasses_ = std::make_unique<TRenduCoursZV>();
    renduSalles_ = std::make_unique<TRenduCoursZV>();
  }
}

Integer TOptionsImprimablePlanning::IndexRenduDeGenre(Byte genrePlanning) {
  return genrePlanning == PlanningClasses ? 1 : genrePlanning == PlanningSalles ? 2 : 0;
}

TRenduCoursZV* TOptionsImprimablePlanning::RenduCoursDeGenre(Integer index) {
  // Shares the const lookup; removing const is valid because this object is not const here.
  return const_cast<TRenduCoursZV*>(std::as_const(*this).RenduCoursDeGenre(index));
}

const TRenduCoursZV* TOptionsImprimablePlanning::RenduCoursDeGenre(Integer index) const {
  // The planning's own index must be tested first: a classes planning asked for index 1 returns
  // the inherited rendering, while its renduClasses_ is null. The general planning's own index is
  // 0.
  if (index == IndexRenduDeGenre(genrePlanning_)) return &RenduCoursZV();
  if (index == 1) return renduClasses_.get();
  if (index == 2) return renduSalles_.get();
  return nullptr;
}

void TOptionsImprimablePlanning::DefinirRenduCoursDeGenre(Integer index, const TRenduCoursZV& rendu) {
  // An index not kept is ignored, and so is a rendering passed back to itself.
  if (TRenduCoursZV* r = RenduCoursDeGenre(index); r && r != &rendu) *r = rendu;
}

Byte TOptionsImprimablePlanning::RessourceTitreDeGenre(Integer index) const {
  // An index outside 0..2 gives 0, a title with no identification bit.
  return index >= 0 && index < 3 ? RessourceTitre[std::size_t(index)] : Byte(0);
}

void TOptionsImprimablePlanning::DefinirRessourceTitreDeGenre(Integer index, Byte bits) {
  if (index >= 0 && index < 3) RessourceTitre[std::size_t(index)] = bits;
}

namespace {
// In the order of the kind index, since the loops below use one i for both the key and the
// RessourceTitre entry.
const char* const kRessourceTitre[3] = {"RessourceTitre.Enseignants", "RessourceTitre.Diplomes",
                                        "RessourceTitre.Salles"};
}  // namespace

void TOptionsImprimablePlanning::LireProprietes(const TProprietes& p) {
  TOptionsImprimableGrilleZV::LireProprietes(p);
  Integer grille = GrilleAImprimer;
  Lire(p, "GrilleAImprimer", grille);
  GrilleAImprimer = Byte(grille);
  LireOctet(p, "JoursPlanning", JoursPlanning);
  LireOctet(p, "ContenuTitre", ContenuTitre);
  for (std::size_t i = 0; i < 3; ++i) LireOctet(p, kRessourceTitre[i], RessourceTitre[i]);
  Lire(p, "SansEnchainementDesJours", SansEnchainementDesJours);
  // The pointers used below exist only for the general planning. An absent subtree leaves its
  // rendering as it was.
  if (genrePlanning_ != PlanningGeneral) return;
  if (const TProprietes* s = SousArbreLu(p, "RenduCoursPlanning.Diplome")) renduClasses_->Lire(*s);
  if (const TProprietes* s = SousArbreLu(p, "RenduCoursPlanning.Salle")) renduSalles_->Lire(*s);
}

void TOptionsImprimablePlanning::EcrireProprietes(TProprietes& p) const {
  TOptionsImprimableGrilleZV::EcrireProprietes(p);
  Ecrire(p, "GrilleAImprimer", Integer(GrilleAImprimer));
  EcrireOctet(p, "JoursPlanning", JoursPlanning);
  EcrireOctet(p, "ContenuTitre", ContenuTitre);
  SousArbre(p, "RessourceTitre");
  for (std::size_t i = 0; i < 3; ++i) EcrireOctet(p, kRessourceTitre[i], RessourceTitre[i]);
  Ecrire(p, "SansEnchainementDesJours", SansEnchainementDesJours);
  if (genrePlanning_ != PlanningGeneral) return;
  // The parent subtree is prepared before the two children written into it.
  SousArbreVide(p, "RenduCoursPlanning");
  renduClasses_->Enregistrer(SousArbreVide(p, "RenduCoursPlanning.Diplome"));
  renduSalles_->Enregistrer(SousArbreVide(p, "RenduCoursPlanning.Salle"));
}
