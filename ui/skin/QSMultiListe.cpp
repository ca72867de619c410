/*
 * Stacks several lists in one panel that shares its height among them, and holds a memo that
 * limits typing and pasting. Column, row and option settings go down from the panel to its lists,
 * while list events come back up through lambdas to the panel's handlers. Ordonner refreshes the
 * sharing order from the row counts and Disposer then places the lists, so a change of rows needs
 * both in that order. Lists are numbered from 1 outside and from 0 in listes_; ordre_ holds the
 * same pointers in sharing order. The memo asks limites_ whether an edit fits and cancels the
 * refused ones.
 */
#include "ui/skin/QSMultiListe.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/Clipbrd.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/PartageMultiListes.h"
#include "ui/skin/SkinData.h"

namespace {

Q_RESOURCESTRING(RS_MultiListeSelection, "Sélection");
Q_RESOURCESTRING(RS_MultiListeIndice, "Indice de liste hors limites (%d)");

}  // namespace

// ---- TQSMListe ----

TQSMListe::TQSMListe(TQSMultiListes* panneau)
    : TQSSkinListe(panneau), panneau_(panneau), objets_(std::make_unique<TObjectList>(true)) {
  SetShowHint(panneau->ShowHint());
  // Stays hidden until Disposer first places it.
  SetVisible(false);
  SetParent(panneau);
  TOWKStringList* l = Liste();
  TOWKOptions o = l->OWKOptions();
  o.Include(AvecCreation).Include(AvecSuppression).Include(AvecModification);
  l->SetOWKOptions(o);
  TListOptions lo = l->Options();
  lo.Exclude(goHorzLine);
  l->SetOptions(lo);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetColCount(std::max(panneau->ColCount(), Integer(1)));
  l->SetDefaultRowHeight(panneau->DefaultRowHeight());
  SetBounds(0, -100, panneau->Width(), Height());
  SetScrollBars(ssNone);
  if (LibelleExtraction()) LibelleExtraction()->SetVisible(false);
  if (LibelleSelection()) LibelleSelection()->SetVisible(false);
  // The hint request counts lists from 0 (the screens rely on it); the
  // other events count them from 1.
  SurAccederHint = [this](TObject*, Cardinal c, Cardinal r, std::string& nom, Integer& sup) {
    // The panel's handler is looked up when the event fires, so it may be assigned after the lists
    // exist.
    if (!panneau_->SurListeAccederHint) return std::string();
    return panneau_->SurListeAccederHint(panneau_, panneau_->IndiceListe(this) - 1, c, r, nom, sup);
  };
  SurSelection = [this](TObject*) { panneau_->SelectionDansListe(this); };
  SurSuppression = [this](TObject* s) {
    if (panneau_->SurSuppression) panneau_->SurSuppression(s);
  };
  SurRequeteSuppression = [this](TObject* s, TListCoord c) {
    return panneau_->SurRequeteSuppression ? panneau_->SurRequeteSuppression(s, c) : true;
  };
  SurAccederInfoFantome = [this](TObject* s, Integer c, Integer r) {
    return panneau_->SurAccederInfoFantome ? panneau_->SurAccederInfoFantome(s, c, r)
                                           : LoadResString(RS_MultiListeSelection);
  };
  // Unlike the events around it, this one is copied, so the panel's setter has to push a new
  // handler to the lists.
  SurAccederCouleursFantome = panneau->surCouleursFantome_;
  SurSauverPointeurs = [this](TObject* s) {
    if (panneau_->SurSauverPointeurs) panneau_->SurSauverPointeurs(s);
  };
  SurRestaurerPointeurs = [this](TObject* s) {
    if (panneau_->SurRestaurerPointeurs) panneau_->SurRestaurerPointeurs(s);
  };
  OnTopLeftChanged = [this](TObject*) {
    if (panneau_->SurTopLeftChange) panneau_->SurTopLeftChange(this, panneau_->IndiceListe(this));
  };
  l->OnKeyDown = [this](TObject*, Word& key, TShiftState shift) {
    if (key == VK_DELETE && !shift.Contains(ssCtrl)) EffacerSelection();
  };
}

TQSMListe::~TQSMListe() { objets_.reset(); }

// 6 rows with 1 fixed give 5; the floor keeps an empty list at 0.
Integer TQSMListe::NombreLignesDonnees() const { return std::max(Liste()->RowCount() - Liste()->FixedRows(), 0); }

void TQSMListe::EffacerSelection() {
  Liste()->ViderSelection();
  Liste()->Invalidate();
  panneau_->Disposer();
  // Focus comes last because Disposer hides the panel while it works.
  if (Visible() && Liste()->CanFocus()) Liste()->SetFocus();
}

TColor TQSMListe::CouleurLigneCreation() const {
  TQSbsSkinData* d = QSSkinInformations() ? QSSkinInformations()->GetQSSkinData() : nullptr;
  return d ? d->SkinJeuxCouleurs().Couleurs[1] : TColor(0xFFFFFF);
}

TColor TQSMListe::CouleurTexteSkin() const {
  TQSbsSkinData* d = QSSkinInformations() ? QSSkinInformations()->GetQSSkinData() : nullptr;
  return d ? d->SkinJeuxCouleurs().Couleurs[5] : Liste()->Color();
}

// ---- TQSMultiListes ----

TQSMultiListes::TQSMultiListes(TComponent* owner) : TPanel(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  SetCaption("");
  SetBevelOuter(bvNone);
  SetShowHint(false);
  // Comes last: each new list copies the panel's hint setting and needs it settled.
  SetListCount(1);
}

TQSMultiListes::~TQSMultiListes() { skin_.reset(); }

bool TQSMultiListes::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TPanel::GetInterface(iid, obj);
}

void TQSMultiListes::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  SetColor(donnees->SkinJeuxCouleurs().Couleurs[pourFicheT_ ? 1 : 0]);
}

void TQSMultiListes::WMEraseBkgnd(TMessage& m) {
  // Searches again at each erase until skin data is found.
  if (skin_ && !skin_->GetQSSkinData()) skin_->ChercherSkinDataParent();
  TPanel::WMEraseBkgnd(m);
}

TListOptions TQSMultiListes::Options() const {
  return listes_.empty() ? TListOptions() : listes_.front()->Liste()->Options();
}

void TQSMultiListes::SetOptions(TListOptions o) {
  // Replaces the whole set in the lists that exist; lists created later start from their
  // constructor's options.
  for (auto* l : listes_) l->Liste()->SetOptions(o);
}

TOWKOptions TQSMultiListes::OWKOptions() const {
  return listes_.empty() ? TOWKOptions() : listes_.front()->Liste()->OWKOptions();
}

void TQSMultiListes::SetOWKOptions(TOWKOptions o) {
  for (auto* l : listes_) l->Liste()->SetOWKOptions(o);
}

void TQSMultiListes::SetPourFicheT(bool v) {
  pourFicheT_ = v;
  if (skin_ && skin_->GetQSSkinData()) AppliquerSkin(skin_->GetQSSkinData());
}

void TQSMultiListes::Resize() {
  TPanel::Resize();
  Disposer();
}

void TQSMultiListes::SetListCount(Integer n) {
  if (n == Integer(listes_.size()) || n < 0) return;
  // A new count destroys all the lists, so rows, selections and pointers kept by callers are lost.
  for (auto* l : listes_) l->Free();
  listes_.clear();
  ordre_.clear();
  for (Integer i = 0; i < n; ++i) {
    auto* l = new TQSMListe(this);
    // Columns return as plain numbered ones at the default width; those added by name have to be
    // added again.
    for (Integer c = 1; c <= colCount_; ++c) l->Liste()->AjouterColonne(std::to_string(c), defaultColWidth_, nullptr,
                                                                         nullptr, nullptr, nullptr);
    listes_.push_back(l);
    ordre_.push_back(l);
  }
  Ordonner();
  Disposer();
}

TQSMListe* TQSMultiListes::Liste(Integer i) const {
  // Numbers run from 1 to the count; 0 and count + 1 both throw.
  if (i < 1 || i > Integer(listes_.size())) throw EListError(Format(LoadResString(RS_MultiListeIndice), {i}));
  return listes_[std::size_t(i - 1)];
}

Integer TQSMultiListes::IndiceListe(const TObject* liste) const {
  // Accepts either the list or the string list inside it, and numbers the match from 1.
  for (std::size_t i = 0; i < listes_.size(); ++i)
    if (listes_[i] == liste || listes_[i]->Liste() == liste) return Integer(i) + 1;
  return 0;
}

Integer TQSMultiListes::NombreLignes(Integer i) const { return Liste(i)->NombreLignesDonnees(); }

void TQSMultiListes::SetNombreLignes(Integer i, Integer n) {
  TQSMListe* l = Liste(i);
  // A negative n counts as 0; n = 5 gives 6 rows with the heading.
  l->Liste()->SetRowCount(l->Liste()->FixedRows() + std::max(n, Integer(0)));
  l->SetScrollBars(n < 3 ? ssNone : ssVertical);
  l->AjusterPremiereCellule();
  if (SurNombreLignesChange) SurNombreLignesChange(this, i, n);
  Ordonner();
  Disposer();
}

void TQSMultiListes::SetColCount(Integer n) {
  if (n == colCount_) return;
  colCount_ = n;
  for (auto* l : listes_) {
    l->Liste()->SupprimerColonnes();
    for (Integer c = 1; c <= n; ++c)
      l->Liste()->AjouterColonne(std::to_string(c), defaultColWidth_, nullptr, nullptr, nullptr, nullptr);
  }
  Disposer();
}

void TQSMultiListes::SetDefaultColWidth(Integer w) {
  defaultColWidth_ = w;
  for (auto* l : listes_) l->Liste()->SetDefaultColWidth(w);
}

void TQSMultiListes::SetDefaultRowHeight(Integer h) {
  defaultRowHeight_ = h;
  for (auto* l : listes_) {
    l->SetVisible(false);
    l->Liste()->SetDefaultRowHeight(h);
  }
  Disposer();
}

Integer TQSMultiListes::AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete,
                                       TDessinColonne creation, TDessinColonne cellule, TEditionColonne edition) {
  Integer r = 0;
  // Only the first 30 bytes of the name are kept; the result is that of the last list, or 0
  // without lists.
  std::string n = nom.substr(0, 30);
  for (auto* l : listes_) r = l->Liste()->AjouterColonne(n, largeur, entete, creation, cellule, edition);
  ++colCount_;
  return r;
}

void TQSMultiListes::SupprimerColonnes() {
  for (auto* l : listes_) l->Liste()->SupprimerColonnes();
  colCount_ = 0;
}

Integer TQSMultiListes::LargeurColonne(Integer colonne) const {
  return listes_.empty() ? 0 : listes_.front()->Liste()->LargeurColonne(colonne);
}

void TQSMultiListes::SetLargeurColonne(Integer colonne, Integer largeur) {
  for (std::size_t i = 0; i < listes_.size(); ++i) {
    listes_[i]->Liste()->SetLargeurColonne(colonne, largeur);
    // Fires once for each list, with its number from 1, after that list's width is set.
    if (SurRetaillerColonne) SurRetaillerColonne(this, Integer(i) + 1, colonne);
  }
}

void TQSMultiListes::SetColonneAffichee(const std::string& nom, bool affichee) {
  for (auto* l : listes_) l->Liste()->SetColonneAffichee(nom, affichee);
}

void TQSMultiListes::ViderSelection() {
  for (auto* l : listes_) {
    l->Liste()->ViderSelection();
    l->Invalidate();
  }
}

void TQSMultiListes::Invalider() {
  for (auto* l : listes_) l->Invalidate();
}

Integer TQSMultiListes::NombreLignesSelectionnees() const {
  Integer n = 0;
  for (auto* l : listes_) n += l->NombreLignesSelectionnees();
  return n;
}

Integer TQSMultiListes::HauteurLignes(TQSSkinListe* liste, Integer n) {
  return PartageMultiListes::HauteurLignes(liste->Liste()->ListLineWidth(), n, liste->Liste()->DefaultRowHeight());
}

void TQSMultiListes::SetSurAccederCouleursFantome(TColorEvent e) {
  // Kept for lists created later, then handed to those that exist.
  surCouleursFantome_ = e;
  for (auto* l : listes_) l->SurAccederCouleursFantome = e;
}

void TQSMultiListes::SelectionDansListe(TQSMListe* liste) {
  for (auto* l : listes_) {
    // One list at most keeps a selection; those with none are skipped to spare a repaint.
    if (l == liste || l->NombreLignesSelectionnees() == 0) continue;
    l->Liste()->ViderSelection();
    l->Invalidate();
  }
  // Raised after the others are cleared, so the handler sees no selection elsewhere.
  if (SurSelection) SurSelection(liste);
}

std::vector<Integer> TQSMultiListes::OrdrePartage() const {
  std::vector<Integer> r;
  for (auto* l : ordre_) r.push_back(IndiceListe(l));
  return r;
}

void TQSMultiListes::Ordonner() {
  std::vector<Integer> ordre = OrdrePartage(), nombres;
  for (auto* l : listes_) nombres.push_back(l->NombreLignesDonnees());
  PartageMultiListes::Ordonner(ordre, nombres);
  // Turns numbers back into pointers: an order of {2, 1} puts listes_[1] first, then listes_[0].
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre_[i] = listes_[std::size_t(ordre[i] - 1)];
}

void TQSMultiListes::Disposer() {
  // Placing the lists may resize the panel, and Resize calls this method again; the flag stops
  // that loop.
  if (listes_.empty() || enDisposition_) return;
  enDisposition_ = true;
  bool visible = Visible();
  SetVisible(false);
  std::vector<Integer> nombres;
  for (auto* l : listes_) nombres.push_back(l->NombreLignesDonnees());
  Integer a = PartageMultiListes::LignesDisponibles(Height(), listes_.front()->Liste()->DefaultRowHeight());
  auto parts = PartageMultiListes::Partager(a, OrdrePartage(), nombres);
  Integer haut = 0;
  for (std::size_t i = 0; i < listes_.size(); ++i) {
    TQSMListe* l = listes_[i];
    l->SetNombreLignesPartage(parts[i]);
    // A list that gets all its rows takes its full height; otherwise 4 rows of 17 give 4 x 18 + 1
    // = 73, one line per row plus the closing one.
    Integer h = parts[i] >= nombres[i] ? l->HauteurTotale()
                                       : parts[i] * (l->Liste()->DefaultRowHeight() + 1) + 1;
    l->SetBounds(0, haut, Width(), h);
    if (nombres[i] > 1) l->AjusterPremiereCellule();
    if (!l->Disposee) l->SetVisible(true);
    l->Disposee = true;
    // Neighbours overlap by one pixel to share a border: a first list 73 high puts the next at 72.
    haut = haut + h - 1;
  }
  SetVisible(visible);
  enDisposition_ = false;
}

// ---- TQSMemo ----

std::vector<std::string> TQSMemo::LignesMemo() {
  std::vector<std::string> v;
  for (Integer i = 0; i < Lines()->Count(); ++i) v.push_back(Lines()->Strings(i));
  return v;
}

void TQSMemo::Refuser(const TDecisionMemo& d) {
  if (!d.Message.empty()) MessageBox(d.Message, "", MB_OK | MB_ICONINFORMATION);
  // X is the column and Y the line, the reverse of the argument order limites_ takes.
  if (d.DeplacerCurseur) SetCaretPos(TPoint(d.Colonne, d.Ligne));
}

void TQSMemo::Change() {
  // One surplus line goes at each call, before the base reports the change, so its handler sees
  // the shortened text.
  Integer trop = limites_.LigneEnTrop(Lines()->Count());
  if (trop >= 0) Lines()->Delete(trop);
  TMemo::Change();
}

void TQSMemo::KeyPress(char& key) {
  // The base runs first so that a handler can swallow the key; a zero key, or both limits off,
  // ends the check below.
  TMemo::KeyPress(key);
  if (key == 0 || (limites_.NombreMaxLignes <= 0 && limites_.NombreMaxCaracteresParLigne <= 0)) return;
  TPoint p = CaretPos();
  TDecisionMemo d = limites_.Caractere(LignesMemo(), p.Y, p.X, key);
  if (!d.Refusee) return;
  key = 0;
  Refuser(d);
}

void TQSMemo::KeyDown(Word& key, TShiftState shift) {
  // Delete can join the next line to this one and make it too long, so it is checked before the
  // base acts; once refused, it never reaches the key handler.
  if (key == VK_DELETE && limites_.NombreMaxCaracteresParLigne != 0) {
    TPoint p = CaretPos();
    TDecisionMemo d = limites_.Suppression(LignesMemo(), p.Y, p.X);
    if (d.Refusee) {
      key = 0;
      Refuser(d);
      return;
    }
  }
  TMemo::KeyDown(key, shift);
}

void TQSMemo::Coller(const std::string& texte) {
  if (InterdireEvenementColler) return;
  TPoint p = CaretPos();
  std::vector<std::string> lignes = LignesMemo();
  // A caret beyond the last line, as in an empty memo, counts as a line of length 0.
  Integer longueur = p.Y >= 0 && p.Y < Integer(lignes.size()) ? Integer(lignes[std::size_t(p.Y)].size()) : 0;
  TDecisionMemo d = limites_.Collage(texte, longueur);
  if (d.Refusee) {
    // The text and the selection stay as they were.
    Refuser(d);
    return;
  }
  std::string tout = GetText();
  // Clamped so that the cuts stay inside the text. In "abcdef" with 3 characters selected from 2,
  // pasting "XY" gives "abXYf" and leaves the caret at 4.
  Integer debut = std::clamp(SelStart(), Integer(0), Integer(tout.size()));
  Integer fin = std::clamp(debut + SelLength(), debut, Integer(tout.size()));
  SetText(tout.substr(0, std::size_t(debut)) + texte + tout.substr(std::size_t(fin)));
  SetSelStart(debut + Integer(texte.size()));
  SetSelLength(0);
}

void TQSMemo::Dispatch(TMessage& m) {
  if (m.Msg == WM_PASTE) {
    if (!InterdireEvenementColler && Clipboard()->HasFormat(CF_TEXT)) Coller(Clipboard()->AsText());
    // The message stops here even when nothing is pasted, because the base memo's own paste would
    // pass by the limits.
    return;
  }
  TMemo::Dispatch(m);
}
