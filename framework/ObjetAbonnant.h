// Events between objects of one process: publishers (TObjetAbonnant) keep,
// for each subscriber, the list of event identifiers it wants and send each
// event to the subscribers that asked for it; subscribers (TObjetAbonne)
// receive them through RecevoirEvenement. TObjetEvent is both.
//
// Subscribers are notified in ascending order of their address (unsigned),
// whatever the order of subscription. A notification walks the subscribers
// present when it starts: subscriptions changed from inside a notification
// (or a nested notification of the same publisher) never make a subscriber
// receive the event twice nor skip one that is still subscribed; a subscriber
// that left meanwhile is not called, one that joined meanwhile waits for the
// next event. A subscriber unsubscribes itself before it is freed.
#pragma once

#include <memory>
#include <vector>

#include "containers/Association.h"
#include "framework/ObjetInterfacable.h"
#include "platform/Types.h"

using TypeEventId = Integer;
// The identifier that, alone in a list, stands for every event.
constexpr TypeEventId EvenementTous = -1;

// A list of event identifiers. Two lists are equal when they have the same
// length and every identifier of the first occurs in the second.
struct TypeListeEventId {
  std::vector<TypeEventId> Elements;

  bool Contient(TypeEventId id) const;
  bool Egale(const TypeListeEventId& autre) const;
  // The list made of EvenementTous alone.
  bool EstTousEvenements() const { return Elements.size() == 1 && Elements[0] == EvenementTous; }
};
// The every-event list {-1}.
const TypeListeEventId& ListeTousEvenements();

// Order of event lists as map values: equal lists are 0; otherwise the
// shorter first (so a strict subset sorts first), then by sorted contents.
struct TraitsListeEventId {
  using Type = TypeListeEventId;
  static int Comparer(const TypeListeEventId& a, const TypeListeEventId& b);
};

// Subscriber -> its event list; unique keys, default the empty list, values
// never released, no value index.
using TAssociationObjetTypeListeEventIdBase =
    TEMPLATE_ASSOC<TraitsAdresse<TObject*>, TraitsListeEventId>;
class TAssociationObjetTypeListeEventId : public TAssociationObjetTypeListeEventIdBase {
  Q_CLASS(TAssociationObjetTypeListeEventId, TAssociationObjetTypeListeEventIdBase)
 public:
  TAssociationObjetTypeListeEventId();
};

class TObjetAbonnant;

class IObjetAbonnant : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  virtual void Abonner(TObject* abonne, const std::vector<TypeEventId>& evenements) = 0;
  virtual void Desabonner(TObject* abonne) = 0;
  virtual void Notifier(TypeEventId evenement, TObject* parametre) = 0;
};

class IObjetAbonne : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{08E95E7E-B296-47C2-8EA9-AFB8DAEB133F}");
  virtual void SAbonnerA(IObjetAbonnant* publieur, const std::vector<TypeEventId>& evenements) = 0;
  virtual void SeDesabonnerDe(IObjetAbonnant* publieur) = 0;
  // True lets the notification go on to the next subscriber; false stops it.
  virtual bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement,
                                 TObject* parametre) = 0;
};

class TObjetAbonnant : public TObjetInterfacable, public IObjetAbonnant {
  Q_CLASS(TObjetAbonnant, TObjetInterfacable)
 public:
  explicit TObjetAbonnant(IInterface* controller = nullptr);
  ~TObjetAbonnant() override;
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // A new event identifier: 1, 2, 3... for the whole process.
  static TypeEventId NouvelIdentifiantEvent();

  // Adds the identifiers the subscriber does not want yet, in the given
  // order; a subscriber of every event gets the given list instead. An empty
  // resulting list removes the subscriber.
  void Abonner(TObject* abonne, const std::vector<TypeEventId>& evenements) override;
  void Desabonner(TObject* abonne) override;
  // Sends the event to each subscriber whose list holds it or is the
  // every-event list, until one answers false.
  void Notifier(TypeEventId evenement, TObject* parametre) override;

  // The subscriber's list (empty when not subscribed).
  TypeListeEventId Evenements(TObject* abonne) const;
  Integer NombreAbonnes() const { return FAbonnes ? FAbonnes->Nombre() : 0; }

 private:
  std::unique_ptr<TAssociationObjetTypeListeEventId> FAbonnes;  // nil until the first subscription
};

class TObjetAbonne : public TObjetInterfacable, public IObjetAbonne {
  Q_CLASS(TObjetAbonne, TObjetInterfacable)
 public:
  explicit TObjetAbonne(IInterface* controller = nullptr) : TObjetInterfacable(controller) {}
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  void SAbonnerA(IObjetAbonnant* publieur, const std::vector<TypeEventId>& evenements) override;
  void SeDesabonnerDe(IObjetAbonnant* publieur) override;
  // Does nothing and answers true; subclasses override it.
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement,
                         TObject* parametre) override;
};

// A publisher that also subscribes to other publishers.
class TObjetEvent : public TObjetAbonnant, public IObjetAbonne {
  Q_CLASS(TObjetEvent, TObjetAbonnant)
 public:
  explicit TObjetEvent(IInterface* controller = nullptr) : TObjetAbonnant(controller) {}
  Q_INTERFACED(TObjetAbonnant)
  bool GetInterface(const TGUID& iid, void** obj) override;

  void SAbonnerA(IObjetAbonnant* publieur, const std::vector<TypeEventId>& evenements) override;
  void SeDesabonnerDe(IObjetAbonnant* publieur) override;
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement,
                         TObject* parametre) override;
};
