#include "application/ServiceNT.h"

#include "platform/Collation.h"

bool SwitchLigneCommande(const std::vector<std::string>& arguments, const std::string& nom) {
  for (const std::string& a : arguments)
    if (a.size() == nom.size() + 1 && (a[0] == '-' || a[0] == '/') && CompareText(a.substr(1), nom) == 0) return true;
  return false;
}

void TServiceNTQuillon::DeterminerMode(const std::vector<std::string>& arguments) {
  modeService_ = (!NomService.empty() || !SecondNom.empty()) && SwitchLigneCommande(arguments, "svc");
}

void TServiceNTQuillon::Arreter() {
  if (!modeService_) return;
  if (!arrete_) TraiterControle(ControleArret);
}

void TServiceNTQuillon::TraiterControle(Integer code) {
  if (code == ControleArret) arrete_ = true;
}
