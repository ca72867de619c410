#include "placement/SupValPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Arithmetique.h"
#include "placement/EvaluerParClasses_p.h"
#include "placement/Sature16_p.h"
#include "placement/Semaines64_p.h"
#include "placement/SommeSemaines_p.h"
#include "placement/SupDiagno.h"

#if PLACEMENT_SATURE16_X86
#include <immintrin.h>
#endif

using namespace placement;

namespace {

constexpr std::size_t OctetsParCouche = 64;

}  // namespace

// The week values of an entry summed over a mask. The sum of at most 52
// values of 16 bits stays far from the 32-bit infinities, so the saturated
// addition the choice asks for is the plain one. Eight weeks at a time
// where the processor allows: weeks 1 to 48 by vectors read where they
// stand, 49 to 52 from the vector of weeks 45 to 52 (its first four lanes
// left out), which ends where the values do.
Integer placement::SommeDesSemaines(const TEntreeValPlace& e, Masque m) {
  m &= MasqueAnnee;
#if defined(__SSE2__)
  const __m128i bits = _mm_set_epi16(128, 64, 32, 16, 8, 4, 2, 1);
  const __m128i uns = _mm_set1_epi16(1);
  __m128i total = _mm_setzero_si128();
  auto ajouter = [&](const SmallInt* valeurs, std::uint64_t octet) {
    const __m128i b = _mm_set1_epi16(SmallInt(octet));
    const __m128i pris = _mm_cmpeq_epi16(_mm_and_si128(b, bits), bits);
    const __m128i x = _mm_and_si128(pris, _mm_loadu_si128(reinterpret_cast<const __m128i*>(valeurs)));
    total = _mm_add_epi32(total, _mm_madd_epi16(x, uns));
  };
  for (int k = 0; k < 6; ++k) {
    const std::uint64_t octet = (m >> (8 * k + 1)) & 0xFF;
    if (octet != 0) ajouter(e.Valeurs + 8 * k, octet);
  }
  const std::uint64_t fin = (m >> 45) & 0xF0;
  if (fin != 0) ajouter(e.Valeurs + 44, fin);
  total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0x4E));
  total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0xB1));
  return Integer(_mm_cvtsi128_si32(total));
#else
  Integer s = 0;
  for (; m != 0; m &= m - 1) s += e.Valeur(PremiereSemaine(m));
  return s;
#endif
}

#if PLACEMENT_SATURE16_X86
// The same with the week bits as the lane masks of four 256-bit loads
// (AVX-512BW with VL): the lanes left out read as zeros and a masked-out
// lane reads nothing. The sum of the same integers.
__attribute__((target("avx512bw,avx512vl"))) Integer placement::SommeDesSemainesAvx512bw(const TEntreeValPlace& e,
                                                                                       Masque m) {
  const SmallInt* v = e.Valeurs;
  const __m256i x0 = _mm256_maskz_loadu_epi16(__mmask16(m >> 1), v);
  const __m256i x1 = _mm256_maskz_loadu_epi16(__mmask16(m >> 17), v + 16);
  const __m256i x2 = _mm256_maskz_loadu_epi16(__mmask16(m >> 33), v + 32);
  const __m256i x3 = _mm256_maskz_loadu_epi16(__mmask16((m >> 49) & 0xF), v + 48);
  // The low and high 16-bit values of each 32-bit lane sign extended by
  // shifts and added in 32 bits: no multiplication (a 256-bit one would
  // lower the core's clock for a while).
  const __m256i bas = _mm256_add_epi32(_mm256_add_epi32(_mm256_srai_epi32(_mm256_slli_epi32(x0, 16), 16),
                                                        _mm256_srai_epi32(_mm256_slli_epi32(x1, 16), 16)),
                                       _mm256_add_epi32(_mm256_srai_epi32(_mm256_slli_epi32(x2, 16), 16),
                                                        _mm256_srai_epi32(_mm256_slli_epi32(x3, 16), 16)));
  const __m256i haut = _mm256_add_epi32(_mm256_add_epi32(_mm256_srai_epi32(x0, 16), _mm256_srai_epi32(x1, 16)),
                                        _mm256_add_epi32(_mm256_srai_epi32(x2, 16), _mm256_srai_epi32(x3, 16)));
  const __m256i t = _mm256_add_epi32(bas, haut);
  __m128i x = _mm_add_epi32(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
  x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0x4E));
  x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0xB1));
  return Integer(_mm_cvtsi128_si32(x));
}
#endif

FormeSomme placement::SommeDuProcesseur() {
#if PLACEMENT_SATURE16_X86
  if (VecteursDuProcesseur() == VecteursSature16::Avx512bw) return SommeDesSemainesAvx512bw;
#endif
  return SommeDesSemaines;
}

namespace {

// The counters of the weeks of the mask (week w's at [w - 1]) less q, down
// to 0; answers the weeks among them whose counter went to 0 (it was at
// most q). Sixteen counters at a time where the processor allows.
Masque ConsommerCompteurs(Byte (&compteurs)[52], Masque r, Cardinal q) {
  Masque x = 0;
#if defined(__SSE2__)
  // Weeks 1 to 48 by vectors read where they stand, 49 to 52 one by one.
  const __m128i quantite = _mm_set1_epi8(char(Byte(std::min<Cardinal>(q, 255))));
  const __m128i bits = _mm_set1_epi64x(Int64(0x8040201008040201ULL));
  for (int k = 0; k < 3; ++k) {
    // The 16 weeks' bits of the mask as 16 bytes of all ones or zeros.
    const std::uint64_t m = (r >> (16 * k + 1)) & 0xFFFF;
    const __m128i b = _mm_set_epi64x(Int64((m >> 8) * 0x0101010101010101ULL), Int64((m & 0xFF) * 0x0101010101010101ULL));
    const __m128i pris = _mm_cmpeq_epi8(_mm_and_si128(b, bits), bits);
    __m128i* bloc = reinterpret_cast<__m128i*>(compteurs + 16 * k);
    const __m128i avant = _mm_loadu_si128(bloc);
    const __m128i apres = _mm_subs_epu8(avant, quantite);
    const __m128i vides = _mm_and_si128(pris, _mm_cmpeq_epi8(apres, _mm_setzero_si128()));
    x |= Masque(unsigned(_mm_movemask_epi8(vides))) << (16 * k + 1);
    _mm_storeu_si128(bloc, _mm_or_si128(_mm_and_si128(pris, apres), _mm_andnot_si128(pris, avant)));
  }
  r &= ~((Masque(1) << 49) - 1);
#endif
  for (; r != 0; r &= r - 1) {
    const Integer w = PremiereSemaine(r);
    Byte& c = compteurs[w - 1];
    if (q < c) {
      c = Byte(c - q);
    } else {
      c = 0;
      x |= Masque(1) << w;
    }
  }
  return x;
}

}  // namespace

TGeometrieChoix GeometrieChoixDeLaBase() {
  TGeometrieChoix g;
  g.PlacesParJour = std::max<Integer>(1, PlacesParJour());
  g.RegroupementAutourDP = ParametresEtablissement.RegroupementAutourDP;
  g.PlaceDemiJournee = ParametresEtablissement.PlaceDemiJournee;
  return g;
}

void TEvalRess::Dire(Byte genreRessource, std::span<const TAppel> appels) {
  Initialiser(genreRessource);
  for (const TAppel& a : appels) {
    if (a.Cours)
      AjouterCours(a.Premiere, a.Derniere - a.Premiere + 1, placement::EnDomaine(a.Semaines));
    else
      AjouterIndisponibilite(a.Premiere, a.Derniere, placement::EnDomaine(a.Semaines));
  }
}

TValPlaces::TValPlaces(Integer places, Integer couches)
    : places_(std::max<Integer>(0, places)),
      couches_(couches == 1 ? 1 : 2),
      taille_(std::size_t(places_) * std::size_t(couches_) * OctetsParCouche),
      bloc_(new Byte[taille_ ? taille_ : 1]()),
      refusDe_(places_) {}

std::unique_ptr<TValPlaces> TValPlaces::CreerCopie(const TValPlaces& autre) {
  auto copie = std::make_unique<TValPlaces>(autre.places_, autre.couches_);
  copie->Semaines = autre.Semaines;
  copie->refusDe_ = autre.refusDe_;
  copie->refusA_ = autre.refusA_;
  std::memcpy(copie->bloc_.get(), autre.bloc_.get(), autre.taille_);
  return copie;
}

bool TValPlaces::Recopier(const TValPlaces& autre) {
  if (autre.places_ != places_ || autre.couches_ != couches_) return false;
  Semaines = autre.Semaines;
  refusDe_ = autre.refusDe_;
  refusA_ = autre.refusA_;
  std::memcpy(bloc_.get(), autre.bloc_.get(), taille_);
  return true;
}

// The refused weeks sit first in an entry of either form, followed by
// another field (read and written as eight bytes: EnMasqueSuivi).
#define OCTETS_REFUSEES(place) (bloc_.get() + std::size_t(place) * std::size_t(couches_) * OctetsParCouche)
#define REFUSEES(place) (*reinterpret_cast<TypeDomaineHebdomadaire*>(OCTETS_REFUSEES(place)))

void TValPlaces::Initialiser(Byte v) {
  if (v == 0 || couches_ == 1) std::memset(bloc_.get(), v, taille_);
  refusDe_ = places_;
  refusA_ = -1;
  if (v == 0) return;
  for (Integer p = 0; p < places_; ++p) {
    REFUSEES(p) = TypeDomaineHebdomadaire();
    if (couches_ == 2) std::fill(std::begin(Entree(p).Valeurs), std::end(Entree(p).Valeurs), SmallInt(v));
  }
}

void TValPlaces::RepliquerPremierePlace() {
  const std::size_t pas = std::size_t(couches_) * OctetsParCouche;
  for (Integer p = 1; p < places_; ++p) std::memcpy(bloc_.get() + std::size_t(p) * pas, bloc_.get(), pas);
  if (refusDe_ == 0) refusA_ = places_ - 1;
}

TypeDomaineHebdomadaire TValPlaces::SemainesRefuseesDePlace(Integer place) const {
  const TValPlaces& t = *this;
  const auto* refusees = reinterpret_cast<const TypeDomaineHebdomadaire*>(
      t.bloc_.get() + std::size_t(place) * std::size_t(couches_) * OctetsParCouche);
  return Semaines * *refusees;
}

void TValPlaces::enregistrer(Integer place, const TypeDomaineHebdomadaire& semaines, Cardinal ressource,
                             Cardinal lien, bool parRessource, Byte cause) {
  if (Diagnostics) Diagnostics->Ajouter(place, semaines, cause, parRessource, ressource, lien);
}

void TValPlaces::RefuserSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, Cardinal ressource,
                                 Cardinal lien, bool parRessource, Byte cause) {
  UnirSuivi(OCTETS_REFUSEES(place), EnMasque(semaines));
  noterRefus(place);
  if (diagnostiquer()) enregistrer(place, semaines, ressource, lien, parRessource, cause);
}

void TValPlaces::RefuserSemaines(Integer place, std::uint64_t semaines, Cardinal ressource, Cardinal lien,
                                 bool parRessource, Byte cause) {
  UnirSuivi(OCTETS_REFUSEES(place), semaines);
  noterRefus(place);
  if (diagnostiquer()) enregistrer(place, EnDomaine(semaines), ressource, lien, parRessource, cause);
}

void TValPlaces::RefuserSemaines(Integer premiere, Integer derniere, std::uint64_t semaines, Cardinal ressource,
                                 Cardinal lien, bool parRessource, Byte cause) {
  if (premiere > derniere) return;
  for (Integer p = premiere; p <= derniere; ++p) UnirSuivi(OCTETS_REFUSEES(p), semaines);
  noterRefus(premiere);
  noterRefus(derniere);
  if (!diagnostiquer()) return;
  const TypeDomaineHebdomadaire d = EnDomaine(semaines);
  for (Integer p = premiere; p <= derniere; ++p) enregistrer(p, d, ressource, lien, parRessource, cause);
}

void TValPlaces::AjouterValeurSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, SmallInt valeur,
                                       Cardinal ressource, Cardinal lien, bool parRessource, Byte cause) {
  Byte* const refusees = OCTETS_REFUSEES(place);
  Masque r = EnMasque(semaines) & ~EnMasqueSuivi(refusees) & MasqueAnnee;
  if (r == 0) return;
  if (couches_ == 1) {
    TEntreeCompteurs& e = compteurs(place);
    for (; r != 0; r &= r - 1) {
      Byte& c = e.Compteurs[PremiereSemaine(r) - 1];
      c = Byte(c + Byte(valeur));
    }
    return;
  }
  const Masque v = placement::AjouterSature16(Entree(place).Valeurs, r, valeur);
  if (v == 0) return;
  UnirSuivi(refusees, v);
  noterRefus(place);
  if (diagnostiquer()) enregistrer(place, EnDomaine(v), ressource, lien, parRessource, cause);
}

// A finite non-negative value added n times in a row saturates once at plus
// infinity (from a negative week value the sum only climbs towards it); an
// infinite week value stays, minus infinity refusing the week at the first
// call. Other values, and the lowest week value, go one call after the other.
void TValPlaces::AjouterValeurSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, SmallInt valeur,
                                       Integer fois, Cardinal ressource, Cardinal lien, bool parRessource,
                                       Byte cause) {
  if (fois <= 0) return;
  if (fois == 1 || couches_ == 1 || valeur < 0 || valeur >= PlusInfini16) {
    for (Integer k = 0; k < fois; ++k) AjouterValeurSemaines(place, semaines, valeur, ressource, lien, parRessource, cause);
    return;
  }
  Byte* const refusees = OCTETS_REFUSEES(place);
  Masque r = EnMasque(semaines) & ~EnMasqueSuivi(refusees) & MasqueAnnee;
  if (r == 0) return;
  TEntreeValPlace& e = Entree(place);
  const Int64 ajout = Int64(valeur) * Int64(fois);
  Masque v = 0;
  for (; r != 0; r &= r - 1) {
    const Integer w = PremiereSemaine(r);
    SmallInt& x = e.Valeurs[w - 1];
    if (x < MoinsInfini16) {
      // The never-produced lowest value may land on minus infinity: call by call.
      for (Integer k = 0; k < fois; ++k)
        if (TMethodesMathematique::AjouterSature16(x, valeur)) {
          v |= Masque(1) << w;
          break;
        }
    } else if (x == MoinsInfini16) {
      v |= Masque(1) << w;
    } else if (x != PlusInfini16) {
      x = SmallInt(std::min<Int64>(Int64(x) + ajout, PlusInfini16));
    }
  }
  if (v == 0) return;
  UnirSuivi(refusees, v);
  noterRefus(place);
  if (diagnostiquer()) enregistrer(place, EnDomaine(v), ressource, lien, parRessource, cause);
}

TypeDomaineHebdomadaire TValPlaces::ConsommerCapacite(Integer place, const TypeDomaineHebdomadaire& semaines,
                                                      Integer quantite) {
  return EnDomaine(ConsommerCapacite(place, EnMasque(semaines), quantite));
}

std::uint64_t TValPlaces::ConsommerCapacite(Integer place, std::uint64_t semaines, Integer quantite) {
  Byte* const refusees = OCTETS_REFUSEES(place);
  Masque r = semaines & ~EnMasqueSuivi(refusees) & MasqueAnnee;
  Masque x = 0;
  if (r == 0) return 0;
  if (couches_ == 1) {
    x = ConsommerCompteurs(compteurs(place).Compteurs, r, Cardinal(quantite));
  } else {
    TEntreeValPlace& e = Entree(place);
    const SmallInt moins = SmallInt(-quantite);
    for (; r != 0; r &= r - 1) {
      const Integer w = PremiereSemaine(r);
      if (placement::AjouterSature16(e.Valeurs[w - 1], moins)) x |= Masque(1) << w;
    }
  }
  if (x == 0) return 0;
  UnirSuivi(refusees, x);
  noterRefus(place);
  return x;
}

void TValPlaces::CumulerRefus(const TValPlaces& autre) {
  Integer p = 0, n = std::min(places_, autre.places_);
  if (autre.couches_ == 1) {
    p = std::max<Integer>(autre.refusDe_, 0);
    n = std::min(n, autre.refusA_ + 1);
  }
  for (; p < n; ++p) {
    const auto* a = reinterpret_cast<const TypeDomaineHebdomadaire*>(
        autre.bloc_.get() + std::size_t(p) * std::size_t(autre.couches_) * OctetsParCouche);
    UnirSuivi(OCTETS_REFUSEES(p), EnMasqueSuivi(reinterpret_cast<const Byte*>(a)));
  }
}

void TValPlaces::CumulerRefus(Integer premiere, std::span<const std::uint64_t> refus) {
  const Integer debut = std::max<Integer>(premiere, 0), fin = std::min<Integer>(places_, premiere + Integer(refus.size()));
  for (Integer p = debut; p < fin; ++p)
    if (refus[std::size_t(p - premiere)] != 0) UnirSuivi(OCTETS_REFUSEES(p), refus[std::size_t(p - premiere)]);
}

void TValPlaces::EvaluerRessource(TEvalRess& evaluateur, const TypeDomaineHebdomadaire& semaines, Integer duree) {
  if (couches_ != 2) return;
  const Masque w = EnMasque(semaines) & MasqueAnnee;
  for (Integer i = 0; i <= places_ - duree; ++i) {
    TEntreeValPlace& e = Entree(i);
    const Masque refusees = EnMasqueSuivi(reinterpret_cast<const Byte*>(&e));
    if ((refusees & MasqueAnnee) == MasqueAnnee) continue;
    Masque v = 0;
    for (Masque r = w & ~refusees; r != 0; r &= r - 1) {
      const Integer s = PremiereSemaine(r);
      if (TMethodesMathematique::AjouterSature16(e.Valeurs[s - 1], evaluateur.Valeur(i, s, duree)))
        v |= Masque(1) << s;
    }
    if (v) UnirSuivi(reinterpret_cast<Byte*>(&e), v);
  }
}

void TValPlaces::EvaluerRessource(TEvalRess& evaluateur, std::span<const std::uint64_t> classes, Integer duree) {
  if (couches_ != 2 || evaluateur.EvaluerTable(*this, classes, duree)) return;
  placement::EvaluerParClasses(*this, classes, duree,
                               [&evaluateur](Integer i, Integer s, Integer d) { return evaluateur.Valeur(i, s, d); });
}

#undef REFUSEES
#undef OCTETS_REFUSEES

namespace {

// Nombre (the weeks 1 to 52 of a mask) counted in line: without a popcount
// instruction in the base instruction set the compiler's count is a call
// to the support library, once per place of every choice.
inline Integer NombreEnLigne(Masque m) {
  m &= MasqueAnnee;
  m = m - ((m >> 1) & 0x5555555555555555ULL);
  m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return Integer((m * 0x0101010101010101ULL) >> 56);
}

// The kept weeks of an entry, written as the eight bytes that start at
// them (the byte after them written back as it was): a load of the weeks
// just written then passes straight from the one store.
void EcrireRetenues(TEntreeValPlace& e, Masque m) {
  Byte* d = reinterpret_cast<Byte*>(&e) + offsetof(TEntreeValPlace, Retenues);
  Masque v;
  std::memcpy(&v, d, 8);
  v = (v & ~SeptOctets) | (m & SeptOctets);
  std::memcpy(d, &v, 8);
}

// TValPlaces::ChoisirSemaines over masks (weeks 1 to 52 only).
Masque ChoisirSemainesMasque(const TEntreeValPlace& e, Masque t, const Masque p, Integer nombre, Integer& gardees,
                             Integer& somme, FormeSomme sommeDesSemaines) {
  Masque c = 0;
  Integer s = 0, compte = 0;
  gardees = 0;
  if (p != 0) {
    if (nombre < NombreEnLigne(p)) {
      t = p;
      gardees = nombre;
    } else {
      c = p;
      compte = gardees = NombreEnLigne(p);
      s = sommeDesSemaines(e, p);
    }
  }
  // Groups of equal values, highest first, while they fit whole.
  Masque groupe = 0;
  for (;;) {
    groupe = 0;
    SmallInt haut = MoinsInfini16;
    for (Masque r = t & ~c; r != 0; r &= r - 1) {
      const Integer w = PremiereSemaine(r);
      const SmallInt v = e.Valeur(w);
      if (v > haut) {
        haut = v;
        groupe = 0;
      }
      if (v == haut) groupe |= Masque(1) << w;
    }
    if (groupe == 0) break;
    if (compte + NombreEnLigne(groupe) > nombre) break;
    c |= groupe;
    s += sommeDesSemaines(e, groupe);
    compte += NombreEnLigne(groupe);
  }
  // The last group does not fit whole: fill single-week holes, then extend
  // runs, then take the earliest weeks. Each pass visits the group's weeks
  // in rising order, as a walk of weeks 1 to 52 testing the group would: a
  // week taken leaves the group only as it is visited, so the weeks still
  // to visit are those of the group as the pass began.
  const bool avaitDesSemaines = c != 0;
  auto prendre = [&](Integer w) {
    c |= Masque(1) << w;
    groupe &= ~(Masque(1) << w);
    s += e.Valeur(w);
    ++compte;
  };
  auto dans = [&c](Integer w) { return (c >> w) & 1; };
  if (avaitDesSemaines) {
    for (Masque r = groupe; r != 0 && compte < nombre; r &= r - 1) {
      const Integer w = PremiereSemaine(r);
      if ((w == 1 || dans(w - 1)) && (w == 52 || dans(w + 1))) prendre(w);
    }
    for (Masque r = groupe; r != 0 && compte < nombre; r &= r - 1) {
      const Integer w = PremiereSemaine(r);
      if ((w >= 2 && dans(w - 1)) || (w <= 51 && dans(w + 1))) prendre(w);
    }
  }
  for (Masque r = groupe; r != 0 && compte < nombre; r &= r - 1) prendre(PremiereSemaine(r));
  somme = s;
  return c;
}

}  // namespace

void TValPlaces::ChoisirSemaines(const TEntreeValPlace& e, const TypeDomaineHebdomadaire& disponibles,
                                 const TypeDomaineHebdomadaire& preferees, Integer nombre, Integer& gardees,
                                 Integer& somme, TypeDomaineHebdomadaire& choisies) {
  choisies = EnDomaine(ChoisirSemainesMasque(e, EnMasque(disponibles) & MasqueAnnee, EnMasque(preferees) & MasqueAnnee,
                                             nombre, gardees, somme, SommeDesSemaines));
}

// The places in rising order: the slot of a place in its day and whether
// the course stands there follow along (a counter, a walk of the sorted
// current places) instead of a division and a search per place; the weeks
// stay masks until the choice is returned.
TValPlaces::TChoix TValPlaces::ChoisirMeilleurePlace(const TypeDomaineHebdomadaire& semaines, Integer nombre,
                                                     const TypeDomaineHebdomadaire& preferees, Integer duree,
                                                     std::span<const Cardinal> courantes,
                                                     const TGeometrieChoix& geometrie) {
  TChoix x;
  x.MeilleurePlace = places_;
  x.MeilleureSomme = x.SecondeSomme = MoinsInfini;
  Integer distanceMin = PlusInfini, dispoMax = 0, prefMax = 0, prefSeconde = 0;
  Masque meilleures = 0;
  const Masque w = EnMasque(semaines) & MasqueAnnee;
  const Masque p = EnMasque(preferees) & MasqueAnnee;
  const Integer parJour = std::max<Integer>(1, geometrie.PlacesParJour);
  const bool diagnostics = diagnostiquer();
  static const FormeSomme sommeDesSemaines = SommeDuProcesseur();
  const Cardinal* courante = courantes.data();
  const Cardinal* const finCourantes = courante + courantes.size();
  Integer slot = 0;
  for (Integer i = 0; i < places_ && couches_ == 2; ++i, slot = slot + 1 == parJour ? 0 : slot + 1) {
    TEntreeValPlace& e = Entree(i);
    const Masque a = w & ~EnMasqueSuivi(reinterpret_cast<const Byte*>(&e));
    const Integer d = NombreEnLigne(a);
    if (d == 0 && nombre > 0) continue;
    e.Suffisante = d >= nombre;
    if (e.Suffisante) ++x.PlacesSuffisantes;
    Integer distance = slot;
    if (geometrie.RegroupementAutourDP) {
      const Integer h = geometrie.PlaceDemiJournee;
      distance = std::min(std::abs(h - slot), std::abs(h - (slot + duree)));
    }
    while (courante != finCourantes && *courante < Cardinal(i)) ++courante;
    const bool estCourante = courante != finCourantes && *courante == Cardinal(i);
    Integer s = 0;
    if (d > nombre) {
      Integer k = 0;
      const Masque retenues = ChoisirSemainesMasque(e, a, p & a, nombre, k, s, sommeDesSemaines);
      EcrireRetenues(e, retenues);
      const bool mieux = dispoMax < nombre || prefMax < k ||
                         (prefMax == k && (x.MeilleureSomme < s ||
                                           (x.MeilleureSomme == s && (estCourante || distance < distanceMin))));
      if (mieux) {
        x.MeilleurePlace = i;
        meilleures = retenues;
        distanceMin = estCourante ? 0 : distance;
        x.SecondeSomme = x.MeilleureSomme;
        x.MeilleureSomme = s;
        prefSeconde = prefMax;
        prefMax = k;
      } else if (prefSeconde < k || (prefSeconde == k && x.SecondeSomme < s)) {
        x.SecondeSomme = s;
        prefSeconde = k;
      }
      dispoMax = nombre;
    } else if (diagnostics || d >= dispoMax) {
      if (d == nombre) EcrireRetenues(e, a);
      s = sommeDesSemaines(e, a);
      const bool mieux = dispoMax < d || (d == dispoMax && (x.MeilleureSomme < s ||
                                                           (x.MeilleureSomme == s && (estCourante || distance < distanceMin))));
      if (mieux) {
        x.MeilleurePlace = i;
        meilleures = a;
        distanceMin = estCourante ? 0 : distance;
        x.SecondeSomme = dispoMax < d ? MoinsInfini : x.MeilleureSomme;
        x.MeilleureSomme = s;
        dispoMax = d;
      } else if (d == dispoMax && x.SecondeSomme < s) {
        x.SecondeSomme = s;
      }
    }
    e.Somme = s;
  }
  x.MeilleuresSemaines = EnDomaine(meilleures);
  if (dispoMax < nombre) x.MeilleureSomme = x.SecondeSomme = MoinsInfini;
  return x;
}
