// Articles: the objects through which code sees one row of an article table.
//
// An article class derives from TArticle, declares itself with Q_ARTICLE and
// publishes its fields with Q_PUBLIER (see database/ChampPublie.h); its
// properties read and write the fields of the article's row by field number:
//
//   class TTraduction : public TArticle {
//     Q_ARTICLE(TTraduction, TArticle)
//     Q_PUBLIER(TTraduction,
//               Q_PROPRIETE(0, Cle, String),
//               Q_PROPRIETE(1, IdRessource, Integer))
//    public:
//     std::string Cle() const { return GetString(0); }
//     void SetCle(const std::string& v) { SetString(0, v); }
//   };
//
// A class may also define the class operations ListeChampsPublies,
// InitialiserTable (declare the table's indexes), CreerArticlesParDefaut and
// ArticleParDefaut; a class that does not inherits its parent's. Article
// classes keep a public default constructor: articles are made only by their
// table's factory and by the transient tables, never directly.
//
// Kinds (Genre): an article of a table (GA_Table) designates row Numero of
// its table; a transient article (GA_Transitoire) is a work copy whose row
// lies in the transient table of its class and which may be bound to an
// origin article; a reference article (GA_Reference) only designates another
// article. Numero is NumeroAucun when the object designates nothing.
#pragma once

#include <memory>
#include <string>

#include "database/ChampPublie.h"
#include "database/ReferenceArticle.h"
#include "database/SauvegardeXML.h"
#include "framework/ObjetInterfacable.h"

class TArticle;
class TCustomTable;
class TCustomTraceur;
class ITracable;
class IVerifiable;
class TTracableDelegue;
class TVerifiableDelegue;
class TListeArticles;
class TOptionsVerification;
class TResultat;
class TTable;

// The metaclass of article classes: the class operations.
struct TArticleMeta : TClassInfo {
  std::unique_ptr<TListeChampsPublies> (*ListeChampsPublies)(const TArticleMeta* classe);
  void (*InitialiserTable)(TTable* table);
  void (*CreerArticlesParDefaut)(TTable* table);
  TArticle* (*ArticleParDefaut)(TCustomTable* table);

  template <class T>
  static TArticleMeta Of(TClassInfo base) {
    return {base, &T::ListeChampsPublies, &T::InitialiserTable, &T::CreerArticlesParDefaut,
            &T::ArticleParDefaut};
  }
};
// "class of TArticle".
using TArticleClass = const TArticleMeta*;

#define Q_ARTICLE(Name, Parent) Q_CLASS_META(Name, Parent, TArticleMeta)

enum TypeGenreArticle : Byte { GA_Table = 0, GA_Transitoire = 1, GA_Reference = 2 };
enum TypeEtatArticle : Byte { EA_Valide = 0, EA_Libere = 2 };

class TArticle : public TObjetInterfacable, public ISauvegardeXML {
  Q_ARTICLE(TArticle, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  // ISauvegardeXML; IVerifiable and ITracable through delegates made on first
  // use (database/Delegues.h): Verifier and the traces below.
  bool GetInterface(const TGUID& iid, void** obj) override;
  // A child "article" with "numero" (the origin's number for a work copy,
  // NumeroAucun when the object is not valid), holding each field's element
  // with the field's value as text.
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;
  // A blank article designating nothing; it takes the next creation serial.
  TArticle();
  // A transient article whose row is still set frees that row.
  ~TArticle() override;

  // --- Class operations ---------------------------------------------------------
  // The class's published fields, its ancestors' first, each a TChampPublie
  // with the default reference options.
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe);
  static void InitialiserTable(TTable*) {}
  static void CreerArticlesParDefaut(TTable*) {}
  static TArticle* ArticleParDefaut(TCustomTable*) { return nullptr; }
  // The class behind an object's class reference, nil when it is no article class.
  static TArticleClass ClasseArticle(TClass classe);
  TArticleClass ClasseDeLArticle() const { return StaticClassOf(this); }

  // A new object of the class (nil for a class without blank instances).
  static TArticle* Nouveau(TArticleClass classe, Byte genre, TCustomTable* table, Integer numero);

  // --- State ----------------------------------------------------------------------
  Integer Handle() const { return FHandle; }
  Byte Genre() const { return FGenre; }
  TCustomTable* Table() const { return FTable; }
  Integer Numero() const { return FNumero; }
  Byte Etat() const { return FEtat; }
  // The position of the last index search that found this article.
  Integer PositionIndex = NumeroAucun;

  // Etat valid, a table, and (unless transient) a value in the table's
  // first field for the row.
  bool EstValide() const;
  // The object no longer designates an article.
  void Liberer();
  // The empty reference when the object is not valid; a transient article's
  // origin; otherwise (Numero, table).
  void Reference(TypeReferenceArticle& reference) const;
  TypeReferenceArticle Reference() const {
    TypeReferenceArticle r;
    Reference(r);
    return r;
  }
  // A transient article binds itself to article `numero` (from 1) of the
  // table, copying its values when asked; another article takes the table
  // and the row numero - 1.
  void Lier(TCustomTable* table, Integer numero, bool copie);
  // A transient article drops its origin; others are unchanged.
  void DelierOrigine();
  // A transient article of the class bound to article `numero` of the table,
  // with its values copied. Give it back with Restituer.
  static TArticle* ObtenirTransitoire(TArticleClass classe, TCustomTable* table, Integer numero);
  // A valid transient article goes back to its transient table.
  void Restituer();
  // The same object 0; the same class: the table's comparison of the other
  // article's values with this one's; different classes: the other's class
  // name against this one's (ASCII case folding).
  Integer Comparer(TArticle* autre);

  // --- Virtual operations -------------------------------------------------------
  // A transient article: every field of its row to its zero value.
  virtual void Reinitialiser();
  // Copies the source's values into this row (a reference article takes the
  // source's table and row). False when either is not valid.
  virtual bool Affecter(TArticle* source);
  // The same; a transient article also takes the source as its origin.
  virtual bool AffecterEtLier(TArticle* source);
  // Results: nil is success; an error carries the table's error text as its
  // child.
  // Adds this article's values as a new article of the table (a work copy
  // then has the new article as its origin): "%s.Creer : Impossible de créer
  // l'article" on failure.
  virtual TResultat* Creer(TTable* table);
  // With a source, first copies its values ("TArticle.Modifier : Impossible
  // d'assigner l'article"); a work copy is then written back into its origin
  // ("%s.Creer : Impossible de modifier l'article").
  virtual TResultat* Modifier(TArticle* source = nullptr);
  // Nil when the article may be deleted; "Suppression article Impossible :
  // %s" when a reference with rule RSR_SuppressionInterdite points to it or
  // an article that would go with it refuses (that refusal as child).
  virtual TResultat* TesterSuppression();
  // The articles of the list whose TesterSuppression answers nil (a new list,
  // confided to the garbage collector).
  virtual TListeArticles* ListerSupprimables(TListeArticles* liste);
  // Deletes the article through its table (a work copy deletes its origin):
  // "%s.Supprimer : Impossible de supprimer l'article" on failure.
  virtual TResultat* Supprimer();
  // Nothing to report here; article classes check one article.
  virtual TResultat* Verifier(TOptionsVerification* options) { return nullptr; }

  // --- Field accessors by field number --------------------------------------------
  // An invalid article reads zero values and ignores writes; a field of
  // another type raises EInvalidCast.
  Integer GetInteger(Integer champ) const;
  void SetInteger(Integer champ, Integer valeur);
  Cardinal GetCardinal(Integer champ) const;
  void SetCardinal(Integer champ, Cardinal valeur);
  Boolean GetBoolean(Integer champ) const;
  void SetBoolean(Integer champ, Boolean valeur);
  std::string GetString(Integer champ) const;
  void SetString(Integer champ, const std::string& valeur);
  TObject* GetObject(Integer champ) const;
  void SetObject(Integer champ, TObject* valeur);

  // Empty here; article classes describe themselves.
  virtual void TexteTraceEntete(TCustomTraceur* traceur, std::string& texte) { texte.clear(); }
  virtual void TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) { texte.clear(); }
  // When tracing is on: with a level, the table's trace of the row; with
  // level 0, a section "classe" with the class name holding the header and
  // values texts one level deeper.
  virtual void Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte);
  // The row's values as text joined by " | " (empty when tracing is off).
  virtual void Trace(std::string& texte);
  bool TraceActive() const { return FTraceActive; }
  void SetTraceActive(bool actif) { FTraceActive = actif; }

 protected:
  // Makes the object a reference article (GA_Reference) designating the
  // table and Numero as given (an article read back from a stream).
  void DevenirReference(TCustomTable* table, Integer numero) {
    FGenre = GA_Reference;
    FTable = table;
    FNumero = numero;
  }

 private:
  friend class TCustomTable;
  friend class TTable;
  friend class TFabriqueArticles;
  friend class TTableDeTransitoires;

  static TArticleClass StaticClassOf(const TArticle* a) { return static_cast<TArticleClass>(a->ClassType()); }
  // Whether the row may be used for field access.
  bool Designe() const { return FTable && FNumero != NumeroAucun; }
  // The two articles are valid; `identiques` when they designate the same row.
  bool ValiditeCouple(TArticle* source, bool& identiques) const;

  std::unique_ptr<TVerifiableDelegue> FVerifiable;  // made on first use
  std::unique_ptr<TTracableDelegue> FTracable;      // made on first use
  Integer FHandle = 0;
  Byte FGenre = GA_Table;
  TCustomTable* FTable = nullptr;
  Integer FNumero = NumeroAucun;
  Byte FEtat = EA_Valide;
  bool FTraceActive = true;
  bool FEnDestruction = false;
};
