/*
 * Builds and runs four modal dialogs that settle who receives a print by e-mail. The print dialog
 * opens either the teaching-team choice or the other recipients' fields, and the latter opens the
 * address book with the addresses of one field ticked. Each dialog is created, given its tables by
 * Initialiser, then shown; the tables stay the caller's and must outlive it. The two lists and the
 * address fields hand their choices back in their OK handler, which then sets mrOk. The print
 * dialog also keeps a view of its controls' state, which is applied to them after each rule that
 * changes it.
 */
#include "print/email/FichesEmail.h"

#include <memory>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "mail/print/GestionnaireEmail.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "framework/JeuxCouleurs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

namespace {

// Row height given to both lists by Liste().
constexpr Integer HauteurLigne = 18;

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte) {
  auto* b = CreerControle<TQSbsSkinButton>(parent, x, y, largeur, 25);
  b->UseSkinSize = false;
  b->SetCharteGraphique(false);
  b->SetCaption(texte);
  return b;
}

// OK (validates through the handler) and Cancel (modal result 2) at the bottom.
void BoutonsValiderAnnuler(TQSSkinFormArrondie* f, TQSbsSkinButton*& ok, TQSbsSkinButton*& annuler, Integer largeur,
                           Integer hauteur) {
  // For a dialog 250 wide, Cancel spans x 60 to 150 and OK 154 to 244. OK gets no ModalResult
  // here: the caller's handler has to store the choice first and then set mrOk itself.
  annuler = Bouton(f, largeur - 190, hauteur - 34, 90, TraduireCle("SupConstAnnuler"));
  annuler->ModalResult = mrCancel;
  annuler->Cancel = true;
  ok = Bouton(f, largeur - 96, hauteur - 34, 90, TraduireCle("SupConstValider"));
}

// The form is owner and parent, so it frees the list. The columns present at creation are removed
// because each dialog adds its own, with its own drawing callbacks.
TQSSkinListe* Liste(TQSSkinFormArrondie* f, Integer x, Integer y, Integer l, Integer h) {
  auto* liste = new TQSSkinListe(f);
  liste->SetParent(f);
  liste->SetBounds(x, y, l, h);
  liste->SetDefaultRowHeight(HauteurLigne);
  liste->SetFixedRows(1);
  liste->Liste()->SupprimerColonnes();
  return liste;
}

// The style is built anew and set on each call, so the bold or italic of one cell does not carry
// over to the next one drawn on the same canvas.
void Texte(TCanvas* c, const TRect& r, const std::string& t, bool gras, bool italique = false) {
  TFontStyles style;
  if (gras) style.Include(fsBold);
  if (italique) style.Include(fsItalic);
  c->Font()->SetStyle(style);
  DessinerTexteCellule(c, r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, t, 2);
}

// The team headers' background: the third colour of the scheme of the
// program's skin data 1 (the default scheme without one).
TColor FondEnTeteEquipe() {
  // Read again for each header cell drawn, so a scheme changed while the dialog is open shows at
  // the next repaint.
  TQSbsSkinData* d = DonneesSkin(1);
  const TJeuxCouleurs jeu =
      d && !d->SkinJeuxCouleurs().EstVide() ? d->SkinJeuxCouleurs() : JeuCouleurs(JeuCouleursSouris);
  return jeu.Couleurs[2];
}

// The green tick centred in a cell ("X" when the picture is missing).
void DessinerCoche(TCanvas* c, const TRect& rect, TGraphic* image) {
  // The sum of the two edges less the picture's size, halved, gives the top left corner: in a cell
  // from 0 to 17, a picture 11 wide starts at x = 3.
  if (image)
    c->Draw((rect.Left + rect.Right - image->Width()) / 2, (rect.Top + rect.Bottom - image->Height()) / 2, image);
  else
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, "X", 2);
}

// Below this width the tick picture is the placeholder of a missing one.
constexpr Integer TailleMinimaleCoche = 4;

// The other recipients' dialog: each kind's button opening the book, its
// addresses beside it; the buttons are the dialogs' own row, after these.
const TDescriptionControle kControlesAdresse[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, BtnDirect)), .X = 10, .Y = 10, .L = 44, .H = 25,
     .Texte = "A", .Option = 1},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, MemoDirect)), .X = 60, .Y = 10, .L = 350,
     .H = 54},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, BtnCopie)), .X = 10, .Y = 72, .L = 44, .H = 25,
     .Texte = "Cc", .Option = 1},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, MemoEnCopie)), .X = 60, .Y = 72, .L = 350,
     .H = 54},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, BtnCopieCachee)), .X = 10, .Y = 134, .L = 44,
     .H = 25, .Texte = "Cci", .Option = 1},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFicheEmailAdresse, MemoEnCopieCachee)), .X = 60, .Y = 134,
     .L = 350, .H = 54},
};

// The print and mail dialog's recipients (a panel a kind, its box, its
// button and count beside it), the three modes and the note; the buttons
// are the dialogs' own row, after these.
const TDescriptionControle kControlesEmploi[] = {
    // Tall enough for the note's check box under the three modes: its
    // lines stand in its client area (110 high), under its caption.
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheEmailEmploi, GroupBox)), .X = 8, .Y = 6, .L = 589, .H = 143},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEmailEmploi, LabelDestinataire)), .Parent = "GroupBox", .X = 10,
     .Y = 6, .L = 110, .H = 15},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, PanelEleve)),
     .Parent = "GroupBox", .X = 120, .Y = 2, .L = 100, .H = 24, .Option = 3},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, PanelProfesseur)),
     .Parent = "GroupBox", .X = 220, .Y = 2, .L = 160, .H = 24, .Option = 3},
    // Wide enough for "Autres destinataires" beside its button and "Aucun".
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, PanelAutres)),
     .Parent = "GroupBox", .X = 380, .Y = 2, .L = 200, .H = 24, .Option = 3},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, CBDestEleve)),
     .Parent = "PanelEleve", .Y = 4, .L = 96, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, CBDestProfesseur)),
     .Parent = "PanelProfesseur", .Y = 4, .L = 100, .H = 17},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, BtnProfesseur)),
     .Parent = "PanelProfesseur", .X = 100, .L = 22, .H = 25, .Texte = "...", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, LabelNombreProfesseur)),
     .Parent = "PanelProfesseur", .X = 126, .Y = 5, .L = 34, .H = 15},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, CBDestAutres)),
     .Parent = "PanelAutres", .Y = 4, .L = 128, .H = 17},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEmailEmploi, BtnAutres)), .Parent = "PanelAutres", .X = 130,
     .L = 22, .H = 25, .Texte = "...", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, LabelAutreAucun)),
     .Parent = "PanelAutres", .X = 156, .Y = 5, .L = 42, .H = 15},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, RBMailer)), .Parent = "GroupBox",
     .X = 10, .Y = 28, .L = 560, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, RBMailerOuImprimer)),
     .Parent = "GroupBox", .X = 10, .Y = 48, .L = 560, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, RBMailerEtImprimer)),
     .Parent = "GroupBox", .X = 10, .Y = 68, .L = 560, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEmailEmploi, TFicheEmailEmploi, CBTxtImpression)),
     .Parent = "GroupBox", .X = 10, .Y = 90, .L = 560, .H = 17},
};

}  // namespace

// --- teaching-team choice ---------------------------------------------------------------

TFicheEmailSelecProfesseur::TFicheEmailSelecProfesseur(TComponent* owner) : TQSSkinFormArrondie(owner) {
  // The list is 220 by 320 pixels and its two columns take 17 + 184 = 201 of the width. The
  // drawing callbacks read choix_ at each paint, so a change of the choice needs no more than an
  // Invalidate.
  SetPosition(poMainFormCenter);
  SetClientWidth(250);
  SetClientHeight(397);
  SetCaption("Choix des enseignants");
  ListeSelection = Liste(this, 13, 7, 250 - 30, 397 - 43 - 34);
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // Dropping a picture under 4 pixels wide here leaves coche_ empty, which makes DessinerCoche
  // fall back to its "X"; the cells then need no test of their own.
  if (coche_ && coche_->Width() < TailleMinimaleCoche) coche_.reset();
  // Teachers on white; class headers on the skin's colour in bold, TD and
  // option headers in bold italic.
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    TCanvas* c = l->Canvas();
    // Data rows count from 1 and choix_ from 0, so the first data row gives i = 0. A row without
    // an entry is left undrawn by the next test.
    const Integer i = l->LigneDonnee(row) - 1;
    if (i < 0 || i >= choix_.Nombre()) return;
    const TChoixEquipePedagogique::TLigne& ligne = choix_.Ligne(i);
    c->Brush()->SetColor(ligne.EnTete ? FondEnTeteEquipe() : clWhite);
    c->FillRect(rect);
    c->Font()->SetColor(clBlack);
    if (col == 0) {
      if (ligne.Coche) DessinerCoche(c, rect, coche_.get());
    } else {
      Texte(c, rect, ligne.Nom, ligne.EnTete, ligne.EnTete && (ligne.Genre == 3 || ligne.Genre == 4));
    }
  };
  auto titre = [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    if (col == 0) {
      // The title's tick follows UneCochee here, whereas the address book's title follows
      // ToutesCochees.
      if (choix_.UneCochee()) DessinerCoche(l->Canvas(), rect, coche_.get());
    } else {
      Texte(l->Canvas(), rect, TraduireCle("SupConstNom"), true);
    }
  };
  // The name is the hint of its cell.
  ListeSelection->SurAccederHint = [this](TObject*, Cardinal col, Cardinal row, std::string& nom, Integer&) {
    // Columns and data rows from 1.
    nom = col == 2 ? "2" : "1";
    return col == 2 && row >= 1 && Integer(row) <= choix_.Nombre() ? choix_.Ligne(Integer(row) - 1).Nom : "";
  };
  ListeSelection->Liste()->AjouterColonne("1", 17, titre, nullptr, cellule, nullptr);
  ListeSelection->Liste()->AjouterColonne("2", 184, titre, nullptr, cellule, nullptr);
  ListeSelection->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b != mbLeft) return;
    const TListCoord c = ListeSelection->CelluleEnPosition(x, y, ListeSelection->CalculerDimensions());
    Cliquer(c.Y < ListeSelection->FixedRows() ? 0 : ListeSelection->Liste()->LigneDonnee(c.Y));
  };
  BoutonsValiderAnnuler(this, ButtonOK, ButtonAnnuler, 250, 397);
  // The handler is set on OK alone; Cancel closes through its modal result and so never reaches
  // Valider.
  ButtonOK->OnClick = [this](TObject*) { ButtonOKClick(); };
}

TFicheEmailSelecProfesseur::~TFicheEmailSelecProfesseur() = default;

// choisis is kept, not copied, because ButtonOKClick writes the final choice into it. Both tables
// are needed to build the rows; with either one null, Construire is skipped.
void TFicheEmailSelecProfesseur::Initialiser(const TTableEquipes* tous, TTableEquipes* choisis) {
  choisis_ = choisis;
  if (tous && choisis) choix_.Construire(*tous, *choisis);
  ListeSelection->ActualiserNombreLignes(choix_.Nombre(), 0, 1);
}

// Takes 0 for the title and data rows from 1: Cliquer(0) acts on the title, Cliquer(1) on entry 0
// of choix_. Only choix_ changes here; the caller's table waits for OK.
void TFicheEmailSelecProfesseur::Cliquer(Integer ligne) {
  if (ligne <= 0)
    choix_.CliquerTitre();
  else
    choix_.Cliquer(ligne - 1);
  ListeSelection->Invalidate();
}

void TFicheEmailSelecProfesseur::ButtonOKClick() {
  // The choice is written before the modal result is set, so the caller finds its table up to date
  // when ShowModal returns. Without a table the dialog still closes with mrOk.
  if (choisis_) choix_.Valider(*choisis_);
  SetModalResult(mrOk);
}

// --- address book list ------------------------------------------------------------------

TFicheEmailListeDestinataire::TFicheEmailListeDestinataire(TComponent* owner) : TQSSkinFormArrondie(owner) {
  // Sets up the list in an order that matters at the end: the columns exist before the sort cursor
  // names one of them, and the cursor is placed before its event has a handler.
  SetPosition(poMainFormCenter);
  SetClientWidth(400);
  SetClientHeight(300);
  SetCaption("Liste des destinataires");
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  if (coche_ && coche_->Width() < TailleMinimaleCoche) coche_.reset();
  // The list is 373 by 228 pixels; its columns take 17 + 125 + 205 = 347 of the width.
  ListeDestinataire = Liste(this, 10, 3, 400 - 27, 300 - 34 - 38);
  // The title row, then the creation line.
  ListeDestinataire->SetFixedRows(2);
  // Names and addresses are typed in place: a new recipient on the creation
  // line, an existing one's by a double click on its cell.
  ListeDestinataire->SetOWKOptions(TOWKOptions{AvecCreation, AvecModification});
  ListeDestinataire->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeDestinataire->SetLibelleCreationLong("Cliquer ici pour créer un nouveau destinataire");
  auto coche = [this](TCanvas* c, const TRect& rect, bool cochee) {
    if (cochee) DessinerCoche(c, rect, coche_.get());
  };
  // The helper is captured by value: these callbacks run long after the constructor has returned,
  // when a reference to its local would dangle.
  auto cellule = [this, coche](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    TCanvas* c = l->Canvas();
    const Integer i = l->LigneDonnee(row) - 1;
    // The selection counts data rows from 1, hence i + 1. The background is painted before the
    // range test below, so a row without an entry is still cleared instead of keeping old pixels.
    const bool choisie = l->LigneEstSelectionnee(i + 1);
    c->Brush()->SetColor(choisie ? l->CouleurSelection() : clWhite);
    c->FillRect(rect);
    if (i < 0 || i >= lignes_.Nombre()) return;
    const TListeCarnetAdresses::TLigne& ligne = lignes_.Ligne(i);
    c->Font()->SetColor(choisie ? clWhite : clBlack);
    if (col == 0)
      coche(c, rect, ligne.Coche);
    else
      Texte(c, rect, col == 1 ? ligne.Nom : ligne.Email, false);
  };
  auto titre = [this, coche](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    if (col == 0)
      coche(l->Canvas(), rect, lignes_.ToutesCochees());
    else
      Texte(l->Canvas(), rect, col == 1 ? TraduireCle("SupConstNom") : "E-mail", true);
  };
  // While a recipient is created, its name shows until the address is typed.
  auto creation = [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    // The creation line is cleared in each column, but only the name column has something to show:
    // the tick stays blank and the address is passed on as soon as it is typed.
    l->Canvas()->Brush()->SetColor(clWhite);
    l->Canvas()->FillRect(rect);
    if (col == 1) Texte(l->Canvas(), rect, nomCreation_, false);
  };
  auto edition = [this](TOWKCustomList*, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
    EditerCellule(col, row, continuer, touche);
  };
  // The tick column has no edit callback, so a tick changes through the mouse handler below. The
  // names given here are the ones the sort code compares with.
  ListeDestinataire->Liste()->AjouterColonne("ColSelection", 17, titre, creation, cellule, nullptr);
  ListeDestinataire->Liste()->AjouterColonne("ColNom", 125, titre, creation, cellule, edition);
  ListeDestinataire->Liste()->AjouterColonne("ColEmail", 205, titre, creation, cellule, edition);
  // The ticks only: the entries are the list's own.
  ListeDestinataire->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b != mbLeft) return;
    const TListCoord c = ListeDestinataire->CelluleEnPosition(x, y, ListeDestinataire->CalculerDimensions());
    // The creation line is one of the two fixed rows, so it must be turned away here: row 1 is
    // below FixedRows() = 2 and would otherwise be taken for the title by the next line. Clicks
    // outside the tick column are left to the list's selection and editing.
    if (c.X != 0 || c.Y < 0 || ListeDestinataire->Liste()->EstLigneCreation(c.Y)) return;
    // Row 0 gives 0, the title; a row from 2 on gives its data row, counted from 1.
    Cliquer(c.Y < ListeDestinataire->FixedRows() ? 0 : ListeDestinataire->Liste()->LigneDonnee(c.Y));
  };
  // One sort cursor, on the names at first: on the e-mail column the rows go
  // by address, anywhere else back by name with the cursor on the names.
  ListeDestinataire->SetNombreTris(1);
  // Placed before SurTrierColonnes is assigned, so this first setting cannot run the sort handler.
  ListeDestinataire->SetColonneTri(1, "ColNom");
  ListeDestinataire->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
    // The handler itself moves the sort cursor below; the flag stops a nested call should that
    // raise the event again.
    if (enTri_) return;
    enTri_ = true;
    if (ListeDestinataire->NomColonneTri(1) == "ColEmail") {
      Trier(2);
    } else {
      // A sort asked on the tick column, for instance, ends here: the rows go by name and the
      // cursor is moved back from "ColSelection" to "ColNom".
      Trier(1);
      ListeDestinataire->SetColonneTri(1, "ColNom");
    }
    enTri_ = false;
  };
  ListeDestinataire->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key != 46) return;
    // The first selected row (a data row from 1).
    const Integer ligne = ListeDestinataire->LigneSelectionnee(1);
    // LigneSelectionnee counts from 1 and Supprimer from 0: selected row 3 removes entry 2. A
    // result under 1 means no row, and nothing is removed.
    if (ligne >= 1) Supprimer(ligne - 1);
  };
  BoutonsValiderAnnuler(this, ButtonOK, ButtonAnnuler, 400, 300);
  ButtonOK->OnClick = [this](TObject*) { ButtonOKClick(); };
}

TFicheEmailListeDestinataire::~TFicheEmailListeDestinataire() = default;

// Runs one in-place entry: picks the starting text, lets the list's editor change it, then passes
// the result to Saisir. The two reference arguments tell the list whether to go on editing and
// which key ended the entry.
void TFicheEmailListeDestinataire::EditerCellule(Integer col, Integer row, bool& continuer,
                                                 TypeToucheDeValidation& touche) {
  // Set first so that each early return below ends the editing.
  continuer = false;
  TOWKCustomList* l = ListeDestinataire->Liste();
  const bool creation = l->EstLigneCreation(row);
  const Integer i = l->LigneDonnee(row) - 1;
  if (!creation && (i < 0 || i >= lignes_.Nombre())) return;
  // On the creation line the name starts from the one already kept, so going back to it does not
  // lose it, while the address starts empty. An existing recipient starts from its stored value.
  std::string texte = creation ? (col == 1 ? nomCreation_ : std::string())
                               : (col == 1 ? lignes_.Ligne(i).Nom : lignes_.Ligne(i).Email);
  // The key that ended the entry tells the list where the editing goes on.
  touche = tvAucune;
  if (!EditerCelluleListe(l, edtText, col, row,
                          Integer(col == 1 ? TListeCarnetAdresses::LongueurNom : TListeCarnetAdresses::LongueurEmail),
                          true, false, ValiderSurTabulationOuRetour, touche, texte)) {
    // Giving up either cell of the creation line drops the whole new recipient; otherwise the kept
    // name would still be drawn there and offered at the next entry.
    if (creation) nomCreation_.clear();
    return;
  }
  // True only after the name of a new recipient, the one case where another cell must follow.
  continuer = Saisir(col, row, texte);
}

// A new recipient takes two calls: the name "Dupont" is kept in nomCreation_ and true is returned,
// then the address calls Creer with both and returns false. An existing row is changed at once by
// a single call.
bool TFicheEmailListeDestinataire::Saisir(Integer colonne, Integer ligneGrille, const std::string& texte) {
  TOWKCustomList* l = ListeDestinataire->Liste();
  if (l->EstLigneCreation(ligneGrille)) {
    if (colonne == 1) {
      // Trimmed first, then cut, so leading blanks do not use up the allowed length.
      nomCreation_ = Trim(texte).substr(0, TListeCarnetAdresses::LongueurNom);
      return true;
    }
    // The name is copied and the field cleared before Creer, which may show a message and repaints
    // the list: the creation line is blank again whether the recipient is accepted or refused.
    const std::string nom = nomCreation_;
    nomCreation_.clear();
    Creer(nom, texte);
    return false;
  }
  const Integer i = l->LigneDonnee(ligneGrille) - 1;
  if (i < 0 || i >= lignes_.Nombre()) return false;
  if (colonne == 1)
    Renommer(i, texte);
  else
    CorrigerEmail(i, texte);
  return false;
}

// Both tables are kept by pointer for ButtonOKClick; in between, ticks, names, addresses and
// removals are worked on in lignes_. With either table null nothing is loaded, and OK writes
// nothing back.
void TFicheEmailListeDestinataire::Initialiser(TTableEmailDestinataires* carnet, TTableEmailDestinataires* coches) {
  carnet_ = carnet;
  coches_ = coches;
  if (carnet && coches) lignes_.Charger(*carnet, *coches);
  ListeDestinataire->ActualiserNombreLignes(lignes_.Nombre(), 0, 1);
}

// Same numbering as in the team choice: 0 for the title, data rows from 1, so Cliquer(2) ticks or
// unticks entry 1.
void TFicheEmailListeDestinataire::Cliquer(Integer ligne) {
  if (ligne <= 0)
    lignes_.CliquerTitre();
  else
    lignes_.Cocher(ligne - 1);
  ListeDestinataire->Invalidate();
}

void TFicheEmailListeDestinataire::Trier(Integer colonne) {
  // Any value but 2 means the order by name. The number of rows does not change, so a repaint is
  // enough.
  lignes_.DefinirIndex(colonne == 2 ? 2 : 1);
  ListeDestinataire->Invalidate();
}

// i is the position in the order now shown, from 0. When ModifierNom refuses, the message is shown
// and the repaint puts the value held by lignes_ back in the cell.
bool TFicheEmailListeDestinataire::Renommer(Integer i, const std::string& nom) {
  const bool ok = lignes_.ModifierNom(i, nom);
  if (!ok) SignalerDoublon();
  ListeDestinataire->Invalidate();
  return ok;
}

// Works as Renommer does, for the address.
bool TFicheEmailListeDestinataire::CorrigerEmail(Integer i, const std::string& email) {
  const bool ok = lignes_.ModifierEmail(i, email);
  if (!ok) SignalerDoublon();
  ListeDestinataire->Invalidate();
  return ok;
}

bool TFicheEmailListeDestinataire::Creer(const std::string& nom, const std::string& email) {
  const bool ok = lignes_.Ajouter(nom, email);
  if (!ok) SignalerDoublon();
  // The row count is set from lignes_ after either result, so the grid agrees with it even when
  // the recipient was refused.
  ListeDestinataire->ActualiserNombreLignes(lignes_.Nombre(), 0, 1);
  ListeDestinataire->Invalidate();
  return ok;
}

void TFicheEmailListeDestinataire::Supprimer(Integer i) {
  lignes_.Supprimer(i);
  // The entries after the removed one move up: once entry 2 is gone, the former entry 3 stands in
  // its place. Clearing the selection keeps that neighbour from appearing selected and being
  // removed by a second key press.
  ListeDestinataire->ViderSelection();
  ListeDestinataire->ActualiserNombreLignes(lignes_.Nombre(), 0, 1);
  ListeDestinataire->Invalidate();
}

void TFicheEmailListeDestinataire::SignalerDoublon() {
  MessageBeep(0);
  AfficherMessage(0, "Destinataire déjà dans la liste", "", MB_Ok);
}

void TFicheEmailListeDestinataire::ButtonOKClick() {
  // Hands back both the edited book and the ticked recipients; OuvrirListe reads the latter as
  // soon as ShowModal returns.
  if (carnet_ && coches_) lignes_.Valider(*carnet_, *coches_);
  SetModalResult(mrOk);
}

// --- the other recipients' fields -------------------------------------------------------

TFicheEmailAdresse::TFicheEmailAdresse(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(420);
  SetClientHeight(250);
  SetCaption("Saisie des autres destinataires");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The member pointers are filled in by this call, so the two arrays below, which copy them, must
  // come after it.
  controles.Construire(kControlesAdresse);
  TQSbsSkinButton* const boutons[] = {BtnDirect, BtnCopie, BtnCopieCachee};
  TQSSkinMemoScrollBars* const memos[] = {MemoDirect, MemoEnCopie, MemoEnCopieCachee};
  // The index 0 direct, 1 copy, 2 hidden copy is shared by these arrays, Memo() and the options'
  // Adresses and DefinirAdresses; a change of order has to be made in all of them.
  for (Integer i = 0; i < 3; ++i) {
    boutons[i]->UseSkinSize = false;
    memos[i]->OnChange = [this](TObject*) { MemoChange(); };
    memos[i]->Memo()->OnExit = [this](TObject*) { MemoExit(); };
    // i is captured by value, so each button keeps the number of its own field after the loop.
    boutons[i]->OnClick = [this, i](TObject*) { OuvrirListe(i); };
  }
  BtnDirect->SetHint(TraduireCle("SupImpressionEmailDestinataires"));
  BtnCopie->SetHint("Destinataires en copie");
  BtnCopieCachee->SetHint("Destinataires en copie cachée");
  BoutonsValiderAnnuler(this, ButtonOK, ButtonAnnuler, 420, 250);
  ButtonOK->OnClick = [this](TObject*) { ButtonOKClick(); };
}

// Any number other than 0 or 1 gives the hidden copy field, so callers must keep to 0 to 2.
TQSSkinMemoScrollBars* TFicheEmailAdresse::Memo(Integer champ) const {
  return champ == 0 ? MemoDirect : champ == 1 ? MemoEnCopie : MemoEnCopieCachee;
}

// Fills the fields from the options, or leaves them blank without options, then passes their
// addresses to the book at once. carnet_ must be set before that last call, which does nothing
// without it.
void TFicheEmailAdresse::Initialiser(TOptionsEmail* options, TTableEmailDestinataires* carnet) {
  options_ = options;
  carnet_ = carnet;
  for (Integer i = 0; i < 3; ++i) Memo(i)->SetTexte(options ? options->Adresses(i) : "");
  MemoExit();
}

void TFicheEmailAdresse::MemoChange() {
  // SetTexte below may raise OnChange again; the flag makes such a nested call return at once.
  if (remplacement_) return;
  remplacement_ = true;
  for (Integer i = 0; i < 3; ++i) {
    const std::string t = Memo(i)->Texte();
    const std::string r = TGestionnaireEmail::RemplacerSautsDeLigne(t);
    // Written back only when the replacement changed something, so ordinary typing does not reset
    // the text.
    if (r != t) Memo(i)->SetTexte(r);
  }
  remplacement_ = false;
}

// Goes through the three fields whichever one was left. The book is filled here and not at OK, so
// Cancel does not take these addresses out again.
void TFicheEmailAdresse::MemoExit() {
  if (!carnet_) return;
  for (Integer i = 0; i < 3; ++i) AjouterAdressesAuCarnet(Memo(i)->Texte(), *carnet_);
}

void TFicheEmailAdresse::OuvrirListe(Integer champ) {
  // Addresses just typed must be in the book before the list opens, or they would have no row to
  // be ticked on.
  MemoExit();
  if (!carnet_) return;
  // Declared before the dialog that keeps a pointer to it, so it is destroyed after that dialog.
  TTableEmailDestinataires coches;
  AdressesDuTexte(Memo(champ)->Texte(), coches);
  std::unique_ptr<TFicheEmailListeDestinataire> f(NewForm<TFicheEmailListeDestinataire>(this));
  f->Initialiser(carnet_, &coches);
  // On OK the whole text of the field is replaced by the ticked addresses joined together; an
  // address unticked in the list thus leaves the field. On Cancel the text stays as it was.
  if (f->ShowModal() == mrOk) Memo(champ)->SetTexte(JoindreAdresses(coches));
}

void TFicheEmailAdresse::ButtonOKClick() {
  // The three texts are stored even when blank, which is how addresses are removed from the
  // options.
  if (options_)
    for (Integer i = 0; i < 3; ++i) options_->DefinirAdresses(i, Memo(i)->Texte());
  SetModalResult(mrOk);
}

// --- the print mail dialog ----------------------------------------------------------------

TFicheEmailEmploi::TFicheEmailEmploi(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(605);
  SetClientHeight(214);
  // A box's click is kept in the view and runs the rule of the OK button,
  // a mode's in the view.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    // The link gives the box's state inside Vue, and null for a box that has none there. The click
    // handler keeps this pointer, which holds because Vue is a member and lives as long as the
    // form.
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) {
      if (!options_) return;
      // One tick can change the state of other controls: the rule updates the options and Vue, and
      // AppliquerVue then carries the whole view to the screen.
      CliquerCaseEmail(*options_, Vue, *k, c->Checked());
      AppliquerVue();
    };
  };
  controles_.Construire(kControlesEmploi);
  for (auto [r, mode] : {std::pair{RBMailer, ModeMailSeul}, std::pair{RBMailerOuImprimer, ModeMailOuImprimer},
                         std::pair{RBMailerEtImprimer, ModeMailEtImprimer}})
    r->OnClick = [this, r, mode](TObject*) {
      // A click that leaves the button unchecked must not choose its mode, hence the test.
      if (r->Checked()) ChoisirModeEmail(Vue, mode);
    };
  for (TPanel* p : {PanelEleve, PanelProfesseur, PanelAutres}) p->SetBevelInner(bvNone);
  for (TQSbsSkinButton* b : {BtnProfesseur, BtnAutres}) b->UseSkinSize = false;
  BoutonsValiderAnnuler(this, ButtonOK, ButtonAnnuler, 605, 214);
  BtnProfesseur->OnClick = [this](TObject*) { BtnProfesseurClick(); };
  BtnAutres->OnClick = [this](TObject*) { BtnAutresClick(); };
  ButtonOK->OnClick = [this](TObject*) { ButtonOKClick(); };
}

// Stores the caller's choices, then lets Preparer fill the dialog. options and carnet are kept by
// pointer and must stay valid while it is open.
void TFicheEmailEmploi::Initialiser(TOptionsEmail* options, bool noteProposee, bool equipes,
                                    TTableEmailDestinataires* carnet) {
  options_ = options;
  noteProposee_ = noteProposee;
  equipes_ = equipes;
  carnet_ = carnet;
  // The full team is copied before the choice dialog can reduce ProfesseursParRessource. Later
  // choices and the count compare with this copy, so a teacher unticked once can still be offered
  // again.
  if (equipes && options) CopierEquipes(options->ProfesseursParRessource, tous_);
  Preparer();
}

void TFicheEmailEmploi::AppliquerVue() {
  controles_.Appliquer(Vue);
  // The OK button is not in kControlesEmploi, so controles_ does not reach it and its state is
  // applied by hand, provided a rule has written one.
  if (Vue.ButtonOK.Ecrit()) TControlesNommes::AppliquerEtat(ButtonOK, Vue.ButtonOK);
}

void TFicheEmailEmploi::Preparer() {
  SetCaption("Imprimer/Mailer");
  GroupBox->SetCaption(" " + TraduireCle("SupImpressionEmailDestinataires") + " ");
  LabelDestinataire->SetCaption(TraduireCle("SupImpressionEmailDestinataires") + " :");
  CBDestEleve->SetCaption(TraduireCle("SupImpressionEmailEtudiants"));
  CBDestProfesseur->SetCaption(TraduireCle("SupConstEnseignants1"));
  CBDestAutres->SetCaption(TraduireCle("EcrImpressionEmploiAutres"));
  BtnAutres->SetHint("Saisissez les adresses e-mail");
  BtnProfesseur->SetHint("Sélectionnez les professeurs de l'équipe pédagogique");
  LabelAutreAucun->SetCaption(TraduireCle("SupConstAucun1"));
  RBMailer->SetCaption("Mailer aux destinataires ayant une adresse e-mail");
  RBMailerOuImprimer->SetCaption("Mailer aux destinataires ayant une adresse e-mail et imprimer pour les autres");
  RBMailerEtImprimer->SetCaption("Tout imprimer et mailer un double aux destinataires ayant une adresse e-mail");
  CBTxtImpression->SetCaption("Ajouter \"A l'attention de ...\" lors de l'impression");
  // Without options the captions are set but no view is opened, and the controls keep their state
  // from construction.
  if (!options_) return;
  // The view is computed from the options first and applied next; the reverse order would show the
  // state of an earlier view.
  OuvrirVueEmailEmploi(*options_, noteProposee_, equipes_, Vue);
  AppliquerVue();
  if (equipes_) ActualiserNombreProfesseurs();
}

void TFicheEmailEmploi::ActualiserNombreProfesseurs() {
  // The text comes from both tables, the full team and the teachers still chosen, so it must be
  // refreshed after each change of the second.
  if (options_) LabelNombreProfesseur->SetCaption(TexteNombreProfesseurs(tous_, options_->ProfesseursParRessource));
}

void TFicheEmailEmploi::BtnProfesseurClick() {
  if (!options_) return;
  std::unique_ptr<TFicheEmailSelecProfesseur> f(NewForm<TFicheEmailSelecProfesseur>(this));
  // The dialog gets the options' own table and writes into it at its OK, so the modal result need
  // not be read. After Cancel the refresh below finds the same choice and shows the same text.
  f->Initialiser(&tous_, &options_->ProfesseursParRessource);
  f->ShowModal();
  ActualiserNombreProfesseurs();
}

void TFicheEmailEmploi::BtnAutresClick() {
  if (!options_) return;
  std::unique_ptr<TFicheEmailAdresse> f(NewForm<TFicheEmailAdresse>(this));
  f->Initialiser(options_, carnet_);
  f->ShowModal();
  // Run after either result: the rule reads the addresses now in the options and updates Vue,
  // which AppliquerVue then shows.
  AdressesAutresSaisies(*options_, Vue);
  AppliquerVue();
}

// Collects the final state from the controls themselves, not from Vue, and stores it in the
// options before closing.
void TFicheEmailEmploi::ButtonOKClick() {
  if (options_) {
    Byte genres = 0;
    if (CBDestEleve->Checked()) genres |= BitDestinataire(DestinataireEleve);
    if (CBDestProfesseur->Checked()) genres |= BitDestinataire(DestinataireProfesseur);
    // This box must also be enabled to count: with the student box ticked and this one ticked but
    // disabled, genres holds the student bit alone.
    if (CBDestAutres->Checked() && CBDestAutres->Enabled()) genres |= BitDestinataire(DestinataireAutre);
    options_->DefinirGenresChoisis(genres);
    // The third mode is the default: if neither of the two tested buttons is checked, ModeMailSeul
    // is stored, so Mode gets a value in each case.
    options_->Mode = RBMailerEtImprimer->Checked() ? ModeMailEtImprimer
                     : RBMailerOuImprimer->Checked() ? ModeMailOuImprimer
                                                     : ModeMailSeul;
    options_->TexteImpression = CBTxtImpression->Checked();
  }
  SetModalResult(mrOk);
}
