// Teacher statuses (".STP"): the statutory service of a category of teachers
// (annual amount and its T1, T2 and T3 parts, weekly amount and T1 maxima,
// the weeks worked). Every teacher refers to one status; one is the default.
// Follows the common shape of data/resources/UniteTable.h. Amounts are in
// hundredths of an hour.
//
// Creating the table fills the resources' lookups of statuses
// (ReferencesRessource.Statut, AdresseStatut, StatutDeRapport,
// StatutParDefaut, ValeursStatut). Changes are refused while the working
// mode is consultation.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TFicheStatut {
  Integer Adresse;
  Byte Nom[31];                      // 30, unique without regard to case
  Integer Quotite;                   // annual service
  Integer T1;
  Integer T2Forfait;
  Integer T3;
  Byte Defaut;                       // 1 for the default status
  Byte Reserve[3];
  Integer QuotiteHebdo;              // weekly service
  Integer MaxT1Semaine;
  Integer MaxT1Cycle;
  TypeDomaineHebdomadaire Semaines;  // never empty
};
struct IndexStatuts {
  enum : Integer { Adresse = 1, Nom = 2, Defaut = 3 };  // Defaut: the default status first
};

extern TUniteTable<TFicheStatut> UniteStatuts;
inline TFicheStatut* Statuts() { return UniteStatuts.Fiche(); }
constexpr Integer TailleStockeeStatut = 72;
constexpr Integer QuotiteHebdoStatutParDefaut = 3500;
constexpr Integer RapportStatutParDefaut = 4887;  // T2/T1 in ten-thousandths
// The T1 maxima given to statuses read from layouts that store none: 0 at
// start, set from the base preferences of a base older than 3.1.6.
extern Integer MaxT1SemaineAnciennesBases;
extern Integer MaxT1CycleAnciennesBases;
// Weeks 1 to 41: the weeks of a new status and of a stored empty set.
TypeDomaineHebdomadaire SemainesStatutParDefaut();

void CreerTableStatuts();
void LibererTableStatuts();
void DeclarerTableStatuts();
void InitialiserStatut();
bool AllerStatutParIdentifiant(Integer adresse);  // index 1
Integer NumeroReseauStatut(Cardinal numero);       // 0 when absent
Cardinal StatutDeNumeroReseau(Integer adresse);    // 0 when absent
// The standard statuses, then a default one when none is (for an administrator).
void ApresChargementStatuts();
void CreerStatutsParDefaut();
void SauverPointeurStatut();
void RestaurerPointeurStatut();

// Changes of the current status; each answers whether it was written.
bool CreerStatut(const std::string& nom, Integer quotite, Integer t1, Integer t3);
bool RenommerStatutCourant(const std::string& nom);
bool ModifierQuotiteStatut(Integer valeur);
bool ModifierT1Statut(Integer valeur);
bool ModifierT2ForfaitStatut(Integer valeur);
bool ModifierT3Statut(Integer valeur);
bool ModifierDefautStatut(Byte valeur);
bool ModifierDefautStatutNumero(Cardinal numero, Byte valeur);
bool ModifierMaxT1SemaineStatut(Integer valeur);
bool ModifierMaxT1CycleStatut(Integer valeur);
bool ModifierQuotiteHebdoStatut(Integer valeur);
bool ModifierDomaineStatut(const TypeDomaineHebdomadaire& semaines);  // an empty set is refused
// Each listed status gets (its weeks + ajout) - retrait, unless that is empty.
bool ModifierDomaineStatuts(const TypeDomaineHebdomadaire& ajout, const TypeDomaineHebdomadaire& retrait,
                            const std::vector<Cardinal>& statuts);
void DefinirStatutParDefaut(Cardinal numero);
void DefinirStatutParDefautRapport(double rapport);
// Refused for a standard status; its teachers get the status nearest the
// ratio 4887, which becomes the default when the deleted one was.
bool SupprimerStatutCourant();
bool SupprimerStatut(Cardinal numero);  // whether it existed and was deleted
void SupprimerStatuts(const std::vector<Cardinal>& statuts);

bool AllerStatutParDefaut();
Cardinal StatutParDefaut();  // 0 when none
bool EstStatutParDefautCourant();
bool EstStatutStandard();
bool StatutUtilise();
bool StatutUtiliseNumero(Cardinal numero);
// The status whose T2/T1 ratio (x 10000) is strictly nearest `rapport`
// (distance below `rapport` itself); 0 when none.
Cardinal ChercherStatutDeRapport(double rapport);
bool AllerStatutDeRapport(double rapport);  // 0 means 4887
bool PourChaqueStatut(const std::function<bool()>& routine);  // record-number order
std::string NomStatutCourant();
Integer T2Statut();
double RapportT2T1Statut();
double RapportT2T1StatutNumero(Cardinal numero);
Integer T2ProportionnelStatut(Integer montant);  // rounded to nearest, ties to even

// Stored layouts: before 3.1.6 (48 bytes), before 5.0.3 (68), current (72).
std::span<const TDispositionStockee> DispositionsStatut();
bool LireStatutStocke(std::size_t rang, const Byte* s, TFicheStatut& f, Integer numero);
void EcrireStatutStocke(const TFicheStatut& f, Byte* s);
