// The published fields of an article class: the description of each column
// its tables hold. An article class publishes its properties with Q_PUBLIER
// (framework/ProprietesPubliees.h); a property's declared index is its field
// number, its ancestors' fields coming first:
//
//   class TTraduction : public TArticle {
//     Q_ARTICLE(TTraduction, TArticle)
//     Q_PUBLIER(TTraduction,
//               Q_PROPRIETE(0, Cle, String),
//               Q_PROPRIETE(1, IdRessource, Integer),
//               Q_PROPRIETE_OBJET(2, ChaineUnicode, TChaineUnicode))
//    ...
//   };
//
// A class-typed property whose class descends from TArticle is a reference to
// another article (a reference field); any other class-typed property holds
// an object; an interface-typed one an interface; any other is stored by the
// field class registered for its type name. A class that gives its reference
// fields other options (the defaults: indexed, null allowed,
// RSR_ValeurParDefaut) defines its own ListeChampsPublies class operation,
// which adjusts the descriptions TArticle::ListeChampsPublies makes.
#pragma once

#include <memory>
#include <string>

#include "framework/ProprietesPubliees.h"

class TInfosAcces;
class TCustomTraceur;

// What happens to a reference when the referenced article is deleted.
enum TypeRegleSuppressionReference : Byte {
  RSR_Suppression = 0,           // the referencing article is deleted too
  RSR_SuppressionInterdite = 1,  // the deletion is refused
  RSR_ValeurParDefaut = 2,       // the reference moves to the class's default article
};
// "RSR_Suppression", ... ; "Inconnu" for any other value.
std::string NomRegleSuppressionReference(Byte regle);

class TChampPublie : public TProprietePubliee {
  Q_CLASS(TChampPublie, TProprietePubliee)
 public:
  TChampPublie() = default;
  ~TChampPublie() override;

  // A description with every option given (the path is taken over).
  static TChampPublie* CreerComplet(TClass proprietaire, TInfosAcces* infos, Byte regle, bool nulle,
                                    bool indexee, const std::string& libelle, const std::string& nomDuType,
                                    Byte type, TClass classe, bool stocke);

  // Options of reference fields.
  bool ReferenceIndexee = true;
  bool ReferenceNulle = true;
  Byte RegleSuppressionReference = RSR_ValeurParDefaut;

  // The property's name.
  const std::string& Nom() const { return Libelle(); }
  // Whether the field holds references to articles.
  bool EstReferenceArticle() const;
  bool AvecInfosAcces() const { return FInfosAcces != nullptr; }
  TInfosAcces* InfosAcces() const { return FInfosAcces; }
  // Takes the path (a derived field is not stored); the current path again
  // changes nothing, another one frees the old.
  void SetInfosAcces(TInfosAcces* chemin);

  // The description's lines, then ReferenceIndexee and ReferenceNulle as
  // "-1" or "0", the rule's name and, with a path, "InfosAcces".
  std::string TracerProprietes(TCustomTraceur* traceur) override;

 protected:
  // The defaults of a description built from a declared property, then the
  // inherited fields.
  void Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType, Byte type,
                   TClass classe, Boolean stocke) override;

 private:
  TInfosAcces* FInfosAcces = nullptr;  // owned
};

// The descriptions of an article class's published fields, in field order.
class TListeChampsPublies : public TListeProprietesPubliees {
  Q_CLASS(TListeChampsPublies, TListeProprietesPubliees)
 public:
  TListeChampsPublies() = default;
  // Elements of class `classeElement` (nullptr: TChampPublie).
  explicit TListeChampsPublies(TClass classeDecrite, TClass classeElement = nullptr);

  Integer Nombre() const { return NombreElements(); }
  // The description at a rank (nil when the element is no TChampPublie).
  TChampPublie* Champ(Integer rang) const;
  // The field of that name (ASCII case folding), or nil.
  TChampPublie* ChercherChamp(const std::string& nom) const;
};
