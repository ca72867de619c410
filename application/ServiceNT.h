// Running the application as a system service: in this edition only the
// decision survives. The mode would be on when the application had a
// service name (or a second name) and its command line carried the switch
// "svc" after "-" or "/", in any case; this edition sets no name, so it is
// always off, no dispatcher thread exists and starting or stopping the
// service does nothing. There is no service control manager on this
// system; the operations stay as the application's seams.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"

class TServiceNTQuillon : public TObject {
  Q_CLASS(TServiceNTQuillon, TObject)
 public:
  // The stop control of a service manager.
  static constexpr Integer ControleArret = 1;

  std::string NomService;  // empty in this edition
  std::string SecondNom;   // empty in this edition
  // Set by the application (DefinirTexteService), emptied at its end;
  // nothing reads it.
  std::string TexteService;

  // Decided once, by the application's constructor, from the command line
  // (arguments after the program's name).
  void DeterminerMode(const std::vector<std::string>& arguments);
  bool ModeService() const { return modeService_; }
  bool Arrete() const { return arrete_; }
  // Nothing without the service mode (always, in this edition).
  void Demarrer() {}
  // Reports the stop once (TraiterControle with the stop control).
  void Arreter();
  // The stop control sets the stopped flag; every other code is ignored.
  void TraiterControle(Integer code);

 private:
  bool modeService_ = false;
  bool arrete_ = false;
};

// Whether the arguments hold the switch `nom` introduced by '-' or '/',
// letter case ignored.
bool SwitchLigneCommande(const std::vector<std::string>& arguments, const std::string& nom);
