/*
 * Follows a path of steps from one article to the articles it leads to, and remembers whether that
 * answer has gone stale. ArticlesAtteints applies one visitor to a list, step after step: what the
 * visitor gathers at one step is the list walked at the next. Meanwhile the state object
 * subscribes to the fields involved, and a change event only sets Perime, leaving the work to the
 * next call. The tables of each step are kept until the base changes or a listened field is
 * destroyed.
 */
#include "database/InfosAcces.h"

#include <algorithm>

#include "containers/AssociationCardinalObjet.h"
#include "database/Base.h"
#include "database/CustomChamp.h"
#include "database/Table.h"
#include "platform/Classes.h"

// ---------------------------------------------------------------------------
// The path

TInfosAcces::~TInfosAcces() {
  // The filters are noted first because their pointers are lost once Vider has emptied the array.
  // Each step needs a filter object of its own: one given to two steps would be deleted twice.
  std::vector<TCustomFiltreArticle*> filtres;
  for (Integer i = 0; i < NombreElements(); ++i) filtres.push_back(GetElementDuNieme(i).Filtre);
  Vider();
  for (TCustomFiltreArticle* f : filtres) delete f;
}

void TInfosAcces::AjouterEtape(TClass classeArticle, Integer numeroChamp, TCustomFiltreArticle* filtre) {
  // After the last step, never into a freed slot: steps are followed in rank order.
  Integer n = NombreElements();
  // With steps in slots 0 and 3, n is 2, the last step's slot is 3 and the new step goes to slot
  // 4.
  SetElement(TypeItemInfoAcces{classeArticle, numeroChamp, filtre}, n == 0 ? 0 : IndiceDuNieme(n - 1) + 1);
}

Integer TInfosAcces::DernierNumeroChamp() const {
  return NombreElements() == 0 ? NumeroAucun : GetElementDuNieme(NombreElements() - 1).NumeroChamp;
}

// ---------------------------------------------------------------------------
// One step

TTraitementInfosAcces::~TTraitementInfosAcces() = default;

void TTraitementInfosAcces::DefinirEtape(const TypeItemInfoAcces& etape, TObjectList* tables) {
  ClasseArticle = etape.ClasseArticle;
  NumeroChamp = etape.NumeroChamp;
  Filtre = etape.Filtre;
  Tables = tables;
}

void TTraitementInfosAcces::ViderCollecte() {
  if (FArticles) FArticles->Vider();
  // The list is kept for reuse, but the array goes: its type came from the field that created it,
  // and the next step may read another.
  FValeurs.reset();
}

void TTraitementInfosAcces::AjouterArticle(const TypeReferenceArticle& reference) {
  // A reference to no article leads nowhere.
  if (!reference.Table || reference.IndiceArticle == NumeroAucun) return;
  if (!FArticles) FArticles = std::make_unique<TListeArticles>(false, true, 32);
  FArticles->Ajouter(reference);
}

bool TTraitementInfosAcces::Traiter(TListeArticles*) {
  const TypeReferenceArticle courant = ReferenceCourante();
  TCustomTable* table = courant.Table;
  if (!table) return false;
  TClass classe = table->ClasseArticle();
  // A step without a class also goes backward, and reaches nothing, because
  // ConstruireTablesParEtape leaves its list of tables empty.
  if (!ClasseArticle || !classe || !classe->InheritsFrom(ClasseArticle)) {
    // Backward: the articles of the step's tables that point at this one.
    for (Integer i = 0, n = Tables ? Tables->Count() : 0; i < n; ++i) {
      auto* t = dynamic_cast<TTable*>(Tables->Items(i));
      if (!t) continue;
      std::unique_ptr<TListeArticles> referencant(t->ArticlesReferencant(courant, NumeroChamp, Filtre));
      // The unique_ptr frees this list at the end of the turn, so the collector must not keep it
      // as well.
      referencant->RetirerDuRamasseMiettes();
      for (Integer k = 0; k < referencant->NombreElements(); ++k) AjouterArticle(referencant->GetElementDuNieme(k));
    }
    return false;
  }
  // Forward: through a reference field to the article it designates, else
  // the article itself.
  TCustomChamp* champ = table->Champ(NumeroChamp);
  if (!champ) return false;
  // The value depends on this field now, in whatever table it lies.
  if (Etat) Etat->Ecouter(champ);
  // For a reference field the filter judges the article designated, not the one holding the
  // reference; for another field both are the current article.
  TypeReferenceArticle candidat = courant;
  if (champ->EstReference()) champ->Reference(courant.IndiceArticle, candidat);
  if (Filtre) {
    Filtre->DefinirReference(candidat);
    if (!Filtre->Filtrer(champ)) return false;
  }
  if (champ->EstReference() || GarderArticles) {
    AjouterArticle(candidat);
  } else {
    if (!FValeurs) FValeurs.reset(champ->CreerTableauValeurs(0));
    champ->AjouterValeurATableau(courant.IndiceArticle, FValeurs.get(), FValeurs->NombreElements());
  }
  return false;
}

// ---------------------------------------------------------------------------
// The state of a derived field

TInfosAccesPourChamp::~TInfosAccesPourChamp() { OublierTables(); }

bool TInfosAccesPourChamp::RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject*) {
  Perime = true;
  if (evenement == TCustomChamp::EvenementDestructionChamp()) {
    // The field is going: never speak to it again, and find the tables anew.
    FChampsEcoutes.erase(std::remove(FChampsEcoutes.begin(), FChampsEcoutes.end(), emetteur),
                         FChampsEcoutes.end());
    // The destroyed field is already off the list, so only the others are unsubscribed. The
    // missing tables then make ArticlesAtteints rebuild everything.
    OublierTables();
  }
  return true;
}

void TInfosAccesPourChamp::OublierTables() {
  for (TObjetAbonnant* c : FChampsEcoutes) c->Desabonner(this);
  FChampsEcoutes.clear();
  FTablesParEtape.reset();
}

void TInfosAccesPourChamp::ConstruireTablesParEtape() {
  FTablesParEtape = std::make_unique<TAssociationCardinalObjet>(true, false);
  if (!Chemin) return;
  for (Integer etape = 0; etape < Chemin->NombreElements(); ++etape) {
    TypeItemInfoAcces e = Chemin->GetElementDuNieme(etape);
    auto* tables = new TObjectList(false);
    FTablesParEtape->Associer(static_cast<Cardinal>(etape), tables);
    if (!Base || !e.ClasseArticle) continue;
    for (TCustomTable* t : Base->Tables(e.ClasseArticle)) {
      tables->Add(t);
      // Each table found is listened to, even one that contributes no article yet: a reference set
      // there later can add an article to a backward step.
      if (TCustomChamp* champ = t->Champ(e.NumeroChamp)) Ecouter(champ);
    }
  }
}

void TInfosAccesPourChamp::Ecouter(TCustomChamp* champ) {
  // Forward steps call this for each article they pass, so the same field comes back often. One
  // entry here means one Desabonner in OublierTables.
  if (!champ || std::find(FChampsEcoutes.begin(), FChampsEcoutes.end(), champ) != FChampsEcoutes.end()) return;
  std::vector<TypeEventId> evenements{TCustomChamp::EvenementDestructionChamp()};
  if (champ->Evenement() != EvenementChampTransitoire) evenements.push_back(champ->Evenement());
  champ->Abonner(this, evenements);
  FChampsEcoutes.push_back(champ);
}

TObjectList* TInfosAccesPourChamp::TablesDeLEtape(Integer etape) const {
  return FTablesParEtape ? dynamic_cast<TObjectList*>(FTablesParEtape->Objet(static_cast<Cardinal>(etape)))
                         : nullptr;
}

TListeArticles* TInfosAccesPourChamp::ArticlesAtteints(const TypeReferenceArticle& reference) {
  auto* liste = new TListeArticles(true, true, 32);
  TTraitementInfosAcces traitement(true);
  traitement.Etat = this;
  // The base is that of the article's table; a table moved into another
  // base follows the tables of its new base.
  TBase* base = reference.Table ? reference.Table->Base() : nullptr;
  if (base != Base || !FTablesParEtape) {
    OublierTables();
    Base = base;
    ConstruireTablesParEtape();
  }
  liste->Ajouter(reference);
  // With the steps LIGNE.Produit then PRODUIT.Prix, the list holds the line, then its product,
  // then the same product, since Prix is no reference field. Without a path the starting article
  // is the answer.
  for (Integer etape = 0; Chemin && etape < Chemin->NombreElements(); ++etape) {
    traitement.DefinirEtape(Chemin->GetElementDuNieme(etape), TablesDeLEtape(etape));
    liste->Parcourir(&traitement);
    liste->Vider();
    if (TListeArticles* atteints = traitement.Articles())
      for (Integer i = 0; i < atteints->NombreElements(); ++i) liste->Ajouter(atteints->GetElementDuNieme(i));
    // Otherwise this step's articles would be mixed with those of the next.
    traitement.ViderCollecte();
  }
  Perime = false;
  return liste;
}
