/*
 * Maps the items of the check-box tree to the switches and bit sets of a TRenduCoursZV. One static
 * table holds positions, parents and caption keys, and ChampsCoursAffiches filters it by kind.
 * ChampCoursCoche and DefinirChampCours cut the positions into the same ranges, one to read and
 * one to write, so a change of numbering must reach the table, both functions and BitEnseignant
 * together. AppliquerChampsCours combines the filter and the setter to rewrite the whole rendering
 * from the ticks.
 */
#include "print/modele/ChampsCoursImpression.h"

namespace {

// The final 2 of the civility key is written \x32 because a hex escape swallows every hex digit
// after it: \xE92 would be read as one oversized character.
const TChampCours Champs[NombreChampsCours] = {
    {0, -1, "SupConstMati\xE8re2"},   {1, 0, "SupConstCode"},          {2, 0, "SupConstLibelle"},
    {3, 0, "SupConstLibell\xE9_long3"}, {4, -1, "SupConstEnseignants1"}, {5, 4, "SupConstCode"},
    {6, 4, "SupConstNom"},            {7, 6, "SupConstCivilit\xE9\x32"}, {8, 6, "SupConstPr\xE9nom2"},
    {9, -1, "SupConstDiplomes2"},     {10, 9, "SupConstCode"},         {11, 9, "SupConstNom"},
    {12, 9, "SupConstLibell\xE9_long3"}, {13, -1, "SupConstSalles1"},   {14, 13, "SupConstCode"},
    {15, 13, "SupConstNom"},          {16, 13, "SupConstLibell\xE9_long3"}, {17, -1, "SupConstSites"},
    {18, -1, "SupConstPond\xE9ration2"}, {19, -1, "SupConstTypologie"}, {20, -1, "SupConstMemo1"},
};

bool Bit(Byte ensemble, Integer bit) { return (ensemble >> bit) & 1; }
void Poser(Byte& ensemble, Integer bit, bool v) {
  ensemble = v ? Byte(ensemble | (1u << bit)) : Byte(ensemble & ~(1u << bit));
}
// The teachers' items to their bits: code 0, name 1, first name 2, civility 3.
Integer BitEnseignant(Integer position) { return position == 5 ? 0 : position == 6 ? 1 : position == 8 ? 2 : 3; }

}  // namespace

std::vector<TChampCours> ChampsCoursAffiches(TGenreImpCours genre, bool avecSites) {
  const bool enseignants = genre == TGenreImpCours::Enseignants;
  std::vector<TChampCours> v;
  for (const TChampCours& c : Champs) {
    // Finds the top item by ranges, since a parent may itself be a child: position 8 has parent 6,
    // which lies under 4, so its root is 4.
    const Integer racine = c.Parent < 0 ? c.Position : c.Parent < 4 ? 0 : c.Parent <= 8 ? 4 : c.Parent < 13 ? 9 : 13;
    if (enseignants && racine == 4) continue;
    if (!enseignants && racine == 9) continue;
    if (!avecSites && c.Position == 17) continue;
    v.push_back(c);
  }
  return v;
}

bool ChampCoursCoche(const TRenduCoursZV& r, Integer p) {
  if (p == 0) return r.Matiere.Actif;
  if (p <= 3) return Bit(r.RenduMatiere, p - 1);
  if (p == 4) return r.Enseignant.Actif;
  // Tree order and bit order differ here: position 7 is bit 3 and position 8 bit 2, so p - 5 would
  // swap them.
  if (p <= 8) return Bit(r.RenduEnseignant, BitEnseignant(p));
  if (p == 9) return r.Diplome.Actif;
  if (p <= 12) return Bit(r.RenduDiplome, p - 10);
  if (p == 13) return r.Salle.Actif;
  if (p <= 16) return Bit(r.RenduSalle, p - 14);
  switch (p) {
    case 17: return r.Site.Actif;
    case 18: return r.Ponderation.Actif;
    case 19: return r.Typologie.Actif;
    case 20: return r.Memo.Actif;
    default: return false;
  }
}

void DefinirChampCours(TRenduCoursZV& r, Integer p, bool v) {
  if (p == 0) r.Matiere.Actif = v;
  else if (p <= 3) Poser(r.RenduMatiere, p - 1, v);
  else if (p == 4) r.Enseignant.Actif = v;
  else if (p <= 8) Poser(r.RenduEnseignant, BitEnseignant(p), v);
  else if (p == 9) r.Diplome.Actif = v;
  else if (p <= 12) Poser(r.RenduDiplome, p - 10, v);
  else if (p == 13) r.Salle.Actif = v;
  else if (p <= 16) Poser(r.RenduSalle, p - 14, v);
  else if (p == 17) r.Site.Actif = v;
  else if (p == 18) r.Ponderation.Actif = v;
  else if (p == 19) r.Typologie.Actif = v;
  else if (p == 20) r.Memo.Actif = v;
}

void AppliquerChampsCours(TRenduCoursZV& rendu, TGenreImpCours genre, bool avecSites,
                          const std::vector<bool>& coches) {
  // Items filtered out, or beyond the end of coches, are written as false rather than left alone:
  // applying a teacher's list clears Enseignant.Actif and bits 0 to 3 of RenduEnseignant.
  std::vector<bool> affiche(NombreChampsCours, false);
  for (const TChampCours& c : ChampsCoursAffiches(genre, avecSites)) affiche[std::size_t(c.Position)] = true;
  for (Integer p = 0; p < NombreChampsCours; ++p)
    DefinirChampCours(rendu, p, affiche[std::size_t(p)] && std::size_t(p) < coches.size() && coches[std::size_t(p)]);
}
