/*
 * Setters compare, store the new value, then fire the event, so a handler reads the new state from
 * the sender, and setting the same value again inside it stops there.
 */
#include "application/Fichier.h"

#include "platform/SysUtils.h"

// Destruction clears the flags without events.
TFichier::~TFichier() = default;

void TFichier::SetCharge(bool valeur) {
  if (valeur != charge_) {
    charge_ = valeur;
    Signaler(OnCharge, this);
  }
  // Outside the test: SetCharge(false) on a file already unloaded still clears Modifie.
  if (!valeur) SetModifie(false);
}

void TFichier::SetModifie(bool valeur) {
  if (valeur == modifie_) return;
  modifie_ = valeur;
  Signaler(OnModifie, this);
}

void TFichier::SetActive(bool valeur) {
  if (valeur == active_) return;
  active_ = valeur;
  Signaler(OnActivation, this);
}

void TFichier::SetNomFichier(const std::string& nom) {
  if (nom == nomFichier_) return;
  nomFichier_ = nom;
  Signaler(OnNomFichier, this);
}

void TFichier::SetRepertoire(const std::string& repertoire) {
  // Normalised before the comparison, so "/bases/" after "/bases" fires nothing.
  const std::string normalise = NormaliserRepertoire(repertoire);
  if (normalise == repertoire_) return;
  repertoire_ = normalise;
  Signaler(OnNomFichier, this);
}

std::string NormaliserRepertoire(const std::string& repertoire) {
  // The size test also keeps back() off an empty text.
  if (repertoire.size() <= 1 || repertoire.back() != PathDelim) return repertoire;
  return repertoire.substr(0, repertoire.size() - 1);
}
