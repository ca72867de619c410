// The resource lists' rows, type-ahead, cells and cell values, over a small
// base of teachers and rooms.
#include "viewmodel/lists/ColonnesRessources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "data/courses/SupControleCFA.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "display/HotesAffichageFactices.h"
#include "viewmodel/lists/EditionListes.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

using listesessai::CodeDe;
using listesessai::EntrerRessource;
using listesessai::NomDe;
using listesessai::NombreMoisDe;

// The list type and the kind are globals that the list functions read, so SetUp puts both back on
// the teachers before each test. A test on rooms switches them itself, and nothing in TearDown
// undoes that.
class ColonnesRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    listesessai::OuvrirBase(base);
    TypeListeCourante = TypeListeProfesseurs;
    GenreListeCourante = GenreProfesseur;
  }
  void TearDown() override { listesessai::FermerBase(); }
  // The names of the rows, walked as the list paints them.
  static std::vector<std::string> Lignes() {
    std::vector<std::string> noms;
    // The walk moves the current record: going to row 1 makes it current, each advance moves on,
    // and a false answer ends the loop, so a list without rows gives an empty vector. A caller
    // that needs a given row must go to it again afterwards.
    for (bool encore = AccederLigneRessource(1); encore; encore = AvancerLigneRessource())
      noms.push_back(NomRessourceCourante());
    return noms;
  }
  // The texts pile up in the fake host in the order they were shown. A test that checks several
  // entries clears them between two checks.
  std::vector<std::string> Messages() const {
    std::vector<std::string> t;
    for (const auto& m : hotes.messages) t.push_back(m.texte);
    return t;
  }

  testsupport::HotesAffichageFactices hotes;
  listesessai::TBaseListes base;
};

TEST_F(ColonnesRessources, TheRowsAreTheListedAndExtractedRelationsOfTheKind) {
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Arnaud", "Blanc", "Colin", "Durand"}));
  EXPECT_EQ(NombreLignesListeRessources(), 4);
  ASSERT_TRUE(AccederLigneRessource(3));
  EXPECT_EQ(NomRessourceCourante(), "Colin");
  EXPECT_EQ(RangLigneRelationCourante(), 3);
  // One past the four rows is refused with false, which is also how a caller learns that there is
  // no such row.
  EXPECT_FALSE(AccederLigneRessource(5));
  // Only the kind changes here while the list type stays on the teachers, so it is the kind that
  // decides which relations are rows.
  GenreListeCourante = GenreSalle;
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Labo", "Salle 1", "Salle 2"}));
}

TEST_F(ColonnesRessources, TypeAheadFindsTheFirstRowAtOrAfterTheTypedName) {
  struct Cas {
    const char* tape;
    Integer ligne;
  };
  // The comparison ignores case and takes the first name not before the typed text. "Be" comes
  // after Arnaud and before Blanc, hence row 2, while "e" is past Durand and gives the last row,
  // 4, rather than 5 or 0.
  const Cas cas[] = {
      {"", 1},        {"a", 1},     {"ARNAUD", 1}, {"b", 2},  {"Be", 2},  // Bertin is no row: Blanc
      {"bl", 2},      {"c", 3},     {"Colin", 3},  {"Co", 3}, {"d", 4},
      {"durand", 4},  {"e", 4},     {"zzz", 4},  // beyond the last resource: the number of rows
  };
  // The search must leave the current resource and relation where they were, because the cells
  // being painted are read from them. Both positions are compared after the whole series of
  // searches.
  const Cardinal avantRessource = UniteRessources.Courant();
  const Cardinal avantRelation = UniteRelationsRessources.Courant();
  for (const Cas& c : cas) EXPECT_EQ(ChercherLigneRessource(c.tape), c.ligne) << '"' << c.tape << '"';
  EXPECT_EQ(UniteRessources.Courant(), avantRessource);
  EXPECT_EQ(UniteRelationsRessources.Courant(), avantRelation);
}

TEST_F(ColonnesRessources, TheGhostNamesTheFirstSelectedRow) {
  EXPECT_EQ(TexteFantomeListeRessource(), "");
  // The selection holds the row's own number as LigneDe gives it, not the resource's number. The
  // ghost reads Selection, whereas the commands tested further down work on SelectionAffichee.
  TableIndInsererTrie(listesessai::LigneDe(base.Colin), InfosListes[TypeListeProfesseurs].Selection);
  EXPECT_EQ(TexteFantomeListeRessource(), "Colin");
}

TEST_F(ColonnesRessources, EvenRowsAreColouredButInConsultationMode) {
  ASSERT_TRUE(AccederLigneRessource(2));
  // The second argument alone decides the parity: the current record remains that of row 2 when 3
  // is passed, and the colour goes.
  EXPECT_TRUE(CelluleRessource(TypeCelluleRessource::OccAnnuel, 2).Colorer);
  EXPECT_FALSE(CelluleRessource(TypeCelluleRessource::OccAnnuel, 3).Colorer);
  listesessai::ModeConsultationEssai(true);
  EXPECT_FALSE(CelluleRessource(TypeCelluleRessource::OccAnnuel, 2).Colorer);
  // The computed headcounts keep their colouring.
  EXPECT_TRUE(CelluleRessource(TypeCelluleRessource::EffectifCalcule, 2).Colorer);
  EXPECT_TRUE(CelluleRessource(TypeCelluleRessource::EffectifGroupe, 2).Colorer);
}

TEST_F(ColonnesRessources, CellsOfATeacher) {
  // The cells are filled from the current record, so the row has to be reached before any of them
  // is asked for.
  ASSERT_TRUE(AccederLigneRessource(1));
  const TCelluleRessource code = CelluleRessource(TypeCelluleRessource::Code, 1);
  EXPECT_EQ(code.Texte, "ARN");
  EXPECT_EQ(code.Marge, 2);
  EXPECT_EQ(code.Alignement, TAlignementCellule::Gauche);
  EXPECT_FALSE(code.Gras);
  const TCelluleRessource visible = CelluleRessource(TypeCelluleRessource::Visible, 1);
  EXPECT_EQ(visible.Image, "OeilBarre");  // no visibility record: hidden
  EXPECT_EQ(CelluleRessource(TypeCelluleRessource::Publiable, 1).Image, "Publiable");  // published at creation
  // The toggle acts on the current resource and the cell shows it at once: published becomes
  // unpublished, and the image name becomes empty.
  EXPECT_EQ(BasculerPublicationCourante(), TIssueSaisie::Modifiee);
  EXPECT_EQ(CelluleRessource(TypeCelluleRessource::Publiable, 1).Image, "");
  // Row 0 is the creation line, which shows an invitation text and is flagged as new instead of
  // describing a resource.
  const TCelluleRessource nouveau = CelluleRessource(TypeCelluleRessource::NomCreation, 0);
  EXPECT_EQ(nouveau.Texte, "SupConstNouveau1");
  EXPECT_TRUE(nouveau.Nouveau);
  // The invitation follows the list type: the rooms get another text key than the teachers,
  // although the kind has not been changed.
  TypeListeCourante = TypeListeSalles;
  EXPECT_EQ(CelluleRessource(TypeCelluleRessource::Nouveau, 0).Texte, "SupConstNouvelle1");
}

// The password column shows one mask whatever the password, and nothing
// without one; the password is set for the selection through the masked
// entry and never comes back as a text of the list.
TEST_F(ColonnesRessources, APasswordIsShownOnlyAsAMask) {
  ASSERT_TRUE(AccederLigneRessource(1));
  EXPECT_EQ(CelluleRessource(TypeCelluleRessource::MotDePasse, 1).Texte, "");
  TableIndInsererTrie(listesessai::LigneDe(base.Arnaud), InfosListes[TypeListeProfesseurs].SelectionAffichee);
  TableIndInsererTrie(listesessai::LigneDe(base.Colin), InfosListes[TypeListeProfesseurs].SelectionAffichee);
  EXPECT_TRUE(ModifierMotDePasseSelection("s3cret"));
  EXPECT_EQ(listesessai::MotDePasseDe(base.Arnaud), "s3cret");
  EXPECT_EQ(listesessai::MotDePasseDe(base.Colin), "s3cret");
  EXPECT_EQ(listesessai::MotDePasseDe(base.Blanc), "");
  // The command has gone through the selected teachers, so row 1 is made current again before its
  // cell is read.
  ASSERT_TRUE(AccederLigneRessource(1));
  const std::string court = CelluleRessource(TypeCelluleRessource::MotDePasse, 1).Texte;
  EXPECT_EQ(court, "********");
  // The selection is emptied first so that the second password goes to Arnaud alone.
  TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
  TableIndInsererTrie(listesessai::LigneDe(base.Arnaud), InfosListes[TypeListeProfesseurs].SelectionAffichee);
  EXPECT_TRUE(ModifierMotDePasseSelection("a much longer password than that"));
  // The typed text has 32 characters and the field keeps 30, so the last two are dropped without a
  // message.
  EXPECT_EQ(listesessai::MotDePasseDe(base.Arnaud).size(), 30u);  // cut to the field
  ASSERT_TRUE(AccederLigneRessource(1));
  // The mask has eight stars for the 6 characters of "s3cret" as for the 30 stored now, so its
  // width tells nothing of the length.
  EXPECT_EQ(CelluleRessource(TypeCelluleRessource::MotDePasse, 1).Texte, court);
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ColonnesRessources, ADuplicateCodeIsRefusedAndTheOldCodeComesBack) {
  // The validations take no resource as argument: they work on the one entered here, which must
  // come first.
  EntrerRessource(base.Blanc);
  EXPECT_EQ(ValiderCodeSaisi("arn  "), TIssueSaisie::Refusee);  // Arnaud's, whatever the case
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoCodeDejaDansListe"});
  EXPECT_EQ(CodeDe(base.Blanc), "BLA");
  // After a refusal both the record and the text being typed must hold the old code, otherwise the
  // field would go on showing a code that was not stored.
  EXPECT_EQ(CodeEnSaisie(), "BLA");
  EXPECT_EQ(ValiderCodeSaisi("BL2   "), TIssueSaisie::Modifiee);  // right-trimmed
  EXPECT_EQ(CodeDe(base.Blanc), "BL2");
  // An empty code may repeat (Durand has none).
  EXPECT_EQ(ValiderCodeSaisi(""), TIssueSaisie::Modifiee);
  EXPECT_EQ(CodeDe(base.Blanc), "");
}

TEST_F(ColonnesRessources, ANameOfSpacesKeepsTheOldName) {
  EntrerRessource(base.Colin);
  // Trimming leaves nothing, which counts as no change rather than as a refusal: the old name
  // stays and no message appears.
  EXPECT_EQ(ValiderNomSaisi("    ", false), TIssueSaisie::Inchangee);
  EXPECT_EQ(NomDe(base.Colin), "Colin");
  EXPECT_TRUE(hotes.messages.empty());
  EXPECT_EQ(ValiderNomSaisi("  Collin ", false), TIssueSaisie::Modifiee);  // trimmed
  EXPECT_EQ(NomDe(base.Colin), "Collin");
  EXPECT_EQ(NomEnSaisie(), "Collin");
  // A name already in the list (with the same code: none) is refused, the
  // old one back.
  EXPECT_EQ(ValiderCodeSaisi(""), TIssueSaisie::Modifiee);
  EXPECT_EQ(ValiderNomSaisi("Durand", false), TIssueSaisie::Refusee);
  EXPECT_EQ(Messages(), std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
  EXPECT_EQ(NomDe(base.Colin), "Collin");
  EXPECT_EQ(NomEnSaisie(), "Collin");
}

TEST_F(ColonnesRessources, WorkingMonthsOutsideOneToTwelveAreRefused) {
  struct Cas {
    const char* tape;
    Integer mois;
    bool alerte;
  };
  const Integer avant = NombreMoisDe(base.Arnaud);
  // The order matters, since one record serves all the cases: those that must leave the first
  // value come before the two that store 12, then 11. A number out of range raises the alert, text
  // that is no number is ignored silently, and " 1 1" loses its spaces and reads as 11.
  const Cas cas[] = {{"13", avant, true}, {"0", avant, true}, {"-1", avant, true},
                     {"x", avant, false}, {"12", 12, false},  {" 1 1", 11, false}};
  EntrerRessource(base.Arnaud);
  for (const Cas& c : cas) {
    hotes.messages.clear();
    ValiderNombreMoisSaisi(c.tape);
    EXPECT_EQ(NombreMoisDe(base.Arnaud), c.mois) << c.tape;
    EXPECT_EQ(Messages(), c.alerte ? std::vector<std::string>{"EcrRessoNBMoisDeTravail"} : std::vector<std::string>{})
        << c.tape;
  }
}

TEST_F(ColonnesRessources, PickListRows) {
  EXPECT_EQ(TexteLigneCivilite(0), "SupConstAucune1");
  EXPECT_EQ(TexteLigneCursus(0), "SupConstAucun1");
  EXPECT_EQ(TexteLigneCalendrier(0), "SupConstDéfaut2");
  // Row 0 is the line for no choice, so it must translate to record number 0 and not to a first
  // record.
  EXPECT_EQ(CursusDeLigne(0), 0u);
}

}  // namespace

namespace {

class CommandesSelection : public ColonnesRessources {
 protected:
  void Selectionner(std::initializer_list<Cardinal> ressources) {
    // The rows go into the selection of the current list type, so a test on rooms must switch
    // TypeListeCourante before calling this. The former selection is replaced, not extended.
    TypeTableIndices& s = InfosListes[TypeListeCourante].SelectionAffichee;
    TableIndVider(s);
    for (Cardinal r : ressources) TableIndInsererTrie(listesessai::LigneDe(r), s);
  }
  static TFicheRessource Fiche(Cardinal r) {
    TFicheRessource f{};
    // EXPECT is used because ASSERT cannot return from a function that gives a value. When the
    // copy fails the test is marked as failed and the zeroed record is returned.
    EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
    return f;
  }
};

TEST_F(CommandesSelection, MaximaForTheSelectedTeachersFromThePickListRow) {
  Selectionner({base.Arnaud, base.Colin});
  // The argument is a pick list row and not a maximum: row 0 means no choice, so the value is the
  // row less one, and 5 gives 4.
  AffecterMaxHeuresSelection(true, 5);  // row 5: 4 places a day
  EXPECT_EQ(Fiche(base.Arnaud).MaxJour, 4);
  EXPECT_EQ(Fiche(base.Colin).MaxJour, 4);
  // Two teachers outside the selection are compared with each other, which avoids relying on the
  // value a new record starts with.
  EXPECT_EQ(Fiche(base.Blanc).MaxJour, Fiche(base.Durand).MaxJour);
  AffecterMaxHeuresSelection(false, 3);  // 2 hours a week
  // The weekly maximum is stored in places, so row 3 gives 3 - 1 = 2 hours, multiplied by the
  // places in an hour.
  EXPECT_EQ(Fiche(base.Arnaud).MaxSemaine, 2 * NombrePlacesParHeure());
  AffecterMaxHeuresSelection(true, 0);  // no row chosen: nothing
  EXPECT_EQ(Fiche(base.Arnaud).MaxJour, 4);
}

TEST_F(CommandesSelection, ANumberOfRoomsAboveZeroForTheSelectedRooms) {
  TypeListeCourante = TypeListeSalles;
  GenreListeCourante = GenreSalle;
  Selectionner({base.Salle1, base.Salle2});
  // Zero is refused for the whole selection with a message, and the count of 1 stays in the
  // record.
  AffecterNbSallesSelection(0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoValeurSaisieSupZero"});
  EXPECT_EQ(listesessai::NombreSallesDe(base.Salle1), 1);
  hotes.messages.clear();
  AffecterNbSallesSelection(3);
  EXPECT_EQ(listesessai::NombreSallesDe(base.Salle1), 3);
  EXPECT_EQ(listesessai::NombreSallesDe(base.Salle2), 3);
  EXPECT_TRUE(hotes.messages.empty());
  EXPECT_EQ(NombreSallesPremiereSelection(), 3);
}

TEST_F(CommandesSelection, AHeadcountForTheSelection) {
  TypeListeCourante = TypeListeSalles;
  GenreListeCourante = GenreSalle;
  Selectionner({base.Salle2});
  AffecterEffectifSelection(24);
  // The headcount lands in the entered field, EffectifSaisi, and the first selected room gives it
  // back to prefill the next entry.
  EXPECT_EQ(Fiche(base.Salle2).EffectifSaisi, 24);
  EXPECT_EQ(EffectifPremiereSelection(), 24);
}

TEST_F(CommandesSelection, TextsOfTheTeachersColumns) {
  EXPECT_EQ(TexteTitreFamille(), "SupConstFamille1");  // no family for teachers
  testsupport::HookGuard gardes;
  gardes.Keep(ServicesColonnesRessources);
  gardes.Keep(ServicesTriListes);
  // The fake total is 74,045 minutes, that is 1234 hours and 5 minutes, large enough to show
  // whether thousands are set apart.
  ServicesTriListes.MinutesPeriode = [] { return 1234 * 60 + 5; };
  // The first flag asks for decimal hours: 5 / 60 = 0.083, rounded to two digits after the comma.
  // The second flag sets the thousands apart, and a given separator takes the place of the "h".
  EXPECT_EQ(TexteHeuresRessource(true, false, ""), "1234,08");
  EXPECT_EQ(TexteHeuresRessource(false, true, ""), "1 234h05");
  EXPECT_EQ(TexteHeuresRessource(false, false, ":"), "1234:05");
}

// The subjects of two teachers: a subject both have is ticked, one only one
// has is grey; a grey row untouched changes nothing, clicked once it is
// cleared (the subject leaves both), twice it is ticked (both get it).
TEST_F(CommandesSelection, SubjectsOfSeveralTeachers) {
  testsupport::HookGuard gardes;
  gardes.Keep(ServicesMatieresEnseignants);
  const std::vector<Cardinal> profs = {base.Arnaud, base.Blanc};
  // Subject 10 belongs to both teachers, 11 and 12 to Arnaud alone and 13 to neither, which covers
  // the ticked, grey and empty states. The fake add and remove only write to the journal, so these
  // links never change.
  std::vector<std::pair<Cardinal, Cardinal>> liens = {{base.Arnaud, 10}, {base.Blanc, 10}, {base.Arnaud, 11},
                                                       {base.Arnaud, 12}};
  std::vector<std::string> journal;
  ServicesMatieresEnseignants.Matieres = [] { return std::vector<Cardinal>{10, 11, 12, 13}; };
  ServicesMatieresEnseignants.Texte = [](Cardinal m) { return "M" + std::to_string(m); };
  ServicesMatieresEnseignants.Extraite = [](Cardinal m) { return m != 13; };
  ServicesMatieresEnseignants.RessourceAMatiere = [&](Cardinal r, Cardinal m) {
    return std::find(liens.begin(), liens.end(), std::pair{r, m}) != liens.end();
  };
  ServicesMatieresEnseignants.AjouterMatiere = [&](const std::vector<Cardinal>& r, Cardinal m) {
    journal.push_back("+" + std::to_string(m) + " x" + std::to_string(r.size()));
  };
  ServicesMatieresEnseignants.SupprimerMatieres = [&](const std::vector<Cardinal>& r, const std::vector<Cardinal>& m) {
    for (Cardinal x : m) journal.push_back("-" + std::to_string(x) + " x" + std::to_string(r.size()));
  };
  std::vector<TLigneMatiereEnseignants> lignes = RemplirMatieresEnseignants(profs, true);
  // Subject 13 is not extracted but still has its row, only marked as not shown, so the row
  // indexes match the subjects' order.
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_TRUE(lignes[0].Coche);
  EXPECT_FALSE(lignes[0].Partiel);
  EXPECT_TRUE(lignes[1].Partiel);
  EXPECT_FALSE(lignes[1].Coche);
  EXPECT_FALSE(lignes[3].Coche || lignes[3].Partiel);
  EXPECT_FALSE(lignes[3].Montre);  // not extracted
  EXPECT_EQ(lignes[1].Texte, "M11");
  ValiderMatieresEnseignants(lignes, profs);
  EXPECT_TRUE(journal.empty());  // nothing touched
  BasculerLigneMatiereEnseignant(lignes[1]);  // grey: cleared
  EXPECT_FALSE(lignes[1].Coche || lignes[1].Partiel);
  BasculerLigneMatiereEnseignant(lignes[2]);  // grey, twice: ticked
  BasculerLigneMatiereEnseignant(lignes[2]);
  EXPECT_TRUE(lignes[2].Coche);
  ValiderMatieresEnseignants(lignes, profs);
  // Additions are sent before removals, whatever the order of the rows. Subject 12 is added for
  // both teachers although Arnaud has it already, and subject 10, never clicked, is not sent.
  EXPECT_EQ(journal, (std::vector<std::string>{"+12 x2", "-11 x2"}));
  EXPECT_TRUE(RemplirMatieresEnseignants({}, false).empty());
}

}  // namespace

namespace {

// A room counting two rooms is bold; a single room of a room group is in
// italics, 10 pixels further right.
TEST_F(ColonnesRessources, RoomsOfARoomGroup) {
  TypeListeCourante = TypeListeSalles;
  GenreListeCourante = GenreSalle;
  // The room must be read before its field is changed, because the modification writes back the
  // current record.
  ASSERT_TRUE(XiLire(Ressources(), base.Salle1));
  Ressources()->SlotA = 2;
  ASSERT_TRUE(XiModifier(Ressources()));
  ASSERT_TRUE(CreerRelation(base.Salle1, base.Salle2));
  // Each room is made current again before its cell is asked for. The row passed is 1 every time,
  // so the differences in style come from the resource alone.
  ASSERT_TRUE(XiLire(Ressources(), base.Salle1));
  const TCelluleRessource groupe = CelluleRessource(TypeCelluleRessource::NomSalle, 1);
  EXPECT_TRUE(groupe.Gras);
  EXPECT_FALSE(groupe.Italique);
  ASSERT_TRUE(XiLire(Ressources(), base.Salle2));
  const TCelluleRessource membre = CelluleRessource(TypeCelluleRessource::NomSalle, 1);
  EXPECT_FALSE(membre.Gras);
  EXPECT_TRUE(membre.Italique);
  EXPECT_EQ(membre.Decalage, 10);
  // This room belongs to no group and counts as one, so neither style applies to it.
  ASSERT_TRUE(XiLire(Ressources(), base.Protegee));
  const TCelluleRessource seule = CelluleRessource(TypeCelluleRessource::NomSalle, 1);
  EXPECT_FALSE(seule.Gras || seule.Italique);
  EXPECT_EQ(seule.Texte, "Labo");
  EXPECT_TRUE(RessourceCouranteProtegee());
  EXPECT_EQ(InitialesProprietaireCourant(), "XYZ");
}

}  // namespace

namespace colonnesressources_cfa {

// With the apprentice centre managed, a row painted again after another
// shows its own teacher's counters, not those of the row computed last.
TEST_F(ColonnesRessources, ARowPaintedAgainReadsItsOwnApprenticeCentreCounters) {
  ParametresBase()->ModifierActivationCFA(true);
  // Counters kept from before the activation would be shown as they are, so they are forgotten
  // once the setting has changed.
  OublierCompteursCFALignes();
  // The two quotas differ widely so that the prorated values differ too; with equal ones, a mix-up
  // between rows would go unnoticed.
  for (const auto& [prof, quota] : {std::pair{base.Arnaud, 1000}, std::pair{base.Blanc, 2500}}) {
    ASSERT_TRUE(XiLire(Ressources(), prof));
    Ressources()->QuotaT1 = quota;
    UniteRessources.Modifier();
  }
  const auto quotaDeLaLigne = [](Integer ligne) {
    EXPECT_TRUE(AccederLigneRessource(ligne));
    return CompteursCFA().QuotaT1Proratise;
  };
  // The declarations run from left to right, so row 2 is the last one computed when row 1 is asked
  // for again just below.
  const Integer arnaud = quotaDeLaLigne(1), blanc = quotaDeLaLigne(2);
  EXPECT_NE(arnaud, blanc);
  EXPECT_EQ(quotaDeLaLigne(1), arnaud);
  EXPECT_EQ(quotaDeLaLigne(2), blanc);
  // The counters and the setting are put back so that the next test does not start with the centre
  // managed.
  OublierCompteursCFALignes();
  ParametresBase()->ModifierActivationCFA(false);
}

}  // namespace colonnesressources_cfa
