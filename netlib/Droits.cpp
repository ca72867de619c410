/*
 * Works out what the connected user may do in the current base. A query finds the user by code,
 * then the profile for the base, cuts the profile's set of rights down to what its kind allows,
 * and expands the result into a record of bytes from which one is read. Nothing is cached, so a
 * change of user, profile or base shows at the next query. The lookups move the current records of
 * the shared user and group tables, hence the position guards taken before them. The functions at
 * the end combine these rights with hooks that describe rooms and courses.
 */
#include "netlib/Droits.h"

#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "platform/Collation.h"

// Byte k of the rights record stands for member MembreDesDroits[k]:
//  0 exclusive use            1 courses, older form       2 room reservation
//  3 room search              4 rooms of protected courses
//  5..7 consult teachers, their occupation, courses
//  8..11 services by subject, teacher, class; access by room
// 12..32 create/delete/modify subjects, teachers, classes, parts, students,
//        rooms, courses       33 automatic placement      34 room distribution
// 35 web service             36 room reservations seen    37 e-mail
// 38..40 curricula C/D/M     41 a set of the current format
const std::array<Integer, NombreDroits> MembreDesDroits = {
    1,  2,  3,  4,  5,  100, 102, 101, 50, 51, 52, 53, 6,  7,  8,  9,  10, 11, 12, 13, 14,
    15, 16, 17, 18, 19, 20,  21,  22,  23, 24, 25, 26, 27, 33, 28, 103, 29, 30, 31, 32, 54};

Byte ModeTravail = ModeModification;
Byte ModeTravailPrecedent = ModeModification;

// Until other functions are installed, these three defaults refuse: each resource counts as an
// inaccessible room and each course as protected, so RessourceUtilisableDansCours and
// RessourceModifiableDansCours both answer false.
THook<bool(Cardinal)> RessourceEstSalleHook{[](Cardinal) { return true; }};
THook<bool(Cardinal)> RessourceInaccessibleHook{[](Cardinal) { return true; }};
THook<bool(Cardinal)> CoursProtegeContreUtilisateurHook{[](Cardinal) { return true; }};
THook<bool(Cardinal)> RessourceExisteHook;

TypeEnsembleDroits MasqueDroitsComplet() {
  TypeEnsembleDroits e;
  e.InclureIntervalle(1, 33);
  e.InclureIntervalle(50, 54);
  return e;
}

// Includes 54, the mark of the current format, so DroitsDepuisEnsemble adds nothing when given
// this mask directly. The bytes set are then 5 to 11, 36 and 41.
TypeEnsembleDroits MasqueDroitsConsultation() {
  TypeEnsembleDroits e;
  e.InclureIntervalle(50, 54);
  e.InclureIntervalle(100, 103);
  return e;
}

// One level is remembered. Two calls in a row with false, starting from modification, leave
// consultation in both variables, and a restore no longer returns to modification.
void DefinirModeTravail(bool modification) {
  ModeTravailPrecedent = ModeTravail;
  ModeTravail = modification ? ModeModification : ModeConsultation;
}

void RestaurerModeTravail() { ModeTravail = ModeTravailPrecedent; }

void InstallerModeTravail() {
  DefinirModeTravailHook = DefinirModeTravail;
  RestaurerModeTravailHook = RestaurerModeTravail;
}

void DroitsDepuisEnsemble(const TypeEnsembleDroits& ensemble, TypeDroitsUtilisateur& droits) {
  droits.fill(0);
  // The upgrade below works on a copy, so the caller's set stays in its stored format.
  TypeEnsembleDroits e = ensemble;
  if (!e.Contient(54)) {
    // A set of the older format: the rights that did not exist yet are given.
    e.InclureIntervalle(6, 23);
    for (Integer m : {26, 30, 31, 32, 54, 103}) e.Inclure(m);
    // In the older format exclusive use also covered automatic placement (27, byte 33) and room
    // distribution (33, byte 34).
    if (e.Contient(1)) {
      e.Inclure(27);
      e.Inclure(33);
    }
    // The older courses right becomes two, creation (24, byte 30) and deletion (25, byte 31).
    if (e.Contient(2)) {
      e.Inclure(24);
      e.Inclure(25);
    }
  }
  for (Integer k = 0; k < NombreDroits; ++k) droits[k] = e.Contient(MembreDesDroits[k]) ? 1 : 0;
}

void EnsembleDepuisDroits(const TypeDroitsUtilisateur& droits, TypeEnsembleDroits& ensemble) {
  // Rebuilt from empty, so members absent from MembreDesDroits are lost. A set read in the older
  // format comes back with 54, because byte 41 was set during the upgrade.
  ensemble = TypeEnsembleDroits();
  for (Integer k = 0; k < NombreDroits; ++k)
    if (droits[k]) ensemble.Inclure(MembreDesDroits[k]);
}

void DroitsGroupeCourant(TypeDroitsUtilisateur& droits) {
  TypeEnsembleDroits ensemble, masque = MasqueDroitsComplet();
  if (!GroupesUtilisateurs) {
    // Without a groups table everything is granted, then the full mask reduces it to 1..33 and
    // 50..54.
    ensemble.InclureIntervalle(1, 255);
  } else if (XiNumeroCourant(GroupesUtilisateurs) == 0) {
    // No current profile: nothing to give but consultation.
    DroitsDepuisEnsemble(MasqueDroitsConsultation(), droits);
    return;
  } else {
    ensemble = GroupesUtilisateurs->Droits;
    // Other kinds of profile are limited to consultation whatever their set holds. For example {6,
    // 50, 54} keeps 50 and 54, so bytes 8 and 41 are set, while a modification profile also gets
    // byte 12.
    if (GroupesUtilisateurs->Genre != GenreGroupeAdministration && GroupesUtilisateurs->Genre != GenreGroupeModification)
      masque = MasqueDroitsConsultation();
  }
  DroitsDepuisEnsemble(ensemble.Intersection(masque), droits);
}

// Reads the current record of Utilisateurs, which the caller must have positioned. The guard
// covers the groups table, because the profile searches move the record that DroitsGroupeCourant
// then reads. A supervisor without an administration group still gets the full mask.
void DroitsUtilisateurCourant(TypeDroitsUtilisateur& droits) {
  CreerTablesUtilisateurs();
  TGardePositionXi garde(GroupesUtilisateurs);
  if (UtilisateurEstSuperviseur()) {
    if (ChercherGroupeParNom(NomGroupeAdministration)) DroitsGroupeCourant(droits);
    else DroitsDepuisEnsemble(MasqueDroitsComplet(), droits);
  } else if (XiNumeroCourant(Utilisateurs) != 0 &&
             ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante)) {
    DroitsGroupeCourant(droits);
  } else {
    // No profile for this base (the guest, or a user not assigned to it).
    DroitsDepuisEnsemble(MasqueDroitsConsultation(), droits);
  }
}

void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& droits) {
  CreerTablesUtilisateurs();
  if (CodeUtilisateurConnecte.empty()) {
    DroitsDepuisEnsemble(MasqueDroitsConsultation(), droits);
    return;
  }
  // Has to outlive the call to DroitsUtilisateurCourant, which relies on the user found here being
  // current.
  TGardePositionXi garde(Utilisateurs);
  if (ChercherUtilisateurParCode(CodeUtilisateurConnecte)) DroitsUtilisateurCourant(droits);
  else DroitsDepuisEnsemble(MasqueDroitsConsultation(), droits);
}

Byte ProfilConnecte() {
  if (CodeUtilisateurConnecte.empty()) return GenreGroupeConsultation;
  CreerTablesUtilisateurs();
  // Both tables are guarded, since the user search moves one and the profile search the other.
  TGardePositionXi gu(Utilisateurs);
  TGardePositionXi gg(GroupesUtilisateurs);
  Byte genre = GenreGroupeConsultation;
  if (ChercherUtilisateurParCode(CodeUtilisateurConnecte)) {
    if (UtilisateurEstSuperviseur()) genre = GenreGroupeAdministration;
    else if (ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante)) genre = GroupesUtilisateurs->Genre;
  }
  return genre;
}

void ModifierDroitsGroupeCourant(const TypeDroitsUtilisateur& droits) {
  // With no current profile the request is silently dropped.
  if (!GroupesUtilisateurs || XiNumeroCourant(GroupesUtilisateurs) == 0) return;
  // The edit is made on a copy that keeps the other fields, and ModifierGroupe receives the whole
  // record.
  TypeGroupeUtilisateurs f = *GroupesUtilisateurs;
  EnsembleDepuisDroits(droits, f.Droits);
  ModifierGroupe(f);
}

void MettreAJourDroitsAnciens(Cardinal version, TypeEnsembleDroits& droits) {
  // Member 5 is byte 4, the right behind DroitGestionSallesCoursProteges. Sets of other versions
  // are left alone.
  if (version == 1) droits.Inclure(5);
}

namespace {

// The whole record is computed again for one byte, so code that needs many rights does better to
// call DroitsUtilisateurConnecte once. k must lie in 0..NombreDroits - 1, as the index is not
// checked.
bool Octet(Integer k) {
  TypeDroitsUtilisateur d;
  DroitsUtilisateurConnecte(d);
  return d[k] != 0;
}

// The three consultation rights are given to administration and
// modification profiles whatever their bytes say.
bool OctetConsultation(Integer k) {
  // MasqueDroitsComplet leaves out members 100 to 102, so bytes 5 to 7 come out as 0 for these
  // profiles and cannot be relied on alone.
  Byte p = ProfilConnecte();
  return p == GenreGroupeAdministration || p == GenreGroupeModification || Octet(k);
}

}  // namespace

bool DroitUsageExclusif() { return Octet(0); }
bool DroitReservationSalles() { return Octet(2); }
bool DroitRechercheSalles() { return Octet(3); }
bool DroitGestionSallesCoursProteges() { return Octet(4); }
bool DroitConsulterEnseignants() { return OctetConsultation(5); }
bool DroitConsulterOccupationEnseignants() { return OctetConsultation(6); }
bool DroitConsulterCours() { return OctetConsultation(7); }
bool DroitServicesMatieres() { return Octet(8); }
bool DroitServicesEnseignants() { return Octet(9); }
bool DroitServicesDiplomes() { return Octet(10); }
bool DroitServicesSalles() { return Octet(11); }
bool DroitCreerMatiere() { return Octet(12); }
bool DroitSupprimerMatiere() { return Octet(13); }
bool DroitModifierMatiere() { return Octet(14); }
bool DroitCreerProf() { return Octet(15); }
bool DroitSupprimerProf() { return Octet(16); }
bool DroitModifierProf() { return Octet(17); }
bool DroitCreerDiplome() { return Octet(18); }
bool DroitSupprimerDiplome() { return Octet(19); }
bool DroitModifierDiplome() { return Octet(20); }
bool DroitCreerTD() { return Octet(21); }
bool DroitSupprimerTD() { return Octet(22); }
bool DroitModifierTD() { return Octet(23); }
bool DroitCreerEleve() { return Octet(24); }
bool DroitSupprimerEleve() { return Octet(25); }
bool DroitModifierEleve() { return Octet(26); }
bool DroitCreerSalle() { return Octet(27); }
bool DroitSupprimerSalle() { return Octet(28); }
bool DroitModifierSalle() { return Octet(29); }
bool DroitCreerCours() { return Octet(30); }
bool DroitSupprimerCours() { return Octet(31); }
bool DroitModifierCours() { return Octet(32); }

bool ProtectionModifiablePar(const std::string& proprietaire) {
  // Tested first, so consultation mode refuses even a supervisor.
  if (ModeTravail == ModeConsultation || CodeUtilisateurConnecte.empty()) return false;
  if (ConnecteEstSuperviseur() || ConnecteEstAdministrateur()) return true;
  // A protection without an owner matches nobody here and is left to the supervisor and
  // administrators.
  return !proprietaire.empty() && CompareText(proprietaire, CodeUtilisateurConnecte) == 0;
}
bool DroitPlacementAutomatique() { return Octet(33); }
bool DroitRepartirSalles() { return Octet(34); }
bool DroitVisualisationReservationSalles() { return Octet(36); }
// The connected user's, like every other right (not the current record's).
bool DroitEnvoiMails() { return ModeTravail != ModeConsultation && Octet(37); }
bool DroitCreerCursus() { return Octet(38); }
bool DroitSupprimerCursus() { return Octet(39); }
bool DroitModifierCursus() { return Octet(40); }

bool RessourceUtilisableDansCours(Cardinal ressource, Cardinal cours) {
  bool protege = CoursProtegeContreUtilisateurHook(cours);
  if (!RessourceEstSalleHook(ressource)) return !protege;
  // An inaccessible room is refused even when the course is not protected.
  if (RessourceInaccessibleHook(ressource)) return false;
  return DroitGestionSallesCoursProteges() || !protege;
}

bool RessourceModifiableDansCours(Cardinal ressource, Cardinal cours) {
  bool protege = CoursProtegeContreUtilisateurHook(cours);
  if (!RessourceEstSalleHook(ressource)) return !protege;
  // Unlike the usable test, accessibility is not looked at here: an inaccessible room in an
  // unprotected course is modifiable but not usable.
  if (!protege) return true;
  return !RessourceInaccessibleHook(ressource) && DroitGestionSallesCoursProteges();
}

bool RessourceNonUtilisableDansCours(Cardinal ressource, Cardinal cours) {
  // Not the plain opposite of RessourceUtilisableDansCours: a resource that does not exist gives
  // false here, so false alone does not prove it usable.
  return RessourceExisteHook(ressource) && !RessourceUtilisableDansCours(ressource, cours);
}

bool RessourceNonModifiableDansCours(Cardinal ressource, Cardinal cours) {
  return RessourceExisteHook(ressource) && !RessourceModifiableDansCours(ressource, cours);
}
