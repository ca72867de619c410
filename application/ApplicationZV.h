// The program's own levels of the application chain, from the common
// application down to the class of the single application object:
//
//   TApplicationCommuneQuillon
//     TApplicationZV               identity (product version, title), the
//                                  skinned message and wait hooks, skin looks,
//                                  hints, colour schemes, help titles
//       TApplicationZVBase         the program's base object; the library's
//                                  bases of the program (TSupNetBase)
//         TApplicationClientGraphique  the graphical client: settings and
//                                  preference groups, the main work group
//                                  "PRINCIPAL", the context-menu entries
//           TApplicationMonoposte  the single-seat start-up as the user sees it
//
// This library knows no widget: what is graphical (skin looks, message and
// wait windows, the login dialog, the main window and the other forms) is
// reached through InterfaceApplication, which the program's start-up fills
// (app/InterfaceMonoposte.h) and tests fill with fakes. Each hook's default
// does nothing (the login's default logs nobody in).
//
// The single-seat start-up (TApplicationMonoposte::Initialiser), in order:
// the levels above; the program's base object; the application window, icon
// and title; the screen must be at least 1024 x 768; the settings
// (application/Registre.h); the users base in the user's data folder; the
// forms inside the wait window; the "Bidon" base entry made current; the
// login (nobody logged in: a message, the main window hidden, the start-up
// stopped); the main window shown at its saved place; the base named on the
// command line opened. Every refusal raises, which ends the start-up.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/ApplicationQuillon.h"
#include "application/Registre.h"
#include "application/Version.h"
#include "framework/JeuxCouleurs.h"
#include "platform/Hook.h"
#include "platform/WinTypes.h"

class TApplicationZV;
class TBaseZV;
class TMenuItem;
class TQSbsSkinData;

// --- identity ---------------------------------------------------------------------------------

// The product's version: "ZENDROVALIQUE" 6.0.7 build 2.
void ProcedureVersionProduit(TypeVersion& version);
// The product's name, its edition and its numbers as titles show them:
// `nombre` (0 to 4) numbers, the major one as its year (4: 2006, 5: 2007,
// 6: 2008); an edition text of kind 1 to 6 (0 counts as 1) when asked.
std::string ConstruireTitreApplication(const TypeVersion& version, Integer nombre, bool edition, Integer genre,
                                       bool avecNom);
// "a.onglet.affichage": the second and third parts of a display path ("" when missing).
void DecomposerChemin(const std::string& chemin, std::string& onglet, std::string& affichage);
// The title of a help page from its form description: the first
// "\r\n  Titre = '" line, quoted runs and #nnn character codes; "" when
// the description has none or is malformed.
std::string TitreDescriptionFiche(const std::string& description);

// The skin file's name, and where it is read from: the user's data folder
// first (a skin the user installed), then the program's shipped data; never
// copied anywhere. "" when neither has it.
extern const char* const NomFichierSkin;  // "ZVSkin2008.skn"
std::string CheminFichierSkin(const std::string& nomFichier);

// The 21 colour schemes in the application's order (translatable names).
extern const std::array<const char*, NombreJeuxCouleurs> NomsJeuxCouleurs;

// --- the interface's share --------------------------------------------------------------------

struct TInterfaceApplication {
  // The skinned message and wait windows behind the lower layers' hooks.
  THook<void()> InstallerMessages;
  // The named and letter images, the skin looks 0 to 3 from the skin file
  // ("" when absent: the looks are built without it), the hints, the shared
  // wait window; then their release at the end.
  THook<void(const std::string& fichierSkin)> ChargerSkins;
  THook<void()> InstallerBulles;
  // Skin look n (0 to 3) once built, nil otherwise.
  THook<TQSbsSkinData*(Integer n)> DonneesSkin;
  THook<void(const std::string& jeu)> JeuCouleursLooksSkines;  // looks 1 to 3
  THook<void()> CreerFenetreAttente;
  THook<void()> LibererSkins;
  // The screen's size in pixels.
  THook<void(Integer& largeur, Integer& hauteur)> TailleEcran;
  // The application's own window shown, its icon and title.
  THook<void(const std::string& titre)> PreparerApplication;
  // The caption prefix of the default message boxes.
  THook<void(const std::string& prefixe)> PrefixeMessages;
  // Runs the routine inside the start-up wait window with that text.
  THook<void(const std::string& texte, const std::function<void()>& routine)> FairePatienter{
      [](const std::string&, const std::function<void()>& routine) { routine(); }};
  // The forms of the single-seat application (main window first, so that it
  // becomes the main form), then their release (empty references accepted).
  THook<void()> CreerFiches;
  THook<void()> LibererFiches;
  // The login dialog with that title; who logged in is the users base's.
  THook<void(const std::string& titre)> Connecter;
  // The main window: shown or hidden, its place read and set.
  THook<void(bool visible)> MontrerFenetrePrincipale;
  THook<bool()> FenetrePrincipaleVisible;
  THook<void(TPlacementFenetre& placement)> LirePlacementFenetrePrincipale;
  THook<void(const TPlacementFenetre& placement)> PlacerFenetrePrincipale;
  // After the main window shows the base named on the command line (or
  // none): scripted runs take their pictures here.
  THook<void()> DemarrageTermine;
  // Watches the socket on which later starts call this copy and runs the
  // routine from the message loop whenever it can be read, outside any
  // modal window; -1 (and no routine) stops watching.
  THook<void(int descripteur, const std::function<void()>& lire)> SurveillerAutresCopies;
  // The main window comes to the front (restored when minimised).
  THook<void()> AmenerAuPremierPlan;
  // The course card's legend, one live window: shown beside the card's
  // window (its screen rectangle), made on the first request and placed
  // then; hidden and forgotten, so that the next request makes it again.
  THook<void(const TRect& fiche)> MontrerLegende;
  THook<void()> CacherLegende;
};
extern TInterfaceApplication InterfaceApplication;

// What later starts handed this copy (application/Noyau.h), taken once its
// main window shows: each brings the main window to the front, and a base
// named there is opened as the reopen menu opens one (the open base's save
// question first; Cancel keeps it). Hand-overs that arrive while one is
// being opened wait for it. Answers how many were taken.
Integer TraiterAutresCopies();

// What the internet connection settings dialog of the mail (not built in
// this edition) takes from the application to skin itself: the application
// and its accessor of skin look 1, set once look 1 is built and emptied at
// the end.
struct TServicesParametresInternet {
  TApplicationZV* Application = nullptr;
  std::function<TQSbsSkinData*()> DonneesSkinPrincipale;
};
extern TServicesParametresInternet ServicesParametresInternet;

// --- the levels -------------------------------------------------------------------------------

class TApplicationZV : public TApplicationCommuneQuillon {
  Q_CLASS(TApplicationZV, TApplicationCommuneQuillon)
 public:
  TApplicationZV();
  static TApplicationZV* Instance();
  void Initialiser() override;
  void Finaliser() override;
  // This platform runs the program: always compatible.
  virtual bool VerifierSysteme();
  virtual void ChargerSkins();
  virtual void InstallerBulles();
  // Skin look n (taken modulo 128), nil when it is not built.
  TQSbsSkinData* DonneesSkin(Integer n) { return InterfaceApplication.DonneesSkin(n & 127); }
  TQSbsSkinData* DonneesSkinPrincipale() { return DonneesSkin(1); }
  // The defaults of "IDSKINGT", "IDSKINGRIS", "IDSKINFC" (JeuCouleursParDefautHook).
  virtual std::string JeuCouleursDefautGT() const { return "Olive"; }
  std::string JeuCouleursDefautGris() const { return "Souris"; }
  std::string JeuCouleursDefautFC() const { return "Souris"; }
  // The colour schemes by position in name order (case-insensitive).
  std::string NomJeuCouleurs(Integer index) const;
  std::string TitreAide(Integer) override { return {}; }

 private:
  std::vector<std::string> jeuxTries_;
};

class TApplicationZVBase : public TApplicationZV {
  Q_CLASS(TApplicationZVBase, TApplicationZV)
 public:
  TApplicationZVBase();
  ~TApplicationZVBase() override;
  TNetBase* CreerBase() override;
  // The program's base object, once made by the single-seat start-up.
  TBaseZV* BaseZV() const { return baseZV_.get(); }
  void CreerBaseZV();
  // Courses changed during a batch: recorded, then refreshed at its end.
  Integer DebutTraitementLot() override;
  Integer FinTraitementLot() override;
  void NoterCoursAActualiser(Cardinal cours);
  const std::vector<Cardinal>& CoursAActualiser() const { return coursAActualiser_; }

 private:
  std::unique_ptr<TBaseZV> baseZV_;
  std::vector<Cardinal> coursAActualiser_;
};
// How the courses recorded during a batch are refreshed (the grids and
// lists, once they exist); the table is emptied afterwards in every case.
extern THook<void(const std::vector<Cardinal>& cours)> ActualiserCoursApresLotHook;

// One entry of the context menus that grids and lists build.
struct TEntreeMenuContextuel {
  std::string Commande;     // the menus module's command
  std::string CleLibelle;   // "" : the command's own caption
  std::string Libelle;      // translated once, when the table is built
  Integer Image = -1;       // -1: the command's own image
  Integer ImageInactive = 9;
  Integer Ordre = 0;
  Integer Groupe = 0;
};

class TApplicationClientGraphique : public TApplicationZVBase {
  Q_CLASS(TApplicationClientGraphique, TApplicationZVBase)
 public:
  static TApplicationClientGraphique* Instance();
  void Initialiser() override;
  void Finaliser() override;
  // The main work group's name.
  static constexpr const char* GroupePrincipal = "PRINCIPAL";
  bool GroupePrincipalCree() const { return groupePrincipal_; }
  // Nil while the menus module does not exist (MenusExistent); built on
  // the first call after, then always the same.
  const std::vector<TEntreeMenuContextuel>* ElementsMenuContextuel();
  std::function<bool()> MenusExistent;
  // The menus module's item of a command name (nullptr when none); filled
  // with MenusExistent.
  std::function<TMenuItem*(const std::string& commande)> CommandeMenu;
  // The menus module's idle update of the command states; filled with
  // MenusExistent.
  std::function<void()> ActualiserCommandes;

 private:
  bool groupePrincipal_ = false;
  std::unique_ptr<std::vector<TEntreeMenuContextuel>> menuContextuel_;
};

class TApplicationMonoposte : public TApplicationClientGraphique {
  Q_CLASS(TApplicationMonoposte, TApplicationClientGraphique)
 public:
  void Initialiser() override;
  void Finaliser() override;
  TNetBase* CreerBase() override;
  std::string JeuCouleursDefautGT() const override { return "Azur"; }
  void CreerFiches();
  void LibererFiches();
  // At idle: the visible main window's place and size are saved when they
  // differ from what was saved (or restored) last and have stayed the same
  // for DelaiPlacementFenetreMs (`maintenantMs`: a monotonic clock), so
  // that a drag or a resize writes once, when it is over. The program's
  // clock ticks every second, so an idle pass follows soon enough.
  void SuivrePlacementFenetrePrincipale(Int64 maintenantMs);
  static constexpr Int64 DelaiPlacementFenetreMs = 500;
  // The smallest screen the program accepts.
  static constexpr Integer LargeurEcranMin = 1024, HauteurEcranMin = 768;
  static constexpr Integer MaxBasesMemorisees = 10;

 private:
  TPlacementFenetre placementSauve_;
  TPlacementFenetre placementVu_;
  Int64 changementVuMs_ = 0;
};
