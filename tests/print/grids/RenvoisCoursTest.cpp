// The footnotes of a run: numbering per grid, the widest number label, the
// wrapped and one-line drawing on a recorded page (Courier, 6 pixels a
// character at 8 points on a 96 dpi device), and the two HTML forms.
#include "print/grids/RenvoisCours.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "platform/qt/Metafile.h"
#include "print/modele/ColonnesImprimableGrille.h"
#include "support/HookGuard.h"

namespace renvois_test {

// Exercises a footnote run, in which TRenvoisCoursImp hands out the numbers and the
// TRenvoisCoursGrille of each grid keeps the pieces behind them. Pieces builds the styled
// fragments of one footnote, and the third field of a fragment says how it follows the one before
// it. The drawing tests send their output to PageRenvois, which records the text operations, and
// then compare text, position and style. Their expected coordinates come from 6 pixels a
// character, so a change of font, resolution or column width moves them. The numbering and HTML
// tests need no page.
TypeInfosCours Pieces(std::initializer_list<TypeInfoCours> l) { return TypeInfosCours(l); }

// A 96 dpi page recorded in Courier.
struct PageRenvois {
  // Declared first so that the 96 dpi conversion is in force while the members below are built,
  // and is given up after they are destroyed.
  TPorteeConvertisseurUnitesImp Portee{TConvertisseurUnitesImp({96, 96}, {96, 96})};
  TMetafile Metafile;
  // Points to Metafile, so it must stay declared after it: members are destroyed in reverse order,
  // and the canvas goes before its recording.
  std::unique_ptr<TMetafileCanvas> Canevas;
  TBlocImpression Bloc;
  TColonnesImprimableGrille Colonnes;
  TPoliceImpression Police{"Courier New", 8, 3};  // em 10: 6 pixels a character
  // Answers any text key with the same word, so the continuation line of a title is known without
  // loading translations.
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string&, Integer) { return std::string("(suite)"); }};
  explicit PageRenvois(Integer largeur) {
    Metafile.SetSize(1000, 1000);
    Canevas = std::make_unique<TMetafileCanvas>(&Metafile);
    Canevas->Font()->SetName("Courier New");
    Canevas->Font()->SetHeight(-10);
    Bloc.Initialiser(Canevas.get(), TRect(100, 100, 100 + largeur, 400));
    Colonnes.LargeurGauche = 24;  // "(88) "... four characters
    Colonnes.NbColonnes = 1;
    Bloc.DefinirColonnes(&Colonnes);
    Bloc.DefinirHauteurLigne(12);
  }
  // Keeps the recorded order, which the tests use as indices. The pointers refer to operations
  // held by Metafile, so call this once the drawing is done.
  std::vector<const TMetafileOp*> Textes_() const {
    std::vector<const TMetafileOp*> t;
    for (const TMetafileOp& op : Metafile.Operations())
      if (op.Genre == TMetafileOp::Texte) t.push_back(&op);
    return t;
  }
};

}  // namespace renvois_test

using renvois_test::Pieces;

TEST(RenvoisCours, NumbersPerGridSharedByEqualTextsAndGivenBack) {
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* a = run.AjouterGrille(3, "Grille A");
  const TypeInfosCours maths = Pieces({{"Maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteTiret}});
  EXPECT_EQ(a->AjouterRenvoi(maths), 1u);
  // A second list built from scratch gets number 1 again: footnotes are matched by content, not by
  // object.
  EXPECT_EQ(a->AjouterRenvoi(Pieces({{"Maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteTiret}})), 1u);
  // Differing only by style, kind or case: another footnote.
  EXPECT_EQ(a->AjouterRenvoi(Pieces({{"Maths", 0, 0}, {"Dupont", 0, InfoSuiteTiret}})), 2u);
  EXPECT_EQ(a->AjouterRenvoi(Pieces({{"Maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteVirgule}})), 3u);
  EXPECT_EQ(a->AjouterRenvoi(Pieces({{"maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteTiret}})), 4u);
  EXPECT_EQ(a->PremierNumero(), 1u);
  EXPECT_EQ(a->DernierNumero(), 4u);
  EXPECT_EQ(a->NumerosRenvois(), (std::vector<Cardinal>{1, 2, 3, 4}));

  // The same text in another grid: a number of its own.
  TRenvoisCoursGrille* b = run.AjouterGrille(1, "Grille B");
  // Numbers run across the whole run: grid 3 holds 1 to 4, so grid 1 goes on at 5 even for a text
  // already numbered there.
  EXPECT_EQ(b->AjouterRenvoi(maths), 5u);
  // Grid 1 comes first although grid 3 was added before it.
  EXPECT_EQ(run.PremiereGrille(), 1u);
  EXPECT_EQ(run.RenvoisGrille(3), a);
  EXPECT_EQ(run.RenvoisGrille(2), nullptr);

  // Grid 3 gives its numbers back: the next footnote reuses its first.
  run.RetirerGrille(3);
  EXPECT_EQ(run.RenvoisGrille(3), nullptr);
  EXPECT_EQ(b->AjouterRenvoi(Pieces({{"Histoire", 0, 0}})), 1u);
  // In ascending order, although 5 was given before 1.
  EXPECT_EQ(b->NumerosRenvois(), (std::vector<Cardinal>{1, 5}));

  run.Vider();
  // 0 stands for no grid at all, and numbering starts again at 1.
  EXPECT_EQ(run.PremiereGrille(), 0u);
  EXPECT_EQ(run.NumeroSuivant(), 1u);
}

// The label has one 8 for each digit of the highest number: 9 footnotes give "(8) ", 10 give "(88)
// ", and an empty run leaves the brackets empty.
TEST(RenvoisCours, WidestNumberLabel) {
  struct Cas {
    int nombre;
    const char* libelle;
  } cas[] = {{0, "() "}, {1, "(8) "}, {9, "(8) "}, {10, "(88) "}, {100, "(888) "}};
  for (const Cas& c : cas) {
    TRenvoisCoursImp run;
    TRenvoisCoursGrille* g = run.AjouterGrille(1, "G");
    // The index makes each text different; equal texts would share one number and the count would
    // stay at 1.
    for (int i = 0; i < c.nombre; ++i) g->AjouterRenvoi(Pieces({{"Cours " + std::to_string(i), 0, 0}}));
    EXPECT_EQ(run.LibelleNumeroMax(), c.libelle) << c.nombre;
  }
}

TEST(RenvoisCours, InlineHtml) {
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* g = run.AjouterGrille(1, "G");
  // Byte E7 is 231 in decimal, hence &#231;, while double quotes pass unchanged. The literal is
  // split after \xE7 because the "a" that follows is a hexadecimal digit and would be read as part
  // of the escape. A footnote with no text gives nothing, not even the closing semicolon.
  struct Cas {
    TypeInfosCours pieces;
    const char* html;
  } cas[] = {
      {Pieces({{"Maths", StyleGras | StyleItalique, 0}}), "<b><i>Maths</b></i>;"},
      {Pieces({{"Fran\xE7" "ais & <latin>", StyleSouligne, 0},
               {"Dupont", 0, InfoSuiteTiret},
               {"S\"12\"", 0, InfoSuiteVirgule}}),
       "<u>Fran&#231;ais &amp; &lt;latin&gt;</u> - Dupont, S\"12\";"},
      {Pieces({{"", 0, 0}}), ""},
  };
  for (const Cas& c : cas) {
    // The old content must disappear: TexteHTML replaces its output, whereas LigneTableauHTML
    // appends to it.
    std::string html = "ancien";
    g->TexteHTML(g->AjouterRenvoi(c.pieces), html);
    EXPECT_EQ(html, c.html);
  }
  std::string html = "ancien";
  // 99 was never given out, and an unknown number still empties the output.
  g->TexteHTML(99, html);
  EXPECT_EQ(html, "");
}

TEST(RenvoisCours, HtmlTableRow) {
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* g = run.AjouterGrille(1, "G");
  Cardinal n = g->AjouterRenvoi(
      Pieces({{"Maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteTiret}, {"\xC9" "tude", StyleItalique, InfoSuiteVirgule}}));
  std::string t = "<table>";
  g->LigneTableauHTML(n, t);
  // The row follows the text already in t. Styled pieces get a font element of their own, plain
  // ones none, and the separators stay outside it.
  EXPECT_EQ(t,
            "<table>\r\n<tr><td width=\"20px\" valign=\"top\">(1)</td>\r\n<td>\r\n"
            "\r\n<font style=\"font-weight:bold; \">\r\nMaths\r\n</font>"
            "\r\n - Dupont"
            "\r\n, \r\n<font style=\"font-style:italic; \">\r\n&#201;tude\r\n</font> ; "
            "\r\n</td></tr>");
}

TEST(RenvoisCours, OneLineWidthAndDrawing) {
  renvois_test::PageRenvois p(600);
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* g = run.AjouterGrille(1, "G");
  Cardinal n = g->AjouterRenvoi(Pieces({{"Maths", StyleGras, 0}, {"Dupont", 0, InfoSuiteTiret}}));
  // "(1) " + "Maths" + " - " + "Dupont" + " ; " = 4 + 5 + 3 + 6 + 3 characters.
  EXPECT_EQ(g->LargeurRenvoi(n, p.Canevas.get(), p.Police), 21 * 6);
  EXPECT_EQ(g->LargeurRenvoi(7, p.Canevas.get(), p.Police), 0);
  // Draws straight into the rectangle given, so the block and its columns play no part here.
  g->ImprimerRenvoiSurLigne(n, p.Canevas.get(), TRect(10, 10, 500, 30), p.Police);
  auto t = p.Textes_();
  ASSERT_EQ(t.size(), 5u);
  const char* attendus[] = {"(1) ", "Maths", " - ", "Dupont", " ; "};
  // Each x is the previous one plus 6 pixels a character: 10 + 4 * 6 = 34, + 5 * 6 = 64, + 3 * 6 =
  // 82, + 6 * 6 = 118.
  const Integer x[] = {10, 34, 64, 82, 118};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(t[i]->Text, attendus[i]);
    EXPECT_EQ(t[i]->Points[0].X, x[i]) << i;
    EXPECT_EQ(t[i]->TextColor, clBlack);
  }
  EXPECT_TRUE(t[1]->FontStyle.Contains(fsBold));
  EXPECT_FALSE(t[2]->FontStyle.Contains(fsBold));
  // The canvas font is put back.
  EXPECT_EQ(p.Canevas->Font()->Name(), "Courier New");
  EXPECT_EQ(p.Canevas->Font()->Height(), -10);
}

TEST(RenvoisCours, WrappedFirstPieceCutLaterPiecesOnNewLines) {
  // Block 100 pixels wide: number column 24, text column 76 (12 characters).
  renvois_test::PageRenvois p(100);
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* g = run.AjouterGrille(1, "G");
  Cardinal n = g->AjouterRenvoi(
      Pieces({{"Mathematiques appliquees", 0, 0}, {"Dupont", 0, InfoSuiteTiret}, {"Durand", 0, InfoSuiteVirgule}}));
  EXPECT_EQ(g->NombreLignesRenvoi(n, p.Bloc, 2, p.Police), 3);
  EXPECT_TRUE(p.Textes_().empty());  // measuring draws nothing
  Integer ligne = 2;
  g->ImprimerRenvoi(n, p.Bloc, ligne, p.Police);
  EXPECT_EQ(ligne, 4);
  EXPECT_EQ(g->Renvoi(n)->at(0).Genre, InfoNouvelleLigneTexte);  // the stored first piece moved to the text column
  auto t = p.Textes_();
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0]->Text, "(1) ");
  EXPECT_EQ(t[0]->Points[0].X, 100);
  // The first piece stays on its line, cut with ".".
  EXPECT_EQ(t[1]->Text, "Mathematiqu.");
  EXPECT_EQ(t[1]->Points[0].X, 124);
  EXPECT_TRUE(t[1]->HasClip);
  EXPECT_EQ(t[1]->Clip, p.Bloc.Rect);
  // The separators and later pieces wrap to new lines of the text column.
  EXPECT_EQ(t[2]->Text, " - ");
  EXPECT_EQ(t[2]->Points[0].X, 124);
  EXPECT_EQ(t[3]->Text, "Dupont");
  EXPECT_EQ(t[3]->Points[0].X, 142);
  EXPECT_EQ(t[4]->Text, ", ");
  EXPECT_EQ(t[5]->Text, "Durand");
  // After "Dupont" the pen is at 178 and ", " takes it to 190; "Durand" needs 36 more and the
  // block ends at 200.
  EXPECT_EQ(t[5]->Points[0].X, 124);  // ", " fits, "Durand" does not
  EXPECT_LT(t[1]->Points[0].Y, t[2]->Points[0].Y);
  EXPECT_EQ(t[5]->Points[0].Y - t[3]->Points[0].Y, 12);
  EXPECT_EQ(t[6]->Text, " ; ");
  EXPECT_EQ(t[6]->Points[0].X, 160);
}

TEST(RenvoisCours, TitleSplitAtSpacesAndContinued) {
  renvois_test::PageRenvois p(100);  // 16 characters a line
  TRenvoisCoursImp run;
  TRenvoisCoursGrille* g = run.AjouterGrille(1, "Emploi du temps de Dupont");
  // "Emploi du temps" takes 90 of the 100 pixels and " de" would bring it to 108, so the cut falls
  // at that space. The title uses the full block width, not the narrower text column.
  EXPECT_EQ(g->NombreLignesTitre(p.Bloc, false), 2);
  EXPECT_EQ(g->NombreLignesTitre(p.Bloc, true), 3);
  Integer ligne = 1;
  g->ImprimerTitre(p.Bloc, ligne, true);
  EXPECT_EQ(ligne, 4);
  auto t = p.Textes_();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]->Text, "Emploi du temps");
  EXPECT_TRUE(t[0]->FontStyle.Contains(fsBold));
  EXPECT_EQ(t[1]->Text, "de Dupont");
  EXPECT_EQ(t[2]->Text, "(suite)");
  EXPECT_FALSE(p.Canevas->Font()->Style().Contains(fsBold));
}
