/*
 * Keeps a table's rows and its indexes in step through insertion, change, deletion and copying.
 * Inserer goes through Affecter, which compares, checks uniqueness, takes the row out of the
 * indexes, writes the fields and indexes it again; AnnulerModification reverses a change that was
 * refused. SupprimerArticle deletes the referencing articles before the row itself, so one call
 * can reach into other tables. A number given to a table is the zero-based row plus one, while
 * TArticle::Numero() is used here as the row itself. Most refusals are told by the return value,
 * with the reason in FDerniereErreur.
 */
#include "database/Table.h"

#include <algorithm>
#include <utility>

#include "database/ChampReference.h"
#include "database/FabriqueArticles.h"
#include "database/ListeArticles.h"
#include "database/Referentiel.h"
#include "database/TableDeTransitoires.h"
#include "framework/Traceur.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace {
TEnsembleChamps TousLesChamps() {
  // With all fields marked as changed, no index can take the row for one its key does not concern.
  // The deletions use this.
  TEnsembleChamps t;
  t.set();
  return t;
}
}  // namespace

TypeEventId TTable::EvenementAvantModification() {
  // Drawn at the first call and then shared by all tables, so a subscriber uses the same id
  // whichever table it listens to.
  static const TypeEventId id = TObjetAbonnant::NouvelIdentifiantEvent();
  return id;
}
TypeEventId TTable::EvenementApresModification() {
  static const TypeEventId id = TObjetAbonnant::NouvelIdentifiantEvent();
  return id;
}
TypeEventId TTable::EvenementAvantSuppression() {
  static const TypeEventId id = TObjetAbonnant::NouvelIdentifiantEvent();
  return id;
}
TypeEventId TTable::EvenementApresSuppression() {
  static const TypeEventId id = TObjetAbonnant::NouvelIdentifiantEvent();
  return id;
}

TTable::TTable(TArticleClass classe, Integer elementsParPage, bool indexParDefaut, TBase* base)
    : TCustomTable(classe, elementsParPage, base), FIndex(std::make_unique<TArrayOfIndex>(32, true, false, false)) {
  SetFabrique(std::make_unique<TFabriqueArticles>(this));
  if (indexParDefaut) CreerIndexParDefaut();
  // Counted here as well for a table built without default indexes, where CreerIndexParDefaut has
  // not run.
  FNombreIndexDeclares = NombreIndex();
}

TTable::~TTable() {
  // Set before anything is released, so that code called during the teardown can tell that the
  // table is going.
  FEtat = ETT_Destruction;
  FListeVerification.reset();
  // Work copies must not keep an origin in a table that is gone.
  if (TTableDeTransitoires* t = TTableDeTransitoires::TableExistante(FClasseArticle)) t->OublierTable(this);
  LibererContenu();
  LibererIndex();
}

void TTable::LibererIndex() {
  for (Integer i = NombreIndex() - 1; i >= 0; --i) delete FIndex->GetElement(i);
  FIndex->Vider();
}

void TTable::CreerIndexParDefaut() {
  // Declared first, so on a table without indexes it gets number 0. The uniqueness check in
  // Affecter starts at 1 and relies on this.
  FNumeroIndex0 = DeclarerIndexParties("Index0", {}, ruiSansRegle);
  InitialiserIndex();
  if (FClasseArticle && FClasseArticle->InitialiserTable) FClasseArticle->InitialiserTable(this);
  // Counted after the class has had its turn to declare indexes. Those added later are not in the
  // count, and the schema save leaves them out.
  FNombreIndexDeclares = NombreIndex();
}

void TTable::CreerArticlesParDefaut() {
  if (FClasseArticle && FClasseArticle->CreerArticlesParDefaut) FClasseArticle->CreerArticlesParDefaut(this);
}

// ---------------------------------------------------------------------------
// Indexes

Integer TTable::DeclarerIndexParties(const std::string& nom, const std::vector<TypePartieIndex>& parties, Byte regle) {
  // An Exception raised while the index is built becomes NumeroAucun, and the table's indexes stay
  // as they were. Callers must test the number.
  std::unique_ptr<TIndex> index;
  try {
    index = std::make_unique<TIndex>(nom, this, parties, regle);
  } catch (const Exception&) {
    return NumeroAucun;
  }
  return AjouterIndex(std::move(index));
}

Integer TTable::AjouterIndex(std::unique_ptr<TIndex> index) {
  // An index built for another table is refused, and freed, since this method owns it from the
  // call on.
  if (!index || index->Table() != this) return NumeroAucun;
  // The state is set before the rows go in, so that an index added during loading treats them as
  // the others do. IndexerTout then takes the rows already present, which lets an index join a
  // filled table.
  if (FEtat == ETT_Chargement) index->SetEtat(EI_EnChargement);
  index->IndexerTout();
  // At the next index: the index's number is its position.
  Integer numero = NombreIndex();
  FIndex->SetElement(index.release(), numero);
  return numero;
}

Integer TTable::DeclarerIndex(const std::string& nom, const std::vector<Integer>& triplets, Byte regle) {
  // The flat list is cut in threes: {3, 1, 0, 5, 7, 2} becomes the parts {3, 1, 0} and {5, 1, 2},
  // the middle value being reduced to 0 or 1. An incomplete last triplet refuses the whole
  // declaration.
  if (triplets.size() % 3 != 0) return NumeroAucun;
  std::vector<TypePartieIndex> parties;
  for (std::size_t i = 0; i < triplets.size(); i += 3)
    parties.push_back({triplets[i], static_cast<Byte>(triplets[i + 1] != 0), triplets[i + 2]});
  return DeclarerIndexParties(nom, parties, regle);
}

// Case is ignored and the first match wins; declaring an index does not check that its name is
// new.
Integer TTable::NumeroIndex(const std::string& nom) const {
  for (Integer i = 0; i < NombreIndex(); ++i)
    if (SameText(Index(i)->Nom(), nom)) return i;
  return NumeroAucun;
}

// Gives the position together with `resultat`, which says how the search ended. PositionDansIndex
// drops the latter, so a caller who needs it must come here.
Integer TTable::ChercherDansIndex(TArticle* article, Integer index, Integer& resultat) {
  TIndex* i = Index(index);
  if (!i) {
    FDerniereErreur = ET_IndexInexistant;
    resultat = RR_AuDela;
    return NumeroAucun;
  }
  Integer position;
  resultat = i->Chercher(article, position);
  return position;
}

Integer TTable::PositionDansIndex(TArticle* article, Integer index) {
  Integer resultat;
  return ChercherDansIndex(article, index, resultat);
}

TListeArticles* TTable::ListeIndex(Integer index) {
  TIndex* i = Index(index);
  if (!i) {
    FDerniereErreur = ET_IndexInexistant;
    return nullptr;
  }
  // The list is a copy of the index's order at this moment, so later changes to the index do not
  // reorder it.
  auto* liste = new TListeArticles(true, true, 32);
  for (Integer l : i->Tries()) liste->AjouterNumero(l, this);
  return liste;
}

bool TTable::Parcourir(Integer index, TCustomTraiterArticle* visiteur) {
  std::unique_ptr<TListeArticles> liste(ListeIndex(index));
  if (!liste) return false;
  // The unique_ptr frees the list, so the collector must let go of it first or it would be freed
  // twice. The visitor walks this copy and not the index itself.
  liste->RetirerDuRamasseMiettes();
  return liste->Parcourir(visiteur);
}

TListeArticles* TTable::ArticlesReferencant(const TypeReferenceArticle& reference, Integer champ,
                                            TCustomFiltreArticle* filtre) {
  auto* liste = new TListeArticles(true, true, 32);
  auto* c = dynamic_cast<TChampReference*>(Champ(champ));
  // A field that is not a reference gives an empty list, not a null one, so callers can walk the
  // answer without a test.
  if (!c) return liste;
  TCustomFiltreArticle tous;
  if (!filtre) filtre = &tous;
  for (Integer l : c->LignesReferencant(reference)) {
    // The filter is told which row is meant before it is asked about the field, so the two calls
    // must stay in this order.
    filtre->DefinirReference(TypeReferenceArticle::Vers(this, l));
    if (filtre->Filtrer(c)) liste->AjouterNumero(l, this);
  }
  return liste;
}

Integer TTable::ArticleALaPosition(Integer position, Integer index) {
  TIndex* i = Index(index);
  if (!i) {
    FDerniereErreur = ET_IndexInexistant;
    return NumeroAucun;
  }
  // The largest Integer is turned away without asking the index. A row found is answered as a
  // number: row 0 gives 1.
  Integer ligne = position > 0x7FFFFFFE ? NumeroAucun : i->NumeroALaPosition(position);
  if (ligne == NumeroAucun) {
    FDerniereErreur = ET_ArticleInexistant;
    return NumeroAucun;
  }
  return ligne + 1;
}

TArticle* TTable::Article(Integer numero, bool transitoire) {
  // NumeroAucun is ruled out before 1 is subtracted, which would turn it into a value like any
  // other row.
  if (numero == NumeroAucun || !ArticleExiste(numero - 1)) {
    FDerniereErreur = ET_ArticleInexistant;
    return nullptr;
  }
  // A work copy is asked for by number, the table's own article by row.
  if (transitoire) return TArticle::ObtenirTransitoire(FClasseArticle, this, numero);
  return FFabrique->ArticleDuNumero(numero - 1);
}

TArticle* TTable::ArticleDeLIndex(Integer index, Integer position, bool transitoire) {
  TIndex* i = Index(index);
  if (!i) {
    FDerniereErreur = ET_IndexInexistant;
    return nullptr;
  }
  Integer ligne = i->NumeroALaPosition(position);
  if (ligne == NumeroAucun) {
    FDerniereErreur = ET_ArticleInexistant;
    return nullptr;
  }
  TArticle* a = Article(ligne + 1, transitoire);
  if (a) a->PositionIndex = position;
  return a;
}

void TTable::SetEtat(Byte etat) {
  // The indexes follow the table: loading puts them in loading too, and any other state makes them
  // valid. While loading, Affecter also skips its uniqueness check.
  FEtat = etat;
  for (Integer i = 0; i < NombreIndex(); ++i) Index(i)->SetEtat(etat == ETT_Chargement ? EI_EnChargement : EI_Valide);
}

void TTable::RetirerDesIndex(Integer ligne, const TEnsembleChamps& modifies, bool pourDeBon) {
  for (Integer i = 0; i < NombreIndex(); ++i) Index(i)->Retirer(ligne, modifies, pourDeBon);
}

// ---------------------------------------------------------------------------
// Insertion and modification

Integer TTable::Inserer(TArticle* article) {
  if (!article || !article->Table()) return NumeroAucun;
  // The old origin is let go before the insertion; Lier below gives the copy its new one.
  if (article->Genre() == GA_Transitoire) article->DelierOrigine();
  // NumeroAucun asks Affecter for a new row, and the number of that row comes back in `ligne`.
  Integer ligne = NumeroAucun;
  if (!Affecter(article, ligne)) return NumeroAucun;
  if (FListeVerification) FListeVerification->AjouterNumero(ligne, this);
  // A work copy takes the new article as its origin, a reference article
  // designates it; an article object of a table stays its table's.
  if (article->Genre() != GA_Table) article->Lier(this, ligne + 1, false);
  return ligne + 1;
}

bool TTable::Affecter(TArticle* article, Integer& ligne) {
  if (!article || !article->Table() || article->Numero() == NumeroAucun) {
    FDerniereErreur = ET_AssignationImpossible;
    return false;
  }
  TCustomTable* source = article->Table();
  Integer ligneSource = article->Numero();
  bool nouveau = ligne == NumeroAucun;

  // 1-2. The fields that change (every field of a new article).
  std::vector<Integer> champs;
  TEnsembleChamps modifies;
  for (Integer i = 0; i < NombreChamps(); ++i) {
    // Fields are matched by position, so a source from another table is accepted and the fields it
    // lacks are left alone.
    TCustomChamp* s = source->Champ(i);
    if (!s) continue;
    if (!nouveau) {
      Integer r = Champ(i)->Comparer(s, ligneSource, 0, 0, ligne);
      // Only 1 and -1 count as a difference; equality and any other answer leave the field out of
      // the change.
      if (r != 1 && r != -1) continue;
    }
    champs.push_back(i);
    if (i < 256) modifies.set(i);
  }
  // Writing the same values to an existing row ends here as a success, with no event and no work
  // on the indexes.
  if (champs.empty()) return true;

  // 3. Uniqueness (the default index is never unique).
  if (FEtat != ETT_Chargement)
    for (Integer i = 1; i < NombreIndex(); ++i)
      if (Index(i)->EstUnique() && Index(i)->Doublon(article, modifies)) {
        // Remembers which index refused. Nothing has been written yet, so there is nothing to
        // undo.
        FIndexEnDoublon = i;
        FDerniereErreur = ET_Doublon;
        return false;
      }

  // 4. A row for a new article; an existing one leaves the indexes its
  // change concerns and keeps its old values aside.
  std::vector<std::any> anciennes;
  if (nouveau) {
    if (!NouvelArticle(ligne)) return false;
  } else {
    // The row must leave while its fields still hold the old key, by which the indexes find it.
    // The old values are then kept in the order of `champs`, so anciennes[k] belongs to field
    // champs[k].
    RetirerDesIndex(ligne, modifies, false);
    anciennes.reserve(champs.size());
    for (Integer c : champs) anciennes.push_back(Champ(c)->ValeurBrute(ligne));
  }

  // 5-6. The new values.
  Notifier(EvenementAvantModification(), article);
  bool refuse = false;
  for (Integer c : champs) {
    TCustomChamp* f = Champ(c);
    if (f->AvecInfosAcces()) continue;
    // Each write stands between AvantModification and ApresModification, and the undo keeps to the
    // same pairing.
    f->AvantModification(ligne, false);
    f->CopierValeur(source->Champ(c), ligneSource, ligne);
    // A refusal is only noted, and the loop goes on to the remaining fields; the undo below then
    // handles the whole list at once.
    if (!f->ApresModification(ligne)) refuse = true;  // a null reference refused
  }

  // 7. Every index takes the row; a refusal puts everything back.
  for (Integer i = 0; i < NombreIndex() && !refuse; ++i)
    if (!Index(i)->Inserer(ligne, modifies, false, nouveau)) {
      // Passing `i` says that indexes 0 to i - 1 have taken the row and must give it back.
      AnnulerModification(ligne, nouveau, i, modifies, champs, anciennes);
      FDerniereErreur = ET_ErreurIndexation;
      return false;
    }
  // The index loop did not run in this case, so 0 is passed and no index is asked to release the
  // row.
  if (refuse) {
    AnnulerModification(ligne, nouveau, 0, modifies, champs, anciennes);
    FDerniereErreur = ET_ErreurIndexation;
    return false;
  }

  // 8.
  Notifier(EvenementApresModification(), article);
  return true;
}

// Reverses a change Affecter could not finish. `refuse` is the number of the refusing index, and
// so the count of those that accepted: with 2, indexes 0 and 1 are undone. The order matters: out
// of the indexes by the new key, then the old values back, then in again by the old key.
void TTable::AnnulerModification(Integer ligne, bool nouveau, Integer refuse, const TEnsembleChamps& modifies,
                                 const std::vector<Integer>& champs, const std::vector<std::any>& anciennes) {
  // The indexes that took the new values let the row go while they can still
  // find it by them.
  for (Integer i = 0; i < refuse; ++i) Index(i)->Retirer(ligne, modifies, true);
  if (nouveau) {
    // The row was made for this article: it goes, and the table is as before.
    // The refusing index and those after it never took it.
    for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->AvantModification(ligne, true);
    // SupprimerNumero would take the row out of the indexes a second time, so only the row itself
    // is removed here.
    SupprimerLigne(ligne);
    return;
  }
  for (std::size_t k = 0; k < champs.size(); ++k) {
    TCustomChamp* f = Champ(champs[k]);
    f->AvantModification(ligne, false);
    f->RestaurerValeurBrute(ligne, anciennes[k]);
    f->ApresModification(ligne);
  }
  // Back where the old key puts it. The indexes from the refusing one on
  // still hold the row by its old key or have it waiting.
  for (Integer i = 0; i < refuse; ++i) Index(i)->Inserer(ligne, modifies, true, false);
}

// ---------------------------------------------------------------------------
// Deletion

bool TTable::SupprimerLigne(Integer ligne) {
  // The fields and indexes must have released the row already. The base method is named explicitly
  // because this class's SupprimerNumero calls SupprimerLigne, and the two would call each other
  // without end.
  if (!TCustomTable::SupprimerNumero(ligne + 1)) return false;
  FFabrique->Liberer(ligne);
  if (FListeVerification) FListeVerification->RetirerNumero(ligne, this);
  return true;
}

bool TTable::AffecterNumero(Integer numero, TArticle* article) {
  if (!TCustomTable::AffecterNumero(numero, article)) return false;
  if (FListeVerification) {
    TypeReferenceArticle r = TypeReferenceArticle::Vers(this, numero - 1);
    // Tested first, so that a number assigned again during verification is not listed twice.
    if (!FListeVerification->Contient(r)) FListeVerification->Ajouter(r);
  }
  return true;
}

// Removes the row with neither permission test, cascade nor events; SupprimerArticle is the one
// that does all three. The fields are warned and the indexes cleared while the row still has its
// values.
bool TTable::SupprimerNumero(Integer numero) {
  Integer ligne = numero - 1;
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->AvantModification(ligne, true);
  RetirerDesIndex(ligne, TousLesChamps(), true);
  return SupprimerLigne(ligne);
}

namespace {

// The articles referencing `article` that the filter keeps, as (table, row).
std::vector<std::pair<TCustomTable*, Integer>> Referencant(TArticle* article, TCustomFiltreArticle& filtre,
                                                          TBase* base) {
  // The references are copied into plain pairs and the list is freed on return, so the caller can
  // delete rows while it loops. The second member is a row, hence the l + 1 when deleting.
  std::unique_ptr<TListeArticles> liste(TReferentiel::ArticlesReferencantArticle(article, &filtre, 0, base));
  liste->RetirerDuRamasseMiettes();
  std::vector<std::pair<TCustomTable*, Integer>> r;
  for (Integer i = 0; i < liste->NombreElements(); ++i) {
    TypeReferenceArticle e = liste->GetElementDuNieme(i);
    r.emplace_back(e.Table, e.IndiceArticle);
  }
  return r;
}

}  // namespace

bool TTable::SuppressionPermise(TArticle* article) {
  TResultat* refus = article->TesterSuppression();
  return refus == nullptr;  // a refusal is dropped: the collector frees it
}

bool TTable::DetruireReferencant(TArticle* article) {
  TFiltreDestructionReferencant filtre;
  for (auto& [t, l] : Referencant(article, filtre, FBase)) {
    // Already gone through another cascade: nothing to do.
    if (!t->ArticleExiste(l)) continue;
    // Each referencing article is deleted through its own table. The first refusal stops the loop,
    // and the articles deleted before it stay deleted.
    if (!t->Supprimer(l + 1)) return false;
  }
  return true;
}

bool TTable::SupprimerArticle(TArticle* article) {
  // 1.
  if (!article || article->Table() != this || !ArticleExiste(article->Numero())) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  Integer ligne = article->Numero();
  // 2.
  if (!SuppressionPermise(article)) {
    FDerniereErreur = ET_SuppressionImpossible;
    return false;
  }
  // 3.
  Notifier(EvenementAvantSuppression(), article);
  // 4.
  if (!DetruireReferencant(article)) {
    FDerniereErreur = ET_SuppressionImpossible;
    return false;
  }
  // 5-6.
  for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->AvantModification(ligne, true);
  RetirerDesIndex(ligne, TousLesChamps(), true);
  // Work copies drop this row as their origin while it still exists, so that none goes on naming a
  // deleted row.
  if (TTableDeTransitoires* t = TTableDeTransitoires::TableExistante(FClasseArticle)) t->OublierOrigine(ligne, this);
  // 7.
  if (!SupprimerLigne(ligne)) {
    FDerniereErreur = ET_SuppressionImpossible;
    return false;
  }
  // 8.
  Notifier(EvenementApresSuppression(), nullptr);
  return true;
}

bool TTable::Supprimer(Integer numero) {
  TArticle* a = Article(numero, false);
  if (!a) return false;
  return SupprimerArticle(a);
}

// ---------------------------------------------------------------------------
// Copies, errors, traces

void TTable::Assigner(TCustomTable* source, Integer mode, TBase* base) {
  auto* src = dynamic_cast<TTable*>(source);
  // The indexes go first because their key parts point at this table's fields, which the base copy
  // is about to work on.
  LibererIndex();
  TCustomTable::Assigner(source, mode, base);
  SetFabrique(std::make_unique<TFabriqueArticles>(this));
  // A source of another kind has no indexes to give, so the table is left without any.
  if (!src) return;
  // Each index is cloned by the index array's copy onto this table's fields.
  TParametreAssignationIndex contexte(mode, this, source, base);
  try {
    FIndex->Assigner(*src->FIndex, &contexte);
  } catch (...) {
    // A copy that fails part way leaves no half-built set of indexes, and the exception still
    // reaches the caller.
    LibererIndex();
    throw;
  }
  // An index's number is its position, so the source's numbers hold for the clones as well.
  FNumeroIndex0 = src->FNumeroIndex0;
  FNombreIndexDeclares = src->FNombreIndexDeclares;
  // A source being destroyed does not pass that state on: the copy starts as normal.
  FEtat = src->FEtat == ETT_Destruction ? Byte(ETT_Normal) : src->FEtat;
}

std::string TexteErreurTable(Integer code) {
  switch (code) {
    case ET_ArticleInexistant: return "CustomTable : Article inexistant";
    case ET_Doublon: return "Table : Création d'un doublon";
    case ET_ErreurIndexation: return "Table : Erreur sur indexation";
    case ET_IndexInexistant: return "Table : Index non existant";
    case ET_SuppressionImpossible: return "CustomTable : Suppression article impossible";
    case ET_AssignationImpossible: return "CustomTable : Assignation impossible";
    case ET_TablePleine: return "CustomTable : Table pleine";
    default: return {};
  }
}

std::string TTable::TexteErreur() { return TexteErreurTable(FDerniereErreur); }

void TTable::TexteTraceEntete(TCustomTraceur* traceur, std::string& texte) {
  texte = TracerValeur(traceur ? traceur : TraceurParDefaut(), "Nombre Articles", IntToStr(FNombreArticles));
}

void TTable::TexteTraceValeurs(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = OuvrirSection(traceur, "table",
                        std::string("TTable (") + (FClasseArticle ? FClasseArticle->Name : "") + ")");
  // Raised for the rows and lowered again before the section closes; the tracer is the caller's or
  // the shared default, so the two calls must balance.
  traceur->SetNiveau(traceur->Niveau() + 1);
  for (Integer l = 0, n = NombreLignes(); l < n; ++l)
    if (ArticleExiste(l)) texte += TracerArticle(l, traceur);
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += FermerSection(traceur, "table");
}

void TTable::Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
  // Level 0 gives the short form, one text per article, and only when FTraceActive is set;
  // otherwise the text comes back empty.
  if (niveau == 0) {
    texte.clear();
    if (FTraceActive) Trace(texte);
    return;
  }
  TCustomTable::Tracer(niveau, traceur, texte);
}

void TTable::Trace(std::string& texte) {
  texte.clear();
  for (Integer l = 0, n = NombreLignes(); l < n; ++l) {
    if (!ArticleExiste(l)) continue;
    // The separator goes in front of each text but the first: "a" and "b" give "a\r\nb", with
    // nothing after the last.
    if (!texte.empty()) texte += "\r\n";
    texte += TexteArticle(l);
  }
}
