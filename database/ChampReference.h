// Reference fields: a column whose values designate other articles (possibly
// in other tables), under the integrity rules declared on the published field.
//
// Values are article references; the zero value is the empty reference (no
// table, row 0) and a reference set to no article is the absent reference
// (no table, row NumeroAucun). A reference field may keep an index over its
// own values (IndexReferences), which every change made through
// SetReferenceVers, SetReferenceArticle, ReinitialiserReferencesVers and the
// table's modification and deletion keeps in step (AvantModification takes
// the row out, ApresModification puts it back). SetValeur alone does not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/ChampPublie.h"
#include "database/Champ.h"

class TArticle;
class TIndexReferences;

namespace quillon_database {
inline constexpr char NomGabaritReference[] = "TChamp<TypeReferenceArticle>";
}

class TParametreReferenceArticle;

struct TTraitsChampReference {
  using Methodes = TMethodesReferenceArticle;
  using Parametre = TParametreReferenceArticle;
  static constexpr const char* NomGabarit = quillon_database::NomGabaritReference;
  // No type names: reference fields are chosen by the property's class, not
  // through the registry.
  static std::vector<std::string> NomsDeTypes() { return {}; }
  static std::string EnTexte(const TypeReferenceArticle& r) { return TMethodesReferenceArticle::EnTexte(r); }
};

class TChampReference : public TChamp<TTraitsChampReference> {
  Q_CHAMP_CLASS(TChampReference, TChamp<TTraitsChampReference>)
 public:
  TChampReference();
  // A reference to articles of `classeReferencee`; with `indexee`, an index
  // over the field's values.
  TChampReference(const std::string& nom, bool indexee, Byte regle, bool nulle, TClass classeReferencee,
                  TCustomTable* table);
  ~TChampReference() override;

  // The referenced class's name.
  std::string NomDuType() const override;
  bool EstReference() const override { return true; }
  void Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                Integer option) override;
  // True without index; otherwise false (index unchanged) for a reference
  // without table when null references are not allowed, else the index's
  // answer to the row's insertion.
  bool ApresModification(Integer ligne) override;
  // Takes the row out of the index (for good when the row is being deleted).
  void AvantModification(Integer ligne, bool suppression) override;
  void Reference(Integer ligne, TypeReferenceArticle& reference) override;

  // Points the row at row `ligneReferencee` of `table` (the absent reference
  // without a table or for NumeroAucun), keeping the index in step.
  void SetReferenceVers(Integer ligneReferencee, TCustomTable* table, Integer ligne);
  // The same with the article's row and table, or the absent reference.
  void SetReferenceArticle(TArticle* article, Integer ligne);
  // Whether the rule accepts the reference (see the class comment of the
  // rules in database/ChampPublie.h): a null reference needs ReferenceNulle,
  // or under RSR_ValeurParDefaut a default article of the referenced class.
  bool ReferenceValide(const TypeReferenceArticle& reference);
  // Every row holding the reference gets the empty reference; whether any did.
  bool ReinitialiserReferencesVers(const TypeReferenceArticle& reference);
  // The rows holding the reference, in row order (through the index when
  // there is one).
  std::vector<Integer> LignesReferencant(const TypeReferenceArticle& reference);

  TIndexReferences* IndexReferences() const { return FIndexReferences.get(); }
  TClass ClasseReferencee() const { return FClasseReferencee; }
  bool ReferenceNulle() const { return FReferenceNulle; }
  Byte RegleSuppressionReference() const { return FRegle; }

 private:
  std::unique_ptr<TIndexReferences> FIndexReferences;
  TClass FClasseReferencee = nullptr;
  bool FReferenceNulle = true;
  Byte FRegle = RSR_ValeurParDefaut;
};

// The typed parameter of article references: copies and traces its value,
// writes nothing and reads back the absent reference.
struct TMethodesParametreReferenceArticle {
  using Valeur = TypeReferenceArticle;
  static constexpr const char* Libelle = "TypeReferenceArticle";
  static void Ecrire(IFormatter&, const Valeur&, TFormatSerialisationClass) {}
  static void Lire(IFormatter&, Valeur& v, TFormatSerialisationClass) { v = TypeReferenceArticle::Absente(); }
  static void Copier(const Valeur& source, Valeur& copie) {
    copie.IndiceArticle = source.IndiceArticle;
    copie.Table = source.Table;
  }
  static std::string Texte(const Valeur& v) { return IntToStr(v.IndiceArticle); }
  // "Table" and "IndiceArticle" when the reference has a table and a row.
  static std::string TracerValeur(const Valeur& v, TCustomTraceur* traceur);
};
Q_PARAMETRE(TParametreReferenceArticle, TMethodesParametreReferenceArticle);
