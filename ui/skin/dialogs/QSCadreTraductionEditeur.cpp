/*
 * Shows a rich text in the kind of window it is meant for: a bare frame, a box, an information, a
 * confirmation or a help sheet. Text, caption and page header are kept in contenu_, titre_ and
 * header_, which outlive each view: SetTypeCourant saves the old view into them, destroys it,
 * builds the new one and fills it again. possibles_ tells which kinds are allowed and with which
 * buttons. ChargerDepuisTexte fills all this from a written description, and the functions at the
 * end use it to show or name a help text by its key.
 */
#include "ui/skin/dialogs/QSCadreTraductionEditeur.h"

#include <fstream>
#include <sstream>

#include "platform/Collation.h"
#include "platform/DescriptionFiche.h"
#include "platform/Paths.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSMessages.h"
#include "ui/skin/dialogs/QSMrFicheEditeur.h"

namespace {

// Both this table and the next are indexed by TQSTypeEditeur, so their order must follow that
// type's values.
const char* const kNomsTypes[5] = {"QSAucun", "QSBoite", "QSInformation", "QSConfirmation", "QSAide"};
const char* const kNomsPossibles[5] = {"Aucun", "Boite", "Information", "Confirmation", "Aide"};
// The position is the button's value, so "QSBOK" gives 6; a name inserted in the middle would
// shift all those after it.
const char* const kNomsBoutons[] = {"QSBAucun", "QSBYes",   "QSBYesToAll", "QSBNo",    "QSBNoToAll",    "QSBCancel",
                                    "QSBOK",    "QSBRetry", "QSBFermer",   "QSBCreer", "QSBInterrompre"};

// The button of a name written in a description, or -1.
Integer IndiceBoutonDialogue(const std::string& nom) {
  for (Integer i = 0; i < Integer(std::size(kNomsBoutons)); ++i)
    if (SameText(nom, kNomsBoutons[i])) return i;
  return -1;
}

}  // namespace

TQSTraductionEditeur::TQSTraductionEditeur(TComponent* owner) : TQSSkinFrame(owner) {
  possibles_[QSAucun] = {false, {}};
  possibles_[QSBoite] = {false, {QSBFermer}};
  possibles_[QSInformation] = {false, {QSBFermer}};
  possibles_[QSConfirmation] = {false, {QSBCancel, QSBOK}};
  possibles_[QSAide] = {true, {QSBFermer}};
  typeCourant_ = QSAucun;
  SetTypeCourant(QSAide);
}

TQSTraductionEditeur* TQSTraductionEditeur::CreerAvecSkin(TComponent* owner, bool horsFenetre,
                                                          TQSbsSkinData* donnees) {
  auto* e = new TQSTraductionEditeur(owner);
  e->horsFenetre_ = horsFenetre;
  if (donnees) e->SetQSSkinData(donnees);
  // The view is built again with the skin data and out of the window.
  e->typeCourant_ = QSAucun;
  // Deleted by hand because SetTypeCourant returns early when asked for the current kind while a
  // view exists. The frame goes with its dialog, so its pointer is only cleared.
  delete e->boite_;
  e->boite_ = nullptr;
  e->cadre_ = nullptr;
  e->SetTypeCourant(QSAide);
  return e;
}

TQSTraductionEditeur::~TQSTraductionEditeur() {
  delete boite_;
  boite_ = nullptr;
}

TQSbsSkinData* TQSTraductionEditeur::Donnees() const {
  return const_cast<TQSTraductionEditeur*>(this)->GetQSSkinData();
}

void TQSTraductionEditeur::VerifierType() {
  if (enChargement_) return;
  if (typeCourant_ == QSAucun || possibles_[typeCourant_].Possible) return;
  // Takes the first allowed kind in rising order: if help is withdrawn while box and confirmation
  // are allowed, the box is shown. With none allowed the view falls back to QSAucun, which needs
  // no permission.
  for (Integer t = QSAucun; t <= QSAide; ++t)
    if (possibles_[t].Possible) {
      SetTypeCourant(TQSTypeEditeur(t));
      return;
    }
  SetTypeCourant(QSAucun);
}

void TQSTraductionEditeur::SetTypeCourant(TQSTypeEditeur t) {
  const TQSTypeEditeur ancien = typeCourant_;
  if (t != QSAucun && !possibles_[t].Possible) return;
  // The same kind is still built when there is no view yet.
  if (t == ancien && (cadre_ || boite_)) return;
  typeCourant_ = t;
  // Has to run before the old view is deleted, since it reads from it. It is given the old kind
  // because typeCourant_ already holds the new one and the caption's place depends on the kind.
  if (!enChargement_) Sauvegarder(ancien);
  // The old view goes.
  if (boite_) {
    // A dialog frees its own frame, so only one of the two is deleted here; deleting both would
    // free the frame twice.
    delete boite_;
    boite_ = nullptr;
  } else if (cadre_) {
    delete cadre_;
  }
  cadre_ = nullptr;
  TQSbsSkinData* d = Donnees();
  const TClass classe = TQSSkinCadreEditeur::StaticClass();
  switch (t) {
    case QSAucun: {
      cadre_ = static_cast<TQSSkinCadreEditeur*>(TQSCustomFrame::CreerDeClasse(classe, this));
      cadre_->FNePasEnregistrer = true;
      if (!horsFenetre_) {
        cadre_->SetParent(this);
        cadre_->SetAlign(alClient);
        cadre_->SetVisible(true);
      }
      break;
    }
    case QSBoite:
      boite_ = NewForm<TQSSkinBoiteDeDialogue>(this, d, classe, titre_, possibles_[QSBoite].Boutons);
      break;
    case QSInformation:
      boite_ = NewForm<TQSInformation>(this, d, classe);
      break;
    case QSConfirmation:
      boite_ = NewForm<TQSConfirmation>(this, d, classe, possibles_[QSConfirmation].Boutons);
      break;
    case QSAide:
      boite_ = TQSMrFicheEditeur::CreerEditeur(this, QSMVisualisation, d, "");
      static_cast<TQSMrFicheEditeur*>(boite_)->SetCaption(titre_);
      break;
  }
  if (boite_) {
    boite_->SetName("BoiteDialogue");
    // Null when the dialog's frame is of another class; the filling below is then skipped.
    cadre_ = dynamic_cast<TQSSkinCadreEditeur*>(boite_->Cadre());
  }
  if (cadre_) {
    cadre_->SetMode(QSMVisualisation);
    cadre_->SetTypeEditeur(t);
    // Header and text are passed on only when there is something to pass, so a new frame otherwise
    // keeps its own page; a header of 400 by 0 is not applied.
    if (header_.Largeur > 0 && header_.Hauteur > 0) AppliquerHeader();
    if (!contenu_.empty()) cadre_->SetRTFText(contenu_);
  }
}

void TQSTraductionEditeur::Sauvegarder(TQSTypeEditeur ancien) {
  // While this is up, the header, text and size setters leave the view alone, so reading it cannot
  // write back into it.
  enSauvegarde_ = true;
  if (cadre_) {
    header_ = cadre_->GetHeader();
    contenu_ = cadre_->GetRTFText();
  }
  // The box keeps its caption in the band and the help sheet in the sheet itself; for the other
  // kinds titre_ stays as it was.
  if (boite_ && ancien == QSBoite && boite_->Titre()) titre_ = boite_->Titre()->Caption();
  if (boite_ && ancien == QSAide) titre_ = static_cast<TQSMrFicheEditeur*>(boite_)->Caption();
  enSauvegarde_ = false;
}

void TQSTraductionEditeur::AppliquerHeader() {
  if (enSauvegarde_ || !cadre_) return;
  cadre_->SetHeader(header_);
}

void TQSTraductionEditeur::SetHeader(const TPageEditeur& h) {
  header_ = h;
  AppliquerHeader();
}

void TQSTraductionEditeur::SetTexteRiche(const std::string& rtf) {
  contenu_ = rtf;
  if (!enSauvegarde_ && cadre_) cadre_->SetRTFText(rtf);
}

void TQSTraductionEditeur::SetTitre(const std::string& t) {
  // Kept even without a view, so the next box or help sheet is built with it.
  titre_ = t;
  if (!boite_) return;
  if (typeCourant_ == QSBoite && boite_->Titre()) boite_->Titre()->SetCaption(t);
  if (typeCourant_ == QSAide) static_cast<TQSMrFicheEditeur*>(boite_)->SetCaption(t);
}

Integer TQSTraductionEditeur::LargeurEditeur() const {
  // With a dialog the size is that of its content area, without one that of the bare frame, and
  // failing both that of this control.
  if (boite_) return boite_->LargeurContenu();
  return cadre_ ? cadre_->ClientWidth() : Width();
}

Integer TQSTraductionEditeur::HauteurEditeur() const {
  if (boite_) return boite_->HauteurContenu();
  return cadre_ ? cadre_->ClientHeight() : Height();
}

void TQSTraductionEditeur::SetLargeurEditeur(Integer v) {
  if (enSauvegarde_ || !cadre_ || v <= 0) return;
  if (boite_)
    boite_->SetLargeurContenu(v);
  else
    cadre_->SetClientWidth(v);
}

void TQSTraductionEditeur::SetHauteurEditeur(Integer v) {
  if (enSauvegarde_ || !cadre_ || v <= 0) return;
  if (boite_)
    boite_->SetHauteurContenu(v);
  else
    cadre_->SetClientHeight(v);
}

const TEditeurPossible* TQSTraductionEditeur::Possible(Integer indice) const {
  return indice >= 0 && indice < 5 ? &possibles_[indice] : nullptr;
}

void TQSTraductionEditeur::SetPossible(Integer indice, const TEditeurPossible& p) {
  if (indice < 0 || indice >= 5) return;
  // Compared before the old entry is overwritten. The new entry must be in place before
  // VerifierType, which may build another view from it.
  const bool boutonsChanges = !(possibles_[indice].Boutons == p.Boutons);
  possibles_[indice] = p;
  VerifierType();
  // Only the box and the confirmation take their buttons from possibles_, so only these are
  // updated in place.
  if (indice == typeCourant_ && (typeCourant_ == QSBoite || typeCourant_ == QSConfirmation) && boutonsChanges &&
      boite_)
    boite_->SetBoutons(p.Boutons);
}

namespace {
// The shipped description of a help key, "" when none: a key names a file
// of the help folder, never a path.
std::string CheminAide(const std::string& nom) {
  // The key "imprimer" looks for aide/imprimer.dfm, while "a/b" gives an empty path just as a file
  // that is not found does.
  if (nom.empty() || nom.find_first_of("/\\") != std::string::npos || nom.find("..") != std::string::npos) return {};
  return FindShippedFile("aide/" + nom + ".dfm");
}
}  // namespace

void TQSTraductionEditeur::ChargerDepuisRessource(const std::string& nom) {
  const std::string chemin = CheminAide(nom);
  if (chemin.empty()) throw EResNotFound("Ressource " + nom + " non trouvée");
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  ChargerDepuisTexte(ss.str());
}

void TQSTraductionEditeur::ChargerDepuisTexte(const std::string& description) {
  // Read before anything is changed, so a description that cannot be parsed throws with the editor
  // still as it was.
  const TObjetDescription o = LireDescriptionFiche(description);
  enChargement_ = true;
  try {
    for (Integer i = 0; i < 5; ++i) {
      // Starts from the present entry, so a property that is absent or of another kind leaves its
      // value unchanged.
      TEditeurPossible p = possibles_[i];
      const std::string prefixe = kNomsPossibles[i];
      if (const TValeurDescription* v = o.Propriete(prefixe + ".Possible"))
        if (v->Genre == TValeurDescription::Identificateur) p.Possible = SameText(v->Texte, "True");
      if (const TValeurDescription* v = o.Propriete(prefixe + ".Boutons"))
        if (v->Genre == TValeurDescription::Ensemble) {
          TQSBDBoutons b;
          for (const TValeurDescription& e : v->Elements) {
            const Integer n = IndiceBoutonDialogue(e.Texte);
            // Drops unknown names (-1) as well as QSBAucun (0): a set naming QSBOK and an unknown
            // button gives {QSBOK}.
            if (n > 0) b.Include(TQSBDBouton(n));
          }
          p.Boutons = b;
        }
      possibles_[i] = p;
    }
    if (const TValeurDescription* v = o.Propriete("Titre"))
      if (v->Genre == TValeurDescription::Chaine) titre_ = v->Texte;
    if (const TValeurDescription* v = o.Propriete("TexteRiche"))
      if (v->Genre == TValeurDescription::Chaine) contenu_ = v->Texte;
    if (const TValeurDescription* v = o.Propriete("Header.Largeur"))
      if (v->Genre == TValeurDescription::Entier) header_.Largeur = Integer(v->Nombre);
    if (const TValeurDescription* v = o.Propriete("Header.Hauteur"))
      if (v->Genre == TValeurDescription::Entier) header_.Hauteur = Integer(v->Nombre);
    TQSTypeEditeur type = typeCourant_;
    if (const TValeurDescription* v = o.Propriete("TypeCourant"))
      for (Integer i = 0; i < 5; ++i)
        if (v->Genre == TValeurDescription::Identificateur && SameText(v->Texte, kNomsTypes[i]))
          type = TQSTypeEditeur(i);
    // Lowered before the rebuild because VerifierType does nothing while it is up.
    enChargement_ = false;
    // The view is built again from what was read.
    if (boite_) {
      // The old view goes before SetTypeCourant is called, so Sauvegarder finds nothing to read
      // and cannot replace the text just loaded with the old one.
      delete boite_;
      boite_ = nullptr;
    } else {
      delete cadre_;
    }
    cadre_ = nullptr;
    typeCourant_ = QSAucun;
    // A kind that is named but not allowed becomes QSAucun and stays so, because VerifierType
    // accepts QSAucun as it is.
    const TQSTypeEditeur voulu = type == QSAucun || possibles_[type].Possible ? type : QSAucun;
    if (voulu == QSAucun) {
      typeCourant_ = QSAide;  // forces the rebuild
      SetTypeCourant(QSAucun);
    } else {
      SetTypeCourant(voulu);
    }
    VerifierType();
    // Sizes come last because they act on the view just built and have no effect without a frame.
    if (const TValeurDescription* v = o.Propriete("LargeurEditeur"))
      if (v->Genre == TValeurDescription::Entier) SetLargeurEditeur(Integer(v->Nombre));
    if (const TValeurDescription* v = o.Propriete("HauteurEditeur"))
      if (v->Genre == TValeurDescription::Entier) SetHauteurEditeur(Integer(v->Nombre));
  } catch (...) {
    // Left up, it would keep VerifierType switched off for good.
    enChargement_ = false;
    throw;
  }
}

Integer AfficherAideTexte(const std::string& cle) {
  // Created without an owner, so this pointer alone frees the editor and its dialog on each way
  // out.
  std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, DonneesSkin(1)));
  try {
    e->ChargerDepuisRessource(cle);
  } catch (const EResNotFound&) {
    return 0;
  }
  // A description of kind QSAucun has no dialog to show and answers 0, like an unknown key; 1
  // comes only after the dialog has closed.
  if (!e->Boite()) return 0;
  e->Boite()->Executer(true);
  return 1;
}

std::string TitreDescriptionAide(const std::string& description) {
  try {
    const TObjetDescription o = LireDescriptionFiche(description);
    const TValeurDescription* v = o.Propriete("Titre");
    // A missing caption and an unreadable description both give an empty string, so the caller
    // cannot tell them apart.
    return v && v->Genre == TValeurDescription::Chaine ? v->Texte : std::string();
  } catch (const EDescriptionFiche&) {
    return {};
  }
}

std::string TitreAideTexte(const std::string& cle) {
  const std::string chemin = CheminAide(cle);
  if (chemin.empty()) return {};
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  // The stream tests false when the file could not be opened. Only the description is parsed here;
  // no view is built to get the caption.
  return f ? TitreDescriptionAide(ss.str()) : std::string();
}
