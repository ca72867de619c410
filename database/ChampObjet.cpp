#include "database/ChampObjet.h"

#include "database/CustomTable.h"
#include "framework/RamasseMiettes.h"

namespace {
// The object values of a derived field: made by the field (lists, arrays of
// values), freed by its value array.
class TValeursObjetsPossedees : public TTypedArray<TMethodesChampObject> {
 public:
  TValeursObjetsPossedees(Integer elementsParPage)
      : TTypedArray<TMethodesChampObject>(elementsParPage, false, true, false) {}
  ~TValeursObjetsPossedees() override {
    CommencerDestruction();
    Vider();
  }
  void LibererElement(TObject*& element) override {
    delete element;
    element = nullptr;
  }
};
}  // namespace

TChampObject::TTableau* TChampObject::NouvellesValeursPossedees() {
  return new TValeursObjetsPossedees(ElementsParPageTable);
}

TChampObject::TChampObject(const std::string& nom, bool option, TCustomTable* table)
    : TChamp<TTraitsChampObject>(nom, option, table) {
  if (AvecInfosAcces()) FValeurs.reset(NouvellesValeursPossedees());
}

void TChampObject::Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                            Integer option) {
  TChamp<TTraitsChampObject>::Assigner(source, mode, cible, tableSource, option);
  if (!AvecInfosAcces()) return;
  std::unique_ptr<TTableau> valeurs(NouvellesValeursPossedees());
  for (Integer i = 0, n = FValeurs ? FValeurs->NombreTotalElements() : 0; i < n; ++i)
    if (!FValeurs->EstLibre(i)) valeurs->SetElement(nullptr, i);
  FValeurs = std::move(valeurs);
}

void TChampObject::SetValeur(Integer ligne, TObject* valeur) {
  if (FValeurs && FValeurs->LibererElements()) {
    // An article list handed out confided to the collector belongs to an
    // owning value array from now on.
    if (valeur)
      if (auto* t = SupportsAs<IObjetTemporaire>(valeur)) t->RetirerDuRamasseMiettes();
    // The value it replaces is freed (a value computed again).
    if (!FValeurs->EstLibre(ligne) && FValeurs->GetElement(ligne) != valeur) FValeurs->Liberer(ligne, true);
  }
  TChamp<TTraitsChampObject>::SetValeur(ligne, valeur);
}

TObject* TChampObject::ValeurParListe(const TArrayOfReferenceArticle& liste, Integer numeroChamp) {
  Integer n = liste.NombreElements();
  if (n == 0) return nullptr;
  TypeReferenceArticle premier = liste.GetElementDuNieme(0);
  TCustomChamp* champ = ChampDeTable(premier.Table, numeroChamp);
  if (!champ) return nullptr;
  if (champ->EstReference()) {
    auto* copie = new TArrayOfReferenceArticle(32, true, false, false);
    copie->Assigner(liste);
    return copie;
  }
  TCustomArray* valeurs = champ->CreerTableauValeurs(n);
  for (Integer i = 0; i < n; ++i) {
    TypeReferenceArticle r = liste.GetElementDuNieme(i);
    if (TCustomChamp* c = ChampDeTable(r.Table, numeroChamp)) c->AjouterValeurATableau(r.IndiceArticle, valeurs, i);
  }
  return valeurs;
}
