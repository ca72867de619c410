/*
 * Builds a modal dialog from a table of control descriptions and uses it to edit one Internet
 * settings record. The caller's record is copied into the controls and is replaced from them only
 * after the checks behind the validate button pass, so cancelling leaves it as it was. Ticks and
 * enabled states go through Vue: the rules update it, then it is applied to the controls, both on
 * loading and when a box is clicked. Testing and validating start with the same checks, because
 * reading the controls turns a bad port into 0 without a message. The mail library reaches the
 * dialog through a hook, which is set only when there is a display.
 */
#include "app/messagerie/FicheParametresInternet.h"

#include <memory>

#include "application/ApplicationZV.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/VclDialogue.h"

namespace {

// The table derives its widths from this one: a group is 520 - 16 = 504 wide, 8 pixels from each
// side, and the cancel button starts at 520 - 88 = 432 and ends at 512, on the same margin.
constexpr Integer LargeurFiche = 520;
// The entries' column, counted from the left of a group; an entry ends at 262 + 218 = 480 inside
// the 504 of the group. The two panels sit at X = 2 in their group, so their entries use XEdit - 2
// to stay in the same column.
constexpr Integer XEdit = 262, LargeurEdit = 218;

// A label before its entry at `y` (3 pixels lower, up to the entries'
// column), transparent.
constexpr TDescriptionControle Libelle(TNomControle nom, const char* parent, Integer x, Integer y, const char* cle) {
  // The width makes a label stop 4 pixels before XEdit: with x = 12 it is 262 - 12 - 4 = 246 wide
  // and ends at 258. In a panel, with x = 30, it also ends at 258 while the entry starts at 260.
  return {kLibelle, SansNom(nom), parent, x, y + 3, XEdit - x - 4, 15, cle, nullptr, 1};
}

// The sender, the outgoing server and its account, the proxy, the buttons;
// each entry, box and button named as the form's field that holds it.
const TDescriptionControle kControles[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresInternet, GroupBoxUtilisateur)), .X = 8,
     .Y = 8, .L = LargeurFiche - 16, .H = 110, .Legende = Q_CLE_TRADUCTION("ParamInternetInformationsUtilisateur")},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelNom), "GroupBoxUtilisateur", 12, 2, Q_CLE_TRADUCTION("ParamInternetNom")),
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheParametresInternet, EditName), .Parent = "GroupBoxUtilisateur",
     .X = XEdit, .Y = 2, .L = LargeurEdit, .H = 20},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelEmail), "GroupBoxUtilisateur", 12, 26, Q_CLE_TRADUCTION("ParamInternetAdresseMessagerie")),
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheParametresInternet, EditEmail), .Parent = "GroupBoxUtilisateur",
     .X = XEdit, .Y = 26, .L = LargeurEdit, .H = 20},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelReply), "GroupBoxUtilisateur", 12, 50, Q_CLE_TRADUCTION("ParamInternetAdresseReponse")),
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheParametresInternet, EditReplyTo), .Parent = "GroupBoxUtilisateur",
     .X = XEdit, .Y = 50, .L = LargeurEdit, .H = 20},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresInternet, GroupBoxSMTP)), .X = 8, .Y = 126,
     .L = LargeurFiche - 16, .H = 212, .Legende = Q_CLE_TRADUCTION("ParamInternetServeurSortant")},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelServeurSMTP), "GroupBoxSMTP", 12, 2, Q_CLE_TRADUCTION("ParamInternetServeurSmtp")),
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheParametresInternet, EditSmtp), .Parent = "GroupBoxSMTP", .X = XEdit,
     .Y = 2, .L = LargeurEdit, .H = 20},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelPortSMTP), "GroupBoxSMTP", 12, 26, Q_CLE_TRADUCTION("ParamInternetPortSmtp")),
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheParametresInternet, EditPortSmtp), .Parent = "GroupBoxSMTP",
     .X = XEdit, .Y = 26, .L = 60, .H = 20, .Option = 5},
    Libelle(Q_MEMBRE(TFicheParametresInternet, LabelSecurite), "GroupBoxSMTP", 12, 50, Q_CLE_TRADUCTION("ParamInternetSecurite")),
    {.Genre = kCombo, .Nom = Q_MEMBRE(TFicheParametresInternet, CBSecurite), .Parent = "GroupBoxSMTP", .X = XEdit,
     .Y = 50, .L = LargeurEdit, .H = 20},
    {.Genre = kCase, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, CheckBoxRelaisLocal),
     .Parent = "GroupBoxSMTP", .X = 12, .Y = 76, .L = LargeurFiche - 40, .H = 17,
     .Legende = Q_CLE_TRADUCTION("ParamInternetRelaisLocal")},
    {.Genre = kCase,
     .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, CheckBoxRequiertAuthentification),
     .Parent = "GroupBoxSMTP", .X = 12, .Y = 100, .L = LargeurFiche - 40, .H = 17,
     .Legende = Q_CLE_TRADUCTION("ParamInternetRequiertAuthentification")},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, PanelAuthentificationSMTP)),
     .Parent = "GroupBoxSMTP", .X = 2, .Y = 120, .L = LargeurFiche - 20, .H = 52, .Option = 3},
    Libelle(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, LabelNomCompteSMTP),
            "PanelAuthentificationSMTP", 30, 4, Q_CLE_TRADUCTION("ParamInternetNomCompte")),
    {.Genre = kSaisieSkin, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, EditNomCompteSMTP),
     .Parent = "PanelAuthentificationSMTP", .X = XEdit - 2, .Y = 4, .L = LargeurEdit, .H = 20},
    Libelle(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, LabelMotDePasseSMTP),
            "PanelAuthentificationSMTP", 30, 28, Q_CLE_TRADUCTION("ParamInternetMotDePasse")),
    {.Genre = kSaisieMotDePasse, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, EditMotDePasseSMTP),
     .Parent = "PanelAuthentificationSMTP", .X = XEdit - 2, .Y = 28, .L = LargeurEdit, .H = 20},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresInternet, GroupBoxProxy)), .X = 8, .Y = 346,
     .L = LargeurFiche - 16, .H = 108, .Legende = Q_CLE_TRADUCTION("ParamInternetServeurProxy")},
    {.Genre = kCase, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, CBProxy),
     .Parent = "GroupBoxProxy", .X = 12, .Y = 2, .L = LargeurFiche - 40, .H = 17,
     .Legende = Q_CLE_TRADUCTION("ParamInternetUtiliserProxy")},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, PanelProxy)),
     .Parent = "GroupBoxProxy", .X = 2, .Y = 22, .L = LargeurFiche - 20, .H = 52, .Option = 3},
    Libelle(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, LabelAdresseProxy),
            "PanelProxy", 30, 2, Q_CLE_TRADUCTION("ParamInternetAdresseProxy")),
    {.Genre = kSaisieSkin, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, EditAdresseProxy),
     .Parent = "PanelProxy", .X = XEdit - 2, .Y = 2, .L = LargeurEdit, .H = 20},
    Libelle(Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, LabelPortProxy),
            "PanelProxy", 30, 26, Q_CLE_TRADUCTION("ParamInternetPortProxy")),
    {.Genre = kSaisieSkin, .Nom = Q_LIE_MEMBRE(TVueParametresInternet, TFicheParametresInternet, EditPortProxy),
     .Parent = "PanelProxy", .X = XEdit - 2, .Y = 26, .L = 60, .H = 20, .Option = 5},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheParametresInternet, BtnTester), .X = 8, .Y = 464, .L = 170, .H = 26,
     .Legende = Q_CLE_TRADUCTION("ParamInternetTester")},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheParametresInternet, BtnValider), .X = LargeurFiche - 174, .Y = 464,
     .L = 80, .H = 26, .Legende = Q_CLE_TRADUCTION("ParamInternetValider")},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheParametresInternet, BtnAnnuler), .X = LargeurFiche - 88, .Y = 464,
     .L = 80, .H = 26, .Legende = Q_CLE_TRADUCTION("ParamInternetAnnuler")},
};

// A port's text: 1 to 65535 in decimal digits alone, else 0.
Word PortDe(const std::string& texte) {
  // Five characters at most keep v at 99999 or less, so the sum below cannot overflow. Leading
  // zeros count: "00025" gives 25, "000025" gives 0.
  if (texte.empty() || texte.size() > 5) return 0;
  Integer v = 0;
  for (char c : texte) {
    // One character that is not a digit refuses the whole text, so a sign, a space or "25a" gives
    // 0 rather than the digits read so far.
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  // Compared before the narrowing to Word, which would otherwise wrap: "70000" would come out as
  // 70000 - 65536 = 4464. The text "0" also returns 0, so callers can treat 0 as invalid.
  return v <= 65535 ? Word(v) : 0;
}

// A lone carriage return or a lone line feed is enough; the pair is not required.
bool AvecFinDeLigne(const std::string& texte) { return texte.find_first_of("\r\n") != std::string::npos; }

void Erreur(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Alerte, BMS_Ok); }

}  // namespace

TFicheParametresInternet::TFicheParametresInternet(TComponent* owner) : TQSSkinFormArrondie(owner) {
  // The controls have to be built before anything below uses a field such as CBSecurite or
  // BtnValider, since these are null until then. The default record is loaded last, when the combo
  // has its entries and the buttons their handlers.
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFiche);
  SetClientHeight(498);
  SetCaption(TraduireCle("ParamInternetTitre"));
  Font()->SetName("Arial");

  // A box clicked: the rules enable what it governs.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    // Finds the box's own state inside Vue. A box without one gets no click handler here. The
    // handler keeps this pointer, which stays valid because Vue is a member of the form.
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) {
      // The rules first record the new tick in Vue and work out what follows from it; only then is
      // Vue applied to the controls. In the other order the controls would show the state from
      // before the click.
      CliquerParametresInternet(Vue, *k, c->Checked());
      controles_.Appliquer(Vue);
    };
  };
  controles_.Construire(kControles);
  // The order matters: the position in the list is converted directly to and from TSecuriteSmtp
  // when the record is loaded and read. An entry added or moved here needs the same change in the
  // enumeration and in the 0 to 2 range tests.
  for (const char* cle : {"ParamInternetSecuriteAucune", "ParamInternetSecuriteStartTls", "ParamInternetSecuriteTls"})
    CBSecurite->Items()->Add(TraduireCle(cle));
  CBSecurite->SetItemIndex(Integer(TSecuriteSmtp::StartTls));
  BtnValider->SetDefault(true);
  BtnAnnuler->Cancel = true;
  // Closes the dialog by itself, without a handler. The validate button is given no modal result
  // here, because its handler must be able to keep the dialog open when a check fails.
  BtnAnnuler->ModalResult = mrCancel;

  BtnTester->OnClick = [this](TObject* s) { BtnTesterClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  ChargerParametres(ParametresInternetParDefaut);
}

void TFicheParametresInternet::DoShow() {
  TQSSkinFormArrondie::DoShow();
  // Puts the cursor in the sender's name, the first entry. The test comes first because in the VCL
  // giving the focus to a control that cannot take it is an error.
  if (EditName->CanFocus()) EditName->SetFocus();
}

void TFicheParametresInternet::ChargerParametres(const TypeParametresInternet& p) {
  // No control shows this flag, so the form holds it between loading and reading.
  confirmes_ = p.Confirmes;
  EditName->SetText(p.NomExpediteur);
  EditEmail->SetText(p.AdresseExpediteur);
  EditReplyTo->SetText(p.AdresseReponse);
  EditSmtp->SetText(p.Serveur);
  EditPortSmtp->SetText(std::to_string(p.Port));
  const Integer securite = Integer(p.Securite);
  // A value outside 0 to 2 in the record, say 7, selects StartTls instead of leaving the combo
  // without a choice.
  CBSecurite->SetItemIndex(securite >= 0 && securite <= 2 ? securite : Integer(TSecuriteSmtp::StartTls));
  EditNomCompteSMTP->SetText(p.Identifiant);
  EditMotDePasseSMTP->SetText(p.MotDePasse);
  EditAdresseProxy->SetText(p.NomProxy);
  EditPortProxy->SetText(std::to_string(p.PortProxy));
  // The boxes are not ticked directly as the texts are: the rules put the record into Vue, and
  // applying Vue then updates the controls.
  AfficherParametresInternet(p, Vue);
  controles_.Appliquer(Vue);
}

TypeParametresInternet TFicheParametresInternet::LireParametres() const {
  // Starting from the defaults gives a defined value to a field that no line below sets.
  TypeParametresInternet p = ParametresInternetParDefaut;
  p.Confirmes = confirmes_;
  p.NomExpediteur = EditName->Text();
  p.AdresseExpediteur = EditEmail->Text();
  p.AdresseReponse = EditReplyTo->Text();
  p.Serveur = EditSmtp->Text();
  p.Port = PortDe(EditPortSmtp->Text());
  const Integer securite = CBSecurite->ItemIndex();
  // The index is -1 when nothing is selected; that, like any index out of range, is read as
  // StartTls, matching what loading does.
  p.Securite = securite >= 0 && securite <= 2 ? TSecuriteSmtp(securite) : TSecuriteSmtp::StartTls;
  p.RelaisLocalNonChiffre = CheckBoxRelaisLocal->Checked();
  p.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
  p.Identifiant = EditNomCompteSMTP->Text();
  p.MotDePasse = EditMotDePasseSMTP->Text();
  p.UtiliserProxy = CBProxy->Checked();
  p.NomProxy = EditAdresseProxy->Text();
  // Read whether or not the proxy is ticked. With the proxy off its port is not checked, so a text
  // such as "abc" passes and gives 0 here.
  p.PortProxy = PortDe(EditPortProxy->Text());
  return p;
}

bool TFicheParametresInternet::Verifier() {
  // The defaults are written into the controls, so the user sees them and the later reading picks
  // them up. This has to come before the port checks, which would refuse an empty text.
  if (EditPortSmtp->Text().empty()) EditPortSmtp->SetText("25");
  if (EditPortProxy->Text().empty()) EditPortProxy->SetText("8080");
  const bool proxy = CBProxy->Checked(), authentification = CheckBoxRequiertAuthentification->Checked();
  struct TControleRequis {
    TQSbsSkinEdit* edit;
    bool requis;
    const char* cle;
  };
  // The order of the rows decides which missing field is reported first, as the check stops at the
  // first failure. The server, name and address are required in every case, the proxy's address
  // and the account's name only while their box is ticked.
  const TControleRequis requis[] = {
      {EditSmtp, true, "ParamInternetServeurManquant"},
      {EditName, true, "ParamInternetNomManquant"},
      {EditEmail, true, "ParamInternetAdresseManquante"},
      {EditAdresseProxy, proxy, "ParamInternetProxyManquant"},
      {EditNomCompteSMTP, authentification, "ParamInternetIdentifiantManquant"},
  };
  // Returns false so that each check can refuse and leave in one statement.
  auto refuser = [](TQSbsSkinEdit* edit, const std::string& texte) {
    if (edit->CanFocus()) edit->SetFocus();
    Erreur(texte);
    return false;
  };
  for (const TControleRequis& c : requis)
    if (c.requis && c.edit->Text().empty()) return refuser(c.edit, TraduireCle(c.cle));
  // A name or an address goes into the SMTP commands or the mail's headers
  // as one line: a line break would add commands or headers of its own.
  for (TQSbsSkinEdit* edit : {EditSmtp, EditName, EditEmail, EditReplyTo, EditNomCompteSMTP, EditAdresseProxy})
    if (AvecFinDeLigne(edit->Text())) return refuser(edit, TraduireCle("ParamInternetFinDeLigneInterdite"));
  // A port that is no number is refused here rather than read as 0.
  if (!PortDe(EditPortSmtp->Text())) return refuser(EditPortSmtp, TraduireCle("ParamInternetPortInvalide"));
  // The proxy's port matters only when the proxy is used; otherwise a bad text there does not
  // block the form.
  if (proxy && !PortDe(EditPortProxy->Text())) return refuser(EditPortProxy, TraduireCle("ParamInternetPortInvalide"));
  return true;
}

void TFicheParametresInternet::BtnTesterClick(TObject*) {
  if (!Verifier()) return;
  // Takes ownership of what the test returns, null meaning success. It is declared outside the
  // block below, like the report, because both are needed after the client is destroyed.
  std::unique_ptr<TErreur> erreur;
  // What was tried and what the server said, success or not.
  std::string compteRendu;
  {
    TClientSmtp client;
    // Tests what the controls show now, which need not have been validated yet.
    client.DefinirParametres(LireParametres());
    // The exchanges are collected after this call and copied into the report while the client
    // still exists. The block then ends, so the client is gone before the message waits for the
    // user.
    erreur.reset(client.Tester());
    compteRendu = "\r\n\r\n" + client.DescriptionParametres() + "\r\n" + TraduireCle("ParamInternetEchanges");
    for (const std::string& ligne : client.Echanges()) compteRendu += "\r\n" + ligne;
  }
  // On failure the report is appended after Format has run, so a percent sign in a server's reply
  // stays plain text instead of being taken as a format mark.
  if (!erreur)
    AfficherMessage(true, TraduireCle("ParamInternetTestReussi") + compteRendu, "", GMS_Information, BMS_Ok);
  else
    Erreur(Format(TraduireCle("ParamInternetTestEchoue"), {erreur->LeMessage()}) + compteRendu);
}

void TFicheParametresInternet::BtnValiderClick(TObject*) {
  if (!Verifier()) return;
  // Set before the dialog closes, since the caller reads the record, this flag included, once
  // ShowModal returns. After a failed check it keeps its earlier value.
  confirmes_ = true;
  SetModalResult(mrOk);
}

bool DemanderParametresInternet(TypeParametresInternet& parametres) {
  auto* brut = NewForm<TFicheParametresInternet>(Application);
  // Freed on every way out, an exception while it shows included.
  const std::unique_ptr<TFicheParametresInternet, void (*)(TFicheParametresInternet*)> fiche(
      brut, [](TFicheParametresInternet* f) { f->Free(); });
  // Replaces the defaults loaded by the constructor, before the user sees the form.
  fiche->ChargerParametres(parametres);
  if (ServicesParametresInternet.DonneesSkinPrincipale)
    if (TQSbsSkinData* donnees = ServicesParametresInternet.DonneesSkinPrincipale()) fiche->SetQSSkinData(donnees);
  // Only the validate button gives mrOk, after its checks; any other way of closing leaves the
  // caller's record untouched.
  if (fiche->ShowModal() != mrOk) return false;
  // The controls are read while the form still exists; it is freed when the function returns.
  parametres = fiche->LireParametres();
  return true;
}

void InstallerFicheParametresInternet() {
  // Without a display the hook is left as it is, so the mail library is not led to a form that
  // could not be shown.
  if (!WidgetSet().HasDisplay()) return;
  DemanderParametresInternetHook = DemanderParametresInternet;
}

// Needs no earlier installation: setting null changes nothing if the hook was never filled.
void DesinstallerFicheParametresInternet() { DemanderParametresInternetHook = nullptr; }
