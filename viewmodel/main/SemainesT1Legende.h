// The weeks the period selector's apprentice-centre legend shows: those in
// which the one teacher selected in the teachers list exceeds his weekly
// T1 maximum, and those in which he exceeds the T1 maximum of his cycle,
// from his apprentice-centre counters (data/courses/SupControleCFA.h).
//
//   TSemainesT1Legende t1;                      // one per main window
//   const TSemainesT1& s = t1.Lire();           // at each idle update in the legend
#pragma once

#include "framework/Semaines.h"
#include "platform/Types.h"

struct TSemainesT1 {
  TypeDomaineHebdomadaire Semaine, Cycle;
  bool operator==(const TSemainesT1&) const = default;
};

class TSemainesT1Legende {
 public:
  // Both empty unless the teachers list is the current list with exactly
  // one teacher selected (ServicesFicheGrilleDisponibilites.RessourcesSelectionnees).
  // The counters are computed again only when the teacher or the data
  // (GenerationModificationsDonnees) changed since; the resource table's
  // position is kept, and the lists' own counters are computed again for
  // their rows afterwards (the module holds one teacher at a time).
  const TSemainesT1& Lire();
  // The next reading computes again.
  void Oublier() { lu_ = false; }

 private:
  bool lu_ = false;
  Cardinal professeur_ = 0, generation_ = 0;
  TSemainesT1 semaines_;
};
