// The class-name registries: class names back to classes (objects read from a
// stream are re-created through them) and value-type names back to classes of
// typed parameter.
//
// Both keep one map created by the first registration and freed by class
// finalisation at program end; lookups of unknown names answer nil and never
// raise (the reader decides what an unknown name means). Names compare byte by
// byte, case-sensitive.
#pragma once

#include <string>

#include "framework/AssociationStringClass.h"
#include "framework/ClasseFinalisable.h"

// A lazily created name -> class map (the state behind each registry).
class TRegistreClasses {
 public:
  constexpr TRegistreClasses() = default;
  bool Existe() const { return map_ != nullptr; }
  // The map, created when absent; `cree` tells whether it was just created.
  TAssociationStringClass& Associations(bool& cree);
  // nil when the name is absent or the map does not exist (nothing created).
  TClass Chercher(const std::string& nom) const;
  void Liberer();

 private:
  TAssociationStringClass* map_ = nullptr;  // plain pointer: usable at exit
};

// Class name -> class.
class TGestionnaireNomsDeClasse : public TClasseFinalisable {
  Q_CLASS_META(TGestionnaireNomsDeClasse, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // Associates the class's stored name with the class (a later class under
  // the same name replaces the earlier one). The first registration creates
  // the map and registers this class for finalisation. nil is ignored.
  static void Inscrire(TClass classe);
  // The class registered under exactly `nom`, or nil. `obligatoire` has no
  // effect: an unknown name always answers nil.
  static TClass Chercher(const std::string& nom, bool obligatoire = true);
  // Frees the map (class finalisation).
  static void Finaliser();
};

// Registers a class by name (the serialisable objects call it at creation).
void InscrireClasse(TClass classe);

// Value-type name (upper case) -> class of typed parameter.
class TAssociationNomClasse : public TClasseFinalisable {
  Q_CLASS_META(TAssociationNomClasse, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // The map, created on first use (which registers this class for
  // finalisation).
  static TAssociationStringClass& Associations();
  // The class associated with `nom` as given, or nil.
  static TClass Chercher(const std::string& nom);
  static void Finaliser();
};

// Associates the upper-case form of `nomType` with `classeParametre` (a later
// registration of the same type name replaces the earlier class).
void InscrireTypeParametre(TClass classeParametre, const std::string& nomType);
// The parameter class of an upper-case type name; the name is not folded:
// "Double" answers nil once "DOUBLE" is registered.
TClass ClasseParametreDeType(const std::string& nomType);
