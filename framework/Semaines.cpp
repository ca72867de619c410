/*
 * Holds the bit arithmetic on week domains and turns them into runs, month ranks, masks, text and
 * integers. The whole-byte operators and EstVide see all 56 positions, while the week scans see
 * 1..52 only, so a domain holding just position 53 is not empty yet has no weeks.
 * AnalyserContinuite finds the runs for PremierBloc, EstContinu and Elargir. Month ranks count
 * from the month of `debut`, so a set of ranks means something only with the same `debut`. Nothing
 * is kept here between calls: results leave by return value or reference parameter.
 */
#include "framework/Semaines.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "framework/Calendrier.h"
#include "platform/SysUtils.h"

using D7 = TypeDomaineHebdomadaire;

// Clipping before the loop bounds it to 56 turns whatever the caller passes. A negative `a` starts
// at position 0, which is stored although it is not a week.
TypeDomaineHebdomadaire& TypeDomaineHebdomadaire::InclureIntervalle(Integer a, Integer b) {
  a = std::max<Integer>(a, 0);
  b = std::min<Integer>(b, kDernierePosition);
  for (Integer i = a; i <= b; ++i) Inclure(i);
  return *this;
}

TypeDomaineHebdomadaire& TypeDomaineHebdomadaire::ExclureIntervalle(Integer a, Integer b) {
  a = std::max<Integer>(a, 0);
  b = std::min<Integer>(b, kDernierePosition);
  for (Integer i = a; i <= b; ++i) Exclure(i);
  return *this;
}

bool TypeDomaineHebdomadaire::EstVide() const {
  for (Byte o : Octets)
    if (o) return false;
  return true;
}

TypeDomaineHebdomadaire TypeDomaineHebdomadaire::operator+(const TypeDomaineHebdomadaire& o) const {
  D7 r;
  for (int i = 0; i < 7; ++i) r.Octets[i] = Byte(Octets[i] | o.Octets[i]);
  return r;
}

TypeDomaineHebdomadaire TypeDomaineHebdomadaire::operator*(const TypeDomaineHebdomadaire& o) const {
  D7 r;
  for (int i = 0; i < 7; ++i) r.Octets[i] = Byte(Octets[i] & o.Octets[i]);
  return r;
}

// `~` works on the byte promoted to int, so the cast drops the high bits again: 0x0E minus 0x06
// gives 0x08.
TypeDomaineHebdomadaire TypeDomaineHebdomadaire::operator-(const TypeDomaineHebdomadaire& o) const {
  D7 r;
  for (int i = 0; i < 7; ++i) r.Octets[i] = Byte(Octets[i] & ~o.Octets[i]);
  return r;
}

// ---------------------------------------------------------------------------
// Weeks and runs

Integer TMethodesDomaine::PremiereSemaine(const D7& d) {
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s)) return s;
  return 0;
}

Integer TMethodesDomaine::DerniereSemaine(const D7& d) {
  for (Integer s = kDerniereSemaine; s >= kPremiereSemaine; --s)
    if (d.Contient(s)) return s;
  return 0;
}

Integer TMethodesDomaine::NiemeSemaine(const D7& d, Integer n) {
  if (n < 1) return 0;
  // `--n` runs only when the week is present, so n counts members, not positions: for {3,7,9} and
  // n = 2 it reaches 0 at week 7.
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s) && --n == 0) return s;
  return 0;
}

Integer TMethodesDomaine::NombreSemaines(const D7& d) {
  // Counted in more than a hundred places: bits 1..52 only (byte 0 without
  // position 0, byte 6 without positions 53..55).
  Integer n = std::popcount(static_cast<unsigned>(d.Octets[0] & 0xFE)) +
              std::popcount(static_cast<unsigned>(d.Octets[6] & 0x1F));
  for (int i = 1; i < 6; ++i) n += std::popcount(static_cast<unsigned>(d.Octets[i]));
  return n;
}

// With d = {2,5}, week 5 has rank 2 (2 and 5) and week 4 has rank 3 (1, 3 and 4). Week 60 counts
// as absent: 53 absent positions up to 55, plus 5 beyond them, give 58.
Integer TMethodesDomaine::RangSemaine(Integer semaine, const D7& d) {
  if (semaine <= 0) return 0;
  bool present = d.Contient(semaine);  // above 55: absent
  Integer n = 0;
  for (Integer p = 1; p <= std::min(semaine, kDernierePosition); ++p) n += d.Contient(p) == present;
  if (semaine > kDernierePosition) n += semaine - kDernierePosition;  // absent positions beyond the storage
  return n;
}

void TMethodesDomaine::AnalyserContinuite(const D7& d, Integer& premiere, Integer& derniere, bool& continu) {
  premiere = PremiereSemaine(d);
  if (premiere == 0) {
    derniere = 0;
    continu = false;
    return;
  }
  derniere = premiere;
  while (derniere < kDerniereSemaine && d.Contient(derniere + 1)) ++derniere;
  // The comparison covers all 7 bytes, so {3,4,5,9} gives the run 3..5 and false, and so does
  // {3,4,5} with position 0 or 53 also set.
  continu = d == D7::Intervalle(premiere, derniere);
}

void TMethodesDomaine::PremierBloc(const D7& d, Integer& premiere, Integer& derniere) {
  bool continu;
  AnalyserContinuite(d, premiere, derniere, continu);
}

bool TMethodesDomaine::EstContinu(const D7& d) {
  Integer premiere, derniere;
  bool continu;
  AnalyserContinuite(d, premiere, derniere, continu);
  return continu;
}

TypeDomaineHebdomadaire TMethodesDomaine::PremieresSemaines(const D7& d, Cardinal n) {
  D7 r;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine && n > 0; ++s)
    if (d.Contient(s)) {
      r.Inclure(s);
      --n;
    }
  return r;
}

void TMethodesDomaine::RetirerSemaines(Integer a, Integer b, D7& d) {
  if (b < a) return;
  d.ExclureIntervalle(a, b);
}

// `r` and `d` must be distinct objects, because `r` is cleared before `d` is copied. With avant =
// 1 and apres = 2, {5,6,20} first turns 5..6 into 4..8, leaving {20}; that is a single run, so it
// becomes 19..22 and ends the loop.
bool TMethodesDomaine::Elargir(Cardinal avant, Cardinal apres, D7& r, const D7& d) {
  r = D7();
  D7 reste = d;
  bool continu = false;
  // Only runs within weeks 1..52 are widened (bits 0 and 53..55 are dropped).
  while (!continu && NombreSemaines(reste) > 0) {
    Integer premiere, derniere;
    AnalyserContinuite(reste, premiere, derniere, continu);
    // The comparison is made in 64 bits, and `avant` is narrowed only once it is known to be below
    // `premiere`; a larger value stops at week 1.
    premiere = static_cast<Int64>(avant) < premiere ? premiere - static_cast<Integer>(avant) : 1;
    derniere = static_cast<Integer>(std::min<Int64>(static_cast<Int64>(derniere) + apres, kDerniereSemaine));
    if (derniere <= premiere) r.Inclure(premiere);
    else r.InclureIntervalle(premiere, derniere);
    // `r` contains at least the run just found, so `reste` shrinks on each turn and the loop ends
    // even when stray positions keep `continu` false.
    reste -= r;
  }
  return !(r == d);
}

void TMethodesDomaine::AppliquerFrequence(bool inclure, bool mode, Integer cycle, Integer nombre, D7& d) {
  // Both bounds are taken before any change, so clearing the first or last week does not move the
  // pattern. With weeks 3..10, cycle 4, nombre 1 and mode false, only position 4 matches: weeks 6
  // and 10.
  Integer premiere = PremiereSemaine(d), derniere = DerniereSemaine(d);
  if (premiere == 0 || cycle < 1) return;
  Integer position = 1;
  for (Integer s = premiere; s <= derniere; ++s) {
    if ((mode && position < nombre) || (!mode && position > cycle - nombre)) {
      if (inclure) d.Inclure(s);
      else d.Exclure(s);
    }
    position = position % cycle + 1;
  }
}

void TMethodesDomaine::DomaineJusquALaDate(bool cumul, bool inclusif, TDateTime date, TDateTime debut, D7& d) {
  d = D7();
  Integer w = TMethodesCalendrier::SemaineDeLaDate(false, date, debut);
  if (w < 1) return;
  if (w > kDerniereSemaine) {
    if (cumul) d.InclureIntervalle(kPremiereSemaine, kDerniereSemaine);
    return;
  }
  // For w = 1 and not inclusive the interval is 1..0, which leaves the domain empty.
  if (!cumul) d.Inclure(w);
  else d.InclureIntervalle(kPremiereSemaine, inclusif ? w : w - 1);
}

// The sign is 1 when `d2` is the greater and -1 when `d1` is, hence the `< 0` in Superieur. {10}
// against {1..9} is decided at week 10 and gives -1. Since positions 0 and 53..55 are not
// compared, 0 does not imply operator==.
Integer TMethodesDomaine::Comparer(const D7& d1, const D7& d2) {
  for (Integer s = kDerniereSemaine; s >= kPremiereSemaine; --s) {
    bool a = d1.Contient(s), b = d2.Contient(s);
    if (a != b) return b ? 1 : -1;
  }
  return 0;
}

bool TMethodesDomaine::Superieur(const D7& d1, const D7& d2) { return Comparer(d1, d2) < 0; }

// ---------------------------------------------------------------------------
// Months

namespace {
// Week 52 starts 357 days after week 1, which can fall in the starting month of the next year,
// hence a thirteenth rank.
constexpr Integer kDernierRang = 13;

void DecoderAnneeMois(TDateTime d, Integer& annee, Integer& mois) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  annee = a;
  mois = m;
}
}  // namespace

TypeEnsembleMois TMethodesDomaine::MoisDuDomaine(const D7& d, TDateTime debut) {
  TypeEnsembleMois r;
  Integer y0, m0;
  DecoderAnneeMois(debut, y0, m0);
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (!d.Contient(s)) continue;
    Integer y, m;
    // A week counts for the month of its first day only. With a start in September 2024, a week
    // starting in January 2025 has rank 12 + 1 - 9 + 1 = 5.
    DecoderAnneeMois(debut + 7.0 * (s - 1), y, m);
    Integer rang = (y - y0) * 12 + m - m0 + 1;
    if (s == kDerniereSemaine && rang == 1) rang = kDernierRang;  // the start month a year later
    r.Inclure(rang);
  }
  return r;
}

TypeEnsembleMois TMethodesDomaine::MoisCouverts(const D7& d, bool calendaire, TDateTime debut) {
  TypeEnsembleMois r;
  if (d.EstVide()) return r;
  auto couvert = [&](Integer premiere, Integer derniere) {
    for (Integer s = premiere; s <= derniere; ++s)
      if (!d.Contient(s)) return false;
    return true;
  };
  if (calendaire) {
    for (Integer c = kPremiereSemaine; c <= kDerniereSemaine;) {
      Integer mois, rang, premiere, derniere;
      TMethodesCalendrier::MoisDeLaSemaine(c, debut, mois, rang, premiere, derniere);
      if (couvert(premiere, derniere)) r.Inclure(rang);
      c = std::max(derniere, c) + 1;  // always moves forward
    }
  } else {
    for (Integer rang = 1; rang <= kDernierRang; ++rang) {
      Integer premiere, derniere;
      TMethodesCalendrier::SemainesDuMois(rang, true, debut, premiere, derniere);
      // `couvert` answers true for an empty range, so without this test a month with no weeks
      // would count as covered.
      if (premiere > derniere) continue;
      if (couvert(premiere, derniere)) r.Inclure(rang);
    }
  }
  return r;
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDesMois(const TypeEnsembleMois& mois, TDateTime debut) {
  D7 r;
  for (Integer rang = 1; rang <= kDernierRang; ++rang) {
    if (!mois.Contient(rang)) continue;
    Integer premiere, derniere;
    TMethodesCalendrier::SemainesDuMois(rang, true, debut, premiere, derniere);
    // A month whose range is empty adds nothing, and a week shared by two months is simply set
    // twice.
    r.InclureIntervalle(premiere, derniere);
  }
  return r;
}

Integer TMethodesDomaine::PremierMois(const TypeEnsembleMois& mois) {
  for (Integer r = 1; r <= kDernierRang; ++r)
    if (mois.Contient(r)) return r;
  return 0;
}

Integer TMethodesDomaine::DernierMois(const TypeEnsembleMois& mois) {
  for (Integer r = kDernierRang; r >= 1; --r)
    if (mois.Contient(r)) return r;
  return 0;
}

Integer TMethodesDomaine::NombreMois(const TypeEnsembleMois& mois) {
  Integer n = 0;
  for (Integer r = 1; r <= kDernierRang; ++r) n += mois.Contient(r);
  return n;
}

// Rank r goes to bit r - 1, so {1,3} gives 5; in TypeEnsembleMois itself rank r is bit r.
// MasqueEnMois undoes the shift and ignores bits above rank 13.
Integer TMethodesDomaine::MoisEnMasque(const TypeEnsembleMois& mois) {
  Integer masque = 0;
  for (Integer r = 1; r < 16; ++r)
    if (mois.Contient(r)) masque |= 1 << (r - 1);
  return masque;
}

TypeEnsembleMois TMethodesDomaine::MasqueEnMois(Integer masque) {
  TypeEnsembleMois r;
  for (Integer b = 0; b < kDernierRang; ++b)
    if (masque & (1 << b)) r.Inclure(b + 1);
  return r;
}

// ---------------------------------------------------------------------------
// Binary forms

std::string TMethodesDomaine::DomaineEnTexteBinaire(const D7& d) {
  // Week s is at index s - 1. Positions 0 and 53..55 are not written, unlike in the integer form.
  std::string r(kDerniereSemaine, '0');
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s)) r[s - 1] = '1';
  return r;
}

Int64 TMethodesDomaine::DomaineEnInt64(const D7& d) {
  UInt64 v = 0;
  // Going from byte 6 down leaves byte 0 lowest, so position p becomes bit p: week 8 alone gives
  // 256. The top byte stays zero, so the value is never negative.
  for (int i = 6; i >= 0; --i) v = (v << 8) | d.Octets[i];
  return static_cast<Int64>(v);
}

TypeDomaineHebdomadaire TMethodesDomaine::Int64EnDomaine(Int64 valeur) {
  D7 d;
  UInt64 v = static_cast<UInt64>(valeur);
  // Only the low 56 bits are read; the top byte of `valeur` is ignored.
  for (int i = 0; i < 7; ++i, v >>= 8) d.Octets[i] = static_cast<Byte>(v & 0xFF);
  return d;
}
