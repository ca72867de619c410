// Modules and their resources: the program's own module and the language
// modules loaded as data files.
//
// A module is known by a handle (HMODULE, never 0). The program is the module
// HInstance; its resources are the ones built into it (the "DRC" map text of
// its resource strings). A language module is a file of our own format
// loaded whole with ChargerModuleDonnees; it carries named resources of a type
// ("RCDATA" for texts such as "CHAINES", "PNG" for pictures). Each module may
// have a resource module attached: the language module the program takes its
// texts and pictures from.
//
// Language module file (little-endian):
//
//   offset  size  content
//   0       8     "QLMODULE"
//   8       4     format version, 1
//   12      4     number of resources N
//   16      ...   N resources, each: type, name and data, every one a 32-bit
//                 byte count followed by the bytes (type and name ASCII,
//                 1 to 255 bytes; data up to the end of the file)
//
// Types and names compare without regard to ASCII case, as resource names
// do. tools/build_language_module.py writes the same layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

using HMODULE = Cardinal;

// The program's own module.
inline constexpr HMODULE HInstance = 1;

inline constexpr char kTypeRessourceTexte[] = "RCDATA";
inline constexpr char kTypeRessourceImage[] = "PNG";

struct TRessourceModule {
  std::string Type;
  std::string Nom;
  std::string Donnees;
};

// The resources of a module file's bytes; false (with the reason in
// `erreur`, nothing in `ressources`) when the bytes are not such a file or
// are damaged.
bool LireModuleLangue(std::string_view octets, std::vector<TRessourceModule>& ressources, std::string& erreur);
// The file bytes of a module holding these resources.
std::string EcrireModuleLangue(const std::vector<TRessourceModule>& ressources);

// Loads a module file for its resources only; a new handle per load, 0 when
// the file cannot be read or is no module file.
HMODULE ChargerModuleDonnees(const std::string& fichier);
// Unloads a module loaded by ChargerModuleDonnees (its resources become
// invalid); false for HInstance or a handle that is not loaded.
bool LibererModule(HMODULE module);
// Whether a handle designates the program or a loaded module.
bool ModuleCharge(HMODULE module);
// The file of a module (the executable for HInstance), "" when unknown.
std::string NomFichierModule(HMODULE module);

// The bytes of a resource of the module itself (not of its resource module),
// nil when it has none. Valid while the module stays loaded.
const std::string* TrouverRessource(HMODULE module, std::string_view type, std::string_view nom);

// The modules of the process, in list order: the program (our static build
// has no packages).
std::vector<HMODULE> ModulesDuProcessus();
// The resource module attached to a module, 0 when none is.
HMODULE ModuleDeRessourcesDe(HMODULE module);
// Attaches a resource module to a module (0 detaches). The module owns the
// handle from then on: attaching another one, or detaching, does not unload
// the old one (the caller frees it first, as Attacher does).
void SetModuleDeRessources(HMODULE module, HMODULE ressources);

// The PNG picture of that name from the program's resource module; "" when
// there is no resource module or it has no such picture.
std::string ImageDuModuleDeRessources(std::string_view nom);
