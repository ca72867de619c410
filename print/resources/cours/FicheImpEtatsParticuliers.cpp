/*
 * Runs the print screen for five kinds of notice, with one saved set of options per kind and a
 * list of absent teachers with their weeks. The constructor takes the courses and builds the
 * teacher entries from them; showing the form then sets up the list's columns, the period and the
 * option controls. A change of period goes through ModifierPeriode to the entries and from there
 * to the list, whose drawing code also places the week editors. options_.Genre decides which
 * settings are read and written and how the rows are built. Remplir has to run before
 * DefinirColonnes, which uses the widths it measures.
 */
#include "print/resources/cours/FicheImpEtatsParticuliers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Calendrier.h"
#include "framework/JeuxCouleurs.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionUtil.h"
#include "print/modele/ReglesEtatsParticuliers.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

namespace {

constexpr Integer HauteurFiche = 691;
constexpr Integer LargeurFiche = 683;
constexpr Cardinal FormatCellule = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// The mouse handler adds the first two widths to find where the weeks column starts, so they must
// stay equal to the widths given to AjouterColonne.
constexpr Integer LargeurCoche = 17, LargeurNom = 108, LargeurSemaines = 472, HauteurTitre = 17;

// Without user parameters the answer is false.
bool SemainesCalendaires() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

// Indexed by the number of the kind, the same number as in RBGenre and options_.Genre. A kind
// added without its key here would leave a null pointer at the end of the array, with no compile
// error.
const char* const ClesGenres[NombreGenresEtat] = {
    "EcrImpEtatsParticuliersRBAbsenceEnseignant", "EcrImpEtatsParticuliersRBSeanceRattrapage",
    "EcrImpEtatsParticuliersRBReservationSalle", "EcrImpEtatsParticuliersRBChangementHoraire",
    "EcrImpEtatsParticuliersRBAutres"};
// Indexed by the column numbers that ColonnesImprimeesEtat returns, not by printed position, so
// the order must follow the ColEtat constants.
const char* const ClesEntetes[NombreCellulesEtat] = {
    "SupConstEnseignant10", "SupConstDiplome7", "SupConstMatiere7", "SupConstPeriode7",
    "EcrImpEtatsParticuliersPLACE", "SupConstSalle5", "EcrImpEtatsParticuliersMemo", "EcrImpEtatsParticuliersTYPE"};

// Sets colour, style and brush at each call, because the cells share one canvas and would
// otherwise inherit the bold or the filled brush of the cell drawn before.
void Ecrire(TCanvas* c, const TRect& r, const std::string& texte, bool gras) {
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle(gras ? TFontStyles{fsBold} : TFontStyles{});
  c->Brush()->SetStyle(bsClear);
  TQRVCLBande::EcrireTexte(c, r, texte, FormatCellule, true, ".");
}

// The period frame (TFrameImpDomaine), its parent's.
TControl* CreerCadrePeriode(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = new TFrameImpDomaine(parent);
  c->SetParent(parent);
  f.Nommer(d.Nom, c);
  return c;
}
// The control table keeps the address of this constant. Inside the form's methods the same name
// means the member, which hides it.
const TGenreControle CadrePeriode{&CreerCadrePeriode};

// The option groups, each the form's without parent (the print panel takes
// them), their controls their parents': the kinds of notice three a row,
// the layout, the optional texts, the period, the absent teachers' list.
const TDescriptionControle kControlesEtats[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, PanelChoixImpression)),
     .Parent = kSansParent, .H = 70},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatsParticuliers, RBGenre0)), .Parent = "PanelChoixImpression", .X = 10,
     .Y = 20, .L = 195, .H = 20},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatsParticuliers, RBGenre1)), .Parent = "PanelChoixImpression",
     .X = 210, .Y = 20, .L = 195, .H = 20},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatsParticuliers, RBGenre2)), .Parent = "PanelChoixImpression",
     .X = 410, .Y = 20, .L = 195, .H = 20},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatsParticuliers, RBGenre3)), .Parent = "PanelChoixImpression", .X = 10,
     .Y = 42, .L = 195, .H = 20},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatsParticuliers, RBGenre4)), .Parent = "PanelChoixImpression",
     .X = 210, .Y = 42, .L = 195, .H = 20},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, GroupBoxDisposition)),
     .Parent = kSansParent, .H = 48},
    {.Genre = kCaseOption,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtatsParticuliers, TFicheImpEtatsParticuliers, CBUnCoursParPage)),
     .Parent = "GroupBoxDisposition"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, GroupBoxInfosOptionnelles)),
     .Parent = kSansParent, .H = 160},
    {.Genre = kMemo, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, MemoCommentaire)),
     .Parent = "GroupBoxInfosOptionnelles", .Aligne = alClient},
    {.Genre = kCaseOption,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtatsParticuliers, TFicheImpEtatsParticuliers, CBCommentaire)),
     .Parent = "GroupBoxInfosOptionnelles"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueEtatsParticuliers, TFicheImpEtatsParticuliers, CBType)),
     .Parent = "GroupBoxInfosOptionnelles"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueEtatsParticuliers, TFicheImpEtatsParticuliers, CBMemo)),
     .Parent = "GroupBoxInfosOptionnelles"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, GroupBoxParSemaine)),
     .Parent = kSansParent, .H = 90},
    {.Genre = &CadrePeriode, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, CadrePeriode)),
     .Parent = "GroupBoxParSemaine", .Aligne = alClient},
    {.Genre = kGroupeOptions,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtatsParticuliers, TFicheImpEtatsParticuliers, GroupBoxDefinitionAbsence)),
     .Parent = kSansParent, .H = 220},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheImpEtatsParticuliers, ListeProf)),
     .Parent = "GroupBoxDefinitionAbsence", .Aligne = alClient},
};
// The constructor looks the buttons up by built names, "RBGenre0" to "RBGenre4", so the number of
// kinds must match the radio lines of the table above.
static_assert(NombreGenresEtat == 5, "one radio button a kind of notice");

}  // namespace

TFicheImpEtatsParticuliers::TFicheImpEtatsParticuliers(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  QRVCLImprimante1->SetAffichageSortieEmail(false);
  // Read before the courses are selected, since the selection takes the period; without user
  // parameters periode_ keeps its initial value.
  if (TParametresUtilisateur* u = ParametresUtilisateur()) periode_ = u->Valeurs().DomaineTravail;
  cours_ = SelectionnerCoursEtat(CoursDuContexteEtat(), periode_);
  // The teacher entries come from the selected courses, so this has to follow the selection. It
  // also precedes the list's handlers, which read the entries.
  profs_.Construire(cours_);
  // Creates the controls; the lines below dereference their pointers and so cannot come earlier.
  controles_.Construire(kControlesEtats);
  for (Integer g = 0; g < NombreGenresEtat; ++g) {
    // A reference to the array element, so that Lier fills the member itself and not a local copy.
    TQSSkinRadioButton*& b = RBGenre[std::size_t(g)];
    controles_.Lier(b, "RBGenre" + std::to_string(g));
    // The capture copies the pointer that Lier has just stored; built before Lier, the handler
    // would keep the old value. The test on options_.Genre ignores a click event for the kind
    // already shown, such as one raised when the options are displayed, which would otherwise save
    // and reload them again.
    b->OnClick = [this, g, b](TObject*) {
      if (b->Checked() && options_.Genre != g) ChoisirGenre(g);
    };
  }
  // The boxes write straight into options_, so saving and filling the report need not read them
  // back.
  CBUnCoursParPage->OnClick = [this](TObject*) { options_.UnCoursParPage = CBUnCoursParPage->Checked(); };
  // The memo is copied when it loses the focus; EcrireOptions reads it as well, for a save made
  // while the user is still typing.
  MemoCommentaire->OnExit = [this](TObject*) { LireCommentaire(); };
  CBCommentaire->OnClick = [this](TObject*) { options_.AvecCommentaire = CBCommentaire->Checked(); };
  CBType->OnClick = [this](TObject*) { options_.AvecType = CBType->Checked(); };
  CBMemo->OnClick = [this](TObject*) { options_.AvecMemo = CBMemo->Checked(); };
  ListeProf->SetFixedCols(0);
  ListeProf->SetDefaultRowHeight(HauteurTitre + 2);
  ListeProf->SetScrollBars(ssVertical);
  // Places the cursor for drawing the data rows: data rows count from 1 and entries from 0, so
  // data row 3 gives entry 2. The cell drawing reads entreeCourante_, not the row it is handed, so
  // this and SurAvancer must keep it in step. False means there is no teacher left to draw.
  ListeProf->SurAccederAuPremier = [this](TObject*, TListCoord c) {
    entreeCourante_ = Cardinal(std::max(0, ListeProf->Liste()->LigneDonnee(c.Y) - 1));
    return entreeCourante_ < profs_.NombreProfesseursConcernes();
  };
  ListeProf->SurAvancer = [this](TObject*, TListCoord) {
    ++entreeCourante_;
    return entreeCourante_ < profs_.NombreProfesseursConcernes();
  };
  // A click counts in the tick and name columns alone, that is for x below 17 + 108 = 125, and
  // with exactly one row selected. The weeks column is left to the editors.
  ListeProf->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    if (y < ListeProf->DefaultRowHeight() + 1 || x >= LargeurCoche + LargeurNom) return;
    if (ListeProf->NombreLignesSelectionnees() != 1) return;
    BasculerCoche(ListeProf->Liste()->LigneDonnee(ListeProf->LigneSelectionnee(1)));
  };
  // The editors are real controls laid over the cells and do not follow the scrolling. All are
  // hidden here, and drawing the rows that come into view places and shows theirs again.
  ListeProf->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) { MasquerEditeurs(); };
  QRVCLImprimante1->AjouterControleOptions(PanelChoixImpression, alTop);
  QRVCLImprimante1->AjouterControleOptions(GroupBoxParSemaine, alTop);
  QRVCLImprimante1->AjouterControleOptions(GroupBoxInfosOptionnelles, alTop);
  QRVCLImprimante1->AjouterControleOptions(GroupBoxDefinitionAbsence, alClient);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxDisposition, alTop);
}

// Depends on options_.Genre, so the kind must be set before the call. Null when the form has no
// settings.
TProprietes* TFicheImpEtatsParticuliers::Groupe() {
  return FProprietes ? &props_imp::SousArbre(*FProprietes, GroupeEtat(options_.Genre)) : nullptr;
}

// The entries hold the editors, whose parent is ListeProf. Emptying them here releases the editors
// while the list still exists, whatever the order in which the members are destroyed.
TFicheImpEtatsParticuliers::~TFicheImpEtatsParticuliers() { profs_ = TListeProfAbsent(); }

void TFicheImpEtatsParticuliers::LireOptions() {
  // The kind is taken before the reset, which would lose it; without settings the current kind
  // stays and the other options return to their defaults.
  const Integer genre = FProprietes ? InitialiserProprietesEtat(*FProprietes) : options_.Genre;
  // Starts again from the defaults, so that an option of the kind shown before cannot linger when
  // the new kind has no stored value for it.
  options_ = TOptionsEtat{};
  options_.Genre = genre;
  TProprietes* groupe = Groupe();
  if (groupe) LireOptionsEtat(*groupe, options_);
  // The panel's own options, per kind; its defaults when the kind has none.
  QRVCLImprimante1->LireProprietes(groupe ? &props_imp::SousArbre(*groupe, "OptionsTQSSkinImprimante") : nullptr);
}

// Saves under the kind still held in options_.Genre; a change of kind must therefore call this
// before loading the new one. Without settings nothing is written.
void TFicheImpEtatsParticuliers::EcrireOptions() {
  if (!FProprietes) return;
  LireCommentaire();
  TypeValeurProp v;
  EntierEnValeurProp(options_.Genre, v);
  FProprietes->EcrireValeur("EtatAImprimer", v);
  TProprietes& groupe = props_imp::SousArbreVide(*FProprietes, GroupeEtat(options_.Genre));
  EcrireOptionsEtat(groupe, options_);
  QRVCLImprimante1->EcrireProprietes(&props_imp::SousArbreVide(groupe, "OptionsTQSSkinImprimante"));
}

// Brings the memo's text to one form: "a\nb" and "a\r\nb" both become "a\r\nb", and a "\r" without
// "\n" is dropped.
void TFicheImpEtatsParticuliers::LireCommentaire() {
  std::string texte = MemoCommentaire->Text(), lignes;
  // Every line break as "\r\n", whatever the control gives.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r') continue;
    if (texte[i] == '\n') lignes += "\r\n";
    else lignes += texte[i];
  }
  // The cut comes after the conversion, so a line break takes two of the 250 chars.
  options_.Commentaire = lignes.substr(0, 250);
}

// The order matters: the entries are brought up to date first, then the list, which takes its row
// count from them and hands periode_ to the editors.
void TFicheImpEtatsParticuliers::ModifierPeriode(const TypeDomaineHebdomadaire& periode) {
  periode_ = periode;
  profs_.ActualiserPeriode(periode_);
  ActualiserListeProf();
}

void TFicheImpEtatsParticuliers::PeriodeModifiee() {
  TypeDomaineHebdomadaire periode;
  CadrePeriode->LireDomaine(periode);
  ModifierPeriode(periode);
}

// Gives the week editor of an entry, created at the first request, which comes from drawing a
// ticked row. Null when the index is past the last entry.
TQSSkinCustomDomaine* TFicheImpEtatsParticuliers::EditeurSemaines(Cardinal entree) {
  if (entree >= profs_.Nombre()) return nullptr;
  TProfAbsent& e = profs_.Entree(entree);
  if (!e.Editeur) {
    // Owned by the entry, shown in the teacher list.
    e.Editeur = std::make_shared<TQSSkinCustomDomaine>(nullptr);
    TQSSkinCustomDomaine* editeur = e.Editeur.get();
    editeur->SetParent(ListeProf);
    AjusterParametresDomaine(editeur, TColor(255), "");
    editeur->SetAfficherTotal(false);
    editeur->SetLibelle("");
    editeur->SetEditionValeur(false);
    editeur->SetColor(clWhite);
    // Stays hidden until the weeks cell is drawn, because its place is not known before.
    editeur->SetVisible(false);
    editeur->SetValeurMinimale(1);
    editeur->SetValeurMaximale(52);
    editeur->CellHint = true;
    editeur->SemainesCalendaires = SemainesCalendaires();
    editeur->SetOptions(Ocd_Nombres | Ocd_Rect3d);
    editeur->SetPremierJour(PremiereDateBase());
    editeur->SurAccederInfoFantome = [](TObject*, Integer semaine) { return LibelleSemaine(semaine); };
    // The handler finds the entry again by its teacher, so it does not depend on an index or a
    // reference staying valid while the entries change. If several entries have this teacher, they
    // all take the weeks.
    const Cardinal professeur = e.Professeur;
    // periode_ is read when the user edits, not when the editor is made, so the weeks are combined
    // with the period then in force.
    editeur->SurPostModificationDomaine = [this, professeur, editeur](TObject*) {
      for (Cardinal i = 0; i < profs_.Nombre(); ++i)
        if (profs_.Entree(i).Professeur == professeur) profs_.Entree(i).Absences = editeur->Domaine() * periode_;
    };
  }
  // Done at each call, for a new editor and an existing one alike, so that the editor shows the
  // weeks now stored in the entry.
  e.Editeur->SetDomaine(e.Absences);
  e.Editeur->SetSemainesEnRelief(periode_);
  return e.Editeur.get();
}

// Hides without destroying: the weeks live in the entries, and the next drawing of a ticked row
// shows its editor again.
void TFicheImpEtatsParticuliers::MasquerEditeurs() {
  for (Cardinal i = 0; i < profs_.Nombre(); ++i)
    if (const auto& editeur = profs_.Entree(i).Editeur) editeur->SetVisible(false);
}

// `ligne` counts from 1 and the entries from 0. Row 0 must be refused before the subtraction,
// since -1 turned into a Cardinal would be a huge index; rows past the last teacher shown are
// ignored too.
void TFicheImpEtatsParticuliers::BasculerCoche(Integer ligne) {
  if (ligne < 1 || Cardinal(ligne) > profs_.NombreProfesseursConcernes()) return;
  TProfAbsent& e = profs_.Entree(Cardinal(ligne - 1));
  e.Coche = !e.Coche;
  // Drawing an unticked row returns before it touches the editor, so the editor has to be hidden
  // here. After a tick, the redraw asked for below shows it.
  if (!e.Coche && e.Editeur) e.Editeur->SetVisible(false);
  ListeProf->Invalidate();
}

void TFicheImpEtatsParticuliers::ActualiserListeProf() {
  if (!ListeProf) return;
  // Goes through all the entries, not just those listed, because an editor may remain from an
  // earlier period.
  for (Cardinal i = 0; i < profs_.Nombre(); ++i) {
    const TProfAbsent& e = profs_.Entree(i);
    if (e.Editeur) {
      e.Editeur->SetDomaine(e.Absences);
      e.Editeur->SetSemainesEnRelief(periode_);
      // A teacher without courses in the period is no longer drawn, so nothing else would remove
      // the editor. The list shows entries 0 to NombreProfesseursConcernes() - 1, which relies on
      // the teachers concerned standing first.
      if (e.SansCoursDansPeriode) e.Editeur->SetVisible(false);
    }
  }
  // Two heading rows come on top of the teachers: 5 teachers make 7 rows.
  ListeProf->SetRowCount(Integer(profs_.NombreProfesseursConcernes()) + 2);
  ListeProf->SetFixedRows(2);
  ListeProf->Invalidate();
}

// The months of the base's year over the cell: a box per month with its
// short name, a tick between months.
void TFicheImpEtatsParticuliers::DessinerRegle(const TRect& cellule) {
  TCanvas* c = ListeProf->Canevas();
  const TRect r{cellule.Left + 1, cellule.Top + 1, cellule.Right - 1, cellule.Bottom - 1};
  // The list's canvas is shared with the other cells; both colours are put back at the end.
  const TColor stylo = c->Pen()->Color(), fond = c->Brush()->Color();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetStyle(bsSolid);
  c->MoveTo(r.Left, r.Top + 1);
  c->LineTo(r.Left, r.Top + r.Height() * 3 / 4);
  // `fin` is the 365th day, hence 364 days after the first.
  const TDateTime debut = PremiereDateBase(), fin = debut + 364;
  const Integer jours = 365;
  // Thousandths of a pixel per day, to keep precision in whole numbers. A cell 472 wide leaves 470
  // here, and 466 * 1000 / 365 gives 1277; a month of 31 days then takes 1277 * 31 / 1000, rounded
  // to 40 pixels.
  const Integer pas = MulDiv(r.Width() - 4, 1000, jours);
  Integer precedent = r.Left;
  TColor couleur = TColor(0xE0E0E0);
  if (TQSbsSkinData* skin = DonneesSkin(1)) couleur = skin->SkinJeuxCouleurs().Couleurs[0];
  // Thirteen ranks, because a year that starts within a month touches thirteen calendar months.
  // The last one is closed on `fin`, and the loop stops earlier once a month's end reaches it.
  for (Integer rang = 1; rang <= 13; ++rang) {
    const TDateTime suivant = rang == 13 ? fin : TMethodesCalendrier::DebutDeMois(rang + 1, false, debut);
    // Measured from the start of the year and not from the previous tick, so that rounding errors
    // do not add up.
    const Integer x = r.Left + MulDiv(pas, Integer(suivant - debut), 1000);
    const TRect boite{precedent + 3, r.Top + 1, x - 2, r.Bottom};
    // The box keeps 3 pixels from the tick on its left and 2 from the one on its right. A first
    // month of 4 days, 5 pixels wide, has no room left and gets its tick alone.
    if (boite.Right > boite.Left) {
      c->Brush()->SetColor(couleur);
      c->FillRect(boite);
      Word a = 0, m = 0, j = 0;
      DecodeDate(TMethodesCalendrier::DebutDeMois(rang, false, debut), a, m, j);
      c->Font()->SetColor(clBlack);
      c->Brush()->SetStyle(bsClear);
      // DecodeDate counts months from 1, the array of names from 0.
      TQRVCLBande::EcrireTexte(c, boite, FormatSettings.ShortMonthNames[m - 1], DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               true, "");
      c->Brush()->SetStyle(bsSolid);
    }
    c->MoveTo(x, r.Top + 1);
    c->LineTo(x, r.Top + r.Height() * 3 / 4);
    precedent = x;
    if (suivant >= fin) break;
  }
  c->Pen()->SetColor(stylo);
  c->Brush()->SetColor(fond);
}

// Completes what needs the form shown. The frame receives the period before the list is refreshed,
// and the options are displayed last.
void TFicheImpEtatsParticuliers::ApresMontrer() {
  SetHeight(HauteurFiche);
  SetWidth(LargeurFiche);
  QRVCLImprimante1->SetRessourcesAffichage(false);
  // The columns are rebuilt from nothing, so showing the form again does not add them a second
  // time.
  ListeProf->SupprimerColonnes();
  ListeProf->AjouterColonne(
      "1", LargeurCoche,
      [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
        ListeProf->Canevas()->Brush()->SetColor(clWhite);
        ListeProf->Canevas()->FillRect(rect);
      },
      nullptr,
      [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
        TCanvas* c = ListeProf->Canevas();
        c->Brush()->SetColor(clWhite);
        c->FillRect(rect);
        // The cell has already been painted white, so leaving here also erases the tick of a row
        // just unticked.
        if (entreeCourante_ >= profs_.NombreProfesseursConcernes() || !profs_.Entree(entreeCourante_).Coche) return;
        std::unique_ptr<TGraphic> coche(ChargerImageRessource(TQSPngObject::StaticClass(), "CocheVerte"));
        if (coche) c->Draw(rect.Left, rect.Top, coche.get());
      },
      nullptr);
  ListeProf->AjouterColonne(
      "2", LargeurNom,
      [this](TOWKCustomList*, Integer, Integer row, TListOWKDrawState, TRect& rect) {
        // The title is drawn once, from row 0, in a rectangle of 2 * 17 = 34 pixels that reaches
        // over the second heading row; row 1 therefore draws nothing.
        if (row != 0) return;
        TCanvas* c = ListeProf->Canevas();
        c->Font()->SetStyle({fsBold});
        TRect r{rect.Left, rect.Top, rect.Right, rect.Top + 2 * HauteurTitre};
        DessinerTexteCentre(c, r, TraduireCle("EcrImpEtatsParticuliersTitreListeEnseignantsAbsents"), !ListeProf->Enabled());
      },
      nullptr,
      [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
        if (entreeCourante_ >= profs_.NombreProfesseursConcernes()) return;
        TCanvas* c = ListeProf->Canevas();
        c->Brush()->SetColor(clWhite);
        c->Font()->SetColor(clBlack);
        c->Font()->SetStyle({});
        DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER, profs_.Entree(entreeCourante_).Nom, 2);
      },
      nullptr);
  ListeProf->AjouterColonne(
      "3", LargeurSemaines,
      [this](TOWKCustomList*, Integer, Integer row, TListOWKDrawState, TRect& rect) {
        TCanvas* c = ListeProf->Canevas();
        if (row == 0) {
          c->Font()->SetStyle({fsBold});
          DessinerTexteCentre(c, rect, TraduireCle("EcrImpEtatsParticuliersTitreListeSemainesAbsence"), false);
        } else {
          DessinerRegle(rect);
        }
      },
      nullptr,
      [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
        TCanvas* c = ListeProf->Canevas();
        c->Brush()->SetColor(clWhite);
        c->FillRect(rect);
        if (entreeCourante_ >= profs_.NombreProfesseursConcernes() || !profs_.Entree(entreeCourante_).Coche) return;
        // Drawing the cell is also what places the editor: its bounds follow the cell's rectangle
        // at each repaint, which brings it back after a scroll or a tick.
        if (TQSSkinCustomDomaine* e = EditeurSemaines(entreeCourante_)) {
          e->SetBounds(rect.Left + 2, rect.Top + 2, rect.Width() - 1, rect.Height() - 1);
          e->SetVisible(true);
        }
      },
      nullptr);
  CadrePeriode->Initialiser(periode_, SemainesCalendaires(), [this](TObject*, Integer) { PeriodeModifiee(); }, this);
  ModifierPeriode(periode_);
  AfficherOptions();
}

// Saves the kind being left, then loads and shows the new one. A number out of range, or the
// current kind, changes nothing.
void TFicheImpEtatsParticuliers::ChoisirGenre(Integer genre) {
  if (genre == options_.Genre || genre < 0 || genre >= NombreGenresEtat) return;
  EcrireOptions();
  // EcrireOptions has just stored the old kind as the one to print. The new number must be written
  // after it and before LireOptions, which takes the kind from the settings.
  if (FProprietes) {
    TypeValeurProp v;
    EntierEnValeurProp(genre, v);
    FProprietes->EcrireValeur("EtatAImprimer", v);
  }
  LireOptions();
  AfficherOptions();
}

// Shows what options_ holds and so must follow LireOptions. The view sets the bound controls; the
// captions and the memo are set directly.
void TFicheImpEtatsParticuliers::AfficherOptions() {
  TVueEtatsParticuliers vue;
  ReglerVueEtatsParticuliers(options_, vue);
  controles_.Appliquer(vue);
  GroupBoxDefinitionAbsence->SetCaption(" " + TraduireCle("EcrImpEtatsParticuliersGBDefinitionAbsence") + " ");
  GroupBoxParSemaine->SetCaption(TraduireCle("SupImpressionDefinitionPeriodeImpression"));
  PanelChoixImpression->SetCaption(" " + TraduireCle("SupImpressionChoisissezVotreImpression") + " ");
  for (Integer g = 0; g < NombreGenresEtat; ++g) RBGenre[std::size_t(g)]->SetCaption(TraduireCle(ClesGenres[g]));
  GroupBoxDisposition->SetCaption(" " + TraduireCle("SupImpressionDisposition") + " ");
  CBUnCoursParPage->SetCaption(TraduireCle("EcrImpEtatsParticuliersCBUnCoursParPage"));
  GroupBoxInfosOptionnelles->SetCaption(" " + TraduireCle("EcrImpEtatsParticuliersGBInfos") + " ");
  CBMemo->SetCaption(TraduireCle("SupConstMemo1"));
  CBType->SetCaption(TraduireCle("SupConstType1"));
  CBCommentaire->SetCaption(TraduireCle("EcrImpEtatsParticuliersCBCommentaire") + " :");
  MemoCommentaire->SetText(options_.Commentaire);
}

// The courses were taken from the context in the constructor, not from a choice between selection,
// extraction and whole list, so the three counts stay at zero.
void TFicheImpEtatsParticuliers::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = extraction = tout = 0;
}

void TFicheImpEtatsParticuliers::Regler() {
  QRVCLReport1.Couleur = true;
  // The heading row. DefinirColonnes also uses this number as the first data row when it frames
  // the table.
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.DefinirTitreDocument(TraduireCle(CleTitreEtat(options_.Genre)));
}

// Builds the rows, then the widths that DefinirColonnes will use. Kind 0 is built from the teacher
// entries and their weeks, the other kinds from the courses.
Cardinal TFicheImpEtatsParticuliers::Remplir() {
  lignes_.Vider();
  if (options_.Genre == 0)
    ConstruireLignesAbsences(options_, profs_, periode_, LignesParPage(), lignes_);
  else
    ConstruireLignesEtat(options_, cours_, periode_, LignesParPage(), lignes_);
  // The widths the texts need, measured by the report.
  std::vector<std::string> libelles, periodes, places;
  // The rows are numbered from 1. Those that are not text rows are left out, so a long comment
  // does not widen a column.
  for (Cardinal i = 1; i <= lignes_.Nombre(); ++i) {
    const TLigneEtat& l = lignes_[i];
    if (l.Genre != LigneEtatTexte) continue;
    // The four spaces keep a gap between the label and the text printed beside it.
    libelles.push_back(l.Libelle + "    ");
    periodes.push_back(l.Cellules[ColEtatPeriode]);
    places.push_back(l.Cellules[ColEtatPlace]);
  }
  // Cleared first, since one layout measures the label and the other the two columns; a width from
  // an earlier filling must not remain.
  largeurLibelle_ = largeurPeriode_ = largeurPlace_ = 0;
  if (options_.UnCoursParPage) {
    largeurLibelle_ = Mesurer(TexteLePlusLong(libelles), true);
  } else {
    // A cell writes its text inside the width of an "i" on either side:
    // a column widened to its longest text takes them too, so that the
    // text is not shortened.
    const std::string periode = TexteLePlusLong(periodes), place = TexteLePlusLong(places);
    const Integer marges = periode.empty() && place.empty() ? 0 : 2 * Mesurer("i", false);
    // A column without text keeps 0 and takes no margin. With a text of 300 tenths and an "i" of
    // 10, the width is 300 + 2 * 10 = 320.
    largeurPeriode_ = periode.empty() ? 0 : Mesurer(periode, false) + marges;
    largeurPlace_ = place.empty() ? 0 : Mesurer(place, false) + marges;
  }
  return lignes_.Nombre();
}

// Measures through the report's own fields, which are emptied afterwards. The result is in tenths
// of the report's unit, rounded up so that the text is never given too little: 12.34 becomes 124.
Integer TFicheImpEtatsParticuliers::Mesurer(const std::string& texte, bool gras) {
  if (texte.empty()) return 0;
  QRVCLReport1.TexteAMesurer = texte;
  QRVCLReport1.StyleTexteAMesurer = gras ? TFontStyles{fsBold} : TFontStyles{};
  QRVCLReport1.Mesurer();
  QRVCLReport1.TexteAMesurer.clear();
  QRVCLReport1.StyleTexteAMesurer = {};
  return Integer(std::ceil(QRVCLReport1.LargeurTexteMesure * 10));
}

void TFicheImpEtatsParticuliers::DefinirColonnes(TQRVCLBande& bande) {
  bande.ViderColonnes();
  const Extended largeur = QRVCLReport1.LargeurDisponible;
  // Label and text side by side, without heading or frame.
  if (options_.UnCoursParPage) {
    // The measured label, never more than half the width.
    const Extended libelle = std::min<Extended>(largeurLibelle_ / 10.0, largeur / 2);
    bande.AjouterColonne(libelle, [this](TQRVCLBande&, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneDonnee && e.LigneLue && lignes_.Courante().Genre == LigneEtatTexte)
        Ecrire(c, r, lignes_.Courante().Libelle, true);
    });
    // Takes what the label leaves, so the two columns together fill the available width.
    bande.AjouterColonne(largeur - libelle, [this](TQRVCLBande&, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneDonnee && e.LigneLue && lignes_.Courante().Genre == LigneEtatTexte)
        Ecrire(c, r, lignes_.Courante().Texte, false);
    });
    return;
  }
  const std::vector<Integer> colonnes = ColonnesImprimeesEtat(options_);
  // Widths go in and come back in tenths, hence the division by 10 below. The result is indexed by
  // column number, `d`, not by printed position, `k`.
  const auto largeurs =
      LargeursColonnesEtat(Integer(largeur * 10), Integer(colonnes.size()), largeurPeriode_, largeurPlace_);
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const Integer d = colonnes[k];
    const bool premiere = k == 0;
    // `d` and `premiere` are captured by value, because the function draws cells after the loop
    // has ended.
    bande.AjouterColonne(largeurs[std::size_t(d)] / 10.0, [this, d, premiere](TQRVCLBande& b, Integer ligne,
                                                                              TEtatLigne& e, TCanvas* c,
                                                                              TRect& r) {
      // For kind 0 the period column holds absences, and its heading changes accordingly.
      if (e.EstLigneFixe) {
        const std::string cle =
            d == ColEtatPeriode && options_.Genre == 0 ? "SupConstAbsence7" : ClesEntetes[d];
        Ecrire(c, r, TraduireCle(cle), true);
        TQRVCLBande::Cadre(c, r, CoteBandeGauche | CoteBandeDroite | CoteBandeHaut | CoteBandeBas, clBlack);
        return;
      }
      if (!e.EstLigneDonnee || !e.LigneLue) return;
      const TLigneEtat& l = lignes_.Courante();
      if (l.Genre == LigneEtatCommentaire) {
        // The comment runs across the whole table and is drawn from the first column alone; the
        // others would print it again over itself.
        if (!premiere) return;
        TRect zone = r;
        b.EtendueColonnes(zone, 1, Cardinal(b.RecupereNombreColonnes()));
        // The height is set back to the row's own, so that just the width comes from the extended
        // area.
        zone.Top = r.Top;
        zone.Bottom = r.Bottom;
        Ecrire(c, zone, l.Cellules[0], false);
        const std::string titre = TraduireCle("EcrImpEtatsParticuliersCOMMENTAIRE") + " : ";
        // Measured in the plain font that Ecrire has just set. The comment starts right after the
        // title as long as Cellules[0] holds these same words.
        zone.Left += c->TextWidth(titre);
        Ecrire(c, zone, l.Texte, false);
        return;
      }
      // Inside the page's table: no end of table yet on this page above
      // this row.
      const Cardinal n = lignes_.NumeroCourant(), r0 = LignesParPage();
      // First row of the current page, counted from 1: with 40 rows a page, row 85 gives 84 / 40 *
      // 40 + 1 = 81. With 0 rows a page, everything counts as one page and the division is
      // avoided.
      const Cardinal debut = r0 == 0 ? 1 : (n - 1) / r0 * r0 + 1;
      // Once a row higher on the page has closed the table, this one lies below it and gets
      // neither text nor frame.
      for (Cardinal i = debut; i < n; ++i)
        if (lignes_[i].FinTableau) return;
      Ecrire(c, r, l.Cellules[std::size_t(d)], false);
      // The row that ends the table frames the column from the page's
      // first data row down to it.
      if (!l.FinTableau) return;
      // Each column draws its frame in one go at the closing row, when the height of the table on
      // this page is known.
      TRect colonne = r;
      b.EtendueLignes(colonne, QRVCLReport1.LignesFixes, Cardinal(ligne));
      TQRVCLBande::Cadre(c, colonne, CoteBandeGauche | CoteBandeDroite | CoteBandeHaut | CoteBandeBas, clBlack);
    });
  }
}
