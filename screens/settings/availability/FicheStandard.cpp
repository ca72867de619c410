/*
 * Shows and edits, on a week grid, the unavailability and wish flags of the chosen kind's default
 * resource. Preparer loads them into a new trait_, which then serves both the drawing and the
 * stroke. Appuyer, Deplacer and Relacher follow in that order, because Relacher compares the cells
 * with the copy Appuyer took in avant_. Only Relacher writes, through
 * ServicesFicheGrilleDisponibilites. Changing the kind loads everything again and returns to the
 * unavailability brush.
 */
#include "screens/settings/availability/FicheStandard.h"

#include <algorithm>
#include <tuple>

#include "containers/TableIndices.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/OngletsCourants.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "display/lists/FicheGrilleDisponibilites.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/settings/TraitDisponibiliteDefaut.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/Patience.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

// The result is computed before garde is destroyed, so the number is that of the record the search
// stopped on.
THook<Cardinal(Byte genre)> RessourceParDefautHook{[](Byte genre) -> Cardinal {
  if (!Ressources()) return 0;
  TGardePosition garde(UniteRessources);
  return AllerPremiereRessourceDeGenre(TGenreRessource(genre)) ? XiNumeroCourant(Ressources()) : 0;
}};

namespace {

// Width kept to the left of the first day; at 0 the days start at the grid's edge. Preparer,
// Dessiner and CelluleEn all count with it, so drawing and hit testing stay aligned only while
// they share it.
constexpr Integer LargeurTitresPlaces = 0;
constexpr Integer HautGrille = 56;

// The frame, its title band and its kind's box, the two brushes (button
// and text), and the grid (sized by the days and places, Preparer).
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 520},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheStandard, PanelTitre)), .L = 500, .H = 24,
     .Legende = "SupConstDisponibiliteParDefautDes"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheStandard, CBChoix)), .Parent = "PanelTitre", .X = 253, .Y = 2,
     .L = 180},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheStandard, BtnIndisponibilites)), .X = 12, .Y = 32, .L = 17,
     .H = 17},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheStandard, LabelDisponibilites)), .X = 12 + 22, .Y = 33, .L = 140,
     .Legende = "SupConstIndisponibilités2", .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheStandard, BtnVoeux)), .X = 180, .Y = 32, .L = 17, .H = 17},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheStandard, LabelVoeux)), .X = 180 + 22, .Y = 33, .L = 140,
     .Legende = "SupConstVoeux1", .Option = 1},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheStandard, GrilleStandard))},
};

}  // namespace

TFicheStandard::TFicheStandard(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles(this);
  controles.Construire(kControles);
  CBChoix->Items()->Add(TraduireCle("SupConstEnseignants1"));
  CBChoix->Items()->Add(TraduireCle("SupConstDiplomes2"));
  // The page opens on the kind of the current tab. The index is set before OnChange is attached,
  // and the Preparer call that ends the constructor does the loading.
  CBChoix->SetItemIndex(CleOngletCourant() == "CLASSES" ? 1 : 0);
  CBChoix->OnChange = [this](TObject*) { CBChoixChange(); };
  // Button and label carry the same tag and the same handler, so a click on either one chooses the
  // brush.
  for (auto [bouton, libelle, image, tag] :
       {std::tuple{BtnIndisponibilites, LabelDisponibilites, "PinceauRouge", PinceauIndispo},
        std::tuple{BtnVoeux, LabelVoeux, "PinceauVert", PinceauVoeu}}) {
    bouton->ChargerImage(image);
    bouton->Tag = tag;
    libelle->Tag = tag;
    bouton->OnClick = libelle->OnClick = [this, tag](TObject*) { ChoisirPinceau(tag); };
  }
  GrilleStandard->OnPaint = [this](TObject*) { Dessiner(); };
  // Without the right to modify, no mouse handler is attached at all. Appuyer and Relacher test
  // the right again for direct calls.
  if (ReglagesBaseModifiables()) {
    GrilleStandard->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
      Integer j, p;
      if (b == mbLeft && CelluleEn(x, y, j, p)) Appuyer(j, p);
    };
    // A pointer that leaves the grid keeps the stroke going along the edge: negative coordinates
    // are raised to 0 here, and CelluleEn caps the far side.
    GrilleStandard->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
      Integer j, p;
      if (trait_ && trait_->EnCours() && CelluleEn(std::max<Integer>(x, 0), std::max<Integer>(y, 0), j, p))
        Deplacer(j, p);
    };
    GrilleStandard->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
      if (b == mbLeft) Relacher();
    };
  }
  Preparer();
}

TFicheStandard::~TFicheStandard() = default;

Byte TFicheStandard::Genre() const { return CBChoix->ItemIndex() == 1 ? 2 : 0; }

// The fewer places an hour has, the taller each one is: 2 places give an hour of 30 pixels, 4 give
// 32 and 6 give 42. Any other division uses 12 pixels a place.
Integer TFicheStandard::HauteurPlace() const {
  switch (ServicesFicheGrilleDisponibilites.PlacesParHeure()) {
    case 2: return 15;
    case 4: return 8;
    case 6: return 7;
  }
  return 12;
}

void TFicheStandard::Preparer() {
  jours_ = std::max<Integer>(ServicesFicheGrilleDisponibilites.NombreJours(), 0);
  places_ = std::max<Integer>(ServicesFicheGrilleDisponibilites.PlacesParJour(), 0);
  std::vector<Cardinal> cellules(std::size_t(jours_ * places_), 0);
  const Cardinal ressource = RessourceParDefautHook(Genre());
  // With no default resource the cells stay at 0 and the grid is drawn blank.
  if (ressource != 0 && jours_ > 0 && places_ > 0) {
    auto disponibilite = CreerDisponibilite(TypeDomaineHebdomadaire::Intervalle(1, 52));
    ServicesFicheGrilleDisponibilites.Charger({ressource}, GenreGrilleSemaine,
                                              TypeDomaineHebdomadaire::Intervalle(1, 52), *disponibilite);
    const TGrilleDisponibilite& g = disponibilite->Grilles[1];
    // The loaded grid and the days times places may differ in size; only the cells both have are
    // copied, and the others stay 0.
    for (std::size_t i = 0; i < cellules.size() && i < g.size(); ++i) cellules[i] = g[i];
    // Only the flags: the places' occupation by courses is no default.
    for (Cardinal& c : cellules) c &= ~MasqueValeurCellule;
  }
  trait_ = std::make_unique<TTraitDisponibiliteDefaut>(cellules, jours_, places_);
  pinceau_ = PinceauIndisponibilite;
  ChoisirPinceau(pinceau_);
  // The grid's width is an exact multiple of the column width, so Dessiner and CelluleEn find the
  // same column again by division. At a width of 744 with 5 days: (744 - 24) / 5 = 144 a column,
  // 720 in all. A column is never narrower than 20, and no days count as one to avoid dividing by
  // zero.
  const Integer largeur = std::max<Integer>((Width() - 24 - LargeurTitresPlaces) / std::max<Integer>(jours_, 1), 20);
  GrilleStandard->SetBounds(12, HautGrille, LargeurTitresPlaces + largeur * std::max<Integer>(jours_, 1),
                            std::max<Integer>(HauteurPlace() * places_, 20));
  GrilleStandard->Invalidate();
}

void TFicheStandard::ChoisirPinceau(Byte pinceau) {
  pinceau_ = pinceau;
  BtnIndisponibilites->SetEnfonce(pinceau == PinceauIndispo);
  BtnVoeux->SetEnfonce(pinceau == PinceauVoeu);
  // The no-drop cursor is how a read-only grid shows itself; otherwise the cursor follows the
  // brush.
  GrilleStandard->SetCursor(!ReglagesBaseModifiables()        ? TCursor(crNoDrop)
                            : pinceau == PinceauIndispo       ? TCursor(CurseurPinceauRouge)
                                                              : TCursor(CurseurPinceauVert));
}

void TFicheStandard::CBChoixChange() { Preparer(); }

// Turns a point into a cell, capping at the last day and place. With 5 columns of 144 pixels, x =
// 300 gives day 2, and x = 900 gives 6, brought back to 4. False when the grid has no cells.
bool TFicheStandard::CelluleEn(Integer x, Integer y, Integer& jour, Integer& place) const {
  if (jours_ <= 0 || places_ <= 0) return false;
  const Integer largeur = (GrilleStandard->Width() - LargeurTitresPlaces) / jours_;
  if (largeur <= 0) return false;
  jour = std::min<Integer>((x - LargeurTitresPlaces) / largeur, jours_ - 1);
  place = std::min<Integer>(y / HauteurPlace(), places_ - 1);
  return jour >= 0 && place >= 0;
}

void TFicheStandard::Dessiner() {
  TCanvas* c = GrilleStandard->Canvas();
  if (jours_ <= 0 || places_ <= 0) return;
  const Integer largeur = (GrilleStandard->Width() - LargeurTitresPlaces) / jours_, hauteur = HauteurPlace();
  for (Integer j = 0; j < jours_; ++j)
    for (Integer p = 0; p < places_; ++p) {
      const Cardinal cellule = trait_->Cellule(j, p);
      // Unavailability wins over a wish when a cell carries both bits.
      c->Brush()->SetColor((cellule & BitIndisponible) ? clRed : (cellule & BitSouhait) ? clGreen : clWhite);
      // Stopping one pixel short on the right and at the bottom leaves a thin line between
      // neighbouring cells.
      const TRect r{LargeurTitresPlaces + j * largeur, p * hauteur, LargeurTitresPlaces + (j + 1) * largeur - 1,
                    (p + 1) * hauteur - 1};
      c->FillRect(r);
    }
}

bool TFicheStandard::Appuyer(Integer jour, Integer place) {
  if (!ReglagesBaseModifiables() || !trait_) return false;
  // The copy must be taken before the stroke touches its first cell, since Relacher finds what
  // changed by comparing with it.
  avant_ = trait_->Cellules();
  trait_->Appuyer(jour, place, pinceau_);
  ModePeindre = trait_->Peindre();
  GrilleStandard->Invalidate();
  return trait_->EnCours();
}

void TFicheStandard::Deplacer(Integer jour, Integer place) {
  // An empty rectangle means there is nothing to redraw.
  if (!trait_ || trait_->Deplacer(jour, place).Vide()) return;
  GrilleStandard->Invalidate();
}

// Ends the stroke and writes its changes. False when no stroke is running, when the settings may
// not be modified or when the kind has no default resource.
bool TFicheStandard::Relacher() {
  if (!trait_ || !trait_->EnCours()) return false;
  const TRectangleCellules r = trait_->Relacher();
  GrilleStandard->Invalidate();
  if (!ReglagesBaseModifiables()) return false;
  const Cardinal ressource = RessourceParDefautHook(Genre());
  if (ressource == 0) return false;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Written run by run of the cells the stroke changed, day by day: a wish
  // is never written where the cell stays unavailable, and an
  // unavailability painted over a wish removes that wish.
  const std::vector<Cardinal>& apres = trait_->Cellules();
  // Writes the runs of one bit in one direction, setting it or clearing it. The loop goes one
  // place past r.Bas, where change is false, so that a run touching the bottom is closed too. With
  // Haut = 2, Bas = 5 and changes at 3, 4 and 5, debut becomes 3 and the step p = 6 writes places
  // 3 to 5 in one call.
  auto ecrire = [&](Byte pinceau, Cardinal bit, bool peindre) {
    for (Integer j = r.Gauche; j <= r.Droite; ++j) {
      Integer debut = -1;
      for (Integer p = r.Haut; p <= r.Bas + 1; ++p) {
        bool change = false;
        if (p <= r.Bas) {
          const std::size_t i = std::size_t(j * places_ + p);
          change = ((avant_[i] & bit) != 0) != ((apres[i] & bit) != 0) && ((apres[i] & bit) != 0) == peindre;
        }
        if (change && debut < 0) debut = p;
        if (!change && debut >= 0) {
          ServicesFicheGrilleDisponibilites.MarquerRectangle({ressource}, annee, j, debut, j, p - 1, pinceau, peindre);
          debut = -1;
        }
      }
    }
  };
  ServicesFicheGrilleDisponibilites.SignalerModification();
  // Written under the wait window: a stroke over a whole week touches many
  // records.
  FairePatienterAvecParametre(TraduireCle("EcrStandVeuillezPatienter"), [&] {
    // Removals come before additions. A cell going from wish to unavailable loses its wish in the
    // first pass and gets its unavailability in the third.
    ecrire(PinceauVoeu, BitSouhait, false);
    ecrire(PinceauIndispo, BitIndisponible, false);
    ecrire(PinceauIndispo, BitIndisponible, true);
    ecrire(PinceauVoeu, BitSouhait, true);
  });
  return true;
}
