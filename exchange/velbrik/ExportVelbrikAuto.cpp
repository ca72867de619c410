// The machine's confirmations of the automatic Velbrik export.
#include "exchange/velbrik/ExportVelbrikAuto.h"

#include <vector>

#include "application/NomFichierComplet.h"
#include "application/Registre.h"
#include "exchange/velbrik/ExportVelbrik.h"

THook<bool(const std::string& base, const std::string& dossier)> ConfirmerExportAutoVelbrikHook;

namespace {

const char* const CleConfirmations = "ExportVelbrik";

// One value name per pair: the bytes of the base's name, a NUL and the
// folder, in hexadecimal (any path fits a settings file's value name, and
// names matched without case stay distinct).
std::string NomValeur(const std::string& base, const std::string& dossier) {
  static const char chiffres[] = "0123456789abcdef";
  std::string nom;
  for (char c : base + '\0' + dossier) {
    nom += chiffres[Byte(c) >> 4];
    nom += chiffres[Byte(c) & 15];
  }
  return nom;
}

}  // namespace

std::string ConfirmationExportAutoVelbrik(const std::string& base, const std::string& dossier) {
  TRegistre* r = Registre();
  if (!r) return "";
  const std::string v = r->LireMachine(CleProgramme() + CleConfirmations, NomValeur(base, dossier));
  return v == "1" || v == "0" ? v : "";
}

void MemoriserConfirmationExportAutoVelbrik(const std::string& base, const std::string& dossier, bool accepte) {
  if (TRegistre* r = Registre())
    r->EcrireMachine(CleProgramme() + CleConfirmations, NomValeur(base, dossier), accepte ? "1" : "0");
}

bool ExportAutoVelbrikConfirme(const std::string& base, const std::string& dossier) {
  if (base.empty() || !Registre()) return false;
  const std::string v = ConfirmationExportAutoVelbrik(base, dossier);
  if (!v.empty()) return v == "1";
  const bool accepte = ConfirmerExportAutoVelbrikHook(base, dossier);
  MemoriserConfirmationExportAutoVelbrik(base, dossier, accepte);
  return accepte;
}

void ExporterAutomatiquementVersVelbrik(const std::string& dossier, Integer mode, TDateTime date) {
  if (!ExportAutoVelbrikConfirme(NomBaseOuverte(), dossier)) return;
  std::vector<TGroupeEtComposition> groupes;
  ExporterVersVelbrik(dossier, Byte(mode), groupes, date);
}

void InstallerExportVelbrik() { ExportVelbrikHook = ExporterAutomatiquementVersVelbrik; }
void DesinstallerExportVelbrik() { ExportVelbrikHook = nullptr; }
