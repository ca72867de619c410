// The content-order list of the course blocks: rows, arrows and moves.
#include "viewmodel/settings/ContenuCours.h"

// The rows are copies in the table's own order, so a change to one reaches the table only through
// Modifier.
std::vector<TypeLigneAffichage> LignesContenuCours(const TTableLignesAffichage& table, Byte genre, bool sites) {
  std::vector<TypeLigneAffichage> v;
  for (const TypeLigneAffichage& l : table.Lignes())
    if (l.Genre == genre && (sites || l.TypeLigne != LA_Site)) v.push_back(l);
  return v;
}

bool LigneFixeContenuCours(const TypeLigneAffichage& l) {
  return (l.Genre == 1 || l.Genre == 2) && l.TypeLigne == LA_Classes;
}

TFlechesContenuCours FlechesContenuCours(const std::vector<TypeLigneAffichage>& lignes,
                                         const std::vector<Integer>& selection) {
  // Both arrows start off, and each early return leaves them so; a fixed line anywhere in the
  // selection is enough, while rows out of range are skipped here.
  TFlechesContenuCours f;
  for (Integer r : selection)
    if (r >= 0 && r < Integer(lignes.size()) && LigneFixeContenuCours(lignes[std::size_t(r)])) return f;
  if (selection.size() != 1) return f;
  const Integer r = selection.front();
  if (r < 0 || r >= Integer(lignes.size())) return f;
  const bool premiereFixe = !lignes.empty() && LigneFixeContenuCours(lignes.front());
  // Under a fixed first line, row 1 cannot go up (1 > 1 fails) but row 2 can; without one, row 1
  // can.
  f.Monter = r > (premiereFixe ? 1 : 0);
  f.Descendre = r + 1 < Integer(lignes.size());
  return f;
}

Integer DeplacerLigneContenuCours(TTableLignesAffichage& table, Byte genre, bool sites, Integer ligne, bool monter) {
  const std::vector<TypeLigneAffichage> lignes = LignesContenuCours(table, genre, sites);
  const Integer voisine = monter ? ligne - 1 : ligne + 1;
  if (ligne < 0 || ligne >= Integer(lignes.size()) || voisine < 0 || voisine >= Integer(lignes.size())) return -1;
  TypeLigneAffichage a = lignes[std::size_t(ligne)], b = lignes[std::size_t(voisine)];
  if (LigneFixeContenuCours(a) || LigneFixeContenuCours(b)) return -1;
  // Only the two orders change hands. With the site line left out, neighbours may hold orders 2
  // and 4: they become 4 and 2, and the site line keeps its 3.
  std::swap(a.Ordre, b.Ordre);
  table.Modifier(b);
  table.Modifier(a);
  return voisine;
}

bool BasculerLigneContenuCours(TTableLignesAffichage& table, Byte genre, bool sites, Integer ligne) {
  // The row is looked up in the same filtered list as the display, so genre and sites must be
  // those the shown rows were built with.
  const std::vector<TypeLigneAffichage> lignes = LignesContenuCours(table, genre, sites);
  if (ligne < 0 || ligne >= Integer(lignes.size())) return false;
  TypeLigneAffichage l = lignes[std::size_t(ligne)];
  l.Affichee = !l.Affichee;
  return table.Modifier(l);
}

void ReglerVueContenuCours(const TDonneesContenuCours& d, TVueContenuCours& v) {
  v.CheckBoxNumeroOrdreSession.Coche = d.NumeroOrdreSeance;
  v.RadioBtnCouleurMatiere.Coche = d.ModeCouleur == 0;
  v.RadioBtnCouleurTypologie.Coche = d.ModeCouleur == 1;
  v.RadioBtnCouleurSite.Coche = d.ModeCouleur == 2;
  v.RadioBtnCouleurSite.Visible = d.Sites;
}
