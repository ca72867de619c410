/*
 * Edits a copy of the start and end labels, held as text, and sets the states of the controls
 * around them. A label edit either replaces one text or becomes a shift in minutes, for which each
 * label reached is parsed and formatted again. The reset ignores the former labels and builds both
 * lines from the grid.
 */
#include "viewmodel/settings/PageHoraires.h"

#include <algorithm>
#include <cstdlib>

#include "viewmodel/common/LibellesHeures.h"

namespace {

bool Valide(const std::string& texte) {
  TLibelleHeure l;
  l.Texte = texte;
  return LibelleHeureValide(l);
}

Integer EnMinutes(Integer heures, Integer minutes) {
  // An hour above 23 counts as the end of the day.
  return heures > 23 ? 24 * 60 : heures * 60 + minutes;
}

}  // namespace

void AppliquerLibellePage(TLibellesPage& libelles, Integer place, Integer ligne, const std::string& texte,
                          bool reporter) {
  if (ligne < 0 || ligne > 1) return;
  std::vector<std::string>& l = libelles[std::size_t(ligne)];
  if (place < 0 || place >= Integer(l.size())) return;
  const std::string nouveau = texte.substr(0, LongueurLibelleHeure);
  const std::string ancien = l[std::size_t(place)];
  if (!reporter || nouveau.empty() || ancien.empty()) {
    l[std::size_t(place)] = nouveau;
    return;
  }
  const char remplissage = nouveau[0] == '0' ? '0' : ' ';
  Integer h = 0, m = 0, h0 = 0, m0 = 0;
  LireHeure(nouveau, h, m);
  LireHeure(ancien, h0, m0);
  // Only a one-digit hour shows its fill character; from 10 on the first character belongs to the
  // hour and must not count as a change of fill.
  const bool remplissageChange = h <= 9 && remplissage != ancien[0];
  const Integer decalage = EnMinutes(h, m) - EnMinutes(h0, m0);
  if (decalage == 0 && !remplissageChange) return;
  // Each later label of the line moves; the start labels decide which
  // places are valid for both lines.
  const std::vector<std::string>& debuts = libelles[0];
  // The edited place is shifted like the rest, so the new text is not stored directly: 09h30
  // changed to 09h45 adds 15 minutes here and to each valid label after it. When the start line is
  // edited, debuts and l are the same vector, and each entry is tested before it is rewritten.
  for (std::size_t i = std::size_t(place); i < l.size(); ++i) {
    const bool valide = i < debuts.size() && Valide(debuts[i]);
    if (!valide) {
      l[i].clear();
      continue;
    }
    Integer hi = 0, mi = 0;
    LireHeure(l[i], hi, mi);
    l[i] = FormaterHeure(hi + (mi + decalage) / 60, (mi + decalage) % 60, remplissage);
  }
}

TLibellesPage ReinitialiserLibellesPage(Integer placesParHeure, Integer placesParJour) {
  TLibellesPage l;
  if (placesParHeure <= 0 || placesParJour <= 0) return l;
  // With 2 places an hour and 20 a day the step is 30 minutes over 10 hours from 8, so place 3
  // runs from 09h30 to 10h00.
  const Integer pas = 60 / placesParHeure;
  const Integer heures = placesParJour / placesParHeure;
  // A 20-hour day starts at 4, so that its last label ends at hour 24 and not beyond.
  const Integer premiere = heures <= 16 ? 8 : 24 - heures;
  for (Integer i = 0; i < placesParJour; ++i) {
    l[0].push_back(FormaterHeure(pas * i / 60 + premiere, pas * i % 60, '0'));
    l[1].push_back(FormaterHeure(pas * (i + 1) / 60 + premiere, pas * (i + 1) % 60, '0'));
  }
  return l;
}

void ReglerVueHoraires(bool permis, TVueHoraires& v) {
  for (TEtatControle* c : {&v.EditNomEtablissement, &v.CheckRepartir, &v.BtnReinitaliserLibellesHoraires})
    c->Actif = permis;
}

void ReglerVueRangeeHoraires(const TDonneesRangeeHoraires& d, TVueRangeeHoraires& v) {
  v.EcranDebut.Coche = d.EcranDebut;
  v.ImpressionDebut.Coche = d.ImpressionDebut;
  v.EcranFin.Coche = d.EcranFin;
  v.ImpressionFin.Coche = d.ImpressionFin;
  v.EcranDebut.Actif = d.Permis && !d.Premiere;
  v.ImpressionDebut.Actif = d.Permis && !d.Premiere;
  v.EcranFin.Actif = false;
  v.ImpressionFin.Actif = false;
  v.EcranFin.Visible = d.Derniere;
}
