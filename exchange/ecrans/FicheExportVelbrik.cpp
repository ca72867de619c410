#include "exchange/ecrans/FicheExportVelbrik.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "application/NomFichierComplet.h"
#include "database/Proprietes.h"
#include "exchange/ecrans/CommandesVelbrik.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace {

const char* const NoeudOptions = "OptionsExportManuelVelbrik";

// The export by hand: the date it starts from, the folder it writes to.
const TDescriptionControle kManuel[] = {
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label1)), nullptr, 16, 12, 520, 15, Q_CLE_TRADUCTION("EcrExportManuelVelbrikToutesLesDonnees")},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label2)), nullptr, 16, 40, 520, 15, Q_CLE_TRADUCTION("EcrExportManuelVelbrikChoisissezLaDate")},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label3)), nullptr, 16, 58, 520, 15, Q_CLE_TRADUCTION("EcrExportManuelVelbrikCadLaDateAPartir")},
    {kSaisieDate, Q_MEMBRE(TFicheExportManuelVelbrik, SaisieDateDuJour), nullptr, 16, 80, 120, 21},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label4)), nullptr, 16, 116, 520, 15, Q_CLE_TRADUCTION("EcrExportExporterDans")},
    // Typed in, or chosen with the button beside it.
    {kSaisieSkin, Q_MEMBRE(TFicheExportManuelVelbrik, EditRepertoire), nullptr, 16, 136, 420, 21},
    {kBouton, Q_MEMBRE(TFicheExportManuelVelbrik, Parcourir), nullptr, 442, 136, 75, 21, nullptr, "..."},
    {kBouton, "BtnValider", nullptr, 352, 184, 90, 26, Q_CLE_TRADUCTION("SupConstExporter")},
    {kBouton, Q_MEMBRE(TFicheExportManuelVelbrik, BtnAnnule), nullptr, 452, 184, 90, 26, Q_CLE_TRADUCTION("SupConstAnnuler1")},
};

// The automatic export: on or off, its folder, when it runs (only the
// closing and the save are offered: they take the place of the time of day,
// hidden with the interval), what becomes of the groups.
const TDescriptionControle kAutomatique[] = {
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, LabelCommentaire)), nullptr, 16, 10, 490, 15,
     Q_CLE_TRADUCTION("EcrExportataionAutoVelbrikComment")},
    {kCase, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, CheckBoxActiver)), nullptr, 16, 34, 490, 17, Q_CLE_TRADUCTION("EcrExportationAutoVelbrikActiver")},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, LabelCheminPrincipal)), nullptr, 16, 62, 490, 15,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikLabelCheminGeneral")},
    {kSaisieSkin, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, EditChemin1Etab)), nullptr, 16, 80, 400, 21},
    {kBouton, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, ParcourirOne)), nullptr, 424, 80, 75, 21, nullptr, "..."},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, PuceTitreCours)), nullptr, 16, 114, 490, 15,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikTitreCours")},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, LabelModification)), nullptr, 28, 134, 470, 15,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikLabelModif")},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioHeureFixe)), nullptr, 28, 154, 200, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikHeureFixe"), nullptr, 1},
    {kPanneau, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, PanelHeureExport)), nullptr, 232, 152, 60, 21},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioIntervalleHeures)), nullptr, 28, 176, 200, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikIntervalle"), nullptr, 1},
    {kCombo, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, CBFrequence)), nullptr, 232, 174, 100, 21},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioFermeture)), nullptr, 28, 154, 470, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikFermeture"), nullptr, 1},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioSave)), nullptr, 28, 176, 470, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikSave"), nullptr, 1},
    {kLibelle, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, PuceTitreGroupe)), nullptr, 16, 206, 490, 15,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikTitreGroupe")},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioConserver)), nullptr, 28, 226, 470, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikConservation"), nullptr, 2},
    {kRadio, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, RadioSupprimer)), nullptr, 28, 246, 470, 17,
     Q_CLE_TRADUCTION("EcrExportationAutoVelbrikSuppression"), nullptr, 2},
    {kBouton, SansNom("BtnValider"), nullptr, 312, 268, 90, 26, Q_CLE_TRADUCTION("SupConstValider")},
    {kBouton, SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, BtnFermer)), nullptr, 412, 268, 90, 26, Q_CLE_TRADUCTION("SupConstAnnuler")},
};

bool DossierExiste(const std::string& dossier) {
  std::error_code e;
  return !dossier.empty() && std::filesystem::is_directory(dossier, e);
}

std::string AvecSeparateurFinal(std::string dossier) {
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

// "hh:nn" of the time part.
std::string TexteHeure(TDateTime heure) {
  double jour = heure - std::floor(heure);
  Integer minutes = Integer(std::lround(jour * 24 * 60)) % (24 * 60);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d:%02d", int(minutes / 60), int(minutes % 60));
  return texte;
}

// The hour of an "hh:nn" text (blanks read as zeros), or `defaut`.
TDateTime HeureDuTexte(const std::string& texte, TDateTime defaut) {
  if (texte.size() != 5 || (texte[2] != ':' && texte[2] != 'h')) return defaut;
  auto chiffre = [&texte](std::size_t i) { return texte[i] == ' ' ? 0 : texte[i] - '0'; };
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (texte[i] != ' ' && (texte[i] < '0' || texte[i] > '9')) return defaut;
  const Integer h = chiffre(0) * 10 + chiffre(1), m = chiffre(3) * 10 + chiffre(4);
  if (h > 23 || m > 59) return defaut;
  return (h * 60 + m) / (24.0 * 60);
}

}  // namespace

// ---------------------------------------------------------------------------
// The export by hand

TFicheExportManuelVelbrik::TFicheExportManuelVelbrik(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(559);
  SetClientHeight(221);
  SetCaption(TraduireCle("EcrExportManuelVelbrikExportVelbrik"));
  Font()->SetName("Arial");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kManuel);
  controles.Lier(BtnValider, "BtnValider");
  BtnValider->SetDefault(true);
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  SaisieDateDuJour->OnDateChange = [this](TObject*) { SetDateExport(SaisieDateDuJour->Date()); };
  Parcourir->OnClick = [this](TObject* s) { ParcourirClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  date_ = Now();
  SetRepertoire(ExtractFilePath(NomBaseOuverte()));
}

void TFicheExportManuelVelbrik::SetDateExport(TDateTime date) {
  const TDateTime premiere = PremiereDateBase();
  date_ = date >= premiere && std::floor(date) <= DerniereDateBase() ? date : premiere;
  if (std::floor(SaisieDateDuJour->Date()) != std::floor(date_)) SaisieDateDuJour->SetDateSansNotification(date_);
}

void TFicheExportManuelVelbrik::SetRepertoire(const std::string& dossier) {
  repertoire_ = dossier;
  const std::string texte = FileNameToAnsi(dossier);
  if (EditRepertoire->Text() != texte) EditRepertoire->SetText(texte);
}

void TFicheExportManuelVelbrik::LireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  try {
    if (Options->Chercher(std::string(NoeudOptions) + ".Repertoire", v))
      SetRepertoire(SettingToFileName(ValeurPropEnChaine(v)));
    if (Options->Chercher(std::string(NoeudOptions) + ".DateSaisie", v)) date_ = ValeurPropEnDouble(v);
  } catch (const EExceptionPropriete&) {
    // A value of another kind: the defaults stay.
  }
}

void TFicheExportManuelVelbrik::EcrireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  if (!Options->Chercher(NoeudOptions, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    Options->Ranger(NoeudOptions, new TValeurProp(v), true);
    Options->Chercher(NoeudOptions, v);
  }
  TProprietes* noeud = ValeurPropEnProprietes(v);
  noeud->Vider();
  ChaineEnValeurProp(FileNameToSetting(repertoire_), v);
  noeud->AjouterValeur("Repertoire", v);
  DateTimeEnValeurProp(date_, v);
  noeud->AjouterValeur("DateSaisie", v);
}

void TFicheExportManuelVelbrik::Preparer() {
  LireOptions();
  SaisieDateDuJour->SetMinDate(PremiereDateBase());
  SaisieDateDuJour->SetMaxDate(DerniereDateBase());
  SaisieDateDuJour->SetDateSansNotification(PremiereDateBase());
  SetDateExport(date_);
}

void TFicheExportManuelVelbrik::ParcourirClick(TObject*) {
  std::string dossier = TypedFileName(EditRepertoire->Text(), repertoire_);
  if (SelectDirectory(TraduireCle("EcrMenusTitreCmdexportVelbrik"), "", dossier, TraduireCle("SupConstValider")))
    SetRepertoire(dossier);
}

void TFicheExportManuelVelbrik::BtnValiderClick(TObject*) {
  repertoire_ = TypedFileName(EditRepertoire->Text(), repertoire_);
  EcrireOptions();
  SetModalResult(mrOk);
}

bool DemanderExportManuelVelbrik(TDateTime& date, std::string& dossier) {
  auto* brut = NewForm<TFicheExportManuelVelbrik>(Application);
  const std::unique_ptr<TFicheExportManuelVelbrik, void (*)(TFicheExportManuelVelbrik*)> fiche(
      brut, [](TFicheExportManuelVelbrik* f) { f->Free(); });
  fiche->Options = OptionsExportManuelVelbrik();
  fiche->Preparer();
  if (fiche->ShowModal() != mrOk) return false;
  date = fiche->DateExport();
  dossier = fiche->Repertoire();
  return true;
}

// ---------------------------------------------------------------------------
// The automatic export's settings

TFicheExportationAutoVelbrik::TFicheExportationAutoVelbrik(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(520);
  SetClientHeight(300);
  SetCaption(TraduireCle("EcrExportationAutoVelbrikTitre"));
  Font()->SetName("Arial");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kAutomatique);
  controles.Lier(BtnValider, "BtnValider");
  for (TLabel* puce : {PuceTitreCours, PuceTitreGroupe}) puce->Font()->SetStyle(TFontStyles{fsBold});
  for (auto* c : std::initializer_list<TControl*>{RadioHeureFixe, PanelHeureExport, RadioIntervalleHeures, CBFrequence})
    c->SetVisible(false);
  BtnValider->SetDefault(true);
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  CheckBoxActiver->OnClick = [this](TObject*) { ActualiserEtats(); };
  RadioHeureFixe->OnClick = [this](TObject*) { ActualiserEtats(); };
  RadioIntervalleHeures->OnClick = [this](TObject*) { ActualiserEtats(); };
  ParcourirOne->OnClick = [this](TObject* s) { ParcourirOneClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  ActualiserEtats();
}

void TFicheExportationAutoVelbrik::ActualiserEtats() {
  const bool actif = CheckBoxActiver->Checked();
  for (TControl* c : std::initializer_list<TControl*>{LabelModification, RadioConserver, RadioSupprimer, RadioFermeture,
                                                      RadioSave, RadioHeureFixe, RadioIntervalleHeures})
    c->SetEnabled(actif);
  PanelHeureExport->SetEnabled(actif && RadioHeureFixe->Checked());
  CBFrequence->SetEnabled(actif && RadioIntervalleHeures->Checked());
}

void TFicheExportationAutoVelbrik::ChargerParametres(const BlocExportAutoVelbrik& bloc) {
  bloc_ = bloc;
  CheckBoxActiver->SetCheckedSansNotification(bloc.Active);
  MontrerDossier(bloc.Repertoire);
  TQSSkinRadioButton* moments[] = {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures};
  if (bloc.Moment < 4) moments[bloc.Moment]->SetCheckedSansNotification(true);
  if (bloc.Moment < 4)
    for (auto* r : moments)
      if (r != moments[bloc.Moment]) r->SetCheckedSansNotification(false);
  RadioConserver->SetCheckedSansNotification(bloc.ConserverRegroupements);
  RadioSupprimer->SetCheckedSansNotification(!bloc.ConserverRegroupements);
  PanelHeureExport->SetCaption(TexteHeure(bloc.Heure));
  charge_ = true;
  if (!bloc.Active && !RadioFermeture->Checked() && !RadioSave->Checked()) {
    RadioFermeture->SetCheckedSansNotification(true);
    RadioHeureFixe->SetCheckedSansNotification(false);
    RadioIntervalleHeures->SetCheckedSansNotification(false);
  }
  ActualiserEtats();
}

bool TFicheExportationAutoVelbrik::RepertoireValide(const std::string& dossier) {
  if (DossierExiste(dossier)) return true;
  if (CheckBoxActiver->Checked())
    AfficherMessage(true, Format(TraduireCle("EcrExportationAutoVelbrikRepInexistant"), {FileNameToAnsi(dossier)}),
                    TraduireCle("EcrExportationAutoVelbrikTitreRepInexistant"), GMS_Alerte, BMS_Ok);
  return false;
}

void TFicheExportationAutoVelbrik::ParcourirOneClick(TObject*) {
  std::string dossier = TypedFileName(EditChemin1Etab->Text(), dossierMontre_);
  if (SelectDirectory(TraduireCle("EcrExportationAutoVelbrikChoisirRep"), "", dossier, TraduireCle("SupConstValider")))
    MontrerDossier(AvecSeparateurFinal(dossier));
}

void TFicheExportationAutoVelbrik::MontrerDossier(const std::string& dossier) {
  dossierMontre_ = dossier;
  EditChemin1Etab->SetText(FileNameToAnsi(dossier));
}

void TFicheExportationAutoVelbrik::BtnValiderClick(TObject*) {
  // The field's text becomes the file system's name here.
  const std::string dossier = TypedFileName(EditChemin1Etab->Text(), dossierMontre_);
  if (!RepertoireValide(dossier)) {
    if (!CheckBoxActiver->Checked()) SetModalResult(mrCancel);
    return;
  }
  BlocExportAutoVelbrik b = bloc_;
  b.Repertoire = dossier.substr(0, 255);
  b.Active = CheckBoxActiver->Checked();
  const TQSSkinRadioButton* moments[] = {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures};
  for (Byte m = 0; m < 4; ++m)
    if (moments[m]->Checked()) {
      b.Moment = m;
      break;
    }
  b.Heure = HeureDuTexte(PanelHeureExport->Caption(), bloc_.Heure);
  if (CBFrequence->ItemIndex() >= 0) b.NombreHeures = CBFrequence->ItemIndex() + 2;
  b.ConserverRegroupements = !RadioSupprimer->Checked();
  ChargerParametres(b);
  SetModalResult(mrOk);
}

void EnregistrerExportationAutoVelbrik(const TFicheExportationAutoVelbrik& fiche, bool valide) {
  TParametresBase* base = ParametresBase();
  if (!base) return;
  const BlocExportAutoVelbrik& b = fiche.Parametres();
  // Chosen here: this machine may write there for this base.
  if (valide && b.Active) MemoriserConfirmationExportAutoVelbrik(NomBaseOuverte(), b.Repertoire, true);
  if (!(b == base->ExportAuto())) base->ModifierParametresExportAutoVelbrik(b);
}

void OuvrirExportationAutoVelbrik() {
  TParametresBase* base = ParametresBase();
  if (!base) return;
  auto* brut = NewForm<TFicheExportationAutoVelbrik>(Application);
  const std::unique_ptr<TFicheExportationAutoVelbrik, void (*)(TFicheExportationAutoVelbrik*)> fiche(
      brut, [](TFicheExportationAutoVelbrik* f) { f->Free(); });
  fiche->ChargerParametres(base->ExportAuto());
  const bool valide = fiche->ShowModal() == mrOk;
  EnregistrerExportationAutoVelbrik(*fiche, valide);
}
