// Occupation rates and hour totals; the closed places of the week grid.
#include "data/courses/SupTauxOccupation.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <memory>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStoreGenerations.h"
#include "platform/ByteOrder.h"

// The multiple room's occupation: the largest count of its courses at one
// place of the week, from the course card's occupation cells.
TServicesTauxOccupation ServicesTauxOccupation = [] {
  TServicesTauxOccupation s;
  s.OccupationMaximaleSalle = [](const TypeDomaineHebdomadaire& semaines) {
    std::vector<Cardinal> cellules;
    CalculerOccupationRessourceFicheCours(nullptr, semaines, cellules, false);
    Cardinal maximum = 0;
    for (Cardinal c : cellules) maximum = std::max<Cardinal>(maximum, c & 0x3FFFFFF);
    return Integer(maximum);
  };
  return s;
}();

namespace {

using Semaines = TypeDomaineHebdomadaire;
using TMD = TMethodesDomaine;

// A plain pointer, never destroyed at exit (freed by LibererPlacesFermees).
std::bitset<TaillePlacesFermees>* placesFermees = nullptr;

const TValeursParametresUtilisateur& Preferences() { return ParametresUtilisateur()->Valeurs(); }
bool CompterJoursFeries() { return Preferences().CompterJoursFeries; }
bool ModeTotal() { return Preferences().ModeCalculOccupation == 1; }

Integer PlacesParHeure() { return NombrePlacesParHeure(); }
Integer PlacesParSemaine() { return PlacesParJour() * NombreJoursOuvresGlobal; }
Integer NombreSemaines(const Semaines& s) { return TMD::NombreSemaines(s); }

// The weekday (1 Monday .. 7 Sunday) of a place of the week.
Integer JourDePlace(Integer place) { return ParametresBase()->JourDePlace(place); }
// The weeks of the set in which the weekday is a public holiday.
Semaines SemainesFeriees(Integer jour, const Semaines& s) { return DomaineJoursFeries(jour, s, PremiereDateBase()); }
bool Ferie(Integer jour, Integer semaine) {
  return EstJourFerie(DateDuJourDeSemaineNumero(jour, semaine, PremiereDateBase()));
}

bool CoursAvecPlace(const TypeCours& c) { return c.Place < PlaceIndefinie(); }

// Stored counts reach the totals as the course check leaves them: a
// duration of 0 counts as an hour's places, one longer than a day as the
// day's places, and a session count at most 999. The totals are worked in
// 64 bits and kept within 32.
Integer DureeComptee(const TypeCours& c) {
  if (c.Duree == 0) return std::max<Integer>(1, PlacesParHeure());
  return Integer(std::min<Cardinal>(c.Duree, Cardinal(PlacesParJour())));
}
constexpr Cardinal MaxSeancesComptees = 999;
Int64 SeancesComptees(const TypeCours& c) { return Int64(std::min(c.NombreSeances, MaxSeancesComptees)); }
// The places of a stored interval that lie in the week (a damaged record may
// hold any bounds).
Integer PremierePlaceDansSemaine(const TFicheIndisponibilite& f) { return std::max<Integer>(0, f.PremierePlace); }
Integer DernierePlaceDansSemaine(const TFicheIndisponibilite& f) {
  return std::min<Integer>(f.DernierePlace, PlacesParSemaine() - 1);
}
Integer Borner(Int64 v) {
  return Integer(std::clamp<Int64>(v, -Int64(std::numeric_limits<Integer>::max()), std::numeric_limits<Integer>::max()));
}

// The factor of a weighting record; the default weighting's when it cannot
// be read.
Integer FacteurPonderation(Cardinal ponderation) {
  Cardinal v = ValeurPonderation(ponderation);
  if (v == 0) v = ValeurPonderation(PonderationNormale());
  return v == 0 ? Integer(PonderationNormaleValeur) : Integer(v);
}
// A value weighted by a factor of FacteurPonderation.
Integer PondererPar(Integer valeur, Integer facteur) {
  return MulDivArrondi(valeur, facteur, Integer(PonderationNormaleValeur));
}
Integer Ponderer(Integer valeur, Cardinal ponderation) { return PondererPar(valeur, FacteurPonderation(ponderation)); }

// The lunch break: its window in the slots of a day, its places per day, and
// whether a resource kind takes it.
struct TDejeuner {
  Integer Premiere = 0, Derniere = -1, Places = 0;
  Byte Genres = 0;
  bool PourGenre(Byte genre) const { return Places > 0 && genre < 8 && (Genres >> genre) & 1; }
  bool DansFenetre(Integer slot) const { return slot >= Premiere && slot <= Derniere; }
};
TDejeuner Dejeuner() {
  const TDemiPensionBase& d = BlocPreferencesBase.DemiPension;
  TDejeuner r;
  if (!d.Active) return r;
  r.Premiere = d.PremierePlace;
  r.Derniere = d.DernierePlace;
  r.Places = d.DureeService;
  r.Genres = d.GenresRessources;
  return r;
}

}  // namespace

Integer MulDivArrondi(Integer a, Integer b, Integer c) {
  if (c == 0) return 0;
  Int64 num = Int64(a) * b;
  Int64 den = c;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const Int64 q = num >= 0 ? (num + den / 2) / den : (num - den / 2) / den;
  if (q > 2147483647LL || q < -2147483647LL) return 0;
  return Integer(q);
}

// --- minutes of a course -------------------------------------------------------------------

Integer MinutesSeanceCours() {
  const Integer pph = PlacesParHeure();
  return pph > 0 ? DureeComptee(*TableCours()) * 60 / pph : 0;
}

Integer MinutesCoursDansSemaines(const Semaines& w, bool compterNonPlaces) {
  const TypeCours& c = *TableCours();
  if (EtatNonPlace(c.Etat) && !compterNonPlaces) return 0;
  Int64 par = MinutesSeanceCours();
  Integer g = 0, h = 0;
  Semaines comptees = w * c.Semaines;
  if (CoursAvecPlace(c)) {
    g = NombreSemaines(comptees);
  } else {
    g = NombreSemaines(w);
    if (g > 0) {
      // The sessions spread over the potential weeks, the first ones taking
      // one minute more when the total does not divide.
      const Integer p = NombreSemaines(c.SemainesPotentielles);
      if (p == 0) return 0;
      const Int64 t = par * SeancesComptees(c);
      par = t / p;
      const Int64 r = t % p;
      if (r > 0) {
        h = NombreSemaines(TMD::PremieresSemaines(c.SemainesPotentielles, Cardinal(r)) * w);
        g -= h;
      }
    }
  }
  if (g == 0 && h == 0) return 0;
  // A placed course loses the weeks in which its day is a public holiday;
  // only weeks it is counted in can be lost.
  if (EtatPlace(c.Etat) && !CompterJoursFeries() && CoursAvecPlace(c))
    g = std::max<Integer>(0, g - NombreSemaines(SemainesFeriees(JourDePlace(Integer(c.Place)), comptees)));
  return Borner(par * g + (par + 1) * h);
}

Integer MinutesCoursHorsPlacesFermees(const Semaines& w) {
  Integer m = MinutesCoursDansSemaines(w, Preferences().CompterCoursNonPlaces);
  const TypeCours& c = *TableCours();
  if (!EtatPlace(c.Etat) || !CoursAvecPlace(c) || PlacesParHeure() <= 0) return m;
  const Integer jour = JourDePlace(Integer(c.Place));
  const Integer parPlace = 60 / PlacesParHeure();
  const Semaines comptees = w * c.Semaines;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (!comptees.Contient(s)) continue;
    const bool ferie = !CompterJoursFeries() && Ferie(jour, s);
    for (Int64 p = c.Place; p < Int64(c.Place) + DureeComptee(c); ++p)
      if (EstPlaceFermee(Integer(p)) && !ferie) m -= parPlace;
  }
  return std::max<Integer>(0, m);
}

// The same result: the public holidays first taken from the weeks with the
// extra minute, which only unplaced courses have, and those are not reduced.
Integer MinutesCoursHorsPlacesFermees2(const Semaines& w) { return MinutesCoursHorsPlacesFermees(w); }

void RepartirCoursSurSemainesEtMois(const Semaines& w, TValeursCoursFamille& v) {
  v.Hebdo1.AffecterSurDomaine(0, Semaines());
  v.Hebdo2.AffecterSurDomaine(0, Semaines());
  for (Integer m = 1; m <= TFixedArrayOfValeurMensuelle::NombreMois; ++m) {
    v.Mens1.SetValeur(m, 0);
    v.Mens2.SetValeur(m, 0);
  }
  const TypeCours& c = *TableCours();
  Semaines s;
  Integer jour = 1, par = MinutesSeanceCours(), reste = 0;
  if (CoursAvecPlace(c)) {
    s = w * c.Semaines;
    jour = JourDePlace(Integer(c.Place));
  } else if (c.SeancesMobiles) {
    s = w * c.SemainesPotentielles;
    const Integer p = NombreSemaines(c.SemainesPotentielles);
    if (p == 0) return;  // no potential week: nothing to spread
    const Int64 t = Int64(par) * SeancesComptees(c);
    par = Borner(t / p);
    reste = Integer(t % p);
  } else {
    s = w * c.Semaines;
  }
  if (!CompterJoursFeries()) s -= SemainesFeriees(jour, s);
  Semaines r;
  if (reste > 0) {
    r = TMD::PremieresSemaines(s, Cardinal(reste));
    s -= r;
  }
  auto repartir = [&](const Semaines& semaines, Integer minutes) {
    if (semaines.EstVide()) return;
    const Integer w1 = Ponderer(minutes, c.Ponderation);
    const Integer w12 = Ponderer(w1, c.PonderationT2);
    TypeEnsembleMois tous;
    for (Integer m = 1; m <= TFixedArrayOfValeurMensuelle::NombreMois; ++m) tous.Inclure(m);
    for (Integer k = kPremiereSemaine; k <= kDerniereSemaine; ++k) {
      if (!semaines.Contient(k)) continue;
      v.Hebdo1.SetValeur(k, w1);
      v.Hebdo2.SetValeur(k, w12);
    }
    // Spread afresh at each call (every month set): kept from one course to
    // the next rather than made again.
    thread_local TFixedArrayOfValeurMensuelleZV m1, m2;
    m1.RepartirSurJour(w1, semaines, false, jour, PremiereDateBase());
    m2.RepartirSurJour(w12, semaines, false, jour, PremiereDateBase());
    v.Mens1.AjouterSurMois(m1, tous);
    v.Mens2.AjouterSurMois(m2, tous);
  };
  repartir(s, par);
  repartir(r, par + 1);
}

// --- places of a week set -------------------------------------------------------------------

Integer NombrePlacesSemaines(const Semaines& semaines) { return NombreSemaines(semaines) * PlacesParSemaine(); }

namespace {

// Unusable places of one week for a resource kind.
Integer PlacesFermeesSemaine(Integer semaine, Byte genre, const TDejeuner& dejeuner) {
  const Integer p = PlacesParJour();
  const bool total = ModeTotal();
  Integer n = 0;
  for (Integer rang = 0; rang < NombreJoursOuvresGlobal; ++rang) {
    Integer reserve = total ? 0 : dejeuner.Places;
    if (Ferie(JourDePlace(rang * p), semaine) && !CompterJoursFeries() && !total) {
      n += p;
      continue;
    }
    for (Integer slot = 0; slot < p; ++slot) {
      if (!EstPlaceFermee(rang * p + slot)) continue;
      if (dejeuner.PourGenre(genre) && dejeuner.DansFenetre(slot) && reserve > 0) {
        --reserve;
      } else {
        ++n;
      }
    }
  }
  return n;
}

Byte GenreCourant() { return Ressources() && UniteRessources.Courant() != 0 ? Ressources()->Genre : Byte(0xFF); }

}  // namespace

Integer PlacesFermeesSemaines(const Semaines& semaines) {
  const TDejeuner d = Dejeuner();
  const Byte genre = GenreCourant();
  Integer n = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (semaines.Contient(s)) n += PlacesFermeesSemaine(s, genre, d);
  return n;
}

Integer PlacesFermeesParSemaine(const Semaines& semaines) {
  Integer n = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (semaines.Contient(s)) n += PlacesFermeesSemaines(Semaines::Intervalle(s, s));
  return n;
}

Integer PlacesIndisponiblesRessource(const Semaines& semaines) {
  if (!Ressources() || UniteRessources.Courant() == 0) return 0;
  const TDejeuner dejeuner = Dejeuner();
  const Integer p = PlacesParJour();
  const bool feriesComptes = CompterJoursFeries();
  // Lunch places still to be taken, per day rank and week.
  std::array<std::array<Integer, 52>, 7> midi;
  for (auto& jour : midi) jour.fill(dejeuner.Places);

  TGardePosition garde(UniteRessources);
  const Byte genreInitial = Ressources()->Genre;
  if (genreInitial == GenrePartieTD || genreInitial == GenrePartieOption) AllerRessourceDeRattachement();
  const Byte genre = Ressources()->Genre;
  const bool avecDejeuner = (genre == GenreProfesseur || genre == GenreClasse || genre == GenrePartieTD ||
                             genre == GenrePartieOption) &&
                            dejeuner.PourGenre(genre);
  Integer n = 0;
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite f = *Indisponibilites();
        const Semaines s = semaines * f.Semaines;
        for (Integer place = PremierePlaceDansSemaine(f), fin = DernierePlaceDansSemaine(f); place <= fin; ++place) {
          if (EstPlaceFermee(place) || p <= 0) continue;
          const Integer jour = JourDePlace(place);
          const Integer rang = place / p, slot = place % p;
          if (avecDejeuner) {
            for (Integer k = kPremiereSemaine; k <= kDerniereSemaine; ++k) {
              if (!s.Contient(k)) continue;
              if (!feriesComptes && Ferie(jour, k)) continue;
              Integer& reste = midi[std::size_t(std::clamp<Integer>(rang, 0, 6))][std::size_t(k - 1)];
              if (dejeuner.DansFenetre(slot) && reste > 0) {
                --reste;
              } else {
                ++n;
              }
            }
          } else {
            n += NombreSemaines(s) - (feriesComptes ? 0 : NombreSemaines(SemainesFeriees(jour, s)));
          }
        }
        return false;
      },
      1, semaines, false);
  if (avecDejeuner) {
    Integer jours = NombreSemaines(semaines) * NombreJoursOuvresGlobal;
    if (!feriesComptes) jours -= NombreJoursOuvresFeries(semaines, PremiereDateBase(), DerniereDateBase());
    n += jours * dejeuner.Places;
  }
  return n;
}

// --- totals of a resource --------------------------------------------------------------------

namespace {

// The minutes of a course by the weeks of its links, kept by course during
// a pass over every resource: a course linked to many resources (the parts
// of a partition) with the same weeks is counted once. They hold while the
// courses answer the same generation (the pass writes resources only), and
// so do the factors of the weightings (nor does it write weightings).
class TMinutesGardees {
 public:
  struct TMinutes {
    Integer Periode = 0, Annee = 0;
  };
  // Those of course `cours` by a link over the weeks `liens`, counted by
  // `compter` when not kept.
  template <class Compter>
  TMinutes De(Cardinal cours, const Semaines& liens, Compter compter) {
    const std::uint64_t generation = XiGeneration(TableCours());
    if (generation != generation_) {
      parCours_.clear();
      generation_ = generation;
    }
    if (cours >= parCours_.size()) parCours_.resize(std::size_t(cours) + 1);
    for (const TEntree& e : parCours_[cours])
      if (e.Liens == liens) return e.Minutes;
    const TMinutes m = compter();
    parCours_[cours].push_back({liens, m});
    return m;
  }
  // FacteurPonderation(ponderation), read once.
  Integer Facteur(Cardinal ponderation) {
    for (const auto& [numero, facteur] : facteurs_)
      if (numero == ponderation) return facteur;
    facteurs_.emplace_back(ponderation, FacteurPonderation(ponderation));
    return facteurs_.back().second;
  }

 private:
  struct TEntree {
    Semaines Liens;
    TMinutes Minutes;
  };
  std::uint64_t generation_ = 0;
  std::vector<std::vector<TEntree>> parCours_;
  std::vector<std::pair<Cardinal, Integer>> facteurs_;
};
TMinutesGardees* minutesGardees = nullptr;

// The room's occupation rate over the working weeks from its period minutes.
Integer TauxOccupationSalle(Integer minutesPeriode) {
  const Semaines travail = Preferences().DomaineTravail;
  const bool feriesComptes = CompterJoursFeries();
  Integer c = NombreSemaines(travail) * PlacesParSemaine();
  if (!feriesComptes) c -= NombreJoursOuvresFeries(travail, PremiereDateBase(), DerniereDateBase()) * PlacesParJour();
  const Int64 o = Int64(minutesPeriode) * PlacesParHeure() / 60;
  if (ModeTotal()) return c == 0 ? 100 : Borner(o * 100 / c);
  Integer u = 0;
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite f = *Indisponibilites();
        const Semaines s = travail * f.Semaines;
        for (Integer place = PremierePlaceDansSemaine(f), fin = DernierePlaceDansSemaine(f); place <= fin; ++place)
          u += NombreSemaines(s) - (feriesComptes ? 0 : NombreSemaines(SemainesFeriees(JourDePlace(place), s)));
        return false;
      },
      1, travail, false);
  return u < c ? Borner(o * 100 / (c - u)) : 0;
}

// The values of a course that its links bring to a resource's totals.
struct TCoursCompte {
  bool Lu = false, Existe = false;
  Byte Genre = 0;
  Semaines Potentielles;
  Cardinal Ponderation = 0, Matiere = 0;
};
TCoursCompte CoursCompte(const TypeCours& c) {
  return {true, true, c.Genre, c.SemainesPotentielles, c.Ponderation, c.Matiere};
}

// The totals of the current resource (neither a multiple room nor moved
// while they are counted): begun once its pending update is withdrawn, each
// link to a course counted in the order of the resource's links, then
// written.
class TTotauxRessource {
 public:
  explicit TTotauxRessource(Byte genre)
      : genre_(genre),
        travail_(Preferences().DomaineTravail),
        professeur_(genre == GenreProfesseur),
        compterNonPlaces_(Preferences().CompterCoursNonPlaces) {
    if (professeur_) ViderCumulsRessourceCourante();
    // A teacher's courses spread by week and month for the cumulated
    // families only: without one, nothing would take them.
    cumuler_ = professeur_ && CumulsFamillesACalculer();
    if (cumuler_) valeurs_ = std::make_unique<TValeursCoursFamille>();
  }

  // A link of course `cours` (`c` its values) over the weeks `liens`.
  // `rendreCourant` makes the course current, as its minutes and its spread
  // are counted from the current course.
  template <class RendreCourant>
  void Compter(Cardinal cours, const TCoursCompte& c, const Semaines& liens, RendreCourant rendreCourant) {
    if (c.Genre == GC_Pere) return;
    // The link's weeks among the course's potential ones, made only when
    // counted: the kept minutes answer the link's own weeks.
    auto lies = [&] { return liens * c.Potentielles; };
    auto compter = [&] {
      rendreCourant();
      const Semaines l = lies();
      return TMinutesGardees::TMinutes{MinutesCoursDansSemaines(travail_ * l, compterNonPlaces_),
                                       MinutesCoursDansSemaines(l, compterNonPlaces_)};
    };
    const TMinutesGardees::TMinutes m = minutesGardees ? minutesGardees->De(cours, liens, compter) : compter();
    const Integer mp = m.Periode, ma = m.Annee;
    periode_ += mp;
    annee_ += ma;
    if (!professeur_) return;
    const Integer facteur = minutesGardees ? minutesGardees->Facteur(c.Ponderation) : FacteurPonderation(c.Ponderation);
    const Integer pp = PondererPar(mp, facteur), pa = PondererPar(ma, facteur);
    periodePonderee_ += pp;
    anneePonderee_ += pa;
    if (cumuler_) {
      rendreCourant();
      RepartirCoursSurSemainesEtMois(lies(), *valeurs_);
      valeurs_->MinutesPeriode = mp;
      valeurs_->MinutesPeriodePonderees = pp;
      valeurs_->MinutesAnnee = ma;
      valeurs_->MinutesAnneePonderees = pa;
      CumulerCoursRessourceCourante(c.Matiere, *valeurs_);
    }
  }

  void Ecrire() {
    const bool annuel = ParametresEtablissement.ApportProfesseurAnnuel;
    Ressources()->Occupation = Borner(annuel ? annee_ : periode_);
    Ressources()->AutreOccupation = Borner(annuel ? periode_ : annee_);
    if (professeur_) {
      Ressources()->MinutesPonderees = Borner(annuel ? anneePonderee_ : periodePonderee_);
      Ressources()->AutresMinutesPonderees = Borner(annuel ? periodePonderee_ : anneePonderee_);
    }
    if (genre_ == GenreSalle) Ressources()->Occupation = TauxOccupationSalle(Borner(periode_));
    // Computed fields, not stored: written in place, neither signalled nor
    // marking the base modified.
    XiModifier(Ressources());
    if (professeur_ || genre_ == GenreClasse || genre_ == GenreSalle) ServicesTauxOccupation.TotauxRecalcules(genre_);
  }

 private:
  Byte genre_;
  Semaines travail_;
  bool professeur_, compterNonPlaces_, cumuler_ = false;
  Int64 periode_ = 0, annee_ = 0, periodePonderee_ = 0, anneePonderee_ = 0;
  std::unique_ptr<TValeursCoursFamille> valeurs_;
};

// Every resource's totals, each as RecalculerRessourceCourante counts it
// alone, in the same order of resources and, for each, of its links (the
// cumulated records are made in the same order). Faster by what a pass
// over all of them does once: the links of every resource copied in one
// pass (LiensDansOrdreDesRessources) rather than looked up resource by
// resource, each course's values read once however many resources it
// links, a course made current only when its minutes are counted (or
// spread), and the positions saved once for the pass. Multiple rooms keep
// their own routine.
void RecalculerToutesLesRessources() {
  SauverTousLesPointeurs();
  struct TRestauration {
    ~TRestauration() { RestaurerTousLesPointeurs(); }
  } restauration;
  const std::vector<TypeRelationCours> liens = LiensDansOrdreDesRessources();
  // The run of each resource's links, by resource number.
  std::vector<std::pair<std::size_t, std::size_t>> suites;
  for (std::size_t i = 0; i < liens.size();) {
    const Cardinal r = liens[i].Ressource;
    std::size_t fin = i + 1;
    while (fin < liens.size() && liens[fin].Ressource == r) ++fin;
    if (r >= suites.size()) suites.resize(std::size_t(r) + 1);
    suites[r] = {i, fin};
    i = fin;
  }
  std::vector<TCoursCompte> cours;
  TypeCours fiche;
  auto valeursDe = [&](Cardinal numero) -> const TCoursCompte& {
    if (numero >= cours.size()) cours.resize(std::size_t(numero) + 1);
    TCoursCompte& c = cours[numero];
    if (!c.Lu) {
      if (numero != 0 && XiCopierFiche(TableCours(), numero, &fiche)) c = CoursCompte(fiche);
      c.Lu = true;
    }
    return c;
  };
  PourChaqueRessource([&] {
    const Cardinal ressource = UniteRessources.Courant();
    if (ressource == 0) return false;
    const Byte genre = Ressources()->Genre;
    if (genre == GenreSalle && EstSalleMultiple()) {
      RecalculerRessourceCourante();
      return false;
    }
    RetirerRessourceCouranteMAJ();
    TTotauxRessource totaux(genre);
    if (ressource < suites.size())
      for (std::size_t i = suites[ressource].first; i < suites[ressource].second; ++i) {
        const TypeRelationCours& lien = liens[i];
        const TCoursCompte& c = valeursDe(lien.Cours);
        if (!c.Existe) continue;
        totaux.Compter(lien.Cours, c, lien.Semaines, [&lien] { LireCours(lien.Cours); });
      }
    totaux.Ecrire();
    return false;
  });
}

}  // namespace

void RecalculerRessourceCourante() {
  if (!Ressources() || UniteRessources.Courant() == 0) return;
  SauverTousLesPointeurs();
  struct TRestauration {
    ~TRestauration() { RestaurerTousLesPointeurs(); }
  } restauration;
  RetirerRessourceCouranteMAJ();
  const Byte genre = Ressources()->Genre;
  if (genre == GenreSalle && EstSalleMultiple()) {
    Ressources()->Occupation = ServicesTauxOccupation.OccupationMaximaleSalle(Preferences().DomaineTravail);
    XiModifier(Ressources());
    return;
  }
  TTotauxRessource totaux(genre);
  ParcourirCoursDeRessource(
      [&totaux] {
        // The course and the link current: nothing to make current.
        totaux.Compter(XiNumeroCourant(TableCours()), CoursCompte(*TableCours()), TableRelationsCours()->Semaines,
                       [] {});
        return false;
      },
      /*parLien*/ true, /*toutes*/ true, /*sansSemaines*/ false, Semaines::Intervalle(1, 52));
  totaux.Ecrire();
}

void RecalculerCumulsFamille() {
  SelectionnerFamillesCumulees();
  if (!Ressources()) return;
  TMinutesGardees gardees;
  minutesGardees = &gardees;
  struct TFin {
    ~TFin() { minutesGardees = nullptr; }
  } fin;
  RecalculerToutesLesRessources();
}

// --- closed places -------------------------------------------------------------------------

void CreerPlacesFermees() {
  LibererPlacesFermees();
  placesFermees = new std::bitset<TaillePlacesFermees>();
}
void LibererPlacesFermees() {
  delete placesFermees;
  placesFermees = nullptr;
}

bool EstPlaceFermee(Integer place) {
  return placesFermees && place >= 0 && place < std::min(PlacesParSemaine(), TaillePlacesFermees) &&
         placesFermees->test(std::size_t(place));
}

void ModifierPlaceFermee(Integer place, bool fermee) {
  if (!placesFermees || place < 0 || place >= std::min(PlacesParSemaine(), TaillePlacesFermees)) return;
  placesFermees->set(std::size_t(place), fermee);
}

bool LirePlacesFermees(TStream& flux, const TypeVersionBase& version) {
  static constexpr Integer v404[3] = {4, 0, 4};
  const bool avecTaille = !VersionInferieure(version, v404, 3);
  Int64 fin = -1;
  if (avecTaille) {
    Byte taille[4];
    if (flux.Read(taille, 4) != 4) return false;
    const Int64 annoncee = GetLE32(taille);
    fin = std::min(flux.GetPosition() + annoncee, flux.GetSize());
    if (annoncee != TaillePlacesFermees) {
      flux.SetPosition(fin);
      return false;
    }
  }
  std::array<Byte, TaillePlacesFermees> octets{};
  const Integer lus = flux.Read(octets.data(), TaillePlacesFermees);
  if (lus != TaillePlacesFermees) {
    if (fin >= 0) flux.SetPosition(fin);
    return false;
  }
  if (!placesFermees) CreerPlacesFermees();
  placesFermees->reset();
  const Integer n = std::min(PlacesParSemaine(), TaillePlacesFermees);
  for (Integer p = 0; p < n; ++p) placesFermees->set(std::size_t(p), octets[std::size_t(p)] != 0);
  return true;
}

bool EcrirePlacesFermees(TStream& flux) {
  Byte taille[4];
  PutLE32(taille, Cardinal(TaillePlacesFermees));
  std::array<Byte, TaillePlacesFermees> octets{};
  const Integer n = std::min(PlacesParSemaine(), TaillePlacesFermees);
  for (Integer p = 0; p < n; ++p) octets[std::size_t(p)] = EstPlaceFermee(p) ? 1 : 0;
  const bool tailleEcrite = flux.Write(taille, 4) == 4;
  return flux.Write(octets.data(), TaillePlacesFermees) == TaillePlacesFermees && tailleEcrite;
}
