// Published properties: what a class declares of its properties (name, value
// type, type kind, position), the descriptions made from those declarations,
// and the lists of descriptions and of parameters (a description that also
// holds the value in a typed parameter) that serialisable objects save with
// their data.
//
// Declaring published properties. The platform's run-time type information is
// replaced by one table per class, declared in the class body with Q_PUBLIER.
// Each entry gives the position (the declared index), the name and the value
// type (a tag of namespace qtype, or a class for Q_PROPRIETE_OBJET):
//
//   class TErreur : public TResultat {
//     Q_CLASS(TErreur, TResultat)
//     Q_PUBLIER(TErreur,
//               Q_PROPRIETE(0, LeMessage, String))
//    public:
//     std::string LeMessage() const { return GetString(0); }        // TSerializable's
//     void SetLeMessage(const std::string& m) { SetString(0, m); }  // indexed accessors
//   };
//
//   Q_PROPRIETE(1, Actif, Boolean)                  // "Boolean", tkEnumeration
//   Q_PROPRIETE_OBJET(2, Cause, TErreur)            // "TErreur", tkClass, class TErreur
//   Q_PROPRIETE(3, Note, String).NonStockee()       // declared as never stored
//   Q_PROPRIETE(SansIndice, Libre, Integer)         // no declared index
//
// A class's list holds the properties of its base classes first, then its
// own in declaration order; a property of index N sits at position N as long
// as the positions before it are used (gaps are filled with blank
// descriptions). A serialisable class (TSerializable) numbers its properties
// 0, 1, 2... across its ancestors, without gaps, and reads and writes their
// values by position. Properties whose value lives in a field of the object
// rather than in a parameter list give accessors with .AvecAcces(lire, ecrire).
//
// Value types (qtype tag: type name, kind): Boolean "Boolean" 3, Integer
// "Integer" 1, Cardinal "Cardinal" 1, Int64 "Int64" 16, Double "Double" 4,
// Real "Real" 4, Single "Single" 4, TDateTime "TDateTime" 4, String "string"
// 10, WideString "WideString" 11, Interface "Interface" 15, TypeDureeStockee
// "TypeDureeStockee" 14. The upper-case type name chooses the parameter class
// (framework/ParametresTypes.h).
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/CompagnonTrace.h"
#include "framework/CustomSerializable.h"
#include "framework/Parametre.h"
#include "platform/Exceptions.h"

// The platform's type kinds, numbered as they are stored.
enum TTypeKind : Byte {
  tkUnknown = 0,
  tkInteger = 1,
  tkChar = 2,
  tkEnumeration = 3,
  tkFloat = 4,
  tkString = 5,
  tkSet = 6,
  tkClass = 7,
  tkMethod = 8,
  tkWChar = 9,
  tkLString = 10,
  tkWString = 11,
  tkVariant = 12,
  tkArray = 13,
  tkRecord = 14,
  tkInterface = 15,
  tkInt64 = 16,
  tkDynArray = 17,
};
// "tkClass"; "" beyond tkDynArray.
const char* NomTypeKind(Byte type);

// The platform's value for "no declared index".
inline constexpr Integer SansIndice = std::numeric_limits<Integer>::min();

// A published property or a declaration of one fails (no parameter class for
// its type, a gap in a serialisable class's positions).
Q_EXCEPTION(EProprietePubliee, Exception)

// One published property as its class declares it.
struct TInfoPropriete {
  Integer Index = SansIndice;
  std::string Nom;
  std::string NomDuType;  // as declared; descriptions keep it in upper case
  TTypeKind Type = tkUnknown;
  TClass Classe = nullptr;  // tkClass: the property's class
  bool Stocke = true;
  // For a value kept outside a parameter list: copy the value into a
  // parameter of the property's type, and back. nullptr otherwise.
  void (*Lire)(TObject* instance, TCustomParametre& valeur) = nullptr;
  void (*Ecrire)(TObject* instance, const TCustomParametre& valeur) = nullptr;

  TInfoPropriete NonStockee() const {
    TInfoPropriete p = *this;
    p.Stocke = false;
    return p;
  }
  TInfoPropriete AvecAcces(void (*lire)(TObject*, TCustomParametre&),
                           void (*ecrire)(TObject*, const TCustomParametre&)) const {
    TInfoPropriete p = *this;
    p.Lire = lire;
    p.Ecrire = ecrire;
    return p;
  }
};

// Value-type tags of Q_PROPRIETE.
namespace qtype {
#define Q_TYPE_PROPRIETE(Tag, NomType, Genre)                 \
  struct Tag {                                                \
    static constexpr const char* Nom = NomType;               \
    static constexpr TTypeKind Type = Genre;                  \
  };
Q_TYPE_PROPRIETE(Boolean, "Boolean", tkEnumeration)
Q_TYPE_PROPRIETE(Integer, "Integer", tkInteger)
Q_TYPE_PROPRIETE(Cardinal, "Cardinal", tkInteger)
Q_TYPE_PROPRIETE(Int64, "Int64", tkInt64)
Q_TYPE_PROPRIETE(Double, "Double", tkFloat)
Q_TYPE_PROPRIETE(Real, "Real", tkFloat)
Q_TYPE_PROPRIETE(Single, "Single", tkFloat)
Q_TYPE_PROPRIETE(TDateTime, "TDateTime", tkFloat)
Q_TYPE_PROPRIETE(String, "string", tkLString)
Q_TYPE_PROPRIETE(WideString, "WideString", tkWString)
Q_TYPE_PROPRIETE(Interface, "Interface", tkInterface)
Q_TYPE_PROPRIETE(TypeDureeStockee, "TypeDureeStockee", tkRecord)
#undef Q_TYPE_PROPRIETE
}  // namespace qtype

template <class Tag>
TInfoPropriete ProprieteDeType(Integer index, const char* nom) {
  TInfoPropriete p;
  p.Index = index;
  p.Nom = nom;
  p.NomDuType = Tag::Nom;
  p.Type = Tag::Type;
  return p;
}
template <class C>
TInfoPropriete ProprieteDeClasse(Integer index, const char* nom) {
  TInfoPropriete p;
  p.Index = index;
  p.Nom = nom;
  p.NomDuType = C::StaticClass()->Name;
  p.Type = tkClass;
  p.Classe = C::StaticClass();
  return p;
}

#define Q_PROPRIETE(Index, Nom, Type) ::ProprieteDeType<::qtype::Type>(Index, #Nom)
#define Q_PROPRIETE_OBJET(Index, Nom, Classe) ::ProprieteDeClasse<Classe>(Index, #Nom)

// The properties one class declares itself, in declaration order.
struct TTableProprietes {
  TClass Classe = nullptr;
  std::vector<TInfoPropriete> Proprietes;
};

// Records a class's table (Q_PUBLIER does it at start-up). Answers true.
bool InscrireProprietesPubliees(TClass classe, const TTableProprietes& (*table)());
// The table a class declares itself, or nullptr.
const TTableProprietes* TableProprietesDe(TClass classe);
// Every published property of a class, those of its base classes first.
std::vector<const TInfoPropriete*> ProprietesPublieesDe(TClass classe);

#define Q_PUBLIER(Name, ...)                                                             \
 public:                                                                                 \
  static const TTableProprietes& ProprietesPubliees() {                                  \
    /* never destroyed: lists may still be built while the program ends */             \
    static const TTableProprietes& table =                                               \
        *new TTableProprietes{Name::StaticClass(), {__VA_ARGS__}};                        \
    return table;                                                                        \
  }                                                                                      \
                                                                                         \
 private:                                                                                \
  static inline const bool qProprietesInscrites_ =                                       \
      ::InscrireProprietesPubliees(Name::StaticClass(), &Name::ProprietesPubliees);

// ---------------------------------------------------------------------------
// Descriptions

class TProprietePubliee : public TCustomSerializable, public ITracable {
  Q_CLASS(TProprietePubliee, TCustomSerializable)
 public:
  // The blank instance that LireObjet fills from a stream.
  TProprietePubliee() = default;
  // The six fields; the type name is kept in upper case.
  TProprietePubliee(TClass proprietaire, const std::string& libelle, const std::string& nomDuType,
                    Byte type, TClass classe, Boolean stocke) {
    TProprietePubliee::Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  }

  // The constructions "by class of description": a new description of class
  // `classeElement` (TProprietePubliee or a descendant), made as its
  // constructor makes it. EProprietePubliee when the class is not one.
  static TProprietePubliee* Creer(TClass classeElement, TClass proprietaire, const std::string& libelle,
                                  const std::string& nomDuType, Byte type, TClass classe, Boolean stocke);
  // From a declared property: its name, type name, kind, class for kind 7
  // (TObject otherwise), and whether it is stored.
  static TProprietePubliee* CreerDepuisPropriete(TClass classeElement, TClass proprietaire,
                                                 const TInfoPropriete& information);

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Owner class name, label, type name, kind (32-bit), and for kind 7 the
  // class name ("TObject" for the root class). Stocke is not written.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Class names must be registered (EReadError naming an unknown one).
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  TClass ClasseProprietaire() const { return classeProprietaire_; }
  const std::string& Libelle() const { return libelle_; }
  const std::string& NomDuType() const { return nomDuType_; }
  Byte Type() const { return type_; }
  TClass Classe() const { return classe_; }
  Boolean Stocke() const { return stocke_; }

  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override { trace_.SetActive(static_cast<TObjetInterfacable*>(this), actif); }
  // Lines "Libelle", "NomDuType", "Type" (the kind's name) and, for kind 7,
  // "Classe"; "" when the trace is off.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override { return {}; }
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override;

 protected:
  // What the constructor does: the "virtual constructor" of descriptions.
  // A descendant that holds more (a parameter) extends it.
  virtual void Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType,
                           Byte type, TClass classe, Boolean stocke);

 private:
  TCompagnonTrace trace_;
  TClass classeProprietaire_ = nullptr;
  std::string libelle_;
  std::string nomDuType_;
  Byte type_ = tkUnknown;
  TClass classe_ = nullptr;
  Boolean stocke_ = false;
};

// A description holding the property's value in a typed parameter of the
// class registered for its type name, named after the property, owned.
class TParametrePublie : public TProprietePubliee {
  Q_CLASS(TParametrePublie, TProprietePubliee)
 public:
  TParametrePublie() = default;
  // EProprietePubliee when no parameter class is registered for the type.
  TParametrePublie(TClass proprietaire, const std::string& libelle, const std::string& nomDuType, Byte type,
                   TClass classe, Boolean stocke) {
    TParametrePublie::Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  }
  ~TParametrePublie() override;

  TCustomParametre* Parametre() const { return parametre_.get(); }
  // Replaces (and frees) the parameter.
  void SetParametre(TCustomParametre* parametre) { parametre_.reset(parametre); }

  // The description, then the parameter as an object ("NIL" for none).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The object read must be a parameter (EInvalidCast otherwise).
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  // The description's lines, then "Parametre" = the parameter's TexteTrace
  // (or "NIL").
  std::string TracerProprietes(TCustomTraceur* traceur) override;

 protected:
  void Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType, Byte type,
                   TClass classe, Boolean stocke) override;

 private:
  std::unique_ptr<TCustomParametre> parametre_;
};

// The descriptions of a class's published properties, each at the position
// its property declares. Saved in the layout of a plain typed array of
// objects (page size 32, dynamic, not releasing: the header, the used count,
// a used flag per allocated slot, then index and object for each used slot),
// then the names of the class described and of the element class.
//
// The list owns its elements: it frees them when destroyed.
class TListeProprietesPubliees : public TObjetInterfacable, public ISerializable, public ITracable {
  Q_CLASS(TListeProprietesPubliees, TObjetInterfacable)
 public:
  // Blank (LireObjet).
  TListeProprietesPubliees() = default;
  // The descriptions of `classeDecrite`'s published properties, of class
  // `classeElement` (nullptr: TProprietePubliee); empty for a nil class.
  explicit TListeProprietesPubliees(TClass classeDecrite, TClass classeElement = nullptr);
  ~TListeProprietesPubliees() override;

  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TClass ClasseDecrite() const { return classeDecrite_; }
  TClass ClasseElement() const { return classeElement_; }

  // The typed array's view: used slots, allocated slots, rank -> index and
  // element (nullptr beyond the used slots).
  Integer NombreElements() const { return nombreElements_; }
  Integer NombreTotalElements() const { return Integer(slots_.size()); }
  Integer ElementsParPage() const { return elementsParPage_; }
  Integer IndiceDuNieme(Integer rang) const;
  TObject* GetElementDuNieme(Integer rang) const;
  // The description at a rank (nullptr when the element is not one).
  TProprietePubliee* Propriete(Integer rang) const;
  // Appends an element (owned) after the last used slot; answers its index.
  Integer Ajouter(TObject* element);
  // Appends a blank description of ClasseElement: owner ClasseDecrite, empty
  // label and type name, kind 0, class TObject, not stored.
  Integer AjouterVide();

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Into a blank list. Counts and indices are checked against the stream;
  // class names must be registered (EReadError otherwise).
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override { trace_.SetActive(static_cast<TObjetInterfacable*>(this), actif); }
  // The typed array's eight option lines.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // Each element in a block "Element" "TObject" with its own trace.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override { return {}; }

 private:
  void Vider();

  TCompagnonTrace trace_;
  TClass classeDecrite_ = nullptr;
  TClass classeElement_ = nullptr;
  // The typed array's options, as saved.
  Boolean libererElements_ = false;
  Boolean avecDoublons_ = true;
  Boolean toujoursTrie_ = false;
  Integer elementsParPage_ = 32;
  Boolean dynamique_ = true;
  Integer contexteComparaison_ = 0;
  Integer nombreMaxElements_ = 0x7FFFFFFF;
  // Slots (allocated size = slots_.size()) and their used flags.
  std::vector<TObject*> slots_;
  std::vector<Boolean> occupe_;
  Integer nombreElements_ = 0;
};

// The parameter list of a serialisable object: descriptions holding values.
class TListeParametresPublies : public TListeProprietesPubliees {
  Q_CLASS(TListeParametresPublies, TListeProprietesPubliees)
 public:
  TListeParametresPublies() = default;
  // Elements of class `classeElement`, TParametrePublie when nullptr.
  explicit TListeParametresPublies(TClass classeDecrite, TClass classeElement = nullptr);

  // The parameter of the element at that rank; nullptr when there is none.
  TCustomParametre* Parametre(Integer indice) const;
};
