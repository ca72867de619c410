// The login dialog driven as a user would, offscreen, over a users base in
// memory: the code proposed, the attempts, the working mode that follows the
// profile, a change of connection given up, and the administrator's
// confirmation; its keys; a capture of the dialog.
#include "screens/settings/users/PasswordDlgSkinee.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "netlib/ConnexionPoste.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/InstallationReglages.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesParametres.h"

namespace connexion_test {

// One show of the dialog: what the user types and the button he uses.
struct TEssai {
  std::string Code;
  std::string MotDePasse;
  bool Valider = true;
};

class ConnexionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fiches_utilisateurs_test::CollecterMessages(hooks, messages);
    avant = {DernierCodeConnexion, CodeUtilisateurConnecte, UtilisateurConnecte, ModeTravail, ModeTravailPrecedent,
             NumeroBaseCourante, MotDePasseModifiableConnecte};
    LibererTablesUtilisateurs();
    nomFichierAvant = NomFichierUtilisateurs;
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    ModeTravail = ModeTravailPrecedent = ModeConsultation;
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
    DernierCodeConnexion = "SPR";
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    abc = Utilisateurs->Numero;
    ASSERT_TRUE(DefinirMotDePasseUtilisateur(abc, "Secret"));
  }
  void TearDown() override {
    if (pilote) pilote->Actif = false;
    Application->ProcessMessages();
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs = nomFichierAvant;
    DernierCodeConnexion = avant.dernier;
    CodeUtilisateurConnecte = avant.code;
    UtilisateurConnecte = avant.connecte;
    ModeTravail = avant.mode;
    ModeTravailPrecedent = avant.modePrecedent;
    NumeroBaseCourante = avant.base;
    MotDePasseModifiableConnecte = avant.modifiable;
  }
  void Profil(const std::string& nom) {
    SupprimerToutesAffectations();
    if (nom.empty()) return;
    ASSERT_TRUE(ChercherGroupeParNom(nom));
    AffecterProfil(abc, GroupesUtilisateurs->Numero, NumeroBaseCourante);
  }
  // The dialog, made as its callers make it.
  TPasswordDlgSkinee* Dialogue(std::vector<TEssai> essais) {
    TPasswordDlgSkinee* d = nullptr;
    CreerFicheSkinee(d, 1);
    Piloter(std::move(essais));
    return d;
  }
  // Whichever login dialog is on screen is answered show after show from the
  // script; each show's proposed code is noted.
  struct TPilote {
    std::vector<TEssai> Script;
    std::vector<std::string> Proposes;
    int Surplus = 0, Attente = 5000;
    bool Actif = true;
  };
  void Piloter(std::vector<TEssai> essais) {
    if (pilote) pilote->Actif = false;
    pilote = std::make_shared<TPilote>();
    pilote->Script = std::move(essais);
    Relancer(pilote);
  }
  static void Relancer(std::shared_ptr<TPilote> p) {
    Application->QueueCall([p] {
      if (!p->Actif) return;
      TPasswordDlgSkinee* d = nullptr;
      for (Integer i = Screen->FormCount() - 1; i >= 0 && !d; --i)
        if (auto* f = dynamic_cast<TPasswordDlgSkinee*>(Screen->Forms(i)); f && f->Visible()) d = f;
      if (d && d->ModalResult() == mrNone) {
        p->Proposes.push_back(d->EditLogin->Text());
        if (p->Proposes.size() > p->Script.size()) {
          ++p->Surplus;
          d->CancelBtn->Cliquer();
        } else {
          const TEssai& e = p->Script[p->Proposes.size() - 1];
          d->EditLogin->SetText(e.Code);
          d->EditMotDePasse->SetText(e.MotDePasse);
          (e.Valider ? d->OKBtn : d->CancelBtn)->Cliquer();
        }
        if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
      }
      if (--p->Attente > 0) Relancer(p);
    });
  }
  std::vector<std::string> Messages(const std::string& cle) const {
    std::vector<std::string> r;
    for (const std::string& m : messages)
      if (m == cle) r.push_back(m);
    return r;
  }

  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  std::shared_ptr<TPilote> pilote;
  Cardinal abc = 0;
  std::string nomFichierAvant;
  struct {
    std::string dernier, code;
    bool connecte;
    Byte mode, modePrecedent;
    Cardinal base;
    Byte modifiable;
  } avant{};
};

}  // namespace connexion_test

using connexion_test::ConnexionTest;
using connexion_test::TEssai;

// Logins through the dialog, one row per case: the attempts typed, who is
// connected after, in which mode, and the messages shown.
TEST_F(ConnexionTest, LoginsThroughTheDialog) {
  struct Cas {
    const char* nom;
    const char* profil;
    std::vector<TEssai> essais;
    bool accepte;
    const char* code;
    Byte mode;
    size_t refus, sansProfil;
  };
  const Cas cas[] = {
      {"supervisor, code typed in lower case", "", {{"spr", ""}}, true, "SPR", ModeModification, 0, 0},
      {"an empty code costs no attempt", "Modification", {{"", ""}, {"ZZZ", "x"}, {"", ""}, {"abc", "secret"}}, true,
       "ABC", ModeModification, 1, 0},
      {"three wrong passwords", "Modification", {{"ABC", "x"}, {"ABC", "y"}, {"ABC", "Secrets"}}, false, "",
       ModeConsultation, 3, 0},
      {"the guest works in consultation", "", {{"INV", ""}}, true, "INV", ModeConsultation, 0, 0},
      {"consultation profile", "Consultation", {{"ABC", "SECRET"}}, true, "ABC", ModeConsultation, 0, 0},
      {"no profile for the base", "", {{"ABC", "Secret"}, {"SPR", ""}}, true, "SPR", ModeModification, 0, 1},
      {"cancelled at start-up", "", {{"SPR", "", false}}, false, "", ModeConsultation, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Profil(c.profil);
    UtilisateurConnecte = false;
    CodeUtilisateurConnecte.clear();
    ModeTravail = ModeTravailPrecedent = ModeConsultation;
    DernierCodeConnexion = "SPR";
    messages.clear();
    TPasswordDlgSkinee* d = Dialogue(c.essais);
    EXPECT_EQ(d->Connecter("Connexion à Quillon"), c.accepte);
    // Refused, as against accepted or cancelled, only after three refusals.
    EXPECT_EQ(d->EssaisEpuises(), c.refus + c.sansProfil == 3);
    d->Free();
    EXPECT_EQ(pilote->Surplus, 0);
    ASSERT_FALSE(pilote->Proposes.empty());
    EXPECT_EQ(pilote->Proposes[0], "SPR");  // the code proposed at the first login
    EXPECT_EQ(pilote->Proposes.size(), c.essais.size());
    EXPECT_EQ(UtilisateurConnecte, c.accepte);
    EXPECT_EQ(CodeUtilisateurConnecte, c.code);
    EXPECT_EQ(ModeTravail, c.mode);
    EXPECT_EQ(Messages("NetUserLoginIncorrect").size(), c.refus);
    EXPECT_EQ(Messages("NetUserUtilisateurAffecteAAucunProfilsUtilisdation").size(), c.sansProfil);
    EXPECT_EQ(messages.size(), c.refus + c.sansProfil);
    // The next login proposes the code of whoever logged in.
    EXPECT_EQ(DernierCodeConnexion, c.accepte ? c.code : "SPR");
  }
}

// A change of connection given up, by Cancel or after three failures, keeps
// the former user, his rights and his working mode.
TEST_F(ConnexionTest, AChangeOfConnectionGivenUpKeepsTheFormerUser) {
  Profil("Modification");
  TPasswordDlgSkinee* d = Dialogue({{"ABC", "Secret"}});
  ASSERT_TRUE(d->Connecter(""));
  d->Free();
  ASSERT_EQ(CodeUtilisateurConnecte, "ABC");
  ASSERT_EQ(ModeTravail, ModeModification);
  for (const std::vector<TEssai>& essais :
       {std::vector<TEssai>{{"SPR", "", false}}, std::vector<TEssai>{{"SPR", "a"}, {"INV", "b"}, {"ABC", "c"}}}) {
    d = Dialogue(essais);
    EXPECT_FALSE(d->Connecter(""));
    d->Free();
    EXPECT_EQ(pilote->Proposes[0], "ABC");
    EXPECT_TRUE(UtilisateurConnecte);
    EXPECT_EQ(CodeUtilisateurConnecte, "ABC");
    EXPECT_EQ(ModeTravail, ModeModification);
    EXPECT_TRUE(DroitModifierCours());
    EXPECT_EQ(DernierCodeConnexion, "ABC");
  }
  // Through the menus' hook, installed as the program does.
  hooks.Keep(ServicesDialoguesParametres.ChangerConnexion);
  InstallerEcransReglages();
  // Three refusals: the former user is told he stays connected; a cancel
  // says nothing more.
  for (const bool refus : {true, false}) {
    messages.clear();
    Piloter(refus ? std::vector<TEssai>{{"SPR", "a"}, {"SPR", "b"}, {"SPR", "c"}}
                  : std::vector<TEssai>{{"SPR", "", false}});
    EXPECT_FALSE(ServicesDialoguesParametres.ChangerConnexion("Changer de connexion"));
    EXPECT_EQ(Messages("EcrMenusConnexionRefuseeUtilisateurConserve").size(), refus ? 1u : 0u);
    EXPECT_EQ(messages.size(), refus ? 4u : 0u);
  }
  Piloter({{"INV", ""}});
  EXPECT_TRUE(ServicesDialoguesParametres.ChangerConnexion("Changer de connexion"));
  EXPECT_EQ(CodeUtilisateurConnecte, "INV");
  EXPECT_EQ(ModeTravail, ModeConsultation);
  DesinstallerEcransReglages();
}

// The administrator's confirmation accepts the supervisor and an
// administrator of the base, refuses the others with their reason, and
// changes neither the connected user, the code proposed nor the mode.
TEST_F(ConnexionTest, TheAdministratorsConfirmation) {
  struct Cas {
    const char* nom;
    const char* profil;
    TEssai essai;
    bool confirme;
    const char* message;
  };
  const Cas cas[] = {
      {"supervisor", "", {"SPR", ""}, true, nullptr},
      {"administrator", "Administration", {"ABC", "secret"}, true, nullptr},
      {"modification profile", "Modification", {"ABC", "Secret"}, false, "NetUserUtilisateurNonAutorise"},
      {"consultation profile", "Consultation", {"abc", "Secret"}, false, "NetUserUtilisateurNonAutorise"},
      {"no profile", "", {"ABC", "Secret"}, false, "NetUserUtilisateurSansDoitsPourceServeur"},
      {"cancelled", "Administration", {"ABC", "Secret", false}, false, nullptr},
  };
  Profil("Modification");
  TPasswordDlgSkinee* d = Dialogue({{"ABC", "Secret"}});
  ASSERT_TRUE(d->Connecter(""));
  d->Free();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Profil(c.profil);
    messages.clear();
    d = Dialogue({c.essai});
    EXPECT_EQ(d->ConfirmerAdministrateur(NumeroBaseCourante), c.confirme);
    d->Free();
    EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
    if (c.message && !messages.empty()) {
      EXPECT_EQ(messages[0], c.message);
    }
    EXPECT_EQ(CodeUtilisateurConnecte, "ABC");
    EXPECT_EQ(DernierCodeConnexion, "ABC");
    EXPECT_EQ(ModeTravail, ModeModification);
    EXPECT_TRUE(UtilisateurConnecte);
  }
}

// The dialog's controls as made, then shown (its texts translated).
TEST_F(ConnexionTest, ItsControls) {
  TPasswordDlgSkinee* d = nullptr;
  CreerFicheSkinee(d, 1);
  testsupport::EpinglerFormulaire(__FILE__, "controles_connexion.txt", *d, [d] {
    d->Show();
    Application->ProcessMessages();
  });
  d->Free();
}

// Enter moves from the code to the password and from the password to OK,
// which it presses; leaving a field upper-cases it; the password field is
// empty at each show.
TEST_F(ConnexionTest, KeysAndFields) {
  TPasswordDlgSkinee* d = nullptr;
  CreerFicheSkinee(d, 1);
  d->Show();
  EXPECT_EQ(d->GetText(), "NetUserTitreFenetre");
  EXPECT_EQ(d->Label2->Caption(), "NetUserCode :");
  EXPECT_EQ(d->EditLogin->MaxLength(), 3);
  EXPECT_TRUE(d->EditLogin->Font()->Style().Contains(fsBold));
  EXPECT_EQ(d->ClientWidth(), 208);
  EXPECT_EQ(d->ClientHeight(), 135);
  d->EditLogin->SetFocus();
  d->EditLogin->SetText("inv");
  d->EditLogin->Perform(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(d->ActiveControl(), d->EditMotDePasse);
  EXPECT_EQ(d->EditLogin->Text(), "INV");
  EXPECT_EQ(d->ModalResult(), mrNone);
  d->EditMotDePasse->SetText("abc");
  // The same Enter that takes the focus to OK presses it: two Enters log in.
  d->EditMotDePasse->Perform(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(d->ActiveControl(), d->OKBtn);
  EXPECT_EQ(d->EditMotDePasse->Text(), "ABC");
  EXPECT_EQ(d->ModalResult(), mrOk);
  d->SetModalResult(mrNone);
  // Enter on OK itself validates too.
  d->OKBtn->Perform(WM_KEYDOWN, VK_RETURN, 0);
  d->OKBtn->Perform(WM_KEYUP, VK_RETURN, 0);
  EXPECT_EQ(d->ModalResult(), mrOk);
  d->SetModalResult(mrNone);
  d->Hide();
  d->Show();
  EXPECT_EQ(d->EditMotDePasse->Text(), "");
  EXPECT_EQ(d->EditLogin->Text(), "INV");

  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(d->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "DialogueConnexion");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "DialogueConnexion.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
  d->Free();
}
