#include "display/main/EcrMenus.h"

#include "application/Registre.h"
#include "display/AffichageZV.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcranSup.h"
#include "framework/ChangementDeLangue.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSPopupMenu.h"

TFicheMenus* Menus = nullptr;
const char* const FichierMenuCorrection = "CorrectionViaMenuExceptionnel.ini";

bool MenuCorrectionDisponible(const std::string& dossierProgramme) {
  return FileExists(IncludeTrailingPathDelimiter(dossierProgramme) + FichierMenuCorrection);
}

namespace {

constexpr Integer HauteurBarreOutils = 30;

// The tool buttons: hint key, picture, handler.
struct TBoutonOutil {
  const char* cleBulle;
  const char* image;
  const char* gestionnaire;
};
const TBoutonOutil boutonsOutils[] = {
    {"EcrMenusOuvrir", "SystemeOuvrir", "CmdChargerBaseClick"},
    {"EcrMenusReouvrirFichier", "SystemeRouvrir", "ReouvreBtnClick"},
    {"SupConstRechercher1", "SystemeRechercher", "RechercherBaseClick"},
    {"SupConstEnregistrer1", "SystemeEnregistrer", "CmdEnregistrerClick"},
    {"SupConstImprimer1", "SystemeImprimer", "CmdImpressionContexteClick"},
    {"EcrMenusEnvoyerParEmail", "SystemeEnvoiEmail", "MailBtnClick"},
};

}  // namespace

TFicheMenus::TFicheMenus(TEcranPrincipal* ecran) : TComponent(ecran), ecran_(ecran) {
  MenuCharge = new TQSMainMenu(this);
  MenuDebut = new TQSMainMenu(this);
  PopupReouvrir = new TQSPopupMenu(this);
  Construire(MenuCharge, "MenuCharge");
  Construire(MenuDebut, "MenuDebut");
  // Language switching only where the language file offers it.
  const bool langues = TChangementDeLangue::MenuVisible();
  for (const char* nom : {"CmdLangue", "CmdTiret"})
    if (TMenuItem* i = Item(nom)) i->Visible = langues;
  CocherLangueCourante(locale_);
  Commandes["CmdUneLangueClick"] = [this](TMenuItem* item) {
    if (item && TChangementDeLangue::ChangerLangue(Cardinal(item->Tag))) CocherLangueCourante(Cardinal(item->Tag));
  };
  if (TMenuItem* i = Item("CommandeInterne")) i->Enabled = false;
  if (TMenuItem* i = Item("CmdCreerRaccourci")) {
    i->Visible = false;
    i->Enabled = false;
  }
  if (TMenuItem* i = Item("CmdStatistiquesVerificationBase")) i->Visible = false;
  if (TMenuItem* i = Item("PopUpCorrection")) i->Visible = MenuCorrectionDisponible(RepertoireProgramme());

  // The tool bar along the top of the main window, with the clock.
  SpeedPanel = new TPanel(this);
  SpeedPanel->SetParent(ecran);
  SpeedPanel->SetAlign(alTop);
  SpeedPanel->SetHeight(HauteurBarreOutils);
  SpeedPanel->SetBevelOuter(bvNone);
  TQSFlatBoutonImage** boutons[] = {&OpenBtn, &ReouvreBtn, &CmdRechercherBase, &SaveBtn, &PrintBtn, &MailBtn};
  Integer x = 4;
  for (std::size_t n = 0; n < std::size(boutonsOutils); ++n) {
    auto* b = new TQSFlatBoutonImage(this);
    b->SetParent(SpeedPanel);
    b->SetBounds(x, 3, 24, 24);
    b->SetHint(TraduireCle(boutonsOutils[n].cleBulle));
    b->SetShowHint(true);
    b->ChargerImage(boutonsOutils[n].image);
    const std::string gestionnaire = boutonsOutils[n].gestionnaire;
    b->OnClick = [this, gestionnaire](TObject*) { Executer(gestionnaire, nullptr); };
    *boutons[n] = b;
    x += 28;
  }
  for (TQSFlatBoutonImage* b : {PrintBtn, SaveBtn, MailBtn}) b->SetEnabled(false);
  PanelHeure = new TQSPanelArrondi(this);
  PanelHeure->SetParent(SpeedPanel);
  PanelHeure->SetAlign(alRight);
  PanelHeure->SetWidth(60);
  PanelHeure->SetVisible(ecran->Width() != 640);
  TimerHeure = new TTimer(this);
  TimerHeure->SetInterval(1000);
  TimerHeure->SetOnTimer([this](TObject*) { MettreAJourHeure(); });
  MettreAJourHeure();

  Commandes["ReouvreBtnClick"] = [this](TMenuItem*) {
    ActualiserMenusReouverture();
    const TPoint p = OpenBtn->ClientToScreen(TPoint{0, OpenBtn->Height()});
    PopupReouvrir->Popup(p.X, p.Y);
  };
  ConstruireMenusReouverture();
  ecran->MenuCharge = MenuCharge;
  ecran->MenuDebut = MenuDebut;
  ecran->SetMenu(MenuDebut);
  ecran->PanneauOutils = SpeedPanel;
  ActualiserCommandes();
  Menus = this;
}

TFicheMenus::~TFicheMenus() {
  if (Menus == this) Menus = nullptr;
}

void TFicheMenus::Construire(TMainMenu* menu, const char* nom) {
  std::vector<TMenuItem*> parents;
  for (const TElementMenu& e : ElementsMenus()) {
    if (std::string(e.Menu) != nom) continue;
    auto* item = new TMenuItem(this);
    item->Caption = LibelleElementMenu(e.Libelle);
    item->ShortCut = RaccourciElementMenu(e.Raccourci);
    item->Tag = e.Tag;
    item->Visible = !(e.Etat & EmMasque);
    item->Enabled = !(e.Etat & EmInactif);
    const std::string gestionnaire = e.Gestionnaire;
    if (gestionnaire == "SortieEditionListe")
      item->OnClick = [this, item](TObject*) { SortieEditionListe(item); };
    else if (!gestionnaire.empty())
      item->OnClick = [this, gestionnaire, item](TObject*) { Executer(gestionnaire, item); };
    parents.resize(e.Profondeur);
    if (parents.empty())
      menu->Items()->Add(item);
    else
      parents.back()->Add(item);
    parents.push_back(item);
    items_.emplace(std::string(e.Nom) + "@" + nom, item);
    items_.emplace(e.Nom, item);
  }
  menu->Changed();
}

TMenuItem* TFicheMenus::Item(const std::string& nom) const {
  auto it = items_.find(nom);
  return it == items_.end() ? nullptr : it->second;
}

void TFicheMenus::Executer(const std::string& gestionnaire, TMenuItem* item) {
  auto it = Commandes.find(gestionnaire);
  if (it != Commandes.end() && it->second) it->second(item);
}

void TFicheMenus::ConstruireMenusReouverture() {
  TMenuItem* listes[] = {Item("RechargerBase"), Item("RechargerBaseDebut"), PopupReouvrir->Items()};
  const Integer nombre = NombreBasesMemorisees();
  for (TMenuItem* liste : listes) {
    if (!liste) continue;
    liste->Clear();
    for (Integer n = 1; n <= nombre; ++n) {
      auto* e = new TMenuItem(this);
      e->Tag = n;
      e->Visible = false;
      e->OnClick = [this, e](TObject*) { Executer("RechargerBaseNumeroClick", e); };
      liste->Add(e);
    }
    if (nombre > 0) {
      auto* ligne = new TMenuItem(this);
      ligne->Caption = "-";
      liste->Add(ligne);
    }
    auto* reglage = new TMenuItem(this);
    reglage->Caption = TraduireCle("ReouvertureBasesParametrage") + "...";
    reglage->OnClick = [this](TObject*) {
      if (DialogueNombreBases) DialogueNombreBases();
    };
    liste->Add(reglage);
  }
  ActualiserMenusReouverture();
}

void TFicheMenus::ActualiserMenusReouverture() {
  std::vector<TEntreeMenuRouvrir> entrees;
  ActualiserMenuRouvrir(entrees);
  TMenuItem* listes[] = {Item("RechargerBase"), Item("RechargerBaseDebut"), PopupReouvrir->Items()};
  for (TMenuItem* liste : listes) {
    if (!liste) continue;
    for (std::size_t n = 0; n < entrees.size() && Integer(n) < liste->Count(); ++n) {
      TMenuItem* e = liste->Items(Integer(n));
      if (e->IsLine()) break;
      e->Visible = entrees[n].Visible;
      e->Caption = entrees[n].Libelle;
    }
  }
}

void TFicheMenus::MettreAJourHeure() {
  if (ecran_->Width() == 640) return;
  PanelHeure->SetCaption(FormatDateTime("hh:nn", Now()));
}

void TFicheMenus::SortieEditionListe(TMenuItem* item) {
  if (!InterrompreSaisieEnPlace(false)) return;
  item->Enabled = false;
  menusRefuses_.push_back(item);
  // The next update, once this message is handled, enables it again.
  Application->QueueCall([this] { ActualiserCommandes(); }, this);
}

void TFicheMenus::CocherLangueCourante(Cardinal locale) {
  locale_ = locale;
  if (TMenuItem* langues = Item("CmdLangue"))
    for (Integer n = 0; n < langues->Count(); ++n) langues->Items(n)->Checked = Cardinal(langues->Items(n)->Tag) == locale;
}

void TFicheMenus::ActualiserCommandes() {
  for (TMenuItem* i : menusRefuses_) i->Enabled = true;
  menusRefuses_.clear();
  for (const char* nom : {"ChargerBaseDebut", "RechargerBaseDebut"})
    if (TMenuItem* i = Item(nom)) i->Enabled = true;
}
