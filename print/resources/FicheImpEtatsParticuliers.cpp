/*
 * Prints course statements of five kinds, as a table or with one course per page, each kind
 * keeping its own saved options. The controls write into options_ as the user acts, and
 * AfficherOptions does the reverse after a kind is loaded. At printing time Remplir turns the
 * courses, or for kind 0 the teachers' absences, into lignes_, and the functions set by
 * DefinirColonnes draw its current line. The kind in options_.Genre decides which saved group is
 * read or written, so it has to be right before either happens.
 */
#include "print/resources/FicheImpEtatsParticuliers.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionUtil.h"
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

// Indexed by the kind, so the order here is also that of the radio buttons and of the saved kind
// number.
const char* const ClesGenres[NombreGenresEtat] = {
    "EcrImpEtatsParticuliersRBAbsenceEnseignant", "EcrImpEtatsParticuliersRBSeanceRattrapage",
    "EcrImpEtatsParticuliersRBReservationSalle", "EcrImpEtatsParticuliersRBChangementHoraire",
    "EcrImpEtatsParticuliersRBAutres"};
// Indexed by column number, like the Cellules of a line: both must keep the same order or the
// headings no longer match their contents.
const char* const ClesEntetes[NombreCellulesEtat] = {
    "SupConstEnseignant10", "SupConstDiplome7", "SupConstMatiere7", "SupConstPeriode7",
    "EcrImpEtatsParticuliersPLACE", "SupConstSalle5", "EcrImpEtatsParticuliersMemo", "EcrImpEtatsParticuliersTYPE"};

TQSSkinCheckBox* Case(TWinControl* parent) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetAlign(alTop);
  c->SetHeight(20);
  return c;
}

TQSSkinGroupBox* GroupeBoite(TComponent* owner, Integer hauteur) {
  auto* g = new TQSSkinGroupBox(owner);
  g->SetHeight(hauteur);
  return g;
}

// Sets colour, style and brush each time, since the canvas is shared and the previous cell may
// have left it in bold. The clear brush lets the text go over what is already drawn.
void Ecrire(TCanvas* c, const TRect& r, const std::string& texte, bool gras) {
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle(gras ? TFontStyles{fsBold} : TFontStyles{});
  c->Brush()->SetStyle(bsClear);
  TQRVCLBande::EcrireTexte(c, r, texte, FormatCellule, true, ".");
}

}  // namespace

TFicheImpEtatsParticuliers::TFicheImpEtatsParticuliers(TComponent* owner) : TFicheImpressionListe(owner, false) {
  QRVCLImprimante1->SetAffichageSortieEmail(false);
  // Without user settings, periode_ keeps its initial value.
  if (TParametresUtilisateur* u = ParametresUtilisateur()) periode_ = u->Valeurs().DomaineTravail;
  // The courses are selected once, for the opening period. A later period reaches the printed
  // lines through the periode_ argument in Remplir.
  cours_ = SelectionnerCoursEtat(CoursDuContexteEtat(), periode_);
  profs_.Construire(cours_);
  PanelChoixImpression = GroupeBoite(this, 70);
  for (Integer g = 0; g < NombreGenresEtat; ++g) {
    auto* b = new TQSSkinRadioButton(PanelChoixImpression);
    b->SetParent(PanelChoixImpression);
    // Three buttons to a row: kind 4 falls in column 1 of row 1, at left 210 and top 42.
    b->SetBounds(10 + (g % 3) * 200, 20 + (g / 3) * 22, 195, 20);
    b->OnClick = [this, g, b](TObject*) {
      // A click that leaves the button unchecked, or names the kind already loaded, does nothing.
      if (b->Checked() && options_.Genre != g) ChoisirGenre(g);
    };
    RBGenre[std::size_t(g)] = b;
  }
  GroupBoxDisposition = GroupeBoite(this, 48);
  CBUnCoursParPage = Case(GroupBoxDisposition);
  CBUnCoursParPage->OnClick = [this](TObject*) { options_.UnCoursParPage = CBUnCoursParPage->Checked(); };
  GroupBoxInfosOptionnelles = GroupeBoite(this, 160);
  MemoCommentaire = new TQSSkinMemo(GroupBoxInfosOptionnelles);
  MemoCommentaire->SetParent(GroupBoxInfosOptionnelles);
  MemoCommentaire->SetAlign(alClient);
  MemoCommentaire->OnExit = [this](TObject*) { LireCommentaire(); };
  CBCommentaire = Case(GroupBoxInfosOptionnelles);
  CBCommentaire->OnClick = [this](TObject*) { options_.AvecCommentaire = CBCommentaire->Checked(); };
  CBType = Case(GroupBoxInfosOptionnelles);
  CBType->OnClick = [this](TObject*) { options_.AvecType = CBType->Checked(); };
  CBMemo = Case(GroupBoxInfosOptionnelles);
  CBMemo->OnClick = [this](TObject*) { options_.AvecMemo = CBMemo->Checked(); };
  QRVCLImprimante1->AjouterControleOptions(PanelChoixImpression, alTop);
  QRVCLImprimante1->AjouterControleOptions(GroupBoxInfosOptionnelles, alTop);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxDisposition, alTop);
}

// Follows options_.Genre as it stands at the call, and gives null when the form has no properties.
TProprietes* TFicheImpEtatsParticuliers::Groupe() {
  return FProprietes ? &props_imp::SousArbre(*FProprietes, GroupeEtat(options_.Genre)) : nullptr;
}

void TFicheImpEtatsParticuliers::LireOptions() {
  const Integer genre = FProprietes ? InitialiserProprietesEtat(*FProprietes) : options_.Genre;
  // Everything returns to its default first, so that an option missing from the saved group does
  // not inherit the previous kind's value. The kind is put back at once because Groupe depends on
  // it.
  options_ = TOptionsEtat{};
  options_.Genre = genre;
  TProprietes* groupe = Groupe();
  if (groupe) LireOptionsEtat(*groupe, options_);
  // The panel's own options, per kind; its defaults when the kind has none.
  QRVCLImprimante1->LireProprietes(groupe ? &props_imp::SousArbre(*groupe, "OptionsTQSSkinImprimante") : nullptr);
}

void TFicheImpEtatsParticuliers::EcrireOptions() {
  if (!FProprietes) return;
  // The memo is otherwise read only when it loses focus, so text still being typed would be
  // missed.
  LireCommentaire();
  TypeValeurProp v;
  EntierEnValeurProp(options_.Genre, v);
  FProprietes->EcrireValeur("EtatAImprimer", v);
  // Only the current kind's group is written; the other kinds keep theirs.
  TProprietes& groupe = props_imp::SousArbreVide(*FProprietes, GroupeEtat(options_.Genre));
  EcrireOptionsEtat(groupe, options_);
  QRVCLImprimante1->EcrireProprietes(&props_imp::SousArbreVide(groupe, "OptionsTQSSkinImprimante"));
}

void TFicheImpEtatsParticuliers::LireCommentaire() {
  std::string texte = MemoCommentaire->Text(), lignes;
  // Every line break as "\r\n", whatever the control gives.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // Dropping each "\r" and expanding each "\n" makes "a\nb" and "a\r\nb" give the same text,
    // without doubled breaks.
    if (texte[i] == '\r') continue;
    if (texte[i] == '\n') lignes += "\r\n";
    else lignes += texte[i];
  }
  // The cut comes after the breaks are expanded, so each of them counts for two of the 250
  // characters. A shorter or empty text passes whole.
  options_.Commentaire = lignes.substr(0, 250);
}

void TFicheImpEtatsParticuliers::ModifierPeriode(const TypeDomaineHebdomadaire& periode) {
  periode_ = periode;
  profs_.ActualiserPeriode(periode_);
}

void TFicheImpEtatsParticuliers::ApresMontrer() {
  // profs_ was built from the courses alone; this gives it the period before anything is printed.
  profs_.ActualiserPeriode(periode_);
  SetHeight(HauteurFiche);
  SetWidth(LargeurFiche);
  QRVCLImprimante1->SetRessourcesAffichage(false);
  AfficherOptions();
}

// Switches kind in a fixed order: the old kind's options are saved while options_.Genre still
// names it, then the new number is stored, then LireOptions replaces options_ and the controls are
// refreshed. Loading before saving would lose the old kind's changes. The current kind or a number
// out of range is ignored.
void TFicheImpEtatsParticuliers::ChoisirGenre(Integer genre) {
  if (genre == options_.Genre || genre < 0 || genre >= NombreGenresEtat) return;
  EcrireOptions();
  if (FProprietes) {
    TypeValeurProp v;
    EntierEnValeurProp(genre, v);
    FProprietes->EcrireValeur("EtatAImprimer", v);
  }
  LireOptions();
  AfficherOptions();
}

void TFicheImpEtatsParticuliers::AfficherOptions() {
  PanelChoixImpression->SetCaption(" " + TraduireCle("SupImpressionChoisissezVotreImpression") + " ");
  for (Integer g = 0; g < NombreGenresEtat; ++g) {
    RBGenre[std::size_t(g)]->SetCaption(TraduireCle(ClesGenres[g]));
    // Ticked without its event, as OnClick is there for the user's choices and could start another
    // change of kind.
    CocherBoutonRadioSansEvenement(RBGenre[std::size_t(g)], g == options_.Genre);
  }
  GroupBoxDisposition->SetCaption(" " + TraduireCle("SupImpressionDisposition") + " ");
  CBUnCoursParPage->SetCaption(TraduireCle("EcrImpEtatsParticuliersCBUnCoursParPage"));
  GroupBoxInfosOptionnelles->SetCaption(" " + TraduireCle("EcrImpEtatsParticuliersGBInfos") + " ");
  CBMemo->SetCaption(TraduireCle("SupConstMemo1"));
  CBType->SetCaption(TraduireCle("SupConstType1"));
  CBCommentaire->SetCaption(TraduireCle("EcrImpEtatsParticuliersCBCommentaire") + " :");
  CocherSansEvenement(CBUnCoursParPage, options_.UnCoursParPage);
  CocherSansEvenement(CBMemo, options_.AvecMemo);
  CocherSansEvenement(CBType, options_.AvecType);
  CocherSansEvenement(CBCommentaire, options_.AvecCommentaire);
  MemoCommentaire->SetText(options_.Commentaire);
}

// This form offers no choice of resources, so all three counts are zero.
void TFicheImpEtatsParticuliers::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = extraction = tout = 0;
}

void TFicheImpEtatsParticuliers::Regler() {
  QRVCLReport1.Couleur = true;
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.DefinirTitreDocument(TraduireCle(CleTitreEtat(options_.Genre)));
}

// Kind 0 lists teachers' absences and is built from profs_; the other kinds are built from cours_.
// The lines per page are passed in because the layout depends on where pages break, and
// DefinirColonnes uses the same figure again.
Cardinal TFicheImpEtatsParticuliers::Remplir() {
  lignes_.Vider();
  if (options_.Genre == 0)
    ConstruireLignesAbsences(options_, profs_, periode_, LignesParPage(), lignes_);
  else
    ConstruireLignesEtat(options_, cours_, periode_, LignesParPage(), lignes_);
  return lignes_.Nombre();
}

void TFicheImpEtatsParticuliers::DefinirColonnes(TQRVCLBande& bande) {
  bande.ViderColonnes();
  const Extended largeur = QRVCLReport1.LargeurDisponible;
  if (options_.UnCoursParPage) {
    // Labels take 30% and the texts the remainder: a width of 190 splits into 57 and 133. The
    // heading line stays blank in this layout, as both columns draw data lines only.
    const Extended libelle = largeur * 0.3;
    bande.AjouterColonne(libelle, [this](TQRVCLBande&, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneDonnee && e.LigneLue && lignes_.Courante().Genre == LigneEtatTexte)
        Ecrire(c, r, lignes_.Courante().Libelle, true);
    });
    bande.AjouterColonne(largeur - libelle, [this](TQRVCLBande&, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneDonnee && e.LigneLue && lignes_.Courante().Genre == LigneEtatTexte)
        Ecrire(c, r, lignes_.Courante().Texte, false);
    });
    return;
  }
  const std::vector<Integer> colonnes = ColonnesImprimeesEtat(options_);
  // Widths are computed in whole tenths, 190 being passed as 1900, and divided by 10 again when
  // the column is added. The result is indexed by column number d, not by the printed position k,
  // because optional columns may be left out.
  const auto largeurs = LargeursColonnesEtat(Integer(largeur * 10), Integer(colonnes.size()), 0, 0);
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const Integer d = colonnes[k];
    const bool premiere = k == 0;
    bande.AjouterColonne(largeurs[std::size_t(d)] / 10.0, [this, d, premiere](TQRVCLBande& b, Integer,
                                                                              TEtatLigne& e, TCanvas* c,
                                                                              TRect& r) {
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
        // A comment runs across the whole table, so the first column draws it for all the others.
        if (!premiere) return;
        TRect zone = r;
        b.EtendueColonnes(zone, 1, Cardinal(b.RecupereNombreColonnes()));
        // Only the horizontal span of the columns is wanted; the height stays that of this line.
        zone.Top = r.Top;
        zone.Bottom = r.Bottom;
        Ecrire(c, zone, l.Cellules[0], false);
        const std::string titre = TraduireCle("EcrImpEtatsParticuliersCOMMENTAIRE") + " : ";
        // Measured just after Ecrire has set the normal style, so the width matches the text that
        // is drawn. The comment then starts to the right of its heading.
        zone.Left += c->TextWidth(titre);
        Ecrire(c, zone, l.Texte, false);
        return;
      }
      // Inside the page's table: no end of table yet on this page above
      // this row.
      const Cardinal n = lignes_.NumeroCourant(), r0 = LignesParPage();
      const Cardinal debut = r0 == 0 ? 1 : (n - 1) / r0 * r0 + 1;
      for (Cardinal i = debut; i < n; ++i)
        if (lignes_[i].FinTableau) return;
      Ecrire(c, r, l.Cellules[std::size_t(d)], false);
      Byte cotes = CoteBandeGauche | CoteBandeDroite;
      if (l.FinTableau) cotes |= CoteBandeBas;
      TQRVCLBande::Cadre(c, r, cotes, clBlack);
    });
  }
}
