/*
 * Backs the administration screens for users, profiles with their rights, and assignments of users
 * to a base. The tables are shared globals with one current record: a lookup moves that record,
 * and the code then reads it or copies it, edits the copy and hands it to a Modifier function.
 * Methods that change an account reload the rows afterwards, so row numbers hold only until the
 * next change. Refusals are mostly shown to the user here, and the caller just gets false.
 */
#include "viewmodel/users/AdministrationUtilisateurs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Erreur.h"
#include "framework/Traduction.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

const char* const MasqueMotDePasseUtilisateur = "********";
const char* const FiltreImportUtilisateurs = "Fichier utilisateurs |*.Prs;*.Profils";

namespace {

constexpr Integer GenreInformation = 3;  // the message kinds of the message form
constexpr Integer GenreQuestion = 1;

// Also used for plain information, such as the count shown after a finished import.
void Refuser(const std::string& texte, const std::string& titre = "") {
  AfficherMessage(GenreInformation, texte, titre, MB_Ok);
}
bool Demander(const std::string& texte) { return AfficherMessage(GenreQuestion, texte, "", MB_Oui + MB_Non) == ID_Oui; }
// "<text of the key> '<name>' !"
std::string TexteNomme(const char* cle, const std::string& nom) { return TraduireCle(cle) + " '" + nom + "' !"; }

// Saves and restores a table's position around a walk or a lookup.
struct TGarde {
  // The destructor runs on each way out of the scope, so a return from the middle of a walk still
  // puts the position back. Guards on one table may nest, as each push has its own pop.
  void* table;
  explicit TGarde(void* t) : table(t) { XiEmpilerPosition(table); }
  ~TGarde() { XiDepilerPosition(table); }
};

}  // namespace

// --- Users list --------------------------------------------------------------------

TListeUtilisateursAdmin::TListeUtilisateursAdmin(bool superviseur) : superviseur_(superviseur) { Actualiser(); }

// Rebuilds the rows from the table in the order of the code index, leaving out the guest account.
// References into lignes_ are dead after this call, and an account whose code changed may sit on
// another row.
void TListeUtilisateursAdmin::Actualiser() {
  CreerTablesUtilisateurs();
  lignes_.clear();
  TGarde garde(Utilisateurs);
  for (bool ok = XiPremier(Utilisateurs, IndexUtilisateurCode); ok; ok = XiSuivant(Utilisateurs, IndexUtilisateurCode)) {
    if (UtilisateurEstInvite()) continue;
    TLigneUtilisateurAdmin l;
    l.Numero = Utilisateurs->Numero;
    l.Code = Utilisateurs->Code.Texte();
    l.Nom = Utilisateurs->Nom.Texte();
    l.Superviseur = UtilisateurEstSuperviseur();
    l.AdministrateurPotentiel = Utilisateurs->AdministrateurPotentiel == 1;
    l.MotDePasseModifiable = Utilisateurs->MotDePasseModifiable == 1;
    const TMotDePasse* mdp = Utilisateurs->MotDePasse;
    // An empty stored code is the empty password: no hash to run.
    if (mdp && !mdp->Code().empty()) {
      // The answer is remembered per stored code and survives reloads, so refreshing after an edit
      // runs the default password test only for codes not met before. hachages_ counts those runs.
      auto it = motsDePasse_.find(mdp->Code());
      if (it == motsDePasse_.end()) {
        ++hachages_;
        it = motsDePasse_.emplace(mdp->Code(), !EstMotDePasseParDefaut(mdp)).first;
      }
      l.AMotDePasse = it->second;
    }
    lignes_.push_back(std::move(l));
  }
}

std::string TListeUtilisateursAdmin::Texte(int ligne, TColonneUtilisateurs colonne) const {
  if (ligne < 0 || ligne >= NombreLignes()) return "";
  const auto& l = lignes_[ligne];
  switch (colonne) {
    case TColonneUtilisateurs::Code: return l.Code;
    case TColonneUtilisateurs::Nom: return l.Nom;
    case TColonneUtilisateurs::MotDePasse: return l.AMotDePasse ? MasqueMotDePasseUtilisateur : "";
    default: return "";
  }
}

// The lock column shows the reverse of the stored flag: MotDePasseModifiable at 1 gives an
// unticked box.
bool TListeUtilisateursAdmin::Coche(int ligne, TColonneUtilisateurs colonne) const {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  if (colonne == TColonneUtilisateurs::Administrateur) return lignes_[ligne].AdministrateurPotentiel;
  if (colonne == TColonneUtilisateurs::Verrou) return !lignes_[ligne].MotDePasseModifiable;
  return false;
}

std::string TListeUtilisateursAdmin::TexteSansChangementMotDePasse() const {
  std::string liste;
  int nombre = 0;
  for (const TLigneUtilisateurAdmin& l : lignes_) {
    if (l.MotDePasseModifiable) continue;
    liste += (liste.empty() ? "" : ", ") + l.Code;
    ++nombre;
  }
  // An empty answer means that no account is locked; otherwise the key depends on the count, one
  // for a single code and one for several.
  if (nombre == 0) return "";
  return Format(TraduireCle(nombre == 1 ? Q_CLE_TRADUCTION("ListeUtilisateursSansChangementMotDePasse_S")
                                        : Q_CLE_TRADUCTION("ListeUtilisateursSansChangementMotDePasseP_S")),
                {liste});
}

// On the supervisor's row each column is protected, except the password when the supervisor is the
// one editing. On other rows only the administrator column is, and only for someone who is not the
// supervisor. No message is shown, unlike PeutSaisir.
bool TListeUtilisateursAdmin::CelluleProtegee(int ligne, TColonneUtilisateurs colonne) const {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  if (lignes_[ligne].Superviseur) return colonne != TColonneUtilisateurs::MotDePasse || !superviseur_;
  return colonne == TColonneUtilisateurs::Administrateur && !superviseur_;
}

// Rows are copies, so the real record is found by its number, which stays valid when the code is
// edited. On success the account is left current for the caller to copy or delete.
bool TListeUtilisateursAdmin::RendreCourant(int ligne) const {
  return ligne >= 0 && ligne < NombreLignes() && ChercherUtilisateurParNumero(lignes_[ligne].Numero);
}

int TListeUtilisateursAdmin::LigneDe(Cardinal numero) const {
  for (int i = 0; i < NombreLignes(); ++i)
    if (lignes_[i].Numero == numero) return i;
  return -1;
}

// A refusal on the supervisor's row opens a message, so this belongs at the start of an entry and
// not in drawing code. The creation row takes a code and nothing else, since no account exists yet
// to carry a name or password.
bool TListeUtilisateursAdmin::PeutSaisir(int ligne, TColonneUtilisateurs colonne) const {
  if (ligne == LigneCreation) return colonne == TColonneUtilisateurs::Code;
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  const auto& l = lignes_[ligne];
  switch (colonne) {
    case TColonneUtilisateurs::Code:
      if (l.Superviseur) Refuser(TexteNomme("ListeUtilisateursEcrAdminModifCodeUtilImpossible", l.Nom));
      return !l.Superviseur;
    case TColonneUtilisateurs::Nom:
      if (l.Superviseur) Refuser(TexteNomme("ListeUtilisateursEcrAdminModifNomUtilImpossible", l.Nom));
      return !l.Superviseur;
    case TColonneUtilisateurs::MotDePasse:
      if (l.Superviseur && !superviseur_) {
        Refuser(TexteNomme("ListeUtilisateursEcrAdminModifMotPasseImpossible", l.Nom));
        return false;
      }
      return true;
    default: return false;
  }
}

// The result does not tell success from failure: true means saved where there was no code before,
// that is a new account or a row with an empty code. Replacing an existing code saves it and still
// answers false.
bool TListeUtilisateursAdmin::SaisirCode(int ligne, const std::string& texte) {
  if (!PeutSaisir(ligne, TColonneUtilisateurs::Code) || texte.empty()) return false;
  // Cut before the validity and duplicate checks, so that they test the very code that will be
  // stored.
  const std::string code = AnsiUpperCase(texte.substr(0, LongueurMaxCodeUtilisateur));
  const bool suite = ligne == LigneCreation || lignes_[ligne].Code.empty();
  if (!CodeUtilisateurValide(code)) return false;
  {
    // The block ends the guard before anything is written, so the lookup for duplicates does not
    // disturb the current record. Finding the row's own account is no duplicate: retyping the same
    // code is accepted.
    TGarde garde(Utilisateurs);
    if (ChercherUtilisateurParCode(code) && (ligne == LigneCreation || Utilisateurs->Numero != lignes_[ligne].Numero)) {
      Refuser(TraduireCle("ListeUtilisateursEcrAdminLoginDejaExistant"));
      return false;
    }
  }
  if (ligne == LigneCreation) {
    if (!CreerUtilisateur(code)) return false;
    // Relies on CreerUtilisateur leaving the new account current. It then starts without
    // administrator potential and with its password locked, which the list shows as a ticked lock.
    TypeUtilisateur fiche = *Utilisateurs;
    fiche.AdministrateurPotentiel = 0;
    fiche.MotDePasseModifiable = 0;
    ModifierUtilisateur(fiche);
  } else {
    if (!RendreCourant(ligne)) return false;
    TypeUtilisateur fiche = *Utilisateurs;
    fiche.Code.Set(code);
    if (!ModifierUtilisateur(fiche)) return false;
  }
  Actualiser();
  return suite;
}

// As with SaisirCode, true means the name was empty before, not merely that the entry was saved.
// An empty text is accepted and clears the name.
bool TListeUtilisateursAdmin::SaisirNom(int ligne, const std::string& texte) {
  if (ligne == LigneCreation || !PeutSaisir(ligne, TColonneUtilisateurs::Nom) || !RendreCourant(ligne)) return false;
  const bool suite = lignes_[ligne].Nom.empty();
  TypeUtilisateur fiche = *Utilisateurs;
  fiche.Nom.Set(texte.substr(0, LongueurMaxNomUtilisateur));
  if (!ModifierUtilisateur(fiche)) return false;
  Actualiser();
  return suite;
}

bool TListeUtilisateursAdmin::SaisirMotDePasse(int ligne, const std::string& texte) {
  if (ligne == LigneCreation || !PeutSaisir(ligne, TColonneUtilisateurs::MotDePasse)) return false;
  // A copy, not a reference: Actualiser empties lignes_ and the last line still needs the state
  // from before the change.
  const auto l = lignes_[ligne];
  // An empty text removes the password, so it asks first, but only when there is one to remove.
  if (texte.empty() && l.AMotDePasse &&
      !Demander(Format(TraduireCle("ListeUtilisateursConfirmerRetraitMotDePasse"), {l.Code})))
    return false;
  if (!DefinirMotDePasseUtilisateur(l.Numero, texte.substr(0, LongueurMaxMotDePasse))) return false;
  Actualiser();
  // True when the account had no password before this entry; changing or removing one answers
  // false.
  return !l.AMotDePasse;
}

bool TListeUtilisateursAdmin::BasculerAdministrateur(int ligne) {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  const auto& l = lignes_[ligne];
  // Tested before the caller's own rank, so the supervisor too is refused on this row, with the
  // message that fits it.
  if (l.Superviseur) {
    Refuser(TraduireCle("ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs"));
    return false;
  }
  if (!superviseur_) {
    Refuser(TraduireCle("ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel"));
    return false;
  }
  // UtilisateurAdministreUneBase takes no argument, so the account has to be current before it is
  // asked.
  if (!RendreCourant(ligne)) return false;
  // Only withdrawal is blocked: an account that administers a base must keep its potential, while
  // granting it needs no such test.
  if (l.AdministrateurPotentiel && UtilisateurAdministreUneBase()) {
    Refuser(TraduireCle("ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur"),
            TraduireCle("ListeUtilisateursModificationImpossible"));
    return false;
  }
  TypeUtilisateur fiche = *Utilisateurs;
  // The new value comes from the row shown, so the click gives the opposite of what the user saw.
  fiche.AdministrateurPotentiel = l.AdministrateurPotentiel ? 0 : 1;
  if (!ModifierUtilisateur(fiche)) return false;
  Actualiser();
  return true;
}

bool TListeUtilisateursAdmin::BasculerVerrou(int ligne) {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  if (lignes_[ligne].Superviseur) {
    Refuser(TexteNomme("ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible", lignes_[ligne].Nom));
    return false;
  }
  if (!RendreCourant(ligne)) return false;
  TypeUtilisateur fiche = *Utilisateurs;
  // Here the value comes from the record just found; anything other than 1 counts as locked and
  // becomes 1.
  fiche.MotDePasseModifiable = fiche.MotDePasseModifiable == 1 ? 0 : 1;
  if (!ModifierUtilisateur(fiche)) return false;
  Actualiser();
  return true;
}

bool TListeUtilisateursAdmin::Supprimer(int ligne) {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  const auto l = lignes_[ligne];
  if (l.Superviseur) {
    Refuser(TraduireCle("ListeUtilisateursImpossibleSupprimerSPR"));
    return false;
  }
  if (!RendreCourant(ligne)) return false;
  // The supervisor may delete an account that still has assignments; others have to remove these
  // first.
  if (!superviseur_ && UtilisateurAUneAffectation()) {
    Refuser(TraduireCle("ListeUtilisateursImpossibleSupprimerUtilisateurAffecte"));
    return false;
  }
  if (!Demander(TraduireCle("ListeUtilisateursConfirmerSuppression") + " '" + l.Code + "'?")) return false;
  // The account is found again after the question, because SupprimerUtilisateur is given no number
  // and the current record may have moved while the message was open.
  if (!RendreCourant(ligne) || !SupprimerUtilisateur()) return false;
  Actualiser();
  return true;
}

// Finds the next row with that column still empty, without wrapping round: from row 4 it looks at
// 5 onwards. A negative row starts at 0, and a column other than code, name or password gives -1.
int TListeUtilisateursAdmin::LigneSuivante(int ligne, TColonneUtilisateurs colonne) const {
  for (int i = std::max(ligne + 1, 0); i < NombreLignes(); ++i) {
    const auto& l = lignes_[i];
    if ((colonne == TColonneUtilisateurs::Code && l.Code.empty()) ||
        (colonne == TColonneUtilisateurs::Nom && l.Nom.empty()) ||
        (colonne == TColonneUtilisateurs::MotDePasse && !l.AMotDePasse))
      return i;
  }
  return -1;
}

// --- Import ---------------------------------------------------------------------------

namespace {
// Accounts of the base other than the two built-in ones.
int NombreComptes() {
  int n = 0;
  TGarde garde(Utilisateurs);
  for (bool ok = XiPremier(Utilisateurs, 0); ok; ok = XiSuivant(Utilisateurs, 0))
    if (!UtilisateurEstSuperviseur() && !UtilisateurEstInvite()) ++n;
  return n;
}
}  // namespace

// An unset HOME and an empty one are treated alike, both giving the root.
std::string DossierImportUtilisateurs() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) : std::string("/");
}

std::string NomProposeImportUtilisateurs(bool edition2006) {
  return edition2006 ? "Vardelo2006.Prs" : "Vardelo2007.Profils";
}

bool TListeUtilisateursAdmin::Importer(const std::string& nomFichier, bool edition2006) {
  // Replacing every account, profile and right is the supervisor's alone,
  // whatever the screen let through.
  if (!superviseur_) {
    Refuser(TraduireCle("ListeUtilisateursRepriseReserveeSuperviseur"));
    return false;
  }
  const char* avertissement = edition2006 ? Q_CLE_TRADUCTION("ListeUtilisateursEcraserConfigActuelle2")
                                          : Q_CLE_TRADUCTION("ListeUtilisateursEcraserConfigActuelle");
  if (!Demander(TraduireCle(avertissement) + "\n" + TraduireCle("ListeUtilisateursConfirmez"))) return false;
  // The returned error is owned here and freed on leaving; null means the import went through.
  std::unique_ptr<TErreur> erreur(RecupererFichierUtilisateurs(nomFichier, MettreAJourDroitsAnciens));
  if (erreur) {
    Refuser(MessageDe(erreur.get()), TraduireCle("ListeUtilisateursRestaurationDroitsUtilisateur"));
    // Reloaded after a failure too, in case some accounts were replaced before the error arose.
    Actualiser();
    return false;
  }
  // The count walks the table, not lignes_, which still holds the rows from before the import at
  // this point.
  Refuser(Format(TraduireCle("ListeUtilisateursRepriseTerminee"), {NombreComptes()}),
          TraduireCle("ListeUtilisateursRestaurationDroitsUtilisateur"));
  Actualiser();
  return true;
}

// --- Profiles and rights -------------------------------------------------------

std::vector<int> CategoriesDroits(Byte genre) {
  if (genre == GenreGroupeConsultation) return {1, 2, 3, 4, 5};
  return {0, 1, 2, 3, 4, 5, 6};
}

// Brings a remembered category back into the range CategoriesDroits gives for this genre, falling
// back to its first one. For a consultation profile 3 stays 3, while 0 and 6 both become 1; for
// the others 0 and 6 are kept and 7 becomes 0. The bounds must follow any change to those lists.
int CategorieSelonGenre(int memorisee, Byte genre) {
  if (genre == GenreGroupeConsultation) return memorisee <= 0 || memorisee > 5 ? 1 : memorisee;
  return memorisee < 0 || memorisee > 6 ? 0 : memorisee;
}

// The answers are indexes into TypeDroitsUtilisateur. Outside consultation, 2, 3 and 4 stand under
// both categories 4 and 5, so a change made in one also shows in the other. An unknown category
// gives an empty list.
std::vector<int> DroitsDeCategorie(int identite, Byte genre) {
  if (genre == GenreGroupeConsultation) {
    switch (identite) {
      case 1: return {8};
      case 2: return {9, 5, 6};
      case 3: return {10};
      case 4: return {11, 36};
      case 5: return {7};
      default: return {};
    }
  }
  switch (identite) {
    case 0: return {0, 33, 34, 35, 37};
    case 1: return {8, 12, 13, 14};
    case 2: return {9, 15, 16, 17};
    case 3: return {10, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    case 4: return {11, 2, 3, 4, 27, 28, 29};
    case 5: return {30, 31, 32, 2, 3, 4};
    case 6: return {38, 39, 40};
    default: return {};
  }
}

// Judges the current profile without looking one up, so the caller must have found it first.
// Number 0 means there is no current record. An administration profile is fixed for everyone; a
// profile in use is open to the supervisor only.
bool DroitsProfilModifiables(bool superviseur) {
  if (!GroupesUtilisateurs || XiNumeroCourant(GroupesUtilisateurs) == 0) return false;
  if (GroupesUtilisateurs->Genre == GenreGroupeAdministration) return false;
  return superviseur || GroupeSansAffectation();
}

// Some rights depend on another: 33 and 34 need 0 in each genre, while 6 and 9 need 5 in
// consultation profiles only. With droits[5] at 0, box 9 is thus inactive for consultation and
// active for modification.
bool CaseDroitActive(const TypeDroitsUtilisateur& droits, int octet, Byte genre, bool modifiables) {
  if (!modifiables || octet < 0 || octet >= NombreDroits) return false;
  if (genre == GenreGroupeConsultation && (octet == 6 || octet == 9)) return droits[5] != 0;
  if (octet == 33 || octet == 34) return droits[0] != 0;
  return true;
}

// Clearing a right also clears those that depend on it, whatever the genre: clearing 0 leaves 33
// and 34 at 0 as well. Setting 0 again does not bring them back.
void AppliquerDroit(TypeDroitsUtilisateur& droits, int octet, bool valeur) {
  if (octet < 0 || octet >= NombreDroits) return;
  droits[octet] = valeur ? 1 : 0;
  if (valeur) return;
  if (octet == 0) droits[33] = droits[34] = 0;
  if (octet == 5) droits[6] = droits[9] = 0;
}

// Leaves the profile current on success, which CocherDroitProfil relies on. If the profile is not
// found, droits is left as it was.
bool LireDroitsProfil(Cardinal numero, TypeDroitsUtilisateur& droits) {
  if (!ChercherProfilParNumero(numero)) return false;
  DroitsDepuisEnsemble(GroupesUtilisateurs->Droits, droits);
  return true;
}

bool EcrireDroitsProfil(Cardinal numero, const TypeDroitsUtilisateur& droits) {
  if (!ChercherProfilParNumero(numero)) return false;
  // Starting from a copy keeps the other fields, and any member of the set that MembreDesDroits
  // does not list. Each listed right is written either way, so one that was cleared really leaves
  // the set.
  TypeGroupeUtilisateurs fiche = *GroupesUtilisateurs;
  for (Integer k = 0; k < NombreDroits; ++k) {
    if (droits[k])
      fiche.Droits.Inclure(MembreDesDroits[k]);
    else
      fiche.Droits.Exclure(MembreDesDroits[k]);
  }
  return ModifierGroupe(fiche);
}

bool CocherDroitProfil(Cardinal numero, int octet, bool valeur, bool superviseur) {
  TypeDroitsUtilisateur droits{};
  if (!LireDroitsProfil(numero, droits)) return false;
  const Byte genre = GroupesUtilisateurs->Genre;
  // Checked against the rights just read from the table, not those on screen, so a tick on a box
  // that has since become inactive is refused.
  if (!CaseDroitActive(droits, octet, genre, DroitsProfilModifiables(superviseur))) return false;
  AppliquerDroit(droits, octet, valeur);
  return EcrireDroitsProfil(numero, droits);
}

// Leaves the profile current on success, and its callers read it from there. A missing profile
// gives false without a message, the two other refusals explain themselves.
bool ModificationProfilPermise(Cardinal numero, bool superviseur) {
  if (!ChercherProfilParNumero(numero)) return false;
  if (GroupesUtilisateurs->Genre == GenreGroupeAdministration) {
    Refuser(TraduireCle("ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur"));
    return false;
  }
  if (!superviseur && !GroupeSansAffectation()) {
    Refuser(TraduireCle("ListeProfilsUtilisateursImpossibleModifierGroupeUtilise"));
    return false;
  }
  return true;
}

namespace {
// sauf is the profile being renamed, so that keeping its own name is no clash; CreerProfil passes
// 0. The guard puts the current profile back after the search.
bool NomProfilLibre(const std::string& nom, Cardinal sauf) {
  TGarde garde(GroupesUtilisateurs);
  if (ChercherGroupeParNom(nom) && GroupesUtilisateurs->Numero != sauf) {
    Refuser(TraduireCle("EcrAdminGroupeDejaExistant"));
    return false;
  }
  return true;
}
}  // namespace

bool CreerProfil(const std::string& nom, bool superviseur) {
  // Cut before the search, so two long names with the same first 32 bytes count as the same name.
  const std::string n = nom.substr(0, 32);
  if (n.empty() || !NomProfilLibre(n, 0) || !CreerGroupe(n)) return false;
  // Whose records the new profile's users see by default (the open base's
  // preferences; none while no base is open).
  if (PreferencesVisibilite) CreerPreferenceVisibilite(PreferenceProfil, GroupesUtilisateurs->Numero, superviseur ? 1 : 0);
  return true;
}

bool RenommerProfil(Cardinal numero, const std::string& nom, bool superviseur) {
  const std::string n = nom.substr(0, 32);
  if (n.empty() || !ModificationProfilPermise(numero, superviseur) || !NomProfilLibre(n, numero)) return false;
  // Found again after the checks so that the copy below is taken from this profile.
  if (!ChercherProfilParNumero(numero)) return false;
  TypeGroupeUtilisateurs fiche = *GroupesUtilisateurs;
  fiche.Nom.Set(n);
  return ModifierGroupe(fiche);
}

// Switches between modification and consultation; administration profiles have already been
// refused. The rights are copied unchanged, so only the genre differs afterwards.
bool BasculerGenreProfil(Cardinal numero, bool superviseur) {
  if (!ModificationProfilPermise(numero, superviseur)) return false;
  if (!Demander(TraduireCle("EcrListeProfilsUtilisateursConfirmerModification"))) return false;
  if (!ChercherProfilParNumero(numero)) return false;
  TypeGroupeUtilisateurs fiche = *GroupesUtilisateurs;
  fiche.Genre = fiche.Genre == GenreGroupeModification ? GenreGroupeConsultation : GenreGroupeModification;
  return ModifierGroupe(fiche);
}

bool SupprimerProfil(Cardinal numero, bool superviseur) {
  if (!ModificationProfilPermise(numero, superviseur)) return false;
  const std::string nom = GroupesUtilisateurs->Nom.Texte();
  // GroupeSansAffectation judges the profile left current by the check above. The longer question,
  // for a profile in use, can only reach the supervisor, since others were refused earlier.
  const std::string question =
      GroupeSansAffectation()
          ? TraduireCle("ListeProfilsUtilisateursConfirmerSuppression") + " '" + nom + "'?"
          : TraduireCle("ListeProfilsUtilisateursConfirmerSuppression2") + " '" + nom + "'.\n" +
                TraduireCle("ListeProfilsUtilisateursConfirmerSuppression3");
  if (!Demander(question) || !ChercherProfilParNumero(numero)) return false;
  // The preference goes first, while the profile is still current, as the call is given no profile
  // number. The profile is then found again before its own deletion, in case that call moved the
  // position.
  if (PreferencesVisibilite) SupprimerPreferenceVisibilite(PreferenceProfil);
  return ChercherProfilParNumero(numero) && SupprimerGroupeCourant(true);
}

std::string TexteGenreProfil(Byte genre) {
  if (genre == GenreGroupeAdministration) return TraduireCle("ListeProfilsUtilisateursAdmin");
  if (genre == GenreGroupeModification) return TraduireCle("ListeProfilsUtilisateursModif");
  return TraduireCle("ListeProfilsUtilisateursCons");
}

// --- Assignments ------------------------------------------------------------------

namespace {
// The code and name of the user of that number; false for a missing user
// and for the built-in accounts.
bool UtilisateurAffectable(Cardinal numero, std::string& code, std::string& nom, bool& potentiel) {
  // The out values are written only on success, and the guard lets callers use this in the middle
  // of their own walk.
  TGarde garde(Utilisateurs);
  if (!ChercherUtilisateurParNumero(numero) || UtilisateurEstSuperviseur() || UtilisateurEstInvite()) return false;
  code = Utilisateurs->Code.Texte();
  nom = Utilisateurs->Nom.Texte();
  potentiel = Utilisateurs->AdministrateurPotentiel == 1;
  return true;
}
// Walks the whole table up to the first match; profil is left untouched when there is none.
bool AffecteABase(Cardinal utilisateur, Cardinal base, Cardinal* profil = nullptr) {
  TGarde garde(AffectationsUtilisateurs);
  for (bool ok = XiPremier(AffectationsUtilisateurs, 0); ok; ok = XiSuivant(AffectationsUtilisateurs, 0))
    if (AffectationsUtilisateurs->NumeroUtilisateur == utilisateur && AffectationsUtilisateurs->NumeroBase == base) {
      if (profil) *profil = AffectationsUtilisateurs->NumeroGroupe;
      return true;
    }
  return false;
}
}  // namespace

// Builds the tree as a flat list: each profile in name order, followed by its users in code order.
// With profiles A (1) and B (2), user x in 2 and user y in 1, the rows are A, y, B, x. A profile
// without users keeps its row; a user whose profile is not found gets none.
std::vector<TLigneAffectation> LignesAffectations(Cardinal base) {
  CreerTablesUtilisateurs();
  std::vector<TLigneAffectation> lignes;
  std::vector<TLigneAffectation> utilisateurs;
  {
    TGarde garde(AffectationsUtilisateurs);
    for (bool ok = XiPremier(AffectationsUtilisateurs, 0); ok; ok = XiSuivant(AffectationsUtilisateurs, 0)) {
      if (AffectationsUtilisateurs->NumeroBase != base) continue;
      TLigneAffectation l;
      bool potentiel = false;
      l.Numero = AffectationsUtilisateurs->NumeroUtilisateur;
      l.Profil = AffectationsUtilisateurs->NumeroGroupe;
      if (UtilisateurAffectable(l.Numero, l.Code, l.Nom, potentiel)) utilisateurs.push_back(l);
    }
  }
  // One sort is enough, as picking out each profile's users below keeps this order.
  std::sort(utilisateurs.begin(), utilisateurs.end(),
            [](const TLigneAffectation& a, const TLigneAffectation& b) { return CompareText(a.Code, b.Code) < 0; });
  TGarde garde(GroupesUtilisateurs);
  for (bool ok = XiPremier(GroupesUtilisateurs, IndexGroupeNom); ok; ok = XiSuivant(GroupesUtilisateurs, IndexGroupeNom)) {
    TLigneAffectation p;
    p.EstProfil = true;
    // On a profile row both numbers are the profile's; on a user row Numero is the user and Profil
    // the profile.
    p.Numero = p.Profil = GroupesUtilisateurs->Numero;
    p.Nom = GroupesUtilisateurs->Nom.Texte();
    lignes.push_back(p);
    for (const auto& u : utilisateurs)
      if (u.Profil == p.Numero) lignes.push_back(u);
  }
  return lignes;
}

// Offers the accounts not yet assigned to this base under any profile. An administration profile
// takes only those with administrator potential. An unknown profile gives an empty list.
std::vector<TLigneUtilisateurAdmin> CandidatsAffectation(Cardinal profil, Cardinal base) {
  CreerTablesUtilisateurs();
  std::vector<TLigneUtilisateurAdmin> candidats;
  bool administration = false;
  {
    TGarde garde(GroupesUtilisateurs);
    if (!ChercherProfilParNumero(profil)) return candidats;
    // Read inside the guard, since the current profile goes back to the earlier one when the block
    // ends.
    administration = GroupesUtilisateurs->Genre == GenreGroupeAdministration;
  }
  // The numbers are collected first, so the lookups by number in the next loop do not run inside a
  // walk of the same table.
  std::vector<Cardinal> numeros;
  {
    TGarde garde(Utilisateurs);
    for (bool ok = XiPremier(Utilisateurs, IndexUtilisateurNumero); ok;
         ok = XiSuivant(Utilisateurs, IndexUtilisateurNumero))
      numeros.push_back(Utilisateurs->Numero);
  }
  for (Cardinal n : numeros) {
    TLigneUtilisateurAdmin l;
    l.Numero = n;
    if (!UtilisateurAffectable(n, l.Code, l.Nom, l.AdministrateurPotentiel)) continue;
    if (administration && !l.AdministrateurPotentiel) continue;
    if (AffecteABase(n, base)) continue;
    candidats.push_back(l);
  }
  return candidats;
}

bool DeplacerAffectation(const std::vector<TLigneAffectation>& lignes, int depart, int arrivee, Cardinal base) {
  if (depart == arrivee || depart < 0 || arrivee < 0 || depart >= int(lignes.size()) || arrivee >= int(lignes.size()))
    return false;
  const auto& de = lignes[depart];
  const auto& vers = lignes[arrivee];
  // Only a user row dropped on a profile row counts. The assignment is checked in the table as
  // well, because the rows may be older than it; without one, a move would create a new
  // assignment.
  if (de.EstProfil || !vers.EstProfil || !AffecteABase(de.Numero, base)) return false;
  return AffecterUtilisateur(de.Numero, vers.Numero, base);
}

bool SupprimerLigneAffectation(const std::vector<TLigneAffectation>& lignes, int ligne, Cardinal base) {
  if (ligne < 0 || ligne >= int(lignes.size()) || lignes[ligne].EstProfil) return false;
  // The search key is written straight into the shared record, so both fields must be set before
  // XiChercher. On a miss the record would keep those values, hence the XiLire before giving up.
  AffectationsUtilisateurs->NumeroBase = base;
  AffectationsUtilisateurs->NumeroUtilisateur = lignes[ligne].Numero;
  XiChercher(AffectationsUtilisateurs, IndexAffectationBaseUtilisateur);
  if (XiStatut != 1) {
    XiLire(AffectationsUtilisateurs, 0);
    return false;
  }
  return SupprimerAffectationCourante(true);
}

// One failure does not stop the others, and the answer counts the successes: three numbers with
// one refused give 2.
int AffecterUtilisateurs(const std::vector<Cardinal>& numeros, Cardinal profil, Cardinal base) {
  int n = 0;
  for (Cardinal u : numeros)
    if (AffecterUtilisateur(u, profil, base)) ++n;
  return n;
}

std::vector<std::string> UtilisateursSansProfil(Cardinal base) {
  CreerTablesUtilisateurs();
  std::vector<std::string> codes;
  // Base 0 stands for no base; without this test each ordinary account would be listed as lacking
  // a profile.
  if (base == 0) return codes;
  std::vector<Cardinal> numeros;
  {
    TGarde garde(Utilisateurs);
    for (bool ok = XiPremier(Utilisateurs, IndexUtilisateurCode); ok; ok = XiSuivant(Utilisateurs, IndexUtilisateurCode))
      numeros.push_back(Utilisateurs->Numero);
  }
  for (Cardinal n : numeros) {
    std::string code, nom;
    bool potentiel = false;
    // The built-in accounts are left out, and the codes come in the order of the code index.
    if (UtilisateurAffectable(n, code, nom, potentiel) && !AffecteABase(n, base)) codes.push_back(code);
  }
  return codes;
}

// Empty when each ordinary account has a profile, so the caller can test the text itself to know
// whether to show it.
std::string TexteUtilisateursSansProfil(Cardinal base) {
  const std::vector<std::string> codes = UtilisateursSansProfil(base);
  if (codes.empty()) return "";
  std::string liste;
  for (const std::string& c : codes) liste += (liste.empty() ? "" : ", ") + c;
  return Format(TraduireCle(codes.size() == 1 ? Q_CLE_TRADUCTION("ListeUtilisateursSansProfil_S")
                                              : Q_CLE_TRADUCTION("ListeUtilisateursSansProfilP_S")),
                {liste});
}
