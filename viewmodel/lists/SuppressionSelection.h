// The routine every deletion from a list shares: a member gives its use
// test, its deletion and its texts; the routine asks the user, deletes what
// may be deleted when confirmed and answers whether it was. Its question and
// its refusal go through AfficherMessage (netlib/NetHooks.h). The calendars'
// member is here, the subjects' and the sub-families' are
// display/ConfirmationsSuppression.h's, the course types' are
// viewmodel/lists/TypesCours.h's. Qt-free.
//
//   TMembreSuppression m;
//   m.Utilise = CalendrierNumeroUtilise;
//   ...
//   if (ConfirmerSuppressionSelection(selection, m)) ...
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "framework/Traduction.h"
#include "platform/Types.h"

struct TMembreSuppression {
  // Whether the element is in use (and so not deletable).
  std::function<bool(Cardinal element)> Utilise;
  // Deletes the deletable elements (a sorted set).
  std::function<void(const TypeTableIndices& supprimables)> Supprimer;
  // Translation keys: the selection (singular, plural); one in use among
  // (u = 1), several in use among; in use (the only one, all of them); the
  // agreement words ("est utilisée", "sont utilisées").
  std::string SelectionUn, SelectionPlusieurs;
  std::string UnSur, PlusieursSur;
  std::string UtiliseUn, UtilisesTous;
  std::string MotUtiliseUn = Q_CLE_TRADUCTION("SupConstEst_utilisée_!4");
  std::string MotUtilisesPlusieurs = Q_CLE_TRADUCTION("SupConstSont_utilisées_!4");
  // A line added after the question when all are deletable (empty: none).
  std::function<std::string(const TypeTableIndices& supprimables)> Complement;
  // The text shown alone when nothing is deletable (empty: the usual one).
  std::function<std::string(const TypeTableIndices& selection)> Impossible;
};

// An empty selection answers false. All deletable: a yes/no question on the
// selection; some in use: how many of how many are in use, then whether to
// delete the others; none deletable: an information, and false. On yes the
// deletable elements are deleted and the answer is true.
bool ConfirmerSuppressionSelection(const TypeTableIndices& selection, const TMembreSuppression& membre);

// Calendars in use are kept (masculine agreement).
bool ConfirmerSuppressionCalendriers(const TypeTableIndices& selection);
