// What the resource lists do with a value entered in a cell or chosen for
// the selected rows, without widgets: the checks of the lists (a protected
// room, the rights over parts and classes, a group's component rows), the
// change through the data layer's resource operations, the refusal
// messages, the re-sort of the list sorted on the changed column and the
// signal of the change. The in-place entries, pick lists and dialogs that
// give the values are in display/lists/ColonnesRessourcesDessin.h. Qt-free:
// the messages go through AfficherMessage (netlib/NetHooks.h), the beep,
// the refresh and the current tab's keys through the hosts' table
// (viewmodel/common/HotesAffichage.h).
//
// Every routine works on the current resource (the row's, made current by
// AccederLigneRessource) and on RessourceEnSaisie, the copy of its record
// taken when the row was entered.
//
//   if (ValiderCodeSaisi(texte) == TIssueSaisie::Refusee) ... the old code is shown again
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// How an entered value ended.
enum class TIssueSaisie : Byte {
  Inchangee,     // nothing to change (or a value refused without a change)
  Modifiee,      // the resource changed
  Refusee,       // refused with the list's message; the value under entry is put back
  RefusSignale,  // refused, the operation already said why: the entry stops
};

// --- the lists' checks -------------------------------------------------------------------

// A resource of the kind and partition other than `sauf` holds the code (a
// code names one row of its list; case ignored). Empty codes may repeat.
bool CodeRessourcePris(Byte genre, Integer partition, const std::string& code, Cardinal sauf);
// The resource of the kind typed on a creation line (RessourceEnSaisie's
// code, name and first name) made, then current: false and nothing written
// when the name is empty, another resource of the kind holds the code, or
// its name, first name and code all (two teachers named alike differ by
// their first name or code), or without the right.
bool CreerRessourceDeLaListe(Byte genre);

// A room the connected user may not reach: refused; with `message` (the
// line entered cell after cell) the protection alert is shown.
bool SalleProtegeeRefusee(bool message);
// A TD or option part without DroitModifierTD, a class without
// DroitModifierDiplome: refused.
bool DroitsPartiesEtClassesRefuses();
// On the groups list, a row showing a member of a group (the current
// relation's two kinds differ): refused.
bool LigneComposanteRefusee();

// --- cell values -------------------------------------------------------------------------

// Right-trimmed, at most 16 characters. A code another resource of the
// kind holds is refused with "EcrRessoCodeDejaDansListe", the resource's
// code going back into RessourceEnSaisie.
TIssueSaisie ValiderCodeSaisi(const std::string& texte);
// Trimmed, at most 30 characters. An empty name is refused without a
// message (the old one stays); on the creation line the name only goes
// into RessourceEnSaisie; a name already used is refused with
// "SupConstCe_nom_est_déjà_dans_la_liste.10".
TIssueSaisie ValiderNomSaisi(const std::string& texte, bool creation);
// Spaces removed; not a number: unchanged; outside 1 to 12: the alert
// "EcrRessoNBMoisDeTravail" and unchanged.
TIssueSaisie ValiderNombreMoisSaisi(const std::string& texte);
// Spaces removed; nothing typed: unchanged; not a whole number from 0 to
// 99999: refused with "EcrRessoEffectifInvalide"; else the entered headcount.
TIssueSaisie ValiderEffectifSaisi(const std::string& texte);
// The long label of a class, right-trimmed, at most 73 characters.
TIssueSaisie ValiderLibelleLongSaisi(const std::string& texte);
// The apprentice-centre quotas, entered in minutes and kept in hundredths.
enum class TQuotiteCFA : Byte { Mensuelle, T1, T1MaxHebdo, T1MaxCycle, T3 };
TIssueSaisie ValiderQuotiteSaisie(TQuotiteCFA quotite, Integer minutes);
// The starting value of those entries: the quota of RessourceEnSaisie in minutes.
Integer MinutesQuotiteEnSaisie(TQuotiteCFA quotite);
// Row r (from 1) of the maxima pick lists: r - 1 places a day, (r - 1)
// hours a week.
TIssueSaisie ValiderMaxHeuresJour(Integer r);
TIssueSaisie ValiderMaxHeuresSemaine(Integer r);
// Toggles: visibility, publication, the overtime computing mode, the
// class's links that follow its students.
TIssueSaisie BasculerVisibiliteCourante();
TIssueSaisie BasculerPublicationCourante();
TIssueSaisie BasculerModeCalculCourant();
TIssueSaisie BasculerLiensEleveCourant();
// The headcount entry starts from the entered headcount under entry.
Integer EffectifEnSaisie();

// The starting texts of the entries: the code and name under entry, the
// working months, the headcount (a part shown under the "COMPOSANTE"
// display of the classes or groups starts from its own), the class's
// long label.
std::string CodeEnSaisie();
std::string NomEnSaisie();
std::string NombreMoisCourant();
Integer EffectifDepartSaisie();
std::string LibelleLongCourant();

// --- re-sorting --------------------------------------------------------------------------

// The list of the current tab ("PROFESSEURS", "CLASSES", "SALLES", or the
// groups list under "GROUPES") sorted again on its screen criterion.
void RetrierListeOngletCourant();
// The list of that list type sorted again when its screen criterion is `critere`.
void RetrierSiTrieSur(Byte typeListe, Byte critere);
// The list of that list type sorted again on its screen criterion.
void RetrierListe(Byte typeListe);

// --- the selected resources --------------------------------------------------------------

// The resources of the rows shown selected in the current list, sorted.
void RessourcesSelectionnees(TypeTableIndices& ressources);
// Every selected teacher gets the password (cut to 30); false when nothing
// changed. The password is neither shown nor written anywhere else.
bool ModifierMotDePasseSelection(const std::string& motDePasse);
// A number of rooms for the selected rooms: 0 or less is refused with
// "EcrRessoValeurSaisieSupZero"; rooms out of reach or whose number may
// not change are left and reported once with "EcrRessoSalleNonModifiable".
void AffecterNbSallesSelection(Integer nombre);
// The entered headcount of the selected resources (the groups list keeps
// its groups only); rooms out of reach are left and reported.
void AffecterEffectifSelection(Integer effectif);
// How many of the selected resources the user may not reach.
Integer NombreSelectionneesInaccessibles();
// The first selected resource's entered headcount and number of rooms (0 when none).
Integer EffectifPremiereSelection();
Integer NombreSallesPremiereSelection();

// The values chosen in the pick lists for the selected rows (rows from 1 of
// the lists of ColonnesRessources.h): a civility (teachers), a maximum of
// hours (row r: r - 1 places a day, r - 1 hours a week), a curriculum (row
// 1: none), a calendar; the links that follow the students (classes). The
// resources the user may not change are left by the operations; a part or
// class current without the right is reported first.
void AffecterCiviliteSelection(Integer ligne);
void AffecterMaxHeuresSelection(bool parJour, Integer ligne);
void AffecterCursusSelection(Integer ligne);
void AffecterCalendrierSelection(Integer ligne);
void PrendreEnCompteElevesSelection(Byte valeur);
// After the publication of the selection changed: refresh, and the list
// sorted again when it is sorted on its publishable column.
void ActualiserApresPublication();
// The curriculum and calendar cells of a class: the row chosen.
TIssueSaisie ValiderCursusChoisi(Integer ligne);
TIssueSaisie ValiderCalendrierChoisi(Integer ligne);

// A site for the selected rooms of the rooms list (`site` a site record,
// 0 none): the single rooms of a room group keep their group's; rooms out
// of reach are left and reported with "EcrRessoSalleNonModifiable".
void AffecterSiteSelection(Integer site);
// The course details of an apprentice-centre family value ("T1", "T2",
// "T3", "A1", "A2") for the current element of the current kind's list:
// over the week of the weekly follow-up's first selected row when that
// frame exists, else the user's working weeks (every week on the
// "CFARECAPANNUEL" display). Nothing without the family "CFA" and the value.
void DetailCoursRubrique(const std::string& valeur);

// What these ask of the screens above. Defaults: nothing.
struct TServicesEditionListesDonnees {
  // The students list sorted again on its screen criteria.
  THook<void()> TrierEtudiants;
  // The main window's calendar selector follows the course card's calendar
  // when the card holds one course.
  THook<void()> SelectionnerCalendrierFicheCours;
  // The weekly apprentice-centre follow-up: the row number of its first
  // selected row (0 when the frame does not exist or has none), and whether
  // its rows are the ranks of the working weeks (else week numbers).
  THook<Integer()> LigneSuiviCFA;
  THook<bool()> SuiviParSemainesTravaillees;
  // The course-details dialog of a family value for the weeks and element.
  THook<void(const std::string& valeur, const TypeDomaineHebdomadaire& semaines, Cardinal element)>
      AfficherDetailCoursRubrique;
};
extern TServicesEditionListesDonnees ServicesEditionListesDonnees;

// --- texts --------------------------------------------------------------------------------

// The title of the teachers' family column: the name of the family shown
// for teachers when the base has families for them, else "SupConstFamille1".
std::string TexteTitreFamille();
// The current resource's occupation over the period (minutes): as a number,
// hours and hundredths after ","; otherwise with `second` the duration with
// blanks between thousands of hours, else hours, the separator and minutes.
std::string TexteHeuresRessource(bool nombre, bool second, const std::string& separateur);
// The sum over the weeks of the current teacher's weekly service quota, in
// hours and hundredths.
std::string TexteQuotiteRessourceSemaines(const TypeDomaineHebdomadaire& semaines);
// Every byte of the current civility record set to zero.
void ViderCiviliteCourante();

// --- subjects of teachers ----------------------------------------------------------------

// One row of the subjects-of-teachers dialog.
struct TLigneMatiereEnseignants {
  Cardinal Matiere = 0;  // 0: a family header row
  bool Coche = false;    // every teacher has the subject
  bool Partiel = false;  // some but not all have it
  bool Change = false;
  bool Replie = false;
  bool Montre = true;
  std::string Texte;
};
// What the dialog's rows need of the subjects' units; the defaults read
// and change the subjects and resource-subject tables.
std::vector<Cardinal> MatieresOffertes();
std::string TexteMatiereOfferte(Cardinal matiere);
bool MatiereExtraite(Cardinal matiere);
bool ProfesseurAMatiere(Cardinal ressource, Cardinal matiere);
void AjouterMatiereProfesseurs(const std::vector<Cardinal>& ressources, Cardinal matiere);
void SupprimerMatieresProfesseurs(const std::vector<Cardinal>& ressources, const std::vector<Cardinal>& matieres);
struct TServicesMatieresEnseignants {
  // Every subject offered (all but the first of the subjects' name order,
  // the invisible ones left out when the user filters them), in that order.
  THook<std::vector<Cardinal>()> Matieres{MatieresOffertes};
  // Name and code text of a subject; whether its two extraction bytes are set.
  THook<std::string(Cardinal matiere)> Texte{TexteMatiereOfferte};
  THook<bool(Cardinal matiere)> Extraite{MatiereExtraite};
  // Whether the teacher teaches the subject.
  THook<bool(Cardinal ressource, Cardinal matiere)> RessourceAMatiere{ProfesseurAMatiere};
  // The teachers get the subject, lose the subjects.
  THook<void(const std::vector<Cardinal>& ressources, Cardinal matiere)> AjouterMatiere{AjouterMatiereProfesseurs};
  THook<void(const std::vector<Cardinal>& ressources, const std::vector<Cardinal>& matieres)> SupprimerMatieres{
      SupprimerMatieresProfesseurs};
  // The subjects-of-teachers dialog over the rows: true when validated
  // (the rows then hold the user's changes). Default: not validated.
  THook<bool(std::vector<TLigneMatiereEnseignants>& lignes)> Dialogue;
};
extern TServicesMatieresEnseignants ServicesMatieresEnseignants;

// The rows for the teachers (resource record numbers); `extraitesSeules`:
// only the extracted subjects are shown.
std::vector<TLigneMatiereEnseignants> RemplirMatieresEnseignants(const std::vector<Cardinal>& enseignants,
                                                                 bool extraitesSeules);
// A click on a subject row: ticked when it was neither ticked nor grey,
// else cleared; the row is marked changed.
void BasculerLigneMatiereEnseignant(TLigneMatiereEnseignants& ligne);
// The changed rows: a ticked one gives the subject to every teacher, a
// cleared one (not grey) takes it from all of them; a grey row untouched
// changes nothing.
void ValiderMatieresEnseignants(const std::vector<TLigneMatiereEnseignants>& lignes,
                                const std::vector<Cardinal>& enseignants);
// The dialog for a set of teachers' relation records: false for an empty
// set, without a subject to offer ("EcrSelecPasElementCorrespondantSelection"
// shown) or when not validated.
bool ModifierMatieresEnseignants(const std::vector<Cardinal>& relations, bool extraitesSeules);
// The subjects of the current row's teacher, then the list rebuilt.
void EditerMatieresLigneCourante();
// The subjects of the teachers selected in the teachers list.
void ModifierMatieresSelection();
