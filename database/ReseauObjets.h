// Network objects: the 16-byte identifier by which both sides of the
// client/server library find their own copy of an object, the process-wide
// registry of identified objects, and the declaration records that tell a
// peer which objects exist.
//
// These sit below the library (netlib/) because the network tables and bases
// of the article database (database/ReseauTables.h) are network objects too;
// the library's peers, orders and published parameters build on them
// (netlib/ObjetsReseau.h, netlib/Comportements.h, netlib/Ordres.h).
//
//   TObjetReseauX* t = ...;                                // implements IObjetReseau
//   TGestionnaireIdentificationReseau::InscrireObjet(t);   // gives it an identifier
//   TObject* o = TGestionnaireIdentificationReseau::ObjetParIdentifiant(id);
//   TGestionnaireIdentificationReseau::DesinscrireObjet(t);// before it is freed
//
// Identifiers are 16 bytes from the system's random source (getrandom), never
// all zero; all zero means "no identifier". They are ordered as two signed
// 64-bit little-endian integers (bytes 0-7, then 8-15) and travel as one raw
// 16-byte block.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "containers/Association.h"
#include "framework/ClasseFinalisable.h"
#include "framework/CustomSerializable.h"

class TDeclarationObjetsReseau;

struct TypeIdentifiantReseau {
  std::array<Byte, 16> Octets{};

  bool EstNul() const;
  bool operator==(const TypeIdentifiantReseau&) const = default;
};

// A new identifier: 16 bytes of the system's random source, never all zero.
// Raises EOSError-like Exception when the random source cannot answer.
TypeIdentifiantReseau NouvelIdentifiantReseau();
// Bytes 0-7 as a signed little-endian 64-bit value, then bytes 8-15 the same
// way: -1, 0 or 1.
Integer ComparerIdentifiantsReseau(const TypeIdentifiantReseau& a, const TypeIdentifiantReseau& b);
// The identifier as one 16-byte block.
void EcrireIdentifiantReseau(IFormatter* formateur, const TypeIdentifiantReseau& identifiant);
// Reads the 16-byte block; a stream that ends first raises EReadError.
TypeIdentifiantReseau LireIdentifiantReseau(IFormatter* formateur);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" of the bytes as a GUID (traces).
std::string IdentifiantReseauEnTexte(const TypeIdentifiantReseau& identifiant);

// A network object: after the operations of ISerializable, its identifier,
// and the two halves of the declaration exchange.
class IObjetReseau : public ISerializable {
 public:
  static constexpr TGUID IID = TGUID::Parse("{6A0B1E47-2C35-4D0E-9B8E-3F1D2A7C5E10}");
  virtual void SetIdentifiant(const TypeIdentifiantReseau& identifiant) = 0;
  virtual TypeIdentifiantReseau GetIdentifiant() = 0;
  // Adds the object's declaration records to the list.
  virtual void Declarer(TDeclarationObjetsReseau* declarations) = 0;
  // Finds the object's declaration in the list and applies it.
  virtual void Parametrer(TDeclarationObjetsReseau* declarations) = 0;

 protected:
  ~IObjetReseau() = default;
};

// A data connector, the item of a peer type's connector list. Its own further
// operations are used by no class of this edition: a connector is reached
// only through ITransactionnel (database/ReseauInterlocuteurs.h).
class IConnecteurDeDonnee : public IObjetReseau {
 public:
  static constexpr TGUID IID = TGUID::Parse("{0E7C2B59-8A14-4F63-A2D1-6B9C3E5F7A28}");

 protected:
  ~IConnecteurDeDonnee() = default;
};

// Keys of the identification map.
struct TraitsIdentifiantReseau {
  using Type = TypeIdentifiantReseau;
  static int Comparer(const TypeIdentifiantReseau& a, const TypeIdentifiantReseau& b) {
    return ComparerIdentifiantsReseau(a, b);
  }
};

using TAssociationIdentifiantObjectBase = TEMPLATE_ASSOC<TraitsIdentifiantReseau, TraitsAdresse<TObject*>>;

// Identifier -> object, unique keys, default nil; never owns its objects.
class TAssociationIdentifiantObject : public TAssociationIdentifiantObjectBase {
  Q_CLASS(TAssociationIdentifiantObject, TAssociationIdentifiantObjectBase)
 public:
  TAssociationIdentifiantObject();
};

// The registry of identified objects, created on first registration and
// released at program end (or by Finaliser, which tests call to start clean).
class TGestionnaireIdentificationReseau : public TClasseFinalisable {
  Q_CLASS_META(TGestionnaireIdentificationReseau, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // False when the object is no network object. Otherwise an object whose
  // identifier is all zero first receives a new one; the identifier is then
  // mapped to the object (replacing whatever was registered under it); true.
  static bool InscrireObjet(TObject* objet);
  // False when there is no registry, when the object is no network object or
  // when its identifier is zero. Otherwise the entry goes when it maps to this
  // very object (true) and stays otherwise (false); in both cases the object's
  // identifier becomes zero.
  static bool DesinscrireObjet(TObject* objet);
  // The registered object, or nil.
  static TObject* ObjetParIdentifiant(const TypeIdentifiantReseau& identifiant);
  // Number of registered objects (0 without a registry).
  static Integer Nombre();
  static bool Existe() { return associations_ != nullptr; }
  static void Finaliser();

 private:
  static inline TAssociationIdentifiantObject* associations_ = nullptr;
};

// ---------------------------------------------------------------------------
// Declarations

// Base of the declaration records: one builds itself from an object, the
// other way round it applies itself to an object.
class TCustomInfoDeclaration : public TCustomSerializable {
  Q_CLASS(TCustomInfoDeclaration, TCustomSerializable)
 public:
  TCustomInfoDeclaration() = default;
  // Fills the record from the object (nothing here).
  virtual void Construire(TObject* objet) {}
  // Applies the record to the object (nothing here).
  virtual void AppliquerA(TObject* objet) {}
};

// A network object's identifier and class name.
// Saved form: the parent's, the class name (string), the identifier (16 bytes).
class TInfoDeclarationObjetReseau : public TCustomInfoDeclaration {
  Q_CLASS(TInfoDeclarationObjetReseau, TCustomInfoDeclaration)
 public:
  TInfoDeclarationObjetReseau() = default;  // blank (LireObjet)
  // The object's identifier (zero when it is no network object) and class name.
  explicit TInfoDeclarationObjetReseau(TObject* objet) { TInfoDeclarationObjetReseau::Construire(objet); }

  void Construire(TObject* objet) override;
  // For a network object: unregistered, given the declared identifier,
  // registered again under it.
  void AppliquerA(TObject* objet) override;

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  const TypeIdentifiantReseau& Identifiant() const { return identifiant_; }
  void SetIdentifiant(const TypeIdentifiantReseau& identifiant) { identifiant_ = identifiant; }
  const std::string& NomClasse() const { return nomClasse_; }

 private:
  TypeIdentifiantReseau identifiant_;
  std::string nomClasse_;
};

// Writing and reading an object's declaration (TFSDeclarationObjet).
class IFSDeclarationObjet : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{3B5E8D21-7F40-4C9A-8E61-2D4A9C0B7F35}");
  virtual void EcrireDeclaration(IFormatter* formateur) = 0;
  virtual void LireDeclaration(IFormatter* formateur) = 0;

 protected:
  ~IFSDeclarationObjet() = default;
};

// An owning list of declaration records.
// Saved form: the parent's, then the list as one object, a TArrayOfTObject
// (page size 32, releasing its elements) of the records. Reading accepts only
// a TArrayOfTObject whose items are declaration records (EReadError otherwise,
// nothing kept). As IFSDeclarationObjet only the list object is written.
class TDeclarationObjetsReseau : public TCustomSerializable, public IFSDeclarationObjet {
  Q_CLASS(TDeclarationObjetsReseau, TCustomSerializable)
 public:
  TDeclarationObjetsReseau() = default;
  // Frees every record it still holds.
  ~TDeclarationObjetsReseau() override;

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Integer Nombre() const { return Integer(declarations_.size()); }
  // The record at a 0-based index, nil outside.
  TCustomInfoDeclaration* Declaration(Integer indice) const;
  // Appends a record; the list owns it. Answers its index.
  Integer Ajouter(TCustomInfoDeclaration* declaration);
  // Takes the record out without freeing it (the caller owns it); nil for an
  // index outside the list.
  TCustomInfoDeclaration* Extraire(Integer indice);
  void Vider();

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void EcrireDeclaration(IFormatter* formateur) override;
  void LireDeclaration(IFormatter* formateur) override;

 private:
  std::vector<TCustomInfoDeclaration*> declarations_;
};
