// The table of the services rows, shared by the computation and the texts:
// the key fields of each row in a record, its lists beside it under the
// same record number, both freed with the table.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "viewmodel/settings/Services.h"

namespace services {

// The key of a row as its subtotal is looked for (every key field).
using TCleLigne = std::tuple<Cardinal /*Rubrique*/, Cardinal /*Entite*/, Cardinal /*Matiere*/, Cardinal /*Niveau*/,
                             std::vector<Cardinal> /*Partenaires*/, std::vector<Cardinal> /*Salles*/,
                             Cardinal /*Cours*/>;

class TTableServices {
 public:
  // Adds a row (its record number answered, from 1).
  Cardinal Ajouter(const TypeLigneService& ligne, TListesLigneService listes);
  void Supprimer(Cardinal numero);
  bool Existe(Cardinal numero) const;
  TypeLigneService& Ligne(Cardinal numero) { return lignes_[numero - 1]; }
  const TypeLigneService& Ligne(Cardinal numero) const { return lignes_[numero - 1]; }
  TListesLigneService& Listes(Cardinal numero) { return listes_[numero - 1]; }
  // The first row with that key, 0 when none.
  Cardinal Chercher(const TCleLigne& cle) const;
  Cardinal Nombre() const { return nombre_; }
  // Record numbers of the live rows in display order (index 1 of the list),
  // and of the detail rows by course, descending (index 3).
  std::vector<Cardinal> OrdreAffichage() const;
  std::vector<Cardinal> LignesDeDetail() const;
  // Re-files a row whose key fields changed.
  void Reindexer(Cardinal numero, const TCleLigne& ancienne);
  TCleLigne Cle(Cardinal numero) const;
  void Vider();

 private:
  std::vector<TypeLigneService> lignes_;
  std::vector<TListesLigneService> listes_;
  std::vector<bool> vivantes_;
  std::multimap<TCleLigne, Cardinal> cles_;
  Cardinal nombre_ = 0;
};

TTableServices& Table();
TTotauxServices& Totaux();

// The user's services preferences.
bool ComptabiliserJoursFeries();
bool CompterCoursNonPlaces();
bool ServicesSansRubrique();
bool UniquementCoursExtraits();
bool ColonneMatiere();

// Kind(p) of the current list (p from 1 to 4).
Byte Genre(Integer colonne);

// The position in index 4 of the resource relations of a resource's own
// line (a part: its line under its class); 0 when none. And back: the
// resource of the relation at a position.
Cardinal PositionRelationRessource(Cardinal ressource);
Cardinal RessourceDePosition(Cardinal position);

}  // namespace services
