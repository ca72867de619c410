// Course protection (".PRC"): for a protected course, the users (by code)
// and profiles (by name) that may still change it. A child course's entries
// are its parent's. AccesAuCoursProtege is the test made before a course is
// changed; installing this unit puts it into ServicesCours.
//
// Stored record (40 bytes): the course's identifier, the entry kind, the
// name (a length byte and 32 characters), 2 reserved bytes.
#pragma once

#include <functional>
#include <string>

#include "data/resources/SupProtections.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"

struct TFicheProtectionCours {
  Integer Adresse;
  Cardinal Cours;      // record number of the protected course
  Byte TypeEntree;     // EntreeUtilisateur (a user's code) or EntreeProfil (a profile's name)
  Byte Nom[33];        // 32
};
struct IndexProtectionsCours {
  enum : Integer { Entree = 1, Adresse = 2 };  // Entree: (course, entry kind, name), unique, case ignored
};
constexpr Integer TailleStockeeProtectionCours = 40;

constexpr Cardinal CM_CREER_PROTECTIONS_COURS_PAR_DEFAUT = 0x80210000u;
constexpr Cardinal CM_AJOUTER_PROTECTION_COURS = 0x80210100u;
constexpr Cardinal CM_SUPPRIMER_PROTECTION_COURS = 0x80210300u;
constexpr Cardinal CM_SUPPRIMER_PROTECTIONS_COURS = 0x80210302u;

extern TUniteTable<TFicheProtectionCours> UniteProtectionsCours;
inline TFicheProtectionCours* ProtectionsCours() { return UniteProtectionsCours.Fiche(); }

void CreerTableProtectionCours();
void LibererTableProtectionCours();
void DeclarerTableProtectionCours();
void CreerProtectionsCoursParDefaut();  // records its code, creates nothing
void EmpilerProtectionCours();
void DepilerProtectionCours();
bool ChercherProtectionCoursParIdentifiant(Integer identifiant);
bool LireProtectionCoursStockee(const Byte* stocke, TFicheProtectionCours& fiche, Integer adresse);
bool EcrireProtectionCoursStockee(const TFicheProtectionCours& fiche, Byte* stocke);

// False when the course does not exist or the entry exists already.
bool AjouterProtectionCours(Cardinal cours, Byte typeEntree, const std::string& nom);
// Deletes the current entry; answers false (for the walks).
bool SupprimerProtectionCoursCourante();
void SupprimerProtectionsCours(Cardinal cours);
// The entry of the current course becomes current.
bool ChercherProtectionCours(Byte typeEntree, const std::string& nom);
// That user or profile may change the current course: the course is not
// protected, or the user administers the base or owns the course, or the
// entry (or the user's profile for the base) is listed on the family.
bool AccesAutoriseAuCours(Byte typeEntree, const std::string& nom);
bool AccesAuCoursProtegePour(const std::string& code);
// The connected user may not change the current course (callers use
// AccesAuCoursProtege of ServicesCours.h, which this unit fills).
bool AccesAuCoursProtegeConnecte();
bool AccesAuCoursProtegeNumero(Cardinal cours);
// Walks in record-number order; in the current course's entries.
bool ParcourirProtectionsCours(const std::function<bool()>& routine);
bool ParcourirProtectionsDuCours(const std::function<bool()>& routine);
