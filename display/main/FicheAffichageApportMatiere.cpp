// The subject contributions frame (see the header).
#include "display/main/FicheAffichageApportMatiere.h"

#include <algorithm>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/GenresAffichage.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrSelec.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/curricula/TableApportsMatiere.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/main/VueApportMatiere.h"

namespace {

// Lists the subject contributions of the selected classes and parts as rows that fold by level,
// with periods and ticks that can be edited. Actualiser finds the owners, applies the view, orders
// the columns and fills the shared table TableAffApportMatiere, then ActualiserLignes matches the
// list to its visible rows. Painting and clicks both go through AllerLigne, which makes a row the
// table's current record; the helpers called afterwards work on that record. A call that depends
// on a row must therefore follow a successful AllerLigne, with no other move of the table in
// between.
constexpr Integer HauteurLigne = 19;
constexpr Integer HauteurBoutonCreation = 26;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// A tick picture narrower than this counts as missing: one 3 wide is dropped, one 4 wide is kept.
constexpr Integer TailleMinimaleCoche = 4;
// These are keys, not positions: Actualiser moves the columns, while the widths, clicks and
// drawing find them by key. Changing a key here means changing it in those methods too.
const char* const Colonnes[] = {"1", "2", "3", "5", "6", "7", "8"};

// The caller owns the picture. Null is a normal answer, which the drawing code takes as nothing to
// draw.
TGraphic* ChargerCoche(const char* nom) {
  TGraphic* g = ChargerImageRessource(TQSPngObject::StaticClass(), nom);
  if (g && g->Width() < TailleMinimaleCoche) {
    delete g;
    return nullptr;
  }
  return g;
}

// The owners: the selected classes and parts of the current list.
TEnsembleNumeros Proprietaires() {
  // The selection may hold numbers of relations or of resources, so they are sorted into two sets
  // and the relations turned into their attached resources at the end.
  TEnsembleNumeros relations, ressources;
  // The remainder keeps the index inside InfosListes whatever the current list type is.
  const TypeTableIndices& s = InfosListes[TypeListeCourante % NombreTypesListe].Selection;
  for (Cardinal i = 0; i < s.NombreElements; ++i) {
    const Cardinal n = s.Elements[i];
    // Tried as a relation first: a number that fits a relation to a class or part is not looked up
    // as a resource. A number that fits neither case is left out without a message.
    TFicheRelationRessource r{};
    if (RelationsRessources() && XiCopierFiche(RelationsRessources(), n, &r) &&
        (r.Genre2 == GenreClasse || r.Genre2 == GenrePartieTD || r.Genre2 == GenrePartieOption))
      TableIndInsererTrie(n, relations);
    else if (Ressources() && EstRessourceExistante(n) &&
             (GenreDeRessource(n) == GenreClasse || GenreDeRessource(n) == GenrePartieTD ||
              GenreDeRessource(n) == GenrePartieOption))
      TableIndInsererTrie(n, ressources);
  }
  if (relations.NombreElements) AjouterRessourcesRattachees(relations, ressources);
  return ressources;
}

// The message without a selection and the title band; then, once the band
// has its configuration button, its switch, the panel of the list, the
// course creation button and the two pencils (all placed on a resize).
const TDescriptionControle kApportsMatiereTitre[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, LabelMessageAucuneSelection))},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, TitreApportMatiere)), .L = 700,
     .H = 22}};
// Must be built after the first table, whose title band is the parent of CheckBoxUECompatible. The
// panel likewise stands before the controls that name it as their parent.
const TDescriptionControle kApportsMatiere[] = {
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, CheckBoxUECompatible)),
     .Parent = "TitreApportMatiere", .X = 300, .Y = 2, .L = 300, .H = 18, .Legende = "EcrAffApportMatiereUECompatible"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, PanelAffichageApportMatiere)),
     .Option = 3},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageApportMatiere, ListeApportMatiere)),
     .Parent = "PanelAffichageApportMatiere"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, BtnCreationCours)),
     .Parent = "PanelAffichageApportMatiere", .L = 280, .H = HauteurBoutonCreation,
     .Legende = "EcrAffApportMatiereCreerCours"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, BtnCrayonPeriode)),
     .Parent = "PanelAffichageApportMatiere", .L = 18, .H = 18, .Texte = "..."},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_LIE_MEMBRE(TVueApportMatiere, TFicheAffichageApportMatiere, BtnCrayonCoche)),
     .Parent = "PanelAffichageApportMatiere", .L = 18, .H = 18, .Texte = "..."}};

}  // namespace

TFicheAffichageApportMatiere::TFicheAffichageApportMatiere(TComponent* owner) : TQSSkinFrame(owner) {}

// The table is not a member but shared with the functions that fill and read it, so it has to be
// released explicitly here. Actualiser is where this frame creates it.
TFicheAffichageApportMatiere::~TFicheAffichageApportMatiere() { LibererTableAffApportMatiere(); }

bool TFicheAffichageApportMatiere::Construire() {
  cocheVerte_.reset(ChargerCoche("COCHEVERTE"));
  cocheGrise_.reset(ChargerCoche("COCHEGRISE"));
  // A stored choice above 2 falls back to 1: 3 becomes 1, while 2 is kept. This comes before the
  // columns and levels are set up.
  if (ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().ApportsParDiplome > 2)
    ParametresUtilisateur()->ModifierApportsParDiplome(1);
  controles_.Construire(kApportsMatiereTitre);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  TitreApportMatiere->SetAlignment(taLeftJustify);
  TitreApportMatiere->SetText(TraduireCle("SupConstApport_matière_par_diplôme6"));
  TitreApportMatiere->SetBoutonConfiguration(true);
  TitreApportMatiere->OnConfigurationClick = [this](TObject*) { BtnParamClick(); };
  controles_.Construire(kApportsMatiere);
  CheckBoxUECompatible->OnClick = [this](TObject*) { CheckBoxUECompatibleClick(); };
  ListeApportMatiere->SetDefaultRowHeight(HauteurLigne);
  // The level is asked from the list at the time of the click, as the event passes only its
  // sender.
  ListeApportMatiere->OnBoutonNiveauClick = [this](TObject*) {
    BtnDeploiementClick(ListeApportMatiere->NiveauCourant());
  };
  ListeApportMatiere->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = ListeApportMatiere;
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    // Rows above FixedRows are headings, so with two of them a click counts from row 2 on. The
    // cell's column counts from 0 and the displayed names from 1, hence the added 1.
    if (c.Y >= l->FixedRows() && c.X >= 0)
      CliquerCellule(Cardinal(l->Liste()->LigneDonnee(c.Y)), l->Liste()->NomColonneAffichee(c.X + 1));
  };
  BtnCreationCours->OnClick = [this](TObject*) { BtnCreationCoursClick(); };
  BtnCrayonPeriode->SetHint(TraduireCle("EcrAffApportMatierePeriodeHint"));
  BtnCrayonPeriode->OnClick = [this](TObject*) { BtnCrayonPeriodeClick(); };
  BtnCrayonCoche->SetHint(TraduireCle("EcrAffApportMatiereBtnCocheHint"));
  BtnCrayonCoche->OnClick = [this](TObject*) { BtnCrayonCocheClick(); };
  // This first view settles the pencils alone; Actualiser builds the complete one once the owners
  // are known.
  TVueApportMatiere vue;
  ReglerCrayonsApportMatiere(EnConsultation(), vue);
  controles_.Appliquer(vue);
  DefinirColonnes();
  DefinirNiveauxApportMatiere(OrdreApportMatiere());
  return true;
}

void TFicheAffichageApportMatiere::DefinirColonnes() {
  TQSSkinListe* l = ListeApportMatiere;
  const bool consultation = EnConsultation();
  // In consultation rows can still be selected, but the list is not given the modification option.
  l->SetOWKOptions(consultation ? TOWKOptions{AvecMultiSelec} : TOWKOptions{AvecMultiSelec, AvecModification});
  l->SetFixedCols(0);
  // Two heading rows: the first takes the titles, the second stays empty for the pencils that
  // AjusterColonnes places over it.
  l->SetFixedRows(2);
  l->SetRowCount(2);
  l->ViderSelection();
  // The old columns go first, so a second call does not double them.
  l->Liste()->SupprimerColonnes();
  auto entete = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    if (row == 0) DessinerEntete(liste, col, rect);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, col, row, rect);
  };
  // Only the period and tick columns, \"7\" and \"8\", get a hint. The width of 100 is provisional
  // until AjusterColonnes sets the real ones.
  for (const char* c : Colonnes) {
    const std::string cle = c;
    const std::string titre = cle == "7" ? TraduireCle("EcrAffApportMatierePeriodeColHint")
                              : cle == "8" ? TraduireCle("EcrAffApportMatiereCocheColHint")
                                           : std::string();
    l->Liste()->AjouterColonne(cle, 100, entete, nullptr, cellule, nullptr, titre);
  }
}

void TFicheAffichageApportMatiere::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  // Held between 1 and 7: 0 becomes 1 and 9 becomes 7. It is stored because AjusterColonnes also
  // runs from Actualiser, which receives no size.
  pas_ = std::clamp<Integer>(taille.PasLargeur, 1, 7);
  zone.Largeur = LargeurFicheApport(pas_);
  fixe = true;
}

void TFicheAffichageApportMatiere::Positionner(const TypeTailleAffichage& taille, TZoneAffichage&, TRect& r) {
  pas_ = std::clamp<Integer>(taille.PasLargeur, 1, 7);
  SetBoundsRect(r);
  // Before Construire there is nothing to place, so only the step and the frame's bounds are kept.
  if (!PanelAffichageApportMatiere) return;
  const Integer bandeau = TitreApportMatiere->Height();
  TitreApportMatiere->SetWidth(Width());
  // In a frame 1000 wide the switch starts at 680; in one 400 wide it stops at 150 instead of 80,
  // which leaves the title some room.
  CheckBoxUECompatible->SetLeft(std::max<Integer>(Width() - 320, 150));
  // With a band 22 high and a frame 500 high, the panel starts at 28 and is 472 high. A frame too
  // low for both gives it a height of 0.
  PanelAffichageApportMatiere->SetBounds(0, bandeau + 6, Width(), std::max<Integer>(Height() - bandeau - 6, 0));
  // In the panel: the list above the course creation button, which stands
  // at the right under it (at the top while the panel is lower than the
  // button).
  const Integer l = PanelAffichageApportMatiere->Width(), h = PanelAffichageApportMatiere->Height();
  // A panel 472 high leaves the list 446 above the button's 26.
  ListeApportMatiere->SetBounds(0, 0, l, std::max<Integer>(h - HauteurBoutonCreation, 0));
  BtnCreationCours->SetBounds(l - BtnCreationCours->Width(), std::max<Integer>(h - BtnCreationCours->Height(), 0),
                              BtnCreationCours->Width(), BtnCreationCours->Height());
  LabelMessageAucuneSelection->SetBounds(0, (Height() - bandeau + 6) / 2, Width(),
                                         LabelMessageAucuneSelection->Height());
  // Last, because the pencils are placed from the list's new position.
  AjusterColonnes();
}

void TFicheAffichageApportMatiere::Actualiser(Byte) {
  if (!ListeApportMatiere) return;
  // Needed before the filling and the row count at the end, which both work on this table.
  CreerTableAffApportMatiere();
  const TEnsembleNumeros proprietaires = Proprietaires();
  proprietaires_ = proprietaires.NombreElements;
  const bool avec = proprietaires_ != 0;
  TDonneesApportMatiere d{.Proprietaires = proprietaires_,
                          .Consultation = EnConsultation(),
                          .DroitCreerCours = DroitCreerCours(),
                          .CompatiblesSeulement = ParametresUtilisateur() &&
                                                  ParametresUtilisateur()->Valeurs().UnitesCompatiblesSeulement};
  // The curriculum and the kind are set for a single owner only. Cursus turns false just when the
  // record was read and holds 0; a record that cannot be copied leaves it true.
  if (proprietaires_ == 1) {
    const Cardinal p = proprietaires.Elements[0];
    TFicheRessource f{};
    d.Cursus = !(XiCopierFiche(Ressources(), p, &f) && f.Cursus() == 0);
    d.Genre = GenreDeRessource(p);
  }
  TVueApportMatiere vue;
  ReglerVueApportMatiere(d, vue);
  controles_.Appliquer(vue);
  const bool modules = ModulesApportMatiere();
  const Integer ordre = OrdreApportMatiere();
  // The levels follow the chosen order and are set before the table is filled further down.
  DefinirNiveauxApportMatiere(ordre);
  if (!avec) {
    LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffApportMatiereAucuneSelection"));
  } else {
    ListeApportMatiere->ViderSelection();
    TitreApportMatiere->SetHintConfiguration(TraduireCle("EcrAffApportMatièreHintBtnConfigurer"));
    // The module adds a level, so there are four level buttons instead of three; their hints are
    // numbered from 1.
    ListeApportMatiere->SetNombreNiveaux(modules ? 4 : 3);
    const std::vector<std::string> hints = HintsNiveauxApport(ordre, modules);
    for (std::size_t i = 0; i < hints.size(); ++i) ListeApportMatiere->SetHintNiveau(Integer(i + 1), TraduireCle(hints[i]));
    std::string titre, libelle = TraduireCle("EcrAffApportMatiereUECompatible") + " ";
    // One owner is named and its kind completes the switch's caption; for several, the title gives
    // their number and the caption speaks of the selection.
    if (proprietaires_ == 1) {
      libelle += TraduireCle(d.Genre == GenreClasse     ? "EcrAffApportMatiereLeDiplome"
                             : d.Genre == GenrePartieTD ? "EcrAffApportMatiereLeTD"
                                                        : "EcrAffApportMatiereLOption");
      titre = NomAvecParenteNumero(proprietaires.Elements[0], false, true, true);
    } else {
      libelle += TraduireCle("SupConstLa_sélection2");
      titre = TexteNombreRessources(TypeListeCourante, Integer(proprietaires_));
    }
    CheckBoxUECompatible->SetCaption(libelle);
    TitreApportMatiere->SetText(titre + " - " + TraduireCle("EcrAffApportMatiereApportMatiereDe"));
  }
  // The columns in the order's display order; the module column only with modules.
  const std::vector<std::string> ordreColonnes = OrdreColonnesApport(ordre, modules);
  ListeApportMatiere->Liste()->SetColonneAffichee("6", modules);
  // Columns are placed from left to right: the first key goes to position 1, the second to 2, so a
  // later move does not disturb those already placed.
  for (std::size_t i = 0; i < ordreColonnes.size(); ++i)
    ListeApportMatiere->Liste()->DeplacerColonne(ordreColonnes[i], Integer(i) + 1);
  // Must follow the moves, since the pencils are placed from the columns' final positions.
  AjusterColonnes();
  if (avec) RemplirTableAffApportMatiere(proprietaires);
  // The rows are counted after the filling; counting earlier would give the list the number of the
  // previous content.
  ActualiserLignes();
}

// Folding changes the number of rows, but a tick or a period changes only their content, so the
// list is also repainted explicitly.
void TFicheAffichageApportMatiere::ActualiserLignes() {
  ListeApportMatiere->ActualiserNombreLignes(NombreLignes(), 0, 1);
  ListeApportMatiere->Invalidate();
}

// Without a table the answer is 0, which also makes AllerLigne refuse any rank.
Integer TFicheAffichageApportMatiere::NombreLignes() const {
  return TableAffApportMatiere ? NombreLignesApportsVisibles() : 0;
}

void TFicheAffichageApportMatiere::AjusterColonnes() {
  TOWKStringList* l = ListeApportMatiere->Liste();
  if (l->NombreColonnes() == 0) return;
  const bool modules = ModulesApportMatiere();
  // The width of a vertical scroll bar is handed to the calculation along with the step and the
  // module setting.
  const TLargeursApport w = LargeursColonnesApport(pas_, modules, true, true, GetSystemMetrics(SM_CXVSCROLL));
  l->SetLargeurColonneParNom("1", w.Diplome);
  l->SetLargeurColonneParNom("2", w.Matiere);
  l->SetLargeurColonneParNom("3", w.Duree);
  l->SetLargeurColonneParNom("5", w.Type);
  if (modules) l->SetLargeurColonneParNom("6", w.Module);
  l->SetLargeurColonneParNom("7", w.Periode);
  l->SetLargeurColonneParNom("8", w.Coche);
  // The pencils over the second heading row of the period and tick columns.
  for (auto [bouton, cle, largeur] : {std::tuple{BtnCrayonPeriode, "7", w.Periode}, std::tuple{BtnCrayonCoche, "8", w.Coche}}) {
    // A negative position means the column is not displayed, and its pencil is hidden with it.
    const Integer x = l->PositionXColonne(cle);
    bouton->SetVisible(x >= 0);
    // For a column at 500, 60 wide, and a pencil 18 wide, the offset is 500 + 21 + 2 = 523 from
    // the list's left. Vertically it starts one pixel into the second heading row.
    if (x >= 0)
      bouton->SetBounds(ListeApportMatiere->Left() + x + (largeur - bouton->Width()) / 2 + 2,
                        ListeApportMatiere->Top() + HauteurLigne + 1, bouton->Width(), HauteurLigne - 1);
  }
}

// Ranks count the visible rows from 1. On success the row is the table's current record; on false
// the caller must not read the table as if it were at that row.
bool TFicheAffichageApportMatiere::AllerLigne(Cardinal rang) const {
  return TableAffApportMatiere && rang >= 1 && rang <= Cardinal(NombreLignes()) &&
         XiAllerA(TableAffApportMatiere, IndexApportsAffiches, rang);
}

// The meaning of a level button depends on whether modules are shown, so the setting is read at
// each click.
void TFicheAffichageApportMatiere::BtnDeploiementClick(Integer bouton) {
  DeplierApportMatiere(ProfondeurBoutonNiveau(bouton, ModulesApportMatiere()));
  Actualiser(0);
}

// The preference is stored before the refresh, because Actualiser reads it again to build the
// view.
void TFicheAffichageApportMatiere::CheckBoxUECompatibleClick() {
  if (ParametresUtilisateur())
    ParametresUtilisateur()->ModifierUnitesCompatiblesSeulement(CheckBoxUECompatible->Checked());
  AppliquerFiltreCompatibles();
  Actualiser(0);
}

// The dialog may change the order or the modules; Actualiser reads both again and rearranges
// levels and columns accordingly.
void TFicheAffichageApportMatiere::BtnParamClick() {
  ServicesApportsMatiere.Parametres();
  Actualiser(0);
}

// Moves to the clicked row first, as the period, the tick and the folding all act on the current
// record.
void TFicheAffichageApportMatiere::CliquerCellule(Cardinal rang, const std::string& colonne) {
  if (!AllerLigne(rang)) return;
  // Returns even in consultation, so a click in this column never folds the row.
  if (colonne == "7") {
    if (!EnConsultation()) ChoisirPeriodeLigne(false);
    return;
  }
  if (colonne == "8") {
    // The data are reported as changed only when the tick was really toggled; the rows are redrawn
    // in either case.
    if (!EnConsultation() && BasculerCocheLigneApport()) SignalerModificationDonnees();
    ActualiserLignes();
    return;
  }
  BasculerDeploiementApportMatiere();
  // The selection holds row ranks, and folding shifts the rows below, so a kept selection could
  // point to other rows.
  ListeApportMatiere->ViderSelection();
  ActualiserLignes();
}

// With toutes the period goes to the selected rows, otherwise to the current one. The caller must
// already have moved to a row, as the right is checked on the current record.
void TFicheAffichageApportMatiere::ChoisirPeriodeLigne(bool toutes) {
  if (!DroitModificationLigneApport()) return;
  std::vector<Cardinal> lignes;
  if (toutes) {
    for (Integer i = 1; i <= ListeApportMatiere->NombreLignesSelectionnees(); ++i)
      lignes.push_back(Cardinal(ListeApportMatiere->LigneSelectionnee(i)));
  } else {
    // The current record's rank is looked up so that one row and several go through the same loop
    // below.
    lignes.push_back(XiPositionDeFiche(TableAffApportMatiere, XiNumeroCourant(TableAffApportMatiere),
                                       IndexApportsAffiches));
  }
  // The numbers are copied while each row is current, because the next AllerLigne replaces it.
  // Rows that take no period are skipped, and with none left the choice is not even offered.
  std::vector<std::pair<Cardinal, Cardinal>> cibles;  // (owner, contribution)
  for (Cardinal r : lignes)
    if (AllerLigne(r) && PeriodeModifiableLigneApport())
      cibles.emplace_back(TableAffApportMatiere->Diplome, TableAffApportMatiere->Apport);
  if (cibles.empty()) return;
  // Gives the choice an area of 200 by 200 at the panel's top-left corner, in screen coordinates.
  const TPoint coin = PanelAffichageApportMatiere->ClientToScreen(TPoint{0, 0});
  const Integer periode = ChoisirPeriodeSelection(TRect(coin.X, coin.Y, coin.X + 200, coin.Y + 200));
  // A negative answer leaves everything as it was; 0 goes on, but without a calendar.
  if (periode < 0) return;
  // Taken from the current calendar after the choice has returned, and only for a period above 0.
  const Cardinal calendrier = periode > 0 && Calendriers() ? XiNumeroCourant(Calendriers()) : 0;
  // A refusal brings a message for a single row only; over a selection the refused rows are passed
  // over and the others still get the period.
  for (const auto& [diplome, apport] : cibles) {
    if (CreerRelationApportPeriode(diplome, apport, calendrier, periode))
      SignalerModificationDonnees();
    else if (!toutes)
      AfficherMessage(true, TraduireCle("EcrAffApportMataiereUneCause"), "", GMS_Information, BMS_Ok);
  }
  ActualiserLignes();
}

void TFicheAffichageApportMatiere::BtnCrayonPeriodeClick() {
  // Moves to the first selected row because ChoisirPeriodeLigne checks the right on the current
  // record before it collects the rows.
  if (ListeApportMatiere->NombreLignesSelectionnees() == 0 ||
      !AllerLigne(Cardinal(ListeApportMatiere->LigneSelectionnee(1))))
    return;
  ChoisirPeriodeLigne(true);
}

void TFicheAffichageApportMatiere::BtnCrayonCocheClick() {
  // The right is checked on the first visible row, not on the selected ones. The move to it must
  // come before that check.
  if (!TableAffApportMatiere || NombreLignes() == 0 || !AllerLigne(1) || !DroitModificationLigneApport()) return;
  std::vector<Cardinal> positions;
  for (Integer i = 1; i <= ListeApportMatiere->NombreLignesSelectionnees(); ++i)
    positions.push_back(Cardinal(ListeApportMatiere->LigneSelectionnee(i)));
  // The list of ranks may be empty when no row is selected; it is handed on as it is.
  ServicesApportsMatiere.SaisieCoche(positions);
  ActualiserLignes();
}

void TFicheAffichageApportMatiere::BtnCreationCoursClick() {
  // Worked out again from the selection, since proprietaires_ keeps only the number of owners. The
  // course needs exactly one.
  const TEnsembleNumeros p = Proprietaires();
  if (p.NombreElements != 1) return;
  ServicesApportsMatiere.CreerCoursDuCursus(p.Elements[0], TraduireCle("EcrAffApportMatiereCreerCoursDuCursus") + " " +
                                                               NomRessourceNumero(p.Elements[0]));
}

void TFicheAffichageApportMatiere::DessinerEntete(TOWKCustomList* liste, Integer col, TRect& rect) {
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  // Found from the displayed position, so the heading stays right after the columns have been
  // moved.
  const std::string cle = ListeApportMatiere->Liste()->NomColonneAffichee(col + 1);
  const bool modules = ModulesApportMatiere();
  std::string texte;
  if (cle == "7") {
    texte = TraduireCle("SupConstPériode2");
  } else if (cle == "8") {
    // This column has the green tick as its heading; when the picture is missing the heading stays
    // empty.
    if (cocheVerte_) c->Draw((rect.Left + rect.Right - cocheVerte_->Width()) / 2, rect.Top + 2, cocheVerte_.get());
    return;
  } else {
    // These titles depend on the column's place in the current order: a key found at index 1 takes
    // the title of position 2. A key outside the order gets an empty title.
    const std::vector<std::string> ordre = OrdreColonnesApport(OrdreApportMatiere(), modules);
    const auto it = std::find(ordre.begin(), ordre.end(), cle);
    const std::string t = it == ordre.end() ? std::string()
                                            : TitreColonneApport(Integer(it - ordre.begin()) + 1,
                                                                 OrdreApportMatiere(), modules);
    texte = t.empty() ? std::string() : TraduireCle(t);
  }
  DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

void TFicheAffichageApportMatiere::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect) {
  TCanvas* c = liste->Canvas();
  const Integer ligne = liste->LigneDonnee(row);
  // A row without a record, such as when the table is missing, is painted as an empty cell.
  if (!AllerLigne(Cardinal(ligne))) return DessinerTexteCellule(c, rect, 2, GaucheCentre, "", 2);
  // Reads the current record, as the text helpers below do too, so the table must not move until
  // the cell is painted.
  const LigneApportMatiere& l = *TableAffApportMatiere;
  const std::string cle = ListeApportMatiere->Liste()->NomColonneAffichee(col + 1);
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  TJeuxCouleurs jeu;
  JeuCouleursListe(liste, jeu);
  const bool periodeOuCoche = cle == "7" || cle == "8";
  // Gives ordinary cells the list's row colour as a starting point; the style below may replace
  // it. Selected rows keep the brush the list has set.
  if (!EnConsultation() && !selectionnee && !periodeOuCoche) c->Brush()->SetColor(CouleurLignesListe(liste));
  const TStyleCelluleApport st =
      StyleCelluleApport(cle, l.Niveau, {CritereApport1, CritereApport2, CritereApport3}, ModulesApportMatiere(),
                         l.Type == 0, selectionnee);
  // Indexed by the background's value: 3 takes colour 4 of the scheme and 4 takes colour 5. A new
  // background beyond these needs its own entry.
  static const std::size_t fonds[] = {0, 0, 2, 4, 5};  // the scheme's colour of each background
  if (st.Fond == FondApportLigne) c->Brush()->SetColor(CouleurLignesListe(liste));
  else if (st.Fond != FondApportInchange) c->Brush()->SetColor(jeu.Couleurs[fonds[st.Fond]]);
  switch (st.Texte) {
    case TexteApportBlanc: c->Font()->SetColor(clWhite); break;
    case TexteApportGris: c->Font()->SetColor(clGray); break;
    case TexteApportLigne: c->Font()->SetColor(CouleurLignesListe(liste)); break;
    default:
      // A selected row keeps the font colour already set on the canvas.
      if (!selectionnee) c->Font()->SetColor(clBlack);
      break;
  }
  // Gathered apart and applied in one go, so an incompatible contribution can be both italic and
  // bold.
  TFontStyles style;
  if (l.Incompatible) style.Include(fsItalic);
  if (st.Gras) style.Include(fsBold);
  std::string texte;
  if (st.SurColonnePrecedente) {
    // The diploma's label over the column before this one too.
    texte = TexteDiplomeLigneApport();
    // Widens the cell to the left edge of its neighbour; the first column has none and keeps its
    // own rectangle.
    if (col > 0) rect.Left = liste->RectangleCellule(col - 1, row).Left;
  } else if (st.Aucun) {
    texte = TraduireCle("SupConstAucun1");
  } else if (st.Valeur) {
    if (cle == "1") texte = TexteDiplomeLigneApport();
    else if (cle == "2") texte = TexteMatiereLigneApport();
    else if (cle == "3") texte = TexteDureeLigneApport();
    else if (cle == "5") texte = TexteTypeLigneApport();
    else if (cle == "6") texte = TexteModuleLigneApport();
    else if (cle == "7") {
      // For an incompatible contribution a class shows the periods of its parts, while a part
      // shows nothing. A compatible one shows its own period.
      const bool classe = GenreDeRessource(l.Diplome) == GenreClasse;
      texte = !l.Incompatible ? TextePeriodeLigneApport() : classe ? TextePeriodePartiesLigneApport() : std::string();
    }
  }
  c->Font()->SetStyle(style);
  // Stands after the choice of the text, because an empty period is part of the test.
  if (l.Niveau == 3 && periodeOuCoche && !selectionnee) {
    // The cells of a contribution that takes no period or tick there.
    const bool classe = GenreDeRessource(l.Diplome) == GenreClasse;
    // A tick cell is plain for a class, or for an incompatible contribution outside consultation.
    // A period cell is plain for an incompatible contribution of a part that has no text.
    const bool vide = cle == "8" ? classe || (l.Incompatible && !EnConsultation()) : l.Incompatible && !classe && texte.empty();
    if (vide) c->Brush()->SetColor(CouleurLignesListe(liste));
  }
  if (cle == "8") {
    // The tick column draws no text, so its background has to be filled here, before the early
    // returns.
    c->FillRect(rect);
    if (l.Niveau < 3) return;
    const bool classe = GenreDeRessource(l.Diplome) == GenreClasse;
    const std::string coche = classe ? TexteCochePartiesLigneApport() : TexteCocheLigneApport();
    // A class takes the tick that sums up its parts, a part its own. A name other than these two,
    // or a picture that did not load, leaves the cell with its background only.
    TGraphic* g = coche == "COCHE_VERTE" ? cocheVerte_.get() : coche == "COCHE_GRISE" ? cocheGrise_.get() : nullptr;
    // Centred both ways: in a cell from 0 to 60 a picture 16 wide starts at 22.
    if (g) c->Draw((rect.Left + rect.Right - g->Width()) / 2, (rect.Top + rect.Bottom - g->Height()) / 2, g);
    return;
  }
  // Durations are aligned to the right, the other texts to the left.
  DessinerTexteCellule(c, rect, 2, cle == "3" ? DT_RIGHT | DT_VCENTER | DT_SINGLELINE : GaucheCentre, texte, 2);
}
