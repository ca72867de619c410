// The teaching-team frame (see the header).
#include "display/lists/EquipePedagogique.h"

#include <algorithm>

#include "display/lists/GenresAffichage.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Byte GenreClasses = 2;  // the classes' entry of OptionsComposition

// The title band, the year's choice, the message without a selection and
// the team's list (both placed on a resize).
const TDescriptionControle kEquipePedagogique[] = {
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreEquipePedagogique, TFicheAffEquipePedagogique, PanelTitreEquipePedagogique)),
     .L = 400, .H = 22},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreEquipePedagogique, TFicheAffEquipePedagogique, PanelOptions)),
     .Y = 22, .L = 400, .H = 24},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffEquipePedagogique, RBEquipePedagogiqueComplete)),
     .Parent = "PanelOptions", .X = 4, .Y = 2, .L = 180, .H = 20},
    {.Genre = kRadioSimple,
     .Nom = SansNom(Q_MEMBRE(TFicheAffEquipePedagogique, RBEquipePedagogiqueSelonDomaineDeTravail)),
     .Parent = "PanelOptions", .X = 190, .Y = 2, .L = 200, .H = 20},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreEquipePedagogique, TFicheAffEquipePedagogique, LabelMessageAucuneSelection))},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreEquipePedagogique, TFicheAffEquipePedagogique, ListeEquipePedagogique))}};

}  // namespace

// The team's table lives as long as the frame: made in OnCreate before the level is given to it,
// released in OnDestroy. The level starts as the list's current one, and OnBoutonNiveauClick keeps
// the two equal afterwards.
TFicheAffEquipePedagogique::TFicheAffEquipePedagogique(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] {
    CreerTableEquipe();
    SetAnneeComplete(true);
    if (ListeEquipePedagogique) FixerNiveauEquipe(ListeEquipePedagogique->NiveauCourant());
  };
  OnDestroy = [] { LibererTableEquipe(); };
}

TFicheAffEquipePedagogique::~TFicheAffEquipePedagogique() = default;

bool TFicheAffEquipePedagogique::Construire() {
  controles_.Construire(kEquipePedagogique);
  for (TRadioButton* rb : {RBEquipePedagogiqueComplete, RBEquipePedagogiqueSelonDomaineDeTravail})
    rb->OnClick = [this](TObject*) {
      // A check changed by SetAnneeComplete runs under actualisation_ and must not compute the
      // team; a user's click arrives with the flag down and does.
      if (!actualisation_) Actualiser(0);
    };
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetVisible(false);
  // The level button has set the list's level already.
  ListeEquipePedagogique->OnBoutonNiveauClick = [this](TObject*) {
    FixerNiveauEquipe(ListeEquipePedagogique->NiveauCourant());
    Actualiser(0);
  };
  return true;
}

// Without its button the frame answers false, which stands for the working weeks.
bool TFicheAffEquipePedagogique::AnneeComplete() const {
  return RBEquipePedagogiqueComplete && RBEquipePedagogiqueComplete->Checked();
}

// Sets both buttons without refreshing: the flag covers the two changes, so no computation starts
// between them. A caller that wants the rows to follow has to call Actualiser itself.
void TFicheAffEquipePedagogique::SetAnneeComplete(bool v) {
  if (!RBEquipePedagogiqueComplete) return;
  actualisation_ = true;
  RBEquipePedagogiqueComplete->SetChecked(v);
  RBEquipePedagogiqueSelonDomaineDeTravail->SetChecked(!v);
  actualisation_ = false;
}

void TFicheAffEquipePedagogique::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurFicheEquipe(taille.PasLargeur);
  fixe = true;
}

void TFicheAffEquipePedagogique::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  // The frame takes its own bounds first, because every width and height below is read back from
  // it.
  SetBoundsRect(r);
  const Integer bandeau = PanelTitreEquipePedagogique ? PanelTitreEquipePedagogique->Height() : 0;
  if (PanelTitreEquipePedagogique) PanelTitreEquipePedagogique->SetWidth(Width());
  if (PanelOptions) PanelOptions->SetWidth(Width());
  if (ListeEquipePedagogique)
    ListeEquipePedagogique->SetBounds(0, bandeau + 6, Width(), std::max<Integer>(Height() - bandeau - 6, 0));
  if (LabelMessageAucuneSelection)
    LabelMessageAucuneSelection->SetBounds(0, (Height() - bandeau + 6) / 2, Width(),
                                           LabelMessageAucuneSelection->Height());
  // The column widths derive from the list's new width, so they come after its SetBounds.
  AjusterColonnes();
}

void TFicheAffEquipePedagogique::InitialiserListeEquipe() {
  TQSSkinListe* l = ListeEquipePedagogique;
  if (!l) return;
  // Read once for each rebuild and kept, so that the columns added here and the widths set in
  // AjusterColonnes agree on whether the hours are shown.
  avecDuree_ = HeuresEquipeVisibles();
  // Actualiser comes through here on each refresh; without this the columns would be added again
  // beside the old ones.
  l->SupprimerColonnes();
  auto titre = [this](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    DessinerTitre(liste, col, rect);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, col, row, rect);
  };
  // The names "2", "3" and "4" are the keys AjusterColonnes uses, while the drawing methods go by
  // position, 0 to 2. A column inserted or moved has to be followed in both. The widths here last
  // until AjusterColonnes.
  l->AjouterColonne("2", 190, titre, nullptr, cellule, nullptr,
                    TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueHintNom")));
  l->AjouterColonne("3", 190, titre, nullptr, cellule, nullptr);
  if (avecDuree_)
    l->AjouterColonne("4", 50, titre, nullptr, cellule, nullptr,
                      TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueHintDuree")));
  l->SetDefaultRowHeight(HauteurLigne);
  if (PanelTitreEquipePedagogique)
    PanelTitreEquipePedagogique->SetText(TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueTitre")));
  RBEquipePedagogiqueComplete->SetCaption(TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueAnnuelle")));
  RBEquipePedagogiqueSelonDomaineDeTravail->SetCaption(
      TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiquePeriode")));
  LabelMessageAucuneSelection->SetCaption(TraduireCle(
      TypeListeCourante == TypeListeClasses ? Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueMessageEquipe")
                                            : Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueMessageEquipeSalle")));
}

// Rebuilds the columns and captions, then lets the view choose between the message and the list.
// With an empty selection nothing is computed, and the general title just set by
// InitialiserListeEquipe stays.
void TFicheAffEquipePedagogique::Actualiser(Byte) {
  InitialiserListeEquipe();
  const TypeInfosListe& infos = InfosListes[TypeListeCourante];
  const bool vide = infos.Selection.NombreElements == 0;
  TVueCadreEquipePedagogique vue;
  ReglerVueCadreEquipePedagogique(!vide, vue);
  controles_.Appliquer(vue);
  if (!vide) {
    // The classes' parts count only in the classes list, and only while the classes' composition
    // option is off.
    const bool parties = TypeListeCourante == TypeListeClasses && !OptionsComposition[GenreClasses];
    const Integer lignes = CalculerEquipe(infos.Selection, parties, AnneeComplete());
    TOWKStringList* l = ListeEquipePedagogique->Liste();
    // The computed rows come on top of the fixed ones: 12 team rows under 1 fixed row make 13.
    l->SetRowCount(l->FixedRows() + lignes);
    PanelTitreEquipePedagogique->SetText(
        TitreEquipePedagogique(TypeListeCourante, infos.Selection, infos.SelectionAffichee));
  }
  AjusterColonnes();
}

void TFicheAffEquipePedagogique::AjusterColonnes() {
  TQSSkinListe* l = ListeEquipePedagogique;
  // Positionner may run before a first Actualiser has added the columns; there is then nothing to
  // size.
  if (!l || l->NombreColonnes() == 0) return;
  // Room is left for the vertical scroll bar and 5 pixels more: a list 400 wide with a bar of 17
  // shares out 378. A narrower list could give a negative width, hence the floor at 0 below.
  const Integer utile = l->Width() - GetSystemMetrics(SM_CXVSCROLL) - 5;
  const TLargeursEquipe largeurs = LargeursColonnesEquipe(std::max<Integer>(utile, 0), avecDuree_);
  TOWKStringList* liste = l->Liste();
  liste->SetLargeurColonneParNom("2", largeurs.Professeur);
  liste->SetLargeurColonneParNom("3", largeurs.Matiere);
  if (avecDuree_) liste->SetLargeurColonneParNom("4", largeurs.Duree);
}

void TFicheAffEquipePedagogique::DessinerTitre(TOWKCustomList* liste, Integer col, const TRect& rect) {
  static const char* const Cles[] = {Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueNom"),
                                     Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueMatiere"),
                                     Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueDuree")};
  // The column's position indexes Cles directly, so anything outside 0 to 2 is left undrawn.
  if (!liste || col < 0 || col > 2) return;
  TCanvas* canvas = liste->Canvas();
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(Cles[col]), 2);
}

void TFicheAffEquipePedagogique::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, const TRect& rect) {
  if (!liste) return;
  TCanvas* canvas = liste->Canvas();
  // The displayed row is first turned into a data row by LigneDonnee; LigneEquipe then says
  // whether the team has a line there.
  TLigneEquipe ligne;
  const bool trouvee = LigneEquipe(liste->LigneDonnee(row), ligne);
  // The background is chosen here only for an unselected row outside consultation; otherwise the
  // brush keeps the colour it came with. A row without a team line takes the plain line colour.
  if (!EnConsultation() && !liste->LigneEstSelectionnee(liste->LigneDonnee(row)))
    canvas->Brush()->SetColor(trouvee && ligne.Teinte ? CouleurFondNiveau(liste, 1, 2) : CouleurLignesListe(liste));
  // When no team line is found, the name is left blank while the subject and the hours show "?".
  std::string texte = "?";
  Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  switch (col) {
    case 0: texte = trouvee ? ligne.Professeur : std::string(); break;
    case 1: if (trouvee) texte = ligne.Matiere; break;
    // Takes in the hours, at position 2, aligned right so that the figures line up.
    default:
      if (trouvee) texte = ligne.Duree;
      format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
      break;
  }
  DessinerTexteCellule(canvas, rect, 2, format, texte, 2);
}
