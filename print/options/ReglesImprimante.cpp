/*
 * Loads and saves the print panel's choices in their subtree, and limits typed margins and image
 * sizes. Reading requires the choice and target paths but takes the report options only if
 * present; writing empties the subtree and fills it again. The size rule depends on the unit
 * converter in use at the call.
 */
#include "print/options/ReglesImprimante.h"

#include <algorithm>

namespace {

bool LireBooleenObligatoire(const TProprietes& p, const std::string& chemin) {
  TypeValeurProp v;
  p.LireValeurObligatoire(chemin, v);
  return ValeurPropEnBooleen(v);
}

}  // namespace

void LireOptionsImprimante(const TProprietes& arbre, TChoixImprimante& choix, TOptionsRapportListe& options) {
  TypeValeurProp v;
  arbre.LireValeurObligatoire(CleOptionsImprimante, v);
  const TProprietes* p = ValeurPropEnProprietes(v);
  choix.Selection = LireBooleenObligatoire(*p, "Ressource.Selection");
  choix.Extraction = LireBooleenObligatoire(*p, "Ressource.Extraction");
  choix.Tout = LireBooleenObligatoire(*p, "Ressource.Tout");
  if (!choix.Selection && !choix.Extraction && !choix.Tout) choix.Tout = true;
  p->LireValeurObligatoire("CibleImpression", v);
  choix.Cible = ValeurPropEnEntier(v);
  if (choix.Cible == 0) choix.Cible = 1;
  // Without a subtree here, options keeps the values the caller passed in.
  if (p->Chercher("OptionsReport", v) && v.Genre == tvProprietes) options.LireProprietes(*ValeurPropEnProprietes(v));
}

void EcrireOptionsImprimante(TProprietes& arbre, const TChoixImprimante& choix, const TOptionsRapportListe& options) {
  TypeValeurProp v;
  if (!arbre.Chercher(CleOptionsImprimante, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    arbre.Ranger(CleOptionsImprimante, new TValeurProp(v), true);
    arbre.Chercher(CleOptionsImprimante, v);
  }
  TProprietes* p = ValeurPropEnProprietes(v);
  // Emptying also drops any key that this function does not write.
  p->Vider();
  BooleenEnValeurProp(choix.Selection, v);
  p->AjouterValeur("Ressource.Selection", v);
  BooleenEnValeurProp(choix.Extraction, v);
  p->AjouterValeur("Ressource.Extraction", v);
  BooleenEnValeurProp(choix.Tout, v);
  p->AjouterValeur("Ressource.Tout", v);
  EntierEnValeurProp(choix.Cible, v);
  p->AjouterValeur("CibleImpression", v);
  auto* rapport = new TProprietes;
  options.EcrireProprietes(*rapport);
  ProprietesEnValeurProp(rapport, v);
  p->Ranger("OptionsReport", new TValeurProp(v), false);
}

Extended LimiterMarge(Extended marge, Extended opposee, Extended minimum, Extended largeurPageMm,
                      Extended longueurPageMm) {
  // A tenth turns millimetres into centimetres and two thirds of that is the limit, hence 15. On
  // A4, 210 / 15 is 14 cm, so a margin of 10 against 6 becomes 8.
  const Extended borne = std::min(largeurPageMm, longueurPageMm) / 15;
  if (marge + opposee > borne) marge = borne - opposee;
  // Comes last so that it wins: against an opposite margin of 14 on A4 the line above gives 0, and
  // the minimum replaces it even though the sum then passes the limit.
  if (marge <= minimum) marge = minimum;
  return marge;
}

Integer BornerTailleRendu(Integer saisie, bool enMm, bool largeur, Integer& pixels) {
  if (!enMm) {
    pixels = std::clamp(saisie, TailleRenduMin, TailleRenduMax);
    return pixels;
  }
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  const auto versMm = [&](Integer px) { return ArrondiEntierPair(largeur ? c.PixelsVersMmX(px) : c.PixelsVersMmY(px)); };
  const Integer mm = std::clamp(saisie, versMm(TailleRenduMin), versMm(TailleRenduMax));
  // Computed from the clamped millimetres, so the stored size follows the value shown. At 96
  // pixels per inch the upper bound is 423 mm: typing 500 gives 423, stored as 1598 pixels.
  pixels = largeur ? c.MmVersPixelsX(mm) : c.MmVersPixelsY(mm);
  return mm;
}
