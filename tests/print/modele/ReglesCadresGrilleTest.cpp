// The option frames' rules as tables: margins against the paper and the
// printer, the label sides and the axes, the day and hour ranges, the
// custom image sizes and the orientation they force, the e-mail's two
// contents, the font-size pairs, the course colouring and the choice of
// the data to print with its counts.
#include "print/modele/ReglesCadresGrille.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "print/options/ReglesImprimante.h"
#include "print/options/UnitesImpression.h"
#include "support/HookGuard.h"

namespace reglescadres_test {

// Takes the four margins in centimetres in the order left, top, right, bottom. The tests below
// pass them by position, so this order has to stay.
TMarges Marges(Extended g, Extended h, Extended d, Extended b) {
  TMarges m;
  m.SetGauche(g);
  m.SetHaut(h);
  m.SetDroite(d);
  m.SetBas(b);
  return m;
}

// The upper limit is two thirds of the smaller paper side, less the opposite margin. For 2100
// tenths of a millimetre, or 21 cm, that is 14 cm, and beside a margin of 2 cm it leaves 12. The
// minimum is applied last, so it wins when the two conflict: 14 cm opposite leaves 0, and 0.5 is
// kept. A side of 0 means there is no paper size yet and lifts the upper limit only.
TEST(ReglesCadresGrille, AMarginKeepsWithinTwoThirdsOfThePaperAndAboveThePrinterMinimum) {
  struct Cas {
    const char* nom;
    Integer cote;
    Extended saisie, opposee, minimum;
    Integer largeur, hauteur;  // tenths of mm
    Extended garde;
  };
  const Cas cas[] = {
      {"A4 portrait: the limit is 14 cm", CoteGauche, 20, 0, 0, 2100, 2970, 14},
      {"13 cm beside a right margin of 2 cm keeps 12", CoteGauche, 13, 2, 0, 2100, 2970, 12},
      {"landscape: the smaller side still rules", CoteHaut, 13, 2, 0, 2970, 2100, 12},
      {"0 beside a minimal margin of 0.42 keeps 0.42", CoteGauche, 0, 1, 0.42L, 2100, 2970, 0.42L},
      {"the minimum wins over the limit", CoteBas, 14, 14, 0.5L, 2100, 2970, 0.5L},
      {"a typed margin within bounds stays", CoteDroite, 2.5L, 1, 0.42L, 2100, 2970, 2.5L},
      {"no page laid out yet: no upper limit", CoteGauche, 3, 2, 0.42L, 0, 0, 3},
      {"no page laid out yet: the minimum still holds", CoteGauche, 0.1L, 2, 0.42L, 0, 2970, 0.42L},
  };
  for (const Cas& c : cas) {
    TMarges marges;
    // The opposite margin has to be in place before the call, since the limit is worked out from
    // it. The last check of the loop confirms that the call leaves it alone.
    marges.DefinirMarge(CoteOppose(c.cote), c.opposee);
    TMarges minimales;
    minimales.DefinirMarge(c.cote, c.minimum);
    // The kept value is both returned and stored in marges, so the result and the field are
    // checked separately.
    EXPECT_NEAR(double(ValiderMargeCadre(marges, c.cote, c.saisie, minimales, c.largeur, c.hauteur)),
                double(c.garde), 1e-9)
        << c.nom;
    EXPECT_NEAR(double(marges.Marge(c.cote)), double(c.garde), 1e-9) << c.nom;
    EXPECT_NEAR(double(marges.Marge(CoteOppose(c.cote))), double(c.opposee), 1e-9) << c.nom;
  }
}

// The order of validation decides which margin yields. Bottom comes first and sees a top of 10, so
// 14 - 10 leaves it 4; top then sees a bottom of 4 and may keep its 10. Validating top first would
// give the opposite result.
TEST(ReglesCadresGrille, LoadingValidatesBottomTopLeftRightAndAPaperChangeResetsTheMargins) {
  const TMarges minimales = Marges(0.42L, 0.5L, 0.42L, 0.6L);
  // Saved margins from a larger paper: the bottom is validated first, so it
  // gives way to the top.
  TMarges m = Marges(0, 10, 2, 10);
  ChargerMargesCadre(m, minimales, 2100, 2970);
  EXPECT_NEAR(double(m.Gauche()), 0.42, 1e-9);
  EXPECT_NEAR(double(m.Bas()), 4, 1e-9);
  EXPECT_NEAR(double(m.Haut()), 10, 1e-9);
  EXPECT_NEAR(double(m.Droite()), 2, 1e-9);
  // Another paper: every margin becomes max(minimum, 1 cm).
  MargesDepuisMinimales(m, Marges(0.42L, 1.2L, 0, 0.6L));
  EXPECT_EQ(m.Gauche(), 1);
  EXPECT_NEAR(double(m.Haut()), 1.2, 1e-9);
  EXPECT_EQ(m.Droite(), 1);
  EXPECT_EQ(m.Bas(), 1);
}

TEST(ReglesCadresGrille, TypedMarginsAndTheFooter) {
  Extended v = -1;
  // Comma and point are both accepted as the decimal sign, and blanks around the number are
  // ignored.
  EXPECT_TRUE(LireMargeSaisie("1,5", v));
  EXPECT_NEAR(double(v), 1.5, 1e-9);
  EXPECT_TRUE(LireMargeSaisie(" 2.25 ", v));
  EXPECT_NEAR(double(v), 2.25, 1e-9);
  for (const char* faux : {"", "abc", "1.5cm", "1..2"}) {
    // 7 is a marker: a text that is refused, the empty one included, must return false and leave
    // the caller's value as it was.
    v = 7;
    EXPECT_FALSE(LireMargeSaisie(faux, v)) << faux;
    EXPECT_EQ(v, 7) << faux;
  }
  // The text made for a margin must be readable by the parser. A refusal would give -1 here
  // instead of 12.
  EXPECT_EQ(LireMargeSaisie(TexteMargeCadre(12), v) ? v : -1, 12);

  // Each text key now stands for its own translation, so the labels expected below do not depend
  // on a language.
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  EXPECT_EQ(LibellePiedDePageCadre(13),
            "SupConstPied_de_page3 (EcrImpressionEmploiMax 13 EcrImpressionEmploiLignes) :");
  // With a count of 0 the whole bracket about the number of lines is left out, not shown with a
  // zero.
  EXPECT_EQ(LibellePiedDePageCadre(0), "SupConstPied_de_page3 :");
  // The input exceeds both bounds: 15 lines are cut to 13, and the first line from 200 characters
  // to 150. The last check shows that the lines are dropped from the end and short ones stay
  // whole.
  std::vector<std::string> lignes(15, "ligne");
  lignes[0] = std::string(200, 'x');
  const std::vector<std::string> bornees = BornerLignesPied(lignes);
  ASSERT_EQ(bornees.size(), 13u);
  EXPECT_EQ(bornees[0].size(), 150u);
  EXPECT_EQ(bornees[12], "ligne");
}

TEST(ReglesCadresGrille, ThePreviewShowsTheFirstFooterLineAndNoHeaderWhenPublishing) {
  TOptionsRapport o;
  o.Marges = Marges(1.25L, 1.35L, 0.42L, 2);
  o.LignesPied = {"première", "seconde"};
  o.ImprimerDate = o.ImprimerNumPage = o.ImprimerNomBase = o.ImprimerEtablissement = true;
  const TApercuPageCadre a = ApercuPageCadre(o, false);
  EXPECT_EQ(a.MargeGauche, 12);  // 12.5 mm: halves to even
  EXPECT_EQ(a.MargeHaut, 14);    // 13.5 mm
  EXPECT_EQ(a.MargeDroite, 4);
  EXPECT_EQ(a.MargeBas, 20);
  EXPECT_EQ(a.LibellePiedDePage, "première");
  EXPECT_TRUE(a.Date && a.NumeroPage && a.NomBase && a.NomEtablissement);
  // The second argument hides the four header items in the preview only. EffacerEntetePublication
  // then turns them off in the options themselves.
  const TApercuPageCadre p = ApercuPageCadre(o, true);
  EXPECT_FALSE(p.Date || p.NumeroPage || p.NomBase || p.NomEtablissement);
  EffacerEntetePublication(o);
  EXPECT_FALSE(o.ImprimerDate || o.ImprimerNumPage || o.ImprimerNomBase || o.ImprimerEtablissement);
  // With no footer line the preview gives an empty text, so the first line must not be taken
  // without testing for an empty list.
  o.LignesPied.clear();
  EXPECT_EQ(ApercuPageCadre(o, false).LibellePiedDePage, "");
}

// HorairesEnLignes decides whose labels a side belongs to. With the hours in rows, left and right
// are the hours' and top and bottom the days'; with the days in rows it is the reverse.
// PositionAvant is left or top, PositionApres right or bottom. Unchecking the only labelled side
// of an axis moves the label to the opposite side, so an axis never ends without one.
TEST(ReglesCadresGrille, EachAxisKeepsALabelledSide) {
  struct Cas {
    const char* nom;
    bool horairesEnLignes;
    Byte horaire, tranche;
    TCoteLegendeCadre cote;
    bool coche;
    bool partenaireCoche;
    Byte horaireApres, trancheApres;
  };
  const Cas cas[] = {
      {"unchecking left alone checks right", true, PositionAvant, PositionAvant, LegendeAGauche, false, true,
       PositionApres, PositionAvant},
      {"unchecking left beside right", true, PositionAvant | PositionApres, PositionAvant, LegendeAGauche, false,
       false, PositionApres, PositionAvant},
      {"checking bottom with the hours in rows", true, PositionAvant, PositionAvant, LegendeEnBas, true, false,
       PositionAvant, PositionAvant | PositionApres},
      {"days in rows: left and right are the days'", false, PositionAvant, PositionApres, LegendeADroite, false,
       true, PositionAvant, PositionAvant},
      {"days in rows: top is the hours'", false, PositionAvant, PositionAvant, LegendeEnHaut, false, true,
       PositionApres, PositionAvant},
  };
  for (const Cas& c : cas) {
    TOptionsImprimableGrille o;
    o.RenduGrille.HorairesEnLignes = c.horairesEnLignes;
    o.PositionsHoraire = c.horaire;
    o.PositionsTranche = c.tranche;
    // The result is true only when the call had to check the partner side, which tells the caller
    // that a second box has changed.
    EXPECT_EQ(CocherCoteLegende(o, c.cote, c.coche), c.partenaireCoche) << c.nom;
    EXPECT_EQ(o.PositionsHoraire, c.horaireApres) << c.nom;
    EXPECT_EQ(o.PositionsTranche, c.trancheApres) << c.nom;
    EXPECT_EQ(CoteLegendeCoche(o, c.cote), c.coche) << c.nom;
    // This is the rule behind every row: of a side and its partner, at least one stays checked.
    EXPECT_TRUE(CoteLegendeCoche(o, c.cote) || CoteLegendeCoche(o, PartenaireCote(c.cote))) << c.nom;
  }
}

// The exchange swaps the two position sets together with HorairesEnLignes. Turning the flag alone
// would send the hours' labels from the right to the bottom, and the days' from top and bottom to
// left and right.
TEST(ReglesCadresGrille, ExchangingTheAxesKeepsEveryLabelOnItsSideAndTwiceGivesBackTheStart) {
  TOptionsImprimableGrille o;
  o.RenduGrille.HorairesEnLignes = true;
  o.PositionsHoraire = PositionApres;                  // hours on the right
  o.PositionsTranche = PositionAvant | PositionApres;  // days top and bottom
  // Records the four sides before the exchange. The loop below reads this array by enumeration
  // value, so its order must follow that of TCoteLegendeCadre.
  const bool cotes[] = {CoteLegendeCoche(o, LegendeAGauche), CoteLegendeCoche(o, LegendeADroite),
                        CoteLegendeCoche(o, LegendeEnHaut), CoteLegendeCoche(o, LegendeEnBas)};
  PermuterAxesCadre(o);
  EXPECT_FALSE(o.RenduGrille.HorairesEnLignes);
  EXPECT_EQ(o.PositionsHoraire, PositionAvant | PositionApres);
  EXPECT_EQ(o.PositionsTranche, PositionApres);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(CoteLegendeCoche(o, TCoteLegendeCadre(i)), cotes[i]) << i;
  PermuterAxesCadre(o);
  EXPECT_TRUE(o.RenduGrille.HorairesEnLignes);
  EXPECT_EQ(o.PositionsHoraire, PositionApres);
  EXPECT_EQ(o.PositionsTranche, PositionAvant | PositionApres);
}

TEST(ReglesCadresGrille, DayAndHourRanges) {
  // The bit number is the day number: 126 is 0111 1110 in binary, which gives days 1 to 6.
  EXPECT_EQ(JoursOuvresCadre(126), (std::vector<Integer>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(JoursOuvresCadre(0b10101010), (std::vector<Integer>{1, 3, 5, 7}));
  EXPECT_TRUE(JoursOuvresCadre(0).empty());

  struct Cas {
    const char* nom;
    std::vector<Cardinal> jours;
    Cardinal debut, fin;
    Integer nombreJours, nombreHeures;
    std::vector<Cardinal> joursApres;
    Cardinal debutApres, finApres;
  };
  // Days and hours are positions counted from 0, so 6 days allow 0 to 5 and 10 hours allow 0 to 9.
  // When no saved day is usable, as with {6, 7} out of 5 or an empty list, all the days are taken.
  // A count of 0 means there is nothing to choose from, and the saved values are kept as they are.
  const Cas cas[] = {
      {"six working days and a saved list 0 .. 6", {0, 1, 2, 3, 4, 5, 6}, 0, 9, 6, 10, {0, 1, 2, 3, 4, 5}, 0, 9},
      {"within range: unchanged", {1, 2, 3}, 2, 5, 6, 10, {1, 2, 3}, 2, 5},
      {"both ends out of range", {6, 7}, 12, 14, 5, 10, {0, 1, 2, 3, 4}, 0, 9},
      {"no day saved", {}, 0, 3, 3, 10, {0, 1, 2}, 0, 3},
      {"no item: nothing moves", {0, 1, 2, 3, 4, 5, 6}, 4, 30, 0, 0, {0, 1, 2, 3, 4, 5, 6}, 4, 30},
  };
  for (const Cas& c : cas) {
    TOptionsImprimableGrille o;
    o.RenduGrille.JoursUtiles = c.jours;
    o.RenduGrille.HeureDebut = c.debut;
    o.RenduGrille.HeureFin = c.fin;
    BornerPlagesCadre(o, c.nombreJours, c.nombreHeures);
    EXPECT_EQ(o.RenduGrille.JoursUtiles, c.joursApres) << c.nom;
    EXPECT_EQ(o.RenduGrille.HeureDebut, c.debutApres) << c.nom;
    EXPECT_EQ(o.RenduGrille.HeureFin, c.finApres) << c.nom;
  }

  TOptionsImprimableGrille o;
  // The calls that follow build on one another, each starting from the range the previous one
  // left. Whichever end is chosen wins and pushes the other along, so the range is never reversed
  // or empty.
  DefinirJoursUtiles(o, 1, 3);
  ChoisirJourDebutCadre(o, 4);  // after the end day: the end moves to it
  EXPECT_EQ(o.RenduGrille.JoursUtiles, (std::vector<Cardinal>{4}));
  ChoisirJourFinCadre(o, 2);  // before the start day: the start moves to it
  EXPECT_EQ(o.RenduGrille.JoursUtiles, (std::vector<Cardinal>{2}));
  // The end is now after the start, so the start stays at 2 and the days between are filled in.
  ChoisirJourFinCadre(o, 5);
  EXPECT_EQ(o.RenduGrille.JoursUtiles, (std::vector<Cardinal>{2, 3, 4, 5}));
  o.RenduGrille.HeureDebut = 2;
  o.RenduGrille.HeureFin = 6;
  // 8 is past the end hour 6, so the end follows to 8. The next choice, 3, is before the start,
  // which then falls to 3.
  ChoisirHeureDebutCadre(o, 8);
  EXPECT_EQ(o.RenduGrille.HeureDebut, 8u);
  EXPECT_EQ(o.RenduGrille.HeureFin, 8u);
  ChoisirHeureFinCadre(o, 3);
  EXPECT_EQ(o.RenduGrille.HeureDebut, 3u);
  EXPECT_EQ(o.RenduGrille.HeureFin, 3u);
}

TEST(ReglesCadresGrille, CustomSizesAndTheOrientationTheyForce) {
  // Sets the resolution at 96 dots per inch for the conversions to millimetres below, so it must
  // live as long as they are used.
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TRenduImage r;
  // One side is too small and the other too large, so a single call shows both bounds: 200 rises
  // to 300 and 2000 falls to 1600.
  r.Largeur = 200;
  r.Hauteur = 2000;
  BornerRenduCadre(r);
  EXPECT_EQ(r.Largeur, 300);
  EXPECT_EQ(r.Hauteur, 1600);
  r.Unite = UniteRenduPx;
  // The first flag asks for the width when true and the height when false. In pixels the stored
  // size is shown unchanged.
  EXPECT_EQ(TailleRenduAffichee(r, true, false), 300);
  r.Unite = UniteRenduMm;
  // 300 px at 96 dpi: 79.375 mm, shown 79 both ways; 1600 px 423.33 mm.
  EXPECT_EQ(TailleRenduAffichee(r, true, false), 79);
  EXPECT_EQ(TailleRenduAffichee(r, false, true), 423);

  struct Cas {
    const char* nom;
    Integer cible, format, largeur, hauteur;
    bool impose, portrait;
  };
  // Only a custom size sent to a target other than the printer forces the orientation. It is
  // landscape when the width is the larger, and portrait otherwise, the square included.
  const Cas cas[] = {
      {"1024 x 768 by e-mail: landscape", 2, RenduPersonnalise, 1024, 768, true, false},
      {"768 x 1024 to PDF: portrait", 3, RenduPersonnalise, 768, 1024, true, true},
      {"a square for the publication: portrait", 4, RenduPersonnalise, 800, 800, true, true},
      {"A4 leaves it free", 3, RenduA4, 1024, 768, false, true},
      {"the printer leaves it free", 1, RenduPersonnalise, 1024, 768, false, true},
  };
  for (const Cas& c : cas) {
    TRenduImage rendu;
    rendu.Format = c.format;
    rendu.Largeur = c.largeur;
    rendu.Hauteur = c.hauteur;
    // Starts at false, so the rows that leave the choice free but expect true show that the
    // function writes portrait even when it returns false.
    bool portrait = false;
    EXPECT_EQ(OrientationImposeeCadre(c.cible, &rendu, portrait), c.impose) << c.nom;
    EXPECT_EQ(portrait, c.portrait) << c.nom;
  }
  bool portrait = false;
  // A target without a rendering is accepted as a null pointer and forces nothing.
  EXPECT_FALSE(OrientationImposeeCadre(2, nullptr, portrait));
}

// The two boxes guard each other: unchecking the last one checks the other, and the result says
// whether that happened. The calls run on the same object, so each starts from the state left by
// the one before.
TEST(ReglesCadresGrille, AnEmailAlwaysCarriesSomething) {
  TOptionsCibleEmail o;
  o.DocumentImprimable = true;
  o.ApercuDansEditeur = false;
  EXPECT_TRUE(CocherDocumentImprimable(o, false));  // the image box is checked
  EXPECT_FALSE(o.DocumentImprimable);
  EXPECT_TRUE(o.ApercuDansEditeur);
  EXPECT_TRUE(CocherApercuDansEditeur(o, false));
  EXPECT_TRUE(o.DocumentImprimable);
  EXPECT_FALSE(o.ApercuDansEditeur);
  // Checking a box never needs the other. Both are now checked, which is why the document can be
  // unchecked next without any effect on the image box.
  EXPECT_FALSE(CocherApercuDansEditeur(o, true));
  EXPECT_FALSE(CocherDocumentImprimable(o, false));
  EXPECT_FALSE(o.DocumentImprimable);
  EXPECT_TRUE(o.ApercuDansEditeur);
}

TEST(ReglesCadresGrille, FontSizePairs) {
  // Sizes 1 to 20 are padded to two characters, so the entry at index i is the text of size i + 1.
  const std::vector<std::string> tailles = TaillesPoliceCadre();
  ASSERT_EQ(tailles.size(), 20u);
  EXPECT_EQ(tailles[0], " 1");
  EXPECT_EQ(tailles[8], " 9");
  EXPECT_EQ(tailles[9], "10");
  EXPECT_EQ(tailles[19], "20");

  // The values are the name, the wished size 8 and the least size 5. Choosing either size moves
  // the other only when the least would exceed the wished, and the result tells whether it moved.
  TPoliceImpression p{"Arial", 8, 5};
  EXPECT_TRUE(ChoisirTailleMin(p, 9));  // the wished size rises to 9
  EXPECT_EQ(p.TailleSouhaitee, 9);
  EXPECT_TRUE(ChoisirTailleSouhaitee(p, 4));  // the least size falls to 4
  EXPECT_EQ(p.TailleMin, 4);
  EXPECT_FALSE(ChoisirTailleSouhaitee(p, 12));
  EXPECT_EQ(p.TailleMin, 4);

  struct Cas {
    Integer taille, min, minApres;
  };
  // Here the least size is not simply held at or under the chosen one. It drops to the chosen size
  // only when that is no more than half of it: for a least size of 5, 2 lowers it because 2 x 2 is
  // within 5, while 3 leaves it because 2 x 3 is above. The pairs 5 and 6 against 10 show the
  // exact edge.
  const Cas cas[] = {{2, 5, 2}, {3, 5, 5}, {4, 5, 5}, {1, 2, 1}, {2, 2, 2}, {5, 10, 5}, {6, 10, 10}};
  for (const Cas& c : cas) {
    TPoliceImpression pied{"Arial", 8, c.min};
    EXPECT_EQ(ChoisirTaillePetitePolice(pied, c.taille), c.minApres != c.min) << c.taille << " " << c.min;
    EXPECT_EQ(pied.TailleSouhaitee, c.taille);
    EXPECT_EQ(pied.TailleMin, c.minApres) << c.taille << " " << c.min;
  }
}

TEST(ReglesCadresGrille, CourseColouring) {
  struct Cas {
    Byte valeur;
    TCouleurPrincipale principal;
    TCouleurSecondaire secondaire;
    Integer temoin;
    Byte sansSites;
  };
  // One byte holds the pair of a main and a secondary choice. Without sites, 6 and 7 fall back to
  // 1 and 2, the same main choice coloured by CouleurMatiere, and the other values stay.
  const Cas cas[] = {
      {0, CouleurAucune, CouleurMatiere, 0, 0},  {1, CouleurFond, CouleurMatiere, 3, 1},
      {2, CouleurTexte, CouleurMatiere, 4, 2},   {3, CouleurFond, CouleurUnie, 5, 3},
      {4, CouleurFond, CouleurTypologie, 3, 4},  {5, CouleurTexte, CouleurTypologie, 4, 5},
      {6, CouleurFond, CouleurSite, 3, 1},       {7, CouleurTexte, CouleurSite, 4, 2},
  };
  for (const Cas& c : cas) {
    // The byte is split into its pair and joined again two lines down, so the two functions must
    // stay exact inverses for 0 to 7.
    const TChoixCouleurCours choix = ChoixCouleurCours(c.valeur);
    EXPECT_EQ(choix, (TChoixCouleurCours{c.principal, c.secondaire})) << int(c.valeur);
    EXPECT_EQ(CouleurCoursDuChoix(choix.Principal, choix.Secondaire), c.valeur) << int(c.valeur);
    EXPECT_EQ(TemoinCouleurCours(c.valeur), c.temoin) << int(c.valeur);
    EXPECT_EQ(CouleurCoursSansSites(c.valeur), c.sansSites) << int(c.valeur);
  }
  // Plain colouring exists for the background only, as value 3. Asked for with the text, it falls
  // back to value 2, and a byte outside the table, such as 9, reads as no colouring.
  EXPECT_EQ(CouleurCoursDuChoix(CouleurTexte, CouleurUnie), 2);
  EXPECT_EQ(ChoixCouleurCours(9), (TChoixCouleurCours{CouleurAucune, CouleurMatiere}));
}

TEST(ReglesCadresGrille, TheDataToPrintIsNeverAnEmptyChoice) {
  // Counts indexed by choice: 0 extraction, 1 all, 2 all with composition, 3 selection.
  TNombresChoixDonnees vide;
  // Nothing is extracted or selected here, so the selection falls back twice: first to the
  // extraction, then, as that is empty too, to all.
  vide.Principales = {0, 12, 12, 0};
  TNombresChoixDonnees extraits;
  extraits.Principales = {3, 12, 12, 0};
  TNombresChoixDonnees choisis;
  choisis.Principales = {3, 12, 12, 2};
  struct Cas {
    const char* nom;
    const TNombresChoixDonnees* n;
    Byte choix, attendu;
  };
  const Cas cas[] = {
      {"empty selection and extraction: all", &vide, ChoixDonneesSelection, ChoixDonneesTout},
      {"empty selection: the extraction", &extraits, ChoixDonneesSelection, ChoixDonneesExtraction},
      {"a selection stays", &choisis, ChoixDonneesSelection, ChoixDonneesSelection},
      {"an empty extraction: all", &vide, ChoixDonneesExtraction, ChoixDonneesTout},
      {"all with the composition stays", &vide, ChoixDonneesToutComposition, ChoixDonneesToutComposition},
  };
  // The choice gives way only when its own count is 0, in the order selection, extraction, all.
  // With {3, 12, 12, 0} an empty selection therefore stops at the 3 extracted.
  for (const Cas& c : cas) EXPECT_EQ(ChoixInitialDonnees(3, false, *c.n, c.choix), c.attendu) << c.nom;

  TNombresChoixDonnees d;
  d.Principales = {1, 4, 4, 2};
  d.Parties = {0, 0, 9, 5};
  // Kind 4 with the composition adds its parts to the main count: 2 + 5 = 7. Without the
  // composition the parts are left out, and kind 3 ignores them even when it is asked for.
  EXPECT_EQ(NombreDuChoix(4, true, d, ChoixDonneesSelection), 7);
  EXPECT_EQ(NombreDuChoix(4, false, d, ChoixDonneesSelection), 2);
  EXPECT_EQ(NombreDuChoix(3, true, d, ChoixDonneesSelection), 2);
  // Kind 8 counts as 1 although the table holds 4 for this choice, and kinds 2 and 9 count as 0.
  EXPECT_EQ(NombreDuChoix(8, false, d, ChoixDonneesTout), 1);
  EXPECT_EQ(NombreDuChoix(2, false, d, ChoixDonneesTout), 0);
  EXPECT_EQ(NombreDuChoix(9, false, d, ChoixDonneesTout), 0);
  EXPECT_EQ(ChoixDonneesDeTout(true), ChoixDonneesToutComposition);
  EXPECT_EQ(ChoixDonneesDeTout(false), ChoixDonneesTout);
}

TEST(ReglesCadresGrille, CompositionLabels) {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  TNombresChoixDonnees n;
  n.Principales = {1, 6, 6, 2};
  n.Parties = {0, 0, 11, 5};
  using Paire = std::pair<std::string, std::string>;
  // The pair holds the main count and the parts count, each followed by its own key. Kind 4 and
  // kind 6 use different keys for both.
  EXPECT_EQ(LibellesCompositionCadre(4, true, n, ChoixDonneesSelection),
            (Paire{"2 SupConstDiplomes1", "5 EcrImpressionEmploiParties"}));
  // No part is counted for the extraction, so the second label is empty and not a zero with a
  // name. The main count of 1 also takes the singular key.
  EXPECT_EQ(LibellesCompositionCadre(4, true, n, ChoixDonneesExtraction), (Paire{"1 SupConstDiplome1", ""}));
  EXPECT_EQ(LibellesCompositionCadre(6, true, n, ChoixDonneesToutComposition),
            (Paire{"6 SupConstRegroupements", "11 SupConstComposantes2"}));
  // Both counts become 1, so both labels must change to their singular keys, each according to its
  // own number.
  n.Parties[3] = 1;
  n.Principales[3] = 1;
  EXPECT_EQ(LibellesCompositionCadre(6, true, n, ChoixDonneesSelection),
            (Paire{"1 SupConstRegroupement", "1 SupConstComposante2"}));
  // Without the composition, or for a kind such as 3 that has none, both labels are empty, the
  // main count included.
  EXPECT_EQ(LibellesCompositionCadre(4, false, n, ChoixDonneesSelection), Paire{});
  EXPECT_EQ(LibellesCompositionCadre(3, true, n, ChoixDonneesSelection), Paire{});
}

}  // namespace reglescadres_test
