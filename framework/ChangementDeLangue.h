// Language switching: the choice of the language module for a locale from
// "Config.lng", its loading, the agreement of the interested objects (the
// translation dictionary) and its attachment as the program's resource
// module.
//
// "Config.lng" lies beside the executable, or in the install's data folder
// (the first of the two that holds one); module files named there are
// relative to the same folder. Lines end with CR LF; each is name=value:
//
//   fr-FR=quillon_fr.qlm               language-country, language, or "Defaut":
//   fr=quillon_fr.qlm                  the module file for that locale
//   Defaut=quillon_fr.qlm              (the first line naming a candidate wins)
//   CheminMiseAJour=https://...        update location (not on the first line)
//   MenuChangementDeLangue=Visible     shows the language menu (not on the first line)
//
// With an update location, the module file is first refreshed from it
// (framework/MiseAJourModule.h: https only, certificate checked, the new file
// checked as a module before it atomically replaces the old one); any
// failure leaves the installed module, which is then loaded as it is. No
// location is set by default, and then nothing is fetched.
#pragma once

#include <string>
#include <vector>

#include "framework/ModulesRessources.h"
#include "framework/ObjetInterfacable.h"

class TListeNotifiables;

// An object that takes part in language changes.
class INotifiableChangementDeLangue : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{6A839580-0498-4E00-B216-1882F1485993}");
  // Whether the subscriber accepts the module (it prepares what it needs).
  virtual bool PreparerChangementDeLangue(HMODULE module) = 0;
  // The module is now the resource module.
  virtual void ValiderChangementDeLangue(HMODULE module) = 0;
};

// Windows locale identifiers of the language menu's nine items.
inline constexpr Cardinal LOCALE_FR_FR = 1036;
inline constexpr Cardinal LOCALE_FR_BE = 2060;
inline constexpr Cardinal LOCALE_FR_CH = 4108;
inline constexpr Cardinal LOCALE_IT_IT = 1040;
inline constexpr Cardinal LOCALE_EN_GB = 2057;
inline constexpr Cardinal LOCALE_EN_US = 1033;
inline constexpr Cardinal LOCALE_DE_DE = 1031;
inline constexpr Cardinal LOCALE_NL_BE = 2067;
inline constexpr Cardinal LOCALE_AR_MA = 6145;

// The public side (class operations only).
class TChangementDeLangue {
 public:
  TChangementDeLangue() = delete;
  // Adds a subscriber (kept in subscription order); false when it already is one.
  static bool Abonner(INotifiableChangementDeLangue* abonne);
  static void Desabonner(INotifiableChangementDeLangue* abonne);
  // Whether a line after the first of "Config.lng" reads "MenuChangementDeLangue=Visible".
  static bool MenuVisible();
  // Loads the module chosen for the locale (0: the user's), has every
  // subscriber accept it and attaches it; false when there is no module for
  // the locale, it cannot be loaded or a subscriber refuses it (nothing
  // changes then).
  static bool ChangerLangue(Cardinal locale = 0);
};

// The implementation, as class operations.
class TImplChangementDeLangue {
 public:
  TImplChangementDeLangue() = delete;
  // The folder of "Config.lng" and of the module files (ends with "/").
  static std::string Repertoire();
  // Tests: another folder in place of the installed one ("" goes back to it).
  // Also forgets the kept content of "Config.lng".
  static void SetRepertoire(const std::string& dossier);
  // The content of "Config.lng", read once; "" when absent or unreadable.
  static const std::string& ContenuConfig();
  // Forgets the kept content (read again at the next need).
  static void OublierConfig();
  // The ISO 639 language and ISO 3166 country names of a locale (0: the
  // user's, from LC_ALL, LC_MESSAGES or LANG); false when unknown (the C
  // locale has no language).
  static bool InfoLocale(Cardinal locale, std::string& langue, std::string& pays);
  // The module file for the locale: Repertoire() + the value of the first
  // line whose name is language-country, language or "Defaut"; "" when none.
  static std::string FichierModule(Cardinal locale);
  // The update location ("" when absent or on the first line).
  static std::string CheminMiseAJour();
  static bool ChangerLangue(Cardinal locale);
  // The subscribers' list, created when absent; and its freeing once empty.
  static TListeNotifiables* Liste();
  static void LibererSiVide();
};

// A module file being loaded; owns its handle until it gives it away.
class TModuleDeRessources : public TObject {
  Q_CLASS(TModuleDeRessources, TObject)
 public:
  TModuleDeRessources() = default;
  explicit TModuleDeRessources(std::string fichier) : FFichier(std::move(fichier)) {}
  // Unloads the module when it still owns it.
  ~TModuleDeRessources() override;

  const std::string& Fichier() const { return FFichier; }
  // Loads the file as a data module; false when it cannot.
  bool Charger();
  // Replaces the file with prefixeUrl + its file name when that is an https
  // location serving a valid module; false, the file untouched, otherwise.
  bool MettreAJour(const std::string& prefixeUrl);
  // The handle; with `ceder` the object no longer owns it.
  HMODULE Instance(bool ceder = false);
  // Attaches the module as resource module of every module of the process
  // (unloading the ones they had); the first receives this handle, each
  // further one a handle of its own.
  void Attacher();

 private:
  std::string FFichier;
  HMODULE FInstance = 0;
};

// The subscribers to language changes, in subscription order, each once.
class TListeNotifiables : public TObject {
  Q_CLASS(TListeNotifiables, TObject)
 public:
  TListeNotifiables() = default;
  bool Ajouter(INotifiableChangementDeLangue* abonne);
  void Retirer(INotifiableChangementDeLangue* abonne);
  bool EstVide() const;
  // Loads, has accepted and attaches the module file (see ChangerLangue).
  bool ChargerModule(const std::string& fichier, const std::string& prefixeUrl);

 private:
  std::vector<INotifiableChangementDeLangue*> FAbonnes;
};

// The program's resource module, chosen the first time it is needed: the
// language of the user's locale is loaded then (once per process). Answers
// the attached module, or HInstance when none could be attached.
HMODULE ModuleDeRessourcesDuProgramme();
// Changes the language for the user's locale, then answers the resource
// module attached to the module whose file is `fichierModule`, 0 when none.
HMODULE LoadResourceModuleModifiee(const std::string& fichierModule);

// Tests: detaches and unloads the program's resource module and forgets
// that the language was chosen.
void OublierModuleDeRessources();
