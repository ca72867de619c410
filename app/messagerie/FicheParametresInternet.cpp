#include "app/messagerie/FicheParametresInternet.h"

#include <memory>

#include "application/ApplicationZV.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/VclDialogue.h"

namespace {

constexpr Integer LargeurFiche = 520;
constexpr Integer XEdit = 262, LargeurEdit = 218;

TLabel* NouveauLabel(TWinControl* parent, Integer x, Integer y, const std::string& cle) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetTransparent(true);
  l->SetAutoSize(true);
  l->SetBounds(x, y + 3, XEdit - x - 4, 15);
  l->SetCaption(TraduireCle(cle));
  return l;
}

TPanel* NouveauPanel(TWinControl* parent, Integer y, Integer hauteur) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetParentColor(true);
  p->SetBounds(2, y, LargeurFiche - 20, hauteur);
  return p;
}

// A port's text: 1 to 65535 in decimal digits alone, else 0.
Word PortDe(const std::string& texte) {
  if (texte.empty() || texte.size() > 5) return 0;
  Integer v = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v <= 65535 ? Word(v) : 0;
}

bool AvecFinDeLigne(const std::string& texte) { return texte.find_first_of("\r\n") != std::string::npos; }

void Erreur(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Alerte, BMS_Ok); }

}  // namespace

TFicheParametresInternet::TFicheParametresInternet(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFiche);
  SetClientHeight(498);
  SetCaption(TraduireCle("ParamInternetTitre"));
  Font()->SetName("Arial");

  GroupBoxUtilisateur = CreerControle<TQSSkinGroupBox>(this, 8, 8, LargeurFiche - 16, 110);
  GroupBoxUtilisateur->SetCaption(TraduireCle("ParamInternetInformationsUtilisateur"));
  LabelNom = NouveauLabel(GroupBoxUtilisateur, 12, 2, "ParamInternetNom");
  EditName = CreerControle<TQSbsSkinEdit>(GroupBoxUtilisateur, XEdit, 2, LargeurEdit, 20);
  LabelEmail = NouveauLabel(GroupBoxUtilisateur, 12, 26, "ParamInternetAdresseMessagerie");
  EditEmail = CreerControle<TQSbsSkinEdit>(GroupBoxUtilisateur, XEdit, 26, LargeurEdit, 20);
  LabelReply = NouveauLabel(GroupBoxUtilisateur, 12, 50, "ParamInternetAdresseReponse");
  EditReplyTo = CreerControle<TQSbsSkinEdit>(GroupBoxUtilisateur, XEdit, 50, LargeurEdit, 20);

  GroupBoxSMTP = CreerControle<TQSSkinGroupBox>(this, 8, 126, LargeurFiche - 16, 212);
  GroupBoxSMTP->SetCaption(TraduireCle("ParamInternetServeurSortant"));
  LabelServeurSMTP = NouveauLabel(GroupBoxSMTP, 12, 2, "ParamInternetServeurSmtp");
  EditSmtp = CreerControle<TQSbsSkinEdit>(GroupBoxSMTP, XEdit, 2, LargeurEdit, 20);
  LabelPortSMTP = NouveauLabel(GroupBoxSMTP, 12, 26, "ParamInternetPortSmtp");
  EditPortSmtp = CreerControle<TQSbsSkinEdit>(GroupBoxSMTP, XEdit, 26, 60, 20);
  EditPortSmtp->SetMaxLength(5);
  LabelSecurite = NouveauLabel(GroupBoxSMTP, 12, 50, "ParamInternetSecurite");
  CBSecurite = CreerControle<TQSbsSkinComboBox>(GroupBoxSMTP, XEdit, 50, LargeurEdit, 20);
  for (const char* cle : {"ParamInternetSecuriteAucune", "ParamInternetSecuriteStartTls", "ParamInternetSecuriteTls"})
    CBSecurite->Items()->Add(TraduireCle(cle));
  CBSecurite->SetItemIndex(Integer(TSecuriteSmtp::StartTls));
  CheckBoxRelaisLocal = CreerControle<TQSSkinCheckBox>(GroupBoxSMTP, 12, 76, LargeurFiche - 40, 17);
  CheckBoxRelaisLocal->SetCaption(TraduireCle("ParamInternetRelaisLocal"));
  CheckBoxRequiertAuthentification = CreerControle<TQSSkinCheckBox>(GroupBoxSMTP, 12, 100, LargeurFiche - 40, 17);
  CheckBoxRequiertAuthentification->SetCaption(TraduireCle("ParamInternetRequiertAuthentification"));
  PanelAuthentificationSMTP = NouveauPanel(GroupBoxSMTP, 120, 52);
  LabelNomCompteSMTP = NouveauLabel(PanelAuthentificationSMTP, 30, 4, "ParamInternetNomCompte");
  EditNomCompteSMTP = CreerControle<TQSbsSkinEdit>(PanelAuthentificationSMTP, XEdit - 2, 4, LargeurEdit, 20);
  LabelMotDePasseSMTP = NouveauLabel(PanelAuthentificationSMTP, 30, 28, "ParamInternetMotDePasse");
  EditMotDePasseSMTP = CreerControle<TQSbsSkinPasswordEdit>(PanelAuthentificationSMTP, XEdit - 2, 28, LargeurEdit, 20);

  GroupBoxProxy = CreerControle<TQSSkinGroupBox>(this, 8, 346, LargeurFiche - 16, 108);
  GroupBoxProxy->SetCaption(TraduireCle("ParamInternetServeurProxy"));
  CBProxy = CreerControle<TQSSkinCheckBox>(GroupBoxProxy, 12, 2, LargeurFiche - 40, 17);
  CBProxy->SetCaption(TraduireCle("ParamInternetUtiliserProxy"));
  PanelProxy = NouveauPanel(GroupBoxProxy, 22, 52);
  LabelAdresseProxy = NouveauLabel(PanelProxy, 30, 2, "ParamInternetAdresseProxy");
  EditAdresseProxy = CreerControle<TQSbsSkinEdit>(PanelProxy, XEdit - 2, 2, LargeurEdit, 20);
  LabelPortProxy = NouveauLabel(PanelProxy, 30, 26, "ParamInternetPortProxy");
  EditPortProxy = CreerControle<TQSbsSkinEdit>(PanelProxy, XEdit - 2, 26, 60, 20);
  EditPortProxy->SetMaxLength(5);

  BtnTester = CreerControle<TQSbsSkinButton>(this, 8, 464, 170, 26);
  BtnTester->SetCaption(TraduireCle("ParamInternetTester"));
  BtnValider = CreerControle<TQSbsSkinButton>(this, LargeurFiche - 174, 464, 80, 26);
  BtnValider->SetCaption(TraduireCle("ParamInternetValider"));
  BtnValider->SetDefault(true);
  BtnAnnuler = CreerControle<TQSbsSkinButton>(this, LargeurFiche - 88, 464, 80, 26);
  BtnAnnuler->SetCaption(TraduireCle("ParamInternetAnnuler"));
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;

  // Each control named as the form's field that holds it.
  const std::pair<TComponent*, const char*> noms[] = {
      {EditName, "EditName"}, {EditEmail, "EditEmail"}, {EditReplyTo, "EditReplyTo"}, {EditSmtp, "EditSmtp"},
      {EditPortSmtp, "EditPortSmtp"}, {CBSecurite, "CBSecurite"}, {CheckBoxRelaisLocal, "CheckBoxRelaisLocal"},
      {CheckBoxRequiertAuthentification, "CheckBoxRequiertAuthentification"},
      {EditNomCompteSMTP, "EditNomCompteSMTP"}, {EditMotDePasseSMTP, "EditMotDePasseSMTP"}, {CBProxy, "CBProxy"},
      {EditAdresseProxy, "EditAdresseProxy"}, {EditPortProxy, "EditPortProxy"}, {BtnTester, "BtnTester"},
      {BtnValider, "BtnValider"}, {BtnAnnuler, "BtnAnnuler"}};
  for (const auto& [controle, nom] : noms) controle->SetName(nom);

  CheckBoxRequiertAuthentification->OnClick = [this](TObject* s) { CheckBoxRequiertAuthentificationClick(s); };
  CBProxy->OnClick = [this](TObject* s) { CBProxyClick(s); };
  BtnTester->OnClick = [this](TObject* s) { BtnTesterClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  ChargerParametres(ParametresInternetParDefaut);
}

void TFicheParametresInternet::DoShow() {
  TQSSkinFormArrondie::DoShow();
  if (EditName->CanFocus()) EditName->SetFocus();
}

void TFicheParametresInternet::ChargerParametres(const TypeParametresInternet& p) {
  confirmes_ = p.Confirmes;
  EditName->SetText(p.NomExpediteur);
  EditEmail->SetText(p.AdresseExpediteur);
  EditReplyTo->SetText(p.AdresseReponse);
  EditSmtp->SetText(p.Serveur);
  EditPortSmtp->SetText(std::to_string(p.Port));
  const Integer securite = Integer(p.Securite);
  CBSecurite->SetItemIndex(securite >= 0 && securite <= 2 ? securite : Integer(TSecuriteSmtp::StartTls));
  CheckBoxRelaisLocal->SetCheckedSansNotification(p.RelaisLocalNonChiffre);
  CheckBoxRequiertAuthentification->SetCheckedSansNotification(p.AvecAuthentification);
  EditNomCompteSMTP->SetText(p.Identifiant);
  EditMotDePasseSMTP->SetText(p.MotDePasse);
  CBProxy->SetCheckedSansNotification(p.UtiliserProxy);
  EditAdresseProxy->SetText(p.NomProxy);
  EditPortProxy->SetText(std::to_string(p.PortProxy));
  CheckBoxRequiertAuthentificationClick(CheckBoxRequiertAuthentification);
  CBProxyClick(CBProxy);
}

TypeParametresInternet TFicheParametresInternet::LireParametres() const {
  TypeParametresInternet p = ParametresInternetParDefaut;
  p.Confirmes = confirmes_;
  p.NomExpediteur = EditName->Text();
  p.AdresseExpediteur = EditEmail->Text();
  p.AdresseReponse = EditReplyTo->Text();
  p.Serveur = EditSmtp->Text();
  p.Port = PortDe(EditPortSmtp->Text());
  const Integer securite = CBSecurite->ItemIndex();
  p.Securite = securite >= 0 && securite <= 2 ? TSecuriteSmtp(securite) : TSecuriteSmtp::StartTls;
  p.RelaisLocalNonChiffre = CheckBoxRelaisLocal->Checked();
  p.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
  p.Identifiant = EditNomCompteSMTP->Text();
  p.MotDePasse = EditMotDePasseSMTP->Text();
  p.UtiliserProxy = CBProxy->Checked();
  p.NomProxy = EditAdresseProxy->Text();
  p.PortProxy = PortDe(EditPortProxy->Text());
  return p;
}

bool TFicheParametresInternet::Verifier() {
  if (EditPortSmtp->Text().empty()) EditPortSmtp->SetText("25");
  if (EditPortProxy->Text().empty()) EditPortProxy->SetText("8080");
  const bool proxy = CBProxy->Checked(), authentification = CheckBoxRequiertAuthentification->Checked();
  struct TControleRequis {
    TQSbsSkinEdit* edit;
    bool requis;
    const char* cle;
  };
  const TControleRequis requis[] = {
      {EditSmtp, true, "ParamInternetServeurManquant"},
      {EditName, true, "ParamInternetNomManquant"},
      {EditEmail, true, "ParamInternetAdresseManquante"},
      {EditAdresseProxy, proxy, "ParamInternetProxyManquant"},
      {EditNomCompteSMTP, authentification, "ParamInternetIdentifiantManquant"},
  };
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
  if (proxy && !PortDe(EditPortProxy->Text())) return refuser(EditPortProxy, TraduireCle("ParamInternetPortInvalide"));
  return true;
}

void TFicheParametresInternet::CheckBoxRequiertAuthentificationClick(TObject*) {
  const bool actif = CheckBoxRequiertAuthentification->Checked();
  PanelAuthentificationSMTP->SetEnabled(actif);
  for (TControl* c : std::initializer_list<TControl*>{LabelNomCompteSMTP, EditNomCompteSMTP, LabelMotDePasseSMTP,
                                                      EditMotDePasseSMTP})
    c->SetEnabled(actif);
}

void TFicheParametresInternet::CBProxyClick(TObject*) {
  const bool actif = CBProxy->Checked();
  PanelProxy->SetEnabled(actif);
  for (TControl* c : std::initializer_list<TControl*>{LabelAdresseProxy, EditAdresseProxy, LabelPortProxy, EditPortProxy})
    c->SetEnabled(actif);
}

void TFicheParametresInternet::BtnTesterClick(TObject*) {
  if (!Verifier()) return;
  std::unique_ptr<TErreur> erreur;
  // What was tried and what the server said, success or not.
  std::string compteRendu;
  {
    TClientSmtp client;
    client.DefinirParametres(LireParametres());
    erreur.reset(client.Tester());
    compteRendu = "\r\n\r\n" + client.DescriptionParametres() + "\r\n" + TraduireCle("ParamInternetEchanges");
    for (const std::string& ligne : client.Echanges()) compteRendu += "\r\n" + ligne;
  }
  if (!erreur)
    AfficherMessage(true, TraduireCle("ParamInternetTestReussi") + compteRendu, "", GMS_Information, BMS_Ok);
  else
    Erreur(Format(TraduireCle("ParamInternetTestEchoue"), {erreur->LeMessage()}) + compteRendu);
}

void TFicheParametresInternet::BtnValiderClick(TObject*) {
  if (!Verifier()) return;
  confirmes_ = true;
  SetModalResult(mrOk);
}

bool DemanderParametresInternet(TypeParametresInternet& parametres) {
  auto* brut = NewForm<TFicheParametresInternet>(Application);
  // Freed on every way out, an exception while it shows included.
  const std::unique_ptr<TFicheParametresInternet, void (*)(TFicheParametresInternet*)> fiche(
      brut, [](TFicheParametresInternet* f) { f->Free(); });
  fiche->ChargerParametres(parametres);
  if (ServicesParametresInternet.DonneesSkinPrincipale)
    if (TQSbsSkinData* donnees = ServicesParametresInternet.DonneesSkinPrincipale()) fiche->SetQSSkinData(donnees);
  if (fiche->ShowModal() != mrOk) return false;
  parametres = fiche->LireParametres();
  return true;
}

void InstallerFicheParametresInternet() {
  if (!WidgetSet().HasDisplay()) return;
  DemanderParametresInternetHook = DemanderParametresInternet;
}

void DesinstallerFicheParametresInternet() { DemanderParametresInternetHook = nullptr; }
