// The weightings page offscreen: the weightings in value order, a new one,
// a value already listed refused, the neutral one neither changed nor
// deleted, a used one kept while the others of the selection go, and
// nothing changed by anyone but the administrator outside consultation.
#include "screens/settings/lists/FicheParametresListePonderations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "viewmodel/settings/Ponderations.h"
#include "ui/controls/VclDialogue.h"

namespace ficheparametreslisteponderationstest {

// Drives the page through its row-based calls (row 0 adds, rows from 1 up change or delete) and
// reads the result back as values through the page's own numbering. The fixture replaces the
// program's hooks with lambdas over its own fields, so a test switches rights or marks a weighting
// as used by assigning a field. Each test starts on a freshly built table. A separate test without
// the fixture measures how weighting texts align.
class PagePonderations : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    // Each key comes back as its own text, so the expected messages below are keys and need no
    // language file.
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    // The hook receives a weighting's number but the tests name a value, hence the conversion; 0
    // stands for no used weighting.
    gardes_.Replace(ReferencesPonderations.CoursUtilisantPonderation,
                    [this](Cardinal n) { return ValeurPonderation(n) == utilisee_; });
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      // Questions are answered yes, so a deletion that asks first goes on.
      return RM_Oui;
    });
    ModeTravail = 1;
    CreerTablePonderations();
    CreerPonderationsParDefaut();
    // Added only when the defaults lack it, as the tests look up its row.
    if (!AllerPonderationNormale()) {
      ASSERT_TRUE(CreerPonderation(PonderationNormaleValeur));
    }
  }
  void TearDown() override { LibererTablePonderations(); }
  static std::vector<Cardinal> Valeurs(const TFicheParametresListePonderations& p) {
    std::vector<Cardinal> v;
    for (Cardinal n : p.Numeros()) v.push_back(ValeurPonderation(n));
    return v;
  }
  bool administrateur_ = true;
  Cardinal utilisee_ = 0;
  std::vector<std::string> messages_;
  // Declared last, so destroyed first: the hooks capturing this are put back before the fields
  // they read disappear.
  testsupport::HookGuard gardes_;
};

// The page's controls as made.
TEST_F(PagePonderations, ItsControls) {
  auto* p = new TFicheParametresListePonderations(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_ponderations.txt", *p);
  p->Free();
}

TEST_F(PagePonderations, CreateChangeDelete) {
  auto* p = new TFicheParametresListePonderations(nullptr);
  const std::vector<Cardinal> avant = Valeurs(*p);
  EXPECT_TRUE(std::is_sorted(avant.begin(), avant.end()));
  // The larger value goes in first, so the sorted check fails if rows merely follow creation
  // order.
  EXPECT_TRUE(p->EcrireValeur(0, 47000));
  EXPECT_TRUE(p->EcrireValeur(0, 11000));
  std::vector<Cardinal> v = Valeurs(*p);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  EXPECT_EQ(v.size(), avant.size() + 2);
  // A value already listed; the neutral one.
  EXPECT_FALSE(p->EcrireValeur(0, 47000));
  EXPECT_EQ(messages_.back(), "EcrEtatValeurDejaDansListe");
  // Gives the row counted from 1, or the row count plus one when the value is absent. The list is
  // read again at each call because every change can shift the rows.
  const auto rang = [&](Cardinal valeur) {
    const std::vector<Cardinal> w = Valeurs(*p);
    return Integer(std::find(w.begin(), w.end(), valeur) - w.begin()) + 1;
  };
  EXPECT_FALSE(p->EcrireValeur(rang(36000), 40000));
  EXPECT_EQ(messages_.back(), "EcrEtatModifImpossiblePonderation");
  EXPECT_TRUE(p->EcrireValeur(rang(11000), 13000));
  EXPECT_EQ(rang(11000), Integer(Valeurs(*p).size()) + 1);  // gone
  // Deleting the neutral one is refused; a used one is kept.
  EXPECT_FALSE(p->SupprimerLignes({rang(36000), rang(13000)}));
  // One neutral row blocks the whole selection: 13000 is still there to be deleted below.
  EXPECT_EQ(messages_.back(), "SupAffPonderationSuppressionImpossible");
  utilisee_ = 47000;
  const size_t n = Valeurs(*p).size();
  EXPECT_TRUE(p->SupprimerLignes({rang(47000), rang(13000)}));
  EXPECT_EQ(messages_.back(), "SupAffPonderationUnePonderationSur SupConstVoulez-vous_supprimer_les_autres_?7");
  // Of the two rows selected only 13000 went; 47000, being used, stays.
  EXPECT_EQ(Valeurs(*p).size(), n - 1);
  EXPECT_LE(rang(47000), Integer(Valeurs(*p).size()));
  EXPECT_FALSE(p->SupprimerLignes({rang(47000)}));
  p->Free();
}

// A row's hint follows the user's weighting display format.
TEST_F(PagePonderations, TheRowHintInTheUsersFormat) {
  gardes_.Keep(FormatPonderationParDefaut);
  auto* p = new TFicheParametresListePonderations(nullptr);
  if (Valeurs(*p) == std::vector<Cardinal>{} ||
      std::find(Valeurs(*p).begin(), Valeurs(*p).end(), Cardinal(54000)) == Valeurs(*p).end()) {
    ASSERT_TRUE(p->EcrireValeur(0, 54000));
  }
  const std::vector<Cardinal> v = Valeurs(*p);
  const Integer ligne = Integer(std::find(v.begin(), v.end(), Cardinal(54000)) - v.begin()) + 1;
  // The user's format, and the fraction while it is 0.
  for (Byte format : {Byte(1), Byte(3), Byte(9)}) {
    FormatPonderationParDefaut = format;
    // The page stays the same while the global format changes, so the hint must read the format at
    // each call.
    EXPECT_EQ(p->InfoLigne(ligne), FormaterPonderation(54000, format)) << int(format);
  }
  FormatPonderationParDefaut = 0;
  // With the neutral 36000 counting as one, 54000 / 36000 gives 3/2.
  EXPECT_EQ(p->InfoLigne(ligne), "3/2");
  // Rows run from 1 to the row count; one step outside at either end gives an empty hint.
  EXPECT_EQ(p->InfoLigne(0), "");
  EXPECT_EQ(p->InfoLigne(Integer(v.size()) + 1), "");
  p->Free();
}

// The fractions line up on their "/" and the decimals on their separator,
// whatever the digits on either side; a text without "/" ends where the
// fractions' separators stand.
TEST(CellulePonderation, TextsLineUpOnTheirSeparators) {
  TBitmap image;
  image.SetWidth(200);
  image.SetHeight(20);
  TCanvas* c = image.Canvas();
  const Integer droite = 100;
  // Where the separator starts in a text ending decalage left of droite. With a shift of 10 and 15
  // pixels from the separator to the end, it is 100 - 10 - 15 = 75. The separator must occur in
  // the text.
  auto separateur = [&](const std::string& t, char s, Integer decalage) {
    return droite - decalage - c->TextWidth(t.substr(t.find(s)));
  };
  const Integer barre = separateur("3/2", '/', DecalageFraction(c, "3/2"));
  for (const char* t : {"1/3", "11/12", "125/36"})
    EXPECT_EQ(separateur(t, '/', DecalageFraction(c, t)), barre) << t;
  // Without a "/", the text's right end itself is compared.
  EXPECT_EQ(droite - DecalageFraction(c, "1"), barre);
  const std::string sep(1, FormatSettings.DecimalSeparator);
  const Integer virgule = separateur("1" + sep + "500", sep[0], DecalageDecimale(c, "1" + sep + "500"));
  // The approximation mark widens the right side, which the shift must make up for.
  for (const std::string& t : {"0" + sep + "333" + MarqueValeurApprochee, "10" + sep + "000"})
    EXPECT_EQ(separateur(t, sep[0], DecalageDecimale(c, t)), virgule) << t;
}

TEST_F(PagePonderations, NothingChangesForAnyoneElse) {
  for (bool consultation : {false, true}) {
    // One obstacle per pass: first a non-administrator in normal mode, then an administrator in
    // consultation, so each condition must refuse by itself.
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* p = new TFicheParametresListePonderations(nullptr);
    const std::vector<Cardinal> avant = Valeurs(*p);
    EXPECT_FALSE(p->EcrireValeur(0, 47000));
    EXPECT_FALSE(p->EcrireValeur(1, 47000));
    EXPECT_FALSE(p->SupprimerLignes({1}));
    EXPECT_EQ(Valeurs(*p), avant);
    p->Free();
  }
}

}  // namespace ficheparametreslisteponderationstest
