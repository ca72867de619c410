/*
 * Implements the weekly counters: reading, setting, adding, summing and finding positive weeks
 * over a week set. Loops run over the weeks both held and within 1..52, so an array loaded shorter
 * is handled without growing it. Additions wrap at 32 bits, unlike the saturating sums of the
 * TypeValeur arrays.
 */
#include "containers/ArrayOfValeurHebdomadaire.h"

#include <algorithm>

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TFixedArrayOfValeurHebdomadaire)

Integer TFixedArrayOfValeurHebdomadaire::Valeur(Byte semaine) const {
  // The top bit is dropped before the range test: 128 becomes 0, which is no week, and reads 0.
  Integer s = semaine & 0x7F;
  return SemaineValide(s) ? GetElement(s - 1) : 0;
}

void TFixedArrayOfValeurHebdomadaire::SetValeur(Integer semaine, Integer valeur) {
  if (SemaineValide(semaine)) SetElement(valeur, semaine - 1);
}

void TFixedArrayOfValeurHebdomadaire::AffecterSurDomaine(Integer valeur, const TypeDomaineHebdomadaire& domaine) {
  for (Integer s = 1; s <= SemainesTenues(); ++s) SetElement(domaine.Contient(s) ? valeur : 0, s - 1);
}

void TFixedArrayOfValeurHebdomadaire::AjouterSurDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                                                        const TypeDomaineHebdomadaire& domaine) {
  // Adding as unsigned makes overflow wrap, where a signed sum would be undefined: 2147483647 + 1
  // gives -2147483648.
  for (Integer s = 1; s <= SemainesTenues(); ++s)
    if (domaine.Contient(s)) SetElement(Integer(Cardinal(GetElement(s - 1)) + Cardinal(autre.Valeur(Byte(s)))), s - 1);
}

Integer TFixedArrayOfValeurHebdomadaire::SommeSurDomaine(const TypeDomaineHebdomadaire& domaine) const {
  Cardinal somme = 0;  // wraps as the 32-bit sum always has
  for (Integer s = 1; s <= SemainesTenues(); ++s)
    if (domaine.Contient(s)) somme += Cardinal(GetElement(s - 1));
  return Integer(somme);
}

void TFixedArrayOfValeurHebdomadaire::SemainesPositives(const TypeDomaineHebdomadaire& domaine,
                                                        TypeDomaineHebdomadaire& resultat) const {
  // Cleared before domaine is read, so the two arguments must be different objects.
  resultat = TypeDomaineHebdomadaire();
  for (Integer s = 1; s <= SemainesTenues(); ++s)
    if (domaine.Contient(s) && GetElement(s - 1) > 0) resultat.Inclure(s);
}

Integer TFixedArrayOfValeurHebdomadaire::Minimum() const {
  Integer n = SemainesTenues();
  // Without entries there is no first value to start from, so the answer is 0.
  if (n == 0) return 0;
  Integer m = GetElement(0);
  for (Integer i = 1; i < n; ++i) m = std::min(m, GetElement(i));
  return m;
}
