/*
 * Connects the course data to the resource units by storing course functions in the tables and
 * hooks those units call. InstallerDonneesCours is the only entry point: it registers a set of
 * functions for each course table, then runs the two local helpers for protections and totals. The
 * code here creates no table itself; it only hands over the functions that do. The lambdas capture
 * nothing and look up what they need when they are called.
 */
#include "data/courses/InstallationCours.h"

#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCumulFamille.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"

namespace {

// The course unavailabilities and protections, and what the resources'
// units ask of them.
void InstallerIndisponibilitesEtProtectionsCours() {
  // The six functions are matched by position: create, free, make defaults, push the current
  // record, pop it, declare the table. Swapping two with the same signature would still compile,
  // so keep this order in each registration.
  InscrireTableOuverture(RTO_ICR, {CreerTableIndisponibiliteCours, LibererTableIndisponibiliteCours,
                                   CreerIndisponibilitesCoursParDefaut, EmpilerIndisponibiliteCours,
                                   DepilerIndisponibiliteCours, DeclarerTableIndisponibiliteCours});
  InscrireTableOuverture(RTO_PRC, {CreerTableProtectionCours, LibererTableProtectionCours,
                                   CreerProtectionsCoursParDefaut, EmpilerProtectionCours, DepilerProtectionCours,
                                   DeclarerTableProtectionCours});
  ServicesCours.AccesAuCoursProtege = AccesAuCoursProtegeConnecte;
  // One hook serves both directions, chosen by ajouter. Note that the last place is passed on at
  // the end, after the weeks, and not next to the first place.
  OperationPlageCoursHook = [](Cardinal cours, Integer premiere, Integer derniere, Byte genre,
                               const TypeDomaineHebdomadaire& semaines, bool ajouter) {
    return ajouter ? AjouterIntervalle(cours, TableIntervallesCours, premiere, genre, semaines, derniere)
                   : RetirerIntervalle(cours, TableIntervallesCours, premiere, genre, semaines, derniere);
  };
  ConvertirPlagePlacesHook = [](Integer& premiere, Integer& derniere) {
    TGrilleSemaine fichier, courante;
    // Without a conversion service, or when it gives no pair of grids, the range stays unchanged
    // and the answer is true, so the caller carries on with the places as stored.
    if (!ServicesCours.GrillesConversion || !ServicesCours.GrillesConversion(fichier, courante)) return true;
    // The bounds are references: the converted range replaces the caller's values, going from the
    // file's grid to the current one.
    return ConvertirIntervalle(premiere, derniere, fichier, courante);
  };
}

// The family cumulated values and the occupation totals: their work data
// made and freed with the base's tables, the resources' recomputation.
void InstallerTotauxCours() {
  ServicesOuverture.CreerCumulsFamilles = CreerTableCumulsFamille;
  ServicesOuverture.LibererCumulsFamilles = LibererTableCumulsFamille;
  // Saving and restoring are a pair, like pushing and popping in the table registrations; replace
  // one only together with the other.
  ServicesOuverture.SauverPointeurCumulsFamilles = EmpilerCumulFamilleCourant;
  ServicesOuverture.RestaurerPointeurCumulsFamilles = DepilerCumulFamilleCourant;
  ServicesOuverture.CalculerFamillesCFA = SelectionnerFamillesCumulees;
  ServicesOuverture.CreerPlacesTauxOccupation = CreerPlacesFermees;
  ServicesOuverture.LibererPlacesTauxOccupation = LibererPlacesFermees;
  // Takes no resource number: as its name and use show, it depends on the resource that is current
  // when the hook is called.
  RecalculerOccupationHook = RecalculerRessourceCourante;
  // The courses of a resource whose headcount or site changed: their
  // blocks made again on the open grids.
  ServicesEffectifs.ActualiserCours = [](const TypeTableIndices& cours) {
    // ServicesFicheCommandes is consulted at the time of the call, so the service behind it may be
    // filled in after this installation.
    ServicesFicheCommandes.ActualiserCoursSurGrilles(cours);
  };
  ServicesParametres.RecalculerTauxOccupation = RecalculerCumulsFamille;
  // The class that carries a part: the class of the part's partition.
  ServicesRelations.ClasseDePartition = [](Integer numero) {
    // Goes from the part to its partition and from there to the class. The inner lambda reads the
    // current partition record, so it only has meaning while SurNumero runs it; 0 is passed as the
    // value to fall back on.
    return UnitePartitions.SurNumero<Cardinal>(PartitionDeNumero(numero), Cardinal(0),
                                                [] { return TablePartitions()->Classe; });
  };
}

}  // namespace

// Needs to run before the base's tables are opened, since opening relies on the functions
// registered here.
void InstallerDonneesCours() {
  InscrireTableOuverture(RTO_TYP, {CreerTableTypologie, LibererTableTypologie, CreerTypologiesCoursParDefaut,
                                   EmpilerTypologieCourante, DepilerTypologieCourante, DeclarerTableTypologie});
  InscrireTableOuverture(RTO_MAT, {CreerTableMatieres, LibererTableMatieres, CreerMatieresParDefaut,
                                   EmpilerMatiereCourante, DepilerMatiereCourante, DeclarerTableMatieres});
  InscrireTableOuverture(RTO_PRT, {CreerTablePartitions, LibererTablePartitions, CreerPartitionsParDefaut,
                                   EmpilerPartitionCourante, DepilerPartitionCourante, DeclarerTablePartitions});
  InscrireTableOuverture(RTO_RGC, {CreerTableRegroupement, LibererTableRegroupement, CreerRegroupementsCoursParDefaut,
                                   EmpilerRegroupementCours, DepilerRegroupementCours, DeclarerTableRegroupement});
  InscrireTableOuverture(RTO_MCR, {CreerTableMemo, LibererTableMemo, CreerMemosParDefaut, EmpilerMemoCourant,
                                   DepilerMemoCourant, DeclarerTableMemo});
  InscrireTableOuverture(RTO_CRS, {CreerTableCours, LibererTableCours, CreerCoursParDefaut, EmpilerCoursCourant,
                                   DepilerCoursCourant, DeclarerTableCours});
  // Links between courses and resources have their own table, apart from the parent and child
  // relations between courses registered next.
  InscrireTableOuverture(RTO_RLC, {CreerTableRelationsCours, LibererTableRelationsCours, CreerRelationsCoursParDefaut,
                                   EmpilerRelationCours, DepilerRelationCours, DeclarerTableRelationsCours});
  InscrireTableOuverture(RTO_RPC,
                         {CreerTableRelationParenteCours, LibererTableRelationParenteCours,
                          CreerRelationsParenteCoursParDefaut, EmpilerRelationParenteCours,
                          DepilerRelationParenteCours, DeclarerTableRelationParenteCours});
  // Adds the two remaining tables, unavailabilities and protections, together with the hooks that
  // depend on them.
  InstallerIndisponibilitesEtProtectionsCours();
  InstallerTotauxCours();
  // The course list's option "list every course of a family" (the user's
  // preferences): a placed child outside the working weeks follows its parent.
  ServicesAffDomaine.FilsPlacesHorsFiltre = [] {
    // The preferences are read at each call, so a change of the option counts from the next
    // listing on.
    const TParametresUtilisateur* p = ParametresUtilisateur();
    // Without preferences the answer is true, as if the option were ticked, so placed children
    // outside the working weeks are still listed with their parent.
    return !p || p->Valeurs().ListeCoursTousCoursFils;
  };
}
