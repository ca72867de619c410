// The typed-field template: one column of element type T, written once and
// instantiated per element type (TChampInteger, TChampString, ...).
//
// The values sit in a typed array indexed by row; the array's used-slot map
// tells which rows hold a value (a row never written, or whose value was
// removed, holds none). Values grow in pages of 1024 rows.
//
// Traits supplies:
//   using Methodes = ...;                      // element functions (typed arrays)
//   static constexpr const char* NomGabarit;   // stored name of the template instance
//   static std::vector<std::string> NomsDeTypes();
//   static std::string EnTexte(const T&);
//   using Parametre = ...;                     // the typed parameter of the type
//
// Change signalling: SupprimerValeur and CopierValeur signal the field's
// change event; SetValeur, CreerValeur and ReinitialiserValeur signal nothing.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/CustomChamp.h"
#include "database/ListeArticles.h"
#include "framework/Parametre.h"
#include "framework/Traceur.h"

// The field at a position of a table (nil when there is none); the template
// reaches other tables through it.
TCustomChamp* ChampDeTable(TCustomTable* table, Integer numeroChamp);

template <class Traits>
class TChamp : public TCustomChamp {
  Q_CHAMP_CLASS_NAMED(TChamp, TCustomChamp, Traits::NomGabarit)
 public:
  using M = typename Traits::Methodes;
  using T = typename M::Element;
  using TTableau = TCustomTypedArray<M>;

  // Page size of the value arrays of table columns, and of copies.
  static constexpr Integer ElementsParPageTable = 1024;
  static constexpr Integer ElementsParPageCopie = 32;

  TChamp() = default;
  // `option`: the value array frees the elements it drops (object elements).
  TChamp(const std::string& nom, bool option, TCustomTable* table) : TCustomChamp(nom, option, table) {
    FValeurs.reset(NouveauTableau(ElementsParPageTable, option));
  }

  static std::vector<std::string> NomsDeTypes() { return Traits::NomsDeTypes(); }

  // --- Values ---------------------------------------------------------------
  // The article's value at the row (the zero value when the row holds none);
  // a derived field computes it through its access path the first time and
  // after each change along the path.
  T Valeur(Integer ligne) const {
    if (!FInfosAcces) return ValeurStockee(ligne);
    return const_cast<TChamp*>(this)->ValeurDerivee(ligne);
  }
  T ValeurStockee(Integer ligne) const { return FValeurs ? FValeurs->GetElement(ligne) : T{}; }
  // Writes the value; signals nothing.
  virtual void SetValeur(Integer ligne, T valeur) {
    AssurerTableau();
    FValeurs->SetElement(std::move(valeur), ligne);
  }
  void StockerValeurCalculee(T valeur, Integer ligne) {
    SetValeur(ligne, std::move(valeur));
    FNumerosCalcules->Ajouter(ligne);
  }
  void Vider() {
    if (FValeurs) FValeurs->Vider();
  }
  // Adds a value at the first free row and answers that row.
  Integer AjouterValeur(T valeur) {
    AssurerTableau();
    return FValeurs->Ajouter(std::move(valeur));
  }
  void LibererNumero(Integer ligne) {
    if (FValeurs) FValeurs->Liberer(ligne, true);
  }

  // -1 when `valeur` sorts before the row's value, 0 equal, 1 after;
  // ComparaisonSansValeur when the row holds none. The context and the option
  // go to the element comparison.
  Integer ComparerValeur(const T& valeur, Integer ligne, Integer option = 0,
                         TContexteComparaison contexte = 0) const {
    if (EstLibre(ligne)) return ComparaisonSansValeur;
    return M::Comparer(valeur, Valeur(ligne), contexte, option);
  }
  // The first row after `depart` (from the first row for NumeroAucun) whose
  // value compares equal; `ligne` is NumeroAucun when there is none.
  bool ChercherValeur(const T& valeur, Integer& ligne, Integer depart = NumeroAucun) const {
    ligne = NumeroAucun;
    if (!FValeurs) return false;
    Integer total = FValeurs->NombreTotalElements();
    for (Integer i = depart == NumeroAucun ? 0 : depart + 1; i >= 0 && i < total; ++i)
      if (!FValeurs->EstLibre(i) && M::Comparer(valeur, FValeurs->GetElement(i), 0, 0) == 0) {
        ligne = i;
        return true;
      }
    return false;
  }
  // The same going down from the row before `depart` (the last row for NumeroAucun).
  bool ChercherDerniereValeur(const T& valeur, Integer& ligne, Integer depart = NumeroAucun) const {
    ligne = NumeroAucun;
    if (!FValeurs) return false;
    Integer total = FValeurs->NombreTotalElements();
    for (Integer i = depart == NumeroAucun || depart > total ? total - 1 : depart - 1; i >= 0; --i)
      if (!FValeurs->EstLibre(i) && M::Comparer(valeur, FValeurs->GetElement(i), 0, 0) == 0) {
        ligne = i;
        return true;
      }
    return false;
  }
  // The value of the first listed article at field `numeroChamp` of its
  // table; the zero value for an empty list.
  virtual T ValeurParListe(const TArrayOfReferenceArticle& liste, Integer numeroChamp) {
    if (liste.NombreElements() == 0) return T{};
    TypeReferenceArticle r = liste.GetElementDuNieme(0);
    auto* champ = dynamic_cast<TChamp*>(ChampDeTable(r.Table, numeroChamp));
    return champ ? champ->Valeur(r.IndiceArticle) : T{};
  }

  TTableau* Valeurs() const { return FValeurs.get(); }

  // --- TCustomChamp ---------------------------------------------------------------
  Integer NombreValeurs() const override { return FValeurs ? FValeurs->NombreElements() : 0; }
  void Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                Integer option) override {
    TChamp& src = Convertir(source);
    TCustomChamp::Assigner(source, mode, cible, tableSource, option);
    FValeurs.reset(NouveauTableau(ElementsParPageCopie, false));
    TParametreAssignationChamp contexte(mode, cible, tableSource, option);
    if (src.FValeurs) FValeurs->Assigner(*src.FValeurs, &contexte);
  }
  bool EstLibre(Integer ligne) const override { return !FValeurs || FValeurs->EstLibre(ligne); }
  Integer PremierNumeroLibre() const override { return FValeurs ? FValeurs->PremierIndiceLibre() : 0; }
  void ReinitialiserValeur(Integer ligne) override {
    OublierValeurCalculee(ligne);
    SetValeur(ligne, T{});
  }
  void CreerValeur(Integer ligne) override {
    OublierValeurCalculee(ligne);
    SetValeur(ligne, T{});
  }
  bool SupprimerValeur(Integer ligne) override {
    bool tenue = !EstLibre(ligne);
    if (tenue) FValeurs->Liberer(ligne, true);
    // A row used again by a new article computes its own value.
    OublierValeurCalculee(ligne);
    SignalerChangement();
    return tenue;
  }
  bool EstNul(Integer ligne) override {
    if (EstLibre(ligne)) return false;
    return M::Comparer(Valeur(ligne), T{}, 0, 0) == 0;
  }
  Integer Comparer(TCustomChamp* autre, Integer autreLigne, Integer option, TContexteComparaison contexte,
                   Integer ligne) override {
    return ComparerValeur(Convertir(autre).Valeur(autreLigne), ligne, option, contexte);
  }
  void CopierValeur(TCustomChamp* autre, Integer autreLigne, Integer ligne) override {
    SetValeur(ligne, Convertir(autre).Valeur(autreLigne));
    SignalerChangement();
  }
  void VersParametre(Integer ligne, TCustomParametre* parametre) override {
    auto* p = dynamic_cast<typename Traits::Parametre*>(parametre);
    if (!p) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
    p->SetValeur(static_cast<typename Traits::Parametre::T>(Valeur(ligne)));
  }
  void DepuisParametre(Integer ligne, TCustomParametre* parametre) override {
    auto* p = dynamic_cast<typename Traits::Parametre*>(parametre);
    if (!p) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
    SetValeur(ligne, static_cast<T>(p->GetValeur()));
  }
  TCustomArray* CreerTableauValeurs(Integer nombre) override {
    TTableau* t = NouveauTableau(ElementsParPageCopie, false);
    for (Integer i = 0; i < nombre; ++i) t->SetElement(T{}, i);
    return t;
  }
  void AjouterValeurATableau(Integer ligne, TCustomArray* tableau, Integer position) override {
    auto* t = dynamic_cast<TTableau*>(tableau);
    if (!t) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
    if (position >= 0 && position < t->NombreElements())
      t->SetElement(Valeur(ligne), t->IndiceDuNieme(position));
    else
      t->Ajouter(Valeur(ligne));
  }
  void ValeurEnTexte(Integer ligne, std::string& texte) override { texte = Traits::EnTexte(Valeur(ligne)); }
  // One line per row holding a value: the row, then the value as text.
  void TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) override {
    texte.clear();
    if (!FValeurs) return;
    if (!traceur) traceur = TraceurParDefaut();
    for (Integer i = 0, n = FValeurs->NombreTotalElements(); i < n; ++i)
      if (!FValeurs->EstLibre(i)) texte += traceur->TracerValeur(IntToStr(i), Traits::EnTexte(FValeurs->GetElement(i)));
  }
  std::any ValeurBrute(Integer ligne) const override { return std::any(ValeurStockee(ligne)); }
  void RestaurerValeurBrute(Integer ligne, const std::any& valeur) override {
    SetValeur(ligne, std::any_cast<T>(valeur));
  }

 protected:
  // The other field as this instance (EInvalidCast for another element type).
  TChamp& Convertir(TCustomChamp* autre) const {
    auto* c = dynamic_cast<TChamp*>(autre);
    if (!c) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
    return *c;
  }
  static TTableau* NouveauTableau(Integer elementsParPage, bool libererElements) {
    if constexpr (requires { M::CreerTableau(elementsParPage, false, libererElements, false); })
      return M::CreerTableau(elementsParPage, false, libererElements, false);
    else
      return new TTypedArray<M>(elementsParPage, false, libererElements, false);
  }
  // The derived value of the row (see Valeur). A row holding no article has
  // nothing to derive; a work copy answers its origin's value.
  T ValeurDerivee(Integer ligne) {
    if (EstLibre(ligne)) return T{};
    Integer ligneCalcul;
    TCustomChamp* champ = ChampDeCalcul(ligne, ligneCalcul);
    if (!champ) return ValeurStockee(ligne);
    if (champ != this) {
      auto* c = dynamic_cast<TChamp*>(champ);
      return c ? c->Valeur(ligneCalcul) : T{};
    }
    if (!ValeurACalculer(ligne)) return ValeurStockee(ligne);
    std::unique_ptr<TListeArticles> atteints(ArticlesAtteints(ligne));
    T valeur = ValeurParListe(*atteints, NumeroChampFinal());
    StockerValeurCalculee(valeur, ligne);
    return valeur;
  }
  // A blank field written to before Assigner gets an array of its own.
  void AssurerTableau() {
    if (!FValeurs) FValeurs.reset(NouveauTableau(ElementsParPageTable, false));
  }

  std::unique_ptr<TTableau> FValeurs;
};

// A final field class over the template that adds nothing.
#define Q_CHAMP_TYPE(Name, Traits)          \
  class Name : public TChamp<Traits> {      \
    Q_CHAMP_CLASS(Name, TChamp<Traits>)     \
   public:                                  \
    using TChamp<Traits>::TChamp;           \
    Name() = default;                       \
  }
