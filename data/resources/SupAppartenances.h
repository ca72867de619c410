// Students' memberships of classes and parts (".RRE") and the links between
// parts that share students (".LPP"). A membership ties one student to one
// class (kind 2), TD part (3) or option part (4); a part link ties two
// classes or parts, always as two records A->B and B->A with the same
// obligatory flag. Adding a student to a part creates the links the base's
// rules ask; removing him drops the memberships that depend on it and
// relaxes or drops the links left without common students. The computed
// headcount of a class or part is its number of students.
// Both tables follow the common shape of data/resources/UniteTable.h.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TFicheRelationRessourceEleve {
  Integer Adresse;    // AdresseArticle
  Byte Genre;         // kind of the resource: 2, 3 or 4
  Cardinal Ressource; // resource table
  Cardinal Eleve;     // students table
};
struct IndexRelationsRessourceEleve {
  enum : Integer { Adresse = 1, GenreRessourceEleve = 2, EleveGenreRessource = 3, GenreEleve = 4 };
};

struct TFicheLienPartie {
  Integer Adresse;    // AdresseArticle
  Byte Obligatoire;
  Cardinal RessourceA;
  Cardinal RessourceB;
};
struct IndexLiensPartie {
  enum : Integer { AB = 1, BA = 2, Adresse = 3 };
};

extern TUniteTable<TFicheRelationRessourceEleve> UniteRelationsRessourceEleve;
extern TUniteTable<TFicheLienPartie> UniteLiensPartie;
inline TFicheRelationRessourceEleve* RelationsRessourceEleve() { return UniteRelationsRessourceEleve.Fiche(); }
inline TFicheLienPartie* LiensPartie() { return UniteLiensPartie.Fiche(); }
constexpr Integer TailleStockeeRelationRessourceEleve = 12;
constexpr Integer TailleStockeeLienPartie = 12;

// A course of a resource, as the course data give it for the time-conflict
// test: its link weeks met with its weeks, whether it is placed, its first
// place in the week and its duration in places.
struct TCoursDeRessource {
  Cardinal Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  bool Place = false;
  Integer PremierePlace = 0;
  Integer Duree = 0;
};

// The defaults of the services below.
Cardinal RattachementSelonRelations(Cardinal ressource);  // the relations' RessourceDeRattachement
// The relations' PourChaqueGroupeDeRessource.
void GroupesSelonRelations(Cardinal ressource, TypeTableIndices& groupes);
bool LienSelonAutresClassesDeLaBase();  // the base parameters
bool GestionParElevesDeLEtablissement();

// What the memberships need of units built elsewhere: the relations between
// resources, the groups' headcounts, the base parameters, the courses and
// the availability grids. Those units fill these; the defaults are given.
struct TServicesAppartenances {
  // The carrying class of a part. Default: the relations'
  // RessourceDeRattachement. A part whose class is unknown (0) carries itself.
  THook<Cardinal(Cardinal ressource)> RessourceDeRattachement{RattachementSelonRelations};
  // Inserts (sorted) the groups that contain a resource. Default: the
  // relations' PourChaqueGroupeDeRessource.
  THook<void(Cardinal ressource, TypeTableIndices& groupes)> GroupesDeRessource{GroupesSelonRelations};
  // Recomputes a group's headcount from its members, rewriting and
  // signalling it when it changed. Default: nothing.
  THook<void(Cardinal groupe)> RecalculerEffectifGroupe;
  // The base parameters link-by-other-classes and management-by-students.
  // Default: those of the base parameters (SupParametres.h).
  THook<bool()> LienSelonAutresClasses{LienSelonAutresClassesDeLaBase};
  THook<bool()> GestionParEleves{GestionParElevesDeLEtablissement};
  // The courses of a resource whose link weeks meet the course's weeks,
  // until the routine answers true (answered). Default: none.
  THook<bool(Cardinal ressource, const std::function<bool(const TCoursDeRessource&)>& routine)>
      ParcourirCoursDeRessource;
  // The occupation of a resource over weeks (built once per course): answers
  // whether a cell (week, place) is marked occupied. Default: nothing occupied.
  THook<std::function<bool(Integer semaine, Integer place)>(Cardinal ressource,
                                                           const TypeDomaineHebdomadaire& semaines)>
      OccupationRessource;
  // For a course that is not placed: whether it occupies the resource over
  // the weeks. Default: no.
  THook<bool(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines)>
      CoursOccupeRessource;
  // The weeks of the course-resource link (resource, course); false when
  // there is no such link. Default: none.
  THook<bool(Cardinal ressource, Cardinal cours, TypeDomaineHebdomadaire& semaines)> SemainesLienCours;
  // The by-kind walk over a resource and the resources related to it by
  // kind, each passed to the routine until it answers true (answered).
  // Default: the resource alone.
  THook<bool(Cardinal ressource, const std::function<bool(Cardinal)>& routine)> TraiterRessourceSelonGenre{
      [](Cardinal ressource, const std::function<bool(Cardinal)>& routine) { return routine(ressource); }};
  // The classes of the current extraction, with each current in the
  // resource table. Default: every class.
  THook<bool(const std::function<bool()>& routine)> PourChaqueClasseSelonExtraction{
      [](const std::function<bool()>& routine) { return PourChaqueRessourceDeGenre(GenreClasse, routine); }};
};
extern TServicesAppartenances ServicesAppartenances;

// --- table routines ---------------------------------------------------------------------

void CreerTableRelationsRessourceEleve();
void LibererTableRelationsRessourceEleve();
void DeclarerTableRelationsRessourceEleve();
void InitialiserRelationRessourceEleve();  // zeros, kind 2
void CreerRelationsRessourceEleveParDefaut();
void SauverPositionRelationRessourceEleve();
void RestaurerPositionRelationRessourceEleve();
bool AllerRelationRessourceEleveNumeroReseau(Integer adresse);

void CreerTableLiensPartie();
void LibererTableLiensPartie();
void DeclarerTableLiensPartie();
void InitialiserLienPartie();
void CreerLiensPartieParDefaut();
void SauverPositionLienPartie();
void RestaurerPositionLienPartie();
bool AllerLienPartieNumeroReseau(Integer adresse);

// Typed conversions (data/resources/UniteTable.h). A membership or link whose resource
// or student cannot be found, or of a kind other than 2 to 4, is refused.
bool LireRelationRessourceEleveStockee(const Byte* stocke, TFicheRelationRessourceEleve& fiche, Integer numero);
bool EcrireRelationRessourceEleveStockee(const TFicheRelationRessourceEleve& fiche, Byte* stocke);
bool LireLienPartieStocke(const Byte* stocke, TFicheLienPartie& fiche, Integer numero);
bool EcrireLienPartieStocke(const TFicheLienPartie& fiche, Byte* stocke);

// --- lookups and tests ---------------------------------------------------------------------

bool AllerRelationRessourceEleve(Byte genre, Cardinal ressource, Cardinal eleve);
bool AllerRelationEleveRessource(Cardinal eleve, Byte genre, Cardinal ressource);
bool AllerRelationEleveDeGenre(Byte genre, Cardinal eleve);
bool ExisteRelationClasseEleve(Cardinal eleve, Cardinal classe);
bool EleveEstDansClasse(Cardinal eleve, Cardinal ressource);
bool EleveEstDansPartie(Cardinal eleve, Cardinal ressource);
bool EleveCourantAUneClasse();
bool EleveCourantSansClasse();
bool EleveCourantDansUnGroupe();
bool EleveCourantDansAucunGroupe();
// The number of students of a class or part (its computed headcount).
Integer NombreElevesDeRessource(Cardinal ressource);

// --- walks (the routine answers true to stop; answered; positions kept) ----------------------

using TRoutineAppartenance = std::function<bool()>;
// With each resource current in the resource table.
bool PourChaqueClasseDeEleve(Cardinal eleve, const TRoutineAppartenance& routine);
bool PourChaqueTDDeEleve(Cardinal eleve, const TRoutineAppartenance& routine);
bool PourChaqueOptionDeEleve(Cardinal eleve, const TRoutineAppartenance& routine);
bool PourChaqueTDDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& routine);
bool PourChaqueOptionDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& routine);
bool PourChaqueRessourceDeEleve(Cardinal eleve, const TRoutineAppartenance& routine);
// With each student current in the students table; another kind than 2 to
// 4 answers false at once.
bool PourChaqueEleveDeClasse(Cardinal classe, const TRoutineAppartenance& routine);
bool PourChaqueEleveDeRessource(Byte genre, Cardinal ressource, const TRoutineAppartenance& routine);
// The same for the current student or resource.
bool PourChaqueClasseDeLEleveCourant(const TRoutineAppartenance& routine);
bool PourChaqueTDDeLEleveCourant(const TRoutineAppartenance& routine);
bool PourChaqueOptionDeLEleveCourant(const TRoutineAppartenance& routine);
bool PourChaqueRessourceDeLEleveCourant(const TRoutineAppartenance& routine);
bool PourChaqueEleveDeLaClasseCourante(const TRoutineAppartenance& routine);
bool PourChaqueEleveDeLaRessourceCourante(const TRoutineAppartenance& routine);
Integer NombreClassesDeLEleveCourant();
Integer NombreTDDeLEleveCourant();
Integer NombreOptionsDeLEleveCourant();
Integer NombreElevesDeLaClasseCourante();
// Inserts the groups that contain the student's classes and parts.
void GroupesDeEleve(Cardinal eleve, TypeTableIndices& groupes);

// --- memberships -----------------------------------------------------------------------------

// One membership; the resource's headcount and its groups' follow. False
// when the resource or student is missing, the resource is not a class or
// part, or the membership exists.
bool AjouterRelationRessourceEleve(Cardinal ressource, Cardinal eleve);
// The links a student's addition to a class or TD part asks (into `lier`);
// false when one of them cannot be made (a common group or a time conflict).
bool PartiesALierPourEleve(Cardinal eleve, Cardinal ressource, TypeTableIndices& lier);
bool AjouterElevesARessource(const TypeTableIndices& eleves, Cardinal ressource);
bool AjouterEleveARessource(Cardinal eleve, Cardinal ressource);
bool AffecterElevesARessource(const TypeTableIndices& eleves, Cardinal ressource);
// With a class: adds each student; without (0): removes each student from
// all his classes. The set is emptied and receives the students treated.
bool ModifierClasseElevesDuTableau(TypeTableIndices& eleves, Cardinal classe);
// Deletes the current membership (mode 0 relaxes the links left without
// common students, another mode deletes the obligatory ones).
bool SupprimerRelationRessourceEleve(bool gestionParEleves, Integer mode);
bool SupprimerRelationRessourceEleveDe(Byte genre, Cardinal ressource, Cardinal eleve, bool gestionParEleves);
bool SupprimerElevesDeRessource(const TypeTableIndices& eleves, Cardinal ressource, Byte genre,
                                bool gestionParEleves);
bool SupprimerElevesDesRessources(const TypeTableIndices& ressources, const TypeTableIndices& eleves,
                                  bool gestionParEleves);
// Every membership of a student (before his deletion).
void SupprimerRelationsRessourceDeEleve(Cardinal eleve, bool gestionParEleves);
// Every student taken out of every TD and option part, the classes kept
// (the students no longer managed one by one); each membership goes as by
// SupprimerRelationRessourceEleve (mode 0). False without the table.
bool DetacherElevesDesParties(bool gestionParEleves);

// --- part links ------------------------------------------------------------------------------

bool CreerLienPartieEntreRessources(Cardinal a, Cardinal b, bool obligatoire);
bool CreerLiensPartieEntreRessourceEtTableau(Cardinal a, const TypeTableIndices& ressources, Integer& nombreCrees);
bool ModifierObligatoireLienPartie(Cardinal a, Cardinal b, bool obligatoire);
bool SupprimerLienPartie(Cardinal a, Cardinal b, bool tous);
bool SupprimerLiensPartiesDeRessource(Cardinal a, bool tous);
bool SupprimerLiensPartiesEntreRessourceEtTableau(Cardinal a, const TypeTableIndices& ressources, bool tous);
void RendreLiensObligatoires();
void RendreLiensFacultatifs();
// Management by students switched off: every link pair between resources of
// different carrying classes is deleted.
void SupprimerLiensEntreClassesDifferentes();

bool ExisteLienPartie(Cardinal a, Cardinal b);
bool LienPartieObligatoire(Cardinal a, Cardinal b, bool& obligatoire);
// 0 linkable; 1 kinds that cannot be linked; 2 already related (class and
// its part, or a common group); 3 a time conflict; 4 a missing resource or
// A = B.
Integer CompatibiliteLienPartie(Cardinal a, Cardinal b);
// The links whose resource A is `ressource`, with resource B current in the
// resource table (links to itself passed over), optionally only those whose
// two ends have the same carrying class, or only different ones.
bool PourChaqueLienPartie(Cardinal ressource, const TRoutineAppartenance& routine, bool memeClasse,
                          bool autreClasse);
// The resources linked to a part (links whose resource A is it), in index order.
void PartiesLiees(Cardinal partie, std::vector<Cardinal>& liees);

// --- sharing and conflicts ---------------------------------------------------------------------

// Whether two resources still share a student other than `eleve`
// (memberships of kinds 3 and 4 of both).
bool PartiesPartagentEleves(Cardinal a, Cardinal b, Cardinal eleve);
// Whether two classes or parts have students in common (each resource's
// students of its own kind, collected into the two sets).
bool PartiesOntElevesEnCommun(Cardinal a, Cardinal b, TypeTableIndices& elevesA, TypeTableIndices& elevesB);
// A part P cannot be linked to R: they share a group or a course of P
// conflicts in time with R. False when P is R.
bool PartieIncompatiblePourLien(Cardinal partie, Cardinal ressource);
// True when no placed course of A conflicts in time with B.
bool PasDeConflitHoraire(Cardinal a, Cardinal b);
// True when every placed course of `ressource` falls outside the
// unavailabilities of `donnee` (of its class for a part) in the course's
// weeks and places.
bool CoursDeRessourceCompatibles(Cardinal ressource, Cardinal donnee);

// Whether the course occupies the resource over the weeks (the course data's
// test): by kind, over the resource and those related to it by kind;
// otherwise, with the relatives, a class's parts and a part's class too.
bool RessourceOccupeePourCours(bool parGenre, bool avecParents, Cardinal ressource,
                               const TypeDomaineHebdomadaire& semaines, Cardinal cours);
// The weeks among `semaines` in which the course is linked to the resource,
// or, for a class, to one of its parts, or, for a part, to its class; none
// for a group.
TypeDomaineHebdomadaire SemainesDuCoursPourRessource(Cardinal ressource, Cardinal cours,
                                                     const TypeDomaineHebdomadaire& semaines);

// --- work tables of the dialog of parts sharing students (SupAppartenancesPaires.cpp) ---------
//
// While the check of unlinked parts that share students runs, two record
// tables (not library tables, not stored) hold what the dialog shows: the
// pairs of parts, grouped under a heading per class, and the students of
// each pair.

// A pair of parts, or a heading: a class with the four other keys 0 heads
// that class's pairs; (0, 0, 0, 0, 0) heads the pairs of different classes
// and comes first. One unique index on the five keys, in this order.
struct TFichePaireDeParties {
  Cardinal Classe;            // 0 for pairs of parts of different classes
  Cardinal PartitionPartie1;
  Cardinal Partie1;           // resource record number
  Cardinal PartitionPartie2;
  Cardinal Partie2;
  Byte Etat;                  // EtatPaire*
  Byte Reserve[3];
};
// The states of a pair: link requested, and students still shared.
constexpr Byte EtatPaireSansLien = 0;          // no link, no student shared
constexpr Byte EtatPaireNonReglee = 1;         // no link, students shared (every pair starts so)
constexpr Byte EtatPaireLieeAvecEleves = 2;    // link, students shared
constexpr Byte EtatPaireLiee = 3;              // link, no student shared

// A student of a pair. One unique index on (Paire, Appartenance, Eleve).
struct TFicheEleveDePaire {
  Cardinal Paire;                 // record number in PairesDeParties
  Byte Appartenance;              // Appartenance* below
  Byte Reserve[3];
  Cardinal Eleve;                 // students table
  Cardinal AppartenanceModifiee;  // as the user edits it; starts equal to Appartenance
};
constexpr Byte AppartenanceSeconde = 1;   // in the second part
constexpr Byte AppartenancePremiere = 2;  // in the first part
constexpr Byte AppartenanceCommune = 3;   // a shared student

// The table variables (nil while the tables do not exist).
extern TFichePaireDeParties* PairesDeParties;
extern TFicheEleveDePaire* ElevesDesPaires;

// Creates both tables empty (freeing them first); frees them.
void CreerTablesElevesEnCommun();
void LibererTablesElevesEnCommun();
// The heading of a class's pairs (0: of the pairs of different classes),
// added once; answers its record number (0 without the tables).
Cardinal AjouterEnTeteElevesEnCommun(Cardinal classe);
// Adds the heading, then the pair (state 1) of two parts with their
// partitions, then its students: those of the first part with membership 2;
// those of the second turn a first-part record into a shared one (3) or get
// membership 1. Answers the pair's record number; a pair already present is
// answered as it is, its students untouched; 0 without the tables.
Cardinal AjouterPaireElevesEnCommun(Cardinal classe, Cardinal partie1, Cardinal partie2,
                                    const TypeTableIndices& eleves1, const TypeTableIndices& eleves2);
