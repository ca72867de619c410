/*
 * Backs the list of calendars: names and period dates to show, and the commands to rename, create,
 * delete, duplicate or alter periods. Most functions work on the current record of the calendar
 * table, so the order of reads and moves matters. Commands report their refusals to the user
 * themselves in most cases, and return 0 or false. Entry and duplication both check that a name is
 * free before creating a calendar.
 */
#include "viewmodel/lists/CalendriersListe.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SuppressionSelection.h"

namespace {

bool CalendrierCourantExiste() { return Calendriers() && UniteCalendriers.Courant() != 0; }

constexpr Integer GenreInformation = 3;  // the message kinds of the message form

void Informer(const std::string& cle) { AfficherMessage(GenreInformation, TraduireCle(cle), "", MB_Ok); }

// AllerCalendrierParNom moves to the calendar it finds, so the search runs inside SansBouger to
// keep the current one.
bool NomCalendrierPris(const std::string& nom) {
  return UniteCalendriers.SansBouger<bool>(false, [&nom] { return AllerCalendrierParNom(nom); });
}

}  // namespace

std::string NomAfficheCalendrierCourant() {
  if (!CalendrierCourantExiste()) return "";
  const std::string nom = LireChaineCourte(Calendriers()->Nom, 30);
  return nom.empty() ? TraduireCle("SupConstDéfaut2") : nom;
}

bool DatesPeriode(const TypeDomaineHebdomadaire& semaines, TDateTime premiereDate, Integer jours, TDateTime& debut,
                  TDateTime& fin) {
  const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
  const Integer derniere = TMethodesDomaine::DerniereSemaine(semaines);
  // Weeks are numbered from 1, so 0 means an empty set: both dates become 0 and the result is
  // false.
  if (premiere == 0 || derniere == 0) {
    debut = fin = 0;
    return false;
  }
  // Only the first and last weeks count; gaps between them are ignored. Weeks 3 to 5 with 5 days
  // shown run from premiereDate + 14 to premiereDate + 28 + 4.
  debut = premiereDate + 7.0 * (premiere - 1);
  // The last day shown of the last week: its first day plus the days shown
  // less one (five days from a Monday end on the Friday).
  fin = premiereDate + 7.0 * (derniere - 1) + (jours - 1);
  return true;
}

void DatesPeriodeCalendrier(Integer periode, std::string& debut, std::string& fin) {
  // Cleared first, so every early return leaves both texts empty.
  debut.clear();
  fin.clear();
  if (!CalendrierCourantExiste() || periode < 0 || periode >= NombrePeriodesCalendrier_) return;
  TDateTime d = 0;
  TDateTime f = 0;
  if (!DatesPeriode(Calendriers()->Periodes[periode].Semaines, PremiereDateBase(),
                    ParametresUtilisateur()->Valeurs().NombreJoursAffiches, d, f))
    return;
  debut = DateToStr(d);
  fin = DateToStr(f);
}

std::string LibellePeriodeCalendrierCourant(Integer periode) {
  if (!CalendrierCourantExiste() || periode < 0 || periode >= NombrePeriodesCalendrier_) return "";
  const std::string nom = LireChaineCourte(Calendriers()->Periodes[periode].Nom, 12);
  // Periods are indexed from 0 but shown from 1: an unnamed period 0 is labelled with the number
  // 1.
  return nom.empty() ? TraduireCle("SupConstPériode2") + " " + std::to_string(periode + 1) : nom;
}

// Not a silent query: it informs the user when the answer is no. The number 0, a calendar still to
// be created, is accepted.
bool NomCalendrierModifiable(Cardinal calendrier) {
  const bool parDefaut = calendrier != 0 && calendrier == CalendrierParDefaut();
  if (parDefaut) Informer("EcrCalenCalendrierNonModifiable");
  return !parDefaut;
}

// Returns the number of the calendar that now bears the name, or 0 on refusal. With 0 as
// `calendrier` the entry creates one. The name is cut to 30 bytes before the search, so that the
// comparison uses the name that would be stored.
Cardinal ValiderNomCalendrier(Cardinal calendrier, const std::string& saisie) {
  if (!Calendriers() || EnConsultation() || !NomCalendrierModifiable(calendrier)) return 0;
  const std::string nom = TrimRight(saisie).substr(0, 30);
  const auto refus = [calendrier](const char* cle) {
    // The stored name goes back into the buffer the entry showed.
    XiLire(Calendriers(), calendrier);
    Informer(cle);
    return Cardinal(0);
  };
  const Cardinal porteur =
      UniteCalendriers.SansBouger<Cardinal>(0, [&nom] { return AllerCalendrierParNom(nom) ? UniteCalendriers.Courant() : 0; });
  // A calendar may keep its own name: only another holder is a duplicate. For a creation, any
  // holder is.
  if (porteur != 0 && porteur != calendrier) {
    ServicesHotesAffichage.Bip(0);
    return refus("SupConstCe_nom_est_déjà_dans_la_liste.10");
  }
  if (calendrier == 0) return CreerCalendrier(nom, 0) ? UniteCalendriers.Courant() : refus("EcrCalenModificationImpossible");
  // ModifierLibelleCalendrier receives only the name, so the calendar to rename must be made
  // current first.
  if (!XiLire(Calendriers(), calendrier)) return refus("EcrCalenModificationImpossible");
  return ModifierLibelleCalendrier(nom) ? calendrier : refus("EcrCalenModificationImpossible");
}

bool SupprimerCalendrierListe(Cardinal calendrier) {
  if (!Calendriers() || calendrier == 0) return false;
  // The default calendar is refused before any confirmation is asked.
  if (calendrier == CalendrierParDefaut()) {
    Informer("EcrCalenSuppressionImpossibleDefaut");
    return false;
  }
  TEnsembleNumeros selection;
  TableIndInsererTrie(calendrier, selection);
  const bool supprime = ConfirmerSuppressionCalendriers(selection);
  return supprime;
}

// The tag encodes the period. Tags 2 to 4 give period 0; 22 to 24 give 1, up to 52 to 54 for 4; 60
// to 69 go in pairs, so 64 and 65 both give 2. Other tags give -1.
Integer PeriodeDuBoutonCalendrier(Integer tag) {
  if (tag >= 2 && tag <= 4) return 0;
  if (tag >= 60 && tag <= 69) return (tag - 60) / 2;
  const Integer dizaine = tag / 10;
  const Integer unite = tag % 10;
  if (dizaine >= 2 && dizaine <= 5 && unite >= 2 && unite <= 4) return dizaine - 1;
  return -1;
}

bool AppliquerBoutonCalendrier(Integer tag, TypeDomaineHebdomadaire& semaines) {
  if (PeriodeDuBoutonCalendrier(tag) < 0) return false;
  if (tag >= 60) {
    // Even tags select all the weeks, odd tags none.
    semaines = tag % 2 == 0 ? TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine)
                            : TypeDomaineHebdomadaire{};
    return true;
  }
  // The unit digit is the step: one week in `pas` is kept, counted from the first week present.
  // From week 3 with step 2, weeks 4, 6, 8 go. Weeks are only removed, so one already absent stays
  // absent, and an empty set is left as it is.
  const Integer pas = tag % 10;
  const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
  if (premiere == 0) return true;
  for (Integer s = premiere; s <= kDerniereSemaine; ++s)
    if ((s - premiere) % pas != 0) semaines.Exclure(s);
  return true;
}

bool BoutonCalendrierCourant(Integer tag) {
  const Integer periode = PeriodeDuBoutonCalendrier(tag);
  if (periode < 0 || !CalendrierCourantExiste() || EnConsultation()) return false;
  // The change is made on a copy of the record, which ModifierCalendrier then receives whole.
  TFicheCalendrier fiche = *Calendriers();
  AppliquerBoutonCalendrier(tag, fiche.Periodes[periode].Semaines);
  return ModifierCalendrier(fiche);
}

std::string NomCopieCalendrier(const std::string& nom, Integer tentative) {
  return NomDeCopie(TraduireCle("SupConstCopieDe") + " ", nom, tentative);
}

Cardinal DupliquerCalendrier(Cardinal calendrier) {
  if (!Calendriers()) return 0;
  // Remembered so that a failure can make this calendar current again; after a success the copy is
  // the current one.
  const Cardinal avant = UniteCalendriers.Courant();
  const auto echec = [avant](const char* cle) {
    if (Calendriers()) XiLire(Calendriers(), avant);
    Informer(cle);
    return Cardinal(0);
  };
  if (EnConsultation()) return echec("EcrCalenDuplicationSansDroit");
  // The name is taken from a separate copy of the record, so later moves in the table cannot
  // change it.
  TFicheCalendrier source{};
  if (calendrier == 0 || !XiCopierFiche(Calendriers(), calendrier, &source))
    return echec("EcrCalenDuplicationImpossible");
  // The default calendar has no name: its copies are named after the name
  // it is shown with.
  std::string nom = LireChaineCourte(source.Nom, 30);
  if (nom.empty()) nom = TraduireCle("SupConstDéfaut2");
  for (Integer tentative = 1; tentative <= TentativesCopieCalendrierMax; ++tentative) {
    const std::string candidat = NomCopieCalendrier(nom, tentative);
    if (candidat.empty()) break;
    // Only a name taken moves on to the next candidate; any other refusal
    // of the creation stops the duplication.
    if (NomCalendrierPris(candidat)) continue;
    if (!CreerCalendrier(candidat, calendrier)) return echec("EcrCalenDuplicationImpossible");
    return UniteCalendriers.Courant();
  }
  // Reached when each candidate tried was taken, or when no further candidate name could be
  // formed.
  return echec("EcrCalenDuplicationNomsEpuises");
}
