// The stored course layouts: every layout's fixture (tools/generer_cours.py,
// written from the offset tables apart from this reader) decodes to the
// values the generator lists; the current layout writes back byte for byte;
// the layout is chosen by the base version with an exclusive bound.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "data/courses/CoursDispositions.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Checks how stored course records are decoded, encoded and matched to a layout. A fixture's file
// name leads to its layout's rank, the decoder fills a record from the fixture's bytes, and that
// record is turned into named texts to be compared with the lines of a text file of expected
// values. Zeroed buffers show which flags come from the rank alone, and a table of versions shows
// which layout each one selects. The last test encodes the current layout again and compares it
// byte by byte, then checks at fixed offsets how oversized values are cut.
std::string Hex(const TypeDomaineHebdomadaire& d) {
  static const char* chiffres = "0123456789abcdef";
  std::string s;
  for (Byte b : d.Octets) {
    s += chiffres[b >> 4];
    s += chiffres[b & 15];
  }
  return s;
}

// The decoded record in the generator's words ("date" apart: compared as a
// number).
std::map<std::string, std::string> EnMots(const TCoursStocke& c) {
  std::map<std::string, std::string> m;
  m["genre"] = std::to_string(c.Genre);
  m["etat"] = std::to_string(c.Etat);
  m["semaines"] = Hex(c.Semaines);
  m["potentielles"] = Hex(c.SemainesPotentielles);
  m["mobiles"] = c.SeancesMobiles ? "1" : "0";
  m["differences"] = std::to_string(c.DifferencesFamille);
  m["mode"] = std::to_string(c.ModePlace);
  m["place"] = std::to_string(c.Place);
  m["duree"] = std::to_string(c.Duree);
  m["seances"] = std::to_string(c.NombreSeances);
  m["matiere"] = std::to_string(c.Matiere);
  m["ponderation"] = std::to_string(c.Ponderation);
  // An optional field becomes "-" when its flag is off, so a flag decoded wrongly fails the
  // comparison even if the number beneath it is right.
  m["ponderation2"] = c.AvecPonderationT2 ? std::to_string(c.PonderationT2) : "-";
  m["typologie"] = std::to_string(c.Typologie);
  m["regroupement"] = c.AvecRegroupement ? std::to_string(c.Regroupement) : "-";
  m["valeur"] = std::to_string(c.ValeurPlacement);
  m["reserve"] = std::to_string(Cardinal(c.ValeurReservee));
  m["protege"] = std::to_string(c.Protege);
  m["proprietaire"] = c.Proprietaire;
  // The text flag wins over the number: a text "abc" gives "t:abc", an empty text "t:", a number
  // 18 "n:18", and number 0 without text "-".
  m["memo"] = c.MemoEnTexte ? "t:" + c.TexteMemo : (c.NumeroMemo != 0 ? "n:" + std::to_string(c.NumeroMemo) : "-");
  m["effectif"] = std::to_string(c.Effectif);
  m["initiales"] = c.AvecMarque ? c.InitialesMarque : "-";
  m["code"] = std::to_string(c.CodeMarque);
  m["site"] = std::to_string(c.Site);
  return m;
}

struct Attendu {
  std::string fichier;
  std::map<std::string, std::string> valeurs;
};

std::vector<Attendu> LireAttendus() {
  const std::vector<Byte> octets = FixtureBytes(__FILE__, "cours_attendus.txt");
  std::istringstream flux(std::string(octets.begin(), octets.end()));
  std::vector<Attendu> t;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    std::istringstream mots(ligne);
    Attendu a;
    mots >> a.fichier;
    std::string mot;
    while (mots >> mot) {
      // The split is at the first '=', so a value may contain further ones.
      const std::size_t egal = mot.find('=');
      std::string v = mot.substr(egal + 1);
      for (char& ch : v)
        if (ch == '_') ch = ' ';
      a.valeurs[mot.substr(0, egal)] = v;
    }
    // A blank line gives no file name and is dropped.
    if (!a.fichier.empty()) t.push_back(a);
  }
  return t;
}

// "crs_3027_memo_abc.bin" is a record of the layout "TNetCours3027".
std::size_t RangDuFichier(const std::string& fichier) {
  // Skips the four characters of "crs_" and stops at the next '_' or '.'. In
  // "crs_3027_memo_abc.bin" the stop is at index 8, so 4 characters are taken: "3027".
  std::string suffixe = fichier.substr(4, fichier.find_first_of("_.", 4) - 4);
  const std::string classe = suffixe == "courant" ? "TNetCours" : "TNetCours" + suffixe;
  for (std::size_t r = 0; r < DispositionsCours().size(); ++r)
    if (ClasseDispositionCours(r) == classe) return r;
  // The function returns a value, so a fatal ASSERT cannot be used here; the failure is recorded
  // and rank 0 returned to let the caller go on.
  ADD_FAILURE() << fichier;
  return 0;
}

TEST(CoursDispositions, ChaqueDispositionSeLitCommeLeGenerateurLaEcrite) {
  const std::vector<Attendu> attendus = LireAttendus();
  // Without this count, an empty list would let the loop below pass with nothing checked. It
  // changes whenever a fixture line is added or removed.
  ASSERT_EQ(attendus.size(), 19u);
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(a.fichier);
    const std::size_t rang = RangDuFichier(a.fichier);
    const std::vector<Byte> octets = FixtureBytes(__FILE__, a.fichier);
    // The decoder receives a bare pointer and no length, so the size is asserted before it reads;
    // a short fixture would otherwise be read past its end.
    ASSERT_EQ(Integer(octets.size()), DispositionsCours()[rang].Taille);
    TCoursStocke c;
    DecoderCoursStocke(rang, octets.data(), c);
    std::map<std::string, std::string> lus = EnMots(c);
    // The loop follows the expected names, so a decoded field that a fixture's line does not list
    // is not compared for that fixture.
    for (const auto& [champ, valeur] : a.valeurs) {
      if (champ == "date") {
        if (valeur == "-")
          EXPECT_FALSE(c.AvecMarque);
        else
          EXPECT_DOUBLE_EQ(c.DateMarque, std::stod(valeur));
        continue;
      }
      // Tested before the lookup because operator[] would insert an empty text for an unknown
      // name.
      ASSERT_TRUE(lus.count(champ)) << champ;
      EXPECT_EQ(lus[champ], valeur) << champ;
    }
  }
}

TEST(CoursDispositions, LesReglesDesDispositionsSuiventLeurRang) {
  struct Cas {
    const char* classe;
    bool initialiser, unePonderation, typologieParRang, regroupement, marquer;
  };
  // Rows stand in rank order, since one index serves both this table and the layouts. The rules
  // turn at three rows: 3012 stops initialising and gains the grouping, 3027 drops the single
  // weighting and the typology by rank, 317 begins marking references.
  const Cas cas[] = {
      {"TNetCours2048", true, true, true, false, false},   {"TNetCours20119", true, true, true, false, false},
      {"TNetCours300", true, true, true, false, false},    {"TNetCours301", true, true, true, false, false},
      {"TNetCours302", true, true, true, false, false},    {"TNetCours305", true, true, true, false, false},
      {"TNetCours306", true, true, true, false, false},    {"TNetCours3012", false, true, true, true, false},
      {"TNetCours3027", false, false, false, true, false}, {"TNetCours317", false, false, false, true, true},
      {"TNetCours4099", false, false, false, true, true},  {"TNetCours", false, false, false, true, true},
  };
  ASSERT_EQ(DispositionsCours().size(), std::size(cas));
  for (std::size_t r = 0; r < std::size(cas); ++r) {
    SCOPED_TRACE(cas[r].classe);
    EXPECT_EQ(ClasseDispositionCours(r), cas[r].classe);
    // With every byte zero, a flag that comes out true can only be owed to the rank, not to stored
    // data.
    const std::vector<Byte> zeros(std::size_t(DispositionsCours()[r].Taille), 0);
    TCoursStocke c;
    DecoderCoursStocke(r, zeros.data(), c);
    EXPECT_EQ(c.InitialiserAvant, cas[r].initialiser);
    EXPECT_EQ(c.UnePonderation, cas[r].unePonderation);
    EXPECT_EQ(c.TypologieParRang, cas[r].typologieParRang);
    EXPECT_EQ(c.AvecRegroupement, cas[r].regroupement);
    EXPECT_EQ(c.MarquerReferences, cas[r].marquer);
  }
}

// The bound of each layout is exclusive: a 2.0.119 base is read with the
// layout of 3.0.0, not that of 2.0.119.
TEST(CoursDispositions, LaBorneDUneDispositionEstExclue) {
  struct Cas {
    Integer majeur, mineur, release;
    const char* classe;
  };
  // Neighbouring versions sit on both sides of a bound: 2.0.47 still takes 2048 while 2.0.48 moves
  // on to 20119. The major number counts before the minor and the release, so 1.9.99 gets the
  // oldest layout, and 6.0.7, past the last bound, gets the current one.
  const Cas cas[] = {
      {1, 9, 99, "TNetCours2048"}, {2, 0, 47, "TNetCours2048"},  {2, 0, 48, "TNetCours20119"},
      {2, 0, 118, "TNetCours20119"}, {2, 0, 119, "TNetCours300"}, {3, 0, 0, "TNetCours301"},
      {3, 0, 1, "TNetCours302"},   {3, 0, 4, "TNetCours305"},    {3, 0, 5, "TNetCours306"},
      {3, 0, 11, "TNetCours3012"}, {3, 0, 20, "TNetCours3027"},  {3, 1, 0, "TNetCours317"},
      {3, 1, 7, "TNetCours4099"},  {4, 0, 98, "TNetCours4099"},  {4, 0, 99, "TNetCours"},
      {6, 0, 7, "TNetCours"},
  };
  for (const Cas& c : cas) {
    TypeVersionBase v;
    v.Majeur = c.majeur;
    v.Mineur = c.mineur;
    v.Release = c.release;
    EXPECT_EQ(ClasseDispositionCours(ChoisirDisposition(DispositionsCours(), v)), c.classe)
        << c.majeur << "." << c.mineur << "." << c.release;
  }
}

TEST(CoursDispositions, LaDispositionCouranteSeReecritOctetPourOctet) {
  const std::vector<Byte> octets = FixtureBytes(__FILE__, "crs_courant.bin");
  TCoursStocke c;
  DecoderCoursStocke(DispositionsCours().size() - 1, octets.data(), c);
  // Filled with 0xEE so that a byte the encoder fails to write shows up as a difference instead of
  // passing as a zero.
  std::vector<Byte> ecrits(TailleStockeeCours, 0xEE);
  EncoderCoursStocke(c, ecrits.data());
  EXPECT_EQ(testsupport::Hex(ecrits), testsupport::Hex(octets));
  // Values beyond 16 bits keep their low 16 bits; texts their room.
  c.Place = 0x12345;
  c.Proprietaire = "ABCDEF";
  EncoderCoursStocke(c, ecrits.data());
  // Low byte first: 0x12345 keeps 0x2345, stored as 0x45 then 0x23.
  EXPECT_EQ(ecrits[19], 0x45);
  EXPECT_EQ(ecrits[20], 0x23);
  // The owner's text is stored as a length byte followed by room for three characters, so "ABCDEF"
  // is cut to "ABC" and the length says 3, not 6.
  EXPECT_EQ(ecrits[70], 3);
  EXPECT_EQ(std::string(ecrits.begin() + 71, ecrits.begin() + 74), "ABC");
  EXPECT_EQ(ecrits[74], 7 + 11);  // the memo number right after
}

}  // namespace
