/*
 * Keeps accounts, profiles, base entries and assignments in four indexed tables and answers from
 * them who may enter, modify or administer a base. An assignment ties a user and a base to a
 * profile, whose kind gives the rights; the supervisor and guest codes are treated apart. Each
 * table has one current record, shared through its global pointer and moved by searches, so
 * functions guard the position where the caller must keep it. Ordinary changes notify the
 * subscribers and, for users, profiles and assignments, save the users file; records read from
 * that file do neither.
 */
#include "netlib/BaseUtilisateurs.h"

#include <map>
#include <vector>

#include "database/ComparaisonsCles.h"
#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/Collation.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"

// Each pointer is at once the table and the buffer of its current record. Reading a field reads
// that record; writing one prepares a search key or a change, and the table itself changes only
// through the Xi calls.
TypeUtilisateur* Utilisateurs = nullptr;
TypeGroupeUtilisateurs* GroupesUtilisateurs = nullptr;
TypeProfilServeur* ProfilsServeurs = nullptr;
TypeAffectationUtilisateur* AffectationsUtilisateurs = nullptr;
// Last number given in each table; the creating functions add 1 before use, so 0 is never a
// created record's number until the counter wraps.
Cardinal DernierNumeroUtilisateur = 0;
Cardinal DernierNumeroGroupe = 0;
Cardinal DernierNumeroProfilServeur = 0;
Cardinal DernierNumeroAffectation = 0;

std::string NomFichierUtilisateurs;
Cardinal NumeroBaseCourante = 0;
bool UtilisateurConnecte = false;
std::string CodeUtilisateurConnecte;
Byte MotDePasseModifiableConnecte = 0;
std::string DernierCodeConnexion = "SPR";
std::string MotDePasseComptesPredefinis;
std::string NomGroupeAdministration = "Administration";
std::string NomGroupeModification = "Modification";
std::string NomGroupeConsultation = "Consultation";
// Number of the administration profile once ChercherGroupeAdministration has found it, 0 before
// that.
Cardinal NumeroGroupeAdministration = 0;
bool ChargementUtilisateursEnCours = false;

const char* const CodeSuperviseur = "SPR";
const char* const CodeInvite = "INV";
const char* const NomProfilServeurMonoposte = "Bidon";

THook<void()> RestaurerModeTravailHook;
THook<void(bool)> DefinirModeTravailHook;

namespace {

// Subscribers by token, called in the order of subscription.
template <class F>
struct Abonnes {
  std::map<Integer, F> liste;
};
// One counter serves the four lists, so a token belongs to one subscription in one list only.
Integer jetonSuivant = 1;
Abonnes<TypeNotifierChangementUtilisateurs> abonnesUtil;
Abonnes<TypeNotifierChangementGroupesUtilisateurs> abonnesGroupes;
Abonnes<TypeNotifierChangementProfilsServeurs> abonnesProfils;
Abonnes<TypeNotifierChangementAffectationsUtilisateurs> abonnesAffect;

template <class F, class P>
void Signaler(Abonnes<F>& a, TypeGenreModifUtilisateurs genre, Cardinal numero, P pointeur) {
  // Because the round runs over the copy, a subscriber removed during it is still called in that
  // round, and one added during it is first called at the next change.
  auto copie = a.liste;  // a subscriber may unsubscribe while called
  for (auto& [jeton, f] : copie)
    if (f) f(genre, numero, genre == GM_SuppressionUtil ? nullptr : pointeur);
}

// Saves the users file after a change, unless it is being read.
void SauverApresChangement(bool sauver) {
  if (sauver && !ChargementUtilisateursEnCours) EnregistrerFichierUtilisateurs();
}

void CreerTableUtilisateurs() {
  // The final 5 matches the five indexes declared below; an added index needs both changed. The
  // other three tables follow the same pattern.
  XiCreer(Utilisateurs, 0, sizeof(TypeUtilisateur), 5);
  auto* u = Utilisateurs;
  XiDeclarerIndex(u, IndexUtilisateurNumero, 1, true);
  // The key is given as an address inside the record buffer. That is why the searches further down
  // first write the wanted value into that very field.
  XiDeclarerCle(u, IndexUtilisateurNumero, 1, &u->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(u, IndexUtilisateurCode, 1, true);
  XiDeclarerCle(u, IndexUtilisateurCode, 1, &u->Code, sizeof(u->Code), ComparerChaineCourte);
  XiDeclarerIndex(u, IndexUtilisateurNom, 1, false);
  XiDeclarerCle(u, IndexUtilisateurNom, 1, &u->Nom, sizeof(u->Nom), ComparerChaineCourte);
  XiDeclarerIndex(u, IndexUtilisateurTexte, 1, false);
  XiDeclarerCle(u, IndexUtilisateurTexte, 1, &u->TexteConserve, sizeof(u->TexteConserve), ComparerChaineCourte);
  XiDeclarerIndex(u, IndexUtilisateurConnexion, 1, true);
  XiDeclarerCle(u, IndexUtilisateurConnexion, 1, &u->NomConnexion, sizeof(u->NomConnexion), ComparerChaineCourte);
}

void CreerTableGroupes() {
  XiCreer(GroupesUtilisateurs, 0, sizeof(TypeGroupeUtilisateurs), 3);
  auto* g = GroupesUtilisateurs;
  XiDeclarerIndex(g, IndexGroupeNom, 1, true);
  XiDeclarerCle(g, IndexGroupeNom, 1, &g->Nom, sizeof(g->Nom), ComparerChaineCourte);
  XiDeclarerIndex(g, IndexGroupeGenre, 1, false);
  XiDeclarerCle(g, IndexGroupeGenre, 1, &g->Genre, 1, ComparerOctets);
  XiDeclarerIndex(g, IndexGroupeNumero, 1, true);
  XiDeclarerCle(g, IndexGroupeNumero, 1, &g->Numero, 4, ComparerCardinal);
  // A number remembered from an earlier table would mean nothing in this new, empty one.
  NumeroGroupeAdministration = 0;
}

void CreerTableProfilsServeurs() {
  XiCreer(ProfilsServeurs, 0, sizeof(TypeProfilServeur), 4);
  auto* p = ProfilsServeurs;
  XiDeclarerIndex(p, IndexProfilServeurNom, 1, true);
  XiDeclarerCle(p, IndexProfilServeurNom, 1, &p->Nom, sizeof(p->Nom), ComparerChaineCourte);
  XiDeclarerIndex(p, IndexProfilServeurNumero, 1, true);
  XiDeclarerCle(p, IndexProfilServeurNumero, 1, &p->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(p, IndexProfilServeurIdent, 1, true);
  XiDeclarerCle(p, IndexProfilServeurIdent, 1, &p->Identification, sizeof(p->Identification),
                ComparerChaineCourte);
  // Two keys: Tri[1] ranks the entries first, and Tri[0] only separates those with the same
  // Tri[1].
  XiDeclarerIndex(p, IndexProfilServeurTri, 2, false);
  XiDeclarerCle(p, IndexProfilServeurTri, 1, &p->Tri[1], 1, ComparerOctetDecroissant);
  XiDeclarerCle(p, IndexProfilServeurTri, 2, &p->Tri[0], 1, ComparerOctetDecroissant);
}

void CreerTableAffectations() {
  XiCreer(AffectationsUtilisateurs, 0, sizeof(TypeAffectationUtilisateur), 4);
  auto* a = AffectationsUtilisateurs;
  XiDeclarerIndex(a, IndexAffectationNumero, 1, true);
  XiDeclarerCle(a, IndexAffectationNumero, 1, &a->Numero, 4, ComparerCardinal);
  // Base and user together form the key by which AffecterProfil and ChercherProfilUtilisateurBase
  // find a user's single assignment on a base.
  XiDeclarerIndex(a, IndexAffectationBaseUtilisateur, 2, true);
  XiDeclarerCle(a, IndexAffectationBaseUtilisateur, 1, &a->NumeroBase, 4, ComparerCardinal);
  XiDeclarerCle(a, IndexAffectationBaseUtilisateur, 2, &a->NumeroUtilisateur, 4, ComparerCardinal);
  XiDeclarerIndex(a, IndexAffectationGroupe, 1, false);
  XiDeclarerCle(a, IndexAffectationGroupe, 1, &a->NumeroGroupe, 4, ComparerCardinal);
  XiDeclarerIndex(a, IndexAffectationUtilisateur, 1, false);
  XiDeclarerCle(a, IndexAffectationUtilisateur, 1, &a->NumeroUtilisateur, 4, ComparerCardinal);
}

// Deletes every user record and frees the passwords they own.
void ViderUtilisateurs() {
  if (!Utilisateurs) return;
  while (XiPremier(Utilisateurs, 0)) {
    // The record holds just a pointer to the password, so the object has to go while that pointer
    // can still be read from the buffer.
    delete Utilisateurs->MotDePasse;
    XiSupprimer(Utilisateurs);
  }
}

void LibererTable(void*& table) {
  if (!table) return;
  XiLiberer(table);
  table = nullptr;
}
template <class T>
void Liberer(T*& table) {
  void* t = table;
  LibererTable(t);
  // LibererTable could clear only the untyped local copy; without this line the global would keep
  // pointing to a freed table and CreerTablesUtilisateurs would not make it again.
  table = nullptr;
}

// CompareText ignores case, so an account stored as "spr" counts as the supervisor too.
bool EstCode(const TypeUtilisateur& u, const char* code) {
  return CompareText(u.Code.Texte(), code) == 0;
}

// Deletes every assignment found on an index for a number, each signalled
// and saved.
void SupprimerAffectationsDe(Integer index, Cardinal numero) {
  // The numbers are gathered before anything is deleted, because deleting moves the current record
  // on which the walk depends.
  std::vector<Cardinal> numeros;
  for (bool ok = XiPremier(AffectationsUtilisateurs, index); ok; ok = XiSuivant(AffectationsUtilisateurs, index)) {
    const auto& a = *AffectationsUtilisateurs;
    // One routine serves both directions: on the user index the number is compared with the user,
    // on any other index with the profile.
    if ((index == IndexAffectationUtilisateur ? a.NumeroUtilisateur : a.NumeroGroupe) == numero)
      numeros.push_back(a.Numero);
  }
  for (Cardinal n : numeros) {
    AffectationsUtilisateurs->Numero = n;
    // Each record is searched again by its number, since a subscriber told of the previous
    // deletion may have removed it or moved the position.
    if (XiChercher(AffectationsUtilisateurs, IndexAffectationNumero) > 0 && XiStatut == 1)
      SupprimerAffectationCourante(true);
  }
}

}  // namespace

std::string MotDePasseComptesPredefinisReglage() {
  // An absent key and an Exception raised while reading give the same answer, so the caller needs
  // no handling of its own.
  try {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!r.OpenKeyReadOnly("\\Software\\Quillon Savaret\\Utilisateurs")) return "";
    return r.ReadString("MotDePasseComptesPredefinis");
  } catch (const Exception&) {
    return "";
  }
}

Integer AbonnerChangementUtilisateurs(TypeNotifierChangementUtilisateurs f) {
  abonnesUtil.liste[jetonSuivant] = std::move(f);
  // Returns the token under which the function was just stored; the counter moves on afterwards.
  // The three functions below do the same on their own list.
  return jetonSuivant++;
}
Integer AbonnerChangementGroupesUtilisateurs(TypeNotifierChangementGroupesUtilisateurs f) {
  abonnesGroupes.liste[jetonSuivant] = std::move(f);
  return jetonSuivant++;
}
Integer AbonnerChangementProfilsServeurs(TypeNotifierChangementProfilsServeurs f) {
  abonnesProfils.liste[jetonSuivant] = std::move(f);
  return jetonSuivant++;
}
Integer AbonnerChangementAffectationsUtilisateurs(TypeNotifierChangementAffectationsUtilisateurs f) {
  abonnesAffect.liste[jetonSuivant] = std::move(f);
  return jetonSuivant++;
}
// Accepts a token from any of the four subscribing functions: at most one list holds it, and
// erasing it from the others does nothing.
void DesabonnerChangementUtilisateurs(Integer jeton) {
  abonnesUtil.liste.erase(jeton);
  abonnesGroupes.liste.erase(jeton);
  abonnesProfils.liste.erase(jeton);
  abonnesAffect.liste.erase(jeton);
}

// --- Tables ------------------------------------------------------------------------

void CreerTablesUtilisateurs() {
  // Only the missing tables are made, so the functions below can call this first without
  // disturbing existing records.
  if (!Utilisateurs) CreerTableUtilisateurs();
  if (!GroupesUtilisateurs) CreerTableGroupes();
  if (!ProfilsServeurs) CreerTableProfilsServeurs();
  if (!AffectationsUtilisateurs) CreerTableAffectations();
}

void LibererTablesUtilisateurs() {
  Liberer(AffectationsUtilisateurs);
  Liberer(ProfilsServeurs);
  Liberer(GroupesUtilisateurs);
  // Must come before the table is freed: the passwords are reachable only through its records and
  // would otherwise leak.
  ViderUtilisateurs();
  Liberer(Utilisateurs);
  // Numbering starts again at 1 with the next tables.
  DernierNumeroUtilisateur = DernierNumeroGroupe = DernierNumeroProfilServeur = DernierNumeroAffectation = 0;
  NumeroGroupeAdministration = 0;
  // Subscriptions end with the tables, so a subscriber must register again afterwards. The token
  // counter is not reset, so an old token cannot remove a newer subscription.
  abonnesUtil.liste.clear();
  abonnesGroupes.liste.clear();
  abonnesProfils.liste.clear();
  abonnesAffect.liste.clear();
}

void TraduireNomsGroupes() {
  NomGroupeAdministration = TraduireCle("GroupeUtilisateursAdministration");
  NomGroupeModification = TraduireCle("GroupeUtilisateursModification");
  NomGroupeConsultation = TraduireCle("GroupeUtilisateursConsultation");
}

// Replaces the user and profile tables by empty ones. Unlike SupprimerTousUtilisateurs, it neither
// notifies subscribers nor saves the file.
void InitialiserBaseUtilisateurs(const std::string& motDePasse) {
  MotDePasseComptesPredefinis = motDePasse;
  Liberer(GroupesUtilisateurs);
  ViderUtilisateurs();
  Liberer(Utilisateurs);
  CreerTablesUtilisateurs();
}

// --- Users ----------------------------------------------------------------------------

bool CodeUtilisateurValide(const std::string& code) {
  // One to three unaccented letters or digits: "A1" passes, "J-P" and "ABCD" do not. An accented
  // letter fails because its bytes lie outside the three ranges.
  if (code.empty() || code.size() > 3) return false;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Adds an account under a new number and leaves it current. On a refusal no user is current.
// `codeMotDePasse` is an already encoded password, not a typed one.
bool CreerUtilisateur(const std::string& code, const std::string& codeMotDePasse) {
  CreerTablesUtilisateurs();
  if (!CodeUtilisateurValide(code)) {
    XiLire(Utilisateurs, 0);  // clears the current record
    return false;
  }
  // The buffer may still hold the previous current record, password pointer included; clearing it
  // keeps any of that from reaching the new account.
  std::memset(static_cast<void*>(Utilisateurs), 0, sizeof(TypeUtilisateur));
  // The number is spent even if the addition fails: after 7, a refused account uses 8 and the next
  // accepted one gets 9.
  Utilisateurs->Numero = ++DernierNumeroUtilisateur;
  Utilisateurs->Code.Set(code);
  // The connection name follows the code; ModifierUtilisateur keeps the two equal when the code
  // changes.
  Utilisateurs->NomConnexion.Set(code);
  Utilisateurs->MotDePasseModifiable = CompareText(code, CodeSuperviseur) == 0 ? 1 : 0;
  Utilisateurs->AdministrateurPotentiel = 1;
  Utilisateurs->Actif = 1;
  // Without a given code, the empty password, encoded once the account is
  // added (the encoding is slow on purpose: not for an account that exists
  // already).
  auto* mdp = new TMotDePasse();
  // The pointer must be in the record before it is added. The password can still be filled in
  // later, since the table and this function share the same object.
  Utilisateurs->MotDePasse = mdp;
  if (!XiAjouter(Utilisateurs)) {
    // The refused record never entered the table, so nobody else would free the object.
    delete mdp;
    XiLire(Utilisateurs, 0);
    return false;
  }
  if (codeMotDePasse.empty())
    mdp->SetTexte(std::string());
  else
    mdp->SetCode(codeMotDePasse);
  // Sent after the password is filled in, so subscribers see a complete account.
  Signaler(abonnesUtil, GM_CreationUtil, Utilisateurs->Numero, Utilisateurs);
  SauverApresChangement(true);
  return true;
}

// Changes the account whose Numero is given. Only the fields copied below are taken; the others
// keep their stored values, and the number itself cannot be changed here.
bool ModifierUtilisateur(const TypeUtilisateur& donnee) {
  const TypeUtilisateur fiche = donnee;  // the record may be the table's own buffer
  CreerTablesUtilisateurs();
  if (!ChercherUtilisateurParNumero(fiche.Numero)) return false;
  // A new code follows the rule of created users; a stored account keeps the
  // code it was read with ("J-P") through its other changes.
  if (fiche.Code.Texte() != Utilisateurs->Code.Texte() && !CodeUtilisateurValide(fiche.Code.Texte())) return false;
  TMotDePasse* mdp = Utilisateurs->MotDePasse;
  // The new state is built aside because UtilisateurAdministreUneBase has to find the stored code
  // and number in the buffer, not the requested ones.
  TypeUtilisateur nouveau = *Utilisateurs;
  nouveau.Nom = fiche.Nom;
  nouveau.Code = fiche.Code;
  nouveau.NomConnexion.Set(fiche.Code.Texte());
  nouveau.MotDePasseModifiable = fiche.MotDePasseModifiable;
  nouveau.TexteConserve = fiche.TexteConserve;
  nouveau.Actif = fiche.Actif;
  nouveau.MotDePasse = mdp;
  bool administre = false;
  {
    TGardePositionXi garde(Utilisateurs);
    administre = UtilisateurAdministreUneBase();
  }
  // The mark cannot be removed from the supervisor or from a user who administers a base: a
  // request with 0 for such a user still stores 1. This keeps the condition AffectationAcceptable
  // sets for administration profiles.
  nouveau.AdministrateurPotentiel =
      (fiche.AdministrateurPotentiel || EstCode(fiche, CodeSuperviseur) || administre) ? 1 : 0;
  std::memcpy(static_cast<void*>(Utilisateurs), &nouveau, sizeof nouveau);
  if (!XiModifier(Utilisateurs)) {
    XiLire(Utilisateurs, fiche.Numero);
    return false;
  }
  // The stored password object stays the record's; it takes the record's
  // code when another object was handed in.
  if (fiche.MotDePasse && fiche.MotDePasse != mdp && mdp) mdp->SetCode(fiche.MotDePasse->Code());
  Signaler(abonnesUtil, GM_ModificationUtil, Utilisateurs->Numero, Utilisateurs);
  SauverApresChangement(true);
  return true;
}

// The record itself is unchanged, since it only points to the password object; hence no
// XiModifier, just the notification and the save. The user found stays current.
bool DefinirMotDePasseUtilisateur(Cardinal numero, const std::string& motDePasse) {
  if (!ChercherUtilisateurParNumero(numero) || !Utilisateurs->MotDePasse) return false;
  Utilisateurs->MotDePasse->SetTexte(motDePasse);
  Signaler(abonnesUtil, GM_ModificationUtil, Utilisateurs->Numero, Utilisateurs);
  SauverApresChangement(true);
  return true;
}

// The supervisor is protected here only; SupprimerUtilisateurCourant deletes whichever user is
// current.
bool SupprimerUtilisateur() {
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0 || UtilisateurEstSuperviseur()) return false;
  return SupprimerUtilisateurCourant(true);
}

bool SupprimerUtilisateurCourant(bool sauver) {
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
  Cardinal numero = Utilisateurs->Numero;
  // Number and pointer are taken before the deletion empties the buffer, but the password is freed
  // only once the deletion has succeeded, so a refused one leaves the account whole.
  TMotDePasse* mdp = Utilisateurs->MotDePasse;
  if (!XiSupprimer(Utilisateurs)) return false;
  delete mdp;
  Signaler(abonnesUtil, GM_SuppressionUtil, numero, Utilisateurs);
  // Assignments naming the deleted user would point to nobody, so they go with it.
  if (AffectationsUtilisateurs) SupprimerAffectationsDe(IndexAffectationUtilisateur, numero);
  SauverApresChangement(sauver);
  return true;
}

bool SupprimerUtilisateurParNumero(Cardinal numero, bool sauver) {
  return ChercherUtilisateurParNumero(numero) && SupprimerUtilisateurCourant(sauver);
}

void SupprimerTousUtilisateurs(bool garderSuperviseur) {
  if (!Utilisateurs) return;
  std::vector<Cardinal> numeros;
  // Numbers are collected first and the accounts deleted afterwards, so that no deletion happens
  // during the walk. The supervisor is skipped on request.
  for (bool ok = XiPremier(Utilisateurs, 0); ok; ok = XiSuivant(Utilisateurs, 0))
    if (!(garderSuperviseur && UtilisateurEstSuperviseur())) numeros.push_back(Utilisateurs->Numero);
  for (Cardinal n : numeros) SupprimerUtilisateurParNumero(n, false);
  SauverApresChangement(true);
}

// When found, the user becomes current; otherwise no user is, and tests on the current user answer
// no. A caller that needs its former position puts a TGardePositionXi around the call.
bool ChercherUtilisateurParNumero(Cardinal numero) {
  CreerTablesUtilisateurs();
  Utilisateurs->Numero = numero;
  XiChercher(Utilisateurs, IndexUtilisateurNumero);
  if (XiStatut == 1) return true;
  XiLire(Utilisateurs, 0);
  return false;
}

bool ChercherUtilisateurParCode(const std::string& code) {
  CreerTablesUtilisateurs();
  // The searched code is cut to the three characters a code may have: "DUPONT" is looked up as
  // "DUP".
  Utilisateurs->Code.Set(code.substr(0, 3));
  XiChercher(Utilisateurs, IndexUtilisateurCode);
  if (XiStatut == 1) return true;
  XiLire(Utilisateurs, 0);
  return false;
}

bool UtilisateurEstSuperviseur() {
  // Without a current record the answer is no, whatever text the buffer holds.
  return Utilisateurs && XiNumeroCourant(Utilisateurs) != 0 && EstCode(*Utilisateurs, CodeSuperviseur);
}
bool UtilisateurEstInvite() {
  return Utilisateurs && XiNumeroCourant(Utilisateurs) != 0 && EstCode(*Utilisateurs, CodeInvite);
}

bool ConnecteEstSuperviseur() {
  if (CodeUtilisateurConnecte.empty()) return false;
  CreerTablesUtilisateurs();
  // The search below moves the current user; the guard gives the caller its own back.
  TGardePositionXi garde(Utilisateurs);
  return ChercherUtilisateurParCode(CodeUtilisateurConnecte) && UtilisateurEstSuperviseur();
}

bool ConnecteEstAdministrateur() {
  if (CodeUtilisateurConnecte.empty()) return false;
  CreerTablesUtilisateurs();
  TGardePositionXi garde(Utilisateurs);
  // The two steps depend on their order: the second judges the user made current by the first.
  return ChercherUtilisateurParCode(CodeUtilisateurConnecte) && EstAdministrateurBaseCourante();
}

// Judges the current user. The supervisor administers each base without an assignment, and the
// guest none even if one exists.
bool UtilisateurAdministreBase(Cardinal numeroBase) {
  if (UtilisateurEstSuperviseur()) return true;
  if (UtilisateurEstInvite() || !Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
  TGardePositionXi garde(GroupesUtilisateurs);
  // The search leaves the profile found current in GroupesUtilisateurs, so its kind has to be read
  // before the guard puts the former profile back.
  return ChercherProfilUtilisateurCourantBase(numeroBase) && GroupesUtilisateurs->Genre == GenreGroupeAdministration;
}

bool UtilisateurPeutModifierBase(Cardinal numeroBase) {
  if (UtilisateurEstSuperviseur()) return true;
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
  TGardePositionXi garde(GroupesUtilisateurs);
  // Any profile kind other than consultation allows changes; a user without a profile on the base
  // may change nothing.
  return ChercherProfilUtilisateurCourantBase(numeroBase) && GroupesUtilisateurs->Genre != GenreGroupeConsultation;
}

bool UtilisateurAccedeBase(Cardinal numeroBase) {
  // Entering is open to the guest on each base; other users need an assignment there, of whatever
  // profile kind.
  if (UtilisateurEstSuperviseur() || UtilisateurEstInvite()) return true;
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
  TGardePositionXi garde(GroupesUtilisateurs);
  return ChercherProfilUtilisateurCourantBase(numeroBase);
}

bool AdministreEntreeCourante() {
  // The number of a base entry is the same number that assignments carry as NumeroBase.
  return ProfilsServeurs && XiNumeroCourant(ProfilsServeurs) != 0 && UtilisateurAdministreBase(ProfilsServeurs->Numero);
}

bool EstAdministrateurBaseCourante() {
  CreerTablesUtilisateurs();
  // The result can be ignored: when the base has no entry none is current, and the next call
  // answers no. When it has one, that entry stays current after the return.
  ChercherProfilServeurParNumero(NumeroBaseCourante);
  return AdministreEntreeCourante();
}

bool UtilisateurEstAdministrateurBaseCourante(const std::string& code) {
  CreerTablesUtilisateurs();
  TGardePositionXi garde(Utilisateurs);
  return ChercherUtilisateurParCode(code) && EstAdministrateurBaseCourante();
}

bool PeutModifierBaseCourante() {
  CreerTablesUtilisateurs();
  // If the base has no entry there is nothing to look assignments up by, and only the supervisor
  // may modify it.
  if (!ChercherProfilServeurParNumero(NumeroBaseCourante)) return UtilisateurEstSuperviseur();
  return UtilisateurPeutModifierBase(ProfilsServeurs->Numero);
}

bool UtilisateurAdministreUneBase() {
  if (UtilisateurEstSuperviseur()) return true;
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0 || !AffectationsUtilisateurs) return false;
  Cardinal numero = Utilisateurs->Numero;
  // Both tables are moved by the loop, the assignments by the walk and the profiles by each
  // search; the guards hide this from the caller.
  TGardePositionXi ga(AffectationsUtilisateurs), gg(GroupesUtilisateurs);
  for (bool ok = XiPremier(AffectationsUtilisateurs, 0); ok; ok = XiSuivant(AffectationsUtilisateurs, 0)) {
    // The walk covers all assignments, so those of other users are passed over.
    if (AffectationsUtilisateurs->NumeroUtilisateur != numero) continue;
    if (ChercherProfilParNumero(AffectationsUtilisateurs->NumeroGroupe) &&
        GroupesUtilisateurs->Genre == GenreGroupeAdministration)
      return true;
  }
  return false;
}

bool UtilisateurAUneAffectation() {
  if (UtilisateurEstSuperviseur()) return true;
  if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
  TGardePositionXi ga(AffectationsUtilisateurs);
  return AffectationDeUtilisateur(Utilisateurs->Numero);
}

bool EstMotDePasseParDefaut(const TMotDePasse* motDePasse) {
  return motDePasse && motDePasse->Verifier(std::string());
}

bool ParcourirUtilisateurs(const TypeRoutineUtilisateurs& routine, void* argument) {
  CreerTablesUtilisateurs();
  return XiPourChaqueMethode(Utilisateurs, 0, argument, routine, nullptr, nullptr, false);
}

// --- Login --------------------------------------------------------------------------------

bool VerifierConnexion(const std::string& code, const std::string& motDePasse, Integer& resultat) {
  // Whoever was connected is forgotten first: a refused attempt leaves
  // nobody connected, with the rights and the working mode of nobody.
  UtilisateurConnecte = false;
  CodeUtilisateurConnecte.clear();
  MotDePasseModifiableConnecte = 0;
  DefinirModeTravailHook(false);
  // An unknown code leaves no user current, so nothing can be read from the account sought.
  if (!ChercherUtilisateurParCode(code)) {
    resultat = ConnexionCodeInconnu;
    return false;
  }
  // TMotDePasse compares in upper case, as the login always has.
  if (!Utilisateurs->MotDePasse || !Utilisateurs->MotDePasse->Verifier(motDePasse)) {
    resultat = ConnexionMauvaisMotDePasse;
    return false;
  }
  // Acceptance only leaves the account current; it connects nobody. ConnexionUtilisateur goes on
  // from that current record.
  resultat = ConnexionAcceptee;
  return true;
}

// Takes the current user as the connected one. UtilisateurConnecte must already be true, otherwise
// the connected state is cleared and the requested mode is not applied.
void ConnecterUtilisateur(bool modification) {
  RestaurerModeTravailHook();
  if (UtilisateurConnecte && Utilisateurs && XiNumeroCourant(Utilisateurs) != 0) {
    CodeUtilisateurConnecte = Utilisateurs->Code.Texte();
    MotDePasseModifiableConnecte = Utilisateurs->MotDePasseModifiable;
    DefinirModeTravailHook(modification);
  } else {
    UtilisateurConnecte = false;
    CodeUtilisateurConnecte.clear();
    MotDePasseModifiableConnecte = 0;
  }
}

// Runs a login in a fixed order: check the password, work out the right to modify, set
// UtilisateurConnecte, then publish the account. A failed check returns its reason and goes no
// further.
Integer ConnexionUtilisateur(const std::string& code, const std::string& motDePasse) {
  Integer resultat = ConnexionCodeInconnu;
  if (!VerifierConnexion(code, motDePasse, resultat)) return resultat;
  // Taken from the record, so the code is remembered as stored rather than as typed; a refused
  // login leaves the previous one in place.
  DernierCodeConnexion = Utilisateurs->Code.Texte();
  // The profile search puts the current user back, so the account is still current when
  // ConnecterUtilisateur reads it.
  bool modification = UtilisateurPeutModifierBase(NumeroBaseCourante);
  UtilisateurConnecte = true;
  ConnecterUtilisateur(modification);
  return resultat;
}

// --- Profiles ---------------------------------------------------------------------------

void InitialiserGroupe(TypeGroupeUtilisateurs& fiche) {
  std::memset(static_cast<void*>(&fiche), 0, sizeof fiche);
  fiche.Genre = GenreGroupeModification;
  // Rights 1 to 255 are granted to a new profile; position 0 stays clear from the zero fill above.
  fiche.Droits.InclureIntervalle(1, 255);
  fiche.DeconnexionAutomatique = 0;
  fiche.DelaiInactivite = 900;
  fiche.Actif = 1;
}

bool CreerGroupe(const std::string& nom) {
  TypeGroupeUtilisateurs fiche;
  InitialiserGroupe(fiche);
  fiche.Nom.Set(nom);
  return AjouterGroupe(fiche);
}

// Adds the profile under a number given here, whatever Numero the caller filled in, and leaves it
// current.
bool AjouterGroupe(const TypeGroupeUtilisateurs& fiche) {
  CreerTablesUtilisateurs();
  std::memcpy(static_cast<void*>(GroupesUtilisateurs), &fiche, sizeof fiche);
  GroupesUtilisateurs->Numero = ++DernierNumeroGroupe;
  // A profile without a name is refused before the table is touched, though its number is already
  // spent.
  if (fiche.Nom.Longueur == 0 || !XiAjouter(GroupesUtilisateurs)) {
    XiLire(GroupesUtilisateurs, 0);
    return false;
  }
  Signaler(abonnesGroupes, GM_CreationUtil, GroupesUtilisateurs->Numero, GroupesUtilisateurs);
  SauverApresChangement(true);
  return true;
}

bool ModifierGroupe(const TypeGroupeUtilisateurs& fiche) {
  TypeGroupeUtilisateurs copie = fiche;  // the record may be the table's own buffer
  if (!ChercherProfilParNumero(copie.Numero)) return false;
  // Fields are copied one by one so that the rest of the stored record, its number included, is
  // kept.
  GroupesUtilisateurs->Nom = copie.Nom;
  GroupesUtilisateurs->Genre = copie.Genre;
  GroupesUtilisateurs->Droits = copie.Droits;
  GroupesUtilisateurs->DeconnexionAutomatique = copie.DeconnexionAutomatique;
  GroupesUtilisateurs->DelaiInactivite = copie.DelaiInactivite;
  GroupesUtilisateurs->Actif = copie.Actif;
  if (!XiModifier(GroupesUtilisateurs)) {
    // Reads the stored record again, so that the refused values do not linger in the buffer as if
    // they had been accepted.
    XiLire(GroupesUtilisateurs, XiNumeroCourant(GroupesUtilisateurs));
    return false;
  }
  Signaler(abonnesGroupes, GM_ModificationUtil, GroupesUtilisateurs->Numero, GroupesUtilisateurs);
  SauverApresChangement(true);
  return true;
}

bool SupprimerGroupeCourant(bool sauver) {
  if (!GroupesUtilisateurs || XiNumeroCourant(GroupesUtilisateurs) == 0) return false;
  Cardinal numero = GroupesUtilisateurs->Numero;
  if (!XiSupprimer(GroupesUtilisateurs)) return false;
  Signaler(abonnesGroupes, GM_SuppressionUtil, numero, GroupesUtilisateurs);
  // Users who held this profile lose their assignment with it; otherwise it would name a profile
  // that cannot be found.
  if (AffectationsUtilisateurs) SupprimerAffectationsDe(IndexAffectationGroupe, numero);
  SauverApresChangement(sauver);
  return true;
}

void SupprimerTousGroupes() {
  if (!GroupesUtilisateurs) return;
  while (XiPremier(GroupesUtilisateurs, 0)) SupprimerGroupeCourant(false);
  SauverApresChangement(true);
}

// Same contract as the user search: the profile found becomes current, or none is. The rights
// tests read the profile's kind from there.
bool ChercherProfilParNumero(Cardinal numero) {
  CreerTablesUtilisateurs();
  GroupesUtilisateurs->Numero = numero;
  XiChercher(GroupesUtilisateurs, IndexGroupeNumero);
  if (XiStatut == 1) return true;
  XiLire(GroupesUtilisateurs, 0);
  return false;
}

bool ChercherGroupeParNom(const std::string& nom) {
  CreerTablesUtilisateurs();
  GroupesUtilisateurs->Nom.Set(nom);
  XiChercher(GroupesUtilisateurs, IndexGroupeNom);
  if (XiStatut == 1) return true;
  XiLire(GroupesUtilisateurs, 0);
  return false;
}

bool ChercherGroupeAdministration() {
  CreerTablesUtilisateurs();
  // Once known, the number replaces the walk through the table; both ways leave the profile
  // current.
  if (NumeroGroupeAdministration != 0) return ChercherProfilParNumero(NumeroGroupeAdministration);
  for (bool ok = XiPremier(GroupesUtilisateurs, 0); ok; ok = XiSuivant(GroupesUtilisateurs, 0))
    if (GroupesUtilisateurs->Genre == GenreGroupeAdministration) {
      // The first administration profile met in the walk is the one kept, even if several exist.
      NumeroGroupeAdministration = GroupesUtilisateurs->Numero;
      return true;
    }
  return false;
}

bool GroupeEstAdministration() {
  return GroupesUtilisateurs && XiNumeroCourant(GroupesUtilisateurs) != 0 &&
         GroupesUtilisateurs->Genre == GenreGroupeAdministration;
}

bool GroupeSansAffectation() {
  if (!GroupesUtilisateurs || XiNumeroCourant(GroupesUtilisateurs) == 0) return false;
  // The search key is written into the assignments' own buffer, so the caller's current assignment
  // has to be put back afterwards.
  TGardePositionXi garde(AffectationsUtilisateurs);
  AffectationsUtilisateurs->NumeroGroupe = GroupesUtilisateurs->Numero;
  XiChercher(AffectationsUtilisateurs, IndexAffectationGroupe);
  return XiStatut != 1;
}

// --- Base entries -------------------------------------------------------------------------

void InitialiserProfilServeur(TypeProfilServeur& fiche) {
  std::memset(static_cast<void*>(&fiche), 0, sizeof fiche);
  fiche.Nouveau[0] = fiche.Nouveau[1] = 1;
}

// Adds a base entry from the name, identification, reserved bytes and flags given. Other fields of
// the argument are ignored, so Tri starts at zero.
bool CreerProfilServeur(const TypeProfilServeur& fiche) {
  CreerTablesUtilisateurs();
  TypeProfilServeur nouveau;
  InitialiserProfilServeur(nouveau);
  nouveau.Numero = ++DernierNumeroProfilServeur;
  nouveau.Nom = fiche.Nom;
  nouveau.Identification = fiche.Identification;
  std::memcpy(nouveau.Reserve1, fiche.Reserve1, sizeof nouveau.Reserve1);
  nouveau.Drapeaux[0] = fiche.Drapeaux[0];
  nouveau.Drapeaux[1] = fiche.Drapeaux[1];
  std::memcpy(static_cast<void*>(ProfilsServeurs), &nouveau, sizeof nouveau);
  if (nouveau.Nom.Longueur == 0 || !XiAjouter(ProfilsServeurs)) {
    XiLire(ProfilsServeurs, 0);
    return false;
  }
  // Base entries are signalled but, unlike users, profiles and assignments, their creation and
  // deletion do not save the users file from here.
  Signaler(abonnesProfils, GM_CreationUtil, ProfilsServeurs->Numero, ProfilsServeurs);
  return true;
}

bool SupprimerProfilServeurCourant() {
  if (!ProfilsServeurs || XiNumeroCourant(ProfilsServeurs) == 0) return false;
  // Read before the deletion, as the subscribers still need the number afterwards.
  Cardinal numero = ProfilsServeurs->Numero;
  if (!XiSupprimer(ProfilsServeurs)) return false;
  Signaler(abonnesProfils, GM_SuppressionUtil, numero, ProfilsServeurs);
  return true;
}

void SupprimerTousProfilsServeurs() {
  if (!ProfilsServeurs) return;
  while (XiPremier(ProfilsServeurs, 0)) SupprimerProfilServeurCourant();
}

bool ChercherProfilServeurParNom(const std::string& nom) {
  CreerTablesUtilisateurs();
  ProfilsServeurs->Nom.Set(nom);
  XiChercher(ProfilsServeurs, IndexProfilServeurNom);
  if (XiStatut == 1) return true;
  XiLire(ProfilsServeurs, 0);
  return false;
}

bool ChercherProfilServeurParNumero(Cardinal numero) {
  CreerTablesUtilisateurs();
  ProfilsServeurs->Numero = numero;
  XiChercher(ProfilsServeurs, IndexProfilServeurNumero);
  if (XiStatut == 1) return true;
  XiLire(ProfilsServeurs, 0);
  return false;
}

// --- Assignments ----------------------------------------------------------------------------

namespace {

// The profile and user exist and, for an administration profile, the user
// may administer. Positions of the consulted tables are kept.
bool AffectationAcceptable(const TypeAffectationUtilisateur& fiche) {
  // The searches leave both the profile and the user current together, which the final test relies
  // on. The base number is not checked here.
  TGardePositionXi gu(Utilisateurs), gg(GroupesUtilisateurs);
  if (!ChercherProfilParNumero(fiche.NumeroGroupe) || !ChercherUtilisateurParNumero(fiche.NumeroUtilisateur))
    return false;
  // For example, a user with AdministrateurPotentiel 0 can receive a consultation profile but not
  // an administration one.
  return GroupesUtilisateurs->Genre != GenreGroupeAdministration || Utilisateurs->AdministrateurPotentiel == 1;
}

}  // namespace

bool CreerAffectation(const TypeAffectationUtilisateur& donnee) {
  // The argument may be the table's own buffer, which is overwritten below.
  const TypeAffectationUtilisateur fiche = donnee;
  CreerTablesUtilisateurs();
  if (!AffectationAcceptable(fiche)) {
    XiLire(AffectationsUtilisateurs, 0);
    return false;
  }
  TypeAffectationUtilisateur nouveau = fiche;
  nouveau.Numero = ++DernierNumeroAffectation;
  // A new assignment is active whatever the argument says; ModifierAffectation, in contrast,
  // stores the value given.
  nouveau.Actif = 1;
  std::memcpy(static_cast<void*>(AffectationsUtilisateurs), &nouveau, sizeof nouveau);
  if (!XiAjouter(AffectationsUtilisateurs)) {
    XiLire(AffectationsUtilisateurs, 0);
    return false;
  }
  Signaler(abonnesAffect, GM_CreationUtil, AffectationsUtilisateurs->Numero, AffectationsUtilisateurs);
  SauverApresChangement(true);
  return true;
}

// Finds the assignment by Numero and replaces its base, profile, user and active mark. An
// unacceptable combination is refused before the current assignment is moved.
bool ModifierAffectation(const TypeAffectationUtilisateur& fiche) {
  CreerTablesUtilisateurs();
  // Needed because the search below writes into the buffer the argument may refer to.
  TypeAffectationUtilisateur copie = fiche;
  if (!AffectationAcceptable(copie)) return false;
  AffectationsUtilisateurs->Numero = copie.Numero;
  XiChercher(AffectationsUtilisateurs, IndexAffectationNumero);
  if (XiStatut != 1) {
    XiLire(AffectationsUtilisateurs, 0);
    return false;
  }
  AffectationsUtilisateurs->NumeroBase = copie.NumeroBase;
  AffectationsUtilisateurs->NumeroGroupe = copie.NumeroGroupe;
  AffectationsUtilisateurs->NumeroUtilisateur = copie.NumeroUtilisateur;
  AffectationsUtilisateurs->Actif = copie.Actif;
  if (!XiModifier(AffectationsUtilisateurs)) {
    // Drops the refused values from the buffer by reading the stored record again.
    XiLire(AffectationsUtilisateurs, XiNumeroCourant(AffectationsUtilisateurs));
    return false;
  }
  Signaler(abonnesAffect, GM_ModificationUtil, AffectationsUtilisateurs->Numero, AffectationsUtilisateurs);
  SauverApresChangement(true);
  return true;
}

// Gives a user a profile on a base, creating the assignment or changing the existing one. If user
// 7 has profile 1 on base 3 and is given profile 2, the same assignment stays with profile 2. The
// outcome is not reported; AffecterUtilisateur adds the checks and the answer.
void AffecterProfil(Cardinal numeroUtilisateur, Cardinal numeroGroupe, Cardinal numeroBase) {
  CreerTablesUtilisateurs();
  AffectationsUtilisateurs->NumeroBase = numeroBase;
  AffectationsUtilisateurs->NumeroUtilisateur = numeroUtilisateur;
  XiChercher(AffectationsUtilisateurs, IndexAffectationBaseUtilisateur);
  TypeAffectationUtilisateur fiche{};
  if (XiStatut == 1) {
    // Nothing to change, so neither a notification nor a save takes place.
    if (AffectationsUtilisateurs->NumeroGroupe == numeroGroupe) return;
    // Starting from the stored record keeps its number, by which ModifierAffectation finds it, and
    // its active mark.
    fiche = *AffectationsUtilisateurs;
    fiche.NumeroGroupe = numeroGroupe;
    ModifierAffectation(fiche);
  } else {
    fiche.NumeroBase = numeroBase;
    fiche.NumeroGroupe = numeroGroupe;
    fiche.NumeroUtilisateur = numeroUtilisateur;
    CreerAffectation(fiche);
  }
}

bool AffecterUtilisateur(Cardinal numeroUtilisateur, Cardinal numeroGroupe, Cardinal numeroBase) {
  CreerTablesUtilisateurs();
  {
    TGardePositionXi gu(Utilisateurs);
    // The supervisor and the guest have their access by their code, so they are not given
    // assignments here.
    if (!ChercherUtilisateurParNumero(numeroUtilisateur) || UtilisateurEstSuperviseur() || UtilisateurEstInvite())
      return false;
  }
  TypeAffectationUtilisateur fiche{};
  fiche.NumeroBase = numeroBase;
  fiche.NumeroGroupe = numeroGroupe;
  fiche.NumeroUtilisateur = numeroUtilisateur;
  // Tested beforehand because AffecterProfil would drop a refusal silently.
  if (!AffectationAcceptable(fiche)) return false;
  AffecterProfil(numeroUtilisateur, numeroGroupe, numeroBase);
  // Reads the result back from the tables rather than assuming it. On success the profile is left
  // current in GroupesUtilisateurs.
  return ChercherProfilUtilisateurBase(numeroUtilisateur, numeroBase) &&
         GroupesUtilisateurs->Numero == numeroGroupe;
}

// Taking the number before the deletion lets the subscribers still learn which assignment went.
bool SupprimerAffectationCourante(bool sauver) {
  if (!AffectationsUtilisateurs || XiNumeroCourant(AffectationsUtilisateurs) == 0) return false;
  Cardinal numero = AffectationsUtilisateurs->Numero;
  if (!XiSupprimer(AffectationsUtilisateurs)) return false;
  Signaler(abonnesAffect, GM_SuppressionUtil, numero, AffectationsUtilisateurs);
  SauverApresChangement(sauver);
  return true;
}

void SupprimerToutesAffectations() {
  if (!AffectationsUtilisateurs) return;
  while (XiPremier(AffectationsUtilisateurs, 0)) SupprimerAffectationCourante(false);
  SauverApresChangement(true);
}

// Makes the current user's profile on the base the current record of GroupesUtilisateurs. The
// supervisor has no assignment to follow and gets the administration profile for any base.
bool ChercherProfilUtilisateurCourantBase(Cardinal numeroBase) {
  CreerTablesUtilisateurs();
  if (UtilisateurEstSuperviseur()) return ChercherGroupeAdministration();
  if (XiNumeroCourant(Utilisateurs) == 0) return false;
  return ChercherProfilUtilisateurBase(Utilisateurs->Numero, numeroBase);
}

bool ChercherProfilUtilisateurBase(Cardinal numeroUtilisateur, Cardinal numeroBase) {
  CreerTablesUtilisateurs();
  {
    // The user search serves only to recognise the supervisor, so the caller's current user is
    // restored. An unknown number is not refused here; the assignment search decides.
    TGardePositionXi gu(Utilisateurs);
    if (ChercherUtilisateurParNumero(numeroUtilisateur) && UtilisateurEstSuperviseur())
      return ChercherGroupeAdministration();
  }
  TGardePositionXi ga(AffectationsUtilisateurs);
  AffectationsUtilisateurs->NumeroBase = numeroBase;
  AffectationsUtilisateurs->NumeroUtilisateur = numeroUtilisateur;
  XiChercher(AffectationsUtilisateurs, IndexAffectationBaseUtilisateur);
  if (XiStatut != 1) {
    // Leaves no profile current, so that a caller cannot read the rights of a profile found
    // earlier.
    XiLire(GroupesUtilisateurs, 0);
    return false;
  }
  // The profile remains current after the return, while the guard puts the former assignment back.
  return ChercherProfilParNumero(AffectationsUtilisateurs->NumeroGroupe);
}

bool ParcourirAffectations(const TypeRoutineUtilisateurs& routine, void* argument) {
  CreerTablesUtilisateurs();
  return XiPourChaqueMethode(AffectationsUtilisateurs, 0, argument, routine, nullptr, nullptr, false);
}

// A plain yes or no: any assignment of the user will do, on whatever base, and the current one is
// kept.
bool AffectationDeUtilisateur(Cardinal numeroUtilisateur) {
  CreerTablesUtilisateurs();
  TGardePositionXi ga(AffectationsUtilisateurs);
  AffectationsUtilisateurs->NumeroUtilisateur = numeroUtilisateur;
  XiChercher(AffectationsUtilisateurs, IndexAffectationUtilisateur);
  return XiStatut == 1;
}

// --- Records read from the users file ---------------------------------------------------------

bool AjouterUtilisateurLu(const TypeUtilisateur& fiche) {
  CreerTablesUtilisateurs();
  // The record goes in as it is, with its own number and password pointer. The counter of given
  // numbers is not moved, and nothing is signalled or saved.
  std::memcpy(static_cast<void*>(Utilisateurs), &fiche, sizeof fiche);
  // Every stored account is kept as it was read, whatever its code: the
  // code rule applies where users are created or renamed.
  if (fiche.Numero == 0 || !XiAjouter(Utilisateurs)) {
    // After a refusal the table has not taken over the password object; freeing it remains with
    // the caller.
    XiLire(Utilisateurs, 0);
    return false;
  }
  return true;
}

bool AjouterGroupeLu(const TypeGroupeUtilisateurs& fiche) {
  CreerTablesUtilisateurs();
  std::memcpy(static_cast<void*>(GroupesUtilisateurs), &fiche, sizeof fiche);
  // A profile read without a number or a name is refused, as is one the table will not take.
  if (fiche.Numero == 0 || fiche.Nom.Longueur == 0 || !XiAjouter(GroupesUtilisateurs)) {
    XiLire(GroupesUtilisateurs, 0);
    return false;
  }
  return true;
}

bool AjouterProfilServeurLu(const TypeProfilServeur& fiche) {
  CreerTablesUtilisateurs();
  std::memcpy(static_cast<void*>(ProfilsServeurs), &fiche, sizeof fiche);
  // Same conditions as for a profile read from the file: number and name must both be present.
  if (fiche.Numero == 0 || fiche.Nom.Longueur == 0 || !XiAjouter(ProfilsServeurs)) {
    XiLire(ProfilsServeurs, 0);
    return false;
  }
  return true;
}

bool AjouterAffectationLue(const TypeAffectationUtilisateur& fiche) {
  CreerTablesUtilisateurs();
  {
    TGardePositionXi gu(Utilisateurs), gg(GroupesUtilisateurs), gp(ProfilsServeurs);
    // The base, the profile and the user must already be in their tables, so the assignments have
    // to be added after the other three kinds of record. The administration condition of
    // AffectationAcceptable is not applied to a record read.
    if (!ChercherProfilServeurParNumero(fiche.NumeroBase) || !ChercherProfilParNumero(fiche.NumeroGroupe) ||
        !ChercherUtilisateurParNumero(fiche.NumeroUtilisateur))
      return false;
  }
  std::memcpy(static_cast<void*>(AffectationsUtilisateurs), &fiche, sizeof fiche);
  // The assignment keeps the number it was read with; a refusal leaves none current.
  if (!XiAjouter(AffectationsUtilisateurs)) {
    XiLire(AffectationsUtilisateurs, 0);
    return false;
  }
  return true;
}
