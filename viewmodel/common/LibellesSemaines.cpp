/*
 * Turns week numbers, week sets, calendar periods, subjects and sub-families into display text.
 * Week texts start from the base's first date and its working days; the others read table records.
 * A function taking a record number goes through the table's SurNumero and reuses the text code
 * written for the current record, while calendar periods are read from a local copy of the record.
 * Absent tables give an empty text, zero or false, so callers need no test of their own.
 */
#include "viewmodel/common/LibellesSemaines.h"

#include "data/courses/SupMatiere.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

// --- week sets over days ---------------------------------------------------------------------

std::string TMethodesDomaineZV::LibelleDomaineJour(const TypeDomaineHebdomadaire& semaines, Integer jour,
                                                   TDateTime premiereDate, const std::string& style) {
  // Days arrive here as 1 to 7 and the inherited functions count them from 0, hence the 1 taken
  // off in this and the next two methods. The first date is passed on unchanged.
  return LibelleJour(semaines, jour - 1, premiereDate, style);
}

std::string TMethodesDomaineZV::LibelleDomainePeriode(const TypeDomaineHebdomadaire& semaines, Integer premierJour,
                                                      TDateTime premiereDate, Integer dernierJour,
                                                      const std::string& style) {
  return LibellePeriode(semaines, premierJour - 1, premiereDate, dernierJour - 1, style);
}

std::string TMethodesDomaineZV::LibelleDomaineContinuites(const TypeDomaineHebdomadaire& semaines,
                                                          Integer premierJour, TDateTime premiereDate,
                                                          Integer dernierJour, const std::string& style) {
  // Answered here, before any run of weeks is looked for.
  if (NombreSemaines(semaines) == 0) return "?";
  return LibelleDomaine(semaines, premierJour - 1, premiereDate, dernierJour - 1, style);
}

// --- weeks ----------------------------------------------------------------------------------------

namespace {

// The date of a working day (1 Monday .. 7) of week n.
TDateTime DateDuJour(Integer semaine, Integer jour) {
  // A TDateTime counts in days, so weeks add 7 each. Day 1 of week 3 is 14 days after the base's
  // first date, and day 6 is 19 days after it.
  return PremiereDateBase() + 7.0 * (semaine - 1) + (jour - 1);
}

Integer PremierJourOuvre() { return JoursOuvresBase().PremierJourOuvre(); }
Integer DernierJourOuvre() { return JoursOuvresBase().DernierJourOuvre(); }

}  // namespace

std::string LibelleSemaine(Integer semaine) {
  // The user's numbering mode changes only the number shown; the dates between brackets are still
  // computed from `semaine`.
  const bool calendaire = ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires;
  return TraduireCle("SupConstSemaine1") + " " +
         TMethodesCalendrier::LibelleSemaine(semaine, calendaire, PremiereDateBase()) + " (" +
         TraduireCle("SupConstDuDate") + " " + DateToStr(DateDuJour(semaine, PremierJourOuvre())) + " " +
         TraduireCle("SupConstAuDate") + " " + DateToStr(DateDuJour(semaine, DernierJourOuvre())) + ")";
}

std::string LibelleDatesSemaine(Integer semaine, const std::string& format) {
  return TraduireCle("SupConstDuDate") + " " + FormatDateTime(format, DateDuJour(semaine, PremierJourOuvre())) +
         " " + TraduireCle("SupConstAuDate") + " " + FormatDateTime(format, DateDuJour(semaine, DernierJourOuvre()));
}

std::string DateFinSemaine(Integer semaine) {
  // DateFinDomaine relies on this test too: a set whose last week falls outside the range gives an
  // empty text.
  if (semaine < 1 || semaine > 52) return {};
  return DateToStr(DateDuJour(semaine, DernierJourOuvre()));
}

std::string DateFinDomaine(const TypeDomaineHebdomadaire& semaines) {
  return DateFinSemaine(TMethodesDomaine::DerniereSemaine(semaines));
}

// --- calendars ------------------------------------------------------------------------------------

namespace {

// The calendar of a class or part (record number), 0 for another resource
// or one without a calendar.
Cardinal CalendrierDeRessource(Cardinal ressource) {
  // The lambda reads the current record of Ressources(), so it only makes sense inside SurNumero,
  // which places the table on the number asked. Kinds other than class and part answer 0, which
  // callers take as "no calendar".
  return UniteRessources.SurNumero(ressource, Cardinal(0), [] {
    const TFicheRessource* r = Ressources();
    const bool avecCalendrier = r->Genre == GenreClasse || r->Genre == GenrePartieTD || r->Genre == GenrePartieOption;
    return avecCalendrier ? Cardinal(r->Calendrier()) : Cardinal(0);
  });
}

// Takes the record as a parameter so that it serves both the current calendar and a copied one.
std::string NomPeriode(const TFicheCalendrier& calendrier, Integer periode) {
  static const char* const defauts[NombrePeriodesCalendrier_] = {
      Q_CLE_TRADUCTION("SupConstPériode_14"), Q_CLE_TRADUCTION("SupCalenPeriode2"),
      Q_CLE_TRADUCTION("SupCalenPeriode3"), Q_CLE_TRADUCTION("SupCalenPeriode4"),
      Q_CLE_TRADUCTION("SupCalenPeriode5")};
  // Guards both the record's periods and the table of default names, which are indexed by the same
  // rank.
  if (periode < 0 || periode >= NombrePeriodesCalendrier_) return {};
  const std::string nom = LireChaineCourte(calendrier.Periodes[periode].Nom, 12);
  return nom.empty() ? TraduireCle(defauts[periode]) : nom;
}

}  // namespace

std::string NomCalendrierCourant() { return Calendriers() ? LireChaineCourte(Calendriers()->Nom, 30) : std::string(); }

std::string NomCalendrier(Cardinal calendrier) {
  return UniteCalendriers.SurNumero(calendrier, std::string(), [] { return NomCalendrierCourant(); });
}

std::string NomPeriodeCalendrier(Integer periode) {
  return Calendriers() ? NomPeriode(*Calendriers(), periode) : std::string();
}

void PeriodesCalendrierRessource(Cardinal ressource, std::vector<std::string>& lignes) {
  const Cardinal calendrier = CalendrierDeRessource(ressource);
  TFicheCalendrier fiche{};
  // The record is copied into `fiche`, so the current calendar does not move. Lines are appended
  // to `lignes` without clearing it; on any of these failures it is left as it was.
  if (calendrier == 0 || !Calendriers() || !XiCopierFiche(Calendriers(), calendrier, &fiche)) return;
  for (Integer p = 0; p < NombrePeriodesCalendrier_; ++p)
    lignes.push_back(NomPeriode(fiche, p) + " : " +
                     TMethodesDomaineZV::LibelleDomaineContinuites(fiche.Periodes[p].Semaines, PremierJourOuvre(),
                                                                   PremiereDateBase(), DernierJourOuvre(),
                                                                   "au dd mmm yy"));
}

bool PeriodeDeCalendrier(const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Integer& periode) {
  // Tested first because an empty set would otherwise match a period that has no weeks.
  if (TMethodesDomaine::NombreSemaines(semaines) == 0) return false;
  const Cardinal calendrier = CalendrierDeRessource(ressource);
  TFicheCalendrier fiche{};
  if (calendrier == 0 || !Calendriers() || !XiCopierFiche(Calendriers(), calendrier, &fiche)) return false;
  for (Integer p = 0; p < NombrePeriodesCalendrier_; ++p) {
    // The weeks must be exactly equal: a set covering part of a period does not match. When two
    // periods have the same weeks, the lower rank wins. `periode` is written only on success.
    if (fiche.Periodes[p].Semaines == semaines) {
      periode = p;
      return true;
    }
  }
  return false;
}

// --- subjects ---------------------------------------------------------------------------------

std::string NomMatiereSelonMode(bool parCode) {
  const TFicheMatiere* m = TableMatieres();
  if (!m) return {};
  const std::string nom = LireChaineCourte(m->Nom, 30);
  if (nom.empty()) return {};
  const std::string code = LireChaineCourte(m->Code, 16);
  if (!parCode || code.empty()) return nom;
  // The cuts follow the lengths read above: a code of 16 plus " - " makes 19, and a name of 30
  // brings the whole to 49.
  return ((code + " - ").substr(0, 19) + nom).substr(0, 49);
}

std::string NomMatiereCourante() {
  return NomMatiereSelonMode(ParametresUtilisateur()->Valeurs().AfficherCodeMatiere);
}

std::string NomMatiere(Cardinal matiere) {
  return UniteMatieres.SurNumero(matiere, std::string(), [] { return NomMatiereCourante(); });
}

std::string TexteMatiere(bool parCode, bool avecNom, bool avecNomComplet) {
  const TFicheMatiere* m = TableMatieres();
  if (!m) return {};
  // `parCode` has two roles: with the name it asks for the code in front, without it the code
  // stands alone. If both flags are false the text starts empty, and the full name is then used
  // without a dash.
  std::string texte = avecNom ? NomMatiereSelonMode(parCode) : parCode ? LireChaineCourte(m->Code, 16) : std::string();
  const std::string complet = LireChaineCourte(m->NomComplet, 65);
  if (avecNomComplet && !complet.empty()) texte = texte.empty() ? complet : texte + " - " + complet;
  return texte;
}

namespace {

// Passes through whole seconds so that both forms come from the same value. With 4 places per
// hour, 7 places are 6300 seconds: "1,75" in decimal, or 1 hour 45 otherwise. Fractions are
// truncated: one place of three per hour gives "0,33".
std::string TexteLimiteHoraire(Integer places, bool decimal, bool diese, const std::string& unite) {
  const Integer parHeure = NombrePlacesParHeure();
  // Int64 is applied before the multiplication so that it cannot overflow, and a zero number of
  // places per hour gives 0 instead of a division by zero.
  const Int64 secondes = parHeure > 0 ? Int64(places) * 3600 / parHeure : 0;
  const Int64 heures = secondes / 3600;
  if (decimal) {
    const Int64 centiemes = (secondes % 3600) * 100 / 3600;
    return FormatFloat(diese ? "#0" : "0", double(heures)) + "," + FormatFloat("00", double(centiemes));
  }
  const Int64 minutes = (secondes % 3600) / 60;
  // The unit serves only the hours and minutes form; the decimal form has already returned with a
  // comma.
  const std::string sep = unite.empty() ? TraduireCle("SupConstH") : unite;
  return IntToStr(heures) + sep + (minutes < 10 ? "0" : "") + IntToStr(minutes);
}

}  // namespace

// The subject's limit is stored in places, and TexteLimiteHoraire converts it with the base's
// places per hour.
std::string TexteMHJMatiere(bool decimal, bool diese, const std::string& unite) {
  return TableMatieres() ? TexteLimiteHoraire(TableMatieres()->MaxHeuresJour, decimal, diese, unite) : std::string();
}

std::string TexteMHHMatiere(bool decimal, bool diese, const std::string& unite) {
  return TableMatieres() ? TexteLimiteHoraire(TableMatieres()->MaxHeuresSemaine, decimal, diese, unite)
                         : std::string();
}

// --- sub-families -----------------------------------------------------------------------------

Cardinal SousFamilleElement(Integer rang, Byte genre) {
  // The kind indexes ElementsFamilles just below, so it must be checked first.
  if (genre >= NombreGenresFamille || !Familles()) return 0;
  const TElementsFamille& elements = ElementsFamilles[genre];
  // The hook may be unset for a kind, which then counts as having no current element.
  const Cardinal element = elements.ElementCourant ? elements.ElementCourant() : 0;
  if (element == 0) return 0;
  // AllerFamilleDeRang moves the families' current record, so the number is read inside
  // SansBouger, which puts the table back afterwards. A rank with no family gives 0, and no
  // sub-family is looked up.
  const Cardinal famille = UniteFamilles.SansBouger(Cardinal(0), [&] {
    return AllerFamilleDeRang(rang, genre) ? XiNumeroCourant(Familles()) : Cardinal(0);
  });
  return famille != 0 ? SousFamilleDElement(famille, element) : 0;
}

std::string NomSousFamilleCourante() { return SousFamilles() ? NomSousFamille() : std::string(); }

std::string NomSousFamille(Cardinal sousFamille) {
  // Inside the lambda, NomSousFamille() is the overload without argument, which reads the current
  // record; this is not a recursion.
  return UniteSousFamilles.SurNumero(sousFamille, std::string(), [] { return NomSousFamille(); });
}

// An element without a sub-family passes 0 on to the lookup by number, whose fallback is an empty
// text.
std::string NomSousFamilleElement(Integer rang, Byte genre) { return NomSousFamille(SousFamilleElement(rang, genre)); }
