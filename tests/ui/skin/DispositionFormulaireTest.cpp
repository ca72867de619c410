// A layout applied from its table: each side computed from the client size
// it is measured in (a parent placed by an earlier line gives its new size),
// the control's own size, minimums, conditions, another control's size, the
// outer size; a name missing from the form refused.
#include "ui/skin/DispositionFormulaire.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "ui/skin/DescriptionFormulaire.h"

namespace {

TEST(Cote, EachTermOfASide) {
  struct Cas {
    TCote cote;
    Integer largeur, hauteur, propre, attendu;
  };
  const Cas cas[] = {
      {cote::Fixe(7), 300, 200, 50, 7},
      {cote::L(-10), 300, 200, 50, 290},
      {cote::L(-400, 0), 300, 200, 50, 0},  // at least its minimum
      {cote::H(-30), 300, 200, 50, 170},
      {cote::PartH(1, 2, -10, 0), 300, 201, 50, 90},        // h / 2 - 10
      {cote::PartH(1, 2, 0, 0, -20), 300, 21, 50, 0},       // (h - 20) / 2 toward zero
      {cote::PartL(3, 4, -9, 0), 301, 200, 50, 216},        // 3w / 4 - 9
      {cote::Propre(), 300, 200, 50, 50},
      {cote::ADroite(-6), 300, 200, 50, 244},               // against the right edge, 6 inside
      {cote::EnBas(-4, 10), 300, 40, 50, 10},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.cote.Valeur(c.largeur, c.hauteur, c.propre), c.attendu)
        << c.largeur << "x" << c.hauteur << " own " << c.propre << " -> " << c.attendu;
}

constexpr Cardinal kSiLarge = 1, kSiEtroit = 2;

const TDescriptionControle kFormulaire[] = {
    {kPanneau, "Titre", nullptr, 0, 0, 10, 10},
    {kPanneau, "Corps", nullptr, 0, 0, 10, 10, nullptr, nullptr, 1},
    {kPanneau, "Liste", "Corps", 0, 0, 10, 10},
    {kPanneau, "Bouton", "Corps", 0, 0, 75, 25},
    {kPanneau, "Note", nullptr, 0, 0, 10, 10},
};

const TDispositionControle kDisposition[] = {
    {"Titre", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(24)},
    {"Corps", cote::Fixe(0), cote::Fixe(30), cote::L(), cote::H(-30, 0)},
    // Measured in the body just placed.
    {"Bouton", cote::ADroite(-6), cote::EnBas(-6), cote::Propre(), cote::Propre()},
    {"Liste", cote::Fixe(0), cote::Fixe(0), cote::L(-90, 40), cote::H(), nullptr, kSiLarge},
    {"Liste", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::H(-37, 0), nullptr, kSiEtroit},
    // As wide as the list, wherever it is.
    {"Note", cote::Fixe(0), cote::PartH(1, 2), cote::L(), cote::Fixe(20), "Liste"},
};

struct DispositionFormulaire : ::testing::Test {
  TForm fiche;
  TControlesNommes controles{&fiche};
  void SetUp() override {
    fiche.SetBorderStyle(bsNone);
    fiche.SetAutoScroll(false);
    fiche.SetBounds(0, 0, 400, 300);
    controles.Construire(kFormulaire);
  }
  TRect Bornes(const char* nom) const { return controles.Controle(nom)->BoundsRect(); }
};

TEST_F(DispositionFormulaire, EachLineInItsParentsNewSizeInTableOrder) {
  DisposerControles(controles, kDisposition, kSiLarge);
  EXPECT_EQ(Bornes("Titre"), Bounds(0, 0, 400, 24));
  EXPECT_EQ(Bornes("Corps"), Bounds(0, 30, 400, 270));
  EXPECT_EQ(Bornes("Bouton"), Bounds(400 - 75 - 6, 270 - 25 - 6, 75, 25));
  EXPECT_EQ(Bornes("Liste"), Bounds(0, 0, 310, 270));
  // Measured in the list: as wide as it, half its height down.
  EXPECT_EQ(Bornes("Note"), Bounds(0, 135, 310, 20));

  // Smaller, the other condition: minimums hold, the other line applies.
  fiche.SetBounds(0, 0, 100, 60);
  DisposerControles(controles, kDisposition, kSiEtroit);
  EXPECT_EQ(Bornes("Corps"), Bounds(0, 30, 100, 30));
  EXPECT_EQ(Bornes("Liste"), Bounds(0, 0, 100, 0));
  EXPECT_EQ(Bornes("Bouton"), Bounds(100 - 81, 30 - 31, 75, 25));
}

TEST_F(DispositionFormulaire, TheOuterSizeWhenTheLineSaysSo) {
  fiche.SetBorderStyle(bsSizeable);
  fiche.SetBounds(0, 0, 400, 300);
  ASSERT_LT(fiche.ClientWidth(), 400);
  const TDispositionControle exterieur[] = {
      {"Titre", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(24), nullptr, 0, true},
      {"Note", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(24)}};
  DisposerControles(controles, exterieur);
  EXPECT_EQ(Bornes("Titre").Width(), 400);
  EXPECT_EQ(Bornes("Note").Width(), fiche.ClientWidth());
}

TEST_F(DispositionFormulaire, TheFormItselfWithoutAName) {
  // A button of the body placed against the form's right edge, the body
  // narrower than the form.
  const TDispositionControle dansFiche[] = {
      {"Corps", cote::Fixe(0), cote::Fixe(30), cote::Fixe(200), cote::Fixe(100)},
      {"Bouton", cote::L(-81), cote::Fixe(4), cote::Propre(), cote::Propre(), kDansFiche}};
  DisposerControles(controles, dansFiche);
  EXPECT_EQ(Bornes("Bouton"), Bounds(400 - 81, 4, 75, 25));
  // Filed for no control, there is no form to measure in.
  TControlesNommes sansFiche{nullptr};
  sansFiche.Nommer(SansNom("Bouton"), controles.Controle("Bouton"));
  EXPECT_THROW(DisposerControles(sansFiche, std::span(dansFiche).subspan(1)), std::logic_error);
}

TEST_F(DispositionFormulaire, ANameNotOnTheFormIsRefused) {
  const TDispositionControle faux[] = {{"Absent", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::H()}};
  EXPECT_THROW(DisposerControles(controles, faux), std::logic_error);
  const TDispositionControle dansAbsent[] = {
      {"Titre", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::H(), "Absent"}};
  EXPECT_THROW(DisposerControles(controles, dansAbsent), std::logic_error);
}

}  // namespace
