/*
 * Chooses, lays out and draws the printed course list. Remplir sorts the list for the print, turns
 * the panel's choice into row positions, hands each course to the line constructor and keeps the
 * lines it makes; the routines set up by DefinirColonnes then draw every cell from the current one
 * of those lines. The options sit in one structure, read from and written to the print properties,
 * and views computed from it set the controls. A change of the printed columns comes back through
 * ApresChangement, since the capacity sign needs the room column.
 */
#include "print/resources/cours/FicheImpCoursListe.h"

#include <algorithm>
#include <set>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupParametres.h"
#include "database/Proprietes.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CellulesImpression.h"
#include "print/lists/ImagesEtatsCours.h"
#include "print/modele/LectureCoursListe.h"
#include "print/options/ProprietesImpression.h"
#include "screens/courses/EcrSelectionAvecCoche.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TriCours.h"

namespace {

// One inset for the indented lines, the coloured squares and the owner's protection mark, so that
// the texts beside them start at the same place.
constexpr Extended RetraitMm = 5.0;

bool SitesEnUsage() { return SitesInstance() && SitesInstance()->SitesUtilises(); }

// The course position and the course list's order given back whatever
// happens while filling.
class TGardeListeCours {
 public:
  TGardeListeCours() { EmpilerCoursCourant(); }
  // The sort comes before the pop: whatever course it leaves current, the position saved at the
  // start is the last thing put back.
  ~TGardeListeCours() {
    Byte aFaire = TriCoursCle1 | TriCoursCle2;
    TrierListeCours(aFaire, 0, false, false, true);
    DepilerCoursCourant();
  }
  TGardeListeCours(const TGardeListeCours&) = delete;
  TGardeListeCours& operator=(const TGardeListeCours&) = delete;
};

// The bits are independent and add up: kStyleGras with kStyleItalique gives both bold and italic.
TFontStyles Styles(Byte s) {
  TFontStyles f;
  if (s & kStyleGras) f.Include(fsBold);
  if (s & kStyleItalique) f.Include(fsItalic);
  if (s & kStyleSouligne) f.Include(fsUnderline);
  return f;
}

}  // namespace

// The ordered set gives the rows ascending and each once, even when a parent is reached through
// several of its parts: parts on rows 5 and 7 with their parent on row 4 give 4, 5, 7. With a
// selection, nombre is not used.
std::vector<Integer> LignesCoursAImprimer(Byte etats, const TypeTableIndices* selection, Integer nombre,
                                          bool tout) {
  std::set<Integer> positions;
  // The position of a listed course, extracted or not.
  auto position = [tout](Cardinal cours) -> Integer {
    // The result 0 means that the course has no row: number 0, or, when everything is printed, a
    // course hidden or outside the period. The caller tests for it before adding a parent.
    if (!tout) return LigneDeCours(cours);
    if (cours == 0) return 0;
    const TypeCours c = CopieCours(cours);
    if (!(c.Visible && c.DansPeriode)) return 0;
    return Integer(XiPositionDeFiche(TableCours(), cours, IndexCours::Liste));
  };
  // Reading the course makes it the current record, on which the state, the kind and CoursPere
  // below depend. A row with no course, or one that cannot be read, is dropped.
  auto retenir = [&](Integer ligne) {
    const Cardinal cours = CoursDeLigne(ligne);
    if (cours == 0 || !LireCours(cours)) return;
    if (!EtatDansEnsemble(TableCours()->Etat, etats)) return;
    positions.insert(ligne);
    // The parent of a retained part comes along without a test of its own state, so it can be
    // printed although that state was not chosen.
    if (TableCours()->Genre == GC_Fils) {
      const Integer pere = position(CoursPere());
      if (pere > 0) positions.insert(pere);
    }
  };
  if (selection) {
    for (Cardinal i = 0; i < selection->NombreElements; ++i) retenir(LigneDeCours(selection->Elements[i]));
  } else {
    // Rows count from 1, and nombre itself is included.
    for (Integer p = 1; p <= nombre; ++p) retenir(p);
  }
  return {positions.begin(), positions.end()};
}

TGestionnaireColonnesCours::TGestionnaireColonnesCours(TQSSkinTransfert* transfert,
                                                       TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionCours, arrangement) {
  // Called from this constructor because virtual calls made while the base is being constructed
  // would not reach the overrides of this class.
  InitialiserCatalogue();
}

// Answers for the column whose key CleColonne gives at that moment. Three columns depend on the
// database or the user's rights; a key not named here is available.
bool TGestionnaireColonnesCours::ColonneDisponible() {
  const std::string cle = CleColonne();
  if (cle == "ColCoursBidon") return false;
  if (cle == "ColCoursSite") return SitesEnUsage();
  if (cle == "ColCoursProf") return DroitConsulterEnseignants();
  if (cle == "ColCoursPondT2") return GestionCFAListeCours();
  return true;
}

bool TGestionnaireColonnesCours::ColonneObligatoire() {
  const std::string cle = CleColonne();
  return cle == "ColCoursDuree" || cle == "ColCoursMatiere" || cle == "ColCoursProf";
}

void TGestionnaireColonnesCours::MemoriserColonnes() {
  // The base goes first, so that the callback sees the printed columns as they are after the
  // change. It is tested because it stays empty until the screen has been shown.
  TGestionnaireColonnes::MemoriserColonnes();
  if (ApresChangement) ApresChangement();
}

void TGestionnaireColonnesCours::AppliquerChoixColonnes() {
  TGestionnaireColonnes::AppliquerChoixColonnes();
  if (ApresChangement) ApresChangement();
}

TDessinColonne EnteteArrangementCours(const std::string& cle) {
  const bool palette = cle == "ColCoursCouleur";
  // The key and the flag are captured by value, since the list calls this routine long after the
  // function has returned.
  return [cle, palette](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    // If the palette image is not found, the colour column falls through to a written title like
    // the others.
    if (TGraphic* g = palette ? ImageColonne("PaletteDesCouleurs") : nullptr) {
      DessinerImageCentree(g, c, r);
      return;
    }
    const TFontStyles avant = c->Font()->Style();
    c->Font()->SetStyle({fsBold});
    TRect zone = r;
    // The title is picked for a zone 8 pixels narrower than the cell, then centred in the whole
    // cell, which leaves a little air around it.
    zone.Right -= 8;
    std::string titre;
    TitreColonne(c, zone, ListeImpressionCours, cle, titre);
    EcrireTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre, 0);
    c->Font()->SetStyle(avant);
  };
}

namespace {

// The options' panel and the column chooser's group share the contents
// page (334 pixels high in a window of 765).
constexpr Integer HauteurOptionsCoursListe = 156;
constexpr Integer HauteurChoixColonnesCoursListe = 160;

// Each control owned by its parent. The options' panel, moved onto the
// print panel's contents page when the screen shows, above the column
// chooser: the printed courses' states with the capacity line, then the
// details, each group aligned to the top by the code. A group's children
// stand in its client area under its caption (it is 33 pixels higher than
// what it holds). The captions come when it shows.
const TDescriptionControle kControlesCoursListe[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, PanelGroupBox)), .H = HauteurOptionsCoursListe,
     .Option = 3, .Aligne = alTop},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, GroupBoxDetaillerCours)),
     .Parent = "PanelGroupBox", .H = 72},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, CheckBoxRedondance)),
     .Parent = "GroupBoxDetaillerCours", .Y = 20, .L = 480, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, CheckBoxCoursParSeance)),
     .Parent = "GroupBoxDetaillerCours", .X = 250, .L = 230, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, CheckBoxCoursParPeriode)),
     .Parent = "GroupBoxDetaillerCours", .L = 240, .H = 20},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, GroupBoxContenuCours)), .Parent = "PanelGroupBox",
     .H = 84},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, LabelTexteEtatsCours)),
     .Parent = "GroupBoxContenuCours", .Y = 7, .L = 130},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, PanelChoixEtats)),
     .Parent = "GroupBoxContenuCours", .X = 134, .Y = 7, .L = 40, .H = 16, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, BoutonChoixEtat)),
     .Parent = "GroupBoxContenuCours", .X = 178, .Y = 5, .L = 18, .H = 18},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursListe, PanelImageEtats)),
     .Parent = "GroupBoxContenuCours", .X = 206, .L = 112, .H = 28},
    // The capacity sign's line under the states: its box, then what the
    // sign means.
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, PanelSigneCapacite)),
     .Parent = "GroupBoxContenuCours", .Y = 31, .L = 480, .H = 20, .Option = 3},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, CheckBoxImprimerSigneCapacite)),
     .Parent = "PanelSigneCapacite", .L = 170, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, LabelSalle)), .Parent = "PanelSigneCapacite",
     .X = 180, .Y = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, LabelOuvreGuillemet)),
     .Parent = "PanelSigneCapacite", .X = 208, .Y = 3, .L = 8, .Texte = "\""},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, LabelSigneCapacite)),
     .Parent = "PanelSigneCapacite", .X = 216, .Y = 3, .L = 10, .Texte = "<"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, LabelFermerGuillemet)),
     .Parent = "PanelSigneCapacite", .X = 226, .Y = 3, .L = 8, .Texte = "\""},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursListe, TFicheImpCoursListe, LabelCapaciteInsuffisante)),
     .Parent = "PanelSigneCapacite", .X = 238, .Y = 3, .L = 240},
};

constexpr Integer HauteurFicheCoursListe = 765;
}  // namespace

TFicheImpCoursListe::TFicheImpCoursListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression de la liste des cours");
  // Only the number of rows is tested, not the states chosen in the options: a list holding
  // courses of other states alone sets no message here, and its filling gives no line.
  if (NombreLignesListeCours() == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  controles_.Construire(kControlesCoursListe);
  // Each at the top as it comes, so above those before it: the courses'
  // states above the details.
  for (TControl* c : std::initializer_list<TControl*>{GroupBoxDetaillerCours, GroupBoxContenuCours})
    c->SetAlign(alTop);
  LabelSigneCapacite->Font()->SetStyle({fsBold});
  LabelSigneCapacite->Font()->SetColor(clRed);
  // The two details exclude each other.
  for (bool parPeriode : {true, false}) {
    TQSSkinCheckBox* k = parPeriode ? CheckBoxCoursParPeriode : CheckBoxCoursParSeance;
    // The box and its role are captured by value, being local to the loop. A click changes Options
    // first; both boxes are then set from a view computed from Options, so that the other one
    // follows.
    k->OnClick = [this, k, parPeriode](TObject*) {
      CliquerDetailCours(Options, parPeriode, k->Checked());
      TVueCoursListe vue;
      ReglerDetailsCours(Options, vue);
      controles_.Appliquer(vue);
    };
  }
  CheckBoxRedondance->OnClick = [this](TObject*) { Options.Redondance = CheckBoxRedondance->Checked(); };
  CheckBoxImprimerSigneCapacite->OnClick = [this](TObject*) {
    Options.SigneCapacite = CheckBoxImprimerSigneCapacite->Checked();
  };
  PanelChoixEtats->SetShowHint(true);
  BoutonChoixEtat->ChargerImage("Btn3Points");
  BoutonChoixEtat->OnClick = [this](TObject*) { ChoisirEtats(); };
  PanelImageEtats->SetBevelOuter(bvLowered);
  PanelImageEtats->SetShowHint(true);
}

TOptionsImpCoursListe LireOptionsImpCoursListe(const TProprietes* p) {
  TOptionsImpCoursListe o;
  // Without properties the structure's own defaults hold.
  if (!p) return o;
  o.SigneCapacite = p->LireBooleen("AvecSigneCapacite", true);
  o.ParSeance = p->LireBooleen("AvecCoursParSeance", false);
  // If both details are stored as true, the one by session wins: the pair true and true is read as
  // ParSeance alone, which keeps them exclusive.
  o.ParPeriode = p->LireBooleen("AvecCoursParPeriode", false) && !o.ParSeance;
  o.Redondance = p->LireBooleen("AvecRedondance", false);
  // The states are a set with one bit each, of which the mask keeps the low six: 0x45 becomes
  // 0x05. A set left empty, as by 0x40, turns into EC_Place alone, so that a stored value cannot
  // exclude every course. Without the property the default set stays.
  if (p->Existe("EtatsCoursImprimes")) {
    props_imp::LireOctet(*p, "EtatsCoursImprimes", o.Etats);
    o.Etats &= 0x3F;
    if (o.Etats == 0) o.Etats = Byte(1u << EC_Place);
  }
  return o;
}

void EcrireOptionsImpCoursListe(TProprietes& p, const TOptionsImpCoursListe& o) {
  props_imp::Ecrire(p, "AvecSigneCapacite", o.SigneCapacite);
  props_imp::Ecrire(p, "AvecCoursParSeance", o.ParSeance);
  props_imp::Ecrire(p, "AvecCoursParPeriode", o.ParPeriode);
  props_imp::Ecrire(p, "AvecRedondance", o.Redondance);
  props_imp::EcrireOctet(p, "EtatsCoursImprimes", o.Etats);
}

void TFicheImpCoursListe::LireOptions() {
  TFicheImpressionListe::LireOptions();
  Options = LireOptionsImpCoursListe(FProprietes);
}

void TFicheImpCoursListe::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  // Writing needs a real property object, hence the test; reading accepts a null one and falls
  // back on the defaults.
  if (FProprietes) EcrireOptionsImpCoursListe(*FProprietes, Options);
}

void TFicheImpCoursListe::ApresMontrer() {
  // Taller than the other lists: its options and capacity line share the
  // "Contenu" tab with the column chooser.
  SetHeight(HauteurFicheCoursListe);
  GroupBoxDetaillerCours->SetCaption(" " + TraduireCle("EcrImpCoursListeGBDetaillerCours") + " ");
  GroupBoxContenuCours->SetCaption(" " + TraduireCle("EcrImpCoursListeCoursAImprimer") + " ");
  LabelTexteEtatsCours->SetCaption(TraduireCle("EcrImpCoursListeEtatsCours"));
  AfficherEtatsChoisis();
  CheckBoxCoursParPeriode->SetCaption(TraduireCle("EcrImpCoursListeDetailCoursParPeriode"));
  CheckBoxCoursParSeance->SetCaption(TraduireCle("EcrImpCoursListeDetailCoursParSeanceEnseignement"));
  CheckBoxRedondance->SetCaption(TraduireCle("EcrImpCoursListeRepeterInfosRedondantes"));
  CheckBoxImprimerSigneCapacite->SetCaption(TraduireCle("EcrImpCoursListeImprimerSigne"));
  LabelSalle->SetCaption(TraduireCle("EcrImpCoursListeSalle"));
  LabelCapaciteInsuffisante->SetCaption(TraduireCle("EcrImpCoursListeCapaciteInsuffisante"));
  TVueCoursListe vue;
  ReglerVueCoursListe(Options, Imprimee("ColCoursSalle"), vue);
  controles_.Appliquer(vue);
  // The options on the panel's "Contenu" page, above the column chooser,
  // whose group keeps the rest of the page: its buttons and its lists'
  // rows whole.
  if (TWinControl* contenu = QRVCLImprimante1->Pages[1]) {
    PanelGroupBox->SetParent(contenu);
    PanelGroupBox->SetAlign(alTop);
  }
  if (auto* g = dynamic_cast<TGestionnaireColonnesCours*>(Gestionnaire())) {
    // The callback holds a bare pointer to this screen, so the manager must not call it once the
    // screen is gone.
    g->ApresChangement = [this] { ActiverSigneCapacite(); };
    if (TControl* groupe = g->Transfert() ? g->Transfert()->Parent() : nullptr)
      groupe->SetHeight(HauteurChoixColonnesCoursListe);
  }
  // Called once by hand, because the callback answers only to later changes of the columns.
  ActiverSigneCapacite();
}

// The sign is drawn inside the room cells, so its controls are set again from whether that column
// is printed, at showing and after each change of columns.
void TFicheImpCoursListe::ActiverSigneCapacite() {
  TVueCoursListe vue;
  ReglerSigneCapacite(Options, Imprimee("ColCoursSalle"), vue);
  controles_.Appliquer(vue);
}

void TFicheImpCoursListe::ChoisirEtats() {
  if (ChoisirEtatsCours(Options.Etats)) AfficherEtatsChoisis();
}

void TFicheImpCoursListe::AfficherEtatsChoisis() {
  // The states in the lists' order, their count out of six, their names as hint.
  std::string noms;
  Integer n = 0;
  for (Byte rang = 1; rang <= NombreEtatsCours; ++rang) {
    const Byte etat = EtatCoursDeRang(rang);
    if (!EtatDansEnsemble(etat, Options.Etats)) continue;
    // The counter also places the commas: the first name finds 0 and gets none, the following ones
    // find 1 or more. Two chosen states end with n at 2 and the caption "2/6".
    noms += (n++ ? ", " : "") + TexteEtatCours(etat);
  }
  PanelChoixEtats->SetCaption(std::to_string(n) + "/" + std::to_string(NombreEtatsCours));
  PanelChoixEtats->SetHint(noms);
  AfficherImagesEtatsCours(PanelImageEtats, Options.Etats, 6);
}

// The counts take no account of the chosen states, nor of the detail lines, so the number of
// printed lines can differ from them.
void TFicheImpCoursListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(NombreCoursSelectionnesNonPeres());
  extraction = Cardinal(NombreLignesListeCours());
  tout = Cardinal(NombreCoursVisiblesDansPeriode());
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpCoursListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesCours>(ChoixColonnes, QSSkinListeParametrable);
}

void TFicheImpCoursListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

// Without the arrangement list each column counts as printed. Printed columns are ranked from 1.
bool TFicheImpCoursListe::Imprimee(const std::string& cle) const {
  if (!QSSkinListeParametrable) return true;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p)
    if (QSSkinListeParametrable->NomColonneImprimee(p) == cle) return true;
  return false;
}

Cardinal TFicheImpCoursListe::Remplir() {
  // Made before the sort, so that the screen's order and the current course come back on every way
  // out. The sort in turn precedes the search for positions, which are rows of the print order.
  TGardeListeCours garde;
  Byte aFaire = TriCoursCle1 | TriCoursCle2;
  TrierListeCours(aFaire, 1, false, false, true);
  TypeTableIndices selection;
  const bool choix = QRVCLImprimante1->RessourceSelection();
  const bool tout = !choix && QRVCLImprimante1->RessourceTout();
  if (choix)
    if (IAffichageListe* l = InfosListes[TypeListeCours].Liste) l->LireSelection(selection);
  // The selection is passed by address even when it is empty: no selected course then gives no
  // row, whereas a null pointer would walk the whole list. The row count follows the same choice,
  // all visible courses of the period or the extracted rows.
  const std::vector<Integer> positions =
      LignesCoursAImprimer(Options.Etats, choix ? &selection : nullptr,
                           tout ? NombreCoursVisiblesDansPeriode() : NombreLignesListeCours(), tout);
  TableIndLiberer(selection);
  TOptionsLignesCours o;
  o.ParPeriode = Options.ParPeriode;
  o.ParSeance = Options.ParSeance;
  o.Redondance = Options.Redondance;
  o.NoirEtBlanc = NoirEtBlanc();
  // Kept at 1 or more, so that the line constructor never gets a page of zero lines.
  o.LignesParPage = std::max<Cardinal>(LignesParPage(), 1);
  o.PeriodeImprimee = Imprimee("ColCoursPeriode");
  o.ProfImprime = Imprimee("ColCoursProf");
  o.ClasseImprimee = Imprimee("ColCoursClasse");
  o.SalleImprimee = Imprimee("ColCoursSalle");
  // Depends on the first criterion of the print sort alone; a grouping placed second or later does
  // not count.
  o.RegroupementEnTete = TriCoursImpression[0] == colonne_cours::Regroupement;
  o.PremiereDate = PremiereDateBase();
  o.TexteSeanceMobile = TraduireCle("EcrImpEnseignantCoursSeanceMobile");
  o.TexteSeancesMobiles = TraduireCle("EcrImpEnseignantCoursSeancesMobiles");
  TConstructeurLignesCours b(o);
  const TypeDomaineHebdomadaire travail = ServicesEffectifs.SemainesTravail();
  // The course must be current before LireCoursImprimeCourant, which takes no course number. A row
  // whose course cannot be read is skipped.
  for (Integer p : positions)
    if (LireCours(CoursDeLigne(p))) b.AjouterCours(LireCoursImprimeCourant(travail, !NoirEtBlanc()));
  // The lines move into the screen because the cell routines read them after this method has
  // ended; the constructor is not to be used past this point.
  lignes_ = std::move(b.Lignes);
  return lignes_.Nombre();
}

// Adds one column to the band for each printed column, in printed order. Each routine keeps its
// key and number by value but reads the lines and options through the screen when it draws, so the
// screen must outlive the band's use of them.
void TFicheImpCoursListe::DefinirColonnes(TQRVCLBande& bande) {
  if (!QSSkinListeParametrable) return;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are kept in tenths: 125 gives 12.5.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const Byte n = NumeroColonneCours(cle);
    // The number indexes the line's tables of texts, backgrounds, colours and styles, so a column
    // outside 1 to 25 is left out.
    if (n < 1 || n > 25) continue;
    bande.AjouterColonne(largeur, [this, cle, n](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        // When the image cannot be drawn, the heading is written as text instead.
        if (n == kColCouleur && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, "PaletteDesCouleurs", clSilver))
          return;
        return EcrireEnteteColonne(b, c, r, ListeImpressionCours, cle);
      }
      if (!e.LigneLue) return;
      const TLigneCours& l = lignes_.Courante();
      // A line of kind 2 stays blank, without even a frame. Kind 0 is the first row of a course;
      // the others continue it.
      if (l.Genre == 2) return;
      // These five columns have a content of their own on each row; the others describe the whole
      // course and treat its rows as one block.
      const bool chaqueLigne = n == kColDuree || n == kColPeriode || n == kColProf || n == kColClasse || n == kColSalle;
      const bool premiere = l.Genre == 0;
      // Here the first row has already drawn the block's background and frame, so filling again
      // would wipe them. Only the bottom edge is drawn, on the row marked as the lowest.
      if (!premiere && !chaqueLigne && !Options.Redondance) {
        if (l.LigneDuBas) TQRVCLBande::Cadre(c, r, kCoteBas, clBlack);
        return;
      }
      const Integer h = r.Bottom - r.Top;
      TRect bloc = r;
      // The block reaches down over the rows of the course: from a top of 100 with rows 20 high,
      // an extent of 3 ends at 160. An extent of 0 counts as 1.
      if (premiere) bloc.Bottom = r.Top + h * Integer(std::max<Cardinal>(l.Etendue, 1));
      // The block's background on its first row (column 2 on every row).
      if (premiere || n == kColDuree) {
        const TRect fond = premiere && !chaqueLigne ? bloc : r;
        // Period, teacher, class and room get no fill. The duration column fills its own row each
        // time, any other column the whole block once, before the later rows write on it.
        if (n != kColPeriode && n != kColProf && n != kColClasse && n != kColSalle)
          b.FondCellule(c, fond, l.Fonds[n], true);
      }
      const Integer retrait = b.Etat() ? b.Etat()->MmVersPixelsX(RetraitMm) : 0;
      TRect zone = r;
      // The last comparison takes in every column numbered from kColDernierModifiant on.
      const bool indentee = l.Indentation >= 2 && (n == kColMatiere || n == kColProf || n == kColClasse ||
                                                   n == kColSalle || n >= kColDernierModifiant);
      // Capped at the right edge, as are the shifts below, so that a narrow column gives an empty
      // zone and not a reversed one: left 100, right 110 and an inset of 20 stop at 110.
      if (indentee) zone.Left = std::min(r.Right, r.Left + retrait);
      std::string texte(l.Textes[n]);
      Cardinal format = DT_LEFT;
      // Each case sets the alignment and may draw a sign first, moving the left of the zone so
      // that the text, written once after the switch, starts beyond it.
      switch (n) {
        case kColDuree: case kColDureePlacee: case kColDureeAnnuelle: case kColJourHeure:
        case kColEff: case kColEffCalcule: case kColPond: case kColPondT2:
          format = DT_RIGHT;
          break;
        case kColMobile:
          format = DT_CENTER;
          break;
        case kColFractionnement:
          format = DT_CENTER;
          if (premiere && l.AfficherFractionnement && !NoirEtBlanc())
            if (TGraphic* i = ImageColonne(l.Fixe ? "CoursFixe" : "CoursVariable")) {
              TDessinImp::DessinerImage(c, CarreCentreCellule(r), i, false, clWhite);
              // The image stands in for the text; if none is found the text is kept and written.
              texte.clear();
            }
          break;
        case kColEtat:
          format = DT_CENTER;
          if (premiere && l.AfficherEtat && !NoirEtBlanc())
            if (const char* nom = ImageEtatCours(l.Etat))
              if (TGraphic* i = ImageColonne(nom)) TDessinImp::DessinerImage(c, CarreCentreCellule(r), i, false, clWhite);
          break;
        case kColTypologie:
        case kColMatiere: {
          const TColor carre = n == kColTypologie ? l.CouleurTypologie : l.CouleurMatiere;
          if (premiere && !NoirEtBlanc() && !texte.empty() && carre != clWhite) {
            // The square is 1.5 mm wide, or a third of the row without a report state, and centred
            // in the inset: with the zone at 100, an inset of 20 and a side of 6 it runs from 107
            // to 113. White stands for no colour and draws none.
            const Integer cote = b.Etat() ? b.Etat()->MmVersPixelsX(1.5) : h / 3;
            const TRect boite{zone.Left + (retrait - cote) / 2, r.Top + (h - cote) / 2,
                              zone.Left + (retrait + cote) / 2, r.Top + (h + cote) / 2};
            b.FondCellule(c, boite, carre, true);
            TQRVCLBande::Cadre(c, boite, CotesCellule, clBlack);
            zone.Left = std::min(r.Right, zone.Left + retrait);
          }
          break;
        }
        case kColSalle:
          if (l.CapaciteInsuffisante && Options.SigneCapacite && !texte.empty()) {
            b.CouleurTexte(c, NoirEtBlanc() ? clBlack : clRed, TFontStyles{fsBold});
            TQRVCLBande::EcrireTexte(c, zone, "<", DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
            // Measured while the bold style of the sign is still set, with a space added, so that
            // the room's name does not touch the sign.
            zone.Left = std::min(zone.Right, zone.Left + c->TextWidth("< "));
          }
          break;
        case kColSite:
          // In colour, the site's triangle in a box 4/5 of the row high,
          // inset by a fifth of it; the text after the box.
          if (premiere && !NoirEtBlanc() && l.AUnSite && !texte.empty()) {
            const Integer cote = h * 4 / 5, marge = h / 5;
            const TRect boite{r.Left + marge, r.Top + marge, std::min(r.Right, r.Left + marge + cote),
                              std::min(r.Bottom, r.Top + marge + cote)};
            // The apex lies at mid-width, a quarter of the box down. In a row 20 high the box
            // starts 4 below the row's top and is 16 high, so the apex is 8 below the row's top.
            const Integer milieu = (boite.Left + boite.Right) / 2;
            const Integer sommet = boite.Top + (boite.Bottom - boite.Top) / 4;
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(l.CouleurSite);
            c->Pen()->SetColor(clBlack);
            c->Polygon({{milieu, sommet}, {boite.Right, boite.Bottom}, {boite.Left, boite.Bottom}});
            // Put back to clear, so that the text written next is not backed by the site's colour.
            c->Brush()->SetStyle(bsClear);
            zone.Left = std::min(r.Right, boite.Right + marge);
          }
          break;
        case kColProprietaire:
          if (premiere && l.ProtectionAffichee) {
            const TRect marque{r.Left, r.Top, std::min(r.Right, r.Left + retrait), r.Bottom};
            // In black and white, or when the image is missing, the letter in brackets tells the
            // two protections apart without colour.
            TGraphic* i = NoirEtBlanc() ? nullptr : ImageColonne(l.Protege ? "PointRougeEnRelief" : "PointVertEnRelief");
            if (i) {
              TDessinImp::DessinerImage(c, CarreCentreCellule(marque), i, false, clWhite);
            } else {
              b.CouleurTexte(c, clBlack, TFontStyles{});
              TQRVCLBande::EcrireTexte(c, marque, l.Protege ? "(R)" : "(V)",
                                       DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
            }
          }
          // The inset is taken even on lines without a mark, so that the owners' names stay
          // aligned down the column.
          zone.Left = std::min(r.Right, r.Left + retrait);
          break;
        default:
          break;
      }
      if (!texte.empty()) {
        TColor couleur = l.CouleursPolice[n];
        Byte styles = l.Styles[n];
        // The site's colour tells whether it is determined and replaces the line's font colour;
        // the italic is added to the styles already there.
        if (n == kColSite) {
          couleur = l.SiteDetermine ? clBlack : clRed;
          if (l.SiteItalique) styles |= kStyleItalique;
        }
        // Set for every text, because the capacity sign and the protection mark leave their own
        // colour and style on the canvas.
        b.CouleurTexte(c, couleur, Styles(styles));
        TQRVCLBande::EcrireTexte(c, zone, texte, format | DT_VCENTER | DT_SINGLELINE, true, ".");
      }
      // A group of a cut course: a grey line where it meets the previous one.
      if (premiere && chaqueLigne && n != kColDuree && (l.Cotes == kCotesOuverts || l.Cotes == kCotesOuvertHaut))
        TQRVCLBande::Cadre(c, r, kCoteHaut, clGray);
      if (premiere && (!Options.Redondance || premiere)) {
        // A column drawn on each row leaves its bottom side open while the course goes on: with an
        // extent of 3 the first row gets at most top, left and right, and the lowest row closes
        // the frame in the branch below. The other columns frame the whole block at once with the
        // line's own sides.
        TQRVCLBande::Cadre(c, chaqueLigne ? r : bloc,
                           chaqueLigne ? Byte(l.Cotes & (kCoteHaut | kCoteGauche | kCoteDroit)) |
                                             (l.Etendue <= 1 ? (l.Cotes & kCoteBas) : 0)
                                       : l.Cotes,
                           clBlack);
      } else {
        TQRVCLBande::Cadre(c, r, Byte(kCoteGauche | kCoteDroit | (l.LigneDuBas ? kCoteBas : 0)), clBlack);
      }
    });
  }
}
