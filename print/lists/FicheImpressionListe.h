// The form of every list print screen: the print-settings panel
// (QRVCLImprimante1) filling the form, the list report (QRVCLReport1) and,
// for the screens whose columns the user arranges, the arrangement panel
// (QSSkinListeParametrable) with the column chooser placed in the panel's
// "Contenu" tab and the screen's column manager.
//
// What the frame does, the screen says through its virtual operations:
// - shown: the window's size and caption, the saved options read from the
//   print key's settings (the screen's defaults when there are none), the
//   report prepared from the shared print options, the three resource
//   counts, the column manager made and linked;
// - "Aperçu" and "Imprimer": the print sequence of CadreImpression.h with
//   the screen's settings, filling and row count, the black-and-white choice
//   and the rows per page copied for the cell routines; a print that went
//   through closes the form; "Fermer" closes it;
// - activated after a print from the preview: closes;
// - closed: the options written back, the PDF folder given back;
// - destroyed: the manager unlinked before it is freed.
//
//   class TFicheImpMaListe : public TFicheImpressionListe { ... };
//   EnregistrerFabriqueImpression("TFicheImpMaListe", FabriqueFicheListe<TFicheImpMaListe>);
#pragma once

#include <memory>
#include <string>

#include "print/framework/EtatListe.h"
#include "print/framework/RegistreImpression.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/TableLignes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"

class TQSSkinImprimante;
class TQSSkinListeParametrable;
class TQSSkinTransfert;

class TFicheImpressionListe : public TQSSkinFormImpression {
  Q_CLASS(TFicheImpressionListe, TQSSkinFormImpression)
 public:
  // With an arrangement panel when the user arranges the columns; the
  // column chooser comes with it, or alone when the user only chooses the
  // columns.
  TFicheImpressionListe(TComponent* owner, bool avecArrangement, bool avecChoixColonnes = false);
  ~TFicheImpressionListe() override;

  TEtatListe QRVCLReport1;
  TQSSkinImprimante* QRVCLImprimante1 = nullptr;
  TQSSkinListeParametrable* QSSkinListeParametrable = nullptr;
  TQSSkinTransfert* ChoixColonnes = nullptr;

  // The frame's handlers (the form's events run them).
  void FormShow();
  void FormActivate();
  virtual void ClickButton(Cardinal bouton);
  void FormClose();

  TGestionnaireColonnes* Gestionnaire() const { return gestionnaire_.get(); }
  // What the cell routines read while the report prints.
  bool NoirEtBlanc() const { return noirEtBlanc_; }
  Cardinal LignesParPage() const { return lignesParPage_; }

 protected:
  // The window title's key and the default page title's key.
  virtual std::string CleTitreFenetre() const = 0;
  virtual std::string CleTitrePage() const = 0;
  // The panel's defaults when no options were saved: footer off, header
  // on, the page title, no footer text, portrait.
  virtual void ParametresParDefaut();
  // The saved options read when shown and written when closed: by default
  // the panel's, at the top of the print key's settings.
  virtual void LireOptions();
  virtual void EcrireOptions();
  // The screen's own steps once the frame has shown it (none by default).
  virtual void ApresMontrer() {}
  // The counts of the panel's three choices.
  virtual void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) = 0;
  // The screen's column manager over the chooser and the arrangement panel
  // (none by default).
  virtual std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() { return nullptr; }
  // The heading routine of a column of the arrangement list (none: the
  // list's own heading).
  virtual TDessinColonne EnteteArrangement(const std::string& cle) { return {}; }
  // The print sequence's screen parts: its report settings (after the
  // frame's), its filling (answering the row count) and the freeing of the
  // row table.
  virtual void Regler() {}
  virtual Cardinal Remplir() = 0;
  virtual void Liberer() = 0;
  virtual bool VerifierLignes() const { return false; }
  // The band's columns (the report asks while it builds a page band).
  virtual void DefinirColonnes(TQRVCLBande& bande) = 0;
  // The row table's row of that number made current.
  virtual void Lire(Cardinal ligne) = 0;

 private:
  std::unique_ptr<TGestionnaireColonnes> gestionnaire_;
  bool noirEtBlanc_ = false;
  Cardinal lignesParPage_ = 0;
};

// A list print screen over a row table of type Ligne: the table filled by
// Remplir, read row by row by Lire and freed by Liberer.
template <class Ligne>
class TFicheImpressionListeLignes : public TFicheImpressionListe {
 public:
  using TFicheImpressionListe::TFicheImpressionListe;

  const TTableLignes<Ligne>& Lignes() const { return lignes_; }

 protected:
  void Liberer() override { lignes_.Vider(); }
  void Lire(Cardinal ligne) override { lignes_.Aller(ligne); }

  TTableLignes<Ligne> lignes_;
};

// The option controls of a list print screen as kinds of a form's table: a
// group box of the options H high, the form's, without parent (the print
// panel takes it); a check box 20 pixels high on top of its parent, its
// parent's.
namespace genresimpressionliste {
extern const TGenreControle GroupeOptions, CaseOption;
}
inline constexpr TGenre kGroupeOptions = &genresimpressionliste::GroupeOptions;
inline constexpr TGenre kCaseOption = &genresimpressionliste::CaseOption;

// A factory of the registry's table for a list print screen.
template <class TFiche>
TQSSkinFormImpression* FabriqueFicheListe(TComponent* owner, const TArgumentsEcranImprimable&) {
  return new TFiche(owner);
}

#include "print/lists/InstallationImpressionListes.h"
