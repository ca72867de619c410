#include "screens/settings/establishment/FicheParametreEtablissementSites.h"

#include <algorithm>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRessource.h"
#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "display/lists/TypesCoursColonnes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "screens/settings/dialogs/FicheDelaiTrajetSite.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/settings/PausesSites.h"

namespace {

using T = TFicheParametreEtablissementSites;

TSites& Sites() { return *SitesInstance(); }
bool Consultation() { return ModeTravail == ModeConsultation; }
void Informer(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok); }

// The page's panel, disabled but to the administrator outside consultation.
const TDescriptionControle kPanneauSites[] = {
    {kFiche, nullptr, nullptr, 0, 0, 744, 430},
    {kPanneau, SansNom("PanelSites"), nullptr, 0, 0, 744, 430, nullptr, nullptr, 1}};
// In the panel (its own controls): the sites' band and its switch, the
// management's state, the sites' list and the travel times' list; the site
// changes' options (when, the three pauses, the maxima per teacher and
// class).
const TDescriptionControle kSites[] = {
    {kPanneauTitre, SansNom("LabelTitreSite"), nullptr, 0, 0, 560, 22, "EcrEtatSites"},
    {kPanneauTitre, SansNom("GBGestionSite"), nullptr, 0, 28, 260, 22},
    {kCase, SansNom("ActiveSite"), "LabelTitreSite", 150, 3, 300, 16, "EcrEtatActiverGestionSites"},
    {kPanneauTitre, SansNom("PanelCreation"), nullptr, 0, 56, 200, 22, "EcrParametreEtablissementSitesCreationSite"},
    {kListe, SansNom("ListeSite"), nullptr, 4, 80, 180, 150},
    {kPanneauTitre, SansNom("PanelTrajet"), nullptr, 200, 56, 350, 22, "EcrParametreEtablissementSitesDureeTrajet"},
    {kListe, SansNom("ListeTrajetSite"), nullptr, 200, 80, 370, 150},
    {kPanneauTitre, SansNom("GBTitreOptions"), nullptr, 0, 238, 560, 22, "EcrEtatOptionsChangementsSites"},
    {kLibelle, SansNom("LabelPermettreOptions"), nullptr, 12, 266, 260, 0, "EcrEtatPermettreChangement", nullptr, 1},
    {kRadioSansSkin, SansNom("RBToutMoment"), nullptr, 280, 266, 250, 17, "EcrEtatAToutMoment", nullptr, 1},
    {kRadioSansSkin, SansNom("RBSurPauses"), nullptr, 280, 286, 250, 17, "EcrEtatSurPausesDefinies", nullptr, 1},
    {kCase, SansNom("PanelPause0"), nullptr, 300, 310, 80, 16, "EcrEtatPause1"},
    {kCombo, SansNom("ComboBoxPause0"), nullptr, 300, 328, 70},
    {kCase, SansNom("PanelPause1"), nullptr, 440, 310, 80, 16, "EcrEtatPause2"},
    {kCombo, SansNom("ComboBoxPause1"), nullptr, 440, 328, 70},
    {kCase, SansNom("PanelPause2"), nullptr, 580, 310, 80, 16, "EcrEtatPause3"},
    {kCombo, SansNom("ComboBoxPause2"), nullptr, 580, 328, 70},
    {kLibelle, SansNom("LabelNombre"), nullptr, 12, 358, 400, 0, "EcrEtatMaximumDeChangements", nullptr, 1},
    {kLibelle, SansNom("LabelProfesseur"), nullptr, 24, 380, 160, 0, "EcrEtatMaximumPourProfs", nullptr, 1},
    {kLibelle, SansNom("LabelClasse"), nullptr, 24, 402, 160, 0, "EcrEtatMaximumPourClasses", nullptr, 1},
    {kCombo, SansNom("ComboMaxProfs"), nullptr, 190, 377, 50},
    {kCombo, SansNom("ComboMaxEleves"), nullptr, 190, 399, 50},
};

void TitreGras(TOWKCustomList* liste, const TRect& rect, const std::string& texte) {
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(c, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 3);
}

// A name cell on the list's grey line colour unless selected.
void Cellule(TOWKCustomList* liste, TListOWKDrawState etat, const TRect& rect, const std::string& texte, bool gris) {
  TCanvas* c = liste->Canvas();
  if (gris && !etat.Contains(gdSelected)) {
    c->Brush()->SetColor(CouleurLignesListe(liste));
    c->FillRect(rect);
  }
  DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 3);
}

}  // namespace

bool T::Modifiable() { return !Consultation() && ConnecteEstAdministrateurNet(); }

T::TFicheParametreEtablissementSites(TComponent* owner) : TQSSkinFrame(owner) {
  SaisirNouveauSite = [this](std::string& nom) {
    TypeToucheDeValidation touche;
    nom.clear();
    return EditerCelluleListe(ListeSite->Liste(), edtText, 1, 1, 30, true, true, ValiderSurRetour, touche, nom);
  };
  ChoisirDelaiTrajetSite = ChoisirDelaiTrajet;
  TControlesNommes page{this};
  page.Construire(kPanneauSites);
  page.Lier(PanelSites, "PanelSites");
  PanelSites->SetEnabled(Modifiable());
  TControlesNommes controles{PanelSites};
  controles.Construire(kSites);
  controles.Lier(LabelTitreSite, "LabelTitreSite");
  controles.Lier(GBGestionSite, "GBGestionSite");
  controles.Lier(ActiveSite, "ActiveSite");
  controles.Lier(PanelCreation, "PanelCreation");
  controles.Lier(ListeSite, "ListeSite");
  controles.Lier(PanelTrajet, "PanelTrajet");
  controles.Lier(ListeTrajetSite, "ListeTrajetSite");
  controles.Lier(GBTitreOptions, "GBTitreOptions");
  controles.Lier(LabelPermettreOptions, "LabelPermettreOptions");
  controles.Lier(RBToutMoment, "RBToutMoment");
  controles.Lier(RBSurPauses, "RBSurPauses");
  for (Integer t = 0; t < 3; ++t) {
    controles.Lier(PanelPause[t], "PanelPause" + IntToStr(t));
    controles.Lier(ComboBoxPause[t], "ComboBoxPause" + IntToStr(t));
  }
  controles.Lier(LabelNombre, "LabelNombre");
  controles.Lier(LabelProfesseur, "LabelProfesseur");
  controles.Lier(LabelClasse, "LabelClasse");
  controles.Lier(ComboMaxProfs, "ComboMaxProfs");
  controles.Lier(ComboMaxEleves, "ComboMaxEleves");
  CreerGestionEtListeSites();
  CreerListeTrajets();
  CreerOptionsChangements();
  RelierEvenements();
  construction_ = false;
  RemplirPauses();
  AfficherEtat();
  AfficherPauses();
  ActualiserSites();
  ActualiserTrajets();
}

// The management switch and the sites' list's columns (colour and name).
void T::CreerGestionEtListeSites() {
  ActiveSite->SetEnabled(!Consultation());
  ListeSite->SetFixedCols(0);
  ListeSite->SetFixedRows(2);
  ListeSite->SetDefaultRowHeight(19);
  ListeSite->SetScrollBars(ssVertical);
  ListeSite->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeSite->AjouterColonne(
      "1", 30, [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) { TitreGras(l, r, ""); }, nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
        if (const Cardinal s = SiteDeLigne(l->LigneDonnee(row))) {
          l->Canvas()->Brush()->SetColor(Sites().CouleurSite(s));
          l->Canvas()->FillRect(r);
        }
      },
      [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ChoisirCouleurSite(l->LigneDonnee(row));
      });
  ListeSite->AjouterColonne(
      "2", 130,
      [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        TitreGras(l, r, TraduireCle("EcrPrappSites"));
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState etat, TRect& r) {
        if (const Cardinal s = SiteDeLigne(l->LigneDonnee(row)))
          Cellule(l, etat, r, Sites().NomSite(s), !Modifiable() || Sites().EstSiteDefaut(s));
      },
      [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
        const Integer ligne = std::max<Integer>(l->LigneDonnee(row), 0);
        const Cardinal s = SiteDeLigne(ligne);
        // The default site's name is never entered: the entry goes on.
        if (s != 0 && Sites().EstSiteDefaut(s)) return;
        std::string nom = s != 0 ? Sites().NomSite(s) : std::string();
        while (EditerCelluleListe(l, edtText, col, row, 30, true, true, ValiderSurRetour, touche, nom))
          if (NommerSite(ligne, nom)) return;
        continuer = false;
      });
  ListeSite->SetOrdreEditionColonne(2, 1);
  ListeSite->SurSuppression = [this](TObject*) { SupprimerSite(ListeSite->LigneSelectionnee(1)); };
  ListeSite->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
    const Cardinal s = SiteDeLigne(ListeSite->Liste()->LigneDonnee(row));
    return s != 0 ? Sites().NomSite(s) : std::string();
  };
}

// The travel times' columns between sites: from, to and the delay chosen.
void T::CreerListeTrajets() {
  ListeTrajetSite->SetFixedCols(0);
  ListeTrajetSite->SetFixedRows(1);
  ListeTrajetSite->SetDefaultRowHeight(19);
  ListeTrajetSite->SetScrollBars(ssVertical);
  ListeTrajetSite->SetShowHint(true);
  struct TColonneTrajet {
    const char *Nom, *Titre, *Bulle;
  };
  const TColonneTrajet colonnes[3] = {
      {"1", Q_CLE_TRADUCTION("EcrEtatTitre1ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre1ListeTrajetHint")},
      {"2", Q_CLE_TRADUCTION("EcrEtatTitre2ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre2ListeTrajetHint")},
      {"3", Q_CLE_TRADUCTION("EcrEtatTitre3ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre3ListeTrajetHint")}};
  for (Integer k = 0; k < 3; ++k) {
    const std::string titre = colonnes[k].Titre;
    TEditionColonne edition;
    if (k == 2)
      edition = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ChoisirDelai(l->LigneDonnee(row));
      };
    ListeTrajetSite->AjouterColonne(
        colonnes[k].Nom, 115,
        [titre](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
          TitreGras(l, r, TraduireCle(titre));
        },
        nullptr,
        [this, k](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState etat, TRect& r) {
          const Integer i = l->LigneDonnee(row) - 1;
          if (i < 0 || i >= Integer(trajets_.size())) return;
          const Cardinal t = Cardinal(trajets_[std::size_t(i)]);
          const std::string texte = k == 0   ? Sites().NomSiteDepart(t)
                                    : k == 1 ? Sites().NomSiteArrivee(t)
                                             : Sites().TexteValeurTrajet(t);
          Cellule(l, etat, r, texte, k < 2 || !Modifiable());
        },
        edition, TraduireCle(colonnes[k].Bulle));
  }
}

// The pauses' and the maxima's boxes told apart; the maxima offered.
void T::CreerOptionsChangements() {
  for (Integer t = 0; t < 3; ++t) PanelPause[t]->Tag = ComboBoxPause[t]->Tag = t;
  ComboMaxProfs->Tag = 1;
  ComboMaxEleves->Tag = 2;

  // The maximum combo boxes: "0" to min(places of the day - 1, 3); a larger
  // stored maximum is shown as the last item, not rewritten.
  const Integer dernier = std::clamp<Integer>(NombrePlacesParJour() - 1, 0, 3);
  for (TQSbsSkinComboBox* c : {ComboMaxProfs, ComboMaxEleves})
    for (Integer n = 0; n <= dernier; ++n) c->Items()->Add(IntToStr(n));
  ComboMaxProfs->SetItemIndex(std::clamp<Integer>(Sites().MaxChangements(GenreProfesseur), 0, dernier));
  ComboMaxEleves->SetItemIndex(std::clamp<Integer>(Sites().MaxChangements(GenreClasse), 0, dernier));
  ActiveSite->SetCheckedSansNotification(Sites().ModeSites() != 0);
}

void T::RelierEvenements() {
  ActiveSite->OnClick = [this](TObject*) { ActiveSiteClick(); };
  RBToutMoment->OnClick = [this](TObject*) { RBToutMomentMouseUp(); };
  RBSurPauses->OnClick = [this](TObject*) { RBToutMomentMouseUp(); };
  for (Integer t = 0; t < 3; ++t) {
    PanelPause[t]->OnClick = [this, t](TObject*) { PanelPauseClick(t); };
    ComboBoxPause[t]->OnChange = [this, t](TObject*) { ComboBoxPauseChange(t); };
  }
  ComboMaxProfs->OnChange = [this](TObject*) { ComboMaxChange(1); };
  ComboMaxEleves->OnChange = [this](TObject*) { ComboMaxChange(2); };
}

Cardinal T::SiteDeLigne(Integer ligne) const {
  return ligne >= 1 && ligne <= Sites().NombreSites() ? Sites().SiteALaPosition(ligne) : 0;
}

void T::AfficherEtat() {
  const Byte mode = Sites().ModeSites();
  const bool modifiable = Modifiable();
  ListeTrajetSite->SetEnabled(true);
  for (TControl* c : std::initializer_list<TControl*>{RBToutMoment, RBSurPauses, ComboMaxProfs, ComboMaxEleves})
    c->SetEnabled(mode != 0);
  std::vector<TControl*> options{GBTitreOptions, RBToutMoment, RBSurPauses, ComboMaxProfs, ComboMaxEleves};
  for (Integer t = 0; t < 3; ++t) {
    options.push_back(PanelPause[t]);
    options.push_back(ComboBoxPause[t]);
  }
  if (mode != 0) {
    RBToutMoment->SetCheckedSansNotification(mode == 1);
    RBSurPauses->SetCheckedSansNotification(mode == 2);
    GBGestionSite->SetCaption(TraduireCle("EcrEtatGestionSiteActivee"));
    for (TControl* c : options) c->SetEnabled(modifiable);
    ListeSite->SetOWKOptions(modifiable ? TOWKOptions{AvecCreation, AvecSuppression, AvecModification} : TOWKOptions{});
    ListeTrajetSite->SetOWKOptions(modifiable ? TOWKOptions{AvecModification} : TOWKOptions{});
  } else {
    ListeSite->ViderSelection();
    ListeTrajetSite->ViderSelection();
    RBToutMoment->SetCheckedSansNotification(false);
    RBSurPauses->SetCheckedSansNotification(false);
    GBGestionSite->SetCaption(TraduireCle("EcrEtatGestionSiteInactive"));
    for (TControl* c : options) c->SetEnabled(false);
    ListeSite->SetOWKOptions(modifiable ? TOWKOptions{AvecCreation} : TOWKOptions{});
    ListeTrajetSite->SetOWKOptions(TOWKOptions{});
  }
}

void T::AfficherPauses() {
  TSites& s = Sites();
  const bool surPauses = s.ModeSites() == 2;
  const bool modifiable = Modifiable();
  const Integer derniere = NombrePlacesParJour() - 1;
  // Changes only at pauses: pause 1 always in use.
  if (surPauses && modifiable && s.SetPauseActive(1, true)) SignalerModificationDonnees();
  for (Integer t = 0; t < 3; ++t) {
    const bool montree = surPauses && (t == 0 || s.PauseActive(t + 1));
    ComboBoxPause[t]->SetVisible(montree);
    PanelPause[t]->SetCheckedSansNotification(montree);
    const bool precedenteAvantFin = t == 0 || s.PositionPause(t) < derniere;
    PanelPause[t]->SetEnabled(surPauses && modifiable && precedenteAvantFin);
  }
  ComboBoxPause[0]->SetItemIndex(s.PositionPause(1) - 1);
  if (s.PauseActive(2)) ComboBoxPause[1]->SetItemIndex(s.PositionPause(2) - s.PositionPause(1) - 1);
  if (s.PauseActive(3)) ComboBoxPause[2]->SetItemIndex(s.PositionPause(3) - s.PositionPause(2) - 1);
}

void T::RemplirPauses() {
  TSites& s = Sites();
  const Integer derniere = NombrePlacesParJour() - 1;
  auto remplir = [](TQSbsSkinComboBox* c, Integer de, Integer a) {
    c->Items()->Clear();
    for (Integer place = de; place <= a; ++place) c->Items()->Add(TexteLibelleHeure(LigneLibellesDebut, place));
  };
  remplir(ComboBoxPause[0], 1, s.PauseActive(2) ? s.PositionPause(2) - 1 : derniere);
  ComboBoxPause[1]->Items()->Clear();
  ComboBoxPause[2]->Items()->Clear();
  if (!s.PauseActive(2)) return;
  remplir(ComboBoxPause[1], s.PositionPause(1) + 1, s.PauseActive(3) ? s.PositionPause(3) - 1 : derniere);
  if (s.PauseActive(3)) remplir(ComboBoxPause[2], s.PositionPause(2) + 1, derniere);
}

void T::ActualiserSites() {
  ListeSite->ActualiserNombreLignes(Sites().NombreSites(), 2, 0);
  ListeSite->Invalidate();
}

void T::ActualiserTrajets() {
  Sites().ListeTrajets(trajets_);
  // Only the pairs that have a travel record.
  trajets_.erase(std::remove(trajets_.begin(), trajets_.end(), 0), trajets_.end());
  ListeTrajetSite->ActualiserNombreLignes(Integer(trajets_.size()), 2, 0);
  ListeTrajetSite->Invalidate();
}

void T::ApresChangementSites() {
  SignalerModificationDonnees();
  AfficherEtat();
  ActualiserSites();
  ActualiserTrajets();
  AfficherPauses();
  // The rooms' and courses' lists show a site column with management on.
  if (TypeListeCourante == TypeListeSalles || TypeListeCourante == TypeListeCours)
    if (IAffichageListe* l = InfosListes[TypeListeCourante].Liste) {
      l->Initialiser(false);
      l->AppliquerColonnes(false);
    }
}

bool T::ActiveSiteClick() {
  if (construction_) return false;
  TSites& s = Sites();
  if (!Modifiable()) {
    ActiveSite->SetCheckedSansNotification(s.ModeSites() != 0);
    return false;
  }
  Byte mode = 0;
  if (ActiveSite->Checked()) {
    if (s.NombreSites() <= 1) {
      // The default site alone: management needs a second site, whose name
      // is entered at once.
      GBGestionSite->SetCaption(TraduireCle("EcrEtatGestionSiteActivee"));
      std::string nom;
      construction_ = true;
      const bool saisi = SaisirNouveauSite(nom) && NommerSite(0, nom);
      construction_ = false;
      if (saisi && s.NombreSites() > 1) {
        mode = 1;
      } else {
        ActiveSite->SetCheckedSansNotification(false);
        GBGestionSite->SetCaption(TraduireCle("EcrEtatGestionSiteInactive"));
      }
    } else {
      mode = 1;
    }
  }
  const bool change = s.SetModeSites(mode);
  ApresChangementSites();
  return change;
}

bool T::RBToutMomentMouseUp() {
  TSites& s = Sites();
  if (!Modifiable() || s.ModeSites() == 0) {
    AfficherEtat();
    return false;
  }
  const Byte mode = RBToutMoment->Checked() ? 1 : RBSurPauses->Checked() ? 2 : 0;
  const bool change = s.SetModeSites(mode);
  if (change) SignalerModificationDonnees();
  RemplirPauses();
  AfficherPauses();
  return change;
}

bool T::PanelPauseClick(Integer tag) {
  TSites& s = Sites();
  if (tag < 0 || tag > 2) return false;
  const std::array<bool, 3> actives{s.PauseActive(1), s.PauseActive(2), s.PauseActive(3)};
  if (!Modifiable() || !PauseBasculable(tag, actives, s.ModeSites() == 2)) {
    PanelPause[tag]->SetCheckedSansNotification(actives[std::size_t(tag)] || (tag == 0 && s.ModeSites() == 2));
    return false;
  }
  const bool change = s.SetPauseActive(tag + 1, !actives[std::size_t(tag)]);
  RemplirPauses();
  SignalerModificationDonnees();
  AfficherPauses();
  return change;
}

bool T::ComboBoxPauseChange(Integer tag) {
  TSites& s = Sites();
  if (tag < 0 || tag > 2) return false;
  const Integer index = ComboBoxPause[tag]->ItemIndex();
  if (!Modifiable() || index < 0) {
    AfficherPauses();
    return false;
  }
  const TPlacesPauses avant{s.PositionPause(1), s.PositionPause(2), s.PositionPause(3)};
  const TPlacesPauses apres = DeplacerPause(avant, tag, index, NombrePlacesParJour());
  bool change = false;
  for (Integer n = 0; n < 3; ++n) change = s.SetPositionPause(n + 1, apres[std::size_t(n)]) || change;
  SignalerModificationDonnees();
  RemplirPauses();
  AfficherPauses();
  return change;
}

bool T::ComboMaxChange(Integer tag) {
  TSites& s = Sites();
  TQSbsSkinComboBox* c = tag == 1 ? ComboMaxProfs : ComboMaxEleves;
  const Integer genre = tag == 1 ? GenreProfesseur : GenreClasse;
  if (!Modifiable()) {
    c->SetItemIndex(std::min<Integer>(s.MaxChangements(genre), c->Items()->Count() - 1));
    return false;
  }
  return c->ItemIndex() >= 0 && s.SetMaxChangements(genre, c->ItemIndex());
}

bool T::NommerSite(Integer ligne, const std::string& saisi) {
  const std::string nom = Trim(saisi);
  if (!Modifiable() || nom.empty()) return false;
  TSites& s = Sites();
  const Cardinal site = SiteDeLigne(ligne);
  const bool ok = ligne == 0 ? s.CreerSite(nom, clBtnFace) : site != 0 && s.RenommerSite(site, nom);
  if (!ok) {
    Informer("EcrPrAppNomDejaDansListe");
    return false;
  }
  // A second site turns management on.
  if (!ActiveSite->Checked() && !construction_) {
    ActiveSite->SetCheckedSansNotification(true);
    s.SetModeSites(1);
    AfficherEtat();
    AfficherPauses();
  }
  SignalerModificationDonnees();
  ActualiserSites();
  ActualiserTrajets();
  return true;
}

bool T::ChoisirCouleurSite(Integer ligne) {
  const Cardinal site = SiteDeLigne(ligne);
  if (!Modifiable() || site == 0) return false;
  TColor couleur = Sites().CouleurSite(site);
  // The program's shared colour dialog.
  if (!ServicesColonnesTypes.ChoisirCouleur(couleur)) return false;
  if (!Sites().ModifierCouleurSite(site, couleur)) return false;
  SignalerModificationDonnees();
  ActualiserSites();
  return true;
}

bool T::SupprimerSite(Integer ligne) {
  const Cardinal site = SiteDeLigne(ligne);
  if (!Modifiable() || site == 0) return false;
  TSites& s = Sites();
  if (s.EstSiteDefaut(site)) {
    Informer("EcrPrAppSuppressionImpossible");
    return false;
  }
  if (s.SiteUtilise(site) && !DemanderConfirmation(TraduireCle("SupEtatConfirmerSiteSuppression"))) return false;
  if (!s.SupprimerSite(site)) return false;
  ListeSite->ViderSelection();
  // The last site but the default one gone: management goes off.
  const bool plusieurs = s.NombreSites() > 1;
  if (ActiveSite->Checked() != plusieurs) {
    ActiveSite->SetCheckedSansNotification(plusieurs);
    if (!plusieurs) s.SetModeSites(0);
  }
  ApresChangementSites();
  return true;
}

bool T::ChoisirDelai(Integer ligne) {
  if (!Modifiable() || ligne < 1 || ligne > Integer(trajets_.size())) return false;
  TRect cellule = ListeTrajetSite->RectangleCellule(2, ListeTrajetSite->Liste()->LigneGrille(ligne));
  const TPoint o = ListeTrajetSite->Liste()->ClientToScreen({cellule.Left, cellule.Top});
  cellule = {o.X, o.Y, o.X + cellule.Width(), o.Y + cellule.Height()};
  if (!ChoisirDelaiTrajetSite(Cardinal(trajets_[std::size_t(ligne - 1)]), cellule)) return false;
  SignalerModificationDonnees();
  ActualiserTrajets();
  return true;
}
