// Shared by the resources' modification units.
#pragma once

#include <functional>

#include "data/resources/ModificationRessources.h"

namespace modification_ressources {

// The current resource's record number, 0 when none.
Cardinal Courante();
bool EstPartie(Byte genre);
// Shows the refusal of a change for want of the right.
void MessageRefus();
// The kind's modify right over the current resource; shows the refusal
// when asked.
bool DroitSurCourante(bool message);
// Pushes `code`, lets `changer` set the fields of the current record and
// writes it (signalled, session marked); answers whether it was written.
bool Ecrire(Cardinal code, const std::function<void(TFicheRessource&)>& changer);
// Whether a record exists in a table (nil table: no).
bool FicheExiste(void* table, Cardinal numero);

}  // namespace modification_ressources
