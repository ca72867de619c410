/*
 * Hands the index to the context's SetReserve, without testing for null.
 */
#include "containers/TypedArrayCustom.h"
#include "framework/Parametre.h"

void quillon_containers::IndiquerIndiceCopie(TCustomParametre* contexte, Integer indice) {
  contexte->SetReserve(indice);
}
