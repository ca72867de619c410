// The occupation list frame over a small base: two teachers, one with an
// hour a week; the rows, the week columns of the working weeks, the title
// telling whether some places are left out, the selection read back as the
// teachers' relations, an offscreen render with its month band, the
// extraction caption and the over-100 % extraction command.
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/occupation/ParametresListeSalles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/settings/TauxOccupation.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"

namespace fichelistesallestauxoccupationtest {

class ListeTauxOccupation : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("PROFESSEURS"); });
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(TrisListes);
    preferences_ = ParametresUtilisateur()->Valeurs();
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 3));
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(false);
    ParametresUtilisateur()->ModifierAffichageOccupation(2);
    CreerPlacesFermees();
    for (const char* nom : {"Martin", "Bernard"}) {
      const Cardinal r = Ressource(GenreProfesseur, nom);
      ASSERT_TRUE(CreerRelation(r, r));
      ASSERT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
        RelationsRessources()->Genre1 = GenreProfesseur;
        RelationsRessources()->Ressource1 = r;
        RelationsRessources()->Genre2 = GenreProfesseur;
        RelationsRessources()->Ressource2 = r;
      }));
      RelationsRessources()->Extraction = 1;
      RelationsRessources()->Listee = 1;
      ASSERT_TRUE(XiModifier(RelationsRessources()));
      relations_.push_back(UniteRelationsRessources.Courant());
      if (ressources_.empty()) {
        const Cardinal c = Cours(Semaines(2, 4), 2);
        TableCours()->Etat = EC_Place;
        TableCours()->Place = 0;
        ASSERT_TRUE(ModifierCoursCourant());
        ASSERT_TRUE(AjouterRessourceAuCours(c, r, Semaines(2, 4)));
      }
      ressources_.push_back(r);
    }
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 700, 300);
  }
  void TearDown() override {
    fenetre_->Free();
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
    InfosListes[TypeListeProfesseurs].ElementCourant = 0;
    LibererPlacesFermees();
    LibererTableOccupation();
    const TValeursParametresUtilisateur& p = preferences_;
    ParametresUtilisateur()->ModifierDomaineTravail(p.DomaineTravail);
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(p.OccupationCompterCoursExtraits);
    ParametresUtilisateur()->ModifierAffichageOccupation(p.AffichageOccupation);
    BaseDeCours::TearDown();
  }
  TFicheListeSallesTauxOccupation* Creer() {
    TFicheListeSallesTauxOccupation* f = Construire();
    Montrer(f);
    return f;
  }
  TFicheListeSallesTauxOccupation* Construire() {
    return static_cast<TFicheListeSallesTauxOccupation*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeSallesTauxOccupation::StaticClass(), fenetre_));
  }
  // Put in the window, opened, placed and computed as the teachers' tab does.
  void Montrer(TFicheListeSallesTauxOccupation* f) {
    f->SetParent(fenetre_);
    f->Initialiser(false);
    TypeTailleAffichage taille{};
    TRect r{0, 0, 700, 300};
    f->Positionner(taille, r);
    EXPECT_TRUE(f->ActualiserOccupation(false));
  }
  TValeursParametresUtilisateur preferences_;
  std::vector<Cardinal> ressources_, relations_;
  TForm* fenetre_ = nullptr;
};

// The display's tree of controls, as built and as shown over two teachers.
TEST_F(ListeTauxOccupation, ItsTreeOfControls) {
  TFicheListeSallesTauxOccupation* f = Construire();
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_taux_occupation.txt", *f, [&] { Montrer(f); });
}

// The display's layout at its usual size, a large one (no wider than its
// columns), odd sizes and sizes small enough for every minimum.
TEST_F(ListeTauxOccupation, ItsLayoutAtEachSize) {
  TFicheListeSallesTauxOccupation* f = Creer();
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_taux_occupation.txt", *f,
                                    {{700, 300}, {1400, 900}, {501, 201}, {60, 30}, {10, 8}}, [f] {
                                      TypeTailleAffichage taille{};
                                      TRect r = f->BoundsRect();
                                      f->Positionner(taille, r);
                                    });
}

// A row per extracted teacher, a column per working week, the title of the
// whole grid until a place is left out.
TEST_F(ListeTauxOccupation, RowsWeeksAndTitle) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(f->TypeListe(), TypeListeProfesseurs);
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 2);
  EXPECT_EQ(f->ListeSallesTauxOccupation2->RowCount(), 2 + 2);
  EXPECT_GT(f->ListeSallesTauxOccupation->NumeroColonne("Occ3"), 0);
  EXPECT_LE(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  EXPECT_GT(f->ListeTotaux->NumeroColonne("Occ1"), 0);
  EXPECT_EQ(TFicheListeSallesTauxOccupation::LargeurSemaine(), 44);
  std::vector<Cardinal> lignes;
  for (Integer l = 1; l <= 3; ++l)
    if (const TAffichageOccupation* a = f->LigneDeDonnee(l)) lignes.push_back(a->NumeroRessource);
  EXPECT_EQ(lignes.size(), 2u);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), ressources_[0]), lignes.end());
  EXPECT_EQ(f->Titre(), "EcrSalleTauxOccupationTitreTauxOccupationProf - EcrSalleTauxOccupationTouteLaGrille");
  ModifierPlaceFermee(3, true);
  EXPECT_EQ(f->Titre(), "EcrSalleTauxOccupationTitreTauxOccupationProf - EcrSalleTauxOccupationPersonalise");
  ParametresUtilisateur()->ModifierAffichageOccupation(1);
  EXPECT_EQ(TFicheListeSallesTauxOccupation::LargeurSemaine(), 88);
}

// A selected row reads back as its teacher's relation; applying the set
// selects the same row again after a recomputation that keeps it.
TEST_F(ListeTauxOccupation, SelectionAsRelations) {
  TFicheListeSallesTauxOccupation* f = Creer();
  f->ListeSallesTauxOccupation->SelectionnerLigne(1);
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_NE(std::find(relations_.begin(), relations_.end(), lue.Elements[0]), relations_.end());
  EXPECT_TRUE(f->ActualiserOccupation(true));
  TEnsembleNumeros encore;
  f->LireSelection(encore);
  ASSERT_EQ(encore.NombreElements, 1u);
  EXPECT_EQ(encore.Elements[0], lue.Elements[0]);
}

// The totals row follows the week list's scrolling, the month band moving
// with the first visible week; the names as drawn and hinted; a week cell
// without anything to explain has no hint.
TEST_F(ListeTauxOccupation, ScrollingMovesTotalsAndMonths) {
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 40));
  TFicheListeSallesTauxOccupation* f = Creer();
  f->ListeSallesTauxOccupation->SetPremiereColonneVisible(2);
  EXPECT_EQ(f->ListeSallesTauxOccupation->PremiereColonneVisible(), 2);
  EXPECT_EQ(f->ListeTotaux->PremiereColonneVisible(), 2);
  EXPECT_EQ(f->PanelMois->Left(), -2 * 45);
  EXPECT_EQ(f->ListeSallesTauxOccupation2->PremiereLigneVisible(), f->ListeSallesTauxOccupation->PremiereLigneVisible());
  for (Integer l = 1; l <= 2; ++l) {
    const TAffichageOccupation* a = f->LigneDeDonnee(l);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TFicheListeSallesTauxOccupation::TexteRessource(a, 1),
              a->NumeroRessource == ressources_[0] ? "Martin" : "Bernard");
    EXPECT_EQ(TFicheListeSallesTauxOccupation::TexteRessource(a, 2), "");
  }
  std::string titre;
  EXPECT_EQ(f->HintSemaine(1, 2, titre), "");
  EXPECT_FALSE(titre.empty());
}

// A recomputation rebuilds the week columns, which puts the week list back
// at a first column of its own: the month band stays above the weeks shown,
// at the same width of a week and at another.
TEST_F(ListeTauxOccupation, TheMonthBandFollowsTheWeeksAfterARecomputation) {
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 40));
  TFicheListeSallesTauxOccupation* f = Creer();
  const struct {
    Byte Affichage;
    Integer Semaine;  // a week's width and its line
  } cas[] = {{2, 45}, {1, 89}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Affichage);
    f->ListeSallesTauxOccupation->SetPremiereColonneVisible(2);
    ASSERT_EQ(f->PanelMois->Left(), -2 * f->PanelMois->Width() / 40);
    ParametresUtilisateur()->ModifierAffichageOccupation(c.Affichage);
    ASSERT_TRUE(f->ActualiserOccupation(true));
    EXPECT_EQ(f->PanelMois->Width(), 40 * c.Semaine);
    EXPECT_EQ(f->PanelMois->Left(), -f->ListeSallesTauxOccupation->PremiereColonneVisible() * c.Semaine);
  }
}

// The occupation criterion shows as the total's sort column; the name
// column chosen sorts the teachers by name and becomes the criterion; the
// frame's end puts the occupation criterion back.
TEST_F(ListeTauxOccupation, SortColumnAndCriterion) {
  const Byte avant = CritereEcran(TypeListeTri::Professeurs);
  FixerCritereEcran(TypeListeTri::Professeurs, 52);
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->NomColonneTri(1), "Total");
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfNom");
  f->TrierSurColonne();
  EXPECT_NE(CritereEcran(TypeListeTri::Professeurs), 52);
  ASSERT_NE(f->LigneDeDonnee(1), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[1]);  // Bernard before Martin
  // By the code column: Martin's code comes first.
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(XiLire(Ressources(), ressources_[i]));
    EcrireChaineCourte(Ressources()->Code, 16, i == 0 ? "AA" : "ZZ");
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfCode");
  f->TrierSurColonne();
  const Byte parCode = CritereEcran(TypeListeTri::Professeurs);
  EXPECT_NE(parCode, 52);
  ASSERT_NE(f->LigneDeDonnee(1), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[0]);
  ASSERT_NE(f->LigneDeDonnee(2), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(2)->NumeroRessource, ressources_[1]);
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfNom");
  f->TrierSurColonne();
  EXPECT_NE(CritereEcran(TypeListeTri::Professeurs), parCode);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[1]);
  f->Free();
  EXPECT_EQ(CritereEcran(TypeListeTri::Professeurs), 52);
  FixerCritereEcran(TypeListeTri::Professeurs, avant);
}

// The frame drawn offscreen, the month band over the three weeks: its
// month name written in the band; with rates shown and one place a week
// counted, Martin's weeks over 100 % written in red among the week cells,
// none before; the picture checked by pngcheck.
TEST_F(ListeTauxOccupation, Render) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_TRUE(f->PanelMois->Visible());
  EXPECT_EQ(f->PanelMois->Width(), 3 * 45);
  const auto peindre = [f] {
    auto image = qttest::WhiteBitmap(f->Width(), f->Height());
    EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
    return image;
  };
  // The week cells' area in the frame's pixels.
  const TPoint coin = f->ScreenToClient(f->ListeSallesTauxOccupation->ClientToScreen({0, 0}));
  const TRect cellules(coin.X, coin.Y + 60, coin.X + f->ListeSallesTauxOccupation->Width() - 20,
                       coin.Y + f->ListeSallesTauxOccupation->Height() - 20);
  const auto rouges = [&](TBitmap& image) {
    return qttest::Count(image, [&](Integer x, Integer y, TColor c) {
      const TColor rgb = ColorToRGB(c);
      return PtInRect(cellules, {x, y}) && (rgb & 0xFF) > 180 && ((rgb >> 8) & 0xFF) < 90 && ((rgb >> 16) & 0xFF) < 90;
    });
  };
  auto image = peindre();
  EXPECT_EQ(rouges(*image), 0);
  const TPoint mois = f->ScreenToClient(f->PanelMois->ClientToScreen({0, 0}));
  const TRect bande(mois.X + 4, mois.Y + 2, mois.X + f->PanelMois->Width() - 4, mois.Y + f->PanelMois->Height() - 2);
  const TColor fond = image->Canvas()->Pixel(bande.Left + 1, bande.Top + 1);
  EXPECT_GT(qttest::Count(*image, [&](Integer x, Integer y, TColor c) { return PtInRect(bande, {x, y}) && c != fond; }),
            10);

  ParametresUtilisateur()->ModifierAffichageOccupation(3);
  for (Integer p = 1; p < TaillePlacesFermees; ++p) ModifierPlaceFermee(p, true);
  ASSERT_TRUE(f->ActualiserOccupation(true));
  image = peindre();
  EXPECT_GT(rouges(*image), 20);
  qttest::DumpPng(*image, "liste_taux_occupation");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + "liste_taux_occupation.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// A counting box changed on the rooms list's settings page recomputes the
// initialised occupation list (here over a working domain grown meanwhile);
// a box left as it was recomputes nothing.
TEST_F(ListeTauxOccupation, RoomsSettingsPageRecomputes) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(TFicheListeSallesTauxOccupation::Initialisee(), f);
  const bool nonPlaces = ParametresUtilisateur()->Valeurs().OccupationCompterCoursNonPlaces;
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 4));
  auto* page = new TFicheParametresListeSalles(fenetre_);
  page->SetParent(fenetre_);
  page->CheckBoxOccupationClick(page->CheckBoxOccupationCoursNonPlaces);
  EXPECT_LE(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  page->CheckBoxOccupationCoursNonPlaces->SetChecked(!nonPlaces);
  EXPECT_GT(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  ParametresUtilisateur()->ModifierOccupationCompterCoursNonPlaces(nonPlaces);
  page->Free();
  EXPECT_TRUE(RecalculerTauxOccupationAffiches());
  f->Free();
  EXPECT_EQ(TFicheListeSallesTauxOccupation::Initialisee(), nullptr);
  EXPECT_FALSE(RecalculerTauxOccupationAffiches());
}

}  // namespace fichelistesallestauxoccupationtest

namespace fichelistesallestauxoccupationtest {

// The extraction caption counts the extracted teachers of all; the eye
// button follows the reduction option. The extraction command, with one
// place a week left counted: Martin's hour is over-occupied, he alone stays
// extracted and listed, his row still selected; the caption follows.
TEST_F(ListeTauxOccupation, OverAHundredPercentExtractionAndCaption) {
  hooks_.Keep(FiltrageVisibiliteHook);
  FiltrageVisibiliteHook = [] { return true; };
  TFicheListeSallesTauxOccupation* f = Creer();
  f->AfficherInfos();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->LibelleExtraction()->Caption(), "2 / 2");
  EXPECT_NE(f->BoutonReduction(), nullptr);
  FiltrageVisibiliteHook = [] { return false; };
  f->AfficherInfos();
  EXPECT_EQ(f->BoutonReduction(), nullptr);
  f->MenuContextuel();

  f->AppliquerSelection(TEnsembleNumeros(std::vector<Cardinal>{relations_[0]}));
  for (Integer p = 1; p < TaillePlacesFermees; ++p) ModifierPlaceFermee(p, true);
  ASSERT_TRUE(f->ExtraireRessourcesOccupeesPlusDe100());
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 1);
  TEnsembleNumeros selection;
  f->LireSelection(selection);
  EXPECT_EQ(std::vector<Cardinal>(selection.Elements, selection.Elements + selection.NombreElements),
            std::vector<Cardinal>{relations_[0]});
  f->AfficherInfos();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->LibelleExtraction()->Caption(), "1 / 2");
}

}  // namespace fichelistesallestauxoccupationtest

namespace fichelistesallestauxoccupationtest {

// The computation runs under the wait window with its stop button; asked
// again while it runs it is refused; stopped, the lists stay hidden and the
// display is left for the tab's list.
TEST_F(ListeTauxOccupation, StoppedComputationLeavesTheDisplay) {
  std::vector<std::string> attentes;
  bool arreter = false;
  hooks_.Replace(CrochetFairePatienterImpression, [&](const std::string& texte, const TRoutinePatience& routine,
                                                      bool, bool interruption, TNotifyEvent surInterrompre) {
    attentes.push_back(texte + (interruption ? " (stop)" : ""));
    if (arreter) surInterrompre(nullptr);
    routine();
  });
  std::vector<std::string> affichages;
  hooks_.Replace(ServicesHotesAffichage.ActiverAffichage,
                 [&](const std::string& onglet, const std::string& cle, bool, bool) {
                   affichages.push_back(onglet + "/" + cle);
                 });
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(attentes, std::vector<std::string>{"SupConstCalculDesTauxDOccupationEnCours (stop)"});
  EXPECT_TRUE(affichages.empty());
  EXPECT_TRUE(f->PanelListeSallesTauxOccupation->Visible());
  // Asked again while it runs (the messages go through the wait window):
  // refused, the running one finishes over its own table.
  bool reprise = true;
  hooks_.Replace(CrochetFairePatienterImpression, [&](const std::string&, const TRoutinePatience& routine, bool,
                                                      bool, TNotifyEvent surInterrompre) {
    reprise = f->ActualiserOccupation(true) || f->ExtraireRessourcesOccupeesPlusDe100();
    if (arreter) surInterrompre(nullptr);
    routine();
  });
  EXPECT_TRUE(f->ActualiserOccupation(true));
  EXPECT_FALSE(reprise);
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 2);
  arreter = true;
  EXPECT_FALSE(f->ActualiserOccupation(true));
  EXPECT_FALSE(f->PanelListeSallesTauxOccupation->Visible());
  EXPECT_FALSE(f->PanelTitreTauxOccupation->Visible());
  EXPECT_EQ(affichages, std::vector<std::string>{"PROFESSEURS/LISTE"});
}

}  // namespace fichelistesallestauxoccupationtest

namespace fichelistesallestauxoccupationtest {

// A catalogue of a few teachers' entries.
class TCatalogueOccupation : public ICatalogueColonnes {
 public:
  std::vector<TEntreeColonne> Entrees;
  bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) override {
    for (std::size_t i = 0; i < Entrees.size(); ++i)
      if (Entrees[i].Genre == genre && Entrees[i].Cle == cle) {
        courante_ = i;
        entree = Entrees[i];
        return true;
      }
    return false;
  }
  bool Suivante(TEntreeColonne& entree) override {
    if (++courante_ >= Entrees.size()) return false;
    entree = Entrees[courante_];
    return true;
  }
  void Modifier(const TEntreeColonne& entree) override { Entrees[courante_] = entree; }

 private:
  std::size_t courante_ = 0;
};

// The catalogue: the code column hidden there is hidden on the left list,
// a criterion on it falls back to the name, which becomes the sort column;
// an entry the list has not is marked absent. The display size: the row
// height on both lists, the catalogue's width of the name for the width
// step, the frame no wider than its lists.
TEST_F(ListeTauxOccupation, CatalogueAndDisplaySize) {
  TCatalogueOccupation catalogue;
  const std::vector<Integer> largeurs{70, 80, 90, 100, 110, 120, 130};
  catalogue.Entrees = {{4, "ColProfBidon", 0, 0, largeurs},
                       {4, "ColProfCode", 1, 1, largeurs},
                       {4, "ColProfNom", 3, 2, largeurs},
                       {4, "ColProfPrenom", 3, 3, largeurs},
                       {8, "ColClasseBidon", 0, 0, largeurs}};
  hooks_.Keep(CatalogueColonnes);
  hooks_.Keep(IndexPasLargeur);
  CatalogueColonnes = &catalogue;
  IndexPasLargeur = 2;
  const Byte avant = CritereEcran(TypeListeTri::Professeurs);
  TFicheListeSallesTauxOccupation* f = Creer();
  TQSSkinListe* gauche = f->ListeSallesTauxOccupation2;
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfCode");
  f->TrierSurColonne();
  f->AppliquerColonnes(false);
  EXPECT_FALSE(gauche->ColonneAffichee("ColProfCode"));
  EXPECT_TRUE(gauche->ColonneAffichee("ColProfNom"));
  EXPECT_EQ(gauche->NomColonneTri(1), "ColProfNom");
  EXPECT_EQ(catalogue.Entrees[2].Options & 1, 1);
  EXPECT_EQ(catalogue.Entrees[3].Options & 1, 0);
  // Kept over a recomputation, which builds the columns again.
  ASSERT_TRUE(f->ActualiserOccupation(true));
  EXPECT_FALSE(gauche->ColonneAffichee("ColProfCode"));
  // The hints follow the columns shown: the name first now, the data row's
  // teacher; the week list's first column is the first working week.
  std::string nom;
  Integer largeur = 0;
  EXPECT_EQ(gauche->SurAccederHint(gauche, 1, 1, nom, largeur),
            TFicheListeSallesTauxOccupation::TexteRessource(f->LigneDeDonnee(1), 1));
  EXPECT_EQ(nom, "ColProfNom");
  EXPECT_EQ(gauche->SurAccederHint(gauche, 2, 1, nom, largeur), "");
  std::string semaine;
  f->ListeSallesTauxOccupation->SurAccederHint(f->ListeSallesTauxOccupation, 1, 1, semaine, largeur);
  EXPECT_EQ(semaine, TMethodesCalendrier::LibelleSemaine(1, ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires,
                                                         ParametresBase()->PremiereDate()));

  // The widths of the size step the frame is given, whatever step the
  // last layout published.
  IndexPasLargeur = 0;
  TypeTailleAffichage taille{};
  taille.IndiceLargeur = 2;
  taille.HauteurLigne = 24;
  taille.TaillePolice = 9;
  TRect r{0, 0, 2000, 300};
  f->Positionner(taille, r);
  EXPECT_EQ(gauche->Liste()->DefaultRowHeight(), 24);
  EXPECT_EQ(f->ListeSallesTauxOccupation->Liste()->DefaultRowHeight(), 24);
  EXPECT_EQ(gauche->Liste()->LargeurColonne(gauche->NumeroColonne("ColProfNom")), 90);
  EXPECT_LT(r.Right, 2000);
  EXPECT_EQ(r.Right, gauche->LargeurTotale() + f->ListeSallesTauxOccupation->LargeurTotale() +
                         GetSystemMetrics(SM_CXVSCROLL));
  f->Free();
  FixerCritereEcran(TypeListeTri::Professeurs, avant);
}

// The scroll-bar list has the rows of the week list, its one column and
// stands against the week list's right edge; the three covers are laid;
// the rows' walk makes a row's teacher current.
TEST_F(ListeTauxOccupation, ScrollBarCoversAndRowWalk) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(f->Scrollbar->RowCount(), f->ListeSallesTauxOccupation->RowCount());
  EXPECT_GT(f->Scrollbar->NumeroColonne("Scroll"), 0);
  EXPECT_TRUE(f->Scrollbar->Visible());
  EXPECT_EQ(f->Scrollbar->Left() + f->Scrollbar->Width(),
            f->ListeSallesTauxOccupation->Left() + f->ListeSallesTauxOccupation->Width());
  EXPECT_EQ(f->Scrollbar->Top(), f->ListeSallesTauxOccupation->Top() + 14);
  EXPECT_EQ(f->PanelCacheTri->Height(), 14);
  EXPECT_EQ(f->PanelCacheTri->Top(), f->ListeSallesTauxOccupation->Top());
  EXPECT_EQ(f->PanelCacheTri2->Height(), 1);
  EXPECT_EQ(f->PanelBordureBlanche->Width(), 1);
  EXPECT_EQ(f->ListeTotaux->Width(), f->ListeSallesTauxOccupation->Width() - f->Scrollbar->Width());
  // Without a deploy button outside the classes.
  EXPECT_EQ(f->Scrollbar->AscenseurV()->BoutonDeploiement, nullptr);
  for (Integer ligne = 1; ligne <= 2; ++ligne) {
    ASSERT_TRUE(f->AccederLigne(ligne));
    EXPECT_EQ(UniteRessources.Courant(), f->LigneDeDonnee(ligne)->NumeroRessource);
  }
  EXPECT_FALSE(f->AccederLigne(3));
  // Painting walks the rows through it.
  auto image = qttest::WhiteBitmap(f->Width(), f->Height());
  EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
}

// The classes list: a class and its TD part listed under it; the part's
// row appears while the parts are shown, with its own course's hours; the
// scroll bar's deploy button hides the parts and the list loses the row.
TEST_F(ListeTauxOccupation, ClassesWithTheirParts) {
  hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("CLASSES"); });
  hooks_.Replace(ServicesHotesAffichage.ExtraireRessourcesSelectionnees, [] {});
  hooks_.Keep(OptionsComposition);
  hooks_.Keep(GenreListeCourante);
  OptionsComposition[GenreClasse] = true;
  const Cardinal classe = Ressource(GenreClasse, "3A");
  const Cardinal partie = Ressource(GenrePartieTD, "3A g1");
  auto lister = [](Cardinal r1, Cardinal r2) {
    ASSERT_TRUE(CreerRelation(r1, r2));
    TFicheRelationRessource cle{}, f{};
    TypeParcoursXi parcours;
    XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
    Cardinal numero = 0;
    while (numero == 0 && XiParcoursSuivant(parcours, &f))
      if (f.Ressource1 == r1 && f.Ressource2 == r2) numero = parcours.Numero;
    ASSERT_TRUE(XiLire(RelationsRessources(), numero));
    RelationsRessources()->Extraction = 1;
    RelationsRessources()->Listee = 1;
    ASSERT_TRUE(XiModifier(RelationsRessources()));
  };
  lister(classe, classe);
  lister(classe, partie);
  const Cardinal c = Cours(Semaines(2, 2), 2);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, partie, Semaines(2, 2)));
  TFicheListeSallesTauxOccupation* f = Creer();
  ASSERT_EQ(f->TypeListe(), TypeListeClasses);
  ASSERT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 2);
  ASSERT_NE(f->LigneDeDonnee(2), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, classe);
  EXPECT_EQ(f->LigneDeDonnee(2)->NumeroRessource, partie);
  EXPECT_GT(f->LigneDeDonnee(2)->Valeur(2), 0);
  ASSERT_NE(f->Scrollbar->AscenseurV()->BoutonDeploiement, nullptr);
  EXPECT_TRUE(f->Scrollbar->EstDeployee());
  f->ScrollbarBoutonDeploiementClick();
  EXPECT_FALSE(OptionsComposition[GenreClasse]);
  EXPECT_FALSE(f->Scrollbar->EstDeployee());
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 1);
  f->Free();
}

}  // namespace fichelistesallestauxoccupationtest
