// Network tables, articles and bases: the article database with a network
// identity. A network table or base is a network object (IObjetReseau,
// database/ReseauObjets.h) known to the identification registry from its
// creation to its destruction; it declares itself to a peer and is
// parametrised from a peer's declarations; it is written by reference (its
// identifier) or in full; a base coordinates the transactions of the peer
// types registered for it (database/ReseauInterlocuteurs.h). Everything runs
// in this process.
//
//   TBaseReseau base("Base");                       // registered, identified
//   auto* t = static_cast<TTableReseau*>(base.CreerTable(TMonArticle::StaticClass()));
//   TDeclarationObjetsReseau d;
//   base.Declarer(&d);                              // the base, then each table
//   autreBase.Parametrer(&d);                       // takes the same identifiers
//
// Network articles (TArticleReseau) carry an identifier "Ident" (field 0,
// TypeIdent) that their table gives from 1 on creation, indexed unique by
// "ArticleParIdent". Saved: the identifier as 4 bytes, then the table by
// reference; read back, the object is a reference article whose Numero is
// that identifier.
#pragma once

#include <memory>
#include <string>

#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfString.h"
#include "database/Base.h"
#include "database/Ident.h"
#include "database/ReseauFormats.h"
#include "database/ReseauInterlocuteurs.h"
#include "database/ReseauObjets.h"
#include "database/Table.h"
#include "framework/TraceTracable.h"

class TBaseReseau;

class TTableReseau : public TTable,
                     public IObjetReseau,
                     public IFSDeclarationObjet,
                     public IFSObjetParReference {
  Q_CLASS(TTableReseau, TTable)
 public:
  // Blank (reading): a table of TArticle outside any base, unregistered.
  TTableReseau();
  // TTable with the default index; DernierIdent 0; registered with the
  // identification registry (a new identifier) and the verification service.
  TTableReseau(TArticleClass classe, Integer elementsParPage, TBase* base);
  // Leaves the verification service and the registry.
  ~TTableReseau() override;

  Q_INTERFACED(TTable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The form writes first; then, unless by reference or declaration, the
  // table's base as an object with the same form (the formatter's EcrireObjet:
  // with a form, what the form writes of the base; without one, the base's
  // own layout).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The article class is first reset to TArticle; the form reads; then,
  // unless by reference or declaration, an object is read in the base's
  // place. The base read is never adopted: the table keeps its own base, and
  // an object read that nothing registers is freed.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  void SetIdentifiant(const TypeIdentifiantReseau& identifiant) override { identifiant_ = identifiant; }
  TypeIdentifiantReseau GetIdentifiant() override { return identifiant_; }
  // Adds a TInfoDeclarationTableReseau of this table.
  void Declarer(TDeclarationObjetsReseau* declarations) override;
  // Takes out the first table declaration of the same article class name,
  // applies it (the declared identifier, registered again) and frees it.
  void Parametrer(TDeclarationObjetsReseau* declarations) override;

  // The identifier (16 bytes), then the article class name. Reading finds
  // the class by name; one that is not registered, or is no article class,
  // stops the load (EReadError).
  void EcrireDeclaration(IFormatter* formateur) override;
  void LireDeclaration(IFormatter* formateur) override;
  // The identifier alone.
  void EcrireReference(IFormatter* formateur) override { EcrireIdentifiantReseau(formateur, identifiant_); }
  void LireReference(IFormatter* formateur) override { identifiant_ = LireIdentifiantReseau(formateur); }

  TypeIdent DernierIdent() const { return dernierIdent_; }
  void SetDernierIdent(TypeIdent ident) { dernierIdent_ = ident; }
  TArrayOfIConnecteurDeDonnee& Connecteurs() { return *connecteurs_; }
  TArrayOfCardinal& NumerosReseau() { return *numerosReseau_; }

 private:
  std::unique_ptr<TArrayOfIConnecteurDeDonnee> connecteurs_;
  TypeIdentifiantReseau identifiant_;
  TypeIdent dernierIdent_ = 0;
  std::unique_ptr<TArrayOfCardinal> numerosReseau_;
  bool inscrite_ = false;
};

class TArticleReseau : public TArticle, public ISerializable {
  Q_ARTICLE(TArticleReseau, TArticle)
  Q_PUBLIER(TArticleReseau, Q_PROPRIETE(0, Ident, TypeIdent))
 public:
  TArticleReseau() = default;

  Q_INTERFACED(TArticle)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The inherited hook, then the unique index "ArticleParIdent" on field 0.
  static void InitialiserTable(TTable* table);

  TypeIdent GetIdent() const;
  void SetIdent(TypeIdent ident);

  // Outside loading, into a network table: the identifier DernierIdent + 1
  // first, DernierIdent advancing only when the creation succeeds.
  TResultat* Creer(TTable* table) override;
  TResultat* Modifier(TArticle* source = nullptr) override { return ModifierReseau(1, source); }
  TResultat* Supprimer() override { return SupprimerReseau(1); }
  // The inherited operations; the flag is for subclasses.
  virtual TResultat* ModifierReseau(Integer drapeau, TArticle* source);
  virtual TResultat* SupprimerReseau(Integer drapeau);

  // The identifier as 4 bytes, then the table by reference ("NIL" for an
  // article that is not valid; a work copy's origin's table).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Numero := the identifier read, Genre := GA_Reference, Table := the table
  // read by reference (nil when nothing registers it, or when the object
  // read is no table: such an object is freed).
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
};

// The declaration of a network table: the network object's record, then the
// class name of the table's article class.
class TInfoDeclarationTableReseau : public TInfoDeclarationObjetReseau {
  Q_CLASS(TInfoDeclarationTableReseau, TInfoDeclarationObjetReseau)
 public:
  TInfoDeclarationTableReseau() = default;
  explicit TInfoDeclarationTableReseau(TObject* table) { TInfoDeclarationTableReseau::Construire(table); }
  void Construire(TObject* objet) override;
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
  const std::string& NomClasseArticle() const { return nomClasseArticle_; }

 private:
  std::string nomClasseArticle_;
};

// The declaration of a network base: the network object's record, the base's
// name twice, then its number of tables (4 bytes unsigned).
class TInfoDeclarationBaseReseau : public TInfoDeclarationObjetReseau {
  Q_CLASS(TInfoDeclarationBaseReseau, TInfoDeclarationObjetReseau)
 public:
  TInfoDeclarationBaseReseau() = default;
  explicit TInfoDeclarationBaseReseau(TObject* base) { TInfoDeclarationBaseReseau::Construire(base); }
  void Construire(TObject* objet) override;
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
  const std::string& NomBase() const { return nomBase_; }
  const std::string& NomBase2() const { return nomBase2_; }
  Cardinal NombreTables() const { return nombreTables_; }

 private:
  std::string nomBase_, nomBase2_;
  Cardinal nombreTables_ = 0;
};

// Instance visitors: each network object visited declares itself into (or is
// parametrised from) the held declarations; the walk never stops.
class TDeclarerTableReseau : public TCustomTraiterInstance {
  Q_CLASS(TDeclarerTableReseau, TCustomTraiterInstance)
 public:
  explicit TDeclarerTableReseau(TDeclarationObjetsReseau* declarations) : Declarations(declarations) {}
  Boolean Traiter(TObject* instance) override;
  TDeclarationObjetsReseau* Declarations;
};

class TParametrerTableReseau : public TCustomTraiterInstance {
  Q_CLASS(TParametrerTableReseau, TCustomTraiterInstance)
 public:
  explicit TParametrerTableReseau(TDeclarationObjetsReseau* declarations) : Declarations(declarations) {}
  Boolean Traiter(TObject* instance) override;
  TDeclarationObjetsReseau* Declarations;
};

class TBaseReseau : public TBase,
                    public IObjetReseau,
                    public IFSObjetParReference,
                    public IFSDeclarationObjet,
                    public ITransactionnel {
  Q_CLASS(TBaseReseau, TBase)
 public:
  // Blank (reading): unregistered.
  TBaseReseau();
  // TBase (name, option 1), no peer type, not in a transaction, registered.
  explicit TBaseReseau(const std::string& nom);
  // Leaves the registry; TBase frees the tables.
  ~TBaseReseau() override;

  Q_INTERFACED(TBase)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // A new TTableReseau of the class (page size 1024) in this base.
  TCustomTable* CreerTable(TArticleClass classe) override;
  // The form writes first; then, unless by reference, TBase's own writing.
  virtual void Ecrire(IFormatter& formateur, TFormatSerialisationClass mode);
  virtual void Lire(IFormatter& formateur, TFormatSerialisationClass mode);
  void Ecrire(IFormatter& formateur) override { Ecrire(formateur, nullptr); }
  void Lire(IFormatter& formateur) override { Lire(formateur, nullptr); }
  // The inherited assignment; a network source also gives its identifier.
  void Assigner(TBase* source, bool garderTables) override;

  // ISerializable: Ecrire / Lire.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override { Ecrire(*formateur, mode); }
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override { Lire(*formateur, mode); }

  void SetIdentifiant(const TypeIdentifiantReseau& identifiant) override { identifiant_ = identifiant; }
  TypeIdentifiantReseau GetIdentifiant() override { return identifiant_; }
  // A TInfoDeclarationBaseReseau of this base, then each table's.
  void Declarer(TDeclarationObjetsReseau* declarations) override;
  // The first declaration is taken out, applied to the base and freed; then
  // each table is parametrised.
  void Parametrer(TDeclarationObjetsReseau* declarations) override;

  // Both forms: the identifier alone.
  void EcrireReference(IFormatter* formateur) override { EcrireIdentifiantReseau(formateur, identifiant_); }
  void LireReference(IFormatter* formateur) override { identifiant_ = LireIdentifiantReseau(formateur); }
  void EcrireDeclaration(IFormatter* formateur) override { EcrireReference(formateur); }
  void LireDeclaration(IFormatter* formateur) override { LireReference(formateur); }

  // Adds the class name (once) and answers the registry's type object for
  // the class, made on first request.
  TTypeInterlocuteur* AjouterTypeInterlocuteur(TClass classe);
  // The registry's existing type object when the class's name is listed
  // here, else nil.
  TTypeInterlocuteur* TypeInterlocuteurInscrit(TClass classe);
  const TArrayOfString& TypesInterlocuteurs() const { return *typesInterlocuteurs_; }

  // Each listed peer type in turn (resolved by name; absent ones skipped).
  void DebuterTransaction() override;
  void TerminerTransaction() override;
  // nil for a base.
  TResultat* SerialiserTransaction(IFormatter*) override { return nullptr; }
  // Failures gathered under "<class name> : ValiderTransaction".
  TResultat* ValiderTransaction() override;
  Boolean EnTransaction() override { return enTransaction_; }

 private:
  std::unique_ptr<TArrayOfString> typesInterlocuteurs_;
  bool enTransaction_ = false;
  TypeIdentifiantReseau identifiant_;
  bool inscrite_ = false;
};

// The persistent network table and base: the tables a persistent base
// creates are persistent tables; neither adds anything else.
class TTablePersistante : public TTableReseau {
  Q_CLASS(TTablePersistante, TTableReseau)
 public:
  using TTableReseau::TTableReseau;
};

class TBasePersistante : public TBaseReseau {
  Q_CLASS(TBasePersistante, TBaseReseau)
 public:
  using TBaseReseau::TBaseReseau;
  // A new TTablePersistante of the class (page size 1024) in this base.
  TCustomTable* CreerTable(TArticleClass classe) override;
};

