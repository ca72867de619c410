// The column editor.
#include "screens/settings/lists/EditionDesListes.h"

#include <memory>

#include "data/resources/EcransHooks.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/settings/EditionColonnes.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

// Number of the catalogue list being edited. It is shared by the whole editor:
// ChoisirTypeListeColonnes sets it, then filling, sorting and default widths read it.
Byte TypeListeColonnesEditee = 0;
TServicesEditeurColonnes ServicesEditeurColonnes;

// The services lists are the target only if the Actifs function is installed and answers true. The
// other functions of ServicesEditeurColonnes are optional too, so each is tested before its call.
bool ServicesEditeurActifs() { return ServicesEditeurColonnes.Actifs && ServicesEditeurColonnes.Actifs(); }

// Both numberings end in the catalogue's own numbers, which are even here. Services genres 0 to 3
// give 16, 18, 20 and 22. Otherwise the table translates: current list 3 gives 4, and current list
// 8 gives 14. A genre above 3, an index outside the table or a -1 entry leaves the previous choice
// in place.
void ChoisirTypeListeColonnes() {
  if (ServicesEditeurActifs()) {
    const Byte genre = ServicesEditeurColonnes.Genre ? ServicesEditeurColonnes.Genre() : Byte(255);
    if (genre <= 3) TypeListeColonnesEditee = Byte(16 + 2 * genre);
    return;
  }
  // The current list (TypeListe numbering) to its catalogue list.
  static constexpr Integer catalogue[] = {-1, 0, -1, 4, 8, 12, 6, 10, 14, -1};
  // The bound is tested before the table is read, so an unexpected list number cannot index past
  // its end.
  if (TypeListeCourante < std::size(catalogue) && catalogue[TypeListeCourante] >= 0)
    TypeListeColonnesEditee = Byte(catalogue[TypeListeCourante]);
}

namespace {

// Widths of the short and long title columns. DessinerEntree also uses them to lay one heading
// across both cells, so the drawing and the column creation must share these values.
constexpr Integer LargeurCourte = 45, LargeurLongue = 137;

// These keys are drawn with the eye picture instead of their title.
bool EstColonneOeil(const std::string& cle) {
  for (const char* c : {"ColMatiereVisible", "ColProfVisible", "ColClasseVisible", "ColEleveVisible",
                        "ColGroupeVisible", "ColSalleVisible"})
    if (cle == c) return true;
  return false;
}

// The field holds its length in the first byte and the characters after it, with no terminator to
// rely on. The length is cut to what the field can hold: in a field of 21 bytes, a length byte of
// 200 yields 20 characters.
std::string Texte(const Byte* champ, std::size_t taille) {
  const std::size_t n = std::min<std::size_t>(champ[0], taille - 1);
  return std::string(reinterpret_cast<const char*>(champ + 1), n);
}

// Reads an entry into a separate copy, so callers use f and not the table's current record.
// Without a table it answers false, and f must then not be used.
bool Fiche(Cardinal numero, TypeColonneListe& f) { return TableColonnes && XiCopierFiche(TableColonnes, numero, &f); }

// The list the editor's changes go to: the services list, or the current
// list frame's.
TQSSkinListe* ListeCible() {
  // While the services are active the current list is not a fallback: a missing Liste function
  // gives null, which callers must test.
  if (ServicesEditeurActifs()) return ServicesEditeurColonnes.Liste ? ServicesEditeurColonnes.Liste() : nullptr;
  IAffichageListe* l = TypeListeCourante < InfosListes.size() ? InfosListes[TypeListeCourante].Liste : nullptr;
  return l ? l->Liste() : nullptr;
}

TQSSkinListe* ListeTotaux() {
  // Null outside the services; the current list has no totals list to keep in step.
  return ServicesEditeurActifs() && ServicesEditeurColonnes.Totaux ? ServicesEditeurColonnes.Totaux() : nullptr;
}

void AppliquerColonnesListeCourante() {
  IAffichageListe* l = TypeListeCourante < InfosListes.size() ? InfosListes[TypeListeCourante].Liste : nullptr;
  if (l) l->AppliquerColonnes(false);
}

// Shows or hides the column of an entry, or all the columns of a family
// entry's family, in the services lists or the current list.
void AfficherColonneEntree(const TypeColonneListe& f, bool affichee) {
  // Acts on the list controls alone; the catalogue's shown flag is written by
  // OWKSelectionColonnesListeChange.
  TQSSkinListe* l = ListeCible();
  TQSSkinListe* totaux = ListeTotaux();
  const std::string cle = Texte(f.Cle, sizeof f.Cle);
  if (f.Famille == 0) {
    if (l) l->SetColonneAffichee(cle, affichee);
    if (totaux) totaux->SetColonneAffichee(cle, affichee);
    return;
  }
  // A family entry: its sub-family columns are the list's columns whose
  // key starts with the family's part of the entry's key.
  const std::string prefixe = PrefixeCleColonne(cle) + "/";
  // Either list may be null. Columns are numbered from 1, hence the inclusive bound.
  for (TQSSkinListe* liste : {l, totaux}) {
    if (!liste) continue;
    for (Integer c = 1; c <= liste->NombreColonnes(); ++c) {
      const std::string nom = liste->NomColonne(c);
      if (nom.rfind(prefixe, 0) == 0) liste->SetColonneAffichee(nom, affichee);
    }
  }
}

// Places the entry's columns one after the other from position compteur and returns the next free
// position, which the caller gives to the following entry. A plain entry uses one position, a
// family as many as it has columns in the list. With no target list a family has no names and the
// counter comes back unchanged.
Integer DeplacerColonnesEntree(const TypeColonneListe& f, Integer compteur) {
  TQSSkinListe* l = ListeCible();
  TQSSkinListe* totaux = ListeTotaux();
  const std::string cle = Texte(f.Cle, sizeof f.Cle);
  // The names are gathered before anything moves, because moving a column while walking by index
  // would shift the columns still to be visited.
  std::vector<std::string> noms;
  if (f.Famille == 0) {
    noms.push_back(cle);
  } else if (l) {
    const std::string prefixe = PrefixeCleColonne(cle) + "/";
    for (Integer c = 1; c <= l->NombreColonnes(); ++c) {
      const std::string nom = l->NomColonne(c);
      if (nom.rfind(prefixe, 0) == 0) noms.push_back(nom);
    }
  }
  for (const std::string& nom : noms) {
    if (l) l->DeplacerColonne(nom, compteur);
    // The totals list is numbered 4 lower than the main one, with 0 as its floor: position 7
    // becomes 3, and position 3 becomes 0.
    if (totaux) totaux->DeplacerColonne(nom, compteur > 4 ? compteur - 4 : 0);
    ++compteur;
  }
  return compteur;
}

// Draws one cell, short or long title, for either side of the transfer. Row 0 is the heading; row
// n shows element n - 1. The font's style is set on each text path, since the canvas keeps what
// the previous cell left.
void DessinerEntree(TQSSkinTransfert* t, bool destination, bool longue, TOWKCustomList* liste, Integer row,
                    TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const auto& elements = destination ? t->ElementsDestination() : t->ElementsOrigine();
  if (row == 0) {
    canvas->Font()->SetStyle({fsBold});
    const std::string titre = TraduireCle(destination ? "EcrColonneAffichees" : "EcrColonneDisponibles");
    // Both heading cells draw the same text in one rectangle covering the two columns. With a
    // short cell from 0 to 45 and a long one from 46 to 183, the short cell extends its right edge
    // by 138 and the long cell its left edge by 46, and both get 0 to 183, so the text runs on
    // from one to the other.
    TRect r = rect;
    if (longue) r.Left -= LargeurCourte + 1;
    else r.Right += LargeurLongue + 1;
    canvas->FillRect(rect);
    DessinerTexteCellule(canvas, r, 2, DT_LEFT | DT_VCENTER, titre, 0);
    return;
  }
  TypeColonneListe f{};
  canvas->Font()->SetStyle({});
  // A row past the last element, or one whose entry can't be read, is still painted as an empty
  // cell so that no old drawing remains.
  if (row < 1 || row > Integer(elements.size()) || !Fiche(elements[std::size_t(row - 1)], f)) {
    canvas->FillRect(rect);
    return;
  }
  const std::string cle = Texte(f.Cle, sizeof f.Cle);
  if (EstColonneOeil(cle)) {
    canvas->FillRect(rect);
    if (TGraphic* oeil = ImageColonne("Oeil")) {
      // Centres the picture in height: a picture 12 high in a cell 20 high starts 4 below its top.
      // If the picture can't be found, the cell stays blank.
      const Integer haut = rect.Top + (rect.Bottom - rect.Top - oeil->Height()) / 2;
      oeil->Draw(canvas, TRect{rect.Left + 5, haut, rect.Left + 5 + oeil->Width(), haut + oeil->Height()});
    }
    return;
  }
  // Red marks the shown columns that are not optional, the very ones PeutPasser refuses to move
  // back.
  if (destination && !(f.Options & OptionColonneOptionnelle)) canvas->Font()->SetColor(clRed);
  const std::string texte = longue ? Texte(f.TitreLong, sizeof f.TitreLong) : Texte(f.TitreCourt, sizeof f.TitreCourt);
  DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER, texte, 2);
}

// The columns' transfer fills its panel (made by the code); the family boxes
// and the buttons under it, each control given to its panel.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEditionDesListes, PanelPrincipal)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEditionDesListes, Panel2)), .Parent = "PanelPrincipal", .H = 38,
     .Option = 3, .Aligne = alBottom},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEditionDesListes, TFicheEditionDesListes, PanelBouton)),
     .Parent = "PanelPrincipal", .H = 46, .Option = 3, .Aligne = alBottom},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEditionDesListes, Panel1)), .Parent = "PanelPrincipal",
     .Option = 3, .Aligne = alClient},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEditionDesListes, TFicheEditionDesListes, CheckBoxMatiere)),
     .Parent = "PanelBouton", .X = 4, .Y = 4, .L = 420, .H = 17, .Legende = "EcrColonneAjoutParFamMat"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEditionDesListes, TFicheEditionDesListes, CheckBoxClasse)),
     .Parent = "PanelBouton", .X = 4, .Y = 24, .L = 420, .H = 17, .Legende = "EcrColonneAjoutParFamDipl"},
    {.Genre = kBoutonLegende,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEditionDesListes, TFicheEditionDesListes, LargeursParDefaut)),
     .Parent = "Panel2", .Y = 6, .L = 160, .H = 26, .Legende = "EcrColonneLargeursParDefaut"},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TFicheEditionDesListes, BtnAnnuler)), .Parent = "Panel2",
     .X = 448 - 2 * 84, .Y = 6, .L = 79, .H = 26, .Legende = "SupConstAnnuler"},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TFicheEditionDesListes, BtnFermer)), .Parent = "Panel2",
     .X = 448 - 79, .Y = 6, .L = 79, .H = 26, .Legende = "SupConstValider"},
};

}  // namespace

// The order matters: the described controls are created before the transfer is placed in Panel1,
// the list to edit is chosen and the catalogue saved before RemplirListes reads it, and the
// teachers' setting is remembered before a box can change it.
TFicheEditionDesListes::TFicheEditionDesListes(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetCaption(TraduireCle("EcrColonneFicheEditionDesListes"));
  Font()->SetName("Arial");
  SetClientWidth(468);
  SetClientHeight(420);
  controles_.Construire(kControles);
  PanelPrincipal->SetBorderWidth(10);
  OWKSelectionColonnes = new TQSSkinTransfert(Panel1);
  OWKSelectionColonnes->SetParent(Panel1);
  OWKSelectionColonnes->SetAlign(alClient);
  OWKSelectionColonnes->SetWidth(448);
  OWKSelectionColonnes->SetPanelUpDownVisible(true);
  OWKSelectionColonnes->SetBtnTousCaption(TraduireCle("SupConstTous1"));
  OWKSelectionColonnes->SetBtnAucunCaption(TraduireCle("SupConstAucun1"));
  // The tag is the value CheckBoxClasseMouseUp stores in RubriquesServicesEnseignants when the box
  // is switched on, so it is not a free number.
  CheckBoxMatiere->Tag = 1;
  CheckBoxClasse->Tag = 2;
  for (TQSSkinCheckBox* c : {CheckBoxMatiere, CheckBoxClasse})
    c->OnMouseUp = [this, c](TObject*, TMouseButton, TShiftState, Integer, Integer) {
      CheckBoxClasseMouseUp(Integer(c->Tag));
    };
  LargeursParDefaut->OnClick = [this](TObject* s) { LargeursParDefautClick(s); };
  BtnAnnuler->OnClick = [this](TObject* s) { BtnAnnulerClick(s); };
  BtnFermer->OnClick = [this](TObject* s) { BtnFermerClick(s); };

  TQSSkinTransfert* t = OWKSelectionColonnes;
  t->OnListeChange = [this](TObject* s) { OWKSelectionColonnesListeChange(s); };
  t->OnClicUp = [this](TObject*, Cardinal haut, Cardinal bas) { OWKSelectionColonnesClic(true, haut, bas); };
  t->OnClicDown = [this](TObject*, Cardinal haut, Cardinal bas) { OWKSelectionColonnesClic(false, haut, bas); };
  t->SurRequetePassage = [this](TObject*, Cardinal e) { return PeutPasser(e); };
  t->SurAutoriserBoutonHaut = [this](TObject*) { return PeutMonter(); };
  t->SurAutoriserBoutonBas = [this](TObject*) { return PeutDescendre(); };
  t->SurSauverOrigine = t->SurSauverDestination = [](TObject*) { SauverPointeurColonne(); };
  t->SurRestaurerOrigine = t->SurRestaurerDestination = [](TObject*) { RestaurerPointeurColonne(); };

  // Stays false unless the cancel button is used, so closing the window in another way keeps the
  // changes.
  annule_ = false;
  ChoisirTypeListeColonnes();
  SauvegarderCatalogueColonnes();
  // Kept aside because this setting lies outside the saved catalogue; BtnAnnulerClick puts it back
  // itself.
  sousFamillesOuverture_ = RubriquesServicesEnseignants;
  AfficherCases();
  RemplirListes();
}

// The end of the edit is settled here and not in the buttons, so it takes place however the window
// was closed. The saved catalogue is settled first, with annule_ telling whether to go back to it;
// after a cancel the lists on screen are then brought back in line with it.
TFicheEditionDesListes::~TFicheEditionDesListes() {
  if (fin_) return;
  fin_ = true;
  RestaurerCatalogueColonnes(annule_);
  if (annule_) {
    if (ServicesEditeurActifs()) {
      if (ServicesEditeurColonnes.Actualiser) ServicesEditeurColonnes.Actualiser();
    } else {
      AppliquerColonnesListeCourante();
    }
  }
}

// The teachers' case is services genre 1, asked for only while the services are active and the
// Genre function is installed.
void TFicheEditionDesListes::AfficherCases() {
  const bool services = ServicesEditeurActifs();
  TVueEditionDesListes vue;
  ReglerVueEditionDesListes({.Services = services,
                             .Enseignants = services && ServicesEditeurColonnes.Genre &&
                                            ServicesEditeurColonnes.Genre() == 1,
                             .Rubriques = RubriquesServicesEnseignants},
                            vue);
  controles_.Appliquer(vue);
}

// Rebuilds both sides from the catalogue, so a change must be written there before this is called
// or it will vanish from the display. The columns are removed and made again at each call, which
// keeps repeated calls from adding duplicates.
void TFicheEditionDesListes::RemplirListes() {
  TQSSkinTransfert* t = OWKSelectionColonnes;
  AppliquerParametresColonnes();
  for (TQSSkinListe* l : {t->ListeOrigine(), t->ListeDestination()}) {
    l->Liste()->SupprimerColonnes();
    const bool destination = l == t->ListeDestination();
    for (bool longue : {false, true}) {
      // Columns 1 and 2 are the short and long titles of the available side, 3 and 4 those of the
      // shown side.
      l->Liste()->AjouterColonne(
          destination ? (longue ? "4" : "3") : (longue ? "2" : "1"), longue ? LargeurLongue : LargeurCourte,
          [t, destination, longue](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
            DessinerEntree(t, destination, longue, liste, row, rect);
          },
          nullptr,
          [t, destination, longue](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
            DessinerEntree(t, destination, longue, liste, row, rect);
          },
          nullptr);
    }
  }
  std::vector<Cardinal> origine, destination;
  if (TableColonnes) {
    // The walk moves the table's current record, which other code also reads.
    TGardeColonne garde;
    TrouverColonneAPosition(TypeListeColonnesEditee, 1);
    // The walk follows the position index, so both vectors come out in column order. It ends at
    // the first record of another list or when no record is found; the status is tested before the
    // record is read.
    while (XiStatut > 0 && TableColonnes->Liste == TypeListeColonnesEditee) {
      // Entries without the available flag appear on neither side; the shown flag then picks the
      // side.
      if (TableColonnes->Options & OptionColonneDisponible)
        ((TableColonnes->Options & OptionColonneAffichee) ? destination : origine).push_back(XiNumeroCourant(TableColonnes));
      XiSuivant(TableColonnes, IndexColonnesPosition);
    }
  }
  t->ViderElements();
  for (Cardinal e : origine) t->AjouterElement(e, false);
  for (Cardinal e : destination) t->AjouterElement(e, true);
  t->MettreAJour();
}

// An entry that can't be read is refused, like one that is not optional.
bool TFicheEditionDesListes::PeutPasser(Cardinal element) const {
  TypeColonneListe f{};
  return Fiche(element, f) && (f.Options & OptionColonneOptionnelle);
}

// Outside the services a move up is not restricted here. In the services the entry above has to be
// optional too, since it gives up its place: for row 3, elements 2 and 1 are both tested, and row
// 1 has nothing above it.
bool TFicheEditionDesListes::PeutMonter() const {
  if (!ServicesEditeurActifs()) return true;
  const auto& d = OWKSelectionColonnes->ElementsDestination();
  const Integer ligne = OWKSelectionColonnes->ListeDestination()->Liste()->LigneSelectionnee(1);
  if (ligne < 2 || ligne > Integer(d.size())) return false;
  return PeutPasser(d[std::size_t(ligne - 1)]) && PeutPasser(d[std::size_t(ligne - 2)]);
}

bool TFicheEditionDesListes::PeutDescendre() const {
  if (!ServicesEditeurActifs()) return true;
  const auto& d = OWKSelectionColonnes->ElementsDestination();
  const Integer ligne = OWKSelectionColonnes->ListeDestination()->Liste()->LigneSelectionnee(1);
  return ligne >= 1 && ligne <= Integer(d.size()) && PeutPasser(d[std::size_t(ligne - 1)]);
}

namespace {

// A sort column the user just hid gives way to the list's name column
// (for the courses, to the teacher or the subject, whichever the other
// sort column is not), and the list is sorted again.
void RetablirColonnesTri(TQSSkinListe* l) {
  // A null list is accepted. The services lists are left alone, as are catalogue lists 4 and 6,
  // which fall to the default case.
  if (!l || ServicesEditeurActifs()) return;
  const char* nom = nullptr;
  switch (TypeListeColonnesEditee) {
    case 0: nom = "ColMatiereLibelle"; break;
    case 8: nom = "ColClasseNom"; break;
    case 10: nom = "ColSalleNom"; break;
    case 12: nom = "ColEleveNom"; break;
    case 14: nom = ""; break;
    default: return;
  }
  bool change = false;
  for (TypeTris cle : {TypeTris(1), TypeTris(2)}) {
    const std::string tri = l->NomColonneTri(cle);
    // A sort key with no column, or whose column is still shown, is kept as it is.
    if (tri.empty() || l->ColonneAffichee(tri)) continue;
    std::string remplacant = nom;
    if (TypeListeColonnesEditee == 14)
      remplacant = l->NomColonneTri(cle == 1 ? 2 : 1) == "ColCoursProf" ? "ColCoursMatiere" : "ColCoursProf";
    l->SetColonneTri(cle, remplacant);
    change = true;
  }
  if (change) {
    IAffichageListe* liste = TypeListeCourante < InfosListes.size() ? InfosListes[TypeListeCourante].Liste : nullptr;
    if (liste) liste->AppliquerColonnes(true);
  }
}

}  // namespace

// Carries the transfer's two sides over to the list and to the catalogue. The list is hidden while
// its columns change and then gets back its earlier visibility, so one that was already hidden
// stays so. The sort columns are checked last, because that test relies on which columns the list
// now shows.
void TFicheEditionDesListes::OWKSelectionColonnesListeChange(TObject*) {
  TQSSkinListe* l = ListeCible();
  const bool visible = l && l->Visible();
  if (l) l->SetVisible(false);
  auto appliquer = [](const std::vector<Cardinal>& elements, bool affichee) {
    for (Cardinal e : elements) {
      TypeColonneListe f{};
      if (!Fiche(e, f)) continue;
      AfficherColonneEntree(f, affichee);
      // Fiche filled only a copy; the record itself must be made current before its flag is
      // changed and written. Just the shown flag is touched, the other options stay.
      if (!XiLire(TableColonnes, e)) continue;
      if (affichee) TableColonnes->Options |= OptionColonneAffichee;
      else TableColonnes->Options &= Byte(~OptionColonneAffichee);
      XiModifier(TableColonnes);
    }
  };
  // Copies, so that the two loops don't depend on the transfer's own vectors while columns are
  // being changed.
  const std::vector<Cardinal> origine = OWKSelectionColonnes->ElementsOrigine();
  const std::vector<Cardinal> destination = OWKSelectionColonnes->ElementsDestination();
  TGardeColonne garde;
  appliquer(origine, false);
  appliquer(destination, true);
  // The current record is put back before RemplirListes starts its own walk over the same table.
  garde.Restaurer();
  if (l) l->SetVisible(visible);
  RemplirListes();
  RetablirColonnesTri(l);
  if (ServicesEditeurActifs() && ServicesEditeurColonnes.Redisposer) ServicesEditeurColonnes.Redisposer();
}

// By now the transfer already shows the new order, with haut directly above bas; this method
// brings the catalogue and the list into agreement with it.
void TFicheEditionDesListes::OWKSelectionColonnesClic(bool monte, Cardinal haut, Cardinal bas) {
  const std::vector<Cardinal> montrees = OWKSelectionColonnes->ElementsDestination();
  // The vector's size means "not found". If the two entries are not neighbours in that order,
  // nothing is changed.
  std::size_t indice = montrees.size();
  for (std::size_t i = 0; i + 1 < montrees.size(); ++i)
    if (montrees[i] == haut && montrees[i + 1] == bas) indice = i;
  if (indice == montrees.size() || !TableColonnes) return;
  TGardeColonne garde;
  if (!ServicesEditeurActifs()) {
    std::vector<Cardinal> positions;
    for (Cardinal e : montrees) {
      TypeColonneListe f{};
      positions.push_back(Fiche(e, f) ? f.Position : 0);
    }
    // The function works on positions in place and returns the indexes it altered, so just those
    // records are rewritten.
    const auto changees = monte ? PositionsApresMontee(positions, indice) : PositionsApresDescente(positions, indice);
    for (std::size_t i : changees) {
      if (!XiLire(TableColonnes, montrees[i])) continue;
      TableColonnes->Position = positions[i];
      XiModifier(TableColonnes);
    }
    garde.Restaurer();
    AppliquerColonnesListeCourante();
  } else {
    TypeColonneListe u{}, d{};
    if (Fiche(haut, u) && Fiche(bas, d)) {
      // For a move either way, bas is the entry that stood first before it, so its old position is
      // where the pair begins. If that is 5 and haut is a family of 3 columns, these go to 5, 6
      // and 7, the counter returns 8, and bas follows from there.
      Integer compteur = Integer(d.Position);
      compteur = DeplacerColonnesEntree(u, compteur);
      DeplacerColonnesEntree(d, compteur);
      // The list was moved first; its resulting positions are then stored, and RemplirListes below
      // reads them back.
      if (TQSSkinListe* l = ListeCible()) MemoriserPositionsColonnes(l);
    }
    garde.Restaurer();
  }
  RemplirListes();
  if (ServicesEditeurActifs() && ServicesEditeurColonnes.Redisposer) ServicesEditeurColonnes.Redisposer();
}

void TFicheEditionDesListes::LargeursParDefautClick(TObject*) {
  // Default widths exist here for the current list's catalogue numbers, up to 14; the services
  // lists start at 16.
  if (ServicesEditeurActifs() || TypeListeColonnesEditee > 14 || !TableColonnes) return;
  TQSSkinListe* l = ListeCible();
  TGardeColonne garde;
  for (const TColonneDeTable& c : TableCleColonnes(TypeListeColonnesEditee)) {
    if (!TrouverColonne(TypeListeColonnesEditee, c.Cle)) continue;
    // All the stored widths go back to their defaults, not just the one in use.
    for (std::size_t i = 0; i < std::size(TableColonnes->Largeurs); ++i) TableColonnes->Largeurs[i] = c.Largeurs[i];
    XiModifier(TableColonnes);
    // The list shows one of the widths, picked by the current step; a step above 6 uses the entry
    // at index 6.
    if (l) l->SetLargeurColonneParNom(c.Cle, c.Largeurs[std::min<std::size_t>(IndexPasLargeur, 6)]);
  }
}

void TFicheEditionDesListes::CheckBoxClasseMouseUp(Integer tag) {
  // The family entries of lists 18 and 20, services genres 1 and 2, are removed from both
  // whichever one is being edited, since they depend on the setting changed next.
  SupprimerColonnesFamilles(18);
  SupprimerColonnesFamilles(20);
  // One variable serves both boxes, so they exclude each other: from 2, a click on the box tagged
  // 1 gives 1, and a second click gives 0.
  if (tag == 1) RubriquesServicesEnseignants = RubriquesServicesEnseignants == 1 ? 0 : 1;
  if (tag == 2) RubriquesServicesEnseignants = RubriquesServicesEnseignants == 2 ? 0 : 2;
  SignalerModificationDonnees();
  AfficherCases();
  // The services are refreshed before the editor reads the catalogue again.
  if (ServicesEditeurActifs() && ServicesEditeurColonnes.Actualiser) ServicesEditeurColonnes.Actualiser();
  RemplirListes();
}

void TFicheEditionDesListes::BtnAnnulerClick(TObject*) {
  RubriquesServicesEnseignants = sousFamillesOuverture_;
  // Read by the destructor, which does the actual undoing.
  annule_ = true;
  Close();
}

void TFicheEditionDesListes::BtnFermerClick(TObject*) {
  Close();
  ReorganiserAffichage();
}

// The numbers are gathered first and the records deleted afterwards, because a deletion during the
// walk would disturb the current record from which XiSuivant goes on. Plain entries, whose family
// is 0, are kept.
void SupprimerColonnesFamilles(Byte liste) {
  if (!TableColonnes) return;
  TGardeColonne garde;
  std::vector<Cardinal> familles;
  TrouverColonneAPosition(liste, 0);
  while (XiStatut > 0 && TableColonnes->Liste == liste) {
    if (TableColonnes->Famille != 0) familles.push_back(XiNumeroCourant(TableColonnes));
    XiSuivant(TableColonnes, IndexColonnesPosition);
  }
  for (Cardinal n : familles)
    if (XiLire(TableColonnes, n)) XiSupprimer(TableColonnes);
}

void AfficherEditeurColonnes() {
  TFicheEditionDesListes* brut = nullptr;
  CreerFicheSkinee(brut, 1);
  // The window is released through Free when the pointer goes out of scope, after ShowModal has
  // returned. That release runs the destructor, which keeps or undoes the edit, so it must not be
  // skipped.
  const std::unique_ptr<TFicheEditionDesListes, void (*)(TFicheEditionDesListes*)> fiche(
      brut, [](TFicheEditionDesListes* f) { f->Free(); });
  fiche->ShowModal();
}
