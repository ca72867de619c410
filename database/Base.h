// Bases of the article database: a base groups tables, at most one per
// article class, and owns them (freeing a base frees its tables). The
// program's only base is its network base object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/Article.h"
#include "database/SauvegardeXML.h"
#include "framework/ObjetInterfacable.h"

class IFormatter;
class TCustomTable;

enum TypeEtatBase : Byte { EB_Valide = 0, EB_EnDestruction = 2 };

class TBase : public TObjetInterfacable, public ISauvegardeXML {
  Q_CLASS(TBase, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // Mode MSX_Referentiel: the schema tree of this base under the parent (the
  // node answered is the parent); otherwise a child "base" with "classe" into
  // which every table saves itself with the same mode.
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;
  TBase() = default;
  TBase(const std::string& nom, Byte option) : FOption(option), FNom(nom) {}
  // Frees every table of the base.
  ~TBase() override;

  Byte Etat() const { return FEtat; }
  Byte Option() const { return FOption; }
  const std::string& Nom() const { return FNom; }
  // The class name and the name.
  std::string TexteCourt() const;

  // A new table of the class in this base (TTable: page size 1024, with the
  // default index); the base owns it.
  virtual TCustomTable* CreerTable(TArticleClass classe);
  // Nom (text), then Option (byte), through the formatter.
  virtual void Ecrire(IFormatter& formateur);
  virtual void Lire(IFormatter& formateur);
  // Nom and Option; unless `garderTables`, this base's tables become copies
  // of the source's.
  virtual void Assigner(TBase* source, bool garderTables);
  // Every table makes its class's default articles.
  virtual void CreerArticlesParDefaut();
  // "%s contenant %d tables(s)".
  virtual std::string Trace();
  // With a level, every table's trace in tree order; with level 0, Trace.
  virtual std::string Tracer(Integer niveau, TCustomTraceur* traceur);

  // The tables of the class and its subclasses; the one table when there is
  // exactly one (else nil); the number of tables.
  std::vector<TCustomTable*> Tables(TClass classe) const;
  TCustomTable* Table(TClass classe) const;
  Integer NombreTables() const;
  // Each table in tree order until the visitor answers true.
  bool Parcourir(const std::function<bool(TCustomTable*)>& visiteur);

 protected:
  Byte FEtat = EB_Valide;
  Byte FOption = 0;
  std::string FNom;
};
