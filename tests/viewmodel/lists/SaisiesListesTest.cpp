#include "viewmodel/lists/SaisiesListes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasEffectif {
  const char* texte;
  TLectureEffectif lecture;
  Integer valeur;  // read when Valide; else the value in place (7) stays
};

// A capacity typed in a room's cell: what is kept, what is read, what is
// refused (never stored as a negative or cut number).
TEST(LireEffectifEnCellule, ReadsWholeNumbersAndRefusesTheRest) {
  const CasEffectif cas[] = {
      {"", TLectureEffectif::Vide, 7},         {"   ", TLectureEffectif::Vide, 7},
      {"42", TLectureEffectif::Valide, 42},    {" 4 2 ", TLectureEffectif::Valide, 42},
      {"0", TLectureEffectif::Valide, 0},      {"99999", TLectureEffectif::Valide, 99999},
      {"007", TLectureEffectif::Valide, 7},    {"-5", TLectureEffectif::Invalide, 7},
      {"abc", TLectureEffectif::Invalide, 7},  {"12a", TLectureEffectif::Invalide, 7},
      {"3,5", TLectureEffectif::Invalide, 7},  {"100000", TLectureEffectif::Invalide, 7},
      {"+3", TLectureEffectif::Invalide, 7},
  };
  for (const CasEffectif& c : cas) {
    Integer valeur = 7;
    EXPECT_EQ(LireEffectifEnCellule(c.texte, valeur), c.lecture) << '"' << c.texte << '"';
    EXPECT_EQ(valeur, c.valeur) << '"' << c.texte << '"';
  }
}

}  // namespace
