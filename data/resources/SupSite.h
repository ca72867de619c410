// Sites (".SIT") and travel between sites (".TSI"). An establishment may
// teach on several sites; for each ordered pair of distinct sites a travel
// record tells how long the travel takes (minutes, 0 or more) or forbids the
// second site before a delay (negative values). Both tables follow the
// common shape of data/resources/UniteTable.h; the single `TSites` object
// (Sites.h) reaches them and keeps the site parameters.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The system colour of button faces, the colour of the default site and the
// answer for a site that does not exist (mapped to a real colour when
// painted).
constexpr TColor CouleurSiteParDefaut = TColor(0xFF00000Fu);

struct TFicheSite {
  Integer Adresse;       // AdresseArticle
  Cardinal Identifiant;  // stored, used by the travel records
  Byte Nom[31];          // 30; unique without regard to case
  TColor Couleur;
};
struct IndexSites {
  enum : Integer { Identifiant = 1, Adresse = 2, Nom = 3 };
};

struct TFicheTrajet {
  Integer Adresse;
  Cardinal Identifiant;
  Cardinal SiteDepart;   // site record numbers
  Cardinal SiteArrivee;
  Integer Valeur;        // minutes, or a prohibition (negative)
};
struct IndexTrajets {
  enum : Integer { Identifiant = 1, Adresse = 2, DepartArrivee = 3, ArriveeDepart = 4 };
};

constexpr Integer TailleStockeeSite = 40;
constexpr Integer TailleStockeeTrajet = 16;

// Prohibitions: not before the next day, the day after next, N days (-N),
// the next week, fortnight, month.
constexpr Integer TrajetPasAvantDemain = -1;
constexpr Integer TrajetPasAvantApresDemain = -2;
constexpr Integer TrajetPasAvantSemaine = Integer(0x80000001u);
constexpr Integer TrajetPasAvantQuinzaine = Integer(0x80000002u);
constexpr Integer TrajetPasAvantMois = Integer(0x80000003u);

extern TUniteTable<TFicheSite> UniteSites;
extern TUniteTable<TFicheTrajet> UniteTrajets;
inline TFicheSite* TableSites() { return UniteSites.Fiche(); }
inline TFicheTrajet* TableTrajets() { return UniteTrajets.Fiche(); }
extern Cardinal CompteurIdentifiantsSites;
extern Cardinal CompteurIdentifiantsTrajets;

// One room linked to a course over some weeks.
struct TSalleDeCours {
  Cardinal Salle = 0;
  Cardinal Lien = 0;  // the course-resource link
  TypeDomaineHebdomadaire Semaines;
};

// What sites need of units built elsewhere: the grid settings, the days, the
// courses and the base file. The units fill these; the defaults apply until
// then.
struct TServicesSites {
  // Grid places in an hour (1, 2, 4 or 6) and in a day. Defaults: 2, and
  // the days unit's PlacesParJour.
  THook<Integer()> NombrePlacesParHeure{[] { return Integer(2); }};
  THook<Integer()> NombrePlacesParJour{[] { return PlacesParJour(); }};
  // The day (1 Monday .. 7 Sunday) of a place of the week, and its name.
  // Defaults: the base parameters' JourDePlace; the day's long name.
  THook<Integer(Integer place)> JourDePlace{[](Integer place) { return ParametresBase()->JourDePlace(place); }};
  THook<std::string(Integer jour)> NomDuJour{[](Integer jour) { return ::NomDuJour(jour, true, false, false); }};
  // Courses: those that carry a site (course order), whether one carries
  // it, and the change of the site of courses over weeks. Defaults: none.
  THook<void(Cardinal site, std::vector<Cardinal>& cours)> CoursDuSite;
  THook<bool(Cardinal site)> CoursPorteSite;
  THook<void(const std::vector<Cardinal>& cours, Cardinal site, const TypeDomaineHebdomadaire& semaines)>
      ModifierSiteDesCours;
  // The current course: its own site (0: none), one of its two week sets,
  // its rooms with their links' weeks, and its record number (to save and
  // restore it). Defaults: no course.
  THook<Cardinal()> SiteDuCours;
  THook<TypeDomaineHebdomadaire(bool choix)> SemainesDuCours;
  THook<void(std::vector<TSalleDeCours>& salles)> SallesDuCours;
  THook<Cardinal()> CoursCourant;
  THook<bool(Cardinal cours)> AllerCours;
  // A room's own site changed (modification of the resource). Default:
  // the room record is written under CM_MODIFIER_SITE_RESSOURCE.
  THook<bool(Cardinal salle, Cardinal site)> ModifierSiteSalle;
  // Writes the base parameters into the open base file at once; answers
  // whether it was written. Default: nothing to write, true.
  THook<bool()> EcrireParametresFichier{[] { return true; }};
};
extern TServicesSites ServicesSites;
Integer NombrePlacesParHeure();
Integer NombrePlacesParJour();

// --- sites table ----------------------------------------------------------------------------

void ViderSite();
void CreerTableSites();
void LibererTableSites();
void DeclarerTableSites();
void SauverPointeurSite();
void RestaurerPointeurSite();
bool ConvertirSiteLu(const Byte* stocke, TFicheSite& fiche, Integer numero);
void ConvertirSiteEcrit(const TFicheSite& fiche, Byte* stocke);

// Lookups: found makes the record current (not found: the former one is
// read back).
bool AllerSiteNom(const std::string& nom);
bool AllerSiteIdentifiant(Cardinal identifiant);
bool AllerSiteDefaut();
bool AllerSiteNumeroReseau(Integer adresse);
// Answers that keep the current record.
Cardinal NumeroSiteDefaut();
Cardinal IdentifiantDeSite(Cardinal site);
Cardinal SiteDIdentifiant(Cardinal identifiant);
bool ExisteSite(Cardinal site);
bool ExisteSiteIdentifiant(Cardinal identifiant);
std::string NomDeSite(Cardinal site);
TColor CouleurDeSite(Cardinal site);
Integer NombreDeSites();
std::string NomSiteCourant();
TColor CouleurSiteCourante();
bool EstSiteDefautCourant();
// The default site's name (the text of "SupEtatNomSiteDefaut"), case included.
std::string NomSiteDefaut();
bool EstNomSiteDefaut(const std::string& nom);
// Walks the sites in the order of `index` (IndexSites; 0: record number), the site
// current at each call.
bool PourChaqueSite(Integer index, const std::function<bool()>& routine);

void CreerSitesParDefaut();
bool CreerSite(const std::string& nom, TColor couleur);
// Adds the buffer with the next identifier; on success the counter grows.
bool AjouterSite();
bool RenommerSiteCourant(const std::string& nom);
bool ModifierCouleurSiteCourant(TColor couleur);
// Leaves the site's courses without a site, moves its rooms to the default
// site and deletes its travel records, then the site. Without `forcer` the
// default site is kept.
bool SupprimerSiteCourant(bool forcer);

// --- travel table -----------------------------------------------------------------------------

void ViderTrajet();
void CreerTableTrajets();
void LibererTableTrajets();
void DeclarerTableTrajets();
void SauverPointeurTrajet();
void RestaurerPointeurTrajet();
bool ConvertirTrajetLu(const Byte* stocke, TFicheTrajet& fiche, Integer numero);
void ConvertirTrajetEcrit(const TFicheTrajet& fiche, Byte* stocke);
bool AllerTrajetNumeroReseau(Integer adresse);
// The travel record from one site to another (index 3); 0 when none.
Cardinal TrajetEntre(Cardinal depart, Cardinal arrivee);

bool CreerTrajet(Cardinal depart, Cardinal arrivee, Integer valeur);
bool AjouterTrajet();
// For every other site, in record-number order: (new, other) then (other,
// new), value 0. The new site is current.
void CreerTrajetsDuSite();
bool ModifierValeurTrajetCourant(Integer valeur);
bool ModifierValeurTrajetNumero(Cardinal trajet, Integer valeur);
bool SupprimerTrajetCourant(bool forcer);
void CreerTrajetsParDefaut();
// The travel records from the site, then those to it, each current at the
// call (the routine may delete it).
bool PourChaqueTrajetDuSite(Cardinal site, const std::function<bool()>& routine);
bool PourChaqueTrajetDuSiteCourant(const std::function<bool()>& routine);
Cardinal SiteDepartTrajet(Cardinal trajet);
Cardinal SiteArriveeTrajet(Cardinal trajet);
Integer ValeurDeTrajet(Cardinal trajet);
Integer NombreDeTrajets();

// --- clock texts ---------------------------------------------------------------------------------

// The clock text of a number of half places: hours, the separator (the
// text of "SupConstH" when none is given) and the minutes label of the half
// place; a blank in front of a one-digit hour; with `milliers` a blank
// before the last three digits of an hour of four digits or more.
void TexteHeureOption(Integer demiPlaces, std::string& texte, const std::string* separateur, bool milliers);
std::string TexteHeure(Integer demiPlaces, const std::string* separateur = nullptr);
std::string TexteHeureMilliers(Integer demiPlaces, const std::string* separateur = nullptr);
// The day of a place of the week, its begin label and, for N > 0, "-" and
// the end label of the place N - 1 later.
void TextePlageHoraire(Integer place, Integer nombre, std::string& texte);
