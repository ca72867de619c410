// The course card's week column and its selected rows' weeks: one week
// editor per entry laid over the third column of its row while the card is
// enlarged, the edits applied to the card's courses, and the main window's
// resource row filled from the rows selected in a resource list.
#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "viewmodel/courses/SupFicheCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// The kinds' captions, as the lists' headings name them.
const char* const GenresListes[7] = {"SupConstMatières2",      "SupConstEnseignants1", "SupConstRegroupements1",
                                     "SupConstDiplomes2",      "SupConstTd2",          "SupConstOptions1",
                                     "SupConstSalles1"};

// Without processing parameters the weeks 1 to 52 all count as modifiable, so the editors stay
// usable instead of refusing every week.
TypeDomaineHebdomadaire Modifiables() {
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// Without base parameters the result is an empty domain: no week is locked.
TypeDomaineHebdomadaire VerrouBase() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}

// The name the main window's resource row takes for an entry: a class,
// part or option with its parents.
std::string NomRessourceEntree(const EntreeFicheCours& e) {
  // The name with parents is kept when it is not empty; otherwise, and for the other kinds, the
  // entry's own label is used.
  if (e.Rubrique == RF_Classes || e.Rubrique == RF_PartiesTD || e.Rubrique == RF_PartiesOption)
    if (std::string nom = NomAvecParenteNumero(e.Ressource, false, true, true); !nom.empty()) return nom;
  return LibelleEntreeFicheCours(e);
}

}  // namespace

// Null for a position out of range (the negative one of an entry not found included) and for an
// entry whose row has not been drawn yet, so callers test the result.
TQSSkinCustomDomaine* TFicheCours::EditeurSemaines(Integer position) const {
  return position >= 0 && position < Integer(editeurs_.size()) ? editeurs_[std::size_t(position)] : nullptr;
}

// The slots are searched by address. Empty slots are skipped first, so a null argument does not
// match a row that was never drawn.
Integer TFicheCours::PositionEditeur(const TObject* editeur) const {
  for (std::size_t p = 0; p < editeurs_.size(); ++p)
    if (editeurs_[p] && editeurs_[p] == editeur) return Integer(p);
  return 0;
}

void TFicheCours::DetacherEditeurs(TOWKCustomList* liste, Integer row) {
  // Drawing the first visible row: the editors of rows out of view go (the
  // rows drawn next lay theirs again).
  DonneesFicheCours* fiche = Fiche();
  // The sweep runs on the top row alone, so that one repaint of the list does it once and not for
  // every row.
  if (!fiche || row != liste->TopRow()) return;
  // With row 3 on top and 5 rows visible, rows 3 to 7 keep their editors.
  const Integer premier = liste->TopRow(), dernier = premier + liste->VisibleRowCount() - 1;
  const Integer n = MultiListes->IndiceListe(liste);
  for (Integer r = liste->FixedRows(); r < liste->RowCount(); ++r) {
    if (r >= premier && r <= dernier) continue;
    // Lists count from 1 and headings from 0, hence n - 1.
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(liste->LigneDonnee(r) + 1, Byte(n - 1), *fiche);
    // The editor is hidden, not freed: it stays in editeurs_ and DessinerSemaines lays it again
    // when its row comes back into view.
    if (TQSSkinCustomDomaine* d = e ? EditeurSemaines(PositionEntree(*fiche, e)) : nullptr; d && d->Visible())
      d->SetVisible(false);
  }
}

// The editors are made and placed while painting: the first draw of a row creates its editor,
// later draws refresh its weeks, colours and bounds from the card data.
void TFicheCours::DessinerSemaines(TOWKCustomList* liste, Integer row, const TRect& rect) {
  DonneesFicheCours* fiche = Fiche();
  const Integer n = MultiListes->IndiceListe(liste);
  EntreeFicheCours* e = EntreeDeLigne(liste, row);
  if (!fiche || !e || n < 1 || n > 7) return;
  // The subject's list has one week row: the course's.
  if (n == 1 && liste->LigneDonnee(row) != 1) return;
  DetacherEditeurs(liste, row);
  const Integer position = PositionEntree(*fiche, e);
  if (position < 0) return;
  // The vector grows with null slots up to the position: position 4 with 2 slots gives 5, of which
  // 2 to 4 are empty.
  if (Integer(editeurs_.size()) <= position) editeurs_.resize(std::size_t(position) + 1, nullptr);
  // A reference to the slot, so that the assignment below stores the new editor. The vector must
  // not be resized while it is in use.
  TQSSkinCustomDomaine*& d = editeurs_[std::size_t(position)];
  if (!d) {
    d = new TQSSkinCustomDomaine(this);
    PreparerEditeurDomaine(d);
    d->SetCouleurNonSelection(TColor(0xC0C0C0));
    d->CellHint = true;
    d->FontLibelle()->SetSize(7);
    if (TParametresUtilisateur* p = ParametresUtilisateur()) d->SemainesCalendaires = p->Valeurs().NumerosSemainesCalendaires;
    d->SurAccederInfoFantome = [](TObject*, Integer k) { return LibelleSemaine(k); };
    d->SurPreModificationDomaine = [this](TObject* s) { PreModificationSemaines(s); };
    d->SurPostModificationDomaine = [this](TObject* s) { PostModificationSemaines(s); };
  }
  e->EditeurSemaines = d;
  // After a refill the same position can belong to another list, so the editor follows the list
  // being drawn.
  if (d->Parent() != liste) d->SetParent(liste);
  // A null entry stands for the course itself, which is how the subject's row gets the course's
  // weeks.
  const TEditeurLigneFiche v = EditeurLigneFiche(*fiche, n == 1 ? nullptr : e, Modifiables(), VerrouBase());
  if (ParametresBase() && d->PremierJour() != PremiereDateBase()) d->SetPremierJour(PremiereDateBase());
  d->SetCouleurSelection(v.Couleur);
  d->SetSemainesEnRelief(v.Relief);
  d->SetDomaine(v.Domaine);
  d->SetSemainesParticulieres(v.Particulieres);
  // While a block is shown: why its place refuses weeks (none without one).
  const TSemainesBlocLigne b = bloc_ ? SemainesBlocLigneFiche(*bloc_, n == 1 ? 0 : e->Ressource) : TSemainesBlocLigne{};
  d->SetSemainesFeriees(b.Feriees);
  d->SetSemainesSignalees(b.Signalees);
  d->SetSemainesSignaleesCours(b.SignaleesCours);
  // The mode travels in the tag: PreModificationSemaines tests it for 4, and
  // PostModificationSemaines turns it into the kind of line to change.
  d->Tag = v.Mode;
  const TRect cible(rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2);
  // This runs inside a paint, so the bounds are set when they differ and left alone otherwise.
  if (d->Left() != cible.Left || d->Top() != cible.Top || d->Width() != cible.Width() || d->Height() != cible.Height())
    d->SetBounds(cible.Left, cible.Top, cible.Width(), cible.Height());
  if (!d->Visible()) d->SetVisible(true);
}

// Clears the space the rows leave free. When the card is no longer enlarged, this is also where
// the row's week editor left from the enlarged state is hidden.
void TFicheCours::DessinerDerniere(TOWKCustomList* liste, Integer row, const TRect& rect) {
  TCanvas* c = liste->Canvas();
  c->Brush()->SetColor(liste->Color());
  c->FillRect(TRect(rect.Left, rect.Top, rect.Right, rect.Bottom + 1));
  if (agrandie_) return;
  DonneesFicheCours* fiche = Fiche();
  const EntreeFicheCours* e = EntreeDeLigne(liste, row);
  if (!fiche || !e) return;
  if (TQSSkinCustomDomaine* d = EditeurSemaines(PositionEntree(*fiche, e)); d && d->Visible()) d->SetVisible(false);
}

void TFicheCours::PreModificationSemaines(TObject* editeur) {
  DonneesFicheCours* fiche = Fiche();
  const auto* d = dynamic_cast<TQSSkinCustomDomaine*>(editeur);
  if (!fiche || !d || d->Tag != 4) return;
  // A resource row: its entry becomes the selection the change works on.
  const Integer position = PositionEditeur(editeur);
  const EntreeFicheCours* e = NiemeElementListe(position, *fiche);
  if (!e || e->Ressource == 0) return;
  // The edited row replaces the whole selection, even when several rows were selected before.
  positionsSelection_ = {position};
  ressourcesSelection_ = {e->Ressource};
}

bool TFicheCours::PostModificationSemaines(TObject* editeur) {
  DonneesFicheCours* fiche = Fiche();
  auto* d = dynamic_cast<TQSSkinCustomDomaine*>(editeur);
  if (!fiche || !d || fiche->Cours.empty()) return false;
  const Integer mode = Integer(d->Tag);
  // The editor's state is copied into a line record, which is passed twice to the common
  // treatment.
  TLigneDomaine ligne;
  ligne.Editeur.Relief = d->SemainesEnRelief();
  ligne.Editeur.Particulieres = d->SemainesParticulieres();
  ligne.Editeur.Domaine = d->Domaine();
  ligne.Editeur.Valeur = d->Valeur();
  ligne.Editeur.RemplaceParPeriode = d->FAffectationEnCours;
  // The week dialog, when the change needs one, starts from this row.
  TEditeurSourceSaisieDomaine source(d);
  // The named source object above lives until this call has returned, which covers a week dialog
  // opened during it.
  return TraiterModificationEditeur(false, LigneSemainesDuMode(mode), ligne, ligne);
}

void TFicheCours::RemplirLigneRessource(Integer n) {
  DonneesFicheCours* fiche = Fiche();
  if (!fiche || n < 2 || n > 7) return;
  TQSMListe* l = MultiListes->Liste(n);
  std::vector<TEntreeSelectionFiche> selection;
  for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
    TEntreeSelectionFiche s;
    s.Entree = NiemeEntreeDeRubrique(l->LigneSelectionnee(i) + 1, Byte(n - 1), *fiche);
    // An entry without a resource becomes null but is still added below, so the selection keeps
    // one element per selected row.
    if (s.Entree && s.Entree->Ressource == 0) s.Entree = nullptr;
    if (s.Entree) s.Nom = NomRessourceEntree(*s.Entree);
    selection.push_back(s);
  }
  // The relief is taken from the course's own row (null entry), not from the selected resources.
  const TypeDomaineHebdomadaire relief = EditeurLigneFiche(*fiche, nullptr, Modifiables(), VerrouBase()).Relief;
  ServicesEditeursSemaines.RemplirLigneRessource(LigneRessourceSelectionFiche(
      selection, TraduireCle(GenresListes[n - 1]), fiche->Cours.size(), relief, fiche->SemainesCours));
  ObjetDomaineARafraichir = true;
}
