// Resource unavailabilities and wishes (".IRS"): rectangles of places of
// the week (a first and a last place) over a set of weeks, for one
// resource; type 1 an unavailability, type 0 a wish not to be used.
// Follows the common shape of data/resources/UniteTable.h.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/UniteTable.h"
#include "netlib/Droits.h"
#include "platform/Hook.h"

struct TFicheIndisponibilite {
  Integer Adresse;
  Byte Type;            // 1 unavailable, 0 wish
  Cardinal Ressource;   // record number; 0 when the record could not be placed in the grid
  Integer PremierePlace;
  Integer DernierePlace;
  TypeDomaineHebdomadaire Semaines;
};
struct IndexIndisponibilites {
  enum : Integer { RessourceType = 1, Adresse = 2 };
};

extern TUniteTable<TFicheIndisponibilite> UniteIndisponibilites;
inline TFicheIndisponibilite* Indisponibilites() { return UniteIndisponibilites.Fiche(); }
constexpr Integer TailleStockeeIndisponibilite = 24;

void CreerIndisponibilitesParDefaut();  // records its code, creates nothing
void LibererTableIndisponibilites();
void CreerTableIndisponibilites();
void DeclarerTableIndisponibilites();
void SauverPointeurIndisponibilite();
void RestaurerPointeurIndisponibilite();
bool AllerIndisponibiliteAAdresse(Integer adresse);

// Layouts: below 3.0.3, 20 bytes (no type: read as unavailabilities);
// current 24 bytes. The reader refuses a record whose resource does not
// exist.
std::span<const TDispositionStockee> DispositionsIndisponibilite();
bool LireIndisponibiliteStockee(std::size_t rang, const Byte* stocke, TFicheIndisponibilite& fiche, Integer numero);
bool EcrireIndisponibiliteStockee(const TFicheIndisponibilite& fiche, Byte* stocke);

// While a base is converted, a stored place range is moved to the base's
// current grid (the courses' business); false when it cannot be. Default:
// kept as stored.
extern THook<bool(Integer& premiere, Integer& derniere)> ConvertirPlagePlacesHook;

// The current resource's records of a type whose weeks meet the week set
// (every record of the type with `toutes`), in index order; the current
// resource and record are read back after each call and at the end.
bool PourChaqueDisponibiliteRessource(const std::function<bool()>& routine, Byte type,
                                      const TypeDomaineHebdomadaire& semaines, bool toutes);
// Adds an unavailability record for a resource (no treatment code).
bool AjouterIndisponibilite(Cardinal ressource, Byte type, Integer premiere, Integer derniere,
                            const TypeDomaineHebdomadaire& semaines);
// Copies onto the current resource every record of its kind's model
// resource (the first of the kind in name order).
void CopierIndisposModeleRessource();
// The records of the current resource, both types.
std::vector<TRectangleIndisponibilite> IndisponibilitesRessourceCourante();
// The availability of the current resource over the week set (SupDisponibilites.h).
void CalculerDisponibiliteRessourceCourante(bool marquer, const TypeDomaineHebdomadaire& semaines,
                                            const std::function<void()>& routine);

// --- range operations (SupIndisponibilitesPlages.cpp) ---------------------------------

// The two tables of unavailability ranges: the resources' (".IRS", kept
// here) and the courses' (".ICR", kept by the course data).
enum class TTableIndisponibilites { Ressources, Cours };

// The courses' range operation (add or remove a range on a course's
// records); the course data fill it. Default: refused (false).
extern THook<bool(Cardinal cours, Integer premiere, Integer derniere, Byte type,
                  const TypeDomaineHebdomadaire& semaines, bool ajouter)>
    OperationPlageCoursHook;

// The records that replace `touchees` (the records of one element and type
// that touch or overlap the range) once the range is added: place by place
// the union of the weeks; consecutive places with the same weeks make one
// record, places without weeks none. In place order.
std::vector<TRectangleIndisponibilite> FusionnerPlage(const std::vector<TRectangleIndisponibilite>& touchees,
                                                      Byte type, Integer premiere, Integer derniere,
                                                      const TypeDomaineHebdomadaire& semaines);
// The pieces left of one record once the weeks are removed over the range:
// the places before it, the overlap with its remaining weeks, the places
// after it (each only when not empty).
std::vector<TRectangleIndisponibilite> DecouperPlage(const TRectangleIndisponibilite& fiche, Integer premiere,
                                                     Integer derniere, const TypeDomaineHebdomadaire& semaines);

// Adds the range (places `premiere` to `derniere`, the weeks) to the
// element's records of the type, merging the records it touches or
// overlaps and splitting them where the weeks differ; for an
// unavailability (type 1) the wishes over the range are removed first.
// Every change is signalled. False for an empty or reversed range or a
// missing element.
bool AjouterPlageIndisponibilite(Cardinal element, TTableIndisponibilites table, Integer premiere,
                                 Integer derniere, Byte type, const TypeDomaineHebdomadaire& semaines);
// Removes the weeks of the range from the records that overlap it,
// splitting them and deleting those left without weeks.
bool RetirerPlageIndisponibilite(Cardinal element, TTableIndisponibilites table, Integer premiere,
                                 Integer derniere, Byte type, const TypeDomaineHebdomadaire& semaines);
// Every record of a type of a resource.
bool SupprimerIndisponibilitesDeType(Cardinal ressource, Byte type);
// Copies every record of a resource onto another.
bool CopierIndisponibilites(Cardinal source, Cardinal cible);
// Replaces the current resource's records by one record a flagged place of
// the grid (bit 30: an unavailability, bit 28: a wish), over weeks 1 to 52;
// the range operations merge neighbouring places.
bool EnregistrerGrilleIndisponibilites(const TGrilleDisponibilite& grille);
// Protected resources are refused through RessourceInaccessibleHook
// (netlib/Droits.h).

// The place ranges of a rectangle from day d1 place f to day d2 place l
// (days counted from 0, `places` places a day): one range when d1 = d2 or
// when it covers whole days, else one per day.
std::vector<std::pair<Integer, Integer>> PlagesRectangle(Integer d1, Integer f, Integer d2, Integer l,
                                                         Integer places);
// Adds the rectangle to the current resource's records: 0 set, 2 refused
// (resource protected).
Integer ModifierIndisponibiliteRessource(Byte type, const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f,
                                         Integer d2, Integer l);
// Removes it: 0 done, 2 refused, 3 a range operation failed.
Integer SupprimerIndisponibiliteRessource(Byte type, const TypeDomaineHebdomadaire& semaines, Integer d1,
                                          Integer f, Integer d2, Integer l);

// The same over a list of resources (record numbers), the base's locked
// weeks taken out of the week set, the single rooms after every other
// resource. Counters: [0] set, [1] set in part, [2] refused (or failed).
void ModifierIndisponibilitesRessources(const TypeTableIndices& ressources, Byte type,
                                        const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f, Integer d2,
                                        Integer l, Integer compteurs[3]);
void SupprimerIndisponibilitesRessources(const TypeTableIndices& ressources, Byte type,
                                         const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f, Integer d2,
                                         Integer l, Integer compteurs[3]);
