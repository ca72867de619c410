// Article tables: all articles of one article class, kept column by column.
// The table owns one typed field per published field of the class (in the
// class's field order); an article is the row where its values sit. A row
// holds an article exactly when the first field holds a value for it.
//
// Article numbers run from 1; a row is a number minus one; NumeroAucun
// answers "no article". Freed rows are reused, the most recently freed first.
//
// TCustomTable is the plain table: rows, free rows, copies of values, error
// codes and traces. TTable (database/Table.h) adds indexes, uniqueness rules,
// change events and the article factory; the transient tables
// (database/TableDeTransitoires.h) derive from TCustomTable too.
//
// Operations report through the last error code (DerniereErreur) and never
// raise; TexteErreur gives its text:
//   -1 "CustomTable : Article inexistant"       -6 "CustomTable : Suppression article impossible"
//   -2 "Table : Création d'un doublon"           -7 "CustomTable : Assignation impossible"
//   -3 "Table : Erreur sur indexation"           -8 "CustomTable : Table pleine"
//   -4 "Table : Index non existant"
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "database/Article.h"
#include "database/CustomChamp.h"
#include "database/TableauxArticles.h"
#include "framework/ObjetAbonnant.h"

class TBase;
class TFabriqueArticles;
class TCustomTraceur;
class ITracable;
class IVerifiable;
class TTracableDelegue;
class TVerifiableDelegue;
class TOptionsVerification;
class TResultat;

// A set of field numbers (0 to 255): the fields an index concerns, the
// fields a modification changes.
using TEnsembleChamps = std::bitset<256>;

enum TypeErreurTable : Integer {
  ET_ArticleInexistant = -1,
  ET_Doublon = -2,
  ET_ErreurIndexation = -3,
  ET_IndexInexistant = -4,
  ET_SuppressionImpossible = -6,
  ET_AssignationImpossible = -7,
  ET_TablePleine = -8,
  ET_PasDeChampOriginal = -9,
  ET_PasDArticleOriginal = -10,
};

class TCustomTable : public TObjetAbonnant, public ISauvegardeXML {
  Q_CLASS(TCustomTable, TObjetAbonnant)
 public:
  Q_INTERFACED(TObjetAbonnant)
  // ISauvegardeXML; IVerifiable and ITracable through delegates made on first
  // use (database/Delegues.h): Verifier and the traces below.
  bool GetInterface(const TGUID& iid, void** obj) override;
  // A child "table" with "classe" (the article class).
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;
  // One field per published field of the class (each with the page size);
  // a field whose type name no field class is registered under raises
  // EConvertError naming the class, the field and the type.
  TCustomTable(TArticleClass classe, Integer elementsParPage = 1024, TBase* base = nullptr);
  ~TCustomTable() override;

  TArticleClass ClasseArticle() const { return FClasseArticle; }
  TBase* Base() const { return FBase; }
  Integer NombreChamps() const { return FChamps->NombreElements(); }
  // The field at that position, nil outside.
  TCustomChamp* Champ(Integer numero) const {
    return numero >= 0 && numero < NombreChamps() ? FChamps->GetElement(numero) : nullptr;
  }
  // The fields in the class's order (the table owns them; the array does
  // not free them).
  const TArrayOfChamp& Champs() const { return *FChamps; }
  // The existence field (the first field; nil for a table without fields).
  TCustomChamp* PremierChamp() const { return FPremierChamp; }
  Integer NombreArticles() const { return FNombreArticles; }
  TFabriqueArticles* Fabrique() const { return FFabrique.get(); }
  Integer DerniereErreur() const { return FDerniereErreur; }
  void SetDerniereErreur(Integer code) { FDerniereErreur = code; }
  // Freed rows, in the order they were freed.
  const std::vector<Integer>& NumerosLibres() const { return FNumerosLibres; }

  // Whether the row holds an article.
  bool ArticleExiste(Integer ligne) const;
  // The highest row a value may sit in plus one (rows beyond hold nothing).
  Integer NombreLignes() const;

  // --- Virtual operations -----------------------------------------------------
  // Each field without access path copies the source table's same field.
  virtual void CopierValeurs(TCustomTable* source, Integer ligneSource, Integer ligne);
  // Copies the article's values into the row (a new row when the row is
  // NumeroAucun, here as in TTable).
  virtual bool Affecter(TArticle* article, Integer& ligne);
  // Makes this table a copy of the source: fields and their values, free
  // rows and count (the base is given by the caller).
  virtual void Assigner(TCustomTable* source, Integer mode, TBase* base);
  // (ligne, this table).
  virtual void Reference(Integer ligne, TypeReferenceArticle& reference);
  // A row for a new article: the most recently freed row, else the next one;
  // every field gets its zero value. False (-8) when no row is left.
  virtual bool NouvelArticle(Integer& ligne);
  // Frees the article's values and its row (-1 when there is none).
  virtual bool SupprimerNumero(Integer numero);
  // The row must hold an article (-1); a refused copy sets -7.
  virtual bool AffecterArticle(TArticle* article, Integer ligne);
  // The same here; the transient tables also record the origin.
  virtual bool AffecterArticleEtLier(TArticle* article, Integer ligne);
  // Affecter into row numero - 1, which must hold an article (-1).
  virtual bool AffecterNumero(Integer numero, TArticle* article);
  virtual bool SupprimerArticle(TArticle* article);
  virtual bool Supprimer(Integer numero);
  // The text of DerniereErreur ("" for an unknown code).
  virtual std::string TexteErreur();
  // Nothing to report here (TTable checks its articles).
  virtual TResultat* Verifier(TOptionsVerification* options) { return nullptr; }
  // For each reference field whose rule refuses the row's reference, "Référence
  // nulle non autorisée pour le champ %s.%s" (class, field), gathered under
  // "Erreur de règle d'intégrité du champ référence"; nil when none.
  TResultat* VerifierReferences(Integer ligne);
  virtual bool EstTableDeTransitoires() const { return FTransitoire; }

  // Traces.
  virtual void TexteTraceEntete(TCustomTraceur* traceur, std::string& texte) { texte.clear(); }
  virtual void TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
    texte.clear();
  }
  // A section "classe" named after the class, holding the header and values.
  virtual void Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte);
  // "Table de '%s' (%d élément(s))".
  virtual void Trace(std::string& texte);
  bool TraceActive() const { return FTraceActive; }
  void SetTraceActive(bool actif) { FTraceActive = actif; }

  // Field by field, the source article's value against the row's; the first
  // non-zero answer (1, or -1) decides; 0 when every field is equal.
  Integer ComparerArticles(TArticle* source, Integer ligne);
  // The row's values as texts joined by " | "; empty when tracing is off or
  // the row holds no article.
  std::string TexteArticle(Integer ligne);
  // The trace of one row: a section "classe" named after the article class,
  // one value line per field one level deeper; "" when tracing is off or the
  // row holds no article.
  std::string TracerArticle(Integer ligne, TCustomTraceur* traceur);

 protected:
  // The transient tables' constructor: their fields are made knowing it.
  TCustomTable(TArticleClass classe, Integer elementsParPage, TBase* base, bool transitoire);
  // Appends a field as the table's next one (the table owns it).
  void AjouterChamp(TCustomChamp* champ);
  void SetPremierChamp(TCustomChamp* champ) { FPremierChamp = champ; }
  void SetFabrique(std::unique_ptr<TFabriqueArticles> fabrique);
  // Frees the factory first (the articles it handed out), then the fields.
  void LibererContenu();
  // Text of the codes every table knows.
  std::string TexteErreurCommune(Integer code) const;

  std::unique_ptr<TVerifiableDelegue> FVerifiable;  // made on first use
  std::unique_ptr<TTracableDelegue> FTracable;      // made on first use
  TArticleClass FClasseArticle;
  TBase* FBase;
  std::unique_ptr<TArrayOfChamp> FChamps;  // the fields are owned by the table
  TCustomChamp* FPremierChamp = nullptr;
  Integer FNombreArticles = 0;
  std::unique_ptr<TFabriqueArticles> FFabrique;
  std::vector<Integer> FNumerosLibres;
  Integer FDerniereErreur = 0;
  Integer FElementsParPage;
  bool FTraceActive = true;
  bool FTransitoire = false;
};
