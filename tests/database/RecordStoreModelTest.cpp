// Random operations on a record-store table checked against a reference
// model: a map of live records and, per index, an ordered set of (key,
// record number).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "database/RecordStoreLectures.h"
#include "platform/Collation.h"
#include "tests/database/BlocsIndexEssai.h"

namespace {

struct R {
  Cardinal A;
  Integer B;
  Cardinal C;  // unique
  Cardinal pad;
  double D;
  Byte G;
  Byte Nom[24];   // a length byte and up to 23 characters
  Byte Autre[6];  // up to 5
};

using Cle1 = std::pair<Cardinal, Integer>;  // A ascending, B ascending
using Cle3 = Cardinal;                      // A descending (stored negated below)
using Cle4 = double;

// A short string as the store's routines read it: cut to its field.
std::string Texte(const Byte* champ, std::size_t taille) {
  return std::string(reinterpret_cast<const char*>(champ + 1), std::min<std::size_t>(champ[0], taille - 1));
}
std::string Nom(const R& r) { return Texte(r.Nom, sizeof r.Nom); }
std::string Autre(const R& r) { return Texte(r.Autre, sizeof r.Autre); }
int Signe(double a, double b) { return ComparerReels(&a, &b, 8); }

// The case-sensitive collation, descending, through a routine the store does
// not know (its parts have no code).
Integer ChaineSensibleDecroissante(const void* a, const void* b, Integer extra) {
  const auto* x = static_cast<const Byte*>(a);
  const auto* y = static_cast<const Byte*>(b);
  return -CollateCS(Texte(x, std::size_t(extra)), Texte(y, std::size_t(extra)));
}

// The keys of the text indexes (5 to 9) as the collation orders them, -1, 0
// or 1; the model's sets add the record number.
int ComparerTextes(int index, const R& a, const R& b) {
  auto suite = [](std::initializer_list<int> rs) {
    for (int r : rs)
      if (r != 0) return r;
    return 0;
  };
  switch (index) {
    case 5: return CollateStringCI(Nom(a), Nom(b));
    case 6: {
      if (a.G != b.G) return a.G > b.G ? -1 : 1;
      return suite({CollateStringCI(Nom(a), Nom(b)), CollateStringCI(Autre(a), Autre(b)), Signe(a.D, b.D)});
    }
    case 7: return suite({CollateStringCI(Nom(a), Nom(b)), CollateStringCI(Autre(a), Autre(b))});
    case 9:
      return suite({a.B < b.B ? -1 : (a.B > b.B ? 1 : 0), a.A > b.A ? -1 : (a.A < b.A ? 1 : 0),
                    CollateStringCI(Nom(a), Nom(b)), a.C < b.C ? -1 : (a.C > b.C ? 1 : 0)});
    default:
      return suite({CollateStringCI(Nom(a), Nom(b)), -CollateCS(Nom(a), Nom(b)), a.B < b.B ? -1 : (a.B > b.B ? 1 : 0)});
  }
}

// Real numbers as the routine orders them (within its margin, equal).
struct OrdreReel {
  bool operator()(const std::pair<double, Cardinal>& a, const std::pair<double, Cardinal>& b) const {
    const int r = Signe(a.first, b.first);
    return r < 0 || (r == 0 && a.second < b.second);
  }
};

template <int I>
struct OrdreTexte {
  bool operator()(const std::pair<R, Cardinal>& a, const std::pair<R, Cardinal>& b) const {
    const int r = ComparerTextes(I, a.first, b.first);
    return r < 0 || (r == 0 && a.second < b.second);
  }
};

class Modele {
 public:
  std::map<Cardinal, R> vivants;
  std::set<std::pair<Cle1, Cardinal>> index1;
  std::set<std::pair<Cardinal, Cardinal>> index2;
  std::set<std::pair<Int64, Cardinal>> index3;  // -A
  std::set<std::pair<Cle4, Cardinal>, OrdreReel> index4;
  std::set<std::pair<R, Cardinal>, OrdreTexte<5>> index5;
  std::set<std::pair<R, Cardinal>, OrdreTexte<6>> index6;
  std::set<std::pair<R, Cardinal>, OrdreTexte<7>> index7;  // unique
  std::set<std::pair<R, Cardinal>, OrdreTexte<8>> index8;
  std::set<std::pair<R, Cardinal>, OrdreTexte<9>> index9;

  Cardinal ProchainNumero() const {
    Cardinal n = 1;
    for (const auto& [num, r] : vivants) {
      if (num != n) break;
      ++n;
    }
    return n;
  }
  bool CodePris(Cardinal c, Cardinal sauf) const {
    auto it = index2.lower_bound({c, 0});
    return it != index2.end() && it->first == c && it->second != sauf;
  }
  // Another record with the same (name, other) as the collation says.
  bool TextesPris(const R& r, Cardinal sauf) const { return TrouverTextes(r, sauf) != 0; }
  Cardinal TrouverTextes(const R& r, Cardinal sauf = 0) const {
    for (const auto& [num, v] : vivants)
      if (num != sauf && ComparerTextes(7, v, r) == 0) return num;
    return 0;
  }
  // The unique index that refuses a record, 0 when none (the store tries
  // them in order).
  Cardinal Doublon(const R& r, Cardinal sauf) const { return CodePris(r.C, sauf) ? 2 : (TextesPris(r, sauf) ? 7 : 0); }
  void Inserer(Cardinal n, const R& r) {
    vivants[n] = r;
    index1.insert({{r.A, r.B}, n});
    index2.insert({r.C, n});
    index3.insert({-Int64(r.A), n});
    index4.insert({r.D, n});
    index5.insert({r, n});
    index6.insert({r, n});
    index7.insert({r, n});
    index8.insert({r, n});
    index9.insert({r, n});
  }
  void Retirer(Cardinal n) {
    const R r = vivants.at(n);
    index1.erase({{r.A, r.B}, n});
    index2.erase({r.C, n});
    index3.erase({-Int64(r.A), n});
    index4.erase({r.D, n});
    index5.erase({r, n});
    index6.erase({r, n});
    index7.erase({r, n});
    index8.erase({r, n});
    index9.erase({r, n});
    vivants.erase(n);
  }
  std::vector<Cardinal> Ordre(Integer index) const {
    std::vector<Cardinal> v;
    auto prendre = [&v](const auto& s) {
      for (const auto& e : s) v.push_back(e.second);
    };
    switch (index) {
      case 0:
        for (const auto& e : vivants) v.push_back(e.first);
        break;
      case 1: prendre(index1); break;
      case 2: prendre(index2); break;
      case 3: prendre(index3); break;
      case 4: prendre(index4); break;
      case 5: prendre(index5); break;
      case 6: prendre(index6); break;
      case 7: prendre(index7); break;
      case 8: prendre(index8); break;
      default: prendre(index9); break;
    }
    return v;
  }
};

// The records of a table in the order of an index, walked forward.
std::vector<Cardinal> Avant(void* t, Integer index) {
  std::vector<Cardinal> v;
  XiPremier(t, index);
  while (XiStatut > 0) {
    v.push_back(XiNumeroCourant(t));
    XiSuivant(t, index);
  }
  return v;
}

constexpr Integer kIndex = 9;

// The names the records draw: empty, case or accents alone apart, blanks,
// digits and punctuation, a middle dot after an l (a contraction of the
// collation), zero bytes and 0xFF inside, beginnings of 14 to 16 and of 21
// to 23 bytes and more in common with the first difference on either side of them, longer
// than the field; each may get a few more characters.
const std::vector<std::string>& Noms() {
  static const std::vector<std::string> noms = {
      "", "a", "A", "ab", "aB", "abc", "ab c", "ab-c", "ab'c", "cote", "c\xF4te", "cot\xE9", "c\xF4t\xE9", "COTE",
      "C\xD4TE", "\xE9l\xE8ve", "\xC9l\xE8ve", "eleve", "ELEVE", "\xE9", "\xC9", "e", "l\xB7l", "L\xB7L", "ll",
      "l", "ss", "\xDF", "oeuvre", "\x9Cuvre", "\x8Cuvre", "9", "10", "1 0", " a", "a ", std::string("ab\0c", 4),
      std::string("\0", 1), "ab\xFF", "ab\xFF\xFF", "ab\x9F", "abcdefghijklm", "abcdefghijklmn", "ABCDEFGHIJKLMN",
      "abcdefghijklmno", "abcdefghijklmnop", "abcdefghijklmnoP", "abcdefghijklmnoq", "abcdefghijklmn-",
      "abcdefghijklmn\xE9", "abcdefghijklmnl\xB7l", "abcdefghijklml\xB7l", "abcdefghijklmn ",
      "Salle Informatique 12", "salle informatique 12", "Salle Informatique 12 bis", "Salle Informatique 12bis",
      "Salle Informatique 1", "Salle Informatique 2", "Salle Informatique 12 \xE9", "Salle Informatique 12-b",
      "SALLE INFORMATIQUE 12 BIS", "Salle Informatiqu\xE9 12", "Salle Informatique 12 bis et plus long encore",
      "Salle Informatique 12 bis et plus long encorf", "NOM000042", "NOM000042 ", "NOM000043", "Nom000042",
      "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstuV", "abcdefghijklmnopqrstuvw",
      "abcdefghijklmnopqrstuvW", "abcdefghijklmnopqrstuvx", "abcdefghijklmnopqrstu-", "abcdefghijklmnopqrstu\xE9",
      "abcdefghijklmnopqrstul\xB7l", "abcdefghijklmnopqrstuv "};
  return noms;
}
const std::vector<std::string>& Autres() {
  static const std::vector<std::string> autres = {"", "b", "B", "\xE9", "\xC9", "e", "ab-c", "abc", "x y", "abcdefgh",
                                                  "l\xB7l", std::string("a\0", 2)};
  return autres;
}

void EcrireTexte(Byte* champ, std::size_t taille, const std::string& texte) {
  std::memset(champ, 0, taille);
  champ[0] = Byte(std::min<std::size_t>(texte.size(), 255));
  std::memcpy(champ + 1, texte.data(), std::min(texte.size(), taille - 1));
}

class Banc {
 public:
  Banc(Integer tailleFiche, unsigned graine) : taille_(tailleFiche), alea_(graine), copie_(std::size_t(tailleFiche)) {
    XiCreer(t_, 0, tailleFiche, kIndex);
    XiDeclarerIndex(t_, 1, 2, false);
    XiDeclarerCle(t_, 1, 1, &t_->A, 4, ComparerCardinal);
    XiDeclarerCle(t_, 1, 2, &t_->B, 4, ComparerEntier);
    XiDeclarerIndex(t_, 2, 1, true);
    XiDeclarerCle(t_, 2, 1, &t_->C, 4, ComparerCardinal);
    XiDeclarerIndex(t_, 3, 1, false);
    XiDeclarerCle(t_, 3, 1, &t_->A, 4, ComparerCardinalDecroissant);
    XiDeclarerIndex(t_, 4, 1, false);
    XiDeclarerCle(t_, 4, 1, &t_->D, 8, ComparerReels);
    // Text keys: a string alone; after a byte and before another string and
    // a real; two strings, unique; a string and a routine the store does
    // not know over the same string; a string between 32-bit numbers.
    XiDeclarerIndex(t_, 5, 1, false);
    XiDeclarerCle(t_, 5, 1, &t_->Nom, sizeof t_->Nom, ComparerChaineCourte);
    XiDeclarerIndex(t_, 6, 4, false);
    XiDeclarerCle(t_, 6, 1, &t_->G, 1, ComparerOctetDecroissant);
    XiDeclarerCle(t_, 6, 2, &t_->Nom, sizeof t_->Nom, ComparerChaineCourte);
    XiDeclarerCle(t_, 6, 3, &t_->Autre, sizeof t_->Autre, ComparerChaineCourte);
    XiDeclarerCle(t_, 6, 4, &t_->D, 8, ComparerReels);
    XiDeclarerIndex(t_, 7, 2, true);
    XiDeclarerCle(t_, 7, 1, &t_->Nom, sizeof t_->Nom, ComparerChaineCourte);
    XiDeclarerCle(t_, 7, 2, &t_->Autre, sizeof t_->Autre, ComparerChaineCourte);
    XiDeclarerIndex(t_, 8, 3, false);
    XiDeclarerCle(t_, 8, 1, &t_->Nom, sizeof t_->Nom, ComparerChaineCourte);
    XiDeclarerCle(t_, 8, 2, &t_->Nom, sizeof t_->Nom, ChaineSensibleDecroissante);
    XiDeclarerCle(t_, 8, 3, &t_->B, 4, ComparerEntier);
    XiDeclarerIndex(t_, 9, 4, false);
    XiDeclarerCle(t_, 9, 1, &t_->B, 4, ComparerEntier);
    XiDeclarerCle(t_, 9, 2, &t_->A, 4, ComparerCardinalDecroissant);
    XiDeclarerCle(t_, 9, 3, &t_->Nom, sizeof t_->Nom, ComparerChaineCourte);
    XiDeclarerCle(t_, 9, 4, &t_->C, 4, ComparerCardinal);
  }
  ~Banc() { XiLiberer(t_); }

  // With batches, additions are made in batches (XiDebutLot) of random
  // length that the other operations interrupt.
  void Executer(int operations, bool lots = false) {
    for (int i = 0; i < operations; ++i) {
      if (lots && Tirer(0, 29) == 0) {
        // A run of additions, then the indexes as the model has them: once
        // ended by XiFinLot, once by the first other operation (a walk);
        // or the operations that follow meet the indexes still to be
        // ordered (each is at the first walk through it).
        XiDebutLot(t_);
        for (int n = Tirer(1, 120); n > 0 && !::testing::Test::HasFailure(); --n) Ajouter();
        if (Tirer(0, 1)) XiFinLot(t_);
        if (Tirer(0, 1)) Verifier();
        XiFinLot(t_);
      }
      const int choix = Tirer(0, 99);
      // Phases: grow, shrink, then churn, so that blocks fill and empty.
      const int phase = (i / 600) % 3;
      const int seuilAjout = phase == 0 ? 70 : (phase == 1 ? 25 : 45);
      if (choix < seuilAjout)
        Ajouter();
      else if (choix < 85)
        Supprimer();
      else if (choix < 97)
        Modifier();
      else if (choix < 98)
        VerifierIndex(Tirer(0, kIndex));
      else
        Verifier();
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
      const Cardinal blocs = XiDecrire(t_).NombreBlocs;
      if (blocs < blocs_) ++liberations_;
      blocs_ = blocs;
      maxBlocs_ = std::max(maxBlocs_, blocs);
      maxFiches_ = std::max(maxFiches_, XiNombreFiches(t_));
    }
    Verifier();
  }
  Cardinal liberations_ = 0, blocs_ = 0, maxBlocs_ = 0, maxFiches_ = 0;

 private:
  int Tirer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }
  Cardinal TirerNumero() {
    if (modele_.vivants.empty() || Tirer(0, 9) == 0) return Cardinal(Tirer(0, 400));
    auto it = modele_.vivants.begin();
    std::advance(it, Tirer(0, int(modele_.vivants.size()) - 1));
    return it->first;
  }
  void Remplir(R& r) {
    r.A = Cardinal(Tirer(0, 7));
    // Small, and now and then of one to three bytes either side of zero.
    static const Integer grands[] = {-70000, -65536, -257, -256, -255, 255, 256, 65535, 70000};
    r.B = Tirer(0, 5) == 0 ? grands[Tirer(0, 8)] : Tirer(-3, 3);
    r.C = Cardinal(Tirer(0, 500));
    // With values the routine's margin makes equal to others (and -0).
    static const double valeurs[] = {-1.5, 0.0, -0.0, 0.25, 2.0, 2.0 + 1e-13, 1e6, 1e6 * (1 + 1e-13)};
    r.D = valeurs[Tirer(0, 7)];
    r.G = Byte(Tirer(0, 2));
    RemplirNom(r);
    RemplirAutre(r);
  }
  std::string TirerTexte(const std::vector<std::string>& textes) {
    std::string t = textes[std::size_t(Tirer(0, int(textes.size()) - 1))];
    static const std::string signes = std::string("aAbBzZ 09-'.\xE9\xC9\xE8\xF4\xB7lL\x9C\xDF\xFF") + '\0';
    if (Tirer(0, 2) == 0)
      for (int q = Tirer(1, 4); q > 0; --q) t += signes[std::size_t(Tirer(0, int(signes.size()) - 1))];
    return t;
  }
  void RemplirNom(R& r) {
    EcrireTexte(r.Nom, sizeof r.Nom, TirerTexte(Noms()));
    if (Tirer(0, 30) == 0) r.Nom[0] = 200;  // a length beyond the field: cut to it
  }
  void RemplirAutre(R& r) { EcrireTexte(r.Autre, sizeof r.Autre, TirerTexte(Autres())); }
  // The name with the case of its letters changed (A-Z and others): the
  // same key for the collation, which ignores case, another for the routine
  // that does not.
  void ChangerCasse(R& r) {
    for (std::size_t k = 1; k <= std::min<std::size_t>(r.Nom[0], sizeof r.Nom - 1); ++k) {
      Byte& c = r.Nom[k];
      if (Tirer(0, 1) == 0) continue;
      if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = Byte(c - 32);
      else if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = Byte(c + 32);
      else if (c == 0x9C || c == 0x8C) c = Byte(c ^ 0x10);  // oe, OE
      else if (c == 0xFF) c = 0x9F;                          // y and Y with diaeresis
      else if (c == 0x9F) c = 0xFF;
    }
  }
  void Ajouter() {
    const Cardinal avant = XiNumeroCourant(t_);
    std::memset(t_, 0, std::size_t(taille_));
    R r;
    Remplir(r);
    std::memcpy(t_, &r, sizeof r);
    const Cardinal doublon = modele_.Doublon(r, 0);
    const bool ok = XiAjouter(t_);
    ASSERT_EQ(ok, doublon == 0);
    if (doublon) {
      ASSERT_EQ(XiStatut, XiStatutDoublonAjout);
      ASSERT_EQ(XiIndexEnDoublon, doublon);
      ASSERT_EQ(XiNumeroCourant(t_), avant);
      return;
    }
    ASSERT_EQ(XiStatut, 1);
    ASSERT_EQ(XiNumeroCourant(t_), modele_.ProchainNumero());
    modele_.Inserer(XiNumeroCourant(t_), r);
  }
  void Supprimer() {
    const Cardinal n = TirerNumero();
    const bool vivant = modele_.vivants.count(n) != 0;
    ASSERT_EQ(XiLire(t_, n), vivant);
    ASSERT_EQ(XiSupprimer(t_), vivant);
    ASSERT_EQ(XiStatut, vivant ? 0 : -3);
    if (vivant) modele_.Retirer(n);
  }
  void Modifier() {
    const Cardinal n = TirerNumero();
    const bool vivant = modele_.vivants.count(n) != 0;
    XiLire(t_, n);
    R r;
    if (vivant) {
      r = modele_.vivants.at(n);
      switch (Tirer(0, 6)) {
        case 0: r.A = Cardinal(Tirer(0, 7)); break;
        case 1: r.C = Cardinal(Tirer(0, 500)); break;
        case 2: Remplir(r); break;
        case 3: RemplirNom(r); break;
        case 4: RemplirAutre(r); break;
        case 5: ChangerCasse(r); break;
        default: break;  // rewrite unchanged
      }
    } else {
      Remplir(r);
    }
    std::memcpy(t_, &r, sizeof r);
    const Cardinal doublon = vivant ? modele_.Doublon(r, n) : 0;
    const bool ok = XiModifier(t_);
    ASSERT_EQ(ok, vivant && doublon == 0);
    if (!vivant) {
      ASSERT_EQ(XiStatut, -4);
    } else if (doublon) {
      ASSERT_EQ(XiStatut, -5);
      ASSERT_EQ(XiIndexEnDoublon, doublon);
    } else {
      modele_.Retirer(n);
      modele_.Inserer(n, r);
    }
  }
  std::vector<Cardinal> Arriere(Integer index) {
    std::vector<Cardinal> v;
    XiDernier(t_, index);
    while (XiStatut > 0) {
      v.insert(v.begin(), XiNumeroCourant(t_));
      XiPrecedent(t_, index);
    }
    return v;
  }
  // One index walked both ways and its positions, the others left as they
  // are (still to be ordered after a batch).
  void VerifierIndex(Integer i) {
    const std::vector<Cardinal> attendu = modele_.Ordre(i);
    ASSERT_EQ(Avant(t_, i), attendu) << "index " << i;
    ASSERT_EQ(Arriere(i), attendu) << "index " << i;
    for (std::size_t p = 0; p < attendu.size(); p += 1 + attendu.size() / 7) {
      ASSERT_EQ(XiPositionDeFiche(t_, attendu[p], i), p + 1);
      ASSERT_EQ(XiFicheALaPosition(t_, Cardinal(p + 1), i), attendu[p]);
    }
  }
  void Verifier() {
    ASSERT_EQ(XiNombreFiches(t_), modele_.vivants.size());
    // The indexes in a drawn order: each walk orders its own index only.
    std::vector<Integer> ordre{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(ordre.begin(), ordre.end(), alea_);
    for (Integer i : ordre) {
      VerifierIndex(i);
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(XiVerifierCoherence(t_), "");
    // Searches on index 1 answer the model's lower bound.
    for (int k = 0; k < 5; ++k) {
      const Cardinal a = Cardinal(Tirer(0, 8));
      const Integer b = Tirer(-4, 4);
      std::memset(t_, 0, std::size_t(taille_));
      t_->A = a;
      t_->B = b;
      auto it = modele_.index1.lower_bound({{a, b}, 0});
      const Cardinal attendue = Cardinal(std::distance(modele_.index1.begin(), it)) + 1;
      ASSERT_EQ(XiChercher(t_, 1), attendue);
      if (it == modele_.index1.end()) {
        ASSERT_EQ(XiStatut, 0);
      } else {
        ASSERT_EQ(XiNumeroCourant(t_), it->second);
        ASSERT_EQ(XiStatut, it->first == Cle1(a, b) ? 1 : 2);
      }
      // A cursor from the same key yields the rest of the index.
      TypeParcoursXi parcours;
      R cle{};
      cle.A = a;
      cle.B = b;
      std::vector<Byte> debut(std::size_t(taille_), 0);
      std::memcpy(debut.data(), &cle, sizeof cle);
      XiDebutParcours(parcours, t_, 1, debut.data());
      std::vector<Cardinal> vus, reste;
      for (auto j = it; j != modele_.index1.end(); ++j) reste.push_back(j->second);
      while (XiParcoursSuivant(parcours, copie_.data())) {
        R lu;
        std::memcpy(&lu, copie_.data(), sizeof lu);
        vus.push_back(parcours.Numero);
        ASSERT_EQ(lu.C, modele_.vivants.at(parcours.Numero).C);
      }
      ASSERT_EQ(vus, reste);
    }
    // Searches on the text indexes answer the model's lower bound, and the
    // unique one finds its key.
    for (int k = 0; k < 5; ++k) {
      R cle{};
      Remplir(cle);
      if (Tirer(0, 1) && !modele_.vivants.empty()) {
        // A stored key, its case changed at times.
        auto it = modele_.vivants.begin();
        std::advance(it, Tirer(0, int(modele_.vivants.size()) - 1));
        cle = it->second;
        if (Tirer(0, 1)) ChangerCasse(cle);
      }
      ChercherTexte(5, modele_.index5, cle);
      ChercherTexte(6, modele_.index6, cle);
      ChercherTexte(7, modele_.index7, cle);
      ChercherTexte(8, modele_.index8, cle);
      ChercherTexte(9, modele_.index9, cle);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(XiTrouver(t_, 7, &cle), modele_.TrouverTextes(cle));
    }
    // A copy walks the same and stays coherent, and so after changes of its
    // own.
    if (Tirer(0, 3) == 0) {
      R* copie = nullptr;
      XiDupliquer(t_, copie);
      ASSERT_EQ(XiVerifierCoherence(copie), "");
      for (Integer i = 0; i <= kIndex; ++i) ASSERT_EQ(Avant(copie, i), modele_.Ordre(i));
      for (int k = 0; k < 3 && XiLire(copie, TirerNumero()); ++k) {
        R r;
        std::memcpy(&r, copie, sizeof r);
        ChangerCasse(r);
        std::memcpy(copie, &r, sizeof r);
        XiModifier(copie);
        std::memset(copie, 0, std::size_t(taille_));
        Remplir(r);
        std::memcpy(copie, &r, sizeof r);
        XiAjouter(copie);
      }
      ASSERT_EQ(XiVerifierCoherence(copie), "");
      ASSERT_EQ(XiVerifierCoherence(t_), "");
      XiLiberer(copie);
    }
  }
  template <class Ensemble>
  void ChercherTexte(Integer index, const Ensemble& ensemble, const R& cle) {
    std::memset(t_, 0, std::size_t(taille_));
    std::memcpy(t_, &cle, sizeof cle);
    auto it = ensemble.lower_bound({cle, 0});
    const Cardinal attendue = Cardinal(std::distance(ensemble.begin(), it)) + 1;
    ASSERT_EQ(XiChercher(t_, index), attendue) << "index " << index << ", " << Nom(cle);
    if (it == ensemble.end()) {
      ASSERT_EQ(XiStatut, 0);
    } else {
      ASSERT_EQ(XiNumeroCourant(t_), it->second);
      ASSERT_EQ(XiStatut, ComparerTextes(int(index), it->first, cle) == 0 ? 1 : 2);
    }
  }

  Integer taille_;
  std::mt19937 alea_;
  std::vector<Byte> copie_;
  R* t_ = nullptr;
  Modele modele_;
};

TEST(RecordStoreModelTest, SmallRecordsManyPerBlock) {
  for (unsigned graine : {1u, 2u, 3u}) {
    SCOPED_TRACE(graine);
    Banc banc(sizeof(R), graine);
    banc.Executer(6000);
    EXPECT_GE(banc.maxFiches_, 150u);
  }
}

TEST(RecordStoreModelTest, BatchesOfAdditionsEndInTheSameOrder) {
  // Runs of additions whose non-unique indexes are ordered later, by one sort,
  // with searches, walks, changes and copies in between: every index answers
  // as the model's, and duplicates on the unique code are still refused.
  for (unsigned graine : {21u, 22u}) {
    SCOPED_TRACE(graine);
    Banc banc(sizeof(R), graine);
    banc.Executer(6000, true);
    EXPECT_GE(banc.maxFiches_, 150u);
  }
}

TEST(RecordStoreModelTest, IndexesOfFewEntriesABlock) {
  // Every index's entries in blocks of 4 to 7 entries: blocks split, merge
  // and go at almost every change, with and without batches.
  for (std::size_t parBloc : {4u, 7u}) {
    SCOPED_TRACE(parBloc);
    TBlocsIndexDe blocs(parBloc);
    for (bool lots : {false, true}) {
      Banc banc(sizeof(R), unsigned(31 + parBloc));
      banc.Executer(5000, lots);
      EXPECT_GE(banc.maxFiches_, 150u);
    }
  }
}

TEST(RecordStoreModelTest, LargeRecordsFewPerBlock) {
  // 16 rows per block: blocks are added and released all along.
  for (unsigned graine : {11u, 12u}) {
    SCOPED_TRACE(graine);
    Banc banc(16384, graine);
    banc.Executer(4000);
    EXPECT_GE(banc.maxBlocs_, 4u);
    EXPECT_GE(banc.liberations_, 3u);
  }
}

// Two tables given the same operations, one reading its additions in
// batches (its non-unique indexes left to be ordered at their first use),
// the other not: every answer, status and duplicate index the same, and
// every walk, position, search, cursor and copy, whatever the operation
// that meets the indexes still to be ordered (a change of one key, a
// refused addition, a deletion, a copy, a key declared again, a position
// on an invalid index).
struct Paire {
  Cardinal A, B, U, pad;
};

void CreerPaire(Paire*& t) {
  XiCreer(reinterpret_cast<void*&>(t), 0, sizeof(Paire), 4);
  XiDeclarerIndex(t, 1, 1, false);
  XiDeclarerCle(t, 1, 1, &t->A, 4, ComparerCardinal);
  XiDeclarerIndex(t, 2, 2, false);
  XiDeclarerCle(t, 2, 1, &t->B, 4, ComparerCardinal);
  XiDeclarerCle(t, 2, 2, &t->A, 4, ComparerCardinalDecroissant);
  XiDeclarerIndex(t, 3, 1, true);
  XiDeclarerCle(t, 3, 1, &t->U, 4, ComparerCardinal);
  XiDeclarerIndex(t, 4, 1, false);
  XiDeclarerCle(t, 4, 1, &t->B, 1, ComparerOctets);
}

TEST(RecordStoreModelTest, ATableReadInBatchesAnswersAsOneWithout) {
  for (unsigned graine = 1; graine <= 6; ++graine) {
    std::mt19937 alea(graine);
    auto tirer = [&alea](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    auto fiche = [&tirer] {
      return Paire{Cardinal(tirer(0, 9)), Cardinal(tirer(0, 300)), Cardinal(tirer(0, 400)), 0};
    };
    Paire* t[2];
    CreerPaire(t[0]);
    CreerPaire(t[1]);
    bool lot = false;
    for (int op = 0; op < 3000 && !::testing::Test::HasFailure(); ++op) {
      const int choix = tirer(0, 99);
      SCOPED_TRACE(::testing::Message() << "graine " << graine << ", opération " << op << ", choix " << choix);
      const Cardinal numero = Cardinal(tirer(0, int(XiNombreFiches(t[1])) + 3));
      Integer statut[2];
      Cardinal doublon[2], courant[2];
      bool fait[2];
      if (choix < 5) {
        // A batch starts, or ends by XiFinLot or by the next operation.
        lot = !lot;
        if (lot)
          XiDebutLot(t[0]);
        else if (tirer(0, 1))
          XiFinLot(t[0]);
        continue;
      }
      if (choix < 45) {
        const Paire f = fiche();
        for (int k = 0; k < 2; ++k) {
          *t[k] = f;
          fait[k] = XiAjouter(t[k]);
          statut[k] = XiStatut;
          doublon[k] = XiIndexEnDoublon;
          courant[k] = XiNumeroCourant(t[k]);
        }
        ASSERT_EQ(doublon[0], doublon[1]);
        ASSERT_EQ(courant[0], courant[1]);
      } else if (choix < 60) {
        // One key changed (or none), the unique one at times to a taken value.
        const int quoi = tirer(0, 3);
        const Cardinal v = Cardinal(tirer(0, 400));
        for (int k = 0; k < 2; ++k) {
          XiLire(t[k], numero);
          if (quoi == 0) t[k]->A = v % 10;
          if (quoi == 1) t[k]->U = v;
          if (quoi == 2) t[k]->B = v % 300;
          fait[k] = XiModifier(t[k]);
          statut[k] = XiStatut;
          doublon[k] = XiIndexEnDoublon;
        }
        ASSERT_EQ(doublon[0], doublon[1]);
      } else if (choix < 70) {
        for (int k = 0; k < 2; ++k) {
          XiLire(t[k], numero);
          fait[k] = XiSupprimer(t[k]);
          statut[k] = XiStatut;
        }
      } else if (choix < 80) {
        const Integer index = tirer(-1, 5);
        const Cardinal position = Cardinal(tirer(0, int(XiNombreFiches(t[1])) + 1));
        Cardinal apres[2];
        for (int k = 0; k < 2; ++k) {
          fait[k] = XiAllerA(t[k], index, position);
          statut[k] = XiStatut;
          courant[k] = XiNumeroCourant(t[k]);
          apres[k] = XiPosition(t[k], index);
        }
        ASSERT_EQ(courant[0], courant[1]);
        ASSERT_EQ(apres[0], apres[1]);
      } else if (choix < 88) {
        // A key found, a record's position, the first steps of a cursor.
        const Integer index = tirer(0, 4);
        const Paire cle = fiche();
        std::vector<Cardinal> vus[2];
        for (int k = 0; k < 2; ++k) {
          courant[k] = XiTrouver(t[k], index, &cle);
          doublon[k] = XiPositionDeFiche(t[k], numero, index);
          TypeParcoursXi parcours;
          XiDebutParcours(parcours, t[k], index, &cle);
          for (int pas = 0; pas < 3 && XiParcoursSuivant(parcours, nullptr); ++pas) vus[k].push_back(parcours.Numero);
        }
        ASSERT_EQ(courant[0], courant[1]);
        ASSERT_EQ(doublon[0], doublon[1]);
        ASSERT_EQ(vus[0], vus[1]);
        continue;
      } else if (choix < 92) {
        // A copy walks the same, before and after an addition of its own.
        void* copies[2];
        for (int k = 0; k < 2; ++k) XiDupliquer(t[k], copies[k]);
        ASSERT_EQ(XiVerifierCoherence(copies[0]), "");
        for (Integer i = 0; i <= 4; ++i) ASSERT_EQ(Avant(copies[0], i), Avant(copies[1], i)) << i;
        const Paire f = fiche();
        for (int k = 0; k < 2; ++k) {
          *static_cast<Paire*>(copies[k]) = f;
          fait[k] = XiAjouter(copies[k]);
        }
        ASSERT_EQ(fait[0], fait[1]);
        for (Integer i = 0; i <= 4; ++i) ASSERT_EQ(Avant(copies[0], i), Avant(copies[1], i)) << i;
        for (int k = 0; k < 2; ++k) XiLiberer(copies[k]);
        continue;
      } else if (choix < 94) {
        const bool decroissant = tirer(0, 1);
        for (int k = 0; k < 2; ++k)
          XiDeclarerCle(t[k], 1, 1, &t[k]->A, 4, decroissant ? ComparerCardinalDecroissant : ComparerCardinal);
        continue;
      } else {
        for (Integer i = 0; i <= 4; ++i) ASSERT_EQ(Avant(t[0], i), Avant(t[1], i)) << i;
        continue;
      }
      ASSERT_EQ(fait[0], fait[1]);
      ASSERT_EQ(statut[0], statut[1]);
    }
    for (Integer i = 0; i <= 4; ++i) EXPECT_EQ(Avant(t[0], i), Avant(t[1], i)) << i;
    EXPECT_EQ(XiVerifierCoherence(t[0]), "");
    XiLiberer(t[0]);
    XiLiberer(t[1]);
  }
}

}  // namespace
