// Headcounts, time texts and presence of the current resource.
#include "data/resources/EffectifsRessources.h"

#include <cmath>
#include <cstdio>

#include "containers/EnsembleNumeros.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"

TServicesEffectifs ServicesEffectifs;

namespace {

// Folds two cases into one null result: no resource table, and a table with no current record
// (number 0). Callers therefore need a single test before reading fields.
const TFicheRessource* Courante() {
  const TFicheRessource* r = Ressources();
  return r && XiNumeroCourant(Ressources()) != 0 ? r : nullptr;
}

// Which default separator a text takes when the caller gives none.
enum class TSeparateur { Maxima, Affichage };

// A number of seconds as a time text. `formeDuree`: the occupation texts,
// which take the duration form with the zero flag.
std::string TexteTemps(Int64 secondes, bool decimal, bool zero, const std::string* separateur,
                       TSeparateur defaut, bool formeDuree) {
  // The decimal form returns first, so the separator and formeDuree have no effect on it.
  if (decimal) return TCustomTime::SecondesEnTexte(2, ",", "", "00", zero ? "#0" : "0", secondes);
  // Only a null pointer selects a default; a caller's empty string is used as it is.
  const std::string sep = separateur     ? *separateur
                          : defaut == TSeparateur::Maxima ? TraduireCle("SupConstH")
                                                          : ServicesEffectifs.SeparateurAffichage();
  // Without decimal, zero matters only to the occupation texts; for the others the flag is ignored
  // and the ordinary form below applies.
  if (zero && formeDuree) return TCustomTime::DureeEnTexte(" ", false, false, sep, false, secondes);
  return TCustomTime::SecondesEnTexte(1, sep, "", "00", "0", secondes);
}

// A maximum in places as a time; empty while the grid has no places per hour.
std::string TexteMaximum(Integer places, bool decimal, bool zero, const std::string* separateur) {
  const Integer parHeure = NombrePlacesParHeure();
  if (parHeure <= 0) return {};
  // Widened to 64 bits and multiplied before dividing, so fractions of an hour survive: 5 places
  // at 2 per hour give 5 * 3600 / 2 = 9000 seconds, or 2 h 30.
  return TexteTemps(Int64(places) * 3600 / parHeure, decimal, zero, separateur, TSeparateur::Maxima, false);
}

std::string TexteMinutes(Int64 minutes, bool decimal, bool zero, const std::string* separateur) {
  return TexteTemps(minutes * 60, decimal, zero, separateur, TSeparateur::Affichage, true);
}

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Adds to the domain the days of the placed courses of a resource.
void AjouterPresence(Cardinal ressource, const TypeDomaineHebdomadaire& semaines, Integer parJour,
                     TDomaineDePresence& domaine) {
  // The callback answers false on every path, since true would end the walk at that course and
  // lose the days of the following ones.
  ServicesEffectifs.ParcourirCoursDeRessource(ressource, semaines, [&](const TCoursPresence& c) {
    if (!c.Place || c.Genre == 0 || c.Genre == 3 || c.Genre == 4) return false;
    // The quotient is the day from 0: with 10 places a day, place 23 falls on day 2.
    const Integer jour = c.PlaceSemaine / parJour;
    // The sign is tested on the place and not on the day, because integer division rounds towards
    // zero: -3 / 10 would pass as day 0. The upper bound keeps the index inside the seven week
    // sets.
    if (c.PlaceSemaine >= 0 && jour < 7) domaine.Jours[jour] += c.Semaines * semaines;
    return false;
  });
}

}  // namespace

// --- headcounts ------------------------------------------------------------------------------

Integer EffectifRessource() {
  // The order of the tests decides. Teachers and kinds beyond GenrePartieOption leave first with
  // the entered figure. Groups skip the GestionParEleves test, so they reach the last two lines
  // even in a base not managed by students. There, without GestionEffectif, an entered 30 wins
  // over a computed 24, while an entered 0 gives 24.
  const TFicheRessource* r = Courante();
  if (!r) return 0;
  const Integer saisi = r->EffectifSaisi, calcule = r->EffectifCalcule;
  if (r->Genre == GenreProfesseur || r->Genre > GenrePartieOption) return saisi;
  if (r->Genre != GenreGroupe && !ParametresEtablissement.GestionParEleves) return saisi;
  if (ParametresEtablissement.GestionEffectif) return calcule;
  return saisi == 0 ? calcule : saisi;
}

std::string TexteEffectifRessource() { return std::to_string(EffectifRessource()); }

std::string TexteEffectif() {
  const Integer e = EffectifRessource();
  return e == 0 ? std::string() : std::to_string(e);
}

std::string TexteEffectifNumero(Cardinal numero) {
  // TexteEffectif reads the current record, so it is run through SurNumero to apply to the given
  // number.
  return UniteRessources.SurNumero(numero, std::string(), TexteEffectif);
}

std::string TexteEffectifSaisi() {
  const TFicheRessource* r = Courante();
  return std::to_string(r ? r->EffectifSaisi : 0);
}

std::string TexteEffectifCalcule() {
  const TFicheRessource* r = Courante();
  return std::to_string(r ? r->EffectifCalcule : 0);
}

// --- hours -------------------------------------------------------------------------------------

std::string TexteMH(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  return r ? TexteMaximum(r->MaxJour, decimal, zero, separateur) : std::string();
}

std::string TexteMHH(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  return r ? TexteMaximum(r->MaxSemaine, decimal, zero, separateur) : std::string();
}

std::string TexteOccupation(bool decimal, bool zero, const std::string* separateur) {
  if (!Courante()) return {};
  MettreAJourRessourceCourante();
  // Fetched again because the update may have changed the record or the current position; the
  // values shown must be those it left.
  const TFicheRessource* r = Courante();
  if (!r) return {};
  if (r->Genre == GenreSalle) {
    char texte[32];
    // Occupation has three meanings here: a percentage for a single room, a count for a room with
    // several occurrences, and minutes for the other kinds, handled below.
    if (r->Occurrences() == 1) std::snprintf(texte, sizeof texte, "%3d %%", int(r->Occupation));
    else std::snprintf(texte, sizeof texte, "%2d", int(r->Occupation));
    return texte;
  }
  return TexteMinutes(r->Occupation, decimal, zero, separateur);
}

Integer OccupationPeriodeRessourceCourante() {
  const TFicheRessource* r = Courante();
  if (!r) return 0;
  return ParametresEtablissement.ApportProfesseurAnnuel ? r->AutreOccupation : r->Occupation;
}

// The service is held in hundredths of an hour, 36 seconds each. 1833 gives 65988 seconds, that is
// 18 h 19 min 48 s; the added 30 seconds bring the minutes to 20.
std::string TexteQuotiteProfesseur(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  if (!r) return {};
  if (r->QuotiteService() == 0) return "-";
  // Half a minute added so that the minutes shown are the nearest.
  return TexteTemps(Int64(r->QuotiteService()) * 36 + 30, decimal, zero, separateur, TSeparateur::Affichage, false);
}

std::string TexteHeuresPlaceesProfesseur(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  return r ? TexteMinutes(r->MinutesPonderees, decimal, zero, separateur) : std::string();
}

std::string TexteEcartPonderationProfesseur(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  // Widened before the subtraction to avoid a 32-bit overflow. The result is negative when
  // weighting lowers the placed minutes below the occupation.
  return r ? TexteMinutes(Int64(r->MinutesPonderees) - r->Occupation, decimal, zero, separateur) : std::string();
}

double EcartHoraireProfesseur() {
  const TFicheRessource* r = Courante();
  if (!r) return 0;
  const bool annuel = ParametresEtablissement.ApportProfesseurAnnuel;
  const Integer semaines = TMethodesDomaine::NombreSemaines(ServicesEffectifs.SemainesTravail());
  // With no working week the weekly service would be multiplied by 0 and all the placed minutes
  // would appear as a gap, so 0 is returned. An annual service does not depend on the week count.
  if (semaines == 0 && !annuel) return 0;
  Int64 du = TCustomTime::CentiemesEnMinutes(r->QuotiteService());
  // A weekly service is due once per working week; an annual one is already the whole amount. For
  // 1800 hundredths (1080 minutes) over 2 weeks, 2160 minutes are due, and 2250 placed give 90 *
  // 100 / 60 = 150 hundredths.
  if (!annuel) du *= semaines;
  return double(Int64(r->MinutesPonderees) - du) * 100.0 / 60.0;
}

std::string TexteEcartHoraireProfesseur(bool decimal, bool zero, const std::string* separateur) {
  const TFicheRessource* r = Courante();
  if (!r) return {};
  const double ecart = EcartHoraireProfesseur();
  // Empty only when there is neither gap nor occupation; a teacher whose placed hours exactly
  // match the service still gets a zero text.
  if (ecart == 0 && r->Occupation == 0) return {};
  // Hundredths of an hour are 36 seconds each.
  return TexteTemps(std::llround(ecart * 36.0), decimal, zero, separateur, TSeparateur::Affichage, false);
}

double RapportT2T1Professeur() {
  const TFicheRessource* r = Courante();
  if (!r || r->Genre != GenreProfesseur) return 0;
  return ServicesEffectifs.RapportT2T1Statut(Cardinal(r->Statut()));
}

std::string TexteNombreOccurrencesSalle() {
  const TFicheRessource* r = Courante();
  return std::to_string(r ? r->Occurrences() : 0);
}

std::string NomCalendrierRessource() {
  const TFicheRessource* r = Courante();
  // The range test relies on the numeric order of the kinds: those from GenreGroupe to
  // GenrePartieOption have a calendar name here.
  if (!r || r->Genre < GenreGroupe || r->Genre > GenrePartieOption) return {};
  const Cardinal calendrier = Cardinal(r->Calendrier());
  // Calendar 1 takes its name from the translations and needs no calendar table. 0 means none, and
  // other numbers are looked up, with an empty name if the record can't be copied.
  if (calendrier == 1) return TraduireCle("SupConstDéfaut2");
  if (calendrier == 0 || !Calendriers()) return {};
  TFicheCalendrier fiche{};
  if (!XiCopierFiche(Calendriers(), calendrier, &fiche)) return {};
  return LireChaineCourte(fiche.Nom, 30);
}

// --- presence ----------------------------------------------------------------------------------

void DomaineDePresence(TDomaineDePresence& domaine) {
  // Cleared before any test, so that an early return leaves an empty presence and not the caller's
  // previous content.
  domaine = TDomaineDePresence{};
  const TFicheRessource* r = Courante();
  const Integer parJour = NombrePlacesParJour();
  // A grid without places per day must stop here, as AjouterPresence divides by parJour.
  if (!r || parJour <= 0 || !ServicesEffectifs.ParcourirCoursDeRessource) return;
  const TypeDomaineHebdomadaire semaines = ServicesEffectifs.SemainesTravail();
  // Kept before the move to the class, which changes the current number; it is compared with the
  // class's below.
  const Cardinal numero = XiNumeroCourant(Ressources());
  const bool partie = EstPartie(r->Genre);
  AjouterPresence(numero, semaines, parJour, domaine);
  if (partie) {
    // A part is present on the days of its class's courses too.
    TGardePosition garde(UniteRessources);
    // The move changes the current resource; the guard declared above restores the part when this
    // block ends.
    if (AllerRessourceDeRattachement()) {
      const Cardinal classe = XiNumeroCourant(Ressources());
      // If the attachment leads back to the same record, its courses have already been added.
      if (classe != numero) AjouterPresence(classe, semaines, parJour, domaine);
    }
  }
}

// Unlike DomaineDePresence, the domain is not cleared, so successive calls accumulate several
// resources. The caller starts from an empty one.
void AjouterDomaineDePresenceRessource(Cardinal ressource, TDomaineDePresence& domaine) {
  const Integer parJour = NombrePlacesParJour();
  if (parJour <= 0 || !ServicesEffectifs.ParcourirCoursDeRessource) return;
  AjouterPresence(ressource, ServicesEffectifs.SemainesTravail(), parJour, domaine);
}

Integer NombreJoursDePresence() {
  TDomaineDePresence d;
  DomaineDePresence(d);
  Integer n = 0;
  // Counts day and week pairs: presence on day 0 in 3 weeks and on day 1 in 2 weeks gives 5.
  // Several courses on the same day of a week count once, as they share one set element.
  for (const TypeDomaineHebdomadaire& jour : d.Jours) n += TMethodesDomaine::NombreSemaines(jour);
  return n;
}

std::string TexteNombreJoursDePresence() { return std::to_string(NombreJoursDePresence()); }

void CoursDeRessource(TypeTableIndices& liste) {
  // The list is left as received on this return, and is only added to otherwise; the caller must
  // initialise it first.
  if (!Courante() || !ServicesEffectifs.ParcourirCoursDeRessource) return;
  ServicesEffectifs.ParcourirCoursDeRessource(
      XiNumeroCourant(Ressources()), TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine),
      [&liste](const TCoursPresence& c) {
        TableIndInsererTrie(c.Cours, liste);
        return false;
      });
}

// Without a current resource the list stays empty and ActualiserCours is still called with it.
void ActualiserCoursDeRessource() {
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  CoursDeRessource(liste);
  ServicesEffectifs.ActualiserCours(liste);
}
