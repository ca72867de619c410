// The student information frames' data: the fields written with their
// refusals (an empty surname, a national number another student holds,
// consultation), the birth date entered on today's date, the first
// selected student, the reference combos, the schooling rows and the lists'
// heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupReferences.h"
#include "netlib/Droits.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/main/InfosEleve.h"

namespace infos_eleve_test {

// Drives the view-model functions behind the student information frames on records each test
// creates through the base fixture's helpers, checking the outcome returned and then the value
// read back. Students, places and modes are addressed by record number, with 0 standing for none,
// while the combos use an index into the displayed list. The working mode is global: two tests
// switch it to consultation near their end and leave it so, and the teardown puts it back. The
// height calculation takes numbers only, so it is tested without the fixture.
class InfosEleve : public eleves_essai::BaseEleves {
 protected:
  void TearDown() override {
    // Reset before the base teardown runs, so that neither it nor a later test in the same process
    // starts from a mode left on consultation.
    ModeTravail = 0;
    BaseEleves::TearDown();
  }
};

TEST_F(InfosEleve, FieldsWrittenAndRefused) {
  const Cardinal dupont = Eleve("DUPONT", "Anne");
  const Cardinal martin = Eleve("MARTIN", "Paul");
  // The surrounding spaces are trimmed before storing. From here on this student is DURAND Anne,
  // which the duplicate check further down depends on.
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::Nom, "  DURAND  "), TIssueEleve::Modifie);
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::Nom), "DURAND");
  // An empty surname is ignored, the name kept.
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::Nom, "   "), TIssueEleve::Ignore);
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::Nom), "DURAND");
  // An ignored entry has no message key, so a caller must test for null before using the result as
  // text.
  EXPECT_EQ(CleIssueEleve(TIssueEleve::Ignore), nullptr);
  // Texts cut to the entry's length.
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::CodePostal, "750012"), TIssueEleve::Modifie);
  // Six characters are entered and five kept; cutting still counts as a modification, not as a
  // refusal.
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::CodePostal), "75001");
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::Cursus, "Bac S"), TIssueEleve::Modifie);
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::Cursus), "Bac S");
  // A national number is unique; an empty one is not.
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::NumeroNational, "1234567890123456"), TIssueEleve::Modifie);
  // Sixteen digits are cut to thirteen, so uniqueness is tested on the stored form: the thirteen
  // digits tried next for the other student collide with it.
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::NumeroNational), "1234567890123");
  EXPECT_EQ(ModifierChampEleve(martin, TChampEleve::NumeroNational, "1234567890123"), TIssueEleve::NumeroPris);
  EXPECT_EQ(ValeurChampEleve(martin, TChampEleve::NumeroNational), "");
  EXPECT_STREQ(CleIssueEleve(TIssueEleve::NumeroPris), "EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja");
  // Emptying the field is accepted although the other student's number is empty too, and it frees
  // the number, which the other student can then take.
  EXPECT_EQ(ModifierChampEleve(dupont, TChampEleve::NumeroNational, ""), TIssueEleve::Modifie);
  EXPECT_EQ(ModifierChampEleve(martin, TChampEleve::NumeroNational, "1234567890123"), TIssueEleve::Modifie);
  // The name, first name and date of another student: the data layer refuses.
  EXPECT_EQ(ModifierChampEleve(martin, TChampEleve::Prenoms, "Anne"), TIssueEleve::Modifie);
  // The previous step made this student MARTIN Anne, which nobody else is called. Taking the
  // surname DURAND would make a second DURAND Anne, so the order of the two changes matters.
  EXPECT_EQ(ModifierChampEleve(martin, TChampEleve::Nom, "DURAND"), TIssueEleve::Echec);
  EXPECT_STREQ(CleIssueEleve(TIssueEleve::Echec), "EcrAffInfosEleveIdentEleveExisteDeja");
  // Consultation changes nothing.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(EleveModifiable());
  EXPECT_EQ(ModifierChampEleve(martin, TChampEleve::Email, "a@b.fr"), TIssueEleve::Refuse);
  // The sex has its own setter, which must respect the consultation mode as the text fields do.
  EXPECT_EQ(ModifierSexeEleveNumero(martin, 1), TIssueEleve::Refuse);
  EXPECT_EQ(ValeurChampEleve(martin, TChampEleve::Email), "");
}

TEST_F(InfosEleve, TodayAsBirthDateLeavesNone) {
  const Cardinal e = Eleve("DUPONT", "Anne");
  // Today is passed in as a day number, so the result does not depend on the machine's clock.
  const double aujourdhui = 46000;
  const struct {
    double saisie, attendue;
  } cas[] = {{40000, 40000}, {aujourdhui + 0.4, 0}, {aujourdhui - 1, aujourdhui - 1}};
  // One student goes through all the rows, so the second finds 40000 already stored: 46000.4 falls
  // on today, and the 0 read back proves the old date was cleared, not merely left alone. The day
  // before, 45999, is kept as entered.
  for (const auto& c : cas) {
    EXPECT_EQ(ModifierDateNaissanceEleveNumero(e, c.saisie, aujourdhui), TIssueEleve::Modifie) << c.saisie;
    TFicheEleve f{};
    ASSERT_TRUE(XiCopierFiche(Eleves(), e, &f));
    EXPECT_EQ(f.DateNaissance, c.attendue) << c.saisie;
  }
}

TEST_F(InfosEleve, SeveralStudentsShowTheFirstInNameOrder) {
  const Cardinal martin = Eleve("MARTIN", "Paul");
  const Cardinal dupont = Eleve("DUPONT", "Zoe");
  const Cardinal dupontA = Eleve("DUPONT", "Anne");
  // MARTIN was created first and stands first in the list given, so neither creation order nor
  // argument order can explain the result.
  EXPECT_EQ(PremierEleveSelectionne(TEnsembleNumeros({martin, dupont})), dupont);
  // With equal surnames the first name decides: Anne comes before Zoe although her record is the
  // newest.
  EXPECT_EQ(PremierEleveSelectionne(TEnsembleNumeros({martin, dupont, dupontA})), dupontA);
  EXPECT_EQ(PremierEleveSelectionne(TEnsembleNumeros()), 0u);
}

TEST_F(InfosEleve, ReferenceCombos) {
  // Records read from a file have an address; the students refer to them through it.
  const auto adresser = [](void* table, Integer adresse) {
    *static_cast<Integer*>(table) = adresse;
    // The address is written through the start of the table's current record, which relies on it
    // being the record's first Integer; this call then stores the change.
    XiModifier(table);
    return XiNumeroCourant(table);
  };
  ASSERT_TRUE(CreerLieu("Rennes"));
  // Must directly follow the creation, because the helper works on whichever record is current.
  // The address values only need to differ from one another.
  const Cardinal rennes = adresser(Lieux(), 100);
  ASSERT_TRUE(CreerLieu("Brest"));
  adresser(Lieux(), 200);
  ASSERT_TRUE(CreerModalite("Concours"));
  adresser(Modalites(), 300);
  const Cardinal e = Eleve("DUPONT");
  // The first entry is blank and the others are sorted: Rennes, created first, ends up at index 2
  // behind Brest.
  EXPECT_EQ(TextesReference(TListeReference::Ville), (std::vector<std::string>{"", "Brest", "Rennes"}));
  EXPECT_EQ(TextesReference(TListeReference::Modalite), (std::vector<std::string>{"", "Concours"}));
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::Ville), 0);
  EXPECT_EQ(ModifierReferenceEleve(e, TListeReference::Ville, 2), TIssueEleve::Modifie);
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::Ville), 2);
  // Town and birthplace draw on the same places but are separate fields, so setting one leaves the
  // other blank.
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::LieuNaissance), 0);
  // This variant takes a record number where the one above takes a combo index; both lead to index
  // 2 for Rennes.
  EXPECT_EQ(AffecterReferenceEleve(e, TListeReference::LieuNaissance, rennes), TIssueEleve::Modifie);
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::LieuNaissance), 2);
  EXPECT_EQ(ModifierReferenceEleve(e, TListeReference::Modalite, 1), TIssueEleve::Modifie);
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::Modalite), 1);
  // Choosing the blank entry removes the reference.
  EXPECT_EQ(ModifierReferenceEleve(e, TListeReference::Ville, 0), TIssueEleve::Modifie);
  EXPECT_EQ(IndexReferenceEleve(e, TListeReference::Ville), 0);
}

TEST_F(InfosEleve, ReferenceEditorAddsRenamesAndRefuses) {
  ASSERT_TRUE(CreerLieu("Rennes"));
  // Remembered to check that an addition does not move the table's current record.
  const Cardinal rennes = XiNumeroCourant(Lieux());
  ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
  Cardinal brest = 0;
  EXPECT_EQ(AjouterElementReference(TListeReference::Ville, "  Brest ", brest), TIssueReference::Fait);
  ASSERT_NE(brest, 0u);
  EXPECT_EQ(LibelleLieu(brest), "Brest");
  // The place's table stays on its former record.
  EXPECT_EQ(XiNumeroCourant(Lieux()), rennes);
  const std::vector<TElementReference> lieux = ElementsReference(TListeReference::LieuNaissance);
  ASSERT_EQ(lieux.size(), 2u);
  EXPECT_EQ(lieux[0].Fiche, brest);
  EXPECT_EQ(lieux[1].Texte, "Rennes");
  // Refusals, each before anything is written, with their messages.
  struct Cas {
    TListeReference liste;
    Cardinal fiche;  // 0: an addition
    const char* libelle;
    TIssueReference issue;
    const char* cle;
  };
  // Labels are compared after trimming, so " Rennes" is a duplicate of Rennes. The third row also
  // shows that a town added through one list is known to the other, and the fourth that a
  // nationality is compared with the countries' nationalities, not with their names.
  const Cas cas[] = {
      {TListeReference::Ville, 0, "   ", TIssueReference::Vide, "EcrLstEditionLibelleVide"},
      {TListeReference::Ville, 0, "Rennes", TIssueReference::Doublon, "EcrLstEditionLibelleExistant"},
      {TListeReference::LieuNaissance, brest, " Rennes", TIssueReference::Doublon, "EcrLstEditionLibelleExistant"},
      {TListeReference::Nationalite, 0, "Française", TIssueReference::Doublon, "EcrLstEditionLibelleExistant"},
      {TListeReference::Modalite, 0, "", TIssueReference::Vide, "EcrLstEditionLibelleVide"},
  };
  for (const Cas& c : cas) {
    Cardinal fiche = 0;
    // Record 0 selects an addition, any other number a rename of that record.
    const TIssueReference issue = c.fiche == 0 ? AjouterElementReference(c.liste, c.libelle, fiche)
                                               : RenommerElementReference(c.liste, c.fiche, c.libelle);
    EXPECT_EQ(issue, c.issue) << c.libelle;
    EXPECT_STREQ(CleIssueReference(issue), c.cle);
  }
  EXPECT_EQ(ElementsReference(TListeReference::Ville).size(), 2u);
  // A record renamed to its own label, or to a new one.
  EXPECT_EQ(RenommerElementReference(TListeReference::Ville, brest, "Brest"), TIssueReference::Fait);
  EXPECT_EQ(RenommerElementReference(TListeReference::Ville, brest, "Quimper"), TIssueReference::Fait);
  EXPECT_EQ(LibelleLieu(brest), "Quimper");
  EXPECT_EQ(CleIssueReference(TIssueReference::Fait), nullptr);
  // A nationality added is a country named after it; admission modes alike.
  Cardinal pays = 0, modalite = 0;
  EXPECT_EQ(AjouterElementReference(TListeReference::Nationalite, "Belge", pays), TIssueReference::Fait);
  EXPECT_EQ(NationalitePays(pays), "Belge");
  EXPECT_EQ(AjouterElementReference(TListeReference::Modalite, "Concours", modalite), TIssueReference::Fait);
  EXPECT_EQ(LibelleModalite(modalite), "Concours");
  // Consultation writes nothing.
  ModeTravail = ModeConsultation;
  Cardinal refuse = 0;
  EXPECT_EQ(AjouterElementReference(TListeReference::Ville, "Vannes", refuse), TIssueReference::Refuse);
  EXPECT_EQ(RenommerElementReference(TListeReference::Ville, brest, "Vannes"), TIssueReference::Refuse);
  EXPECT_STREQ(CleIssueReference(TIssueReference::Refuse), "EcrLstEditionModificationInterdite");
  // The output number is left at 0 when the addition is refused.
  EXPECT_EQ(refuse, 0u);
  EXPECT_EQ(LibelleLieu(brest), "Quimper");
  EXPECT_EQ(ElementsReference(TListeReference::Ville).size(), 2u);
}

TEST_F(InfosEleve, TwoPartsOfOneClassShowTheClassOnce) {
  const Cardinal classe = Classe("2NDE A");
  const Cardinal langues = Partition(classe, "Langues");
  const Cardinal anglais = Partie(langues, "Anglais");
  const Cardinal groupes = Partition(classe, "Groupes");
  const Cardinal g1 = Partie(groupes, "G1");
  const Cardinal latin = Option(classe, "Latin");
  const Cardinal e = Eleve("DUPONT");
  Inscrire(e, classe);
  Inscrire(e, anglais);
  Inscrire(e, g1);
  Inscrire(e, latin);
  // Class, Anglais and G1 give three rows: the class is not repeated for its second partition, and
  // the Latin option is left to the other list.
  const std::vector<TLigneScolarite> td = LignesScolarite(e, false);
  ASSERT_EQ(td.size(), 3u);
  EXPECT_EQ(td[0].Ressource, classe);
  EXPECT_EQ(TexteLigneScolarite(td[0]), "2NDE A");
  // The two parts belong to different partitions and their relative order is not fixed here, so
  // both orders are accepted.
  EXPECT_TRUE((td[1].Ressource == anglais && td[2].Ressource == g1) ||
              (td[1].Ressource == g1 && td[2].Ressource == anglais));
  // The row is built by hand from a kind and a number, which avoids depending on that order. Parts
  // are indented by two spaces and preceded by their partition's name; the option below has the
  // indent only.
  EXPECT_EQ(TexteLigneScolarite({GenrePartieTD, anglais}), "  <Langues> Anglais");
  const std::vector<TLigneScolarite> options = LignesScolarite(e, true);
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].Ressource, classe);
  EXPECT_EQ(TexteLigneScolarite(options[1]), "  Latin");
  EXPECT_TRUE(LignesScolarite(Eleve("MARTIN"), false).empty());
}

TEST(HauteurListesScolarite, ListsAndYearGroup) {
  // Row height 19, lists at 20 in the year group, panel 600, formation 60,
  // admission 80, year group at 100: V = max(130, 315) = 315.
  const struct {
    Integer parties, options, listes, annee;
  } cas[] = {
      {2, 1, 80, 130},    // under four rows: 4 x 19 + 4, V drops to 130
      {6, 2, 121, 171},   // six rows of 20 + 1
      {30, 0, 265, 315},  // capped at V - 20 - 30
  };
  for (const auto& c : cas) {
    // The longer list sets the height: 6 parts and 2 options give 6 x 20 + 1 = 121, not a height
    // for 8 rows. The year group is then the lists plus 20 + 30, so 121 becomes 171. Thirty parts
    // would need 601 and are cut to 315 - 50 = 265.
    const THauteursScolarite h = CalculerHauteurListes(19, 20, 600, 60, 80, 100, c.parties, 19, c.options);
    EXPECT_EQ(h.Listes, c.listes) << c.parties;
    EXPECT_EQ(h.Annee, c.annee) << c.parties;
  }
  EXPECT_EQ(LargeurFicheInfosEleve(1), 400);
  EXPECT_EQ(LargeurFicheInfosEleve(7), 510);
}

}  // namespace infos_eleve_test
