// Print definitions: paths and keys, the trees of the keys, the stored block
// read back, and the blocks of the older layouts.
#include "print/options/DefinitionsImpression.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"
#include "database/SauvegardeurTLV.h"

namespace definitions_impression_test {

TypeVersionBase Version(Integer majeur, Integer mineur, Integer release, Integer build = 0) {
  TypeVersionBase v;
  v.Majeur = majeur;
  v.Mineur = mineur;
  v.Release = release;
  v.Build = build;
  return v;
}

// The grid definitions the old layouts map to, and one list form.
void Declarer(TEnsembleDefinitionsImpression& d) {
  d.EnregistrerFiche(nullptr, {"PROFESSEURS", "LISTE"}, "ImpEnseignantListe");
  d.EnregistrerImprimable(nullptr, EcranEmploiDuTemps, 3, false, {"PROFESSEURS", "GRILLEOWK"}, "ImpEDTProf");
  // Publication has a path and a key of its own, so its options are kept apart from those of the
  // printed grid. The groups below have no such path, which matters when an old block is
  // converted.
  d.EnregistrerImprimable(nullptr, EcranEmploiDuTemps, 3, true, {"PROFESSEURS", "GRILLEOWK", "PUBLIHTML"},
                          "PubEDTProf");
  d.EnregistrerImprimable(nullptr, EcranEmploiDuTemps, 6, false, {"GROUPES", "GRILLEOWK"}, "ImpEDTGroupe");
  d.EnregistrerImprimable(nullptr, EcranOccupation, 7, false, {"SALLES", "OCCUPATION"}, "ImpOccSalle");
  d.EnregistrerImprimable(nullptr, EcranPlanningSemaine, 7, false, {"SALLES", "PLANNINGHEBDO"}, "ImpHebdoSalle");
  // This form is known by its path but has no option tree: asking for the tree of this key gives
  // null.
  d.EnregistrerFiche(nullptr, {"MATIERES", "LISTE"}, CleAucunePropriete);
}

// The path may be dotted: writing "RenduGrille.HeureFin" in an empty tree also makes the node on
// the way.
void Entier(TProprietes& p, const std::string& chemin, Integer i) {
  TypeValeurProp v;
  EntierEnValeurProp(i, v);
  p.EcrireValeur(chemin, v);
}

TEST(DefinitionsImpressionTest, PathsAndKeys) {
  EXPECT_EQ(TEnsembleDefinitionsImpression::JoindreChemin({"PROFESSEURS", "", "GRILLEOWK"}), "PROFESSEURS.GRILLEOWK");
  // An empty part in the middle is skipped, but an empty first part still leaves its dot in front.
  EXPECT_EQ(TEnsembleDefinitionsImpression::JoindreChemin({"", "LISTE"}), ".LISTE");
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  const TDefFormImpression* def = d.Definition("PROFESSEURS.GRILLEOWK.PUBLIHTML");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Genre, DefinitionImprimable);
  EXPECT_TRUE(def->Publication);
  EXPECT_EQ(def->CleProprietes, "PubEDTProf");
  EXPECT_EQ(d.Definition("professeurs.liste"), nullptr);  // paths compare exactly
  EXPECT_EQ(d.ProprietesDe(CleAucunePropriete), nullptr);
  EXPECT_EQ(d.ProprietesDe("Inconnue"), nullptr);
  // Declaring answers false for an empty key, for the key that means no properties, and further
  // down for a key already declared.
  EXPECT_FALSE(d.DeclarerProprietes(""));
  EXPECT_FALSE(d.DeclarerProprietes(CleAucunePropriete));
  TProprietes* p = d.ProprietesDe("ImpEDTProf");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(d.ProprietesDe("ImpEDTProf"), p);  // the same tree twice
  Entier(*p, "NbGrillesMaxParPage", 2);
  EXPECT_FALSE(d.DeclarerProprietes("ImpEDTProf"));  // already declared: keeps its tree
  EXPECT_EQ(d.ProprietesDe("ImpEDTProf")->LireEntier("NbGrillesMaxParPage", 0), 2);
  d.OptionsCommunes().AlerteLimite = 7;
  d.Reinitialiser();
  // Asked before ProprietesDe, which hands out a tree for a declared key even when none is held.
  // The pointer p is not used after Reinitialiser, since the trees it pointed into are dropped.
  EXPECT_FALSE(d.AProprietes("ImpEDTProf"));
  EXPECT_NE(d.ProprietesDe("ImpEDTProf"), nullptr);  // still declared
  EXPECT_EQ(d.OptionsCommunes().AlerteLimite, 100);
}

TEST(DefinitionsImpressionTest, StoredBlockAsTheDecoderReadsIt) {
  if (!arbre_tlv::PythonPresent()) GTEST_SKIP() << "python3 absent";
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  // The one tree filled before saving. The other declared keys hold none and are not written, so
  // the root has two children: this key and the shared options.
  Entier(*d.ProprietesDe("ImpEnseignantListe"), "Orientation", 0);
  TMemoryStream flux;
  ASSERT_TRUE(d.Enregistrer(flux));
  flux.SetPosition(0);
  TProprietes racine;
  TSauvegardeurTLV::Lire(racine, flux);
  // Dump writes the tree to a file again and has it read by the separate decoder, so the format is
  // checked by something other than the reader that loaded it. The comparison with position 0
  // below requires the dump to start with these lines.
  const std::string dump = arbre_tlv::Dump(racine);
  // the root, then the only key with a tree beside the shared options
  EXPECT_EQ(dump.rfind("PropsImpression\tProprietes\t2\nPropsImpression.ImpEnseignantListe\tProprietes\t1\n", 0), 0u)
      << dump;
  EXPECT_NE(dump.find("PropsImpression.ImpEnseignantListe.Orientation\tInteger\t0\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite\tInteger\t100\n"),
            std::string::npos)
      << dump;
}

TEST(DefinitionsImpressionTest, SavedAndReadBackByTheSameVersion) {
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  Entier(*d.ProprietesDe("ImpEDTProf"), "RenduGrille.HeureFin", 9);
  Entier(*d.ProprietesDe("ImpOccSalle"), "Orientation", 0);
  d.OptionsCommunes().OptimiserBloc = true;
  d.OptionsCommunes().OptionsEmail.Destinataires.Ajouter("A", "a@b");
  TMemoryStream flux;
  ASSERT_TRUE(d.Enregistrer(flux));
  flux.SetPosition(0);

  TEnsembleDefinitionsImpression r;
  Declarer(r);
  Entier(*r.ProprietesDe("ImpHebdoSalle"), "Orientation", 1);  // absent from the block: freed
  // Loading replaces what the receiver held: its earlier tree for ImpHebdoSalle goes, although
  // nothing in the block mentions that key.
  ASSERT_TRUE(r.Charger(flux, Version(6, 0, 5)));
  EXPECT_EQ(r.ProprietesDe("ImpEDTProf")->LireEntier("RenduGrille.HeureFin", 0), 9);
  // The default given here is 1, unlike the stored 0, so a lost property would be noticed.
  EXPECT_EQ(r.ProprietesDe("ImpOccSalle")->LireEntier("Orientation", 1), 0);
  EXPECT_FALSE(r.AProprietes("ImpHebdoSalle"));
  // Declared on both sides but without a tree when saved, so it has none after loading either.
  EXPECT_FALSE(r.AProprietes("ImpEnseignantListe"));
  EXPECT_TRUE(r.OptionsCommunes().OptimiserBloc);
  EXPECT_EQ(r.OptionsCommunes().OptionsEmail.Destinataires.NomDeEmail("a@b"), "A");
  // The block is read to its exact end, which leaves the stream in place for whatever follows it.
  EXPECT_EQ(flux.Remaining(), 0);
}

TEST(DefinitionsImpressionTest, BlocksOlderThan4_0_99HoldNothing) {
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  TMemoryStream flux;
  // The stream is empty on purpose: for such a version the load succeeds without reading, and sets
  // the two flags checked below.
  ASSERT_TRUE(d.Charger(flux, Version(4, 0, 98)));
  EXPECT_TRUE(d.OptionsCommunes().RemonterExceptions);
  EXPECT_TRUE(d.OptionsCommunes().ParametresPlanningPerdus);
  EXPECT_FALSE(d.AProprietes("ImpEDTProf"));
}

// The four trees of the old layout (and the fifth when asked).
void EcrireAncienBloc(TStream& flux, bool cinquieme) {
  // The place of a tree in the array is its old type, and the prefix of a path names the kind of
  // resource and the target. Each mark is a different number, so the test can tell where each
  // subtree ended up.
  TProprietes types[4];
  Entier(types[0], "GenreProfesseur_CibleImprimer.Marque", 1);
  Entier(types[0], "GenreProfesseur_CiblePublier.Marque", 2);
  Entier(types[0], "GenreGroupe_CibleImprimer.Marque", 3);
  Entier(types[0], "GenreGroupe_CiblePublier.Marque", 4);
  Entier(types[1], "GenreProfesseur_CibleImprimer.Marque", 5);  // type 1 goes nowhere
  Entier(types[2], "GenreSalle_CibleImprimer.Marque", 6);
  Entier(types[2], "GenreSalle_CiblePublier.Marque", 7);  // no path
  Entier(types[3], "GenreSalle_CiblePublier.Marque", 8);
  // The trees follow one another with nothing between them to give their number; the reader has to
  // know from the version how many to expect.
  for (const TProprietes& t : types) TSauvegardeurTLV::Ecrire(&t, flux);
  if (cinquieme) {
    TProprietes c;
    TypeValeurProp v;
    BooleenEnValeurProp(true, v);
    c.EcrireValeur("ProprietesCommunes.RemonterExceptions", v);
    TSauvegardeurTLV::Ecrire(&c, flux);
  }
}

TEST(DefinitionsImpressionTest, OldLayoutIsConverted) {
  struct Cas {
    TypeVersionBase version;
    bool cinquieme;
  };
  // Build 3 of 5.0.0 is the first of these versions with the fifth tree; build 2 stops at four.
  for (const Cas& c : {Cas{Version(5, 0, 0, 2), false}, Cas{Version(5, 0, 0, 3), true}, Cas{Version(5, 0, 98), true}}) {
    TMemoryStream flux;
    EcrireAncienBloc(flux, c.cinquieme);
    flux.SetPosition(0);
    TEnsembleDefinitionsImpression d;
    Declarer(d);
    ASSERT_TRUE(d.Charger(flux, c.version));
    // Nothing left over means that the number of trees read fits the version: reading four of five
    // would leave bytes behind.
    EXPECT_EQ(flux.Remaining(), 0);
    EXPECT_TRUE(d.OptionsCommunes().ParametresPlanningPerdus);
    // This flag comes from the fifth tree, and stays false when the block has four.
    EXPECT_EQ(d.OptionsCommunes().RemonterExceptions, c.cinquieme);
    EXPECT_EQ(d.ProprietesDe("ImpEDTProf")->LireEntier("Marque", 0), 1);
    EXPECT_EQ(d.ProprietesDe("PubEDTProf")->LireEntier("Marque", 0), 2);
    // Both group subtrees go to this key, as the groups have no publication path: 3 is written
    // first, then 4 takes its place.
    EXPECT_EQ(d.ProprietesDe("ImpEDTGroupe")->LireEntier("Marque", 0), 4);  // the publish tree replaces
    EXPECT_EQ(d.ProprietesDe("ImpOccSalle")->LireEntier("Marque", 0), 6);
    // The weekly room planning takes its options from the publish subtree of the last tree, though
    // its definition is a printed one.
    EXPECT_EQ(d.ProprietesDe("ImpHebdoSalle")->LireEntier("Marque", 0), 8);
    EXPECT_FALSE(d.AProprietes("ImpEnseignantListe"));
  }
}

TEST(DefinitionsImpressionTest, ADamagedBlockAnswersFalse) {
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  TMemoryStream flux;
  flux.Write("TLVxyz", 6);
  flux.SetPosition(0);
  EXPECT_FALSE(d.Charger(flux, Version(6, 0, 0)));
  TMemoryStream ancien;
  TProprietes t;
  Entier(t, "GenreProfesseur_CibleImprimer.Marque", 1);
  TSauvegardeurTLV::Ecrire(&t, ancien);  // one tree of four
  ancien.SetPosition(0);
  // The first tree is whole and the second is missing, so the load fails after one conversion has
  // been made.
  EXPECT_FALSE(d.Charger(ancien, Version(5, 0, 50)));
  EXPECT_EQ(d.ProprietesDe("ImpEDTProf")->LireEntier("Marque", 0), 1);  // what was read stays
}

// A block cut short inside its second key: the first key keeps the tree read
// whole before the fault, the second starts from its defaults.
TEST(DefinitionsImpressionTest, ABlockCutShortKeepsTheKeysReadWhole) {
  TEnsembleDefinitionsImpression d;
  Declarer(d);
  Entier(*d.ProprietesDe("ImpEDTProf"), "Marque", 1);
  Entier(*d.ProprietesDe("ImpEnseignantListe"), "Marque", 2);
  Entier(*d.ProprietesDe("ImpEnseignantListe"), "Zone", 3);
  d.OptionsCommunes().RemonterExceptions = true;
  TMemoryStream plein;
  ASSERT_TRUE(d.Enregistrer(plein));
  const std::string octets(reinterpret_cast<const char*>(plein.Memory()), static_cast<std::size_t>(plein.GetSize()));
  // The cut is found by searching the raw bytes, which works because the names are stored as
  // readable text.
  const std::size_t cle = octets.find("ImpEnseignantListe");
  ASSERT_NE(cle, std::string::npos);
  ASSERT_LT(octets.find("ImpEDTProf"), cle);  // the keys come in name order
  // Searched from the second key on, so that the cut cannot fall in an earlier part of the block.
  const std::size_t coupe = octets.find("Zone", cle);  // after the second key's "Marque"
  ASSERT_NE(coupe, std::string::npos);
  TMemoryStream flux;
  // The bytes stop just before the name "Zone": the second tree has its "Marque" but not its end.
  flux.WriteBuffer(octets.data(), static_cast<Integer>(coupe));
  flux.SetPosition(0);

  TEnsembleDefinitionsImpression r;
  Declarer(r);
  r.Reinitialiser();
  // Starts as true, so that a load that threw would fail the next check as well.
  bool resultat = true;
  EXPECT_NO_THROW(resultat = r.Charger(flux, Version(6, 0, 5)));
  EXPECT_FALSE(resultat);
  EXPECT_EQ(r.ProprietesDe("ImpEDTProf")->LireEntier("Marque", 0), 1);
  // Checked before the next line, because ProprietesDe gives a fresh tree. That tree answers 0 and
  // not 2: the "Marque" read before the cut is dropped with its unfinished tree.
  EXPECT_FALSE(r.AProprietes("ImpEnseignantListe"));
  EXPECT_EQ(r.ProprietesDe("ImpEnseignantListe")->LireEntier("Marque", 0), 0);
  EXPECT_FALSE(r.OptionsCommunes().RemonterExceptions);  // the shared options come after the keys
}

}  // namespace definitions_impression_test
