// The e-mail header frame's rules: the kind whose texts are edited, the
// kinds' choice, and the insert button by the tags offered.
#include "print/modele/ReglesEnTeteEmail.h"

#include <gtest/gtest.h>

namespace reglesentetemailtest {

TEST(ReglesEnTeteEmail, TheKindWhoseTextsAreEdited) {
  const Byte eleves = BitDestinataire(DestinataireEleve), autres = BitDestinataire(DestinataireAutre),
             profs = BitDestinataire(DestinataireProfesseur);
  struct {
    Byte proposes;
    Integer choisi, genre;
    bool choix;  // the kinds' choice shows
  } const cas[] = {
      // The only kind offered, whatever the choice shows.
      {eleves, DestinataireAutre, DestinataireEleve, false},
      {autres, -1, DestinataireAutre, false},
      // None offered: the teachers'.
      {0, DestinataireEleve, DestinataireProfesseur, true},
      // Several: the chosen one, the teachers' without a choice.
      {Byte(eleves | autres), DestinataireAutre, DestinataireAutre, true},
      {Byte(eleves | profs | autres), -1, DestinataireProfesseur, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.proposes) << " " << c.choisi);
    TOptionsEmail o;
    o.GenresProposes = c.proposes;
    EXPECT_EQ(GenreTextesEmail(&o, c.choisi), c.genre);
    TVueEnTeteEmail v;
    ReglerVueDestinataires(&o, v);
    EXPECT_EQ(v.ComboBoxDestinataire.Visible, c.choix);
    EXPECT_EQ(v.PanelDestinataires.Visible, c.choix);
  }
  EXPECT_EQ(GenreTextesEmail(nullptr, DestinataireEleve), DestinataireProfesseur);
  TVueEnTeteEmail v;
  ReglerVueDestinataires(nullptr, v);
  EXPECT_TRUE(v.ComboBoxDestinataire.Visible);
}

TEST(ReglesEnTeteEmail, TheInsertButtonByTheTagsOffered) {
  struct {
    Byte balises;
    bool visible;
    const char* legende;  // empty: left as it is
  } const cas[] = {
      {0, false, ""},
      {1u << 0, true, "Insérer le nom de l'étudiant"},
      {1u << 1, true, "Insérer le nom de l'enseignant"},
      {1u << 2, true, "Insérer le nom du diplôme/TD/option"},
      {Byte((1u << 0) | (1u << 3)), true, "Insérer"},
      {Byte((1u << 1) | (1u << 2) | (1u << 4)), true, "Insérer"},
  };
  for (const auto& c : cas)
    for (bool focus : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(c.balises) << focus);
      TVueEnTeteEmail v;
      ReglerBoutonInserer(c.balises, focus, v);
      EXPECT_EQ(v.ButtonInserer.Visible, c.visible);
      EXPECT_EQ(v.ButtonInserer.Actif, focus);
      EXPECT_EQ(v.ButtonInserer.Legende, c.legende);
    }
  EXPECT_EQ(NombreBalises(0), 0);
  EXPECT_EQ(NombreBalises(0x1F), 5);
}

}  // namespace reglesentetemailtest
