// The rich-text frame and the translation editor: links that open and those
// that do not, RTF file names kept inside their folder, a help description
// with character codes and concatenation, the presentations and their
// buttons, and the helper window's design mode.
#include "ui/skin/dialogs/QSCadreTraductionEditeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/DescriptionFiche.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/dialogs/QSMrFicheEditeur.h"

namespace {

TEST(CadreEditeur, OnlyWebLinksAreAccepted) {
  const struct {
    const char* url;
    bool ouvert;
  } cas[] = {{"http://exemple.org/aide", true},
             {"HTTPS://exemple.org/", true},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"mailto:secretariat@exemple.org", false},
             {"C:\\Windows\\calc.exe?http://x", false},
             {"file://x/http://y", false},
             {"http:", false},
             {"http://a b", false}};
  for (const auto& c : cas) EXPECT_EQ(LienWebAccepte(c.url), c.ouvert) << c.url;
}

// The hook records instead of opening, so the list holds exactly what passed the filter. Three
// links go in and one comes out, which shows that the handler itself does the filtering.
TEST(CadreEditeur, LinkHandlerOpensOnlyWebLinks) {
  std::vector<std::string> ouverts;
  testsupport::HookGuard h(OuvrirLienHook, [&](const std::string& u) { ouverts.push_back(u); });
  TForm f;
  auto* c = TQSCustomFrame::Creer<TQSSkinCadreEditeur>(&f);
  c->EditeurHyperLinkEvent("file:///tmp/x");
  c->EditeurHyperLinkEvent("javascript:void(0)");
  c->EditeurHyperLinkEvent("https://exemple.org/");
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], "https://exemple.org/");
}

// Names are given without folder or extension: "aide" leads to rtf/aide.rtf. An empty path is the
// only sign of refusal, whether the name holds a separator, leads outside or matches no file.
TEST(CadreEditeur, RtfFilesStayInTheirFolder) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.File("rtf"));
  std::ofstream(dir.File("rtf/aide.rtf")) << "{\\rtf1 Aide}";
  // This file exists, so the empty answers for "../secret" and for the link cannot come from a
  // missing target.
  std::ofstream(dir.File("secret.rtf")) << "{\\rtf1 Secret}";
  // The name "lien" has no separator to give it away; only following the link shows that it ends
  // outside the folder.
  std::filesystem::create_symlink(dir.File("secret.rtf"), dir.File("rtf/lien.rtf"));
  const std::string d = dir.File("rtf");
  EXPECT_NE(CheminFichierRTF(d, "aide"), "");
  EXPECT_EQ(CheminFichierRTF(d, "../secret"), "");
  EXPECT_EQ(CheminFichierRTF(d, "sous/aide"), "");
  EXPECT_EQ(CheminFichierRTF(d, "a\\b"), "");
  EXPECT_EQ(CheminFichierRTF(d, "lien"), "");  // leads out of the folder
  EXPECT_EQ(CheminFichierRTF(d, "absent"), "");

  testsupport::HookGuard h(DossierFichiersRTFHook, [d] { return d; });
  TForm f;
  auto* c = TQSCustomFrame::Creer<TQSSkinCadreEditeur>(&f);
  c->SetFichierRTF("aide");
  EXPECT_EQ(c->FichierRTF(), "aide");
  EXPECT_EQ(c->Editeur->Text(), "Aide");
  // The editor still shows "Aide" here. A refused name must clear both the stored name and that
  // earlier text, or the frame would show one file while naming another.
  c->SetFichierRTF("../secret");
  EXPECT_EQ(c->FichierRTF(), "");
  EXPECT_EQ(c->Editeur->Text(), "");
}

// Counted from 0, the plain text has "le site" at 5 to 11 and "ceci" at 16 to 19, so 6 and 17 fall
// inside links and 2 falls in "Voir". The address comes back as written, even a file one: choosing
// what may open is left to EditeurHyperLinkEvent.
TEST(CadreEditeur, LinksOfTheTextAreKnownByPosition) {
  TForm f;
  auto* c = TQSCustomFrame::Creer<TQSSkinCadreEditeur>(&f);
  c->SetRTFText(
      "{\\rtf1 Voir {\\field{\\*\\fldinst{HYPERLINK \"https://exemple.org/\"}}{\\fldrslt{le site}}} ou "
      "{\\field{\\*\\fldinst{HYPERLINK \"file:///etc\"}}{\\fldrslt{ceci}}}}");
  EXPECT_EQ(c->Editeur->Text(), "Voir le site ou ceci");
  EXPECT_EQ(c->LienEnPosition(6), "https://exemple.org/");
  EXPECT_EQ(c->LienEnPosition(2), "");
  EXPECT_EQ(c->LienEnPosition(17), "file:///etc");
  // What the frame gives back reads the same.
  EXPECT_EQ(LireRtf(c->GetRTFText()).TexteBrut(), "Voir le site ou ceci");
}

// A form description as text. Character codes stand outside the quotes and join the pieces around
// them: #39 is the apostrophe of "l'impression", #233 the accented e. The "+" carries one value
// over two lines. The nested object names a class the editor has no use for, and the load must
// still succeed.
const char* const kAide =
    "object Aide: TQSTraductionEditeur\r\n"
    "  Titre = 'Aide de l'#39'impression'\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1\\ansi {\\b R'#233'glages} de la page : ' +\r\n"
    "    'marges et ent'#234'te.\\par Fin}'\r\n"
    "  Aide.Boutons = [QSBFermer]\r\n"
    "  TypeCourant = QSAide\r\n"
    "  object Piege: TFichierQuiSEfface\r\n"
    "    Fichier = '/tmp/x'\r\n"
    "  end\r\n"
    "end\r\n";

// One load fills three places: the editor's title, the caption of the box it shows, and the
// frame's text.
TEST(TraductionEditeur, HelpDescriptionLoads) {
  std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, nullptr));
  e->ChargerDepuisTexte(kAide);
  EXPECT_EQ(e->Titre(), "Aide de l'impression");
  EXPECT_EQ(e->TypeCourant(), QSAide);
  auto* fiche = dynamic_cast<TQSMrFicheEditeur*>(e->Boite());
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->Caption(), "Aide de l'impression");
  ASSERT_NE(e->Cadre(), nullptr);
  // The text is the RTF with its formatting gone: the bold group leaves only its words, and \par
  // becomes a CR LF pair.
  EXPECT_EQ(e->Cadre()->Editeur->Text(), "Réglages de la page : marges et entête.\r\nFin");
  EXPECT_EQ(e->Cadre()->Mode(), QSMVisualisation);
  EXPECT_TRUE(e->Cadre()->Editeur->ReadOnly());
}

// The two failures have their own exceptions: EResNotFound for a name that leads to no
// description, EDescriptionFiche for a text that cannot be read, here one with an unclosed string.
// AfficherAideTexte lets neither out for an unknown name and answers 0.
TEST(TraductionEditeur, MissingOrBadDescriptions) {
  std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, nullptr));
  EXPECT_THROW(e->ChargerDepuisRessource("../../etc/passwd"), EResNotFound);
  EXPECT_THROW(e->ChargerDepuisRessource("AideQuiNExistePas"), EResNotFound);
  EXPECT_THROW(e->ChargerDepuisTexte("object A: T\n  Titre = 'x"), EDescriptionFiche);
  EXPECT_EQ(AfficherAideTexte("AideQuiNExistePas"), 0);
}

// A presentation can be chosen only once SetPossible has allowed it, together with its buttons.
// Choosing another is ignored without an error, so a caller has to read TypeCourant() back to
// know.
TEST(TraductionEditeur, PresentationsFollowWhatIsPossible) {
  std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, nullptr));
  EXPECT_EQ(e->TypeCourant(), QSAide);
  e->SetTypeCourant(QSConfirmation);  // not possible: nothing changes
  EXPECT_EQ(e->TypeCourant(), QSAide);
  e->SetPossible(QSConfirmation, {true, {QSBYes, QSBNo}});
  e->SetTypeCourant(QSConfirmation);
  ASSERT_EQ(e->TypeCourant(), QSConfirmation);
  ASSERT_NE(e->Boite(), nullptr);
  ASSERT_NE(e->Boite()->Bouton(QSBYes), nullptr);
  EXPECT_EQ(e->Boite()->Bouton(QSBYes)->Caption(), "&Oui");
  EXPECT_EQ(e->Boite()->Bouton(QSBNo)->Caption(), "&Non");
  // Making the current one impossible falls back to the first possible one.
  e->SetPossible(QSConfirmation, {false, {QSBYes, QSBNo}});
  EXPECT_EQ(e->TypeCourant(), QSAide);
  e->SetPossible(QSAide, {false, {QSBFermer}});
  // With nothing possible there is no box at all, but the frame stays, so the text has somewhere
  // to live until a presentation returns.
  EXPECT_EQ(e->TypeCourant(), QSAucun);
  EXPECT_EQ(e->Boite(), nullptr);
  EXPECT_NE(e->Cadre(), nullptr);
}

// The text belongs to the editor, not to one view: it is set before the box exists, shows in the
// box, and is still there after the change back to help.
TEST(TraductionEditeur, BoxButtonsChangeAtOnceAndTheTextFollowsTheViews) {
  std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, nullptr));
  e->SetTexteRiche("{\\rtf1 Bonjour}");
  e->SetPossible(QSBoite, {true, {QSBFermer}});
  e->SetTypeCourant(QSBoite);
  ASSERT_NE(e->Boite(), nullptr);
  EXPECT_EQ(e->Cadre()->Editeur->Text(), "Bonjour");
  // QSBoite is already current, so the new set must reach the box without another SetTypeCourant:
  // OK appears and Close goes.
  e->SetPossible(QSBoite, {true, {QSBOK, QSBCancel}});
  EXPECT_NE(e->Boite()->Bouton(QSBOK), nullptr);
  EXPECT_EQ(e->Boite()->Bouton(QSBFermer), nullptr);
  e->SetTypeCourant(QSAide);
  EXPECT_EQ(LireRtf(e->TexteRiche()).TexteBrut(), "Bonjour");
}

// The title's edit field exists only in design mode. DefinirMode makes it from the current caption
// and removes it on the way back, so a pointer from EditTitre() must not be kept across a change
// of mode.
TEST(MrFicheEditeur, DesignModeEditsTheCaption) {
  std::unique_ptr<TQSMrFicheEditeur> f(TQSMrFicheEditeur::CreerEditeur(nullptr, QSMVisualisation, nullptr, ""));
  f->SetCaption("Aide");
  EXPECT_EQ(f->EditTitre(), nullptr);
  f->DefinirMode(QSMConception);
  ASSERT_NE(f->EditTitre(), nullptr);
  EXPECT_EQ(f->EditTitre()->Text(), "Aide");
  EXPECT_FALSE(f->CadreEditeur()->Editeur->ReadOnly());
  // Typing changes the caption at once; there is no separate step to confirm it.
  f->EditTitre()->SetText("Nouvelle aide");
  EXPECT_EQ(f->Caption(), "Nouvelle aide");
  f->DefinirMode(QSMVisualisation);
  EXPECT_EQ(f->EditTitre(), nullptr);
  EXPECT_EQ(f->Titre()->Caption(), "Nouvelle aide");
  EXPECT_EQ(f->CadreEditeur()->TypeEditeur(), QSAide);
}

}  // namespace

namespace {

TEST(CadreEditeur, BarsOnlyForATallText) {
  TForm f;
  f.SetBounds(0, 0, 500, 400);
  auto* c = TQSCustomFrame::Creer<TQSSkinCadreEditeur>(&f);
  c->SetParent(&f);
  c->SetBounds(0, 0, 300, 150);
  c->SetRTFText("{\\rtf1 Une ligne\\par Deux}");
  EXPECT_FALSE(c->FScrollBarVert->Visible()) << c->Height() << " " << c->HauteurTexte();
  std::string longue = "{\\rtf1 ";
  for (int i = 0; i < 30; ++i) longue += "Ligne\\par ";
  c->SetRTFText(longue + "}");
  EXPECT_TRUE(c->FScrollBarVert->Visible());
  // Both bars come together, although "Ligne" is far narrower than the frame. Each takes 18
  // pixels, which leaves the editor 282 by 132.
  EXPECT_TRUE(c->FScrollBarHor->Visible());
  EXPECT_EQ(c->Editeur->Width(), 300 - 18);
  EXPECT_EQ(c->Editeur->Height(), 150 - 18);
}

}  // namespace

// The help buttons' hint: the description's own title, its quotes doubled
// or written as codes, in pieces joined by "+"; nothing for a description
// without a title, a malformed one, or a key naming no shipped file.
TEST(TraductionEditeur, TheTitleOfAHelpText) {
  // Beyond the quoting forms, the table fixes what is not a title: one that belongs to a nested
  // object, a number, and a string that never closes. Lines may end in CR LF or in LF alone.
  const struct {
    const char* description;
    const char* titre;
  } cas[] = {
      {kAide, "Aide de l'impression"},
      {"object A: TQSTraductionEditeur\r\n  Titre = 'L''aide'\r\nend\r\n", "L'aide"},
      {"object A: TQSTraductionEditeur\n  Titre = 'R'#233'glages'#233\n  TypeCourant = QSAide\nend\n", "Réglages\xE9"},
      {"object A: TQSTraductionEditeur\r\n  Titre = 'Une ' +\r\n    'suite'\r\nend\r\n", "Une suite"},
      {"object A: TQSTraductionEditeur\r\n  TypeCourant = QSAide\r\n  object B: T\r\n    Titre = 'b'\r\n  end\r\nend\r\n",
       ""},
      {"object A: TQSTraductionEditeur\r\n  Titre = 12\r\nend\r\n", ""},
      {"object A: TQSTraductionEditeur\r\n  Titre = 'x\r\nend\r\n", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(TitreDescriptionAide(c.description), c.titre) << c.description;

  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.File("aide"));
  std::ofstream(dir.File("aide/PageAide.dfm"), std::ios::binary) << kAide;
  // The value is copied before setenv, which may invalidate the pointer; afterwards the pointer
  // serves only to tell "was set" from "was not".
  const char* avant = std::getenv("QUILLON_SHARE_DIR");
  const std::string garde = avant ? avant : "";
  setenv("QUILLON_SHARE_DIR", dir.Path().c_str(), 1);
  EXPECT_EQ(TitreAideTexte("PageAide"), "Aide de l'impression");
  EXPECT_EQ(TitreAideTexte("AideQuiNExistePas"), "");
  // This key would lead back to the very file written above, so the empty title shows that a path
  // in a key is refused, not that nothing was found.
  EXPECT_EQ(TitreAideTexte("../aide/PageAide"), "");
  if (avant)
    setenv("QUILLON_SHARE_DIR", garde.c_str(), 1);
  else
    unsetenv("QUILLON_SHARE_DIR");
}
