/*
 * Builds and runs the page on which an establishment's sites, the travel delays between them and
 * the rules for changing site are edited. The lists, boxes and choices hold no data of their own:
 * they are filled from the shared TSites object, and a user's action goes back to it through a
 * setter. A handler first checks Modifiable, then writes, signals the modified data where needed
 * and redraws what depends on it. The mode stored in TSites governs the page: 0 for management
 * off, 1 for changes at any time, 2 for changes on the defined pauses. The pause boxes must be
 * filled before AfficherVue selects items in them.
 */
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

// The instance must exist before the page is built, since the constructor already reads through
// it.
TSites& Sites() { return *SitesInstance(); }
bool Consultation() { return ModeTravail == ModeConsultation; }
void Informer(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok); }

// The page's panel, disabled but to the administrator outside consultation.
const TDescriptionControle kPanneauSites[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 430},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(T, PanelSites)), .L = 744, .H = 430, .Option = 1}};
// In the panel (its own controls): the sites' band and its switch, the
// management's state, the sites' list and the travel times' list; the site
// changes' options (when, the three pauses, the maxima per teacher and
// class).
const TDescriptionControle kSites[] = {
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(T, LabelTitreSite)), .L = 560, .H = 22, .Legende = "EcrEtatSites"},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, GBGestionSite)), .Y = 28, .L = 260, .H = 22},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, ActiveSite)), .Parent = "LabelTitreSite", .X = 150, .Y = 3,
     .L = 300, .H = 16, .Legende = "EcrEtatActiverGestionSites"},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(T, PanelCreation)), .Y = 56, .L = 200, .H = 22,
     .Legende = "EcrParametreEtablissementSitesCreationSite"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(T, ListeSite)), .X = 4, .Y = 80, .L = 180, .H = 150},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(T, PanelTrajet)), .X = 200, .Y = 56, .L = 350, .H = 22,
     .Legende = "EcrParametreEtablissementSitesDureeTrajet"},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, ListeTrajetSite)), .X = 200, .Y = 80, .L = 370, .H = 150},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, GBTitreOptions)), .Y = 238, .L = 560, .H = 22,
     .Legende = "EcrEtatOptionsChangementsSites"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(T, LabelPermettreOptions)), .X = 12, .Y = 266, .L = 260,
     .Legende = "EcrEtatPermettreChangement", .Option = 1},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, RBToutMoment)), .X = 280, .Y = 266, .L = 250, .H = 17,
     .Legende = "EcrEtatAToutMoment", .Option = 1},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, RBSurPauses)), .X = 280, .Y = 286, .L = 250, .H = 17,
     .Legende = "EcrEtatSurPausesDefinies", .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueSites, PanelPause0)), .X = 300, .Y = 310, .L = 80, .H = 16,
     .Legende = "EcrEtatPause1"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE(TVueSites, ComboBoxPause0)), .X = 300, .Y = 328, .L = 70},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueSites, PanelPause1)), .X = 440, .Y = 310, .L = 80, .H = 16,
     .Legende = "EcrEtatPause2"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE(TVueSites, ComboBoxPause1)), .X = 440, .Y = 328, .L = 70},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueSites, PanelPause2)), .X = 580, .Y = 310, .L = 80, .H = 16,
     .Legende = "EcrEtatPause3"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE(TVueSites, ComboBoxPause2)), .X = 580, .Y = 328, .L = 70},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(T, LabelNombre)), .X = 12, .Y = 358, .L = 400,
     .Legende = "EcrEtatMaximumDeChangements", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(T, LabelProfesseur)), .X = 24, .Y = 380, .L = 160,
     .Legende = "EcrEtatMaximumPourProfs", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(T, LabelClasse)), .X = 24, .Y = 402, .L = 160,
     .Legende = "EcrEtatMaximumPourClasses", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, ComboMaxProfs)), .X = 190, .Y = 377, .L = 50},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueSites, T, ComboMaxEleves)), .X = 190, .Y = 399, .L = 50},
};

void TitreGras(TOWKCustomList* liste, const TRect& rect, const std::string& texte) {
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(c, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 3);
}

// A name cell on the list's grey line colour unless selected.
void Cellule(TOWKCustomList* liste, TListOWKDrawState etat, const TRect& rect, const std::string& texte, bool gris) {
  TCanvas* c = liste->Canvas();
  // Callers pass gris for a cell that cannot be edited. A selected cell keeps the background it
  // already has, so the selection stays visible.
  if (gris && !etat.Contains(gdSelected)) {
    c->Brush()->SetColor(CouleurLignesListe(liste));
    c->FillRect(rect);
  }
  DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 3);
}

}  // namespace

// Asked again at each action rather than kept, so a change of working mode while the page is open
// is taken into account.
bool T::Modifiable() { return !Consultation() && ConnecteEstAdministrateurNet(); }

// The order matters: the panel is needed as parent of the other controls, the pause boxes must be
// linked before the options are set up, and events are joined before the first display, with
// construction_ still holding back the management switch.
T::TFicheParametreEtablissementSites(TComponent* owner) : TQSSkinFrame(owner) {
  // Held in a member so that the way a name is asked can be replaced, as for the delay below. The
  // name is emptied first, so the entry starts blank, and the result tells whether it was
  // validated.
  SaisirNouveauSite = [this](std::string& nom) {
    TypeToucheDeValidation touche;
    nom.clear();
    return EditerCelluleListe(ListeSite->Liste(), edtText, 1, 1, 30, true, true, ValiderSurRetour, touche, nom);
  };
  ChoisirDelaiTrajetSite = ChoisirDelaiTrajet;
  TControlesNommes page{this};
  // This first builder is local, as it makes just the page and its panel. The second one is kept
  // in a member because AfficherVue applies the state through it.
  page.Construire(kPanneauSites);
  // Disabling the panel blocks its controls at once; the handlers check the right again because
  // they can also be called directly.
  PanelSites->SetEnabled(Modifiable());
  TControlesNommes& controles = controles_.emplace(PanelSites);
  controles.Construire(kSites);
  for (Integer t = 0; t < 3; ++t) {
    // The pause controls are described by name without a member, so they are found by name and put
    // in the arrays. Later code uses these pointers unconditionally.
    controles.Lier(PanelPause[t], "PanelPause" + IntToStr(t));
    controles.Lier(ComboBoxPause[t], "ComboBoxPause" + IntToStr(t));
  }
  CreerGestionEtListeSites();
  CreerListeTrajets();
  CreerOptionsChangements();
  RelierEvenements();
  // From here on ActiveSiteClick acts on a click, and NommerSite may switch management on by
  // itself.
  construction_ = false;
  // Before AfficherEtat, which selects the pauses by their index in the lists filled here.
  RemplirPauses();
  AfficherEtat();
  ActualiserSites();
  ActualiserTrajets();
}

// The management switch and the sites' list's columns (colour and name).
void T::CreerGestionEtListeSites() {
  ListeSite->SetFixedCols(0);
  ListeSite->SetFixedRows(2);
  ListeSite->SetDefaultRowHeight(19);
  ListeSite->SetScrollBars(ssVertical);
  ListeSite->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeSite->AjouterColonne(
      "1", 30, [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) { TitreGras(l, r, ""); }, nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
        // SiteDeLigne gives 0 for a row that holds no site, and the cell is then left unpainted.
        if (const Cardinal s = SiteDeLigne(l->LigneDonnee(row))) {
          l->Canvas()->Brush()->SetColor(Sites().CouleurSite(s));
          l->Canvas()->FillRect(r);
        }
      },
      [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
        // The colour is chosen in a dialog, so there is no entry in the cell to go on with.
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
        // Grey marks a name that cannot be changed: the default site's, or all of them when the
        // page is read-only.
        if (const Cardinal s = SiteDeLigne(l->LigneDonnee(row)))
          Cellule(l, etat, r, Sites().NomSite(s), !Modifiable() || Sites().EstSiteDefaut(s));
      },
      [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
        // A row without data counts as 0, which NommerSite takes as a request to create a site.
        const Integer ligne = std::max<Integer>(l->LigneDonnee(row), 0);
        const Cardinal s = SiteDeLigne(ligne);
        // The default site's name is never entered: the entry goes on.
        if (s != 0 && Sites().EstSiteDefaut(s)) return;
        // A rename starts from the current name, a creation from an empty one.
        std::string nom = s != 0 ? Sites().NomSite(s) : std::string();
        // A refused name opens the entry again with the text as typed, so it can be corrected. The
        // loop is left with a return once the name is accepted; leaving it by cancelling stops the
        // entry.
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
  // Titles and hints are kept as translation keys; the titles are translated when drawn, the hints
  // when the column is added.
  const TColonneTrajet colonnes[3] = {
      {"1", Q_CLE_TRADUCTION("EcrEtatTitre1ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre1ListeTrajetHint")},
      {"2", Q_CLE_TRADUCTION("EcrEtatTitre2ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre2ListeTrajetHint")},
      {"3", Q_CLE_TRADUCTION("EcrEtatTitre3ListeTrajet"), Q_CLE_TRADUCTION("EcrEtatTitre3ListeTrajetHint")}};
  for (Integer k = 0; k < 3; ++k) {
    // Copied because the drawing callback outlives this method and its local table.
    const std::string titre = colonnes[k].Titre;
    TEditionColonne edition;
    // The two site columns keep an empty edition function; the delay alone can be changed.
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
          // Data rows count from 1 and trajets_ from 0: row 1 draws entry 0. Rows outside the
          // vector are left blank by the check that follows.
          const Integer i = l->LigneDonnee(row) - 1;
          if (i < 0 || i >= Integer(trajets_.size())) return;
          const Cardinal t = Cardinal(trajets_[std::size_t(i)]);
          const std::string texte = k == 0   ? Sites().NomSiteDepart(t)
                                    : k == 1 ? Sites().NomSiteArrivee(t)
                                             : Sites().TexteValeurTrajet(t);
          // The two site names are grey in any case, the delay just when the page is read-only.
          Cellule(l, etat, r, texte, k < 2 || !Modifiable());
        },
        edition, TraduireCle(colonnes[k].Bulle));
  }
}

// The pauses' and the maxima's boxes told apart; the maxima offered.
void T::CreerOptionsChangements() {
  // The pauses are tagged 0 to 2, the index used for the arrays and expected by PanelPauseClick
  // and ComboBoxPauseChange.
  for (Integer t = 0; t < 3; ++t) PanelPause[t]->Tag = ComboBoxPause[t]->Tag = t;
  // These two tags are the values ComboMaxChange receives: 1 for the teachers, anything else for
  // the classes.
  ComboMaxProfs->Tag = 1;
  ComboMaxEleves->Tag = 2;

  // The maximum combo boxes: "0" to min(places of the day - 1, 3); a larger
  // stored maximum is shown as the last item, not rewritten.
  const Integer dernier = std::clamp<Integer>(NombrePlacesParJour() - 1, 0, 3);
  // A day of 3 places offers "0" to "2", one of 8 places "0" to "3", and a day of one place or
  // none just "0".
  for (TQSbsSkinComboBox* c : {ComboMaxProfs, ComboMaxEleves})
    for (Integer n = 0; n <= dernier; ++n) c->Items()->Add(IntToStr(n));
  // The items start at "0", so the index is the maximum itself. A stored 5 is shown as 3 and stays
  // 5 until the user chooses another item.
  ComboMaxProfs->SetItemIndex(std::clamp<Integer>(Sites().MaxChangements(GenreProfesseur), 0, dernier));
  ComboMaxEleves->SetItemIndex(std::clamp<Integer>(Sites().MaxChangements(GenreClasse), 0, dernier));
}

// Run after CreerOptionsChangements, so the first selection of the maxima does not reach
// ComboMaxChange.
void T::RelierEvenements() {
  ActiveSite->OnClick = [this](TObject*) { ActiveSiteClick(); };
  RBToutMoment->OnClick = [this](TObject*) { RBToutMomentMouseUp(); };
  RBSurPauses->OnClick = [this](TObject*) { RBToutMomentMouseUp(); };
  for (Integer t = 0; t < 3; ++t) {
    // The index is captured by value, so the callback keeps its own pause after the loop has moved
    // on.
    PanelPause[t]->OnClick = [this, t](TObject*) { PanelPauseClick(t); };
    ComboBoxPause[t]->OnChange = [this, t](TObject*) { ComboBoxPauseChange(t); };
  }
  ComboMaxProfs->OnChange = [this](TObject*) { ComboMaxChange(1); };
  ComboMaxEleves->OnChange = [this](TObject*) { ComboMaxChange(2); };
}

// Turns a list row, counted from 1, into a site. 0 means no site: with three sites, rows 0 and 4
// both give 0, and callers test for it before using the result.
Cardinal T::SiteDeLigne(Integer ligne) const {
  return ligne >= 1 && ligne <= Sites().NombreSites() ? Sites().SiteALaPosition(ligne) : 0;
}

// Redraws the controls that depend on the mode, the pauses and the rights. It can also write: in
// mode 2 the first pause is switched on if it was not, and the data is then signalled as modified.
// It does not fill the pause boxes.
void T::AfficherVue() {
  TSites& s = Sites();
  const bool modifiable = Modifiable();
  // Changes only at pauses: pause 1 always in use.
  if (s.ModeSites() == 2 && modifiable && s.SetPauseActive(1, true)) SignalerModificationDonnees();
  // Read once for the view, after the possible correction of the first pause; the pauses' state
  // below is read after it too.
  const Byte mode = s.ModeSites();
  EtatSites({.Mode = mode,
             .Modifiable = modifiable,
             .Consultation = Consultation(),
             .Actives = {s.PauseActive(1), s.PauseActive(2), s.PauseActive(3)},
             .Places = {s.PositionPause(1), s.PositionPause(2), s.PositionPause(3)},
             .PlacesParJour = NombrePlacesParJour()},
            Vue);
  controles_->Appliquer(Vue);
  // Each box starts at the first place its pause may take: place 1 for the first, the place after
  // the preceding pause for the others. Pauses at 2, 5 and 6 give the indexes 1, 5 - 2 - 1 = 2 and
  // 6 - 5 - 1 = 0. RemplirPauses must use the same starts.
  ComboBoxPause[0]->SetItemIndex(s.PositionPause(1) - 1);
  if (s.PauseActive(2)) ComboBoxPause[1]->SetItemIndex(s.PositionPause(2) - s.PositionPause(1) - 1);
  if (s.PauseActive(3)) ComboBoxPause[2]->SetItemIndex(s.PositionPause(3) - s.PositionPause(2) - 1);
}

// Adds to AfficherVue what the two lists allow, which depends on the mode and on the rights.
void T::AfficherEtat() {
  AfficherVue();
  const bool modifiable = Modifiable();
  if (Sites().ModeSites() != 0) {
    ListeSite->SetOWKOptions(modifiable ? TOWKOptions{AvecCreation, AvecSuppression, AvecModification} : TOWKOptions{});
    ListeTrajetSite->SetOWKOptions(modifiable ? TOWKOptions{AvecModification} : TOWKOptions{});
  } else {
    // With management off there is nothing to rename or delete, so no row stays selected.
    ListeSite->ViderSelection();
    ListeTrajetSite->ViderSelection();
    // Creation stays possible with management off, because naming a site is one of the ways to
    // turn it on.
    ListeSite->SetOWKOptions(modifiable ? TOWKOptions{AvecCreation} : TOWKOptions{});
    ListeTrajetSite->SetOWKOptions(TOWKOptions{});
  }
}

// Offers each pause in use the places strictly between its neighbours, so the pauses cannot cross
// or meet. With 8 places and pauses at 2, 5 and 6, the boxes offer 1 to 4, 3 to 5 and 6 to 7. To
// be called again whenever a pause moves or is switched, before AfficherVue.
void T::RemplirPauses() {
  TSites& s = Sites();
  // Places count from 0, so a day of 8 places ends at 7. Place 0 is not offered, the first box
  // starting at 1.
  const Integer derniere = NombrePlacesParJour() - 1;
  auto remplir = [](TQSbsSkinComboBox* c, Integer de, Integer a) {
    c->Items()->Clear();
    for (Integer place = de; place <= a; ++place) c->Items()->Add(TexteLibelleHeure(LigneLibellesDebut, place));
  };
  // Without a second pause the first may go as far as the day's last place.
  remplir(ComboBoxPause[0], 1, s.PauseActive(2) ? s.PositionPause(2) - 1 : derniere);
  // Emptied beforehand, so that a pause switched off leaves no old places behind.
  ComboBoxPause[1]->Items()->Clear();
  ComboBoxPause[2]->Items()->Clear();
  // The third pause is bounded by the second, so its box stays empty too when the second is off.
  if (!s.PauseActive(2)) return;
  remplir(ComboBoxPause[1], s.PositionPause(1) + 1, s.PauseActive(3) ? s.PositionPause(3) - 1 : derniere);
  if (s.PauseActive(3)) remplir(ComboBoxPause[2], s.PositionPause(2) + 1, derniere);
}

// A rename or a new colour leaves the number of rows unchanged, hence the explicit redraw.
void T::ActualiserSites() {
  ListeSite->ActualiserNombreLignes(Sites().NombreSites(), 2, 0);
  ListeSite->Invalidate();
}

void T::ActualiserTrajets() {
  // Reloads the whole vector; the drawing and ChoisirDelai both index it by row, so it must be
  // refreshed whenever sites change.
  Sites().ListeTrajets(trajets_);
  // Only the pairs that have a travel record.
  trajets_.erase(std::remove(trajets_.begin(), trajets_.end(), 0), trajets_.end());
  // Counted after the zeros are removed: the entries 12, 0, 15 leave two rows, and row 2 is then
  // 15.
  ListeTrajetSite->ActualiserNombreLignes(Integer(trajets_.size()), 2, 0);
  ListeTrajetSite->Invalidate();
}

// Follows a change of the number of sites or of the management switch. The data is stored
// beforehand, as the lists are filled from it again.
void T::ApresChangementSites() {
  SignalerModificationDonnees();
  AfficherEtat();
  ActualiserSites();
  ActualiserTrajets();
  // The rooms' and courses' lists show a site column with management on.
  if (TypeListeCourante == TypeListeSalles || TypeListeCourante == TypeListeCours)
    if (IAffichageListe* l = InfosListes[TypeListeCourante].Liste) {
      // Set up again rather than just redrawn, because the set of columns itself may have changed.
      l->Initialiser(false);
      l->AppliquerColonnes(false);
    }
}

// Returns whether the stored mode changed. Ticking the box with a single site asks for a second
// one first; unticking gives mode 0 and deletes no site.
bool T::ActiveSiteClick() {
  // Ignores clicks raised while the page is being built or while the new site's name is being
  // entered below.
  if (construction_) return false;
  TSites& s = Sites();
  if (!Modifiable()) {
    // Puts the tick back to the stored state.
    AfficherVue();
    return false;
  }
  Byte mode = 0;
  if (ActiveSite->Checked()) {
    if (s.NombreSites() <= 1) {
      // The default site alone: management needs a second site, whose name
      // is entered at once.
      GBGestionSite->SetCaption(TraduireCle("EcrEtatGestionSiteActivee"));
      std::string nom;
      // Raised so that NommerSite does not switch management on itself: the mode is then set once,
      // below, and the result tells the change correctly.
      construction_ = true;
      // Row 0 asks for a creation. A cancelled entry stops here without calling NommerSite.
      const bool saisi = SaisirNouveauSite(nom) && NommerSite(0, nom);
      construction_ = false;
      // Cancelled: the view shows management off again.
      if (saisi && s.NombreSites() > 1) mode = 1;
    } else {
      // With several sites already there, management starts with changes allowed at any time.
      mode = 1;
    }
  }
  // Also run after a cancelled or refused name, with mode still 0, and followed by a full display
  // that unticks the box.
  const bool change = s.SetModeSites(mode);
  ApresChangementSites();
  return change;
}

// Serves both choices and returns whether the mode changed.
bool T::RBToutMomentMouseUp() {
  TSites& s = Sites();
  // With management off the choices have no meaning, and writing one would turn it on.
  if (!Modifiable() || s.ModeSites() == 0) {
    AfficherEtat();
    return false;
  }
  const Byte mode = RBToutMoment->Checked() ? 1 : RBSurPauses->Checked() ? 2 : 0;
  const bool change = s.SetModeSites(mode);
  if (change) SignalerModificationDonnees();
  // The lists come first, since AfficherVue selects places in them by index.
  RemplirPauses();
  AfficherVue();
  return change;
}

// Switches a pause on or off. The tag counts from 0 while TSites counts pauses from 1, so tag 1 is
// pause 2.
bool T::PanelPauseClick(Integer tag) {
  TSites& s = Sites();
  if (tag < 0 || tag > 2) return false;
  const std::array<bool, 3> actives{s.PauseActive(1), s.PauseActive(2), s.PauseActive(3)};
  // Whether the pause may be switched depends on the state of all three and on mode 2, in which
  // the first one has to stay in use. A refusal puts the box back.
  if (!Modifiable() || !PauseBasculable(tag, actives, s.ModeSites() == 2)) {
    AfficherVue();
    return false;
  }
  // The new state is the opposite of the stored one, not what the check box shows.
  const bool change = s.SetPauseActive(tag + 1, !actives[std::size_t(tag)]);
  // Switching a pause changes the limits of its neighbours, so the lists are filled again before
  // the view selects in them.
  RemplirPauses();
  SignalerModificationDonnees();
  AfficherVue();
  return change;
}

// Moves a pause to the place chosen in its box. The index depends on how the box was last filled,
// so it is turned into a place from the positions before the move.
bool T::ComboBoxPauseChange(Integer tag) {
  TSites& s = Sites();
  if (tag < 0 || tag > 2) return false;
  const Integer index = ComboBoxPause[tag]->ItemIndex();
  // An index of -1 means no item is chosen, so there is nothing to store.
  if (!Modifiable() || index < 0) {
    AfficherVue();
    return false;
  }
  const TPlacesPauses avant{s.PositionPause(1), s.PositionPause(2), s.PositionPause(3)};
  // Takes and returns the three places together, and the three are stored, whichever pause was
  // moved.
  const TPlacesPauses apres = DeplacerPause(avant, tag, index, NombrePlacesParJour());
  bool change = false;
  // The setter stands on the left of the || so that it runs for the three pauses; on the right it
  // would be skipped after the first change.
  for (Integer n = 0; n < 3; ++n) change = s.SetPositionPause(n + 1, apres[std::size_t(n)]) || change;
  SignalerModificationDonnees();
  RemplirPauses();
  AfficherVue();
  return change;
}

// Stores the maximum of site changes for the teachers (tag 1) or the classes.
bool T::ComboMaxChange(Integer tag) {
  TSites& s = Sites();
  TQSbsSkinComboBox* c = tag == 1 ? ComboMaxProfs : ComboMaxEleves;
  const Integer genre = tag == 1 ? GenreProfesseur : GenreClasse;
  if (!Modifiable()) {
    // Shows the stored value again, limited to the last item as when the boxes were filled.
    c->SetItemIndex(std::min<Integer>(s.MaxChangements(genre), c->Items()->Count() - 1));
    return false;
  }
  // The index is the maximum itself, and -1 is not written.
  return c->ItemIndex() >= 0 && s.SetMaxChangements(genre, c->ItemIndex());
}

// Creates a site for row 0 and renames the site of any other row. The result tells the caller
// whether the name was accepted; the list's entry loop asks again while it is not.
bool T::NommerSite(Integer ligne, const std::string& saisi) {
  // Trimmed first, so a name made of spaces counts as empty and is refused without a message.
  const std::string nom = Trim(saisi);
  if (!Modifiable() || nom.empty()) return false;
  TSites& s = Sites();
  const Cardinal site = SiteDeLigne(ligne);
  // The && belongs to the second branch: a row above 0 that holds no site fails without calling
  // the rename.
  const bool ok = ligne == 0 ? s.CreerSite(nom, clBtnFace) : site != 0 && s.RenommerSite(site, nom);
  if (!ok) {
    Informer("EcrPrAppNomDejaDansListe");
    return false;
  }
  // A second site turns management on.
  if (s.ModeSites() == 0 && !construction_) {
    // Skipped while ActiveSiteClick is asking for the name, because it sets the mode itself
    // afterwards.
    s.SetModeSites(1);
    AfficherEtat();
  }
  SignalerModificationDonnees();
  ActualiserSites();
  // The travel list shows site names and pairs, so a rename and a creation both concern it.
  ActualiserTrajets();
  return true;
}

bool T::ChoisirCouleurSite(Integer ligne) {
  const Cardinal site = SiteDeLigne(ligne);
  if (!Modifiable() || site == 0) return false;
  // Given the site's present colour beforehand, which the dialog receives and replaces.
  TColor couleur = Sites().CouleurSite(site);
  // The program's shared colour dialog.
  if (!ServicesColonnesTypes.ChoisirCouleur(couleur)) return false;
  // Nothing is signalled or redrawn if the colour is not taken.
  if (!Sites().ModifierCouleurSite(site, couleur)) return false;
  SignalerModificationDonnees();
  ActualiserSites();
  return true;
}

// Deletes the site of a row, with a confirmation if it is in use, then brings the mode in line
// with the number of sites left.
bool T::SupprimerSite(Integer ligne) {
  const Cardinal site = SiteDeLigne(ligne);
  if (!Modifiable() || site == 0) return false;
  TSites& s = Sites();
  // The default site has to remain, so it is refused before any question is asked.
  if (s.EstSiteDefaut(site)) {
    Informer("EcrPrAppSuppressionImpossible");
    return false;
  }
  // Asked just for a site in use; an unused one goes without a question.
  if (s.SiteUtilise(site) && !DemanderConfirmation(TraduireCle("SupEtatConfirmerSiteSuppression"))) return false;
  if (!s.SupprimerSite(site)) return false;
  // The selected row may no longer exist once the site is gone.
  ListeSite->ViderSelection();
  // The last site but the default one gone: management goes off; sites
  // left while it was off turn it on, as the switch ticked would.
  const bool plusieurs = s.NombreSites() > 1;
  // Compares on or off with one site or several, and writes on a mismatch. From two sites in mode
  // 2, one deletion gives mode 0; from three in mode 0, it gives mode 1; from three in mode 2, the
  // mode stays 2 and the choice of pauses is kept.
  if ((s.ModeSites() != 0) != plusieurs) s.SetModeSites(plusieurs ? 1 : 0);
  ApresChangementSites();
  return true;
}

// Asks for the delay of a row's pair of sites, with the dialog given the cell's place on the
// screen.
bool T::ChoisirDelai(Integer ligne) {
  if (!Modifiable() || ligne < 1 || ligne > Integer(trajets_.size())) return false;
  // Column 2 is the delay, counting from 0. The data row is turned back into a grid row, since the
  // rectangle is asked for by grid position.
  TRect cellule = ListeTrajetSite->RectangleCellule(2, ListeTrajetSite->Liste()->LigneGrille(ligne));
  const TPoint o = ListeTrajetSite->Liste()->ClientToScreen({cellule.Left, cellule.Top});
  // The corner moves to screen coordinates while the width and height are still those of the old
  // rectangle, read before the assignment.
  cellule = {o.X, o.Y, o.X + cellule.Width(), o.Y + cellule.Height()};
  // Rows count from 1, hence the - 1. A false answer leaves the data and the list as they were.
  if (!ChoisirDelaiTrajetSite(Cardinal(trajets_[std::size_t(ligne - 1)]), cellule)) return false;
  SignalerModificationDonnees();
  ActualiserTrajets();
  return true;
}
