// A creation descendant that records what it is asked, for the creation and
// grid tests.
#pragma once

#include <string>
#include <vector>

#include "grid/CreationBlocManuelle.h"

// Accepts everything by default; a test changes the public fields to force a refusal or a failure
// at a chosen step.
struct CreationEssai : TCreationBlocManuelle {
  using TCreationBlocManuelle::TCreationBlocManuelle;
  // Not owned. When set, it takes the entries in place of propre, so several objects can write to
  // one ordered list.
  std::vector<std::string>* journal = nullptr;
  std::vector<std::string> propre;
  // 2 accepts the press, 1 refuses it.
  Byte reponse = 2;
  std::string indication;
  bool peutCreer = true, peutDemarrer = true, creer = true;

  void Noter(const std::string& s) { (journal ? *journal : propre).push_back(s); }
  bool PeutCreer() override { return peutCreer; }
  Byte Commencer(const geometrie_grille::TInfosCreationBloc& info, std::string& texte) override {
    Noter("Commencer " + std::to_string(info.Colonne) + "," + std::to_string(info.Ligne));
    texte = indication;
    return reponse;
  }
  bool PeutDemarrer(const geometrie_grille::TInfosCreationBloc&) override {
    Noter("PeutDemarrer");
    return peutDemarrer;
  }
  bool Creer(const geometrie_grille::TInfosCreationBloc&) override {
    // The state is part of the text because 2 is no longer visible once the mouse call returns.
    Noter("Creer etat " + std::to_string(Etat()));
    return creer;
  }
  void Etendre(const geometrie_grille::TInfosCreationBloc& info) override {
    Noter("Etendre " + std::to_string(info.Ligne));
  }
  void Valider() override { Noter("Valider etat " + std::to_string(Etat())); }
  void ApresCreation() override { Noter("ApresCreation"); }
  void Annuler() override {
    Noter("Annuler");
    // The base class still has its own cancelling to do, so the call is recorded and then passed
    // on.
    TCreationBlocManuelle::Annuler();
  }
};
