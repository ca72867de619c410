/*
 * Keeps a window caption in step between the title band and an edit box laid over it, around a
 * rich-text frame that can be shown or edited. Switching to design mode creates the box from the
 * band's caption; switching away copies its text back and frees it. While the box exists, the
 * caption is read from it and written to both.
 */
#include "ui/skin/dialogs/QSMrFicheEditeur.h"

#include "ui/skin/PanelTitre.h"

TQSMrFicheEditeur::TQSMrFicheEditeur(TComponent* owner, TQSbsSkinData* donnees)
    : TQSCustomMrFiche(owner, "", donnees, TQSSkinCadreEditeur::StaticClass()) {
  FinirInformation();
  if (TQSSkinCadreEditeur* c = CadreEditeur()) c->SetTypeEditeur(QSAide);
}

TQSMrFicheEditeur* TQSMrFicheEditeur::CreerEditeur(TComponent* owner, TQSModeEditeur mode, TQSbsSkinData* donnees,
                                                   const std::string& fichierRTF) {
  auto* f = NewForm<TQSMrFicheEditeur>(owner, donnees);
  f->DefinirMode(mode);
  if (!fichierRTF.empty()) f->DefinirFichierRTF(fichierRTF);
  return f;
}

TQSSkinCadreEditeur* TQSMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TQSSkinCadreEditeur*>(Cadre()); }

bool TQSMrFicheEditeur::EnConception() const {
  const TQSSkinCadreEditeur* c = CadreEditeur();
  return c && c->Mode() == QSMConception;
}

void TQSMrFicheEditeur::DefinirMode(TQSModeEditeur mode) {
  if (TQSSkinCadreEditeur* c = CadreEditeur()) c->SetMode(mode);
  if (mode == QSMConception) {
    // A second call in design mode keeps the existing box and what was typed in it.
    if (!editTitre_ && Titre()) {
      editTitre_ = new TEdit(this);
      editTitre_->SetParent(Titre());
      editTitre_->SetParentColor(true);
      editTitre_->Font()->Assign(*Titre()->Font());
      editTitre_->BorderStyle = bsNone;
      editTitre_->SetText(Titre()->Caption());
      PlacerEditTitre();
    }
  } else if (editTitre_) {
    if (Titre()) Titre()->SetCaption(editTitre_->Text());
    TEdit* e = editTitre_;
    // The field is emptied before the delete, so a Resize or Caption call made while the box is
    // being destroyed no longer reaches it.
    editTitre_ = nullptr;
    delete e;
    if (Titre()) Titre()->SetVisible(true);
  }
  Invalidate();
}

void TQSMrFicheEditeur::DefinirFichierRTF(const std::string& nom) {
  fichierRTF_ = nom;
  if (TQSSkinCadreEditeur* c = CadreEditeur()) c->SetFichierRTF(nom);
  Invalidate();
}

std::string TQSMrFicheEditeur::Caption() const {
  if (EnConception() && editTitre_) return editTitre_->Text();
  return Titre() ? Titre()->Caption() : TQSCustomMrFiche::Caption();
}

void TQSMrFicheEditeur::SetCaption(const std::string& texte) {
  if (EnConception() && editTitre_) editTitre_->SetText(texte);
  if (Titre()) Titre()->SetCaption(texte);
  TQSCustomMrFiche::SetCaption(texte);
  if (!ComponentState().Contains(csLoading)) AjusterTaille();
}

void TQSMrFicheEditeur::SurAffichage() {
  DonnerFocusParDefaut();
  if (TQSSkinCadreEditeur* c = CadreEditeur()) c->FrameResize();
  if (PanelClient()) PanelClient()->Invalidate();
}

void TQSMrFicheEditeur::Resize() {
  TQSCustomMrFiche::Resize();
  PlacerEditTitre();
}

void TQSMrFicheEditeur::PlacerEditTitre() {
  if (!editTitre_ || !Titre()) return;
  // The box starts 24 from the left and stops 8 short of the right edge: a band of 400 by 26 gives
  // it 368 by 24. A band narrower than 32 gives width 0, not a negative one.
  const Integer largeur = std::max(0, Titre()->Width() - 32);
  editTitre_->SetBounds(24, 2, largeur, std::max(0, Titre()->Height() - 2));
}
