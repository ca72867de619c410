// The connected user's rights and the working mode.
//
// Rights come from the 256-member rights set of the profile the connected
// user holds for the current base (netlib/BaseUtilisateurs.h), restricted by
// the profile's kind, and are handed out as 42 booleans (TypeDroitsUtilisateur,
// byte k standing for one member, table in the .cpp). Nothing is cached: a
// change of profile or assignment is seen by the next question.
//
// Rights fail closed. Nobody connected, a connected code not found, and a
// user who holds no profile for the current base (the guest included) all
// get the consultation mask (MasqueDroitsConsultation) and the consultation
// profile kind; only the supervisor without an administration profile gets
// MasqueDroitsComplet. Every question is about the connected user
// (CodeUtilisateurConnecte), never about whichever record is current.
#pragma once

#include <string>

#include <array>
#include <functional>

#include "netlib/BaseUtilisateurs.h"
#include "platform/Hook.h"

constexpr Integer NombreDroits = 42;
using TypeDroitsUtilisateur = std::array<Byte, NombreDroits>;

// The set member of each byte.
extern const std::array<Integer, NombreDroits> MembreDesDroits;

// {1..33, 50..54}: the restriction of administration and modification profiles.
TypeEnsembleDroits MasqueDroitsComplet();
// {50..54, 100..103}: the restriction of consultation profiles.
TypeEnsembleDroits MasqueDroitsConsultation();

constexpr Byte ModeModification = 1;
constexpr Byte ModeConsultation = 2;
extern Byte ModeTravail;
extern Byte ModeTravailPrecedent;
void DefinirModeTravail(bool modification);
void RestaurerModeTravail();
// Installs DefinirModeTravail and RestaurerModeTravail as the working-mode
// hooks of ConnecterUtilisateur.
void InstallerModeTravail();

void DroitsDepuisEnsemble(const TypeEnsembleDroits& ensemble, TypeDroitsUtilisateur& droits);
void EnsembleDepuisDroits(const TypeDroitsUtilisateur& droits, TypeEnsembleDroits& ensemble);
// The connected user's rights (see above).
void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& droits);
// The rights of the users table's current user for NumeroBaseCourante.
void DroitsUtilisateurCourant(TypeDroitsUtilisateur& droits);
// The current profile's rights restricted by its kind (the profile screen).
void DroitsGroupeCourant(TypeDroitsUtilisateur& droits);
// The profile kind of the connected user: 0 for the supervisor, the kind of
// his profile for the current base, 3 (consultation) when nobody is
// connected, the code is unknown or he holds no profile for the base.
Byte ProfilConnecte();
void ModifierDroitsGroupeCourant(const TypeDroitsUtilisateur& droits);
// For section version 1, adds member 5.
void MettreAJourDroitsAnciens(Cardinal version, TypeEnsembleDroits& droits);

bool DroitUsageExclusif();
bool DroitReservationSalles();
bool DroitRechercheSalles();
bool DroitGestionSallesCoursProteges();
bool DroitConsulterEnseignants();
bool DroitConsulterOccupationEnseignants();
bool DroitConsulterCours();
bool DroitServicesMatieres();
bool DroitServicesEnseignants();
bool DroitServicesDiplomes();
bool DroitServicesSalles();
bool DroitCreerMatiere();
bool DroitSupprimerMatiere();
bool DroitModifierMatiere();
bool DroitCreerProf();
bool DroitSupprimerProf();
bool DroitModifierProf();
bool DroitCreerDiplome();
bool DroitSupprimerDiplome();
bool DroitModifierDiplome();
bool DroitCreerTD();
bool DroitSupprimerTD();
bool DroitModifierTD();
bool DroitCreerEleve();
bool DroitSupprimerEleve();
bool DroitModifierEleve();
bool DroitCreerSalle();
bool DroitSupprimerSalle();
bool DroitModifierSalle();
bool DroitCreerCours();
bool DroitSupprimerCours();
bool DroitModifierCours();
bool DroitPlacementAutomatique();
bool DroitRepartirSalles();
bool DroitVisualisationReservationSalles();
// False in consultation mode; otherwise the connected user's byte 37.
bool DroitEnvoiMails();
bool DroitCreerCursus();
bool DroitSupprimerCursus();
bool DroitModifierCursus();

// Whether the connected user may change the protection and the owner of an
// item (a room or a course) whose owner is `proprietaire`: never in
// consultation mode; an administrator of the base always; anyone else only
// for an item he owns.
bool ProtectionModifiablePar(const std::string& proprietaire);

// What the protection checks need of the resources and courses (filled by
// the data units): whether a resource is a room, whether it is inaccessible
// to the connected user, whether a course is protected against him. The
// defaults answer the closed way (a room, inaccessible, protected).
extern THook<bool(Cardinal ressource)> RessourceEstSalleHook;
extern THook<bool(Cardinal ressource)> RessourceInaccessibleHook;
extern THook<bool(Cardinal cours)> CoursProtegeContreUtilisateurHook;
// The four checks, each about the resource and the course given.
bool RessourceUtilisableDansCours(Cardinal ressource, Cardinal cours);
bool RessourceModifiableDansCours(Cardinal ressource, Cardinal cours);
bool RessourceNonUtilisableDansCours(Cardinal ressource, Cardinal cours);
bool RessourceNonModifiableDansCours(Cardinal ressource, Cardinal cours);
// Whether the resource exists (filled by the resources table). Default: no.
extern THook<bool(Cardinal ressource)> RessourceExisteHook;
