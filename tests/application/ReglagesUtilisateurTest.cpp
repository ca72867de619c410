// The per-user settings file: the current layout written and read back
// byte for byte, the header word by word, older layouts from fixtures
// (tools/generer_reglages_utilisateur.py), and short or damaged files that
// give the defaults for what cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "application/ReglagesUtilisateur.h"
#include "application/SupNetBase.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "framework/JeuxCouleurs.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierReseau.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/Session.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

std::vector<Byte> Ecrire() {
  TMemoryStream flux;
  EcrireBlocParametresUtilisateur(flux);
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

bool Lire(const std::vector<Byte>& octets) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  return LireBlocParametresUtilisateur(flux);
}

const TValeursParametresUtilisateur& V() { return ParametresUtilisateur()->Valeurs(); }

// What the fresh preferences hold (the defaults of a user without a file).
TValeursParametresUtilisateur Defauts() {
  NouveauxParametresUtilisateur();
  return V();
}

class ReglagesUtilisateurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesReglagesUtilisateur);
    hooks_.Keep(AppliquerJeuCouleursHook);
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(FabriqueNetBaseHook);
    NouveauxParametresBase(45000);
    version_ = VersionReglagesUtilisateur;
    // The block captured by the sort-state entry proves that the reading
    // kept its place through everything before it.
    BlocsReglagesUtilisateur.TriListes.Lire = [this](TStream& flux, const TypeVersionBase&) {
      Byte tete[4];
      if (flux.Read(tete, 4) != 4) return false;
      const Cardinal n = GetLE32(tete);
      if (n > flux.Remaining()) return false;
      tri_.assign(n, '\0');
      return flux.Read(tri_.data(), Integer(n)) == Integer(n);
    };
    BlocsReglagesUtilisateur.TriListes.Defauts = [this] { tri_ = "(défaut)"; };
    ParametresUtilisateurParDefaut();
    tri_.clear();
  }
  void TearDown() override {
    ReglagesConserves = TReglagesConserves{};
    VersionReglagesUtilisateur = version_;
    BlocPreferencesBase.ValeurAffichageAncienne = 0;
    LibererTableVisibilitesMatiere();
    LibererParametresUtilisateur();
    DesinstallerReglagesUtilisateur();
  }
  TypeVersionBase version_;
  std::string tri_;
  testsupport::HookGuard hooks_;
};

TEST(CodeVerrouillageSouple, EnsemblesEtCodes) {
  const struct {
    Byte ensemble;
    Cardinal code;
  } versCode[] = {{0, 0}, {34, 1}, {2, 2}, {6, 2}, {35, 2}, {32, 4}, {4, 4}, {36, 4}};
  for (const auto& c : versCode) EXPECT_EQ(CodeVerrouillageSouple(c.ensemble), c.code) << int(c.ensemble);
  const struct {
    Cardinal code;
    Byte ensemble;
  } versEnsemble[] = {{0, 0}, {1, 34}, {2, 2}, {4, 32}, {3, 0}, {99, 0}};
  for (const auto& c : versEnsemble) EXPECT_EQ(VerrouillageSoupleDeCode(c.code), c.ensemble) << c.code;
}

TEST_F(ReglagesUtilisateurTest, EnteteMotAMot) {
  ReglagesConserves.CriteresTri[0] = 0;  // written as its default
  ReglagesConserves.CriteresTri[3] = 9;
  const std::vector<Byte> octets = Ecrire();
  ASSERT_GE(octets.size(), 256u);
  auto mot = [&](int i) { return GetLE32(octets.data() + 4 * i); };
  EXPECT_EQ(mot(0), 6u);
  EXPECT_EQ(mot(1), 0u);
  EXPECT_EQ(mot(2), 7u);
  EXPECT_EQ(mot(3), 0u);
  EXPECT_EQ(mot(4), 1u);  // the multiple selection's default set, 34
  EXPECT_EQ(mot(7), 2u);
  EXPECT_EQ(mot(24), 6u);
  EXPECT_EQ(mot(27), 1u);
  EXPECT_EQ(mot(49), 12u);
  EXPECT_EQ(mot(52), 9u);
  // The students' filter, every student as the program starts: present.
  EXPECT_EQ(mot(61), 1u);
  EXPECT_EQ(mot(62), 0u);
  for (int i : {10, 11, 28, 29, 30, 31, 33, 34, 35, 37, 40, 45, 48}) EXPECT_EQ(mot(i), 0u) << "word " << i;
  // The body starts with the working weeks' 7-byte block.
  EXPECT_EQ(GetLE32(octets.data() + 256), 7u);
}

TEST_F(ReglagesUtilisateurTest, RelectureEtReecritureIdentiques) {
  TValeursParametresUtilisateur v = V();
  v.DomaineTravail = TypeDomaineHebdomadaire::Intervalle(3, 40);
  v.CouleursPersonnalisees[5] = 0x123456;
  v.ColonnesSuiviCFA = 0x55;
  v.ColonnesBilanCFA = 2;
  v.NomEtablissementImpression = "Collège Émile Zola";
  v.PoidsPlacement = {1, -2, 3, -4, 5, -6, 7, -8, 9};
  v.SemaineCumulRealise = 2;
  v.NiveauCoursDeRessource = 3;
  v.FiltrageVisibilite = true;
  v.VerrouillageSoupleMulti = 2;
  v.VerrouillageSoupleMono = 32;
  v.ArreterAuPremierEchec = true;
  v.EffectifClasseParDefaut = 31;
  v.EffectifSalleParDefaut = 40;
  v.PremierJourAffiche = 2;
  v.DernierJourAffiche = 5;
  v.ModeCouleurCours = 1;
  v.AfficherCodeMatiere = false;
  v.AfficherMessagesConfirmation = false;
  v.NommageClasses = {1, 0};
  v.OptionsAffichageCursus = {8, 9};
  v.OngletPrincipal = "SALLES";
  v.AffichagePrincipal = "GRILLE";
  v.JeuxCouleurs[2] = NomJeuCouleurs(JeuCouleursOlive);
  v.CouleurPeriodes = 0xABCDEF;
  v.AfficherBullesGrilles = true;
  v.RattacherPartiesAClasse = true;
  v.AffichageCoursParJours = 1;
  v.ModeCalculOccupation = 0;
  v.OccupationAnnuelle = false;
  v.TriRechercheSalles = 5;
  ParametresUtilisateur()->Charger(v);
  TReglagesConserves c;
  c.ModeEtatPosition = 5;
  c.CriteresTri[11] = 7;
  c.SelectionGestionEleves = -1;  // none: written absent, read back as none
  c.EnregistrementSansEcran[63] = 0xEE;
  c.EtatExtraction = {1, 2, 3, 4, 5, 6};
  c.ValeursDialoguesSelection = {-1, 70000};
  c.RessourcesCourantes[6] = 12;
  c.ResoudreAvecSolveur = true;
  ReglagesConserves = c;

  const std::vector<Byte> premier = Ecrire();
  ParametresUtilisateurParDefaut();
  ASSERT_NE(V(), v);
  ASSERT_TRUE(Lire(premier));
  EXPECT_EQ(V(), v);
  EXPECT_EQ(ReglagesConserves, c);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  EXPECT_EQ(Ecrire(), premier);
  const TypeVersionBase lu = VersionDernierBlocLu();
  EXPECT_EQ((std::array<Integer, 4>{lu.Majeur, lu.Mineur, lu.Release, lu.Build}), (std::array<Integer, 4>{6, 0, 7, 2}));
}

// The teachers' annual occupation of the selection dialog is its own item,
// after the layout's last: apart from the occupation rates' mode, and
// annual in a file written without it.
TEST_F(ReglagesUtilisateurTest, OccupationAnnuelleApresLeDernierItem) {
  TValeursParametresUtilisateur v = V();
  v.ModeCalculOccupation = 1;
  v.OccupationAnnuelle = false;
  v.RattacherPartiesAClasse = true;
  ParametresUtilisateur()->Charger(v);
  const std::vector<Byte> complet = Ecrire();
  // A one-byte block, before those of items 48 to 50.
  ASSERT_EQ(complet.end()[-5 * 4], 1);
  ASSERT_EQ(complet.end()[-5 * 4 + 4], 0);
  ParametresUtilisateurParDefaut();
  ASSERT_TRUE(Lire(complet));
  EXPECT_EQ(V(), v);
  // The same file without the item, as written before it existed.
  ASSERT_TRUE(Lire(std::vector<Byte>(complet.begin(), complet.end() - 5 * 4)));
  TValeursParametresUtilisateur sans = v;
  sans.OccupationAnnuelle = true;
  EXPECT_EQ(V(), sans);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
}

// The free-room search's sort key follows item 47; a file without it, or
// with a key outside 1 to 5, gives name order (2).
TEST_F(ReglagesUtilisateurTest, TriRechercheSallesApresOccupationAnnuelle) {
  TValeursParametresUtilisateur v = V();
  v.OccupationAnnuelle = false;
  v.TriRechercheSalles = 4;
  ParametresUtilisateur()->Charger(v);
  std::vector<Byte> complet = Ecrire();
  // A one-byte block, before those of items 49 and 50.
  ASSERT_EQ(complet.end()[-5 * 3], 1);
  ASSERT_EQ(complet.end()[-5 * 3 + 4], 4);
  ParametresUtilisateurParDefaut();
  ASSERT_TRUE(Lire(complet));
  EXPECT_EQ(V(), v);
  TValeursParametresUtilisateur sans = v;
  sans.TriRechercheSalles = 2;
  ASSERT_TRUE(Lire(std::vector<Byte>(complet.begin(), complet.end() - 5 * 3)));
  EXPECT_EQ(V(), sans);
  for (Byte hors : {Byte(0), Byte(6), Byte(255)}) {
    complet.end()[-5 * 3 + 4] = hors;
    ASSERT_TRUE(Lire(complet));
    EXPECT_EQ(V(), sans) << int(hors);
  }
}

// The sort columns of the curricula and modules lists follow item 48, one
// byte each; a file without them, or with a column outside 1 to 4, gives
// the name (2) to the one missing or out of range.
TEST_F(ReglagesUtilisateurTest, TrisCursusEtModulesApresTriRechercheSalles) {
  TValeursParametresUtilisateur v = V();
  v.TriRechercheSalles = 3;
  ParametresUtilisateur()->Charger(v);
  ReglagesConserves.TriListeCursus = 4;
  ReglagesConserves.TriListeModules = 1;
  const TReglagesConserves c = ReglagesConserves;
  std::vector<Byte> complet = Ecrire();
  ASSERT_EQ(complet.end()[-10], 1);
  ASSERT_EQ(complet.end()[-6], 4);
  ASSERT_EQ(complet.end()[-5], 1);
  ASSERT_EQ(complet.back(), 1);
  ParametresUtilisateurParDefaut();
  EXPECT_EQ(ReglagesConserves.TriListeCursus, 2);
  ASSERT_TRUE(Lire(complet));
  EXPECT_EQ(V(), v);
  EXPECT_EQ(ReglagesConserves, c);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  struct Cas {
    std::size_t Retires;  // bytes cut at the end
    Byte Cursus, Modules;  // what the file then holds (0: as written)
    Byte AttenduCursus, AttenduModules;
  };
  const Cas cas[] = {
      {10, 0, 0, 2, 2},  // written before both existed
      {5, 0, 0, 4, 2},   // the curricula's alone
      {0, 0, 5, 4, 2},   // the modules' out of range
      {0, 9, 3, 2, 3},   // the curricula's out of range
  };
  for (const Cas& k : cas) {
    std::vector<Byte> octets = complet;
    if (k.Cursus) octets.end()[-6] = k.Cursus;
    if (k.Modules) octets.back() = k.Modules;
    octets.resize(octets.size() - k.Retires);
    ParametresUtilisateurParDefaut();
    ASSERT_TRUE(Lire(octets));
    EXPECT_EQ(V().TriRechercheSalles, 3) << k.Retires;
    EXPECT_EQ(ReglagesConserves.TriListeCursus, k.AttenduCursus) << k.Retires << " " << int(k.Cursus);
    EXPECT_EQ(ReglagesConserves.TriListeModules, k.AttenduModules) << k.Retires << " " << int(k.Modules);
  }
}

TEST_F(ReglagesUtilisateurTest, Version504ItemsJusquA33PuisDefauts) {
  BlocPreferencesBase.ValeurAffichageAncienne = 0;
  const TValeursParametresUtilisateur d = Defauts();
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_5004.bin")));
  const TValeursParametresUtilisateur& v = V();
  // Header.
  EXPECT_EQ(v.VerrouillageSoupleMulti, 2);
  EXPECT_TRUE(v.ArreterAuPremierEchec);
  EXPECT_EQ(ReglagesConserves.ModeEtatPosition, 2u);  // 7 is not a mode
  EXPECT_TRUE(v.NumerosSemainesCalendaires);
  EXPECT_EQ(v.ModeCouleurCours, 1);
  EXPECT_TRUE(v.PlacementJoursFeries);
  EXPECT_TRUE(v.ListeCoursNumeroOrdreSeance);
  EXPECT_FALSE(v.ListeCoursTousCoursFils);
  EXPECT_EQ(v.EffectifClasseParDefaut, 25);
  EXPECT_EQ(v.EffectifSalleParDefaut, 30);
  EXPECT_EQ(v.PremierJourAffiche, 2);
  EXPECT_EQ(v.DernierJourAffiche, 5);
  EXPECT_EQ(ReglagesConserves.OptionAffichageCours, 77);
  EXPECT_EQ(ReglagesConserves.PonderationListeCours, 6);  // 0 reads 6
  EXPECT_TRUE(v.ServicesCoursExtraitsSeulement);
  EXPECT_FALSE(v.AfficherMessagesConfirmation);
  EXPECT_EQ(ReglagesConserves.SelectionGestionEleves, 3);
  EXPECT_EQ(ReglagesConserves.CriteresTri,
            (std::array<Integer, NombreCriteresTri>{12, 5, 6, 7, 8, 9, 10, 11, 2, 3, 4, 5}));  // 0s read as defaults
  // Items 1 to 33.
  EXPECT_EQ(v.DomaineTravail, TypeDomaineHebdomadaire::Intervalle(1, 10));
  EXPECT_EQ(v.CouleursPersonnalisees[15], 0x0F0F0Fu);
  EXPECT_EQ(v.ColonnesSuiviCFA, 0x0Fu);
  EXPECT_EQ(v.ColonnesBilanCFA, 0x03u);
  EXPECT_EQ(v.NomEtablissementImpression, "Lycée Émile");
  EXPECT_EQ(ReglagesConserves.EnregistrementSansEcran[63], 63);
  EXPECT_EQ(ReglagesConserves.EtatExtraction[0], 9);
  EXPECT_EQ(v.PoidsPlacement, (std::array<Integer, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(tri_, "tri");
  EXPECT_EQ(v.SemaineCumulRealise, 2);
  EXPECT_EQ(v.AffichageEcartsT3, 1);
  EXPECT_EQ(v.NiveauCoursDeRessource, 1);
  EXPECT_TRUE(v.FiltrageVisibilite);
  EXPECT_TRUE(v.OptionConserveeBooleen2);
  EXPECT_EQ(v.TypeAffichageCoursDeRessource, 0);
  EXPECT_EQ(v.ColonnesCoursDeRessource, 7);
  EXPECT_EQ(v.OptionConserveeEntier, 99);
  EXPECT_TRUE(v.FermerFenetreMailApresEnvoi);
  EXPECT_EQ(ReglagesConserves.EtatAffichage, 4);
  EXPECT_FALSE(ReglagesConserves.OptionDialoguesSelection);
  EXPECT_TRUE(ReglagesConserves.ScinderCoursFixes);
  EXPECT_FALSE(v.CompterCoursNonPlaces);
  EXPECT_EQ(v.NommageClasses, (std::array<Byte, 2>{1, 0}));
  EXPECT_EQ(v.ModeCalculOccupation, 0);
  EXPECT_TRUE(v.OccupationAnnuelle);  // not in this layout: annual figures
  EXPECT_EQ(v.TriRechercheSalles, 2);
  EXPECT_EQ(ReglagesConserves.TriListeCursus, 2);
  EXPECT_EQ(ReglagesConserves.TriListeModules, 2);
  EXPECT_EQ(v.AffichageOccupation, 0);
  EXPECT_TRUE(ReglagesConserves.ResoudreAvecSolveur);
  EXPECT_EQ(v.ApportsParDiplome, 5);
  EXPECT_TRUE(v.OccupationCompterCoursExtraits);
  EXPECT_FALSE(v.OccupationCompterCoursNonPlaces);
  EXPECT_TRUE(v.CompterCoursExtraitsSeulement);
  EXPECT_EQ(v.OptionsPublicationWeb, (std::array<bool, 2>{false, false}));
  EXPECT_TRUE(v.AfficherCodesModules);
  EXPECT_FALSE(v.ApportsAvecModules);
  EXPECT_EQ(v.OptionAffichageApports, 9);
  EXPECT_TRUE(v.UnitesCompatiblesSeulement);
  EXPECT_EQ(v.OptionAffichageModules, 4);
  EXPECT_EQ(v.OptionSelectionCursus, 7);
  EXPECT_TRUE(v.FermerFenetreImportExport);
  EXPECT_TRUE(v.CodeMatiereFacultatif);
  // Items 34 to 44: their defaults.
  EXPECT_EQ(v.AffichageCoursParJours, 1);
  EXPECT_TRUE(v.AfficherParenteParties && v.AfficherParenteClasses && v.AfficherParenteGroupes);
  EXPECT_EQ(ReglagesConserves.ValeursDialoguesSelection, (std::array<Integer, 2>{0, 0}));
  EXPECT_EQ(v.OngletPrincipal, "MATIERES");
  EXPECT_EQ(v.AffichagePrincipal, "LISTE");
  EXPECT_EQ(v.JeuxCouleurs, d.JeuxCouleurs);
  EXPECT_EQ(v.ChoixAffichageDonneesGrille, d.ChoixAffichageDonneesGrille);
  EXPECT_EQ(ReglagesConserves.RessourcesCourantes, (std::array<Cardinal, 7>{}));
  EXPECT_FALSE(v.AfficherBullesGrilles);
  EXPECT_EQ(v.CouleurPeriodes, 0xF0F0F0u);
  EXPECT_EQ(v.VerrouillageSoupleMono, 0);
  EXPECT_FALSE(v.RattacherPartiesAClasse);
  EXPECT_EQ(VersionDernierBlocLu().Build, 3);
}

// Below 3.1.0 the teachers' and rooms' numbers are shifted before a 0
// takes its default: 2 and 0 stored read as 3 and 1.
TEST_F(ReglagesUtilisateurTest, Version3020CriteresDeuxEtZeroLusTroisEtUn) {
  std::vector<Byte> octets = FixtureBytes(__FILE__, "reglages_3020.bin");
  ASSERT_GE(octets.size(), std::size_t(TailleEnteteReglages));
  PutLE32(octets.data() + 4 * (49 + 2), 2);  // teachers
  PutLE32(octets.data() + 4 * (49 + 4), 0);  // rooms
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(ReglagesConserves.CriteresTri[2], 3);
  EXPECT_EQ(ReglagesConserves.CriteresTri[4], 1);
}

TEST_F(ReglagesUtilisateurTest, Version3020RangsCriteresEtColonnes) {
  BlocPreferencesBase.ValeurAffichageAncienne = 1;
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_3020.bin")));
  const TValeursParametresUtilisateur& v = V();
  EXPECT_EQ(tri_, "tri");  // past the raw print record and the 1004-byte list
  EXPECT_EQ(v.PremierJourAffiche, 1);  // ranks 0 and 4 of Monday to Saturday
  EXPECT_EQ(v.DernierJourAffiche, 5);
  EXPECT_TRUE(v.AfficherCodeMatiere);   // before 3.1.16
  EXPECT_TRUE(v.AfficherMessagesConfirmation);  // word 27 not set
  EXPECT_EQ(ReglagesConserves.CriteresTri[2], 4);  // teachers, 3 + 1
  EXPECT_EQ(ReglagesConserves.CriteresTri[4], 3);  // rooms, 2 + 1
  EXPECT_EQ(ReglagesConserves.CriteresTri[7], 2);  // groups not stored yet
  EXPECT_EQ(v.ColonnesSuiviCFA, 0xF1u);
  EXPECT_EQ(v.NommageClasses, (std::array<Byte, 2>{1, 1}));  // word 7 is 1
  EXPECT_TRUE(v.CodeMatiereFacultatif);  // the base's legacy value
  EXPECT_EQ(v.PoidsPlacement, (std::array<Integer, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(v.SemaineCumulRealise, 1);  // item 13 from 3.0.22
}

TEST_F(ReglagesUtilisateurTest, Version3150DixBlocsImpression) {
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_3150.bin")));
  EXPECT_EQ(tri_, "tri");
  EXPECT_TRUE(V().FiltrageVisibilite);
  EXPECT_EQ(V().NiveauCoursDeRessource, 1);
  EXPECT_EQ(V().ColonnesSuiviCFA, 0x0Fu);
}

TEST_F(ReglagesUtilisateurTest, FichiersTropAnciensOuTropCourtsDonnentLesDefauts) {
  const TValeursParametresUtilisateur d = Defauts();
  const std::vector<Byte> courant = Ecrire();
  const struct {
    const char* nom;
    std::vector<Byte> octets;
  } cas[] = {
      {"3.0.10", FixtureBytes(__FILE__, "reglages_3010.bin")},
      {"16-bit header", FixtureBytes(__FILE__, "reglages_16bits.bin")},
      {"empty", {}},
      {"127 bytes", std::vector<Byte>(courant.begin(), courant.begin() + 127)},
      {"200 bytes", std::vector<Byte>(courant.begin(), courant.begin() + 200)},
  };
  for (const auto& c : cas) {
    ASSERT_FALSE(c.octets.empty() && std::string(c.nom) != "empty") << c.nom;
    ParametresUtilisateur()->ModifierEffectifClasseParDefaut(99);
    ReglagesConserves.ModeEtatPosition = 5;
    EXPECT_FALSE(Lire(c.octets)) << c.nom;
    EXPECT_EQ(V(), d) << c.nom;
    EXPECT_EQ(ReglagesConserves, TReglagesConserves{}) << c.nom;
  }
}

TEST_F(ReglagesUtilisateurTest, FichierTronqueGardeCeQuiALuEtLesDefautsEnsuite) {
  TValeursParametresUtilisateur v = V();
  v.EffectifClasseParDefaut = 12;
  v.NomEtablissementImpression = "Nom";
  v.OngletPrincipal = "SALLES";
  v.RattacherPartiesAClasse = true;
  ParametresUtilisateur()->Charger(v);
  const std::vector<Byte> complet = Ecrire();
  // Every cut after the header: no crash, the header kept; the end lost.
  for (std::size_t n = 256; n < complet.size(); ++n) {
    ASSERT_TRUE(Lire(std::vector<Byte>(complet.begin(), complet.begin() + std::ptrdiff_t(n)))) << n;
    EXPECT_EQ(V().EffectifClasseParDefaut, 12) << n;
    // Item 44 ends 32 bytes before the end (items 45 to 50 follow).
    if (n < complet.size() - 32) { EXPECT_FALSE(V().RattacherPartiesAClasse) << n; }
  }
  // Cut after item 5 (header, 11 + 68 + 8 + 8 + 260 bytes of body).
  ASSERT_TRUE(Lire(std::vector<Byte>(complet.begin(), complet.begin() + 256 + 355)));
  EXPECT_EQ(V().NomEtablissementImpression, "Nom");
  EXPECT_EQ(V().OngletPrincipal, "MATIERES");
}

TEST_F(ReglagesUtilisateurTest, LongueurEndommageeArreteLaLecture) {
  TValeursParametresUtilisateur v = V();
  v.CouleursPersonnalisees[0] = 7;
  v.NomEtablissementImpression = "Nom";
  ParametresUtilisateur()->Charger(v);
  std::vector<Byte> octets = Ecrire();
  // Item 2's length announces more than the file holds.
  PutLE32(octets.data() + 256 + 11, 0x7FFFFFF0);
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(V().CouleursPersonnalisees[0], 0u);
  EXPECT_EQ(V().NomEtablissementImpression, "");
  EXPECT_EQ(tri_, "(défaut)");
}

// Bytes changed anywhere after the header (lengths, counts, texts, the
// property tree): the reading ends without a fault, whatever it keeps.
TEST_F(ReglagesUtilisateurTest, OctetsAlteresNeFontJamaisTomberLaLecture) {
  CreerTableVisibilitesMatiere();
  ParametresUtilisateur()->Proprietes();  // the tree is written too
  const std::vector<Byte> sain = Ecrire();
  std::mt19937 alea(1234);
  for (int essai = 0; essai < 400; ++essai) {
    std::vector<Byte> octets = sain;
    for (int k = 0; k < 6; ++k) {
      const std::size_t i = 256 + alea() % (octets.size() - 256);
      octets[i] = Byte(k % 2 ? 0xFF : alea());
    }
    Lire(octets);
  }
  ASSERT_TRUE(Lire(sain));
  EXPECT_EQ(Ecrire(), sain);
}

// The displays keep their settings in the preferences' property tree: the
// block's own item 41 carries it, and a user without a file starts from an
// empty tree.
TEST_F(ReglagesUtilisateurTest, LesProprietesDesAffichagesVoyagentDansLeBloc) {
  TypeValeurProp vrai;
  BooleenEnValeurProp(true, vrai);
  ParametresUtilisateur()->Proprietes().EcrireValeur("Planning.JoursVerticaux", vrai);
  const std::vector<Byte> octets = Ecrire();
  ParametresUtilisateurParDefaut();
  EXPECT_FALSE(ParametresUtilisateur()->Proprietes().LireBooleen("Planning.JoursVerticaux", false));
  ASSERT_TRUE(Lire(octets));
  EXPECT_TRUE(ParametresUtilisateur()->Proprietes().LireBooleen("Planning.JoursVerticaux", false));
}

TEST_F(ReglagesUtilisateurTest, PartieVisibiliteRefuseeLaisseLaSuiteEnPlace) {
  CreerTableVisibilitesMatiere();
  TValeursParametresUtilisateur v = V();
  v.OptionConserveeEntier = 4242;  // item 20, after the visibility parts
  ParametresUtilisateur()->Charger(v);
  std::vector<Byte> octets = Ecrire();
  // The subjects' part (after items 1 to 15, 553 bytes of body) announces
  // two records of 12 bytes: its unit refuses the size.
  const std::size_t partie = 256 + 553;
  ASSERT_EQ(GetLE32(octets.data() + partie + 4), 8u);
  PutLE32(octets.data() + partie, 2);
  PutLE32(octets.data() + partie + 4, 12);
  octets.insert(octets.begin() + std::ptrdiff_t(partie + 8), 24, Byte(0xAB));
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(V().OptionConserveeEntier, 4242);
  EXPECT_FALSE(ErreurLectureVisibilites().empty());
  // A count beyond the end: the rest keeps its defaults, nothing more is read.
  for (const Cardinal nombre : {0x10000000u, 0xFFFFFFFFu}) {
    PutLE32(octets.data() + partie, nombre);
    PutLE32(octets.data() + partie + 4, 0xFFFFFFFFu);
    ASSERT_TRUE(Lire(octets));
    EXPECT_EQ(V().OptionConserveeEntier, 1) << nombre;
  }
  LibererTableVisibilitesMatiere();
  // Without the table the part is skipped by its header alike.
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(V().OptionConserveeEntier, 1);
}

TEST_F(ReglagesUtilisateurTest, Version3012NomImprimeDevientCeluiDeLaBase) {
  const std::string ancien = ParametresEtablissement.NomEtablissement;
  ConnecteEstAdministrateurHook = [] { return true; };
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_3012.bin")));
  ConnecteEstAdministrateurHook = nullptr;
  EXPECT_EQ(V().NomEtablissementImpression, "Lycée Émile");
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycée Émile");
  ParametresEtablissement.NomEtablissement = ancien;
  // Without the administration right, the base's name stays.
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_3012.bin")));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, ancien);
}

TEST_F(ReglagesUtilisateurTest, JeuxDeCouleursLusAppliquesAuxLooks) {
  TValeursParametresUtilisateur v = V();
  v.JeuxCouleurs[1] = NomJeuCouleurs(JeuCouleursOlive);
  v.JeuxCouleurs[2] = "Inconnu";  // not a scheme: written, read back as the default
  ParametresUtilisateur()->Charger(v);
  const std::vector<Byte> octets = Ecrire();
  std::vector<Integer> looks;
  AppliquerJeuCouleursHook = [&](Integer look, const TJeuxCouleurs&) { looks.push_back(look); };
  ASSERT_TRUE(Lire(octets));
  AppliquerJeuCouleursHook = nullptr;
  EXPECT_EQ(looks, (std::vector<Integer>{0, 1}));
  EXPECT_EQ(V().JeuxCouleurs[1], NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(V().JeuxCouleurs[2], Defauts().JeuxCouleurs[2]);
  // A 5.0.4 file holds no scheme: nothing applied.
  looks.clear();
  AppliquerJeuCouleursHook = [&](Integer look, const TJeuxCouleurs&) { looks.push_back(look); };
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "reglages_5004.bin")));
  AppliquerJeuCouleursHook = nullptr;
  EXPECT_TRUE(looks.empty());
}

TEST_F(ReglagesUtilisateurTest, BlocsEmbarquesParLeursEntrees) {
  std::vector<std::string> ordre;
  BlocsReglagesUtilisateur.TauxOccupation.Ecrire = [&](TStream& flux) {
    ordre.push_back("taux");
    const Byte b[6] = {2, 0, 0, 0, 'o', 'k'};
    flux.WriteBuffer(b, 6);
  };
  std::string lu;
  BlocsReglagesUtilisateur.TauxOccupation.Lire = [&](TStream& flux, const TypeVersionBase&) {
    Byte b[6];
    if (flux.Read(b, 6) != 6) return false;
    lu.assign(reinterpret_cast<char*>(b + 4), 2);
    return true;
  };
  bool defauts = false;
  BlocsReglagesUtilisateur.DefinitionsImpression.Lire = [](TStream&, const TypeVersionBase&) { return false; };
  BlocsReglagesUtilisateur.DefinitionsImpression.Defauts = [&] { defauts = true; };
  const std::vector<Byte> octets = Ecrire();
  EXPECT_EQ(ordre, std::vector<std::string>{"taux"});
  defauts = false;
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(lu, "ok");
  EXPECT_EQ(tri_, "");  // the empty form written for an entry without writer
  EXPECT_TRUE(defauts);
}

TEST_F(ReglagesUtilisateurTest, InstallationDansLaBase) {
  InstallerReglagesUtilisateur();
  ASSERT_TRUE(ReglagesUtilisateurBase.Initialiser && ReglagesUtilisateurBase.Lire && ReglagesUtilisateurBase.Ecrire);
  ParametresUtilisateur()->ModifierEffectifSalleParDefaut(17);
  TMemoryStream flux;
  ReglagesUtilisateurBase.Ecrire(flux);
  ReglagesUtilisateurBase.Initialiser();
  EXPECT_EQ(V().EffectifSalleParDefaut, 0);
  flux.SetPosition(0);
  ReglagesUtilisateurBase.Lire(flux);
  EXPECT_EQ(V().EffectifSalleParDefaut, 17);
}

// The closed places of the week grid travel in the block (item 24).
TEST_F(ReglagesUtilisateurTest, LesPlacesFermeesVoyagentDansLeBloc) {
  InstallerReglagesUtilisateur();
  CreerPlacesFermees();
  ModifierPlaceFermee(5, true);
  ModifierPlaceFermee(41, true);
  TMemoryStream flux;
  ReglagesUtilisateurBase.Ecrire(flux);
  CreerPlacesFermees();
  ASSERT_FALSE(EstPlaceFermee(5));
  flux.SetPosition(0);
  ReglagesUtilisateurBase.Lire(flux);
  EXPECT_TRUE(EstPlaceFermee(5));
  EXPECT_TRUE(EstPlaceFermee(41));
  EXPECT_FALSE(EstPlaceFermee(6));
  LibererPlacesFermees();
}

// The file beside the base, named with the user's code, written and read
// through the base's own formatter: the block is the whole file.
TEST_F(ReglagesUtilisateurTest, FichierDeLUtilisateurACoteDeLaBase) {
  testsupport::TempDir dir;
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  TNetBase* base = NetBaseNumero(0);
  InstallerReglagesUtilisateur();
  const std::string nom = NomFichierReglagesUtilisateur(dir.File("Lycee.SMP"), "INV");
  EXPECT_EQ(ExtractFileName(nom), "Lycee.INV");
  ParametresUtilisateur()->ModifierEffectifClasseParDefaut(28);
  const std::vector<Byte> attendu = Ecrire();
  {
    TFichierReseau fichier(nom, 1, base->ClasseFormatter(), true, true, false);
    base->EcrireReglages(fichier.Formateur());
    fichier.Synchroniser();
  }
  EXPECT_EQ(testsupport::ReadFileBytes(nom), attendu);
  base->InitialiserReglages();
  EXPECT_EQ(V().EffectifClasseParDefaut, 0);
  {
    TFichierReseau fichier(nom, 0, base->ClasseFormatter(), false, false, false);
    base->LireReglages(fichier.Formateur());
  }
  EXPECT_EQ(V().EffectifClasseParDefaut, 28);
  LibererNetBases();
}

// A settings block without the list-reduction preferences (a new base's,
// a user's first): the reading makes every profile's and the supervisor's
// default, which the user did not change, so the base stays unmodified.
TEST_F(ReglagesUtilisateurTest, PreferencesParDefautDeLaLectureNeModifientPasLaBase) {
  hooks_.Keep(SignalerModificationHook);
  hooks_.Keep(DefinirModeTravailHook);
  hooks_.Keep(RestaurerModeTravailHook);
  const Cardinal baseAvant = NumeroBaseCourante;
  LibererTablesUtilisateurs();
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
  NumeroBaseCourante = ProfilsServeurs->Numero;
  CodeUtilisateurConnecte = CodeSuperviseur;
  CreerTablePreferencesVisibilite();
  const std::vector<Byte> sansPreferences = Ecrire();
  Integer marques = 0;
  SignalerModificationHook = [&marques] { ++marques; };
  ASSERT_TRUE(Lire(sansPreferences));
  EXPECT_GT(XiNombreFiches(PreferencesVisibilite), 1);
  EXPECT_EQ(marques, 0);
  // A change the user makes still marks it.
  ASSERT_TRUE(ChercherUtilisateurParCode(CodeSuperviseur));
  ASSERT_TRUE(AllerPreferenceVisibilite(PreferenceUtilisateur));
  ModifierPreferenceVisibilite(0);
  EXPECT_EQ(marques, 1);
  LibererTablePreferencesVisibilite();
  LibererTablesUtilisateurs();
  CodeUtilisateurConnecte.clear();
  NumeroBaseCourante = baseAvant;
}

}  // namespace
