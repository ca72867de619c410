// Course unavailabilities and wishes (".ICR"): intervals of places of the
// week, per course family (the parent course), unavailable (kind 1) or
// wished (kind 0) in a set of weeks. Same record as the resources' ".IRS"
// (data/resources/SupIndisponibilites.h), its owner a course; the interval
// operations of SupResea.h keep both tables.
//
// Stored record: below 3.0.3, 20 bytes (the course's identifier, first and
// last place, weeks; read as unavailabilities); then 24 bytes (identifier,
// kind, 3 reserved, first, last, weeks, 1 reserved). Always written in 24.
#pragma once

#include <functional>
#include <span>

#include "containers/TableIndices.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"

extern TUniteTable<TFicheIndisponibilite> UniteIndisponibilitesCours;
inline TFicheIndisponibilite* IndisponibilitesCours() { return UniteIndisponibilitesCours.Fiche(); }

constexpr Cardinal CM_CREER_INDISPONIBILITES_COURS_PAR_DEFAUT = 0x801E0000u;
constexpr Cardinal CM_AJOUTER_INDISPONIBILITE_COURS = 0x801E0001u;
constexpr Cardinal CM_AJOUTER_INDISPONIBILITE_COURS_LISTE = 0x801E0002u;
constexpr Cardinal CM_RETIRER_INDISPONIBILITE_COURS = 0x801E0003u;
constexpr Cardinal CM_RETIRER_INDISPONIBILITE_COURS_LISTE = 0x801E0004u;

void CreerTableIndisponibiliteCours();
void LibererTableIndisponibiliteCours();
void DeclarerTableIndisponibiliteCours();
void CreerIndisponibilitesCoursParDefaut();  // records its code, creates nothing
void EmpilerIndisponibiliteCours();
void DepilerIndisponibiliteCours();
bool ChercherIndisponibiliteCoursParIdentifiant(Integer identifiant);

std::span<const TDispositionStockee> DispositionsIndisponibiliteCours();
// A record of a course that cannot be found is refused; one whose places
// cannot be moved to a changed grid is kept without course (0).
bool LireIndisponibiliteCoursStockee(std::size_t rang, const Byte* stocke, TFicheIndisponibilite& fiche,
                                     Integer adresse);
bool EcrireIndisponibiliteCoursStockee(const TFicheIndisponibilite& fiche, Byte* stocke);

// Answers of the changes of the current course's intervals.
enum TReponseIndisponibiliteCours : Integer {
  RIC_Fait = 0,
  RIC_Protege = 2,   // the course is protected against the user: nothing changed
  RIC_Echec = 3,     // an interval could not be written
};
// A rectangle of days d1..d2 and slots s1..s2 on the current course's
// family: one interval when d1 = d2 or when it covers whole days, else one
// per day.
Integer AjouterIndisponibiliteCoursCourant(Byte genre, const TypeDomaineHebdomadaire& semaines, Integer d1,
                                           Integer d2, Integer s1, Integer s2);
Integer RetirerIndisponibiliteCoursCourant(Byte genre, const TypeDomaineHebdomadaire& semaines, Integer d1,
                                           Integer d2, Integer s1, Integer s2);
// The same on each course of a list. Counters: [0] courses changed,
// [1] courses where an interval failed, [2] courses refused (protected).
void AjouterIndisponibiliteCoursListe(const TypeTableIndices& cours, Byte genre,
                                      const TypeDomaineHebdomadaire& semaines, Integer d1, Integer d2, Integer s1,
                                      Integer s2, Integer compteurs[3]);
void RetirerIndisponibiliteCoursListe(const TypeTableIndices& cours, Byte genre,
                                      const TypeDomaineHebdomadaire& semaines, Integer d1, Integer d2, Integer s1,
                                      Integer s2, Integer compteurs[3]);
// The current course family's records of a kind whose weeks meet the set
// (all of them with `toutes`), in index order; the routine may move the
// course and the records, both are read back after each call and at the
// end. Answers the routine's last answer.
bool ParcourirIndisponibilitesCours(const std::function<bool()>& routine, Byte genre,
                                    const TypeDomaineHebdomadaire& semaines, bool toutes);
