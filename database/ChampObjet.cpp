#include "database/ChampObjet.h"

#include "database/CustomTable.h"
#include "framework/RamasseMiettes.h"

TChampObject::TChampObject(const std::string& nom, bool option, TCustomTable* table)
    : TChamp<TTraitsChampObject>(nom, option, table) {}

void TChampObject::SetValeur(Integer ligne, TObject* valeur) {
  // An article list handed out confided to the collector belongs to an
  // owning value array from now on.
  if (valeur && FValeurs && FValeurs->LibererElements())
    if (auto* t = SupportsAs<IObjetTemporaire>(valeur)) t->RetirerDuRamasseMiettes();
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
