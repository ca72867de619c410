#include "data/resources/EcransHooks.h"

#include "data/resources/DonneesHooks.h"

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

std::function<std::unique_ptr<TFenetreAttenteDonnees>(const std::string&)> CreerFenetreAttenteHook;
std::function<void()> ActualiserListeElevesSelectionHook;

TAttenteTableau::TAttenteTableau(Cardinal nombre) : maximum_(Integer(nombre)) {
  if (nombre <= 1 || !CreerFenetreAttenteHook) return;
  fenetre_ = CreerFenetreAttenteHook(TraduireCleDonnees("SupConstTraitement_en_cours_...7"));
  if (!fenetre_) return;
  fenetre_->SetValeurMax(maximum_);
  fenetre_->Afficher();
}

TAttenteTableau::~TAttenteTableau() {
  if (fenetre_) fenetre_->Masquer();
}

void TAttenteTableau::Avancer() {
  if (!fenetre_ || valeur_ >= maximum_) return;
  fenetre_->SetValeur(++valeur_);
}

void ActualiserListeElevesSelection() {
  if (ActualiserListeElevesSelectionHook) ActualiserListeElevesSelectionHook();
}
