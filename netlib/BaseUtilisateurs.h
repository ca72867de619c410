// The users base: who may log in, with which password, and which profile
// (a set of rights) each user holds for each base.
//
// Four record-store tables (database/RecordStore.h), global for the
// program's life: users, profiles (TypeGroupeUtilisateurs), base entries
// (TypeProfilServeur) and assignments (one user, one profile, one base
// entry). Every operation works on a table's current record; the tables it
// only consults get their positions saved and restored. Every change of a
// user, profile or assignment signals the table's subscribers and rewrites
// the users file (netlib/FichierUtilisateurs.h), except while that file is
// being read.
//
// Passwords are one-way (framework/Codage.h): a user's record owns a
// TMotDePasse; the login checks a typed text against it, compared in upper
// case, and nothing can give the text back. An administrator sets a new one
// (DefinirMotDePasseUtilisateur). The built-in accounts "SPR" (supervisor)
// and "INV" (guest) are created with MotDePasseComptesPredefinis, a setting
// whose default is the empty password; there is no password literal.
//
// The code of a created or renamed user is 1 to 3 ASCII letters and digits
// (CodeUtilisateurValide); accounts read from the users file keep the codes
// they were stored with ("J-P"). Where a code becomes part of a file name
// (the per-user settings file of a base), only what cannot safely name a
// file is refused (NomFichierReglagesUtilisateur).
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "framework/Codage.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A length-prefixed text of fixed capacity N (a length byte, then the
// characters, Windows-1252): N + 1 bytes.
template <int N>
struct TexteCourt {
  Byte Longueur = 0;
  char Car[N] = {};
  std::string Texte() const { return std::string(Car, Longueur <= N ? Longueur : N); }
  // Cut to N characters.
  void Set(const std::string& t) {
    std::memset(Car, 0, N);
    Longueur = static_cast<Byte>(t.size() < std::size_t(N) ? t.size() : std::size_t(N));
    std::memcpy(Car, t.data(), Longueur);
  }
};

// A set of 256 members: member n is bit n mod 8 of byte n div 8.
struct TypeEnsembleDroits {
  std::array<Byte, 32> Octets{};
  bool Contient(Integer n) const { return n >= 0 && n < 256 && (Octets[n >> 3] >> (n & 7)) & 1; }
  void Inclure(Integer n) { if (n >= 0 && n < 256) Octets[n >> 3] |= Byte(1u << (n & 7)); }
  void Exclure(Integer n) { if (n >= 0 && n < 256) Octets[n >> 3] &= Byte(~(1u << (n & 7))); }
  void InclureIntervalle(Integer de, Integer a) { for (Integer n = de; n <= a; ++n) Inclure(n); }
  TypeEnsembleDroits Intersection(const TypeEnsembleDroits& autre) const {
    TypeEnsembleDroits r;
    for (int i = 0; i < 32; ++i) r.Octets[i] = Octets[i] & autre.Octets[i];
    return r;
  }
  bool operator==(const TypeEnsembleDroits&) const = default;
};

enum TypeGenreModifUtilisateurs : Byte { GM_CreationUtil = 0, GM_ModificationUtil = 1, GM_SuppressionUtil = 2 };

// Kinds of profile.
constexpr Byte GenreGroupeAdministration = 0;
constexpr Byte GenreGroupeModification = 1;
constexpr Byte GenreGroupeConsultation = 3;

struct TypeUtilisateur {
  Cardinal Numero;                 // never 0
  TexteCourt<32> Nom;
  TexteCourt<3> Code;              // the login code
  TexteCourt<30> NomConnexion;     // always a copy of the code
  TMotDePasse* MotDePasse;         // owned by the record (freed with the user)
  Byte MotDePasseModifiable;       // 1: the user may change his own password
  TexteCourt<20> TexteConserve;    // kept, indexed and stored, not interpreted
  Byte AdministrateurPotentiel;    // 1: may be given an administration profile
  Byte Actif;                      // 1 in every new record, never stored
};
using TypePointeurUtilisateur = TypeUtilisateur*;

struct TypeGroupeUtilisateurs {
  Cardinal Numero;
  TexteCourt<32> Nom;
  Byte Genre;                      // 0 administration, 1 modification, 3 consultation
  TypeEnsembleDroits Droits;
  Byte DeconnexionAutomatique;
  Integer DelaiInactivite;         // seconds
  Byte Actif;                      // never stored
};
using TypePointeurGroupeUtilisateurs = TypeGroupeUtilisateurs*;

struct TypeProfilServeur {
  Cardinal Numero;
  TexteCourt<32> Nom;
  TexteCourt<30> Identification;
  TexteCourt<255> Chemin;
  TexteCourt<30> Texte2;
  Integer Valeurs[4];
  Byte Tri[2];                     // descending sort key (index 4), not stored
  Byte Nouveau[2];                 // 1 in every new entry, not stored
  Byte Drapeaux[2];                // stored
  Integer Reserve1[10];            // carried unchanged
  Integer Reserve2[10];
};
using TypePointeurProfilServeur = TypeProfilServeur*;

struct TypeAffectationUtilisateur {
  Cardinal Numero;
  Cardinal NumeroBase;             // base entry
  Cardinal NumeroGroupe;           // profile
  Cardinal NumeroUtilisateur;
  Byte Actif;                      // 1 in every new assignment, memory only
};
using TypePointeurAffectationUtilisateur = TypeAffectationUtilisateur*;

// The tables (handles: their current records) and their last-number counters.
extern TypeUtilisateur* Utilisateurs;
extern TypeGroupeUtilisateurs* GroupesUtilisateurs;
extern TypeProfilServeur* ProfilsServeurs;
extern TypeAffectationUtilisateur* AffectationsUtilisateurs;
extern Cardinal DernierNumeroUtilisateur;
extern Cardinal DernierNumeroGroupe;
extern Cardinal DernierNumeroProfilServeur;
extern Cardinal DernierNumeroAffectation;

// Index numbers.
constexpr Integer IndexUtilisateurNumero = 1, IndexUtilisateurCode = 2, IndexUtilisateurNom = 3,
                  IndexUtilisateurTexte = 4, IndexUtilisateurConnexion = 5;
constexpr Integer IndexGroupeNom = 1, IndexGroupeGenre = 2, IndexGroupeNumero = 3;
constexpr Integer IndexProfilServeurNom = 1, IndexProfilServeurNumero = 2, IndexProfilServeurIdent = 3,
                  IndexProfilServeurTri = 4;
constexpr Integer IndexAffectationNumero = 1, IndexAffectationBaseUtilisateur = 2, IndexAffectationGroupe = 3,
                  IndexAffectationUtilisateur = 4;

// --- Global state -------------------------------------------------------------

extern std::string NomFichierUtilisateurs;
extern Cardinal NumeroBaseCourante;
extern bool UtilisateurConnecte;
extern std::string CodeUtilisateurConnecte;     // empty: nobody connected
extern Byte MotDePasseModifiableConnecte;
extern std::string DernierCodeConnexion;        // "SPR" at start
// The password of newly created built-in accounts ("" at start: the empty
// password). Read from the settings by MotDePasseComptesPredefinisReglage.
extern std::string MotDePasseComptesPredefinis;
extern std::string NomGroupeAdministration, NomGroupeModification, NomGroupeConsultation;
extern Cardinal NumeroGroupeAdministration;     // 0 until first found
extern bool ChargementUtilisateursEnCours;      // while raised, no change saves the file

extern const char* const CodeSuperviseur;       // "SPR"
extern const char* const CodeInvite;            // "INV"

// The settings value holding the built-in accounts' password: machine
// root, key "\Software\Quillon Savaret\Utilisateurs", value
// "MotDePasseComptesPredefinis"; "" when absent.
std::string MotDePasseComptesPredefinisReglage();

// --- Change events --------------------------------------------------------------

using TypeNotifierChangementUtilisateurs =
    std::function<void(TypeGenreModifUtilisateurs, Cardinal, TypePointeurUtilisateur)>;
using TypeNotifierChangementGroupesUtilisateurs =
    std::function<void(TypeGenreModifUtilisateurs, Cardinal, TypePointeurGroupeUtilisateurs)>;
using TypeNotifierChangementProfilsServeurs =
    std::function<void(TypeGenreModifUtilisateurs, Cardinal, TypePointeurProfilServeur)>;
using TypeNotifierChangementAffectationsUtilisateurs =
    std::function<void(TypeGenreModifUtilisateurs, Cardinal, TypePointeurAffectationUtilisateur)>;
// Each answers a token for the matching Desabonner call.
Integer AbonnerChangementUtilisateurs(TypeNotifierChangementUtilisateurs f);
Integer AbonnerChangementGroupesUtilisateurs(TypeNotifierChangementGroupesUtilisateurs f);
Integer AbonnerChangementProfilsServeurs(TypeNotifierChangementProfilsServeurs f);
Integer AbonnerChangementAffectationsUtilisateurs(TypeNotifierChangementAffectationsUtilisateurs f);
void DesabonnerChangementUtilisateurs(Integer jeton);

// The completion hooks of the application (told whether the table was
// empty after reading). Defaults: the single-seat edition's (see the .cpp).
extern THook<void(bool)> CompleterProfilsServeursHook;
extern THook<void(bool)> CompleterUtilisateursHook;
extern THook<void(bool)> CompleterGroupesHook;
extern THook<void(bool)> CompleterAffectationsHook;
// The working-mode hooks of ConnecterUtilisateur (netlib/Droits.h fills them
// with RestaurerModeTravail and DefinirModeTravail).
extern THook<void()> RestaurerModeTravailHook;
extern THook<void(bool modification)> DefinirModeTravailHook;

// --- Tables ---------------------------------------------------------------------

// Creates the four tables when they do not exist yet.
void CreerTablesUtilisateurs();
// Frees the tables (assignments, bases, profiles, users, each after deleting
// its records and their passwords) and clears the subscribers.
void LibererTablesUtilisateurs();
// Names the three default profiles from their translation keys
// ("GroupeUtilisateursAdministration", "...Modification", "...Consultation").
void TraduireNomsGroupes();
// Sets MotDePasseComptesPredefinis and recreates the users and profiles
// tables empty (forgetting NumeroGroupeAdministration).
void InitialiserBaseUtilisateurs(const std::string& motDePasse);

// --- Users ------------------------------------------------------------------------

// Letters and digits only, 1 to 3 of them.
bool CodeUtilisateurValide(const std::string& code);
// A new account of the code (letters and digits, 1 to 3), active, with the
// password whose code is given (TMotDePasse::Coder), or the empty password
// encoded here when none is; false when the code is not valid or taken.
bool CreerUtilisateur(const std::string& code, const std::string& codeMotDePasse = std::string());
bool ModifierUtilisateur(const TypeUtilisateur& fiche);
// Gives the user of the number a new password (an administrator's reset or
// the user's own change); signals and saves.
bool DefinirMotDePasseUtilisateur(Cardinal numero, const std::string& motDePasse);
bool SupprimerUtilisateur();
bool SupprimerUtilisateurCourant(bool sauver);
bool SupprimerUtilisateurParNumero(Cardinal numero, bool sauver);
void SupprimerTousUtilisateurs(bool garderSuperviseur);
bool ChercherUtilisateurParNumero(Cardinal numero);
bool ChercherUtilisateurParCode(const std::string& code);
bool UtilisateurEstSuperviseur();
bool UtilisateurEstInvite();
bool ConnecteEstSuperviseur();
bool ConnecteEstAdministrateur();
bool UtilisateurAdministreBase(Cardinal numeroBase);
bool UtilisateurPeutModifierBase(Cardinal numeroBase);
bool UtilisateurAccedeBase(Cardinal numeroBase);
bool AdministreEntreeCourante();
bool EstAdministrateurBaseCourante();
bool UtilisateurEstAdministrateurBaseCourante(const std::string& code);
bool PeutModifierBaseCourante();
bool UtilisateurAdministreUneBase();
bool UtilisateurAUneAffectation();
// Whether the encoded password is the empty one.
bool EstMotDePasseParDefaut(const TMotDePasse* motDePasse);
using TypeRoutineUtilisateurs = std::function<bool(void* argument)>;
bool ParcourirUtilisateurs(const TypeRoutineUtilisateurs& routine, void* argument);

// --- Login ---------------------------------------------------------------------------

constexpr Integer ConnexionAcceptee = 0;
constexpr Integer ConnexionMauvaisMotDePasse = 3;
constexpr Integer ConnexionCodeInconnu = 4;
// The login check. It first forgets who was connected (identity, password
// flag, working mode back to consultation), so that a failed attempt leaves
// nobody connected; on success the user is the users table's current record.
bool VerifierConnexion(const std::string& code, const std::string& motDePasse, Integer& resultat);
// What the login dialog calls last, once UtilisateurConnecte holds the
// outcome: restores the previous working mode, then fixes the connected
// user's code and sets the working mode (when connected).
void ConnecterUtilisateur(bool modification);
// The whole login: VerifierConnexion, then on success DernierCodeConnexion,
// UtilisateurConnecte and ConnecterUtilisateur with modification when the
// user may modify the current base (a user without a profile for it, the
// guest included, works in consultation). Answers the result code.
Integer ConnexionUtilisateur(const std::string& code, const std::string& motDePasse);

// --- Profiles ---------------------------------------------------------------------

void InitialiserGroupe(TypeGroupeUtilisateurs& fiche);
bool CreerGroupe(const std::string& nom);
bool AjouterGroupe(const TypeGroupeUtilisateurs& fiche);
bool ModifierGroupe(const TypeGroupeUtilisateurs& fiche);
bool SupprimerGroupeCourant(bool sauver);
void SupprimerTousGroupes();
bool ChercherProfilParNumero(Cardinal numero);
bool ChercherGroupeParNom(const std::string& nom);
bool ChercherGroupeAdministration();
bool GroupeEstAdministration();
bool GroupeSansAffectation();

// --- Base entries ------------------------------------------------------------------

extern const char* const NomProfilServeurMonoposte;  // "Bidon"
void InitialiserProfilServeur(TypeProfilServeur& fiche);
bool CreerProfilServeur(const TypeProfilServeur& fiche);
bool SupprimerProfilServeurCourant();
void SupprimerTousProfilsServeurs();
bool ChercherProfilServeurParNom(const std::string& nom);
bool ChercherProfilServeurParNumero(Cardinal numero);

// --- Assignments -------------------------------------------------------------------

bool CreerAffectation(const TypeAffectationUtilisateur& fiche);
bool ModifierAffectation(const TypeAffectationUtilisateur& fiche);
void AffecterProfil(Cardinal numeroUtilisateur, Cardinal numeroGroupe, Cardinal numeroBase);
// The administration's assignment: gives the user that profile for the
// base entry (creating or changing his assignment). Refused (false, nothing
// changed) for the built-in accounts "SPR" and "INV", for a missing user or
// profile, and for an administration profile given to a user who is not a
// potential administrator.
bool AffecterUtilisateur(Cardinal numeroUtilisateur, Cardinal numeroGroupe, Cardinal numeroBase);
bool SupprimerAffectationCourante(bool sauver);
void SupprimerToutesAffectations();
bool ChercherProfilUtilisateurCourantBase(Cardinal numeroBase);
bool ChercherProfilUtilisateurBase(Cardinal numeroUtilisateur, Cardinal numeroBase);
bool ParcourirAffectations(const TypeRoutineUtilisateurs& routine, void* argument);
bool AffectationDeUtilisateur(Cardinal numeroUtilisateur);

// --- Used by the users file ----------------------------------------------------------

// Adds a record read from the file (no signal, no save); false when refused.
bool AjouterUtilisateurLu(const TypeUtilisateur& fiche);
bool AjouterGroupeLu(const TypeGroupeUtilisateurs& fiche);
bool AjouterProfilServeurLu(const TypeProfilServeur& fiche);
bool AjouterAffectationLue(const TypeAffectationUtilisateur& fiche);
