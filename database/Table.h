// TTable: the article table with indexes, uniqueness rules, change events and
// the article factory.
//
//   TTable t(TTraduction::StaticClass());          // fields, "Index0", the class's indexes
//   Integer idx = t.DeclarerIndexParties("ParCle", {{0, 0, 0}}, ruiSansRegle);
//   TArticle* w = TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun);
//   w->SetString(0, "Cle");
//   Integer numero = t.Inserer(w);                 // NumeroAucun when refused
//   Integer code;
//   Integer pos = t.ChercherDansIndex(w, idx, code);   // RR_Trouve, RR_Suivant, RR_AuDela
//   w->Restituer();
//
// Indexes are numbered from 0, "Index0" (every article, in number order)
// being the default index when the table was created with it.
//
// A modification (Affecter) changes only the fields whose value differs; it
// refuses a key that a unique index already holds (-2, IndexEnDoublon names
// the index) and restores the row whole when an index refuses it afterwards
// (-3). Deletion removes the row from every index for good.
//
// Events published (each a process-wide identifier, TTable::Evenement...):
// before and after a modification (with the source article), before a
// deletion (with the article) and after it (with nothing).
//
// A subclass that overrides InitialiserIndex constructs TTable with
// indexParDefaut false and calls CreerIndexParDefaut at the end of its own
// constructor: a constructor only reaches its own class's overrides.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/CustomTable.h"
#include "database/IndexArticles.h"
#include "database/ListeArticles.h"

// The texts of every table error code (those of the indexed tables included).
std::string TexteErreurTable(Integer code);

enum TypeEtatTable : Byte { ETT_Normal = 0, ETT_Chargement = 1, ETT_Destruction = 2 };

class TTable : public TCustomTable {
  Q_CLASS(TTable, TCustomTable)
 public:
  // The fields, a new factory; with `indexParDefaut` the index "Index0",
  // InitialiserIndex, then the class's InitialiserTable (which declares the
  // class's indexes).
  TTable(TArticleClass classe, Integer elementsParPage = 1024, bool indexParDefaut = true,
         TBase* base = nullptr);
  ~TTable() override;

  // --- Indexes ---------------------------------------------------------------
  // A new index holding every article of the table (a unique one sorts them
  // at once); its number, or NumeroAucun when it cannot be made (a field
  // number the table does not have).
  Integer DeclarerIndexParties(const std::string& nom, const std::vector<TypePartieIndex>& parties,
                               Byte regle);
  // Adds an index made elsewhere over this table (a subclass of TIndex),
  // filled with every article; its number.
  Integer AjouterIndex(std::unique_ptr<TIndex> index);
  // The same with the parts as a flat list of triples (field, descending, option).
  Integer DeclarerIndex(const std::string& nom, const std::vector<Integer>& triplets, Byte regle);
  Integer NombreIndex() const { return FIndex->NombreElements(); }
  // The index of that number, nil when there is none.
  TIndex* Index(Integer numero) const {
    return numero >= 0 && numero < NombreIndex() ? FIndex->GetElement(numero) : nullptr;
  }
  // The indexes by number (the table owns them; the array does not free them).
  const TArrayOfIndex& Indexes() const { return *FIndex; }
  // The index of that name (ASCII case folding), NumeroAucun when none.
  Integer NumeroIndex(const std::string& nom) const;
  Integer NumeroIndex0() const { return FNumeroIndex0; }
  Integer NombreIndexDeclares() const { return FNombreIndexDeclares; }
  // The index that found the last duplicate, NumeroAucun when none.
  Integer IndexEnDoublon() const { return FIndexEnDoublon; }

  // The position (from 1) of the article's key in the index and RR_Trouve,
  // RR_Suivant or RR_AuDela; an index that does not exist: -4, NumeroAucun
  // and RR_AuDela.
  Integer ChercherDansIndex(TArticle* article, Integer index, Integer& resultat);
  Integer PositionDansIndex(TArticle* article, Integer index);
  // The article number (from 1) at a position of the index, NumeroAucun when
  // there is none (-1; -4 for an index that does not exist).
  Integer ArticleALaPosition(Integer position, Integer index);
  // The factory's object for article `numero` (from 1), or a transient copy
  // of it; nil (-1) when there is no such article.
  TArticle* Article(Integer numero, bool transitoire = false);
  // The article at a position of an index (as Article); its PositionIndex is
  // the position. Nil with -4 or -1.
  TArticle* ArticleDeLIndex(Integer index, Integer position, bool transitoire = false);

  // A new list of the index's articles in order (confided to the garbage
  // collector); nil and -4 for an index that does not exist.
  TListeArticles* ListeIndex(Integer index);
  // Runs the visitor over that list; answers the visitor's stop.
  bool Parcourir(Integer index, TCustomTraiterArticle* visiteur);
  // The articles of this table whose reference field `champ` refers to the
  // reference and that the filter (nil: every one) accepts; a new list
  // confided to the garbage collector (empty for a field that is no
  // reference field).
  TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, Integer champ,
                                      TCustomFiltreArticle* filtre = nullptr);

  // Adds the article's values as a new article (a transient article first
  // drops its origin, then takes the new article as origin); the new number,
  // or NumeroAucun.
  Integer Inserer(TArticle* article);

  Byte Etat() const { return FEtat; }
  // ETT_Chargement: no duplicate test, rows queued in every index; back to
  // ETT_Normal: the indexes sort what waits.
  void SetEtat(Byte etat);

  static TypeEventId EvenementAvantModification();
  static TypeEventId EvenementApresModification();
  static TypeEventId EvenementAvantSuppression();
  static TypeEventId EvenementApresSuppression();

  // --- TCustomTable ----------------------------------------------------------------
  bool Affecter(TArticle* article, Integer& ligne) override;
  bool AffecterNumero(Integer numero, TArticle* article) override;
  // Checks the articles of the verification list (made from the default
  // index when there is none): each one's references, then its own
  // Verifier; findings under "Erreur Verification Articles". A global
  // verification then drops the list; a partial one keeps it empty, and the
  // table adds to it every article created or assigned and takes out every
  // one deleted, so that the next partial verification checks only those.
  TResultat* Verifier(TOptionsVerification* options) override;
  // The cached verification list (nil when there is none).
  TListeArticles* ListeVerification() const { return FListeVerification.get(); }
  void Assigner(TCustomTable* source, Integer mode, TBase* base) override;
  bool SupprimerArticle(TArticle* article) override;
  bool Supprimer(Integer numero) override;
  bool SupprimerNumero(Integer numero) override;
  std::string TexteErreur() override;
  void TexteTraceEntete(TCustomTraceur* traceur, std::string& texte) override;
  void TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) override;
  void Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte) override;
  void Trace(std::string& texte) override;
  // The table's element, holding in schema mode the indexes declared with the
  // table (the default index excepted) and in data mode every article in the
  // default index's order.
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;

  // A hook for table subclasses, called before the class's InitialiserTable.
  virtual void InitialiserIndex() {}
  // The class's CreerArticlesParDefaut.
  virtual void CreerArticlesParDefaut();

  // Takes the row out of every index (queued again unless for good).
  void RetirerDesIndex(Integer ligne, const TEnsembleChamps& modifies, bool pourDeBon);

 protected:
  // "Index0", InitialiserIndex, the class's InitialiserTable; then
  // NombreIndexDeclares.
  void CreerIndexParDefaut();

 protected:
  // The integrity test of a deletion: the article's TesterSuppression.
  virtual bool SuppressionPermise(TArticle* article);
  // Deletes the articles referencing it with rule RSR_Suppression and moves
  // those with rule RSR_ValeurParDefaut to their class's default article.
  bool DetruireReferencant(TArticle* article);

 private:
  // Frees the row's values and releases its article object (the row has
  // left the indexes).
  bool SupprimerLigne(Integer ligne);
  // Puts back the row's old values and index entries after index `refuse`
  // refused the modification (a new row is freed instead).
  void AnnulerModification(Integer ligne, bool nouveau, Integer refuse, const TEnsembleChamps& modifies,
                           const std::vector<Integer>& champs, const std::vector<std::any>& anciennes);

  std::unique_ptr<TListeArticles> FListeVerification;
  // Frees every index.
  void LibererIndex();

  std::unique_ptr<TArrayOfIndex> FIndex;  // the indexes are owned by the table
  Integer FNumeroIndex0 = NumeroAucun;
  Integer FIndexEnDoublon = NumeroAucun;
  Byte FEtat = ETT_Normal;
  Integer FNombreIndexDeclares = 0;
};
