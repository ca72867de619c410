/*
 * Switches the program's language: a locale becomes a module file name through the configuration
 * text, the file is refreshed and loaded, the subscribers are asked, and the module is attached to
 * the modules of the process. TImplChangementDeLangue finds the names and hands them to
 * TListeNotifiables, which runs the change with a TModuleDeRessources that owns the handle
 * meanwhile. The configuration text, the subscribers and the flag of the first choice live in one
 * state behind one lock, created on first use and freed at program end.
 */
#include "framework/ChangementDeLangue.h"

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <sstream>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "framework/MiseAJourModule.h"
#include "platform/Paths.h"

namespace {

// The unit's state, in plain pointers (usable at exit); freed by the
// finalisation of TEtatChangementDeLangue.
struct TEtat {
  // Recursive because locked methods call one another: ContenuConfig holds it while Repertoire
  // takes it again, and Desabonner while Retirer and LibererSiVide do. A plain mutex would
  // deadlock there.
  std::recursive_mutex Verrou;
  std::string* Config = nullptr;  // nil: not read yet
  std::string Repertoire;         // override of the tests
  TListeNotifiables* Liste = nullptr;
  bool LangueChoisie = false;
};

class TEtatChangementDeLangue : public TClasseFinalisable {
  Q_CLASS_META(TEtatChangementDeLangue, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static TEtat& Etat() {
    if (!etat_) {
      etat_ = new TEtat;
      InscrireAFinaliser(StaticClass());
    }
    return *etat_;
  }
  static void Finaliser() {
    TEtat* e = etat_;
    // Cleared before the deletes, so a later call to Etat builds a new state and registers the
    // class again instead of using freed memory.
    etat_ = nullptr;
    if (!e) return;
    delete e->Liste;
    delete e->Config;
    delete e;
  }

 private:
  static inline TEtat* etat_ = nullptr;
};

TEtat& Etat() { return TEtatChangementDeLangue::Etat(); }

constexpr char kConfig[] = "Config.lng";
constexpr char kFinDeLigne[] = "\r\n";

struct TLocaleConnue {
  Cardinal Id;
  const char* Langue;
  const char* Pays;
};
constexpr TLocaleConnue kLocales[] = {
    {LOCALE_FR_FR, "fr", "FR"}, {LOCALE_FR_BE, "fr", "BE"}, {LOCALE_FR_CH, "fr", "CH"},
    {LOCALE_IT_IT, "it", "IT"}, {LOCALE_EN_GB, "en", "GB"}, {LOCALE_EN_US, "en", "US"},
    {LOCALE_DE_DE, "de", "DE"}, {LOCALE_NL_BE, "nl", "BE"}, {LOCALE_AR_MA, "ar", "MA"},
};

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "fr_FR.UTF-8@euro" -> fr, FR; "C", "POSIX" and other forms -> false.
bool LireLocaleEnvironnement(std::string& langue, std::string& pays) {
  const char* valeur = nullptr;
  // The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=fr_FR the
  // answer is false and LANG is not tried.
  for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(nom);
    if (v && *v) {
      valeur = v;
      break;
    }
  }
  if (!valeur) return false;
  std::string s(valeur);
  s = s.substr(0, s.find_first_of(".@"));
  const std::size_t sep = s.find_first_of("_-");
  std::string l = s.substr(0, sep);
  std::string p = sep == std::string::npos ? std::string() : s.substr(sep + 1);
  // Turns away "C" (one letter) and "POSIX" (five). The country may be missing: "fr" alone is
  // accepted and gives an empty country.
  if (l.size() < 2 || l.size() > 3) return false;
  for (char& c : l) {
    if (!EstLettre(c)) return false;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (char& c : p) {
    if (!EstLettre(c)) return false;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  langue = l;
  pays = p;
  return true;
}

std::string LireFichierEntier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  if (!f) return {};
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) return {};
  return s.str();
}

}  // namespace

// --- TImplChangementDeLangue -------------------------------------------------------

std::string TImplChangementDeLangue::Repertoire() {
  {
    TEtat& e = Etat();
    std::lock_guard<std::recursive_mutex> l(e.Verrou);
    if (!e.Repertoire.empty()) return e.Repertoire;
  }
  const std::string trouve = FindShippedFile(kConfig);
  // Cuts the 10 characters of "Config.lng" and keeps the slash: "/opt/app/Config.lng" gives
  // "/opt/app/". sizeof also counts the terminating zero, hence the -1.
  return trouve.empty() ? ExecutableFolder() : trouve.substr(0, trouve.size() - (sizeof kConfig - 1));
}

void TImplChangementDeLangue::SetRepertoire(const std::string& dossier) {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  // An empty folder is stored empty: adding "/" would name the root and hide the installed folder.
  e.Repertoire = dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
  delete e.Config;
  e.Config = nullptr;
}

const std::string& TImplChangementDeLangue::ContenuConfig() {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  // A failed read is kept too, as an empty string, so the disk is not tried again until
  // OublierConfig or SetRepertoire. Both delete the string, which ends the life of references
  // given out earlier.
  if (!e.Config) e.Config = new std::string(LireFichierEntier(Repertoire() + kConfig));
  return *e.Config;
}

void TImplChangementDeLangue::OublierConfig() {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  delete e.Config;
  e.Config = nullptr;
}

bool TImplChangementDeLangue::InfoLocale(Cardinal locale, std::string& langue, std::string& pays) {
  langue.clear();
  pays.clear();
  if (locale == 0) return LireLocaleEnvironnement(langue, pays);
  for (const TLocaleConnue& c : kLocales) {
    if (c.Id == locale) {
      langue = c.Langue;
      pays = c.Pays;
      return true;
    }
  }
  return false;
}

std::string TImplChangementDeLangue::FichierModule(Cardinal locale) {
  const std::string config = ContenuConfig();
  if (config.empty()) return {};
  std::string langue, pays;
  std::vector<std::string> candidats;
  // LOCALE_FR_BE gives fr-BE, fr and Defaut; an unknown locale gives only Defaut. The order of the
  // file decides, not this one: with "Defaut=a" above "fr=b" the answer is a, so specific lines
  // belong first.
  if (InfoLocale(locale, langue, pays)) {
    if (!pays.empty()) candidats.push_back(langue + "-" + pays);
    candidats.push_back(langue);
  }
  candidats.push_back("Defaut");
  std::size_t debut = 0;
  while (debut <= config.size()) {
    std::size_t fin = config.find(kFinDeLigne, debut);
    // A last line without CR LF runs to the end of the text; debut then becomes size + 2 and the
    // loop stops.
    if (fin == std::string::npos) fin = config.size();
    const std::string ligne = config.substr(debut, fin - debut);
    const std::size_t egal = ligne.find('=');
    if (egal != std::string::npos) {
      const std::string nom = ligne.substr(0, egal);
      for (const std::string& c : candidats)
        if (nom == c) return Repertoire() + ligne.substr(egal + 1);
    }
    debut = fin + 2;
  }
  return {};
}

std::string TImplChangementDeLangue::CheminMiseAJour() {
  const std::string& config = ContenuConfig();
  // The leading CR LF ties the key to the start of a line, so the same words inside another value
  // do not match.
  static constexpr char kCle[] = "\r\nCheminMiseAJour=";
  std::size_t p = config.find(kCle);
  if (p == std::string::npos) return {};
  p += sizeof kCle - 1;
  const std::size_t fin = config.find(kFinDeLigne, p);
  return config.substr(p, fin == std::string::npos ? std::string::npos : fin - p);
}

TListeNotifiables* TImplChangementDeLangue::Liste() {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  if (!e.Liste) e.Liste = new TListeNotifiables;
  return e.Liste;
}

void TImplChangementDeLangue::LibererSiVide() {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  if (e.Liste && e.Liste->EstVide()) {
    delete e.Liste;
    e.Liste = nullptr;
  }
}

bool TImplChangementDeLangue::ChangerLangue(Cardinal locale) {
  const std::string fichier = FichierModule(locale);
  if (fichier.empty()) return false;
  // Liste creates an empty list when nobody has subscribed, so the language can change without
  // subscribers; LibererSiVide then removes it.
  const bool change = Liste()->ChargerModule(fichier, CheminMiseAJour());
  LibererSiVide();
  return change;
}

// --- TChangementDeLangue ----------------------------------------------------------------

bool TChangementDeLangue::Abonner(INotifiableChangementDeLangue* abonne) {
  if (!abonne) return false;
  const bool ajoute = TImplChangementDeLangue::Liste()->Ajouter(abonne);
  TImplChangementDeLangue::LibererSiVide();
  return ajoute;
}

void TChangementDeLangue::Desabonner(INotifiableChangementDeLangue* abonne) {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  // Reads the field rather than calling Liste, which would create a list just to remove nothing.
  if (!e.Liste) return;
  e.Liste->Retirer(abonne);
  TImplChangementDeLangue::LibererSiVide();
}

bool TChangementDeLangue::MenuVisible() {
  return TImplChangementDeLangue::ContenuConfig().find("\r\nMenuChangementDeLangue=Visible") != std::string::npos;
}

bool TChangementDeLangue::ChangerLangue(Cardinal locale) { return TImplChangementDeLangue::ChangerLangue(locale); }

// --- TModuleDeRessources ------------------------------------------------------------------

TModuleDeRessources::~TModuleDeRessources() {
  // Zero once Instance(true) has given the handle away, so an attached module stays loaded.
  if (FInstance != 0) LibererModule(FInstance);
}

bool TModuleDeRessources::Charger() {
  if (FInstance == 0) FInstance = ChargerModuleDonnees(FFichier);
  return FInstance != 0;
}

bool TModuleDeRessources::MettreAJour(const std::string& prefixeUrl) {
  std::string erreur;
  return MettreAJourModuleLangue(FFichier, prefixeUrl, erreur);
}

HMODULE TModuleDeRessources::Instance(bool ceder) {
  const HMODULE h = FInstance;
  if (ceder) FInstance = 0;
  return h;
}

void TModuleDeRessources::Attacher() {
  bool premier = true;
  for (HMODULE m : ModulesDuProcessus()) {
    const HMODULE actuel = ModuleDeRessourcesDe(m);
    // A module that is its own resource module must not be unloaded here, hence the comparison
    // with m.
    if (actuel != 0 && actuel != m) LibererModule(actuel);
    // Each module gets a handle of its own because the next change unloads them one by one; a
    // shared handle would be released several times.
    SetModuleDeRessources(m, premier ? Instance(true) : ChargerModuleDonnees(FFichier));
    premier = false;
  }
}

// --- TListeNotifiables ----------------------------------------------------------------------

bool TListeNotifiables::Ajouter(INotifiableChangementDeLangue* abonne) {
  std::lock_guard<std::recursive_mutex> l(Etat().Verrou);
  if (std::find(FAbonnes.begin(), FAbonnes.end(), abonne) != FAbonnes.end()) return false;
  FAbonnes.push_back(abonne);
  return true;
}

void TListeNotifiables::Retirer(INotifiableChangementDeLangue* abonne) {
  std::lock_guard<std::recursive_mutex> l(Etat().Verrou);
  FAbonnes.erase(std::remove(FAbonnes.begin(), FAbonnes.end(), abonne), FAbonnes.end());
}

bool TListeNotifiables::EstVide() const {
  std::lock_guard<std::recursive_mutex> l(Etat().Verrou);
  return FAbonnes.empty();
}

bool TListeNotifiables::ChargerModule(const std::string& fichier, const std::string& prefixeUrl) {
  std::vector<INotifiableChangementDeLangue*> abonnes;
  {
    // Copied under the lock and used outside it: a list changed from a callback does not upset the
    // loops, and the change counts from the next call.
    std::lock_guard<std::recursive_mutex> l(Etat().Verrou);
    abonnes = FAbonnes;
  }
  TModuleDeRessources module(fichier);
  // Done before Charger, so that the handle is opened on the refreshed file. The result is
  // ignored, since the installed file is loaded either way.
  if (!prefixeUrl.empty()) module.MettreAJour(prefixeUrl);
  if (!module.Charger()) return false;
  const HMODULE h = module.Instance();
  // The first refusal ends the change before anything is attached, and the destructor of the local
  // module unloads the handle. Subscribers that had already accepted get no further call.
  for (INotifiableChangementDeLangue* a : abonnes)
    if (!a->PreparerChangementDeLangue(h)) return false;
  module.Attacher();
  for (INotifiableChangementDeLangue* a : abonnes) a->ValiderChangementDeLangue(h);
  return true;
}

// --- The program's resource module ----------------------------------------------------------

HMODULE LoadResourceModuleModifiee(const std::string& fichierModule) {
  TChangementDeLangue::ChangerLangue(0);
  for (HMODULE m : ModulesDuProcessus())
    if (NomFichierModule(m) == fichierModule) return ModuleDeRessourcesDe(m);
  return 0;
}

HMODULE ModuleDeRessourcesDuProgramme() {
  TEtat& e = Etat();
  std::unique_lock<std::recursive_mutex> l(e.Verrou);
  if (!e.LangueChoisie) {
    e.LangueChoisie = true;
    // The flag is up and the lock released before loading: a subscriber asking for the program's
    // resources in its callback gets the current module instead of starting the change again. A
    // failed load is not retried at the next request either.
    l.unlock();
    LoadResourceModuleModifiee(NomFichierModule(HInstance));
  }
  const HMODULE m = ModuleDeRessourcesDe(HInstance);
  return m != 0 ? m : HInstance;
}

void OublierModuleDeRessources() {
  TEtat& e = Etat();
  std::lock_guard<std::recursive_mutex> l(e.Verrou);
  const HMODULE m = ModuleDeRessourcesDe(HInstance);
  // Detached before it is unloaded, so that HInstance does not name a module that is gone.
  SetModuleDeRessources(HInstance, 0);
  if (m != 0 && m != HInstance) LibererModule(m);
  e.LangueChoisie = false;
}
