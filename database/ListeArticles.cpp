/*
 * Keeps lists of article references and walks them with visitors and filters. Parcourir points the
 * visitor at each entry before calling Traiter, and drops the entries whose article no longer
 * exists, so a walk can shorten the list. A visitor that needs the article itself gets a work
 * copy, obtained on first demand and relinked from entry to entry. The filters at the end decide,
 * by the rule of the reference field, which referencing articles are retained when an article
 * goes.
 */
#include "database/ListeArticles.h"

#include "database/ChampReference.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"

// ---------------------------------------------------------------------------
// TArticleEtReference

TArticleEtReference::~TArticleEtReference() {
  if (FArticle && FArticle->EstValide()) FArticle->Restituer();
}

void TArticleEtReference::DefinirReference(const TypeReferenceArticle& reference) {
  if (reference.Table != FReference.Table) {
    // A work copy of another class cannot serve the new table.
    if (FArticle && reference.Table && FArticle->ClassType() != reference.Table->ClasseArticle()) {
      if (FArticle->EstValide()) FArticle->Restituer();
      FArticle = nullptr;
    }
    // The table of transients was chosen for the old table's class, so Article() must look it up
    // again. A work copy of the same class is kept and relinked there.
    FTableTransitoires = nullptr;
  }
  FReference = reference;
}

TArticle* TArticleEtReference::Article() {
  if (!FReference.Table) return nullptr;
  if (FArticle && FArticle->EstValide()) {
    TypeReferenceArticle r = FArticle->Reference();
    // Relinking happens only when the work copy points elsewhere, so asking twice for one entry
    // gives the same article untouched. Lier and Obtenir take the row index plus one: index 4 is
    // passed as 5.
    if (r.Table != FReference.Table || r.IndiceArticle != FReference.IndiceArticle)
      FArticle->Lier(FReference.Table, FReference.IndiceArticle + 1, true);
    return FArticle;
  }
  if (!FTableTransitoires) FTableTransitoires = TTableDeTransitoires::TablePourClasse(FReference.Table->ClasseArticle());
  FArticle = FTableTransitoires->Obtenir(FReference.Table, FReference.IndiceArticle + 1);
  return FArticle;
}

// ---------------------------------------------------------------------------
// TListeArticles

TListeArticles::TListeArticles(bool confier, bool dynamique, Integer elementsParPage)
    : TArrayOfReferenceArticle(elementsParPage, dynamique, false, confier) {
  if (confier) ConfierAuRamasseMiettes();
}

TListeArticles::~TListeArticles() {
  Etat = 2;
  RetirerDuRamasseMiettes();
}

bool TListeArticles::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetTemporaire>(this, iid, obj) || TArrayOfReferenceArticle::GetInterface(iid, obj);
}

Boolean TListeArticles::ConfierAuRamasseMiettes() { return TSingletonRamasseMiettes::Ajouter(this); }
Boolean TListeArticles::RetirerDuRamasseMiettes() {
  // Nothing to withdraw before the collector exists.
  return TSingletonRamasseMiettes::Collecteur() && TSingletonRamasseMiettes::Retirer(this);
}
Boolean TListeArticles::EstConfie() {
  return TSingletonRamasseMiettes::Collecteur() && TSingletonRamasseMiettes::IndiceDe(this) >= 0;
}

TListeArticles* TListeArticles::CreerCopie(const TListeArticles& source, bool confier) {
  auto* l = new TListeArticles(confier, true, 32);
  l->Copier(source, 0);
  return l;
}

void TListeArticles::Copier(const TListeArticles& source, Integer depuis) {
  // The source must be another list, as this one is emptied before the source is read. Copying
  // from rank 3 of 5 entries takes ranks 3 and 4.
  Vider();
  for (Integer i = depuis < 0 ? 0 : depuis, n = source.NombreElements(); i < n; ++i)
    Ajouter(source.GetElementDuNieme(i));
}

void TListeArticles::AjouterNumero(Integer ligne, TCustomTable* table) {
  Ajouter(TypeReferenceArticle::Vers(table, ligne));
}

void TListeArticles::AjouterArticle(TArticle* article) {
  if (article && article->EstValide()) Ajouter(article->Reference());
}

void TListeArticles::RetirerNumero(Integer ligne, TCustomTable* table) {
  Retirer(TypeReferenceArticle::Vers(table, ligne));
}

bool TListeArticles::Parcourir(TCustomTraiterArticle* visiteur, Integer depuis) {
  Integer p = depuis < 0 ? 0 : depuis;
  while (p < NombreElements()) {
    TypeReferenceArticle e = GetElementDuNieme(p);
    auto* t = dynamic_cast<TTable*>(e.Table);
    if (!t || !t->ArticleExiste(e.IndiceArticle)) {
      // The rank stays put, because the next entry slides into it.
      Supprimer(p, false);
      continue;
    }
    visiteur->Position = p;
    visiteur->DefinirReference(e);
    // The stop answer is acted on only after the entry is settled, so a deleted article leaves the
    // list even when the walk ends there. If the visitor deletes the article at rank 1 of 3, its
    // entry goes and rank 1 then holds the former rank 2.
    bool arret = visiteur->Traiter(this);
    // The visitor may have deleted the article: its entry goes.
    if (p < NombreElements() && t->ArticleExiste(e.IndiceArticle))
      ++p;
    else if (p < NombreElements())
      Supprimer(p, false);
    if (arret) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Visitors and filters

bool TTracerArticle::Traiter(TListeArticles*) {
  TCustomTable* t = ReferenceCourante().Table;
  if (UneLigne) {
    if (!Texte.empty()) Texte += "\r\n";
    Texte += t->TexteArticle(ReferenceCourante().IndiceArticle);
  } else {
    Texte += t->TracerArticle(ReferenceCourante().IndiceArticle, Traceur);
  }
  return false;
}

// A deletion that returns false stops the walk, and Parcourir then returns true.
bool TTraiterDestruction::Traiter(TListeArticles*) { return !ReferenceCourante().Table->Supprimer(Numero()); }

bool TFiltreSuppressionReferencant::Filtrer(TCustomChamp* champReference) {
  auto* c = dynamic_cast<TChampReference*>(champReference);
  if (!c) return false;
  switch (c->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    // The article is retained as under RSR_Suppression, but Interdit records that one reference
    // forbids the deletion. Nothing here clears it, so it stays set for the articles that follow.
    case RSR_SuppressionInterdite: Interdit = true; return true;
    default: return false;
  }
}

bool TFiltreDestructionReferencant::Filtrer(TCustomChamp* champReference) {
  auto* c = dynamic_cast<TChampReference*>(champReference);
  if (!c) return false;
  switch (c->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_ValeurParDefaut: {
      Integer ligne = ReferenceCourante().IndiceArticle;
      // The stored reference is read before it is overwritten, because its table is where the
      // default article is sought. Without a class or a table the field is given null.
      TypeReferenceArticle cible = c->ValeurStockee(ligne);
      TArticleClass classe = TArticle::ClasseArticle(c->ClasseReferencee());
      TArticle* defaut = classe && cible.Table ? classe->ArticleParDefaut(cible.Table) : nullptr;
      c->SetReferenceArticle(defaut, ligne);
      // The reference has been changed as a side effect of filtering, so the article is turned
      // down instead of being retained like those under RSR_Suppression.
      return false;
    }
    default: return false;
  }
}
