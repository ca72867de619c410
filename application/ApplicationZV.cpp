#include "application/ApplicationZV.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>

#include "application/BaseZV.h"
#include "application/Noyau.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/Exceptions.h"
#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

TInterfaceApplication InterfaceApplication;
TServicesParametresInternet ServicesParametresInternet;
THook<void(const std::vector<Cardinal>& cours)> ActualiserCoursApresLotHook;

const char* const NomFichierSkin = "ZVSkin2008.skn";

const std::array<const char*, NombreJeuxCouleurs> NomsJeuxCouleurs = {
    "Souris", "Tomette", "Olive",  "Caramel", "Menthe", "Givré",   "Violette", "Chocolat", "Noisette", "Amande", "Bonbon",
    "Mauve",  "Bleuet",  "Mandarine", "Prairie", "Fraise", "Iris", "Chamois",  "Ardoise",  "Banquise", "Azur"};

// --- identity ---------------------------------------------------------------------------------

void ProcedureVersionProduit(TypeVersion& v) {
  v.Nom = "ZENDROVALIQUE";
  v.Majeur = 6;
  v.Mineur = 0;
  v.Release = 7;
  v.Build = 2;
}

std::string ConstruireTitreApplication(const TypeVersion& v, Integer nombre, bool edition, Integer genre,
                                       bool avecNom) {
  std::string r = avecNom ? v.Nom : std::string();
  if (edition) {
    static const char* const cles[] = {"SupConstMonoposte1", "SupVersionControleur", "SupVersionServeur",
                                       "SupVersionClient",   "SupVersionNet",        "SupVersionServiceWeb"};
    const Integer g = genre <= 0 || genre > 6 ? 1 : genre;
    const std::string t = TraduireCle(cles[g - 1]);
    switch (g) {
      case 1: r = r + " " + t + " "; break;
      case 5: r = r + t + " "; break;
      default: r = t + " " + r + " "; break;
    }
  } else {
    r += " ";
  }
  if (nombre >= 1) {
    switch (v.Majeur) {
      case 4: r += "2006"; break;
      case 5: r += "2007"; break;
      case 6: r += "2008"; break;
      default:
        r += IntToStr(v.Majeur);
        if (nombre == 1) nombre = 2;
        break;
    }
  }
  if (nombre >= 2) r += (v.Majeur < 4 ? "." : " - ") + IntToStr(v.Mineur);
  if (nombre >= 3) r += "." + IntToStr(v.Release);
  if (nombre >= 4) r += "." + IntToStr(v.Build);
  return r;
}

void DecomposerChemin(const std::string& chemin, std::string& onglet, std::string& affichage) {
  std::vector<std::string> parties;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = chemin.find('.', debut);
    parties.push_back(chemin.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  onglet = parties.size() > 1 ? parties[1] : std::string();
  affichage = parties.size() > 2 ? parties[2] : std::string();
}

std::string TitreDescriptionFiche(const std::string& d) {
  static const std::string marque = "\r\n  Titre = '";
  std::size_t i = d.find(marque);
  if (i == std::string::npos) return {};
  i += marque.size();
  if (i < d.size() && d[i] == ' ') ++i;
  std::string titre;
  while (i < d.size()) {
    const char c = d[i++];
    if (c != '\'') {
      titre += c;
      continue;
    }
    // The quoted run ends: a character code, or the end of the line.
    if (i < d.size() && d[i] == '#') {
      ++i;
      Integer code = 0;
      std::size_t chiffres = 0;
      while (i < d.size() && d[i] != '\'') {
        if (d[i] < '0' || d[i] > '9') return {};
        if (code < 100000) code = code * 10 + (d[i] - '0');
        ++i;
        ++chiffres;
      }
      if (i >= d.size() || chiffres == 0) return {};
      titre += static_cast<char>(code & 0xFF);
      ++i;  // the quote opening the next run
      continue;
    }
    if (i < d.size() && d[i] == '\r') return titre;
    return {};
  }
  return {};
}

std::string CheminFichierSkin(const std::string& nomFichier) {
  // A skin the user installed in his data folder, else the program's own;
  // nothing is ever copied into the program's folder.
  const std::string utilisateur = UserDataFolder() + nomFichier;
  if (FileExists(utilisateur)) return utilisateur;
  return FindShippedFile(nomFichier);
}

Integer TraiterAutresCopies() {
  static std::deque<std::string> enAttente;
  static bool enCours = false;
  for (std::string& a : ArgumentsAutresCopies()) enAttente.push_back(std::move(a));
  // Opening a base shows dialogs, during which the socket may be read
  // again: the new arrivals wait for the opening under way.
  if (enCours) return 0;
  struct TEnCours {
    TEnCours() { enCours = true; }
    ~TEnCours() { enCours = false; }
  } garde;
  Integer pris = 0;
  while (!enAttente.empty()) {
    const std::string base = enAttente.front();
    enAttente.pop_front();
    ++pris;
    InterfaceApplication.AmenerAuPremierPlan();
    if (!Trim(base).empty()) LireLaBase(base);
  }
  return pris;
}

// --- TApplicationZV -----------------------------------------------------------------------------

TApplicationZV::TApplicationZV() {
  for (const char* nom : NomsJeuxCouleurs) jeuxTries_.push_back(nom);
  std::stable_sort(jeuxTries_.begin(), jeuxTries_.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
}

TApplicationZV* TApplicationZV::Instance() {
  auto* a = dynamic_cast<TApplicationZV*>(ObjetApplication());
  if (!a) throw Exception("Transtypage invalide");
  return a;
}

std::string TApplicationZV::NomJeuCouleurs(Integer index) const {
  return index >= 0 && std::size_t(index) < jeuxTries_.size() ? jeuxTries_[std::size_t(index)] : std::string();
}

void TApplicationZV::Initialiser() {
  const bool premier = Niveau() == 0;
  if (premier) {
    ProcedureVersion = ProcedureVersionProduit;
    ProcedureVersionProduit(VersionCourante);
    NomApplication = ConstruireTitreApplication(VersionCourante, 1, false, 0, true);
    InterfaceApplication.InstallerMessages();
  }
  TApplicationCommuneQuillon::Initialiser();
  if (Niveau() != 1) return;
  if (!VerifierSysteme()) {
    AfficherMessage(0, TraduireCle("ApplicationZVOSCompatible"), TraduireCle("ApplicationZVOSCompatibleTitre"), MB_Ok);
    throw Exception(TraduireCle("ApplicationZVOSCompatible"));
  }
  // The one source of the schemes' defaults: the preferences of a user
  // without settings and the colour page's default button ask the hook.
  JeuCouleursParDefautHook = [this](Integer look) {
    return IndiceJeuCouleurs(look == 0   ? JeuCouleursDefautGT()
                             : look == 3 ? JeuCouleursDefautFC()
                                         : JeuCouleursDefautGris());
  };
  ChargerSkins();
  InstallerBulles();
  InterfaceApplication.CreerFenetreAttente();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void TApplicationZV::Finaliser() {
  if (Niveau() == 1) {
    ServicesParametresInternet = {};
    JeuCouleursParDefautHook = nullptr;
    InterfaceApplication.LibererSkins();
  }
  TApplicationCommuneQuillon::Finaliser();
}

bool TApplicationZV::VerifierSysteme() { return true; }

void TApplicationZV::ChargerSkins() {
  const std::string fichier = CheminFichierSkin(NomFichierSkin);
  // Without the skin file the looks are built all the same, after saying so.
  if (fichier.empty()) AfficherMessage(0, TraduireCle("ApplicationZVSkinFileAbsent"), "", MB_Ok);
  InterfaceApplication.ChargerSkins(fichier);
  ServicesParametresInternet.Application = this;
  ServicesParametresInternet.DonneesSkinPrincipale = [this] { return DonneesSkinPrincipale(); };
}

void TApplicationZV::InstallerBulles() { InterfaceApplication.InstallerBulles(); }

// --- TApplicationZVBase -------------------------------------------------------------------------

TApplicationZVBase::TApplicationZVBase() = default;
TApplicationZVBase::~TApplicationZVBase() = default;

TNetBase* TApplicationZVBase::CreerBase() { return new TSupNetBase(); }

void TApplicationZVBase::CreerBaseZV() {
  if (!baseZV_) baseZV_ = std::make_unique<TBaseZV>();
}

Integer TApplicationZVBase::DebutTraitementLot() {
  coursAActualiser_.clear();
  return 0;
}

Integer TApplicationZVBase::FinTraitementLot() {
  if (!coursAActualiser_.empty()) {
    const std::vector<Cardinal> cours = std::move(coursAActualiser_);
    coursAActualiser_.clear();
    ActualiserCoursApresLotHook(cours);
  }
  coursAActualiser_.clear();
  return 0;
}

void TApplicationZVBase::NoterCoursAActualiser(Cardinal cours) {
  if (std::find(coursAActualiser_.begin(), coursAActualiser_.end(), cours) == coursAActualiser_.end())
    coursAActualiser_.push_back(cours);
}

// --- TApplicationClientGraphique ----------------------------------------------------------------

TApplicationClientGraphique* TApplicationClientGraphique::Instance() {
  auto* a = dynamic_cast<TApplicationClientGraphique*>(ObjetApplication());
  if (!a) throw Exception("Transtypage invalide");
  return a;
}

void TApplicationClientGraphique::Initialiser() {
  TApplicationZVBase::Initialiser();
  if (Niveau() != 1) return;
  InterfaceApplication.JeuCouleursLooksSkines("Souris");
  groupePrincipal_ = true;
  menuContextuel_.reset();
}

void TApplicationClientGraphique::Finaliser() {
  if (Niveau() == 1) {
    groupePrincipal_ = false;
    menuContextuel_.reset();
  }
  TApplicationZVBase::Finaliser();
}

const std::vector<TEntreeMenuContextuel>* TApplicationClientGraphique::ElementsMenuContextuel() {
  if (!MenusExistent || !MenusExistent()) return nullptr;
  if (menuContextuel_) return menuContextuel_.get();
  struct Ligne {
    const char* commande;
    const char* cle;
    Integer image, inactive, groupe, ordre;
  };
  static const Ligne lignes[] = {
      {"Modifier1", "", -1, 9, 1, 1},
      {"CmdEffacerlesidentifiants", "", -1, 9, 1, 2},
      {"CmdPlacerAmenager", "", -1, 9, 15, 1},
      {"Modifier2", "", -1, 9, 17, 1},
      {"CmdSupprimerSelection", "", -1, 9, 3, 1},
      {"CmdToutExtraire", "", -1, 9, 9, 1},
      {"CmdExtraireSelection", "", -1, 9, 9, 2},
      {"CmdEnleverSelection", "", -1, 9, 9, 3},
      {"CmdExtraireCoursDeSelection", "", -1, 9, 9, 4},
      {"CmdEnleverCoursDeSelection", "", -1, 9, 9, 5},
      {"CmdAjouterCoursDeSelection", "", -1, 9, 9, 6},
      {"CmdNouveauCours", "", -1, 9, 19, 1},
      {"CmdDupliquerCours", "", -1, 9, 21, 1},
      {"CmdSupprimerCours", "", -1, 9, 21, 2},
      {"CmdDepositionnerSelection", "EcrMenusDepositionnerSelection", 0, 15, 11, 1},
      {"CmdDepositionnerResPlanning", "", -1, 15, 11, 2},
      {"CmdVerrouillerResPlanning", "EcrMenusCmdVerrouillerResPlanning", 1, 1, 11, 3},
      {"CmdDeverrouillerResPlanning", "EcrMenusCmdDeverrouillerSelection", 17, 17, 11, 4},
      {"CmdVerrouillerSoupleResPlanning", "EcrMenusCmdVerrouillerSoupleResPlanning", 6, 1, 11, 5},
      {"CmdDeverrouillerSoupleResPlanning", "EcrMenusCmdDeverrouillerSoupleSelection", 18, 17, 11, 6},
      {"CmdVerrouillerSelection", "EcrMenusCmdVerrouillerSelection", 1, 1, 11, 7},
      {"CmdDeverrouillerSelection", "EcrMenusCmdDeverrouillerSelection", 17, 17, 11, 8},
      {"CmdVerrouillerSoupleSelection", "EcrMenusCmdVerrouillerSoupleSelection", 6, 1, 11, 9},
      {"CmdDeverrouillerSoupleSelection", "EcrMenusCmdDeverrouillerSoupleSelection", 18, 17, 11, 10},
      {"CmdNonPlacableSelection", "EcrMenusCmdNonPlacableSelection", 3, 16, 11, 11},
      {"CmdPlacableSelection", "EcrMenusCmdPlacableSelection", 0, 15, 11, 12},
      {"CmdDepositionnerSelection", "EcrMenusDepositionnerSelection", 0, 15, 5, 1},
      {"CmdVerrouillerSelection", "EcrMenusCmdVerrouillerSelection", 1, 1, 5, 2},
      {"CmdDeverrouillerSelection", "EcrMenusCmdDeverrouillerSelection", 17, 17, 5, 3},
      {"CmdVerrouillerSoupleSelection", "EcrMenusCmdVerrouillerSoupleSelection", 6, 1, 5, 4},
      {"CmdDeverrouillerSoupleSelection", "EcrMenusCmdDeverrouillerSoupleSelection", 18, 17, 5, 5},
      {"CmdNonPlacableSelection", "EcrMenusCmdNonPlacableSelection", 3, 16, 5, 6},
      {"CmdPlacableSelection", "EcrMenusCmdPlacableSelection", 0, 15, 5, 7},
      {"CmdDupliquerCours", "", -1, 9, 7, 1},
      {"Modifier2", "", -1, 9, 7, 2},
      {"CmdSupprimerCours", "", -1, 9, 7, 3},
  };
  menuContextuel_ = std::make_unique<std::vector<TEntreeMenuContextuel>>();
  for (const Ligne& l : lignes) {
    TEntreeMenuContextuel e;
    e.Commande = l.commande;
    e.CleLibelle = l.cle;
    if (*l.cle) e.Libelle = TraduireCle(l.cle);
    e.Image = l.image;
    e.ImageInactive = l.inactive;
    e.Groupe = l.groupe;
    e.Ordre = l.ordre;
    menuContextuel_->push_back(std::move(e));
  }
  return menuContextuel_.get();
}

// --- TApplicationMonoposte ----------------------------------------------------------------------

namespace {

// The users base in the user's data folder. When its file is missing while
// bases have already been opened here, it is not made again behind the
// user's back: he is asked first (No stops the start-up).
void PreparerBaseUtilisateurs() {
  LibererTablesUtilisateurs();
  InitialiserBaseUtilisateurs(MotDePasseComptesPredefinisReglage());
  NomFichierUtilisateurs = NomFichierUtilisateursParDefaut();
  if (!FileExists(NomFichierUtilisateurs)) {
    bool basesConnues = false;
    for (Integer n = 1; n <= NombreMaxBasesMemorisees && !basesConnues; ++n) {
      const std::string nom = Trim(LireBaseMemorisee(n));
      basesConnues = !nom.empty() && FileExists(nom);
    }
    if (basesConnues &&
        AfficherMessage(1, TraduireCleFormat("ApplicationUtilisateursAbsents", {FileNameToAnsi(NomFichierUtilisateurs)}),
                        TraduireCle("EcranSupErreur"), MB_Oui + MB_Non) != ID_Oui)
      throw Exception(TraduireCle("ApplicationUtilisateursAbsents"));
  }
  if (TErreur* erreur = ChargerFichierUtilisateurs()) {
    // The unreadable file was put aside under another name: the user is
    // told, and logs in against the built-in accounts.
    const std::string texte = TexteCompletErreur(erreur);
    delete erreur;
    AfficherMessage(0, texte, TraduireCle("EcranSupErreur"), MB_Ok);
  }
}

// The single base entry of this edition becomes the users base's current one.
void SelectionnerBaseMonoposte() {
  TGardePositionXi garde(ProfilsServeurs);
  if (ChercherProfilServeurParNom(NomProfilServeurMonoposte)) NumeroBaseCourante = ProfilsServeurs->Numero;
}

}  // namespace

TNetBase* TApplicationMonoposte::CreerBase() { return new TSupNetBaseUtilisateur(); }

namespace {

Int64 MillisecondesMonotones() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool MemePlacement(const TPlacementFenetre& a, const TPlacementFenetre& b) {
  return a.Gauche == b.Gauche && a.Haut == b.Haut && a.Largeur == b.Largeur && a.Hauteur == b.Hauteur &&
         a.Agrandie == b.Agrandie;
}

}  // namespace

void TApplicationMonoposte::Initialiser() {
  TApplicationClientGraphique::Initialiser();
  if (Niveau() != 1) return;
  CreerBaseZV();
  InterfaceApplication.PreparerApplication(
      ConstruireTitreApplication(VersionCourante, 0, true, 1, true));
  // A second copy was sent away by the single-instance test before the
  // application object was made (app/main.cpp).
  InterfaceApplication.PrefixeMessages("ZENDROVALIQUE");
  Integer largeur = 0, hauteur = 0;
  InterfaceApplication.TailleEcran(largeur, hauteur);
  if (largeur < LargeurEcranMin || hauteur < HauteurEcranMin) {
    AfficherMessage(0, TraduireCle("EcranSupMauvaiseRésolution"), TraduireCle("EcranSupErreur"), MB_Ok);
    throw Exception("Mauvaise résolution");
  }
  InitialiserRegistre(ProcedureVersionProduit, MaxBasesMemorisees);
  ServicesFichiersBase.AjouterBaseRecente = [](const std::string& nom) { MemoriserBase(nom); };
  PreparerBaseUtilisateurs();
  InterfaceApplication.FairePatienter(TraduireCle("SupFichierChargementEnCours"), [this] { CreerFiches(); });
  // The working mode follows the profile of whoever logs in.
  InstallerModeTravail();
  // Every object that needs the main window exists from here: the widget
  // application is now the application object's.
  RaccorderWidgets();
  SelectionnerBaseMonoposte();
  InterfaceApplication.Connecter(
      TraduireCleFormat("EcrMenusConnexionA", {ConstruireTitreApplication(VersionCourante, 1, false, 0, true)}));
  if (!UtilisateurConnecte) {
    AfficherMessage(3, TraduireCle("EcranSupPasConnection"), "", MB_Ok);
    InterfaceApplication.MontrerFenetrePrincipale(false);
    // Nobody logged in is the user's choice, not a failure of the program.
    throw EAbort(TraduireCle("EcranSupPasConnection"));
  }
  InterfaceApplication.MontrerFenetrePrincipale(true);
  TPlacementFenetre placement;
  InterfaceApplication.LirePlacementFenetrePrincipale(placement);
  RestaurerFenetrePrincipale(placement);
  InterfaceApplication.PlacerFenetrePrincipale(placement);
  InterfaceApplication.LirePlacementFenetrePrincipale(placementSauve_);
  placementVu_ = placementSauve_;
  // The idle update: the command states, then the window's placement.
  EvenementInactivite = [this](bool&) {
    if (ActualiserCommandes) ActualiserCommandes();
    SuivrePlacementFenetrePrincipale(MillisecondesMonotones());
  };
  if (!ArgumentsLigneCommande.empty() && !ArgumentsLigneCommande[0].empty()) LireLaBase(ArgumentsLigneCommande[0]);
  // From here a later start's base is this copy's to open.
  InterfaceApplication.SurveillerAutresCopies(DescripteurAutresCopies(), [] { (void)TraiterAutresCopies(); });
  InterfaceApplication.DemarrageTermine();
}

void TApplicationMonoposte::Finaliser() {
  if (Niveau() == 1) {
    EvenementInactivite = nullptr;
    InterfaceApplication.SurveillerAutresCopies(-1, nullptr);
    LibererFiches();
  }
  TApplicationClientGraphique::Finaliser();
  if (Niveau() == 0) {
    ServicesFichiersBase.AjouterBaseRecente = nullptr;
    LibererRegistre();
  }
}

void TApplicationMonoposte::SuivrePlacementFenetrePrincipale(Int64 maintenantMs) {
  if (!Registre() || !InterfaceApplication.FenetrePrincipaleVisible()) return;
  TPlacementFenetre p = placementSauve_;
  InterfaceApplication.LirePlacementFenetrePrincipale(p);
  if (!MemePlacement(p, placementVu_)) {
    // Still moving: wait until it stays put.
    placementVu_ = p;
    changementVuMs_ = maintenantMs;
    return;
  }
  if (MemePlacement(p, placementSauve_) || maintenantMs - changementVuMs_ < DelaiPlacementFenetreMs) return;
  SauverFenetrePrincipale(p);
  placementSauve_ = p;
}

void TApplicationMonoposte::CreerFiches() { InterfaceApplication.CreerFiches(); }

void TApplicationMonoposte::LibererFiches() { InterfaceApplication.LibererFiches(); }
