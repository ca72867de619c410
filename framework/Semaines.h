// Week sets (domains): the weeks of the school year in which a course, an
// availability or a period applies, and the operations on them.
//
// A domain is 7 bytes, 56 positions: week n (1..52) is bit n mod 8 of byte
// n div 8. Position 0 is never a week; positions 53..55 exist in the storage
// and a few operations keep or read them (see each operation). Week 1 is the
// week that starts on the base's first date (a Monday).
#pragma once

#include <array>
#include <cstring>
#include <string>

#include "platform/ResourceStrings.h"
#include "platform/Sets.h"
#include "platform/Types.h"

constexpr Integer kPremiereSemaine = 1;
constexpr Integer kDerniereSemaine = 52;
constexpr Integer kDernierePosition = 55;  // last bit of the 7 bytes

struct TypeDomaineHebdomadaire {
  Byte Octets[7] = {0, 0, 0, 0, 0, 0, 0};

  // Positions outside 0..55 are never present and are ignored when set.
  bool Contient(Integer position) const {
    return position >= 0 && position <= kDernierePosition && (Octets[position >> 3] >> (position & 7)) & 1;
  }
  TypeDomaineHebdomadaire& Inclure(Integer position) {
    if (position >= 0 && position <= kDernierePosition) Octets[position >> 3] |= Byte(1u << (position & 7));
    return *this;
  }
  TypeDomaineHebdomadaire& Exclure(Integer position) {
    if (position >= 0 && position <= kDernierePosition) Octets[position >> 3] &= Byte(~(1u << (position & 7)));
    return *this;
  }
  // [a..b], clipped at 55; nothing when a > b.
  TypeDomaineHebdomadaire& InclureIntervalle(Integer a, Integer b);
  TypeDomaineHebdomadaire& ExclureIntervalle(Integer a, Integer b);
  // All 7 bytes zero.
  bool EstVide() const;

  static TypeDomaineHebdomadaire Intervalle(Integer a, Integer b) {
    TypeDomaineHebdomadaire d;
    d.InclureIntervalle(a, b);
    return d;
  }

  bool operator==(const TypeDomaineHebdomadaire& o) const { return std::memcmp(Octets, o.Octets, 7) == 0; }
  TypeDomaineHebdomadaire operator+(const TypeDomaineHebdomadaire& o) const;  // union
  TypeDomaineHebdomadaire operator*(const TypeDomaineHebdomadaire& o) const;  // intersection
  TypeDomaineHebdomadaire operator-(const TypeDomaineHebdomadaire& o) const;  // difference
  TypeDomaineHebdomadaire& operator+=(const TypeDomaineHebdomadaire& o) { return *this = *this + o; }
  TypeDomaineHebdomadaire& operator-=(const TypeDomaineHebdomadaire& o) { return *this = *this - o; }
  // Every position of this domain is in o.
  bool InclusDans(const TypeDomaineHebdomadaire& o) const { return (*this - o).EstVide(); }
};
static_assert(sizeof(TypeDomaineHebdomadaire) == 7, "a domain is stored as 7 bytes");

// A set of month ranks 1..13 (bit n = rank n).
struct TypeEnsembleMois {
  Word Bits = 0;
  bool Contient(Integer rang) const { return rang >= 0 && rang < 16 && (Bits >> rang) & 1; }
  TypeEnsembleMois& Inclure(Integer rang) {
    if (rang >= 0 && rang < 16) Bits = Word(Bits | (1u << rang));
    return *this;
  }
  bool operator==(const TypeEnsembleMois& o) const { return Bits == o.Bits; }
};

Q_RESOURCESTRING(RS_DomaineLe, "le");
Q_RESOURCESTRING(RS_DomaineAu, "au");
Q_RESOURCESTRING(RS_DomaineDu, "du");
Q_RESOURCESTRING(RS_DomaineEntreLe, "entre le");
Q_RESOURCESTRING(RS_DomaineEtLe, "et le");

// Holder of class operations on domains; never instantiated.
class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;

  // Lowest / highest week 1..52, 0 when none.
  static Integer PremiereSemaine(const TypeDomaineHebdomadaire& d);
  static Integer DerniereSemaine(const TypeDomaineHebdomadaire& d);
  // The N-th week of d counting from week 1; 0 when d has fewer (or N < 1).
  static Integer NiemeSemaine(const TypeDomaineHebdomadaire& d, Integer n);
  // Weeks 1..52 in d.
  static Integer NombreSemaines(const TypeDomaineHebdomadaire& d);
  // Positions among 1..N whose membership equals that of position N (its
  // rank among the weeks in d, or among those outside); 0 for N = 0.
  static Integer RangSemaine(Integer semaine, const TypeDomaineHebdomadaire& d);
  // First run of d, and whether d is exactly that run (all 7 bytes).
  static void AnalyserContinuite(const TypeDomaineHebdomadaire& d, Integer& premiere, Integer& derniere,
                                 bool& continu);
  static void PremierBloc(const TypeDomaineHebdomadaire& d, Integer& premiere, Integer& derniere);
  static bool EstContinu(const TypeDomaineHebdomadaire& d);
  // The first N weeks of d.
  static TypeDomaineHebdomadaire PremieresSemaines(const TypeDomaineHebdomadaire& d, Cardinal n);
  // Removes weeks a..b (each at most 55); nothing when b < a.
  static void RetirerSemaines(Integer a, Integer b, TypeDomaineHebdomadaire& d);
  // r = d with every run of weeks 1..52 widened by `avant` weeks before and
  // `apres` weeks after; answers whether r differs from d.
  static bool Elargir(Cardinal avant, Cardinal apres, TypeDomaineHebdomadaire& r, const TypeDomaineHebdomadaire& d);
  // Sets (inclure) or clears a cyclic pattern between d's first and last
  // week: position p cycles 1..cycle; a week is touched when (mode and
  // p < nombre) or (not mode and p > cycle - nombre).
  static void AppliquerFrequence(bool inclure, bool mode, Integer cycle, Integer nombre, TypeDomaineHebdomadaire& d);
  // Weeks up to the week W of a date: cumulative gives 1..W (1..W-1 when not
  // inclusive), else W alone; empty for W < 1; W > 52 gives 1..52
  // (cumulative) or nothing.
  static void DomaineJusquALaDate(bool cumul, bool inclusif, TDateTime date, TDateTime debut,
                                  TypeDomaineHebdomadaire& d);
  // Orders domains as numbers whose most significant digit is week 52.
  static Integer Comparer(const TypeDomaineHebdomadaire& d1, const TypeDomaineHebdomadaire& d2);
  static bool Superieur(const TypeDomaineHebdomadaire& d1, const TypeDomaineHebdomadaire& d2);

  // Month ranks.
  static TypeEnsembleMois MoisDuDomaine(const TypeDomaineHebdomadaire& d, TDateTime debut);
  static TypeEnsembleMois MoisCouverts(const TypeDomaineHebdomadaire& d, bool calendaire, TDateTime debut);
  static TypeDomaineHebdomadaire DomaineDesMois(const TypeEnsembleMois& mois, TDateTime debut);
  static Integer PremierMois(const TypeEnsembleMois& mois);
  static Integer DernierMois(const TypeEnsembleMois& mois);
  static Integer NombreMois(const TypeEnsembleMois& mois);
  static Integer MoisEnMasque(const TypeEnsembleMois& mois);
  static TypeEnsembleMois MasqueEnMois(Integer masque);

  // Texts: "[1..3,5,10..12]" for the elements 1..M present; "[]" when none.
  static std::string EnsembleEnTexte(const TypeDomaineHebdomadaire& d, Integer maximum);
  static std::string EnsembleEnTexte(const TSet<Byte>& ensemble, Integer maximum);
  // Parses the text form; a malformed text, or one that names a number above
  // 55, gives the empty domain.
  static void TexteEnDomaine(const std::string& texte, TypeDomaineHebdomadaire& d);
  // The same; with the calendar flag the numbers are ISO weeks, moved so that
  // the ISO week of `date` becomes week 1.
  static void TexteCalendaireEnDomaine(const std::string& texte, bool calendaire, TypeDomaineHebdomadaire& d,
                                       TDateTime date);
  // 52 characters, "1" for a week in d, week 1 first.
  static std::string DomaineEnTexteBinaire(const TypeDomaineHebdomadaire& d);
  // The 7 bytes as the low bytes of a little-endian 64-bit integer.
  static Int64 DomaineEnInt64(const TypeDomaineHebdomadaire& d);
  static TypeDomaineHebdomadaire Int64EnDomaine(Int64 valeur);

  // Date labels (see the .cpp for the style words "le", "du", "au",
  // "entrele", "tiret" and the letters j, d, m, y, fyy).
  static void AnalyserFormatDate(std::string style, Integer& nbJ, Integer& nbD, Integer& nbM, Integer& nbY,
                                 bool& anneeSiDifferente);
  static std::string FormaterDate(Integer nbJ, Integer nbD, Integer nbM, Integer nbY, TDateTime date);
  static std::string LibelleJour(const TypeDomaineHebdomadaire& d, Integer decalage, TDateTime debut,
                                 const std::string& style);
  static std::string LibellePeriode(const TypeDomaineHebdomadaire& d, Integer decalageDebut, TDateTime debut,
                                    Integer decalageFin, const std::string& style);
  static std::string LibelleDomaine(const TypeDomaineHebdomadaire& d, Integer decalageDebut, TDateTime debut,
                                    Integer decalageFin, const std::string& style);
};
