/*
 * Checks the functions that turn a resource record into display text: names with code, civility or
 * label, parent prefixes, room groups, contact fields, family, pupils and subjects. The fixture
 * creates small tables, links a few resources together and sets global hooks that answer for
 * partitions. A typical test moves the shared record buffer with Aller, may rewrite that record
 * with Ecrire, then calls a text function and compares the result. Functions ending in Numero take
 * a record number instead of using the buffer. Several tests also check that the buffer still
 * stands on the same record after the call, since callers rely on that position.
 */
#include "data/resources/NomsRessources.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

// Fixture with one teacher, one class with two parts under it, one group, and two rooms of which
// one contains the other. Its members hold record numbers, not identifiers, and they are good for
// the current test alone because SetUp creates the tables again.
class NomsRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hooks are handed to the guard before Reinitialiser clears them; in the other order it
    // would see emptied hooks instead of those in place before the test.
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesNomsRessources);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesAffichage);
    Reinitialiser();
    // Creer increments this counter before using it, so the resources made below get identifiers 1
    // (teacher) to 7 (room) in each test.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableLibellesClasse();
    CreerTableLibellesSalle();
    CreerTableCivilites();
    CreerTableLieux();
    CreerTableStatuts();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    // Partitions 7 and 8 both belong to the fixture's class. The lambda reads classe when it is
    // called, not when it is installed, so it can be set here while classe is still 0.
    ServicesRelations.ClasseDePartition = [this](Integer partition) {
      return partition == 7 || partition == 8 ? classe : Cardinal(0);
    };
    // Any partition other than 7 and 8 has an empty name.
    ServicesNomsRessources.NomPartition = [](Integer partition) -> std::string {
      return partition == 7 ? "Groupes" : partition == 8 ? "Langues" : "";
    };
    // These three records come before the teacher because the teacher's record stores the numbers
    // of the civility and the status.
    civilite = Ajouter(UniteCivilites, [] { EcrireChaineCourte(Civilites()->Texte, 5, "M."); });
    ville = Ajouter(UniteLieux, [] { EcrireChaineCourte(Lieux()->Libelle, 30, "Rennes"); });
    statut = Ajouter(UniteStatuts, [] { EcrireChaineCourte(Statuts()->Nom, 30, "Certifié"); });

    prof = Creer(GenreProfesseur, "DUP", "Dupont");
    // Creer has left the teacher as the current record, so Ecrire changes the teacher. The spaces
    // around the first name are deliberate: the tests expect "Jean", which shows that the text
    // functions trim it.
    Ecrire([this](TFicheRessource& r) {
      EcrireChaineCourte(r.Prenom, 30, "  Jean ");
      r.DefinirCivilite(Integer(civilite));
      r.DefinirStatut(Integer(statut));
    });
    classe = Creer(GenreClasse, "C3A", "3A");
    // The two parts differ on purpose: this one has a code and sits in partition 7, the next has
    // no code and sits in partition 8. That lets the tests tell a missing code from a hidden
    // partition.
    td = Creer(GenrePartieTD, "TDG1", "G1", 7);
    option = Creer(GenrePartieOption, "", "Latin", 8);
    groupe = Creer(GenreGroupe, "", "G");
    batiment = Creer(GenreSalle, "BAT", "Bât. A");
    salle = Creer(GenreSalle, "S12", "B12");
    // The container comes first and the member second: the class holds both parts, and the
    // building holds the room. The expected texts "<3A> G1" and "B12 (Bât. A)" depend on this
    // order.
    ASSERT_TRUE(CreerRelation(classe, td));
    ASSERT_TRUE(CreerRelation(classe, option));
    ASSERT_TRUE(CreerRelation(batiment, salle));
    // Just the class and the room get a label. The parts, the group and the building have none,
    // which the tests use for the case of a label that is asked for but missing.
    Libelle(UniteLibellesClasse, classe, "Troisième A");
    Libelle(UniteLibellesSalle, salle, "Labo");
  }
  void TearDown() override {
    // The first three tables are created in the family and subject tests alone, yet they are freed
    // after each test, so these calls have to accept a table that was not created.
    LibererTableRelationsRessourceMatiere();
    LibererTableRelationsFamille();
    LibererTableSousFamilles();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableStatuts();
    LibererTableLieux();
    LibererTableCivilites();
    LibererTableLibellesSalle();
    LibererTableLibellesClasse();
    LibererTableRelationsRessources();
    LibererTableRessources();
    Reinitialiser();
  }
  // Runs before and after each test. The second run matters because some hooks capture the fixture
  // or locals of a test by reference and must not be called once those are gone.
  static void Reinitialiser() {
    ReferencesRessource = {};
    ServicesRelations = {};
    ServicesAppartenances = {};
    ServicesNomsRessources = {};
    // One display hook is cleared here and not the whole structure; its other members keep what
    // they held.
    ServicesAffichage.NomSousFamilleElement = nullptr;
  }

  // Empties the buffer, lets remplir fill it, adds it as a new record and returns that record's
  // number. Without the emptying, fields that remplir leaves alone could carry over from the
  // record handled before. The unit's buffer stands on the new record afterwards.
  template <class TFiche>
  static Cardinal Ajouter(TUniteTable<TFiche>& unite, const std::function<void()>& remplir) {
    unite.ViderTampon();
    remplir();
    EXPECT_TRUE(unite.Ajouter());
    return XiNumeroCourant(unite.Fiche());
  }
  // Class labels and room labels share one record type, so the caller picks the table by passing
  // the unit. The label points to its resource by record number.
  static void Libelle(TUniteTable<TFicheLibelle>& unite, Cardinal ressource, const std::string& texte) {
    Ajouter(unite, [&] {
      unite.Fiche()->Ressource = ressource;
      EcrireChaineCourte(unite.Fiche()->Libelle, 73, texte);
    });
  }
  // Adds a resource and leaves it as the current record. Tests count on this: they call a text
  // function, Ecrire or Supprimer straight after Creer, without Aller. A partition of 0 means that
  // the resource is in none.
  static Cardinal Creer(TGenreRessource genre, const std::string& code, const std::string& nom,
                        Integer partition = 0) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Changes the current record in the buffer and stores it, so the right record must have been
  // reached first with Aller or Creer.
  static void Ecrire(const std::function<void(TFicheRessource&)>& changement) {
    changement(*Ressources());
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  // A failed ASSERT leaves this helper but not the calling test, which would go on with whatever
  // record the buffer holds; the first failure reported is then the one to look at.
  static void Aller(Cardinal numero) { ASSERT_TRUE(XiLire(Ressources(), numero)); }

  Cardinal civilite = 0, ville = 0, statut = 0;
  Cardinal prof = 0, classe = 0, td = 0, option = 0, groupe = 0, batiment = 0, salle = 0;
  // Destroyed with the fixture, hence after TearDown, so nothing it does to the hooks is undone by
  // Reinitialiser.
  testsupport::HookGuard hooks_;
};

// The full name runs civility, last name, first name, with one space between the parts that are
// present. A part can be missing because the caller did not ask for it or because the record has
// none.
TEST_F(NomsRessourcesTest, NomCompletDuProfesseur) {
  struct Cas {
    std::string prenom;
    // avecCivilite says whether the record carries a civility, whereas the next two are the
    // arguments of the call.
    bool avecCivilite, civilite, prenomDemande;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"  Jean ", true, true, true, "M. Dupont Jean"},
      {"  Jean ", true, false, true, "Dupont Jean"},
      {"  Jean ", true, true, false, "M. Dupont"},
      {"  Jean ", true, false, false, "Dupont"},
      {"", true, false, true, "Dupont"},        // no trailing space
      {"   ", true, true, true, "M. Dupont"},   // a blank first name is empty once trimmed
      {"Jean", false, true, true, "Dupont Jean"},  // no civility, no leading space
  };
  for (const Cas& c : cas) {
    Aller(prof);
    Ecrire([&](TFicheRessource& r) {
      EcrireChaineCourte(r.Prenom, 30, c.prenom);
      // 0 takes the civility off the record, which is how a teacher without one is made.
      r.DefinirCivilite(c.avecCivilite ? Integer(civilite) : 0);
    });
    EXPECT_EQ(NomCompletProfesseur(c.civilite, c.prenomDemande), c.attendu) << "'" << c.prenom << "'";
  }
  // The teacher functions answer for the current record, so on a room they must give an empty text
  // and not read the room's fields as a teacher's.
  Aller(salle);
  EXPECT_EQ(NomCompletProfesseur(true, true), "");
  EXPECT_EQ(LibelleCiviliteProfesseur(), "");
}

// The code comes first, then the full name if complet is set. When the code is asked for but
// blank, the plain last name stands in for it; when neither code nor full name is asked for, the
// text is empty.
TEST_F(NomsRessourcesTest, NomAfficheDuProfesseur) {
  struct Cas {
    std::string code;
    bool avecCode, civilite, complet;
    std::string separateur;
    bool prenom;
    std::string attendu;
  };
  // Civility and first name count with complet alone: the row with a blank code asks for the first
  // name and still gives "Dupont". The separator gets a space on both sides, so "-" gives "DUP -
  // Dupont Jean", while an empty separator leaves a single space.
  const std::vector<Cas> cas = {
      {"DUP", true, false, false, "-", false, "DUP"},  // the code alone
      {"DUP", true, false, true, "-", true, "DUP - Dupont Jean"},
      {"DUP", true, true, true, "/", true, "DUP / M. Dupont Jean"},
      {"DUP", true, false, true, "", false, "DUP Dupont"},
      {"DUP", false, false, true, "-", true, "Dupont Jean"},
      {"", true, false, false, "-", false, "Dupont"},   // no code: the name
      {"  ", true, false, false, "-", true, "Dupont"},  // a blank code counts as none
      {"DUP", false, false, false, "-", true, ""},
  };
  for (const Cas& c : cas) {
    Aller(prof);
    // The code is written again for each row, so a row does not depend on the one before. The
    // first name is still the padded one from SetUp.
    Ecrire([&](TFicheRessource& r) { EcrireChaineCourte(r.Code, 16, c.code); });
    EXPECT_EQ(NomAfficheProfesseur(c.avecCode, c.civilite, c.complet, c.separateur, c.prenom), c.attendu)
        << c.attendu;
  }
  Aller(classe);
  EXPECT_EQ(NomAfficheProfesseur(true, true, true, "-", true), "");
}

// The text is built as <class> <partition> code name, each piece followed by a space when present.
// Teachers and rooms have no such name and give an empty text.
TEST_F(NomsRessourcesTest, NomAvecParente) {
  struct Cas {
    Cardinal* ressource;
    bool code, partition, classe;
    std::string attendu;
  };
  // For the first row, the part lies in class "3A" and in partition 7, named "Groupes", has code
  // "TDG1" and name "G1", which gives "<3A> <Groupes> TDG1 G1". On a class the two prefix flags
  // have no effect.
  const std::vector<Cas> cas = {
      {&td, true, true, true, "<3A> <Groupes> TDG1 G1"},
      {&td, false, true, false, "<Groupes> G1"},
      {&td, false, false, true, "<3A> G1"},
      {&option, false, true, false, "Latin"},  // only TD parts show their partition
      {&option, true, true, true, "<3A> Latin"},
      {&classe, true, true, true, "C3A 3A"},
      {&groupe, true, false, false, "G"},  // no code, no space
      {&prof, true, true, true, ""},
      {&salle, true, true, true, ""},
  };
  for (const Cas& c : cas) {
    Aller(*c.ressource);
    EXPECT_EQ(NomAvecParente(c.code, c.partition, c.classe), c.attendu) << c.attendu;
    // Naming the parent class must not leave the buffer on the class: a caller that goes on
    // reading the record would then get the wrong resource.
    EXPECT_EQ(XiNumeroCourant(Ressources()), *c.ressource);
  }
  Aller(td);
  // Asked for on their own, the class and partition names come without the angle brackets.
  EXPECT_EQ(NomClasseDePartie(), "3A");
  EXPECT_EQ(NomPartitionDePartie(), "Groupes");
  Aller(classe);
  EXPECT_EQ(NomPartitionDePartie(), "");
}

// Code and parent prefixes do not stand alone: with an empty name the whole text is empty, even
// when the resource has a code.
TEST_F(NomsRessourcesTest, UneRessourceSansNomNAPasDeNomAvecParenteNiDeNomDeSalle) {
  const Cardinal classeSansNom = Creer(GenreClasse, "X", "");
  EXPECT_EQ(NomAvecParente(true, true, true), "");
  const Cardinal salleSansNom = Creer(GenreSalle, "Y", "");
  EXPECT_EQ(NomSalleAvecGroupe(true), "");
  // The nameless room is current here, so the class has to be reached by its number.
  EXPECT_EQ(NomAvecParenteNumero(classeSansNom, true, false, false), "");
  EXPECT_EQ(NomSalleAvecGroupeNumero(salleSansNom, false), "");
}

// Code, name and label are joined by the separator, and pieces that are empty are left out along
// with their separator. If nothing remains, the name is used instead, so a class, part or group
// with a name is not shown blank.
TEST_F(NomsRessourcesTest, NomAfficheClasse) {
  struct Cas {
    Cardinal* ressource;
    bool code, nom, libelle;
    std::string separateur;
    bool classe, partition;
    std::string attendu;
  };
  // The class and partition prefixes belong to the name piece. The part asked for by code and
  // label gives a bare "TDG1" although both prefixes are set, while the option, which has no code,
  // falls back to its name and gets its prefix: "<3A> Latin".
  const std::vector<Cas> cas = {
      {&classe, true, true, true, "/", false, false, "C3A / 3A / Troisième A"},
      {&classe, true, false, false, "/", false, false, "C3A"},
      {&classe, false, false, true, "/", false, false, "Troisième A"},
      {&classe, true, false, true, "-", false, false, "C3A - Troisième A"},
      {&classe, false, false, false, "/", false, false, "3A"},  // neither code nor label: the name
      {&classe, false, true, false, "", false, false, "3A"},
      {&td, false, true, false, "/", true, true, "<3A> <Groupes> G1"},
      {&td, true, false, true, "/", true, true, "TDG1"},  // a part without a label
      {&option, true, false, false, "/", true, false, "<3A> Latin"},  // no code: the text
      {&groupe, true, true, true, "/", true, true, "G"},
      {&prof, true, true, true, "/", true, true, ""},
  };
  for (const Cas& c : cas) {
    Aller(*c.ressource);
    EXPECT_EQ(NomAfficheClasse(c.code, c.nom, c.libelle, c.separateur, c.classe, c.partition), c.attendu)
        << c.attendu;
    EXPECT_EQ(XiNumeroCourant(Ressources()), *c.ressource);
  }
}

// Rooms follow the same scheme of code, name and label, with the name as fallback. The containing
// room, in brackets, goes with the name.
TEST_F(NomsRessourcesTest, SallesAvecLeurGroupe) {
  struct Cas {
    Cardinal* ressource;
    bool code, nom, libelle;
    std::string separateur;
    bool groupe;
    std::string attendu;
  };
  // The first row joins "S12", "B12 (Bât. A)" and "Labo". The row that asks for the label alone
  // gives "Labo" with no brackets even though the group is asked for, because the name is not part
  // of that text.
  const std::vector<Cas> cas = {
      {&salle, true, true, true, "-", true, "S12 - B12 (Bât. A) - Labo"},
      {&salle, true, true, false, "-", false, "S12 - B12"},
      {&salle, false, false, false, "-", true, "B12 (Bât. A)"},
      {&salle, false, false, true, "-", true, "Labo"},
      {&batiment, true, true, true, "-", true, "BAT - Bât. A"},  // a room group is in none
      {&classe, true, true, true, "-", true, ""},
  };
  for (const Cas& c : cas) {
    Aller(*c.ressource);
    EXPECT_EQ(NomAfficheSalle(c.code, c.nom, c.libelle, c.separateur, c.groupe), c.attendu) << c.attendu;
  }
  Aller(salle);
  EXPECT_EQ(NomSalleAvecGroupe(true), "B12 (Bât. A)");
  EXPECT_EQ(NomSalleAvecGroupe(false), "B12");
  EXPECT_EQ(NomGroupeDeSalle(), "Bât. A");
  // The name of the containing room has just been looked up twice, and the buffer must still be on
  // the room itself.
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);
  Aller(batiment);
  EXPECT_EQ(NomGroupeDeSalle(), "");
}

// Reads the single fields of a teacher as text, first on the record as SetUp left it and then once
// the contact fields are filled in.
TEST_F(NomsRessourcesTest, TextesDesChamps) {
  Aller(prof);
  EXPECT_EQ(TexteIdentifiantExterne(), " ");  // one space, not empty
  Ecrire([this](TFicheRessource& r) {
    EcrireChaineCourte(r.IdentifiantExterne, 80, "EXT-1");
    EcrireChaineCourte(r.MotDePasse, 30, "secret");
    EcrireChaineCourte(r.EMail, 50, "j@d.fr");
    EcrireChaineCourte(r.NomJeuneFille, 30, "Martin");
    EcrireChaineCourte(r.Adresse1, 60, "1 rue A");
    EcrireChaineCourte(r.Adresse2, 60, "Bât. 2");
    EcrireChaineCourte(r.CodePostal, 5, "35000");
    EcrireChaineCourte(r.Fixe, 20, "0102");
    EcrireChaineCourte(r.Portable, 20, "0607");
    // The town is stored as the record number of a place; TexteVille follows it to "Rennes".
    r.Ville = Integer(ville);
  });
  EXPECT_EQ(TexteIdentifiantExterne(), "EXT-1");
  EXPECT_EQ(TexteMotDePasse(false), "secret");
  // The argument true replaces the text by asterisks. Both samples are six characters long, as is
  // the mask.
  EXPECT_EQ(TexteMotDePasse(true), "******");
  EXPECT_EQ(TexteEmail(true), "******");
  EXPECT_EQ(TexteEmail(false), "j@d.fr");
  EXPECT_EQ(TexteNomJeuneFille(), "Martin");
  EXPECT_EQ(TexteAdresse1() + "|" + TexteAdresse2() + "|" + TexteCodePostal(), "1 rue A|Bât. 2|35000");
  EXPECT_EQ(TexteTelephoneFixe() + "|" + TexteTelephonePortable(), "0102|0607");
  EXPECT_EQ(TexteVille(), "Rennes");
  EXPECT_EQ(PrenomProfesseur(), "Jean");
  EXPECT_EQ(LibelleStatutProfesseur(), "Certifié");
  EXPECT_EQ(LibelleCiviliteProfesseur(), "M.");
  EXPECT_EQ(TexteDateRessource(), "");
  Ecrire([](TFicheRessource& r) { r.Date = EncodeDate(2024, 9, 2); });
  EXPECT_EQ(TexteDateRessource(), "02/09/2024");
  // A negative date counts as no date and gives an empty text, like a date that was not set; it is
  // not formatted as a day before the start of the calendar.
  Ecrire([](TFicheRessource& r) { r.Date = -3; });
  EXPECT_EQ(TexteDateRessource(), "");

  std::string texte = "x";
  CodeRessourceCourante(texte);  // a teacher adds nothing
  EXPECT_EQ(texte, "x");
  Aller(classe);
  // The code is appended to the text passed in, not assigned: "x" becomes "xC3A". A caller that
  // wants the code alone must start from an empty string.
  CodeRessourceCourante(texte);
  EXPECT_EQ(texte, "xC3A");
  // Slot B of a class is its curriculum, never a status.
  Ecrire([this](TFicheRessource& r) { r.SlotB = Integer(statut); });
  // The number just written is that of an existing status, so the empty text comes from the kind
  // of the resource and not from a failed lookup.
  EXPECT_EQ(LibelleStatutProfesseur(), "");
}

// The twins take a record number, give the same text as the function for the current record, and
// put the buffer back where it was. A number that leads to no record gives an empty text.
TEST_F(NomsRessourcesTest, LesJumeauxParNumero) {
  // Creer leaves this class current, so Supprimer deletes it. Its number is kept to ask for a
  // record that existed once.
  const Cardinal supprime = Creer(GenreClasse, "Z", "Z");
  ASSERT_TRUE(UniteRessources.Supprimer());
  // The room is the position that has to survive the calls below.
  Aller(salle);
  // The lambdas fix the option flags so that functions with different parameters fit one signature
  // and go through the same checks. The name is there for the failure message.
  const std::vector<std::pair<std::string, std::function<std::string(Cardinal)>>> jumeaux = {
      {"NomRessourceNumero", [](Cardinal n) { return NomRessourceNumero(n); }},
      {"TexteEmailNumero", [](Cardinal n) { return TexteEmailNumero(n); }},
      {"LibelleCiviliteProfesseurNumero", [](Cardinal n) { return LibelleCiviliteProfesseurNumero(n); }},
      {"NomCompletProfesseurNumero", [](Cardinal n) { return NomCompletProfesseurNumero(n, true, true); }},
      {"NomAfficheProfesseurNumero",
       [](Cardinal n) { return NomAfficheProfesseurNumero(n, true, true, true, "-", true); }},
      {"NomAvecParenteNumero", [](Cardinal n) { return NomAvecParenteNumero(n, true, true, true); }},
      {"NomAfficheClasseNumero",
       [](Cardinal n) { return NomAfficheClasseNumero(n, true, true, true, "/", true, true); }},
      {"NomSalleAvecGroupeNumero", [](Cardinal n) { return NomSalleAvecGroupeNumero(n, true); }},
      {"NomAfficheSalleNumero", [](Cardinal n) { return NomAfficheSalleNumero(n, true, true, true, "-", true); }},
  };
  for (const auto& [nom, jumeau] : jumeaux) {
    // Three ways to miss: a number past the last record, a deleted record, and 0. In each case the
    // buffer must still come back to the room.
    EXPECT_EQ(jumeau(999), "") << nom;
    EXPECT_EQ(jumeau(supprime), "") << nom;
    EXPECT_EQ(jumeau(0), "") << nom;
    EXPECT_EQ(XiNumeroCourant(Ressources()), salle) << nom;
  }
  EXPECT_EQ(NomCompletProfesseurNumero(prof, true, true), "M. Dupont Jean");
  EXPECT_EQ(NomAfficheProfesseurNumero(prof, true, false, true, "-", false), "DUP - Dupont");
  EXPECT_EQ(NomAvecParenteNumero(td, false, false, true), "<3A> G1");
  EXPECT_EQ(NomAfficheClasseNumero(classe, false, false, true, "/", false, false), "Troisième A");
  EXPECT_EQ(NomAfficheSalleNumero(batiment, false, true, false, "-", true), "Bât. A");
  EXPECT_EQ(NomSalleAvecGroupeNumero(salle, true), "B12 (Bât. A)");
  EXPECT_EQ(LibelleCiviliteProfesseurNumero(prof), "M.");
  EXPECT_EQ(NomRessourceNumero(groupe), "G");
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);
}

// The family is picked from the array by the kind of the resource. Parts and groups have no place
// of their own and use the one for classes.
TEST_F(NomsRessourcesTest, LaFamilleSelonLeGenreDeLaRessource) {
  // Each value is its index plus 10, so the answer shows which place was read: "SF14" for the room
  // means index 4.
  const std::array<Cardinal, 7> familles = {10, 11, 12, 13, 14, 15, 16};
  std::vector<std::pair<Cardinal, Integer>> demandes;
  // Records each request and answers with the family number. It refers to a local of this test,
  // and TearDown clears it before another test runs.
  ServicesAffichage.NomSousFamilleElement = [&demandes](Cardinal famille, Integer genre) {
    demandes.emplace_back(famille, genre);
    return "SF" + std::to_string(famille);
  };
  const std::vector<std::pair<Cardinal*, std::string>> cas = {
      {&prof, "SF11"}, {&salle, "SF14"}, {&classe, "SF12"}, {&td, "SF12"}, {&groupe, "SF12"}};
  for (const auto& [ressource, attendu] : cas) {
    Aller(*ressource);
    EXPECT_EQ(NomFamilleRessource(familles), attendu);
  }
  // The hook receives the kind next to the family: 11 with 1 for the teacher, 14 with 4 for the
  // room.
  EXPECT_EQ(demandes.front(), (std::pair<Cardinal, Integer>{11, 1}));
  EXPECT_EQ(demandes[1], (std::pair<Cardinal, Integer>{14, 4}));
  // With the family relations: the sub-family of the resource in the family
  // of its kind, whatever the display answers.
  CreerTableSousFamilles();
  CreerTableRelationsFamille();
  const Cardinal sciences = Ajouter(UniteSousFamilles, [] {
    SousFamilles()->Famille = 11;
    EcrireChaineCourte(SousFamilles()->Nom, 13, "Sciences");
  });
  const Cardinal labos = Ajouter(UniteSousFamilles, [] {
    SousFamilles()->Famille = 14;
    EcrireChaineCourte(SousFamilles()->Nom, 13, "Labos");
  });
  // A relation ties a resource to one sub-family within one family, so the family number has to
  // match the one looked up.
  auto relation = [](Cardinal element, Cardinal famille, Cardinal sousFamille) {
    Ajouter(UniteRelationsFamille, [&] {
      RelationsFamille()->Element = element;
      RelationsFamille()->Famille = famille;
      RelationsFamille()->SousFamille = sousFamille;
    });
  };
  relation(prof, 11, sciences);
  relation(salle, 14, labos);
  relation(td, 14, labos);  // a family of another kind than the part's
  // The hook is still set and would answer "SF12" for the part and the class. The empty texts show
  // that it is no longer asked once the family tables exist.
  const std::vector<std::pair<Cardinal*, std::string>> parFamilles = {
      {&prof, "Sciences"}, {&salle, "Labos"}, {&td, ""}, {&classe, ""}};
  for (const auto& [ressource, attendu] : parFamilles) {
    Aller(*ressource);
    EXPECT_EQ(NomFamilleRessource(familles), attendu);
    EXPECT_EQ(XiNumeroCourant(Ressources()), *ressource);
  }
}

// Pupils of a resource come from the pupil relations; those of a group are gathered from the
// resources the group contains. Both are joined by a comma and a space.
TEST_F(NomsRessourcesTest, NomsDesElevesDUneRessourceEtDUnGroupe) {
  Cardinal identifiant = 0;
  auto eleve = [&identifiant](const std::string& nom, const std::string& prenom) {
    return Ajouter(UniteEleves, [&] {
      InitialiserEleve();
      Eleves()->Identifiant = ++identifiant;
      EcrireChaineCourte(Eleves()->Nom, 25, nom);
      EcrireChaineCourte(Eleves()->Prenom, 25, prenom);
    });
  };
  // The relation carries the kind of the resource as well as its number, and both have to agree
  // with the resource.
  auto membre = [](Cardinal ressource, Byte genre, Cardinal e) {
    Ajouter(UniteRelationsRessourceEleve, [&] {
      RelationsRessourceEleve()->Genre = genre;
      RelationsRessourceEleve()->Ressource = ressource;
      RelationsRessourceEleve()->Eleve = e;
    });
  };
  // Hugo has no first name, which must give "Petit" without a trailing space.
  const Cardinal lea = eleve("Martin", "Léa"), hugo = eleve("Petit", ""), zoe = eleve("Durand", "Zoé");
  membre(classe, GenreClasse, lea);
  membre(classe, GenreClasse, hugo);
  membre(td, GenrePartieTD, zoe);
  ASSERT_TRUE(CreerRelation(groupe, classe));
  ASSERT_TRUE(CreerRelation(groupe, td));

  Aller(classe);
  EXPECT_EQ(NomsElevesDeRessource(), "Martin Léa, Petit");
  Aller(option);
  EXPECT_EQ(NomsElevesDeRessource(), "");
  Aller(groupe);
  // Durand comes last although it sorts first by name: the class's pupils are listed before the
  // part's, and the whole is not sorted again.
  EXPECT_EQ(NomsElevesDuGroupe(), "Martin Léa, Petit, Durand Zoé");
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
  Aller(classe);
  EXPECT_EQ(NomsElevesDuGroupe(), "");  // not a group
}

// Each subject has a record number, the key of the map, and a separate position. The list function
// gives positions while the three text functions give names, labels and codes.
TEST_F(NomsRessourcesTest, MatieresDeLaRessource) {
  struct Matiere {
    Cardinal position;
    std::string nom, libelle, code;
  };
  const std::map<Cardinal, Matiere> matieres = {
      {4, {9, "Maths", "Mathématiques", "MAT"}}, {2, {3, "Physique", "Sciences physiques", "PHY"}}};
  CreerTableRelationsRessourceMatiere();
  auto relation = [](Byte genre, Cardinal ressource, Cardinal matiere) {
    Ajouter(UniteRelationsRessourceMatiere, [&] {
      RelationsRessourceMatiere()->Genre = genre;
      RelationsRessourceMatiere()->Ressource = ressource;
      RelationsRessourceMatiere()->Matiere = matiere;
    });
  };
  // Subject 4 is added before subject 2, so the expected order below cannot be the order of
  // insertion.
  relation(GenreProfesseur, prof, 4);
  relation(GenreProfesseur, prof, 2);
  relation(GenreClasse, classe, 4);
  // These hooks refer to the local map; at() throws for a subject other than 4 or 2, so a wrong
  // number does not go unnoticed.
  ServicesNomsRessources.PositionMatiere = [&](Cardinal m) { return matieres.at(m).position; };
  ServicesNomsRessources.NomMatiere = [&](Cardinal m) { return matieres.at(m).nom; };
  ServicesNomsRessources.LibelleMatiere = [&](Cardinal m) { return matieres.at(m).libelle; };
  ServicesNomsRessources.CodeMatiere = [&](Cardinal m) { return matieres.at(m).code; };

  Aller(prof);
  TEnsembleNumeros liste;
  TableIndAjouter(77, liste);  // emptied first
  ListeMatieresDeRessource(liste);
  ASSERT_EQ(liste.NombreElements, 2u);
  // These are the positions of subjects 2 and 4, in ascending order, not their record numbers.
  EXPECT_EQ(liste.Elements[0], 3u);
  EXPECT_EQ(liste.Elements[1], 9u);
  // In the order of the relations (by subject record number).
  EXPECT_EQ(NomsMatieresDeRessource(), "Physique, Maths");
  EXPECT_EQ(LibellesMatieresDeRessource(), "Sciences physiques, Mathématiques");
  EXPECT_EQ(CodesMatieresDeRessource(), "PHY, MAT");
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  // Subject 4 is tied to the teacher and to the class, and the class must get its own relation
  // alone.
  Aller(classe);
  EXPECT_EQ(NomsMatieresDeRessource(), "Maths");
  Aller(salle);
  EXPECT_EQ(NomsMatieresDeRessource(), "");
}

}  // namespace
