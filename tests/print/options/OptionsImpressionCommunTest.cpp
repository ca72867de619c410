// Shared print and e-mail options: defaults, the stored tree checked by the
// independent TLV decoder, the address book's rules and its order through a
// save and a read.
#include "print/options/OptionsImpressionCommun.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"

namespace options_impression_commun_test {

// The resource choices start switched on for each print kind, unlike the flags, so a kind never
// touched by the user is shown. The default folder is compared with the function that supplies it,
// and only its "/PDF" ending is fixed here, because the rest may vary from one machine to another.
TEST(OptionsImpressionCommunTest, Defaults) {
  TOptionsImpressionCommun o;
  EXPECT_FALSE(o.OptimiserBloc || o.RemonterExceptions || o.ParametresPlanningPerdus || o.AlerteDeclencher);
  EXPECT_EQ(o.AlerteLimite, 100);
  EXPECT_EQ(o.Repertoire, DossierPDFParDefaut());
  EXPECT_EQ(o.Repertoire.substr(o.Repertoire.size() - 4), "/PDF");
  for (Integer g = 0; g < TOptionsImpressionCommun::NombreGenresImpression; ++g)
    EXPECT_TRUE(o.AfficherChoixRessourceCours(g)) << g;
  EXPECT_EQ(o.OptionsEmail.Destinataires.Nombre(), 0);
  EXPECT_EQ(o.OptionsEmail.Objet(MailFicheCours), "");
}

TEST(OptionsImpressionCommunTest, StoredTreeAsTheDecoderReadsIt) {
  if (!arbre_tlv::PythonPresent()) GTEST_SKIP() << "python3 absent";
  TOptionsImpressionCommun o;
  o.OptimiserBloc = true;
  o.RemonterExceptions = true;
  o.AlerteDeclencher = true;
  o.AlerteLimite = 40;
  o.Repertoire = "/srv/pdf";
  o.DefinirChoixRessourceCours(3, false);
  o.OptionsEmail.Destinataires.Ajouter("Léa", "lea@ecole.fr");
  // An empty name is accepted as long as there is an address. This recipient is stored as No1 with
  // an empty Nom.
  o.OptionsEmail.Destinataires.Ajouter("", "x@y.z");
  o.OptionsEmail.DefinirObjet(MailListeEnseignant, "Emploi du temps");
  o.OptionsEmail.DefinirContenu(MailFicheCours, "Cours\r\nannulé");
  TProprietes p;
  o.Enregistrer(p);
  std::string choix;
  // One line is expected for each of the ten print kinds, and only kind 3, changed above, is
  // False. The keys are single digits, so their order by name is also their numeric order.
  for (int g = 0; g < 10; ++g)
    choix += "ImpCoursDeRessource.ChoixRessourceCours." + std::to_string(g) + "\tBoolean\t" +
             (g == 3 ? "False" : "True") + "\n";
  // All three mail kinds are written even when their texts are empty, as ListeEtudiant shows.
  // Recipients become No0, No1 in the order they were added, while inside each one Email precedes
  // Nom because names are sorted.
  const std::string attendu =
      "AlerteImpression\tProprietes\t2\n"
      "AlerteImpression.Declencher\tBoolean\tTrue\n"
      "AlerteImpression.Limite\tInteger\t40\n"
      "ImpCoursDeRessource\tProprietes\t1\n"
      "ImpCoursDeRessource.ChoixRessourceCours\tProprietes\t10\n" +
      choix +
      "OptimiserBloc\tBoolean\tTrue\n"
      "OptionsEmail\tProprietes\t2\n"
      "OptionsEmail.ContenuMailCommun\tProprietes\t3\n"
      "OptionsEmail.ContenuMailCommun.FicheCours\tProprietes\t2\n"
      "OptionsEmail.ContenuMailCommun.FicheCours.Contenu\tString\t'Cours\\r\\nannul\\xe9'\n"
      "OptionsEmail.ContenuMailCommun.FicheCours.Objet\tString\t''\n"
      "OptionsEmail.ContenuMailCommun.ListeEnseignant\tProprietes\t2\n"
      "OptionsEmail.ContenuMailCommun.ListeEnseignant.Contenu\tString\t''\n"
      "OptionsEmail.ContenuMailCommun.ListeEnseignant.Objet\tString\t'Emploi du temps'\n"
      "OptionsEmail.ContenuMailCommun.ListeEtudiant\tProprietes\t2\n"
      "OptionsEmail.ContenuMailCommun.ListeEtudiant.Contenu\tString\t''\n"
      "OptionsEmail.ContenuMailCommun.ListeEtudiant.Objet\tString\t''\n"
      "OptionsEmail.EmailsDestinataires\tProprietes\t2\n"
      "OptionsEmail.EmailsDestinataires.No0\tProprietes\t2\n"
      "OptionsEmail.EmailsDestinataires.No0.Email\tString\t'lea@ecole.fr'\n"
      "OptionsEmail.EmailsDestinataires.No0.Nom\tString\t'L\\xe9a'\n"
      "OptionsEmail.EmailsDestinataires.No1\tProprietes\t2\n"
      "OptionsEmail.EmailsDestinataires.No1.Email\tString\t'x@y.z'\n"
      "OptionsEmail.EmailsDestinataires.No1.Nom\tString\t''\n"
      "ParametresPlanningPerdus\tBoolean\tFalse\n"
      "RemonterExceptions\tBoolean\tTrue\n"
      "Repertoire\tString\t'/srv/pdf'\n";
  EXPECT_EQ(arbre_tlv::Dump(p), attendu);

  // The second half sends the same tree through the file format into a fresh object. The line
  // break and the accents in the mail text must survive that trip unchanged.
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsImpressionCommun r;
  r.Lire(lu);
  EXPECT_TRUE(r.OptimiserBloc && r.RemonterExceptions && r.AlerteDeclencher);
  EXPECT_FALSE(r.ParametresPlanningPerdus);
  EXPECT_EQ(r.AlerteLimite, 40);
  EXPECT_EQ(r.Repertoire, "/srv/pdf");
  EXPECT_FALSE(r.AfficherChoixRessourceCours(3));
  EXPECT_TRUE(r.AfficherChoixRessourceCours(4));
  EXPECT_EQ(r.OptionsEmail.Objet(MailListeEnseignant), "Emploi du temps");
  EXPECT_EQ(r.OptionsEmail.Contenu(MailFicheCours), "Cours\r\nannulé");
  ASSERT_EQ(r.OptionsEmail.Destinataires.Nombre(), 2);
  EXPECT_EQ(r.OptionsEmail.Destinataires.NomDeEmail("lea@ecole.fr"), "Léa");
}

// The AlerteImpression subtree exists but holds only one of its two keys. Each key is looked up
// separately, so the missing limit stays at its default and does not fall to 0.
TEST(OptionsImpressionCommunTest, ATreeWithoutTheLimitKeepsOneHundred) {
  TProprietes p;
  TypeValeurProp v;
  BooleenEnValeurProp(true, v);
  p.EcrireValeur("AlerteImpression.Declencher", v);
  TOptionsImpressionCommun o;
  o.Lire(p);
  EXPECT_TRUE(o.AlerteDeclencher);
  EXPECT_EQ(o.AlerteLimite, 100);
}

// More than ten recipients are needed to test the order. Sorted as text, No10 and No11 come
// between No1 and No2, so a reader following the tree's order would put N10 third. The reading has
// to go by the number in the name.
TEST(OptionsImpressionCommunTest, TwelveRecipientsComeBackInTheOrderSaved) {
  TOptionsImpressionCommun o;
  for (int i = 0; i < 12; ++i)
    o.OptionsEmail.Destinataires.Ajouter("N" + std::to_string(i), "a" + std::to_string(i) + "@b.c");
  TProprietes p;
  o.Enregistrer(p);
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsImpressionCommun r;
  r.Lire(lu);
  // The loop reads indexes up to 11, so a wrong count must stop the test here.
  ASSERT_EQ(r.OptionsEmail.Destinataires.Nombre(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(r.OptionsEmail.Destinataires.Email(i), "a" + std::to_string(i) + "@b.c") << i;
    EXPECT_EQ(r.OptionsEmail.Destinataires.Nom(i), "N" + std::to_string(i)) << i;
  }
}

// The address, compared exactly, is what identifies an entry, and Ajouter returns whether it added
// one. Of the four attempts two succeed, which gives the count of 2.
TEST(OptionsImpressionCommunTest, RecipientsTableRules) {
  TTableEmailDestinataires t;
  EXPECT_TRUE(t.Ajouter("Anne", "anne@x.fr"));
  EXPECT_FALSE(t.Ajouter("Autre", "anne@x.fr"));  // already present: the first name stays
  EXPECT_FALSE(t.Ajouter("Vide", ""));
  EXPECT_TRUE(t.Ajouter("Anne bis", "Anne@x.fr"));  // case counts
  EXPECT_EQ(t.Nombre(), 2);
  EXPECT_EQ(t.NomDeEmail("anne@x.fr"), "Anne");
  // An unknown address gives an empty name, and so can a recipient saved without one. Contient is
  // the way to tell the two apart.
  EXPECT_EQ(t.NomDeEmail("nobody@x.fr"), "");
  EXPECT_TRUE(t.Contient("Anne@x.fr"));
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
}

TEST(OptionsImpressionCommunTest, ReadingDropsBadEntriesAndIgnoresStrangeNames) {
  TProprietes p;
  TypeValeurProp v;
  auto texte = [&](const std::string& chemin, const std::string& s) {
    ChaineEnValeurProp(s, v);
    p.EcrireValeur("EmailsDestinataires." + chemin, v);
  };
  // The entries are written out of order, with one of each kind to refuse: No1 has no address,
  // No10 repeats the address of No0, and Autre is not a numbered name.
  texte("No2.Nom", "Deux");
  texte("No2.Email", "d@x");
  texte("No0.Nom", "Zero");
  texte("No0.Email", "z@x");
  texte("No1.Nom", "Sans adresse");
  texte("No10.Nom", "Double");
  texte("No10.Email", "z@x");
  texte("Autre.Email", "o@x");
  TTableEmailDestinataires t;
  t.Lire(p);
  ASSERT_EQ(t.Nombre(), 2);
  // Numeric order decides both the ranking and which duplicate wins: No0 is taken before No10, so
  // "Zero" stays. The refused entries leave no gap, and No2 ends up at index 1.
  EXPECT_EQ(t.Nom(0), "Zero");
  EXPECT_EQ(t.Nom(1), "Deux");
}

// The valid mail kinds are 0 to 2 and the valid print kinds 0 to 9. Outside them a write does
// nothing and a read gives the neutral answer, an empty text or true, with no exception.
TEST(OptionsImpressionCommunTest, MailTextsOutsideTheThreeKindsAreIgnored) {
  TOptionsEmailCommun o;
  o.DefinirObjet(3, "x");
  o.DefinirContenu(-1, "x");
  EXPECT_EQ(o.Objet(3), "");
  EXPECT_EQ(o.Contenu(-1), "");
  TOptionsImpressionCommun c;
  c.DefinirChoixRessourceCours(10, false);
  EXPECT_TRUE(c.AfficherChoixRessourceCours(10));
}

}  // namespace options_impression_commun_test
