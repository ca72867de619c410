/*
 * Works out the weeks an editor shows for several statuses, turns an edit into weeks to add and
 * weeks to remove, and applies that change to one status at a time. ChangementSemainesStatuts
 * takes the domain and particular weeks as SemainesStatuts lays them out, and its result goes to
 * SemainesApresChangement. The other functions check typed values and set control states from
 * plain data; no state is kept between calls.
 */
#include "viewmodel/settings/StatutsEnseignants.h"

#include "platform/SysUtils.h"

namespace {

TypeDomaineHebdomadaire Annee() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }

}  // namespace

TSemainesStatuts SemainesStatuts(const std::vector<TypeDomaineHebdomadaire>& semaines) {
  TSemainesStatuts s;
  if (semaines.empty()) return s;
  // Starts from the first set, because an intersection started empty would stay empty.
  TypeDomaineHebdomadaire intersection = semaines.front();
  for (const TypeDomaineHebdomadaire& w : semaines) {
    s.Domaine += w;
    intersection = intersection * w;
  }
  s.Particulieres = s.Domaine - intersection;
  return s;
}

TChangementSemainesStatuts ChangementSemainesStatuts(const TypeDomaineHebdomadaire& domaine,
                                                     const TypeDomaineHebdomadaire& particulieres) {
  // A particular week still in the domain lands in neither set, so every status keeps its own
  // state for it.
  return {domaine - particulieres, Annee() - domaine};
}

TypeDomaineHebdomadaire SemainesApresChangement(const TypeDomaineHebdomadaire& semaines,
                                                const TChangementSemainesStatuts& changement) {
  const TypeDomaineHebdomadaire apres = (semaines + changement.Ajout) - changement.Retrait;
  // Emptiness is judged on weeks 1 to 52: weeks 1-5 with 1-5 removed and nothing added stay 1-5.
  return TMethodesDomaine::NombreSemaines(apres * Annee()) == 0 ? semaines : apres;
}

bool LireCycleT1(const std::string& texte, Integer actuel, Integer& valeur) {
  std::string sansBlancs;
  for (char c : texte)
    if (c != ' ') sansBlancs += c;
  // Written before the limit test, so a refused number reaches the caller too: "5 3" gives 53 and
  // false.
  valeur = StrToIntDef(sansBlancs, actuel);
  return valeur <= CycleT1Maximum;
}

bool DureeSaisieAcceptable(Int64 minutes) { return minutes >= 0 && minutes <= DureeSaisieMaximumMinutes; }

bool ApportHebdomadaireIncoherent(const TypeDomaineHebdomadaire& semaines, Integer apportHebdomadaire,
                                  Integer t2Forfaitaire, Integer apport) {
  // For example 36 weeks x 1800 + 0 = 64800, which agrees with an annual 64800.
  const Int64 total = Int64(TMethodesDomaine::NombreSemaines(semaines * Annee())) * apportHebdomadaire + t2Forfaitaire;
  return total != apport;
}

void ReglerVueStatutsEnseignants(const TDonneesStatutsEnseignants& d, TVueStatutsEnseignants& v) {
  v.checkBoxActiverCFA.Coche = d.CFA;
  v.checkBoxActiverCFA.Actif = d.Reglable;
  for (TEtatControle* c : {&v.PanelSaisieCycleT1CFA, &v.PanelSaisieHeuresSup0, &v.PanelSaisieHeuresSup1,
                           &v.PanelSaisieHeuresSup2, &v.PanelSaisieHeuresSup3, &v.PanelSaisieHeuresSup4,
                           &v.DomaineApplication, &v.QSbsSkinComboBoxSatutParDefaut, &v.BtnAideKMWAStatut,
                           &v.BtnAideKMWAHeuresSup})
    c->Actif = d.Modifiable;
}
