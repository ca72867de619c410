// Access paths: a field whose value is not stored but derived, for each
// article, by following a chain of references from article to article.
//
// A published field carries a path (TChampPublie::SetInfosAcces, usually from
// the article class's ListeChampsPublies); every table of the class then
// makes that field a derived field, whose values are computed on first read
// and cached per row until a field along the path changes.
//
// A path is a list of steps (article class, field number, filter). Starting
// from the article, each step turns the current list of articles into the
// next one:
//  - an article of the step's class (or a subclass) moves forward: through
//    the field when it is a reference field (to the article referenced),
//    otherwise it stays where it is;
//  - an article of another class moves backward: to the articles of the
//    step's class, in the base, whose reference field of that number points
//    at it.
// The step's filter (nil: every article) decides which articles are kept.
// The derived value is that of the last step's field in the first article
// reached (its zero value when none is reached). A derived object field
// answers every article reached instead: a copy of the list when the last
// step's field is a reference field, else an array of that field's values
// (see database/ChampObjet.h); the field frees what it answered.
//
//   auto* chemin = new TInfosAcces();
//   chemin->AjouterEtape(TLigne::StaticClass(), 0);        // LIGNE.Produit ->
//   chemin->AjouterEtape(TProduit::StaticClass(), 1);      // PRODUIT.Prix
//   liste->Champ(3)->SetInfosAcces(chemin);                 // LIGNE's field 3 = that price
//
// Only tables of a base are followed backward (tables without a base are not
// listed in the schema tree). The cache is stale after a change of the step
// fields of those tables, or of any field a forward step read, whatever its
// table.
#pragma once

#include <memory>
#include <vector>

#include "containers/AssociationCardinalObjet.h"
#include "containers/CustomArray.h"
#include "database/ListeArticles.h"
#include "database/TableauxArticles.h"
#include "framework/ObjetAbonnant.h"

class TBase;
class TInfosAccesPourChamp;
class TObjectList;

// The ordered steps of a path: (article class, field number, filter). The
// path owns the filters of its steps.
class TInfosAcces : public TArrayOfItemInfoAcces {
  Q_CLASS(TInfosAcces, TArrayOfItemInfoAcces)
 public:
  TInfosAcces() : TArrayOfItemInfoAcces(32, true, false, false) {}
  ~TInfosAcces() override;

  // Appends a step; the path owns the filter from then on.
  void AjouterEtape(TClass classeArticle, Integer numeroChamp, TCustomFiltreArticle* filtre = nullptr);
  // The field number of the last step; NumeroAucun for an empty path.
  Integer DernierNumeroChamp() const;
};

// One step applied to each article of a list (TListeArticles::Parcourir):
// gathers the articles the step leads to, or, without the keep-articles
// flag and through a field that is no reference field, the field's values.
class TTraitementInfosAcces : public TCustomTraiterArticle {
  Q_CLASS(TTraitementInfosAcces, TCustomTraiterArticle)
 public:
  explicit TTraitementInfosAcces(bool garderArticles = true) : GarderArticles(garderArticles) {}
  ~TTraitementInfosAcces() override;

  // The step to apply and the tables of its class in the base.
  void DefinirEtape(const TypeItemInfoAcces& etape, TObjectList* tables);
  // Never stops the walk.
  bool Traiter(TListeArticles* liste) override;

  // The articles gathered so far (nil before the first); the treatment keeps them.
  TListeArticles* Articles() const { return FArticles.get(); }
  // The values gathered so far (nil before the first), an array of the field's type.
  TCustomArray* Valeurs() const { return FValeurs.get(); }
  // Forgets what was gathered.
  void ViderCollecte();

  TClass ClasseArticle = nullptr;
  Integer NumeroChamp = 0;
  TCustomFiltreArticle* Filtre = nullptr;  // the path's
  TObjectList* Tables = nullptr;           // not owned
  bool GarderArticles;
  // The derived field's state, told of every field a forward step reads.
  TInfosAccesPourChamp* Etat = nullptr;

 private:
  void AjouterArticle(const TypeReferenceArticle& reference);

  std::unique_ptr<TListeArticles> FArticles;
  std::unique_ptr<TCustomArray> FValeurs;
};

// The state of one derived field: the path (not owned), whether a change
// along it made the cached values stale, the base of its tables and, once
// the path was first followed, the tables of each step, whose fields at the
// step's number it listens to.
class TInfosAccesPourChamp : public TObjetAbonne {
  Q_CLASS(TInfosAccesPourChamp, TObjetAbonne)
 public:
  explicit TInfosAccesPourChamp(TInfosAcces* chemin = nullptr) : Chemin(chemin) {}
  // Stops listening to the fields along the path.
  ~TInfosAccesPourChamp() override;

  // A change of a field along the path marks the cached values stale. A field
  // along the path being freed also makes the path find its tables again at
  // the next evaluation.
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) override;

  // The articles reached from the article by following the path: a new list
  // confided to the garbage collector. Clears Perime.
  TListeArticles* ArticlesAtteints(const TypeReferenceArticle& reference);
  // The tables of a step, nil before the first evaluation.
  TObjectList* TablesDeLEtape(Integer etape) const;
  // Listens to the field's changes and freeing (once per field).
  void Ecouter(TCustomChamp* champ);

  bool Perime = false;
  TInfosAcces* Chemin = nullptr;
  TBase* Base = nullptr;

 private:
  // For each step, the tables of its class and subclasses in the base; this
  // object listens to the step's field in each of them.
  void ConstruireTablesParEtape();
  // Stops listening and forgets the tables.
  void OublierTables();

  std::unique_ptr<TAssociationCardinalObjet> FTablesParEtape;  // step -> TObjectList of tables
  std::vector<TObjetAbonnant*> FChampsEcoutes;                 // the fields listened to, each once
};
