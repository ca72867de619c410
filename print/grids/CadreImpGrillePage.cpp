/*
 * Builds a page of print settings from a table of control descriptions and keeps a report's
 * options, the controls and a layout preview in step. The options are the model: Initialiser binds
 * the report, Lire fills the controls without running their handlers, and a handler writes its
 * value back before Changement refreshes the preview and runs SurChangement. Margins take a longer
 * way because their edits are read-only: MargesUp opens an entry over one, SaisirMarge validates
 * the text, and the kept value is shown again. Until a report is bound, Options() is null and
 * nothing is loaded from or stored in one.
 */
#include "print/grids/CadreImpGrillePage.h"

#include <string>
#include <utility>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/ImpressionUtil.h"
#include "print/modele/ReglesCadresGrille.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

// The margins of a report without a target: none.
const TMarges& MargesNulles() {
  // A static object, because MargesMinimales returns a reference: a local value would be gone
  // before the caller read it.
  static const TMarges nulles;
  return nulles;
}

// The footer's memo (TQSMemo), its parent's.
TControl* CreerMemoPied(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TQSMemo>(f, d, parent);
}
// The table below keeps this object's address as a Genre, so it needs a lifetime as long as the
// table's.
const TGenreControle MemoPied{&CreerMemoPied};

// The margins' group (each side's label and read-only entry), the header's
// boxes, the footer's label and memo; each control belongs to its parent.
const TDescriptionControle kControlesPage[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 420, .H = 253},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, PanelFond)), .Option = 3, .Aligne = alClient},
    // Each group 33 pixels higher than its last line's bottom: its lines
    // stand in its client area, below its caption.
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, GroupBoxMarges)), .Parent = "PanelFond", .X = 5,
     .Y = 5, .L = 150, .H = 128},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, LabelMargeHaut)), .Parent = "GroupBoxMarges",
     .X = 8, .Y = 5, .L = 45, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, EditMargeHaut)), .Parent = "GroupBoxMarges",
     .X = 56, .Y = 2, .L = 40, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, LabelMargeBas)), .Parent = "GroupBoxMarges",
     .X = 8, .Y = 29, .L = 45, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, EditMargeBas)), .Parent = "GroupBoxMarges",
     .X = 56, .Y = 26, .L = 40, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, LabelMargeGauche)), .Parent = "GroupBoxMarges",
     .X = 8, .Y = 53, .L = 45, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, EditMargeGauche)), .Parent = "GroupBoxMarges",
     .X = 56, .Y = 50, .L = 40, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, LabelMargeDroite)), .Parent = "GroupBoxMarges",
     .X = 8, .Y = 77, .L = 45, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, EditMargeDroite)), .Parent = "GroupBoxMarges",
     .X = 56, .Y = 74, .L = 40, .H = 21},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, GroupBoxEntete)), .Parent = "PanelFond", .X = 160,
     .Y = 5, .L = 255, .H = 128},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, CheckBoxEnteteDate)), .Parent = "GroupBoxEntete",
     .X = 10, .Y = 4, .L = 235, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, CheckBoxEntetePage)), .Parent = "GroupBoxEntete",
     .X = 10, .Y = 28, .L = 235, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, CheckBoxEnteteBase)), .Parent = "GroupBoxEntete",
     .X = 10, .Y = 52, .L = 235, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, CheckBoxEnteteEtab)), .Parent = "GroupBoxEntete",
     .X = 10, .Y = 76, .L = 235, .H = 17},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, PanelPiedDePage)), .Parent = "PanelFond", .X = 5,
     .Y = 137, .L = 410, .H = 112, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, LabelPiedDePage)), .Parent = "PanelPiedDePage",
     .L = 400, .H = 16, .Option = 1},
    {.Genre = &MemoPied, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePage, QSMemoPied)), .Parent = "PanelPiedDePage",
     .Y = 18, .L = 410, .H = 92},
};

}  // namespace

TFrameImpGrillePage::TFrameImpGrillePage(TComponent* owner) : TQSSkinFrame(owner) {
  // Construire sets the member pointers named in the table, so it must run first: the rest of the
  // constructor dereferences them.
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kControlesPage);
  for (auto [edit, cote] : {std::pair{EditMargeHaut, CoteHaut}, std::pair{EditMargeBas, CoteBas},
                            std::pair{EditMargeGauche, CoteGauche}, std::pair{EditMargeDroite, CoteDroite}}) {
    edit->SetReadOnly(true);
    // The side is captured by value, since the loop's variables end with each turn while the
    // handler lives as long as the edit.
    edit->OnMouseUp = [this, cote](TObject*, TMouseButton, TShiftState, Integer, Integer) { MargesUp(cote); };
  }
  CheckBoxEnteteDate->OnClick = [this](TObject*) { CheckBoxEnteteDateClick(); };
  CheckBoxEntetePage->OnClick = [this](TObject*) { CheckBoxEntetePageClick(); };
  CheckBoxEnteteBase->OnClick = [this](TObject*) { CheckBoxEnteteBaseClick(); };
  CheckBoxEnteteEtab->OnClick = [this](TObject*) { CheckBoxEnteteEtabClick(); };
  // The limits are set here because Initialiser later reads NombreMaxLignes back to word the
  // footer's caption.
  QSMemoPied->SetNombreMaxLignes(NombreMaxLignesPied);
  QSMemoPied->SetNombreMaxCaracteresParLigne(NombreMaxCaracteresPied);
  // A long line scrolls instead of wrapping, hence both scroll bars.
  QSMemoPied->SetWordWrap(false);
  QSMemoPied->SetScrollBars(ssBoth);
  QSMemoPied->OnChange = [this](TObject*) { QSMemoPiedChange(); };
}

// Looked up at each call rather than kept, so it follows Rapport. Null means no report, or a
// report without options.
TOptionsRapport* TFrameImpGrillePage::Options() const { return Rapport ? Rapport->Options() : nullptr; }

// A missing report, target or target options gives MargesNulles, so callers pass the result on
// without a test. Otherwise the reference points into the target's own options and must not be
// kept beyond them.
const TMarges& TFrameImpGrillePage::MargesMinimales() const {
  if (Rapport && Rapport->Cible() && Rapport->Cible()->Options()) return Rapport->Cible()->Options()->MargesMinimales;
  return MargesNulles();
}

TQSbsSkinEdit* TFrameImpGrillePage::EditMarge(Integer cote) const {
  switch (cote) {
    case CoteGauche: return EditMargeGauche;
    case CoteHaut: return EditMargeHaut;
    case CoteDroite: return EditMargeDroite;
    case CoteBas: return EditMargeBas;
  }
  // An unknown side gives null. MargesUp and SaisirMarge test for it; AfficherMarge does not, so
  // it must be given one of the four sides.
  return nullptr;
}

void TFrameImpGrillePage::Initialiser(TRapport* rapport, TQSSkinImpressionPrevi* apercu, bool publication) {
  // These three come first: Options(), Lire and ActualiserApercu all depend on them.
  Rapport = rapport;
  Apercu = apercu;
  ModePublication = publication;
  GroupBoxMarges->SetCaption(" " + TraduireCle("EcrImpressionEmploiMargesCm") + " ");
  LabelMargeDroite->SetCaption(TraduireCle("SupConstDroite1") + " :");
  LabelMargeBas->SetCaption(TraduireCle("SupConstBas1") + " :");
  LabelMargeGauche->SetCaption(TraduireCle("SupConstGauche1") + " :");
  LabelMargeHaut->SetCaption(TraduireCle("SupConstHaut1") + " :");
  GroupBoxEntete->SetCaption(" " + TraduireCle("EcrImpressionEmploiCompositionEntete") + " ");
  CheckBoxEnteteDate->SetCaption(TraduireCle("EcrImpressionEmploiDateEtHeure"));
  CheckBoxEntetePage->SetCaption(TraduireCle("EcrImpressionEmploiNumeroPage"));
  CheckBoxEnteteBase->SetCaption(TraduireCle("EcrImpressionEmploiNomBase"));
  CheckBoxEnteteEtab->SetCaption(TraduireCle("EcrImpressionEmploiNomEtablissement"));
  LabelPiedDePage->SetCaption(LibellePiedDePageCadre(QSMemoPied->NombreMaxLignes()));
  // The header is cleared in the options before Lire, so that the boxes load the cleared state.
  // The other order could leave boxes ticked that the options no longer hold.
  if (ModePublication && Options()) EffacerEntetePublication(*Options());
  Lire();
  GroupBoxMarges->SetVisible(!ModePublication);
  GroupBoxEntete->SetVisible(!ModePublication);
  // With both groups hidden, the footer moves up from 137 to 5, the place they had.
  if (ModePublication) PanelPiedDePage->SetTop(5);
  // Widths follow the panel's real width. At 420, the group that starts at 160 gets 420 - 160 - 5
  // = 255 and the footer 420 - 10 = 410. The memo comes last because it copies the footer panel's
  // new width.
  GroupBoxEntete->SetWidth(PanelFond->Width() - GroupBoxEntete->Left() - 5);
  PanelPiedDePage->SetWidth(PanelFond->Width() - 10);
  QSMemoPied->SetWidth(PanelPiedDePage->Width());
}

void TFrameImpGrillePage::Lire() {
  TOptionsRapport* o = Options();
  if (!o) return;
  // Filled without its event: QSMemoPiedChange would otherwise write the lines straight back and
  // announce a change the user did not make.
  RemplirMemoSansEvenement(QSMemoPied, BornerLignesPied(o->LignesPied));
  ChargerMarges();
  CocherSansEvenement(CheckBoxEnteteDate, o->ImprimerDate);
  CocherSansEvenement(CheckBoxEntetePage, o->ImprimerNumPage);
  CocherSansEvenement(CheckBoxEnteteBase, o->ImprimerNomBase);
  CocherSansEvenement(CheckBoxEnteteEtab, o->ImprimerEtablissement);
  ActualiserApercu();
}

void TFrameImpGrillePage::Ecrire(TOptionsRapport& options) const {
  // Margins come from the report's options and not from the edits, whose text is a formatted copy.
  // Without a report the given margins stay as they are, while the boxes and the footer are still
  // written.
  if (const TOptionsRapport* o = Options()) options.Marges.Copier(o->Marges);
  options.ImprimerDate = EstCoche(CheckBoxEnteteDate);
  options.ImprimerNumPage = EstCoche(CheckBoxEntetePage);
  options.ImprimerNomBase = EstCoche(CheckBoxEnteteBase);
  options.ImprimerEtablissement = EstCoche(CheckBoxEnteteEtab);
  std::vector<std::string> lignes;
  for (Integer i = 0; i < QSMemoPied->Lines()->Count(); ++i) lignes.push_back(QSMemoPied->Lines()->Strings(i));
  options.LignesPied = BornerLignesPied(lignes);
}

void TFrameImpGrillePage::AfficherMarge(Integer cote) {
  if (TOptionsRapport* o = Options()) EditMarge(cote)->SetText(TexteMargeCadre(o->Marges.Marge(cote)));
}

void TFrameImpGrillePage::ChargerMarges() {
  TOptionsRapport* o = Options();
  if (!o) return;
  if (ModePublication) {
    MargesDepuisCible();
    return;
  }
  // Rapport needs no test here, as Options() is non-null only with a report. The margins are
  // settled in the options first, then the edits are filled from what was kept.
  ChargerMargesCadre(o->Marges, MargesMinimales(), Rapport->LargeurPapier(), Rapport->HauteurPapier());
  for (Integer cote : {CoteBas, CoteHaut, CoteGauche, CoteDroite}) AfficherMarge(cote);
  ActualiserApercu();
}

void TFrameImpGrillePage::MargesDepuisCible() {
  TOptionsRapport* o = Options();
  if (!o) return;
  // Works on the options in place, then shows the result. Neither this method nor ChargerMarges
  // runs SurChangement, so a caller that must react to the new margins has to do so itself.
  MargesDepuisMinimales(o->Marges, MargesMinimales());
  for (Integer cote : {CoteDroite, CoteGauche, CoteHaut, CoteBas}) AfficherMarge(cote);
  ActualiserApercu();
}

void TFrameImpGrillePage::MargesUp(Integer cote) {
  TQSbsSkinEdit* edit = EditMarge(cote);
  if (!edit || !Options()) return;
  std::string texte = edit->Text();
  TypeToucheDeValidation touche = tvAucune;
  // The entry works on a copy of the text and reports its closing key in touche. When it returns
  // false, nothing is stored and the chain of entries stops.
  if (!SaisieNumeriqueEnPlace(edit, edtFloat, edit->ClientRect(), "##.##", false, true, false,
                              ValiderSurTabulationOuRetour, touche, texte, false))
    return;
  SaisirMarge(cote, texte);
  // Any other closing key ends here with the margin stored. A forward Tab goes on even when the
  // text was no number, since SaisirMarge then just leaves the margin alone.
  if (touche != tvTabulationAvant) return;
  // The calls nest: tabbing from the top through all the sides makes four MargesUp calls, one
  // inside the other, and the right side ends them by giving up the focus.
  switch (cote) {
    case CoteHaut: MargesUp(CoteBas); break;
    case CoteBas: MargesUp(CoteGauche); break;
    case CoteGauche: MargesUp(CoteDroite); break;
    default: CheckBoxEnteteDate->SetFocus(); break;
  }
}

void TFrameImpGrillePage::SaisirMarge(Integer cote, const std::string& texte) {
  TOptionsRapport* o = Options();
  Extended x = 0;
  if (!o || !EditMarge(cote) || !LireMargeSaisie(texte, x)) return;
  ValiderMargeCadre(o->Marges, cote, x, MargesMinimales(), Rapport->LargeurPapier(), Rapport->HauteurPapier());
  // Validation may keep another value than the one typed, so the edit is refilled from the
  // options.
  AfficherMarge(cote);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteDateClick() {
  // The option is written before Changement, because the preview is computed from the options and
  // not from the boxes. The three handlers below keep the same order.
  if (TOptionsRapport* o = Options()) o->ImprimerDate = EstCoche(CheckBoxEnteteDate);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEntetePageClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerNumPage = EstCoche(CheckBoxEntetePage);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteBaseClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerNomBase = EstCoche(CheckBoxEnteteBase);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteEtabClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerEtablissement = EstCoche(CheckBoxEnteteEtab);
  Changement();
}

void TFrameImpGrillePage::QSMemoPiedChange() {
  TOptionsRapport* o = Options();
  if (!o) return;
  std::vector<std::string> lignes;
  for (Integer i = 0; i < QSMemoPied->Lines()->Count(); ++i) lignes.push_back(QSMemoPied->Lines()->Strings(i));
  // The bounded lines go to the options alone; the memo is not refilled, so the text being typed
  // is left as it stands.
  o->LignesPied = BornerLignesPied(lignes);
  Changement();
}

void TFrameImpGrillePage::Changement() {
  // The preview comes first, so that SurChangement finds both the options and the preview up to
  // date.
  ActualiserApercu();
  if (SurChangement) SurChangement(this);
}

void TFrameImpGrillePage::ActualiserApercu() {
  TOptionsRapport* o = Options();
  if (!Apercu || !o) return;
  // Computed afresh from the options each time, so a caller has nothing to tell about what
  // changed.
  const TApercuPageCadre a = ApercuPageCadre(*o, ModePublication);
  Apercu->SetMargeHaut(a.MargeHaut);
  Apercu->SetMargeBas(a.MargeBas);
  Apercu->SetMargeDroite(a.MargeDroite);
  Apercu->SetMargeGauche(a.MargeGauche);
  Apercu->SetLibellePiedDePage(a.LibellePiedDePage);
  Apercu->SetAfficheLaDate(a.Date);
  Apercu->SetAfficheLeNumeroPage(a.NumeroPage);
  Apercu->SetAfficheNomDeLabase(a.NomBase);
  Apercu->SetAfficheNomEtablissement(a.NomEtablissement);
  Apercu->Invalidate();
}
