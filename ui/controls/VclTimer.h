// The timer of the message form, and adapters between plain routines and
// event methods for the enumeration routines that take one or the other.
#pragma once

#include <functional>

#include "platform/qt/ExtCtrls.h"

// A timer with one number of its owner's (0 at creation) and no behaviour of
// its own.
class TOWKTimer : public TTimer {
  Q_CLASS(TOWKTimer, TTimer)
 public:
  explicit TOWKTimer(TComponent* owner = nullptr) : TTimer(owner) {}
  Integer Valeur = 0;
};

// A plain routine of two 32-bit arguments, and the event method that stands
// for it.
using TRoutineAppel = Integer (*)(Integer premier, Integer second);
using TMethodeAppel = std::function<Integer(Integer premier, Integer second)>;

// Passes a plain routine where an event method is expected: the caller makes
// the adapter, hands Methode() to the enumeration and frees the adapter after.
class TAppelRoutine : public TObject {
  Q_CLASS(TAppelRoutine, TObject)
 public:
  explicit TAppelRoutine(TRoutineAppel routine) : routine_(routine) {}
  // An event method whose object is this adapter and whose code is Appeler.
  TMethodeAppel Methode() {
    return [this](Integer premier, Integer second) { return Appeler(premier, second); };
  }
  Integer Appeler(Integer premier, Integer second) const { return routine_ ? routine_(premier, second) : 0; }

 private:
  TRoutineAppel routine_;
};

// An event method kept in a record, for an enumeration that takes a plain
// routine with one pointer argument: the record's address is that argument.
struct TMethodeEnregistree {
  bool (*Routine)(void* objet, void* argument) = nullptr;
  void* Objet = nullptr;
  void* Argument = nullptr;
};
// Calls the recorded routine with its object and argument (false when the
// record holds none).
bool AppelerMethodeEnregistree(void* enregistrement);

// Ready-made callbacks of the enumerations: a filter that lets every element
// through, and a routine that counts the elements in the Integer its argument
// points to and asks the walk to go on (answers false, the walks' 0).
bool ToujoursVrai(void* argument);
bool CompterElement(void* compteur);
