// The data half of the users administration: the users list (accounts
// edited in place, import of an older users file), the profiles and their
// rights, and the assignments of users to profiles for a base entry. Every
// change goes through the users base (netlib/BaseUtilisateurs.h), which
// saves its file; refusals are keyed messages through AfficherMessage
// (netlib/NetHooks.h) and change nothing. Qt-free; the windows of
// screens/settings/users/ read and call it.
//
// Passwords are never read back: a row only knows whether its user has one
// (a slow hash, asked once per distinct stored code when the rows are
// rebuilt), and its cell shows a fixed mask.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/Types.h"

// --- Users list --------------------------------------------------------------------

enum class TColonneUtilisateurs { Code = 0, Nom = 1, Administrateur = 2, MotDePasse = 3, Verrou = 4 };

struct TLigneUtilisateurAdmin {
  Cardinal Numero = 0;
  std::string Code, Nom;
  bool Superviseur = false;
  bool AdministrateurPotentiel = false;
  bool AMotDePasse = false;
  bool MotDePasseModifiable = false;
};

// What the password cell shows for a user who has one, whatever its length.
extern const char* const MasqueMotDePasseUtilisateur;  // "********"
constexpr int LongueurMaxMotDePasse = 12;
constexpr int LongueurMaxCodeUtilisateur = 3;
constexpr int LongueurMaxNomUtilisateur = 32;
// The line passed for the creation line of the list.
constexpr int LigneCreation = -1;

// The users list: every user but the guest, in code order. `superviseur`:
// whether the administrating user is the supervisor (taken when the list is
// made, as the window's frame does).
class TListeUtilisateursAdmin {
 public:
  explicit TListeUtilisateursAdmin(bool superviseur);

  // Rebuilds the rows from the users table (its position kept).
  void Actualiser();
  const std::vector<TLigneUtilisateurAdmin>& Lignes() const { return lignes_; }
  int NombreLignes() const { return int(lignes_.size()); }
  bool AdministrateurEstSuperviseur() const { return superviseur_; }

  // The cell's text: the code, the name, the mask or "" for the password;
  // "" for the two flag columns (see Coche).
  std::string Texte(int ligne, TColonneUtilisateurs colonne) const;
  // The administrators column: a green tick; the lock column: a red lock.
  bool Coche(int ligne, TColonneUtilisateurs colonne) const;
  // Cells the administrating user may not change (painted in the list's
  // line colour).
  bool CelluleProtegee(int ligne, TColonneUtilisateurs colonne) const;

  // The in-place entries, each on a row or on LigneCreation, with the text
  // validated by Enter; each answers whether the entry goes on to the next
  // cell (LigneSuivante). A refusal shows its message and changes nothing.
  // The code: upper-cased, letters and digits, at most 3; a new account has
  // no password, is no potential administrator and may not change his
  // password.
  bool SaisirCode(int ligne, const std::string& texte);
  bool SaisirNom(int ligne, const std::string& texte);
  // An empty text removes the password, after a question when there was one.
  bool SaisirMotDePasse(int ligne, const std::string& texte);
  // Whether the cell may be entered at all (the refusal message is shown
  // when it may not); the entries above ask it too.
  bool PeutSaisir(int ligne, TColonneUtilisateurs colonne) const;
  // Clicks on the flag columns.
  bool BasculerAdministrateur(int ligne);
  bool BasculerVerrou(int ligne);
  // The delete key on a row: asks, then deletes the user and his
  // assignments.
  bool Supprimer(int ligne);
  // The next row below `ligne` whose user lacks that column's value (no code,
  // no name, no password); -1 when none.
  int LigneSuivante(int ligne, TColonneUtilisateurs colonne) const;
  // The row of the user of that number; -1 when he is not listed.
  int LigneDe(Cardinal numero) const;
  // What the line under the list says of the accounts whose red lock is
  // set (they may not change their own password), named by code in the
  // list's order; "" when there are none.
  std::string TexteSansChangementMotDePasse() const;

  // The import of an older users file ("*.Prs" of the 2006 edition,
  // "*.Profils" of the 2007 one): refused unless the administrating user is
  // the supervisor. After the confirmation the file is taken over
  // (RecupererFichierUtilisateurs: a failure changes nothing, a success
  // keeps a copy of the current file) and a closing message gives the number
  // of accounts and says that accounts of another edition log in once their
  // password is set. True when it was taken.
  bool Importer(const std::string& nomFichier, bool edition2006);

  // How many password hashes the rows cost since the list was made.
  int NombreHachages() const { return hachages_; }

 private:
  bool RendreCourant(int ligne) const;
  bool superviseur_;
  std::vector<TLigneUtilisateurAdmin> lignes_;
  std::map<std::string, bool> motsDePasse_;  // stored code -> has a password
  int hachages_ = 0;
};

// Where the file dialog of the import starts: the home directory.
std::string DossierImportUtilisateurs();
// The file dialog's filter and proposed names.
extern const char* const FiltreImportUtilisateurs;  // "Fichier utilisateurs |*.Prs;*.Profils"
std::string NomProposeImportUtilisateurs(bool edition2006);

// --- Profiles and rights -------------------------------------------------------

// The categories of rights a profile of that kind shows (identities 0 to 6).
std::vector<int> CategoriesDroits(Byte genre);
// The category selected when a profile of that kind is selected, the
// remembered one being `memorisee`.
int CategorieSelonGenre(int memorisee, Byte genre);
// The rights (bytes of TypeDroitsUtilisateur) of a category's group box.
std::vector<int> DroitsDeCategorie(int identite, Byte genre);
// Whether the current profile's rights may be changed by the administrating
// user: not an administration profile, and the supervisor or no assignment
// uses it.
bool DroitsProfilModifiables(bool superviseur);
// Whether a right's box is enabled, for a profile of that kind whose rights
// are `droits` (the teachers' occupation and the consultation of services
// by teacher follow the consultation of teachers; placement and room
// distribution follow the exclusive use).
bool CaseDroitActive(const TypeDroitsUtilisateur& droits, int octet, Byte genre, bool modifiables);
// Sets one right with its cascades: clearing 0 clears 33 and 34; clearing 5
// clears 6 and 9.
void AppliquerDroit(TypeDroitsUtilisateur& droits, int octet, bool valeur);
// The rights of the profile of that number, and their writing (the bits of
// the set that are no right of the record are kept).
bool LireDroitsProfil(Cardinal numero, TypeDroitsUtilisateur& droits);
bool EcrireDroitsProfil(Cardinal numero, const TypeDroitsUtilisateur& droits);
// A click on a right's box of the profile of that number; false when it is
// refused (administration profile, box disabled).
bool CocherDroitProfil(Cardinal numero, int octet, bool valeur, bool superviseur);
// Whether the profile may be changed or deleted; the refusal's message shown.
bool ModificationProfilPermise(Cardinal numero, bool superviseur);
// A new profile of that name (kind modification, every right but the
// exclusive use); a name already taken is refused with its message.
bool CreerProfil(const std::string& nom, bool superviseur);
bool RenommerProfil(Cardinal numero, const std::string& nom, bool superviseur);
// Modification <-> consultation, after a question.
bool BasculerGenreProfil(Cardinal numero, bool superviseur);
// After a question (which names the assignments that go with it).
bool SupprimerProfil(Cardinal numero, bool superviseur);
// The kind's text ("ListeProfilsUtilisateursAdmin", "...Modif", "...Cons").
std::string TexteGenreProfil(Byte genre);

// --- Assignments ------------------------------------------------------------------

struct TLigneAffectation {
  bool EstProfil = false;
  Cardinal Numero = 0;  // of the profile or the user
  Cardinal Profil = 0;  // the profile of the row (its own, or the user's)
  std::string Code, Nom;
};
// Every profile by name, each followed by the users assigned to it for the
// base entry, by code (never "SPR" nor "INV").
std::vector<TLigneAffectation> LignesAffectations(Cardinal base);
// The users who may be given that profile for the base entry, by number:
// neither "SPR" nor "INV", not yet assigned to the base, and potential
// administrators only for an administration profile.
std::vector<TLigneUtilisateurAdmin> CandidatsAffectation(Cardinal profil, Cardinal base);
// A drag from one row to another: a user row assigned to the base dropped on
// a profile row takes that profile. False when nothing changed.
bool DeplacerAffectation(const std::vector<TLigneAffectation>& lignes, int depart, int arrivee, Cardinal base);
// Removes the assignment of the user row to the base, without a question.
bool SupprimerLigneAffectation(const std::vector<TLigneAffectation>& lignes, int ligne, Cardinal base);
// Assigns each user of `numeros` to the profile for the base; answers how
// many were assigned.
int AffecterUtilisateurs(const std::vector<Cardinal>& numeros, Cardinal profil, Cardinal base);
// The codes of the users (neither "SPR" nor "INV"), by code, who have no
// profile for the base entry: the login refuses them until they get one.
// None without a base entry (0), where the login asks for no profile.
std::vector<std::string> UtilisateursSansProfil(Cardinal base);
// What the users list says of them: "" when there are none.
std::string TexteUtilisateursSansProfil(Cardinal base);
