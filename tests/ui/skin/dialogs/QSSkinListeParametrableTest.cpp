// The configurable-column list: printed columns and widths against the
// printable zone, re-scaling from portrait to landscape, the bar's share,
// and typed widths.
#include "ui/skin/dialogs/QSSkinListeParametrable.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"

namespace {

TEST(ListeParametrableZone, PrintedWidths) {
  // 190 mm over 380 pixels: a column of 49 pixels prints 25.0 mm.
  EXPECT_DOUBLE_EQ(LargeurColonneImprimeeZone({49, 100}, 380, 190, 1), 250);
  EXPECT_DOUBLE_EQ(PixelsVersMmZone(50, 380, 190), 25);
  // 99, 199 and 199 over 379: three printed, the third cut at the zone.
  const std::vector<Integer> l = {99, 199, 199, 50};
  EXPECT_EQ(NombreColonnesImprimeesZone(l, 379), 3);
  const Extended f = 190.0 * 10 / 379;
  EXPECT_DOUBLE_EQ(LargeurColonneImprimeeZone(l, 379, 190, 2), 200 * f);
  EXPECT_DOUBLE_EQ(LargeurColonneImprimeeZone(l, 379, 190, 3), (379 - 300) * f);
  EXPECT_EQ(LargeurColonneImprimeeZone(l, 379, 190, 4), 0);
  EXPECT_EQ(NombreColonnesImprimeesZone(l, 0), 0);
  EXPECT_EQ(MmVersPixelsZone(10, 380, 0), 0);
  EXPECT_EQ(PixelsVersMmZone(10, 0, 190), 0);
}

TEST(ListeParametrableZone, PortraitToLandscapeKeepsMillimetres) {
  // 49 px = 25 mm on 190 mm; on 277 mm the same 25 mm are 34 px (33 + 1).
  const Integer w = LargeurApresChangementZone(49, 380, 190, 277);
  EXPECT_EQ(w, 33);
  EXPECT_NEAR(PixelsVersMmZone(w + 1, 380, 277), 25, 0.5);
  // More columns fit in the zone afterwards.
  std::vector<Integer> l(12, 49);
  const Integer avant = NombreColonnesImprimeesZone(l, 380);
  for (Integer& x : l) x = LargeurApresChangementZone(x, 380, 190, 277);
  EXPECT_GT(NombreColonnesImprimeesZone(l, 380), avant);
}

// Widths that pass the zone narrowed in proportion until every column lies
// inside it; widths that fit, or no zone, left as they are.
TEST(ListeParametrableZone, WidthsFittedToTheZone) {
  const struct {
    const char* cas;
    std::vector<Integer> largeurs;
    Integer zone;
    std::vector<Integer> attendues;
  } cas[] = {
      {"fits", {99, 199}, 300, {99, 199}},
      {"fits exactly", {99, 199, 99}, 400, {99, 199, 99}},
      {"no zone", {99, 199}, 0, {99, 199}},
      {"halved", {99, 199, 99}, 200, {49, 99, 49}},
      {"the course list's first widths", {45, 40, 40, 40, 40, 40, 40, 60, 40, 60, 60}, 427,
       {37, 32, 32, 32, 32, 32, 32, 49, 32, 49, 49}},
      {"a pixel at least, taken from the widest", {0, 0, 999}, 100, {1, 1, 95}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const std::vector<Integer> l = LargeursDansLaZone(c.largeurs, c.zone);
    EXPECT_EQ(l, c.attendues);
    if (c.zone <= 0) continue;
    Integer total = 0;
    for (Integer x : l) total += x + 1;
    EXPECT_LE(total, c.zone);
    // Every column printed, the last one whole.
    EXPECT_EQ(NombreColonnesImprimeesZone(l, c.zone), Integer(l.size()));
    EXPECT_DOUBLE_EQ(LargeurColonneImprimeeZone(l, c.zone, 190, Integer(l.size())),
                     (l.back() + 1) * 190.0 * 10 / c.zone);
  }
}

TEST(ListeParametrableZone, TypedWidths) {
  const struct {
    const char* texte;
    TSaisieLargeur attendu;
    Integer mm;
  } cas[] = {{"0", TSaisieLargeur::ColonneNulle, 0},
             {"abc", TSaisieLargeur::ColonneEntiere, 0},
             {"", TSaisieLargeur::ColonneEntiere, 0},
             {"2,5", TSaisieLargeur::ColonneEntiere, 0},
             {"-3", TSaisieLargeur::ColonneEntiere, 0},
             {" 30 ", TSaisieLargeur::Acceptee, 30},
             {"00", TSaisieLargeur::Acceptee, 0}};
  for (const auto& c : cas) {
    Integer mm = -1;
    EXPECT_EQ(LireSaisieLargeur(c.texte, mm), c.attendu) << c.texte;
    if (c.attendu == TSaisieLargeur::Acceptee) {
      EXPECT_EQ(mm, c.mm) << c.texte;
    }
  }
}

struct ListeParam : ::testing::Test {
  TForm fiche;
  TQSSkinListeParametrable* l = nullptr;
  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  int signalements = 0;
  void SetUp() override {
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
    hooks.Replace(CrochetAfficherMessage,
                  TCrochetAfficherMessage([this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                                 TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                    messages.push_back(texte);
                    return Integer(1);
                  }));
    fiche.SetBounds(0, 0, 600, 300);
    l = new TQSSkinListeParametrable(&fiche);
    l->SetParent(&fiche);
    l->SetBounds(0, 0, 500, 200);
    l->ActualiserPointeurInfosColonne = [this](TObject*) { ++signalements; };
    for (const char* n : {"Nom", "Prénom", "Classe"})
      l->Liste()->Liste()->Colonnes().Ajouter(TypeColonne::Nommee(n, 49));
    l->Disposer();
  }
};

TEST_F(ListeParam, ShareOfTheBar) {
  const Integer zone = l->ZonePixels();
  EXPECT_GT(zone, 0);
  l->SetRapportPositionHorsZone(1.5);
  l->SetRapportPositionHorsZone(0);
  EXPECT_DOUBLE_EQ(l->RapportPositionHorsZone(), 0.8);
  EXPECT_EQ(l->ZonePixels(), zone);
  EXPECT_EQ(signalements, 0);
  l->SetRapportPositionHorsZone(0.5);
  EXPECT_LT(l->ZonePixels(), zone);
  EXPECT_EQ(signalements, 1);
}

TEST_F(ListeParam, ZoneChangeKeepsMillimetresAndTypedWidths) {
  l->DefinirZoneImprimee(190);
  EXPECT_EQ(l->Barre()->Caption(), "Zone imprimée : 190 mm");
  EXPECT_EQ(signalements, 0);  // the first zone re-scales nothing
  const Extended avant = l->LargeurColonneImprimee(1);
  l->DefinirZoneImprimee(277);
  EXPECT_EQ(signalements, 1);
  EXPECT_NEAR(l->LargeurColonneImprimee(1), avant, 10);  // within a pixel's worth
  EXPECT_TRUE(l->ColonneImprimee("Nom"));
  EXPECT_EQ(l->NomColonneImprimee(2), "Prénom");
  EXPECT_FALSE(l->AppliquerSaisieLargeur(1, "0"));
  EXPECT_FALSE(l->AppliquerSaisieLargeur(1, "lettres"));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "<VclQrListeParametrableColonneNulle>");
  EXPECT_EQ(messages[1], "<VclQrListeParametrableColonneEntiere>");
  EXPECT_TRUE(l->AppliquerSaisieLargeur(1, " 30 "));
  EXPECT_NEAR(l->LargeurColonneImprimee(1), 300, 300.0 / l->ZonePixels() * 277 / 30 + 10);
}

// The panel's columns narrowed to its zone, the hidden ones left alone;
// nothing is reported, and columns that fit are not touched.
TEST_F(ListeParam, ColumnsFittedToTheZone) {
  TColonnesListe& c = l->Liste()->Liste()->Colonnes();
  EXPECT_FALSE(l->AjusterColonnesALaZone());
  c.Ajouter(TypeColonne::Nommee("Cachée", 300));
  l->Liste()->SetColonneAffichee("Cachée", false);
  EXPECT_FALSE(l->AjusterColonnesALaZone());
  l->Liste()->AjouterColonne("Large", l->ZonePixels(), {}, {}, {}, {});
  ASSERT_EQ(l->NombreColonnesImprimees(), 4);  // the fourth one cut at the zone
  EXPECT_TRUE(l->AjusterColonnesALaZone());
  EXPECT_EQ(l->NombreColonnesImprimees(), 4);
  Integer total = 0;
  for (Integer p = 1; p <= 4; ++p) total += l->Liste()->LargeurColonne(c.NumeroAffichee(p)) + 1;
  EXPECT_LE(total, l->ZonePixels());
  EXPECT_EQ(l->Liste()->LargeurColonne(c.NumeroColonne("Cachée")), 300);
  EXPECT_EQ(signalements, 0);
  EXPECT_FALSE(l->AjusterColonnesALaZone());
}

}  // namespace
