/*
 * Decides which rows, columns and widths the courses-of-a-resource list shows. The folding state
 * lives in the table itself, in each row's Affichee mark: the two folding functions write it and
 * LignesAfficheesCoursDeRessource reads it for the cumulated view, so the shown rows must be asked
 * for again after a fold. LignesDesCoursDeRessource then works on that returned order. The column
 * functions share the same option bits and must agree on them.
 */
#include "viewmodel/courses/SupCoursDeRessourceCadre.h"

#include <algorithm>
#include <array>
#include <tuple>

Integer LargeurCadreCoursDeRessource(Integer pas, Integer typeListe) {
  static constexpr std::array<Integer, 7> largeurs{400, 540, 700, 850, 950, 1050, 1300};
  // A step of 9 is taken as 7, which gives 1300, or 1360 for list type 3.
  const Integer i = std::clamp<Integer>(pas, 1, 7) - 1;
  return largeurs[std::size_t(i)] + (typeListe == 3 ? 60 : 0);
}

TDateTime DebutCoursDeRessourceChoisi(TDateTime choisi, TDateTime fin) { return std::min(choisi, fin); }

TDateTime FinCoursDeRessourceChoisie(TDateTime choisi, TDateTime debut) { return std::max(choisi, debut); }

bool SousLigneCoursDeRessource(const TLigneCoursDeRessource& p, const TLigneCoursDeRessource& e) {
  // The keys add up with depth: under a level 2 row, the attachment, relation, type and subject
  // must all match. A row is never under itself, as its level is not deeper.
  if (e.Niveau <= p.Niveau || e.Rattachement != p.Rattachement) return false;
  if (p.Niveau >= 1 && (e.Relation != p.Relation || e.Type != p.Type)) return false;
  if (p.Niveau >= 2 && e.Matiere != p.Matiere) return false;
  if (p.Niveau >= 3 && e.Groupement != p.Groupement) return false;
  return true;
}

std::vector<Cardinal> LignesAfficheesCoursDeRessource(const TTableCoursDeRessource& table, bool cumul) {
  std::vector<Cardinal> ordre;
  if (cumul) {
    for (Cardinal n : table.OrdreAffichage())
      if (table.Ligne(n).Affichee) ordre.push_back(n);
    return ordre;
  }
  ordre.resize(table.Nombre());
  // Table rows are numbered from 1 and the vector from 0. The fold marks are ignored in this
  // presentation.
  for (Cardinal n = 1; n <= table.Nombre(); ++n) ordre[n - 1] = n;
  const auto cle = [&](Cardinal n) {
    const TLigneCoursDeRessource& l = table.Ligne(n);
    // Level is compared before date, so dates are in order only among rows of the same attachment,
    // relation and level.
    return std::make_tuple(l.Rattachement, l.Relation, l.Niveau, l.Date, l.Place, l.Cours);
  };
  std::stable_sort(ordre.begin(), ordre.end(), [&](Cardinal a, Cardinal b) { return cle(a) < cle(b); });
  return ordre;
}

bool BasculerNoeudCoursDeRessource(TTableCoursDeRessource& table, Cardinal numero) {
  if (numero == 0 || numero > table.Nombre()) return false;
  const TLigneCoursDeRessource parent = table.Ligne(numero);
  // Level 4 is the deepest, with nothing to fold.
  if (parent.Niveau > 3) return false;
  // The first row of the next level under it, in display order.
  Cardinal premier = 0;
  for (Cardinal n : table.OrdreAffichage()) {
    const TLigneCoursDeRessource& l = table.Ligne(n);
    if (l.Niveau == parent.Niveau + 1 && SousLigneCoursDeRessource(parent, l)) {
      premier = n;
      break;
    }
  }
  if (premier == 0) return false;
  // The first child's mark decides for all its siblings, so a mixed group becomes uniform after
  // one toggle.
  const Byte marque = table.Ligne(premier).Affichee ? 0 : 1;
  for (Cardinal n = 1; n <= table.Nombre(); ++n) {
    TLigneCoursDeRessource& l = table.Ligne(n);
    if (!SousLigneCoursDeRessource(parent, l)) continue;
    // Unfolding reveals the next level only, while folding hides every depth. Folding a level 0
    // row and reopening it therefore shows its level 1 rows, with the deeper ones still folded.
    if (l.Niveau == parent.Niveau + 1 || marque == 0) l.Affichee = marque;
  }
  return true;
}

void AfficherJusquAuNiveauCoursDeRessource(TTableCoursDeRessource& table, Integer niveau) {
  for (Cardinal n = 1; n <= table.Nombre(); ++n) {
    TLigneCoursDeRessource& l = table.Ligne(n);
    // Button 1 leaves only level 0 shown; button 5 shows levels 0 to 4.
    l.Affichee = Integer(l.Niveau) < niveau ? 1 : 0;
  }
}

std::vector<Integer> LignesDesCoursDeRessource(const TTableCoursDeRessource& table, const std::vector<Cardinal>& ordre,
                                              const std::vector<Cardinal>& cours) {
  std::vector<Integer> lignes;
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    const Cardinal c = table.Ligne(ordre[i]).Cours;
    // The binary search needs the courses in ascending order. Rows with course number 0 are never
    // returned.
    if (c != 0 && std::binary_search(cours.begin(), cours.end(), c)) lignes.push_back(Integer(i + 1));
  }
  return lignes;
}

std::vector<std::string> ColonnesCoursDeRessource(Integer typeListe, bool cumul, Byte options, bool familles) {
  const bool salle = options & 1, ponderee = options & 2, totale = options & 4, apport = options & 8;
  const bool eleves = typeListe == 5;
  // Teachers get the optional durations in both presentations, the other lists only when
  // cumulated, and students never.
  const bool optionnelles = typeListe == 3 || (cumul && typeListe != 5);
  std::vector<std::string> c{eleves ? "RessourcePrincipaleEleve" : "RessourcePrincipale"};
  const auto durees = [&] {
    c.push_back("Duree");
    if (optionnelles && ponderee) c.push_back("DureePonderee");
    if (optionnelles && totale) c.push_back("DureeTotale");
  };
  const auto designations = [&] {
    for (const char* x : {"DeploiementNiveau2", "Matiere", "RessourceSecondaire"}) c.push_back(x);
    if (salle) c.push_back("Salle");
  };
  if (cumul) {
    designations();
    c.push_back("Etat");
    c.push_back("Place");
    durees();
  } else {
    c.push_back("Place");
    c.push_back("Etat");
    durees();
    designations();
  }
  if (apport) {
    // Type 4 never gets the Apport columns: it has the Cursus pair, and only when cumulated
    // without families. Type 3 has the Apport pair in both presentations, the remaining types only
    // when cumulated.
    if (typeListe == 4) {
      if (cumul && !familles) {
        c.push_back("CursusDuree");
        c.push_back("CursusEcart");
      }
    } else if (typeListe == 3 || cumul) {
      c.push_back("ApportDuree");
      c.push_back("ApportEcart");
    }
  }
  return c;
}

Integer LargeurColonneCoursDeRessource(const std::string& c, Integer pas, Integer typeListe, Byte options) {
  static constexpr std::array<Integer, 7> noms{96, 96, 96, 96, 110, 124, 150};
  static constexpr std::array<Integer, 7> durees{32, 36, 42, 50, 50, 50, 50};
  const std::size_t i = std::size_t(std::clamp<Integer>(pas, 1, 7) - 1);
  const Integer nom = noms[i];
  // Steps 1 to 3 take step 4's duration width as they take its names'.
  const Integer d = durees[std::max<std::size_t>(i, 3)];
  const bool salle = options & 1, ponderee = options & 2, totale = options & 4, apport = options & 8;
  // The name column takes up the room freed by absent columns: at step 4 it is 96 + 50 + 10 = 156
  // without room and contribution, else 86.
  if (c == "RessourcePrincipale") return !apport && !salle ? nom + d + 10 : nom - 10;
  if (c == "RessourcePrincipaleEleve") return !apport && !salle ? nom + d : nom - 20;
  if (c == "DeploiementNiveau2") return nom;
  if (c == "Place") return 90;
  if (c == "Etat") return 25;
  if (c == "Duree") return d;
  if (c == "DureePonderee") return ponderee ? d : 0;
  if (c == "DureeTotale") return totale ? d : 0;
  if (c == "ApportDuree" || c == "ApportEcart" || c == "CursusDuree" || c == "CursusEcart") return apport ? d + 10 : 0;
  if (c == "Matiere") return nom + (salle ? 0 : nom);
  if (c == "Salle") return salle ? nom + (apport ? 0 : d) : 0;
  if (c == "RessourceSecondaire") {
    // Each absent duration column gives its width to this one. At step 4, with weighted, total and
    // contribution all off, it is 96 + 50 x 3 = 246; with all three on, 96.
    if (typeListe == 3) return nom + d * (1 + (ponderee ? 0 : 1) + (totale ? 0 : 1) - (apport ? 1 : 0));
    return nom + (salle ? 0 : nom) + (apport ? 0 : d);
  }
  // An unknown key has no width, so a column added to ColonnesCoursDeRessource needs its case here
  // too.
  return 0;
}

void ReglerVueCadreCoursDeRessource(const TDonneesVueCadreCoursDeRessource& d, TVueCadreCoursDeRessource& v) {
  v.TitreCoursRessource.Visible = d.Selection;
  v.ListeCoursRessource.Visible = d.Selection;
  v.LabelMessageAucuneSelection.Visible = !d.Selection;
  v.PanelBtnPopup.Visible = d.Selection && d.Cumul && d.ParFamilles;
}
