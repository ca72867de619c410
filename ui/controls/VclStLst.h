// The sortable string list (TOWKSortedStringList): a header band above a
// named-column list, carrying up to two sort cursors (TCurseurTri) that the
// user drags along the header and drops above a column to choose the
// first and the second sort criterion, or drops back on their own column
// to invert it. The control sorts nothing: it tells its owner which
// criteria changed (SurTrierColonnes, SurInverserTri) and the owner
// re-sorts its rows. The decisions are TDecisionsTri's (TrisListe.h); the
// cursors only turn pointer positions into column names. Qt-free.
//
//   auto* l = new TOWKSortedStringList(fiche);
//   l->Liste()->AjouterColonne("Nom", 120, ...);
//   l->SetNombreTris(2);
//   l->Curseur(1)->SetColonne(1);
//   l->SurTrierColonnes = [&](TObject*, TypeTrisChanges t) { Retrier(); };
//
// The skinned list has a sort cursor of the same name in its own namespace;
// this one lives in VclStLst.
#pragma once

#include <functional>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/TrisListe.h"
#include "ui/controls/VclPanel.h"
#include "ui/controls/VclStringList.h"

using TTrisChangesEvent = std::function<void(TObject* sender, TypeTrisChanges tris)>;

namespace VclStLst {

class TOWKSortedStringList;

// A sort cursor: a picture (and an empty label right of it) standing
// centred above the column its criterion sorts by.
class TCurseurTri : public TOWKCustomPanel {
  Q_CLASS(TCurseurTri, TOWKCustomPanel)
 public:
  // The picture is the bitmap resource of that name.
  TCurseurTri(TComponent* owner, TypeTris cle, TOWKSortedStringList* liste, const std::string& ressource);

  TImage* Image() const { return image_; }
  TLabel* Etiquette() const { return etiquette_; }
  TypeTris Cle() const { return cle_; }
  // The named column this criterion sorts by, 0 for none.
  Integer Colonne() const;
  Integer LargeurImage() const { return largeurImage_; }
  Integer HauteurImage() const { return hauteurImage_; }
  bool GlissementEnCours() const { return glissement_; }
  Integer DecalageSaisie() const { return decalageSaisie_; }

  void SetColonne(Integer numero);
  void SetColonneParNom(const std::string& nom);
  // Centred above its column, following the list's horizontal scrolling.
  void PlacerSurColonne();
  // Between header positions and the inner list's unscrolled positions.
  Integer VersListe(Integer x) const;
  Integer VersEcran(Integer x) const;

 protected:
  void Resize() override;

 private:
  void Presser(TMouseButton button, TShiftState shift, Integer x, Integer y);
  void Bouger(TShiftState shift, Integer x, Integer y);
  void Relacher(TMouseButton button, TShiftState shift, Integer x, Integer y);

  TOWKSortedStringList* liste_;
  TImage* image_;
  TLabel* etiquette_;
  TypeTris cle_;
  Integer largeurImage_ = 0, hauteurImage_ = 0;
  bool glissement_ = false;
  Integer decalageSaisie_ = 0;
};

class TOWKSortedStringList : public TCustomControl {
  Q_CLASS(TOWKSortedStringList, TCustomControl)
 public:
  explicit TOWKSortedStringList(TComponent* owner = nullptr);

  TOWKStringList* Liste() const { return liste_; }
  TOWKPanel* Entete() const { return entete_; }
  TCurseurTri* Curseur(TypeTris cle) const { return curseurs_[cle == 2 ? 1 : 0]; }
  TDecisionsTri& Decisions() { return decisions_; }

  // 0 to 2 criteria; cursor i shows when NombreTris >= i, the header band
  // when NombreTris > 0.
  Integer NombreTris() const { return decisions_.NombreTris(); }
  void SetNombreTris(Integer n);
  // The header band takes the top 20 pixels when shown, the list the rest;
  // then the cursors are placed again.
  void Disposer();
  void PlacerCurseurs() { decisions_.PlacerCurseurs(); }
  void Invalidate() override;

  TTrisChangesEvent SurTrierColonnes, SurInverserTri;
  // The inner list's events that move the cursors, passed on with the
  // composite as sender; the inner list's other events are set on Liste().
  TMovedEvent OnColumnMoved;
  TNotifyEvent OnColWidthsChanged, OnTopLeftChanged;
  TSizeEvent SurTailleColonneChangee;

 protected:
  void Resize() override;

 private:
  TOWKPanel* entete_;
  TOWKStringList* liste_;
  TDecisionsTri decisions_;
  TCurseurTri* curseurs_[2];
};

}  // namespace VclStLst
