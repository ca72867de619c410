/*
 * Gives database tables, articles and bases a network identity that a peer can take over, and
 * reads and writes them in full, by reference or as declarations. Construction with a base or a
 * name enters the object in the identification registry, and inscrite_ records that the destructor
 * must take it out again. A base declares itself and then its tables into a list. A second base
 * consumes such a list in Parametrer, itself first, then its tables matched by article class name.
 * Articles take their identifiers from a counter held by their table. A base also passes
 * transaction calls on to the peer types whose names it lists.
 */
#include "database/ReseauTables.h"

#include "database/Referentiel.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(STableReseauClasseArticle,
                 "Erreur de lecture du flux : la classe %s n'est pas une classe d'articles");

Q_INSCRIRE_CLASSES(TTableReseau, TArticleReseau, TInfoDeclarationTableReseau, TInfoDeclarationBaseReseau,
                   TBaseReseau, TTablePersistante, TBasePersistante)

namespace {

// A null mode answers false, so writing or reading without a form still includes the base. Sauver
// and Charger must both go through this test, or one would write an object that the other does not
// read.
bool FormeSansBase(TFormatSerialisationClass mode) {
  return mode == TFSObjetParReference::StaticClass() || mode == TFSDeclarationObjet::StaticClass();
}

// An object read where a registered object was expected: kept when it is the
// object registered under its identifier (its registrant owns it), freed
// otherwise. Answers the registered object or nil.
TObject* GarderSiInscrit(TObject* objet) {
  if (!objet) return nullptr;
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  // Compares pointers, not just identifiers: a freshly read object carrying the same identifier as
  // a registered one is still a different object, and is freed.
  if (reseau && TGestionnaireIdentificationReseau::ObjetParIdentifiant(reseau->GetIdentifiant()) == objet)
    return objet;
  delete objet;
  return nullptr;
}

}  // namespace

// ---- TTableReseau ---------------------------------------------------------------------

TTableReseau::TTableReseau()
    : TTable(TArticle::StaticClass(), 1024, false, nullptr),
      connecteurs_(new TArrayOfIConnecteurDeDonnee(32, true, false, false)),
      numerosReseau_(new TArrayOfCardinal(32, true, false, false)) {}

// Unlike the blank constructor, this one registers the table, so inscrite_ can become true here. A
// blank table stays out of the registry until Parametrer applies a declaration to it.
TTableReseau::TTableReseau(TArticleClass classe, Integer elementsParPage, TBase* base)
    : TTable(classe, elementsParPage, true, base),
      connecteurs_(new TArrayOfIConnecteurDeDonnee(32, true, false, false)),
      numerosReseau_(new TArrayOfCardinal(32, true, false, false)) {
  inscrite_ = TGestionnaireIdentificationReseau::InscrireObjet(this);
  TSingletonVerifiables::Ajouter(SupportsAs<IVerifiable>(static_cast<TObject*>(this)));
}

TTableReseau::~TTableReseau() {
  // The verification service lets go of the table's delegate in
  // ~TCustomTable; the registry is left here.
  if (inscrite_) TGestionnaireIdentificationReseau::DesinscrireObjet(this);
}

bool TTableReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetReseau>(this, iid, obj) || InterfaceEntry<IFSDeclarationObjet>(this, iid, obj) ||
         InterfaceEntry<IFSObjetParReference>(this, iid, obj) ||
         InterfaceEntry<ISerializable>(static_cast<IObjetReseau*>(this), iid, obj) ||
         TTable::GetInterface(iid, obj);
}

void TTableReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (mode) mode->SauverObjet(this, CommeInterfaceFormateur(formateur));
  if (!FormeSansBase(mode)) formateur->EcrireObjet(Base(), mode);
}

void TTableReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  // Reset before the form reads, because the form may set the class itself through
  // LireDeclaration. With a form that reads no class, the table ends up on TArticle.
  FClasseArticle = TArticle::StaticClass();
  if (mode) mode->ChargerObjet(this, CommeInterfaceFormateur(formateur));
  // The result is dropped on purpose, but the read must take place: Sauver wrote an object here,
  // and skipping it would leave the stream misplaced for whatever follows.
  if (!FormeSansBase(mode)) GarderSiInscrit(formateur->LireObjet(mode));
}

void TTableReseau::Declarer(TDeclarationObjetsReseau* declarations) {
  declarations->Ajouter(new TInfoDeclarationTableReseau(this));
}

void TTableReseau::Parametrer(TDeclarationObjetsReseau* declarations) {
  // A table without an article class searches for the empty name, which is also what
  // TInfoDeclarationTableReseau::Construire stores for such a table.
  const std::string nom = ClasseArticle() ? std::string(ClasseArticle()->Name) : std::string();
  for (Integer i = 0; i < declarations->Nombre(); ++i) {
    auto* d = dynamic_cast<TInfoDeclarationTableReseau*>(declarations->Declaration(i));
    // The cast passes over declarations of other kinds, such as a base's. When nothing matches,
    // the table keeps its identifier and the list is untouched.
    if (!d || d->NomClasseArticle() != nom) continue;
    // Taking the declaration out prevents a second table of the same class from receiving the same
    // identifier. With declarations A1, A2 for class A, the first table takes A1 and the next
    // finds A2. The method returns straight after, so the index is not used on the shortened list.
    std::unique_ptr<TCustomInfoDeclaration> prise(declarations->Extraire(i));
    prise->AppliquerA(this);
    // Applying the declaration registers the table under the declared identifier, so even a table
    // built blank must now leave the registry on destruction.
    inscrite_ = true;
    return;
  }
}

void TTableReseau::EcrireDeclaration(IFormatter* formateur) {
  EcrireIdentifiantReseau(formateur, identifiant_);
  formateur->EcrireString(ClasseArticle() ? ClasseArticle()->Name : "");
}

void TTableReseau::LireDeclaration(IFormatter* formateur) {
  identifiant_ = LireIdentifiantReseau(formateur);
  std::string nom;
  formateur->LireString(nom);
  TClass classe = ClasseDeNomLu(nom);
  TArticleClass article = TArticle::ClasseArticle(classe);
  // Thrown before FClasseArticle is assigned, so an unknown name or a class that is no article
  // class never becomes the table's class.
  if (!article) throw EReadError(Format(LoadResString(STableReseauClasseArticle), {nom}));
  FClasseArticle = article;
}

// ---- TArticleReseau ---------------------------------------------------------------------

bool TArticleReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISerializable>(this, iid, obj) || TArticle::GetInterface(iid, obj);
}

void TArticleReseau::InitialiserTable(TTable* table) {
  TArticle::InitialiserTable(table);
  table->DeclarerIndex("ArticleParIdent", {0, 0, 0}, ruiCleUnique);
}

TypeIdent TArticleReseau::GetIdent() const {
  // 0 stands for "no identifier": on a new table the counter starts at 0 and Creer gives 1 first.
  // The same answer comes back when field 0 is not a TChampIdent.
  if (!Table() || Numero() == NumeroAucun) return 0;
  auto* champ = dynamic_cast<TChampIdent*>(Table()->Champ(0));
  return champ ? champ->Valeur(Numero()) : 0;
}

void TArticleReseau::SetIdent(TypeIdent ident) {
  if (!Table() || Numero() == NumeroAucun) return;
  if (auto* champ = dynamic_cast<TChampIdent*>(Table()->Champ(0))) champ->SetValeur(Numero(), ident);
}

TResultat* TArticleReseau::Creer(TTable* table) {
  auto* reseau = dynamic_cast<TTableReseau*>(table);
  // While the table is loading, the article goes through the plain creation and neither receives a
  // new identifier nor moves the counter.
  if (!reseau || reseau->Etat() == ETT_Chargement) return TArticle::Creer(table);
  // The identifier is set before the inherited creation, and the counter moves only afterwards.
  // With DernierIdent at 4 the article gets 5; if creation fails the counter stays at 4 and the
  // next attempt uses 5 again.
  SetIdent(reseau->DernierIdent() + 1);
  TResultat* resultat = TArticle::Creer(table);
  if (!EstErreur(resultat)) reseau->SetDernierIdent(reseau->DernierIdent() + 1);
  return resultat;
}

TResultat* TArticleReseau::ModifierReseau(Integer, TArticle* source) { return TArticle::Modifier(source); }

TResultat* TArticleReseau::SupprimerReseau(Integer) { return TArticle::Supprimer(); }

void TArticleReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireCardinal(GetIdent());
  // Stays null for an article that is not valid. An object is written even then, because Charger
  // reads one unconditionally after the identifier.
  TCustomTable* table = nullptr;
  if (EstValide()) table = Genre() == GA_Transitoire ? Reference().Table : Table();
  formateur->EcrireObjet(table, TFSObjetParReference::StaticClass());
}

void TArticleReseau::Charger(IFormatter* formateur, TFormatSerialisationClass) {
  Cardinal ident = 0;
  formateur->LireCardinal(ident);
  TObject* lu = GarderSiInscrit(formateur->LireObjet(TFSObjetParReference::StaticClass()));
  auto* table = dynamic_cast<TCustomTable*>(lu);
  // A null table is passed on as it is: the article becomes a reference with its number but no
  // table.
  DevenirReference(table, static_cast<Integer>(ident));
}

// ---- Declarations -------------------------------------------------------------------------

void TInfoDeclarationTableReseau::Construire(TObject* objet) {
  TInfoDeclarationObjetReseau::Construire(objet);
  auto* table = dynamic_cast<TCustomTable*>(objet);
  nomClasseArticle_ = table && table->ClasseArticle() ? table->ClasseArticle()->Name : "";
}

void TInfoDeclarationTableReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  // The inherited record comes first, and Charger must read in the same order.
  TInfoDeclarationObjetReseau::Sauver(formateur, mode);
  formateur->EcrireString(nomClasseArticle_);
}

void TInfoDeclarationTableReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TInfoDeclarationObjetReseau::Charger(formateur, mode);
  formateur->LireString(nomClasseArticle_);
}

void TInfoDeclarationBaseReseau::Construire(TObject* objet) {
  TInfoDeclarationObjetReseau::Construire(objet);
  auto* base = dynamic_cast<TBase*>(objet);
  // Both names start out equal, but they are written and read as two separate strings, so both
  // reads are needed to reach the table count.
  nomBase_ = nomBase2_ = base ? base->Nom() : "";
  nombreTables_ = base ? Cardinal(TReferentiel::NombreInstances(base)) : 0;
}

void TInfoDeclarationBaseReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TInfoDeclarationObjetReseau::Sauver(formateur, mode);
  formateur->EcrireString(nomBase_);
  formateur->EcrireString(nomBase2_);
  formateur->EcrireCardinal(nombreTables_);
}

void TInfoDeclarationBaseReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TInfoDeclarationObjetReseau::Charger(formateur, mode);
  formateur->LireString(nomBase_);
  formateur->LireString(nomBase2_);
  formateur->LireCardinal(nombreTables_);
}

Boolean TDeclarerTableReseau::Traiter(TObject* instance) {
  if (auto* o = SupportsAs<IObjetReseau>(instance)) o->Declarer(Declarations);
  // Answering false keeps the walk going to the next table. An instance that does not support
  // IObjetReseau is passed over without a declaration.
  return false;
}

Boolean TParametrerTableReseau::Traiter(TObject* instance) {
  if (auto* o = SupportsAs<IObjetReseau>(instance)) o->Parametrer(Declarations);
  return false;
}

// ---- TBaseReseau ----------------------------------------------------------------------------

TBaseReseau::TBaseReseau() : typesInterlocuteurs_(new TArrayOfString(32, true, false, false)) {
  typesInterlocuteurs_->SetAvecDoublons(false);
}

TBaseReseau::TBaseReseau(const std::string& nom)
    : TBase(nom, 1), typesInterlocuteurs_(new TArrayOfString(32, true, false, false)) {
  typesInterlocuteurs_->SetAvecDoublons(false);
  inscrite_ = TGestionnaireIdentificationReseau::InscrireObjet(this);
}

TBaseReseau::~TBaseReseau() {
  if (inscrite_) TGestionnaireIdentificationReseau::DesinscrireObjet(this);
}

bool TBaseReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetReseau>(this, iid, obj) || InterfaceEntry<IFSObjetParReference>(this, iid, obj) ||
         InterfaceEntry<IFSDeclarationObjet>(this, iid, obj) || InterfaceEntry<ITransactionnel>(this, iid, obj) ||
         InterfaceEntry<ISerializable>(static_cast<IObjetReseau*>(this), iid, obj) || TBase::GetInterface(iid, obj);
}

TCustomTable* TBaseReseau::CreerTable(TArticleClass classe) { return new TTableReseau(classe, 1024, this); }

// Overriding this one method is what makes the tables of a persistent base persistent; the
// arguments are the same as for a network base.
TCustomTable* TBasePersistante::CreerTable(TArticleClass classe) { return new TTablePersistante(classe, 1024, this); }

void TBaseReseau::Ecrire(IFormatter& formateur, TFormatSerialisationClass mode) {
  if (mode) mode->SauverObjet(this, CommeInterfaceFormateur(&formateur));
  // Only the reference form leaves out the base's own content. The declaration form still includes
  // it, unlike for a table, and Lire applies the same test to stay in step.
  if (mode != TFSObjetParReference::StaticClass()) TBase::Ecrire(formateur);
}

void TBaseReseau::Lire(IFormatter& formateur, TFormatSerialisationClass mode) {
  if (mode) mode->ChargerObjet(this, CommeInterfaceFormateur(&formateur));
  if (mode != TFSObjetParReference::StaticClass()) TBase::Lire(formateur);
}

void TBaseReseau::Assigner(TBase* source, bool garderTables) {
  TBase::Assigner(source, garderTables);
  // Assigning a base to itself must not remove its registry entry, hence the comparison with this.
  // A source that is not a network base leaves the identifier and registration alone.
  if (auto* reseau = dynamic_cast<TBaseReseau*>(source); reseau && reseau != this) {
    // The entry under the old identifier must not outlive this base: it goes
    // first, and the copied identifier stays the source's in the registry.
    if (inscrite_) TGestionnaireIdentificationReseau::DesinscrireObjet(this);
    identifiant_ = reseau->identifiant_;
  }
}

void TBaseReseau::Declarer(TDeclarationObjetsReseau* declarations) {
  // The base's declaration must go in before those of the tables, since Parametrer takes the entry
  // at index 0 as the base's when the list starts out empty.
  declarations->Ajouter(new TInfoDeclarationBaseReseau(this));
  TDeclarerTableReseau visiteur(declarations);
  Parcourir([&](TCustomTable* t) { return visiteur.Traiter(t); });
}

void TBaseReseau::Parametrer(TDeclarationObjetsReseau* declarations) {
  // Must run before the tables are visited: it removes the base's entry, leaving the table
  // declarations to be searched by class name. If nothing is extracted, the base keeps its
  // identity and the tables are still visited.
  if (std::unique_ptr<TCustomInfoDeclaration> premiere{declarations->Extraire(0)}) {
    premiere->AppliquerA(this);
    inscrite_ = true;
  }
  TParametrerTableReseau visiteur(declarations);
  Parcourir([&](TCustomTable* t) { return visiteur.Traiter(t); });
}

TTypeInterlocuteur* TBaseReseau::AjouterTypeInterlocuteur(TClass classe) {
  TTypeInterlocuteur* type = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(classe);
  // The name is listed only when the registry gave a type object, so an unsuccessful request
  // leaves no entry for the transaction loops.
  if (type && !typesInterlocuteurs_->Contient(classe->Name)) typesInterlocuteurs_->Ajouter(classe->Name);
  return type;
}

TTypeInterlocuteur* TBaseReseau::TypeInterlocuteurInscrit(TClass classe) {
  // A type known to the registry but not added to this base answers nil, so each base sees only
  // the peer types it has listed.
  if (!classe || !typesInterlocuteurs_->Contient(classe->Name)) return nullptr;
  return TGestionnaireTypesInterlocuteur::TypeInterlocuteurExistant(classe);
}

void TBaseReseau::DebuterTransaction() {
  // Set before the peer types are called, so EnTransaction already answers true while they start.
  enTransaction_ = true;
  // The base holds names, not type objects, so each one is looked up again at every call and a
  // name that no longer resolves is skipped.
  for (Integer r = 0; r < typesInterlocuteurs_->NombreElements(); ++r)
    if (auto* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom(typesInterlocuteurs_->GetElementDuNieme(r)))
      t->DebuterTransaction();
}

void TBaseReseau::TerminerTransaction() {
  // Ending does not validate: ValiderTransaction is a separate call, and it neither reads nor
  // changes this flag.
  enTransaction_ = false;
  for (Integer r = 0; r < typesInterlocuteurs_->NombreElements(); ++r)
    if (auto* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom(typesInterlocuteurs_->GetElementDuNieme(r)))
      t->TerminerTransaction();
}

TResultat* TBaseReseau::ValiderTransaction() {
  // Created at the first failure, so null is the answer when every peer type succeeds or none is
  // listed.
  TErreur* erreur = nullptr;
  const std::string titre = ClassName() + " : ValiderTransaction";
  for (Integer r = 0; r < typesInterlocuteurs_->NombreElements(); ++r) {
    auto* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom(typesInterlocuteurs_->GetElementDuNieme(r));
    if (!t) continue;
    TResultat* resultat = t->ValiderTransaction();
    if (!EstErreur(resultat)) continue;
    if (!erreur) erreur = new TErreur(titre);
    // The loop carries on after a failure so that every peer type is validated. If the second and
    // third of three types fail, the caller gets one error with two children.
    erreur->AjouterFils(resultat);
  }
  return erreur;
}
