// The ordered, checkable tree's model, without a widget: the order lists
// that rank sibling nodes, the per-node data, and the tree of nodes with its
// toggle rules, its sorted display order, the drag-and-drop decisions and the
// arrow buttons' moves. TQSSkinTreeControl (QSSkinTreeControl.h) draws it.
//
//   TOrdresNodeTreeControl ordres(3);          // keys 10, 20, 30 in that order
//   ordres.SetOrdre(0, 10); ordres.SetOrdre(1, 20); ordres.SetOrdre(2, 30);
//   TArbreOrdonne arbre;
//   auto* n = arbre.Ajouter(nullptr, 1, true, 20, &ordres, 7, "Titre", true);
//   arbre.Basculer(n);                          // kind 1: unchecks
//
// Here although Qt-free: the tree dialog's orders: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Types.h"

// The rank of each sibling key: position = rank, −1 an empty position.
class TOrdresNodeTreeControl {
 public:
  explicit TOrdresNodeTreeControl(Integer nombre = 0);
  Integer Nombre() const { return Integer(ordres_.size()); }
  void Vider();
  void Copier(const TOrdresNodeTreeControl& source) { ordres_ = source.ordres_; }
  Integer Ordre(Integer i) const { return IndiceValide(i) ? ordres_[std::size_t(i)] : -1; }
  void SetOrdre(Integer i, Integer cle) {
    if (IndiceValide(i)) ordres_[std::size_t(i)] = cle;
  }
  std::vector<Integer> Tableau() const { return ordres_; }
  bool IndiceValide(Integer i) const { return i >= 0 && i < Nombre(); }
  // First position of the key, −1 when absent.
  Integer IndiceDe(Integer cle) const;
  // Moves the key immediately before (avant) or after the target key,
  // shifting the keys between; false, changing nothing, when either key is
  // absent, both are at the same position, or the key already stands there.
  bool Deplacer(Integer cle, Integer cible, bool avant);

 private:
  std::vector<Integer> ordres_;
};

// Kinds of node.
enum : Byte { kGenreCaseAuMoinsUne = 0, kGenreCaseLibre = 1, kGenreRadio = 2 };

// One node of the tree and its data.
class TQSSkinDataNoeud {
 public:
  TQSSkinDataNoeud(TQSSkinDataNoeud* parent, Integer cle, TOrdresNodeTreeControl* ordres, std::intptr_t donnee,
                   Byte genre);

  TQSSkinDataNoeud* FParent;
  TOrdresNodeTreeControl* FOrdres;  // not owned
  Integer FCle;
  Byte FGenre;
  std::intptr_t FDonnee;
  bool FRepliable = true;
  std::vector<TQSSkinDataNoeud*> FEnfants;  // in the order they were added
  std::string FNomPolice = "Arial";
  Byte FStylePolice = 0;
  bool FCoche = false;
  bool FActif = true;
  TColor FCouleurActif = TColor(0);
  TColor FCouleurInactif = clGrayText;

  // What the tree shows: the caption, the children in display order, whether
  // the children show.
  std::string Texte;
  std::vector<TQSSkinDataNoeud*> Tries;
  bool Deploye = true;

  void AjouterEnfant(TQSSkinDataNoeud* noeud) {
    if (noeud) FEnfants.push_back(noeud);
  }
  TQSSkinDataNoeud* Enfant(Integer i) const {
    return i >= 0 && i < Integer(FEnfants.size()) ? FEnfants[std::size_t(i)] : nullptr;
  }
  // Position of the key in the order list, −1 without one.
  Integer Position() const { return FOrdres ? FOrdres->IndiceDe(FCle) : -1; }
  Integer Profondeur() const;  // 1 for a top-level node
  // The state image: 0..3 radio (not checked usable, checked usable, not
  // checked unusable, checked unusable), 4..7 the same for boxes, −1 for a
  // node of another kind. The image list holds the pictures in this order.
  Integer ImageEtat() const;
  static const char* NomImageEtat(Integer index);
};

// Where a point falls on a row of depth d with indentation i.
enum class TZoneNoeud { Indentation, Image, Texte };
TZoneNoeud ZoneSousPointeur(Integer profondeur, Integer indentation, Integer x);

// The tree: owns its nodes, keeps them sorted by their order lists.
class TArbreOrdonne {
 public:
  TQSSkinDataNoeud* Ajouter(TQSSkinDataNoeud* parent, Byte genre, bool repliable, Integer cle,
                            TOrdresNodeTreeControl* ordres, std::intptr_t donnee, const std::string& texte,
                            bool coche);
  void Vider();
  bool EstVide() const { return racines_.empty(); }
  const std::vector<TQSSkinDataNoeud*>& Racines() const { return racinesTriees_; }
  // Every node in tree order (display order, collapsed branches included).
  std::vector<TQSSkinDataNoeud*> OrdreArbre() const;
  // The rows shown: tree order without the children of collapsed nodes.
  std::vector<TQSSkinDataNoeud*> LignesVisibles() const;
  TQSSkinDataNoeud* NoeudDeDonnee(std::intptr_t donnee) const;

  // Usable state (parent checked and usable) of a node, then of its branch.
  static void MettreAJourEtat(TQSSkinDataNoeud* n);
  static void MettreAJourBranche(TQSSkinDataNoeud* n);
  // A click (or Space, Enter) on a usable node; answers whether it was usable.
  bool Basculer(TQSSkinDataNoeud* n);
  // CocherDonnee: the state applied by the node's kind.
  void Cocher(TQSSkinDataNoeud* n, bool valeur);

  // Sorting by the order lists (stable; a key without a position keeps its place).
  void Trier();
  void TrierEnfants(TQSSkinDataNoeud* parent);

  // The sibling of the dragged node that a drop over `sous` targets, or
  // nullptr when the drop is refused.
  TQSSkinDataNoeud* CibleDepot(TQSSkinDataNoeud* glisse, TQSSkinDataNoeud* sous) const;
  // Moves the dragged key before or after the target; re-sorts on a change.
  bool Deposer(TQSSkinDataNoeud* glisse, TQSSkinDataNoeud* cible, bool avant);
  // The arrow buttons for the selected node (reordering on).
  bool PeutMonter(TQSSkinDataNoeud* n) const;
  bool PeutDescendre(TQSSkinDataNoeud* n) const;
  bool Monter(TQSSkinDataNoeud* n);
  bool Descendre(TQSSkinDataNoeud* n);
  // The node's siblings in display order (itself included).
  const std::vector<TQSSkinDataNoeud*>& Freres(const TQSSkinDataNoeud* n) const;

 private:
  std::vector<std::unique_ptr<TQSSkinDataNoeud>> noeuds_;
  std::vector<TQSSkinDataNoeud*> racines_, racinesTriees_;
};
