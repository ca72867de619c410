/*
 * Moves rooms between a group of rooms and the free rooms that cover it wholly or partly, and
 * distributes the group's courses over its rooms. Actualiser ends the work on the former group,
 * takes the one selected in the rooms list into groupe_ and, if there is one, calls Ouvrir, which
 * loads the group's shared state; Fermer must end it before another is taken. While ouvert_ holds,
 * RemplirListes fills the three lists. Buttons, double clicks and drags end in Ajouter or Retirer,
 * and a change goes through EnregistrerEtAfficher, which saves it and fills the lists again.
 */
#include "screens/settings/rooms/FicheGeneration.h"

#include <algorithm>
#include <functional>

#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/GenerationGroupe.h"
#include "viewmodel/settings/GestionGroupesSalles.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurLigne = 19;
constexpr Integer HauteurLibelle = 18;
constexpr Integer LargeurBouton = 30;
constexpr Integer HauteurBouton = 24;
// TColor holds blue, green, red from the high byte down, so this is a mid green; it marks a drop
// that Deposer passes on to Ajouter or Retirer.
constexpr TColor CouleurFantomeCible = TColor(0x008000);

// The title band (its protection dot and owner's initials), the message
// without a group, and the panel of the three lists with their titles, the
// extracted rooms' box and the buttons; the layout is Disposer's.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 600, .H = 500},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, PanelNomGroupe)), .L = 185,
     .H = HauteurTitre},
    {.Genre = kImage, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, ImageProtection)), .Parent = "PanelNomGroupe", .X = 4,
     .Y = 6, .L = 10, .H = 10},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, PanelProtection)), .Parent = "PanelNomGroupe",
     .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, LabelMessageAucuneSelection)),
     .Legende = "EcrGenerSelectionnezUnGroupeDeSalles"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, PanelGenererSalle)), .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, PanelTitreListeSallesDuGroupe)),
     .Parent = "PanelGenererSalle"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, PanelTitreDispo)), .Parent = "PanelGenererSalle"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, LabelLibreTotal)), .Parent = "PanelGenererSalle",
     .Legende = "EcrGenerSallesCouvrantTotalement"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, LabelLibrePartiel)), .Parent = "PanelGenererSalle",
     .Legende = "EcrGenerSallesCouvrantPartiellement"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, ListeSallesDuGroupe)), .Parent = "PanelGenererSalle"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, ListeSallesTotales)), .Parent = "PanelGenererSalle"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, ListeSallesPartielles)), .Parent = "PanelGenererSalle"},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_MEMBRE(TFicheGeneration, CheckBoxSallesExtraites)),
     .Parent = "PanelGenererSalle", .Legende = "EcrGenerSallesExtraites"},
    {.Genre = kBoutonLibre, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, BtnGenerer)), .Parent = "PanelGenererSalle",
     .L = 130, .H = HauteurBouton, .Legende = "SupConstRépartir_les_cours4"},
    {.Genre = kBoutonLibre, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, BtnAjouterSalleTotale)),
     .Parent = "PanelGenererSalle", .L = LargeurBouton, .H = HauteurBouton, .Texte = "<<"},
    {.Genre = kBoutonLibre, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, BtnAjouterSallePartielle)),
     .Parent = "PanelGenererSalle", .L = LargeurBouton, .H = HauteurBouton, .Texte = "<<"},
    {.Genre = kBoutonLibre, .Nom = SansNom(Q_LIE_MEMBRE(TVueGeneration, TFicheGeneration, BtnSupprimerSalleTotale)),
     .Parent = "PanelGenererSalle", .L = LargeurBouton, .H = HauteurBouton, .Texte = ">>"},
};

// The buttons' column between the group's list and the free ones, and the
// extracted rooms' box at the top right.
constexpr Integer LargeurMilieu = 76, LargeurCaseExtraites = 140;
// 30: the titles start at 6, are 18 high and leave 6 below. AvantMoitie then comes to -30 - 54 =
// -84, so a panel 400 high gives halves of (400 - 84) / 2 = 158.
constexpr Integer HautListes = 6 + HauteurLibelle + 6;
// A half's height is (ph + AvantMoitie) / 2: bas - 54 with bas = ph - 30.
constexpr Integer AvantMoitie = -(HauteurBouton + 6) - (HautListes + 18 + 6);

// The protection's initials at the title band's right end; in the panel
// below the band (its outer size pw x ph), the group's list at the left,
// g = max((pw - 76) / 2, 60) wide, down to the distribution button's row
// bas = max(ph - 30, 60); the free rooms from x = g + 76 to the
// right edge, in two halves of moitie = max((bas - 54) / 2, 40) each, and
// the move buttons between. Each side is one term: an inner minimum (of g,
// of bas) binds only where the outer one does too, and pw - (pw - 76) / 2 is
// (pw + 77) / 2 wherever the side's own minimum does not bind. The panel's
// lines are measured in its outer size.
constexpr TCote kGaucheDroite = cote::PartL(1, 2, LargeurMilieu, 60 + LargeurMilieu, -LargeurMilieu);
// The extra 1 rounds the half up, so that left edge and width add up to pw where no minimum binds:
// 338 + 262 for 600, 338 + 263 for 601. Without it an odd width would leave one blank pixel at the
// right.
constexpr TCote kLargeurDroite = cote::PartL(1, 2, -LargeurMilieu, 60, LargeurMilieu + 1);
// A half less its label and the blank under it: 158 - 24 = 134 for a panel 400 high, and at least
// 30.
constexpr TCote kHauteurMoitie = cote::PartH(1, 2, -HauteurLibelle - 6, 30, AvantMoitie);
// With the same panel the first list runs from 54 to 188, so the second label at 36 + 158 = 194
// keeps 6 below it. The minimum 76 is 36 plus the least half, 40.
constexpr TCote kHautMoitie2 = cote::PartH(1, 2, HautListes + 6, HautListes + 46, AvantMoitie);
// At a panel height of 400 the three move buttons start at 164, 194 and 224; each is 24 high,
// which leaves 6 between them. The upper one ends at 188, level with the first free list.
const TDispositionControle kDisposition[] = {
    {"PanelProtection", cote::L(-60, 0), cote::Fixe(4), cote::Fixe(56), cote::Fixe(HauteurTitre - 6),
     "PanelNomGroupe", 0, true},
    {"PanelTitreListeSallesDuGroupe", cote::Fixe(0), cote::Fixe(6), cote::PartL(1, 2, 0, 60, -LargeurMilieu),
     cote::Fixe(HauteurLibelle), nullptr, 0, true},
    {"ListeSallesDuGroupe", cote::Fixe(0), cote::Fixe(HautListes), cote::PartL(1, 2, 0, 60, -LargeurMilieu),
     cote::H(-HauteurBouton - 6 - 18 - HauteurLibelle, 40), nullptr, 0, true},
    {"PanelTitreDispo", kGaucheDroite, cote::Fixe(6),
     cote::PartL(1, 2, -LargeurMilieu - LargeurCaseExtraites, 40, LargeurMilieu + 1), cote::Fixe(HauteurLibelle),
     nullptr, 0, true},
    {"CheckBoxSallesExtraites", cote::L(-LargeurCaseExtraites), cote::Fixe(6), cote::Fixe(LargeurCaseExtraites),
     cote::Fixe(HauteurLibelle), nullptr, 0, true},
    {"LabelLibreTotal", kGaucheDroite, cote::Fixe(HautListes), kLargeurDroite, cote::Fixe(HauteurLibelle), nullptr, 0,
     true},
    {"ListeSallesTotales", kGaucheDroite, cote::Fixe(HautListes + HauteurLibelle + 6), kLargeurDroite, kHauteurMoitie,
     nullptr, 0, true},
    {"LabelLibrePartiel", kGaucheDroite, kHautMoitie2, kLargeurDroite, cote::Fixe(HauteurLibelle), nullptr, 0, true},
    {"ListeSallesPartielles", kGaucheDroite, cote::PartH(1, 2, HautListes + 30, HautListes + 70, AvantMoitie),
     kLargeurDroite, kHauteurMoitie, nullptr, 0, true},
    {"BtnGenerer", cote::ADroite(-6), cote::H(-HauteurBouton - 6, 60), cote::Propre(), cote::Fixe(HauteurBouton),
     nullptr, 0, true},
    {"BtnSupprimerSalleTotale", cote::PartL(1, 2, 12, 72, -LargeurMilieu), kHautMoitie2, cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton), nullptr, 0, true},
    {"BtnAjouterSalleTotale", cote::PartL(1, 2, 12 + LargeurBouton + 6, 72 + LargeurBouton + 6, -LargeurMilieu),
     cote::PartH(1, 2, HautListes - HauteurBouton, HautListes - HauteurBouton + 40, AvantMoitie),
     cote::Fixe(LargeurBouton), cote::Fixe(HauteurBouton), nullptr, 0, true},
    {"BtnAjouterSallePartielle", cote::PartL(1, 2, 12 + LargeurBouton + 6, 72 + LargeurBouton + 6, -LargeurMilieu),
     cote::PartH(1, 2, HautListes + 36, HautListes + 76, AvantMoitie), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton), nullptr, 0, true},
};

// The name of a room, followed by its group's name in brackets.
std::string NomSalle(Cardinal salle) {
  if (salle == 0 || !Ressources()) return {};
  // The name and its group are read from the record XiLire makes current. The guard puts the
  // resources' position back on every way out, since this also runs while cells are drawn, where
  // the calling code must not find its record changed.
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), salle)) return {};
  std::string nom = LireChaineCourte(Ressources()->Nom, 30);
  const std::string groupe = NomGroupeDeSalle();
  if (!groupe.empty()) nom += " (" + groupe + ")";
  return nom;
}

// An unknown room gives an empty text, a capacity of 0 a dash, so the two can be told apart in the
// cell.
std::string TexteCapacite(Cardinal salle) {
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), salle)) return {};
  const Integer e = EffectifRessource();
  return e == 0 ? " - " : std::to_string(e);
}

std::string TexteOccupationSalle(Cardinal salle) {
  TGardePosition garde(UniteRessources);
  return XiLire(Ressources(), salle) ? TexteOccupation(false, false) : std::string();
}

// Showing the group's courses, and putting their extraction back, is no
// change of the base: the session is not marked meanwhile.
struct TSansMarqueModification {
  // The member is initialised before the constructor's body clears the hook, so it keeps the
  // former one. The destructor puts it back on any way out of the block, and nested uses restore
  // in turn: an inner one saves null and puts null back.
  THook<void()> garde = SignalerModificationHook;
  TSansMarqueModification() { SignalerModificationHook = nullptr; }
  ~TSansMarqueModification() { SignalerModificationHook = garde; }
};

// The one room selected in the rooms list, when it has two places or more.
Cardinal GroupeSelectionne() {
  // Answers 0 for each case without a usable group: several rooms or none selected, no resources
  // or relations at hand, a resource that is not a room, or a room with fewer than two places.
  const TypeInfosListe& infos = InfosListes[TypeListeSalles];
  if (infos.Selection.NombreElements != 1 || !Ressources() || !RelationsRessources()) return 0;
  TGardePosition garde(UniteRessources);
  // The list's elements lead to the resource through a relation: the call moves the resources'
  // position there, and Courant() reads the number from it before the guard restores the former
  // one.
  if (!AllerRessourceDeRelation(infos.Selection.Elements[0]) || Ressources()->Genre != GenreSalle) return 0;
  return Ressources()->Occurrences() >= 2 ? UniteRessources.Courant() : 0;
}

}  // namespace

TFicheGeneration::TFicheGeneration() = default;

TFicheGeneration::~TFicheGeneration() { Fermer(); }

bool TFicheGeneration::Construire() {
  // The form holds both dots for as long as it lives; DessinerCellule draws them by their bare
  // pointers.
  pointRouge_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "PointRougeEnRelief"));
  pointVert_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "PointVertEnRelief"));
  TControlesNommes& controles = controles_;
  controles.Construire(kControles);
  ImageProtection->Picture()->SetGraphic(pointRouge_.get());
  ImageProtection->SetVisible(false);
  PanelProtection->SetAlignment(taRightJustify);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetVisible(false);
  // The lists' titles stand a blank from their edge.
  PanelTitreListeSallesDuGroupe->SetCaption(" " + TraduireCle("EcrGenerAffecteesAuGroupe"));
  PanelTitreDispo->SetCaption(" " + TraduireCle("SupConstDisponibles1"));
  CheckBoxSallesExtraites->OnClick = [this](TObject*) {
    if (ouvert_) RemplirListes();
  };
  BtnGenerer->OnClick = [this](TObject*) { BtnGenererClick(); };
  BtnAjouterSalleTotale->OnClick = [this](TObject*) { Ajouter(ListeSallesTotales); };
  BtnAjouterSallePartielle->OnClick = [this](TObject*) { Ajouter(ListeSallesPartielles); };
  BtnSupprimerSalleTotale->OnClick = [this](TObject*) { Retirer(); };
  for (TQSSkinListe* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) {
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(HauteurLigne);
    l->SetScrollBars(ssVertical);
    ConstruireColonnes(l, l == ListeSallesDuGroupe);
    l->SurSelection = [this, l](TObject*) { Selection(l); };
    l->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
    // The lists' own drag: a row taken out of its list ends over another.
    l->SurRequeteSuppression = [this, l](TObject*, TListCoord) {
      return SalleDeplacable(SalleSelectionnee(l));
    };
    // Outside the three lists ListeSousPointeur gives null, and the room stays where it was.
    l->SurSuppression = [this, l](TObject*) {
      if (TQSSkinListe* cible = ListeSousPointeur()) Deposer(l, cible);
    };
    l->SurAccederInfoFantome = [this, l](TObject*, Integer, Integer) { return NomSalle(SalleSelectionnee(l)); };
    // Green shows a drop that can have an effect: onto another list, with the group's list at one
    // end. Between the two free lists, or over none, it stays navy.
    l->SurAccederCouleursFantome = [this, l](TObject*, TColor& fond, TColor& forme) {
      TQSSkinListe* cible = ListeSousPointeur();
      const bool permise = cible && cible != l && (l == ListeSallesDuGroupe || cible == ListeSallesDuGroupe);
      fond = permise ? CouleurFantomeCible : clNavy;
      forme = clWhite;
    };
  }
  MettreAJourBoutons();
  return true;
}

void TFicheGeneration::ConstruireColonnes(TQSSkinListe* liste, bool groupe) {
  TOWKOptions options{};
  if (ModeTravail != ModeConsultation) options.Include(AvecSuppression);
  liste->SetOWKOptions(options);
  liste->SupprimerColonnes();
  auto titre = [](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& r) {
    static const char* const cles[] = {"SupConstNom", "SupConstCap.2", "SupConstOcc.2", "SupConstAccès2"};
    l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         TraduireCle(cles[std::clamp<Integer>(col, 0, 3)]), 2);
  };
  auto cellule = [this, liste](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerCellule(l, liste, col, row, r);
  };
  // A double click moves the room: out of the group, or into it.
  TEditionColonne deplacer = [this, liste](TOWKCustomList*, Integer, Integer, bool& continuer,
                                           TypeToucheDeValidation&) {
    continuer = false;
    if (liste == ListeSallesDuGroupe)
      Retirer();
    else
      Ajouter(liste);
  };
  // The names "1" to "4" are those by which Disposer sets the widths; the numbers here last until
  // its first call.
  liste->AjouterColonne("1", groupe ? 217 : (liste == ListeSallesTotales ? 162 : 112), titre, nullptr, cellule,
                        deplacer);
  liste->AjouterColonne("2", 30, titre, nullptr, cellule, deplacer);
  liste->AjouterColonne("3", groupe ? 56 : 40, titre, nullptr, cellule, deplacer);
  // The owner's column, number 3 in DessinerCellule, exists in the free lists only; that is why
  // Disposer shares the group's list among three parts.
  if (!groupe) liste->AjouterColonne("4", 52, titre, nullptr, cellule, deplacer);
}

void TFicheGeneration::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = taille.PasLargeur <= 1 ? 400 : taille.PasLargeur == 2 ? 540 : 700;
  fixe = false;
}

void TFicheGeneration::Positionner(const TypeTailleAffichage& taille, TZoneAffichage&, TRect& rectangle) {
  // The font size by the width class, the row height by the height class
  // (a class without an entry keeps the former ones).
  if (taille.TaillePolice > 0) taillePolice_ = taille.TaillePolice;
  if (taille.HauteurLigne > 0) hauteurLigne_ = taille.HauteurLigne;
  // The bounds come first because Disposer measures the client area.
  SetBoundsRect(rectangle);
  Disposer();
}

void TFicheGeneration::AppliquerTailles() {
  for (TQSSkinListe* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) {
    // The lists are null until Construire has run; a size given before that is kept in the members
    // and applied by a later call.
    if (!l) continue;
    l->Font()->SetSize(taillePolice_);
    l->Liste()->Canvas()->Font()->SetSize(taillePolice_);
    l->SetDefaultRowHeight(hauteurLigne_);
  }
}

void TFicheGeneration::Disposer() {
  if (!PanelGenererSalle) return;
  // The form's own lines stay code: each takes the client size from before
  // the first of them (placing the panel or the message can end the form's
  // scroll bars).
  const Integer w = ClientWidth(), h = ClientHeight();
  PanelNomGroupe->SetBounds(0, 0, w, HauteurTitre);
  // A client height of 500 gives a panel from 28 down, 472 high; a client lower than 28 gives 0
  // rather than a negative height.
  PanelGenererSalle->SetBounds(0, HauteurTitre + 6, w, std::max<Integer>(h - HauteurTitre - 6, 0));
  LabelMessageAucuneSelection->SetBounds(0, std::max<Integer>((h - 20) / 2, 0), w, 20);
  DisposerControles(controles_, kDisposition);
  // The columns share each list's width.
  const auto partager = [](TQSSkinListe* l, std::initializer_list<Integer> parts, Integer total) {
    // The scroll bar's width is kept free whether or not the bar shows. A remaining 280 is shared
    // as 160, 30, 40 and 50 by 16, 3, 4 and 5 parts of 28; divisions round down, so the columns
    // cannot exceed the width.
    const Integer largeur = std::max<Integer>(l->Width() - GetSystemMetrics(SM_CXVSCROLL) - 4, 0);
    Integer i = 1;
    for (Integer p : parts) l->SetLargeurColonneParNom(std::to_string(i++), largeur * p / total);
  };
  partager(ListeSallesTotales, {16, 3, 4, 5}, 28);
  partager(ListeSallesPartielles, {16, 3, 4, 5}, 28);
  partager(ListeSallesDuGroupe, {21, 3, 6}, 30);
  AppliquerTailles();
}

void TFicheGeneration::InitialiserFiche() { Ouvrir(); }

// groupe_ is kept, so InitialiserFiche can open the same group again.
void TFicheGeneration::Terminer() { Fermer(); }

void TFicheGeneration::Actualiser(Byte) {
  // Ouvrir returns at once while ouvert_ is true, so without this the new group's number would
  // stand over the former group's rooms.
  Fermer();
  groupe_ = GroupeSelectionne();
  // The view is computed and applied even without a group, before the early return, so that the
  // controls follow in both cases.
  ReglerSelectionGeneration({.Groupe = groupe_ != 0, .Inaccessible = groupe_ != 0 && RessourceInaccessibleNumero(groupe_)},
                            Vue);
  controles_.Appliquer(Vue);
  if (groupe_ == 0) return;
  Ouvrir();
  PanelNomGroupe->SetText(NomRessourceNumero(groupe_) + " - " + TraduireCle("EcrGenerTitreGestionGroupeSalle"));
  {
    // The group's owner, when it is protected.
    TGardePosition garde(UniteRessources);
    // XiLire makes the group's record current, and both the protection test and the initials read
    // that record, so the caption is made inside the guard. The blank after the initials keeps
    // them off the band's edge.
    const bool protege = XiLire(Ressources(), groupe_) && RessourceCouranteProtegee();
    PanelProtection->SetCaption(protege ? InitialesProprietaireCourant() + " " : std::string());
  }
  Disposer();
}

void TFicheGeneration::Ouvrir() {
  // A second call while open does nothing, so InitialiserGestionGroupe and TerminerGestionGroupe
  // stay paired.
  if (groupe_ == 0 || ouvert_ || !Ressources()) return;
  {
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), groupe_)) return;
    InitialiserGestionGroupe();
  }
  ouvert_ = true;
  {
    TSansMarqueModification sansMarque;
    MarquerCoursDuGroupe();
  }
  RemplirListes();
}

void TFicheGeneration::Fermer() {
  if (!ouvert_) return;
  // Cleared first, so a handler that runs during the rest finds the form closed.
  ouvert_ = false;
  {
    TSansMarqueModification sansMarque;
    TGardePosition garde(UniteRessources);
    TerminerGestionGroupe();
  }
  // Rows still on screen in the free lists now yield room 0 from SalleDeLigne.
  totales_.clear();
  partielles_.clear();
}

// salle is the room to select again, looked for in the three lists; 0 selects none. A room that is
// not offered any more, because of the extraction box for instance, ends with no selection either.
void TFicheGeneration::RemplirListes(Cardinal salle) {
  if (!ouvert_) return;
  ListerSallesCandidates(CheckBoxSallesExtraites->Checked(), totales_, partielles_);
  ListeSallesDuGroupe->ActualiserNombreLignes(NombreLignesGroupe(), 0, 0);
  ListeSallesTotales->ActualiserNombreLignes(Integer(totales_.size()), 0, 0);
  ListeSallesPartielles->ActualiserNombreLignes(Integer(partielles_.size()), 0, 0);
  AppliquerTailles();
  for (TQSSkinListe* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) {
    l->ViderSelection();
    for (Integer i = 1; salle != 0 && i <= l->RowCount(); ++i)
      if (SalleDeLigne(l, i) == salle) {
        l->SelectionnerLigne(i);
        break;
      }
    l->Invalidate();
  }
  AfficherInfos();
  MettreAJourBoutons();
}

void TFicheGeneration::AfficherInfos() {
  if (!ouvert_) return;
  // The group's rooms against its places; each free list against the
  // rooms (the extracted ones when only those are offered).
  const Integer salles = CompterRessourcesDeGenre(GenreSalle, CheckBoxSallesExtraites->Checked() ? 2 : 1);
  const auto legende = [](TQSSkinListe* l, Integer n, Integer total) {
    if (QSSkinListe::TInfosLibelle* e = l->LibelleExtraction())
      e->SetCaption(std::to_string(n) + " / " + std::to_string(total));
  };
  // With 3 rooms linked, 1 added and NombreSallesGroupe at 5, the caption reads 4 / 5.
  legende(ListeSallesDuGroupe, NombreSallesLiees + NombreSallesAjoutees, NombreSallesGroupe);
  legende(ListeSallesTotales, Integer(totales_.size()), salles);
  legende(ListeSallesPartielles, Integer(partielles_.size()), salles);
}

Cardinal TFicheGeneration::SalleDeLigne(const TQSSkinListe* liste, Integer ligne) const {
  if (liste == ListeSallesDuGroupe) return SalleDeLigneGroupe(ligne);
  const std::vector<Cardinal>& v = liste == ListeSallesTotales ? totales_ : partielles_;
  if (ligne < 1 || ligne > Integer(v.size()) || !Ressources()) return 0;
  // The vectors hold positions in the index, not room numbers, and the number is looked up on each
  // call. The positions are good only while the index order stands, so a change to the rooms calls
  // for RemplirListes before the next reading.
  return XiFicheALaPosition(Ressources(), v[std::size_t(ligne - 1)], IndexRessources::GenrePartitionNom);
}

Cardinal TFicheGeneration::SalleSelectionnee(const TQSSkinListe* liste) const {
  // Only the first selected line counts. 0 stands for no room: form closed, nothing selected, or
  // an empty place in the group.
  if (!ouvert_ || liste->NombreLignesSelectionnees() == 0) return 0;
  return SalleDeLigne(liste, liste->LigneSelectionnee(1));
}

void TFicheGeneration::Selection(TQSSkinListe* liste) {
  // One list's selection at a time; an empty entry is no selection.
  if (liste == ListeSallesDuGroupe && liste->NombreLignesSelectionnees() > 0 && SalleSelectionnee(liste) == 0)
    liste->ViderSelection();
  // If emptying another list calls back here, that list has no selected line left, so the exchange
  // stops there.
  if (liste->NombreLignesSelectionnees() > 0)
    for (TQSSkinListe* autre : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles})
      if (autre != liste && autre->NombreLignesSelectionnees() > 0) autre->ViderSelection();
  MettreAJourBoutons();
}

void TFicheGeneration::MettreAJourBoutons() {
  if (!BtnGenerer) return;
  ReglerBoutonsGeneration({.Ouvert = ouvert_,
                           .RepartitionPermise = RepartitionPermise(),
                           .RetraitPossible = SalleDeplacable(SalleSelectionnee(ListeSallesDuGroupe)),
                           .AjoutTotalPossible = SalleDeplacable(SalleSelectionnee(ListeSallesTotales)),
                           .AjoutPartielPossible = SalleDeplacable(SalleSelectionnee(ListeSallesPartielles))},
                          Vue);
  controles_.Appliquer(Vue);
}

void TFicheGeneration::Ajouter(TQSSkinListe* libre) {
  // Double clicks and drops do not pass through the buttons, whose enabled state cannot stop them,
  // so the right is tested again here.
  if (!ouvert_ || !DeplacementSallesPermis()) return;
  // The room's number is taken before the save, because filling the lists again empties their
  // selection.
  const Cardinal salle = SalleSelectionnee(libre);
  switch (AjouterSalleGroupe(salle)) {
    case AS_GroupeComplet:
      AfficherMessage(8, TraduireCle("EcrGenerDepassementNBSalles") + "\n" + TraduireCle("EcrGenerInserablesDansGroupe"),
                      "", MB_Ok);
      // Even with the group full, the state is saved and the lists filled again, with no room
      // selected.
      EnregistrerEtAfficher(0);
      return;
    case AS_Ajoutee: EnregistrerEtAfficher(salle); return;
    case AS_Refusee: return;
  }
}

void TFicheGeneration::Retirer() {
  if (!ouvert_ || !DeplacementSallesPermis() || ListeSallesDuGroupe->NombreLignesSelectionnees() == 0) return;
  const Integer ligne = ListeSallesDuGroupe->LigneSelectionnee(1);
  // Read before the removal, since the line may then hold another room or none. The number lets
  // EnregistrerEtAfficher select the room in the free list it lands in.
  const Cardinal salle = SalleDeLigneGroupe(ligne);
  if (RetirerSalleGroupe(ligne)) EnregistrerEtAfficher(salle);
}

void TFicheGeneration::EnregistrerEtAfficher(Cardinal salle) {
  EnregistrerModificationsGroupe();
  // The rooms list shows the new membership (sorted again), then the lists
  // here, the moved room selected.
  TrierListeSalles(0);
  RafraichirAffichageCourant(true, true, false, 0);
  RemplirListes(salle);
}

void TFicheGeneration::Deposer(TQSSkinListe* source, TQSSkinListe* cible) {
  if (!source || !cible || source == cible) return;
  // The room moved is the one selected in source, as Ajouter and Retirer read the selection and
  // not the dragged row. A drop between the two free lists falls through both tests.
  if (cible == ListeSallesDuGroupe && source != ListeSallesDuGroupe)
    Ajouter(source);
  else if (source == ListeSallesDuGroupe)
    Retirer();
}

TQSSkinListe* TFicheGeneration::ListeSousPointeur() const {
  TPoint p{};
  if (!GetCursorPos(p)) return nullptr;
  for (TQSSkinListe* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) {
    if (!l->Visible()) continue;
    // The screen point is converted for each list; the right and bottom edges are excluded, so a
    // list 200 wide takes X from 0 to 199.
    const TPoint c = l->ScreenToClient(p);
    if (c.X >= 0 && c.Y >= 0 && c.X < l->Width() && c.Y < l->Height()) return l;
  }
  return nullptr;
}

void TFicheGeneration::BtnGenererClick() {
  if (!ouvert_ || !RepartitionPermise()) return;
  // Without treatment parameters, weeks 1 to 52 stand for the domain named in the question.
  const TypeDomaineHebdomadaire semaines = ParametresTraitement()
                                               ? ParametresTraitement()->DomaineModifiable(true)
                                               : TypeDomaineHebdomadaire::Intervalle(1, 52);
  std::string periode;
  if (const TParametresBase* b = ParametresBase())
    periode = TMethodesDomaineZV::LibelleDomainePeriode(semaines, b->PremierJourOuvre(), b->PremiereDate(),
                                                        b->DernierJourOuvre(), "duau dd mmmm yyyy");
  const std::string question = TraduireCle("EcrGenerVoulezVousRepartirCours") + " " + periode + " ?";
  if (AfficherMessage(1, question, "", MB_Oui + MB_Non) != ID_Oui) return;
  // The distribution works on the shared state set up by Ouvrir, hence the empty capture and the
  // ouvert_ test above.
  FairePatienter(TraduireCle("SupConstTraitement_en_cours_...7"), [] { RepartirCoursGroupe(); });
  // The same refresh as after a move, but with no call to EnregistrerModificationsGroupe and no
  // room to select.
  TrierListeSalles(0);
  RafraichirAffichageCourant(true, true, false, 0);
  RemplirListes();
}

void TFicheGeneration::DessinerCellule(TOWKCustomList* l, const TQSSkinListe* skin, Integer col, Integer row,
                                       TRect& r) {
  // row counts the grid's rows; LigneDonnee turns it into the line number SalleDeLigne takes.
  const Cardinal salle = SalleDeLigne(skin, l->LigneDonnee(row));
  TCanvas* canvas = l->Canvas();
  // Room 0 in the group's list is a place still to be filled: its first cell says so in red
  // italics and the others stay blank. In a free list the whole row stays blank.
  if (salle == 0) {
    if (skin == ListeSallesDuGroupe && col == 0) {
      canvas->Font()->SetColor(clRed);
      canvas->Font()->SetStyle(TFontStyles{fsItalic});
      DessinerTexteCellule(canvas, r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                           TraduireCle("EcrGenerSalleNecessaire"), 2);
    }
    return;
  }
  canvas->Font()->SetColor(RessourceInaccessibleNumero(salle) ? clSilver : clBlack);
  std::string texte;
  Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  switch (col) {
    case 0: texte = NomSalle(salle); break;
    case 1:
      texte = TexteCapacite(salle);
      format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
      break;
    case 2:
      texte = TexteOccupationSalle(salle);
      format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
      break;
    case 3: {
      // The owner of a protected room: its dot (red when the user may not
      // change the room) and its initials.
      TGardePosition garde(UniteRessources);
      if (!XiLire(Ressources(), salle) || !RessourceCouranteProtegee()) return;
      TGraphic* point = RessourceCouranteInaccessible() ? pointRouge_.get() : pointVert_.get();
      // Centres the 10-pixel dot: 4 below the top in a row 19 high.
      if (point) canvas->Draw(r.Left + 2, r.Top + (r.Bottom - r.Top - 10) / 2, point);
      canvas->Font()->SetSize(8);
      // Italics mark a room that is a group itself, with two places or more, and belongs to a
      // group in turn.
      if (Ressources()->Occurrences() >= 2 && GroupeDeSalleCourante() != 0)
        canvas->Font()->SetStyle(TFontStyles{fsItalic});
      DessinerTexteCellule(canvas, TRect{r.Left + 14, r.Top, r.Right, r.Bottom}, 2,
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE, InitialesProprietaireCourant(), 2);
      return;
    }
    default: break;
  }
  DessinerTexteCellule(canvas, r, 2, format, texte, 2);
}
