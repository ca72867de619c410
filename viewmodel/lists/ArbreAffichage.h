// What the skinned controls read of the display composition, which sits
// above them: the display tree the tab strips show (collections of display
// objects with their active item: work groups, tabs, displays), the list
// frames with their lists, the column catalogue and the classes list's sort
// criteria. The composition implements these interfaces and fills the
// hooks at start-up; tests use small fakes. Qt-free.
//
//   ListesHook = [&](Integer type) -> IAffichageListe* { return type == 4 ? &cadreClasses : nullptr; };
//
// What the skinned controls read of the display composition (subsystem 13,
// above them) are small interfaces in viewmodel/lists/ArbreAffichage.h: the display
// tree of the tab strips (ICollectionAffichage, IObjetAffichage,
// IGroupeDeTravail), the list frames (ListesHook), the column catalogue
// (CatalogueColonnes) and the classes list's criteria and sort hooks; the main
// window's sizes reach the size steps through IEcranPrincipal
// (ui/skin/EcrTaill.h). The composition implements them; tests use fakes.
// quillon_ui_skin links quillon_data_resources for the classes list's ranked
// relation walk (ui/skin/AdaptationListe.h).
//
// IAffichageListe (the list frames' contract) is the interface of
// viewmodel/lists/ArbreAffichage.h, whose operations default to nothing; the size
// record and steps (TypeTailleAffichage, IndicePas) are in ui/skin/EcrTaill.h.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/resources/CommandesVisibilite.h"  // TypeListeClasses
#include "framework/JeuxCouleurs.h"
#include "platform/Colors.h"
#include "platform/Types.h"

class TGraphic;
class TBitmap;
class TQSSkinListe;
class ICollectionAffichage;

// A node of the display tree (a work group, a tab or a display).
class IObjetAffichage {
 public:
  virtual ~IObjetAffichage() = default;
  virtual std::string Cle() const = 0;
  virtual std::string Libelle() const = 0;
  virtual std::string LibelleCourt() const { return {}; }
  virtual std::string TexteBulle() const { return {}; }
  virtual bool Visible() const { return true; }
  virtual bool Disponible() const { return true; }
  // The child collection, nullptr for a leaf (a tab's are its displays).
  virtual ICollectionAffichage* Enfants() const { return nullptr; }
  // The collection holding the object, nullptr when none.
  virtual ICollectionAffichage* Collection() const = 0;
  virtual TColor CouleurActive() const { return clBtnFace; }
  virtual TColor CouleurFond() const { return clBtnFace; }
  virtual TColor CouleurSelection() const { return clHighlight; }
  virtual TColor CouleurBordure() const { return 0; }
  virtual TBitmap* Icone() const { return nullptr; }
  // A display's picture and its transparency (nullptr: none).
  virtual TGraphic* Image() const { return nullptr; }
  virtual bool Transparent() const { return true; }
  virtual TColor CouleurTransparente() const { return clFuchsia; }
  // Asks each object's query from the top down and stops at the first
  // refusal (false); else deactivates the former active items and makes
  // this one (with its parents) active.
  virtual bool Activer(bool avecParents, Integer valeur) = 0;

  // Index in the collection (-1 without one), among the visible objects, active.
  Integer Index() const;
  Integer IndexVisible() const;
  bool EstActif() const;
};

// The colours of a work group.
class IGroupeDeTravail {
 public:
  virtual ~IGroupeDeTravail() = default;
  virtual void JeuxCouleurs(TJeuxCouleurs& jeu) const = 0;
};

class ICollectionAffichage {
 public:
  virtual ~ICollectionAffichage() = default;
  virtual Integer Nombre() const = 0;
  // Object n (from 0), nullptr out of range.
  virtual IObjetAffichage* Objet(Integer n) const = 0;
  virtual IObjetAffichage* Actif() const = 0;
  // Makes the object (or none) active, firing no event.
  virtual void SetActif(IObjetAffichage* objet) = 0;
  // The work group owning a collection of tabs, nullptr otherwise.
  virtual IGroupeDeTravail* GroupeDeTravail() const { return nullptr; }
  Integer NombreVisibles() const;
};

struct TRect;
struct TypeTableIndices;
struct TypeTailleAffichage;
class TObject;

// A list frame: its list control, and the operations the display
// composition runs on it (display/Composition.h). Frames implement them;
// the defaults do nothing, for the fakes that only need the list.
class IAffichageListe {
 public:
  virtual ~IAffichageListe() = default;
  virtual TQSSkinListe* Liste() const = 0;
  // One-time set-up after creation (the composition passes false).
  virtual void Initialiser(bool valeur) {}
  // Applies the column catalogue (skipped with true), then the sort.
  virtual void AppliquerColonnes(bool sansCatalogue) {}
  // The frame's list type (0 none ... 9 curricula).
  virtual Byte TypeListe() const { return 0; }
  // Places the frame in the rectangle; may lower its right edge.
  virtual void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {}
  // The width the list wants at a width step while its display keeps none
  // (no splitter dragged yet): the composition never gives it less unless
  // the detail frame's width is fixed. 0: what the detail frame leaves.
  virtual Integer LargeurParDefaut(const TypeTailleAffichage& taille) const { return 0; }
  // Empties the set, then adds the record number of each selected row.
  virtual void LireSelection(TypeTableIndices& selection) {}
  // Selects exactly the set's elements and repaints.
  virtual void AppliquerSelection(const TypeTableIndices& selection) {}
  // Rebuilds the content, keeping the selection while ConserverSelectionListe
  // is set, else selecting the list type's SelectionAffichee.
  virtual void Actualiser(bool valeur) {}
  // The frame object itself.
  virtual TObject* Fiche() { return nullptr; }
  // Builds the list's context menu.
  virtual void MenuContextuel() {}
};

// The list frame of a list type (4: the classes list), or none.
using TListesHook = std::function<IAffichageListe*(Integer typeListe)>;
extern TListesHook ListesHook;
IAffichageListe* InfosListe(Integer typeListe);

// An entry of the column catalogue.
struct TEntreeColonne {
  Byte Genre = 0;
  std::string Cle;           // at most 30 characters
  Byte Options = 0;          // bit 0 present in the list, bit 1 displayed, bit 2 editable
  Integer Position = 0;      // display position
  std::vector<Integer> Largeurs;  // one per width step
  Integer Largeur(Byte pas) const { return pas < Largeurs.size() ? Largeurs[pas] : 0; }
};

// The column catalogue: entries by (kind, key), and the entries of a kind in order.
class ICatalogueColonnes {
 public:
  virtual ~ICatalogueColonnes() = default;
  virtual bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) = 0;
  // The entry after the last one found or read, in the catalogue's order
  // of kinds, each kind's entries by their place in the list (its dummy,
  // at place 0, first); false at the end.
  virtual bool Suivante(TEntreeColonne& entree) = 0;
  virtual void Modifier(const TEntreeColonne& entree) = 0;
};
extern ICatalogueColonnes* CatalogueColonnes;

// The classes list: its two stored sort criteria (the low 7 bits index the
// classes' key table, TableCleColonnes of viewmodel/lists/TablesColonnes.h),
// whether a timetable base is loaded, and its sort.
extern std::array<Byte, 2> CriteresTriClasses;
using TBaseChargeeHook = std::function<bool()>;
extern TBaseChargeeHook BaseChargeeHook;
// Makes criterion 0 or 1 the active one, sorts the classes list, and with
// rafraichir shows it again when it is the resource list shown. Default: nothing.
using TTrierListeClassesHook = std::function<void(Integer critere, Integer drapeau, bool rafraichir)>;
extern TTrierListeClassesHook TrierListeClassesHook;
