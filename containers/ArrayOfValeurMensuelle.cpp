/*
 * Implements the monthly counters and the spreading of a weekly quantity over month ranks.
 * RepartirSurMois clears the array, finds or builds a table giving the month rank of each week,
 * then adds the value once per week of the set. The table depends only on the starting day, so it
 * is shared by all arrays spread on the same thread. RepartirSurJour only turns a day number into
 * the offset that this needs.
 */
#include "containers/ArrayOfValeurMensuelle.h"

#include <iterator>

#include "framework/CustomSerializable.h"
#include "framework/ServicesDonnees.h"
#include "platform/SysUtils.h"

Q_INSCRIRE_CLASSES(TFixedArrayOfValeurMensuelle, TFixedArrayOfValeurMensuelleZV)

Integer TFixedArrayOfValeurMensuelle::Valeur(Byte rang) const {
  // Only the low seven bits count, so 130 reads rank 2.
  Integer r = rang & 0x7F;
  return RangValide(r) ? GetElement(r - 1) : 0;
}

void TFixedArrayOfValeurMensuelle::SetValeur(Integer rang, Integer valeur) {
  if (RangValide(rang)) SetElement(valeur, rang - 1);
}

void TFixedArrayOfValeurMensuelle::AjouterSurMois(const TFixedArrayOfValeurMensuelle& autre,
                                                  const TypeEnsembleMois& mois) {
  for (Integer r = 1; r <= RangsTenus(); ++r)
    if (mois.Contient(r)) SetElement(Integer(Cardinal(GetElement(r - 1)) + Cardinal(autre.Valeur(Byte(r)))), r - 1);
}

Integer TFixedArrayOfValeurMensuelle::SommeSurMois(const TypeEnsembleMois& mois) const {
  Cardinal somme = 0;  // wraps as the 32-bit sum always has
  for (Integer r = 1; r <= RangsTenus(); ++r)
    if (mois.Contient(r)) somme += Cardinal(GetElement(r - 1));
  return Integer(somme);
}

void TFixedArrayOfValeurMensuelle::RepartirSurMois(Integer valeur, const TypeDomaineHebdomadaire& domaine,
                                                   Integer decalageJour, TDateTime debut) {
  for (Integer i = 0, n = GetNombreTotalElements(); i < n; ++i) SetElement(0, i);
  // The clearing above has already happened, so a negative offset yields an all-zero array.
  if (decalageJour < 0) return;
  // The month of each week from the first day, kept for the next spreads
  // from the same day (the totals spread every course of a resource, from
  // the day of its place).
  struct TMoisDesSemaines {
    bool Valide = false;
    TDateTime Premier = 0;
    Integer Rangs[kDerniereSemaine + 1] = {};
  };
  // Each thread owns its eight tables, so no lock is needed. They are replaced in rotation: a
  // ninth distinct day overwrites the first table.
  thread_local TMoisDesSemaines gardes[8];
  thread_local std::size_t suivante = 0;
  const TDateTime premier = debut + decalageJour;
  TMoisDesSemaines* trouvee = nullptr;
  // The match is exact on the whole double, so two starts on the same date at different times use
  // separate tables.
  for (TMoisDesSemaines& g : gardes)
    if (g.Valide && g.Premier == premier) trouvee = &g;
  if (!trouvee) {
    TMoisDesSemaines& m = gardes[suivante];
    suivante = (suivante + 1) % std::size(gardes);
    TDateTime jour = premier;
    Word annee0, mois0, j;
    DecodeDate(jour, annee0, mois0, j);
    for (Integer semaine = 1; semaine <= kDerniereSemaine; ++semaine, jour += 7) {
      Word annee, mois;
      DecodeDate(jour, annee, mois, j);
      // Ranks count months across the year change: from a first day in September 2024, a week in
      // January 2025 gets (2025 - 2024) * 12 + 1 - 9 + 1 = 5.
      Integer rang = (Integer(annee) - annee0) * 12 + Integer(mois) - mois0 + 1;
      // The last week back in the first week's month belongs to the next year's.
      if (rang == 1 && semaine == kDerniereSemaine) rang = NombreMois;
      m.Rangs[semaine] = rang;
    }
    m.Premier = premier;
    m.Valide = true;
    trouvee = &m;
  }
  const TMoisDesSemaines& m = *trouvee;
  for (Integer semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
    if (!domaine.Contient(semaine)) continue;
    const Integer rang = m.Rangs[semaine];
    // A rank the array does not hold is skipped, and its value is added nowhere.
    if (RangValide(rang)) SetElement(Integer(Cardinal(GetElement(rang - 1)) + Cardinal(valeur)), rang - 1);
  }
}

void TFixedArrayOfValeurMensuelleZV::RepartirSurJour(Integer valeur, const TypeDomaineHebdomadaire& domaine,
                                                     bool toutAZero, Integer jour, TDateTime debut) {
  // An offset of -1 makes RepartirSurMois stop after clearing; jour is then not converted.
  RepartirSurMois(valeur, domaine, toutAZero ? -1 : JourPrecedentNumero(jour), debut);
}
