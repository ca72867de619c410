// The free e-mail window offscreen: which displays can be mailed, the
// sources' counts and the first one with someone to mail, one mail per
// recipient by default for students, and nothing without the right.
#include "app/messagerie/FicheEnvoiMail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "display/lists/ListeElevesSelection.h"
#include "mail/print/BaseMailEssai.h"
#include "display/ObjetAffichage.h"
#include "platform/qt/Dialogs.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/OptionsImpressionCommun.h"
#include "ui/skin/FlatBoutonImage.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"

namespace fiche_envoi_mail_test {

TEST(FicheEnvoiMail, DisplaysThatCanBeMailed) {
  const struct {
    Byte type;
    const char* cle;
    Byte mode;
  } cas[] = {{3, "LISTE", MailProfesseurs},       {3, "SERVICE", 0},          {3, "CFARECAPANNUEL", MailProfesseurs},
             {4, "LIENS", MailElevesDiplomes},    {5, "IDENTITE", MailEleves}, {5, "GRILLEINDISPO", 0},
             {6, "LISTEELEVES", MailElevesRegroupements}, {1, "LISTE", 0},    {7, "LISTE", 0},
             {8, "LISTE", 0},                     {9, "LISTE", 0}};
  for (const auto& c : cas) EXPECT_EQ(ModeMailAffichage(c.type, c.cle), c.mode) << int(c.type) << c.cle;
}

TEST(FicheEnvoiMail, SourcesAndOneMailPerStudent) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheEnvoiMail* f = new TFicheEnvoiMail(nullptr);
  f->DefinirMode(MailEleves);
  const Cardinal lea = base.Eleve("Leroy", "Léa", "lea@lycee.invalid");
  const Cardinal tom = base.Eleve("Petit", "Tom", "");
  f->Liste(1).Ajouter(tom);  // extracted: nobody with an address
  f->Liste(2).Ajouter(lea);
  f->Liste(2).Ajouter(tom);
  f->Preparer();
  EXPECT_FALSE(f->RadioButtonSelection->Enabled());
  EXPECT_FALSE(f->RadioButtonExtraction->Enabled());
  EXPECT_TRUE(f->RadioButtonTout->Checked());
  EXPECT_EQ(f->Source(), 2);
  EXPECT_EQ(f->RadioButtonTout->Caption(), "SupConstTous2 (2)");
  EXPECT_TRUE(f->CheckBoxUnParDestinataire->Checked());
  // Students alone: no description line, the sources where the resource
  // button would be, and everything 55 pixels higher than in full.
  struct Disposition {
    Integer groupe, panneau, hautPanneau, objet, corps;
  };
  auto disposition = [f] {
    return Disposition{f->GroupBoxDestinataire->Height(), f->PanelSElExtTous->Height(), f->PanelSElExtTous->Top(),
                       f->EditObjet->Top(), f->MemoCorpsMessage->Top() + f->MemoCorpsMessage->Height()};
  };
  const Disposition eleves = disposition();
  EXPECT_FALSE(f->LabelDescriptif->Visible());
  EXPECT_EQ(eleves.hautPanneau, f->RadioButtonRessource->Top());
  // Classes: the sources count classes (and parts when the list shows them).
  f->DefinirMode(MailElevesDiplomes);
  f->Liste(2).Ajouter(lea);
  f->Compteurs[2].Diplomes = 2;
  f->Compteurs[2].TD = 1;
  f->Preparer();
  EXPECT_EQ(f->RadioButtonTout->Caption(), "SupConstTous2 (2)");
  EXPECT_TRUE(f->LabelDescriptif->Visible());
  EXPECT_EQ(f->LabelDescriptif->Caption(), " 1 SupConstEtudiant");
  f->AvecParties = true;
  f->Preparer();
  EXPECT_EQ(f->RadioButtonTout->Caption(), "SupConstTous2 (3)");
  EXPECT_EQ(f->LabelDescriptif->Caption(), "2 SupConstDiplomes1, 1 SupConstTd2 (1 SupConstEtudiant)");
  // Classes without students selected by name: the description line, 40
  // pixels higher than in full.
  EXPECT_FALSE(f->RadioButtonRessource->Visible());
  const Disposition classes = disposition();
  EXPECT_EQ(classes.hautPanneau, eleves.hautPanneau);
  EXPECT_EQ(classes.panneau - eleves.panneau, 15);
  // Students selected by name: the classes' students or those alone.
  f->Liste(TFicheEnvoiMail::SourceElevesParNom).Ajouter(lea);
  f->Preparer();
  EXPECT_TRUE(f->RadioButtonRessource->Visible());
  EXPECT_TRUE(f->RadioButtonRessource->Checked());
  EXPECT_EQ(f->RadioButtonRessource->Caption(),
            "... EcrEnvoiMailDes SupConstDiplomes1, SupConstTd2, SupConstOptions2");
  EXPECT_EQ(f->RadioButtonSelectionEtudiants->Caption(), " ... EcrEnvoiMailDontNomSelectionnés (1)");
  EXPECT_TRUE(f->RadioButtonSelectionEtudiants->Enabled());
  const Disposition complete = disposition();
  EXPECT_GT(complete.hautPanneau, f->RadioButtonRessource->Top());
  EXPECT_LT(complete.hautPanneau, f->RadioButtonSelectionEtudiants->Top());
  for (const auto& [d, decalage] : {std::pair{eleves, 55}, std::pair{classes, 40}}) {
    EXPECT_EQ(complete.groupe - d.groupe, decalage);
    EXPECT_EQ(complete.objet - d.objet, decalage);
    EXPECT_EQ(d.corps, complete.corps);  // the body keeps its bottom
  }
  EXPECT_EQ(f->Source(), 2);
  f->RadioButtonSelectionEtudiants->SetChecked(true);
  EXPECT_EQ(f->Source(), TFicheEnvoiMail::SourceElevesParNom);
  EXPECT_FALSE(f->RadioButtonRessource->Checked());
  EXPECT_FALSE(f->RadioButtonTout->Enabled());
  EXPECT_EQ(f->LabelDescriptif->Caption(), "");
  f->RadioButtonRessource->SetChecked(true);
  EXPECT_TRUE(f->RadioButtonTout->Enabled());
  EXPECT_EQ(f->Source(), 2);
  // Nobody selected by name with an address: that button off.
  f->DefinirMode(MailElevesRegroupements);
  f->Liste(2).Ajouter(lea);
  f->Liste(TFicheEnvoiMail::SourceElevesParNom).Ajouter(tom);
  f->Preparer();
  EXPECT_FALSE(f->RadioButtonSelectionEtudiants->Enabled());
  EXPECT_EQ(f->RadioButtonRessource->Caption(),
            "... EcrEnvoiMailDes SupConstRegroupements, SupConstDiplomes1, SupConstTd2, SupConstOptions2");
  // Without the students' display or the selection's students shown,
  // nobody is selected by name.
  TListeDestinataireMail parNom(DestinatairesEleves);
  AjouterElevesSelectionnesParNom("LISTEELEVES", parNom);
  AjouterElevesSelectionnesParNom("LISTE", parNom);
  EXPECT_EQ(parNom.Nombre(), 0);
  f->DefinirMode(MailProfesseurs);
  f->Preparer();
  EXPECT_FALSE(f->RadioButtonRessource->Visible());
  EXPECT_EQ(f->GroupBoxDestinataire->Height(), eleves.groupe);
  EXPECT_FALSE(f->CheckBoxUnParDestinataire->Checked());
  EXPECT_FALSE(f->LabelDescriptif->Visible());
  f->Free();
  // Without the right (consultation mode) nothing is offered.
  TypeListeCourante = 3;
  base.hooks.Replace(ServicesHotesAffichage.CleAffichageCourant, [] { return std::string("LISTE"); });
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(EnvoyerMailAffichageCourant(true));
  EXPECT_FALSE(EnvoyerMailAffichageCourant(false));
  TypeListeCourante = 0;
}

// The students selected by name in the selection's students (the students
// tab of the classes list): those of its selected rows, once it is shown.
TEST(FicheEnvoiMail, StudentsSelectedInTheSelectionsStudents) {
  basemail::BaseMailEssai base;
  base.hooks.Keep(TriEtudiants);
  base.hooks.Keep(TypeListeCourante);
  base.hooks.Replace(SignalerModificationHook, [] {});
  CreerTableLiensPartie();
  const Cardinal classe = base.Ressource(GenreClasse, "6A");
  const Cardinal lea = base.Eleve("Leroy", "Léa", "lea@lycee.invalid");
  const Cardinal tom = base.Eleve("Petit", "Tom", "tom@lycee.invalid");
  for (Cardinal e : {lea, tom}) {
    ASSERT_TRUE(XiLire(Eleves(), e));
    Eleves()->Visible = 1;
    ASSERT_TRUE(UniteEleves.Modifier());
    ASSERT_TRUE(AjouterRelationRessourceEleve(classe, e));
  }
  ASSERT_TRUE(CreerRelation(classe, classe));
  const Cardinal relation = XiNumeroCourant(RelationsRessources());
  TypeListeCourante = TypeListeClasses;
  TableIndVider(InfosListes[TypeListeClasses].Selection);
  TableIndInsererTrie(relation, InfosListes[TypeListeClasses].Selection);
  TForm* forme = NewForm<TForm>();
  forme->SetBounds(0, 0, 700, 300);
  auto* onglet = new TPanel(forme);
  onglet->SetParent(forme);
  onglet->SetBounds(0, 0, 700, 300);
  AttacherListeElevesSelection(onglet);
  TFicheListeElevesSelection* eleves = ListeElevesSelectionAttachee();
  ASSERT_NE(eleves, nullptr);
  ASSERT_EQ(eleves->NombreLignes(), 2u);
  TListeDestinataireMail parNom(DestinatairesEleves);
  // Not shown yet: nobody.
  AjouterElevesSelectionnesParNom("LISTE", parNom);
  EXPECT_EQ(parNom.Nombre(), 0);
  forme->Show();
  Application->ProcessMessages();
  TEnsembleNumeros choisis;
  TableIndInsererTrie(tom, choisis);
  eleves->AppliquerSelection(choisis);
  AjouterElevesSelectionnesParNom("LISTE", parNom);
  ASSERT_EQ(parNom.Nombre(), 1);
  EXPECT_EQ(parNom.Element(1), tom);
  DetacherListeElevesSelection();
  forme->Free();
  TableIndVider(InfosListes[TypeListeClasses].Selection);
  LibererTableLiensPartie();
}

// The print definitions the program reaches the shared options through.
struct DefinitionsEssai : TDefinitionImpression, TEnsembleDefinitionsImpression {};

// The attach button: the file dialog in the shared print options' folder,
// its open button reading "insert"; each chosen file once.
TEST(FicheEnvoiMail, AttachingFiles) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  DefinitionsEssai definitions;
  definitions.OptionsCommunes().Repertoire = "/srv/documents";
  std::string dossier, bouton, titre;
  // Put back before the locals they use go.
  testsupport::HookGuard gardes;
  gardes.Replace(ServicesHotesAffichage.DefinitionImpression, [&] { return &definitions; });
  gardes.Replace(FileDialogHook, [&](TOpenDialog* d, bool) {
    dossier = d->InitialDir;
    bouton = d->OkButtonCaption;
    titre = d->Title;
    d->FileName = "/srv/documents/a.pdf";
    return true;
  });
  TFicheEnvoiMail* f = new TFicheEnvoiMail(nullptr);
  f->BtnPieceJointe->OnClick(nullptr);
  f->BtnPieceJointe->OnClick(nullptr);
  EXPECT_EQ(dossier, "/srv/documents");
  EXPECT_EQ(bouton, "EcrEnvoiMailInserer");
  EXPECT_EQ(titre, "EcrEnvoiMailInsererFichier");
  EXPECT_EQ(f->MemoPieceJointe->Text(), "a.pdf;");
  f->Free();
}

// The controls shown under `c` that reach out of their parent's client area
// (but the rounded form's title band, which lies in its frame).
void ControlesCoupes(TWinControl* c, std::vector<std::string>& coupes) {
  for (Integer i = 0; i < c->ControlCount(); ++i) {
    TControl* enfant = c->Controls(i);
    if (!enfant->Visible() || enfant->ClassName() == "TQSSkinPanelTitreDlg") continue;
    const TRect r = enfant->BoundsRect();
    if (r.Left < 0 || r.Top < 0 || r.Right > c->ClientWidth() || r.Bottom > c->ClientHeight())
      coupes.push_back(enfant->ClassName() + " (" + std::to_string(r.Left) + "," + std::to_string(r.Top) + " " +
                       std::to_string(r.Width()) + "x" + std::to_string(r.Height()) + ") in " + c->ClassName() +
                       " of client " + std::to_string(c->ClientWidth()) + "x" + std::to_string(c->ClientHeight()));
    if (auto* w = dynamic_cast<TWinControl*>(enfant)) ControlesCoupes(w, coupes);
  }
}

// In each of its three layouts (teachers; classes; classes with students
// selected by name) the window cuts nothing: the group box holds its
// sources' panel and buttons below its caption, and the two entries start
// right of their labels.
TEST(FicheEnvoiMail, NothingCutOrCoveredInAnyLayout) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  const Cardinal lea = base.Eleve("Leroy", "Léa", "lea@lycee.invalid");
  std::unique_ptr<TFicheEnvoiMail> f(new TFicheEnvoiMail(nullptr));
  struct Cas {
    Byte mode;
    bool parNom;
  } cas[] = {{MailProfesseurs, false}, {MailElevesDiplomes, false}, {MailElevesDiplomes, true}};
  for (const Cas& c : cas) {
    f->DefinirMode(c.mode);
    if (c.mode != MailProfesseurs) f->Liste(2).Ajouter(lea);
    if (c.parNom) f->Liste(TFicheEnvoiMail::SourceElevesParNom).Ajouter(lea);
    f->Preparer();
    SCOPED_TRACE(std::to_string(c.mode) + (c.parNom ? " by name" : ""));
    EXPECT_EQ(f->RadioButtonRessource->Visible(), c.parNom);
    std::vector<std::string> coupes;
    ControlesCoupes(f.get(), coupes);
    EXPECT_EQ(coupes, std::vector<std::string>{});
    EXPECT_GE(f->EditObjet->Left(), f->LabelObjet->Left() + f->LabelObjet->Width());
    EXPECT_GE(f->MemoPieceJointe->Left(), f->LabelJoindre->Left() + f->LabelJoindre->Width());
    EXPECT_GE(f->EditObjet->Top(), f->GroupBoxDestinataire->Top() + f->GroupBoxDestinataire->Height());
  }
}

// Its controls as built, then once prepared for the students.
TEST(FicheEnvoiMail, ControlsPinned) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::unique_ptr<TFicheEnvoiMail> f(new TFicheEnvoiMail(nullptr));
  f->DefinirMode(MailEleves);
  f->Liste(2).Ajouter(base.Eleve("Leroy", "Léa", "lea@lycee.invalid"));
  testsupport::EpinglerFormulaire(__FILE__, "controles_envoi_mail.txt", *f, [&f] { f->Preparer(); });
}

}  // namespace fiche_envoi_mail_test
