// Typed fields: the columns of an article table. A table owns one field per
// published property of its article class; the field holds that property's
// value for every article of the table, addressed by the article's row.
//
// TCustomChamp is what the table, its indexes and the article accessors see
// of every field; the concrete fields are the instances of TChamp<> (one per
// element type, database/Champ.h), the object, interface and reference fields
// and the identifier field.
//
// The field-class registry maps a property's type name (compared without
// regard to case) to the field class that stores it: "INTEGER", "Int32" and
// "TypeNumeroArticle" give TChampInteger, "STRING" TChampString, and so on.
// The standard field classes are registered the first time the registry is
// used, in a fixed order; a name registered twice keeps its first class.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "containers/ArrayOfInteger.h"
#include "database/ReferenceArticle.h"
#include "framework/ObjetAbonnant.h"
#include "framework/Parametre.h"
#include "database/SauvegardeXML.h"

class TCustomChamp;
class TCustomTable;
class TCustomTraceur;
class TInfosAccesPourChamp;
class TListeArticles;

// The metaclass of the fields: the class's type names and its virtual
// constructor (name, value-array option, owning table).
struct TCustomChampMeta : TClassInfo {
  std::vector<std::string> (*NomsDeTypes)();
  TCustomChamp* (*Construire)(const std::string& nom, bool option, TCustomTable* table);

  template <class T>
  static TCustomChampMeta Of(TClassInfo base) {
    if constexpr (std::is_abstract_v<T> || !std::is_constructible_v<T, const std::string&, bool, TCustomTable*>)
      return {base, &T::NomsDeTypes, nullptr};
    else
      return {base, &T::NomsDeTypes,
              [](const std::string& nom, bool option, TCustomTable* table) -> TCustomChamp* {
                return new T(nom, option, table);
              }};
  }
};
// "class of TCustomChamp".
using TCustomChampClass = const TCustomChampMeta*;

// Q_CLASS_META with a stored name computed at run time (template instances).
#define Q_CHAMP_CLASS_NAMED(Name, Parent, StoredName)                                        \
 public:                                                                                     \
  static const TCustomChampMeta* StaticClass() noexcept {                                    \
    static const TCustomChampMeta info = TCustomChampMeta::template Of<Name>(                \
        TClassInfo{StoredName, Parent::StaticClass(), ::quillon_detail::BlankFactory<Name>()}); \
    return &info;                                                                            \
  }                                                                                          \
  TClass ClassType() const noexcept override { return StaticClass(); }                       \
                                                                                             \
 private:

#define Q_CHAMP_CLASS(Name, Parent) Q_CHAMP_CLASS_NAMED(Name, Parent, #Name)

// Event identifier of the fields of transient tables: they notify nobody.
constexpr TypeEventId EvenementChampTransitoire = -2;
// Value answered by comparisons when this field holds no value at the row.
constexpr Integer ComparaisonSansValeur = 254;

class TCustomChamp : public TObjetAbonnant, public ISauvegardeXML {
  Q_CHAMP_CLASS(TCustomChamp, TObjetAbonnant)
 public:
  Q_INTERFACED(TObjetAbonnant)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // A child "champ" with "nom" and, unless the mode is MSX_Donnees, "type".
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;
  // A blank field (no table, no values): the state a field class's blank
  // instance starts from before Assigner completes it.
  TCustomChamp();
  // Nom := nom, Table := table, NumeroChamp := the table's field count so far;
  // a new change-event identifier, or EvenementChampTransitoire when the
  // table is a transient table.
  TCustomChamp(const std::string& nom, bool option, TCustomTable* table);
  ~TCustomChamp() override;

  // --- Class level ----------------------------------------------------------
  // The class's type names (none here).
  static std::vector<std::string> NomsDeTypes() { return {}; }
  // The first of the class's type names; "" when it has none.
  virtual std::string NomDuType() const;
  // The field class registered under the type name (any case), or nil.
  static TCustomChampClass ClasseDuType(const std::string& nomType);

  // --- Values -----------------------------------------------------------------
  // Number of rows holding a value.
  virtual Integer NombreValeurs() const = 0;
  virtual bool EstReference() const { return false; }
  // Nom and NumeroChamp from the source, Table := cible; concrete fields also
  // copy the source's values.
  virtual void Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible,
                        TCustomTable* tableSource, Integer option);
  // True when the row holds no value (also beyond the stored rows).
  virtual bool EstLibre(Integer ligne) const = 0;
  virtual Integer PremierNumeroLibre() const = 0;
  // Writes the element type's zero value.
  virtual void ReinitialiserValeur(Integer ligne) = 0;
  // Writes the zero value for an article being created.
  virtual void CreerValeur(Integer ligne) = 0;
  // Removes the value and signals the change event; whether one was held.
  virtual bool SupprimerValeur(Integer ligne) = 0;
  // Whether the value equals the zero value (a row without value is not null).
  virtual bool EstNul(Integer ligne) = 0;
  // Compares the other field's value at autreLigne with this field's value at
  // ligne: -1, 0 or 1, or ComparaisonSansValeur when this row holds none.
  // The other field must be of the same class (EInvalidCast otherwise).
  virtual Integer Comparer(TCustomChamp* autre, Integer autreLigne, Integer option,
                           TContexteComparaison contexte, Integer ligne) = 0;
  // Copies the other field's value and signals the change event.
  virtual void CopierValeur(TCustomChamp* autre, Integer autreLigne, Integer ligne) = 0;
  // Hooks around a change of the row (the reference field keeps its index).
  virtual bool ApresModification(Integer ligne) { return true; }
  virtual void AvantModification(Integer ligne, bool suppression) {}
  // The reference the row holds (the empty reference for non-reference fields).
  virtual void Reference(Integer ligne, TypeReferenceArticle& reference) { reference = {}; }
  // Sets a typed parameter of the element type (EInvalidCast for another
  // parameter class) to the row's value, and the row's value from one.
  virtual void VersParametre(Integer ligne, TCustomParametre* parametre) = 0;
  virtual void DepuisParametre(Integer ligne, TCustomParametre* parametre) = 0;
  // A new typed array of the element type holding `nombre` zero values.
  virtual TCustomArray* CreerTableauValeurs(Integer nombre) = 0;
  // Puts the row's value at `position` of the array (appends when the
  // position is not below its count).
  virtual void AjouterValeurATableau(Integer ligne, TCustomArray* tableau, Integer position) = 0;
  virtual void ValeurEnTexte(Integer ligne, std::string& texte) = 0;

  // The row's stored value, and writing it back, whatever the element type:
  // how a refused modification puts the old values back. Nothing is signalled.
  virtual std::any ValeurBrute(Integer ligne) const = 0;
  virtual void RestaurerValeurBrute(Integer ligne, const std::any& valeur) = 0;

  // --- Tracing ------------------------------------------------------------------
  virtual void TexteTraceEntete(TCustomTraceur* traceur, std::string& texte) { texte.clear(); }
  virtual void TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
    texte.clear();
  }
  // Empty when tracing is off; otherwise a section "classe" named after the
  // class, holding the header and values texts one level deeper.
  virtual void Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte);
  // Tracer with level 0 and the default tracer when tracing is on.
  virtual void Trace(std::string& texte);
  bool TraceActive() const { return FTraceActive; }
  void SetTraceActive(bool actif) { FTraceActive = actif; }

  // --- Access paths ----------------------------------------------------------------
  // A derived field (see database/InfosAcces.h): its published field carries
  // an access path, and its values are computed through it.
  bool AvecInfosAcces() const { return FInfosAcces != nullptr; }
  bool InfosAccesPerimees() const;
  // True when the row's derived value has not been computed yet.
  bool ValeurACalculer(Integer ligne) const;
  // Sent to the field's subscribers when it is freed (with the field), so
  // that access paths stop listening to it.
  static TypeEventId EvenementDestructionChamp();

  const std::string& Nom() const { return FNom; }
  TCustomTable* Table() const { return FTable; }
  Integer NumeroChamp() const { return FNumeroChamp; }
  TypeEventId Evenement() const { return FEvenement; }
  TArrayOfInteger* NumerosCalcules() const { return FNumerosCalcules.get(); }
  TInfosAccesPourChamp* InfosAcces() const { return FInfosAcces; }

 protected:
  // Signals the field's change event to its subscribers (nothing for the
  // fields of transient tables).
  void SignalerChangement();
  // A derived field makes its path's state when its published field has one.
  void PreparerInfosAcces();
  // For a derived field: the field that computes the row's value and its row
  // there (this field and the row for an article of a table, the origin's
  // field for a work copy); nil when there is none (a work copy without
  // origin). Empties that field's cache first when its path went stale.
  TCustomChamp* ChampDeCalcul(Integer ligne, Integer& ligneCalcul);
  // The articles the path reaches from the row: a list the caller frees.
  TListeArticles* ArticlesAtteints(Integer ligne);
  // The field number of the path's last step.
  Integer NumeroChampFinal() const;
  // The row leaves the cache of computed values.
  void OublierValeurCalculee(Integer ligne);

  std::string FNom;
  TCustomTable* FTable = nullptr;
  Integer FNumeroChamp = 0;
  TInfosAccesPourChamp* FInfosAcces = nullptr;  // owned; nil for a stored field
  std::unique_ptr<TArrayOfInteger> FNumerosCalcules;
  TypeEventId FEvenement = 0;
  bool FTraceActive = true;
};

// The copy context of a field's values when a table is copied (possibly
// into another base): element types that point into a table re-target to the
// target base's table of the same class.
class TParametreAssignationChamp : public TCustomParametre {
  Q_CLASS(TParametreAssignationChamp, TCustomParametre)
 public:
  TParametreAssignationChamp() = default;
  TParametreAssignationChamp(Integer mode, TCustomTable* cible, TCustomTable* source, Integer option)
      : TCustomParametre(std::string(), false), Mode(mode), Option(option), TableSource(source), TableCible(cible) {}
  Integer Mode = 0;
  Integer Option = 0;
  TCustomTable* TableSource = nullptr;
  TCustomTable* TableCible = nullptr;
};

// Registers the field class under each of its type names, upper-cased; a
// class without names registers nothing; a name already registered keeps its
// first class.
void EnregistrerClasseChamp(TCustomChampClass classe);
// The same, under the name the translation dictionary uses.
inline void RecenserClasseChamp(TCustomChampClass classe) { EnregistrerClasseChamp(classe); }
// The registry as (upper-case name, class) pairs in name order (tests, traces).
std::vector<std::pair<std::string, TCustomChampClass>> ClassesChampsEnregistrees();
