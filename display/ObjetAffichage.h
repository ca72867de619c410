// The display tree behind every tabbed screen: a work group holds tabs, a
// tab holds displays. The tree knows the active item of each collection,
// activates an object with its parents and its active descendants under a
// veto protocol, builds dotted paths ("PRINCIPAL.PROFESSEURS.LISTE"), gives
// each object its colours from its work group's scheme and each display a
// menu icon cut from its picture strip. It holds no screen: the frames a
// display shows are made by the composition (display/Composition.h).
//
// The classes implement the small interfaces the tab strips read
// (viewmodel/lists/ArbreAffichage.h). Collections own their items; an object owns
// its child collection. Keys compare in upper case. Qt-free.
//
//   auto* groupe = new TGroupeDeTravail("PRINCIPAL");
//   auto* onglet = new TOnglet(groupe->Onglets(), "PROFESSEURS");
//   auto* liste = new TAffichage(onglet->Affichages(), "LISTE");
//   liste->Activer(true, true);      // the tab and the group become active too
//   liste->Chemin();                 // "PRINCIPAL.PROFESSEURS.LISTE"
//
// The display tree (display/ObjetAffichage.h: work groups, tabs, displays)
// implements the interfaces the tab strips read (viewmodel/lists/ArbreAffichage.h);
// collections own their items, keys compare in upper case, and activation asks
// every SurDemandeActivation from the top down before changing anything. The
// program's work groups keep their pictures by name, loaded once
// (display/AffichageZV.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/JeuxCouleurs.h"
#include "framework/ObjetInterfacable.h"
#include "platform/Types.h"
#include "viewmodel/lists/ArbreAffichage.h"

class TCollectionAffichage;
class TObjetAffichage;
class TQSPngObject;

// Lets an object recompute its Visible and Disponible flags during a
// broadcast; sets `change` when it changed something.
using TSurTestAffichage = std::function<void(Integer parametre, TObjetAffichage* objet, bool& change)>;
// After the object became the active item of its collection; `cible` is set
// for the object Activer was called on.
using TSurActivationAffichage = std::function<void(TObjetAffichage* objet, bool valeur, bool cible)>;
// Before an activation; leaving `autoriser` false vetoes it.
using TSurDemandeActivationAffichage = std::function<void(TObjetAffichage* objet, bool valeur, bool& autoriser)>;
// The object stops being, or is about to be made again, the active item.
using TSurDesactivationAffichage = std::function<void(TObjetAffichage* objet, bool drapeau)>;

class TObjetAffichage : public TObjetInterfacable, public IObjetAffichage {
  Q_CLASS(TObjetAffichage, TObjetInterfacable)
 public:
  explicit TObjetAffichage(const std::string& cle = {});
  // The same, then added to the collection when one is given (a refused
  // key leaves the object in no collection; its creator then frees it).
  TObjetAffichage(TCollectionAffichage* collection, const std::string& cle);
  ~TObjetAffichage() override;
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  // IObjetAffichage
  std::string Cle() const override { return cle_; }
  std::string Libelle() const override { return libelle_; }
  std::string LibelleCourt() const override { return libelleCourt_; }
  std::string TexteBulle() const override { return hint_; }
  bool Visible() const override { return visible_; }
  bool Disponible() const override { return disponible_; }
  ICollectionAffichage* Enfants() const override;
  ICollectionAffichage* Collection() const override;
  // The base answers the interface's colours (CouleurActive has no meaning
  // of its own there: each kind of object answers its own).
  bool Activer(bool avecParents, Integer valeur) override;

  void SetLibelle(const std::string& v) { libelle_ = v; }
  void SetLibelleCourt(const std::string& v) { libelleCourt_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  void SetVisible(bool v) { visible_ = v; }
  void SetDisponible(bool v) { disponible_ = v; }

  // The typed collections (nullptr when none).
  TCollectionAffichage* CollectionAffichage() const { return collection_; }
  TCollectionAffichage* EnfantsAffichage() const { return enfants_.get(); }

  // The owner of the object's collection when it is a display object.
  TObjetAffichage* Parent() const;
  // Visible and enabled, and so is every parent up to the top.
  bool EstAccessible() const;
  // The parent's path, "." and the key; a top object's path is its key.
  std::string Chemin() const;
  // Inserts at the front of `liste` the active child, then its active
  // child, and so on (the deepest ends first).
  void ActifsDescendants(std::vector<TObjetAffichage*>& liste) const;
  // Fires SurDesactivation, then the same on the active child, recursively.
  void NotifierDesactivation(bool drapeau);
  // Another accessible object to fall back on: a visible, enabled sibling
  // while the parent is accessible, else the parent's own fallback.
  TObjetAffichage* AutreAccessible() const;

  TSurTestAffichage SurTest;
  TSurActivationAffichage SurActivation;
  TSurDemandeActivationAffichage SurDemandeActivation;
  TSurDesactivationAffichage SurDesactivation;

 protected:
  // Gives the object its child collection (owned).
  void SetEnfants(TCollectionAffichage* enfants);

 private:
  friend class TCollectionAffichage;
  TCollectionAffichage* collection_ = nullptr;
  std::string cle_;
  std::string libelle_;
  std::string libelleCourt_;
  std::string hint_;
  bool visible_ = true;
  bool disponible_ = true;
  std::unique_ptr<TCollectionAffichage> enfants_;
};

// An ordered list of display objects with its active item. It owns its
// items: freeing it frees them.
class TCollectionAffichage : public TObject, public ICollectionAffichage {
  Q_CLASS(TCollectionAffichage, TObject)
 public:
  // `proprietaire`: the parent display object, or the application object
  // for the top collection of work groups (may be nullptr).
  explicit TCollectionAffichage(TObject* proprietaire = nullptr);
  ~TCollectionAffichage() override;
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  TObject* Proprietaire() const { return proprietaire_; }
  // -1 and nothing changed when an item of the same key (in upper case)
  // exists; else the object is appended and its index answered.
  Integer Ajouter(TObjetAffichage* objet);
  // Item n (from 0), nullptr out of range.
  TObjetAffichage* Objet(Integer n) const override;
  TObjetAffichage* Actif() const override { return actif_; }
  Integer Nombre() const override { return Integer(items_.size()); }
  // The first item whose key equals `cle` in upper case, nullptr when none.
  TObjetAffichage* Rechercher(const std::string& cle) const;
  // Sets the active item without any event (nullptr: none; an object of
  // another collection is ignored).
  void SetActif(IObjetAffichage* objet) override;
  Integer IndexDe(const TObjetAffichage* objet) const;
  // Fires each item's SurTest, and descends into the children of items that
  // are visible and enabled; `change` tells whether any handler changed.
  void Diffuser(Integer parametre, bool& change);

 private:
  TObject* proprietaire_;
  std::vector<TObjetAffichage*> items_;
  TObjetAffichage* actif_ = nullptr;
};

class TGroupesDeTravail;
class TOnglets;
class TOnglet;
class TAffichages;
class TAffichage;

// A work group: a colour scheme and its tabs.
class TGroupeDeTravail : public TObjetAffichage, public IGroupeDeTravail {
  Q_CLASS(TGroupeDeTravail, TObjetAffichage)
 public:
  explicit TGroupeDeTravail(const std::string& cle = {});
  TGroupeDeTravail(TGroupesDeTravail* collection, const std::string& cle);

  TOnglets* Onglets() const;
  // Copies the scheme into `jeu`.
  void JeuxCouleurs(TJeuxCouleurs& jeu) const override;
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu) { jeu_ = jeu; }
  // Fourth colour (active and background), sixth (selection), first (border).
  TColor CouleurActive() const override;
  TColor CouleurFond() const override;
  TColor CouleurSelection() const override;
  TColor CouleurBordure() const override;

 private:
  void CreerOnglets();
  TJeuxCouleurs jeu_;
};

// A tab of a work group; its children are displays.
class TOnglet : public TObjetAffichage {
  Q_CLASS(TOnglet, TObjetAffichage)
 public:
  explicit TOnglet(TOnglets* collection = nullptr, const std::string& cle = {});

  TAffichages* Affichages() const;
  // The owner of the tab's collection, nullptr without one.
  TGroupeDeTravail* GroupeDeTravail() const;
  // From the work group's scheme: sixth colour (0 without a group), fourth
  // (clBtnFace), sixth (clHighlight), first (clHighlight).
  TColor CouleurActive() const override;
  TColor CouleurFond() const override;
  TColor CouleurSelection() const override;
  TColor CouleurBordure() const override;
};

// A display of a tab: its picture strip (five square state images), its
// menu icon and the list width the user kept beside its detail frame.
class TAffichage : public TObjetAffichage {
  Q_CLASS(TAffichage, TObjetAffichage)
 public:
  explicit TAffichage(TAffichages* collection = nullptr, const std::string& cle = {});
  ~TAffichage() override;

  // Whether the display owns its picture. Called first by the constructor
  // (as TAffichage's own: a C++ constructor reaches no override); the
  // display then makes an empty picture of its own.
  virtual void InitialiserImagePropre();

  TGraphic* Image() const override;
  TQSPngObject* ImagePng() const { return image_; }
  bool ImagePropre() const { return imagePropre_; }
  // Frees the owned picture and keeps `image`, owned by whoever gave it.
  void AffecterImage(TQSPngObject* image);
  // Frees the owned picture and keeps `image`; ImagePropre is left as it was.
  void RemplacerImage(TQSPngObject* image);
  // The menu icon: the fifth square of the strip, made once and kept.
  TBitmap* Icone() const override;

  bool Transparent() const override { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  TColor CouleurTransparente() const override { return couleurTransparente_; }
  void SetCouleurTransparente(TColor c) { couleurTransparente_ = c; }
  // 0: no width kept.
  Integer LargeurListeMemorisee = 0;

  TOnglet* Onglet() const;
  TGroupeDeTravail* GroupeDeTravail() const;
  // The tab's key, empty without a tab.
  std::string NomOnglet() const;
  // The work group's active colour (0 without one).
  TColor CouleurActive() const override;

 protected:
  bool imagePropre_ = false;

 private:
  TQSPngObject* image_ = nullptr;
  mutable std::unique_ptr<TBitmap> bitmapIcone_;
  bool transparent_ = true;
  TColor couleurTransparente_ = clFuchsia;
};

// Typed collections: each accessor answers the item converted to its class
// (EInvalidCast for an item of another class, nullptr stays nullptr).
class TGroupesDeTravail : public TCollectionAffichage {
  Q_CLASS(TGroupesDeTravail, TCollectionAffichage)
 public:
  using TCollectionAffichage::TCollectionAffichage;
  using TCollectionAffichage::GroupeDeTravail;
  TGroupeDeTravail* GroupeDeTravail(Integer n) const;
  TGroupeDeTravail* Rechercher(const std::string& cle) const;
};

class TOnglets : public TCollectionAffichage {
  Q_CLASS(TOnglets, TCollectionAffichage)
 public:
  using TCollectionAffichage::TCollectionAffichage;
  TOnglet* Onglet(Integer n) const;
  TOnglet* Rechercher(const std::string& cle) const;
  TOnglet* OngletActif() const;
  // The owning work group, for the tab strips' colours.
  IGroupeDeTravail* GroupeDeTravail() const override;
};

class TAffichages : public TCollectionAffichage {
  Q_CLASS(TAffichages, TCollectionAffichage)
 public:
  using TCollectionAffichage::TCollectionAffichage;
  TAffichage* Affichage(Integer n) const;
  TAffichage* Rechercher(const std::string& cle) const;
  TAffichage* AffichageActif() const;
  // Sets the active display directly, with no event.
  void SetAffichageActif(TAffichage* affichage) { SetActif(affichage); }
};

// The keys of a dotted path, empty when the path yields none; dots that
// follow one another give no empty piece.
std::vector<std::string> DecomposerChemin(const std::string& chemin);

// Base of the application's print-definition registry, made from a class
// reference; the print subsystem derives from it. The base prints nothing.
class TDefinitionImpression : public TObject {
  Q_CLASS(TDefinitionImpression, TObject)
 public:
  TDefinitionImpression() = default;
  virtual void DeclarerDefinitions() {}
  virtual bool ImpressionPossible() { return false; }
  virtual bool Imprimer() { return false; }
  // Prints the definition named by the keys; false when none exists.
  virtual bool ImprimerDefinition(const std::vector<std::string>& cles, Integer nombre, Integer parametre) {
    return false;
  }
};
using TDefinitionImpressionClass = TClass;
