// The access rules of the rights dialog of protected rooms and courses, as
// truth tables: the access a row shows, the choice after a click, the
// propagation between a profile and its users, and the tick shown.
#include "viewmodel/users/DroitsAcces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace droits_acces_test {

// Flags written as six letters over "46..51": P owner of a protected item,
// A allowed on one, N not allowed on one; p, a, n the same for an
// unprotected item; "-" for a clear flag.
TDrapeauxDroitAcces D(const char* s) {
  // Positions are fixed and letters are matched exactly, so the case matters and any other
  // character leaves its flag clear. "-AN---" sets AutoriseProtege and NonAutoriseProtege only.
  // The string must hold six characters, since s[0] to s[5] are read without a length test.
  TDrapeauxDroitAcces d;
  d.ProprietaireProtege = s[0] == 'P';
  d.AutoriseProtege = s[1] == 'A';
  d.NonAutoriseProtege = s[2] == 'N';
  d.ProprietaireLibre = s[3] == 'p';
  d.AutoriseLibre = s[4] == 'a';
  d.NonAutoriseLibre = s[5] == 'n';
  return d;
}

// The summary is built by feeding each item's protection into the previous result, starting from
// 0, which stands for no item seen yet. The first item decides between all and none; a differing
// item turns the summary to ResumeMixte, and a protected item after that does not bring it back.
TEST(DroitsAcces, SummaryMergesItemByItem) {
  EXPECT_EQ(FusionnerEtatProtection(0, true), ResumeTousProteges);
  EXPECT_EQ(FusionnerEtatProtection(0, false), ResumeAucunProtege);
  EXPECT_EQ(FusionnerEtatProtection(ResumeTousProteges, true), ResumeTousProteges);
  EXPECT_EQ(FusionnerEtatProtection(ResumeTousProteges, false), ResumeMixte);
  EXPECT_EQ(FusionnerEtatProtection(ResumeMixte, true), ResumeMixte);
}

// In the expected column 2 is a row without access and 1 a row with access. 3 covers partial
// access, and also the case where nothing will be protected, whatever the flags say.
TEST(DroitsAcces, ShownAccessTable) {
  struct Cas {
    Byte changement, resume;
    bool proprietaire;
    const char* drapeaux;
    Byte attendu;
  };
  // The requested change counts before the present summary. With "-----n" over mixed items,
  // ChangementProteger gives 2, because the refusal on the unprotected item will matter once that
  // item is protected; with ChangementAucun the same flags give 1. In the same way "----a-" gives
  // 1 when unprotected items are about to be protected.
  const Cas cas[] = {
      // nothing protected after the change
      {ChangementAucun, ResumeAucunProtege, false, "-A----", 3},
      {ChangementDeproteger, ResumeTousProteges, true, "-A----", 3},
      // everything protected
      {ChangementProteger, ResumeAucunProtege, false, "----a-", 1},
      {ChangementAucun, ResumeTousProteges, false, "-A----", 1},
      {ChangementAucun, ResumeTousProteges, false, "P-----", 1},   // owner, no owner chosen
      {ChangementAucun, ResumeTousProteges, true, "P-----", 2},    // owner, another owner chosen
      {ChangementAucun, ResumeTousProteges, true, "PA----", 3},    // ... but allowed on some
      {ChangementAucun, ResumeTousProteges, false, "P-N---", 3},   // owner and not allowed on one
      {ChangementAucun, ResumeTousProteges, false, "-AN---", 3},   // allowed on some only
      {ChangementAucun, ResumeTousProteges, false, "--N---", 2},
      {ChangementProteger, ResumeMixte, false, "-----n", 2},
      // mixed
      {ChangementAucun, ResumeMixte, false, "-----n", 1},  // unprotected refusals do not count
      {ChangementAucun, ResumeMixte, true, "P-----", 3},   // owner, another owner chosen
      {ChangementAucun, ResumeMixte, false, "P-----", 1},
      {ChangementAucun, ResumeMixte, false, "--N---", 2},
      {ChangementAucun, ResumeMixte, false, "-AN---", 3},
      {ChangementAucun, ResumeMixte, true, "PA----", 3},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EtatAffiche(c.changement, c.resume, c.proprietaire, D(c.drapeaux)), c.attendu)
        << int(c.changement) << " " << int(c.resume) << " " << c.proprietaire << " " << c.drapeaux;
}

// A click has two outcomes, giving or withdrawing, and what giving means depends on the items.
// When all of them are protected or will be, it gives ChoixTous; over mixed items left as they
// are, it gives ChoixProteges. The fourth argument of BasculerEtatLigne stays false in all these
// cases, so the table says nothing about its effect.
TEST(DroitsAcces, ClickTable) {
  struct Cas {
    Byte choix, changement, resume;
    bool creation;
    const char* drapeaux;
    Byte attendu;
  };
  // An unchanged row has no choice of its own yet, so the click first works out from the flags
  // what the row shows and then reverses it. "--N---" shows 2 and gains access, "-A----" shows
  // access and loses it. A row already at ChoixTous or ChoixProteges goes to ChoixAucun.
  const Cas cas[] = {
      // unchanged row showing no access (2): wide case gives every item
      {ChoixInchange, ChangementAucun, ResumeTousProteges, false, "--N---", ChoixTous},
      {ChoixInchange, ChangementProteger, ResumeMixte, false, "--N---", ChoixTous},
      {ChoixInchange, ChangementAucun, ResumeMixte, false, "--N---", ChoixProteges},
      // unchanged row showing some access: none, or every item in creation
      {ChoixInchange, ChangementAucun, ResumeMixte, false, "-A----", ChoixAucun},
      {ChoixInchange, ChangementAucun, ResumeMixte, true, "-A----", ChoixTous},
      {ChoixTous, ChangementAucun, ResumeMixte, false, "------", ChoixAucun},
      {ChoixProteges, ChangementAucun, ResumeMixte, false, "------", ChoixAucun},
      {ChoixAucun, ChangementAucun, ResumeTousProteges, false, "------", ChoixTous},
      {ChoixAucun, ChangementProteger, ResumeAucunProtege, false, "------", ChoixTous},
      {ChoixAucun, ChangementAucun, ResumeMixte, false, "------", ChoixProteges},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(BasculerEtatLigne(c.choix, c.changement, c.resume, false, c.creation, D(c.drapeaux)), c.attendu)
        << int(c.choix) << " " << int(c.changement) << " " << int(c.resume) << " " << c.creation << " "
        << c.drapeaux;
}

// The vector is flat: a profile row is followed by its users up to the next profile row, so the
// order of rows alone says who belongs to whom. Here rows 1 and 2 belong to row 0, and row 4
// belongs to row 3.
TEST(DroitsAcces, AProfileCarriesItsUsersAndAUserWithdrawnWithdrawsHisProfile) {
  auto lignes = [] {
    std::vector<TLigneDroitAcces> l(5);
    l[0].Nom = "Profs";
    l[1].EstUtilisateur = l[2].EstUtilisateur = true;
    l[3].Nom = "Vie scolaire";
    l[4].EstUtilisateur = true;
    for (auto& x : l) x.Choix = ChoixAucun;
    return l;
  };
  // One digit per row, in row order. The strings below read 1 for ChoixTous and 3 for ChoixAucun.
  auto choix = [](const std::vector<TLigneDroitAcces>& l) {
    std::string s;
    for (const auto& x : l) s += char('0' + x.Choix);
    return s;
  };
  auto l = lignes();
  // Each call works on the rows left by the call before it, so these steps cannot be reordered
  // without changing the expected strings.
  BasculerLigne(l, 0, ChangementAucun, ResumeTousProteges, false, false, false);
  EXPECT_EQ(choix(l), "33333");  // the box is unticked: nothing
  // Row 0 goes from 3 to 1 and takes rows 1 and 2 with it. The propagation stops at row 3, the
  // next profile.
  BasculerLigne(l, 0, ChangementAucun, ResumeTousProteges, false, false, true);
  EXPECT_EQ(choix(l), "11133");
  // Withdrawing user row 2 also sets its profile row 0 to 3, because a profile left with access
  // would still cover that user. Row 1 keeps the 1 it received, now as a choice of its own.
  BasculerLigne(l, 2, ChangementAucun, ResumeTousProteges, false, false, true);
  EXPECT_EQ(choix(l), "31333");
  BasculerLigne(l, 4, ChangementAucun, ResumeTousProteges, false, false, true);
  EXPECT_EQ(choix(l), "31331");  // given access: the profile row stays
}

// Verte is full access, Grise access to part of the items, Aucune no access. Being the chosen
// owner wins over the rest: with estProprietaire set, the tick is green even for ChoixAucun or for
// the flags "--N---".
TEST(DroitsAcces, TickTable) {
  struct Cas {
    Byte choix, changement, resume;
    bool proprietaireChoisi, creation, estProprietaire;
    const char* drapeaux;
    TCocheAcces attendue;
  };
  using T = TCocheAcces;
  // The same choice can give different ticks. ChoixProteges is green over mixed items left as they
  // are, but grey when all are protected or about to be. ChoixAucun with "P-----" is grey while no
  // new owner is chosen, since the present owner keeps his items, and empty once another owner is.
  const Cas cas[] = {
      {ChoixTous, 0, ResumeMixte, false, true, false, "------", T::Verte},
      {ChoixAucun, 0, ResumeMixte, true, true, true, "------", T::Verte},
      {ChoixAucun, 0, ResumeMixte, false, true, false, "------", T::Aucune},
      {ChoixInchange, 0, ResumeMixte, false, false, false, "-A----", T::Verte},
      {ChoixInchange, 0, ResumeMixte, false, false, false, "-AN---", T::Grise},
      {ChoixInchange, 0, ResumeMixte, false, false, false, "--N---", T::Aucune},
      {ChoixInchange, 0, ResumeMixte, true, false, true, "--N---", T::Verte},
      {ChoixProteges, 0, ResumeMixte, false, false, false, "------", T::Verte},
      {ChoixProteges, ChangementProteger, ResumeMixte, false, false, false, "------", T::Grise},
      {ChoixProteges, 0, ResumeTousProteges, false, false, false, "------", T::Grise},
      {ChoixAucun, 0, ResumeMixte, false, false, false, "P-----", T::Grise},
      {ChoixAucun, 0, ResumeMixte, true, false, false, "P-----", T::Aucune},
      {ChoixAucun, 0, ResumeMixte, true, false, true, "------", T::Verte},
  };
  // Zero-based position in the table, printed on failure to find the case that broke.
  int i = 0;
  for (const Cas& c : cas) {
    TLigneDroitAcces l;
    // All the cases are user rows; the tick of a profile row is not covered by this table.
    l.EstUtilisateur = true;
    l.Choix = c.choix;
    l.Drapeaux = D(c.drapeaux);
    EXPECT_EQ(CocheAcces(l, c.changement, c.resume, c.proprietaireChoisi, c.creation, c.estProprietaire), c.attendue)
        << "cas " << i;
    ++i;
  }
}

// The inverse of D, with the same letters at the same positions. The two must change together, or
// the strings expected below no longer mean what D reads.
std::string Lettres(const TDrapeauxDroitAcces& d) {
  std::string s = "------";
  if (d.ProprietaireProtege) s[0] = 'P';
  if (d.AutoriseProtege) s[1] = 'A';
  if (d.NonAutoriseProtege) s[2] = 'N';
  if (d.ProprietaireLibre) s[3] = 'p';
  if (d.AutoriseLibre) s[4] = 'a';
  if (d.NonAutoriseLibre) s[5] = 'n';
  return s;
}

// The rows from the users base (modification profiles and their users who
// do not administer the base) and their flags over two items.
TEST(DroitsAcces, RowsFromTheUsersBaseAndTheirFlags) {
  // NumeroBaseCourante is a global that this test overwrites further down, hence the guard taken
  // before anything else.
  testsupport::HookGuard garde;
  garde.Keep(NumeroBaseCourante);
  // The users tables are global too. They are emptied before loading, so that accounts left by
  // another test cannot add rows to the list checked below, and emptied again at the end.
  LibererTablesUtilisateurs();
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  ChargerBaseUtilisateurs(nullptr, nullptr);
  // The search functions answer whether they found something and leave the result as the current
  // record, here ProfilsServeurs. The assertion has to stop the test on failure, because the next
  // line reads through that pointer.
  ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
  NumeroBaseCourante = ProfilsServeurs->Numero;
  // Finds or creates the group, then gives it the wanted kind and returns its number. Both
  // branches leave the group current in GroupesUtilisateurs. The checks are EXPECT and not ASSERT
  // because a fatal assertion returns without a value, which a lambda returning a number does not
  // allow.
  auto profil = [](const std::string& nom, Byte genre) {
    if (!ChercherGroupeParNom(nom)) {
      EXPECT_TRUE(CreerGroupe(nom));
    }
    // The kind is changed on a copy, which ModifierGroupe then writes back.
    TypeGroupeUtilisateurs g = *GroupesUtilisateurs;
    g.Genre = genre;
    EXPECT_TRUE(ModifierGroupe(g));
    return g.Numero;
  };
  const Cardinal profs = profil("Profs", GenreGroupeModification), vie = profil("Vie", GenreGroupeModification);
  const Cardinal cons = profil("Lecture", GenreGroupeConsultation);
  ASSERT_TRUE(ChercherGroupeAdministration());
  const Cardinal admin = GroupesUtilisateurs->Numero;
  struct Compte {
    const char* code;
    Cardinal profil;
  };
  // BOB is created before ANN so that the order of the rows can be told from the order of
  // creation. CAT and DAN are there to be left out.
  for (const Compte& c : {Compte{"BOB", profs}, Compte{"ANN", profs}, Compte{"CAT", cons}, Compte{"DAN", admin},
                          Compte{"EVE", vie}}) {
    // The new account becomes the current record of Utilisateurs, and the next line takes its
    // number from there.
    ASSERT_TRUE(CreerUtilisateur(c.code));
    ASSERT_TRUE(AffecterUtilisateur(Utilisateurs->Numero, c.profil, NumeroBaseCourante)) << c.code;
  }
  auto lignes = LignesDroitsAcces();
  std::string noms;
  for (const auto& l : lignes) noms += (l.EstUtilisateur ? l.Nom : "[" + l.Nom + "]") + " ";
  // Brackets mark the profile rows. CAT (consultation) and DAN (administration) are missing along
  // with their profiles, ANN comes before BOB, and a modification profile without users,
  // [Modification], still has its row.
  EXPECT_EQ(noms, "[Modification] [Profs] ANN BOB [Vie] EVE ");

  // The entry "profs" is meant to match the group "Profs", so names must be compared without
  // regard to case.
  std::vector<TItemProtege> items(2);
  items[0] = {true, "ANN", {{EntreeProfil, "profs"}}};
  items[1] = {false, "SPR", {{EntreeUtilisateur, "EVE"}}};
  PositionnerDrapeaux(lignes, items);
  std::string drapeaux;
  for (const auto& l : lignes) drapeaux += Lettres(l.Drapeaux) + " ";
  // The protected item belongs to ANN, so she gets P and not A although her profile is listed,
  // while BOB gets A through that profile. On the unprotected item EVE has an entry of her own and
  // gets a, but her profile [Vie] stays at n: a user's entry does not rise to the profile.
  EXPECT_EQ(drapeaux, "--N--n -A---n P----n -A---n --N--n --N-a- ");
  EXPECT_EQ(ResumeProtection(items), ResumeMixte);
  EXPECT_EQ(ResumeProtection({}), 0);
  // An owner is proposed only when the items agree. ANN and SPR differ, so the answer is empty;
  // two items of ANN give "ANN"; an item without owner falls back on the name passed in.
  EXPECT_EQ(ProprietairePropose(items, "BOB"), "");
  EXPECT_EQ(ProprietairePropose({items[0], items[0]}, "BOB"), "ANN");
  EXPECT_EQ(ProprietairePropose({TItemProtege{}}, "BOB"), "BOB");
  LibererTablesUtilisateurs();
}

// Validation over one item: the protection and owner written, and the
// protection entries deleted and added row by row.
TEST(DroitsAcces, ValidationChangesTheItemAndItsEntries) {
  auto ligne = [](bool utilisateur, const char* nom, Byte choix) {
    TLigneDroitAcces l;
    l.EstUtilisateur = utilisateur;
    l.Nom = nom;
    l.Choix = choix;
    return l;
  };
  // Writes each entry as kind:name, 0 for a profile and 1 for a user, in the order returned, so
  // the order of the entries is checked as well.
  auto texte = [](const std::vector<std::pair<Byte, std::string>>& e) {
    std::string s;
    for (const auto& x : e) s += std::to_string(x.first) + ":" + x.second + " ";
    return s;
  };
  struct Cas {
    const char* nom;
    TItemProtege item;
    std::vector<TLigneDroitAcces> lignes;
    Byte changement;
    std::string proprietaire;
    bool modifier, protege;
    std::string proprietaireApres, suppressions, ajouts;
  };
  // An empty proprietaire means that no new owner was chosen: the item keeps its own, or gets SPR
  // if it has none and is being protected. A user covered by his profile, or who is the owner,
  // needs no entry. With Profs unchanged and ANN and BOB both at ChoixTous on ANN's item, only
  // "1:BOB" is added. Withdrawing access from somebody who has no entry deletes nothing.
  const std::vector<Cas> cas = {
      {"protéger sans propriétaire : le superviseur, le profil ajouté",
       {false, "", {}}, {ligne(false, "Profs", ChoixTous), ligne(true, "ANN", ChoixTous)},
       ChangementProteger, "", true, true, "SPR", "", "0:Profs "},
      {"le profil reçoit tout : l'entrée propre de l'utilisateur part",
       {true, "ANN", {{EntreeUtilisateur, "BOB"}}}, {ligne(false, "Profs", ChoixProteges), ligne(true, "BOB", ChoixProteges)},
       ChangementAucun, "", false, true, "ANN", "1:BOB ", "0:Profs "},
      {"retirer un profil et un utilisateur",
       {true, "ANN", {{EntreeProfil, "Profs"}, {EntreeUtilisateur, "EVE"}}},
       {ligne(false, "Profs", ChoixAucun), ligne(true, "BOB", ChoixAucun), ligne(false, "Vie", ChoixInchange),
        ligne(true, "EVE", ChoixAucun)},
       ChangementAucun, "", false, true, "ANN", "0:Profs 1:EVE ", ""},
      {"un utilisateur seul, pas le propriétaire",
       {false, "ANN", {}}, {ligne(false, "Profs", ChoixInchange), ligne(true, "ANN", ChoixTous), ligne(true, "BOB", ChoixTous)},
       ChangementAucun, "", false, false, "ANN", "", "1:BOB "},
      {"accès aux protégés d'un élément libre : rien",
       {false, "ANN", {}}, {ligne(false, "Profs", ChoixInchange), ligne(true, "BOB", ChoixProteges)},
       ChangementAucun, "", false, false, "ANN", "", ""},
      {"nouveau propriétaire listé : son entrée part",
       {true, "ANN", {{EntreeUtilisateur, "BOB"}}}, {ligne(false, "Profs", ChoixInchange), ligne(true, "BOB", ChoixInchange)},
       ChangementAucun, "BOB", true, true, "BOB", "1:BOB ", ""},
      {"déprotéger garde le propriétaire",
       {true, "ANN", {}}, {}, ChangementDeproteger, "", true, false, "ANN", "", ""},
  };
  for (const auto& c : cas) {
    // Protege and Proprietaire are the state after validation and are filled even when
    // ModifierProtection is false, as in the cases that touch entries only.
    const auto r = ChangementsItem(c.item, c.lignes, c.changement, c.proprietaire);
    EXPECT_EQ(r.ModifierProtection, c.modifier) << c.nom;
    EXPECT_EQ(r.Protege, c.protege) << c.nom;
    EXPECT_EQ(r.Proprietaire, c.proprietaireApres) << c.nom;
    EXPECT_EQ(texte(r.Suppressions), c.suppressions) << c.nom;
    EXPECT_EQ(texte(r.Ajouts), c.ajouts) << c.nom;
  }
}

// The dialog's handlers: the protected box's change and whether the rows
// show, the owner's profile given access, and whether validating changes
// something.
TEST(DroitsAcces, TheBoxTheOwnersProfileAndWhatChanged) {
  struct Cas {
    Byte etat, resume, changement;
    bool visibles;
  };
  // The change is the difference between the box (0 clear, 1 ticked, 2 grey) and the present
  // summary. Ticking when all is already protected asks for nothing, while ticking over mixed
  // items asks for ChangementProteger.
  const Cas cas[] = {
      {0, ResumeAucunProtege, ChangementAucun, false},      {1, ResumeAucunProtege, ChangementProteger, true},
      {0, ResumeTousProteges, ChangementDeproteger, false}, {1, ResumeTousProteges, ChangementAucun, true},
      {2, ResumeMixte, ChangementAucun, true},               {0, ResumeMixte, ChangementDeproteger, false},
      {1, ResumeMixte, ChangementProteger, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ChangementDemande(c.etat, c.resume), c.changement) << int(c.etat) << " " << int(c.resume);
    EXPECT_EQ(LignesVisibles(c.changement, c.resume), c.visibles) << int(c.etat) << " " << int(c.resume);
  }

  std::vector<TLigneDroitAcces> l(5);
  l[0].Nom = "Profs";
  l[1].EstUtilisateur = l[2].EstUtilisateur = true;
  l[1].Nom = "ABC";
  l[2].Nom = "DEF";
  l[3].Nom = "Vie scolaire";
  l[4].EstUtilisateur = true;
  l[4].Nom = "GHI";
  // Captures the rows by reference, so each call reads their state at that moment.
  auto choix = [&l] {
    std::string s;
    for (const auto& x : l) s += char('0' + x.Choix);
    return s;
  };
  // Any one of three things counts as a modification: another owner, a change of protection, or a
  // row whose choice was touched. Rows fresh from construction do not count, which is why this
  // check comes before the rows are ticked.
  EXPECT_FALSE(ModificationDemandee(l, ChangementAucun, "ABC", "ABC"));
  EXPECT_TRUE(ModificationDemandee(l, ChangementAucun, "DEF", "ABC"));
  EXPECT_TRUE(ModificationDemandee(l, ChangementProteger, "ABC", "ABC"));
  // The owner is looked up without regard to case: "def" finds row 2, and from there its profile
  // row 0, whose whole group receives access.
  CocherToutLesUtilisateursDuGroupe(l, "def", ChangementProteger, ResumeAucunProtege, false);
  EXPECT_EQ(choix(), "11133");
  EXPECT_TRUE(ModificationDemandee(l, ChangementAucun, "ABC", "ABC"));
  // The rows are cleared before the new owner's group is ticked: Profs falls back to 3 when GHI,
  // of the second profile, becomes owner.
  CocherToutLesUtilisateursDuGroupe(l, "GHI", ChangementAucun, ResumeTousProteges, true);
  EXPECT_EQ(choix(), "33311");
  // An owner without a row (an administrator): nobody keeps access.
  CocherToutLesUtilisateursDuGroupe(l, "SPR", ChangementProteger, ResumeAucunProtege, false);
  EXPECT_EQ(choix(), "33333");
  DecocherTousLesUtilisateursEtGroupes(l);
  EXPECT_EQ(choix(), "33333");
}

}  // namespace droits_acces_test
