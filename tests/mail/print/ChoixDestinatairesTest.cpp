// The teaching-team choice and the address book list without their windows.
#include "mail/print/ChoixDestinataires.h"

#include <gtest/gtest.h>

#include <memory>

#include "BaseMailEssai.h"
#include "mail/print/GestionnaireEmail.h"

namespace choix_destinataires_test {

// Builds a team from record numbers. The result is a temporary that hands its ownership to
// `Definir`; an empty list makes a class that has an entry but no teacher.
std::unique_ptr<TTableauIndices> Table(std::initializer_list<Cardinal> v) {
  auto t = std::make_unique<TTableauIndices>(16);
  for (Cardinal c : v) t->AjouterTrie(c);
  return t;
}

class ChoixEquipe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Texts come back as their keys, so the test compares "SupConstAucun1" and not a translation.
    base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    for (const char* nom : {"Ade", "Bel", "Cor", "Dum", "Eva", "Fox", "Gil"})
      p.push_back(base.Ressource(GenreProfesseur, nom, "", ""));
    a = base.Ressource(GenreClasse, "6A");
    b = base.Ressource(GenreClasse, "6B");
    c = base.Ressource(GenreClasse, "6C");
    // 6A has four teachers, 6B three and 6C none: seven in all. Only 6A has an entry in `choisis`,
    // with three of its four, so the classes absent from it count as having nobody chosen.
    tous.Definir(a, Table({p[0], p[1], p[2], p[3]}));
    tous.Definir(b, Table({p[4], p[5], p[6]}));
    tous.Definir(c, Table({}));
    choisis.Definir(a, Table({p[0], p[1], p[2]}));
  }
  // Finds a row by content, so the tests need not assume the order of the classes. A teacher is
  // sought together with the class, because rows belong to a class; `prof` is ignored for a
  // header. Gives -1 when no row matches.
  Integer LigneDe(bool entete, Cardinal classe, Cardinal prof = 0) {
    for (Integer i = 0; i < choix.Nombre(); ++i)
      if (choix.Ligne(i).EnTete == entete && choix.Ligne(i).Classe == classe &&
          (entete || choix.Ligne(i).Professeur == prof))
        return i;
    return -1;
  }
  // Declared first, hence destroyed last: the resource tables outlive the teams and the choice
  // built on them.
  basemail::BaseMailEssai base;
  std::vector<Cardinal> p;
  Cardinal a = 0, b = 0, c = 0;
  TTableEquipes tous, choisis;
  TChoixEquipePedagogique choix;
};

TEST_F(ChoixEquipe, HeadersTeachersAndTheCount) {
  EXPECT_EQ(TexteNombreProfesseurs(tous, choisis), "(3/7)");
  choix.Construire(tous, choisis);
  // Three headers, 6C's included, and seven teachers.
  ASSERT_EQ(choix.Nombre(), 10);
  // Each header just before its teachers.
  EXPECT_TRUE(choix.Ligne(0).EnTete);
  EXPECT_EQ(LigneDe(true, a) + 1, LigneDe(false, a, p[0]));
  EXPECT_EQ(choix.Ligne(LigneDe(false, a, p[0])).Nom.substr(0, 5), "  Ade");
  EXPECT_FALSE(choix.Ligne(LigneDe(true, a)).Coche);  // Dum is not chosen
  EXPECT_TRUE(choix.Ligne(LigneDe(false, a, p[1])).Coche);
  // The expected name comes from the same naming function, so only the suffix for an empty class
  // is fixed here.
  EXPECT_EQ(choix.Ligne(LigneDe(true, c)).Nom, NomAvecParenteNumero(c, false, true, true) + " (Aucun professeur)");
  // The header ticks its teachers; a teacher unticked unticks the header.
  choix.Cliquer(LigneDe(true, a));
  // Three of the four were ticked: a click on a partly ticked header completes it, Dum included.
  for (Integer k = 0; k < 4; ++k) EXPECT_TRUE(choix.Ligne(LigneDe(false, a, p[k])).Coche) << k;
  EXPECT_TRUE(choix.Ligne(LigneDe(true, a)).Coche);
  choix.Cliquer(LigneDe(false, a, p[3]));
  EXPECT_FALSE(choix.Ligne(LigneDe(true, a)).Coche);
  // A class without teacher is never ticked.
  choix.Cliquer(LigneDe(true, c));
  EXPECT_FALSE(choix.Ligne(LigneDe(true, c)).Coche);
  // The title: some ticked, so none; then all.
  choix.CliquerTitre();
  // Ade, Bel and Cor were still ticked before this click, which is why it clears rather than
  // ticks.
  EXPECT_FALSE(choix.UneCochee());
  // The ticks reach `choisis` only through `Valider`; with none left the text is a word and not
  // "(0/7)".
  choix.Valider(choisis);
  EXPECT_EQ(TexteNombreProfesseurs(tous, choisis), "SupConstAucun1");
  choix.CliquerTitre();
  EXPECT_TRUE(choix.Ligne(LigneDe(true, b)).Coche);
  EXPECT_FALSE(choix.Ligne(LigneDe(true, c)).Coche);
  choix.Valider(choisis);
  // Seven of seven: the empty class 6C, never ticked, does not prevent "Tous".
  EXPECT_EQ(TexteNombreProfesseurs(tous, choisis), "Tous");
  TTableEquipes copie;
  CopierEquipes(tous, copie);
  EXPECT_EQ(NombreProfesseursEquipes(copie), 7);
}

TEST(CarnetAdresses, FieldsAndTheListsRules) {
  TTableEmailDestinataires carnet;
  carnet.Ajouter("Secrétariat", "secretariat@lycee.invalid");
  // The text is cut at the semicolons and each piece trimmed; the empty piece and the address
  // already present are dropped. One entry plus two new ones makes three, the new ones without a
  // name.
  AjouterAdressesAuCarnet("  a@x.invalid ; secretariat@lycee.invalid;;b@x.invalid ", carnet);
  ASSERT_EQ(carnet.Nombre(), 3);
  EXPECT_EQ(carnet.Nom(1), "");
  EXPECT_EQ(carnet.Email(2), "b@x.invalid");
  // CR LF becomes one separator, not two, so a list typed one address per line can be read like
  // the others.
  EXPECT_EQ(TGestionnaireEmail::RemplacerSautsDeLigne("a\r\nb"), "a;b");
  TTableEmailDestinataires champ;
  AdressesDuTexte("a@x.invalid; b@x.invalid", champ);
  TListeCarnetAdresses l;
  // The book supplies the rows and the field supplies the ticks: a@ and b@ start ticked,
  // Secrétariat does not.
  l.Charger(carnet, champ);
  ASSERT_EQ(l.Nombre(), 3);
  // By name: the two without name first (by address), then Secrétariat.
  EXPECT_EQ(l.Ligne(0).Email, "a@x.invalid");
  EXPECT_TRUE(l.Ligne(0).Coche);
  EXPECT_FALSE(l.Ligne(2).Coche);
  // A duplicate address is refused, a name and an address cut to their lengths.
  EXPECT_FALSE(l.Ajouter("Autre", "a@x.invalid"));
  EXPECT_TRUE(l.Ajouter(std::string(60, 'n'), std::string(80, 'e')));
  bool coupe = false;
  for (Integer i = 0; i < l.Nombre(); ++i)
    if (l.Ligne(i).Nom.size() == 50 && l.Ligne(i).Email.size() == 75) coupe = true;
  EXPECT_TRUE(coupe);
  // Rows are sought again by address at each use, since adding or renaming may move them in a
  // sorted list. The cast on -1 gives both returns the same type, which the deduced return type of
  // the lambda requires.
  auto rang = [&l](const std::string& email) {
    for (Integer i = 0; i < l.Nombre(); ++i)
      if (l.Ligne(i).Email == email) return i;
    return Integer(-1);
  };
  // Same name, other address: allowed; another row's address: refused.
  EXPECT_TRUE(l.ModifierNom(rang("a@x.invalid"), "Secrétariat"));
  EXPECT_FALSE(l.ModifierEmail(rang("a@x.invalid"), "b@x.invalid"));
  EXPECT_EQ(l.Ligne(rang("a@x.invalid")).Nom, "Secrétariat");
  // a@ was ticked by `Charger`, so this click unticks it.
  l.Cocher(rang("a@x.invalid"));
  l.DefinirIndex(2);
  TTableEmailDestinataires nouveau, coches;
  // The first table receives the whole list (three rows plus the added one), the second only the
  // ticked rows.
  l.Valider(nouveau, coches);
  ASSERT_EQ(nouveau.Nombre(), 4);
  EXPECT_EQ(nouveau.Email(0), "a@x.invalid");  // in address order
  EXPECT_EQ(nouveau.Email(1), "b@x.invalid");
  // The long address is there though nothing ticked it explicitly: a row added by hand starts
  // ticked.
  EXPECT_EQ(JoindreAdresses(coches), "b@x.invalid; " + std::string(75, 'e'));  // a@ unticked
  // Two rows of four are ticked here and the click ticks all of them, whereas the title of the
  // team choice clears a partial selection. Only a second click, on a full list, unticks.
  l.CliquerTitre();
  EXPECT_TRUE(l.ToutesCochees());
  l.CliquerTitre();
  EXPECT_FALSE(l.Ligne(0).Coche);
}

}  // namespace choix_destinataires_test
