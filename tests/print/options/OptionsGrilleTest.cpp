// Grid print options: defaults, the stored tree checked by the independent
// TLV decoder, reading back through the file format, the useful-day keys,
// strict value kinds and the widths in device pixels.
#include "print/options/OptionsGrille.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"
#include "print/options/UnitesImpression.h"

namespace options_grille_test {

using Jours = std::vector<Cardinal>;

// The values are read from a freshly built object, before any tree is involved. The flags are
// checked in groups: EXPECT_TRUE over && needs all of them on, EXPECT_FALSE over || needs all of
// them off. Later tests lean on these defaults, because a field that is absent from a tree has to
// come back with them.
TEST(OptionsGrilleTest, Defaults) {
  TOptionsImprimableGrille o;
  const TRenduGrille& r = o.RenduGrille;
  EXPECT_EQ(r.JoursUtiles, (Jours{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(r.HorairesEnLignes && r.DemiPension && r.AvecSecondesLignes && r.InterligneSerre);
  EXPECT_FALSE(r.SeulementHorairesUtiles || r.SeulementTranchesUtiles || r.MasquerHorairesSiVide);
  EXPECT_EQ(r.CouleurCoursUni, 0x02AFFFFF);
  EXPECT_EQ(r.Disponibilites, 0);
  EXPECT_EQ(o.PoliceGrille.Nom, "Arial");
  EXPECT_EQ(o.PoliceGrille.TailleSouhaitee, 7);
  EXPECT_EQ(o.PoliceGrille.TailleMin, 5);
  EXPECT_EQ(o.NombreLignesHorairesMax, 5);
  EXPECT_EQ(o.PositionsHoraire, PositionAvant);
  EXPECT_EQ(o.PositionsTranche, PositionAvant);
  EXPECT_EQ(o.NbGrillesMaxParPage, 1);
  EXPECT_DOUBLE_EQ(o.FacteurLigneEntete, 1.2);
  EXPECT_FALSE(o.EstUneLigneParSemaine());
}

// Every saved field away from its default, and some unsaved ones.
void Remplir(TOptionsImprimableGrille& o) {
  o.NbGrillesMaxParPage = 4;
  o.OptimiserNbGrillesParPage = true;
  o.AutoriserSautPageAnticipe = true;
  o.IgnorerGrillesVides = true;
  o.HorairesAffiches = HorairesRegle;
  // The two sets differ on purpose. Together the flags are stored as first byte 03, while
  // PositionApres alone is stored as 02, so a mix-up of the two positions shows in the dump.
  o.PositionsHoraire = PositionAvant | PositionApres;
  o.PositionsTranche = PositionApres;
  o.RenduGrille.SeulementHorairesUtiles = true;
  o.RenduGrille.SeulementTranchesUtiles = true;
  o.RenduGrille.HeureDebut = 2;
  o.RenduGrille.HeureFin = 9;
  o.RenduGrille.JoursUtiles = {0, 2, 4};
  o.RenduGrille.HorairesEnLignes = false;
  o.RenduGrille.EncadrerTranches = true;
  o.RenduGrille.EncadrerHoraires = true;
  o.RenduGrille.DemiPension = false;
  o.RenduGrille.QuadrillerFond = true;
  // In the dump this colour is a plain decimal Integer: 0x00FF8040 is 16711680 + 32832 = 16744512.
  o.RenduGrille.CouleurCoursUni = 0x00FF8040;
  o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux | DispoOccupation;
  o.PiedGrilles = "Édité";
  o.AutoriserRepetitionGrilles = true;
  // not stored
  o.RenduGrille.MasquerHorairesSiVide = true;
  o.RenduGrille.LargeurDemiPensionMm = 0.5;
  o.NombreColonnesMinimum = 6;
}

TEST(OptionsGrilleTest, StoredTreeAsTheDecoderReadsIt) {
  // The decoder needs python3. Without it the test counts as skipped, not failed, and the body
  // below does not run.
  if (!arbre_tlv::PythonPresent()) GTEST_SKIP() << "python3 absent";
  TOptionsImprimableGrille o;
  Remplir(o);
  TProprietes p;
  o.EcrireProprietes(p);
  // A set is dumped as 64 hexadecimal digits, that is 32 bytes. The sets used here have values in
  // their first byte only, so each expected line gives two digits and then these 62 zeros.
  const std::string set = std::string(62, '0');
  // Lines are sorted by name, and a subtree line carries the number of its direct children.
  // RenduGrille therefore counts 12, with JoursUtiles as one of them whatever the number of days
  // inside. Accented text appears as single bytes, \xc9 and \xe9. The whole dump is compared, so a
  // new, renamed or retyped key makes the test fail, and so does a field that was meant to stay
  // unsaved.
  const std::string attendu =
      "AutoriserRepetitionGrilles\tBoolean\tTrue\n"
      "AutoriserSautPageAnticipe\tBoolean\tTrue\n"
      "EstRenvoisParBloc\tBoolean\tFalse\n"
      "GestionRenvois\tInteger\t0\n"
      "HorairesAffiches\tInteger\t2\n"
      "IgnorerGrillesVides\tBoolean\tTrue\n"
      "NbGrillesMaxParPage\tInteger\t4\n"
      "OptimiserNbGrillesParPage\tBoolean\tTrue\n"
      "PiedGrilles\tString\t'\\xc9dit\\xe9'\n"
      "Police\tProprietes\t3\n"
      "Police.Nom\tString\t'Arial'\n"
      "Police.TailleMin\tInteger\t3\n"
      "Police.TailleSouhaitee\tInteger\t8\n"
      "PoliceCommentaire\tProprietes\t3\n"
      "PoliceCommentaire.Nom\tString\t'Arial'\n"
      "PoliceCommentaire.TailleMin\tInteger\t3\n"
      "PoliceCommentaire.TailleSouhaitee\tInteger\t8\n"
      "PositionsHoraire\tSet\t03" + set + "\n"
      "PositionsTranche\tSet\t02" + set + "\n"
      "RenduGrille\tProprietes\t12\n"
      "RenduGrille.CouleurCoursUni\tInteger\t16744512\n"
      "RenduGrille.DemiPension\tBoolean\tFalse\n"
      "RenduGrille.Disponibilites\tSet\t0B" + set + "\n"
      "RenduGrille.EncadrerHoraires\tBoolean\tTrue\n"
      "RenduGrille.EncadrerTranches\tBoolean\tTrue\n"
      "RenduGrille.HeureDebut\tCardinal\t2\n"
      "RenduGrille.HeureFin\tCardinal\t9\n"
      "RenduGrille.HorairesEnLignes\tBoolean\tFalse\n"
      "RenduGrille.JoursUtiles\tProprietes\t3\n"
      "RenduGrille.JoursUtiles.Jour0\tCardinal\t0\n"
      "RenduGrille.JoursUtiles.Jour1\tCardinal\t2\n"
      "RenduGrille.JoursUtiles.Jour2\tCardinal\t4\n"
      "RenduGrille.QuadrillerFond\tBoolean\tTrue\n"
      "RenduGrille.SeulementHorairesUtiles\tBoolean\tTrue\n"
      "RenduGrille.SeulementTranchesUtiles\tBoolean\tTrue\n"
      "RenduTitre\tProprietes\t1\n"
      "RenduTitre.Police\tProprietes\t3\n"
      "RenduTitre.Police.Nom\tString\t''\n"
      "RenduTitre.Police.TailleMin\tInteger\t5\n"
      "RenduTitre.Police.TailleSouhaitee\tInteger\t12\n";
  EXPECT_EQ(arbre_tlv::Dump(p), attendu);
}

TEST(OptionsGrilleTest, ReadBackThroughTheFileGivesEverySavedField) {
  TOptionsImprimableGrille o;
  Remplir(o);
  TProprietes p;
  o.EcrireProprietes(p);
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  // The target is a second, fresh object. Since Remplir moved the fields away from their defaults,
  // a value equal to the filled one can only have come through the tree.
  TOptionsImprimableGrille r;
  r.LireProprietes(lu);
  EXPECT_EQ(r.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(r.OptimiserNbGrillesParPage && r.AutoriserSautPageAnticipe && r.IgnorerGrillesVides);
  EXPECT_EQ(r.HorairesAffiches, HorairesRegle);
  EXPECT_EQ(r.PositionsHoraire, PositionAvant | PositionApres);
  EXPECT_EQ(r.PositionsTranche, PositionApres);
  EXPECT_TRUE(r.RenduGrille.SeulementHorairesUtiles && r.RenduGrille.SeulementTranchesUtiles);
  EXPECT_EQ(r.RenduGrille.HeureDebut, 2u);
  EXPECT_EQ(r.RenduGrille.HeureFin, 9u);
  EXPECT_EQ(r.RenduGrille.JoursUtiles, (Jours{0, 2, 4}));
  EXPECT_FALSE(r.RenduGrille.HorairesEnLignes);
  EXPECT_TRUE(r.RenduGrille.EncadrerTranches && r.RenduGrille.EncadrerHoraires && r.RenduGrille.QuadrillerFond);
  EXPECT_FALSE(r.RenduGrille.DemiPension);
  EXPECT_EQ(r.RenduGrille.CouleurCoursUni, 0x00FF8040);
  EXPECT_EQ(r.RenduGrille.Disponibilites, 0x0B);
  EXPECT_EQ(r.PiedGrilles, "Édité");
  EXPECT_TRUE(r.AutoriserRepetitionGrilles);
  // the unsaved fields keep their defaults
  EXPECT_FALSE(r.RenduGrille.MasquerHorairesSiVide);
  // Remplir had put 0.5 here and 6 in NombreColonnesMinimum. Getting 0.2 and 0 back shows that
  // neither travels with the tree.
  EXPECT_DOUBLE_EQ(r.RenduGrille.LargeurDemiPensionMm, 0.2);
  EXPECT_EQ(r.NombreColonnesMinimum, 0);
}

// A tree holding only the given useful-day keys (index -> day).
void AvecJours(TProprietes& p, const std::vector<std::pair<int, Cardinal>>& jours) {
  for (const auto& [indice, jour] : jours) {
    TypeValeurProp v;
    // The day has to be stored as a Cardinal: an Integer under the same key makes the reading
    // throw, as AValueOfAnotherKindIsATypeMismatch checks.
    CardinalEnValeurProp(jour, v);
    p.EcrireValeur("RenduGrille.JoursUtiles.Jour" + std::to_string(indice), v);
  }
}

// The number in the key gives only the place in the list; the day is the value. As soon as one key
// from Jour0 to Jour6 exists, the list read replaces the default one entirely. With Jour0 = 6,
// Jour3 = 1 and Jour6 = 2 the result is {6, 1, 2}: index order, not sorted by day, and the missing
// indexes leave no hole.
TEST(OptionsGrilleTest, UsefulDaysAreReadFromTheFirstSevenKeys) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, Cardinal>> cles;
    Jours attendus;
  };
  const Cas cas[] = {
      {"only index 2", {{2, 4}}, {4}},
      {"no key keeps the list", {}, {0, 1, 2, 3, 4, 5, 6}},
      {"index 7 is never read", {{7, 3}}, {0, 1, 2, 3, 4, 5, 6}},
      {"a gap is skipped", {{0, 6}, {3, 1}, {6, 2}}, {6, 1, 2}},
  };
  for (const Cas& c : cas) {
    TProprietes p;
    AvecJours(p, c.cles);
    // A new object for each case, because two of the cases expect the default list to survive the
    // reading.
    TOptionsImprimableGrille o;
    o.LireProprietes(p);
    EXPECT_EQ(o.RenduGrille.JoursUtiles, c.attendus) << c.nom;
  }
}

TEST(OptionsGrilleTest, EightDaysWrittenSevenRead) {
  TOptionsImprimableGrille o;
  // The eighth entry repeats day 0. The writer neither limits the list nor removes duplicates, so
  // Jour7 exists in the tree, but the reader stops after Jour6.
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5, 6, 0};
  TProprietes p;
  o.EcrireProprietes(p);
  EXPECT_TRUE(p.Existe("RenduGrille.JoursUtiles.Jour7"));
  TOptionsImprimableGrille r;
  // Starting from {3} shows that reading replaces the list: appending would leave the 3 in front,
  // and ignoring the keys would leave it alone.
  r.RenduGrille.JoursUtiles = {3};
  r.LireProprietes(p);
  EXPECT_EQ(r.RenduGrille.JoursUtiles, (Jours{0, 1, 2, 3, 4, 5, 6}));
}

// Writing a shorter list into a tree already used must remove the old day keys. If they stayed,
// Jour0 = 5 followed by the old Jour1 to Jour6 would be read as {5, 1, 2, 3, 4, 5, 6}.
TEST(OptionsGrilleTest, RewritingReplacesTheOldDays) {
  TOptionsImprimableGrille o;
  TProprietes p;
  o.EcrireProprietes(p);
  o.RenduGrille.JoursUtiles = {5};
  o.EcrireProprietes(p);
  EXPECT_FALSE(p.Existe("RenduGrille.JoursUtiles.Jour1"));
  TOptionsImprimableGrille r;
  r.LireProprietes(p);
  EXPECT_EQ(r.RenduGrille.JoursUtiles, (Jours{5}));
}

// The tree has no RenduGrille subtree at all. Its absence must not switch flags off or empty the
// day list, and it must not prevent the keys that are present from being read.
TEST(OptionsGrilleTest, ATreeWithoutRenderingKeysKeepsTheDefaults) {
  TProprietes p;
  TypeValeurProp v;
  EntierEnValeurProp(3, v);
  p.EcrireValeur("NbGrillesMaxParPage", v);
  TOptionsImprimableGrille o;
  o.LireProprietes(p);
  EXPECT_EQ(o.NbGrillesMaxParPage, 3);
  EXPECT_TRUE(o.RenduGrille.HorairesEnLignes);
  EXPECT_TRUE(o.RenduGrille.DemiPension);
  EXPECT_EQ(o.RenduGrille.JoursUtiles.size(), 7u);
}

// Reading never converts between kinds. The number stored is 1 in every case, so it is the kind
// alone that raises the exception: an Integer where a Cardinal or a Set is expected, or a Cardinal
// where an Integer is expected.
TEST(OptionsGrilleTest, AValueOfAnotherKindIsATypeMismatch) {
  struct Cas {
    const char* cle;
    bool entier;  // stored as an Integer, else as a Cardinal
  };
  for (const Cas& c : {Cas{"RenduGrille.HeureDebut", true}, Cas{"RenduGrille.JoursUtiles.Jour0", true},
                       Cas{"NbGrillesMaxParPage", false}, Cas{"PositionsHoraire", true}}) {
    TProprietes p;
    TypeValeurProp v;
    if (c.entier)
      EntierEnValeurProp(1, v);
    else
      CardinalEnValeurProp(1, v);
    p.EcrireValeur(c.cle, v);
    TOptionsImprimableGrille o;
    EXPECT_THROW(o.LireProprietes(p), EExceptionProprieteTypeMismatch) << c.cle;
  }
}

TEST(OptionsGrilleTest, WidthsInDevicePixelsAreAtLeastOne) {
  struct Cas {
    Integer dpi;
    Integer demiPension, separation, marge;
  };
  for (const Cas& c : {Cas{600, 4, 2, 7}, Cas{96, 1, 1, 1}}) {
    // The widths are asked for without passing a resolution, so this object must be alive when
    // they are. Its first pair is the device resolution, the one that varies between the two
    // cases.
    TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({c.dpi, c.dpi}, {96, 96}));
    TRenduGrille r;
    // The expected numbers fit the default width of 0.2 mm: at 600 dpi that is 4.72 pixels, cut to
    // 4; at 96 dpi it is 0.76, which would become 0 and make the line vanish, hence the minimum of
    // 1.
    EXPECT_EQ(r.EpaisseurDemiPension(), c.demiPension) << c.dpi;
    EXPECT_EQ(r.EpaisseurSecondesLignes(), c.demiPension) << c.dpi;
    EXPECT_EQ(r.EpaisseurSeparationJours(), c.separation) << c.dpi;
    EXPECT_EQ(r.MargeInterieure(), c.marge) << c.dpi;
  }
}

TEST(OptionsGrilleTest, TheCourseRenderingGivenAtCreationIsKept) {
  struct Rendu : TRenduCours {
    int marque = 42;
  };
  auto rendu = std::make_unique<Rendu>();
  // The raw address is taken before the move, because the unique_ptr is null afterwards. Comparing
  // addresses proves that the options hold this very object, derived type included, and not a
  // copy.
  Rendu* brut = rendu.get();
  TOptionsImprimableGrille o(std::move(rendu));
  EXPECT_EQ(&o.RenduCours(), brut);
  TypeRenduInfoCours info;
  info.DefinirActif(true);
  info.DefinirRendu(StyleGras | StyleItalique);
  EXPECT_TRUE(info.Actif);
  EXPECT_EQ(info.Rendu, 3);
}

}  // namespace options_grille_test
