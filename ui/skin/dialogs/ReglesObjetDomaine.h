// The domain-object panel's rules, without a widget: its ready-made week
// sets and their names, the text of a row's button, the entries of the
// rows' button menus, what applying an entry does to a row, and the stacking
// of the rows. TQSSkinObjetDomaine (QSSkinObjetDomaine.h) forwards to them.
//
// Here although Qt-free: the period selector's rules: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <string>
#include <vector>

#include "ui/skin/dialogs/ReglesDomaine.h"

enum TypeOptionDomaine : Byte {
  OdNormal,      // editing a row enters edit mode, ended by validate or cancel
  OdEdition,     // the button menu assigns, adds or removes the ready-made sets
  OdDefinition,  // captions edited in place; the menu fills, empties or thins
  OdSansBouton   // no calendar chooser, no buttons
};
enum TypeOrientationBoutons : Byte { ObHaut, ObDroite };
enum TypeBoutonDomaine : Byte { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4, BoutonP5 };

namespace ReglesObjetDomaine {

constexpr Integer kNombreEnsembles = 7;
// Menu tags: b assigns set b, b + 7 adds it, b + 14 removes it (b = tag mod 7);
// the adjusting entry and a caption without action have tags of their own.
constexpr Integer kTagAjouter = 7, kTagEnlever = 14, kTagAjuster = 21, kTagSansAction = -1;

// The seven ready-made sets and their names.
struct TEnsemblesPrets {
  D7 Ensembles[kNombreEnsembles];
  std::string Noms[kNombreEnsembles];
  // "Plein" 1..52, "Vide", "Période 1" 1..13, "Période 2" 14..26,
  // "Période 3" 26..39, "Période 4" and "Période 5" 40..52.
  TEnsemblesPrets();
  static std::string NomParDefaut(Integer b);
  // An empty name restores the default one.
  void SetNom(Integer b, const std::string& nom);
};

// The text of a row's button with OdEdition: the names of sets 2..6 equal to
// the domain joined by ", "; else set 0's name when it equals it; an empty
// domain shows set 1's name.
std::string TexteBoutonDomaine(const D7& domaine, const TEnsemblesPrets& prets);

struct TEntreeMenu {
  std::string Libelle;  // "-" for a separator
  Integer Tag = kTagSansAction;
  std::vector<TEntreeMenu> SousEntrees;
};
// The button menu of a row with OdEdition. `libelleLigne`: the row's caption;
// `libelleSuivante`: the next row's caption, for the adjusting entry offered
// with `avecAjuster` (row 1 with a months band, AvecCopie, several rows).
std::vector<TEntreeMenu> MenuEdition(const std::string& libelleLigne, const TEnsemblesPrets& prets, bool avecAjuster,
                                     const std::string& libelleSuivante);
// The button menu with OdDefinition: fill, empty, one week in 2, 3, 4.
std::vector<TEntreeMenu> MenuDefinition();

// What a menu entry does to a row.
struct TLigne {
  D7 Domaine, Relief, Particulieres;
};
struct TResultatBouton {
  bool Applique = false;  // the row changes (OuvrirEdition, events, assignment)
  Integer Bouton = 0;     // tag mod 7 (SurClickBoutonDomaine)
  D7 Nouveau;             // the new active part, given to AffecterDomaineEnRelief
  D7 Particulieres;       // the row's SemainesParticulieres afterwards
};
TResultatBouton AppliquerBouton(TypeOptionDomaine option, Integer tag, const TLigne& ligne,
                                const TEnsemblesPrets& prets);

// Stacking of the rows in their container (DisposerLignes): row 1 lowest.
struct TLigneDisposee {
  Integer HauteurInfosMois = 0;
  bool SeparateurVisible = false;
  Integer HauteurSeparateur = 1;
};
struct TPlaceLigne {
  TRect Ligne;          // left, top, right, bottom
  TRect Separateur;     // empty when not placed
};
std::vector<TPlaceLigne> DisposerLignes(Integer largeur, Integer hauteur, bool avecTraitSeparation,
                                        const std::vector<TLigneDisposee>& lignes);

}  // namespace ReglesObjetDomaine
