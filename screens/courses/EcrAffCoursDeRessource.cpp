// The courses-of-a-resource frame (see the header).
#include "screens/courses/EcrAffCoursDeRessource.h"

#include <algorithm>
#include <span>

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSelectionAvecCoche.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/SupCoursDeRessourceCadre.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/settings/ServicesEcran.h"

// Shows the courses of the resources selected in the neighbouring list, either as a foldable tree
// or in chronological order, between two chosen dates. Actualiser reads the selection, settles the
// dates and rebuilds the table lignes_; CompterLignes then derives ordre_, the displayed rows,
// through which drawing, hints and clicks reach a table line. Selecting rows gathers their courses
// in cours_ and opens the course card on them. Construire must have made the controls and
// InitialiserFiche must have opened the frame before Actualiser does anything, and Terminer closes
// it and empties the table. The current frame and its table are published to other code through
// file-level variables.
THook<void(Integer typeListe)> ParametrerCoursDeRessourceHook;

namespace {

// The last frame constructed, not owned here. `ouvert` is separate because a frame can exist
// before InitialiserFiche and after Terminer.
TFicheAffichageCoursDeRessource* fiche = nullptr;
bool ouvert = false;
// Borrowed pointer to the lignes_ of a frame. Terminer withdraws it before the table goes away, so
// users must read it again rather than keep it.
const TTableCoursDeRessource* tableCourante = nullptr;

constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurLigne = 19;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr Cardinal DroiteCentre = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// Bits of the ColonnesCoursDeRessource preference, to be combined and masked: 15 is all four, 7 is
// all but the contribution columns.
constexpr Byte OptionSalle = 1, OptionPonderee = 2, OptionTotale = 4, OptionApport = 8;

// The frame's controls in the order they are made: its panel, the title
// with the period's dates, the list, the message shown when nothing is
// selected (its caption by the kind of resource) and the families button
// the code puts in a heading cell. The code lays them out as the frame is
// sized.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, PanelCoursRessource)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kPanneauTitreSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreCoursDeRessource, TFicheAffichageCoursDeRessource, TitreCoursRessource)),
     .Parent = "PanelCoursRessource", .L = 700, .H = HauteurTitre},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, LabelDu)),
     .Parent = "TitreCoursRessource", .Legende = "SupConstDu"},
    {.Genre = kComboADisposer, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, ComboDateDebut)),
     .Parent = "TitreCoursRessource"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, LabelAu)),
     .Parent = "TitreCoursRessource", .Legende = "SupConstAu"},
    {.Genre = kComboADisposer, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, ComboDateFin)),
     .Parent = "TitreCoursRessource"},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreCoursDeRessource, TFicheAffichageCoursDeRessource, ListeCoursRessource)),
     .Parent = "PanelCoursRessource"},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreCoursDeRessource, TFicheAffichageCoursDeRessource, LabelMessageAucuneSelection)),
     .Parent = "PanelCoursRessource"},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCadreCoursDeRessource, TFicheAffichageCoursDeRessource, PanelBtnPopup)),
     .Parent = "PanelCoursRessource", .L = 18, .H = 18, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCoursDeRessource, BtnPopup)),
     .Parent = "PanelBtnPopup", .Aligne = alClient},
};
// The lines up to the title, whose configuration button the code makes
// before the rest.
constexpr std::size_t kJusquAuTitre = 2;

// The layout, measured in the panel's client size: the title across the
// top, the period's dates at its right (but not under 240 from the left),
// each after the previous one; the list below it, the message across its
// middle. The families button follows the list's column, in code.
constexpr Integer HautListe = HauteurTitre + 6;
// The same offsets stand in both arguments of cote::L, so the spacing holds on either side of the
// minimum. At a width of 1000 the four controls start at 530, 552, 757 and 779; at 600 they stop
// at 240, 262, 467 and 489.
const TDispositionControle kDisposition[] = {
    {"TitreCoursRessource", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre), "PanelCoursRessource"},
    {"LabelDu", cote::L(-470, 240), cote::Fixe(4), cote::Fixe(20), cote::Fixe(16), "PanelCoursRessource"},
    // 22 after the label, the second label 205 after it, the second date 22 after that.
    {"ComboDateDebut", cote::L(-470 + 22, 240 + 22), cote::Fixe(1), cote::Fixe(200), cote::Fixe(20),
     "PanelCoursRessource"},
    {"LabelAu", cote::L(-470 + 22 + 205, 240 + 22 + 205), cote::Fixe(4), cote::Fixe(20), cote::Fixe(16),
     "PanelCoursRessource"},
    {"ComboDateFin", cote::L(-470 + 22 + 205 + 22, 240 + 22 + 205 + 22), cote::Fixe(1), cote::Fixe(200),
     cote::Fixe(20), "PanelCoursRessource"},
    {"ListeCoursRessource", cote::Fixe(0), cote::Fixe(HautListe), cote::L(), cote::H(-HautListe, 0),
     "PanelCoursRessource"},
    {"LabelMessageAucuneSelection", cote::Fixe(4), cote::PartH(1, 2, 0, 0, -32), cote::L(-8, 0), cote::Fixe(32),
     "PanelCoursRessource"},
};

TParametresUtilisateur* Preferences() { return ParametresUtilisateur(); }
// Without user preferences all four column options count as set.
Byte OptionsColonnes() { return Preferences() ? Preferences()->Valeurs().ColonnesCoursDeRessource : Byte(15); }
bool ParFamilles() { return Preferences() && Preferences()->Valeurs().NiveauCoursDeRessource == 1; }
TypeDomaineHebdomadaire SemainesTravail() {
  return Preferences() ? Preferences()->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// The list type beside: the current one among teachers, classes, students
// and groups, else teachers.
Integer TypeListeVoisine() {
  // The result stays within 3 to 6, which the text tables indexed by typeListe_ - 3 depend on:
  // type 4 reads entry 1. Widening the range means extending those tables.
  const Integer t = TypeListeCourante;
  return t >= 3 && t <= 6 ? t : 3;
}

bool EstColonneApport(const std::string& c) {
  return c == "ApportDuree" || c == "CursusDuree" || c == "ApportEcart" || c == "CursusEcart";
}
bool EstColonneDuree(const std::string& c) { return c == "Duree" || c == "DureePonderee" || c == "DureeTotale"; }

// The level a column belongs to in the tree (its texts greyed on deeper rows).
Integer NiveauColonne(const std::string& c) {
  // Columns not named here get 4, the level of the session rows, so DessinerCellule does not grey
  // them on account of the level.
  if (c == "RessourcePrincipale" || c == "RessourcePrincipaleEleve") return 0;
  if (c == "DeploiementNiveau2") return 1;
  if (c == "Matiere") return 2;
  if (c == "RessourceSecondaire") return 3;
  return 4;
}

}  // namespace

TFicheAffichageCoursDeRessource* FicheCoursDeRessource() { return fiche; }
bool AffichageCoursDeRessourceOuvert() { return ouvert && fiche; }
const TTableCoursDeRessource* TableCoursDeRessourceCourante() { return tableCourante; }

// The list type is set here because Construire already needs it for the message, the hints and the
// columns. The controls do not exist yet.
TFicheAffichageCoursDeRessource::TFicheAffichageCoursDeRessource(TComponent* owner) : TQSSkinFrame(owner) {
  fiche = this;
  typeListe_ = TypeListeVoisine();
}

// Terminer comes first, while the table and the preferences can still be used. The contribution
// bit is given back only if this frame took it away, so a user who had it off keeps it off.
TFicheAffichageCoursDeRessource::~TFicheAffichageCoursDeRessource() {
  Terminer();
  // The contribution columns given back to the students and groups.
  if (cursusRetire_ && Preferences()) {
    const TValeursParametresUtilisateur& v = Preferences()->Valeurs();
    Preferences()->ModifierOptionsCoursDeRessource(v.NiveauCoursDeRessource, v.TypeAffichageCoursDeRessource,
                                                   Byte(v.ColonnesCoursDeRessource | OptionApport));
  }
  // A newer frame may already have registered itself, and its pointer must survive the end of this
  // one.
  if (fiche == this) fiche = nullptr;
}

bool TFicheAffichageCoursDeRessource::Construire() {
  attention_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "ATTENTION"));
  // Students and groups never show the contribution columns while the
  // frame lives.
  if ((typeListe_ == 5 || typeListe_ == 6) && (OptionsColonnes() & OptionApport) && Preferences()) {
    // The preference itself is changed, not a local copy: 15 becomes 7. cursusRetire_ records it
    // for the destructor.
    const TValeursParametresUtilisateur& v = Preferences()->Valeurs();
    Preferences()->ModifierOptionsCoursDeRessource(v.NiveauCoursDeRessource, v.TypeAffichageCoursDeRessource,
                                                   Byte(v.ColonnesCoursDeRessource & ~OptionApport));
    cursusRetire_ = true;
  }
  // The title's configuration button comes before its dates.
  const std::span<const TDescriptionControle> lignes(kControles);
  // Construire is called twice so that the title exists when its configuration button is added,
  // and the remaining controls, some of them children of the title, come after.
  controles_.Construire(lignes.first(kJusquAuTitre));
  TitreCoursRessource->SetBoutonConfiguration(true);
  TitreCoursRessource->SetHintConfiguration(TraduireCle("EcrAffCoursDeRessourcesParametreListeCours"));
  TitreCoursRessource->OnConfigurationClick = [this](TObject*) { BtnParametresClick(); };
  controles_.Construire(lignes.subspan(kJusquAuTitre));
  ComboDateDebut->DropDownCount = 7;
  // The position in the box is passed on as the rank of a worked day, which ChoisirDateDebut turns
  // back into a date.
  ComboDateDebut->OnChange = [this](TObject*) { ChoisirDateDebut(ComboDateDebut->ItemIndex()); };
  ComboDateFin->DropDownCount = 7;
  ComboDateFin->OnChange = [this](TObject*) { ChoisirDateFin(ComboDateFin->ItemIndex()); };

  ListeCoursRessource->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeCoursRessource->SetDefaultRowHeight(HauteurLigne);
  ListeCoursRessource->SetNombreNiveaux(5);
  ListeCoursRessource->SetNiveauCourant(niveau_);
  ListeCoursRessource->OnBoutonNiveauClick = [this](TObject*) {
    BoutonNiveauClick(ListeCoursRessource->NiveauCourant());
  };
  ListeCoursRessource->SurSelection = [this](TObject*) { OuvrirFicheCoursLignes(); };
  // A press on a data row folds or unfolds it with any button, while the heading reacts to the
  // left button only. Points outside the cells come back negative and are dropped first.
  ListeCoursRessource->OnMouseDown = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = ListeCoursRessource;
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    if (c.X < 0 || c.Y < 0) return;
    if (c.Y < l->FixedRows()) {
      // The family column's heading opens the families menu.
      if (bouton == mbLeft && ParFamilles() && l->Liste()->NomColonneAffichee(c.X + 1) == "DeploiementNiveau2")
        OuvrirMenuFamilles();
      return;
    }
    BasculerLigne(l->Liste()->LigneDonnee(c.Y));
  };

  // Hints of the cells whose text does not fit, the not-counted text always;
  // a course row dragged shows the selection's ghost text.
  ListeCoursRessource->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom,
                                              Integer&) {
    nom = ListeCoursRessource->Liste()->NomColonneAffichee(Integer(colonne));
    bool forcee = false;
    return BulleCellule(nom, Integer(ligne), forcee);
  };
  // Shares BulleCellule with the handler above, but uses only its `forcee` result: the text is
  // dropped, and the answer is whether the hint must show even though the cell's text fits.
  ListeCoursRessource->SurAutoriserHint = [this](TObject*, Cardinal ligne, const std::string& nom) {
    bool forcee = false;
    BulleCellule(nom, Integer(ligne), forcee);
    return forcee;
  };
  ListeCoursRessource->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
    const Integer ligne = ListeCoursRessource->Liste()->LigneDonnee(row);
    // Displayed rows count from 1 and ordre_ from 0. The bounds are tested before the access, and
    // group rows, whose Cours is 0, give an empty text.
    const bool cours = ligne >= 1 && ligne <= Integer(ordre_.size()) && lignes_.Ligne(ordre_[std::size_t(ligne - 1)]).Cours;
    return cours ? TraduireCle("SupConstSélection2") : std::string();
  };

  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetWordWrap(true);
  // In the order of the list types 3 to 6: teachers, classes, students, groups.
  static const char* const messages[] = {
      "EcrAffCoursDeRessourceAucuneSelectionProf", "EcrAffCoursDeRessourceAucuneSelectionClasse",
      "EcrAffCoursDeRessourceAucuneSelectionEleve", "EcrAffCoursDeRessourceAucuneSelectionGroupe"};
  LabelMessageAucuneSelection->SetCaption(TraduireCle(messages[typeListe_ - 3]));
  LabelMessageAucuneSelection->SetVisible(false);

  if (TGraphic* g = ImageColonne("choixFamille")) BtnPopup->AffecterImage(g);
  BtnPopup->OnClick = [this](TObject*) { OuvrirMenuFamilles(); };
  // The frame owns the menu. Its items are made at each opening, in OuvrirMenuFamilles.
  PopupFamilles = new TQSPopupMenu(this);

  ActualiserConseilsNiveaux();
  CreerColonnes();
  return true;
}

// The text grows from call to call, so each level's hint repeats the path of the levels above it:
// level 3 reads resource / family or typology / subject. It depends on ParFamilles and has to be
// run again when the settings change.
void TFicheAffichageCoursDeRessource::ActualiserConseilsNiveaux() {
  static const char* const genres[] = {"SupConstEnseignantMin", "SupConstDiplome1", "SupConstEtudiant",
                                       "SupConstRegroupement"};
  std::string texte = TraduireCle("EcrAffCoursDeRessourceCumulerPar") + " " + TraduireCle(genres[typeListe_ - 3]);
  ListeCoursRessource->SetHintNiveau(1, texte);
  texte += " / " + TraduireCle(ParFamilles() ? "EcrImportFamillesS" : "EcrImportTypologiesS");
  ListeCoursRessource->SetHintNiveau(2, texte);
  texte += " / " + TraduireCle("SupConstMatiereMin");
  ListeCoursRessource->SetHintNiveau(3, texte);
  texte += " / " + TraduireCle(typeListe_ == 3 ? "SupConstDiplome1" : "SupConstEnseignantMin");
  ListeCoursRessource->SetHintNiveau(4, texte);
  texte += " / " + TraduireCle("SupConstDetailDesSeancesMin");
  ListeCoursRessource->SetHintNiveau(5, texte);
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicheAffichageCoursDeRessource::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone,
                                                   bool& fixe) {
  zone.Largeur = LargeurCadreCoursDeRessource(taille.PasLargeur, TypeListeCourante);
  fixe = true;
}

// The bounds are set before Disposer, which measures the panel. The step, held within 1 to 7,
// drives the column widths and the scroll bars.
void TFicheAffichageCoursDeRessource::Positionner(const TypeTailleAffichage& taille, TZoneAffichage&,
                                                  TRect& rectangle) {
  pas_ = std::clamp<Integer>(taille.PasLargeur, 1, 7);
  SetBoundsRect(rectangle);
  Disposer();
}

// Forgetting the selection shown makes the next Actualiser treat whatever it finds as new, so no
// rows or courses are carried over from an earlier opening.
void TFicheAffichageCoursDeRessource::InitialiserFiche() {
  ouvert = true;
  selectionMontree_.reset();
  tableCourante = &lignes_;
  ServicesHotesAffichage.MasquerFicheCours();
  if (DonneesFicheCours* k = DonneesFicheCoursCourante()) InitialiserFicheCours(SemainesTravail(), *k);
  CreerColonnes();
}

void TFicheAffichageCoursDeRessource::Terminer() {
  ouvert = false;
  // Nothing shown and nothing published means there is nothing to undo. The destructor can
  // therefore call Terminer again after an earlier close without resetting the course card a
  // second time.
  if (!selectionMontree_ && tableCourante != &lignes_) return;
  selectionMontree_.reset();
  ServicesHotesAffichage.MasquerFicheCours();
  if (DonneesFicheCours* k = DonneesFicheCoursCourante()) InitialiserFicheCours(SemainesTravail(), *k);
  lignes_.Vider();
  ordre_.clear();
  cours_.clear();
  // The published table may belong to another frame by now, so only this frame's own is withdrawn.
  if (tableCourante == &lignes_) tableCourante = nullptr;
}

// Prefers the live list's selection and falls back on the stored one when no list is attached.
// Students are returned as selected; the other types go through AjouterRessourcesRattachees, which
// collects the resources attached to them.
std::vector<Cardinal> TFicheAffichageCoursDeRessource::RessourcesSelectionnees() const {
  std::vector<Cardinal> ressources;
  TypeInfosListe& infos = InfosListes[std::size_t(typeListe_)];
  TEnsembleNumeros selection;
  if (infos.Liste)
    infos.Liste->LireSelection(selection);
  else
    TableIndCopier(infos.Selection, selection);
  if (typeListe_ == TypeListeEtudiants) {
    for (Cardinal i = 0; i < selection.NombreElements; ++i) ressources.push_back(selection.Elements[i]);
    return ressources;
  }
  // Without the relations table the answer is empty, even for the resources selected themselves,
  // and the frame then shows its "no selection" message.
  if (!RelationsRessources()) return ressources;
  TEnsembleNumeros rattachees;
  {
    TGardePosition garde(UniteRelationsRessources);
    AjouterRessourcesRattachees(selection, rattachees);
  }
  for (Cardinal i = 0; i < rattachees.NombreElements; ++i) ressources.push_back(rattachees.Elements[i]);
  return ressources;
}

void TFicheAffichageCoursDeRessource::Actualiser(Byte) {
  // Calls that come before Construire or outside the InitialiserFiche to Terminer span do nothing.
  if (!ListeCoursRessource || !ouvert) return;
  typeListe_ = TypeListeVoisine();
  const std::vector<Cardinal> ressources = RessourcesSelectionnees();
  cumul_ = !Preferences() || Preferences()->Valeurs().TypeAffichageCoursDeRessource == 1;
  // Compared before the remembered values are overwritten just below. A change of presentation
  // counts as new too, since the rows then no longer match the selection. When only the dates or
  // the family change, the courses are kept.
  const bool nouvelle = !selectionMontree_ || *selectionMontree_ != ressources || cumulMontre_ != cumul_;
  selectionMontree_ = std::make_unique<std::vector<Cardinal>>(ressources);
  cumulMontre_ = cumul_;

  // The title: the resource, or their count, then the presentation.
  std::string titre;
  if (ressources.size() == 1) {
    const Cardinal r = ressources.front();
    // One student is read from the student table, with its position guarded; any other single
    // resource goes through the name functions, which take its number.
    if (typeListe_ == TypeListeEtudiants) {
      TGardePosition garde(UniteEleves);
      if (Eleves() && XiLire(Eleves(), r)) titre = NomCompletEleve();
    } else if (GenreDeRessource(r) == GenreProfesseur) {
      titre = NomCompletProfesseurNumero(r, false, true);
    } else {
      titre = NomAvecParenteNumero(r, false, true, true);
    }
  } else if (!ressources.empty()) {
    titre = TexteNombreRessources(Byte(typeListe_), Integer(ressources.size()));
  }
  titre += " - " + (cumul_ ? TraduireCle("SupConstCours1") : " " + TraduireCle("EcrAffCoursDeRessourceCoursParOrdreChrono"));
  TitreCoursRessource->SetText(titre);
  TVueCadreCoursDeRessource vue;
  ReglerVueCadreCoursDeRessource({.Selection = !ressources.empty(), .Cumul = cumul_, .ParFamilles = ParFamilles()}, vue);
  controles_.Appliquer(vue);

  // The dates are settled before the table is built, because debut_ and fin_ bound the sessions it
  // holds.
  ChoisirDates();
  // The depth counts from 0 where niveau_ counts from 1: level 2 builds down to depth 1. The
  // chronological list has no folding and asks for the full depth, 4.
  ConstruireCoursDeRessources(lignes_, Byte(typeListe_), ressources, cumul_ ? 1 : 0, cumul_ ? niveau_ - 1 : 4,
                              ParFamilles() ? 1 : 0, SemainesTravail(), debut_, fin_);
  tableCourante = &lignes_;
  if (nouvelle) {
    ListeCoursRessource->ViderSelection();
    cours_.clear();
    ServicesHotesAffichage.MasquerFicheCours();
  }
  // The columns depend on the list type and the presentation, both possibly changed above, so they
  // are remade before the rows are counted.
  CreerColonnes();
  CompterLignes();
  if (!nouvelle) {
    // The card shown again on the courses kept.
    const std::vector<Cardinal> gardes = cours_;
    // Rebuilding the table may have moved the rows, so the selection is restored from the course
    // numbers in cours_ and not from row numbers.
    TEnsembleNumeros s;
    for (Cardinal c : gardes) TableIndInsererTrie(c, s);
    if (s.NombreElements) {
      SelectionnerCours(s, true);
      OuvrirFicheCours(DonneesFicheCoursCourante(), true);
    }
    SelectionnerLignesFiche();
  }
  Disposer();
}

// To be called after each change to lignes_ or to its folding: ordre_ holds positions in the table
// and would otherwise point at the wrong lines.
void TFicheAffichageCoursDeRessource::CompterLignes() {
  ordre_ = LignesAfficheesCoursDeRessource(lignes_, cumul_);
  ListeCoursRessource->ActualiserNombreLignes(Integer(ordre_.size()), 0, 1);
  ListeCoursRessource->Invalidate();
}

// --- dates ---------------------------------------------------------------------------------------

void TFicheAffichageCoursDeRessource::ChoisirDates() {
  const TypeDomaineHebdomadaire semaines = SemainesTravail();
  const TJoursOuvres& jours = JoursOuvresBase();
  // Empties the box before filling it, and disables it when it has no date to offer.
  const auto remplir = [](TQSbsSkinComboBox* boite, const TBoiteJours& b) {
    boite->Items()->Clear();
    for (TDateTime d : b.Dates) boite->Items()->Add(FormatDateTime("dddddd", d));
    boite->SetItemIndex(b.Selection);
    boite->SetEnabled(b.Active && !b.Dates.empty());
  };
  // With no working week there is no first or last week to list, so both boxes are emptied and
  // disabled, and debut_ and fin_ are left alone.
  if (semaines.EstVide()) {
    remplir(ComboDateDebut, TBoiteJours{});
    remplir(ComboDateFin, TBoiteJours{});
    return;
  }
  // The first box covers the first working week and the second the last one. The start comes first
  // because the end is chosen with debut_ as an argument.
  remplir(ComboDateDebut, ChoisirJourPeriode(jours.PremierJourOuvre(), TMethodesDomaine::PremiereSemaine(semaines), 0,
                                             debut_, jours, PremiereDateBase()));
  remplir(ComboDateFin, ChoisirJourPeriode(jours.DernierJourOuvre(), TMethodesDomaine::DerniereSemaine(semaines),
                                           debut_, fin_, jours, PremiereDateBase()));
}

// Turns a box position into a date: position 2 is the third worked day of the first working week.
// Position -1, nothing chosen, is ignored.
void TFicheAffichageCoursDeRessource::ChoisirDateDebut(Integer rang) {
  const TypeDomaineHebdomadaire semaines = SemainesTravail();
  if (semaines.EstVide() || rang < 0) return;
  const TDateTime date = DateDuJourDeSemaineNumero(JoursOuvresBase().JourOuvreDeRang(rang),
                                                   TMethodesDomaine::PremiereSemaine(semaines), PremiereDateBase());
  // The new start is settled against the current end, then Actualiser refills both boxes and
  // rebuilds the rows.
  debut_ = DebutCoursDeRessourceChoisi(date, fin_);
  Actualiser(0);
}

// The counterpart of ChoisirDateDebut, over the last working week and settled against the current
// start.
void TFicheAffichageCoursDeRessource::ChoisirDateFin(Integer rang) {
  const TypeDomaineHebdomadaire semaines = SemainesTravail();
  if (semaines.EstVide() || rang < 0) return;
  const TDateTime date = DateDuJourDeSemaineNumero(JoursOuvresBase().JourOuvreDeRang(rang),
                                                   TMethodesDomaine::DerniereSemaine(semaines), PremiereDateBase());
  fin_ = FinCoursDeRessourceChoisie(date, debut_);
  Actualiser(0);
}

// --- folding, levels, selection -----------------------------------------------------------------

void TFicheAffichageCoursDeRessource::BasculerLigne(Integer ligne) {
  // The chronological list has no nodes to fold, so a press there leaves the table as it is.
  if (!cumul_ || ligne < 1 || ligne > Integer(ordre_.size())) return;
  if (!BasculerNoeudCoursDeRessource(lignes_, ordre_[std::size_t(ligne - 1)])) return;
  // The selection is held by row number and folding shifts the rows below, so it is dropped before
  // the rows are recounted.
  ListeCoursRessource->ViderSelection();
  CompterLignes();
  SignalerModificationDonnees();
}

void TFicheAffichageCoursDeRessource::BoutonNiveauClick(Integer niveau) {
  // The level is kept in the member because the next Actualiser builds the table to that depth and
  // CreerColonnes shows it on the level buttons.
  niveau_ = std::clamp<Integer>(niveau, 1, 5);
  AfficherJusquAuNiveauCoursDeRessource(lignes_, niveau_);
  ServicesHotesAffichage.MasquerFicheCours();
  // Unlike the folding of one row, a change of level also resets the card and forgets cours_, so a
  // later Actualiser does not reopen it.
  if (DonneesFicheCours* k = DonneesFicheCoursCourante()) InitialiserFicheCours(SemainesTravail(), *k);
  ListeCoursRessource->ViderSelection();
  cours_.clear();
  CompterLignes();
  SignalerModificationDonnees();
}

void TFicheAffichageCoursDeRessource::OuvrirFicheCoursLignes() {
  ServicesHotesAffichage.MasquerFicheCours();
  cours_.clear();
  for (Integer i = 1; i <= ListeCoursRessource->NombreLignesSelectionnees(); ++i) {
    const Integer ligne = ListeCoursRessource->LigneSelectionnee(i);
    if (ligne < 1 || ligne > Integer(ordre_.size())) continue;
    const Cardinal c = lignes_.Ligne(ordre_[std::size_t(ligne - 1)]).Cours;
    // Group rows carry no course, so selecting only such rows leaves cours_ empty and the card
    // closed.
    if (c != 0) cours_.push_back(c);
  }
  std::sort(cours_.begin(), cours_.end());
  // One course can stand on several rows, one for each session for instance. Duplicates must be
  // adjacent for unique to drop them, hence the sort: 7, 3, 7 becomes 3, 7.
  cours_.erase(std::unique(cours_.begin(), cours_.end()), cours_.end());
  TEnsembleNumeros s;
  for (Cardinal c : cours_) TableIndInsererTrie(c, s);
  // The children are added to the local set only; cours_ keeps just the courses of the selected
  // rows.
  CompleterCoursFils(s);
  SelectionnerCours(s, true);
  if (s.NombreElements) OuvrirFicheCours(DonneesFicheCoursCourante(), true);
  // Extends the selection to the other rows of the courses on the card, so all their displayed
  // sessions stand out together.
  SelectionnerLignesFiche();
}

void TFicheAffichageCoursDeRessource::SelectionnerLignesFiche() {
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  if (!k) return;
  // A copy is sorted, which leaves the card's own order untouched.
  std::vector<Cardinal> carte = k->Cours;
  std::sort(carte.begin(), carte.end());
  // Rows already selected are skipped, so the rows the user picked are not selected a second time.
  for (Integer ligne : LignesDesCoursDeRessource(lignes_, ordre_, carte))
    if (!ListeCoursRessource->Liste()->LigneEstSelectionnee(ligne)) ListeCoursRessource->SelectionnerLigne(ligne);
}

// The hook may change the preferences that choose the columns, the grouping and the presentation,
// so the hints are rewritten and everything is rebuilt without checking what changed.
void TFicheAffichageCoursDeRessource::BtnParametresClick() {
  ParametrerCoursDeRessourceHook(typeListe_);
  ActualiserConseilsNiveaux();
  Actualiser(0);
}

Integer TFicheAffichageCoursDeRessource::OuvrirMenuFamilles() {
  PopupFamilles->Items()->Clear();
  Integer rang = 0;
  PourChaqueFamilleDeGenre(GF_Matiere, [&] {
    auto* item = new TMenuItem(PopupFamilles);
    item->Caption = NomFamille();
    item->Tag = ++rang;
    // The lambda around captures `rang` by reference and it goes on increasing, so each item needs
    // its own copy; otherwise every item would choose the last family.
    const Integer r = rang;
    item->OnClick = [this, r](TObject*) { ChoisirFamille(r); };
    PopupFamilles->Items()->Add(item);
    return false;
  });
  if (rang > 0) {
    // The menu opens at the bottom left corner of the button's panel. Without any family nothing
    // opens and the answer is 0.
    const TPoint ecran = PanelBtnPopup->ClientToScreen(TPoint{0, PanelBtnPopup->Height()});
    PopupFamilles->Popup(ecran.X, ecran.Y);
  }
  return rang;
}

void TFicheAffichageCoursDeRessource::ChoisirFamille(Integer rang) {
  // Slot 0 is the one DessinerEntete reads as the rank among the GF_Matiere families, counted from
  // 1 as in the menu.
  FamilleAfficheeParGenre[0] = Cardinal(rang);
  Actualiser(0);
}

// --- columns ------------------------------------------------------------------------------------

std::vector<std::string> TFicheAffichageCoursDeRessource::Colonnes() const {
  return ColonnesCoursDeRessource(typeListe_, cumul_, OptionsColonnes(), ParFamilles());
}

void TFicheAffichageCoursDeRessource::CreerColonnes() {
  TQSSkinListe* l = ListeCoursRessource;
  if (!l) return;
  // The chronological list shows no level buttons, so the current level is set only for the tree.
  l->SetNombreNiveaux(cumul_ ? 5 : 0);
  if (cumul_) l->SetNiveauCourant(niveau_);
  l->SetFixedCols(0);
  // Two heading rows: row 0 for the titles spanning a group of columns, row 1 for each column's
  // own title.
  l->SetFixedRows(2);
  l->Liste()->SupprimerColonnes();
  for (const std::string& c : Colonnes()) {
    // The name is captured by copy: `c` refers to an element of a temporary list that is gone
    // after the loop, while the closures are called at each painting.
    const auto entete = [this, c](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerEntete(liste, c, row, rect);
    };
    const auto cellule = [this, c](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState,
                                   TRect& rect) { DessinerCellule(liste, c, col, row, rect); };
    std::string conseil;
    if (c == "DureePonderee") conseil = TraduireCle("EcrAffCoursDeRessourceHintPond");
    if (c == "DureeTotale") conseil = TraduireCle("EcrAffCoursDeRessourceHintTotal");
    if (c == "ApportEcart" || c == "CursusEcart") conseil = TraduireCle("EcrAffCoursDeRessourceHintApportEcart");
    l->Liste()->AjouterColonne(c, LargeurColonneCoursDeRessource(c, pas_, typeListe_, OptionsColonnes()), entete,
                               nullptr, cellule, nullptr, conseil);
  }
  AjusterColonnes();
}

// Changes widths without remaking the columns, so a resize costs little. At steps up to 3 a
// horizontal scroll bar is allowed as well.
void TFicheAffichageCoursDeRessource::AjusterColonnes() {
  TOWKStringList* l = ListeCoursRessource->Liste();
  for (const std::string& c : Colonnes())
    l->SetLargeurColonneParNom(c, LargeurColonneCoursDeRessource(c, pas_, typeListe_, OptionsColonnes()));
  ListeCoursRessource->SetScrollBars(pas_ <= 3 ? ssBoth : ssVertical);
}

void TFicheAffichageCoursDeRessource::Disposer() {
  // Positionner may be called before Construire has made the panel.
  if (!PanelCoursRessource) return;
  DisposerControles(controles_, kDisposition);
  AjusterColonnes();
  // The family button over the family column's heading.
  const Integer x = ListeCoursRessource->Liste()->PositionXColonne("DeploiementNiveau2");
  if (x >= 0) PanelBtnPopup->SetBounds(ListeCoursRessource->Left() + x, HautListe + 1, 18, HauteurLigne - 1);
  PanelBtnPopup->BringToFront();
}

// --- drawing ------------------------------------------------------------------------------------

std::string TFicheAffichageCoursDeRessource::TexteCellule(const std::string& c, Integer ligne) const {
  if (ligne < 1 || ligne > Integer(ordre_.size())) return {};
  const Cardinal n = ordre_[std::size_t(ligne - 1)];
  const TLigneCoursDeRessource& l = lignes_.Ligne(n);
  if (c == "RessourcePrincipale" || c == "RessourcePrincipaleEleve")
    return TexteRessourcesCoursDeRessource(lignes_, n, Byte(typeListe_));
  // A column stays blank on rows above its own level: a row of level 1 names its family or
  // typology but no subject, since it may gather several.
  if (c == "DeploiementNiveau2") return l.Niveau >= 1 ? TexteTypeCoursDeRessource(l, ParFamilles() ? 1 : 0, nullptr) : "";
  if (c == "Matiere") return l.Niveau >= 2 ? TexteMatiereCoursDeRessource(l) : "";
  if (c == "RessourceSecondaire") return l.Niveau >= 3 ? TexteDetailsCoursDeRessource(lignes_, n, 1) : "";
  if (c == "Salle") return l.Niveau >= 3 ? TexteDetailsCoursDeRessource(lignes_, n, 2) : "";
  if (c == "Place") return TextePlaceCoursDeRessource(l);
  // Groups left out of the count show a short mark instead of hours, while the session rows of
  // level 4 still show their duration.
  if (c == "Duree")
    return l.HorsDecompte && l.Niveau != 4 ? TraduireCle("SupColonHSCourt") : TexteHeuresCoursDeRessource(l);
  if (c == "DureePonderee") return TexteGainPonderationCoursDeRessource(l);
  if (c == "DureeTotale") return TexteHeuresPondereesCoursDeRessource(l);
  if (c == "ApportDuree" || c == "CursusDuree") return TextePrevuesCoursDeRessource(l);
  if (c == "ApportEcart" || c == "CursusEcart") return TexteEcartCoursDeRessource(l);
  return {};
}

std::string TFicheAffichageCoursDeRessource::BulleCellule(const std::string& c, Integer ligne, bool& forcee) const {
  forcee = false;
  if (ligne < 1 || ligne > Integer(ordre_.size())) return {};
  const TLigneCoursDeRessource& l = lignes_.Ligne(ordre_[std::size_t(ligne - 1)]);
  // The same case as the short mark in TexteCellule, extended to the contribution columns: the
  // mark alone explains nothing, so the full sentence is forced even though the cell's text fits.
  if (l.HorsDecompte && l.Niveau != 4 && (c == "Duree" || EstColonneApport(c))) {
    forcee = true;
    return TraduireCle("EcrAffCoursDeRessourceHorsDecompte");
  }
  return TexteCellule(c, ligne);
}

bool TFicheAffichageCoursDeRessource::SeanceFeriee(Integer ligne) const {
  if (ligne < 1 || ligne > Integer(ordre_.size())) return false;
  const TLigneCoursDeRessource& l = lignes_.Ligne(ordre_[std::size_t(ligne - 1)]);
  // Applies to course rows that are placed and dated. An undefined place or a zero date is ruled
  // out before the holiday lookup.
  return l.Cours != 0 && l.Place < PlaceIndefinie() && l.Date > 0 && EstJourFerie(l.Date);
}

void TFicheAffichageCoursDeRessource::DessinerEntete(TOWKCustomList* liste, const std::string& c, Integer row,
                                                     TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  std::string texte;
  if (row == 0) {
    // The groups of the first fixed row: each group's title centred over
    // all its columns, each cell drawing its own part of it.
    canvas->FillRect(rect);
    // Gives 1 for the duration columns, 2 for the contribution columns and 0 for the rest, whose
    // cell in this row stays empty.
    const auto groupe = [](const std::string& x) { return EstColonneDuree(x) ? 1 : EstColonneApport(x) ? 2 : 0; };
    const Integer g = groupe(c);
    if (g == 0) return;
    texte = g == 1 ? TraduireCle("EcrAffCoursDeRessourceCoursSeance")
                   : TraduireCle(typeListe_ == 3 ? "SupConstApport1" : "SupConstCursus1");
    const std::vector<std::string> colonnes = Colonnes();
    const std::size_t i = std::size_t(std::find(colonnes.begin(), colonnes.end(), c) - colonnes.begin());
    TOWKStringList* l = ListeCoursRessource->Liste();
    Integer gauche = rect.Left, droite = rect.Right;
    // Widens the span to the neighbours of the same group. For the middle of three columns of 60,
    // drawn at 200 to 260, it becomes 140 to 320, and a text 80 wide starts at 190. Each column
    // finds the same start, and TextRect clips it to its own cell, so the pieces join into one
    // title.
    for (std::size_t j = i; j-- > 0 && groupe(colonnes[j]) == g;) gauche -= l->LargeurColonneParNom(colonnes[j]);
    for (std::size_t j = i + 1; j < colonnes.size() && groupe(colonnes[j]) == g; ++j)
      droite += l->LargeurColonneParNom(colonnes[j]);
    const Integer x = gauche + (droite - gauche - canvas->TextWidth(texte)) / 2;
    const Integer y = rect.Top + (rect.Bottom - rect.Top - canvas->TextHeight(texte)) / 2;
    canvas->TextRect(rect, x, y, texte);
    return;
  }
  // When teachers head the rows, the secondary resource is the class, otherwise the teacher. The
  // current tab counts as well as the list type.
  const bool prof = ServicesHotesAffichage.CleOngletCourant() == "PROFESSEURS" || typeListe_ == 3;
  if (c == "RessourcePrincipale") texte = TraduireCle(typeListe_ == 3 ? "SupConstEnseignant1" : "SupConstDiplome2");
  else if (c == "RessourcePrincipaleEleve") texte = TraduireCle("EcrAffRessourceTitreEtudiants");
  else if (c == "DeploiementNiveau2") {
    if (!ParFamilles()) {
      texte = TraduireCle("SupConstType1");
    } else if (AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[0]), GF_Matiere)) {
      texte = NomFamille();
    }
  } else if (c == "Matiere") texte = TraduireCle("SupConstMatière2");
  else if (c == "RessourceSecondaire") texte = TraduireCle(prof ? "SupConstDiplome2" : "SupConstEnseignant1");
  else if (c == "Salle") texte = TraduireCle("SupConstSalle1");
  else if (c == "Etat") texte = TraduireCle("EcrAffCoursDeRessourceEt");
  else if (c == "Place") texte = TraduireCle("SupConstPlace1");
  else if (c == "Duree" || c == "ApportDuree" || c == "CursusDuree") texte = TraduireCle("SupConstDurée");
  else if (c == "DureePonderee") texte = TraduireCle("SupConstPond.2");
  else if (c == "DureeTotale") texte = TraduireCle("SupConstTotal1");
  else if (c == "ApportEcart" || c == "CursusEcart") texte = TraduireCle("SupConstEcart1");
  DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

void TFicheAffichageCoursDeRessource::DessinerCellule(TOWKCustomList* liste, const std::string& c, Integer col,
                                                      Integer row, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const Integer ligne = liste->LigneDonnee(row);
  // The painter may ask for rows beyond the data, so they get an empty cell and ordre_ is not
  // read.
  if (ligne < 1 || ligne > Integer(ordre_.size())) return DessinerTexteCellule(canvas, rect, 2, GaucheCentre, "", 2);
  const Cardinal n = ordre_[std::size_t(ligne - 1)];
  const TLigneCoursDeRessource& l = lignes_.Ligne(n);
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  TJeuxCouleurs jeu;
  JeuCouleursListe(liste, jeu);
  // A selected row keeps the colours the list has already set; the level colours would hide the
  // selection.
  if (!selectionnee) {
    // The background by level, the font by level and column.
    TColor fond = CouleurLignesListe(liste);
    // The level's colour starts further right as the level deepens, like a staircase: on a row of
    // level 2, columns 0 and 1 keep the list's background and the colour begins at column 2.
    if (l.Niveau == 0) fond = jeu.Couleurs[6];
    else if (l.Niveau == 1 && col > 0) fond = jeu.Couleurs[5];
    else if (l.Niveau == 2 && col >= 2) fond = jeu.Couleurs[4];
    else if (l.Niveau == 3 && col >= 3) fond = jeu.Couleurs[2];
    canvas->Brush()->SetColor(fond);
    TColor police = clBlack;
    if (l.Niveau == 0) police = clWhite;
    else if (l.Niveau == 1 && col == 0) police = TColor(0x808080);
    else if (cumul_ && l.Niveau >= 2 && NiveauColonne(c) < Integer(l.Niveau)) police = TColor(0x808080);
    canvas->Font()->SetColor(police);
  }
  canvas->Font()->SetStyle(l.Cours == 0 ? TFontStyles{fsBold} : TFontStyles{});
  // Comes after the general font colour because it overrides it, for sessions that fall on a
  // holiday.
  if (c == "Place" && !selectionnee && SeanceFeriee(ligne)) canvas->Font()->SetColor(clRed);
  // A not-counted group's duration text greyed.
  if (c == "Duree" && !selectionnee && l.HorsDecompte && l.Niveau == 3) canvas->Font()->SetColor(TColor(0x808080));
  if (c == "Etat") {
    // Painted before the course is read, so a group row or a course that cannot be read shows an
    // empty cell.
    canvas->FillRect(rect);
    TypeCours cours{};
    if (l.Cours != 0 && TableCours() && XiCopierFiche(TableCours(), l.Cours, &cours))
      DessinerImageEtatCours(cours.Etat, rect, canvas);
    return;
  }
  // Limited to the top rows of the classes list: when the gap text is the anomaly message, a
  // centred picture replaces it. If the picture could not be loaded, the ordinary text is drawn
  // further down.
  if ((c == "CursusEcart" || c == "ApportEcart") && typeListe_ == 4 && l.Niveau == 0 && attention_ &&
      TexteEcartLongCoursDeRessource(l, 4) == TraduireCle("SupAffCoursDeRessourceAnomalieCursus")) {
    canvas->FillRect(rect);
    canvas->Draw((rect.Left + rect.Right - attention_->Width()) / 2,
                 (rect.Top + rect.Bottom - attention_->Height()) / 2, attention_.get());
    return;
  }
  if (c == "DeploiementNiveau2" && !ParFamilles() && l.Niveau >= 1) {
    // With typologies, a square of the typology's colour before its name.
    TColor couleur = clWhite;
    const std::string texte = TexteTypeCoursDeRessource(l, 0, &couleur);
    canvas->FillRect(rect);
    const TColor garde = canvas->Brush()->Color();
    // The brush is borrowed for the 7 x 12 square and given back before the text, which would
    // otherwise be painted on the typology's colour. The text starts at 18, clear of the square.
    canvas->Brush()->SetColor(couleur);
    canvas->FillRect(TRect(rect.Left + 4, rect.Top + 3, rect.Left + 11, rect.Top + 15));
    canvas->Brush()->SetColor(garde);
    TRect reste(rect.Left + 18, rect.Top, rect.Right, rect.Bottom);
    DessinerTexteCellule(canvas, reste, 2, GaucheCentre, texte, 2);
    return;
  }
  // Durations and gaps are aligned right so that their figures line up from row to row.
  const bool droite = EstColonneDuree(c) || EstColonneApport(c);
  DessinerTexteCellule(canvas, rect, 2, droite ? DroiteCentre : GaucheCentre, TexteCellule(c, ligne), 2);
}

// The lambdas capture no frame and ask for the state at each call, so they can be installed before
// a frame exists and stay valid after it is destroyed.
void InstallerAffichageCoursDeRessource() {
  ServicesSelectionCours.CoursDeRessourceAffiche = [] { return AffichageCoursDeRessourceOuvert(); };
  ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert = [] { return AffichageCoursDeRessourceOuvert(); };
}

void DesinstallerAffichageCoursDeRessource() {
  ServicesSelectionCours.CoursDeRessourceAffiche = nullptr;
  ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert = nullptr;
}
