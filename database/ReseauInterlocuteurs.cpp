/*
 * Keeps peers, their types and the registry pointing at one another consistently, and fans
 * transaction calls out to a type's connectors. Building a peer enters it in the registered type
 * that bears its type's class name, and destroying it undoes this from either side. A type is
 * requested from the registry before peers are built on it, otherwise they stay unregistered. A
 * transaction runs from DebuterTransaction through ValiderTransaction, which fills a kept
 * formatter, to TerminerTransaction, which drops it. The type map and the current peer are static
 * state without locking here.
 */
#include "database/ReseauInterlocuteurs.h"

#include <cstdint>

#include "containers/TypedArraySave.h"
#include "framework/Erreur.h"
#include "framework/Formatter.h"
#include "framework/TraceTracable.h"
#include "platform/SysUtils.h"

// ---- Element functions -------------------------------------------------------------

namespace {

// Orders two pointers by address. They are compared as integers because the language leaves <
// unspecified for pointers to unrelated objects. The order has no meaning beyond one run; it only
// lets an array find an element by identity.
template <class P>
Integer ComparerAdresses(P a, P b) {
  const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Attaches a failed part's result under the parent error made on the first
// failure; a result that is no failure is left to the collector.
void RattacherEchec(TResultat* resultat, TErreur*& parent, const std::string& message) {
  if (!resultat || !resultat->EstErreur()) return;
  if (!parent) parent = new TErreur(message);
  parent->AjouterFils(resultat);
}

}  // namespace

Integer TMethodesInterlocuteur::Comparer(TInterlocuteur* const& a, TInterlocuteur* const& b, TContexteComparaison,
                                         Integer) {
  return ComparerAdresses(a, b);
}

void TMethodesInterlocuteur::Tracer(TInterlocuteur* const& element, bool, std::string& texte,
                                    TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "Ident", element ? element->ClassName() : "NIL");
}

Integer TMethodesIConnecteurDeDonnee::Comparer(IConnecteurDeDonnee* const& a, IConnecteurDeDonnee* const& b,
                                               TContexteComparaison, Integer) {
  return ComparerAdresses(a, b);
}

// The element is not looked at: the trace holds an empty block, for a nil connector as well.
void TMethodesIConnecteurDeDonnee::Tracer(IConnecteurDeDonnee* const&, bool, std::string& texte,
                                          TCustomTraceur* traceur) {
  texte = quillon_containers::TracerBlocElement(traceur, "Element", [](TCustomTraceur*) { return std::string(); });
}

// ---- TInterlocuteur -------------------------------------------------------------------

TInterlocuteur::TInterlocuteur(TTypeInterlocuteur* type) : type_(type) {
  TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(this);
}

TInterlocuteur::~TInterlocuteur() {
  // Done before the early return below, so a peer freed by its type's destructor, which has
  // already cleared type_, also stops being the current peer.
  if (TGestionnaireTypesInterlocuteur::courant_ == this) TGestionnaireTypesInterlocuteur::courant_ = nullptr;
  if (!type_) return;
  // The type is called here, so a type whose list does not hold this peer must outlive it.
  type_->RetirerInterlocuteur(this);
  // Registered peers sit in the registered type of their type's class name.
  TTypeInterlocuteur* inscrit = TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom(type_->ClassName());
  if (inscrit && inscrit != type_) inscrit->RetirerInterlocuteur(this);
}

// ---- TTypeInterlocuteur ---------------------------------------------------------------

TTypeInterlocuteur::TTypeInterlocuteur()
    : connecteurs_(new TArrayOfIConnecteurDeDonnee(32, true, false, false)),
      interlocuteurs_(new TArrayOfInterlocuteur(32, true, false, false)) {}

TTypeInterlocuteur::~TTypeInterlocuteur() {
  enDestruction_ = true;
  // Peers are freed here, after their list stops listening to them.
  std::vector<TInterlocuteur*> peers;
  // Copied first, because Vider leaves no way to reach the peers that still have to be freed.
  for (Integer r = 0; r < interlocuteurs_->NombreElements(); ++r) peers.push_back(interlocuteurs_->GetElementDuNieme(r));
  interlocuteurs_->Vider();
  for (TInterlocuteur* p : peers) {
    if (!p) continue;
    // With type_ cleared, the peer's destructor neither calls back into this half-destroyed type
    // nor searches the registry.
    p->type_ = nullptr;
    delete p;
  }
}

bool TTypeInterlocuteur::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITransactionnel>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

Integer TTypeInterlocuteur::AjouterInterlocuteur(TInterlocuteur* interlocuteur) {
  Integer rang = -1;
  // Chercher gives a rank, while callers are answered an index as from Ajouter, hence the
  // conversion.
  if (interlocuteurs_->Chercher(interlocuteur, rang)) return interlocuteurs_->IndiceDuNieme(rang);
  return interlocuteurs_->Ajouter(interlocuteur);
}

void TTypeInterlocuteur::RetirerInterlocuteur(TInterlocuteur* interlocuteur) {
  if (enDestruction_) return;
  Integer rang = -1;
  if (interlocuteurs_->Chercher(interlocuteur, rang)) interlocuteurs_->Supprimer(rang, false);
}

void TTypeInterlocuteur::DebuterTransaction() {
  // Raised before the loop, so a connector that asks EnTransaction while it begins is told true.
  // The flag does not count: after two begins, one TerminerTransaction lowers it.
  enTransaction_ = true;
  for (Integer r = 0; r < connecteurs_->NombreElements(); ++r)
    if (auto* t = SupportsAs<ITransactionnel>(connecteurs_->GetElementDuNieme(r))) t->DebuterTransaction();
}

void TTypeInterlocuteur::TerminerTransaction() {
  enTransaction_ = false;
  for (Integer r = 0; r < connecteurs_->NombreElements(); ++r)
    if (auto* t = SupportsAs<ITransactionnel>(connecteurs_->GetElementDuNieme(r))) t->TerminerTransaction();
  // Released last, so FormateurTransaction still answers while the connectors end.
  formateur_.reset();
}

// A failure does not stop the loop. With three connectors of which the second fails, the parent
// error is made at the second, the third is still serialised, and the answer is that parent with
// one child. Connectors without ITransactionnel are skipped.
TResultat* TTypeInterlocuteur::SerialiserTransaction(IFormatter* formateur) {
  TErreur* erreur = nullptr;
  const std::string titre = ClassName() + " : SerialiserTransaction";
  for (Integer r = 0; r < connecteurs_->NombreElements(); ++r)
    if (auto* t = SupportsAs<ITransactionnel>(connecteurs_->GetElementDuNieme(r)))
      RattacherEchec(t->SerialiserTransaction(formateur), erreur, titre);
  return erreur;
}

TResultat* TTypeInterlocuteur::ValiderTransaction() {
  // The formatter is kept after the call so that FormateurTransaction can hand out what was
  // serialised, even when the result is a failure.
  formateur_ = std::make_unique<TBinaryFormatter>(new TMemoryStream(), true);
  return SerialiserTransaction(formateur_.get());
}

IFormatter* TTypeInterlocuteur::FormateurTransaction() const { return formateur_.get(); }

// ---- TGestionnaireTypesInterlocuteur ----------------------------------------------------

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TClass classe) {
  if (TTypeInterlocuteur* existant = TypeInterlocuteurExistant(classe)) return existant;
  // This check is what makes the static_cast at the end valid, since the registry stores plain
  // TObject pointers.
  if (!classe || !classe->InheritsFrom(TTypeInterlocuteur::StaticClass())) return nullptr;
  TObject* objet = classe->NewInstance();
  if (!objet) return nullptr;
  if (!types_) {
    types_ = new TAssociationStringObject(true, false);
    // Asked for whenever the map is created, thus again on the first request after a Finaliser.
    InscrireAFinaliser(StaticClass());
  }
  types_->Associer(classe->Name, objet);
  return static_cast<TTypeInterlocuteur*>(objet);
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TypeInterlocuteurExistant(TClass classe) {
  return classe ? TypeInterlocuteurParNom(classe->Name) : nullptr;
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom(const std::string& nom) {
  if (!types_) return nullptr;
  return static_cast<TTypeInterlocuteur*>(types_->Objet(nom));
}

Integer TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(TInterlocuteur* interlocuteur) {
  if (!interlocuteur || !interlocuteur->TypeInterlocuteur()) return -1;
  // The lookup goes by class name, so the type that receives the peer may be another instance than
  // the peer's own type_. This is why the peer's destructor looks in both.
  TTypeInterlocuteur* type = TypeInterlocuteurParNom(interlocuteur->TypeInterlocuteur()->ClassName());
  return type ? type->AjouterInterlocuteur(interlocuteur) : -1;
}

void TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(TInterlocuteur* interlocuteur) {
  if (!interlocuteur) {
    courant_ = nullptr;
    return;
  }
  // A peer whose type is not registered is ignored, and the previous current peer stays.
  if (interlocuteur->TypeInterlocuteur() &&
      TypeInterlocuteurParNom(interlocuteur->TypeInterlocuteur()->ClassName()))
    courant_ = interlocuteur;
}

void TGestionnaireTypesInterlocuteur::Finaliser() {
  courant_ = nullptr;
  TAssociationStringObject* types = types_;
  // Cleared before the delete, so that code run by the destructors finds no registry rather than
  // one being torn down.
  types_ = nullptr;
  delete types;
}
