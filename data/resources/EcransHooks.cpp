/*
 * Defines the hooks and passes the data layer's requests on to them. A change count kept here
 * grows with each reported modification. A guard object drives an optional wait window from its
 * construction to its destruction.
 */
#include "data/resources/EcransHooks.h"

#include "data/resources/GenerationDonnees.h"
#include "framework/Traduction.h"

THook<void()> SignalerModificationHook;
THook<void()> RafraichirFenetrePrincipaleHook;
THook<Integer()> GenreListeAfficheeHook;
THook<void(Integer, TypeTableIndices&)> SelectionListeHook;
TRoutinesTablePublication TablePublicationHooks;

namespace {
Cardinal generationDonnees = 0;
}  // namespace

Cardinal GenerationModificationsDonnees() { return generationDonnees; }

void SignalerModificationDonnees() {
  // Counted before the hook runs, so an observer that reads the generation already sees the new
  // value.
  ++generationDonnees;
  SignalerModificationHook();
}

void RafraichirFenetrePrincipale() {
  RafraichirFenetrePrincipaleHook();
}

Integer GenreListeAffichee() { return GenreListeAfficheeHook(); }

void SelectionListe(Integer genreListe, TypeTableIndices& selection) {
  SelectionListeHook(genreListe, selection);
}

THook<std::unique_ptr<TFenetreAttenteDonnees>(const std::string&)> CreerFenetreAttenteHook;
THook<void()> ActualiserListeElevesSelectionHook;

TAttenteTableau::TAttenteTableau(Cardinal nombre) : maximum_(Integer(nombre)) {
  // Leaving here keeps fenetre_ null, which turns Avancer and the destructor into no-ops.
  if (nombre <= 1 || !CreerFenetreAttenteHook) return;
  fenetre_ = CreerFenetreAttenteHook(TraduireCle("SupConstTraitement_en_cours_...7"));
  if (!fenetre_) return;
  fenetre_->SetValeurMax(maximum_);
  fenetre_->Afficher();
}

TAttenteTableau::~TAttenteTableau() {
  if (fenetre_) fenetre_->Masquer();
}

void TAttenteTableau::Avancer() {
  // With a maximum of 3, the fourth call changes nothing.
  if (!fenetre_ || valeur_ >= maximum_) return;
  fenetre_->SetValeur(++valeur_);
}

void ActualiserListeElevesSelection() {
  ActualiserListeElevesSelectionHook();
}
