// The access rights of protected rooms and courses, as the rights dialog
// shows and changes them for one item or several: which profiles of kind
// modification and which of their users may change the items. Rows are
// profile rows, each followed by its users; each row carries the user's
// choice and six flags that summarise the items. Qt-free, no table of its own: the
// dialog (screens/settings/users/) keeps the rows and calls these rules;
// the rows themselves come from the users base.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/resources/SupProtections.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The protection summary of the items: 0 no item, 1 none protected, 2 all
// protected, 3 mixed.
constexpr Byte ResumeAucunProtege = 1, ResumeTousProteges = 2, ResumeMixte = 3;
// The requested change of protection: 0 none, 1 protect all, 3 unprotect all.
constexpr Byte ChangementAucun = 0, ChangementProteger = 1, ChangementDeproteger = 3;
// A row's choice: 0 unchanged, 1 access to every item, 2 access to the
// protected items, 3 no access.
constexpr Byte ChoixInchange = 0, ChoixTous = 1, ChoixProteges = 2, ChoixAucun = 3;
// What column "1" shows.
enum class TCocheAcces { Aucune, Verte, Grise };

// The six flags of a row over the items.
struct TDrapeauxDroitAcces {
  bool ProprietaireProtege = false;   // owner of a protected item
  bool AutoriseProtege = false;       // allowed on a protected item
  bool NonAutoriseProtege = false;    // not allowed on a protected item
  bool ProprietaireLibre = false;     // owner of an unprotected item
  bool AutoriseLibre = false;         // allowed on an unprotected item
  bool NonAutoriseLibre = false;      // not allowed on an unprotected item
};

struct TLigneDroitAcces {
  bool EstUtilisateur = false;
  Cardinal Position = 0;  // the user's position in code order (0 for a profile)
  Cardinal Profil = 0;    // the profile's number (a user's: his profile for the base)
  std::string Nom;        // the user's code or the profile's name
  Byte Choix = ChoixInchange;
  TDrapeauxDroitAcces Drapeaux;
};

// Merges one item's protection into the summary (an item counts 2 when
// protected, 1 otherwise; 3 stays).
Byte FusionnerEtatProtection(Byte resume, bool protege);

// The access a row has now: 1 every item, 2 none, 3 some.
Byte EtatAffiche(Byte changement, Byte resume, bool proprietaireChoisi, const TDrapeauxDroitAcces& d);
// The row's choice after one click.
Byte BasculerEtatLigne(Byte choix, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       const TDrapeauxDroitAcces& d);
// A click on a row (nothing while the protection box is unticked): a
// profile's new choice goes to each of its users; a user set to 0 or 3 sets
// his profile row the same.
void BasculerLigne(std::vector<TLigneDroitAcces>& lignes, int ligne, Byte changement, Byte resume,
                   bool proprietaireChoisi, bool creation, bool protegeCoche);
// The tick of column "1" for the row; `estProprietaire`: the row is the
// chosen owner's user row.
TCocheAcces CocheAcces(const TLigneDroitAcces& l, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       bool estProprietaire);

// --- The rows and flags of the dialog ------------------------------------------------

// One item as the dialog reads it: its protected flag, its owner's code and
// the entries of its protection table (kind 1 a user's code, 0 a profile's
// name).
struct TItemProtege {
  bool Protege = false;
  std::string Proprietaire;
  std::vector<std::pair<Byte, std::string>> Entrees;
};
// The entry kinds are the protection tables' (EntreeProfil, EntreeUtilisateur).

// The summary of the items (0 without any).
Byte ResumeProtection(const std::vector<TItemProtege>& items);
// The owner proposed: the only owner when every item has the same, "" when
// they have several, the connected user's code when none has one.
std::string ProprietairePropose(const std::vector<TItemProtege>& items, const std::string& connecte);
// The rows, from the users base for the current base entry: each profile of
// kind modification, followed by its users (by code) who may change the base
// and do not administer it. Every choice 0.
std::vector<TLigneDroitAcces> LignesDroitsAcces();
// Sets each row's six flags over the items.
void PositionnerDrapeaux(std::vector<TLigneDroitAcces>& lignes, const std::vector<TItemProtege>& items);

// What validating the dialog does to one item: its protected flag and owner
// (when a change of protection is asked or the owner changes; a protected
// item left without owner gets the supervisor), and the entries of its
// protection table to delete and to add, walking the rows in order (a
// profile given every item makes its users' own entries useless).
struct TChangementItem {
  bool ModifierProtection = false;
  bool Protege = false;
  std::string Proprietaire;
  std::vector<std::pair<Byte, std::string>> Suppressions, Ajouts;
};
// `proprietaireChoisi`: the owner combo's text ("" keeps each item's owner).
TChangementItem ChangementsItem(const TItemProtege& item, const std::vector<TLigneDroitAcces>& lignes,
                                Byte changement, const std::string& proprietaireChoisi);

// --- The dialog's handlers without widgets ----------------------------------------------

// Every row's choice becomes "no access".
void DecocherTousLesUtilisateursEtGroupes(std::vector<TLigneDroitAcces>& lignes);
// Every row to "no access", then the profile row of `proprietaire`'s user
// row is clicked: the owner's profile and its users get access. Nothing
// more when the owner has no row (an administrator of the base, or none).
void CocherToutLesUtilisateursDuGroupe(std::vector<TLigneDroitAcces>& lignes, const std::string& proprietaire,
                                       Byte changement, Byte resume, bool creation);
// Whether validating would change something: a protection change asked,
// another owner than the proposed one, or a row's choice made.
bool ModificationDemandee(const std::vector<TLigneDroitAcces>& lignes, Byte changement,
                          const std::string& proprietaireChoisi, const std::string& proprietairePropose);
// The change asked by the protected box's new state (0 unticked, 1 ticked,
// 2 grey) for items of that summary.
Byte ChangementDemande(Byte etatCase, Byte resume);
// Whether the list of rows shows for that change: not when everything is
// to be unprotected, nor when nothing is protected and nothing asked.
bool LignesVisibles(Byte changement, Byte resume);

// --- The courses being created ----------------------------------------------------------

// What the course-creation dialog keeps of the access rights of the courses
// it creates, between two openings of the access-rights dialog: the owner
// chosen and the rows as validated (empty before the first validation).
struct TDroitsCreationCours {
  std::string ProprietaireCreationCours;
  std::vector<TLigneDroitAcces> DroitsCreationCours;
};
// The access-rights dialog in course-creation mode over `droits`: no item,
// the protected box disabled, the rows of an earlier validation shown again
// (else the owner's profile and its users given access); validation keeps
// the owner and the rows in `droits` and writes nothing. Whether it was
// validated. Filled by the settings screens' installer with the dialog
// (screens/settings/users/FicheProtection.h). Default: shows nothing,
// answers false.
using TModifierDroitsCreationCoursHook = THook<bool(TDroitsCreationCours& droits)>;
extern TModifierDroitsCreationCoursHook ModifierDroitsCreationCoursHook;
// Gives the course just created (`cours`, a parent or simple course) the
// kept rights: its owner becomes the chosen one (the creating user's code
// when none was chosen) and its protection entries follow the rows, through
// the same checks as the dialog's own writes (EcrireDroitsAccesCours).
// Nothing for a course that is not protected. Whether it was written.
bool AppliquerDroitsCreationCours(Cardinal cours, const TDroitsCreationCours& droits, const std::string& createur);

// --- Reading and writing an item ---------------------------------------------------------

// A course's protected flag, owner and protection entries (nothing when the
// course cannot be read).
bool LireItemCours(Cardinal cours, TItemProtege& item);
// Writes one course's changes: its flag and owner through the data operation
// (which checks owner and mode), then its entries, only when the connected
// user may change the course's protection (ProtectionModifiablePar).
// Whether the course was written.
bool EcrireDroitsAccesCours(Cardinal cours, const TChangementItem& c);
