// The services display's titles, colours, totals, period and the column
// editor's positions, worked out without a widget.
#include "viewmodel/settings/ServicesEcran.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Temps.h"

// --- column titles ---------------------------------------------------------------------------

TTitreServices DecouperTitreServices(const std::string& titre, bool tient) {
  // A title that fits goes back whole in the first text, with the second left empty.
  if (tient) return {true, titre, {}};
  const std::size_t blanc = titre.find(' ');
  // With no blank to break at, the whole title lands in the second text and the first stays empty.
  if (blanc == std::string::npos) return {false, {}, titre};
  // A title whose only blank is its last character has nothing to carry over, so it stays whole in
  // the first text.
  if (blanc + 1 == titre.size()) return {false, titre, {}};
  // The blank is kept on both sides of the cut: "Heures total" gives "Heures " and " total". Only
  // the first blank counts, so further words all go to the second text.
  return {false, titre.substr(0, blanc + 1), titre.substr(blanc)};
}

// --- cell colours ------------------------------------------------------------------------------

TStyleCelluleServices StyleCelluleServices(Integer colonne, Integer niveau) {
  // The colour depends on whether the column has reached the row's level. At level 2, column 1
  // gets no scheme colour (-1) and grey text, while column 2 gets scheme colour 2 and black text.
  // From level 3 up, CouleurSchema keeps the value it was constructed with.
  TStyleCelluleServices s;
  if (niveau <= 0) s.CouleurSchema = 5;
  else if (niveau == 1) s.CouleurSchema = colonne >= 1 ? 4 : -1;
  else if (niveau == 2) s.CouleurSchema = colonne >= 2 ? 2 : -1;
  s.Gras = niveau != 3;
  if (niveau <= 0) s.Texte = TexteCelluleServices::Blanc;
  else s.Texte = colonne >= niveau ? TexteCelluleServices::Noir : TexteCelluleServices::Gris;
  return s;
}

// --- the teachers' totals line ----------------------------------------------------------------------

bool ValeurTotalServices(ColonneTotalServices colonne, const TTotauxServices& t, bool feries, Int64& valeur) {
  // The return value says whether the cell shows anything, while valeur is filled in either way.
  // Weighted hours and the gap can be negative, so those two are hidden only at zero; the other
  // columns need a value above zero.
  switch (colonne) {
    case ColonneTotalServices::Enseignee:
      valeur = feries ? t.SurOuvres : t.SurOuvres + t.SurFeries;
      return valeur > 0;
    case ColonneTotalServices::SurFeries:
      valeur = t.SurFeries;
      return valeur > 0;
    case ColonneTotalServices::NonPlaces:
      valeur = t.NonPlaces;
      return valeur > 0;
    case ColonneTotalServices::Ponderee:
      valeur = t.Ponderes;
      return valeur != 0;
    case ColonneTotalServices::Totale:
      valeur = feries ? t.SurOuvres + t.SurFeries + t.Ponderes + t.NonPlaces : t.SurOuvres + t.Ponderes + t.NonPlaces;
      return valeur > 0;
    case ColonneTotalServices::Apport:
      valeur = t.Quota;
      return valeur > 0;
    case ColonneTotalServices::EcartApport:
      // The gap ignores feries. With 10 on working days, 2 weighted, nothing unplaced, nothing on
      // holidays and a quota of 15, it is -3, which is still shown.
      valeur = t.SurOuvres + t.Ponderes + t.NonPlaces + t.SurFeries - t.Quota;
      return valeur != 0;
  }
  // Reached only for a value outside the enumeration; valeur is still set, so the caller never
  // reads an old one.
  valeur = 0;
  return false;
}

std::string TexteTotalServices(ColonneTotalServices colonne, const TTotauxServices& totaux, bool feries) {
  Int64 v = 0;
  return ValeurTotalServices(colonne, totaux, feries, v) ? TexteDureeTotalisee(v) : std::string();
}

// The match is exact and case-sensitive. On an unknown key colonne is left untouched, so the
// result must be tested before it is used.
bool ColonneTotalDeCle(const std::string& cle, ColonneTotalServices& colonne) {
  static const std::pair<const char*, ColonneTotalServices> cles[] = {
      {"ColDureeEnseigneeSP", ColonneTotalServices::Enseignee}, {"ColDureeSurFeriesSP", ColonneTotalServices::SurFeries},
      {"ColDureeNonPlacesSP", ColonneTotalServices::NonPlaces}, {"ColDureePondereeSP", ColonneTotalServices::Ponderee},
      {"ColDureeTotaleSP", ColonneTotalServices::Totale},       {"ColApportSP", ColonneTotalServices::Apport},
      {"ColEcartApportSP", ColonneTotalServices::EcartApport},
  };
  for (const auto& [c, col] : cles) {
    if (cle == c) {
      colonne = col;
      return true;
    }
  }
  return false;
}

std::string TexteDureeTotalisee(Int64 secondes, const TFormatDureeService& f) {
  // DureesDifferentes is a marker, not a number of seconds, so it has to be caught before
  // formatting. With ":" as separator it gives "XX:00"; an empty separator falls back to the
  // general one.
  if (secondes == DureesDifferentes) return "XX" + (f.Separateur.empty() ? TCustomTime::SeparateurHeures : f.Separateur) + "00";
  return TCustomTime::DureeEnTexte(f.Prefixe, f.Centiemes, f.Milliers, f.Separateur, f.Mn, secondes);
}

// --- the period ------------------------------------------------------------------------------------

TBoiteJours RemplirJoursSemaine(Integer semaine, Integer jour, const TJoursOuvres& jours, TDateTime premiereDate) {
  TBoiteJours b;
  // Week 0 means no week: the box comes back inactive and without dates.
  if (semaine == 0) return b;
  b.Active = true;
  for (Integer j = 1; j <= 7; ++j) {
    if (!jours.EstJourOuvre(j)) continue;
    // Selection is an index into Dates, not a day number, and is taken before the push so that it
    // points at the entry about to be added. With days 1, 2, 4 and 5 open, day 4 gives index 2.
    if (j == jour) b.Selection = Integer(b.Dates.size());
    b.Dates.push_back(DateDuJourDeSemaineNumero(j, semaine, premiereDate));
  }
  // A closed or unknown day falls back to the last open day. If no day is open, this gives -1,
  // which callers must allow for.
  if (b.Selection < 0) b.Selection = Integer(b.Dates.size()) - 1;
  return b;
}

TBoiteJours ChoisirJourPeriode(Integer jourParDefaut, Integer semaine, TDateTime limite, TDateTime& date,
                               const TJoursOuvres& jours, TDateTime premiereDate) {
  // A stored date contributes only its day of the week, which is then carried into the requested
  // week; the default day serves only when the date is 0.
  const Integer jour = date != 0 ? JourDeDate(date) : jourParDefaut;
  TBoiteJours b = RemplirJoursSemaine(semaine, jour, jours, premiereDate);
  if (semaine != 0)
    date = DateDuJourDeSemaineNumero(jours.JourOuvreDeRang(std::max<Integer>(b.Selection, 0)), semaine, premiereDate);
  // A limit of 0 means no lower bound. Otherwise an earlier date is raised to the limit, and the
  // box is rebuilt so that its selection follows the new day.
  if (limite != 0 && date < limite) {
    date = limite;
    b = RemplirJoursSemaine(semaine, JourDeDate(limite), jours, premiereDate);
  }
  return b;
}

namespace {

// The mask keeps the index between 0 and 3, so a ListeServices of 5 uses period 1. StockerPeriode
// must apply the same mask, or a period would be read from one slot and written to another. The
// result is a copy, so changes last only once stored.
TPeriodeTravail PeriodeCourante() {
  return ParametresUtilisateur()->Valeurs().PeriodesTravail[ListeServices & 3];
}

void StockerPeriode(const TPeriodeTravail& p) { ParametresUtilisateur()->ModifierPeriodeTravail(ListeServices & 3, p); }

const TypeDomaineHebdomadaire& Domaine() { return ParametresUtilisateur()->Valeurs().DomaineTravail; }

}  // namespace

TPeriodeServices ChoisirPeriodeServices() {
  const TJoursOuvres& jours = JoursOuvresBase();
  TPeriodeTravail p = PeriodeCourante();
  TPeriodeServices r;
  // The start comes first because the call updates p.Debut, which then serves as the lower limit
  // for the end. Both dates are written back, so reading the period also changes the settings.
  r.Debut = ChoisirJourPeriode(jours.PremierJourOuvre(), TMethodesDomaine::PremiereSemaine(Domaine()), 0, p.Debut,
                               jours, PremiereDateBase());
  r.Fin = ChoisirJourPeriode(jours.DernierJourOuvre(), TMethodesDomaine::DerniereSemaine(Domaine()), p.Debut, p.Fin,
                             jours, PremiereDateBase());
  StockerPeriode(p);
  return r;
}

void ChoisirDebutServices(Integer rang) {
  const TJoursOuvres& jours = JoursOuvresBase();
  const Integer semaine = TMethodesDomaine::PremiereSemaine(Domaine());
  if (semaine == 0) return;
  const TDateTime lundi = DateDuJourDeSemaineNumero(jours.PremierJourOuvre(), semaine, PremiereDateBase());
  const TDateTime date = DateDuJourDansSemaine(jours.JourOuvreDeRang(rang), lundi);
  TPeriodeTravail p = PeriodeCourante();
  // A start later than the end is brought back to the end; the end itself does not move.
  p.Debut = date > p.Fin ? p.Fin : date;
  StockerPeriode(p);
}

void ChoisirFinServices(Integer rang) {
  const TJoursOuvres& jours = JoursOuvresBase();
  const Integer semaine = TMethodesDomaine::DerniereSemaine(Domaine());
  if (semaine == 0) return;
  const TDateTime date = DateDuJourDeSemaineNumero(jours.JourOuvreDeRang(rang), semaine, PremiereDateBase());
  TPeriodeTravail p = PeriodeCourante();
  // The mirror rule: an end before the start becomes the start.
  p.Fin = date >= p.Debut ? date : p.Debut;
  StockerPeriode(p);
}

const char* CleLabelAuServices(const TypeDomaineHebdomadaire& domaine) {
  return !domaine.EstVide() && TMethodesDomaine::EstContinu(domaine) ? "SupConstAu" : "-";
}

// --- sub-family columns -------------------------------------------------------------------------------

std::string CleColonneSousFamille(const std::string& famille, const std::string& sousFamille) {
  // The family keeps at most 13 characters, and the whole key at most 27. A long family therefore
  // leaves 13 for the sub-family after the slash, a family of 5 leaves 21.
  std::string cle = famille.substr(0, 13) + "/" + sousFamille;
  if (cle.size() > 27) cle.resize(27);
  return cle;
}

// --- the selection table ------------------------------------------------------------------------------

namespace {

bool OptionCoursExtraits() { return ParametresUtilisateur()->Valeurs().ServicesCoursExtraitsSeulement; }

}  // namespace

void ReinitialiserSelectionServices() {
  SupprimerSelectionsServices();
  TableDemandesServices.push_back(TypeDemandeService{});
}

// Brings the table into line with the option. Looking for the mark first makes repeated calls
// harmless: it is not added twice.
void ActualiserMarqueCoursExtraits() {
  const auto marque = std::find_if(TableDemandesServices.begin(), TableDemandesServices.end(), EstMarqueCoursExtraits);
  const bool presente = marque != TableDemandesServices.end();
  if (OptionCoursExtraits() && !presente) {
    TypeDemandeService m;
    m.Operation = 1;
    m.Drapeau = 1;
    TableDemandesServices.push_back(m);
  } else if (!OptionCoursExtraits() && presente) {
    TableDemandesServices.erase(marque);
  }
}

void PreparerSelectionServices() {
  // With the option on, a prepared table holds at least a demand and the mark, so a single row
  // counts as not yet prepared.
  if (TableDemandesServices.empty() || (TableDemandesServices.size() == 1 && OptionCoursExtraits())) {
    ReinitialiserSelectionServices();
    // Has to follow the reset, which leaves the blank demand without adding the mark.
    ActualiserMarqueCoursExtraits();
  }
}

bool SelectionServicesPersonnalisee() {
  if (TableDemandesServices.empty()) return false;
  // The demand with the lowest Operation stands for the basic selection, wherever it sits in the
  // table; on a tie the first one wins.
  const auto premiere = std::min_element(
      TableDemandesServices.begin(), TableDemandesServices.end(),
      [](const TypeDemandeService& a, const TypeDemandeService& b) { return a.Operation < b.Operation; });
  if (EstMarqueCoursExtraits(*premiere)) return false;
  if (!premiere->Matieres.empty() || !premiere->Enseignants.empty() || !premiere->Diplomes.empty() ||
      !premiere->SallesDemande.empty())
    return true;
  const auto autres = std::count_if(TableDemandesServices.begin(), TableDemandesServices.end(),
                                    [](const TypeDemandeService& d) { return !EstMarqueCoursExtraits(d); });
  // Marks are not counted, so one blank demand plus the mark is still the default selection, while
  // two real demands make it a custom one.
  return autres > 1;
}

// --- positions after a move in the column editor -------------------------------------------------------

std::vector<std::size_t> PositionsApresMontee(std::vector<Cardinal>& positions, std::size_t haut) {
  std::vector<std::size_t> changees;
  // Covers the last row and an empty list; adding to haut avoids the wrap-around that size() - 1
  // would give on an empty list.
  if (haut + 1 >= positions.size()) return changees;
  const Cardinal pU = positions[haut], pD = positions[haut + 1];
  // Positions 7, 4, 9 with haut at 0 become 4, 7, 9, and rows 0 and 1 are returned as changed.
  if (pD < pU) {
    std::swap(positions[haut], positions[haut + 1]);
    return {haut, haut + 1};
  }
  for (std::size_t i = haut + 1; i < positions.size(); ++i) {
    positions[i] = pD + 1;
    changees.push_back(i);
  }
  return changees;
}

std::vector<std::size_t> PositionsApresDescente(std::vector<Cardinal>& positions, std::size_t haut) {
  std::vector<std::size_t> changees;
  if (haut + 1 >= positions.size()) return changees;
  const Cardinal pU = positions[haut], pD = positions[haut + 1];
  if (pD > pU) {
    std::swap(positions[haut], positions[haut + 1]);
    return {haut, haut + 1};
  }
  // Without a larger lower position there is nothing useful to swap, so the lower row is placed
  // just after the upper one and the later rows shift by one, keeping the gaps between them. For
  // example 5, 5, 6 becomes 5, 6, 7, with rows 1 and 2 changed.
  positions[haut + 1] = pU + 1;
  changees.push_back(haut + 1);
  for (std::size_t i = haut + 2; i < positions.size(); ++i) {
    ++positions[i];
    changees.push_back(i);
  }
  return changees;
}
