// The links frame (see the header).
#include "screens/curricula/subdivision/FicheAffichageLiens.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/subdivision/FichesLiens.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Shows the links between the part or class selected in the classes list and other parts, and lets
// the user switch them or open the entry and settings dialogs. InitialiserFiche makes liens_ the
// current links data and builds the columns, Actualiser fills that data from the selection and
// ends with Disposer, and Terminer undoes what InitialiserFiche changed. Cells are painted
// straight from liens_ by row number, so row counts and data have to change together. reference_,
// elevesGeres_ and nomClasse_, set by Actualiser, steer both the layout and the drawing.
constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurLabel = 20;
constexpr Integer HauteurLigne = 20;
constexpr Integer LargeurLien = 40;
constexpr Integer CoteImage = 18;  // the pencil and the two settings pictures

// The title (its settings button), the links of the part in their panel
// (the classes' title and list), the other classes' title and list, the
// message without selection. Placed by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheAffichageLiens, TitreListeLiens))},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, PanelFenetreLiens)),
     .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageLiens, TitreListeClasses)),
     .Parent = "PanelFenetreLiens"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageLiens, ListeLiens)), .Parent = "PanelFenetreLiens"},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, TitreListeAutresClasses))},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, ListePartiesAutresClasses))},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, LabelMessageAucuneSelection))},
};

// The own resource of the one selected row of the classes list (0 when
// not exactly one row is selected).
Cardinal ElementSelectionne() {
  // Both tables are tested because going from a relation to its resource needs them; more than one
  // selected row gives 0, just like none.
  const TypeInfosListe& infos = InfosListes[TypeListeClasses];
  if (infos.Selection.NombreElements != 1 || !Ressources() || !RelationsRessources()) return 0;
  // The resource's number is read before the guard goes out of scope, so the caller gets the
  // number while the position is left to the guard.
  TGardePosition garde(UniteRessources);
  return AllerRessourceDeRelation(infos.Selection.Elements[0]) ? UniteRessources.Courant() : 0;
}

const char* NomImage(TImageLien image) {
  switch (image) {
    case TImageLien::LienEntrePartie: return "LienEntrePartie";
    case TImageLien::LienAvecEtudiants: return "LienAvecEtudiants";
    case TImageLien::EtudiantsSansLien: return "LienEtudiantsSansLien";
    case TImageLien::EtudiantsSansLienBlanc: return "LienEtudiantsSansLienBlanc";
    // An aspect without picture gives null, which Image passes on and the painters take as nothing
    // to draw.
    default: return nullptr;
  }
}

}  // namespace

TFicheAffichageLiens::TFicheAffichageLiens(TComponent* owner) : TQSSkinFrame(owner) {}

// The global pointer may still designate this frame's liens_, which dies with it. It is cleared
// just in that case, so that another frame's data stays current.
TFicheAffichageLiens::~TFicheAffichageLiens() {
  if (AffichageLiens == &liens_) AffichageLiens = nullptr;
}

// Builds the controls in two sets, the main ones and then the small pictures and pencils, and
// connects their events. Columns are left to InitialiserFiche, as they are rebuilt for each
// display.
bool TFicheAffichageLiens::Construire() {
  controles_.Construire(kControles);
  // The pens and the settings pictures beside the titles, each in a panel
  // of its own that owns it.
  TControlesNommes& images = controlesImages_;
  // The second set looks up parents by name among its own controls; the panel, created by the
  // first set, has to be made known to it before the lines that name it as parent.
  images.Nommer(SansNom("PanelFenetreLiens"), PanelFenetreLiens);
  images.Construire(LignesBoutonImage(SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, PanelCrayonClasse)),
                                      SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, BtnCrayonClasse)), "PanelFenetreLiens",
                                      CoteImage));
  // The pencil has the same parent as the list it lies on: the links' panel for the first list,
  // none named for this one. PlacerCrayon relies on this when it adds the list's Left and Top.
  images.Construire(LignesBoutonImage(SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, PanelCrayonAutre)),
                                      SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, BtnCrayonAutre)), nullptr, CoteImage));
  images.Construire(LignesPanneauCarre(SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, PanelImage2)),
                                       SansNom(Q_MEMBRE(TFicheAffichageLiens, Image2)), "PanelFenetreLiens", CoteImage,
                                       kImage));
  images.Construire(LignesPanneauCarre(SansNom(Q_LIE_MEMBRE(TVueAffichageLiens, TFicheAffichageLiens, PanelImage3)),
                                       SansNom(Q_MEMBRE(TFicheAffichageLiens, Image3)), nullptr, CoteImage, kImage));
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  TitreListeLiens->SetHintConfiguration(TraduireCle("EcrParamLiensParametresDesLiens"));
  TitreListeLiens->OnConfigurationClick = [this](TObject*) { OuvrirParametres(); };
  for (TQSFlatBoutonImage* b : {BtnCrayonClasse, BtnCrayonAutre})
    ChargerBoutonImage(b, "crayon", TraduireCle("EcrAffLiensSaisieLienHint"));
  BtnCrayonClasse->OnClick = [this](TObject*) { OuvrirSaisieLiens(false); };
  BtnCrayonAutre->OnClick = [this](TObject*) { OuvrirSaisieLiens(true); };
  // The two setting pictures open the same dialog as the button in the title.
  for (TImage* i : {Image2, Image3}) {
    i->SetCenter(true);
    i->OnClick = [this](TObject*) { OuvrirParametres(); };
  }
  imageEtudiant_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "EtudiantQuiGonfle"));
  imageMain_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "PetiteMainQuiGonfle"));
  for (TQSSkinListe* l : {ListeLiens, ListePartiesAutresClasses}) {
    l->Liste()->SetDefaultRowHeight(HauteurLigne);
    // Rows come from the computed links, so neither list creates or deletes any; what can be
    // changed is the link of an existing row, and that outside consultation.
    l->SurRequeteCreation = [](TObject*, TListCoord) { return false; };
    l->SurRequeteSuppression = [](TObject*, TListCoord) { return false; };
    l->SurRequeteModification = [](TObject*, TListCoord) { return ModeTravail != ModeConsultation; };
  }
  return true;
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicheAffichageLiens::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichageLiens::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  Disposer();
}

// The classes list's deploy button does the switch when it has one (the
// list sorted and its button set as by a click).
void TFicheAffichageLiens::BasculerListeClasses() {
  // The list or its frame may be absent, and the button may have no handler; the composition is
  // then switched directly.
  IAffichageListe* liste = InfosListe(TypeListeClasses);
  TQSSkinListe* l = liste ? liste->Liste() : nullptr;
  if (l && l->AscenseurV()->BoutonDeploiement && l->OnBoutonDeploiementClick)
    l->OnBoutonDeploiementClick(l);
  else
    BasculerAffichageComposition();
}

void TFicheAffichageLiens::MontrerDeploiementListeClasses(bool montrer) {
  IAffichageListe* liste = InfosListe(TypeListeClasses);
  TQSSkinListe* l = liste ? liste->Liste() : nullptr;
  if (!l || !l->AscenseurV()->BoutonDeploiement) return;
  // Hiding the button keeps the parts unfolded while the links are displayed; the scroll bar is
  // then told to work out its own visibility again.
  l->AscenseurV()->BoutonDeploiement->SetVisible(montrer);
  l->AscenseurV()->MettreAJourVisibilite();
}

// Runs when the display becomes current and must be paired with Terminer. Actualiser does nothing
// until actifs_ is set here.
void TFicheAffichageLiens::InitialiserFiche() {
  AffichageLiens = &liens_;
  actifs_ = true;
  // A part is chosen in the classes list: the list shows the parts under
  // the classes while the display is current.
  compositionBasculee_ = GenreListeCourante == GenreClasse && !OptionsComposition[GenreClasse];
  if (compositionBasculee_) BasculerListeClasses();
  // The button is hidden after the switch, which may have gone through that button's own click
  // handler.
  MontrerDeploiementListeClasses(false);
  ConstruireColonnes(ListeLiens, false);
  ConstruireColonnes(ListePartiesAutresClasses, true);
}

void TFicheAffichageLiens::Terminer() {
  // The folding is undone if this frame did the unfolding and the classes list is still current
  // with its parts shown; otherwise a switch would unfold it instead.
  if (compositionBasculee_ && GenreListeCourante == GenreClasse && OptionsComposition[GenreClasse])
    BasculerListeClasses();
  compositionBasculee_ = false;
  MontrerDeploiementListeClasses(true);
  // The two lists are freed before the global pointer is cleared, since these calls receive no
  // data of their own.
  LibererLiensDeLaPartie();
  LibererPartiesAElevesCommuns();
  if (AffichageLiens == &liens_) AffichageLiens = nullptr;
  actifs_ = false;
}

// Recomputes the reference, the visible controls, both lists and their titles, in that order, and
// lays the frame out last. Outside the span between InitialiserFiche and Terminer it returns at
// once.
void TFicheAffichageLiens::Actualiser(Byte) {
  if (!actifs_) return;
  // Makes this frame's links the current ones for the calls below, which work without being handed
  // them.
  TAffichageLiensCourant courant(liens_);
  // Kept as a member because the layout and the link column depend on it after this call.
  elevesGeres_ = ParametresEtablissement.GestionParEleves;
  TitreListeLiens->SetText(" " + TraduireCle("EcrAffLiensTitreBandeJaune"));
  LabelMessageAucuneSelection->SetCaption(
      TraduireCle(elevesGeres_ ? Q_CLE_TRADUCTION("EcrAffLiensAucuneSelection")
                               : Q_CLE_TRADUCTION("EcrAffLiensAucuneSelectionSansDiplome")));
  reference_ = ElementSelectionne();
  const TDonneesAffichageLiens d{.Selection = reference_ != 0,
                                 .Classe = reference_ != 0 && GenreDeRessource(reference_) == GenreClasse,
                                 .ElevesGeres = elevesGeres_,
                                 .Saisie = ModeTravail != ModeConsultation};
  const bool montre = LiensMontres(d);
  // When nothing is to be shown the reference is dropped before the lists are built, so they are
  // built from an empty selection and a click can no longer switch a link.
  if (!montre) reference_ = 0;
  const TVueAffichageLiens vue = VueAffichageLiens(d);
  controles_.Appliquer(vue);
  controlesImages_.Appliquer(vue);
  // The settings open from the title band, the pencils from the lists.
  TitreListeLiens->SetBoutonConfiguration(montre && elevesGeres_);
  if (TitreListeLiens->BoutonConfiguration())
    TitreListeLiens->SetHintConfiguration(TraduireCle("EcrParamLiensParametresDesLiens"));
  // Without base parameters the test stops at the null pointer and the hand picture is used.
  AffecterImageReglage(Image3, ParametresBase() && ParametresBase()->LienSelonAutresClasses());
  // The builders take a set: one element for a reference, an empty set for 0.
  const TEnsembleNumeros selection(reference_ ? std::vector<Cardinal>{reference_} : std::vector<Cardinal>{});
  ConstruireLiensDeLaPartie(selection);
  // Parts sharing students make sense when students are managed; otherwise the list is just
  // created, so its size can still be read below.
  if (elevesGeres_)
    ConstruirePartiesAElevesCommuns(selection);
  else
    CreerPartiesAElevesCommuns();
  // The class the selection belongs to, 0 without one. Its name goes into the panel's title and
  // the third column's heading, and its own setting chooses the second picture.
  const Cardinal classeE = reference_ ? RessourceDeRattachement(reference_) : 0;
  nomClasse_ =
      UniteRessources.SurNumero(classeE, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
  TitreListeClasses->SetCaption(" " + TraduireCle("EcrAffLiensTitreClasses") + " " + nomClasse_);
  AffecterImageReglage(Image2,
                       UniteRessources.SurNumero(classeE, false, [] { return Ressources()->LiensSelonEleves() != 0; }));
  TitreListeAutresClasses->SetCaption(" " + TraduireCle("EcrAffLiensTitreAutresClasses"));
  // The row counts follow the data just built, as the painters use the row number as index into
  // it.
  ListeLiens->ActualiserNombreLignes(Integer(liens_.LiensDeLaPartie.size()), 0, 0);
  ListePartiesAutresClasses->ActualiserNombreLignes(Integer(liens_.PartiesAElevesCommuns.size()), 0, 0);
  // The layout comes after the captions, since the pictures are placed by measuring the titles'
  // text.
  Disposer();
}

// Switches the link between the reference and the part of the given data row, counted from 1. Row
// 3 is element 2 of the list that autresClasses picks; a row outside that list gives no part and
// changes nothing.
void TFicheAffichageLiens::BasculerLigne(bool autresClasses, Integer ligne) {
  const std::size_t i = std::size_t(ligne - 1);
  Cardinal x = 0;
  // Row 0 or less would make i wrap round to a huge index; the return comes before i is used.
  if (ligne < 1) return;
  if (!autresClasses && i < liens_.LiensDeLaPartie.size()) x = liens_.LiensDeLaPartie[i].Partie;
  if (autresClasses && i < liens_.PartiesAElevesCommuns.size()) x = liens_.PartiesAElevesCommuns[i].Ressource;
  if (x == 0 || reference_ == 0) return;
  // The modification is signalled if the switch took place, but the display is refreshed either
  // way.
  if (BasculerLienPartie(reference_, x)) SignalerModificationDonnees();
  Actualiser(0);
}

// --- layout and columns -----------------------------------------------------------------------

void TFicheAffichageLiens::Disposer() {
  // Before Construire there are no controls to place.
  if (!TitreListeLiens) return;
  // The frame's own controls in its client size read once: placing them can
  // show or hide its scroll bars.
  const Integer l = ClientWidth(), h = ClientHeight();
  TitreListeLiens->SetBounds(0, 0, l, HauteurTitre);
  LabelMessageAucuneSelection->SetBounds(4, std::max<Integer>((h - 32) / 2, 0), std::max<Integer>(l - 8, 0), 32);
  const bool classe = reference_ != 0 && GenreDeRessource(reference_) == GenreClasse;
  Integer bas = HauteurTitre;
  // Without students the links' panel takes the height under the title. With a class it is
  // flattened to 0 and the other classes move up, as bas stays at 22.
  if (!elevesGeres_) {
    PanelFenetreLiens->SetBounds(0, HauteurTitre, l, std::max<Integer>(h - HauteurTitre - 3, 0));
  } else if (classe) {
    PanelFenetreLiens->SetBounds(0, HauteurTitre, l, 0);
  } else {
    // For a part, 233 pixels are kept below the panel: 6 + 20 + 6 for the second title and its
    // gaps, 194 for its list and 7 of margin. With h = 600 the panel is 339 high and ends at 367,
    // the title starts at 373 and the list runs from 399 to 593.
    PanelFenetreLiens->SetBounds(0, HauteurTitre + 6, l, std::max<Integer>(h - HauteurTitre - 6 - 233, 0));
    bas = PanelFenetreLiens->Top() + PanelFenetreLiens->Height();
  }
  // In the links' panel, its title over its list.
  const Integer largeurLiens = PanelFenetreLiens->ClientWidth();
  TitreListeClasses->SetBounds(0, 0, largeurLiens, HauteurLabel);
  ListeLiens->SetBounds(0, HauteurLabel + 4, largeurLiens,
                        std::max<Integer>(PanelFenetreLiens->ClientHeight() - HauteurLabel - 4, 0));
  // Title and list of the other classes get a height of 0 when students are not managed.
  TitreListeAutresClasses->SetBounds(0, bas + 6, l, elevesGeres_ ? HauteurLabel : 0);
  const Integer haut = bas + 6 + HauteurLabel + 6;
  ListePartiesAutresClasses->SetBounds(0, haut, l,
                                       elevesGeres_ ? (classe ? std::max<Integer>(h - haut, 0) : 194) : 0);
  for (TQSSkinListe* liste : {ListeLiens, ListePartiesAutresClasses}) {
    // Widths are set by column name, so a list whose three columns are not built yet is passed
    // over.
    if (liste->NombreColonnes() < 3) continue;
    const Integer w = std::max<Integer>(liste->Width() - GetSystemMetrics(SM_CYVSCROLL) - 7 - LargeurLien, 0);
    liste->SetLargeurColonneParNom("1", 2 * w / 5);
    liste->SetLargeurColonneParNom("2", LargeurLien);
    // The last column takes the remainder and not three fifths, so rounding loses no pixel: w =
    // 101 gives 40 and 61.
    liste->SetLargeurColonneParNom("3", w - 2 * w / 5);
  }
  // The pencils follow the columns, as their place is computed from the link column's position and
  // width.
  PlacerCrayon(PanelCrayonClasse, ListeLiens);
  PlacerCrayon(PanelCrayonAutre, ListePartiesAutresClasses);
  // The pictures 5 pixels after their label's text.
  auto apres = [](TPanel* panneau, TLabel* label, TQSSkinListe* liste) {
    TCanvas* canvas = liste->Liste()->Canvas();
    TFont avant;
    avant.Assign(*canvas->Font());
    canvas->Font()->Assign(*label->Font());
    const Integer x = label->Left() + canvas->TextWidth(label->Caption()) + 5;
    canvas->Font()->Assign(avant);
    panneau->SetBounds(x, label->Top() + (label->Height() - CoteImage) / 2, CoteImage, CoteImage);
  };
  apres(PanelImage2, TitreListeClasses, ListeLiens);
  apres(PanelImage3, TitreListeAutresClasses, ListePartiesAutresClasses);
}

// The pencil over the link column's title cell.
void TFicheAffichageLiens::PlacerCrayon(TPanel* panneau, TQSSkinListe* liste) {
  // Until the columns exist, the link column is taken to start at 0 with its usual width. In a
  // column 40 wide the pencil is shifted by (40 - 18) / 2 = 11 pixels.
  const Integer x = liste->NombreColonnes() >= 3 ? std::max<Integer>(liste->PositionXColonne("2"), 0) : 0;
  const Integer w = liste->NombreColonnes() >= 3 ? liste->LargeurColonneParNom("2") : LargeurLien;
  // The pencil is at most as high as the list allows, so over a list of height 0 it vanishes too.
  panneau->SetBounds(liste->Left() + x + std::max<Integer>((w - CoteImage) / 2, 0), liste->Top() + 1, CoteImage,
                     std::min<Integer>(CoteImage, std::max<Integer>(liste->Height() - 1, 0)));
  // List and pencil overlap in the same parent; without this the list could cover the button.
  panneau->BringToFront();
}

// Shows the student picture when links follow the students and the hand picture when they do not.
// Both were loaded once in Construire and stay held by the frame.
void TFicheAffichageLiens::AffecterImageReglage(TImage* image, bool selonEleves) {
  image->Picture()->SetGraphic(selonEleves ? imageEtudiant_.get() : imageMain_.get());
}

// Gives a list its three columns: the reference's side, the link, the other part. Former columns
// go first, because InitialiserFiche calls this at each display.
void TFicheAffichageLiens::ConstruireColonnes(TQSSkinListe* liste, bool autresClasses) {
  liste->SupprimerColonnes();
  // The heading's text is worked out while painting, so it follows reference_ and nomClasse_
  // without the columns being built again.
  auto titre = [this, autresClasses](Integer colonne) {
    return [this, autresClasses, colonne](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      std::string texte;
      const bool classe = reference_ != 0 && GenreDeRessource(reference_) == GenreClasse;
      if (colonne == 1)
        texte = TraduireCle(classe ? Q_CLE_TRADUCTION("EcrAffLiensDiplomeSelectionne")
                                   : Q_CLE_TRADUCTION("EcrAffLiensTDSelectionne"));
      else if (colonne == 3)
        texte = autresClasses ? TraduireCle("EcrAffLiensListeDePartieOuDiplome")
                              : TraduireCle("EcrAffLiensAutresTDDe") + " " + nomClasse_;
      TCanvas* canvas = l->Canvas();
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
      // The link column has no text: its heading is a picture drawn over the background that the
      // empty text has just painted.
      if (colonne == 2)
        if (TGraphic* g = Image(TImageLien::LienEntrePartie)) DessinerImageCentree(g, canvas, rect);
    };
  };
  auto cellule = [this, autresClasses](Integer colonne) {
    return [this, autresClasses, colonne](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(l, autresClasses, colonne, row, rect);
    };
  };
  // Validating a cell of any of the three columns switches the row's link in place of starting an
  // edit. The mode is tested again here, and the grid's row is turned into a data row first.
  auto bascule = [this, autresClasses](TOWKCustomList* l, Integer, Integer row, bool& continuer,
                                       TypeToucheDeValidation&) {
    continuer = false;
    if (ModeTravail != ModeConsultation) BasculerLigne(autresClasses, l->LigneDonnee(row));
  };
  // These widths are provisional; Disposer replaces them once the list's size is known.
  liste->AjouterColonne("1", 50, titre(1), nullptr, cellule(1), bascule);
  liste->AjouterColonne("2", 20, titre(2), nullptr, cellule(2), bascule);
  liste->AjouterColonne("3", 70, titre(3), nullptr, cellule(3), bascule);
}

// --- drawing ----------------------------------------------------------------------------------

TGraphic* TFicheAffichageLiens::Image(TImageLien image) {
  const char* nom = NomImage(image);
  if (!nom) return nullptr;
  // Each picture is loaded the first time it is needed and kept for later paintings. The entry
  // stays null if loading gave nothing, and the next call then tries again.
  std::unique_ptr<TGraphic>& g = images_[image];
  if (!g) g.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  return g.get();
}

void TFicheAffichageLiens::DessinerCellule(TOWKCustomList* liste, bool autresClasses, Integer colonne, Integer row,
                                           const TRect& rect) {
  // Painting can happen outside Actualiser, and the name functions below receive just an index, so
  // this frame's links are made current again.
  TAffichageLiensCourant courant(liens_);
  TCanvas* canvas = liste->Canvas();
  const Integer ligne = liste->LigneDonnee(row);
  const std::size_t i = std::size_t(ligne - 1);
  const std::size_t n = autresClasses ? liens_.PartiesAElevesCommuns.size() : liens_.LiensDeLaPartie.size();
  // Rows without data are painted empty. The test on ligne comes first, as i has wrapped round to
  // a huge value for row 0.
  if (ligne < 1 || i >= n) {
    DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  if (colonne == 2) {
    const Cardinal x = autresClasses ? liens_.PartiesAElevesCommuns[i].Ressource : liens_.LiensDeLaPartie[i].Partie;
    // The aspect decides both picture and background from the two resources, the list concerned,
    // the students' management and the row's selection.
    const TAspectLien a = AspectLien(reference_, x, autresClasses, elevesGeres_, liste->LigneEstSelectionnee(ligne));
    // The brush is set before the empty text, which paints the background with it; the picture
    // then goes on top.
    if (a.CouleurLigne) canvas->Brush()->SetColor(CouleurLignesListe(liste));
    DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    if (TGraphic* g = Image(a.Image)) DessinerImageCentree(g, canvas, rect);
    return;
  }
  std::string texte;
  // Column 1 names the reference's side and column 3 the other part, each from the list this cell
  // belongs to.
  if (colonne == 1)
    texte = autresClasses ? NomReferenceEleves(i) : NomReferenceLien(i);
  else
    texte = autresClasses ? NomPartieEleves(i) : NomPartieLien(i);
  DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

// Opens the link entry dialog for one of the two lists. It needs a reference and a mode that
// allows changes, whereas OuvrirParametres tests neither.
void TFicheAffichageLiens::OuvrirSaisieLiens(bool autresClasses) {
  if (reference_ == 0 || ModeTravail == ModeConsultation) return;
  auto* fiche = NewForm<TFicheSaisieLien>(Application, this, autresClasses);
  AppliquerDonneesSkin(fiche, 1);
  fiche->ShowModal();
  fiche->Free();
  // The dialog's result is not looked at: the lists are rebuilt however it was closed.
  Actualiser(0);
}

void TFicheAffichageLiens::OuvrirParametres() {
  // The settings can be opened without a selection; the dialog then receives class 0.
  const Cardinal classe = reference_ ? RessourceDeRattachement(reference_) : 0;
  auto* fiche = NewForm<TFicheParamLiens>(Application, this, classe);
  AppliquerDonneesSkin(fiche, 1);
  fiche->ShowModal();
  // The form is freed once its modal loop has ended, before the display is rebuilt with the
  // settings as they now stand.
  fiche->Free();
  Actualiser(0);
}
