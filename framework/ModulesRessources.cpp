#include "framework/ModulesRessources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

#include "framework/TableRessources.h"
#include "platform/ByteOrder.h"
#include "platform/Paths.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace {

constexpr char kSignature[] = "QLMODULE";
constexpr std::size_t kTailleSignature = 8;
constexpr Cardinal kVersion = 1;
constexpr std::size_t kLongueurNomMax = 255;
// Module files are read whole; a bigger file is no module of ours.
constexpr std::size_t kTailleFichierMax = 256u << 20;

struct TModuleCharge {
  std::string Fichier;
  std::vector<TRessourceModule> Ressources;
};

struct TEtatModules {
  std::mutex Verrou;
  std::map<HMODULE, std::unique_ptr<TModuleCharge>> Charges;
  HMODULE Prochain = HInstance + 1;
  HMODULE RessourcesProgramme = 0;
};

// Plain pointer: usable from finalisation at exit.
TEtatModules& Etat() {
  static TEtatModules* etat = new TEtatModules;
  return *etat;
}

bool MemeNom(std::string_view a, std::string_view b) { return CompareText(std::string(a), std::string(b)) == 0; }

// The program's own resources.
const std::string* RessourceDuProgramme(std::string_view type, std::string_view nom) {
  static const std::string* drc = new std::string(TexteDRCProgramme());
  if (MemeNom(type, kTypeRessourceTexte) && MemeNom(nom, "DRC")) return drc;
  return nullptr;
}

const TRessourceModule* Chercher(const std::vector<TRessourceModule>& ressources, std::string_view type,
                                 std::string_view nom) {
  for (const TRessourceModule& r : ressources)
    if (MemeNom(r.Type, type) && MemeNom(r.Nom, nom)) return &r;
  return nullptr;
}

bool LireTexte(std::string_view octets, std::size_t& pos, std::size_t max, std::string& texte) {
  if (octets.size() - pos < 4) return false;
  const Cardinal n = GetLE32(reinterpret_cast<const Byte*>(octets.data()) + pos);
  pos += 4;
  if (n > max || n > octets.size() - pos) return false;
  texte.assign(octets.substr(pos, n));
  pos += n;
  return true;
}

void EcrireTexte(std::string& sortie, const std::string& texte) {
  Byte n[4];
  PutLE32(n, static_cast<Cardinal>(texte.size()));
  sortie.append(reinterpret_cast<const char*>(n), 4);
  sortie += texte;
}

}  // namespace

bool LireModuleLangue(std::string_view octets, std::vector<TRessourceModule>& ressources, std::string& erreur) {
  ressources.clear();
  auto echec = [&](const char* raison) {
    ressources.clear();
    erreur = raison;
    return false;
  };
  if (octets.size() < kTailleSignature + 8 || octets.substr(0, kTailleSignature) != kSignature)
    return echec("not a language module");
  const auto* p = reinterpret_cast<const Byte*>(octets.data());
  if (GetLE32(p + 8) != kVersion) return echec("unknown language module version");
  const Cardinal nombre = GetLE32(p + 12);
  std::size_t pos = 16;
  // Each resource takes at least 12 bytes of counts.
  if (nombre > (octets.size() - pos) / 12) return echec("resource count beyond the end of the file");
  ressources.reserve(nombre);
  for (Cardinal i = 0; i < nombre; ++i) {
    TRessourceModule r;
    if (!LireTexte(octets, pos, kLongueurNomMax, r.Type) || r.Type.empty()) return echec("damaged resource type");
    if (!LireTexte(octets, pos, kLongueurNomMax, r.Nom) || r.Nom.empty()) return echec("damaged resource name");
    if (!LireTexte(octets, pos, octets.size(), r.Donnees)) return echec("resource data beyond the end of the file");
    ressources.push_back(std::move(r));
  }
  if (pos != octets.size()) return echec("bytes after the last resource");
  erreur.clear();
  return true;
}

std::string EcrireModuleLangue(const std::vector<TRessourceModule>& ressources) {
  std::string sortie(kSignature, kTailleSignature);
  Byte n[4];
  PutLE32(n, kVersion);
  sortie.append(reinterpret_cast<const char*>(n), 4);
  PutLE32(n, static_cast<Cardinal>(ressources.size()));
  sortie.append(reinterpret_cast<const char*>(n), 4);
  for (const TRessourceModule& r : ressources) {
    EcrireTexte(sortie, r.Type);
    EcrireTexte(sortie, r.Nom);
    EcrireTexte(sortie, r.Donnees);
  }
  return sortie;
}

HMODULE ChargerModuleDonnees(const std::string& fichier) {
  if (fichier.empty()) return 0;
  std::ifstream f(fichier, std::ios::binary);
  if (!f) return 0;
  f.seekg(0, std::ios::end);
  const std::streamoff taille = f.tellg();
  if (taille < 0 || static_cast<std::uintmax_t>(taille) > kTailleFichierMax) return 0;
  f.seekg(0);
  std::string octets(static_cast<std::size_t>(taille), '\0');
  if (!f.read(octets.data(), taille)) return 0;
  auto m = std::make_unique<TModuleCharge>();
  m->Fichier = fichier;
  std::string erreur;
  if (!LireModuleLangue(octets, m->Ressources, erreur)) return 0;
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  HMODULE h = e.Prochain++;
  if (e.Prochain == 0) e.Prochain = HInstance + 1;  // after four billion loads
  e.Charges[h] = std::move(m);
  return h;
}

bool LibererModule(HMODULE module) {
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  if (e.RessourcesProgramme == module) e.RessourcesProgramme = 0;
  return e.Charges.erase(module) != 0;
}

bool ModuleCharge(HMODULE module) {
  if (module == HInstance) return true;
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  return e.Charges.count(module) != 0;
}

std::string NomFichierModule(HMODULE module) {
  if (module == HInstance) return ExecutableFileName();
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  auto it = e.Charges.find(module);
  return it == e.Charges.end() ? std::string() : it->second->Fichier;
}

const std::string* TrouverRessource(HMODULE module, std::string_view type, std::string_view nom) {
  if (module == HInstance) return RessourceDuProgramme(type, nom);
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  auto it = e.Charges.find(module);
  if (it == e.Charges.end()) return nullptr;
  const TRessourceModule* r = Chercher(it->second->Ressources, type, nom);
  return r ? &r->Donnees : nullptr;
}

std::vector<HMODULE> ModulesDuProcessus() { return {HInstance}; }

HMODULE ModuleDeRessourcesDe(HMODULE module) {
  if (module != HInstance) return 0;
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  return e.RessourcesProgramme;
}

void SetModuleDeRessources(HMODULE module, HMODULE ressources) {
  if (module != HInstance) return;
  TEtatModules& e = Etat();
  std::lock_guard<std::mutex> l(e.Verrou);
  e.RessourcesProgramme = ressources;
}

std::string ImageDuModuleDeRessources(std::string_view nom) {
  const HMODULE m = ModuleDeRessourcesDe(HInstance);
  if (m == 0) return {};
  const std::string* r = TrouverRessource(m, kTypeRessourceImage, nom);
  return r ? *r : std::string();
}
