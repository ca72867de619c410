// The partitions frame offscreen over a small base: no class selected, a
// class with two partitions and its options, a partition chosen, the
// columns with and without the students managed, the creation buttons in
// consultation, a deletion through the TD list; rendered and checked by
// pngcheck.
#include "screens/curricula/subdivision/FicheAffichageParties.h"
#include "screens/curricula/subdivision/FicheCreationComposant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Messages.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace fichepartiestest {

// The relation record of a resource to itself: a row of the classes list.
Cardinal RelationPropre(Cardinal ressource) {
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == ressource && f.Ressource2 == ressource) return parcours.Numero;
  return 0;
}

class FicheAffichageParties : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    gestion_ = ParametresEtablissement.GestionParEleves;
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    });
    ASSERT_TRUE(CreerRessource(GenreClasse, "1A", "Premiere A", 0, false, 0, ""));
    classe = UniteRessources.Courant();
    anglais = Partition("Anglais");
    groupes = Partition("Groupes");
    td1 = Partie(GenrePartieTD, "ANG1", "Anglais 1", anglais);
    Partie(GenrePartieTD, "ANG2", "Anglais 2", anglais);
    ASSERT_TRUE(XiLire(Ressources(), td1));
    ASSERT_TRUE(ModifierHorsEnseignement(1));
    ASSERT_TRUE(ModifierEffectifSaisi(14));
    Partie(GenrePartieTD, "G1", "Groupe 1", groupes);
    Partie(GenrePartieOption, "LAT", "Latin", NumeroPartitionOptions(classe));
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    TableIndVider(InfosListes[TypeListeClasses].Selection);
    ModeTravail = 0;
    ParametresEtablissement.GestionParEleves = gestion_;
    BaseDeCours::TearDown();
  }
  Cardinal Partition(const std::string& nom) {
    EXPECT_TRUE(CreerPartition(nom, classe));
    return NumeroPartitionParClasseEtNom(classe, nom);
  }
  static Cardinal Partie(TGenreRessource genre, const std::string& code, const std::string& nom, Cardinal p) {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, Integer(p), "")) << nom;
    return UniteRessources.Courant();
  }
  void Choisir(Cardinal ressource) {
    TableIndVider(InfosListes[TypeListeClasses].Selection);
    if (ressource) TableIndAjouter(RelationPropre(ressource), InfosListes[TypeListeClasses].Selection);
  }
  // The frame built on its window, then put in it, placed and shown.
  TFicheAffichageParties* Construire() {
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 900, 480);
    auto* f = new TFicheAffichageParties(forme_);
    f->Initialiser();
    return f;
  }
  void Montrer(TFicheAffichageParties* f) {
    f->SetParent(forme_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 900, 480};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  TFicheAffichageParties* Ouvrir() {
    TFicheAffichageParties* f = Construire();
    Montrer(f);
    return f;
  }

  Cardinal classe = 0, anglais = 0, groupes = 0, td1 = 0;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
  bool gestion_ = false;
  rendusubdivision::TImagesDuProgramme images_;  // the not-counted cross
};

// The frame's controls as built, then once placed and showing a class
// with its partitions (data/controles_affichage_parties.txt).
TEST_F(FicheAffichageParties, ControlesEpingles) {
  ParametresEtablissement.GestionParEleves = true;
  Choisir(classe);
  TFicheAffichageParties* f = Construire();
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_parties.txt", *f, [this, f] { Montrer(f); });
}

// The frame's layout with a class shown, at its usual size, a large one and
// one too small for its lists (data/disposition_affichage_parties.txt).
TEST_F(FicheAffichageParties, DispositionEpinglee) {
  ParametresEtablissement.GestionParEleves = true;
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_parties.txt", *f,
                                         dispositionsessai::Tailles({900, 480}, {1400, 900}, {120, 40}));
}

// Without a class, through the same changes of size
// (data/disposition_affichage_parties_sans_classe.txt).
TEST_F(FicheAffichageParties, DispositionSansClasseEpinglee) {
  Choisir(0);
  TFicheAffichageParties* f = Ouvrir();
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_parties_sans_classe.txt", *f,
                                         dispositionsessai::Tailles({900, 480}, {1400, 900}, {120, 40}));
}

TEST_F(FicheAffichageParties, SansClasseChoisie) {
  Choisir(0);
  TFicheAffichageParties* f = Ouvrir();
  EXPECT_EQ(f->ClasseAffichee(), 0u);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->PanelParties->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffPartiesAucuneSelection");
  EXPECT_FALSE(f->BtnCreerTD->Enabled());
}

TEST_F(FicheAffichageParties, UneClasseSesPartitionsSesTDEtSesOptions) {
  ParametresEtablissement.GestionParEleves = true;
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  EXPECT_EQ(f->ClasseAffichee(), classe);
  EXPECT_TRUE(f->PanelParties->Visible());
  EXPECT_EQ(f->TitreGeneralPartitions->Text(), "Premiere A - EcrAffPartiesPartiesDe");
  EXPECT_EQ(f->Contexte().Partitions, (std::vector<Cardinal>{anglais, groupes}));
  EXPECT_EQ(f->ListePartition->Liste()->RowCount() - f->ListePartition->Liste()->FixedRows(), 2);
  EXPECT_TRUE(f->Contexte().TD.empty());  // no partition chosen yet
  EXPECT_EQ(f->Contexte().Options.size(), 1u);
  EXPECT_EQ(f->ListeTD->NombreColonnes(), 5);
  EXPECT_EQ(f->ListeOption->NombreColonnes(), 4);
  EXPECT_TRUE(f->BtnCreerTD->Enabled());

  f->ChoisirPartition(anglais);
  EXPECT_EQ(f->PartitionChoisie(), anglais);
  EXPECT_TRUE(f->ListePartition->Liste()->LigneEstSelectionnee(1));
  ASSERT_EQ(f->Contexte().TD.size(), 2u);
  EXPECT_TRUE(f->Contexte().TD[0].HorsEnseignement);
  EXPECT_EQ(f->ListeTD->Liste()->RowCount() - f->ListeTD->Liste()->FixedRows(), 2);
  EXPECT_EQ(f->TitreListeTD->Text(), " EcrAffPartiesTDsDe <Premiere A> <Anglais>");
  EXPECT_EQ(f->TitreListeOptions->Text(), " EcrAffPartiesOptionsDe <Premiere A>");
  // The columns share the list: code 4/18, name 8/18.
  EXPECT_GT(f->ListeTD->LargeurColonneParNom("2"), f->ListeTD->LargeurColonneParNom("1"));
  Application->ProcessMessages();
  rendusubdivision::Rendu(f, "FicheAffichageParties");

  // A refresh keeps the chosen partition; another class loses it.
  f->Actualiser(0);
  EXPECT_EQ(f->PartitionChoisie(), anglais);
  ASSERT_TRUE(CreerRessource(GenreClasse, "1B", "Premiere B", 0, false, 0, ""));
  Choisir(UniteRessources.Courant());
  f->Actualiser(0);
  EXPECT_EQ(f->PartitionChoisie(), 0u);
  EXPECT_TRUE(f->Contexte().TD.empty());
}

TEST_F(FicheAffichageParties, ColonnesSansGestionDesElevesEtConsultation) {
  ParametresEtablissement.GestionParEleves = false;
  ModeTravail = ModeConsultation;
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  EXPECT_EQ(f->ListeTD->NombreColonnes(), 4);
  EXPECT_EQ(f->ListeOption->NombreColonnes(), 3);
  EXPECT_FALSE(f->BtnCreerTD->Enabled());
  EXPECT_FALSE(f->BtnCreerOption->Enabled());
}

TEST_F(FicheAffichageParties, SuppressionDepuisLaListeDesTD) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(anglais);
  f->ListeTD->SelectionnerLigne(2);
  ASSERT_TRUE(f->ListeTD->SurSuppression);
  f->ListeTD->SurSuppression(f->ListeTD);
  EXPECT_EQ(messages,
            std::vector<std::string>{"SupConstVoulez-vous_supprimer3 SupAffPartiesVoulezVousSupprimerLeTdSelec"});
  ASSERT_EQ(f->Contexte().TD.size(), 1u);
  EXPECT_EQ(f->Contexte().TD[0].Partie, td1);
  EXPECT_EQ(f->PartitionChoisie(), anglais);
}

}  // namespace fichepartiestest

namespace fichepartiestest {

// The dialog being shown, owned by the application.
TFicheCreationComposant* DialogueCreation() {
  for (Integer i = 0; i < Application->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TFicheCreationComposant*>(Application->Components(i))) return f;
  return nullptr;
}

// The creation button in TD mode: the dialog offers the chosen partition,
// its default name pattern and number; three parts are made after the two.
TEST_F(FicheAffichageParties, CreationAutomatiqueDeTD) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(anglais);
  bool vu = false;
  Application->QueueCall([&vu, this] {
    TFicheCreationComposant* d = DialogueCreation();
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->PartitionChoisie(), anglais);
    EXPECT_EQ(d->EditCode->Text(), "1A");
    EXPECT_EQ(d->EditNom->Text(), "Premiere A Anglais TD##");
    EXPECT_EQ(d->EditNombre->Text(), "1");
    EXPECT_TRUE(d->BtnValider->Enabled());
    rendusubdivision::Rendu(d, "FicheCreationComposant");
    // "0" typed becomes "1" with its message; then three parts.
    d->EditNombre->SetText("0");
    Word touche = '0';
    d->EditNombre->OnKeyUp(d->EditNombre, touche, TShiftState());
    EXPECT_EQ(d->EditNombre->Text(), "1");
    d->EditNom->SetText("TD## Anglais");
    d->EditNombre->SetText("3");
    d->BtnValider->Cliquer();
  });
  f->OuvrirCreation(true);
  EXPECT_TRUE(vu);
  EXPECT_EQ(messages, std::vector<std::string>{"EcrCrComNBPartiesErrone"});
  EXPECT_EQ(f->PartitionChoisie(), anglais);
  ASSERT_EQ(f->Contexte().TD.size(), 5u);
  EXPECT_EQ(TexteNomPartie(f->Contexte().TD[4].Partie), "TD05 Anglais");
  EXPECT_EQ(TexteCodePartie(f->Contexte().TD[4].Partie), "1A");
  EXPECT_EQ(ContexteParties, &f->Contexte());  // the frame's rows again once the dialog is gone
}

// Options mode: no partition list, Validate offered at once.
TEST_F(FicheAffichageParties, CreationAutomatiqueDOptions) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  Application->QueueCall([] {
    TFicheCreationComposant* d = DialogueCreation();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->PanelListe->Visible());
    EXPECT_TRUE(d->BtnValider->Enabled());
    EXPECT_EQ(d->EditNom->Text(), "Premiere A Op##");
    d->EditNombre->SetText("2");
    d->BtnValider->Cliquer();
  });
  f->OuvrirCreation(false);
  EXPECT_EQ(f->Contexte().Options.size(), 3u);
}

}  // namespace fichepartiestest

namespace fichepartiestest {

// What the user types in the entry under way once it runs, then Enter.
void TaperPuisEntree(const std::string& texte, Integer essais = 0) {
  TChampsSaisieSimple* champ = ChampsSaisieSimple();
  TChampsSaisieNumerique* nombre = ChampsSaisieNumerique();
  if ((!champ && !nombre) || DrapeauxSaisie != 0) {
    if (essais < 500) Application->QueueCall([texte, essais] { TaperPuisEntree(texte, essais + 1); });
    return;
  }
  TWinControl* c = champ ? static_cast<TWinControl*>(champ) : static_cast<TWinControl*>(nombre);
  c->SetText(texte);
  c->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
}

// A TD renamed in place, a headcount entered, a partition's name already
// used refused (beep, message, old name kept), then a partition renamed.
TEST_F(FicheAffichageParties, SaisiesEnPlace) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(anglais);
  TOWKStringList* td = f->ListeTD->Liste();
  const Integer ligne = td->LigneGrille(2);  // "Anglais 2"
  Application->QueueCall([] { TaperPuisEntree("Anglais B"); });
  td->EditionModification({f->ListeTD->PositionColonne("2") - 1, ligne});
  ASSERT_EQ(f->Contexte().TD.size(), 2u);
  EXPECT_EQ(TexteNomPartie(f->Contexte().TD[1].Partie), "Anglais B");

  Application->QueueCall([] { TaperPuisEntree("17"); });
  td->EditionModification({f->ListeTD->PositionColonne("3") - 1, td->LigneGrille(2)});
  EXPECT_EQ(TexteEffectifSaisiPartie(f->Contexte().TD[1].Partie), "17");

  TOWKStringList* partitions = f->ListePartition->Liste();
  Application->QueueCall([] { TaperPuisEntree("Groupes"); });
  partitions->EditionModification({0, partitions->LigneGrille(1)});
  EXPECT_EQ(NomPartitionAffiche(anglais), "Anglais");
  EXPECT_EQ(messages, std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
  Application->QueueCall([] { TaperPuisEntree("Allemand "); });
  partitions->EditionModification({0, partitions->LigneGrille(1)});
  EXPECT_EQ(NomPartitionAffiche(anglais), "Allemand");
  EXPECT_EQ(f->PartitionChoisie(), anglais);
}

}  // namespace fichepartiestest

namespace fichepartiestest {

// A partition created on the creation line becomes the chosen one and the
// entry goes on to the TD list's creation line, where a part is created by
// its name with the code of the part selected before; a name the class's
// partitions already have is refused.
TEST_F(FicheAffichageParties, CreationsSurLesLignesDeCreation) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(groupes);
  f->ListeTD->SelectionnerLigne(1);  // "Groupe 1", code G1
  f->ListeTD->SurSelection(f->ListeTD);
  TOWKStringList* partitions = f->ListePartition->Liste();
  ASSERT_EQ(partitions->FixedRows(), 2);
  Application->QueueCall([] { TaperPuisEntree("Sciences"); });
  Application->QueueCall([] { Application->QueueCall([] { TaperPuisEntree("Physique"); }); });
  partitions->EditionCreation({0, 1});
  for (int i = 0; i < 50 && f->Contexte().TD.empty(); ++i) Application->ProcessMessages();
  const Cardinal sciences = NumeroPartitionParClasseEtNom(classe, "Sciences");
  ASSERT_NE(sciences, 0u);
  EXPECT_EQ(f->PartitionChoisie(), sciences);
  ASSERT_EQ(f->Contexte().TD.size(), 1u);
  EXPECT_EQ(TexteNomPartie(f->Contexte().TD[0].Partie), "Physique");
  EXPECT_EQ(TexteCodePartie(f->Contexte().TD[0].Partie), "G1");

  messages.clear();
  Application->QueueCall([] { TaperPuisEntree("Anglais"); });
  partitions->EditionCreation({0, 1});
  EXPECT_EQ(messages, std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
  EXPECT_EQ(f->Contexte().Partitions.size(), 3u);
}

}  // namespace fichepartiestest

namespace fichepartiestest {

// A letter typed in the TD list goes to the first part whose name does not
// sort before it, not to the first row.
TEST_F(FicheAffichageParties, LettreTapeeDansLaListeDesTD) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(anglais);
  TOWKStringList* td = f->ListeTD->Liste();
  ASSERT_TRUE(f->ListeTD->SurParseur);
  EXPECT_EQ(f->ListeTD->SurParseur(f->ListeTD, "Anglais 2"), td->LigneGrille(2));
  EXPECT_EQ(f->ListeTD->SurParseur(f->ListeTD, "a"), td->LigneGrille(1));
  EXPECT_EQ(f->ListeTD->SurParseur(f->ListeTD, "z"), td->LigneGrille(2));  // the last
}

}  // namespace fichepartiestest

namespace fichepartiestest {

// The creation dialog's own list: a partition created on its creation line
// becomes the chosen one, a name already there is refused, a row renamed in
// place; the display then shows the dialog's partition.
// The automatic creation dialog's controls as built, then once prepared
// for the class's TD and shown (data/controles_creation_composant.txt).
TEST_F(FicheAffichageParties, ControlesCreationEpingles) {
  auto* d = NewForm<TFicheCreationComposant>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_creation_composant.txt", *d, [this, d] {
    d->Preparer(true, classe, anglais);
    d->Show();
    Application->ProcessMessages();
  });
  d->Free();
}

TEST_F(FicheAffichageParties, PartitionsSaisiesDansLeDialogue) {
  Choisir(classe);
  TFicheAffichageParties* f = Ouvrir();
  f->ChoisirPartition(anglais);
  bool vu = false;
  Application->QueueCall([&vu, this] {
    TFicheCreationComposant* d = DialogueCreation();
    ASSERT_NE(d, nullptr);  // the modal loop would not end: the test fails on the timeout
    vu = true;
    TOWKStringList* l = d->ListeChoixPartition->Liste();
    EXPECT_EQ(l->FixedRows(), 2);
    Application->QueueCall([] { TaperPuisEntree("Sciences"); });
    l->EditionCreation({0, 1});
    const Cardinal sciences = NumeroPartitionParClasseEtNom(classe, "Sciences");
    EXPECT_NE(sciences, 0u);
    EXPECT_EQ(d->PartitionChoisie(), sciences);
    EXPECT_EQ(d->GroupBox1->Text(), "EcrCrComDefinitionParties Sciences");
    EXPECT_TRUE(d->BtnAnnuler->Cancel);
    Application->QueueCall([] { TaperPuisEntree("Anglais"); });
    l->EditionCreation({0, 1});
    EXPECT_EQ(messages, std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
    // The chosen partition's row (Anglais, Groupes, Sciences) renamed in place.
    const Cardinal p = d->PartitionChoisie();
    EXPECT_EQ(p, sciences);
    const Integer ligne = 3;
    {
      Application->QueueCall([] { TaperPuisEntree("Physique "); });
      l->EditionModification({0, l->LigneGrille(ligne)});
      EXPECT_EQ(NomPartitionAffiche(p), "Physique");
      EXPECT_EQ(d->PartitionChoisie(), p);
    }
    d->BtnAnnuler->Cliquer();
  });
  f->OuvrirCreation(true);
  EXPECT_TRUE(vu);
  EXPECT_EQ(f->Contexte().Partitions.size(), 3u);
}

}  // namespace fichepartiestest
