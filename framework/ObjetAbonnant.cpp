/*
 * Keeps, for each publisher, a map from subscriber to event list and delivers events by walking
 * it. Abonner and Desabonner edit that map, SAbonnerA and SeDesabonnerDe reach them from the
 * subscriber's side, and Notifier reads it and calls RecevoirEvenement on the subscribers
 * concerned. New event identifiers come from one counter shared by all publishers.
 */
#include "framework/ObjetAbonnant.h"

#include <algorithm>

namespace {
TypeEventId compteurEvenements = 0;
}  // namespace

bool TypeListeEventId::Contient(TypeEventId id) const {
  return std::find(Elements.begin(), Elements.end(), id) != Elements.end();
}

// Order does not matter: {1, 2} equals {2, 1}. The empty list equals only another empty list, so
// it never passes for the every-event list {-1}.
bool TypeListeEventId::Egale(const TypeListeEventId& autre) const {
  if (Elements.size() != autre.Elements.size()) return false;
  return std::all_of(Elements.begin(), Elements.end(),
                     [&](TypeEventId id) { return autre.Contient(id); });
}

const TypeListeEventId& ListeTousEvenements() {
  // Never destroyed: notifications may still run while the process exits.
  static const TypeListeEventId* tous = new TypeListeEventId{{EvenementTous}};
  return *tous;
}

int TraitsListeEventId::Comparer(const TypeListeEventId& a, const TypeListeEventId& b) {
  if (a.Egale(b)) return 0;
  if (a.Elements.size() != b.Elements.size()) return a.Elements.size() < b.Elements.size() ? -1 : 1;
  // Sorted copies keep the order of subscription out of the result: {3, 1} against {1, 2} compares
  // {1, 3} with {1, 2} and gives 1.
  std::vector<TypeEventId> x = a.Elements, y = b.Elements;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x < y ? -1 : (y < x ? 1 : 0);
}

TAssociationObjetTypeListeEventId::TAssociationObjetTypeListeEventId()
    : TAssociationObjetTypeListeEventIdBase(TypeListeEventId{}, true, false, false) {}

// ---------------------------------------------------------------------------

TObjetAbonnant::TObjetAbonnant(IInterface* controller) : TObjetInterfacable(controller) {}
TObjetAbonnant::~TObjetAbonnant() = default;

bool TObjetAbonnant::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetAbonnant>(this, iid, obj) ||
         TObjetInterfacable::GetInterface(iid, obj);
}

TypeEventId TObjetAbonnant::NouvelIdentifiantEvent() { return ++compteurEvenements; }

void TObjetAbonnant::Abonner(TObject* abonne, const std::vector<TypeEventId>& evenements) {
  const TypeListeEventId donnee{evenements};
  if (!FAbonnes) FAbonnes = std::make_unique<TAssociationObjetTypeListeEventId>();
  // An unknown subscriber yields the empty default, so a first subscription goes through the
  // merging branch, which also drops repeated identifiers.
  const TypeListeEventId actuelle = FAbonnes->Objet(abonne);
  TypeListeEventId nouvelle;
  // A subscriber holding {1, 2} that is given {2, 3} ends with {1, 2, 3}; one holding {-1} that is
  // given {4} ends with {4}.
  if (actuelle.Egale(ListeTousEvenements())) {
    nouvelle = donnee;  // the given events replace "every event"
  } else {
    nouvelle = actuelle;
    for (TypeEventId id : donnee.Elements)
      if (!nouvelle.Contient(id)) nouvelle.Elements.push_back(id);
  }
  FAbonnes->Associer(abonne, nouvelle);  // the empty list removes the entry
}

// The map itself stays allocated when its last entry goes, so a Notifier under way can keep using
// FAbonnes after a subscriber leaves.
void TObjetAbonnant::Desabonner(TObject* abonne) {
  if (FAbonnes) FAbonnes->RetirerCle(abonne);
}

TypeListeEventId TObjetAbonnant::Evenements(TObject* abonne) const {
  return FAbonnes ? FAbonnes->Objet(abonne) : TypeListeEventId{};
}

void TObjetAbonnant::Notifier(TypeEventId evenement, TObject* parametre) {
  if (!FAbonnes) return;
  // Walk a copy of the subscribers taken now, so that subscriptions changed
  // by a subscriber (or a nested notification) cannot shift the walk; each
  // subscriber's list is read when its turn comes, so one that left is not
  // called.
  std::vector<TObject*> abonnes;
  abonnes.reserve(static_cast<std::size_t>(FAbonnes->Nombre()));
  FAbonnes->Parcourir(nullptr, [&](TObject* const& abonne, const TypeListeEventId&, void*) {
    abonnes.push_back(abonne);
    return false;
  });
  for (TObject* abonne : abonnes) {
    // This test comes before any use of the pointer: a subscriber that left during an earlier turn
    // may already be freed.
    if (!FAbonnes->Existe(abonne)) continue;
    const TypeListeEventId liste = FAbonnes->Objet(abonne);
    if (!liste.Contient(evenement) && !liste.Egale(ListeTousEvenements())) continue;
    // A subscriber that does not answer IObjetAbonne is skipped.
    IObjetAbonne* recepteur = SupportsAs<IObjetAbonne>(abonne);
    // After a true answer the loop reads FAbonnes again, so a subscriber must not destroy the
    // publisher from inside this call and then answer true.
    if (recepteur && !recepteur->RecevoirEvenement(this, evenement, parametre)) return;
  }
}

// ---------------------------------------------------------------------------

bool TObjetAbonne::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetAbonne>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

void TObjetAbonne::SAbonnerA(IObjetAbonnant* publieur, const std::vector<TypeEventId>& evenements) {
  if (publieur) publieur->Abonner(this, evenements);
}

void TObjetAbonne::SeDesabonnerDe(IObjetAbonnant* publieur) {
  if (publieur) publieur->Desabonner(this);
}

bool TObjetAbonne::RecevoirEvenement(TObjetAbonnant*, TypeEventId, TObject*) { return true; }

// ---------------------------------------------------------------------------

bool TObjetEvent::GetInterface(const TGUID& iid, void** obj) {
  // The query tries IObjetAbonne, then IObjetAbonnant through the base class, then what
  // TObjetInterfacable answers.
  return InterfaceEntry<IObjetAbonne>(this, iid, obj) || TObjetAbonnant::GetInterface(iid, obj);
}

// TObjetEvent does not derive from TObjetAbonne, so it carries its own copy of these methods; a
// change to one class has to be made in the other.
void TObjetEvent::SAbonnerA(IObjetAbonnant* publieur, const std::vector<TypeEventId>& evenements) {
  if (publieur) publieur->Abonner(this, evenements);
}

void TObjetEvent::SeDesabonnerDe(IObjetAbonnant* publieur) {
  if (publieur) publieur->Desabonner(this);
}

bool TObjetEvent::RecevoirEvenement(TObjetAbonnant*, TypeEventId, TObject*) { return true; }
