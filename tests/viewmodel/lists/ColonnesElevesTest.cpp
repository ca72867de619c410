// The student columns: what the cells show and the rules of the in-place
// entries (creation line and rows).
#include "viewmodel/lists/ColonnesEleves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// The fixture connects a supervisor, builds the resource and student tables, and adds a class C1,
// a part P1 attached to it and two students, Durand Li and Martin Anne. The entry functions take a
// record number for an existing student, or 0 for the creation line, whose typed values wait in
// the global EleveEnSaisie. Their outcome is read from the result's flags, from the stored record
// and from the beeps and messages recorded by the hooks. The cell functions read the current
// record, hence the XiLire calls before them.
class ColonnesElevesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ReglagesConserves);
    hooks_.Keep(ModeTravail);
    hooks_.Keep(EleveEnSaisie);
    hooks_.Keep(EleveEnSaisieACreer);
    // Beeps, change signals and messages are recorded instead of shown. The message hook answers
    // ID_OK, so a refusal returns at once and its text can be compared.
    hooks_.Replace(BipSaisieEleve, [this] { ++bips; });
    hooks_.Replace(SignalerModificationHook, [this] { ++signaux; });
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    CreerTableRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableVisibiliteEleves();
    classe = Ressource(GenreClasse, "C1", 0);
    partie = Ressource(GenrePartieTD, "P1", 1);
    // The part resolves to its class and every other resource to itself. The colour test relies on
    // this link to treat a student who is in P1 but not in C1.
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) { return r == partie ? classe : r; };
    // The creation leaves the new student current, so his number must be taken before the next one
    // is created.
    ASSERT_TRUE(CreerEleve("Durand", "Li", 0));
    durand = XiNumeroCourant(Eleves());
    ASSERT_TRUE(CreerEleve("Martin", "Anne", 0));
    martin = XiNumeroCourant(Eleves());
    // The creation line is global state: left as it was, a name typed in one test would still be
    // there in the next.
    EleveEnSaisie = TFicheEleve{};
    // Dates are compared for equality, so the time of day is dropped and a whole day number kept.
    aujourdhui = double(Integer(Date()));
  }
  void TearDown() override {
    // The tables are released in the reverse order of their creation, those that link students and
    // resources before the ones they refer to.
    LibererTableVisibiliteEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    // The record is prepared in the table's current buffer and stored by Ajouter, so the fields
    // must be filled between the two. The identifier comes from a running counter to remain
    // distinct.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  TFicheEleve Fiche(Cardinal e) {
    TFicheEleve f{};
    EXPECT_TRUE(XiCopierFiche(Eleves(), e, &f));
    return f;
  }

  testsupport::HookGuard hooks_;
  Cardinal classe = 0, partie = 0, durand = 0, martin = 0;
  std::vector<std::string> messages;
  Integer bips = 0, signaux = 0;
  double aujourdhui = 0;
};

TEST_F(ColonnesElevesTest, LaLigneDeCreationCreeLEleve) {
  // A filter is set first so that its removal by the creation can be seen.
  FixerFiltreEleves(3);
  // Surrounding spaces are dropped, "  Petit " becoming "Petit", and the first name gets a
  // capital, "li an" becoming "Li an". Continuer tells the list to move on to the next cell.
  EXPECT_TRUE(SaisirNomEleve(0, "  Petit ").Continuer);
  EXPECT_TRUE(SaisirPrenomEleve(0, "li an").Continuer);
  EXPECT_EQ(ContenuCreationEleve(ColEleveNom, true).Texte, "Petit");
  // The date is the entry that creates the student from the names typed so far; until then they
  // exist in EleveEnSaisie alone.
  const TResultatSaisie r = SaisirDateEleve(0, aujourdhui, aujourdhui);
  ASSERT_TRUE(r.Accepte);
  EXPECT_TRUE(r.Continuer);
  const Cardinal petit = XiNumeroCourant(Eleves());
  EXPECT_EQ(NomEleve(petit), "Petit");
  EXPECT_EQ(Fiche(petit).DateNaissance, 0.0);  // today stands for no date
  EXPECT_EQ(Fiche(petit).Marque, 1);
  EXPECT_EQ(FiltreEleves(), FiltreAucun);  // the class shown no longer holds every student listed
  EXPECT_EQ(NomCompletEleve(), "PETIT Li an");
  // The same student again is refused, the line kept for a correction.
  messages.clear();
  // The creation by the date leaves the names in EleveEnSaisie, so entering a date again without
  // retyping them tries the same student and meets the duplicate check.
  EXPECT_FALSE(SaisirDateEleve(0, 0, aujourdhui).Accepte);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupAffEleveDejaDansListe");
  EXPECT_EQ(LireChaineCourte(EleveEnSaisie.Nom, 25), "Petit");
}

// The creation line left before its date (after the surname or the first
// name): the student made once as the date's entry would make him; refused
// with the list's message when the same student (case ignored) exists.
TEST_F(ColonnesElevesTest, UneLigneQuitteeAvantSaDateCreeLEleve) {
  // Leaving a line that was never filled must not create a nameless student, so it is not
  // accepted.
  NouvelEleveEnSaisie();
  EXPECT_FALSE(TerminerCreationEleve().Accepte);  // nothing typed
  ASSERT_TRUE(SaisirNomEleve(0, "Petit").Accepte);
  ASSERT_TRUE(SaisirPrenomEleve(0, "Lou").Accepte);
  // The counts below are relative to this number, which already includes the two students made by
  // SetUp.
  const Cardinal avant = XiNombreFiches(Eleves());
  const TResultatSaisie r = TerminerCreationEleve();
  EXPECT_TRUE(r.Accepte);
  // The list has to be refreshed, but Continuer is false: the line has been left, so there is no
  // next cell to go to.
  EXPECT_TRUE(r.Actualiser);
  EXPECT_FALSE(r.Continuer);
  ASSERT_EQ(XiNombreFiches(Eleves()), avant + 1);
  EXPECT_EQ(NomCompletEleve(), "PETIT Lou");
  EXPECT_EQ(LireChaineCourte(EleveEnSaisie.Nom, 25), "");  // the line is new
  EXPECT_FALSE(TerminerCreationEleve().Accepte);           // made once

  // Made by the date's entry, he is not made again when the line is left.
  ASSERT_TRUE(SaisirNomEleve(0, "Roux").Accepte);
  ASSERT_TRUE(SaisirDateEleve(0, 0, aujourdhui).Accepte);
  // The date's entry has already made Roux, so leaving the line neither adds a second record nor
  // counts as a new creation: the total is two above the start, Petit and Roux.
  EXPECT_FALSE(TerminerCreationEleve().Accepte);
  EXPECT_EQ(XiNombreFiches(Eleves()), avant + 2);

  NouvelEleveEnSaisie();
  ASSERT_TRUE(SaisirNomEleve(0, "durand").Accepte);
  ASSERT_TRUE(SaisirPrenomEleve(0, "LI").Accepte);
  messages.clear();
  EXPECT_FALSE(TerminerCreationEleve().Accepte);
  EXPECT_EQ(messages, std::vector<std::string>{"SupAffEleveDejaDansListe"});
  // The first refusal uses up the pending creation; a second departure from the line is silent and
  // the message count stays at 1.
  EXPECT_FALSE(TerminerCreationEleve().Accepte);  // refused once, not twice
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(XiNombreFiches(Eleves()), avant + 2);
}

TEST_F(ColonnesElevesTest, LaCelluleSexeDeLaLigneDeCreation) {
  ASSERT_TRUE(XiLire(Eleves(), martin));
  // The entry is trimmed before it is judged, so the message quotes "x" without its spaces. A
  // refusal gives a beep and a message and leaves the stored value alone.
  const TResultatSaisie refus = SaisirSexeEleve(martin, " x ");
  EXPECT_FALSE(refus.Accepte);
  EXPECT_EQ(bips, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "x SupAffEleveNEstPasValide");
  EXPECT_EQ(Fiche(martin).Sexe, 0);
  // Both cases of the letter are accepted: "f" stores 1 here and "M" stores 0 again below.
  const TResultatSaisie f = SaisirSexeEleve(martin, "f");
  EXPECT_TRUE(f.Accepte);
  EXPECT_TRUE(f.Continuer);
  EXPECT_EQ(Fiche(martin).Sexe, 1);
  // An entry on an existing student also marks the creation line's record.
  EXPECT_EQ(EleveEnSaisie.Marque, 1);
  EXPECT_TRUE(SaisirSexeEleve(martin, "M").Accepte);
  EXPECT_EQ(Fiche(martin).Sexe, 0);
}

TEST_F(ColonnesElevesTest, UnNumeroNationalDejaPrisEstRefuse) {
  // Sixteen characters are typed and the first 13 are kept, "0123456789ABC"; the duplicate check
  // further down is made against this shortened value.
  ASSERT_TRUE(SaisirNumeroNationalEleve(durand, "0123456789ABCDEF").Accepte);
  // The current record is still Martin, the last student created, whose number is empty; the entry
  // for Durand must not leave Durand current.
  EXPECT_EQ(NumeroNationalEleve(), "");  // the current record is kept
  ASSERT_TRUE(XiLire(Eleves(), durand));
  EXPECT_EQ(NumeroNationalEleve(), "0123456789ABC");  // 13 characters typed
  const TResultatSaisie r = SaisirNumeroNationalEleve(martin, "0123456789ABC");
  EXPECT_FALSE(r.Accepte);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja");
  EXPECT_EQ(LireChaineCourte(Fiche(martin).NumeroNational, 16), "");
  // A student's own number is not a duplicate of itself. It is accepted, but as nothing changes,
  // no refresh is asked for.
  const TResultatSaisie meme = SaisirNumeroNationalEleve(durand, "0123456789ABC");
  EXPECT_TRUE(meme.Accepte);
  EXPECT_FALSE(meme.Actualiser);
  EXPECT_TRUE(SaisirNumeroNationalEleve(martin, "").Accepte);  // empty: never a duplicate
}

TEST_F(ColonnesElevesTest, DateDeNaissanceDUnEleveExistant) {
  // A birth date after today is refused, and the message quotes the date typed in front of its
  // key.
  const TResultatSaisie futur = SaisirDateEleve(durand, aujourdhui + 2, aujourdhui);
  EXPECT_FALSE(futur.Accepte);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], FormatDateTime("dd/mm/yyyy", aujourdhui + 2) + " SupAffEleveNEstPasDateValide");
  EXPECT_TRUE(SaisirDateEleve(durand, aujourdhui - 6000, aujourdhui).Accepte);
  EXPECT_EQ(Fiche(durand).DateNaissance, aujourdhui - 6000);
  // Today's date is how the entry says "no date", so it clears the value stored just before to 0
  // instead of recording a birth today.
  EXPECT_TRUE(SaisirDateEleve(durand, aujourdhui, aujourdhui).Accepte);
  EXPECT_EQ(Fiche(durand).DateNaissance, 0.0);
}

TEST_F(ColonnesElevesTest, UnNomVideEstRefuseSansMessage) {
  // A name made of spaces is empty once trimmed. It is refused with a beep alone, unlike a
  // duplicate, which has a message.
  EXPECT_FALSE(SaisirNomEleve(durand, "   ").Accepte);
  EXPECT_EQ(bips, 1);
  EXPECT_TRUE(messages.empty());
  // This makes the student "Martin Li", so that changing the surname to Durand would produce an
  // existing pair. The check is on both names together: sharing a first name is allowed.
  EXPECT_TRUE(SaisirPrenomEleve(martin, "Li").Accepte);
  EXPECT_FALSE(SaisirNomEleve(martin, "Durand").Accepte);  // "Durand Li" exists
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupAffEleveDejaDansListe");
  EXPECT_EQ(NomEleve(martin), "Martin");
}

TEST_F(ColonnesElevesTest, LaVisibiliteSeChangeMemeEnConsultationSansToucherLaBase) {
  // The student starts visible, so the first toggle must show the barred eye and the second the
  // plain one.
  ASSERT_TRUE(CreerVisibiliteEleve(durand, 1));
  ModeTravail = ModeConsultation;
  EXPECT_TRUE(ModificationColonneEleveAutorisee(ColEleveVisible));
  EXPECT_FALSE(ModificationColonneEleveAutorisee(ColEleveNom));
  EXPECT_FALSE(CreationEleveAutorisee());
  // Copies of the record are taken before and after the toggle because visibility is kept apart
  // from the student: his name and Publie must come out unchanged.
  const TFicheEleve avant = Fiche(durand);
  EXPECT_TRUE(BasculerVisibiliteEleve(durand).Accepte);
  ASSERT_TRUE(XiLire(Eleves(), durand));
  EXPECT_EQ(ContenuCelluleEleve(ColEleveVisible, {}).Image, "OeilBarre");
  const TFicheEleve apres = Fiche(durand);
  EXPECT_EQ(LireChaineCourte(apres.Nom, 25), LireChaineCourte(avant.Nom, 25));
  EXPECT_EQ(apres.Publie, avant.Publie);
  EXPECT_TRUE(BasculerVisibiliteEleve(durand).Accepte);
  EXPECT_EQ(ContenuCelluleEleve(ColEleveVisible, {}).Image, "Oeil");
}

TEST_F(ColonnesElevesTest, CouleurDuNomSelonClassesEtParties) {
  ASSERT_TRUE(AjouterEleveARessource(martin, partie));
  struct Cas {
    Cardinal eleve;
    bool selectionnee;
    TCouleurTexteEleve couleur;
    bool italique;
  };
  // Durand belongs to nothing: red and italic. Martin is in the part but not in its class: red and
  // upright. Selecting the row turns the text white whatever the reason for the red.
  const Cas cas[] = {
      {durand, false, TCouleurTexteEleve::Rouge, true},
      {martin, false, TCouleurTexteEleve::Rouge, false},
      {martin, true, TCouleurTexteEleve::Blanc, false},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiLire(Eleves(), c.eleve));
    const TCelluleEleve cellule = ContenuCelluleEleve(ColEleveNom, {c.selectionnee, true, false});
    EXPECT_EQ(cellule.Couleur, c.couleur) << c.eleve;
    EXPECT_EQ(cellule.Italique, c.italique) << c.eleve;
  }
  // Once in the class, Durand has nothing left to report and his name goes back to black. The
  // class cell then shows C1, and the stored sex 0 gives the SexeMars image.
  ASSERT_TRUE(AjouterEleveARessource(durand, classe));
  ASSERT_TRUE(XiLire(Eleves(), durand));
  EXPECT_EQ(ContenuCelluleEleve(ColEleveNom, {}).Couleur, TCouleurTexteEleve::Noir);
  EXPECT_EQ(ContenuCelluleEleve(ColEleveClasse, {}).Texte, "C1");
  EXPECT_EQ(ContenuCelluleEleve(ColEleveSexe, {}).Image, "SexeMars");
}

TEST_F(ColonnesElevesTest, LInvitationDeLaLigneDeCreation) {
  // With false as second argument the untouched line shows its invitation; the creation test above
  // passes true and gets the text typed.
  TLigneCreationEleve l = ContenuCreationEleve(ColEleveNom, false);
  EXPECT_TRUE(l.Invite);
  EXPECT_EQ(l.Texte, "SupConstNouveau1");
  // No student can be created in consultation, so the line must not invite the user to do so.
  ModeTravail = ModeConsultation;
  l = ContenuCreationEleve(ColEleveNom, false);
  EXPECT_FALSE(l.Invite);
  EXPECT_EQ(l.Texte, "");
}

}  // namespace
