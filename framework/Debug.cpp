#include "framework/Debug.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <fcntl.h>
#include <unwind.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>

#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace {

// What the debug information says of one code address.
struct InfosAdresse {
  bool dansModule = false;
  std::string unite;    // source file without its folder
  std::string ligne;    // decimal text
  std::string routine;  // demangled
};

// The folders of separate debug files, each holding them by build ID
// (".build-id/ab/cdef....debug"): the program's own debug-symbols package's,
// beside its prefix (<prefix>/bin/quillon -> <prefix>/lib/debug: the
// installed package's /usr/lib/debug, or <folder>/usr/lib/debug where both
// packages are unpacked into a folder), then the system's, for the
// libraries.
std::vector<std::string> DossiersDebug() {
  std::vector<std::string> dossiers;
  const std::string bin = ExcludeTrailingPathDelimiter(ExecutableFolder());
  if (!bin.empty()) dossiers.push_back(ExtractFilePath(bin) + "lib/debug/");
  if (dossiers.empty() || dossiers.front() != "/usr/lib/debug/") dossiers.push_back("/usr/lib/debug/");
  return dossiers;
}

// A module's separate debug file, found by its build ID in the folders above
// only. The standard search is left out on purpose: it may ask a debuginfod
// server over the network, and printing a stack must neither wait on the
// network nor tell it which program runs.
int FichierDebugLocal(Dwfl_Module* module, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word,
                      char** nomTrouve) {
  const unsigned char* id = nullptr;
  GElf_Addr adresseId = 0;
  const int taille = dwfl_module_build_id(module, &id, &adresseId);
  if (taille < 2 || !id) return -1;
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string hex;
  for (int i = 0; i < taille; ++i) {
    hex += kChiffres[id[i] >> 4];
    hex += kChiffres[id[i] & 0xF];
  }
  const std::string relatif = ".build-id/" + hex.substr(0, 2) + "/" + hex.substr(2) + ".debug";
  for (const std::string& dossier : DossiersDebug()) {
    const std::string chemin = dossier + relatif;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    *nomTrouve = ::strdup(chemin.c_str());
    return fd;
  }
  return -1;
}

char* gCheminDebug = nullptr;
const Dwfl_Callbacks gRappels = {
    dwfl_linux_proc_find_elf,
    FichierDebugLocal,
    nullptr,
    &gCheminDebug,
};

// The module map of the running process, made on first use and ended at
// program end. libdwfl is not thread-safe: every use holds `verrou`.
class TEtatDebug {
 public:
  ~TEtatDebug() {
    if (dwfl_) dwfl_end(dwfl_);
  }

  std::mutex verrou;

  // Under `verrou`.
  Dwfl* Dwfl_() {
    if (!fait_) {
      fait_ = true;
      dwfl_ = dwfl_begin(&gRappels);
      if (dwfl_) Rapporter();
    }
    return dwfl_;
  }

  // Under `verrou`. Maps the process's modules again (a library loaded
  // after the first lookup is then found too).
  void Rapporter() {
    dwfl_report_begin(dwfl_);
    dwfl_linux_proc_report(dwfl_, getpid());
    dwfl_report_end(dwfl_, nullptr, nullptr);
  }

 private:
  bool fait_ = false;
  Dwfl* dwfl_ = nullptr;
};

TEtatDebug& EtatDebug() {
  static TEtatDebug etat;
  return etat;
}

std::string Demangler(const char* nom) {
  if (!nom) return {};
  int statut = 0;
  char* clair = abi::__cxa_demangle(nom, nullptr, nullptr, &statut);
  if (statut != 0 || !clair) return nom;
  std::string resultat(clair);
  std::free(clair);
  return resultat;
}

std::string SansDossier(const char* chemin) {
  std::string s(chemin ? chemin : "");
  const auto pos = s.find_last_of('/');
  return pos == std::string::npos ? s : s.substr(pos + 1);
}

InfosAdresse Resoudre(std::uintptr_t adresse) {
  InfosAdresse infos;
  TEtatDebug& etat = EtatDebug();
  std::lock_guard<std::mutex> garde(etat.verrou);
  Dwfl* dwfl = etat.Dwfl_();
  if (!dwfl) return infos;
  const Dwarf_Addr a = adresse;
  Dwfl_Module* module = dwfl_addrmodule(dwfl, a);
  if (!module) {
    etat.Rapporter();
    module = dwfl_addrmodule(dwfl, a);
  }
  if (!module) return infos;
  infos.dansModule = true;

  GElf_Off decalage = 0;
  GElf_Sym symbole;
  const char* nom = dwfl_module_addrinfo(module, a, &decalage, &symbole, nullptr, nullptr, nullptr);
  // Only code symbols name a routine: an address in data stays unnamed.
  const int genre = GELF_ST_TYPE(symbole.st_info);
  if (nom && (genre == STT_FUNC || genre == STT_GNU_IFUNC)) infos.routine = Demangler(nom);

  if (Dwfl_Line* ligne = dwfl_module_getsrc(module, a)) {
    int numero = 0;
    const char* fichier = dwfl_lineinfo(ligne, nullptr, &numero, nullptr, nullptr, nullptr);
    if (fichier && numero > 0) {
      infos.unite = SansDossier(fichier);
      infos.ligne = std::to_string(numero);
    }
  }
  return infos;
}

std::string Espaces(std::size_t n) { return std::string(n, ' '); }

std::string CadreAGauche(const std::string& s, Integer largeur) {  // "%-*s"
  return largeur > 0 && s.size() < std::size_t(largeur) ? s + Espaces(largeur - s.size()) : s;
}
std::string CadreADroite(const std::string& s, Integer largeur) {  // "%*s"
  return largeur > 0 && s.size() < std::size_t(largeur) ? Espaces(largeur - s.size()) + s : s;
}

std::string TexteAppel(std::uintptr_t adresse, const InfosAdresse& infos, Integer largeurModule,
                       Integer largeurLigne) {
  std::string s = TexteAdresse(adresse);
  if (!infos.dansModule) return s;
  if (largeurModule > 0) {
    // " Module " and the blank "        " are both 8 characters wide, so the
    // columns stay aligned whether the file is known or not.
    s += infos.unite.empty() ? "        " + CadreAGauche("", largeurModule)
                             : " Module " + CadreAGauche(infos.unite, largeurModule);
  }
  if (largeurLigne > 0) {
    s += infos.ligne.empty() ? "  " + CadreADroite("", largeurLigne) + " "
                             : " (" + CadreADroite(infos.ligne, largeurLigne) + ")";
  }
  s += infos.routine.empty() ? " (pas d'info de debug)" : " Routine " + infos.routine;
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lookups

bool InitialiserDebug() {
  TEtatDebug& etat = EtatDebug();
  std::lock_guard<std::mutex> garde(etat.verrou);
  return etat.Dwfl_() != nullptr;
}

std::string NomUniteAdresse(std::uintptr_t adresse) { return Resoudre(adresse).unite; }
std::string LigneAdresse(std::uintptr_t adresse) { return Resoudre(adresse).ligne; }
std::string NomRoutineAdresse(std::uintptr_t adresse) { return Resoudre(adresse).routine; }
bool AdresseDansUnModule(std::uintptr_t adresse) { return Resoudre(adresse).dansModule; }

std::string TexteAdresse(std::uintptr_t adresse) {
  // One digit per nibble of a pointer: 16 on 64-bit systems, 8 on 32-bit.
  constexpr int kChiffres = int(sizeof(std::uintptr_t) * 2);
  char tampon[4 + kChiffres];
  std::snprintf(tampon, sizeof tampon, "@%0*llX", kChiffres,
                static_cast<unsigned long long>(adresse));
  return tampon;
}

// ---------------------------------------------------------------------------
// Stacks

std::string TAppel::Texte(Integer largeurModule, Integer largeurLigne, Boolean) const {
  return TexteAppel(Adresse, Resoudre(Adresse), largeurModule, largeurLigne);
}

THook<bool()> CaptureDePileInterditeHook{[] { return false; }};

namespace {

// The walk's state: the frames still to leave out, and the stack so far.
struct TParcours {
  Integer aIgnorer;
  std::vector<std::unique_ptr<TAppel>>* appels;
};

// 256 calls are far deeper than any stack worth printing.
constexpr std::size_t kAppelsMax = 256;

_Unwind_Reason_Code NoterAppel(_Unwind_Context* contexte, void* donnees) {
  auto* parcours = static_cast<TParcours*>(donnees);
  int avantInstruction = 0;
  const std::uintptr_t ip = _Unwind_GetIPInfo(contexte, &avantInstruction);
  if (ip == 0) return _URC_END_OF_STACK;
  if (parcours->aIgnorer > 0) {
    --parcours->aIgnorer;
    return _URC_NO_REASON;
  }
  // A return address points after the call; one byte back lies inside the
  // call instruction, whose line is the caller's. A signal frame's address
  // is the interrupted instruction itself.
  parcours->appels->push_back(std::make_unique<TAppel>(avantInstruction ? ip : ip - 1));
  return parcours->appels->size() < kAppelsMax ? _URC_NO_REASON : _URC_END_OF_STACK;
}

}  // namespace

// Not inlined, so that the innermost frame the unwinder reports is this
// constructor's own and the next one is the code that created the object.
// The unwinder follows the unwind tables, so no frame pointers are needed.
__attribute__((noinline)) TPileDAppel::TPileDAppel(Integer ignorer) {
  if (CaptureDePileInterditeHook()) return;
  // The first frame reported is this constructor's: leave it out too.
  TParcours parcours{1 + std::max<Integer>(ignorer, 0), &appels_};
  _Unwind_Backtrace(NoterAppel, &parcours);
}

TPileDAppel::~TPileDAppel() = default;

std::string TPileDAppel::Texte() const {
  std::vector<InfosAdresse> infos;
  infos.reserve(appels_.size());
  Integer largeurModule = 0, largeurLigne = 0;
  for (const auto& appel : appels_) {
    infos.push_back(Resoudre(appel->Adresse));
    largeurModule = std::max<Integer>(largeurModule, Integer(infos.back().unite.size()));
    largeurLigne = std::max<Integer>(largeurLigne, Integer(infos.back().ligne.size()));
  }
  std::string s = "\r\n";
  for (std::size_t i = 0; i < appels_.size(); ++i) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%2d", int(i + 1));
    s += numero;
    s += " : ";
    s += TexteAppel(appels_[i]->Adresse, infos[i], largeurModule, largeurLigne);
    s += "\r\n";
  }
  return s;
}

// ---------------------------------------------------------------------------
// The widget application's exception hook

THook<void(TObject*, const std::exception&)> ExceptionApplicationHook{[](TObject*, const std::exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  std::cerr << e.what() << '\n';
}};

TErreurDExecution::~TErreurDExecution() { Activer(false); }

void TErreurDExecution::Activer(Boolean actif) {
  if (actif == actif_) return;
  actif_ = actif;
  if (actif) {
    ancien_ = ExceptionApplicationHook;
    ExceptionApplicationHook = [this](TObject* sender, const std::exception& e) { Gerer(sender, e); };
  } else {
    ExceptionApplicationHook = ancien_;
    ancien_ = nullptr;
  }
}

void TErreurDExecution::Gerer(TObject* sender, const std::exception& e) {
  if (!actif_ || !routine_) {
    ancien_(sender, e);
    return;
  }
  if (dynamic_cast<const EAbort*>(&e)) return;
  routine_(sender, e);
}

namespace {
// Declared after ExceptionApplicationHook, so destroyed before it: the hook
// put back at program end still exists.
std::unique_ptr<TErreurDExecution> gErreurDExecution;
}  // namespace

void InstallerErreurDExecution(TEvenementException routine) {
  DesinstallerErreurDExecution();
  gErreurDExecution = std::make_unique<TErreurDExecution>(std::move(routine));
  gErreurDExecution->Activer(true);
}

TErreurDExecution* ErreurDExecution() { return gErreurDExecution.get(); }

void DesinstallerErreurDExecution() { gErreurDExecution.reset(); }
