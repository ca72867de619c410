// A whole per-user settings file written and read back with the lists'
// entries installed: the column layout and the print sort criteria travel
// inside it, the items after them are read at their place, and a column
// block whose count overruns the file gives the default layout without
// stopping the reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "application/SupNetBase.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/ColonnesReglages.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// A column of a list as the tests compare it.
struct Colonne {
  Byte options = 0;
  Cardinal position = 0;
  Integer largeur3 = 0;
  bool operator==(const Colonne&) const = default;
};
Colonne Lire(Byte liste, const char* cle) {
  EXPECT_TRUE(TrouverColonne(liste, cle)) << cle;
  return {TableColonnes->Options, TableColonnes->Position, TableColonnes->Largeurs[3]};
}

class FichierReglages : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesReglagesUtilisateur);
    hooks_.Keep(AppliquerJeuCouleursHook);
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    NouveauxParametresBase(45000);
    version_ = VersionReglagesUtilisateur;
    InstallerColonnesReglages();
    InstallerReglagesTri();
    // The column block's place in the file, and an item written after it
    // that the reading must find where it was written.
    BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire = [this](TStream& flux) {
      debutColonnes_ = flux.GetPosition();
      SauverColonnes(flux);
    };
    BlocsReglagesUtilisateur.TauxOccupation.Ecrire = [](TStream& flux) {
      const Byte b[7] = {3, 0, 0, 0, 'f', 'i', 'n'};
      flux.WriteBuffer(b, 7);
    };
    BlocsReglagesUtilisateur.TauxOccupation.Lire = [this](TStream& flux, const TypeVersionBase&) {
      Byte b[7];
      if (flux.Read(b, 7) != 7) return false;
      temoin_.assign(reinterpret_cast<char*>(b + 4), 3);
      return true;
    };
    ParametresUtilisateurParDefaut();
  }
  void TearDown() override {
    ReglagesConserves = TReglagesConserves{};
    VersionReglagesUtilisateur = version_;
    InitialiserTrisListes();
    DesinstallerReglagesTri();
    LibererParametresUtilisateur();
    DesinstallerReglagesUtilisateur();
    LibererTableColonnes();
  }
  static std::vector<Byte> Ecrire() {
    TMemoryStream flux;
    EcrireBlocParametresUtilisateur(flux);
    return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
  }
  static bool Relire(const std::vector<Byte>& octets) {
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    return LireBlocParametresUtilisateur(flux);
  }
  TypeVersionBase version_;
  Int64 debutColonnes_ = -1;
  std::string temoin_;
  testsupport::HookGuard hooks_;
};

TEST_F(FichierReglages, TheColumnLayoutAndPrintCriteriaTravelInTheWholeFile) {
  ASSERT_NE(TableColonnes, nullptr);  // the defaults made the catalogue
  const Colonne nomDefaut = Lire(4, "ColProfNom"), emailDefaut = Lire(4, "ColProfEmail");
  // The user's changes: a width, a column shown and placed, a print criterion.
  ASSERT_TRUE(TrouverColonne(4, "ColProfNom"));
  TableColonnes->Largeurs[3] = 321;
  XiModifier(TableColonnes);
  ModifierOptionColonne(4, "ColProfEmail", !(emailDefaut.options & OptionColonneAffichee), OptionColonneAffichee);
  TrisListes[std::size_t(TypeListeTri::Salles)].Impression = 7;
  const Colonne nom = Lire(4, "ColProfNom"), email = Lire(4, "ColProfEmail");
  ASSERT_NE(nom, nomDefaut);
  ASSERT_NE(email.options, emailDefaut.options);

  const std::vector<Byte> octets = Ecrire();
  ASSERT_GT(debutColonnes_, 0);
  const std::size_t debut = std::size_t(debutColonnes_);
  const Cardinal n = GetLE32(octets.data() + debut);
  EXPECT_EQ(GetLE32(octets.data() + debut + 4), TailleFicheColonneStockee);
  EXPECT_GT(n, 200u);  // every list's columns
  ASSERT_LE(debut + 8 + std::size_t(n) * TailleFicheColonneStockee, octets.size());

  // Back to the defaults, then the file.
  InitialiserCatalogueColonnes(false);
  ReglagesTriParDefaut();
  ASSERT_EQ(Lire(4, "ColProfNom"), nomDefaut);
  ASSERT_TRUE(Relire(octets));
  EXPECT_EQ(Lire(4, "ColProfNom").largeur3, 321);
  EXPECT_EQ(Lire(4, "ColProfEmail").options & OptionColonneAffichee, email.options & OptionColonneAffichee);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Salles)].Impression, 7);
  EXPECT_EQ(temoin_, "fin");  // read at its place after the column block
  // Written again, the same bytes.
  EXPECT_EQ(Ecrire(), octets);
}

TEST_F(FichierReglages, AColumnCountOverrunningTheFileGivesTheDefaultLayout) {
  ASSERT_TRUE(TrouverColonne(4, "ColProfNom"));
  const Colonne nomDefaut = Lire(4, "ColProfNom");
  TableColonnes->Largeurs[3] = 321;
  XiModifier(TableColonnes);
  std::vector<Byte> octets = Ecrire();
  ASSERT_GT(debutColonnes_, 0);
  PutLE32(octets.data() + std::size_t(debutColonnes_), 0x7FFFFFFFu);
  // The reading goes on to the end without raising; the layout is the
  // default one, not a half-read block.
  EXPECT_NO_THROW(Relire(octets));
  EXPECT_EQ(Lire(4, "ColProfNom"), nomDefaut);
  // A file cut inside the column block: the same.
  octets.resize(std::size_t(debutColonnes_) + 8 + 50);
  EXPECT_NO_THROW(Relire(octets));
  EXPECT_EQ(Lire(4, "ColProfNom"), nomDefaut);
}

}  // namespace
