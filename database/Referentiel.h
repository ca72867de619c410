// The schema tree ("référentiel"): one node per article class, arranged as
// the class hierarchy under TArticle. A node records the class's own
// published fields, the tables of the class (with their bases) and the
// reference fields, of any table, that point to the class. Tables consult it
// when they are made, deletions to find referencing articles, bases for their
// tables.
//
// A class's node is made the first time a table of the class is made: the
// classes its reference fields point to are declared first, then its parent
// class; the node is added as the last child of its parent's node. Nodes are
// numbered: Id is the rank among the parent's children, Niveau the depth, and
// Adresse the Ids from the root down joined by ".".
//
// Tables without a base are not listed in the tree (no base can ask for
// them); their reference fields are, like every reference field.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/Article.h"
#include "database/ChampPublie.h"
#include "database/SauvegardeXML.h"
#include "database/TableauxArticles.h"
#include "framework/Arbre.h"

class TBase;
class TChampReference;
class TCustomFiltreArticle;
class TCustomTable;
class TListeArticles;
class IVerifiable;
class TOptionsVerification;
class TVerifierReferentiel;
class TResultat;

// A node of the tree: a tree node (framework/Arbre.h) that owns its child
// nodes; adding or removing a child numbers the children again.
class TNoeudReferentiel : public TArbre {
  Q_CLASS(TNoeudReferentiel, TArbre)
 public:
  Q_INTERFACED(TArbre)
  // ITracable as a tree node; IVerifiable through the tree's verifier, made
  // on first use (never while the node is being freed): the root's is the
  // one the verification service holds.
  bool GetInterface(const TGUID& iid, void** obj) override;
  TNoeudReferentiel();
  // The node of the class, to be added under `parent` (its fields beyond the
  // parent's are its own).
  TNoeudReferentiel(TArticleClass classe, TNoeudReferentiel* parent);
  // Its subtree goes with it.
  ~TNoeudReferentiel() override;

  TArticleClass ClasseArticle() const { return FClasse; }
  TNoeudReferentiel* Parent() const { return static_cast<TNoeudReferentiel*>(TArbre::Parent()); }
  using TArbre::Fils;
  // The child nodes in order (a copy).
  std::vector<TNoeudReferentiel*> Fils() const;
  // The child is added last, then the subtree is numbered again (Id, Niveau).
  Integer AjouterFils(TArbre* noeud) override;
  // The node leaves its parent, whose remaining children are numbered again.
  Boolean RetirerFils(TArbre* noeud) override;
  Integer Niveau() const { return FNiveau; }
  Integer Id() const { return FId; }
  // The Ids from the root down, joined by ".".
  std::string Adresse() const;
  // "Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d".
  std::string Description() const;

  // The class's own published fields (those its parent class does not have).
  Integer NombreChampsPropres() const;
  TChampPublie* ChampPropre(Integer i) const;
  const TArrayOfBaseEtTable& BasesEtTables() const { return *FBasesEtTables; }
  const std::vector<TChampReference*>& References() const { return FReferences; }
  bool ContientBase(TBase* base) const;
  // The table of the pair of that base (nil for (base, none) or no pair).
  TCustomTable* TableDeBase(TBase* base) const;

  // The node of the class, found or made (see the file comment).
  static TNoeudReferentiel* Noeud(TArticleClass classe);
  // The node of the class, or nil; nothing is made.
  static TNoeudReferentiel* NoeudDeClasse(TClass classe);
  // Tree order: 0 when one node is the other or one of its ancestors; 1 when
  // a comes first in pre-order, -1 when b does.
  static Integer Comparer(TNoeudReferentiel* a, TNoeudReferentiel* b);
  // The description of the class's published field at a position (its
  // ancestors' fields first); nil outside.
  TChampPublie* ChampPublie(Integer numero) const;

 private:
  friend class TReferentiel;
  void Renumeroter();

  TVerifierReferentiel* Verificateur();

  std::unique_ptr<TVerifierReferentiel> FVerificateur;  // made on first use
  TArticleClass FClasse = nullptr;
  std::unique_ptr<TListeChampsPublies> FChamps;  // the class's whole list
  Integer FNombreChampsParent = 0;
  std::unique_ptr<TArrayOfBaseEtTable> FBasesEtTables;
  std::vector<TClass> FClassesBases;
  std::vector<TChampReference*> FReferences;
  Integer FNiveau = 0;
  Integer FId = 0;
  bool FEnDestruction = false;
};

// Class operations over the one tree.
class TReferentiel {
 public:
  TReferentiel() = delete;

  // The root (the node of TArticle), made on first use.
  static TNoeudReferentiel* Racine();
  static TNoeudReferentiel* DeclarerClasse(TArticleClass classe);
  // Lists the table under its class and base; every ancestor gets (base,
  // none). Nothing for a table without base.
  static void DeclarerTable(TCustomTable* table);
  static void RetirerTable(TCustomTable* table);
  static void DeclarerReference(TChampReference* champ, TClass classeReferencee);
  static void RetirerReference(TChampReference* champ);
  // The class's published fields from the root down; empty for a class
  // without node.
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe);
  // The access path of the class's published field at that position (nil
  // for a stored field, a class without node or a position it lacks).
  static TInfosAcces* InfosAcces(TArticleClass classe, Integer numeroChamp);
  // The tables of the class and of its subclasses in the base, in tree order.
  static std::vector<TCustomTable*> Tables(TClass classe, TBase* base);
  // The articles referencing the reference and accepted by the filter (nil:
  // every one), from the referenced class's node up to the root; the fields
  // of transient tables are skipped when the filter says so, and so are
  // fields of tables of another base. A new list, confided to the garbage
  // collector.
  static TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                             Integer option, TBase* base);
  static TListeArticles* ArticlesReferencantArticle(TArticle* article, TCustomFiltreArticle* filtre,
                                                    Integer option, TBase* base);
  // Gives the visitor, in pre-order, each node's table of the base; stops as
  // soon as it answers true (and answers true).
  static bool Parcourir(const std::function<bool(TCustomTable*)>& visiteur, TBase* base);
  static Integer NombreInstances(TBase* base);
  // Every table of the base is unregistered and freed.
  static void SupprimerTables(TBase* base);
  // The target's tables are freed, then each table of the source is copied
  // into a new table of the target.
  static void CopierTables(TBase* source, TBase* cible);

  // The findings of the checks of every node, in pre-order (empty when the
  // tree is sound):
  //  - a parent node whose class is not the direct parent of the node's class;
  //  - a (base, table) pair whose base the parent node lacks, or whose base a
  //    child node holds too; a pair with neither base nor table;
  //  - a reference field of a node's table whose referenced class's node
  //    comes later in the tree (once per table);
  //  - a step of a derived field's access path that cannot be followed.
  // Turns VerificationActive off.
  static std::vector<std::string> Anomalies();
  // Set by every change of the tree: the tree needs checking.
  static bool VerificationActive();
  static void SetVerificationActive(bool actif);
  // The tree's verifier (registered with the verification service when the
  // tree is made): while active, the findings of Anomalies as errors under
  // "TVerifierReferentiel.Verifier"; nil when the tree is sound.
  static IVerifiable* Verifiable();
  static TResultat* Verifier(TOptionsVerification* options);
  // With flag 1: a child "referentiel" holding the tree's nodes (those that
  // hold the base, when one is given) as nested "noeud" elements with
  // "classe", each with one "champ" (nom, type) per own published field.
  static void SauverXML(IXMLNode parent, Integer indicateurs, TBase* base);
};
