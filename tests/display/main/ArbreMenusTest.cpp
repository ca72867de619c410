// The menus module built from the menu tree's table, checked against a
// transcription of the tree kept apart (ArbreMenus.tsv: menu, depth, name,
// caption code, handler, shortcut, tag, state); the shortcuts, the clock,
// the recent-base lists and the correction menu.
#include "display/main/ArbreMenus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "display/main/EcrMenus.h"
#include "display/main/ImagesMenus.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "display/main/EcranSup.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "platform/qt/ExtCtrls.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Menus.h"
#include "support/HookGuard.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSPopupMenu.h"
#include "platform/qt/StdCtrls.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupSite.h"
#include "platform/qt/Forms.h"
#include "screens/curricula/InstallationCursus.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/GroupesParametres.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/establishment/FicheParametreEtablissementFeries.h"
#include "screens/settings/establishment/FicheParametreEtablissementHoraires.h"
#include "screens/settings/establishment/FicheParametreEtablissementPauseDejeuner.h"
#include "viewmodel/common/HotesParametres.h"

namespace arbre_menus_test {

// One line of the transcription. Every column stays text, numbers included, so that a row can be
// compared whole and a difference shows all its fields.
struct LigneTsv {
  std::string menu, profondeur, nom, libelle, gestionnaire, raccourci, tag, etat;
};

// Reads the transcription in file order, which the tests rely on: they pair its lines with the
// table, or with the walked items, by position.
std::vector<LigneTsv> LireTsv() {
  std::ifstream f(QUILLON_ARBRE_MENUS_TSV);
  std::vector<LigneTsv> lignes;
  std::string ligne;
  std::getline(f, ligne);  // the heading
  while (std::getline(f, ligne)) {
    // The file is in UTF-8, the program's texts in the system code page.
    ligne = Utf8ToCodePage(1252, ligne);
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string champ;
    while (std::getline(s, champ, '\t')) champs.push_back(champ);
    // Reading up to each tab yields no field after a final tab, so an item without a state gives
    // seven fields instead of eight. The missing ones become empty texts, which keeps the indexes
    // below within range.
    champs.resize(8);
    lignes.push_back({champs[0], champs[1], champs[2], champs[3], champs[4], champs[5], champs[6], champs[7]});
  }
  return lignes;
}

// The built tree walked in order: depth and item.
void Parcourir(TMenuItem* parent, Integer profondeur, std::vector<std::pair<Integer, TMenuItem*>>& items) {
  // Each item is pushed before its own children, which gives the line order of the table. The
  // depth starts from the value passed in, 0 for a menu's top items.
  for (Integer i = 0; i < parent->Count(); ++i) {
    items.push_back({profondeur, parent->Items(i)});
    Parcourir(parent->Items(i), profondeur + 1, items);
  }
}

TEST(ArbreMenus, TheTableMatchesTheTranscriptionOfTheTree) {
  const std::vector<LigneTsv> tsv = LireTsv();
  const std::vector<TElementMenu>& table = ElementsMenus();
  // An ASSERT, because the loop indexes both lists with the same n and would run past the shorter
  // one.
  ASSERT_EQ(table.size(), tsv.size());
  for (std::size_t n = 0; n < tsv.size(); ++n) {
    const TElementMenu& e = table[n];
    const LigneTsv& t = tsv[n];
    // The state flags are spelled as in the file: hidden, disabled, or "hidden disabled" with a
    // space between when both are set.
    std::string etat;
    if (e.Etat & EmMasque) etat = "hidden";
    if (e.Etat & EmInactif) etat += etat.empty() ? "disabled" : " disabled";
    EXPECT_EQ(std::vector<std::string>({e.Menu, std::to_string(e.Profondeur), e.Nom, e.Libelle, e.Gestionnaire,
                                        e.Raccourci, std::to_string(e.Tag), etat}),
              std::vector<std::string>({t.menu, t.profondeur, t.nom, t.libelle, t.gestionnaire, t.raccourci, t.tag,
                                        t.etat}))
        << "line " << n + 2;
  }
}

// A caption code starts with what to do with the rest: K translates, L keeps the text as it is,
// MAJ also puts it in capitals, ESP indents it by four spaces, TR and TA frame it as a title. A
// part after "|" is appended behind a space, so "|..." ends the caption with " ...".
TEST(ArbreMenus, CaptionsAndShortcuts) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  struct Cas {
    const char* code;
    const char* libelle;
  };
  for (const Cas c : {Cas{"K:EcrMenusFichier", "<EcrMenusFichier>"}, Cas{"L:&Langue", "&Langue"},
                      Cas{"MAJ:SupConstGenerales", "<SUPCONSTGENERALES>"},
                      Cas{"ESP:EcrExtMtCouleurs", "    <EcrExtMtCouleurs>"},
                      Cas{"TR:SupConstRessources10", "                     ------   <SupConstRessources10>   ------"},
                      Cas{"TA:SupConstCours5", "                            ------ <SupConstCours5> ------"},
                      Cas{"K:SupConstA_propos2|...", "<SupConstA_propos2> ..."}, Cas{"-", "-"}, Cas{"", ""}})
    EXPECT_EQ(LibelleElementMenu(c.code), c.libelle) << c.code;
  // Capitals keep the accents: "Données" becomes "DONNÉES" (ANSI text).
  {
    // A second guard over the same hook. It ends with this block, and the bracketed translations
    // are back for whatever follows.
    testsupport::HookGuard accents;
    accents.Replace(TexteDeCleHook, [](const std::string&, Integer) { return std::string("Donn\xE9" "es g\xE9n\xE9rales"); });
    EXPECT_EQ(LibelleElementMenu("MAJ:SupConstDonnees"), "DONN\xC9" "ES G\xC9N\xC9RALES");
  }
  EXPECT_EQ(RaccourciElementMenu("Ctrl+O"), TShortCut(scCtrl | 'O'));
  EXPECT_EQ(RaccourciElementMenu("Shift+Ctrl+A"), TShortCut(scCtrl | scShift | 'A'));
  // F1 is virtual key 0x70, while letters and digits use their own character code.
  EXPECT_EQ(RaccourciElementMenu("Ctrl+F1"), TShortCut(scCtrl | 0x70));
  EXPECT_EQ(RaccourciElementMenu("Ctrl+2"), TShortCut(scCtrl | '2'));
  EXPECT_EQ(RaccourciElementMenu(""), scNone);
  // The shortcut comes from the first character of the caption, E here; an empty caption falls
  // back on the question mark.
  EXPECT_EQ(RaccourciCtrl("Extraire"), TShortCut(scCtrl | 'E'));
  EXPECT_EQ(RaccourciCtrl(""), TShortCut(scCtrl | '?'));
}

// ElementMenu gives null for a name the table does not hold, so an item renamed in the tree but
// not in the context menus is reported here by its name.
TEST(ArbreMenus, EveryContextMenuCommandIsAnItemOfTheTree) {
  // The grids' and lists' context menus name their commands by item.
  for (const char* commande : {"Modifier1", "CmdEffacerlesidentifiants", "CmdPlacerAmenager", "Modifier2",
                               "CmdSupprimerSelection", "CmdToutExtraire", "CmdExtraireSelection",
                               "CmdEnleverSelection", "CmdExtraireCoursDeSelection", "CmdEnleverCoursDeSelection",
                               "CmdAjouterCoursDeSelection", "CmdNouveauCours", "CmdDupliquerCours",
                               "CmdSupprimerCours", "CmdDepositionnerSelection", "CmdDepositionnerResPlanning",
                               "CmdVerrouillerResPlanning", "CmdDeverrouillerResPlanning",
                               "CmdVerrouillerSoupleResPlanning", "CmdDeverrouillerSoupleResPlanning",
                               "CmdVerrouillerSelection", "CmdDeverrouillerSelection", "CmdVerrouillerSoupleSelection",
                               "CmdDeverrouillerSoupleSelection", "CmdNonPlacableSelection", "CmdPlacableSelection"})
    EXPECT_NE(ElementMenu(commande), nullptr) << commande;
}

// The menus module over a main window, in a settings folder of its own.
class FicheMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before Creer, since the captions are translated while the menus are built. With each key
    // shown in brackets the tests depend on no language.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  }
  // Deletes the window made last. A test that calls Creer twice must delete the first window
  // itself.
  void TearDown() override { delete ecran; }
  // The width is set before the menus are made over the window, because whether the clock is shown
  // depends on it at creation.
  TFicheMenus* Creer(Integer largeur) {
    ecran = new TEcranPrincipal();
    ecran->SetWidth(largeur);
    return new TFicheMenus(ecran);
  }
  testsupport::TempDir dir;
  // Must stay declared after dir: it is built from a path inside that folder, and is destroyed
  // before the folder is.
  testsupport::TRegistreDansDossier registre{dir.File("config")};
  testsupport::HookGuard hooks;
  TEcranPrincipal* ecran = nullptr;
};

// Compares the items actually built with the transcription, line by line: same depth, same item
// under its name, same tag, and the caption and shortcut unless the command states set their own.
TEST_F(FicheMenusTest, TheBuiltMenusFollowTheTable) {
  TFicheMenus* m = Creer(1024);
  EXPECT_EQ(ecran->Menu(), m->MenuDebut);
  std::vector<std::pair<Integer, TMenuItem*>> items;
  // The full menu is walked first and the start menu second, because the transcription lists them
  // in that order.
  Parcourir(m->MenuCharge->Items(), 0, items);
  Parcourir(m->MenuDebut->Items(), 0, items);
  // The recent-base lists' own entries are left out of the walk.
  std::vector<std::pair<Integer, TMenuItem*>> arbre;
  // Each list item is kept and the entries below it skipped. They follow it directly in the walk,
  // so adding its count to n jumps over them: with one entry, n moves on by two in all. This holds
  // while those entries have no children of their own.
  for (std::size_t n = 0; n < items.size(); ++n) {
    arbre.push_back(items[n]);
    const TMenuItem* i = items[n].second;
    if (i == m->Item("RechargerBase") || i == m->Item("RechargerBaseDebut")) n += std::size_t(i->Count());
  }
  const std::vector<LigneTsv> tsv = LireTsv();
  ASSERT_EQ(arbre.size(), tsv.size());
  // Calculated from the same context as the module's, to know which captions and shortcuts the
  // states replace. Those items are left out of the comparison with the file.
  const TEtatsCommandes etats = CalculerEtatsCommandes(LireContexteCommandes());
  for (std::size_t n = 0; n < tsv.size(); ++n) {
    const TMenuItem* i = arbre[n].second;
    const LigneTsv& t = tsv[n];
    EXPECT_EQ(std::to_string(arbre[n].first), t.profondeur) << t.nom;
    EXPECT_EQ(i, m->Item(t.nom)) << t.nom;
    EXPECT_EQ(std::to_string(i->Tag), t.tag) << t.nom;
    // Captions and shortcuts the command states set are theirs.
    auto etat = etats.Items.find(t.nom);
    if (etat == etats.Items.end() || !etat->second.CleLibelle) {
      EXPECT_EQ(i->Caption, LibelleElementMenu(t.libelle)) << t.nom;
    }
    if (etat == etats.Items.end() || !etat->second.Raccourci) {
      EXPECT_EQ(i->ShortCut, RaccourciElementMenu(t.raccourci)) << t.nom;
    }
  }
  // The states at creation, but what the module changes itself.
  EXPECT_FALSE(m->Item("CmdVerifierCoursSelectionnes")->Visible);
  EXPECT_FALSE(m->Item("CmdImprimerSp")->Enabled);
  EXPECT_FALSE(m->Item("CommandeInterne")->Enabled);
  // Compared with the global rather than with a fixed value, since the rule ties this item to the
  // user being connected.
  EXPECT_EQ(m->Item("ChargerBaseDebut")->Enabled, UtilisateurConnecte);
  EXPECT_FALSE(m->PrintBtn->Enabled());
  // The bar's status controls without a command stay hidden.
  for (TControl* c : std::initializer_list<TControl*>{m->LabelEtatServeur, m->LabelResolution, m->Btn1024,
                                                      m->PanelDelaiAvantDeconnexion, m->PanelModeExclusif})
    EXPECT_FALSE(c->Visible());
  EXPECT_EQ(m->PanelModeExclusif->Caption(), TraduireCle("EcrMenusPanelMode"));
}

// The full menu's image list holds the nineteen named pictures at their
// numbers, each a real picture (not the placeholder of a missing one); the
// items start with their numbers, the start menu has no pictures.
TEST_F(FicheMenusTest, TheFullMenuCarriesItsPictures) {
  const std::string dossier = QUILLON_DOSSIER_IMAGES;
  // The share folder is the parent of the images folder, so the "/images" ending is cut off: a
  // path ending in "share/images" gives one ending in "share". The path must therefore end that
  // way.
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  // Empties the named pictures at both ends, so none loaded under another share folder is used
  // here and none from here stays behind. Being a destructor, the clean-up also runs when an
  // ASSERT leaves the test early.
  struct GardeImages {
    GardeImages() { ViderImagesNommees(); }
    ~GardeImages() {
      ViderImagesNommees();
      unsetenv("QUILLON_SHARE_DIR");
    }
  } garde;
  TFicheMenus* m = Creer(1024);
  const std::vector<std::string>& noms = NomsImagesMenus();
  // The numbers 0, 9 and 18 are read next, and the image numbers further down count on this same
  // order.
  ASSERT_EQ(noms.size(), 19u);
  EXPECT_EQ(noms[0], "EtatNonPlace");
  EXPECT_EQ(noms[9], "EtatVide");
  EXPECT_EQ(noms[18], "EtatPlaceDeverrouillageVert");
  for (const std::string& nom : noms) {
    const TGraphic* g = ImageNommee(nom);
    ASSERT_NE(g, nullptr) << nom;
    EXPECT_GT(g->Width(), 2) << nom;
  }
  TCustomImageList* images = m->MenuCharge->ImagesUtilisees();
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->Count(), 19);
  EXPECT_EQ(images->Width(), ImageNommee("EtatNonPlace")->Width());
  EXPECT_EQ(m->MenuDebut->ImagesUtilisees(), nullptr);
  const struct {
    const char* nom;
    Integer image;
  } cas[] = {{"CmdRendreNonVisible", 5},  {"CmdPrendreEnCompteEleves", 8},   {"CmdModifierHDNePas", 9},
             {"CmdModifierPublicationOui", 11}, {"CmdModifierSexeF", 12}, {"CmdModifierSexeM", 13},
             {"CmdNePasPrendreEnCompteEleves", 7}, {"CmdRendreTousElementsVisible", 4}};
  for (const auto& c : cas) {
    ASSERT_NE(m->Item(c.nom), nullptr) << c.nom;
    EXPECT_EQ(m->Item(c.nom)->ImageIndex, c.image) << c.nom;
  }
  for (const TImageInitialeMenu& i : ImagesInitialesMenus()) {
    EXPECT_NE(ElementMenu(i.Nom), nullptr) << i.Nom;
    EXPECT_LT(i.Image, 19) << i.Nom;
  }
  // An item with a picture draws it in the check mark's place; the others
  // keep the layer's drawing.
  const Integer place = GetSystemMetrics(SM_CXMENUCHECK) + 6;
  // Draws the item on a bitmap of its own and counts the points of the picture's strip that differ
  // from the background.
  auto pointsImage = [place](TMenuItem* item) {
    TBitmap b;
    b.SetSize(200, 21);
    item->OnAdvancedDrawItem(item, b.Canvas(), TRect{0, 0, 200, 21}, TOwnerDrawState{});
    // The background is sampled far to the right, 150 points past the strip. That point has to lie
    // inside the 200 point width, so the strip must be narrower than 50.
    const TColor fond = b.Canvas()->Pixel(place + 150, 1);
    Integer n = 0;
    for (Integer y = 0; y < 21; ++y)
      for (Integer x = 0; x < place; ++x) n += b.Canvas()->Pixel(x, y) != fond;
    return n;
  };
  ASSERT_TRUE(m->Item("CmdVerrouiller")->OnAdvancedDrawItem);
  m->Item("CmdVerrouiller")->ImageIndex = 1;  // as the State menu sets it while enabled
  EXPECT_GT(pointsImage(m->Item("CmdVerrouiller")), 10);
  ASSERT_TRUE(m->Item("CmdRendreCoursFixesMobiles")->OnAdvancedDrawItem);
  EXPECT_GT(pointsImage(m->Item("CmdRendreCoursFixesMobiles")), 10);
  // Number 9 is "EtatVide": the item still has its drawing routine, but the strip must stay
  // entirely in the background colour.
  m->Item("CmdVerrouiller")->ImageIndex = 9;  // the empty picture
  EXPECT_EQ(pointsImage(m->Item("CmdVerrouiller")), 0);
  // An item without a picture gets no drawing routine at all from the module.
  EXPECT_FALSE(m->Item("CmdEnregistrer")->OnAdvancedDrawItem);

  // The placement-property items: two pictures side by side on magenta,
  // magenta transparent; a single picture leaves the right half empty.
  const Integer l = ImageNommee("CoursFixe")->Width();
  for (const TImageProprietePlacement& p : ImagesProprietesPlacement()) {
    SCOPED_TRACE(p.Nom);
    TMenuItem* item = m->Item(p.Nom);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->HasBitmap());
    TBitmap* b = item->Bitmap();
    EXPECT_EQ(b->Width(), 2 * l);
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(b->TransparentColor(), TColor(0xFF00FF));
    // Any point that is not magenta marks the half it lies in: columns below l count for the left,
    // the others for the right.
    bool gauche = false, droite = false;
    for (Integer y = 0; y < b->Height(); ++y)
      for (Integer x = 0; x < b->Width(); ++x)
        if (b->Canvas()->Pixel(x, y) != TColor(0xFF00FF)) (x < l ? gauche : droite) = true;
    EXPECT_TRUE(gauche);
    // What Droite points to is zero for an item with one picture, and the right half must then be
    // magenta throughout.
    EXPECT_EQ(droite, *p.Droite != 0);
  }
}

// Commands are found by handler name, so several items can share one and be told apart by their
// tag. The two stubs record the tags they receive.
TEST_F(FicheMenusTest, AClickRunsTheCommandOfItsHandlerNameAndAnUnbuiltOneNothing) {
  TFicheMenus* m = Creer(1024);
  std::vector<Integer> tags;
  m->Commandes["CmdUneLangueClick"] = [&](TMenuItem* i) { tags.push_back(Integer(i->Tag)); };
  m->Commandes["CmdExtraireClick"] = [&](TMenuItem* i) { tags.push_back(Integer(i->Tag)); };
  for (const char* nom : {"CmdLangueFrancaisFrance", "CmdLangueItalienItalie"})
    m->Executer("CmdUneLangueClick", m->Item(nom));
  // No command is set here for this item's handler, so the click must pass without adding a tag.
  m->Item("CmdNouveauCours")->Click();
  // The command-state rule is asked again: with no base there is no
  // selection to extract, whatever state the item was left in.
  m->Item("CmdExtraireSelection")->Enabled = true;
  // The item was enabled by hand, yet the stub for CmdExtraireClick must not run: the expected
  // list holds the two language tags and nothing more.
  m->Item("CmdExtraireSelection")->Click();
  EXPECT_EQ(tags, (std::vector<Integer>{1036, 1040}));
}

// The idle update applies the rule when its context changed, and only then.
TEST_F(FicheMenusTest, TheIdleUpdateAppliesTheRuleOncePerChangeOfItsContext) {
  TFicheMenus* m = Creer(1024);
  // Counted after creation, which applies the states itself. The checks below therefore compare
  // with this number and not with zero.
  const Integer avant = m->NombreApplications();
  m->ActualiserCommandes();
  m->ActualiserCommandes();
  EXPECT_EQ(m->NombreApplications(), avant);
  // An item changed behind the update is put back once the states are
  // invalidated (a refused top menu, a change of language).
  m->Item("CmdFusionnerAvec")->Visible = true;
  // Changing an item does not change the context, so the update alone would leave it as it is.
  // Invalidating forces one more application, which hides the item again.
  m->InvaliderEtats();
  m->ActualiserCommandes();
  EXPECT_EQ(m->NombreApplications(), avant + 1);
  EXPECT_FALSE(m->Item("CmdFusionnerAvec")->Visible);
  const bool connecte = UtilisateurConnecte;
  // Part of the context the rule reads, so the next update must apply once more and bring the
  // count to two above the start.
  UtilisateurConnecte = !connecte;
  m->ActualiserCommandes();
  EXPECT_EQ(m->NombreApplications(), avant + 2);
  EXPECT_EQ(m->Item("ChargerBaseDebut")->Enabled, !connecte);
  // Put back by hand, as no guard holds this global. The checks since the change are EXPECTs,
  // which do not leave the test, so this line is reached even when one fails.
  UtilisateurConnecte = connecte;
  m->ActualiserCommandes();
  // No base: nothing to save, the save button stays disabled.
  EXPECT_FALSE(m->SaveBtn->Enabled());
  EXPECT_FALSE(m->Item("CmdEnregistrer")->Enabled);
}

// The Edit menu's items follow the list shown, and its titles are centred
// from their own captions at each application.
TEST_F(FicheMenusTest, TheEditMenuItemsMoveWithTheListAndItsTitlesAreCentredAfresh) {
  TFicheMenus* m = Creer(1024);
  TMenuItem* editer = m->Item("Editer1");
  const auto position = [&](const char* nom) { return editer->IndexOf(m->Item(nom)); };
  // Filled by hand instead of being read from the program, so the list type can be changed without
  // opening a base.
  TContexteCommandes c;
  c.BaseOuverte = true;
  c.TypeListe = 8;
  m->Appliquer(CalculerEtatsCommandes(c));
  const char* bas[] = {"N11", "CmdExporterVersPressePapier", "CmdImporterPressePapier", "EditerSepSupp",
                       "CmdPersonnalisationDesListes"};
  // For list type 8 the five items are the last of the menu, in this order: with 40 items they
  // would stand at 35 to 39.
  for (std::size_t n = 0; n < std::size(bas); ++n)
    EXPECT_EQ(position(bas[n]), editer->Count() - Integer(std::size(bas)) + Integer(n)) << bas[n];
  TMenuItem* titre = m->Item("EditerSepRessources");
  EXPECT_EQ(Trim(titre->Caption), "<SupConstCours5>");
  // The leading space shows that the title is padded; the trimmed text above shows that its words
  // are intact.
  EXPECT_EQ(titre->Caption[0], ' ');
  c.TypeListe = 3;
  // Applied twice on purpose. The five items must follow CmdEffacerlesidentifiants both times,
  // though at the second pass they already stand there and moving them shifts the positions.
  for (Integer fois = 0; fois < 2; ++fois) {
    m->Appliquer(CalculerEtatsCommandes(c));
    for (std::size_t n = 0; n < std::size(bas); ++n)
      EXPECT_EQ(position(bas[n]), position("CmdEffacerlesidentifiants") + 1 + Integer(n)) << bas[n];
    EXPECT_EQ(Trim(titre->Caption), "<SupConstEnseignants11>");
  }
  // A further application must give the very same text. If the padding were worked out from the
  // padded caption, it would change from one application to the next.
  const std::string centre = titre->Caption;
  m->Appliquer(CalculerEtatsCommandes(c));
  EXPECT_EQ(titre->Caption, centre);
}

// Without a base the period selector is hidden; the exception timer's
// tick puts the user's active period back into the work-filter row and
// stops.
TEST_F(FicheMenusTest, ThePeriodSelectorWithoutABaseAndTheExceptionTimersTick) {
  TFicheMenus* m = Creer(1024);
  // Shown first, so that finding it hidden afterwards is the work of the update and not its
  // initial state.
  ecran->ObjetDomaine->SetVisible(true);
  m->ActualiserCommandes();
  EXPECT_FALSE(ecran->ObjetDomaine->Visible());
  ecran->InitialiserObjetDomaine(false, true, false);
  // The row is looked up from its kind and the number of rows the selector holds, so the selector
  // has to be initialised before this.
  TQSSkinCustomDomaine* travail =
      ecran->ObjetDomaine->Domaine(PositionLigneDomaine(RLD_FiltreTravail, ecran->ObjetDomaine->NombreDomaines()));
  ASSERT_NE(travail, nullptr);
  // A temporary choice, 3 to 4, in the row marked as being edited. The tick must replace it with
  // the user's own period and leave no row in edit.
  travail->SetDomaine(TypeDomaineHebdomadaire::Intervalle(3, 4));
  m->SetLigneEnEdition(RLD_FiltreTravail);
  m->TimerException->SetEnabled(true);
  // Called directly, so the test does not wait for the delay.
  m->TimerExceptionTimer();
  EXPECT_FALSE(m->TimerException->Enabled());
  EXPECT_EQ(m->TimerException->Interval(), DelaiTimerException);
  EXPECT_EQ(m->LigneEnEdition(), RLD_Aucune);
  EXPECT_EQ(travail->Domaine(), ParametresUtilisateur()->Valeurs().DomaineTravail);
}

TEST_F(FicheMenusTest, TheClockIsHiddenAtSixHundredFortyPixels) {
  TFicheMenus* m = Creer(640);
  EXPECT_FALSE(m->PanelHeure->Visible());
  // With the clock hidden, the update must not write the time either.
  m->MettreAJourHeure();
  EXPECT_EQ(m->PanelHeure->Caption(), "");
  // The fixture keeps one window and Creer is about to replace the pointer, so the narrow window
  // would otherwise never be deleted.
  delete ecran;
  m = Creer(800);
  EXPECT_TRUE(m->PanelHeure->Visible());
  // Checked by its length, because the text itself depends on when the test runs.
  EXPECT_EQ(m->PanelHeure->Caption().size(), 5u);
}

TEST_F(FicheMenusTest, WithNoRememberedBaseTheListsHoldOnlyTheCountItem) {
  // Written before the menus are made, since the lists are filled at creation. It goes to the
  // settings folder of this test.
  EcrireNombreBasesMemorisees(0);
  TFicheMenus* m = Creer(1024);
  // The same list exists three times, in the full menu, the start menu and the reopen button's
  // popup; each must hold the single item that sets how many bases are remembered.
  for (TMenuItem* liste : {m->Item("RechargerBase"), m->Item("RechargerBaseDebut"), m->PopupReouvrir->Items()}) {
    ASSERT_EQ(liste->Count(), 1);
    EXPECT_EQ(liste->Items(0)->Caption, "<ReouvertureBasesParametrage>...");
  }
}

TEST_F(FicheMenusTest, ExactlyOneLanguageIsCheckedOrNoneForAnotherLocale) {
  TFicheMenus* m = Creer(1024);
  // Gathers the tags of the checked languages. A tag is the language's locale number, 1036 for
  // French, which is the one checked at creation.
  auto coches = [m] {
    std::vector<Integer> tags;
    TMenuItem* langues = m->Item("CmdLangue");
    for (Integer n = 0; n < langues->Count(); ++n)
      if (langues->Items(n)->Checked) tags.push_back(Integer(langues->Items(n)->Tag));
    return tags;
  };
  EXPECT_EQ(coches(), (std::vector<Integer>{1036}));
  m->CocherLangueCourante(2057);
  EXPECT_EQ(coches(), (std::vector<Integer>{2057}));
  // The former check must go even though no item takes its place.
  m->CocherLangueCourante(3082);  // a locale the menu does not offer
  EXPECT_TRUE(coches().empty());
}

// The settings items tied to the establishment's pages open the settings
// window on them through the installers' hook.
TEST_F(FicheMenusTest, TheEstablishmentItemsOpenTheirPages) {
  TFicheMenus* m = Creer(1024);
  // The installers below fill this service, so it is kept first for the guard to put back.
  hooks.Keep(ServicesDialoguesParametres.AfficherParametres);
  hooks.Keep(BlocPreferencesBase);
  hooks.Replace(ServicesSites.NombrePlacesParJour, [] { return Integer(6); });
  hooks.Replace(ServicesSites.NombrePlacesParHeure, [] { return Integer(2); });
  // These agree with the two services above: 6 places a day at 2 places an hour make 3 hours a
  // day.
  BlocPreferencesBase.PlacesParJour = 6;
  BlocPreferencesBase.HeuresParJour = 3;
  InstallerEcransCursus();
  InstallerEcransReglages();
  // Made after the menus here: their items are tied again.
  m->InitialiserMenusParametres(GroupesParametres());
  // Opens the settings window through an item and names the page found in it. The look inside is
  // queued beforehand, because the window is modal and the command does not return until it
  // closes. A result of "-" means that no such window was found.
  auto ouvrir = [m](const char* nom) {
    std::string page = "-";
    Application->QueueCall([&page] {
      for (Integer n = 0; n < Screen->FormCount(); ++n)
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(Screen->Forms(n))) {
          TQSSkinFrame* p = f->Fiche();
          page = !p                                                          ? "no frame"
                 : dynamic_cast<TFicheParametreEtablissementHoraires*>(p)       ? "hours"
                 : dynamic_cast<TFicheParametreEtablissementPauseDejeuner*>(p) ? "lunch break"
                 : dynamic_cast<TFicheParametreEtablissementFeries*>(p)        ? "holidays"
                                                                               : "other";
          // Ends the modal window, which lets the command return.
          f->SetModalResult(mrCancel);
        }
    });
    m->Commandes["CmdParametresClick"](m->Item(nom));
    // If no window opened, the queued call is still waiting. It refers to the local page, so it
    // has to run before this lambda returns.
    Application->ProcessMessages();
    return page;
  };
  EXPECT_EQ(ouvrir("CmdParamGeneralLibelle"), "hours");
  EXPECT_EQ(ouvrir("CmdParamGeneralPause"), "lunch break");
  EXPECT_EQ(ouvrir("CmdParamGeneralFerie"), "holidays");
  std::string groupe, onglet;
  // False for an item tied to no settings page. CmdParamGeneral names the group GEN with an empty
  // tab.
  EXPECT_FALSE(ClesParametresElementMenu("CmdQuitter", groupe, onglet));
  ASSERT_TRUE(ClesParametresElementMenu("CmdParamGeneral", groupe, onglet));
  EXPECT_EQ(groupe + "/" + onglet, "GEN/");
  // Taken out in the reverse order of their installation.
  DesinstallerEcransReglages();
  DesinstallerEcransCursus();
}

TEST(MenuCorrection, ShownOnlyWithItsFileBesideTheProgram) {
  testsupport::TempDir dir;
  EXPECT_FALSE(MenuCorrectionDisponible(dir.Path()));
  // An empty file is enough: its presence decides, not its content. The stream is a temporary, so
  // the file is closed before the next check.
  std::ofstream(dir.File(FichierMenuCorrection)) << "";
  EXPECT_TRUE(MenuCorrectionDisponible(dir.Path()));
}

}  // namespace arbre_menus_test
