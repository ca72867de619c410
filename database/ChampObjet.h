// Object and interface fields: columns whose values are object or interface
// references, compared by identity. The zero value is nil; the text of any
// value is the constant "objet" or "IInterface".
//
// Objects compare by identity (an interface field keeps the interfaces'
// typed array). An object field does not own the objects it holds: whoever stores them
// frees them (a table subclass whose articles own objects frees them with the
// table). Only the value array of a derived field frees its elements.
#pragma once

#include <string>
#include <vector>

#include "database/Champ.h"
#include "containers/ArrayOfInterface.h"
#include "database/ElementsChamps.h"
#include "framework/ParametresTypes.h"

namespace quillon_database {
inline constexpr char NomGabaritObject[] = "TChamp<TObject>";
inline constexpr char NomGabaritInterface[] = "TChamp<IInterface>";
}  // namespace quillon_database

struct TTraitsChampObject {
  using Methodes = TMethodesChampObject;
  using Parametre = TParametreObject;
  static constexpr const char* NomGabarit = quillon_database::NomGabaritObject;
  static std::vector<std::string> NomsDeTypes() { return {"TOBJECT"}; }
  static std::string EnTexte(TObject* const&) { return "objet"; }
};

struct TTraitsChampInterface {
  using Methodes = TMethodesIInterface;
  using Parametre = TParametreInterface;
  static constexpr const char* NomGabarit = quillon_database::NomGabaritInterface;
  static std::vector<std::string> NomsDeTypes() { return {"IInterface"}; }
  static std::string EnTexte(IInterface* const&) { return "IInterface"; }
};

Q_CHAMP_TYPE(TChampInterface, TTraitsChampInterface);

class TChampObject : public TChamp<TTraitsChampObject> {
  Q_CHAMP_CLASS(TChampObject, TChamp<TTraitsChampObject>)
 public:
  TChampObject() = default;
  // The template's constructor; a derived field's value array frees its objects.
  TChampObject(const std::string& nom, bool option, TCustomTable* table);
  // The template's copy; a derived copy keeps its rows but none of the
  // source's objects (it computes and frees its own).
  void Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                Integer option) override;

  // An article list stored in an owning value array is withdrawn from the
  // garbage collector first (the field owns it from then on).
  void SetValeur(Integer ligne, TObject* valeur) override;
  // Nil for an empty list. When the field at that position of the first
  // listed article's table is a reference field: a copy of the list.
  // Otherwise a new typed array holding, for each listed article in order,
  // its value of that field.
  TObject* ValeurParListe(const TArrayOfReferenceArticle& liste, Integer numeroChamp) override;

 private:
  // An empty value array that frees the objects it gives up.
  static TTableau* NouvellesValeursPossedees();
};
