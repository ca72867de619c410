// The dialogs of a mailed print offscreen: the print mail dialog's rows,
// OK state and what it writes back, the teaching-team ticks and count, the
// other recipients' fields turning line breaks into ";" and feeding the
// address book, and the book's list written back on OK.
#include "print/email/FichesEmail.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "mail/print/BaseMailEssai.h"
#include "netlib/NetHooks.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WidgetSet.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Messages.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

namespace fiches_email_test {

std::unique_ptr<TTableauIndices> Table(std::initializer_list<Cardinal> v) {
  auto t = std::make_unique<TTableauIndices>(16);
  for (Cardinal c : v) t->AjouterTrie(c);
  return t;
}

TEST(FichesEmail, OnlyStudentsOfferedAndNoOtherAddress) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TOptionsEmail o;
  o.GenresProposes = BitDestinataire(DestinataireEleve);
  TTableEmailDestinataires carnet;
  auto* f = new TFicheEmailEmploi(nullptr);
  f->Initialiser(&o, false, false, &carnet);
  EXPECT_FALSE(f->PanelEleve->Visible());
  EXPECT_FALSE(f->ButtonOK->Enabled());  // students not chosen
  EXPECT_FALSE(f->CBDestAutres->Enabled());
  EXPECT_TRUE(f->LabelAutreAucun->Visible());
  EXPECT_FALSE(f->CBTxtImpression->Visible());
  o.DefinirGenresChoisis(TousDestinataires);
  f->Preparer();
  EXPECT_TRUE(f->ButtonOK->Enabled());
  f->RBMailerEtImprimer->SetChecked(true);
  f->ButtonOKClick();
  EXPECT_EQ(o.GenresChoisis(), BitDestinataire(DestinataireEleve));
  EXPECT_EQ(o.Mode, ModeMailEtImprimer);
  f->Free();
}

TEST(FichesEmail, TeachingTeamTicksAndCount) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::vector<Cardinal> p;
  for (const char* nom : {"Ade", "Bel", "Cor", "Dum", "Eva", "Fox", "Gil"})
    p.push_back(base.Ressource(GenreProfesseur, nom, "", ""));
  const Cardinal a = base.Ressource(GenreClasse, "6A"), b = base.Ressource(GenreClasse, "6B");
  TOptionsEmail o;
  o.ProfesseursParRessource.Definir(a, Table({p[0], p[1], p[2], p[3]}));
  o.ProfesseursParRessource.Definir(b, Table({p[4], p[5], p[6]}));
  auto* f = new TFicheEmailEmploi(nullptr);
  f->Initialiser(&o, true, true, nullptr);
  EXPECT_EQ(f->LabelNombreProfesseur->Caption(), "Tous");
  auto* s = new TFicheEmailSelecProfesseur(nullptr);
  s->Initialiser(&f->TousLesProfesseurs(), &o.ProfesseursParRessource);
  s->Cliquer(0);  // the title: some ticked, so none
  EXPECT_FALSE(s->Choix().UneCochee());
  // Class 6A's header (its first row) ticks its four teachers; untick one.
  s->Cliquer(1);
  s->Cliquer(5);
  s->ButtonOKClick();
  f->ActualiserNombreProfesseurs();
  EXPECT_EQ(f->LabelNombreProfesseur->Caption(), "(3/7)");
  s->Free();
  f->Free();
}

// The team rows drawn: class headers on the third colour of the skin's
// scheme, teachers on white.
TEST(FichesEmail, TeamHeadersInTheSkinsColour) {
  basemail::BaseMailEssai base;
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  auto* skin = new TQSbsSkinData(nullptr);
  skin->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  base.hooks.Replace(DonneesSkinHook, [skin](Integer) { return skin; });
  const Cardinal p = base.Ressource(GenreProfesseur, "Ade", "", "");
  const Cardinal a = base.Ressource(GenreClasse, "6A");
  TOptionsEmail o;
  o.ProfesseursParRessource.Definir(a, Table({p}));
  auto* s = new TFicheEmailSelecProfesseur(nullptr);
  s->Initialiser(&o.ProfesseursParRessource, &o.ProfesseursParRessource);
  s->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(s->ListeSelection->Handle())->PaintTo(image));
  // The middle of each grid row, well right of the names.
  const TDimensionsListe d = s->ListeSelection->CalculerDimensions();
  const Integer x = 150;
  auto milieu = [&](Integer ligne) {
    std::vector<Integer> ys;
    for (Integer y = 0; y < image.Height(); ++y)
      if (s->ListeSelection->CelluleEnPosition(x, y, d).Y == ligne) ys.push_back(y);
    return ys.empty() ? -1 : ys[ys.size() / 2];
  };
  const Integer enTete = milieu(1), professeur = milieu(2);
  ASSERT_GE(enTete, 0);
  ASSERT_GE(professeur, 0);
  EXPECT_EQ(image.Canvas()->Pixel(x, enTete), ColorToRGB(JeuCouleurs(JeuCouleursAzur).Couleurs[2]));
  EXPECT_EQ(image.Canvas()->Pixel(x, professeur), ColorToRGB(clWhite));
  s->Hide();
  s->Free();
  skin->Free();
}

TEST(FichesEmail, OtherAddressesAndTheBook) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TOptionsEmail o;
  o.DefinirAdresses(1, "cpe@x.invalid");
  TTableEmailDestinataires carnet;
  auto* f = new TFicheEmailAdresse(nullptr);
  f->Initialiser(&o, &carnet);
  EXPECT_EQ(carnet.Nombre(), 1);
  f->MemoDirect->SetTexte("a@x.invalid\r\nb@x.invalid");
  EXPECT_EQ(f->MemoDirect->Texte(), "a@x.invalid;b@x.invalid");
  f->MemoExit();
  EXPECT_EQ(carnet.Nombre(), 3);
  f->ButtonOKClick();
  EXPECT_EQ(o.Adresses(0), "a@x.invalid;b@x.invalid");
  f->Free();
  // The list of the direct field: both ticked; the title unticks all.
  TTableEmailDestinataires coches;
  AdressesDuTexte(o.Adresses(0), coches);
  auto* l = new TFicheEmailListeDestinataire(nullptr);
  l->Initialiser(&carnet, &coches);
  EXPECT_EQ(l->Lignes().Nombre(), 3);
  EXPECT_FALSE(l->Lignes().ToutesCochees());
  l->Cliquer(0);
  EXPECT_TRUE(l->Lignes().ToutesCochees());
  std::vector<std::string> messages;
  testsupport::HookGuard message(AfficherMessageHook, [&](Integer, const std::string& t, const std::string&, Integer) {
    messages.push_back(t);
    return ID_OK;
  });
  // A duplicate address refused with its message; names cut at 50,
  // addresses at 75.
  EXPECT_FALSE(l->Creer("Autre", "a@x.invalid"));
  EXPECT_EQ(messages, (std::vector<std::string>{"Destinataire déjà dans la liste"}));
  EXPECT_TRUE(l->Creer(std::string(60, 'n'), std::string(80, 'e') + "@x.invalid"));
  // The sort cursor: on the e-mail column by address; dropped elsewhere,
  // by name with the cursor back on the names.
  TQSSkinListe* liste = l->ListeDestinataire;
  EXPECT_EQ(liste->NomColonneTri(1), "ColNom");
  liste->NomColonneCliquee = "ColSelection";
  liste->ChoisirColonneTri(1);
  EXPECT_EQ(l->Lignes().Index(), 1);
  EXPECT_EQ(liste->NomColonneTri(1), "ColNom");
  liste->NomColonneCliquee = "ColEmail";
  liste->ChoisirColonneTri(1);
  EXPECT_EQ(l->Lignes().Index(), 2);
  const Integer nouveau = l->Lignes().Nombre() - 1;  // by address, "eee..." last
  EXPECT_EQ(l->Lignes().Ligne(nouveau).Nom.size(), 50u);
  EXPECT_EQ(l->Lignes().Ligne(nouveau).Email.size(), 75u);
  EXPECT_FALSE(l->CorrigerEmail(nouveau, "b@x.invalid"));
  EXPECT_TRUE(l->Renommer(0, "Adèle"));
  l->Supprimer(nouveau);
  // The creation line (under the title row): the name waits for the
  // address, which adds the row ticked; a known address is refused and the
  // name typed is dropped.
  TOWKCustomList* grille = l->ListeDestinataire->Liste();
  ASSERT_TRUE(grille->EstLigneCreation(1));
  EXPECT_TRUE(l->Saisir(1, 1, "  Zoé  "));
  EXPECT_EQ(l->NomEnCreation(), "Zoé");
  EXPECT_FALSE(l->Saisir(2, 1, "b@x.invalid"));
  EXPECT_EQ(l->NomEnCreation(), "");
  EXPECT_EQ(l->Lignes().Nombre(), 3);
  EXPECT_TRUE(l->Saisir(1, 1, "Zoé"));
  EXPECT_FALSE(l->Saisir(2, 1, " z@x.invalid "));
  ASSERT_EQ(l->Lignes().Nombre(), 4);
  EXPECT_EQ(l->Lignes().Ligne(3).Nom, "Zoé");
  EXPECT_EQ(l->Lignes().Ligne(3).Email, "z@x.invalid");
  EXPECT_TRUE(l->Lignes().Ligne(3).Coche);
  // A data row's cell (grid row 2 is the first row) renames it; Delete
  // removes the selected row.
  l->Saisir(1, 2, "Adèle B.");
  EXPECT_EQ(l->Lignes().Ligne(0).Nom, "Adèle B.");
  l->Saisir(1, 2, "Adèle");
  grille->SelectionnerLigne(4);
  Word suppr = 46;
  l->ListeDestinataire->OnKeyDown(nullptr, suppr, TShiftState{});
  EXPECT_EQ(l->Lignes().Nombre(), 3);
  EXPECT_EQ(messages.size(), 3u);
  l->ButtonOKClick();
  EXPECT_EQ(coches.Nombre(), 3);
  EXPECT_EQ(carnet.Email(0), "a@x.invalid");  // in address order
  EXPECT_EQ(carnet.Nom(0), "Adèle");
  l->Free();
}

// Typing in the in-place entries of the address book list: a timer waits
// for an entry to be running, then types the next text and presses Enter;
// an entry beyond the texts is counted and cancelled with Escape.
struct Saisisseur {
  std::deque<std::string> Textes;
  Integer EnTrop = 0;
  TTimer* Minuterie = new TTimer(nullptr);
  explicit Saisisseur(std::initializer_list<std::string> textes) : Textes(textes) {
    Minuterie->SetInterval(1);
    Minuterie->SetOnTimer([this](TObject*) {
      TChampsSaisieSimple* c = ChampsSaisieSimple();
      if (!c || DrapeauxSaisie != 0) return;
      if (Textes.empty()) {
        ++EnTrop;
        c->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
        return;
      }
      c->SetText(Textes.front());
      Textes.pop_front();
      c->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
    });
    Minuterie->SetEnabled(true);
  }
  ~Saisisseur() { Minuterie->Free(); }
};

TEST(FichesEmail, AddressBookTypedInPlace) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TTableEmailDestinataires carnet, coches;
  carnet.Ajouter("", "b@x.invalid");
  auto* l = new TFicheEmailListeDestinataire(nullptr);
  l->Initialiser(&carnet, &coches);
  l->Show();
  Application->ProcessMessages();
  TOWKCustomList* grille = l->ListeDestinataire->Liste();
  // The creation line (grid row 1): the name, then the address adds the row.
  {
    Saisisseur s{"Zoé", "z@x.invalid"};
    grille->EditionCreation({1, 1});
    EXPECT_TRUE(s.Textes.empty());
    EXPECT_EQ(s.EnTrop, 0);
  }
  ASSERT_EQ(l->Lignes().Nombre(), 2);
  EXPECT_EQ(l->Lignes().Ligne(1).Nom, "Zoé");
  EXPECT_EQ(l->Lignes().Ligne(1).Email, "z@x.invalid");
  EXPECT_TRUE(l->Lignes().Ligne(1).Coche);
  // An existing row's name (grid row 2, the first row), typed in place.
  {
    Saisisseur s{"Bob"};
    grille->EditionModification({1, 2});
    EXPECT_TRUE(s.Textes.empty());
    EXPECT_EQ(s.EnTrop, 0);
  }
  EXPECT_EQ(l->Lignes().Ligne(0).Nom, "Bob");
  EXPECT_EQ(l->Lignes().Ligne(0).Email, "b@x.invalid");
  l->Hide();
  l->Free();
}

// The print and mail dialog's controls, each owner's walked in turn (the
// form, its group box, the three recipients' panels), as built, then once
// prepared with every kind offered and the note proposed.
TEST(FichesEmail, MailAndPrintDialogControlsPinned) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TOptionsEmail o;
  TTableEmailDestinataires carnet;
  std::unique_ptr<TFicheEmailEmploi> f(new TFicheEmailEmploi(nullptr));
  auto arbres = [&f] {
    std::string s;
    for (TWinControl* w : std::initializer_list<TWinControl*>{f.get(), f->GroupBox, f->PanelEleve, f->PanelProfesseur,
                                                              f->PanelAutres})
      s += testsupport::ArbreControles(*w);
    return s;
  };
  std::string obtenu = "== construit\n" + arbres();
  f->Initialiser(&o, true, false, &carnet);
  obtenu += "== montre\n" + arbres();
  testsupport::ComparerAuxAttendus(__FILE__, "controles_email_emploi.txt", obtenu);
}

// The other recipients' dialog's controls as built.
TEST(FichesEmail, OtherRecipientsDialogControlsPinned) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::unique_ptr<TFicheEmailAdresse> f(new TFicheEmailAdresse(nullptr));
  testsupport::EpinglerFormulaire(__FILE__, "controles_email_adresse.txt", *f);
}

}  // namespace fiches_email_test
