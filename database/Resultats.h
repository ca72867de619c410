// The results that verification and collection gather: the framework's
// result objects (nil means success; a TErreur titled by a loop gathers the
// errors of its steps as children, TErreur.RattacherA). This kernel only
// passes results along and attaches them under a title, through the two
// routines below, so that it never needs the result classes themselves.
//
// Until the framework's results are in the program, the routines go through
// hooks that the start-up code fills (tests fill them with fakes). Their
// defaults keep every failure visible: the first finding stands for the
// gathering and later ones are dropped (results belong to the garbage
// collector, so dropping one frees nothing twice and leaks nothing).
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class TResultat;

// Attaches `erreur` (nothing when nil) as a child of `parent`, creating the
// parent error with `message` when it is nil.
using TRattacherErreurHook = std::function<void(TResultat* erreur, TResultat*& parent, const std::string& message)>;
extern TRattacherErreurHook RattacherErreurHook;
// The result as the object it is (for events and idle-time runs).
using TResultatEnObjetHook = std::function<TObject*(TResultat* resultat)>;
extern TResultatEnObjetHook ResultatEnObjetHook;

void RattacherErreur(TResultat* erreur, TResultat*& parent, const std::string& message);
TObject* ResultatEnObjet(TResultat* resultat);
