// The results that verification and collection gather: the framework's
// result objects (nil means success; an error titled by a loop gathers the
// errors of its steps as children).
#pragma once

#include <string>

#include "platform/Object.h"

class TResultat;

// Attaches `erreur` (nothing when nil) as a child of `parent`, creating the
// parent error with `message` when it is nil. The child then belongs to the
// parent.
void RattacherErreur(TResultat* erreur, TResultat*& parent, const std::string& message);
// The result as the object it is (for events and idle-time runs).
TObject* ResultatEnObjet(TResultat* resultat);
