/*
 * Builds a grid of ticks from the headings that the selected elements hold, lets one cell at a
 * time be toggled, then turns the grid back into relation records. The grid is a plain value:
 * clicks change only that copy, and the tables are written by the validation alone. The validation
 * reads the relations again instead of remembering the first state, so it needs the same kind and
 * elements that the grid was computed from.
 */
#include "viewmodel/curricula/ChoixFamille.h"

#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/common/ContenuOuMessage.h"

namespace {

constexpr Integer GenreInformation = 3;

bool GenreRessource(Byte genre) { return genre == GF_Professeur || genre == GF_Classe || genre == GF_Salle; }

}  // namespace

// The bound is the largest heading count of the kind, not the family's own, so a rank the family
// lacks still reads as a stored clear cell.
Byte TMatriceRubriques::Cellule(Integer famille, Integer rang) const {
  if (famille < 0 || famille >= NombreFamilles() || rang < 1 || rang > MaxRubriques) return RubriqueNonCochee;
  return Cellules[std::size_t(famille)][std::size_t(rang - 1)];
}

// Each element first ticks its own heading green, then each family is looked at as a whole. With
// two elements on headings 1 and 3, two cells are ticked and both turn grey; with one on heading 2
// and the other on none, the single tick turns grey because of the missing one.
TMatriceRubriques CalculerMatriceRubriques(Byte genre, const std::vector<Cardinal>& elements) {
  TMatriceRubriques m;
  if (!Familles() || !SousFamilles()) return m;
  PourChaqueFamilleDeGenre(genre, [&] {
    m.Familles.push_back(XiNumeroCourant(Familles()));
    m.NombresRubriques.push_back(NombreSousFamilles());
    return false;
  });
  m.MaxRubriques = NombreMaxSousFamillesDeGenre(genre);
  if (m.Familles.empty() || m.MaxRubriques <= 0) {
    // Keeps one empty row per family, so Cellules still has the size of Familles.
    m.Cellules.assign(m.Familles.size(), {});
    return m;
  }
  m.Cellules.assign(m.Familles.size(), std::vector<Byte>(std::size_t(m.MaxRubriques), RubriqueNonCochee));
  for (std::size_t f = 0; f < m.Familles.size(); ++f) {
    bool manque = false;
    for (Cardinal e : elements) {
      const Cardinal rubrique = SousFamilleDElement(m.Familles[f], e);
      const Integer rang = rubrique != 0 ? RangSousFamille(rubrique) : 0;
      if (rang >= 1 && rang <= m.MaxRubriques)
        m.Cellules[f][std::size_t(rang - 1)] = RubriqueCochee;
      else if (elements.size() > 1)
        manque = true;
    }
    Integer cochees = 0;
    for (Byte c : m.Cellules[f]) cochees += c == RubriqueCochee ? 1 : 0;
    if (cochees > 1 || (cochees == 1 && manque))
      for (Byte& c : m.Cellules[f])
        if (c == RubriqueCochee) c = RubriqueCocheePartiellement;
  }
  return m;
}

bool BasculerCelluleRubrique(TMatriceRubriques& m, Integer famille, Integer rang) {
  if (famille < 0 || famille >= m.NombreFamilles() || rang < 1 || rang > m.MaxRubriques) return false;
  std::vector<Byte>& cellules = m.Cellules[std::size_t(famille)];
  Byte& cellule = cellules[std::size_t(rang - 1)];
  // A grey cell is cleared like a green one, so turning grey into green takes two clicks.
  if (cellule != RubriqueNonCochee) {
    cellule = RubriqueNonCochee;
    return true;
  }
  // The grid is as tall as the family with the most headings; the shorter families refuse a tick
  // below their last heading.
  if (rang > m.NombresRubriques[std::size_t(famille)]) return false;
  for (Byte& c : cellules) c = RubriqueNonCochee;
  cellule = RubriqueCochee;
  return true;
}

// Rank 3 gives column 0, rank 4 gives 2 and rank 5 gives 4.
Integer PremiereColonneChoixFamille(Cardinal rangAffiche) {
  return rangAffiche < 4 ? 0 : 2 * Integer(rangAffiche) - 6;
}

Cardinal ElementSansDroitFamille(Byte genre, const std::vector<Cardinal>& elements) {
  if (!GenreRessource(genre)) return 0;
  for (Cardinal e : elements) {
    const Byte g = GenreDeRessource(e);
    if ((g == GenrePartieTD || g == GenrePartieOption) && !DroitModifierTD()) return e;
    if (g == GenreClasse && !DroitModifierDiplome()) return e;
  }
  return 0;
}

bool ValiderMatriceRubriques(const TMatriceRubriques& m, Byte genre, const std::vector<Cardinal>& elements) {
  // Every right first: a refusal changes nothing (removing headings from
  // the first elements only would leave them with none).
  if (ElementSansDroitFamille(genre, elements) != 0) {
    AfficherMessage(GenreInformation, TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                    TraduireCle("SupRessourceModificationImpossible"), MB_Ok);
    return false;
  }
  if (!RelationsFamille()) return false;
  TGardePosition gardeFamilles(UniteFamilles);
  TGardePosition gardeRubriques(UniteSousFamilles);
  TGardePosition gardeRelations(UniteRelationsFamille);
  for (std::size_t f = 0; f < m.Familles.size(); ++f) {
    std::vector<Cardinal> relations;
    for (Cardinal e : elements) {
      const Cardinal rubrique = SousFamilleDElement(m.Familles[f], e);
      // Only a clear cell removes a relation: grey leaves each element with what it had. Moving a
      // tick from heading 2 to heading 3 clears cell 2, so the relation to 2 goes here and the one
      // to 3 is created below.
      if (rubrique == 0 || m.Cellule(Integer(f), RangSousFamille(rubrique)) != RubriqueNonCochee) continue;
      TGardePosition garde(UniteRelationsFamille);
      // The search key is put together in the record's own fields, so the buffer is emptied before
      // the three of them are filled.
      UniteRelationsFamille.ViderTampon();
      RelationsFamille()->Element = e;
      RelationsFamille()->Famille = m.Familles[f];
      RelationsFamille()->SousFamille = rubrique;
      if (UniteRelationsFamille.Chercher(IndexRelationsFamille::ElementFamilleSousFamille))
        relations.push_back(XiNumeroCourant(RelationsFamille()));
    }
    // The record numbers are gathered first and deleted together, once the searches of this family
    // are over.
    if (!relations.empty()) SupprimerRelationsFamilleTableau(relations);
  }
  // Creation comes after all the deletions, and is given the heading's rank in the family, not its
  // record number.
  for (std::size_t f = 0; f < m.Familles.size(); ++f)
    for (Integer rang = 1; rang <= m.MaxRubriques; ++rang)
      if (m.Cellule(Integer(f), rang) == RubriqueCochee)
        CreerRelationsFamilleTableau(elements, m.Familles[f], rang, genre);
  return true;
}

TVueChoixFamille VueChoixFamille(const TMatriceRubriques& matrice) {
  const bool familles = matrice.NombreFamilles() > 0;
  TVueChoixFamille v;
  MontrerContenuOuMessage(familles, v.PanelAucuneFamille, {&v.ListeFamille});
  v.BtnValider.Actif = familles;
  return v;
}
