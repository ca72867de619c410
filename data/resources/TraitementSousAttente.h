// The one walk of the operations over a set of records: a copy of the set is
// walked (the operation may change the set, or the caller empty it to gather
// the records kept), one record at a time, under the wait window.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// Calls `traiter` with each number, in order, under the wait window of
// TAttenteTableau (advanced after each call); every number is visited even
// after a call that answered false. Answers whether every call answered true
// (true when there is none).
bool TraiterSousAttente(const std::vector<Cardinal>& numeros, const std::function<bool(Cardinal)>& traiter);
// The same over a copy of the set, taken before the first call.
bool TraiterSousAttente(const TypeTableIndices& ensemble, const std::function<bool(Cardinal)>& traiter);
