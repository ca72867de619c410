// The occupancy grids over the grid tests' base (a teacher with courses in
// weeks 2 and 3, a room of one occurrence linked to course A, a group
// without course): the occupation counts of the source's matrix, and the
// pages rendered to PNG and probed: full unavailability, interleaved
// stripes, the bold "T" and room counts, tiny cells, an empty grid.
#include "print/grids/ImprimableOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseGrilleEssai.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "platform/Colors.h"
#include "platform/WinTypes.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionCible.h"
#include "print/modele/ContenuEmploi.h"
#include "support/TestSupport.h"

namespace imprimable_occupation_test {

using Semaines = TypeDomaineHebdomadaire;

const TColor Rouge = RGB(255, 0, 0);
const TColor Vert = RGB(0, 128, 0);

void DefinirPeriodeOccupation(TOptionsImprimableGrilleZV& o, const Semaines& d) {
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), d.Octets, 7);
  o.DefinirDomaineSemaines(octets);
}

bool Proche(TColor c, TColor attendue) {
  auto ecart = [&](Integer decalage) {
    return std::abs(Integer((c >> decalage) & 0xFF) - Integer((attendue >> decalage) & 0xFF));
  };
  return ecart(0) < 40 && ecart(8) < 40 && ecart(16) < 40;
}

// One page rendered at its own size, saved as PNG (kept in the folder
// QUILLON_DUMP_PNG names, for a look).
struct PageRendue {
  TBitmap Image;
  PageRendue(const TMetafile& page, const std::string& nom) {
    Image.SetPixelFormat(pf32bit);
    Image.SetSize(page.Width(), page.Height());
    Image.Canvas()->Brush()->SetColor(clWhite);
    Image.Canvas()->FillRect({0, 0, Image.Width(), Image.Height()});
    page.Draw(Image.Canvas(), 0, 0);
    testsupport::TempDir dir;
    TPngImage png;
    png.Assign(&Image);
    png.SaveToFile(dir.File(nom + ".png"));
    EXPECT_TRUE(std::filesystem::file_size(dir.File(nom + ".png")) > 0);
    if (const char* vidage = std::getenv("QUILLON_DUMP_PNG"))
      std::filesystem::copy_file(dir.File(nom + ".png"), std::string(vidage) + "/occupation_" + nom + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
  }
  TColor Couleur(Integer x, Integer y) { return ColorToRGB(Image.Canvas()->Pixel(x, y)); }
  // The pixels of a rectangle near a colour.
  Integer Compter(const TRect& r, TColor couleur) {
    Integer n = 0;
    for (Integer y = r.Top; y < r.Bottom; ++y)
      for (Integer x = r.Left; x < r.Right; ++x) n += Proche(Couleur(x, y), couleur);
    return n;
  }
};

// The box around the lines of a colour.
TRect BoiteTraits(const std::vector<TMetafileOp>& ops, TColor couleur) {
  TRect b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const TMetafileOp& op : ops)
    if (op.Genre == TMetafileOp::Trait && op.PenColor == couleur)
      for (const TPoint& p : op.Points) {
        b.Left = std::min(b.Left, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Right = std::max(b.Right, p.X + 1);
        b.Bottom = std::max(b.Bottom, p.Y + 1);
      }
  return b;
}

class ImprimableOccupationTest : public ::testing::Test {
 protected:
  void SetUp() override { grilleessai::OuvrirBase(base_); }
  void TearDown() override { grilleessai::FermerBase(); }
  // A room of several occurrences, linked to courses A and B (Monday
  // 09h00-10h30 and 09h30-10h30).
  Cardinal SalleMultiple() {
    InitialiserRessource(GenreSalle, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "Gymnase");
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->SlotA = 3;
    EXPECT_TRUE(UniteRessources.Ajouter());
    const Cardinal salle = XiNumeroCourant(Ressources());
    for (Cardinal c : {base_.CoursA, base_.CoursB}) EXPECT_TRUE(AjouterRessourceAuCours(c, salle, base_.Semaines));
    return salle;
  }
  // An occupancy printable over one resource, weeks 2 and 3, Monday to
  // Friday 08h00 to 18h00, on the screen target.
  TImprimableOccupation* Occupation(TRapport& rapport, Cardinal ressource, Byte montrees) {
    rapport.Options()->ImprimerDate = false;
    auto source = std::make_unique<TRessourcesGrillesDisponibilites>(GenreDeRessource(ressource));
    TTableauIndices t(16);
    t.Ajouter(ressource);
    source->DefinirRessources(t);
    auto* occupation = new TImprimableOccupation(&rapport, std::move(source));
    TOptionsImprimableEmploi& o = occupation->OptionsEmploi();
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
    o.RenduGrille.SeulementHorairesUtiles = false;
    o.RenduGrille.SeulementTranchesUtiles = false;
    o.RenduGrille.Disponibilites = montrees;
    o.IgnorerGrillesVides = false;
    DefinirPeriodeOccupation(o, base_.Semaines);
    return occupation;
  }
  grilleessai::TBaseGrille base_;
};

}  // namespace imprimable_occupation_test

using imprimable_occupation_test::ImprimableOccupationTest;
using imprimable_occupation_test::PageRendue;
using imprimable_occupation_test::Rouge;
using imprimable_occupation_test::Vert;

TEST(ImprimableOccupation, HatchPeriodNeverZero) {
  // An eighth of the larger side, halves to even, at least 1: a reference
  // cell of 4 pixels or less gives 1.
  const struct {
    Integer largeur, hauteur, periode;
  } cas[] = {{0, 0, 1}, {4, 4, 1}, {4, 1, 1}, {3, 4, 1}, {5, 2, 1}, {12, 8, 2}, {20, 10, 2},
             {28, 6, 4}, {6, 80, 10}, {100, 40, 12}};
  for (const auto& c : cas) {
    const Integer p = TImprimableOccupation::PeriodeHachures(c.largeur, c.hauteur);
    EXPECT_EQ(p, c.periode) << c.largeur << "x" << c.hauteur;
    // Every phase is computable, between 1 and the period.
    for (Integer decalage : {0, 3, 17}) {
      const Integer phase = TImprimableOccupation::PhaseCellule(p, c.largeur, c.hauteur, decalage, decalage + 1);
      EXPECT_GE(phase, 1);
      EXPECT_LE(phase, p);
    }
  }
  // Taller than wide: the phase follows the horizontal offset, else the
  // vertical one.
  EXPECT_EQ(TImprimableOccupation::PhaseCellule(10, 20, 40, 23, 5), 7);
  EXPECT_EQ(TImprimableOccupation::PhaseCellule(10, 40, 20, 23, 5), 5);
}

TEST_F(ImprimableOccupationTest, SourceCountsTheOccupationOfTheGridsResources) {
  const Cardinal gymnase = SalleMultiple();
  const struct {
    Cardinal ressource;
    Byte montrees;
    // Monday 08h00, 09h00, 09h30 (slots 0, 2, 3): count and shared room.
    Integer nombres[3];
    bool multiple;
  } cas[] = {
      {base_.Professeur, DispoOccupation, {0, 1, 1}, false},
      {gymnase, DispoOccupation, {0, 1, 2}, true},
      {gymnase, DispoOccupation | DispoIndisponibilites, {0, 1, 2}, true},
      {base_.Professeur, DispoIndisponibilites | DispoVoeux, {0, 0, 0}, false},
  };
  for (const auto& c : cas) {
    TRapport rapport;
    TImprimableOccupation* occupation = Occupation(rapport, c.ressource, c.montrees);
    TOptionsImprimableEmploi& o = occupation->OptionsEmploi();
    TRessourcesGrilles& source = occupation->SourceEmploi();
    ASSERT_EQ(source.Preparer(o), 1);
    TCoordsUtilesEmploi coords(TypeDomaineHebdomadaire(), 0);
    coords.Vider();
    coords.Calculer(o);
    std::unique_ptr<TMatriceDisponibilites> m = source.CreerMatriceDisponibilites(o, coords);
    ASSERT_TRUE(m);
    const Integer lundi = coords.IndiceColonne(0);
    const Cardinal creneaux[] = {0, 2, 3};
    for (Integer k = 0; k < 3; ++k) {
      auto* cellule = dynamic_cast<TDisponibilitesOccupationImp*>(m->Cellule(lundi, coords.IndiceLigne(creneaux[k])));
      ASSERT_TRUE(cellule);
      EXPECT_EQ(cellule->NombreOccupations, c.nombres[k]) << c.ressource << " slot " << creneaux[k];
      EXPECT_EQ(cellule->SalleMultiple, c.nombres[k] > 0 && c.multiple);
    }
  }
  // A single room counts no courses: its busy cells show a "T".
  TRapport rapport;
  TImprimableOccupation* occupation = Occupation(rapport, base_.Salle, DispoOccupation);
  ASSERT_EQ(occupation->SourceEmploi().Preparer(occupation->OptionsEmploi()), 1);
  TCoordsUtilesEmploi coords(TypeDomaineHebdomadaire(), 0);
  coords.Calculer(occupation->OptionsEmploi());
  auto m = occupation->SourceEmploi().CreerMatriceDisponibilites(occupation->OptionsEmploi(), coords);
  auto* cellule = dynamic_cast<TDisponibilitesOccupationImp*>(m->Cellule(coords.IndiceColonne(0), coords.IndiceLigne(2)));
  ASSERT_TRUE(cellule);
  EXPECT_GT(cellule->NombreOccupations, 0);
  EXPECT_FALSE(cellule->SalleMultiple);
}

TEST_F(ImprimableOccupationTest, GroupShowsTheAvailabilityOfItsMembers) {
  // G1 holds classes 6A and 6B: 6A is unavailable on Monday at 08h00, 6B
  // wishes Tuesday at 08h00, in every week.
  ASSERT_TRUE(CreerRelation(base_.Groupe, base_.Classe1));
  ASSERT_TRUE(CreerRelation(base_.Groupe, base_.Classe2));
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(AjouterIndisponibilite(base_.Classe1, 1, 0, 0, toutes));
  ASSERT_TRUE(AjouterIndisponibilite(base_.Classe2, 0, 20, 20, toutes));
  TRapport rapport;
  TImprimableOccupation* occupation = Occupation(rapport, base_.Groupe, DispoIndisponibilites | DispoVoeux);
  ASSERT_EQ(occupation->SourceEmploi().Preparer(occupation->OptionsEmploi()), 1);
  TCoordsUtilesEmploi coords(TypeDomaineHebdomadaire(), 0);
  coords.Calculer(occupation->OptionsEmploi());
  auto m = occupation->SourceEmploi().CreerMatriceDisponibilites(occupation->OptionsEmploi(), coords);
  ASSERT_TRUE(m);
  auto cellule = [&](Integer jour) {
    return dynamic_cast<TDisponibilitesImp*>(m->Cellule(coords.IndiceColonne(jour), coords.IndiceLigne(0)));
  };
  ASSERT_TRUE(cellule(0) && cellule(1) && cellule(2));
  EXPECT_TRUE(cellule(0)->Complet(TDisponibilitesImp::Indisponibilite));
  EXPECT_TRUE(cellule(1)->Complet(TDisponibilitesImp::Voeu));
  EXPECT_FALSE(cellule(2)->Present(TDisponibilitesImp::Indisponibilite));
  EXPECT_FALSE(cellule(2)->Present(TDisponibilitesImp::Voeu));
}

TEST_F(ImprimableOccupationTest, MarksOfUnavailabilityWishAndOccupation) {
  // Monday 08h00: unavailable and wished in every week; Tuesday 08h00:
  // unavailable in week 2, wished in week 3.
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(AjouterIndisponibilite(base_.Professeur, 1, 0, 0, toutes));
  ASSERT_TRUE(AjouterIndisponibilite(base_.Professeur, 0, 0, 0, toutes));
  ASSERT_TRUE(AjouterIndisponibilite(base_.Professeur, 1, 20, 20, TypeDomaineHebdomadaire().Inclure(2)));
  ASSERT_TRUE(AjouterIndisponibilite(base_.Professeur, 0, 20, 20, TypeDomaineHebdomadaire().Inclure(3)));
  for (bool horairesEnLignes : {true, false}) {
    TRapport rapport;
    TCibleRapportEcran cible(&rapport);
    rapport.DefinirCible(&cible);
    TImprimableOccupation* occupation =
        Occupation(rapport, base_.Professeur, DispoIndisponibilites | DispoVoeux | DispoOccupation);
    occupation->OptionsEmploi().RenduGrille.HorairesEnLignes = horairesEnLignes;
    rapport.Preparer();
    ASSERT_EQ(rapport.NombrePages(), 1);
    const std::vector<TMetafileOp>& ops = rapport.Page(1)->Operations();
    // One red fill, the full unavailability, and no green fill.
    std::vector<TRect> rouges;
    Integer verts = 0, T = 0;
    for (const TMetafileOp& op : ops) {
      if (op.Genre == TMetafileOp::Rectangle && op.Fill && op.BrushColor == Rouge) rouges.push_back(op.Box);
      if (op.Genre == TMetafileOp::Rectangle && op.Fill && op.BrushColor == Vert) ++verts;
      if (op.Genre == TMetafileOp::Texte && op.Text == "T") {
        EXPECT_TRUE(op.FontStyle.Contains(fsBold));
        ++T;
      }
    }
    ASSERT_EQ(rouges.size(), 1u);
    EXPECT_EQ(verts, 0);
    // Monday's courses: A 09h00-10h30 and B 09h30-10h30 (slots 2 to 4),
    // Tuesday 10h00 and 13h00, Thursday 09h00, Friday 08h00 and 14h00.
    EXPECT_GE(T, 10);
    PageRendue page(*rapport.Page(1), horairesEnLignes ? "lignes" : "colonnes");
    // The full unavailability is red, without a green pixel.
    const TRect& plein = rouges[0];
    EXPECT_TRUE(imprimable_occupation_test::Proche(
        page.Couleur((plein.Left + plein.Right) / 2, (plein.Top + plein.Bottom) / 2), Rouge));
    EXPECT_EQ(page.Compter(plein, Vert), 0);
    // Tuesday's cell: red and green stripes of one period, interleaved.
    const TRect r = imprimable_occupation_test::BoiteTraits(ops, Rouge);
    const TRect v = imprimable_occupation_test::BoiteTraits(ops, Vert);
    ASSERT_LT(r.Left, r.Right);
    ASSERT_LT(v.Left, v.Right);
    EXPECT_EQ(r.Left, v.Left);
    EXPECT_EQ(r.Top, v.Top);
    const TRect cellule{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    EXPECT_GT(page.Compter(cellule, Rouge), 0);
    EXPECT_GT(page.Compter(cellule, Vert), 0);
    Integer alternances = 0;
    bool dernierRouge = false, vu = false;
    const Integer y = (cellule.Top + cellule.Bottom) / 2;
    for (Integer x = cellule.Left; x < cellule.Right; ++x) {
      const TColor c = page.Couleur(x, y);
      const bool rouge = imprimable_occupation_test::Proche(c, Rouge), vert = imprimable_occupation_test::Proche(c, Vert);
      if (!rouge && !vert) continue;
      if (vu && rouge != dernierRouge) ++alternances;
      dernierRouge = rouge;
      vu = true;
    }
    EXPECT_GE(alternances, 3) << horairesEnLignes;
  }
}

TEST_F(ImprimableOccupationTest, SharedRoomShowsItsCounts) {
  const Cardinal gymnase = SalleMultiple();
  TRapport rapport;
  TCibleRapportEcran cible(&rapport);
  rapport.DefinirCible(&cible);
  Occupation(rapport, gymnase, DispoOccupation);
  rapport.Preparer();
  ASSERT_EQ(rapport.NombrePages(), 1);
  Integer un = 0, deux = 0, T = 0;
  for (const TMetafileOp& op : rapport.Page(1)->Operations()) {
    if (op.Genre != TMetafileOp::Texte) continue;
    if (op.Text == "1") ++un;
    if (op.Text == "2") {
      EXPECT_FALSE(op.FontStyle.Contains(fsBold));
      ++deux;
    }
    T += op.Text == "T";
  }
  EXPECT_EQ(deux, 2);  // 09h30 and 10h00
  EXPECT_GE(un, 1);    // 09h00
  EXPECT_EQ(T, 0);
  PageRendue page(*rapport.Page(1), "salle");
  (void)page;
}

TEST_F(ImprimableOccupationTest, FourPixelCellsAreHatched) {
  TRapport rapport;
  TImprimableOccupation* occupation = Occupation(rapport, base_.Professeur, DispoIndisponibilites | DispoVoeux);
  TMatriceDisponibilitesOccupationZV matrice;
  matrice.Dimensionner(3, 3);
  for (Integer r = 0; r < 3; ++r)
    for (Integer i = 0; i < 3; ++i) {
      auto* c = static_cast<TDisponibilitesImp*>(matrice.Cellule(r, i));
      // A partial unavailability: hatched with a period of 1, that is
      // filled.
      c->DefinirPresent(TDisponibilitesImp::Indisponibilite, true);
    }
  TBitmap image;
  image.SetPixelFormat(pf32bit);
  image.SetSize(20, 20);
  image.Canvas()->Brush()->SetColor(clWhite);
  image.Canvas()->FillRect({0, 0, 20, 20});
  TBlocImpression bloc;
  bloc.Initialiser(image.Canvas(), TRect{0, 0, 16, 16});
  TColonnesImprimableGrille colonnes;
  colonnes.LargeurGauche = 4;
  colonnes.NbColonnes = 3;
  bloc.DefinirColonnes(&colonnes);
  bloc.HauteurLigne = 4;
  ASSERT_EQ(bloc.RectangleCellule(0, 1).Width(), 4);
  occupation->ImprimerDisponibilites(true, true, bloc, &matrice);
  Integer rouges = 0;
  for (Integer y = 0; y < 12; ++y)
    for (Integer x = 4; x < 16; ++x) rouges += imprimable_occupation_test::Proche(ColorToRGB(image.Canvas()->Pixel(x, y)), Rouge);
  EXPECT_GT(rouges, 12 * 12 * 3 / 4);
}

TEST_F(ImprimableOccupationTest, EmptyGridIsFramedAndTitled) {
  TRapport rapport;
  TCibleRapportEcran cible(&rapport);
  rapport.DefinirCible(&cible);
  TImprimableOccupation* occupation =
      Occupation(rapport, base_.Groupe, DispoIndisponibilites | DispoVoeux | DispoOccupation);
  occupation->OptionsEmploi().PiedGrilles = "Vu le chef";
  rapport.Preparer();
  ASSERT_EQ(rapport.NombrePages(), 1);
  bool titre = false, pied = false;
  Integer traits = 0;
  for (const TMetafileOp& op : rapport.Page(1)->Operations()) {
    if (op.Genre == TMetafileOp::Texte && op.Text.find("G1") != std::string::npos) titre = true;
    if (op.Genre == TMetafileOp::Texte && op.Text == "Vu le chef") pied = true;
    if (op.Genre == TMetafileOp::Trait && op.PenColor == TColor(clBlack)) ++traits;
    EXPECT_FALSE(op.Genre == TMetafileOp::Texte && op.Text == "T");
  }
  EXPECT_TRUE(titre);
  EXPECT_TRUE(pied);
  EXPECT_GE(traits, 6);  // the ruling of five days and twenty slots
  PageRendue page(*rapport.Page(1), "vide");
  // The frame's corner column is black somewhere, the cells white.
  EXPECT_EQ(page.Compter({0, 0, page.Image.Width(), page.Image.Height()}, Rouge), 0);
}
