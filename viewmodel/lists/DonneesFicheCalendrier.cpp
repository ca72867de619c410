/*
 * Reads and writes calendar records for the calendar page. Access to a record goes through
 * SurCalendrier, which makes it current while a routine runs; a write changes a copy of the record
 * and hands the whole copy to ModifierCalendrier.
 */
#include "viewmodel/lists/DonneesFicheCalendrier.h"

#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/CalendriersListe.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// Runs `routine` on the calendar made current, the former current record read back.
template <class F>
bool SurCalendrier(Cardinal calendrier, F routine) {
  if (!Calendriers() || calendrier == 0) return false;
  // The routine runs only once the record has been read, so the lambdas below can take
  // Calendriers() as the calendar asked for. A failed read gives false.
  return UniteCalendriers.SansBouger<bool>(false, [&] { return XiLire(Calendriers(), calendrier) && routine(); });
}

std::string SansBlancsADroite(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

Integer LigneDeCalendrier(Cardinal calendrier) {
  const Integer n = NombreLignesCalendriers();
  for (Integer r = 0; r < n; ++r)
    if (calendrier != 0 && CalendrierDeLigne(r) == calendrier) return r + 1;
  return 0;
}

bool LireCalendrierAffiche(Cardinal calendrier, TCalendrierAffiche& c) {
  // `c` is filled only after a successful read; on false it keeps its former content.
  return SurCalendrier(calendrier, [&] {
    c.ParDefaut = calendrier == CalendrierParDefaut();
    c.Nom = NomAfficheCalendrierCourant();
    for (Integer p = 0; p < 5; ++p) {
      c.Periodes[std::size_t(p)] = Calendriers()->Periodes[p].Semaines;
      c.Libelles[std::size_t(p)] = LibellePeriodeCalendrierCourant(p);
      DatesPeriodeCalendrier(p, c.Debuts[std::size_t(p)], c.Fins[std::size_t(p)]);
    }
    return true;
  });
}

bool EcrireSemainesPeriode(Cardinal calendrier, Integer periode, const TypeDomaineHebdomadaire& semaines) {
  // The range is tested here because `periode` indexes the record's array below.
  if (EnConsultation() || periode < 0 || periode >= NombrePeriodesCalendrier_) return false;
  return SurCalendrier(calendrier, [&] {
    // Working on a copy sends the other periods and fields back unchanged.
    TFicheCalendrier fiche = *Calendriers();
    fiche.Periodes[periode].Semaines = semaines;
    return ModifierCalendrier(fiche);
  });
}

bool EcrireNomsPeriodes(Cardinal calendrier, const std::array<std::string, 5>& noms) {
  if (EnConsultation()) return false;
  return SurCalendrier(calendrier, [&] {
    TFicheCalendrier fiche = *Calendriers();
    // Blanks go from the right end only, before the cut; a name made of blanks becomes empty.
    for (Integer p = 0; p < 5; ++p) EcrireChaineCourte(fiche.Periodes[p].Nom, 12, SansBlancsADroite(noms[std::size_t(p)]));
    return ModifierCalendrier(fiche);
  });
}

bool BoutonCalendrier(Cardinal calendrier, Integer tag) {
  return SurCalendrier(calendrier, [tag] { return BoutonCalendrierCourant(tag); });
}

TDateTime PremiereDateCalendriers() { return PremiereDateBase(); }

void SignalerModificationCalendriers() { SignalerModificationDonnees(); }
