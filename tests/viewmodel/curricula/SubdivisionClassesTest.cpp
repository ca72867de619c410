// The subdivision of a class: its three tables of rows, the deletion
// questions (keys, what is deleted, a refusal that is no success), the
// numbered creation of parts (patterns, the limit of 99, the typed checks)
// and the type-ahead row.
#include "viewmodel/curricula/SubdivisionClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace subdivisionclassestest {

// One message box as the fixture's replaced hook received it. Texte holds message keys, and
// Boutons tells a question (MB_Oui and MB_Non) from a plain notice (MB_Ok).
struct TMessage {
  Integer Genre;
  std::string Texte, Titre;
  Integer Boutons;
};

// Gives each test one class and plays the user: boxes are recorded in `messages` and questions
// answered with `reponse`. A test sets the answer before its call and clears the record between
// calls, otherwise the texts of earlier steps would still be compared.
class SubdivisionClasses : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Each key is returned as its own text, so the expected messages below are keys and do not
    // depend on a language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer genre, const std::string& texte, const std::string& titre,
                                               Integer boutons) {
      messages.push_back({genre, texte, titre, boutons});
      // A box with a Yes button gets the answer the test chose; a plain notice is acknowledged
      // with ID_OK.
      return (boutons & MB_Oui) ? reponse : ID_OK;
    });
    classe = Classe("C1", "Terminale S");
  }
  void TearDown() override {
    // ModeTravail is global and one test switches it to consultation; left set, it would make the
    // deletions of later tests be refused.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // Returns the number of the new class, read from the resource unit's current record, which the
  // creation leaves on what it has just added. A resource created in between would change the
  // answer.
  static Cardinal Classe(const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, code, nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  // The number is found again by class and name, so a test must give its partitions distinct
  // names.
  Cardinal Partition(const std::string& nom) {
    EXPECT_TRUE(CreerPartition(nom, classe)) << nom;
    return NumeroPartitionParClasseEtNom(classe, nom);
  }
  // The partition is passed in the argument that Classe leaves at 0; this is what attaches the
  // part to it.
  static Cardinal Partie(TGenreRessource genre, const std::string& nom, Cardinal partition) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, Integer(partition), "")) << nom;
    return UniteRessources.Courant();
  }
  // A course of the part: the part is in use.
  void Occuper(Cardinal partie) { ASSERT_TRUE(AjouterRessourceAuCours(Cours(Semaines(1, 4)), partie, Semaines(1, 4))); }
  std::vector<std::string> Noms(const std::vector<Cardinal>& parties) const {
    std::vector<std::string> noms;
    for (Cardinal p : parties) noms.push_back(TexteNomPartie(p));
    return noms;
  }
  // Reads the part names through the same table filling as the screen. The fill writes to
  // whichever context is active, so a local one is made active for the length of the call; it is
  // declared before its guard and therefore outlives it.
  std::vector<std::string> NomsDePartition(Cardinal partition) const {
    TContexteParties contexte;
    TContextePartiesCourant actif(contexte);
    RemplirTDDePartitions(TEnsembleNumeros({partition}));
    std::vector<Cardinal> parties;
    for (const TLigneTD& l : contexte.TD) parties.push_back(l.Partie);
    return Noms(parties);
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const TMessage& m : messages) t.push_back(m.Texte);
    return t;
  }

  Cardinal classe = 0;
  Integer reponse = ID_Oui;
  std::vector<TMessage> messages;
};

// Partitions and parts are created out of name order (Groupes before Anglais, TD B before TD A),
// so the expected order can come from sorting alone.
TEST_F(SubdivisionClasses, LesTroisTablesDUneClasse) {
  const Cardinal groupes = Partition("Groupes");
  const Cardinal anglais = Partition("Anglais");
  const Cardinal tdB = Partie(GenrePartieTD, "TD B", anglais);
  Partie(GenrePartieTD, "TD A", anglais);
  // Creating TD A made it the current record. TD B has to be read again, because the change below
  // applies to the current resource.
  ASSERT_TRUE(XiLire(Ressources(), tdB));
  ASSERT_TRUE(ModifierHorsEnseignement(1));
  Partie(GenrePartieTD, "G1", groupes);
  Partie(GenrePartieOption, "Latin", NumeroPartitionOptions(classe));
  const Cardinal seule = Classe("C2", "Seconde");

  // The context is declared outside the block so that its rows can still be read once the guard
  // has ended.
  TContexteParties contexte;
  {
    TContextePartiesCourant actif(contexte);
    RemplirPartitionsDeClasse(classe);
    RemplirTDDePartitions(TEnsembleNumeros({anglais, groupes}));  // the first of the set only
    RemplirOptionsDeClasse(classe);
  }
  ASSERT_EQ(contexte.Partitions, (std::vector<Cardinal>{anglais, groupes}));  // by name; no options partition
  EXPECT_EQ(NomPartitionAffiche(anglais), "Anglais");
  ASSERT_EQ(contexte.TD.size(), 2u);
  EXPECT_EQ(TexteNomPartie(contexte.TD[0].Partie), "TD A");
  EXPECT_FALSE(contexte.TD[0].HorsEnseignement);
  EXPECT_EQ(contexte.TD[1].Partie, tdB);
  EXPECT_TRUE(contexte.TD[1].HorsEnseignement);
  EXPECT_EQ(Noms(contexte.Options), std::vector<std::string>{"Latin"});

  {
    // The context still holds the first class's rows, so this also checks that a fill with nothing
    // to show (no ordinary partition, an empty set, class 0) empties its table instead of leaving
    // the old rows.
    TContextePartiesCourant actif(contexte);
    RemplirPartitionsDeClasse(seule);  // its only partition is its options partition
    RemplirTDDePartitions(TEnsembleNumeros());
    RemplirOptionsDeClasse(0);
  }
  EXPECT_TRUE(contexte.Partitions.empty());
  EXPECT_TRUE(contexte.TD.empty());
  EXPECT_TRUE(contexte.Options.empty());

  // Without a context nothing is filled.
  TContexteParties autre;
  // This context is never made active, and the guard on the other one has ended. The row 1 placed
  // here must survive the call.
  autre.Options = {1};
  RemplirOptionsDeClasse(classe);
  EXPECT_EQ(autre.Options, std::vector<Cardinal>{1});
}

TEST_F(SubdivisionClasses, LaQuestionDeSuppressionEtCeQuiEstSupprime) {
  // One selection to delete: `parties` are created, the first `occupees` of them get a course, and
  // `restantes` is how many of them must still exist afterwards.
  struct Cas {
    const char* nom;
    bool options;
    Integer parties, occupees;
    Integer reponse;
    std::vector<std::string> attendus;  // the messages' texts
    bool resultat;
    Integer restantes;
  };
  const std::string voulez = "SupConstVoulez-vous_supprimer3 ";
  // The wording follows what can be deleted, not what was selected: three TDs with one in use
  // leave two, hence the plural, while two with one in use leave one, hence the singular. When all
  // are in use there is no question, just a notice, and the result is false.
  const std::vector<Cas> cas = {
      {"trois TD dont un occupe", false, 3, 1, ID_Oui,
       {"SupAffPartiesCertainsTDsOccupes" + voulez + "SupAffPartiesVoulezVousSupprimerLesTdsSelec"}, true, 1},
      {"deux TD dont un occupe", false, 2, 1, ID_Oui,
       {"SupAffPartiesCertainsTDsOccupes" + voulez + "SupAffPartiesVoulezVousSupprimerLeTdSelec"}, true, 1},
      {"un TD libre", false, 1, 0, ID_Oui, {voulez + "SupAffPartiesVoulezVousSupprimerLeTdSelec"}, true, 0},
      {"deux TD, non", false, 2, 0, ID_Non, {voulez + "SupAffPartiesVoulezVousSupprimerLesTdsSelec"}, false, 2},
      {"toutes les options occupees", true, 2, 2, ID_Oui, {"SupAffPartiesSuppressionImpossible3"}, false, 2},
      {"deux options dont une occupee", true, 2, 1, ID_Oui,
       {"SupAffPartiesCertainesOptionsOccupees" + voulez + "SupAffPartiesVoulezVousSupprimerOptionSelec"}, true, 1},
      {"trois options libres", true, 3, 0, ID_Oui, {voulez + "SupAffPartiesVoulezVousSupprimerOptionsSelec"}, true,
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each TD case has a partition of its own, but the option cases share the one options
    // partition and what they leave adds up: 2 after the first, 3 after the second, still 3 after
    // the last. Hence the count taken before each case.
    const Cardinal partition = c.options ? NumeroPartitionOptions(classe) : Partition(std::string("P ") + c.nom);
    const Integer avant = NombrePartiesDePartition(partition);  // the options of the earlier cases
    TEnsembleNumeros parties;
    for (Integer i = 0; i < c.parties; ++i) {
      const Cardinal p = Partie(c.options ? GenrePartieOption : GenrePartieTD, c.nom + std::to_string(i), partition);
      if (i < c.occupees) Occuper(p);
      TableIndInsererTrie(p, parties);
    }
    messages.clear();
    reponse = c.reponse;
    EXPECT_EQ(c.options ? DemanderSuppressionOptions(parties) : DemanderSuppressionTD(parties), c.resultat);
    EXPECT_EQ(Textes(), c.attendus);
    EXPECT_EQ(NombrePartiesDePartition(partition), avant + c.restantes);
    if (!messages.empty()) {
      // A text holding the question must offer Yes and No; the refusal when all options are in use
      // must offer Ok alone.
      EXPECT_EQ(messages[0].Boutons, c.attendus[0].find(voulez) != std::string::npos ? MB_Oui | MB_Non : MB_Ok);
    }
  }
  // An empty selection is no success either, and it disturbs the user with no message.
  messages.clear();
  EXPECT_FALSE(DemanderSuppressionTD(TEnsembleNumeros()));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SubdivisionClasses, UneSuppressionRefuseeNEstPasUnSucces) {
  const Cardinal partition = Partition("Anglais");
  TEnsembleNumeros parties;
  TableIndInsererTrie(Partie(GenrePartieTD, "TD1", partition), parties);
  // Nobody connected: no right to delete parts.
  const std::string connecte = CodeUtilisateurConnecte;
  // The connected user is global, so the name is put back straight after the call and the result
  // kept in a variable; the checks then run with the user restored.
  CodeUtilisateurConnecte.clear();
  const bool resultat = DemanderSuppressionTD(parties);
  CodeUtilisateurConnecte = connecte;
  EXPECT_FALSE(resultat);
  // The question comes first and is answered Yes; the missing right shows up only afterwards, as a
  // second message.
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                           "SupConstVoulez-vous_supprimer3 SupAffPartiesVoulezVousSupprimerLeTdSelec",
                                                "SupAffPartiesSuppressionsRefusees"}));
  EXPECT_EQ(NombrePartiesDePartition(partition), 1);

  // A partition with parts is kept when its parts may not be deleted, so
  // that no part is left without its partition; an empty one goes.
  const Cardinal vide = Partition("Vide");
  messages.clear();
  CodeUtilisateurConnecte.clear();
  const bool partitions = DemanderSuppressionPartitions(TEnsembleNumeros({partition, vide}));
  CodeUtilisateurConnecte = connecte;
  // True because Vide was deleted, although Anglais stayed: one deletion is enough for success,
  // and the refusal is still reported.
  EXPECT_TRUE(partitions);
  EXPECT_NE(NumeroPartitionParClasseEtNom(classe, "Anglais"), 0u);
  EXPECT_EQ(NumeroPartitionParClasseEtNom(classe, "Vide"), 0u);
  EXPECT_EQ(Textes().back(), "SupAffPartiesSuppressionsRefusees");

  // In consultation nothing is deleted: false, and the refusal said.
  messages.clear();
  // The user is connected again here, so this refusal comes from the working mode and not from a
  // missing right.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(DemanderSuppressionPartitions(TEnsembleNumeros({partition})));
  EXPECT_EQ(Textes().back(), "SupAffPartiesSuppressionsRefusees");
}

// Unlike single parts, a partition in use goes with the others once the user agrees: A has a part
// with a course, B a free part, C none, and all three disappear along with A1 and B1.
TEST_F(SubdivisionClasses, PartitionsEnUsageSupprimeesAvecLeursParties) {
  const Cardinal a = Partition("A"), b = Partition("B"), c = Partition("C");
  const Cardinal a1 = Partie(GenrePartieTD, "A1", a), b1 = Partie(GenrePartieTD, "B1", b);
  Occuper(a1);
  EXPECT_TRUE(DemanderSuppressionPartitions(TEnsembleNumeros({a, b, c})));
  EXPECT_EQ(Textes(), std::vector<std::string>{"SupAffPartiesCertainesPartitionsOccupeesSupConstVoulez-vous_"
                                               "supprimer3 SupAffPartiesVoulezVousSupprimerLesPartitionsSelec"});
  // This list counts the options partition, which the table of partitions leaves out, so one entry
  // means that A, B and C are gone.
  EXPECT_EQ(PartitionsDeClasse(classe).size(), 1u);  // the options partition alone
  EXPECT_FALSE(EstRessourceExistante(a1));
  EXPECT_FALSE(EstRessourceExistante(b1));

  // With D alone, the whole selection is in use: the deletion is declared impossible without a
  // question, even though `reponse` is still Yes.
  const Cardinal d = Partition("D");
  Occuper(Partie(GenrePartieTD, "D1", d));
  messages.clear();
  EXPECT_FALSE(DemanderSuppressionPartitions(TEnsembleNumeros({d})));
  EXPECT_EQ(Textes(), std::vector<std::string>{"SupAffPartiesSuppressionImpossible"});
  messages.clear();
  reponse = ID_Non;
  const Cardinal e = Partition("E");
  EXPECT_FALSE(DemanderSuppressionPartitions(TEnsembleNumeros({e})));
  EXPECT_EQ(Textes(), std::vector<std::string>{"SupConstVoulez-vous_supprimer3 "
                                               "SupAffPartiesVoulezVousSupprimerLaPartitionSelec"});
  EXPECT_NE(NumeroPartitionParClasseEtNom(classe, "E"), 0u);
}

TEST_F(SubdivisionClasses, NomsParDefautEtTextesNumerotes) {
  const std::string classe28 = "Terminale scientifique SVT 1";  // 28 characters
  const std::string p24(24, 'p'), p25(25, 'q'), p27(27, 'r');
  // The name must fit in 30 characters and its 5-character ending is kept whole. In TD mode the
  // partition comes before the class: with 24 characters it leaves the class nothing but the space
  // (1 + 24 + 5), with 25 the space goes too, and with 27 it is cut to 25. In options mode the
  // class gets all 25.
  struct Defaut {
    bool td;
    std::string partition, attendu;
  } defauts[] = {
      {true, "Anglais", "Terminale scienti Anglais TD##"},  // 24 - 7 = 17 characters of the class
      {true, p24, " " + p24 + " TD##"},
      {true, p25, p25 + " TD##"},
      {true, p27, std::string(25, 'r') + " TD##"},
      {false, "", "Terminale scientifique SV Op##"},
  };
  for (const Defaut& d : defauts) {
    SCOPED_TRACE(d.partition);
    const std::string nom = NomParDefautParties(d.td, classe28, d.partition);
    EXPECT_EQ(nom, d.attendu);
    EXPECT_LE(nom.size(), 30u);
  }
  // The counter is written with two digits and the result cut to the field, 16 characters for a
  // code and 30 for a name. Fifteen letters and 99 make 17, so the code loses the last 9 while the
  // name keeps it; 29 letters and 05 make 31, so the name ends in 0.
  struct Numero {
    std::string modele;
    Integer compteur;
    std::string code, nom;
  } numeros[] = {
      {"A##B", 12, "A12B", "A12B"},
      {"Anglais", 7, "Anglais", "07Anglais"},  // no mark: the name gets the counter in front
      {"TD## Anglais", 3, "TD03 Anglais", "TD03 Anglais"},
      {"##-##", 9, "09-##", "09-##"},           // the first mark only
      {"C1", 4, "C1", "04C1"},                  // the class's code stays as it is
      {"C1##", 4, "C104", "C104"},
      {"ABCDEFGHIJKLMNO##", 99, "ABCDEFGHIJKLMNO9", "ABCDEFGHIJKLMNO99"},
      {std::string(29, 'n') + "##", 5, std::string(16, 'n'), std::string(29, 'n') + "0"},
  };
  for (const Numero& n : numeros) {
    SCOPED_TRACE(n.modele);
    EXPECT_EQ(CodeNumerote(n.modele, "C1", n.compteur), n.code);
    EXPECT_EQ(NomNumerote(n.modele, n.compteur), n.nom);
  }
}

TEST_F(SubdivisionClasses, ControlesDeSaisie) {
  // Each check corrects the text in place and returns true when it changed it, with one message.
  // Too long a text is cut, 0 becomes 1 and 123 becomes 99; an empty number is left as it is
  // without a message.
  struct Cas {
    int champ;  // 0 code, 1 name, 2 number
    std::string texte, corrige, message;
  } cas[] = {
      {0, std::string(16, 'c'), std::string(16, 'c'), ""},
      {0, std::string(17, 'c'), std::string(16, 'c'), "EcrCrComLimitationNBCaracteres"},
      {1, std::string(30, 'n'), std::string(30, 'n'), ""},
      {1, std::string(31, 'n'), std::string(30, 'n'), "EcrCrComLimitationNBCaracteres2"},
      {2, "0", "1", "EcrCrComNBPartiesErrone"},
      {2, "123", "99", "EcrCrComNBMaxDeParties"},
      {2, "12", "12", ""},
      {2, "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    messages.clear();
    std::string texte = c.texte;
    const bool change = c.champ == 0   ? ControlerCodeParties(texte)
                        : c.champ == 1 ? ControlerNomParties(texte)
                                       : ControlerNombreParties(texte);
    EXPECT_EQ(texte, c.corrige);
    EXPECT_EQ(change, !c.message.empty());
    EXPECT_EQ(Textes(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

TEST_F(SubdivisionClasses, CreationNumeroteeJusquaLaLimite) {
  // The steps below build on one another. Numbering starts one above the count of parts present: 2
  // parts give 03 to 05, then 06, then 07 to 96, then 97, and the last request starts at 98.
  const Cardinal anglais = Partition("Anglais");
  Partie(GenrePartieTD, "TD01 Anglais", anglais);
  Partie(GenrePartieTD, "TD02 Anglais", anglais);
  Integer bips = 0;
  auto bip = [&bips] { ++bips; };
  TDemandeCreationParties d;
  d.Classe = classe;
  d.Partition = anglais;
  d.ModeleCode = "C1";  // the class's code: every part gets it
  d.ModeleNom = "TD## Anglais";
  d.Nombre = "3";
  d.HorsEnseignement = true;
  TResultatCreationParties r = CreerPartiesNumerotees(d, bip);
  EXPECT_EQ(r.Creees, 3);
  EXPECT_FALSE(r.LimiteAtteinte);
  const std::vector<std::string> cinq = {"TD01 Anglais", "TD02 Anglais", "TD03 Anglais", "TD04 Anglais",
                                          "TD05 Anglais"};
  EXPECT_EQ(UniteRessources.Courant(), classe);  // the class is current again
  EXPECT_EQ(NomsDePartition(anglais), cinq);
  // Several parts share the code C1, so the name and the partition are needed to find this one.
  // The move makes it current for the next check.
  ASSERT_TRUE(AllerPartie(GenrePartieTD, "C1", "TD04 Anglais", NumeroDePartition(anglais)));
  EXPECT_EQ(Ressources()->HorsEnseignement, 1);

  // A name already used in the partition uses up its number silently.
  d.ModeleNom = "TD05 Anglais";  // no mark: "06TD05 Anglais"
  d.Nombre = "1";
  EXPECT_EQ(CreerPartiesNumerotees(d, bip).Creees, 1);
  d.ModeleNom = "TD## Anglais";
  d.Nombre = "90";  // counter 7 to 96
  EXPECT_EQ(CreerPartiesNumerotees(d, bip).Creees, 90);
  d.ModeleNom = "Bis";
  d.Nombre = "1";  // 97 parts now
  EXPECT_EQ(CreerPartiesNumerotees(d, bip).Creees, 1);
  // The rest relies on exactly 97 parts, so the test stops here if the count differs.
  ASSERT_EQ(NombrePartiesDePartition(anglais), 97);
  messages.clear();
  d.ModeleNom = "TD## Anglais";
  d.Nombre = "5";
  // Five are asked for but two numbers remain, 98 and 99. Those two are kept, and the limit is
  // reported with one beep and one message rather than once for each part not created.
  r = CreerPartiesNumerotees(d, bip);
  EXPECT_EQ(r.Creees, 2);
  EXPECT_TRUE(r.LimiteAtteinte);
  EXPECT_EQ(bips, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "EcrCrComLimiteTDAtteinte");
  EXPECT_EQ(messages[0].Titre, "SupConstCreationImpossible");
  // The list is sorted by name, so the names beginning with a digit, such as 97Bis, come first and
  // the last two rows are the newest TDs.
  const std::vector<std::string> noms = NomsDePartition(anglais);
  EXPECT_EQ(noms.back(), "TD99 Anglais");
  EXPECT_EQ(noms[noms.size() - 2], "TD98 Anglais");
}

// No partition is given here: in options mode the parts go to the class's own options partition.
// The spaces around the number and the null beep are accepted.
TEST_F(SubdivisionClasses, CreationEnModeOptionsEtRefus) {
  TDemandeCreationParties d;
  d.ModeTD = false;
  d.Classe = classe;
  d.ModeleCode = "OP##";
  d.ModeleNom = NomParDefautParties(false, "Terminale S", "");
  d.Nombre = " 2 ";
  EXPECT_EQ(CreerPartiesNumerotees(d, nullptr).Creees, 2);  // no partition needed
  TContexteParties contexte;
  {
    TContextePartiesCourant actif(contexte);
    RemplirOptionsDeClasse(classe);
  }
  EXPECT_EQ(Noms(contexte.Options), (std::vector<std::string>{"Terminale S Op01", "Terminale S Op02"}));
  EXPECT_EQ(TexteCodePartie(contexte.Options[1]), "OP02");
  EXPECT_EQ(TexteEffectifSaisiPartie(contexte.Options[1]), "0");
  EXPECT_TRUE(messages.empty());

  // An empty name or a number that is not numeric stops the request with its own message before
  // anything is created, so the count at the end is still 2.
  struct Refus {
    std::string nom, nombre, message;
  } refus[] = {{"", "2", "EcrCrComNomPartiesErrone"}, {"X##", "deux", "EcrCrComNBPartiesErrone"}};
  for (const Refus& r : refus) {
    messages.clear();
    d.ModeleNom = r.nom;
    d.Nombre = r.nombre;
    EXPECT_EQ(CreerPartiesNumerotees(d, nullptr).Creees, 0);
    EXPECT_EQ(Textes(), std::vector<std::string>{r.message});
  }
  EXPECT_EQ(NombrePartiesDePartition(NumeroPartitionOptions(classe)), 2);
}

// The row is that of the first name not sorted before the typed text, ignoring case: "b" gives
// Espagnol, row 3. A text beyond all names gives the last row, an empty one the first. Rows count
// from 1, so 0 means an empty list.
TEST(SubdivisionClassesSaisie, LigneDUnTexteTape) {
  const std::vector<std::string> noms = {"Allemand", "anglais", "Espagnol", "Italien"};
  struct Cas {
    std::string texte;
    Cardinal ligne;
  } cas[] = {{"a", 1}, {"An", 2}, {"b", 3}, {"e", 3}, {"I", 4}, {"z", 4}, {"", 1}};
  for (const Cas& c : cas) EXPECT_EQ(LigneParNom(noms, c.texte), c.ligne) << c.texte;
  EXPECT_EQ(LigneParNom({}, "a"), 0u);
}

// The creation dialog: TD mode shows the list and an unticked not-counted
// box and waits for a partition; options mode shows neither and offers the
// creation at once. Each rule writes only its own controls.
TEST(SubdivisionClassesVue, TheCreationDialogFollowsItsModeAndChoice) {
  for (bool td : {false, true}) {
    SCOPED_TRACE(td);
    TVueCreationComposant v;
    AfficherModeCreationComposant(td, v);
    for (const TEtatControle* e : {&v.PanelListe, &v.CheckBoxHorsEnseignement, &v.CheckBoxHorsEnseignement2})
      EXPECT_EQ(bool(e->Visible), td);
    // Ecrit tells a value that was set from one left untouched: the box must be actively unticked,
    // while the validation button is left to the choice rule.
    EXPECT_TRUE(v.CheckBoxHorsEnseignement.Coche.Ecrit());
    EXPECT_FALSE(v.CheckBoxHorsEnseignement.Coche);
    EXPECT_FALSE(v.BtnValider.Ecrit());
  }
  // The choice matters in TD mode alone; the last case allows validation with nothing chosen.
  struct {
    bool td, choisie, valider;
  } const cas[] = {{true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.td << c.choisie);
    TVueCreationComposant v;
    AfficherChoixCreationComposant(c.td, c.choisie, v);
    EXPECT_EQ(bool(v.BtnValider.Actif), c.valider);
    // The user's tick of the not-counted box is left alone.
    EXPECT_FALSE(v.CheckBoxHorsEnseignement.Ecrit());
  }
}

}  // namespace subdivisionclassestest
