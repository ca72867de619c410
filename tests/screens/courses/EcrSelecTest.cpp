// The selection dialog opened offscreen through the program's installers on
// a small base: a teacher pick list of the planning display (rows, the
// relations of the teachers chosen, a capture), a plain pick list sized for
// eight rows, and the loss of focus cancelling.
#include "screens/courses/EcrSelec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupStatuts.h"
#include "platform/qt/Canvas.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/InstallationEcransCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/RessourcesEssai.h"
#include "support/DescriptionControles.h"

namespace ecrselec_test {

class EcrSelecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks.Keep(ReferencesRessource);
    hooks.Keep(ServicesRelations);
    hooks.Keep(ServicesEditionListes);
    hooks.Keep(ServicesPlanning);
    hooks.Keep(ServicesHotesAffichage);
    hooks.Keep(ServicesDeplacement);
    hooks.Keep(ServicesSelection);
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                 TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                 Integer, bool) {
      messages.push_back(texte);
      return Integer(1);
    });
    ReferencesRessource = {};
    ServicesRelations = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTablePartitions();
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
    InstallerEcransCours();
  }
  void TearDown() override {
    *actif = false;
    DesinstallerEcransCours();
    Application->ProcessMessages();
    LibererTablePartitions();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
  }
  // Hands the dialog, once shown, to `faire`; cancels it when `faire` left
  // it open.
  void Piloter(std::function<void(TFicheSelection*)> faire, int attente = 3000) {
    Application->QueueCall([this, faire, attente] {
      if (!*actif) return;
      TFicheSelection* f = FicheSelectionExistante();
      if (f && f->Visible()) {
        vu = true;
        faire(f);
        if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
        return;
      }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }
  static void Capturer(TFicheSelection* f, const std::string& nom) {
    TBitmap image;
    if (!HandleFromWnd(f->Handle())->PaintTo(image)) return;
    image.Flush();
    qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }

  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  bool vu = false;
};

// Its tree of controls as built and prepared for the teachers: owners,
// bounds, states, tab order and captions.
TEST_F(EcrSelecTest, ItsTreeOfControls) {
  testsupport::CreerRessourceEssai(GenreProfesseur, "BERNARD");
  auto* f = NewForm<TFicheSelection>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection.txt", *f, [f] {
    f->Preparer(GS_Professeurs, false, 0, false, 1, true);
    f->CalculTailleFenetre(true);
  });
  f->Free();
}

TEST_F(EcrSelecTest, TeacherPickListOfThePlanningGivesTheRelationsChosen) {
  const Cardinal a = testsupport::CreerRessourceEssai(GenreProfesseur, "BERNARD");
  testsupport::CreerRessourceEssai(GenreProfesseur, "ANDRE");
  const Cardinal c = testsupport::CreerRessourceEssai(GenreProfesseur, "CLEMENT");
  ReglagesSelection(GS_Professeurs).ExtraitsUniquement = 0;
  Integer lignes = 0, trouvee = 0;
  bool validerAvant = true;
  Piloter([&](TFicheSelection* f) {
    lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
    validerAvant = f->BoutonValider->Enabled();
    trouvee = f->ListeSelection->SurParseur(f, "cl");
    Capturer(f, "selection_professeurs");
    // Rows in name order: ANDRE, BERNARD, CLEMENT; BERNARD and CLEMENT chosen.
    f->ListeSelection->SelectionnerLigne(2);
    f->ListeSelection->SelectionnerLigne(3);
    f->ListeSelectionSurSelection(f);
    ASSERT_TRUE(f->BoutonValider->Enabled());
    f->BoutonValiderClick(f);
  });
  const std::vector<Cardinal> relations = ServicesPlanning.ChoisirRessources(GenreProfesseur);
  ASSERT_TRUE(vu);
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(trouvee, 3);  // typing "cl" finds CLEMENT
  EXPECT_FALSE(validerAvant);
  std::vector<Cardinal> ressources;
  for (Cardinal r : relations) {
    TRessourcePlanning p;
    ASSERT_TRUE(RessourceDeRelationPlanning(r, p));
    ressources.push_back(p.Ressource);
  }
  EXPECT_EQ(ressources, (std::vector<Cardinal>{a, c}));
}

// A plain list of three rows is sized for eight; the focus lost cancels,
// and the Ctrl memory is cleared through the hooks.
TEST_F(EcrSelecTest, PlainListSizedForEightRowsAndFocusLossCancels) {
  Integer hauteurListe = 0, hauteurLigne = 0;
  Piloter([&](TFicheSelection* f) {
    hauteurListe = f->ListeSelection->Height();
    hauteurLigne = f->ListeSelection->DefaultRowHeight();
    f->FormDeactivate(f);
  });
  Integer ligne = 0;
  const TDessinColonne dessin = [](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect&) {};
  EXPECT_FALSE(ServicesEditionListes.ChoisirLigne("Choix", 140, dessin, 3, ligne));
  ASSERT_TRUE(vu);
  EXPECT_GE(hauteurListe, 8 * hauteurLigne);
  EXPECT_EQ(FicheSelectionExistante()->ModalResult(), mrCancel);
  EXPECT_FALSE(FicheSelectionExistante()->Visible());
  FicheSelectionExistante()->CtrlMemorise = true;
  EXPECT_TRUE(ServicesHotesAffichage.EtatCtrlSelection());
  ServicesHotesAffichage.EffacerEtatCtrlSelection();
  EXPECT_FALSE(ServicesHotesAffichage.EtatCtrlSelection());
}

TEST_F(EcrSelecTest, PlainListAnswersTheRowValidated) {
  Piloter([&](TFicheSelection* f) {
    f->ListeSelection->SelectionnerLigne(2);
    f->ListeSelectionSurSelection(f);
    f->BoutonValiderClick(f);
  });
  Integer ligne = 0;
  const TDessinColonne dessin = [](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect&) {};
  ASSERT_TRUE(ServicesEditionListes.ChoisirLigne("Choix", 140, dessin, 5, ligne));
  EXPECT_EQ(ligne, 2);
}

// The new-entry button of a plain list over the weightings or civilities:
// shown only with a list to edit; it opens the parameter-list editor on
// that list, then the rows are counted again and one of them is chosen.
TEST_F(EcrSelecTest, PlainListNewEntryEditsItsList) {
  hooks.Keep(ServicesDialoguesParametres);
  Byte editee = 0;
  Integer nombre = 3;
  ServicesDialoguesParametres.EditerListeParametres = [&](Byte liste) {
    editee = liste;
    ++nombre;
    return true;
  };
  const TDessinColonne dessin = [](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect&) {};
  const std::function<Integer()> lignesApres = [&nombre] { return nombre; };
  for (const Byte cible : {Byte(2), Byte(3)}) {
    SCOPED_TRACE(int(cible));
    editee = 0;
    vu = false;
    Integer lignesVues = 0;
    Piloter([&](TFicheSelection* f) {
      EXPECT_EQ(f->CibleNouveau, cible);
      EXPECT_EQ(f->AvecNouveau, 1);
      f->PanelNouveauClick();
      lignesVues = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
      f->ListeSelection->ViderSelection();
      f->ListeSelection->SelectionnerLigne(lignesVues);
      f->ListeSelectionSurSelection(f);
      f->BoutonValiderClick(f);
    });
    Integer ligne = 0;
    const Integer avant = nombre;
    ASSERT_TRUE(ServicesEditionListes.ChoisirLigneAvecNouveau("Choix", 140, dessin, avant, cible, lignesApres, ligne));
    EXPECT_TRUE(vu);
    EXPECT_EQ(editee, cible);
    EXPECT_EQ(lignesVues, avant + 1);
    EXPECT_EQ(ligne, avant + 1);
  }
  // The plain choice offers no button.
  vu = false;
  Piloter([&](TFicheSelection* f) {
    EXPECT_EQ(f->CibleNouveau, 0);
    EXPECT_EQ(f->AvecNouveau, 0);
  });
  Integer ligne = 0;
  EXPECT_FALSE(ServicesEditionListes.ChoisirLigne("Choix", 140, dessin, 3, ligne));
  EXPECT_TRUE(vu);
}

// Nothing to offer: the message, and no dialog.
TEST_F(EcrSelecTest, NothingToOfferShowsTheMessage) {
  EXPECT_TRUE(ServicesPlanning.ChoisirRessources(GenreSalle).empty());
  EXPECT_EQ(messages, std::vector<std::string>{"EcrSelecPasElementCorrespondantSelection"});
  EXPECT_FALSE(vu);
}

// The subject pick list: one heading ("A") opened at once; the subject
// chosen made current.
TEST_F(EcrSelecTest, SubjectPickListOpensItsOnlyHeading) {
  CreerTableMatieres();
  CreerMatieresParDefaut();
  ASSERT_TRUE(CreerMatiere("ANG", "Anglais", true));
  ASSERT_TRUE(CreerMatiere("ALL", "Allemand", true));
  Integer lignes = 0;
  Piloter([&](TFicheSelection* f) {
    lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
    f->ListeSelection->SelectionnerLigne(3);
    f->ListeSelectionSurSelection(f);
    f->BoutonValiderClick(f);
  });
  std::vector<Cardinal> positions;
  EXPECT_EQ(ServicesSelection.ChoisirMatieres(false, positions, TRect(0, 0, 100, 20)), mrOk);
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(LibelleMatiereCourante(), "Anglais");
  // Its position too, which the course cards' subject choice reads.
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(XiPositionDeFiche(TableMatieres(), MatiereCourante(), IndexMatieres::NomCode), positions[0]);
  LibererTableMatieres();
}

// The value pickers: the period's six rows (the empty choice first), the
// structure's four, the typologies with a structure.
TEST_F(EcrSelecTest, ValuePickers) {
  Integer lignes = 0;
  auto choisir = [&](Integer ligne) {
    Piloter([&lignes, ligne](TFicheSelection* f) {
      lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
      f->ListeSelection->SelectionnerLigne(ligne);
      f->ListeSelectionSurSelection(f);
      f->BoutonValiderClick(f);
    });
  };
  const TRect place(10, 10, 60, 30);
  choisir(3);
  EXPECT_EQ(ChoisirPeriodeSelection(place), 2);
  EXPECT_EQ(lignes, 6);
  choisir(1);
  EXPECT_EQ(ChoisirStructureSelection(place), 0);
  EXPECT_EQ(lignes, 4);
  CreerTableTypologie();
  CreerTypologiesCoursParDefaut();
  choisir(1);
  const Cardinal typologie = ChoisirTypologieSelection(false, &place);
  EXPECT_NE(typologie, 0u);
  ASSERT_TRUE(LireTypologie(typologie));
  EXPECT_NE(TableTypologies()->Categorie, 0);
  // "Aucun" has no structure: not offered.
  EXPECT_LT(lignes, Integer(XiNombreFiches(TableTypologies())));
  LibererTableTypologie();
}

// The sites' pick list offers "Nouveau": the settings window on the sites,
// then the rows again (the empty choice alone without sites).
TEST_F(EcrSelecTest, NewSiteOpensTheSettingsOnTheSites) {
  hooks.Keep(ServicesDialoguesParametres);
  std::string ouvert;
  ServicesDialoguesParametres.AfficherParametres = [&](const std::string& g, const std::string& o, Integer) {
    ouvert = g + "/" + o;
  };
  Integer lignes = -1;
  bool nouveauVisible = false;
  Piloter([&](TFicheSelection* f) {
    nouveauVisible = f->PanelNouveau->Visible();
    f->PanelNouveauClick();
    lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
  });
  Integer site = 5;
  EXPECT_FALSE(ServicesEditionListes.ChoisirSite(site));
  EXPECT_TRUE(nouveauVisible);
  EXPECT_EQ(ouvert, "OPT/SITE");
  EXPECT_EQ(lignes, 1);
}

// The weighting, grouping and status pickers: their rows in the order of
// their index (groupings after "none"), the record of the row validated;
// "Nouveau" of the weightings edits their list, that of the statuses opens
// the statuses' page, and the rows are counted again.
TEST_F(EcrSelecTest, WeightingGroupingAndStatusPickers) {
  hooks.Keep(ServicesDialoguesParametres);
  std::vector<std::string> ouverts;
  ServicesDialoguesParametres.EditerListeParametres = [&](Byte liste) {
    ouverts.push_back("liste " + std::to_string(liste));
    return CreerPonderation(72000);
  };
  ServicesDialoguesParametres.AfficherParametres = [&](const std::string& g, const std::string& o, Integer) {
    ouverts.push_back(g + "/" + o);
    CreerStatut("Vacataire", 0, 0, 0);
  };
  Integer lignes = 0, apresNouveau = 0;
  auto choisir = [&](Integer ligne, bool nouveau) {
    apresNouveau = 0;
    Piloter([&lignes, &apresNouveau, ligne, nouveau](TFicheSelection* f) {
      lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
      if (nouveau) {
        f->PanelNouveauClick();
        apresNouveau = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
      }
      f->ListeSelection->SelectionnerLigne(ligne);
      f->ListeSelectionSurSelection(f);
      f->BoutonValiderClick(f);
    });
  };

  CreerTablePonderations();
  ASSERT_TRUE(CreerPonderation(18000));
  ASSERT_TRUE(CreerPonderation(36000));
  Cardinal ponderation = 0;
  choisir(2, false);
  ASSERT_TRUE(ChoisirPonderationSelection("Pond", ponderation));
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(ValeurPonderation(ponderation), 36000u);
  choisir(3, true);
  ASSERT_TRUE(ChoisirPonderationSelection("Pond", ponderation));
  EXPECT_EQ(apresNouveau, 3);
  EXPECT_EQ(ValeurPonderation(ponderation), 72000u);
  LibererTablePonderations();

  CreerTableRegroupement();
  ASSERT_TRUE(CreerRegroupement("B"));
  ASSERT_TRUE(CreerRegroupement("A"));
  const TRect place(10, 10, 60, 30);
  Cardinal regroupement = 99;
  choisir(1, false);
  ASSERT_TRUE(ChoisirRegroupementSelection(place, regroupement));
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(regroupement, 0u);
  choisir(2, false);
  ASSERT_TRUE(ChoisirRegroupementSelection(place, regroupement));
  EXPECT_EQ(NomRegroupement(regroupement), "A");
  LibererTableRegroupement();

  CreerTableStatuts();
  ASSERT_TRUE(CreerStatut("Titulaire", 0, 0, 0));
  Cardinal statut = 0;
  choisir(1, true);
  ASSERT_TRUE(ChoisirStatutSelection(place, true, statut));
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(apresNouveau, 2);
  TFicheStatut fiche{};
  ASSERT_TRUE(XiCopierFiche(Statuts(), statut, &fiche));
  EXPECT_EQ(LireChaineCourte(fiche.Nom, 30), "Titulaire");
  LibererTableStatuts();
  EXPECT_EQ(ouverts, (std::vector<std::string>{"liste 2", "OPT/STATUT"}));
}

// The weightings' texts are drawn so that their separators fall one under
// the other, and a whole number ends where the separators are.
TEST_F(EcrSelecTest, WeightingSeparatorsAligned) {
  TBitmap image;
  image.SetSize(10, 10);
  TCanvas* c = image.Canvas();
  for (bool coefficient : {false, true}) {
    SCOPED_TRACE(coefficient);
    const std::vector<std::string> textes =
        coefficient ? std::vector<std::string>{"1,500", "12,250", "2"} : std::vector<std::string>{"3/2", "12/7", "1"};
    std::vector<Integer> positions;
    for (const std::string& t : textes) {
      const std::size_t sep = t.find_first_of(coefficient ? "," : "/");
      const Integer queue = sep == std::string::npos ? 0 : c->TextWidth(t.substr(sep));
      positions.push_back(200 - DecalageAlignementPonderation(c, t, coefficient) - queue);
    }
    EXPECT_EQ(positions[0], positions[1]);
    EXPECT_EQ(positions[0], positions[2]);
    EXPECT_LT(positions[0], 200);
  }
}

// The calendars' "Nouveau" opens the calendars' settings and counts the
// calendars again.
TEST_F(EcrSelecTest, NewCalendarOpensTheCalendarsSettings) {
  hooks.Keep(ServicesDialoguesParametres);
  hooks.Keep(RafraichirFenetrePrincipaleHook);
  std::string ouvert;
  bool rafraichie = false;
  ServicesDialoguesParametres.AfficherParametres = [&](const std::string& g, const std::string& o, Integer) {
    ouvert = g + "/" + o;
  };
  RafraichirFenetrePrincipaleHook = [&rafraichie] { rafraichie = true; };
  CreerTableCalendriers();
  CreerCalendriersParDefaut();
  Integer lignesVues = -1;
  Piloter([&](TFicheSelection* f) {
    EXPECT_EQ(f->CibleNouveau, 5);
    f->PanelNouveauClick();
    lignesVues = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
  });
  const TDessinColonne dessin = [](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect&) {};
  Integer ligne = 0;
  EXPECT_FALSE(ChoisirLigneSelection("Calendriers", 140, dessin, 1, ligne, 5, [] { return 1; }));
  EXPECT_EQ(ouvert, "AUT/CALENDRIER");
  EXPECT_TRUE(rafraichie);
  EXPECT_EQ(lignesVues, NombreCalendriers());
  LibererTableCalendriers();
}

// The subjects' daily maximum: row r gives r - 1 places to the subjects
// selected in the subjects list.
TEST_F(EcrSelecTest, SubjectsDailyMaximum) {
  CreerTableMatieres();
  CreerMatieresParDefaut();
  ASSERT_TRUE(CreerMatiere("ANG", "Anglais", true));
  const Cardinal anglais = MatiereCourante();
  TableIndInsererTrie(anglais, InfosListes[1].SelectionAffichee);
  Piloter([&](TFicheSelection* f) {
    f->ListeSelection->SelectionnerLigne(3);
    f->ListeSelectionSurSelection(f);
    f->BoutonValiderClick(f);
  });
  ServicesSelection.ChoisirMaxHeuresMatieres(true, TRect(0, 0, 10, 10));
  ASSERT_TRUE(LireMatiere(anglais));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 2);
  TableIndVider(InfosListes[1].SelectionAffichee);
  LibererTableMatieres();
}

// The subjects' sort is the user's: read at each preparation, written back
// when the sort band changes it.
TEST_F(EcrSelecTest, SubjectsSortKeptInTheUsersSettings) {
  hooks.Keep(ReglagesConserves);
  CreerTableMatieres();
  CreerMatieresParDefaut();
  ReglagesConserves.ValeursDialoguesSelection = {0, CS_CodeOuCapacite};
  TFicheSelection* f = FicheSelection();
  f->Preparer(GS_Matieres, false, 0, false, 0, false);
  EXPECT_EQ(f->Reglages.CritereTri, CS_CodeOuCapacite);
  EXPECT_EQ(f->ChoixTri(), (std::vector<Integer>{0, -1}));
  f->ChangerLeTriDeLaSelection(0);
  EXPECT_EQ(ReglagesConserves.ValeursDialoguesSelection, (std::array<Integer, 2>{0, CS_Nom}));
  LibererTableMatieres();
}

// A tick of the user survives the next preparation; the teacher boxes
// exclude each other.
TEST_F(EcrSelecTest, TeacherBoxesExcludeEachOther) {
  TFicheSelection* f = FicheSelection();
  f->Preparer(GS_Professeurs, false, 0, false, 0, false);
  f->CheckBoxIntervenant->SetCheckedSansNotification(true);
  f->CaseMouseUp(f->CheckBoxIntervenant);
  EXPECT_TRUE(ReglagesSelection(GS_Professeurs).IntervenantsUniquement);
  f->CheckBoxNonIntervenant->SetCheckedSansNotification(true);
  f->CaseMouseUp(f->CheckBoxNonIntervenant);
  EXPECT_FALSE(ReglagesSelection(GS_Professeurs).IntervenantsUniquement);
  EXPECT_TRUE(ReglagesSelection(GS_Professeurs).NonIntervenantsUniquement);
  EXPECT_FALSE(f->CheckBoxIntervenant->Checked());
}

// A left click on the title row's second column opens the calculation
// menu of the kind, its present choice ticked; a choice is the user's.
TEST_F(EcrSelecTest, TitleRowMenuChoosesTheOccupationAndVolumeCalculation) {
  testsupport::CreerRessourceEssai(GenreProfesseur, "ANDRE");
  testsupport::CreerRessourceEssai(GenreClasse, "6A");
  ReglagesSelection(GS_Professeurs).ExtraitsUniquement = 0;
  ReglagesSelection(GS_Classes).ExtraitsUniquement = 0;
  TParametresUtilisateur* p = ParametresUtilisateur();
  const bool occupation = p->Valeurs().OccupationAnnuelle;
  const Byte volume = p->Valeurs().ModeCalculVolumeHoraire, taux = p->Valeurs().ModeCalculOccupation;
  p->ModifierOccupationAnnuelle(true);
  p->ModifierModeCalculOccupation(1);
  p->ModifierModeCalculVolumeHoraire(1);
  struct TMenuVu {
    std::vector<std::string> Textes;
    Integer Coche = -1;
  };
  std::vector<TMenuVu> vus;
  hooks.Replace(PopupMenuChoiceHook, [&vus](TPopupMenu* m, TPoint) -> TMenuItem* {
    TMenuVu v;
    for (Integer i = 0; i < m->Items()->Count(); ++i) {
      v.Textes.push_back(m->Items()->Items(i)->Caption);
      if (m->Items()->Items(i)->Checked) v.Coche = i;
    }
    vus.push_back(v);
    return m->Items()->Count() == 2 ? m->Items()->Items(1) : nullptr;
  });
  TFicheSelection* f = FicheSelection();
  // Releases the left button over a cell of the title row.
  auto relacher = [f](Byte genre, Integer colonne) {
    f->Preparer(genre, false, 0, false, 0, false);
    TOWKStringList* l = f->ListeSelection->Liste();
    l->SupprimerColonnes();
    l->AjouterColonne("1", 160, nullptr, nullptr, nullptr, nullptr);
    l->AjouterColonne("2", 120, nullptr, nullptr, nullptr, nullptr);
    f->ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
    f->SetBounds(0, 0, 320, 300);
    f->Show();
    Application->ProcessMessages();
    const TRect r = f->ListeSelection->RectangleCellule(colonne, 0);
    f->ListeSelectionMouseUp(mbLeft, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    f->Hide();
  };
  // The first column opens nothing.
  relacher(GS_Professeurs, 0);
  EXPECT_TRUE(vus.empty());
  relacher(GS_Professeurs, 1);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].Textes, (std::vector<std::string>{" EcrParametresListeProfesseursOccupationAnnuelle",
                                                     " EcrParametresListeProfesseursOccupationPeriode"}));
  EXPECT_EQ(vus[0].Coche, 0);
  EXPECT_FALSE(p->Valeurs().OccupationAnnuelle);
  EXPECT_EQ(p->Valeurs().ModeCalculVolumeHoraire, 1);
  // The occupation rates' own choice (over all places) is another setting.
  EXPECT_EQ(p->Valeurs().ModeCalculOccupation, 1);
  relacher(GS_Classes, 1);
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[1].Textes,
            (std::vector<std::string>{" EcrSelecVolumeHoraireAnnuel", " EcrSelecVolumeHorairePeriode"}));
  EXPECT_EQ(vus[1].Coche, 0);
  EXPECT_EQ(p->Valeurs().ModeCalculVolumeHoraire, 0);
  // Ticked as the user chose, next time.
  relacher(GS_Professeurs, 1);
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[2].Coche, 1);
  p->ModifierOccupationAnnuelle(occupation);
  p->ModifierModeCalculOccupation(taux);
  p->ModifierModeCalculVolumeHoraire(volume);
}

}  // namespace ecrselec_test
