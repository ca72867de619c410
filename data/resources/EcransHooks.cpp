#include "data/resources/EcransHooks.h"

std::function<void()> SignalerModificationHook;
std::function<void()> RafraichirFenetrePrincipaleHook;
std::function<Integer()> GenreListeAfficheeHook;
std::function<void(Integer, TypeTableIndices&)> SelectionListeHook;
TRoutinesTablePublication TablePublicationHooks;

void SignalerModificationDonnees() {
  if (SignalerModificationHook) SignalerModificationHook();
}

void RafraichirFenetrePrincipale() {
  if (RafraichirFenetrePrincipaleHook) RafraichirFenetrePrincipaleHook();
}

Integer GenreListeAffichee() { return GenreListeAfficheeHook ? GenreListeAfficheeHook() : 0; }

void SelectionListe(Integer genreListe, TypeTableIndices& selection) {
  if (SelectionListeHook) SelectionListeHook(genreListe, selection);
}
